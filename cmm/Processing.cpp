#include "cmm/Processing.h"

#include "cmm/CmmLog.h"
#include "cmm/XForm.h"
#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <emmintrin.h>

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

// 8-bit pixels through a bare precalculated grid of three inputs: the cell,
// fraction and neighbour offset of every 8-bit sample are tabulated once, so a
// pixel costs the interpolation alone. Every word equals the general path's.
struct sFast8BitGrid
{
    struct Step
    {
        uint32_t offset;
        uint32_t delta;
        uint32_t frac;
        uint32_t unused;
    };
    Step axis[3][256];
    const uint16_t* grid = nullptr;
    // The grid again with a few words of slack at its end, so that one 64-bit
    // load fetches a node's outputs (and, with three, a word that is unused).
    std::vector<uint16_t> padded;
    int outputs = 0;
    bool reverseIn = false;
    bool reverseOut = false;

    static std::unique_ptr<sFast8BitGrid> make(const cXForm& xf, uint32_t in, uint32_t out);
    template <int N>
    void run(const uint8_t* src, uint8_t* dst, int count) const;
    template <int N>
    void runSSE2(const uint8_t* src, uint8_t* dst, int count) const;
};

std::unique_ptr<sFast8BitGrid> sFast8BitGrid::make(const cXForm& xf, uint32_t in, uint32_t out)
{
    const auto plain = [](uint32_t code, uint32_t colors) {
        return Fmt::sampleSize(code) == Fmt::Sample8 && Fmt::colorChannels(code) == colors &&
               Fmt::extraChannels(code) == 0 && !Fmt::rotate(code) && Fmt::colorSpace(code) != Fmt::SpaceLab;
    };
    const sInterpParams& p = xf.precalc.grid;
    if (xf.entry() != &cXForm::transformPrecalcTetrahedral || p.nInputs != 3 || (p.nOutputs != 3 && p.nOutputs != 4) ||
        !plain(in, 3) || !plain(out, p.nOutputs) || p.gridPoints < 2)
        return nullptr;
    auto f = std::make_unique<sFast8BitGrid>();
    for (int k = 0; k < 3; ++k) {
        const uint32_t stride = p.stride[2 - k];
        for (uint32_t v = 0; v < 256; ++v) {
            const uint32_t w = v * 257;
            const auto c = Detail::position(w, p.domain);
            f->axis[k][v] = Step{c.cell * stride, w == 0xFFFF ? 0 : stride, c.frac, 0};
        }
    }
    f->grid = xf.precalc.samples.data();
    f->outputs = int(p.nOutputs);
    f->padded.assign(xf.precalc.samples.begin(), xf.precalc.samples.end());
    f->padded.resize(f->padded.size() + 4, 0);
    f->reverseIn = Fmt::reverse(in);
    f->reverseOut = Fmt::reverse(out);
    return f;
}

namespace {
// trunc(q / 65535) for |q| < 2^40, through an unsigned division: a negative
// quotient rounds toward zero, i.e. up.
inline int64_t truncDiv65535(int64_t q)
{
    constexpr uint64_t bias = uint64_t(1) << 24;  // multiples of 65535 added
    const uint64_t up = q < 0 ? 65534u : 0u;
    return int64_t((uint64_t(q + int64_t(bias * 65535u)) + up) / 65535u) - int64_t(bias);
}
}  // namespace

template <int N>
void sFast8BitGrid::run(const uint8_t* src, uint8_t* dst, int count) const
{
    const int i0 = reverseIn ? 2 : 0, i2 = reverseIn ? 0 : 2;
    for (int i = 0; i < count; ++i, src += 3, dst += N) {
        const Step& sx = axis[0][src[i0]];
        const Step& sy = axis[1][src[1]];
        const Step& sz = axis[2][src[i2]];
        const uint32_t base = sx.offset + sy.offset + sz.offset;
        const uint32_t X = sx.delta, Y = sy.delta, Z = sz.delta;
        const int64_t fx = sx.frac, fy = sy.frac, fz = sz.frac;
        const Detail::sTetra t = Detail::tetrahedron(fx, fy, fz, X, Y, Z);
        const uint16_t* c = grid + base;
        uint8_t px[N];
        for (int o = 0; o < N; ++o, ++c) {
            const int64_t R = (int64_t(c[t.o1]) - c[t.s1]) * fx + (int64_t(c[t.o2]) - c[t.s2]) * fy +
                              (int64_t(c[t.o3]) - c[t.s3]) * fz;
            const uint32_t w = uint16_t(c[0] + truncDiv65535(R + 32767));
            px[o] = uint8_t((w + 127) / 257);
        }
        for (int o = 0; o < N; ++o)
            dst[o] = px[reverseOut ? N - 1 - o : o];
    }
}

// The same interpolation with the output channels side by side: integer
// differences, products and sums in doubles (exact: below 2^36), quotients by
// 65535 and 257 through reciprocals with a half-step margin, which the exact
// quotients always clear.
template <int N>
void sFast8BitGrid::runSSE2(const uint8_t* src, uint8_t* dst, int count) const
{
    const int i0 = reverseIn ? 2 : 0, i2 = reverseIn ? 0 : 2;
    const __m128i zero = _mm_setzero_si128();
    const __m128d signMask = _mm_set1_pd(-0.0);
    const __m128d half65535 = _mm_set1_pd(0.5 / 65535.0), inv65535 = _mm_set1_pd(1.0 / 65535.0);
    const __m128d bias = _mm_set1_pd(32767.0);
    const __m128d half257 = _mm_set1_pd(0.5 / 257.0), inv257 = _mm_set1_pd(1.0 / 257.0);
    const __m128i mask16 = _mm_set1_epi32(0xFFFF), round257 = _mm_set1_epi32(127);
    const uint16_t* g = padded.data();
    for (int i = 0; i < count; ++i, src += 3, dst += N) {
        const Step& sx = axis[0][src[i0]];
        const Step& sy = axis[1][src[1]];
        const Step& sz = axis[2][src[i2]];
        const uint16_t* c = g + (sx.offset + sy.offset + sz.offset);
        const Detail::sTetra t = Detail::tetrahedron(sx.frac, sy.frac, sz.frac, sx.delta, sy.delta, sz.delta);
        const auto node = [c, zero](uint32_t off) {
            return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + off)), zero);
        };
        const __m128i c0 = node(0);
        const __m128i d1 = _mm_sub_epi32(node(t.o1), node(t.s1));
        const __m128i d2 = _mm_sub_epi32(node(t.o2), node(t.s2));
        const __m128i d3 = _mm_sub_epi32(node(t.o3), node(t.s3));
        const __m128d fx = _mm_set1_pd(double(sx.frac)), fy = _mm_set1_pd(double(sy.frac)),
                      fz = _mm_set1_pd(double(sz.frac));
        const auto quotient = [&](__m128i a, __m128i b, __m128i e) {
            const __m128d r = _mm_add_pd(_mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(a), fx), _mm_mul_pd(_mm_cvtepi32_pd(b), fy)),
                                         _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(e), fz), bias));
            const __m128d margin = _mm_or_pd(half65535, _mm_and_pd(r, signMask));
            return _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(r, inv65535), margin));
        };
        const __m128i tLo = quotient(d1, d2, d3);
        const __m128i tHi = quotient(_mm_unpackhi_epi64(d1, d1), _mm_unpackhi_epi64(d2, d2), _mm_unpackhi_epi64(d3, d3));
        const __m128i w = _mm_and_si128(_mm_add_epi32(c0, _mm_unpacklo_epi64(tLo, tHi)), mask16);
        const __m128i x = _mm_add_epi32(w, round257);
        const auto by257 = [&](__m128i v) {
            return _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(v), inv257), half257));
        };
        const __m128i q = _mm_unpacklo_epi64(by257(x), by257(_mm_unpackhi_epi64(x, x)));
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(q, zero), zero);
        uint8_t px[4];
        const uint32_t packed = uint32_t(_mm_cvtsi128_si32(bytes));
        std::memcpy(px, &packed, 4);
        for (int o = 0; o < N; ++o)
            dst[o] = px[reverseOut ? N - 1 - o : o];
    }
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
    if (xf && xf->isValid())
        m_fast = CMM::sFast8BitGrid::make(*xf, xf->inputFormat, xf->outputFormat);
}

cDefCMMProcessing::~cDefCMMProcessing() = default;

void cDefCMMProcessing::disableFastPath()
{
    m_fast.reset();
}

void cDefCMMProcessing::convert(const void* source, void* destination, int count) const
{
    if (m_fast && count > 0) {
        const auto* src = static_cast<const uint8_t*>(source);
        auto* dst = static_cast<uint8_t*>(destination);
        // The vector kernel when the processor level allows it, else its plain twin.
        const bool vector = DataStorage::cpuSimdLevel() > 0;
        if (m_fast->outputs == 3)
            vector ? m_fast->runSSE2<3>(src, dst, count) : m_fast->run<3>(src, dst, count);
        else
            vector ? m_fast->runSSE2<4>(src, dst, count) : m_fast->run<4>(src, dst, count);
        return;
    }
    process(source, destination, count, xformRef.get());
}

}  // namespace DataStorage
}  // namespace Zelto
