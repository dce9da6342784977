#pragma once
// Multi-stage colour lookup table: matrices, curve sets and one sample grid on
// 16-bit words, as read from lut8/lut16/lutAtoB/lutBtoA tags or precalculated.

#include "cmm/ColorMath.h"
#include "cmm/Interp.h"
#include "cmm/ToneCurve.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace CMM {

class cLUT
{
public:
    enum : uint32_t {
        InputMatrix = 0x0001,
        InputCurves = 0x0002,
        Grid = 0x0004,
        OutputCurves = 0x0008,
        PreGridMatrix = 0x0400,
        PreGridCurves = 0x0800,
        PostGridMatrix = 0x1000,
        PostGridCurves = 0x2000,
        OutputLabV4 = 0x4000,
        InputLabV4 = 0x8000,
    };
    enum : uint32_t { SampleInputCurves = 0x2, SampleOutputCurves = 0x8, SampleInspectOnly = 0x40000000 };

    using Evaluator = void (*)(const cLUT& t, const uint16_t* in, uint16_t* out);
    using Sampler = int32_t (*)(const uint16_t* in, uint16_t* out, void* user);

    struct sCurveSet
    {
        int32_t count = 0;
        int32_t domain = 0;
        std::array<cToneCurve, 16> curves;
        sTable1D params() const { return sTable1D{uint32_t(count), uint32_t(domain)}; }
    };

    uint32_t flags = 0;
    uint8_t abShift = 0;
    int32_t inputMatrix[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};
    int32_t nInputs = 0;
    sCurveSet inputCurves;
    sInterpParams grid;
    std::vector<uint16_t> samples;
    GridRoutine gridRoutine = nullptr;
    int32_t nOutputs = 0;
    sCurveSet outputCurves;
    int32_t preMatrix[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};
    int32_t preOffset[3] = {0, 0, 0};
    sCurveSet preCurves;
    int32_t postMatrix[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000};
    int32_t postOffset[3] = {0, 0, 0};
    sCurveSet postCurves;
    uint32_t tagType = fourCC("mft2");
    uint32_t precision = 2;
    Evaluator evaluator = nullptr;

    cLUT() = default;
    // Grid with zeroed samples. Callers check the sizes first (maxSampleCount).
    cLUT(uint32_t gridPoints, uint32_t inputs, uint32_t outputs, uint32_t interpolation);
    cLUT(const cLUT&) = default;
    cLUT& operator=(const cLUT& other);
    void swap(cLUT& other);

    bool isValid() const { return evaluator != nullptr && nInputs != 0 && nOutputs != 0; }

    // Sample count of a grid, 0 when it does not fit 32 signed bits.
    static uint64_t sampleCount(uint32_t gridPoints, uint32_t inputs, uint32_t outputs);

    void SetGrid(uint32_t gridPoints, uint32_t inputs, uint32_t outputs, uint32_t interpolation);
    void SetCurves(int which, const cToneCurve* curves, int available);
    void SetMatrix(uint32_t which, const int32_t matrix[9], const int32_t offsets[3]);
    void SetInterpolation(uint32_t choice);
    void SetNode(const uint16_t* coordinates, const uint16_t* values, int count, int inputs);
    void SelectEvaluator();
    void Eval(const uint16_t* in, uint16_t* out) const { evaluator(*this, in, out); }

    bool Sample(Sampler sampler, void* user, uint32_t sampleFlags);
    float EvalReverse(const uint16_t target[4], uint16_t result[4], const uint16_t hint[4]) const;

    static void evalGeneral(const cLUT& t, const uint16_t* in, uint16_t* out);
};

bool matricesClose(const int32_t a[9], const int32_t b[9], float tolerance);

}  // namespace CMM
}  // namespace Zelto
