#include "PluginUITestEffects.h"

#include "filters/FiltersTestSupport.h"

// The filter fakes' workspace helper asks for this; the filter tests' own
// support file also brings a main() of its own, which these tests must not.
Zelto::DataStorage::PixelPlane::ptr_t FiltersTest::makePlane(int w, int h, std::uint8_t value, std::uint8_t alpha)
{
    using namespace Zelto::DataStorage;
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, ElemU8, QSize(w, h)));
    const std::uint8_t fill[] = {value, value, value};
    for (std::uint32_t id = ChannelRed; id <= ChannelBlue; ++id)
        plane->channelRW(id)->fillRect(plane->rect(), &fill[id - ChannelRed]);
    plane->channelRW(ChannelAlpha)->fillRect(plane->rect(), &alpha);
    return plane;
}
