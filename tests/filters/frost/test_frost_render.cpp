// The frost's render alone: its generator, tile passes and blur, the fixed
// seed pictures in every element type, the numbers its stages promise, the
// three cached stages and their keys, and cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/render/EffectRandom.h"
#include "filters/frost/FrostRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;

namespace {

PixelPlane emptyLike(const PixelPlane& source)
{
    return PixelPlane(source.pixelFormat(), source.size(), source.profile());
}

// An 8-bit mask holding a filled ellipse of the value over the given box.
DataChannel ellipseMask(int w, int h, const QRect& box, int value = 255)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(value, value, value));
    painter.drawEllipse(box);
    painter.end();
    DataChannel mask(w, h, DataStorage::ElemU8);
    std::vector<std::uint8_t> bytes(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + w, bytes.begin() + std::ptrdiff_t(y) * w);
    EXPECT_TRUE(DataStorage::setData(mask, mask.rect(), bytes.data(), std::uint32_t(w)));
    return mask;
}

template <class T>
std::vector<T> elements(const DataChannel& c)
{
    std::vector<T> out(std::size_t(c.width()) * c.height());
    EXPECT_TRUE(DataStorage::getData(c, c.rect(), out.data(), std::uint32_t(c.width() * sizeof(T))));
    return out;
}

// "ZELTO Default" with the stroke revision 1.
MaskEffectParams defaultPreset()
{
    MaskEffectParams p;
    p.values = {40, 40, 25, 40, 10, 50, 50, std::int32_t(0xFFE6E6FFu)};
    p.revision = 1;
    return p;
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    return AuroraTest::imageFromPlane(a) == AuroraTest::imageFromPlane(b);
}

// A render that starts the growth generator where a fresh process has it,
// so that its seeds do not depend on the renders before it.
FrostOutcome freshRender(MaskEffectParams p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                         FrostCache& cache, std::uint64_t growthState = 1)
{
    frostGrowthRandom().state = growthState;
    return renderFrost(p, source, mask, result, cache, nullptr);
}

} // namespace

TEST(FrostGenerators, TheGrowthRegisterRunsThroughEveryTwentyBitValue)
{
    FrostGrowthRandom r;
    EXPECT_EQ(r.draw(), 0x90000u);
    EXPECT_EQ(r.draw(), 0x48000u);
    r.state = 1;
    std::vector<bool> seen(1u << 20, false);
    for (std::uint32_t i = 0; i < 1048575u; ++i) {
        const std::uint32_t d = r.draw();
        ASSERT_TRUE(d >= 1u && d <= 1048575u) << i;
        ASSERT_FALSE(seen[d]) << "repeated after " << i << " draws";
        seen[d] = true;
    }
    EXPECT_EQ(r.state, 1u) << "the period is 1048575";
}

TEST(FrostTiles, RangesAndTheAccessCacheKeepEightTilesMostRecentFirst)
{
    struct Case
    {
        Rect r;
        int tx0, ty0, tx1, ty1;
    };
    const Case cases[] = {
        {Rect(0, 0, 1, 1), 0, 0, 1, 1},      {Rect(0, 0, 64, 64), 0, 0, 1, 1},
        {Rect(0, 0, 65, 64), 0, 0, 2, 1},    {Rect(70, 3, 130, 129), 1, 0, 3, 3},
        {Rect(64, 64, 64, 64), 1, 1, 2, 2}, // empty still counts one tile
    };
    for (const Case& c : cases) {
        const FrostTileRange t = frostTileRange(c.r);
        EXPECT_EQ((std::vector<int>{t.tx0, t.ty0, t.tx1, t.ty1}), (std::vector<int>{c.tx0, c.ty0, c.tx1, c.ty1}))
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }

    // Ten tiles of a 16-bit channel written in turns, so the cache must
    // switch its least recently used accessor; the writes all land.
    DataChannel c(640, 100, DataStorage::ElemU16);
    {
        TileAccessCache<std::uint16_t> cache(&c);
        for (int round = 0; round < 3; ++round)
            for (int t = 0; t < 10; ++t) {
                const int x = t * 64 + 5 + round, y = (t % 2) * 64 + 7 + round;
                if (y < 100)
                    cache.at(x, y) = std::uint16_t(1000 * round + t + 1);
                EXPECT_LE(cache.size(), 8);
            }
        EXPECT_EQ(cache.size(), 8);
        // Two lookups of one element see the same storage.
        cache.at(3, 3) = 9;
        EXPECT_EQ(cache.at(3, 3), 9);
    }
    const std::vector<std::uint16_t> back = elements<std::uint16_t>(c);
    for (int round = 0; round < 3; ++round)
        for (int t = 0; t < 10; ++t) {
            const int x = t * 64 + 5 + round, y = (t % 2) * 64 + 7 + round;
            if (y < 100) {
                EXPECT_EQ(back[std::size_t(y) * 640 + x], 1000 * round + t + 1) << x << "," << y;
            }
        }
    EXPECT_EQ(back[3 * 640 + 3], 9);
}

TEST(FrostPasses, TheFieldIsMinusTheLogOfTheShareOfTheMaximum)
{
    DataChannel field(70, 3, DataStorage::ElemF32);
    const float in[] = {2.f, 1.f, 0.5f, 0.f, -1.f};
    std::vector<float> values(70 * 3, 2.f);
    std::copy(std::begin(in), std::end(in), values.begin() + 64); // across the tile border
    ASSERT_TRUE(DataStorage::setData(field, field.rect(), values.data(), 70 * 4));
    ASSERT_TRUE(frostFieldPass(field, field.rect(), 2.f, nullptr));
    const std::vector<float> out = elements<float>(field);
    EXPECT_EQ(out[64], 0.f);
    EXPECT_FLOAT_EQ(out[65], std::log(2.f));
    EXPECT_FLOAT_EQ(out[66], std::log(4.f));
    EXPECT_EQ(out[67], std::numeric_limits<float>::infinity());
    EXPECT_EQ(out[68], std::numeric_limits<float>::infinity());
    EXPECT_EQ(out[0], 0.f);
}

TEST(FrostPasses, SeedsSurviveInTheSharesFillPromises)
{
    // A uniformly painted square: every element draws, the survivors keep
    // the mask's value.
    const int side = 256;
    struct Case
    {
        int fill;
        double low, high; // survivors per painted element
    };
    const Case cases[] = {{0, 1.0 / 4000, 1.0 / 900}, {40, 0.07, 0.085}, {100, 0.18, 0.20}};
    for (const Case& c : cases) {
        DataChannel pattern(side, side, DataStorage::ElemU8);
        const std::uint8_t value = 77;
        pattern.fillRect(pattern.rect(), &value);
        FrostGrowthRandom r;
        frostSeedPass(pattern, pattern.rect(), c.fill, r);
        int survivors = 0;
        for (std::uint8_t e : elements<std::uint8_t>(pattern)) {
            ASSERT_TRUE(e == 0 || e == 77);
            survivors += e != 0;
        }
        const double share = double(survivors) / double(side * side);
        EXPECT_GE(share, c.low) << "Fill " << c.fill;
        EXPECT_LE(share, c.high) << "Fill " << c.fill;
    }
    // Unpainted elements draw nothing.
    DataChannel blank(200, 130, DataStorage::ElemU8);
    FrostGrowthRandom r;
    r.state = 12345;
    frostSeedPass(blank, blank.rect(), 50, r);
    EXPECT_EQ(r.state, 12345u);
}

TEST(FrostPasses, ShadowDarkensWhereTheUpperLeftNeighbourIsOutsideTheIce)
{
    // Ice across tile borders, a uniformly marked tile and a lone element.
    const int w = 150, h = 140;
    DataChannel mark(w, h, DataStorage::ElemU8);
    const std::uint8_t one = 1;
    mark.fillRect(Rect(60, 58, 70, 69), &one);
    mark.fillRect(Rect(64, 64, 128, 128), &one);
    mark.fillRect(Rect(0, 0, 150, 2), &one); // the top rows: never darkened
    mark.fillRect(Rect(140, 20, 141, 21), &one);
    const std::vector<std::uint8_t> m = elements<std::uint8_t>(mark);
    auto darkened = [&](int x, int y) {
        return m[std::size_t(y) * w + x] != 0 && x > 0 && y > 0 && m[std::size_t(y - 1) * w + x - 1] == 0;
    };
    struct Case
    {
        std::int32_t type;
        int shadow;
        double value, want; // a grey and what a darkened element becomes
    };
    const Case cases[] = {
        {DataStorage::ElemU8, 30, 200, 178 * 200 / 255},
        {DataStorage::ElemU8, 100, 200, 0},
        {DataStorage::ElemU8, 0, 200, 200},
        {DataStorage::ElemU16, 30, 40000, double(std::uint64_t(45874) * 40000 / 65535)},
        {DataStorage::ElemF32, 30, 0.5, 0.7f * 0.5f},
    };
    for (const Case& c : cases) {
        PixelPlane plane(0x201Cu, c.type, QSize(w, h));
        for (std::uint32_t id : {2u, 3u, 4u, 13u}) {
            DataChannel* ch = plane.channelRW(id);
            if (c.type == DataStorage::ElemU8) {
                const std::uint8_t v = std::uint8_t(c.value);
                ch->fillRect(plane.rect(), &v);
            } else if (c.type == DataStorage::ElemU16) {
                const std::uint16_t v = std::uint16_t(c.value);
                ch->fillRect(plane.rect(), &v);
            } else {
                const float v = float(c.value);
                ch->fillRect(plane.rect(), &v);
            }
        }
        frostShadowPass(plane, mark, plane.rect(), c.shadow);
        std::vector<double> green(std::size_t(w) * h), alpha(green.size());
        auto read = [&](std::uint32_t id, std::vector<double>& out) {
            const DataChannel& ch = *plane.channel(id);
            if (c.type == DataStorage::ElemU8) {
                const auto e = elements<std::uint8_t>(ch);
                std::copy(e.begin(), e.end(), out.begin());
            } else if (c.type == DataStorage::ElemU16) {
                const auto e = elements<std::uint16_t>(ch);
                std::copy(e.begin(), e.end(), out.begin());
            } else {
                const auto e = elements<float>(ch);
                std::copy(e.begin(), e.end(), out.begin());
            }
        };
        read(DataStorage::ChannelGreen, green);
        read(DataStorage::ChannelAlpha, alpha);
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double want = darkened(x, y) ? c.want : c.value;
                count += darkened(x, y);
                ASSERT_FLOAT_EQ(float(green[std::size_t(y) * w + x]), float(want))
                    << c.type << " shadow " << c.shadow << " at " << x << "," << y;
                ASSERT_EQ(alpha[std::size_t(y) * w + x], c.value);
            }
        EXPECT_GT(count, 100) << "edges of both blocks and the lone element";
    }
}

TEST(FrostBlur, LinesKeepAPlainValueAndShortLinesStayInside)
{
    for (float sigma : {1.5f, 2.4f, 5.2f, 13.f})
        for (int n : {1, 2, 3, 4, 9, 100}) {
            // A column of n values, stride 3, inside guards that must not change.
            std::vector<float> buffer(std::size_t(3 * n + 6), std::numeric_limits<float>::quiet_NaN());
            for (int i = 0; i < n; ++i)
                buffer[std::size_t(3 + 3 * i)] = 0.25f;
            std::vector<float> w(static_cast<std::size_t>(n));
            frostGaussianLine(buffer.data() + 3, n, 3, sigma, w.data());
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(buffer[std::size_t(3 + 3 * i)], 0.25f, 1e-4f) << sigma << " " << n;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(std::isnan(buffer[std::size_t(i)]));
            EXPECT_TRUE(std::isnan(buffer[std::size_t(3 * n + 4)]));
        }
    // An impulse spreads to both sides alike enough and keeps its peak.
    std::vector<float> line(41, 0.f), w(41);
    line[20] = 1.f;
    frostGaussianLine(line.data(), 41, 1, 3.f, w.data());
    EXPECT_GT(line[20], line[18]);
    EXPECT_GT(line[18], line[15]);
    EXPECT_NEAR(line[17], line[23], 0.02f);
}

TEST(FrostRender, AnEmptyMaskCopiesTheSourceAndTouchesNothing)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const DataChannel mask(64, 48, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    FrostCache cache;
    frostGrowthRandom().state = 4321;
    MaskEffectParams p = defaultPreset();
    EXPECT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::SourceCopied);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(cache.fieldBuilds + cache.growthBuilds + cache.iceBuilds, 0);
    EXPECT_EQ(frostGrowthRandom().state, 4321u);
}

TEST(FrostRender, FixedSeedsGiveTheSameFrostInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "frost_synthetic_8bit.png", 0xd2b63a67ad8df957ull},
        {DataStorage::ElemU16, "frost_synthetic_16bit.png", 0xc65cf0d2f5a17937ull},
        {DataStorage::ElemF32, "frost_synthetic_float.png", 0x4eec2a705f78a0eaull},
    };
    const int w = 280, h = 240;
    const QImage sky = AuroraTest::syntheticSky(w, h);
    const QRect box(90, 85, 100, 70);
    const DataChannel mask = ellipseMask(w, h, box);
    const std::vector<std::uint8_t> painted = elements<std::uint8_t>(mask);
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source);
        FrostCache cacheA, cacheB;
        ASSERT_EQ(freshRender(defaultPreset(), source, mask, first, cacheA), FrostOutcome::Rendered);
        ASSERT_EQ(freshRender(defaultPreset(), source, mask, second, cacheB), FrostOutcome::Rendered);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        // Ice inside the painted ellipse, some past its edge (the field
        // lets walkers start about forty elements out), none far away.
        int changedInside = 0, changedOutside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool changed = out.pixel(x, y) != sky.pixel(x, y);
                if (painted[std::size_t(y) * w + x])
                    changedInside += changed;
                else
                    changedOutside += changed;
            }
        EXPECT_GT(changedInside, 1000) << c.name;
        EXPECT_GT(changedOutside, 0) << c.name << ": the frost grows past the mask";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!box.adjusted(-60, -60, 60, 60).contains(x, y)) {
                    ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << c.name << " " << x << "," << y;
                }
    }
}

TEST(FrostRender, BundledSamplePicture)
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
        {DataStorage::ElemU8, "frost_landscape_8bit.png", 0x73d86dcdbef16337ull},
        {DataStorage::ElemU16, "frost_landscape_16bit.png", 0xcac73b0458b7389dull},
        {DataStorage::ElemF32, "frost_landscape_float.png", 0x1e84b91213f791dull},
    };
    const int w = sample.width(), h = sample.height();
    const DataChannel mask = ellipseMask(w, h, QRect(w / 10, h / 2, w * 8 / 10, h * 4 / 10));
    // One growth serves the three element types; each gets its own ice.
    FrostCache cache;
    frostGrowthRandom().state = 1;
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        const int iced = cache.iceBuilds;
        MaskEffectParams p = defaultPreset();
        p.values = {52, 30, 66, 33, 37, 19, 42, std::int32_t(0xFFE6E6FFu)}; // "ZELTO Ice Pattern"
        ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::Rendered);
        EXPECT_EQ(cache.growthBuilds, 1);
        EXPECT_EQ(cache.iceBuilds, iced + 1) << "an iced image of another element type is not served";
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(FrostRender, WithoutWalkersThePatternIsTheSeedsAndTheGeneratorRunsOnAsStated)
{
    const int w = 90, h = 70;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(10, 10, 70, 50), 200);
    PixelPlane result = emptyLike(source);
    FrostCache cache;

    // Branching 0: every sweep still draws once an element, after the
    // generator was set to 101.
    MaskEffectParams p = defaultPreset();
    p.values[FrostBranching] = 0;
    ASSERT_EQ(freshRender(p, source, mask, result, cache), FrostOutcome::Rendered);
    FrostGrowthRandom want;
    want.state = 101;
    for (int i = 0; i < 100 * w * h; ++i)
        want.draw();
    EXPECT_EQ(frostGrowthRandom().state, want.state);

    // Thickness 0 starts no walker either: the pattern is the seeds, thinned
    // with the generator where the growth before left it.
    const std::uint64_t left = frostGrowthRandom().state;
    p = defaultPreset();
    p.values[FrostThickness] = 0;
    p.values[FrostFill] = 70;
    ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::Rendered);
    DataChannel seeds(mask);
    FrostGrowthRandom from;
    from.state = left;
    frostSeedPass(seeds, seeds.rect(), 70, from);
    EXPECT_EQ(elements<std::uint8_t>(cache.pattern), elements<std::uint8_t>(seeds));
    DataChannel freshSeeds(mask);
    FrostGrowthRandom fresh;
    frostSeedPass(freshSeeds, freshSeeds.rect(), 70, fresh);
    EXPECT_NE(elements<std::uint8_t>(cache.pattern), elements<std::uint8_t>(freshSeeds))
        << "a fresh process would thin other seeds";

    // With walkers the pattern grows: more elements, the new ones 255.
    p.values[FrostThickness] = 60;
    ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::Rendered);
    const std::vector<std::uint8_t> grown = elements<std::uint8_t>(cache.pattern);
    const std::vector<std::uint8_t> seedOnly = elements<std::uint8_t>(seeds);
    int added = 0;
    for (std::size_t i = 0; i < grown.size(); ++i)
        if (grown[i] && !seedOnly[i]) {
            ++added;
            ASSERT_EQ(grown[i], 255);
        }
    EXPECT_GT(added, 100);
}

TEST(FrostRender, TransparencyAndShadowLimits)
{
    const int w = 100, h = 80;
    const QImage sky = AuroraTest::syntheticSky(w, h);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(15, 10, 70, 55));
    PixelPlane result = emptyLike(source);

    // Transparency 100 paints no ice; the mark is the pattern, and with no
    // shadow the image is untouched.
    FrostCache cache;
    MaskEffectParams p = defaultPreset();
    p.values[FrostTransparency] = 100;
    p.values[FrostShadow] = 0;
    ASSERT_EQ(freshRender(p, source, mask, result, cache), FrostOutcome::Rendered);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(elements<std::uint8_t>(cache.mark), elements<std::uint8_t>(cache.pattern));

    // Shadow 100 turns the pattern's upper-left edges black and leaves the
    // rest.
    p.values[FrostShadow] = 100;
    ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::Rendered);
    const QImage out = AuroraTest::imageFromPlane(result);
    int black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (out.pixel(x, y) != sky.pixel(x, y)) {
                ASSERT_EQ(out.pixel(x, y), qRgba(0, 0, 0, qAlpha(sky.pixel(x, y)))) << x << "," << y;
                ++black;
            }
    EXPECT_GT(black, 20);
}

TEST(FrostRender, EachChangeRedoesOnlyTheStagesThatDependOnIt)
{
    const int w = 96, h = 72;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(16, 12, 64, 48));
    FrostCache cache;
    PixelPlane result = emptyLike(source);
    MaskEffectParams p = defaultPreset();
    ASSERT_EQ(freshRender(p, source, mask, result, cache), FrostOutcome::Rendered);
    struct Case
    {
        const char* change;
        int field, value;
        std::uint32_t revision;
        int fieldBuilds, growthBuilds, iceBuilds;
    };
    const Case cases[] = {
        {"nothing", FrostShadow, 50, 1, 1, 1, 1},
        {"Shadow", FrostShadow, 80, 1, 1, 1, 1},
        {"Color", FrostColor, std::int32_t(0xFF455633u), 1, 1, 1, 2},
        {"Uniformity", FrostUniformity, 90, 1, 1, 1, 3},
        {"Freeze", FrostFreeze, 70, 1, 1, 1, 4},
        {"Transparency", FrostTransparency, 30, 1, 1, 1, 5},
        {"Fill", FrostFill, 60, 1, 1, 2, 6},
        {"Branching", FrostBranching, 30, 1, 1, 3, 7},
        {"Thickness", FrostThickness, 50, 1, 2, 4, 8},
        {"a stroke", FrostShadow, 80, 2, 3, 5, 9},
    };
    std::uint64_t growthStart = 1;
    for (const Case& c : cases) {
        p.values[c.field] = c.value;
        p.revision = c.revision;
        const int grownBefore = cache.growthBuilds;
        const std::uint64_t before = frostGrowthRandom().state;
        ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr), FrostOutcome::Rendered) << c.change;
        EXPECT_EQ((std::vector<int>{cache.fieldBuilds, cache.growthBuilds, cache.iceBuilds}),
                  (std::vector<int>{c.fieldBuilds, c.growthBuilds, c.iceBuilds}))
            << c.change;
        if (cache.growthBuilds != grownBefore)
            growthStart = before;
        // What the cache serves equals a render from scratch whose seeds
        // are thinned from the same generator state.
        FrostCache own;
        PixelPlane fresh = emptyLike(source);
        ASSERT_EQ(freshRender(p, source, mask, fresh, own, growthStart), FrostOutcome::Rendered);
        EXPECT_TRUE(samePixels(result, fresh)) << c.change;
    }
}

TEST(FrostRender, ACachedStageIsNeverServedForAnotherImageSize)
{
    const PixelPlane big = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 90), DataStorage::ElemU8);
    const PixelPlane small = AuroraTest::planeFromImage(AuroraTest::syntheticSky(80, 70), DataStorage::ElemU8);
    const DataChannel bigMask = ellipseMask(120, 90, QRect(50, 30, 60, 50));
    const DataChannel smallMask = ellipseMask(80, 70, QRect(5, 5, 40, 30));
    FrostCache cache;
    PixelPlane out = emptyLike(big);
    const MaskEffectParams p = defaultPreset(); // the same record and stroke revision
    ASSERT_EQ(freshRender(p, big, bigMask, out, cache), FrostOutcome::Rendered);
    PixelPlane afterBig = emptyLike(small), fresh = emptyLike(small);
    ASSERT_EQ(freshRender(p, small, smallMask, afterBig, cache, 777), FrostOutcome::Rendered);
    EXPECT_EQ(cache.fieldBuilds, 2);
    EXPECT_EQ(cache.growthBuilds, 2);
    FrostCache own;
    ASSERT_EQ(freshRender(p, small, smallMask, fresh, own, 777), FrostOutcome::Rendered);
    EXPECT_TRUE(samePixels(afterBig, fresh));
}

TEST(FrostRender, CancellingLeavesTheResultAndNoHalfMadeStage)
{
    const int w = 100, h = 80;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(10, 10, 80, 60));
    const PixelPlane untouched =
        AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h).mirrored(), DataStorage::ElemU8);
    DataStorage::ProgressData progress;

    // Cancelled before anything: no stage, the record marked for a rerun.
    {
        FrostCache cache;
        PixelPlane result(untouched);
        progress.setCanceled(true);
        MaskEffectParams p = defaultPreset();
        EXPECT_EQ(renderFrost(p, source, mask, result, cache, &progress), FrostOutcome::Cancelled);
        EXPECT_EQ(p.values[FrostThickness], -1);
        EXPECT_TRUE(samePixels(result, untouched));
        EXPECT_EQ(cache.fieldBuilds, 0);
        progress.setCanceled(false);
    }

    // A growth cancelled after its first sweep: the next render with the
    // earlier record must grow again instead of serving the half-made
    // pattern, even for a change of colour only.
    FrostCache cache;
    PixelPlane result = emptyLike(source);
    ASSERT_EQ(freshRender(defaultPreset(), source, mask, result, cache), FrostOutcome::Rendered);
    MaskEffectParams other = defaultPreset();
    other.values[FrostFill] = 90;
    PixelPlane kept(untouched);
    progress.setCanceled(true);
    EXPECT_EQ(renderFrost(other, source, mask, kept, cache, &progress), FrostOutcome::Cancelled);
    progress.setCanceled(false);
    EXPECT_TRUE(samePixels(kept, untouched));
    EXPECT_EQ(cache.fieldBuilds, 1) << "the blur was kept";
    EXPECT_EQ(cache.growthBuilds, 1);

    MaskEffectParams recoloured = defaultPreset();
    recoloured.values[FrostColor] = std::int32_t(0xFF8090A0u);
    ASSERT_EQ(freshRender(recoloured, source, mask, result, cache, 99), FrostOutcome::Rendered);
    EXPECT_EQ(cache.growthBuilds, 2);
    FrostCache own;
    PixelPlane fresh = emptyLike(source);
    ASSERT_EQ(freshRender(recoloured, source, mask, fresh, own, 99), FrostOutcome::Rendered);
    EXPECT_TRUE(samePixels(result, fresh));
}

TEST(FrostRender, RecordsAreClampedToTheFullRangeAndAnImageWithoutAlphaStaysWithout)
{
    const int w = 70, h = 50;
    const QImage sky = AuroraTest::syntheticSky(w, h);
    const PixelPlane rgba = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(10, 10, 50, 30));
    FrostCache cache;
    PixelPlane result = emptyLike(rgba);
    MaskEffectParams p = defaultPreset();
    p.values = {-3, 101, -5, 250, 100, -1, 1000, 0};
    ASSERT_EQ(renderFrost(p, rgba, mask, result, cache, nullptr), FrostOutcome::Rendered);
    EXPECT_EQ(std::vector<int>(p.values.begin(), p.values.end()), (std::vector<int>{0, 100, 0, 100, 100, 0, 100, 0}))
        << "Branching clamps to 0, not to the panel's 1";

    // Red, green and blue only: painted as opaque, and the result keeps
    // the source's channels.
    PixelPlane rgb(0x1Cu, DataStorage::ElemU8, QSize(w, h));
    for (std::uint32_t id : {2u, 3u, 4u})
        rgb.setChannel(id, *rgba.channel(id));
    PixelPlane out = emptyLike(rgb);
    FrostCache own;
    ASSERT_EQ(freshRender(defaultPreset(), rgb, mask, out, own), FrostOutcome::Rendered);
    EXPECT_FALSE(out.hasChannel(DataStorage::ChannelAlpha));
    EXPECT_NE(elements<std::uint8_t>(*out.channel(2)), elements<std::uint8_t>(*rgb.channel(2)));
}

// One pattern element over a transparent black image: with Uniformity 100
// the ice is exactly the colour, with Freeze 100 the square is 3 x 3 (cut at
// the image border), and the opacity follows Transparency and the field.
TEST(FrostPasses, TheIcePaintsASquareOfTheColourWithTheStatedOpacity)
{
    const int w = 130, h = 70; // squares across the tile borders, one in a corner
    struct Case
    {
        int x, y;
        float field;
        int transparency;
        float opacity; // 1 - o
        Rect square;
    };
    const Case cases[] = {
        {64, 20, 0.f, 0, 1.f - 0.1484f, Rect(63, 19, 66, 22)},
        {20, 64, 0.f, 0, 1.f - 0.1484f, Rect(19, 63, 22, 66)},
        {100, 63, 0.f, 0, 1.f - 0.1484f, Rect(99, 62, 102, 65)},
        {0, 0, 0.f, 0, 1.f - 0.1484f, Rect(0, 0, 2, 2)},
        {w - 1, h - 1, std::numeric_limits<float>::infinity(), 0, 1.f - 0.631f, Rect(w - 2, h - 2, w, h)},
        {40, 40, 0.f, 10, 1.f - 0.618f, Rect(39, 39, 42, 42)},
        {40, 40, std::numeric_limits<float>::infinity(), 10, 1.f - 0.717f, Rect(39, 39, 42, 42)},
        {40, 40, 0.f, 100, 0.f, Rect()}, // paints nothing
    };
    const std::uint32_t colour = 0xFF455633u;
    for (std::int32_t type : {DataStorage::ElemU8, DataStorage::ElemF32})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                         " transparency " + std::to_string(c.transparency));
            PixelPlane ice(0x201Cu, type, QSize(w, h));
            DataChannel pattern(w, h, DataStorage::ElemU8), field(w, h, DataStorage::ElemF32);
            const std::uint8_t one = 1;
            pattern.fillRect(Rect(c.x, c.y, c.x + 1, c.y + 1), &one);
            field.fillRect(field.rect(), &c.field);
            DataChannel mark(pattern);
            EffectRandom random;
            random.state = 102;
            ASSERT_TRUE(frostIcePass(ice, mark, pattern, field, ice.rect(), {100, 100, c.transparency, colour}, random,
                                     nullptr));
            const QImage out = AuroraTest::imageFromPlane(ice);
            const std::vector<std::uint8_t> marks = elements<std::uint8_t>(mark);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool inside = x >= c.square.left && x < c.square.right && y >= c.square.top &&
                                        y < c.square.bottom;
                    if (!inside) {
                        ASSERT_EQ(out.pixel(x, y), 0u) << x << "," << y;
                        ASSERT_EQ(marks[std::size_t(y) * w + x], x == c.x && y == c.y ? 1 : 0);
                        continue;
                    }
                    ASSERT_EQ(marks[std::size_t(y) * w + x], 1) << x << "," << y;
                    EXPECT_EQ(out.pixel(x, y) & 0xFFFFFFu, colour & 0xFFFFFFu) << x << "," << y;
                    EXPECT_NEAR(qAlpha(out.pixel(x, y)), 255.f * c.opacity, 1.5f) << x << "," << y;
                }
        }
}

namespace {

// How many walkers a growth started and how many of them froze.
struct WalkCounts
{
    int walks = 0, freezes = 0;
};

// The growth as stated, element by element: every element of a sweep draws
// once, in tile order, and a walker starts where the draw, the field and
// the pattern allow. Returns the pattern; `random` ends where the growth
// leaves the generator.
std::vector<std::uint8_t> referenceGrowth(std::vector<std::uint8_t> pattern, const std::vector<float>& field, int w,
                                          int h, int thickness, int branching, FrostGrowthRandom& random,
                                          WalkCounts* counts = nullptr)
{
    static const int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static const int kDy[8] = {0, 0, 1, -1, -1, 1, 1, -1};
    const std::uint32_t T = std::uint32_t(thickness * 200);
    const int N = 100 * branching;
    random.state = 101;
    float t = 7.5f;
    for (int sweep = 0; sweep < 100; ++sweep, t += 0.2f)
        for (int ya = 0; ya < h; ya += 64)
            for (int xa = 0; xa < w; xa += 64)
                for (int y = ya; y < std::min(ya + 64, h); ++y)
                    for (int x = xa; x < std::min(xa + 64, w); ++x) {
                        const std::size_t i = std::size_t(y) * w + x;
                        if (!(random.draw() - 1u < T) || !(field[i] <= t) || pattern[i] != 0 || branching <= 0)
                            continue;
                        if (counts)
                            ++counts->walks;
                        int px = x, py = y;
                        for (int step = 0; step < N; ++step) {
                            const std::uint32_t s1 = random.draw(), s2 = random.draw(), s3 = random.draw();
                            const int dir = int((s1 + s2 + s3 + 5u) % 8u);
                            const int cx = px + kDx[dir], cy = py + kDy[dir];
                            if (cx < 0 || cy < 0 || cx >= w || cy >= h)
                                continue;
                            if (pattern[std::size_t(cy) * w + cx] != 0) {
                                pattern[std::size_t(py) * w + px] = 255;
                                if (counts)
                                    ++counts->freezes;
                                break;
                            }
                            px = cx;
                            py = cy;
                        }
                    }
    return pattern;
}

} // namespace

// The growth visits only the elements whose draw lets a walker start; the
// pattern and the generator must still be those of the element-by-element
// sweep, on images with cut tiles at the right and bottom, for short and
// long walks, sparse and dense seeds, and walkers that reach the border.
TEST(FrostRender, TheGrowthMatchesTheElementByElementSweep)
{
    struct Case
    {
        int w, h;
        QRect box;
        int thickness, fill, branching;
    };
    const Case cases[] = {
        {150, 130, QRect(30, 40, 80, 50), 40, 40, 25},   // the default look
        {200, 70, QRect(0, 0, 200, 70), 100, 0, 100},    // sparse seeds, long walks over the border
        {65, 129, QRect(5, 60, 50, 60), 100, 100, 3},    // dense seeds, short walks, one-element tile columns
        {97, 90, QRect(40, 30, 30, 30), 1, 10, 60},      // one draw in 5243 passes
        // A small patch in a wide free field: walks far from the pattern
        // and the border cover whole windows of steps at a time.
        {420, 330, QRect(195, 150, 30, 24), 100, 5, 100},
        {7, 6, QRect(1, 1, 5, 4), 60, 90, 40}, // smaller than one block of the walkers' grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " T" << c.thickness << " B" << c.branching);
        const PixelPlane source =
            AuroraTest::planeFromImage(AuroraTest::syntheticSky(c.w, c.h), DataStorage::ElemU8);
        const DataChannel mask = ellipseMask(c.w, c.h, c.box, 180);
        PixelPlane result = emptyLike(source);
        FrostCache cache;
        MaskEffectParams p = defaultPreset();
        p.values[FrostThickness] = c.thickness;
        p.values[FrostFill] = c.fill;
        p.values[FrostBranching] = c.branching;
        ASSERT_EQ(freshRender(p, source, mask, result, cache, 777), FrostOutcome::Rendered);

        DataChannel seeds(mask);
        FrostGrowthRandom random;
        random.state = 777;
        frostSeedPass(seeds, seeds.rect(), c.fill, random);
        const std::vector<std::uint8_t> seedOnly = elements<std::uint8_t>(seeds);
        const std::vector<std::uint8_t> want = referenceGrowth(seedOnly, elements<float>(cache.field), c.w, c.h,
                                                               c.thickness, c.branching, random);
        EXPECT_NE(want, seedOnly) << "walkers froze";
        EXPECT_EQ(elements<std::uint8_t>(cache.pattern), want);
        EXPECT_EQ(frostGrowthRandom().state, random.state);
    }
}

// The growth's walks are a chain (each starts where the one before left
// the generator), while its grids and look at the field are built on the
// pool: on every thread count the pattern and the generator are those of
// the element-by-element sweep, on a picture where most walks freeze and
// many run out far from the pattern.
TEST(FrostRender, TheGrowthIsTheSameOnEveryThreadCount)
{
    const int w = 300, h = 230;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(110, 90, 70, 40), 200);
    MaskEffectParams p = defaultPreset();
    p.values[FrostThickness] = 70;
    p.values[FrostFill] = 30;
    p.values[FrostBranching] = 40;
    std::vector<std::uint8_t> want;
    std::uint64_t wantState = 0;
    for (unsigned threads : {1u, 2u, 3u, 0u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        PixelPlane result = emptyLike(source);
        FrostCache cache;
        frostGrowthRandom().state = 4242;
        ASSERT_EQ(renderFrost(p, source, mask, result, cache, nullptr, threads), FrostOutcome::Rendered);
        if (want.empty()) {
            DataChannel seeds(mask);
            FrostGrowthRandom random;
            random.state = 4242;
            frostSeedPass(seeds, seeds.rect(), p.values[FrostFill], random);
            WalkCounts counts;
            want = referenceGrowth(elements<std::uint8_t>(seeds), elements<float>(cache.field), w, h,
                                   p.values[FrostThickness], p.values[FrostBranching], random, &counts);
            wantState = random.state;
            // The picture holds both kinds of walk.
            EXPECT_GT(counts.freezes, 10000);
            EXPECT_GT(counts.walks - counts.freezes, 2000);
        }
        EXPECT_EQ(elements<std::uint8_t>(cache.pattern), want);
        EXPECT_EQ(frostGrowthRandom().state, wantState);
    }
}

// The blur, the field and the growth's look at the field run on the
// worker pool: one thread and every thread give the same field, pattern,
// picture and generator state.
TEST(FrostRender, OneThreadAndAllThreadsGiveTheSameFrost)
{
    const int w = 700, h = 450;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel mask = ellipseMask(w, h, QRect(60, 200, 560, 200));
    struct Run
    {
        FrostCache cache;
        PixelPlane result;
        std::uint64_t state = 0;
    };
    Run runs[2];
    const unsigned threads[2] = {1, 0};
    for (int i = 0; i < 2; ++i) {
        runs[i].result = emptyLike(source);
        frostGrowthRandom().state = 1;
        MaskEffectParams p = defaultPreset();
        p.values[FrostBranching] = 60;
        ASSERT_EQ(renderFrost(p, source, mask, runs[i].result, runs[i].cache, nullptr, threads[i]),
                  FrostOutcome::Rendered);
        runs[i].state = frostGrowthRandom().state;
    }
    EXPECT_EQ(elements<float>(runs[0].cache.field), elements<float>(runs[1].cache.field));
    EXPECT_EQ(elements<std::uint8_t>(runs[0].cache.pattern), elements<std::uint8_t>(runs[1].cache.pattern));
    EXPECT_EQ(runs[0].state, runs[1].state);
    EXPECT_EQ(AuroraTest::checksum(runs[0].result), AuroraTest::checksum(runs[1].result));
    EXPECT_TRUE(samePixels(runs[0].result, runs[1].result));
    AuroraTest::saveArtifact(AuroraTest::imageFromPlane(runs[1].result), QStringLiteral("frost_all_threads.png"));
}
