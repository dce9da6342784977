// The converter factory, the compile-time converters and their agreement
// with the run-time converter on every pair both can convert.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/StaticProcessing.h"
#include "cmm/XForm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <typeinfo>

using namespace Zelto::CMM;
using Zelto::DataStorage::cDefCMMProcessing;
using Zelto::DataStorage::createCmmProcessing;
using Zelto::DataStorage::tDefCMMProcessing;
using Zelto::RefPtr;

using CmmTest::pixelBytes;
using CmmTest::randomRow;

namespace {

// A transform whose per-pixel entry mixes its first five input words into
// five output words and counts its calls, so that a word in the wrong place
// shows in the result.
struct MixXForm : cXForm
{
    mutable std::atomic<int> calls{0};
    MixXForm(uint32_t in, uint32_t out, bool copy = false)
    {
        inputFormat = in;
        outputFormat = out;
        entryFn = static_cast<Entry>(copy ? &MixXForm::copyWords : &MixXForm::mix);
    }
    void mix(const uint16_t* w, uint16_t* o) const
    {
        ++calls;
        for (int k = 0; k < 5; ++k)
            o[k] = uint16_t(w[k] * 3u + w[(k + 1) % 5] + uint32_t(k) * 977u);
    }
    void copyWords(const uint16_t* w, uint16_t* o) const
    {
        ++calls;
        std::memcpy(o, w, 16 * sizeof(uint16_t));
    }
};

RefPtr<MixXForm> mixing(uint32_t in, uint32_t out, bool copy = false)
{
    return RefPtr<MixXForm>(new MixXForm(in, out, copy));
}

// Converts one random row with both converters and compares the bytes.
void expectSameAsRunTime(const cProcessing& converter, const RefPtr<MixXForm>& xf, std::mt19937& rng)
{
    constexpr int pixels = 97;
    const auto src = randomRow(xf->inputFormat, pixels, rng);
    const size_t outBytes = pixelBytes(xf->outputFormat) * pixels;
    std::vector<uint8_t> a(outBytes + 8, 0xA5), b(outBytes + 8, 0xA5);
    converter.convert(src.data(), a.data(), pixels);
    cDefCMMProcessing(cXForm::ptr_t(xf)).convert(src.data(), b.data(), pixels);
    ASSERT_EQ(a, b) << std::hex << xf->inputFormat << " -> " << xf->outputFormat;
    EXPECT_EQ(a[outBytes], 0xA5) << "wrote past the row";
}

template <uint32_t S, uint32_t... Ds>
void sourceAgainstAll(std::integer_sequence<uint32_t, Ds...>, std::mt19937& rng)
{
    (
        [&] {
            auto xf = mixing(S, Ds);
            auto conv = createCmmProcessing(xf);
            ASSERT_TRUE(conv);
            ASSERT_EQ(typeid(*conv), typeid(tDefCMMProcessing<S, Ds>)) << S << " -> " << Ds;
            expectSameAsRunTime(*conv, xf, rng);
        }(),
        ...);
}

template <uint32_t... Ss, class Ds>
void everyPair(std::integer_sequence<uint32_t, Ss...>, Ds ds, std::mt19937& rng)
{
    (sourceAgainstAll<Ss>(ds, rng), ...);
}

TEST(CompileTimeConverters, EveryListedPairEqualsTheRunTimeConverter)
{
    namespace D = Zelto::DataStorage::Detail;
    std::mt19937 rng(12);
    everyPair(D::CodesInt{}, D::CodesInt{}, rng);
    everyPair(D::CodesFloat{}, D::CodesFloat{}, rng);
}

template <uint32_t S, uint32_t D>
void flaggedPair(std::mt19937& rng)
{
    auto xf = mixing(S, D);
    const tDefCMMProcessing<S, D> made{cXForm::ptr_t(xf)};
    expectSameAsRunTime(made, xf, rng);
}

// The template also serves flagged orders (blue first, alpha first) and odd
// colour counts for callers that make their own instances.
TEST(CompileTimeConverters, FlaggedOrdersEqualTheRunTimeConverter)
{
    std::mt19937 rng(5);
    flaggedPair<396441, 393369>(rng);  // B G R A -> R G B A
    flaggedPair<393369, 396441>(rng);
    flaggedPair<395417, 394265>(rng);  // A R G B -> B G R
    flaggedPair<393240, 394265>(rng);  // float R G B -> B G R
    flaggedPair<262297, 396441>(rng);  // Lab with alpha
    flaggedPair<329865, 396441>(rng);  // alpha, gray
    flaggedPair<329865, 329865>(rng);
    flaggedPair<394393, 393370>(rng);  // A B G R -> 16-bit
    flaggedPair<Fmt::make(5, 1, 1, 2, false, true), 393369>(rng);  // gray with two extras, one first
    flaggedPair<Fmt::make(5, 1, 2, 2, true, true), 524450>(rng);
    flaggedPair<Fmt::make(0, 2, 1, 1), Fmt::make(0, 2, 2, 1)>(rng);  // two colours with an extra
}

TEST(ConversionFactory, ChoosesTheConverterByFormats)
{
    struct Case { uint32_t s, d; const std::type_info& type; };
    const Case cases[] = {
        {393242, 524449, typeid(tDefCMMProcessing<393242u, 524449u>)},
        {393241, 393241, typeid(tDefCMMProcessing<393241u, 393241u>)},
        {262168, 393368, typeid(tDefCMMProcessing<262168u, 393368u>)},
        {393240, 393241, typeid(cDefCMMProcessing)},  // float with integer
        {396441, 393241, typeid(cDefCMMProcessing)},  // reverse flag
        {393241, 396441, typeid(cDefCMMProcessing)},
        {395417, 393241, typeid(cDefCMMProcessing)},  // rotate flag
        {Fmt::make(7, 3, 1), 393241, typeid(cDefCMMProcessing)},  // CMY
        {393241, Fmt::make(7, 3, 2), typeid(cDefCMMProcessing)},
        {34, 393242, typeid(cDefCMMProcessing)},  // no colour space
        {393241, 34, typeid(cDefCMMProcessing)},
        // Two or more extras keep their own stride in the run-time converter.
        {Fmt::make(6, 3, 1, 2), 393369, typeid(cDefCMMProcessing)},
        {393369, Fmt::make(6, 3, 1, 7), typeid(cDefCMMProcessing)},
        // A colour count other than the colour space's.
        {Fmt::make(6, 4, 1), 393241, typeid(cDefCMMProcessing)},
    };
    for (const Case& c : cases) {
        cXForm::ptr_t xf(mixing(c.s, c.d).get());
        const uint32_t before = xf->refCount();
        auto conv = createCmmProcessing(xf);
        ASSERT_TRUE(conv) << c.s << " -> " << c.d;
        EXPECT_EQ(typeid(*conv), c.type) << c.s << " -> " << c.d;
        EXPECT_EQ(conv->refCount(), 1u);
        EXPECT_EQ(xf->refCount(), before + 1);
        EXPECT_EQ(conv->xformRef, xf);
        EXPECT_EQ(conv->xform, nullptr);
        conv.reset();
        EXPECT_EQ(xf->refCount(), before);
    }
}

TEST(ConversionFactory, RefusesInvalidTransformsAndFlavours)
{
    CmmTest::MessageCapture log;
    cXForm::ptr_t invalid(new cXForm);
    invalid->inputFormat = 393241 | (1u << 13);
    invalid->outputFormat = 393241;
    EXPECT_FALSE(createCmmProcessing(invalid));
    EXPECT_TRUE(log.contains("XForm not valid"));
    EXPECT_FALSE(log.contains("Pixel format not supported"));
    EXPECT_FALSE(createCmmProcessing(cXForm::ptr_t()));
    for (const auto& codes : {std::make_pair(393241u | (1u << 13), 393241u), std::make_pair(393241u, 393241u | (1u << 12)),
                              std::make_pair(396441u | (1u << 12), 393241u)}) {
        log.clear();
        EXPECT_FALSE(createCmmProcessing(cXForm::ptr_t(mixing(codes.first, codes.second).get())));
        EXPECT_TRUE(log.contains("Pixel format not supported"));
    }
}

template <class In, class Out>
std::vector<Out> copyRow(uint32_t s, uint32_t d, const std::vector<In>& src, int* calls = nullptr)
{
    auto xf = mixing(s, d, true);
    auto conv = createCmmProcessing(cXForm::ptr_t(xf.get()));
    const int pixels = int(src.size() / (Fmt::colorChannels(s) + Fmt::extraChannels(s)));
    std::vector<Out> out(size_t(pixels) * (Fmt::colorChannels(d) + Fmt::extraChannels(d)), Out(77));
    conv->convert(src.data(), out.data(), pixels);
    if (calls)
        *calls = xf->calls;
    return out;
}

TEST(CompileTimeConverters, SampleScalesAndExtras)
{
    using V8 = std::vector<uint8_t>;
    using V16 = std::vector<uint16_t>;
    // 8-bit packing and the missing alpha.
    EXPECT_EQ((copyRow<uint16_t, uint8_t>(393242, 393369, {32768, 32895, 65535, 129, 130, 0})), (V8{127, 128, 255, 255, 0, 1, 0, 255}));
    EXPECT_EQ((copyRow<uint8_t, uint16_t>(393241, 393370, {1, 2, 3})), (V16{257, 514, 771, 65535}));
    // Lab packing and unpacking.
    EXPECT_EQ((copyRow<uint16_t, uint8_t>(393242, 262169, {0xFF00, 0xFFFF, 0x8000, 0x7F80, 0x7F81, 0})),
              (V8{255, 255, 128, 127, 128, 0}));
    EXPECT_EQ((copyRow<uint16_t, uint16_t>(393242, 262170, {0xFF00, 0x8000, 0})), (V16{65535, 32896, 0}));
    EXPECT_EQ((copyRow<uint16_t, uint16_t>(262170, 393242, {0, 128, 129, 256, 257, 32768, 32896, 65534, 65535})),
              (V16{0, 128, 128, 255, 256, 0x7F80, 0x8000, 0xFEFF, 0xFF00}));
    EXPECT_EQ((copyRow<uint16_t, uint16_t>(262170, 262170, {128, 385, 65406, 0, 127, 129, 32896, 65535, 0})),
              (V16{129, 386, 65407, 0, 127, 129, 32896, 65535, 0}));
    // Gray with alpha into CMYK with alpha: gray in words 0..2, alpha fifth.
    EXPECT_EQ((copyRow<uint8_t, uint8_t>(327817, 524449, {40, 200})), (V8{40, 40, 40, 200, 200}));  // K copies word 3
    // CMYK with alpha into Lab: alpha dropped.
    EXPECT_EQ((copyRow<uint16_t, uint8_t>(524450, 262169, {257, 514, 771, 1028, 9})), (V8{1, 2, 3}));
    // Identical pixels still call the transform once each.
    int calls = 0;
    copyRow<uint8_t, uint8_t>(393241, 393241, V8(30, 7), &calls);
    EXPECT_EQ(calls, 10);
}

TEST(CompileTimeConverters, FloatSamples)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ((copyRow<float, uint16_t>(393240, 393242, {0.5f, 0.3f, 0.99999f, 1.0f, 1.00001f, -0.25f, nan, 1.25f, 0})),
              (std::vector<uint16_t>{32768, 19661, 65534, 65535, 65535, 0, 0, 65535, 0}));
    const auto packed = copyRow<uint16_t, float>(393242, 393240, {65535, 32768, 1});
    EXPECT_EQ(packed[0], 1.0f);
    EXPECT_EQ(packed[1], 0.50000763f);
    EXPECT_EQ(packed[2], 1.5259022e-5f);
    // Lab: within 0..1 by the scale 65280; outside it limited, NaN to 0.
    EXPECT_EQ((copyRow<float, uint16_t>(262168, 393242, {1.0f, 0.5f, 0.1f, 0.99999f, 1.00001f, -0.1f, nan, 2.0f, -3.0f})),
              (std::vector<uint16_t>{0xFF00, 0x7F80, 0x1980, 0xFEFF, 0xFF00, 0, 0, 0xFF00, 0}));
    const auto lab = copyRow<uint16_t, float>(393242, 262168, {0xFF00, 0xFFFF, 0x7F80, 0x8000, 0, 0});
    EXPECT_EQ(lab, (std::vector<float>{1.0f, 1.0f, 0.5f, 0.50196081f, 0.0f, 0.0f}));
    EXPECT_EQ((copyRow<float, float>(393368, 393368, {0.3f, 0.3f, 0.3f, 0.3f}))[3], 0.30000764f);
    EXPECT_EQ((copyRow<float, float>(393240, 393368, {0.1f, 0.2f, 0.3f}))[3], 1.0f);
}

TEST(CompileTimeConverters, EmptyCountsTouchNothing)
{
    for (int count : {0, -1}) {
        auto xf = mixing(393241, 393241);
        auto conv = createCmmProcessing(cXForm::ptr_t(xf.get()));
        const uint8_t src[3] = {1, 2, 3};
        uint8_t dst[3] = {9, 9, 9};
        conv->convert(src, dst, count);
        EXPECT_EQ(xf->calls, 0);
        EXPECT_EQ(dst[0], 9);
    }
}

// Gray whose alpha stands first (rotate flag) keeps gray and alpha apart on
// both converters, also with more than one extra channel.
TEST(RunTimeConverter, GrayWithLeadingExtras)
{
    using V8 = std::vector<uint8_t>;
    EXPECT_EQ((copyRow<uint8_t, uint8_t>(329865, 393369, {60, 50})), (V8{50, 50, 50, 60}));
    const uint32_t eGE = Fmt::make(5, 1, 1, 2, false, true);  // extra2, gray, extra1
    EXPECT_EQ((copyRow<uint8_t, uint8_t>(eGE, Fmt::make(6, 3, 1, 2), {7, 50, 8})), (V8{50, 50, 50, 8, 7}));
    EXPECT_EQ((copyRow<uint8_t, uint8_t>(Fmt::make(6, 3, 1, 2), eGE, {1, 2, 3, 8, 7})), (V8{7, 1, 8}));
    // Two colour channels with an extra: the extra travels from word 3.
    EXPECT_EQ((copyRow<uint8_t, uint8_t>(Fmt::make(0, 2, 1, 1), Fmt::make(0, 2, 1, 1), {4, 5, 6})), (V8{4, 5, 6}));
}

}  // namespace
