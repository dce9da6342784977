// The 16-float-lane form of the combiner kernel for the member whose four
// inputs and result are all 8-bit, the common case of an 8-bit document:
// each step of BlendLanes.h in one AVX-512 register where that takes four
// SSE registers, with the same operations per lane in the same order
// (rounding, comparisons, the zero-alpha carry and the complement), so it
// stores the same bytes. The rules run on the lane type F16 below.
//
// Include only from a kernel source, between ZELTO_AVX512_BEGIN and
// ZELTO_AVX512_END (gcc only, see datastorage/SimdTarget.h), after
// BlendRules.h and SimdLanes.h; callers reach it after cpuHasAvx512().
#pragma once
#define ZELTO_BLEND_WIDE_LANES 1

#include "datastorage/blend/BlendRules.h"
#include "datastorage/ops/SimdLanes.h"

#include <immintrin.h>

// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace Zelto {
namespace DataStorage {
namespace Blend {
namespace {

struct M16
{
    __mmask16 m;
};
struct F16
{
    __m512 v;
    F16() = default;
    F16(__m512 x) : v(x) {}
    explicit F16(float x) : v(_mm512_set1_ps(x)) {}
};
inline F16 operator+(F16 a, F16 b) { return _mm512_add_ps(a.v, b.v); }
inline F16 operator-(F16 a, F16 b) { return _mm512_sub_ps(a.v, b.v); }
inline F16 operator*(F16 a, F16 b) { return _mm512_mul_ps(a.v, b.v); }
inline F16 operator/(F16 a, F16 b) { return _mm512_div_ps(a.v, b.v); }
// The predicate of SSE's cmpltps.
inline M16 operator<(F16 a, F16 b) { return {_mm512_cmp_ps_mask(a.v, b.v, _CMP_LT_OS)}; }
// The predicate of SSE's cmpeqps.
inline M16 operator==(F16 a, F16 b) { return {_mm512_cmp_ps_mask(a.v, b.v, _CMP_EQ_OQ)}; }
inline bool allLanes(M16 m) { return m.m == 0xFFFF; }
inline bool anyLane(M16 m) { return m.m != 0; }
inline F16 squareRoot(F16 a) { return _mm512_sqrt_ps(a.v); }
inline F16 select(M16 m, F16 x, F16 y) { return _mm512_mask_blend_ps(m.m, y.v, x.v); }

template <class Rule, bool Complement> struct WideByteStep
{
    __m512 opacity;

    // Sixteen bytes as unit floats: the product of each byte itself, as
    // every narrower form forms it.
    static __m512 unit(__m128i bytes)
    {
        return _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepu8_epi32(bytes)), _mm512_set1_ps(Ops::K8f));
    }
    static __m128i finish(__m128i v) { return Complement ? _mm_xor_si128(v, _mm_set1_epi32(-1)) : v; }

    SimdLanes::Lanes<kTypeU8> operator()(const SimdLanes::Lanes<kTypeU8>& x1, const SimdLanes::Lanes<kTypeU8>& a1,
                                         const SimdLanes::Lanes<kTypeU8>& x2,
                                         const SimdLanes::Lanes<kTypeU8>& a2) const
    {
        const __m512 a1f = unit(a1.v);
        const __m512 as = _mm512_mul_ps(unit(a2.v), opacity);
        const __m512 ao = _mm512_sub_ps(_mm512_add_ps(a1f, as), _mm512_mul_ps(a1f, as));
        const __mmask16 empty = _mm512_cmp_ps_mask(ao, _mm512_setzero_ps(), _CMP_EQ_OQ);
        const __m128i bx = finish(x1.v);
        if (empty == 0xFFFF)
            return {finish(bx)};
        const __m128i sx = finish(x2.v);
        const __m512 num = numerator<Rule>(F16(unit(bx)), F16(unit(sx)), F16(a1f), F16(as)).v;
        const __m512 full = _mm512_set1_ps(255.0f);
        // Full where num is not below ao (a NaN num included), else
        // (num / ao) * 255, which stays below 255.5: integer alphas keep ao
        // in 0..1. Converted with ties to even; what lies below 0 saturates
        // to 0 as the SSE packs saturate it.
        const __mmask16 below = _mm512_cmp_ps_mask(num, ao, _CMP_LT_OS);
        // Zero-alpha lanes take the carried backdrop below: they divide by 1
        // instead of 0, so that no lane forms 0 / 0 and the kernel stays
        // correct with floating-point traps enabled.
        const __m512 divisor = _mm512_mask_mov_ps(ao, empty, _mm512_set1_ps(1.0f));
        const __m512 v = _mm512_mask_mul_ps(full, below, _mm512_div_ps(num, divisor), full);
        const __m512i n = _mm512_max_epi32(_mm512_cvtps_epi32(v), _mm512_setzero_si512());
        return {finish(_mm_mask_blend_epi8(empty, _mm512_cvtusepi32_epi8(n), bx))};
    }
};

// The all-8-bit member's rows (width a multiple of 16) on the row walker.
// flatten: the rule and the walker, compiled for narrower targets, are
// inlined here, where the F16 operators can be inlined into them.
template <class Rule>
__attribute__((flatten)) void combinerRowsAvx512(const BlockSize* s, uint8_t complement, void* r, const void* x1,
                                                 const void* a1, const void* x2, const void* a2, float opacity)
{
    using namespace SimdLanes;
    const __m512 op = _mm512_set1_ps(opacity);
    if (complement)
        runKernel<kTypeU8, Store::Aligned>(s, r, WideByteStep<Rule, true>{op}, in<kTypeU8>(x1), in<kTypeU8>(a1),
                                           in<kTypeU8>(x2), in<kTypeU8>(a2));
    else
        runKernel<kTypeU8, Store::Aligned>(s, r, WideByteStep<Rule, false>{op}, in<kTypeU8>(x1), in<kTypeU8>(a1),
                                           in<kTypeU8>(x2), in<kTypeU8>(a2));
}

} // namespace
} // namespace Blend
} // namespace DataStorage
} // namespace Zelto

#pragma GCC diagnostic pop
