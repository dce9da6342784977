#include "cmm/Interp.h"

#include "cmm/CmmLog.h"
#include "cmm/InterpInline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zelto {
namespace CMM {

using Detail::lerp16;
using Detail::position;

void sInterpParams::set(uint32_t points, uint32_t inputs, uint32_t outputs, uint32_t interpolation)
{
    gridPoints = points;
    nInputs = inputs;
    nOutputs = outputs;
    domain = points ? points - 1 : 0;
    stride[0] = outputs;
    for (int k = 1; k < 8; ++k)
        stride[k] = stride[k - 1] * points;
    choice = uint8_t(interpolation & 0xFF);
}

void sInterpParams::clear()
{
    *this = sInterpParams();
}

void sInterpParams::swap(sInterpParams& other)
{
    std::swap(*this, other);
}

void mulMatrix1516(int32_t out[3], const int32_t m[9], const int32_t v[3])
{
    for (int i = 0; i < 3; ++i) {
        const int64_t s = int64_t(m[3 * i]) * v[0] + int64_t(m[3 * i + 1]) * v[1] +
                          int64_t(m[3 * i + 2]) * v[2] + 32768;
        out[i] = int32_t(s >> 16);  // arithmetic shift: floor division
    }
}

uint16_t evalTable16(const sTable1D& t, uint16_t x, const uint16_t* table)
{
    return Detail::table16(t, x, table);
}

void evalTable16Wide(uint32_t& out, const sTable1D& t, uint16_t x, const uint16_t* table)
{
    out = evalTable16(t, x, table);
}

uint16_t reverseEvalTable16(const sTable1D& t, uint16_t y, const uint16_t* T)
{
    const int64_t d = t.domain;
    if (t.count < 2)
        return y;
    int64_t z = 0;
    if (T[0] == 0) {
        z = d;
        for (int64_t i = 1; i <= d; ++i)
            if (T[i] != 0) {
                z = i;
                break;
            }
    }
    if (y == 0 && z == 0)
        return 0;
    int64_t w = 0;
    for (int64_t i = d; i >= 0 && w < d && T[i] == 0xFFFF; --i)
        ++w;

    int64_t l, h;
    if (z <= 1 && w <= 1) {
        l = 1;
        h = 65536;
    } else {
        if (y == 0)
            return 0;
        l = z >= 2 ? (65535 * (z - 1)) / d - 1 : 1;
        h = w >= 2 ? (65535 * (d - w)) / d + 1 : 65536;
    }
    int64_t m = 0;
    while (h > l) {
        m = (l + h) / 2;
        const int64_t x = m - 1;
        const uint16_t v = x >= 65535 ? T[d] : evalTable16(t, uint16_t(std::max<int64_t>(x, 0)), T);
        if (v == y)
            return uint16_t(std::clamp<int64_t>(x, 0, 65535));
        if (v > y)
            h = x;
        else
            l = m + 1;
    }

    const int64_t x = std::min<int64_t>(std::max<int64_t>(m, 1), 65535);
    const float p = float(x - 1) * 1.5259022e-5f * float(d);
    const int64_t c0 = std::min<int64_t>(int64_t(std::floor(p)), d);
    const int64_t c1 = std::min<int64_t>(int64_t(std::ceil(p)), d);
    if (c0 == c1)
        return uint16_t(x);
    const float y0 = T[c0], y1 = T[c1];
    const float X0 = float(c0) * 65535.0f / float(d);
    const float X1 = float(c1) * 65535.0f / float(d);
    const float a = (y1 - y0) / (X1 - X0);
    if (std::fabs(a) < 0.01f)
        return uint16_t(x);
    const float b = y0 - a * X0;
    const float f = (float(y) - b) / a;
    if (!(f > 0.0f))
        return 0;  // also a NaN, which has no integer value
    if (f >= 65535.0f)
        return 65535;
    return uint16_t(std::min<int64_t>(int64_t(f + 0.5f), 65535));
}

void interpGrid1(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g)
{
    if (p.nOutputs < 1)
        return;
    const auto c = position(in[0], p.domain);
    const uint32_t X0 = c.cell * p.stride[0];
    const uint32_t X1 = in[0] == 0xFFFF ? X0 : X0 + p.stride[0];
    for (uint32_t o = 0; o < p.nOutputs; ++o)
        out[o] = lerp16(g[X0 + o], g[X1 + o], c.frac);
}

namespace {

struct sCube
{
    uint32_t base, dx, dy, dz;
    uint32_t fx, fy, fz;
};

inline sCube cubeOf(const sInterpParams& p, const uint16_t* in)
{
    const auto x = position(in[0], p.domain);
    const auto y = position(in[1], p.domain);
    const auto z = position(in[2], p.domain);
    sCube c;
    c.base = x.cell * p.stride[2] + y.cell * p.stride[1] + z.cell * p.stride[0];
    c.dx = in[0] == 0xFFFF ? 0 : p.stride[2];
    c.dy = in[1] == 0xFFFF ? 0 : p.stride[1];
    c.dz = in[2] == 0xFFFF ? 0 : p.stride[0];
    c.fx = x.frac;
    c.fy = y.frac;
    c.fz = z.frac;
    return c;
}

}  // namespace

void interpTrilinear(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g)
{
    const sCube c = cubeOf(p, in);
    for (uint32_t o = 0; o < p.nOutputs; ++o) {
        const uint16_t* b = g + c.base + o;
        const uint16_t d00 = lerp16(b[0], b[c.dx], c.fx);
        const uint16_t d01 = lerp16(b[c.dz], b[c.dx + c.dz], c.fx);
        const uint16_t d10 = lerp16(b[c.dy], b[c.dx + c.dy], c.fx);
        const uint16_t d11 = lerp16(b[c.dy + c.dz], b[c.dx + c.dy + c.dz], c.fx);
        const uint16_t e0 = lerp16(d00, d10, c.fy);
        const uint16_t e1 = lerp16(d01, d11, c.fy);
        out[o] = lerp16(e0, e1, c.fz);
    }
}

void interpTetrahedral(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g)
{
    const sCube c = cubeOf(p, in);
    const int64_t fx = c.fx, fy = c.fy, fz = c.fz;
    const Detail::sTetra t = Detail::tetrahedron(fx, fy, fz, c.dx, c.dy, c.dz);
    for (uint32_t o = 0; o < p.nOutputs; ++o) {
        const uint16_t* b = g + c.base + o;
        const int64_t c0 = b[0];
        const int64_t R = (int64_t(b[t.o1]) - b[t.s1]) * fx + (int64_t(b[t.o2]) - b[t.s2]) * fy +
                          (int64_t(b[t.o3]) - b[t.s3]) * fz;
        out[o] = uint16_t(c0 + (R + 32767) / 65535);
    }
}

namespace {

template <int M>
void interpGridN(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g)
{
    const auto c = position(in[0], p.domain);
    const uint32_t X0 = c.cell * p.stride[M - 1];
    const uint32_t X1 = in[0] == 0xFFFF ? X0 : X0 + p.stride[M - 1];
    uint16_t T0[16] = {0}, T1[16] = {0};
    if constexpr (M == 4) {
        interpTetrahedral(p, in + 1, T0, g + X0);
        interpTetrahedral(p, in + 1, T1, g + X1);
    } else {
        interpGridN<M - 1>(p, in + 1, T0, g + X0);
        interpGridN<M - 1>(p, in + 1, T1, g + X1);
    }
    const uint32_t n = std::min<uint32_t>(p.nOutputs, 16);
    for (uint32_t o = 0; o < n; ++o)
        out[o] = lerp16(T0[o], T1[o], c.frac);
}

}  // namespace

void interpGrid4(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g) { interpGridN<4>(p, in, out, g); }
void interpGrid5(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g) { interpGridN<5>(p, in, out, g); }
void interpGrid6(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g) { interpGridN<6>(p, in, out, g); }
void interpGrid7(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g) { interpGridN<7>(p, in, out, g); }
void interpGrid8(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g) { interpGridN<8>(p, in, out, g); }

GridRoutine selectGridRoutine(const sInterpParams& p)
{
    switch (p.nInputs) {
    case 1: return interpGrid1;
    case 3: return p.choice ? interpTetrahedral : interpTrilinear;
    case 4: return interpGrid4;
    case 5: return interpGrid5;
    case 6: return interpGrid6;
    case 7: return interpGrid7;
    case 8: return interpGrid8;
    default:
        qFatal("Unsupported restoration (%d channels)\n", int(p.nInputs));
    }
    return nullptr;
}

int32_t gridNodeIndex(const sInterpParams& p, const uint16_t* words, int channels)
{
    if (channels != 1 && channels != 3 && channels != 4) {
        ZCMM_CRITICAL("(internal) %d Channels are not supported on PatchLUT\n", channels);
        return -1;
    }
    const float s = float(p.domain) * 1.5259022e-5f;
    int64_t index = 0;
    for (int k = 0; k < channels; ++k) {
        const float q = float(words[k]) * s;
        const float t = std::trunc(q);
        if (q != t)
            return -1;
        index += int64_t(t) * p.stride[channels - 1 - k];
    }
    return int32_t(index);
}

}  // namespace CMM
}  // namespace Zelto
