#pragma once
// Resampling workers that fill a rectangle of a destination plane with a
// source plane seen through a destination-to-source matrix, one 64 x 64
// destination tile at a time. Result: 1 when done (or nothing to do), 0 when
// the progress object's cancel flag stopped the walk.

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/layers/LayerTransform.h"

#include <cstdint>

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace Document {

enum class RasterInterpolation { Nearest, Bilinear, Bicubic };

// Background: one value per processed colour channel (ascending ids), used
// only when the destination has no alpha; null means the type's maximum.
template <class T>
int transformPlaneNearest(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                          const DataStorage::Rect& rect, const DAffineTransform& matrix,
                          DataStorage::ProgressData* progress, const T* background);
template <class T>
int transformPlaneBilinear(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                           const DataStorage::Rect& rect, const DAffineTransform& matrix,
                           DataStorage::ProgressData* progress, const T* background);
template <class T>
int transformPlaneBicubic(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                          const DataStorage::Rect& rect, const DAffineTransform& matrix,
                          DataStorage::ProgressData* progress, const T* background);

// Chooses the worker by the kind and the source's common element type; 1
// without running one for any other type.
int transformPlane(RasterInterpolation kind, const DataStorage::PixelPlane& source,
                   DataStorage::PixelPlane& destination, const DataStorage::Rect& rect,
                   const DAffineTransform& matrix, DataStorage::ProgressData* progress);

// The Keys cubic (a = -0.75) in the evaluation order the workers use.
float keysCubic(float t);

} // namespace Document
} // namespace Zelto
