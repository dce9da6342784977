#pragma once
// Vector forms of the 8-bit nearest and bilinear raster workers' inner rows
// (affine matrices, tiles without per-pixel alpha). A row comes with the
// sample positions the tile walk produced for it; each kernel gives exactly
// the plain per-pixel rule's bytes and leaves to the plain rule the pixels
// it does not take (bilinear cells at the buffer's border).

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace Document {
namespace RasterRows {

// One destination row of a tile: count pixels, sample positions sx/sy (the
// centre mapped into the source, minus 0.5), source buffers of width x
// height elements whose corner sits at (left, top) in the (reduced) source,
// every buffer readable kBufferSlack elements past its end. With packed set
// (at most four channels) the kernels read the channels' elements side by
// side from it instead of from the separate buffers.
struct Row8
{
    int channels = 0;
    const std::uint8_t* const* source = nullptr;
    const std::uint32_t* packed = nullptr;
    std::uint8_t* const* destination = nullptr; // each at the row's first pixel
    int width = 0, height = 0;
    int left = 0, top = 0;
    int kx = 1, ky = 1;
    const double* sx = nullptr;
    const double* sy = nullptr;
    int count = 0; // at most 64
};

constexpr int kBufferSlack = 16;

// A row kernel writes what the plain rule writes for the pixels it takes
// and returns the others (bit k for pixel k), which the plain rule does.
using RowFn = std::uint64_t (*)(const Row8& row);

// Element k of up to four channel buffers into byte c of out[k] (the bytes
// of missing channels 0), count elements.
using PackFn = void (*)(const std::uint8_t* const* source, int channels, std::size_t count, std::uint32_t* out);
constexpr int kMaxPackedChannels = 4;

struct Kernels
{
    RowFn nearest = nullptr;
    RowFn bilinear = nullptr;
    PackFn pack = nullptr;
};

// Bits k to count - 1.
inline std::uint64_t pixelsFrom(int k, int count)
{
    const std::uint64_t upto = count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
    return k >= count ? 0 : (upto >> k) << k;
}

// The widest form the processor allows: AVX-512 (F, BW, VL; the storage
// core's cpuHasAvx512) for the bilinear rows on top of AVX2, AVX2 when it
// and the vector level are there, SSE2 + SSSE3 on the vector level alone,
// else none (null members: the plain per-pixel rule runs).
const Kernels& kernels();

// Tests: 0 takes the AVX2 and AVX-512 forms out (the SSE2 + SSSE3 ones
// run), 1 lets them run where the processor has them, -1 removes the
// override. DataStorage::setCpuHasAvx512Override(0) takes out AVX-512 alone.
void setAvx2Override(int value);
bool cpuHasAvx2();

// The SSE2 form of the packing (both forms use it).
void packChannels(const std::uint8_t* const* source, int channels, std::size_t count, std::uint32_t* out);

// The forms themselves, for tests that compare each with the plain rule.
const Kernels& sseKernels();
const Kernels& avx2Kernels();
const Kernels& avx512Kernels();

} // namespace RasterRows
} // namespace Document
} // namespace Zelto
