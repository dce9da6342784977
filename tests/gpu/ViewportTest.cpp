// The fast viewport on Mesa: a pyramid at several zooms and after a pan
// against the image, partial redraws, decorations by z-order and the
// selection outline of a small mask.

#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GLFixture.h"
#include "gpu/GridFixtures.h"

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
        viewport.SetHost(widget.get());
        viewport.SetViewportRect(IRect(0, 0, 320, 240));
    }
    void TearDown() override
    {
        viewport.SetHost(nullptr);
        GLWidgetTest::TearDown();
    }
    QImage grab() { return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

    FastViewport viewport;
};

std::unique_ptr<DataPyramid> picture()
{
    return Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, 200, 150, [](int x, int y, int k, uint8_t* o) {
        const int v[4] = {(x * 5 + y) & 255, (x * y) & 255, (y * 9) & 255, 255};
        *o = uint8_t(v[k]);
    });
}

QRgb levelPixel(DataPyramid& p, int level, int x, int y)
{
    uint8_t px[4];
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    p.level(level).getData(Rect(x, y, x + 1, y + 1), px, 4, PixelFormat(ids, 4, ElemU8));
    return qRgb(px[0], px[1], px[2]);
}

int mismatches(const QImage& img, DataPyramid& p, double zoom, int ox, int oy)
{
    double scale = zoom;
    const int level = levelForScale(p, scale);
    const double f = double(1 << level) * zoom;
    const auto& lv = p.level(level);
    int bad = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int ix = int(std::floor((x + ox) / f)), iy = int(std::floor((y + oy) / f));
            const bool in = ix >= 0 && iy >= 0 && ix < lv.width() && iy < lv.height();
            const QRgb want = in ? levelPixel(p, level, ix, iy) : kBackground;
            const QRgb got = img.pixel(x, y);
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
    viewport.ConnectSource(p.get(), 0);
    struct Case
    {
        const char* what;
        double zoom;
        int ox, oy;
    } cases[] = {{"zoom1", 1, 0, 0}, {"zoom05", 0.5, 0, 0}, {"zoom2", 2, 0, 0}, {"pan", 1, 37, -21}};
    for (const auto& c : cases) {
        viewport.SetZoom(c.zoom);
        viewport.SetOffset(c.ox, c.oy);
        const QImage img = grab();
        img.save(QString("%1/gpu-viewport-%2.png").arg(ZELTO_ARTIFACTS_DIR, c.what));
        EXPECT_EQ(mismatches(img, *p, c.zoom, c.ox, c.oy), 0) << c.what;
    }
}

TEST_F(ViewportTest, PartialRedrawRepaintsOnlyTheChangedRegion)
{
    auto p = picture();
    viewport.ConnectSource(p.get(), 0);
    grab();
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    // An unannounced change far away: a full redraw would show it.
    RectSet far;
    far.rects.push_back(Rect(150, 100, 160, 110));
    p->fillRects(far, blue, PixelFormat(ids, 4, ElemU8));
    p->changed().rects.clear();
    // The announced change.
    RectSet near;
    near.rects.push_back(Rect(10, 10, 20, 20));
    p->fillRects(near, red, PixelFormat(ids, 4, ElemU8));
    p->changed().rects.assign(1, Rect(10, 10, 20, 20));
    p->touch();  // announces the change through Updated
    const QImage img = grab();
    ASSERT_EQ(viewport.LastRedrawn().size(), 1u);
    EXPECT_TRUE(viewport.LastRedrawn()[0] == IRect(10, 10, 20, 20));
    EXPECT_EQ(img.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_NE(img.pixel(155, 105), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(9, 9), levelPixel(*p, 0, 9, 9));
}

TEST_F(ViewportTest, DecorationsDrawByRisingZ)
{
    viewport.SetBackgroundColor(Qt::black);
    Decoration low, high, shapes;
    high.Reset(2, true, 2, 1.0f);
    high.SetColor(Qt::red);
    high.AddArea(1, true, 1, 10, 10, 49, 49);
    low.Reset(2, true, 1, 1.0f);
    low.SetColor(Qt::green);
    low.AddArea(1, true, 1, 30, 30, 69, 69);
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
    shapes.AddImage(*img, {250, 150}, true, 0);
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
    EXPECT_EQ(frame.pixel(110, 60), qRgb(0, 0, 0)) << "frame inside";
    EXPECT_EQ(frame.pixel(200, 100), qRgb(255, 255, 0)) << "pie";
    EXPECT_EQ(frame.pixel(212, 100), qRgb(255, 255, 0)) << "pie";
    EXPECT_EQ(frame.pixel(225, 100), qRgb(0, 0, 0)) << "outside the pie";
    EXPECT_EQ(frame.pixel(253, 153), qRgb(0, 0, 255)) << "image";
    EXPECT_EQ(frame.pixel(259, 153), qRgb(0, 0, 0)) << "right of the image";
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
    viewport.ConnectDecoration(d.get());
    EXPECT_EQ(viewport.Decorations().size(), 1u);
    EXPECT_EQ(viewport.Decorations()[0]->ZOrder(), 5);
    d.reset();
    EXPECT_TRUE(viewport.Decorations().empty());
    grab();  // paints without touching the destroyed decoration
}

TEST_F(ViewportTest, SelectionOutlineRunsOnTheBoundaryPixels)
{
    viewport.SetBackgroundColor(Qt::blue);
    // A 3 x 3 square and a single pixel in the selection channel.
    auto sel = Zelto::GPU::Test::makePyramid({ChannelSelection}, 40, 30, [](int x, int y, int, uint8_t* o) {
        *o = uint8_t(((x >= 10 && x <= 12 && y >= 10 && y <= 12) || (x == 20 && y == 20)) ? 255 : 0);
    });
    viewport.ConnectSource(sel.get(), 8);
    const QImage img = grab();
    img.save(QString("%1/gpu-viewport-selection.png").arg(ZELTO_ARTIFACTS_DIR));
    auto onOutline = [&](int x, int y) {
        const QRgb p = img.pixel(x, y);
        return p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0);
    };
    for (auto xy : {std::make_pair(10, 10), {11, 10}, {12, 10}, {12, 11}, {12, 12}, {11, 12}, {10, 12}, {10, 11}, {20, 20}})
        EXPECT_TRUE(onOutline(xy.first, xy.second)) << xy.first << "," << xy.second;
    for (auto xy : {std::make_pair(11, 11), {9, 9}, {13, 13}, {19, 20}, {21, 20}, {5, 5}})
        EXPECT_EQ(img.pixel(xy.first, xy.second), qRgb(0, 0, 255)) << xy.first << "," << xy.second;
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
}

TEST_F(ViewportTest, AlphaProgramsShowTheAlphaChannel)
{
    // Grey with alpha 255, 0 and 128 in three pixels, enlarged ten times.
    auto p = Zelto::GPU::Test::makePyramid({ChannelGray, ChannelAlpha}, 3, 1, [](int x, int, int k, uint8_t* o) {
        const uint8_t alpha[3] = {255, 0, 128};
        *o = k == 0 ? 77 : alpha[x];
    });
    viewport.SetZoom(10);
    struct Case
    {
        int kind;
        QRgb opaque, clear, half;
    } cases[] = {
        {3, qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)},
        {4, qRgb(255, 255, 255), qRgb(0, 0, 0), QColor(Qt::darkGray).rgb()},
    };
    for (const auto& c : cases) {
        viewport.ConnectSource(p.get(), c.kind);
        const QImage img = grab();
        EXPECT_EQ(img.pixel(5, 5), c.opaque) << c.kind;
        EXPECT_EQ(img.pixel(15, 5), c.clear) << c.kind;
        const QRgb h = img.pixel(25, 5);
        EXPECT_NEAR(qRed(h), qRed(c.half), 1) << c.kind;
        EXPECT_NEAR(qGreen(h), qGreen(c.half), 1) << c.kind;
        viewport.DisconnectSource(p.get());
    }
    // Contrast: where the alpha is 0 the background stays.
    viewport.ConnectSource(p.get(), 9);
    const QImage img = grab();
    EXPECT_EQ(img.pixel(15, 5), kBackground);
    EXPECT_NE(img.pixel(5, 5), kBackground);
}

TEST_F(ViewportTest, SelectionOutlineKeepsFramesComing)
{
    auto sel = Zelto::GPU::Test::makePyramid({ChannelSelection}, 20, 20, [](int x, int y, int, uint8_t* o) {
        *o = uint8_t(x > 5 && x < 15 && y > 5 && y < 15 ? 255 : 0);
    });
    viewport.ConnectSource(sel.get(), 8);
    widget->activateWindow();
    grab();
    // Frames keep coming on the 16 ms timer while the outline animates.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    grab();
    EXPECT_GT(viewport.AnimationTicks(), 3u);
    EXPECT_EQ(widget->AnimationTime(), viewport.AnimationTicks() * 32);
}
