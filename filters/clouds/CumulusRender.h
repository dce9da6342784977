#pragma once
// The cumulus clouds' picture: a field of lattice noise on a reduced grid
// (the longer side 400 elements, kept between renders), the mask reduced to
// the same grid and softened, and up to twenty cloud layers, each a random
// ellipse thresholded against noise and mask, blurred, scaled up and
// composed over the image in the clouds' colour with noise shading.

#include "filters/frame/MaskEffectShell.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <cstdint>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The fields of the cumulus record, in table order.
enum CumulusField
{
    CumulusLayer,
    CumulusEdge,
    CumulusSmoothness,
    CumulusRelief,
    CumulusTransparency,
    CumulusSizeNoise,
    CumulusColor,
    CumulusFieldCount
};

extern const MaskEffectRow kCumulusRows[CumulusFieldCount];

// One cloud layer before colouring: where it lies, its blurred density on
// the reduced grid and the numbers its shading drew.
struct CumulusLayerShape
{
    DataStorage::Rect full;  // on the image
    DataStorage::Rect field; // on the reduced grid
    std::vector<float> density; // the whole grid, row by row
    int offX = 0, offY = 0;
    float cy = 0.f, ry = 1.f;
    float a = 0.f, k = 0.f;
};

// What the clouds keep between renders. The noise field's key is the noise
// size; the layers' key every value but the colour. Both also hold the
// stroke revision and the image size, so a colour change only shades and
// composes the kept layers again.
struct CumulusCache
{
    RenderCacheKey noiseKey;
    std::vector<float> noise;
    int noiseBuilds = 0; // how often the field was made (for the tests)

    RenderCacheKey layersKey;
    std::vector<CumulusLayerShape> layers;
    int layerBuilds = 0; // how often the layers were shaped (for the tests)
};

enum class CumulusOutcome
{
    SourceCopied, // empty mask: the result is the source
    Rendered,
    Cancelled, // the result was not written; the Layer field is -1
};

// Clamps the record in place, then writes the result plane. threads caps
// the worker pool's threads (0: all); the pixels do not depend on it.
CumulusOutcome renderCumulus(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                             const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result,
                             CumulusCache& cache, DataStorage::ProgressData* progress, unsigned threads = 0);

// The reduced grid of an image: the longer side 400, never below 1.
struct CumulusGrid
{
    float scale;
    int width;
    int height;
};
CumulusGrid cumulusGrid(int imageWidth, int imageHeight);

// The value of the noise lattice at (r, c), in [0, 1).
float cumulusLatticeValue(std::int32_t r, std::int32_t c);
// One element of the (unnormalised) noise field.
float cumulusNoise(int x, int y, int sizeNoise);

// Recursive Gaussian of the rectangle (x0, y0)-(x1, y1) of a buffer with
// the given row stride, from src into dst (which may be src); sigma 0
// copies.
void cumulusRecursiveGaussian(int x0, int y0, int x1, int y1, int stride, const float* src, float* dst,
                              float sigma, unsigned threads = 0);

} // namespace Zelto::Document::Filters
