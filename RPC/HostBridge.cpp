#include "RPC/HostBridge.h"

#include "RPC/EntryPoint.h"
#include "RPC/GlueAPI.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "datastorage/ElementConvert.h"
#include "datastorage/SimdLevel.h"
#include "kernel/ZeltoApplication.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>

namespace Zelto::HostBridge {

using namespace Zelto::DataStorage;
using Glue::FilterRecord;
using Glue::Handle;

namespace {

std::mutex hostCallMutex;
QApplication* g_application = nullptr;
ApplicationFactory g_factory = nullptr;

constexpr int kTile = 64;

FilterRecord* record() { return Glue::currentFilterRecord; }

struct ModeInfo {
    uint32_t mask;
    int32_t type;
    int planes;
    int depth;
};

ModeInfo modeInfo(int16_t mode)
{
    switch (mode) {
    case 1: return {kGrayMask, ElemU8, 1, 8};
    case 3: return {kRGBMask, ElemU8, 3, 8};
    case 4: return {kCMYKMask, ElemU8, 4, 8};
    case 9: return {kLabMask, ElemU8, 3, 8};
    case 10: return {kGrayMask, ElemU16, 1, 16};
    case 11: return {kRGBMask, ElemU16, 3, 16};
    case 12: return {kLabMask, ElemU16, 3, 16};
    case 13: return {kCMYKMask, ElemU16, 4, 16};
    case 16: return {kRGBMask, ElemF32, 3, 32};
    case 17: return {kGrayMask, ElemF32, 1, 32};
    default: return {0, 0, -1, -1};
    }
}

bool inverted(int channelId) { return channelId >= int(ChannelCyan) && channelId <= int(ChannelBlack); }

// The record's rectangle fields: the 32-bit ones for a big document (the
// 16-bit ones then stay zero), else the 16-bit ones.
enum class Which { In, Out, Mask };

void setRect(Which which, const Area& a)
{
    FilterRecord& fr = *record();
    Glue::Rect16& r16 = which == Which::In ? fr.inRect : which == Which::Out ? fr.outRect : fr.maskRect;
    if (Glue::BigDocumentStruct* big = fr.bigDocumentData) {
        Glue::VRect& r32 = which == Which::In ? big->inRect32 : which == Which::Out ? big->outRect32 : big->maskRect32;
        big->PluginUsing32BitCoordinates = 1;
        r32 = Glue::VRect{a.top, a.left, a.bottom, a.right};
        r16 = Glue::Rect16{0, 0, 0, 0};
        return;
    }
    r16 = Glue::Rect16{int16_t(a.top), int16_t(a.left), int16_t(a.bottom), int16_t(a.right)};
}

// Clips a non-empty area to the document; false when nothing is left.
bool clipArea(Area& a)
{
    if (!a.isEmpty()) {
        const Area whole = wholeSize();
        a.left = std::max(a.left, 0);
        a.top = std::max(a.top, 0);
        a.right = std::min(a.right, whole.right);
        a.bottom = std::min(a.bottom, whole.bottom);
    }
    return a.width() >= 1 && a.height() >= 1;
}

// Visits the area's 64 x 64 tiles row of tiles by row of tiles; the visitor
// gets the tile in document coordinates and its offset in the area, and
// stops the walk by returning false.
template <class Visit> bool forEachTile(const Area& a, Visit&& visit)
{
    const int across = std::max(1, (a.width() + kTile - 1) / kTile);
    const int down = std::max(1, (a.height() + kTile - 1) / kTile);
    for (int ty = 0; ty < down; ++ty)
        for (int tx = 0; tx < across; ++tx) {
            const int x = kTile * tx, y = kTile * ty;
            const Area tile(a.left + x, a.top + y, a.left + std::min(x + kTile, a.width()),
                            a.top + std::min(y + kTile, a.height()));
            if (!visit(tile, x, y))
                return false;
        }
    return true;
}

template <class T> T load(const void* p, int i)
{
    T v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + size_t(i) * sizeof(T), sizeof(T));
    return v;
}
template <class T> void store(void* p, int i, T v)
{
    std::memcpy(static_cast<uint8_t*>(p) + size_t(i) * sizeof(T), &v, sizeof(T));
}

// Runs the vector kernel on the leading multiple of 16 when the processor
// allows; returns how many elements it converted.
template <class D, class S> int vectorPart(int (*kernel)(int, D*, const S*), void* dst, const void* src, int count)
{
    if (cpuSimdLevel() <= 0)
        return 0;
    return kernel(count, static_cast<D*>(dst), static_cast<const S*>(src));
}

// The element-by-element rest of a row.
template <class D, class S, class F> void scalarPart(void* dst, const void* src, int from, int count, F f)
{
    for (int i = from; i < count; ++i)
        store<D>(dst, i, f(load<S>(src, i)));
}

uint32_t clampHost16(uint16_t x) { return x > 32768 ? 32768u : x; }

// The host's 0..32768 and the channels' 0..65535, each way rounded to the
// nearest value: a step of the host is about two steps of the channel, so
// the way back lands on the host's own sample and an unchanged picture
// returns bit for bit.
uint16_t host16ToU16(uint16_t x) { return uint16_t((clampHost16(x) * 65535u + 16384u) / 32768u); }
uint16_t u16ToHost16(uint16_t x) { return uint16_t((uint32_t(x) * 32768u + 32767u) / 65535u); }
// The same for 8-bit channels: one step of 255 is about 128.5 host steps,
// so rounding both ways brings every 8-bit value back as it was.
uint8_t host16ToU8(uint16_t x) { return uint8_t((clampHost16(x) * 255u + 16384u) / 32768u); }
uint16_t u8ToHost16(uint8_t x) { return uint16_t((uint32_t(x) * 32768u + 127u) / 255u); }
// A float channel into the host's 0..32768, rounded like floatToU8 (ties to
// even); below 0 and NaN give 0, above 1 full intensity. Every host sample
// read as a float (c / 32768, exact) comes back as itself.
uint16_t floatToHost16(float x)
{
    if (!(x > 0.0f))
        return 0;
    return x >= 1.0f ? uint16_t(32768) : uint16_t(std::lrintf(x * 32768.0f));
}

// Float to integer rounds to nearest with ties to even, as the vector
// kernels do, so a row's result does not depend on where its tail begins.
uint8_t floatToU8(float x) { return uint8_t(std::lrintf(x * 255.0f)); }
uint16_t floatToU16(float x) { return uint16_t(std::lrintf(x * 65535.0f)); }

bool knownType(int32_t t) { return t == ElemU8 || t == ElemU16 || t == ElemF32; }

// What both row directions do first: refuse unknown types, finish empty
// rows, copy rows of one type as bytes (16 bits differ in range).
enum class RowStart { Failed, Done, Convert };
RowStart startRow(void* dst, const void* src, int32_t pixelType, int32_t hostType, int count)
{
    if (!knownType(pixelType)) {
        qCCritical(lcAdobePlugin) << "Unknown zelto channel type: " << pixelType;
        return RowStart::Failed;
    }
    if (!knownType(hostType)) {
        qCCritical(lcAdobePlugin) << "Unknown host channel type: " << hostType;
        return RowStart::Failed;
    }
    if (count <= 0)
        return RowStart::Done;
    if (hostType == pixelType && hostType != ElemU16) {
        std::memcpy(dst, src, size_t(count) * elementSizeOf(hostType));
        return RowStart::Done;
    }
    return RowStart::Convert;
}

// In-place inversion against the full value of a type's range.
bool invertRow(void* row, int32_t type, int count, uint16_t full16)
{
    if (!knownType(type)) {
        qCCritical(lcAdobePlugin) << "Unknown zelto channel type: " << type;
        return false;
    }
    if (type == ElemU8)
        scalarPart<uint8_t, uint8_t>(row, row, 0, count, [](uint8_t x) { return uint8_t(255 - x); });
    else if (type == ElemU16)
        scalarPart<uint16_t, uint16_t>(row, row, 0, count, [full16](uint16_t x) { return uint16_t(full16 - x); });
    else
        scalarPart<float, float>(row, row, 0, count, [](float x) { return 1.0f - x; });
    return true;
}

} // namespace

int16_t advanceState()
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    FilterRecord* fr = record();
    return fr && fr->advanceState ? fr->advanceState() : int16_t(-1);
}

void disposeHandle(Handle handle)
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    FilterRecord* fr = record();
    if (fr && fr->handleProcs && fr->handleProcs->disposeProc)
        fr->handleProcs->disposeProc(handle);
}

int32_t handleSize(Handle handle)
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    FilterRecord* fr = record();
    return fr && fr->handleProcs && fr->handleProcs->getSizeProc ? fr->handleProcs->getSizeProc(handle) : 0;
}

void* lockHandle(Handle handle, bool moveHigh)
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    FilterRecord* fr = record();
    return fr && fr->handleProcs && fr->handleProcs->lockProc ? fr->handleProcs->lockProc(handle, moveHigh) : nullptr;
}

void unlockHandle(Handle handle)
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    FilterRecord* fr = record();
    if (fr && fr->handleProcs && fr->handleProcs->unlockProc)
        fr->handleProcs->unlockProc(handle);
}

int32_t lockedHandleSize(Handle handle)
{
    std::lock_guard<std::mutex> lock(hostCallMutex);
    return Glue::lockedHandleSize(handle);
}

QString documentTitle()
{
    QString title;
    FilterRecord* fr = record();
    if (!fr || !fr->propertyProcs || !fr->propertyProcs->getPropertyProc)
        return title;
    Handle handle = nullptr;
    const uint32_t cls = Zelto::RPC::fourCC('8', 'B', 'I', 'M'), key = Zelto::RPC::fourCC('t', 'i', 't', 'l');
    fr->propertyProcs->getPropertyProc(cls, key, 0, nullptr, &handle);
    const int32_t size = handleSize(handle);
    if (size > 0) {
        if (const char* p = static_cast<const char*>(lockHandle(handle, false))) {
            // The host may state another size when the handle is locked.
            const int32_t held = HostBridge::lockedHandleSize(handle);
            title = QString::fromUtf8(p, held >= 0 ? std::min(size, held) : size);
            unlockHandle(handle);
        }
    }
    disposeHandle(handle);
    return title;
}

Area wholeSize()
{
    const FilterRecord* fr = record();
    if (!fr)
        return Area();
    if (fr->bigDocumentData)
        return Area(0, 0, fr->bigDocumentData->wholeSize32.h, fr->bigDocumentData->wholeSize32.v);
    return Area(0, 0, fr->wholeSize.h, fr->wholeSize.v);
}

StatedDocument statedDocument()
{
    StatedDocument d;
    const FilterRecord* fr = record();
    if (!fr)
        return d;
    const Area whole = wholeSize();
    d.width = int64_t(whole.right) - whole.left;
    d.height = int64_t(whole.bottom) - whole.top;
    d.mode = fr->imageMode;
    d.colorPlanes = colorPlaneCount(d.mode);
    d.sampleBytes = sampleBytes(d.mode);
    d.transparency = inputHasTransparency();
    d.selection = hasSelectionMask();
    return d;
}

bool inputHasTransparency() { return record() && record()->inTransparencyMask != 0; }
bool outputLacksTransparency() { return !record() || record()->outTransparencyMask == 0; }
bool hasSelectionMask() { return record() && record()->haveMask != 0; }

int colorPlaneCount(int16_t imageMode) { return modeInfo(imageMode).planes; }

int sampleBytes(int16_t imageMode)
{
    const ModeInfo m = modeInfo(imageMode);
    return m.planes < 0 ? 0 : int(elementSizeOf(m.type));
}

PixelFormat hostPixelFormat(bool withAlpha)
{
    const ModeInfo m = modeInfo(record() ? record()->imageMode : -1);
    if (m.planes < 0) {
        qCritical("Unknown host bit depth: %d\n", m.depth);
        return PixelFormat::empty();
    }
    const bool alpha = withAlpha || inputHasTransparency();
    return PixelFormat(m.mask | (alpha ? (1u << ChannelAlpha) : 0u), m.type);
}

int hostPlaneIndex(int channelId, bool input)
{
    switch (channelId) {
    case ChannelGray: case ChannelRed: case ChannelCyan: case ChannelL:
        return 0;
    case ChannelGreen: case ChannelMagenta: case ChannelA:
        return 1;
    case ChannelBlue: case ChannelYellow: case ChannelB:
        return 2;
    case ChannelBlack:
        return 3;
    default:
        break;
    }
    const int planes = colorPlaneCount(record() ? record()->imageMode : -1);
    if (channelId == ChannelAlpha)
        return planes;
    if (channelId == ChannelMask) {
        const int16_t transparency = !record() ? 0 : input ? record()->inTransparencyMask : record()->outTransparencyMask;
        return planes + (transparency ? 1 : 0);
    }
    qFatal("Unsupported channel: %d for host plane\n", channelId);
    return -1;
}

bool loadPlane(DataChannel& channel, int channelId, const Area& area)
{
    FilterRecord* fr = record();
    const ModeInfo m = modeInfo(fr ? fr->imageMode : -1);
    if (!fr || m.planes < 0) {
        qCCritical(lcAdobePlugin, "Unknown host channel type: %d bits\n", m.depth);
        return false;
    }
    setRect(Which::Mask, Area());
    setRect(Which::Out, Area());
    fr->inLoPlane = fr->inHiPlane = int16_t(hostPlaneIndex(channelId, true));
    Area a = area;
    if (!clipArea(a))
        return false;
    DataChannel fresh(a.width(), a.height(), channel.type());
    if ((channelId == ChannelMask && fr->inLayerMasks == 0) || (channelId == ChannelAlpha && fr->inTransparencyMask == 0)) {
        // No such host plane: it reads as fully opaque, without a host call.
        fresh.fillRectMax(fresh.rect());
    } else {
        const int32_t pixelType = fresh.type();
        const size_t elem = fresh.elemSize();
        const bool ok = forEachTile(a, [&](const Area& tile, int x, int y) {
            setRect(Which::In, tile);
            if (advanceState() != 0)
                return false;
            const uint8_t* src = static_cast<const uint8_t*>(fr->inData);
            if (!src)
                return false;
            DataChannel::TileReadWrite t(&fresh, fresh.tileNumberAt(x, y), 0);
            uint8_t* dst = static_cast<uint8_t*>(t.data());
            for (int r = 0; r < tile.height(); ++r) {
                uint8_t* row = dst + size_t(r) * kTile * elem;
                if (!hostToPixelRow(row, src + ptrdiff_t(r) * fr->inRowBytes, pixelType, m.type, tile.width()))
                    return false;
                if (inverted(channelId) && !invertPixelRow(row, pixelType, tile.width()))
                    return false;
            }
            return true;
        });
        if (!ok)
            return false;
    }
    channel.swap(fresh);
    qCDebug(lcAdobePlugin, "loadPlane: done\n");
    return true;
}

bool loadMask(DataChannel& mask, const Area& area, Area& bounds, bool crop)
{
    FilterRecord* fr = record();
    if (!fr || fr->haveMask == 0) {
        bounds = Area();
        qCCritical(lcAdobePlugin, "Mask data not exist\n");
        return false;
    }
    setRect(Which::In, Area());
    setRect(Which::Out, Area());
    Area a = area;
    if (!clipArea(a))
        return false;
    DataChannel fresh(a.width(), a.height(), mask.type());
    const int32_t pixelType = fresh.type();
    const size_t elem = fresh.elemSize();
    const bool ok = forEachTile(a, [&](const Area& tile, int x, int y) {
        setRect(Which::Mask, tile);
        if (advanceState() != 0 || !fr->maskData)
            return false;
        const uint8_t* src = static_cast<const uint8_t*>(fr->maskData);
        DataChannel::TileReadWrite t(&fresh, fresh.tileNumberAt(x, y), 0);
        uint8_t* dst = static_cast<uint8_t*>(t.data());
        for (int r = 0; r < tile.height(); ++r)
            if (!hostToPixelRow(dst + size_t(r) * kTile * elem, src + ptrdiff_t(r) * fr->maskRowBytes, pixelType,
                                ElemU8, tile.width()))
                return false;
        return true;
    });
    if (!ok)
        return false;
    const Area b = fresh.nonZeroBounds(fresh.rect());
    if (b.isEmpty()) {
        bounds = a;
    } else {
        if (crop && !(b == fresh.rect())) {
            DataChannel cropped(b.width(), b.height(), fresh.type());
            cropped.copyRect(fresh, b, QPoint(0, 0));
            fresh.swap(cropped);
        }
        bounds = b.translated(a.left, a.top);
    }
    mask.swap(fresh);
    qCDebug(lcAdobePlugin, "loadMask(): done\n");
    return true;
}

bool putChannel(const DataChannel& channel, int channelId, const Area& area)
{
    FilterRecord* fr = record();
    if (!fr)
        return false;
    if ((channelId == ChannelAlpha && fr->outTransparencyMask == 0) || (channelId == ChannelMask && fr->outLayerMasks == 0))
        return true;
    const ModeInfo m = modeInfo(fr->imageMode);
    if (m.planes < 0) {
        qCCritical(lcAdobePlugin, "Unknown host bit depth: %d", m.depth);
        return false;
    }
    setRect(Which::Mask, Area());
    setRect(Which::In, Area());
    fr->outLoPlane = fr->outHiPlane = int16_t(hostPlaneIndex(channelId, false));
    Area a = area;
    if (clipArea(a)) {
        a.right = a.left + std::min(a.width(), channel.width());
        a.bottom = a.top + std::min(a.height(), channel.height());
    }
    if (a.width() < 1 || a.height() < 1)
        return false;
    const int32_t pixelType = channel.type();
    const size_t elem = channel.elemSize();
    const bool ok = forEachTile(a, [&](const Area& tile, int x, int y) {
        setRect(Which::Out, tile);
        if (advanceState() != 0)
            return false;
        uint8_t* dst = static_cast<uint8_t*>(fr->outData);
        if (!dst)
            return false;
        DataChannel::TileReadOnly t(&channel, channel.tileNumberAt(x, y));
        const uint8_t* src = static_cast<const uint8_t*>(t.data());
        if (!src)
            return false;
        for (int r = 0; r < tile.height(); ++r) {
            uint8_t* row = dst + ptrdiff_t(r) * fr->outRowBytes;
            if (!pixelToHostRow(row, src + size_t(r) * kTile * elem, m.type, pixelType, tile.width()))
                return false;
            if (inverted(channelId) && !invertHostRow(row, m.type, tile.width()))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    qDebug("putChannel: done\n");
    return true;
}

bool hostToPixelRow(void* dst, const void* src, int32_t pixelType, int32_t hostType, int count)
{
    if (const RowStart start = startRow(dst, src, pixelType, hostType, count); start != RowStart::Convert)
        return start == RowStart::Done;
    int done = 0;
    switch (hostType) {
    case ElemU8:
        if (pixelType == ElemU16) {
            done = vectorPart(&Simd::convertRowU8ToU16, dst, src, count);
            scalarPart<uint16_t, uint8_t>(dst, src, done, count, Scalar::u8ToU16);
        } else {
            done = vectorPart(&Simd::convertRowU8ToF32, dst, src, count);
            scalarPart<float, uint8_t>(dst, src, done, count, Scalar::u8ToF32);
        }
        break;
    case ElemU16:
        // The host's 0..32768 has no vector kernel.
        if (pixelType == ElemU8)
            scalarPart<uint8_t, uint16_t>(dst, src, 0, count, host16ToU8);
        else if (pixelType == ElemU16)
            scalarPart<uint16_t, uint16_t>(dst, src, 0, count, host16ToU16);
        else
            scalarPart<float, uint16_t>(dst, src, 0, count,
                                        [](uint16_t x) { return float(clampHost16(x)) / 32768.0f; });
        break;
    default: // float
        if (pixelType == ElemU8) {
            done = vectorPart(&Simd::convertRowF32ToU8, dst, src, count);
            scalarPart<uint8_t, float>(dst, src, done, count, floatToU8);
        } else {
            done = vectorPart(&Simd::convertRowF32ToU16, dst, src, count);
            scalarPart<uint16_t, float>(dst, src, done, count, floatToU16);
        }
        break;
    }
    return true;
}

bool pixelToHostRow(void* dst, const void* src, int32_t hostType, int32_t pixelType, int count)
{
    if (const RowStart start = startRow(dst, src, pixelType, hostType, count); start != RowStart::Convert)
        return start == RowStart::Done;
    int done = 0;
    switch (pixelType) {
    case ElemU8:
        if (hostType == ElemU16) {
            scalarPart<uint16_t, uint8_t>(dst, src, 0, count, u8ToHost16);
        } else {
            done = vectorPart(&Simd::convertRowU8ToF32, dst, src, count);
            scalarPart<float, uint8_t>(dst, src, done, count, Scalar::u8ToF32);
        }
        break;
    case ElemU16:
        if (hostType == ElemU8) {
            done = vectorPart(&Simd::convertRowU16ToU8, dst, src, count);
            scalarPart<uint8_t, uint16_t>(dst, src, done, count, Scalar::u16ToU8);
        } else if (hostType == ElemU16) {
            scalarPart<uint16_t, uint16_t>(dst, src, 0, count, u16ToHost16);
        } else {
            done = vectorPart(&Simd::convertRowU16ToF32, dst, src, count);
            scalarPart<float, uint16_t>(dst, src, done, count, Scalar::u16ToF32);
        }
        break;
    default: // float
        if (hostType == ElemU8) {
            done = vectorPart(&Simd::convertRowF32ToU8, dst, src, count);
            scalarPart<uint8_t, float>(dst, src, done, count, floatToU8);
        } else {
            scalarPart<uint16_t, float>(dst, src, 0, count, floatToHost16);
        }
        break;
    }
    return true;
}

bool invertPixelRow(void* row, int32_t pixelType, int count) { return invertRow(row, pixelType, count, 65535); }

bool invertHostRow(void* row, int32_t hostType, int count) { return invertRow(row, hostType, count, 32768); }

void setApplicationFactory(ApplicationFactory factory) { g_factory = factory; }
bool applicationExists() { return g_application != nullptr; }

void setUpApplication()
{
    try {
        g_application = g_factory ? g_factory() : new ZeltoApplication();
        if (!QCoreApplication::instance()) {
            Glue::showRpcError("Application constructor failed");
            throw std::runtime_error("no application instance");
        }
        QGuiApplication::setQuitOnLastWindowClosed(false);
        return;
    } catch (...) {
    }
    qCCritical(lcAdobePlugin, "Exception during Application initialization\n");
    Glue::showRpcError("Exception during Application initialization");
}

void cleanUpApplication()
{
    qCDebug(lcAdobePlugin, "HU.Q1\n");
    try {
        qCDebug(lcAdobePlugin, "HU.Q2\n");
        QApplication* app = g_application;
        g_application = nullptr;
        delete app;
        qCDebug(lcAdobePlugin, "HU.Q3\n");
    } catch (const std::exception& e) {
        qCDebug(lcAdobePlugin, "HU.Q4a\n");
        qCCritical(lcAdobePlugin, "Exception during Application cleanup: %s", e.what());
        Glue::showRpcError("Exception during Application cleanup");
    } catch (...) {
        qCDebug(lcAdobePlugin, "HU.Q4b\n");
        qCCritical(lcAdobePlugin, "Unknown Exception during Application cleanup\n");
        Glue::showRpcError("Exception during Application cleanup");
    }
    qCDebug(lcAdobePlugin, "HU.QE\n");
}

} // namespace Zelto::HostBridge
