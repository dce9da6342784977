// Running, Before/After and the exchange with the host.

#include "window/PluginUI.h"

#include "RPC/EntryPoint.h"
#include "RPC/HostBridge.h"
#include "cmm/PlaneConversion.h"
#include "cmm/Profile.h"
#include "cmm/ProfileManager.h"
#include "document/Layer.h"
#include "document/WorkSpace.h"
#include "kernel/ProductInfo.h"
#include "platform/Alert.h"
#include "window/WindowViews.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

namespace Zelto {
namespace Window {

using namespace Zelto::DataStorage;

bool PluginUI::runInProgress = false;

namespace {
void alert(const char* context, const char* text)
{
    Platform::showAlert(ProductInfo::name(), QCoreApplication::translate(context, text).toStdString());
}
} // namespace

bool PluginUI::loadFromHost()
{
    m_loaded = false;
    m_title = HostBridge::documentTitle();
    const PixelFormat format = HostBridge::hostPixelFormat(true);
    const Rect whole = HostBridge::wholeSize();
    if (format.count == 0 || whole.isEmpty())
        return false;
    PixelPlane plane(format, QSize(whole.width(), whole.height()), CMM::hostImageProfile());
    for (auto id = firstChannelId(format.channelMask()); id; ++id) {
        DataChannel* channel = plane.channelRW(*id);
        if (!channel || !HostBridge::loadPlane(*channel, int(*id), whole))
            return false;
    }
    if (HostBridge::hasSelectionMask()) {
        DataChannel mask(1, 1, ElemU8);
        Rect bounds;
        if (!HostBridge::loadMask(mask, whole, bounds, false))
            return false;
        m_selection.swap(mask);
        m_selectionBounds = bounds;
    }
    m_image.swap(plane);
    m_loaded = true;
    return true;
}

bool PluginUI::writeBack()
{
    const PixelFormat format = HostBridge::hostPixelFormat(false);
    const Rect whole = HostBridge::wholeSize();
    bool ok = m_loaded && format.count > 0;
    for (auto id = firstChannelId(ok ? format.channelMask() : 0u); id && ok; ++id) {
        const DataChannel* channel = m_image.channel(*id);
        ok = channel && HostBridge::putChannel(*channel, int(*id), whole);
    }
    if (!ok) {
        alert("PluginUI", "Error saving image data back to host application");
        *result = Glue::ResultUserCancelled;
        return false;
    }
    *result = 0;
    return true;
}

bool PluginUI::loadHostImage(PixelPlane& plane, Rect rect, bool withAlpha)
{
    (void)plane, (void)rect, (void)withAlpha;
    return false;
}

bool PluginUI::putPlaneToHost(const PixelPlane& plane, Rect rect)
{
    (void)plane, (void)rect;
    return false;
}

bool PluginUI::waitForEffectIdle() { return runState == 1; }

bool PluginUI::openHostDocument()
{
    if (!loadFromHost())
        return false;
    PixelPlane::ptr_t rgba(new PixelPlane(0x201Cu, m_image.commonType(), m_image.size(),
                                          CMM::hostImageProfile()));
    if (auto* manager = cManagerCMM_Profile::instance())
        rgba->setProfile(manager->findProfile(cManagerCMM_Profile::defaultProfileName(2)));
    convertPlane(*rgba, m_image, Rect(0, 0, m_image.size().width(), m_image.size().height()), QPoint(0, 0));
    controls.sourcePyramid.assignPlane(*rgba);
    Document::snapshots_t snapshots;
    Document::Layer::ptr_t layer = Document::createSnapshotsFromImage(snapshots, 1, rgba, nullptr, 0);
    if (!snapshots.list.empty() && layer)
        snapshots.list.front().document->viewState.selectedLayers = {layer->id()};
    workSpace->open(snapshots, QFileInfo(m_title).fileName(), true);
    const auto& selected = workSpace->viewState.selectedLayers;
    layerId = selected.size() == 1 ? std::int32_t(selected.front()) : 0;
    return true;
}

void PluginUI::startRun(bool preview) { (void)preview; }

void PluginUI::syncWithHistory() {}

void PluginUI::setBefore(bool on)
{
    ui.btnBefore->setChecked(on);
    ui.btnAfter->setChecked(!on);
    if (views)
        views->setSourceVisible(on);
}

void PluginUI::OnAutoRunClicked(bool on) { autoRun = on; }

void PluginUI::saveChanges()
{
    if (writeBack())
        close();
}

void PluginUI::OnShowStrokes() {}

void PluginUI::Undo() {}

void PluginUI::Redo() {}

void PluginUI::runFinished(bool isCommit) { runState = isCommit ? 1 : 0; }

} // namespace Window
} // namespace Zelto
