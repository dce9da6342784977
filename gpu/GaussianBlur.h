#pragma once
// Gaussian blur of one-byte-per-pixel buffers: the recursive filter for the
// general case, a direct separable convolution for small ones.

#include <cstdint>
#include <vector>

namespace Zelto {
namespace GPU {

// src and dst may be the same buffer; work holds width * height floats
// (allocated here when null). With enabled false the rows are copied.
void GaussianBlur8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                   float sigma, const bool* enabled, float* work);
void ConvolveSeparable8(int width, int height, const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                        const bool* enabled, float* work, const std::vector<float>& kernel);

}  // namespace GPU
}  // namespace Zelto
