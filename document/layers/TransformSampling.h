#pragma once
// Shared pieces of the resampling workers: matrix helpers with the
// single-precision tolerances of layer geometry, the source footprint of a
// destination rectangle and the whole-number box reductions applied to a
// fetched block before a strongly shrinking transform samples it.

#include "datastorage/Rect.h"
#include "document/layers/LayerTransform.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

using DataStorage::Rect;

// 1e-5 taken in single precision: the width given to degenerate boxes.
constexpr double kTransformWiden = double(1e-5f);

// Neither m13 nor m23 leaves the tolerance (m33 is not looked at).
inline bool isAffineMatrix(const DAffineTransform& m)
{
    return std::fabs(m.m[2]) <= kTransformEps && std::fabs(m.m[5]) <= kTransformEps;
}

DAffineTransform translationMatrix(double dx, double dy);

// Inverse by adjugate and determinant. A matrix with a non-finite entry or
// |determinant| <= the tolerance has no inverse: false, out untouched. The
// callers treat such a transform as null instead of sampling through
// infinities.
bool invertMatrix(const DAffineTransform& m, DAffineTransform& inverse);
bool matrixIsFinite(const DAffineTransform& m);

// Halves away from zero.
inline double roundHalfAway(double v) { return std::trunc(v >= 0 ? v + 0.5 : v - 0.5); }
inline float roundHalfAway(float v) { return std::trunc(v >= 0 ? v + 0.5f : v - 0.5f); }

// The two branches of the Keys cubic (a = -0.75) in the workers'
// single-precision evaluation order: t < 1 and 1 <= t < 2.
inline float keysWeightNear(float t) { return ((1.25f * t + 0.75f) - 3.0f) * t * t + 1.f; }
inline float keysWeightFar(float t) { return (((t - 5.f) * (-0.75f)) * t - 6.f) * t + 3.f; }

// Integer bounds of the source pixels that destination rectangle r maps onto
// through m (destination to source); inverse is m's inverse, clip the source
// rectangle that bounds a folded perspective. Not clipped otherwise. A
// mapping that gives a non-finite corner has an empty footprint.
Rect footprintRect(const Rect& r, const Rect& clip, const DAffineTransform& m, const DAffineTransform& inverse);

// Euclidean lengths of the images of one step along x and along y, taken
// at the origin, with the division rule.
void stepLengths(const DAffineTransform& m, double& sx, double& sy);

// Box pre-reduction of a shrinking affine worker matrix (destination to
// source; inverse is its inverse): the step sigma in source pixels per
// destination pixel and the whole factors kx, ky (1 below 2, and 1 for a
// projective matrix). Factors are capped at limit, beyond which a fetched
// block reduces to one element anyway.
void reductionFactors(const DAffineTransform& matrix, const DAffineTransform& inverse, int limit, double& sigmaX,
                      double& sigmaY, int& kx, int& ky);

// Plain box reductions of a w x h block by kx x ky, in place. The
// interleaved form keeps the input's row stride (result pixel (i, j),
// channel c at (j w + i) n + c); the packed form writes rows of
// (w + kx - 1) / kx elements. Integer sums are divided truncating, float
// sums in single precision.
template <class T>
void boxReduceInterleaved(int kx, int ky, int w, int h, T* data, std::vector<typename std::conditional<std::is_floating_point<T>::value, float, std::uint32_t>::type>& acc, int n);
template <class T>
void boxReducePacked(int kx, int ky, int w, int h, T* data, std::vector<typename std::conditional<std::is_floating_point<T>::value, float, std::uint32_t>::type>& acc);

// The alpha-weighted reduction of one planar channel (packed rows): each
// value counts by its alpha / maximum; a block without alpha gives 0.
template <class T>
void boxReduceAlphaWeighted(int kx, int ky, int w, int h, T* data, std::vector<float>& sums, const T* alpha,
                            std::vector<float>& weights);

} // namespace Document
} // namespace Zelto
