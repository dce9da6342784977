// The combiner row-kernel frame: the scalar loops' element values (see
// BlendRows.h) 16 elements a step, as four groups of four float lanes, on
// the vocabulary of SimdLanes.h. A family adds nothing here: its rule
// (BlendRules.h) runs on the lane type F4 below.
//
// Per step: the alphas of all 16 lanes and the zero-alpha mask (ao == 0);
// a step whose lanes are all zero-alpha stores the carried backdrop; else
// the colours (complemented in their own types under the flag), the rule's
// numerator per group, the full value where num is not below ao (also for a
// NaN num or ao) and (num / ao) * full elsewhere; then the carried backdrop
// in the zero-alpha lanes and, under the flag, the complement of every
// result.
//
// Where a source included the 16-lane form (BlendWideLanes.h, in its own
// region before this file), the all-8-bit member hands its rows to it on a
// processor with AVX-512.
//
// Include only from a kernel source, after every other header and after
// ZELTO_SSSE3_BEGIN (see datastorage/SimdTarget.h).
#pragma once

#include "datastorage/SimdLevel.h"
#include "datastorage/blend/BlendLaneValues.h"
#include "datastorage/blend/BlendRules.h"
#include "datastorage/ops/SimdLanes.h"

namespace Zelto {
namespace DataStorage {
namespace Blend {
namespace {

using namespace SimdLanes;

// Complement of 16 elements in their own type.
template <int T> inline Lanes<T> complementLanes(const Lanes<T>& x)
{
    Lanes<T> r = x;
    if constexpr (T == kTypeF32)
        for (int k = 0; k < 4; ++k)
            r.v[k] = _mm_sub_ps(_mm_set1_ps(1.0f), x.v[k]);
    else if constexpr (T == kTypeU8)
        r.v = _mm_xor_si128(x.v, _mm_set1_epi32(-1));
    else
        for (int k = 0; k < 2; ++k)
            r.v[k] = _mm_xor_si128(x.v[k], _mm_set1_epi32(-1));
    return r;
}

// Takes y in the lanes of mask m (four float compare masks), x elsewhere.
template <int R> inline Lanes<R> mergeLanes(const __m128* m, const Lanes<R>& x, const Lanes<R>& y)
{
    auto pick = [](__m128i mask, __m128i a, __m128i b) {
        return _mm_or_si128(_mm_and_si128(mask, b), _mm_andnot_si128(mask, a));
    };
    Lanes<R> r;
    if constexpr (R == kTypeF32)
        for (int k = 0; k < 4; ++k)
            r.v[k] = _mm_or_ps(_mm_and_ps(m[k], y.v[k]), _mm_andnot_ps(m[k], x.v[k]));
    else
    {
        const __m128i w0 = _mm_packs_epi32(_mm_castps_si128(m[0]), _mm_castps_si128(m[1]));
        const __m128i w1 = _mm_packs_epi32(_mm_castps_si128(m[2]), _mm_castps_si128(m[3]));
        if constexpr (R == kTypeU8)
            r.v = pick(_mm_packs_epi16(w0, w1), x.v, y.v);
        else
        {
            r.v[0] = pick(w0, x.v[0], y.v[0]);
            r.v[1] = pick(w1, x.v[1], y.v[1]);
        }
    }
    return r;
}

// Lane masks of the four groups as one byte per lane, in group order.
inline __m128i groupMaskBytes(const __m128* m)
{
    return _mm_packs_epi16(_mm_packs_epi32(_mm_castps_si128(m[0]), _mm_castps_si128(m[1])),
                           _mm_packs_epi32(_mm_castps_si128(m[2]), _mm_castps_si128(m[3])));
}

template <class Rule, int R, int X1, int X2, int A2, bool Complement> struct CombinerStep
{
    // All bytes: the groups take the strided lane order of SimdLanes.h,
    // which widens without shuffles; the result bytes return to element
    // order once per step.
    static constexpr bool kStrided = R == kTypeU8 && X1 == kTypeU8 && X2 == kTypeU8 && A2 == kTypeU8;
    // Integer alphas keep ao in 0..1, so a stored 8-bit value is never
    // above 255 before conversion (num below ao gives a quotient below 1)
    // and the packs alone saturate whatever lies below 0.
    static constexpr bool kByteRange = R == kTypeU8 && X1 != kTypeF32 && A2 != kTypeF32;
    // Integer alphas also make the full value the lesser of (num / ao) * full
    // and full: a lane not below has num >= ao > 0, so a quotient of at
    // least 1, or a NaN num, which minps answers with its second operand.
    static constexpr bool kUnitAlphas = X1 != kTypeF32 && A2 != kTypeF32;

    __m128 opacity;

    template <int T> static __m128 group(const Lanes<T>& x, int k)
    {
        if constexpr (kStrided)
            return stridedByteQuarter(x.v, k);
        else
            return quarter<T>(x, k);
    }

    Lanes<R> operator()(const Lanes<X1>& x1, const Lanes<X1>& a1, const Lanes<X2>& x2, const Lanes<A2>& a2) const
    {
        const __m128 zero = _mm_setzero_ps();
        __m128 a1f[4], as[4], ao[4], empty[4];
        for (int k = 0; k < 4; ++k)
        {
            a1f[k] = group<X1>(a1, k);
            as[k] = _mm_mul_ps(group<A2>(a2, k), opacity);
            ao[k] = _mm_sub_ps(_mm_add_ps(a1f[k], as[k]), _mm_mul_ps(a1f[k], as[k]));
            empty[k] = _mm_cmpeq_ps(ao[k], zero);
        }
        const __m128i emptyBytes = groupMaskBytes(empty);
        const int emptyLanes = _mm_movemask_epi8(emptyBytes);
        const Lanes<X1> bx = Complement ? complementLanes<X1>(x1) : x1;
        if (emptyLanes == 0xFFFF)
            return finish(convert<R, X1>(bx));
        const Lanes<X2> sx = Complement ? complementLanes<X2>(x2) : x2;
        // The four groups' numerators and quotients are independent: no
        // branch between them, so their divisions overlap.
        __m128 num[4];
        for (int k = 0; k < 4; ++k)
            num[k] = numerator<Rule>(F4(group<X1>(bx, k)), F4(group<X2>(sx, k)), F4(a1f[k]), F4(as[k])).v;
        // Zero-alpha lanes take the carried backdrop later: they divide by
        // +-1 instead of 0, so that no lane forms 0 / 0 and the kernels stay
        // correct with floating-point traps enabled. A step without them
        // (the common one) divides by ao itself.
        Lanes<kTypeF32> v;
        if (emptyLanes == 0)
            for (int k = 0; k < 4; ++k)
                v.v[k] = scaledQuotient(num[k], ao[k], ao[k]);
        else
        {
            const __m128 one = _mm_set1_ps(1.0f);
            for (int k = 0; k < 4; ++k)
                v.v[k] = scaledQuotient(num[k], ao[k], _mm_or_ps(ao[k], _mm_and_ps(empty[k], one)));
        }
        Lanes<R> out;
        if constexpr (kByteRange)
            out = fromScaledInByteRange(v);
        else
            out = fromScaled<R>(v);
        if constexpr (kStrided)
        {
            out.v = unstrideBytes(out.v);
            if (emptyLanes != 0)
            {
                const __m128i m = unstrideBytes(emptyBytes);
                out.v = _mm_or_si128(_mm_and_si128(m, bx.v), _mm_andnot_si128(m, out.v));
            }
        }
        else if (emptyLanes != 0)
            out = mergeLanes<R>(empty, out, convert<R, X1>(bx));
        return finish(out);
    }

    static Lanes<R> finish(const Lanes<R>& v) { return Complement ? complementLanes<R>(v) : v; }

    // Full where num is not below ao (a NaN num or ao included), else
    // (num / divisor) * full.
    static __m128 scaledQuotient(__m128 num, __m128 ao, __m128 divisor)
    {
        const __m128 full = _mm_set1_ps(scaleOf<R>());
        __m128 q = _mm_div_ps(num, divisor);
        if constexpr (R != kTypeF32)
            q = _mm_mul_ps(q, full);
        if constexpr (kUnitAlphas)
            return _mm_min_ps(q, full);
        const __m128 below = _mm_cmplt_ps(num, ao);
        return _mm_or_ps(_mm_and_ps(below, q), _mm_andnot_ps(below, full));
    }
};

} // namespace

template <class Rule, int R, int X1, int X2, int A2>
void combinerRowsSimd(const BlockSize* s, int32_t, uint8_t complement, void* r, const void* x1, const void* a1,
                      const void* x2, const void* a2, float opacity)
{
    if (s->height < 1)
        return;
#if defined(ZELTO_BLEND_WIDE_LANES)
    if constexpr (R == kTypeU8 && X1 == kTypeU8 && X2 == kTypeU8 && A2 == kTypeU8)
    {
        if (cpuHasAvx512())
        {
            combinerRowsAvx512<Rule>(s, complement, r, x1, a1, x2, a2, opacity);
            return;
        }
    }
#endif
    // Results stay in the cache: the apply engine reads a batch of result
    // tiles back soon after, and ordinary stores measured faster there.
    const __m128 op = _mm_set1_ps(opacity);
    if (complement)
        runKernel<R, Store::Aligned>(s, r, CombinerStep<Rule, R, X1, X2, A2, true>{op}, in<X1>(x1), in<X1>(a1),
                                     in<X2>(x2), in<A2>(a2));
    else
        runKernel<R, Store::Aligned>(s, r, CombinerStep<Rule, R, X1, X2, A2, false>{op}, in<X1>(x1), in<X1>(a1),
                                     in<X2>(x2), in<A2>(a2));
}

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto
