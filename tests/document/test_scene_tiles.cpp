// Dirty regions, halving level stacks and lazily reduced pyramids of the
// scene graph.
#include "DocTestSupport.h"

#include "document/SceneTiles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document::Detail;
using Zelto::DataStorage::ElemU8;
using Zelto::DataStorage::PixelPlane;

namespace {

std::vector<Rect> rectsOf(const RectSet& s)
{
    std::vector<Rect> v = s.rects;
    std::sort(v.begin(), v.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    return v;
}

PlaneTileGrid grid(int w, int h)
{
    PlaneTileGrid g;
    g.build(ChannelBits::Alpha | 0x1C, ElemU8, QSize(w, h), ProfileRef(), 64);
    g.clearDirty();
    return g;
}

} // namespace

TEST(DirtyRegion, EmptyRectangleOrMaskChangesNothing)
{
    DirtyRegion r;
    EXPECT_FALSE(r.addRect(0, Rect(0, 0, 5, 5)));
    EXPECT_FALSE(r.addRect(ChannelBits::Alpha, Rect(5, 5, 5, 9)));
    EXPECT_FALSE(r.addRects(ChannelBits::Alpha, RectSet()));
    EXPECT_EQ(r.channelMask(), 0u);
    EXPECT_TRUE(r.allRects().isEmpty());
}

TEST(DirtyRegion, GroupsFollowTheirBits)
{
    DirtyRegion r;
    ASSERT_TRUE(r.addRect(0x1C | ChannelBits::Alpha, Rect(0, 0, 10, 10)));
    ASSERT_TRUE(r.addRect(ChannelBits::Mask, Rect(20, 0, 30, 10)));
    EXPECT_EQ(rectsOf(r.rectsFor(0x4)), std::vector<Rect>{Rect(0, 0, 10, 10)});
    EXPECT_EQ(rectsOf(r.rectsFor(ChannelBits::Mask)), std::vector<Rect>{Rect(20, 0, 30, 10)});

    // Clearing the colour group clears every colour bit, not only the one asked.
    r.clear(0x4);
    EXPECT_EQ(r.channelMask(), ChannelBits::Alpha | ChannelBits::Mask);

    // Subtracting the whole set of a group drops its bit.
    DirtyRegion other;
    other.addRect(ChannelBits::Mask, Rect(0, 0, 64, 64));
    EXPECT_TRUE(r.subtract(other));
    EXPECT_EQ(r.channelMask(), ChannelBits::Alpha);

    // Intersecting with a region without the alpha bit empties it.
    DirtyRegion colourOnly;
    colourOnly.addRect(0x1C, Rect(0, 0, 100, 100));
    r.intersect(colourOnly);
    EXPECT_EQ(r.channelMask(), 0u);
    EXPECT_TRUE(r.allRects().isEmpty());
}

TEST(DirtyRegion, SnapToNonPowerOfTwoGridStillCovers)
{
    RectSet s(Rect(250, 250, 260, 260));
    rectsSnapToGrid(s, 100, false);
    EXPECT_EQ(rectsOf(s), std::vector<Rect>{Rect(152, 152, 260, 260)});
}

TEST(PlaneTileGrid, InvalidationSnapsToTilesAndSpreadsOverLevels)
{
    struct Case
    {
        Rect in;
        Rect level0;
        Rect level1;
    };
    const Case cases[] = {
        {Rect(10, 10, 20, 20), Rect(0, 0, 64, 64), Rect(0, 0, 32, 32)},
        {Rect(-30, -30, 10, 10), Rect(0, 0, 64, 64), Rect(0, 0, 32, 32)},
        {Rect(990, 5, 1200, 70), Rect(960, 0, 1000, 128), Rect(480, 0, 500, 64)},
    };
    for (const Case& c : cases) {
        PlaneTileGrid g = grid(1000, 1000);
        ASSERT_GE(g.levelCount(), 2);
        g.invalidateRect(c.in, ChannelBits::Alpha);
        EXPECT_EQ(rectsOf(g[0].dirty.alpha()), std::vector<Rect>{c.level0});
        EXPECT_EQ(rectsOf(g[1].dirty.alpha()), std::vector<Rect>{c.level1});
    }
}

TEST(PlaneTileGrid, BusySetCoarsensAndRelaxes)
{
    PlaneTileGrid g = grid(20480, 64);
    RectSet many;
    for (int i = 0; i < 100; ++i)
        DataStorage::rectsAdd(many, Rect(i * 200, 0, i * 200 + 10, 10));
    g.invalidateRegion(many, ChannelBits::Alpha);
    EXPECT_EQ(g[0].snapGrid[0], 128u);
    for (const Rect& r : g[0].dirty.alpha().rects)
        EXPECT_EQ(r.left % 128, 0) << r.left;
    g.clearDirty();
    g.invalidateRect(Rect(0, 0, 10, 10), ChannelBits::Alpha);
    EXPECT_EQ(g[0].snapGrid[0], 64u);
}

TEST(PlaneTileGrid, LevelCounts)
{
    struct Case
    {
        QSize size;
        std::vector<QSize> levels;
    };
    const Case cases[] = {
        {QSize(64, 64), {QSize(64, 64)}},
        {QSize(0, 0), {QSize(64, 64)}},
        {QSize(4096, 4096), {QSize(4096, 4096), QSize(2048, 2048), QSize(1024, 1024), QSize(512, 512)}},
        {QSize(1001, 3), {QSize(1001, 3), QSize(501, 2)}},
    };
    for (const Case& c : cases) {
        PlaneTileGrid g;
        g.build(ChannelBits::Alpha, ElemU8, c.size, ProfileRef(), 512);
        std::vector<QSize> sizes;
        for (int i = 0; i < g.levelCount(); ++i)
            sizes.push_back(g[i].size());
        EXPECT_EQ(sizes, c.levels) << c.size.width();
    }
}

TEST(PlaneTileGrid, LevelForScale)
{
    PlaneTileGrid g;
    g.build(ChannelBits::Alpha, ElemU8, QSize(8192, 8192), ProfileRef(), 512);
    ASSERT_EQ(g.levelCount(), 5);
    struct Case
    {
        double scale;
        int level;
        double residual;
    };
    const Case cases[] = {{1.0, 0, 1.0}, {2.0, 0, 2.0}, {0.5, 1, 1.0}, {0.3, 1, 0.6}, {0.25, 2, 1.0},
                          {0.01, 4, 0.16}};
    for (const Case& c : cases) {
        double s = c.scale;
        EXPECT_EQ(g.levelForScale(s), c.level) << c.scale;
        EXPECT_NEAR(s, c.residual, 1e-9) << c.scale;
    }
    double justBelow = 0.5 - 1e-7;
    EXPECT_EQ(g.levelForScale(justBelow), 1);
    EXPECT_LT(justBelow, 1.0);
    EXPECT_GT(justBelow, 0.999);
}

TEST(PlaneTilePyramid, ReducesOnlyWhatIsAskedAndPending)
{
    PlaneTilePyramid p;
    p.build(0x1C | ChannelBits::Alpha, ElemU8, QSize(1024, 256), ProfileRef(), 64);
    ASSERT_GE(p.levelCount(), 2);
    p.invalidateRegion(RectSet(Rect(0, 0, 1024, 256)), 0x1C | ChannelBits::Alpha, true);
    // Level 0: left half 200, right half 100.
    const std::uint8_t a = 200, b = 100;
    for (std::uint32_t id : {2u, 3u, 4u, 13u}) {
        p[0].plane.channelRW(id)->fillRect(Rect(0, 0, 512, 256), &a);
        p[0].plane.channelRW(id)->fillRect(Rect(512, 0, 1024, 256), &b);
    }
    // Asking for a rectangle the dirty set does not meet reduces nothing but
    // still consumes the rectangle.
    p[1].dirty.clearAll();
    p[1].dirty.addRect(0x1C | ChannelBits::Alpha, Rect(256, 0, 512, 128));
    p.update(1, RectSet(Rect(0, 0, 64, 64)), ChannelBits::Alpha);
    EXPECT_EQ(DocTest::pixelAt(p[1].plane, 13, 10, 10), 0);
    // The pending part is reduced from level 0; colour is consumed once, after blue.
    PixelPlane& l1 = p.update(1, RectSet(Rect(256, 0, 512, 128)), 0x1C | ChannelBits::Alpha);
    EXPECT_EQ(DocTest::pixelAt(l1, 3, 300, 20), 100);
    EXPECT_EQ(DocTest::pixelAt(l1, 13, 300, 20), 100);
    EXPECT_FALSE(p[1].dirty.hasChannels());
}
