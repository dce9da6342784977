#pragma once
// Compile-time row converters: one class per pair of colour format codes,
// with the unpacking and packing of both formats fixed when the program is
// built. Include only where instances are made; the factory hands them out
// as cProcessing.

#include "cmm/ColorFormat.h"
#include "cmm/PrecalcBatch.h"
#include "cmm/Processing.h"
#include "cmm/SampleConvert.h"
#include "cmm/XForm.h"

#include <cstring>
#include <utility>

namespace Zelto {
namespace DataStorage {
namespace Detail {

template <uint32_t C>
struct tCommonConv : CMM::tColorFormat<C>
{
    using Base = CMM::tColorFormat<C>;
    static constexpr CMM::Samples::Sample sample = CMM::Samples::sampleOf(Base::sampleSize);
    using T = typename CMM::Samples::SampleType<sample>::type;
    static constexpr CMM::Samples::Lab lab =
        Base::colorSpace == CMM::Fmt::SpaceLab ? CMM::Samples::Lab::Storage : CMM::Samples::Lab::None;
    static constexpr CMM::Samples::Order order = CMM::Samples::orderOf(Base::reverse, Base::rotate);
    static constexpr int colors = int(Base::colorChannels);
    static constexpr int extras = int(Base::extraChannels);
    static constexpr int samples = colors + extras;
    static constexpr int pixelBytes = int(sizeof(T)) * samples;
    static_assert(Base::sampleSize <= 2, "sample size without a converter");
    static_assert(samples >= 1 && samples <= 16, "pixel outside the working words");
};

template <uint32_t S>
struct tInputConv : tCommonConv<S>, InputConvDo
{
    using C = tCommonConv<S>;
    // Colour words from word 0, extras from word max(colours, 3); one colour
    // channel is spread over words 0..2.
    static constexpr int extraBase = C::colors > 3 ? C::colors : 3;

    static inline void unpack(const uint8_t* src, uint16_t* w)
    {
        using namespace CMM::Samples;
        typename C::T s[C::samples];
        std::memcpy(s, src, sizeof(s));
        if constexpr (C::colors == 1)
            w[0] = w[1] = w[2] = toWord<C::sample, C::lab>(s[memoryIndex(C::order, 0, C::samples)], 3);
        else
            for (int i = 0; i < C::colors; ++i)
                w[i] = toWord<C::sample, C::lab>(s[memoryIndex(C::order, i, C::samples)], i);
        for (int k = 0; k < C::extras; ++k)
            w[extraBase + k] = toWord<C::sample, C::lab>(s[memoryIndex(C::order, C::colors + k, C::samples)], 3 + k);
    }
};

template <uint32_t D>
struct tOutputConv : tCommonConv<D>, OutputConvDo
{
    using C = tCommonConv<D>;

    static inline void pack(const uint16_t* w, uint8_t* dst)
    {
        using namespace CMM::Samples;
        typename C::T s[C::samples];
        for (int i = 0; i < C::samples; ++i)
            s[memoryIndex(C::order, i, C::samples)] = fromWord<C::sample, C::lab>(w[i], i);
        std::memcpy(dst, s, sizeof(s));
    }
};

}  // namespace Detail
}  // namespace DataStorage

namespace CMM {

template <class In, class Out>
class tStaticProcessor : public In, public Out
{
    static constexpr int b = In::extraBase, eIn = In::extras, cOut = Out::colors, eOut = Out::extras;
    static_assert(b + (eIn > eOut ? eIn : eOut) <= 16 && cOut + eOut <= 16, "pixel outside the working words");

public:
    static void process(const void* source, void* destination, int count, const cXForm* xf)
    {
        if (count <= 0)
            return;
        const auto* src = static_cast<const uint8_t*>(source);
        auto* dst = static_cast<uint8_t*>(destination);
        // The engine's own tetrahedral entries run a batch of pixels at a
        // time; any other entry is called through its member pointer.
        const Detail::sBatchEntry batch = Detail::batchEntryOf(*xf);
        if (batch.kind != Detail::BatchKind::None && batch.outputs == cOut) {
            processBatches(src, dst, count, *xf, batch);
            return;
        }
        uint16_t wIn[16] = {0}, wOut[16] = {0};
        for (int k = b + eIn; k < b + eOut; ++k)
            wIn[k] = 0xFFFF;
        const auto entry = xf->entry();
        for (int i = 0; i < count; ++i, src += In::pixelBytes, dst += Out::pixelBytes) {
            In::unpack(src, wIn);
            (xf->*entry)(wIn, wOut);
            for (int k = 0; k < eOut; ++k)
                wOut[cOut + k] = wIn[b + k];
            Out::pack(wOut, dst);
        }
    }

private:
    // 8-bit samples that stand for x * 257 on the input side, and 8-bit
    // pixels packed by (w + 127) / 257 in natural order on the output side,
    // go straight between the rows and a batch when no extra channel has to
    // travel from one side to the other.
    static constexpr bool bytesIn = In::sample == Samples::Sample::U8 && In::lab == Samples::Lab::None && eOut == 0;
    static constexpr bool bytesOut = Out::sample == Samples::Sample::U8 && Out::lab == Samples::Lab::None &&
                                     Out::order == Samples::Order::Plain && eOut == 0;

    // The row loop above, its pixels taken kBatchPixels at a time; each pixel
    // is still evaluated on its own.
    static void processBatches(const uint8_t* src, uint8_t* dst, int count, const cXForm& xf,
                               const Detail::sBatchEntry& batch)
    {
        constexpr int n = Detail::kBatchPixels;
        uint16_t wIn[n][16] = {}, wOut[n][16] = {};
        for (int j = 0; j < n; ++j)
            for (int k = b + eIn; k < b + eOut; ++k)
                wIn[j][k] = 0xFFFF;
        Detail::sBatchRows rows;
        rows.in = wIn;
        rows.out = wOut;
        // A four-input grid reads its fourth input from the row only when the
        // pixels have four colours; other pixels give it their fourth word.
        const bool bytes = bytesIn && (batch.kind != Detail::BatchKind::Grid4 || In::colors == 4);
        if (bytes) {
            rows.inStride = In::pixelBytes;
            for (int k = 0; k < 4; ++k)
                rows.pos[k] = Samples::memoryIndex(In::order, In::colors == 1 ? 0 : k < In::colors ? k : 0,
                                                   In::samples);
        }
        if (bytes && bytesOut) {
            rows.bytes = src;
            rows.pixels8 = dst;
            Detail::evalBatch(xf, batch, rows, count);
            return;
        }
        for (int left = count, m = 0; left > 0; left -= m, src += m * In::pixelBytes, dst += m * Out::pixelBytes) {
            m = left < n ? left : n;
            if (bytes)
                rows.bytes = src;
            else
                for (int j = 0; j < m; ++j)
                    In::unpack(src + j * In::pixelBytes, wIn[j]);
            if (bytesOut) {
                rows.pixels8 = dst;
                Detail::evalBatch(xf, batch, rows, m);
                continue;
            }
            Detail::evalBatch(xf, batch, rows, m);
            for (int j = 0; j < m; ++j) {
                for (int k = 0; k < eOut; ++k)
                    wOut[j][cOut + k] = wIn[j][b + k];
                Out::pack(wOut[j], dst + j * Out::pixelBytes);
            }
        }
    }
};

}  // namespace CMM

namespace DataStorage {

template <uint32_t S, uint32_t D>
class tDefCMMProcessing final
    : public CMM::cProcessing,
      public CMM::tStaticProcessor<Detail::tInputConv<S>, Detail::tOutputConv<D>>
{
public:
    explicit tDefCMMProcessing(const RefPtr<CMM::cXForm>& xf) { xformRef = xf; }
    void convert(const void* source, void* destination, int count) const override
    {
        this->process(source, destination, count, xformRef.get());
    }
};

namespace Detail {

// The format codes of the compile-time family.
using Codes8 = std::integer_sequence<uint32_t, 393241, 393369, 327689, 327817, 262169, 262297, 524321, 524449>;
using Codes16 = std::integer_sequence<uint32_t, 393242, 393370, 327690, 327818, 262170, 262298, 524322, 524450>;
using CodesInt = std::integer_sequence<uint32_t, 393241, 393369, 327689, 327817, 262169, 262297, 524321, 524449,
                                       393242, 393370, 327690, 327818, 262170, 262298, 524322, 524450>;
using CodesFloat = std::integer_sequence<uint32_t, 393240, 393368, 327688, 327816, 262168, 262296, 524320, 524448>;

template <uint32_t S, uint32_t... Ds>
CMM::cProcessing* newForDestination(uint32_t d, const RefPtr<CMM::cXForm>& xf, std::integer_sequence<uint32_t, Ds...>)
{
    CMM::cProcessing* made = nullptr;
    (void)((d == Ds && (made = new tDefCMMProcessing<S, Ds>(xf), true)) || ...);
    return made;
}

// The instance for (s, d) when both are among the given codes, else null.
template <uint32_t... Ss, class DestinationCodes>
CMM::cProcessing* newStaticProcessing(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf,
                                      std::integer_sequence<uint32_t, Ss...>, DestinationCodes destinations)
{
    CMM::cProcessing* made = nullptr;
    (void)((s == Ss && (made = newForDestination<Ss>(d, xf, destinations), true)) || ...);
    return made;
}

// One per source sample size, each built in a file of its own.
CMM::cProcessing* newStaticFrom8(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf);
CMM::cProcessing* newStaticFrom16(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf);
CMM::cProcessing* newStaticFromFloat(uint32_t s, uint32_t d, const RefPtr<CMM::cXForm>& xf);

}  // namespace Detail

}  // namespace DataStorage
}  // namespace Zelto
