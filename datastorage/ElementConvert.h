#pragma once
// Element-type conversion between the standard element types (8-bit, 16-bit,
// float, double) and byte copies of raw elements, with the vector row
// kernels that carry whole tiles and long pixel rows.

#include <cstdint>

#include "datastorage/ElementType.h"

namespace Zelto {
namespace DataStorage {

// Single-precision values nearest to 1/255 and 1/65535.
extern const float K8f;
extern const float K16f;
constexpr double K8d = 1.0 / 255.0;
constexpr double K16d = 1.0 / 65535.0;

// Converts count consecutive elements (destination type before source type).
// An unsupported pair writes nothing, logs a critical message on "lib.ds"
// and returns false.
bool convertMemory(void* dst, const void* src, std::int32_t dstType, std::int32_t srcType,
                   std::int32_t count);

// The same over rows x count elements at the given byte strides.
bool convertMemoryStrided(void* dst, const void* src, std::int32_t dstType, std::int32_t srcType,
                          std::int32_t count, std::int32_t rows, std::int32_t dstPixelStride,
                          std::int32_t srcPixelStride, std::int32_t dstRowStride,
                          std::int32_t srcRowStride);

// Scalar reference conversions of one element.
namespace Scalar {
inline std::uint16_t u8ToU16(std::uint8_t v) { return std::uint16_t(v * 257u); }
inline std::uint8_t u16ToU8(std::uint16_t v) { return std::uint8_t((std::uint32_t(v) + 127u) / 257u); }
float u8ToF32(std::uint8_t v);
float u16ToF32(std::uint16_t v);
std::uint8_t f32ToU8(float x);
std::uint16_t f32ToU16(float x);
std::uint8_t f64ToU8(double x);
std::uint16_t f64ToU16(double x);
} // namespace Scalar

// Row kernels: convert the leading (count / 16) * 16 elements and return that
// number; the caller converts the rest. Only to be called when
// cpuSimdLevel() > 0 (on other processors they convert nothing and return 0).
namespace Simd {
int convertRowU8ToU16(int count, std::uint16_t* dst, const std::uint8_t* src);
int convertRowU8ToF32(int count, float* dst, const std::uint8_t* src);
int convertRowU16ToU8(int count, std::uint8_t* dst, const std::uint16_t* src);
int convertRowU16ToF32(int count, float* dst, const std::uint16_t* src);
int convertRowF32ToU8(int count, std::uint8_t* dst, const float* src);
int convertRowF32ToU16(int count, std::uint16_t* dst, const float* src);
} // namespace Simd

} // namespace DataStorage
} // namespace Zelto
