#include "window/HostImageExchange.h"

#include "cmm/PlaneConversion.h"
#include "cmm/Profile.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "document/model/DocumentData.h"
#include "filters/tools/ToolFilter.h"

#include <QVariant>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Zelto::Window::HostImageExchange {

using namespace Zelto::DataStorage;

namespace {

constexpr int kRgbModel = 2;

ProfileRef hostProfile() { return ProfileRef(CMM::hostImageProfile().get()); }

} // namespace

bool loadHostImage(PixelPlane& plane, Area rect, bool withAlpha)
{
    const PixelFormat format = HostBridge::hostPixelFormat(withAlpha);
    if (format.channelMask() == 0)
        return false;
    if (!rect.isEmpty())
        rect = rect.intersected(HostBridge::wholeSize());
    PixelPlane fresh(format, QSize(rect.width(), rect.height()), hostProfile());
    for (auto id = firstChannelId(format.channelMask()); id; ++id) {
        DataChannel* channel = fresh.channelRW(*id);
        if (!channel || !HostBridge::loadPlane(*channel, int(*id), rect))
            return false;
    }
    plane.swap(fresh);
    return true;
}

PixelPlane::ptr_t documentPlane(const PixelPlane& host)
{
    PixelPlane::ptr_t plane(new PixelPlane(PixelFormat(kDocumentChannels, host.commonType()), host.size(),
                                           defaultProfileOfModel(kRgbModel)));
    convertPlane(*plane, host, host.rect(), QPoint(0, 0));
    return plane;
}

bool storeSelectionMask(Document::snapshots_t& snapshots)
{
    if (!HostBridge::hasSelectionMask() || snapshots.list.empty() || !snapshots.list.front().document)
        return false;
    DataChannel::ptr_t mask(new DataChannel());
    Area bounds;
    if (!HostBridge::loadMask(*mask, HostBridge::wholeSize(), bounds, false))
        return false;
    Document::DocumentData::ptr_t& first = snapshots.list.front().document;
    first.detach();
    Document::MetaDataSection::ptr_t* section = first->metaDataSectionForWrite(Document::Filters::Strokes::kSection);
    if (!section || !*section)
        return false;
    (*section)->setValue(Document::Filters::Strokes::kMaskKey, QVariant::fromValue(mask));
    return true;
}

bool renderForHost(const PixelPlane& layer, PixelPlane& output)
{
    const PixelFormat format = HostBridge::hostPixelFormat(false);
    const Area whole = HostBridge::wholeSize();
    const QSize size(whole.width(), whole.height());
    // A layer that is missing or smaller than the document would leave
    // parts of the output as they were allocated.
    if (format.channelMask() == 0 || size.isEmpty() || layer.size() != size ||
        (layer.channelMask(kColorChannelsMask) & kRGBMask) != kRGBMask) {
        output = PixelPlane();
        return false;
    }
    PixelPlane fresh(format, size, hostProfile());
    convertPlane(fresh, layer, layer.rect(), QPoint(0, 0));
    output.swap(fresh);
    return true;
}

namespace {

// Same element type and size on both sides, channel by channel.
bool sameLayout(const PixelPlane& a, const PixelPlane& b, uint32_t mask)
{
    if (a.size() != b.size())
        return false;
    for (auto id = firstChannelId(mask); id; ++id) {
        const DataChannel* x = a.channel(*id);
        const DataChannel* y = b.channel(*id);
        if (!x || !y || x->type() != y->type())
            return false;
    }
    return true;
}

// Marks the tiles of the grid in which any channel of the two planes holds
// other tiles; every tile not marked is the same on both sides.
std::vector<bool> differingTiles(const PixelPlane& a, const PixelPlane& b, uint32_t mask, const DataChannel& grid)
{
    RectSet differing;
    for (auto id = firstChannelId(mask); id; ++id)
        a.channel(*id)->diffTiles(*b.channel(*id), differing);
    std::vector<bool> marked(grid.tileCount(), false);
    for (const Rect& r : differing.rects)
        for (int y = r.top - r.top % TileDim; y < r.bottom; y += TileDim)
            for (int x = r.left - r.left % TileDim; x < r.right; x += TileDim)
                marked[size_t(grid.tileNumberAt(x, y))] = true;
    return marked;
}

// Clears same[i] for every element of the rectangle in which the two
// channels differ.
void clearDiffering(const DataChannel& a, const DataChannel& b, const Rect& r, std::vector<uint8_t>& same)
{
    const size_t elem = a.elemSize();
    const uint32_t stride = uint32_t(size_t(r.width()) * elem);
    std::vector<uint8_t> left(same.size() * elem), right(same.size() * elem);
    if (!getData(a, r, left.data(), stride) || !getData(b, r, right.data(), stride)) {
        std::fill(same.begin(), same.end(), 0);
        return;
    }
    for (size_t i = 0; i < same.size(); ++i)
        if (same[i] && std::memcmp(&left[i * elem], &right[i * elem], elem) != 0)
            same[i] = 0;
}

// The host's elements where same[i] is set, the output's elsewhere.
void takeWhereSame(DataChannel& output, const DataChannel& host, const Rect& r, const std::vector<uint8_t>& same)
{
    const size_t elem = output.elemSize();
    const uint32_t stride = uint32_t(size_t(r.width()) * elem);
    std::vector<uint8_t> mine(same.size() * elem), theirs(same.size() * elem);
    if (!getData(output, r, mine.data(), stride) || !getData(host, r, theirs.data(), stride))
        return;
    for (size_t i = 0; i < same.size(); ++i)
        if (same[i])
            std::memcpy(&mine[i * elem], &theirs[i * elem], elem);
    setData(output, r, mine.data(), stride);
}

} // namespace

void keepUntouchedSamples(PixelPlane& output, const PixelPlane& layer, const PixelPlane& opened,
                          const PixelPlane& host)
{
    const uint32_t documentMask = opened.channelMask();
    const uint32_t outputMask = output.channelMask();
    if (documentMask == 0 || outputMask == 0 || layer.channelMask() != documentMask ||
        !sameLayout(layer, opened, documentMask) || !sameLayout(output, host, outputMask) ||
        output.size() != layer.size())
        return;
    // All channels of one size share the 64 x 64 grid; the layer's is read
    // only, so it stays put while the output's channels are written.
    const DataChannel& grid = *layer.channel(*firstChannelId(documentMask));
    const std::vector<bool> differs = differingTiles(layer, opened, documentMask, grid);
    for (int n = 0; n < int(grid.tileCount()); ++n) {
        const Rect r = grid.tileRect(n);
        if (r.isEmpty())
            continue;
        if (!differs[size_t(n)]) {
            for (auto id = firstChannelId(outputMask); id; ++id)
                output.channelRW(*id)->copyRect(*host.channel(*id), r, QPoint(r.left, r.top));
            continue;
        }
        std::vector<uint8_t> same(size_t(r.width()) * size_t(r.height()), 1);
        for (auto id = firstChannelId(documentMask); id; ++id)
            clearDiffering(*layer.channel(*id), *opened.channel(*id), r, same);
        if (std::find(same.begin(), same.end(), 1) == same.end())
            continue;
        for (auto id = firstChannelId(outputMask); id; ++id)
            takeWhereSame(*output.channelRW(*id), *host.channel(*id), r, same);
    }
}

bool putPlaneToHost(const PixelPlane& plane, const Area& rect)
{
    for (auto id = firstChannelId(plane.channelMask(kAllChannelsMask)); id; ++id) {
        const DataChannel* channel = plane.channel(*id);
        if (!channel || !HostBridge::putChannel(*channel, int(*id), rect))
            return false;
    }
    return true;
}

} // namespace Zelto::Window::HostImageExchange
