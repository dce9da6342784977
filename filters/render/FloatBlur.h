#pragma once
// Separable Gaussian smoothing of a float buffer with independent horizontal
// and vertical deviations. Deviations of half a pixel and more run through a
// third-order recursive filter whose cost per sample does not depend on the
// deviation; smaller ones, and lines shorter than four samples, use a direct
// convolution with a sampled kernel renormalised at the borders.

#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// Widths, heights and strides count floats. The destination may be the
// source (then the destination stride is the source stride). The scratch,
// when given, must hold width x height floats when both deviations are
// positive and max(width, height) floats otherwise; without one a buffer is
// allocated for the call. With clamp every written value is limited to 0..1.
// Progress: one step per row of the horizontal pass and per column of the
// vertical pass; on cancellation the remaining lines are left as they were.
// Threads caps the worker threads (0: all); the values do not depend on it.
void blurFloatBuffer(std::int32_t width, std::int32_t height, const float* source,
                     std::int32_t sourceStride, float* destination,
                     std::int32_t destinationStride, float sigmaX, float sigmaY,
                     float* scratch, DataStorage::ProgressData* progress, bool clamp,
                     unsigned threads = 0);

// One deviation for both axes, on the calling thread. Deviations of 0.5 and
// more over rectangles of at least 4 x 4 take the recursive filter (in
// double, lines continued by their end samples); the rest take
// gaussianBlurFloatDirect with a sampled kernel. A deviation of 0 or less
// (or NaN) copies. The horizontal pass runs only when *horizontal is set
// (null counts as set); otherwise the vertical pass reads the work array as
// it is. The work array, when lent, holds width x height floats; without
// one a zeroed array is allocated for the call. Clamp limits the recursive
// results to 0..1. Progress: a nested stage of width + height steps, one
// per row and column; a cancellation read after a line stops at once (a
// cancel during the horizontal pass leaves the destination untouched).
// Strides below the width are refused (nothing is touched).
void gaussianBlurFloat(std::int32_t width, std::int32_t height, const float* source,
                       std::int32_t sourceStride, float* destination, std::int32_t destinationStride,
                       float sigma, const bool* horizontal, float* work,
                       DataStorage::ProgressData* progress, bool clamp);

// Separable convolution with an odd-length kernel, renormalised over the
// taps that fall inside each line; sums in single precision, no clamping.
void gaussianBlurFloatDirect(std::int32_t width, std::int32_t height, const float* source,
                             std::int32_t sourceStride, float* destination,
                             std::int32_t destinationStride, const bool* horizontal, float* work,
                             DataStorage::ProgressData* progress, const float* kernel,
                             std::int32_t kernelLength);

// Coefficients of the recursive Gaussian for one deviation, in double.
struct RecursiveGaussian
{
    explicit RecursiveGaussian(double sigma);
    double q, b0, b1, b2, b3, B;
};

} // namespace Zelto::Document::Filters
