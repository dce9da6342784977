#pragma once
// Single-channel resampling workers used to carry masks through a
// transform: a fill value stands where no source data reaches, and edge
// pixels blend towards it by the share of their footprint inside the
// source. Result: 1 done (or nothing to do), 0 cancelled.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"
#include "document/layers/LayerTransform.h"

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace Document {

// sourceRect: the part of the source holding content; matrix: destination
// element coordinates to source element coordinates.
template <class T>
int transformChannelNearest(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                            const DataStorage::Rect& sourceRect, const DataStorage::Rect& rect,
                            const DAffineTransform& matrix, DataStorage::ProgressData* progress, T fill);
template <class T>
int transformChannelBilinear(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                             const DataStorage::Rect& sourceRect, const DataStorage::Rect& rect,
                             const DAffineTransform& matrix, DataStorage::ProgressData* progress, T fill);
// clamp: limit float results to 0..1 (integer results are always limited).
template <class T>
int transformChannelBicubic(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                            const DataStorage::Rect& sourceRect, const DataStorage::Rect& rect,
                            const DAffineTransform& matrix, DataStorage::ProgressData* progress, T fill, bool clamp);

} // namespace Document
} // namespace Zelto
