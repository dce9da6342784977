#pragma once
// An image window with its guide set on the test display, and helpers that
// place the image at a known spot and zoom.

#include "ViewFixture.h"

#include "dataview/GuideSet.h"
#include "dataview/GuideTool.h"

#include <QString>

#include <cmath>
#include <string>
#include <vector>

namespace Zelto {
namespace DataView {
namespace Test {

// A guide tool that records its commits as the document model would: the
// title of the undo step and the window's guidelines as document text.
class RecordingGuideTool : public GuideTool
{
public:
    explicit RecordingGuideTool(bool newGuideMode) : GuideTool(newGuideMode) {}
    void Commit(const QString& title) override
    {
        titles.push_back(title.toStdString());
        if (GuideSet* set = GuideSet::Of(window))
            documentText = GuidelinesToText(set->Guides());
    }
    std::vector<std::string> titles;
    QString documentText;
};

class GuideWindowTest : public WindowTest
{
protected:
    GuideWindowTest()
    {
        imageWidth = 200;
        imageHeight = 150;
    }
    void SetUp() override
    {
        ImageWindow::SetGuideSetFactory(&GuideSet::Create);
        WindowTest::SetUp();
        ASSERT_NE(guides(), nullptr);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        ImageWindow::SetGuideSetFactory(nullptr);
    }

    GuideSet* guides() const { return GuideSet::Of(window.get()); }
    // A viewport position in the image window's own coordinates, for
    // pointer events given to the window's native window (drags that start
    // in a ruler or the corner stay with that widget).
    QPoint winPos(const QPoint& viewportPos) const { return gpu()->mapTo(window.get(), viewportPos); }

    // Zooms to z about an image point at the view's centre (the image's
    // centre by default; a small image stays centred in the view).
    void placeImage(double z, DPoint pivot = DPoint{-1, -1})
    {
        if (pivot.x < 0)
            pivot = DPoint{imageWidth / 2.0, imageHeight / 2.0};
        window->SetImagePivotZoom(pivot, z, false);
        settle();
        ASSERT_DOUBLE_EQ(window->GetImageZoom(), z);
    }
    QPoint view(double ix, double iy) const
    {
        const DPoint v = window->ImageToViewport({ix, iy});
        return QPoint(roundHalfAway(v.x), roundHalfAway(v.y));
    }
    static Guideline guide(double x, double y, float angle)
    {
        Guideline g;
        g.x = x;
        g.y = y;
        g.angle = angle;
        return g;
    }
    // The view-pixel line list of a decoration shape.
    static std::vector<DPoint> lines(const GPU::Decoration& d, int id)
    {
        auto& deco = const_cast<GPU::Decoration&>(d);
        for (size_t i = 0; i < deco.ShapeCount(); ++i)
            if (auto* s = dynamic_cast<GPU::cShapeDots*>(deco.Shape(i)))
                if (s->id == id)
                    return s->points;
        return {};
    }
};

}  // namespace Test
}  // namespace DataView
}  // namespace Zelto
