// Premultiplied interpolation of two colour/alpha pairs under a mask:
//   r = (x1 a1 (1 - t') + x2 a2 t') / (a1 (1 - t') + a2 t'),  t' = t * opacity.
// Only the colour is written; callers mix the alpha separately with the
// masked interpolation. Pass-through groups with a mask use it.
//
// The premultiplied colours and the quotient are worked on the 16-bit scale
// whatever the operand types; the combined alpha is formed in the common
// type W of the two pairs. A colour whose alpha is zero never reaches the
// mix: a zero alpha hands the other pair's colour through.
#pragma once

#include "datastorage/interp/InterpRows.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include <algorithm>

namespace Zelto {
namespace DataStorage {

template <int R = kFamilyCode, int P1 = kFamilyCode, int P2 = kFamilyCode, int T = kFamilyCode>
class DataProcessing_ipol5;

// The factory: a new member for (result, first pair, second pair, mask)
// type codes; null with the "unsupported parameters type" message naming
// the first three codes otherwise.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_ipol5, int32_t r, int32_t p1, int32_t p2, int32_t t);

template <int R, int P1, int P2, int T>
class DataProcessing_ipol5 : public DataProcessingT<DataProcessing_ipol5<R, P1, P2, T>, R, P1, P1, P2, P2, T>
{
public:
    static constexpr int W = Interp::commonType<P1, P2>();

    DataProcessing_ipol5() { this->m_opacity = 1.0f; }

    // Whole-piece shortcuts from uniform inputs (x1, a1, x2, a2, t).
    int32_t classify(const ElemT<P1>* ux1, const ElemT<P1>* ua1, const ElemT<P2>* ux2, const ElemT<P2>* ua2,
                     const ElemT<T>* ut) const
    {
        if (ut)
        {
            if (*ut == ElemT<T>(0))
                return 1;
            if (Ops::isFull<T>(*ut) && this->m_opacity == 1.0f)
                return 3;
        }
        if (ua2 && *ua2 == ElemT<P2>(0))
            return 1;
        if (ua1 && *ua1 == ElemT<P1>(0))
            return 3;
        if (ux1 && ux2 && Ops::convertElem<R, P1>(*ux1) == Ops::convertElem<R, P2>(*ux2))
            return 1;
        return ux1 && ua1 && ux2 && ua2 && ut ? ClassifyUniform : ClassifyProcess;
    }

    int process(ElemT<R>* r, const ElemT<P1>* x1, const ElemT<P1>* a1, const ElemT<P2>* x2, const ElemT<P2>* a2,
                const ElemT<T>* t, const BlockSize& s, uint32_t) const
    {
        const uint32_t op16 = Ops::q16(this->m_opacity);
        Ops::forEachElement(
            s, r,
            [op16](ElemT<P1> vx1, ElemT<P1> va1, ElemT<P2> vx2, ElemT<P2> va2, ElemT<T> vt) {
                return element(vx1, va1, vx2, va2, vt, op16);
            },
            x1, a1, x2, a2, t);
        return 0;
    }

    // One result element; op16 is the opacity on the 16-bit scale.
    static ElemT<R> element(ElemT<P1> x1, ElemT<P1> a1, ElemT<P2> x2, ElemT<P2> a2, ElemT<T> t, uint32_t op16)
    {
        if (t == ElemT<T>(0))
            return Ops::convertElem<R, P1>(x1);
        const uint32_t t16 = Ops::convertElem<kTypeU16, T>(t);
        const uint32_t te = (t16 * op16 + 32767u) / 65535u;
        if (te == 65535u)
            return Ops::convertElem<R, P2>(x2);
        if (a2 == ElemT<P2>(0))
            return Ops::convertElem<R, P1>(x1);
        if (a1 == ElemT<P1>(0))
            return Ops::convertElem<R, P2>(x2);
        const uint32_t n = (premultiplied<P1>(x1, a1) * (65535u - te) + premultiplied<P2>(x2, a2) * te + 32767u) /
                           65535u;
        const uint32_t d = combinedAlpha(a1, a2, te);
        const uint32_t q = d == 0 ? 0u : std::min<uint32_t>(n * 65535u / d, 65535u);
        return Ops::convertElem<R, kTypeU16>(static_cast<uint16_t>(q));
    }

private:
    // x * a on the 16-bit scale, rounded at the pair's own precision first.
    template <int X> static uint32_t premultiplied(ElemT<X> x, ElemT<X> a)
    {
        if constexpr (X == kTypeU8)
            return Ops::mul8(x, a) * 257u;
        else if constexpr (X == kTypeU16)
            return Ops::mul16(x, a);
        else
            return Ops::q16(x * a);
    }

    // a1 (1 - te) + a2 te formed in W, on the 16-bit scale.
    static uint32_t combinedAlpha(ElemT<P1> a1, ElemT<P2> a2, uint32_t te)
    {
        if constexpr (W == kTypeU8)
        {
            const uint32_t t8 = (te + 127u) / 257u;
            const uint32_t d8 = (t8 * Ops::convertElem<kTypeU8, P2>(a2) +
                                 (255u - t8) * Ops::convertElem<kTypeU8, P1>(a1) + 127u) /
                                255u;
            return d8 * 257u;
        }
        else if constexpr (W == kTypeU16)
            return (te * Ops::convertElem<kTypeU16, P2>(a2) + (65535u - te) * Ops::convertElem<kTypeU16, P1>(a1) +
                    32767u) /
                   65535u;
        else
        {
            const float tf = float(te) * Ops::K16f;
            const float u = 1.0f - tf;
            const float x = u * a1;
            const float y = tf * a2;
            return Ops::q16(x + y);
        }
    }
};

// Forwards to the factory.
BaseDataProcessing::ptr_t& createDataProcessing_ipol5(BaseDataProcessing::ptr_t& out, int32_t r, int32_t p1,
                                                     int32_t p2, int32_t t);

} // namespace DataStorage
} // namespace Zelto
