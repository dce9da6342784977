// Masked interpolation: r = A (1 - t) + B t with t = T * opacity, for every
// combination of the result, operand and mix element types. The effect
// framework lays a rendering over the image through a mask with it, the
// scene graph a group over what lies beneath it.
//
// Precision comes from the operands, never from the result: the opacity is
// quantised in P, the common type of (A, B, T), where the general case also
// interpolates; the full-opacity and uniform-mix cases interpolate in L, the
// common type of (A, B). The classifier turns whole pieces into copies of A
// or B or into one value and hands a sub-mode to the next block.
#pragma once

#include "datastorage/interp/InterpRows.h"
#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace DataStorage {

template <int R = kFamilyCode, int A = kFamilyCode, int B = kFamilyCode, int T = kFamilyCode>
class DataProcessing_ipol3;

// The factory: a new member for the four element type codes (result, A, B,
// T); null, with the "unsupported parameters type" critical message naming
// the first three codes, for anything but -1, -2 and -3.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_ipol3, int32_t r, int32_t a, int32_t b, int32_t t);

template <int R, int A, int B, int T>
class DataProcessing_ipol3 : public DataProcessingT<DataProcessing_ipol3<R, A, B, T>, R, A, B, T>
{
public:
    static constexpr int P = Interp::commonType<A, B, T>();
    static constexpr int L = Interp::commonType<A, B>();

    enum SubMode : int32_t {
        General = 0,     // t = T * q, lerp in P
        FullOpacity = 1, // t = T, lerp in L
        UniformMix = 2   // t = T[0] * q once, lerp in L
    };

    DataProcessing_ipol3() { this->m_opacity = 1.0f; }

    void setOpacity(float o) override
    {
        this->m_opacity = o;
        m_q = Interp::quantiseOpacity<P>(o);
    }

    bool needsClassify() const override { return m_q == ElemT<P>(0) || m_q == ElemTraits<P>::full(); }

    int32_t classify(const ElemT<A>* ua, const ElemT<B>* ub, const ElemT<T>* ut)
    {
        const bool fullQ = m_q == ElemTraits<P>::full();
        if (m_q == ElemT<P>(0))
            return 1;
        if (!ut)
        {
            m_plan.set(fullQ ? FullOpacity : General);
            return ClassifyProcess;
        }
        if (*ut == ElemT<T>(0))
            return 1;
        if (Ops::isFull<T>(*ut) && fullQ)
            return 2;
        m_plan.set(UniformMix);
        return ua && ub ? ClassifyUniform : ClassifyProcess;
    }

    int process(ElemT<R>* r, const ElemT<A>* a, const ElemT<B>* b, const ElemT<T>* t, const BlockSize& s,
                uint32_t)
    {
        const int32_t mode = m_plan.take(); // an unclassified block takes the general case
        if (s.width < 1 || s.height < 1)
            return 0;
        const bool vec = Ops::useRowKernels(s);
        if (mode == UniformMix)
        {
            const ElemT<P> tP = Ops::productIn<P>(Ops::convertElem<P, T>(t[0]), m_q);
            if (vec)
                return processTileSimdConstant(&s, tP, r, a, b);
            Interp::constantRowsPlain<R, A, B, P>(s, tP, r, a, b);
        }
        else if (mode == FullOpacity)
        {
            if (vec)
                return processTileSimdMask(&s, r, a, b, t);
            Interp::maskRowsPlain<R, A, B, T>(s, r, a, b, t);
        }
        else
        {
            if (vec)
                return processTileSimdMaskOpacity(&s, m_q, r, a, b, t);
            Interp::maskOpacityRowsPlain<R, A, B, T>(s, m_q, r, a, b, t);
        }
        return 0;
    }

    // The three row kernels of this member.
    static int processTileSimdMask(const BlockSize* s, void* r, const void* a, const void* b, const void* t)
    {
        return Interp::maskRowsSimd<R, A, B, T>(s, r, a, b, t);
    }
    static int processTileSimdMaskOpacity(const BlockSize* s, ElemT<P> q, void* r, const void* a, const void* b,
                                          const void* t)
    {
        return Interp::maskOpacityRowsSimd<R, A, B, T>(s, q, r, a, b, t);
    }
    static int processTileSimdConstant(const BlockSize* s, ElemT<P> tP, void* r, const void* a, const void* b)
    {
        return Interp::constantRowsSimd<R, A, B, P>(s, tP, r, a, b);
    }

    ElemT<P> quantisedOpacity() const { return m_q; }
    int32_t subMode() const { return m_plan.peek(); }

private:
    ElemT<P> m_q = ElemTraits<P>::full();
    Ops::HandOff<int32_t, General> m_plan;
};

// Forwards to the factory.
BaseDataProcessing::ptr_t& createDataProcessing_ipol3(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                     int32_t b, int32_t t);

} // namespace DataStorage
} // namespace Zelto
