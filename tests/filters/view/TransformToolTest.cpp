// The transform tool on an image window, driven with the mouse and keys as a
// person would: moving, scaling from edges and corners, mirroring,
// rotating, the proportional switch and scrolling while dragging outside.

#include "dataview/ViewFixture.h"
#include "support/Waits.h"

#include "filters/tools/TransformTool.h"

#include <QSignalSpy>

#include <cmath>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class TransformToolTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetImagePivotZoom({400, 300}, 1.0);
        settle();
        tool.addDecoration(&content);
        content.Reset(9, true, 4, 1.0f);
        content.AddArea(0, true, 1, 0, 0, 99, 79);
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        WindowTest::TearDown();
    }
    // A 100 x 80 frame centred at image (400, 300), installed and enabled.
    void install(double angle = 0, double sx = 1, double sy = 1)
    {
        tool.setFrame(QSize(100, 80), 400, 300, angle, sx, sy);
        tool.setProportional(false);
        tool.setEnabled(true);
        window->SetTool(&tool);
        settle();
    }
    // The view position of a frame point under the current placement.
    QPoint viewOf(double fx, double fy)
    {
        double ix, iy;
        tool.placement().map(fx, fy, ix, iy);
        const DPoint v = window->ImageToViewport({ix, iy});
        return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
    }
    DPoint imageOf(double fx, double fy)
    {
        double ix, iy;
        tool.placement().map(fx, fy, ix, iy);
        return {ix, iy};
    }
    void dragSteps(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = Qt::NoModifier, int steps = 4)
    {
        moveTo(from);
        press(from, Qt::LeftButton, m);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(handle(), inWindow(from + (to - from) * i / steps));
        release(to, Qt::LeftButton, m);
        settle();
    }

    TransformTool tool;
    GPU::Decoration content;
};

} // namespace

TEST_F(TransformToolTest, DragInsideMovesTheFrameAndReportsOnce)
{
    install();
    QSignalSpy changed(&tool, &TransformTool::transformChanged);
    const QPoint start = viewOf(50, 40);
    dragSteps(start, start + QPoint(30, -20));
    EXPECT_EQ(1, changed.count());
    const DPoint corner = imageOf(0, 0);
    EXPECT_DOUBLE_EQ(350 + 30, corner.x);
    EXPECT_DOUBLE_EQ(260 - 20, corner.y);
    // The content decoration follows the placement in view pixels.
    double vx, vy;
    content.Transform().map(0, 0, vx, vy);
    const DPoint expected = window->ImageToViewport(corner);
    EXPECT_NEAR(expected.x, vx, 1e-9);
    EXPECT_NEAR(expected.y, vy, 1e-9);
    // matrix() moves the pivot to the centre without changing the mapping.
    double mx, my;
    tool.matrix().map(100, 80, mx, my);
    EXPECT_DOUBLE_EQ(450 + 30, mx);
    EXPECT_DOUBLE_EQ(340 - 20, my);
}

TEST_F(TransformToolTest, NoSignalWithoutAChange)
{
    install();
    QSignalSpy changed(&tool, &TransformTool::transformChanged);
    const QPoint start = viewOf(50, 40);
    moveTo(start);
    press(start);
    release(start);
    // Away and back again before the release.
    moveTo(start);
    press(start);
    moveTo(start + QPoint(25, 10));
    moveTo(start);
    release(start);
    settle();
    EXPECT_EQ(0, changed.count());
    // A disabled tool ignores the mouse altogether.
    tool.setEnabled(false);
    dragSteps(start, start + QPoint(20, 20));
    EXPECT_EQ(0, changed.count());
    EXPECT_DOUBLE_EQ(400, tool.centre().x);
}

TEST_F(TransformToolTest, EdgesScaleOneAxisCornersBoth)
{
    struct Case
    {
        const char* name;
        double fx, fy;  // the grabbed frame point
        QPoint by;
        bool proportional;
        double sx, sy;
    };
    const Case cases[] = {
        {"top handle", 50, 0, {7, -40}, false, 1, 1.5},
        {"left handle", 0, 40, {-50, 9}, false, 1.5, 1},
        {"bottom edge between handles", 20, 80, {0, 40}, false, 1, 1.5},
        {"corner, free", 100, 80, {50, 20}, false, 1.5, 1.25},
        // Proportional: the axis with the larger relative change leads.
        {"corner, proportional", 100, 80, {50, 20}, true, 1.5, 1.5},
        {"right handle, proportional", 100, 40, {-50, 0}, true, 0.5, 0.5},
        // Past the opposite side the axis mirrors.
        {"right handle past the left edge", 100, 40, {-150, 0}, false, -0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install();
        tool.setProportional(c.proportional);
        QSignalSpy changed(&tool, &TransformTool::transformChanged);
        const QPoint from = viewOf(c.fx, c.fy);
        dragSteps(from, from + c.by);
        EXPECT_EQ(1, changed.count());
        EXPECT_NEAR(c.sx, tool.scaleX(), 1e-9);
        EXPECT_NEAR(c.sy, tool.scaleY(), 1e-9);
        window->SetTool(nullptr);
    }
}

TEST_F(TransformToolTest, AltDragRotatesInStepsOfFive)
{
    install();
    QSignalSpy changed(&tool, &TransformTool::transformChanged);
    // From right of the frame, outside it, a quarter turn around its centre.
    const QPoint centre = viewOf(50, 40);
    const QPoint from = centre + QPoint(120, 0);
    moveTo(from);
    press(from, Qt::LeftButton, Qt::AltModifier);
    QPoint at = from;
    for (int a = 0; a <= 100; a += 10) {
        const double r = a * M_PI / 180 + 0.02;
        at = centre + QPoint(int(std::lround(120 * std::cos(r))), int(std::lround(120 * std::sin(r))));
        QTest::mouseMove(handle(), inWindow(at));
        // QTest moves carry no modifiers: hand the held Alt to the tool too.
        bool handled = false;
        tool.MouseMove(at, Qt::LeftButton, Qt::AltModifier, handled, 0, nullptr);
        EXPECT_EQ(0, std::fmod(tool.angle(), 5.0)) << tool.angle();
        EXPECT_LE(std::fabs(tool.angle()), 180);
    }
    release(at, Qt::LeftButton, Qt::AltModifier);
    settle();
    EXPECT_EQ(1, changed.count());
    EXPECT_NEAR(100, tool.angle(), 5);
    // The centre of the frame stays where it was.
    const DPoint c = imageOf(50, 40);
    EXPECT_NEAR(400, c.x, 1e-9);
    EXPECT_NEAR(300, c.y, 1e-9);
}

TEST_F(TransformToolTest, AltInTheMiddleOfACornerDragKeepsTheContent)
{
    install();
    const QPoint from = viewOf(100, 80);
    moveTo(from);
    press(from);
    moveTo(from + QPoint(20, 16));
    const DPoint before = imageOf(0, 0);
    QTest::mouseMove(handle(), inWindow(from + QPoint(20, 16)));
    key(Qt::Key_Alt, Qt::AltModifier, true);
    EXPECT_DOUBLE_EQ(50, tool.pivot().x) << "the pivot moved to the frame centre";
    EXPECT_DOUBLE_EQ(40, tool.pivot().y);
    const DPoint after = imageOf(0, 0);
    EXPECT_NEAR(before.x, after.x, 1e-9);
    EXPECT_NEAR(before.y, after.y, 1e-9);
    key(Qt::Key_Alt, Qt::NoModifier, false);
    release(from + QPoint(20, 16));
}

TEST_F(TransformToolTest, ProportionalSwitch)
{
    install(0, 2, -3);
    QSignalSpy changed(&tool, &TransformTool::transformChanged);
    tool.setProportional(true);
    EXPECT_EQ(2, tool.scaleX());
    EXPECT_EQ(-2, tool.scaleY());
    EXPECT_EQ(1, changed.count());
    tool.setProportional(true);
    EXPECT_EQ(1, changed.count()) << "no change, no signal";
}

TEST_F(TransformToolTest, HandleBoxesOnASmallFrame)
{
    // A 6 x 6 frame at zoom 1: each handle box reaches 8 view pixels before
    // its handle and min(6/3, 8) = 2 after it.
    tool.setFrame(QSize(6, 6), 400, 300, 0, 1, 1);
    tool.setEnabled(true);
    window->SetTool(&tool);
    settle();
    const DPoint topLeft = window->ImageToViewport({397, 297});
    struct Probe
    {
        double dx, dy;
        TransformTool::Zone zone;
    };
    const Probe probes[] = {
        {-8, -8, TransformTool::ZoneTopLeft},         {1.9, 1.9, TransformTool::ZoneTopLeft},
        {-8.1, 0, TransformTool::ZoneOutside},        {6 + 1.9, 6 + 1.9, TransformTool::ZoneBottomRight},
        {3, -8, TransformTool::ZoneTop},              {6, 3, TransformTool::ZoneRight},
        // Past the boxes, the edge band reaches 5 view pixels out.
        {6 + 2.1, 6 + 2.1, TransformTool::ZoneRight}, {6 + 5.1, 6 + 2.1, TransformTool::ZoneOutside},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.dx << ", " << p.dy);
        EXPECT_EQ(p.zone, tool.HitTest({topLeft.x + p.dx, topLeft.y + p.dy}));
    }
    // A grab on a handle box outside the frame starts on the border.
    tool.HitTest({topLeft.x - 5, topLeft.y - 3});
    EXPECT_EQ(5, tool.grabOffset().x);
    EXPECT_EQ(3, tool.grabOffset().y);
}

TEST_F(TransformToolTest, PointerShapesFollowZonesAndMirroring)
{
    install();
    struct Probe
    {
        double fx, fy;
        Qt::CursorShape shape;
    };
    const Probe probes[] = {{50, 40, Qt::SizeAllCursor}, {0, 0, Qt::SizeFDiagCursor}, {100, 0, Qt::SizeBDiagCursor},
                            {50, 0, Qt::SizeVerCursor},  {0, 40, Qt::SizeHorCursor}};
    for (const Probe& p : probes) {
        const QPoint v = viewOf(p.fx, p.fy);
        tool.HitTest({double(v.x()), double(v.y())});
        EXPECT_EQ(p.shape, gpu()->cursor().shape()) << p.fx << "," << p.fy;
    }
    // Mirrored in x, the top-left handle resizes along the other diagonal.
    install(0, -1, 1);
    const QPoint v = viewOf(0, 0);
    tool.HitTest({double(v.x()), double(v.y())});
    EXPECT_EQ(Qt::SizeBDiagCursor, gpu()->cursor().shape());
    // Outside the frame: the rotation pointer (a pixmap).
    tool.HitTest({double(v.x() - 60), double(v.y() - 60)});
    EXPECT_EQ(Qt::BitmapCursor, gpu()->cursor().shape());
}

TEST_F(TransformToolTest, DraggingBeyondTheViewScrollsIt)
{
    install();
    const DPoint pivot = window->GetImagePivot();
    const QSize view = master()->GetViewportSizeI();
    const QPoint from = viewOf(50, 40);
    moveTo(from);
    press(from);
    QTest::mouseMove(handle(), inWindow(QPoint(view.width() - 5, from.y())));
    QTest::mouseMove(handle(), inWindow(QPoint(view.width() + 30, from.y())));
    EXPECT_TRUE(tool.isScrolling());
    EXPECT_EQ(6, tool.scrollStep().x);
    // The scroll timer's first steps.
    (void)QTest::qWaitFor([&] { return window->GetImagePivot().x > pivot.x + 6; }, Zelto::Test::kHangLimitMs);
    EXPECT_GT(window->GetImagePivot().x, pivot.x + 6) << "the view moved right in steps";
    EXPECT_EQ(0, std::fmod(window->GetImagePivot().x - pivot.x, 6.0));
    release(QPoint(view.width() + 30, from.y()));
    EXPECT_FALSE(tool.isScrolling());
}
