// The history and the preset combo as a new user meets them, with every
// one of the program's own effects: a cancelled run leaves no step, a step
// brings back its values together with the preset they were made with,
// and that preset is what the next start finds.

#include "FirstUseWindow.h"

#include "datastorage/DataPyramid.h"

#include <QLineEdit>
#include <QMessageBox>

using namespace FirstUse;

namespace {
using HistoryAndPresetsTest = Fixture;
} // namespace

TEST_F(HistoryAndPresetsTest, ACancelledRunLeavesNoStepAndTheNextRunOneStep)
{
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        open();
        choose(id);
        const std::vector<Stroke> strokes = strokesFor(id);
        paint(strokes);
        const Step before = shown();
        ASSERT_TRUE(pickPreset(1));
        ASSERT_TRUE(run());
        const Step first = shown();
        ASSERT_TRUE(pickPreset(2));
        ASSERT_TRUE(runCancelled());
        EXPECT_TRUE(picture(*ui) == first.image) << "the cancelled run changed the picture";
        ASSERT_TRUE(run());
        const Step second = shown();

        // One step per completed run: two undos lead back to the strokes.
        undo();
        expectShows(first, "one undo after cancel and run");
        redo();
        expectShows(second, "redo");
        undo();
        undo();
        expectShows(before, "two undos");
    }
}

TEST_F(HistoryAndPresetsTest, ARunWithoutAChangeCommitsAStepThatShowsItsPreset)
{
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        open();
        choose(id);
        paint(strokesFor(id));
        ASSERT_TRUE(run());
        const Step first = shown();
        EXPECT_FALSE(first.presetEdited) << "a run leaves the preset unedited";
        ASSERT_TRUE(run());
        expectShows(first, "run again");
        undo();
        expectShows(first, "undo the second run");
        redo();
        expectShows(first, "redo it");
    }
}

TEST_F(HistoryAndPresetsTest, UndoBackOverAnEditedRunNamesThePresetOfTheValuesShownAndStoresIt)
{
    for (int id : kAllEffects) {
        SCOPED_TRACE(id);
        Step first, second;
        runTwoPresets(id, first, second);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(editPanel());
        ASSERT_TRUE(run());
        const Step third = shown();
        ASSERT_TRUE(third.presetEdited);

        undo();
        expectShows(second, "undo");
        undo();
        expectShows(first, "undo twice");
        const QString shot = GuiTest::artifactDir() + QStringLiteral("/undo-to-first-preset-effect%1.png").arg(id);
        EXPECT_TRUE(ui->grab().save(shot)) << shot.toStdString();
        redo();
        expectShows(second, "redo");
        redo();
        expectShows(third, "redo onto the edited run");
        undo();
        undo();
        // What the next start finds is what the window showed last.
        open();
        choose(id);
        expectShows({first.values, first.preset, false, picture(*ui)}, "the next start");
    }
}

namespace {
// A mask effect and an effect of a record of its own.
constexpr int kMaskAndRecordEffects[] = {kFrost, kSun};
} // namespace

TEST_F(HistoryAndPresetsTest, CancelInTheQuitQuestionKeepsTheWindowAndItsResult)
{
    for (int id : kMaskAndRecordEffects) {
        SCOPED_TRACE(id);
        open();
        choose(id);
        paint(strokesFor(id));
        ASSERT_TRUE(run());
        const Step done = shown();
        ASSERT_TRUE(ui->hasChangesToApply());
        {
            DialogWatch watch({QStringLiteral("Cancel")});
            ui->close();
            ASSERT_EQ(watch.texts.size(), 1);
            EXPECT_TRUE(watch.texts[0].contains("Do you want to apply the changes?")) << watch.texts[0].toStdString();
        }
        EXPECT_TRUE(ui->isVisible()) << "Cancel refuses to close";
        EXPECT_EQ(result, -128) << "nothing applied";
        EXPECT_EQ(ui->currentRunState(), 1) << "the result is still current";
        expectShows(done, "after Cancel");
        EXPECT_TRUE(ui->hasChangesToApply());
        // Asked again, Don't apply closes without writing.
        {
            DialogWatch watch({QStringLiteral("Don't apply")});
            ui->close();
            EXPECT_EQ(watch.texts.size(), 1);
        }
        EXPECT_FALSE(ui->isVisible());
        EXPECT_EQ(result, -128);
    }
}

TEST_F(HistoryAndPresetsTest, RedoOntoTheNewestStepShowsItsValuesAndStartsNoRun)
{
    for (int id : kMaskAndRecordEffects) {
        SCOPED_TRACE(id);
        Step first, second;
        runTwoPresets(id, first, second);
        if (HasFatalFailure())
            return;
        // Every job the effect starts from here on opens a transaction.
        int jobs = 0;
        const QMetaObject::Connection count =
            QObject::connect(ui->workSpaceObject(), &Zelto::Document::WorkSpace::WorkSpaceBusyChanged, [&] {
                if (ui->workSpaceObject()->inTransaction())
                    ++jobs;
            });
        undo();
        expectShows(first, "undo");
        redo();
        expectShows(second, "redo onto the newest step");
        EXPECT_TRUE(ui->form().btnAfter->isChecked()) << "the step's result in view";
        // Neither a job nor a deferred update that would ask for one.
        EXPECT_FALSE(Zelto::Window::EffectWait::jobInProgress(*ui->currentEffect()));
        EXPECT_EQ(jobs, 0) << "the step's result is current: nothing renders";
        EXPECT_EQ(ui->currentRunState(), 1);
        QObject::disconnect(count);
    }
}

TEST_F(HistoryAndPresetsTest, UndoAfterAPresetWasDeletedNamesThePresetByItsValuesNotItsOldRow)
{
    choose(kSun);
    Zelto::Window::PluginUI& window = *ui;
    const Ui::PluginUIClass& form = window.form();
    dialogs_.answer = QMessageBox::Yes;
    // Three presets of the person's own, each a step further from the last.
    for (const char* name : {"Mine A", "Mine B", "Mine C"}) {
        ASSERT_TRUE(editPanel());
        QLineEdit* field = form.comboPresets->lineEdit();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(name));
        QTest::mouseClick(form.savePreset, Qt::LeftButton);
        ASSERT_EQ(form.comboPresets->currentText(), QString::fromLatin1(name));
    }
    ASSERT_TRUE(pickPreset(QStringLiteral("Mine B")));
    ASSERT_TRUE(run());
    const Step onB = shown();
    // Deleting the row above moves "Mine C" into the row "Mine B" had.
    ASSERT_TRUE(pickPreset(QStringLiteral("Mine A")));
    QTest::mouseClick(form.deletePreset, Qt::LeftButton);
    ASSERT_EQ(form.comboPresets->findText(QStringLiteral("Mine A")), -1);
    ASSERT_TRUE(pickPreset(QStringLiteral("Mine C")));
    ASSERT_TRUE(run());

    undo();
    expectShows(onB, "undo to the run on the deleted row's neighbour");
}

namespace {

// The colours of the picture the view is handed, once the renderer has
// brought it up to date; empty when it never does.
std::vector<std::uint8_t> viewPicture(PluginUI& ui)
{
    using namespace Zelto::DataStorage;
    Zelto::Document::WorkSpace* ws = ui.workSpaceObject();
    if (!QTest::qWaitFor([&] { return ws->busyState() == 0 && ws->renderer().isValidated(); },
                         Zelto::Test::kHangLimitMs))
        return {};
    auto* shown = static_cast<DataPyramid*>(const_cast<void*>(ws->renderer().mainSource()));
    if (!shown || shown->levelCount() == 0)
        return {};
    DataPyramidLevel& level = shown->level(0);
    const Rect all = level.rect();
    std::vector<std::uint8_t> out(std::size_t(level.width()) * std::size_t(level.height()) * 3);
    for (std::uint32_t c : {ChannelRed, ChannelGreen, ChannelBlue}) {
        const DataChannel* channel = level.channel(all, c);
        std::vector<std::uint8_t> plane(std::size_t(level.width()) * std::size_t(level.height()));
        if (!channel || !getData(*channel, all, plane.data(), std::uint32_t(level.width())))
            return {};
        for (std::size_t i = 0; i < plane.size(); ++i)
            out[i * 3 + (c - ChannelRed)] = plane[i];
    }
    return out;
}

} // namespace

// A run of one effect, a switch to the next in the list and a run of that
// one: undo back across the switch brings the first effect back into the
// window with its step's values, preset and picture, and redo the second
// with its own.
TEST_F(HistoryAndPresetsTest, UndoAndRedoAcrossAnEffectSwitchShowEachStepsOwnEffect)
{
    struct Ran
    {
        int effect;
        Step step;
        std::vector<std::uint8_t> inView;
    };
    std::vector<Ran> runs;
    for (int id : {kSun, kWater}) {
        choose(id);
        ASSERT_TRUE(editPanel());
        ASSERT_TRUE(run());
        runs.push_back({id, shown(), viewPicture(*ui)});
        ASSERT_FALSE(runs.back().inView.empty());
    }
    ASSERT_FALSE(runs[0].step.image == runs[1].step.image) << "the two effects' pictures differ";
    ASSERT_FALSE(runs[0].inView == runs[1].inView) << "the view showed each effect's picture";

    const auto expectShowsRun = [&](const Ran& ran, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(ui->form().comboEffect->currentData().toInt(), ran.effect) << "the effect list";
        ASSERT_TRUE(ui->currentEffect());
        EXPECT_EQ(Zelto::Document::Filters::effectIdByName(ui->currentEffect()->metaObject()->className()),
                  ran.effect)
            << "the effect in the window";
        expectShows(ran.step, when);
        EXPECT_TRUE(ui->form().btnAfter->isChecked()) << "the step's result in view";
        EXPECT_TRUE(viewPicture(*ui) == ran.inView) << "the view shows the step's picture";
    };
    // The switch is a step of its own: the cleared state.
    undo();
    undo();
    expectShowsRun(runs[0], "undo back across the switch");
    redo();
    redo();
    expectShowsRun(runs[1], "redo onto the second effect's run");
}
