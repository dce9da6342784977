#pragma once
// Streak noise at an oblique angle for pictures whose diagonal square would
// cost far more than the picture itself (long thin strips): only the rows of
// the square that the turn reads are made, each only along the stretch the
// picture covers plus the blur's reach, one tile row of the square at a time.

#include "datastorage/ChannelTransform.h"
#include "datastorage/DataChannel.h"

#include <functional>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

class PerlinNoiseGen;

// True when the whole d x d square is cheap next to a w x h picture: then it
// is made whole, as the blur of the full square gives it.
bool snowStreakSquareIsCheap(int w, int h, int d);

// Fills the parts of square (d x d, all 0, tiles shared) that the turn
// through m (picture point to square point) reads for a w x h picture: noise
// inside the inscribed disc at (x f, y f, z), blurred along x with the three
// extended box passes of sigma. Everything else stays 0. False when
// cancelled.
bool snowFillStreakBands(const PerlinNoiseGen& gen, DataStorage::DataChannel& square, int w, int h,
                         const DataStorage::Matrix3x3& m, float frequency, float z, float sigma,
                         DataStorage::ProgressData* progress, unsigned threads);

// Runs fn(i) for i in [0, count) on the worker pool, a few at a time; after
// each group one progress step per item and the cancel test (false when
// cancelled). The step count is set by the caller.
bool snowForGroups(int count, DataStorage::ProgressData* progress, unsigned threads,
                   const std::function<void(int)>& fn);

} // namespace Zelto::Document::Filters
