// The parameter rows: the scales between values and slider pixels, and when
// valueChanged and finalizedValue go out, driven with mouse and keys.

#include "GuiTestSupport.h"

#include "gui/Param.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;
using GuiTest::ints;

TEST(ParamScale, PowerLawPutsTheMiddleValueHalfWay)
{
    const NonLinear scale(201, 1, 1000, 100);
    EXPECT_NEAR(scale.k, 0.198198, 1e-6);
    const std::pair<int, int> valueToPosition[] = {{1, 0}, {100, 100}, {500, 174}, {1000, 200}, {-5, 0}, {5000, 200}};
    for (auto [value, position] : valueToPosition)
        EXPECT_EQ(scale.positionOf(value), position) << "value " << value;
    const std::pair<int, int> positionToValue[] = {{0, 1}, {1, 2}, {50, 51}, {100, 100}, {150, 235}, {200, 1000}};
    for (auto [position, value] : positionToValue)
        EXPECT_EQ(scale.valueAt(position), value) << "position " << position;

    // A middle at or beyond half-way, or at the minimum, gives a straight line.
    EXPECT_EQ(NonLinear(101, 0, 100, 60).k, 1.0);
    EXPECT_EQ(NonLinear(101, 0, 100, 0).k, 1.0);
}

TEST(ParamScale, LinearScalesRoundAndSurviveDegenerateRanges)
{
    const IntDrawingScale ints(101, 201, -100); // two values per position
    EXPECT_EQ(ints.positionOf(-100), 0);
    EXPECT_EQ(ints.positionOf(-99), 1); // 0.5 rounds away from zero
    EXPECT_EQ(ints.positionOf(100), 100);
    EXPECT_EQ(ints.valueAt(37), -26);

    const IntDrawingScale single(101, 1, 5);
    EXPECT_EQ(single.positionOf(5), 0);
    EXPECT_EQ(single.valueAt(50), 5);
    const IntDrawingScale noTrack(0, 100, 0);
    EXPECT_EQ(noTrack.positionOf(50), 0);

    const DoubleDrawingScale reals(11, 11.0, 0.0); // one unit per position
    EXPECT_EQ(reals.positionOf(2.5), 3);
    EXPECT_DOUBLE_EQ(reals.valueAt(4), 4.0);
    EXPECT_EQ(reals.positionOf(std::nan("")), 0);
}

namespace {

// Linear scales whose ratio of values to positions is not whole, as on most
// sliders, with positions whose products fall below, on and above a half.
// The ratios are exact in binary, so each product is what it reads.
struct RoundingCase
{
    const char* what;
    int min, max;  // a track of 201 positions
    int position;
    int value;
};
const RoundingCase roundingCases[] = {
    {"1.25 per position, 1.25 rounds down", -100, 150, 1, -99},
    {"1.25 per position, 2.5 rounds away from zero", -100, 150, 2, -97},
    {"1.25 per position, 3.75 rounds up", -100, 150, 3, -96},
    {"1.25 per position, 248.75 rounds up", -100, 150, 199, 149},
    {"0.625 per position, 0.625 rounds up", 0, 125, 1, 1},
    {"0.625 per position, 1.25 rounds down", 0, 125, 2, 1},
    {"0.625 per position, 2.5 rounds away from zero", 0, 125, 4, 3},
    {"0.625 per position, 123.125 rounds down", 0, 125, 197, 123},
};
constexpr int roundingSteps = 201;

} // namespace

TEST(ParamScale, LinearPositionsRoundToTheNearestValue)
{
    for (const auto& c : roundingCases) {
        const IntDrawingScale scale(roundingSteps, c.max - c.min + 1, c.min);
        EXPECT_EQ(scale.valueAt(c.position), c.value) << c.what;
    }
}

class ParamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        row.resize(250, 47);
        row.setText("Amount");
        GuiTest::showActive(&row);
        QCoreApplication::processEvents(); // the queued resize sets the track
        row.setRange(0, 100);
        row.setValue(50);
        half = row.slider()->halfHandle();
    }
    // The x coordinate of a slider position.
    int xOf(int position) const { return half + position; }
    int positionOf(int value) const { return row.scale().positionOf(value); }

    Param row;
    int half = 0;
};

TEST_F(ParamTest, SetValueReportsOnlyNewValuesAndClampsLikeTheSpinBox)
{
    QSignalSpy changed(&row, &Param::valueChanged);
    row.setValue(50);
    EXPECT_EQ(changed.count(), 0);
    row.setValue(60);
    EXPECT_EQ(ints(changed), (QList<int>{60}));
    EXPECT_EQ(row.slider()->value(), positionOf(60));

    // Beyond the range the row reports the value it shows, not the argument.
    changed.clear();
    row.setValue(150);
    EXPECT_EQ(row.value(), 100);
    EXPECT_EQ(row.slider()->value(), row.slider()->maximum());
    EXPECT_EQ(ints(changed), (QList<int>{100}));
    row.setValue(100);
    EXPECT_EQ(changed.count(), 1);

    // Blocked: the widgets move, nothing is reported.
    row.blockSignals(true);
    row.setValue(20);
    row.blockSignals(false);
    EXPECT_EQ(row.value(), 20);
    EXPECT_EQ(row.slider()->value(), positionOf(20));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ParamTest, DraggedHandleReportsAfterRestingAndOnceMoreAtTheRelease)
{
    QSignalSpy changed(&row, &Param::valueChanged);
    QSignalSpy finalized(&row, &Param::finalizedValue);
    GeneralSlider* slider = row.slider();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(positionOf(50)), 5));
    GuiTest::drag(slider, QPoint(xOf(positionOf(70)), 5));
    GuiTest::drag(slider, QPoint(xOf(positionOf(80)), 5));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_NE(row.restTimerId(), 0);

    GuiTest::tick(&row, row.restTimerId(), 7);
    EXPECT_EQ(changed.count(), 0);
    GuiTest::tick(&row, row.restTimerId(), 1);
    EXPECT_EQ(ints(changed), (QList<int>{80}));
    // Still resting at the same value: nothing new.
    GuiTest::tick(&row, row.restTimerId(), 8);
    EXPECT_EQ(changed.count(), 1);

    GuiTest::drag(slider, QPoint(xOf(positionOf(90)), 5));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(positionOf(90)), 5));
    EXPECT_EQ(finalized.count(), 0); // queued
    QCoreApplication::processEvents();
    EXPECT_EQ(ints(changed), (QList<int>{80, 90}));
    EXPECT_EQ(ints(finalized), (QList<int>{90}));
    EXPECT_EQ(row.restTimerId(), 0);
}

TEST_F(ParamTest, DraggedPositionsRoundToTheNearestValue)
{
    // The slider's positions are its pixels: a track as long as the table's.
    row.resize(roundingSteps + 2 * half, 47);
    QCoreApplication::processEvents();
    ASSERT_EQ(row.scale().steps, roundingSteps);
    GeneralSlider* slider = row.slider();
    for (const auto& c : roundingCases) {
        SCOPED_TRACE(c.what);
        row.setRange(c.min, c.max);
        row.setValue(c.max);
        QSignalSpy changed(&row, &Param::valueChanged);
        QSignalSpy finalized(&row, &Param::finalizedValue);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(slider->maximum()), 5));
        GuiTest::drag(slider, QPoint(xOf(c.position), 5));
        ASSERT_NE(row.restTimerId(), 0);
        GuiTest::tick(&row, row.restTimerId(), 8);
        EXPECT_EQ(ints(changed), (QList<int>{c.value}));
        EXPECT_EQ(row.spinBox()->spinBox()->text(), QString::number(c.value));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(c.position), 5));
        QCoreApplication::processEvents();
        EXPECT_EQ(ints(changed), (QList<int>{c.value}));
        EXPECT_EQ(ints(finalized), (QList<int>{c.value}));
        EXPECT_EQ(row.value(), c.value);
    }
}

TEST_F(ParamTest, WheelStepReportsAtOnceAndFinalizesFromTheEventLoop)
{
    QSignalSpy changed(&row, &Param::valueChanged);
    QSignalSpy finalized(&row, &Param::finalizedValue);
    const QPoint at(xOf(10), 5);
    QWheelEvent wheel(at, row.slider()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(row.slider(), &wheel);
    ASSERT_EQ(changed.count(), 1);
    const int value = changed.at(0).at(0).toInt();
    EXPECT_NE(value, 50);
    EXPECT_EQ(finalized.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ints(finalized), (QList<int>{value}));
}

TEST_F(ParamTest, TypedValuesOnTheSamePositionReportOnlyWhenEditingEnds)
{
    // A track shorter than the range: neighbouring values share a position.
    row.setRange(0, 1000);
    row.setValue(500);
    QSignalSpy changed(&row, &Param::valueChanged);
    QSignalSpy finalized(&row, &Param::finalizedValue);
    int neighbour = 501;
    while (positionOf(neighbour) != positionOf(500))
        neighbour = 499;
    ASSERT_EQ(positionOf(neighbour), positionOf(500));

    QLineEdit* edit = row.spinBox()->spinBox()->findChild<QLineEdit*>();
    row.spinBox()->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(neighbour));
    GuiTest::tick(row.spinBox(), row.spinBox()->restTimerId(), 8);
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ints(changed), (QList<int>{neighbour}));
    EXPECT_EQ(ints(finalized), (QList<int>{neighbour}));
}

TEST_F(ParamTest, ResizingKeepsTheValueAndMovesTheHandle)
{
    row.setValue(30);
    row.resize(400, 47);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.value(), 30);
    EXPECT_EQ(row.scale().steps, row.slider()->trackLength());
    EXPECT_EQ(row.slider()->maximum(), row.slider()->trackLength() - 1);
    EXPECT_EQ(row.slider()->value(), positionOf(30));

    row.setRange(7, 7);
    row.setValue(7);
    EXPECT_EQ(row.slider()->value(), 0);
}

TEST_F(ParamTest, MiddleRangeAndBoundsKeepTheSpinBoxInStep)
{
    row.setRange(1, 1000, 100);
    row.setValue(100);
    EXPECT_EQ(row.slider()->value(), (row.slider()->trackLength() - 1 + 1) / 2);
    row.setMinimum(10);
    EXPECT_EQ(row.minimum(), 10);
    EXPECT_EQ(row.maximum(), 1000);
    EXPECT_EQ(dynamic_cast<const NonLinear*>(&row.scale()), nullptr);
    row.setProperty("maximum", 50);
    EXPECT_EQ(row.value(), 50);
}

TEST(ParamDbl, DecimalsClampAndSetTheStep)
{
    ParamDbl row;
    EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), 0.01);
    const std::tuple<int, int, double> cases[] = {{20, 16, 1e-16}, {-3, 0, 1.0}, {1, 1, 0.1}};
    for (auto [asked, decimals, step] : cases) {
        row.setDecimals(asked);
        EXPECT_EQ(row.spinBox()->decimals(), decimals);
        EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), step);
    }
}

TEST(ParamDbl, BeyondTheRangeReportsTheShownValue)
{
    ParamDbl row;
    row.setRange(0.0, 1.0);
    QSignalSpy changed(&row, &ParamDbl::valueChanged);
    row.setValue(2.5);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(row.value(), 1.0);
}
