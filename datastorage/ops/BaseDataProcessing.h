// Per-tile pixel operators: the abstract base every operator family derives
// from, the typed family base that turns the untyped slots into one typed
// rule per family, and the factory that picks a family's instantiation from
// run-time element type codes.
//
// An operator never walks channels: the apply engines (ApplyEngine.h) cut the
// target region into pieces inside one tile of every channel, ask the
// classifier about pieces with uniform inputs and call processTile for the
// rest. A family therefore writes only its classifier and its block rule.
#pragma once

#include "datastorage/DsLog.h"
#include "datastorage/RefCounted.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/ops/OpElements.h"

#include <cstdint>
#include <utility>

namespace Zelto {
namespace DataStorage {

// Classification codes: leave the piece, make it one value, compute it; a
// positive k means "the piece equals input k".
enum ClassifyCode : int32_t { ClassifyLeave = -2, ClassifyUniform = -1, ClassifyProcess = 0 };

class BaseDataProcessing : public RefCounted<MultiThreadedLocks>
{
public:
    using ptr_t = RefPtr<BaseDataProcessing>;

    ~BaseDataProcessing() override = default;

    virtual void setOpacity(float opacity);
    // Element type of an operand (0 is the result); 0 beyond the operand count.
    virtual int32_t argumentType(uint32_t operand) const = 0;
    // True: classify every piece; false: only pieces with a uniform input.
    virtual bool needsClassify() const;

    // Uniform pointers: the input's element at the piece origin when that
    // input's tile is uniform, else null. The base answer is -1 when every
    // input is uniform, else 0.
    virtual int32_t classifyTile(const void* u1);
    virtual int32_t classifyTile(const void* u1, const void* u2);
    virtual int32_t classifyTile(const void* u1, const void* u2, const void* u3);
    virtual int32_t classifyTile(const void* u1, const void* u2, const void* u3, const void* u4);
    virtual int32_t classifyTile(const void* u1, const void* u2, const void* u3, const void* u4,
                                 const void* u5);

    // Computes a block; every buffer's rows lie 64 of its elements apart.
    // The base does nothing.
    virtual int processTile(void* dst, const void* s1, const BlockSize* s, uint32_t tileIndex);
    virtual int processTile(void* dst, const void* s1, const void* s2, const BlockSize* s,
                            uint32_t tileIndex);
    virtual int processTile(void* dst, const void* s1, const void* s2, const void* s3,
                            const BlockSize* s, uint32_t tileIndex);
    virtual int processTile(void* dst, const void* s1, const void* s2, const void* s3,
                            const void* s4, const BlockSize* s, uint32_t tileIndex);
    virtual int processTile(void* dst, const void* s1, const void* s2, const void* s3,
                            const void* s4, const void* s5, const BlockSize* s, uint32_t tileIndex);

    float opacity() const { return m_opacity; }

protected:
    BaseDataProcessing() = default;

    float m_opacity = 0.0f;
    // One byte a family may use for its own purposes.
    uint8_t m_familyState = 0;
};

// A family of operators is a class template over the element type codes of
// its operands; left at this code, which names no element type, every
// argument gives the family itself rather than a member: its static create
// is the family's factory (DataProcessing_mul<>::create).
constexpr int kFamilyCode = 0;

// Declares a family's factory: the specialisation of Family with every code
// at kFamilyCode, holding create(out, codes...) and nothing else.
#define ZELTO_DATA_PROCESSING_FAMILY(Family, ...)                                                  \
    template <> class Family<>                                                                     \
    {                                                                                              \
    public:                                                                                        \
        static BaseDataProcessing::ptr_t& create(BaseDataProcessing::ptr_t& out, __VA_ARGS__);     \
    }

// Defines the factory of a family over (result, a, b) codes and the free
// function of the same meaning that callers outside the family use.
#define ZELTO_DATA_PROCESSING_FACTORY_3(Family, forwarder)                                         \
    BaseDataProcessing::ptr_t& Family<>::create(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a, \
                                                int32_t b)                                         \
    {                                                                                              \
        return createDataProcessing<Family>(out, r, a, b);                                         \
    }                                                                                              \
    BaseDataProcessing::ptr_t& forwarder(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a, int32_t b) \
    {                                                                                              \
        return Family<>::create(out, r, a, b);                                                     \
    }

namespace Ops {

// Whether a block goes to a family's vector row kernels: width at least 2
// and a multiple of 16, and a processor with the kernels' instruction sets.
inline bool useRowKernels(const BlockSize& s)
{
    return s.width >= 2 && cpuSimdLevel() > 0 && (s.width & 15) == 0;
}

// What a classifier leaves for the processTile call that follows it: the
// engine processes a piece right after classifying it, and processes pieces
// it does not classify without a classifier call. take() reads the plan and
// resets it to the default, so such a piece finds the default.
template <class Mode, Mode Default = Mode{}> class HandOff
{
public:
    void set(Mode mode) { m_mode = mode; }
    Mode take()
    {
        const Mode mode = m_mode;
        m_mode = Default;
        return mode;
    }
    Mode peek() const { return m_mode; }

private:
    Mode m_mode = Default;
};

template <size_t I, int... Ts> constexpr int nthType()
{
    constexpr int types[] = {Ts...};
    return types[I];
}

} // namespace Ops

// Typed base of an operator family: R is the result type, In the input types,
// Base the untyped base (BaseDataProcessing or a class derived from it that
// holds what a group of families shares).
// The derived class provides
//   int process(ElemT<R>* dst, const ElemT<In>*... src, const BlockSize& s, uint32_t tileIndex);
// and may provide
//   int32_t classify(const ElemT<In>*... uniform);
// (the default is the base rule). The slots of other input counts keep the
// base bodies.
template <class Base, class Derived, int R, int... In>
class DataProcessingOn : public Base
{
public:
    static constexpr int kInputs = int(sizeof...(In));
    static_assert(kInputs >= 1 && kInputs <= 5, "one to five inputs");

    int32_t argumentType(uint32_t operand) const override
    {
        constexpr int32_t types[] = {R, In...};
        return operand < sizeof(types) / sizeof(types[0]) ? types[operand] : 0;
    }

    // Base rule in typed form, for families that keep it.
    template <class... U> int32_t classify(const U*... uniform)
    {
        return ((uniform != nullptr) && ...) ? ClassifyUniform : ClassifyProcess;
    }

    int32_t classifyTile(const void* u1) override { return classifyN(u1); }
    int32_t classifyTile(const void* u1, const void* u2) override { return classifyN(u1, u2); }
    int32_t classifyTile(const void* u1, const void* u2, const void* u3) override
    {
        return classifyN(u1, u2, u3);
    }
    int32_t classifyTile(const void* u1, const void* u2, const void* u3, const void* u4) override
    {
        return classifyN(u1, u2, u3, u4);
    }
    int32_t classifyTile(const void* u1, const void* u2, const void* u3, const void* u4,
                         const void* u5) override
    {
        return classifyN(u1, u2, u3, u4, u5);
    }

    int processTile(void* dst, const void* s1, const BlockSize* s, uint32_t tileIndex) override
    {
        return processN(dst, s, tileIndex, s1);
    }
    int processTile(void* dst, const void* s1, const void* s2, const BlockSize* s,
                    uint32_t tileIndex) override
    {
        return processN(dst, s, tileIndex, s1, s2);
    }
    int processTile(void* dst, const void* s1, const void* s2, const void* s3, const BlockSize* s,
                    uint32_t tileIndex) override
    {
        return processN(dst, s, tileIndex, s1, s2, s3);
    }
    int processTile(void* dst, const void* s1, const void* s2, const void* s3, const void* s4,
                    const BlockSize* s, uint32_t tileIndex) override
    {
        return processN(dst, s, tileIndex, s1, s2, s3, s4);
    }
    int processTile(void* dst, const void* s1, const void* s2, const void* s3, const void* s4,
                    const void* s5, const BlockSize* s, uint32_t tileIndex) override
    {
        return processN(dst, s, tileIndex, s1, s2, s3, s4, s5);
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    template <class... P> int32_t classifyN(P... u)
    {
        if constexpr (sizeof...(P) == sizeof...(In))
            return classifyTyped(std::index_sequence_for<P...>{}, u...);
        else
            return BaseDataProcessing::classifyTile(u...);
    }
    template <size_t... I, class... P> int32_t classifyTyped(std::index_sequence<I...>, P... u)
    {
        return self().classify(static_cast<const ElemT<Ops::nthType<I, In...>()>*>(u)...);
    }

    template <class... P> int processN(void* dst, const BlockSize* s, uint32_t tileIndex, P... src)
    {
        if constexpr (sizeof...(P) == sizeof...(In))
            return processTyped(std::index_sequence_for<P...>{}, dst, *s, tileIndex, src...);
        else
            return BaseDataProcessing::processTile(dst, src..., s, tileIndex);
    }
    template <size_t... I, class... P>
    int processTyped(std::index_sequence<I...>, void* dst, const BlockSize& s, uint32_t tileIndex, P... src)
    {
        return self().process(static_cast<ElemT<R>*>(dst),
                              static_cast<const ElemT<Ops::nthType<I, In...>()>*>(src)..., s, tileIndex);
    }
};

template <class Derived, int R, int... In> using DataProcessingT = DataProcessingOn<BaseDataProcessing, Derived, R, In...>;

namespace Ops {

void logUnsupportedTypes(const int32_t* codes, int count);

// Instantiates Family<codes...> for run-time codes, each one of -1, -2, -3,
// and hands it to init; null for anything else.
template <template <int...> class Family, int N, int... Chosen, class Init>
BaseDataProcessing* newForTypes(const int32_t* codes, Init& init)
{
    if constexpr (sizeof...(Chosen) == N)
    {
        (void)codes;
        auto* made = new Family<Chosen...>();
        init(*made);
        return made;
    }
    else
    {
        switch (codes[sizeof...(Chosen)])
        {
        case kTypeU8: return newForTypes<Family, N, Chosen..., kTypeU8>(codes, init);
        case kTypeU16: return newForTypes<Family, N, Chosen..., kTypeU16>(codes, init);
        case kTypeF32: return newForTypes<Family, N, Chosen..., kTypeF32>(codes, init);
        default: return nullptr;
        }
    }
}

struct NoInit
{
    template <class T> void operator()(T&) const {}
};

} // namespace Ops

// The factory of every family: out takes the new operator (count 1) or null
// with the "unsupported parameters type" critical message. init receives the
// new, typed operator to apply a family parameter.
template <template <int...> class Family, class Init, class... Codes>
BaseDataProcessing::ptr_t& createDataProcessingWith(BaseDataProcessing::ptr_t& out, Init init, Codes... codes)
{
    const int32_t list[] = {int32_t(codes)...};
    BaseDataProcessing* made = Ops::newForTypes<Family, int(sizeof...(Codes))>(list, init);
    if (!made)
        Ops::logUnsupportedTypes(list, int(sizeof...(Codes)));
    out = BaseDataProcessing::ptr_t(made);
    return out;
}

template <template <int...> class Family, class... Codes>
BaseDataProcessing::ptr_t& createDataProcessing(BaseDataProcessing::ptr_t& out, Codes... codes)
{
    return createDataProcessingWith<Family>(out, Ops::NoInit(), codes...);
}

} // namespace DataStorage
} // namespace Zelto
