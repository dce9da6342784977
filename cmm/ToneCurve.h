#pragma once
// One-dimensional tone curves: 16-bit tables over evenly spaced inputs, built
// from ICC parametric functions, from samples, or read from profiles.

#include "cmm/Interp.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace CMM {

struct cToneCurve
{
    uint32_t checksum = 0;
    int32_t type = 0;  // 0 table, 1..5 parametric, -1..-5 inverse parametric
    float params[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint16_t> table;

    sTable1D params1D() const { return sTable1D::of(uint32_t(table.size())); }
    uint16_t eval(uint16_t x) const { return evalTable16(params1D(), x, table.data()); }
    void swap(cToneCurve& other);
};

int parametricParamCount(int typeMagnitude);

cToneCurve& buildParametricCurve(cToneCurve& curve, uint32_t count, int32_t type, const float* params);
uint32_t curveChecksum(const cToneCurve& curve);
cToneCurve buildCurveFromSamples(const std::vector<float>& samples, float maximum);
std::vector<float> sampleCurve(const cToneCurve& curve, uint32_t n);
void resampleCurve(cToneCurve& curve, uint32_t n);
cToneCurve& reverseCurve(const cToneCurve& source, cToneCurve& destination, uint32_t n);
cToneCurve& joinCurves(cToneCurve& result, const cToneCurve& first, const cToneCurve& second);
bool isCurveNonDecreasing(const cToneCurve& curve);
bool isCurveFullRange(const cToneCurve& curve);
void linearizeCurveToe(cToneCurve& curve);
void buildLabInputCurves(cToneCurve curves[3]);
void grayCurveToXYZCurves(const cToneCurve& gray, cToneCurve curves[3]);

// Brings every curve of a set to the length of its longest curve, so that a
// set can be evaluated with one entry count.
void equalizeCurveLengths(cToneCurve* curves, int count);

// nearest() of the engine on a float, limited to the 16-bit range; a value
// that is not a number gives 0.
uint16_t quantizeWord(float v);

}  // namespace CMM
}  // namespace Zelto
