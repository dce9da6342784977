#include "filters/nightsky/NightSkyLanes.h"

#include "datastorage/SimdLevel.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__NO_INLINE__)
#define ZELTO_NIGHTSKY_LANES 1
#include <immintrin.h>
#endif

namespace Zelto::Document::Filters {

#if defined(ZELTO_NIGHTSKY_LANES)

namespace {

// Everything below compiles for AVX2 (no FMA, so no product is fused into
// a sum); it runs only after the processor check.
#pragma GCC push_options
#pragma GCC target("avx2")

constexpr float kMinCoverage = 0.00001f;

// The over rule of the plain loop on the lanes in `mask`; the others keep
// their values (rewritten as read).
inline void overLanes(const NightSkyRow& row, int x, __m256 a, __m256 mask, __m256 c0, __m256 c1, __m256 c2)
{
    const __m256 one = _mm256_set1_ps(1.f);
    const __m256 alpha = _mm256_loadu_ps(row.alpha + x);
    const __m256 k = _mm256_mul_ps(_mm256_sub_ps(one, a), alpha);
    const __m256 A = _mm256_add_ps(a, k);
    float* planes[3] = {row.red, row.green, row.blue};
    const __m256 colour[3] = {c0, c1, c2};
    for (int i = 0; i < 3; ++i) {
        const __m256 old = _mm256_loadu_ps(planes[i] + x);
        const __m256 mixed = _mm256_div_ps(_mm256_add_ps(_mm256_mul_ps(colour[i], a), _mm256_mul_ps(old, k)), A);
        _mm256_storeu_ps(planes[i] + x, _mm256_blendv_ps(old, mixed, mask));
    }
    _mm256_storeu_ps(row.alpha + x, _mm256_blendv_ps(alpha, A, mask));
}

// The columns x .. x + 7 as floats.
inline __m256 columns(int x)
{
    return _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}

// Lays the colour over columns first.. up to last, eight at a time, where
// coverage(columns, a) sets a and gives the lanes inside the disc, and a is
// at least the smallest kept coverage. A last group that reaches past last
// but not past the row's end is masked to last (the row is this worker's
// alone, so the columns after last are rewritten as they were); returns
// the first column left to the plain loop.
template <class Coverage>
int coverLanes(const NightSkyRow& row, int first, int last, const Coverage& coverage)
{
    const __m256 least = _mm256_set1_ps(kMinCoverage);
    const __m256 c0 = _mm256_set1_ps(row.colour[0]), c1 = _mm256_set1_ps(row.colour[1]),
                 c2 = _mm256_set1_ps(row.colour[2]);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int px = first;
    for (; px < last && px + 8 <= row.width; px += 8) {
        __m256 a;
        __m256 inside = coverage(columns(px), a);
        if (px + 8 > last)
            inside = _mm256_and_ps(inside, _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(last - px), lane)));
        if (_mm256_testz_ps(inside, inside))
            continue;
        const __m256 mask = _mm256_and_ps(inside, _mm256_cmp_ps(a, least, _CMP_GE_OQ));
        if (_mm256_testz_ps(mask, mask))
            continue;
        overLanes(row, px, a, mask, c0, c1, c2);
    }
    return std::min(px, last);
}

int discLanes(const NightSkyRow& row, int first, int last, float x, float dy2, float r2, float h)
{
    const __m256 one = _mm256_set1_ps(1.f);
    const __m256 cx = _mm256_set1_ps(x), dy = _mm256_set1_ps(dy2), r = _mm256_set1_ps(r2), hv = _mm256_set1_ps(h);
    return coverLanes(row, first, last, [&](__m256 px, __m256& a) {
        const __m256 dx = _mm256_sub_ps(cx, px);
        const __m256 q = _mm256_div_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy), r);
        // min(1, v) as the plain loop takes it: v when below 1, else 1.
        a = _mm256_min_ps(_mm256_mul_ps(_mm256_sub_ps(one, q), hv), one);
        return _mm256_cmp_ps(q, one, _CMP_LT_OQ);
    });
}

int stampLanes(const NightSkyRow& row, int first, int last, float cx, float dy2, float r2, float w, float ph)
{
    const __m256 one = _mm256_set1_ps(1.f), two = _mm256_set1_ps(2.f);
    const __m256 c = _mm256_set1_ps(cx), dy = _mm256_set1_ps(dy2), r = _mm256_set1_ps(r2);
    const __m256 wv = _mm256_set1_ps(w), rim = _mm256_set1_ps(w - 0.5f), level = _mm256_set1_ps(ph);
    return coverLanes(row, first, last, [&](__m256 px, __m256& a) {
        const __m256 dx = _mm256_sub_ps(px, c);
        const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), dy);
        const __m256 d = _mm256_sqrt_ps(d2);
        const __m256 e =
            _mm256_blendv_ps(one, _mm256_mul_ps(two, _mm256_sub_ps(wv, d)), _mm256_cmp_ps(d, rim, _CMP_GT_OQ));
        a = _mm256_mul_ps(e, level);
        return _mm256_cmp_ps(d2, r, _CMP_LT_OQ);
    });
}

#pragma GCC pop_options

} // namespace

bool nightSkyLanesAvailable()
{
    return DataStorage::cpuSimdLevel() >= 1 && DataStorage::cpuHasAvx2();
}

int nightSkyDiscLanes(const NightSkyRow& row, int first, int last, float x, float dy2, float r2, float h)
{
    return discLanes(row, first, last, x, dy2, r2, h);
}

int nightSkyStampLanes(const NightSkyRow& row, int first, int last, float cx, float dy2, float r2, float w, float ph)
{
    return stampLanes(row, first, last, cx, dy2, r2, w, ph);
}

#else

bool nightSkyLanesAvailable()
{
    return false;
}

int nightSkyDiscLanes(const NightSkyRow&, int first, int, float, float, float, float)
{
    return first;
}

int nightSkyStampLanes(const NightSkyRow&, int first, int, float, float, float, float, float)
{
    return first;
}

#endif

} // namespace Zelto::Document::Filters
