// The water's render: the hole fill and the surface distance against plain
// whole-array models, then the pipeline (working size, stage plan and wave
// cache, fixed-seed goldens on a synthetic picture and the sample in every
// element type, small and huge canvases, cancellation).

#include "AuroraTestSupport.h"

#include "filters/water/WaterHoleFill.h"
#include "filters/water/WaterPipeline.h"
#include "filters/water/WaterProjection.h"
#include "filters/water/WaterStages.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace Zelto::Document::Filters;

namespace {

template <class T>
std::vector<T> channelData(const DataChannel& c)
{
    std::vector<T> v(std::size_t(c.width()) * std::size_t(c.height()));
    getData(c, c.rect(), v.data(), std::uint32_t(c.width() * int(sizeof(T))));
    return v;
}

template <class T>
void setChannelData(DataChannel& c, const std::vector<T>& v)
{
    setData(c, c.rect(), v.data(), std::uint32_t(c.width() * int(sizeof(T))));
}

// The fill's inputs as plain arrays, and the same as channels.
struct FillCanvas
{
    int w = 0, h = 0;
    std::vector<std::uint8_t> known, region;
    std::vector<float> r, g, b;

    FillCanvas(int width, int height)
        : w(width), h(height), known(std::size_t(w * h)), region(std::size_t(w * h)), r(std::size_t(w * h)),
          g(std::size_t(w * h)), b(std::size_t(w * h))
    {
    }
    std::size_t at(int x, int y) const { return std::size_t(y * w + x); }
};

struct FillChannels
{
    DataChannel known, region, r, g, b;

    explicit FillChannels(const FillCanvas& c)
        : known(c.w, c.h, ElemU8), region(c.w, c.h, ElemU8), r(c.w, c.h, ElemF32), g(c.w, c.h, ElemF32),
          b(c.w, c.h, ElemF32)
    {
        setChannelData(known, c.known);
        setChannelData(region, c.region);
        setChannelData(r, c.r);
        setChannelData(g, c.g);
        setChannelData(b, c.b);
    }
    void expectEqual(const FillCanvas& model) const
    {
        EXPECT_EQ(channelData<std::uint8_t>(known), model.known);
        EXPECT_EQ(channelData<float>(r), model.r);
        EXPECT_EQ(channelData<float>(g), model.g);
        EXPECT_EQ(channelData<float>(b), model.b);
    }
};

// One fill pass as the rule says it, pixel by pixel over the whole array.
std::uint64_t modelFillPass(FillCanvas& c, const Rect& rect)
{
    std::uint64_t missing = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            const std::size_t p = c.at(x, y);
            if (c.region[p] == 0 || c.known[p] != 0)
                continue;
            ++missing;
            int n = 0;
            float sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || !rect.containsPoint(x + dx, y + dy))
                        continue;
                    const std::size_t q = c.at(x + dx, y + dy);
                    if (c.known[q] != 1)
                        continue;
                    ++n;
                    sr += c.r[q];
                    sg += c.g[q];
                    sb += c.b[q];
                }
            if (n >= 3) {
                c.r[p] = sr / float(n);
                c.g[p] = sg / float(n);
                c.b[p] = sb / float(n);
                c.known[p] = 2;
            }
        }
    return missing;
}

void modelCommit(FillCanvas& c)
{
    for (auto& k : c.known)
        if (k == 2)
            k = 1;
}

void modelFillHoles(FillCanvas& c, const Rect& rect)
{
    std::uint64_t previous = 2u * std::uint64_t(rect.width()) * std::uint64_t(rect.height());
    for (;;) {
        const std::uint64_t missing = modelFillPass(c, rect);
        modelCommit(c);
        if (missing >= previous)
            return;
        previous = missing;
    }
}

// Spans 3 x 3 tiles: a tile column without region, a tile of region only,
// mixed tiles, random marks (0, 1 and some 2) and random colours.
FillCanvas randomFillCanvas(unsigned seed)
{
    FillCanvas c(150, 140);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> colour(0.0f, 1.0f);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const std::size_t p = c.at(x, y);
            const bool noRegion = x >= 128;
            const bool allRegion = x < 64 && y >= 64 && y < 128;
            c.region[p] = noRegion ? 0 : (allRegion || rng() % 8 != 0 ? 255 : 0);
            const unsigned k = rng() % 16;
            c.known[p] = k < 9 ? 0 : (k < 15 ? 1 : 2);
            c.r[p] = colour(rng);
            c.g[p] = colour(rng);
            c.b[p] = colour(rng);
        }
    return c;
}

std::uint64_t runFillPass(FillChannels& ch, const Rect& rect, ProgressData* progress = nullptr)
{
    std::uint64_t missing = 0;
    WaterHoleFillPass pass(ch.known, ch.r, ch.g, ch.b, ch.region, &missing);
    pass.run(rect, progress);
    return missing;
}

} // namespace

TEST(WaterHoleFill, OnePassMatchesThePlainRuleAcrossTilesAndRectangles)
{
    const Rect rects[] = {
        {0, 0, 150, 140},  // the whole canvas
        {5, 3, 141, 129},  // borders inside tiles
        {64, 64, 128, 128}, // exactly one tile: every border closed
        {60, 0, 70, 140},  // a narrow column across tile seams
    };
    for (unsigned seed = 1; seed <= 3; ++seed)
        for (const Rect& rect : rects) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " rect " << rect.left << "," << rect.top << ","
                                            << rect.right << "," << rect.bottom);
            FillCanvas model = randomFillCanvas(seed);
            FillChannels ch(model);
            ProgressData progress;
            const std::uint64_t missing = runFillPass(ch, rect, &progress);
            EXPECT_EQ(missing, modelFillPass(model, rect));
            ch.expectEqual(model);
            EXPECT_EQ(progress.stageDepth(), 0);
        }
}

TEST(WaterHoleFill, TheLoopFillsEveryReachableHoleLikeThePlainLoop)
{
    for (unsigned seed = 4; seed <= 5; ++seed) {
        FillCanvas model = randomFillCanvas(seed);
        for (auto& k : model.known)
            k = k == 2 ? 0 : k;
        FillChannels ch(model);
        const Rect rect(3, 2, 147, 139);
        EXPECT_TRUE(waterFillHoles(ch.region, ch.known, ch.r, ch.g, ch.b, rect, nullptr));
        modelFillHoles(model, rect);
        ch.expectEqual(model);
    }
}

TEST(WaterHoleFill, OnThePoolTheLoopFillsLikeThePlainLoop)
{
    // Holes across tile seams that take many iterations to close, on
    // canvases of several tile rows (the pool fills even rows, then odd
    // ones), and marks filled before the loop, which the first commit makes
    // known.
    struct Case
    {
        const char* name;
        int w, h;
        Rect rect;
        std::vector<Rect> holes;
        bool keepFilledMarks;
    };
    const Case cases[] = {
        {"holes over seams of six tile rows", 200, 330, {0, 0, 200, 330},
         {{50, 40, 90, 150}, {100, 120, 190, 140}, {0, 250, 70, 330}}, false},
        {"a hole wider than a tile, rectangle inside tiles", 300, 200, {3, 5, 290, 197}, {{20, 50, 280, 90}}, false},
        {"scattered marks, filled ones kept", 150, 140, {0, 0, 150, 140}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillCanvas start(c.w, c.h);
        if (c.holes.empty()) {
            start = randomFillCanvas(21);
        } else {
            std::mt19937 rng(5);
            std::uniform_real_distribution<float> colour(0.0f, 1.0f);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const std::size_t p = start.at(x, y);
                    start.region[p] = rng() % 16 != 0 ? 255 : 0;
                    start.known[p] = 1;
                    for (const Rect& hole : c.holes)
                        if (hole.containsPoint(x, y))
                            start.known[p] = 0;
                    start.r[p] = colour(rng);
                    start.g[p] = colour(rng);
                    start.b[p] = colour(rng);
                }
        }
        if (!c.keepFilledMarks)
            for (auto& k : start.known)
                k = k == 2 ? 0 : k;
        FillCanvas model = start;
        modelFillHoles(model, c.rect);
        for (std::uint32_t threads : {1u, 2u, 3u, 0u}) {
            SCOPED_TRACE(threads);
            FillChannels ch(start);
            ProgressData progress;
            EXPECT_TRUE(waterFillHoles(ch.region, ch.known, ch.r, ch.g, ch.b, c.rect, &progress, threads));
            ch.expectEqual(model);
            EXPECT_EQ(progress.stageDepth(), 0);
        }
    }
}

TEST(WaterHoleFill, EdgeCasesOfTheNeighbourRule)
{
    // A 5 x 5 canvas, all region, all missing unless a case marks it.
    struct Source
    {
        int x, y;
        std::uint8_t mark;
        float red;
    };
    struct Case
    {
        const char* name;
        Rect rect;
        std::vector<Source> sources;
        int x, y;           // the pixel looked at
        std::uint8_t mark;  // its mark after one pass
        float red;          // its red after one pass
        std::uint64_t missing;
    };
    const float avg = (0.25f + 0.5f + 1.0f) / 3.0f;
    const Case cases[] = {
        {"three sources: their mean in neighbour order", {0, 0, 5, 5},
         {{1, 1, 1, 0.25f}, {2, 1, 1, 0.5f}, {3, 3, 1, 1.0f}}, 2, 2, 2, avg, 22},
        {"two sources: kept and still counted", {0, 0, 5, 5}, {{1, 1, 1, 0.25f}, {3, 3, 1, 1.0f}}, 2, 2, 0,
         -1.0f, 23},
        {"a filled neighbour is no source", {0, 0, 5, 5},
         {{1, 1, 1, 0.25f}, {2, 1, 2, 0.5f}, {3, 3, 1, 1.0f}}, 2, 2, 0, -1.0f, 22},
        {"a source outside the rectangle does not count", {2, 0, 5, 5},
         {{1, 1, 1, 0.25f}, {2, 1, 1, 0.5f}, {3, 3, 1, 1.0f}}, 2, 2, 0, -1.0f, 13},
        {"a corner with its three neighbours known", {0, 0, 5, 5},
         {{1, 0, 1, 0.25f}, {0, 1, 1, 0.5f}, {1, 1, 1, 1.0f}}, 0, 0, 2, avg, 22},
        {"a one pixel wide rectangle never fills", {2, 0, 3, 5},
         {{2, 0, 1, 0.25f}, {2, 1, 1, 0.5f}, {2, 3, 1, 1.0f}, {2, 4, 1, 1.0f}}, 2, 2, 0, -1.0f, 1},
        {"a known pixel is left alone", {0, 0, 5, 5},
         {{1, 1, 1, 0.25f}, {2, 1, 1, 0.5f}, {3, 3, 1, 1.0f}, {2, 2, 1, 0.75f}}, 2, 2, 1, 0.75f, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillCanvas canvas(5, 5);
        std::fill(canvas.region.begin(), canvas.region.end(), 255);
        std::fill(canvas.r.begin(), canvas.r.end(), -1.0f);
        for (const Source& s : c.sources) {
            canvas.known[canvas.at(s.x, s.y)] = s.mark;
            canvas.r[canvas.at(s.x, s.y)] = s.red;
        }
        FillChannels ch(canvas);
        EXPECT_EQ(runFillPass(ch, c.rect), c.missing);
        EXPECT_EQ(channelData<std::uint8_t>(ch.known)[canvas.at(c.x, c.y)], c.mark);
        EXPECT_EQ(channelData<float>(ch.r)[canvas.at(c.x, c.y)], c.red);
    }
}

TEST(WaterHoleFill, CornerNeighboursAreReadFromTheDiagonalTiles)
{
    // The pixel at (64, 64) opens a tile; its sources lie in the three tiles
    // up, left and up-left of it.
    FillCanvas c(128, 128);
    std::fill(c.region.begin(), c.region.end(), 255);
    std::fill(c.known.begin(), c.known.end(), 1);
    const int hx = 64, hy = 64;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            c.known[c.at(hx + dx, hy + dy)] = 0;
    c.known[c.at(hx - 1, hy - 1)] = 1;
    c.known[c.at(hx, hy - 1)] = 1;
    c.known[c.at(hx - 1, hy)] = 1;
    c.r[c.at(hx - 1, hy - 1)] = 0.1f;
    c.r[c.at(hx, hy - 1)] = 0.2f;
    c.r[c.at(hx - 1, hy)] = 0.6f;
    FillChannels ch(c);
    FillCanvas model = c;
    runFillPass(ch, Rect(0, 0, 128, 128));
    modelFillPass(model, Rect(0, 0, 128, 128));
    ch.expectEqual(model);
    EXPECT_EQ(channelData<float>(ch.r)[c.at(hx, hy)], (0.1f + 0.2f + 0.6f) / 3.0f);
}

TEST(WaterHoleFill, CancellingFinishesTheTileAndStopsBeforeTheNext)
{
    const FillCanvas original = randomFillCanvas(9);
    FillCanvas model = original;
    FillChannels ch(model);
    ProgressData progress;
    progress.setCanceled(true);
    runFillPass(ch, Rect(0, 0, 150, 140), &progress);
    modelFillPass(model, Rect(0, 0, 64, 64).intersected(Rect(0, 0, 150, 140)));
    // Only the first tile is filled, and with its neighbours across the
    // tile's right and lower borders: compare it inside, away from them.
    const auto known = channelData<std::uint8_t>(ch.known);
    int changedOutside = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 150; ++x)
            if ((x >= 64 || y >= 64) && known[model.at(x, y)] != original.known[model.at(x, y)])
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
    int filledInside = 0;
    for (int y = 0; y < 63; ++y)
        for (int x = 0; x < 63; ++x) {
            EXPECT_EQ(known[model.at(x, y)], model.known[model.at(x, y)]) << x << "," << y;
            filledInside += known[model.at(x, y)] == 2 && original.known[model.at(x, y)] == 0;
        }
    EXPECT_GT(filledInside, 0);
}

TEST(WaterHoleFill, CommitSharesTheUniformTileOfKnownForAFilledTile)
{
    DataChannel known(128, 64, ElemU8);
    const std::uint8_t two = 2;
    known.fillRect(Rect(0, 0, 64, 64), &two);
    std::vector<std::uint8_t> mixed(64 * 64);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = std::uint8_t(i % 3);
    setData(known, Rect(64, 0, 128, 64), mixed.data(), 64);
    WaterFillCommitPass commit(known);
    commit.run(known.rect(), nullptr);
    EXPECT_TRUE(known.isTileUniform(0));
    std::uint8_t v = 0;
    known.tileValue(0, &v);
    EXPECT_EQ(v, 1);
    std::vector<std::uint8_t> right(64 * 64);
    getData(known, Rect(64, 0, 128, 64), right.data(), 64);
    for (std::size_t i = 0; i < right.size(); ++i)
        ASSERT_EQ(right[i], mixed[i] == 2 ? 1 : mixed[i]) << i;
}

TEST(WaterHoleFill, TwiceTheAreaOfAHugeCanvasDoesNotWrapTheStopTest)
{
    // 65536 x 32768: twice the area is 2^32. The hole needs more than one
    // iteration; a 32-bit stop value would end the loop after the first.
    const int w = 65536, h = 32768;
    DataChannel region(w, h, ElemU8), known(w, h, ElemU8), r(w, h, ElemF32), g(w, h, ElemF32), b(w, h, ElemF32);
    const std::uint8_t one = 1, water = 255;
    known.fillRect(known.rect(), &one);
    const Rect hole(100, 100, 106, 106);
    region.fillRect(hole, &water);
    known.fillRect(hole, nullptr);
    ASSERT_TRUE(waterFillHoles(region, known, r, g, b, known.rect(), nullptr));
    std::vector<std::uint8_t> marks(36);
    getData(known, hole, marks.data(), 6);
    for (std::uint8_t m : marks)
        EXPECT_EQ(m, 1);
}

namespace {

// The distance sweep as the rule says it, row by row over whole arrays.
void modelSurfaceDistance(std::vector<std::uint8_t>& known, std::vector<float>& distance,
                          const std::vector<std::uint8_t>& mask, const std::vector<float>& X,
                          const std::vector<float>& Z, int width, const Rect& rect)
{
    auto at = [width](int x, int y) { return std::size_t(y * width + x); };
    for (int y = rect.bottom - 1; y >= rect.top; --y)
        for (int x = rect.left; x < rect.right; ++x) {
            const std::size_t p = at(x, y);
            if (mask[p] != 255 || known[p] != 0)
                continue;
            const bool below = y + 1 < rect.bottom && mask[at(x, y + 1)] == 255;
            for (int ny : {y + 1, y, y - 1}) {
                if (ny < rect.top || ny >= rect.bottom)
                    continue;
                for (int nx = std::max(x - 1, rect.left); nx <= std::min(x + 1, rect.right - 1); ++nx) {
                    const std::size_t n = at(nx, ny);
                    if (known[n] != 1)
                        continue;
                    float step = 0.0f;
                    if (mask[n] == 255 || below) {
                        const float dx = X[p] - X[n], dz = Z[p] - Z[n];
                        step = std::sqrt(dx * dx + dz * dz);
                    }
                    distance[p] = std::min(distance[p], distance[n] + step);
                    known[p] = 1;
                }
            }
        }
}

struct Projected
{
    DataChannel mask, x, z, known, distance;
    // Land (mask 0) over the given rectangles: seeds the sweep meets inside the water.
    Projected(int w, int h, float angle, const std::vector<Rect>& land = {})
        : mask(w, h, ElemU8), x(w, h, ElemF32), z(w, h, ElemF32), known(w, h, ElemU8), distance(w, h, ElemF32)
    {
        mask.fillRectMax(mask.rect());
        for (const Rect& r : land)
            mask.fillRect(r, nullptr);
        WaterParams p;
        p.horizonAngle = angle;
        WaterProjectionPass pass(mask, x, z, known, distance, p);
        pass.run(mask.rect(), nullptr);
    }
};

} // namespace

TEST(WaterSurfaceDistance, MatchesThePlainSweepOverTileRows)
{
    struct Case
    {
        const char* name;
        int w, h;
        float angle;
        Rect rect;
        std::vector<Rect> land;
    };
    const Case cases[] = {
        {"whole canvas, horizon inside", 100, 150, 60.0f, {0, 0, 100, 150}, {}},
        {"a rectangle across three tile rows", 100, 150, 60.0f, {3, 5, 97, 140}, {}},
        {"looking down: all water", 100, 150, 10.0f, {0, 0, 100, 150}, {}},
        // Rows wide enough to be shared out over the pool, islands of land.
        {"wide rows with land", 1100, 150, 50.0f, {0, 0, 1100, 150},
         {{200, 100, 260, 130}, {255, 60, 700, 64}, {1000, 140, 1100, 150}}},
        {"wide rectangle inside tiles with land", 1100, 150, 30.0f, {7, 9, 1090, 149}, {{500, 20, 510, 148}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Projected start(c.w, c.h, c.angle, c.land);
        // Some knowns inside the water, as the shading would leave none but
        // a cancelled sweep might.
        auto known = channelData<std::uint8_t>(start.known);
        auto distance = channelData<float>(start.distance);
        known[std::size_t(c.w * 120 + 50)] = 1;
        distance[std::size_t(c.w * 120 + 50)] = 3.0f;
        setChannelData(start.known, known);
        setChannelData(start.distance, distance);
        const auto mask = channelData<std::uint8_t>(start.mask);
        modelSurfaceDistance(known, distance, mask, channelData<float>(start.x), channelData<float>(start.z), c.w,
                             c.rect);
        for (std::uint32_t threads : {1u, 2u, 0u}) {
            SCOPED_TRACE(threads);
            DataChannel sweptKnown(start.known), sweptDistance(start.distance);
            ProgressData progress;
            EXPECT_TRUE(waterSurfaceDistance(sweptKnown, sweptDistance, start.mask, start.x, start.z, c.rect,
                                             &progress, threads));
            EXPECT_EQ(channelData<std::uint8_t>(sweptKnown), known);
            EXPECT_EQ(channelData<float>(sweptDistance), distance);
            EXPECT_EQ(progress.stageDepth(), 0);
        }
    }
}

TEST(WaterSurfaceDistance, SpreadsUpwardsFromTheBottomRowAndNeverShrinks)
{
    Projected pr(80, 90, 45.0f);
    ASSERT_TRUE(waterSurfaceDistance(pr.known, pr.distance, pr.mask, pr.x, pr.z, pr.mask.rect(), nullptr));
    const auto mask = channelData<std::uint8_t>(pr.mask);
    const auto known = channelData<std::uint8_t>(pr.known);
    const auto distance = channelData<float>(pr.distance);
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(distance[std::size_t(89 * 80 + x)], 50.0f);
    for (std::size_t p = 0; p < mask.size(); ++p) {
        if (mask[p] != 255)
            continue;
        EXPECT_EQ(known[p], 1) << p;
        EXPECT_GE(distance[p], 50.0f) << p;
        EXPECT_LT(distance[p], 1e10f) << p;
    }
}

// ---------------------------------------------------------------------------
// The pipeline.

namespace {

using AuroraTest::emptyLike;

// Fills every channel of the plane with a marker, so a test sees what the
// render wrote.
PixelPlane markedLike(const PixelPlane& source)
{
    PixelPlane p = emptyLike(source);
    const std::uint32_t ids = p.channelMask(kAllChannelsMask);
    for (std::uint32_t id = 1; id < 31; ++id)
        if (ids & (1u << id))
            p.channelRW(id)->fillRectMax(p.rect());
    return p;
}

bool sameChannel(const PixelPlane& a, const PixelPlane& b, std::uint32_t id)
{
    const DataChannel* ca = a.channel(id);
    const DataChannel* cb = b.channel(id);
    if (!ca || !cb || ca->type() != cb->type() || ca->size() != cb->size())
        return false;
    const std::size_t bytes = std::size_t(ca->width()) * ca->elemSize();
    std::vector<std::uint8_t> ra(bytes * std::size_t(ca->height())), rb(ra.size());
    getData(*ca, ca->rect(), ra.data(), std::uint32_t(bytes));
    getData(*cb, cb->rect(), rb.data(), std::uint32_t(bytes));
    return ra == rb;
}

// A picture's checksum in one element type.
struct GoldenCase
{
    std::int32_t type;
    const char* name;
    std::uint64_t golden;
};

WaterParams horizonAt(float angle)
{
    WaterParams p;
    p.horizonAngle = angle;
    return p;
}

} // namespace

TEST(WaterPipeline, PreviewScaleGrowsWithTheSquareRootOfTheAreaIn64Bits)
{
    struct Case
    {
        int w, h, scale;
    };
    const Case cases[] = {
        {1000, 1000, 1}, {2000, 1500, 2}, {3000, 3000, 3}, {4096, 3072, 4}, {0, 0, 1}, {1, 1, 1},
        // 32-bit products wrap: to 0 (scale 1) and to a negative (no scale).
        {65536, 65536, 66}, {70000, 70000, 70}, {2147483647, 2, 66},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waterPreviewScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(WaterPipeline, HorizonRowFollowsTheTilt)
{
    EXPECT_EQ(waterHorizonRow(90.0f, 101), 100);
    EXPECT_EQ(waterHorizonRow(45.0f, 101), 49); // 50 less a hair, truncated
    EXPECT_EQ(waterHorizonRow(0.0f, 101), -1);
    EXPECT_EQ(waterHorizonRow(10.0f, 101), -1);
}

TEST(WaterPipeline, CanvasesUnderThreeByThreeGiveTheSourceBack)
{
    const QSize sizes[] = {{2, 2}, {2, 50}, {50, 2}, {1, 1}};
    for (const QSize& s : sizes)
        for (std::uint32_t mode : {0u, 2u}) {
            SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height() << " mode " << mode);
            const PixelPlane source =
                AuroraTest::planeFromImage(AuroraTest::syntheticSky(s.width(), s.height()), ElemU8);
            PixelPlane result = markedLike(source);
            WaterPipeline pipeline;
            WaterParams p = horizonAt(80.0f);
            EXPECT_EQ(pipeline.render(p, source, result, mode, nullptr), WaterRenderOutcome::SourceCopied);
            EXPECT_TRUE(AuroraTest::samePixels(source, result));
        }
}

TEST(WaterPipeline, TheWaveFieldIsRecomputedOnlyWhenItsKeyChanges)
{
    struct Step
    {
        const char* name;
        void (*change)(WaterParams&);
        std::uint32_t mode;
        bool waves;
    };
    const Step steps[] = {
        {"first preview", [](WaterParams&) {}, 0, true},
        {"same values", [](WaterParams&) {}, 0, false},
        {"colour", [](WaterParams& p) { p.waterColor = QColor(10, 80, 120); }, 0, false},
        {"depth, brightness and shifts", [](WaterParams& p) { p.deep = 70, p.gls = 30, p.p0 = 10, p.p1 = 20; }, 0,
         false},
        {"dispersal", [](WaterParams& p) { p.dispersal = 30; }, 0, true},
        {"microwaves", [](WaterParams& p) { p.b = 50; }, 0, true},
        {"angle", [](WaterParams& p) { p.horizonAngle = 70.0f; }, 0, true},
        {"preview again", [](WaterParams&) {}, 0, false},
        {"full job", [](WaterParams&) {}, 2, true},
        {"preview after a full job", [](WaterParams&) {}, 0, true},
    };
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(96, 64), ElemU8);
    WaterPipeline pipeline;
    WaterParams current = horizonAt(60.0f);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(current);
        WaterParams job = current;
        PixelPlane result = emptyLike(source);
        const int before = pipeline.waveBuilds();
        ProgressData progress;
        ASSERT_EQ(pipeline.render(job, source, result, s.mode, &progress), WaterRenderOutcome::Rendered);
        EXPECT_EQ(pipeline.waveBuilds() - before, s.waves ? 1 : 0);
        EXPECT_EQ(pipeline.lastStages().contains(QStringLiteral("Stage11")), s.waves);
        // The stages share the bar, with or without waves; the hole fill's
        // unknown number of iterations never pushes it past the end.
        EXPECT_LE(progress.value(), 1.0 + 1e-9);
        EXPECT_GT(progress.value(), 0.9);
        EXPECT_EQ(progress.stageDepth(), 0);
    }
}

TEST(WaterPipeline, TheWaveCacheDoesNotServeACanvasOfAnotherSize)
{
    WaterPipeline pipeline;
    const WaterParams values = horizonAt(60.0f);
    for (const QSize& s : {QSize(96, 64), QSize(80, 64), QSize(96, 64)}) {
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(s.width(), s.height()), ElemU8);
        PixelPlane cached = emptyLike(source), fresh = emptyLike(source);
        WaterParams a = values, b = values;
        const int before = pipeline.waveBuilds();
        ASSERT_EQ(pipeline.renderPreview(a, source, cached, nullptr), WaterRenderOutcome::Rendered);
        EXPECT_EQ(pipeline.waveBuilds() - before, 1);
        WaterPipeline own;
        ASSERT_EQ(own.renderPreview(b, source, fresh, nullptr), WaterRenderOutcome::Rendered);
        EXPECT_TRUE(AuroraTest::samePixels(cached, fresh));
    }
}

TEST(WaterPipeline, PreviewsOfLargeImagesWorkReducedWithTheRescaleStages)
{
    // The sample enlarged past 2.25 megapixels: the preview works at half size.
    const QImage sample = QImage(QStringLiteral(ZELTO_SAMPLE_IMAGE)).scaled(1920, 1280);
    ASSERT_FALSE(sample.isNull());
    const PixelPlane source = AuroraTest::planeFromImage(sample, ElemU8);
    PixelPlane result = emptyLike(source);
    WaterPipeline pipeline;
    const float angle = 51.0f;
    WaterParams p = horizonAt(angle);
    ASSERT_EQ(pipeline.renderPreview(p, source, result, nullptr), WaterRenderOutcome::Rendered);
    EXPECT_EQ(pipeline.lastWorkingSize(), QSize(960, 640));
    const QStringList expected = {"Stage1", "Stage11", "Stage2", "MakeBottom", "Stage3", "Stage4", "Stage5",
                                  "rescale_dc", "rescale_pp", "Stage6"};
    EXPECT_EQ(pipeline.lastStages(), expected);
    // Water below the horizon, the picture above it.
    const QImage in = AuroraTest::imageFromPlane(source), out = AuroraTest::imageFromPlane(result);
    AuroraTest::saveArtifact(out.scaled(480, 320), QStringLiteral("water_landscape_preview_reduced.png"));
    const int horizon = waterHorizonRow(angle, 1280);
    int changedBelow = 0;
    for (int y = horizon + 20; y < 1280; y += 7)
        for (int x = 0; x < 1920; x += 7)
            changedBelow += out.pixel(x, y) != in.pixel(x, y);
    EXPECT_GT(changedBelow, 10000);
    for (int y = 0; y < horizon - 4; y += 3)
        for (int x = 0; x < 1920; x += 3)
            ASSERT_EQ(out.pixel(x, y), in.pixel(x, y)) << x << "," << y;
}

TEST(WaterPipeline, FixedSeedsGiveTheSameWaterInEveryElementType)
{
    const GoldenCase cases[] = {
        {ElemU8, "water_synthetic_8bit.png", 0x9d3bed5d673c034full},
        {ElemU16, "water_synthetic_16bit.png", 0xe622f5772270ec68ull},
        {ElemF32, "water_synthetic_float.png", 0xda3829278c1ba28bull},
    };
    const QImage sky = AuroraTest::syntheticSky(160, 120);
    for (const GoldenCase& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source), preview = emptyLike(source);
        WaterPipeline a, b;
        b.setMaxThreads(1); // the pool's passes on one thread give the same water
        WaterParams pa = horizonAt(55.0f), pb = pa, pc = pa;
        ASSERT_EQ(a.renderFull(pa, source, first, nullptr), WaterRenderOutcome::Rendered);
        ASSERT_EQ(b.renderFull(pb, source, second, nullptr), WaterRenderOutcome::Rendered);
        // A small image's preview works at full size: the same picture.
        ASSERT_EQ(b.renderPreview(pc, source, preview, nullptr), WaterRenderOutcome::Rendered);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        EXPECT_EQ(sum, AuroraTest::checksum(preview)) << c.name;
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(first), QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(WaterPipeline, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    const GoldenCase cases[] = {
        {ElemU8, "water_landscape_8bit.png", 0xd67f74c1a58ff961ull},
        {ElemU16, "water_landscape_16bit.png", 0xa323223a72243346ull},
        {ElemF32, "water_landscape_float.png", 0x677cc4639bdc2cb8ull},
    };
    const float angle = 51.0f; // the horizon about 60 % down
    const int horizon = waterHorizonRow(angle, sample.height());
    for (const GoldenCase& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        WaterPipeline pipeline;
        WaterParams p = horizonAt(angle);
        ASSERT_EQ(pipeline.renderFull(p, source, result, nullptr), WaterRenderOutcome::Rendered);
        const QImage out = AuroraTest::imageFromPlane(result);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
        const QImage in = AuroraTest::imageFromPlane(source);
        for (int y = 0; y < horizon - 2; ++y)
            for (int x = 0; x < sample.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), in.pixel(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST(WaterPipeline, EveryThreadCountGivesThePixelsOfOneThread)
{
    // The sample at 500 x 380: eight by six tiles with partial edges, full
    // run and preview, 8-bit and float.
    const QImage sample = QImage(QStringLiteral(ZELTO_SAMPLE_IMAGE)).scaled(500, 380);
    ASSERT_FALSE(sample.isNull());
    for (std::int32_t type : {ElemU8, ElemF32}) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, type);
        std::uint64_t oneThread[2] = {};
        for (std::uint32_t threads : {1u, 2u, 3u, 0u}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " threads " << threads);
            WaterPipeline pipeline;
            pipeline.setMaxThreads(threads);
            PixelPlane full = emptyLike(source), preview = emptyLike(source);
            WaterParams pf = horizonAt(50.0f), pp = pf;
            ASSERT_EQ(pipeline.renderFull(pf, source, full, nullptr), WaterRenderOutcome::Rendered);
            ASSERT_EQ(pipeline.renderPreview(pp, source, preview, nullptr), WaterRenderOutcome::Rendered);
            const std::uint64_t sums[2] = {AuroraTest::checksum(full), AuroraTest::checksum(preview)};
            if (threads == 1) {
                oneThread[0] = sums[0];
                oneThread[1] = sums[1];
            }
            EXPECT_EQ(sums[0], oneThread[0]);
            EXPECT_EQ(sums[1], oneThread[1]);
        }
    }
}

TEST(WaterPipeline, RendersInTurnGiveThePixelsOfANewPipeline)
{
    // One pipeline renders in turn renders that a new pipeline makes alone:
    // another horizon (other land, other plane), another size, a cancelled
    // run, on one thread and on the pool. Nothing of a run may reach the next.
    const QImage sample = QImage(QStringLiteral(ZELTO_SAMPLE_IMAGE)).scaled(300, 260);
    ASSERT_FALSE(sample.isNull());
    const PixelPlane source = AuroraTest::planeFromImage(sample, ElemU8);
    const PixelPlane other = AuroraTest::planeFromImage(sample.scaled(200, 260), ElemU8);
    struct Step
    {
        const char* name;
        float horizon;
        const PixelPlane* picture;
        bool cancel;
    };
    const Step steps[] = {
        {"low horizon", 70.0f, &source, false},    {"high horizon", 30.0f, &source, false},
        {"low horizon again", 70.0f, &source, false}, {"another size", 50.0f, &other, false},
        {"cancelled", 40.0f, &source, true},         {"after the cancel", 50.0f, &source, false},
    };
    for (std::uint32_t threads : {1u, 0u}) {
        WaterPipeline kept;
        kept.setMaxThreads(threads);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << step.name << ", threads " << threads);
            WaterParams p = horizonAt(step.horizon);
            PixelPlane result = emptyLike(*step.picture);
            if (step.cancel) {
                ProgressData progress;
                progress.setCanceled(true);
                EXPECT_EQ(kept.renderFull(p, *step.picture, result, &progress), WaterRenderOutcome::Cancelled);
                continue;
            }
            ASSERT_EQ(kept.renderFull(p, *step.picture, result, nullptr), WaterRenderOutcome::Rendered);
            WaterPipeline fresh;
            WaterParams q = horizonAt(step.horizon);
            PixelPlane alone = emptyLike(*step.picture);
            ASSERT_EQ(fresh.renderFull(q, *step.picture, alone, nullptr), WaterRenderOutcome::Rendered);
            EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(alone));
        }
    }
}

TEST(WaterPipeline, AlphaIsTheSourcesAboveTheHorizonAndOpaqueBelow)
{
    QImage sky = AuroraTest::syntheticSky(96, 80).convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            QColor c = sky.pixelColor(x, y);
            c.setAlpha(40 + (x + y) % 100);
            sky.setPixelColor(x, y, c);
        }
    const PixelPlane source = AuroraTest::planeFromImage(sky, ElemU8);
    ASSERT_TRUE(source.hasChannel(13));
    PixelPlane result = markedLike(source);
    WaterPipeline pipeline;
    WaterParams p = horizonAt(60.0f);
    ASSERT_EQ(pipeline.renderPreview(p, source, result, nullptr), WaterRenderOutcome::Rendered);
    const int horizon = waterHorizonRow(60.0f, 80);
    const auto in = channelData<std::uint8_t>(*source.channel(13));
    const auto out = channelData<std::uint8_t>(*result.channel(13));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(out[std::size_t(y * 96 + x)], y < horizon ? in[std::size_t(y * 96 + x)] : 255) << x << "," << y;

    // Without alpha in the source the result's alpha is left as it was.
    PixelPlane opaque(kRGBMask, ElemU8, source.size());
    copyPlane(opaque, source, kRGBMask, source.rect(), QPoint(0, 0));
    PixelPlane kept = emptyLike(source);
    const std::uint8_t given = 77;
    kept.channelRW(13)->fillRect(kept.rect(), &given);
    WaterParams q = horizonAt(60.0f);
    ASSERT_EQ(WaterPipeline().renderPreview(q, opaque, kept, nullptr), WaterRenderOutcome::Rendered);
    for (std::uint8_t a : channelData<std::uint8_t>(*kept.channel(13)))
        ASSERT_EQ(a, given);
}

TEST(WaterPipeline, CancellingLeavesTheColoursAndAsksForANewRender)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(96, 64), ElemU8);
    for (std::uint32_t mode : {0u, 2u}) {
        SCOPED_TRACE(mode);
        PixelPlane result = markedLike(source);
        const PixelPlane given = result;
        WaterPipeline pipeline;
        WaterParams p = horizonAt(60.0f);
        ProgressData progress;
        progress.setCanceled(true);
        EXPECT_EQ(pipeline.render(p, source, result, mode, &progress), WaterRenderOutcome::Cancelled);
        EXPECT_EQ(p.b, -1);
        for (std::uint32_t id : {2u, 3u, 4u})
            EXPECT_TRUE(sameChannel(result, given, id)) << id;
        EXPECT_EQ(progress.stageDepth(), 0);
        // A cancelled preview keeps no wave field for the next one.
        progress.setCanceled(false);
        WaterParams again = horizonAt(60.0f);
        PixelPlane out = emptyLike(source);
        const int before = pipeline.waveBuilds();
        ASSERT_EQ(pipeline.renderPreview(again, source, out, &progress), WaterRenderOutcome::Rendered);
        EXPECT_EQ(pipeline.waveBuilds() - before, 1);
    }
}

TEST(WaterPipeline, SamplesOfOtherTypesGetNoWater)
{
    // Doubles: the preview stops before compositing, the full job gives the
    // source's colours back.
    PixelPlane source(kRGBMask, ElemF64, QSize(40, 30));
    const double grey = 0.25;
    for (std::uint32_t id : {2u, 3u, 4u})
        source.channelRW(id)->fillRect(source.rect(), &grey);
    for (std::uint32_t mode : {0u, 2u}) {
        SCOPED_TRACE(mode);
        PixelPlane result = markedLike(source);
        const PixelPlane given = result;
        WaterPipeline pipeline;
        WaterParams p = horizonAt(60.0f);
        EXPECT_EQ(pipeline.render(p, source, result, mode, nullptr), WaterRenderOutcome::Unsupported);
        for (std::uint32_t id : {2u, 3u, 4u})
            EXPECT_TRUE(sameChannel(result, mode == 0 ? given : source, id)) << id;
    }
}

TEST(WaterPipeline, PicturesWithoutRedGreenAndBlueGiveTheSourceBack)
{
    PixelPlane source(kGrayMask | (1u << 13), ElemU8, QSize(40, 30));
    std::vector<std::uint8_t> ramp(40 * 30);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::uint8_t(i % 251);
    setChannelData(*source.channelRW(1), ramp);
    for (std::uint32_t mode : {0u, 2u}) {
        SCOPED_TRACE(mode);
        PixelPlane result = markedLike(source);
        WaterPipeline pipeline;
        WaterParams p = horizonAt(60.0f);
        EXPECT_EQ(pipeline.render(p, source, result, mode, nullptr), WaterRenderOutcome::Unsupported);
        EXPECT_TRUE(sameChannel(result, source, 1));
        EXPECT_TRUE(sameChannel(result, source, 13));
    }
}

TEST(WaterPipeline, ClampKeepsEveryValueInItsRange)
{
    WaterParams p;
    p.horizonAngle = std::nanf("");
    p.nWave = 1000;
    p.amplitude = 0;
    p.waveLength = -5;
    p.direction = 999;
    p.dispersal = -1;
    p.deep = 101;
    p.gls = 100;
    p.p0 = 91;
    p.p1 = 181;
    p.b = -3;
    clampWaterParamsForRender(p);
    EXPECT_EQ(p.horizonAngle, 0.0f);
    EXPECT_EQ(p.nWave, 20);
    EXPECT_EQ(p.amplitude, 1);
    EXPECT_EQ(p.waveLength, 1);
    EXPECT_EQ(p.direction, 180);
    EXPECT_EQ(p.dispersal, 0);
    EXPECT_EQ(p.deep, 100);
    EXPECT_EQ(p.gls, 99);
    EXPECT_EQ(p.p0, 90);
    EXPECT_EQ(p.p1, 180);
    EXPECT_EQ(p.b, 0);
    p.horizonAngle = 120.0f;
    clampWaterParamsForRender(p);
    EXPECT_EQ(p.horizonAngle, 90.0f);
}

// Near the bottom of the picture the water's own rules repeat the source's
// last row, one colour per column: the view through the water lands nearer
// the camera, that is lower in the picture, than the surface point, and a
// bottom lookup below the picture is clamped to its last row; surface
// points that a wave lowers below the picture are dropped, and their holes
// are filled from the rows above. Changing only the source's last row shows
// the band: on 2400 x 1600 with "ZELTO Heavy Waves" most of the middle of
// the bottom 60-odd rows reads it (the vertical streaks), with "ZELTO Flow",
// whose waves are lower, about 40; higher up only patches of steep wave
// faces do.
TEST(WaterPipeline, TheBottomRowsRepeatTheSourcesLastRowInABandThatGrowsWithTheWaves)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    const int w = 2400, h = 1600;
    const QImage big = sample.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage marked = big;
    for (int x = 0; x < w; ++x)
        marked.setPixel(x, h - 1, qRgb(255, 0, 0));
    const PixelPlane plain = AuroraTest::planeFromImage(big, ElemU8), red = AuroraTest::planeFromImage(marked, ElemU8);
    struct Case
    {
        const char* name;
        int amplitude;
        int bandAtLeast, bandAtMost; // bottom rows mostly reading the last source row
    };
    // "ZELTO Heavy Waves" and "ZELTO Flow" differ only in the waves' height.
    const Case cases[] = {{"Heavy Waves", 53, 50, 90}, {"Flow", 29, 25, 55}};
    int bands[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        WaterParams p = horizonAt(51.0f);
        p.nWave = 19;
        p.amplitude = c.amplitude;
        p.waveLength = 89;
        p.direction = 169;
        p.dispersal = 85;
        p.deep = 32;
        p.p1 = 102;
        p.b = 69;
        p.sunColor = QColor::fromRgba(0xFFFFFFDCu);
        p.waterColor = QColor::fromRgba(0xFFBCDCE5u);
        PixelPlane first = emptyLike(plain), second = emptyLike(plain);
        WaterPipeline pipeline;
        WaterParams a = p, b = p;
        ASSERT_EQ(pipeline.renderFull(a, plain, first, nullptr), WaterRenderOutcome::Rendered);
        ASSERT_EQ(pipeline.renderFull(b, red, second, nullptr), WaterRenderOutcome::Rendered);
        const QImage one = AuroraTest::imageFromPlane(first), two = AuroraTest::imageFromPlane(second);
        QImage changed(w, 300, QImage::Format_RGB32);
        changed.fill(Qt::black);
        // Rows from the bottom up in which most of the middle third of the
        // row reads the last source row, and how far up any pixel does.
        int band = 0, reach = 0;
        bool solid = true;
        std::printf("%s: share of the middle third that the last source row changes, from the bottom:", c.name);
        for (int up = 0; up < h; ++up) {
            const int y = h - 1 - up;
            int n = 0, middle = 0;
            for (int x = 0; x < w; ++x)
                if (one.pixel(x, y) != two.pixel(x, y)) {
                    ++n;
                    middle += x >= w / 3 && x < 2 * w / 3;
                    if (up < 300)
                        changed.setPixel(x, 299 - up, qRgb(255, 255, 255));
                }
            const double share = double(middle) / (w / 3);
            solid = solid && share >= 0.5;
            band += solid;
            if (n > 0)
                reach = up + 1;
            if (up % 16 == 0 && up < 160)
                std::printf(" %d:%.2f", up, share);
        }
        std::printf("; most of the middle changes in the bottom %d rows, some pixels up to %d rows\n", band, reach);
        bands[i] = band;
        EXPECT_GE(band, c.bandAtLeast);
        EXPECT_LE(band, c.bandAtMost);
        const QString stem = QStringLiteral("water_%1_2400x1600").arg(QString::fromLatin1(c.name).remove(QLatin1Char(' ')).toLower());
        AuroraTest::saveArtifact(one.copy(0, h - 300, w, 300), stem + QStringLiteral("_bottom.png"));
        AuroraTest::saveArtifact(changed, stem + QStringLiteral("_bottom_rows_reading_the_last_row.png"));
    }
    EXPECT_GT(bands[0], bands[1]) << "higher waves widen the band";
}
