#pragma once
// The rain's picture: streaks drawn from a fixed seed at random positions
// inside the painted mask, softened with a small Gaussian (the channel blur's
// three extended box passes per axis, limited to the image), kept between
// renders, and laid over the image as light, semi-transparent strokes
// around the mask.

#include "filters/frame/MaskEffectShell.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// The fields of the rain record, in table order. SizeRain is a real row
// (hundredths).
enum RainField
{
    RainDen,
    RainLineRain,
    RainSizeRain,
    RainAngle,
    RainDev,
    RainSigmaI,
    RainFieldCount
};

extern const MaskEffectRow kRainRows[RainFieldCount];

// What one drawing of the streaks did: the positions looked at, the
// streaks placed, the pixels of their bounding boxes inside the image (what
// measuring every streak over its box would measure), the pixels measured
// and the pixels written.
struct RainStreakCounts
{
    std::int64_t positions = 0, streaks = 0, boxPixels = 0, measured = 0, written = 0;
};

// The blurred streak layer between renders (float, the image's size, 0
// outside the work rectangle it was drawn for). Its key holds every field
// but the transparency, the stroke revision and the image size.
struct RainStreakCache
{
    RenderCacheKey key;
    DataStorage::DataChannel layer;
    int draws = 0; // how often a layer was completed (for the tests)
    RainStreakCounts counts; // of the last completed layer (for the benchmarks)
};

enum class RainOutcome
{
    SourceCopied, // empty mask or no opacity: the result is the source, the cache untouched
    Drawn,        // a new layer was drawn, blurred and composed
    Composed,     // the cached layer was composed again
    Cancelled,    // Den (drawing) or SigmaI (composition) of the record is -1
};

// Clamps the record in place, then writes the result plane. A cancelled
// drawing leaves the source copy in the result and the cache as it was.
RainOutcome renderRain(MaskEffectParams& params, const DataStorage::PixelPlane& source,
                       const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result,
                       RainStreakCache& cache, DataStorage::ProgressData* progress);

// The margin around the mask's bounds that holds every streak centred in it.
int rainMargin(int lineRain, float sizeRain);

// Draws the streaks of one layer into buffer (the work rectangle
// (left, top, w, h) of an imageW x imageH image, rows packed) from the work
// rectangle's mask bytes; every element is written, 0 where no streak
// reaches. Returns false when cancelled (the buffer then holds no layer).
bool drawRainStreaks(const MaskEffectParams& params, int imageW, int imageH, int left, int top, int w, int h,
                     const std::uint8_t* mask, float* buffer, DataStorage::ProgressData* progress,
                     RainStreakCounts* counts = nullptr);

} // namespace Zelto::Document::Filters
