// The range gradient slider driven with the mouse: neighbours kept in
// order, joined pairs moved together or split with the Command key, one
// commit per drag that moved, and reports held back until the handle rests.

#include "GuiTestSupport.h"

#include "gui/RangeGradientSlider.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;

namespace {

// 209 x 20 at scale 1: half handle 4, track span 200, so position p sits at
// widget column 4 + 200 p.
struct RangeSliderFixture : ::testing::Test {
    RangeSliderFixture() { slider.resize(209, 20); }
    static QPoint at(float p, int dx = 0) { return QPoint(4 + int(p * 200 + 0.5f) + dx, 15); }
    void press(const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(&slider, Qt::LeftButton, mods, pos);
    }
    void moveTo(const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        GuiTest::drag(&slider, pos, Qt::LeftButton, mods);
    }
    void release(const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseRelease(&slider, Qt::LeftButton, mods, pos);
    }
    std::vector<float> values() const
    {
        std::vector<float> out;
        for (int i = 0; i < slider.count(); ++i)
            out.push_back(slider.value(i));
        return out;
    }
    void pairs(float low, float high)
    {
        slider.setValues({low, low, high, high});
        slider.setPairMode(true);
    }
    RangeGradientSlider slider;
};

} // namespace

TEST_F(RangeSliderFixture, AHandleStopsAtItsNeighbour)
{
    slider.setValues({0.2f, 0.5f});
    press(at(0.2f));
    moveTo(at(0.8f));
    release(at(0.8f));
    EXPECT_EQ(values(), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(RangeSliderFixture, JoinedPairMovesTogetherWithoutTheKey)
{
    pairs(0.3f, 0.7f);
    QSignalSpy commits(&slider, &RangeGradientSlider::valueCommit);
    press(at(0.3f, 2)); // the right side of the joined handle still takes both
    moveTo(at(0.2f, 2));
    release(at(0.2f, 2));
    EXPECT_EQ(values(), (std::vector<float>{0.2f, 0.2f, 0.7f, 0.7f}));
    EXPECT_EQ(commits.count(), 1);
}

TEST_F(RangeSliderFixture, CommandSplitsLeftOrHandsTheDragToTheRightHalf)
{
    pairs(0.3f, 0.7f);
    press(at(0.3f, -2), Qt::ControlModifier);
    moveTo(at(0.2f, -2), Qt::ControlModifier);
    release(at(0.2f, -2), Qt::ControlModifier);
    EXPECT_EQ(values(), (std::vector<float>{0.2f, 0.3f, 0.7f, 0.7f}));

    pairs(0.3f, 0.7f);
    press(at(0.3f, -2), Qt::ControlModifier);
    moveTo(at(0.4f, -2), Qt::ControlModifier);
    EXPECT_EQ(slider.dragged(), 1);
    moveTo(at(0.5f, -2), Qt::ControlModifier);
    release(at(0.5f, -2), Qt::ControlModifier);
    EXPECT_EQ(values(), (std::vector<float>{0.3f, 0.5f, 0.7f, 0.7f}));
}

TEST_F(RangeSliderFixture, SplitHalvesJoinAgainAndDrawOneHandleWithACentreLine)
{
    slider.setValues({0.2f, 0.3f, 0.7f, 0.7f});
    slider.setPairMode(true);
    press(at(0.2f, -2)); // apart: the left half answers on its own side
    moveTo(at(0.3f, -2));
    release(at(0.3f, -2));
    EXPECT_EQ(values(), (std::vector<float>{0.3f, 0.3f, 0.7f, 0.7f}));
    const QImage picture = slider.grab().toImage();
    const int centre = at(0.3f).x();
    // The short line in the outline colour on the handle's bottom rows, fill beside it.
    EXPECT_EQ(picture.pixelColor(centre, 18), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(centre + 2, 17), QColor(Qt::white));
}

TEST_F(RangeSliderFixture, CommitOnlyWhenTheDragMoved)
{
    slider.setValues({0.4f});
    QSignalSpy commits(&slider, &RangeGradientSlider::valueCommit);
    press(at(0.4f));
    moveTo(at(0.6f));
    moveTo(at(0.4f));
    release(at(0.4f));
    EXPECT_EQ(commits.count(), 0);
    press(at(0.4f));
    moveTo(at(0.5f));
    moveTo(at(0.6f));
    release(at(0.6f));
    EXPECT_EQ(commits.count(), 1);
}

TEST_F(RangeSliderFixture, ReportsWaitForEightRestingTicksOrTheRelease)
{
    slider.setValues({0.2f, 0.9f});
    QSignalSpy deferred(&slider, &RangeGradientSlider::defferedValueChanged);
    QSignalSpy changed(&slider, &RangeGradientSlider::valueChanged);
    press(at(0.2f));
    moveTo(at(0.3f));
    ASSERT_NE(slider.restTimerId(), 0);
    GuiTest::tick(&slider, slider.restTimerId(), 7);
    moveTo(at(0.4f)); // movement restarts the count
    GuiTest::tick(&slider, slider.restTimerId(), 7);
    EXPECT_EQ(deferred.count(), 0);
    GuiTest::tick(&slider, slider.restTimerId(), 1);
    ASSERT_EQ(deferred.count(), 1);
    EXPECT_EQ(changed.last(), (QList<QVariant>{0, 0.4f}));
    moveTo(at(0.5f));
    release(at(0.5f));
    EXPECT_EQ(deferred.count(), 2);
    EXPECT_EQ(changed.last(), (QList<QVariant>{0, 0.5f}));
    EXPECT_EQ(slider.restTimerId(), 0);
}

TEST_F(RangeSliderFixture, TooSmallTakesNoPresses)
{
    slider.setValues({0.0f});
    for (const QSize size : {QSize(8, 20), QSize(100, 5)}) {
        slider.resize(size);
        press(QPoint(4, size.height() - 1));
        EXPECT_EQ(slider.dragged(), -1) << size.width() << "x" << size.height();
        release(QPoint(4, size.height() - 1));
    }
}

TEST_F(RangeSliderFixture, StackedPairsAtZeroHandThePressToTheNextPair)
{
    pairs(0.0f, 0.0f);
    press(at(0.0f, 2), Qt::ControlModifier); // the right half of pair 0/1, over the stack
    moveTo(at(0.3f, 2), Qt::ControlModifier);
    release(at(0.3f, 2), Qt::ControlModifier);
    EXPECT_EQ(slider.value(1), 0.0f);
    EXPECT_GT(slider.value(2), 0.0f);
}
