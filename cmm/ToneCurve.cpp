#include "cmm/ToneCurve.h"

#include "cmm/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Zelto {
namespace CMM {

void cToneCurve::swap(cToneCurve& other)
{
    std::swap(checksum, other.checksum);
    std::swap(type, other.type);
    std::swap(params, other.params);
    table.swap(other.table);
}

int parametricParamCount(int m)
{
    static const int counts[6] = {0, 1, 3, 4, 5, 7};
    return m >= 0 && m <= 5 ? counts[m] : 0;
}

uint16_t quantizeWord(float v)
{
    if (!(v > 0))
        return 0;  // negative, zero or not a number
    if (v >= 65535.0f)
        return 65535;
    return uint16_t(std::min(int32_t(v + 0.5f), 65535));
}

namespace {

float evalParametric(int t, const float* p, float x)
{
    const float g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
    switch (t) {
    case 1: return std::pow(x, g);
    case 2: {
        if (x < -b / a)
            return 0;
        const float v = a * x + b;
        return v > 0 ? std::pow(v, g) : 0;
    }
    case 3:
        if (x < -b / a)
            return c;
        return std::pow(a * x + b, g) + c;
    case 4: {
        if (x < d)
            return c * x;
        const float v = a * x + b;
        return v > 0 ? std::pow(v, g) : 0;
    }
    case 5:
        if (x < d)
            return c * x + f;
        return std::pow(a * x + b, g) + e;
    case -1: return std::pow(x, 1.0f / g);
    case -2: return std::max(0.0f, (std::pow(x, 1.0f / g) - b) / a);
    case -3:
        if (x < c)
            return -b / a;
        return std::max(0.0f, (std::pow(x - c, 1.0f / g) - b) / a);
    case -4:
        if (std::pow(a * d + b, g) > x)
            return x / c;
        return (std::pow(x, 1.0f / g) - b) / a;
    case -5:
        if (std::pow(a * d + b, g) + e > x)
            return (x - f) / c;
        return (std::pow(x - e, 1.0f / g) - b) / a;
    default: return 0;
    }
}

inline uint16_t evenInput(uint32_t i, uint32_t n)
{
    if (n < 2)
        return 0;
    return quantizeWord(float(i) * 65535.0f / float(n - 1));
}

}  // namespace

cToneCurve& buildParametricCurve(cToneCurve& curve, uint32_t count, int32_t type, const float* params)
{
    const uint32_t n = std::min<uint32_t>(count, 65530);
    const int mag = type < 0 ? -type : type;
    if (mag < 1 || mag > 5)
        qFatal("Unsupported parametric curve type=%d\n", mag - 1);
    curve.checksum = 0;
    curve.type = type;
    std::fill(curve.params, curve.params + 10, 0.0f);
    std::copy(params, params + parametricParamCount(mag), curve.params);
    curve.table.assign(n, 0);
    for (uint32_t i = 0; i < n; ++i) {
        const float x = n > 1 ? float(i) / float(n - 1) : 0.0f;
        curve.table[i] = quantizeWord(evalParametric(type, curve.params, x) * 65535.0f);
    }
    curve.checksum = curveChecksum(curve);
    return curve;
}

uint32_t curveChecksum(const cToneCurve& curve)
{
    uint32_t r = 0xFFFFFFFFu;
    auto feed = [&r](const uint8_t* bytes, size_t len) {
        for (size_t i = 0; i < len; ++i)
            for (int bit = 7; bit >= 0; --bit) {
                const uint32_t top = r >> 31;
                r = (r << 1) | ((bytes[i] >> bit) & 1u);
                if (top)
                    r ^= 0x04C11DB7u;
            }
    };
    auto feed32 = [&feed](uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        feed(b, 4);
    };
    feed32(uint32_t(curve.type));
    for (float p : curve.params) {
        uint32_t bits;
        std::memcpy(&bits, &p, 4);
        feed32(bits);
    }
    feed32(uint32_t(curve.table.size()));
    for (uint16_t e : curve.table) {
        const uint8_t b[2] = {uint8_t(e), uint8_t(e >> 8)};
        feed(b, 2);
    }
    return ~r;
}

cToneCurve buildCurveFromSamples(const std::vector<float>& samples, float maximum)
{
    cToneCurve c;
    c.table.resize(samples.size());
    const float scale = 65535.0f / maximum;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float s = samples[i];
        if (s <= 0)
            c.table[i] = 0;
        else if (s >= maximum)
            c.table[i] = 65535;
        else
            c.table[i] = quantizeWord(s * scale);
    }
    return c;
}

std::vector<float> sampleCurve(const cToneCurve& curve, uint32_t n)
{
    std::vector<float> out(n);
    for (uint32_t i = 0; i < n; ++i)
        out[i] = float(curve.eval(evenInput(i, n)));
    return out;
}

void resampleCurve(cToneCurve& curve, uint32_t n)
{
    if (curve.table.size() == n)
        return;
    const std::vector<float> s = sampleCurve(curve, n);
    cToneCurve r = buildCurveFromSamples(s, 65535.0f);
    std::copy(curve.params, curve.params + 10, r.params);
    curve.table.swap(r.table);
    curve.checksum = 0;
    curve.type = 0;
}

void equalizeCurveLengths(cToneCurve* curves, int count)
{
    size_t longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, curves[i].table.size());
    for (int i = 0; i < count; ++i)
        if (curves[i].table.size() != longest)
            resampleCurve(curves[i], uint32_t(longest));
}

cToneCurve& reverseCurve(const cToneCurve& source, cToneCurve& destination, uint32_t n)
{
    if (n == 0)
        n = uint32_t(source.table.size());
    if (source.type >= 1 && source.type <= 5 && source.checksum == curveChecksum(source)) {
        float p[10];
        std::copy(source.params, source.params + 10, p);
        return buildParametricCurve(destination, n, -source.type, p);
    }
    cToneCurve r;
    std::copy(destination.params, destination.params + 10, r.params);
    r.table.resize(n);
    const sTable1D t = source.params1D();
    for (uint32_t i = 0; i < n; ++i)
        r.table[i] = reverseEvalTable16(t, evenInput(i, n), source.table.data());
    destination.swap(r);
    return destination;
}

cToneCurve& joinCurves(cToneCurve& result, const cToneCurve& first, const cToneCurve& second)
{
    std::vector<uint16_t> t(256);
    const sTable1D s = second.params1D();
    for (uint32_t i = 0; i < 256; ++i)
        t[i] = reverseEvalTable16(s, first.eval(uint16_t(i * 257)), second.table.data());
    result.checksum = 0;
    result.type = 0;
    result.table.swap(t);
    return result;
}

bool isCurveNonDecreasing(const cToneCurve& c)
{
    for (size_t i = c.table.size(); i-- > 1;)
        if (c.table[i - 1] > c.table[i])
            return false;
    return true;
}

bool isCurveFullRange(const cToneCurve& c)
{
    return !c.table.empty() && c.table.front() == 0 && c.table.back() == 65535;
}

void linearizeCurveToe(cToneCurve& c)
{
    if (c.table.size() < 50)
        return;
    const size_t k = c.table.size() / 50;
    const float slope = float(c.table[k]) / float(k);
    for (size_t i = 0; i < k; ++i)
        c.table[i] = quantizeWord(float(i) * slope);
}

void buildLabInputCurves(cToneCurve curves[3])
{
    cToneCurve L;
    L.table.resize(257);
    for (uint32_t i = 0; i < 256; ++i)
        L.table[i] = uint16_t(i * 257);
    L.table[256] = 65535;
    curves[0] = L;
    const float g[1] = {1.0f};
    buildParametricCurve(curves[1], 257, 1, g);
    curves[2] = curves[1];
}

void grayCurveToXYZCurves(const cToneCurve& gray, cToneCurve curves[3])
{
    for (int k = 0; k < 3; ++k) {
        curves[k] = cToneCurve();
        curves[k].table.resize(4096);
    }
    for (uint32_t i = 0; i < 4096; ++i) {
        const uint16_t v = gray.eval(evenInput(i, 4096));
        const float L = float(v) * 100.0f * (1.0f / 65535.0f);
        const sCIEXYZ xyz = Lab2XYZ(sCIELab{L, 0, 0});
        curves[0].table[i] = quantizeWord(xyz.X * 65535.0f / 0.9642f);
        curves[1].table[i] = quantizeWord(xyz.Y * 65535.0f);
        curves[2].table[i] = quantizeWord(xyz.Z * 65535.0f / 0.8249f);
    }
}

}  // namespace CMM
}  // namespace Zelto
