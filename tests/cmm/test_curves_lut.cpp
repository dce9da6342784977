// Tone curves, colour lookup tables, sampling and reverse evaluation.

#include "CmmTestUtil.h"
#include "cmm/LUT.h"
#include "cmm/ToneCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto::CMM;

namespace {

cToneCurve parametric(uint32_t n, int type, std::initializer_list<float> p)
{
    cToneCurve c;
    std::vector<float> v(p);
    v.resize(10, 0.0f);
    buildParametricCurve(c, n, type, v.data());
    return c;
}

TEST(ToneCurve, ParametricTabulation)
{
    const cToneCurve id = parametric(257, 1, {1.0f});
    for (uint32_t i = 0; i < 257; ++i)
        EXPECT_EQ(id.table[i], uint16_t(float(i) * 65535.0f / 256.0f + 0.5f)) << i;
    EXPECT_EQ(parametric(100000, 1, {1.0f}).table.size(), 65530u);
    const cToneCurve step = parametric(256, 2, {1.0f, 1.0f, -0.5f});
    for (uint32_t i = 0; i < 127; ++i)
        EXPECT_EQ(step.table[i], 0) << i;
    EXPECT_NE(id.checksum, 0u);
    EXPECT_EQ(id.checksum, curveChecksum(id));
}

TEST(ToneCurve, ParametricInversesComposeToIdentity)
{
    struct Case { int type; std::initializer_list<float> p; };
    const Case cases[] = {
        {4, {2.4f, 1.0f / 1.055f, 0.055f / 1.055f, 1.0f / 12.92f, 0.04045f}},
        {5, {2.2f, 0.9f, 0.05f, 0.1f, 0.08f, 0.01f, 0.0f}},
        {1, {2.2f}},
    };
    for (const Case& c : cases) {
        const cToneCurve f = parametric(4096, c.type, c.p);
        cToneCurve inv;
        reverseCurve(f, inv, 4096);
        EXPECT_EQ(inv.type, -c.type);
        int worst = 0;
        for (uint32_t x = 8192; x < 65536; x += 97) {
            const int y = inv.eval(f.eval(uint16_t(x)));
            worst = std::max(worst, std::abs(y - int(x)));
        }
        // Near black the forward curves are flat or steep; judge the rest.
        EXPECT_LE(worst, 64) << c.type;
        EXPECT_NEAR(inv.eval(f.eval(0x8000)), 0x8000, 40) << c.type;
    }
}

TEST(ToneCurve, InversionByTableAfterTheContentChanged)
{
    cToneCurve g = parametric(4096, 1, {2.2f});
    EXPECT_TRUE(isCurveNonDecreasing(g));
    EXPECT_TRUE(isCurveFullRange(g));
    linearizeCurveToe(g);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(g.table[size_t(i)], quantizeWord(float(i) * (float(g.table[81]) / 81.0f)));
    cToneCurve inv;
    reverseCurve(g, inv, 0);
    EXPECT_EQ(inv.type, 0);  // stale checksum: inverted through the table
    EXPECT_EQ(inv.table.size(), 4096u);
    cToneCurve small = parametric(49, 1, {2.2f});
    const auto before = small.table;
    linearizeCurveToe(small);
    EXPECT_EQ(small.table, before);
}

TEST(ToneCurve, TestsAndJoins)
{
    cToneCurve c;
    c.table = {0, 100, 100, 65534};
    EXPECT_FALSE(isCurveFullRange(c));
    EXPECT_TRUE(isCurveNonDecreasing(c));
    c.table = {0, 200, 100, 65535};
    EXPECT_FALSE(isCurveNonDecreasing(c));
    const cToneCurve g = parametric(1024, 1, {1.8f});
    cToneCurve j;
    joinCurves(j, g, g);
    ASSERT_EQ(j.table.size(), 256u);
    for (uint32_t i = 0; i < 256; i += 15)
        EXPECT_NEAR(j.table[i], i * 257, 300) << i;
    cToneCurve r = g;
    resampleCurve(r, 1024);
    EXPECT_EQ(r.table, g.table);
    EXPECT_EQ(r.type, g.type);
    resampleCurve(r, 256);
    EXPECT_EQ(r.table.size(), 256u);
    EXPECT_EQ(r.type, 0);
}

TEST(ToneCurve, FixedSets)
{
    cToneCurve lab[3];
    buildLabInputCurves(lab);
    EXPECT_EQ(lab[0].eval(0xFF00), 0xFFFF);
    EXPECT_EQ(lab[0].table[128], 32896);
    EXPECT_EQ(lab[1].eval(0x8000), 0x8000);
    cToneCurve xyz[3];
    grayCurveToXYZCurves(parametric(256, 1, {1.0f}), xyz);
    EXPECT_EQ(xyz[1].table.size(), 4096u);
    EXPECT_NEAR(xyz[1].table[4095], 65535, 1);
    EXPECT_EQ(xyz[1].table[0], 0);
}

TEST(ToneCurve, UnequalCurveSetsAreEqualized)
{
    cToneCurve set[3] = {parametric(256, 1, {1.0f}), parametric(1024, 1, {2.0f}), parametric(16, 1, {1.0f})};
    equalizeCurveLengths(set, 3);
    for (const auto& c : set)
        EXPECT_EQ(c.table.size(), 1024u);
}

// --- Lookup tables ------------------------------------------------------------

TEST(LUT, LabEncodingFlagsAndCopyRoutine)
{
    cLUT t(0, 3, 3, 0);
    t.flags |= cLUT::InputLabV4 | cLUT::OutputLabV4;
    t.SelectEvaluator();
    const uint16_t in[3] = {0xFFFF, 0x8000, 0x1234};
    uint16_t out[16] = {0};
    t.Eval(in, out);
    EXPECT_EQ(out[0], 0xFFFF);  // the copy routine applies no Lab conversion
    // The general routine converts both ways.
    cLUT g(0, 3, 3, 0);
    const int32_t m[9] = {65536, 0, 0, 0, 65536, 0, 0, 0, 65536};
    const int32_t off[3] = {1, 0, 0};
    g.SetMatrix(cLUT::PostGridMatrix, m, off);
    EXPECT_TRUE(g.flags & cLUT::PostGridMatrix);
    g.flags |= cLUT::InputLabV4;
    g.SelectEvaluator();
    const uint16_t lab[3] = {0xFFFF, 0x8000, 0x8000};
    g.Eval(lab, out);
    EXPECT_EQ(out[1], 0x8080);
}

TEST(LUT, MatrixIdentityTolerance)
{
    cLUT t(0, 3, 3, 0);
    int32_t m[9] = {65536, 0, 0, 0, 65536, 0, 0, 0, 65536};
    m[1] = 6;
    t.SetMatrix(cLUT::InputMatrix, m, nullptr);
    EXPECT_FALSE(t.flags & cLUT::InputMatrix);
    m[1] = 7;
    t.SetMatrix(cLUT::InputMatrix, m, nullptr);
    EXPECT_TRUE(t.flags & cLUT::InputMatrix);
    m[1] = 0;
    t.SetMatrix(cLUT::InputMatrix, m, nullptr);
    EXPECT_FALSE(t.flags & cLUT::InputMatrix);
}

TEST(LUT, MatrixResultsClampToTheWordRange)
{
    cLUT t(0, 3, 3, 0);
    const int32_t neg[9] = {-65536, 0, 0, 0, 65536, 0, 0, 0, 2 * 65536};
    const int32_t off[3] = {0, 0, 0};
    t.SetMatrix(cLUT::PreGridMatrix, neg, off);
    const uint16_t in[3] = {1000, 65535, 40000};
    uint16_t out[16];
    t.Eval(in, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 65535);
    EXPECT_EQ(out[2], 65535);
}

TEST(LUT, ThreeInFourOutWithoutGridWritesZero)
{
    cLUT t(0, 3, 4, 0);
    const uint16_t in[3] = {1, 2, 3};
    uint16_t out[16];
    std::fill(out, out + 16, uint16_t(7));
    t.Eval(in, out);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], 0);
}

TEST(LUT, SetNodeOnlyOnExactNodes)
{
    cLUT t(3, 3, 1, 0);
    const uint16_t white[3] = {0xFFFF, 0xFFFF, 0xFFFF}, between[3] = {0x1000, 0, 0}, v[1] = {42};
    t.SetNode(between, v, 1, 3);
    EXPECT_EQ(std::count(t.samples.begin(), t.samples.end(), 42), 0);
    t.SetNode(white, v, 1, 3);
    EXPECT_EQ(t.samples.back(), 42);
    cToneCurve c[3] = {parametric(16, 1, {2.0f}), parametric(16, 1, {2.0f}), parametric(16, 1, {2.0f})};
    t.SetCurves(1, c, 3);
    const uint16_t v2[1] = {99};
    t.SetNode(white, v2, 1, 3);
    EXPECT_EQ(t.samples.back(), 42);
}

TEST(LUT, RefusesGridsWithoutRoutineOrSize)
{
    CmmTest::MessageCapture log;
    cLUT two(5, 2, 3, 0);
    EXPECT_FALSE(two.flags & cLUT::Grid);
    cLUT huge(255, 8, 16, 0);
    EXPECT_FALSE(huge.flags & cLUT::Grid);
    EXPECT_TRUE(huge.samples.empty());
    EXPECT_TRUE(log.contains("Unsupported CLUT"));
}

TEST(LUTSample, VisitsNodesInOrder)
{
    cLUT t(2, 3, 3, 0);
    std::vector<std::array<uint16_t, 3>> seen;
    auto sampler = [](const uint16_t* in, uint16_t* out, void* user) -> int32_t {
        static_cast<std::vector<std::array<uint16_t, 3>>*>(user)->push_back({in[0], in[1], in[2]});
        out[0] = 5;
        return 1;
    };
    EXPECT_TRUE(t.Sample(sampler, &seen, cLUT::SampleInspectOnly));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[1], (std::array<uint16_t, 3>{0, 0, 65535}));
    EXPECT_EQ(std::count(t.samples.begin(), t.samples.end(), 5), 0);  // inspection writes nothing
    EXPECT_TRUE(t.Sample(sampler, &seen, 0));
    EXPECT_EQ(t.samples[0], 5);
    auto stop = [](const uint16_t*, uint16_t*, void*) -> int32_t { return 0; };
    EXPECT_FALSE(t.Sample(stop, nullptr, 0));
    cLUT one(1, 3, 3, 0);  // a one-point grid has no spacing
    EXPECT_FALSE(one.Sample(sampler, &seen, 0));
}

// A 3-input table that maps device words to Lab words linearly.
cLUT labRamp()
{
    cLUT t(2, 3, 3, 0);
    for (int n = 0; n < 8; ++n) {
        const int x = (n >> 2) & 1, y = (n >> 1) & 1, z = n & 1;
        t.samples[size_t(n * 3)] = uint16_t(x * 0xFF00);
        t.samples[size_t(n * 3 + 1)] = uint16_t(0x6000 + y * 0x4000);
        t.samples[size_t(n * 3 + 2)] = uint16_t(0x6000 + z * 0x4000);
    }
    return t;
}

TEST(LUTEvalReverse, FindsTheTargetAndHonoursHints)
{
    const cLUT t = labRamp();
    uint16_t target[4] = {0x7F80, 0x8000, 0x8000, 1234}, result[4] = {0};
    const float e = t.EvalReverse(target, result, nullptr);
    EXPECT_LT(e, 0.5f);
    EXPECT_NEAR(result[0], 0x8000, 200);
    EXPECT_EQ(result[3], 0);  // three inputs: no fixed fourth input
    const uint16_t hint[4] = {result[0], result[1], result[2], 1};
    uint16_t again[4];
    EXPECT_LE(t.EvalReverse(target, again, hint), e);
    CmmTest::MessageCapture log;
    cLUT empty;
    EXPECT_EQ(empty.EvalReverse(target, again, nullptr), 0.0f);
    EXPECT_TRUE(log.contains("LUT is not valid"));
}

}  // namespace
