// The rulers and their corner, switched on directly (the program never
// does): layout, the scale in several units, the units menu, the pointer
// mark, and a guideline pulled out of a ruler by hand.

#include "GuideFixture.h"

#include "dataview/CornerWidget.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/Ruler.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class RulerTest : public GuideWindowTest
{
protected:
    RulerTest()
    {
        imageWidth = 1200;
        imageHeight = 900;
    }
    void showRulers()
    {
        guides()->rulersVisible = true;
        relayout();
    }
    void relayout()
    {
        window->GetLayout()->setGeometry(window->rect());
        settle();
    }
    Ruler* top() const { return guides()->horizontalRuler; }
    Ruler* side() const { return guides()->verticalRuler; }
    // The scale as drawn, after a repaint.
    QImage scale(Ruler* r)
    {
        r->repaint();
        return r->Cache().toImage();
    }
    // The image's left edge in the horizontal ruler's pixmap: viewport x.
    double imageLeft() const
    {
        return master()->ImageRectToViewportRect(IRect(0, 0, imageWidth, imageHeight)).left;
    }
    // Which of the rows just above the bottom line a tick covers at x:
    // 3 for a major line or a mid tick, 2 for a minor tick, 0 for none.
    static int tickRows(const QImage& img, int x, const QColor& marks)
    {
        const int h = img.height();
        int n = 0;
        for (int y = h - 4; y <= h - 2; ++y)
            n += QColor(img.pixel(x, y)) == marks ? 1 : 0;
        return n;
    }
};

TEST_F(RulerTest, HiddenRulersTakeNoRoom)
{
    const QRect before = gpu()->geometry();
    relayout();
    EXPECT_FALSE(top()->isVisible());
    EXPECT_FALSE(side()->isVisible());
    EXPECT_FALSE(guides()->corner->isVisible());
    EXPECT_EQ(gpu()->geometry(), before);
}

TEST_F(RulerTest, ShownRulersFrameTheView)
{
    const QRect before = gpu()->geometry();
    showRulers();
    const int t = GuideSet::Thickness();
    ASSERT_EQ(t, 13);
    EXPECT_TRUE(top()->isVisible());
    EXPECT_TRUE(side()->isVisible());
    EXPECT_TRUE(guides()->corner->isVisible());
    EXPECT_EQ(gpu()->geometry().topLeft(), before.topLeft() + QPoint(t, t));
    EXPECT_EQ(guides()->corner->geometry(), QRect(before.topLeft(), QSize(t - 1, t - 1)));
    EXPECT_EQ(top()->geometry().left(), before.left() + t - 1);
    EXPECT_EQ(top()->height(), t);
    EXPECT_EQ(side()->width(), t);
    // The ruler's pixel 0 lies one pixel left of the view's.
    EXPECT_EQ(top()->mapTo(window.get(), QPoint(1, 0)).x(), gpu()->mapTo(window.get(), QPoint(0, 0)).x());
}

TEST_F(RulerTest, ScaleTicksInPixelsAndInches)
{
    showRulers();
    placeImage(1.0, DPoint{200, 200});
    // The zero label at the origin, well inside the ruler.
    guides()->SetOrigin(IPoint{100, 0});
    const QColor marks = guides()->rulerStyle.marks;
    const int P0 = int(imageLeft()) + 100;
    struct Tick
    {
        int dx, rows;
    };
    // Pixels at zoom 1: a label every 50, mid ticks every 10, minor every 5.
    QImage img = scale(top());
    for (const Tick t : {Tick{0, 3}, Tick{50, 3}, Tick{100, 3}, Tick{10, 3}, Tick{5, 2}, Tick{15, 2}, Tick{2, 0},
                         Tick{7, 0}})
        EXPECT_EQ(tickRows(img, P0 + 1 + t.dx, marks), t.rows) << "px " << t.dx;
    // Inches at 72 pixels per inch: a label per inch, quarters, and minor
    // ticks every 4.5 pixels (drawn: above 3.5).
    top()->UnitAction(1)->trigger();
    img = scale(top());
    for (const Tick t : {Tick{0, 3}, Tick{72, 3}, Tick{18, 3}, Tick{36, 3}, Tick{5, 2}, Tick{9, 2}, Tick{14, 2},
                         Tick{2, 0}})
        EXPECT_EQ(tickRows(img, P0 + 1 + t.dx, marks), t.rows) << "in " << t.dx;
    // The origin moves the zero label to its own column.
    top()->UnitAction(0)->trigger();
    guides()->SetOrigin(IPoint{120, 0});
    img = scale(top());
    EXPECT_EQ(tickRows(img, P0 + 21, marks), 3);
    EXPECT_EQ(tickRows(img, P0 + 71, marks), 3);
    EXPECT_EQ(tickRows(img, P0 + 26, marks), 2);
    EXPECT_EQ(tickRows(img, P0 + 1, marks), 3) << "120 - 20 = 100: the previous label";
}

TEST_F(RulerTest, FarZoomedOutLabelsStayFiftyPixelsApart)
{
    imageWidth = 20000;
    master()->DisconnectAll();
    image = picture(imageWidth, imageHeight);
    master()->ConnectSource(image.get(), {0, 0}, 0);
    showRulers();
    placeImage(0.01, DPoint{0, 0});
    const QColor marks = guides()->rulerStyle.marks;
    const int P0 = int(imageLeft());
    ASSERT_GE(P0 + 1, 0);
    const QImage img = scale(top());
    // 5000 image pixels per label: 50 view pixels; mid ticks every 10.
    EXPECT_EQ(tickRows(img, P0 + 1 + 50, marks), 3);
    EXPECT_EQ(tickRows(img, P0 + 1 + 100, marks), 3);
    EXPECT_EQ(tickRows(img, P0 + 1 + 10, marks), 3);
}

TEST_F(RulerTest, UnitsMenuChangesUnitsOnce)
{
    showRulers();
    QSignalSpy changed(window.get(), &ImageWindow::InternalAssistantChanged);
    // A right click opens the units menu; the person picks "mm".
    bool sawCurrentChecked = false;
    QTimer pick;
    pick.setSingleShot(true);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 7);
        sawCurrentChecked = menu->actions()[0]->isChecked() && !menu->actions()[2]->isChecked();
        menu->setActiveAction(menu->actions()[2]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    pick.start(100);
    QTest::mouseClick(handle(), Qt::RightButton, Qt::NoModifier, top()->mapTo(window.get(), QPoint(40, 5)));
    settle(50);
    EXPECT_TRUE(sawCurrentChecked);
    EXPECT_EQ(guides()->rulerStyle.units, 2);
    EXPECT_EQ(changed.count(), 1);
    // The same unit again changes nothing.
    side()->UnitAction(2)->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(top()->UnitAction(2)->text(), QStringLiteral("mm"));
}

TEST_F(RulerTest, SameStyleRepaintsNothing)
{
    showRulers();
    scale(top());
    scale(side());
    ASSERT_FALSE(top()->dirty);
    RulerStyle style;
    guides()->GetRulerStyle(style);
    guides()->SetRulerStyle(style);
    EXPECT_FALSE(top()->dirty);
    EXPECT_FALSE(side()->dirty);
    style.background = QColor(250, 240, 200);
    guides()->SetRulerStyle(style);
    EXPECT_TRUE(top()->dirty);
    EXPECT_TRUE(side()->dirty);
    const QImage img = scale(top());
    int background = 0;
    for (int x = 0; x < img.width(); ++x)
        background += QColor(img.pixel(x, 0)) == style.background ? 1 : 0;
    EXPECT_GT(background, img.width() / 2);
    guides()->corner->repaint();
    EXPECT_EQ(QColor(guides()->corner->grab().toImage().pixel(2, 2)), style.background);
    // A new resolution redraws the scale; the same one does not.
    guides()->SetResolution(guides()->GetResolution());
    EXPECT_FALSE(top()->dirty);
    guides()->SetResolution(DPoint{300, 300});
    EXPECT_TRUE(top()->dirty);
}

TEST_F(RulerTest, PointerMarkFollowsTheMouse)
{
    showRulers();
    RecordingTool tool;
    window->SetTool(&tool);
    const QColor mark = guides()->rulerStyle.mouseMark;
    const QPoint inView(120, 80);
    // Moving over the view moves the marks of both rulers.
    const QPoint g = gpu()->mapToGlobal(inView);
    QMouseEvent move(QEvent::MouseMove, QPointF(inView), QPointF(g), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(gpu(), &move);
    settle();

    QImage img = top()->grab().toImage();
    const int x = top()->mapFromGlobal(g).x();
    EXPECT_EQ(QColor(img.pixel(x, 2)), mark);
    img = side()->grab().toImage();
    const int y = side()->mapFromGlobal(g).y();
    EXPECT_EQ(QColor(img.pixel(2, y)), mark);
    // Out of the view the window passes (0, 0): no mark.
    guides()->SetMousePosition(QPoint(0, 0));
    img = top()->grab().toImage();
    EXPECT_NE(QColor(img.pixel(x, 2)), mark);
    window->SetTool(nullptr);
}

TEST_F(RulerTest, GuidelinePulledOutOfTheRulers)
{
    showRulers();
    placeImage(1.0, DPoint{300, 300});
    RecordingGuideTool tool(true);
    guides()->SetGuideTool(&tool);
    QSignalSpy changed(window.get(), &ImageWindow::InternalAssistantChanged);

    // A press in the ruler is kept when the ruler route is closed.
    QTest::mousePress(handle(), Qt::LeftButton, {}, side()->mapTo(window.get(), QPoint(5, 100)));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, side()->mapTo(window.get(), QPoint(5, 100)));
    EXPECT_FALSE(window->IsTemporaryActive());

    guides()->rulerGuides = true;
    const QPoint start = side()->mapTo(window.get(), QPoint(5, 100));
    // A click without a move creates nothing but still ends the tool's turn.
    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, start);
    settle();
    EXPECT_TRUE(guides()->Guides().empty());
    EXPECT_FALSE(window->IsTemporaryActive());
    EXPECT_TRUE(tool.titles.empty());

    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(window->IsTemporaryActive());
    EXPECT_EQ(window->TemporaryTool(), &tool);
    const QPoint target = view(321, 0) + QPoint(0, 60);
    QTest::mouseMove(handle(), winPos(QPoint(40, 100)));
    QTest::mouseMove(handle(), winPos(target));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, winPos(target));
    settle();
    EXPECT_FALSE(window->IsTemporaryActive()) << "the tool leaves with its one drag";
    ASSERT_EQ(guides()->Guides().size(), 1u);
    const Guideline& g = guides()->Guides()[0];
    EXPECT_EQ(g.x, 321);
    EXPECT_EQ(g.y, imageHeight / 2);
    EXPECT_EQ(g.angle, 90);
    EXPECT_TRUE(guides()->guidesVisible);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(tool.titles.size(), 1u);
    EXPECT_EQ(tool.titles[0], "New Guidelines");
    EXPECT_EQ(tool.documentText, QStringLiteral("321:450:90;"));

    // From the top ruler: a horizontal guideline at the pointer's y.
    const QPoint topStart = top()->mapTo(window.get(), QPoint(100, 5));
    const QPoint down = view(0, 333) + QPoint(50, 0);
    QTest::mousePress(handle(), Qt::LeftButton, {}, topStart);
    QTest::mouseMove(handle(), winPos(QPoint(100, 30)));
    QTest::mouseMove(handle(), winPos(down));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, winPos(down));
    settle();
    ASSERT_EQ(guides()->Guides().size(), 2u);
    EXPECT_EQ(guides()->Guides()[1].y, 333);
    EXPECT_EQ(guides()->Guides()[1].angle, 0);
    EXPECT_EQ(tool.documentText, QStringLiteral("321:450:90;600:333:0;"));

    // Dragged back onto the ruler (outside the image's visible part): dropped.
    QTest::mousePress(handle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(handle(), winPos(QPoint(40, 100)));
    QTest::mouseMove(handle(), start);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, start);
    settle();
    EXPECT_EQ(guides()->Guides().size(), 2u) << GuidelinesToText(guides()->Guides()).toStdString();
    EXPECT_EQ(tool.titles.size(), 2u);
    guides()->SetGuideTool(nullptr);
}

TEST_F(RulerTest, ControlStepsNewGuidelinesTowardZero)
{
    // A small image, centred with room around it.
    imageWidth = 200;
    imageHeight = 150;
    master()->DisconnectAll();
    image = picture(imageWidth, imageHeight);
    master()->ConnectSource(image.get(), {0, 0}, 0);
    showRulers();
    placeImage(1.0);
    RecordingGuideTool tool(true);
    guides()->SetGuideTool(&tool);
    guides()->rulerGuides = true;
    // Steps of ten image pixels, truncated toward zero on both sides of it.
    for (const auto& c : {std::make_pair(38, 30), std::make_pair(-38, -30), std::make_pair(-57, -50)}) {
        const QPoint start = side()->mapTo(window.get(), QPoint(5, 100));
        const QPoint target = view(c.first, 10);
        QTest::mousePress(handle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(handle(), winPos(QPoint(60, 100)));
        QTest::mouseMove(handle(), winPos(target));
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::ControlModifier, winPos(target));
        settle();
        ASSERT_FALSE(guides()->Guides().empty());
        EXPECT_EQ(guides()->Guides().back().x, c.second) << c.first;
    }
    guides()->SetGuideTool(nullptr);
}

TEST_F(RulerTest, RulersOnScreen)
{
    showRulers();
    placeImage(2.0, DPoint{100, 100});
    QImage sheet(420, 4 * 30, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int u : {0, 1, 2, 6}) {
        top()->UnitAction(u)->trigger();
        const QImage img = scale(top());
        p.drawImage(0, (u == 6 ? 3 : u) * 30, img);
    }
    p.end();
    saveArtifact(sheet, "dataview_rulers.png");
    saveArtifact(window->grab().toImage(), "dataview_rulers_window.png");
}

}  // namespace
