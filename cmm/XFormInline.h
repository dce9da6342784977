#pragma once
// Bodies of the precalculated tetrahedral per-pixel entries, inline, so that
// a row loop which recognises the entry can evaluate it without the call
// through the member pointer. The members of cXForm are these same bodies.

#include "cmm/InterpInline.h"
#include "cmm/XForm.h"

#include <cstdint>

namespace Zelto {
namespace CMM {

// Where each 8-bit sample falls on the grid of a precalculated tetrahedral
// table, through its input curves when it has them, or on a bare grid of four
// inputs (axis and record for inputs 1..3, first for input 0).
struct sPrecalcAxes
{
    Detail::sAxisStep axis[3][256];
    Detail::sAxisStep first[256];
    bool fourInputs = false;
    // The same steps as four 32-bit lanes per sample for the batched row
    // loops: the cell offset in lane 0, the fraction in word 2 + k and the
    // neighbour offset in word 5 + k of input k (other words 0). Adding the
    // records of the three inputs gives the node offset and all six fields.
    // Filled only when every neighbour offset sum fits 16 bits (narrow).
    alignas(16) uint32_t record[3][256][4];
    bool narrow = false;
};

namespace Detail {

// True when every walk from a node of the grid to its far corner (the three
// neighbour offsets together) fits 16 bits, as the batched loops add them.
inline bool narrowSteps(const sInterpParams& g)
{
    return uint64_t(g.stride[0]) + g.stride[1] + g.stride[2] <= 0xFFFF;
}

// A word whose two bytes are equal is an 8-bit sample (v * 257).
inline bool isEightBitWord(uint16_t w)
{
    return (w & 0xFF) == (w >> 8);
}

inline void precalcTetrahedral(const cXForm& xf, const uint16_t* in, uint16_t* out)
{
    // The common output counts through the unrolled twin of the kernel.
    switch (xf.precalc.grid.nOutputs) {
    case 3: tetrahedral<3>(xf.precalc.grid, in, out, xf.precalc.samples.data()); break;
    case 4: tetrahedral<4>(xf.precalc.grid, in, out, xf.precalc.samples.data()); break;
    default: interpTetrahedral(xf.precalc.grid, in, out, xf.precalc.samples.data()); break;
    }
}

inline void precalcCurvesTetrahedral(const cXForm& xf, const uint16_t* in, uint16_t* out)
{
    // The position of an 8-bit sample is tabulated; any other word takes the
    // table's own evaluator.
    if (!isEightBitWord(in[0]) || !isEightBitWord(in[1]) || !isEightBitWord(in[2])) {
        xf.precalc.Eval(in, out);
        return;
    }
    const sAxisStep& x = xf.precalcAxes->axis[0][in[0] & 0xFF];
    const sAxisStep& y = xf.precalcAxes->axis[1][in[1] & 0xFF];
    const sAxisStep& z = xf.precalcAxes->axis[2][in[2] & 0xFF];
    const uint16_t* c = xf.precalc.samples.data() + (x.offset + y.offset + z.offset);
    if (xf.precalc.grid.nOutputs == 3)
        tetrahedralAt<3>(c, x, y, z, out);
    else
        tetrahedralAt<4>(c, x, y, z, out);
}

}  // namespace Detail
}  // namespace CMM
}  // namespace Zelto
