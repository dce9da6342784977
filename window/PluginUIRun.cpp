// Running and previewing the effect, Before/After, the history, and the
// image exchange with the host: the document made from the host image and
// the result written back on apply.

#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"
#include "window/EffectWait.h"
#include "window/HostImageExchange.h"
#include "window/WindowViews.h"

#include "RPC/EntryPoint.h"
#include "RPC/HostBridge.h"
#include "RPC/PluginEntry.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "document/layers/Layer.h"
#include "document/model/WorkSpace.h"
#include "gui/ToolPalette.h"
#include "kernel/ProductInfo.h"
#include "platform/Alert.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>

namespace Zelto {
namespace Window {

using Document::Filters::effectIdByName;

using namespace Zelto::DataStorage;
using Document::Filters::ToolFilter;
using Document::Filters::ToolRecord;
namespace Exchange = HostImageExchange;

bool PluginUI::runInProgress = false;

namespace {

void trace(const char* text) { qWarning("%s\n", text); }

// How often apply asks the effect for a current result before giving up.
constexpr int kApplyRounds = 3;

void alert(const char* text)
{
    Platform::showAlert(ProductInfo::name(), QCoreApplication::translate("PluginUI", text).toStdString());
}

// Which view a palette tool works in: strokes are painted over the
// unfiltered picture, result brushes over the result.
enum ViewKind { BothViews = 0, BeforeOnly = 1, AfterOnly = 2 };
int viewKind(const ToolRecord* tool) { return tool ? int(tool->penKind) : BothViews; }

bool showsSource(GPU::FastViewport* viewport, const DataPyramid* source)
{
    if (!viewport)
        return true;
    for (const auto& item : viewport->Sources())
        if (item->GetSource() == source)
            return item->IsVisible();
    return true;
}

void setBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    w->setFont(f);
}

} // namespace

// --- The host image ---

bool PluginUI::loadHostImage(PixelPlane& plane, Rect rect, bool withAlpha)
{
    return Exchange::loadHostImage(plane, rect, withAlpha);
}

bool PluginUI::putPlaneToHost(const PixelPlane& plane, Rect rect) { return Exchange::putPlaneToHost(plane, rect); }

bool PluginUI::openHostDocument()
{
    m_loaded = false;
    m_title = HostBridge::documentTitle();
    if (!loadHostImage(m_image, HostBridge::wholeSize(), true))
        return false;
    PixelPlane::ptr_t plane = Exchange::documentPlane(m_image);
    controls.sourcePyramid.assignPlane(*plane);
    m_opened = *plane;
    Document::snapshots_t snapshots;
    Document::Layer::ptr_t layer = Document::createSnapshotsFromImage(snapshots, 1, plane, nullptr, 0);
    if (Exchange::storeSelectionMask(snapshots)) {
        const auto& section = snapshots.list.front().document->metaDataSection(Document::Filters::Strokes::kSection);
        const auto mask = section->value(Document::Filters::Strokes::kMaskKey).value<DataChannel::ptr_t>();
        if (mask)
            m_selection = *mask;
    }
    // Without transparency on one side the colours are all there is to edit.
    if (layer && (HostBridge::outputLacksTransparency() || !HostBridge::inputHasTransparency()))
        layer->setLocks(4);
    workSpace->open(snapshots, QFileInfo(m_title).fileName(), true);
    // The workspace shows the document again whenever it re-attaches its
    // sources (once the first picture is ready, after undo); the Before tab
    // keeps the unfiltered picture in front.
    for (GPU::FastViewport* viewport : {views->master(), views->navigatorViewport()})
        if (viewport)
            connect(viewport, &GPU::FastViewport::SetBaseImage, this, [this] {
                if (views && ui.btnBefore->isChecked() &&
                    !(showsSource(views->master(), &controls.sourcePyramid) &&
                      showsSource(views->navigatorViewport(), &controls.sourcePyramid)))
                    views->setSourceVisible(true);
            });
    const auto& selected = workSpace->viewState.selectedLayers;
    layerId = selected.size() == 1 ? std::int32_t(selected.front()) : 0;
    m_loaded = true;
    return true;
}

bool PluginUI::loadFromHost()
{
    m_title = HostBridge::documentTitle();
    m_loaded = loadHostImage(m_image, HostBridge::wholeSize(), true);
    return m_loaded;
}

namespace {
// The host image as it was read, in the host's format without forced alpha.
bool putHostImage(const PixelPlane& image)
{
    const uint32_t mask = HostBridge::hostPixelFormat(false).channelMask();
    if (mask == 0)
        return false;
    for (auto id = firstChannelId(mask); id; ++id) {
        const DataChannel* channel = image.channel(*id);
        if (!channel || !HostBridge::putChannel(*channel, int(*id), HostBridge::wholeSize()))
            return false;
    }
    return true;
}
} // namespace

bool PluginUI::writeBack()
{
    const bool ok = m_loaded && putHostImage(m_image);
    if (!ok)
        alert("Error saving image data back to host application");
    *result = ok ? 0 : Glue::ResultUserCancelled;
    return ok;
}

// --- Before and After ---

void PluginUI::setBefore(bool on)
{
    qWarning("PUI.sb - %s", on ? "on" : "off");
    ui.btnBefore->setChecked(on);
    ui.btnAfter->setChecked(!on);
    setBold(ui.btnBefore, on);
    setBold(ui.btnAfter, !on);
    if (views)
        views->setSourceVisible(on);
    if (!effect)
        return;
    effect->ShowStrokes(on && ui.btnShowStroke->isChecked());
    if (toolPalette)
        for (QAction* action : toolPalette->actions()) {
            const int kind = viewKind(effect->findToolByAction(action));
            if (kind == BeforeOnly)
                action->setEnabled(on);
            else if (kind >= AfterOnly)
                action->setEnabled(!on);
        }
    if (!workSpace->document())
        return;
    const ToolRecord* current = effect->findToolById(effect->currentToolId());
    if (viewKind(current) != BothViews && views)
        views->effectView()->setTool(current->action && current->action->isEnabled() ? current->viewTool : nullptr);
}

void PluginUI::OnShowStrokes()
{
    if (effect)
        effect->ShowStrokes(ui.btnShowStroke->isChecked() && ui.btnBefore->isChecked());
}

void PluginUI::OnAutoRunClicked(bool on)
{
    autoRun = on;
    if (effect)
        effect->setAutoRun(on);
    setAppSetting(QStringLiteral("AutoRunMode"), on);
}

// --- Running ---

void PluginUI::startRun(bool preview)
{
    if (!workSpace->document() || runInProgress || !effect) {
        // A press that starts nothing must not leave the run button down.
        if (!runInProgress)
            ui.btnRun->setChecked(false);
        return;
    }
    runInProgress = true;
    if (!ui.btnRun->isChecked())
        ui.btnRun->setChecked(true);
    if (!preview) {
        ui.mainView->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The effect may have gone while the events ran.
    const bool current = effect && effect->StartEvaluation(true, preview);
    if (!current && effect && EffectWait::evaluating(*effect)) {
        runState = 2;
        return;
    }
    ui.btnRun->setChecked(false);
    runInProgress = false;
    runState = current ? 1 : 0;
}

void PluginUI::runFinished(bool isCommit)
{
    runState = isCommit ? 1 : 0;
    if (runInProgress) {
        ui.btnRun->setChecked(false);
        runInProgress = false;
    }
}

// --- History ---

void PluginUI::Undo()
{
    if (workSpace->busyState() != 0)
        return;
    workSpace->Undo();
    syncWithHistory();
}

void PluginUI::Redo()
{
    if (workSpace->busyState() != 0)
        return;
    workSpace->Redo();
    syncWithHistory();
}

void PluginUI::syncWithHistory()
{
    if (!effect || !workSpace->document())
        return;
    // The document's result may be another effect's: the list follows it.
    const QString owner = EffectWait::resultOwner(*workSpace->document());
    if (!owner.isEmpty()) {
        const int id = effectIdByName(owner);
        const int row = id < 0 ? -1 : ui.comboEffect->findData(id);
        if (row >= 0 && row != ui.comboEffect->currentIndex())
            OnEffectChanged(row, false);
    }
    if (!effect)
        return;
    effect->FollowHistoryStep();
    const bool haveResult = effect->readHaveResult();
    if (!(haveResult && effect->lastFinishedMode() != Document::Filters::Job::ModePreview)) {
        const ToolRecord* tool = effect->findToolById(effect->currentToolId());
        if (viewKind(tool) == AfterOnly && tool->action)
            tool->action->trigger();
    }
    setBefore(!haveResult);
}

// --- Waiting and applying ---

bool PluginUI::waitForEffectIdle()
{
    if (!effect)
        return false;
    if (EffectWait::jobInProgress(*effect) || workSpace->inTransaction()) {
        QWidget* frames[] = {ui.serviceTopPanel, ui.frameBeforeAfter, ui.frameEffect, ui.presetBlock};
        for (QWidget* f : frames)
            f->setEnabled(false);
        DataView::AbstractTool* tool = ui.mainView->GetTool();
        ui.mainView->SetTool(nullptr);
        // The person may give up waiting: Escape, the progress bar's
        // Cancel, or closing the window stops the effect.
        waitCancelled = false;
        EffectWait wait(effect.data(), &waitCancelled);
        while ((effect && EffectWait::jobInProgress(*effect)) || workSpace->inTransaction())
            wait.turn();
        ui.mainView->SetTool(tool);
        for (QWidget* f : frames)
            f->setEnabled(true);
    }
    return runState == 1 && !waitCancelled;
}

void PluginUI::saveChanges()
{
    trace("PUI.K0");
    if (effect) {
        // A request that meets an open transaction or a parameter change on
        // its way starts nothing: it is asked again once the effect is idle.
        bool current = effect->StartEvaluation(false, false);
        bool declined = false;
        for (int round = 0; !current && round < kApplyRounds; ++round) {
            // Nothing started and nothing on its way: the effect has nothing
            // to work on and has said so; asking again repeats its message.
            if (!EffectWait::jobInProgress(*effect) && !workSpace->inTransaction()) {
                declined = true;
                break;
            }
            const bool fullRunAsked = EffectWait::fullRunRequested(*effect);
            runState = 2; // until the run's end reports
            waitForEffectIdle();
            if (runState == 0 || waitCancelled)
                return; // the run did not commit: nothing is written, the window stays
            // The full run asked for has committed: its result is the answer.
            // An effect that could not draw on this picture committed it as
            // it was and still wants a run, which would only repeat itself.
            if (fullRunAsked && effect && EffectWait::committedFullRun(*effect)) {
                current = true;
                break;
            }
            current = !effect || effect->StartEvaluation(false, false);
        }
        if (runState == 2)
            runState = 0;
        // A person reads the effect's message and goes on editing; an
        // unattended run has nobody to do so, and with nothing changed the
        // host's picture goes back as it came.
        const bool unattendedAsIs = declined && Glue::uiAutopilot() == Glue::UiAutopilot::Apply &&
                                    !workSpace->isModified() && m_loaded;
        if (!current && !unattendedAsIs)
            return;
    }
    trace("PUI.K1");
    bool written = false;
    if (!workSpace->isModified() && m_loaded) {
        // Nothing was changed: the host's own pixels go back, since a trip
        // through the RGB document would alter grey, CMYK and Lab images
        // nobody edited.
        written = putHostImage(m_image);
    } else {
        // A layer other than exactly one selected raster layer has no
        // pixels to send: the host keeps its image.
        const PixelPlane::ptr_t* layer = layerId ? workSpace->rasterPlane(std::uint32_t(layerId)) : nullptr;
        PixelPlane output;
        written = layer && *layer && Exchange::renderForHost(PixelPlane(**layer), output);
        if (written && m_loaded)
            Exchange::keepUntouchedSamples(output, **layer, m_opened, m_image);
        written = written && putPlaneToHost(output, HostBridge::wholeSize());
    }
    if (!written) {
        trace("PUI.K2");
        alert("Error saving image data back to host application");
        *result = Glue::ResultUserCancelled;
    } else {
        *result = 0;
    }
    trace("PUI.K3");
    // Asked from the close decision, that decision closes the window.
    if (!applying)
        close();
}

} // namespace Window
} // namespace Zelto
