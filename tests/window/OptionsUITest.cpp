// The Preferences dialog driven as a person would: what it shows for stored
// and missing settings, the ranges of its rows, what OK stores and applies,
// and that Default and Cancel store nothing.

#include "WindowTestSupport.h"

#include "gui/ColorButton.h"
#include "gui/ParamFrames.h"
#include "style/Style.h"
#include "ui_OptionsUI.h"
#include "window/OptionsUI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace Zelto::Window;
using WindowTest::clickBox;
using Zelto::Style::applyStyle;
using Zelto::Style::createStyle;

namespace {

class OptionsUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowTest::clearSettings();
        applyStyle(createStyle("ModernGray"), 1.0);
    }
    QVariant stored(const char* key) { return WindowTest::app()->settings().value(key); }
    void store(const char* key, const QVariant& v) { WindowTest::app()->settings().setValue(key, v); }
};

// Types a value into a spin box and ends the edit with Enter.
void typeInto(QAbstractSpinBox* spin, const QString& text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

} // namespace

TEST_F(OptionsUITest, MissingSettingsShowTheDefaults)
{
    OptionsUI dialog;
    Ui::OptionsUIClass* ui = dialog.ui();
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    EXPECT_GE(dialog.minimumWidth(), 420);
    EXPECT_EQ(ui->langCombo->currentData().toString(), WindowTest::app()->language());
    EXPECT_EQ(ui->scaleCombo->currentData().toDouble(), 0.0);
    EXPECT_EQ(ui->styleCombo->currentData().toString(), "ModernGray");
    EXPECT_TRUE(ui->btnZoomFit->isChecked());
    EXPECT_TRUE(ui->opEdge->isChecked());
    EXPECT_EQ(ui->opEdge->text(), "\"Marching ants\"");
    EXPECT_FALSE(ui->selectionColor->isEnabled());
    EXPECT_FALSE(ui->selectionAlpha->isEnabled());
    EXPECT_EQ(ui->selectionColor->color().rgb(), QColor(255, 0, 0).rgb());
    EXPECT_DOUBLE_EQ(ui->selectionAlpha->doubleValue(), 0.4);
    EXPECT_EQ(ui->hintsCombo->currentData().toString(), "right");
    EXPECT_EQ(ui->hintsCombo->count(), 3);
    EXPECT_EQ(ui->labelUndoSize->intValue(), 25);
    EXPECT_TRUE(ui->chkLockTopPanel->isChecked());
    EXPECT_TRUE(ui->btnOk->isDefault());
    EXPECT_EQ(ui->mainLayout->contentsMargins().top(), 11 + 27) << "room for the drawn title bar";
}

TEST_F(OptionsUITest, StoredSettingsAreShown)
{
    store("InitialFit", false);
    store("SelectionMode", true);
    store("SelectionColor", 0x8000FF00u);
    store("showHints", "left");
    store("undoCount", 300);
    store("Topbar/LockPanel", false);
    OptionsUI dialog;
    Ui::OptionsUIClass* ui = dialog.ui();
    EXPECT_TRUE(ui->btnZoom100->isChecked());
    EXPECT_TRUE(ui->opColor->isChecked());
    EXPECT_TRUE(ui->selectionColor->isEnabled());
    EXPECT_TRUE(ui->selectionAlpha->isEnabled());
    EXPECT_EQ(ui->selectionColor->color().rgb(), QColor(0, 255, 0).rgb());
    EXPECT_DOUBLE_EQ(ui->selectionAlpha->doubleValue(), 0.5) << "alpha 128 in steps of 0.01";
    EXPECT_EQ(ui->hintsCombo->currentData().toString(), "left");
    EXPECT_EQ(ui->labelUndoSize->intValue(), 100) << "clamped into the row's range";
    EXPECT_FALSE(ui->chkLockTopPanel->isChecked());

    store("showHints", "Left"); // no such item: the first one
    OptionsUI second;
    EXPECT_EQ(second.ui()->hintsCombo->currentIndex(), 0);
}

TEST_F(OptionsUITest, OkWithoutChangesStoresEveryKeyAndReinstallsNothing)
{
    QStyle* before = QApplication::style();
    QSignalSpy languages(WindowTest::app(), &ZeltoApplication::languageChanged);
    OptionsUI dialog;
    dialog.show();
    QTest::mouseClick(dialog.ui()->btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(languages.count(), 0);
    EXPECT_EQ(QApplication::style(), before) << "the skin is not installed again";
    EXPECT_EQ(stored("Style").toString(), "ModernGray");
    EXPECT_EQ(stored("UIScale").toDouble(), 0.0);
    EXPECT_EQ(stored("InitialFit").toBool(), true);
    EXPECT_EQ(stored("SelectionMode").toBool(), false);
    EXPECT_EQ(stored("SelectionColor").toUInt(), 0x66FF0000u);
    EXPECT_EQ(stored("showHints").toString(), "right");
    EXPECT_EQ(stored("undoCount").toInt(), 25);
    EXPECT_EQ(stored("Topbar/LockPanel").toBool(), true);
}

TEST_F(OptionsUITest, ChoicesMadeByHandAreStoredAndApplied)
{
    QStyle* before = QApplication::style();
    OptionsUI dialog;
    dialog.show();
    Ui::OptionsUIClass* ui = dialog.ui();

    clickBox(ui->btnZoom100);
    clickBox(ui->opColor);
    EXPECT_TRUE(ui->selectionColor->isEnabled());
    EXPECT_TRUE(ui->selectionAlpha->isEnabled());
    typeInto(ui->selectionAlpha->spinBox(), "0.75");
    clickBox(ui->chkLockTopPanel);
    ui->hintsCombo->setCurrentIndex(ui->hintsCombo->findData("hide"));
    const int modern = ui->styleCombo->findData("ModernStyle");
    ASSERT_GE(modern, 0);
    ui->styleCombo->setCurrentIndex(modern);

    // History States: 5 to 100 in steps of 5; a typed value snaps to a step.
    QSpinBox* undo = ui->labelUndoSize->spinBox();
    struct Step {
        const char* typed; // null: no typing
        Qt::Key key;       // Qt::Key_unknown: no key
        int expected;
    };
    const Step steps[] = {
        {"2", Qt::Key_unknown, 25}, // below the range: refused
        {"5", Qt::Key_Down, 5},       {nullptr, Qt::Key_Up, 10},  {"7", Qt::Key_unknown, 5},
        {"98", Qt::Key_unknown, 100}, {nullptr, Qt::Key_Up, 100}, {"250", Qt::Key_unknown, 25}, // 250 cannot be typed
        {"100", Qt::Key_Down, 95},
    };
    for (const Step& s : steps) {
        if (s.typed)
            typeInto(undo, s.typed);
        if (s.key != Qt::Key_unknown)
            QTest::keyClick(undo, s.key);
        EXPECT_EQ(ui->labelUndoSize->intValue(), s.expected) << (s.typed ? s.typed : "") << " key " << s.key;
    }

    QTest::mouseClick(ui->btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("InitialFit").toBool(), false);
    EXPECT_EQ(stored("SelectionMode").toBool(), true);
    EXPECT_EQ(stored("SelectionColor").toUInt(), 0xBFFF0000u) << "0.75 of full opacity";
    EXPECT_EQ(stored("showHints").toString(), "hide");
    EXPECT_EQ(stored("undoCount").toInt(), 95);
    EXPECT_EQ(stored("Topbar/LockPanel").toBool(), false);
    EXPECT_EQ(stored("Style").toString(), "ModernStyle");
    EXPECT_NE(QApplication::style(), before) << "a new skin is installed at once";
    EXPECT_EQ(QApplication::style()->objectName().toLower(), "modernstyle");
}

TEST_F(OptionsUITest, DefaultThenCancelStoresNothing)
{
    store("SelectionMode", true);
    store("SelectionColor", 0x80123456u);
    store("undoCount", 50);
    store("Style", "ModernStyle");
    OptionsUI dialog;
    dialog.show();
    Ui::OptionsUIClass* ui = dialog.ui();
    QTest::mouseClick(ui->btnReset, Qt::LeftButton);
    EXPECT_EQ(ui->styleCombo->currentData().toString(), "ModernGray");
    EXPECT_EQ(ui->scaleCombo->currentIndex(), 0);
    EXPECT_TRUE(ui->opEdge->isChecked());
    EXPECT_FALSE(ui->selectionAlpha->isEnabled());
    EXPECT_EQ(ui->selectionColor->color().rgb(), QColor(255, 0, 0).rgb());
    EXPECT_DOUBLE_EQ(ui->selectionAlpha->doubleValue(), 0.4);
    EXPECT_EQ(ui->labelUndoSize->intValue(), 25);
    EXPECT_EQ(dialog.selectionColorValue(), 0x66FF0000u);

    QTest::mouseClick(ui->btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(stored("SelectionColor").toUInt(), 0x80123456u);
    EXPECT_EQ(stored("undoCount").toInt(), 50);
    EXPECT_EQ(stored("Style").toString(), "ModernStyle");
    EXPECT_FALSE(stored("InitialFit").isValid());
}

TEST_F(OptionsUITest, SavesAPictureOfTheDialog)
{
    store("SelectionMode", true);
    store("SelectionColor", 0x8000A0FFu);
    OptionsUI dialog;
    dialog.show();
    QApplication::processEvents();
    const QString path = WindowTest::artifactDir() + "/window-preferences.png";
    const QImage picture = dialog.grab().toImage();
    ASSERT_TRUE(picture.save(path));

    // The picture shows the stored choices: the swatch of the filled
    // selection in its colour, at its place in the dialog.
    ASSERT_EQ(picture.size(), dialog.size());
    QWidget* swatch = dialog.ui()->selectionColor;
    ASSERT_TRUE(swatch->isVisible() && swatch->isEnabled());
    const QPoint centre = swatch->mapTo(&dialog, swatch->rect().center());
    EXPECT_EQ(QColor(picture.pixel(centre)).name().toStdString(), "#00a0ff") << centre.x() << "," << centre.y();
}
