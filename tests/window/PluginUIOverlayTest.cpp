// The placing effects' overlays on the image view at start, drawn under the
// test display: the program's sun, rainbow and water (whose names the
// stand-in effects of the other window tests take) and the effects with
// direction lines.

#include "EffectWindowPicture.h"

#include "filters/aurora/Aurora.h"
#include "filters/lightning/Lightning.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"
#include "gpu/Decoration.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <vector>

using namespace Zelto;
using namespace Zelto::Window;
using namespace Zelto::Document::Filters;
using namespace PictureTest;

namespace {

// The first shape of the decoration with the id, as its own type.
template <class Shape>
const Shape* shapeOf(GPU::Decoration& decoration, int id)
{
    for (std::size_t i = 0; i < decoration.ShapeCount(); ++i)
        if (decoration.Shape(i)->id == id)
            if (auto* shape = dynamic_cast<const Shape*>(decoration.Shape(i)))
                return shape;
    return nullptr;
}

// A point an overlay draws, in the viewport's pixels (through the
// decoration's own transform), and the image point it stands for.
struct Mark
{
    const char* what;
    GPU::DPoint drawn;
    GPU::DPoint image;
};

GPU::DPoint drawnAt(GPU::Decoration& decoration, double x, double y)
{
    return GPU::AffineTransform::Map(decoration.Transform(), {x, y});
}

// The centre of a handle's inner square (left and top 3 pixels before it).
GPU::DPoint handleAt(GPU::Decoration& decoration, int id)
{
    const GPU::cShapeArea* area = shapeOf<GPU::cShapeArea>(decoration, id);
    return area ? drawnAt(decoration, area->rect.left + 3, area->rect.top + 3) : GPU::DPoint{-1e9, -1e9};
}

QSize documentSize(ToolFilter& effect)
{
    Document::WorkSpace* ws = effect.workSpace();
    return ws && ws->document() ? ws->document()->size() : QSize();
}

std::vector<Mark> sunMarks(ToolFilter& effect)
{
    auto& sun = static_cast<Sun&>(effect);
    const SunParams& p = sun.currentParams();
    GPU::Decoration& outline = sun.outlineDecoration();
    const GPU::cShapePie* disc = shapeOf<GPU::cShapePie>(outline, Sun::OutlinePie);
    const GPU::DPoint centre{double(p.cx), double(p.cy)};
    if (!disc)
        return {{"the disc", {-1e9, -1e9}, centre}};
    // The rim right of the centre, and the frame's top left handle, which
    // stands one pixel outside the rim's square.
    const GPU::DPoint rim = drawnAt(outline, disc->centre.x + disc->radius, disc->centre.y);
    const GPU::DPoint corner = handleAt(sun.handlesDecoration(), 1);
    return {{"the disc's centre", drawnAt(outline, disc->centre.x, disc->centre.y), centre},
            {"the disc's rim", rim, {centre.x + double(p.radius), centre.y}},
            {"the top left handle",
             {corner.x + 1, corner.y + 1},
             {centre.x - double(p.radius), centre.y - double(p.radius)}}};
}

std::vector<Mark> rainbowMarks(ToolFilter& effect)
{
    auto& rainbow = static_cast<Rainbow&>(effect);
    const RainbowParams& p = rainbow.currentParams();
    const QPointF points[3] = {p.pt0, p.pt1, p.pt2};
    const char* names[3] = {"the left handle", "the top handle", "the right handle"};
    std::vector<Mark> marks;
    for (int k = 0; k < 3; ++k)
        marks.push_back({names[k], handleAt(rainbow.handleDecoration(), k + 1), {points[k].x(), points[k].y()}});
    return marks;
}

std::vector<Mark> waterMarks(ToolFilter& effect)
{
    auto& water = static_cast<Water&>(effect);
    GPU::Decoration& horizon = water.horizonDecoration();
    const GPU::cShapeLine* line = shapeOf<GPU::cShapeLine>(horizon, Water::HorizonLine);
    const double row = water.horizonRow();
    const double width = documentSize(effect).width();
    if (!line)
        return {{"the horizon", {-1e9, -1e9}, {0, row}}};
    return {{"the horizon's left end", drawnAt(horizon, line->x1, line->y1), {0, row}},
            {"the horizon's right end", drawnAt(horizon, line->x2, line->y2), {width, row}}};
}

// The direction lines are drawn in image pixels through the decoration's
// transform: two image points show where any line would be.
std::vector<Mark> lineMarks(ToolFilter& effect)
{
    GPU::Decoration& lines = static_cast<TrunkToolFilter&>(effect).linesDecoration();
    const QSize size = documentSize(effect);
    const GPU::DPoint a{size.width() * 0.25, size.height() * 0.25}, b{size.width() * 0.75, size.height() * 0.75};
    return {{"a line point", drawnAt(lines, a.x, a.y), a}, {"another line point", drawnAt(lines, b.x, b.y), b}};
}

} // namespace

// At start the stored effect's placement is drawn where the picture is in
// the view's first fitted scale, not at 100 % from the view's corner: the
// window starts on the effect its settings name, on a picture larger than
// the view, and once the picture is fitted every point an overlay draws is
// its image point under the view's transform, and the overlay shows.
TEST_F(EffectWindowPicture, AtStartTheOverlaysSitOnTheFittedPicture)
{
    struct Case
    {
        int id;
        const char* name;
        std::function<PluginUI&()> show;
        std::vector<Mark> (*marks)(ToolFilter&);
        std::function<bool(ToolFilter&)> shows;
    };
    const Case cases[] = {
        {1, "sun", [this]() -> PluginUI& { return show<Sun>(1); }, &sunMarks,
         [](ToolFilter& e) { return static_cast<Sun&>(e).outlineDecoration().IsVisible(); }},
        {8, "rainbow", [this]() -> PluginUI& { return show<Rainbow>(8); }, &rainbowMarks,
         [](ToolFilter& e) { return static_cast<Rainbow&>(e).arcDecoration().IsVisible(); }},
        {2, "water", [this]() -> PluginUI& { return show<Water>(2); }, &waterMarks,
         [](ToolFilter& e) { return static_cast<Water&>(e).horizonDecoration().IsVisible(); }},
        // Their lines show only once drawn; the transform is there from the start.
        {3, "lightning", [this]() -> PluginUI& { return show<Lightning>(3); }, &lineMarks, nullptr},
        {9, "aurora", [this]() -> PluginUI& { return show<Aurora>(9); }, &lineMarks, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeHost(1600, 1200);
        // Each window starts as the process's first, which fits the picture.
        PluginUI::resetProcessFlags();
        PluginUI& w = c.show();
        DataView::ImageWindow* view = w.form().mainView;
        GPU::FastViewport* viewport = view->GetMasterViewport();
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->GetImageZoom() < 0.99; }, Zelto::Test::kHangLimitMs))
            << "the picture is fitted into the view: " << viewport->GetImageZoom();
        waitIdle();
        ToolFilter* bound = w.currentEffect();
        ASSERT_NE(bound, nullptr);
        if (c.shows) {
            EXPECT_TRUE(c.shows(*bound)) << "the overlay shows";
        }
        for (const Mark& m : c.marks(*bound)) {
            const GPU::DPoint want = viewport->ImageToViewport(m.image);
            EXPECT_NEAR(m.drawn.x, want.x, 0.5) << m.what << " at zoom " << viewport->GetImageZoom();
            EXPECT_NEAR(m.drawn.y, want.y, 0.5) << m.what << " at zoom " << viewport->GetImageZoom();
        }
        // Once the view has drawn the picture, for a person to look at.
        const QRgb corner = qRgb(1500 * 255 / 1599, 1150 * 255 / 1199, 96);
        (void)QTest::qWaitFor([&] { return showsColour(view, 1500, 1150, corner, 6); }, Zelto::Test::kHangLimitMs);
        save(qPrintable(QStringLiteral("overlay-at-start-%1.png").arg(QLatin1String(c.name))));
        window.reset();
        setEffectFactory(c.id, nullptr);
        effect = -1;
    }
}
