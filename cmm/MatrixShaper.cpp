#include "cmm/MatrixShaper.h"

#include "cmm/Profile.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace CMM {

namespace {

inline int64_t deviceTo1516(uint32_t w) { return int64_t(w) + (int64_t(w) + 0x7FFF) / 65535; }

inline uint16_t fixedToDevice(int64_t r)
{
    return uint16_t(std::clamp<int64_t>(r - ((r + 0x7FFF) >> 16), 0, 65535));
}

inline uint16_t fixedToXYZ16(int64_t r)
{
    return r < 0 ? 0 : (r >= 0x20000 ? 0xFFFF : uint16_t(r >> 1));
}

inline void mul(const int32_t m[9], const int64_t v[3], int64_t r[3])
{
    for (int i = 0; i < 3; ++i)
        r[i] = (int64_t(m[3 * i]) * v[0] + int64_t(m[3 * i + 1]) * v[1] + int64_t(m[3 * i + 2]) * v[2] + 0x8000) >> 16;
}

enum class In { XYZ16, Device, CurvesA, CurvesB };
enum class Out { Device, XYZ16 };

// One routine per flag combination, so that a pixel runs no test for an
// absent part.
template <In in, bool matrix, Out out, bool curvesOut>
void evalStage(const cMatrixShaper& s, const uint16_t src[3], uint16_t dst[3])
{
    int64_t v[3];
    for (int i = 0; i < 3; ++i) {
        if constexpr (in == In::XYZ16)
            v[i] = 2 * int64_t(src[i]);
        else if constexpr (in == In::Device)
            v[i] = deviceTo1516(src[i]);
        else if constexpr (in == In::CurvesA)
            v[i] = evalTable16(sTable1D{uint32_t(s.countA), uint32_t(s.domainA)}, src[i], s.curvesA[size_t(i)].data());
        else
            v[i] = evalTable16(sTable1D{uint32_t(s.countB), uint32_t(s.domainB)}, src[i], s.curvesB[size_t(i)].data());
    }
    int64_t r[3] = {v[0], v[1], v[2]};
    if constexpr (matrix)
        mul(s.matrix, v, r);
    for (int i = 0; i < 3; ++i) {
        uint16_t o = out == Out::XYZ16 ? fixedToXYZ16(r[i]) : fixedToDevice(r[i]);
        if constexpr (curvesOut)
            o = evalTable16(sTable1D{uint32_t(s.countA), uint32_t(s.domainA)}, o, s.curvesA[size_t(i)].data());
        dst[i] = o;
    }
}

bool curveIsIdentity(const std::vector<uint16_t>& t)
{
    const size_t n = t.size();
    if (n == 0)
        return true;
    for (size_t i = 0; i < n; ++i) {
        const float ideal = n > 1 ? float(i) * 65535.0f / float(n - 1) : 0.0f;
        if (std::abs(int32_t(t[i]) - int32_t(ideal + 0.5f)) > 3)
            return false;
    }
    return true;
}

sMatrix3 colorantMatrix(const cProfile& p, bool& ok)
{
    const sCIEXYZ* r = p.tag<sCIEXYZ>(fourCC("rXYZ"));
    const sCIEXYZ* g = p.tag<sCIEXYZ>(fourCC("gXYZ"));
    const sCIEXYZ* b = p.tag<sCIEXYZ>(fourCC("bXYZ"));
    ok = r && g && b;
    sMatrix3 m;
    if (ok)
        m = sMatrix3{{r->X, g->X, b->X, r->Y, g->Y, b->Y, r->Z, g->Z, b->Z}};
    return m;
}

bool trcCurves(const cProfile& p, cToneCurve out[3])
{
    const uint32_t codes[3] = {fourCC("rTRC"), fourCC("gTRC"), fourCC("bTRC")};
    for (int i = 0; i < 3; ++i) {
        const cToneCurve* c = p.tag<cToneCurve>(codes[i]);
        if (!c)
            return false;
        out[i] = *c;
    }
    return true;
}

}  // namespace

void cMatrixShaper::swap(cMatrixShaper& o)
{
    std::swap(flags, o.flags);
    std::swap(matrix, o.matrix);
    std::swap(countA, o.countA);
    std::swap(domainA, o.domainA);
    curvesA.swap(o.curvesA);
    std::swap(countB, o.countB);
    std::swap(domainB, o.domainB);
    curvesB.swap(o.curvesB);
    std::swap(evaluator, o.evaluator);
}

void cMatrixShaper::setMatrix(const sMatrix3& m)
{
    bool identity = true;
    for (int i = 0; i < 9; ++i)
        identity = identity && std::fabs(m.m[i] - (i % 4 == 0 ? 1.0f : 0.0f)) <= 1e-5f;
    if (identity)
        return;
    for (int i = 0; i < 9; ++i) {
        // Colorants read from a profile may be anything; keep the 15.16 range.
        const float v = m.m[i] * 65536.0f;
        const double r = double(v < 0 ? v - 0.5f : v + 0.5f);
        matrix[i] = std::isfinite(r) ? int32_t(std::clamp(r, -2147483648.0, 2147483647.0)) : 0;
    }
    flags |= MS_Matrix;
}

bool cMatrixShaper::setCurves(std::array<std::vector<uint16_t>, 3>& set, int32_t& count, int32_t& domain,
                              const cToneCurve* curves)
{
    if (!curves)
        return false;
    bool identity = true;
    for (int i = 0; i < 3 && identity; ++i)
        identity = curveIsIdentity(curves[i].table);
    if (identity)
        return false;
    // One entry count serves the three curves: bring them to the longest.
    cToneCurve c[3] = {curves[0], curves[1], curves[2]};
    equalizeCurveLengths(c, 3);
    for (int i = 0; i < 3; ++i)
        set[size_t(i)] = c[i].table;
    count = int32_t(set[0].size());
    domain = count ? count - 1 : 0;
    return true;
}

void cMatrixShaper::Build(const sMatrix3& m, const cToneCurve* curves, uint32_t encoding)
{
    cMatrixShaper fresh;
    fresh.flags = encoding & (MS_DeviceIn | MS_DeviceOut);
    fresh.setMatrix(m);
    if (fresh.setCurves(fresh.curvesA, fresh.countA, fresh.domainA, curves))
        fresh.flags |= MS_CurvesA;
    fresh.SelectEvaluator();
    swap(fresh);
}

void cMatrixShaper::Build(const sMatrix3& m, const cToneCurve* inputCurves, const cToneCurve* outputCurves,
                          uint32_t encoding)
{
    cMatrixShaper fresh;
    fresh.flags = encoding & (MS_DeviceIn | MS_DeviceOut);
    fresh.setMatrix(m);
    if (fresh.setCurves(fresh.curvesA, fresh.countA, fresh.domainA, outputCurves))
        fresh.flags |= MS_CurvesA;
    if (fresh.setCurves(fresh.curvesB, fresh.countB, fresh.domainB, inputCurves))
        fresh.flags |= MS_CurvesB;
    fresh.SelectEvaluator();
    swap(fresh);
}

void cMatrixShaper::SelectEvaluator()
{
    const bool devIn = flags & MS_DeviceIn, devOut = flags & MS_DeviceOut;
    const uint32_t extra = flags & 0x07;
    Evaluator e = nullptr;
    if (devIn && devOut) {
        static const Evaluator t[8] = {
            evalStage<In::Device, false, Out::Device, false>, evalStage<In::Device, true, Out::Device, false>,
            evalStage<In::Device, false, Out::Device, true>,  evalStage<In::Device, true, Out::Device, true>,
            evalStage<In::CurvesB, false, Out::Device, false>, evalStage<In::CurvesB, true, Out::Device, false>,
            evalStage<In::CurvesB, false, Out::Device, true>,  evalStage<In::CurvesB, true, Out::Device, true>};
        e = t[extra];
    } else if (devIn) {
        static const Evaluator t[4] = {
            evalStage<In::Device, false, Out::XYZ16, false>, evalStage<In::Device, true, Out::XYZ16, false>,
            evalStage<In::CurvesA, false, Out::XYZ16, false>, evalStage<In::CurvesA, true, Out::XYZ16, false>};
        if (extra <= 3)
            e = t[extra];
    } else {
        static const Evaluator t[4] = {
            evalStage<In::XYZ16, false, Out::Device, false>, evalStage<In::XYZ16, true, Out::Device, false>,
            evalStage<In::XYZ16, false, Out::Device, true>, evalStage<In::XYZ16, true, Out::Device, true>};
        if (extra <= 3)
            e = t[extra];
    }
    if (!e)
        qFatal("Unexpected flag combination: %x\n", flags);
    evaluator = e;
}

cMatrixShaper& cMatrixShaper::FromInputProfile(const cProfile& p, cMatrixShaper& stage)
{
    cMatrixShaper s;
    if (p.colorSpace == fourCC("GRAY")) {
        const cToneCurve* k = p.tag<cToneCurve>(fourCC("kTRC"));
        if (k) {
            const sCIEXYZ W = p.illuminant;
            const sMatrix3 m{{W.X / 3, W.X / 3, W.X / 3, W.Y / 3, W.Y / 3, W.Y / 3, W.Z / 3, W.Z / 3, W.Z / 3}};
            cToneCurve c[3];
            if (p.pcs == fourCC("Lab "))
                grayCurveToXYZCurves(*k, c);
            else
                c[0] = c[1] = c[2] = *k;
            s.Build(m, c, MS_DeviceIn);
        }
    } else {
        bool ok;
        const sMatrix3 m = colorantMatrix(p, ok);
        cToneCurve c[3];
        if (ok && trcCurves(p, c))
            s.Build(m, c, MS_DeviceIn);
    }
    stage.swap(s);
    return stage;
}

cMatrixShaper& cMatrixShaper::FromOutputProfile(const cProfile& p, cMatrixShaper& stage)
{
    cMatrixShaper s;
    if (p.colorSpace == fourCC("GRAY")) {
        const cToneCurve* k = p.tag<cToneCurve>(fourCC("kTRC"));
        const float wy = p.illuminant.Y;
        if (k && std::isfinite(1.0f / wy)) {
            cToneCurve fwd[3], c[3];
            if (p.pcs == fourCC("Lab "))
                grayCurveToXYZCurves(*k, fwd);
            else
                fwd[0] = fwd[1] = fwd[2] = *k;
            for (int i = 0; i < 3; ++i)
                reverseCurve(fwd[i], c[i], 0);
            // Luminance alone decides a gray value: every channel gets Y / Yw,
            // so a neutral (W t) reaches the curve of word 0 as t.
            const float r = 1.0f / wy;
            const sMatrix3 m{{0, r, 0, 0, r, 0, 0, r, 0}};
            s.Build(m, c, MS_DeviceOut);
        }
    } else {
        bool ok;
        const sMatrix3 m = colorantMatrix(p, ok);
        sMatrix3 inv;
        cToneCurve fwd[3], c[3];
        if (ok && invertMatrix3(m, inv) && trcCurves(p, fwd)) {
            for (int i = 0; i < 3; ++i)
                reverseCurve(fwd[i], c[i], 0);
            s.Build(inv, c, MS_DeviceOut);
        }
    }
    stage.swap(s);
    return stage;
}

cMatrixShaper& cMatrixShaper::FromProfilePair(const cProfile& in, const cProfile& out, cMatrixShaper& stage)
{
    cMatrixShaper s;
    bool okIn, okOut;
    const sMatrix3 mIn = colorantMatrix(in, okIn);
    const sMatrix3 mOut = colorantMatrix(out, okOut);
    sMatrix3 inv;
    cToneCurve ci[3], fwd[3], co[3];
    if (okIn && okOut && invertMatrix3(mOut, inv) && trcCurves(in, ci) && trcCurves(out, fwd)) {
        for (int i = 0; i < 3; ++i)
            reverseCurve(fwd[i], co[i], 0);
        s.Build(mulMatrix3(inv, mIn), ci, co, MS_DeviceIn | MS_DeviceOut);
    }
    stage.swap(s);
    return stage;
}

}  // namespace CMM
}  // namespace Zelto
