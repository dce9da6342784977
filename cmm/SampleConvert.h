#pragma once
// Sample <-> working-word conversions and sample orders shared by every row
// converter, so that a pixel gives the same words whichever converter the
// factory hands out.

#include <algorithm>
#include <cstdint>

namespace Zelto {
namespace CMM {
namespace Samples {

enum class Sample { F32, U8, U16 };
// Lab scaling of a converter family: none, the storage scale (L, a, b on
// 0..0xFF00) or the engine's float Lab (L 0..100, a and b -128..128).
enum class Lab { None, Storage, Engine };
enum class Order { Plain, Reversed, Rotated, RevExceptLast };

template <Sample S>
struct SampleType;
template <>
struct SampleType<Sample::F32> { using type = float; };
template <>
struct SampleType<Sample::U8> { using type = uint8_t; };
template <>
struct SampleType<Sample::U16> { using type = uint16_t; };

constexpr Sample sampleOf(uint32_t sizeField)
{
    return sizeField == 1 ? Sample::U8 : sizeField == 2 ? Sample::U16 : Sample::F32;
}

// nearest(v * scale) limited to 0..hi; NaN and negatives give 0.
inline uint16_t nearestLimited(float v, float scale, uint16_t hi)
{
    const float x = v * scale;
    if (!(x > 0))
        return 0;
    const float r = x + 0.5f;
    return r >= float(hi) ? hi : uint16_t(int32_t(r));
}

// Sample -> working word; role is the word's index (below 3: a Lab colour word).
template <Sample S, Lab L>
inline uint16_t toWord(typename SampleType<S>::type s, int role)
{
    const bool lab = L != Lab::None && role < 3;
    if constexpr (S == Sample::U8)
        return lab ? uint16_t(s * 256) : uint16_t(s * 257);
    else if constexpr (S == Sample::U16)
        return lab ? uint16_t((uint32_t(s) * 256 + 128) / 257) : s;
    else {
        if (!lab)
            return nearestLimited(s, 65535.0f, 65535);
        if constexpr (L == Lab::Engine) {
            if (role == 0)
                return s < 0 ? 0 : nearestLimited(std::min(s, 100.0f), 652.8f, 65535);
            return s < -128.0f ? 0 : nearestLimited(std::min(s, 127.99610f) + 128.0f, 256.0f, 65535);
        }
        // Limited to 0..1 (NaN to 0) rather than wrapped around 16 bits.
        return nearestLimited(s, 65280.0f, 0xFF00);
    }
}

template <Sample S, Lab L>
inline typename SampleType<S>::type fromWord(uint16_t w, int role)
{
    const bool lab = L != Lab::None && role < 3;
    if constexpr (S == Sample::U8)
        return lab ? uint8_t((std::min<uint32_t>(w, 0xFF00) + 127) >> 8) : uint8_t((uint32_t(w) + 127) / 257);
    else if constexpr (S == Sample::U16)
        return lab ? uint16_t((std::min<uint32_t>(w, 0xFF00) * 257 + 128) >> 8) : w;
    else {
        if (!lab)
            return float(w) * 1.5259022e-5f;
        if constexpr (L == Lab::Engine)
            return role == 0 ? float(w) * 0.0015318628f : float(w) * 0.00390625f - 128.0f;
        return w > 0xFF00 ? 1.0f : float(w) * 1.5318628e-5f;
    }
}

constexpr Order orderOf(bool reverse, bool rotate)
{
    return reverse && rotate ? Order::RevExceptLast : reverse ? Order::Reversed : rotate ? Order::Rotated : Order::Plain;
}

// Memory position of the i-th sample in natural order (colours, then extras)
// of an n-sample pixel stored in order O.
constexpr int memoryIndex(Order o, int i, int n)
{
    switch (o) {
    case Order::Plain: return i;
    case Order::Reversed: return n - 1 - i;
    case Order::Rotated: return i < n - 1 ? i + 1 : 0;
    case Order::RevExceptLast: return i < n - 1 ? n - 2 - i : n - 1;
    }
    return i;
}

}  // namespace Samples
}  // namespace CMM
}  // namespace Zelto
