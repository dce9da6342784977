#pragma once
// Bounds, in the target space of a projective transform, of the part of a
// source rectangle's image that falls inside a clip rectangle. The clip is
// mapped back into the source space, intersected with the rectangle there,
// and the vertices of the intersection are mapped forward, so the result
// stays valid where the four mapped corners do not bound the image.

#include <array>

#include "datastorage/Rect.h"

namespace Zelto {
namespace DataStorage {

// Nine matrix entries m0..m8, row by row, used as a row vector transform:
// x' = x m0 + y m3 + m6, y' = x m1 + y m4 + m7, w = x m2 + y m5 + m8.
using ProjectiveMatrix = std::array<double, 9>;
using RectD = Detail::RectT<double>;

// |m2|, |m5| and |m8 - 1| all within 1e-6 (single precision, widened).
bool isAffineForBounds(const ProjectiveMatrix& m);

// Maps a point; a non-affine transform divides by w. A w that is zero, not
// finite or negative (the point lies on or behind the horizon) gives false
// and leaves the outputs unchanged.
bool mapPointForBounds(const ProjectiveMatrix& m, double x, double y, double& ox, double& oy);

// forward maps source to target, backward is its inverse; source and clip
// rectangles are {left, top, right, bottom}. out is {0, 0, 0, 0} when fewer
// than three points of the intersection map to finite points in front of
// the horizon.
void mapRectBounds(const ProjectiveMatrix& forward, const ProjectiveMatrix& backward,
                   const RectD& source, const RectD& clip, RectD& out);

} // namespace DataStorage
} // namespace Zelto
