// The colour chip and the recent-colours row: setting, clearing, the
// dialog's result, dropping a dragged colour, and the row persisted through
// the settings.

#include "GuiTestSupport.h"

#include "gui/ColorButton.h"
#include "gui/ColorWidget.h"
#include "gui/RecentColors.h"
#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;
using Zelto::DataStorage::DragAndDropColorExchange;

namespace {

ColorExchange rgb(int r, int g, int b, int a = 255) { return ColorExchange::fromQColor(QColor(r, g, b, a)); }

QList<QColor> shownColors(const RecentColors& row)
{
    QList<QColor> out;
    for (int i = 0; i < row.count(); ++i)
        out << (row.chips()[i]->isEmpty() ? QColor() : row.chips()[i]->color().toQColor());
    return out;
}

} // namespace

TEST(ColorChip, EmptyChipIgnoresClicksAndAlphaOnlyChangesAreQuietOnceShown)
{
    ColorWidget chip;
    chip.resize(15, 15);
    chip.show();
    chip.id = 3;
    QSignalSpy selected(&chip, &ColorWidget::colorSelected);
    QSignalSpy changed(&chip, &ColorWidget::changed);
    QSignalSpy dropped(&chip, &ColorWidget::colorDropped);
    QTest::mouseClick(&chip, Qt::LeftButton);
    QTest::mouseClick(&chip, Qt::RightButton);
    EXPECT_EQ(selected.count() + changed.count() + dropped.count(), 0);

    chip.setColor(rgb(10, 20, 30, 128));
    EXPECT_EQ(chip.shown(), QColor(10, 20, 30, 255));
    EXPECT_EQ(GuiTest::ints(changed), (QList<int>{3}));
    chip.setColor(rgb(10, 20, 30, 255));
    EXPECT_EQ(changed.count(), 1);

    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(selected.count(), 1);

    // A right release outside the chip does not clear it; inside it does.
    QTest::mousePress(&chip, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&chip, Qt::RightButton, Qt::NoModifier, QPoint(40, 5));
    EXPECT_FALSE(chip.isEmpty());
    QTest::mouseClick(&chip, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(chip.isEmpty());
    EXPECT_EQ(dropped.count(), 1);
    ColorExchange kept;
    EXPECT_TRUE(static_cast<IColorExchanger&>(chip).getColor(0, 0, kept));
    EXPECT_TRUE(kept.isEqual(rgb(10, 20, 30, 128), false));

    // Empty again: the same colour is taken and reported.
    chip.setColor(rgb(10, 20, 30, 128));
    EXPECT_FALSE(chip.isEmpty());
    EXPECT_EQ(changed.count(), 3);
}

TEST(ColorChip, DialogResultAndDroppedColours)
{
    ColorWidget chip;
    chip.resize(15, 15);
    chip.setColor(rgb(1, 2, 3));
    QSignalSpy selected(&chip, &ColorWidget::colorSelected);
    {
        DefaultColorDialog dialog(Qt::white, &chip, "t");
        emit dialog.colorSelected(rgb(0, 0, 0, 0));
        EXPECT_EQ(chip.shown(), QColor(1, 2, 3));
        emit dialog.colorSelected(rgb(9, 8, 7));
        EXPECT_EQ(chip.shown(), QColor(9, 8, 7));
        EXPECT_EQ(selected.count(), 1);
    }

    DragAndDropColorExchange payload(rgb(200, 100, 50));
    ASSERT_TRUE(payload.hasFormat("application/zelto-color-drag&drop"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chip, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chip, &drop);
    EXPECT_EQ(chip.shown(), QColor(200, 100, 50));

    QMimeData text;
    text.setText("red");
    QDragEnterEvent foreign(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    foreign.setAccepted(false);
    QCoreApplication::sendEvent(&chip, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    QDropEvent foreignDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chip, &foreignDrop);
    EXPECT_EQ(chip.shown(), QColor(200, 100, 50));
}

TEST(RecentColors, PushingMovesToTheFrontWithoutDuplicates)
{
    RecentColors row(nullptr, 3);
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), grey(9, 9, 9);
    row.PushColor(ColorExchange::fromQColor(red));
    row.PushColor(ColorExchange::fromQColor(green));
    row.PushColor(ColorExchange::fromQColor(blue));
    EXPECT_EQ(shownColors(row), (QList<QColor>{blue, green, red}));

    QSignalSpy changed(row.chips()[0], &ColorWidget::changed);
    row.PushColor(ColorExchange::fromQColor(blue));
    EXPECT_EQ(changed.count(), 0);

    row.PushColor(ColorExchange::fromQColor(red));
    EXPECT_EQ(shownColors(row), (QList<QColor>{red, blue, green}));
    row.PushColor(ColorExchange::fromQColor(grey)); // full: the oldest falls off
    EXPECT_EQ(shownColors(row), (QList<QColor>{grey, red, blue}));
    EXPECT_EQ(row.count(), 3);

    // An empty chip stops the shift.
    row.chips()[1]->clearColor();
    row.PushColor(ColorExchange::fromQColor(green));
    EXPECT_EQ(shownColors(row), (QList<QColor>{green, grey, blue}));

    // Alpha makes a different colour.
    row.PushColor(rgb(0, 255, 0, 100));
    EXPECT_EQ(row.chips()[1]->color().toQColor(), green);
}

TEST(RecentColors, SavedRowReadsBackAndAnOversizedCountIsCut)
{
    auto settings = GuiTest::app()->settings();
    settings.remove("Gradient");
    RecentColors saved(nullptr, 5);
    for (const QColor& c : {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)})
        saved.PushColor(ColorExchange::fromQColor(c));
    saved.chips()[1]->clearColor();
    saved.save(settings);

    RecentColors loaded(nullptr, 5);
    loaded.load(settings);
    EXPECT_EQ(loaded.count(), 3);
    EXPECT_EQ(shownColors(loaded), shownColors(saved));

    settings.setValue("Gradient/RecentColors/Count", 40);
    RecentColors small(nullptr, 2);
    small.load(settings);
    EXPECT_EQ(small.count(), 2);
    settings.remove("Gradient");
}
