// Bulk operations over rectangles of channels: raw copies in and out (on the
// worker pool), channel-to-channel copies with conversion and tile sharing,
// fills, tile differences and the bounds of non-zero elements.

#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZELTO_STREAM_STORES 1
#endif

#include "datastorage/DataChannel.h"
#include "datastorage/DataChannelLocks.h"
#include "datastorage/DsLog.h"
#include "datastorage/ElementConvert.h"
#include "datastorage/SimdLevel.h"
#include "kernel/JobsPool.h"

namespace Zelto {
namespace DataStorage {

namespace {

// Clips r to {0, 0, w, h}; an empty rectangle stays as it is.
Rect clipToChannel(const Rect& r, const DataChannel& c)
{
    return r.isEmpty() ? r : r.intersected(c.rect());
}

bool checkBulkArgs(const char* what, const DataChannel& c, const Rect& r, const void* buffer)
{
    if (!r.isEmpty() && (!buffer || !c.rect().contains(r))) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "%s: rectangle (%d, %d, %d, %d) outside channel %dx%d\n", what, r.left,
                       r.top, r.right, r.bottom, c.width(), c.height());
        return false;
    }
    return true;
}

inline std::uint8_t* tileBytes(const DataChannel::TileReadWrite& a) { return a.ptr<std::uint8_t>(); }
inline std::uint8_t* tileBytes(const DataChannel::TileReadOnly& a)
{
    return const_cast<std::uint8_t*>(a.ptr<std::uint8_t>());
}

inline void openAccessor(std::vector<DataChannel::TileReadWrite>& v, DataChannel* c, std::uint32_t check)
{
    v.emplace_back(c, -1, check);
}
inline void openAccessor(std::vector<DataChannel::TileReadOnly>& v, const DataChannel* c, std::uint32_t)
{
    v.emplace_back(c, -1);
}

inline void copyBytes(std::uint8_t* dst, const std::uint8_t* src, std::size_t n)
{
    // A full tile row of 8-bit elements is the common case: copy it inline.
    if (n == 64)
        std::memcpy(dst, src, 64);
    else
        std::memcpy(dst, src, n);
}

// Large copies write with streaming stores: the destination is not read
// into the cache first (as memcpy does for large blocks). The unaligned head
// and tail go through memcpy. The caller fences before handing the data on.
inline void streamBytes(std::uint8_t* dst, const std::uint8_t* src, std::size_t n)
{
#ifndef ZELTO_STREAM_STORES
    std::memcpy(dst, src, n);
#else
    // Only whole cache lines are streamed; partial lines at either end are
    // written normally (a partly streamed line costs more than it saves).
    const std::size_t head = std::min(n, (64 - (reinterpret_cast<std::uintptr_t>(dst) & 63)) & 63);
    std::memcpy(dst, src, head);
    std::size_t i = head;
    for (; i + 64 <= n; i += 64)
        for (std::size_t j = 0; j < 64; j += 16)
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + j),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + j)));
    std::memcpy(dst + i, src + i, n - i);
#endif
}

inline void streamFence()
{
#ifdef ZELTO_STREAM_STORES
    _mm_sfence();
#endif
}

// Bytes of one row that a group of tiles covers when reading tiles.
constexpr std::size_t kGroupBytes = 1024;

// Copies above this size bypass the cache on the written side.
constexpr std::size_t kStreamThreshold = std::size_t(8) << 20;

// Copies between a channel rectangle and a buffer. The tiles run as jobs on
// up to three threads; a chunk opens its tiles of one tile row together and
// copies row by row across them, so the buffer is walked sequentially.
template <class Accessor, class Channel>
void bulkCopy(Channel* c, const Rect& r, std::uint8_t* buf, std::size_t stride, bool toChannel,
              std::uint32_t fullUniformCheck)
{
    const std::size_t es = c->elemSize();
    const std::uint32_t tx0 = std::uint32_t(r.left) / TileDim;
    const std::uint32_t tx1 = (std::uint32_t(r.right) + TileDim - 1) / TileDim;
    const std::uint32_t ty0 = std::uint32_t(r.top) / TileDim;
    const std::uint32_t ty1 = (std::uint32_t(r.bottom) + TileDim - 1) / TileDim;
    const std::uint32_t cols = tx1 - tx0;
    const std::uint32_t n = (ty1 - ty0) * cols;
    const bool stream = cpuSimdLevel() > 0 &&
                        std::size_t(r.width()) * std::size_t(r.height()) * es >= kStreamThreshold;
    JobsPool::parallelFor(
        0, n,
        [&](std::uint32_t first, std::uint32_t last) {
            std::vector<Accessor> tiles;
            tiles.reserve(std::min(cols, last - first));
            std::vector<std::uint8_t> staging(stream && !toChannel ? kGroupBytes + TileDim * es : 0);
            std::uint32_t k = first;
            while (k < last) {
                const std::uint32_t row = k / cols;
                const std::uint32_t segEnd = std::min(last, (row + 1) * cols);
                const int ty = int(ty0 + row);
                const int txFirst = int(tx0 + k % cols);
                for (std::uint32_t j = k; j < segEnd; ++j) {
                    openAccessor(tiles, c, fullUniformCheck);
                    tiles.back().switchToXY(int(tx0 + j % cols), ty);
                }
                // Reading the buffer, whole rows run across the tile row. Reading
                // tiles, they go in groups of about kGroupBytes per row: few
                // enough read streams for the prefetcher, long runs in the buffer.
                const std::size_t group =
                    toChannel ? tiles.size() : std::max<std::size_t>(1, kGroupBytes / (TileDim * es));
                const bool gather = stream && !toChannel;
                int groupX = std::max(txFirst * TileDim, r.left);
                for (std::size_t g0 = 0; g0 < tiles.size(); g0 += group) {
                    const std::size_t g1 = std::min(tiles.size(), g0 + group);
                    const int y1 = std::min(r.bottom, ty * TileDim + TileDim);
                    int x = groupX;
                    for (int y = std::max(ty * TileDim, r.top); y < y1; ++y) {
                        std::uint8_t* line = buf + std::size_t(y - r.top) * stride;
                        // Streaming into the buffer: gather the run in a cache-resident
                        // staging row first, so the buffer is written in one piece.
                        std::uint8_t* out = gather ? staging.data() : nullptr;
                        x = groupX;
                        for (std::size_t i = g0; i < g1; ++i) {
                            const int xEnd = std::min(r.right, (x & ~63) + TileDim);
                            std::uint8_t* t = tileBytes(tiles[i]) + (std::size_t(y & 63) * TileDim + (x & 63)) * es;
                            std::uint8_t* b = line + std::size_t(x - r.left) * es;
                            const std::size_t bytes = std::size_t(xEnd - x) * es;
                            if (gather) {
                                copyBytes(out, t, bytes);
                                out += bytes;
                            } else if (!toChannel) {
                                copyBytes(b, t, bytes);
                            } else if (stream) {
                                streamBytes(t, b, bytes);
                            } else {
                                copyBytes(t, b, bytes);
                            }
                            x = xEnd;
                        }
                        if (gather)
                            streamBytes(line + std::size_t(groupX - r.left) * es, staging.data(),
                                        std::size_t(out - staging.data()));
                    }
                    groupX = x;
                }
                if (stream)
                    streamFence(); // order the streamed rows before the tiles are released
                tiles.clear();
                k = segEnd;
            }
        },
        1, 3);
}

} // namespace

bool setData(DataChannel& channel, const Rect& r, const void* buffer, std::uint32_t stride)
{
    if (!checkBulkArgs("setData", channel, r, buffer))
        return false;
    if (r.isEmpty())
        return true;
    // Full uniformity test on leaving each tile, so flat results are shared at once.
    bulkCopy<DataChannel::TileReadWrite>(&channel, r,
                                         const_cast<std::uint8_t*>(static_cast<const std::uint8_t*>(buffer)),
                                         stride, true, 1);
    return true;
}

bool getData(const DataChannel& channel, const Rect& r, void* buffer, std::uint32_t stride)
{
    if (!checkBulkArgs("getData", channel, r, buffer))
        return false;
    if (r.isEmpty())
        return true;
    bulkCopy<DataChannel::TileReadOnly>(&channel, r, static_cast<std::uint8_t*>(buffer), stride, false, 0);
    return true;
}

// ---------------------------------------------------------------------------

void DataChannel::copyPiece(const DataChannel& source, const Rect& sp, int dstX, int dstY)
{
    const int w = sp.width();
    const int h = sp.height();
    const int sn = source.tileNumberAt(sp.left, sp.top);
    const int dn = tileNumberAt(dstX, dstY);
    if (w == TileDim && h == TileDim && source.m_elemSize == m_elemSize) {
        shareTile(dn, source, sn);
        return;
    }
    TileReadWrite acc(this, dn, 0);
    std::uint8_t* dst = acc.ptr<std::uint8_t>() +
                        (std::size_t(dstY & 63) * TileDim + std::size_t(dstX & 63)) * m_elemSize;
    TilePtr src;
    std::uint8_t value[MaxElemBytes];
    if (source.tileValueOrPin(std::uint32_t(sn), src, value)) {
        std::uint8_t converted[MaxElemBytes] = {};
        const void* v = value;
        if (source.m_type != m_type) {
            convertMemory(converted, value, m_type, source.m_type, 1);
            v = converted;
        }
        DataStorage::fillRect(dst, v, m_elemSize, w, h, std::size_t(TileDim) * m_elemSize);
        return;
    }
    const std::uint8_t* s =
        src->data() + (std::size_t(sp.top & 63) * TileDim + std::size_t(sp.left & 63)) * source.m_elemSize;
    convertMemoryStrided(dst, s, m_type, source.m_type, w, h, int(m_elemSize),
                         int(source.m_elemSize), TileDim * int(m_elemSize),
                         TileDim * int(source.m_elemSize));
    src->unlock(0);
}

void DataChannel::copyRect(const DataChannel& source, const Rect& sourceRect, QPoint dest)
{
    Rect r = clipToChannel(sourceRect, source);
    if (r.isEmpty())
        return;
    // A pair the conversion refuses is logged once and nothing changes.
    if (source.m_type != m_type && !convertMemory(nullptr, nullptr, m_type, source.m_type, 0))
        return;
    // In 64 bits: far-away points and rectangles must not wrap around.
    const std::int64_t dl = std::int64_t(dest.x()) + (std::int64_t(r.left) - sourceRect.left);
    const std::int64_t dt = std::int64_t(dest.y()) + (std::int64_t(r.top) - sourceRect.top);
    const std::int64_t cl = std::max<std::int64_t>(dl, 0);
    const std::int64_t ct = std::max<std::int64_t>(dt, 0);
    const std::int64_t cr = std::min<std::int64_t>(dl + r.width(), m_width);
    const std::int64_t cb = std::min<std::int64_t>(dt + r.height(), m_height);
    if (cr <= cl || cb <= ct)
        return;
    const Rect dc{static_cast<int>(cl), static_cast<int>(ct), static_cast<int>(cr), static_cast<int>(cb)};
    r.left += int(cl - dl);
    r.top += int(ct - dt);
    r.right = r.left + dc.width();
    r.bottom = r.top + dc.height();
    const int dx = dc.left - r.left;
    const int dy = dc.top - r.top;

    for (int sty = r.top & ~63; sty < r.bottom; sty += TileDim) {
        for (int stx = r.left & ~63; stx < r.right; stx += TileDim) {
            const Rect sPart = Rect(stx, sty, stx + TileDim, sty + TileDim).intersected(r);
            const Rect dPart = sPart.translated(dx, dy);
            for (int dty = dPart.top & ~63; dty < dPart.bottom; dty += TileDim) {
                for (int dtx = dPart.left & ~63; dtx < dPart.right; dtx += TileDim) {
                    const Rect piece =
                        Rect(dtx, dty, dtx + TileDim, dty + TileDim).intersected(dPart);
                    if (piece.isEmpty())
                        continue;
                    copyPiece(source, piece.translated(-dx, -dy), piece.left, piece.top);
                }
            }
        }
    }
}

void DataChannel::copyRects(const RectSet& rects, const DataChannel& source, int dx, int dy)
{
    for (const Rect& rr : rects.rects) {
        Rect q = rr.translated(-dx, -dy);
        q = clipToChannel(q, source);
        if (q.isEmpty())
            continue;
        copyRect(source, q, QPoint(q.left + dx, q.top + dy));
    }
}

void DataChannel::fillRect(const Rect& r, const void* element)
{
    if (r.isEmpty())
        return;
    const Rect k = r.intersected(rect());
    if (k.isEmpty())
        return;
    std::uint8_t zero[MaxElemBytes] = {};
    const void* v = element ? element : zero;
    std::uint8_t current[MaxElemBytes];
    const int tx0 = k.left / TileDim, tx1 = (k.right + TileDim - 1) / TileDim;
    const int ty0 = k.top / TileDim, ty1 = (k.bottom + TileDim - 1) / TileDim;
    for (int ty = ty0; ty < ty1; ++ty) {
        for (int tx = tx0; tx < tx1; ++tx) {
            const int n = ty * int(m_tilesX) + tx;
            {
                ChannelLock lock(this);
                if (slotIsUniform(std::uint32_t(n))) {
                    m_tiles[n]->value(current);
                    if (std::memcmp(current, v, m_elemSize) == 0)
                        continue;
                }
            }
            Rect extent(tx * TileDim, ty * TileDim, tx * TileDim + TileDim, ty * TileDim + TileDim);
            if (tx == int(m_tilesX) - 1 && r.right >= m_width)
                extent.right = m_width;
            if (ty == int(m_tilesY) - 1 && r.bottom >= m_height)
                extent.bottom = m_height;
            if (r.contains(extent)) {
                resetTile(n, v);
                continue;
            }
            const Rect piece = extent.intersected(r);
            TileReadWrite acc(this, n, 0);
            DataStorage::fillRect(acc.ptr<std::uint8_t>() + (std::size_t(piece.top & 63) * TileDim +
                                                             std::size_t(piece.left & 63)) *
                                                                m_elemSize,
                                  v, m_elemSize, piece.width(), piece.height(),
                                  std::size_t(TileDim) * m_elemSize);
        }
    }
}

void DataChannel::fillRectMax(const Rect& r)
{
    std::uint8_t v[8];
    switch (m_type) {
    case ElemU8:
        v[0] = 255;
        break;
    case ElemU16: {
        const std::uint16_t x = 65535;
        std::memcpy(v, &x, 2);
        break;
    }
    case ElemF32: {
        const float x = 1.0f;
        std::memcpy(v, &x, 4);
        break;
    }
    case ElemF64: {
        const double x = 1.0;
        std::memcpy(v, &x, 8);
        break;
    }
    default:
        throw std::logic_error("fillRectMax() for user channel type called");
    }
    fillRect(r, v);
}

void DataChannel::diffTiles(const DataChannel& other, RectSet& set) const
{
    if (this == &other)
        return;
    const Rect w = rect();
    if (other.m_width != m_width || other.m_height != m_height) {
        rectsAdd(set, w);
        return;
    }
    if (set.rects.size() == 1 && rectsBoundingRect(set) == w)
        return;
    ChannelLockPair locks(this, &other);
    for (std::uint32_t ty = 0; ty < m_tilesY; ++ty)
        for (std::uint32_t tx = 0; tx < m_tilesX; ++tx) {
            const std::uint32_t n = ty * m_tilesX + tx;
            // A block both tables share holds the same tiles.
            if (m_tiles.sameBlock(other.m_tiles, n))
                continue;
            querySlot(n);
            other.querySlot(n);
            if (m_tiles[n] != other.m_tiles[n])
                rectsAdd(set, Rect(int(tx) * TileDim, int(ty) * TileDim, int(tx) * TileDim + TileDim,
                                   int(ty) * TileDim + TileDim));
        }
    rectsClip(set, w);
}

// ---------------------------------------------------------------------------
// Bounds of non-zero elements

namespace {

struct Bounds
{
    Rect b;
    bool any = false;
    void add(int l, int t, int r, int btm)
    {
        if (!any) {
            b = Rect(l, t, r, btm);
            any = true;
        } else {
            b = b.united(Rect(l, t, r, btm));
        }
    }
};

template <class T>
bool isNonZero(const std::uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v != T(0);
}

using NonZeroFn = bool (*)(const std::uint8_t*);

// Widens the bounds by the non-zero elements of part (inside one tile).
void scanTilePart(const DataChannel& c, int tileNum, const Rect& part, NonZeroFn nz, Bounds& out)
{
    DataChannel::TileReadOnly acc(&c, tileNum);
    const std::size_t es = c.elemSize();
    const std::uint8_t* d = acc.ptr<std::uint8_t>();
    if (acc.isUniform()) {
        if (nz(d))
            out.add(part.left, part.top, part.right, part.bottom);
        return;
    }
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint8_t* row = d + std::size_t(y & 63) * TileDim * es;
        int first = -1, last = -1;
        for (int x = part.left; x < part.right; ++x)
            if (nz(row + std::size_t(x & 63) * es)) {
                first = x;
                break;
            }
        if (first < 0)
            continue;
        for (int x = part.right - 1; x >= first; --x)
            if (nz(row + std::size_t(x & 63) * es)) {
                last = x;
                break;
            }
        out.add(first, y, last + 1, y + 1);
    }
}

} // namespace

Rect DataChannel::nonZeroBounds(const Rect& rIn) const
{
    Rect k = clipToChannel(rIn, *this);
    if (k.isEmpty() || !isStandardType(m_type))
        return Rect();
    NonZeroFn nz = nullptr;
    switch (m_type) {
    case ElemU8: nz = isNonZero<std::uint8_t>; break;
    case ElemU16: nz = isNonZero<std::uint16_t>; break;
    case ElemF32: nz = isNonZero<float>; break;
    default: nz = isNonZero<double>; break;
    }
    const int tx0 = k.left / TileDim, tx1 = (k.right + TileDim - 1) / TileDim;
    const int ty0 = k.top / TileDim, ty1 = (k.bottom + TileDim - 1) / TileDim;
    auto scanTileRow = [&](int ty, int fromX, int toX, Bounds& b) {
        for (int tx = tx0; tx < tx1; ++tx) {
            const Rect part = Rect(tx * TileDim, ty * TileDim, tx * TileDim + TileDim,
                                   ty * TileDim + TileDim)
                                  .intersected(k)
                                  .intersected(Rect(fromX, k.top, toX, k.bottom));
            if (!part.isEmpty())
                scanTilePart(*this, ty * int(m_tilesX) + tx, part, nz, b);
        }
    };
    Bounds b;
    // Top pass: the first tile row holding a non-zero element.
    int top = ty0;
    for (; top < ty1 && !b.any; ++top)
        scanTileRow(top, k.left, k.right, b);
    if (!b.any)
        return Rect(k.right, k.bottom, k.left, k.top);
    // Bottom pass: from the last tile row upwards.
    for (int ty = ty1 - 1; ty >= top; --ty) {
        Bounds rowB;
        scanTileRow(ty, k.left, k.right, rowB);
        if (rowB.any) {
            b.add(rowB.b.left, rowB.b.top, rowB.b.right, rowB.b.bottom);
            // Rows between only matter left and right of what was found.
            for (int my = top; my < ty; ++my) {
                if (b.b.left > k.left)
                    scanTileRow(my, k.left, b.b.left, b);
                if (b.b.right < k.right)
                    scanTileRow(my, b.b.right, k.right, b);
            }
            break;
        }
    }
    return b.b;
}

// ---------------------------------------------------------------------------
// Raw fills

void fillRect(void* buffer, const void* element, std::uint32_t elemSize, int width, int height,
              std::size_t rowStride)
{
    if (width <= 0 || height <= 0)
        return;
    std::uint8_t* p = static_cast<std::uint8_t*>(buffer);
    if (std::size_t(width) * elemSize == rowStride) {
        fillPattern(p, element, elemSize, std::size_t(width) * std::size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        fillPattern(p + std::size_t(y) * rowStride, element, elemSize, std::size_t(width));
}

void fillRectStrided(void* buffer, const void* element, std::uint32_t elemSize, int width,
                     int height, std::size_t elemStride, std::size_t rowStride)
{
    if (elemStride == elemSize) {
        fillRect(buffer, element, elemSize, width, height, rowStride);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    std::uint8_t* p = static_cast<std::uint8_t*>(buffer);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = p + std::size_t(y) * rowStride;
        for (int x = 0; x < width; ++x)
            std::memcpy(row + std::size_t(x) * elemStride, element, elemSize);
    }
}

} // namespace DataStorage
} // namespace Zelto
