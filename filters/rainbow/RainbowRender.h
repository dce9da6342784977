#pragma once
// The rainbow's picture: a spectral band (or a pale, noisy fogbow) along the
// arc through the three points, with soft edges and round, fading ends,
// drawn once into a cached layer and composed over the source with the
// user's transparency, held back where the shield is painted. A render
// whose bow is unchanged only composes again.

#include "filters/rainbow/RainbowParams.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"

#include <QPointF>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

class PerlinNoiseGen;

// Owned by the effect and reused from one render to the next.
struct RainbowCache
{
    RainbowCache();
    ~RainbowCache();

    // The bow parameters the layer was drawn from, with the size and pixel
    // format of its source; no bow until drawn.
    RainbowParams bowParams;
    QSize bowSize;
    DataStorage::PixelFormat bowFormat;
    bool bowValid = false;
    DataStorage::PixelPlane layer;
    // The layer's pixels the bow covers (empty: no bow).
    DataStorage::Rect rect;
    // The parts of rect the composition visits: per band of tile rows, the
    // tiles left and right of the middle that hold any of the bow, so the
    // empty inside of the ring is not composed again on every re-run.
    DataStorage::RectSet pieces;
    // The shield as the last render copied it, at the revision given (-1:
    // none).
    DataStorage::DataChannel mask;
    std::int32_t maskRevision = -1;
    std::unique_ptr<PerlinNoiseGen> noise;

    // The next render draws the bow and copies the shield again.
    void invalidate();
    // Frees the planes (an effect going inactive).
    void release();
};

// The arc from angle start to end (start < end, counter-clockwise with y up)
// that runs from one end point through the middle one to the other; false
// when the points have no circle.
struct RainbowArc
{
    double cx = 0, cy = 0, r = -1;
    double start = 0, end = 0;
};
bool rainbowArc(const QPointF& p0, const QPointF& p1, const QPointF& p2, RainbowArc& arc);

// Band width in pixels for a w x h picture: min(w, h) x width / 800 + 1.
double rainbowBandWidth(int width, int height, std::int32_t bowWidth);

// The fading of the band's round cap at a pixel past the arc's end: 1 at
// the nearer end point falling to 0 at wPx from it; -1 (nothing drawn) at
// wPx or more. The end points count truncated to integers; the squared
// distances are taken in 64 bits, so points dragged far outside the image
// give no wrapped distances.
float rainbowCapFactor(int x, int y, const QPointF& pt0, const QPointF& pt2, double wPx);

// The colour table across the band: 2n + 1 rows of red, green, blue and
// alpha (n = band width rounded half away from zero); row j lies j - n
// pixels outside the circle. The spectral colours of a rainbow are softened
// by a Gaussian along the rows; a fogbow's are not.
std::vector<float> rainbowColourTable(double bandWidth, bool reverse, bool white, int& n);

// Separable Gaussian over interleaved four-float pixels, edges renormalised.
// Channels with their flag off are copied. With alphaIndex 0..3 the others
// are blurred premultiplied by that channel; 4 or more turns that off.
// scratch may be null (a buffer of width x height x 4 floats is made).
void gaussianBlurRGBA(int width, int height, const float* src, int srcStride, float* dst, int dstStride,
                      const bool flags[4], float* scratch, const std::vector<float>& kernel,
                      DataStorage::ProgressData* progress, unsigned alphaIndex);

enum class RainbowOutcome
{
    Composed, // the result holds the bow over the source
    NoBow,    // no circle, too small or outside: the result was not touched
    Cancelled,
};

// Clamps params in place and renders into result (which the caller filled
// with the source). On a failed or cancelled run the fields that force the
// next run are reset (BowWidth -1, Transparency -1 or strokesRevision 0).
// threads caps the workers of the drawing and the composition (0: all);
// the pixels do not depend on it.
RainbowOutcome renderRainbow(RainbowParams& params, const DataStorage::PixelPlane& source,
                             const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result,
                             RainbowCache& cache, DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Zelto::Document::Filters
