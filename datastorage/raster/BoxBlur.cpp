#include "datastorage/raster/BoxBlur.h"

#include "datastorage/SimdTranspose.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_RASTER_X86 1
#endif

namespace Zelto {
namespace DataStorage {

void makeGaussianKernel(std::vector<float>& kernel, int maxLength, float sigma)
{
    const float six = 6.0f * sigma;
    const float rounded = six < 0.0f ? six - 0.5f : six + 0.5f;
    // A NaN or huge sigma must not reach an out-of-range conversion.
    const int n = rounded == rounded ? int(std::max(std::min(rounded, 1e9f), -1e9f)) : 0;
    int length = n >= 3 ? n + 1 : 3;
    length = std::min(length, std::max(maxLength, 1));
    length |= 1;
    kernel.assign(std::size_t(length), 0.0f);
    const int c = length / 2;
    kernel[std::size_t(c)] = 1.0f;
    float sum = 1.0f;
    if (length >= 2) {
        const float s2 = sigma * sigma;
        const float k = -1.0f / (s2 + s2);
        for (int i = 1; i <= c; ++i) {
            const float w = std::exp(float(i * i) * k);
            kernel[std::size_t(c - i)] = w;
            kernel[std::size_t(c + i)] = w;
            sum = (w + w) + sum;
        }
    }
    for (float& v : kernel)
        v = v / sum;
}

ExtendedBoxBlur::Axis ExtendedBoxBlur::makeAxis(int passes, float sigma)
{
    Axis a;
    const float p = float(passes);
    const float d = std::sqrt((sigma * 12.0f) * sigma / p + 1.0f);
    // NaN or huge sigmas are limited before the integer conversion.
    const int t = d < 1e8f ? int(d) : 100000000;
    const int e = t + (t & 1);
    const int l1 = e - 1;
    const int l2 = e + 1;
    // The squares pass 2^31 above sigma of about 23,000: exact in 64 bits.
    const std::int64_t l1Wide = l1, l2Wide = l2;
    const float varShort = float(l1Wide * l1Wide - 1) / 12.0f;
    const float varLong = float(l2Wide * l2Wide - 1) / 12.0f;
    const float q = sigma * sigma / p;
    a.innerWeight = (q - varLong) / ((varShort - varLong) * float(l1));
    a.outerWeight = (1.0f - float(l1) * a.innerWeight) / float(l2);
    a.centreWeight = a.outerWeight + a.innerWeight;
    a.radius = e / 2;
    a.passes = passes;
    a.radiusTiles = (a.radius - 1) / 64 + 1;
    a.reachTiles = int(std::min<std::int64_t>((std::int64_t(a.radius) * passes - 1) / 64 + 1, INT32_MAX));
    a.identity = double(std::fabs(sigma)) <= double(1e-6f);
    return a;
}

ExtendedBoxBlur::ExtendedBoxBlur(int passes, float sigmaX, float sigmaY)
    : x(makeAxis(passes, sigmaX)), y(makeAxis(passes, sigmaY))
{
}

// --- box pass ---------------------------------------------------------------

void boxBlurStartSum(const float* in, float* runningSum, const ExtendedBoxBlur::Axis& axis, int band,
                     int length, int width)
{
    boxBlurStartSumAt([in](int row) { return in + std::ptrdiff_t(row) * 64; }, runningSum, axis, band, length,
                      width);
}

namespace {
// Source rows of output row i; clamping is a no-op for interior rows.
struct PassRows
{
    int a, b, a2, b2;
    PassRows(int i, int r, int length)
    {
        const int last = length - 1;
        a = std::min(std::max(i + r, 0), last);
        b = std::min(std::max(i - r - 1, 0), last);
        a2 = std::min(std::max(i + r - 1, 0), last);
        b2 = std::min(std::max(i - r, 0), last);
    }
};

// First row and end of band `band` (64 rows) of a buffer of `length` rows.
inline std::pair<int, int> bandSpan(int band, int length)
{
    const int first = 64 * band;
    return {first, std::min(first + 64, length)};
}
} // namespace

void boxBlurVerticalPassPortable(const float* src, float* dst, float* runningSum,
                                 const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                                 int srcStride, int dstStride, bool transposed)
{
    const auto [i0, i1] = bandSpan(band, length);
    const float ow = axis.outerWeight;
    const float iw = axis.innerWeight;
    for (int i = i0; i < i1; ++i) {
        const PassRows rows(i, axis.radius, length);
        const float* pa = src + std::ptrdiff_t(rows.a) * srcStride;
        const float* pb = src + std::ptrdiff_t(rows.b) * srcStride;
        const float* pa2 = src + std::ptrdiff_t(rows.a2) * srcStride;
        const float* pb2 = src + std::ptrdiff_t(rows.b2) * srcStride;
        if (!transposed) {
            float* out = dst + std::ptrdiff_t(i) * dstStride;
            for (int c = 0; c < width; ++c) {
                float s = (pa[c] - pb[c]) * ow + runningSum[c];
                s = (pa2[c] - pb2[c]) * iw + s;
                runningSum[c] = s;
                out[c] = s;
            }
        } else {
            for (int c = 0; c < width; ++c) {
                float s = (pa[c] - pb[c]) * ow + runningSum[c];
                s = (pa2[c] - pb2[c]) * iw + s;
                runningSum[c] = s;
                dst[std::ptrdiff_t(c) * dstStride + i] = s;
            }
        }
    }
}

#ifdef ZELTO_RASTER_X86
namespace {
// Four rows of four columns stored transposed at dst row c, column g.
inline void store4x4(float* dst, int dstStride, __m128 v0, __m128 v1, __m128 v2, __m128 v3, int c, int g)
{
    _MM_TRANSPOSE4_PS(v0, v1, v2, v3);
    float* out = dst + std::ptrdiff_t(c) * dstStride + g;
    _mm_store_ps(out, v0);
    _mm_store_ps(out + dstStride, v1);
    _mm_store_ps(out + 2 * std::ptrdiff_t(dstStride), v2);
    _mm_store_ps(out + 3 * std::ptrdiff_t(dstStride), v3);
}

} // namespace

void boxBlurVerticalPassSse(const float* src, float* dst, float* runningSum,
                            const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                            int srcStride, int dstStride, bool transposed)
{
    const auto [i0, i1] = bandSpan(band, length);
    if (i0 >= i1)
        return;
    const __m128 ow = _mm_set1_ps(axis.outerWeight);
    const __m128 iw = _mm_set1_ps(axis.innerWeight);
    const int w4 = (width + 3) & ~3;
    auto stepRow = [&](const PassRows& rows, int c, __m128 s) {
        const __m128 a = _mm_load_ps(src + std::ptrdiff_t(rows.a) * srcStride + c);
        const __m128 b = _mm_load_ps(src + std::ptrdiff_t(rows.b) * srcStride + c);
        const __m128 a2 = _mm_load_ps(src + std::ptrdiff_t(rows.a2) * srcStride + c);
        const __m128 b2 = _mm_load_ps(src + std::ptrdiff_t(rows.b2) * srcStride + c);
        s = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(a, b), ow), s);
        return _mm_add_ps(_mm_mul_ps(_mm_sub_ps(a2, b2), iw), s);
    };
    if (!transposed) {
        for (int i = i0; i < i1; ++i) {
            const PassRows rows(i, axis.radius, length);
            float* out = dst + std::ptrdiff_t(i) * dstStride;
            for (int c = 0; c < w4; c += 4) {
                const __m128 s = stepRow(rows, c, _mm_load_ps(runningSum + c));
                _mm_store_ps(runningSum + c, s);
                _mm_store_ps(out + c, s);
            }
        }
        return;
    }
    // Four rows at a time for four columns, stored as a transposed 4 x 4 block.
    for (int g = i0; g < i1; g += 4) {
        const PassRows r0(g, axis.radius, length), r1(g + 1, axis.radius, length),
            r2(g + 2, axis.radius, length), r3(g + 3, axis.radius, length);
        for (int c = 0; c < w4; c += 4) {
            __m128 v0 = stepRow(r0, c, _mm_load_ps(runningSum + c));
            __m128 v1 = stepRow(r1, c, v0);
            __m128 v2 = stepRow(r2, c, v1);
            __m128 v3 = stepRow(r3, c, v2);
            _mm_store_ps(runningSum + c, v3);
            store4x4(dst, dstStride, v0, v1, v2, v3, c, g);
        }
    }
}

namespace {
// Source row offsets (in floats) of the band's rows: long box in and out,
// short box in and out.
//
// Row i's short-box rows are the long-box rows of its neighbours: row i + r
// - 1 is the entering row of i - 1, row i - r the leaving row of i + 1, and
// the clamping keeps that. So two runs of count + 1 rows serve: in[k] for
// rows i0 - 1 + k + r, out[k] for rows i0 + k - r - 1 (both clamped).
struct BandRows
{
    const float* in[65];
    const float* out[65];
    BandRows(const float* src, int i0, int count, int r, int length, int stride)
        : BandRows(i0, count, r, length, [src, stride](int row) { return src + std::ptrdiff_t(row) * stride; })
    {
    }
    // rowAt(row): where the source row starts.
    template <class RowAt>
    BandRows(int i0, int count, int r, int length, RowAt rowAt)
    {
        const int last = length - 1;
        for (int k = 0; k <= count; ++k) {
            in[k] = rowAt(std::min(std::max(i0 - 1 + k + r, 0), last));
            out[k] = rowAt(std::min(std::max(i0 + k - r - 1, 0), last));
        }
    }
    const float* a(int k) const { return in[k + 1]; }
    const float* a2(int k) const { return in[k]; }
    const float* b(int k) const { return out[k]; }
    const float* b2(int k) const { return out[k + 1]; }
};

// Eight and four columns per vector. The buffers are only 16-byte aligned:
// 256-bit accesses are unaligned ones.
struct Lanes8
{
    using V = __m256;
    __attribute__((target("avx2"))) static V set(float v) { return _mm256_set1_ps(v); }
    __attribute__((target("avx2"))) static V load(const float* p) { return _mm256_loadu_ps(p); }
    __attribute__((target("avx2"))) static void store(float* p, V v) { _mm256_storeu_ps(p, v); }
    __attribute__((target("avx2"))) static V mulAdd(V a, V b, V w, V s)
    {
        return _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(a, b), w), s);
    }
    __attribute__((target("avx2"))) static void storeTransposed(float* dst, int stride, V v0, V v1, V v2, V v3,
                                                                int c, int g)
    {
        store4x4(dst, stride, _mm256_castps256_ps128(v0), _mm256_castps256_ps128(v1),
                 _mm256_castps256_ps128(v2), _mm256_castps256_ps128(v3), c, g);
        store4x4(dst, stride, _mm256_extractf128_ps(v0, 1), _mm256_extractf128_ps(v1, 1),
                 _mm256_extractf128_ps(v2, 1), _mm256_extractf128_ps(v3, 1), c + 4, g);
    }
};

struct Lanes4
{
    using V = __m128;
    static V set(float v) { return _mm_set1_ps(v); }
    static V load(const float* p) { return _mm_load_ps(p); }
    static void store(float* p, V v) { _mm_store_ps(p, v); }
    static V mulAdd(V a, V b, V w, V s) { return _mm_add_ps(_mm_mul_ps(_mm_sub_ps(a, b), w), s); }
    static void storeTransposed(float* dst, int stride, V v0, V v1, V v2, V v3, int c, int g)
    {
        store4x4(dst, stride, v0, v1, v2, v3, c, g);
    }
};

// `count` rows of the band from its first row (source rows as `rows` names
// them) for the NV vectors of lanes from column c, into dst (row k at dst + k * dstStride + c). The vectors
// advance side by side row by row with their running sums in registers, so
// the additions of different vectors overlap instead of waiting on one
// another; per element the operations are those of the SSE form, in its
// order.
template <class L, int NV>
__attribute__((target("avx2"))) inline void passLanes(float* dst, std::ptrdiff_t dstStride,
                                                      float* runningSum, const BandRows& rows, int count,
                                                      int c, float outer, float inner)
{
    using V = typename L::V;
    const V ow = L::set(outer), iw = L::set(inner);
    constexpr int n = sizeof(V) / sizeof(float);
    V s[NV];
    for (int j = 0; j < NV; ++j)
        s[j] = L::load(runningSum + c + n * j);
    for (int k = 0; k < count; ++k) {
        const float* pa = rows.a(k) + c;
        const float* pb = rows.b(k) + c;
        const float* pa2 = rows.a2(k) + c;
        const float* pb2 = rows.b2(k) + c;
        float* out = dst + std::ptrdiff_t(k) * dstStride + c;
        for (int j = 0; j < NV; ++j) {
            s[j] = L::mulAdd(L::load(pa + n * j), L::load(pb + n * j), ow, s[j]);
            s[j] = L::mulAdd(L::load(pa2 + n * j), L::load(pb2 + n * j), iw, s[j]);
            L::store(out + n * j, s[j]);
        }
    }
    for (int j = 0; j < NV; ++j)
        L::store(runningSum + c + n * j, s[j]);
}

// Columns 0 .. w4 - 1 (w4 a multiple of 4) of `count` band rows: eight
// vectors of eight lanes where the width allows, then fewer, then one of
// four lanes.
__attribute__((target("avx2"))) void passBand(float* dst, std::ptrdiff_t dstStride,
                                              float* runningSum, const BandRows& rows, int count, int w4,
                                              const ExtendedBoxBlur::Axis& axis)
{
    const float ow = axis.outerWeight, iw = axis.innerWeight;
    int c = 0;
    for (; c + 64 <= w4; c += 64)
        passLanes<Lanes8, 8>(dst, dstStride, runningSum, rows, count, c, ow, iw);
    if (c + 32 <= w4) {
        passLanes<Lanes8, 4>(dst, dstStride, runningSum, rows, count, c, ow, iw);
        c += 32;
    }
    if (c + 16 <= w4) {
        passLanes<Lanes8, 2>(dst, dstStride, runningSum, rows, count, c, ow, iw);
        c += 16;
    }
    if (c + 8 <= w4) {
        passLanes<Lanes8, 1>(dst, dstStride, runningSum, rows, count, c, ow, iw);
        c += 8;
    }
    if (c < w4)
        passLanes<Lanes4, 1>(dst, dstStride, runningSum, rows, count, c, ow, iw);
}

// Rows r .. r + 7, columns c .. c + 7 of a 64-wide block, stored transposed
// at dst row c, column g.
template <bool Stream = false>
__attribute__((target("avx2"))) inline void store8x8(float* dst, std::ptrdiff_t dstStride, const float* block,
                                                     int r, int c, int g)
{
    __m256 v[8];
    for (int q = 0; q < 8; ++q)
        v[q] = _mm256_loadu_ps(block + (r + q) * 64 + c);
    __m256 o[8];
    transpose8x8(v, o);
    float* out = dst + std::ptrdiff_t(c) * dstStride + g;
    for (int q = 0; q < 8; ++q) {
        if (Stream)
            _mm256_stream_ps(out + q * dstStride, o[q]);
        else
            _mm256_storeu_ps(out + q * dstStride, o[q]);
    }
}

// Sixteen rows by w4 (a multiple of 8) columns of a 64-wide block, stored
// transposed from dst column g (a multiple of 16, rows 64-byte aligned)
// past the caches: each destination row gets one whole cache line, its two
// halves written one after the other so the line leaves complete.
__attribute__((target("avx2"))) void streamBlockTransposed(float* dst, std::ptrdiff_t dstStride,
                                                           const float* block, int w4, int g)
{
    for (int c = 0; c < w4; c += 8) {
        store8x8<true>(dst, dstStride, block, 0, c, g);
        store8x8<true>(dst, dstStride, block, 8, c, g + 8);
    }
}

// `count` rows (a multiple of 4) by w4 columns of a 64-wide block, stored
// transposed from dst column g: 8 x 8 squares, the four-wide edges by 4 x 4.
__attribute__((target("avx2"))) void storeBlockTransposed(float* dst, std::ptrdiff_t dstStride, const float* block,
                                                          int count, int w4, int g)
{
    int r = 0;
    for (; r + 8 <= count; r += 8) {
        int c = 0;
        for (; c + 8 <= w4; c += 8)
            store8x8(dst, dstStride, block, r, c, g + r);
        if (c < w4)
            for (int h = 0; h < 8; h += 4)
                store4x4(dst, int(dstStride), _mm_load_ps(block + (r + h) * 64 + c),
                         _mm_load_ps(block + (r + h + 1) * 64 + c), _mm_load_ps(block + (r + h + 2) * 64 + c),
                         _mm_load_ps(block + (r + h + 3) * 64 + c), c, g + r + h);
    }
    if (r < count)
        for (int c = 0; c < w4; c += 4)
            store4x4(dst, int(dstStride), _mm_load_ps(block + r * 64 + c), _mm_load_ps(block + (r + 1) * 64 + c),
                     _mm_load_ps(block + (r + 2) * 64 + c), _mm_load_ps(block + (r + 3) * 64 + c), c, g + r);
}
} // namespace

__attribute__((target("avx2"))) void boxBlurVerticalPassAvx2(const float* src, float* dst, float* runningSum,
                                                             const ExtendedBoxBlur::Axis& axis, int band,
                                                             int length, int width, int srcStride,
                                                             int dstStride, bool transposed)
{
    const auto [i0, i1] = bandSpan(band, length);
    if (i0 >= i1)
        return;
    const int w4 = (width + 3) & ~3;
    // Transposed, rows go in groups of four as in the SSE form.
    const int count = transposed ? ((i1 - i0 + 3) & ~3) : i1 - i0;
    if (!transposed) {
        const BandRows rows(src, i0, count, axis.radius, length, srcStride);
        passBand(dst + std::ptrdiff_t(i0) * dstStride, dstStride, runningSum, rows, count, w4, axis);
        return;
    }
    // Wider than 64 the band goes through the block 64 columns at a time.
    alignas(64) float block[64 * 64];
    for (int c0 = 0; c0 < w4; c0 += 64) {
        const int w = std::min(w4 - c0, 64);
        const BandRows rows(src + c0, i0, count, axis.radius, length, srcStride);
        passBand(block, 64, runningSum + c0, rows, count, w, axis);
        storeBlockTransposed(dst + std::ptrdiff_t(c0) * dstStride, dstStride, block, count, w, i0);
    }
}

namespace {
// Rows per step of one pass in the fused sweep; the ring buffers hold
// kFusedChunk-aligned runs of rows, so a step's output rows never wrap.
constexpr int kFusedChunk = 16;

int fusedRingRows(int radius)
{
    int rows = kFusedChunk;
    while (rows < 2 * kFusedChunk + 2 * radius + 2)
        rows *= 2;
    return rows;
}
} // namespace

std::size_t boxBlurFusedWorkFloats(const ExtendedBoxBlur::Axis& axis)
{
    if (axis.passes != 3 || axis.radius > (1 << 20))
        return 0;
    return std::size_t(64) * (2 * std::size_t(fusedRingRows(axis.radius)) + 3 + kFusedChunk);
}

__attribute__((target("avx2"))) bool boxBlurColumnFusedAvx2(const FusedColumn& column, float* work,
                                                            const ExtendedBoxBlur::Axis& axis,
                                                            const std::function<bool(int)>& bandDone)
{
    const int length = column.length, width = column.width;
    if (boxBlurFusedWorkFloats(axis) == 0 || length <= 0 || width <= 0 || width > 64)
        return false;
    const int r = axis.radius;
    const int ring = fusedRingRows(r);
    const int w4 = (width + 3) & ~3;
    float* rings[2] = {work, work + std::ptrdiff_t(64) * ring};
    float* sums = work + std::ptrdiff_t(128) * ring;
    float* block = sums + 3 * 64;
    auto ringRow = [&rings, ring](int p) {
        return [p, ring, &rings](int row) -> const float* { return rings[p] + std::ptrdiff_t(row & (ring - 1)) * 64; };
    };
    auto sourceRow = [&column](int row) -> const float* {
        return column.srcBands[row >> 6] + std::ptrdiff_t(row & 63) * 64;
    };
    // Rows of passes 0 and 1 computed so far.
    int done[2] = {0, 0};
    // Rows i .. i + count - 1 of pass p (0 or 1) into its ring.
    auto step = [&](int p, int i) {
        const int count = std::min(kFusedChunk, length - i);
        if (i == 0) {
            if (p == 0)
                boxBlurStartSumAt(sourceRow, sums, axis, 0, length, width);
            else
                boxBlurStartSumAt(ringRow(0), sums + 64, axis, 0, length, width);
        }
        if (p == 0) {
            // The source rows come from memory far away, and the hardware
            // stops following them at page and tile ends: ask for the rows
            // entering two steps ahead.
            const int from = std::min(i + 2 * kFusedChunk + r - 1, length - 1);
            const int to = std::min(from + kFusedChunk, length);
            for (int row = from; row < to; ++row)
                for (int c = 0; c < w4; c += 16)
                    _mm_prefetch(reinterpret_cast<const char*>(sourceRow(row) + c), _MM_HINT_T0);
        }
        const BandRows rows = p == 0 ? BandRows(i, count, r, length, sourceRow) : BandRows(i, count, r, length, ringRow(0));
        passBand(rings[p] + std::ptrdiff_t(i & (ring - 1)) * 64, 64, sums + 64 * p, rows, count, w4, axis);
        done[p] = i + count;
    };
    // Pass p's rows up to `row` (clamped to the last one) are ready.
    auto need = [&](int p, int row, auto& self) -> void {
        row = std::min(row, length - 1);
        while (done[p] <= row) {
            if (p == 1)
                self(0, done[1] + kFusedChunk - 1 + r, self);
            step(p, done[p]);
        }
    };
    // The last pass: chunks of rows rounded up to 4 through the block into
    // the destination, transposed.
    for (int i = 0; i < length; i += kFusedChunk) {
        const int count = (std::min(kFusedChunk, length - i) + 3) & ~3;
        need(1, i + count - 1 + r, need);
        if (i == 0)
            boxBlurStartSumAt(ringRow(1), sums + 128, axis, 0, length, width);
        const BandRows rows(i, count, r, length, ringRow(1));
        passBand(block, 64, sums + 128, rows, count, w4, axis);
        float* out = column.dstBands[i >> 6];
        if (column.stream && count == kFusedChunk && (w4 & 7) == 0 && (reinterpret_cast<std::uintptr_t>(out) & 63) == 0 &&
            (column.dstStride & 15) == 0)
            streamBlockTransposed(out, column.dstStride, block, w4, i & 63);
        else
            storeBlockTransposed(out, column.dstStride, block, count, w4, i & 63);
        if (((i + kFusedChunk) & 63) == 0 || i + kFusedChunk >= length)
            if (bandDone && !bandDone(i >> 6)) {
                _mm_sfence();
                return true;
            }
    }
    // Streamed stores are seen by other threads only after a fence.
    _mm_sfence();
    return true;
}
#else
std::size_t boxBlurFusedWorkFloats(const ExtendedBoxBlur::Axis&)
{
    return 0;
}

bool boxBlurColumnFusedAvx2(const FusedColumn&, float*, const ExtendedBoxBlur::Axis&,
                            const std::function<bool(int)>&)
{
    return false;
}

void boxBlurVerticalPassAvx2(const float* src, float* dst, float* runningSum,
                             const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                             int srcStride, int dstStride, bool transposed)
{
    boxBlurVerticalPassPortable(src, dst, runningSum, axis, band, length, width, srcStride,
                                dstStride, transposed);
}

void boxBlurVerticalPassSse(const float* src, float* dst, float* runningSum,
                            const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                            int srcStride, int dstStride, bool transposed)
{
    boxBlurVerticalPassPortable(src, dst, runningSum, axis, band, length, width, srcStride,
                                dstStride, transposed);
}
#endif

BoxPassFn selectBoxBlurPass()
{
    if (cpuHasAvx2())
        return &boxBlurVerticalPassAvx2;
    return cpuHasSse() ? &boxBlurVerticalPassSse : &boxBlurVerticalPassPortable;
}

void boxBlurVerticalPass(const float* src, float* dst, float* runningSum,
                         const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                         int srcStride, int dstStride, bool transposed)
{
    selectBoxBlurPass()(src, dst, runningSum, axis, band, length, width, srcStride, dstStride,
                        transposed);
}

void transposeTile(const float* src, float* dst, int band, int length, int width, int srcStride,
                   int dstStride)
{
    const auto [i0, i1] = bandSpan(band, length);
    for (int i = i0; i < i1; ++i)
        for (int c = 0; c < width; ++c)
            dst[std::ptrdiff_t(c) * dstStride + i] = src[std::ptrdiff_t(i) * srcStride + c];
}

void bitRowErode(std::vector<bool>& dst, const std::vector<bool>& src, int count, int radius)
{
    for (int i = count - 1; i >= 0; --i) {
        dst[std::size_t(i)] = src[std::size_t(i)];
        if (!src[std::size_t(i)] && radius >= 1)
            for (int j = i + 1; j <= i + radius && j < count && dst[std::size_t(j)]; ++j)
                dst[std::size_t(j)] = false;
    }
    for (int i = 0; i < count; ++i) {
        if (!src[std::size_t(i)] && radius >= 1)
            for (int j = i - 1; j >= i - radius && j >= 0 && dst[std::size_t(j)]; --j)
                dst[std::size_t(j)] = false;
    }
}

} // namespace DataStorage
} // namespace Zelto
