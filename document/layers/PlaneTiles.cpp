#include "document/layers/PlaneTiles.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PlaneTransfer.h"

#include <cstring>
#include <vector>

namespace Zelto {
namespace Document {

using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
using DataStorage::Rect;

void clearTransparency(PixelPlane& plane, const Rect& rect)
{
    if (plane.width() <= 0 || plane.height() <= 0 || !plane.hasChannel(DataStorage::ChannelAlpha))
        return;
    const Rect r = rect.intersected(plane.rect());
    if (r.isEmpty())
        return;
    const DataStorage::DataChannel* alpha = plane.channel(DataStorage::ChannelAlpha);
    for (int by = r.top & ~63; by < r.bottom; by += 64)
        for (int bx = r.left & ~63; bx < r.right; bx += 64) {
            const Rect block = Rect(bx, by, bx + 64, by + 64).intersected(r);
            std::uint8_t v[8] = {1, 1, 1, 1, 1, 1, 1, 1};
            const std::uint8_t zero[8] = {};
            const bool clear = alpha->isUniformRect(block, v) && std::memcmp(v, zero, alpha->elemSize()) == 0;
            if (!clear)
                plane.channelRW(DataStorage::ChannelAlpha)->fillRect(block, nullptr);
        }
}

ScratchConversion::ScratchConversion(const PixelPlane& plane)
    : format(plane.pixelFormat(DataStorage::kPyramidChannelsMask)),
      converter(DataStorage::makeColorConversion(PixelFormat::bgra8(), DataStorage::ProfileRef(), format,
                                                 plane.profile(), DataStorage::kColorDefaultOption,
                                                 DataStorage::kColorDefaultOption, DataStorage::kColorDefaultOption))
{
}

void writeScratchTile(PixelPlane& plane, const Rect& rect, const unsigned char* bits, int bytesPerLine,
                      const ScratchConversion& conversion)
{
    const PixelFormat bgra = PixelFormat::bgra8();
    const DataStorage::RowConverter* converter = conversion.converter.get();
    const PixelFormat& layout = converter ? conversion.format : bgra;
    const std::size_t pixelSize = layout.pixelSize;
    std::vector<std::uint8_t> current(64 * 64 * pixelSize), converted(converter ? 64 * 64 * pixelSize : 0);
    for (int by = rect.top & ~63; by < rect.bottom; by += 64) {
        for (int bx = rect.left & ~63; bx < rect.right; bx += 64) {
            const Rect block = Rect(bx, by, bx + 64, by + 64).intersected(rect);
            if (block.isEmpty())
                continue;
            const std::size_t rowBytes = std::size_t(block.width()) * pixelSize;
            const unsigned char* src = bits + std::size_t(block.top - rect.top) * std::size_t(bytesPerLine) +
                                       std::size_t(block.left - rect.left) * 4;
            std::size_t srcStride = std::size_t(bytesPerLine);
            if (converter) {
                for (int y = 0; y < block.height(); ++y)
                    converter->convert(src + std::size_t(y) * srcStride, converted.data() + std::size_t(y) * rowBytes,
                                       block.width());
                src = converted.data();
                srcStride = rowBytes;
            }
            // Blocks that already hold these pixels keep their shared tiles.
            DataStorage::tGetData(plane, block, current.data(), std::uint32_t(rowBytes), layout);
            bool same = true;
            for (int y = 0; y < block.height() && same; ++y)
                same = std::memcmp(current.data() + std::size_t(y) * rowBytes, src + std::size_t(y) * srcStride,
                                   rowBytes) == 0;
            if (!same)
                DataStorage::tSetData(plane, block, src, std::uint32_t(srcStride), layout);
        }
    }
}

} // namespace Document
} // namespace Zelto
