// The rain's render alone: the fixed-seed pictures in every element type,
// the streak shapes, the numeric properties of the composition, the streak
// cache and its key, and cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/render/EffectRandom.h"
#include "filters/rain/RainRender.h"

#include "kernel/JobsPool.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

using AuroraTest::ellipseMask;
using AuroraTest::emptyLike;
using AuroraTest::samePixels;

// "ZELTO Rain" (the defaults) with the stroke revision 1.
MaskEffectParams rainPreset()
{
    MaskEffectParams p;
    p.values = {5, 12, 100, 100, 10, 50};
    p.revision = 1;
    return p;
}

std::vector<float> layerValues(const DataChannel& layer)
{
    std::vector<float> v(std::size_t(layer.width()) * std::size_t(layer.height()));
    if (!v.empty()) {
        EXPECT_TRUE(DataStorage::getData(layer, layer.rect(), v.data(), std::uint32_t(layer.width() * 4)));
    }
    return v;
}

// The streak buffer of a whole image under a full mask.
std::vector<float> streaksOver(int w, int h, const MaskEffectParams& p)
{
    std::vector<std::uint8_t> mask(std::size_t(w) * h, 1);
    std::vector<float> buffer(mask.size(), 0.f);
    EXPECT_TRUE(drawRainStreaks(p, w, h, 0, 0, w, h, mask.data(), buffer.data(), nullptr));
    return buffer;
}

} // namespace

TEST(RainRender, AnEmptyMaskCopiesTheSourceAndLeavesTheCache)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const DataChannel mask(64, 48, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    RainStreakCache cache;
    MaskEffectParams p = rainPreset();
    EXPECT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::SourceCopied);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(cache.draws, 0);
    EXPECT_EQ(cache.layer.width(), 0);
}

TEST(RainRender, FixedSeedsGiveTheSameRainInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "rain_synthetic_8bit.png", 0x4f38fb6c6da90199ull},
        {DataStorage::ElemU16, "rain_synthetic_16bit.png", 0x55a1e0fc42057e9bull},
        {DataStorage::ElemF32, "rain_synthetic_float.png", 0x37232221a9d4af58ull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    const DataChannel mask = ellipseMask(240, 160, QRect(40, 30, 110, 70));
    MaskEffectParams record = rainPreset();
    record.values = {15, 15, 150, 70, 15, 20}; // a downpour, heavier and more opaque
    const int margin = rainMargin(15, 1.5f);
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source);
        RainStreakCache cacheA, cacheB;
        MaskEffectParams a = record, b = record;
        ASSERT_EQ(renderRain(a, source, mask, first, cacheA, nullptr), RainOutcome::Drawn);
        ASSERT_EQ(renderRain(b, source, mask, second, cacheB, nullptr), RainOutcome::Drawn);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        // Streaks inside the painted ellipse; outside the mask's bounds and
        // their margin the source.
        int changedInside = 0;
        for (int y = 50; y < 80; ++y)
            for (int x = 70; x < 120; ++x)
                changedInside += out.pixel(x, y) != sky.pixel(x, y);
        EXPECT_GT(changedInside, 100) << c.name;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x)
                if (x < 40 - margin || x >= 150 + margin || y < 30 - margin || y >= 100 + margin) {
                    ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << c.name << " " << x << "," << y;
                }
    }
}

TEST(RainRender, BundledSamplePicture)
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
        {DataStorage::ElemU8, "rain_landscape_8bit.png", 0x2e9602520bc86021ull},
        {DataStorage::ElemU16, "rain_landscape_16bit.png", 0x2e8322962dbd1cd4ull},
        {DataStorage::ElemF32, "rain_landscape_float.png", 0x827f92c266b77bf9ull},
    };
    const int w = sample.width(), h = sample.height();
    const DataChannel mask = ellipseMask(w, h, QRect(w / 10, h / 20, w * 8 / 10, h * 6 / 10));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        MaskEffectParams p = rainPreset();
        p.values = {6, 100, 40, 143, 27, 9}; // "ZELTO Wind & Rain"
        ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

// Records that give no rain: no positions (no density, or an image too
// small for one position) or no opacity. The picture is the source's; a
// layer without positions is recorded with its parameters, and without
// opacity nothing is drawn at all (it could change no pixel).
TEST(RainRender, RecordsWithoutVisibleRainLeaveTheSource)
{
    struct Case
    {
        const char* what;
        int size;
        int den;
        int sigmaI;
        RainOutcome outcome;
        int draws;
    };
    const Case cases[] = {
        {"density 0", 64, 0, 0, RainOutcome::Drawn, 1},
        {"10 x 10 at density 5: trunc(0.5) positions", 10, 5, 0, RainOutcome::Drawn, 1},
        {"transparency 100", 64, 20, 100, RainOutcome::SourceCopied, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelPlane source =
            AuroraTest::planeFromImage(AuroraTest::syntheticSky(c.size, c.size), DataStorage::ElemF32);
        DataChannel mask(c.size, c.size, DataStorage::ElemU8);
        const std::uint8_t on = 255;
        mask.fillRect(mask.rect(), &on);
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        MaskEffectParams p = rainPreset();
        p.values[RainDen] = c.den;
        p.values[RainSigmaI] = c.sigmaI;
        ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), c.outcome);
        EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(source));
        EXPECT_EQ(cache.draws, c.draws);
        const std::vector<float> layer = layerValues(cache.layer);
        EXPECT_TRUE(std::all_of(layer.begin(), layer.end(), [](float v) { return v == 0.f; }));
    }
}

// The streaks only lighten the colours toward 1 and unite the alpha with
// their coverage; a pixel no streak reaches keeps its values.
TEST(RainRender, StreaksLightenTowardWhiteAndUniteTheAlpha)
{
    QImage sky = AuroraTest::syntheticSky(80, 60);
    for (int y = 0; y < 30; ++y) // the upper half half-transparent
        for (int x = 0; x < 80; ++x)
            sky.setPixelColor(x, y, QColor(40, 60, 90, 128));
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemF32);
    const DataChannel mask = ellipseMask(80, 60, QRect(10, 10, 60, 40));
    PixelPlane result = emptyLike(source);
    RainStreakCache cache;
    MaskEffectParams p = rainPreset();
    p.values = {20, 30, 150, 90, 0, 0};
    ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
    const std::vector<float> layer = layerValues(cache.layer);
    int covered = 0;
    for (std::uint32_t id : {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue,
                             DataStorage::ChannelAlpha}) {
        std::vector<float> before(80 * 60), after(80 * 60);
        ASSERT_TRUE(DataStorage::getData(*source.channel(id), source.rect(), before.data(), 80 * 4));
        ASSERT_TRUE(DataStorage::getData(*result.channel(id), result.rect(), after.data(), 80 * 4));
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (layer[i] == 0.f) {
                ASSERT_EQ(after[i], before[i]) << id << " at " << i;
                continue;
            }
            ++covered;
            // The alpha union may round a float sum one step below 1.
            ASSERT_GE(after[i], before[i] - 1e-6f) << id << " at " << i;
            ASSERT_LE(after[i], 1.f) << id << " at " << i;
            if (id == DataStorage::ChannelAlpha) { // a + q - a q with the opacity 1
                ASSERT_NEAR(after[i], before[i] + layer[i] - before[i] * layer[i], 1e-6f) << i;
            }
        }
    }
    EXPECT_GT(covered, 200);
}

TEST(RainRender, StreakShapes)
{
    // A length of 0 draws round dots: the direction no longer matters.
    MaskEffectParams dots = rainPreset();
    dots.values = {10, 0, 300, 90, 0, 0};
    MaskEffectParams across = dots;
    across.values[RainAngle] = 0;
    across.values[RainDev] = 90;
    const std::vector<float> a = streaksOver(60, 40, dots);
    EXPECT_EQ(a, streaksOver(60, 40, across));
    EXPECT_GT(std::count_if(a.begin(), a.end(), [](float v) { return v > 0.f; }), 50);

    // Vertical streaks at 90 and horizontal ones at 0 and 180 (one streak
    // at a time through a mask of a few pixels).
    struct Case
    {
        int angle;
        bool tall;
    };
    for (const Case& c : {Case{90, true}, Case{0, false}, Case{180, false}}) {
        MaskEffectParams p = rainPreset();
        p.values = {20, 100, 100, c.angle, 0, 0};
        const int w = 200, h = 200;
        std::vector<std::uint8_t> mask(std::size_t(w) * h, 0);
        std::vector<float> buffer(mask.size(), 0.f);
        // Every position is tried against a mask of one pixel column; some
        // land on it.
        for (int y = 0; y < h; ++y)
            mask[std::size_t(y) * w + 100] = 1;
        ASSERT_TRUE(drawRainStreaks(p, w, h, 0, 0, w, h, mask.data(), buffer.data(), nullptr));
        int minX = w, maxX = -1, minY = h, maxY = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (buffer[std::size_t(y) * w + x] > 0.f) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << c.angle;
        if (c.tall) {
            EXPECT_LE(maxX - minX, 12) << "vertical streaks stay near their column";
        } else {
            EXPECT_GT(maxX - minX, 40) << c.angle << ": horizontal streaks reach sideways";
        }
    }
}

TEST(RainRender, RecordsOutOfRangeAreClampedBeforeRendering)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(60, 40), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(60, 40, QRect(5, 5, 50, 30));
    PixelPlane result = emptyLike(source);
    RainStreakCache cache;
    MaskEffectParams p = rainPreset();
    p.values = {-3, 150, 5, 200, 91, 101};
    ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::SourceCopied);
    EXPECT_EQ(std::vector<int>(p.values.begin(), p.values.end()), (std::vector<int>{0, 100, 10, 180, 90, 100}));
}

TEST(RainRender, TheStreakLayerIsKeptUntilItsParametersRevisionOrImageSizeChange)
{
    const DataChannel wideMask = ellipseMask(200, 50, QRect(20, 5, 160, 40));
    const DataChannel tallMask = ellipseMask(50, 200, QRect(5, 20, 40, 160));
    const PixelPlane wide = AuroraTest::planeFromImage(AuroraTest::syntheticSky(200, 50), DataStorage::ElemU8);
    const PixelPlane tall = AuroraTest::planeFromImage(AuroraTest::syntheticSky(50, 200), DataStorage::ElemU8);
    RainStreakCache cache;
    PixelPlane out = emptyLike(wide);
    MaskEffectParams p = rainPreset();
    p.values[RainDen] = 20;
    ASSERT_EQ(renderRain(p, wide, wideMask, out, cache, nullptr), RainOutcome::Drawn);
    p.values[RainSigmaI] = 10; // the transparency stays out of the key
    EXPECT_EQ(renderRain(p, wide, wideMask, out, cache, nullptr), RainOutcome::Composed);
    p.values[RainSizeRain] = 101;
    EXPECT_EQ(renderRain(p, wide, wideMask, out, cache, nullptr), RainOutcome::Drawn);
    p.revision = 2; // a new stroke
    EXPECT_EQ(renderRain(p, wide, wideMask, out, cache, nullptr), RainOutcome::Drawn);
    EXPECT_EQ(cache.draws, 3);

    // The tall image has as many pixels as the wide one; its layer must be
    // drawn for the tall image all the same.
    PixelPlane afterWide = emptyLike(tall), fresh = emptyLike(tall);
    EXPECT_EQ(renderRain(p, tall, tallMask, afterWide, cache, nullptr), RainOutcome::Drawn);
    EXPECT_EQ(cache.layer.width(), 50);
    RainStreakCache own;
    MaskEffectParams q = p;
    ASSERT_EQ(renderRain(q, tall, tallMask, fresh, own, nullptr), RainOutcome::Drawn);
    EXPECT_TRUE(samePixels(afterWide, fresh));
}

TEST(RainRender, ACancelledDrawingKeepsTheEarlierLayerAndMarksTheRecord)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(120, 80, QRect(10, 10, 100, 60));
    RainStreakCache cache;
    DataStorage::ProgressData progress;
    MaskEffectParams first = rainPreset();
    first.values[RainDen] = 20;
    PixelPlane drawnFirst = emptyLike(source);
    ASSERT_EQ(renderRain(first, source, mask, drawnFirst, cache, &progress), RainOutcome::Drawn);
    const std::vector<float> layerBefore = layerValues(cache.layer);

    // Cancelled during the streak loop: the result is the source copy.
    progress.setCanceled(true);
    MaskEffectParams second = rainPreset();
    second.values[RainDen] = 12;
    PixelPlane result = emptyLike(source);
    EXPECT_EQ(renderRain(second, source, mask, result, cache, &progress), RainOutcome::Cancelled);
    EXPECT_EQ(second.values[RainDen], -1);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(cache.draws, 1);
    EXPECT_EQ(layerValues(cache.layer), layerBefore) << "no half-drawn layer";

    // The earlier record still finds its layer; the cancelled one draws anew.
    progress.setCanceled(false);
    MaskEffectParams again = rainPreset();
    again.values[RainDen] = 20;
    PixelPlane recomposed = emptyLike(source);
    EXPECT_EQ(renderRain(again, source, mask, recomposed, cache, &progress), RainOutcome::Composed);
    EXPECT_TRUE(samePixels(recomposed, drawnFirst));
    second = rainPreset();
    second.values[RainDen] = 12;
    PixelPlane redrawn = emptyLike(source), fresh = emptyLike(source);
    EXPECT_EQ(renderRain(second, source, mask, redrawn, cache, &progress), RainOutcome::Drawn);
    RainStreakCache own;
    MaskEffectParams q = second;
    renderRain(q, source, mask, fresh, own, nullptr);
    EXPECT_TRUE(samePixels(redrawn, fresh));
}

namespace {

// The streak loop as the drawing defines it, in order, every pixel of a
// streak's bounding rows and columns measured, into the work rectangle
// (left, top, w, h) of a W x H image (rows packed) under its mask bytes;
// with no mask, the whole image under a full one.
std::vector<float> streaksMeasuredEverywhere(const MaskEffectParams& p, int W, int H, QRect work = QRect(),
                                             const std::vector<std::uint8_t>& mask = {},
                                             RainStreakCounts* counts = nullptr)
{
    RainStreakCounts own;
    RainStreakCounts& c = counts ? *counts : own;
    std::vector<bool> touched;
    if (work.isNull())
        work = QRect(0, 0, W, H);
    const int left = work.x(), top = work.y(), w = work.width(), h = work.height();
    std::vector<float> out(std::size_t(w) * h, 0.f);
    touched.assign(out.size(), false);
    const std::int32_t* v = p.values.data();
    const float size = float(double(v[RainSizeRain]) / 100.0);
    EffectRandom random;
    random.state = 101;
    const int n = int(float(v[RainDen]) * (float(W) * float(H)) / 1000.f);
    c.positions = n;
    for (int i = 0; i < n; ++i) {
        const float d = float(20 + random.draw() % 101);
        const int ix = random.draw() % W, iy = random.draw() % H;
        if (!work.contains(ix, iy) || (!mask.empty() && mask[std::size_t(iy - top) * w + (ix - left)] == 0))
            continue;
        const float x = float(ix), y = float(iy);
        int S = 1;
        for (int k = 0; k < 4; ++k)
            S += random.draw() % 11;
        const float wd = ((float(S) * size) / 10.f) * 20.f / d;
        const float k = float(random.draw() % 101 + 100);
        const float hl = (((5.f * size - wd) * (k * (float(v[RainLineRain]) / 100.f))) * 20.f / d) * 0.5f;
        const float k1 = float(random.draw() % 201 - 100), k2 = float(random.draw() % 201 - 100);
        const float dev = float(v[RainDev]) / 100.f, dir = float(v[RainAngle] - 90);
        const float deg = ((k2 * dev + dir) + (k1 * dev + dir + 0.f)) * 0.5f;
        const float rad = float(double(deg) * M_PI / 180.0);
        const float sn = std::sin(rad), cs = std::cos(rad);
        const float ax = x - sn * hl, ay = y - cs * hl, bx = x + sn * hl, by = y + cs * hl;
        const float ex = bx - ax, ey = by - ay;
        ++c.streaks;
        for (int py = int(std::max(0.f, std::min(ay, by) - wd));
             py <= int(std::min(H - 1.f, std::max(ay, by) + wd + 1.f)); ++py)
            for (int px = int(std::max(0.f, std::min(ax, bx) - wd));
                 px <= int(std::min(W - 1.f, std::max(ax, bx) + wd + 1.f)); ++px) {
                const float qx = float(px) - ax, qy = float(py) - ay, rx = float(px) - bx, ry = float(py) - by;
                const float t = qx * ex + qy * ey <= 0.f   ? std::sqrt(qx * qx + qy * qy)
                                : rx * ex + ry * ey >= 0.f ? std::sqrt(rx * rx + ry * ry)
                                                           : std::fabs(qx * ey - qy * ex) / (hl + hl);
                ++c.boxPixels;
                if (t <= wd && work.contains(px, py)) {
                    out[std::size_t(py - top) * w + (px - left)] = 1.f - t / wd;
                    touched[std::size_t(py - top) * w + (px - left)] = true;
                }
            }
    }
    c.written = std::count(touched.begin(), touched.end(), true);
    return out;
}

// One axis of the channel blur as the extended box filter defines it:
// three passes of the box that weighs the 2r - 1 central samples with
// inner + outer and the two at +-r with outer alone, so that the passes'
// variances add up to sigma^2; samples beyond the image repeat its edge.
std::vector<double> extendedBoxPasses(std::vector<double> v, int w, int h, bool alongX, double sigma)
{
    const int passes = 3;
    const int t = int(std::sqrt(12.0 * sigma * sigma / passes + 1.0));
    const int r = (t + (t & 1)) / 2;
    const double shortVar = (double(2 * r - 1) * (2 * r - 1) - 1.0) / 12.0;
    const double longVar = (double(2 * r + 1) * (2 * r + 1) - 1.0) / 12.0;
    const double share = (longVar - sigma * sigma / passes) / (longVar - shortVar);
    const double inner = share / (2 * r - 1), outer = (1.0 - share) / (2 * r + 1);
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<double> out(v.size(), 0.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = -r; k <= r; ++k) {
                    const int sx = alongX ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = alongX ? y : std::clamp(y + k, 0, h - 1);
                    out[std::size_t(y) * w + x] +=
                        (std::abs(k) < r ? inner + outer : outer) * v[std::size_t(sy) * w + sx];
                }
        v.swap(out);
    }
    return v;
}

} // namespace

// The layer is the streak buffer blurred with the channel blur of sigma 2
// (three extended box passes per axis) over the work rectangle, reading the
// image around it, and 0 elsewhere.
TEST(RainRender, TheLayerIsTheStreaksBlurredByExtendedBoxPassesInsideTheWorkRectangle)
{
    const int W = 120, H = 90;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(W, H), DataStorage::ElemF32);
    for (const QRect box : {QRect(30, 25, 40, 30), QRect(0, 0, 30, 20), QRect(100, 70, 20, 20)}) {
        SCOPED_TRACE(testing::Message() << "mask at " << box.x() << "," << box.y());
        const DataChannel mask = ellipseMask(W, H, box);
        MaskEffectParams p = rainPreset();
        p.values = {20, 2, 50, 100, 10, 0};
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
        const DataStorage::Rect bounds = mask.nonZeroBounds(mask.rect());
        const int m = rainMargin(2, 0.5f);
        const DataStorage::Rect work =
            DataStorage::Rect(bounds.left - m, bounds.top - m, bounds.right + m, bounds.bottom + m)
                .intersected(mask.rect());
        const int w = work.width(), h = work.height();
        std::vector<std::uint8_t> maskBytes(std::size_t(w) * h);
        ASSERT_TRUE(DataStorage::getData(mask, work, maskBytes.data(), std::uint32_t(w)));
        std::vector<float> streaks(maskBytes.size(), 0.f);
        ASSERT_TRUE(drawRainStreaks(p, W, H, work.left, work.top, w, h, maskBytes.data(), streaks.data(), nullptr));
        std::vector<double> image(std::size_t(W) * H, 0.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image[std::size_t(y + work.top) * W + x + work.left] = streaks[std::size_t(y) * w + x];
        const std::vector<double> expected =
            extendedBoxPasses(extendedBoxPasses(image, W, H, true, 2.0), W, H, false, 2.0);
        const std::vector<float> layer = layerValues(cache.layer);
        int lit = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float got = layer[std::size_t(y) * W + x];
                if (!work.containsPoint(x, y)) {
                    ASSERT_EQ(got, 0.f) << x << "," << y;
                    continue;
                }
                lit += got > 0.01f;
                ASSERT_NEAR(got, std::clamp(expected[std::size_t(y) * W + x], 0.0, 1.0), 2e-5) << x << "," << y;
            }
        EXPECT_GT(lit, 100);
    }
}

// A streak visits only the columns near its line in each row; it writes
// what measuring its whole bounding box writes, also for the longest,
// widest and most slanted streaks.
TEST(RainRender, StreaksAreTheSameAsMeasuredOverTheirWholeBoundingBox)
{
    struct Case
    {
        std::array<int, 6> values;
    };
    const Case cases[] = {
        {{20, 100, 1000, 180, 90, 0}}, {{20, 100, 1000, 45, 0, 0}}, {{10, 12, 100, 100, 10, 0}},
        {{15, 0, 300, 90, 0, 0}},      {{20, 60, 700, 0, 0, 0}},    {{20, 100, 1000, 90, 0, 0}},
        {{8, 37, 250, 133, 71, 0}},
    };
    for (const Case& c : cases) {
        MaskEffectParams p = rainPreset();
        p.values = {c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], c.values[5]};
        SCOPED_TRACE(testing::Message() << "angle " << c.values[3] << ", size " << c.values[2]);
        EXPECT_EQ(streaksOver(160, 120, p), streaksMeasuredEverywhere(p, 160, 120));
    }
}

// The drawing goes from the last streak back and skips pixels a later
// streak wrote; inside a work rectangle off the image's corner, under a
// mask with holes, on one thread and on all, it writes what drawing every
// streak in order into a cleared buffer writes.
TEST(RainRender, StreaksDrawnBackwardsEqualStreaksDrawnInOrderOnOneThreadAndAll)
{
    struct Case
    {
        std::array<int, 6> values;
        QSize image;
        QRect work;
    };
    const Case cases[] = {
        {{20, 100, 1000, 180, 90, 0}, {150, 110}, {7, 11, 120, 90}},
        {{20, 100, 1000, 90, 0, 0}, {130, 100}, {0, 20, 130, 60}},
        {{20, 30, 400, 0, 0, 0}, {140, 90}, {30, 0, 90, 90}},
        {{12, 60, 700, 45, 30, 0}, {97, 131}, {5, 5, 87, 121}},
        {{20, 5, 120, 110, 90, 0}, {200, 150}, {1, 2, 198, 147}},
        {{3, 100, 1000, 70, 15, 0}, {120, 120}, {0, 0, 120, 120}},
    };
    for (const Case& c : cases) {
        MaskEffectParams p = rainPreset();
        p.values = {c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], c.values[5]};
        SCOPED_TRACE(testing::Message() << "angle " << c.values[3] << ", size " << c.values[2] << ", image "
                                        << c.image.width() << " x " << c.image.height());
        const int w = c.work.width(), h = c.work.height();
        // Painted but for a checkerboard of 9 x 9 holes: some streaks fall out.
        std::vector<std::uint8_t> mask(std::size_t(w) * h, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x / 9 + y / 9) % 2 == 0)
                    mask[std::size_t(y) * w + x] = 0;
        RainStreakCounts expectedCounts;
        const std::vector<float> expected =
            streaksMeasuredEverywhere(p, c.image.width(), c.image.height(), c.work, mask, &expectedCounts);
        ASSERT_GT(std::count_if(expected.begin(), expected.end(), [](float v) { return v > 0.f; }), w * h / 4);
        for (unsigned threads : {1u, 0u}) {
            const JobsPool::ScopedThreadCap cap(threads == 0 ? JobsPool::maxThreads : threads);
            std::vector<float> buffer(mask.size(), -1.f); // every element is written
            RainStreakCounts counts;
            ASSERT_TRUE(drawRainStreaks(p, c.image.width(), c.image.height(), c.work.x(), c.work.y(), w, h, mask.data(),
                                        buffer.data(), nullptr, &counts));
            EXPECT_EQ(buffer, expected) << "threads " << threads;
            EXPECT_EQ(counts.positions, expectedCounts.positions);
            EXPECT_EQ(counts.streaks, expectedCounts.streaks);
            EXPECT_EQ(counts.boxPixels, expectedCounts.boxPixels);
            EXPECT_EQ(counts.written, expectedCounts.written) << "each pixel a streak reaches is written once";
            EXPECT_GE(counts.measured, counts.written);
        }
    }
}

// The streaks are drawn in stripes on the pool; over a tall picture with a
// backdrop from clear to opaque, in every element type, one thread and all
// give the same pixels.
TEST(RainRender, TheRainIsTheSameOnOneThreadAndAll)
{
    const int W = 150, H = 700;
    QImage backdrop(W, H, QImage::Format_RGBA8888);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            backdrop.setPixel(x, y, qRgba(x % 256, (y * 3) % 256, 128, (x + y) % 256));
    const DataChannel mask = ellipseMask(W, H, QRect(10, 40, 130, 600));
    MaskEffectParams record = rainPreset();
    record.values = {20, 40, 300, 120, 30, 30};
    for (std::int32_t type : {DataStorage::ElemU8, DataStorage::ElemU16, DataStorage::ElemF32}) {
        SCOPED_TRACE(testing::Message() << "element type " << type);
        const PixelPlane source = AuroraTest::planeFromImage(backdrop, type);
        std::uint64_t sums[2] = {};
        for (int run = 0; run < 2; ++run) {
            const JobsPool::ScopedThreadCap cap(run == 0 ? 1u : JobsPool::maxThreads);
            PixelPlane result = emptyLike(source);
            RainStreakCache cache;
            MaskEffectParams p = record;
            ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
            EXPECT_FALSE(samePixels(result, source));
            sums[run] = AuroraTest::checksum(result);
        }
        EXPECT_EQ(sums[0], sums[1]);
    }
}

// The heaviest rain: without opacity it can change no pixel and ends at
// once; with it, the streaks cost what their pixels cost, and a cancel at
// any progress report is answered within 100 ms.
TEST(RainRender, TheHeaviestRainEndsFastAndAnswersACancelAtEveryReport)
{
    MaskEffectParams heaviest = rainPreset();
    heaviest.values = {20, 100, 1000, 180, 90, 100};
    {
        const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(1024, 768), DataStorage::ElemU8);
        const DataChannel mask = ellipseMask(1024, 768, QRect(100, 100, 800, 500));
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(renderRain(heaviest, source, mask, result, cache, nullptr), RainOutcome::SourceCopied);
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_TRUE(samePixels(result, source));
    }

    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(320, 240), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(320, 240, QRect(20, 20, 280, 200));
    heaviest.values[RainSigmaI] = 0;
    FiltersTest::CancelOnce counting;
    {
        MaskEffectParams p = heaviest;
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(renderRain(p, source, mask, result, cache, &counting), RainOutcome::Drawn);
        std::printf("heaviest rain at 320 x 240: %lld ms, %lld progress steps\n",
                    static_cast<long long>(timer.elapsed()), static_cast<long long>(counting.steps));
    }
    const std::int64_t total = counting.steps;
    ASSERT_GT(total, 100);
    qint64 slowest = 0;
    for (int i = 0; i <= 40; ++i) {
        FiltersTest::CancelOnce progress;
        progress.atStep = 1 + total * i / 40;
        MaskEffectParams p = heaviest;
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        progress.clock.start();
        const RainOutcome outcome = renderRain(p, source, mask, result, cache, &progress);
        if (progress.cancelledNs < 0)
            continue; // the last reports come after the last look
        EXPECT_EQ(outcome, RainOutcome::Cancelled) << "cancelled at step " << progress.atStep;
        slowest = std::max(slowest, progress.sinceCancelNs() / 1000000);
    }
    EXPECT_LT(slowest, 100);
}

TEST(RainRender, BelowNinetyTheUpperEndOfAStreakLiesToTheRight)
{
    // Streaks centred on one pixel column, without deviation: across the
    // drawn pixels x falls as y grows (y grows downwards) when the angle is
    // below 90, rises above 90, and a streak at 90 is upright.
    struct Case
    {
        int angle;
        int slant; // sign of the x-y covariance: -1 upper end right, +1 left, 0 upright
    };
    const Case cases[] = {{30, -1}, {60, -1}, {89, -1}, {90, 0}, {91, 1}, {120, 1}, {150, 1}};
    const int w = 200, h = 200;
    std::vector<std::uint8_t> mask(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        mask[std::size_t(y) * w + 100] = 1;
    for (const Case& c : cases) {
        MaskEffectParams p = rainPreset();
        p.values = {20, 100, 100, c.angle, 0, 0};
        std::vector<float> buffer(mask.size(), 0.f);
        ASSERT_TRUE(drawRainStreaks(p, w, h, 0, 0, w, h, mask.data(), buffer.data(), nullptr));
        double sw = 0, sx = 0, sy = 0, sxy = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double v = buffer[std::size_t(y) * w + x];
                sw += v;
                sx += v * x;
                sy += v * y;
                sxy += v * x * y;
            }
        ASSERT_GT(sw, 0.0) << c.angle;
        const double covariance = sxy / sw - (sx / sw) * (sy / sw);
        if (c.slant == 0) {
            EXPECT_NEAR(covariance, 0.0, 1e-6) << c.angle;
        } else {
            EXPECT_GT(covariance * c.slant, 1.0) << c.angle;
        }
    }
}
