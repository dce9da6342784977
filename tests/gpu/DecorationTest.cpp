// Decorations and selection outlines without drawing: bounds, hit tests,
// view geometry, dirty cells, batching signals, the outline's layout and
// pieces, and the matrix helpers they rest on.

#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GLFixture.h"
#include "gpu/GridFixtures.h"
#include "gpu/SelectionOutline.h"
#include "datastorage/PlaneTransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using namespace Zelto;
using namespace Zelto::GPU;
using namespace Zelto::DataStorage;
using IRect = Zelto::Detail::RectT<int>;

namespace {

void expectRect(const DRect& r, double l, double t, double rr, double b, const char* what = "")
{
    EXPECT_DOUBLE_EQ(r.left, l) << what;
    EXPECT_DOUBLE_EQ(r.top, t) << what;
    EXPECT_DOUBLE_EQ(r.right, rr) << what;
    EXPECT_DOUBLE_EQ(r.bottom, b) << what;
}

DAffineTransform translation(double x, double y)
{
    DAffineTransform t;
    t.m[6] = x;
    t.m[7] = y;
    return t;
}

DAffineTransform scale(double s, double x = 0, double y = 0)
{
    DAffineTransform t;
    t.m = {s, 0, 0, 0, s, 0, x, y, 1};
    return t;
}

class DecorationTest : public ::testing::Test
{
protected:
    void SetUp() override { Zelto::GPU::Test::app(); }
    // One paint test's worth of preparation against a 320 x 240 view.
    bool prepare(Decoration& d, RectSet& dirty, int* requests = nullptr)
    {
        int none = 0;
        return d.PrepareDraw(viewport, dirty, IRect(0, 0, 320, 240), false, requests ? requests : &none);
    }
    FastViewport viewport;
};

}  // namespace

TEST(AffineHelpers, BoundsInverseAndScale)
{
    DAffineTransform rot;  // (x, y) -> (-y, x)
    rot.m = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    DRect out;
    EXPECT_FALSE(AffineTransform::MapRectBounds(rot, DRect{0, 0, 10, 10}, out));
    expectRect(out, -10, 0, 0, 10);
    DAffineTransform persp;
    persp.m = {1, 0, 0.01, 0, 1, 0, 0, 0, 1};
    EXPECT_TRUE(AffineTransform::MapRectBounds(persp, DRect{0, 0, 10, 10}, out));

    DAffineTransform t;
    t.m = {2, 0.5, 0, -0.25, 3, 0, 7, -4, 1};
    DAffineTransform inv;
    ASSERT_TRUE(AffineTransform::Invert(t, inv));
    const DPoint back = AffineTransform::Map(inv, AffineTransform::Map(t, {13.5, -2}));
    EXPECT_NEAR(back.x, 13.5, 1e-12);
    EXPECT_NEAR(back.y, -2, 1e-12);
    DAffineTransform singular;
    singular.m = {1, 2, 0, 2, 4, 0, 0, 0, 1};
    EXPECT_FALSE(AffineTransform::Invert(singular, inv));
    EXPECT_DOUBLE_EQ(AffineTransform::UnitScale(t), std::hypot(2.0, 0.5));

    IRect px;  // a tiny rectangle still covers a pixel
    AffineTransform::MapRectPixelBounds(DAffineTransform(), DRect{3.2, 4.2, 3.3, 4.2}, px);
    EXPECT_TRUE(px == IRect(3, 4, 4, 5));
}

TEST(ClipperItem, BoundsAreWholePixelsWithAMarginOnThe8PixelGrid)
{
    const IRect clip(0, 0, 320, 240);
    ClipperItem inclusive;
    inclusive.flags |= ClipperItem::Inclusive;
    IRect bounds;
    inclusive.GetBounds(bounds, clip);
    EXPECT_TRUE(bounds.isEmpty()) << "an empty clip rectangle adds nothing";
    inclusive.clipRect = DRect{10.5, 3.2, 20.1, 30};
    inclusive.transform = translation(0, 0);
    inclusive.GetBounds(bounds, clip);
    EXPECT_TRUE(bounds == IRect(8, 0, 24, 32));
    inclusive.clipRect = DRect{100, 100, 101, 101};
    inclusive.flags |= ClipperItem::MappedStale;
    inclusive.GetBounds(bounds, clip);
    EXPECT_TRUE(bounds == IRect(8, 0, 104, 104)) << "united with what was there";

    ClipperItem exclusive;
    exclusive.clipRect = DRect{10, 10, 20, 20};
    IRect ex;
    exclusive.GetBounds(ex, clip);
    EXPECT_TRUE(ex == clip) << "outside a region can be anywhere in the clip";
}

TEST_F(DecorationTest, ShapeBoundsAreTheirBoxesWidenedByHalfTheWidth)
{
    Decoration d;
    d.Reset(2, true, 0, 1.0f);
    const DPoint pts[2] = {{10, 20}, {30, 5}};
    struct Case
    {
        const char* what;
        std::function<void()> add;
        double l, t, r, b;
    } cases[] = {
        {"dots", [&] { d.AddDots(pts, 2, true, 1); }, 9.5, 4.5, 31.5, 21.5},
        {"segments", [&] { d.AddLines(pts, 2, true, 1); }, 9.5, 4.5, 31.5, 21.5},
        {"line", [&] { d.AddLine(true, 1, 30, 5, 10, 20); }, 9.5, 4.5, 31.5, 21.5},
        {"line of one point", [&] { d.AddLine(true, 1, 7, 8, 7, 8); }, 6.5, 7.5, 8.5, 9.5},
        {"area (inclusive corners)", [&] { d.AddArea(1, true, 1, 10, 20, 19, 29); }, 10, 20, 20, 30},
        {"pie (whole ellipse)", [&] { d.AddPie({50, 50}, 1, true, 1, 10, 0.5, 0, 0.1); }, 40, 45, 60, 55},
        {"flat pie", [&] { d.AddPie({50, 50}, 1, true, 1, 10, 0, 0, 1); }, 40, 50, 60, 50 + double(1e-5f)},
    };
    for (const auto& c : cases) {
        d.Reset(2, true, 0, 1.0f);
        c.add();
        d.UpdateBounds();
        expectRect(d.GetImageBounds(), c.l, c.t, c.r, c.b, c.what);
        d.SetShapeVisible(1, false);
        d.UpdateBounds();
        expectRect(d.GetImageBounds(), 0, 0, 0, 0, c.what);
        EXPECT_FALSE(d.IsShowing()) << c.what;
    }
}

TEST_F(DecorationTest, ShapesAddedWithoutUpdatingBoundsAreNotReached)
{
    Decoration d;
    d.Reset(9, true, 4, 1.0f);
    d.AddArea(1, true, -1, 0, 0, 9, 9);
    d.UpdateBounds();
    d.AddArea(1, true, -2, 50, 50, 59, 59);
    EXPECT_EQ(d.HitTest({55, 55}, 0), std::vector<int>()) << "outside the settled bounds";
    EXPECT_EQ(d.HitTest({5, 5}, 0), std::vector<int>{-1});
    d.UpdateBounds();
    EXPECT_EQ(d.HitTest({55, 55}, 0), std::vector<int>{-2});
}

TEST_F(DecorationTest, HitTestsFindHandlesInTheOrderAdded)
{
    Decoration d;
    d.Reset(9, true, 4, 1.0f);
    d.AddArea(1, true, -1, 0, 0, 99, 99);
    d.AddPie({50, 50}, 1, true, -2, 20, 1, 0, M_PI / 2);  // upper right quarter
    d.AddPie({50, 50}, 1, true, -3, 20, 1, 0, 2 * M_PI);
    d.AddArea(1, true, 4, 0, 0, 99, 99);                    // not a handle
    d.AddArea(1, true, 0, 0, 0, 99, 99);                    // anonymous
    const DPoint dot[1] = {{80, 80}};
    d.AddDots(dot, 1, true, -5);
    d.AddLine(true, -6, 10, 90, 10, 90);                     // one point: never hit
    d.UpdateBounds();
    d.SetTransform(translation(100, 0));  // hit points are in view pixels
    struct Case
    {
        DPoint view;
        unsigned mode;
        std::vector<int> ids;
    } cases[] = {
        {{165, 38}, 0, {-1, -2, -3}},  // inside the quarter, between chord and arc
        {{152, 48}, 0, {-1, -3}},      // inside the circle, on the centre's side of the chord
        {{140, 60}, 0, {-1, -3}},      // lower left: only the whole circle
        {{170, 50}, 1, {-2, -3}},      // on the arc, border mode
        {{100, 50}, 1, {-1}},          // on the area's left edge
        {{150, 50}, 1, {}},            // centre: far from every border
        {{182, 83}, 0, {-1, -5}},      // within 3.5 of the dot
        {{110, 90}, 0, {-1}},
        {{250, 50}, 0, {}},            // outside the view bounds
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.HitTest(c.view, c.mode), c.ids) << c.view.x << "," << c.view.y << " mode " << c.mode;
    d.SetVisible(false);
    EXPECT_TRUE(d.HitTest({160, 45}, 0).empty());
}

TEST_F(DecorationTest, DirtyCellsCoverWhereItWasAndWhereItIs)
{
    Decoration d;
    d.Reset(2, true, 0, 1.0f);
    d.AddArea(1, true, 1, 10, 10, 19, 19);
    d.UpdateBounds();
    RectSet dirty;
    EXPECT_TRUE(prepare(d, dirty));
    ASSERT_EQ(dirty.rects.size(), 1u);
    EXPECT_TRUE(dirty.rects[0] == IRect(8, 8, 24, 24));
    EXPECT_TRUE(d.DrawnArea() == IRect(8, 8, 24, 24));

    d.SetTransform(translation(100, 0));
    dirty.clear();
    EXPECT_TRUE(prepare(d, dirty));
    ASSERT_EQ(dirty.rects.size(), 1u);
    EXPECT_TRUE(dirty.rects[0] == IRect(8, 8, 128, 24)) << "old and new place";
    EXPECT_TRUE(d.DrawnArea() == IRect(104, 8, 128, 24));

    // Hidden: the last drawn area once, then nothing.
    d.SetVisible(false);
    dirty.clear();
    EXPECT_TRUE(prepare(d, dirty));
    ASSERT_EQ(dirty.rects.size(), 1u);
    EXPECT_TRUE(dirty.rects[0] == IRect(104, 8, 128, 24));
    dirty.clear();
    EXPECT_FALSE(prepare(d, dirty));
    EXPECT_TRUE(dirty.isEmpty());

    // Off screen: nothing claimed.
    d.SetVisible(true);
    d.SetTransform(translation(-500, 0));
    EXPECT_FALSE(prepare(d, dirty));
    EXPECT_TRUE(dirty.isEmpty());
}

TEST_F(DecorationTest, AnimatedShapesKeepFramesComing)
{
    Decoration d;
    d.Reset(8, true, 0, 1.0f);
    d.AddLine(true, 1, 0, 0, 10, 10);
    d.AddLine(false, 2, 0, 0, 10, 10);  // hidden shapes count too
    d.UpdateBounds();
    RectSet dirty;
    int requests = 0;
    prepare(d, dirty, &requests);
    EXPECT_EQ(requests, 2);
}

TEST_F(DecorationTest, SignalsFollowConnectionBatchingAndDrawnArea)
{
    Decoration d;
    d.Reset(2, true, 0, 1.0f);
    d.AddArea(1, true, 1, 10, 10, 19, 19);
    d.UpdateBounds();
    std::vector<bool> emitted;
    QObject::connect(&d, &Decoration::Repaint, [&](bool full) { emitted.push_back(full); });
    d.SetTransform(translation(1, 1));
    EXPECT_TRUE(emitted.empty()) << "not connected";
    d.SetConnected(true);
    d.BeginUpdate();
    d.SetTransform(translation(2, 2));
    d.SetVisible(false);
    d.SetVisible(true);
    EXPECT_TRUE(emitted.empty()) << "batching";
    d.EndUpdate();
    EXPECT_EQ(emitted, std::vector<bool>{true}) << "nothing drawn yet: a full repaint";
    RectSet dirty;
    prepare(d, dirty);
    d.BeginUpdate();
    d.SetShapeColor(1, Qt::red);
    d.EndUpdate();
    EXPECT_EQ(emitted, (std::vector<bool>{true, false}));
    d.SetVisible(false);
    EXPECT_EQ(emitted.back(), true);
}

TEST_F(DecorationTest, FrameCornersComeInOnTheAreasOwnPixels)
{
    Decoration d;
    d.Reset(2, true, 0, 1.0f);
    d.AddArea(0, true, 1, 10, 20, 19, 29);
    d.UpdateBounds();
    struct Case
    {
        const char* what;
        DAffineTransform t;
        float want[10];
    } cases[] = {
        {"identity", DAffineTransform(), {10, 20, 19, 20, 19, 29, 10, 29, 10, 20}},
        // (x, y) -> (100 - y, x): a quarter turn; the frame stays on the view
        // pixels x 70..79, y 10..19 that the area covers.
        {"rotated", [] {
             DAffineTransform r;
             r.m = {0, 1, 0, -1, 0, 0, 100, 0, 1};
             return r;
         }(),
         {79, 10, 79, 19, 70, 19, 70, 10, 79, 10}},
    };
    for (auto& c : cases) {
        d.SetTransform(c.t);
        RectSet dirty;
        prepare(d, dirty);
        auto* area = static_cast<cShapeArea*>(d.Shape(0));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(area->view[i], c.want[i]) << c.what << " " << i;
    }
}

TEST_F(DecorationTest, PieSegmentsFollowTheSizeOnScreen)
{
    struct Case
    {
        const char* what;
        double radius, end, scale;
        uint64_t points;
    } cases[] = {
        {"a few pixels: six segments", 5, M_PI, 0.01, 7},
        {"a quarter, closed by its chord", 5, M_PI / 2, 1, 23 + 1 + 1},
        {"very large: 250 segments, closing itself", 1000, 2 * M_PI, 1, 251},
    };
    for (const auto& c : cases) {
        Decoration d;
        d.Reset(2, true, 0, 1.0f);
        d.AddPie({0, 0}, 0, true, 1, c.radius, 1, 0, c.end);
        d.UpdateBounds();
        d.SetTransform(scale(c.scale));
        RectSet dirty;
        prepare(d, dirty);
        auto* pie = static_cast<cShapePie*>(d.Shape(0));
        EXPECT_EQ(pie->viewCount, c.points) << c.what;
        EXPECT_FLOAT_EQ(pie->view[0], float(c.radius * c.scale)) << c.what;
        EXPECT_FLOAT_EQ(pie->view[1], 0.0f) << c.what;
    }
}

TEST_F(DecorationTest, OutlineImageOfAnEmptyMaskHasNoBounds)
{
    Decoration d;
    d.Reset(8, true, 0, 1.0f);
    PixelPlane empty(PixelFormat(std::vector<uint32_t>{ChannelSelection}.data(), 1, ElemU8), QSize(10, 10));
    d.AddImage(empty, IRect(0, 0, 10, 10), {0, 0}, true, -1);
    d.UpdateBounds();
    expectRect(d.GetImageBounds(), 0, 0, 0, 0);
    EXPECT_TRUE(d.HitTest({5, 5}, 0).empty());

    auto mask = Zelto::GPU::Test::makePyramid({ChannelSelection}, 10, 10, [](int x, int y, int, uint8_t* o) {
        *o = uint8_t(x >= 2 && x < 5 && y >= 3 && y < 6 ? 255 : 0);
    });
    d.SetImage(-1, *mask, IRect(0, 0, 10, 10), {-20, -30});
    d.UpdateBounds();
    expectRect(d.GetImageBounds(), 20, 30, 30, 40);
    EXPECT_EQ(d.HitTest({21, 31}, 0), std::vector<int>{-1});
}

// --- Selection outline --------------------------------------------------------------

namespace {

std::unique_ptr<DataPyramid> maskOf(int w, int h, std::function<bool(int, int)> in)
{
    return Zelto::GPU::Test::makePyramid({ChannelSelection}, w, h,
                                         [&](int x, int y, int, uint8_t* o) { *o = in(x, y) ? 255 : 0; });
}

}  // namespace

TEST(SelectionOutline, SinglePixelRunsOnItsOutermostViewPixels)
{
    auto mask = maskOf(16, 16, [](int x, int y) { return x == 5 && y == 7; });
    struct Case
    {
        double zoom;
        float far;  // offset of the right and bottom edges from the pixel's corner
    } cases[] = {{4, 3}, {1, 0}, {2, 1}};
    for (const auto& c : cases) {
        SelectionOutline o;
        ASSERT_TRUE(o.BuildFromPyramid(*mask));
        o.Layout(IRect(0, 0, 16, 16), IRect(), scale(c.zoom));
        ASSERT_EQ(o.Pieces().size(), 1u);
        const auto& p = o.Pieces()[0];
        EXPECT_EQ(p.state, 1u);
        ASSERT_EQ(p.strip.size(), 10u) << c.zoom;
        const float x = float(5 * c.zoom), y = float(7 * c.zoom);
        std::set<std::pair<float, float>> want = {{x, y}, {x + c.far, y}, {x + c.far, y + c.far}, {x, y + c.far}};
        std::set<std::pair<float, float>> got;
        for (size_t i = 0; i < 8; i += 2)
            got.insert({p.strip[i], p.strip[i + 1]});
        EXPECT_EQ(got, want) << c.zoom;
        EXPECT_EQ(p.strip[8], p.strip[0]) << "closed";
        EXPECT_EQ(p.strip[9], p.strip[1]) << "closed";
    }
}

TEST(SelectionOutline, ManyContoursAreBatchedIntoFiftyPieces)
{
    // 120 separate pixels.
    auto mask = maskOf(240, 1, [](int x, int) { return x % 2 == 0; });
    SelectionOutline o;
    ASSERT_TRUE(o.BuildFromPyramid(*mask));
    EXPECT_EQ(o.Contours().size(), 120u);
    o.Layout(IRect(0, 0, 240, 1), IRect(), scale(2));
    ASSERT_EQ(o.Pieces().size(), 50u);
    for (size_t k = 0; k < 50; ++k) {
        const auto& p = o.Pieces()[k];
        if (k < 40) {
            EXPECT_EQ(p.state, 1u) << k;
            EXPECT_EQ(p.segments.size(), 3u * 4u * 4u) << k;  // 3 contours, 4 segments, 2 points each
            EXPECT_TRUE(p.strip.empty());
            EXPECT_TRUE(p.rect == IRect(int(k) * 12, 0, int(k) * 12 + 10, 2)) << k;
        } else {
            EXPECT_EQ(p.state, 0u) << k;
        }
    }
    // Contours outside the visible rectangle give no geometry.
    o.Layout(IRect(0, 0, 6, 1), IRect(), scale(2));
    EXPECT_EQ(o.Pieces()[0].state, 1u);
    EXPECT_EQ(o.Pieces()[0].segments.size(), 3u * 4u * 4u);
    EXPECT_EQ(o.Pieces()[1].state, 0u);
}

TEST(SelectionOutline, SmallZoomsUseTheSimplifiedContours)
{
    auto mask = maskOf(64, 64, [](int x, int y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 400; });
    SelectionOutline o;
    ASSERT_TRUE(o.BuildFromPyramid(*mask));
    o.Layout(IRect(0, 0, 64, 64), IRect(), scale(0.25));
    EXPECT_EQ(o.Detail(), 1);
    const size_t simplified = o.Pieces()[0].strip.size();
    o.Layout(IRect(0, 0, 64, 64), IRect(), scale(1));
    EXPECT_EQ(o.Detail(), 0);
    EXPECT_GT(o.Pieces()[0].strip.size(), simplified);
}

TEST(SelectionOutline, InvalidationRepaintsTheOldAreaOnce)
{
    auto mask = maskOf(16, 16, [](int x, int y) { return x > 3 && x < 8 && y > 3 && y < 8; });
    SelectionOutline o;
    ASSERT_TRUE(o.BuildFromPyramid(*mask));
    expectRect(o.Bounds(), 4, 4, 8, 8);
    o.Layout(IRect(0, 0, 16, 16), IRect(), scale(1));
    RectSet dirty;
    const IRect clip(0, 0, 100, 100);
    EXPECT_TRUE(o.CollectDirty(dirty, clip, false));
    EXPECT_TRUE(dirty.rects.at(0) == IRect(4, 4, 8, 8));
    o.Invalidate();
    expectRect(o.Bounds(), 0, 0, 0, 0);
    dirty.clear();
    EXPECT_TRUE(o.FlushErased(dirty, clip));
    EXPECT_TRUE(dirty.rects.at(0) == IRect(4, 4, 8, 8));
    dirty.clear();
    EXPECT_FALSE(o.FlushErased(dirty, clip));

    // A mask without inside pixels builds nothing and reports nothing new.
    auto none = maskOf(16, 16, [](int, int) { return false; });
    SelectionOutline e;
    EXPECT_FALSE(e.BuildFromPyramid(*none));
    e.Layout(IRect(0, 0, 16, 16), IRect(), scale(1));
    EXPECT_FALSE(e.CollectDirty(dirty, clip, false));
}

TEST(SelectionOutline, MaskChannelChoice)
{
    struct Case
    {
        std::vector<uint32_t> ids;
        int traced;  // index of the channel holding the square
    } cases[] = {
        {{ChannelGray, ChannelMask}, 0},                   // channel 1 first
        {{ChannelSelection}, 0},                           // a lone channel
        {{ChannelRed, ChannelMask, ChannelSelection}, 1},  // the first of two extra channels
        {{ChannelRed, ChannelAlpha}, 0},                   // else the lowest id
    };
    for (const auto& c : cases) {
        auto p = Zelto::GPU::Test::makePyramid(c.ids, 8, 8, [&](int x, int y, int k, uint8_t* o) {
            *o = (k == c.traced && x > 1 && x < 4 && y > 1 && y < 4) ? 255 : 0;
        });
        SelectionOutline o;
        o.BuildFromPyramid(*p);
        const std::string what = std::to_string(c.ids.size()) + " channels";
        expectRect(o.Bounds(), 2, 2, 4, 4, what.c_str());
    }
}

TEST(ViewportGeometry, DevicePixelsAndGLBoxes)
{
    // A viewport at (10, 20)-(110, 70) in a widget 200 high at ratio 2.
    const IRect vp(10, 20, 110, 70);
    const IRect device = FastViewport::DeviceRect(IRect(0, 0, 100, 50), vp, 2);
    EXPECT_TRUE(device == IRect(20, 40, 220, 140));
    EXPECT_TRUE(FastViewport::GLBox(device, 400) == IRect(20, 260, 200, 100));
    EXPECT_TRUE(FastViewport::GLBox(FastViewport::DeviceRect(IRect(5, 5, 15, 10), vp, 1), 200) == IRect(15, 170, 10, 5));
}

TEST_F(DecorationTest, ImageShapesShowTheirRectangleClippedToThePicture)
{
    const uint32_t rgb[] = {ChannelRed, ChannelGreen, ChannelBlue};
    PixelPlane picture(PixelFormat(rgb, 3, ElemU8), QSize(10, 10));
    const uint32_t sel = ChannelSelection;
    PixelPlane mask(PixelFormat(&sel, 1, ElemU8), QSize(10, 10));
    std::vector<uint8_t> square(100, 0);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            square[size_t(y) * 10 + x] = 255;
    tSetData<PixelPlane>(mask, Rect(0, 0, 10, 10), square.data(), 10, PixelFormat(&sel, 1, ElemU8));
    struct Case
    {
        const char* what;
        int mode;
        const PixelPlane* plane;
        IRect rect;
        DPoint offset;
        double l, t, r, b;  // image bounds
    } cases[] = {
        {"whole picture", 2, &picture, IRect(0, 0, 10, 10), {1, 1}, -1, -1, 9, 9},
        {"part, clipped", 2, &picture, IRect(2, 3, 20, 8), {1, 1}, -1, -1, 7, 4},
        {"outline of a part", 8, &mask, IRect(2, 2, 10, 10), {0, 0}, 0, 0, 8, 8},
    };
    for (const auto& c : cases) {
        Decoration d;
        d.Reset(c.mode, true, 0, 1.0f);
        d.AddImage(*c.plane, c.rect, c.offset, true, 1);
        d.UpdateBounds();
        expectRect(d.GetImageBounds(), c.l, c.t, c.r, c.b, c.what);
    }
    Decoration d;
    d.Reset(8, true, 0, 1.0f);
    d.AddImage(mask, IRect(2, 2, 10, 10), {0, 0}, true, 1);
    expectRect(static_cast<cShapeImage*>(d.Shape(0))->Outline().Bounds(), 1, 1, 5, 5, "traced from the copy");
}
