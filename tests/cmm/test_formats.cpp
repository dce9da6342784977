// Colour format codes, their mapping to pixel formats, and the run-time and
// internal row converters with their pixel formatters.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/XForm.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelto::CMM;
using Zelto::DataStorage::ChannelPair;
using Zelto::DataStorage::PixelFormat;

namespace {

PixelFormat fmt(std::initializer_list<uint32_t> ids, int32_t type)
{
    std::vector<ChannelPair> pairs;
    for (uint32_t id : ids)
        pairs.push_back({id, type});
    pairs.push_back({uint32_t(-1), 0});
    return PixelFormat(pairs.data());
}

std::vector<uint32_t> idsOf(const PixelFormat& f)
{
    std::vector<uint32_t> v;
    for (int i = 0; i < f.count; ++i)
        v.push_back(f.pairs[i].id);
    return v;
}

TEST(ColorFormatCodes, FromPixelFormats)
{
    struct Case { const char* what; PixelFormat f; uint32_t code; };
    const Case cases[] = {
        {"BGRA 8", fmt({4, 3, 2, 13}, -1), 396441},
        {"default", PixelFormat(), 396441},
        {"BGR 8", fmt({4, 3, 2}, -1), 394265},
        {"RGBA 16", fmt({2, 3, 4, 13}, -2), 393370},
        {"ARGB 8", fmt({13, 2, 3, 4}, -1), 395417},
        {"ABGR 8", fmt({13, 4, 3, 2}, -1), 394393},
        {"alpha gray", fmt({13, 1}, -1), 329865},
        {"gray alpha float", fmt({1, 13}, -3), 327816},
        {"extra between colours", fmt({2, 13, 3, 4}, -1), 0},
        {"colours out of order", fmt({2, 4, 3}, -1), 0},
        {"extras on both sides", fmt({13, 2, 3, 4, 14}, -1), 0},
        {"64-bit float", fmt({2, 3, 4}, -4), 0},
        {"indexed", fmt({12}, -1), 0},
        {"gray with red", fmt({1, 2}, -1), 0},
        {"CMYK 16", fmt({5, 6, 7, 8}, -2), 0x80022},
        {"Lab 8", fmt({9, 10, 11}, -1), 0x40019},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toCmmFormat(c.f), c.code) << c.what;
    EXPECT_EQ(toCmmFormat(fmt({2, 3, 4, 13, 14}, -1)), Fmt::make(Fmt::SpaceRGB, 3, 1, 2));
    CmmTest::MessageCapture log;
    std::vector<ChannelPair> mixed = {{2, -1}, {3, -2}, {4, -1}, {uint32_t(-1), 0}};
    EXPECT_EQ(toCmmFormat(PixelFormat(mixed.data())), 0u);
    EXPECT_TRUE(log.contains("Not identical pixel type in Zelto pixel format not supported"));
}

TEST(ColorFormatCodes, ToPixelFormats)
{
    EXPECT_EQ(idsOf(fromCmmFormat(396441)), (std::vector<uint32_t>{4, 3, 2, 13}));
    EXPECT_EQ(fromCmmFormat(396441).pairs[0].type, -1);
    EXPECT_EQ(idsOf(fromCmmFormat(Fmt::make(Fmt::SpaceRGB, 3, 1, 2))), (std::vector<uint32_t>{2, 3, 4}));
    EXPECT_EQ(idsOf(fromCmmFormat(Fmt::make(Fmt::SpaceRGB, 3, 1, 0, false, true))), (std::vector<uint32_t>{4, 2, 3}));
    EXPECT_EQ(fromCmmFormat(0).count, 0);
    EXPECT_EQ(fromCmmFormat(Fmt::make(7, 3, 2)).count, 0);
    EXPECT_EQ(fromCmmFormat(Fmt::make(Fmt::SpaceRGB, 3, 5)).count, 0);
    CmmTest::MessageCapture log;
    EXPECT_EQ(fromCmmFormat(396441 | (1u << 13)).count, 0);
    EXPECT_TRUE(log.contains("CMM Flavor in color format not supported"));
    // Round trips of every compile-time code.
    const uint32_t codes[] = {0x40018, 0x40019, 0x4001A, 0x40098, 0x40099, 0x4009A, 0x50008, 0x50009, 0x5000A,
                              0x50088, 0x50089, 0x5008A, 0x60018, 0x60019, 0x6001A, 0x60098, 0x60099, 0x6009A,
                              0x80020, 0x80021, 0x80022, 0x800A0, 0x800A1, 0x800A2, 0x60419, 0x60C99};
    for (uint32_t c : codes)
        EXPECT_EQ(toCmmFormat(fromCmmFormat(c)), c) << std::hex << c;
    EXPECT_EQ(tColorFormat<0x60C99>::extraChannels, 1u);
    EXPECT_TRUE(tColorFormat<0x60C99>::rotate);
}

// A transform whose per-pixel entry copies the colour words.
struct CopyTransform
{
    cXForm::ptr_t xf{new cXForm};
    CopyTransform(uint32_t in, uint32_t out, int channels = 3)
    {
        xf->inputFormat = in;
        xf->outputFormat = out;
        cLUT copy(0, uint32_t(channels), uint32_t(channels), 0);
        xf->precalc.swap(copy);
        xf->entryFn = &cXForm::transformPrecalc;
    }
};

template <class In, class Out>
std::vector<Out> run(uint32_t inCode, uint32_t outCode, const std::vector<In>& src, int pixels, int channels = 3)
{
    CopyTransform t(inCode, outCode, channels);
    Zelto::DataStorage::cDefCMMProcessing conv(t.xf);
    std::vector<Out> dst(size_t(pixels) * Fmt::colorChannels(outCode) + size_t(pixels) * Fmt::extraChannels(outCode),
                         Out(77));
    conv.convert(src.data(), dst.data(), pixels);
    return dst;
}

TEST(RunTimeConverter, OrdersAndExtraChannels)
{
    const uint32_t bgra8 = 396441, rgba8 = 0x60099, rgb8 = 0x60019;
    EXPECT_EQ((run<uint8_t, uint8_t>(bgra8, rgba8, {10, 20, 30, 128}, 1)), (std::vector<uint8_t>{30, 20, 10, 128}));
    EXPECT_EQ((run<uint8_t, uint8_t>(395417 /*ARGB*/, bgra8, {1, 2, 3, 4}, 1)), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ((run<uint8_t, uint8_t>(394393 /*ABGR*/, rgba8, {9, 3, 2, 1}, 1)), (std::vector<uint8_t>{1, 2, 3, 9}));
    EXPECT_EQ((run<uint8_t, uint8_t>(rgb8, rgba8, {1, 2, 3}, 1)), (std::vector<uint8_t>{1, 2, 3, 255}));
    EXPECT_EQ((run<uint16_t, uint16_t>(0x6001A, 0x6009A, {1, 2, 3}, 1)), (std::vector<uint16_t>{1, 2, 3, 65535}));
    EXPECT_EQ((run<float, float>(0x60018, 0x60098, {0, 0.5f, 1}, 1))[3], 1.0f);
    EXPECT_EQ((run<uint8_t, uint8_t>(rgba8, rgb8, {1, 2, 3, 4}, 1)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ((run<uint8_t, uint8_t>(Fmt::make(6, 3, 1, 2), rgba8, {1, 2, 3, 4, 5}, 1)),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    // Gray with a trailing alpha: gray in words 0..2, alpha in word 3.
    EXPECT_EQ((run<uint8_t, uint8_t>(0x50089, 0x50089, {50, 60}, 1)), (std::vector<uint8_t>{50, 60}));
    // Gray with a leading alpha.
    EXPECT_EQ((run<uint8_t, uint8_t>(329865, 0x50089, {60, 50}, 1)), (std::vector<uint8_t>{50, 60}));
    EXPECT_EQ((run<uint8_t, uint8_t>(rgb8, rgb8, {1, 2, 3}, 0)), std::vector<uint8_t>());
}

TEST(RunTimeConverter, SampleScales)
{
    // Lab 8-bit: L 255 <-> 0xFF00.
    EXPECT_EQ((run<uint8_t, uint16_t>(0x40019, 0x6001A, {255, 128, 0}, 1)), (std::vector<uint16_t>{0xFF00, 0x8000, 0}));
    EXPECT_EQ((run<uint16_t, uint8_t>(0x6001A, 0x40019, {0xFF00, 0xFFFF, 0x8000}, 1)),
              (std::vector<uint8_t>{255, 255, 128}));
    // Lab 16-bit.
    EXPECT_EQ((run<uint16_t, uint16_t>(0x4001A, 0x6001A, {65535, 32768, 0}, 1)),
              (std::vector<uint16_t>{0xFF00, 32640, 0}));
    EXPECT_EQ((run<uint16_t, uint16_t>(0x6001A, 0x4001A, {0xFF00, 0xFFFF, 0}, 1)),
              (std::vector<uint16_t>{65535, 65535, 0}));
    // Lab float output.
    const auto labF = run<uint16_t, float>(0x6001A, 0x40018, {0xFF00, 0xFFFF, 0}, 1);
    EXPECT_EQ(labF[0], 1.0f);
    EXPECT_EQ(labF[1], 1.0f);
    EXPECT_EQ(labF[2], 0.0f);
    // Float non-Lab input.
    EXPECT_EQ((run<float, uint16_t>(0x60018, 0x6001A, {-0.1f, 1.5f, 0.5f}, 1)), (std::vector<uint16_t>{0, 65535, 32768}));
    // 8-bit output.
    EXPECT_EQ((run<uint16_t, uint8_t>(0x6001A, 0x60019, {128, 385, 65535}, 1)), (std::vector<uint8_t>{0, 1, 255}));
    EXPECT_EQ((run<uint16_t, uint8_t>(0x6001A, 0x60019, {129, 0, 0}, 1))[0], 0);
}

TEST(RunTimeConverter, UnsupportedSampleSizeConvertsNothing)
{
    CmmTest::MessageCapture log;
    const auto out = run<uint8_t, uint8_t>(Fmt::make(6, 3, 5), 0x60019, {1, 2, 3}, 1);
    EXPECT_TRUE(log.contains("Unsupported bytes size: 5"));
    EXPECT_EQ(out, (std::vector<uint8_t>{77, 77, 77}));
}

TEST(InternalConverter, EngineCodes)
{
    auto internal = [](uint32_t in, uint32_t out, const void* src, void* dst) {
        CopyTransform t(in, out);
        cInternalProcessing conv(t.xf.get());
        conv.convert(src, dst, 1);
    };
    const float lab[3] = {50, 0, 200};
    uint16_t w[3];
    internal(0x40018, 0x4001A, lab, w);
    EXPECT_EQ(w[0], 32640);
    EXPECT_EQ(w[1], 32768);
    EXPECT_EQ(w[2], 65535);
    const float edge[3] = {-5, -200, 0};
    internal(0x40018, 0x4001A, edge, w);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[1], 0);
    const float big[3] = {150, 0, 0};
    internal(0x40018, 0x4001A, big, w);
    EXPECT_EQ(w[0], 0xFF00);
    const uint16_t words[3] = {0xFF00, 32768, 65535};
    float f[3];
    internal(0x4001A, 0x40018, words, f);
    EXPECT_NEAR(f[0], 100.0f, 1e-4);
    EXPECT_EQ(f[1], 0.0f);
    EXPECT_GT(f[2], 127.9f);
    const uint16_t white[3] = {65535, 65535, 65535};
    internal(0x4001A, 0x40018, white, f);
    EXPECT_GT(f[0], 100.3f);  // not limited
    // 16-bit Lab passes through unchanged; 8-bit Lab L 255 becomes 65535.
    const uint16_t any[3] = {0xFFFF, 1, 2};
    internal(0x4001A, 0x4001A, any, w);
    EXPECT_EQ(w[0], 0xFFFF);
    const uint8_t l8[3] = {255, 128, 0};
    internal(0x40019, 0x4001A, l8, w);
    EXPECT_EQ(w[0], 65535);
    // A one-channel 16-bit device pixel unpacks to three equal words.
    const uint16_t g[1] = {1234};
    internal(10, 26, g, w);
    EXPECT_EQ(w[0], 1234);
    EXPECT_EQ(w[2], 1234);
    uint16_t g1[1];
    internal(26, 10, words, g1);
    EXPECT_EQ(g1[0], 0xFF00);
}

}  // namespace
