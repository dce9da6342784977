// Scalar element loops of the combiner frame: the reference that any block
// width can take. Per element, in single precision with every operation
// rounded on its own:
//   a1f = unit(a1), as = unit(a2) * opacity (left out at opacity 1),
//   ao = (a1f + as) - a1f as;
//   ao == 0: the backdrop colour carried into R;
//   else num = the rule's numerator of b = unit(x1), s = unit(x2);
//   num >= ao gives full (for rules with kFullUnlessBelow: num < ao fails,
//   a NaN included), else q = num / ao + 0 stored in R (integers add 0.5,
//   truncate and saturate to 0..full).
// Under the complement flag x1 and x2 are complemented in their own types
// first and the result in R's type last; alphas never are.
#pragma once

#include "datastorage/blend/BlendRules.h"
#include "datastorage/ops/OpElements.h"

namespace Zelto {
namespace DataStorage {
namespace Blend {

// The opacity the arithmetic uses: 0..1, -0.0 as +0.0, NaN as 0 (a NaN
// would make every element NaN, which the loops and the kernels store
// differently).
inline float clampOpacity(float o)
{
    if (!(o > 0.0f))
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

// Complement in an element's own type: full - v, 1 - v for float.
template <int T> inline ElemT<T> complementOf(ElemT<T> v)
{
    if constexpr (T == kTypeF32)
        return 1.0f - v;
    else
        return static_cast<ElemT<T>>(ElemTraits<T>::full() - v);
}

// x3: the blend values of a rule that takes them (TakesBlendValue), else
// unused.
template <class Rule, int R, int X1, int X2, int A2, bool Complement, bool FullOpacity>
ZELTO_PLAIN_LOOP void combinerRowsPlain(const BlockSize& s, ElemT<R>* r, const ElemT<X1>* x1, const ElemT<X1>* a1,
                                        const ElemT<X2>* x2, const ElemT<A2>* a2, float opacity, const float* x3)
{
    for (int32_t y = 0; y < s.height; ++y)
    {
        for (int32_t i = 0; i < s.width; ++i)
        {
            const float a1f = Ops::convertElem<kTypeF32, X1>(a1[i]);
            float as = Ops::convertElem<kTypeF32, A2>(a2[i]);
            if constexpr (!FullOpacity)
                as = as * opacity;
            const float ao = (a1f + as) - (a1f * as);
            const ElemT<X1> bx = Complement ? complementOf<X1>(x1[i]) : x1[i];
            ElemT<R> v;
            if (ao == 0.0f)
                v = Ops::convertElem<R, X1>(bx);
            else
            {
                const ElemT<X2> sx = Complement ? complementOf<X2>(x2[i]) : x2[i];
                const float b = Ops::convertElem<kTypeF32, X1>(bx), sv = Ops::convertElem<kTypeF32, X2>(sx);
                float num;
                if constexpr (TakesBlendValue<Rule>::value)
                    num = numeratorOfValue(b, sv, a1f, as, x3[i]);
                else
                    num = numerator<Rule>(b, sv, a1f, as);
                if (givesFull<Rule>(num, ao))
                    v = ElemTraits<R>::full();
                else
                {
                    float q = num / ao;
                    q = q + 0.0f;
                    v = Ops::convertElem<R, kTypeF32>(q);
                }
            }
            r[i] = Complement ? complementOf<R>(v) : v;
        }
        r += kTileSide;
        x1 += kTileSide;
        a1 += kTileSide;
        x2 += kTileSide;
        a2 += kTileSide;
        if constexpr (TakesBlendValue<Rule>::value)
            x3 += kTileSide;
    }
}

// The four loops, chosen once per call; x3 only for a rule that takes a
// blend value.
template <class Rule, int R, int X1, int X2, int A2>
inline void combinerRows(const BlockSize& s, bool complement, float opacity, ElemT<R>* r, const ElemT<X1>* x1,
                         const ElemT<X1>* a1, const ElemT<X2>* x2, const ElemT<A2>* a2, const float* x3)
{
    const bool full = opacity == 1.0f;
    if (complement)
    {
        if (full)
            combinerRowsPlain<Rule, R, X1, X2, A2, true, true>(s, r, x1, a1, x2, a2, opacity, x3);
        else
            combinerRowsPlain<Rule, R, X1, X2, A2, true, false>(s, r, x1, a1, x2, a2, opacity, x3);
    }
    else if (full)
        combinerRowsPlain<Rule, R, X1, X2, A2, false, true>(s, r, x1, a1, x2, a2, opacity, x3);
    else
        combinerRowsPlain<Rule, R, X1, X2, A2, false, false>(s, r, x1, a1, x2, a2, opacity, x3);
}

template <class Rule, int R, int X1, int X2, int A2>
inline void combinerRows(const BlockSize& s, bool complement, float opacity, ElemT<R>* r, const ElemT<X1>* x1,
                         const ElemT<X1>* a1, const ElemT<X2>* x2, const ElemT<A2>* a2)
{
    combinerRows<Rule, R, X1, X2, A2>(s, complement, opacity, r, x1, a1, x2, a2, nullptr);
}

// ---- vector kernels -------------------------------------------------------
// The same element values 16 at a step (BlendLanes.h), defined for every
// family of the table with kernels and every (R, X1, X2, A2). Width a
// positive multiple of 16, step 16; any alignment. They differ from the
// loops only where a float becomes an integer (nearest with ties to even
// here), in a NaN num or ao (full here, NaN or 0 there, unless the rule
// takes the kernels' test) and in the sign of a zero float quotient (kept
// here).
template <class Rule, int R, int X1, int X2, int A2>
void combinerRowsSimd(const BlockSize* s, int32_t step, uint8_t complement, void* r, const void* x1, const void* a1,
                      const void* x2, const void* a2, float opacity);

} // namespace Blend
} // namespace DataStorage
} // namespace Zelto
