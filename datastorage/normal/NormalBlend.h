// Normal (source-over) blend of one colour channel: the source colour x2,
// with the mask m times the opacity as its alpha, over the backdrop colour x1
// with alpha a1, written into the result r. Only colour is written; callers
// combine the alpha channels with the alpha-union operator.
//
// Operands in order: r, x1, a1, x2, m (apply with applyDataProcessing5); a1
// always has x1's element type. Every combination of u8, u16 and float for
// R, X1 = A1, X2 and M is a member (81).
//
// The classifier turns whole pieces into copies of x1 or x2 or into one value
// and hands a sub-mode to the next processTile call: over an
// opaque backdrop the composite reduces to an interpolation, which runs on
// the interpolation operator's row work; the other pieces take the full
// composite (NormalRows.h). Blocks whose width is a multiple of 16 go to the
// vector kernels on processors that pass cpuSimdLevel().
#pragma once

#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/interp/UniformAlpha.h"
#include "datastorage/normal/NormalKernelList.h"
#include "datastorage/normal/NormalRows.h"
#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace DataStorage {

enum class BlendSubMode : int32_t {
    General = 0,                  // as = m * opacity per element
    UniformSourceAlpha = 1,       // one as for the block (uniform mask)
    FullOpacity = 2,              // as = m per element
    OpaqueBackdropMask = 3,       // r = x1 + (x2 - x1) * m
    OpaqueBackdropConstant = 4,   // r = x1 + (x2 - x1) * t, one t for the block
    OpaqueBackdropMaskOpacity = 5 // r = x1 + (x2 - x1) * m * opacity
};

template <int R = kFamilyCode, int X1 = kFamilyCode, int A1 = kFamilyCode, int X2 = kFamilyCode,
          int M = kFamilyCode>
class DataProcessing_blend;

// The factory: a new member for (result, backdrop colour, backdrop alpha,
// source colour, mask). A backdrop alpha of another type than the backdrop
// colour is a programming error and fatal; codes other than -1, -2, -3 give
// null with the "unsupported parameters type" critical message naming R, X1
// and X2.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_blend, int32_t r, int32_t x1, int32_t a1, int32_t x2, int32_t m);

template <int R, int X1, int A1, int X2, int M>
class DataProcessing_blend : public DataProcessingT<DataProcessing_blend<R, X1, A1, X2, M>, R, X1, A1, X2, M>
{
    static_assert(X1 == A1, "the backdrop alpha has the backdrop colour's type");

public:
    // Stored opacity kind; also the precision of the mask-times-opacity interpolation.
    static constexpr int W = Normal::opacityKind<X1, X2, M>();
    // Precision of the mask and constant interpolations.
    static constexpr int L = Interp::commonType<X1, X2>();
    using Ipol = DataProcessing_ipol3<R, X1, X2, M>;
    using Mode = BlendSubMode;

    DataProcessing_blend() { this->m_opacity = 1.0f; }

    // Keeps the opacity as given and its quantised copy: integer kinds take
    // trunc(min(o, 1) * full + 0.5), 0 for a negative or NaN o; the float
    // kind min(o, 1), 0 for a negative o.
    void setOpacity(float o) override
    {
        this->m_opacity = o;
        if constexpr (W == kTypeF32)
            m_stored = o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o);
        else if (!(o > 0.0f))
            m_stored = 0;
        else
            m_stored = W == kTypeU8 ? ElemT<W>(Ops::q8(o < 1.0f ? o : 1.0f))
                                    : ElemT<W>(Ops::q16(o < 1.0f ? o : 1.0f));
    }

    bool needsClassify() const override { return storedZero() || storedFull(); }

    int32_t classify(const ElemT<X1>* x1u, const ElemT<A1>* a1u, const ElemT<X2>* x2u, const ElemT<M>* mu)
    {
        if (storedZero())
            return 1;
        if (a1u)
        {
            if (Ops::isZero(*a1u))
                return 3;
            if (Ops::isFull<A1>(*a1u))
            {
                if (!mu)
                {
                    m_plan.set(int32_t(storedFull() ? Mode::OpaqueBackdropMask : Mode::OpaqueBackdropMaskOpacity));
                    return ClassifyProcess;
                }
                if (Ops::isZero(*mu))
                    return 1;
                if (Ops::isFull<M>(*mu) && storedFull())
                    return 3;
                m_plan.set(int32_t(Mode::OpaqueBackdropConstant));
                return x1u && x2u ? ClassifyUniform : ClassifyProcess;
            }
        }
        if (mu)
        {
            if (Ops::isZero(*mu))
                return 1;
            if (Ops::isFull<M>(*mu) && storedFull())
                return 3;
            m_plan.set(int32_t(Mode::UniformSourceAlpha));
            return x1u && a1u && x2u ? ClassifyUniform : ClassifyProcess;
        }
        m_plan.set(int32_t(storedFull() ? Mode::FullOpacity : Mode::General));
        return ClassifyProcess;
    }

    int process(ElemT<R>* r, const ElemT<X1>* x1, const ElemT<A1>* a1, const ElemT<X2>* x2, const ElemT<M>* m,
                const BlockSize& s, uint32_t)
    {
        const int32_t mode = m_plan.take(); // whichever way the block goes
        if (s.width < 1 || s.height < 1)
            return 0;
        const bool vec = ZELTO_NORMAL_KERNELS && Ops::useRowKernels(s);
        switch (mode)
        {
        case int32_t(Mode::UniformSourceAlpha):
        {
            const float as = uniformSourceAlpha(m[0]);
            if (vec)
            {
                processTileSimdUniformAlphaEntry(&s, r, x1, a1, x2, m, as);
                return 0;
            }
            Normal::compositeRowsPlain<R, X1, X2, M>(s, r, x1, a1, x2, m, [as](ElemT<M>) { return as; });
            return 0;
        }
        case int32_t(Mode::FullOpacity):
            if (vec)
                return processTileSimdFullOpacityEntry(&s, r, x1, a1, x2, m);
            Normal::compositeRowsPlain<R, X1, X2, M>(s, r, x1, a1, x2, m,
                                                     [](ElemT<M> v) { return Normal::fractionOf<M>(v); });
            return 0;
        case int32_t(Mode::OpaqueBackdropMask):
            if (vec)
                return Ipol::processTileSimdMask(&s, r, x1, x2, m);
            Interp::maskRowsPlain<R, X1, X2, M>(s, r, x1, x2, m);
            return 0;
        case int32_t(Mode::OpaqueBackdropConstant):
        {
            const ElemT<W> u = constantWeight(m[0]);
            if (vec)
                return Ipol::processTileSimdConstant(&s, u, r, x1, x2);
            Interp::constantRowsPlain<R, X1, X2, W>(s, u, r, x1, x2);
            return 0;
        }
        case int32_t(Mode::OpaqueBackdropMaskOpacity):
            if (vec)
                return Ipol::processTileSimdMaskOpacity(&s, m_stored, r, x1, x2, m);
            Interp::maskOpacityRowsPlain<R, X1, X2, M>(s, m_stored, r, x1, x2, m);
            return 0;
        default:
        {
            if (vec)
                return processTileSimdMaskOpacityEntry(&s, r, x1, a1, x2, m, this->m_opacity);
            const float o = this->m_opacity;
            Normal::compositeRowsPlain<R, X1, X2, M>(s, r, x1, a1, x2, m,
                                                     [o](ElemT<M> v) { return Normal::fractionOf<M>(v) * o; });
            return 0;
        }
        }
    }

    // ---- vector kernels of this member (width a multiple of 16) ---------

    // Full opacity: as = m.
    static void processTileSimdFullOpacity(const BlockSize* s, int32_t step, void* r, const void* x1,
                                           const void* a1, const void* x2, const void* m)
    {
        Normal::compositeRowsSimd<R, X1, X2, M, Normal::AlphaForm::Mask>(s, step, r, x1, a1, x2, m, 1.0f);
    }
    static int processTileSimdFullOpacityEntry(const BlockSize* s, void* r, const void* x1, const void* a1,
                                               const void* x2, const void* m)
    {
        processTileSimdFullOpacity(s, 16, r, x1, a1, x2, m);
        return 0;
    }

    // General: as = m * opacity (the float opacity as given, unclamped).
    static void processTileSimdMaskOpacity(const BlockSize* s, int32_t step, void* r, const void* x1,
                                           const void* a1, const void* x2, const void* m, float opacity)
    {
        Normal::compositeRowsSimd<R, X1, X2, M, Normal::AlphaForm::MaskOpacity>(s, step, r, x1, a1, x2, m,
                                                                                opacity);
    }
    static int processTileSimdMaskOpacityEntry(const BlockSize* s, void* r, const void* x1, const void* a1,
                                               const void* x2, const void* m, float opacity)
    {
        processTileSimdMaskOpacity(s, 16, r, x1, a1, x2, m, opacity);
        return 0;
    }
    static int processTileSimd(const BlockSize* s, void* r, const void* x1, const void* a1, const void* x2,
                               const void* m, float opacity)
    {
        return processTileSimdMaskOpacityEntry(s, r, x1, a1, x2, m, opacity);
    }

    // Uniform mask: one source alpha for the block; m is not read (its
    // address only joins the alignment test).
    static int processTileSimdUniformAlpha(const BlockSize* s, int32_t step, void* r, const void* x1,
                                           const void* a1, const void* x2, const void* m, float as)
    {
        return Interp::uniformAlphaRowsSimd<R, X1, X2>(s, step, r, x1, a1, x2, m, as);
    }
    static int processTileSimdUniformAlphaEntry(const BlockSize* s, void* r, const void* x1, const void* a1,
                                                const void* x2, const void* m, float as)
    {
        return processTileSimdUniformAlpha(s, 16, r, x1, a1, x2, m, as);
    }

    // ---- state, for the engine's hand-off and for tests ------------------

    ElemT<W> storedOpacity() const { return m_stored; }
    int32_t subMode() const { return m_plan.peek(); }
    void setSubMode(int32_t mode) { m_plan.set(mode); }

    // The source alpha of a uniform mask: the clamped opacity requantised at
    // the mask's own scale, whatever the opacity kind.
    float uniformSourceAlpha(ElemT<M> m0) const
    {
        const float c = Normal::clampUnit(this->m_opacity);
        if constexpr (M == kTypeU8)
            return Ops::fu8(Ops::mul8(Ops::q8(c), m0));
        else if constexpr (M == kTypeU16)
            return Ops::fu16(Ops::mul16(Ops::q16(c), m0));
        else
            return m0 * c;
    }

    // The interpolation weight of a uniform mask, in the opacity kind's scale.
    ElemT<W> constantWeight(ElemT<M> m0) const
    {
        return Ops::productIn<W>(Ops::convertElem<W, M>(m0), m_stored);
    }

private:
    bool storedZero() const { return m_stored == ElemT<W>(0); }
    bool storedFull() const { return m_stored == ElemTraits<W>::full(); }

    ElemT<W> m_stored = ElemTraits<W>::full();
    Ops::HandOff<int32_t, int32_t(Mode::General)> m_plan;
};

// Forwards to the factory.
BaseDataProcessing::ptr_t& createDataProcessing_blend(BaseDataProcessing::ptr_t& out, int32_t r, int32_t x1,
                                                     int32_t a1, int32_t x2, int32_t m);

} // namespace DataStorage
} // namespace Zelto
