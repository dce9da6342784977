#pragma once
// Gaussian kernels and the extended box filter: a Gaussian of standard
// deviation sigma approximated by a few passes of one symmetric box whose two
// outermost taps carry a reduced weight, so that the variances of the passes
// add up to sigma^2 exactly. The passes run band by band (64 rows) over float
// buffers with a running sum, so their cost per sample does not depend on
// sigma.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "datastorage/SimdLevel.h" // cpuHasSse, cpuHasAvx2 and their overrides

namespace Zelto {
namespace DataStorage {

// Normalised sampled Gaussian of odd length (at most maxLength taps when
// maxLength is odd; an even cap gives the cap plus one). Element size()/2 is
// the centre tap. A maxLength below 1 is treated as 1.
void makeGaussianKernel(std::vector<float>& kernel, int maxLength, float sigma);

struct ExtendedBoxBlur
{
    struct Axis
    {
        std::int32_t radius = 1;      // long box spans -radius..radius
        std::int32_t passes = 1;      // passes the weights were computed for
        float innerWeight = 1.0f;     // weight per sample of the short box
        float outerWeight = 0.0f;     // weight per sample of the long box
        float centreWeight = 1.0f;    // innerWeight + outerWeight
        std::int32_t radiusTiles = 1; // tiles one pass reaches beyond a tile
        std::int32_t reachTiles = 1;  // tiles all passes together reach
        bool identity = true;         // |sigma| <= 1e-6: data stays as it is
    };

    ExtendedBoxBlur(int passes, float sigmaX, float sigmaY);
    static Axis makeAxis(int passes, float sigma);

    Axis x;
    Axis y;
};

// One pass of `axis` along the row index over rows 64*band ..
// min(64*band + 64, length) - 1 of a buffer of `length` rows and `width`
// columns (strides in floats). runningSum holds, per column, the filtered
// value of the row just above the band and is advanced. With `transposed`
// row i, column c goes to dst[c * dstStride + i].
//
// The SSE form needs 16-byte aligned buffers, strides that are multiples of
// 4 and rows with room for the width rounded up to 4; when transposing it
// may also compute and store up to three rows past `length` (dst rows up to
// the width rounded up to 4, columns up to length rounded up to 4). The
// portable form writes exactly the rows and columns named. Both give the
// same value for every element both write.
using BoxPass = void(const float* src, float* dst, float* runningSum, const ExtendedBoxBlur::Axis& axis,
                     int band, int length, int width, int srcStride, int dstStride, bool transposed);
using BoxPassFn = BoxPass*;

BoxPass boxBlurVerticalPassSse;
BoxPass boxBlurVerticalPassPortable;
// The SSE form's results and buffer needs with 256-bit vectors: all column
// vectors of the band advance side by side, row by row, their running sums
// in registers; transposing, the band goes through a 64 x 64 block stored
// by 8 x 8 squares. For processors with AVX2 (cpuHasAvx2).
BoxPass boxBlurVerticalPassAvx2;
// Picks the AVX2 form when cpuHasAvx2() says so, else the SSE form when
// cpuHasSse() says so.
BoxPass boxBlurVerticalPass;

BoxPassFn selectBoxBlurPass();

// The running sums a pass starts band `band` with: the filter's value at
// row 64 * band - 1 when every row above 64 * band repeats that row. `in`
// has rows of 64 floats; in the ...At form row i starts at rowAt(i).
void boxBlurStartSum(const float* in, float* runningSum, const ExtendedBoxBlur::Axis& axis, int band,
                     int length, int width);
template <class RowAt>
void boxBlurStartSumAt(RowAt rowAt, float* runningSum, const ExtendedBoxBlur::Axis& axis, int band,
                       int length, int width)
{
    const int b = 64 * band;
    const int last = length - 1;
    const int r = axis.radius;
    const float cw = axis.centreWeight;
    const float ow = axis.outerWeight;
    auto row = [&](int i) { return rowAt(std::min(i, last)); };
    const float* rb = row(b);
    const float lead = float(r) * cw + ow;
    // Row by row over all columns (each column's sum takes its rows in the
    // same order as one column at a time would), so the columns run on
    // vectors.
    for (int c = 0; c < width; ++c)
        runningSum[c] = lead * rb[c];
    for (int j = b; j <= b + r - 2; ++j) {
        const float* in = row(j);
        for (int c = 0; c < width; ++c)
            runningSum[c] = in[c] * cw + runningSum[c];
    }
    const float* end = row(b + r - 1);
    for (int c = 0; c < width; ++c)
        runningSum[c] = ow * end[c] + runningSum[c];
}

// One tile column for the fused sweep. Source row i (64 floats, 16-byte
// aligned) starts at srcBands[i / 64] + (i % 64) * 64. The last pass stores
// row i, column c at dstBands[i / 64][c * dstStride + i % 64] (dstStride a
// multiple of 4, rows 16-byte aligned), also for up to three rows past
// length and columns up to the width rounded up to 4, as the transposing
// SSE form does.
struct FusedColumn
{
    const float* const* srcBands = nullptr;
    float* const* dstBands = nullptr;
    int dstStride = 64;
    int length = 0;
    int width = 0; // 1 .. 64
    bool stream = false; // not read again soon: whole lines may bypass the caches
};

// The three passes of `axis` (which must have 3 passes) over one tile
// column in a single sweep with AVX2, every pass starting at band 0 with
// boxBlurStartSum: the rows of the first two passes live only in ring
// buffers in `work` (boxBlurFusedWorkFloats floats, 16-byte aligned). The
// results equal those of the three passes run band by band. bandDone is
// called after each band of output rows; false from it stops the sweep.
// Returns false, doing nothing, where the sweep does not apply (not three
// passes, a radius beyond reason, a width outside 1..64, no rows).
std::size_t boxBlurFusedWorkFloats(const ExtendedBoxBlur::Axis& axis);
bool boxBlurColumnFusedAvx2(const FusedColumn& column, float* work, const ExtendedBoxBlur::Axis& axis,
                            const std::function<bool(int)>& bandDone);

// dst[c * dstStride + i] = src[i * srcStride + c] for the band's rows.
void transposeTile(const float* src, float* dst, int band, int length, int width, int srcStride,
                   int dstStride);

// Bit i of dst (i < count) is set when bit i of src is set and no clear bit
// of src lies within `radius` positions; positions outside 0..count-1 count
// as set. dst must hold at least count bits.
void bitRowErode(std::vector<bool>& dst, const std::vector<bool>& src, int count, int radius);

} // namespace DataStorage
} // namespace Zelto
