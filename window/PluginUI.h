#pragma once

// The effect window opened by Start: the host image as a one-layer document,
// the twelve effects in one list with the current effect's parameters, tools
// and presets, Before/After comparison, the history, and Apply, which writes
// the result back to the host. The Start selector constructs it with no
// parent, shows it, runs the event loop until it quits and destroys it.

#include "RPC/FilterRecord.h"
#include "RPC/PluginEntry.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/model/UndoRedo.h"
#include "filters/tools/ToolFilter.h"
#include "gui/MainWindow.h"

#include "ui_PluginUI.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

namespace Zelto {
namespace GUI {
class NewsButton;
class Notifications;
class PopupDialog;
class ToolPalette;
} // namespace GUI
namespace Document {
class WorkSpace;
}

namespace Window {

class OptionsUI;
class VerdalineActionSet;
class WindowViews;

// The window's controls and the unfiltered picture, handed to every effect.
// The effects read the base's pointers; `source` is the pyramid they point
// at and the Before view draws.
struct WindowControls : Document::Filters::FilterHostUi
{
    QWidget* window = nullptr;
    DataStorage::DataPyramid sourcePyramid;
};

class PluginUI : public GUI::ZeltoMainWindow
{
    Q_OBJECT
public:
    // Constructs the window in storage the caller provides.
    static void create(void* storage, QWidget* parent, Glue::FilterRecord* record, int16_t* result);
    // Throws the text "getFromHost" when the host image cannot be read.
    PluginUI(QWidget* parent, Glue::FilterRecord* record, int16_t* result);
    ~PluginUI() override;

    // The window hooks of the entry point (no styles).
    static Glue::PluginUiHooks hooks();

    void applyHintsPlacement();
    void applySkinColors();
    void setParamsPanel(QWidget* panel);
    void updateTitle();

    // Read access for the program's own checks and the tests.
    Ui::PluginUIClass& form() { return ui; }
    Document::WorkSpace* workSpaceObject() const { return workSpace.get(); }
    Document::Filters::ToolFilter* currentEffect() const { return effect.data(); }
    GUI::ToolPalette* toolPaletteWidget() const { return toolPalette; }
    VerdalineActionSet* actionSet() const { return actions.get(); }
    const WindowControls& windowControls() const { return controls; }
    GUI::NewsButton* newsButtonWidget() const { return newsButton; }
    GUI::PopupDialog* newsPopupWidget() const { return newsPopup; }
    GUI::Notifications* newsPoller() const { return news.get(); }
    std::int32_t currentLayerId() const { return layerId; }
    int hintPlacement() const { return hintsPlacement; }
    bool isAutoRun() const { return autoRun; }
    bool isSelectionMode() const { return selectionMode; }
    int currentRunState() const { return runState; }
    static bool isRunInProgress() { return runInProgress; }
    // The id stored in the current row of the effect list; -1 for none.
    int currentEffectId() const;
    // Forgets the once-per-process initial zoom, the held compare and the
    // last busy level (each test starts as a fresh process would).
    static void resetProcessFlags();
    // The strokes file dialogs and the preferences dialog; tests answer
    // them instead of a person. Null restores the real dialogs.
    using FileDialog = QString (*)(QWidget* parent, const QString& caption, const QString& path,
                                   const QString& filter, bool save);
    static void setFileDialog(FileDialog dialog);
    using OptionsRunner = int (*)(OptionsUI& dialog);
    static void setOptionsRunner(OptionsRunner runner);

    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    // Reads the host's planes over the rectangle (clipped to the document;
    // empty: the whole document) in the host's format and profile.
    bool loadHostImage(DataStorage::PixelPlane& plane, DataStorage::Rect rect, bool withAlpha);
    // Writes every channel of the plane (ids 1 to 30) in ascending order.
    bool putPlaneToHost(const DataStorage::PixelPlane& plane, DataStorage::Rect rect);
    // Keeps the event loop turning until the effect and the workspace are
    // idle; true when the last run committed.
    bool waitForEffectIdle();
    // Reads the host image, makes the source pyramid and the document and
    // opens it in the workspace; false when the host image cannot be read.
    bool openHostDocument();
    void startRun(bool preview);
    void syncWithHistory();
    bool canClose();
    // Whether there is something to apply: the layer differs from the
    // picture the window opened. Choosing an effect rewrites the layer with
    // the same pixels, which marks the document modified all the same.
    bool hasChangesToApply() const;
    void askInterrupt();
    // The window's own keys into the settings store.
    void storeWindowSettings();
    // The window's keys and the effect's values and presets, and the
    // settings file written; a failure is told over the window.
    void storeSettingsAtClose();
    // The least window's road, kept for its callers: the host image as read
    // (host format, alpha always) and the selection, and a plain write-back.
    bool loadFromHost();
    bool writeBack();
    bool isLoaded() const { return m_loaded; }
    const DataStorage::PixelPlane& image() const { return m_image; }
    const DataStorage::DataChannel& selection() const { return m_selection; }
    QString documentTitle() const { return m_title; }
    // end of run, exchange and closing

public slots:
    void launchLink();
    void setLang(const QString& lang);
    void showOption();
    void exitCancel() {}
    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    void setBefore(bool on);
    void setBefore() { setBefore(true); }
    void setAfter(bool on) { setBefore(!on); }
    void setAfter() { setBefore(false); }
    void OnAutoRunClicked(bool on);
    // end of run, exchange and closing
    // Declared for the hidden document buttons; they do nothing.
    void my_btnNewImage_clicked() {}
    void my_btnNewImage_commit(QObject*, Zelto::Document::snapshots_t&) {}
    void my_btnNewImage_cancel(QObject*) {}
    void my_btnFileLoad_clicked() {}
    void my_btnFileSave_clicked() {}
    void my_btnPrint_clicked() {}
    void my_PrintDlg_called() {}
    void my_PrintDlg_closed() {}
    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    void saveChanges();
    // end of run, exchange and closing
    void zoomIn();
    void zoomOut();
    void initZoom();
    void zoomFitToView();
    void zoomScaleToOne();
    void OnWorkSpaceBusyChanged();
    void OnWorkSpaceChanges(int changes);
    void OnEffectChanged(int effectIdx, bool fromUi);
    void OnEffectChanged(int effectIdx) { OnEffectChanged(effectIdx, true); }
    void my_btnLoadPreset_clicked();
    void my_btnSavePreset_clicked();
    void my_btnStrokeLoad_clicked();
    void my_btnStrokeSave_clicked();
    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    void OnShowStrokes();
    void Undo();
    void Redo();
    void runFilter() { startRun(false); }
    void runPreview() { startRun(true); }
    void runFinished(bool isCommit);
    // end of run, exchange and closing
    void onNotificationsPressed();

protected:
    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    void closeEvent(QCloseEvent* event) override;
    // end of run, exchange and closing
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void fillEffectList();
    // Creates the effect of an id (null: outside the table or not built).
    Document::Filters::ToolFilter* createEffect(int id) const;
    void registerHotKeys();
    // Imports (save false) or exports the current effect's strokes.
    void strokesFileCommand(bool save);

    Ui::PluginUIClass ui;
    GUI::ToolPalette* toolPalette = nullptr;
    QPointer<Document::Filters::ToolFilter> effect;
    std::int32_t layerId = 0;
    bool autoRun = false;
    bool selectionMode = false;
    std::unique_ptr<VerdalineActionSet> actions;
    WindowControls controls;
    int hintsPlacement = 0;
    Glue::FilterRecord* filterRecord;
    int16_t* result;
    std::unique_ptr<Document::WorkSpace> workSpace;
    int runState = 0;
    std::unique_ptr<GUI::Notifications> news;
    GUI::NewsButton* newsButton = nullptr;
    GUI::PopupDialog* newsPopup = nullptr;

    // The image view and navigator as the workspace and the effects see
    // them, and the tool palette as the effects fill it. The Before picture
    // is shown and hidden through views->setSourceVisible, which keeps it in
    // front while the workspace refreshes its own picture.
    std::unique_ptr<WindowViews> views;

    // run, exchange and closing (PluginUIRun.cpp, PluginUIClose.cpp)
    static bool runInProgress;
    // Set while an apply runs, so that a close it causes is not asked again.
    bool applying = false;
    // Set by the user to stop waiting for a busy effect.
    bool waitCancelled = false;
    // The run and closing tests reach the layer id and the run state.
    friend struct PluginUIRunTestAccess;
    // The least window's state.
    DataStorage::PixelPlane m_image;
    // The document's layer as opened (sharing its tiles).
    DataStorage::PixelPlane m_opened;
    DataStorage::DataChannel m_selection;
    DataStorage::Rect m_selectionBounds;
    QString m_title;
    bool m_loaded = false;
    bool m_autopilotDone = false;
    // end of run, exchange and closing
};

} // namespace Window
} // namespace Zelto
