#pragma once
// Colour format codes: a 32-bit description of one interleaved pixel (sample
// size, colour and extra channel counts, order flags, colour space), and the
// mappings between codes and the storage core's pixel formats.

#include "datastorage/PixelFormat.h"

#include <cstdint>

namespace Zelto {
namespace CMM {

namespace Fmt {
constexpr uint32_t sampleSize(uint32_t c) { return c & 7u; }
constexpr uint32_t colorChannels(uint32_t c) { return (c >> 3) & 15u; }
constexpr uint32_t extraChannels(uint32_t c) { return (c >> 7) & 7u; }
constexpr bool reverse(uint32_t c) { return (c >> 10) & 1u; }
constexpr bool rotate(uint32_t c) { return (c >> 11) & 1u; }
constexpr bool reserved12(uint32_t c) { return (c >> 12) & 1u; }
constexpr bool flavour(uint32_t c) { return (c >> 13) & 1u; }
constexpr uint32_t colorSpace(uint32_t c) { return (c >> 16) & 31u; }

constexpr uint32_t make(uint32_t space, uint32_t colors, uint32_t sample, uint32_t extras = 0, bool rev = false,
                        bool rot = false)
{
    return (space << 16) | (colors << 3) | sample | (extras << 7) | (rev ? 1u << 10 : 0u) | (rot ? 1u << 11 : 0u);
}

enum : uint32_t { SpaceLab = 4, SpaceGray = 5, SpaceRGB = 6, SpaceCMYK = 8 };
enum : uint32_t { SampleFloat = 0, Sample8 = 1, Sample16 = 2 };
}  // namespace Fmt

// Run-time descriptor of one code.
class cColorFormat
{
public:
    explicit cColorFormat(uint32_t c = 0) : code(c) {}
    uint32_t code;

    uint32_t sampleSize() const { return Fmt::sampleSize(code); }
    uint32_t colorChannels() const { return Fmt::colorChannels(code); }
    uint32_t extraChannels() const { return Fmt::extraChannels(code); }
    bool reverse() const { return Fmt::reverse(code); }
    bool rotate() const { return Fmt::rotate(code); }
    uint32_t colorSpace() const { return Fmt::colorSpace(code); }
    uint32_t samplesPerPixel() const { return colorChannels() + extraChannels(); }
};

// Compile-time twin.
template <uint32_t Code>
struct tColorFormat
{
    static constexpr uint32_t code = Code;
    static constexpr uint32_t sampleSize = Fmt::sampleSize(Code);
    static constexpr uint32_t colorChannels = Fmt::colorChannels(Code);
    static constexpr uint32_t extraChannels = Fmt::extraChannels(Code);
    static constexpr bool reverse = Fmt::reverse(Code);
    static constexpr bool rotate = Fmt::rotate(Code);
    static constexpr uint32_t colorSpace = Fmt::colorSpace(Code);
};

// Pixel format <-> code. 0 / an empty format when there is no counterpart.
uint32_t toCmmFormat(const DataStorage::PixelFormat& format);
DataStorage::PixelFormat fromCmmFormat(uint32_t code);

}  // namespace CMM
}  // namespace Zelto
