#pragma once
// The vector form of a flame's merge into one row of the heat field: eight
// field elements at a time with the plain loop's float operations in the
// same order, its branches turned into lane masks, so both store the same
// elements.

namespace Zelto::Document::Filters {

// One flame over one field row.
struct FireMergeRun
{
    float* out = nullptr;       // the field row
    const float* av = nullptr;  // the sideways noise at each element of the row
    const float* bv = nullptr;  // the vertical noise at each element of the row
    const float* xw = nullptr;  // the working column of each element
    float yw = 0.f;             // the row's working row
    float A0 = 0.f, B0 = 0.f;   // the noise at the flame's base point
    float px = 0.f, py = 0.f;   // the flame's warp
    float xLimit = 0.f, yLimit = 0.f;
    // The flame's shape over its blur rectangle (left, top, bw x bh) with a
    // border of zeros; d[0] is working element (left - 1, top - 1).
    const float* d = nullptr;
    int stride = 0;
    int left = 0, top = 0, bw = 0, bh = 0;
};

// Whether the vector form may run: the processor's AVX2 and SIMD level,
// with their overrides for tests (either at 0 keeps the plain loop).
bool fireMergeLanesAvailable();

// Merges elements first.. of the row in whole lane groups up to last;
// returns the first element it left to the plain loop. Call only when
// available.
int fireMergeLanes(const FireMergeRun& run, int first, int last);

} // namespace Zelto::Document::Filters
