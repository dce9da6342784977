// Nearest-element resampling of a channel rectangle into a rectangle of any
// size: values are copied bit for bit, never mixed.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

const int kPrefetchRows = 4;
// Widest standard element (double).
const int kMaxElemSize = 8;

// Vector rows sixteen bytes at a time: each group of sixteen destination
// bytes (16, 8, 4 or 2 elements) takes them from a few 16-byte windows of
// source tile rows, one byte shuffle per window (lanes from other windows
// shuffle in zeros) and an or. Groups that would need more windows than
// they have elements to spare go element by element.
struct ByteGroups
{
    static constexpr int kWindows = 4;
    static constexpr int kMaxGroups = TileDim * kMaxElemSize / 16;
    int groups = 0;
    int windows[kMaxGroups] = {}; // 0: the group goes element by element
    std::uint8_t column[kMaxGroups][kWindows];
    std::uint16_t start[kMaxGroups][kWindows]; // byte offset in the tile row
    alignas(16) std::uint8_t shuffle[kMaxGroups][kWindows][16];

    // n elements of `size` bytes; element i lies at offset[i] in a tile row
    // of tile column column_[i].
    void build(int n, int size, const std::uint8_t* column_, const std::uint8_t* offset)
    {
        const int per = 16 / size;
        // A window per element or more would cost more than loading them.
        const int maxWindows = std::min(kWindows, std::max(1, per / 2));
        const int rowBytes = TileDim * size;
        groups = n / per;
        for (int g = 0; g < groups; ++g) {
            int w = 0;
            for (int e = 0; e < per; ++e) {
                const int i = per * g + e;
                const int at = offset[i] * size;
                int k = 0;
                while (k < w && !(column[g][k] == column_[i] && at >= start[g][k] && at + size <= start[g][k] + 16))
                    ++k;
                if (k == w) {
                    if (w == maxWindows) {
                        w = 0;
                        break;
                    }
                    column[g][w] = column_[i];
                    // The window stays inside its tile row.
                    start[g][w] = std::uint16_t(std::min(at, rowBytes - 16));
                    std::fill_n(shuffle[g][w], 16, std::uint8_t(0x80));
                    ++w;
                }
                for (int b = 0; b < size; ++b)
                    shuffle[g][k][e * size + b] = std::uint8_t(at - start[g][k] + b);
            }
            windows[g] = w;
        }
    }
};

// Where the elements of a destination tile column come from. It depends
// only on the column, so it is made once and kept while the walk goes down
// the tile rows.
struct ColumnPlan
{
    int left = 0, right = 0; // the destination columns (empty: not made yet)
    int sx[TileDim];
    // Every source column inside the clipped source, in order: the tile can
    // be gathered from the source tiles under it.
    bool inside = false;
    bool oneTile = false; // ... and all of them in one tile column
    // Per element: tile column counted from the first element's, offset in
    // the tile row.
    std::uint8_t column[TileDim], offset[TileDim];
    bool vector = false;
    ByteGroups bg;
    // The elements the vector groups leave (groups without windows, the
    // columns after the last whole group).
    int rest = 0;
    std::uint8_t restAt[TileDim];

    void make(const Rect& t, const Rect& dstRect, const Rect& srcRect, const Rect& cs, float scaleX, int size,
              bool vectorRows)
    {
        left = t.left;
        right = t.right;
        const int n = t.width();
        for (int i = 0; i < n; ++i) {
            const float u = (float(std::int64_t(t.left) + i - dstRect.left) + 0.5f) * scaleX - 0.5f;
            sx[i] = Frame::clampInt(std::int64_t(srcRect.left) + Frame::roundHalfAway(u));
        }
        inside = sx[0] >= cs.left && sx[n - 1] < cs.right && sx[n - 1] >= sx[0];
        oneTile = inside && (sx[0] >> 6) == (sx[n - 1] >> 6);
        vector = inside && vectorRows;
        if (!inside)
            return;
        for (int i = 0; i < n; ++i) {
            column[i] = std::uint8_t((sx[i] >> 6) - (sx[0] >> 6));
            offset[i] = std::uint8_t(sx[i] & 63);
        }
        rest = 0;
        if (!vector)
            return;
        bg.build(n, size, column, offset);
        const int per = 16 / size;
        for (int i = 0; i < n; ++i)
            if (i >= per * bg.groups || bg.windows[i / per] == 0)
                restAt[rest++] = std::uint8_t(i);
    }
};

// The source row of each destination row of a tile row.
struct RowPlan
{
    int top = 0, bottom = 0; // the destination rows (empty: not made yet)
    std::int64_t sy[TileDim];

    void make(const Rect& t, const Rect& dstRect, const Rect& srcRect, float scaleY)
    {
        top = t.top;
        bottom = t.bottom;
        for (int y = t.top; y < t.bottom; ++y) {
            const float v = (float(std::int64_t(y) - dstRect.top) + 0.5f) * scaleY - 0.5f;
            sy[y - t.top] = std::int64_t(srcRect.top) + Frame::roundHalfAway(v);
        }
    }
    std::int64_t at(int y) const { return sy[y - top]; }
    // The destination rows from y on that read y's source row.
    int run(int y) const
    {
        int k = y + 1;
        while (k < bottom && sy[k - top] == sy[y - top])
            ++k;
        return k - y;
    }
};

#if defined(__x86_64__) || defined(__i386__)
// The vector groups of one source row, each stored into `rows` destination
// rows `stride` bytes apart.
__attribute__((target("sse2,ssse3"))) void gatherGroups(const ByteGroups& bg, const std::uint8_t* const* rowPtr,
                                                        std::uint8_t* out, int rows, std::size_t stride)
{
    for (int g = 0; g < bg.groups; ++g) {
        const int w = bg.windows[g];
        if (w == 0)
            continue;
        __m128i v = _mm_setzero_si128();
        for (int k = 0; k < w; ++k) {
            const __m128i window =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(rowPtr[bg.column[g][k]] + bg.start[g][k]));
            v = _mm_or_si128(v, _mm_shuffle_epi8(window, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                             bg.shuffle[g][k]))));
        }
        for (int r = 0; r < rows; ++r)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + r * stride + 16 * g), v);
    }
}
#endif

// Destination rows row .. row + rows - 1 (TileDim elements apart) from one
// source row, given as the row's start in each tile column.
template <class T>
void writeRows(const ColumnPlan& cp, int n, const std::uint8_t* const* rowPtr, T* row, int rows)
{
    auto element = [&](int i) { return reinterpret_cast<const T*>(rowPtr[cp.column[i]])[cp.offset[i]]; };
#if defined(__x86_64__) || defined(__i386__)
    if (cp.vector) {
        gatherGroups(cp.bg, rowPtr, reinterpret_cast<std::uint8_t*>(row), rows, sizeof(T) * TileDim);
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < cp.rest; ++k)
                row[std::size_t(r) * TileDim + cp.restAt[k]] = element(cp.restAt[k]);
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        row[i] = element(i);
    for (int r = 1; r < rows; ++r)
        std::copy_n(row, n, row + std::size_t(r) * TileDim);
}

// Destination tile t from the source tiles under it, opened as one grid,
// when every source column lies in the clipped source.
template <class T>
bool gatherFromGrid(Frame::SourceTileGrid& grid, T* d, const Rect& t, const ColumnPlan& cp, const RowPlan& rp,
                    const Rect& cs)
{
    const int n = t.width();
    if (!cp.inside)
        return false;
    // Source rows of the first and last destination rows, limited to the
    // clipped source (rows outside are skipped below).
    const std::int64_t r0 = std::max<std::int64_t>(rp.at(t.top), cs.top);
    const std::int64_t r1 = std::min<std::int64_t>(rp.at(t.bottom - 1), cs.bottom - 1);
    if (r1 < r0)
        return false;
    if (!grid.open(Rect(cp.sx[0], int(r0), cp.sx[n - 1] + 1, int(r1) + 1)))
        return false;
    const int tx0 = grid.firstColumn(), cols = grid.columns();
    const std::uint8_t* rowPtr[Frame::SourceTileGrid::kMaxTiles];
    for (int y = t.top; y < t.bottom;) {
        const std::int64_t sy = rp.at(y);
        const int rows = rp.run(y);
        if (sy < cs.top || sy >= cs.bottom) {
            y += rows;
            continue;
        }
        for (int c = 0; c < cols; ++c)
            rowPtr[c] = grid.tile<std::uint8_t>(tx0 + c, int(sy >> 6)) + std::size_t(sy & 63) * TileDim * sizeof(T);
        // The source rows a few rows ahead lie in other pages than this
        // one's, where the hardware does not look ahead: ask for them now.
        const int yAhead = y + kPrefetchRows * rows;
        const std::int64_t ahead = yAhead < t.bottom ? rp.at(yAhead) : -1;
        if (ahead >= cs.top && ahead < cs.bottom)
            for (int c = 0; c < cols; ++c) {
                const std::uint8_t* p =
                    grid.tile<std::uint8_t>(tx0 + c, int(ahead >> 6)) + std::size_t(ahead & 63) * TileDim * sizeof(T);
                for (std::size_t b = 0; b < sizeof(T) * TileDim; b += 64)
                    __builtin_prefetch(p + b);
            }
        writeRows(cp, n, rowPtr, d + std::size_t(y & 63) * TileDim + (t.left & 63), rows);
        y += rows;
    }
    return true;
}

// Destination tile t element by element, each source tile opened as it is
// reached: source columns outside the clipped source, or grids too large.
template <class T>
void gatherByElement(DataChannel::TileReadOnly& in, int tilesX, T* d, const Rect& t, const ColumnPlan& cp,
                     const RowPlan& rp, const Rect& cs)
{
    const int n = t.width();
    int current = -1;
    for (int y = t.top; y < t.bottom; ++y) {
        const std::int64_t sy = rp.at(y);
        if (sy < cs.top || sy >= cs.bottom)
            continue;
        T* row = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        const std::size_t rowBase = std::size_t(sy & 63) * TileDim;
        if (cp.oneTile) {
            const int tile = int(sy >> 6) * tilesX + (cp.sx[0] >> 6);
            if (tile != current) {
                in.switchTo(tile);
                current = tile;
            }
            if (!in.isValid())
                continue;
            const T* s = in.ptr<T>() + rowBase;
            for (int i = 0; i < n; ++i)
                row[i] = s[cp.sx[i] & 63];
            continue;
        }
        for (int i = 0; i < n; ++i) {
            if (cp.sx[i] < cs.left || cp.sx[i] >= cs.right)
                continue;
            const int tile = int(sy >> 6) * tilesX + (cp.sx[i] >> 6);
            if (tile != current) {
                in.switchTo(tile);
                current = tile;
            }
            if (in.isValid())
                row[i] = in.ptr<T>()[rowBase + (cp.sx[i] & 63)];
        }
    }
}

template <class T>
bool nearest(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
             ProgressData* progress)
{
    const Rect cd = Frame::clipTo(dstRect, dst);
    const Rect cs = Frame::clipTo(srcRect, src);
    DataChannel::TileReadWrite out(&dst, -1, 1);
    DataChannel::TileReadOnly in(&src, -1);
    Frame::TileProgress prog(progress, Frame::area64(cd));
    const float scaleX = float(Frame::width64(srcRect)) / float(Frame::width64(dstRect));
    const float scaleY = float(Frame::height64(srcRect)) / float(Frame::height64(dstRect));
    const int tilesX = int(src.tilesX());
    Frame::SourceTileGrid grid(src);
    const bool vectorRows = cpuSimdLevel() > 0;
    std::vector<ColumnPlan> columnPlans(cd.isEmpty() ? 0 : std::size_t(((cd.right - 1) >> 6) - (cd.left >> 6) + 1));
    RowPlan rowPlan;

    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const Rect ts = Frame::tileSourceRect(t, dstRect, srcRect);
        const Rect clamped = ts.isEmpty() ? Rect() : Frame::clipTo(ts, src);
        if (!clamped.isEmpty() && !Frame::fillIfUniform(dst, src, ts, t)) {
            out.switchToXY(tx, ty);
            if (out.isValid()) {
                ColumnPlan& cp = columnPlans[std::size_t((t.left >> 6) - (cd.left >> 6))];
                if (!(cp.left == t.left && cp.right == t.right))
                    cp.make(t, dstRect, srcRect, cs, scaleX, int(sizeof(T)), vectorRows);
                if (!(rowPlan.top == t.top && rowPlan.bottom == t.bottom))
                    rowPlan.make(t, dstRect, srcRect, scaleY);
                T* d = out.ptr<T>();
                // Without vector rows, a tile from one source tile column
                // is as quick element by element and opens fewer tiles.
                const bool viaGrid = !(cp.oneTile && !cp.vector);
                if (!(viaGrid && gatherFromGrid(grid, d, t, cp, rowPlan, cs)))
                    gatherByElement(in, tilesX, d, t, cp, rowPlan, cs);
            }
        }
        return prog.tileDone(Frame::area64(t));
    });
}

} // namespace

bool resampleNearest(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress)
{
    // Elements are copied as raw values of the source type.
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        return nearest<decltype(zero)>(dst, src, dstRect, srcRect, progress);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
