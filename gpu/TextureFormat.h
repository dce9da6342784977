#pragma once
// The eight texture formats with their OpenGL equivalents, the conversions
// for formats a driver does not take, the next mipmap level, the single-colour
// test and the pool of scratch buffers every texture lock lends from.

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace GPU {

enum TextureFormat : int {
    A8 = 0,
    L8 = 1,
    LA8 = 2,
    RGB565 = 3,
    BGRA5551 = 4,
    BGRA4444 = 5,
    BGRX8888 = 6,
    BGRA8888 = 7,
    NoTextureFormat = 8,
};

struct TextureFormatGL
{
    unsigned internalFormat;
    unsigned format;
    unsigned type;
    int bytesPerPixel;
};

// The GL values of a format; 8 or more is a programming error (fatal).
TextureFormatGL TextureFormatInfo(int format);
int BytesPerPixel(int format);
bool HasAlpha(int format);

// Converts packed source rows into destination rows dstRowBytes apart; only
// the pairs a driver fallback needs exist, any other pair is fatal.
void ConvertTexturePixels(uint8_t* dst, int dstFormat, int dstRowBytes, const uint8_t* src, int width, int height,
                          int srcFormat);
// The next mipmap level of packed source rows of width x height, channel by
// channel with rounding.
void DownsampleTexturePixels(uint8_t* dst, int dstRowBytes, const uint8_t* src, int width, int height, int format);
// Whether width x height packed texels are one colour: 1 one visible
// colour, -1 one transparent colour, -2 transparent with differing colours,
// 0 not uniform. The colour (0xAARRGGBB) is the cache key.
int ClassifyUniform(uint32_t& colour, const uint8_t* data, int width, int height, int format);

// Four reusable scratch buffers, process-wide; buffers grow to the largest
// size asked for and are kept until process exit.
namespace TextureHeap {
uint8_t* Alloc(size_t size);
void Free(uint8_t* buffer);
// For tests: the capacity of each slot and whether it is lent.
size_t SlotCapacity(int slot);
bool SlotLent(int slot);
}  // namespace TextureHeap

}  // namespace GPU
}  // namespace Zelto
