// The small building blocks: the double range of the slider, the end of a
// slider interaction, the held-back spin box and the pixel-position slider.

#include "GuiTestSupport.h"

#include "gui/GeneralSlider.h"
#include "gui/Sliders.h"
#include "gui/SpinBoxes.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Zelto::GUI;
using GuiTest::doubles;
using GuiTest::ints;

namespace {

void wheelUp(QWidget* w)
{
    const QPoint at = w->rect().center();
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &wheel);
}

} // namespace

TEST(SkinnedSlider, DoubleRangeMapsAndRoundsHalfAwayFromZero)
{
    SkinnedSlider slider;
    slider.setRange(0, 100);
    slider.dmin = 0.0;
    slider.dmax = 1.0;
    QSignalSpy spy(&slider, &SkinnedSlider::valueDoubleChanged);
    slider.setDoubleValue(0.125);
    EXPECT_EQ(slider.value(), 13);
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 0.13);
    EXPECT_EQ(doubles(spy), (QList<double>{0.13, 0.13}));

    struct Case {
        double dmin, dmax, d;
        int position;
    } cases[] = {{0.0, 1.0, 0.0, 0}, {0.0, 1.0, 1.0, 100}, {-1.0, 1.0, 0.0, 50}, {-1.0, 1.0, -0.99, 1}, {10, 20, 12.345, 23}};
    for (const Case& c : cases) {
        slider.dmin = c.dmin;
        slider.dmax = c.dmax;
        EXPECT_EQ(slider.toSliderValue(c.d), c.position) << c.dmin << ".." << c.dmax << " " << c.d;
    }
}

TEST(SkinnedSlider, WithoutDoubleRangeReportsZeroAndIgnoresDoubleValues)
{
    SkinnedSlider slider;
    slider.setRange(0, 10);
    QSignalSpy spy(&slider, &SkinnedSlider::valueDoubleChanged);
    slider.setValue(4);
    EXPECT_EQ(doubles(spy), (QList<double>{0.0}));
    slider.setDoubleValue(7.0);
    EXPECT_EQ(slider.value(), 4);
    EXPECT_EQ(slider.doubleValue(), 0.0);
}

TEST(ZeltoSlider, ReleaseAndLostReleaseEachEndTheDragOnce)
{
    ZeltoSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.resize(200, 20);
    slider.setMouseTracking(true); // moves without a button reach it
    slider.show();
    QSignalSpy spy(&slider, &ZeltoSlider::calculateNowSignal);

    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(spy.count(), 1);

    // A press whose release never arrives: the next plain move ends it.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(60.4, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(spy.count(), 2);
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(spy.count(), 2);

    // A right click is no interaction of its own.
    QTest::mouseClick(&slider, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 2);
}

TEST(ZeltoSlider, WheelStepsReportOnceAfterTheLastStepRested)
{
    ZeltoSlider slider;
    slider.setRange(0, 100);
    QSignalSpy spy(&slider, &ZeltoSlider::calculateNowSignal);
    for (int i = 0; i < 3; ++i) {
        wheelUp(&slider);
        EXPECT_TRUE(slider.wheelTimer().isActive());
        EXPECT_EQ(slider.wheelTimer().interval(), 500);
        EXPECT_EQ(spy.count(), 0);
    }
    EXPECT_EQ(slider.value(), 9);
    GuiTest::fire(const_cast<QTimer&>(slider.wheelTimer()));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(slider.wheelTimer().isActive());
}

TEST(ZeltoComboBox, AnnouncesItsPopupClosingAndSwitchesEditMode)
{
    ZeltoComboBox combo;
    combo.addItems({"one", "two"});
    combo.setCurrentIndex(1);
    QSignalSpy spy(&combo, &ZeltoComboBox::popupHided);
    combo.hidePopup();
    EXPECT_EQ(spy.count(), 1);
    combo.setEditable(true);
    ASSERT_TRUE(combo.lineEdit());
    EXPECT_EQ(combo.lineEdit()->text(), "two");
    combo.setEditable(false);
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.currentText(), "two");
}

class SpinBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(200, 80);
        auto* layout = new QVBoxLayout(&window);
        spin = new ZeltoSpinBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->setRange(0, 100);
        spin->setValue(5);
        GuiTest::showActive(&window);
    }
    void typeValue(const QString& text)
    {
        QLineEdit* edit = spin->spinBox()->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget window;
    ZeltoSpinBox* spin = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(SpinBoxTest, TypingIsHeldBackUntilTheValueRests)
{
    QSignalSpy changed(spin, &ZeltoSpinBox::valueChanged);
    QSignalSpy finalized(spin, &ZeltoSpinBox::finalizedValue);
    spin->setValue(5);
    EXPECT_EQ(changed.count(), 0);

    spin->setFocus(Qt::TabFocusReason);
    typeValue("6");
    typeValue("7");
    EXPECT_EQ(changed.count(), 0);
    ASSERT_NE(spin->restTimerId(), 0);
    GuiTest::tick(spin, spin->restTimerId(), 7);
    EXPECT_EQ(changed.count(), 0);
    GuiTest::tick(spin, spin->restTimerId(), 1);
    EXPECT_EQ(ints(changed), (QList<int>{7}));
    EXPECT_EQ(spin->restTimerId(), 0);

    QTest::keyClick(spin->spinBox(), Qt::Key_Return);
    EXPECT_EQ(ints(changed), (QList<int>{7}));
    EXPECT_EQ(ints(finalized), (QList<int>{7}));

    // Finishing again with the same value reports nothing.
    QTest::keyClick(spin->spinBox(), Qt::Key_Return);
    EXPECT_EQ(finalized.count(), 1);
}

TEST_F(SpinBoxTest, LeavingBeforeTheRestReportsTheValueThenTheFinalValue)
{
    QSignalSpy changed(spin, &ZeltoSpinBox::valueChanged);
    QSignalSpy finalized(spin, &ZeltoSpinBox::finalizedValue);
    spin->setFocus(Qt::TabFocusReason);
    typeValue("42");
    EXPECT_EQ(changed.count(), 0);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ints(changed), (QList<int>{42}));
    EXPECT_EQ(ints(finalized), (QList<int>{42}));
    EXPECT_EQ(spin->restTimerId(), 0);
}

TEST_F(SpinBoxTest, ChangesWithoutFocusAreReportedAtOnce)
{
    other->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(spin, &ZeltoSpinBox::valueChanged);
    spin->setRange(10, 100); // clamps 5 to 10
    spin->setRange(0, 100);
    spin->spinBox()->setValue(5);
    EXPECT_EQ(ints(changed), (QList<int>{10, 5}));
}

TEST(SpinBoxDbl, HeldBackLikeTheIntegerOneAndForwardsItsProperties)
{
    ZeltoSpinBoxDbl spin;
    spin.setProperty("decimals", 3);
    spin.setProperty("maximum", 2.0);
    spin.setProperty("value", 1.25);
    EXPECT_EQ(spin.spinBox()->decimals(), 3);
    EXPECT_DOUBLE_EQ(spin.spinBox()->value(), 1.25);
    QSignalSpy changed(&spin, &ZeltoSpinBoxDbl::valueChanged);
    spin.spinBox()->setValue(1.5);
    EXPECT_EQ(doubles(changed), (QList<double>{1.5}));
}

class GeneralSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(120, 20);
        slider.show();
        half = slider.halfHandle();
    }
    GeneralSlider slider;
    int half = 0;
};

TEST_F(GeneralSliderTest, RangeFollowsTheShapeAndPositionsMapToPixels)
{
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.maximum(), 120 - 1 - 2 * half);
    EXPECT_EQ(slider.trackLength(), 120 - 2 * half);

    struct Case {
        int x, value;
    } cases[] = {{half + 30, 30}, {0, 0}, {119, 120 - 1 - 2 * half}, {half, 0}};
    for (const Case& c : cases) {
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 10));
        EXPECT_EQ(slider.value(), c.value) << "x " << c.x;
    }

    GeneralSlider tall;
    tall.resize(20, 150);
    tall.show();
    EXPECT_EQ(tall.orientation(), Qt::Vertical);
    EXPECT_EQ(tall.maximum(), 150 - 1 - 2 * tall.halfHandle());
}

TEST_F(GeneralSliderTest, DragReportsOnceAtTheReleaseUnlessTracking)
{
    QSignalSpy finalized(&slider, &GeneralSlider::finalizedValue);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(half + 10, 10));
    GuiTest::drag(&slider, QPoint(half + 20, 10));
    GuiTest::drag(&slider, QPoint(half + 30, 10));
    EXPECT_EQ(finalized.count(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(half + 40, 10));
    EXPECT_EQ(ints(finalized), (QList<int>{40}));
    EXPECT_EQ(ints(changed), (QList<int>{10, 20, 30, 40}));

    // Lost release: a move without the button ends the drag where it is.
    finalized.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(half + 5, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(half + 25, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(ints(finalized), (QList<int>{25}));
    EXPECT_FALSE(slider.isPressed());

    // Tracking on: every move reports.
    finalized.clear();
    slider.setTracking(true);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(half + 10, 10));
    GuiTest::drag(&slider, QPoint(half + 12, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(half + 12, 10));
    EXPECT_EQ(ints(finalized), (QList<int>{12, 12}));
}

TEST_F(GeneralSliderTest, RightButtonNeitherMovesNorDrags)
{
    slider.setValue(7);
    QSignalSpy finalized(&slider, &GeneralSlider::finalizedValue);
    QTest::mousePress(&slider, Qt::RightButton, Qt::NoModifier, QPoint(half + 50, 10));
    EXPECT_FALSE(slider.isPressed());
    EXPECT_EQ(slider.value(), 7);
    QTest::mouseRelease(&slider, Qt::RightButton, Qt::NoModifier, QPoint(half + 50, 10));
    EXPECT_EQ(finalized.count(), 0);
}

TEST_F(GeneralSliderTest, GrooveGradientThroughTheColours)
{
    slider.setColors(nullptr, 0);
    EXPECT_EQ(slider.grooveBrush().style(), Qt::SolidPattern);
    EXPECT_EQ(slider.grooveBrush().color().alpha(), 0);

    const QColor one[] = {Qt::red};
    slider.setColors(one, 1);
    ASSERT_EQ(slider.grooveBrush().style(), Qt::LinearGradientPattern);
    const QGradientStops single = slider.grooveBrush().gradient()->stops();
    EXPECT_EQ(single, (QGradientStops{{0.0, Qt::red}, {1.0, Qt::red}}));

    const QColor three[] = {Qt::red, Qt::green, Qt::blue};
    slider.setColors(three, 3);
    const auto* gradient = static_cast<const QLinearGradient*>(slider.grooveBrush().gradient());
    EXPECT_EQ(gradient->stops(), (QGradientStops{{0.0, Qt::red}, {0.5, Qt::green}, {1.0, Qt::blue}}));
    EXPECT_EQ(gradient->start(), QPointF(half, 0));
    EXPECT_EQ(gradient->finalStop(), QPointF(slider.maximum(), 0));

    // A colour list alone waits for the next resize.
    slider.setColorList({Qt::black, Qt::white});
    EXPECT_EQ(slider.grooveBrush().gradient()->stops().size(), 3);
    slider.resize(140, 20);
    EXPECT_EQ(slider.grooveBrush().gradient()->stops().size(), 2);
}
