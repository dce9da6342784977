#pragma once
// The vector form of one row of a night-sky disc or stroke disc laid over
// the layer: eight pixels at a time with the plain loop's float operations
// in the same order, its branches turned into lane masks, so both store
// the same values.

namespace Zelto::Document::Filters {

// One row of the four layer planes (element 0 is column 0), its width and
// the colour. The row must not be written by another thread meanwhile.
struct NightSkyRow
{
    int width = 0;
    float* red = nullptr;
    float* green = nullptr;
    float* blue = nullptr;
    float* alpha = nullptr;
    const float* colour = nullptr;
};

// Whether the vector form may run: the processor's AVX2 and SIMD level,
// with their overrides for tests (either at 0 keeps the plain loop).
bool nightSkyLanesAvailable();

// A disc centred at column x: coverage min(1, (1 - q) h) with
// q = ((x - px)² + dy2) / r2. Lays columns first.. up to last (a last
// group within the row masked to last); returns the first column it left
// to the plain loop. Call only when available.
int nightSkyDiscLanes(const NightSkyRow& row, int first, int last, float x, float dy2, float r2, float h);

// A stroke's disc centred at column cx: where d² = (px - cx)² + dy2 < r2,
// coverage e x ph with e = 2 (w - d) beyond d > w - 0.5, else 1. The same
// contract as above.
int nightSkyStampLanes(const NightSkyRow& row, int first, int last, float cx, float dy2, float r2, float w, float ph);

} // namespace Zelto::Document::Filters
