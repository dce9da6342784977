// Matrix/TRC stages, transform construction and its tables: device links,
// white fix, proofing, gamut check, black preservation, black points and
// prelinearisation.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/MatrixShaper.h"
#include "cmm/Processing.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"
#include "datastorage/SimdLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace Zelto::CMM;
using Zelto::DataStorage::cDefCMMProcessing;
using Zelto::DataStorage::cManagerCMM_Profile;

namespace {

constexpr uint32_t RGB16 = 0x6001A, RGB8 = 0x60019, CMYK16 = 0x80022, LAB16 = 0x4001A, GRAY16 = 0x5000A;

cProfile::ptr_t builtin(const char* name)
{
    return cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(name));
}

std::vector<uint16_t> convert16(const cXForm& xf, std::vector<uint16_t> in)
{
    cInternalProcessing conv(&xf);
    std::vector<uint16_t> out(16, 0);
    conv.convert(in.data(), out.data(), 1);
    out.resize(Fmt::colorChannels(xf.outputFormat));
    return out;
}

TEST(MatrixShaper, RoutinesAndBuilders)
{
    cMatrixShaper s;
    s.Build(sMatrix3::identity(), nullptr, 0);
    const uint16_t one[3] = {0x8000, 0xFFFF, 0};
    uint16_t out[3];
    s.eval(one, out);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 65535);
    s.Build(sMatrix3::identity(), nullptr, cMatrixShaper::MS_DeviceIn);
    const uint16_t dev[3] = {65535, 0, 0};
    s.eval(dev, out);
    EXPECT_EQ(out[0], 0x8000);
    s.Build(sMatrix3::identity(), nullptr, nullptr, cMatrixShaper::MS_DeviceIn | cMatrixShaper::MS_DeviceOut);
    s.eval(dev, out);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(s.flags & cMatrixShaper::MS_Matrix, 0u);
    sMatrix3 twice;
    twice.m[0] = twice.m[4] = twice.m[8] = 2.5f;
    twice.m[1] = -3;
    s.Build(twice, nullptr, cMatrixShaper::MS_DeviceIn);
    const uint16_t big[3] = {65535, 0, 65535};
    s.eval(big, out);
    EXPECT_EQ(out[0], 0xFFFF);
    const uint16_t neg[3] = {0, 65535, 0};
    s.eval(neg, out);
    EXPECT_EQ(out[0], 0);
    // Straight curves within 3 units are dropped; one bent curve keeps the set.
    cToneCurve c[3];
    for (auto& k : c) {
        k.table = {0, 32768, 65535};
    }
    s.Build(sMatrix3::identity(), c, cMatrixShaper::MS_DeviceIn);
    EXPECT_FALSE(s.flags & cMatrixShaper::MS_CurvesA);
    c[1].table = {0, 20000, 65535};
    s.Build(sMatrix3::identity(), c, cMatrixShaper::MS_DeviceIn);
    EXPECT_TRUE(s.flags & cMatrixShaper::MS_CurvesA);
    // Curves of different lengths are evaluated with one count.
    c[0].table.assign(1024, 0);
    s.Build(sMatrix3::identity(), c, cMatrixShaper::MS_DeviceIn);
    EXPECT_EQ(s.curvesA[1].size(), 1024u);
}

TEST(MatrixShaper, FromProfiles)
{
    const cProfile::ptr_t srgb = builtin("*sRGB");
    cMatrixShaper in, out;
    cMatrixShaper::FromInputProfile(*srgb, in);
    cMatrixShaper::FromOutputProfile(*srgb, out);
    ASSERT_TRUE(in.evaluator && out.evaluator);
    const uint16_t mid[3] = {30000, 40000, 50000};
    uint16_t xyz[3], back[3];
    in.eval(mid, xyz);
    out.eval(xyz, back);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back[i], mid[i], 64);
    cProfile::ptr_t noBlue = CmmTest::gammaRGB(2.2f);
    noBlue->tags.erase(fourCC("bXYZ"));
    cMatrixShaper::FromInputProfile(*noBlue, in);
    EXPECT_EQ(in.evaluator, nullptr);
    // A gray profile with a Lab connection space still gives XYZ words.
    cProfile::ptr_t gray = builtin("*Gray22");
    cProfile grayLab = *gray;
    grayLab.pcs = fourCC("Lab ");
    cMatrixShaper::FromInputProfile(grayLab, in);
    ASSERT_TRUE(in.evaluator);
    const uint16_t white[3] = {65535, 65535, 65535};
    in.eval(white, xyz);
    EXPECT_NEAR(xyz[1], 0x8000, 2);
    cMatrixShaper::FromOutputProfile(*gray, out);
    ASSERT_TRUE(out.evaluator);
    out.eval(xyz, back);
    EXPECT_NEAR(back[0], 65535, 2);
}

TEST(Transform, RefusalsAreInvalidWithTheirMessage)
{
    CmmTest::MessageCapture log;
    EXPECT_FALSE(cXForm().isValid());
    cProfile::ptr_t named = CmmTest::gammaRGB(2.2f);
    named->deviceClass = fourCC("nmcl");
    const cProfile::ptr_t srgb = builtin("*sRGB");
    EXPECT_FALSE(cXForm(named.get(), RGB16, srgb.get(), RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Named color not supported"));
    EXPECT_FALSE(cXForm(srgb.get(), CMYK16, srgb.get(), RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Input profile is operating on wrong colorspace"));
    EXPECT_FALSE(cXForm(srgb.get(), RGB16, srgb.get(), LAB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Output profile is operating on wrong colorspace"));
    cProfile::ptr_t broken = CmmTest::gammaRGB(2.2f);
    broken->tags.erase(fourCC("rTRC"));
    EXPECT_FALSE(cXForm(broken.get(), RGB16, srgb.get(), RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Unable to smelt shaper-matrix, required tags missing"));
    EXPECT_FALSE(cXForm(broken.get(), RGB16, builtin("*CMYK").get(), CMYK16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Profile is unsuitable for input"));
    cProfile::ptr_t oddPcs = CmmTest::gammaRGB(2.2f);
    oddPcs->pcs = fourCC("RGB ");
    log.clear();
    EXPECT_TRUE(cXForm(oddPcs.get(), RGB16, srgb.get(), RGB16, 0, 4).isValid());
    EXPECT_TRUE(log.contains("Invalid PCS"));
}

TEST(Transform, EntryChoiceAndGrids)
{
    const cProfile::ptr_t a = CmmTest::gammaRGB(2.2f), b = builtin("*sRGB");
    EXPECT_EQ(cXForm(a.get(), RGB16, b.get(), RGB16, 0, 64).entry(), &cXForm::transformShaperMatrix);
    EXPECT_EQ(cXForm(a.get(), RGB16, b.get(), RGB16, 0, 64 | 4).entry(), &cXForm::transformPipeline);
    const cXForm pre(a.get(), RGB16, b.get(), RGB16, 0, 0);
    EXPECT_TRUE(pre.isValid());
    EXPECT_EQ(pre.precalc.grid.gridPoints, 33u);
    EXPECT_TRUE(pre.precalc.grid.choice);  // RGB input: tetrahedral
    struct Case { const char* space; uint32_t flags, points; };
    const Case cases[] = {{"RGB ", 0, 33}, {"CMYK", 0, 17}, {"6CLR", 0, 7}, {"RGB ", 128, 49}, {"CMYK", 128, 23},
                          {"6CLR", 128, 7}, {"GRAY", 256, 33}, {"RGB ", 256, 17}, {"CMYK", 256, 17},
                          {"6CLR", 256, 6}, {"RGB ", 384, 49}};
    for (const Case& c : cases) {
        const uint32_t s = (uint32_t(uint8_t(c.space[0])) << 24) | (uint32_t(uint8_t(c.space[1])) << 16) |
                           (uint32_t(uint8_t(c.space[2])) << 8) | uint8_t(c.space[3]);
        EXPECT_EQ(gridPointsFor(s, c.flags), c.points) << c.space << " " << c.flags;
    }
    // Gray input with kTRC and no tables is a matrix/TRC input.
    EXPECT_TRUE(isMatrixShaper(*builtin("*Gray22")));
    EXPECT_TRUE(cXForm(builtin("*Gray22").get(), GRAY16, b.get(), RGB16, 0, 0).isValid());
}

TEST(Transform, WhiteFixAndPrelinearisation)
{
    const cProfile::ptr_t srgb = builtin("*sRGB"), cmyk = builtin("*CMYK");
    const cXForm toInk(srgb.get(), RGB16, cmyk.get(), CMYK16, 0, 0);
    ASSERT_TRUE(toInk.isValid());
    EXPECT_EQ(convert16(toInk, {65535, 65535, 65535}), (std::vector<uint16_t>{0, 0, 0, 0}));
    const cProfile::ptr_t g22 = CmmTest::gammaRGB(2.2f), g10 = CmmTest::gammaRGB(1.0f), other = CmmTest::gammaRGB(1.0f);
    // Curve words enter the matrix as 15.16 values, so white leaves a stage
    // with input curves one unit short unless output curves bring it back;
    // the neutral response must end at 65535 for curves to be installed.
    const cXForm flat(g22.get(), RGB16, g10.get(), RGB16, 0, 0);
    EXPECT_FALSE(flat.precalc.flags & cLUT::InputCurves);
    const cXForm curved(g22.get(), RGB16, srgb.get(), RGB16, 0, 0);
    EXPECT_TRUE(curved.precalc.flags & cLUT::InputCurves);
    for (int k = 0; k < 3; ++k) {
        const auto& t = curved.precalc.inputCurves.curves[size_t(k)].table;
        ASSERT_EQ(t.size(), 4096u);
        EXPECT_NEAR(t[40], quantizeWord(40.0f * (float(t[81]) / 81.0f)), 0);
    }
    const cXForm straight(g10.get(), RGB16, other.get(), RGB16, 0, 0);
    EXPECT_FALSE(straight.precalc.flags & cLUT::InputCurves);
    const cXForm fromLab(builtin("*Lab").get(), LAB16, srgb.get(), RGB16, 0, 0);
    EXPECT_TRUE(fromLab.precalc.flags & cLUT::InputCurves);
    EXPECT_EQ(fromLab.precalc.inputCurves.curves[0].eval(0xFF00), 0xFFFF);
    const cXForm toLab(srgb.get(), RGB16, builtin("*Lab").get(), LAB16, 0, 0);
    EXPECT_FALSE(toLab.precalc.flags & cLUT::InputCurves);
}

// A device link whose A2B0 is a 2-point RGB grid that swaps red and blue.
cProfile::ptr_t swapLink()
{
    cProfile::ptr_t p(new cProfile);
    p->deviceClass = fourCC("link");
    p->colorSpace = fourCC("RGB ");
    p->pcs = fourCC("RGB ");
    cLUT t(2, 3, 3, 0);
    for (int n = 0; n < 8; ++n) {
        t.samples[size_t(n * 3)] = (n & 1) ? 65535 : 0;
        t.samples[size_t(n * 3 + 1)] = (n & 2) ? 65535 : 0;
        t.samples[size_t(n * 3 + 2)] = (n & 4) ? 65535 : 0;
    }
    p->setLUT(fourCC("A2B0"), t);
    return p;
}

TEST(Transform, DeviceLinks)
{
    CmmTest::MessageCapture log;
    const cProfile::ptr_t link = swapLink();
    for (uint32_t intent = 0; intent < 4; ++intent) {
        const cXForm xf(link.get(), RGB16, nullptr, RGB16, intent, 0);
        ASSERT_TRUE(xf.isValid());
        EXPECT_EQ(xf.entry(), &cXForm::transformPrecalcTetrahedral);
        EXPECT_EQ(convert16(xf, {1000, 2000, 3000}), (std::vector<uint16_t>{3000, 2000, 1000}));
    }
    EXPECT_TRUE(cXForm(link.get(), RGB16, builtin("*sRGB").get(), RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Output Profile profile should be nullptr"));
    EXPECT_FALSE(cXForm(link.get(), CMYK16, nullptr, RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Device link is operating on wrong colorspace on input"));
    cProfile::ptr_t empty = swapLink();
    empty->tags.clear();
    EXPECT_FALSE(cXForm(empty.get(), RGB16, nullptr, RGB16, 0, 0).isValid());
    EXPECT_TRUE(log.contains("Noncompliant device-link profile"));
}

TEST(Transform, ProofingAndGamutCheck)
{
    const cProfile::ptr_t srgb = builtin("*sRGB"), cmyk = builtin("*CMYK");
    const cXForm alarm(srgb.get(), RGB16, srgb.get(), RGB16, 1, cXForm::GamutCheck, cmyk.get(), 1);
    ASSERT_TRUE(alarm.isValid());
    EXPECT_EQ(alarm.entry(), &cXForm::transformGamutCheck);
    EXPECT_EQ(convert16(alarm, {0, 65535, 0}), (std::vector<uint16_t>{0x8FFF, 0x8FFF, 0x8FFF}));
    const auto gray = convert16(alarm, {30000, 30000, 30000});
    EXPECT_NE(gray[0], 0x8FFF);
    const cXForm proof(srgb.get(), RGB16, srgb.get(), RGB16, 1, cXForm::SoftProofing, cmyk.get(), 1);
    ASSERT_TRUE(proof.isValid());
    EXPECT_TRUE(proof.softProof.isValid());
    const auto green = convert16(proof, {0, 65535, 0});
    EXPECT_GT(green[0], 5000);  // the press cannot print pure screen green
    // Without precalculation the pipeline evaluates the gamut table.
    const cXForm pipe(srgb.get(), RGB16, srgb.get(), RGB16, 1, cXForm::GamutCheck | 64, cmyk.get(), 1);
    ASSERT_TRUE(pipe.pipelineGamut.isValid());
    EXPECT_EQ(convert16(pipe, {0, 65535, 0}), (std::vector<uint16_t>{0x8FFF, 0x8FFF, 0x8FFF}));
}

TEST(Transform, GamutValues)
{
    struct Case { float e1, e2; uint16_t v; };
    const Case cases[] = {{8, 2, 3}, {8, 8, 0}, {30, 5, 1}, {8, 0, 3}, {2, 8, 0}, {2, 2, 0}, {1e6f, 1e-3f, 65535}};
    for (const Case& c : cases)
        EXPECT_EQ(gamutValue(c.e1, c.e2, 5.0f), c.v) << c.e1 << " " << c.e2;
}

TEST(Transform, BlackPreservation)
{
    const cProfile::ptr_t cmyk = builtin("*CMYK");
    const cXForm keep(cmyk.get(), CMYK16, cmyk.get(), CMYK16, 0, cXForm::PreserveBlack);
    ASSERT_TRUE(keep.isValid());
    for (uint16_t k : {0, 10000, 30000, 50000, 65535}) {
        const auto out = convert16(keep, {0, 0, 0, k});
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[1], 0);
        EXPECT_EQ(out[2], 0);
        EXPECT_NEAR(out[3], k, 2500) << k;
    }
    const cXForm plain(cmyk.get(), CMYK16, cmyk.get(), CMYK16, 0, 0);
    const auto mixed = convert16(plain, {0, 0, 0, 50000});
    EXPECT_GT(mixed[0] + mixed[1] + mixed[2], 0);
}

TEST(BlackPoint, Methods)
{
    const cProfile::ptr_t lab = makeD50LabProfile();
    cProfile::ptr_t v4 = CmmTest::gammaRGB(2.2f);
    v4->version = 0x04200000;
    v4->tags.erase(fourCC("rTRC"));  // not a matrix/TRC profile
    v4->setLUT(fourCC("A2B0"), cLUT(2, 3, 3, 0));
    sCIEXYZ bp{9, 9, 9};
    EXPECT_TRUE(detectBlackPoint(*v4, 0, true, *lab, bp));
    EXPECT_FLOAT_EQ(bp.X, 0.00336f);
    EXPECT_FLOAT_EQ(bp.Y, 0.0034731f);
    cProfile::ptr_t noA2B(new cProfile);
    *noA2B = *builtin("*CMYK");
    noA2B->tags.erase(fourCC("A2B0"));
    EXPECT_FALSE(detectBlackPoint(*noA2B, 1, false, *lab, bp));
    EXPECT_EQ(bp.Y, 0.0f);
    const cProfile::ptr_t xyz = builtin("*XYZ");
    bp = sCIEXYZ{1, 1, 1};
    EXPECT_FALSE(detectBlackPoint(*xyz, 0, false, *lab, bp));
    EXPECT_EQ(bp.X, 0.0f);
    // CMYK press black: L* limited to 50 at most, neutral.
    bp = sCIEXYZ{};
    EXPECT_TRUE(detectBlackPoint(*builtin("*CMYK"), 1, true, *lab, bp));
    EXPECT_GT(bp.Y, 0.0f);
    EXPECT_LT(bp.Y, 0.1842f);
}

TEST(Transform, ConcurrentConversionsAgree)
{
    const cProfile::ptr_t srgb = builtin("*sRGB"), cmyk = builtin("*CMYK");
    cXForm::ptr_t xf(new cXForm(srgb.get(), RGB8, cmyk.get(), 0x80021, 0, 0));
    ASSERT_TRUE(xf->isValid());
    std::vector<uint8_t> src(3 * 65536);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 7 + i / 3);
    cDefCMMProcessing conv(xf);
    std::vector<uint8_t> expected(4 * 65536);
    conv.convert(src.data(), expected.data(), 65536);
    std::vector<std::vector<uint8_t>> results(4, std::vector<uint8_t>(expected.size()));
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&conv, &src, &r] { conv.convert(src.data(), r.data(), 65536); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, expected);
}

}  // namespace

namespace {

// The table-driven 8-bit path against the general row loop, pixel for pixel.
TEST(Transform, FastEightBitPathMatchesTheGeneralLoop)
{
    // Pairs whose precalculated table is a bare grid (no prelinearisation).
    const cProfile::ptr_t srgb = builtin("*sRGB"), cmyk = builtin("*CMYK");
    const cProfile::ptr_t g22 = CmmTest::loadSystemProfile(CmmTest::adobeCompatPath());
    struct Case { cProfile::ptr_t in, out; uint32_t inCode, outCode; int outChannels; };
    const Case cases[] = {
        {srgb, cmyk, RGB8, 0x80021, 4},
        {CmmTest::loadSystemProfile(CmmTest::srgbPath()), g22, RGB8, RGB8, 3},
        {CmmTest::loadSystemProfile(CmmTest::srgbPath()), g22, 0x60419 /*BGR*/, 0x60419, 3},
        {srgb, cmyk, 0x60419, 0x80021 | (1u << 10), 4},
    };
    std::vector<uint8_t> src(3 * 70000);
    uint32_t x = 99;
    for (auto& v : src) {
        x = x * 1664525u + 1013904223u;
        v = uint8_t(x >> 24);
    }
    for (int i = 0; i < 256; ++i)  // the ends of every axis
        for (int k = 0; k < 3; ++k)
            src[size_t(3 * i + k)] = uint8_t(k == i % 3 ? 255 : i);
    for (const Case& c : cases) {
        cXForm::ptr_t xf(new cXForm(c.in.get(), c.inCode, c.out.get(), c.outCode, 0, 0));
        ASSERT_TRUE(xf->isValid());
        cDefCMMProcessing fast(xf), general(xf);
        general.disableFastPath();
        EXPECT_TRUE(fast.usesFastPath());
        std::vector<uint8_t> vec(70000 * size_t(c.outChannels)), plain(vec.size()), ref(vec.size());
        Zelto::DataStorage::setCpuSimdLevelOverride(1);
        fast.convert(src.data(), vec.data(), 70000);
        Zelto::DataStorage::setCpuSimdLevelOverride(0);
        fast.convert(src.data(), plain.data(), 70000);
        Zelto::DataStorage::setCpuSimdLevelOverride(-1);
        general.convert(src.data(), ref.data(), 70000);
        EXPECT_EQ(plain, ref) << std::hex << c.inCode << " -> " << c.outCode;
        if (Zelto::DataStorage::detectedSimdLevel() > 0) {
            EXPECT_EQ(vec, ref) << std::hex << c.inCode << " -> " << c.outCode;
        }
    }
    // Formats with alpha keep the general loop.
    cXForm::ptr_t alpha(new cXForm(srgb.get(), 0x60099, cmyk.get(), 0x80021, 0, 0));
    EXPECT_FALSE(cDefCMMProcessing(alpha).usesFastPath());
}

}  // namespace

namespace {

// Input curves and a tetrahedral grid: the entry that tabulates 8-bit
// samples against the table's general evaluation, on every 8-bit colour and
// on random and extreme 16-bit words.
TEST(Transform, CurvesTetrahedralEntryMatchesTheTable)
{
    const cProfile::ptr_t g18 = CmmTest::gammaRGB(1.8f, 256), srgb = builtin("*sRGB");
    const cProfile::ptr_t link3 = CmmTest::randomLink(3), link4 = CmmTest::randomLink(4);
    const cXForm gamma(g18.get(), RGB8, srgb.get(), RGB8, 0, 0);
    const cXForm toThree(link3.get(), RGB16, nullptr, RGB16, 0, 0);
    const cXForm toFour(link4.get(), RGB16, nullptr, CMYK16, 0, 0);
    for (const cXForm* xf : {&gamma, &toThree, &toFour}) {
        ASSERT_TRUE(xf->isValid());
        ASSERT_EQ(xf->precalc.flags, uint32_t(cLUT::InputCurves | cLUT::Grid));
        ASSERT_EQ(xf->entry(), &cXForm::transformPrecalcCurvesTetrahedral);
        const int n = xf->precalc.nOutputs;
        int mismatches = 0;
        const auto expectSame = [xf, n, &mismatches](const uint16_t in[3]) {
            uint16_t fast[16] = {0}, ref[16] = {0};
            xf->eval(in, fast);
            cLUT::evalGeneral(xf->precalc, in, ref);
            if (!std::equal(fast, fast + n, ref) && mismatches++ == 0)
                ADD_FAILURE() << n << " outputs, first mismatch at " << in[0] << " " << in[1] << " " << in[2];
        };
        std::vector<uint16_t> eightBit(256);
        for (uint32_t v = 0; v < 256; ++v)
            eightBit[v] = uint16_t(v * 257);
        CmmTest::forEachTriple(eightBit, expectSame);
        CmmTest::forEachTriple({0, 1, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFEFF, 0xFF00, 0xFFFE, 0xFFFF}, expectSame);
        uint32_t x = 5;
        for (int i = 0; i < 300000; ++i) {
            uint16_t in[3];
            for (auto& w : in) {
                x = x * 1664525u + 1013904223u;
                w = uint16_t(x >> 16);
            }
            if (i & 1)
                in[i % 3] = uint16_t((in[i % 3] >> 8) * 257);  // a mix of 8-bit and 16-bit words
            expectSame(in);
        }
        EXPECT_EQ(mismatches, 0) << n << " outputs";
    }
}

// The precalculated 8-bit table against the transform's own stage chain on
// the real pairs where its grid can follow the chain: within two code values
// over every third 8-bit level of each input (every 17th for CMYK).
// Pairs between spaces of different gamma (sRGB to Adobe RGB, a linear RGB to
// sRGB) are not among them: their neutral response ends a few words short of
// full range, so no prelinearisation curves are installed and the plain
// 33-point grid misses the dark end by up to 5 and 19 codes; nor are pairs
// into CMYK, whose black generation bends inside a grid cell.
TEST(Transform, PrecalculatedTableFollowsTheStageChain)
{
    struct Case { const char* what; cProfile::ptr_t in, out; };
    const Case cases[] = {
        {"sRGB to itself", CmmTest::loadSystemProfile(CmmTest::srgbPath()), CmmTest::loadSystemProfile(CmmTest::srgbPath())},
        {"sRGB to Lab", CmmTest::loadSystemProfile(CmmTest::srgbPath()), builtin("*Lab")},
        {"CMYK to Lab", builtin("*CMYK"), builtin("*Lab")},
        {"gray to sRGB", CmmTest::loadSystemProfile(CmmTest::grayPath()), CmmTest::loadSystemProfile(CmmTest::srgbPath())},
        {"sRGB to gray", CmmTest::loadSystemProfile(CmmTest::srgbPath()), CmmTest::loadSystemProfile(CmmTest::grayPath())},
    };
    const auto code8 = [](const cProfile& p) {
        switch (p.colorSpace) {
        case fourCC("CMYK"): return Fmt::make(Fmt::SpaceCMYK, 4, Fmt::Sample8);
        case fourCC("GRAY"): return Fmt::make(Fmt::SpaceGray, 1, Fmt::Sample8);
        case fourCC("Lab "): return Fmt::make(Fmt::SpaceLab, 3, Fmt::Sample8);
        default: return Fmt::make(Fmt::SpaceRGB, 3, Fmt::Sample8);
        }
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.in && c.out) << c.what;
        const uint32_t inCode = code8(*c.in), outCode = code8(*c.out);
        const int ni = int(Fmt::colorChannels(inCode)), no = int(Fmt::colorChannels(outCode));
        std::vector<uint8_t> in;
        const int step = ni == 4 ? 17 : ni == 1 ? 1 : 3;
        const int count = ni == 1 ? 256 : int(std::pow(255 / step + 1, ni));
        for (int i = 0; i < count; ++i)
            for (int k = 0, r = i; k < ni; ++k, r /= 255 / step + 1)
                in.push_back(uint8_t(r % (255 / step + 1) * step));
        const int pixels = int(in.size()) / ni;
        for (uint32_t intent = 0; intent < 4; ++intent) {
            cXForm::ptr_t pre(new cXForm(c.in.get(), inCode, c.out.get(), outCode, intent, 0));
            cXForm::ptr_t chain(new cXForm(c.in.get(), inCode, c.out.get(), outCode, intent, cXForm::NoPrecalculation));
            ASSERT_TRUE(pre->isValid() && chain->isValid()) << c.what;
            ASSERT_TRUE(pre->precalc.isValid()) << c.what;
            std::vector<uint8_t> a(size_t(pixels * no)), b(a.size());
            cDefCMMProcessing(pre).convert(in.data(), a.data(), pixels);
            cDefCMMProcessing(chain).convert(in.data(), b.data(), pixels);
            int worst = 0;
            for (size_t k = 0; k < a.size(); ++k)
                worst = std::max(worst, std::abs(int(a[k]) - int(b[k])));
            EXPECT_LE(worst, 2) << c.what << ", intent " << intent;
        }
    }
}

}  // namespace
