// The channel row: a linear, half-up mapping between values and pixels,
// every slider movement reported at once, quiet programmatic changes.

#include "GuiTestSupport.h"

#include "gui/SliderAndSpinBox.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace Zelto::GUI;

class SliderAndSpinBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        row.resize(200, 30);
        row.show();
        // A track of exactly 100 positions for the default 100 values.
        const int half = row.slider()->halfHandle();
        row.slider()->setFixedWidth(100 + 2 * half);
        QCoreApplication::sendPostedEvents();
        row.resize(row.sizeHint().width(), 30);
    }
    SliderAndSpinBox row;
};

TEST_F(SliderAndSpinBoxTest, DefaultRangeOnAHundredPositionsIsTheIdentity)
{
    ASSERT_EQ(row.slider()->maximum(), 99);
    QSignalSpy spy(&row, &SliderAndSpinBox::valueChanged);
    for (int v : {0, 1, 37, 99}) {
        row.setValue(v);
        EXPECT_EQ(row.slider()->value(), v);
    }
    EXPECT_EQ(spy.count(), 0);
    const int half = row.slider()->halfHandle();
    QTest::mousePress(row.slider(), Qt::LeftButton, Qt::NoModifier, QPoint(half + 20, 8));
    GuiTest::drag(row.slider(), QPoint(half + 30, 8));
    EXPECT_EQ(GuiTest::ints(spy), (QList<int>{20, 30})); // at once, also while held
    QTest::mouseRelease(row.slider(), Qt::LeftButton, Qt::NoModifier, QPoint(half + 30, 8));
    EXPECT_EQ(row.value(), 30);
}

TEST_F(SliderAndSpinBoxTest, SpinBoxChangesMoveTheHandleAndReportOnlyNewPositions)
{
    row.setRange(0, 255);
    row.setValue(100);
    const int at = row.slider()->value();
    QSignalSpy spy(&row, &SliderAndSpinBox::valueChanged);
    // 2.55 values per position: 101 rounds to the same place as 100.
    row.spinBox()->spinBox()->setValue(101);
    EXPECT_EQ(row.slider()->value(), at);
    EXPECT_EQ(spy.count(), 0);
    row.spinBox()->spinBox()->setValue(200);
    EXPECT_EQ(row.slider()->value(), int(200 / (255.0 / 99) + 0.5));
    EXPECT_EQ(GuiTest::ints(spy), (QList<int>{200}));
}

TEST_F(SliderAndSpinBoxTest, RangeAloneLeavesTheHandleUntilTheNextResize)
{
    row.setValue(50);
    row.setRange(0, 199);
    EXPECT_EQ(row.slider()->value(), 50);
    row.resize(row.width(), 31);
    EXPECT_EQ(row.slider()->value(), int(50 / (199.0 / 99) + 0.5));
    EXPECT_EQ(row.value(), 50);
}
