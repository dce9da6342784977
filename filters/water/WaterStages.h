#pragma once
// The stages of the water render that run whole rather than tile by tile:
// the sweep of the surface distance from the bottom row upwards.

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Rect.h"

namespace Zelto::Document::Filters {

// Gives every water pixel (mask 255) of known-state 0 inside the rectangle
// the least distance of its known neighbours plus the step over the water
// plane to them, working up from the bottom row (rows below are final, the
// row above still holds its seeds), and marks it known. False when
// cancelled; the rows done so far are written. Up to maxThreads at once
// (0: all the pool has) with the values of one.
bool waterSurfaceDistance(DataStorage::DataChannel& known, DataStorage::DataChannel& distance,
                          const DataStorage::DataChannel& mask, const DataStorage::DataChannel& planeX,
                          const DataStorage::DataChannel& planeZ, const DataStorage::Rect& rect,
                          DataStorage::ProgressData* progress, std::uint32_t maxThreads = 1);

} // namespace Zelto::Document::Filters
