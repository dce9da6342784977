// Commands of the effect window that do not depend on the effect: zoom,
// hold-to-compare, hint boxes, title, strokes files, preferences, busy
// state, history buttons, presets and the news popup.

#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"
#include "window/OptionsUI.h"
#include "window/PresetCommands.h"
#include "window/WindowViews.h"

#include "dataview/ImageWindow.h"
#include "filters/base/FilterSeams.h"
#include "dataview/ZoomScale.h"
#include "document/model/WorkSpace.h"
#include "filters/files/StrokesFile.h"
#include "gui/PopupDialog.h"
#include "gui/Rollup.h"
#include "kernel/Locations.h"
#include "kernel/ProductInfo.h"
#include "style/StyleBase.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace Zelto {
namespace Window {

using Document::Filters::Preset;

namespace {

bool s_initialZoomScheduled = false;
bool s_compareHeld = false;
int s_lastBusyLevel = 0;

constexpr int kHandTool = 11;
constexpr int kZoomTool = 12;

QString defaultFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                          bool save)
{
    return save ? QFileDialog::getSaveFileName(parent, caption, path, filter)
                : QFileDialog::getOpenFileName(parent, caption, path, filter);
}

PluginUI::FileDialog s_fileDialog = &defaultFileDialog;

int execOptions(OptionsUI& dialog) { return dialog.exec(); }
PluginUI::OptionsRunner s_optionsRunner = &execOptions;

// The window's current effect as the preset commands see it.
class WindowPresetHost : public PresetHost
{
public:
    explicit WindowPresetHost(PluginUI& window) : m_window(window) {}
    QWidget* window() override { return &m_window; }
    int currentEffectId() override { return m_window.currentEffectId(); }
    QList<Preset> userPresets() override
    {
        QList<Preset> presets;
        if (auto* effect = m_window.currentEffect())
            effect->GetUserPresets(presets);
        return presets;
    }
    void setUserPresets(const QList<Preset>& presets) override
    {
        auto* effect = m_window.currentEffect();
        if (!effect)
            return;
        // The effect replaces its user rows and loads the last one; the
        // settings get the list at once as well, not only when the effect
        // is left.
        effect->SetUserPresets(presets);
        Document::Filters::ToolFilter::SavePresetsToSettings(effect->filterSettingsGroup(), presets);
        Document::Filters::storeSettingsNow(&m_window, SyncRequest::Asked);
    }
    QList<Preset> storedPresets(const QString& group) override
    {
        QList<Preset> presets;
        Document::Filters::ToolFilter::LoadPresetsFromSettings(group, presets);
        return presets;
    }
    void storePresets(const QString& group, const QList<Preset>& presets) override
    {
        Document::Filters::ToolFilter::SavePresetsToSettings(group, presets);
        Document::Filters::storeSettingsNow(&m_window, SyncRequest::Asked);
    }
    void switchToEffect(int effectId) override
    {
        const int row = m_window.form().comboEffect->findData(effectId);
        if (row >= 0)
            m_window.OnEffectChanged(row, true);
    }

private:
    PluginUI& m_window;
};

} // namespace

void PluginUI::setFileDialog(FileDialog dialog) { s_fileDialog = dialog ? dialog : &defaultFileDialog; }

void PluginUI::setOptionsRunner(OptionsRunner runner) { s_optionsRunner = runner ? runner : &execOptions; }

void PluginUI::resetProcessFlags()
{
    s_initialZoomScheduled = false;
    s_compareHeld = false;
    s_lastBusyLevel = 0;
}

void PluginUI::zoomIn()
{
    ui.mainView->SetImageZoom(DataView::ZoomScale(ui.mainView->GetImageZoom()).stepUp(), true);
}

void PluginUI::zoomOut()
{
    ui.mainView->SetImageZoom(DataView::ZoomScale(ui.mainView->GetImageZoom()).stepDown(), true);
}

void PluginUI::zoomFitToView()
{
    // An image smaller than the view is never enlarged.
    if (ui.mainView->HasBaseImage() && ui.mainView->IsImageLargerThanViewport())
        ui.mainView->Fit2Viewport(false);
    else
        ui.mainView->Reset();
}

void PluginUI::zoomScaleToOne() { ui.mainView->Reset(); }

void PluginUI::initZoom()
{
    if (appSetting(QStringLiteral("InitialFit"), true).toBool())
        zoomFitToView();
    else
        ui.mainView->Reset();
}

void PluginUI::showEvent(QShowEvent* event)
{
    GUI::ZeltoMainWindow::showEvent(event);
    if (!s_initialZoomScheduled) {
        s_initialZoomScheduled = true;
        qWarning("PU.sE.!initScale\n");
        QTimer::singleShot(0, this, &PluginUI::initZoom);
    }
    if (m_autopilotDone)
        return;
    const Glue::UiAutopilot pilot = Glue::uiAutopilot();
    if (pilot == Glue::UiAutopilot::Off)
        return;
    m_autopilotDone = true;
    if (pilot == Glue::UiAutopilot::Apply)
        QTimer::singleShot(0, this, &PluginUI::saveChanges);
    else
        QTimer::singleShot(0, this, &QWidget::close);
}

bool PluginUI::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty()) {
            const QString html = hintForDarkBox(tip);
            ui.PLtextInfo->setHtml(html);
            ui.PLtextInfo2->setHtml(html);
        }
        return true;
    }
    return GUI::ZeltoMainWindow::event(event);
}

bool PluginUI::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool haveDocument = workSpace && workSpace->document();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched == ui.mainView) {
        if (!haveDocument || workSpace->inTransaction())
            return GUI::ZeltoMainWindow::eventFilter(watched, event);
        if (type == QEvent::MouseButtonPress && !s_compareHeld) {
            if (ui.mainView->GetTool())
                return GUI::ZeltoMainWindow::eventFilter(watched, event);
            if (ui.btnBefore->isChecked())
                QTimer::singleShot(0, this, qOverload<>(&PluginUI::setAfter));
            else
                QTimer::singleShot(0, this, qOverload<>(&PluginUI::setBefore));
            s_compareHeld = true;
            return true;
        }
        if (type == QEvent::MouseButtonRelease && s_compareHeld) {
            // The tabs flipped on the press; this flips them back.
            if (ui.btnBefore->isChecked())
                QTimer::singleShot(0, this, qOverload<>(&PluginUI::setAfter));
            else
                QTimer::singleShot(0, this, qOverload<>(&PluginUI::setBefore));
            s_compareHeld = false;
            return true;
        }
    } else if (type == QEvent::MouseButtonDblClick && haveDocument) {
        if (auto* button = qobject_cast<QToolButton*>(watched)) {
            const QList<QAction*> actionList = button->actions();
            QAction* first = button->defaultAction() ? button->defaultAction()
                                                     : (actionList.isEmpty() ? nullptr : actionList.first());
            const QVariant data = first ? first->data() : QVariant();
            if (data.type() == QVariant::Int || data.type() == QVariant::UInt) {
                if (data.toInt() == kZoomTool) {
                    QTimer::singleShot(0, this, &PluginUI::zoomScaleToOne);
                    return true;
                }
                if (data.toInt() == kHandTool) {
                    QTimer::singleShot(0, this, &PluginUI::zoomFitToView);
                    return true;
                }
            }
        }
    }
    return GUI::ZeltoMainWindow::eventFilter(watched, event);
}

void PluginUI::updateTitle()
{
    QString title = QStringLiteral("%1 %2 v.%3")
                        .arg(QString::fromUtf8(ProductInfo::organizationName()), QString::fromUtf8(ProductInfo::name()),
                             QString::fromUtf8(ProductInfo::versionString()));
    if (const auto& doc = workSpace ? workSpace->document() : Document::DocumentData::ptr_t()) {
        QString depth;
        switch (doc->elementType()) {
        case -1: depth = QStringLiteral("8"); break;
        case -2: depth = QStringLiteral("16"); break;
        case -3: depth = QStringLiteral("32"); break;
        default: depth = QStringLiteral("Unknown"); break;
        }
        title = QStringLiteral("%1 - %2 (%3/%4, %5x%6)")
                    .arg(title, workSpace->title(), QStringLiteral("RGB"), depth)
                    .arg(doc->size().width())
                    .arg(doc->size().height());
    }
    setWindowTitle(title);
}

namespace {
// Where the strokes dialogs start when nothing is remembered.
QString userDataFolder()
{
    try {
        return Locations::writable(Locations::UserData);
    } catch (const std::exception&) {
        return QDir::homePath();
    }
}
} // namespace

void PluginUI::my_btnStrokeLoad_clicked() { strokesFileCommand(false); }

void PluginUI::my_btnStrokeSave_clicked() { strokesFileCommand(true); }

void PluginUI::strokesFileCommand(bool save)
{
    if (!effect)
        return;
    waitForEffectIdle();
    if (!effect)
        return;
    const QString key = QString::fromLatin1(Document::Filters::StrokesFile::kLastPathKey);
    const QString suggested =
        Document::Filters::StrokesFile::proposedPath(appSetting(key).toString(), userDataFolder(), workSpace->title(), save);
    const char* caption = save ? "Export Strokes" : "Import Strokes";
    const QString file = s_fileDialog(this, QCoreApplication::translate("PluginUIClass", caption), suggested,
                                      QCoreApplication::translate("PluginUIClass", "Strokes") +
                                          QStringLiteral(" (*.verdal)"),
                                      save);
    // The effect may have gone while the dialog was open.
    if (file.isEmpty() || !effect)
        return;
    setAppSetting(key, QFileInfo(file).absoluteFilePath());
    if (save)
        effect->SaveStrokes(file);
    else
        effect->LoadStrokes(file);
}

void PluginUI::my_btnLoadPreset_clicked()
{
    WindowPresetHost host(*this);
    importPresetsCommand(host);
}

void PluginUI::my_btnSavePreset_clicked()
{
    WindowPresetHost host(*this);
    exportPresetsCommand(host);
}

void PluginUI::showOption()
{
    const bool lockedBefore = appSetting(QStringLiteral("Topbar/LockPanel"), true).toBool();
    const int undoBefore = appSetting(QStringLiteral("undoCount"), 25).toInt();
    const QString styleBefore = appSetting(QStringLiteral("Style"), QStringLiteral("Unknown")).toString();
    const double scaleBefore = appSetting(QStringLiteral("UIScale"), 0.0).toDouble();

    OptionsUI dialog(this);
    if (s_optionsRunner(dialog) != QDialog::Accepted)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const bool locked = appSetting(QStringLiteral("Topbar/LockPanel"), true).toBool();
    const int undoCount = appSetting(QStringLiteral("undoCount"), 25).toInt();
    const QString style = appSetting(QStringLiteral("Style"), QStringLiteral("Unknown")).toString();
    const double scale = appSetting(QStringLiteral("UIScale"), 0.0).toDouble();
    if (locked != lockedBefore)
        ui.topRollup->setPopupMode(!locked);
    if (style != styleBefore || scale != scaleBefore)
        applySkinColors();
    applyHintsPlacement();

    selectionMode = appSetting(QStringLiteral("SelectionMode"), false).toBool();
    if (selectionMode)
        views->setBorderColor(QColor::fromRgba(appSetting(QStringLiteral("SelectionColor"), 0x66FF0000u).toUInt()));
    if (effect && effect->selectionMode() != selectionMode)
        effect->SetMaskDisplayMode(selectionMode);
    if (undoCount != undoBefore)
        workSpace->setUndoLevels(undoCount);
}

void PluginUI::OnWorkSpaceBusyChanged()
{
    const std::uint32_t busy = workSpace->busyState();
    qWarning("OnWorkSpaceBusyChanged(): busy is %s",
             (busy & 4) ? "Light" : (busy & 8) ? "Heavy" : "None");
    const int level = int(busy & 12);
    if (level == s_lastBusyLevel)
        return;
    s_lastBusyLevel = level;
    ui.serviceTopPanel->setEnabled(level == 0);
    const bool heavy = (level & 8) != 0;
    ui.frameBeforeAfter->setEnabled(!heavy);
    ui.frameEffect->setEnabled(!heavy);
    ui.presetBlock->setEnabled(!heavy);
}

void PluginUI::OnWorkSpaceChanges(int changes)
{
    if (!(changes & 16384))
        return;
    ui.btnUndo->setEnabled(workSpace->canUndo());
    ui.btnRedo->setEnabled(workSpace->canRedo());
}

void PluginUI::onNotificationsPressed()
{
    if (!newsPopup || !newsPopup->isIdle())
        return;
    const QRect contents = contentsRect();
    const int width = std::min(contents.width(), int(310 * Style::scaleFactor()));
    const QRect panel = ui.serviceTopPanel->frameGeometry();
    const QPoint panelBottom = ui.serviceTopPanel->parentWidget()->mapTo(this, QPoint(0, panel.bottom() + 1));
    const int top = panelBottom.y();
    const int left = contents.right() + 1 - width;
    newsPopup->resize(width, std::max(0, contents.bottom() + 1 - top));
    newsPopup->Activate(mapToGlobal(QPoint(left, top)));
}

void PluginUI::launchLink() { QDesktopServices::openUrl(QUrl(HelpPageUrl())); }

} // namespace Window
} // namespace Zelto
