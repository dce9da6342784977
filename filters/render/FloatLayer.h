#pragma once
// A layer drawn in four float planes (red, green, blue, alpha) and handed to
// the composition in the source's format: written into a 16-bit RGBA plane
// tile by tile, then converted into a plane shaped like the source.

#include "filters/render/RenderSupport.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/Tile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelto::Document::Filters {

// Writes planes (red, green, blue, alpha; each W wide) over box into the
// 16-bit channels of staging, every value through toU16. One progress step
// per tile of a channel; false when cancelled. A plane is any contiguous
// float array with data().
template <class Plane, class ToU16>
bool writeU16Layer(PixelPlane& staging, const Plane* const planes[4], int W, const Rect& box,
                   ProgressData* progress, unsigned threads, ToU16 toU16)
{
    using DataStorage::TileDim;
    using DataStorage::TileShift;
    const std::uint32_t ids[4] = {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                                  DataStorage::ChannelAlpha};
    const int tx0 = box.left >> TileShift, tx1 = (box.right - 1) >> TileShift;
    const int ty0 = box.top >> TileShift, ty1 = (box.bottom - 1) >> TileShift;
    if (progress)
        progress->setStepCount(4 * (tx1 - tx0 + 1) * (ty1 - ty0 + 1));
    DataChannel* channels[4];
    for (int k = 0; k < 4; ++k)
        channels[k] = staging.channelRW(ids[k]);
    // One job per tile row of a channel, the four channels interleaved so
    // that workers running side by side seldom take one channel's lock.
    const int tileRows = ty1 - ty0 + 1;
    eachInTurn(0, 4 * tileRows, JobsPool::capFor(threads, JobsPool::maxThreads), progress, [&](int job) {
        DataChannel* channel = channels[job % 4];
        const float* src = planes[job % 4]->data();
        const int ty = ty0 + job / 4;
        for (int tx = tx0; tx <= tx1; ++tx) {
            if (canceled(progress))
                return;
            const int tileNum = ty * int(channel->tilesX()) + tx;
            const Rect piece = channel->tileRect(tileNum).intersected(box);
            DataChannel::TileReadWrite tile(channel, tileNum, 0);
            std::uint16_t* out = tile.ptr<std::uint16_t>();
            const int ox = tx << TileShift, oy = ty << TileShift;
            for (int y = piece.top; y < piece.bottom; ++y)
                for (int x = piece.left; x < piece.right; ++x)
                    out[(y - oy) * TileDim + (x - ox)] = toU16(src[std::size_t(y) * std::size_t(W) + std::size_t(x)]);
            if (progress)
                progress->step();
        }
    });
    return !canceled(progress);
}

// Keeps layer when it has source's size and format and an alpha (true);
// otherwise makes it a new plane of source's format, size and profile (false).
// The composition reads the layer's alpha even over a source without one.
inline bool keepOrRemakeLayer(PixelPlane& layer, const PixelPlane& source)
{
    const std::uint32_t alpha = DataStorage::ChannelAlpha;
    if (layer.size() == source.size() && layer.pixelFormat() == source.pixelFormat() && layer.hasChannel(alpha))
        return true;
    layer = PixelPlane(source.pixelFormat(), source.size(), source.profile());
    if (!layer.hasChannel(alpha))
        layer.setChannel(alpha, source.commonType());
    return false;
}

} // namespace Zelto::Document::Filters
