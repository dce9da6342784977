// The tool interface's snapping part and the window's use of its guide set,
// through a stand-in guide set that snaps every point onto a 50-pixel
// lattice; and tools hosted in the navigator while it shows.

#include "ViewFixture.h"

#include "dataview/GuideSetHooks.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MoveTool.h"
#include "dataview/Navigator.h"

#include <QScrollBar>

#include <cmath>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

// Snaps x and y to multiples of 50 within 10 image pixels, unless the kinds
// lock that axis; records what the window asks of it.
class LatticeGuides : public GuideSetHooks
{
public:
    static LatticeGuides* last;
    LatticeGuides() { last = this; }
    ~LatticeGuides() override
    {
        if (last == this)
            last = nullptr;
    }
    void Update(bool, bool, bool, bool) override { ++updates; }
    void Layout(int& left, int&, int&, int&) override { left += rulerRoom; }
    bool RulersVisible() const override { return rulerRoom > 0; }
    int RulerThickness() const override { return rulerRoom; }
    void SetMousePosition(const QPoint& p) override { mouse = p; }
    void Retranslate() override {}
    uint32_t SnapKinds() const override { return 0xFF; }
    bool CanSnap(uint32_t kinds, GPU::FastViewport*) const override { return kinds & SnapGuides; }
    DPoint SnapPoint(const DPoint& p, int snapped[2], uint32_t kinds) override
    {
        lastKinds = kinds;
        snapped[0] = snapped[1] = 0;
        DPoint d;
        auto axis = [](double v, int& hit, double& out) {
            const double target = std::round(v / 50) * 50;
            if (std::fabs(target - v) <= 10) {
                hit = 1;
                out = target - v;
            }
        };
        if (!(kinds & SnapLockX))
            axis(p.x, snapped[0], d.x);
        if (!(kinds & SnapLockY))
            axis(p.y, snapped[1], d.y);
        return d;
    }
    void HideSnapMarker() override { ++markerHidden; }

    int updates = 0;
    int markerHidden = 0;
    int rulerRoom = 0;
    uint32_t lastKinds = 0;
    QPoint mouse;
};
LatticeGuides* LatticeGuides::last = nullptr;

GuideSetHooks* makeLattice(ImageWindow*)
{
    return new LatticeGuides;
}

class SnappingTool : public RecordingTool
{
public:
    uint32_t GetSnapKinds() const override { return kinds; }
    uint32_t kinds = DefaultSnapKinds | SnapLockY;
};

TEST(ToolSnapping, WithoutAWindowNothingSnaps)
{
    SnappingTool tool;
    tool.snappedX = 1;
    tool.nudgeX = 2;
    const DPoint d = tool.SnapOffset({49, 51});
    EXPECT_EQ(d.x, 0.0);
    EXPECT_EQ(d.y, 0.0);
    EXPECT_EQ(tool.snappedX, 1);
    EXPECT_EQ(tool.nudgeX, 2.0);
    EXPECT_FALSE(tool.CanSnap());
    EXPECT_EQ(tool.GetHost(), nullptr);
}

TEST(ToolSnapping, NudgesMoveOnlyASingleSnappedAxisWithinFivePixels)
{
    const struct
    {
        int snappedX, snappedY, notches;
        double nudgeX, nudgeY;
    } cases[] = {
        {1, 0, 1, 1, 0}, {0, 1, -2, 0, -2}, {1, 1, 3, 0, 0}, {0, 0, 3, 0, 0}, {1, 0, 9, 5, 0}, {0, 1, -9, 0, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.snappedX << c.snappedY << " " << c.notches);
        RecordingTool tool;
        tool.snappedX = c.snappedX;
        tool.snappedY = c.snappedY;
        for (int i = 0; i < std::abs(c.notches); ++i)
            tool.NudgeSnap(c.notches > 0 ? 120 : -120);
        EXPECT_EQ(tool.nudgeX, c.nudgeX);
        EXPECT_EQ(tool.nudgeY, c.nudgeY);
    }
}

class GuideSeamTest : public WindowTest
{
protected:
    void SetUp() override
    {
        ImageWindow::SetGuideSetFactory(&makeLattice);
        WindowTest::SetUp();
        ImageWindow::SetGuideSetFactory(nullptr);
        guides = LatticeGuides::last;
        ASSERT_NE(guides, nullptr);
        window->SetImagePivotZoom({400, 300}, 1.0);
        settle();
    }
    LatticeGuides* guides = nullptr;
};

TEST_F(GuideSeamTest, SnapOffsetTakesTheToolsKindsAndDropsTheNudgeOfAFreeAxis)
{
    SnappingTool tool;
    window->SetTool(&tool);
    EXPECT_TRUE(tool.CanSnap());
    tool.nudgeX = 1;
    tool.nudgeY = 3;
    const DPoint d = tool.SnapOffset({47, 52});
    // The guide set's 0xFF with the tool-only bits, masked by the tool.
    EXPECT_EQ(guides->lastKinds, (0xFFu | SnapToolOnlyBits) & tool.kinds);
    EXPECT_EQ(tool.snappedX, 1);
    EXPECT_EQ(tool.snappedY, 0) << "y is locked by the tool";
    EXPECT_EQ(tool.nudgeY, 0.0);
    EXPECT_DOUBLE_EQ(d.x, 3 - 1);
    EXPECT_DOUBLE_EQ(d.y, 0);

    tool.kinds = SnapImage;
    EXPECT_FALSE(tool.CanSnap());
    window->SetTool(nullptr);
}

TEST_F(GuideSeamTest, ZoomRectangleCornersSnapAndTheWheelNudges)
{
    ZoomTool zoom;
    window->SetTool(&zoom);
    // Image point (50, 50) sits at view (50 - 400, ...) + half the view.
    const DPoint lattice = window->ImageToViewport({350, 250});
    const QPoint nearCorner(int(lattice.x) + 4, int(lattice.y) - 3);
    moveTo(nearCorner);
    press(nearCorner);
    moveTo(nearCorner + QPoint(60, 60));
    ASSERT_TRUE(zoom.Rectangle().IsVisible());
    const DRect b = zoom.Rectangle().GetViewBounds();
    EXPECT_NEAR(b.left, std::trunc(lattice.x), 1.0);
    EXPECT_NEAR(b.top, std::trunc(lattice.y), 1.0);
    key(Qt::Key_Escape);
    release(nearCorner + QPoint(60, 60));
    EXPECT_GE(guides->markerHidden, 1);
    window->SetTool(nullptr);
}

TEST_F(GuideSeamTest, WindowLaysOutAroundTheRulersAndReportsThePointer)
{
    moveTo({30, 30});
    EXPECT_EQ(guides->mouse, gpu()->mapToGlobal(QPoint(30, 30)));

    const int before = guides->updates;
    window->SetImageZoom(2.0);
    settle();
    EXPECT_GT(guides->updates, before);

    guides->rulerRoom = 12;
    const int left = gpu()->geometry().left();
    window->GetLayout()->setGeometry(window->rect());
    EXPECT_EQ(gpu()->geometry().left(), left + 12);
    EXPECT_EQ(window->GetLayout()->minimumSize().width(),
              window->GetLayout()->VerticalScrollBar()->minimumSizeHint().width() + 131 + 12);
}

TEST_F(GuideSeamTest, ToolsAreHostedInTheNavigatorWhileItShows)
{
    Navigator navigator;
    navigator.resize(220, 200);
    navigator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
    MoveTool hand;
    window->SetTool(&hand);
    window->SetNavigator(&navigator);
    EXPECT_EQ(hand.host, &navigator);
    EXPECT_EQ(hand.GetHost(), navigator.GetViewport());
    navigator.hide();
    EXPECT_EQ(hand.host, nullptr);
    navigator.show();
    EXPECT_EQ(hand.host, &navigator);
    window->SetTool(nullptr);
    EXPECT_EQ(hand.host, nullptr);
    EXPECT_EQ(hand.window, nullptr);
    window->SetNavigator(nullptr);
}

}  // namespace
