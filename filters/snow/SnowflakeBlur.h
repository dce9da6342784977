#pragma once
// Softening of stamped snowflakes: a Gaussian approximated by three
// extended-box passes per axis with edge rows repeated, over interleaved
// float channels, optionally premultiplied by an alpha channel and clamped
// to 0..1.

#include <cstdint>

#include "datastorage/MatrixDynamic.h"

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

struct FloatChannelsBlur
{
    const float* source = nullptr;   // channel 0 of pixel (0, 0)
    std::uint32_t sourceStride = 0;  // pixels per source row
    float* destination = nullptr;    // may equal source
    std::uint32_t destinationStride = 0;
    std::int32_t channels = 1;       // floats per pixel
    const unsigned char* mask = nullptr; // per channel: blur (non-zero) or copy; null blurs all
    float* scratch = nullptr;        // width x height floats, or null to allocate per call
    std::int32_t width = 0;
    std::int32_t height = 0;
    DataStorage::ProgressData* progress = nullptr; // cancel flag only; may be null
    bool clamp = false;              // limit the results to 0..1
    std::int32_t alphaIndex = -1;    // channel holding alpha (premultiplied blur), or -1
    float sigmaX = 0.0f;
    float sigmaY = 0.0f;
};

// Blurs the whole image. Without a positive deviation the channels are only
// copied (nothing happens in place). In alpha mode the other channels are
// blurred premultiplied and divided by the blurred alpha where its
// magnitude exceeds 1e-6. A cancellation ends the call after the current
// band, leaving the destination partly blurred. Sizes below 1 do nothing.
void blurFloatChannels(const FloatChannelsBlur& blur);

// Softness J of a stamp: sigma J / 3 on both axes over the w x h buffer,
// in place, clamped to 0..1; `scratch` is resized to w x h and kept for the
// next stamp.
void softenStampBuffer(std::int32_t softness, std::int32_t width, std::int32_t height, float* buffer,
                       MatrixDynamic<float>& scratch);

} // namespace Zelto::Document::Filters
