// Downscaling by block averages with integer factors: whole channels and
// rectangles. Each destination tile is accumulated in sums and counts local
// to the call and written once.
//
// Rounding the factors up leaves, for some size pairs, destination elements
// whose block lies wholly beyond the source (10 columns into 6 with blocks of
// 2). Those take the last kx (ky) source elements along that axis instead of
// keeping stale values, so every destination element is written.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/SimdLevel.h"
#include "datastorage/RegionLanes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

template <class T>
struct Average
{
    using Sum = std::uint64_t; // 64 bits: no block size can overflow the sum
    static T of(Sum s, std::uint64_t n) { return T((s + n / 2) / n); }
};
template <>
struct Average<float>
{
    using Sum = float;
    static float of(float s, std::uint64_t n) { return s / float(n); }
};
template <>
struct Average<double>
{
    using Sum = double;
    static double of(double s, std::uint64_t n) { return s / double(n); }
};

// The block [start, start + k) along one axis limited to [lo, hi); a block
// that misses the range takes the k elements at the nearer end.
inline void blockRange(std::int64_t start, std::int64_t k, std::int64_t lo, std::int64_t hi, std::int64_t& a,
                       std::int64_t& b)
{
    if (start + k <= lo)
        start = lo;
    else if (start >= hi)
        start = std::max(lo, hi - k);
    a = std::max(start, lo);
    b = std::min(start + k, hi);
}


#if defined(__SSE2__)
// Float blocks of K columns and ky rows lying in one source tile, `count` of
// them side by side from p (the first row of the first block): each block's
// mean into out. A vector lane holds one block and takes its elements row by
// row, in element order, starting from zero, as the plain sum does; element
// i of four neighbouring blocks meets in one vector by a 4 x 4 transpose.
// The sum stays in a register over the ky rows. Returns how many blocks it
// did (a multiple of 4).
template <int K>
int averageBlocksSse(const float* p, int ky, int count, float n, float* out)
{
    const __m128 divisor = _mm_set1_ps(n);
    const int groups = count & ~3;
    for (int x = 0; x < groups; x += 4, p += 4 * K) {
        __m128 s = _mm_setzero_ps();
        for (int j = 0; j < ky; ++j) {
            const float* r = p + std::size_t(j) * TileDim;
            if constexpr (K == 1) {
                s = _mm_add_ps(s, _mm_loadu_ps(r));
            } else if constexpr (K == 2) {
                const __m128 a = _mm_loadu_ps(r), b = _mm_loadu_ps(r + 4);
                s = _mm_add_ps(s, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
                s = _mm_add_ps(s, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
            } else {
                for (int part = 0; part < K; part += 4) {
                    __m128 a0 = _mm_loadu_ps(r + part), a1 = _mm_loadu_ps(r + K + part);
                    __m128 a2 = _mm_loadu_ps(r + 2 * K + part), a3 = _mm_loadu_ps(r + 3 * K + part);
                    _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
                    s = _mm_add_ps(s, a0);
                    s = _mm_add_ps(s, a1);
                    s = _mm_add_ps(s, a2);
                    s = _mm_add_ps(s, a3);
                }
            }
        }
        _mm_storeu_ps(out + x, _mm_div_ps(s, divisor));
    }
    return groups;
}

// Wider forms for K = 1, 2 and 4, whose blocks fill whole vectors: the
// transposes work inside each 128-bit lane, so the sums end with their
// blocks in an interleaved order that one permutation undoes before the
// store. laneOf gives the lane that sums block b of a group of W.
constexpr int laneOf(int b, int k, int w)
{
    return k == 1 ? b : k == 4 ? 4 * (b % (w / 4)) + b / (w / 4)
                               : (b < w / 2 ? 4 * (b / 2) + b % 2 : 4 * ((b - w / 2) / 2) + 2 + (b - w / 2) % 2);
}

// The wide forms need gcc's flatten to inline the lane operations into
// the entries that carry the target (see RegionLanes.h); elsewhere the SSE
// form serves.
#if defined(ZELTO_WIDE_LANES)
// gcc 12 takes the undefined start register of the unmasked AVX-512
// shuffles and permutations for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
// The order laneOf gives for a group of L::kLanes blocks.
template <int K, int W>
struct LaneOrder
{
    std::int32_t lane[W];
    constexpr LaneOrder() : lane()
    {
        for (int b = 0; b < W; ++b)
            lane[b] = laneOf(b, K, W);
    }
};

// The wide forms for K = 1, 2 and 4, once over the lane type; inlined whole
// into the entry of each width (flatten), which carries its target, so no
// vector crosses a call at the baseline's ABI.
#pragma GCC diagnostic ignored "-Wpsabi"
template <class L, int K>
inline int averageBlocksWide(const float* p, int ky, int count, float n, float* out)
{
    static_assert(K == 1 || K == 2 || K == 4, "whole vectors of blocks only");
    constexpr int W = L::kLanes;
    static constexpr LaneOrder<K, W> order{};
    const typename L::V divisor = L::splat(n);
    const int groups = count & ~(W - 1);
    for (int x = 0; x < groups; x += W, p += W * K) {
        typename L::V s = L::zero();
        for (int j = 0; j < ky; ++j) {
            const float* r = p + std::size_t(j) * TileDim;
            if constexpr (K == 1) {
                s = L::add(s, L::load(r));
            } else if constexpr (K == 2) {
                const typename L::V a = L::load(r), b = L::load(r + W);
                s = L::add(s, L::template shuffle<_MM_SHUFFLE(2, 0, 2, 0)>(a, b));
                s = L::add(s, L::template shuffle<_MM_SHUFFLE(3, 1, 3, 1)>(a, b));
            } else {
                const typename L::V a0 = L::load(r), a1 = L::load(r + W);
                const typename L::V a2 = L::load(r + 2 * W), a3 = L::load(r + 3 * W);
                const typename L::V t0 = L::unpackLo(a0, a1), t1 = L::unpackHi(a0, a1);
                const typename L::V t2 = L::unpackLo(a2, a3), t3 = L::unpackHi(a2, a3);
                s = L::add(s, L::unpackLo64(t0, t2));
                s = L::add(s, L::unpackHi64(t0, t2));
                s = L::add(s, L::unpackLo64(t1, t3));
                s = L::add(s, L::unpackHi64(t1, t3));
            }
        }
        L::storePermuted(out + x, L::div(s, divisor), order.lane);
    }
    return groups;
}

template <int K>
__attribute__((target("avx2"), flatten)) int averageBlocksAvx2(const float* p, int ky, int count, float n,
                                                                float* out)
{
    return averageBlocksWide<Lanes::F32x8, K>(p, ky, count, n, out);
}

template <int K>
__attribute__((target("avx512f,avx512bw,avx512vl"), flatten)) int
averageBlocksAvx512(const float* p, int ky, int count, float n, float* out)
{
    return averageBlocksWide<Lanes::F32x16, K>(p, ky, count, n, out);
}
#pragma GCC diagnostic pop
#endif

// The widest form the processor has first, the narrower ones for what is
// left.
template <int K, bool Avx512, bool Avx2>
int averageBlocksVector(const float* p, int ky, int count, float n, float* out)
{
    int done = 0;
#if defined(ZELTO_WIDE_LANES)
    if constexpr (Avx512)
        done = averageBlocksAvx512<K>(p, ky, count, n, out);
    if constexpr (Avx2)
        done += averageBlocksAvx2<K>(p + done * K, ky, count - done, n, out + done);
#endif
    return done + averageBlocksSse<K>(p + done * K, ky, count - done, n, out + done);
}

using AverageBlocksFn = int (*)(const float*, int, int, float, float*);

template <int K>
AverageBlocksFn averageBlocksAt(bool avx512, bool avx2)
{
#if !defined(ZELTO_WIDE_LANES)
    avx512 = avx2 = false;
#endif
    if constexpr (K <= 4) {
        if (avx512)
            return &averageBlocksVector<K, true, true>;
        if (avx2)
            return &averageBlocksVector<K, false, true>;
    }
    return &averageBlocksVector<K, false, false>;
}

// The vector form for kx, or null.
AverageBlocksFn averageBlocksFor(std::int64_t kx)
{
    if (cpuSimdLevel() <= 0)
        return nullptr;
    const bool avx512 = cpuHasAvx512(), avx2 = cpuHasAvx2();
    switch (kx) {
    case 1: return averageBlocksAt<1>(avx512, avx2);
    case 2: return averageBlocksAt<2>(avx512, avx2);
    case 4: return averageBlocksAt<4>(avx512, avx2);
    case 8: return averageBlocksAt<8>(avx512, avx2);
    case 16: return averageBlocksAt<16>(avx512, avx2);
    default: return nullptr;
    }
}
#endif

#if defined(__SSE2__)
// 8-bit blocks of K = 2 or 4 columns and up to 64 rows whose columns lie in
// one source tile: rows[j] is block row j of the first block, and each
// block's rounded mean goes to out. Pairs of bytes are added into 16-bit
// sums (255 * 2 * 64 stays below 32768, so the sums of pairs of them are
// right as signed words too), pairs of those give blocks of four. The
// mean (s + n / 2) / n is taken in single precision: the numerator is
// exact, and a quotient at least 1 / n (n <= 256) below the next integer
// never rounds up to it, so truncation gives the integer quotient. Returns
// how many blocks it did.
constexpr int kMaxVectorBlockRows = 64;

inline __m128i meanOfSums(__m128i sums, __m128i half, __m128 divisor)
{
    return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(_mm_add_epi32(sums, half)), divisor));
}
__attribute__((target("avx2"))) inline __m256i meanOfSums(__m256i sums, __m256i half, __m256 divisor)
{
    return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(sums, half)), divisor));
}

template <int K>
__attribute__((target("ssse3"))) int averageBytesSsse3(const std::uint8_t* const* rows, int ky, int count,
                                                       int n, std::uint8_t* out)
{
    static_assert(K == 2 || K == 4, "pairs or quads of columns");
    constexpr int perStep = 16 / K;
    const __m128i ones8 = _mm_set1_epi8(1), ones16 = _mm_set1_epi16(1);
    const __m128i half = _mm_set1_epi32(n / 2);
    const __m128 divisor = _mm_set1_ps(float(n));
    const int steps = count / perStep;
    for (int step = 0; step < steps; ++step) {
        const int at = step * 16;
        __m128i pairs = _mm_setzero_si128();
        for (int j = 0; j < ky; ++j)
            pairs = _mm_add_epi16(
                pairs, _mm_maddubs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[j] + at)), ones8));
        if constexpr (K == 4) {
            const __m128i q = meanOfSums(_mm_madd_epi16(pairs, ones16), half, divisor);
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(q, q), _mm_setzero_si128());
            const int four = _mm_cvtsi128_si32(bytes);
            std::memcpy(out + step * perStep, &four, 4);
        } else {
            const __m128i zero = _mm_setzero_si128();
            const __m128i lo = meanOfSums(_mm_unpacklo_epi16(pairs, zero), half, divisor);
            const __m128i hi = meanOfSums(_mm_unpackhi_epi16(pairs, zero), half, divisor);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + step * perStep),
                             _mm_packus_epi16(_mm_packs_epi32(lo, hi), zero));
        }
    }
    return steps * perStep;
}

template <int K>
__attribute__((target("avx2"))) int averageBytesAvx2(const std::uint8_t* const* rows, int ky, int count, int n,
                                                     std::uint8_t* out)
{
    static_assert(K == 2 || K == 4, "pairs or quads of columns");
    constexpr int perStep = 32 / K;
    const __m256i ones8 = _mm256_set1_epi8(1), ones16 = _mm256_set1_epi16(1);
    const __m256i half = _mm256_set1_epi32(n / 2);
    const __m256 divisor = _mm256_set1_ps(float(n));
    const int steps = count / perStep;
    for (int step = 0; step < steps; ++step) {
        const int at = step * 32;
        __m256i pairs = _mm256_setzero_si256();
        for (int j = 0; j < ky; ++j)
            pairs = _mm256_add_epi16(
                pairs,
                _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[j] + at)), ones8));
        if constexpr (K == 4) {
            const __m256i q = meanOfSums(_mm256_madd_epi16(pairs, ones16), half, divisor);
            const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + step * perStep),
                             _mm_packus_epi16(words, _mm_setzero_si128()));
        } else {
            const __m256i lo = meanOfSums(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(pairs)), half, divisor);
            const __m256i hi = meanOfSums(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(pairs, 1)), half, divisor);
            // The in-lane pack leaves the quarters as lo0 hi0 lo1 hi1.
            const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), _MM_SHUFFLE(3, 1, 2, 0));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + step * perStep),
                             _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1)));
        }
    }
    return steps * perStep;
}

template <int K, bool Avx2>
int averageBytesVector(const std::uint8_t* const* rows, int ky, int count, int n, std::uint8_t* out)
{
    int done = 0;
    if constexpr (Avx2)
        done = averageBytesAvx2<K>(rows, ky, count, n, out);
    if (done == count)
        return done;
    const std::uint8_t* rest[kMaxVectorBlockRows];
    for (int j = 0; j < ky; ++j)
        rest[j] = rows[j] + done * K;
    return done + averageBytesSsse3<K>(rest, ky, count - done, n, out + done);
}

using AverageBytesFn = int (*)(const std::uint8_t* const*, int, int, int, std::uint8_t*);

// The vector form for kx x ky blocks of bytes, or null.
AverageBytesFn averageBytesFor(std::int64_t kx, std::int64_t ky)
{
    if (cpuSimdLevel() <= 0 || ky > kMaxVectorBlockRows)
        return nullptr;
    const bool avx2 = cpuHasAvx2();
    switch (kx) {
    case 2: return avx2 ? &averageBytesVector<2, true> : &averageBytesVector<2, false>;
    case 4: return avx2 ? &averageBytesVector<4, true> : &averageBytesVector<4, false>;
    default: return nullptr;
    }
}
#endif

template <class T>
struct TileAverager
{
    using Sum = typename Average<T>::Sum;

    TileAverager(const DataChannel& s, DataChannel& d, std::int64_t bx, std::int64_t by, const Rect& c)
        : src(s), dst(d), kx(bx), ky(by), clip(c)
    {
    }

    const DataChannel& src;
    DataChannel& dst;
    std::int64_t kx, ky;
    Rect clip; // source elements that may take part
    // Per destination tile; 64 KB, kept in the caller's frame.
    Sum sums[TileElems];
    std::uint64_t counts[TileElems];

    // Destination tile rectangle t whose element (t.left, t.top) has the
    // block starting at source (ox, oy).
    void run(int tx, int ty, const Rect& t, std::int64_t ox, std::int64_t oy)
    {
        const int w = t.width(), h = t.height();
        if (fastBlocks(t, ox, oy))
            return;
        std::fill(sums, sums + TileElems, Sum(0));
        std::fill(counts, counts + TileElems, std::uint64_t(0));
        const std::int64_t l = std::max<std::int64_t>(ox, clip.left);
        const std::int64_t tp = std::max<std::int64_t>(oy, clip.top);
        const std::int64_t r = std::min<std::int64_t>(ox + w * kx, clip.right);
        const std::int64_t b = std::min<std::int64_t>(oy + h * ky, clip.bottom);
        if (r > l && b > tp)
            accumulate(ox, oy, int(l), int(tp), int(r), int(b));
        bool anyEmpty = false;
        for (int y = 0; y < h && !anyEmpty; ++y)
            for (int x = 0; x < w; ++x)
                if (counts[y * TileDim + x] == 0) {
                    anyEmpty = true;
                    break;
                }
        if (anyEmpty)
            fillEmptyBlocks(w, h, ox, oy);
        DataChannel::TileReadWrite out(&dst, ty * int(dst.tilesX()) + tx, 0);
        if (!out.isValid())
            return;
        T* d = out.ptr<T>();
        for (int y = 0; y < h; ++y) {
            T* row = d + std::size_t((t.top + y) & 63) * TileDim + (t.left & 63);
            for (int x = 0; x < w; ++x) {
                const int k = y * TileDim + x;
                if (counts[k] > 0)
                    row[x] = Average<T>::of(sums[k], counts[k]);
            }
        }
    }

    // Exact division of 32-bit numerators by n: the high half of a 64 x
    // 64-bit product with the rounded-up reciprocal.
    static std::uint64_t reciprocalOf(std::uint64_t n) { return UINT64_C(0xFFFFFFFFFFFFFFFF) / n + 1; }
    static std::uint32_t quotient(std::uint32_t numerator, std::uint64_t inverse)
    {
        return std::uint32_t((unsigned __int128)inverse * numerator >> 64);
    }

    // Integer elements whose blocks all lie inside the clip rectangle: the
    // sums of a destination row gather the block rows column by column,
    // then kx neighbours, and the rounded means divide by a multiply (the
    // sums are integers, so their order does not matter).
    void sumWholeBlocks(T* d, const Rect& t, const Rect& area, std::int64_t oy)
    {
        const int w = t.width(), h = t.height();
        const std::uint64_t n = std::uint64_t(kx) * std::uint64_t(ky);
        const std::uint64_t inverse = reciprocalOf(n);
#if defined(__SSE2__)
        if constexpr (std::is_same<T, std::uint8_t>::value)
            if ((area.left & 63) % kx == 0 && TileDim % kx == 0)
                if (AverageBytesFn vector = averageBytesFor(kx, ky)) {
                    averageBytesRows(vector, d, t, area, oy, std::uint32_t(n / 2), inverse);
                    return;
                }
#endif
        const int span = w * int(kx);
        columns.resize(std::size_t(span));
        for (int y = 0; y < h; ++y) {
            std::fill(columns.begin(), columns.end(), 0u);
            for (std::int64_t j = 0; j < ky; ++j) {
                const int sy = int(oy + y * ky + j);
                for (int x = area.left; x < area.right;) {
                    const int end = std::min(area.right, (x & ~63) + TileDim);
                    const T* row = grid.tile<T>(x >> 6, sy >> 6) + std::size_t(sy & 63) * TileDim + (x & 63);
                    std::uint32_t* c = columns.data() + (x - area.left);
                    for (int i = 0; i < end - x; ++i)
                        c[i] += row[i];
                    x = end;
                }
            }
            T* o = d + std::size_t((t.top + y) & 63) * TileDim + (t.left & 63);
            const std::uint32_t* c = columns.data();
            for (int x = 0; x < w; ++x, c += kx) {
                std::uint32_t sum = std::uint32_t(n / 2);
                for (std::int64_t i = 0; i < kx; ++i)
                    sum += c[i];
                o[x] = T(quotient(sum, inverse));
            }
        }
    }

#if defined(__SSE2__)
    // sumWholeBlocks for 8-bit blocks that do not straddle source tiles
    // sideways, through a vector form for runs of blocks in one tile; the
    // blocks a vector does not fill take the same integer mean one by one.
    void averageBytesRows(AverageBytesFn vector, T* d, const Rect& t, const Rect& area, std::int64_t oy,
                          std::uint32_t half, std::uint64_t inverse)
    {
        const int w = t.width(), h = t.height(), k = int(kx), rows = int(ky);
        const std::uint8_t* line[kMaxVectorBlockRows];
        for (int y = 0; y < h; ++y) {
            const int sy = int(oy + y * ky);
            T* o = d + std::size_t((t.top + y) & 63) * TileDim + (t.left & 63);
            for (int x = 0; x < w;) {
                const int sx = area.left + x * k;
                const int run = std::min(w - x, (TileDim - (sx & 63)) / k);
                for (int j = 0; j < rows; ++j)
                    line[j] = grid.tile<T>(sx >> 6, (sy + j) >> 6) + std::size_t((sy + j) & 63) * TileDim + (sx & 63);
                for (int b = vector(line, rows, run, int(kx * ky), o + x); b < run; ++b) {
                    std::uint32_t sum = half;
                    for (int j = 0; j < rows; ++j)
                        for (int i = 0; i < k; ++i)
                            sum += line[j][b * k + i];
                    o[x + b] = T(quotient(sum, inverse));
                }
                x += run;
            }
        }
    }
#endif

    // Floating elements whose blocks each lie inside the clip rectangle and
    // inside one source tile: every block is summed row by row in element
    // order, as the tile walk below sums it, so the results are the same.
    // A block's ky rows lie in one tile, so a run of blocks along a
    // destination row is finished tile by tile.
    void sumBlocksInsideTiles(T* d, const Rect& t, std::int64_t ox, std::int64_t oy)
    {
        const int w = t.width(), h = t.height();
        const int k = int(kx), rows = int(ky);
        const Sum n = Sum(std::uint64_t(kx) * std::uint64_t(ky));
#if defined(__SSE2__)
        AverageBlocksFn vector = nullptr;
        if constexpr (std::is_same<T, float>::value)
            vector = averageBlocksFor(kx);
#endif
        for (int y = 0; y < h; ++y) {
            const int sy = int(oy + y * ky);
            T* o = d + std::size_t((t.top + y) & 63) * TileDim + (t.left & 63);
            for (int x = 0; x < w;) {
                const int sx = int(ox + x * kx);
                const int run = std::min(w - x, (TileDim - (sx & 63)) / k);
                const T* p = grid.tile<T>(sx >> 6, sy >> 6) + std::size_t(sy & 63) * TileDim + (sx & 63);
                // The blocks of the next destination row are fetched while
                // this one is summed: several source tiles are read side by
                // side, a stream each (with the hint a 4096 x 4096 float
                // reduction by 4 takes 2.7 ms instead of 3.9; fetching only
                // the first line of each row was slower than no hint).
                if (y + 1 < h)
                    Frame::prefetchTileRows(grid.tile<T>(sx >> 6, (sy + rows) >> 6) + std::size_t((sy + rows) & 63) * TileDim +
                                     (sx & 63),
                                 rows, run * k);
                int b = 0;
#if defined(__SSE2__)
                if constexpr (std::is_same<T, float>::value)
                    if (vector)
                        b = vector(p, rows, run, n, o + x);
#endif
                for (; b < run; ++b) {
                    Sum s = Sum(0);
                    for (int j = 0; j < rows; ++j)
                        for (int i = 0; i < k; ++i)
                            s += Sum(p[std::size_t(j) * TileDim + std::size_t(b * k + i)]);
                    o[x + b] = T(s / n);
                }
                x += run;
            }
        }
    }

    // The two shortcuts above for destination tile t, when they apply;
    // false, with nothing written, otherwise.
    bool fastBlocks(const Rect& t, std::int64_t ox, std::int64_t oy)
    {
        if constexpr (std::is_integral<T>::value) {
            const std::uint64_t n = std::uint64_t(kx) * std::uint64_t(ky);
            const std::uint64_t top = std::numeric_limits<T>::max();
            if (n < 2 || top * n + n / 2 > UINT32_MAX || kx > 256)
                return false;
        } else if (TileDim % kx != 0 || TileDim % ky != 0 || (ox & 63) % kx != 0 || (oy & 63) % ky != 0) {
            return false;
        }
        const std::int64_t r = ox + t.width() * kx, b = oy + t.height() * ky;
        if (ox < clip.left || oy < clip.top || r > clip.right || b > clip.bottom)
            return false;
        const Rect area{int(ox), int(oy), int(r), int(b)};
        if (!grid.open(area))
            return false;
        DataChannel::TileReadWrite out(&dst, (t.top >> 6) * int(dst.tilesX()) + (t.left >> 6), 0);
        if (!out.isValid())
            return true;
        if constexpr (std::is_integral<T>::value)
            sumWholeBlocks(out.ptr<T>(), t, area, oy);
        else
            sumBlocksInsideTiles(out.ptr<T>(), t, ox, oy);
        return true;
    }

    Frame::SourceTileGrid grid{src};
    std::vector<std::uint32_t> columns;

    void accumulate(std::int64_t ox, std::int64_t oy, int l, int tp, int r, int b)
    {
        DataChannel::TileReadOnly in(&src, -1);
        int colOf[TileDim];
        for (int sty = tp >> 6; sty <= (b - 1) >> 6; ++sty)
            for (int stx = l >> 6; stx <= (r - 1) >> 6; ++stx) {
                const int x0 = std::max(l, stx * TileDim), x1 = std::min(r, stx * TileDim + TileDim);
                const int y0 = std::max(tp, sty * TileDim), y1 = std::min(b, sty * TileDim + TileDim);
                if (x1 <= x0 || y1 <= y0)
                    continue;
                in.switchTo(sty * int(src.tilesX()) + stx);
                if (!in.isValid())
                    continue;
                for (int i = x0; i < x1; ++i)
                    colOf[i - x0] = int((i - ox) / kx);
                const T* s = in.ptr<T>();
                for (int j = y0; j < y1; ++j) {
                    const int base = int((j - oy) / ky) * TileDim;
                    const T* row = s + std::size_t(j & 63) * TileDim + (x0 & 63);
                    for (int i = 0; i < x1 - x0; ++i) {
                        sums[base + colOf[i]] += Sum(row[i]);
                        ++counts[base + colOf[i]];
                    }
                }
                in.switchTo(-1);
            }
    }

    // Elements whose block holds no source element take the block moved back
    // inside the clip rectangle.
    void fillEmptyBlocks(int w, int h, std::int64_t ox, std::int64_t oy)
    {
        if (clip.isEmpty())
            return;
        DataChannel::TileReadOnly in(&src, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int k = y * TileDim + x;
                if (counts[k] != 0)
                    continue;
                std::int64_t x0, x1, y0, y1;
                blockRange(ox + x * kx, kx, clip.left, clip.right, x0, x1);
                blockRange(oy + y * ky, ky, clip.top, clip.bottom, y0, y1);
                // Tile by tile, as the accumulation visits elements.
                for (std::int64_t sty = y0 >> 6; sty <= (y1 - 1) >> 6; ++sty)
                    for (std::int64_t stx = x0 >> 6; stx <= (x1 - 1) >> 6; ++stx) {
                        in.switchTo(int(sty) * int(src.tilesX()) + int(stx));
                        if (!in.isValid())
                            continue;
                        const T* s = in.ptr<T>();
                        for (std::int64_t j = std::max(y0, sty * TileDim); j < std::min(y1, sty * TileDim + TileDim); ++j)
                            for (std::int64_t i = std::max(x0, stx * TileDim); i < std::min(x1, stx * TileDim + TileDim);
                                 ++i) {
                                sums[k] += Sum(s[std::size_t(j & 63) * TileDim + std::size_t(i & 63)]);
                                ++counts[k];
                            }
                    }
            }
    }
};

template <class T>
bool averageBlocksT(DataChannel& dst, const DataChannel& src, int kx, int ky, ProgressData* progress)
{
    const Rect whole = Frame::clipTo(dst.rect(), dst);
    Frame::TileProgress prog(progress, Frame::area64(whole));
    if (kx < 1 || ky < 1)
        return Frame::walkTiles(whole, [&](int, int, const Rect& t) { return prog.tileDone(Frame::area64(t)); });
    TileAverager<T> acc(src, dst, kx, ky, src.rect());
    return Frame::walkTiles(whole, [&](int tx, int ty, const Rect& t) {
        acc.run(tx, ty, t, std::int64_t(t.left) * kx, std::int64_t(t.top) * ky);
        return prog.tileDone(Frame::area64(t));
    });
}

template <class T>
bool blockAverageRect(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect, int kx,
                      int ky, ProgressData* progress)
{
    const Rect cd = Frame::clipTo(dstRect, dst);
    Frame::TileProgress prog(progress, Frame::area64(cd));
    TileAverager<T> acc(src, dst, kx, ky, Frame::clipTo(srcRect, src));
    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        acc.run(tx, ty, t, srcRect.left + (std::int64_t(t.left) - dstRect.left) * kx,
                 srcRect.top + (std::int64_t(t.top) - dstRect.top) * ky);
        return prog.tileDone(Frame::area64(t));
    });
}

} // namespace

bool averageBlocks(DataChannel& dst, const DataChannel& src, int kx, int ky, ProgressData* progress)
{
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        return averageBlocksT<decltype(zero)>(dst, src, kx, ky, progress);
    });
}

bool resampleBlockAverage(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                          ProgressData* progress)
{
    const std::int64_t sw = Frame::width64(srcRect), sh = Frame::height64(srcRect);
    const std::int64_t dw = Frame::width64(dstRect), dh = Frame::height64(dstRect);
    if (sw < dw || sh < dh)
        return resampleNearest(dst, src, dstRect, srcRect, progress);
    if (dw == 0 || dh == 0)
        return true;
    if (dst.type() != src.type())
        return false;
    const int kx = Frame::clampInt((sw + dw - 1) / dw), ky = Frame::clampInt((sh + dh - 1) / dh);
    if (srcRect == src.rect() && dstRect == dst.rect())
        return averageBlocks(dst, src, kx, ky, progress);
    return Frame::dispatchType(src.type(), [&](auto zero) {
        return blockAverageRect<decltype(zero)>(dst, src, dstRect, srcRect, kx, ky, progress);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
