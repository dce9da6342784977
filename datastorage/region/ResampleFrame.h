#pragma once
// Pieces the rectangle resamplers share: clipping, the destination tile
// walk, the progress protocol, the tile source rectangle and rounding.

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Rect.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {
namespace Frame {

inline std::int64_t width64(const Rect& r) { return std::int64_t(r.right) - r.left; }
inline std::int64_t height64(const Rect& r) { return std::int64_t(r.bottom) - r.top; }

// r limited to [0, w) x [0, h); empty for a channel without elements.
inline Rect clipTo(const Rect& r, int w, int h)
{
    if (w < 1 || h < 1)
        return Rect();
    return Rect(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h));
}
inline Rect clipTo(const Rect& r, const DataChannel& c) { return clipTo(r, c.width(), c.height()); }

inline std::int64_t area64(const Rect& r)
{
    return r.isEmpty() ? 0 : width64(r) * height64(r);
}

inline std::int32_t clampSteps(std::int64_t n)
{
    return n > INT32_MAX ? INT32_MAX : std::int32_t(n);
}

// Saturating conversion of an integer-valued 64-bit quantity.
inline int clampInt(std::int64_t v)
{
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : int(v));
}

// Float to int, truncating toward zero, saturating (NaN gives 0). Every
// value from 2^31 - 1 up truncates to INT_MAX, so one bound serves both
// precisions.
template <class F>
inline int truncSaturated(F v)
{
    if (!(v == v))
        return 0;
    if (v >= F(2147483648.0))
        return INT_MAX;
    if (v <= F(-2147483648.0))
        return INT_MIN;
    return int(v);
}
inline int truncToInt(float v) { return truncSaturated(v); }
inline int truncToInt(double v) { return truncSaturated(v); }

// Half away from zero, single precision.
inline int roundHalfAway(float v) { return truncToInt(v >= 0.0f ? v + 0.5f : v - 0.5f); }

// One progress step of the given units (nothing without a progress object).
inline void stepOnly(ProgressData* p, std::int64_t units)
{
    if (p)
        p->step(clampSteps(units));
}

// After a unit of work: false when cancelled, else one step of the units.
inline bool stepOrStop(ProgressData* p, std::int64_t units)
{
    if (p && p->isCanceled())
        return false;
    stepOnly(p, units);
    return true;
}

// The progress protocol of the resamplers: a nested stage whose step count is
// the clipped destination area; one step per element of each finished tile.
class TileProgress
{
public:
    TileProgress(ProgressData* p, std::int64_t units) : m_p(p)
    {
        if (m_p) {
            m_p->pushStage();
            m_p->setStepCount(clampSteps(units));
        }
    }
    ~TileProgress()
    {
        if (m_p)
            m_p->popStage();
    }
    TileProgress(const TileProgress&) = delete;
    TileProgress& operator=(const TileProgress&) = delete;

    // False when the work is to stop.
    bool tileDone(std::int64_t units) { return stepOrStop(m_p, units); }
    bool canceled() const { return m_p && m_p->isCanceled(); }

private:
    ProgressData* m_p;
};

// Calls fn(tx, ty, tileRect) for the non-empty tile rectangles of the clipped
// destination rectangle, row by row; fn returns false to stop the walk.
template <class Fn>
bool walkTiles(const Rect& clipped, Fn&& fn)
{
    if (clipped.isEmpty())
        return true;
    const int tx0 = clipped.left / TileDim, tx1 = std::max(tx0 + 1, int((std::int64_t(clipped.right) + 63) / 64));
    const int ty0 = clipped.top / TileDim, ty1 = std::max(ty0 + 1, int((std::int64_t(clipped.bottom) + 63) / 64));
    for (int ty = ty0; ty < ty1; ++ty)
        for (int tx = tx0; tx < tx1; ++tx) {
            const Rect t = Rect(tx * TileDim, ty * TileDim, tx * TileDim + TileDim, ty * TileDim + TileDim)
                               .intersected(clipped);
            if (t.isEmpty())
                continue;
            if (!fn(tx, ty, t))
                return false;
        }
    return true;
}

// The source rectangle that destination tile rectangle t needs (unclamped),
// in 64-bit arithmetic so that large offsets times widths cannot overflow.
inline Rect tileSourceRect(const Rect& t, const Rect& dstRect, const Rect& srcRect)
{
    const std::int64_t dw = width64(dstRect), dh = height64(dstRect);
    const std::int64_t sw = width64(srcRect), sh = height64(srcRect);
    const std::int64_t l = srcRect.left + (std::int64_t(t.left) - dstRect.left) * sw / dw;
    const std::int64_t tp = srcRect.top + (std::int64_t(t.top) - dstRect.top) * sh / dh;
    const std::int64_t r = srcRect.left + ((std::int64_t(t.right) - dstRect.left) * sw + dw - 1) / dw;
    const std::int64_t b = srcRect.top + ((std::int64_t(t.bottom) - dstRect.top) * sh + dh - 1) / dh;
    return Rect(clampInt(l), clampInt(tp), clampInt(r), clampInt(b));
}

inline bool insideChannel(const Rect& r, const DataChannel& c)
{
    return r.left >= 0 && r.top >= 0 && r.right <= c.width() && r.bottom <= c.height();
}

// Uniform shortcut of the resamplers: when the whole (unclamped) tile source
// rectangle lies in the channel and holds one value, fill t with it.
inline bool fillIfUniform(DataChannel& dst, const DataChannel& src, const Rect& tileSrc, const Rect& t)
{
    if (tileSrc.isEmpty() || !insideChannel(tileSrc, src))
        return false;
    std::uint8_t value[MaxElemBytes];
    if (!src.isUniformRect(tileSrc, value))
        return false;
    dst.fillRect(t, value);
    return true;
}

// The source tiles under a rectangle, each opened for reading once, so that
// a gather over them takes no lock per element or row (the locked
// instructions of a tile switch also stop the processor from overlapping the
// cache misses of neighbouring loads).
class SourceTileGrid
{
public:
    // More tiles than this are left to the caller's per-element path.
    static constexpr int kMaxTiles = 256;

    explicit SourceTileGrid(const DataChannel& c) : m_channel(c) {}

    // Reads the tiles through holds on the blocks of slots that hold them
    // (DataChannel::BlockReader): a lock for each block rather than a lock
    // and a pin for each tile. What is read is then the tiles as they were
    // when their block was taken, which differs from the pinned tiles only
    // for a caller that writes the same channel meanwhile: such a caller
    // must leave this off.
    void setBlockHolds(bool on) { m_blockHolds = on; }

    // Opens the tiles under r (inside the channel); false when r covers more
    // than kMaxTiles tiles or one of them cannot be read.
    bool open(const Rect& r)
    {
        m_open = false;
        m_tx0 = r.left >> 6;
        m_ty0 = r.top >> 6;
        m_cols = ((r.right - 1) >> 6) - m_tx0 + 1;
        const int rows = ((r.bottom - 1) >> 6) - m_ty0 + 1;
        m_rows = rows;
        if (r.isEmpty() || std::int64_t(m_cols) * rows > kMaxTiles)
            return false;
        const std::size_t n = std::size_t(m_cols) * std::size_t(rows);
        m_ptrs.resize(n);
        m_uniform.resize(n);
        if (m_blockHolds)
            return m_open = openHeld(rows);
        if (m_tiles.size() < n)
            m_tiles.resize(n, DataChannel::TileReadOnly(&m_channel));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < m_cols; ++x) {
                DataChannel::TileReadOnly& t = m_tiles[std::size_t(y) * m_cols + x];
                t.switchToXY(m_tx0 + x, m_ty0 + y);
                if (!t.isValid())
                    return false;
                m_ptrs[std::size_t(y) * m_cols + x] = t.data();
                m_uniform[std::size_t(y) * m_cols + x] = t.isUniform();
            }
        m_open = true;
        return true;
    }
    // As open, but keeps the tiles open when they cover r already; when it
    // opens, it takes those under `along` (r and more to its right, in r's
    // rows) as far as kMaxTiles allow: a walk along a tile row then opens
    // each source tile once, not once for every destination tile over it.
    bool openAlong(const Rect& r, const Rect& along)
    {
        if (m_open && covers(r))
            return true;
        const int rows = ((r.bottom - 1) >> 6) - (r.top >> 6) + 1;
        const std::int64_t maxRight =
            (std::int64_t(r.left >> 6) + std::max(1, kMaxTiles / std::max(1, rows))) * TileDim;
        const int right = std::max(r.right, int(std::min<std::int64_t>(along.right, maxRight)));
        return open(Rect(r.left, r.top, right, r.bottom));
    }
    // Whether the tiles under r are open.
    bool covers(const Rect& r) const
    {
        return !r.isEmpty() && (r.left >> 6) >= m_tx0 && ((r.right - 1) >> 6) < m_tx0 + m_cols &&
               (r.top >> 6) >= m_ty0 && ((r.bottom - 1) >> 6) < m_ty0 + m_rows;
    }
    // Whether r (inside the channel) is known not to hold one value from
    // the tiles held through block holds alone: its first tile lies wholly
    // in it and was not uniform when taken, which is where
    // DataChannel::isUniformRect, and so fillIfUniform, would say no after
    // a lock and two counts. (Pinned tiles may have been written since.)
    bool knownMixed(const Rect& r) const
    {
        if (!m_blockHolds || !m_open || r.isEmpty() || !holds(r.left >> 6, r.top >> 6))
            return false;
        const int tx = r.left >> 6, ty = r.top >> 6;
        const Rect tile = Rect(tx * TileDim, ty * TileDim, tx * TileDim + TileDim, ty * TileDim + TileDim)
                              .intersected(m_channel.rect());
        return r.contains(tile) && !m_uniform[std::size_t(ty - m_ty0) * m_cols + (tx - m_tx0)];
    }
    // Whether tile (tx, ty) is open.
    bool holds(int tx, int ty) const
    {
        return m_open && tx >= m_tx0 && tx < m_tx0 + m_cols && ty >= m_ty0 && ty < m_ty0 + m_rows;
    }
    int firstColumn() const { return m_tx0; }
    int columns() const { return m_cols; }
    // The data of the opened tiles of tile row ty, from firstColumn() on.
    const void* const* rowTiles(int ty) const { return m_ptrs.data() + std::size_t(ty - m_ty0) * m_cols; }
    // The same for all rows: tile row firstRow() first, columns() a row.
    const void* const* tiles() const { return m_ptrs.data(); }
    int firstRow() const { return m_ty0; }
    // Tile (tx, ty) in channel tile coordinates, inside the opened range.
    template <class T>
    const T* tile(int tx, int ty) const
    {
        return static_cast<const T*>(m_ptrs[std::size_t(ty - m_ty0) * m_cols + (tx - m_tx0)]);
    }

private:
    // open() through block holds: the k-th block the tiles lie in goes to
    // the k-th reader, so that a reader that holds the same block from the
    // last open keeps it without a lock.
    bool openHeld(int rows)
    {
        const int tilesX = int(m_channel.tilesX());
        std::size_t next = 0;
        for (int y = 0; y < rows; ++y) {
            DataChannel::BlockReader* reader = nullptr;
            for (int x = 0; x < m_cols; ++x) {
                const int n = (m_ty0 + y) * tilesX + m_tx0 + x;
                if (!reader || (reader->tileNum() >> TileTable::BlockShift) != (n >> TileTable::BlockShift)) {
                    if (next == m_readers.size())
                        m_readers.push_back(std::make_unique<DataChannel::BlockReader>(&m_channel));
                    reader = m_readers[next++].get();
                }
                reader->switchTo(n);
                if (!reader->data())
                    return false;
                m_ptrs[std::size_t(y) * m_cols + x] = reader->data();
                m_uniform[std::size_t(y) * m_cols + x] = reader->isUniform();
            }
        }
        return true;
    }

    const DataChannel& m_channel;
    bool m_blockHolds = false;
    std::vector<std::unique_ptr<DataChannel::BlockReader>> m_readers;
    std::vector<DataChannel::TileReadOnly> m_tiles;
    std::vector<const void*> m_ptrs;
    std::vector<char> m_uniform; // per tile of m_ptrs, as opened
    int m_tx0 = 0, m_ty0 = 0, m_cols = 0, m_rows = 0;
    bool m_open = false; // the last open succeeded
};

// Copies rectangle r (inside the channel) into buffer rows of the given
// stride: through getData on the worker pool, or on the calling thread when
// the pool is switched off (setBlockFetchOnPool).
bool fetchRect(const DataChannel& c, const Rect& r, void* buffer, std::uint32_t stride);

// Asks for every cache line of `rows` tile rows of n elements from p, for
// reads a little later that the processor's own prefetching would follow
// too late (tile rows are short, and several are read side by side).
template <class T>
inline void prefetchTileRows(const T* p, int rows, int n)
{
    const char* q = reinterpret_cast<const char*>(p);
    const std::size_t bytes = std::size_t(n) * sizeof(T);
    for (int j = 0; j < rows; ++j, q += TileDim * sizeof(T))
        for (std::size_t c = 0; c < bytes; c += 64)
            __builtin_prefetch(q + c);
}

inline bool isStandard(std::int32_t type) { return type >= -4 && type <= -1; }

// Calls fn(T()) with the C++ type of a standard element type.
template <class Fn>
bool dispatchType(std::int32_t type, Fn&& fn)
{
    switch (type) {
    case -1: return fn(std::uint8_t());
    case -2: return fn(std::uint16_t());
    case -3: return fn(float());
    case -4: return fn(double());
    default: return false;
    }
}

} // namespace Frame
} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
