// The image window on the test display: its layout, the scroll bars in step
// with the view, the one deferred update after a burst of view changes, the
// wheel, and the floating progress widget.

#include "ViewFixture.h"

#include "dataview/ImageWindowLayout.h"
#include "support/Waits.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

// A widget that asks for a given height but accepts any.
class HintWidget : public QWidget
{
public:
    explicit HintWidget(int h) : hintHeight(h) {}
    QSize sizeHint() const override { return {60, hintHeight}; }
    int hintHeight;
};

class ImageWindowTest : public WindowTest
{
protected:
    QScrollBar* hbar() const { return window->GetLayout()->HorizontalScrollBar(); }
    QScrollBar* vbar() const { return window->GetLayout()->VerticalScrollBar(); }
    // The bars count in hundredths of a viewport pixel.
    void expectBarsInStep()
    {
        const DPoint origin = window->ImageToViewport({0, 0});
        const QSize view = master()->GetViewportSizeI();
        const double zoom = window->GetImageZoom();
        EXPECT_EQ(hbar()->value(), roundHalfAway(-100 * origin.x));
        EXPECT_EQ(vbar()->value(), roundHalfAway(-100 * origin.y));
        EXPECT_EQ(hbar()->maximum(), roundHalfAway(imageWidth * zoom * 100) - view.width() * 100);
        EXPECT_EQ(vbar()->maximum(), roundHalfAway(imageHeight * zoom * 100) - view.height() * 100);
        EXPECT_EQ(hbar()->pageStep(), view.width() * 100);
    }
};

TEST_F(ImageWindowTest, LaysOutBarsJointAndViewInsideTheFrame)
{
    // No skin is installed, so the classic one-pixel frame inset applies.
    const int vw = vbar()->sizeHint().width();
    const int hh = hbar()->sizeHint().height();
    const int R = 419, B = 319;
    EXPECT_EQ(vbar()->geometry(), QRect(QPoint(R - vw, 1), QPoint(R - 1, B - hh - 1)));
    EXPECT_EQ(window->GetLayout()->Joint()->geometry(), QRect(QPoint(R - vw, B - hh), QPoint(R - 1, B - 1)));
    EXPECT_EQ(hbar()->geometry(), QRect(QPoint(1, B - hh), QPoint(R - vw - 1, B - 1)));
    EXPECT_EQ(gpu()->geometry(), QRect(QPoint(1, 1), QPoint(R - vw - 2, B - hh - 2)));
    const auto rect = master()->ViewportRect();
    EXPECT_EQ(rect, IRect(0, 0, R - vw - 2, B - hh - 2));
    EXPECT_EQ(gpu()->objectName(), QStringLiteral("ImageWindowGPU"));
    EXPECT_EQ(master()->objectName(), QStringLiteral("ImageWindowMasterViewport"));

    // An inverted rectangle changes nothing, not even the layout's own.
    const QRect before = window->GetLayout()->geometry();
    window->GetLayout()->setGeometry(QRect(QPoint(50, 50), QPoint(10, 10)));
    EXPECT_EQ(window->GetLayout()->geometry(), before);
    EXPECT_EQ(gpu()->geometry().topLeft(), QPoint(1, 1));

    // The view keeps 131 x 131 pixels besides the bars.
    const QSize minimum = window->GetLayout()->minimumSize();
    EXPECT_EQ(minimum.width(), vbar()->minimumSizeHint().width() + 131);
}

TEST_F(ImageWindowTest, ScrollBarsFollowZoomAndPanAndMoveTheView)
{
    window->SetImageZoom(2.0);
    settle();
    expectBarsInStep();
    EXPECT_EQ(hbar()->singleStep(), 200);

    window->SetImagePivot({100, 80});
    settle();
    expectBarsInStep();

    // Stepping a bar moves the view by the step (a hundredth of a pixel per
    // unit) and the bar stays where it was put.
    const DPoint before = window->GetImagePivot();
    hbar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    const double pageImage = master()->GetViewportSizeI().width() / 2.0;
    EXPECT_NEAR(window->GetImagePivot().x, before.x + pageImage, 0.51);
    EXPECT_NEAR(window->GetImagePivot().y, before.y, 1e-9);
    expectBarsInStep();

    vbar()->setValue(vbar()->maximum());
    settle();
    const DRect visible = window->GetVisibleImageRect(false);
    EXPECT_NEAR(visible.bottom, imageHeight, 0.5);

    // At a zoom where the image fits, the bars have nothing to scroll.
    window->SetImageZoom(0.25);
    settle();
    EXPECT_LE(hbar()->maximum(), 0);
    EXPECT_LE(vbar()->maximum(), 0);
}

TEST_F(ImageWindowTest, ABurstOfViewChangesGivesOneDeferredUpdate)
{
    RecordingTool tool;
    window->SetTool(&tool);
    QSignalSpy deferred(window.get(), &ImageWindow::DefferedUpdate);
    settle(700);
    deferred.clear();
    tool.log.clear();
    // The quiet time is 100 ms; a machine too busy to keep the steps closer
    // than that legitimately sees the burst as several.
    QElapsedTimer clock;
    clock.start();
    qint64 longestGap = 0;
    for (int i = 0; i < 10; ++i) {
        const qint64 before = clock.elapsed();
        window->SetImageZoom(1.0 + 0.1 * i);
        settle(10);
        longestGap = std::max(longestGap, clock.elapsed() - before);
    }
    const bool steady = longestGap < 90;
    if (steady) {
        EXPECT_EQ(deferred.count(), 0);
    }
    // The update comes once the quiet time has passed, however late a loaded
    // machine runs the timer; then a little longer for a wrong second one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return deferred.count() > 0; }, Zelto::Test::kHangLimitMs));
    settle(200);
    if (steady) {
        EXPECT_EQ(deferred.count(), 1);
        EXPECT_EQ(tool.only("deferred").size(), 1u);
    }
    ASSERT_GE(deferred.count(), 1);
    const int settled = deferred.count();
    const size_t toolSettled = tool.only("deferred").size();
    EXPECT_EQ(tool.only("zoomed").size(), 9u) << "the first step keeps the zoom of 1";

    // A timeout without any change of the view emits nothing.
    window->RestartDeferredUpdate(false);
    settle(200);
    EXPECT_EQ(deferred.count(), settled);

    // A tool working only in the second viewport hears of no update here.
    tool.mask = 2;
    window->SetImageZoom(3.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return deferred.count() > settled; }, Zelto::Test::kHangLimitMs));
    EXPECT_EQ(deferred.count(), settled + 1);
    EXPECT_EQ(tool.only("deferred").size(), toolSettled);
}

TEST_F(ImageWindowTest, DraggingAScrollBarDefersTheUpdateUntilRelease)
{
    window->SetImageZoom(2.0);
    QSignalSpy deferred(window.get(), &ImageWindow::DefferedUpdate);
    settle(700);

    QStyleOptionSlider option;
    option.initFrom(hbar());
    option.orientation = Qt::Horizontal;
    option.minimum = hbar()->minimum();
    option.maximum = hbar()->maximum();
    option.sliderPosition = hbar()->sliderPosition();
    option.sliderValue = hbar()->value();
    option.pageStep = hbar()->pageStep();
    option.singleStep = hbar()->singleStep();
    const QRect knob = hbar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, hbar());
    const DPoint before = window->GetImagePivot();
    const QPoint grip = hbar()->mapTo(window.get(), knob.center());
    QTest::mouseMove(handle(), grip);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, grip);
    // The press drops whatever update the zoom or the first layout still had
    // pending, however late a loaded machine runs it: count from here.
    deferred.clear();
    for (int dx = 10; dx <= 30; dx += 10)
        QTest::mouseMove(handle(), grip + QPoint(dx, 0));
    settle(300);
    // The view moved at once, the update waits.
    EXPECT_GT(window->GetImagePivot().x, before.x);
    EXPECT_EQ(deferred.count(), 0);
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 0));
    settle(10);
    if (sinceRelease.elapsed() < 25) {
        EXPECT_EQ(deferred.count(), 0) << "the update waits 30 ms after the release";
    }
    // A starved process may run the 30 ms timer late, but it runs it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return deferred.count() > 0; }, Zelto::Test::kHangLimitMs));
    settle(300);
    EXPECT_EQ(deferred.count(), 1);
}

TEST_F(ImageWindowTest, WheelScrollsAndAltWheelZoomsAboutThePointer)
{
    window->SetImagePivotZoom({400, 300}, 2.0);
    settle();
    const QPoint at(100, 80);
    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        int delta;
        double dx, dy;  // view pixels
    } cases[] = {
        {"away scrolls up", Qt::NoModifier, 120, 0, -20},
        {"towards scrolls down", Qt::NoModifier, -120, 0, 20},
        {"ctrl away scrolls left", Qt::ControlModifier, 120, -20, 0},
        {"ctrl towards scrolls right", Qt::ControlModifier, -120, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DPoint before = window->GetImagePivot();
        EXPECT_FALSE(wheel(at, c.delta, c.modifiers));
        const DPoint after = window->GetImagePivot();
        EXPECT_NEAR(after.x - before.x, c.dx / 2, 0.51);
        EXPECT_NEAR(after.y - before.y, c.dy / 2, 0.51);
    }

    const DPoint under = window->ViewportToImage({double(at.x()), double(at.y())});
    wheel(at, 120, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 3.0);
    const DPoint still = window->ViewportToImage({double(at.x()), double(at.y())});
    EXPECT_NEAR(still.x, under.x, 1.0 / 3 + 1e-9);
    EXPECT_NEAR(still.y, under.y, 1.0 / 3 + 1e-9);
    wheel(at, -120, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 2.0);

    window->SetImageZoom(64);
    settle();
    const DPoint pivot = window->GetImagePivot();
    wheel(at, 120, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 64.0);
    EXPECT_DOUBLE_EQ(window->GetImagePivot().x, pivot.x);
}

TEST_F(ImageWindowTest, WheelOverAViewWithoutImageIsSwallowed)
{
    master()->DisconnectAll();
    settle();
    EXPECT_FALSE(window->HasBaseImage());
    EXPECT_EQ(hbar()->maximum(), 0);
    EXPECT_TRUE(wheel({50, 50}, 120));
    EXPECT_TRUE(wheel({50, 50}, 120, Qt::AltModifier));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.0);
}

TEST_F(ImageWindowTest, ProgressWidgetFloatsOverTheViewAndFollowsTheWindow)
{
    HintWidget small(10);
    window->SetProgressWidget(&small, 0);
    settle(20);
    ASSERT_TRUE(small.isVisible());
    EXPECT_EQ(small.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    EXPECT_EQ(small.geometry(), QRect(gpu()->mapToGlobal(QPoint(0, 0)), QSize(gpu()->width(), 24)));

    window->hide();
    settle();
    EXPECT_FALSE(small.isVisible());
    window->show();
    settle(20);
    EXPECT_TRUE(small.isVisible());

    // A tall widget keeps its own height; hidden windows defer the showing.
    HintWidget tall(40);
    window->hide();
    window->SetProgressWidget(&tall, 0);
    settle(20);
    EXPECT_FALSE(small.isVisible());
    EXPECT_FALSE(tall.isVisible());
    window->show();
    settle(20);
    ASSERT_TRUE(tall.isVisible());
    EXPECT_EQ(tall.geometry().size(), QSize(gpu()->width(), 40));
    window->SetProgressWidget(nullptr, 0);
    EXPECT_FALSE(tall.isVisible());

    // A widget that its parent's layout places is refused.
    QWidget panel;
    auto* column = new QVBoxLayout(&panel);
    auto* placed = new HintWidget(20);
    column->addWidget(placed);
    window->SetProgressWidget(placed, 0);
    settle(20);
    EXPECT_EQ(window->GetLayout()->ProgressWidget(), nullptr);
    EXPECT_FALSE(placed->isWindow());
}

TEST_F(ImageWindowTest, QueriesAnswerWithTheView)
{
    window->SetImagePivotZoom({400, 300}, 2.0);
    settle();
    EXPECT_TRUE(window->IsImageScrollable());
    EXPECT_TRUE(window->IsImageLargerThanViewport());
    const IPoint p = window->ImageToViewportPoint({400, 300});
    const DPoint d = window->ImageToViewport({400, 300});
    EXPECT_EQ(p.x, roundHalfAway(d.x));
    const IRect r = window->ImageRectToViewport(IRect(10, 10, 20, 20));
    EXPECT_EQ(r.width(), 20);
    const IRect back = window->ViewportRectToImage(r);
    EXPECT_EQ(back, IRect(10, 10, 20, 20));

    window->SetImageZoom(0.25);
    settle();
    EXPECT_FALSE(window->IsImageScrollable());
    EXPECT_TRUE(window->IsImageLargerThanViewport());
    saveArtifact(window->grab().toImage(), "dataview_window.png");
}

}  // namespace
