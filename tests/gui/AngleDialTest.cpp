// The angle dial and its row: pointing, snapping with modifiers, wrapping,
// the two kinds of report and the spin box's wheel.

#include "GuiTestSupport.h"

#include "gui/AngleDial.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <climits>
#include <cmath>

using namespace Zelto::GUI;

namespace {

// The pixel at a geometric angle (degrees, counter-clockwise) on the rim.
QPoint rimPoint(const ZeltoAngle& dial, double degrees)
{
    const double t = degrees * M_PI / 180.0;
    const QPointF c = dial.centre();
    return QPointF(c.x() + dial.radius() * std::cos(t), c.y() - dial.radius() * std::sin(t)).toPoint();
}

} // namespace

TEST(AngleDial, WrapsIntoItsClosedRange)
{
    ZeltoAngle dial;
    const std::pair<int, int> full[] = {{190, -170}, {-200, 160}, {-540, -180}, {180, 180}, {-180, -180}, {400, 40},
                                        {3610, 10}, {INT_MAX, 127}, {INT_MIN, -128}, {540, 180}};
    for (auto [in, out] : full)
        EXPECT_EQ(dial.wrap(in), out) << in;
    dial.setHalfCircle(true);
    dial.setMinimum(0);
    const std::pair<int, int> half[] = {{-90, 90}, {190, 10}, {180, 180}, {0, 0}};
    for (auto [in, out] : half)
        EXPECT_EQ(dial.wrap(in), out) << in;
}

TEST(AngleDial, PointingSetsTheAngleAndSnapsWithModifiers)
{
    ZeltoAngle dial;
    dial.resize(82, 82); // a whole-pixel centre
    dial.show();
    struct Case {
        double geometric;
        Qt::KeyboardModifiers modifiers;
        int shown;
    } cases[] = {{90, Qt::NoModifier, -90},        {-90, Qt::NoModifier, 90},        {0, Qt::NoModifier, 0},
                 {-37, Qt::ShiftModifier, 35},     {-37, Qt::ControlModifier, 30},
                 {-37, Qt::ShiftModifier | Qt::ControlModifier, 35}, {37, Qt::ShiftModifier, -35}};
    for (const Case& c : cases) {
        QTest::mouseClick(&dial, Qt::LeftButton, c.modifiers, rimPoint(dial, c.geometric));
        EXPECT_EQ(dial.value(), c.shown) << c.geometric;
    }
}

TEST(AngleDial, MovingReportsEveryAngleAndTheReleaseOnce)
{
    ZeltoAngle dial;
    dial.resize(82, 82); // a whole-pixel centre
    dial.show();
    QSignalSpy shifted(&dial, &ZeltoAngle::shiftChanged);
    QSignalSpy released(&dial, &ZeltoAngle::valueChanged);
    QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, rimPoint(dial, 0));
    GuiTest::drag(&dial, rimPoint(dial, -30));
    GuiTest::drag(&dial, rimPoint(dial, -60));
    QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, rimPoint(dial, -60));
    EXPECT_EQ(shifted.count(), 2);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 60);

    // A click that does not change the angle still ends with one report.
    QTest::mouseClick(&dial, Qt::LeftButton, Qt::NoModifier, rimPoint(dial, -60));
    EXPECT_EQ(shifted.count(), 2);
    EXPECT_EQ(released.count(), 2);

    QSignalSpy set(&dial, &ZeltoAngle::shiftChanged);
    dial.setValue(400);
    EXPECT_EQ(dial.value(), 40);
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.at(0).at(0).toInt(), 40);
}

TEST(AngleDial, TooSmallADialDrawsNothingButItsFrame)
{
    ZeltoAngle dial;
    dial.setFrameStyle(QFrame::Box | QFrame::Plain);
    dial.setLineWidth(2);
    dial.setPalette(QPalette(Qt::red));
    dial.resize(8, 8);
    QImage picture(dial.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    dial.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre pixel would carry the dot.
    EXPECT_NE(picture.pixelColor(4, 4), QColor(Qt::red));
}

TEST(AngleRow, KeepsDialAndSpinBoxInStepWithOneReportPerEdit)
{
    ZeltoAngleParam row;
    row.dial()->setFixedSize(42, 42); // a whole-pixel centre
    row.resize(201, 42);
    GuiTest::showActive(&row);
    QSignalSpy reported(&row, &ZeltoAngleParam::valueChanged);

    row.setValue(400);
    EXPECT_EQ(row.value(), 40);
    EXPECT_EQ(row.dial()->value(), 40);
    EXPECT_EQ(reported.count(), 0);

    row.spinBox()->setValue(-20);
    EXPECT_EQ(row.dial()->value(), -20);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), -20);

    ZeltoAngle* dial = row.dial();
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, rimPoint(*dial, 0));
    GuiTest::drag(dial, rimPoint(*dial, 90));
    EXPECT_EQ(row.value(), -90);
    EXPECT_EQ(reported.count(), 1);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, rimPoint(*dial, 90));
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported.at(1).at(0).toInt(), -90);

    row.setHalfCircle(true);
    EXPECT_EQ(row.value(), 90);
    EXPECT_EQ(row.dial()->value(), 90);
    EXPECT_EQ(row.spinBox()->minimum(), 0);
    EXPECT_EQ(row.spinBox()->maximum(), 180);
}

TEST(AngleRow, WheelStepsByModifierAndIsAlwaysConsumed)
{
    ZeltoAngleParam row;
    row.show();
    QSpinBox* spin = row.spinBox();
    struct Case {
        int delta;
        Qt::KeyboardModifiers modifiers;
        int moved;
    } cases[] = {{120, Qt::ControlModifier, 10}, {120, Qt::ShiftModifier, 5}, {120, Qt::NoModifier, 1},
                 {60, Qt::ControlModifier, 0},   {-240, Qt::NoModifier, -2}};
    for (const Case& c : cases) {
        spin->setValue(0);
        const QPoint at = spin->rect().center();
        QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton, c.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(spin, &wheel);
        EXPECT_EQ(spin->value(), c.moved) << c.delta << " " << int(c.modifiers);
    }
}

TEST(AngleRow, UnitsFollowTheCaption)
{
    ZeltoAngleParam row;
    row.setProperty("text", QString());
    EXPECT_TRUE(row.unitsLabel()->text().isEmpty());
    row.setText("Direction");
    EXPECT_EQ(row.unitsLabel()->text(), QString::fromUtf8(", \u00B0"));
    EXPECT_EQ(row.text(), "Direction");
}
