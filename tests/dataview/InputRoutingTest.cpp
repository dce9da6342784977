// Input routing from the window to its tools, driven with real mouse and key
// events: positions and buttons the tool sees, what is swallowed, the
// space-bar hand with the held and suppressed bookkeeping around it, cursor
// counters, tablet samples and moves under a popup.

#include "ViewFixture.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTabletEvent>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class InputRoutingTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetImagePivotZoom({400, 300}, 1.0);
        settle();
    }
    RecordingTool tool;
};

class RecordingFilter : public AbstractFilter
{
public:
    void UpdateCursor(int mode) override { log.push_back("cursor " + std::to_string(mode)); }
    void KeyPress(int key, Qt::KeyboardModifiers, bool, bool& handled, int64_t) override
    {
        log.push_back("key " + std::to_string(key));
        handled = consume;
    }
    bool consume = true;
    std::vector<std::string> log;
};

TEST_F(InputRoutingTest, MouseReachesTheToolInViewportPixels)
{
    window->SetTool(&tool);
    tool.log.clear();
    moveTo({25, 40});
    moveTo({30, 40});
    ASSERT_FALSE(tool.only("move").empty()) << "hover moves reach the tool";
    EXPECT_EQ(tool.only("move").back(), "move 30,40");
    {
        EventProbe reached(gpu(), QEvent::MouseButtonPress);
        press({30, 40});
        EXPECT_EQ(reached.count, 0) << "a handled press is swallowed";
    }
    moveTo({50, 45});
    release({50, 45});
    EXPECT_EQ(tool.only("press"), std::vector<std::string>{"press 30,40 L"});
    EXPECT_EQ(tool.only("move").back(), "move 50,45 L");
    EXPECT_EQ(tool.only("release"), std::vector<std::string>{"release 50,45"});
    ASSERT_FALSE(tool.only("enter").empty());

    tool.consume = false;
    EventProbe reached(gpu(), QEvent::MouseButtonPress);
    press({60, 60}, Qt::RightButton);
    release({60, 60}, Qt::RightButton);
    EXPECT_EQ(reached.count, 1) << "an unhandled press goes on to the widget";
    EXPECT_EQ(tool.only("press").back(), "press 60,60 R");
}

TEST_F(InputRoutingTest, HoverMovesReachTheToolAndTheView)
{
    // Hover cursors of tools and of the view need moves with no button held;
    // the window passes its own tracking switch on to the view widget.
    ASSERT_TRUE(window->hasMouseTracking());
    EXPECT_TRUE(gpu()->hasMouseTracking());
    tool.consume = false;
    window->SetTool(&tool);
    tool.log.clear();
    EventProbe reached(gpu(), QEvent::MouseMove);
    moveTo({25, 40});
    moveTo({35, 50});
    ASSERT_FALSE(tool.only("move").empty());
    EXPECT_EQ(tool.only("move").back(), "move 35,50");
    EXPECT_GE(reached.count, 1) << "a hover move the tool leaves goes on to the view";

    window->setMouseTracking(false);
    EXPECT_FALSE(gpu()->hasMouseTracking());
    window->setMouseTracking(true);
    EXPECT_TRUE(gpu()->hasMouseTracking());
}

TEST_F(InputRoutingTest, AnEnterWithoutPositionEntersTheActiveViewport)
{
    window->SetTool(&tool);
    pointerTo({70, 60});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(gpu(), &leave);
    EXPECT_EQ(window->HoverViewport(), nullptr);
    tool.log.clear();
    QEvent bare(QEvent::Enter);
    QApplication::sendEvent(gpu(), &bare);
    EXPECT_EQ(window->HoverViewport(), master());
    EXPECT_EQ(tool.only("enter"), std::vector<std::string>{"enter 70,60"});
}

TEST_F(InputRoutingTest, ToolsOutsideTheActiveViewportGetNothing)
{
    tool.mask = 2;
    window->SetTool(&tool);
    moveTo({30, 40});
    press({30, 40});
    release({30, 40});
    key(Qt::Key_A);
    EXPECT_TRUE(tool.only("press").empty());
    EXPECT_TRUE(tool.only("key").empty());
    EXPECT_TRUE(tool.only("enter").empty());

    // A tool working in no viewport never touches the cursor.
    RecordingTool none;
    none.mask = 0;
    window->SetTool(&none);
    gpu()->setCursor(Qt::CrossCursor);
    window->EnableToolCursor(false, false);
    window->EnableToolCursor(true, false);
    none.ActiveViewportChanged(0);
    EXPECT_EQ(gpu()->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(none.only("cursor 1").empty());
    window->SetTool(nullptr);
}

TEST_F(InputRoutingTest, KeysGoToTheToolThenToTheFilter)
{
    RecordingFilter filter;
    window->SetFilter(&filter);
    window->SetTool(&tool);
    key(Qt::Key_A);
    EXPECT_EQ(tool.only("key"), std::vector<std::string>{"key 65"});
    EXPECT_TRUE(filter.log.empty() || filter.log.back().rfind("cursor", 0) == 0);

    tool.consume = false;
    key(Qt::Key_B);
    EXPECT_EQ(filter.log.back(), "key 66");

    // The filter never sees the mouse; setting it removes the tool.
    window->SetFilter(nullptr);
    window->SetFilter(&filter);
    EXPECT_EQ(window->GetTool(), nullptr);
    EXPECT_EQ(tool.window, nullptr);
    moveTo({20, 20});
    press({20, 20});
    release({20, 20});
    EXPECT_EQ(filter.log.back().rfind("key", 0), 0u);
    window->SetFilter(nullptr);
}

TEST_F(InputRoutingTest, SpaceHandPansAndHidesTheDragFromTheTool)
{
    window->SetImageZoom(2.0);
    window->SetTool(&tool);
    moveTo({100, 100});
    tool.log.clear();
    key(Qt::Key_Space);
    ASSERT_TRUE(window->IsTemporaryActive());
    EXPECT_EQ(window->TemporaryTool(), &window->SpaceHand());
    // Auto-repeated presses are swallowed and change nothing.
    key(Qt::Key_Space, Qt::NoModifier, true, true);
    EXPECT_TRUE(window->IsTemporaryActive());

    const DPoint before = window->GetImagePivot();
    drag({100, 100}, {160, 100});
    EXPECT_NEAR(window->GetImagePivot().x, before.x - 30, 0.51);
    EXPECT_TRUE(tool.only("press").empty());
    EXPECT_TRUE(tool.only("release").empty());

    // An auto-repeated release does not end the mode; the real one does.
    key(Qt::Key_Space, Qt::NoModifier, false, true);
    EXPECT_TRUE(window->IsTemporaryActive());
    key(Qt::Key_Space, Qt::NoModifier, false);
    EXPECT_FALSE(window->IsTemporaryActive());
    EXPECT_EQ(window->HeldButtons(), Qt::NoButton);
    EXPECT_EQ(window->SuppressedButtons(), Qt::NoButton);
    press({20, 20});
    release({20, 20});
    EXPECT_EQ(tool.only("press"), std::vector<std::string>{"press 20,20 L"});
}

TEST_F(InputRoutingTest, SpaceWithTheButtonHeldNeedsAToolThatAllowsIt)
{
    window->SetTool(&tool);
    moveTo({50, 50});
    press({50, 50});
    EventProbe reached(gpu(), QEvent::KeyPress);
    key(Qt::Key_Space);
    EXPECT_FALSE(window->IsTemporaryActive());
    EXPECT_EQ(reached.count, 1) << "the key is let through";
    release({50, 50});
}

TEST_F(InputRoutingTest, HandTakesOverADragAndTheToolKeepsSeeingTheButtonDown)
{
    window->SetImageZoom(2.0);
    tool.allowHand = true;
    window->SetTool(&tool);
    pointerTo({50, 50});
    press({50, 50});
    tool.log.clear();
    key(Qt::Key_Space);
    ASSERT_TRUE(window->IsTemporaryActive());
    EXPECT_TRUE(window->SpaceHand().IsPressed()) << "the hand continues the drag";
    const DPoint before = window->GetImagePivot();
    moveTo({90, 50});
    EXPECT_NEAR(window->GetImagePivot().x, before.x - 20, 0.51);
    release({90, 50});

    // Released before the space bar: still held for the tool.
    pointerTo({95, 55});
    key(Qt::Key_Space, Qt::NoModifier, false);
    EXPECT_FALSE(window->IsTemporaryActive());
    EXPECT_EQ(window->HeldButtons(), Qt::LeftButton);
    ASSERT_FALSE(tool.only("move").empty());
    EXPECT_EQ(tool.only("move").back(), "move 95,55 L");

    // Its next press is hidden from the tool, the release after it is not.
    press({95, 55});
    EXPECT_TRUE(tool.only("press").empty());
    EXPECT_EQ(window->HeldButtons(), Qt::NoButton);
    release({95, 55});
    EXPECT_EQ(tool.only("release").back(), "release 95,55");
}

TEST_F(InputRoutingTest, ButtonsPressedDuringTheHandStayHiddenFromTheTool)
{
    window->SetTool(&tool);
    moveTo({50, 50});
    tool.log.clear();
    // Pressed and released inside the mode.
    key(Qt::Key_Space);
    press({50, 50});
    release({50, 50});
    key(Qt::Key_Space, Qt::NoModifier, false);
    EXPECT_TRUE(tool.only("press").empty());
    EXPECT_TRUE(tool.only("release").empty());

    // Pressed inside, released after: press and release both hidden.
    key(Qt::Key_Space);
    press({50, 50});
    key(Qt::Key_Space, Qt::NoModifier, false);
    EXPECT_EQ(window->SuppressedButtons(), Qt::LeftButton);
    release({50, 50});
    EXPECT_TRUE(tool.only("press").empty());
    EXPECT_TRUE(tool.only("release").empty());
    EXPECT_EQ(window->SuppressedButtons(), Qt::NoButton);
}

TEST_F(InputRoutingTest, CursorCountersSwitchTheToolCursor)
{
    window->SetTool(&tool);
    tool.log.clear();
    window->EnableToolCursor(false, false);
    EXPECT_EQ(tool.log, std::vector<std::string>{"cursor 2"});
    EXPECT_FALSE(tool.IsLive());
    window->EnableToolCursor(false, false);
    window->EnableToolCursor(true, false);
    EXPECT_EQ(tool.log.size(), 1u) << "only the step between 0 and 1 acts";
    window->EnableToolCursor(true, false);
    EXPECT_EQ(tool.log.back(), "cursor 0");
    EXPECT_TRUE(tool.IsLive());

    // The temporary mode takes the current tool's cursor away and gives it back.
    tool.log.clear();
    window->SetTemporaryTool(&window->SpaceHand());
    EXPECT_EQ(tool.log.front(), "cursor 2");
    EXPECT_FALSE(tool.IsLive());
    EXPECT_TRUE(window->SpaceHand().IsLive());
    window->SetTemporaryTool(nullptr);
    EXPECT_EQ(window->TemporaryCursorEnable(), 1);
    EXPECT_TRUE(tool.IsLive());
}

TEST_F(InputRoutingTest, TabletSamplesRideOnTheMouseEventsTheyCause)
{
    window->SetTool(&tool);
    moveTo({40, 40});
    const QPointF local(40, 40), global(gpu()->mapToGlobal(QPoint(40, 40)));
    QTabletEvent tablet(QEvent::TabletPress, local, global, QTabletEvent::Stylus, QTabletEvent::Pen, 0.75, 10, -5,
                        0.25, 30.0, 7, Qt::NoModifier, 1, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(gpu(), &tablet);
    press({40, 40});
    ASSERT_TRUE(tool.hadPen);
    EXPECT_FLOAT_EQ(tool.lastPen.pressure, 0.75f);
    EXPECT_EQ(tool.lastPen.xTilt, 10);
    EXPECT_EQ(tool.lastPen.z, 7);
    EXPECT_EQ(tool.lastPen.pointerType, int(QTabletEvent::Pen));
    release({40, 40});

    // A double click soon after reuses the press sample.
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(gpu(), &tablet);
    QTest::mouseDClick(pointerWindow(), Qt::LeftButton, {}, inPointerWindow({40, 40}));
    if (clock.elapsed() < 50) {
        ASSERT_FALSE(tool.only("double").empty());
        EXPECT_TRUE(tool.hadPen);
        EXPECT_FLOAT_EQ(tool.lastPen.pressure, 0.75f);
    }

    // A later press without a sample carries nothing while no pen is near...
    QTest::qWait(200);
    press({40, 40});
    EXPECT_FALSE(tool.hadPen);
    release({40, 40});
    // ... and the proximity data while one is.
    QTabletEvent near(QEvent::TabletEnterProximity, QPointF(), QPointF(), QTabletEvent::Stylus, QTabletEvent::Eraser, 0,
                      0, 0, 0, 0, 0, Qt::NoModifier, 1, Qt::NoButton, Qt::NoButton);
    QApplication::sendEvent(qApp, &near);
    press({40, 40});
    ASSERT_TRUE(tool.hadPen);
    EXPECT_FLOAT_EQ(tool.lastPen.pressure, 1.0f);
    EXPECT_EQ(tool.lastPen.xTilt, 60);
    release({40, 40});
    QTabletEvent away(QEvent::TabletLeaveProximity, QPointF(), QPointF(), QTabletEvent::Stylus, QTabletEvent::Eraser,
                      0, 0, 0, 0, 0, 0, Qt::NoModifier, 1, Qt::NoButton, Qt::NoButton);
    QApplication::sendEvent(qApp, &away);
    EXPECT_EQ(window->ProximityPen().device, 0);
}

TEST_F(InputRoutingTest, MovesUnderAnOpenPopupStillReachTheTool)
{
    window->SetTool(&tool);
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    menu.addAction(QStringLiteral("Two"));
    menu.popup(gpu()->mapToGlobal(QPoint(300, 200)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    tool.log.clear();
    const QPoint over(60, 70);
    QMouseEvent move(QEvent::MouseMove, menu.mapFromGlobal(gpu()->mapToGlobal(over)), gpu()->mapToGlobal(over),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &move);
    ASSERT_FALSE(tool.only("move").empty());
    EXPECT_EQ(tool.only("move").back(), "move 60,70");
    menu.hide();
}

}  // namespace
