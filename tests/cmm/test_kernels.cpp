// Fixed-point kernels, colour math, the connection-space stage and the
// colour-space tables, on cases worked out by hand.

#include "CmmTestUtil.h"
#include "cmm/ColorMath.h"
#include "cmm/Interp.h"
#include "cmm/InterpInline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Zelto::CMM;

namespace {

TEST(TablePosition, CellAndFraction)
{
    struct Case { uint32_t x, d, cell, frac; };
    const Case cases[] = {
        {1, 32, 0, 32}, {0x7FFF, 32, 15, 65520}, {0x8000, 32, 16, 16}, {0x8000, 1, 0, 32769}, {65535, 32, 32, 0},
        {65535, 100000, 100000, 0},  // past 32769 entries: 64-bit arithmetic
    };
    for (const Case& c : cases) {
        const auto p = Detail::position(c.x, c.d);
        EXPECT_EQ(p.cell, c.cell) << c.x << "/" << c.d;
        EXPECT_EQ(p.frac, c.frac) << c.x << "/" << c.d;
    }
}

TEST(TablePosition, LinearStepRoundsHalvesUp)
{
    struct Case { uint32_t a, b, f; uint16_t r; };
    const Case cases[] = {{10, 11, 32768, 11}, {11, 10, 32768, 11}, {100, 50, 32768, 75}, {0, 65535, 65535, 65534}};
    for (const Case& c : cases)
        EXPECT_EQ(Detail::lerp16(c.a, c.b, c.f), c.r);
}

TEST(MulMatrix1516, IdentityAndRoundingTowardMinusInfinity)
{
    const int32_t id[9] = {65536, 0, 0, 0, 65536, 0, 0, 0, 65536};
    const int32_t v[3] = {123456, -7, 65536};
    int32_t out[3];
    mulMatrix1516(out, id, v);
    EXPECT_EQ(out[0], 123456);
    EXPECT_EQ(out[1], -7);
    EXPECT_EQ(out[2], 65536);
    // Product sums of -32769, -32768 and 32768 (matrix row (1, 0, 0) in raw units).
    const int32_t m[9] = {1, 0, 0, 1, 0, 0, 1, 0, 0};
    for (auto [sum, expected] : {std::pair<int32_t, int32_t>{-32769, -1}, {-32768, 0}, {32768, 1}}) {
        const int32_t w[3] = {sum, 0, 0};
        mulMatrix1516(out, m, w);
        EXPECT_EQ(out[0], expected) << sum;
    }
}

std::vector<uint16_t> identity256()
{
    std::vector<uint16_t> t(256);
    for (int j = 0; j < 256; ++j)
        t[size_t(j)] = uint16_t(j * 257);
    return t;
}

TEST(EvalTable16, LandsOnEntriesAndEnds)
{
    const auto t = identity256();
    for (int j = 0; j < 256; ++j)
        EXPECT_EQ(evalTable16(sTable1D::of(256), uint16_t(j * 257), t.data()), j * 257);
    const std::vector<uint16_t> two = {100, 200};
    EXPECT_EQ(evalTable16(sTable1D::of(2), 65535, two.data()), 200);
    EXPECT_EQ(evalTable16(sTable1D::of(2), 0x8000, two.data()), 150);
    uint32_t wide = 0;
    evalTable16Wide(wide, sTable1D::of(2), 65535, two.data());
    EXPECT_EQ(wide, 200u);
}

TEST(EvalTable16, LongTablesIndexIn64Bits)
{
    // 40000 entries: x * d overflows 32 bits; entry k holds k.
    std::vector<uint16_t> t(40000);
    for (size_t k = 0; k < t.size(); ++k)
        t[k] = uint16_t(k);
    EXPECT_EQ(evalTable16(sTable1D::of(40000), 65535, t.data()), 39999);
    const uint16_t mid = evalTable16(sTable1D::of(40000), 0x8000, t.data());
    EXPECT_NEAR(mid, 20000, 1);
}

TEST(ReverseEvalTable16, IdentityAndFlatEnds)
{
    const auto t = identity256();
    for (int j = 0; j < 256; ++j)
        EXPECT_EQ(reverseEvalTable16(sTable1D::of(256), uint16_t(j * 257), t.data()), j * 257);
    // Zeros at the start, 0xFFFF at the end: the search stays on the rising part.
    std::vector<uint16_t> s = {0, 0, 0, 20000, 40000, 65535, 65535, 65535};
    const sTable1D p = sTable1D::of(uint32_t(s.size()));
    EXPECT_EQ(reverseEvalTable16(p, 0, s.data()), 0);
    const uint16_t x = reverseEvalTable16(p, 30000, s.data());
    EXPECT_NEAR(evalTable16(p, x, s.data()), 30000, 2);
}

struct GridFixture : ::testing::Test
{
    sInterpParams p;
    std::vector<uint16_t> g;
    // A 2-point, 3-input, 1-output grid with the given corner values,
    // corner index = x * 4 + y * 2 + z.
    void corners(std::initializer_list<uint16_t> c)
    {
        p.set(2, 3, 1, 1);
        g.assign(c);
    }
};

TEST_F(GridFixture, TetrahedralEdgeCases)
{
    corners({0, 0, 0, 0, 65535, 65535, 65535, 65535});
    const uint16_t in1[3] = {1, 0, 0};
    uint16_t out = 0;
    interpTetrahedral(p, in1, &out, g.data());
    EXPECT_EQ(out, 1);
    corners({65535, 65535, 65535, 65535, 0, 0, 0, 0});
    interpTetrahedral(p, in1, &out, g.data());
    EXPECT_EQ(out, 65535);
    const uint16_t zero[3] = {0, 0, 0};
    interpTetrahedral(p, zero, &out, g.data());
    EXPECT_EQ(out, 65535);
}

TEST_F(GridFixture, TrilinearAndTetrahedralAgreeOnNodes)
{
    corners({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000});
    for (uint16_t x : {0, 65535})
        for (uint16_t y : {0, 65535})
            for (uint16_t z : {0, 65535}) {
                const uint16_t in[3] = {x, y, z};
                uint16_t a = 0, b = 0;
                interpTrilinear(p, in, &a, g.data());
                interpTetrahedral(p, in, &b, g.data());
                EXPECT_EQ(a, b);
                EXPECT_EQ(a, 1000 + 4000 * (x != 0) + 2000 * (y != 0) + 1000 * (z != 0));
            }
}

// The unrolled tetrahedral kernel of the precalculated paths against the
// kernel itself: grids with extreme steps between neighbours, inputs on every
// node and either side of it, equal fractions, and random words.
template <int N>
void expectUnrolledTetrahedralMatches(uint32_t points)
{
    sInterpParams p;
    p.set(points, 3, N, 1);
    std::vector<uint16_t> g(static_cast<size_t>(N) * points * points * points);
    uint32_t seed = points * 7919u + N;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (size_t i = 0; i < g.size(); ++i)  // a quarter of the nodes at the ends of the range
        g[i] = (next() & 3) == 0 ? ((next() & 1) ? 65535 : 0) : uint16_t(next());
    std::vector<uint16_t> words = {0, 1, 65534, 65535};
    for (uint32_t k = 0; k < points; ++k) {
        const uint32_t node = (k * 65535u + p.domain / 2) / p.domain;
        for (int d = -2; d <= 2; ++d)
            words.push_back(uint16_t(std::min<int64_t>(std::max<int64_t>(int64_t(node) + d, 0), 65535)));
    }
    int mismatches = 0;
    const auto check = [&](const uint16_t in[3]) {
        uint16_t a[N] = {0}, b[N] = {0};
        interpTetrahedral(p, in, a, g.data());
        Detail::tetrahedral<N>(p, in, b, g.data());
        if (!std::equal(a, a + N, b) && mismatches++ == 0)
            ADD_FAILURE() << points << " points, first mismatch at " << in[0] << " " << in[1] << " " << in[2];
    };
    CmmTest::forEachTriple(words, check);
    for (int i = 0; i < 200000; ++i) {
        const uint16_t v = uint16_t(next());
        const uint16_t in[3] = {uint16_t(next()), (i & 1) ? v : uint16_t(next()), (i & 2) ? v : uint16_t(next())};
        check(in);
    }
    EXPECT_EQ(mismatches, 0) << points << " points, " << N << " outputs";
}

TEST(GridRoutines, UnrolledTetrahedralMatchesTheKernel)
{
    for (uint32_t points : {2u, 3u, 17u, 33u}) {
        expectUnrolledTetrahedralMatches<3>(points);
        expectUnrolledTetrahedralMatches<4>(points);
    }
}

TEST(GridRoutines, FourToEightInputsMatchCornersAndNeverReadPastTheGrid)
{
    for (uint32_t m = 4; m <= 8; ++m) {
        sInterpParams p;
        p.set(3, m, 2, 0);
        std::vector<uint16_t> g(size_t(std::pow(3, m)) * 2);
        for (size_t i = 0; i < g.size(); ++i)
            g[i] = uint16_t(i * 7);
        const GridRoutine r = selectGridRoutine(p);
        uint16_t in[8], out[16] = {0};
        std::fill(in, in + 8, uint16_t(65535));
        r(p, in, out, g.data());
        EXPECT_EQ(out[0], g[g.size() - 2]) << m;
        EXPECT_EQ(out[1], g[g.size() - 1]) << m;
        std::fill(in, in + 8, uint16_t(0));
        r(p, in, out, g.data());
        EXPECT_EQ(out[0], 0) << m;
    }
}

TEST(GridNodeIndex, ExactNodesOnly)
{
    sInterpParams p;
    p.set(33, 3, 4, 1);
    const uint16_t white[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    EXPECT_EQ(gridNodeIndex(p, white, 3), 32 * 4 * 33 * 33 + 32 * 4 * 33 + 32 * 4);
    const uint16_t zero[3] = {0, 0, 0};
    EXPECT_EQ(gridNodeIndex(p, zero, 3), 0);
    const uint16_t lab[3] = {0xFF00, 0x8000, 0x8000};
    EXPECT_EQ(gridNodeIndex(p, lab, 3), -1);
    CmmTest::MessageCapture log;
    EXPECT_EQ(gridNodeIndex(p, zero, 2), -1);
    EXPECT_TRUE(log.contains("Channels are not supported on PatchLUT"));
}

// --- Colour math ---------------------------------------------------------------

TEST(ColorMath, LabXYZRoundTrips)
{
    const sCIELab w = XYZ2Lab(kD50);
    EXPECT_NEAR(w.L, 100.0f, 1e-4);
    EXPECT_NEAR(w.a, 0.0f, 1e-4);
    EXPECT_NEAR(w.b, 0.0f, 1e-4);
    const sCIEXYZ d = Lab2XYZ(sCIELab{100, 0, 0});
    EXPECT_NEAR(d.X, 0.9642f, 1e-5);
    EXPECT_NEAR(d.Z, 0.8249f, 1e-5);
    const sCIELab z = XYZ2Lab(sCIEXYZ{1e-7f, -1e-7f, 0});
    EXPECT_EQ(z.L, 0);
    const sCIEXYZ neg = Lab2XYZ(sCIELab{-1, 0, 0});
    EXPECT_EQ(neg.Y, 0);
    EXPECT_EQ(Lab2XYZ(sCIELab{0, -500, 0}).X, 0.0f);
}

TEST(ColorMath, WordEncodings)
{
    struct XYZCase { sCIEXYZ v; uint16_t w[3]; };
    const XYZCase xyz[] = {{{1, 1, 1}, {0x8000, 0x8000, 0x8000}},
                           {{2.5f, 0.5f, -0.1f}, {65535, 16384, 0}},
                           {{0.5f, -0.01f, 0.5f}, {0, 0, 0}}};
    for (const auto& c : xyz) {
        uint16_t w[3];
        encodeXYZ16(c.v, w);
        EXPECT_EQ(w[0], c.w[0]);
        EXPECT_EQ(w[1], c.w[1]);
        EXPECT_EQ(w[2], c.w[2]);
    }
    struct LabCase { sCIELab v; uint16_t w[3]; };
    const LabCase lab[] = {{{100, 0, 0}, {0xFF00, 0x8000, 0x8000}}, {{-5, -130, 130}, {0, 0, 65535}}};
    for (const auto& c : lab) {
        uint16_t w[3];
        encodeLab16(c.v, w);
        EXPECT_EQ(w[0], c.w[0]);
        EXPECT_EQ(w[1], c.w[1]);
        EXPECT_EQ(w[2], c.w[2]);
    }
    const uint16_t white[3] = {0xFF00, 0x8000, 0x8000};
    const sCIELab d = decodeLab16(white);
    EXPECT_NEAR(d.L, 100.0f, 1e-4);
    EXPECT_EQ(d.a, 0.0f);
}

TEST(ColorMath, DeltaEAndSpaceCodes)
{
    EXPECT_FLOAT_EQ(deltaE({50, 0, 0}, {50, 3, 4}), 5.0f);
    EXPECT_EQ(deltaE({50, 250, 0}, {50, 0, 0}), 65536.0f);
    struct Case { const char* s; uint32_t code; };
    const Case cases[] = {{"MCH5", 0}, {"MCH6", 15}, {"FCLR", 24}, {"6CLR", 15}, {"RGB ", 6},
                          {"CMYK", 8}, {"GRAY", 5}, {"Lab ", 4}, {"XYZ ", 3}, {"Yxy ", 14}};
    for (const Case& c : cases) {
        const uint32_t cc = (uint32_t(uint8_t(c.s[0])) << 24) | (uint32_t(uint8_t(c.s[1])) << 16) |
                            (uint32_t(uint8_t(c.s[2])) << 8) | uint8_t(c.s[3]);
        EXPECT_EQ(colorSpaceCode(cc), c.code) << c.s;
    }
}

TEST(ColorMath, AdaptationMatrix)
{
    sMatrix3 M;
    ASSERT_TRUE(adaptationMatrix(M, kD50, kD50));
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(M.m[i], (i % 4 == 0) ? 1.0f : 0.0f, 1e-5);
    sMatrix3 singular{{1, 2, 3, 2, 4, 6, 0, 0, 1}};
    M.m[0] = 42;
    EXPECT_FALSE(adaptationMatrix(M, kD50, kD50, &singular));
    EXPECT_EQ(M.m[0], 42);
}

TEST(InvertMatrix3, PivotsAndSingular)
{
    sMatrix3 out;
    ASSERT_TRUE(invertMatrix3(sMatrix3::identity(), out));
    EXPECT_EQ(out.m[0], 1);
    const sMatrix3 swap{{0, 1, 0, 1, 0, 0, 0, 0, 1}};
    ASSERT_TRUE(invertMatrix3(swap, out));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(out.m[i], swap.m[i]);
    EXPECT_FALSE(invertMatrix3(sMatrix3{{1, 0, 0, 2, 0, 0, 3, 0, 1}}, out));
}

// --- Connection-space stage ---------------------------------------------------------

sPcsSide side(int pcs, sCIEXYZ black = {0, 0, 0}, sCIEXYZ white = kD50)
{
    return sPcsSide{pcs, black, white, kD50, sMatrix3::identity()};
}

TEST(PcsStage, EvaluatorChoiceAndIdentityEmptying)
{
    sPcsStage s;
    buildPcsStage(s, false, side(0), 0, side(0), false);
    EXPECT_EQ(s.evaluator, nullptr);
    buildPcsStage(s, false, side(0), 0, side(0), true);  // same blacks: identity
    EXPECT_EQ(s.evaluator, nullptr);
    buildPcsStage(s, false, side(0), 0, side(1), false);
    EXPECT_EQ(s.evaluator, &pcsXYZtoLab);
    const uint16_t d50[3] = {0x7B6B, 0x8000, 0x6996};
    uint16_t lab[3];
    s.evaluator(s, d50, lab);
    EXPECT_NEAR(lab[0], 0xFF00, 2);
    EXPECT_NEAR(lab[1], 0x8000, 2);
    EXPECT_NEAR(lab[2], 0x8000, 2);
    const uint16_t zero[3] = {0, 0, 0};
    s.evaluator(s, zero, lab);
    EXPECT_EQ(lab[0], 0);
    EXPECT_EQ(lab[1], 0x8000);
    buildPcsStage(s, false, side(1), 0, side(0), false);
    EXPECT_EQ(s.evaluator, &pcsLabToXYZ);
    buildPcsStage(s, false, side(1), 0, side(1), false);
    EXPECT_EQ(s.evaluator, nullptr);
}

TEST(PcsStage, BlackPointCompensationMapsBlackToBlack)
{
    sPcsStage s;
    buildPcsStage(s, false, side(0, {0.02f, 0.02f, 0.02f}), 0, side(0), true);
    ASSERT_EQ(s.evaluator, &pcsXYZtoXYZ);
    const float I[3] = {0.9642f, 1.0f, 0.8249f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.m[4 * i] / 65536.0, I[i] / (I[i] - 0.02), 2e-5);
        EXPECT_NEAR(s.o[i] / 65536.0, -0.02 * I[i] / (I[i] - 0.02), 2e-5);
    }
    uint16_t in[3], out[3];
    encodeXYZ16({0.02f, 0.02f, 0.02f}, in);
    s.evaluator(s, in, out);
    EXPECT_LE(out[1], 1);
    // Saturation at both ends.
    const uint16_t hi[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    s.evaluator(s, hi, out);
    EXPECT_EQ(out[0], 0xFFFF);
}

TEST(PcsStage, DegenerateWhiteOrBlackFallsBackWithoutCompensation)
{
    CmmTest::MessageCapture log;
    sPcsStage s;
    // Black equal to the illuminant: the scale would divide by zero.
    buildPcsStage(s, false, side(0, kD50), 0, side(0), true);
    EXPECT_EQ(s.evaluator, nullptr);
    EXPECT_TRUE(log.contains("Degenerate"));
    // Absolute scaling with a zero output white.
    log.clear();
    buildPcsStage(s, true, side(0), 0, side(0, {0, 0, 0}, {0, 0, 0}), false);
    EXPECT_EQ(s.evaluator, nullptr);
    EXPECT_TRUE(log.contains("Degenerate"));
    for (int32_t v : s.m)
        EXPECT_NE(v, std::numeric_limits<int32_t>::min());
}

TEST(PcsStage, AbsoluteScalingIsTheWhiteRatio)
{
    sPcsStage s;
    buildPcsStage(s, true, side(0, {0, 0, 0}, {0.5f, 0.5f, 0.5f}), 0, side(0), false);
    ASSERT_EQ(s.evaluator, &pcsXYZtoXYZ);
    EXPECT_NEAR(s.m[0] / 65536.0, 0.5 / 0.9642, 1e-4);
    EXPECT_NEAR(s.m[8] / 65536.0, 0.5 / 0.8249, 1e-4);
}

TEST(ColorSpaceTables, ChannelsAndWhiteBlack)
{
    EXPECT_EQ(colorSpaceChannels(fourCC("RGB ")), 3);
    EXPECT_EQ(colorSpaceChannels(0), 3);
    EXPECT_EQ(colorSpaceChannels(fourCC("MCHF")), 15);
    EXPECT_EQ(colorSpaceChannels(fourCC("CMYK")), 4);
    const uint16_t* w = reinterpret_cast<const uint16_t*>(0x1);
    const uint16_t* k = reinterpret_cast<const uint16_t*>(0x2);
    EXPECT_EQ(colorSpaceWhiteBlack(fourCC("XYZ "), &w, &k), 0);
    EXPECT_EQ(w, reinterpret_cast<const uint16_t*>(0x1));
    EXPECT_EQ(colorSpaceWhiteBlack(fourCC("GRAY"), &w, nullptr), 1);
    EXPECT_EQ(w[0], 0xFFFF);
    EXPECT_EQ(colorSpaceWhiteBlack(fourCC("CMYK"), nullptr, &k), 4);
    EXPECT_EQ(k[3], 0xFFFF);
}

}  // namespace
