// The cumulus clouds' render alone: its grid, lattice and blur, the fixed
// seed pictures in every element type (on one thread and on all), the
// caches of the noise field and of the cloud layers and their keys, and
// cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/render/EffectRandom.h"
#include "filters/clouds/CumulusRender.h"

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

// "ZELTO Default" with the stroke revision 1.
MaskEffectParams defaultPreset()
{
    MaskEffectParams p;
    p.values = {4, 15, 7, 40, 50, 50, std::int32_t(0xFFFFFFFFu)};
    p.revision = 1;
    return p;
}

} // namespace

TEST(CumulusGrid, TheLongerSideIs400AndNoSideVanishes)
{
    struct Case
    {
        int w, h, sw, sh;
    };
    const Case cases[] = {
        {400, 400, 400, 400}, {1000, 1000, 400, 400}, {800, 200, 400, 100},
        {200, 800, 100, 400}, {4096, 3072, 400, 300}, {4096, 1, 400, 1}, {1, 1, 400, 400},
    };
    for (const Case& c : cases) {
        const CumulusGrid g = cumulusGrid(c.w, c.h);
        EXPECT_EQ(g.width, c.sw) << c.w << "x" << c.h;
        EXPECT_EQ(g.height, c.sh) << c.w << "x" << c.h;
    }
}

TEST(CumulusNoise, LatticeStaysInTheUnitRangeAndTheFieldIsFinite)
{
    float lowest = 1.f, highest = 0.f;
    for (int r = -300; r < 300; r += 7)
        for (int c = -300; c < 300; c += 3) {
            const float v = cumulusLatticeValue(r, c);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LT(highest, 1.f);
    EXPECT_GT(highest - lowest, 0.5f) << "the lattice spreads over the range";
    // Extreme lattice points wrap instead of overflowing into undefined results.
    EXPECT_GE(cumulusLatticeValue(INT32_MAX, INT32_MIN), 0.f);
    for (int size : {1, 50, 100})
        for (int y : {0, 199, 399})
            EXPECT_TRUE(std::isfinite(cumulusNoise(399, y, size))) << size;
}

TEST(CumulusBlur, SigmaZeroCopiesAndAnyBlurKeepsAPlainFieldPlain)
{
    const int w = 20, h = 10;
    std::vector<float> src(w * h), dst(w * h, -1.f);
    for (int i = 0; i < w * h; ++i)
        src[i] = float(i % 7);
    cumulusRecursiveGaussian(0, 0, w, h, w, src.data(), dst.data(), 0.f);
    EXPECT_EQ(src, dst);

    for (float sigma : {0.3f, 1.f, 2.4f, 3.f, 15.f}) {
        std::vector<float> plain(w * h, 0.5f);
        cumulusRecursiveGaussian(2, 1, 18, 9, w, plain.data(), plain.data(), sigma);
        for (float v : plain)
            EXPECT_NEAR(v, 0.5f, 1e-4f) << sigma;
    }
    // An impulse spreads to both sides and keeps its peak in place.
    std::vector<float> impulse(w * h, 0.f);
    impulse[5 * w + 10] = 1.f;
    cumulusRecursiveGaussian(0, 0, w, h, w, impulse.data(), impulse.data(), 2.f);
    EXPECT_GT(impulse[5 * w + 10], impulse[5 * w + 8]);
    EXPECT_GT(impulse[5 * w + 8], 0.f);
    EXPECT_GT(impulse[5 * w + 12], 0.f);
    EXPECT_GT(impulse[3 * w + 10], 0.f);
    // Rectangles of one row or one column pass too.
    cumulusRecursiveGaussian(0, 0, w, 1, w, impulse.data(), impulse.data(), 4.f);
    cumulusRecursiveGaussian(0, 0, 1, h, w, impulse.data(), impulse.data(), 4.f);
}

TEST(CumulusRender, AnEmptyMaskCopiesTheSourceAndBuildsNothing)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const DataChannel mask(64, 48, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    CumulusCache cache;
    MaskEffectParams p = defaultPreset();
    EXPECT_EQ(renderCumulus(p, source, mask, result, cache, nullptr), CumulusOutcome::SourceCopied);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(cache.noiseBuilds, 0);
}

TEST(CumulusRender, FixedSeedsGiveTheSameCloudsInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "cumulus_synthetic_8bit.png", 0x582a8e3eff46dba4ull},
        {DataStorage::ElemU16, "cumulus_synthetic_16bit.png", 0xff1754e3110e3247ull},
        {DataStorage::ElemF32, "cumulus_synthetic_float.png", 0x99d1af3e0f4c5aa1ull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    const DataChannel mask = ellipseMask(240, 160, QRect(30, 20, 150, 90));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source);
        CumulusCache cacheA, cacheB;
        MaskEffectParams a = defaultPreset(), b = defaultPreset();
        // All of the pool's threads, then one: the same pixels.
        ASSERT_EQ(renderCumulus(a, source, mask, first, cacheA, nullptr), CumulusOutcome::Rendered);
        ASSERT_EQ(renderCumulus(b, source, mask, second, cacheB, nullptr, 1), CumulusOutcome::Rendered);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        // Clouds inside the painted ellipse; far from it the source.
        int changedInside = 0;
        for (int y = 40; y < 90; ++y)
            for (int x = 70; x < 140; ++x)
                changedInside += out.pixel(x, y) != sky.pixel(x, y);
        EXPECT_GT(changedInside, 500) << c.name;
        for (int y = 140; y < 160; ++y)
            for (int x = 200; x < 240; ++x)
                ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST(CumulusRender, EveryThreadCountComposesTheSameClouds)
{
    // Clouds over several tile rows and part-tiles at the edges, composed
    // band by band; once over an opaque sky, once over one whose alpha the
    // clouds also change.
    QImage opaque = AuroraTest::syntheticSky(230, 330);
    QImage seeThrough = opaque.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < seeThrough.height(); ++y)
        for (int x = 0; x < seeThrough.width(); ++x) {
            QColor c = seeThrough.pixelColor(x, y);
            c.setAlpha((x * 7 + y * 3) % 256);
            seeThrough.setPixelColor(x, y, c);
        }
    const DataChannel mask = ellipseMask(230, 330, QRect(10, 20, 210, 290));
    for (const QImage* sky : {&opaque, &seeThrough}) {
        const PixelPlane source = AuroraTest::planeFromImage(*sky, DataStorage::ElemU8);
        std::uint64_t plain = 0;
        for (const unsigned threads : {1u, 2u, 3u, 0u}) {
            PixelPlane result = emptyLike(source);
            CumulusCache cache;
            MaskEffectParams p = defaultPreset();
            ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr, threads), CumulusOutcome::Rendered);
            const std::uint64_t sum = AuroraTest::checksum(result);
            if (threads == 1) {
                plain = sum;
                // The clouds cover: they raise the alpha where it was low.
                const QImage out = AuroraTest::imageFromPlane(result);
                int raised = 0;
                for (int y = 100; y < 230; ++y)
                    for (int x = 60; x < 170; ++x)
                        raised += qAlpha(out.pixel(x, y)) > qAlpha(sky->pixel(x, y));
                EXPECT_EQ(raised > 0, sky == &seeThrough);
                EXPECT_FALSE(samePixels(result, source)) << "clouds were drawn";
            }
            EXPECT_EQ(sum, plain) << (sky == &opaque ? "opaque" : "transparent") << ", threads " << threads;
        }
    }
}

TEST(CumulusRender, BundledSamplePicture)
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
        {DataStorage::ElemU8, "cumulus_landscape_8bit.png", 0xffac572973723c21ull},
        {DataStorage::ElemU16, "cumulus_landscape_16bit.png", 0xed5c9637755af42aull},
        {DataStorage::ElemF32, "cumulus_landscape_float.png", 0xaa19fb9f3d621c7cull},
    };
    const int w = sample.width(), h = sample.height();
    const DataChannel mask = ellipseMask(w, h, QRect(w / 10, h / 20, w * 8 / 10, h * 4 / 10));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        CumulusCache cache;
        MaskEffectParams p = defaultPreset();
        p.values = {13, 14, 5, 20, 45, 77, std::int32_t(4293193215u)}; // "ZELTO Dense Clouds"
        ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr), CumulusOutcome::Rendered);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(CumulusRender, FullTransparencyLeavesTheImageAlone)
{
    const QImage sky = AuroraTest::syntheticSky(120, 80);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(120, 80, QRect(10, 10, 100, 60));
    PixelPlane result = emptyLike(source);
    CumulusCache cache;
    MaskEffectParams p = defaultPreset();
    p.values[CumulusTransparency] = 100;
    ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr), CumulusOutcome::Rendered);
    EXPECT_TRUE(samePixels(result, source));
}

TEST(CumulusRender, RecordsOutOfRangeAreClampedBeforeRendering)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(60, 40), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(60, 40, QRect(5, 5, 50, 30));
    PixelPlane result = emptyLike(source);
    CumulusCache cache;
    MaskEffectParams p = defaultPreset();
    p.values = {0, 99, -4, 0, 101, 0, 0};
    ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr), CumulusOutcome::Rendered);
    EXPECT_EQ(std::vector<int>(p.values.begin(), p.values.end()), (std::vector<int>{1, 30, 0, 1, 100, 1, 0}));
}

TEST(CumulusRender, TheNoiseFieldIsKeptUntilItsSizeRevisionOrImageSizeChange)
{
    const DataChannel wideMask = ellipseMask(200, 50, QRect(20, 5, 160, 40));
    const DataChannel tallMask = ellipseMask(50, 200, QRect(5, 20, 40, 160));
    const PixelPlane wide = AuroraTest::planeFromImage(AuroraTest::syntheticSky(200, 50), DataStorage::ElemU8);
    const PixelPlane tall = AuroraTest::planeFromImage(AuroraTest::syntheticSky(50, 200), DataStorage::ElemU8);
    CumulusCache cache;
    PixelPlane out = emptyLike(wide);
    MaskEffectParams p = defaultPreset();
    ASSERT_EQ(renderCumulus(p, wide, wideMask, out, cache, nullptr), CumulusOutcome::Rendered);
    EXPECT_EQ(cache.noiseBuilds, 1);
    p.values[CumulusColor] = std::int32_t(0xFF8090A0u); // colours stay out of the key
    p.values[CumulusLayer] = 9;
    renderCumulus(p, wide, wideMask, out, cache, nullptr);
    EXPECT_EQ(cache.noiseBuilds, 1);
    p.revision = 2; // a new stroke
    renderCumulus(p, wide, wideMask, out, cache, nullptr);
    EXPECT_EQ(cache.noiseBuilds, 2);
    p.values[CumulusSizeNoise] = 20;
    renderCumulus(p, wide, wideMask, out, cache, nullptr);
    EXPECT_EQ(cache.noiseBuilds, 3);

    // The tall image's field has as many elements as the wide one's; it
    // must be built for the tall image all the same.
    PixelPlane afterWide = emptyLike(tall), fresh = emptyLike(tall);
    ASSERT_EQ(renderCumulus(p, tall, tallMask, afterWide, cache, nullptr), CumulusOutcome::Rendered);
    EXPECT_EQ(cache.noiseBuilds, 4);
    CumulusCache own;
    MaskEffectParams q = p;
    ASSERT_EQ(renderCumulus(q, tall, tallMask, fresh, own, nullptr), CumulusOutcome::Rendered);
    EXPECT_TRUE(samePixels(afterWide, fresh));
}

TEST(CumulusRender, CancellingLeavesTheResultAndMarksTheRecordForAnotherRun)
{
    const QImage sky = AuroraTest::syntheticSky(120, 80);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(120, 80, QRect(10, 10, 100, 60));
    const PixelPlane untouched = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80).mirrored(), DataStorage::ElemU8);
    PixelPlane result(untouched);
    CumulusCache cache;
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    MaskEffectParams p = defaultPreset();
    EXPECT_EQ(renderCumulus(p, source, mask, result, cache, &progress), CumulusOutcome::Cancelled);
    EXPECT_EQ(p.values[CumulusLayer], -1);
    EXPECT_TRUE(samePixels(result, untouched));
    EXPECT_EQ(cache.noiseBuilds, 0) << "the unfinished field keeps no key";

    progress.setCanceled(false);
    p = defaultPreset();
    EXPECT_EQ(renderCumulus(p, source, mask, result, cache, &progress), CumulusOutcome::Rendered);
    EXPECT_EQ(cache.noiseBuilds, 1);
}

TEST(CumulusRender, OnlyAColourChangeKeepsTheLayersAndEveryRerunMatchesAColdRender)
{
    const PixelPlane wide = AuroraTest::planeFromImage(AuroraTest::syntheticSky(160, 96), DataStorage::ElemU8);
    const PixelPlane tall = AuroraTest::planeFromImage(AuroraTest::syntheticSky(96, 160), DataStorage::ElemU8);
    const DataChannel wideMask = ellipseMask(160, 96, QRect(10, 8, 140, 80));
    const DataChannel tallMask = ellipseMask(96, 160, QRect(8, 10, 80, 140));
    struct Case
    {
        const char* change;
        int field; // -1: none
        std::int32_t value;
        std::uint32_t revision;
        bool tallImage;
        int noiseBuilds, layerBuilds; // after the change, from one of each
        bool shows;                   // a new stroke over the same mask does not
    };
    const Case cases[] = {
        {"colour", CumulusColor, std::int32_t(0xFF3050F0u), 1, false, 1, 1, true},
        {"colour to black", CumulusColor, std::int32_t(0xFF000000u), 1, false, 1, 1, true},
        {"cloudiness", CumulusLayer, 9, 1, false, 1, 2, true},
        {"boundary", CumulusEdge, 3, 1, false, 1, 2, true},
        {"smoothness", CumulusSmoothness, 20, 1, false, 1, 2, true},
        {"density", CumulusRelief, 80, 1, false, 1, 2, true},
        {"transparency", CumulusTransparency, 20, 1, false, 1, 2, true},
        {"size", CumulusSizeNoise, 20, 1, false, 2, 2, true},
        {"stroke", -1, 0, 2, false, 2, 2, false},
        // The same number of grid elements, but another image.
        {"image size", -1, 0, 1, true, 2, 2, true},
    };
    CumulusCache warmCache;
    PixelPlane warm = emptyLike(wide);
    MaskEffectParams first = defaultPreset();
    ASSERT_EQ(renderCumulus(first, wide, wideMask, warm, warmCache, nullptr), CumulusOutcome::Rendered);
    for (const Case& c : cases) {
        const PixelPlane& source = c.tallImage ? tall : wide;
        const DataChannel& mask = c.tallImage ? tallMask : wideMask;
        CumulusCache cache = warmCache;
        MaskEffectParams p = defaultPreset();
        if (c.field >= 0)
            p.values[std::size_t(c.field)] = c.value;
        p.revision = c.revision;
        MaskEffectParams q = p;
        PixelPlane rerun = emptyLike(source), cold = emptyLike(source);
        ASSERT_EQ(renderCumulus(p, source, mask, rerun, cache, nullptr), CumulusOutcome::Rendered) << c.change;
        EXPECT_EQ(cache.noiseBuilds, c.noiseBuilds) << c.change;
        EXPECT_EQ(cache.layerBuilds, c.layerBuilds) << c.change;
        CumulusCache own;
        ASSERT_EQ(renderCumulus(q, source, mask, cold, own, nullptr), CumulusOutcome::Rendered) << c.change;
        EXPECT_TRUE(samePixels(rerun, cold)) << c.change;
        EXPECT_EQ(!samePixels(rerun, warm), c.shows) << c.change;
    }
}

TEST(CumulusRender, ACancelledRunLeavesNoHalfMadeLayers)
{
    const QImage sky = AuroraTest::syntheticSky(160, 96);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(160, 96, QRect(10, 8, 140, 80));
    const PixelPlane untouched = AuroraTest::planeFromImage(sky.mirrored(), DataStorage::ElemU8);
    PixelPlane cold = emptyLike(source);
    {
        CumulusCache own;
        MaskEffectParams p = defaultPreset();
        ASSERT_EQ(renderCumulus(p, source, mask, cold, own, nullptr), CumulusOutcome::Rendered);
    }
    struct Case
    {
        const char* cut;
        int field;
        std::int32_t value;
    };
    // Cut while the layers are shaped anew, and while kept layers are
    // composed in a new colour.
    const Case cases[] = {
        {"shaping", CumulusEdge, 3},
        {"composing", CumulusColor, std::int32_t(0xFF202020u)},
    };
    for (const Case& c : cases) {
        CumulusCache cache;
        PixelPlane result = emptyLike(source);
        MaskEffectParams p = defaultPreset();
        ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr), CumulusOutcome::Rendered);

        DataStorage::ProgressData progress;
        progress.setCanceled(true);
        p.values[std::size_t(c.field)] = c.value;
        result = untouched;
        EXPECT_EQ(renderCumulus(p, source, mask, result, cache, &progress), CumulusOutcome::Cancelled) << c.cut;
        EXPECT_EQ(p.values[CumulusLayer], -1) << c.cut;
        EXPECT_TRUE(samePixels(result, untouched)) << c.cut;

        // Back to the first record: whatever was kept must still be whole.
        progress.setCanceled(false);
        p = defaultPreset();
        ASSERT_EQ(renderCumulus(p, source, mask, result, cache, &progress), CumulusOutcome::Rendered) << c.cut;
        EXPECT_TRUE(samePixels(result, cold)) << c.cut;
        EXPECT_EQ(cache.noiseBuilds, 1) << c.cut;
    }
}

TEST(CumulusRender, AColourOnlyRerunEqualsAColdRenderInEveryTypeOnOneThreadAndAll)
{
    // Opaque sky with a translucent band and a transparent strip, so that
    // kept layers are composed over opaque and non-opaque backdrops alike.
    QImage sky = AuroraTest::syntheticSky(150, 90);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            const QRgb c = sky.pixel(x, y);
            const int alpha = x >= 40 && x < 47 ? 0 : (y >= 30 && y < 60 ? 90 + x : 255);
            sky.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
        }
    const DataChannel mask = ellipseMask(150, 90, QRect(12, 6, 126, 76));
    const std::int32_t types[] = {DataStorage::ElemU8, DataStorage::ElemU16, DataStorage::ElemF32};
    const std::uint32_t colours[] = {0xFF3050F0u, 0xFF000000u, 0xFFFF8000u};
    // The warm render's threads and the re-runs' (0: all of the pool's).
    const unsigned threadCases[][2] = {{0, 0}, {1, 1}, {0, 1}};
    for (std::int32_t type : types) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, type);
        std::uint64_t coldSums[3];
        for (int k = 0; k < 3; ++k) {
            CumulusCache own;
            MaskEffectParams q = defaultPreset();
            q.values[CumulusColor] = std::int32_t(colours[k]);
            PixelPlane cold = emptyLike(source);
            ASSERT_EQ(renderCumulus(q, source, mask, cold, own, nullptr, 1), CumulusOutcome::Rendered);
            coldSums[k] = AuroraTest::checksum(cold);
        }
        for (const auto& t : threadCases) {
            CumulusCache cache;
            MaskEffectParams warmRecord = defaultPreset();
            PixelPlane warm = emptyLike(source), rerun = emptyLike(source);
            ASSERT_EQ(renderCumulus(warmRecord, source, mask, warm, cache, nullptr, t[0]), CumulusOutcome::Rendered);
            for (int k = 0; k < 3; ++k) {
                MaskEffectParams p = defaultPreset();
                p.values[CumulusColor] = std::int32_t(colours[k]);
                ASSERT_EQ(renderCumulus(p, source, mask, rerun, cache, nullptr, t[1]), CumulusOutcome::Rendered);
                const std::uint64_t sum = AuroraTest::checksum(rerun);
                EXPECT_EQ(sum, coldSums[k]) << "type " << type << " threads " << t[1] << " colour " << std::hex
                                            << colours[k];
                EXPECT_NE(sum, AuroraTest::checksum(warm)) << "type " << type << " colour " << std::hex << colours[k];
            }
            EXPECT_EQ(cache.layerBuilds, 1) << "type " << type;
            EXPECT_EQ(cache.noiseBuilds, 1) << "type " << type;
        }
    }
}

// A layer whose ellipse passes no threshold takes its six numbers and no
// more: the shading's two numbers are drawn only for a layer that shows, so
// every later layer's numbers follow on from the empty layer's sixth.
TEST(CumulusRender, AnEmptyLayerDrawsOnlyItsSixNumbers)
{
    const int w = 100, h = 75;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    // A small hard-edged mask: only ellipses over bright noise pass there.
    const DataChannel mask = ellipseMask(w, h, QRect(40, 30, 3, 3));
    MaskEffectParams p = defaultPreset();
    p.values[CumulusLayer] = 20;
    p.values[CumulusEdge] = 0;
    PixelPlane result = emptyLike(source);
    CumulusCache cache;
    ASSERT_EQ(renderCumulus(p, source, mask, result, cache, nullptr, 1), CumulusOutcome::Rendered);
    const CumulusGrid grid = cumulusGrid(w, h);

    // Walk the generator from its seed: a layer is matched to the next kept
    // one by its noise offsets; a match takes the two shading numbers.
    EffectRandom random{102};
    std::size_t next = 0;
    int emptyBeforeLast = 0, empty = 0;
    for (int l = 0; l < 20; ++l) {
        int d[6];
        for (int& v : d)
            v = random.draw();
        const bool kept = next < cache.layers.size() && cache.layers[next].offX == d[4] % grid.width &&
                          cache.layers[next].offY == d[5] % grid.height;
        if (!kept) {
            ++empty;
            continue;
        }
        emptyBeforeLast = empty;
        random.draw();
        EXPECT_EQ(cache.layers[next].a, float((random.state >> 16) & 0xFFu) / 1792.f) << "layer " << l;
        random.draw();
        EXPECT_EQ(cache.layers[next].k, float((random.state >> 16) & 0xFFu) / 2048.f) << "layer " << l;
        ++next;
    }
    EXPECT_EQ(next, cache.layers.size()) << "every kept layer found in the sequence";
    // The fixture has empty layers in front of a kept one.
    EXPECT_GT(emptyBeforeLast, 0);
    EXPECT_GT(cache.layers.size(), 1u);
}
