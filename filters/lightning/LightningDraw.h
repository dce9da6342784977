#pragma once
// Drawing of a lightning effect's line list into its float buffers: every
// line is clipped to the lines' working rectangle and becomes one bolt (main
// path and branches), stamped into the coverage and glow buffers. What is
// turned into masks and composed afterwards is the effect's business.

#include "filters/lightning/LightningBolt.h"

#include <cstdint>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {
namespace Bolt {

struct Line
{
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The drawing's share of the effect's values, already clamped to their ranges.
struct DrawValues
{
    int size = 20;        // 1..100
    int branching = 1;    // 1..100
    int halo = 0;         // 0..40
    int curvature = 0;    // 0..100
    int brCurvature = 0;  // 0..100
    int attenuation = 1;  // 1..100
    int randomSeed = 0;   // 0..9999
};

// Reused from render to render; only ever grown. Between renders of the
// same size only what the last one wrote is cleared again.
struct DrawBuffers
{
    std::vector<float> coverage, glow, X, Y, T;
    // The 8-bit block a mask is written from.
    std::vector<std::uint8_t> packed;
    std::int32_t width = 0;
    // Where coverage and glow may hold values other than 0 ...
    IntRect dirty;
    // ... and how many coverage elements from its start served as scratch.
    std::size_t scratchUsed = 0;
};

enum class DrawOutcome
{
    Drawn,
    NothingInside, // every line lies outside the image
    Cancelled,
};

// Clips the line to rect (right and bottom exclusive) when an end lies
// outside it. False when the line misses the rectangle (or meets its edges
// in more than two points) and is to be passed over.
bool clipLine(const IntRect& rect, Line& line);

// Draws every line into buffers sized to width x height; work receives the
// rectangle the stamps reached. Progress: a nested stage of
// LinePace::kUnits steps per line whose ends differ. Threads caps the worker threads that clear what
// the render before wrote (0: all).
DrawOutcome drawLines(const std::vector<Line>& lines, const DrawValues& values, std::int32_t width,
                      std::int32_t height, DrawBuffers& buffers, IntRect& work,
                      DataStorage::ProgressData* progress, unsigned threads = 0);

// The glow's rectangle: work grown by 3 x (sigma + 1) and kept inside the
// image. Blurs the glow buffer there in place (deviation sigma + 1, clamped
// to 0..1) with the coverage buffer as scratch, so the coverage must have
// been taken out before. False when cancelled. Threads caps the blur's
// worker threads (0: all); the values do not depend on it.
IntRect glowRect(const IntRect& work, int sigma, std::int32_t width, std::int32_t height);
bool blurGlow(const IntRect& rect, int sigma, std::int32_t width, DrawBuffers& buffers,
              DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Bolt
} // namespace Zelto::Document::Filters
