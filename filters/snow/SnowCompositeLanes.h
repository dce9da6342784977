#pragma once
// The snow composite's per-pixel constants and the vector form of its row
// loop: eight pixels at a time with the plain loop's float operations in
// the same order, its branches turned into lane masks, so both store the
// same elements.

#include <cstdint>

namespace Zelto::Document::Filters {

// Per-call constants of the composite.
struct SnowBlend
{
    bool desaturate = false, coldHard = false, coldSoft = false, origin = false;
    float d = 0.f, c = 0.f, c2 = 0.f;
};

// One run of pixels of a tile row: the source's and the result's red,
// green, blue and alpha (of the element type), the four coverage layers
// united first and the near flakes (null: not in use here), the fore fog's
// 8-bit red, green, blue and alpha (null: not in use here) and the row's
// source-colour weight.
struct SnowCompositeRun
{
    const void* source[4] = {};
    void* result[4] = {};
    const float* layers[5] = {};
    const std::uint8_t* fore[4] = {};
    float origin = 0.f;
};

// Whether the vector form may run: the processor's AVX2 and SIMD level,
// with their overrides for tests (either at 0 keeps the plain loop).
bool snowCompositeLanesAvailable();

// Composes the run's first n pixels rounded down to a whole number of lane
// groups of elements of type (ElemU8, ElemU16, ElemF32); returns how many
// it did, the rest is the plain loop's. Call only when available.
int snowCompositeLanes(int type, const SnowBlend& bl, const SnowCompositeRun& run, int n);

} // namespace Zelto::Document::Filters
