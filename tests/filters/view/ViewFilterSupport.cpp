// What the filters' test fakes need of the shared test support, without its
// main: that one puts the test on the offscreen platform, where no GL
// context exists.

#include "filters/FiltersTestSupport.h"

namespace FiltersTest {

Zelto::DataStorage::PixelPlane::ptr_t makePlane(int w, int h, std::uint8_t value, std::uint8_t alpha)
{
    using namespace Zelto::DataStorage;
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, ElemU8, QSize(w, h)));
    for (std::uint32_t id : {2u, 3u, 4u})
        plane->channelRW(id)->fillRect(plane->rect(), &value);
    plane->channelRW(ChannelAlpha)->fillRect(plane->rect(), &alpha);
    return plane;
}

} // namespace FiltersTest
