// The guide set's snapping engine through a tool, as a drag would use it:
// image edges, layer outlines, guidelines and the grid within 5 view pixels,
// the marker, and the wheel nudge.

#include "GuideFixture.h"

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class SnapTool : public AbstractTool
{
public:
    void UpdateCursor(int) override {}
    uint32_t GetSnapKinds() const override { return kinds; }
    uint32_t kinds = DefaultSnapKinds;
};

class SnappingTest : public GuideWindowTest
{
protected:
    void SetUp() override
    {
        GuideWindowTest::SetUp();
        placeImage(1.0);
        window->SetTool(&tool);
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        GuideWindowTest::TearDown();
    }
    DPoint snap(double x, double y)
    {
        const DPoint d = tool.SnapOffset({x, y});
        return {x + d.x, y + d.y};
    }
    SnapTool tool;
};

TEST_F(SnappingTest, ImageEdgesWithinFiveViewPixelsAtEveryZoom)
{
    struct Case
    {
        double zoom, x, y, wantX, wantY;
        int snappedX, snappedY;
    };
    const Case cases[] = {
        {1.0, 4.0, 70, 0, 70, 1, 0},       // 4 view pixels from the left edge
        {1.0, 5.0, 70, 0, 70, 1, 0},       // exactly 5 still snaps
        {1.0, 5.5, 70, 5.5, 70, 0, 0},     // out of reach
        {2.0, 2.5, 70, 0, 70, 1, 0},       // 5 view pixels are 2.5 image pixels at zoom 2
        {2.0, 2.6, 70, 2.6, 70, 0, 0},
        {1.0, 197, 148, 200, 150, 1, 1},   // a corner: both axes
        {0.5, 190.5, 60, 200, 60, 1, 0},   // 10 image pixels at zoom 0.5
    };
    for (const Case& c : cases) {
        placeImage(c.zoom);
        tool.ResetSnap();
        const DPoint q = snap(c.x, c.y);
        EXPECT_DOUBLE_EQ(q.x, c.wantX) << c.zoom << " " << c.x;
        EXPECT_DOUBLE_EQ(q.y, c.wantY) << c.zoom << " " << c.x;
        EXPECT_EQ(tool.snappedX, c.snappedX) << c.zoom << " " << c.x;
        EXPECT_EQ(tool.snappedY, c.snappedY) << c.zoom << " " << c.x;
    }
}

TEST_F(SnappingTest, EqualDistanceTakesTheLaterTargetAndWidensTheMarker)
{
    // The image's left edge at 0 and a layer edge at 8: x = 4 is 4 from both.
    guides()->SetLayerBounds({DRect{8, 30, 60, 50}});
    tool.kinds = SnapImage | SnapLayers;
    const DPoint q = snap(4, 100);
    EXPECT_EQ(q.x, 8);
    EXPECT_EQ(q.y, 100);
    EXPECT_TRUE(guides()->snapMarker.IsVisible());
    // One vertical marker line, spanning both x positions; the layer's
    // y range (30..50) widened to the snapped y.
    const auto marker = lines(guides()->snapMarker, 1);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(marker[0].x, window->ImageToViewport({0, 0}).x);
    EXPECT_EQ(marker[1].x, window->ImageToViewport({8, 0}).x);
    EXPECT_EQ(marker[0].y, window->ImageToViewport({0, 0}).y);
    EXPECT_EQ(marker[1].y, window->ImageToViewport({0, 150}).y);
}

TEST_F(SnappingTest, NothingInReachLeavesThePointAndShowsAnEmptyMarker)
{
    tool.snappedX = 1;
    const DPoint q = snap(100, 70);
    EXPECT_EQ(q.x, 100);
    EXPECT_EQ(q.y, 70);
    EXPECT_EQ(tool.snappedX, 0);
    EXPECT_EQ(tool.snappedY, 0);
    EXPECT_TRUE(guides()->snapMarker.IsVisible());
    EXPECT_TRUE(lines(guides()->snapMarker, 1).empty());
    tool.HideSnapMark();
    EXPECT_FALSE(guides()->snapMarker.IsVisible());
}

TEST_F(SnappingTest, GuidelinesSnapOnlyWhileShownAndVisible)
{
    guides()->SetGuides({guide(100, 0, 90), guide(0, 75, 0), guide(400, 0, 90)});
    EXPECT_EQ(snap(103, 20).x, 103) << "hidden guidelines are no targets";
    guides()->ShowGuides(true);
    const DPoint q = snap(103, 78);
    EXPECT_EQ(q.x, 100);
    EXPECT_EQ(q.y, 75);
    // A guideline outside the visible part has no segment and no pull.
    placeImage(4.0, DPoint{50, 75});
    guides()->SetGuides({guide(100, 0, 90), guide(160, 0, 90)});
    EXPECT_EQ(snap(159.5, 70).x, 159.5) << "x 160 lies outside the view: no segment, no pull";
    EXPECT_EQ(snap(99.5, 70).x, 100);
}

TEST_F(SnappingTest, ObliqueGuidelinePullsOnlyWhenNearerThanAxisTargets)
{
    guides()->ShowGuides(true);
    guides()->SetGuides({guide(100, 75, 45)});
    tool.kinds = SnapGuides;
    // 2 view pixels off the diagonal through (100, 75): the foot of the
    // perpendicular.
    const DPoint q = snap(101, 75);
    EXPECT_NEAR(q.x, 100.5, 1e-9);
    EXPECT_NEAR(q.y, 75.5, 1e-9);
    EXPECT_EQ(tool.snappedX, 1);
    EXPECT_EQ(tool.snappedY, 1);
    // Far from the line: nothing.
    const DPoint r = snap(120, 75);
    EXPECT_EQ(r.x, 120);
}

TEST_F(SnappingTest, GridSnapsToSubdivisionsFromTheOrigin)
{
    guides()->gridVisible = true;
    guides()->gridSpacing = 40;  // 4 subdivisions: every 10 pixels
    guides()->origin = IPoint{3, 0};
    tool.kinds = SnapGrid;
    const DPoint q = snap(31, 58);
    EXPECT_EQ(q.x, 33);
    EXPECT_EQ(q.y, 60);
    // Left of the origin the cell below is taken too.
    EXPECT_EQ(snap(-5, 100).x, -7);
}

TEST_F(SnappingTest, LockedAxisAndSwitchedOffSnappingNeverMove)
{
    tool.kinds = DefaultSnapKinds | SnapLockX;
    const DPoint q = snap(2, 3);
    EXPECT_EQ(q.x, 2);
    EXPECT_EQ(q.y, 0);
    guides()->snapping = false;
    EXPECT_FALSE(tool.CanSnap());
}

TEST_F(SnappingTest, WheelNudgeMovesTheSnappedAxisOnly)
{
    snap(3, 70);  // x snaps to the left edge
    ASSERT_EQ(tool.snappedX, 1);
    ASSERT_EQ(tool.snappedY, 0);
    tool.NudgeSnap(120);
    tool.NudgeSnap(120);
    EXPECT_EQ(snap(3, 70).x, -2);
    for (int i = 0; i < 10; ++i)
        tool.NudgeSnap(-120);
    EXPECT_EQ(snap(3, 70).x, 5) << "held at five pixels";
}

TEST_F(SnappingTest, ToolWithoutWindowDoesNotSnap)
{
    SnapTool idle;
    idle.snappedX = 1;
    const DPoint d = idle.SnapOffset({3, 3});
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(idle.snappedX, 1);
}

}  // namespace
