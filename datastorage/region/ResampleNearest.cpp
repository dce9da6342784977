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

// 8-bit rows sixteen elements at a time: each group of sixteen takes its
// bytes from up to four 16-byte windows of source tile rows, one byte
// shuffle per window (lanes from other windows shuffle in zeros) and an or.
struct ByteGroups
{
    static constexpr int kWindows = 4;
    int groups = 0;
    int windows[TileDim / 16] = {}; // 0: the group goes element by element
    std::uint8_t column[TileDim / 16][kWindows];
    std::uint8_t start[TileDim / 16][kWindows];
    alignas(16) std::uint8_t shuffle[TileDim / 16][kWindows][16];

    void build(int n, const std::uint8_t* column_, const std::uint8_t* offset)
    {
        groups = n / 16;
        for (int g = 0; g < groups; ++g) {
            int w = 0;
            for (int lane = 0; lane < 16 && w >= 0; ++lane) {
                const int i = 16 * g + lane;
                int k = 0;
                while (k < w && !(column[g][k] == column_[i] && offset[i] >= start[g][k] &&
                                  offset[i] < start[g][k] + 16))
                    ++k;
                if (k == w) {
                    if (w == kWindows) {
                        w = -1;
                        break;
                    }
                    column[g][w] = column_[i];
                    // The window stays inside its tile row.
                    start[g][w] = std::uint8_t(std::min<int>(offset[i], TileDim - 16));
                    std::fill_n(shuffle[g][w], 16, std::uint8_t(0x80));
                    ++w;
                }
                shuffle[g][k][lane] = std::uint8_t(offset[i] - start[g][k]);
            }
            windows[g] = std::max(w, 0);
        }
    }
};

// The byte groups of a destination tile column, kept from tile row to tile
// row (they depend only on the column's source columns).
struct ColumnGroups
{
    int key[2] = {0, 0}; // t.left, t.right (an empty key matches no tile)
    ByteGroups bg;
};

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("sse2,ssse3"))) void gatherBytes(const ByteGroups& bg, const std::uint8_t* const* rowPtr,
                                                       std::uint8_t* out)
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
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * g), v);
    }
}
#endif

// Destination tile t from source columns sx[] when every one of them lies in
// the clipped source and their tiles (with the rows') open as one grid.
template <class T>
bool gatherFromGrid(Frame::SourceTileGrid& grid, T* d, const Rect& t, const int* sx, const Rect& dstRect,
                    const Rect& srcRect, const Rect& cs, float scaleY, bool vectorBytes, ColumnGroups& cached)
{
    const int n = t.width();
    if (sx[0] < cs.left || sx[n - 1] >= cs.right || sx[n - 1] < sx[0])
        return false;
    // Source rows of the first and last destination rows, limited to the
    // clipped source (rows outside are skipped below).
    auto sourceRow = [&](int y) {
        const float v = (float(std::int64_t(y) - dstRect.top) + 0.5f) * scaleY - 0.5f;
        return std::int64_t(srcRect.top) + Frame::roundHalfAway(v);
    };
    const std::int64_t r0 = std::max<std::int64_t>(sourceRow(t.top), cs.top);
    const std::int64_t r1 = std::min<std::int64_t>(sourceRow(t.bottom - 1), cs.bottom - 1);
    if (r1 < r0)
        return false;
    if (!grid.open(Rect(sx[0], int(r0), sx[n - 1] + 1, int(r1) + 1)))
        return false;
    std::uint8_t column[TileDim], offset[TileDim];
    for (int i = 0; i < n; ++i) {
        column[i] = std::uint8_t((sx[i] >> 6) - grid.firstColumn());
        offset[i] = std::uint8_t(sx[i] & 63);
    }
    const bool vector = std::is_same<T, std::uint8_t>::value && vectorBytes;
    if (vector && !(cached.key[0] == t.left && cached.key[1] == t.right)) {
        cached.bg.build(n, column, offset);
        cached.key[0] = t.left;
        cached.key[1] = t.right;
    }
    const ByteGroups& bg = cached.bg;
    const int tx0 = grid.firstColumn(), cols = grid.columns();
    const T* rowPtr[Frame::SourceTileGrid::kMaxTiles];
    for (int y = t.top; y < t.bottom; ++y) {
        const std::int64_t sy = sourceRow(y);
        if (sy < cs.top || sy >= cs.bottom)
            continue;
        for (int c = 0; c < cols; ++c)
            rowPtr[c] = grid.tile<T>(tx0 + c, int(sy >> 6)) + std::size_t(sy & 63) * TileDim;
        // The rows a few destination rows ahead lie in other pages than this
        // one's, where the hardware does not look ahead: ask for them now.
        const std::int64_t ahead = sourceRow(y + kPrefetchRows);
        if (y + kPrefetchRows < t.bottom && ahead >= cs.top && ahead < cs.bottom)
            for (int c = 0; c < cols; ++c) {
                const char* p = reinterpret_cast<const char*>(grid.tile<T>(tx0 + c, int(ahead >> 6)) +
                                                              std::size_t(ahead & 63) * TileDim);
                for (std::size_t b = 0; b < sizeof(T) * TileDim; b += 64)
                    __builtin_prefetch(p + b);
            }
        T* row = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        int i = 0;
#if defined(__x86_64__) || defined(__i386__)
        if constexpr (std::is_same<T, std::uint8_t>::value)
            if (vector) {
                gatherBytes(bg, rowPtr, row);
                for (int g = 0; g < bg.groups; ++g)
                    if (bg.windows[g] == 0)
                        for (int j = 16 * g; j < 16 * g + 16; ++j)
                            row[j] = rowPtr[column[j]][offset[j]];
                i = 16 * bg.groups;
            }
#endif
        for (; i < n; ++i)
            row[i] = rowPtr[column[i]][offset[i]];
    }
    return true;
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
    const bool vectorBytes = std::is_same<T, std::uint8_t>::value && cpuSimdLevel() > 0;
    std::vector<ColumnGroups> columnGroups(cd.isEmpty() ? 0 : std::size_t(((cd.right - 1) >> 6) - (cd.left >> 6) + 1));

    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const Rect ts = Frame::tileSourceRect(t, dstRect, srcRect);
        const Rect clamped = ts.isEmpty() ? Rect() : Frame::clipTo(ts, src);
        if (!clamped.isEmpty() && !Frame::fillIfUniform(dst, src, ts, t)) {
            out.switchToXY(tx, ty);
            if (out.isValid()) {
                T* d = out.ptr<T>();
                int sx[TileDim];
                const int n = t.width();
                for (int i = 0; i < n; ++i) {
                    const float u = (float(std::int64_t(t.left) + i - dstRect.left) + 0.5f) * scaleX - 0.5f;
                    sx[i] = Frame::clampInt(std::int64_t(srcRect.left) + Frame::roundHalfAway(u));
                }
                const bool oneTile = (sx[0] >> 6) == (sx[n - 1] >> 6) && sx[0] >= cs.left && sx[n - 1] < cs.right;
                if ((!oneTile || vectorBytes) &&
                    gatherFromGrid(grid, d, t, sx, dstRect, srcRect, cs, scaleY, vectorBytes,
                                   columnGroups[std::size_t((t.left >> 6) - (cd.left >> 6))]))
                    return prog.tileDone(Frame::area64(t));
                int current = -1;
                for (int y = t.top; y < t.bottom; ++y) {
                    const float v = (float(std::int64_t(y) - dstRect.top) + 0.5f) * scaleY - 0.5f;
                    const std::int64_t sy = std::int64_t(srcRect.top) + Frame::roundHalfAway(v);
                    if (sy < cs.top || sy >= cs.bottom)
                        continue;
                    T* row = d + std::size_t(y & 63) * TileDim + (t.left & 63);
                    const std::size_t rowBase = std::size_t(sy & 63) * TileDim;
                    if (oneTile) {
                        const int tile = int(sy >> 6) * tilesX + (sx[0] >> 6);
                        if (tile != current) {
                            in.switchTo(tile);
                            current = tile;
                        }
                        if (!in.isValid())
                            continue;
                        const T* s = in.ptr<T>() + rowBase;
                        for (int i = 0; i < n; ++i)
                            row[i] = s[sx[i] & 63];
                        continue;
                    }
                    for (int i = 0; i < n; ++i) {
                        if (sx[i] < cs.left || sx[i] >= cs.right)
                            continue;
                        const int tile = int(sy >> 6) * tilesX + (sx[i] >> 6);
                        if (tile != current) {
                            in.switchTo(tile);
                            current = tile;
                        }
                        if (in.isValid())
                            row[i] = in.ptr<T>()[rowBase + (sx[i] & 63)];
                    }
                }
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
