#pragma once

// The effect window with the program's own effects on empty settings, as a
// new user meets it, and what the window tests do with it as a person
// would: choose an effect and a preset, paint what an effect needs, run,
// cancel a run, step through the history, and read what the panel, the
// preset combo and the picture show.

#include "../filters/FilterFakes.h"
#include "../gui/GuiTestSupport.h"
#include "../support/PlanesAndMessages.h"
#include "RPC/FakeHost.h"
#include "ViewDrag.h"

#include "app/Startup.h"
#include "document/model/EvalProgressBar.h"
#include "document/model/WorkSpace.h"
#include "filters/files/EffectTable.h"
#include "filters/base/FilterSeams.h"
#include "gui/ToolPalette.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "support/Waits.h"
#include "window/EffectWait.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace FirstUse {

using Zelto::Window::PluginUI;

constexpr int kRain = 0;
constexpr int kSun = 1;
constexpr int kWater = 2;
constexpr int kLightning = 3;
constexpr int kClouds = 4;
constexpr int kFrost = 5;
constexpr int kFire = 6;
constexpr int kIce = 7;
constexpr int kAurora = 9;
constexpr int kNightSky = 10;
constexpr int kAllEffects[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kHandTool = 11;
constexpr int kZoomTool = 12;

inline void noAlert(const std::string&, const std::string&) {}

// Records the title and the texts of every modal dialog that opens and
// answers it by pressing the button with the next answer's text; without
// one left it closes the dialog.
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(QStringList answers = {}) : answers_(std::move(answers))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == last_)
                return;
            last_ = dialog;
            seen << dialog->windowTitle();
            QString text;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                text += label->text();
            texts << text;
            const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
            QPointer<QDialog> guard(dialog);
            QTimer::singleShot(0, dialog, [guard, answer] {
                if (!guard)
                    return;
                for (QAbstractButton* b : guard->findChildren<QAbstractButton*>())
                    if (!answer.isEmpty() && b->text().remove(QLatin1Char('&')) == answer) {
                        b->click();
                        return;
                    }
                guard->reject();
            });
        });
        timer_.start(20);
    }
    QStringList seen, texts;

private:
    QTimer timer_;
    QStringList answers_;
    QPointer<QDialog> last_;
};

// The palette button of the tool with the id.
inline QToolButton* toolButton(PluginUI& ui, int toolId)
{
    for (QToolButton* b : ui.toolPaletteWidget()->findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction()->data().toInt() == toolId && b->isVisible())
            return b;
    return nullptr;
}

// The panel's values, as the effect stores them in its settings.
inline QMap<QString, QVariant> panelValues(Zelto::Document::Filters::ToolFilter& effect)
{
    static int snapshot = 0;
    const QString group = QStringLiteral("PanelSnapshot%1").arg(++snapshot);
    effect.SaveParams(group);
    QMap<QString, QVariant> values;
    const Zelto::SettingsGroupRO stored(Zelto::Document::Filters::filterSettings(), group);
    for (const QString& key : stored.allKeys())
        values.insert(key, stored.value(key));
    return values;
}

inline std::string differences(const QMap<QString, QVariant>& a, const QMap<QString, QVariant>& b)
{
    std::string out;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key()) != it.value())
            out += it.key().toStdString() + ": " + it.value().toString().toStdString() + " / " +
                   b.value(it.key()).toString().toStdString() + "\n";
    return out;
}

// The layer's colours, pixel by pixel.
inline std::vector<std::uint8_t> picture(PluginUI& ui)
{
    using namespace Zelto::DataStorage;
    std::vector<std::uint8_t> out;
    const PixelPlane::ptr_t* plane = ui.workSpaceObject()->rasterPlane(ui.currentLayerId());
    if (!plane || !*plane)
        return out;
    const QSize size = (*plane)->size();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            for (std::uint32_t c : {ChannelRed, ChannelGreen, ChannelBlue})
                out.push_back(ZeltoTest::pixelAt(**plane, c, x, y));
    return out;
}

// What the panel, the preset combo and the picture show at one moment.
struct Step
{
    QMap<QString, QVariant> values;
    QString preset;
    bool presetEdited = false;
    std::vector<std::uint8_t> image;
};

// What a person gives each effect before it can render: strokes of a mask
// brush or lines of a line tool, in points of the 96 x 64 picture; sun,
// water, rainbow and snow render without any.
struct Stroke
{
    int tool;
    QPointF from, to;
};

inline std::vector<Stroke> strokesFor(int id)
{
    const std::vector<Stroke> band = {{1, {20, 28}, {76, 28}}, {1, {20, 36}, {76, 36}}};
    switch (id) {
    case 0:
        return band; // rain: a band of the brush
    case 3:
        return {{1, {20, 32}, {76, 32}}}; // lightning: one line
    case 4:
        return band; // clouds
    case 5:
        return {{1, {38, 32}, {58, 32}}}; // frost: a short stroke
    case 6:
        return {{1, {36, 44}, {60, 44}}, {1, {36, 50}, {60, 50}}}; // fire: low in the picture
    case 7:
        return band; // ice
    case 9:
        return {{1, {18, 50}, {78, 50}}}; // aurora: one line
    // Night sky: a band of stars, a stroke of nebula inside it.
    case 10:
        return {{1, {18, 18}, {78, 18}}, {1, {18, 26}, {78, 26}}, {4, {40, 22}, {56, 22}}};
    default:
        return {};
    }
}

class Fixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        GuiTest::app();
        Zelto::App::registerSeams();
        // The built-in presets and line sets, as the program has them.
        Zelto::Resources::registerBundles();
    }
    static void TearDownTestSuite() { Zelto::Resources::unregisterBundles(); }
    void SetUp() override
    {
        GuiTest::app()->settings().remove(QString());
        PluginUI::resetProcessFlags();
        oldAlert_ = ::Platform::setAlertHook(&noAlert);
        Zelto::Document::Filters::FilterDialogs::set(&dialogs_);
        open();
    }
    // A new window on the host's picture; with a size, on a new picture of
    // that size.
    void open(QSize size = QSize())
    {
        ui.reset();
        if (size.isValid() || !host)
            host = std::make_unique<FakeHostTest::FakeHost>(3, size.isValid() ? size.width() : 96,
                                                            size.isValid() ? size.height() : 64, 3, 1);
        // A window closed outside an event loop leaves a quit request that
        // would end the next one at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        ui = std::make_unique<PluginUI>(nullptr, &host->record, &result);
        GuiTest::showActive(ui.get());
        QTest::qWait(20);
    }
    void TearDown() override
    {
        ui.reset();
        host.reset();
        Zelto::Document::Filters::FilterDialogs::set(nullptr);
        ::Platform::setAlertHook(oldAlert_);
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
        ASSERT_EQ(Zelto::Document::Filters::effectIdByName(ui->currentEffect()->metaObject()->className()), id);
        QTest::qWait(20);
    }

    // Chooses the preset row in the combo with the keyboard.
    bool pickPreset(int row)
    {
        QComboBox* presets = ui->form().comboPresets;
        presets->setFocus();
        for (int step = 0; step < 2 * presets->count() && presets->currentIndex() != row; ++step)
            QTest::keyClick(presets, row > presets->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        return presets->currentIndex() == row;
    }
    bool pickPreset(const QString& name)
    {
        const int row = ui->form().comboPresets->findText(name);
        return row >= 0 && pickPreset(row);
    }

    // Until the effect has taken every stroke and the workspace is idle.
    bool waitIdle()
    {
        return QTest::qWaitFor(
            [&] {
                return !Zelto::Window::EffectWait::jobInProgress(*ui->currentEffect()) &&
                       !ui->workSpaceObject()->inTransaction();
            },
            Zelto::Test::kHangLimitMs);
    }

    // Paints the strokes the effect needs with its own tools.
    void paint(const std::vector<Stroke>& strokes)
    {
        for (const Stroke& stroke : strokes) {
            QToolButton* tool = toolButton(*ui, stroke.tool);
            ASSERT_NE(tool, nullptr) << "tool " << stroke.tool;
            if (!tool->defaultAction()->isChecked())
                QTest::mouseClick(tool, Qt::LeftButton);
            ASSERT_TRUE(tool->defaultAction()->isChecked());
            ASSERT_TRUE(ViewDrag::dragOnView(ui->form().mainView, stroke.from, stroke.to));
            // The stroke is painted into the mask by a job of its own.
            ASSERT_TRUE(waitIdle());
        }
    }

    // Changes the first panel row that takes input by one step, as a person
    // does with the arrow key in its field.
    bool editPanel()
    {
        auto* panel = qobject_cast<QWidget*>(ui->currentEffect()->existingPanel());
        if (!panel)
            return false;
        for (QAbstractSpinBox* spin : panel->findChildren<QAbstractSpinBox*>()) {
            if (!spin->isVisible() || !spin->isEnabled())
                continue;
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_Up);
            QTest::keyClick(spin, Qt::Key_Enter);
            return QTest::qWaitFor([&] { return ui->form().comboPresets->isEditable(); }, Zelto::Test::kHangLimitMs);
        }
        return false;
    }

    // Presses Run and waits until its result is committed.
    bool run()
    {
        QTest::mouseClick(ui->form().btnRun, Qt::LeftButton);
        return QTest::qWaitFor(
                   [&] {
                       return !PluginUI::isRunInProgress() && ui->currentRunState() == 1 &&
                              !ui->workSpaceObject()->inTransaction();
                   },
                   Zelto::Test::kHangLimitMs) ||
               (ADD_FAILURE() << "run state " << ui->currentRunState() << ", in progress "
                              << PluginUI::isRunInProgress() << ", in a transaction "
                              << ui->workSpaceObject()->inTransaction(),
                false);
    }

    // Presses Run and cancels the render with the progress bar's Cancel as
    // soon as the run has opened its transaction: the flag the button sets
    // is raised while the work thread waits for the window, so that even a
    // render of a small picture sees it, and the button's click follows.
    bool runCancelled()
    {
        using Zelto::Document::EvalProgressBar;
        EvalProgressBar* bar = ui->form().mainView->findChild<EvalProgressBar*>();
        if (!bar)
            return (ADD_FAILURE() << "no progress bar", false);
        bool cancelled = false;
        const QMetaObject::Connection hook =
            QObject::connect(ui->workSpaceObject(), &Zelto::Document::WorkSpace::WorkSpaceBusyChanged, [&] {
                if (cancelled || !ui->workSpaceObject()->inTransaction())
                    return;
                cancelled = true;
                ui->currentEffect()->progress.setCanceled(true);
                QTimer::singleShot(0, bar->cancelButton(), &QAbstractButton::click);
            });
        QTest::mouseClick(ui->form().btnRun, Qt::LeftButton);
        const bool ended = QTest::qWaitFor(
            [&] {
                return cancelled && !PluginUI::isRunInProgress() && !ui->workSpaceObject()->inTransaction() &&
                       !Zelto::Window::EffectWait::jobInProgress(*ui->currentEffect());
            },
            Zelto::Test::kHangLimitMs);
        QObject::disconnect(hook);
        if (!ended)
            return (ADD_FAILURE() << "the run was " << (cancelled ? "cancelled" : "never opened"), false);
        return ui->currentRunState() == 0 || (ADD_FAILURE() << "the cancelled run committed", false);
    }

    // A window of its own for the effect (the history holds its steps
    // only), its strokes painted, then two runs, each pressed right after
    // choosing the next preset row.
    void runTwoPresets(int id, Step& first, Step& second)
    {
        open();
        choose(id);
        paint(strokesFor(id));
        ASSERT_TRUE(pickPreset(1));
        ASSERT_TRUE(run());
        first = shown();
        ASSERT_TRUE(pickPreset(2));
        ASSERT_TRUE(run());
        second = shown();
        ASSERT_FALSE(first.values == second.values) << "the presets differ";
    }

    void undo() { QTest::mouseClick(ui->form().btnUndo, Qt::LeftButton); }
    void redo() { QTest::mouseClick(ui->form().btnRedo, Qt::LeftButton); }

    // What the window shows now.
    Step shown()
    {
        QComboBox* presets = ui->form().comboPresets;
        return Step{panelValues(*ui->currentEffect()), presets->currentText(), presets->isEditable(), picture(*ui)};
    }
    // The window shows the step: its values, its preset as it was (edited
    // or not) and its picture.
    void expectShows(const Step& step, const char* when)
    {
        SCOPED_TRACE(when);
        const Step now = shown();
        EXPECT_TRUE(now.values == step.values) << differences(step.values, now.values);
        EXPECT_EQ(now.preset.toStdString(), step.preset.toStdString());
        EXPECT_EQ(now.presetEdited, step.presetEdited) << "the preset combo's edit state";
        EXPECT_EQ(ui->form().savePreset->isEnabled(), step.presetEdited) << "Save";
        EXPECT_EQ(ui->form().resetParam->isEnabled(), step.presetEdited) << "Reset";
        EXPECT_TRUE(now.image == step.image) << "the step's picture";
    }

    std::unique_ptr<FakeHostTest::FakeHost> host;
    int16_t result = 5;
    std::unique_ptr<PluginUI> ui;
    ::Platform::AlertHook oldAlert_ = nullptr;
    Zelto::Document::Filters::FakeDialogs dialogs_;
};

} // namespace FirstUse
