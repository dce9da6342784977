#pragma once
// The frost's picture: the painted mask blurred into a growth field, a
// crystal pattern grown from thinned seeds of the mask by diffusion-limited
// aggregation (walkers start where the field allows, so the frost reaches a
// little past the mask), the ice painted around the pattern over the image
// and a shadow along the ice's upper-left edges. The field, the pattern and
// the iced image are kept between renders, each under the values that
// shaped it and the image size.

#include "filters/frost/FrostPasses.h"
#include "filters/frame/MaskEffectShell.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The fields of the frost record, in table order.
enum FrostField
{
    FrostThickness,
    FrostFill,
    FrostBranching,
    FrostFreeze,
    FrostTransparency,
    FrostShadow,
    FrostUniformity,
    FrostColor,
    FrostFieldCount
};

extern const MaskEffectRow kFrostRows[FrostFieldCount];

// The growth generator every frost render of the process continues (1 at
// program start); the seed thinning draws on from where the last growth
// left it.
FrostGrowthRandom& frostGrowthRandom();

// The three cached stages. A stage's key is cleared when the stage starts
// and set when it completes, so a cancelled stage is never reused.
struct FrostCache
{
    RenderCacheKey fieldKey;  // Thickness
    RenderCacheKey growthKey; // Thickness, Fill, Branching
    RenderCacheKey iceKey;    // Uniformity, Freeze, Transparency, Color, element type
    DataStorage::DataChannel field;   // float
    DataStorage::DataChannel pattern; // 8-bit
    DataStorage::DataChannel mark;    // 8-bit
    DataStorage::PixelPlane ice;
    // How often each stage ran to the end (for the tests).
    int fieldBuilds = 0;
    int growthBuilds = 0;
    int iceBuilds = 0;
    // What the last growth did (for the benchmarks): the sweeps' draws of
    // the elements, the walkers started, the walker steps they took as the
    // growth counts them, and how many of those were taken one by one and
    // how many jumps took the rest.
    struct GrowthCounts
    {
        std::int64_t elementDraws = 0;
        std::int64_t walks = 0;
        std::int64_t walkSteps = 0;
        std::int64_t singleSteps = 0;
        std::int64_t jumps = 0;
    } growthCounts;
};

enum class FrostOutcome
{
    SourceCopied, // empty mask or an image the frost cannot paint
    Rendered,
    Cancelled, // the result was not written; the Thickness field is -1
};

// Clamps the record's values to 0..100 in place, then writes the result. A
// run that is cancelled, or returns with the cancel flag set, marks the
// record (Thickness -1) so that it no longer equals the values it was
// asked for. The blur, the field, the growth's grids and its look at the
// field use at most `threads` of the worker pool (0: all); the walks run in
// order on the calling thread. The pixels are the same for every count.
FrostOutcome renderFrost(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                         const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result, FrostCache& cache,
                         DataStorage::ProgressData* progress, unsigned threads = 0);

// The recursive Gaussian of one line of n samples, stride apart, in place;
// w holds n floats.
void frostGaussianLine(float* line, int n, std::ptrdiff_t stride, float sigma, float* w);

} // namespace Zelto::Document::Filters
