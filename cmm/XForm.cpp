#include "cmm/XForm.h"

#include "cmm/CmmLog.h"
#include "cmm/ColorFormat.h"
#include "cmm/InterpInline.h"
#include "cmm/Processing.h"
#include "cmm/XFormInline.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Zelto {
namespace CMM {

namespace {

const uint16_t kZeroWhite[4] = {0, 0, 0, 0};

constexpr uint32_t kIntentTags[3][4] = {
    {fourCC("A2B0"), fourCC("A2B1"), fourCC("A2B2"), fourCC("A2B1")},
    {fourCC("B2A0"), fourCC("B2A1"), fourCC("B2A2"), fourCC("B2A1")},
    {fourCC("pre0"), fourCC("pre1"), fourCC("pre2"), fourCC("pre1")},
};

sPcsSide sideOf(const cProfile& p, int32_t pcs)
{
    sPcsSide s;
    s.pcs = pcs;
    s.black = p.mediaBlackPoint;
    s.mediaWhite = p.mediaWhitePoint;
    s.illuminant = p.illuminant;
    p.chromaticAdaptation(s.adaptation);
    return s;
}

bool differs(const sCIEXYZ& a, const sCIEXYZ& b)
{
    return !(a.X == b.X) || !(a.Y == b.Y) || !(a.Z == b.Z);
}

sCIEXYZ detected(const cProfile& p, uint32_t intent, const cProfile& lab)
{
    sCIEXYZ bp = p.mediaBlackPoint;
    detectBlackPoint(p, intent, false, lab, bp);
    return bp;
}

}  // namespace

uint32_t intentTag(uint32_t intent, uint32_t direction)
{
    return kIntentTags[direction][intent & 3];
}

bool isMatrixShaper(const cProfile& p)
{
    if (p.colorSpace == fourCC("RGB "))
        return p.hasTag(fourCC("rXYZ")) && p.hasTag(fourCC("gXYZ")) && p.hasTag(fourCC("bXYZ")) &&
               p.hasTag(fourCC("rTRC")) && p.hasTag(fourCC("gTRC")) && p.hasTag(fourCC("bTRC"));
    if (p.colorSpace == fourCC("GRAY"))
        return p.hasTag(fourCC("kTRC"));
    return false;
}

bool isIntentSupported(const cProfile& p, uint32_t intent, uint32_t direction)
{
    if (p.deviceClass == fourCC("link"))
        return p.renderingIntent == intent;
    if (direction >= 3) {
        ZCMM_CRITICAL("Unexpected direction %u\n", direction);
        return false;
    }
    if (p.hasTag(intentTag(intent, direction)))
        return true;
    return isMatrixShaper(p);
}

int32_t pcsCode(const cProfile& p)
{
    if (p.pcs == fourCC("XYZ "))
        return 0;
    if (p.pcs == fourCC("Lab "))
        return 1;
    ZCMM_CRITICAL("Invalid PCS\n");
    return 0;
}

uint32_t gridPointsFor(uint32_t space, uint32_t flags)
{
    const int c = colorSpaceChannels(space);
    if (flags & cXForm::HighResPrecalc)
        return c <= 3 ? 49 : c == 4 ? 23 : 7;
    if (flags & cXForm::LowResPrecalc)
        return c <= 3 ? (c == 1 ? 33 : 17) : c == 4 ? 17 : 6;
    return c <= 3 ? 33 : c == 4 ? 17 : 7;
}

cProfile::ptr_t makeD50LabProfile()
{
    const sCIExyY w = XYZ2xyY(kD50);
    return cProfile::createLab(&w);
}

cXForm::cXForm() = default;

void cXForm::swap(cXForm& o)
{
    std::swap(flags, o.flags);
    std::swap(inputFormat, o.inputFormat);
    std::swap(outputFormat, o.outputFormat);
    std::swap(inputIsV4, o.inputIsV4);
    std::swap(outputIsV4, o.outputIsV4);
    std::swap(intent, o.intent);
    std::swap(proofIntent, o.proofIntent);
    std::swap(outputWhite, o.outputWhite);
    std::swap(inputSpace, o.inputSpace);
    std::swap(outputSpace, o.outputSpace);
    std::swap(entryFn, o.entryFn);
    std::swap(inputStage, o.inputStage);
    std::swap(pcs1, o.pcs1);
    std::swap(pcs2, o.pcs2);
    std::swap(outputStage, o.outputStage);
    inputTable.swap(o.inputTable);
    outputTable.swap(o.outputTable);
    pipelineGamut.swap(o.pipelineGamut);
    softProof.swap(o.softProof);
    precalc.swap(o.precalc);
    precalcGamut.swap(o.precalcGamut);
    inputShaper.swap(o.inputShaper);
    outputShaper.swap(o.outputShaper);
    rgbShaper.swap(o.rgbShaper);
    std::swap(inputPcs, o.inputPcs);
    std::swap(proofPcs, o.proofPcs);
    std::swap(outputPcs, o.outputPcs);
    std::swap(adaptation, o.adaptation);
    precalcAxes.swap(o.precalcAxes);
}

// --- Per-pixel entries --------------------------------------------------------

void cXForm::transformPipeline(const uint16_t* in, uint16_t* out) const
{
    uint16_t a[16] = {0}, b[16] = {0}, c[16] = {0};
    (this->*inputStage)(in, a);
    if (pcs1.evaluator) {
        pcs1.evaluator(pcs1, a, b);
        if (b[0] == 0xFFFF && b[1] == 0xFFFF && b[2] == 0xFFFF) {
            std::copy(outputWhite, outputWhite + 4, out);
            return;
        }
    } else {
        std::copy(a, a + 3, b);
    }
    if (pipelineGamut.isValid()) {
        pipelineGamut.Eval(b, c);
        if (c[0]) {
            out[0] = out[1] = out[2] = kGamutAlarm;
            out[3] = 0;
            return;
        }
    }
    if (softProof.isValid()) {
        softProof.Eval(b, c);
        std::copy(c, c + 3, b);
    }
    if (pcs2.evaluator) {
        pcs2.evaluator(pcs2, b, c);
        if (c[0] == 0xFFFF && c[1] == 0xFFFF && c[2] == 0xFFFF) {
            std::copy(outputWhite, outputWhite + 4, out);
            return;
        }
    } else {
        std::copy(b, b + 3, c);
    }
    (this->*outputStage)(c, out);
}

void cXForm::transformShaperMatrix(const uint16_t* in, uint16_t* out) const
{
    rgbShaper.eval(in, out);
}

void cXForm::transformPrecalc(const uint16_t* in, uint16_t* out) const
{
    precalc.Eval(in, out);
}

void cXForm::transformPrecalcTrilinear(const uint16_t* in, uint16_t* out) const
{
    interpTrilinear(precalc.grid, in, out, precalc.samples.data());
}

void cXForm::transformPrecalcTetrahedral(const uint16_t* in, uint16_t* out) const
{
    Detail::precalcTetrahedral(*this, in, out);
}

void cXForm::transformPrecalcCurvesTetrahedral(const uint16_t* in, uint16_t* out) const
{
    Detail::precalcCurvesTetrahedral(*this, in, out);
}

void cXForm::transformGamutCheck(const uint16_t* in, uint16_t* out) const
{
    uint16_t g[16] = {0};
    precalcGamut.Eval(in, g);
    if (g[0]) {
        out[0] = out[1] = out[2] = kGamutAlarm;
        out[3] = 0;
        return;
    }
    transformPrecalc(in, out);
}

void cXForm::inputFromTable(const uint16_t* in, uint16_t* out) const { inputTable.Eval(in, out); }
void cXForm::inputFromShaper(const uint16_t* in, uint16_t* out) const { inputShaper.eval(in, out); }
void cXForm::outputFromTable(const uint16_t* in, uint16_t* out) const { outputTable.Eval(in, out); }
void cXForm::outputFromShaper(const uint16_t* in, uint16_t* out) const { outputShaper.eval(in, out); }

// --- Construction ---------------------------------------------------------------

cXForm::cXForm(const cProfile* in, uint32_t inputCode, const cProfile* out, uint32_t outputCode, uint32_t intent_,
               uint32_t flags_, const cProfile* proof, uint32_t proofIntent_)
{
    flags = flags_;
    inputFormat = inputCode;
    outputFormat = outputCode;
    intent = intent_;
    proofIntent = proofIntent_;
    if (intent >= 4 || proofIntent >= 4)
        qFatal("CreateTransform: intent mismatch\n");
    if (!in)
        qFatal("Input profile cannot be nullptr!\n");
    if (in->deviceClass == fourCC("link")) {
        buildDeviceLink(in, out, proof);
        return;
    }
    if (in->deviceClass == fourCC("nmcl")) {
        ZCMM_CRITICAL("Named color not supported\n");
        return;
    }
    if (Fmt::colorSpace(inputCode) && Fmt::colorSpace(inputCode) != colorSpaceCode(in->colorSpace)) {
        ZCMM_CRITICAL("Input profile is operating on wrong colorspace\n");
        return;
    }
    inputSpace = in->colorSpace;
    if (!out)
        qFatal("Output profile cannot be null!\n");
    if (out->deviceClass == fourCC("nmcl")) {
        ZCMM_CRITICAL("Named color profiles are not supported as output\n");
        return;
    }
    if (Fmt::colorSpace(outputCode) && Fmt::colorSpace(outputCode) != colorSpaceCode(out->colorSpace)) {
        ZCMM_CRITICAL("Output profile is operating on wrong colorspace\n");
        return;
    }
    outputSpace = out->colorSpace;
    const uint16_t* white = nullptr;
    outputWhite = colorSpaceWhiteBlack(outputSpace, &white, nullptr) ? white : kZeroWhite;
    inputIsV4 = in->isVersion4();
    outputIsV4 = out->isVersion4();
    inputPcs = pcsCode(*in);
    outputPcs = pcsCode(*out);

    uint32_t inTag = intentTag(intent, 0);
    if (!in->hasTag(inTag))
        inTag = (intent != 0 && in->hasTag(fourCC("A2B0"))) ? fourCC("A2B0") : 0;
    uint32_t outTag = intentTag(intent, 1);

    const cProfile::ptr_t lab = makeD50LabProfile();
    if (proof)
        setupProofing(proof, outTag, lab.get());

    if (flags & NoInputTables)
        inTag = 0;
    if (flags & NoOutputTables) {
        outTag = 0;
    } else {
        if (!out->hasTag(outTag)) {
            if (out->deviceClass == fourCC("abst"))
                outTag = out->hasTag(fourCC("B2A0")) ? fourCC("B2A0") : fourCC("A2B0");
            else
                outTag = fourCC("B2A0");
        }
        if (!out->hasTag(outTag))
            outTag = 0;
    }

    entryFn = &cXForm::transformPipeline;
    if (!buildStageChain(in, inTag, out, outTag, proof)) {
        entryFn = nullptr;
        return;
    }
    buildPcsStages(in, out, proof, lab.get());
    if (flags & NoPrecalculation)
        return;

    cLUT candidate;
    if (inputSpace == fourCC("CMYK") && outputSpace == fourCC("CMYK") && (flags & PreserveBlack))
        buildBlackPreservingTable(*this, candidate, *in, *out, *lab, flags);
    if (!candidate.isValid())
        precalculate(candidate);
    if (proof && (flags & GamutCheck))
        buildGamutCheckTable(precalcGamut, in, *proof, intent, *lab);
    if (!candidate.isValid()) {
        entryFn = nullptr;
        ZCMM_CRITICAL("Cannot precalculate %d->%d channels transform!\n", int((inputCode >> 3) & 15),
                      int((outputCode >> 3) & 15));
        return;
    }
    if (inputSpace == fourCC("RGB ") || inputSpace == fourCC("CMY "))
        candidate.SetInterpolation(1);
    precalc.swap(candidate);
    if (intent != 3 && !(flags & NoWhiteFix))
        whiteFix(proof);
    selectPrecalcEntry();
}

void cXForm::setupProofing(const cProfile*& proof, uint32_t& outTag, const cProfile* lab)
{
    if (flags & SoftProofing) {
        outTag = intentTag(proofIntent, 1);
        proofPcs = 1;
        buildSoftProofTable(softProof, *proof, intent, *lab);
        if (!softProof.isValid()) {
            uint32_t tag = intentTag(intent, 2);
            if (!proof->hasTag(tag) && intent != 0)
                tag = fourCC("pre0");
            const cLUT* t = proof->tag<cLUT>(tag);
            if (t && t->isValid()) {
                softProof = *t;
                proofPcs = pcsCode(*proof);
            }
        }
        if (!softProof.isValid()) {
            proof = nullptr;
            ZCMM_CRITICAL("Sorry, the proof profile has not previewing capabilities\n");
            return;
        }
    }
    if ((flags & GamutCheck) && (flags & NoPrecalculation)) {
        proofPcs = 1;
        buildGamutCheckTable(pipelineGamut, nullptr, *proof, intent, *lab);
        if (!pipelineGamut.isValid()) {
            const cLUT* t = proof->tag<cLUT>(fourCC("gamt"));
            if (t && t->isValid())
                pipelineGamut = *t;
            else
                ZCMM_CRITICAL("Sorry, the proof profile has not gamut checking capabilities\n");
        }
    }
}

bool cXForm::buildStageChain(const cProfile* in, uint32_t inTag, const cProfile* out, uint32_t outTag,
                             const cProfile* proof)
{
    if (in->deviceClass == fourCC("nmcl")) {
        inputStage = nullptr;
        return false;
    }
    if (!inTag && !outTag && !proof && intent != 3 && in->colorSpace == fourCC("RGB ") &&
        out->colorSpace == fourCC("RGB ") && !(flags & BlackPointCompensation)) {
        entryFn = &cXForm::transformShaperMatrix;
        cMatrixShaper::FromProfilePair(*in, *out, rgbShaper);
        if (!rgbShaper.evaluator) {
            ZCMM_CRITICAL("Unable to smelt shaper-matrix, required tags missing");
            return false;
        }
        inputPcs = outputPcs = 0;
        return true;
    }
    if (inTag) {
        inputStage = &cXForm::inputFromTable;
        const cLUT* t = in->tag<cLUT>(inTag);
        if (!t || !t->isValid()) {
            ZCMM_CRITICAL("Profile is unsuitable for input");
            return false;
        }
        inputTable = *t;
    } else {
        inputStage = &cXForm::inputFromShaper;
        cMatrixShaper::FromInputProfile(*in, inputShaper);
        if (!inputShaper.evaluator) {
            ZCMM_CRITICAL("Profile is unsuitable for input");
            return false;
        }
        inputPcs = 0;
    }
    if (outTag) {
        outputStage = &cXForm::outputFromTable;
        const cLUT* t = out->tag<cLUT>(outTag);
        if (!t || !t->isValid()) {
            ZCMM_CRITICAL("Profile is unsuitable for output");
            return false;
        }
        outputTable = *t;
        return true;
    }
    outputStage = &cXForm::outputFromShaper;
    cMatrixShaper::FromOutputProfile(*out, outputShaper);
    if (!outputShaper.evaluator) {
        ZCMM_CRITICAL("Profile is unsuitable for output");
        return false;
    }
    outputPcs = 0;
    return true;
}

void cXForm::buildPcsStages(const cProfile* in, const cProfile* out, const cProfile* proof, const cProfile* lab)
{
    sPcsSide inSide = sideOf(*in, inputPcs), outSide = sideOf(*out, outputPcs);
    if (proof && (softProof.isValid() || pipelineGamut.isValid())) {
        sPcsSide proofSide = sideOf(*proof, proofPcs);
        bool comp = false;
        if (flags & BlackPointCompensation) {
            proofSide.black = detected(*proof, intent, *lab);
            inSide.black = detected(*in, intent, *lab);
            outSide.black = detected(*out, intent, *lab);
            comp = differs(inSide.black, proofSide.black);
        }
        buildPcsStage(pcs1, intent == 3, inSide, adaptation, proofSide, comp);
        buildPcsStage(pcs2, proofIntent == 3, proofSide, 0.0f, outSide, false);
        return;
    }
    bool comp = flags & BlackPointCompensation;
    if ((intent == 0 || intent == 2) && (in->isVersion4() || out->isVersion4()))
        comp = true;
    if (intent == 3)
        comp = false;
    if (in->deviceClass == fourCC("link") || out->deviceClass == fourCC("link"))
        comp = false;
    if (comp) {
        inSide.black = detected(*in, intent, *lab);
        outSide.black = detected(*out, intent, *lab);
        comp = differs(inSide.black, outSide.black);
    }
    buildPcsStage(pcs1, intent == 3, inSide, adaptation, outSide, comp);
}

namespace {

struct sPrecalcSampler
{
    const cInternalProcessing* conv;
};

int32_t precalcSampler(const uint16_t* in, uint16_t* out, void* user)
{
    static_cast<sPrecalcSampler*>(user)->conv->convert(in, out, 1);
    return 1;
}

}  // namespace

void cXForm::precalculate(cLUT& candidate)
{
    cLUT savedGamut;
    savedGamut.swap(pipelineGamut);
    const uint32_t nIn = uint32_t(colorSpaceChannels(inputSpace));
    const uint32_t nOut = uint32_t(colorSpaceChannels(outputSpace));
    const uint32_t grid = gridPointsFor(inputSpace, flags);
    if (gridInputsSupported(nIn) && nOut <= 16) {
        cLUT fresh(grid, nIn, nOut, 0);
        candidate.swap(fresh);
        const uint32_t savedIn = inputFormat, savedOut = outputFormat;
        inputFormat = nIn * 8 + 2;
        outputFormat = nOut * 8 + 2;
        {
            cInternalProcessing conv(this);
            if (!(flags & NoPrelinearisation)) {
                cProcessing* chain[1] = {&conv};
                buildPrelinearisationCurves(candidate, chain, 1);
            }
            sPrecalcSampler state{&conv};
            if (!candidate.Sample(precalcSampler, &state, candidate.flags & 0x0A))
                candidate = cLUT();
        }
        inputFormat = savedIn;
        outputFormat = savedOut;
    }
    savedGamut.swap(pipelineGamut);
}

void cXForm::whiteFix(const cProfile* proof)
{
    if (!precalc.isValid() || intent == 3 || (proof && proofIntent == 3))
        return;
    const uint16_t *inWhite = nullptr, *outWhite = nullptr;
    const int nIn = colorSpaceWhiteBlack(inputSpace, &inWhite, nullptr);
    const int nOut = colorSpaceWhiteBlack(outputSpace, &outWhite, nullptr);
    if (!nIn || !nOut)
        return;
    precalc.SetNode(inWhite, outWhite, nOut, nIn);
}

namespace {

// Where each 8-bit sample falls on the grid of a tetrahedral table of three
// inputs (through its input curves when it has them) or of a bare grid of
// four inputs, with three or four outputs; null for any other table.
std::shared_ptr<const sPrecalcAxes> eightBitAxes(const cLUT& t)
{
    const sInterpParams& g = t.grid;
    const bool curves = t.flags == (cLUT::InputCurves | cLUT::Grid);
    const bool three = (curves || t.flags == cLUT::Grid) && t.gridRoutine == interpTetrahedral && t.nInputs == 3 &&
                       g.nInputs == 3;
    const bool four = t.flags == cLUT::Grid && t.gridRoutine == interpGrid4 && t.nInputs == 4 && g.nInputs == 4;
    if ((!three && !four) || (g.nOutputs != 3 && g.nOutputs != 4) || t.nOutputs != int32_t(g.nOutputs))
        return nullptr;
    auto axes = std::make_shared<sPrecalcAxes>();
    const sTable1D curve = curves ? t.inputCurves.params() : sTable1D();
    // The last three inputs of a four-input grid are interpolated as a
    // three-input grid at each cell of the first.
    for (int k = 0; k < 3; ++k) {
        const uint16_t* table = curves ? t.inputCurves.curves[size_t(k)].table.data() : nullptr;
        for (uint32_t v = 0; v < 256; ++v) {
            const uint16_t w = curves ? Detail::table16(curve, uint16_t(v * 257), table) : uint16_t(v * 257);
            axes->axis[k][v] = Detail::axisStep(w, g.domain, g.stride[2 - k]);
        }
    }
    axes->fourInputs = four;
    for (uint32_t v = 0; four && v < 256; ++v)
        axes->first[v] = Detail::axisStep(uint16_t(v * 257), g.domain, g.stride[3]);
    axes->narrow = Detail::narrowSteps(g);
    for (int k = 0; axes->narrow && k < 3; ++k)
        for (uint32_t v = 0; v < 256; ++v) {
            const Detail::sAxisStep& a = axes->axis[k][v];
            uint16_t words[8] = {uint16_t(a.offset), uint16_t(a.offset >> 16), 0, 0, 0, 0, 0, 0};
            words[2 + k] = uint16_t(a.frac);
            words[5 + k] = uint16_t(a.step);
            std::memcpy(axes->record[k][v], words, sizeof(words));
        }
    return axes;
}

}  // namespace

void cXForm::selectPrecalcEntry()
{
    precalcAxes.reset();
    if ((flags & GamutCheck) && precalcGamut.isValid()) {
        entryFn = &cXForm::transformGamutCheck;
        return;
    }
    // The 8-bit positions serve the batched row loops of both tetrahedral
    // entries.
    precalcAxes = eightBitAxes(precalc);
    if (precalcAxes && precalc.flags != cLUT::Grid)
        entryFn = &cXForm::transformPrecalcCurvesTetrahedral;
    else if (precalc.flags == cLUT::Grid && precalc.gridRoutine == interpTrilinear)
        entryFn = &cXForm::transformPrecalcTrilinear;
    else if (precalc.flags == cLUT::Grid && precalc.gridRoutine == interpTetrahedral)
        entryFn = &cXForm::transformPrecalcTetrahedral;
    else
        entryFn = &cXForm::transformPrecalc;
}

void cXForm::buildDeviceLink(const cProfile* link, const cProfile* output, const cProfile* proof)
{
    if (Fmt::colorSpace(inputFormat) && Fmt::colorSpace(inputFormat) != colorSpaceCode(link->colorSpace)) {
        ZCMM_CRITICAL("Device link is operating on wrong colorspace on input\n");
        return;
    }
    if (Fmt::colorSpace(outputFormat) && Fmt::colorSpace(outputFormat) != colorSpaceCode(link->pcs)) {
        ZCMM_CRITICAL("Device link is operating on wrong colorspace on output\n");
        return;
    }
    if (proof)
        ZCMM_CRITICAL("Proofing not supported on device link transforms\n");
    if (output)
        ZCMM_CRITICAL("Output Profile profile should be nullptr, since this is a device-link transform\n");
    const cLUT* t = link->tag<cLUT>(fourCC("A2B0"));
    if (!t || !t->isValid()) {
        ZCMM_CRITICAL("Noncompliant device-link profile\n");
        return;
    }
    precalc = *t;
    inputPcs = proofPcs = outputPcs = -1;
    inputSpace = link->colorSpace;
    outputSpace = link->pcs;
    if (inputSpace == fourCC("RGB ") || inputSpace == fourCC("CMY "))
        precalc.SetInterpolation(1);
    selectPrecalcEntry();
}

}  // namespace CMM
}  // namespace Zelto
