#include "gpu/TextureGrid.h"

#include "cmm/ColorFormat.h"
#include "cmm/ProfileManager.h"
#include "datastorage/PlaneTransfer.h"
#include "gpu/DisplayConvert.h"
#include "gpu/GPUCaps.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

namespace Zelto {
namespace GPU {

using namespace DataStorage;
using IRect = Zelto::Detail::RectT<int>;

namespace {

long processorTicks()
{
    return long(std::clock());
}

std::vector<cTextureGrid::sCacheEntry*>& registry()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    static std::vector<cTextureGrid::sCacheEntry*> r;
    return r;
}

bool within(uint32_t ids, uint32_t set)
{
    return ids && (ids & ~set) == 0;
}

enum class Kind { None, RGB, Lab, CMYK, Grey, Index, Mixed };
Kind classify(uint32_t ids)
{
    ids &= kColorChannelsMask;
    if (!ids)
        return Kind::None;
    if (within(ids, 0x1Cu))
        return Kind::RGB;
    if (within(ids, 0xE00u))
        return Kind::Lab;
    if (within(ids, 0x1E0u))
        return Kind::CMYK;
    if (ids == 0x2u)
        return Kind::Grey;
    if (ids == 0x1000u)
        return Kind::Index;
    return Kind::Mixed;
}

int popcount(uint32_t v)
{
    return __builtin_popcount(v);
}

const CMM::cProfile* profileOf(const DataPyramid* p)
{
    return dynamic_cast<const CMM::cProfile*>(p->profile().get());
}

// Built-in stand-ins for a Lab or CMYK image that no transform reaches the
// screen from: its colours are shown through a default conversion to sRGB,
// never as raw Lab or ink bytes.
CMM::cProfile::ptr_t builtinProfile(int which)
{
    static CMM::cProfile::ptr_t lab, cmyk, srgb;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (which == 0) {
        if (!lab)
            lab = CMM::cProfile::createLab(nullptr);
        return lab;
    }
    if (which == 1) {
        if (!cmyk)
            cmyk = CMM::cProfile::createCMYK();
        return cmyk;
    }
    if (!srgb)
        srgb = CMM::cProfile::createSRGB();
    return srgb;
}

thread_local std::vector<uint8_t> tlsSource, tlsConverted;

}  // namespace

long (*cTextureGrid::clockTicks)() = &processorTicks;

// --- Entry -----------------------------------------------------------------

cTextureGrid::sCacheEntry::sCacheEntry(DataPyramid* p, uint32_t m, const CMM::cProfile::ptr_t& screen) : pyramid(p)
{
    Setup(0, m, screen);
}

void cTextureGrid::sCacheEntry::Setup(uint32_t s, uint32_t m, const CMM::cProfile::ptr_t& screenProfile)
{
    stamp = s;
    screen = screenProfile;
    mask = m;
    rgbSubset = false;
    sourceLayout = pyramid->levelCount() ? pyramid->level(0).pixelFormat(kPyramidChannelsMask) : PixelFormat();
    // One of alpha, mask, selection and extra: the lowest.
    const uint32_t aux = sourceLayout.channelMask() & kAuxChannelsMask;
    if (popcount(aux) >= 2)
        for (uint32_t id = uint32_t(__builtin_ctz(aux)) + 1; id <= 16; ++id)
            sourceLayout.removeChannel(id);
    const uint32_t colourIds = sourceLayout.channelMask() & kColorChannelsMask;
    // A colour image keeps only alpha beside its colours: another extra
    // channel would make the converter write four bytes where the layout
    // holds three.
    if (colourIds)
        for (uint32_t id = ChannelMask; id <= ChannelExtra; ++id)
            sourceLayout.removeChannel(id);
    const PixelFormat fullLayout = sourceLayout;
    bool hidden = false;
    if (colourIds != (mask & kColorChannelsMask)) {
        const uint32_t hide = colourIds & ~mask;
        hidden = hide != 0;
        sourceLayout = PixelFormat::withPlaceholders(sourceLayout, hide);
    }
    const bool alpha = sourceLayout.hasChannel(ChannelAlpha);
    const uint32_t shown = colourIds & mask;
    sourceCode = targetCode = 0;
    format = NoTextureFormat;
    textureLayout.clear();
    auto grey = [&](uint32_t id) {
        format = alpha ? LA8 : L8;
        textureLayout.clear();
        textureLayout.addChannel(id, ElemU8);
        if (alpha)
            textureLayout.addChannel(ChannelAlpha, ElemU8);
    };
    const Kind kind = classify(colourIds);
    if (kind == Kind::Grey) {
        grey(ChannelGray);
    } else if (colourIds == 0x1Cu || colourIds == 0x1E0u || colourIds == 0xE00u) {
        const uint32_t code = CMM::toCmmFormat(fullLayout);
        if (code == 0) {
            format = NoTextureFormat;
        } else if (popcount(shown) == 1) {
            grey(uint32_t(__builtin_ctz(shown)));
        } else {
            sourceCode = code;
            textureLayout = PixelFormat::bgra8();
            if (alpha) {
                format = BGRA8888;
                targetCode = DisplayCode::BGRA8;
                convertedLayout = textureLayout;
            } else {
                format = BGRX8888;
                targetCode = DisplayCode::BGR8;
                textureLayout = PixelFormat::withPlaceholders(textureLayout, 1u << ChannelAlpha);
                const uint32_t bgr[] = {ChannelBlue, ChannelGreen, ChannelRed};
                convertedLayout = PixelFormat(bgr, 3, ElemU8);
            }
        }
    } else if (kind == Kind::Index) {
        format = BGRA8888;
        textureLayout = PixelFormat::bgra8();
        sourceCode = targetCode = DisplayCode::BGRA8;
        convertedLayout = sourceLayout;
    } else if (kind == Kind::None && popcount(aux) >= 1) {
        format = A8;
        textureLayout.addChannel(uint32_t(__builtin_ctz(aux)), ElemU8);
    }
    if (format == NoTextureFormat) {
        mode = 0;
        sourceCode = targetCode = 0;
        textureLayout.clear();
        xform.reset();
        processing.reset();
        cache.clear();
        qCCritical(lcGpu, "Unsupported channel set format\n");
        return;
    }
    // The colour transform to the screen.
    const CMM::cProfile* imageProfile = profileOf(pyramid);
    CMM::cProfile::ptr_t in(const_cast<CMM::cProfile*>(imageProfile));
    CMM::cProfile::ptr_t out = screen;
    const bool needsDefault = sourceCode && (kind == Kind::Lab || kind == Kind::CMYK) &&
                              (!in || !out || in.get() == out.get());
    if (needsDefault) {
        if (!in)
            in = builtinProfile(kind == Kind::Lab ? 0 : 1);
        if (!out || out.get() == in.get())
            out = builtinProfile(2);
    }
    CMM::cXForm::ptr_t wanted;
    if (sourceCode && in && out && in.get() != out.get())
        wanted = DataStorage::cManagerCMM_XForm::instance()->findXForm(in, sourceCode, out, targetCode, nullptr, ~0u, ~0u,
                                                                ~0u);
    if (wanted != xform) {
        xform = wanted;
        processing = xform ? CreateDisplayProcessing(xform) : CMM::cProcessing::ptr_t();
    }
    if (!processing) {
        mode = 0;
        paletteStale = bool(pyramid->palette());
        rgbSubset = hidden && colourIds == 0x1Cu && (format == BGRX8888 || format == BGRA8888);
        convertedLayout = textureLayout;
    } else if (!pyramid->palette()) {
        mode = 1;
        paletteStale = false;
    } else {
        mode = 2;
        paletteStale = true;
        convertedLayout = sourceLayout;
    }
    setupCache();
}

void cTextureGrid::sCacheEntry::setupCache()
{
    if (mode != 1) {
        cache.clear();
        return;
    }
    const int levels = pyramid->levelCount();
    const bool same = int(cache.size()) == levels && levels > 0 && cache[0].plane.size() == pyramid->level(0).size() &&
                      cache[0].plane.channelMask() == convertedLayout.channelMask();
    if (!same) {
        cache.clear();
        cache.resize(size_t(levels));
        for (int i = 0; i < levels; ++i)
            cache[size_t(i)].plane = PixelPlane(convertedLayout, pyramid->level(i).size());
    }
    for (int i = 0; i < levels; ++i)
        cache[size_t(i)].dirty = RectSet(pyramid->level(i).rect());
}

void cTextureGrid::sCacheEntry::SetStamp(uint32_t s)
{
    if (s == stamp)
        return;
    stamp = s;
    if (mode != 1 || cache.empty())
        return;
    // The changed region on the 64-pixel storage grid, in every level.
    const IRect whole = pyramid->level(0).rect();
    for (const IRect& c : pyramid->changed().rects) {
        const IRect snapped = IRect(c.left & ~63, c.top & ~63, (c.right + 63) & ~63, (c.bottom + 63) & ~63).intersected(whole);
        if (snapped.isEmpty())
            continue;
        for (size_t i = 0; i < cache.size(); ++i) {
            const int f = 1 << i;
            const IRect lr = IRect(snapped.left >> i, snapped.top >> i, (snapped.right + f - 1) >> i,
                                   (snapped.bottom + f - 1) >> i)
                                 .intersected(cache[i].plane.rect());
            if (!lr.isEmpty())
                rectsAdd(cache[i].dirty, lr);
        }
    }
}

void cTextureGrid::sCacheEntry::convert(int level, const IRect& r, uint8_t* out, uint32_t pitch)
{
    auto& lv = pyramid->level(level);
    const int w = r.width();
    const size_t srcRow = size_t(w) * sourceLayout.pixelSize;
    tlsSource.resize(srcRow * size_t(r.height()));
    const bool hiddenChannels = (lv.channelMask(kColorChannelsMask) & ~sourceLayout.channelMask()) != 0;
    if (hiddenChannels) {
        std::fill(tlsSource.begin(), tlsSource.end(), uint8_t(0));
        if (classify(lv.channelMask(kColorChannelsMask)) == Kind::Lab) {
            // Hidden Lab channels read as the neutral L = 50, a = b = 0.
            const uint16_t neutral16[3] = {32768, 32896, 32896};
            const float neutralF[3] = {0.5f, 0.50196f, 0.50196f};
            const uint8_t neutral8[3] = {128, 128, 128};
            const int type = sourceLayout.commonType;
            for (size_t p = 0; p < size_t(w) * r.height(); ++p) {
                uint8_t* px = tlsSource.data() + p * sourceLayout.pixelSize;
                for (int c = 0; c < 3; ++c) {
                    const uint32_t off = sourceLayout.offsets[c];
                    if (type == ElemU8)
                        px[off] = neutral8[c];
                    else if (type == ElemU16)
                        std::memcpy(px + off, &neutral16[c], 2);
                    else if (type == ElemF32)
                        std::memcpy(px + off, &neutralF[c], 4);
                }
            }
        }
    }
    lv.getData(r, tlsSource.data(), uint32_t(srcRow), sourceLayout);
    for (int y = 0; y < r.height(); ++y)
        processing->convert(tlsSource.data() + size_t(y) * srcRow, out + size_t(y) * pitch, w);
    convertedPixels += uint64_t(w) * uint64_t(r.height());
}

bool cTextureGrid::sCacheEntry::fillConverted(int level, const IRect& r, uint8_t* texels, uint32_t pitch)
{
    const int outBytes = int(convertedLayout.pixelSize);
    if (level < 0 || size_t(level) >= cache.size())
        return false;
    CachedLevel& c = cache[size_t(level)];
    // Convert what changed under r into the cache, then read r from it.
    std::vector<IRect> todo;
    for (const IRect& d : c.dirty.rects) {
        const IRect s = d.intersected(r);
        if (!s.isEmpty())
            todo.push_back(s);
    }
    auto& lv = pyramid->level(level);
    DataChannel::TileReadOnly tiles[kPyramidSlotCount];
    for (const IRect& s : todo)
        for (int ty = s.top >> 6; ty <= (s.bottom - 1) >> 6; ++ty)
            for (int tx = s.left >> 6; tx <= (s.right - 1) >> 6; ++tx) {
                const IRect tile(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64);
                const IRect part = s.intersected(tile);
                const int tileNum = ty * int(lv.tilesX()) + tx;
                if (lv.openTiles(tiles, sourceLayout, tile, tileNum) == sourceLayout.count) {
                    // A uniform storage tile converts one pixel.
                    uint8_t pixel[16];
                    convert(level, IRect(part.left, part.top, part.left + 1, part.top + 1), pixel, uint32_t(outBytes));
                    RectSet area;
                    area.rects.push_back(part);
                    fillPlaneRegion(c.plane, area, pixel, convertedLayout);
                    continue;
                }
                const uint32_t stride = uint32_t(part.width() * outBytes);
                tlsConverted.resize(size_t(stride) * size_t(part.height()));
                convert(level, part, tlsConverted.data(), stride);
                tSetData<PixelPlane>(c.plane, part, tlsConverted.data(), stride, convertedLayout);
            }
    if (!todo.empty())
        rectsSubtractRect(c.dirty, r);
    if (outBytes == 4) {
        tGetData<PixelPlane>(c.plane, r, texels, pitch, convertedLayout);
        return true;
    }
    const int w = r.width();
    tlsConverted.resize(size_t(w) * size_t(r.height()) * 3);
    tGetData<PixelPlane>(c.plane, r, tlsConverted.data(), uint32_t(w * 3), convertedLayout);
    for (int y = 0; y < r.height(); ++y) {
        uint8_t* row = texels + size_t(y) * pitch;
        const uint8_t* from = tlsConverted.data() + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            std::memcpy(row + 4 * x, from + 3 * x, 3);
            row[4 * x + 3] = 255;
        }
    }
    return true;
}

void cTextureGrid::sCacheEntry::fillByChannel(int level, const IRect& r, uint8_t* texels, uint32_t pitch, bool ink)
{
    auto& lv = pyramid->level(level);
    const int w = r.width(), h = r.height();
    const int texelSize = int(textureLayout.pixelSize);
    for (int i = 0; i < textureLayout.count; ++i) {
        const uint32_t id = textureLayout.pairs[i].id;
        if (id == ChannelNone)
            continue;
        const uint32_t off = textureLayout.offsets[i];
        auto put = [&](auto value) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    texels[size_t(y) * pitch + size_t(x) * texelSize + off] = value(x, y);
        };
        const bool hiddenFromSource = !sourceLayout.hasChannel(id);
        if (hiddenFromSource && lv.hasChannel(id)) {
            put([](int, int) { return uint8_t(0); });
            continue;
        }
        if (!lv.hasChannel(id)) {
            if (id == ChannelAlpha)
                put([](int, int) { return uint8_t(255); });
            continue;
        }
        const int32_t type = lv.channelType(id);
        const bool isInk = ink && id >= ChannelCyan && id <= ChannelBlack;
        if (!isInk) {
            tlsSource.resize(size_t(w) * h);
            lv.getData(r, tlsSource.data(), uint32_t(w), PixelFormat(&id, 1, ElemU8));
            put([&](int x, int y) { return tlsSource[size_t(y) * w + x]; });
            continue;
        }
        const uint32_t size = elementSizeOf(type);
        if (type != ElemU8 && type != ElemU16 && type != ElemF32 && type != ElemF64) {
            qCCritical(lcGpu, "can't convert memory for src type: %d, dst type: %d\n", type, -1);
            continue;
        }
        tlsSource.resize(size_t(w) * h * size);
        lv.getData(r, tlsSource.data(), uint32_t(w * size), PixelFormat(&id, 1, type));
        const uint8_t* s = tlsSource.data();
        put([&](int x, int y) -> uint8_t {
            const size_t k = size_t(y) * w + x;
            switch (type) {
            case ElemU8: return uint8_t(255 - s[k]);
            case ElemU16: {
                uint16_t v;
                std::memcpy(&v, s + 2 * k, 2);
                return uint8_t((65535 - v + 127) / 257);
            }
            case ElemF32: {
                float v;
                std::memcpy(&v, s + 4 * k, 4);
                const double t = std::trunc((1.0 - v) * 255 + 0.5);
                return uint8_t(t < 0 ? 0 : t > 255 ? 255 : t);
            }
            default: {
                double v;
                std::memcpy(&v, s + 8 * k, 8);
                const double t = std::trunc((1.0 - v) * 255 + 0.5);
                return uint8_t(t < 0 ? 0 : t > 255 ? 255 : t);
            }
            }
        });
    }
}

bool cTextureGrid::sCacheEntry::Fill(int level, const IRect& r, uint8_t* texels, uint32_t pitch)
{
    if (format == NoTextureFormat)
        return false;
    auto& lv = pyramid->level(level);
    const DataPalette::ptr_t& pal = pyramid->palette();
    if (mode == 2) {
        if (paletteStale) {
            palette.setEntries(pal->entries, pal->count);
            palette.header2 = pal->header2;
            processing->convert(palette.entries, palette.entries, int(palette.count));
            paletteStale = false;
        }
        lv.getIndexedRGBA(r, texels, pitch, &palette);
    } else if (mode == 1) {
        fillConverted(level, r, texels, pitch);
    } else if (rgbSubset && !pal) {
        fillByChannel(level, r, texels, pitch, false);
    } else if (rgbSubset) {
        if (paletteStale) {
            palette.setEntries(pal->entries, pal->count);
            palette.header2 = pal->header2;
            for (uint32_t id = ChannelRed; id <= ChannelBlue; ++id)
                if (!sourceLayout.hasChannel(id))
                    for (uint32_t i = 0; i < palette.count; ++i)
                        palette.entries[i] &= ~(0xFFu << (8 * (ChannelBlue - id)));
            paletteStale = false;
        }
        lv.getIndexedRGBA(r, texels, pitch, &palette);
    } else if (pal) {
        lv.getIndexedRGBA(r, texels, pitch, pal.get());
    } else if (within(mask & kColorChannelsMask, 0x1E0u)) {
        fillByChannel(level, r, texels, pitch, true);
    } else {
        lv.getData(r, texels, pitch, textureLayout);
    }
    return true;
}

// --- Grid ------------------------------------------------------------------

cTextureGrid::cTextureGrid() = default;

cTextureGrid::~cTextureGrid()
{
    ReleaseEntry();
}

void cTextureGrid::ReleaseEntry()
{
    if (!m_entry)
        return;
    if (m_entry->refCount() <= 2) {
        auto& r = registry();
        r.erase(std::remove(r.begin(), r.end(), m_entry.get()), r.end());
        m_entry->releaseRef();  // the registry's reference
    }
    m_entry.reset();
}

bool cTextureGrid::IsReady() const
{
    return m_entry && m_entry->pyramid && m_entry->pyramid->levelCount() > 0 && m_entry->format != NoTextureFormat;
}

bool cTextureGrid::IsProfileIndependent() const
{
    return IsReady() && !m_entry->sourceCode && !m_entry->targetCode;
}

bool cTextureGrid::Prepare(DataPyramid* source, uint32_t requested, const CMM::cProfile::ptr_t& screen)
{
    if (!m_setupNeeded)
        return IsReady();
    m_setupNeeded = false;
    const uint32_t have = source->levelCount() ? source->level(0).channelMask(kColorChannelsMask) : 0;
    const uint32_t want = requested & kColorChannelsMask;
    const Kind a = classify(have), b = classify(want);
    const uint32_t effective = (a == b && a != Kind::Mixed) ? want : have;
    sCacheEntry* found = nullptr;
    for (sCacheEntry* e : registry())
        if (e->pyramid == source && (e->mask == effective || (popcount(effective) == 1 && popcount(e->mask) == 1))) {
            found = e;
            break;
        }
    if (!found) {
        ReleaseEntry();
        m_entry = sCacheEntry::ptr_t(new sCacheEntry(source, effective, screen));
        m_entry->addRef();  // the registry's reference
        registry().push_back(m_entry.get());
    } else {
        if (found != m_entry.get()) {
            ReleaseEntry();
            m_entry = sCacheEntry::ptr_t(found);
        }
        // A new screen profile sets the entry up again too: its conversion
        // targets the screen.
        if ((m_requestedStamp != 0 && m_requestedStamp != m_entry->stamp) || m_entry->mask != effective ||
            m_entry->screen.get() != screen.get())
            m_entry->Setup(m_requestedStamp, effective, screen);
    }
    return IsReady();
}

IRect cTextureGrid::tileRect(int index) const
{
    const int cols = m_window.width();
    const int x = m_window.left + index % cols, y = m_window.top + index / cols;
    return IRect(x * kTileEdge, y * kTileEdge, (x + 1) * kTileEdge, (y + 1) * kTileEdge).intersected(m_extent);
}

namespace {
void mapPoint(const DAffineTransform& t, double x, double y, double& ox, double& oy)
{
    const auto& m = t.m;
    ox = x * m[0] + y * m[3] + m[6];
    oy = x * m[1] + y * m[4] + m[7];
    const double eps = double(1e-6f);
    if (std::fabs(m[2]) > eps || std::fabs(m[5]) > eps || std::fabs(m[8] - 1) > eps) {
        const double w = x * m[2] + y * m[5] + m[8];
        ox /= w;
        oy /= w;
    }
}
double roundHalfAway(double v)
{
    return v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
}
}  // namespace

void cTextureGrid::UpdateNodeGeometry(const DAffineTransform& t)
{
    for (int i = 0; i < NodeCount(); ++i) {
        sNodeInfo& n = m_nodes[size_t(i)];
        n.flags &= ~Drawn;
        const IRect r = tileRect(i);
        if (r.isEmpty()) {
            std::fill(n.box, n.box + 4, 0);
            continue;
        }
        n.used[0] = r.width();
        n.used[1] = r.height();
        const double pts[4][2] = {{double(r.left), double(r.top)},
                                  {double(r.right), double(r.top)},
                                  {double(r.right), double(r.bottom)},
                                  {double(r.left), double(r.bottom)}};
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int k = 0; k < 4; ++k) {
            double x, y;
            mapPoint(t, pts[k][0], pts[k][1], x, y);
            n.corners[k][0] = float(roundHalfAway(x));
            n.corners[k][1] = float(roundHalfAway(y));
            minX = std::min(minX, n.corners[k][0]), maxX = std::max(maxX, n.corners[k][0]);
            minY = std::min(minY, n.corners[k][1]), maxY = std::max(maxY, n.corners[k][1]);
        }
        n.box[0] = int(std::floor(minX));
        n.box[1] = int(std::floor(minY));
        n.box[2] = int(std::ceil(maxX));
        n.box[3] = int(std::ceil(maxY));
        if (n.box[2] == n.box[0])
            ++n.box[2];
        if (n.box[3] == n.box[1])
            ++n.box[3];
    }
}

void cTextureGrid::BuildPendingList(int dx, int dy)
{
    m_pending.clear();
    if (m_budget < 0 || int(m_stale) <= m_budget)
        return;
    const int cx = dx == 0 ? (m_window.left + m_window.right) / 2 : dx > 0 ? m_window.left : m_window.right - 1;
    const int cy = dy == 0 ? (m_window.top + m_window.bottom) / 2 : dy > 0 ? m_window.top : m_window.bottom - 1;
    const int cols = m_window.width();
    for (int i = 0; i < NodeCount(); ++i) {
        sNodeInfo& n = m_nodes[size_t(i)];
        const IRect r = tileRect(i);
        if ((n.flags & Uploaded) || r.isEmpty())
            continue;
        const int tx = m_window.left + i % cols - cx, ty = m_window.top + i / cols - cy;
        m_pending.push_back({tx * tx + ty * ty, r, &n});
    }
    std::stable_sort(m_pending.begin(), m_pending.end(), [](const PendingUpload& a, const PendingUpload& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.rect.top != b.rect.top)
            return a.rect.top < b.rect.top;
        return a.rect.left < b.rect.left;
    });
}

void cTextureGrid::UpdateLayout(const IRect& extent, const IRect& window, int level, double sx, double sy,
                                const DAffineTransform& t, int minMode, int magMode)
{
    double px0, py0, px1, py1;
    mapPoint(t, extent.left, extent.top, px0, py0);
    mapPoint(t, extent.right, extent.bottom, px1, py1);
    const int projected[4] = {int(px0), int(py0), int(px1), int(py1)};
    auto storeView = [&] {
        m_extent = extent;
        m_scale[0] = sx, m_scale[1] = sy;
        std::copy(projected, projected + 4, m_projected);
    };
    const bool sameWindow = window == m_window && level == m_level;
    if (sameWindow && minMode == m_minMode && magMode == m_magMode && !m_nodes.empty()) {
        if (extent == m_extent && sx == m_scale[0] && sy == m_scale[1] &&
            std::equal(projected, projected + 4, m_projected))
            return;
        storeView();
        UpdateNodeGeometry(t);
        return;
    }
    if (m_nodes.empty()) {
        m_window = window;
        m_level = level;
        m_minMode = minMode, m_magMode = magMode;
        storeView();
        m_nodes = std::vector<sNodeInfo>(size_t(std::max(0, window.width() * window.height())));
        for (auto& n : m_nodes)
            n.texture.reset(new cTexture);
        m_stale = uint32_t(m_nodes.size());
        UpdateNodeGeometry(t);
        BuildPendingList(0, 0);
        return;
    }
    if (minMode != m_minMode || magMode != m_magMode) {
        m_minMode = minMode, m_magMode = magMode;
        for (auto& n : m_nodes)
            if (n.texture && n.texture->minMode != 3) {
                n.texture->SetMinFilter(minMode);
                n.texture->SetMagFilter(magMode);
            }
        if (sameWindow) {
            storeView();
            UpdateNodeGeometry(t);
            return;
        }
    }
    std::vector<sNodeInfo> old = std::move(m_nodes);
    const IRect oldWindow = m_window;
    m_nodes = std::vector<sNodeInfo>(size_t(std::max(0, window.width() * window.height())));
    m_window = window;
    storeView();
    if (level != m_level || !oldWindow.intersects(window)) {
        m_level = level;
        // Texture objects carry over in index order, to be uploaded again.
        for (size_t i = 0; i < m_nodes.size(); ++i)
            m_nodes[i].texture = i < old.size() ? std::move(old[i].texture) : std::make_unique<cTexture>();
        m_stale = uint32_t(m_nodes.size());
        UpdateNodeGeometry(t);
        BuildPendingList(0, 0);
        return;
    }
    // Panning: tiles of the overlap keep their textures; others become spares.
    int allowance = int(std::min<size_t>({m_nodes.size(), old.size(), 256}));
    m_stale = uint32_t(m_nodes.size());
    const IRect overlap = oldWindow.intersected(window);
    for (int y = overlap.top; y < overlap.bottom; ++y)
        for (int x = overlap.left; x < overlap.right; ++x) {
            sNodeInfo& from = old[size_t((y - oldWindow.top) * oldWindow.width() + (x - oldWindow.left))];
            sNodeInfo& to = m_nodes[size_t((y - window.top) * window.width() + (x - window.left))];
            to.flags = from.flags & Uploaded;
            to.texture = std::move(from.texture);
            if (to.texture && to.texture->IsCreated())
                --allowance;
            if (to.flags & Uploaded)
                --m_stale;
        }
    std::vector<std::unique_ptr<cTexture>> spares;
    for (auto& n : old)
        if (n.texture && n.texture->IsCreated() && int(spares.size()) < allowance)
            spares.push_back(std::move(n.texture));
    for (auto& n : m_nodes) {
        if (n.texture && n.texture->IsCreated())
            continue;
        if (m_stale && !spares.empty()) {
            n.texture = std::move(spares.back());
            spares.pop_back();
        } else if (!n.texture) {
            n.texture.reset(new cTexture);
        }
    }
    UpdateNodeGeometry(t);
    BuildPendingList(oldWindow.left - window.left, oldWindow.top - window.top);
}

bool cTextureGrid::UploadNode(sNodeInfo& node, const IRect& rect, bool recreate)
{
    const int fmt = m_entry->format == NoTextureFormat ? L8 : m_entry->format;
    cTexture& tex = *node.texture;
    const int oldW = tex.width, oldH = tex.height;
    sTextureLock lock;
    const IRect whole(0, 0, tex.width, tex.height);
    if (tex.IsCreated() && tex.format == fmt && !recreate) {
        if (!tex.LockRect(lock, whole, recreate))
            return false;
    } else {
        tex.Define(kTileEdge, kTileEdge, fmt, 1, false, m_minMode, m_magMode);
        if (!tex.Lock(lock, recreate))
            return false;
    }
    const bool filled = m_entry->Fill(m_level, rect, lock.data, uint32_t(lock.rowBytes));
    if (filled && recreate) {
        // The texture's unused texels repeat the tile's first texel.
        const int bpp = BytesPerPixel(tex.format);
        const int ew = std::max(oldW, 0) ? oldW : tex.width, eh = std::max(oldH, 0) ? oldH : tex.height;
        for (int y = 0; y < std::min(eh, lock.rows); ++y)
            for (int x = 0; x < ew; ++x)
                if (x >= rect.width() || y >= rect.height())
                    std::memcpy(lock.data + size_t(y) * lock.rowBytes + size_t(x) * bpp, lock.data, bpp);
    }
    if (!filled)
        lock.state = -666;
    tex.Unlock(lock);
    node.flags = Uploaded;
    return true;
}

int cTextureGrid::Update(const IRect& window, int level, double sx, double sy, const DAffineTransform& t,
                         int minMode, int magMode, bool recreate)
{
    if (!m_entry || !m_entry->pyramid || level < 0 || level >= m_entry->pyramid->levelCount())
        return 0;
    const auto& lv = m_entry->pyramid->level(level);
    UpdateLayout(IRect(0, 0, lv.width(), lv.height()), window, level, sx, sy, t, minMode, magMode);
    if (m_stale == 0)
        return 0;
    const long start = clockTicks();
    if (!m_pending.empty() && m_budget >= 0) {
        const int n = std::min(m_budget, int(m_pending.size()));
        for (int i = 0; i < n; ++i)
            UploadNode(*m_pending[size_t(i)].node, m_pending[size_t(i)].rect, recreate);
        const long elapsed = clockTicks() - start;
        if (n == m_budget && elapsed > 0) {
            const int b = int(std::clamp<long>(long(n) * kFrameBudget / elapsed, 5, 500));
            if (b > m_budget)
                m_budget = b;
            else if (b * 2 >= m_budget)
                m_budget = (b + m_budget) / 2;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + n);
        m_stale -= uint32_t(std::min<uint32_t>(m_stale, uint32_t(n)));
        if (int(m_pending.size()) <= m_budget && int(m_stale) > m_budget * 3 / 2)
            BuildPendingList(0, 0);
        return int(m_stale);
    }
    const uint32_t before = m_stale;
    for (int i = 0; i < NodeCount(); ++i) {
        sNodeInfo& n = m_nodes[size_t(i)];
        const IRect r = tileRect(i);
        if (!(n.flags & Uploaded) && !r.isEmpty())
            UploadNode(n, r, recreate);
    }
    const long elapsed = clockTicks() - start;
    if (m_budget < 0 && elapsed > kFrameBudget)
        m_budget = int(std::clamp<long>(long(before) * kFrameBudget / elapsed, 5, 500));
    m_stale = 0;
    return 0;
}

void cTextureGrid::Invalidate(uint32_t stamp)
{
    m_setupNeeded = true;
    m_requestedStamp = stamp;
    m_pending.clear();
    for (auto& n : m_nodes)
        n.flags = 0;
    m_stale = uint32_t(m_nodes.size());
}

void cTextureGrid::InvalidateRegion(uint32_t stamp)
{
    if (!m_entry || !m_entry->pyramid->levelCount() || m_entry->format == NoTextureFormat) {
        m_setupNeeded = true;
        m_requestedStamp = stamp;
        return;
    }
    if (!m_setupNeeded)
        m_entry->SetStamp(stamp);
    else
        m_requestedStamp = stamp;
    if (m_level < 0)
        return;
    const int f = 1 << m_level;
    for (const IRect& c : m_entry->pyramid->changed().rects) {
        const IRect lr(c.left / f, c.top / f, (c.right + f - 1) / f, (c.bottom + f - 1) / f);
        const int l = lr.left >> 7, t = lr.top >> 7;
        const IRect tiles = IRect(l, t, std::max(l + 1, (lr.right + 127) >> 7), std::max(t + 1, (lr.bottom + 127) >> 7))
                                .intersected(m_window);
        for (int y = tiles.top; y < tiles.bottom; ++y)
            for (int x = tiles.left; x < tiles.right; ++x) {
                sNodeInfo& n = m_nodes[size_t((y - m_window.top) * m_window.width() + (x - m_window.left))];
                if (n.flags & Uploaded) {
                    n.flags = 0;
                    ++m_stale;
                }
            }
    }
}

void cTextureGrid::ReleaseTextures()
{
    m_pending.clear();
    for (auto& n : m_nodes) {
        n.flags = 0;
        if (n.texture)
            n.texture->Release();
    }
    m_stale = uint32_t(m_nodes.size());
}

bool cTextureGrid::HasTextures() const
{
    for (const auto& n : m_nodes)
        if (n.texture && n.texture->IsCreated())
            return true;
    return false;
}

void cTextureGrid::CollectUndrawn(RectSet& out, const IRect& clip) const
{
    for (const auto& n : m_nodes) {
        const IRect box(n.box[0], n.box[1], n.box[2], n.box[3]);
        if (!box.isEmpty() && !(n.flags & Drawn)) {
            const IRect r = box.intersected(clip);
            if (!r.isEmpty())
                out.rects.push_back(r);
        }
    }
}

// --- Patterns ----------------------------------------------------------------

namespace {
void createPattern(cTexture& t, const std::function<bool(int, int)>& first, const QColor& a, const QColor& b)
{
    t.Define(256, 256, BGRA8888, 0, false, 0, 0);
    sTextureLock lock;
    if (!t.Lock(lock, false))
        return;
    const uint32_t ca = a.rgba(), cb = b.rgba();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint32_t c = first(x, y) ? ca : cb;
            std::memcpy(lock.data + size_t(y) * lock.rowBytes + size_t(x) * 4, &c, 4);
        }
    t.Unlock(lock);
}
int patternCell(int size, int limit)
{
    int s = 1;
    while (s * 2 <= size)
        s *= 2;
    return std::min(s, limit);
}
}  // namespace

void CreateCheckerTexture(cTexture& t, int size, const QColor& first, const QColor& second)
{
    const int c = patternCell(size, 128);
    createPattern(t, [c](int x, int y) { return ((x & c) == 0) != ((y & c) == 0); }, first, second);
}

void CreateStripeTexture(cTexture& t, int size, const QColor& first, const QColor& second)
{
    const int c = patternCell(size, 64);
    createPattern(t, [c](int x, int y) { return ((255 - x + y) & c) == 0; }, first, second);
}

}  // namespace GPU
}  // namespace Zelto

#include "gpu/GPUWidget.h"

namespace Zelto {
namespace GPU {

int DrawGridTiles(GPUWidget& widget, cTextureGrid& grid, float opacity)
{
    if (!widget.BeginOpacityTiles(grid.TextureFormat(), opacity))
        return 0;
    int drawn = 0;
    const float origin[2] = {0, 0};
    for (int i = 0; i < grid.NodeCount(); ++i) {
        cTextureGrid::sNodeInfo& n = grid.Node(i);
        if (!(n.flags & cTextureGrid::Uploaded) || !n.texture || !n.texture->IsCreated())
            continue;
        n.flags |= cTextureGrid::Drawn;
        widget.DrawOpacityTile(&n.corners[0][0], origin, n.used, n.texture.get());
        ++drawn;
    }
    widget.EndOpacityTiles();
    return drawn;
}

}  // namespace GPU
}  // namespace Zelto
