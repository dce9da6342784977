#pragma once
// The "as ice" look of the scatter brush: a snowflake picture cut at one half
// into a crystal skeleton, grown by random walkers that freeze where they
// touch it (copied into the twelve positions of a snowflake's symmetry), and
// painted as small square spots into a coverage and a shade matrix.

#include <cstdint>

#include "datastorage/MatrixDynamic.h"

namespace Zelto::Document::Filters {

struct IceCrystal
{
    MatrixDynamic<unsigned char> alpha;   // coverage, one value for the whole crystal
    MatrixDynamic<unsigned char> shade;   // brightness per spot
    MatrixDynamic<unsigned char> scratch; // after smoothing: the unsmoothed shade
};

// `seed` 0..9999 starts the pass's own generator (the scatter seed is left
// alone); `density` is the brush's ice density / 100. Flakes narrower or
// lower than 2 cells give all-zero matrices of their size.
void buildIceCrystal(const MatrixDynamic<float>& flake, std::int32_t seed, bool smooth, float density,
                     IceCrystal& ice);

// Mean of the (2rx + 1) x (2ry + 1) window clipped to the w x h matrix,
// rounded to the nearest byte; source and destination must differ.
void boxMean8(int rx, int ry, int width, int height, const unsigned char* source, unsigned char* destination);

} // namespace Zelto::Document::Filters
