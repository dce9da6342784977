#pragma once
// One direction line becomes one bolt: a main path walking in random steps
// from the line's start to its target, side branches growing out of it, and
// every path point stamped as a soft disc into a coverage buffer (saturating
// toward 1) and a glow buffer (additive). The random source is a per-line
// linear congruential state, so a line, its parameters and the image size
// always give the same bolt.

#include "filters/render/EffectRandom.h"

#include <algorithm>
#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {
namespace Bolt {

// Right and bottom exclusive; empty when right <= left or bottom <= top.
struct IntRect
{
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
};

// The smallest rectangle holding both; an empty rectangle becomes box.
void unite(IntRect& into, const IntRect& box);

// The line's random state.
using Random = EffectRandom;

// Seed of a line from its integer ends as stored (before clipping).
std::uint32_t lineSeed(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t randomSeed);

// One line's share of the drawing's progress, and its cancel, polled once
// per step of a path: a line's thousands of branches take far longer than
// the 100 ms a cancel may wait. A line's first units follow the main
// walk's way towards its target, the rest the branches grown (a line has
// at most a few thousand). Reporting changes no random draw and no stamp.
class LinePace
{
public:
    static constexpr std::int32_t kWalkUnits = 64, kBranchUnits = 1024, kUnits = kWalkUnits + kBranchUnits;

    explicit LinePace(DataStorage::ProgressData* progress) : m_progress(progress) {}
    void startLine() { m_reported = 0; }
    // False once the drawing is cancelled.
    bool going() const;
    bool walked(float fraction) { return reach(std::int32_t(fraction * float(kWalkUnits))); }
    bool branched(std::int64_t grown, std::int64_t total)
    {
        return reach(kWalkUnits + std::int32_t(grown * kBranchUnits / std::max<std::int64_t>(total, 1)));
    }
    // Reports what the line has left; false when cancelled.
    bool finishLine() { return reach(kUnits); }

private:
    bool reach(std::int32_t units);
    DataStorage::ProgressData* m_progress;
    std::int32_t m_reported = 0;
};

// The buffers one render stamps into: image-sized, row-major with stride
// image.right, plus the path record of the current line.
struct BoltCanvas
{
    IntRect image;        // 0, 0, W, H
    IntRect work;         // grows with every stamp
    float* coverage = nullptr;
    float* glow = nullptr;
    float* X = nullptr;   // path record
    float* Y = nullptr;
    float* T = nullptr;
    std::int32_t capacity = 0;
    LinePace* pace = nullptr; // none: nothing reported, never stopped
};

// Adds one soft disc of radius r (> 0) and intensity I at (x, y).
void stampDisc(IntRect& work, float x, float y, const IntRect& image, float* coverage, float* glow,
               float r, float I, float F);

// Walks and stamps the main path from (startX, startY) to the target. On
// return radius and intensity hold their last values, recordCount the points
// recorded and the target the last point reached. A cancel (see
// BoltCanvas::pace) ends the walk after the step it came in.
void walkBolt(BoltCanvas& canvas, float startX, float startY, float& targetX, float& targetY,
              float& radius, float& intensity, float F, std::int32_t& recordCount, int Nm,
              Random& random);

struct BranchParams
{
    std::int32_t count = 0;   // record count the main walk returned
    float endRadius = 0.0f;   // its final radius
    float F = 0.0f;           // glow factor
    int branching = 1;        // 1..100
    float attenuation = 0.0f; // Fa = (101 - Attenuation) / 2000
    int Nb = 1;               // branch deviation count
    float alpha = 0.0f;       // line angle
};

// Grows the branches of a line right after its main walk, with the same
// canvas and random state; a cancel ends it after the step it came in.
void growBranches(BoltCanvas& canvas, const BranchParams& params, Random& random);

} // namespace Bolt
} // namespace Zelto::Document::Filters
