#include "cmm/LUT.h"

#include "cmm/CmmLog.h"
#include "cmm/InterpInline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zelto {
namespace CMM {

namespace {

const int32_t kIdentity[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};

inline int64_t wordTo1516(uint32_t x)
{
    return int64_t(x) + (int64_t(x) + 0x7FFF) / 65535;
}

inline uint16_t fixedToWord(int64_t r)
{
    const int64_t w = r - ((r + 0x7FFF) >> 16);
    return uint16_t(std::clamp<int64_t>(w, 0, 65535));
}

void applyMatrix(const int32_t m[9], const int32_t* offset, uint16_t* w, bool abShift)
{
    int64_t v[3];
    for (int i = 0; i < 3; ++i) {
        uint32_t x = w[i];
        if (abShift && i > 0)
            x = x > 128 ? x - 128 : 0;
        v[i] = wordTo1516(x);
    }
    for (int i = 0; i < 3; ++i) {
        int64_t r = (int64_t(m[3 * i]) * v[0] + int64_t(m[3 * i + 1]) * v[1] + int64_t(m[3 * i + 2]) * v[2] +
                     0x8000) >> 16;
        if (offset)
            r += offset[i];
        w[i] = fixedToWord(r);
    }
}

inline void applyCurves(const cLUT::sCurveSet& set, uint16_t* w, int n)
{
    const sTable1D p = set.params();
    for (int k = 0; k < n; ++k)
        w[k] = evalTable16(p, w[k], set.curves[size_t(k)].table.data());
}

void evalCopy(const cLUT& t, const uint16_t* in, uint16_t* out)
{
    const int n = std::min(t.nInputs, t.nOutputs);
    for (int k = 0; k < n; ++k)
        out[k] = in[k];
    for (int k = n; k < t.nOutputs; ++k)
        out[k] = 0;
}

void evalCurvesGrid(const cLUT& t, const uint16_t* in, uint16_t* out)
{
    uint16_t w[16] = {0};
    std::copy(in, in + t.nInputs, w);
    applyCurves(t.inputCurves, w, t.nInputs);
    t.gridRoutine(t.grid, w, out, t.samples.data());
}

// The (3, N) members of curves + grid, unrolled; with the tetrahedral kernel
// the grid is evaluated inline.
template <int N>
void evalCurvesGrid3(const cLUT& t, const uint16_t* in, uint16_t* out)
{
    const sTable1D p = t.inputCurves.params();
    const auto& c = t.inputCurves.curves;
    const uint16_t w[16] = {Detail::table16(p, in[0], c[0].table.data()), Detail::table16(p, in[1], c[1].table.data()),
                            Detail::table16(p, in[2], c[2].table.data())};
    if (t.gridRoutine == interpTetrahedral && t.grid.nOutputs == N)
        Detail::tetrahedral<N>(t.grid, w, out, t.samples.data());
    else
        t.gridRoutine(t.grid, w, out, t.samples.data());
}

void evalGrid(const cLUT& t, const uint16_t* in, uint16_t* out)
{
    t.gridRoutine(t.grid, in, out, t.samples.data());
}

cLUT::sCurveSet& curveSetOf(cLUT& t, int which)
{
    switch (which) {
    case 1: return t.inputCurves;
    case 2: return t.outputCurves;
    case 3: return t.preCurves;
    default: return t.postCurves;
    }
}

}  // namespace

bool matricesClose(const int32_t a[9], const int32_t b[9], float tolerance)
{
    for (int i = 0; i < 9; ++i) {
        const int32_t d = int32_t(uint32_t(a[i]) - uint32_t(b[i]));
        if (std::fabs(float(d) * (1.0f / 65536.0f)) > tolerance)
            return false;
    }
    return true;
}

uint64_t cLUT::sampleCount(uint32_t gridPoints, uint32_t inputs, uint32_t outputs)
{
    uint64_t n = outputs;
    for (uint32_t i = 0; i < inputs; ++i) {
        n *= gridPoints;
        if (n > 0x7FFFFFFFu)
            return 0;
    }
    return n;
}

cLUT::cLUT(uint32_t gridPoints, uint32_t inputs, uint32_t outputs, uint32_t interpolation)
{
    SetGrid(gridPoints, inputs, outputs, interpolation);
}

cLUT& cLUT::operator=(const cLUT& other)
{
    cLUT copy(other);
    swap(copy);
    return *this;
}

void cLUT::swap(cLUT& o)
{
    std::swap(flags, o.flags);
    std::swap(abShift, o.abShift);
    std::swap(inputMatrix, o.inputMatrix);
    std::swap(nInputs, o.nInputs);
    std::swap(inputCurves, o.inputCurves);
    grid.swap(o.grid);
    samples.swap(o.samples);
    std::swap(gridRoutine, o.gridRoutine);
    std::swap(nOutputs, o.nOutputs);
    std::swap(outputCurves, o.outputCurves);
    std::swap(preMatrix, o.preMatrix);
    std::swap(preOffset, o.preOffset);
    std::swap(preCurves, o.preCurves);
    std::swap(postMatrix, o.postMatrix);
    std::swap(postOffset, o.postOffset);
    std::swap(postCurves, o.postCurves);
    std::swap(tagType, o.tagType);
    std::swap(precision, o.precision);
    std::swap(evaluator, o.evaluator);
}

void cLUT::SetGrid(uint32_t gridPoints, uint32_t inputs, uint32_t outputs, uint32_t interpolation)
{
    nInputs = int32_t(inputs);
    nOutputs = int32_t(outputs);
    const uint64_t n = gridPoints ? sampleCount(gridPoints, inputs, outputs) : 0;
    if (gridPoints && (n == 0 || !gridInputsSupported(inputs))) {
        // Refused here too, so that no grid ever indexes past its samples.
        ZCMM_CRITICAL("Unsupported CLUT of %u points, %u inputs, %u outputs\n", gridPoints, inputs, outputs);
        gridPoints = 0;
    }
    if (gridPoints) {
        flags |= Grid;
        samples.resize(size_t(n), 0);
    } else {
        flags &= ~uint32_t(Grid);
        samples.clear();
    }
    grid.set(gridPoints, inputs, outputs, interpolation & 0xFF);
    SelectEvaluator();
}

void cLUT::SetCurves(int which, const cToneCurve* curves, int available)
{
    if (which < 1 || which > 4)
        return;
    const int n = std::min((which == 1 || which == 3) ? nInputs : nOutputs, 16);
    const uint32_t flag = which == 1 ? InputCurves : which == 2 ? OutputCurves : which == 3 ? PreGridCurves
                                                                                             : PostGridCurves;
    if (n < 1 || available < n) {
        SelectEvaluator();
        return;
    }
    sCurveSet set;
    for (int k = 0; k < n; ++k)
        set.curves[size_t(k)] = curves[k];
    // One entry count serves the whole set.
    equalizeCurveLengths(set.curves.data(), n);
    set.count = int32_t(set.curves[0].table.size());
    set.domain = set.count ? set.count - 1 : 0;
    std::swap(curveSetOf(*this, which), set);
    flags |= flag;
    SelectEvaluator();
}

void cLUT::SetMatrix(uint32_t which, const int32_t matrix[9], const int32_t offsets[3])
{
    int32_t* m;
    int32_t* o = nullptr;
    if (which == InputMatrix)
        m = inputMatrix;
    else if (which == PreGridMatrix) {
        m = preMatrix;
        o = preOffset;
    } else if (which == PostGridMatrix) {
        m = postMatrix;
        o = postOffset;
    } else {
        SelectEvaluator();
        return;
    }
    bool identity = matricesClose(matrix, kIdentity, 0.0001f);
    if (o && offsets)
        identity = identity && offsets[0] == 0 && offsets[1] == 0 && offsets[2] == 0;
    if (!identity) {
        flags |= which;
        std::copy(matrix, matrix + 9, m);
        if (o)
            for (int i = 0; i < 3; ++i)
                o[i] = offsets ? offsets[i] : 0;
    } else if (flags & which) {
        flags &= ~which;
        std::copy(kIdentity, kIdentity + 9, m);
        if (o)
            o[0] = o[1] = o[2] = 0;
    }
    SelectEvaluator();
}

void cLUT::SetInterpolation(uint32_t choice)
{
    if ((grid.choice ? 1u : 0u) != choice) {
        grid.choice = uint8_t(choice);
        if (flags & Grid)
            gridRoutine = selectGridRoutine(grid);
    }
}

void cLUT::SetNode(const uint16_t* coordinates, const uint16_t* values, int count, int inputs)
{
    if ((flags & InputCurves) || count < 1 || !(flags & Grid))
        return;
    const int32_t index = gridNodeIndex(grid, coordinates, inputs);
    if (index < 0 || size_t(index) + size_t(count) > samples.size())
        return;
    std::copy(values, values + count, samples.begin() + index);
}

void cLUT::SelectEvaluator()
{
    gridRoutine = (flags & Grid) ? selectGridRoutine(grid) : nullptr;
    const uint32_t stages = flags & ~uint32_t(OutputLabV4 | InputLabV4);
    if (stages == 0)
        evaluator = evalCopy;
    else if (flags == (InputCurves | Grid) && nInputs == 3 && nOutputs == 3)
        evaluator = evalCurvesGrid3<3>;
    else if (flags == (InputCurves | Grid) && nInputs == 3 && nOutputs == 4)
        evaluator = evalCurvesGrid3<4>;
    else if (flags == (InputCurves | Grid))
        evaluator = evalCurvesGrid;
    else if (flags == Grid)
        evaluator = evalGrid;
    else
        evaluator = evalGeneral;
}

void cLUT::evalGeneral(const cLUT& t, const uint16_t* in, uint16_t* out)
{
    uint16_t a[16] = {0}, b[16] = {0};
    const int nIn = std::min(t.nInputs, 16), nOut = std::min(t.nOutputs, 16);
    std::copy(in, in + nIn, a);
    if (t.flags & InputLabV4)
        for (int i = 0; i < 3; ++i)
            a[i] = uint16_t((uint32_t(std::min<uint16_t>(a[i], 0xFF00)) * 257 + 128) >> 8);
    if (t.flags & InputMatrix)
        applyMatrix(t.inputMatrix, nullptr, a, t.abShift != 0);
    if (t.flags & InputCurves)
        applyCurves(t.inputCurves, a, nIn);
    if (t.flags & PreGridMatrix)
        applyMatrix(t.preMatrix, t.preOffset, a, false);
    if (t.flags & PreGridCurves)
        applyCurves(t.preCurves, a, nIn);
    if (t.flags & Grid) {
        t.gridRoutine(t.grid, a, b, t.samples.data());
    } else {
        const int n = std::min(nIn, nOut);
        std::copy(a, a + n, b);
    }
    if (t.flags & PostGridCurves)
        applyCurves(t.postCurves, b, nOut);
    if (t.flags & PostGridMatrix)
        applyMatrix(t.postMatrix, t.postOffset, b, false);
    if (t.flags & OutputCurves)
        applyCurves(t.outputCurves, b, nOut);
    if (t.flags & OutputLabV4)
        for (int i = 0; i < 3; ++i)
            b[i] = uint16_t(((uint32_t(b[i]) << 8) | 0x80) / 257);
    std::copy(b, b + nOut, out);
}

// --- Sampling and reverse evaluation ----------------------------------------

bool cLUT::Sample(Sampler sampler, void* user, uint32_t sampleFlags)
{
    const uint32_t g = grid.gridPoints;
    uint32_t count = 1;
    for (int32_t k = 0; k < nInputs; ++k)
        count *= g;
    if (int32_t(count) <= 0)
        return true;
    if (g < 2 || nInputs < 1 || nInputs > 16 || nOutputs < 1 || nOutputs > 16 ||
        size_t(count) * size_t(nOutputs) > samples.size())
        return false;  // a one-point grid has no spacing to sample
    uint16_t in[16] = {0}, out[16] = {0};
    const sTable1D inP = inputCurves.params(), outP = outputCurves.params();
    for (uint32_t n = 0; n < count; ++n) {
        uint32_t rest = n;
        for (int32_t k = nInputs - 1; k >= 0; --k) {
            const uint32_t c = rest % g;
            rest /= g;
            in[k] = quantizeWord(float(c) * 65535.0f / float(g - 1));
            if (sampleFlags & SampleInputCurves)
                in[k] = reverseEvalTable16(inP, in[k], inputCurves.curves[size_t(k)].table.data());
        }
        uint16_t* node = samples.data() + size_t(n) * size_t(nOutputs);
        for (int32_t k = 0; k < nOutputs; ++k) {
            out[k] = node[k];
            if (sampleFlags & SampleOutputCurves)
                out[k] = evalTable16(outP, out[k], outputCurves.curves[size_t(k)].table.data());
        }
        if (!sampler(in, out, user))
            return false;
        if (sampleFlags & SampleInspectOnly)
            continue;
        for (int32_t k = 0; k < nOutputs; ++k) {
            uint16_t v = out[k];
            if (sampleFlags & SampleOutputCurves)
                v = reverseEvalTable16(outP, v, outputCurves.curves[size_t(k)].table.data());
            node[k] = v;
        }
    }
    return true;
}

namespace {

inline uint16_t deviceWord(float x)
{
    const float v = x * 65535.0f;
    return uint16_t(int32_t(v < 0 ? v - 0.5f : v + 0.5f));
}

inline sCIELab labOfWords(const uint16_t* w)
{
    return sCIELab{float(w[0]) * 0.0015318628f, float(w[1]) / 256.0f - 128.0f, float(w[2]) / 256.0f - 128.0f};
}

}  // namespace

float cLUT::EvalReverse(const uint16_t target[4], uint16_t result[4], const uint16_t hint[4]) const
{
    if (!isValid()) {
        ZCMM_CRITICAL("cLUT::EvalReverse, LUT is not valid\n");
        return 0.0f;
    }
    const sCIELab goal = labOfWords(target);
    const uint16_t K = nInputs == 4 ? target[3] : 0;
    float x[3] = {0.3f, 0.3f, 0.3f};
    if (hint && hint[3])
        for (int i = 0; i < 3; ++i)
            x[i] = float(hint[i]) * 1.5259022e-05f;
    float previous = 1e20f;
    uint16_t best[3] = {0, 0, 0};
    auto evalAt = [this, K](const float* p, uint16_t* words) {
        uint16_t in[16] = {0}, out[16] = {0};
        for (int i = 0; i < 3; ++i)
            words[i] = in[i] = deviceWord(std::clamp(p[i], 0.0f, 1.0f));
        in[3] = K;
        Eval(in, out);
        return labOfWords(out);
    };
    float lastE = 0;
    uint16_t u[3] = {0, 0, 0};
    for (int iter = 1; iter <= 30; ++iter) {
        const sCIELab F = evalAt(x, u);
        const float e = deltaE(F, goal);
        lastE = e;
        if (!(e < previous)) {
            lastE = previous;
            std::copy(best, best + 3, u);
            break;
        }
        std::copy(u, u + 3, best);
        previous = e;
        sMatrix3 J;
        for (int i = 0; i < 3; ++i) {
            float xp[3] = {x[0], x[1], x[2]};
            const float step = xp[i] < 0.999f ? 0.001f : -0.001f;
            xp[i] += step;
            uint16_t up[3];
            const sCIELab Fp = evalAt(xp, up);
            J.m[0 * 3 + i] = (Fp.L - F.L) / step;
            J.m[1 * 3 + i] = (Fp.a - F.a) / step;
            J.m[2 * 3 + i] = (Fp.b - F.b) / step;
        }
        sMatrix3 Ji;
        if (!invertMatrix3(J, Ji))
            break;
        const float d[3] = {F.L - goal.L, F.a - goal.a, F.b - goal.b};
        for (int i = 0; i < 3; ++i) {
            x[i] -= Ji.m[3 * i] * d[0] + Ji.m[3 * i + 1] * d[1] + Ji.m[3 * i + 2] * d[2];
            x[i] = std::clamp(x[i], 0.0f, 1.0f);
        }
    }
    result[0] = u[0];
    result[1] = u[1];
    result[2] = u[2];
    result[3] = K;
    return lastE;
}

}  // namespace CMM
}  // namespace Zelto
