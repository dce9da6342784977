#include "filters/tools/MaskOps.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::Rect;

namespace {

struct Grid
{
    int w, h;
    std::vector<std::uint8_t> v;
    std::uint8_t& at(int x, int y) { return v[std::size_t(y) * w + x]; }
};

Grid gridOf(const DataChannel& ch)
{
    Grid g{ch.width(), ch.height(), std::vector<std::uint8_t>(std::size_t(ch.width()) * ch.height())};
    EXPECT_TRUE(DataStorage::getData(ch, ch.rect(), g.v.data(), std::uint32_t(g.w)));
    return g;
}

DataChannel channelOf(const Grid& g)
{
    DataChannel ch(g.w, g.h, DataStorage::ElemU8);
    EXPECT_TRUE(DataStorage::setData(ch, ch.rect(), g.v.data(), std::uint32_t(g.w)));
    return ch;
}

// Straightforward 4-connected flood of the seed's value into target.
Rect referenceFill(Grid& g, int sx, int sy, std::uint8_t from, std::uint8_t target)
{
    Rect bounds;
    if (g.at(sx, sy) != from)
        return bounds;
    std::deque<std::pair<int, int>> queue{{sx, sy}};
    g.at(sx, sy) = target;
    bounds = Rect(sx, sy, sx + 1, sy + 1);
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        bounds = bounds.united(Rect(x, y, x + 1, y + 1));
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx >= 0 && ny >= 0 && nx < g.w && ny < g.h && g.at(nx, ny) == from) {
                g.at(nx, ny) = target;
                queue.emplace_back(nx, ny);
            }
        }
    }
    return bounds;
}

// A 200 x 150 mask (several tiles, some uniform) with a closed ring of
// 255 whose inside spans tile borders, a soft edge pixel and a stray dot.
Grid ringFixture()
{
    Grid g{200, 150, std::vector<std::uint8_t>(200 * 150, 0)};
    for (int x = 20; x < 180; ++x) {
        g.at(x, 10) = 255;
        g.at(x, 139) = 255;
    }
    for (int y = 10; y < 140; ++y) {
        g.at(20, y) = 255;
        g.at(179, y) = 255;
    }
    g.at(21, 11) = 120;
    g.at(100, 75) = 255;
    return g;
}

} // namespace

TEST(MaskOps, BucketFillMatchesAPlainFlood)
{
    struct Case
    {
        const char* name;
        double x, y;
        bool erase;
        bool fills;
    };
    const Case cases[] = {
        {"inside the ring", 70.6, 70.9, false, true},
        {"outside the ring", 5, 145, false, true},
        {"erase the ring", 20, 50, true, true},
        {"erase the stray dot", 100.2, 75.7, true, true},
        {"soft edge pixel", 21, 11, false, false},
        {"soft edge pixel, erasing", 21.5, 11.5, true, false},
        {"already painted", 20, 10, false, false},
        {"already empty, erasing", 70, 70, true, false},
        {"outside the channel", 200, 10, false, false},
        {"negative, truncated to 0", -0.5, 3, false, true},
        {"far outside", -1e300, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid expected = ringFixture();
        DataChannel mask = channelOf(expected);
        const Rect bounds = bucketFill(mask, c.x, c.y, c.erase);
        Rect expectedBounds;
        if (c.fills)
            expectedBounds = referenceFill(expected, int(c.x), int(c.y), c.erase ? 255 : 0, c.erase ? 0 : 255);
        EXPECT_EQ(c.fills, !bounds.isEmpty());
        EXPECT_EQ(expectedBounds, bounds);
        EXPECT_EQ(expected.v, gridOf(mask).v) << "no rejected marks are left, nothing else changes";
    }
}

TEST(MaskOps, BucketFillOfAWholeEmptyMask)
{
    DataChannel mask(300, 130, DataStorage::ElemU8);
    const std::uint8_t zero = 0;
    mask.fillRect(mask.rect(), &zero);
    EXPECT_EQ(mask.rect(), bucketFill(mask, 299, 129, false));
    std::uint8_t v = 0;
    EXPECT_TRUE(mask.isUniform(&v));
    EXPECT_EQ(255, v);
}

TEST(MaskOps, BinarizeMask)
{
    // Tiles: uniform 100, uniform 200, uniform 0 (stays shared), uniform
    // 255, a mixed ramp (clipped at the channel edge).
    DataChannel mask(64 * 4 + 10, 70, DataStorage::ElemU8);
    const std::uint8_t values[4] = {100, 200, 0, 255};
    for (int t = 0; t < 4; ++t)
        mask.fillRect(Rect(64 * t, 0, 64 * t + 64, 70), &values[t]);
    std::vector<std::uint8_t> ramp(10 * 70);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::uint8_t(i % 256);
    ASSERT_TRUE(DataStorage::setData(mask, Rect(256, 0, 266, 70), ramp.data(), 10));
    const DataChannel before(mask);

    for (int threshold : {128, 1}) {
        SCOPED_TRACE(threshold);
        DataChannel m(before);
        binarizeMask(m, std::uint8_t(threshold));
        Grid g = gridOf(m);
        const Grid original = gridOf(before);
        for (std::size_t i = 0; i < g.v.size(); ++i)
            ASSERT_EQ(original.v[i] < threshold ? 0 : 255, g.v[i]) << i;
        EXPECT_EQ(before.tileIdentity(2), m.tileIdentity(2)) << "an empty tile is not touched";
        EXPECT_TRUE(m.isTileUniform(0));
    }
    DataChannel empty(0, 0, DataStorage::ElemU8);
    binarizeMask(empty, 128);
}
