#pragma once
// The aurora's picture: curtains of light rising from the direction lines,
// smoothed, optionally deformed, brightened and darkened in patches, and
// composed over the source with the chosen blend mode and opacity. The layer
// is kept between renders, so a change of opacity or blend mode only
// composes again.

#include "filters/aurora/AuroraParams.h"

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <cstdint>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// Owned by the effect and reused from one render to the next.
struct AuroraCache
{
    // The parameters the layer was made from, with opacity 100 and blend
    // mode 0; starts with the defaults so the first render computes.
    AuroraParams key;
    // Bounding box of the layer (empty: no valid layer).
    DataStorage::Rect rect;
    DataStorage::PixelPlane layer;
    // The layer in 16-bit RGBA before its conversion into the source's
    // format; kept so that its tiles are not allocated again every render.
    DataStorage::PixelPlane staging;
    // Colour, alpha, coverage / spot grid, scratch / spot map.
    std::vector<float> R, G, B, A, M, T;
    // Scratch of the three blurs that run beside the one using T when more
    // than one thread smooths the curtains.
    std::vector<float> blurScratch[3];

    bool valid(const AuroraParams& renderKey) const { return !rect.isEmpty() && key == renderKey; }
};

// The grid of bright and dark spots: gw x gh cells over the image plus m
// leading columns and 40 leading rows that the blur's start-up eats.
struct AuroraSpotGrid
{
    std::int64_t gw = 0, gh = 0, m = 0;
    std::int64_t columns() const { return gw + m; }
    std::int64_t rows() const { return gh + 40; }
};
// Grids up to this many cells (or up to the picture's pixel count, when
// larger) are sized exactly as the cell gives them: every square picture's
// grid (at most 2000 + 30 by 2000 + 40 cells, at Rate 1) fits.
constexpr std::int64_t kAuroraSpotGridCells = std::int64_t(1) << 22;
// Sized in 64-bit arithmetic from a cell of Rate x min(W, H) / 2000 pixels,
// however small; the long side of a thin picture is cut back so that the
// grid stays within kAuroraSpotGridCells (or the picture's pixel count).
AuroraSpotGrid auroraSpotGrid(std::int32_t width, std::int32_t height, std::int32_t rate, std::int32_t sigmaXGlow);

// The float buffers are indexed with 32-bit products by the blur; a buffer
// beyond that, or beyond what can be allocated, throws std::bad_alloc (the
// job flow reports it as out of memory) instead of wrapping around.
constexpr std::int64_t kAuroraMaxBufferFloats = 0x7FFFFFFF;
// Grows v to at least count elements (exactly count when exact).
void growAuroraBuffer(std::vector<float>& v, std::int64_t count, bool exact);

enum class AuroraOutcome
{
    Composed,     // the result holds the layer over the source
    SourceCopied, // no line, or nothing visible: the result is the source
    Cancelled,    // the result was not written
};

// Validates params in place, then writes the result plane (same size and
// channels as the source). Threads caps the worker threads of the per-row
// passes (0: all); the pixels do not depend on it.
AuroraOutcome renderAurora(AuroraParams& params, const DataStorage::PixelPlane& source,
                           DataStorage::PixelPlane& result, AuroraCache& cache,
                           DataStorage::ProgressData* progress, unsigned threads = 0);

// The band weight's stand-in for exp(u), u <= 0: a piecewise quadratic that
// reaches 0 at -2.4938.
inline float auroraExp(float u)
{
    if (u > -1.f)
        return 1.f + 0.9664f * u + 0.3536f * u * u;
    if (u > -2.4938f)
        return 0.6464f + 0.2592f * u;
    return 0.f;
}

// Scales the CIELAB lightness of an sRGB colour (0..1) by v and converts
// back, clamped to 0..1.
void auroraScaleLightness(float& r, float& g, float& b, float v);
// CIELAB lightness (0..100) of an sRGB colour, as the final pass computes it.
float auroraLightness(float r, float g, float b);

} // namespace Zelto::Document::Filters
