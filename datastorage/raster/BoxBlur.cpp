#include "datastorage/raster/BoxBlur.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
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

// --- processor test ---------------------------------------------------------

namespace {
std::atomic<int> g_sseOverride{-1};

bool detectSse()
{
#ifdef ZELTO_RASTER_X86
    if (__get_cpuid_max(0, nullptr) < 1)
        return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    __cpuid(1, a, b, c, d);
    return (d >> 25) & 1u;
#else
    return false;
#endif
}
} // namespace

namespace {
std::atomic<int> g_avx2Override{-1};

bool detectAvx2()
{
#ifdef ZELTO_RASTER_X86
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
} // namespace

bool cpuHasAvx2()
{
    static const bool hw = detectAvx2();
    return hw && g_avx2Override.load(std::memory_order_relaxed) != 0 && cpuHasSse();
}

void setCpuHasAvx2Override(int value)
{
    g_avx2Override.store(value < 0 ? -1 : (value ? 1 : 0), std::memory_order_relaxed);
}

bool cpuHasSse()
{
    const bool hw = detectSse();
    const int o = g_sseOverride.load(std::memory_order_relaxed);
    if (o == 0)
        return false;
    return hw;
}

void setCpuHasSseOverride(int value)
{
    g_sseOverride.store(value < 0 ? -1 : (value ? 1 : 0), std::memory_order_relaxed);
}

// --- box pass ---------------------------------------------------------------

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
} // namespace

void boxBlurVerticalPassPortable(const float* src, float* dst, float* runningSum,
                                 const ExtendedBoxBlur::Axis& axis, int band, int length, int width,
                                 int srcStride, int dstStride, bool transposed)
{
    const int i0 = 64 * band;
    const int i1 = std::min(i0 + 64, length);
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
    const int i0 = 64 * band;
    const int i1 = std::min(i0 + 64, length);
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
struct BandRows
{
    std::ptrdiff_t a[64], b[64], a2[64], b2[64];
    BandRows(int i0, int count, int r, int length, int stride)
    {
        for (int k = 0; k < count; ++k) {
            const PassRows rows(i0 + k, r, length);
            a[k] = std::ptrdiff_t(rows.a) * stride;
            b[k] = std::ptrdiff_t(rows.b) * stride;
            a2[k] = std::ptrdiff_t(rows.a2) * stride;
            b2[k] = std::ptrdiff_t(rows.b2) * stride;
        }
    }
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

// Row k of the band for the lanes at column c: the long box's sample in and
// out, then the short box's.
template <class L>
__attribute__((target("avx2"))) inline typename L::V stepRow(const float* src, const BandRows& rows, int k, int c,
                                                             typename L::V s, typename L::V ow,
                                                             typename L::V iw)
{
    s = L::mulAdd(L::load(src + rows.a[k] + c), L::load(src + rows.b[k] + c), ow, s);
    return L::mulAdd(L::load(src + rows.a2[k] + c), L::load(src + rows.b2[k] + c), iw, s);
}

// Columns c .. c + width - 1 of the band's `count` rows from row i0, with
// the running sums held in a register down the band: per element the same
// operations in the same order as the SSE form.
template <class L>
__attribute__((target("avx2"))) void passColumns(const float* src, float* dst, float* runningSum,
                                                 const ExtendedBoxBlur::Axis& axis, const BandRows& rows,
                                                 int i0, int count, int c, int dstStride, bool transposed)
{
    using V = typename L::V;
    const V ow = L::set(axis.outerWeight), iw = L::set(axis.innerWeight);
    V s = L::load(runningSum + c);
    if (!transposed) {
        for (int k = 0; k < count; ++k) {
            s = stepRow<L>(src, rows, k, c, s, ow, iw);
            L::store(dst + std::ptrdiff_t(i0 + k) * dstStride + c, s);
        }
    } else {
        for (int k = 0; k < count; k += 4) {
            const V v0 = stepRow<L>(src, rows, k, c, s, ow, iw), v1 = stepRow<L>(src, rows, k + 1, c, v0, ow, iw);
            const V v2 = stepRow<L>(src, rows, k + 2, c, v1, ow, iw), v3 = stepRow<L>(src, rows, k + 3, c, v2, ow, iw);
            s = v3;
            L::storeTransposed(dst, dstStride, v0, v1, v2, v3, c, i0 + k);
        }
    }
    L::store(runningSum + c, s);
}
} // namespace

__attribute__((target("avx2"))) void boxBlurVerticalPassAvx2(const float* src, float* dst, float* runningSum,
                                                             const ExtendedBoxBlur::Axis& axis, int band,
                                                             int length, int width, int srcStride,
                                                             int dstStride, bool transposed)
{
    const int i0 = 64 * band;
    const int i1 = std::min(i0 + 64, length);
    if (i0 >= i1)
        return;
    const int w4 = (width + 3) & ~3;
    const int w8 = w4 & ~7;
    // Transposed, rows go in groups of four as in the SSE form.
    const int count = transposed ? ((i1 - i0 + 3) & ~3) : i1 - i0;
    const BandRows rows(i0, count, axis.radius, length, srcStride);
    for (int c = 0; c < w8; c += 8)
        passColumns<Lanes8>(src, dst, runningSum, axis, rows, i0, count, c, dstStride, transposed);
    if (w8 < w4)
        passColumns<Lanes4>(src, dst, runningSum, axis, rows, i0, count, w8, dstStride, transposed);
}
#else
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
    const int i1 = std::min(64 * band + 64, length);
    for (int i = 64 * band; i < i1; ++i)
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
