#include "window/HostImageExchange.h"

#include "cmm/PlaneConversion.h"
#include "cmm/Profile.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "document/model/DocumentData.h"
#include "filters/tools/ToolFilter.h"
#include "platform/SystemInfo.h"

#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

namespace Zelto::Window::HostImageExchange {

using namespace Zelto::DataStorage;

namespace {

constexpr int kRgbModel = 2;

ProfileRef hostProfile() { return ProfileRef(CMM::hostImageProfile().get()); }

std::atomic<std::uint64_t> g_memoryLimit{0};

// a * b, or UINT64_MAX where the product does not fit.
std::uint64_t productOrMax(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t p = 0;
    return __builtin_mul_overflow(a, b, &p) ? std::numeric_limits<std::uint64_t>::max() : p;
}

QString refusalText(Refusal refusal, std::uint64_t memoryBytes)
{
    switch (refusal) {
    case Refusal::Empty:
        return QStringLiteral("it has no pixels");
    case Refusal::Side:
        return QStringLiteral("a side is longer than the %1 pixels a channel addresses").arg(DataChannel::MaxSide);
    case Refusal::Tiles:
        return QStringLiteral("a channel addresses at most %1 tiles of 64 x 64").arg(DataChannel::MaxTiles);
    case Refusal::Memory:
        return QStringLiteral("that is more than the %1 bytes of memory").arg(memoryBytes);
    case Refusal::None:
        break;
    }
    return QString();
}

} // namespace

DocumentNeed documentNeed(const HostBridge::StatedDocument& d, std::uint64_t memoryBytes)
{
    DocumentNeed need;
    const std::int64_t w = d.width, h = d.height;
    const bool sidesPositive = w >= 1 && h >= 1;
    if (sidesPositive && d.colorPlanes > 0 && d.sampleBytes > 0) {
        // In thirds of a byte per pixel, so the pyramids' third stays exact.
        const std::uint64_t e = std::uint64_t(d.sampleBytes);
        const std::uint64_t hostPlanes = std::uint64_t(d.colorPlanes) + (d.transparency ? 1 : 0);
        const std::uint64_t rgba = 4 * e;
        const std::uint64_t thirds = 3 * hostPlanes * e                     // the host copy
                                     + 3 * rgba                             // the document copy
                                     + 3 * rgba                             // the result layer
                                     + 2 * rgba                             // a pyramid over each
                                     + 3 * std::uint64_t(d.colorPlanes) * e // the answer to the host
                                     + (d.selection ? 3 : 0);               // the selection mask
        const std::uint64_t total = productOrMax(productOrMax(std::uint64_t(w), std::uint64_t(h)), thirds);
        need.bytes = total == std::numeric_limits<std::uint64_t>::max() ? total : total / 3 + (total % 3 ? 1 : 0);
    }
    if (!sidesPositive || d.colorPlanes <= 0 || d.sampleBytes <= 0)
        need.refusal = Refusal::Empty;
    else if (w > DataChannel::MaxSide || h > DataChannel::MaxSide)
        need.refusal = Refusal::Side;
    else if (std::uint64_t((w + TileDim - 1) / TileDim) * std::uint64_t((h + TileDim - 1) / TileDim) >
             DataChannel::MaxTiles)
        need.refusal = Refusal::Tiles;
    else if (need.bytes > memoryBytes)
        need.refusal = Refusal::Memory;
    return need;
}

std::uint64_t documentMemoryLimit()
{
    const std::uint64_t fixed = g_memoryLimit.load();
    return fixed ? fixed : ::Platform::physicalMemoryBytes();
}

void setDocumentMemoryLimit(std::uint64_t bytes) { g_memoryLimit.store(bytes); }

bool hostDocumentFits()
{
    const HostBridge::StatedDocument d = HostBridge::statedDocument();
    const std::uint64_t memory = documentMemoryLimit();
    const DocumentNeed need = documentNeed(d, memory);
    if (need.refusal == Refusal::None)
        return true;
    const bool past64Bits = need.bytes == std::numeric_limits<std::uint64_t>::max();
    qCritical("The host's document of %lld x %lld pixels (mode %d) needs %s%llu bytes: refused, %s\n",
              static_cast<long long>(d.width), static_cast<long long>(d.height), int(d.mode),
              past64Bits ? "more than " : "", static_cast<unsigned long long>(need.bytes),
              qPrintable(refusalText(need.refusal, memory)));
    return false;
}

bool loadHostImage(PixelPlane& plane, Area rect, bool withAlpha)
{
    const PixelFormat format = HostBridge::hostPixelFormat(withAlpha);
    if (format.channelMask() == 0 || !hostDocumentFits())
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
