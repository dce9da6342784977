// The pen tool on an image window, driven with the mouse and keys as a
// person would: stroke points with and without Shift, the brush popup, the
// brush outline at its thresholds and the pointers of the placement modes.

#include "dataview/ViewFixture.h"

#include "filters/tools/PenTool.h"

#include <QSignalSpy>

#include <vector>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;
using Zelto::Document::Filters::NodeInfo;
using Zelto::Document::Filters::PenSlots;
using Zelto::Document::Filters::PenTool;

namespace {

class PenToolTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetImagePivotZoom({400, 300}, 2.0);
        settle();
        QObject::connect(&tool, &PenTool::NewPoint, [this](NodeInfo& ni) { points.push_back(ni); });
        window->SetTool(&tool);
        settle();
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        WindowTest::TearDown();
    }
    QPointF imageAt(const QPoint& v) const
    {
        const DPoint p = window->ViewportToImage({double(v.x()), double(v.y())});
        return {p.x, p.y};
    }
    QPointF pointOf(const NodeInfo& ni) const { return {ni.x, ni.y}; }
    // Puts the real pointer there (the tool asks where it is for its
    // outline, the popup keys and the placement pointers) and hands the tool
    // the hover move, which the window passes on only to a tracking widget.
    void hover(const QPoint& v)
    {
        QCursor::setPos(gpu()->mapToGlobal(v));
        settle(20);
        bool handled = false;
        tool.MouseMove(v, Qt::NoButton, Qt::NoModifier, handled, 0, nullptr);
    }
    std::vector<std::uint32_t> kinds() const
    {
        std::vector<std::uint32_t> k;
        for (const NodeInfo& ni : points)
            k.push_back(ni.kind);
        return k;
    }

    PenSlots penSlots;
    PenTool tool{&penSlots};
    std::vector<NodeInfo> points;
};

} // namespace

TEST_F(PenToolTest, AStrokeIsBeginContinueEnd)
{
    const QPoint a(100, 100), b(140, 120);
    moveTo(a);
    press(a);
    moveTo((a + b) / 2);
    moveTo(b);
    release(b);
    ASSERT_EQ((std::vector<std::uint32_t>{1, 2, 2, 3}), kinds());
    EXPECT_EQ(imageAt(a), pointOf(points.front()));
    EXPECT_EQ(imageAt(b), pointOf(points.back()));
    for (const NodeInfo& ni : points) {
        EXPECT_EQ(0u, ni.mode);
        EXPECT_FALSE(ni.data.isValid());
    }
    EXPECT_TRUE(tool.hasPreviousStroke());
    EXPECT_FALSE(tool.isButtonHeld());

    // Shift-press after a finished stroke draws the straight segment from
    // the old end to the press point.
    points.clear();
    const QPoint c(60, 200);
    moveTo(c);
    press(c, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ((std::vector<std::uint32_t>{1, 2}), kinds());
    EXPECT_EQ(imageAt(b), pointOf(points[0]));
    EXPECT_EQ(imageAt(c), pointOf(points[1]));
    EXPECT_TRUE(points[0].modifiers & Qt::ShiftModifier);
    release(c, Qt::LeftButton, Qt::ShiftModifier);

    // Deactivation forgets the previous stroke.
    window->SetTool(nullptr);
    window->SetTool(&tool);
    points.clear();
    moveTo(a);
    press(a, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<std::uint32_t>{1}), kinds());
    release(a, Qt::LeftButton, Qt::ShiftModifier);
}

TEST_F(PenToolTest, ShiftLocksTheAxisOfTheDrag)
{
    // Mostly horizontal with Shift held: every point at the start's height.
    const QPoint a(100, 100);
    moveTo(a);
    press(a, Qt::LeftButton, Qt::ShiftModifier);
    for (const QPoint& d : {QPoint(20, 6), QPoint(40, -9), QPoint(60, 14)}) {
        bool handled = false;
        tool.MouseMove(a + d, Qt::LeftButton, Qt::ShiftModifier, handled, 0, nullptr);
        EXPECT_TRUE(handled);
    }
    bool handled = false;
    tool.MouseRelease(a + QPoint(70, 20), Qt::NoButton, Qt::ShiftModifier, Qt::LeftButton, handled, 0, nullptr);
    ASSERT_EQ(5u, points.size());
    for (const NodeInfo& ni : points)
        EXPECT_EQ(imageAt(a).y(), ni.y);
    EXPECT_EQ(imageAt(a + QPoint(70, 20)).x(), points.back().x);
    EXPECT_EQ(0, tool.axisLock());

    // Shift pressed mid-drag snaps one point at once; released, one
    // unsnapped point follows.
    points.clear();
    const QPoint b(200, 100);
    moveTo(b);
    press(b);
    moveTo(b + QPoint(5, 40));
    key(Qt::Key_Shift, Qt::ShiftModifier, true);
    key(Qt::Key_Shift, Qt::NoModifier, false);
    ASSERT_EQ((std::vector<std::uint32_t>{1, 2, 2, 2}), kinds());
    const QPointF moved = imageAt(b + QPoint(5, 40));
    EXPECT_EQ(QPointF(imageAt(b).x(), moved.y()), pointOf(points[2])) << "vertical lock keeps the start x";
    EXPECT_EQ(moved, pointOf(points[3]));
    release(b + QPoint(5, 40));
}

TEST_F(PenToolTest, BrushPopupOnlyFromPlainRightClicksInBrushModes)
{
    QSignalSpy popup(&tool, &PenTool::contextMenu);
    const QPoint p(150, 150);
    hover(p);
    bool handled = false;
    tool.MousePress(p, Qt::RightButton, Qt::NoModifier, Qt::RightButton, handled, 0, nullptr);
    EXPECT_TRUE(handled);
    EXPECT_EQ(0, popup.count()) << "queued until the event has finished";
    settle();
    EXPECT_EQ(1, popup.count());
    press(p, Qt::RightButton);
    release(p, Qt::RightButton);
    settle();
    EXPECT_EQ(2, popup.count());

    press(p, Qt::RightButton, Qt::ControlModifier);
    release(p, Qt::RightButton, Qt::ControlModifier);
    for (int mode : {1, 2, 3, 4, 5}) {
        tool.setCursorMode(mode);
        press(p, Qt::RightButton);
        release(p, Qt::RightButton);
    }
    settle();
    EXPECT_EQ(2, popup.count());

    tool.setCursorMode(6);
    key(Qt::Key_F10);
    settle();
    EXPECT_EQ(2, popup.count()) << "F10 wants Shift";
    key(Qt::Key_F10, Qt::ShiftModifier);
    key(Qt::Key_Menu);
    settle();
    EXPECT_EQ(4, popup.count());
    EXPECT_TRUE(points.empty());
}

TEST_F(PenToolTest, SlotLimits)
{
    struct Case
    {
        void (PenTool::*set)(int, int);
        int (PenSlots::*get)(int) const;
        int in, stored;
    };
    const Case cases[] = {
        {&PenTool::setPenSize, &PenSlots::penSize, 0, 1},     {&PenTool::setPenSize, &PenSlots::penSize, 1, 1},
        {&PenTool::setPenSize, &PenSlots::penSize, 500, 500}, {&PenTool::setHardness, &PenSlots::hardness, -5, 0},
        {&PenTool::setHardness, &PenSlots::hardness, 250, 100}, {&PenTool::setPressure, &PenSlots::pressure, 0, 1},
        {&PenTool::setPressure, &PenSlots::pressure, 1, 1},   {&PenTool::setOpacity, &PenSlots::opacity, 0, 1},
        {&PenTool::setOpacity, &PenSlots::opacity, 101, 100},
    };
    for (const Case& c : cases) {
        (tool.*c.set)(3, c.in);
        EXPECT_EQ(c.stored, (penSlots.*c.get)(3)) << c.in;
    }
    tool.setPenSize(11, 40);
    EXPECT_EQ(40, penSlots.penSize(11)) << "the size list grows for a higher slot";
}

TEST_F(PenToolTest, OutlineThresholds)
{
    window->SetImagePivotZoom({400, 300}, 1.0);
    settle();
    struct Case
    {
        int mode, size, hardness;
        bool cross, hardCircle, brushCircle;
        double hardRadius, brushRadius;
    };
    const Case cases[] = {
        {0, 5, 100, true, false, false, 0, 0},   {0, 6, 100, false, false, true, 0, 3},
        {0, 63, 100, false, false, true, 0, 31.5}, {0, 64, 100, true, false, true, 0, 32},
        {6, 100, 100, true, true, true, 48, 50}, {6, 100, 50, false, true, true, 25, 50},
        {6, 100, 5, true, false, true, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.size << " hardness " << c.hardness);
        tool.setCursorMode(c.mode);
        tool.setHardness(0, c.hardness);
        tool.setPenSize(0, c.size);
        GPU::Decoration& o = tool.outline();
        auto shape = [&o](int id) {
            for (size_t i = 0; i < o.ShapeCount(); ++i)
                if (o.Shape(i)->id == id)
                    return o.Shape(i);
            return static_cast<GPU::cDecoShape*>(nullptr);
        };
        EXPECT_EQ(c.cross, shape(PenTool::CrossShape)->visible);
        EXPECT_EQ(c.hardCircle, shape(PenTool::HardnessCircle)->visible);
        EXPECT_EQ(c.brushCircle, shape(PenTool::BrushCircle)->visible);
        if (c.hardCircle) {
            EXPECT_EQ(c.hardRadius, static_cast<GPU::cShapePie*>(shape(PenTool::HardnessCircle))->radius);
        }
        if (c.brushCircle) {
            EXPECT_EQ(c.brushRadius, static_cast<GPU::cShapePie*>(shape(PenTool::BrushCircle))->radius);
        }
    }
}

TEST_F(PenToolTest, PointersOfTheModes)
{
    const QPoint p(150, 150);
    hover(p);
    tool.setCursorMode(0);
    EXPECT_EQ(Qt::BlankCursor, gpu()->cursor().shape());
    EXPECT_TRUE(tool.outline().IsVisible());
    tool.setCursorMode(2);
    EXPECT_EQ(Qt::ArrowCursor, gpu()->cursor().shape());
    EXPECT_FALSE(tool.outline().IsVisible());
    tool.setCursorMode(1);
    EXPECT_EQ(Qt::BitmapCursor, gpu()->cursor().shape()) << "the bucket";

    // Arc mode with three collinear points: rotation everywhere but on the
    // handles, where the pointing hand shows.
    tool.setArcPoints({380, 290}, {390, 300}, {400, 310});
    tool.setCursorMode(5);
    EXPECT_EQ(-1, tool.arcCircle().radius);
    hover(p + QPoint(5, 0));
    EXPECT_TRUE(tool.overRotateArea());
    EXPECT_EQ(Qt::BitmapCursor, gpu()->cursor().shape());
    const DPoint h = window->ImageToViewport({390, 300});
    hover(QPoint(int(h.x) + 1, int(h.y)));
    EXPECT_EQ(1, tool.handleIndex());
    EXPECT_EQ(Qt::PointingHandCursor, gpu()->cursor().shape());

    // Inside a real arc on the side of its middle point: move.
    tool.setArcPoints({450, 300}, {400, 250}, {350, 300});
    const DPoint inside = window->ImageToViewport({400, 280});
    hover(QPoint(int(inside.x), int(inside.y)));
    EXPECT_TRUE(tool.overMoveArea());
    EXPECT_EQ(Qt::SizeAllCursor, gpu()->cursor().shape());
    const DPoint below = window->ImageToViewport({400, 310});
    hover(QPoint(int(below.x), int(below.y)));
    EXPECT_TRUE(tool.overRotateArea());
}
