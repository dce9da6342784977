// Closing the window: whether it may go, and taking it apart in an order
// that keeps the effect's work thread, the views and the workspace from
// reaching one another after they are gone.

#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "window/EffectWait.h"
#include "window/News.h"
#include "window/WindowViews.h"

#include "RPC/EntryPoint.h"
#include "filters/base/FilterSeams.h"
#include "datastorage/PixelFormat.h"
#include "document/model/WorkSpace.h"
#include "gui/QuitDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace Zelto {
namespace Window {

using Document::Filters::ToolFilter;
using DataStorage::DataChannel;
using DataStorage::firstChannelId;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;
using DataStorage::TileDim;

namespace {

// Tiles the two channels share are equal; the others are compared a band
// of tile rows at a time.
bool sameChannel(const DataChannel& a, const DataChannel& b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return false;
    RectSet differing;
    a.diffTiles(b, differing);
    std::vector<std::uint8_t> left, right;
    for (const Rect& r : differing.rects) {
        const std::uint32_t stride = std::uint32_t(r.width()) * a.elemSize();
        for (int top = r.top; top < r.bottom; top += TileDim) {
            const Rect band(r.left, top, r.right, std::min(r.bottom, top + TileDim));
            const std::size_t bytes = std::size_t(stride) * std::size_t(band.height());
            left.resize(bytes);
            right.resize(bytes);
            if (!getData(a, band, left.data(), stride) || !getData(b, band, right.data(), stride))
                return false;
            if (left != right)
                return false;
        }
    }
    return true;
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    const std::uint32_t mask = a.channelMask();
    if (mask != b.channelMask())
        return false;
    for (auto id = firstChannelId(mask); id; ++id) {
        const DataChannel* x = a.channel(*id);
        const DataChannel* y = b.channel(*id);
        if (!x || !y || !sameChannel(*x, *y))
            return false;
    }
    return true;
}

} // namespace

bool PluginUI::hasChangesToApply() const
{
    if (!workSpace || !workSpace->isModified())
        return false;
    const PixelPlane::ptr_t* layer = layerId ? workSpace->rasterPlane(std::uint32_t(layerId)) : nullptr;
    return !(layer && *layer && samePixels(**layer, m_opened));
}

bool PluginUI::canClose()
{
    if (!workSpace || !workSpace->document())
        return true;
    // The person closes again once the effect has stopped.
    if (effect && EffectWait::evaluating(*effect)) {
        askInterrupt();
        return false;
    }
    if (*result == Glue::ResultUserCancelled && hasChangesToApply()) {
        switch (GUI::showQuitDialog(this, QString())) {
        case QMessageBox::Save:
            // The apply writes and this decision closes: the apply itself
            // must not close again, or a failed write would ask this
            // question inside itself.
            applying = true;
            saveChanges();
            applying = false;
            return true;
        case QMessageBox::Cancel:
            return false;
        default:
            return true;
        }
    }
    return true;
}

void PluginUI::askInterrupt()
{
    if (!effect || effect->progress.isCanceled())
        return;
    const int answer = GUI::WarningDlg::ask(this, QCoreApplication::translate("PluginUI", "Interrupt image processing?"),
                                            QCoreApplication::translate("PluginUI", "Warning"));
    if (answer == QDialogButtonBox::Yes && effect)
        EffectWait::requestCancel(*effect);
}

void PluginUI::closeEvent(QCloseEvent* event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    event->accept();
    storeSettingsAtClose();
    QCoreApplication::quit();
}

void PluginUI::storeWindowSettings()
{
    setAppSetting(QStringLiteral("geometry"), saveGeometry());
    if (const int id = currentEffectId(); id >= 0)
        setAppSetting(QStringLiteral("Effect"), id);
    setAppSetting(QStringLiteral("Topbar/isExpanded"), ui.topRollup->isExpanded());
    setAppSetting(QStringLiteral("boxNavgExpanded"), ui.boxNavigator->isExpanded());
}

// What closing keeps reaches the file while the window is still there to
// say that it could not.
void PluginUI::storeSettingsAtClose()
{
    storeWindowSettings();
    if (effect) {
        effect->SaveParams(effect->filterSettingsGroup());
        effect->WritePresetsToSettings();
    }
    Document::Filters::storeSettingsNow(this);
}

PluginUI::~PluginUI()
{
    qWarning("PU.!1\n");
    qApp->removeEventFilter(this);

    storeWindowSettings();

    // No result of the work thread may reach the window from here on.
    if (effect) {
        if (EffectWait::evaluating(*effect))
            effect->CancelEval();
        disconnect(effect.data(), &ToolFilter::CalcFinished, this, &PluginUI::runFinished);
        effect = nullptr;
    }
    workSpace->SetTool(nullptr);
    workSpace->SetFilter(nullptr);
    // Navigator first, then the main view; then every source off both.
    views.reset();
    qWarning("PU.!2\n");
    news.reset();
    workSpace.reset();
    actions.reset();
    // The window system may still hold a queued activation of this window
    // (shown, then closed before it arrived). Delivered while Qt takes the
    // native window down inside the base destructor, it would make the dying
    // window active again, and the next window's activation change would go
    // to freed memory. Take the native window down here, while the object
    // is whole, then let go of the activation it may have brought.
    destroy();
    if (QApplication::activeWindow() == this)
        QApplication::setActiveWindow(nullptr);
}

} // namespace Window
} // namespace Zelto
