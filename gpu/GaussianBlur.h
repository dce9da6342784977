#pragma once
// Gaussian blur of one-byte-per-pixel buffers: the recursive filter for the
// general case, a direct separable convolution for small ones.

#include <cstdint>
#include <vector>

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace GPU {

// src and dst may be the same buffer; work holds width * height floats
// (allocated here when null). With enabled false the rows are copied. With a
// progress object (may be null) the blur is a nested stage of width + height
// steps, one per row and per column, and cancelling it stops the loops.
void GaussianBlur8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                   float sigma, const bool* enabled, float* work, DataStorage::ProgressData* progress);
void ConvolveSeparable8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                        const bool* enabled, float* work, const std::vector<float>& kernel,
                        DataStorage::ProgressData* progress);

}  // namespace GPU
}  // namespace Zelto
