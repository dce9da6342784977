#pragma once
// What the effect benchmarks share: the flat, opaque RGBA 8-bit image they
// render on and the large painted ellipse of the mask-painted effects.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"

#include <cmath>
#include <cstdint>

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

// An ellipse over the middle of the image, three quarters of it across.
inline Zelto::DataStorage::DataChannel centredEllipseMask(int width, int height)
{
    using namespace Zelto::DataStorage;
    DataChannel mask(width, height, ElemU8);
    const double cx = width / 2.0, cy = height / 2.0, rx = width * 0.375, ry = height * 0.3;
    const std::uint8_t full = 255;
    for (int y = 0; y < height; ++y) {
        const double e = 1.0 - ((y - cy) / ry) * ((y - cy) / ry);
        if (e <= 0)
            continue;
        const int half = int(rx * std::sqrt(e));
        mask.fillRect(Rect(int(cx) - half, y, int(cx) + half, y + 1), &full);
    }
    return mask;
}
