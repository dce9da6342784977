// The view controller: fit operations with and without the zoom range test,
// reset, nested view operations and the defaults without a viewport.

#include "ViewFixture.h"

#include <QSignalSpy>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class MultiViewportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app();
        widget.reset(new GPU::GPUWidget);
        widget->resize(200, 200);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        view.reset(new MultiViewport);
        view->SetGPUWidget(widget.get());
        viewport = new GPU::FastViewport;
        viewport->setVisible(true);
        view->SetViewport(0, viewport);
    }
    void TearDown() override
    {
        viewport->DisconnectAll();
        view.reset();
        widget.reset();
    }
    // An image of w x h in a viewport of vw x vh.
    void show(int w, int h, int vw, int vh)
    {
        viewport->DisconnectAll();
        viewport->SetViewportRect(IRect(0, 0, vw, vh));
        image = picture(w, h);
        viewport->ConnectSource(image.get(), {0, 0}, 0);
        settle();
    }

    std::unique_ptr<GPU::GPUWidget> widget;
    std::unique_ptr<MultiViewport> view;
    GPU::FastViewport* viewport = nullptr;
    std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(MultiViewportTest, FitsWithAndWithoutTheZoomRangeTest)
{
    enum Op { Whole, Width, Height, Filled };
    const struct Case
    {
        const char* name;
        int w, h, vw, vh;
        Op op;
        bool test;
        double zoom;
    } cases[] = {
        {"small view, bounded", 1000, 1000, 5, 5, Whole, true, 0.01},
        {"small view, unbounded", 1000, 1000, 5, 5, Whole, false, 0.005},
        {"width, 3 decimals", 3000, 10, 1000, 100, Width, true, 0.333},
        {"width, 6 decimals", 3000, 10, 1000, 100, Width, false, 0.333333},
        {"height", 10, 300, 100, 100, Height, false, 0.333333},
        {"filled crops the width", 200, 100, 100, 100, Filled, true, 1.0},
        {"filled crops the height", 100, 400, 100, 100, Filled, false, 1.0},
        {"whole, above the ladder", 4, 4, 1000, 1000, Whole, true, 64.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.w, c.h, c.vw, c.vh);
        switch (c.op) {
        case Whole:
            view->Fit2Viewport(c.test);
            break;
        case Width:
            view->FitWidth2Viewport(c.test);
            break;
        case Height:
            view->FitHeight2Viewport(c.test);
            break;
        case Filled:
            view->FitFilled2Viewport(c.test);
            break;
        }
        EXPECT_NEAR(view->GetImageZoom(), c.zoom, 1e-12);
    }
}

TEST_F(MultiViewportTest, FitRectangleEdges)
{
    show(400, 300, 100, 100);
    view->SetImagePivotZoom({200, 150}, 2.0, true);
    // An empty rectangle changes nothing.
    view->FitRect2Viewport(IRect(10, 10, 10, 10), true);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 2.0);
    // A rectangle of width 0: its height alone decides.
    view->FitRect2Viewport(IRect(50, 0, 50, 50), true);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 2.0);
    view->FitRect2Viewport(IRect(50, 0, 50, 25), true);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 4.0);
    // The pivot goes to the rectangle's centre.
    view->FitRect2Viewport(IRect(100, 100, 200, 150), true);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 1.0);
    EXPECT_NEAR(view->GetImagePivot().x, 150, 0.5);
    EXPECT_NEAR(view->GetImagePivot().y, 125, 0.5);

    // A viewport of 0 x 0 changes nothing.
    viewport->SetViewportRect(IRect(0, 0, 0, 0));
    view->FitRect2Viewport(IRect(0, 0, 40, 40), true);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 1.0);
}

TEST_F(MultiViewportTest, ResetCentresAtZoomOne)
{
    show(400, 300, 100, 100);
    view->SetImagePivotZoom({10, 10}, 3.0);
    view->Reset();
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 1.0);
    EXPECT_NEAR(view->GetImagePivot().x, 200, 0.5);
    EXPECT_NEAR(view->GetImagePivot().y, 150, 0.5);

    viewport->DisconnectAll();
    settle();
    EXPECT_FALSE(view->HasBaseImage());
    view->Reset();
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 1.0);
    EXPECT_DOUBLE_EQ(view->GetImagePivot().x, 0.0);
}

TEST_F(MultiViewportTest, ViewSlotsFromAViewSignalHandlerAreIgnored)
{
    show(400, 300, 100, 100);
    int nested = 0;
    QObject::connect(view.get(), &MultiViewport::ImageZoomed, [&](double) {
        ++nested;
        view->SetImageZoom(5.0);
        view->SetImagePivot({0, 0});
    });
    QSignalSpy zoomed(view.get(), &MultiViewport::ImageZoomed);
    view->SetImagePivotZoom({300, 200}, 2.0);
    EXPECT_GE(nested, 1);
    EXPECT_DOUBLE_EQ(view->GetImageZoom(), 2.0);
    EXPECT_NEAR(view->GetImagePivot().x, 300, 0.5);
    EXPECT_EQ(zoomed.count(), 1);
}

TEST_F(MultiViewportTest, RelaysViewSignalsAndSizes)
{
    show(400, 300, 100, 100);
    QSignalSpy moved(view.get(), &MultiViewport::ViewportMoved);
    QSignalSpy sized(view.get(), &MultiViewport::ViewportSized);
    QSignalSpy schemes(view.get(), &MultiViewport::EffectSchemeChanged);
    view->SetImagePivot({100, 100});
    EXPECT_EQ(moved.count(), 1);
    viewport->SetViewportRect(IRect(0, 0, 120, 90));
    ASSERT_EQ(sized.count(), 1);
    EXPECT_EQ(sized.at(0).at(0).value<ISize>(), (ISize{120, 90}));
    viewport->SetBackgroundColor(Qt::red);
    EXPECT_EQ(schemes.count(), 1);
    EXPECT_EQ(view->GetViewportSize(), (ISize{120, 90}));
    EXPECT_EQ(view->GetBaseImageRect(), IRect(0, 0, 400, 300));
    EXPECT_EQ(view->IndexOf(viewport), 0);
    EXPECT_EQ(view->IndexOf(nullptr), 2);
}

TEST(MultiViewportDefaults, AnswerWithoutAViewport)
{
    app();
    MultiViewport view;
    EXPECT_DOUBLE_EQ(view.GetImageZoom(), 1.0);
    EXPECT_DOUBLE_EQ(view.GetImageScale().y, 1.0);
    EXPECT_DOUBLE_EQ(view.GetImagePivot().x, 0.0);
    EXPECT_FALSE(view.HasBaseImage());
    EXPECT_EQ(view.GetBaseImageSize(), (ISize{0, 0}));
    EXPECT_EQ(view.GetViewport(2), nullptr);
    EXPECT_EQ(view.ViewportAt(QPoint(5, 5), true), nullptr);
    EXPECT_EQ(view.GetSplitMode(), 0);
    EXPECT_EQ(view.GetCurrentIndex(), 0);
    view.Fit2Viewport(true);
    view.SetImageZoom(3.0);
    EXPECT_DOUBLE_EQ(view.GetImageZoom(), 1.0);
}

}  // namespace
