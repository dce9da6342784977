#pragma once
// Bounds, in the target space of a projective transform, of the part of a
// source rectangle's image that falls inside a clip rectangle. The clip is
// mapped back into the source space, intersected with the rectangle there,
// and the vertices of the intersection are mapped forward, so the result
// stays valid where the four mapped corners do not bound the image.

#include "datastorage/Rect.h"
#include "datastorage/raster/AffineTransform.h"

namespace Zelto {
namespace DataStorage {

using RectD = Detail::RectT<double>;

// |m13|, |m23| and |m33 - 1| all within 1e-6 (single precision, widened).
bool isAffineForBounds(const DAffineTransform& m);

// Maps a point; a non-affine transform divides by w. A w that is zero, not
// finite or negative (the point lies on or behind the horizon) gives false
// and leaves the outputs unchanged.
bool mapPointForBounds(const DAffineTransform& m, double x, double y, double& ox, double& oy);

// forward maps source to target, backward is its inverse; source and clip
// rectangles are {left, top, right, bottom}. out is {0, 0, 0, 0} when fewer
// than three points of the intersection map to finite points in front of
// the horizon.
void mapRectBounds(const DAffineTransform& forward, const DAffineTransform& backward,
                   const RectD& source, const RectD& clip, RectD& out);

} // namespace DataStorage
} // namespace Zelto
