// The colour-fraction editor of the aurora panel driven with the mouse on
// the offscreen platform: splitting parts, dragging boundaries (which never
// pass each other), presses that select nothing, stacked handles, and the
// painted bar (saved under build/artifacts).

#include "AuroraTestSupport.h"

#include "filters/aurora/ColorFraction.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Zelto::Document::Filters::ColorFraction;

namespace {

// 209 pixels wide: the boundaries' track is 200 pixels from x = 4, so a
// boundary b sits at x = 4 + 200 b.
class ColorFractionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.resize(209, 30);
        bar.setColor(0, Qt::red);
        bar.insert(1, Qt::green);
        bar.setColor(2, Qt::blue);
        bar.show();
        changed.reset(new QSignalSpy(&bar, &ColorFraction::changed));
        finished.reset(new QSignalSpy(&bar, &ColorFraction::editingFinished));
    }
    static QPoint onTrack(double b) { return QPoint(4 + int(200 * b + 0.5), 25); }
    void drag(double from, const std::vector<double>& to, Qt::KeyboardModifiers mods = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&bar, button, mods, onTrack(from));
        // QTest's moves carry no held button, so a drag's moves are sent as
        // the window system sends them.
        for (double t : to) {
            QMouseEvent move(QEvent::MouseMove, onTrack(t), bar.mapToGlobal(onTrack(t)), Qt::NoButton, button, mods);
            QApplication::sendEvent(&bar, &move);
        }
        QTest::mouseRelease(&bar, button, mods, onTrack(to.empty() ? from : to.back()));
    }

    ColorFraction bar;
    std::unique_ptr<QSignalSpy> changed, finished;
};

} // namespace

TEST(ColorFraction, SplittingAndSettingFollowTheBoundaryRules)
{
    ColorFraction bar;
    EXPECT_EQ(bar.boundaries(), QList<double>{0.5});
    QSignalSpy changed(&bar, &ColorFraction::changed);
    bar.insert(1, Qt::green);
    EXPECT_EQ(bar.boundaries(), (QList<double>{0.25, 0.5}));
    EXPECT_EQ(bar.colors(), (QList<QColor>{Qt::black, Qt::green, Qt::white}));

    struct Case
    {
        const char* what;
        int index;
        double value;
        QList<double> want;
        int emitted;
    };
    const Case cases[] = {
        {"second boundary", 2, 0.7, {0.25, 0.7}, 1},
        {"same value", 2, 0.7, {0.25, 0.7}, 0},
        {"above one", 1, 1.5, {0.25, 0.7}, 0},
        {"index 0", 0, 0.3, {0.25, 0.7}, 0},
        {"past the last", 3, 0.3, {0.25, 0.7}, 0},
        {"neighbours not compared", 1, 0.9, {0.9, 0.7}, 1},
        {"back", 1, 0.3, {0.3, 0.7}, 1},
    };
    for (const Case& c : cases) {
        changed.clear();
        bar.setFraction(c.index, c.value);
        EXPECT_EQ(bar.boundaries(), c.want) << c.what;
        EXPECT_EQ(changed.count(), c.emitted) << c.what;
    }
    EXPECT_EQ(bar.fraction(5), 0.0);
    EXPECT_EQ(bar.fraction(0), 0.0);
    EXPECT_EQ(bar.fraction(2), 0.7);

    // Splitting the last part: the new colour takes its right half.
    bar.setColor(0, Qt::red);
    bar.setColor(2, Qt::blue);
    QColor c(Qt::yellow);
    bar.insert(3, c);
    EXPECT_EQ(bar.boundaries(), (QList<double>{0.3, 0.7, 0.85}));
    EXPECT_EQ(bar.colors(), (QList<QColor>{Qt::red, Qt::green, Qt::blue, c}));
    changed.clear();
    bar.insert(0, c);
    bar.setColor(9, c);
    bar.setColor(3, c);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColorFractionTest, DraggingMovesOneBoundaryWithinItsNeighbours)
{
    drag(0.25, {0.3, 0.4, 0.45, 0.9});
    // Stopped at the second boundary (0.5): boundaries never pass each other.
    EXPECT_EQ(bar.boundaries(), (QList<double>{0.5, 0.5}));
    // One signal per new position, then one more and the end of the edit.
    EXPECT_EQ(changed->count(), 4 + 1);
    EXPECT_EQ(finished->count(), 1);
    EXPECT_EQ(bar.selected(), -1);
    EXPECT_FALSE(bar.isPressed());

    changed->clear();
    drag(0.5, {0.05, -0.2});
    // Both handles lie at 0.5 with equal room around them: the first wins.
    EXPECT_EQ(bar.boundaries(), (QList<double>{0.0, 0.5}));
}

TEST_F(ColorFractionTest, PressesWithAModifierOrAnotherButtonSelectNothing)
{
    struct Case
    {
        const char* what;
        Qt::KeyboardModifiers mods;
        Qt::MouseButton button;
        double at;
    };
    const Case cases[] = {
        {"shift", Qt::ShiftModifier, Qt::LeftButton, 0.25},
        {"right button", Qt::NoModifier, Qt::RightButton, 0.25},
        {"no handle", Qt::NoModifier, Qt::LeftButton, 0.8},
    };
    for (const Case& c : cases) {
        changed->clear();
        finished->clear();
        drag(c.at, {0.1, 0.2}, c.mods, c.button);
        EXPECT_EQ(bar.boundaries(), (QList<double>{0.25, 0.5})) << c.what;
        EXPECT_EQ(changed->count(), 0) << c.what;
        EXPECT_EQ(finished->count(), 0) << c.what;
    }
}

TEST_F(ColorFractionTest, APairPushedToTheEndIsPulledApartToTheLeft)
{
    bar.setFraction(2, 1.0);
    bar.setFraction(1, 1.0);
    drag(1.0, {0.6});
    EXPECT_EQ(bar.boundaries(), (QList<double>{0.6, 1.0}));
}

TEST_F(ColorFractionTest, PaintsThePartsAndTheHandles)
{
    const QImage picture = bar.grab().toImage();
    AuroraTest::saveArtifact(picture.scaled(picture.size() * 3), QStringLiteral("aurora_color_fraction.png"));
    const int q = 4; // half the handle height minus one
    const int fillBottom = 30 - 3 - q;
    // Colour area 201 wide from x = 4: parts end at 50 and 100 (rounded).
    EXPECT_EQ(picture.pixelColor(20, 8), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(53, 8), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(54, 8), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(150, fillBottom), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::darkBlue));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
    // The handle of the first boundary: its tip at x = 4 + 50, the bottom
    // row black across nine pixels.
    const int handleTop = 29 - 10;
    EXPECT_EQ(picture.pixelColor(54, handleTop), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(54, handleTop + 5), QColor(Qt::white));
    for (int x = 50; x < 59; ++x)
        EXPECT_EQ(picture.pixelColor(x, handleTop + 9), QColor(Qt::black)) << x;
}
