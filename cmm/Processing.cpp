#include "cmm/Processing.h"

#include "cmm/CmmLog.h"
#include "cmm/XForm.h"

#include <algorithm>
#include <cstring>

namespace Zelto {
namespace CMM {

namespace {

enum class Sample { F32, U8, U16 };
enum class Lab { None, Storage, Engine };
enum class Order { Plain, Reversed, Rotated, RevExceptLast, OnePlain, OneReversed };

template <Sample S>
struct SampleType;
template <>
struct SampleType<Sample::F32> { using type = float; };
template <>
struct SampleType<Sample::U8> { using type = uint8_t; };
template <>
struct SampleType<Sample::U16> { using type = uint16_t; };

inline uint16_t nearestLimited(float v, float scale, uint16_t hi)
{
    const float x = v * scale;
    if (!(x > 0))
        return 0;
    const float r = x + 0.5f;
    return r >= float(hi) ? hi : uint16_t(int32_t(r));
}

// Sample -> working word, by the role of the word (Lab colour word or not).
template <Sample S, Lab L>
inline uint16_t toWord(typename SampleType<S>::type s, int role)
{
    const bool lab = L != Lab::None && role < 3;
    if constexpr (S == Sample::U8)
        return lab ? uint16_t(s * 256) : uint16_t(s * 257);
    else if constexpr (S == Sample::U16)
        return lab ? uint16_t((uint32_t(s) * 256 + 128) / 257) : s;
    else {
        if (!lab)
            return nearestLimited(s, 65535.0f, 65535);
        if constexpr (L == Lab::Engine) {
            if (role == 0)
                return s < 0 ? 0 : nearestLimited(std::min(s, 100.0f), 652.8f, 65535);
            return s < -128.0f ? 0 : nearestLimited(std::min(s, 127.99610f) + 128.0f, 256.0f, 65535);
        }
        return nearestLimited(s, 65280.0f, 0xFF00);
    }
}

template <Sample S, Lab L>
inline typename SampleType<S>::type fromWord(uint16_t w, int role)
{
    const bool lab = L != Lab::None && role < 3;
    if constexpr (S == Sample::U8)
        return lab ? uint8_t((std::min<uint32_t>(w, 0xFF00) + 127) >> 8) : uint8_t((uint32_t(w) + 127) / 257);
    else if constexpr (S == Sample::U16)
        return lab ? uint16_t((std::min<uint32_t>(w, 0xFF00) * 257 + 128) >> 8) : w;
    else {
        if (!lab)
            return float(w) * 1.5259022e-5f;
        if constexpr (L == Lab::Engine)
            return role == 0 ? float(w) * 0.0015318628f : float(w) * 0.00390625f - 128.0f;
        return w > 0xFF00 ? 1.0f : float(w) * 1.5318628e-5f;
    }
}

template <Sample S, Lab L, Order O>
const uint8_t* unpack(const uint8_t* src, uint16_t* w, int n)
{
    using T = typename SampleType<S>::type;
    T s[16];
    if (n < 1 || n > 16)
        return src;
    std::memcpy(s, src, sizeof(T) * size_t(n));
    switch (O) {
    case Order::Plain:
        for (int i = 0; i < n; ++i)
            w[i] = toWord<S, L>(s[i], i);
        break;
    case Order::Reversed:
        for (int i = 0; i < n; ++i)
            w[i] = toWord<S, L>(s[n - 1 - i], i);
        break;
    case Order::Rotated:
        for (int i = 0; i < n - 1; ++i)
            w[i] = toWord<S, L>(s[i + 1], i);
        w[n - 1] = toWord<S, L>(s[0], n - 1);
        break;
    case Order::RevExceptLast:
        for (int i = 0; i < n - 1; ++i)
            w[i] = toWord<S, L>(s[n - 2 - i], i);
        w[n - 1] = toWord<S, L>(s[n - 1], n - 1);
        break;
    case Order::OnePlain:
        w[0] = w[1] = w[2] = toWord<S, L>(s[0], 3);
        for (int k = 0; k < n - 1; ++k)
            w[3 + k] = toWord<S, L>(s[1 + k], 3 + k);
        break;
    case Order::OneReversed:
        w[0] = w[1] = w[2] = toWord<S, L>(s[n - 1], 3);
        for (int k = 0; k < n - 1; ++k)
            w[3 + k] = toWord<S, L>(s[n - 2 - k], 3 + k);
        break;
    }
    return src + sizeof(T) * size_t(n);
}

template <Sample S, Lab L, Order O>
uint8_t* pack(const uint16_t* w, uint8_t* dst, int n)
{
    using T = typename SampleType<S>::type;
    T s[16];
    if (n < 1 || n > 16)
        return dst;
    switch (O) {
    case Order::Plain:
        for (int i = 0; i < n; ++i)
            s[i] = fromWord<S, L>(w[i], i);
        break;
    case Order::Reversed:
        for (int i = 0; i < n; ++i)
            s[n - 1 - i] = fromWord<S, L>(w[i], i);
        break;
    case Order::Rotated:
        s[0] = fromWord<S, L>(w[n - 1], n - 1);
        for (int i = 1; i < n; ++i)
            s[i] = fromWord<S, L>(w[i - 1], i - 1);
        break;
    case Order::RevExceptLast:
        for (int i = 0; i < n - 1; ++i)
            s[n - 2 - i] = fromWord<S, L>(w[i], i);
        s[n - 1] = fromWord<S, L>(w[n - 1], n - 1);
        break;
    case Order::OnePlain:
        s[0] = fromWord<S, L>(w[0], 3);
        for (int k = 1; k < n; ++k)
            s[k] = fromWord<S, L>(w[2 + k], 3);
        break;
    case Order::OneReversed:
        s[n - 1] = fromWord<S, L>(w[0], 3);
        for (int k = 1; k < n; ++k)
            s[n - 1 - k] = fromWord<S, L>(w[2 + k], 3);
        break;
    }
    std::memcpy(dst, s, sizeof(T) * size_t(n));
    return dst + sizeof(T) * size_t(n);
}

template <Sample S, Lab L>
InputFormatter inputOf(Order o)
{
    switch (o) {
    case Order::Plain: return unpack<S, L, Order::Plain>;
    case Order::Reversed: return unpack<S, L, Order::Reversed>;
    case Order::Rotated: return unpack<S, L, Order::Rotated>;
    case Order::RevExceptLast: return unpack<S, L, Order::RevExceptLast>;
    case Order::OnePlain: return unpack<S, L, Order::OnePlain>;
    case Order::OneReversed: return unpack<S, L, Order::OneReversed>;
    }
    return nullptr;
}

template <Sample S, Lab L>
OutputFormatter outputOf(Order o)
{
    switch (o) {
    case Order::Plain: return pack<S, L, Order::Plain>;
    case Order::Reversed: return pack<S, L, Order::Reversed>;
    case Order::Rotated: return pack<S, L, Order::Rotated>;
    case Order::RevExceptLast: return pack<S, L, Order::RevExceptLast>;
    case Order::OnePlain: return pack<S, L, Order::OnePlain>;
    case Order::OneReversed: return pack<S, L, Order::OneReversed>;
    }
    return nullptr;
}

Order orderOf(uint32_t code, bool oneChannelKeys)
{
    const bool rev = Fmt::reverse(code), rot = Fmt::rotate(code);
    if (oneChannelKeys && Fmt::colorChannels(code) == 1) {
        if (!rot)
            return rev ? Order::OneReversed : Order::OnePlain;
        // Alpha first, gray last: undo the rotation (and reversal) with the
        // one-channel layout, so gray lands in words 0..2 and alpha in word 3.
        return rev ? Order::OnePlain : Order::OneReversed;
    }
    if (rev && rot)
        return Order::RevExceptLast;
    return rev ? Order::Reversed : rot ? Order::Rotated : Order::Plain;
}

Lab labOf(uint32_t code, FormatterFamily family)
{
    if (Fmt::colorSpace(code) != Fmt::SpaceLab)
        return Lab::None;
    if (family == FormatterFamily::Storage)
        return Lab::Storage;
    return Fmt::sampleSize(code) == Fmt::SampleFloat ? Lab::Engine : Lab::None;
}

template <class F, F (*Pick)(Sample, Lab, Order)>
F pickFormatter(uint32_t code, FormatterFamily family, bool oneChannelKeys)
{
    Sample s;
    switch (Fmt::sampleSize(code)) {
    case 0: s = Sample::F32; break;
    case 1: s = Sample::U8; break;
    case 2: s = Sample::U16; break;
    default:
        ZCMM_CRITICAL("Unsupported bytes size: %u\n", Fmt::sampleSize(code));
        return nullptr;
    }
    return Pick(s, labOf(code, family), orderOf(code, oneChannelKeys));
}

template <class F, template <Sample, Lab> class Table>
F dispatch(Sample s, Lab l, Order o)
{
    switch (s) {
    case Sample::F32:
        return l == Lab::None ? Table<Sample::F32, Lab::None>::get(o)
                              : l == Lab::Storage ? Table<Sample::F32, Lab::Storage>::get(o)
                                                  : Table<Sample::F32, Lab::Engine>::get(o);
    case Sample::U8:
        return l == Lab::None ? Table<Sample::U8, Lab::None>::get(o) : Table<Sample::U8, Lab::Storage>::get(o);
    case Sample::U16:
        return l == Lab::None ? Table<Sample::U16, Lab::None>::get(o) : Table<Sample::U16, Lab::Storage>::get(o);
    }
    return nullptr;
}

template <Sample S, Lab L>
struct InTable
{
    static InputFormatter get(Order o) { return inputOf<S, L>(o); }
};
template <Sample S, Lab L>
struct OutTable
{
    static OutputFormatter get(Order o) { return outputOf<S, L>(o); }
};

InputFormatter pickIn(Sample s, Lab l, Order o) { return dispatch<InputFormatter, InTable>(s, l, o); }
OutputFormatter pickOut(Sample s, Lab l, Order o) { return dispatch<OutputFormatter, OutTable>(s, l, o); }

}  // namespace

InputFormatter selectInputFormatter(uint32_t code, FormatterFamily family)
{
    return pickFormatter<InputFormatter, pickIn>(code, family, true);
}

OutputFormatter selectOutputFormatter(uint32_t code, FormatterFamily family)
{
    // Only the engine's own converter packs one-channel pixels specially.
    return pickFormatter<OutputFormatter, pickOut>(code, family, family == FormatterFamily::Engine);
}

cProcessing::cProcessing() = default;
cProcessing::~cProcessing() = default;

const cXForm* cProcessing::transform() const
{
    return xform ? xform : xformRef.get();
}

namespace Detail {
sInputConv::sInputConv(uint32_t c) : sCommonConv(c), formatter(selectInputFormatter(c, FormatterFamily::Engine)) {}
sOutputConv::sOutputConv(uint32_t c) : sCommonConv(c), formatter(selectOutputFormatter(c, FormatterFamily::Engine)) {}
}  // namespace Detail

template <class InputConv, class OutputConv>
void tDynamicProcessor<InputConv, OutputConv>::process(const void* source, void* destination, int count,
                                                       const cXForm* xf) const
{
    const InputConv& in = input();
    const OutputConv& out = output();
    if (count <= 0 || !xf || !xf->isValid() || !in.formatter || !out.formatter)
        return;
    const int cIn = int(in.colorChannels()), eIn = int(in.extraChannels());
    const int cOut = int(out.colorChannels()), eOut = int(out.extraChannels());
    const int b = std::max(cIn, 3);
    // The working pixel holds 16 words on each side.
    if (b + std::max(eIn, eOut) > 16 || cOut + eOut > 16 || cIn + eIn > 16)
        return;
    uint16_t wIn[16] = {0}, wOut[16] = {0};
    for (int k = b + eIn; k < b + eOut; ++k)
        wIn[k] = 0xFFFF;
    const auto entry = xf->entry();
    const auto* src = static_cast<const uint8_t*>(source);
    auto* dst = static_cast<uint8_t*>(destination);
    const int nIn = cIn + eIn, nOut = cOut + eOut;
    for (int i = 0; i < count; ++i) {
        src = in.formatter(src, wIn, nIn);
        (xf->*entry)(wIn, wOut);
        for (int k = 0; k < eOut; ++k)
            wOut[cOut + k] = wIn[b + k];
        dst = out.formatter(wOut, dst, nOut);
    }
}

template class tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv>;
template class tDynamicProcessor<DataStorage::Detail::sInputConv, DataStorage::Detail::sOutputConv>;

cInternalProcessing::cInternalProcessing(const cXForm* xf)
    : tDynamicProcessor(xf ? xf->inputFormat : 0, xf ? xf->outputFormat : 0)
{
    xform = xf;
}

void cInternalProcessing::convert(const void* source, void* destination, int count) const
{
    process(source, destination, count, xform);
}

}  // namespace CMM

namespace DataStorage {
namespace Detail {
sInputConv::sInputConv(uint32_t c)
    : sCommonConv(c), formatter(CMM::selectInputFormatter(c, CMM::FormatterFamily::Storage))
{
}
sOutputConv::sOutputConv(uint32_t c)
    : sCommonConv(c), formatter(CMM::selectOutputFormatter(c, CMM::FormatterFamily::Storage))
{
}
}  // namespace Detail

cDefCMMProcessing::cDefCMMProcessing(const RefPtr<CMM::cXForm>& xf)
    : tDynamicProcessor(xf ? xf->inputFormat : 0, xf ? xf->outputFormat : 0)
{
    xformRef = xf;
}

void cDefCMMProcessing::convert(const void* source, void* destination, int count) const
{
    process(source, destination, count, xformRef.get());
}

}  // namespace DataStorage
}  // namespace Zelto
