// The grid and the pixel grid of a window's guide set: line positions from
// the origin and zoom, the thinning of dense grids, settings that give no
// grid at all, and the pixel grid's blocks and fading.

#include "GuideFixture.h"

#include <QElapsedTimer>

#include <limits>

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;
using Zelto::GPU::Decoration;

namespace {

class GridTest : public GuideWindowTest
{
protected:
    GridTest()
    {
        imageWidth = 400;
        imageHeight = 300;
    }
    // Positions along y of the horizontal lines in a list (x1 != x2).
    static std::vector<double> rows(const std::vector<DPoint>& list)
    {
        std::vector<double> out;
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            if (list[i].y == list[i + 1].y && list[i].x != list[i + 1].x)
                out.push_back(list[i].y);
        return out;
    }
    static std::vector<double> columns(const std::vector<DPoint>& list)
    {
        std::vector<double> out;
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            if (list[i].x == list[i + 1].x && list[i].y != list[i + 1].y)
                out.push_back(list[i].x);
        return out;
    }
    void showGrid()
    {
        guides()->gridVisible = true;
        guides()->BuildGrid(0);
    }
    const Decoration& grid() const { return guides()->gridDecoration[0]; }
    const Decoration& pixels() const { return guides()->pixelGridDecoration[0]; }
    // The image's top edge in view pixels, as the grid rounds it.
    double top() const
    {
        return master()->ImageRectToViewportRect(IRect(0, 0, imageWidth, imageHeight)).top;
    }
    double left() const
    {
        return master()->ImageRectToViewportRect(IRect(0, 0, imageWidth, imageHeight)).left;
    }
};

TEST_F(GridTest, HiddenGridIsAnEmptyInvisibleDecoration)
{
    guides()->BuildGrid(0);
    EXPECT_FALSE(grid().IsVisible());
    EXPECT_TRUE(lines(grid(), 1).empty());
    EXPECT_TRUE(lines(grid(), 2).empty());
    // A single-viewport window has no viewport 1: nothing happens there.
    guides()->BuildGrid(1);
    EXPECT_FALSE(guides()->secondViewportAttached);
}

TEST_F(GridTest, MainLinesEveryHundredPixelsWithThreeSubdivisions)
{
    placeImage(1.0, DPoint{0, 0});
    showGrid();
    EXPECT_TRUE(grid().IsVisible());
    const double y0 = top(), x0 = left();
    const auto main = rows(lines(grid(), 1));
    const auto minor = rows(lines(grid(), 2));
    ASSERT_FALSE(main.empty());
    // One view pixel before each multiple of 100 from the origin; never on
    // the image's own top edge.
    for (double y : main) {
        EXPECT_EQ(std::fmod(y - y0 + 1, 100.0), 0.0) << y;
        EXPECT_GT(y, y0);
    }
    for (size_t i = 1; i < main.size(); ++i)
        EXPECT_EQ(main[i] - main[i - 1], 100);
    ASSERT_GE(minor.size(), 3u);
    for (double y : minor)
        EXPECT_EQ(std::fmod(y - y0 + 1, 25.0), 0.0) << y;
    const auto mainX = columns(lines(grid(), 1));
    ASSERT_FALSE(mainX.empty());
    EXPECT_EQ(std::fmod(mainX[0] - x0 + 1, 100.0), 0.0);
}

TEST_F(GridTest, OriginShiftsTheLines)
{
    placeImage(1.0, DPoint{0, 0});
    guides()->gridVisible = true;
    guides()->SetOrigin(IPoint{30, 0});
    const auto mainX = columns(lines(grid(), 1));
    ASSERT_FALSE(mainX.empty());
    EXPECT_EQ(std::fmod(mainX[0] - left() - 30 + 1, 100.0), 0.0) << mainX[0];
}

TEST_F(GridTest, DenseGridsLoseSubdivisionsThenMainLines)
{
    struct Case
    {
        double zoom, spacing;
        double mainStep, minorParts;  // expected
    };
    const Case cases[] = {
        {0.1, 100, 10, 1},    // S = 10: neither S/4 nor S/2 is above 5
        {0.15, 100, 15, 2},   // S = 15: S/2 = 7.5
        {1.0, 4, 8, 1},       // S = 4: doubled to 8, every second line drawn
        {1.0, 1.5, 6, 1},     // doubled twice
    };
    guides()->gridVisible = true;
    for (const Case& c : cases) {
        placeImage(c.zoom, DPoint{0, 0});
        guides()->gridSpacing = c.spacing;
        guides()->BuildGrid(0);
        const auto main = rows(lines(grid(), 1));
        const auto minor = rows(lines(grid(), 2));
        ASSERT_GE(main.size(), 2u) << c.zoom;
        EXPECT_NEAR(main[1] - main[0], c.mainStep, 1e-9) << c.zoom << " " << c.spacing;
        if (c.minorParts == 1) {
            EXPECT_TRUE(minor.empty()) << c.zoom;
        } else {
            ASSERT_FALSE(minor.empty()) << c.zoom;
            for (double y : minor) {
                const double into = std::fmod(y - main[0] + 10 * c.mainStep, c.mainStep);
                EXPECT_NEAR(into, c.mainStep / c.minorParts, 1e-9) << c.zoom << " " << y;
            }
        }
    }
}

TEST_F(GridTest, SpacingWithoutLengthGivesNoGridAndReturns)
{
    // Each of these used to double a step of no length forever.
    struct Case
    {
        const char* name;
        double spacing;
        int units;
        double resolution;
    };
    const Case cases[] = {
        {"zero spacing", 0.0, 0, 72},
        {"negative spacing", -20.0, 0, 72},
        {"NaN spacing", std::numeric_limits<double>::quiet_NaN(), 0, 72},
        {"infinite spacing", std::numeric_limits<double>::infinity(), 0, 72},
        {"inches at zero resolution", 1.0, 1, 0},
        {"centimetres at negative resolution", 1.0, 3, -72},
    };
    placeImage(1.0, DPoint{0, 0});
    guides()->gridVisible = true;
    for (const Case& c : cases) {
        guides()->gridSpacing = c.spacing;
        guides()->gridUnits = c.units;
        guides()->resolution = DPoint{c.resolution, c.resolution};
        QElapsedTimer clock;
        clock.start();
        guides()->BuildGrid(0);
        EXPECT_LT(clock.elapsed(), 1000) << c.name;
        EXPECT_FALSE(grid().IsVisible()) << c.name;
        EXPECT_TRUE(lines(grid(), 1).empty()) << c.name;
        EXPECT_TRUE(lines(grid(), 2).empty()) << c.name;
        // Snapping to such a grid finds nothing either.
        int snapped[2] = {0, 0};
        const DPoint d = guides()->SnapPoint(DPoint{10.5, 10.5}, snapped, SnapGrid);
        EXPECT_EQ(d.x, 0) << c.name;
        EXPECT_EQ(snapped[0], 0) << c.name;
    }
}

TEST_F(GridTest, PixelGridFadesInFromItsMinimumZoom)
{
    guides()->pixelGridVisible = true;
    struct Case
    {
        double zoom;
        bool visible;
        float opacity;
    };
    const Case cases[] = {{5.9, false, 0.25f * 0.5f}, {6.0, true, 0.125f}, {9.0, true, 0.1875f}, {12.0, true, 0.25f},
                          {32.0, true, 0.25f}};
    for (const Case& c : cases) {
        placeImage(c.zoom, DPoint{0, 0});
        guides()->BuildPixelGrid(0);
        EXPECT_EQ(pixels().IsVisible(), c.visible) << c.zoom;
        auto& deco = const_cast<Decoration&>(pixels());
        EXPECT_FLOAT_EQ(deco.Shape(0)->opacity, c.opacity) << c.zoom;
        EXPECT_EQ(lines(pixels(), 1).empty(), !c.visible) << c.zoom;
    }
}

TEST_F(GridTest, PixelGridRowsFollowTheTileRounding)
{
    guides()->pixelGridVisible = true;
    placeImage(6.5, DPoint{0, 0});
    ASSERT_EQ(window->ImageToViewport({0, 0}).y, 0) << "the view starts at the image's top-left";
    guides()->BuildPixelGrid(0);
    const auto r = rows(lines(pixels(), 1));
    ASSERT_GE(r.size(), 8u);
    const double want[] = {0, 7, 13, 20, 26, 33, 39, 46};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(r[i], want[i]) << i;
    // Nothing at or below the viewport's height.
    const int vh = master()->GetViewportSizeI().height();
    for (double y : r)
        EXPECT_LT(y, vh);
}

TEST_F(GridTest, PixelGridLeavesOutTheImagesLastEdges)
{
    guides()->pixelGridVisible = true;
    placeImage(8.0, DPoint{double(imageWidth), double(imageHeight)});
    guides()->BuildPixelGrid(0);
    const DPoint end = window->ImageToViewport({double(imageWidth), double(imageHeight)});
    const auto r = rows(lines(pixels(), 1));
    const auto c = columns(lines(pixels(), 1));
    ASSERT_FALSE(r.empty());
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(r.back(), end.y - 8);
    EXPECT_EQ(c.back(), end.x - 8);
}

TEST_F(GridTest, GridAndPixelGridOnScreen)
{
    // A picture to look at: grid and subdivisions over the image, pixel grid
    // at zoom 8, with the rulers and a guideline.
    guides()->gridVisible = true;
    guides()->pixelGridVisible = true;
    guides()->gridSpacing = 10;
    guides()->rulersVisible = true;
    guides()->ShowGuides(true);
    guides()->SetGuides({guide(12, 0, 90), guide(0, 9, 0), guide(10, 10, 30)});
    window->resize(421, 320);
    settle(50);
    placeImage(8.0, DPoint{16, 12});
    window->SetImagePivot(DPoint{16, 12});
    settle(200);
    EXPECT_TRUE(grid().IsVisible());
    EXPECT_TRUE(pixels().IsVisible());
    saveArtifact(window->grab().toImage(), "dataview_grid_window.png");
    saveArtifact(gpu()->grabFramebuffer(), "dataview_grid.png");
}

}  // namespace
