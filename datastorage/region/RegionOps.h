#pragma once
// Region operations on tiled channels and planes: pyramid level halving, the
// rectangle resamplers (nearest, bilinear, bicubic, block averaging), the
// premultiplied plane rescale, projective transforms of 8-bit channels and
// the summing downscale.
//
// The rectangle resamplers share one form: (dst, src, dstRect, srcRect,
// progress) -> bool. They return false for an element type other than 8-bit,
// 16-bit, float or double and on cancellation, and true otherwise; empty or
// inverted rectangles write nothing. The destination must have the source's
// element type. Only the summing downscale (and the block fetches of
// getData) use the worker pool; everything else runs on the caller's thread.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {

class PixelPlane;
class ProgressData;

namespace RegionOps {

// --- Pyramid level halving ------------------------------------------------
// dstRect must be {s.left/2, s.top/2, (s.right+1)/2, (s.bottom+1)/2} of
// srcRect; otherwise false and nothing is touched. The averaging form takes
// the rounded mean of each 2 x 2 block, the picking form copies one element
// of each block (palette indices must never mix).
bool halveChannelRect(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress);
bool halveChannelRectPick(DataChannel& dst, const DataChannel& src, const Rect& dstRect,
                          const Rect& srcRect, ProgressData* progress);

// --- Rectangle resamplers -------------------------------------------------
bool resampleNearest(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress);
bool resampleBilinear(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                      ProgressData* progress);
// Cubic convolution over 4 x 4 taps (kernel parameter -0.75).
bool resampleBicubic(DataChannel& dst, const DataChannel& src, const Rect& dstRect, const Rect& srcRect,
                     ProgressData* progress);
// Block averages with integer factors rounded up from the size ratio;
// enlargements go to resampleNearest, whole channels to averageBlocks.
// Every destination element of the clipped rectangle is written: a block
// that lies beyond the source takes the last kx (ky) source elements.
bool resampleBlockAverage(DataChannel& dst, const DataChannel& src, const Rect& dstRect,
                          const Rect& srcRect, ProgressData* progress);
// Whole-channel block averaging by kx x ky (factors below 1 read nothing).
bool averageBlocks(DataChannel& dst, const DataChannel& src, int kx, int ky, ProgressData* progress);

// --- Premultiplied plane rescale ------------------------------------------
// Each channel present in both planes is resampled (bilinear or block
// average). With alphaAware and a non-uniform source alpha the colour
// channels are multiplied by alpha before and divided after, so colours
// under transparent pixels never bleed into visible ones. Rectangles are
// clipped to their planes; only the destination rectangle is written.
// False for same-plane overlapping rectangles, different colour layouts, no
// common channel, a premultiplied rescale of planes without a common element
// type, a failing resampler or cancellation.
bool resamplePlaneBilinear(PixelPlane& dst, Rect dstRect, const PixelPlane& src, Rect srcRect, bool alphaAware,
                           ProgressData* progress);
bool resamplePlaneBlockAverage(PixelPlane& dst, Rect dstRect, const PixelPlane& src, Rect srcRect,
                               bool alphaAware, ProgressData* progress);
// Tile stages of the premultiplied path: out (float) = values x alpha, and
// out = values / alpha clamped to 0..1 in out's type (elements whose alpha
// is within 1e-6 of 0 keep their value). type is the element type of values
// (premultiply) or of out (unpremultiply); other types do nothing. The
// rectangle is clipped to the channels.
void premultiplyRect(std::int32_t type, const Rect& rect, ProgressData* progress, const DataChannel& values,
                     const DataChannel& alpha, DataChannel& out);
void unpremultiplyRect(std::int32_t type, const Rect& rect, ProgressData* progress, const DataChannel& values,
                       const DataChannel& alpha, DataChannel& out);

// --- Projective transforms of 8-bit channels ------------------------------
// m holds m11 m12 m13 m21 m22 m23 m31 m32 m33 and maps destination to source:
// X = m11 x + m21 y + m31, Y = m12 x + m22 y + m32, W = m13 x + m23 y + m33.
// False when cancelled, when a channel is not 8-bit or when m does not
// invert (nothing written then).
bool transformChannelBilinear(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                              const double m[9], ProgressData* progress, std::uint8_t background);
bool transformChannelNearest(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                             const double m[9], ProgressData* progress, std::uint8_t background);
// Integer bounds, in source coordinates, of a destination rectangle mapped
// through m (inverse: m's inverse, used for non-convex images).
Rect transformFootprint(const Rect& r, const Rect& srcRect, const double m[9], const double inverse[9]);
// Lengths of the images of the unit steps along x and y, taken at the origin.
void transformStepLengths(const double m[9], double& lx, double& ly);
// Reduces a w x h byte image in place to ceil(w/kx) x ceil(h/ky) truncated
// box means (row stride = the new width).
void boxReduceBuffer(int kx, int ky, int w, int h, std::uint8_t* buffer, std::vector<std::uint32_t>& sums);
// Points x0 y0 x1 y1 x2 y2 x3 y3 in order around the quadrilateral.
bool isConvexQuad(const double points[8]);
// Inverse by the adjugate; false when the determinant is 0 or not finite.
bool invertTransform(const double m[9], double inverse[9]);

// --- Summing downscale ----------------------------------------------------
// Area averaging of a whole 8-bit channel to dst's size, destination tiles
// spread over the worker pool. False (nothing written) for an enlargement
// along either axis (the spreading only holds for reductions) and for
// channels that are not 8-bit; false on cancellation. A destination without
// elements is done at once. The flag has no effect.
template <class T>
bool rescaleSumming(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool flag = false);
template <>
bool rescaleSumming<unsigned char>(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool flag);

// The same on the calling thread only (reference for tests and benchmarks).
bool rescaleSummingSerial(const DataChannel& src, DataChannel& dst, ProgressData* progress);

// The resamplers and transforms fetch large source blocks (64 tiles or more)
// on the worker pool, smaller ones on the calling thread. Switched off, every
// fetch stays on the calling thread, for callers that hold locks a pool job
// might wait for, and for measurements.
void setBlockFetchOnPool(bool on);
bool blockFetchOnPool();

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
