// A pyramid shown through the texture grid, read back from the framebuffer
// and compared with the image resampled in software.

#include "gpu/GLFixture.h"
#include "gpu/GridFixtures.h"
#include "gpu/TextureGrid.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

#include <cmath>
#include <set>

using namespace Zelto;
using namespace Zelto::GPU;
using namespace Zelto::DataStorage;
using Zelto::GPU::Test::GLWidgetTest;

namespace {

class GridReadback : public GLWidgetTest
{
protected:
    void SetUp() override
    {
        width = 320;
        height = 240;
        GLWidgetTest::SetUp();
        pyramid = makeImage();
    }

    // 300 x 200 pixels: three by two tiles, the last column and row partial.
    static std::unique_ptr<DataPyramid> makeImage()
    {
        return Zelto::GPU::Test::makePyramid({2, 3, 4, 13}, 300, 200, [](int x, int y, int k, uint8_t* o) {
            const int v[4] = {(x * 7 + y * 3) & 255, (x ^ y) & 255, (y * 5) & 255, 255};
            *o = uint8_t(v[k]);
        });
    }

    // Paints `r` of level 0 white and tells the grid it changed.
    void paintWhite(cTextureGrid& grid, const Rect& r)
    {
        const uint8_t white[4] = {255, 255, 255, 255};
        const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
        RectSet area;
        area.rects.push_back(r);
        pyramid->changed().rects.clear();
        pyramid->fillRects(area, white, PixelFormat(ids, 4, ElemU8));
        pyramid->changed().rects.assign(1, r);
        grid.InvalidateRegion(5);
    }

    // Draws level `level` scaled by s and moved by (dx, dy); returns the frame.
    QImage show(cTextureGrid& grid, int level, double s, double dx, double dy, int mag)
    {
        return frame([&](GPUWidget& w) {
            auto* f = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_1_1>();
            f->glClearColor(0, 0, 0, 1);
            f->glClear(GL_COLOR_BUFFER_BIT);
            ASSERT_TRUE(grid.Prepare(pyramid.get(), 0x1C, {}));
            const auto& lv = pyramid->level(level);
            const Zelto::Detail::RectT<int> window(0, 0, (lv.width() + 127) / 128, (lv.height() + 127) / 128);
            DAffineTransform t;
            t.m = {s, 0, 0, 0, s, 0, dx, dy, 1};
            EXPECT_EQ(grid.Update(window, level, s, s, t, 0, mag, false), 0);
            EXPECT_GT(DrawGridTiles(w, grid, 1.0f), 0);
        });
    }

    QRgb imagePixel(int level, int x, int y)
    {
        uint8_t px[4];
        const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
        pyramid->level(level).getData(Rect(x, y, x + 1, y + 1), px, 4, PixelFormat(ids, 4, ElemU8));
        return qRgb(px[0], px[1], px[2]);
    }

    void expectMatches(const QImage& img, int level, double s, int dx, int dy, int tolerance, const char* what)
    {
        const auto& lv = pyramid->level(level);
        int bad = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int ix = int(std::floor((x - dx) / s)), iy = int(std::floor((y - dy) / s));
                const bool inside = ix >= 0 && iy >= 0 && ix < lv.width() && iy < lv.height();
                const QRgb want = inside ? imagePixel(level, ix, iy) : qRgb(0, 0, 0);
                const QRgb got = img.pixel(x, y);
                if (std::abs(qRed(got) - qRed(want)) > tolerance || std::abs(qGreen(got) - qGreen(want)) > tolerance ||
                    std::abs(qBlue(got) - qBlue(want)) > tolerance) {
                    if (++bad < 4)
                        ADD_FAILURE() << what << " at " << x << "," << y << ": " << std::hex << got << " want " << want;
                }
            }
        EXPECT_EQ(bad, 0) << what;
        img.save(QString("%1/gpu-grid-%2.png").arg(ZELTO_ARTIFACTS_DIR, what));
    }

    std::unique_ptr<DataPyramid> pyramid;
};

}  // namespace

TEST_F(GridReadback, ZoomOneHalfTwoAndPan)
{
    cTextureGrid grid;
    expectMatches(show(grid, 0, 1.0, 0, 0, 0), 0, 1.0, 0, 0, 1, "zoom1");
    expectMatches(show(grid, 0, 1.0, -37, -21, 0), 0, 1.0, -37, -21, 1, "pan");
    // Zoom 0.5 shows level 1 (the pyramid's own resampling) at scale 1.
    expectMatches(show(grid, 1, 1.0, 0, 0, 0), 1, 1.0, 0, 0, 1, "zoom05");
    expectMatches(show(grid, 0, 2.0, 0, 0, 0), 0, 2.0, 0, 0, 1, "zoom2");
    // The last column of tiles holds only the level's remainder.
    EXPECT_EQ(grid.Node(2).used[0], 300 - 256);
}

TEST_F(GridReadback, ChangedRegionReuploadsOnlyItsTiles)
{
    cTextureGrid grid;
    show(grid, 0, 1.0, 0, 0, 0);
    paintWhite(grid, Rect(130, 10, 140, 20));
    EXPECT_EQ(grid.StaleCount(), 1);
    EXPECT_EQ(grid.Node(1).flags & cTextureGrid::Uploaded, 0u);
    EXPECT_NE(grid.Node(0).flags & cTextureGrid::Uploaded, 0u);
    const QImage img = show(grid, 0, 1.0, 0, 0, 0);
    EXPECT_EQ(img.pixel(135, 15), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(5, 5), imagePixel(0, 5, 5));
}

TEST_F(GridReadback, AChangeAcrossTileBordersReuploadsEveryTileItTouches)
{
    // Tiles of 128 x 128 pixels; node n is tile (n % 3, n / 3). A change's
    // right and bottom ends are exclusive.
    struct Case
    {
        const char* what;
        Rect changed;
        std::set<int> tiles;
    } cases[] = {
        {"changed-column-border", Rect(120, 10, 136, 20), {0, 1}},
        {"changed-row-border", Rect(10, 120, 20, 136), {0, 3}},
        {"changed-both-borders", Rect(120, 120, 136, 136), {0, 1, 3, 4}},
        {"changed-inside-to-next", Rect(140, 140, 260, 150), {4, 5}},
        {"changed-inside-to-border", Rect(140, 10, 256, 128), {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pyramid = makeImage();
        cTextureGrid grid;
        show(grid, 0, 1.0, 0, 0, 0);
        paintWhite(grid, c.changed);
        EXPECT_EQ(grid.StaleCount(), int(c.tiles.size()));
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ((grid.Node(n).flags & cTextureGrid::Uploaded) == 0, c.tiles.count(n) == 1) << "tile " << n;

        const QImage img = show(grid, 0, 1.0, 0, 0, 0);
        // The change's corners, each in its own tile when it crosses a border.
        const Rect& r = c.changed;
        for (QPoint p : {QPoint(r.left, r.top), QPoint(r.right - 1, r.top), QPoint(r.left, r.bottom - 1),
                         QPoint(r.right - 1, r.bottom - 1)})
            EXPECT_EQ(img.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
        expectMatches(img, 0, 1.0, 0, 0, 1, c.what);
    }
}

TEST_F(GridReadback, BudgetUploadsNearestTheCentreFirst)
{
    cTextureGrid grid;
    int calls = 0;
    static long fake = 0;
    cTextureGrid::clockTicks = [] { return fake; };
    frame([&](GPUWidget&) {
        ASSERT_TRUE(grid.Prepare(pyramid.get(), 0x1C, {}));
        grid.SetBudgetForTest(5);
        const Zelto::Detail::RectT<int> window(0, 0, 3, 2);
        DAffineTransform t;
        // Six stale tiles, budget 5: a pending list, centre first.
        fake = 0;
        const int left = grid.Update(window, 0, 1, 1, t, 0, 0, false);
        ++calls;
        EXPECT_EQ(left, 1);
        // Centre (1, 1) first, then by distance, top, left: the top-right
        // corner, farthest and rightmost, waits.
        EXPECT_EQ(grid.Node(2).flags & cTextureGrid::Uploaded, 0u);
        EXPECT_NE(grid.Node(0).flags & cTextureGrid::Uploaded, 0u);
        EXPECT_EQ(grid.Update(window, 0, 1, 1, t, 0, 0, false), 0);
    });
    cTextureGrid::clockTicks = [] { return long(std::clock()); };
    EXPECT_EQ(calls, 1);
}
