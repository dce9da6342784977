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
inline bool worthSkipping(M16) { return false; }
inline bool worthSkippingNone(M16) { return false; }
inline F16 squareRoot(F16 a) { return _mm512_sqrt_ps(a.v); }
inline F16 select(M16 m, F16 x, F16 y) { return _mm512_mask_blend_ps(m.m, y.v, x.v); }
// The operands of minps, so a NaN takes b.
inline F16 lesserOf(F16 a, F16 b) { return _mm512_min_ps(a.v, b.v); }
inline F16 greaterOf(F16 a, F16 b) { return _mm512_max_ps(a.v, b.v); }
inline F16 orZero(M16 m, F16 x) { return _mm512_maskz_mov_ps(m.m, x.v); }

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

    // The alphas of a step: backdrop, source (times the opacity), their
    // union and the lanes where the union is 0.
    struct Alphas
    {
        __m512 a1f, as, ao;
        __mmask16 empty;
    };
    Alphas alphas(const SimdLanes::Lanes<kTypeU8>& a1, const SimdLanes::Lanes<kTypeU8>& a2) const
    {
        Alphas a;
        a.a1f = unit(a1.v);
        a.as = _mm512_mul_ps(unit(a2.v), opacity);
        a.ao = _mm512_sub_ps(_mm512_add_ps(a.a1f, a.as), _mm512_mul_ps(a.a1f, a.as));
        a.empty = _mm512_cmp_ps_mask(a.ao, _mm512_setzero_ps(), _CMP_EQ_OQ);
        return a;
    }

    // The step's bytes from its alphas. A step whose lanes are all empty
    // gives the carried backdrop here too: every lane takes it below, and
    // no lane divides by zero on the way.
    __m128i compose(const Alphas& a, __m128i x1, __m128i x2) const
    {
        const __m128i bx = finish(x1);
        const __m128i sx = finish(x2);
        const __m512 num = numerator<Rule>(F16(unit(bx)), F16(unit(sx)), F16(a.a1f), F16(a.as)).v;
        const __m512 full = _mm512_set1_ps(255.0f);
        // Full where num is not below ao (a NaN num included), else
        // (num / ao) * 255, which stays below 255.5: integer alphas keep ao
        // in 0..1. Converted with ties to even; what lies below 0 saturates
        // to 0 as the SSE packs saturate it.
        const __mmask16 below = _mm512_cmp_ps_mask(num, a.ao, _CMP_LT_OS);
        // Zero-alpha lanes take the carried backdrop below: they divide by
        // 1 instead of 0, so that no lane forms 0 / 0 and the kernel stays
        // correct with floating-point traps enabled.
        const __m512 divisor = _mm512_mask_mov_ps(a.ao, a.empty, _mm512_set1_ps(1.0f));
        const __m512 v = _mm512_mask_mul_ps(full, below, _mm512_div_ps(num, divisor), full);
        const __m512i n = _mm512_max_epi32(_mm512_cvtps_epi32(v), _mm512_setzero_si512());
        return finish(_mm_mask_blend_epi8(a.empty, _mm512_cvtusepi32_epi8(n), bx));
    }

    SimdLanes::Lanes<kTypeU8> operator()(const SimdLanes::Lanes<kTypeU8>& x1, const SimdLanes::Lanes<kTypeU8>& a1,
                                         const SimdLanes::Lanes<kTypeU8>& x2,
                                         const SimdLanes::Lanes<kTypeU8>& a2) const
    {
        const Alphas a = alphas(a1, a2);
        if (a.empty == 0xFFFF)
            return {x1.v};
        return {compose(a, x1.v, x2.v)};
    }
};

// Two steps a turn over aligned rows of a multiple of 32 elements: the
// long chains of one step (the rule's divisions and roots, the quotient)
// interleave with the other's in one block of code, where one step a turn
// leaves the overlap to the processor's window. The same operations per
// lane, so the same bytes; two empty steps take the shortcut together.
template <class Step>
inline void runPairedRows(const BlockSize* s, uint8_t* r, const Step& step, const uint8_t* x1, const uint8_t* a1,
                          const uint8_t* x2, const uint8_t* a2)
{
    using namespace SimdLanes;
    const TileFetchCursor next(s->height == 1 ? int64_t(s->width) : 0);
    auto at = [](const uint8_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); };
    for (int32_t y = 0; y < s->height; ++y)
    {
        for (int32_t x = 0; x < s->width; x += 32)
        {
            next.atGroup<1>(x);
            next.atGroup<1>(x + 16);
            if (next.fetchOwn())
            {
                prefetchAhead(x1, x, s->width);
                prefetchAhead(a1, x, s->width);
                prefetchAhead(x2, x, s->width);
                prefetchAhead(a2, x, s->width);
            }
            const auto p = step.alphas({at(a1 + x)}, {at(a2 + x)});
            const auto q = step.alphas({at(a1 + x + 16)}, {at(a2 + x + 16)});
            __m128i u = at(x1 + x), w = at(x1 + x + 16);
            if ((p.empty & q.empty) != 0xFFFF)
            {
                u = step.compose(p, u, at(x2 + x));
                w = step.compose(q, w, at(x2 + x + 16));
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(r + x), u);
            _mm_store_si128(reinterpret_cast<__m128i*>(r + x + 16), w);
        }
        r += kTileSide;
        x1 += kTileSide;
        a1 += kTileSide;
        x2 += kTileSide;
        a2 += kTileSide;
    }
}

// The all-8-bit member's rows (width a multiple of 16) on the row walker.
// flatten: the rule and the walker, compiled for narrower targets, are
// inlined here, where the F16 operators can be inlined into them.
template <class Rule>
__attribute__((flatten)) void combinerRowsAvx512(const BlockSize* s, uint8_t complement, void* r, const void* x1,
                                                 const void* a1, const void* x2, const void* a2, float opacity)
{
    using namespace SimdLanes;
    const __m512 op = _mm512_set1_ps(opacity);
    auto* out = static_cast<uint8_t*>(r);
    auto* b1 = static_cast<const uint8_t*>(x1);
    auto* b2 = static_cast<const uint8_t*>(a1);
    auto* s1 = static_cast<const uint8_t*>(x2);
    auto* s2 = static_cast<const uint8_t*>(a2);
    if ((s->width & 31) == 0 && allAligned16(out, b1, b2, s1, s2))
    {
        if (complement)
            runPairedRows(s, out, WideByteStep<Rule, true>{op}, b1, b2, s1, s2);
        else
            runPairedRows(s, out, WideByteStep<Rule, false>{op}, b1, b2, s1, s2);
        return;
    }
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
