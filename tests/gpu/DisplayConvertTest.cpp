// The 25 display row converters bit for bit against plain per-pixel
// references, and the choice of converter for a transform.

#include "gpu/DisplayConvert.h"

#include "cmm/Profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace Zelto;
using namespace Zelto::GPU;

namespace {

struct Layout
{
    int space, colours, extras, size;  // size 0 float, 1 8-bit, 2 16-bit
    bool bgra;
};

Layout layoutOf(uint32_t c)
{
    return {int((c >> 16) & 31), int((c >> 3) & 15), int((c >> 7) & 7), int(c & 7), (c & 0xC00) == 0xC00};
}

// Reference word of one sample, written out case by case.
uint16_t refWord(const Layout& l, double sample, bool extra)
{
    const bool lab = l.space == 4 && !extra;
    if (l.size == 1)
        return uint16_t(lab ? sample * 256 : sample * 257);
    if (l.size == 2)
        return lab ? uint16_t((uint32_t(sample) * 256 + 128) / 257) : uint16_t(sample);
    const float v = float(sample);
    if (lab)
        return uint16_t(int32_t(std::lround(double(v * 65280.0f))));
    const float p = v * 65535.0f;
    if (std::isnan(p) || p <= 0)
        return 0;
    const long r = std::lround(double(p));
    return uint16_t(r > 65535 ? 65535 : r);
}

std::vector<double> samplesFor(const Layout& l, std::mt19937& rng, int n)
{
    std::vector<double> v;
    const int per = l.bgra ? 4 : l.colours + l.extras;
    for (int i = 0; i < n * per; ++i) {
        if (l.size == 1)
            v.push_back(rng() % 256);
        else if (l.size == 2)
            v.push_back(rng() % 65536);
        else
            v.push_back(double(float(rng() % 100001) / 100000.0f));
    }
    if (l.size == 0 && l.space != 4) {
        // Edge values: clamping on both sides, NaN, and exact halves.
        const double edges[] = {-0.25, 1.5, std::numeric_limits<double>::quiet_NaN(), 0.5 / 65535, 1.0, 0.0};
        for (size_t i = 0; i < sizeof(edges) / sizeof(edges[0]) && i < v.size(); ++i)
            v[i] = edges[i];
    }
    if (l.size == 2 && v.size() > 1)
        v[0] = 65535, v[1] = 0;
    if (l.size == 1 && v.size() > 1)
        v[0] = 255, v[1] = 0;
    return v;
}

std::vector<uint8_t> packRow(const Layout& l, const std::vector<double>& v)
{
    const int bytes = l.size == 0 ? 4 : l.size;
    std::vector<uint8_t> row(v.size() * bytes);
    for (size_t i = 0; i < v.size(); ++i) {
        if (l.size == 1)
            row[i] = uint8_t(v[i]);
        else if (l.size == 2) {
            const uint16_t w = uint16_t(v[i]);
            std::memcpy(&row[2 * i], &w, 2);
        } else {
            const float f = float(v[i]);
            std::memcpy(&row[4 * i], &f, 4);
        }
    }
    return row;
}

// A stand-in transform that leaves a trace of every input word in the
// output and writes a word 3 that must never reach the alpha byte.
void scripted(const uint16_t* in, uint16_t* out)
{
    out[0] = uint16_t(in[0] ^ 0x1357);
    out[1] = uint16_t(in[1] * 3 + in[3]);
    out[2] = uint16_t(in[2] + (in[4] >> 1));
    out[3] = 0xBEEF;
}

}  // namespace

TEST(DisplayRowConverters, EveryMemberBitForBit)
{
    std::mt19937 rng(7);
    for (uint32_t code : kDisplaySourceCodes) {
        const Layout l = layoutOf(code);
        const int n = 37;
        const auto samples = samplesFor(l, rng, n);
        const auto row = packRow(l, samples);
        const int outBytes = l.extras ? 4 : 3;
        EXPECT_EQ(DisplayTargetFor(code), l.extras ? DisplayCode::BGRA8 : DisplayCode::BGR8);
        std::vector<uint8_t> got(size_t(n) * outBytes + 8, 0xA5);
        ASSERT_TRUE(ConvertDisplayRow(code, row.data(), got.data(), n, scripted)) << std::hex << code;
        const int per = l.bgra ? 4 : l.colours + l.extras;
        for (int p = 0; p < n; ++p) {
            const double* s = &samples[size_t(p) * per];
            uint16_t in[16] = {};
            if (l.bgra) {
                in[0] = uint16_t(s[2] * 257), in[1] = uint16_t(s[1] * 257), in[2] = uint16_t(s[0] * 257);
                in[3] = uint16_t(s[3] * 257);
            } else if (l.colours == 1) {
                in[0] = in[1] = in[2] = refWord(l, s[0], false);
            } else {
                for (int c = 0; c < l.colours; ++c)
                    in[c] = refWord(l, s[c], false);
            }
            const int extraAt = l.colours > 3 ? l.colours : 3;
            if (l.extras && !l.bgra)
                in[extraAt] = refWord(l, s[l.colours], true);
            uint16_t out[16] = {};
            scripted(in, out);
            auto byte = [](uint16_t w) { return uint8_t((w + 127) / 257); };
            const uint8_t want[4] = {byte(out[2]), byte(out[1]), byte(out[0]),
                                     byte(in[l.bgra ? 3 : extraAt])};
            for (int b = 0; b < outBytes; ++b)
                ASSERT_EQ(got[size_t(p) * outBytes + b], want[b])
                    << std::hex << "code 0x" << code << std::dec << " pixel " << p << " byte " << b;
        }
        // Nothing written past the row.
        EXPECT_EQ(got[size_t(n) * outBytes], 0xA5) << std::hex << code;
    }
    EXPECT_FALSE(ConvertDisplayRow(0x60419, nullptr, nullptr, 0, scripted));
    EXPECT_EQ(DisplayTargetFor(0x1234), 0u);
}

TEST(DisplayRowConverters, TransformSourceCodeChoosesTheMember)
{
    struct Case
    {
        uint32_t transformCode, member;
    } cases[] = {
        {0x60019, 0x60019}, {0x6001A, 0x6001A}, {0x60018, 0x60018}, {0x6001C, 0x60018},
        {0x60099, 0x60099}, {0x60499, 0x60C99}, {0x60C99, 0x60C99}, {0x6049A, 0x6009A},
        {0x50009, 0x50009}, {0x50089, 0x50089}, {0x80021, 0x80021}, {0x800A2, 0x800A2},
        {0x40019, 0x40019}, {0x4009A, 0x4009A}, {0x30019, 0}, {0x70019, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayMemberFor(c.transformCode), c.member) << std::hex << c.transformCode;
}

TEST(DisplayRowConverters, RealTransformThroughTheFactory)
{
    const CMM::cProfile::ptr_t srgb = CMM::cProfile::createSRGB();
    ASSERT_TRUE(srgb);
    for (uint32_t code : {0x60019u, 0x6001Au, 0x60099u}) {
        RefPtr<CMM::cXForm> xf(new CMM::cXForm(srgb.get(), code, srgb.get(), DisplayTargetFor(code), 0, 0));
        ASSERT_TRUE(xf->isValid());
        const CMM::cProcessing::ptr_t proc = CreateDisplayProcessing(xf);
        ASSERT_TRUE(proc);
        EXPECT_EQ(proc->xformRef, xf);
        std::vector<uint8_t> src(64 * 8);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint8_t(i * 37);
        std::vector<uint8_t> a(64 * 4), b(64 * 4);
        proc->convert(src.data(), a.data(), 64);
        ConvertDisplayRow(code, src.data(), b.data(), 64, [&](const uint16_t* in, uint16_t* out) { xf->eval(in, out); });
        EXPECT_EQ(a, b) << std::hex << code;
        // sRGB to itself keeps 8-bit colours.
        if (code == 0x60019u) {
            EXPECT_EQ(a[0], src[2]);
        }
    }
    EXPECT_FALSE(CreateDisplayProcessing(RefPtr<CMM::cXForm>()));
}
