#include "filters/snow/SnowCompositeLanes.h"

#include "datastorage/ElementType.h"
#include "datastorage/SimdLevel.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__NO_INLINE__)
#define ZELTO_SNOW_LANES 1
#include <immintrin.h>
#endif

namespace Zelto::Document::Filters {

#if defined(ZELTO_SNOW_LANES)

namespace {

// Everything below compiles for AVX2 (no FMA, so no product is fused into
// a sum); it runs only after the processor check.
#pragma GCC push_options
#pragma GCC target("avx2")

struct F8
{
    __m256 v;
    F8() = default;
    F8(__m256 x) : v(x) {}
    explicit F8(float x) : v(_mm256_set1_ps(x)) {}
};
inline F8 operator+(F8 a, F8 b) { return _mm256_add_ps(a.v, b.v); }
inline F8 operator-(F8 a, F8 b) { return _mm256_sub_ps(a.v, b.v); }
inline F8 operator*(F8 a, F8 b) { return _mm256_mul_ps(a.v, b.v); }
inline F8 operator/(F8 a, F8 b) { return _mm256_div_ps(a.v, b.v); }
inline F8 operator*(float a, F8 b) { return F8(a) * b; }
inline F8 operator*(F8 a, float b) { return a * F8(b); }
inline F8 operator+(F8 a, float b) { return a + F8(b); }
inline F8 operator-(F8 a, float b) { return a - F8(b); }
inline F8 operator-(float a, F8 b) { return F8(a) - b; }
inline F8 operator/(F8 a, float b) { return a / F8(b); }
inline F8 operator-(F8 a) { return _mm256_xor_ps(a.v, _mm256_set1_ps(-0.0f)); }

// Lane masks with the C++ comparisons' answer for a NaN (false).
struct M8
{
    __m256 m;
};
inline M8 lessThan(F8 a, float b) { return {_mm256_cmp_ps(a.v, _mm256_set1_ps(b), _CMP_LT_OQ)}; }
inline M8 greaterThan(F8 a, float b) { return {_mm256_cmp_ps(a.v, _mm256_set1_ps(b), _CMP_GT_OQ)}; }
inline M8 atMost(F8 a, float b) { return {_mm256_cmp_ps(a.v, _mm256_set1_ps(b), _CMP_LE_OQ)}; }
inline M8 atLeast(F8 a, float b) { return {_mm256_cmp_ps(a.v, _mm256_set1_ps(b), _CMP_GE_OQ)}; }
inline M8 operator&(M8 a, M8 b) { return {_mm256_and_ps(a.m, b.m)}; }
inline bool anyLane(M8 m) { return _mm256_movemask_ps(m.m) != 0; }
// x where the mask is set, y elsewhere.
inline F8 select(M8 m, F8 x, F8 y) { return _mm256_blendv_ps(y.v, x.v, m.m); }

inline F8 clamp01(F8 v)
{
    return select(lessThan(v, 0.0f), F8(0.0f), select(greaterThan(v, 1.0f), F8(1.0f), v));
}

inline F8 smoothRamp(F8 t)
{
    return 0.5f * t + 0.5f * (3.0f * t * t - 2.0f * t * t * t);
}

inline F8 lumOf(const F8 col[3])
{
    return 0.299f * col[0] + 0.587f * col[1] + 0.114f * col[2];
}

inline void coldColour(F8 lum, F8 out[3])
{
    static const float base[3] = {67.0f, 130.0f, 148.0f};
    const F8 sg = smoothRamp(clamp01(lum));
    for (int k = 0; k < 3; ++k)
        out[k] = (base[k] * (1.0f - sg) + 255.0f * sg) / 255.0f;
}

inline F8 hardLight(F8 x, F8 b)
{
    return select(atMost(b, 0.5f), 2.0f * x * b, 1.0f - 2.0f * (1.0f - x) * (1.0f - b));
}

inline F8 softLight(F8 x, F8 b)
{
    const F8 darker = x - (1.0f - 2.0f * b) * x * (1.0f - x);
    const F8 f = select(atMost(x, 0.25f), ((16.0f * x - 12.0f) * x + 4.0f) * x, F8(_mm256_sqrt_ps(x.v)));
    return select(atMost(b, 0.5f), darker, x + (2.0f * b - 1.0f) * (f - x));
}

// col and a united with coverage D where the mask is set.
inline void unite(M8 m, F8 col[3], F8& a, F8 D)
{
    const F8 na = a + D - a * D;
    for (int k = 0; k < 3; ++k)
        col[k] = select(m, (col[k] * a + D - col[k] * a * D) / na, col[k]);
    a = select(m, na, a);
}

inline void scaleWhere(M8 m, F8 k, F8& Cb, F8& Cr)
{
    Cb = select(m, Cb * k, Cb);
    Cr = select(m, Cr * k, Cr);
}

inline void sourceColour(F8 Y, const F8 src[3], F8 out[3])
{
    F8 Cb = -0.16874f * src[0] - 0.33126f * src[1] + 0.5f * src[2];
    F8 Cr = 0.5f * src[0] - 0.41869f * src[1] - 0.08131f * src[2];
    const float lo = -0.00001f, hi = 1.00001f;
    const F8 G = Y - 0.34414f * Cb - 0.71414f * Cr;
    const M8 gLow = lessThan(G, lo);
    scaleWhere(gLow, Y / (0.71414f * Cr + 0.34414f * Cb), Cb, Cr);
    scaleWhere({_mm256_andnot_ps(gLow.m, greaterThan(G, hi).m)}, (Y - 1.0f) / (0.71414f * Cr + 0.34414f * Cb), Cb,
               Cr);
    const F8 B = Y + 1.772f * Cb;
    const M8 bLow = lessThan(B, lo);
    scaleWhere(bLow, (-Y) / (1.772f * Cb), Cb, Cr);
    scaleWhere({_mm256_andnot_ps(bLow.m, greaterThan(B, hi).m)}, (1.0f - Y) / (1.772f * Cb), Cb, Cr);
    const F8 R = Y + 1.402f * Cr;
    const M8 rLow = lessThan(R, lo);
    scaleWhere(rLow, (-Y) / (1.402f * Cr), Cb, Cr);
    scaleWhere({_mm256_andnot_ps(rLow.m, greaterThan(R, hi).m)}, (1.0f - Y) / (1.402f * Cr), Cb, Cr);
    out[0] = clamp01(Y + 1.402f * Cr);
    out[1] = clamp01(Y - 0.34414f * Cb - 0.71414f * Cr);
    out[2] = clamp01(Y + 1.772f * Cb);
}

inline F8 unitBytes(const std::uint8_t* p)
{
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return F8(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(b))) / 255.0f;
}

template <class T>
struct Lanes;
template <>
struct Lanes<std::uint8_t>
{
    static F8 read(const std::uint8_t* p) { return unitBytes(p); }
    static void write(F8 v, std::uint8_t* p)
    {
        __m256i i = _mm256_cvttps_epi32((v * 255.0f + 0.5f).v);
        i = _mm256_min_epi32(_mm256_set1_epi32(255), _mm256_max_epi32(_mm256_setzero_si256(), i));
        const __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(w, w));
    }
};
template <>
struct Lanes<std::uint16_t>
{
    static F8 read(const std::uint16_t* p)
    {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return F8(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(w))) / 65535.0f;
    }
    static void write(F8 v, std::uint16_t* p)
    {
        __m256i i = _mm256_cvttps_epi32((v * 65535.0f + 0.5f).v);
        i = _mm256_min_epi32(_mm256_set1_epi32(65535), _mm256_max_epi32(_mm256_setzero_si256(), i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                         _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1)));
    }
};
template <>
struct Lanes<float>
{
    static F8 read(const float* p) { return _mm256_loadu_ps(p); }
    static void write(F8 v, float* p) { _mm256_storeu_ps(p, clamp01(v).v); }
};

template <class T>
__attribute__((flatten)) int composeRun(const SnowBlend& bl, const SnowCompositeRun& run, int n)
{
    using L = Lanes<T>;
    const T* s[4];
    T* p[4];
    for (int k = 0; k < 4; ++k) {
        s[k] = static_cast<const T*>(run.source[k]);
        p[k] = static_cast<T*>(run.result[k]);
    }
    const float* const* lp = run.layers;
    const std::uint8_t* const* fp = run.fore;
    const float keepC = 1.0f - bl.c, keepC2 = 1.0f - bl.c2;
    const int done = n & ~7;
    for (int i = 0; i < done; i += 8) {
        F8 col[3] = {L::read(s[0] + i), L::read(s[1] + i), L::read(s[2] + i)};
        const F8 A = L::read(s[3] + i);
        const F8 src[3] = {col[0], col[1], col[2]};
        F8 a = A;
        const M8 seen = greaterThan(A, 0.0f);
        if (bl.desaturate) {
            const F8 lum = lumOf(col);
            for (F8& X : col)
                X = select(seen, X + (lum - X) * bl.d, X);
        }
        if (bl.coldHard) {
            F8 b[3];
            coldColour(lumOf(col), b);
            for (int k = 0; k < 3; ++k)
                col[k] = select(seen, col[k] * keepC + bl.c * hardLight(col[k], b[k]), col[k]);
        }
        F8 D(0.0f);
        for (int l = 0; l < 4; ++l)
            if (lp[l])
                D = D + (1.0f - D) * F8(_mm256_loadu_ps(lp[l] + i));
        const M8 covered = atLeast(D, 0.00001f);
        if (anyLane(covered))
            unite(covered, col, a, D);
        if (fp[0]) {
            const F8 fa = unitBytes(fp[3] + i);
            const M8 fogged = atLeast(fa, 0.00001f);
            if (anyLane(fogged)) {
                const F8 na = a + fa - a * fa;
                for (int k = 0; k < 3; ++k) {
                    const F8 f = unitBytes(fp[k] + i);
                    col[k] = select(fogged, (col[k] * a + f * fa - col[k] * a * f * fa) / na, col[k]);
                }
                a = select(fogged, na, a);
            }
        }
        if (lp[4]) {
            const F8 near = _mm256_loadu_ps(lp[4] + i);
            const M8 flaked = atLeast(near, 0.00001f);
            if (anyLane(flaked))
                unite(flaked, col, a, near);
        }
        const M8 visible = greaterThan(a, 0.0f);
        if (bl.coldSoft && anyLane(visible)) {
            F8 b[3];
            coldColour(lumOf(col), b);
            for (int k = 0; k < 3; ++k)
                col[k] = select(visible, col[k] * keepC2 + bl.c2 * softLight(col[k], b[k]), col[k]);
        }
        const M8 both = visible & seen;
        if (bl.origin && anyLane(both)) {
            F8 o[3];
            sourceColour(lumOf(col), src, o);
            for (int k = 0; k < 3; ++k)
                col[k] = select(both, col[k] + (o[k] - col[k]) * run.origin, col[k]);
        }
        for (int k = 0; k < 3; ++k)
            L::write(col[k], p[k] + i);
        L::write(a, p[3] + i);
    }
    return done;
}

#pragma GCC pop_options

} // namespace

bool snowCompositeLanesAvailable()
{
    return DataStorage::cpuSimdLevel() >= 1 && DataStorage::cpuHasAvx2();
}

int snowCompositeLanes(int type, const SnowBlend& bl, const SnowCompositeRun& run, int n)
{
    if (type == DataStorage::ElemU8)
        return composeRun<std::uint8_t>(bl, run, n);
    if (type == DataStorage::ElemU16)
        return composeRun<std::uint16_t>(bl, run, n);
    return composeRun<float>(bl, run, n);
}

#else

bool snowCompositeLanesAvailable()
{
    return false;
}

int snowCompositeLanes(int, const SnowBlend&, const SnowCompositeRun&, int)
{
    return 0;
}

#endif

} // namespace Zelto::Document::Filters
