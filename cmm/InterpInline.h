#pragma once
// Inline forms of the per-pixel kernels for the hot paths of precalculated
// transforms: the 16-bit table interpolation and a tetrahedral interpolation
// of three inputs unrolled for a fixed output count. Each gives exactly the
// words of its out-of-line twin in Interp.cpp, which stays the reference.

#include "cmm/Interp.h"

#include <cstdint>

namespace Zelto {
namespace CMM {
namespace Detail {

inline uint16_t table16(const sTable1D& t, uint16_t x, const uint16_t* table)
{
    if (t.count == 0)
        return x;
    if (x == 0xFFFF || t.domain == 0)
        return table[t.domain];
    const sCell c = position(x, t.domain);
    if (c.frac == 0)
        return table[c.cell];
    return lerp16(table[c.cell], table[c.cell + 1], c.frac);
}

// Cell offset, neighbour offset and fraction of one input of a grid.
struct sAxisStep
{
    uint32_t offset;
    uint32_t step;
    uint32_t frac;
};

// interpTetrahedral for N outputs from the node c000 and the neighbour
// offsets and fractions of the three inputs, by sorting the fractions rather
// than choosing among the kernel's six cases (a choice that random colours
// mispredict). Every row of the kernel's table walks from c000 to c111 one
// axis at a time, largest fraction first:
//   R = (c_a - c000) fa + (c_ab - c_a) fb + (c111 - c_ab) fc.
// Where two fractions are equal both walks give the same R, so any walk that
// follows the sorted fractions gives the table's R exactly.
template <int N>
inline void tetrahedralAt(const uint16_t* c, const sAxisStep& x, const sAxisStep& y, const sAxisStep& z,
                          uint16_t* out)
{
    // Fractions and neighbour offsets sorted largest first by three
    // compare-exchanges; equal fractions may come in either order.
    uint32_t fa = x.frac, fb = y.frac, fc = z.frac, sa = x.step, sb = y.step, sc = z.step;
    const auto order = [](uint32_t& f0, uint32_t& f1, uint32_t& s0, uint32_t& s1) {
        const bool keep = f0 >= f1;
        const uint32_t hiF = keep ? f0 : f1, loF = keep ? f1 : f0, hiS = keep ? s0 : s1, loS = keep ? s1 : s0;
        f0 = hiF;
        f1 = loF;
        s0 = hiS;
        s1 = loS;
    };
    order(fa, fb, sa, sb);
    order(fb, fc, sb, sc);
    order(fa, fb, sa, sb);
    const int64_t f1 = fa, f2 = fb, f3 = fc;
    const uint32_t v1 = sa, v2 = sa + sb, v3 = sa + sb + sc;
    for (int o = 0; o < N; ++o) {
        const int64_t c0 = c[o], c1 = c[v1 + o], c2 = c[v2 + o], c3 = c[v3 + o];
        const int64_t R = (c1 - c0) * f1 + (c2 - c1) * f2 + (c3 - c2) * f3;
        out[o] = uint16_t(c0 + (R + 32767) / 65535);
    }
}

// One input of a grid: where the word falls along the axis of the given stride.
inline sAxisStep axisStep(uint16_t w, uint32_t domain, uint32_t stride)
{
    const sCell c = position(w, domain);
    return sAxisStep{c.cell * stride, w == 0xFFFF ? 0 : stride, c.frac};
}

// interpTetrahedral unrolled for N outputs.
template <int N>
inline void tetrahedral(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g)
{
    const sAxisStep x = axisStep(in[0], p.domain, p.stride[2]), y = axisStep(in[1], p.domain, p.stride[1]),
                    z = axisStep(in[2], p.domain, p.stride[0]);
    tetrahedralAt<N>(g + (x.offset + y.offset + z.offset), x, y, z, out);
}

}  // namespace Detail
}  // namespace CMM
}  // namespace Zelto
