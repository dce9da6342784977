// The effect window as a new user meets it, with the program's own effects
// and empty settings: choosing an effect in the list shows its tool palette,
// opens it on its first built-in preset unedited, and closing after that asks
// nothing; importing presets into the current effect leaves its panel usable.

#include "../gui/GuiTestSupport.h"
#include "../filters/FilterFakes.h"
#include "../support/PlanesAndMessages.h"
#include "FirstUseWindow.h"
#include "ViewDrag.h"
#include "RPC/FakeHost.h"

#include "app/Startup.h"
#include "dataview/ImageWindow.h"
#include "gpu/GPUWidget.h"
#include "document/model/WorkSpace.h"
#include "filters/files/EffectTable.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/PresetListFile.h"
#include "filters/aurora/Aurora.h"
#include "filters/lightning/Lightning.h"
#include "gui/ToolPalette.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/StyleIcons.h"
#include "window/EffectWait.h"
#include "window/PluginUI.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QAbstractSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextEdit>

#include <QImage>
#include <QRegularExpression>
#include <QMap>
#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Zelto;
using namespace FakeHostTest;
using Window::PluginUI;

using namespace FirstUse;

namespace {
using FirstUseTest = Fixture;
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


TEST_F(FirstUseTest, EveryEffectsHandAndZoomToolsZoomAndPanTheView)
{
    DataView::ImageWindow* view = ui->form().mainView;
    QWidget* gpu = view->GetGPUWidget();
    ASSERT_NE(gpu, nullptr);
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        choose(id);
        const bool before = ui->form().btnBefore->isChecked();
        const QPoint centre = gpu->rect().center();
        view->SetImageZoom(1.0);
        QTRY_COMPARE(view->GetImageZoom(), 1.0);

        QToolButton* zoom = toolButton(*ui, kZoomTool);
        ASSERT_NE(zoom, nullptr);
        QTest::mouseClick(zoom, Qt::LeftButton);
        ASSERT_TRUE(zoom->defaultAction()->isChecked());
        ASSERT_NE(view->GetTool(), nullptr) << "the zoom tool is the view's";
        // A click zooms in one step, a click with Alt held out again.
        QTest::mouseClick(gpu, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(view->GetImageZoom(), 1.25);
        QTest::keyPress(gpu, Qt::Key_Alt);
        QTest::mouseClick(gpu, Qt::LeftButton, Qt::AltModifier, centre);
        QTest::keyRelease(gpu, Qt::Key_Alt);
        QTRY_COMPARE(view->GetImageZoom(), 1.0);
        // A rectangle dragged over a quarter of the image fills the view.
        QTest::mousePress(gpu, Qt::LeftButton, Qt::NoModifier, centre);
        for (int step = 1; step <= 4; ++step)
            GuiTest::drag(gpu, centre + QPoint(10 * step, 8 * step));
        QTest::mouseRelease(gpu, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 32));
        QTRY_VERIFY(view->GetImageZoom() > 4.0);

        // The hand drags the magnified image along with the pointer.
        QToolButton* hand = toolButton(*ui, kHandTool);
        ASSERT_NE(hand, nullptr);
        QTest::mouseClick(hand, Qt::LeftButton);
        ASSERT_TRUE(hand->defaultAction()->isChecked());
        const DataView::DPoint pivot = view->GetImagePivot();
        QTest::mousePress(gpu, Qt::LeftButton, Qt::NoModifier, centre);
        for (int step = 1; step <= 4; ++step)
            GuiTest::drag(gpu, centre - QPoint(10 * step, 5 * step));
        QTest::mouseRelease(gpu, Qt::LeftButton, Qt::NoModifier, centre - QPoint(40, 20));
        QTRY_VERIFY(view->GetImagePivot().x > pivot.x);

        // None of it was the press that compares before and after.
        QTest::qWait(20);
        EXPECT_EQ(ui->form().btnBefore->isChecked(), before);
    }
}


TEST_F(FirstUseTest, UndoAndRedoBringBackEachRunsParametersAndTheNextRunRendersThem)
{
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        Step first, second;
        runTwoPresets(id, first, second);
        if (HasFatalFailure())
            return;

        undo();
        expectShows(first, "undo");
        redo();
        expectShows(second, "redo onto the newest step");
        undo();
        undo();
        redo();
        expectShows(first, "undo twice, redo");
        redo();
        expectShows(second, "undo twice, redo twice");

        // The next run renders what the panel shows: the step's picture.
        ASSERT_TRUE(run());
        EXPECT_TRUE(picture(*ui) == second.image) << "a run after redo";
        EXPECT_TRUE(panelValues(*ui->currentEffect()) == second.values);
    }
}

TEST_F(FirstUseTest, EveryToolOfEveryEffectHasAPictureUnderEverySkin)
{
    // The classic skin is not offered in the list but can still be stored.
    const QStringList skins = Style::styleNames() << QStringLiteral("ZeltoOldStyle");
    constexpr int kCell = 28;
    QImage sheet(kCell * 14, kCell * int(std::size(kAllEffects)), QImage::Format_ARGB32);
    sheet.fill(ui->palette().color(QPalette::Window));
    QPainter painter(&sheet);
    int row = 0;
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        choose(id);
        Document::Filters::ToolFilter* effect = ui->currentEffect();
        int column = 0;
        for (const Document::Filters::ToolRecord& tool : effect->toolRecords()) {
            const QString name = effect->toolIconName(int(tool.toolId));
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(name.isEmpty());
            for (const QString& skin : skins) {
                Style::applyStyle(Style::createStyle(skin), 1.0);
                EXPECT_FALSE(Style::iconByPrefix(name).isNull()) << skin.toStdString();
            }
            Style::applyStyle(Style::createStyle(Style::defaultStyleName()), 1.0);
            // The palette button shows the picture, not its clipped text.
            ASSERT_NE(tool.action, nullptr);
            const QIcon icon = tool.action->icon();
            EXPECT_FALSE(icon.isNull());
            painter.drawPixmap(column++ * kCell + 2, row * kCell + 2, icon.pixmap(24, 24));
        }
        ++row;
        const QString palette = GuiTest::artifactDir() + QStringLiteral("/tool-palette-effect%1.png").arg(id);
        EXPECT_TRUE(ui->toolPaletteWidget()->grab().save(palette)) << palette.toStdString();
    }
    painter.end();
    const QString shot = GuiTest::artifactDir() + QStringLiteral("/tool-pictures-of-every-effect.png");
    EXPECT_TRUE(sheet.save(shot)) << shot.toStdString();
}

namespace {

// How many rows of the widget the person sees on the window: its rectangle
// clipped by every widget it lies in.
int visibleHeight(const QWidget* w)
{
    if (!w->isVisible())
        return 0;
    const QWidget* top = w->window();
    QRect seen(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        seen &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return seen.intersected(top->rect()).height();
}

} // namespace

TEST_F(FirstUseTest, AnotherEffectOpensItsPanelScrolledToTheTop)
{
    QScrollArea* area = ui->form().scrollArea;
    QScrollBar* bar = area->verticalScrollBar();
    // The aurora's panel is taller than the column; the person scrolls it
    // down to the middle and then picks the snow, and again the rain.
    choose(kAurora);
    for (int id : {11, kRain}) {
        SCOPED_TRACE(id);
        ASSERT_GT(bar->maximum(), 0) << "the panel is taller than its column";
        // Clicks on the scroll bar's track below its handle, a page each.
        for (int click = 0; click < 20 && bar->value() < bar->maximum() / 2; ++click)
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() * 7 / 8));
        ASSERT_GT(bar->value(), 0);
        choose(id);
        QTest::qWait(50);
        EXPECT_EQ(bar->value(), 0);
        auto* panel = qobject_cast<QWidget*>(ui->currentEffect()->existingPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->mapTo(area->viewport(), QPoint(0, 0)).y(), 0) << "its first row in sight";
        const QString shot = GuiTest::artifactDir() + QStringLiteral("/effect-switch-panel-top-effect%1.png").arg(id);
        EXPECT_TRUE(ui->grab().save(shot)) << shot.toStdString();
    }
}

TEST_F(FirstUseTest, TheHintBoxUnderTheSettingsPanelIsInSightAtTheFirstStart)
{
    // Nothing stored: 780 x 600, hints under the settings panel, the rain.
    ASSERT_EQ(ui->size(), QSize(780, 600));
    QTextEdit* hints = ui->form().PLtextInfo;
    ASSERT_FALSE(hints->isHidden()) << "the first start shows hints under the settings panel";
    const QString shot = GuiTest::artifactDir() + QStringLiteral("/first-start-window.png");
    EXPECT_TRUE(ui->grab().save(shot)) << shot.toStdString();
    // Every effect's panel, scrolled anywhere, leaves the box in sight.
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        choose(id);
        QScrollBar* bar = ui->form().scrollArea->verticalScrollBar();
        for (int value : {0, bar->maximum() / 2}) {
            bar->setValue(value);
            QTest::qWait(10);
            EXPECT_GE(visibleHeight(hints), ui->form().frameHints->minimumHeight()) << "scrolled to " << value;
        }
        // And it shows the hint of what the pointer is over.
        QWidget* run = ui->form().btnRun;
        QStatusTipEvent tip(run->statusTip());
        QCoreApplication::sendEvent(ui.get(), &tip);
        EXPECT_FALSE(hints->toPlainText().isEmpty());
    }
}

namespace {

// The preset row as the person sees it: whether each of Save, Delete and
// Reset takes a click.
struct PresetRow
{
    bool save, remove, reset;
    bool operator==(const PresetRow& o) const { return save == o.save && remove == o.remove && reset == o.reset; }
};

std::ostream& operator<<(std::ostream& out, const PresetRow& r)
{
    return out << "save " << r.save << ", delete " << r.remove << ", reset " << r.reset;
}

PresetRow presetRow(const Ui::PluginUIClass& form)
{
    return {form.savePreset->isEnabled(), form.deletePreset->isEnabled(), form.resetParam->isEnabled()};
}

} // namespace

TEST_F(FirstUseTest, WhileARunRendersThePresetRowIsDisabledWithThePanel)
{
    const Ui::PluginUIClass& form = ui->form();
    choose(kAurora);
    ASSERT_TRUE(ViewDrag::dragOnView(form.mainView, {18, 50}, {78, 50})) << "the aurora's line";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !Window::EffectWait::jobInProgress(*ui->currentEffect()) && !ui->workSpaceObject()->inTransaction();
        },
        5000));
    // What the row shows at the moment the run takes the panel away, and
    // whether the panel was taken: sampled from the workspace's busy signal,
    // while the work thread waits for the window to open the run.
    std::vector<PresetRow> whileRunning;
    bool panelDisabled = false;
    const QMetaObject::Connection sample =
        QObject::connect(ui->workSpaceObject(), &Document::WorkSpace::WorkSpaceBusyChanged, [&] {
            if (!ui->workSpaceObject()->inTransaction())
                return;
            whileRunning.push_back(presetRow(form));
            auto* panel = qobject_cast<QWidget*>(ui->currentEffect()->existingPanel());
            panelDisabled = panel && !panel->isEnabled();
        });
    const auto run = [&] {
        whileRunning.clear();
        QTest::mouseClick(form.btnRun, Qt::LeftButton);
        return QTest::qWaitFor(
            [&] {
                return !PluginUI::isRunInProgress() && ui->currentRunState() == 1 &&
                       !ui->workSpaceObject()->inTransaction();
            },
            30000);
    };
    const auto pickPreset = [&](int row) {
        QComboBox* presets = form.comboPresets;
        presets->setFocus();
        for (int step = 0; step < 2 * presets->count() && presets->currentIndex() != row; ++step)
            QTest::keyClick(presets, row > presets->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        return presets->currentIndex() == row;
    };
    const PresetRow none{false, false, false};

    // The first built-in preset, unedited: nothing to save, delete or reset.
    ASSERT_TRUE(pickPreset(1));
    const PresetRow builtIn = presetRow(form);
    EXPECT_EQ(builtIn, none);
    ASSERT_TRUE(run());
    ASSERT_FALSE(whileRunning.empty());
    EXPECT_TRUE(panelDisabled);
    EXPECT_EQ(whileRunning.front(), none);
    EXPECT_EQ(presetRow(form), builtIn) << "after the run, as before it";

    // Edited: Save and Reset take clicks, except while the run renders.
    QWidget* colorMix = ui->findChild<QWidget*>(QStringLiteral("vColorMix"));
    ASSERT_NE(colorMix, nullptr);
    QAbstractSpinBox* spin = colorMix->findChild<QAbstractSpinBox*>();
    ASSERT_NE(spin, nullptr);
    QTest::mouseClick(spin, Qt::LeftButton);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.comboPresets->isEditable(); }, Zelto::Test::kHangLimitMs));
    const PresetRow edited = presetRow(form);
    EXPECT_EQ(edited, (PresetRow{true, false, true}));
    ASSERT_TRUE(run());
    ASSERT_FALSE(whileRunning.empty());
    EXPECT_EQ(whileRunning.front(), none);
    EXPECT_EQ(presetRow(form), edited);

    // Saved as the person's own preset: Delete takes clicks, except while
    // the run renders.
    QTest::mouseClick(form.savePreset, Qt::LeftButton);
    ASSERT_FALSE(form.comboPresets->isEditable());
    const PresetRow own = presetRow(form);
    EXPECT_EQ(own, (PresetRow{false, true, false}));
    ASSERT_TRUE(run());
    ASSERT_FALSE(whileRunning.empty());
    EXPECT_EQ(whileRunning.front(), none);
    EXPECT_EQ(presetRow(form), own);

    // Back on a built-in preset Delete stays off, the run changes nothing.
    ASSERT_TRUE(pickPreset(1));
    EXPECT_EQ(presetRow(form), none);
    ASSERT_TRUE(run());
    EXPECT_EQ(presetRow(form), none);
    QObject::disconnect(sample);
}

namespace {

// How far a widget picture's ink stands out from its face: the largest
// difference in grey level from the commonest colour, in the band where
// the label lies (inside the frame, left of a combo's arrow). A disabled
// label stands out much less than a usable one, as the panel's rows do.
int inkContrast(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect band = image.rect().adjusted(3, image.height() / 4, -image.width() / 4, -image.height() / 4);
    QMap<QRgb, int> counts;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb face = 0;
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    int contrast = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        contrast = std::max(contrast, std::abs(qGray(it.key()) - qGray(face)));
    return contrast;
}

} // namespace

TEST_F(FirstUseTest, WhileARunRendersTheEffectAndPresetChoiceDrawDisabledInEverySkin)
{
    const Ui::PluginUIClass& form = ui->form();
    choose(kFrost);
    paint(strokesFor(kFrost));
    // Edited, so that Save and Reset take clicks and the preset combo shows
    // its edit field until the run takes them away.
    ASSERT_TRUE(editPanel());
    QWidget* const widgets[] = {form.comboEffect, form.comboPresets, form.savePreset, form.deletePreset,
                                form.resetParam};
    for (const QString& skin : Style::styleNames())
        for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(skin.toStdString());
        SCOPED_TRACE(scale);
        Style::applyStyle(Style::createStyle(skin), scale);
        // Each one as it looks while the run has the panel, sampled while
        // the work thread waits for the window to open the run.
        std::vector<QImage> busy;
        QImage window;
        const QMetaObject::Connection sample =
            QObject::connect(ui->workSpaceObject(), &Document::WorkSpace::WorkSpaceBusyChanged, [&] {
                if (!ui->workSpaceObject()->inTransaction() || !busy.empty())
                    return;
                for (QWidget* w : widgets)
                    busy.push_back(w->grab().toImage());
                window = ui->grab().toImage();
            });
        ASSERT_TRUE(run());
        QObject::disconnect(sample);
        ASSERT_EQ(busy.size(), std::size(widgets));
        const QString shot =
            GuiTest::artifactDir() + QStringLiteral("/run-busy-preset-block-%1-%2.png").arg(skin).arg(int(scale * 100));
        EXPECT_TRUE(window.save(shot)) << shot.toStdString();
        for (std::size_t i = 0; i < std::size(widgets); ++i) {
            QWidget* w = widgets[i];
            SCOPED_TRACE(w->objectName().toStdString());
            const bool was = w->isEnabled();
            w->setEnabled(true);
            const QImage usable = w->grab().toImage();
            w->setEnabled(was);
            // At most 60 % of the usable label's contrast.
            EXPECT_LE(10 * inkContrast(busy[i]), 6 * inkContrast(usable)) << "drawn as if it took input";
        }
        }
    Style::applyStyle(Style::createStyle(Style::defaultStyleName()), 1.0);
}

TEST_F(FirstUseTest, TheWelcomeHintNamesOnlyWhatEveryEffectHasInEveryLanguage)
{
    // The one hint stands under every effect's panel: besides its greeting
    // it may name the Run and Apply commands, which every effect has, but
    // no tool, which some effects lack.
    const char* const languages[] = {"en", "de", "fr", "es", "it", "pt", "jp", "cn", "ru"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        GuiTest::app()->switchLanguage(QString::fromLatin1(language));
        open();
        const Ui::PluginUIClass& form = ui->form();
        const QString hint = QCoreApplication::translate("PluginUI", "startTEXT");
        ASSERT_NE(hint, QStringLiteral("startTEXT")) << "translated";
        const QString commands = form.btnRun->toolTip() + QLatin1Char('\n') + form.btnOK->toolTip();
        QStringList named;
        const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
        for (auto it = bold.globalMatch(hint); it.hasNext();)
            named << it.next().captured(1);
        ASSERT_GE(named.size(), 3) << hint.toStdString();
        for (const QString& name : named.mid(1))
            EXPECT_TRUE(commands.contains(name, Qt::CaseInsensitive))
                << name.toStdString() << " is no command of " << commands.toStdString();
        EXPECT_TRUE(form.PLtextInfo->toPlainText().contains(named.first())) << "the window shows it";
        // The same hint under every effect (the language does not change that).
        if (language == languages[0])
            for (int id : kAllEffects) {
                SCOPED_TRACE(id);
                choose(id);
                EXPECT_TRUE(form.PLtextInfo->toPlainText().contains(named.first()));
            }
    }
    GuiTest::app()->switchLanguage(QStringLiteral("en"));
}
