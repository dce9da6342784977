#pragma once
// Three-channel stage of matrix/TRC profiles: input curves, an s15.16 matrix
// and output curves between device words and 16-bit PCS XYZ words.

#include "cmm/ColorMath.h"
#include "cmm/ToneCurve.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace CMM {

class cProfile;

class cMatrixShaper
{
public:
    enum : uint32_t { MS_Matrix = 0x01, MS_CurvesA = 0x02, MS_CurvesB = 0x04, MS_DeviceIn = 0x08, MS_DeviceOut = 0x10 };
    using Evaluator = void (*)(const cMatrixShaper& s, const uint16_t in[3], uint16_t out[3]);

    uint32_t flags = 0;
    int32_t matrix[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};
    int32_t countA = 0, domainA = 0;
    std::array<std::vector<uint16_t>, 3> curvesA;
    int32_t countB = 0, domainB = 0;
    std::array<std::vector<uint16_t>, 3> curvesB;
    Evaluator evaluator = nullptr;

    void swap(cMatrixShaper& other);
    void Build(const sMatrix3& m, const cToneCurve* curves, uint32_t encoding);
    void Build(const sMatrix3& m, const cToneCurve* inputCurves, const cToneCurve* outputCurves, uint32_t encoding);
    void SelectEvaluator();
    void eval(const uint16_t in[3], uint16_t out[3]) const { evaluator(*this, in, out); }

    static cMatrixShaper& FromInputProfile(const cProfile& p, cMatrixShaper& stage);
    static cMatrixShaper& FromOutputProfile(const cProfile& p, cMatrixShaper& stage);
    static cMatrixShaper& FromProfilePair(const cProfile& in, const cProfile& out, cMatrixShaper& stage);

private:
    void setMatrix(const sMatrix3& m);
    bool setCurves(std::array<std::vector<uint16_t>, 3>& set, int32_t& count, int32_t& domain, const cToneCurve* curves);
};

}  // namespace CMM
}  // namespace Zelto
