// The colour field: what each point gives, picking by press and drag, the
// release that always reports, and the grey field of a disabled palette.

#include "GuiTestSupport.h"

#include "gui/ColorPalette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;

namespace {
QColor colorOf(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<ColorExchange>().toQColor(); }
} // namespace

class ColorPaletteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        palette.resize(4 + 61, 4 + 41); // a field of 61 x 41
        palette.show();
    }
    QColor at(int x, int y)
    {
        ColorExchange c;
        EXPECT_TRUE(palette.colorAt(QPoint(x + 2, y + 2), c));
        return c.toQColor();
    }
    ColorPalette palette;
};

TEST_F(ColorPaletteTest, HueAcrossLightnessDown)
{
    EXPECT_EQ(at(0, 0), QColor(Qt::white));
    EXPECT_EQ(at(30, 40), QColor(Qt::black));
    EXPECT_EQ(at(0, 20), QColor(Qt::red));
    EXPECT_EQ(at(60, 20), QColor(Qt::red));
    EXPECT_EQ(at(20, 20), QColor(Qt::green));
    ColorExchange none;
    EXPECT_FALSE(palette.colorAt(QPoint(1, 10), none));
    EXPECT_FALSE(palette.colorAt(QPoint(2 + 61, 10), none));

    palette.grab(); // paints, which builds the images
    ASSERT_EQ(palette.image().size(), QSize(61, 41));
    EXPECT_EQ(QColor(palette.image().pixel(0, 20)), QColor(Qt::red));
    const QRgb grey = palette.greyImage().pixel(0, 20);
    EXPECT_EQ(qRed(grey), 11 * 255 / 32);
    EXPECT_EQ(qRed(grey), qBlue(grey));
}

TEST_F(ColorPaletteTest, PressOnTheFrameStillFinishesWithTheLastPick)
{
    QSignalSpy selected(&palette, &ColorPalette::colorSelected);
    QSignalSpy finished(&palette, &ColorPalette::colorFinished);
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); // the frame
    EXPECT_EQ(selected.count(), 0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(colorOf(finished, 0), QColor(Qt::black));

    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(2, 22));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(colorOf(selected, 0), QColor(Qt::red));
    EXPECT_EQ(colorOf(finished, 1), QColor(Qt::red));
}

TEST_F(ColorPaletteTest, HoverReportsAndDragPicks)
{
    QSignalSpy selected(&palette, &ColorPalette::colorSelected);
    QSignalSpy hovered(&palette, &ColorPalette::colorHoverEnter);
    GuiTest::drag(&palette, QPoint(22, 22), Qt::NoButton);
    EXPECT_EQ(hovered.count(), 1);
    EXPECT_EQ(selected.count(), 0);
    QTest::mousePress(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(2, 22));
    GuiTest::drag(&palette, QPoint(22, 22));
    EXPECT_EQ(hovered.count(), 2);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(colorOf(selected, 1), QColor(Qt::green));
    QTest::mouseRelease(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(22, 22));
    EXPECT_EQ(palette.current().toQColor(), QColor(Qt::green));

    palette.setEnabled(false);
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    GuiTest::drag(&palette, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(hovered.count(), 2);
}
