#include "cmm/PlaneConversion.h"

#include "cmm/ColorFormat.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/Tile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace Zelto {
namespace DataStorage {

namespace {

constexpr int kBlockPixels = TileElems;  // one whole tile per converter call
constexpr uint32_t kExtraIdsMask = 0x7FFFE000u;  // ids 13..30

uint8_t* scratch(std::vector<uint8_t>& buffer, size_t size, bool zero)
{
    if (buffer.size() < size)
        buffer = std::vector<uint8_t>(size);
    if (zero)
        std::memset(buffer.data(), 0, size);
    return buffer.data();
}

int exactModel(const PixelFormat& format)
{
    switch (format.channelMask() & kColorChannelsMask) {
    case kGrayMask: return 1;
    case kRGBMask: return 2;
    case kCMYKMask: return 3;
    case kLabMask: return 4;
    default: return 0;
    }
}

CMM::cProfile::ptr_t engineProfile(const ProfileRef& p)
{
    return CMM::cProfile::ptr_t(const_cast<CMM::cProfile*>(dynamic_cast<const CMM::cProfile*>(p.get())));
}

CMM::cProcessing::ptr_t conversionBetween(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                          const PixelFormat& destinationFormat, const ProfileRef& destinationProfile)
{
    const int sm = exactModel(sourceFormat), dm = exactModel(destinationFormat);
    if (sm == dm && sourceProfile == destinationProfile)
        return CMM::cProcessing::ptr_t();
    auto* profiles = cManagerCMM_Profile::instance();
    CMM::cProfile::ptr_t from = engineProfile(sourceProfile), to = engineProfile(destinationProfile);
    if (sm && !sourceProfile)
        from = CMM::FindBuiltinProfile(profiles, sm);
    if (dm && !destinationProfile)
        to = CMM::FindBuiltinProfile(profiles, dm);
    if ((sm == dm && from == to) || !from || !to)
        return CMM::cProcessing::ptr_t();
    const uint32_t inCode = CMM::toCmmFormat(sourceFormat), outCode = CMM::toCmmFormat(destinationFormat);
    auto* cache = cManagerCMM_XForm::instance();
    if (!inCode || !outCode || !cache)
        return CMM::cProcessing::ptr_t();
    constexpr uint32_t asDefault = 0xFFFFFFFFu;
    const CMM::cXForm::ptr_t xf =
        cache->findXForm(from, inCode, to, outCode, CMM::cProfile::ptr_t(), asDefault, asDefault, asDefault);
    return xf ? createCmmProcessing(xf) : CMM::cProcessing::ptr_t();
}

uint32_t elementBytes(int32_t commonType)
{
    return commonType == -3 ? 4 : commonType == -2 ? 2 : commonType == -1 ? 1 : 0;
}

int inTileOffset(int x, int y) { return (y & (TileDim - 1)) * TileDim + (x & (TileDim - 1)); }

// Calls fn(part, tile number) for each tile that the area touches, row by
// row, with the area's part inside that tile.
template <class Fn>
void forEachTile(const Rect& area, int tilesX, Fn fn)
{
    for (int ty = area.top & ~(TileDim - 1); ty < area.bottom; ty += TileDim)
        for (int tx = area.left & ~(TileDim - 1); tx < area.right; tx += TileDim)
            fn(Rect(tx, ty, tx + TileDim, ty + TileDim).intersected(area), (ty >> TileShift) * tilesX + (tx >> TileShift));
}

// The source side of a conversion: a plane, or a pyramid level that builds
// the part it is asked for.
using ChannelSource = std::function<DataChannel::ptr_t(uint32_t id, const Rect& part)>;

struct ReadSet
{
    std::array<DataChannel::TileReadOnly, kMaxFormatChannels> acc;
    std::array<DataChannel::ptr_t, kMaxFormatChannels> keep;
};

// Opens read access to one tile for every pair of the format; true when
// every tile is uniform (placeholder pairs count as uniform).
bool openReadAccessors(ReadSet& set, const ChannelSource& source, const PixelFormat& format, const Rect& part,
                       int tileNum)
{
    int k = 0, uniform = 0;
    for (int i = 0; i < format.count; ++i) {
        if (format.pairs[i].id == 0) {
            ++uniform;
            continue;
        }
        set.keep[size_t(k)] = source(format.pairs[i].id, part);
        if (!set.keep[size_t(k)])
            throw std::logic_error("plane lacks a channel of the converter's format");
        set.acc[size_t(k)].reset(set.keep[size_t(k)].get());
        set.acc[size_t(k)].switchTo(tileNum);
        uniform += set.acc[size_t(k)].isUniform() ? 1 : 0;
        ++k;
    }
    return uniform == format.count;
}

void closeAll(ReadSet& set)
{
    for (auto& a : set.acc)
        a.reset(nullptr);
    for (auto& c : set.keep)
        c.reset();
}

void convertColors(PixelPlane& destination, const ChannelSource& source, const Rect& sourceBounds,
                   const CMM::cProcessing& converter, const Rect& sourceRect, QPoint position)
{
    const CMM::cXForm* xf = converter.transform();
    if (!xf)
        return;
    // Clip to the source, then the moved target to the destination.
    Rect src = sourceRect.isEmpty() ? sourceRect : sourceRect.intersected(sourceBounds);
    if (src.isEmpty())
        return;
    const int dx = position.x() - sourceRect.left, dy = position.y() - sourceRect.top;
    const Rect target = src.translated(dx, dy).intersected(destination.rect());
    if (target.isEmpty())
        return;
    src = target.translated(-dx, -dy);
    const PixelFormat inFormat = CMM::fromCmmFormat(xf->inputFormat);
    const PixelFormat outFormat = CMM::fromCmmFormat(xf->outputFormat);
    if (inFormat.count == 0 || outFormat.count == 0)
        return;
    uint8_t* in = scratchIn(size_t(inFormat.pixelSize) * kBlockPixels, false);
    uint8_t* out = scratchOut(size_t(outFormat.pixelSize) * kBlockPixels, false);
    ReadSet reads;
    std::array<DataChannel::TileReadWrite, kMaxFormatChannels> writes;
    const auto releaseAll = [&] {
        closeAll(reads);
        for (auto& w : writes)
            w.reset(nullptr);
    };
    try {
        const int sourceTilesX = (sourceBounds.right + TileDim - 1) >> TileShift;
        forEachTile(src, sourceTilesX, [&](const Rect& srcPart, int srcTile) {
            const bool uniform = openReadAccessors(reads, source, inFormat, srcPart, srcTile);
            forEachTile(srcPart.translated(dx, dy), int(destination.tilesX()), [&](const Rect& dstPart, int dstTile) {
                openWriteAccessors(writes.data(), destination, outFormat, dstTile, 0);
                const int sx = dstPart.left - dx, sy = dstPart.top - dy;
                const int w = dstPart.width(), h = dstPart.height();
                if (uniform) {
                    gatherPixels(in, reads.acc.data(), inFormat, 0, 1);
                    converter.convert(in, out, 1);
                    for (auto& a : writes)
                        a.release();
                    for (int i = 0; i < outFormat.count; ++i)
                        if (outFormat.pairs[i].id != 0)
                            destination.channelRW(outFormat.pairs[i].id)->fillRect(dstPart, out + outFormat.offsets[i]);
                } else if (w == TileDim && (sx & (TileDim - 1)) == 0) {
                    // Source and destination tiles line up: the whole block in one call.
                    gatherPixels(in, reads.acc.data(), inFormat, inTileOffset(sx, sy), h * TileDim);
                    converter.convert(in, out, h * TileDim);
                    scatterPixels(writes.data(), out, outFormat, inTileOffset(dstPart.left, dstPart.top), h * TileDim);
                } else {
                    for (int row = 0; row < h; ++row) {
                        gatherPixels(in, reads.acc.data(), inFormat, inTileOffset(sx, sy + row), w);
                        converter.convert(in, out, w);
                        scatterPixels(writes.data(), out, outFormat, inTileOffset(dstPart.left, dstPart.top + row), w);
                    }
                }
                for (auto& a : writes)
                    a.reset(nullptr);
            });
            closeAll(reads);
        });
    } catch (...) {
        releaseAll();
        throw;
    }
    releaseAll();
}

ChannelSource planeSource(const PixelPlane& plane)
{
    return [&plane](uint32_t id, const Rect&) { return plane.channelRef(id); };
}

ChannelSource levelSource(DataPyramidLevel& level)
{
    return [&level](uint32_t id, const Rect& part) { return level.channelRef(part, id); };
}

}  // namespace

uint8_t* scratchIn(size_t size, bool zero)
{
    thread_local std::vector<uint8_t> buffer(65536);
    return scratch(buffer, size, zero);
}

uint8_t* scratchOut(size_t size, bool zero)
{
    thread_local std::vector<uint8_t> buffer(65536);
    return scratch(buffer, size, zero);
}

void openWriteAccessors(DataChannel::TileReadWrite* accessors, PixelPlane& plane, const PixelFormat& format,
                        int tileNum, uint32_t fullUniformCheck)
{
    int k = 0;
    for (int i = 0; i < format.count; ++i) {
        if (format.pairs[i].id == 0)
            continue;
        DataChannel* channel = plane.channelRW(format.pairs[i].id);
        if (!channel)
            throw std::logic_error("plane lacks a channel of the converter's format");
        accessors[k].reset(channel);
        accessors[k].setFullUniformCheck(fullUniformCheck);
        accessors[k].switchTo(tileNum);
        ++k;
    }
}

namespace {
// Walks the channel elements of n pixels of every non-placeholder pair:
// move(element in the k-th accessor's tile, the pair's sample in the buffer, size).
template <uint32_t E, class Accessor, class Move>
void forEachElementOf(Accessor* accessors, const PixelFormat& format, int offset, int n, Move move)
{
    int k = 0;
    for (int i = 0; i < format.count; ++i) {
        if (format.pairs[i].id == 0)
            continue;
        for (int p = 0; p < n; ++p)
            move(accessors[k], size_t(offset + p) * E, format.offsets[i] + size_t(p) * format.pixelSize,
                 std::integral_constant<uint32_t, E>());
        ++k;
    }
}

template <class Accessor, class Move>
void forEachElement(Accessor* accessors, const PixelFormat& format, int offset, int n, Move move)
{
    switch (elementBytes(format.commonType)) {
    case 1: forEachElementOf<1>(accessors, format, offset, n, move); break;
    case 2: forEachElementOf<2>(accessors, format, offset, n, move); break;
    case 4: forEachElementOf<4>(accessors, format, offset, n, move); break;
    default: break;
    }
}
}  // namespace

void gatherPixels(uint8_t* buffer, const DataChannel::TileReadOnly* accessors, const PixelFormat& format, int offset,
                  int n)
{
    forEachElement(accessors, format, offset, n,
                   [buffer](const DataChannel::TileReadOnly& a, size_t tileByte, size_t bufferByte, auto e) {
                       std::memcpy(buffer + bufferByte, static_cast<const uint8_t*>(a.data()) + tileByte, e.value);
                   });
}

void scatterPixels(DataChannel::TileReadWrite* accessors, const uint8_t* buffer, const PixelFormat& format,
                   int offset, int n)
{
    forEachElement(accessors, format, offset, n,
                   [buffer](const DataChannel::TileReadWrite& a, size_t tileByte, size_t bufferByte, auto e) {
                       std::memcpy(static_cast<uint8_t*>(a.data()) + tileByte, buffer + bufferByte, e.value);
                   });
}

CMM::cProcessing::ptr_t makePlaneConversion(const PixelPlane& source, const PixelPlane& destination)
{
    return conversionBetween(source.pixelFormat(kColorChannelsMask), source.profile(),
                             destination.pixelFormat(kColorChannelsMask), destination.profile());
}

CMM::cProcessing::ptr_t makePlaneConversion(DataPyramidLevel& source, const PixelPlane& destination)
{
    return conversionBetween(source.pixelFormat(kColorChannelsMask), source.profile(),
                             destination.pixelFormat(kColorChannelsMask), destination.profile());
}

void convertPlaneColors(PixelPlane& destination, const PixelPlane& source, const CMM::cProcessing& converter,
                        const Rect& sourceRect, QPoint position)
{
    convertColors(destination, planeSource(source), source.rect(), converter, sourceRect, position);
}

void convertPlaneColors(PixelPlane& destination, DataPyramidLevel& source, const CMM::cProcessing& converter,
                        const Rect& sourceRect, QPoint position)
{
    convertColors(destination, levelSource(source), source.rect(), converter, sourceRect, position);
}

namespace {
// Colour channels go through the converter, the rest are copied; without a
// converter every present channel is copied.
template <class Convert, class Copy>
void convertThenCopy(const CMM::cProcessing::ptr_t& converter, uint32_t present, Convert convert, Copy copy)
{
    if (converter) {
        convert(*converter);
        present &= kExtraIdsMask;
    }
    if (present)
        copy(present);
}
}  // namespace

void convertPlane(PixelPlane& destination, const PixelPlane& source, const Rect& sourceRect, QPoint position)
{
    convertThenCopy(
        makePlaneConversion(source, destination), source.channelMask(kAllChannelsMask),
        [&](const CMM::cProcessing& c) { convertPlaneColors(destination, source, c, sourceRect, position); },
        [&](uint32_t mask) { copyPlane(destination, source, mask, sourceRect, position); });
}

void convertLevel(PixelPlane& destination, DataPyramid& pyramid, const Rect& sourceRect, QPoint position)
{
    DataPyramidLevel& level = pyramid.level(0);
    convertThenCopy(
        makePlaneConversion(level, destination), level.channelMask(kPyramidChannelsMask),
        [&](const CMM::cProcessing& c) { convertPlaneColors(destination, level, c, sourceRect, position); },
        [&](uint32_t mask) { copyPlane(destination, level, mask, sourceRect, position); });
}

void convertPlaneRegion(PixelPlane& destination, const PixelPlane& source, const RectSet& rects, QPoint offset)
{
    convertThenCopy(
        makePlaneConversion(source, destination), source.channelMask(kAllChannelsMask),
        [&](const CMM::cProcessing& c) {
            for (const Rect& r : rects.rects)
                convertPlaneColors(destination, source, c, r, QPoint(r.left + offset.x(), r.top + offset.y()));
        },
        [&](uint32_t mask) { copyPlaneSourceRects(destination, source, mask, rects, offset); });
}

void getDataConverted(const PixelPlane& plane, const Rect& r, void* buffer, uint32_t stride,
                      const CMM::cProcessing& converter)
{
    const CMM::cXForm* xf = converter.transform();
    const Rect clipped = xf ? r.intersected(plane.rect()) : Rect();
    if (clipped.isEmpty())
        return;
    const PixelFormat inFormat = CMM::fromCmmFormat(xf->inputFormat);
    const uint32_t outSize = CMM::fromCmmFormat(xf->outputFormat).pixelSize;
    if (inFormat.count == 0 || outSize == 0)
        return;
    if (stride == 0)
        stride = uint32_t(r.width()) * outSize;
    uint8_t* in = scratchIn(size_t(inFormat.pixelSize) * kBlockPixels, false);
    auto* base = static_cast<uint8_t*>(buffer);
    const auto at = [&](int x, int y) { return base + size_t(y - r.top) * stride + size_t(x - r.left) * outSize; };
    const ChannelSource source = planeSource(plane);
    ReadSet reads;
    try {
        forEachTile(clipped, int(plane.tilesX()), [&](const Rect& part, int tile) {
            if (openReadAccessors(reads, source, inFormat, part, tile)) {
                uint8_t pixel[kMaxFormatChannels * 8];
                gatherPixels(in, reads.acc.data(), inFormat, 0, 1);
                converter.convert(in, pixel, 1);
                fillRect(at(part.left, part.top), pixel, outSize, part.width(), part.height(), stride);
            } else {
                for (int y = part.top; y < part.bottom; ++y) {
                    gatherPixels(in, reads.acc.data(), inFormat, inTileOffset(part.left, y), part.width());
                    converter.convert(in, at(part.left, y), part.width());
                }
            }
            closeAll(reads);
        });
    } catch (...) {
        closeAll(reads);
        throw;
    }
}

void setDataConverted(PixelPlane& plane, const Rect& r, const void* buffer, uint32_t stride,
                      const CMM::cProcessing& converter)
{
    const CMM::cXForm* xf = converter.transform();
    const Rect clipped = xf ? r.intersected(plane.rect()) : Rect();
    if (clipped.isEmpty())
        return;
    const uint32_t inSize = CMM::fromCmmFormat(xf->inputFormat).pixelSize;
    const PixelFormat outFormat = CMM::fromCmmFormat(xf->outputFormat);
    if (outFormat.count == 0 || inSize == 0)
        return;
    if (stride == 0)
        stride = uint32_t(r.width()) * inSize;
    std::vector<uint8_t> row(size_t(outFormat.pixelSize) * TileDim, 0);
    const auto* base = static_cast<const uint8_t*>(buffer);
    std::array<DataChannel::TileReadWrite, kMaxFormatChannels> writes;
    const auto releaseAll = [&] {
        for (auto& w : writes)
            w.reset(nullptr);
    };
    try {
        forEachTile(clipped, int(plane.tilesX()), [&](const Rect& part, int tile) {
            openWriteAccessors(writes.data(), plane, outFormat, tile, 1);
            for (int y = part.top; y < part.bottom; ++y) {
                converter.convert(base + size_t(y - r.top) * stride + size_t(part.left - r.left) * inSize,
                                  row.data(), part.width());
                scatterPixels(writes.data(), row.data(), outFormat, inTileOffset(part.left, y), part.width());
            }
            releaseAll();
        });
    } catch (...) {
        releaseAll();
        throw;
    }
}

}  // namespace DataStorage
}  // namespace Zelto
