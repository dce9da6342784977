// The combiner frame of the separable blend modes: one colour channel of a
// source x2 with alpha a2, weakened by the opacity, composited over a
// backdrop colour x1 with alpha a1 through the family's blend rule, written
// un-premultiplied into the result r. Operands in order r, x1, a1, x2, a2
// (apply with applyDataProcessing5); a1 has x1's type. Every combination of
// u8, u16 and float for R, X1 = A1, X2 and A2 is a member (81 per family).
//
// A family is a rule (BlendRules.h) and a row of the family table
// (BlendFamilies.h); everything else is here: the object (raw and clamped
// opacity, complement flag), the classifier, the gate to the row kernels and
// the four scalar loops (BlendRows.h).
#pragma once

#include "datastorage/blend/BlendFamilies.h"
#include "datastorage/blend/BlendRows.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include <QtGlobal>

namespace Zelto {
namespace DataStorage {

// Vector policies: Simd::<Name>Fn for a family with row kernels,
// Simd::VoidFn for one without.
namespace Simd {
struct VoidFn
{
};
#define ZELTO_BLEND_POLICY(name, Name, kernels) struct Name##Fn{};
ZELTO_BLEND_FAMILIES(ZELTO_BLEND_POLICY)
#undef ZELTO_BLEND_POLICY
} // namespace Simd

// What every member of every blend family shares, whatever its types: the
// raw opacity (BaseDataProcessing's), the clamped opacity that the
// arithmetic reads and the complement flag. A family's factory returns its
// members as BaseDataProcessing; their creator reaches the flag through
// this class.
class CombinerBase : public BaseDataProcessing
{
public:
    // Keeps the raw opacity as given; the clamped opacity is limited to 0..1
    // (-0.0 and NaN give +0.0).
    void setOpacity(float o) override;
    // Every piece is classified only at opacity 0, where all are copies.
    bool needsClassify() const override;

    float rawOpacity() const { return m_opacity; }
    float clampedOpacity() const { return m_clampedOpacity; }
    bool complement() const { return m_complement != 0; }
    // Complement mode, for pure CMYK backdrops: x1 and x2 are blended as
    // their complements and the result is complemented back; the alphas
    // never are. Set before the operator is applied.
    void setComplement(bool on) { m_complement = on ? 1 : 0; }

protected:
    CombinerBase() { m_opacity = 1.0f; }

    uint8_t m_complement = 0;
    float m_clampedOpacity = 1.0f;
};

// X3: the five-input form, whose fifth input x3 holds a blend value per
// element computed beforehand (float, never complemented); its rule takes
// B from it (Blend::TakesBlendValue).
template <class Func, class SimdFn, int R, int X1, int A1, int X2, int A2, int... X3>
class DataProcessing_combiner_fn
    : public DataProcessingOn<CombinerBase, DataProcessing_combiner_fn<Func, SimdFn, R, X1, A1, X2, A2, X3...>, R,
                              X1, A1, X2, A2, X3...>
{
    static_assert(X1 == A1, "the backdrop alpha has the backdrop colour's type");
    static_assert(sizeof...(X3) == Blend::TakesBlendValue<Func>::value && ((X3 == kTypeF32) && ...),
                  "a float blend value exactly for a rule that takes one");

public:
    static constexpr bool kHasKernels = !std::is_same<SimdFn, Simd::VoidFn>::value;

    // Opacity 0 or a uniform zero source alpha: the piece is the backdrop
    // colour; four uniform inputs: one element; else process.
    int32_t classify(const ElemT<X1>* ux1, const ElemT<A1>* ua1, const ElemT<X2>* ux2, const ElemT<A2>* ua2) const
    {
        if (this->m_clampedOpacity == 0.0f)
            return 1;
        if (ua2 && Ops::isZero(*ua2))
            return 1;
        return ux1 && ua1 && ux2 && ua2 ? ClassifyUniform : ClassifyProcess;
    }

    int process(ElemT<R>* r, const ElemT<X1>* x1, const ElemT<A1>* a1, const ElemT<X2>* x2, const ElemT<A2>* a2,
                const BlockSize& s, uint32_t) const
    {
        if constexpr (kHasKernels)
        {
            if (Ops::useRowKernels(s))
            {
                processTileSimdEntry(&s, this->m_complement, r, x1, a1, x2, a2, this->m_clampedOpacity);
                return 0;
            }
        }
        Blend::combinerRows<Func, R, X1, X2, A2>(s, this->m_complement != 0, this->m_clampedOpacity, r, x1, a1, x2,
                                                 a2);
        return 0;
    }

    // ---- the five-input form ----

    // Opacity 0, or both alphas uniform zero: the piece is the backdrop
    // colour (for the latter only where the engine's copy of x1 is what
    // the loops carry, so that no piece depends on whether its alphas were
    // uniform); five uniform inputs: one element; else process.
    int32_t classify(const ElemT<X1>* ux1, const ElemT<A1>* ua1, const ElemT<X2>* ux2, const ElemT<A2>* ua2,
                     const float* ux3) const
    {
        if (this->m_clampedOpacity == 0.0f)
            return 1;
        if (ua1 && ua2 && Ops::isZero(*ua1) && Ops::isZero(*ua2) && copyIsCarry(this->m_complement != 0))
            return 1;
        return ux1 && ua1 && ux2 && ua2 && ux3 ? ClassifyUniform : ClassifyProcess;
    }

    int process(ElemT<R>* r, const ElemT<X1>* x1, const ElemT<A1>* a1, const ElemT<X2>* x2, const ElemT<A2>* a2,
                const float* x3, const BlockSize& s, uint32_t) const
    {
        static_assert(!kHasKernels, "the five-input form has no row kernels");
        Blend::combinerRows<Func, R, X1, X2, A2>(s, this->m_complement != 0, this->m_clampedOpacity, r, x1, a1, x2,
                                                 a2, x3);
        return 0;
    }

    // Whether the apply engine's conversion of x1 into R (code 1) gives
    // what the loops carry where ao is 0. Integer backdrops convert alike
    // without the flag; a float one the engine rounds to even in blocks of
    // 16 and wraps out of range, where the loops round half up and
    // saturate; under the flag the loops carry the complement.
    static constexpr bool copyIsCarry(bool complement)
    {
        if (X1 == R)
            return X1 != kTypeF32 || !complement;
        return X1 != kTypeF32 && !complement;
    }

    // ---- row kernels of this member (width a positive multiple of 16) ----

    static void processTileSimdEntry(const BlockSize* s, uint8_t complement, void* r, const void* x1, const void* a1,
                                     const void* x2, const void* a2, float opacity)
    {
        processTileSimd(s, 16, complement, r, x1, a1, x2, a2, opacity);
    }
    static void processTileSimd(const BlockSize* s, int32_t step, uint8_t complement, void* r, const void* x1,
                                const void* a1, const void* x2, const void* a2, float opacity)
    {
        static_assert(kHasKernels, "a family without row kernels takes the scalar loops");
        // Every step reads and writes 16 whole elements: another width would
        // reach past the row.
        Q_ASSERT(s->width <= 0 || (s->width & 15) == 0);
        Q_ASSERT(step == 16);
        Blend::combinerRowsSimd<Func, R, X1, X2, A2>(s, step, complement, r, x1, a1, x2, a2, opacity);
    }
};

namespace Blend {

// A family's members for one result type as a template of (X1, X2, A2).
// Extra: the codes of further inputs (the blend value of the five-input
// form).
template <template <int...> class Family, int R, int... Extra> struct MembersOf
{
    template <int X1, int X2, int A2> using Member = Family<R, X1, X1, X2, A2, Extra...>;
};

// A new member of Family for result type R, or null for unsupported codes.
// Instantiated per result type in the sources CombinerMembers*.cpp.
template <template <int...> class Family, int R, int... Extra>
BaseDataProcessing* newCombinerFor(int32_t x1, int32_t x2, int32_t a2)
{
    const int32_t codes[] = {x1, x2, a2};
    Ops::NoInit init;
    return Ops::newForTypes<MembersOf<Family, R, Extra...>::template Member, 3>(codes, init);
}

// The factory of every family: fatal "Assert x1 channelType same as a1
// channelType" when x1 and a1 differ; null with the "unsupported parameters
// type" critical message naming R, X1 and X2 for other codes.
BaseDataProcessing* newCombiner(BaseDataProcessing* (*const* byResult)(int32_t, int32_t, int32_t), int32_t r,
                                int32_t x1, int32_t a1, int32_t x2, int32_t a2);

} // namespace Blend

// The families of the table: DataProcessing_<name><R, X1, A1, X2, A2> and its
// factory DataProcessing_<name><>::create(out, r, x1, a1, x2, a2).
#define ZELTO_BLEND_SIMD_Kernels(Name) Simd::Name##Fn
#define ZELTO_BLEND_SIMD_NoKernels(Name) Simd::VoidFn
#define ZELTO_BLEND_DECLARE_FAMILY(name, Name, kernels)                                            \
    template <int R = kFamilyCode, int X1 = kFamilyCode, int A1 = kFamilyCode, int X2 = kFamilyCode, \
              int A2 = kFamilyCode>                                                                \
    class DataProcessing_##name;                                                                   \
    ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_##name, int32_t r, int32_t x1, int32_t a1, int32_t x2, int32_t a2); \
    template <int R, int X1, int A1, int X2, int A2>                                               \
    class DataProcessing_##name                                                                    \
        : public DataProcessing_combiner_fn<internalFunc##Name, ZELTO_BLEND_SIMD_##kernels(Name), R, X1, A1, X2, A2> \
    {                                                                                              \
    };
ZELTO_BLEND_FAMILIES(ZELTO_BLEND_DECLARE_FAMILY)
#undef ZELTO_BLEND_DECLARE_FAMILY

// The members are instantiated once, a result type per source
// (CombinerMembers*.cpp); the factories only refer to them.
#define ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, R)                                             \
    template BaseDataProcessing* Blend::newCombinerFor<DataProcessing_##name, R>(int32_t, int32_t, int32_t);
#define ZELTO_BLEND_EXTERN_MEMBERS(name, Name, kernels)                                            \
    extern ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -1) extern ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -2) \
        extern ZELTO_BLEND_MEMBERS_OF(name, Name, kernels, -3)
ZELTO_BLEND_FAMILIES(ZELTO_BLEND_EXTERN_MEMBERS)
#undef ZELTO_BLEND_EXTERN_MEMBERS

} // namespace DataStorage
} // namespace Zelto
