// The hand and the zoom tool driven with the mouse and keys on a window:
// pans, click zooms about the pointer, the zoom rectangle, the modifier
// keys and the cursors each state shows.

#include "ViewFixture.h"

#include "dataview/MoveTool.h"
#include "dataview/ZoomScale.h"

#include <QSignalSpy>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

bool sameCursor(const QCursor& a, const QCursor& b)
{
    return a.shape() == b.shape() && a.pixmap().toImage() == b.pixmap().toImage() && a.hotSpot() == b.hotSpot();
}

class ViewToolsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetImagePivotZoom({400, 300}, 1.0);
        settle();
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        WindowTest::TearDown();
    }
    bool showing(const QCursor& c) const { return sameCursor(gpu()->cursor(), c); }
    DPoint imageAt(const QPoint& v) const { return window->ViewportToImage({double(v.x()), double(v.y())}); }

    MoveTool hand;
    ZoomTool zoom;
};

TEST_F(ViewToolsTest, HandDragsTheImageUnderThePointer)
{
    window->SetImageZoom(2.0);
    window->SetTool(&hand);
    moveTo({100, 100});
    EXPECT_TRUE(showing(hand.Cursors().handOpen));
    const DPoint before = window->GetImagePivot();
    moveTo({100, 100});
    press({100, 100});
    EXPECT_TRUE(showing(hand.Cursors().handClose));
    moveTo({150, 100});
    moveTo({200, 100});
    release({200, 100});
    EXPECT_NEAR(window->GetImagePivot().x, before.x - 50, 0.51);
    EXPECT_NEAR(window->GetImagePivot().y, before.y, 1e-9);
    EXPECT_TRUE(showing(hand.Cursors().handOpen));
}

TEST_F(ViewToolsTest, APanThatChangesNothingSchedulesNoUpdate)
{
    window->SetImageZoom(0.25);
    window->SetTool(&hand);
    QSignalSpy deferred(window.get(), &ImageWindow::DefferedUpdate);
    settle(700);
    deferred.clear();
    drag({100, 100}, {180, 140});
    settle(300);
    EXPECT_EQ(deferred.count(), 0);
}

TEST_F(ViewToolsTest, HandWithControlOrAltClicksAStepAboutThePoint)
{
    window->SetTool(&hand);
    moveTo({120, 90});
    const DPoint under = imageAt({120, 90});
    key(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(hand.ZoomState(), 1);
    EXPECT_TRUE(showing(hand.Cursors().zoomIn));
    press({120, 90});
    release({120, 90});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.25);
    const DPoint still = imageAt({120, 90});
    EXPECT_NEAR(still.x, under.x, 1 / 1.25);
    EXPECT_NEAR(still.y, under.y, 1 / 1.25);
    key(Qt::Key_Control, Qt::NoModifier, false);
    EXPECT_EQ(hand.ZoomState(), 0);
    EXPECT_TRUE(showing(hand.Cursors().handOpen));

    key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(showing(hand.Cursors().zoomOut));
    press({120, 90});
    release({120, 90});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.0);
    // Escape drops the armed zoom.
    key(Qt::Key_Escape);
    EXPECT_EQ(hand.ZoomState(), 0);
    key(Qt::Key_Alt, Qt::NoModifier, false);
}

TEST_F(ViewToolsTest, AtTheEndOfTheScaleTheClickDoesNothing)
{
    window->SetImageZoom(ZoomScale::maximum());
    window->SetTool(&hand);
    moveTo({60, 60});
    key(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(showing(hand.Cursors().zoomNone));
    const DPoint pivot = window->GetImagePivot();
    press({60, 60});
    release({60, 60});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 64.0);
    EXPECT_DOUBLE_EQ(window->GetImagePivot().x, pivot.x);
    key(Qt::Key_Control, Qt::NoModifier, false);

    window->SetImageZoom(ZoomScale::minimum());
    key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(showing(hand.Cursors().zoomNone));
    key(Qt::Key_Alt, Qt::NoModifier, false);
}

TEST_F(ViewToolsTest, ZoomToolClicksAndShortDragsZoomInOneStep)
{
    window->SetTool(&zoom);
    moveTo({100, 100});
    EXPECT_TRUE(showing(zoom.Cursors().zoomIn));
    const DPoint under = imageAt({100, 100});
    press({100, 100});
    release({100, 100});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.25);
    EXPECT_NEAR(imageAt({100, 100}).x, under.x, 1 / 1.25);

    // 15 x 15 view pixels is still a click, at the release point.
    drag({100, 100}, {115, 115});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.5);
    EXPECT_FALSE(zoom.Rectangle().IsVisible());
}

TEST_F(ViewToolsTest, ZoomRectangleFillsTheView)
{
    window->SetTool(&zoom);
    const QPoint from(100, 100), to(125, 103);
    const IRect viewRect(from.x(), from.y(), to.x(), to.y());
    const IRect expected = window->ViewportRectToImage(viewRect);
    moveTo(from);
    press(from);
    moveTo({110, 101});
    EXPECT_FALSE(zoom.Rectangle().IsVisible()) << "shown only 20 view pixels away";
    moveTo(to);
    EXPECT_TRUE(zoom.Rectangle().IsVisible());
    release(to);
    EXPECT_FALSE(zoom.Rectangle().IsVisible());
    const ISize view = window->GetMultiViewport()->GetViewportSize();
    const double z = MultiViewport::ZoomRangeTest(
        std::min(double(view.width) / expected.width(), double(view.height) / expected.height()), true);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), z);
    EXPECT_NEAR(window->GetImagePivot().x, (expected.left + expected.right) / 2.0, 1.0);
    EXPECT_NEAR(window->GetImagePivot().y, (expected.top + expected.bottom) / 2.0, 1.0);
}

TEST_F(ViewToolsTest, ZoomRectangleOutsideTheImageZoomsNothing)
{
    window->SetImageZoom(0.25);
    window->SetTool(&zoom);
    // The 200 x 150 image sits in the middle; the corner is background.
    drag({2, 2}, {40, 30});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.25);
}

TEST_F(ViewToolsTest, ZoomToolWithAltZoomsOutAtTheRelease)
{
    window->SetImageZoom(2.0);
    window->SetTool(&zoom);
    moveTo({100, 100});
    key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(showing(zoom.Cursors().zoomOut));
    const DPoint under = imageAt({160, 140});
    drag({100, 100}, {160, 140}, Qt::AltModifier);
    EXPECT_FALSE(zoom.Rectangle().IsVisible());
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.75);
    EXPECT_NEAR(imageAt({160, 140}).x, under.x, 1 / 1.75);
    key(Qt::Key_Alt, Qt::NoModifier, false);
    EXPECT_TRUE(showing(zoom.Cursors().zoomIn));
}

TEST_F(ViewToolsTest, EscapeDropsTheZoomRectangle)
{
    window->SetTool(&zoom);
    moveTo({100, 100});
    press({100, 100});
    moveTo({150, 150});
    ASSERT_TRUE(zoom.Rectangle().IsVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(zoom.Rectangle().IsVisible());
    EXPECT_FALSE(zoom.IsPressed());
    release({150, 150});
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.0);
}

TEST_F(ViewToolsTest, ControlPansUntilTheButtonIsReleased)
{
    window->SetTool(&zoom);
    moveTo({100, 100});
    key(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(showing(zoom.Cursors().handOpen));
    const DPoint before = window->GetImagePivot();
    press({100, 100}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(showing(zoom.Cursors().handClose));
    moveTo({130, 100});
    // Control released during the pan: the pan goes on to the release.
    key(Qt::Key_Control, Qt::NoModifier, false);
    EXPECT_TRUE(zoom.IsHandActive());
    moveTo({160, 100});
    release({160, 100});
    EXPECT_NEAR(window->GetImagePivot().x, before.x - 60, 0.51);
    EXPECT_FALSE(zoom.IsHandActive());
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.0);

    // The next press draws a rectangle again.
    press({100, 100});
    moveTo({140, 140});
    EXPECT_TRUE(zoom.Rectangle().IsVisible());
    key(Qt::Key_Escape);
    release({140, 140});
}

TEST_F(ViewToolsTest, ControlAndAltExcludeEachOther)
{
    window->SetTool(&zoom);
    moveTo({100, 100});
    key(Qt::Key_Alt, Qt::AltModifier);
    key(Qt::Key_Control, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_TRUE(zoom.IsZoomOut());
    EXPECT_FALSE(zoom.IsHandActive());
    key(Qt::Key_Alt, Qt::ControlModifier, false);
    key(Qt::Key_Control, Qt::NoModifier, false);

    key(Qt::Key_Control, Qt::ControlModifier);
    key(Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_FALSE(zoom.IsZoomOut());
    EXPECT_TRUE(zoom.IsHandActive());
    key(Qt::Key_Control, Qt::AltModifier, false);
    key(Qt::Key_Alt, Qt::NoModifier, false);
}

TEST_F(ViewToolsTest, SwitchingToolsRestoresTheCursorStack)
{
    gpu()->setCursor(Qt::CrossCursor);
    window->SetTool(&zoom);
    moveTo({100, 100});
    EXPECT_TRUE(showing(zoom.Cursors().zoomIn));
    window->SetTool(&hand);
    moveTo({101, 100});
    EXPECT_TRUE(showing(hand.Cursors().handOpen));
    window->SetTool(nullptr);
    EXPECT_EQ(gpu()->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
