#pragma once
// What the effect benchmarks share: the flat, opaque RGBA 8-bit image they
// render on.

#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"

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
