// The gradient editor driven with the mouse: adding stops in the band,
// dragging inner stops (off the widget and back, past a neighbour), the
// end stops staying put, the strip's interpolation and the stop form.

#include "GuiTestSupport.h"

#include "gui/ColorWidget.h"
#include "gui/GradientEdit.h"
#include "gui/GuiStyle.h"
#include "gui/PopupDialog.h"
#include "gui/SpinBoxes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Zelto::GUI;
using Zelto::DataStorage::ColorExchange;
using Zelto::DataStorage::Gradient;
using Zelto::DataStorage::GradientStop;

namespace {

// 206 x 30: handle radius 6, handle centres on row 21, the add band rows
// 15..26, stop positions p at x = p * 193 + 6.
struct GradientEditFixture : ::testing::Test {
    GradientEditFixture()
    {
        edit.resize(206, 30);
        edit.show();
    }
    static int xOf(float p) { return int(p * 193 + 6); }
    GradientStop stopAt(float p, const QColor& c, int opacity = 100)
    {
        GradientStop s;
        s.position = p;
        s.color = ColorExchange::fromQColor(c);
        s.opacity = opacity;
        return s;
    }
    void setStops(std::vector<GradientStop> stops, int smoothness = 100)
    {
        Gradient g;
        g.stops = std::move(stops);
        g.smoothness = smoothness;
        edit.setGradient(g);
    }
    std::vector<float> positions() const
    {
        std::vector<float> out;
        for (const GradientStop& s : edit.gradient.stops)
            out.push_back(s.position);
        return out;
    }
    // The strip's colour at a fraction of its width (columns 7 .. 198).
    QColor stripAt(float t)
    {
        const QImage picture = edit.grab().toImage();
        return picture.pixelColor(7 + int(t * 192), 8);
    }
    GradientEdit edit;
};

} // namespace

TEST_F(GradientEditFixture, AddBandAddsOnlyStrictlyInside)
{
    QSignalSpy changed(&edit, &GradientEdit::dataChanged);
    for (int x : {7, 199}) { // f about 0.005 and 1.0
        QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
        EXPECT_EQ(edit.gradient.stops.size(), 2u) << x;
    }
    EXPECT_EQ(changed.count(), 0);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5f), 16));
    ASSERT_EQ(edit.gradient.stops.size(), 3u);
    EXPECT_EQ(edit.selected(), 1);
    EXPECT_EQ(changed.count(), 1);
    const QColor mid = edit.gradient.stops[1].color.toQColor();
    EXPECT_GT(mid.red(), 100);
    EXPECT_LT(mid.red(), 155);
}

TEST_F(GradientEditFixture, DraggingAnInnerStopOutAndBackKeepsTheSameStop)
{
    setStops({stopAt(0, Qt::black), stopAt(0.5f, Qt::red, 40), stopAt(1, Qt::white)});
    QSignalSpy changed(&edit, &GradientEdit::dataChanged);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5f), 21));
    ASSERT_EQ(edit.selected(), 1);
    GuiTest::drag(&edit, QPoint(xOf(0.5f), 60)); // below the widget
    EXPECT_EQ(edit.gradient.stops.size(), 2u);
    EXPECT_EQ(edit.selected(), -1);
    GuiTest::drag(&edit, QPoint(xOf(0.3f), 21));
    ASSERT_EQ(edit.gradient.stops.size(), 3u);
    const GradientStop& back = edit.gradient.stops[1];
    EXPECT_NEAR(back.position, 0.3f, 0.01f);
    EXPECT_EQ(back.color.toQColor(), QColor(Qt::red));
    EXPECT_EQ(back.opacity, 40);
    EXPECT_EQ(back.opacityKey, 1);
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.3f), 21));
    EXPECT_EQ(changed.count(), 1);

    // Released outside, the stop stays removed and the change is reported.
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.3f), 21));
    GuiTest::drag(&edit, QPoint(xOf(0.3f), -20));
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.3f), -20));
    EXPECT_EQ(edit.gradient.stops.size(), 2u);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(GradientEditFixture, DraggingPastANeighbourReordersAndStaysCurrent)
{
    setStops({stopAt(0, Qt::black), stopAt(0.3f, Qt::red), stopAt(0.6f, Qt::blue), stopAt(1, Qt::white)});
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.3f), 21));
    GuiTest::drag(&edit, QPoint(xOf(0.8f), 21));
    EXPECT_EQ(edit.selected(), 2);
    EXPECT_EQ(edit.gradient.stops[2].color.toQColor(), QColor(Qt::red));
    EXPECT_EQ(edit.gradient.stops[1].color.toQColor(), QColor(Qt::blue));
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.8f), 21));
}

TEST_F(GradientEditFixture, EndStopsNeverMove)
{
    QSignalSpy changed(&edit, &GradientEdit::dataChanged);
    for (float p : {0.0f, 1.0f}) {
        QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(p), 21));
        GuiTest::drag(&edit, QPoint(xOf(0.5f), 21));
        GuiTest::drag(&edit, QPoint(xOf(0.5f), 80));
        QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5f), 80));
    }
    EXPECT_EQ(positions(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(GradientEditFixture, StripInterpolatesLinearlyOrBySmoothStep)
{
    setStops({stopAt(0, Qt::black), stopAt(1, Qt::white)}, 0);
    EXPECT_NEAR(stripAt(0.25f).red(), 64, 2);
    setStops({stopAt(0, Qt::black), stopAt(1, Qt::white)}, 100);
    EXPECT_NEAR(stripAt(0.25f).red(), 40, 2); // smoothStep(0.25) = 0.15625
}

TEST_F(GradientEditFixture, StopsWithoutColourKeyOnlyShapeTheAlpha)
{
    setStops({stopAt(0, Qt::black), stopAt(0.5f, Qt::red), stopAt(1, Qt::white)}, 0);
    edit.gradient.stops[1].colorKey = 0;
    const QColor mid = stripAt(0.5f);
    EXPECT_EQ(mid.red(), mid.green()); // grey, no red
    EXPECT_NEAR(mid.red(), 127, 3);
}

TEST_F(GradientEditFixture, DisabledEditorShowsLightGreys)
{
    setStops({stopAt(0, Qt::red), stopAt(1, Qt::blue)}, 0);
    edit.setEnabled(false);
    for (float t : {0.1f, 0.5f, 0.9f}) {
        const QColor c = stripAt(t);
        EXPECT_EQ(c.red(), c.green()) << t;
        EXPECT_EQ(c.green(), c.blue()) << t;
        EXPECT_GE(c.red(), 51) << t;
    }
}

namespace {
struct FakeCall {
    QWidget* widget;
    int state;
    bool operator==(const FakeCall& o) const { return widget == o.widget && state == o.state; }
};
std::vector<FakeCall> fakeDisabled;
} // namespace

TEST_F(GradientEditFixture, FormForAnEndStopThenAnInnerStopRestoresThePositionRange)
{
    fakeDisabled.clear();
    setFakeDisabledSetter([](QWidget* w, int state, bool recursive) {
        if (recursive)
            fakeDisabled.push_back({w, state});
    });
    setStops({stopAt(0, Qt::black), stopAt(0.5f, Qt::red), stopAt(1, Qt::white)});
    QSignalSpy eyedropper(&edit, &GradientEdit::EyedropperEnabled);
    QTest::mousePress(&edit, Qt::RightButton, Qt::NoModifier, QPoint(xOf(1.0f), 21));
    ASSERT_NE(edit.popup(), nullptr);
    EXPECT_TRUE(edit.popup()->isVisible());
    GradientContextUI* form = edit.form();
    EXPECT_FALSE(form->positionSpin()->isEnabled());
    EXPECT_EQ(form->positionSpin()->value(), 100);
    ASSERT_EQ(eyedropper.count(), 1);
    EXPECT_EQ(eyedropper.at(0), (QList<QVariant>{true, 2}));
    // The end stop's key boxes wear the skins' fake-disabled look while shown.
    EXPECT_EQ(fakeDisabled, (std::vector<FakeCall>{{form->colorCheck(), 1}, {form->opacityCheck(), 1}}));
    edit.popup()->done(1);
    EXPECT_EQ(eyedropper.last(), (QList<QVariant>{false, 0}));
    EXPECT_EQ(fakeDisabled.size(), 4u);
    EXPECT_EQ(fakeDisabled.back(), (FakeCall{form->opacityCheck(), -1}));
    setFakeDisabledSetter(nullptr);

    QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5f), 21));
    ASSERT_TRUE(edit.popup()->isVisible());
    EXPECT_TRUE(form->positionSpin()->isEnabled());
    EXPECT_EQ(form->positionSpin()->minimum(), 1);
    EXPECT_EQ(form->positionSpin()->maximum(), 99);
    EXPECT_EQ(form->positionSpin()->value(), 50);

    // Editing the form writes the stop back and reports it.
    QSignalSpy changed(&edit, &GradientEdit::dataChanged);
    form->opacitySpin()->spinBox()->setValue(30);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(edit.gradient.stops[1].opacity, 30);
    form->positionSpin()->spinBox()->setValue(20);
    EXPECT_NEAR(edit.gradient.stops[1].position, 0.2f, 1e-6f);
    form->colorCheck()->click();
    EXPECT_EQ(edit.gradient.stops[1].colorKey, 0);
    EXPECT_FALSE(form->chip()->isEnabled());
    EXPECT_EQ(changed.count(), 3);
    edit.popup()->done(1);
}

TEST_F(GradientEditFixture, TheStopFormOpenedAtTheScreensCornerStaysOnTheScreen)
{
    setStops({stopAt(0, Qt::black), stopAt(0.5f, Qt::red), stopAt(1, Qt::white)});
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect available = screen->availableGeometry();
    QCursor::setPos(available.bottomRight());
    ASSERT_EQ(QCursor::pos(), available.bottomRight());
    QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5f), 21));
    ASSERT_NE(edit.popup(), nullptr);
    ASSERT_TRUE(edit.popup()->isVisible());
    const QRect form = edit.popup()->frameGeometry();
    EXPECT_TRUE(available.adjusted(2, 2, -2, -2).contains(form)) << "form at " << form.x() << "," << form.y() << " "
                                                                  << form.width() << "x" << form.height();
    edit.popup()->done(1);
}
