// Dirty regions, halving level stacks and lazily reduced pyramids of the
// scene graph.
#include "DocTestSupport.h"

#include "document/scene/SceneTiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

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

namespace {

// A plain area average: the mean of the 2^level x 2^level block of level 0
// under each element of a level.
double blockMean(const std::vector<std::uint8_t>& zero, int w, int level, int x, int y)
{
    const int n = 1 << level;
    double sum = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            sum += zero[std::size_t(y * n + j) * std::size_t(w) + std::size_t(x * n + i)];
    return sum / double(n * n);
}

} // namespace

// Every reduced level of a picture with three colour channels and alpha,
// each channel different, against a plain area average of level 0. The
// colour channels share one dirty set per level, so a reduction asked for a
// coarse level first (a view at 10 %) must still bring every colour channel
// of the levels between current, not only the first one it reduces; and the
// reductions must come out the same whether a work thread (as the scene
// graph's renders) or the calling thread asks for them.
TEST(PlaneTilePyramid, EveryReducedLevelOfEveryChannelIsTheAreaAverage)
{
    const int w = 1024, h = 640;
    const std::uint32_t channels = 0x1C | ChannelBits::Alpha;
    const std::uint32_t ids[] = {2, 3, 4, 13};
    std::mt19937 rng(46);
    std::vector<std::uint8_t> zero[4];
    for (int c = 0; c < 4; ++c) {
        zero[c].resize(std::size_t(w) * h);
        // A smooth ramp per channel plus noise: the averages differ per channel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                zero[c][std::size_t(y) * w + x] =
                    std::uint8_t((x * (c + 1) / 9 + y * (4 - c) / 7 + int(rng() % 32)) & 255);
    }
    const struct
    {
        const char* name;
        std::vector<int> asked; // levels in the order a view asks for them
        bool onWorkThread;
    } cases[] = {
        {"coarsest first", {4, 3, 2, 1}, false},
        {"one deep level, then the rest", {3, 1, 2, 4}, false},
        {"finest first", {1, 2, 3, 4}, false},
        {"coarsest first on a work thread", {4, 3, 2, 1}, true},
    };
    for (const auto& tc : cases) {
        PlaneTilePyramid p;
        p.build(channels, ElemU8, QSize(w, h), ProfileRef(), 64);
        ASSERT_EQ(p.levelCount(), 5);
        for (int c = 0; c < 4; ++c)
            ASSERT_TRUE(DataStorage::setData(*p[0].plane.channelRW(ids[c]), Rect(0, 0, w, h), zero[c].data(),
                                             std::uint32_t(w)));
        p.invalidateRegion(RectSet(Rect(0, 0, w, h)), channels, true);
        for (int level : tc.asked) {
            auto ask = [&] { p.update(level, RectSet(p[level].rect()), channels); };
            if (tc.onWorkThread)
                std::thread(ask).join();
            else
                ask();
        }
        for (int level = 1; level < p.levelCount(); ++level) {
            const int lw = p[level].size().width(), lh = p[level].size().height();
            for (int c = 0; c < 4; ++c) {
                std::vector<std::uint8_t> got(std::size_t(lw) * lh);
                ASSERT_TRUE(DataStorage::getData(*p[level].plane.channel(ids[c]), Rect(0, 0, lw, lh), got.data(),
                                                 std::uint32_t(lw)));
                int bad = 0;
                double worst = 0;
                for (int y = 0; y < lh; ++y)
                    for (int x = 0; x < lw; ++x) {
                        // Each halving rounds once: at most half a step per level.
                        const double d = std::fabs(got[std::size_t(y) * lw + x] - blockMean(zero[c], w, level, x, y));
                        worst = std::max(worst, d);
                        bad += d > 0.5 * level + 1e-9;
                    }
                EXPECT_EQ(bad, 0) << tc.name << ": level " << level << ", channel " << ids[c] << ", worst "
                                  << worst;
            }
            EXPECT_FALSE(p[level].dirty.hasChannels()) << tc.name << ": level " << level;
        }
    }
}
