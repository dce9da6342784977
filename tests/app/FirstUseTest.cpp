// The effect window as a new user meets it, with the program's own effects
// and empty settings: choosing an effect in the list shows its tool palette,
// opens it on its first built-in preset unedited, and closing after that asks
// nothing; importing presets into the current effect leaves its panel usable.

#include "../gui/GuiTestSupport.h"
#include "../filters/FilterFakes.h"
#include "RPC/FakeHost.h"

#include "app/Startup.h"
#include "document/model/WorkSpace.h"
#include "filters/EffectTable.h"
#include "filters/FilterSeams.h"
#include "filters/PresetListFile.h"
#include "filters/aurora/Aurora.h"
#include "filters/lightning/Lightning.h"
#include "gui/ToolPalette.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "window/PluginUI.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

using namespace Zelto;
using namespace FakeHostTest;
using Window::PluginUI;

namespace {

constexpr int kRain = 0;
constexpr int kLightning = 3;
constexpr int kAurora = 9;

void noAlert(const std::string&, const std::string&) {}

// Records the title of every modal dialog that opens and closes it.
class DialogWatch : public QObject
{
public:
    DialogWatch()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == last_)
                return;
            last_ = dialog;
            seen << dialog->windowTitle();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        timer_.start(20);
    }
    QStringList seen;

private:
    QTimer timer_;
    QPointer<QDialog> last_;
};

class FirstUseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        GuiTest::app();
        App::registerSeams();
        // The built-in presets and line sets, as the program has them.
        Resources::registerBundles();
    }
    static void TearDownTestSuite() { Resources::unregisterBundles(); }
    void SetUp() override
    {
        GuiTest::app()->settings().remove(QString());
        PluginUI::resetProcessFlags();
        oldAlert_ = Platform::setAlertHook(&noAlert);
        Document::Filters::FilterDialogs::set(&dialogs_);
        // A window closed outside an event loop leaves a quit request that
        // would end the next one at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        ui = std::make_unique<PluginUI>(nullptr, &host.record, &result);
        GuiTest::showActive(ui.get());
        QTest::qWait(20);
    }
    void TearDown() override
    {
        ui.reset();
        Document::Filters::FilterDialogs::set(nullptr);
        Platform::setAlertHook(oldAlert_);
        GuiTest::app()->settings().remove(QString());
    }

    // Chooses the effect in the list with the keyboard, as a person would.
    void choose(int id)
    {
        QComboBox* list = ui->form().comboEffect;
        list->setFocus();
        for (int step = 0; step < 2 * list->count() && list->currentData().toInt() != id; ++step)
            QTest::keyClick(list, list->findData(id) > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(list->currentData().toInt(), id);
        ASSERT_TRUE(ui->currentEffect());
        ASSERT_EQ(Document::Filters::effectIdByName(ui->currentEffect()->metaObject()->className()), id);
        QTest::qWait(20);
    }

    FakeHost host{3, 96, 64, 3, 1};
    int16_t result = 5;
    std::unique_ptr<PluginUI> ui;
    Platform::AlertHook oldAlert_ = nullptr;
    Document::Filters::FakeDialogs dialogs_;
};

} // namespace

TEST_F(FirstUseTest, EveryBuiltEffectChosenAfterTheFirstStartShowsItsToolPalette)
{
    // Nothing stored: the window opens on the first row, the rain; each
    // effect chosen afterwards brings its own palette.
    ASSERT_TRUE(ui->currentEffect());
    EXPECT_EQ(Document::Filters::effectIdByName(ui->currentEffect()->metaObject()->className()), kRain);
    for (int id : {kRain, kLightning, kAurora}) {
        SCOPED_TRACE(id);
        choose(id);
        GUI::ToolPalette* palette = ui->toolPaletteWidget();
        ASSERT_NE(palette, nullptr);
        EXPECT_TRUE(palette->isVisible());
        std::vector<QToolButton*> buttons;
        for (QToolButton* b : palette->findChildren<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->isCheckable())
                buttons.push_back(b);
        ASSERT_GE(buttons.size(), 3u) << "the effect's tools";
        // The layout made room for it beside the image view.
        QWidget* central = ui->form().centralWidget_plugin;
        const QRect centralRect(central->mapTo(ui.get(), QPoint(0, 0)), central->size());
        for (QToolButton* b : buttons) {
            EXPECT_TRUE(b->isVisible()) << b->defaultAction()->text().toStdString();
            const QRect rect(b->mapTo(ui.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(ui->rect().contains(rect));
            EXPECT_FALSE(rect.intersects(centralRect)) << "the view does not cover it";
            EXPECT_EQ(ui->childAt(rect.center()), b);
        }
        const QString shot = GuiTest::artifactDir() + QStringLiteral("/first-start-palette-effect%1.png").arg(id);
        EXPECT_TRUE(ui->grab().save(shot)) << shot.toStdString();
        // A click on the last tool makes it the current one.
        QToolButton* last = buttons.back();
        QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, last->rect().center());
        EXPECT_TRUE(last->defaultAction()->isChecked());
        EXPECT_FALSE(buttons.front()->defaultAction()->isChecked());
    }
}

TEST_F(FirstUseTest, AFirstUseOpensOnTheDefaultPresetUneditedAndClosesWithoutAQuestion)
{
    choose(kAurora);
    // The first built-in preset's values, not the settings defaults.
    auto* aurora = qobject_cast<Document::Filters::Aurora*>(ui->currentEffect());
    ASSERT_NE(aurora, nullptr);
    EXPECT_EQ(aurora->currentParams().BlendMode, 10) << "plus";
    EXPECT_EQ(aurora->currentParams().ColorMix, 30);
    EXPECT_EQ(aurora->currentParams().Glow, 74);

    choose(kLightning);
    auto* lightning = qobject_cast<Document::Filters::Lightning*>(ui->currentEffect());
    ASSERT_NE(lightning, nullptr);
    EXPECT_FALSE(lightning->currentParams().StrikeType) << "the bolt is added, as the preset has it";
    EXPECT_EQ(lightning->currentParams().Size, 60);

    for (int id : {kAurora, kLightning}) {
        SCOPED_TRACE(id);
        if (Document::Filters::effectIdByName(ui->currentEffect()->metaObject()->className()) != id)
            choose(id);
        const Ui::PluginUIClass& form = ui->form();
        EXPECT_EQ(form.comboPresets->currentIndex(), 0);
        EXPECT_EQ(form.comboPresets->currentText(), "ZELTO Default");
        EXPECT_FALSE(form.comboPresets->isEditable()) << "not edited";
        EXPECT_FALSE(form.savePreset->isEnabled());
        EXPECT_FALSE(form.resetParam->isEnabled());
    }

    // Choosing effects changed nothing a host would get back.
    EXPECT_FALSE(ui->hasChangesToApply());
    DialogWatch watch;
    ui->close();
    EXPECT_TRUE(watch.seen.isEmpty()) << watch.seen.join(", ").toStdString();
    EXPECT_FALSE(ui->isVisible());
    EXPECT_EQ(result, -128);
}

namespace {
QString g_presetFile;
QString presetFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_presetFile; }
int acceptImport(Window::PresetsUI&) { return QDialog::Accepted; }
} // namespace

TEST_F(FirstUseTest, ImportingPresetsIntoTheCurrentEffectLeavesItsPanelEnabled)
{
    choose(kLightning);
    auto* panel = qobject_cast<QWidget*>(ui->currentEffect()->existingPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isEnabled());

    QTemporaryDir dir;
    g_presetFile = dir.filePath("mine.verdaline");
    {
        Document::Filters::Preset preset;
        preset.setName("Mine");
        preset.version = "1.1";
        preset.setInt((*Document::Filters::paramTableForEffect(kLightning))[0].key, 33);
        QFile file(g_presetFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Document::Filters::PresetListWriter().write(&file, {preset}, kLightning));
    }
    Window::PresetsUI::setFileDialogFunction(&presetFile);
    Window::setPresetDialogRunner(&acceptImport);
    QTest::mouseClick(ui->form().btnLoadPreset, Qt::LeftButton);
    Window::PresetsUI::setFileDialogFunction(nullptr);
    Window::setPresetDialogRunner(nullptr);

    EXPECT_EQ(ui->form().comboPresets->currentText(), "Mine") << "the imported preset is current";
    auto* lightning = qobject_cast<Document::Filters::Lightning*>(ui->currentEffect());
    ASSERT_NE(lightning, nullptr);
    EXPECT_EQ(lightning->currentParams().Size, 33);
    EXPECT_TRUE(panel->isEnabled()) << "the panel takes input without a run";
}
