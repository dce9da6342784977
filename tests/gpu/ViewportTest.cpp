// The fast viewport on Mesa: a pyramid at several zooms and after a pan
// against the image, partial redraws, decorations by z-order and the
// selection outline of a small mask.

#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GLFixture.h"
#include "gpu/GridFixtures.h"
#include "gpu/VirtualImage.h"
#include "datastorage/PlaneTransfer.h"
#include "cmm/ProfileManager.h"
#include "support/Waits.h"

#include <QElapsedTimer>

#include <cmath>

using namespace Zelto;
using namespace Zelto::GPU;
using namespace Zelto::DataStorage;
using Zelto::GPU::Test::GLWidgetTest;
using IRect = Zelto::Detail::RectT<int>;

namespace {

const QRgb kBackground = qRgb(136, 136, 136);

class ViewportTest : public GLWidgetTest
{
protected:
    void SetUp() override
    {
        width = 320;
        height = 240;
        GLWidgetTest::SetUp();
        viewport.SetGPUWidget(widget.get());
        viewport.SetViewportRect(IRect(0, 0, 320, 240));
        viewport.show();
    }
    void TearDown() override
    {
        viewport.DisconnectAll();
        viewport.SetGPUWidget(nullptr);
        GLWidgetTest::TearDown();
    }
    QImage grab() { return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
    QPoint at(double x, double y)
    {
        const DPoint v = viewport.ImageToViewport({x, y});
        return QPoint(int(std::floor(v.x)), int(std::floor(v.y)));
    }

    FastViewport viewport;
};

std::unique_ptr<DataPyramid> picture()
{
    return Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, 200, 150, [](int x, int y, int k, uint8_t* o) {
        const int v[4] = {(x * 5 + y) & 255, (x * y) & 255, (y * 9) & 255, 255};
        *o = uint8_t(v[k]);
    });
}

std::unique_ptr<DataPyramid> solid(int w, int h, QRgb c)
{
    return Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, w, h, [c](int, int, int k, uint8_t* o) {
        const int v[4] = {qRed(c), qGreen(c), qBlue(c), 255};
        *o = uint8_t(v[k]);
    });
}

// Marching outlines draw white and black stripes.
bool onStripes(QRgb p)
{
    return p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0);
}

QRgb levelPixel(DataPyramid& p, int level, int x, int y)
{
    uint8_t px[4];
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    p.level(level).getData(Rect(x, y, x + 1, y + 1), px, 4, PixelFormat(ids, 4, ElemU8));
    return qRgb(px[0], px[1], px[2]);
}

// Compares a frame with the pyramid resampled in software (nearest level
// pixel under each view pixel). Outside the image the background shows,
// and a one-pixel black frame rings an image smaller than the view.
int mismatches(const QImage& img, DataPyramid& p, double zoom, double ox, double oy)
{
    double scale = zoom;
    const int level = levelForScale(p, scale);
    const double f = double(1 << level) * zoom;
    const auto& lv = p.level(level);
    const int iw = int(std::lround(p.level(0).width() * zoom)), ih = int(std::lround(p.level(0).height() * zoom));
    int bad = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int ix = int(std::floor((x + ox) / f)), iy = int(std::floor((y + oy) / f));
            const bool in = ix >= 0 && iy >= 0 && ix < lv.width() && iy < lv.height();
            const int vx = int(x + ox), vy = int(y + oy);
            const bool ring = !in && vx >= -1 && vy >= -1 && vx <= iw && vy <= ih;
            const QRgb got = img.pixel(x, y);
            if (ring) {
                bad += got != qRgb(0, 0, 0);
                continue;
            }
            const QRgb want = in ? levelPixel(p, level, ix, iy) : kBackground;
            if (std::abs(qRed(got) - qRed(want)) > 1 || std::abs(qGreen(got) - qGreen(want)) > 1 ||
                std::abs(qBlue(got) - qBlue(want)) > 1)
                ++bad;
        }
    return bad;
}

}  // namespace

TEST_F(ViewportTest, PyramidAtZoomsAndPanMatchesTheImage)
{
    auto p = picture();
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    struct Case
    {
        const char* what;
        double zoom;
        DPoint pivot;
        double ox, oy;  // the offset the layout must reach
    } cases[] = {
        {"zoom1", 1, {100, 75}, -60, -45},   // centred: smaller than the view
        {"zoom05", 0.5, {100, 75}, -110, -83},
        {"zoom2", 2, {100, 75}, 40, 30},
        {"pan", 2, {110, 80}, 60, 40},
    };
    for (const auto& c : cases) {
        viewport.SetImagePivotZoom(c.pivot, {c.zoom, c.zoom}, false);
        viewport.SetImagePivot(c.pivot, false);
        EXPECT_EQ(viewport.GetImageZoom(), c.zoom) << c.what;
        EXPECT_EQ(viewport.GetOffset().x, c.ox) << c.what;
        EXPECT_EQ(viewport.GetOffset().y, c.oy) << c.what;
        const QImage img = grab();
        img.save(QString("%1/gpu-viewport-%2.png").arg(ZELTO_ARTIFACTS_DIR, c.what));
        EXPECT_EQ(mismatches(img, *p, c.zoom, c.ox, c.oy), 0) << c.what;
    }
}

TEST_F(ViewportTest, PartialRedrawRepaintsOnlyTheChangedTiles)
{
    auto p = picture();
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    grab();
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    // An unannounced change in another tile: a full redraw would show it.
    RectSet far;
    far.rects.push_back(Rect(150, 100, 160, 110));
    p->fillRects(far, blue, PixelFormat(ids, 4, ElemU8));
    p->changed().rects.clear();
    // The announced change, inside the first 128 x 128 tile.
    RectSet near;
    near.rects.push_back(Rect(10, 10, 20, 20));
    p->fillRects(near, red, PixelFormat(ids, 4, ElemU8));
    p->changed().rects.assign(1, Rect(10, 10, 20, 20));
    p->touch();  // announces the change through Updated
    const QImage img = grab();
    img.save(QString("%1/gpu-viewport-partial.png").arg(ZELTO_ARTIFACTS_DIR));
    // The image sits at (60, 45); only its first tile is redrawn, and the
    // bands around the image are cleared.
    ASSERT_EQ(viewport.LastRedrawn().rects.size(), 1u);
    EXPECT_TRUE(viewport.LastRedrawn().rects[0] == IRect(60, 45, 188, 173));
    const QPoint r = at(15, 15), b = at(155, 105), edge = at(127, 127);
    EXPECT_EQ(img.pixel(r), qRgb(255, 0, 0));
    EXPECT_NE(img.pixel(b), qRgb(0, 0, 255)) << "outside the redrawn region the old pixels stay";
    EXPECT_EQ(img.pixel(edge), levelPixel(*p, 0, 127, 127));
    std::vector<IRect> bands = viewport.LastCleared();
    EXPECT_EQ(bands.size(), 4u);
    for (const IRect& band : bands)
        EXPECT_FALSE(band.intersects(IRect(60, 45, 260, 195)));
}

TEST_F(ViewportTest, BackgroundIsClearedWholeOrOnlyAroundTheImage)
{
    struct Case
    {
        const char* what;
        int w, h;
        bool navigator;
        bool whole;  // a full redraw clears the whole view
    } cases[] = {
        {"covers the view", 400, 300, false, true},
        {"more than a ninth", 200, 150, false, true},
        {"less than a ninth", 60, 40, false, false},
        {"navigator, smaller image", 200, 150, true, false},
        {"navigator, image covers", 400, 300, true, true},
    };
    for (const auto& c : cases) {
        viewport.setObjectName(c.navigator ? "NavigatorViewport" : "FastViewport");
        auto p = solid(c.w, c.h, qRgb(10, 200, 30));
        viewport.ConnectSource(p.get(), {0, 0}, 0);
        grab();
        const std::vector<IRect> cleared = viewport.LastCleared();
        if (c.whole) {
            ASSERT_EQ(cleared.size(), 1u) << c.what;
            EXPECT_TRUE(cleared[0] == IRect(0, 0, 320, 240)) << c.what;
        } else {
            EXPECT_EQ(cleared.size(), 4u) << c.what;
        }
        viewport.DisconnectSource(p.get());
    }
}

TEST_F(ViewportTest, DecorationsDrawByRisingZ)
{
    viewport.SetBackgroundColor(Qt::black);
    Decoration low, high, shapes;
    high.Reset(2, true, 2, 1.0f);
    high.SetColor(Qt::red);
    high.AddArea(1, true, 1, 10, 10, 49, 49);
    high.UpdateBounds();
    low.Reset(2, true, 1, 1.0f);
    low.SetColor(Qt::green);
    low.AddArea(1, true, 1, 30, 30, 69, 69);
    low.UpdateBounds();
    shapes.Reset(2, true, 3, 1.0f);
    shapes.SetColor(Qt::white);
    const DPoint dot[1] = {{100, 10}};
    shapes.AddDots(dot, 1, true, 0);
    shapes.AddLine(true, 0, 100, 30, 140, 30);
    shapes.AddArea(0, true, 0, 100, 50, 119, 69);
    shapes.SetColor(Qt::yellow);
    shapes.AddPie({200, 100}, 1, true, 0, 20, 1, 0, 2 * M_PI);
    auto img = Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, 8, 8, [](int, int, int k, uint8_t* o) {
        *o = uint8_t(k == 2 || k == 3 ? 255 : 0);  // blue, opaque
    });
    shapes.AddImage(*img, IRect(0, 0, 8, 8), {-250, -150}, true, 0);
    shapes.UpdateBounds();
    // Connected high first: the order comes from z, not from connecting.
    viewport.ConnectDecoration(&high);
    viewport.ConnectDecoration(&low);
    viewport.ConnectDecoration(&shapes);
    const QImage frame = grab();
    frame.save(QString("%1/gpu-viewport-decorations.png").arg(ZELTO_ARTIFACTS_DIR));
    EXPECT_EQ(frame.pixel(40, 40), qRgb(255, 0, 0)) << "higher z on top";
    EXPECT_EQ(frame.pixel(60, 60), qRgb(0, 255, 0));
    EXPECT_EQ(frame.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(100, 10), qRgb(255, 255, 255)) << "dot";
    EXPECT_EQ(frame.pixel(120, 30), qRgb(255, 255, 255)) << "line";
    EXPECT_EQ(frame.pixel(100, 60), qRgb(255, 255, 255)) << "frame left edge";
    EXPECT_EQ(frame.pixel(119, 60), qRgb(255, 255, 255)) << "frame right edge on the area's last pixel";
    EXPECT_EQ(frame.pixel(120, 60), qRgb(0, 0, 0)) << "right of the frame";
    EXPECT_EQ(frame.pixel(110, 60), qRgb(0, 0, 0)) << "frame inside";
    EXPECT_EQ(frame.pixel(200, 100), qRgb(255, 255, 0)) << "pie";
    EXPECT_EQ(frame.pixel(212, 100), qRgb(255, 255, 0)) << "pie";
    EXPECT_EQ(frame.pixel(225, 100), qRgb(0, 0, 0)) << "outside the pie";
    EXPECT_EQ(frame.pixel(253, 153), qRgb(0, 0, 255)) << "image";
    EXPECT_EQ(frame.pixel(259, 153), qRgb(0, 0, 0)) << "right of the image";

    // Moving the low decoration repaints where it was and where it is, and
    // the higher one stays on top where they overlap.
    DAffineTransform t;
    t.m[6] = 100;
    t.m[7] = 100;
    low.SetTransform(t);
    const QImage moved = grab();
    EXPECT_EQ(moved.pixel(60, 60), qRgb(0, 0, 0)) << "the old place is cleared";
    EXPECT_EQ(moved.pixel(160, 160), qRgb(0, 255, 0)) << "drawn at its new place";
    EXPECT_EQ(moved.pixel(40, 40), qRgb(255, 0, 0));
    viewport.DisconnectDecoration(&high);
    viewport.DisconnectDecoration(&low);
    viewport.DisconnectDecoration(&shapes);
}

TEST_F(ViewportTest, DecorationIsHeldOnceAndNeverDangles)
{
    auto d = std::make_unique<Decoration>();
    viewport.ConnectDecoration(d.get());
    viewport.ConnectDecoration(d.get());
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    // Reset keeps the connection; connecting again adds nothing.
    d->Reset(2, true, 5, 1.0f);
    EXPECT_TRUE(d->IsConnected());
    EXPECT_TRUE(viewport.IsConnected(d.get()));
    viewport.ConnectDecoration(d.get());
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    EXPECT_EQ(viewport.Decorations()[0]->ZOrder(), 5);
    // Disconnected, it asks for no repaint; connected again, it is held once.
    viewport.DisconnectDecoration(d.get());
    EXPECT_FALSE(d->IsConnected());
    viewport.ConnectDecoration(d.get());
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    d.reset();
    EXPECT_TRUE(viewport.Decorations().empty());
    // Likewise a source pyramid destroyed while connected.
    auto p = solid(10, 10, qRgb(1, 2, 3));
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    p.reset();
    EXPECT_TRUE(viewport.Sources().empty());
    grab();  // paints without touching the destroyed decoration or pyramid
}

TEST_F(ViewportTest, SelectionOutlineRunsOnTheBoundaryPixels)
{
    auto base = solid(40, 30, qRgb(0, 0, 255));
    viewport.ConnectSource(base.get(), {0, 0}, 0);
    // A 3 x 3 square and a single pixel in the selection channel.
    auto sel = Zelto::GPU::Test::makePyramid({ChannelSelection}, 40, 30, [](int x, int y, int, uint8_t* o) {
        *o = uint8_t(((x >= 10 && x <= 12 && y >= 10 && y <= 12) || (x == 20 && y == 20)) ? 255 : 0);
    });
    viewport.ConnectSource(sel.get(), {0, 0}, 8);
    struct Case
    {
        const char* what;
        double zoom;
    } cases[] = {{"selection1", 1}, {"selection4", 4}};
    for (const auto& c : cases) {
        viewport.SetImagePivotZoom({20, 15}, {c.zoom, c.zoom}, false);
        const QImage img = grab();
        img.save(QString("%1/gpu-viewport-%2.png").arg(ZELTO_ARTIFACTS_DIR, c.what));
        const int z = int(c.zoom);
        auto onOutline = [&](int x, int y) { return onStripes(img.pixel(x, y)); };
        // The outline runs on the outermost view pixels of the selected pixels.
        auto view = [&](int ix, int iy, int dx, int dy) { return at(ix, iy) + QPoint(dx, dy); };
        const QPoint inside[] = {view(10, 10, 0, 0),     view(11, 10, 0, 0),     view(12, 10, z - 1, 0),
                                 view(12, 12, z - 1, z - 1), view(10, 12, 0, z - 1), view(20, 20, 0, 0),
                                 view(20, 20, z - 1, z - 1)};
        for (const QPoint& q : inside)
            EXPECT_TRUE(onOutline(q.x(), q.y())) << c.what << " " << q.x() << "," << q.y();
        const QPoint off[] = {view(11, 11, 0, 0) + QPoint(z > 1 ? 1 : 0, z > 1 ? 1 : 0), view(9, 9, 0, 0),
                              view(13, 13, 0, 0), view(19, 20, 0, 0), view(21, 20, 0, 0), view(5, 5, 0, 0)};
        for (const QPoint& q : off)
            EXPECT_EQ(img.pixel(q), qRgb(0, 0, 255)) << c.what << " " << q.x() << "," << q.y();
    }
    const DRect b = viewport.GetSourcesBounds();
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.right, 21);
    EXPECT_EQ(b.bottom, 21);
}

TEST_F(ViewportTest, CaptionIsBuiltPlacedAndHidden)
{
    viewport.SetViewportRect(IRect(0, 0, 801, 240));
    viewport.SetCaption("Before");
    const int builds = viewport.CaptionBuilds();
    EXPECT_EQ(builds, 1);
    viewport.SetCaption("Before");
    EXPECT_EQ(viewport.CaptionBuilds(), builds) << "the same text builds nothing";
    const QSize s = viewport.CaptionSize();
    EXPECT_EQ(viewport.CaptionPosition(), QPoint(400 - s.width() / 2, 2));
    ASSERT_EQ(viewport.Decorations().size(), 1u);
    viewport.SetViewportRect(IRect(0, 0, 320, 240));
    const QImage shown = grab();
    shown.save(QString("%1/gpu-viewport-caption.png").arg(ZELTO_ARTIFACTS_DIR));
    // Bright letters somewhere in the caption's box; the halo darkens around them.
    int bright = 0;
    for (int y = 2; y < 2 + s.height(); ++y)
        for (int x = 160 - s.width() / 2; x < 160 + s.width() / 2; ++x)
            bright += qRed(shown.pixel(x, y)) > 180;
    EXPECT_GT(bright, 0);
    viewport.SetCaption(QString());
    EXPECT_FALSE(viewport.CaptionDecoration().IsVisible());
    viewport.SetCaption("Again");
    EXPECT_TRUE(viewport.CaptionDecoration().IsVisible());
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    viewport.SetCaptionAlignment(Qt::AlignRight | Qt::AlignBottom);
    viewport.SetViewportRect(IRect(0, 0, 801, 240));
    EXPECT_EQ(viewport.CaptionPosition(),
              QPoint(801 - 10 - viewport.CaptionSize().width(), 240 - 2 - viewport.CaptionSize().height()));
    // Removing everything keeps the caption.
    viewport.DisconnectAll();
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    EXPECT_TRUE(viewport.IsConnected(&viewport.CaptionDecoration()));
}

TEST_F(ViewportTest, AlphaProgramsShowTheAlphaChannel)
{
    auto base = solid(3, 1, qRgb(0, 0, 0));
    viewport.ConnectSource(base.get(), {0, 0}, 0);
    // Grey with alpha 255, 0 and 128 in three pixels, enlarged ten times.
    auto p = Zelto::GPU::Test::makePyramid({ChannelGray, ChannelAlpha}, 3, 1, [](int x, int, int k, uint8_t* o) {
        const uint8_t alpha[3] = {255, 0, 128};
        *o = k == 0 ? 77 : alpha[x];
    });
    viewport.SetImagePivotZoom({1.5, 0.5}, {10, 10}, false);
    const QPoint opaque = at(0.5, 0.5), clear = at(1.5, 0.5), half = at(2.5, 0.5);
    struct Case
    {
        int kind;
        QRgb opaque, clear, half;
    } cases[] = {
        {3, qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)},
        {4, qRgb(255, 255, 255), qRgb(0, 0, 0), QColor(Qt::darkGray).rgb()},
    };
    for (const auto& c : cases) {
        viewport.ConnectSource(p.get(), {0, 0}, c.kind);
        const QImage img = grab();
        EXPECT_EQ(img.pixel(opaque), c.opaque) << c.kind;
        EXPECT_EQ(img.pixel(clear), c.clear) << c.kind;
        const QRgb h = img.pixel(half);
        EXPECT_NEAR(qRed(h), qRed(c.half), 1) << c.kind;
        EXPECT_NEAR(qGreen(h), qGreen(c.half), 1) << c.kind;
        viewport.DisconnectSource(p.get());
    }
    // Contrast: where the alpha is 0 the base image stays.
    viewport.ConnectSource(p.get(), {0, 0}, 9);
    const QImage img = grab();
    EXPECT_EQ(img.pixel(clear), qRgb(0, 0, 0));
    EXPECT_NE(img.pixel(opaque), qRgb(0, 0, 0));
}

TEST_F(ViewportTest, SelectionOutlineKeepsFramesComing)
{
    auto base = solid(20, 20, qRgb(0, 0, 255));
    viewport.ConnectSource(base.get(), {0, 0}, 0);
    auto sel = Zelto::GPU::Test::makePyramid({ChannelSelection}, 20, 20, [](int x, int y, int, uint8_t* o) {
        *o = uint8_t(x > 5 && x < 15 && y > 5 && y < 15 ? 255 : 0);
    });
    viewport.ConnectSource(sel.get(), {0, 0}, 8);
    widget->activateWindow();
    grab();
    // Frames keep coming on the 16 ms timer while the outline animates.
    QElapsedTimer t;
    t.start();
    while (viewport.AnimationTicks() <= 3u && t.elapsed() < Zelto::Test::kHangLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    grab();
    EXPECT_GT(viewport.AnimationTicks(), 3u);
    EXPECT_EQ(widget->AnimationTime(), viewport.AnimationTicks() * 32);
    EXPECT_TRUE(viewport.TimerRunning());
    // Without the outline nothing asks for frames and the timer stops.
    viewport.DisconnectSource(sel.get());
    grab();
    grab();
    EXPECT_FALSE(viewport.TimerRunning());
}

// --- Layout, signals and lists --------------------------------------------------------

TEST_F(ViewportTest, SmallImagesAreCentredAndLargeOnesClampedToTheirEdges)
{
    viewport.SetViewportRect(IRect(0, 0, 300, 200));
    auto small = solid(100, 80, qRgb(1, 2, 3));
    viewport.ConnectSource(small.get(), {0, 0}, 0);
    EXPECT_EQ(viewport.ZoomState(), 1);
    EXPECT_EQ(viewport.GetOffset().x, -100);
    EXPECT_EQ(viewport.GetOffset().y, -60);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 50);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().y, 40);
    viewport.SetImagePivot({0, 0});
    EXPECT_EQ(viewport.GetOffset().x, -100);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 50);
    viewport.DisconnectSource(small.get());

    auto wide = solid(600, 100, qRgb(1, 2, 3));
    viewport.ConnectSource(wide.get(), {0, 0}, 0);
    struct Case
    {
        DPoint pivot;
        double ox;
    } cases[] = {{{0, 50}, 0}, {{600, 50}, 300}, {{-1000, 50}, 0}, {{400, 50}, 250}, {{1e6, 50}, 300}};
    for (const auto& c : cases) {
        viewport.SetImagePivot(c.pivot);
        EXPECT_EQ(viewport.GetOffset().x, c.ox) << c.pivot.x;
        EXPECT_EQ(viewport.GetOffset().y, -50) << "the short side stays centred";
    }
    // Image and view points map back and forth; a zero-width rectangle widens.
    const DPoint p{123.25, 17.5};
    const DPoint back = viewport.ViewportToImage(viewport.ImageToViewport(p));
    EXPECT_DOUBLE_EQ(back.x, p.x);
    EXPECT_DOUBLE_EQ(back.y, p.y);
    const DRect r = viewport.ImageRectToViewport(DRect{10, 10, 10, 20});
    EXPECT_DOUBLE_EQ(r.right - r.left, double(1e-5f));
}

TEST_F(ViewportTest, ZoomRequestsAreSnappedOrTruncated)
{
    auto p = solid(100, 80, qRgb(1, 2, 3));
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    struct Case
    {
        double zoom;
        bool snap;
        double want;
    } cases[] = {{0.005, true, 0.01}, {100, true, 64}, {0.3333, true, 0.333},   {0.12345678, false, 0.123456},
                 {0.9999995, false, 1}, {2.0004, true, 2}, {1e-9, false, double(1e-6f)}};
    for (const auto& c : cases) {
        viewport.SetImagePivotZoom({50, 40}, {c.zoom, c.zoom}, c.snap);
        EXPECT_DOUBLE_EQ(viewport.GetImageZoom(), c.want) << c.zoom;
        EXPECT_DOUBLE_EQ(viewport.GetImageScale().y, c.want) << c.zoom;
    }
    viewport.SetViewportRect(IRect(0, 0, 300, 200));
    viewport.Fit2Viewport(true);
    EXPECT_DOUBLE_EQ(viewport.GetImageZoom(), 2.5);
    viewport.FitRect2Viewport(IRect(40, 30, 70, 70), false);
    EXPECT_DOUBLE_EQ(viewport.GetImageZoom(), 5);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 55);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().y, 50);
}

TEST_F(ViewportTest, ViewChangesAreSignalled)
{
    std::vector<std::string> log;
    QObject::connect(&viewport, &FastViewport::SetBaseImage, [&] { log.push_back("base"); });
    QObject::connect(&viewport, &FastViewport::ImageZoomed, [&](double z) { log.push_back("zoom " + std::to_string(z)); });
    QObject::connect(&viewport, &FastViewport::ViewportMoved,
                     [&](const DPoint& p) { log.push_back("moved " + std::to_string(int(p.x))); });
    QObject::connect(&viewport, &FastViewport::ViewportSized,
                     [&](const QSize& s) { log.push_back("sized " + std::to_string(s.width())); });
    auto p = solid(1000, 800, qRgb(1, 2, 3));
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    viewport.SetImagePivotZoom({100, 100}, {2, 2}, false);
    viewport.SetImagePivot({300, 300});
    viewport.SetImagePivot({300, 300});  // unchanged: no signal
    viewport.SetViewportRect(IRect(0, 0, 200, 200));
    // Zooming moves the pivot silently: ImageZoomed says it all.
    const std::vector<std::string> want = {"base", "zoom 2.000000", "moved 300", "sized 200"};
    EXPECT_EQ(log, want);

    // Hidden, the image is laid out only when shown.
    log.clear();
    viewport.DisconnectSource(p.get());
    viewport.hide();
    log.clear();
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    EXPECT_EQ(viewport.ZoomState(), -1);
    EXPECT_TRUE(log.empty());
    viewport.show();
    EXPECT_EQ(viewport.ZoomState(), 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "base");
}

TEST_F(ViewportTest, AReplacedBaseImageKeepsTheRelativePointCentred)
{
    viewport.SetViewportRect(IRect(0, 0, 300, 200));
    auto a = solid(200, 150, qRgb(1, 2, 3));
    auto b = solid(400, 300, qRgb(1, 2, 3));
    viewport.ConnectSource(a.get(), {0, 0}, 0);
    viewport.SetImagePivotZoom({100, 75}, {2, 2}, false);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 100);
    viewport.DisconnectSource(a.get());
    viewport.ConnectSource(b.get(), {0, 0}, 0);
    EXPECT_DOUBLE_EQ(viewport.GetImageZoom(), 2);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 200);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().y, 150);
    // A pending pivot is used as given.
    viewport.DisconnectSource(b.get());
    viewport.SetPendingPivot({250, 120});
    viewport.ConnectSource(b.get(), {0, 0}, 0);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().x, 250);
    EXPECT_DOUBLE_EQ(viewport.GetImagePivot().y, 120);
    EXPECT_FALSE(viewport.HasPendingChange());
}

TEST_F(ViewportTest, SourcesKeepTheirKindGroupsAndOneBaseImage)
{
    std::vector<std::unique_ptr<DataPyramid>> p;
    for (int i = 0; i < 8; ++i)
        p.push_back(solid(10, 10, qRgb(i, i, i)));
    auto kinds = [&] {
        std::vector<int> k;
        for (const auto& s : viewport.Sources())
            k.push_back(s->GetType());
        return k;
    };
    viewport.ConnectSource(p[0].get(), {0, 0}, 5);
    viewport.ConnectSource(p[1].get(), {0, 0}, 3);
    viewport.ConnectSource(p[2].get(), {0, 0}, 6);
    viewport.ConnectSource(p[3].get(), {0, 0}, 4);
    EXPECT_EQ(kinds(), (std::vector<int>{5, 3, 6, 4})) << "one group, in connection order";
    viewport.ConnectSource(p[4].get(), {0, 0}, 2, 0);
    viewport.ConnectSource(p[5].get(), {0, 0}, 7, 0);
    EXPECT_EQ(kinds(), (std::vector<int>{2, 5, 3, 6, 4, 7}));
    viewport.ConnectSource(p[6].get(), {0, 0}, 4, 0, p[2].get());
    EXPECT_EQ(kinds(), (std::vector<int>{2, 5, 3, 4, 6, 4, 7})) << "just before the relative";

    // Base images: the second is hidden; hiding or dropping the shown one shows the next.
    auto b1 = solid(10, 10, 0), b2 = solid(20, 20, 0), b3 = solid(30, 30, 0);
    viewport.ConnectSource(b1.get(), {0, 0}, 0);
    viewport.ConnectSource(b2.get(), {0, 0}, 0);
    viewport.ConnectSource(b3.get(), {0, 0}, 0);
    EXPECT_EQ(viewport.GetBaseImageSize(), QSize(10, 10));
    viewport.SetSourceVisible(b1.get(), false, true);
    EXPECT_EQ(viewport.GetBaseImageSize(), QSize(20, 20));
    viewport.SetSourceVisible(b3.get(), true, true);
    EXPECT_EQ(viewport.GetBaseImageSize(), QSize(30, 30));
    viewport.DisconnectSource(b3.get());
    EXPECT_EQ(viewport.GetBaseImageSize(), QSize(10, 10));
    int visibleBases = 0;
    for (const auto& s : viewport.Sources())
        visibleBases += s->GetType() == 0 && s->IsVisible();
    EXPECT_EQ(visibleBases, 1);

    // A base image takes no offset; a changed kind keeps it or drops it.
    viewport.ConnectSource(p[7].get(), {3, 4}, 2);
    viewport.SetSourceType(p[7].get(), 0, true);
    for (const auto& s : viewport.Sources())
        if (s->GetSource() == p[7].get()) {
            EXPECT_EQ(s->GetOffset().x, 0);
            EXPECT_FALSE(s->IsVisible()) << "another base image is shown";
        }
    viewport.SetSourceType(p[7].get(), 8, true);
    for (const auto& s : viewport.Sources())
        if (s->GetSource() == p[7].get()) {
            EXPECT_NE(dynamic_cast<SelectionDI*>(s.get()), nullptr);
        }
    viewport.DisconnectAll();
    EXPECT_TRUE(viewport.Sources().empty());
}

TEST_F(ViewportTest, DecorationsOfEqualZFollowThePosition)
{
    Decoration a, b, c, d;
    for (Decoration* x : {&a, &b, &c, &d})
        x->Reset(2, true, 3, 1.0f);
    viewport.ConnectDecoration(&a, 1);
    viewport.ConnectDecoration(&b, 1);
    viewport.ConnectDecoration(&c, 0);
    viewport.ConnectDecoration(&d, 1, &c);
    EXPECT_EQ(viewport.Decorations(), (std::vector<Decoration*>{&c, &d, &a, &b}));
    viewport.DisconnectAll();
}

TEST_F(ViewportTest, RepaintRequestsMergeWithinAPeriod)
{
    auto p = solid(400, 300, qRgb(1, 2, 3));  // covers the view: no background to clear
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    grab();
    grab();
    ASSERT_FALSE(viewport.TimerRunning());
    viewport.Repaint(200);
    EXPECT_EQ(viewport.PendingDelay(), 200);
    viewport.Repaint(50);
    EXPECT_EQ(viewport.PendingDelay(), 50) << "at least twice as urgent: replaces the timer";
    viewport.Repaint(200);
    EXPECT_EQ(viewport.PendingDelay(), 50) << "less urgent: merged into the running timer";
    viewport.Repaint(40);
    EXPECT_EQ(viewport.PendingDelay(), 50);
    // A frame with nothing to redraw stops the timer and paints nothing.
    grab();
    grab();
    EXPECT_FALSE(viewport.TimerRunning());
    int painted = 0;
    auto counter = QObject::connect(widget.get(), &GPUWidget::PaintGPU, [&] { ++painted; });
    viewport.Repaint(1);
    grab();
    QObject::disconnect(counter);
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(viewport.TimerRunning());
}

TEST_F(ViewportTest, SchemeChangesAreSignalledAndShown)
{
    std::vector<int> codes;
    QObject::connect(&viewport, &FastViewport::EffectSchemeChanged, [&](int c) { codes.push_back(c); });
    viewport.SetBackgroundColor(Qt::darkGray);
    viewport.SetCheckerScheme({Qt::red, Qt::green, 8});
    viewport.SetSelectionScheme({Qt::white, Qt::black, 4});
    viewport.SetSelectionColor(Qt::blue);
    viewport.SetTransparencyScheme({Qt::white, Qt::black, 2});
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(viewport.GetCheckerScheme().first, QColor(Qt::red));
    // A transparent base image shows the checkerboard of the new colours.
    auto clear = Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, 64, 64, [](int, int, int, uint8_t* o) { *o = 0; });
    viewport.ConnectSource(clear.get(), {0, 0}, 0);
    const QImage img = grab();
    int red = 0, green = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb c = img.pixel(at(x, y));
            red += c == qRgb(255, 0, 0);
            green += c == qRgb(0, 255, 0);
        }
    EXPECT_EQ(red + green, 64 * 64);
    EXPECT_GT(red, 1000);
    EXPECT_GT(green, 1000);
}

TEST_F(ViewportTest, OverlayOffsetMovesItWithTheZoom)
{
    viewport.SetBackgroundColor(Qt::black);
    auto base = solid(100, 100, qRgb(0, 0, 0));
    auto overlay = solid(10, 10, qRgb(255, 0, 0));
    viewport.ConnectSource(base.get(), {0, 0}, 0);
    viewport.ConnectSource(overlay.get(), {10, 5}, 2);
    viewport.SetImagePivotZoom({50, 50}, {2, 2}, false);
    const QImage img = grab();
    const DPoint corner = viewport.ImageToViewport({0, 0});
    const QPoint first(int(corner.x) + 20, int(corner.y) + 10);
    EXPECT_EQ(img.pixel(first), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(first + QPoint(19, 19)), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(first - QPoint(1, 1)), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(first + QPoint(20, 20)), qRgb(0, 0, 0));
    const DPoint v = viewport.ImageToViewport({0, 0}, overlay.get());
    EXPECT_DOUBLE_EQ(v.x - corner.x, 20);
    EXPECT_DOUBLE_EQ(v.y - corner.y, 10);
}

TEST_F(ViewportTest, ATinyImageStillCoversAViewPixel)
{
    auto p = solid(1, 1, qRgb(255, 0, 0));
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    viewport.SetImagePivotZoom({0.5, 0.5}, {0.01, 0.01}, true);
    auto* item = dynamic_cast<VirtualImage*>(viewport.Sources().at(0).get());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(widget->BeginGPU());
    RectSet dirty;
    EXPECT_TRUE(item->PrepareDraw(viewport, dirty, IRect(0, 0, 320, 240), false, nullptr));
    widget->EndGPU();
    EXPECT_TRUE(item->DrawnRect() == IRect(160, 120, 161, 121));
}

TEST_F(ViewportTest, MovingToAnotherWidgetDrawsThere)
{
    auto p = picture();
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    grab();
    GPUWidget other;
    other.resize(320, 240);
    other.show();
    QCoreApplication::processEvents();
    other.grabFramebuffer();
    ASSERT_TRUE(other.HasContext());
    viewport.SetGPUWidget(&other);
    auto* item = dynamic_cast<VirtualImage*>(viewport.Sources().at(0).get());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->HasGPUResources()) << "released with the old widget's context";
    const QImage img = other.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(mismatches(img, *p, 1, -60, -45), 0);
    EXPECT_TRUE(item->HasGPUResources());
    viewport.SetGPUWidget(widget.get());
}

TEST_F(ViewportTest, ANewScreenProfileRenewsProfileDependentSources)
{
    auto* manager = cManagerCMM_Profile::instance();
    const QString name = cManagerCMM_Profile::screenProfileName(widget->ScreenNumber());
    const CMM::cProfile::ptr_t before = manager->findProfile(name);
    EXPECT_EQ(viewport.MonitorProfile().get(), before.get()) << "taken from the host's screen";
    auto lab = Zelto::GPU::Test::makePyramid({9, 10, 11}, 16, 16, [](int, int, int k, uint8_t* o) { *o = k ? 128 : 200; });
    viewport.ConnectSource(lab.get(), {0, 0}, 0);
    const QRgb first = grab().pixel(at(8, 8));
    // A screen of gamma 1: the converted image changes.
    const CMM::sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
    const CMM::sCIExyY white = CMM::XYZ2xyY(CMM::kD50);
    const float gamma[1] = {1.0f};
    CMM::cToneCurve curves[3];
    CMM::buildParametricCurve(curves[0], 256, 1, gamma);
    curves[1] = curves[2] = curves[0];
    const CMM::cProfile::ptr_t linear = CMM::cProfile::createRGB(&white, primaries, curves);
    ASSERT_TRUE(linear);
    manager->setProfile(name, linear);
    EXPECT_EQ(viewport.MonitorProfile().get(), linear.get());
    const QRgb second = grab().pixel(at(8, 8));
    EXPECT_NE(first, second);
    manager->setProfile(name, before);
    EXPECT_EQ(viewport.MonitorProfile().get(), before.get());
    EXPECT_EQ(grab().pixel(at(8, 8)), first);
}

TEST_F(ViewportTest, ImageShapesDrawInTheirMode)
{
    viewport.SetBackgroundColor(Qt::blue);
    // A mask with a 4 x 4 square, shown as its marching outline (mode 8).
    const uint32_t sel = ChannelSelection;
    PixelPlane mask(PixelFormat(&sel, 1, ElemU8), QSize(10, 10));
    std::vector<uint8_t> bytes(100, 0);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            bytes[size_t(y) * 10 + x] = 255;
    tSetData<PixelPlane>(mask, Rect(0, 0, 10, 10), bytes.data(), 10, PixelFormat(&sel, 1, ElemU8));
    Decoration outline;
    outline.Reset(8, true, 3, 1.0f);
    outline.AddImage(mask, IRect(0, 0, 10, 10), {-20, -20}, true, 1);
    outline.UpdateBounds();
    // A red picture at an opacity too small to draw, and one at full opacity.
    auto red = solid(6, 6, qRgb(255, 0, 0));
    Decoration faint, plain;
    faint.Reset(2, true, 3, 0.000001f);
    faint.AddImage(*red, IRect(0, 0, 6, 6), {-60, -20}, true, 1);
    faint.UpdateBounds();
    plain.Reset(2, true, 3, 1.0f);
    plain.AddImage(*red, IRect(0, 0, 6, 6), {-80, -20}, true, 1);
    plain.UpdateBounds();
    viewport.ConnectDecoration(&outline);
    viewport.ConnectDecoration(&faint);
    viewport.ConnectDecoration(&plain);
    const QImage img = grab();
    img.save(QString("%1/gpu-viewport-image-shapes.png").arg(ZELTO_ARTIFACTS_DIR));
    auto striped = [&](int x, int y) { return onStripes(img.pixel(x, y)); };
    for (int i = 23; i <= 26; ++i)
        EXPECT_TRUE(striped(i, 23) && striped(i, 26) && striped(23, i) && striped(26, i)) << i;
    EXPECT_EQ(img.pixel(24, 24), qRgb(0, 0, 255)) << "inside the outline";
    EXPECT_EQ(img.pixel(22, 22), qRgb(0, 0, 255)) << "outside the outline";
    EXPECT_EQ(img.pixel(62, 22), qRgb(0, 0, 255)) << "below the smallest opacity nothing is drawn";
    EXPECT_EQ(img.pixel(82, 22), qRgb(255, 0, 0));
    viewport.DisconnectDecoration(&outline);
    viewport.DisconnectDecoration(&faint);
    viewport.DisconnectDecoration(&plain);
}

// A partial redraw paints only inside the dirty region: a translucent
// overlay tile that reaches beyond it would blend twice there.
TEST_F(ViewportTest, PartialRedrawClipsToTheDirtyRegion)
{
    auto p = picture();
    auto veil = solid(200, 150, qRgb(255, 0, 0));
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    // Its first tile straddles the base image's first and second tiles.
    viewport.ConnectSource(veil.get(), {64, 64}, 2, 1, nullptr, 0.5f);
    const QImage before = grab();
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    const uint8_t blue[4] = {0, 0, 255, 255};
    RectSet near;
    near.rects.push_back(Rect(100, 100, 110, 110));
    p->fillRects(near, blue, PixelFormat(ids, 4, ElemU8));
    p->changed().rects.assign(1, Rect(100, 100, 110, 110));
    p->touch();
    const QImage after = grab();
    after.save(QString("%1/gpu-viewport-partial-overlay.png").arg(ZELTO_ARTIFACTS_DIR));
    ASSERT_EQ(viewport.LastRedrawn().rects.size(), 1u);
    EXPECT_TRUE(viewport.LastRedrawn().rects[0] == IRect(60, 45, 188, 173));
    const QPoint outside = at(150, 120), inside = at(120, 120), changed = at(105, 105);
    EXPECT_EQ(after.pixel(outside), before.pixel(outside)) << "blended once";
    EXPECT_EQ(after.pixel(inside), before.pixel(inside)) << "redrawn the same";
    EXPECT_NEAR(qBlue(after.pixel(changed)), 128, 2) << "half blue under half red";
    EXPECT_NEAR(qRed(after.pixel(changed)), 128, 2);
}

TEST_F(ViewportTest, ShownChannelsAndNavigatorUpdates)
{
    auto p = picture();
    viewport.ConnectSource(p.get(), {0, 0}, 0);
    grab();
    // One colour channel shows as grey.
    viewport.SetSourceChannels(p.get(), 1u << ChannelRed, true);
    const QImage red = grab();
    const QRgb want = levelPixel(*p, 0, 30, 40);
    EXPECT_EQ(red.pixel(at(30, 40)), qRgb(qRed(want), qRed(want), qRed(want)));
    viewport.SetSourceChannels(p.get(), 0x1Cu, true);
    EXPECT_EQ(grab().pixel(at(30, 40)), want);

    // The navigator takes its time over data updates.
    viewport.setObjectName("NavigatorViewport");
    grab();
    grab();
    ASSERT_FALSE(viewport.TimerRunning());
    p->changed().rects.assign(1, Rect(0, 0, 10, 10));
    p->touch();
    EXPECT_TRUE(viewport.TimerRunning());
    EXPECT_EQ(viewport.PendingDelay(), 500);
}
