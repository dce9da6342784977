// The aurora's render: validation, the spot grid's size on thin, tiny and
// huge images, the curtains' geometry and colour bands, the lightness
// change, the layer cache, cancellation, and checksum goldens of pictures
// in 8-bit, 16-bit and float (saved under build/artifacts for a look).

#include "AuroraTestSupport.h"

#include "filters/aurora/AuroraRender.h"

#include "datastorage/ProgressData.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

namespace {

PixelPlane emptyLike(const PixelPlane& source)
{
    return PixelPlane(source.pixelFormat(), source.size(), source.profile());
}

// Sharp, unsmoothed curtains with neutral spots: the buffers show the rays.
AuroraParams rawRays()
{
    AuroraParams p;
    p.SigmaX = 0;
    p.SigmaY = 0;
    p.Glow = 0;
    p.Bright = 0;
    p.Geom = 0;
    p.Deg = 100;
    return p;
}

std::uint8_t pixelOf(const PixelPlane& plane, std::uint32_t id, int x, int y)
{
    std::uint8_t v = 0;
    plane.channel(id)->isUniformRect(DataStorage::Rect(x, y, x + 1, y + 1), &v);
    return v;
}

float at(const std::vector<float>& buf, int w, int x, int y) { return buf[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }

// Cancels once the final colour pass (H steps in the computation's own
// stage) is half done.
class CancelInFinalPass : public ProgressData
{
public:
    explicit CancelInFinalPass(int height) : m_height(height) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        if (stepCount.load() == m_height && doneCount.load() >= m_height / 2 && stageDepth() == 2)
            setCanceled(true);
    }

private:
    int m_height;
};

// Cancels after a number of steps, counted over every thread.
class CancelAfterSteps : public ProgressData
{
public:
    explicit CancelAfterSteps(int steps) : m_left(steps) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        if (m_left.fetch_sub(n) <= n)
            setCanceled(true);
    }

private:
    std::atomic<int> m_left;
};

} // namespace

TEST(AuroraParams, ValidationClampsTheValuesAndDerivesTheBlueShare)
{
    struct Case
    {
        int red, green, blue;
        int wantRed, wantGreen, wantBlue;
    };
    const Case cases[] = {
        {70, 50, 40, 70, 30, 0},
        {-5, 120, 0, 0, 100, 0},
        {20, 30, 90, 20, 30, 50},
        {100, 100, 100, 100, 0, 0},
    };
    for (const Case& c : cases) {
        AuroraParams p;
        p.FractRed = c.red;
        p.FractGreen = c.green;
        p.FractBlue = c.blue;
        p.validate();
        EXPECT_EQ(p.FractRed, c.wantRed) << c.red << " " << c.green << " " << c.blue;
        EXPECT_EQ(p.FractGreen, c.wantGreen) << c.red << " " << c.green << " " << c.blue;
        EXPECT_EQ(p.FractBlue, c.wantBlue) << c.red << " " << c.green << " " << c.blue;
    }

    AuroraParams p;
    p.BlendMode = 0;
    p.Rate = 0;
    p.Len = 0;
    p.Deg = 0;
    p.Geom = 150;
    p.Glow = 0;
    p.SigmaX = 0;
    p.trunks = {{1, 2, 3, 4}};
    p.validate();
    EXPECT_EQ(p.BlendMode, 1);
    EXPECT_EQ(p.Rate, 1);
    EXPECT_EQ(p.Len, 1);
    EXPECT_EQ(p.Deg, 1);
    EXPECT_EQ(p.Geom, 100);
    EXPECT_EQ(p.Glow, 0);
    EXPECT_EQ(p.SigmaX, 0);
    EXPECT_EQ(p.trunks.size(), 1u);
    p.BlendMode = 11;
    p.validate();
    EXPECT_EQ(p.BlendMode, 10);
}

TEST(AuroraSpotGrid, FollowsTheCellAndCapsOnlyTheLongSideOfThinPictures)
{
    struct Case
    {
        int w, h, rate, sigmaXGlow;
        std::int64_t gw, gh, m;
    };
    const Case cases[] = {
        {1000, 1000, 10, 24, 200, 200, 7},    // cell 5, m = round(7.2)
        {100, 100, 1, 0, 2000, 2000, 0},      // cell 0.05: finer than the pixels, as computed
        {1, 1, 1, 30, 2000, 2000, 9},         // tiny, the largest square grid: as computed
        {300, 100, 3, 0, 2000, 667, 0},       // cell 0.15: as computed
        {20000, 1, 1, 100, 2026, 2000, 30},   // thin: 4e7 columns cut to fit 2^22 cells
        {1, 30000, 100, 50, 20, 119797, 15},  // tall and thin: the rows are cut
        {40000, 30000, 1, 24, 2667, 2000, 7}, // more pixels than the cap: as computed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rate " << c.rate);
        const AuroraSpotGrid g = auroraSpotGrid(c.w, c.h, c.rate, c.sigmaXGlow);
        EXPECT_EQ(g.gw, c.gw);
        EXPECT_EQ(g.gh, c.gh);
        EXPECT_EQ(g.m, c.m);
        EXPECT_EQ(g.rows(), c.gh + 40);
        EXPECT_LE(g.columns() * g.rows(), std::max(std::int64_t(c.w) * c.h, kAuroraSpotGridCells));
    }
}

TEST(AuroraSpotGrid, BuffersBeyondWhatTheBlurCanIndexAreRefusedAsOutOfMemory)
{
    std::vector<float> v;
    EXPECT_THROW(growAuroraBuffer(v, kAuroraMaxBufferFloats + 1, false), std::bad_alloc);
    EXPECT_THROW(growAuroraBuffer(v, std::int64_t(1) << 40, true), std::bad_alloc);
    EXPECT_THROW(growAuroraBuffer(v, -1, true), std::bad_alloc);
    EXPECT_TRUE(v.empty());
    growAuroraBuffer(v, 100, false);
    EXPECT_EQ(v.size(), 100u);
    growAuroraBuffer(v, 50, false);
    EXPECT_EQ(v.size(), 100u) << "only grown when too short";
    growAuroraBuffer(v, 50, true);
    EXPECT_EQ(v.size(), 50u);

    // An image whose buffers would pass 2^31 floats fails before anything
    // is allocated, and the result is left alone.
    PixelPlane huge(0x201Cu, DataStorage::ElemU8, QSize(50000, 50000));
    PixelPlane result;
    AuroraParams p;
    p.trunks = {{100, 40000, 30000, 40000}};
    AuroraCache cache;
    EXPECT_THROW(renderAurora(p, huge, result, cache, nullptr), std::bad_alloc);
    EXPECT_TRUE(cache.rect.isEmpty());
    EXPECT_TRUE(cache.R.empty());
}

TEST(AuroraRender, ThinAndTinyImagesRenderWithoutAHugeSpotGrid)
{
    struct Case
    {
        int w, h;
        Trunk line;
    };
    const Case cases[] = {
        {8000, 2, {0, 1, 7999, 1}},
        {2, 3000, {0, 2999, 1, 2999}},
        {1, 1, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(c.w, c.h), DataStorage::ElemU8);
        PixelPlane result = emptyLike(source);
        AuroraParams p;
        p.Rate = 1;
        p.SigmaXGlow = 100;
        p.Deg = 100;
        p.trunks = {c.line};
        AuroraCache cache;
        EXPECT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed) << c.w << "x" << c.h;
        EXPECT_FALSE(cache.rect.isEmpty());
        // The image's pixels, or the grid's cap when that is larger.
        const std::size_t bound = std::size_t(std::max(std::int64_t(c.w) * c.h, kAuroraSpotGridCells));
        EXPECT_LE(cache.M.size(), bound) << c.w << "x" << c.h;
    }
}

TEST(AuroraRender, RaysOfAHorizontalLineRiseBetweenRowsZeroAnd350WithFullAlphaWhenUnsmoothed)
{
    const PixelPlane source(0x201Cu, DataStorage::ElemU8, QSize(1000, 1000));
    PixelPlane result = emptyLike(source);
    AuroraParams p = rawRays();
    p.trunks = {{100, 500, 300, 500}};
    AuroraCache cache;
    ASSERT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed);
    EXPECT_EQ(cache.rect.left, 100);
    EXPECT_EQ(cache.rect.right, 300) << "the end point is not visited";
    EXPECT_EQ(cache.rect.bottom, 501);
    for (int x = 0; x < 1000; x += 7) {
        int top = -1, bottom = -1;
        for (int y = 0; y < 1000; ++y) {
            const float a = at(cache.A, 1000, x, y);
            ASSERT_TRUE(a == 0.f || a == 1.f) << "alpha " << a << " at " << x << "," << y;
            if (a == 1.f) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (x < 100 || x >= 300) {
            EXPECT_EQ(top, -1) << "column " << x << " has no ray";
            continue;
        }
        EXPECT_EQ(bottom, 500) << "column " << x;
        EXPECT_GE(top, 0);
        // 150 to 500 pixels long; the top row itself fades to nothing.
        EXPECT_LE(top, 351) << "column " << x;
    }
}

TEST(AuroraRender, ColourBandsFollowTheSharesAndTurnOverWithReversedColours)
{
    const PixelPlane source(0x201Cu, DataStorage::ElemF32, QSize(400, 400));
    for (bool inverted : {false, true}) {
        PixelPlane result = emptyLike(source);
        AuroraParams p = rawRays();
        p.ColorMix = 0;
        p.FractRed = 30;
        p.FractGreen = 40;
        p.FractBlue = 30;
        p.Len = 90;
        p.ColorInv = inverted;
        p.trunks = {{50, 380, 350, 380}};
        AuroraCache cache;
        ASSERT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed);
        int checked = 0;
        for (int x = 60; x < 340; x += 20) {
            // The ray's extent gives its length h; the base sits on the line.
            int top = -1, bottom = -1;
            for (int y = 0; y < 400; ++y)
                if (at(cache.A, 400, x, y) > 0.f) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            ASSERT_GE(top, 0);
            const float h = float(bottom - top + 1);
            if (h < 150)
                continue; // too short for the three bands to separate clearly
            // Distance up from the base of the profile, and the row it lands on.
            const auto rowAt = [&](float up) {
                return inverted ? int(std::lround(float(top) + up)) : int(std::lround(380.f - up));
            };
            const int redRow = rowAt(0.5f * 0.3f * h), greenRow = rowAt((0.3f + 0.2f) * h),
                      blueRow = rowAt((0.7f + 0.15f) * h);
            EXPECT_GT(at(cache.R, 400, x, redRow), 0.8f) << "x " << x << " inverted " << inverted;
            EXPECT_LT(at(cache.G, 400, x, redRow), 0.2f);
            EXPECT_GT(at(cache.G, 400, x, greenRow), 0.8f) << "x " << x << " inverted " << inverted;
            EXPECT_GT(at(cache.B, 400, x, blueRow), 0.75f) << "x " << x << " inverted " << inverted;
            EXPECT_LT(at(cache.R, 400, x, blueRow), 0.25f);
            ++checked;
        }
        EXPECT_GT(checked, 3);
    }
}

TEST(AuroraRender, SpotValuesScaleTheCielabLightness)
{
    struct Case
    {
        float v;
        float factor; // of the lightness
    };
    // Below 1 the value is mapped to (3 - v) / (4 - 2 v): never darker than half.
    const Case cases[] = {{1.f, 1.f}, {0.f, 0.75f}, {-1.f, 4.f / 6.f}, {-1000.f, 0.5f}, {1.5f, 1.5f}};
    const float rgb[3] = {0.2f, 0.45f, 0.3f};
    const float L = auroraLightness(rgb[0], rgb[1], rgb[2]);
    for (const Case& c : cases) {
        float r = rgb[0], g = rgb[1], b = rgb[2];
        auroraScaleLightness(r, g, b, c.v);
        EXPECT_NEAR(auroraLightness(r, g, b), L * c.factor, 0.35f) << "v " << c.v;
    }
    // With v = 1 the colour only goes to CIELAB and back.
    float r = rgb[0], g = rgb[1], b = rgb[2];
    auroraScaleLightness(r, g, b, 1.f);
    EXPECT_NEAR(r, rgb[0], 2e-3f);
    EXPECT_NEAR(g, rgb[1], 2e-3f);
    EXPECT_NEAR(b, rgb[2], 2e-3f);
    // Large values brighten without limit before the clamp.
    r = rgb[0], g = rgb[1], b = rgb[2];
    auroraScaleLightness(r, g, b, 50.f);
    EXPECT_EQ(r, 1.f);
    EXPECT_EQ(g, 1.f);
    EXPECT_EQ(b, 1.f);

    EXPECT_FLOAT_EQ(auroraExp(0.f), 1.f);
    EXPECT_FLOAT_EQ(auroraExp(-2.4938f), 0.f);
    EXPECT_NEAR(auroraExp(-1.f), 0.6464f - 0.2592f, 1e-6f);
}

TEST(AuroraRender, NoLineOrNothingVisibleCopiesTheSourceAndCachesNothing)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const std::uint64_t sourceSum = AuroraTest::checksum(source);
    struct Case
    {
        const char* what;
        TrunkList lines;
    };
    const Case cases[] = {
        {"no line", {}},
        {"left of the image", {{-50, 20, -10, 20}}},
        {"a point", {{10, 10, 10, 10}}},
        {"below and above the reach", {{0, -500, 63, -500}}},
    };
    for (const Case& c : cases) {
        PixelPlane result = emptyLike(source);
        AuroraParams p;
        p.trunks = c.lines;
        AuroraCache cache;
        EXPECT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::SourceCopied) << c.what;
        EXPECT_EQ(AuroraTest::checksum(result), sourceSum) << c.what;
        EXPECT_TRUE(cache.rect.isEmpty()) << c.what;
    }
}

TEST(AuroraRender, ColumnsOffTheImageDrawNoRandomNumbers)
{
    const PixelPlane source(0x201Cu, DataStorage::ElemU8, QSize(200, 200));
    const auto raysOf = [&](const Trunk& line) {
        AuroraParams p = rawRays();
        p.trunks = {line};
        auto cache = std::make_unique<AuroraCache>();
        PixelPlane result = emptyLike(source);
        EXPECT_EQ(renderAurora(p, source, result, *cache, nullptr), AuroraOutcome::Composed);
        return cache;
    };
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // Columns off the image take no random numbers, so a line running in
    // from the left draws the same rays over the visible columns as a line
    // that starts at the edge. A line across the whole coordinate range steps
    // one column per point too: its visible part is found without walking
    // four billion points, and the arithmetic does not overflow.
    const auto edge = raysOf({0, 150, 150, 150}), left = raysOf({-100, 150, 150, 150});
    EXPECT_EQ(left->A, edge->A);
    EXPECT_EQ(left->R, edge->R);
    const auto fullEdge = raysOf({0, 150, 200, 150}), wide = raysOf({lowest, 150, highest, 150});
    EXPECT_EQ(wide->A, fullEdge->A);
    EXPECT_EQ(wide->R, fullEdge->R);
    // Drawn right to left, the end point (column 0) is not visited.
    const auto back = raysOf({highest, 150, 0, 150});
    EXPECT_EQ(back->rect.left, 1);
    EXPECT_EQ(back->rect.right, 200);
}

// Where lines cross, a column takes several rays, composed in the order of
// the lines; a vertical line stacks many rays in one column. The rays are
// drawn by bands of sixteen columns on the pool (the width leaves a short
// last band): every thread count gives the buffers of one thread, and the
// fingerprint is that of drawing each ray in turn on the calling thread.
TEST(AuroraRender, RaysSharingAColumnComposeInLineOrderOnEveryThreadCount)
{
    const PixelPlane source(0x201Cu, DataStorage::ElemU8, QSize(203, 150));
    AuroraParams p = rawRays();
    p.trunks = {{0, 140, 202, 100}, {202, 120, 0, 145}, {30, 130, 180, 130}, {16, 149, 16, 60}, {47, 60, 48, 149}};
    const auto fingerprint = [](const AuroraCache& c) {
        std::uint64_t h = 1469598103934665603ull;
        for (const std::vector<float>* buf : {&c.R, &c.G, &c.B, &c.A})
            for (float v : *buf) {
                std::uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                h = (h ^ bits) * 1099511628211ull;
            }
        return h;
    };
    AuroraCache one;
    AuroraParams a = p;
    PixelPlane result = emptyLike(source);
    ASSERT_EQ(renderAurora(a, source, result, one, nullptr, 1), AuroraOutcome::Composed);
    EXPECT_EQ(fingerprint(one), 0x83ff59f97e655edaull) << "fingerprint 0x" << std::hex << fingerprint(one);
    for (unsigned threads : {2u, 3u, 0u}) {
        AuroraCache many;
        AuroraParams b = p;
        ASSERT_EQ(renderAurora(b, source, result, many, nullptr, threads), AuroraOutcome::Composed);
        EXPECT_EQ(many.R, one.R) << threads;
        EXPECT_EQ(many.G, one.G) << threads;
        EXPECT_EQ(many.B, one.B) << threads;
        EXPECT_EQ(many.A, one.A) << threads;
    }
}

TEST(AuroraRender, OpacityChangesComposeTheCachedLayerAgainOtherChangesRecompute)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 90), DataStorage::ElemU8);
    AuroraParams p;
    p.trunks = {{10, 80, 110, 70}};
    AuroraCache cache;
    PixelPlane first = emptyLike(source);
    ASSERT_EQ(renderAurora(p, source, first, cache, nullptr), AuroraOutcome::Composed);
    const DataStorage::Rect rect = cache.rect;

    // Poison the buffers: a new computation would overwrite them.
    std::fill(cache.R.begin(), cache.R.end(), std::numeric_limits<float>::quiet_NaN());
    p.Deg = 80;
    p.BlendMode = 3;
    PixelPlane second = emptyLike(source);
    ASSERT_EQ(renderAurora(p, source, second, cache, nullptr), AuroraOutcome::Composed);
    EXPECT_TRUE(std::isnan(cache.R[0])) << "no new computation";
    EXPECT_EQ(cache.rect, rect);
    EXPECT_NE(AuroraTest::checksum(second), AuroraTest::checksum(first));

    p.Glow = 31;
    PixelPlane third = emptyLike(source);
    ASSERT_EQ(renderAurora(p, source, third, cache, nullptr), AuroraOutcome::Composed);
    EXPECT_FALSE(std::isnan(cache.R[0])) << "computed again";
}

TEST(AuroraRender, CancellingInTheFinalPassLeavesTheResultAndTheCacheInvalid)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(160, 120), DataStorage::ElemU8);
    AuroraParams p;
    p.Geom = 20;
    p.trunks = {{10, 100, 150, 110}};
    AuroraCache cache;
    PixelPlane untouched = AuroraTest::planeFromImage(AuroraTest::syntheticSky(160, 120).mirrored(), DataStorage::ElemU8);
    const std::uint64_t before = AuroraTest::checksum(untouched);
    CancelInFinalPass cancel(120);
    EXPECT_EQ(renderAurora(p, source, untouched, cache, &cancel, 1), AuroraOutcome::Cancelled);
    EXPECT_TRUE(cancel.isCanceled());
    EXPECT_EQ(AuroraTest::checksum(untouched), before);
    EXPECT_TRUE(cache.rect.isEmpty());
    EXPECT_EQ(cancel.stageDepth(), 0) << "every stage closed";

    // The same values again compute afresh and match a render that never
    // was cancelled.
    PixelPlane again = emptyLike(source), fresh = emptyLike(source);
    AuroraCache other;
    EXPECT_EQ(renderAurora(p, source, again, cache, nullptr), AuroraOutcome::Composed);
    EXPECT_EQ(renderAurora(p, source, fresh, other, nullptr), AuroraOutcome::Composed);
    EXPECT_EQ(AuroraTest::checksum(again), AuroraTest::checksum(fresh));
}

TEST(AuroraRender, CancellingWhileTheCurtainsAreSmoothedStopsOnEveryThreadCount)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(200, 150), DataStorage::ElemU8);
    for (unsigned threads : {1u, 0u}) {
        AuroraParams p;
        p.trunks = {{10, 120, 190, 110}};
        AuroraCache cache;
        PixelPlane result = emptyLike(source);
        CancelAfterSteps cancel(20); // inside the first blur's rows
        EXPECT_EQ(renderAurora(p, source, result, cache, &cancel, threads), AuroraOutcome::Cancelled) << threads;
        EXPECT_TRUE(cache.rect.isEmpty());
        EXPECT_EQ(cancel.stageDepth(), 0) << threads;
    }
}

// The cancel flag is looked at by the work done, not by the columns of one
// line: a set of many lines each shorter than any fixed column count stops
// before the first ray, however many lines follow.
TEST(AuroraRender, ACancelStopsTheCurtainsOfManyShortLinesAtOnce)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(600, 400), DataStorage::ElemU8);
    struct Case
    {
        const char* what;
        int lines, length;
    };
    const Case cases[] = {{"2000 lines of 40 columns", 2000, 40}, {"one line across", 1, 599}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AuroraParams p;
        p.Len = 100;
        for (int i = 0; i < c.lines; ++i) {
            const int x = (i * 37) % (600 - c.length), y = 200 + (i * 53) % 200;
            p.trunks.push_back({x, y, x + c.length, y - 5});
        }
        AuroraCache cache;
        PixelPlane result = emptyLike(source);
        ProgressData cancelled;
        cancelled.setCanceled(true);
        EXPECT_EQ(renderAurora(p, source, result, cache, &cancelled, 1), AuroraOutcome::Cancelled);
        // A cancel that comes before the buffers are made leaves them unmade.
        EXPECT_TRUE(cache.M.empty() || cache.M.size() == std::size_t(600 * 400));
        EXPECT_EQ(std::count(cache.M.begin(), cache.M.end(), 1.f), 0) << "no ray drawn";
        EXPECT_EQ(cancelled.stageDepth(), 0);
    }
}

TEST(AuroraRender, GrayCmykLabAndAlphaLessDocumentsGetTheLayerInTheirOwnFormat)
{
    struct Case
    {
        const char* what;
        std::uint32_t mask;
    };
    const Case cases[] = {
        {"gray", DataStorage::kGrayMask | 0x2000u},
        {"cmyk", DataStorage::kCMYKMask | 0x2000u},
        {"lab", DataStorage::kLabMask | 0x2000u},
        {"rgb without alpha", DataStorage::kRGBMask},
    };
    for (const Case& c : cases) {
        PixelPlane source(c.mask, DataStorage::ElemU8, QSize(90, 70));
        const std::uint8_t value = 60;
        for (auto id = DataStorage::firstChannelId(c.mask); id; ++id)
            source.channelRW(*id)->fillRect(source.rect(), id.id == DataStorage::ChannelAlpha ? nullptr : &value);
        if (source.hasChannel(DataStorage::ChannelAlpha)) {
            const std::uint8_t opaque = 255;
            source.channelRW(DataStorage::ChannelAlpha)->fillRect(source.rect(), &opaque);
        }
        PixelPlane result = emptyLike(source);
        AuroraParams p;
        p.Deg = 100;
        p.trunks = {{5, 60, 85, 55}};
        AuroraCache cache;
        ASSERT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed) << c.what;
        EXPECT_EQ(result.channelMask(), source.channelMask()) << c.what;
        const std::uint32_t first = *DataStorage::firstChannelId(c.mask);
        bool changed = false;
        for (int y = cache.rect.top; y < cache.rect.bottom && !changed; ++y)
            for (int x = cache.rect.left; x < cache.rect.right && !changed; ++x)
                changed = pixelOf(result, first, x, y) != value;
        EXPECT_TRUE(changed) << c.what;
        EXPECT_EQ(pixelOf(result, first, 0, 0), value) << c.what << ": outside the layer";
    }
}

TEST(AuroraRender, ProgressRunsToTheEndInOrder)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(100, 80), DataStorage::ElemU8);
    AuroraParams p;
    p.Geom = 40;
    p.trunks = {{0, 70, 99, 60}};
    AuroraCache cache;
    PixelPlane result = emptyLike(source);
    ProgressData progress;
    ASSERT_EQ(renderAurora(p, source, result, cache, &progress), AuroraOutcome::Composed);
    EXPECT_EQ(progress.stageDepth(), 0);
    EXPECT_GT(progress.value(), 0.95);
    EXPECT_LE(progress.value(), 1.0 + 1e-9);
}

// Checksums made once from pictures looked at by eye (build/artifacts).
TEST(AuroraRender, FixedSeedsGiveTheSamePicturesInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "aurora_synthetic_8bit.png", 0xc9877c068478c03eull},
        {DataStorage::ElemU16, "aurora_synthetic_16bit.png", 0xea2a4fe128dafe60ull},
        {DataStorage::ElemF32, "aurora_synthetic_float.png", 0x746cf8755b7e43e7ull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    // Red, green, blue shares, colour mix, glow, lightness, spot size,
    // blurring, uniformity, smooth transition, height, deformation,
    // opacity, blend mode (linear dodge), reversed colours.
    AuroraParams p = AuroraParams::fromValues({25, 47, 28, 40, 74, 47, 15, 39, 17, 63, 60, 30, 80, 9, 0});
    p.trunks = {{10, 120, 120, 100}, {120, 100, 230, 125}};
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source);
        AuroraCache cacheA;
        AuroraParams a = p;
        ASSERT_EQ(renderAurora(a, source, first, cacheA, nullptr, 1), AuroraOutcome::Composed);
        const std::uint64_t sum = AuroraTest::checksum(first);
        // The rays are drawn by bands of columns, shared out differently on
        // each thread count.
        for (unsigned threads : {2u, 3u, 0u}) {
            PixelPlane second = emptyLike(source);
            AuroraCache cacheB;
            AuroraParams b = p;
            ASSERT_EQ(renderAurora(b, source, second, cacheB, nullptr, threads), AuroraOutcome::Composed);
            EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name << ": one thread and " << threads << " agree";
        }
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(first), QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
        // Outside the layer's box the result is the source.
        EXPECT_EQ(AuroraTest::imageFromPlane(first).pixel(0, 159), sky.pixel(0, 159));
    }
}

TEST(AuroraRender, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    const PixelPlane source = AuroraTest::planeFromImage(sample, DataStorage::ElemU8);
    const int w = source.width(), h = source.height();
    // "ZELTO Default" over two lines along the upper third.
    AuroraParams p = AuroraParams::fromValues({25, 47, 28, 30, 74, 47, 15, 39, 17, 63, 38, 61, 41, 10, 0});
    p.trunks = {{w / 10, h * 4 / 10, w / 2, h * 3 / 10}, {w / 2, h * 3 / 10, w * 9 / 10, h * 38 / 100}};
    AuroraCache cache;
    PixelPlane result = emptyLike(source);
    ASSERT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed);
    AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QStringLiteral("aurora_landscape.png"));
    const std::uint64_t sum = AuroraTest::checksum(result);
    EXPECT_EQ(sum, 0x0800dc4a5deb74f8ull) << "checksum 0x" << std::hex << sum;
}

// A curtain has no soft end of its own: rays stand only on the columns its
// line visits, and only the horizontal smoothing (SigmaX x min(W, H) / 2000
// pixels) fades it in. On 2400 x 1600 with "ZELTO Default" (SigmaX 17) that
// is a Gaussian edge of 13.6 pixels: from a tenth to nine tenths of the
// curtain's alpha in 2.56 deviations, about 35 pixels, centred on the line's
// first column. The deformation of the preset (Geom 61) only moves and
// squeezes that edge.
TEST(AuroraRender, ACurtainFadesInAtItsLineEndOverTheHorizontalSmoothing)
{
    const int w = 2400, h = 1600, lineStart = 400;
    const QImage sky = AuroraTest::syntheticSky(w, h);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    struct Case
    {
        int sigmaX, geom;
        int firstRow; // of the rows near the line's brightest rays, after the deformation
        const char* label;
    };
    const Case cases[] = {
        {17, 0, 850, "Default without deformation"}, {51, 0, 850, "Uniformity 51"}, {17, 61, 420, "Default"}};
    QImage sheet(3 * 600, 700, QImage::Format_RGB32);
    QPainter painter(&sheet);
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AuroraParams p = AuroraParams::fromValues({25, 47, 28, 30, 74, 47, 15, 39, c.sigmaX, 63, 38, c.geom, 41, 10, 0});
        p.trunks = {{lineStart, 1000, 2000, 1000}};
        AuroraCache cache;
        PixelPlane result = emptyLike(source);
        ASSERT_EQ(renderAurora(p, source, result, cache, nullptr), AuroraOutcome::Composed);
        const QImage out = AuroraTest::imageFromPlane(result);
        // The layer's alpha across the columns, averaged over rows near the
        // line where every column has its brightest rays.
        std::vector<double> alpha(std::size_t(w), 0.0);
        for (int x = 0; x < w; ++x) {
            for (int y = c.firstRow; y < c.firstRow + 100; ++y)
                alpha[std::size_t(x)] += at(cache.A, w, x, y);
            alpha[std::size_t(x)] /= 100.0;
        }
        const double sx = c.sigmaX * 0.8;
        const int from = int(lineStart + 6 * sx);
        double plateau = 0;
        for (int x = from; x < from + 300; ++x)
            plateau += alpha[std::size_t(x)] / 300.0;
        const auto firstReaching = [&](double share) {
            int x = 0;
            while (x < w && alpha[std::size_t(x)] < share * plateau)
                ++x;
            return x;
        };
        const int x10 = firstReaching(0.1), x50 = firstReaching(0.5), x90 = firstReaching(0.9);
        // 600 x 700 pixels around the edge, unscaled.
        const QPoint corner(600 * slot++, 0);
        painter.drawImage(corner, out.copy(x50 - 300, std::max(0, c.firstRow - 500), 600, 700));
        painter.setPen(Qt::yellow);
        painter.drawText(corner + QPoint(8, 18), QString::fromLatin1(c.label));
        // Output brightness over the dark sky at the curtain's base.
        const int y = c.firstRow + 50;
        std::printf("%s: alpha plateau %.2f; a tenth at x %d, half at %d, nine tenths at %d; "
                    "brightness in row %d at x10 - 20 %d, x10 %d, x50 %d, x90 %d, x90 + 40 %d\n",
                    c.label, plateau, x10, x50, x90, y, qGray(out.pixel(x10 - 20, y)), qGray(out.pixel(x10, y)),
                    qGray(out.pixel(x50, y)), qGray(out.pixel(x90, y)), qGray(out.pixel(x90 + 40, y)));
        if (c.geom != 0)
            continue;
        EXPECT_NEAR(x50, lineStart, 0.3 * sx);
        EXPECT_NEAR(x90 - x10, 2.563 * sx, 0.15 * 2.563 * sx);
        // Nothing left of the edge's reach.
        EXPECT_LT(alpha[std::size_t(lineStart - 4 * sx)], 0.01 * plateau);
    }
    painter.end();
    AuroraTest::saveArtifact(sheet, QStringLiteral("aurora_curtain_start_2400x1600.png"));
}
