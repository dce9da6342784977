// Tables and points the construction of a transform builds through internal
// transforms of its own: prelinearisation curves, black points, the CMYK
// black-preserving table, the soft-proof and gamut-check tables.

#include "cmm/CmmLog.h"
#include "cmm/Processing.h"
#include "cmm/XForm.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace CMM {

namespace {

constexpr uint32_t kLabFloat = 0x40018;
constexpr uint32_t kLab16 = 0x4001A;
constexpr uint32_t kCMYK16 = 0x80022;
constexpr uint32_t kProofDevice = 0x22;

// One colour through a transform; false when the transform is not valid.
bool convertOne(const cXForm& xf, const void* in, void* out)
{
    if (!xf.isValid())
        return false;
    cInternalProcessing conv(&xf);
    conv.convert(in, out, 1);
    return true;
}

sCIEXYZ limitedBlack(float L)
{
    return Lab2XYZ(sCIELab{std::min(L, 50.0f), 0, 0});
}

void adaptFromD50(const cProfile& p, const sCIEXYZ& xyz, sCIEXYZ& bp)
{
    sMatrix3 M;
    if (adaptationMatrix(M, kD50, p.mediaWhitePoint, nullptr))
        bp = mulMatrix3(M, xyz);
}

bool blackByColorSpace(const cProfile& p, uint32_t intent, bool unadapted, const cProfile& lab, sCIEXYZ& bp)
{
    if (!isIntentSupported(p, intent, 0)) {
        bp = sCIEXYZ{0, 0, 0};
        return false;
    }
    const uint16_t* black = nullptr;
    const int c = colorSpaceWhiteBlack(p.colorSpace, nullptr, &black);
    if (c == 0) {
        bp = sCIEXYZ{0, 0, 0};
        return false;
    }
    const cXForm xf(&p, uint32_t(c) * 8 + 2, &lab, kLabFloat, intent, cXForm::NoPrecalculation, nullptr, 3);
    float out[16] = {0};
    uint16_t words[16] = {0};
    std::copy(black, black + c, words);
    if (!convertOne(xf, words, out)) {
        bp = sCIEXYZ{0, 0, 0};
        return false;
    }
    const sCIEXYZ xyz = limitedBlack(out[0]);
    if (intent == 3 || unadapted)
        bp = xyz;
    else
        adaptFromD50(p, xyz, bp);
    return true;
}

}  // namespace

bool detectBlackPoint(const cProfile& p, uint32_t intent, bool unadapted, const cProfile& lab, sCIEXYZ& bp)
{
    if ((intent == 0 || intent == 2) && p.isVersion4()) {
        if (isMatrixShaper(p))
            return blackByColorSpace(p, 1, unadapted, lab, bp);
        const sCIEXYZ v4Black{0.00336f, 0.0034731f, 0.00287f};
        if (unadapted)
            bp = v4Black;
        else
            adaptFromD50(p, v4Black, bp);
        return true;
    }
    if (intent == 1 && p.deviceClass == fourCC("prtr") && p.colorSpace == fourCC("CMYK")) {
        if (!isIntentSupported(p, 0, 0)) {
            bp = sCIEXYZ{0, 0, 0};
            return false;
        }
        const cXForm toInk(&lab, kLabFloat, &p, kCMYK16, 0, cXForm::NoPrecalculation, nullptr, 3);
        const cXForm toLab(&p, kCMYK16, &lab, kLabFloat, 1, cXForm::NoPrecalculation, nullptr, 3);
        const float black[3] = {0, 0, 0};
        uint16_t ink[16] = {0};
        float out[16] = {0};
        if (!convertOne(toInk, black, ink) || !convertOne(toLab, ink, out)) {
            bp = sCIEXYZ{0, 0, 0};
            return false;
        }
        const sCIEXYZ xyz = limitedBlack(out[0]);
        if (unadapted)
            bp = xyz;
        else
            adaptFromD50(p, xyz, bp);
        return true;
    }
    return blackByColorSpace(p, intent, unadapted, lab, bp);
}

// --- Prelinearisation ---------------------------------------------------------

void buildPrelinearisationCurves(cLUT& table, cProcessing* const* chain, int count)
{
    if (count < 1 || !chain[0]->transform() || !chain[count - 1]->transform())
        return;
    const uint32_t inSpace = chain[0]->transform()->inputSpace;
    const uint32_t outSpace = chain[count - 1]->transform()->outputSpace;
    const bool neutralIn = inSpace == fourCC("GRAY") || inSpace == fourCC("RGB ");
    const bool neutralOut = outSpace == fourCC("GRAY") || outSpace == fourCC("RGB ");
    if (neutralIn && neutralOut) {
        const int n = std::min(table.nInputs, 16);
        if (n < 1)
            return;
        std::vector<cToneCurve> curves(static_cast<size_t>(n));
        for (auto& c : curves)
            c.table.resize(4096);
        for (uint32_t i = 0; i < 4096; ++i) {
            const uint16_t x = quantizeWord(float(i) * 65535.0f / 4095.0f);
            uint16_t pixel[16] = {0}, work[16] = {0};
            std::fill(pixel, pixel + n, x);
            chain[0]->convert(pixel, work, 1);
            for (int k = 1; k < count; ++k)
                chain[k]->convert(work, work, 1);
            for (int k = 0; k < n; ++k)
                curves[size_t(k)].table[i] = work[k];
        }
        for (const auto& c : curves) {
            if (c.table.size() < 6)
                return;
            bool curved = false;
            for (uint32_t j = 5; j < 4096 && !curved; ++j) {
                const int ideal = quantizeWord(float(j) * 65535.0f / 4095.0f);
                curved = std::abs(int(c.table[j]) - ideal) > 0x300;
            }
            if (!curved || !isCurveNonDecreasing(c) || !isCurveFullRange(c))
                return;
        }
        for (auto& c : curves)
            linearizeCurveToe(c);
        table.SetCurves(1, curves.data(), n);
        return;
    }
    if (inSpace == fourCC("Lab ") && outSpace != fourCC("Lab ")) {
        cToneCurve lab[3];
        buildLabInputCurves(lab);
        table.SetCurves(1, lab, 3);
    }
}

// --- Black-preserving CMYK table ------------------------------------------------

namespace {

struct sBlackPreservingState
{
    const cInternalProcessing* ta;
    const cInternalProcessing* tb;
    cToneCurve blackCurve;
    sTable1D blackParams;
    cLUT outputTable;
    int32_t highestInk = 0;
    const cInternalProcessing* tc;
    bool inkLimited = false;
};

int32_t inkSumSampler(const uint16_t* in, uint16_t*, void* user)
{
    auto* s = static_cast<sBlackPreservingState*>(user);
    uint16_t out[16] = {0};
    s->tc->convert(in, out, 1);
    s->highestInk = std::max<int32_t>(s->highestInk, int32_t(out[0]) + out[1] + out[2] + out[3]);
    return 1;
}

int32_t blackOnlySampler(const uint16_t* in, uint16_t* out, void* user)
{
    auto* s = static_cast<sBlackPreservingState*>(user);
    if (in[0] == 0 && in[1] == 0 && in[2] == 0) {
        out[0] = out[1] = out[2] = 0;
        out[3] = evalTable16(s->blackParams, in[3], s->blackCurve.table.data());
        return 1;
    }
    s->ta->convert(in, out, 1);
    return 1;
}

int32_t inkLimitedSampler(const uint16_t* in, uint16_t* out, void* user)
{
    auto* s = static_cast<sBlackPreservingState*>(user);
    const uint16_t K = evalTable16(s->blackParams, in[3], s->blackCurve.table.data());
    if (in[0] == 0 && in[1] == 0 && in[2] == 0) {
        out[0] = out[1] = out[2] = 0;
        out[3] = K;
        return 1;
    }
    uint16_t o[16] = {0};
    s->ta->convert(in, o, 1);
    if (o[3] != K) {
        uint16_t lab[16] = {0};
        s->tb->convert(in, lab, 1);
        const uint16_t target[4] = {lab[0], lab[1], lab[2], K};
        s->outputTable.EvalReverse(target, o, o);
        const float sum = float(o[0]) + float(o[1]) + float(o[2]);
        const float total = sum + float(o[3]);
        if (total > float(s->highestInk) && sum > 0) {
            const float f = std::max(0.0f, 1.0f - (total - float(s->highestInk)) / sum);
            for (int i = 0; i < 3; ++i)
                o[i] = quantizeWord(float(o[i]) * f);
        }
    }
    std::copy(o, o + 4, out);
    return 1;
}

}  // namespace

void blackDarknessCurve(cToneCurve& curve, const cProfile& p, uint32_t n, uint32_t intent, uint32_t flags,
                        const cProfile& lab)
{
    curve = cToneCurve();
    const cXForm xf(&p, kCMYK16, &lab, kLab16, intent, flags | cXForm::NoPrecalculation, nullptr, 3);
    if (!xf.isValid() || n < 2)
        return;
    cInternalProcessing conv(&xf);
    curve.table.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
        const uint16_t in[4] = {0, 0, 0, quantizeWord(float(k) * 65535.0f / float(n - 1))};
        uint16_t out[16] = {0};
        conv.convert(in, out, 1);
        curve.table[k] = uint16_t(65535 - out[0]);
    }
}

void buildBlackCurve(const cXForm& xf, cToneCurve& curve, const cProfile& input, const cProfile& output,
                     const cProfile& lab, uint32_t entries)
{
    curve = cToneCurve();
    if (xf.inputSpace != fourCC("CMYK") || xf.outputSpace != fourCC("CMYK"))
        return;
    cToneCurve cin, cout;
    blackDarknessCurve(cin, input, entries, xf.intent, xf.flags, lab);
    blackDarknessCurve(cout, output, entries, xf.intent, xf.flags, lab);
    if (cin.table.empty() || cout.table.empty())
        return;
    joinCurves(curve, cin, cout);
    if (!isCurveNonDecreasing(curve))
        curve = cToneCurve();
}

void buildBlackPreservingTable(const cXForm& xf, cLUT& table, const cProfile& input, const cProfile& output,
                               const cProfile& lab, uint32_t flags)
{
    table = cLUT();
    const cLUT* a2b = output.tag<cLUT>(intentTag(xf.intent, 0));
    if (!a2b || !a2b->isValid())
        return;
    sBlackPreservingState state;
    state.outputTable = *a2b;
    buildBlackCurve(xf, state.blackCurve, input, output, lab, 256);
    if (state.blackCurve.table.empty())
        return;
    state.blackParams = state.blackCurve.params1D();
    const uint32_t bpc = xf.flags & cXForm::BlackPointCompensation;
    const cXForm ta(&input, kCMYK16, &output, kCMYK16, xf.intent, bpc | cXForm::NoPrecalculation, nullptr, 3);
    const cXForm tb(&input, kCMYK16, &lab, kLab16, xf.intent, bpc | cXForm::NoPrecalculation, nullptr, 3);
    const cXForm tc(&output, kCMYK16, &output, kCMYK16, xf.intent, cXForm::NoPrecalculation, nullptr, 3);
    if (!ta.isValid() || !tb.isValid() || !tc.isValid())
        return;
    const cInternalProcessing ca(&ta), cb(&tb), cc(&tc);
    state.ta = &ca;
    state.tb = &cb;
    state.tc = &cc;
    cLUT fresh(gridPointsFor(fourCC("CMYK"), flags), 4, 4, 0);
    bool ok = fresh.Sample(inkSumSampler, &state, 0);
    if (ok)
        ok = fresh.Sample(state.inkLimited ? inkLimitedSampler : blackOnlySampler, &state, 0);
    if (ok)
        table.swap(fresh);
}

// --- Soft-proof and gamut-check tables -------------------------------------------

namespace {

struct sSamplerChain
{
    const cInternalProcessing* input;
    const cInternalProcessing* forward;
    const cInternalProcessing* reverse;
    float threshold;
};

int32_t proofSampler(const uint16_t* in, uint16_t* out, void* user)
{
    auto* c = static_cast<sSamplerChain*>(user);
    uint16_t dev[16] = {0};
    c->forward->convert(in, dev, 1);
    c->reverse->convert(dev, out, 1);
    return 1;
}

float labDifference(const uint16_t* a, const uint16_t* b)
{
    return deltaE(decodeLab16(a), decodeLab16(b));
}

int32_t gamutSampler(const uint16_t* in, uint16_t* out, void* user)
{
    auto* c = static_cast<sSamplerChain*>(user);
    uint16_t lab0[16] = {0}, dev1[16] = {0}, lab1[16] = {0}, dev2[16] = {0}, lab2[16] = {0};
    if (c->input)
        c->input->convert(in, lab0, 1);
    else
        std::copy(in, in + 3, lab0);
    c->forward->convert(lab0, dev1, 1);
    c->reverse->convert(dev1, lab1, 1);
    c->forward->convert(lab1, dev2, 1);
    c->reverse->convert(dev2, lab2, 1);
    if (lab1[0] == 0xFFFF && lab1[1] == 0xFFFF && lab1[2] == 0xFFFF) {
        out[0] = 0xFF00;
        return 1;
    }
    out[0] = gamutValue(labDifference(lab0, lab1), labDifference(lab1, lab2), c->threshold);
    return 1;
}

cToneCurve identityCurve()
{
    cToneCurve c;
    const float g[1] = {1.0f};
    buildParametricCurve(c, 4096, 1, g);
    return c;
}

}  // namespace

uint16_t gamutValue(float e1, float e2, float t)
{
    if (e1 < t && (e2 < t || e2 > t))
        return 0;
    if (e1 > t && e2 < t)
        return quantizeWord(e1 - t);
    const float d = std::fabs(e2) <= 1e-6f ? 1.0f : e2;
    const float r = e1 / d;
    return r <= t ? 0 : quantizeWord(r - t);  // limited to the 16-bit word
}

void buildSoftProofTable(cLUT& table, const cProfile& proof, uint32_t intent, const cProfile& lab)
{
    const uint32_t fwdIntent = intent == 3 ? 1 : intent;
    const cXForm fwd(&lab, kLab16, &proof, kProofDevice, fwdIntent, cXForm::NoPrecalculation, nullptr, 3);
    const cXForm rev(&proof, kProofDevice, &lab, kLab16, 1, cXForm::NoPrecalculation, nullptr, 3);
    if (!fwd.isValid() || !rev.isValid()) {
        table = cLUT();
        return;
    }
    cLUT fresh(33, 3, 3, 0);
    const cToneCurve id[3] = {identityCurve(), identityCurve(), identityCurve()};
    fresh.SetCurves(1, id, 3);
    const cInternalProcessing cf(&fwd), cr(&rev);
    sSamplerChain chain{nullptr, &cf, &cr, 0.0f};
    fresh.Sample(proofSampler, &chain, fresh.flags & 0x0A);
    table.swap(fresh);
}

void buildGamutCheckTable(cLUT& table, const cProfile* input, const cProfile& gamut, uint32_t intent,
                          const cProfile& lab)
{
    uint32_t c = uint32_t(colorSpaceChannels(gamut.colorSpace));
    const uint32_t device = (c % 16) * 8 + 2;
    uint32_t grid = 53;
    cXForm inputXf;
    if (input) {
        grid = gridPointsFor(gamut.colorSpace, cXForm::HighResPrecalc);
        cXForm t(input, device, &lab, kLab16, intent, cXForm::NoPrecalculation, nullptr, 3);
        inputXf.swap(t);
    } else {
        c = 3;
    }
    const cXForm fwd(&lab, kLab16, &gamut, device, 1, cXForm::NoPrecalculation, nullptr, 3);
    const cXForm rev(&gamut, device, &lab, kLab16, 1, cXForm::NoPrecalculation, nullptr, 3);
    if (!fwd.isValid() || !rev.isValid() || !gridInputsSupported(c) || (input && !inputXf.isValid())) {
        // Without a way into Lab the node values are not Lab: no table.
        table = cLUT();
        return;
    }
    cLUT fresh(grid, c, 1, 0);
    if (!input) {
        const cToneCurve id[3] = {identityCurve(), identityCurve(), identityCurve()};
        fresh.SetCurves(1, id, 3);
    }
    const cInternalProcessing cf(&fwd), cr(&rev);
    const cInternalProcessing ci(&inputXf);
    const float threshold =
        (isIntentSupported(gamut, intent, 0) || isIntentSupported(gamut, intent, 1)) ? 5.0f : 1.0f;
    sSamplerChain chain{input ? &ci : nullptr, &cf, &cr, threshold};
    fresh.Sample(gamutSampler, &chain, fresh.flags & 0x0A);
    table.swap(fresh);
}

}  // namespace CMM
}  // namespace Zelto
