#pragma once
// Box-filtered rendering of a float channel into another float channel
// through a 3x3 matrix (rotated, scaled and perspective views).

#include <array>
#include <vector>

#include <QTransform>

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"

namespace Zelto {
namespace DataStorage {

class ProgressData;

// Nine doubles m00 m01 m02 / m10 m11 m12 / m20 m21 m22, row by row: (x, y)
// maps to ((x m00 + y m10 + m20) / w, (x m01 + y m11 + m21) / w) with
// w = x m02 + y m12 + m22 (the division only when not affine).
using Matrix3x3 = std::array<double, 9>;

Matrix3x3 matrixFromTransform(const QTransform& t);
bool matrixIsAffine(const Matrix3x3& m);
void matrixMap(const Matrix3x3& m, double x, double y, double& ox, double& oy);
// Inverse by cofactors and the determinant; false when not invertible.
bool matrixInvert(const Matrix3x3& m, Matrix3x3& inverse);

// Distances from the image of (0, 0) to the images of (1, 0) and (0, 1).
void transformScaleFactors(const Matrix3x3& m, double& sx, double& sy);
// True when the quadrilateral through the four points (in order) is convex.
bool isConvexQuad(const double x[4], const double y[4]);
// Bounds, in the matrix's target coordinates, of rect mapped through m,
// limited to the part whose image lies inside limit (through the inverse).
void mapRectBounds(const Matrix3x3& m, const Matrix3x3& inverse, const double rect[4],
                   const double limit[4], double out[4]);

// The source rectangle that the destination rectangle needs.
Rect transformSourceRect(const Rect& rect, const Rect& limit, const Matrix3x3& m,
                         const Matrix3x3& inverse);

// Replaces data (width x height) by its bw x bh box averages (row stride
// (width + bw - 1) / bw).
void boxSumRows(int bw, int bh, int width, int height, float* data, std::vector<float>& scratch);

// Renders rect of the destination (float) from the source (float) through
// m, which maps destination to source coordinates. False when cancelled or
// when the arguments are refused (non-float channels, singular matrix).
bool transformChannelBox(const DataChannel& source, DataChannel& destination, const Rect& limit,
                         const Rect& rect, const Matrix3x3& m, ProgressData* progress,
                         float background);

} // namespace DataStorage
} // namespace Zelto
