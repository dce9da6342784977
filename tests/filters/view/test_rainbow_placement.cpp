// The rainbow's bow placed with the mouse on an image window over a real
// workspace: the default bow, the handles dragged (never onto another
// point), the bow moved and turned, the overlays of each tool, and the
// shield painted with the marker.

#include "ViewFilterFixture.h"

#include "filters/tools/Circle.h"
#include "filters/rainbow/Rainbow.h"

#include "document/model/DocumentData.h"

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using namespace Zelto::DataView::Test;

namespace {

class RainbowPlacementTest : public Filters::Test::ViewFilterTest<Rainbow>
{
protected:
    RefPtr<Rainbow> makeFilter() override { return RefPtr<Rainbow>(new Rainbow(1)); }

    std::array<QPointF, 3> points() const
    {
        const RainbowParams& p = filter->currentParams();
        return {p.pt0, p.pt1, p.pt2};
    }
    QPoint viewOfPoint(int k) const
    {
        const QPointF p = points()[std::size_t(k)];
        return viewOf(p.x(), p.y());
    }
    void dragBy(const QPoint& from, const QPoint& by)
    {
        moveTo(from);
        settle();
        drag(from, from + by);
        settle();
    }
};

double distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

} // namespace

TEST_F(RainbowPlacementTest, TheDefaultBowIsCentredAndTheToolsShowTheirOverlays)
{
    // 800 x 600: 450 wide and 225 high, centred.
    const std::array<QPointF, 3> p = points();
    EXPECT_EQ(p[0], QPointF(175, 412.5));
    EXPECT_EQ(p[1], QPointF(400, 187.5));
    EXPECT_EQ(p[2], QPointF(625, 412.5));
    EXPECT_EQ(3, filterDecorationsOnTheViewport());
    EXPECT_FALSE(filter->arcDecoration().IsVisible());

    struct Case
    {
        std::uint32_t tool;
        int mode;
        int slot; // -1: not looked at
        bool overlays;
    };
    const Case cases[] = {
        {Rainbow::kPlacingTool, PenTool::ModeArc, -1, true},
        {Rainbow::kShieldMarker, PenTool::ModeHistoryBrush, 3, false},
        {Rainbow::kMarkerEraser, PenTool::ModeHistoryBrush, 5, false},
        {Rainbow::kPlacingTool, PenTool::ModeArc, -1, true},
    };
    for (const Case& c : cases) {
        select(c.tool);
        EXPECT_EQ(&filter->penTool(), window->GetTool()) << c.tool;
        EXPECT_EQ(c.mode, filter->penTool().cursorMode()) << c.tool;
        if (c.slot >= 0) {
            EXPECT_EQ(c.slot, filter->penTool().penSlots().currentPen()) << c.tool;
        }
        EXPECT_EQ(c.overlays, filter->arcDecoration().IsVisible()) << c.tool;
        EXPECT_EQ(c.overlays, filter->handleDecoration().IsVisible()) << c.tool;
    }
    EXPECT_EQ(filter->penTool().arcCircle().radius, 225.0);

    filter->DetachView();
    EXPECT_EQ(0, filterDecorationsOnTheViewport());
    filter->AttachView();
    EXPECT_EQ(3, filterDecorationsOnTheViewport());
}

TEST_F(RainbowPlacementTest, HandlesAreDraggedButNeverOntoAnotherPoint)
{
    select(Rainbow::kPlacingTool);
    const std::array<QPointF, 3> before = points();
    dragBy(viewOfPoint(1), QPoint(0, -40));
    EXPECT_NEAR(points()[1].x(), before[1].x(), 1e-9);
    EXPECT_NEAR(points()[1].y(), before[1].y() - 40, 1e-9);
    EXPECT_EQ(points()[0], before[0]);
    EXPECT_TRUE(filter->deferredUpdatePending());

    // pt0 moved in one step to 9 pixels from pt2 stays where it was; 12
    // is allowed.
    const QPointF pt0 = points()[0];
    const QPoint from = viewOfPoint(0), to = viewOf(points()[2].x() - 9, points()[2].y());
    moveTo(from);
    settle();
    press(from);
    moveTo(to);
    release(to);
    settle();
    EXPECT_EQ(points()[0], pt0);
    const QPoint nearer = viewOf(points()[2].x() - 12, points()[2].y()) - viewOfPoint(0);
    dragBy(viewOfPoint(0), nearer);
    EXPECT_NEAR(distance(points()[0], points()[2]), 12, 1e-9);

    // Points may leave the picture.
    dragBy(viewOfPoint(1), QPoint(0, -300));
    EXPECT_LT(points()[1].y(), 0);
}

TEST_F(RainbowPlacementTest, InsideTheBowMovesItOutsideTurnsIt)
{
    select(Rainbow::kPlacingTool);
    const std::array<QPointF, 3> before = points();
    // (400, 300) lies in the disc on the bow's side of the chord.
    dragBy(viewOf(400, 300), QPoint(30, 20));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(points()[std::size_t(k)].x(), before[std::size_t(k)].x() + 30, 1e-9) << k;
        EXPECT_NEAR(points()[std::size_t(k)].y(), before[std::size_t(k)].y() + 20, 1e-9) << k;
    }

    // Below the chord turns the bow about its middle: a quarter turn from
    // straight below the pivot to its left.
    const std::array<QPointF, 3> moved = points();
    const Circle circle(moved[0], moved[1], moved[2]);
    const QPointF pivot = circle.pivot();
    const QPoint from = viewOf(pivot.x(), pivot.y() + 200), to = viewOf(pivot.x() - 200, pivot.y());
    moveTo(from);
    settle();
    moveTo(from);
    press(from);
    settle();
    EXPECT_TRUE(filter->pivotDecoration().IsVisible()) << "the pivot shows while turning";
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
    settle();
    EXPECT_FALSE(filter->pivotDecoration().IsVisible());
    const std::array<QPointF, 3> turned = points();
    for (int k = 0; k < 3; ++k) {
        const QPointF d = moved[std::size_t(k)] - pivot;
        // y downwards: a quarter turn takes (dx, dy) to (-dy, dx).
        EXPECT_NEAR(turned[std::size_t(k)].x(), pivot.x() - d.y(), 1.5) << k;
        EXPECT_NEAR(turned[std::size_t(k)].y(), pivot.y() + d.x(), 1.5) << k;
    }
    EXPECT_NEAR(Circle(turned[0], turned[1], turned[2]).radius, circle.radius, 1e-6) << "the bow keeps its size";
}

TEST_F(RainbowPlacementTest, TheMarkerPaintsTheShieldAndCountsARevision)
{
    filter->pen().setPenSize(3, 30);
    select(Rainbow::kShieldMarker);
    const std::int32_t revision = filter->currentParams().strokesRevision;
    drag(viewOf(300, 300), viewOf(500, 300));
    settle();
    filter->waitIdle();
    settle();
    const DataStorage::DataChannel* shield = filter->shieldPyramid().channel(Strokes::ShieldChannel);
    ASSERT_TRUE(shield);
    std::uint8_t at = 0;
    ASSERT_TRUE(DataStorage::getData(*shield, DataStorage::Rect(400, 300, 401, 301), &at, 1));
    EXPECT_GT(at, 0);
    std::uint8_t far = 1;
    ASSERT_TRUE(DataStorage::getData(*shield, DataStorage::Rect(100, 100, 101, 101), &far, 1));
    EXPECT_EQ(far, 0);
    EXPECT_GT(filter->currentParams().strokesRevision, revision);
    // The painted points stay as they were.
    EXPECT_EQ(points()[1], QPointF(400, 187.5));
}
