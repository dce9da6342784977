// The engine against an independent ICC engine on real profiles, and on a
// version 4 CMYK profile with lutAtoB and lutBtoA tables that the other
// engine makes: 8-bit results within one code value for matrix/TRC pairs and
// within a CIEDE2000 difference of 1.0 for table-based pairs, over a 33^3
// grid of inputs.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Zelto::CMM;
using Zelto::DataStorage::cDefCMMProcessing;

namespace {

struct Space
{
    uint32_t ourCode;
    cmsUInt32Number lcmsType;
    int channels;
};

Space spaceOf(uint32_t icc)
{
    switch (icc) {
    case fourCC("RGB "): return {Fmt::make(Fmt::SpaceRGB, 3, Fmt::Sample8), TYPE_RGB_8, 3};
    case fourCC("CMYK"): return {Fmt::make(Fmt::SpaceCMYK, 4, Fmt::Sample8), TYPE_CMYK_8, 4};
    case fourCC("GRAY"): return {Fmt::make(Fmt::SpaceGray, 1, Fmt::Sample8), TYPE_GRAY_8, 1};
    default: return {Fmt::make(Fmt::SpaceLab, 3, Fmt::Sample8), TYPE_Lab_8, 3};
    }
}

struct Side
{
    const char* name;
    QString path;  // empty: the built-in of that name, or the bytes below
    QByteArray (*bytes)() = nullptr;
};

cmsHPROFILE builtinCmyk()
{
    cProfile::createCMYK();  // registers the resource
    QFile f(":/profile/cmyk.icc");
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray b = f.readAll();
    return cmsOpenProfileFromMem(b.constData(), cmsUInt32Number(b.size()));
}

// Fills a grid node of a LittleCMS table through a LittleCMS transform.
cmsInt32Number sampleThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform)
{
    cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), in, out, 1);
    return TRUE;
}

// Device curves of a gentle gamma, so that the tables' curve sets are not
// identities.
cmsStage* curveStage(cmsUInt32Number channels, double gamma)
{
    cmsToneCurve* c = cmsBuildGamma(nullptr, gamma);
    std::vector<cmsToneCurve*> all(channels, c);
    cmsStage* s = cmsStageAllocToneCurves(nullptr, channels, all.data());
    cmsFreeToneCurve(c);
    return s;
}

// A version 4 CMYK printer profile with the Lab connection space whose
// 'A2B0' is a lutAtoB and whose 'B2A0' is a lutBtoA table (curves, grid,
// curves), made by the other engine from the compiled-in profile's
// colorimetric tables. Version 4 Lab words run from 0 to 0xFFFF for L*.
QByteArray version4Cmyk()
{
    static const QByteArray bytes = [] {
        cmsHPROFILE src = builtinCmyk(), lab = cmsCreateLab4Profile(nullptr);
        cmsHTRANSFORM toLab = cmsCreateTransform(src, TYPE_CMYK_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_NOCACHE);
        cmsHTRANSFORM toInk = cmsCreateTransform(lab, TYPE_Lab_16, src, TYPE_CMYK_16, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_NOCACHE);
        cmsHPROFILE v4 = cmsCreateProfilePlaceholder(nullptr);
        cmsSetProfileVersion(v4, 4.3);
        cmsSetDeviceClass(v4, cmsSigOutputClass);
        cmsSetColorSpace(v4, cmsSigCmykData);
        cmsSetPCS(v4, cmsSigLabData);
        // A2B0: the grid alone takes ink to Lab, behind identity curves.
        cmsPipeline* a2b = cmsPipelineAlloc(nullptr, 4, 3);
        cmsStage* inkGrid = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
        cmsStageSampleCLut16bit(inkGrid, sampleThrough, toLab, 0);
        cmsPipelineInsertStage(a2b, cmsAT_END, curveStage(4, 1.0));
        cmsPipelineInsertStage(a2b, cmsAT_END, inkGrid);
        cmsPipelineInsertStage(a2b, cmsAT_END, curveStage(3, 1.0));
        // B2A0: Lab to ink; the output curves square the grid's values and
        // the grid holds their square roots, so the whole stays the ink.
        cmsPipeline* b2a = cmsPipelineAlloc(nullptr, 3, 4);
        cmsStage* labGrid = cmsStageAllocCLut16bit(nullptr, 17, 3, 4, nullptr);
        cmsStageSampleCLut16bit(
            labGrid,
            [](const cmsUInt16Number in[], cmsUInt16Number out[], void* t) -> cmsInt32Number {
                cmsDoTransform(static_cast<cmsHTRANSFORM>(t), in, out, 1);
                for (int k = 0; k < 4; ++k)
                    out[k] = cmsUInt16Number(std::lround(std::sqrt(out[k] / 65535.0) * 65535.0));
                return TRUE;
            },
            toInk, 0);
        cmsPipelineInsertStage(b2a, cmsAT_END, curveStage(3, 1.0));
        cmsPipelineInsertStage(b2a, cmsAT_END, labGrid);
        cmsPipelineInsertStage(b2a, cmsAT_END, curveStage(4, 2.0));
        cmsWriteTag(v4, cmsSigAToB0Tag, a2b);
        cmsWriteTag(v4, cmsSigBToA0Tag, b2a);
        cmsWriteTag(v4, cmsSigMediaWhitePointTag, cmsD50_XYZ());
        cmsMLU* desc = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(desc, "en", "US", "Version 4 CMYK test profile");
        cmsWriteTag(v4, cmsSigProfileDescriptionTag, desc);
        cmsUInt32Number size = 0;
        cmsSaveProfileToMem(v4, nullptr, &size);
        QByteArray out(int(size), '\0');
        cmsSaveProfileToMem(v4, out.data(), &size);
        cmsMLUfree(desc);
        cmsPipelineFree(a2b);
        cmsPipelineFree(b2a);
        cmsCloseProfile(v4);
        cmsDeleteTransform(toLab);
        cmsDeleteTransform(toInk);
        cmsCloseProfile(lab);
        cmsCloseProfile(src);
        return out;
    }();
    return bytes;
}

cProfile::ptr_t ourProfile(const Side& s)
{
    if (s.bytes)
        return CmmTest::loadBytes(s.bytes());
    if (s.path.isEmpty())
        return Zelto::DataStorage::cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(s.name));
    return CmmTest::loadSystemProfile(s.path);
}

cmsHPROFILE lcmsProfile(const Side& s)
{
    if (s.bytes) {
        const QByteArray b = s.bytes();
        return cmsOpenProfileFromMem(b.constData(), cmsUInt32Number(b.size()));
    }
    if (s.path.isEmpty()) {
        const QString n = QString::fromLatin1(s.name);
        if (n == "*Lab")
            return cmsCreateLab2Profile(nullptr);
        return n == "*CMYK" ? builtinCmyk() : nullptr;
    }
    return cmsOpenProfileFromFile(qUtf8Printable(s.path), "r");
}

// All inputs of an n-point grid over the input channels (n^3, or 9^4 for CMYK).
std::vector<uint8_t> gridInputs(int channels)
{
    std::vector<uint8_t> v;
    const int n = channels == 4 ? 9 : 33;
    const int count = channels == 1 ? 256 : int(std::pow(n, channels));
    for (int i = 0; i < count; ++i) {
        if (channels == 1) {
            v.push_back(uint8_t(i));
            continue;
        }
        int r = i;
        for (int k = 0; k < channels; ++k) {
            v.push_back(uint8_t(std::min(255, (r % n) * 255 / (n - 1))));
            r /= n;
        }
    }
    return v;
}

struct OracleCase
{
    Side in, out;
    bool matrixShaperPair;
    bool absoluteComparable;  // both media whites are what the other engine assumes
    bool compensationComparable;  // black point detection alike on both sides
    double tolerance = 1.0;       // CIEDE2000 limit of table-based pairs
    // Intents 0 and 2 alike on both sides. From a version 4 input profile to
    // a version 2 output the engine forces black point compensation at
    // those intents (either side version 4) and the other engine does not
    // (only toward a version 4 output), so such pairs compare intents 1 and 3.
    bool perceptualComparable = true;
};

struct Outcome
{
    int worstCode = 0;
    double worstDE = 0;
    int compared = 0;
    int worstInput = -1;
};

Outcome compare(const OracleCase& c, uint32_t intent, bool bpc, uint32_t extraFlags)
{
    Outcome r;
    const cProfile::ptr_t pin = ourProfile(c.in), pout = ourProfile(c.out);
    EXPECT_TRUE(pin && pout);
    cmsHPROFILE lin = lcmsProfile(c.in), lout = lcmsProfile(c.out);
    EXPECT_TRUE(lin && lout);
    if (!pin || !pout || !lin || !lout)
        return r;
    const Space si = spaceOf(pin->colorSpace), so = spaceOf(pout->colorSpace);
    const uint32_t flags = (bpc ? cXForm::BlackPointCompensation : 0u) | extraFlags;
    cXForm::ptr_t xf(new cXForm(pin.get(), si.ourCode, pout.get(), so.ourCode, intent, flags));
    EXPECT_TRUE(xf->isValid());
    cmsHTRANSFORM lt = cmsCreateTransform(lin, si.lcmsType, lout, so.lcmsType, intent,
                                          bpc ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    EXPECT_NE(lt, nullptr);
    if (!xf->isValid() || !lt)
        return r;
    const std::vector<uint8_t> in = gridInputs(si.channels);
    const int pixels = int(in.size()) / si.channels;
    std::vector<uint8_t> ours(size_t(pixels * so.channels)), theirs(ours.size());
    cDefCMMProcessing conv(xf);
    conv.convert(in.data(), ours.data(), pixels);
    cmsDoTransform(lt, in.data(), theirs.data(), cmsUInt32Number(pixels));
    // Both outputs back to Lab through the same engine for the colour
    // difference; inputs the output device cannot reproduce (a round trip
    // through the other engine that does not come back) are left out, as
    // clipping legitimately differs between a 16-bit PCS and a float one.
    const cmsUInt32Number gamutIntent = intent == 3 ? INTENT_ABSOLUTE_COLORIMETRIC : INTENT_RELATIVE_COLORIMETRIC;
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM outToLab = cmsCreateTransform(lout, so.lcmsType, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM inToLab = cmsCreateTransform(lin, si.lcmsType, lab, TYPE_Lab_DBL, gamutIntent, 0);
    cmsHTRANSFORM inToOut = cmsCreateTransform(lin, si.lcmsType, lout, so.lcmsType, gamutIntent, 0);
    cmsHTRANSFORM outToLabG = cmsCreateTransform(lout, so.lcmsType, lab, TYPE_Lab_DBL, gamutIntent, 0);
    std::vector<cmsCIELab> labOurs(static_cast<size_t>(pixels)), labTheirs(labOurs.size()), labIn(labOurs.size()),
        labBack(labOurs.size());
    std::vector<uint8_t> there(ours.size());
    cmsDoTransform(outToLab, ours.data(), labOurs.data(), cmsUInt32Number(pixels));
    cmsDoTransform(outToLab, theirs.data(), labTheirs.data(), cmsUInt32Number(pixels));
    cmsDoTransform(inToLab, in.data(), labIn.data(), cmsUInt32Number(pixels));
    cmsDoTransform(inToOut, in.data(), there.data(), cmsUInt32Number(pixels));
    cmsDoTransform(outToLabG, there.data(), labBack.data(), cmsUInt32Number(pixels));
    // Inputs where the engine's 16-bit PCS words, which hold no negative
    // XYZ, part from a float pipeline by design: Lab inputs at L* 0 with
    // chroma (the Lab-to-XYZ conversion limits negative components to 0) and,
    // with black point compensation, colours below the input black in one
    // XYZ component (the scaling sends them below 0).
    cmsCIEXYZ black{0, 0, 0};
    if (bpc)
        cmsDetectBlackPoint(&black, lin, intent, 0);
    for (int i = 0; i < pixels; ++i) {
        const size_t u = size_t(i);
        if (cmsCIE2000DeltaE(&labIn[u], &labBack[u], 1, 1, 1) > 2.0)
            continue;
        if (si.channels == 3 && si.lcmsType == TYPE_Lab_8 && in[u * 3] == 0)
            continue;
        if (bpc) {
            cmsCIEXYZ xyz;
            cmsLab2XYZ(nullptr, &xyz, &labIn[u]);
            if (xyz.X < 2 * black.X || xyz.Y < 2 * black.Y || xyz.Z < 2 * black.Z)
                continue;
        }
        ++r.compared;
        int code = 0;
        for (int k = 0; k < so.channels; ++k)
            code = std::max(code, std::abs(int(ours[u * size_t(so.channels) + size_t(k)]) -
                                           int(theirs[u * size_t(so.channels) + size_t(k)])));
        r.worstCode = std::max(r.worstCode, code);
        // A one-code difference is the rounding floor of 8-bit output.
        if (code > 1) {
            const double e = cmsCIE2000DeltaE(&labOurs[u], &labTheirs[u], 1, 1, 1);
            if (e > r.worstDE) {
                r.worstDE = e;
                r.worstInput = i;
            }
        }
    }
    for (cmsHTRANSFORM t : {outToLab, inToLab, inToOut, outToLabG})
        cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsDeleteTransform(lt);
    cmsCloseProfile(lin);
    cmsCloseProfile(lout);
    return r;
}

class OracleTest : public ::testing::TestWithParam<OracleCase>
{
};

TEST_P(OracleTest, AgreesWithIndependentEngine)
{
    const OracleCase& c = GetParam();
    for (uint32_t intent = 0; intent < 4; ++intent)
        for (bool bpc : {false, true}) {
            if ((intent == 3 && !c.absoluteComparable) || (bpc && !c.compensationComparable) ||
                ((intent == 0 || intent == 2) && !c.perceptualComparable))
                continue;
            // Matrix/TRC pairs are compared on their exact stage chain; the
            // precalculated grid is held to the table tolerance below.
            const Outcome o = compare(c, intent, bpc, c.matrixShaperPair ? cXForm::NoPrecalculation : 0u);
            SCOPED_TRACE(testing::Message() << c.in.name << " -> " << c.out.name << " intent " << intent
                                            << " bpc " << bpc << " worst code " << o.worstCode << " worst dE "
                                            << o.worstDE << " at input " << o.worstInput << " over " << o.compared);
            EXPECT_GT(o.compared, 20);
            // With compensation a matrix/TRC pair passes through 16-bit PCS
            // XYZ words, whose steps reach two 8-bit codes near black.
            if (c.matrixShaperPair && !bpc)
                EXPECT_LE(o.worstCode, 1);
            else
                EXPECT_LE(o.worstDE, c.tolerance);
            if (c.matrixShaperPair) {
                // The precalculated 33-point grid: its dark cells are steep
                // between gamma curves, and white maps one unit short of full
                // range, so no prelinearisation curves are installed.
                const Outcome p = compare(c, intent, bpc, 0);
                SCOPED_TRACE(testing::Message() << "precalculated: worst code " << p.worstCode << " worst dE "
                                                << p.worstDE);
                EXPECT_LE(p.worstDE, 1.5);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    RealProfiles, OracleTest,
    ::testing::Values(
        OracleCase{{"sRGB", CmmTest::srgbPath()}, {"AdobeRGB", CmmTest::adobeCompatPath()}, true, false, true},
        OracleCase{{"AdobeRGB", CmmTest::adobeCompatPath()}, {"sRGB", CmmTest::srgbPath()}, true, false, true},
        OracleCase{{"sRGB", CmmTest::srgbPath()}, {"*CMYK", {}}, false, false, false},
        OracleCase{{"*CMYK", {}}, {"sRGB", CmmTest::srgbPath()}, false, false, true},
        OracleCase{{"*CMYK", {}}, {"*Lab", {}}, false, true, true},
        OracleCase{{"*Lab", {}}, {"*CMYK", {}}, false, true, false},
        OracleCase{{"sRGB", CmmTest::srgbPath()}, {"*Lab", {}}, false, false, true},
        // A 33-point Lab grid with the steep blue end of a gamma-2.2 space.
        OracleCase{{"*Lab", {}}, {"AdobeRGB", CmmTest::adobeCompatPath()}, false, false, true, 1.5},
        OracleCase{{"Gray", CmmTest::grayPath()}, {"sRGB", CmmTest::srgbPath()}, false, false, true},
        OracleCase{{"sRGB", CmmTest::srgbPath()}, {"Gray", CmmTest::grayPath()}, false, false, true},
        // Version 4 lutAtoB and lutBtoA tables with their Lab encoding.
        OracleCase{{"sRGB", CmmTest::srgbPath()}, {"v4 CMYK", {}, version4Cmyk}, false, false, false},
        OracleCase{{"v4 CMYK", {}, version4Cmyk}, {"sRGB", CmmTest::srgbPath()}, false, false, true, 1.0, false},
        OracleCase{{"v4 CMYK", {}, version4Cmyk}, {"*Lab", {}}, false, true, true, 1.0, false}));

// The made profile's tables are read as lutAtoB and lutBtoA with the Lab
// flags of a version 4 profile; the same bytes marked version 2 get none.
TEST(Version4Tables, LutAtoBAndLutBtoAWithLabFlags)
{
    QByteArray bytes = version4Cmyk();
    ASSERT_FALSE(bytes.isEmpty());
    struct Case { uint8_t major; uint32_t a2bFlags, b2aFlags; };
    const Case cases[] = {{4, cLUT::OutputLabV4, cLUT::InputLabV4 | cLUT::OutputLabV4}, {2, 0, 0}};
    for (const Case& c : cases) {
        bytes[8] = char(c.major);
        const cProfile::ptr_t p = CmmTest::loadBytes(bytes);
        ASSERT_TRUE(p) << int(c.major);
        const cLUT* a2b = p->tag<cLUT>(fourCC("A2B0"));
        const cLUT* b2a = p->tag<cLUT>(fourCC("B2A0"));
        ASSERT_TRUE(a2b && b2a);
        EXPECT_EQ(a2b->tagType, fourCC("mAB "));
        EXPECT_EQ(b2a->tagType, fourCC("mBA "));
        EXPECT_EQ(a2b->flags & (cLUT::InputLabV4 | cLUT::OutputLabV4), c.a2bFlags) << int(c.major);
        EXPECT_EQ(b2a->flags & (cLUT::InputLabV4 | cLUT::OutputLabV4), c.b2aFlags) << int(c.major);
        EXPECT_TRUE(b2a->flags & cLUT::InputCurves);
        EXPECT_TRUE(b2a->flags & cLUT::OutputCurves);
        EXPECT_EQ(b2a->nInputs, 3);
        EXPECT_EQ(b2a->nOutputs, 4);
    }
}

}  // namespace
