#pragma once
// Small pyramids for the texture grid tests.

#include "datastorage/DataPalette.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {
namespace Test {

// A pyramid of the given 8-bit channels, every pixel from pixel(x, y, k).
template <class F>
std::unique_ptr<DataStorage::DataPyramid> makePyramid(const std::vector<uint32_t>& ids, int w, int h, F pixel,
                                                      const DataStorage::ProfileRef& profile = {},
                                                      int32_t type = DataStorage::ElemU8)
{
    using namespace DataStorage;
    const PixelFormat fmt(ids.data(), int(ids.size()), type);
    PixelPlane plane(fmt, QSize(w, h), profile);
    const size_t es = elementSizeOf(type);
    std::vector<uint8_t> buf(size_t(w) * h * fmt.pixelSize);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (size_t k = 0; k < ids.size(); ++k)
                pixel(x, y, int(k), &buf[(size_t(y) * w + x) * fmt.pixelSize + k * es]);
    if (fmt.hasChannel(ChannelIndex)) {
        std::vector<uint32_t> grey(256);
        for (uint32_t i = 0; i < 256; ++i)
            grey[i] = 0xFF000000u | i * 0x010101u;
        plane.setPalette(DataPalette::ptr_t(new DataPalette(grey.data(), 256)));
    }
    tSetData<PixelPlane>(plane, Rect(0, 0, w, h), buf.data(), uint32_t(w * fmt.pixelSize), fmt);
    return std::make_unique<DataPyramid>(plane);
}

}  // namespace Test
}  // namespace GPU
}  // namespace Zelto
