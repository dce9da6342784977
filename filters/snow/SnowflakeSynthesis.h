#pragma once
// Synthetic snowflake pictures for the snow's scatter brush: a soft grey-scale
// six-armed star with side twigs and ring edges, drawn as a distance field
// around its skeleton, and the random branch structures that make every
// flake of a stroke look different.

#include <cstdint>

#include "datastorage/MatrixDynamic.h"

namespace Zelto::Document::Filters {

struct SnowflakeLevel
{
    bool edge = false;        // ring edge through the level's nodes
    bool twig = true;         // two twigs at every node of the level
    float twigLength = 0.7f;  // fraction of the node's distance from the centre
};

struct SnowflakeStructure
{
    float branchShift = 0.0f; // 0..1: how far out the nodes sit on the arm
    std::int32_t levelCount = 2;
    SnowflakeLevel levels[4] = {{false, true, 0.7f}, {false, true, 0.7f}, {false, false, 0.7f},
                                {false, false, 0.7f}};
};

// Fills branchShift, levelCount and the levels from the scatter seed (the
// state of the effects' generator; up to 15 draws); levels above levelCount are switched off but keep their twig
// length.
void randomSnowflakeStructure(SnowflakeStructure& structure, std::uint32_t& seed);

// The largest arm length the synthesis accepts; larger (and non-finite or
// negative) sizes give an empty image rather than an allocation the brush
// never needs.
constexpr float kSnowflakeMaxArm = 1000.0f;

// Paints the flake of `armCount` arms (six; the quadrant evaluation needs an
// arm set symmetric about both axes) with arm length `size` cells and
// thickness factor `thickness` (0.7..0.95; the line width grows with
// 1 - thickness) into `image`: M x M cells, M = 2R + 1 with
// R = round(size * (3 + (1 - thickness) / 2)), values 0..1, centre (R, R).
void synthesizeSnowflake(MatrixDynamic<float>& image, int armCount, const SnowflakeStructure& structure,
                         float size, float thickness);

} // namespace Zelto::Document::Filters
