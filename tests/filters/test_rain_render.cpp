// The rain's render alone: the fixed-seed pictures in every element type,
// the streak shapes, the numeric properties of the composition, the streak
// cache and its key, and cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/rain/RainRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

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
        {DataStorage::ElemU8, "rain_synthetic_8bit.png", 0x5e673107f5fa9cc9ull},
        {DataStorage::ElemU16, "rain_synthetic_16bit.png", 0xc6a3137887dae3a5ull},
        {DataStorage::ElemF32, "rain_synthetic_float.png", 0xf211e2f03bba075aull},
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
        {DataStorage::ElemU8, "rain_landscape_8bit.png", 0x3d04061e844bd2e1ull},
        {DataStorage::ElemU16, "rain_landscape_16bit.png", 0x72525b94e15a4181ull},
        {DataStorage::ElemF32, "rain_landscape_float.png", 0x99dccd2224c32608ull},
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
// small for one position) or no opacity. The picture is the source's, and
// a layer that was drawn is recorded with its parameters.
TEST(RainRender, RecordsWithoutVisibleRainLeaveTheSource)
{
    struct Case
    {
        const char* what;
        int size;
        int den;
        int sigmaI;
        bool layerEmpty;
    };
    const Case cases[] = {
        {"density 0", 64, 0, 0, true},
        {"10 x 10 at density 5: trunc(0.5) positions", 10, 5, 0, true},
        {"transparency 100", 64, 20, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(c.size, c.size),
                                                             DataStorage::ElemF32);
        DataChannel mask(c.size, c.size, DataStorage::ElemU8);
        const std::uint8_t on = 255;
        mask.fillRect(mask.rect(), &on);
        PixelPlane result = emptyLike(source);
        RainStreakCache cache;
        MaskEffectParams p = rainPreset();
        p.values[RainDen] = c.den;
        p.values[RainSigmaI] = c.sigmaI;
        ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
        EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(source));
        EXPECT_EQ(cache.draws, 1);
        const std::vector<float> layer = layerValues(cache.layer);
        EXPECT_EQ(std::all_of(layer.begin(), layer.end(), [](float v) { return v == 0.f; }), c.layerEmpty);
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
    ASSERT_EQ(renderRain(p, source, mask, result, cache, nullptr), RainOutcome::Drawn);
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
