// The ruler origin, dragged out of the rulers' corner by hand (the program
// never shows the rulers, so the test switches them on): rounding of the
// released point, the Control and Alt keys, snapping, the readout, a release
// outside the view, and the corner's double click.

#include "GuideFixture.h"

#include "dataview/CornerWidget.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/SetOriginTool.h"

#include <QLabel>

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

TEST(OriginRounding, HalvesGoAwayFromZeroOnBothSides)
{
    struct Case
    {
        DPoint p;
        int x, y;
    };
    const Case cases[] = {{{-2.5, 0.5}, -3, 1},     {{0.4, 0.6}, 0, 1},     {{-0.5, -0.49}, -1, 0},
                          {{123.5, 7.49}, 124, 7}, {{-40.0, 10.0}, -40, 10}, {{-39.6, -0.4}, -40, 0}};
    for (const Case& c : cases) {
        const IPoint o = SetOriginTool::OriginFor(c.p);
        EXPECT_EQ(o.x, c.x) << c.p.x;
        EXPECT_EQ(o.y, c.y) << c.p.y;
    }
}

class OriginToolTest : public GuideWindowTest
{
protected:
    void SetUp() override
    {
        GuideWindowTest::SetUp();
        guides()->rulersVisible = true;
        window->GetLayout()->setGeometry(window->rect());
        settle();
        placeImage(1.0);
        ASSERT_TRUE(corner()->isVisible());
    }
    CornerWidget* corner() const { return guides()->corner; }
    QPoint cornerPos() const { return corner()->mapTo(window.get(), QPoint(5, 5)); }
    // Presses in the corner, drags to image point (x, y) and releases there
    // with the given keys held.
    void dragOrigin(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(handle(), Qt::LeftButton, {}, cornerPos());
        ASSERT_TRUE(window->IsTemporaryActive());
        ASSERT_EQ(window->TemporaryTool(), &corner()->OriginTool());
        QTest::mouseMove(handle(), winPos(QPoint(20, 20)));
        QTest::mouseMove(handle(), winPos(view(x, y)));
        QTest::mouseRelease(handle(), Qt::LeftButton, m, winPos(view(x, y)));
        settle();
    }
    IPoint origin() const { return guides()->origin; }
};

TEST_F(OriginToolTest, ControlStepsTenPixelsAndRoundsNegativesAwayFromZero)
{
    dragOrigin(-38, 12, Qt::ControlModifier);
    EXPECT_EQ(origin().x, -30);
    EXPECT_EQ(origin().y, 10);
    EXPECT_FALSE(window->IsTemporaryActive()) << "the tool leaves with the release";
    dragOrigin(-45, -7, Qt::ControlModifier);
    EXPECT_EQ(origin().x, -40) << "not -39: no half pixel added before truncating";
    EXPECT_EQ(origin().y, 0);
}

TEST_F(OriginToolTest, AltTurnsSnappingOff)
{
    dragOrigin(-7, 3, Qt::AltModifier);
    EXPECT_EQ(origin().x, -7);
    EXPECT_EQ(origin().y, 3);
    // Without Alt the same point snaps onto the image's corner.
    dragOrigin(-3, 3);
    EXPECT_EQ(origin().x, 0);
    EXPECT_EQ(origin().y, 0);
    // And onto its centre lines.
    dragOrigin(98, 40);
    EXPECT_EQ(origin().x, 100);
    EXPECT_EQ(origin().y, 40);
}

TEST_F(OriginToolTest, CrosshairAndReadoutFollowTheDrag)
{
    SetOriginTool& tool = corner()->OriginTool();
    QTest::mousePress(handle(), Qt::LeftButton, {}, cornerPos());
    QTest::mouseMove(handle(), winPos(QPoint(20, 20)));
    QTest::mouseMove(handle(), winPos(view(50, 60)));
    EXPECT_TRUE(tool.IsDragging());
    EXPECT_TRUE(tool.Crosshair().IsVisible());
    EXPECT_TRUE(master()->IsConnected(const_cast<Zelto::GPU::Decoration*>(&tool.Crosshair())));
    MouseInfoPanel* panel = guides()->InfoPanel(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    const QString px = panel->Label()->text();
    EXPECT_TRUE(px.contains(QStringLiteral(">50px<"))) << px.toStdString();
    EXPECT_TRUE(px.contains(QStringLiteral(">60px<"))) << px.toStdString();
    // Percent of the image's width and height, whole numbers.
    guides()->rulerStyle.units = 6;
    QTest::mouseMove(handle(), winPos(view(50, 75)));
    const QString pr = panel->Label()->text();
    EXPECT_TRUE(pr.contains(QStringLiteral(">25%<"))) << pr.toStdString();
    EXPECT_TRUE(pr.contains(QStringLiteral(">50%<"))) << pr.toStdString();
    // Back over the corner (outside the view): the drag ends, the origin stays.
    QTest::mouseMove(handle(), cornerPos());
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, cornerPos());
    settle();
    EXPECT_EQ(origin().x, 0);
    EXPECT_EQ(origin().y, 0);
    EXPECT_FALSE(tool.IsDragging());
    EXPECT_FALSE(window->IsTemporaryActive());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(master()->IsConnected(const_cast<Zelto::GPU::Decoration*>(&tool.Crosshair())));
}

TEST_F(OriginToolTest, InfoPanelContentComesAndGoes)
{
    MouseInfoPanel* panel = guides()->InfoPanel(true);
    EXPECT_EQ(guides()->InfoPanel(false), panel);
    QLabel* first = panel->Label();
    EXPECT_EQ(panel->Label(), first);
    panel->ShowAt(QPoint(10, 10), -10);
    EXPECT_TRUE(panel->isVisible());
    panel->SetContent(nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->Content(), nullptr);
    QLabel* second = panel->Label();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(panel->Content(), second);
}

TEST_F(OriginToolTest, DoubleClickInTheCornerResetsTheOrigin)
{
    guides()->SetOrigin(IPoint{30, 40});
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, cornerPos());
    settle();
    EXPECT_EQ(origin().x, 0);
    EXPECT_EQ(origin().y, 0);
    // Already at the corner: nothing to repaint.
    guides()->horizontalRuler->repaint();
    ASSERT_FALSE(guides()->horizontalRuler->dirty);
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, cornerPos());
    settle();
    EXPECT_FALSE(guides()->horizontalRuler->dirty);
}

}  // namespace
