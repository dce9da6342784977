// The snow's render: its noise passes, fog and flake layers, the generation
// core with its layer cache, and the render driver with its kept layer and
// mask copy; fixed-seed pictures in every element type on one thread and on
// all.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/render/PerlinNoiseGen.h"
#include "filters/snow/SnowCompositeLanes.h"
#include "filters/snow/SnowCore.h"
#include "filters/snow/SnowLayers.h"
#include "filters/snow/SnowPasses.h"
#include "filters/snow/SnowRenderDriver.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/SimdLevel.h"

#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <cstring>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;
using DataStorage::Rect;

namespace {

using AuroraTest::emptyLike;
using AuroraTest::samePixels;

SnowSettings defaults()
{
    SnowSettings s;
    deriveSnowSettings(s);
    clampSnowSettings(s);
    return s;
}

// Every layer and every tint: the most the core can be asked.
SnowSettings everything()
{
    SnowSettings s = defaults();
    s.Saturation = 30;
    s.cold_color_opacity = 40;
    s.cold_soft_opacity = 30;
    s.orig_color_opacity = 50;
    s.seed2 = 17;
    deriveSnowSettings(s);
    s.foggy_back_amplitude = 50;
    return s;
}

// Progress data that sets its cancel flag once `when` says so, checked at
// every step the passes report.
class CancellingProgress : public ProgressData
{
public:
    std::function<bool()> when;
    // Counted from the workers that report steps.
    std::atomic<std::int64_t> stepsTaken{0};
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        stepsTaken += n;
        if (when && when())
            setCanceled(true);
    }
    void step() override { step(1); }
};

float at(const DataChannel& c, int x, int y)
{
    DataChannel::TileReadOnly acc(&c);
    acc.switchToXY(x >> 6, y >> 6);
    return acc.ptr<float>()[(y & 63) * 64 + (x & 63)];
}

void put(DataChannel& c, int x, int y, float v)
{
    c.fillRect(Rect(x, y, x + 1, y + 1), &v);
}

std::uint8_t byteAt(const PixelPlane& p, std::uint32_t id, int x, int y)
{
    DataChannel::TileReadOnly acc(p.channel(id));
    acc.switchToXY(x >> 6, y >> 6);
    return acc.ptr<std::uint8_t>()[(y & 63) * 64 + (x & 63)];
}

float floatAt(const PixelPlane& p, std::uint32_t id, int x, int y)
{
    return at(*p.channel(id), x, y);
}

PixelPlane sky(int w, int h, std::int32_t type = DataStorage::ElemU8)
{
    return AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), type);
}

} // namespace

// ---------------------------------------------------------------- passes

// The tile walk visits every tile once on any thread, and reports each row
// on the calling thread, in order, only once all its tiles are done; a
// cancel ends the walk.
TEST(SnowPasses, TileWalkVisitsEveryTileOnceAndReportsFinishedRowsInOrder)
{
    struct Case
    {
        int rowFirst, rowLast, colFirst, colLast;
        unsigned threads;
    };
    const Case cases[] = {{0, 1, 0, 1, 0}, {0, 7, 0, 5, 1}, {2, 9, 3, 20, 3}, {0, 12, 0, 33, 0}, {4, 4, 0, 3, 0}};
    for (const Case& c : cases) {
        const int rows = c.rowLast - c.rowFirst, cols = c.colLast - c.colFirst;
        std::vector<std::atomic<int>> visits(std::size_t(std::max(0, rows * cols)));
        std::vector<int> reported;
        bool early = false, offThread = false, held = false;
        std::atomic<int> elsewhere{0};
        const std::thread::id caller = std::this_thread::get_id();
        const bool done = snowForTileRows(
            c.rowFirst, c.rowLast, c.colFirst, c.colLast, nullptr, c.threads,
            [&](int tx, int ty) {
                ASSERT_TRUE(tx >= c.colFirst && tx < c.colLast && ty >= c.rowFirst && ty < c.rowLast);
                if (std::this_thread::get_id() != caller) {
                    ++elsewhere;
                } else if (!held && c.threads != 1) {
                    // The calling thread waits a moment at its first tile, so
                    // that workers finish whole rows meanwhile.
                    held = true;
                    QElapsedTimer waited;
                    waited.start();
                    while (elsewhere < 2 * cols && waited.elapsed() < 2000)
                        std::this_thread::yield();
                }
                ++visits[std::size_t((ty - c.rowFirst) * cols + (tx - c.colFirst))];
            },
            [&](int ty) {
                offThread = offThread || std::this_thread::get_id() != caller;
                for (int tx = 0; tx < cols; ++tx)
                    early = early || visits[std::size_t((ty - c.rowFirst) * cols + tx)] != 1;
                reported.push_back(ty);
            });
        EXPECT_TRUE(done);
        for (const std::atomic<int>& v : visits)
            ASSERT_EQ(v.load(), 1) << c.rowFirst << ".." << c.rowLast;
        std::vector<int> rowsInOrder;
        for (int ty = c.rowFirst; ty < c.rowLast; ++ty)
            rowsInOrder.push_back(ty);
        EXPECT_EQ(reported, rowsInOrder);
        EXPECT_FALSE(early) << "a row is reported only once its tiles are done";
        EXPECT_FALSE(offThread) << "rows are reported on the calling thread";
    }

    // A cancel after the first tiles: the walk ends early and says so.
    ProgressData progress;
    std::atomic<int> tiles{0};
    EXPECT_FALSE(snowForTileRows(
        0, 40, 0, 40, &progress, 0,
        [&](int, int) {
            if (++tiles == 10)
                progress.setCanceled(true);
        },
        [](int) {}));
    EXPECT_LT(tiles.load(), 40 * 40);
}

TEST(SnowPasses, DensityCurvesKeepThePeaksAsTheDensitySays)
{
    struct Case
    {
        int density;
        float atHalf;
    };
    // 100: e = 1, the curve is v^2; 120: e = 0.4; 80: e = 1.6.
    const Case cases[] = {{100, 0.25f}, {120, 0.574f}, {80, 0.109f}};
    for (const Case& c : cases) {
        const CurveTable t = snowDensityCurve(c.density, true);
        EXPECT_NEAR(t.lookup(0.5f), c.atHalf, 2e-3f) << c.density;
        EXPECT_EQ(t.samples[0], 0.0f);
        EXPECT_FLOAT_EQ(t.samples[1023], 1.0f);
    }
    // Unsquared: the fore fog's blob curve.
    EXPECT_NEAR(snowDensityCurve(100, false).lookup(0.5f), 0.5f, 1e-3f);
}

TEST(SnowPasses, ApplyCurveClampsBothEndsAndInterpolatesBetweenSamples)
{
    CurveTable t;
    for (int i = 0; i < CurveTable::kSamples; ++i)
        t.samples[std::size_t(i)] = float(i) * 2.0f + 5.0f;
    DataChannel c(70, 3, DataStorage::ElemF32); // a full tile and a partial one
    put(c, 0, 0, -0.5f);
    put(c, 1, 0, 0.0f);
    put(c, 2, 0, 0.5f);
    put(c, 3, 0, 1.0f);
    put(c, 4, 0, 7.0f);
    snowApplyCurve(t, c, nullptr, 1.0f);
    EXPECT_EQ(at(c, 0, 0), 5.0f);
    EXPECT_EQ(at(c, 1, 0), 5.0f);
    EXPECT_FLOAT_EQ(at(c, 2, 0), 0.5f * t.samples[511] + 0.5f * t.samples[512]);
    EXPECT_EQ(at(c, 3, 0), t.samples[1023]);
    EXPECT_EQ(at(c, 4, 0), t.samples[1023]);
    // The untouched zeros of the second tile map too, and the gain scales.
    EXPECT_EQ(at(c, 69, 2), 5.0f);
    DataChannel g(4, 1, DataStorage::ElemF32);
    put(g, 0, 0, 0.25f);
    snowApplyCurve(t, g, nullptr, 2.0f);
    EXPECT_FLOAT_EQ(at(g, 0, 0), 0.5f * t.samples[511] + 0.5f * t.samples[512]);
}

TEST(SnowPasses, NoiseWithTheDiscFlagWritesExactlyTheInscribedDisc)
{
    PerlinNoiseGen gen(11);
    DataChannel c(12, 12, DataStorage::ElemF32);
    const float sentinel = 7.0f;
    c.fillRect(c.rect(), &sentinel);
    snowFillNoise(gen, c, Rect(0, 0, 10, 10), true, nullptr, 0.37f, 0.29f, 0.5f);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x < 10 && y < 10 && (x - 5) * (x - 5) + (y - 5) * (y - 5) <= 25;
            if (inside)
                EXPECT_EQ(at(c, x, y), gen.fractalNoise(float(x) * 0.37f, float(y) * 0.29f, 0.5f)) << x << "," << y;
            else
                EXPECT_EQ(at(c, x, y), sentinel) << x << "," << y;
        }
}

TEST(SnowPasses, QuarterTurnsMoveEveryElementAndKeepUniformTilesShared)
{
    const int sw = 150, sh = 90; // source; the destination is 90 x 150
    DataChannel src(sw, sh, DataStorage::ElemF32);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < 70; ++x) // the right part stays uniform 0
            put(src, x, y, float(y * 1000 + x));
    for (const bool ccw : {true, false}) {
        DataChannel dst(sh, sw, DataStorage::ElemF32);
        snowRotateQuarter(ccw, src, dst, nullptr);
        for (int y = 0; y < sw; ++y)
            for (int x = 0; x < sh; ++x) {
                const float want = ccw ? at(src, sw - 1 - y, x) : at(src, y, sh - 1 - x);
                ASSERT_EQ(at(dst, x, y), want) << ccw << " " << x << "," << y;
            }
        // Source tiles of columns 128..149 are all 0: the tile they fill is
        // a shared uniform tile.
        const int uniformTile = ccw ? 0 : int(dst.tilesX()) * 2 + 0;
        EXPECT_TRUE(dst.isTileUniform(uniformTile)) << ccw;
    }
    DataChannel flat(sw, sh, DataStorage::ElemF32), out(sh, sw, DataStorage::ElemF32);
    const float v = 0.75f;
    flat.fillRect(flat.rect(), &v);
    ProgressData progress;
    snowRotateQuarter(true, flat, out, &progress);
    float value = 0.0f;
    EXPECT_TRUE(out.isUniform(&value));
    EXPECT_EQ(value, v);
}

TEST(SnowPasses, TileCacheFillsItsSixSlotsThenReplacesTheOneAfterTheCurrent)
{
    DataChannel c(64 * 8, 64, DataStorage::ElemF32);
    for (int t = 0; t < 8; ++t)
        put(c, t * 64 + 3, 5, float(t));
    SnowTileReadCache cache(&c);
    EXPECT_EQ(cache.currentSlot(), -1);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(*cache.element(t * 64 + 3, 5), float(t));
        EXPECT_EQ(cache.currentSlot(), t);
    }
    EXPECT_EQ(*cache.element(6 * 64 + 3, 5), 6.0f);
    EXPECT_EQ(cache.currentSlot(), 0);
    EXPECT_EQ(cache.slotRect(0).left, 6 * 64);
    // A tile still held is found without moving a slot.
    EXPECT_EQ(*cache.element(2 * 64 + 3, 5), 2.0f);
    EXPECT_EQ(cache.currentSlot(), 2);
    EXPECT_EQ(*cache.element(7 * 64 + 3, 5), 7.0f);
    EXPECT_EQ(cache.currentSlot(), 3);

    DataChannel w(130, 10, DataStorage::ElemF32);
    {
        SnowTileWriteCache writer(&w);
        *writer.element(129, 9) = 4.5f;
        *writer.element(0, 0) = 1.5f;
    }
    EXPECT_EQ(at(w, 129, 9), 4.5f);
    EXPECT_EQ(at(w, 0, 0), 1.5f);
}

namespace {
// Mean squared difference of neighbours (dx, dy) apart, away from the edges.
double roughness(const DataChannel& c, int dx, int dy)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 20; y < c.height() - 20; ++y)
        for (int x = 20; x < c.width() - 20; ++x) {
            const double d = at(c, x, y) - at(c, x + dx, y + dy);
            sum += d * d;
            ++n;
        }
    return sum / n;
}
} // namespace

TEST(SnowPasses, StreakNoiseRunsAlongTheAngle)
{
    struct Case
    {
        int angle;
        int alongX, alongY, acrossX, acrossY;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1},   {180, 1, 0, 0, 1},  {90, 0, 1, 1, 0},
        {45, 1, 1, 1, -1}, {135, -1, 1, 1, 1}, {30, 2, 1, 1, -2},
    };
    for (const Case& c : cases) {
        PerlinNoiseGen gen(5);
        DataChannel ch(160, 120, DataStorage::ElemF32);
        snowMakeStreakNoise(gen, c.angle, ch, nullptr, 0.3f, 0.5f, 4.0f);
        const double along = roughness(ch, c.alongX, c.alongY), across = roughness(ch, c.acrossX, c.acrossY);
        EXPECT_LT(along * 2.0, across) << c.angle;
    }
}

// A long strip makes only the bands of the diagonal square that the turn
// reads, each along the stretch it needs plus the blur's reach: the streaks
// are those of the whole square but for the running sums' rounding.
TEST(SnowPasses, AStripsStreaksFromBandsAreThoseOfTheWholeSquare)
{
    struct Case
    {
        int w, h, angle;
        float sigma;
    };
    const Case cases[] = {
        {700, 24, 45, 4.0f},  {700, 24, 1, 12.0f},  {700, 24, 133, 0.0f}, {24, 700, 89, 4.0f},
        {24, 700, 30, 30.0f}, {24, 700, 179, 2.5f}, {300, 200, 61, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.angle << ", sigma " << c.sigma);
        PerlinNoiseGen gen(7);
        gen.setOctaves(1, 2.0f, 2.0f);
        DataChannel whole(c.w, c.h, DataStorage::ElemF32), bands(c.w, c.h, DataStorage::ElemF32);
        snowMakeStreakNoise(gen, c.angle, whole, nullptr, 0.05f, 0.5f, c.sigma, 0, SnowStreakSquare::Whole);
        snowMakeStreakNoise(gen, c.angle, bands, nullptr, 0.05f, 0.5f, c.sigma, 0, SnowStreakSquare::Bands);
        float worst = 0.0f, largest = 0.0f;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                worst = std::max(worst, std::fabs(at(whole, x, y) - at(bands, x, y)));
                largest = std::max(largest, std::fabs(at(whole, x, y)));
            }
        EXPECT_GT(largest, 0.05f);
        EXPECT_LE(worst, 1e-5f);
    }
}

TEST(SnowPasses, CancellingInTheBlurLeavesNoStageOpenAndDoesNotTurn)
{
    for (const int angle : {0, 90, 45}) {
        PerlinNoiseGen gen(5);
        DataChannel ch(100, 80, DataStorage::ElemF32);
        CancellingProgress progress;
        // The noise reports one step a row; the blur's first report cancels.
        const int noiseRows = angle == 0 ? 80 : angle == 90 ? 100 : 129;
        progress.when = [&] { return progress.stepsTaken > noiseRows; };
        const int depth = progress.stageDepth();
        snowMakeStreakNoise(gen, angle, ch, &progress, 0.3f, 0.5f, 2.0f);
        EXPECT_TRUE(progress.isCanceled()) << angle;
        EXPECT_EQ(progress.stageDepth(), depth) << angle;
        if (angle != 0) {
            float v = 1.0f;
            EXPECT_TRUE(ch.isUniform(&v)) << angle << ": nothing turned into the channel";
            EXPECT_EQ(v, 0.0f);
        }
    }
}

// ---------------------------------------------------------------- layers

TEST(SnowLayers, ScaleFogLineAndGridFollowTheImageSize)
{
    EXPECT_EQ(snowResolutionScale(QSize(3000, 2000)), 2.0f);
    EXPECT_EQ(snowResolutionScale(QSize(800, 600)), 1.0f);
    EXPECT_EQ(snowFogLine(1001, 60), 600);
    struct Case
    {
        QSize image, grid;
    };
    const Case cases[] = {{{4000, 2000}, {400, 200}},
                          {{1000, 1000}, {400, 400}},
                          {{3, 3000}, {2, 400}}}; // never a single cell across
    for (const Case& c : cases)
        EXPECT_EQ(snowForeFogGrid(c.image), c.grid) << c.image.width() << "x" << c.image.height();
    EXPECT_EQ(snowNearFlakesReach(50, 1.0f), 1);
    EXPECT_EQ(snowNearFlakesReach(30, 1.0f), 0);
}

TEST(SnowLayers, BackFogWithoutNoiseIsTheLiftAboveTheFogLine)
{
    SnowSettings s = defaults();
    s.foggy_back_amplitude = 0;
    s.foggy_back_opacity = 60;
    s.foggy_back_height = 60;
    DataChannel fog;
    ASSERT_TRUE(makeSnowBackFog(s, QSize(8, 1001), fog, nullptr));
    ASSERT_EQ(fog.size(), QSize(8, 1001));
    EXPECT_FLOAT_EQ(at(fog, 3, 0), 0.6f);
    const float t = float(600 - 300) / 600.0f;
    EXPECT_FLOAT_EQ(at(fog, 5, 300), snowSmoothRamp(t) * 0.6f);
    EXPECT_EQ(at(fog, 0, 600), 0.0f);
    for (int y = 601; y < 1001; y += 37)
        EXPECT_EQ(at(fog, 7, y), 0.0f) << y;

    // With noise the top row is curve(v g) / 2 lifted, never above 1.
    s.foggy_back_amplitude = 80;
    ASSERT_TRUE(makeSnowBackFog(s, QSize(90, 70), fog, nullptr));
    for (int x = 0; x < 90; ++x) {
        EXPECT_GE(at(fog, x, 0), 0.6f);
        EXPECT_LE(at(fog, x, 0), 1.0f);
    }
}

TEST(SnowLayers, ForeFogAlphaFadesFromTheBottomAndSidesAndIsZeroAtTheTop)
{
    SnowSettings s = defaults();
    s.fog_fore_side = 40;
    s.fog_fore_bottom = 40;
    s.fog_fore_top = 70;
    s.fog_fore_opacity = 80;
    const int w = 200, h = 100;
    PixelPlane fog;
    ASSERT_TRUE(makeSnowForeFog(s, QSize(w, h), fog, nullptr));
    ASSERT_EQ(fog.size(), QSize(w, h));
    for (int x = 0; x < w; ++x)
        ASSERT_EQ(byteAt(fog, DataStorage::ChannelAlpha, x, 0), 0) << x;
    // The middle fifth, above the lowest 40 percent: no side or bottom fade.
    for (int y = 0; y < 59; ++y)
        for (int x = 81; x < 119; ++x)
            ASSERT_EQ(byteAt(fog, DataStorage::ChannelAlpha, x, y), 0) << x << "," << y;
    EXPECT_EQ(byteAt(fog, DataStorage::ChannelAlpha, 100, h - 1), 163);
    EXPECT_EQ(byteAt(fog, DataStorage::ChannelAlpha, 0, 50), 163);
    // The blobs are near white wherever they are.
    int bright = 0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3)
            bright += byteAt(fog, DataStorage::ChannelRed, x, y) > 100;
    EXPECT_GT(bright, 0);
}

TEST(SnowLayers, NearFlakesAreClearAroundTheCentreAndEveryLayerStaysInTheUnitRange)
{
    SnowSettings s = defaults();
    s.near_flakes_clear = 20;
    s.near_flakes_amplitude = 100;
    const int w = 180, h = 120;
    DataChannel near;
    ASSERT_TRUE(makeSnowNearFlakes(s, QSize(w, h), near, nullptr));
    int nonZero = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = at(near, x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            const float r = std::sqrt(float((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)));
            if (r < 0.1f * w) {
                ASSERT_EQ(v, 0.0f) << x << "," << y;
            }
            nonZero += v > 0.0f;
        }
    EXPECT_GT(nonZero, w * h / 10);
    for (const int layer : {2, 3, 4}) {
        DataChannel wave;
        ASSERT_TRUE(makeSnowWaveLayer(s, layer, QSize(w, h), wave, nullptr));
        float lo = 1.0f, hi = 0.0f;
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2) {
                lo = std::min(lo, at(wave, x, y));
                hi = std::max(hi, at(wave, x, y));
            }
        EXPECT_GE(lo, 0.0f) << layer;
        EXPECT_LE(hi, 1.0f) << layer;
        EXPECT_GT(hi, 0.05f) << layer;
    }
}

// ---------------------------------------------------------------- core

TEST(SnowCore, NeutralSettingsAndTinyImagesGiveTheSourceAndTouchNothing)
{
    SnowSettings off = defaults();
    off.is_turn = 0;
    SnowSettings quiet = defaults();
    quiet.random_wave_amplitude2 = quiet.random_wave_amplitude3 = quiet.random_wave_amplitude4 = 0;
    quiet.near_flakes_amplitude = 0;
    quiet.fog_use = 0;
    struct Case
    {
        const char* name;
        SnowSettings settings;
        QSize size;
    };
    const Case cases[] = {
        {"effect off", off, {40, 30}},        {"nothing to draw", quiet, {40, 30}},
        {"1 x 1", defaults(), {1, 1}},        {"1 x 7", defaults(), {1, 7}},
        {"7 x 1", defaults(), {7, 1}},        {"2 x 2", everything(), {2, 2}},
        {"2 x 9", everything(), {2, 9}},
    };
    for (const Case& c : cases) {
        const PixelPlane source = sky(c.size.width(), c.size.height());
        PixelPlane layer;
        SnowLayerCache cache;
        EXPECT_TRUE(generateSnowLayer(c.settings, cache, source, layer, nullptr)) << c.name;
        EXPECT_TRUE(samePixels(layer, source)) << c.name;
        EXPECT_EQ(layer.channel(DataStorage::ChannelRed), source.channel(DataStorage::ChannelRed)) << c.name;
        EXPECT_TRUE(cache.recorded.isAllZero()) << c.name;
    }
}

TEST(SnowCore, OnlyTheLayersWhoseSettingsChangedAreMadeAgain)
{
    const PixelPlane source = sky(96, 64);
    SnowLayerCache cache;
    PixelPlane first, again;
    const SnowSettings s = everything();
    ASSERT_TRUE(generateSnowLayer(s, cache, source, first, nullptr));
    for (int i = 0; i < SnowLayerCount; ++i)
        EXPECT_EQ(cache.builds[i], 1) << i;
    ASSERT_TRUE(generateSnowLayer(s, cache, source, again, nullptr));
    for (int i = 0; i < SnowLayerCount; ++i)
        EXPECT_EQ(cache.builds[i], 1) << i;
    EXPECT_EQ(AuroraTest::checksum(first), AuroraTest::checksum(again));

    struct Case
    {
        const char* name;
        std::function<void(SnowSettings&)> change;
        std::vector<int> remade;
    };
    const Case cases[] = {
        {"source colour", [](SnowSettings& t) { t.orig_color_opacity = 20; }, {}},
        {"wave 4 gain", [](SnowSettings& t) { t.random_wave_amplitude4 = 30; }, {SnowWave4}},
        {"angle", [](SnowSettings& t) { t.AngleNoise = t.AngleNoise3 = t.AngleNoise4 = 90; },
         {SnowWave2, SnowWave3, SnowWave4}},
        {"fore fog top", [](SnowSettings& t) { t.fog_fore_top = 50; }, {SnowForeFog}},
        {"back fog lift", [](SnowSettings& t) { t.foggy_back_opacity = 20; }, {SnowBackFog}},
        {"near flakes clear", [](SnowSettings& t) { t.near_flakes_clear = 30; }, {SnowNearFlakes}},
    };
    for (const Case& c : cases) {
        SnowSettings t = s;
        c.change(t);
        const SnowLayerPlan plan = planSnowLayers(t, cache, source.size());
        for (int i = 0; i < SnowLayerCount; ++i) {
            const bool want = std::find(c.remade.begin(), c.remade.end(), i) != c.remade.end();
            EXPECT_EQ(plan.remake[i], want) << c.name << " layer " << i;
        }
        EXPECT_DOUBLE_EQ(plan.compositeWeight, 20 + 20 + 100 + 180 + 130) << c.name;
        // A rerun after the change equals a render of the changed settings
        // from an empty cache.
        SnowLayerCache warm = cache, cold;
        PixelPlane a, b;
        ASSERT_TRUE(generateSnowLayer(t, warm, source, a, nullptr));
        ASSERT_TRUE(generateSnowLayer(t, cold, source, b, nullptr));
        EXPECT_EQ(AuroraTest::checksum(a), AuroraTest::checksum(b)) << c.name;
    }

    // Without fog neither fog layer is compared, made or laid over.
    SnowSettings noFog = s;
    noFog.fog_use = 0;
    noFog.fog_fore_seed = 99;
    noFog.seed1 = 98;
    const SnowLayerPlan plan = planSnowLayers(noFog, cache, source.size());
    EXPECT_FALSE(plan.inUse[SnowBackFog]);
    EXPECT_FALSE(plan.inUse[SnowForeFog]);
    EXPECT_FALSE(plan.remake[SnowBackFog] || plan.remake[SnowForeFog]);
}

TEST(SnowCore, ALayerCacheOfAnotherImageSizeIsMadeAgain)
{
    const SnowSettings s = everything();
    SnowLayerCache cache;
    PixelPlane small, wide, fresh;
    ASSERT_TRUE(generateSnowLayer(s, cache, sky(40, 30), small, nullptr));
    const PixelPlane source = sky(56, 30);
    ASSERT_TRUE(generateSnowLayer(s, cache, source, wide, nullptr));
    for (int i = 0; i < SnowLayerCount; ++i)
        EXPECT_EQ(cache.builds[i], 2) << i;
    EXPECT_EQ(cache.wave2.size(), QSize(56, 30));
    SnowLayerCache empty;
    ASSERT_TRUE(generateSnowLayer(s, empty, source, fresh, nullptr));
    EXPECT_EQ(AuroraTest::checksum(wide), AuroraTest::checksum(fresh));
}

TEST(SnowCore, CancellingInAWaveLayerKeepsTheFinishedLayersAndTheResult)
{
    const PixelPlane source = sky(64, 48);
    const SnowSettings s = everything();
    SnowLayerCache cache;
    CancellingProgress progress;
    progress.when = [&] { return cache.builds[SnowWave2] > 0; };
    const PixelPlane before = sky(64, 48);
    PixelPlane layer(before);
    EXPECT_FALSE(generateSnowLayer(s, cache, source, layer, &progress));
    EXPECT_EQ(layer.channel(DataStorage::ChannelRed), before.channel(DataStorage::ChannelRed));
    EXPECT_EQ(progress.stageDepth(), 0);
    EXPECT_EQ(cache.builds[SnowBackFog], 1);
    EXPECT_EQ(cache.builds[SnowWave2], 1);
    EXPECT_EQ(cache.builds[SnowWave3], 0);

    progress.when = nullptr;
    progress.setCanceled(false);
    ASSERT_TRUE(generateSnowLayer(s, cache, source, layer, &progress));
    const int want[SnowLayerCount] = {1, 1, 1, 1, 1, 1};
    for (int i = 0; i < SnowLayerCount; ++i)
        EXPECT_EQ(cache.builds[i], want[i]) << i;
    SnowLayerCache cold;
    PixelPlane reference;
    ASSERT_TRUE(generateSnowLayer(s, cold, source, reference, nullptr));
    EXPECT_EQ(AuroraTest::checksum(layer), AuroraTest::checksum(reference));
}

TEST(SnowCore, ATransparentPixelBecomesWhiteOfTheSnowsCoverage)
{
    SnowSettings s = defaults();
    s.fog_use = 0;
    s.random_wave_amplitude3 = s.random_wave_amplitude4 = s.near_flakes_amplitude = 0;
    s.random_wave_amplitude2 = 100;
    s.Saturation = 50;
    s.cold_color_opacity = 60;
    s.orig_color_opacity = 70;
    const int w = 80, h = 60;
    PixelPlane source = sky(w, h, DataStorage::ElemF32);
    const float zero = 0.0f;
    source.channelRW(DataStorage::ChannelAlpha)->fillRect(Rect(0, 0, w, h / 2), &zero);
    SnowLayerCache cache;
    PixelPlane layer;
    ASSERT_TRUE(generateSnowLayer(s, cache, source, layer, nullptr));
    int covered = 0;
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            const float D = at(cache.wave2, x, y);
            ASSERT_FLOAT_EQ(floatAt(layer, DataStorage::ChannelAlpha, x, y), D >= 0.00001f ? D : 0.0f);
            if (D >= 0.00001f) {
                ++covered;
                for (std::uint32_t id : {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue})
                    ASSERT_FLOAT_EQ(floatAt(layer, id, x, y), 1.0f) << x << "," << y;
            }
        }
    EXPECT_GT(covered, 0);
}

TEST(SnowCore, FixedSeedsGiveTheSamePicturesInEveryElementTypeOnOneThreadAndAll)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "snow_synthetic_8bit.png", 0xcbca3a6e318b7f1cull},
        {DataStorage::ElemU16, "snow_synthetic_16bit.png", 0x10575fef2cb10e1dull},
        {DataStorage::ElemF32, "snow_synthetic_float.png", 0xcbc6bb0a44f2f767ull},
    };
    const SnowSettings s = everything();
    for (const Case& c : cases) {
        const PixelPlane source = sky(160, 112, c.type);
        PixelPlane all, one;
        SnowLayerCache a, b;
        ASSERT_TRUE(generateSnowLayer(s, a, source, all, nullptr));
        ASSERT_TRUE(generateSnowLayer(s, b, source, one, nullptr, 1));
        const std::uint64_t sum = AuroraTest::checksum(all);
        EXPECT_EQ(sum, AuroraTest::checksum(one)) << c.name;
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(all), QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

namespace {

// Sets one element (a unit value in the plane's element type).
void putUnit(PixelPlane& p, std::uint32_t id, int x, int y, float v)
{
    DataChannel* c = p.channelRW(id);
    const Rect r(x, y, x + 1, y + 1);
    if (c->type() == DataStorage::ElemU8) {
        const std::uint8_t b = std::uint8_t(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
        c->fillRect(r, &b);
    } else if (c->type() == DataStorage::ElemU16) {
        const std::uint16_t w = std::uint16_t(std::lround(std::min(1.0f, std::max(0.0f, v)) * 65535.0f));
        c->fillRect(r, &w);
    } else {
        c->fillRect(r, &v);
    }
}

// The first element whose bytes differ, as "channel x,y"; empty when none.
std::string firstDifference(const PixelPlane& a, const PixelPlane& b)
{
    const int size = int(DataStorage::elementSizeOf(a.channelType(DataStorage::ChannelRed)));
    for (std::uint32_t id : {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                             DataStorage::ChannelAlpha}) {
        DataChannel::TileReadOnly pa(a.channel(id)), pb(b.channel(id));
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                pa.switchToXY(x >> 6, y >> 6);
                pb.switchToXY(x >> 6, y >> 6);
                const std::size_t at = std::size_t((y & 63) * 64 + (x & 63)) * std::size_t(size);
                if (std::memcmp(pa.ptr<std::uint8_t>() + at, pb.ptr<std::uint8_t>() + at, std::size_t(size)) != 0)
                    return std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y);
            }
    }
    return {};
}

// Puts the processor overrides back whatever a test forced.
struct SimdOverrides
{
    ~SimdOverrides()
    {
        DataStorage::setCpuSimdLevelOverride(-1);
        DataStorage::setCpuHasAvx2Override(-1);
    }
};

} // namespace

TEST(SnowCore, TheVectorCompositeStoresThePlainLoopsElements)
{
    if (!snowCompositeLanesAvailable())
        GTEST_SKIP() << "no vector form on this processor";
    SimdOverrides restore;
    // Width 75: a full tile and one of eleven columns, so each row ends in
    // a lane group and three pixels for the plain loop.
    const int w = 75, h = 70;
    struct Variant
    {
        const char* name;
        std::function<void(SnowSettings&)> edit;
    };
    const Variant variants[] = {
        {"every layer and tint", [](SnowSettings&) {}},
        {"no tints", [](SnowSettings& s) { s.Saturation = s.cold_color_opacity = s.cold_soft_opacity = 0; }},
        {"desaturation alone, negative",
         [](SnowSettings& s) { s.Saturation = -35, s.cold_color_opacity = s.cold_soft_opacity = 0; }},
        {"no fog, no source colours", [](SnowSettings& s) { s.fog_use = 0, s.orig_color_opacity = 0; }},
        {"near flakes alone, source colours over the whole height",
         [](SnowSettings& s) {
             s.fog_use = 0;
             s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = 0;
             s.orig_color_height = 100;
             s.orig_color_opacity = 100;
         }},
        {"only the tints", [](SnowSettings& s) {
             s.fog_use = 0;
             s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = 0;
             s.near_flakes_amplitude = 0;
             s.orig_color_height = 100;
         }}};
    // Transparent, partly covered and opaque bands, with the cube's corners
    // and out-of-range floats on the bottom rows, so the source colours are
    // pulled back inside the cube on every face.
    const float corners[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1},
                                {1, 1, 1}, {0, 0, 0}, {1.5f, -0.25f, 0.5f}, {0.02f, 0.9f, 0.99f}};
    for (std::int32_t type : {DataStorage::ElemU8, DataStorage::ElemU16, DataStorage::ElemF32}) {
        PixelPlane source = sky(w, h, type);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (y < 12)
                    putUnit(source, DataStorage::ChannelAlpha, x, y, 0.0f);
                else if (y < 30)
                    putUnit(source, DataStorage::ChannelAlpha, x, y, float(x % 9) / 8.0f);
                if (y >= h - 20) {
                    const float* c = corners[(x + y) % 10];
                    putUnit(source, DataStorage::ChannelRed, x, y, c[0]);
                    putUnit(source, DataStorage::ChannelGreen, x, y, c[1]);
                    putUnit(source, DataStorage::ChannelBlue, x, y, c[2]);
                }
            }
        for (const Variant& v : variants) {
            SnowSettings s = everything();
            v.edit(s);
            SnowLayerCache cache;
            PixelPlane vector, plain;
            DataStorage::setCpuSimdLevelOverride(-1);
            ASSERT_TRUE(generateSnowLayer(s, cache, source, vector, nullptr));
            DataStorage::setCpuSimdLevelOverride(0);
            ASSERT_FALSE(snowCompositeLanesAvailable());
            ASSERT_TRUE(generateSnowLayer(s, cache, source, plain, nullptr));
            EXPECT_EQ(firstDifference(vector, plain), "") << "type " << type << ", " << v.name;
        }
        DataStorage::setCpuSimdLevelOverride(-1);
    }
    // The processor's AVX2 switched off alone keeps the plain loop too.
    DataStorage::setCpuHasAvx2Override(0);
    EXPECT_FALSE(snowCompositeLanesAvailable());
}

TEST(SnowCore, LeavingOutTheZeroLayerTilesChangesNoElement)
{
    // The near flakes are clear around the centre: tiles of zeros.
    const SnowSettings s = everything();
    const PixelPlane source = sky(256, 192, DataStorage::ElemF32);
    SnowLayerCache cache;
    PixelPlane skipping, reading;
    ASSERT_TRUE(generateSnowLayer(s, cache, source, skipping, nullptr));
    int zero = 0;
    for (const auto& flags : cache.zeroTiles)
        zero += int(std::count(flags.begin(), flags.end(), 1));
    EXPECT_GT(zero, 0);
    // The same layers composed again without the flags read every tile.
    for (auto& flags : cache.zeroTiles)
        flags.clear();
    const int builds[6] = {cache.builds[0], cache.builds[1], cache.builds[2],
                           cache.builds[3], cache.builds[4], cache.builds[5]};
    ASSERT_TRUE(generateSnowLayer(s, cache, source, reading, nullptr));
    EXPECT_TRUE(std::equal(builds, builds + 6, cache.builds));
    EXPECT_EQ(firstDifference(skipping, reading), "");
}

TEST(SnowCore, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "snow_landscape_8bit.png", 0x349999d09420a52bull},
        {DataStorage::ElemU16, "snow_landscape_16bit.png", 0x5a69f990f398b5f7ull},
        {DataStorage::ElemF32, "snow_landscape_float.png", 0xdac7783b9c27bdbull},
    };
    SnowSettings s = defaults();
    s.cold_color_opacity = 35;
    s.orig_color_opacity = 40;
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane layer;
        SnowLayerCache cache;
        ASSERT_TRUE(generateSnowLayer(s, cache, source, layer, nullptr));
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(layer), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(layer);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

// ---------------------------------------------------------------- driver

namespace {

struct DriverRun
{
    SnowRenderDriver driver;
    SnowParamsRecord lastRun;
    DriverRun()
    {
        lastRun.settings = everything();
        lastRun.strokesRevision = 1;
        driver.invalidate();
    }
    int builds() const
    {
        int n = 0;
        for (int b : driver.layerCache.builds)
            n += b;
        return n;
    }
};

// Where the mask is full the source shows, where it is 0 the snow layer.
void expectShielded(const PixelPlane& result, const PixelPlane& source, const PixelPlane& layer, QRect shielded,
                    QRect open)
{
    const QImage r = AuroraTest::imageFromPlane(result), s = AuroraTest::imageFromPlane(source),
                 l = AuroraTest::imageFromPlane(layer);
    for (int y = shielded.top(); y <= shielded.bottom(); ++y)
        for (int x = shielded.left(); x <= shielded.right(); ++x)
            ASSERT_EQ(r.pixel(x, y), s.pixel(x, y)) << x << "," << y;
    for (int y = open.top(); y <= open.bottom(); ++y)
        for (int x = open.left(); x <= open.right(); ++x)
            ASSERT_EQ(r.pixel(x, y), l.pixel(x, y)) << x << "," << y;
}

DataChannel boxMask(int w, int h, QRect box)
{
    DataChannel m(w, h, DataStorage::ElemU8);
    const std::uint8_t full = 255;
    m.fillRect(Rect(box.left(), box.top(), box.right() + 1, box.bottom() + 1), &full);
    return m;
}

} // namespace

TEST(SnowDriver, NeutralSettingsCopyTheSourceAndKeepTheCaches)
{
    DriverRun run;
    const PixelPlane source = sky(48, 40);
    PixelPlane result = emptyLike(source);
    run.driver.render(run.lastRun, source, DataChannel(), result, nullptr);
    const DataStorage::DataChannel* layerRed = run.driver.snowLayer.channel(DataStorage::ChannelRed);
    const SnowSettings made = run.driver.cachedLayerSettings;

    for (const bool off : {true, false}) {
        SnowParamsRecord neutral = run.lastRun;
        if (off) {
            neutral.settings.is_turn = 0;
        } else {
            SnowSettings& q = neutral.settings;
            q.Saturation = q.cold_color_opacity = q.cold_soft_opacity = q.orig_color_opacity = 0;
            q.random_wave_amplitude2 = q.random_wave_amplitude3 = q.random_wave_amplitude4 = 0;
            q.near_flakes_amplitude = q.foggy_back_amplitude = q.foggy_back_opacity = q.fog_fore_opacity = 0;
        }
        neutral.strokesRevision = 9;
        PixelPlane copy = emptyLike(source);
        run.driver.render(neutral, source, boxMask(48, 40, QRect(0, 0, 10, 10)), copy, nullptr);
        EXPECT_TRUE(samePixels(copy, source)) << off;
        EXPECT_EQ(run.driver.snowLayer.channel(DataStorage::ChannelRed), layerRed);
        EXPECT_EQ(run.driver.cachedLayerSettings, made);
        EXPECT_EQ(run.driver.cachedMaskRevision, -1);
        EXPECT_EQ(run.driver.cachedMask.width(), 0);
    }
}

TEST(SnowDriver, ASecondRunSharesTheKeptLayerAndAMaskChangeOnlyBlends)
{
    DriverRun run;
    const int w = 64, h = 48;
    const PixelPlane source = sky(w, h);
    PixelPlane result = emptyLike(source);
    run.driver.render(run.lastRun, source, DataChannel(), result, nullptr);
    const int made = run.builds();
    EXPECT_EQ(made, SnowLayerCount);
    EXPECT_EQ(result.channel(DataStorage::ChannelRed), run.driver.snowLayer.channel(DataStorage::ChannelRed));

    PixelPlane second = emptyLike(source);
    run.driver.render(run.lastRun, source, DataChannel(), second, nullptr);
    EXPECT_EQ(run.builds(), made);
    EXPECT_EQ(second.channel(DataStorage::ChannelRed), run.driver.snowLayer.channel(DataStorage::ChannelRed));

    // A stroke: the mask is copied and blended; the layer is not made again.
    // The copy takes a fifth of the progress, the blend the rest.
    run.lastRun.strokesRevision = 2;
    const QRect shield(8, 8, 20, 16);
    PixelPlane shielded = emptyLike(source);
    CancellingProgress progress;
    std::vector<double> reported;
    progress.when = [&] {
        reported.push_back(progress.value());
        return false;
    };
    run.driver.render(run.lastRun, source, boxMask(w, h, shield), shielded, &progress);
    ASSERT_GE(reported.size(), 2u);
    EXPECT_NEAR(reported.front(), 0.2, 1e-9);
    EXPECT_NEAR(reported.back(), 1.0, 1e-9);
    EXPECT_EQ(run.builds(), made);
    EXPECT_EQ(run.driver.cachedMaskRevision, 2);
    expectShielded(shielded, source, run.driver.snowLayer, shield, QRect(36, 30, 20, 14));

    // Another stroke revision with another mask is copied again.
    run.lastRun.strokesRevision = 3;
    const QRect moved(40, 30, 20, 16);
    run.driver.render(run.lastRun, source, boxMask(w, h, moved), shielded, nullptr);
    expectShielded(shielded, source, run.driver.snowLayer, moved, QRect(4, 4, 20, 14));

    // The same revision with unchanged settings: nothing copied, nothing made.
    const DataStorage::Tile* kept = run.driver.cachedMask.tileIdentity(0);
    run.driver.render(run.lastRun, source, boxMask(w, h, shield), shielded, nullptr);
    EXPECT_EQ(run.driver.cachedMask.tileIdentity(0), kept);
    EXPECT_EQ(run.builds(), made);
}

TEST(SnowDriver, AnEmptyOrBlankMaskNeitherCopiesNorBlends)
{
    const int w = 40, h = 30;
    const PixelPlane source = sky(w, h);
    for (const bool sized : {false, true}) {
        DriverRun run;
        const DataChannel mask = sized ? DataChannel(w, h, DataStorage::ElemU8) : DataChannel();
        PixelPlane result = emptyLike(source);
        run.driver.render(run.lastRun, source, mask, result, nullptr);
        EXPECT_EQ(run.driver.cachedMaskRevision, -1) << sized;
        EXPECT_EQ(run.driver.cachedMask.width(), 0) << sized;
        EXPECT_EQ(result.channel(DataStorage::ChannelAlpha), run.driver.snowLayer.channel(DataStorage::ChannelAlpha));
    }
}

TEST(SnowDriver, ASwitchedOffLayersFieldsDoNotRemakeTheLayer)
{
    DriverRun run;
    SnowSettings& s = run.lastRun.settings;
    s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = s.near_flakes_amplitude = 0;
    const PixelPlane source = sky(40, 30);
    PixelPlane result = emptyLike(source);
    run.driver.render(run.lastRun, source, DataChannel(), result, nullptr);
    const DataStorage::DataChannel* red = run.driver.snowLayer.channel(DataStorage::ChannelRed);
    s.AngleNoise = s.AngleNoise3 = s.AngleNoise4 = 17;
    run.driver.render(run.lastRun, source, DataChannel(), result, nullptr);
    EXPECT_EQ(run.driver.snowLayer.channel(DataStorage::ChannelRed), red) << "the core did not run";
}

TEST(SnowDriver, CancellingInTheCoreLeavesTheResultAndAsksForAnotherRun)
{
    DriverRun run;
    const PixelPlane source = sky(48, 40);
    const PixelPlane before = sky(48, 40, DataStorage::ElemU8);
    PixelPlane result(before);
    CancellingProgress progress;
    progress.when = [&] { return run.driver.layerCache.builds[SnowBackFog] > 0; };
    run.driver.render(run.lastRun, source, boxMask(48, 40, QRect(2, 2, 8, 8)), result, &progress);
    EXPECT_EQ(result.channel(DataStorage::ChannelRed), before.channel(DataStorage::ChannelRed));
    EXPECT_TRUE(run.driver.cachedLayerSettings.isAllZero());
    EXPECT_EQ(run.lastRun.settings.cold_color_opacity, -1);
    EXPECT_EQ(progress.stageDepth(), 0);

    // The next run (the framework clamps the -1 away) finishes the layer.
    progress.when = nullptr;
    progress.setCanceled(false);
    run.lastRun.settings.cold_color_opacity = everything().cold_color_opacity;
    run.driver.render(run.lastRun, source, boxMask(48, 40, QRect(2, 2, 8, 8)), result, &progress);
    EXPECT_EQ(run.driver.cachedLayerSettings, run.lastRun.settings);
    EXPECT_EQ(run.driver.layerCache.builds[SnowBackFog], 1);
}

TEST(SnowDriver, ASourceOfANewSizeRemakesTheLayerAndTheMaskCopy)
{
    DriverRun run;
    const PixelPlane small = sky(40, 30);
    PixelPlane result = emptyLike(small);
    run.driver.render(run.lastRun, small, boxMask(40, 30, QRect(0, 0, 8, 8)), result, nullptr);

    // Resized document, same settings and strokes revision.
    const PixelPlane large = sky(72, 50);
    const DataChannel mask = boxMask(72, 50, QRect(50, 30, 12, 12));
    PixelPlane resized = emptyLike(large);
    run.driver.render(run.lastRun, large, mask, resized, nullptr);
    EXPECT_EQ(run.driver.snowLayer.size(), QSize(72, 50));
    EXPECT_EQ(run.driver.cachedMask.size(), QSize(72, 50));

    DriverRun fresh;
    PixelPlane reference = emptyLike(large);
    fresh.driver.render(fresh.lastRun, large, mask, reference, nullptr);
    EXPECT_TRUE(samePixels(resized, reference));
    expectShielded(resized, large, run.driver.snowLayer, QRect(50, 30, 12, 12), QRect(2, 2, 30, 20));
}

TEST(SnowDriver, ReleaseFreesAndInvalidateRemakesOnTheNextRun)
{
    DriverRun run;
    const PixelPlane source = sky(40, 30);
    PixelPlane result = emptyLike(source);
    run.driver.render(run.lastRun, source, boxMask(40, 30, QRect(0, 0, 8, 8)), result, nullptr);
    const std::uint64_t first = AuroraTest::checksum(result);
    run.driver.release();
    EXPECT_EQ(run.driver.snowLayer.width(), 0);
    EXPECT_EQ(run.driver.cachedMask.width(), 0);
    run.driver.invalidate();
    EXPECT_EQ(run.driver.cachedMaskRevision, -1);
    EXPECT_TRUE(run.driver.cachedLayerSettings.isAllZero());
    PixelPlane again = emptyLike(source);
    run.driver.render(run.lastRun, source, boxMask(40, 30, QRect(0, 0, 8, 8)), again, nullptr);
    EXPECT_EQ(AuroraTest::checksum(again), first);
    EXPECT_EQ(run.driver.cachedMaskRevision, 1);
}

using FiltersTest::CancelOnce;

// Every stage of a render, from the mask copy through the layers to the
// blend, answers a cancel within 100 ms: cancels spread over the steps the
// stages report and over the render's time, on one thread (where a stage
// that looks too seldom shows most).
TEST(SnowDriver, ACancelAtAnyProgressReportIsAnsweredWithin100Ms)
{
    const int w = 800, h = 600;
    const PixelPlane source = sky(w, h);
    const DataChannel mask = boxMask(w, h, QRect(40, 40, 300, 200));
    std::int64_t total = 0;
    qint64 totalNs = 0;
    {
        DriverRun run;
        run.driver.threads = 1;
        PixelPlane result = emptyLike(source);
        CancelOnce counting;
        counting.clock.start();
        run.driver.render(run.lastRun, source, mask, result, &counting);
        total = counting.steps;
        totalNs = counting.clock.nsecsElapsed();
    }
    ASSERT_GT(total, 100);
    qint64 slowestNs = 0;
    constexpr int kSpread = 16;
    for (int i = 0; i < 2 * kSpread; ++i) {
        DriverRun run;
        run.driver.threads = 1;
        PixelPlane result = emptyLike(source);
        CancelOnce progress;
        if (i < kSpread)
            progress.atStep = 1 + total * i / kSpread;
        else
            progress.afterNs = totalNs * (i - kSpread) / kSpread;
        progress.clock.start();
        run.driver.render(run.lastRun, source, mask, result, &progress);
        if (progress.cancelledNs < 0)
            continue;
        EXPECT_EQ(progress.stageDepth(), 0) << i;
        slowestNs = std::max(slowestNs, progress.sinceCancelNs());
    }
    std::printf("full render %lld ms in %lld steps; slowest answer to a cancel %lld ms\n",
                static_cast<long long>(totalNs / 1000000), static_cast<long long>(total),
                static_cast<long long>(slowestNs / 1000000));
    EXPECT_LT(slowestNs, 100 * 1000000LL);
}
