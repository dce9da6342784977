#pragma once
// The cumulus clouds' picture: a field of lattice noise on a reduced grid
// (the longer side 400 elements, kept between renders), the mask reduced to
// the same grid and softened, and up to twenty cloud layers, each a random
// ellipse thresholded against noise and mask, blurred, scaled up and
// composed over the image in the clouds' colour with noise shading.

#include "filters/MaskEffectShell.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace Document {
namespace Filters {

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

// The noise field between renders; its key is the noise size, the stroke
// revision and the image size.
struct CumulusNoiseCache
{
    RenderCacheKey key;
    std::vector<float> field;
    int builds = 0; // how often the field was made (for the tests)
};

enum class CumulusOutcome
{
    SourceCopied, // empty mask: the result is the source
    Rendered,
    Cancelled, // the result was not written; the Layer field is -1
};

// Clamps the record in place, then writes the result plane.
CumulusOutcome renderCumulus(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                             const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result,
                             CumulusNoiseCache& cache, DataStorage::ProgressData* progress);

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
                              float sigma);

} // namespace Filters
} // namespace Document
} // namespace Zelto
