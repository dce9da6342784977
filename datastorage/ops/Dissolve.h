// Dissolve: a coverage channel becomes a hard-edged speckle mask whose
// density follows source x opacity. The speckle is a fixed function of the
// seed, the result tile and the element's place in the block handed over.
#pragma once

#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace DataStorage {

namespace Ops {

// 16-bit threshold of the element at block row y (of a block of height h)
// and block column x, in result tile tileIndex.
inline uint32_t dissolveThreshold(uint32_t seed, uint32_t tileIndex, int32_t h, int32_t y, int32_t x)
{
    const int32_t r = h - y;
    const uint32_t z = seed * (23u * (tileIndex + 1u));
    const uint32_t b = uint32_t((r + x) % 67) + 1u;
    const uint32_t xx = uint32_t(x) + 1u;
    const uint32_t g1 = (b * 214013u + z + 2531011u) * xx * 16807u;
    const uint32_t g2 = (z + xx * 69069u + 5u) * b * 16807u;
    const uint32_t rems = uint32_t(int32_t(g2) % 13 + int32_t(g1) % 31);
    return (rems * (g1 + g2)) & 0xFFFFu;
}

} // namespace Ops

template <int R = kFamilyCode, int S = kFamilyCode> class DataProcessing_alpha_dissolve;

// The factory: a new member for (result, source) with seed 1, or null with
// the "unsupported parameters type" critical message.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_alpha_dissolve, int32_t r, int32_t s);

template <int R, int S>
class DataProcessing_alpha_dissolve
    : public DataProcessingT<DataProcessing_alpha_dissolve<R, S>, R, S>
{
public:
    void setOpacity(float o) override
    {
        this->m_opacity = o;
        const float c = o < 1.0f ? o : 1.0f;
        if (o < 0.0f)
            m_q = ElemT<S>(0);
        else if constexpr (S == kTypeU8)
            m_q = uint8_t(Ops::truncToI32(c * 255.0f + 0.5f));
        else if constexpr (S == kTypeU16)
            m_q = uint16_t(Ops::truncToI32(c * 65535.0f + 0.5f));
        else
            m_q = c;
    }

    bool needsClassify() const override { return m_q == ElemT<S>(0); }

    int32_t classify(const ElemT<S>* u) const
    {
        const int32_t none = m_q == ElemT<S>(0) ? ClassifyUniform : ClassifyProcess;
        if (!u)
            return none;
        if (*u == ElemT<S>(0))
            return 1;
        if (Ops::isFull<S>(*u) && Ops::isFull<S>(m_q))
            return 1;
        return none;
    }

    int process(ElemT<R>* dst, const ElemT<S>* src, const BlockSize& s, uint32_t tileIndex) const
    {
        for (int32_t y = 0; y < s.height; ++y)
        {
            for (int32_t x = 0; x < s.width; ++x)
            {
                const uint32_t v = level(src[x]);
                const bool on = v != 0 && v >= Ops::dissolveThreshold(m_seed, tileIndex, s.height, y, x);
                dst[x] = on ? ElemTraits<R>::full() : ElemT<R>(0);
            }
            dst += kTileSide;
            src += kTileSide;
        }
        return 0;
    }

    void setSeed(uint32_t seed) { m_seed = seed; }
    uint32_t seed() const { return m_seed; }

private:
    // source x opacity on the 16-bit scale
    uint32_t level(ElemT<S> s) const
    {
        if constexpr (S == kTypeU8)
            return Ops::mul8(s, m_q) * 257u;
        else if constexpr (S == kTypeU16)
            return (uint32_t(m_q) * s + 32767u) / 65535u;
        else
            return Ops::q16(s * m_q); // a source above 1 saturates instead of wrapping
    }

    uint32_t m_seed = 1;
    ElemT<S> m_q = ElemT<S>(0);
};

// The factory, then a non-zero seed replaces the default seed 1.
BaseDataProcessing::ptr_t& createDataProcessing_alpha_dissolve(BaseDataProcessing::ptr_t& out, int32_t r,
                                                              int32_t s, uint32_t seed);

} // namespace DataStorage
} // namespace Zelto
