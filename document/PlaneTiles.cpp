#include "document/PlaneTiles.h"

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

void writeScratchTile(PixelPlane& plane, const Rect& rect, const unsigned char* bits, int bytesPerLine)
{
    const PixelFormat bgra = PixelFormat::bgra8();
    std::vector<std::uint8_t> current(64 * 64 * 4);
    for (int by = rect.top & ~63; by < rect.bottom; by += 64) {
        for (int bx = rect.left & ~63; bx < rect.right; bx += 64) {
            const Rect block = Rect(bx, by, bx + 64, by + 64).intersected(rect);
            if (block.isEmpty())
                continue;
            const unsigned char* src = bits + std::size_t(block.top - rect.top) * std::size_t(bytesPerLine) +
                                       std::size_t(block.left - rect.left) * 4;
            const std::size_t rowBytes = std::size_t(block.width()) * 4;
            DataStorage::tGetData(plane, block, current.data(), std::uint32_t(rowBytes), bgra);
            bool same = true;
            for (int y = 0; y < block.height() && same; ++y)
                same = std::memcmp(current.data() + std::size_t(y) * rowBytes,
                                   src + std::size_t(y) * std::size_t(bytesPerLine), rowBytes) == 0;
            if (!same)
                DataStorage::tSetData(plane, block, src, std::uint32_t(bytesPerLine), bgra);
        }
    }
}

} // namespace Document
} // namespace Zelto
