// The water's horizon tool on an image window: dragged by mouse it moves
// the line over the image and sets the angle at release; the line shows
// only over the Before view with strokes shown, and leaves the viewport
// when the effect detaches.

#include "ViewFilterFixture.h"

#include "filters/water/Water.h"

#include "gpu/Decoration.h"

#include <QComboBox>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using namespace Zelto::DataView::Test;

namespace {

class WaterHorizonTest : public Filters::Test::ViewFilterTest<Water>
{
protected:
    WaterHorizonTest()
    {
        docWidth = 400;
        docHeight = 301;
    }
    RefPtr<Water> makeFilter() override
    {
        host.comboPresets = &combo;
        return RefPtr<Water>(new Water(1));
    }
    const GPU::cShapeLine* line()
    {
        GPU::Decoration& d = filter->horizonDecoration();
        for (std::size_t i = 0; i < d.ShapeCount(); ++i)
            if (d.Shape(i)->id == Water::HorizonLine)
                return dynamic_cast<const GPU::cShapeLine*>(d.Shape(i));
        return nullptr;
    }
    // The image row the line is drawn at.
    double lineRow()
    {
        const GPU::cShapeLine* l = line();
        return l ? window->ViewportToImage({l->x1, l->y1}).y : -1.0;
    }
    QComboBox combo;
};

} // namespace

TEST_F(WaterHorizonTest, DraggingMovesTheLineAndTheReleaseSetsTheAngle)
{
    // The double cotangent of 45 degrees is a hair above 1: row 149.
    EXPECT_EQ(filter->horizonRow(), 149);
    select(Water::kHorizonTool);
    ASSERT_TRUE(filter->horizonDecoration().IsVisible());
    EXPECT_NEAR(lineRow(), 149, 0.01);
    const GPU::cShapeLine* l = line();
    ASSERT_TRUE(l);
    EXPECT_NEAR(window->ViewportToImage({l->x2, l->y2}).x - window->ViewportToImage({l->x1, l->y1}).x, 400, 0.01)
        << "the line spans the picture";

    // Press and move: the line follows, the angle stays.
    const float angle = filter->currentParams().horizonAngle;
    const QPoint from = viewOf(200, 150), mid = viewOf(260, 75), to = viewOf(120, 75);
    moveTo(from);
    press(from);
    moveTo(mid);
    settle();
    EXPECT_NEAR(lineRow(), 75, 1.0);
    EXPECT_EQ(filter->currentParams().horizonAngle, angle) << "moving never sets the angle";
    moveTo(to);
    release(to);
    settle();
    EXPECT_EQ(filter->horizonRow(), 75);
    EXPECT_NEAR(filter->currentParams().horizonAngle, Water::angleForRow(75, 301), 0.2);
    EXPECT_LT(filter->currentParams().horizonAngle, 45.f) << "a higher horizon looks further down";
    EXPECT_TRUE(filter->deferredUpdatePending());

    // A drag that ends below the picture puts the horizon at its height;
    // the angle a hair above 90 is clamped when the record is next read.
    drag(viewOf(200, 100), viewOf(200, 360));
    settle();
    EXPECT_EQ(filter->horizonRow(), 301);
    EXPECT_FLOAT_EQ(filter->currentParams().horizonAngle, Water::angleForRow(301, 301));
    EXPECT_GT(filter->currentParams().horizonAngle, 90.f);
}

TEST_F(WaterHorizonTest, TheLineShowsOverBeforeWithStrokesAndTheFirstPressBringsThemBack)
{
    select(Water::kHorizonTool);
    ASSERT_TRUE(filter->horizonDecoration().IsVisible());
    showStroke->setChecked(false);
    filter->UpdateDecoration();
    EXPECT_FALSE(filter->horizonDecoration().IsVisible());
    showStroke->setChecked(true);
    before->setChecked(false);
    filter->ShowStrokes(true);
    EXPECT_FALSE(filter->horizonDecoration().IsVisible()) << "the After view hides it";

    const QPoint at = viewOf(200, 200);
    moveTo(at);
    press(at);
    release(at);
    settle();
    EXPECT_TRUE(before->isChecked()) << "a press shows the picture the line is placed over";
    EXPECT_EQ(filter->horizonRow(), 200);
    showStroke->setChecked(false);
    filter->UpdateDecoration();
    press(at);
    settle();
    EXPECT_TRUE(showStroke->isChecked()) << "and the strokes with it";
    EXPECT_TRUE(filter->horizonDecoration().IsVisible());
    release(at);
    settle();

    GPU::FastViewport* viewport = window->GetMasterViewport();
    EXPECT_TRUE(viewport->IsConnected(&filter->horizonDecoration()));
    filter->DetachView();
    EXPECT_FALSE(viewport->IsConnected(&filter->horizonDecoration()));
    filter->AttachView();
    EXPECT_TRUE(viewport->IsConnected(&filter->horizonDecoration()));
}
