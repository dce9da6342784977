#pragma once
// Fixed-point kernels every colour value of the engine depends on: s15.16
// matrix products, 16-bit table interpolation and its inverse, and the grid
// routines of colour lookup tables. All results are exact integers.

#include <cstdint>

namespace Zelto {
namespace CMM {

struct sInterpParams
{
    uint32_t gridPoints = 0;
    uint32_t nInputs = 0;
    uint32_t nOutputs = 0;
    uint32_t domain = 0;
    uint32_t stride[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t choice = 0;  // 0 trilinear, otherwise tetrahedral (three inputs)

    void set(uint32_t points, uint32_t inputs, uint32_t outputs, uint32_t interpolation);
    void clear();
    void swap(sInterpParams& other);
};

// Entry count and last index of a 1-D table of 16-bit words.
struct sTable1D
{
    uint32_t count = 0;
    uint32_t domain = 0;
    static sTable1D of(uint32_t n) { return sTable1D{n, n ? n - 1 : 0}; }
};

using GridRoutine = void (*)(const sInterpParams& p, const uint16_t* in, uint16_t* out,
                             const uint16_t* grid);

void mulMatrix1516(int32_t out[3], const int32_t m[9], const int32_t v[3]);

uint16_t evalTable16(const sTable1D& t, uint16_t x, const uint16_t* table);
void evalTable16Wide(uint32_t& out, const sTable1D& t, uint16_t x, const uint16_t* table);
uint16_t reverseEvalTable16(const sTable1D& t, uint16_t y, const uint16_t* table);

void interpGrid1(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpTrilinear(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpTetrahedral(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpGrid4(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpGrid5(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpGrid6(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpGrid7(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);
void interpGrid8(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* g);

// True when a grid routine exists for the input count (1 and 3 to 8).
inline bool gridInputsSupported(uint32_t inputs) { return inputs == 1 || (inputs >= 3 && inputs <= 8); }
// Fatal for an input count without a routine; callers refuse such tables first.
GridRoutine selectGridRoutine(const sInterpParams& p);

int32_t gridNodeIndex(const sInterpParams& p, const uint16_t* words, int channels);

namespace Detail {
// Cell and fraction of an input word on a domain of d cells.
struct sCell
{
    uint32_t cell;
    uint32_t frac;
};
inline sCell position(uint32_t x, uint32_t d)
{
    // 64-bit so that 1-D tables above 32769 entries index correctly too.
    const int64_t v = int64_t(x) * int64_t(d);
    const int64_t p = v + (v + 32767) / 65535;
    return sCell{uint32_t(p >> 16), uint32_t(p & 0xFFFF)};
}
// Corner offsets of the tetrahedron of interpTetrahedral: c1 = [0] - [1],
// c2 = [2] - [3], c3 = [4] - [5], from the neighbour offsets X, Y, Z.
struct sTetra
{
    uint32_t o1, s1, o2, s2, o3, s3;
};
inline sTetra tetrahedron(int64_t fx, int64_t fy, int64_t fz, uint32_t X, uint32_t Y, uint32_t Z)
{
    if (fx >= fy && fy >= fz)
        return {X, 0, X + Y, X, X + Y + Z, X + Y};
    if (fx >= fz && fz >= fy)
        return {X, 0, X + Y + Z, X + Z, X + Z, X};
    if (fz >= fx && fx >= fy)
        return {X + Z, Z, X + Y + Z, X + Z, Z, 0};
    if (fy >= fx && fx >= fz)
        return {X + Y, Y, Y, 0, X + Y + Z, X + Y};
    if (fy >= fz && fz >= fx)
        return {X + Y + Z, Y + Z, Y, 0, Y + Z, Y};
    return {X + Y + Z, Y + Z, Y + Z, Z, Z, 0};
}
inline uint16_t lerp16(uint32_t a, uint32_t b, uint32_t f)
{
    const int64_t diff = int64_t(b) - int64_t(a);
    return uint16_t(int64_t(a) + ((int64_t(f) * diff + 32768) >> 16));
}
}  // namespace Detail

}  // namespace CMM
}  // namespace Zelto
