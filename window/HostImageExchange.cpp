#include "window/HostImageExchange.h"

#include "cmm/PlaneConversion.h"
#include "cmm/Profile.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "document/model/DocumentData.h"
#include "filters/ToolFilter.h"

#include <QVariant>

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
