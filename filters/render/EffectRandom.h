#pragma once
// The effects' one random source: a 32-bit linear congruential state whose
// draws are 15-bit. Each user keeps its own state and seed, so the same
// seed always gives the same picture.

#include <cstdint>

namespace Zelto::Document::Filters {

struct EffectRandom
{
    std::uint32_t state = 0;
    // 0 .. 32767; advances the state once.
    int draw()
    {
        state = state * 214013u + 2531011u;
        return int((state >> 16) & 0x7FFFu);
    }
};

} // namespace Zelto::Document::Filters
