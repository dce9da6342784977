// The history and the preset combo as a new user meets them, with every
// one of the program's own effects: a cancelled run leaves no step, a step
// brings back its values together with the preset they were made with,
// and that preset is what the next start finds.

#include "FirstUseWindow.h"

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
