// Bilinear and bicubic resampling of channel rectangles. Both fetch, per
// destination tile, the source block the tile needs (widened by the reach of
// the kernel and clamped to the channel) and interpolate from that block
// with per-axis position tables built once per call.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_RESAMPLE_X86 1
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {
std::atomic<bool> g_fetchOnPool{true};
// Source tiles from which a block fetch is spread over the worker pool.
const std::int64_t kPoolFetchTiles = 64;
} // namespace

void setBlockFetchOnPool(bool on) { g_fetchOnPool.store(on, std::memory_order_relaxed); }
bool blockFetchOnPool() { return g_fetchOnPool.load(std::memory_order_relaxed); }

namespace Frame {
namespace {
// bytes (at most 256) of a row in fixed-size pieces, the last one
// overlapping its predecessor: the block rows of other than whole 8-bit
// tile rows (float rows, rows cut by the block's edge) are short, and a
// library call apiece cost more than their copy.
inline void copyShortRow(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes)
{
    if (bytes >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= bytes; i += 16)
            std::memcpy(to + i, from + i, 16);
        if (i < bytes)
            std::memcpy(to + bytes - 16, from + bytes - 16, 16);
    } else if (bytes >= 4) {
        std::size_t i = 0;
        for (; i + 4 <= bytes; i += 4)
            std::memcpy(to + i, from + i, 4);
        if (i < bytes)
            std::memcpy(to + bytes - 4, from + bytes - 4, 4);
    } else {
        for (std::size_t i = 0; i < bytes; ++i)
            to[i] = from[i];
    }
}

// The copy of fetchRect on the calling thread, each source tile's data
// from tileData(tx, ty) (null when it cannot be read).
template <class TileData>
bool copyRect(const DataChannel& c, const Rect& r, void* buffer, std::uint32_t stride, TileData&& tileData)
{
    if (r.isEmpty())
        return true;
    if (!insideChannel(r, c) || !buffer)
        return false;
    const std::size_t es = c.elemSize();
    for (int ty = r.top >> 6; ty <= (r.bottom - 1) >> 6; ++ty)
        for (int tx = r.left >> 6; tx <= (r.right - 1) >> 6; ++tx) {
            const std::uint8_t* data = tileData(tx, ty);
            if (!data)
                return false;
            const int x0 = std::max(r.left, tx * TileDim), x1 = std::min(r.right, tx * TileDim + TileDim);
            const int y0 = std::max(r.top, ty * TileDim), y1 = std::min(r.bottom, ty * TileDim + TileDim);
            std::uint8_t* to = static_cast<std::uint8_t*>(buffer) + std::size_t(y0 - r.top) * stride +
                               std::size_t(x0 - r.left) * es;
            const std::uint8_t* from = data + (std::size_t(y0 & 63) * TileDim + std::size_t(x0 & 63)) * es;
            const std::size_t bytes = std::size_t(x1 - x0) * es, tileRow = std::size_t(TileDim) * es;
            // Whole 8-bit tile rows, the common case of inner tiles, as
            // fixed-size copies the compiler inlines: a library call per
            // 64-byte row cost as much as the copy.
            if (bytes == TileDim)
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    std::memcpy(to, from, TileDim);
            else if (bytes <= 256)
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    copyShortRow(to, from, bytes);
            else
                for (int y = y0; y < y1; ++y, to += stride, from += tileRow)
                    std::memcpy(to, from, bytes);
        }
    return true;
}

// Whether fetchRect hands r to the worker pool.
bool fetchOnPool(const Rect& r)
{
    // Handing a block to the pool costs more than copying it for the few
    // tiles one destination tile usually needs; only large blocks go there.
    const std::int64_t tiles = r.isEmpty() ? 0
                                           : (std::int64_t((r.right - 1) >> 6) - (r.left >> 6) + 1) *
                                                 (std::int64_t((r.bottom - 1) >> 6) - (r.top >> 6) + 1);
    return blockFetchOnPool() && tiles >= kPoolFetchTiles;
}

} // namespace

bool fetchRect(const DataChannel& c, const Rect& r, void* buffer, std::uint32_t stride)
{
    if (fetchOnPool(r))
        return getData(c, r, buffer, stride);
    DataChannel::TileReadOnly in(&c, -1);
    return copyRect(c, r, buffer, stride, [&](int tx, int ty) {
        in.switchToXY(tx, ty);
        return in.ptr<std::uint8_t>();
    });
}
} // namespace Frame

namespace {

struct LinearTap
{
    float fraction;
    std::int32_t index;
    bool edge;
};

struct CubicTap
{
    float w[4];
    std::int32_t index;
    bool edge;
};

// Source position of destination index i; the clamp at 0 makes the first
// destination elements of an enlargement sample the first source element.
inline float tapPosition(std::int64_t i, float s)
{
    const float x = (float(i) + 0.5f) * s - 0.5f;
    return x > 0.0f ? x : 0.0f;
}

inline float cubicOuter(float d) { return (((d - 5.0f) * -0.75f) * d - 6.0f) * d + 3.0f; }
inline float cubicInner(float d) { return d * ((((1.25f * d) + 0.75f) - 3.0f) * d) + 1.0f; }

// Tables for destination indices [first, last) relative to the rectangle.
void buildTaps(std::vector<LinearTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s)
{
    taps.resize(std::size_t(last - first));
    for (std::int64_t i = first; i < last; ++i) {
        const float x = tapPosition(i, s);
        LinearTap& t = taps[std::size_t(i - first)];
        t.index = Frame::truncToInt(x);
        t.fraction = x - float(t.index);
        t.edge = t.index >= S - 1;
    }
}

void buildTaps(std::vector<CubicTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s)
{
    taps.resize(std::size_t(last - first));
    for (std::int64_t i = first; i < last; ++i) {
        const float x = tapPosition(i, s);
        CubicTap& c = taps[std::size_t(i - first)];
        c.index = Frame::truncToInt(x);
        const float t = x - float(c.index);
        c.w[0] = cubicOuter(1.0f + t);
        c.w[1] = cubicInner(t);
        c.w[2] = cubicInner(1.0f - t);
        c.w[3] = cubicOuter(2.0f - t);
        c.edge = c.index <= 0 || c.index >= S - 2;
    }
}

// Rounding and saturation of a result into the element type.
template <class T>
struct Store
{
    static T from(float v)
    {
        const int r = Frame::truncToInt(v < 0.0f ? v - 0.5f : v + 0.5f);
        const int top = int(T(~T(0)));
        return T(r < 0 ? 0 : (r > top ? top : r));
    }
};
template <>
struct Store<float>
{
    static float from(float v) { return v < 0.0f ? 0.0f : std::min(1.0f, v); }
};
template <>
struct Store<double>
{
    static double from(float v) { return v < 0.0f ? 0.0 : double(std::min(1.0f, v)); }
};

template <class T>
inline float bilinear(float g, float f, T p00, T p01, T p10, T p11)
{
    const float w00 = (1.0f - g) * (1.0f - f), w01 = (1.0f - g) * f;
    const float w10 = g * (1.0f - f), w11 = g * f;
    float v = w00 * float(p00) + w01 * float(p01);
    v = v + w10 * float(p10);
    v = v + w11 * float(p11);
    return v;
}
template <>
inline float bilinear<double>(float g, float f, double p00, double p01, double p10, double p11)
{
    const float w00 = (1.0f - g) * (1.0f - f), w01 = (1.0f - g) * f;
    const float w10 = g * (1.0f - f), w11 = g * f;
    double v = double(w00) * p00 + double(w01) * p01;
    v = v + double(w10) * p10;
    v = v + double(w11) * p11;
    return float(v);
}

template <class T>
inline float cubicTerm(float acc, T p, float wx, float wy)
{
    return (float(p) * wx) * wy + acc;
}
template <>
inline float cubicTerm<double>(float acc, double p, float wx, float wy)
{
    return float((p * double(wx)) * double(wy) + double(acc));
}

inline int clampTo(std::int64_t v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : int(v));
}

const std::size_t kBlockPadding = 16;

// --- vector rows of 8-bit and float tiles -----------------------------------
//
// Four destination elements at a time: their taps in one source row lie
// within 16 bytes of the first one (always so for enlargements and mild
// reductions), so one unaligned load and a byte shuffle per tap column
// gather them into 32-bit lanes. The arithmetic is the scalar path's, lane
// by lane and in the same order, so the results are identical.

// Per group of four destination columns of one tile.
struct VectorColumns
{
    static constexpr int kGroups = TileDim / 4;
    int groups = 0;                   // full groups of the tile's width
    std::int32_t first[TileDim];      // block column of each column's first tap
    std::int32_t base[kGroups];       // block column of the group's first tap
    bool fits[kGroups];               // every tap within 16 bytes of base
    bool allFit = false;              // every column written by the vector rows (see noteFits)
    alignas(16) std::uint8_t shuffle[4][kGroups][16]; // per tap column: byte k-th lane
    alignas(16) float weight[4][kGroups][4];          // per tap column and lane
    // Float rows, AVX2: every tap of the eight columns of groups 2p and
    // 2p + 1 within eight elements from the first (window[p]), and the lane
    // of that window each tap j takes.
    bool window[kGroups / 2];
    alignas(32) std::int32_t windowLane[4][kGroups / 2][8];
};

// The windows of the float rows (see VectorColumns::window).
void buildWindows(VectorColumns& vc, int tapCount)
{
    for (int p = 0; 2 * p + 1 < vc.groups; ++p) {
        const int* first = vc.first + 8 * p;
        bool fits = true;
        for (int e = 0; e < 8; ++e) {
            const int d = first[e] - first[0];
            fits = fits && d >= 0 && d + tapCount <= 8;
            for (int j = 0; j < tapCount; ++j)
                vc.windowLane[j][p][e] = (d + j) & 7;
        }
        vc.window[p] = fits;
    }
}

// taps[i][j]: block column of tap j of destination column i (j < tapCount).
void buildVectorColumns(VectorColumns& vc, int n, const int (*taps)[4], int tapCount)
{
    vc.groups = n / 4;
    for (int i = 0; i < n; ++i)
        vc.first[i] = taps[i][0];
    for (int g = 0; g < vc.groups; ++g) {
        const int b = taps[4 * g][0];
        vc.base[g] = b;
        bool fits = true;
        for (int lane = 0; lane < 4; ++lane)
            for (int j = 0; j < tapCount; ++j) {
                const int d = taps[4 * g + lane][j] - b;
                fits = fits && d >= 0 && d < 16;
                std::uint8_t* m = vc.shuffle[j][g] + 4 * lane;
                m[0] = std::uint8_t(d >= 0 && d < 16 ? d : 0x80);
                m[1] = m[2] = m[3] = 0x80;
            }
        vc.fits[g] = fits;
    }
}

#ifdef ZELTO_RESAMPLE_X86
__attribute__((target("sse2,ssse3"))) inline __m128 gatherLanes(__m128i window, const std::uint8_t* shuffle)
{
    return _mm_cvtepi32_ps(_mm_shuffle_epi8(window, _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle))));
}

// Rounded half up (results are never below -0.5 where it matters: anything
// below 0 ends at 0), saturated to 0..255, four bytes stored.
__attribute__((target("sse2,ssse3"))) inline void storeBytes(std::uint8_t* out, __m128 v)
{
    const __m128i r = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
    const __m128i b = _mm_packus_epi16(_mm_packs_epi32(r, r), _mm_setzero_si128());
    const std::int32_t word = _mm_cvtsi128_si32(b);
    std::memcpy(out, &word, 4);
}

// Group k of a bilinear row: u and l the two source rows in the block;
// weight[0] holds 1 - f, weight[1] f per lane.
__attribute__((target("sse2,ssse3"))) void bilinearRowU8(const VectorColumns& vc, const std::uint8_t* u,
                                                         const std::uint8_t* l, float g, std::uint8_t* out,
                                                         int k)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    const __m128i wu = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + vc.base[k]));
    const __m128i wl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + vc.base[k]));
    const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
    const __m128 w00 = _mm_mul_ps(omg, omf), w01 = _mm_mul_ps(omg, f);
    const __m128 w10 = _mm_mul_ps(gv, omf), w11 = _mm_mul_ps(gv, f);
    __m128 v = _mm_add_ps(_mm_mul_ps(w00, gatherLanes(wu, vc.shuffle[0][k])),
                          _mm_mul_ps(w01, gatherLanes(wu, vc.shuffle[1][k])));
    v = _mm_add_ps(v, _mm_mul_ps(w10, gatherLanes(wl, vc.shuffle[0][k])));
    v = _mm_add_ps(v, _mm_mul_ps(w11, gatherLanes(wl, vc.shuffle[1][k])));
    storeBytes(out + 4 * k, v);
}

// Group k of a bicubic row from the four source rows; weight[j] holds the
// column weights of tap j per lane, wy the row weights.
__attribute__((target("sse2,ssse3"))) void bicubicRowU8(const VectorColumns& vc, const std::uint8_t* const rows[4],
                                                        const float wy[4], std::uint8_t* out, int k)
{
    __m128 acc = _mm_setzero_ps();
    for (int r = 0; r < 4; ++r) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[r] + vc.base[k]));
        const __m128 y = _mm_set1_ps(wy[r]);
        for (int j = 0; j < 4; ++j)
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(gatherLanes(w, vc.shuffle[j][k]), _mm_load_ps(vc.weight[j][k])), y),
                             acc);
    }
    storeBytes(out + 4 * k, acc);
}

// The same rows eight elements (two groups) at a time: each 128-bit half
// gathers from its own group's window.
__attribute__((target("avx2"))) inline __m256 gatherLanes8(__m256i windows, const std::uint8_t* shuffle)
{
    return _mm256_cvtepi32_ps(
        _mm256_shuffle_epi8(windows, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle))));
}

__attribute__((target("avx2"))) inline __m256i windows8(const std::uint8_t* row, const VectorColumns& vc, int k)
{
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k]))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k + 1])), 1);
}

__attribute__((target("avx2"))) inline void storeBytes8(std::uint8_t* out, __m256 v)
{
    const __m256i r = _mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)));
    const __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
    const std::int64_t bytes = _mm_cvtsi128_si64(_mm_packus_epi16(p, p));
    std::memcpy(out, &bytes, 8);
}

// Groups k and k + 1 both fit: the pair goes eight at a time.
inline bool pairFits(const VectorColumns& vc, int k)
{
    return k + 1 < vc.groups && vc.fits[k] && vc.fits[k + 1];
}

__attribute__((target("avx2"))) void bilinearRowU8Avx2(const VectorColumns& vc, const std::uint8_t* u,
                                                       const std::uint8_t* l, float g, std::uint8_t* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bilinearRowU8(vc, u, l, g, out, k);
            continue;
        }
        const __m256i wu = windows8(u, vc, k), wl = windows8(l, vc, k);
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 w00 = _mm256_mul_ps(omg, omf), w01 = _mm256_mul_ps(omg, f);
        const __m256 w10 = _mm256_mul_ps(gv, omf), w11 = _mm256_mul_ps(gv, f);
        __m256 v = _mm256_add_ps(_mm256_mul_ps(w00, gatherLanes8(wu, vc.shuffle[0][k])),
                                 _mm256_mul_ps(w01, gatherLanes8(wu, vc.shuffle[1][k])));
        v = _mm256_add_ps(v, _mm256_mul_ps(w10, gatherLanes8(wl, vc.shuffle[0][k])));
        v = _mm256_add_ps(v, _mm256_mul_ps(w11, gatherLanes8(wl, vc.shuffle[1][k])));
        storeBytes8(out + 4 * k, v);
        ++k;
    }
}

__attribute__((target("avx2"))) void bicubicRowU8Avx2(const VectorColumns& vc, const std::uint8_t* const rows[4],
                                                      const float wy[4], std::uint8_t* out)
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bicubicRowU8(vc, rows, wy, out, k);
            continue;
        }
        __m256 acc = _mm256_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            const __m256i w = windows8(rows[r], vc, k);
            const __m256 y = _mm256_set1_ps(wy[r]);
            for (int j = 0; j < 4; ++j)
                acc = _mm256_add_ps(
                    _mm256_mul_ps(_mm256_mul_ps(gatherLanes8(w, vc.shuffle[j][k]), _mm256_loadu_ps(vc.weight[j][k])), y),
                    acc);
        }
        storeBytes8(out + 4 * k, acc);
        ++k;
    }
}

// Enlargements read each source row for several destination rows: the
// taps of every block row are then gathered into floats once per tile
// (tap j of column i at j * TileDim + i) and the rows read them back. Same
// values and arithmetic, a quarter of the shuffles and conversions. The
// bicubic rule's first product, element times column weight, depends on the
// block row and column only: gathered bicubic taps (tapCount 4) are stored
// already multiplied, the same product the direct rows make.
__attribute__((target("sse2,ssse3"))) void gatherRowU8(const VectorColumns& vc, const std::uint8_t* row,
                                                       int tapCount, float* out, int only = -1)
{
    for (int k = only < 0 ? 0 : only; k < (only < 0 ? vc.groups : only + 1); ++k) {
        if (!vc.fits[k])
            continue;
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.base[k]));
        for (int j = 0; j < tapCount; ++j) {
            const __m128 v = gatherLanes(w, vc.shuffle[j][k]);
            _mm_storeu_ps(out + j * TileDim + 4 * k, tapCount == 4 ? _mm_mul_ps(v, _mm_load_ps(vc.weight[j][k])) : v);
        }
    }
}

// The same two groups at a time where both fit.
__attribute__((target("avx2"))) void gatherRowU8Avx2(const VectorColumns& vc, const std::uint8_t* row, int tapCount,
                                                     float* out)
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                gatherRowU8(vc, row, tapCount, out, k);
            continue;
        }
        const __m256i w = windows8(row, vc, k);
        for (int j = 0; j < tapCount; ++j) {
            const __m256 v = gatherLanes8(w, vc.shuffle[j][k]);
            _mm256_storeu_ps(out + j * TileDim + 4 * k,
                             tapCount == 4 ? _mm256_mul_ps(v, _mm256_loadu_ps(vc.weight[j][k])) : v);
        }
        ++k;
    }
}

// The bicubic sums of group k (four lanes, or eight from group k on) from
// gathered rows, in the order of the direct rows, for R (1 or 2)
// destination rows with row weights wy[d] that read the same four rows (in
// enlargements neighbouring destination rows often do): each tap is loaded
// once for all of them.
template <int R>
__attribute__((target("sse2,ssse3"))) inline void bicubicGathered4(const float* const rows[4],
                                                                   const float* const wy[R], int k, __m128* acc)
{
    for (int d = 0; d < R; ++d)
        acc[d] = _mm_setzero_ps();
    for (int r = 0; r < 4; ++r) {
        __m128 y[R];
        for (int d = 0; d < R; ++d)
            y[d] = _mm_set1_ps(wy[d][r]);
        for (int j = 0; j < 4; ++j) {
            const __m128 t = _mm_loadu_ps(rows[r] + j * TileDim + 4 * k);
            for (int d = 0; d < R; ++d)
                acc[d] = _mm_add_ps(_mm_mul_ps(t, y[d]), acc[d]);
        }
        // Keeps the compiler from loading all sixteen taps up front, which
        // spills them from the sixteen registers when two rows are made:
        // each block row's sums are done before the next row's loads.
        for (int d = 0; d < R; ++d)
            asm volatile("" : "+x"(acc[d])::"memory");
    }
}

template <int R>
__attribute__((target("avx2"))) inline void bicubicGathered8(const float* const rows[4], const float* const wy[R],
                                                             int k, __m256* acc)
{
    for (int d = 0; d < R; ++d)
        acc[d] = _mm256_setzero_ps();
    for (int r = 0; r < 4; ++r) {
        __m256 y[R];
        for (int d = 0; d < R; ++d)
            y[d] = _mm256_set1_ps(wy[d][r]);
        for (int j = 0; j < 4; ++j) {
            const __m256 t = _mm256_loadu_ps(rows[r] + j * TileDim + 4 * k);
            for (int d = 0; d < R; ++d)
                acc[d] = _mm256_add_ps(_mm256_mul_ps(t, y[d]), acc[d]);
        }
        // As in bicubicGathered4.
        for (int d = 0; d < R; ++d)
            asm volatile("" : "+x"(acc[d])::"memory");
    }
}

// bicubicRowU8 on gathered rows, for R destination rows out[d].
template <int R>
__attribute__((target("sse2,ssse3"))) void bicubicGatheredU8(const float* const rows[4], const float* const wy[R],
                                                             std::uint8_t* const out[R], int k)
{
    __m128 acc[R];
    bicubicGathered4<R>(rows, wy, k, acc);
    for (int d = 0; d < R; ++d)
        storeBytes(out[d] + 4 * k, acc[d]);
}

template <int R>
__attribute__((target("sse2,ssse3"))) void bicubicGatheredRowU8(const VectorColumns& vc, const float* const rows[4],
                                                                const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k)
        if (vc.fits[k])
            bicubicGatheredU8<R>(rows, wy, out, k);
}

template <int R>
__attribute__((target("avx2"))) void bicubicGatheredRowU8Avx2(const VectorColumns& vc, const float* const rows[4],
                                                              const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k) {
        if (!pairFits(vc, k)) {
            if (vc.fits[k])
                bicubicGatheredU8<R>(rows, wy, out, k);
            continue;
        }
        __m256 acc[R];
        bicubicGathered8<R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            storeBytes8(out[d] + 4 * k, acc[d]);
        ++k;
    }
}

// Float rows: each element's taps in a source row are neighbours, loaded
// together and turned into one vector per tap column.
inline __m128 storeFloatLanes(__m128 v)
{
    // Store<float>: below 0 gives 0 (-0 stays), above 1 and NaN give 1.
    return _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(v, _mm_set1_ps(1.0f)));
}

// The bilinear rule on four (eight) lanes: row weights 1 - g and g, column
// weights 1 - f and f, taps p00 p01 (upper row) and p10 p11 (lower row).
inline __m128 bilinearLanes(__m128 omg, __m128 gv, __m128 omf, __m128 f, __m128 p00, __m128 p01, __m128 p10,
                            __m128 p11)
{
    const __m128 w00 = _mm_mul_ps(omg, omf), w01 = _mm_mul_ps(omg, f);
    const __m128 w10 = _mm_mul_ps(gv, omf), w11 = _mm_mul_ps(gv, f);
    __m128 v = _mm_add_ps(_mm_mul_ps(w00, p00), _mm_mul_ps(w01, p01));
    v = _mm_add_ps(v, _mm_mul_ps(w10, p10));
    return _mm_add_ps(v, _mm_mul_ps(w11, p11));
}

// The sum of the rule with its four weights made.
__attribute__((target("avx2"))) inline __m256 bilinearSum(__m256 w00, __m256 w01, __m256 w10, __m256 w11, __m256 p00,
                                                          __m256 p01, __m256 p10, __m256 p11)
{
    __m256 v = _mm256_add_ps(_mm256_mul_ps(w00, p00), _mm256_mul_ps(w01, p01));
    v = _mm256_add_ps(v, _mm256_mul_ps(w10, p10));
    return _mm256_add_ps(v, _mm256_mul_ps(w11, p11));
}

__attribute__((target("avx2"))) inline __m256 bilinearLanes(__m256 omg, __m256 gv, __m256 omf, __m256 f, __m256 p00,
                                                            __m256 p01, __m256 p10, __m256 p11)
{
    return bilinearSum(_mm256_mul_ps(omg, omf), _mm256_mul_ps(omg, f), _mm256_mul_ps(gv, omf), _mm256_mul_ps(gv, f),
                       p00, p01, p10, p11);
}

// Groups `from` onward.
void bilinearRowF32(const VectorColumns& vc, const float* u, const float* l, float g, float* out, int from = 0)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    auto pairs = [&](const float* row, int i, __m128& left, __m128& right) {
        __m128 a = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i]));
        a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
        __m128 b = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 2]));
        b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(row + vc.first[i + 3]));
        left = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        right = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    };
    for (int k = from; k < vc.groups; ++k) {
        __m128 p00, p01, p10, p11;
        pairs(u, 4 * k, p00, p01);
        pairs(l, 4 * k, p10, p11);
        const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
        const __m128 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm_storeu_ps(out + 4 * k, storeFloatLanes(v));
    }
}

void bicubicRowF32(const VectorColumns& vc, const float* const rows[4], const float wy[4], float* out,
                   int from = 0)
{
    for (int k = from; k < vc.groups; ++k) {
        const int i = 4 * k;
        __m128 acc = _mm_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            __m128 t0 = _mm_loadu_ps(rows[r] + vc.first[i]), t1 = _mm_loadu_ps(rows[r] + vc.first[i + 1]);
            __m128 t2 = _mm_loadu_ps(rows[r] + vc.first[i + 2]), t3 = _mm_loadu_ps(rows[r] + vc.first[i + 3]);
            _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
            const __m128 y = _mm_set1_ps(wy[r]);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t0, _mm_load_ps(vc.weight[0][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t1, _mm_load_ps(vc.weight[1][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t2, _mm_load_ps(vc.weight[2][k])), y), acc);
            acc = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(t3, _mm_load_ps(vc.weight[3][k])), y), acc);
        }
        _mm_storeu_ps(out + i, storeFloatLanes(acc));
    }
}

// The float rows eight elements at a time: element i in the low half and
// element i + 4 in the high half of each 256-bit register.
__attribute__((target("avx2"))) inline __m256 storeFloatLanes8(__m256 v)
{
    return _mm256_max_ps(_mm256_setzero_ps(), _mm256_min_ps(v, _mm256_set1_ps(1.0f)));
}

// The tap pairs of elements i, i + 1 (low half) and i + 4, i + 5 (high half).
__attribute__((target("avx2"))) inline __m256 tapPairs8(const VectorColumns& vc, const float* row, int i)
{
    const __m128 lo = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i])),
                                   reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
    const __m128 hi = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 4])),
                                   reinterpret_cast<const __m64*>(row + vc.first[i + 5]));
    return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1);
}

__attribute__((target("avx2"))) void bilinearRowF32Avx2(const VectorColumns& vc, const float* u, const float* l,
                                                        float g, float* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        const __m256 ua = tapPairs8(vc, u, i), ub = tapPairs8(vc, u, i + 2);
        const __m256 la = tapPairs8(vc, l, i), lb = tapPairs8(vc, l, i + 2);
        const __m256 p00 = _mm256_shuffle_ps(ua, ub, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 p01 = _mm256_shuffle_ps(ua, ub, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 p10 = _mm256_shuffle_ps(la, lb, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 p11 = _mm256_shuffle_ps(la, lb, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm256_storeu_ps(out + i, storeFloatLanes8(v));
    }
    if (k < vc.groups)
        bilinearRowF32(vc, u, l, g, out, k);
}

__attribute__((target("avx2"))) void bicubicRowF32Avx2(const VectorColumns& vc, const float* const rows[4],
                                                       const float wy[4], float* out)
{
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        __m256 acc = _mm256_setzero_ps();
        for (int r = 0; r < 4; ++r) {
            __m256 t[4];
            for (int e = 0; e < 4; ++e)
                t[e] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(rows[r] + vc.first[i + e])),
                                            _mm_loadu_ps(rows[r] + vc.first[i + 4 + e]), 1);
            // Transposed within each half: t[j] holds tap j of the eight elements.
            const __m256 a = _mm256_unpacklo_ps(t[0], t[1]), b = _mm256_unpacklo_ps(t[2], t[3]);
            const __m256 c = _mm256_unpackhi_ps(t[0], t[1]), d = _mm256_unpackhi_ps(t[2], t[3]);
            t[0] = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 1, 0));
            t[1] = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 2, 3, 2));
            t[2] = _mm256_shuffle_ps(c, d, _MM_SHUFFLE(1, 0, 1, 0));
            t[3] = _mm256_shuffle_ps(c, d, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 y = _mm256_set1_ps(wy[r]);
            for (int j = 0; j < 4; ++j)
                acc = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(t[j], _mm256_loadu_ps(vc.weight[j][k])), y), acc);
        }
        _mm256_storeu_ps(out + i, storeFloatLanes8(acc));
    }
    if (k < vc.groups)
        bicubicRowF32(vc, rows, wy, out, k);
}
#endif


// --- exact integer rows of 8-bit bilinear resampling -------------------------
//
// When every column fraction is a multiple of 2^-a and every row fraction a
// multiple of 2^-b (a, b <= 6: enlargements and reductions by powers of two
// and their like), every product and sum of the float rule is exact: with
// F = f 2^a and G = g 2^b the rule's value is S / 2^(a+b) for the integer
// S = (2^b - G) Hu + G Hl, H = (2^a - F) p0 + F p1 per source row, and its
// rounding half up is (S + 2^(a+b-1)) >> (a+b). The horizontal sums H of each
// block row are made once per tile; every destination row combines two.

const int kMaxFractionBits = 6;
// Source rows prefetched ahead of the horizontal sums.
const int kRowsAhead = 24;

// Smallest a in 1..kMaxFractionBits with every fraction times 2^a an
// integer, else 0.
template <class Tap>
int fractionBits(const std::vector<Tap>& taps)
{
    for (int a = 1; a <= kMaxFractionBits; ++a) {
        const float scale = float(1 << a);
        bool all = true;
        for (const Tap& t : taps) {
            const float v = t.fraction * scale;
            if (!(v == float(int(v)))) {
                all = false;
                break;
            }
        }
        if (all)
            return a;
    }
    return 0;
}

// Per group of eight destination columns of a tile: the window's first
// block column, the shuffle that pairs the taps of each column and the
// pair's weights (2^a - F, F).
struct IntegerColumns
{
    static constexpr int kGroups = TileDim / 8;
    int groups = 0;
    std::int32_t base[kGroups];
    alignas(16) std::uint8_t shuffle[kGroups][16];
    alignas(16) std::int8_t weight[kGroups][16];
};

// False when some group's taps do not lie within 16 bytes of its first one.
bool buildIntegerColumns(IntegerColumns& ic, int n, const int* c0, const float* fr, int a)
{
    ic.groups = (n + 7) / 8;
    for (int g = 0; g < ic.groups; ++g) {
        ic.base[g] = c0[8 * g];
        for (int lane = 0; lane < 8; ++lane) {
            // Lanes past the tile's width repeat its last column.
            const int i = std::min(8 * g + lane, n - 1);
            const int d = c0[i] - ic.base[g];
            if (d < 0 || d + 1 >= 16)
                return false;
            const int f = int(fr[i] * float(1 << a));
            ic.shuffle[g][2 * lane] = std::uint8_t(d);
            ic.shuffle[g][2 * lane + 1] = std::uint8_t(d + 1);
            ic.weight[g][2 * lane] = std::int8_t((1 << a) - f);
            ic.weight[g][2 * lane + 1] = std::int8_t(f);
        }
    }
    return true;
}

// Most phases of the phased rows.
const int kMaxPhases = 4;

// What the integer rows of a tile column keep from tile row to tile row:
// the groups, and where each group's window lies among the source tiles.
struct IntegerColumnPlan
{
    Rect key;         // t.left, b.left, t.right, b.right it was made for
    bool ok = false;  // the column's tiles take the integer rows
    IntegerColumns ic;
    int used0 = 0, used1 = 0; // source columns the windows start in
    int lastColumn = 0;       // tile columns under them, less one
    int column[IntegerColumns::kGroups], offset[IntegerColumns::kGroups];
    bool paired = false; // taps at 2i and 2i + 1 from used0, one fraction (see PairedTile)
    int pairWeights = 0; // (2^a - F, F) as the two bytes of a 16-bit lane
    // Column P m + j takes taps phaseStart[j] + m and the next one with the
    // weights phaseWeights[j] (as pairWeights), P = phases (2 or 4; 0: not
    // so): 2x and 4x enlargements and their like (see PhasedRows).
    int phases = 0;
    int phaseStart[kMaxPhases] = {}, phaseWeights[kMaxPhases] = {};
};

// The same for a tile row: the block rows each destination row reads.
struct IntegerRowPlan
{
    Rect key; // t.top, b.top, t.bottom, b.bottom
    int rowOf[TileDim][2];
    int weights[TileDim]; // (2^b - G, G) as two 16-bit halves
    int firstRow = 0, lastRow = -1;
};

#ifdef ZELTO_RESAMPLE_X86
// H of one block row for every group (8 per group, 16-bit) from the
// group's 16-byte window of the row.
__attribute__((target("sse2,ssse3"))) void horizontalSumsU8(const IntegerColumns& ic,
                                                            const std::uint8_t* const* windows, std::int16_t* h)
{
    for (int g = 0; g < ic.groups; ++g) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]));
        const __m128i pairs = _mm_shuffle_epi8(w, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.shuffle[g])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 8 * g),
                         _mm_maddubs_epi16(pairs, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.weight[g]))));
    }
}

// The same two groups at a time.
__attribute__((target("avx2"))) void horizontalSumsU8Avx2(const IntegerColumns& ic,
                                                          const std::uint8_t* const* windows, std::int16_t* h)
{
    int g = 0;
    for (; g + 1 < ic.groups; g += 2) {
        const __m256i w = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g + 1])), 1);
        const __m256i pairs =
            _mm256_shuffle_epi8(w, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ic.shuffle[g])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 8 * g),
                            _mm256_maddubs_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ic.weight[g]))));
    }
    if (g < ic.groups) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(windows[g]));
        const __m128i pairs = _mm_shuffle_epi8(w, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.shuffle[g])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 8 * g),
                         _mm_maddubs_epi16(pairs, _mm_load_si128(reinterpret_cast<const __m128i*>(ic.weight[g]))));
    }
}

// One destination row from the H rows hu, hl: count elements (a multiple
// of 8) with row weights (2^b - G, G) and k = a + b.
__attribute__((target("sse2,ssse3"))) void verticalRowU8(const std::int16_t* hu, const std::int16_t* hl, int count,
                                                         int rowWeights, int k, std::uint8_t* out)
{
    const __m128i w = _mm_set1_epi32(rowWeights), round = _mm_set1_epi32(1 << (k - 1));
    const __m128i shift = _mm_cvtsi32_si128(k);
    for (int i = 0; i < count; i += 8) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hu + i));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hl + i));
        const __m128i lo = _mm_sra_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(u, l), w), round), shift);
        const __m128i hi = _mm_sra_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(u, l), w), round), shift);
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(p, p));
    }
}

__attribute__((target("avx2"))) void verticalRowU8Avx2(const std::int16_t* hu, const std::int16_t* hl, int count,
                                                       int rowWeights, int k, std::uint8_t* out)
{
    const __m256i w = _mm256_set1_epi32(rowWeights), round = _mm256_set1_epi32(1 << (k - 1));
    const __m128i shift = _mm_cvtsi32_si128(k);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hu + i));
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hl + i));
        const __m256i lo =
            _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(u, l), w), round), shift);
        const __m256i hi =
            _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(u, l), w), round), shift);
        const __m256i p = _mm256_packs_epi32(lo, hi);
        const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(p, p), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(b));
    }
    if (i < count)
        verticalRowU8(hu + i, hl + i, count - i, rowWeights, k, out + i);
}

// Reductions by two: when column i of a tile takes source columns 2i and
// 2i + 1 from the first, all with one fraction, the pairs lie side by side
// in the source rows. The H sums then need no shuffle and no buffer: each
// destination row makes them from its two source rows, read in place. With
// k = a + b <= 7 every sum fits 16-bit lanes: S <= 255 * 2^k.
const int kPairedMaxBits = 7;

// What the paired rows of one destination tile read and write.
struct PairedTile
{
    static constexpr int kColumns = IntegerColumns::kGroups + 1;
    const Frame::SourceTileGrid* grid = nullptr;
    int tx0 = 0;         // tile column of the first source column
    int start = 0;       // the first source column inside its tile
    int lastColumn = 0;  // further tile columns under the source columns
    int n = 0;           // destination columns
    int pairWeights = 0; // (2^a - F, F) as the two bytes of a 16-bit lane
    int k = 0;           // a + b
    int lastRow = 0;     // the last source row read (channel rows)
    const IntegerRowPlan* plan = nullptr; // the tile row's source rows and weights
    int top = 0;                          // channel row of the plan's block row 0
    int rows = 0;                         // destination rows
    std::uint8_t* out = nullptr;          // the first destination row's first element
    const std::uint8_t* next[2] = {};     // the next destination tile's first source lines
    int nextLines = 0;                    // how many lines of each
};

// Source rows the paired rows fetch ahead: a whole tile row, so that
// a halving tile brings in its lower source tiles line for line while it
// reads the upper ones, and has them all when it gets there (closer, the
// fetches come too late for the first rows there; further, they compete
// with the rows being read).
const int kPairedRowsAhead = TileDim;

// Where the two source rows of each destination row start in each tile
// column. The hardware does not look ahead into the next tile row's pages:
// rows there are fetched ahead (both of a pair), rows in the current pages
// are left to it; so are the lines of the next tile's source tiles, two per
// row. What it reads of the tile is copied in first: the rows' byte stores
// may alias anything in memory, and would otherwise have it all loaded
// again for every row. Written out for the two source rows of a pair, which
// are one apart at most: a row of the wide forms is a few instructions,
// where general loops took longer than the arithmetic.
class PairedLines
{
public:
    explicit PairedLines(const PairedTile& p)
        : m_rowOf(p.plan->rowOf), m_tiles(p.grid->tiles() + (p.tx0 - p.grid->firstColumn())),
          m_next0(p.next[0]), m_next1(p.next[1]), m_top(p.top), m_lastRow(p.lastRow), m_lastColumn(p.lastColumn),
          m_firstRow(p.grid->firstRow()), m_stride(p.grid->columns()), m_nextLines(p.nextLines)
    {
    }

    // Source row u of destination row r lies in tile row ut (the data of
    // its tiles from the first source column's on) at offset uo, row l in
    // lt at lo; false when the row is not written.
    __attribute__((always_inline)) bool row(int r, const void* const*& ut, std::size_t& uo,
                                            const void* const*& lt, std::size_t& lo) const
    {
        const int* const rr = m_rowOf[r];
        if (rr[0] < 0)
            return false;
        const int u = m_top + rr[0], l = m_top + rr[1];
        ut = tileRow(u);
        lt = tileRow(l);
        uo = std::size_t(u & 63) * TileDim;
        lo = std::size_t(l & 63) * TileDim;
        if (2 * r < m_nextLines) {
            const std::size_t a = std::size_t(2 * r) * TileDim;
            const bool both = 2 * r + 1 < m_nextLines;
            if (m_next0) {
                __builtin_prefetch(m_next0 + a);
                if (both)
                    __builtin_prefetch(m_next0 + a + TileDim);
            }
            if (m_next1) {
                __builtin_prefetch(m_next1 + a);
                if (both)
                    __builtin_prefetch(m_next1 + a + TileDim);
            }
        }
        for (int ay = u + kPairedRowsAhead, last = std::min(l + kPairedRowsAhead, m_lastRow); ay <= last; ++ay)
            if (ay >> 6 != l >> 6) {
                const void* const* const at = tileRow(ay);
                for (int x = 0; x <= m_lastColumn; ++x)
                    __builtin_prefetch(static_cast<const std::uint8_t*>(at[x]) + std::size_t(ay & 63) * TileDim);
            }
        return true;
    }

    static const std::uint8_t* line(const void* const* row, int x, std::size_t offset)
    {
        return static_cast<const std::uint8_t*>(row[x]) + offset;
    }
    // Where a source row (its tile row and offset, as row() gives them)
    // starts in each tile column.
    void columnStarts(const void* const* row, std::size_t offset, const std::uint8_t** starts) const
    {
        for (int x = 0; x <= m_lastColumn; ++x)
            starts[x] = line(row, x, offset);
    }

private:
    const void* const* tileRow(int y) const { return m_tiles + std::size_t((y >> 6) - m_firstRow) * m_stride; }

    const int (*m_rowOf)[2];
    const void* const* m_tiles;
    const std::uint8_t* m_next0;
    const std::uint8_t* m_next1;
    int m_top, m_lastRow, m_lastColumn, m_firstRow, m_stride, m_nextLines;
};

// Bytes [col, col + count) of a source row (col counted from the start of
// tile column 0): in place when they lie in one tile, else put together in
// seam (zeros past the last tile column; they feed no kept result).
inline const std::uint8_t* pairedBytes(const std::uint8_t* const* starts, int lastColumn, int col, int count,
                                       std::uint8_t* seam)
{
    const int c = col >> 6, off = col & 63;
    if (off + count <= TileDim)
        return starts[c] + off;
    const int first = TileDim - off;
    std::memcpy(seam, starts[c] + off, std::size_t(first));
    if (c < lastColumn)
        std::memcpy(seam + first, starts[c + 1], std::size_t(count - first));
    else
        std::memset(seam + first, 0, std::size_t(count - first));
    return seam;
}

// Eight results of a paired row from the source bytes at u and l.
__attribute__((target("sse2,ssse3"))) inline __m128i pairedBytes8(const std::uint8_t* u, const std::uint8_t* l,
                                                                  __m128i cw, __m128i wu, __m128i wl, __m128i round,
                                                                  __m128i shift)
{
    const __m128i hu = _mm_maddubs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u)), cw);
    const __m128i hl = _mm_maddubs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l)), cw);
    const __m128i sum =
        _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hu, wu), _mm_mullo_epi16(hl, wl)), round), shift);
    return _mm_packus_epi16(sum, sum);
}

__attribute__((target("sse2,ssse3"))) void pairedTileU8(const PairedTile& p)
{
    const int n = p.n, start = p.start, lastColumn = p.lastColumn;
    // Windows starting on a multiple of 16 never straddle two tiles.
    const bool inTiles = (start & 15) == 0;
    const __m128i cw = _mm_set1_epi16(std::int16_t(p.pairWeights));
    const __m128i round = _mm_set1_epi16(std::int16_t(1 << (p.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(p.k);
    const std::uint8_t* us[PairedTile::kColumns];
    const std::uint8_t* ls[PairedTile::kColumns];
    alignas(16) std::uint8_t seamU[16], seamL[16], last[16];
    const PairedLines lines(p);
    for (int r = 0; r < p.rows; ++r) {
        const void* const* ut;
        const void* const* lt;
        std::size_t uo, lo;
        if (!lines.row(r, ut, uo, lt, lo))
            continue;
        lines.columnStarts(ut, uo, us);
        lines.columnStarts(lt, lo, ls);
        std::uint8_t* const out = p.out + std::size_t(r) * TileDim;
        const __m128i wu = _mm_set1_epi16(std::int16_t(p.plan->weights[r] & 0xffff));
        const __m128i wl = _mm_set1_epi16(std::int16_t(p.plan->weights[r] >> 16));
        int i = 0;
        if (inTiles)
            for (int col = start; i + 8 <= n; i += 8, col += 16)
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                                 pairedBytes8(us[col >> 6] + (col & 63), ls[col >> 6] + (col & 63), cw, wu, wl,
                                              round, shift));
        for (; i < n; i += 8) {
            const int col = start + 2 * i;
            const __m128i v = pairedBytes8(pairedBytes(us, lastColumn, col, 16, seamU),
                                           pairedBytes(ls, lastColumn, col, 16, seamL), cw, wu, wl, round, shift);
            if (i + 8 <= n) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), v);
            } else {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(last), v);
                std::memcpy(out + i, last, std::size_t(n - i));
            }
        }
    }
}

// Sixteen results.
__attribute__((target("avx2"))) inline __m128i pairedBytes16(const std::uint8_t* u, const std::uint8_t* l,
                                                             __m256i cw, __m256i wu, __m256i wl, __m256i round,
                                                             __m128i shift)
{
    const __m256i hu = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(u)), cw);
    const __m256i hl = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(l)), cw);
    const __m256i sum = _mm256_srl_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hu, wu), _mm256_mullo_epi16(hl, wl)), round), shift);
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(sum, sum), 0x08));
}

__attribute__((target("avx2"))) void pairedTileU8Avx2(const PairedTile& p)
{
    const int n = p.n, start = p.start, lastColumn = p.lastColumn, rows = p.rows;
    const int* const weights = p.plan->weights;
    std::uint8_t* const out0 = p.out;
    const bool inTiles = (start & 31) == 0;
    const __m256i cw = _mm256_set1_epi16(std::int16_t(p.pairWeights));
    const __m256i round = _mm256_set1_epi16(std::int16_t(1 << (p.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(p.k);
    const std::uint8_t* us[PairedTile::kColumns];
    const std::uint8_t* ls[PairedTile::kColumns];
    alignas(32) std::uint8_t seamU[32], seamL[32], last[16];
    const PairedLines lines(p);
    for (int r = 0; r < rows; ++r) {
        const void* const* ut;
        const void* const* lt;
        std::size_t uo, lo;
        if (!lines.row(r, ut, uo, lt, lo))
            continue;
        std::uint8_t* const out = out0 + std::size_t(r) * TileDim;
        const __m256i wu = _mm256_set1_epi16(std::int16_t(weights[r] & 0xffff));
        const __m256i wl = _mm256_set1_epi16(std::int16_t(weights[r] >> 16));
        int i = 0;
        if (inTiles)
            for (int col = start; i + 16 <= n; i += 16, col += 32)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                                 pairedBytes16(PairedLines::line(ut, col >> 6, uo + (col & 63)),
                                               PairedLines::line(lt, col >> 6, lo + (col & 63)), cw, wu, wl, round,
                                               shift));
        if (i == n)
            continue;
        lines.columnStarts(ut, uo, us);
        lines.columnStarts(lt, lo, ls);
        for (; i < n; i += 16) {
            const int col = start + 2 * i;
            const __m128i v = pairedBytes16(pairedBytes(us, lastColumn, col, 32, seamU),
                                            pairedBytes(ls, lastColumn, col, 32, seamL), cw, wu, wl, round, shift);
            if (i + 16 <= n) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(last), v);
                std::memcpy(out + i, last, std::size_t(n - i));
            }
        }
    }
}

// Thirty-two 16-bit results from 64 bytes of each source row.
__attribute__((target("avx512f,avx512bw"))) inline __m512i pairedSums32(const std::uint8_t* u, const std::uint8_t* l,
                                                                        __m512i cw, __m512i wu, __m512i wl,
                                                                        __m512i round, __m128i shift)
{
    const __m512i hu = _mm512_maddubs_epi16(_mm512_loadu_si512(u), cw);
    const __m512i hl = _mm512_maddubs_epi16(_mm512_loadu_si512(l), cw);
    return _mm512_srl_epi16(
        _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(hu, wu), _mm512_mullo_epi16(hl, wl)), round), shift);
}

// Tiles whose source columns start on a tile boundary: every 64-byte step
// is one whole source tile row (one cache line), two of them one whole
// destination row, which goes out in a single store. gcc 12 takes the
// undefined start register of the unmasked permutation for an
// uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx512f,avx512bw,avx512vl"))) void pairedTileU8Avx512(const PairedTile& p)
{
    const int n = p.n, rows = p.rows;
    const int* const weights = p.plan->weights;
    std::uint8_t* const out0 = p.out;
    const __m512i cw = _mm512_set1_epi16(std::int16_t(p.pairWeights));
    const __m512i round = _mm512_set1_epi16(std::int16_t(1 << (p.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(p.k);
    // packus leaves each 128-bit lane as eight results of a, eight of b.
    const __m512i order = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
    const PairedLines lines(p);
    const auto line = &PairedLines::line;
    for (int r = 0; r < rows; ++r) {
        const void* const* ut;
        const void* const* lt;
        std::size_t uo, lo;
        if (!lines.row(r, ut, uo, lt, lo))
            continue;
        std::uint8_t* const out = out0 + std::size_t(r) * TileDim;
        const __m512i wu = _mm512_set1_epi16(std::int16_t(weights[r] & 0xffff));
        const __m512i wl = _mm512_set1_epi16(std::int16_t(weights[r] >> 16));
        int i = 0;
        for (; i + 64 <= n; i += 64) {
            const int x = i >> 5;
            const __m512i a = pairedSums32(line(ut, x, uo), line(lt, x, lo), cw, wu, wl, round, shift);
            const __m512i b = pairedSums32(line(ut, x + 1, uo), line(lt, x + 1, lo), cw, wu, wl, round, shift);
            _mm512_storeu_si512(out + i, _mm512_permutexvar_epi64(order, _mm512_packus_epi16(a, b)));
        }
        // Fewer than 64 left, from one or two source tile columns, whose
        // whole rows are read.
        if (i < n) {
            const int left = n - i, x = i >> 5;
            const __m512i a = pairedSums32(line(ut, x, uo), line(lt, x, lo), cw, wu, wl, round, shift);
            const __m512i b = left > 32 ? pairedSums32(line(ut, x + 1, uo), line(lt, x + 1, lo), cw, wu, wl, round, shift)
                                        : a;
            _mm512_mask_storeu_epi8(out + i, __mmask64((std::uint64_t(1) << left) - 1),
                                    _mm512_permutexvar_epi64(order, _mm512_packus_epi16(a, b)));
        }
    }
}
#pragma GCC diagnostic pop

// Float enlargements, as the 8-bit ones: the taps of every block row are
// gathered once per tile (tap j of column i at j * TileDim + i; bicubic taps
// times their column weights), and the rows read them back with the same
// arithmetic as bilinearRowF32 and bicubicRowF32.
void gatherRowF32(const VectorColumns& vc, const float* row, int tapCount, float* out, int from = 0,
                  int end = VectorColumns::kGroups)
{
    for (int k = from; k < std::min(end, vc.groups); ++k) {
        const int i = 4 * k;
        if (tapCount == 2) {
            __m128 a = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i]));
            a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(row + vc.first[i + 1]));
            __m128 b = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(row + vc.first[i + 2]));
            b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(row + vc.first[i + 3]));
            _mm_storeu_ps(out + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            _mm_storeu_ps(out + TileDim + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        } else {
            __m128 t0 = _mm_loadu_ps(row + vc.first[i]), t1 = _mm_loadu_ps(row + vc.first[i + 1]);
            __m128 t2 = _mm_loadu_ps(row + vc.first[i + 2]), t3 = _mm_loadu_ps(row + vc.first[i + 3]);
            _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
            _mm_storeu_ps(out + i, _mm_mul_ps(t0, _mm_load_ps(vc.weight[0][k])));
            _mm_storeu_ps(out + TileDim + i, _mm_mul_ps(t1, _mm_load_ps(vc.weight[1][k])));
            _mm_storeu_ps(out + 2 * TileDim + i, _mm_mul_ps(t2, _mm_load_ps(vc.weight[2][k])));
            _mm_storeu_ps(out + 3 * TileDim + i, _mm_mul_ps(t3, _mm_load_ps(vc.weight[3][k])));
        }
    }
}

// The same eight columns at a time from one window load where they fit.
__attribute__((target("avx2"))) void gatherRowF32Avx2(const VectorColumns& vc, const float* row, int tapCount,
                                                      float* out)
{
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        if (!vc.window[k / 2]) {
            gatherRowF32(vc, row, tapCount, out, k, k + 2);
            continue;
        }
        const __m256 w = _mm256_loadu_ps(row + vc.first[4 * k]);
        for (int j = 0; j < tapCount; ++j) {
            const __m256 v = _mm256_permutevar8x32_ps(
                w, _mm256_load_si256(reinterpret_cast<const __m256i*>(vc.windowLane[j][k / 2])));
            _mm256_storeu_ps(out + j * TileDim + 4 * k,
                             tapCount == 4 ? _mm256_mul_ps(v, _mm256_loadu_ps(vc.weight[j][k])) : v);
        }
    }
    if (k < vc.groups)
        gatherRowF32(vc, row, tapCount, out, k);
}

// bilinearRowF32 on gathered rows u and l, groups `from` onward.
void bilinearGatheredRowF32(const VectorColumns& vc, const float* u, const float* l, float g, float* out, int from = 0)
{
    const __m128 gv = _mm_set1_ps(g), omg = _mm_set1_ps(1.0f - g);
    for (int k = from; k < vc.groups; ++k) {
        const int i = 4 * k;
        const __m128 p00 = _mm_loadu_ps(u + i), p01 = _mm_loadu_ps(u + TileDim + i);
        const __m128 p10 = _mm_loadu_ps(l + i), p11 = _mm_loadu_ps(l + TileDim + i);
        const __m128 omf = _mm_load_ps(vc.weight[0][k]), f = _mm_load_ps(vc.weight[1][k]);
        const __m128 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm_storeu_ps(out + i, storeFloatLanes(v));
    }
}

__attribute__((target("avx2"))) void bilinearGatheredRowF32Avx2(const VectorColumns& vc, const float* u,
                                                                const float* l, float g, float* out)
{
    const __m256 gv = _mm256_set1_ps(g), omg = _mm256_set1_ps(1.0f - g);
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        const int i = 4 * k;
        const __m256 p00 = _mm256_loadu_ps(u + i), p01 = _mm256_loadu_ps(u + TileDim + i);
        const __m256 p10 = _mm256_loadu_ps(l + i), p11 = _mm256_loadu_ps(l + TileDim + i);
        const __m256 omf = _mm256_loadu_ps(vc.weight[0][k]), f = _mm256_loadu_ps(vc.weight[1][k]);
        const __m256 v = bilinearLanes(omg, gv, omf, f, p00, p01, p10, p11);
        _mm256_storeu_ps(out + i, storeFloatLanes8(v));
    }
    if (k < vc.groups)
        bilinearGatheredRowF32(vc, u, l, g, out, k);
}

// --- fixed-phase float bilinear rows ----------------------------------------
//
// When every eight destination columns of a tile step the source on by the
// same whole number of columns with the same fractions (2x, 4x, 8/3x: the
// enlargements by 8/s), the taps of each eight columns lie at the same
// lanes of one window of eight source elements and their column weights are
// the same for every eight. A source row then takes one load and two lane
// permutations per eight columns, with no gathered rows in between, and the
// row weights are made once per destination row; destination rows that read
// the same two source rows share the loads. The products and sums per
// element are the plain rule's, in its order.
struct PhasePlan
{
    static constexpr int kGroups = TileDim / 8;
    int groups = 0; // groups of eight columns; the columns after them take the plain rule
    int step = 0;   // source columns from one group to the next
    alignas(32) std::int32_t lane[2][8]; // window lane of each column's left and right tap
    alignas(32) float omf[8];            // 1 - f per column of a group
    alignas(32) float f[8];
};

// Whether columns 0..n-1 (block column c0[i] of the left tap, fraction fr[i])
// repeat every eight with their taps in one window; fills the plan if so.
bool buildPhasePlan(PhasePlan& p, int n, const int* c0, const float* fr)
{
    p.groups = n / 8;
    if (p.groups == 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        const int d = c0[i] - c0[0];
        if (d < 0 || d + 1 >= 8)
            return false;
        p.lane[0][i] = d;
        p.lane[1][i] = d + 1;
        p.omf[i] = 1.0f - fr[i];
        p.f[i] = fr[i];
    }
    p.step = p.groups > 1 ? c0[8] - c0[0] : 0;
    // Equal fractions to the bit: the weights of group 0 serve every group.
    for (int i = 8; i < 8 * p.groups; ++i)
        if (c0[i] != c0[i - 8] + p.step || std::memcmp(&fr[i], &fr[i - 8], sizeof(float)) != 0)
            return false;
    return true;
}

// What a fixed-phase tile keeps per tile column: the plan, the source
// columns its taps read and where each group's window lies in the source
// tiles (seamOf[q] >= 0: across a seam, put together per row).
struct PhaseColumns
{
    Rect key; // t.left, b.left, t.right, b.right
    bool ok = false;
    PhasePlan plan{};
    int used0 = 0, used1 = 0; // source columns of the first and past the last tap
    int lastColumn = 0;       // tile columns from used0's on
    int seamCount = 0;
    int column[PhasePlan::kGroups], offset[PhasePlan::kGroups], seamOf[PhasePlan::kGroups];
    // The columns after the groups (among them those at the source's edge,
    // taps clamped to the block): source columns of their taps and their
    // fractions; tailLeft < 0 where the column is left as it is.
    int tail = 0;
    int tailLeft[TileDim], tailRight[TileDim];
    float tailFraction[TileDim];
};

// ... and per tile row: the block rows each destination row reads (-1: none).
struct PhaseRows
{
    Rect key; // t.top, b.top, t.bottom, b.bottom
    int rowOf[TileDim][2];
    float fraction[TileDim];
    int firstRow = 0, lastRow = -1;
};

// R destination rows with row fractions g[d] from the windows u[q] and l[q]
// of group q in their upper and lower source rows.
template <int R>
__attribute__((target("avx2"))) void phaseRowsF32Avx2(const PhasePlan& p, const float* const* u,
                                                      const float* const* l, const float* g, float* const* out)
{
    const __m256i left = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.lane[0]));
    const __m256i right = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.lane[1]));
    const __m256 omf = _mm256_load_ps(p.omf), f = _mm256_load_ps(p.f);
    __m256 w00[R], w01[R], w10[R], w11[R];
    for (int d = 0; d < R; ++d) {
        const __m256 omg = _mm256_set1_ps(1.0f - g[d]), gv = _mm256_set1_ps(g[d]);
        w00[d] = _mm256_mul_ps(omg, omf);
        w01[d] = _mm256_mul_ps(omg, f);
        w10[d] = _mm256_mul_ps(gv, omf);
        w11[d] = _mm256_mul_ps(gv, f);
    }
    const int groups = p.groups;
    for (int q = 0; q < groups; ++q) {
        const __m256 a = _mm256_loadu_ps(u[q]), b = _mm256_loadu_ps(l[q]);
        const __m256 p00 = _mm256_permutevar8x32_ps(a, left), p01 = _mm256_permutevar8x32_ps(a, right);
        const __m256 p10 = _mm256_permutevar8x32_ps(b, left), p11 = _mm256_permutevar8x32_ps(b, right);
        for (int d = 0; d < R; ++d)
            _mm256_storeu_ps(out[d] + 8 * q,
                             storeFloatLanes8(bilinearSum(w00[d], w01[d], w10[d], w11[d], p00, p01, p10, p11)));
    }
}

// bicubicRowF32 on gathered rows for R destination rows, groups `from`
// onward.
template <int R>
void bicubicGatheredRowF32(const VectorColumns& vc, const float* const rows[4], const float* const wy[R],
                           float* const out[R], int from = 0)
{
    for (int k = from; k < vc.groups; ++k) {
        __m128 acc[R];
        bicubicGathered4<R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            _mm_storeu_ps(out[d] + 4 * k, storeFloatLanes(acc[d]));
    }
}

template <int R>
__attribute__((target("avx2"))) void bicubicGatheredRowF32Avx2(const VectorColumns& vc, const float* const rows[4],
                                                               const float* const wy[R], float* const out[R])
{
    int k = 0;
    for (; k + 1 < vc.groups; k += 2) {
        __m256 acc[R];
        bicubicGathered8<R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            _mm256_storeu_ps(out[d] + 4 * k, storeFloatLanes8(acc[d]));
    }
    if (k < vc.groups)
        bicubicGatheredRowF32<R>(vc, rows, wy, out, k);
}

// The float gathered bicubic rows sixteen columns at a time with AVX-512:
// the same products and sums in the same order per element, twice the
// lanes per instruction (the gathered layout keeps columns contiguous).
// gcc 12 takes the undefined start register of the unmasked AVX-512 minimum
// and maximum for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx512f"))) inline __m512 storeFloatLanes16(__m512 v)
{
    return _mm512_max_ps(_mm512_setzero_ps(), _mm512_min_ps(v, _mm512_set1_ps(1.0f)));
}

// bicubicGathered4 sixteen lanes (groups k to k + 3) at a time.
template <int R>
__attribute__((target("avx512f"))) inline void bicubicGathered16(const float* const rows[4], const float* const wy[R],
                                                                 int k, __m512* acc)
{
    for (int d = 0; d < R; ++d)
        acc[d] = _mm512_setzero_ps();
    for (int r = 0; r < 4; ++r) {
        __m512 y[R];
        for (int d = 0; d < R; ++d)
            y[d] = _mm512_set1_ps(wy[d][r]);
        for (int j = 0; j < 4; ++j) {
            const __m512 t = _mm512_loadu_ps(rows[r] + j * TileDim + 4 * k);
            for (int d = 0; d < R; ++d)
                acc[d] = _mm512_add_ps(_mm512_mul_ps(t, y[d]), acc[d]);
        }
    }
}

template <int R>
__attribute__((target("avx512f"))) void bicubicGatheredRowF32Avx512(const VectorColumns& vc,
                                                                   const float* const rows[4],
                                                                   const float* const wy[R], float* const out[R])
{
    int k = 0;
    for (; k + 3 < vc.groups; k += 4) {
        __m512 acc[R];
        bicubicGathered16<R>(rows, wy, k, acc);
        for (int d = 0; d < R; ++d)
            _mm512_storeu_ps(out[d] + 4 * k, storeFloatLanes16(acc[d]));
    }
    if (k < vc.groups)
        bicubicGatheredRowF32<R>(vc, rows, wy, out, k);
}

// storeBytes on sixteen lanes: negative sums and those the conversion
// cannot hold (it gives INT_MIN) end at 0 before the unsigned narrowing
// saturates at 255, as the two packs of the narrower forms do.
__attribute__((target("avx512f"))) inline void storeBytes16(std::uint8_t* out, __m512 v)
{
    const __m512i r = _mm512_cvttps_epi32(_mm512_add_ps(v, _mm512_set1_ps(0.5f)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm512_cvtusepi32_epi8(_mm512_max_epi32(r, _mm512_setzero_si512())));
}

// The 8-bit gathered rows sixteen columns at a time where four groups in a
// row fit, else eight or four as bicubicGatheredRowU8Avx2.
template <int R>
__attribute__((target("avx512f"))) void bicubicGatheredRowU8Avx512(const VectorColumns& vc, const float* const rows[4],
                                                                  const float* const wy[R], std::uint8_t* const out[R])
{
    for (int k = 0; k < vc.groups; ++k) {
        if (k + 3 < vc.groups && vc.fits[k] && vc.fits[k + 1] && vc.fits[k + 2] && vc.fits[k + 3]) {
            __m512 acc[R];
            bicubicGathered16<R>(rows, wy, k, acc);
            for (int d = 0; d < R; ++d)
                storeBytes16(out[d] + 4 * k, acc[d]);
            k += 3;
        } else if (pairFits(vc, k)) {
            __m256 acc[R];
            bicubicGathered8<R>(rows, wy, k, acc);
            for (int d = 0; d < R; ++d)
                storeBytes8(out[d] + 4 * k, acc[d]);
            ++k;
        } else if (vc.fits[k]) {
            bicubicGatheredU8<R>(rows, wy, out, k);
        }
    }
}
#pragma GCC diagnostic pop
#endif

// 8-bit and float tiles have vector rows.
template <class T>
constexpr bool kVectorRows = std::is_same<T, std::uint8_t>::value || std::is_same<T, float>::value;

// The float rows gather any spread of taps.
template <class T>
void allGroupsFit(VectorColumns& vc)
{
    if (std::is_same<T, float>::value)
        std::fill_n(vc.fits, vc.groups, true);
}

// Once the fits of a tile are final: whether the vector rows write all n
// columns, which spares every row the search for columns left over.
void noteFits(VectorColumns& vc, int n)
{
    vc.allFit = 4 * vc.groups == n && std::all_of(vc.fits, vc.fits + vc.groups, [](bool f) { return f; });
}

// Calls fn(i) for the columns 0..n-1 that the vector row did not write.
template <class Fn>
inline void forScalarColumns(const VectorColumns& vc, bool vector, int n, Fn&& fn)
{
    if (vector && vc.allFit)
        return;
    int i = 0;
    if (vector) {
        for (int k = 0; k < vc.groups; ++k)
            if (!vc.fits[k])
                for (int j = 4 * k; j < 4 * k + 4; ++j)
                    fn(j);
        i = 4 * vc.groups;
    }
    for (; i < n; ++i)
        fn(i);
}

// The source tiles the block fetches of one call keep open: neighbouring
// destination tiles share source tiles, which are then opened (locked)
// once rather than once per block.
class BlockTiles
{
public:
    explicit BlockTiles(const DataChannel& c)
        : m_tiles{DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1),
                  DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1),
                  DataChannel::TileReadOnly(&c, -1), DataChannel::TileReadOnly(&c, -1)}
    {
    }
    // Tile (tx, ty)'s data, null when it cannot be read.
    const std::uint8_t* data(const DataChannel& c, int tx, int ty)
    {
        const int n = ty * int(c.tilesX()) + tx;
        for (DataChannel::TileReadOnly& t : m_tiles)
            if (t.tileNum() == n && t.isValid())
                return t.ptr<std::uint8_t>();
        DataChannel::TileReadOnly& t = m_tiles[m_next];
        m_next = (m_next + 1) % int(m_tiles.size());
        t.switchTo(n);
        return t.ptr<std::uint8_t>();
    }

private:
    std::array<DataChannel::TileReadOnly, 6> m_tiles;
    int m_next = 0;
};

// The vector columns a bicubic tile's rows read, with what they were made
// from (see planCubicColumns).
struct CubicColumnPlan
{
    // Left unset but for n: every call's context has one, and only the
    // bicubic tiles fill it.
    CubicColumnPlan() {}
    int n = -1; // columns (-1: none made yet)
    std::int32_t first[TileDim];
    bool columnOk[TileDim];
    float w[TileDim][4];
    VectorColumns vc;
    bool everyGroup = false; // the vector rows may write every group
    // AVX-512 gathers: every tap of groups 4q to 4q + 3 lies within sixteen
    // elements of the first column's first, for every q (every16), and the
    // element of that window each tap j takes.
    bool every16 = false;
    alignas(64) std::int32_t lane16[4][VectorColumns::kGroups / 4][16];
};

// What one call keeps from tile to tile.
template <class T, class Tap>
struct Context
{
    const DataChannel& src;
    const Rect& dstRect;
    const Rect& srcRect;
    Rect cs; // clipped source rectangle
    std::vector<Tap> cols, rows; // indexed from the clipped destination's origin
    int colBase, rowBase;
    std::vector<T> block;
    Rect b; // block fetched for the current tile
    bool wide = false; // AVX2 rows (asked once per call: the processor query is slow)
    bool wide512 = false; // AVX-512 forms where there are some (as wide)
    std::vector<float> gathered; // block rows as floats (8-bit enlargements)
    int colBits = 0, rowBits = 0; // the exact integer rows' a and b (0: not exact)
    std::vector<std::int16_t> sums{}; // their H rows
    std::vector<const std::uint8_t*> phasedRows{}; // block rows of a phased tile
    std::vector<std::uint8_t> phasedCopies{};      // those put together across a tile seam
    bool fetched = false; // block holds b
    Frame::SourceTileGrid grid{src}; // b's tiles, for the rows that read them in place
    BlockTiles blockTiles{src};      // source tiles of the recent block fetches
    std::vector<IntegerColumnPlan> columnPlans{}; // per destination tile column
    IntegerRowPlan rowPlan{}; // of the current tile row
#ifdef ZELTO_RESAMPLE_X86
    PairedTile paired{}; // the paired rows' work of the current tile
    std::vector<PhaseColumns> phaseColumns{}; // per destination tile column
    PhaseRows phaseRows{}; // of the current tile row
#endif
    CubicColumnPlan cubic{}; // vector columns of the last bicubic tile
};

// Block column of the left tap (c0) and fraction (fr) of the tile's
// columns; inner[i]: both taps inside the block, neither at the source's
// edge. Returns whether any column is not inner (a border tile).
template <class T>
bool columnTaps(const Context<T, LinearTap>& c, const Rect& t, int* c0, float* fr, bool* inner, bool& anyInner)
{
    const int bw = c.b.width();
    bool edgeTile = false;
    anyInner = false;
    for (int x = t.left; x < t.right; ++x) {
        const LinearTap& tap = c.cols[std::size_t(x - c.colBase)];
        const std::int64_t sx = std::int64_t(tap.index) + c.srcRect.left;
        const int i = x - t.left;
        c0[i] = Frame::clampInt(sx - c.b.left);
        fr[i] = tap.fraction;
        // A tap pair outside the block (a source rectangle reaching beyond the
        // channel) takes the checked path as well.
        inner[i] = !(tap.edge || c0[i] < 0 || c0[i] + 1 >= bw);
        edgeTile = edgeTile || !inner[i];
        anyInner = anyInner || inner[i];
    }
    return edgeTile;
}

// The tile's source block: ts widened by reach, clamped to the channel;
// false when empty. The block is copied by fetchBlock when a tile needs it.
template <class C>
bool setBlock(C& c, const Rect& ts, int reach)
{
    c.b = Rect(Frame::clampInt(std::int64_t(ts.left) - reach), Frame::clampInt(std::int64_t(ts.top) - reach),
               Frame::clampInt(std::int64_t(ts.right) + reach), Frame::clampInt(std::int64_t(ts.bottom) + reach));
    c.b = Frame::clipTo(c.b, c.src);
    c.fetched = false;
    return !c.b.isEmpty();
}

// Starts loading the source lines right of the block, which the next
// destination tile along the row copies: the short rows of a wide-element
// block give the hardware prefetcher no stream to follow, and the copy
// otherwise waits on every line. Only for blocks of at most two by two
// tiles: their tiles and the next tile column's fit the open tiles of
// BlockTiles. An 8-bit tile row is a single line, loaded already.
template <class C>
void prefetchNextBlock(C& c)
{
    const std::size_t es = c.src.elemSize(), tileRow = std::size_t(TileDim) * es;
    const int tx = (c.b.right - 1) >> 6, ty0 = c.b.top >> 6, ty1 = (c.b.bottom - 1) >> 6;
    if (es == 1 || tx - (c.b.left >> 6) > 1 || ty1 - ty0 > 1)
        return;
    // Bytes from the end of the block's last tile column on, the next
    // column's part (past tileRow) included when there is one.
    const std::size_t from = std::size_t(c.b.right - tx * TileDim) * es;
    const std::size_t to = std::min(from + std::size_t(c.b.width()) * es,
                                    tx + 1 < int(c.src.tilesX()) ? 2 * tileRow : tileRow);
    for (int column = tx; column <= tx + 1; ++column) {
        const std::size_t base = std::size_t(column - tx) * tileRow;
        const std::size_t a = std::max(from, base), e = std::min(to, base + tileRow);
        if (a >= e)
            continue;
        for (int ty = ty0; ty <= ty1; ++ty) {
            const std::uint8_t* data = c.blockTiles.data(c.src, column, ty);
            if (!data)
                return;
            const int y0 = std::max(c.b.top, ty * TileDim), y1 = std::min(c.b.bottom, ty * TileDim + TileDim);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = data + std::size_t(y & 63) * tileRow;
                for (std::size_t o = a; o < e; o += 64)
                    __builtin_prefetch(row + (o - base));
                __builtin_prefetch(row + (e - 1 - base));
            }
        }
    }
}

template <class C>
bool fetchBlock(C& c)
{
    if (c.fetched)
        return true;
    // The vector rows load 16 bytes from their first tap on: room past the end.
    c.block.resize(std::size_t(c.b.width()) * std::size_t(c.b.height()) + kBlockPadding);
    const std::uint32_t stride = std::uint32_t(c.b.width()) * c.src.elemSize();
    if (Frame::fetchOnPool(c.b))
        c.fetched = Frame::fetchRect(c.src, c.b, c.block.data(), stride);
    else {
        c.fetched = Frame::copyRect(c.src, c.b, c.block.data(), stride,
                                    [&](int tx, int ty) { return c.blockTiles.data(c.src, tx, ty); });
        if (c.fetched)
            prefetchNextBlock(c);
    }
    return c.fetched;
}

#ifdef ZELTO_RESAMPLE_X86
// Block rows and straddling windows a fixed-phase tile handles at most; tiles
// reading more rows (strong reductions down) take the gathered rows.
const int kPhaseRows = 2 * TileDim + 4;
const int kPhaseSeams = 2;
const int kPhaseColumns = 3;
// Destination rows between a store and the row whose lines it requests.
const int kPhaseStoreAhead = 8;

// Eight elements from `first` (1..7) at the end of one tile row and the
// start of the next tile's row (none: zeros, the lanes then hold no tap),
// without touching anything past either row.
__attribute__((target("avx2"))) void seamWindowAvx2(const float* from, int first, const float* next, float* to)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i head = _mm256_cmpgt_epi32(_mm256_set1_epi32(first), lanes);
    const __m256 a = _mm256_maskload_ps(from, head);
    const __m256i shifted = _mm256_sub_epi32(lanes, _mm256_set1_epi32(first));
    const __m256 b = next ? _mm256_permutevar8x32_ps(_mm256_loadu_ps(next), shifted) : _mm256_setzero_ps();
    _mm256_store_ps(to, _mm256_blendv_ps(b, a, _mm256_castsi256_ps(head)));
}

// The tile column's plan, made when the tile's columns or block columns
// differ from the last tile's in that column.
const PhaseColumns& phaseColumnsOf(Context<float, LinearTap>& c, const Rect& t)
{
    const std::size_t tileColumn = std::size_t((t.left >> 6) - (c.colBase >> 6));
    if (c.phaseColumns.size() <= tileColumn)
        c.phaseColumns.resize(tileColumn + 1);
    PhaseColumns& pc = c.phaseColumns[tileColumn];
    const Rect key(t.left, c.b.left, t.right, c.b.right);
    if (pc.key == key)
        return pc;
    pc.key = key;
    const int n = t.width(), bw = c.b.width();
    int c0[TileDim];
    float fr[TileDim];
    bool inner[TileDim], anyInner;
    columnTaps(c, t, c0, fr, inner, anyInner);
    // Columns at the source's edge only after the groups (a tile at the
    // right border); the groups' columns all inner.
    const int innerColumns = int(std::find(inner, inner + n, false) - inner);
    pc.ok = std::find(inner + innerColumns, inner + n, true) == inner + n &&
            buildPhasePlan(pc.plan, innerColumns, c0, fr);
    if (!pc.ok)
        return pc;
    pc.used0 = c.b.left + c0[0];
    pc.used1 = c.b.left + c0[8 * pc.plan.groups - 1] + 2;
    pc.tail = n - 8 * pc.plan.groups;
    for (int j = 0; j < pc.tail; ++j) {
        const int i = 8 * pc.plan.groups + j;
        // The checked rule of border tiles, which inner columns pass unchanged.
        const std::int64_t sx = std::int64_t(c0[i]) + c.b.left;
        const bool skip = sx + 1 < c.cs.left || sx >= c.cs.right;
        pc.tailLeft[j] = skip ? -1 : c.b.left + clampTo(c0[i], 0, bw - 1);
        pc.tailRight[j] = c.b.left + clampTo(std::int64_t(c0[i]) + 1, 0, bw - 1);
        pc.tailFraction[j] = fr[i];
        if (!skip)
            pc.used1 = std::max(pc.used1, pc.tailRight[j] + 1);
    }
    pc.lastColumn = ((pc.used1 - 1) >> 6) - (pc.used0 >> 6);
    pc.seamCount = 0;
    for (int q = 0; q < pc.plan.groups; ++q) {
        const int x = pc.used0 + q * pc.plan.step;
        pc.column[q] = (x >> 6) - (pc.used0 >> 6);
        pc.offset[q] = x & 63;
        pc.seamOf[q] = pc.offset[q] > TileDim - 8 ? pc.seamCount++ : -1;
    }
    pc.ok = pc.seamCount <= kPhaseSeams && pc.lastColumn < kPhaseColumns;
    return pc;
}

// The tile row's plan, made when the tile's rows or block rows differ from
// the last tile's.
const PhaseRows& phaseRowsOf(Context<float, LinearTap>& c, const Rect& t)
{
    PhaseRows& pr = c.phaseRows;
    const Rect key(t.top, c.b.top, t.bottom, c.b.bottom);
    if (pr.key == key)
        return pr;
    pr.key = key;
    const int bh = c.b.height();
    pr.firstRow = bh;
    pr.lastRow = -1;
    for (int y = t.top; y < t.bottom; ++y) {
        const LinearTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        int* rr = pr.rowOf[y - t.top];
        if (sy < c.cs.top || sy >= c.cs.bottom) {
            rr[0] = -1;
            continue;
        }
        rr[0] = clampTo(sy - c.b.top, 0, bh - 1);
        rr[1] = clampTo(sy - c.b.top + 1, 0, bh - 1);
        pr.fraction[y - t.top] = r.fraction;
        pr.firstRow = std::min(pr.firstRow, rr[0]);
        pr.lastRow = std::max(pr.lastRow, rr[1]);
    }
    return pr;
}

// Float tiles whose columns repeat every eight (PhasePlan), with AVX2. The
// source rows are read where they lie in the source tiles: no block is
// copied. A window that straddles two tiles is put together in `seams`.
// False, with nothing written, when the tile does not qualify.
bool phaseTileF32(Context<float, LinearTap>& c, float* d, const Rect& t)
{
    if (c.b.height() > kPhaseRows)
        return false;
    const PhaseColumns& pc = phaseColumnsOf(c, t);
    if (!pc.ok)
        return false;
    const PhaseRows& pr = phaseRowsOf(c, t);
    const int firstRow = pr.firstRow, lastRow = pr.lastRow;
    if (lastRow < firstRow)
        return true;
    if (!c.grid.open(Rect(pc.used0, c.b.top + firstRow, pc.used1, c.b.top + lastRow + 1)))
        return false;
    // The rows are short pieces of many tiles, where the hardware does not
    // look ahead: the next tile along the row's source lines are requested.
    prefetchNextBlock(c);

    const PhasePlan& p = pc.plan;
    const int tx0 = pc.used0 >> 6;
    auto rowStart = [&](int tileColumn, int sy) {
        return c.grid.tile<float>(tx0 + tileColumn, sy >> 6) + std::size_t(sy & 63) * TileDim;
    };
    const float* windows[kPhaseRows][PhasePlan::kGroups];
    alignas(32) float seams[kPhaseRows][kPhaseSeams][8];
    for (int r = firstRow; r <= lastRow; ++r) {
        const int sy = c.b.top + r;
        const float* rows[kPhaseColumns];
        for (int k = 0; k <= pc.lastColumn; ++k)
            rows[k] = rowStart(k, sy);
        const float** w = windows[r - firstRow];
        for (int q = 0; q < p.groups; ++q) {
            const float* from = rows[pc.column[q]] + pc.offset[q];
            if (pc.seamOf[q] < 0) {
                w[q] = from;
                continue;
            }
            float* seam = seams[r - firstRow][pc.seamOf[q]];
            const float* next = pc.column[q] < pc.lastColumn ? rows[pc.column[q] + 1] : nullptr;
            seamWindowAvx2(from, TileDim - pc.offset[q], next, seam);
            w[q] = seam;
        }
    }
    // The columns after the groups, by the plain rule.
    auto plainColumns = [&](int r0, int r1, float g, float* out) {
        const int sy0 = c.b.top + r0, sy1 = c.b.top + r1;
        for (int i = 0; i < pc.tail; ++i) {
            const int a = pc.tailLeft[i], e = pc.tailRight[i];
            if (a < 0)
                continue;
            const float* u0 = rowStart((a >> 6) - tx0, sy0);
            const float* u1 = rowStart((e >> 6) - tx0, sy0);
            const float* l0 = rowStart((a >> 6) - tx0, sy1);
            const float* l1 = rowStart((e >> 6) - tx0, sy1);
            out[8 * p.groups + i] = Store<float>::from(
                bilinear<float>(g, pc.tailFraction[i], u0[a & 63], u1[e & 63], l0[a & 63], l1[e & 63]));
        }
    };
    for (int y = t.top; y < t.bottom; ++y) {
        const int* rr = pr.rowOf[y - t.top];
        if (rr[0] < 0)
            continue;
        const float* const* u = windows[rr[0] - firstRow];
        const float* const* l = windows[rr[1] - firstRow];
        float* out[2] = {d + std::size_t(y & 63) * TileDim + (t.left & 63), nullptr};
        float g[2] = {pr.fraction[y - t.top], 0.0f};
        // The destination tile's fresh lines are asked for a few rows ahead
        // of the stores, which otherwise wait for each of them.
        if ((y & 63) + kPhaseStoreAhead + 1 < TileDim)
            for (int o = 0; o < 2 * TileDim; o += 64 / int(sizeof(float)))
                __builtin_prefetch(out[0] + kPhaseStoreAhead * TileDim + o, 1);
        if (y + 1 < t.bottom && pr.rowOf[y + 1 - t.top][0] == rr[0] && pr.rowOf[y + 1 - t.top][1] == rr[1]) {
            out[1] = out[0] + TileDim;
            g[1] = pr.fraction[y + 1 - t.top];
            phaseRowsF32Avx2<2>(p, u, l, g, out);
            plainColumns(rr[0], rr[1], g[1], out[1]);
            ++y;
        } else {
            phaseRowsF32Avx2<1>(p, u, l, g, out);
        }
        plainColumns(rr[0], rr[1], g[0], out[0]);
    }
    return true;
}
#endif

#ifdef ZELTO_RESAMPLE_X86
// Row weights (2^b - G, G) of row fraction g as two 16-bit halves.
inline int rowWeights(float g, int b)
{
    const int G = int(g * float(1 << b));
    return (G << 16) | ((1 << b) - G);
}

// Where the next destination tile along the row starts reading its source
// tiles (at most two, in their first tile row). Those are pages nothing has
// touched yet, where the hardware takes a few misses before it follows the
// rows: PairedLines::row loads two of their lines with each row of this tile.
void nextPairedSources(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, PairedTile& p)
{
    p.next[0] = p.next[1] = nullptr;
    const IntegerRowPlan& rp = c.rowPlan;
    const int x0 = ((cp.used1 - 1) >> 6) + 1;
    const int x1 = std::min({(2 * cp.used1 - cp.used0 - 1) >> 6, x0 + 1, int(c.src.tilesX()) - 1});
    const int y0 = c.b.top + rp.firstRow;
    const int y1 = std::min((y0 | 63) + 1, c.b.top + rp.lastRow + 1);
    p.nextLines = y1 - y0;
    for (int tx = x0; tx <= x1; ++tx) {
        const std::uint8_t* data = c.grid.holds(tx, y0 >> 6) ? c.grid.tile<std::uint8_t>(tx, y0 >> 6)
                                                               : c.blockTiles.data(c.src, tx, y0 >> 6);
        if (!data)
            return;
        p.next[tx - x0] = data + std::size_t(y0 & 63) * TileDim;
    }
}

// The integer rows of a paired tile column (cp.paired) from the source
// tiles c.grid holds open.
void pairedTile(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, std::uint8_t* d, const Rect& t)
{
    const IntegerRowPlan& rp = c.rowPlan;
    PairedTile& p = c.paired;
    p.grid = &c.grid;
    p.tx0 = cp.used0 >> 6;
    p.start = cp.used0 & 63;
    p.lastColumn = cp.lastColumn;
    p.n = t.width();
    p.pairWeights = cp.pairWeights;
    p.k = c.colBits + c.rowBits;
    p.lastRow = c.b.top + rp.lastRow;
    p.plan = &rp;
    p.top = c.b.top;
    p.rows = t.height();
    p.out = d + std::size_t(t.top & 63) * TileDim + (t.left & 63);
    nextPairedSources(c, cp, p);
    if (c.wide512 && p.start == 0)
        pairedTileU8Avx512(p);
    else if (c.wide)
        pairedTileU8Avx2(p);
    else
        pairedTileU8(p);
}

// Phased tiles (IntegerColumnPlan::phases): each block row's H sums are
// made per phase for 64 / P consecutive source positions at once, pairs of
// neighbouring bytes side by side without a gather, and each destination
// row combines two H rows in 16-bit lanes before interleaving the phases.
// The integers are those of horizontalSumsU8 and verticalRowU8 (the same
// weights, S and rounding); with k = a + b <= 8, S + 2^(k-1) < 2^16.
const int kPhasedMaxBits = 8;
// Block row bytes a phased row reads from its first tap on: at most 32
// positions and their neighbours, from any phase start (at most one apart).
const int kPhasedSpan = 34;
// H row of a phased tile: the 64 / P sums of each phase in turn.
const std::size_t kPhasedStride = 64;

// What the row kernels of a phased tile read and write.
struct PhasedRows
{
    const std::uint8_t* const* rows = nullptr; // block rows [first, last], at the first tap of phase 0
    int first = 0, last = -1;
    int phases = 0;                // P, 2 or 4
    int shift[kMaxPhases] = {};    // phase j's first tap after phase 0's (0 or 1)
    int weights[kMaxPhases] = {};  // per phase, as IntegerColumnPlan::phaseWeights
    std::int16_t* sums = nullptr;  // H rows by block row
    const IntegerRowPlan* plan = nullptr;
    int k = 0;                     // a + b
    int destRows = 0, n = 0;       // destination rows and columns
    std::uint8_t* out = nullptr;   // the first destination row's first element
};

// Byte q of phase 0 then phase 1 in each 16-byte lane: destination columns
// in order.
alignas(32) const std::uint8_t kInterleavePhases[32] = {0, 8, 1, 9,  2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15,
                                                        0, 8, 1, 9,  2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};

// Destination row y of a phased tile: its H rows and row weights, and
// where it goes (whole tile rows in place, others through part); false
// when the row is not written.
struct PhasedDest
{
    const std::int16_t *hu = nullptr, *hl = nullptr;
    int weights = 0;
    std::uint8_t *out = nullptr, *to = nullptr;
};

inline bool phasedDest(const PhasedRows& w, int y, std::uint8_t* part, PhasedDest& d)
{
    const int* rr = w.plan->rowOf[y];
    if (rr[0] < 0)
        return false;
    d.hu = w.sums + std::size_t(rr[0]) * kPhasedStride;
    d.hl = w.sums + std::size_t(rr[1]) * kPhasedStride;
    d.weights = w.plan->weights[y];
    d.out = w.out + std::size_t(y) * TileDim;
    d.to = w.n == TileDim ? d.out : part;
    return true;
}

// S of 8 destination positions, rounded and shifted, from H rows hu, hl.
inline __m128i phasedSums8(const std::int16_t* hu, const std::int16_t* hl, __m128i wu, __m128i wl, __m128i round,
                           __m128i shift)
{
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hu));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hl));
    return _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(u, wu), _mm_mullo_epi16(l, wl)), round), shift);
}

// The H rows of a phased tile, 16 positions of a phase at a time.
__attribute__((target("sse2,ssse3"))) void phasedSumsU8(const PhasedRows& w)
{
    const int positions = TileDim / w.phases;
    for (int r = w.first; r <= w.last; ++r) {
        std::int16_t* h = w.sums + std::size_t(r) * kPhasedStride;
        for (int j = 0; j < w.phases; ++j) {
            const std::uint8_t* p = w.rows[r - w.first] + w.shift[j];
            const __m128i cw = _mm_set1_epi16(std::int16_t(w.weights[j]));
            for (int at = 0; at < positions; at += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
                const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(h + positions * j + at),
                                 _mm_maddubs_epi16(_mm_unpacklo_epi8(x, y), cw));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(h + positions * j + at + 8),
                                 _mm_maddubs_epi16(_mm_unpackhi_epi8(x, y), cw));
            }
        }
    }
}

// Four phases (4x enlargements): 16 positions per phase and H row, the
// destination bytes put in order by two rounds of unpacking.
__attribute__((target("sse2,ssse3"))) void fourPhaseTileU8(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m128i round = _mm_set1_epi16(std::int16_t(1 << (w.k - 1))), shift = _mm_cvtsi32_si128(w.k);
    alignas(16) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m128i wu = _mm_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m128i wl = _mm_set1_epi16(std::int16_t(dr.weights >> 16));
        // Positions 8q..8q+7 of the four phases: columns 32q..32q+31.
        for (int q = 0; q < 2; ++q) {
            __m128i v[4];
            for (int j = 0; j < 4; ++j)
                v[j] = phasedSums8(dr.hu + 16 * j + 8 * q, dr.hl + 16 * j + 8 * q, wu, wl, round, shift);
            const __m128i even = _mm_packus_epi16(v[0], v[2]), odd = _mm_packus_epi16(v[1], v[3]);
            const __m128i lo = _mm_unpacklo_epi8(even, odd), hi = _mm_unpackhi_epi8(even, odd);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dr.to + 32 * q), _mm_unpacklo_epi16(lo, hi));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dr.to + 32 * q + 16), _mm_unpackhi_epi16(lo, hi));
        }
        if (dr.to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

__attribute__((target("sse2,ssse3"))) void twoPhaseTileU8(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m128i round = _mm_set1_epi16(std::int16_t(1 << (w.k - 1))), shift = _mm_cvtsi32_si128(w.k);
    const __m128i interleave = _mm_load_si128(reinterpret_cast<const __m128i*>(kInterleavePhases));
    alignas(16) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m128i wu = _mm_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m128i wl = _mm_set1_epi16(std::int16_t(dr.weights >> 16));
        const std::int16_t *hu = dr.hu, *hl = dr.hl;
        std::uint8_t* const to = dr.to;
        const auto sums8 = [&](int at) { return phasedSums8(hu + at, hl + at, wu, wl, round, shift); };
        // Positions 8q..8q+7 of both phases: columns 16q..16q+15.
        for (int q = 0; q < 4; ++q)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * q),
                             _mm_shuffle_epi8(_mm_packus_epi16(sums8(8 * q), sums8(32 + 8 * q)), interleave));
        if (to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// S of 16 destination positions (of one phase), rounded and shifted, from
// H rows hu, hl.
__attribute__((target("avx2"))) inline __m256i twoPhaseSums16(const std::int16_t* hu, const std::int16_t* hl,
                                                              __m256i wu, __m256i wl, __m256i round, __m128i shift)
{
    const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hu));
    const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hl));
    return _mm256_srl_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(u, wu), _mm256_mullo_epi16(l, wl)), round), shift);
}

// The same 32 positions (64 columns) at a time.
__attribute__((target("avx2"))) void twoPhaseTileU8Avx2(const PhasedRows& w)
{
    for (int r = w.first; r <= w.last; ++r) {
        std::int16_t* h = w.sums + std::size_t(r) * kPhasedStride;
        for (int j = 0; j < 2; ++j) {
            const std::uint8_t* p = w.rows[r - w.first] + w.shift[j];
            const __m256i cw = _mm256_set1_epi16(std::int16_t(w.weights[j]));
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
            // Positions 0-7 | 16-23 and 8-15 | 24-31, put back in order.
            const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(x, y), cw);
            const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(x, y), cw);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 32 * j), _mm256_permute2x128_si256(lo, hi, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + 32 * j + 16), _mm256_permute2x128_si256(lo, hi, 0x31));
        }
    }
    const __m256i round = _mm256_set1_epi16(std::int16_t(1 << (w.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(w.k);
    const __m256i interleave = _mm256_load_si256(reinterpret_cast<const __m256i*>(kInterleavePhases));
    alignas(32) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m256i wu = _mm256_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m256i wl = _mm256_set1_epi16(std::int16_t(dr.weights >> 16));
        const std::int16_t *hu = dr.hu, *hl = dr.hl;
        std::uint8_t* const to = dr.to;
        // Lanes of half q: positions 16q..16q+7 | 16q+8..16q+15, i.e.
        // columns 32q..32q+15 | 32q+16..32q+31 once interleaved.
        for (int q = 0; q < 2; ++q) {
            const __m256i b = _mm256_packus_epi16(twoPhaseSums16(hu + 16 * q, hl + 16 * q, wu, wl, round, shift),
                                                  twoPhaseSums16(hu + 32 + 16 * q, hl + 32 + 16 * q, wu, wl, round, shift));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 32 * q), _mm256_shuffle_epi8(b, interleave));
        }
        if (to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// The same 16 positions (64 columns) per destination row at a time.
__attribute__((target("avx2"))) void fourPhaseTileU8Avx2(const PhasedRows& w)
{
    phasedSumsU8(w);
    const __m256i round = _mm256_set1_epi16(std::int16_t(1 << (w.k - 1)));
    const __m128i shift = _mm_cvtsi32_si128(w.k);
    alignas(32) std::uint8_t part[TileDim];
    PhasedDest dr;
    for (int y = 0; y < w.destRows; ++y) {
        if (!phasedDest(w, y, part, dr))
            continue;
        const __m256i wu = _mm256_set1_epi16(std::int16_t(dr.weights & 0xffff));
        const __m256i wl = _mm256_set1_epi16(std::int16_t(dr.weights >> 16));
        __m256i v[4];
        for (int j = 0; j < 4; ++j)
            v[j] = twoPhaseSums16(dr.hu + 16 * j, dr.hl + 16 * j, wu, wl, round, shift);
        // Per lane as in fourPhaseTileU8: the low lanes hold columns 0-31,
        // the high lanes 32-63.
        const __m256i even = _mm256_packus_epi16(v[0], v[2]), odd = _mm256_packus_epi16(v[1], v[3]);
        const __m256i lo = _mm256_unpacklo_epi8(even, odd), hi = _mm256_unpackhi_epi8(even, odd);
        const __m256i a = _mm256_unpacklo_epi16(lo, hi), b = _mm256_unpackhi_epi16(lo, hi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dr.to), _mm256_permute2x128_si256(a, b, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dr.to + 32), _mm256_permute2x128_si256(a, b, 0x31));
        if (dr.to != dr.out)
            std::memcpy(dr.out, part, std::size_t(w.n));
    }
}

// The integer rows of a phased tile column from the source tiles c.grid
// holds open.
void phasedTile(Context<std::uint8_t, LinearTap>& c, const IntegerColumnPlan& cp, std::uint8_t* d, const Rect& t)
{
    const IntegerRowPlan& rp = c.rowPlan;
    const int firstRow = rp.firstRow, lastRow = rp.lastRow;
    const int start = c.b.left + cp.phaseStart[0], tx = start >> 6, off = start & 63;
    // Rows whose bytes cross into the next tile column are put together
    // first, all of them before any is read (reading a copy just stored
    // stalls the loads).
    const bool seam = off + kPhasedSpan > TileDim;
    if (seam)
        c.phasedCopies.resize(std::size_t(lastRow - firstRow + 1) * 2 * TileDim);
    c.phasedRows.resize(std::size_t(lastRow - firstRow + 1));
    for (int r = firstRow; r <= lastRow; ++r) {
        const int sy = c.b.top + r;
        const std::uint8_t* a = c.grid.tile<std::uint8_t>(tx, sy >> 6) + std::size_t(sy & 63) * TileDim;
        // Rows a few ahead lie in other pages (tiles) than this one's
        // neighbours, where the hardware does not look ahead.
        if (r + kRowsAhead <= lastRow) {
            const int ay = sy + kRowsAhead;
            for (int k = 0; k <= cp.lastColumn; ++k)
                __builtin_prefetch(c.grid.tile<std::uint8_t>(tx + k, ay >> 6) + std::size_t(ay & 63) * TileDim);
        }
        if (!seam) {
            c.phasedRows[std::size_t(r - firstRow)] = a + off;
            continue;
        }
        std::uint8_t* to = c.phasedCopies.data() + std::size_t(r - firstRow) * 2 * TileDim;
        std::memcpy(to, a, TileDim);
        // Past the last tile column the bytes feed no kept column.
        if (cp.lastColumn > 0)
            std::memcpy(to + TileDim, c.grid.tile<std::uint8_t>(tx + 1, sy >> 6) + std::size_t(sy & 63) * TileDim,
                        TileDim);
        else
            std::memset(to + TileDim, 0, TileDim);
        c.phasedRows[std::size_t(r - firstRow)] = to + off;
    }
    c.sums.resize(std::size_t(c.b.height()) * kPhasedStride);
    PhasedRows w;
    w.rows = c.phasedRows.data();
    w.first = firstRow;
    w.last = lastRow;
    w.phases = cp.phases;
    for (int j = 0; j < cp.phases; ++j) {
        w.shift[j] = cp.phaseStart[j] - cp.phaseStart[0];
        w.weights[j] = cp.phaseWeights[j];
    }
    w.sums = c.sums.data();
    w.plan = &rp;
    w.k = c.colBits + c.rowBits;
    w.destRows = t.height();
    w.n = t.width();
    w.out = d + std::size_t(t.top & 63) * TileDim + (t.left & 63);
    if (w.phases == 4 && c.wide)
        fourPhaseTileU8Avx2(w);
    else if (w.phases == 4)
        fourPhaseTileU8(w);
    else if (c.wide)
        twoPhaseTileU8Avx2(w);
    else
        twoPhaseTileU8(w);
}

// The exact integer rows for an interior 8-bit tile; false (nothing
// written) when some group's taps do not fit one window.
bool integerTile(Context<std::uint8_t, LinearTap>& c, std::uint8_t* d, const Rect& t)
{
    const int n = t.width(), bw = c.b.width(), bh = c.b.height();
    const std::size_t tileColumn = std::size_t((t.left >> 6) - (c.colBase >> 6));
    if (c.columnPlans.size() <= tileColumn)
        c.columnPlans.resize(tileColumn + 1);
    IntegerColumnPlan& cp = c.columnPlans[tileColumn];
    const Rect columnKey(t.left, c.b.left, t.right, c.b.right);
    if (cp.key != columnKey) {
        cp.key = columnKey;
        int c0[TileDim] = {};
        float fr[TileDim] = {};
        cp.ok = true;
        for (int i = 0; i < n && cp.ok; ++i) {
            const LinearTap& tap = c.cols[std::size_t(t.left + i - c.colBase)];
            c0[i] = Frame::clampInt(std::int64_t(tap.index) + c.srcRect.left - c.b.left);
            fr[i] = tap.fraction;
            // Interior columns only: both taps in the block, none at the edge.
            cp.ok = !(tap.edge || c0[i] < 0 || c0[i] + 1 >= bw);
        }
        // A tile without columns has no plan: the code below reads its last column.
        cp.ok = n > 0 && cp.ok && buildIntegerColumns(cp.ic, n, c0, fr, c.colBits);
        if (cp.ok) {
            cp.used0 = c.b.left + cp.ic.base[0];
            cp.used1 = c.b.left + c0[n - 1] + 2;
            cp.lastColumn = ((cp.used1 - 1) >> 6) - (cp.used0 >> 6);
            for (int g = 0; g < cp.ic.groups; ++g) {
                const int ax = c.b.left + cp.ic.base[g];
                cp.column[g] = (ax >> 6) - (cp.used0 >> 6);
                cp.offset[g] = ax & 63;
            }
            cp.paired = true;
            for (int i = 1; i < n && cp.paired; ++i)
                cp.paired = c0[i] == c0[0] + 2 * i && fr[i] == fr[0];
            const int f = int(fr[0] * float(1 << c.colBits));
            cp.pairWeights = (f << 8) | ((1 << c.colBits) - f);
            cp.phases = 0;
            for (int phases = 2; phases <= kMaxPhases && !cp.paired && !cp.phases; phases *= 2) {
                bool fits = n >= phases;
                for (int i = 1; i < n && fits; ++i)
                    fits = i < phases ? c0[i] - c0[0] <= 1
                                      : c0[i] == c0[i - phases] + 1 && fr[i] == fr[i - phases];
                if (!fits)
                    continue;
                cp.phases = phases;
                for (int j = 0; j < phases; ++j) {
                    const int fj = int(fr[j] * float(1 << c.colBits));
                    cp.phaseStart[j] = c0[j];
                    cp.phaseWeights[j] = (fj << 8) | ((1 << c.colBits) - fj);
                }
            }
        }
    }
    if (!cp.ok)
        return false;
    const IntegerColumns& ic = cp.ic;
    IntegerRowPlan& rp = c.rowPlan;
    const Rect rowKey(t.top, c.b.top, t.bottom, c.b.bottom);
    if (rp.key != rowKey) {
        rp.key = rowKey;
        rp.firstRow = bh;
        rp.lastRow = -1;
        for (int y = t.top; y < t.bottom; ++y) {
            const LinearTap& r = c.rows[std::size_t(y - c.rowBase)];
            const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
            int* rr = rp.rowOf[y - t.top];
            if (sy < c.cs.top || sy >= c.cs.bottom) {
                rr[0] = -1;
                continue;
            }
            rr[0] = clampTo(sy - c.b.top, 0, bh - 1);
            rr[1] = clampTo(sy - c.b.top + 1, 0, bh - 1);
            rp.weights[y - t.top] = rowWeights(r.fraction, c.rowBits);
            rp.firstRow = std::min(rp.firstRow, rr[0]);
            rp.lastRow = std::max(rp.lastRow, rr[1]);
        }
    }
    const int firstRow = rp.firstRow, lastRow = rp.lastRow;
    if (lastRow < firstRow)
        return true;
    const int stride = 8 * ic.groups;
    c.sums.resize(std::size_t(bh) * std::size_t(stride));
    // The rows are read where they lie in the source tiles (only the tiles
    // under the taps are opened); a window that straddles two tiles is put
    // together in `seams`.
    const int used0 = cp.used0, lastColumn = cp.lastColumn;
    const int* column = cp.column;
    const int* offset = cp.offset;
    // The tiles to the right along the tile row are opened with these
    // (the next tiles of the walk read them).
    const Rect used(used0, c.b.top + firstRow, cp.used1, c.b.top + lastRow + 1);
    const bool inPlace =
        lastColumn <= IntegerColumns::kGroups &&
        c.grid.openAlong(used, Rect(used.left, used.top, std::min(c.src.width(), c.cs.right + 1), used.bottom));
    if (inPlace && cp.paired && c.colBits + c.rowBits <= kPairedMaxBits) {
        pairedTile(c, cp, d, t);
        return true;
    }
    if (inPlace && cp.phases && c.colBits + c.rowBits <= kPhasedMaxBits) {
        phasedTile(c, cp, d, t);
        return true;
    }
    if (!inPlace && !fetchBlock(c))
        return true;
    const std::uint8_t* windows[IntegerColumns::kGroups];
    alignas(16) std::uint8_t seams[IntegerColumns::kGroups][16];
    const std::uint8_t* rowPtr[IntegerColumns::kGroups + 1];
    for (int r = firstRow; r <= lastRow; ++r) {
        if (!inPlace) {
            for (int g = 0; g < ic.groups; ++g)
                windows[g] = c.block.data() + std::size_t(r) * std::size_t(bw) + ic.base[g];
        } else {
            const int sy = c.b.top + r;
            for (int k = 0; k <= lastColumn; ++k)
                rowPtr[k] = c.grid.tile<std::uint8_t>((used0 >> 6) + k, sy >> 6) + std::size_t(sy & 63) * TileDim;
            // Rows a few ahead lie in other pages (tiles) than this one's
            // neighbours, where the hardware does not look ahead.
            if (r + kRowsAhead <= lastRow) {
                const int ay = sy + kRowsAhead;
                for (int k = 0; k <= lastColumn; ++k)
                    __builtin_prefetch(c.grid.tile<std::uint8_t>((used0 >> 6) + k, ay >> 6) +
                                       std::size_t(ay & 63) * TileDim);
            }
            for (int g = 0; g < ic.groups; ++g) {
                const std::uint8_t* row = rowPtr[column[g]];
                const int off = offset[g];
                if (off <= TileDim - 16) {
                    windows[g] = row + off;
                    continue;
                }
                const int first = TileDim - off;
                std::memcpy(seams[g], row + off, std::size_t(first));
                if (column[g] + 1 <= lastColumn)
                    std::memcpy(seams[g] + first, rowPtr[column[g] + 1], std::size_t(16 - first));
                else
                    std::memset(seams[g] + first, 0, std::size_t(16 - first));
                windows[g] = seams[g];
            }
        }
        if (c.wide)
            horizontalSumsU8Avx2(ic, windows, c.sums.data() + std::size_t(r) * stride);
        else
            horizontalSumsU8(ic, windows, c.sums.data() + std::size_t(r) * stride);
    }
    const int b = c.rowBits, k = c.colBits + b;
    alignas(16) std::uint8_t row[TileDim];
    for (int y = t.top; y < t.bottom; ++y) {
        const int* rr = rp.rowOf[y - t.top];
        if (rr[0] < 0)
            continue;
        const int weights = rp.weights[y - t.top];
        const std::int16_t* hu = c.sums.data() + std::size_t(rr[0]) * stride;
        const std::int16_t* hl = c.sums.data() + std::size_t(rr[1]) * stride;
        // Whole tile rows are written in place, others through `row`.
        std::uint8_t* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        std::uint8_t* to = stride == n ? out : row;
        if (c.wide)
            verticalRowU8Avx2(hu, hl, stride, weights, k, to);
        else
            verticalRowU8(hu, hl, stride, weights, k, to);
        if (to != out)
            std::memcpy(out, row, std::size_t(n));
    }
    return true;
}
#endif

template <class T>
void bilinearTile(Context<T, LinearTap>& c, T* d, const Rect& t)
{
#ifdef ZELTO_RESAMPLE_X86
    if constexpr (std::is_same<T, std::uint8_t>::value)
        if (c.colBits > 0 && integerTile(c, d, t))
            return;
#endif
#ifdef ZELTO_RESAMPLE_X86
    if constexpr (std::is_same<T, float>::value)
        if (c.wide && phaseTileF32(c, d, t))
            return;
#endif
    const int bw = c.b.width(), bh = c.b.height();
    int c0[TileDim];
    float fr[TileDim];
    bool anyInner = false;
    bool inner[TileDim];
    const bool edgeTile = columnTaps(c, t, c0, fr, inner, anyInner);
    const int n = t.width();
    if (!fetchBlock(c))
        return;
    // 8-bit and float interior tiles take the vector rows where the
    // processor has them; the 8-bit rows skip groups that do not fit, so a
    // tile at the border takes them for its inner groups as well.
    const bool byGroup = std::is_same<T, std::uint8_t>::value;
    bool vector = false;
    VectorColumns vc;
    const bool wide = c.wide;
    (void)wide;
#ifdef ZELTO_RESAMPLE_X86
    if (kVectorRows<T> && (byGroup ? anyInner : !edgeTile) && cpuSimdLevel() > 0) {
        int taps[TileDim][4];
        // Outer columns get harmless taps: their groups are left to the
        // checked path and their positions may be far outside the block.
        for (int i = 0; i < n; ++i) {
            taps[i][0] = inner[i] ? c0[i] : 0;
            taps[i][1] = inner[i] ? c0[i] + 1 : 0;
        }
        buildVectorColumns(vc, n, taps, 2);
        allGroupsFit<T>(vc);
        for (int k = 0; k < vc.groups && edgeTile; ++k)
            vc.fits[k] = vc.fits[k] && inner[4 * k] && inner[4 * k + 1] && inner[4 * k + 2] && inner[4 * k + 3];
        noteFits(vc, n);
        for (int i = 0; i < 4 * vc.groups; ++i) {
            vc.weight[0][i >> 2][i & 3] = 1.0f - fr[i];
            vc.weight[1][i >> 2][i & 3] = fr[i];
        }
        vector = true;
    }
    // Fewer block rows than the tile's rows: gather every float block row once.
    bool gathered = false;
    if constexpr (std::is_same<T, float>::value)
        if (vector && bh <= 2 * t.height()) {
            c.gathered.resize(std::size_t(bh) * 2 * TileDim);
            if (wide)
                buildWindows(vc, 2);
            for (int r = 0; r < bh; ++r) {
                const float* row = c.block.data() + std::size_t(r) * std::size_t(bw);
                float* to = c.gathered.data() + std::size_t(r) * 2 * TileDim;
                if (wide)
                    gatherRowF32Avx2(vc, row, 2, to);
                else
                    gatherRowF32(vc, row, 2, to);
            }
            gathered = true;
        }
#endif
    for (int y = t.top; y < t.bottom; ++y) {
        const LinearTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        if (sy < c.cs.top || sy >= c.cs.bottom)
            continue;
        const int r0 = clampTo(sy - c.b.top, 0, bh - 1);
        const int r1 = clampTo(sy - c.b.top + 1, 0, bh - 1);
        const T* u = c.block.data() + std::size_t(r0) * std::size_t(bw);
        const T* l = c.block.data() + std::size_t(r1) * std::size_t(bw);
        const float g = r.fraction;
        T* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
#ifdef ZELTO_RESAMPLE_X86
        if constexpr (std::is_same<T, std::uint8_t>::value)
            if (vector) {
                if (wide)
                    bilinearRowU8Avx2(vc, u, l, g, out);
                else
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            bilinearRowU8(vc, u, l, g, out, k);
            }
        if constexpr (std::is_same<T, float>::value) {
            if (vector && gathered) {
                const float* gu = c.gathered.data() + std::size_t(r0) * 2 * TileDim;
                const float* gl = c.gathered.data() + std::size_t(r1) * 2 * TileDim;
                if (wide)
                    bilinearGatheredRowF32Avx2(vc, gu, gl, g, out);
                else
                    bilinearGatheredRowF32(vc, gu, gl, g, out);
            } else if (vector) {
                if (wide)
                    bilinearRowF32Avx2(vc, u, l, g, out);
                else
                    bilinearRowF32(vc, u, l, g, out);
            }
        }
#endif
        if (!edgeTile) {
            forScalarColumns(vc, vector, n, [&](int i) {
                const int a = c0[i];
                out[i] = Store<T>::from(bilinear<T>(g, fr[i], u[a], u[a + 1], l[a], l[a + 1]));
            });
            continue;
        }
        forScalarColumns(vc, vector, n, [&](int i) {
            const std::int64_t sx = std::int64_t(c0[i]) + c.b.left;
            if (sx + 1 < c.cs.left || sx >= c.cs.right)
                return;
            const int a = clampTo(c0[i], 0, bw - 1), e = clampTo(std::int64_t(c0[i]) + 1, 0, bw - 1);
            out[i] = Store<T>::from(bilinear<T>(g, fr[i], u[a], u[e], l[a], l[e]));
        });
    }
}

#ifdef ZELTO_RESAMPLE_X86
// The vector columns of the bicubic tile in hand, kept for the next tiles
// while they read the same block columns with the same weights (every inner
// tile of an enlargement by a whole factor does): made once, not per tile.
template <class T>
void planCubicColumns(CubicColumnPlan& p, int n, const std::int32_t* first, const bool* columnOk, bool all,
                      const CubicTap* cols, bool wide, bool wide512)
{
    bool same = p.n == n;
    for (int i = 0; i < n && same; ++i)
        same = p.first[i] == first[i] && p.columnOk[i] == columnOk[i] &&
               std::memcmp(p.w[i], cols[i].w, sizeof p.w[i]) == 0;
    if (same)
        return;
    p.n = n;
    std::copy_n(first, n, p.first);
    std::copy_n(columnOk, n, p.columnOk);
    for (int i = 0; i < n; ++i)
        std::copy_n(cols[i].w, 4, p.w[i]);
    VectorColumns& vc = p.vc;
    // Outer columns get harmless taps, as in the bilinear tiles.
    int taps[TileDim][4];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 4; ++j)
            taps[i][j] = columnOk[i] ? first[i] + j : 0;
    buildVectorColumns(vc, n, taps, 4);
    allGroupsFit<T>(vc);
    for (int k = 0; k < vc.groups && !all; ++k)
        vc.fits[k] = vc.fits[k] && columnOk[4 * k] && columnOk[4 * k + 1] && columnOk[4 * k + 2] &&
                     columnOk[4 * k + 3];
    noteFits(vc, n);
    p.everyGroup = std::all_of(vc.fits, vc.fits + vc.groups, [](bool f) { return f; });
    for (int i = 0; i < 4 * vc.groups; ++i)
        for (int j = 0; j < 4; ++j)
            vc.weight[j][i >> 2][i & 3] = cols[i].w[j];
    if (std::is_same<T, float>::value && wide)
        buildWindows(vc, 4);
    p.every16 = wide512;
    for (int q = 0; wide512 && 4 * q + 3 < vc.groups; ++q) {
        const int* f = vc.first + 16 * q;
        bool fits = vc.fits[4 * q] && vc.fits[4 * q + 1] && vc.fits[4 * q + 2] && vc.fits[4 * q + 3];
        for (int e = 0; e < 16; ++e) {
            const int d = f[e] - f[0];
            fits = fits && d >= 0 && d + 4 <= 16;
            for (int j = 0; j < 4; ++j)
                p.lane16[j][q][e] = (d + j) & 15;
        }
        p.every16 = p.every16 && fits;
    }
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions and permutations for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The gathered taps of a block row (see gatherRowU8) sixteen columns at a
// time with AVX-512, for tiles whose groups all fit in fours (every16): the
// window is converted to floats once and each tap column is a permutation
// of it, times the column weights. The same values as the narrower gathers,
// which make the last groups that are not four and the other tiles' rows.
__attribute__((target("avx512f"))) void gatherRowU8Avx512(const CubicColumnPlan& p, const std::uint8_t* row,
                                                         float* out)
{
    const VectorColumns& vc = p.vc;
    int k = 0;
    for (; k + 3 < vc.groups; k += 4) {
        const int q = k >> 2;
        const __m512 w = _mm512_cvtepi32_ps(
            _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + vc.first[16 * q]))));
        for (int j = 0; j < 4; ++j) {
            const __m512 v = _mm512_permutexvar_ps(_mm512_load_si512(p.lane16[j][q]), w);
            _mm512_storeu_ps(out + j * TileDim + 4 * k, _mm512_mul_ps(v, _mm512_loadu_ps(vc.weight[j][k])));
        }
    }
    for (; k < vc.groups; ++k)
        if (vc.fits[k])
            gatherRowU8(vc, row, 4, out, k);
}

__attribute__((target("avx512f"))) void gatherRowF32Avx512(const CubicColumnPlan& p, const float* row, float* out)
{
    const VectorColumns& vc = p.vc;
    int k = 0;
    for (; k + 3 < vc.groups; k += 4) {
        const int q = k >> 2;
        const __m512 w = _mm512_loadu_ps(row + vc.first[16 * q]);
        for (int j = 0; j < 4; ++j) {
            const __m512 v = _mm512_permutexvar_ps(_mm512_load_si512(p.lane16[j][q]), w);
            _mm512_storeu_ps(out + j * TileDim + 4 * k, _mm512_mul_ps(v, _mm512_loadu_ps(vc.weight[j][k])));
        }
    }
    if (k < vc.groups)
        gatherRowF32(vc, row, 4, out, k);
}
#pragma GCC diagnostic pop
#endif

template <class T>
void bicubicTile(Context<T, CubicTap>& c, T* d, const Rect& t)
{
    if (!fetchBlock(c))
        return;
    const int bw = c.b.width(), bh = c.b.height();
    const int sw = c.src.width(), sh = c.src.height();
    const int n = t.width();
    const CubicTap* cols = c.cols.data() + (t.left - c.colBase);
    // Per column: the anchor's source column, whether it lies in the clipped
    // source, and whether its four taps lie in the block unclamped (from
    // block column first[i] on).
    std::int64_t sxs[TileDim];
    std::int32_t first[TileDim];
    bool directOk[TileDim], inside[TileDim], columnOk[TileDim];
    bool any = false, all = true;
    for (int i = 0; i < n; ++i) {
        sxs[i] = std::int64_t(cols[i].index) + c.srcRect.left;
        const std::int64_t f = sxs[i] - 1 - c.b.left;
        directOk[i] = !cols[i].edge && f >= 0 && f + 3 < bw;
        first[i] = directOk[i] ? std::int32_t(f) : 0;
        inside[i] = sxs[i] >= c.cs.left && sxs[i] < c.cs.right;
        columnOk[i] = directOk[i] && inside[i];
        any = any || columnOk[i];
        all = all && columnOk[i];
    }
    // 8-bit and float tiles whose taps lie in the block without clamping
    // take the vector rows where the processor has them.
    bool gathered = false; // block rows gathered (see gatherRowU8)
    bool vector = false;
    const VectorColumns& vc = c.cubic.vc;
    const bool wide = c.wide;
    (void)wide;
    (void)any;
    (void)all;
    // Gathered bicubic rows take the 16-lane form where AVX-512 is there.
    const bool wide512 = wide && cpuHasAvx512();
    (void)wide512;
#ifdef ZELTO_RESAMPLE_X86
    if (kVectorRows<T> && cpuSimdLevel() > 0) {
        // A tile at the channel's border still takes them for its inner
        // groups (the 8-bit rows skip the others, the float ones write them
        // aside).
        vector = any;
        if (vector)
            planCubicColumns<T>(c.cubic, n, first, columnOk, all, cols, wide, wide512);
    }
    // Fewer block rows than the tile's rows: gather every block row once.
    if (vector && bh <= 2 * t.height()) {
        c.gathered.resize(std::size_t(bh) * 4 * TileDim);
        for (int r = 0; r < bh; ++r) {
            const T* row = c.block.data() + std::size_t(r) * std::size_t(bw);
            float* to = c.gathered.data() + std::size_t(r) * 4 * TileDim;
            if constexpr (std::is_same<T, std::uint8_t>::value) {
                if (wide512 && c.cubic.every16)
                    gatherRowU8Avx512(c.cubic, row, to);
                else if (wide)
                    gatherRowU8Avx2(vc, row, 4, to);
                else
                    gatherRowU8(vc, row, 4, to);
            }
            if constexpr (std::is_same<T, float>::value) {
                if (wide512 && c.cubic.every16)
                    gatherRowF32Avx512(c.cubic, row, to);
                else if (wide)
                    gatherRowF32Avx2(vc, row, 4, to);
                else
                    gatherRowF32(vc, row, 4, to);
            }
        }
        gathered = true;
    }
#endif
    for (int y = t.top; y < t.bottom; ++y) {
        const CubicTap& r = c.rows[std::size_t(y - c.rowBase)];
        const std::int64_t sy = std::int64_t(r.index) + c.srcRect.top;
        if (sy < c.cs.top || sy >= c.cs.bottom)
            continue;
        // The block lies in the channel, so rows read unclamped (rowOk) are
        // their own clamped rows.
        const std::int64_t top = sy - 1 - c.b.top;
        const bool rowOk = !r.edge && top >= 0 && top + 3 < bh;
        const T* rowDirect[4];
        const T* rowClamped[4];
        int rowIndex[4];
        for (int k = 0; k < 4; ++k) {
            rowIndex[k] = clampTo(top + k, 0, bh - 1);
            rowDirect[k] = c.block.data() + std::size_t(rowIndex[k]) * std::size_t(bw);
            rowClamped[k] = rowOk ? rowDirect[k]
                                  : c.block.data() +
                                        std::size_t(clampTo(clampTo(sy - 1 + k, 0, sh - 1) - std::int64_t(c.b.top), 0,
                                                            bh - 1)) *
                                            std::size_t(bw);
        }
        T* out = d + std::size_t(y & 63) * TileDim + (t.left & 63);
        const bool rowVector = vector && rowOk;
        // The next destination row from the same source rows (same index,
        // hence the same edge and checks) goes with this one.
        const CubicTap* next = nullptr;
        if (rowVector && gathered && y + 1 < t.bottom && c.rows[std::size_t(y + 1 - c.rowBase)].index == r.index)
            next = &c.rows[std::size_t(y + 1 - c.rowBase)];
#ifdef ZELTO_RESAMPLE_X86
        const float* rows[4] = {};
        if (rowVector && gathered)
            for (int k = 0; k < 4; ++k)
                rows[k] = c.gathered.data() + std::size_t(rowIndex[k]) * 4 * TileDim;
        const float* const wy[2] = {r.w, next ? next->w : r.w};
        T* const outs[2] = {out, out + TileDim};
        if constexpr (std::is_same<T, std::uint8_t>::value) {
            if (rowVector && gathered) {
                if (wide512)
                    next ? bicubicGatheredRowU8Avx512<2>(vc, rows, wy, outs)
                         : bicubicGatheredRowU8Avx512<1>(vc, rows, wy, outs);
                else if (wide)
                    next ? bicubicGatheredRowU8Avx2<2>(vc, rows, wy, outs) : bicubicGatheredRowU8Avx2<1>(vc, rows, wy, outs);
                else
                    next ? bicubicGatheredRowU8<2>(vc, rows, wy, outs) : bicubicGatheredRowU8<1>(vc, rows, wy, outs);
            } else if (rowVector) {
                if (wide)
                    bicubicRowU8Avx2(vc, rowDirect, r.w, out);
                else
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            bicubicRowU8(vc, rowDirect, r.w, out, k);
            }
        }
        if constexpr (std::is_same<T, float>::value) {
            // The float rows write every group: where some may not be
            // written (columns at the channel's border, which the plain rule
            // makes or leaves as they are), they write into `spare`, and the
            // groups that fit are copied out.
            alignas(64) float spare[2][TileDim];
            const bool aside = rowVector && !c.cubic.everyGroup;
            float* const to[2] = {aside ? spare[0] : outs[0], aside ? spare[1] : outs[1]};
            if (rowVector && gathered) {
                if (wide512)
                    next ? bicubicGatheredRowF32Avx512<2>(vc, rows, wy, to)
                         : bicubicGatheredRowF32Avx512<1>(vc, rows, wy, to);
                else if (wide)
                    next ? bicubicGatheredRowF32Avx2<2>(vc, rows, wy, to) : bicubicGatheredRowF32Avx2<1>(vc, rows, wy, to);
                else
                    next ? bicubicGatheredRowF32<2>(vc, rows, wy, to) : bicubicGatheredRowF32<1>(vc, rows, wy, to);
            } else if (rowVector) {
                if (wide)
                    bicubicRowF32Avx2(vc, rowDirect, r.w, to[0]);
                else
                    bicubicRowF32(vc, rowDirect, r.w, to[0]);
            }
            if (aside)
                for (int e = 0; e < (next ? 2 : 1); ++e)
                    for (int k = 0; k < vc.groups; ++k)
                        if (vc.fits[k])
                            std::memcpy(outs[e] + 4 * k, to[e] + 4 * k, 4 * sizeof(float));
        }
#endif
        const auto scalarRow = [&](const CubicTap& rt, T* o) {
            forScalarColumns(vc, rowVector, n, [&](int i) {
                if (!inside[i])
                    return;
                const CubicTap& col = cols[i];
                float acc = 0.0f;
                if (rowOk && directOk[i]) {
                    // Direct taps are four neighbours in each row.
                    for (int k = 0; k < 4; ++k) {
                        const T* p = rowDirect[k] + first[i];
                        acc = cubicTerm<T>(acc, p[0], col.w[0], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[1], col.w[1], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[2], col.w[2], rt.w[k]);
                        acc = cubicTerm<T>(acc, p[3], col.w[3], rt.w[k]);
                    }
                } else {
                    int clamped[4];
                    for (int j = 0; j < 4; ++j)
                        clamped[j] = clampTo(clampTo(sxs[i] - 1 + j, 0, sw - 1) - std::int64_t(c.b.left), 0, bw - 1);
                    for (int k = 0; k < 4; ++k)
                        for (int j = 0; j < 4; ++j)
                            acc = cubicTerm<T>(acc, rowClamped[k][clamped[j]], col.w[j], rt.w[k]);
                }
                o[i] = Store<T>::from(acc);
            });
        };
        scalarRow(r, out);
        if (next) {
            scalarRow(*next, out + TileDim);
            ++y;
        }
    }
}

template <class T, class Tap>
bool resampleInterp(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                    ProgressData* progress, int reach,
                    void (*tileFn)(Context<T, Tap>&, T*, const Rect&))
{
    const std::int64_t dw = Frame::width64(dstRect), dh = Frame::height64(dstRect);
    // An inverted destination rectangle describes no area: nothing to do.
    if (dw < 0 || dh < 0)
        return true;
    const Rect cd = Frame::clipTo(dstRect, dst);
    const bool wide = cpuSimdLevel() > 0 && cpuHasAvx2();
    Context<T, Tap> c{src, dstRect, srcRect, Frame::clipTo(srcRect, src), {}, {}, cd.left, cd.top, {}, Rect(),
                      wide, wide && cpuHasAvx512(), {}};
    // The grid's tiles are read through block holds unless the destination
    // is the source, whose tiles the destination writes then change.
    c.grid.setBlockHolds(&dst != &src);
    Frame::TileProgress prog(progress, Frame::area64(cd));
    if (cd.isEmpty())
        return true;
    const float scaleX = float(Frame::width64(srcRect)) / float(dw);
    const float scaleY = float(Frame::height64(srcRect)) / float(dh);
    buildTaps(c.cols, std::int64_t(cd.left) - dstRect.left, std::int64_t(cd.right) - dstRect.left,
              Frame::width64(srcRect), scaleX);
    buildTaps(c.rows, std::int64_t(cd.top) - dstRect.top, std::int64_t(cd.bottom) - dstRect.top,
              Frame::height64(srcRect), scaleY);
    if constexpr (std::is_same<T, std::uint8_t>::value && std::is_same<Tap, LinearTap>::value)
        if (cpuSimdLevel() > 0) {
            c.colBits = fractionBits(c.cols);
            c.rowBits = c.colBits ? fractionBits(c.rows) : 0;
            if (!c.rowBits)
                c.colBits = 0;
        }

    return Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        const Rect ts = Frame::tileSourceRect(t, dstRect, srcRect);
        const bool some = !ts.isEmpty() && !Frame::clipTo(ts, src).isEmpty();
        // The tiles the grid holds open answer the uniform shortcut where
        // they can, without the locks of the channel's own test.
        if (some && (c.grid.knownMixed(ts) || !Frame::fillIfUniform(dst, src, ts, t)) && setBlock(c, ts, reach)) {
            DataChannel::TileReadWrite out(&dst, ty * int(dst.tilesX()) + tx, 0);
            if (out.isValid())
                tileFn(c, out.ptr<T>(), t);
        }
        return prog.tileDone(Frame::area64(t));
    });
}

} // namespace

bool resampleBilinear(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress)
{
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        using T = decltype(zero);
        return resampleInterp<T, LinearTap>(dst, src, dstRect, srcRect, progress, 1, &bilinearTile<T>);
    });
}

bool resampleBicubic(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress)
{
    if (dst.type() != src.type())
        return false;
    return Frame::dispatchType(src.type(), [&](auto zero) {
        using T = decltype(zero);
        return resampleInterp<T, CubicTap>(dst, src, dstRect, srcRect, progress, 2, &bicubicTile<T>);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
