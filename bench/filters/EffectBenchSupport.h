#pragma once
// What the effect benchmarks share: the flat, opaque RGBA 8-bit image they
// render on, and a painted ellipse over its middle.

#include "BenchSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

inline Zelto::DataStorage::PixelPlane flatOpaqueRgba8(int width, int height, std::uint8_t grey)
{
    using namespace Zelto::DataStorage;
    PixelPlane plane(0x201Cu, ElemU8, QSize(width, height));
    const std::uint8_t alpha = 255;
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue})
        plane.channelRW(id)->fillRect(plane.rect(), &grey);
    plane.channelRW(ChannelAlpha)->fillRect(plane.rect(), &alpha);
    return plane;
}

// An 8-bit mask painted 255 inside the ellipse of centre (cx, cy) and radii
// rx, ry.
inline Zelto::DataStorage::DataChannel paintedEllipse(int width, int height, double cx, double cy, double rx,
                                                      double ry)
{
    using namespace Zelto::DataStorage;
    DataChannel mask(width, height, ElemU8);
    const std::uint8_t painted = 255;
    for (int y = std::max(0, int(cy - ry)); y <= int(cy + ry) && y < height; ++y) {
        const double t = (y - cy) / ry;
        const int half = int(rx * std::sqrt(std::max(0.0, 1.0 - t * t)));
        mask.fillRect(Rect(std::max(0, int(cx) - half), y, std::min(width, int(cx) + half + 1), y + 1), &painted);
    }
    return mask;
}

// An ellipse over the middle of the image, three quarters of it across.
inline Zelto::DataStorage::DataChannel centredEllipseMask(int width, int height)
{
    return paintedEllipse(width, height, width / 2.0, height / 2.0, width * 0.375, height * 0.3);
}

// Runs `render` in turns with one copy of a width x height RGBA 8-bit image
// (see runInTurns), so that each effect's time is also reported as a
// multiple of that copy.
template <class Render>
void runBesideOneImageCopy(benchmark::State& state, int width, int height, Render&& render, const char* name,
                           const char* ratioName)
{
    std::vector<std::uint8_t> src(std::size_t(width) * std::size_t(height) * 4, 7), dst(src.size());
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); }, render, "memcpy", name, ratioName);
}
