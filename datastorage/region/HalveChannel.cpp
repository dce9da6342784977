// Pyramid level halving: each 2 x 2 block of the source rectangle becomes
// one destination element, either its rounded mean or one of its elements.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

template <class T>
struct MeanRule
{
    static T full(T a, T b, T c, T d)
    {
        return T((std::uint32_t(a) + b + c + d + 2u) >> 2);
    }
    static T pair(T p, T q) { return T((std::uint32_t(p) + q + 1u) >> 1); }
};
template <>
struct MeanRule<float>
{
    static float full(float a, float b, float c, float d) { return (((a + b) + c) + d) * 0.25f; }
    static float pair(float p, float q) { return (p + q) * 0.5f; }
};
template <>
struct MeanRule<double>
{
    static double full(double a, double b, double c, double d) { return (((a + b) + c) + d) * 0.25; }
    static double pair(double p, double q) { return (p + q) * 0.5; }
};

// Key of a candidate: integers as they are, floating values truncated to an
// integer of which the low 32 bits count (saturated, so that huge values and
// NaN stay defined).
template <class T>
std::uint32_t pickKey(T v)
{
    return std::uint32_t(v);
}
template <class F>
std::uint32_t floatKey(F v)
{
    if (!(v == v))
        return 0;
    if (v >= F(9.2e18))
        return 0xFFFFFFFFu;
    if (v <= F(-9.2e18))
        return 0;
    return std::uint32_t(std::uint64_t(std::int64_t(v)));
}
template <>
std::uint32_t pickKey<float>(float v)
{
    return floatKey(v);
}
template <>
std::uint32_t pickKey<double>(double v)
{
    return floatKey(v);
}

template <class T>
struct PickRule
{
    static T full(T a, T b, T c, T d)
    {
        const std::uint32_t k = pickKey(a) ^ pickKey(b) ^ pickKey(c) ^ pickKey(d);
        const T all[4] = {a, b, c, d};
        return all[((k >> 16) & 3u) ^ 1u];
    }
    static T pair(T first, T partner)
    {
        return ((pickKey(first) ^ pickKey(partner)) & 0x10000u) ? first : partner;
    }
};

// Full blocks of one row pair: n destination elements from 2n columns.
template <class T, template <class> class Rule>
void rowPairScalar(T* out, const T* r0, const T* r1, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = Rule<T>::full(r0[2 * i], r0[2 * i + 1], r1[2 * i], r1[2 * i + 1]);
}

// 8-bit vector kernels, 16 results per step.
template <template <class> class Rule>
struct RowPairU8Simd;

#if defined(__SSE2__)
template <>
struct RowPairU8Simd<MeanRule>
{
    // The sums of four bytes plus 2 fit 16-bit lanes.
    static void run(std::uint8_t* out, const std::uint8_t* r0, const std::uint8_t* r1, int n)
    {
        const __m128i lo = _mm_set1_epi16(0x00FF);
        const __m128i two = _mm_set1_epi16(2);
        int i = 0;
        for (; i + 16 <= n; i += 16) {
            const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * i));
            const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * i + 16));
            const __m128i c0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 2 * i));
            const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 2 * i + 16));
            __m128i s0 = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(a0, lo), _mm_srli_epi16(a0, 8)),
                                       _mm_add_epi16(_mm_and_si128(c0, lo), _mm_srli_epi16(c0, 8)));
            __m128i s1 = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(a1, lo), _mm_srli_epi16(a1, 8)),
                                       _mm_add_epi16(_mm_and_si128(c1, lo), _mm_srli_epi16(c1, 8)));
            s0 = _mm_srli_epi16(_mm_add_epi16(s0, two), 2);
            s1 = _mm_srli_epi16(_mm_add_epi16(s1, two), 2);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(s0, s1));
        }
        rowPairScalar<std::uint8_t, MeanRule>(out + i, r0 + 2 * i, r1 + 2 * i, n - i);
    }
};

template <>
struct RowPairU8Simd<PickRule>
{
    // For 8-bit data the pick is always the upper right element of a block.
    static void run(std::uint8_t* out, const std::uint8_t* r0, const std::uint8_t* r1, int n)
    {
        int i = 0;
        for (; i + 16 <= n; i += 16) {
            const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * i));
            const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * i + 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_packus_epi16(_mm_srli_epi16(a0, 8), _mm_srli_epi16(a1, 8)));
        }
        rowPairScalar<std::uint8_t, PickRule>(out + i, r0 + 2 * i, r1 + 2 * i, n - i);
    }
};
#endif

template <class T, template <class> class Rule>
void rowPair(T* out, const T* r0, const T* r1, int n, bool simd)
{
#if defined(__SSE2__)
    if constexpr (std::is_same<T, std::uint8_t>::value) {
        if (n >= 16 && simd) {
            RowPairU8Simd<Rule>::run(out, r0, r1, n);
            return;
        }
    }
#else
    (void)simd;
#endif
    rowPairScalar<T, Rule>(out, r0, r1, n);
}

inline std::size_t dstIndex(int x, int y)
{
    return std::size_t((y >> 1) & 63) * TileDim + std::size_t((x >> 1) & 63);
}

// The blocks of source tile part [x0, x1) x [y0, y1) (x0, y0 even). The
// rows of the tile read next (`ahead`, when not null) are fetched alongside,
// row pair for row pair: an 8-bit tile is read in 4 KB, too short for the
// processor's own prefetching to get going (about a tenth faster; wider
// elements gained nothing measurable).
template <class T, template <class> class Rule>
void halveTilePart(T* d, const T* s, int x0, int y0, int x1, int y1, bool simd, const T* ahead = nullptr)
{
    const int xe = x1 & ~1, ye = y1 & ~1;
    const int n = (xe - x0) / 2;
    for (int y = y0; y < ye; y += 2) {
        const T* r0 = s + std::size_t(y & 63) * TileDim;
        const T* r1 = r0 + TileDim;
        if (ahead)
            Frame::prefetchTileRows(ahead + std::size_t(y & 63) * TileDim, 2, TileDim);
        if (n > 0)
            rowPair<T, Rule>(d + dstIndex(x0, y), r0 + (x0 & 63), r1 + (x0 & 63), n, simd);
        if (x1 & 1) // right column: vertical pair
            d[dstIndex(x1 - 1, y)] = Rule<T>::pair(r0[(x1 - 1) & 63], r1[(x1 - 1) & 63]);
    }
    if (y1 & 1) { // bottom row: horizontal pairs
        const T* r = s + std::size_t((y1 - 1) & 63) * TileDim;
        for (int x = x0; x < xe; x += 2)
            d[dstIndex(x, y1 - 1)] = Rule<T>::pair(r[x & 63], r[(x + 1) & 63]);
        if (x1 & 1)
            d[dstIndex(x1 - 1, y1 - 1)] = r[(x1 - 1) & 63];
    }
}

template <class T>
void fillDstBlock(T* d, int x0, int y0, int x1, int y1, T v)
{
    const int dx0 = x0 / 2, dx1 = (x1 + 1) / 2;
    for (int dy = y0 / 2; dy < (y1 + 1) / 2; ++dy) {
        T* row = d + std::size_t(dy & 63) * TileDim;
        std::fill(row + (dx0 & 63), row + (dx0 & 63) + (dx1 - dx0), v);
    }
}

// Source tile (tx, ty) into the destination tile open in `out`, the source
// tile open in `in`; `next`, when not null, is the tile to fetch ahead.
template <class T, template <class> class Rule>
void halveTile(DataChannel::TileReadWrite& out, const DataChannel::TileReadOnly& in, const Rect& srcRect, int tx,
               int ty, bool simd, const DataChannel::TileReadOnly* next = nullptr)
{
    const int x0 = std::max(tx * TileDim, srcRect.left), y0 = std::max(ty * TileDim, srcRect.top);
    const int x1 = std::min(srcRect.right, tx * TileDim + TileDim);
    const int y1 = std::min(srcRect.bottom, ty * TileDim + TileDim);
    if (!(x1 > x0 && y1 > y0 && out.isValid() && in.isValid()))
        return;
    T* d = out.ptr<T>();
    if (in.isUniform()) {
        T v;
        in.value(&v);
        fillDstBlock(d, x0, y0, x1, y1, v);
    } else {
        const T* ahead = next && next->isValid() && !next->isUniform() ? next->ptr<T>() : nullptr;
        halveTilePart<T, Rule>(d, in.ptr<T>(), x0, y0, x1, y1, simd, ahead);
    }
}

// The tiles of one band, the one or two source tile rows of a row of
// destination tiles, all opened before any is read and closed after. Each
// opening and closing takes locked instructions, which wait until the
// stores and fetches already under way are done; between tiles that is the
// destination part just written, and the lock calls showed as a third of
// the halving's profile. Opened together they wait once per band.
struct Band
{
    std::vector<DataChannel::TileReadOnly> in;
    std::vector<DataChannel::TileReadWrite> out;

    Band(const DataChannel& src, DataChannel& dst, int columns)
        : in(std::size_t(2 * columns), DataChannel::TileReadOnly(&src, -1)),
          out(std::size_t(columns / 2 + 1), DataChannel::TileReadWrite(&dst))
    {
    }

    void open(const DataChannel& src, const DataChannel& dst, int tx0, int tx1, int ty, int rows)
    {
        // Destination tiles first, as the tile by tile walk opens them.
        for (int tx = tx0 / 2; tx <= (tx1 - 1) / 2; ++tx)
            out[std::size_t(tx - tx0 / 2)].switchTo((ty / 2) * int(dst.tilesX()) + tx);
        for (int r = 0; r < rows; ++r)
            for (int tx = tx0; tx < tx1; ++tx)
                in[std::size_t(r * (tx1 - tx0) + tx - tx0)].switchTo((ty + r) * int(src.tilesX()) + tx);
    }
    void close()
    {
        for (DataChannel::TileReadOnly& t : in)
            t.switchTo(-1);
        for (DataChannel::TileReadWrite& t : out)
            t.switchTo(-1);
    }
};

template <class T, template <class> class Rule>
bool halve(DataChannel& dst, const DataChannel& src, const Rect& srcRect, ProgressData* progress)
{
    const int tx0 = srcRect.left / TileDim, ty0 = srcRect.top / TileDim;
    int tx1 = int((std::int64_t(srcRect.right) + 63) / 64), ty1 = int((std::int64_t(srcRect.bottom) + 63) / 64);
    if (tx1 == tx0)
        tx1 = tx0 + 1;
    if (ty1 == ty0)
        ty1 = ty0 + 1;
    const std::int64_t tiles = (tx1 > tx0 && ty1 > ty0) ? std::int64_t(tx1 - tx0) * (ty1 - ty0) : 0;
    Frame::TileProgress prog(progress, tiles);
    const bool simd = cpuSimdLevel() > 0;
    bool finished = true;
    if (&src != &dst && !srcRect.isEmpty()) {
        // Bands (see Band). Not for a channel halved into itself, whose
        // reads must see the destination tiles written before them.
        Band band(src, dst, tx1 - tx0);
        for (int ty = ty0; ty < ty1 && finished;) {
            const int rows = std::min(ty1, (ty | 1) + 1) - ty;
            band.open(src, dst, tx0, tx1, ty, rows);
            for (int r = 0; r < rows && finished; ++r)
                for (int tx = tx0; tx < tx1; ++tx) {
                    const std::size_t i = std::size_t(r * (tx1 - tx0) + tx - tx0);
                    const bool fetchNext = sizeof(T) == 1 && i + 1 < std::size_t(rows * (tx1 - tx0));
                    halveTile<T, Rule>(band.out[std::size_t(tx / 2 - tx0 / 2)], band.in[i], srcRect, tx, ty + r, simd,
                                       fetchNext ? &band.in[i + 1] : nullptr);
                    if (!prog.tileDone(1)) {
                        finished = false;
                        break;
                    }
                }
            band.close();
            ty += rows;
        }
        return finished;
    }
    {
        DataChannel::TileReadWrite out(&dst, -1, 0);
        DataChannel::TileReadOnly in(&src, -1);
        for (int ty = ty0; ty < ty1 && finished; ++ty)
            for (int tx = tx0; tx < tx1; ++tx) {
                out.switchTo((ty / 2) * int(dst.tilesX()) + tx / 2);
                const int x0 = std::max(tx * TileDim, srcRect.left), y0 = std::max(ty * TileDim, srcRect.top);
                const int x1 = std::min(srcRect.right, tx * TileDim + TileDim);
                const int y1 = std::min(srcRect.bottom, ty * TileDim + TileDim);
                if (x1 > x0 && y1 > y0 && out.isValid()) {
                    // Opening the read accessor settles the tile's uniformity.
                    in.switchTo(ty * int(src.tilesX()) + tx);
                    halveTile<T, Rule>(out, in, srcRect, tx, ty, simd);
                    in.switchTo(-1);
                }
                if (!prog.tileDone(1)) {
                    finished = false;
                    break;
                }
            }
    }
    return finished;
}

// The rectangles must match by halving; beyond what the callers promise, a
// source rectangle outside its channel or with an odd origin is refused so
// that no block ever straddles a tile or reads outside one.
bool acceptRects(const DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect)
{
    const Rect expect(srcRect.left / 2, srcRect.top / 2, int((std::int64_t(srcRect.right) + 1) / 2),
                      int((std::int64_t(srcRect.bottom) + 1) / 2));
    if (dstRect != expect)
        return false;
    if ((srcRect.left & 1) || (srcRect.top & 1) || srcRect.left < 0 || srcRect.top < 0)
        return false;
    if (!srcRect.isEmpty() && (!Frame::insideChannel(srcRect, src) || !Frame::insideChannel(dstRect, dst)))
        return false;
    return dst.elemSize() == src.elemSize();
}

template <template <class> class Rule>
bool halveDispatch(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                   ProgressData* progress)
{
    if (!acceptRects(dst, src, dstRect, srcRect))
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        using T = decltype(zero);
        return halve<T, Rule>(dst, src, srcRect, progress);
    });
}

} // namespace

bool halveChannelRect(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress)
{
    return halveDispatch<MeanRule>(dst, src, dstRect, srcRect, progress);
}

bool halveChannelRectPick(DataChannel& dst, const DataChannel& src, const Rect& dstRect,
                          const Rect& srcRect, ProgressData* progress)
{
    return halveDispatch<PickRule>(dst, src, dstRect, srcRect, progress);
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
