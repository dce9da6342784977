#include "cmm/Processing.h"

#include "cmm/CmmLog.h"
#include "cmm/SampleConvert.h"
#include "cmm/XForm.h"
#include "datastorage/SimdLevel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <emmintrin.h>

namespace Zelto {
namespace CMM {

namespace {

using namespace Samples;

// One pixel of n samples into the working words. A one-colour-channel pixel
// (One) spreads its gray over words 0..2 and starts its extras at word 3,
// whatever the order of its samples in memory.
template <Sample S, Lab L, Order O, bool One>
const uint8_t* unpack(const uint8_t* src, uint16_t* w, int n)
{
    using T = typename SampleType<S>::type;
    T s[16];
    if (n < 1 || n > 16)
        return src;
    std::memcpy(s, src, sizeof(T) * size_t(n));
    if (One) {
        w[0] = w[1] = w[2] = toWord<S, L>(s[memoryIndex(O, 0, n)], 3);
        for (int k = 1; k < n; ++k)
            w[2 + k] = toWord<S, L>(s[memoryIndex(O, k, n)], 2 + k);
    } else {
        for (int i = 0; i < n; ++i)
            w[i] = toWord<S, L>(s[memoryIndex(O, i, n)], i);
    }
    return src + sizeof(T) * size_t(n);
}

// The working words of one pixel (colours from word 0, extras right after
// them) into n samples in order O.
template <Sample S, Lab L, Order O>
uint8_t* pack(const uint16_t* w, uint8_t* dst, int n)
{
    using T = typename SampleType<S>::type;
    T s[16];
    if (n < 1 || n > 16)
        return dst;
    for (int i = 0; i < n; ++i)
        s[memoryIndex(O, i, n)] = fromWord<S, L>(w[i], i);
    std::memcpy(dst, s, sizeof(T) * size_t(n));
    return dst + sizeof(T) * size_t(n);
}

template <Sample S, Lab L, bool One>
InputFormatter inputOf(Order o)
{
    switch (o) {
    case Order::Plain: return unpack<S, L, Order::Plain, One>;
    case Order::Reversed: return unpack<S, L, Order::Reversed, One>;
    case Order::Rotated: return unpack<S, L, Order::Rotated, One>;
    case Order::RevExceptLast: return unpack<S, L, Order::RevExceptLast, One>;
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
    }
    return nullptr;
}

Lab labOf(uint32_t code, FormatterFamily family)
{
    if (Fmt::colorSpace(code) != Fmt::SpaceLab)
        return Lab::None;
    if (family == FormatterFamily::Storage)
        return Lab::Storage;
    return Fmt::sampleSize(code) == Fmt::SampleFloat ? Lab::Engine : Lab::None;
}

template <class F, F (*Pick)(Sample, Lab, Order, bool)>
F pickFormatter(uint32_t code, FormatterFamily family, bool one)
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
    return Pick(s, labOf(code, family), orderOf(Fmt::reverse(code), Fmt::rotate(code)), one);
}

template <class F, template <Sample, Lab> class Table>
F dispatch(Sample s, Lab l, Order o, bool one)
{
    switch (s) {
    case Sample::F32:
        return l == Lab::None ? Table<Sample::F32, Lab::None>::get(o, one)
                              : l == Lab::Storage ? Table<Sample::F32, Lab::Storage>::get(o, one)
                                                  : Table<Sample::F32, Lab::Engine>::get(o, one);
    case Sample::U8:
        return l == Lab::None ? Table<Sample::U8, Lab::None>::get(o, one) : Table<Sample::U8, Lab::Storage>::get(o, one);
    case Sample::U16:
        return l == Lab::None ? Table<Sample::U16, Lab::None>::get(o, one)
                              : Table<Sample::U16, Lab::Storage>::get(o, one);
    }
    return nullptr;
}

template <Sample S, Lab L>
struct InTable
{
    static InputFormatter get(Order o, bool one) { return one ? inputOf<S, L, true>(o) : inputOf<S, L, false>(o); }
};
template <Sample S, Lab L>
struct OutTable
{
    static OutputFormatter get(Order o, bool) { return outputOf<S, L>(o); }
};

InputFormatter pickIn(Sample s, Lab l, Order o, bool one) { return dispatch<InputFormatter, InTable>(s, l, o, one); }
OutputFormatter pickOut(Sample s, Lab l, Order o, bool one) { return dispatch<OutputFormatter, OutTable>(s, l, o, one); }

}  // namespace

InputFormatter selectInputFormatter(uint32_t code, FormatterFamily family)
{
    return pickFormatter<InputFormatter, pickIn>(code, family, Fmt::colorChannels(code) == 1);
}

OutputFormatter selectOutputFormatter(uint32_t code, FormatterFamily family)
{
    // Output words always hold the extras right after the colours, so one
    // layout serves every colour count.
    return pickFormatter<OutputFormatter, pickOut>(code, family, false);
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
    // Two colour channels leave their extras at word 2; the loop takes them
    // from word 3 like every other count below three.
    const bool shiftExtras = cIn == 2 && eIn > 0;
    for (int i = 0; i < count; ++i) {
        src = in.formatter(src, wIn, nIn);
        if (shiftExtras) {
            std::memmove(wIn + 3, wIn + 2, sizeof(uint16_t) * size_t(eIn));
            wIn[2] = 0;
        }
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
// 65535 through a reciprocal with a half-step margin, which the exact
// quotients always clear.
template <int N>
void sFast8BitGrid::runSSE2(const uint8_t* src, uint8_t* dst, int count) const
{
    const int i0 = reverseIn ? 2 : 0, i2 = reverseIn ? 0 : 2;
    const __m128i zero = _mm_setzero_si128();
    const __m128d signMask = _mm_set1_pd(-0.0);
    const __m128d half65535 = _mm_set1_pd(0.5 / 65535.0), inv65535 = _mm_set1_pd(1.0 / 65535.0);
    const __m128d bias = _mm_set1_pd(32767.0);
    const __m128i mask16 = _mm_set1_epi32(0xFFFF);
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
        alignas(16) uint32_t words[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(words), w);
        uint8_t px[4];
        for (int o = 0; o < N; ++o)
            px[o] = uint8_t((words[o] + 127) / 257);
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
