// Alpha union: r = a + m*o - a*m*o, the coverage of operand a with mask m
// laid over it at opacity o. The classifier turns whole pieces into copies
// or single values and hands a sub-mode to the next block.
#pragma once

#include "datastorage/ops/BaseDataProcessing.h"
#include "datastorage/ops/RowKernels.h"

namespace Zelto {
namespace DataStorage {

template <int R = kFamilyCode, int A = kFamilyCode, int M = kFamilyCode> class DataProcessing_alpha_blend;

// The factory: a new member for (result, a, m), or null with the
// "unsupported parameters type" critical message.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_alpha_blend, int32_t r, int32_t a, int32_t m);

template <int R, int A, int M>
class DataProcessing_alpha_blend : public DataProcessingT<DataProcessing_alpha_blend<R, A, M>, R, A, M>
{
public:
    enum SubMode : uint32_t {
        General = 0,      // a + m*o - a*m*o
        UniformMask = 1,  // the same with one mask value
        FullOpacity = 2,  // a + m - a*m
        ZeroOperandUniformMask = 3,
        ZeroOperand = 4   // m*o
    };

    DataProcessing_alpha_blend() { this->m_opacity = 1.0f; }

    void setOpacity(float o) override
    {
        this->m_opacity = o;
        m_clamped = o < 0.0f ? 0.0f : (o < 1.0f ? o : 1.0f);
    }

    bool needsClassify() const override { return m_clamped == 0.0f || m_clamped == 1.0f; }

    int32_t classify(const ElemT<A>* ua, const ElemT<M>* um)
    {
        const float o = m_clamped;
        if (o == 0.0f)
            return 1;
        if (ua)
        {
            if (Ops::isFull<A>(*ua))
                return 1;
            if (Ops::isZero(*ua))
            {
                if (!um)
                {
                    m_plan.set(ZeroOperand);
                    return ClassifyProcess;
                }
                if (maskTimesOpacity(*um, o) == *um)
                    return 2;
                m_plan.set(ZeroOperandUniformMask);
                return ClassifyUniform;
            }
        }
        if (um)
        {
            if (Ops::isZero(*um))
                return 1;
            if (Ops::isFull<M>(*um) && o == 1.0f)
                return 2;
            m_plan.set(UniformMask);
            return ua ? ClassifyUniform : ClassifyProcess;
        }
        m_plan.set(o == 1.0f ? FullOpacity : General);
        return ClassifyProcess;
    }

    int process(ElemT<R>* dst, const ElemT<A>* a, const ElemT<M>* m, const BlockSize& s, uint32_t)
    {
        const uint32_t mode = m_plan.take(); // the next piece starts from the general case
        const float o = this->m_opacity;
        if (mode == ZeroOperandUniformMask)
        {
            // One value for the whole piece.
            const ElemT<R> v = Ops::convertElem<R, M>(maskTimesOpacity(m[0], m_clamped));
            Ops::forEachElement(s, dst, [v]() { return v; });
            return 0;
        }
        const bool vec = Ops::useRowKernels(s);
        switch (mode)
        {
        case ZeroOperand:
            if (vec)
                Ops::maskOpacityRowsSimd<R, M>(&s, dst, m, m_clamped);
            else
                Ops::maskOpacityRowsPlain<R, M>(s, dst, m, m_clamped);
            break;
        case FullOpacity:
            if (vec)
                Ops::unionRowsSimd<R, A, M>(&s, dst, a, m);
            else
                Ops::unionRowsPlain<R, A, M>(s, dst, a, m);
            break;
        case UniformMask:
            if (vec)
                Ops::unionOpacityRowsSimd<R, A, M>(&s, dst, a, m, o);
            else
                unionUniformMask(s, dst, a, m[0], o);
            break;
        default:
            if (vec)
                Ops::unionOpacityRowsSimd<R, A, M>(&s, dst, a, m, o);
            else
                Ops::unionOpacityRowsPlain<R, A, M>(s, dst, a, m, o);
            break;
        }
        return 0;
    }

    float clampedOpacity() const { return m_clamped; }
    uint32_t subMode() const { return m_plan.peek(); }

private:
    // m x o in the mask's type, the opacity quantised to the mask's scale.
    static ElemT<M> maskTimesOpacity(ElemT<M> m, float o)
    {
        return Ops::maskProduct<M>(m, Ops::quantiseOpacity<M>(o));
    }

    // Scalar loop of a uniform mask: the weight is reduced to one value first.
    static void unionUniformMask(const BlockSize& s, ElemT<R>* dst, const ElemT<A>* a, ElemT<M> m0, float o)
    {
        const float c = Ops::convertElem<kTypeF32, M>(maskTimesOpacity(m0, o));
        Ops::forEachElementPlain(
            s, dst,
            [c](ElemT<A> x) { return Ops::convertElem<R, kTypeF32>(Ops::unionF(Ops::convertElem<kTypeF32, A>(x), c)); },
            a);
    }

    float m_clamped = 1.0f;
    Ops::HandOff<uint32_t, General> m_plan;
};

// Forwards to the factory.
BaseDataProcessing::ptr_t& createDataProcessing_alpha_blend(BaseDataProcessing::ptr_t& out, int32_t r,
                                                           int32_t a, int32_t m);

} // namespace DataStorage
} // namespace Zelto
