// Normal over-compositing of one colour channel under a source alpha that is
// one value for the whole block (a uniform mask tile):
//   ao = a1 + as - a1 as;  r = x1 where ao = 0, else (x1 a1 (1 - as) + x2 as) / ao.
// The normal blend operator computes as from its opacity and the mask value
// and hands blocks of width 16, 32, 48 or 64 to the vector kernel, all
// others to the plain loop.
//
// Single precision throughout, rounded after every operation in the order
// written. The loop turns v into an integer by truncating v * full + 0.5
// and has no upper limit; the kernel rounds to nearest with ties to even
// and stores the full value wherever the numerator reaches ao (1.0 for a
// float result).
#pragma once

#include "datastorage/ops/OpElements.h"

namespace Zelto {
namespace DataStorage {
namespace Interp {

// The source alpha of a uniform mask value m at opacity op, quantised to the
// mask's scale as the blend does it.
template <int M> inline float uniformSourceAlpha(float op, ElemT<M> m)
{
    if constexpr (M == kTypeU8)
        return float(Ops::mul8(Ops::q8(op), m)) * Ops::K8f;
    else if constexpr (M == kTypeU16)
        return float(Ops::mul16(Ops::q16(op), m)) * Ops::K16f;
    else
        return m * op;
}

// Plain loop; a1 has the type of x1.
template <int R, int X1, int X2>
inline void uniformAlphaRowsPlain(const BlockSize& s, float as, ElemT<R>* r, const ElemT<X1>* x1,
                                  const ElemT<X1>* a1, const ElemT<X2>* x2)
{
    const float om = 1.0f - as;
    Ops::forEachElementPlain(
        s, r,
        [as, om](ElemT<X1> c1, ElemT<X1> alpha1, ElemT<X2> c2) {
            const float a1f = Ops::convertElem<kTypeF32, X1>(alpha1);
            const float sum = as + a1f;
            const float prod = a1f * as;
            const float ao = sum - prod;
            if (ao == 0.0f)
                return Ops::convertElem<R, X1>(c1);
            const float backdrop = a1f * Ops::convertElem<kTypeF32, X1>(c1);
            const float num = backdrop * om + Ops::convertElem<kTypeF32, X2>(c2) * as;
            return Ops::convertElem<R, kTypeF32>(num / ao);
        },
        x1, a1, x2);
}

// Vector kernel, 16 elements per step from column 0 while the column is
// below the width (re-read before every step); rows 64 elements apart. The
// mask is never read: its address only joins the alignment test. Returns the
// height when it is below 1 (nothing written), else 0. Defined for every
// (R, X1, X2) of -1, -2, -3.
template <int R, int X1, int X2>
int uniformAlphaRowsSimd(const BlockSize* s, int32_t step, void* r, const void* x1, const void* a1, const void* x2,
                         const void* mask, float as);

// The entry the blend calls: the step is the group width, 16.
template <int R, int X1, int X2>
inline int uniformAlphaRowsSimdEntry(const BlockSize* s, void* r, const void* x1, const void* a1, const void* x2,
                                     const void* mask, float as)
{
    return uniformAlphaRowsSimd<R, X1, X2>(s, 16, r, x1, a1, x2, mask, as);
}

} // namespace Interp
} // namespace DataStorage
} // namespace Zelto
