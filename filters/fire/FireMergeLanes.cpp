#include "filters/fire/FireMergeLanes.h"

#include "datastorage/SimdLevel.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__NO_INLINE__)
#define ZELTO_FIRE_LANES 1
#include <immintrin.h>
#endif

namespace Zelto::Document::Filters {

#if defined(ZELTO_FIRE_LANES)

namespace {

// Everything below compiles for AVX2 (no FMA, so no product is fused into
// a sum); it runs only after the processor check.
#pragma GCC push_options
#pragma GCC target("avx2")

// v limited to lo..hi as the plain loop's limit() does: lo when below it,
// else hi when above it.
inline __m256 limitLanes(__m256 v, __m256 lo, __m256 hi)
{
    const __m256 above = _mm256_blendv_ps(v, hi, _mm256_cmp_ps(v, hi, _CMP_GT_OQ));
    return _mm256_blendv_ps(above, lo, _mm256_cmp_ps(v, lo, _CMP_LT_OQ));
}

// The element at each lane's index and the one after it (two neighbours
// in one 8-byte read, half the gathered reads of one gather per element),
// 0 where the mask is clear.
inline void pairs(const float* base, __m256i at, __m256i mask, __m256& left, __m256& right)
{
    const double* pairBase = reinterpret_cast<const double*>(base);
    const __m256d none = _mm256_setzero_pd();
    const __m256d lo = _mm256_mask_i32gather_pd(none, pairBase, _mm256_castsi256_si128(at),
                                                _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(mask))), 4);
    const __m256d hi =
        _mm256_mask_i32gather_pd(none, pairBase, _mm256_extracti128_si256(at, 1),
                                 _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_extracti128_si256(mask, 1))), 4);
    // lo: l0 r0 l1 r1 | l2 r2 l3 r3, hi: l4 r4 l5 r5 | l6 r6 l7 r7.
    const __m256 a = _mm256_castpd_ps(lo), b = _mm256_castpd_ps(hi);
    const __m256 l = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); // l0 l1 l4 l5 | l2 l3 l6 l7
    const __m256 r = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    left = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(l), _MM_SHUFFLE(3, 1, 2, 0)));
    right = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r), _MM_SHUFFLE(3, 1, 2, 0)));
}

int mergeLanes(const FireMergeRun& r, int first, int last)
{
    const float* const d = r.d;
    const float* const avRow = r.av;
    const float* const bvRow = r.bv;
    const float* const xwRow = r.xw;
    float* const out = r.out;
    const __m256 A0 = _mm256_set1_ps(r.A0), B0 = _mm256_set1_ps(r.B0);
    const __m256 px = _mm256_set1_ps(r.px), py = _mm256_set1_ps(r.py);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.f);
    const __m256 xLimit = _mm256_set1_ps(r.xLimit), yLimit = _mm256_set1_ps(r.yLimit);
    const __m256 yw = _mm256_set1_ps(r.yw);
    // Border index offsets: li = i - left + 1 must lie in 0..bw, lj in 0..bh.
    const __m256i xOrigin = _mm256_set1_epi32(r.left - 1), yOrigin = _mm256_set1_epi32(r.top - 1);
    const __m256i below = _mm256_set1_epi32(-1);
    const __m256i xEnd = _mm256_set1_epi32(r.bw + 1), yEnd = _mm256_set1_epi32(r.bh + 1);
    const __m256i stride = _mm256_set1_epi32(r.stride);
    int x = first;
    for (; x + 8 <= last; x += 8) {
        const __m256 av = _mm256_loadu_ps(avRow + x), bv = _mm256_loadu_ps(bvRow + x);
        const __m256 xw = _mm256_loadu_ps(xwRow + x);
        const __m256 qx = limitLanes(_mm256_add_ps(xw, _mm256_mul_ps(_mm256_sub_ps(av, A0), px)), zero, xLimit);
        const __m256 qy = limitLanes(_mm256_add_ps(yw, _mm256_mul_ps(_mm256_sub_ps(bv, B0), py)), zero, yLimit);
        const __m256i i = _mm256_cvttps_epi32(qx), j = _mm256_cvttps_epi32(qy);
        const __m256i li = _mm256_sub_epi32(i, xOrigin), lj = _mm256_sub_epi32(j, yOrigin);
        const __m256i inside =
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(li, below), _mm256_cmpgt_epi32(xEnd, li)),
                             _mm256_and_si256(_mm256_cmpgt_epi32(lj, below), _mm256_cmpgt_epi32(yEnd, lj)));
        if (_mm256_testz_si256(inside, inside))
            continue;
        const __m256 mask = _mm256_castsi256_ps(inside);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(lj, stride), li);
        __m256 p00, p10, p01, p11;
        pairs(d, at, inside, p00, p10);
        pairs(d, _mm256_add_epi32(at, stride), inside, p01, p11);
        const __m256 fu = _mm256_sub_ps(qx, _mm256_cvtepi32_ps(i)), fv = _mm256_sub_ps(qy, _mm256_cvtepi32_ps(j));
        const __m256 gu = _mm256_sub_ps(one, fu), gv = _mm256_sub_ps(one, fv);
        __m256 s = _mm256_mul_ps(_mm256_mul_ps(p00, gu), gv);
        s = _mm256_add_ps(s, _mm256_mul_ps(_mm256_mul_ps(p10, fu), gv));
        s = _mm256_add_ps(s, _mm256_mul_ps(_mm256_mul_ps(p01, gu), fv));
        s = _mm256_add_ps(s, _mm256_mul_ps(_mm256_mul_ps(p11, fu), fv));
        const __m256 o = _mm256_loadu_ps(out + x);
        const __m256 larger = _mm256_and_ps(mask, _mm256_cmp_ps(o, s, _CMP_LT_OQ));
        _mm256_storeu_ps(out + x, _mm256_blendv_ps(o, s, larger));
    }
    return x;
}

#pragma GCC pop_options

} // namespace

bool fireMergeLanesAvailable()
{
    return DataStorage::cpuSimdLevel() >= 1 && DataStorage::cpuHasAvx2();
}

int fireMergeLanes(const FireMergeRun& run, int first, int last)
{
    return mergeLanes(run, first, last);
}

#else

bool fireMergeLanesAvailable()
{
    return false;
}

int fireMergeLanes(const FireMergeRun&, int first, int)
{
    return first;
}

#endif

} // namespace Zelto::Document::Filters
