// The effect window as it is built: the settings it opens with, the widget
// states they give, the language update and the hint placement; the effect
// list and switching; and the window commands (zoom, hold-to-compare, hint
// boxes, title, strokes files, preferences, busy state, history buttons,
// hot keys, the news popup). Driven on an in-process host with stand-in
// effects registered under the table's names.

#include "PluginUITestEffects.h"
#include "PresetTables.h"
#include "WindowTestSupport.h"

#include "RPC/FakeHost.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "document/model/WorkSpace.h"
#include "filters/base/FilterSeams.h"
#include "gpu/FastViewport.h"
#include "gui/PopupDialog.h"
#include "gui/Rollup.h"
#include "gui/Sliders.h"
#include "gui/ToolPalette.h"
#include "platform/Alert.h"
#include "support/Waits.h"
#include "support/WheelSteps.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"
#include "window/HotKeys.h"
#include "window/NewsWidgets.h"
#include "window/OptionsUI.h"
#include "window/PluginUI.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"
#include "style/Style.h"
#include "style/StyleBase.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>

using namespace Zelto;
using namespace Zelto::Window;
using namespace Zelto::Document::Filters;
using namespace FakeHostTest;

namespace {

// Warnings written while it lives.
class Traces
{
public:
    Traces()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&Traces::handle);
        // The program's log rules may keep warnings of the default category
        // out of the log; the traces are what is under test here.
        s_previousFilter = QLoggingCategory::installFilter(&Traces::filter);
    }
    ~Traces()
    {
        QLoggingCategory::installFilter(s_previousFilter);
        qInstallMessageHandler(s_previous);
    }
    static const QStringList& lines() { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_lines << text.trimmed();
    }
    static void filter(QLoggingCategory* category)
    {
        if (s_previousFilter)
            s_previousFilter(category);
        if (qstrcmp(category->categoryName(), "default") == 0)
            category->setEnabled(QtWarningMsg, true);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    static inline QStringList s_lines;
};

void noAlert(const std::string&, const std::string&) {}

class EffectWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { WindowTest::app(); }
    void SetUp() override
    {
        WindowTest::clearSettings();
        PluginUI::resetProcessFlags();
        ::unsetenv("ZELTO_UI_AUTOPILOT");
        // Only the stand-ins, whatever effects the program registered.
        for (int id = 0; id < EffectCount; ++id)
            setEffectFactory(id, nullptr);
        registerEffectClass<Document::Filters::Rain>(0);
        registerEffectClass<Document::Filters::Water>(2);
        registerEffectClass<Document::Filters::Ice7>(7);
        m_oldAlert = Platform::setAlertHook(&noAlert);
        // The stand-ins' first tool is the history brush, which warns while
        // there is no result.
        Document::Filters::FilterDialogs::set(&dialogs);
    }
    void TearDown() override
    {
        // A deleted window left as the active one gets the next window's
        // activation change sent to freed memory.
        const QWidget* gone = window.get();
        window.reset();
        if (gone) {
            EXPECT_NE(QApplication::activeWindow(), gone) << "the deleted window is still the active one";
        }
        for (int id = 0; id < EffectCount; ++id) {
            setEffectFactory(id, nullptr);
            setRegisteredParamTable(id, nullptr);
        }
        PluginUI::setFileDialog(nullptr);
        PluginUI::setOptionsRunner(nullptr);
        Platform::setAlertHook(m_oldAlert);
        Document::Filters::FilterDialogs::set(nullptr);
        WindowTest::clearSettings();
    }
    static void set(const char* key, const QVariant& value) { WindowTest::app()->settings().setValue(key, value); }
    static QVariant get(const char* key) { return WindowTest::app()->settings().value(key, QVariant()); }

    PluginUI& open(int width = 64, int height = 48, const char* title = "photo.tif", int16_t mode = 3,
                   int sample = 1)
    {
        host = std::make_unique<FakeHost>(mode, width, height, mode == 3 || mode == 11 ? 3 : 1, sample);
        host->title = title;
        window = std::make_unique<PluginUI>(nullptr, &host->record, &result);
        return *window;
    }
    Ui::PluginUIClass& form() { return window->form(); }
    int effectId() { return window->currentEffect() ? effectIdByName(window->currentEffect()->metaObject()->className()) : -1; }
    int row(int id) { return form().comboEffect->findData(id); }

    std::unique_ptr<FakeHost> host;
    std::unique_ptr<PluginUI> window;
    int16_t result = 0;
    Platform::AlertHook m_oldAlert = nullptr;
    Document::Filters::FakeDialogs dialogs;
};

} // namespace

// ---- construction and layout ----

TEST_F(EffectWindowTest, WithoutSettingsOpensWithTheDefaults)
{
    PluginUI& w = open();
    EXPECT_EQ(result, -128);
    EXPECT_EQ(w.minimumSize(), QSize(780, 600));
    EXPECT_GE(w.width(), 780);
    EXPECT_FALSE(w.property("animated").toBool());
    EXPECT_TRUE(form().topRollup->isExpanded()) << "locked and expanded";
    EXPECT_TRUE(form().topRollup->content() == form().serviceTopPanel);
    EXPECT_TRUE(form().boxNavigator->isExpanded());
    EXPECT_EQ(w.hintPlacement(), 0);
    EXPECT_FALSE(w.isAutoRun());
    EXPECT_FALSE(form().checkAutoRun->isChecked());
    EXPECT_EQ(effectId(), 0) << "rain";
    EXPECT_EQ(form().comboEffect->currentIndex(), 0);
    EXPECT_TRUE(form().btnBefore->isChecked()) << "the Before view after construction";
    EXPECT_FALSE(form().btnAfter->isChecked());
    EXPECT_EQ(w.windowTitle(), "ZELTO Verdaline v.12.6 - photo.tif (RGB/8, 64x48)");
    for (QWidget* hidden : {form().btnNewImage, form().btnFileLoad, form().btnFileSave, form().btnPrint})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(w.currentLayerId(), 1);
    EXPECT_EQ(w.workSpaceObject()->history().undoLevels(), 25);
    EXPECT_EQ(form().stackedMainView->currentWidget(), form().pageMainView);
    EXPECT_EQ(form().frameRight->minimumWidth(), 310);
    EXPECT_EQ(form().frameRight->maximumWidth(), 310);
}

TEST_F(EffectWindowTest, TopBarAndHintsFollowTheirSettings)
{
    struct Case {
        QVariant locked, expanded;
        bool wantExpanded;
        const char* hints;
        int placement;
    };
    const Case cases[] = {
        {false, false, false, "left", 1},
        {false, true, true, "right", 0},
        {true, false, true, "Left", 2}, // exact comparison: a capital hides both
        {true, true, true, "nowhere", 2},
    };
    for (const Case& c : cases) {
        set("Topbar/LockPanel", c.locked);
        set("Topbar/isExpanded", c.expanded);
        set("showHints", c.hints);
        PluginUI& w = open();
        const std::string what = std::string(c.hints) + (c.locked.toBool() ? " locked" : " unlocked");
        EXPECT_EQ(form().topRollup->isExpanded(), c.wantExpanded) << what;
        EXPECT_EQ(w.hintPlacement(), c.placement) << what;
        EXPECT_EQ(!form().PLtextInfo->isHidden(), c.placement == 0) << what;
        EXPECT_EQ(!form().lineHints->isHidden(), c.placement == 0) << what;
        EXPECT_EQ(!form().frameHints->isHidden(), c.placement == 0) << what << ": no empty box under the panel";
        EXPECT_EQ(!form().PLtextInfo2->isHidden(), c.placement == 1) << what;
        EXPECT_EQ(!form().lineHints2->isHidden(), c.placement == 1) << what;
        window.reset();
    }
}

TEST_F(EffectWindowTest, StoredStatesAreRead)
{
    set("AutoRunMode", true);
    set("SelectionMode", true);
    set("SelectionColor", 0x8000FF00u);
    set("undoCount", 7);
    set("boxNavgExpanded", false);
    PluginUI& w = open();
    EXPECT_TRUE(w.isAutoRun());
    EXPECT_TRUE(form().checkAutoRun->isChecked());
    EXPECT_TRUE(w.isSelectionMode());
    EXPECT_EQ(form().mainView->GetMasterViewport()->SelectionColor(), QColor::fromRgba(0x8000FF00u));
    EXPECT_EQ(w.workSpaceObject()->history().undoLevels(), 7);
    EXPECT_FALSE(form().boxNavigator->isExpanded());
}

TEST_F(EffectWindowTest, TheTraceOfConstructionAndOfALanguageUpdate)
{
    Traces traces;
    PluginUI& w = open();
    const QStringList expected = {"PU.1", "PU.2", "PU.3", "PU.7", "PU.9", "PU.10", "PU.11", "PU.12", "PUI.sl+",
                                  "PUI.sl-", "PU.99"};
    QStringList seen;
    for (const QString& line : Traces::lines())
        if (expected.contains(line))
            seen << line;
    EXPECT_EQ(seen, expected);

    // An empty code changes nothing and writes only the opening trace.
    form().comboEffect->setItemText(0, "changed");
    const int before = Traces::lines().size();
    w.setLang(QString());
    EXPECT_EQ(Traces::lines().mid(before), QStringList{"PUI.sl+"});
    EXPECT_EQ(form().comboEffect->itemText(0), "changed");

    w.setLang("en");
    EXPECT_EQ(form().comboEffect->itemText(0), "Rain");
    EXPECT_EQ(form().btnRun->toolTip(), HotKeys::withKey(commonToolTip(CmdRun), QKeySequence("Ctrl+R")));
    EXPECT_EQ(form().btnOK->statusTip(), commonStatusTip(CmdApply));
    EXPECT_EQ(form().boxNavigator->text(), "Navigator");
}

TEST_F(EffectWindowTest, AnUnreadableHostImageThrowsAndLeavesTheResultCancelled)
{
    host = std::make_unique<FakeHost>(2, 10, 10, 1, 1); // a mode the bridge does not read
    result = 0;
    EXPECT_THROW(PluginUI(nullptr, &host->record, &result), const char*);
    EXPECT_EQ(result, -128);
}

TEST_F(EffectWindowTest, TheWindowsHotKeysAreRegisteredInOrder)
{
    open();
    std::vector<std::string> names;
    for (const auto& e : HotKeys::instance().entries())
        names.push_back(e->name);
    // The zoom entries have no target: the first effect switch purged them,
    // their window actions stay (the zoom keys test uses them).
    ASSERT_GE(names.size(), 7u);
    const std::vector<std::string> first(names.begin(), names.begin() + 7);
    EXPECT_EQ(first, (std::vector<std::string>{"Help", "About", "Save image", "Run", "Undo", "Redo", "Show options"}));
    // A second window replaces the entries rather than piling up dead ones.
    open();
    int helps = 0;
    for (const auto& e : HotKeys::instance().entries())
        helps += std::string(e->name) == "Help";
    EXPECT_EQ(helps, 1);
}

TEST_F(EffectWindowTest, ZoomKeysWorkWithAndWithoutCtrl)
{
    PluginUI& w = open(400, 300);
    const QStringList keys = {"+", "Ctrl++", "=", "Ctrl+=", "-", "Ctrl+-", "_", "Ctrl+_"};
    for (const QString& key : keys) {
        QAction* found = nullptr;
        for (QAction* a : static_cast<QWidget&>(w).actions())
            if (a->shortcuts().contains(QKeySequence(key)))
                found = a;
        ASSERT_NE(found, nullptr) << key.toStdString();
        form().mainView->SetImageZoom(1.0, true);
        found->trigger();
        const bool in = keys.indexOf(key) < 4;
        EXPECT_DOUBLE_EQ(form().mainView->GetImageZoom(), in ? 1.25 : 0.66) << key.toStdString();
    }
}

// ---- effect list and switching ----

TEST_F(EffectWindowTest, TheListHoldsTheTwelveEffectsWithASeparator)
{
    open();
    QComboBox* list = form().comboEffect;
    ASSERT_EQ(list->count(), 13);
    const int ids[] = {0, 1, 2, 3, 4, 5, 8, 9, -1, 6, 7, 10, 11};
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    for (int r = 0; r < 13; ++r) {
        if (ids[r] < 0) {
            EXPECT_FALSE(list->itemData(r).isValid()) << "separator";
            continue;
        }
        EXPECT_EQ(list->itemData(r).toInt(), ids[r]) << r;
        EXPECT_EQ(list->itemText(r), effectShortName(ids[r])) << r;
        // Only the effects this test registered can be chosen.
        const bool built = ids[r] == 0 || ids[r] == 2 || ids[r] == 7;
        EXPECT_EQ(model->item(r)->isEnabled(), built) << r;
    }
}

TEST_F(EffectWindowTest, TheStoredEffectIsAnIdNotARow)
{
    struct Case {
        QVariant stored;
        int id;
        int opened; // the effect object made, -1 for none
    };
    for (const Case& c : {Case{7, 7, 7}, Case{12, 0, 0}, Case{-1, 0, 0}, Case{2, 2, 2}, Case{QVariant(), 0, 0},
                          // An effect this build lacks: shown, but no effect opens.
                          Case{4, 4, -1}}) {
        WindowTest::clearSettings();
        if (c.stored.isValid())
            set("Effect", c.stored);
        open();
        EXPECT_EQ(effectId(), c.opened) << c.stored.toString().toStdString();
        EXPECT_EQ(form().comboEffect->currentIndex(), row(c.id));
        EXPECT_EQ(window->currentEffectId(), c.id);
        window.reset();
    }
    set("Effect", 7);
    open();
    EXPECT_EQ(form().comboEffect->currentIndex(), 10) << "ice is row 10";
}

TEST_F(EffectWindowTest, RunWithoutAnEffectLeavesTheRunButtonUp)
{
    // A stored effect this build lacks opens no effect.
    set("Effect", 4);
    open();
    ASSERT_EQ(window->currentEffect(), nullptr);
    form().btnRun->click();
    EXPECT_FALSE(form().btnRun->isChecked());
}

TEST_F(EffectWindowTest, ChoosingTheCurrentEffectAgainChangesNothing)
{
    open();
    auto* before = window->currentEffect();
    ASSERT_NE(before, nullptr);
    const int tool = before->currentToolId();
    form().btnAfter->click();
    window->OnEffectChanged(row(0));
    EXPECT_EQ(window->currentEffect(), before);
    EXPECT_EQ(before->currentToolId(), tool);
    EXPECT_TRUE(form().btnAfter->isChecked()) << "not even the view changes";
}

TEST_F(EffectWindowTest, SwitchingMakesTheNewEffectWithItsPanelAndTools)
{
    open();
    QPointer<Document::Filters::ToolFilter> rain = window->currentEffect();
    QPointer<QWidget> rainPanel = form().panelParams->layout()->count() ? form().panelParams->layout()->itemAt(0)->widget() : nullptr;
    window->OnEffectChanged(row(7));
    EXPECT_EQ(effectId(), 7);
    EXPECT_EQ(form().comboEffect->currentIndex(), row(7));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rain.isNull()) << "the workspace let the old effect go";
    EXPECT_TRUE(rainPanel.isNull()) << "its panel went with it";
    ASSERT_NE(window->currentEffect(), nullptr);
    EXPECT_EQ(window->currentEffect()->host(), &window->windowControls());
    EXPECT_EQ(window->currentEffect()->layerId(), 1u);
    ASSERT_NE(window->toolPaletteWidget(), nullptr);
    EXPECT_TRUE(form().btnRun->isEnabled());
    EXPECT_TRUE(form().btnBefore->isChecked());

    // A row this build has no effect for, or the separator, is refused and
    // the list stays on the current effect.
    for (int r : {row(4), 8}) {
        window->OnEffectChanged(r);
        EXPECT_EQ(effectId(), 7);
        EXPECT_EQ(form().comboEffect->currentIndex(), row(7));
    }
    // Rows outside the list are ignored.
    window->OnEffectChanged(-1);
    window->OnEffectChanged(13);
    EXPECT_EQ(effectId(), 7);
}

TEST_F(EffectWindowTest, WaterHasNoStrokeFiles)
{
    open();
    EXPECT_TRUE(form().btnStrokeLoad->isEnabled());
    window->OnEffectChanged(row(2));
    EXPECT_FALSE(form().btnStrokeLoad->isEnabled());
    EXPECT_FALSE(form().btnStrokeSave->isEnabled());
    window->OnEffectChanged(row(7));
    EXPECT_TRUE(form().btnStrokeLoad->isEnabled());
    EXPECT_TRUE(form().btnStrokeSave->isEnabled());
}

TEST_F(EffectWindowTest, TheParameterPanelIsSwapped)
{
    open();
    auto* first = new QWidget;
    auto* second = new QWidget;
    window->setParamsPanel(first);
    QPointer<QWidget> firstGuard = first;
    EXPECT_EQ(form().panelParams->layout()->itemAt(0)->widget(), first);
    EXPECT_EQ(first->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    window->setParamsPanel(second);
    EXPECT_EQ(form().panelParams->layout()->itemAt(0)->widget(), second);
    EXPECT_TRUE(first->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstGuard.isNull()) << "the old panel is deleted";
    window->setParamsPanel(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form().panelParams->layout()->count() > 0 ? form().panelParams->layout()->itemAt(0)->widget() : nullptr,
              nullptr);
}

// ---- window commands ----

TEST_F(EffectWindowTest, ZoomStepsStopAtTheEnds)
{
    open(400, 300);
    struct Case {
        double from;
        bool in;
        double to;
    };
    for (const Case& c : {Case{64, true, 64}, Case{0.01, false, 0.01}, Case{0.995, true, 1}, Case{1, false, 0.66},
                          Case{2, true, 3}}) {
        form().mainView->SetImageZoom(c.from, true);
        if (c.in)
            window->zoomIn();
        else
            window->zoomOut();
        EXPECT_DOUBLE_EQ(form().mainView->GetImageZoom(), c.to) << c.from;
    }
}

TEST_F(EffectWindowTest, StatusTipsBecomeHintsWithTheDarkTagWhitened)
{
    open();
    // The catalogues spell the title's tag in more than one way.
    for (const char* tag : {"<FONT COLOR=\"#18115A\">", "<font color=\"#18115A\">", "<Font Color='#18115a'>",
                            "<font color=#18115A>"}) {
        SCOPED_TRACE(tag);
        const QString tip = QString::fromLatin1(tag) + "a</FONT> and " + QString::fromLatin1(tag) + "b</font>";
        QStatusTipEvent event(tip);
        QCoreApplication::sendEvent(window.get(), &event);
        for (QTextEdit* box : {form().PLtextInfo, form().PLtextInfo2}) {
            const QString html = box->toHtml();
            EXPECT_FALSE(html.contains("#18115a", Qt::CaseInsensitive)) << html.toStdString();
            EXPECT_EQ(box->toPlainText(), "a and b");
        }
    }
    QStatusTipEvent empty{QString()};
    QCoreApplication::sendEvent(window.get(), &empty);
    EXPECT_EQ(form().PLtextInfo->toPlainText(), "a and b") << "an empty tip keeps the hint";
}

TEST_F(EffectWindowTest, TheTitleNamesTheDocument)
{
    open(100, 80, "photo.jpg", 11, 2);
    EXPECT_EQ(window->windowTitle().toStdString(), "ZELTO Verdaline v.12.6 - photo.jpg (RGB/16, 100x80)");
    window.reset();
    open(20, 10, "/some/folder/scan.tif", 1, 1);
    EXPECT_EQ(window->windowTitle(), "ZELTO Verdaline v.12.6 - scan.tif (RGB/8, 20x10)") << "grey edits as RGB";
}

namespace {
struct DialogCall {
    QString caption, path, filter;
    bool save = false;
};
std::vector<DialogCall> g_dialogs;
QString g_answer;
QString recordDialog(QWidget*, const QString& caption, const QString& path, const QString& filter, bool save)
{
    g_dialogs.push_back({caption, path, filter, save});
    return g_answer;
}
} // namespace

TEST_F(EffectWindowTest, StrokeFilesSuggestTheDocumentsNameInTheRememberedFolder)
{
    QTemporaryDir dir;
    set("strokeFilePath", dir.path());
    PluginUI::setFileDialog(&recordDialog);
    struct Case {
        const char* title;
        bool save;
        const char* name;
    };
    for (const Case& c : {Case{"photo.tif", true, "photo.verdal"}, Case{"", true, "Untitled.verdal"},
                          Case{"a.b.png", false, "a.b.verdal"}, Case{"noext", false, ".verdal"}}) {
        set("strokeFilePath", dir.path());
        open(16, 16, c.title);
        g_dialogs.clear();
        g_answer.clear(); // cancelled: nothing stored
        if (c.save)
            form().btnStrokeSave->click();
        else
            form().btnStrokeLoad->click();
        ASSERT_EQ(g_dialogs.size(), 1u) << c.title;
        EXPECT_EQ(g_dialogs[0].path, dir.path() + "/" + c.name) << c.title;
        EXPECT_EQ(g_dialogs[0].save, c.save);
        EXPECT_EQ(g_dialogs[0].caption, c.save ? "Export Strokes" : "Import Strokes");
        EXPECT_EQ(g_dialogs[0].filter, "Strokes (*.verdal)");
        EXPECT_EQ(get("strokeFilePath").toString(), dir.path()) << "a cancelled dialog stores nothing";
        window.reset();
    }
    open();
    g_answer = dir.path() + "/chosen.verdal";
    form().btnStrokeSave->click();
    EXPECT_EQ(get("strokeFilePath").toString(), g_answer);
}

// The folder the strokes dialogs open in follows the remembered path: a
// file's own folder, a folder itself, and for a path to nothing its text
// without its last component (the root for "/x").
TEST_F(EffectWindowTest, StrokeFilesOpenInTheRememberedFolder)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/strokes.verdal";
    QFile(file).open(QIODevice::WriteOnly);
    const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
    PluginUI::setFileDialog(&recordDialog);
    struct Case {
        QString stored;
        QString suggested;
    };
    const Case cases[] = {
        {file, canonical + "/photo.verdal"},
        {dir.path(), dir.path() + "/photo.verdal"},
        {dir.path() + "/gone/deleted.verdal", dir.path() + "/gone/photo.verdal"},
        {"/x", "/photo.verdal"},
    };
    open(16, 16, "photo.tif");
    for (const Case& c : cases) {
        set("strokeFilePath", c.stored);
        g_dialogs.clear();
        g_answer.clear();
        form().btnStrokeLoad->click();
        ASSERT_EQ(g_dialogs.size(), 1u) << c.stored.toStdString();
        EXPECT_EQ(g_dialogs[0].path, c.suggested) << c.stored.toStdString();
    }
    set("strokeFilePath", QString());
    g_dialogs.clear();
    form().btnStrokeLoad->click();
    ASSERT_EQ(g_dialogs.size(), 1u);
    EXPECT_TRUE(g_dialogs[0].path.endsWith("/photo.verdal"));
    EXPECT_GT(g_dialogs[0].path.size(), QString("/photo.verdal").size()) << "the user's data folder";
    PluginUI::setFileDialog(nullptr);
}

// An effect with nothing to work on refuses the run that Apply asks for:
// its message shows once and the person goes on editing. Unattended, with
// nothing changed, Apply gives the picture back as it came instead.
TEST_F(EffectWindowTest, ApplyAsksAnEffectThatDeclinesOnce)
{
    open(20, 10);
    auto* rain = dynamic_cast<Document::Filters::Glow7*>(window->currentEffect());
    ASSERT_NE(rain, nullptr);
    rain->declineRuns = true;
    window->show();
    result = -128;
    const size_t calls = host->calls.size();
    const size_t shown = dialogs.warnings.size(); // the history brush's, at the start
    form().btnOK->click();
    ASSERT_EQ(dialogs.warnings.size(), shown + 1) << "one message, not one per round";
    EXPECT_EQ(dialogs.warnings.back().second, "Nothing to do!");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(result, -128);
    EXPECT_EQ(host->calls.size(), calls) << "nothing written";

    ::setenv("ZELTO_UI_AUTOPILOT", "apply", 1);
    form().btnOK->click();
    ::unsetenv("ZELTO_UI_AUTOPILOT");
    EXPECT_EQ(dialogs.warnings.size(), shown + 2);
    EXPECT_EQ(result, 0) << "written back";
    EXPECT_GT(host->calls.size(), calls);
    EXPECT_FALSE(window->isVisible());
}

// A window shown and closed before the window system's activation of it
// arrived must not stay the active window once deleted: the next window's
// activation change would be sent to it.
TEST_F(EffectWindowTest, AClosedAndDeletedWindowIsNoLongerTheActiveOne)
{
    for (int round = 0; round < 3; ++round) {
        open(20, 10);
        window->show();
        window->close();
        const QWidget* gone = window.get();
        window.reset();
        EXPECT_NE(QApplication::activeWindow(), gone) << "round " << round;
        open(20, 10);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs)) << "round " << round;
        window.reset();
    }
}

TEST_F(EffectWindowTest, BusyLevelsLockThePanels)
{
    open();
    Document::WorkSpace* ws = window->workSpaceObject();
    auto enabled = [&] {
        return std::vector<bool>{form().serviceTopPanel->isEnabled(), form().frameBeforeAfter->isEnabled(),
                                 form().frameEffect->isEnabled(), form().presetBlock->isEnabled()};
    };
    ws->setBusy(true, 4);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true})) << "light: the top bar only";
    ws->setBusy(true, 12);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false})) << "heavy: the frames too";
    // A repeated level changes nothing.
    form().frameBeforeAfter->setEnabled(true);
    window->OnWorkSpaceBusyChanged();
    EXPECT_TRUE(form().frameBeforeAfter->isEnabled());
    ws->setBusy(false, 12);
    ws->setBusy(false, 4);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(EffectWindowTest, HistoryButtonsFollowOnlyHistoryChanges)
{
    open();
    form().btnUndo->setEnabled(true);
    form().btnRedo->setEnabled(true);
    window->OnWorkSpaceChanges(0x40);
    EXPECT_TRUE(form().btnUndo->isEnabled()) << "other flags are ignored";
    window->OnWorkSpaceChanges(0x4000);
    EXPECT_EQ(form().btnUndo->isEnabled(), window->workSpaceObject()->canUndo());
    EXPECT_EQ(form().btnRedo->isEnabled(), window->workSpaceObject()->canRedo());
}

TEST_F(EffectWindowTest, HoldingTheMouseOnTheImageComparesWhileNoToolIsActive)
{
    open(200, 150);
    form().mainView->SetTool(nullptr);
    form().btnAfter->click();
    ASSERT_TRUE(form().btnAfter->isChecked());
    auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, QPointF(5, 5), Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(form().mainView, &e);
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseButtonPress);
    EXPECT_TRUE(form().btnBefore->isChecked()) << "Before while held";
    send(QEvent::MouseButtonRelease);
    EXPECT_TRUE(form().btnAfter->isChecked()) << "back on release";

    // With a tool the press is the tool's.
    QAction* tool = window->toolPaletteWidget()->actions().value(0);
    ASSERT_NE(tool, nullptr);
    tool->trigger();
    if (form().mainView->GetTool()) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        EXPECT_TRUE(form().btnAfter->isChecked());
    }
}

TEST_F(EffectWindowTest, DoubleClickOnTheHandOrZoomToolButtonZooms)
{
    open(1600, 1200);
    window->resize(900, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
    QCoreApplication::processEvents(); // what the show posted
    QToolButton button;
    QAction action(&button);
    button.setDefaultAction(&action);
    struct Case {
        QVariant data;
        double start;
        bool changes;
    };
    for (const Case& c : {Case{12, 3.0, true}, Case{11, 3.0, true}, Case{5, 3.0, false}}) {
        action.setData(c.data);
        form().mainView->SetImageZoom(c.start, true);
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        const bool consumed = static_cast<QObject*>(window.get())->eventFilter(&button, &e);
        QCoreApplication::processEvents();
        EXPECT_EQ(consumed, c.changes) << c.data.toInt();
        EXPECT_EQ(form().mainView->GetImageZoom() != c.start, c.changes) << c.data.toInt();
        if (c.data.toInt() == 12) {
            EXPECT_DOUBLE_EQ(form().mainView->GetImageZoom(), 1.0);
        }
    }
}

namespace {
int acceptWith(OptionsUI&)
{
    auto s = WindowTest::app()->settings();
    s.setValue("Topbar/LockPanel", false);
    s.setValue("undoCount", 40);
    s.setValue("showHints", "left");
    s.setValue("SelectionMode", true);
    s.setValue("SelectionColor", 0xFF0000FFu);
    return QDialog::Accepted;
}
int rejectAfterChanging(OptionsUI& dialog)
{
    acceptWith(dialog);
    return QDialog::Rejected;
}
} // namespace

TEST_F(EffectWindowTest, AcceptedPreferencesAreApplied)
{
    open();
    PluginUI::setOptionsRunner(&rejectAfterChanging);
    window->showOption();
    EXPECT_EQ(window->hintPlacement(), 0) << "a rejected dialog applies nothing";
    EXPECT_EQ(window->workSpaceObject()->history().undoLevels(), 25);

    WindowTest::clearSettings();
    PluginUI::setOptionsRunner(&acceptWith);
    window->showOption();
    EXPECT_EQ(window->hintPlacement(), 1);
    EXPECT_EQ(window->workSpaceObject()->history().undoLevels(), 40);
    EXPECT_TRUE(window->isSelectionMode());
    EXPECT_EQ(form().mainView->GetMasterViewport()->SelectionColor(), QColor::fromRgba(0xFF0000FFu));
    EXPECT_TRUE(window->currentEffect()->selectionMode()) << "the effect draws the selection filled";
}

TEST_F(EffectWindowTest, TheNewsPopupHangsBelowTheTopBarAtTheRightEdge)
{
    open();
    window->resize(900, 700);
    window->show();
    QCoreApplication::processEvents();
    window->onNotificationsPressed();
    GUI::PopupDialog* popup = window->newsPopupWidget();
    ASSERT_TRUE(popup->isVisible());
    const QPoint topLeft = window->mapFromGlobal(popup->pos());
    const int panelBottom =
        form().serviceTopPanel->mapTo(window.get(), QPoint(0, form().serviceTopPanel->height())).y();
    EXPECT_EQ(popup->width(), 310);
    EXPECT_EQ(topLeft.x() + popup->width(), window->contentsRect().right() + 1);
    EXPECT_EQ(topLeft.y(), panelBottom);
    EXPECT_EQ(topLeft.y() + popup->height(), window->contentsRect().bottom() + 1);
    popup->hide();
}

TEST_F(EffectWindowTest, TheProgramFillsTheEffectsSeams)
{
    const auto& services = Document::Filters::ToolPaletteServices::current();
    ASSERT_TRUE(services.icon && services.registerShortcut && services.makeParamRow);
    QWidget parent;
    Document::Filters::BrushParamRow* row = services.makeParamRow(&parent);
    row->setRange(1, 500, 100);
    row->setValue(250);
    EXPECT_EQ(row->value(), 250);
    row->setTexts("Size", "SIZE_HINT");
    EXPECT_EQ(row->widget()->statusTip(), "SIZE_HINT");
    EXPECT_NE(row->widget()->metaObject()->indexOfSignal("finalizedValue(int)"), -1);

    QAction action("History brush");
    services.registerShortcut(&action, "HistoryBr", QKeySequence("E"));
    EXPECT_EQ(action.shortcut(), QKeySequence("E"));
    EXPECT_EQ(action.toolTip(), "History brush (E)");
}

TEST_F(EffectWindowTest, APictureOfTheWindow)
{
    open(320, 240);
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const QString path = WindowTest::artifactDir() + "/effect-window.png";
    const QImage picture = window->grab().toImage();
    EXPECT_TRUE(picture.save(path));

    // The picture is the whole window as laid out: the top panel across and
    // the effect column at the right edge, each as it draws itself, where it
    // stands (compared where the part's own drawing is opaque; a part
    // missing, moved or drawn otherwise differs over whole rows).
    ASSERT_EQ(picture.size(), window->size());
    for (QWidget* part : {static_cast<QWidget*>(form().serviceTopPanel), form().frameRight}) {
        const std::string name = part->objectName().toStdString();
        ASSERT_TRUE(part->isVisible()) << name;
        const QPoint at = part->mapTo(window.get(), QPoint(0, 0));
        const QImage own = part->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        std::int64_t opaque = 0, differ = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QRgb c = own.pixel(x, y);
                if (qAlpha(c) < 255 || !picture.rect().contains(at + QPoint(x, y)))
                    continue;
                ++opaque;
                differ += (picture.pixel(at + QPoint(x, y)) & 0xFFFFFFu) != (c & 0xFFFFFFu);
            }
        EXPECT_GT(opaque, std::int64_t(own.width()) * own.height() / 2) << name;
        // The tool column's frame may cover a corner pixel or so.
        EXPECT_LE(differ * 1000, opaque) << name << " of " << opaque;
    }
    EXPECT_EQ(form().frameRight->mapTo(window.get(), QPoint(form().frameRight->width(), 0)).x(), picture.width());
}

namespace {
struct AboutSeen {
    QString title, text, informative;
    QWidget* parent = nullptr;
    int shown = 0;
};
AboutSeen g_about;
int recordAbout(QMessageBox& box)
{
    ++g_about.shown;
    g_about.title = box.windowTitle();
    g_about.text = box.text();
    g_about.informative = box.informativeText();
    g_about.parent = box.parentWidget();
    return QMessageBox::Ok;
}
} // namespace

TEST_F(EffectWindowTest, TheAboutButtonShowsTheProductOverTheWindow)
{
    open();
    g_about = AboutSeen();
    VerdalineActionSet::setAboutBoxRunner(&recordAbout);
    form().btnInfo->click();
    VerdalineActionSet::setAboutBoxRunner(nullptr);
    EXPECT_EQ(g_about.shown, 1);
    EXPECT_EQ(g_about.parent, window.get());
    EXPECT_TRUE(g_about.title.contains("Verdaline")) << g_about.title.toStdString();
    EXPECT_TRUE(g_about.text.contains("Verdaline 12.6")) << g_about.text.toStdString();
    EXPECT_TRUE(g_about.informative.contains("ZELTO"));
}

TEST_F(EffectWindowTest, OldSkinsGiveWayToTheModernOneUnlessOffered)
{
    struct Case {
        const char* stored;
        bool showOld;
        const char* installed;
    };
    for (const Case& c : {Case{"DarkStyle", false, "ModernGray"}, Case{"DarkStyle", true, "DarkStyle"},
                          Case{"ModernStyle", false, "ModernStyle"}}) {
        WindowTest::clearSettings();
        set("Style", c.stored);
        set("Preferences/ShowOldStyle", c.showOld);
        open();
        EXPECT_EQ(QApplication::style()->objectName().toStdString(), c.installed) << c.stored << c.showOld;
        window.reset();
    }
    QApplication::setStyle(Style::createStyle("ModernGray"));
}

TEST_F(EffectWindowTest, ALanguageChangeOfTheApplicationRetranslates)
{
    open();
    form().comboEffect->setItemText(0, "changed");
    emit WindowTest::app()->languageChanged("en");
    EXPECT_EQ(form().comboEffect->itemText(0), "Rain");
}

namespace {
PresetsUI* g_presetDialog = nullptr;
int g_presetEffect = -2;
QStringList g_presetNames;
int seeExportDialog(PresetsUI& dialog)
{
    g_presetEffect = dialog.effectId();
    g_presetNames = WindowTest::describe(dialog.presets());
    return QDialog::Rejected;
}
QString g_presetFile;
QString presetFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_presetFile; }
int acceptImport(PresetsUI& dialog)
{
    g_presetDialog = &dialog;
    return QDialog::Accepted;
}
} // namespace

TEST_F(EffectWindowTest, PresetButtonsWorkOnTheCurrentEffect)
{
    open();
    auto* rain = dynamic_cast<Document::Filters::Glow7*>(window->currentEffect());
    ASSERT_NE(rain, nullptr);
    rain->userPresets = {WindowTest::named("Drizzle"), WindowTest::named("Storm")};
    setPresetDialogRunner(&seeExportDialog);
    form().btnSavePreset->click();
    EXPECT_EQ(g_presetEffect, 0);
    EXPECT_EQ(g_presetNames, QStringList({"Drizzle=", "Storm="}));

    // Imports a preset list file of the effect as the person does: the
    // file chosen, the dialog accepted with every preset checked.
    QTemporaryDir dir;
    auto importFile = [&](const QString& name, const QList<Preset>& presets, int effect) {
        g_presetFile = dir.path() + "/" + name;
        {
            QFile file(g_presetFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(PresetListWriter().write(&file, presets, effect));
        }
        PresetsUI::setFileDialogFunction(&presetFile);
        setPresetDialogRunner(&acceptImport);
        form().btnLoadPreset->click();
        PresetsUI::setFileDialogFunction(nullptr);
        setPresetDialogRunner(nullptr);
    };

    // A file of the current effect: the effect itself replaces its user
    // rows with the merged list, which the settings get at once too.
    importFile("rain.verdaline", {WindowTest::named("Shower")}, 0);
    ASSERT_EQ(window->currentEffect(), rain) << "the same effect object, not a fresh one";
    EXPECT_EQ(rain->userPresetSets, 1);
    const QStringList merged({"Drizzle=", "Storm=", "Shower="});
    EXPECT_EQ(WindowTest::describe(rain->userPresets), merged);
    QList<Preset> stored;
    Document::Filters::ToolFilter::LoadPresetsFromSettings("Filters/Rain", stored);
    EXPECT_EQ(WindowTest::describe(stored), merged);

    // A file of another effect goes to that effect's presets and switches.
    importFile("ice.verdaline", {WindowTest::named("Frozen")}, 7);
    EXPECT_EQ(effectId(), 7);
    stored.clear();
    Document::Filters::ToolFilter::LoadPresetsFromSettings("Filters/Ice", stored);
    EXPECT_EQ(WindowTest::describe(stored), QStringList({"Frozen="}));
}

TEST_F(EffectWindowTest, TheFirstShowFitsALargeImageOnceAndLeavesASmallOneAtOneToOne)
{
    struct Case {
        int width, height;
        QVariant initialFit;
        bool fitted;
    };
    for (const Case& c : {Case{3000, 2000, QVariant(), true}, Case{120, 90, QVariant(), false},
                          Case{3000, 2000, false, false}}) {
        WindowTest::clearSettings();
        if (c.initialFit.isValid())
            set("InitialFit", c.initialFit);
        PluginUI::resetProcessFlags();
        open(c.width, c.height);
        window->resize(900, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
        QCoreApplication::processEvents(); // what the show posted
        const double zoom = form().mainView->GetImageZoom();
        EXPECT_EQ(zoom < 1.0, c.fitted) << c.width << " zoom " << zoom;
        if (!c.fitted) {
            EXPECT_DOUBLE_EQ(zoom, 1.0);
        }
        // Later shows leave the zoom alone.
        form().mainView->SetImageZoom(2.0, true);
        window->hide();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
        QCoreApplication::processEvents(); // what the show posted
        EXPECT_DOUBLE_EQ(form().mainView->GetImageZoom(), 2.0);
        window.reset();
    }
}

TEST_F(EffectWindowTest, SkinColoursFallBackWhenTheSkinHasNone)
{
    open();
    const QPalette hints = form().PLtextInfo->palette();
    EXPECT_EQ(hints.color(QPalette::Base), Style::customColor(41, QColor(0x88, 0x88, 0x88)));
    EXPECT_EQ(hints.color(QPalette::Text), Style::customColor(40, Qt::white));
    EXPECT_EQ(form().PLtextInfo2->palette().color(QPalette::Base), hints.color(QPalette::Base));
    EXPECT_EQ(form().serviceTopPanel->height(),
              QApplication::style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 19)));
}

TEST_F(EffectWindowTest, TheBeforeViewStaysWhileTheDocumentsPictureIsShownAgain)
{
    open(40, 30);
    GPU::FastViewport* master = form().mainView->GetMasterViewport();
    const auto beforeShown = [&] {
        for (const auto& s : master->Sources())
            if (s->GetSource() == window->windowControls().source)
                return s->IsVisible();
        return false;
    };
    ASSERT_TRUE(form().btnBefore->isChecked());
    EXPECT_TRUE(beforeShown());
    // The workspace shows its rendered picture again after each update; the
    // viewport shows one base picture at a time, and Before must stay.
    Document::WorkSpace* ws = window->workSpaceObject();
    const void* document = ws->renderer().mainSource();
    ASSERT_NE(document, nullptr);
    ws->imageWindow()->setSourceVisible(document, true);
    EXPECT_TRUE(beforeShown());
    window->setAfter();
    EXPECT_FALSE(beforeShown());
    ws->imageWindow()->setSourceVisible(document, true);
    EXPECT_FALSE(beforeShown());
}

TEST_F(EffectWindowTest, AfterACommittedRunTheAfterViewShowsTheResultAndBeforeTheSource)
{
    // A host image the stand-in's result differs from: red 30 everywhere;
    // the stand-in sets red to its strength, 128.
    host = std::make_unique<FakeHost>(3, 40, 30, 3, 1);
    std::fill(host->in[0].begin(), host->in[0].end(), std::uint8_t(30));
    window = std::make_unique<PluginUI>(nullptr, &host->record, &result);
    auto* rain = dynamic_cast<Document::Filters::Glow7*>(window->currentEffect());
    ASSERT_NE(rain, nullptr);
    Document::WorkSpace* ws = window->workSpaceObject();
    auto* document = static_cast<DataStorage::DataPyramid*>(const_cast<void*>(ws->renderer().mainSource()));
    DataStorage::DataPyramid* source = window->windowControls().source;
    ASSERT_NE(document, nullptr);
    GPU::FastViewport* master = form().mainView->GetMasterViewport();
    const auto shown = [&](DataStorage::DataPyramid* p) {
        for (const auto& s : master->Sources())
            if (s->GetSource() == p)
                return s->IsVisible();
        return false;
    };
    const auto red = [](DataStorage::DataPyramid& p, int x, int y) {
        std::uint8_t v = 0;
        if (p.levelCount() == 0)
            return -1;
        const DataStorage::Rect at(x, y, x + 1, y + 1);
        const DataStorage::DataChannel* c = p.level(0).channel(at, 2);
        return c && c->isUniformRect(at, &v) ? int(v) : -1;
    };

    window->runFilter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentRunState() == 1 && ws->renderer().isValidated(); }, Zelto::Test::kHangLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return red(*document, 39, 29) == 128; }, Zelto::Test::kHangLimitMs))
        << "the rendered picture the view is handed holds the result";
    EXPECT_EQ(red(*document, 0, 0), 128);
    EXPECT_EQ(red(*source, 0, 0), 30);

    window->setAfter();
    EXPECT_TRUE(shown(document));
    EXPECT_FALSE(shown(source));
    window->setBefore();
    EXPECT_TRUE(shown(source)) << "the unfiltered picture lies over the result";
    EXPECT_EQ(red(*source, 39, 29), 30);
}

TEST_F(EffectWindowTest, AListSwitchStartsFromAClearedResultWithTheFirstTool)
{
    open();
    Document::WorkSpace* ws = window->workSpaceObject();
    EXPECT_FALSE(ws->canUndo()) << "the start effect keeps the document as it is";
    dialogs.warnings.clear();
    // Between two stand-ins (the ice is the real effect, with other tools).
    window->OnEffectChanged(row(2), false);
    EXPECT_FALSE(ws->canUndo()) << "a switch that follows the history records nothing";
    window->OnEffectChanged(row(0));
    EXPECT_TRUE(ws->canUndo()) << "a switch from the list records the cleared state";
    const QList<QAction*> tools = window->toolPaletteWidget()->actions();
    ASSERT_FALSE(tools.isEmpty());
    // The window chose the first tool; the stand-ins' first is the history
    // brush, which refuses while there is no result.
    EXPECT_EQ(dialogs.warnings.size(), 2u) << "once per switch";
    // Every tool has its button in the palette.
    int buttons = 0;
    for (QToolButton* b : window->toolPaletteWidget()->findChildren<QToolButton*>())
        buttons += tools.contains(b->defaultAction());
    EXPECT_EQ(buttons, tools.size());
    EXPECT_TRUE(window->toolPaletteWidget()->isEnabled());
    EXPECT_TRUE(window->actionSet()->applyAction()->isEnabled());
}

TEST_F(EffectWindowTest, AnEffectClassBringsItsPresetTableWhenItHasOne)
{
    EXPECT_EQ(paramTableForEffect(0), nullptr) << "rain offers none";
    const ParamTable* water = paramTableForEffect(2);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water, Document::Filters::Water::presetParamTable());
    // A provider set by the program takes precedence.
    setParamTableProvider([](int) -> const ParamTable* { return nullptr; });
    EXPECT_EQ(paramTableForEffect(2), nullptr);
    setParamTableProvider(nullptr);
    EXPECT_EQ(paramTableForEffect(2), water);
}

using Zelto::Test::wheelOver;

// The wheel over the panel scrolls it, whatever slider or spin box passes
// under the pointer; a value follows the wheel only once the user has put
// the focus on it.
TEST_F(EffectWindowTest, TheWheelScrollsThePanelAndChangesOnlyTheFocusedValue)
{
    open();
    window->resize(1000, 500);
    auto* panel = new QWidget;
    auto* rows = new QVBoxLayout(panel);
    auto* slider = new GUI::ZeltoSlider;
    slider->setOrientation(Qt::Horizontal);
    slider->setFocusPolicy(Qt::NoFocus); // as the parameter rows make theirs
    auto* spin = new QSpinBox;
    slider->setRange(0, 100);
    slider->setValue(50);
    spin->setRange(0, 100);
    spin->setValue(50);
    rows->addWidget(slider);
    rows->addWidget(spin);
    rows->addSpacing(2000);
    window->setParamsPanel(panel);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
    QCoreApplication::processEvents(); // what the show posted
    QScrollBar* bar = form().scrollArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const struct
    {
        QWidget* widget;
        std::function<int()> value;
    } cases[] = {{slider, [&] { return slider->value(); }}, {spin, [&] { return spin->value(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->metaObject()->className());
        bar->setValue(0);
        wheelOver(c.widget, -120);
        EXPECT_EQ(c.value(), 50) << "the value under the pointer stays";
        EXPECT_GT(bar->value(), 0) << "the panel scrolls";
    }
    // Clicked (the slider at its groove's start, the spin box in its field),
    // each takes the wheel.
    bar->setValue(0);
    QTest::qWait(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->metaObject()->className());
        QTest::mouseClick(c.widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, c.widget->height() / 2));
        EXPECT_TRUE(c.widget->hasFocus());
        const int before = c.value();
        wheelOver(c.widget, 120);
        EXPECT_GT(c.value(), before);
        EXPECT_EQ(bar->value(), 0);
    }
}
