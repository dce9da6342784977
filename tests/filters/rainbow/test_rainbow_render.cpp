// The rainbow's render alone: the arc through three points, the colour
// table across the band, the round end caps, the pictures in every element
// type (fixed inputs give fixed pixels, whatever the thread count), the
// shield, the bow cache with re-runs over any earlier result, and the runs
// that draw no bow.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/rainbow/RainbowRender.h"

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

constexpr double kPi = 3.141592653589793;

PixelPlane copyOf(const PixelPlane& source)
{
    return PixelPlane(source);
}

// A bow over a w x h picture: ends low on either side, top in the upper half.
RainbowParams bowOver(int w, int h)
{
    RainbowParams p;
    p.pt0 = QPointF(w * 0.15, h * 0.8);
    p.pt1 = QPointF(w * 0.5, h * 0.2);
    p.pt2 = QPointF(w * 0.85, h * 0.8);
    return p;
}

DataChannel boxMask(int w, int h, const QRect& box)
{
    DataChannel mask(w, h, DataStorage::ElemU8);
    const std::uint8_t full = 255;
    mask.fillRect(DataStorage::Rect(box.left(), box.top(), box.right() + 1, box.bottom() + 1), &full);
    return mask;
}

bool inArc(double q, const RainbowArc& arc)
{
    while (q < arc.start)
        q += 2 * kPi;
    return q <= arc.end + 1e-9;
}

double angleAt(const QPointF& p, const RainbowArc& arc) { return std::atan2(-(p.y() - arc.cy), p.x() - arc.cx); }

int changedPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(RainbowArc, RunsFromOneEndThroughTheMiddleToTheOther)
{
    struct Case
    {
        QPointF p0, p1, p2;
    };
    const Case cases[] = {
        {{10, 80}, {50, 10}, {90, 80}},   // a bow standing up
        {{10, 10}, {50, 80}, {90, 10}},   // hanging down
        {{10, 80}, {90, 80}, {50, 10}},   // the middle point past an end
        {{80, 10}, {20, 30}, {80, 90}},   // opening to the right
        {{0, 0}, {100, 1}, {200, 0}},     // nearly flat
    };
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            const QPointF a = swapped ? c.p2 : c.p0, b = swapped ? c.p0 : c.p2;
            RainbowArc arc;
            ASSERT_TRUE(rainbowArc(a, c.p1, b, arc));
            EXPECT_LT(arc.start, arc.end);
            EXPECT_LE(arc.end - arc.start, 2 * kPi);
            EXPECT_TRUE(inArc(angleAt(c.p1, arc), arc)) << c.p1.x() << "," << c.p1.y();
            EXPECT_TRUE(inArc(angleAt(a, arc), arc));
            EXPECT_TRUE(inArc(angleAt(b, arc), arc));
            // A point half-way round the other side lies outside the arc.
            const double mid = (arc.start + arc.end) / 2 + kPi;
            EXPECT_FALSE(inArc(mid, arc));
        }
    }
    RainbowArc none;
    EXPECT_FALSE(rainbowArc({0, 0}, {5, 5}, {10, 10}, none));
    EXPECT_FALSE(rainbowArc({3, 3}, {3, 3}, {3, 3}, none));
}

TEST(RainbowTable, BandWidthRowsAndColourOrder)
{
    // The product of the short side and the width is whole; the division
    // by 800 keeps its fraction.
    struct Width
    {
        int w, h, bowWidth;
        double px;
    };
    const Width widths[] = {{1000, 800, 100, 101.0}, {1000, 799, 100, 100.875}, {4096, 3072, 3, 12.52},
                            {5, 5, 3, 1.01875}};
    for (const Width& c : widths)
        EXPECT_DOUBLE_EQ(rainbowBandWidth(c.w, c.h, c.bowWidth), c.px) << c.w << " x " << c.h << " at " << c.bowWidth;
    int n = 0;
    const std::vector<float> table = rainbowColourTable(101.0, false, false, n);
    EXPECT_EQ(n, 101);
    EXPECT_EQ(table.size(), std::size_t(203 * 4));
    // Alpha 1 on the circle, falling to 0 at wPx on both sides.
    EXPECT_FLOAT_EQ(table[4 * 101 + 3], 1.f);
    EXPECT_NEAR(table[3], 0.f, 1e-6);
    EXPECT_NEAR(table[4 * 202 + 3], 0.f, 1e-6);

    struct Case
    {
        bool reverse;
        bool outerRed;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        const std::vector<float> t = rainbowColourTable(40.0, c.reverse, false, n);
        const float* inner = t.data() + 4 * 2;       // just inside the circle
        const float* outer = t.data() + 4 * (2 * n - 2); // just outside
        EXPECT_EQ(outer[0] > outer[2], c.outerRed) << c.reverse;
        EXPECT_EQ(inner[2] > inner[0], c.outerRed) << c.reverse;
    }
    // The rainbow's colours are softened along the rows; a fogbow keeps the
    // plain spectrum. Alpha is never blurred.
    const std::vector<float> fog = rainbowColourTable(40.0, false, true, n);
    const std::vector<float> bow = rainbowColourTable(40.0, false, false, n);
    int softened = 0;
    for (int j = 0; j <= 2 * n; ++j) {
        EXPECT_EQ(bow[std::size_t(4 * j + 3)], fog[std::size_t(4 * j + 3)]) << j;
        softened += bow[std::size_t(4 * j + 1)] != fog[std::size_t(4 * j + 1)];
    }
    EXPECT_GT(softened, n / 2);
    // 580 nm on the circle: yellow.
    EXPECT_EQ(n, 40);
    EXPECT_FLOAT_EQ(fog[4 * 40 + 0], 1.f);
    EXPECT_FLOAT_EQ(fog[4 * 40 + 1], 1.f);
    EXPECT_FLOAT_EQ(fog[4 * 40 + 2], 0.f);
}

TEST(RainbowCaps, FadeOverTheBandWidthAroundTheNearerEnd)
{
    struct Case
    {
        int x, y;
        QPointF pt0, pt2;
        float expected; // -1: nothing drawn
    };
    const double w = 20;
    const Case cases[] = {
        {100, 100, {100, 100}, {500, 500}, 1.f},
        {110, 100, {100, 100}, {500, 500}, 0.5f},
        {100, 120, {100, 100}, {500, 500}, -1.f},
        {500, 490, {100, 100}, {500, 500}, 0.5f},
        // An end dragged 65536 pixels away: its squared distance does not
        // wrap to (nearly) 0 and draw a cap where none belongs.
        {0, 30, {-65536, 30}, {0, 0}, -1.f},
        {5, 0, {-65536.7, 0}, {0, 0}, 2.f * 0.25f * 0.25f * 0.25f - 3.f * 0.25f * 0.25f + 1.f},
        {0, 30, {0, -2000000000.0}, {3e12, 30}, -1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rainbowCapFactor(c.x, c.y, c.pt0, c.pt2, w), c.expected, 1e-6)
            << c.x << "," << c.y << " from " << c.pt0.x() << "," << c.pt0.y();
}

TEST(RainbowRender, FixedInputsGiveTheSamePixelsInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        bool white;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, false, "rainbow_synthetic_8bit.png", 0xf18cfdfe7628f716ull},
        {DataStorage::ElemU16, false, "rainbow_synthetic_16bit.png", 0x7fe5715c28d78ca8ull},
        {DataStorage::ElemF32, false, "rainbow_synthetic_float.png", 0xde9e597706dc617cull},
        {DataStorage::ElemU8, true, "fogbow_synthetic_8bit.png", 0xfc7bd08c35113e7bull},
        {DataStorage::ElemU16, true, "fogbow_synthetic_16bit.png", 0x2a1c7b4ce2b2aba7ull},
        {DataStorage::ElemF32, true, "fogbow_synthetic_float.png", 0x041a7d75073eb2baull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = copyOf(source), second = copyOf(source);
        RainbowCache cacheA, cacheB;
        RainbowParams a = bowOver(240, 160);
        a.IsWhite = c.white;
        a.Transparency = 20;
        a.Frequency = 4;
        RainbowParams b = a;
        ASSERT_EQ(renderRainbow(a, source, DataChannel(), first, cacheA, nullptr), RainbowOutcome::Composed);
        ASSERT_EQ(renderRainbow(b, source, DataChannel(), second, cacheB, nullptr, 1), RainbowOutcome::Composed);
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name << ": one thread and all cores differ";
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        // The bow's top passes through the middle point; the corners far
        // inside the bow and below its ends stay the source.
        EXPECT_GT(changedPixels(out, sky, QRect(110, 25, 20, 15)), 100) << c.name;
        EXPECT_EQ(changedPixels(out, sky, QRect(100, 90, 40, 20)), 0) << c.name;
        EXPECT_EQ(changedPixels(out, sky, QRect(0, 0, 10, 10)), 0) << c.name;
        EXPECT_EQ(changedPixels(out, sky, QRect(0, 150, 240, 10)), 0) << c.name;
    }
}

TEST(RainbowRender, BundledSamplePicture)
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
        {DataStorage::ElemU8, "rainbow_landscape_8bit.png", 0x74e6c55cbd88ab8bull},
        {DataStorage::ElemU16, "rainbow_landscape_16bit.png", 0x78151a4ffe9d6344ull},
        {DataStorage::ElemF32, "rainbow_landscape_float.png", 0xfac870eba1da5441ull},
    };
    const int w = sample.width(), h = sample.height();
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = copyOf(source);
        RainbowCache cache;
        RainbowParams p = bowOver(w, h);
        p.BowWidth = 139; // "ZELTO Bright and Wide"
        p.Transparency = 76;
        ASSERT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr), RainbowOutcome::Composed);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

// The same bow over a picture of another size or element type is drawn for
// that picture, never composed from the layer of the one before.
TEST(RainbowRender, TheCachedBowServesOnlyItsOwnSizeAndFormat)
{
    struct Picture
    {
        int w, h;
        std::int32_t type;
    };
    const Picture pictures[] = {{240, 160, DataStorage::ElemU8},
                                {120, 80, DataStorage::ElemU8},
                                {240, 160, DataStorage::ElemU16},
                                {240, 160, DataStorage::ElemU8}};
    RainbowCache cache;
    for (const Picture& c : pictures) {
        const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(c.w, c.h), c.type);
        PixelPlane reused = copyOf(source), fresh = copyOf(source);
        RainbowParams a = bowOver(240, 160), b = a;
        RainbowCache own;
        const RainbowOutcome outcome = renderRainbow(a, source, DataChannel(), reused, cache, nullptr);
        EXPECT_EQ(outcome, renderRainbow(b, source, DataChannel(), fresh, own, nullptr)) << c.w << " " << c.type;
        EXPECT_EQ(AuroraTest::checksum(reused), AuroraTest::checksum(fresh)) << c.w << " x " << c.h << ", " << c.type;
    }
}

TEST(RainbowRender, ReversedPaletteSwapsTheOuterAndInnerColours)
{
    // A black background and no transparency: the band's colour shows as is.
    QImage dark(300, 300, QImage::Format_RGBA8888);
    dark.fill(Qt::black);
    const PixelPlane source = AuroraTest::planeFromImage(dark, DataStorage::ElemU8);
    for (bool reverse : {false, true}) {
        RainbowParams p;
        p.pt0 = QPointF(30, 200);
        p.pt1 = QPointF(150, 80);
        p.pt2 = QPointF(270, 200);
        p.BowWidth = 300; // wPx 113.5
        p.Transparency = 0;
        p.IsReverse = reverse;
        PixelPlane result = copyOf(source);
        RainbowCache cache;
        ASSERT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr), RainbowOutcome::Composed);
        const QImage out = AuroraTest::imageFromPlane(result);
        // The circle's top is at (150, 80): 60 pixels above lies outside,
        // 60 below inside.
        const QRgb outside = out.pixel(150, 20), inside = out.pixel(150, 140);
        EXPECT_EQ(qRed(outside) > qBlue(outside), !reverse) << reverse;
        EXPECT_EQ(qBlue(inside) > qRed(inside), !reverse) << reverse;
    }
}

TEST(RainbowRender, NoCircleOrATinyOneDrawsNothing)
{
    const QImage sky = AuroraTest::syntheticSky(80, 60);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    struct Case
    {
        QPointF p0, p1, p2;
        const char* what;
    };
    const Case cases[] = {
        {{10, 30}, {40, 30}, {70, 30}, "on one line"},
        {{10, 10}, {10, 10}, {10, 10}, "one spot"},
        {{40 - 4.9, 30}, {40, 30 - 4.9}, {40 + 4.9, 30}, "radius 4.9"},
        {{-900, -900}, {-800, -990}, {-700, -900}, "outside the picture"},
    };
    for (const Case& c : cases) {
        RainbowParams p;
        p.pt0 = c.p0;
        p.pt1 = c.p1;
        p.pt2 = c.p2;
        PixelPlane result = copyOf(source);
        RainbowCache cache;
        EXPECT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr), RainbowOutcome::NoBow) << c.what;
        EXPECT_EQ(p.BowWidth, -1) << c.what << ": the next comparison must fail";
        EXPECT_FALSE(cache.bowValid) << c.what;
        EXPECT_EQ(AuroraTest::imageFromPlane(result), sky) << c.what;
    }
}

TEST(RainbowRender, TransparencyAndTheShieldOnlyComposeTheCachedBow)
{
    const QImage sky = AuroraTest::syntheticSky(160, 120);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    RainbowCache cache;
    RainbowParams p = bowOver(160, 120);
    p.Transparency = 0;
    PixelPlane full = copyOf(source);
    ASSERT_EQ(renderRainbow(p, source, DataChannel(), full, cache, nullptr), RainbowOutcome::Composed);
    const QImage opaque = AuroraTest::imageFromPlane(full);
    ASSERT_TRUE(cache.bowValid);

    // Transparency 100: the source, while the cached bow stays as drawn.
    p.Transparency = 100;
    PixelPlane clear = copyOf(source);
    const DataStorage::Rect drawn = cache.rect;
    ASSERT_EQ(renderRainbow(p, source, DataChannel(), clear, cache, nullptr), RainbowOutcome::Composed);
    EXPECT_EQ(AuroraTest::imageFromPlane(clear), sky);
    EXPECT_TRUE(cache.bowValid);
    EXPECT_EQ(cache.rect.left, drawn.left);
    EXPECT_EQ(cache.rect.right, drawn.right);

    // A shield over the left half holds the bow back there.
    const DataChannel shield = boxMask(160, 120, QRect(0, 0, 80, 120));
    p.Transparency = 0;
    p.strokesRevision = 1;
    PixelPlane shielded = copyOf(source);
    ASSERT_EQ(renderRainbow(p, source, shield, shielded, cache, nullptr), RainbowOutcome::Composed);
    EXPECT_EQ(cache.maskRevision, 1);
    const QImage out = AuroraTest::imageFromPlane(shielded);
    EXPECT_EQ(changedPixels(out, sky, QRect(0, 0, 80, 120)), 0);
    EXPECT_EQ(changedPixels(out, opaque, QRect(80, 0, 80, 120)), 0);
    EXPECT_GT(changedPixels(opaque, sky, QRect(0, 0, 80, 120)), 100);

    // An empty shield holds nothing back.
    PixelPlane open = copyOf(source);
    p.strokesRevision = 2;
    ASSERT_EQ(renderRainbow(p, source, DataChannel(160, 120, DataStorage::ElemU8), open, cache, nullptr),
              RainbowOutcome::Composed);
    EXPECT_EQ(AuroraTest::imageFromPlane(open), opaque);
}

TEST(RainbowRender, ReRunOverAnyEarlierResultGivesTheFreshPicture)
{
    // An earlier result of unrelated pixels, in tiles of its own: a re-run
    // writes the bow over those tiles it covers whole and must show the
    // source everywhere else, whole tiles and the rest of cut ones alike.
    const int w = 320, h = 240;
    const QImage sky = AuroraTest::syntheticSky(w, h);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    QImage junk(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            junk.setPixel(x, y, qRgba((x * 7 + y) & 255, (y * 5 + x * 3) & 255, (x ^ y) & 255, 255));
    // A band wider than a tile whose ends stop above the bottom edge, so
    // the composition covers whole tiles and cuts others.
    RainbowParams p;
    p.pt0 = QPointF(48, 150);
    p.pt1 = QPointF(160, 40);
    p.pt2 = QPointF(272, 150);
    p.BowWidth = 200;
    RainbowCache cache;
    PixelPlane result = copyOf(source);
    ASSERT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr), RainbowOutcome::Composed);

    // A tile of the red channel that the composition covers whole.
    const DataChannel& red = *source.channel(DataStorage::ChannelRed);
    int whole = -1;
    for (int n = 0; n < int(red.tileCount()) && whole < 0; ++n)
        for (const DataStorage::Rect& r : cache.pieces.rects)
            if (r.contains(red.tileRect(n)))
                whole = n;
    ASSERT_GE(whole, 0);
    ASSERT_NE(cache.rect.bottom % DataStorage::TileDim, 0);
    ASSERT_LT(cache.rect.bottom, h);

    for (unsigned threads : {1u, 0u}) {
        SCOPED_TRACE(threads);
        result = AuroraTest::planeFromImage(junk, DataStorage::ElemU8);
        const DataStorage::Tile* own = result.channel(DataStorage::ChannelRed)->tileIdentity(whole);
        p.Transparency = 30;
        ASSERT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr, threads), RainbowOutcome::Composed);
        PixelPlane fresh = copyOf(source);
        RainbowCache freshCache;
        RainbowParams q = p;
        ASSERT_EQ(renderRainbow(q, source, DataChannel(), fresh, freshCache, nullptr), RainbowOutcome::Composed);
        EXPECT_EQ(AuroraTest::imageFromPlane(result), AuroraTest::imageFromPlane(fresh));
        EXPECT_EQ(result.channel(DataStorage::ChannelRed)->tileIdentity(whole), own)
            << "the covered tile is written in place, not cloned";
    }

    // A cancelled composition leaves the source, not the earlier pixels.
    result = AuroraTest::planeFromImage(junk, DataStorage::ElemU8);
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    p.Transparency = 50;
    EXPECT_EQ(renderRainbow(p, source, DataChannel(), result, cache, &progress), RainbowOutcome::Cancelled);
    EXPECT_EQ(p.Transparency, -1);
    EXPECT_EQ(AuroraTest::imageFromPlane(result), sky);
}

TEST(RainbowRender, FogbowWithoutColouringIsWhite)
{
    QImage black(120, 90, QImage::Format_RGBA8888);
    black.fill(Qt::black);
    const PixelPlane source = AuroraTest::planeFromImage(black, DataStorage::ElemU8);
    struct Case
    {
        int noiseLevel, noiseColor;
        bool grey;
    };
    for (const Case& c : {Case{40, 0, true}, Case{0, 0, true}, Case{0, 20, false}}) {
        RainbowParams p = bowOver(120, 90);
        p.IsWhite = true;
        p.Transparency = 0;
        p.NoiseLevel = c.noiseLevel;
        p.NoiseColor = c.noiseColor;
        PixelPlane result = copyOf(source);
        RainbowCache cache;
        ASSERT_EQ(renderRainbow(p, source, DataChannel(), result, cache, nullptr), RainbowOutcome::Composed);
        const QImage out = AuroraTest::imageFromPlane(result);
        bool allGrey = true;
        int lit = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) {
                const QRgb v = out.pixel(x, y);
                lit += qRed(v) + qGreen(v) + qBlue(v) > 0;
                allGrey = allGrey && qRed(v) == qGreen(v) && qGreen(v) == qBlue(v);
            }
        EXPECT_GT(lit, 200);
        EXPECT_EQ(allGrey, c.grey) << c.noiseLevel << " " << c.noiseColor;
    }
}

TEST(RainbowRender, CancellingLeavesNoBowAndTheNextRunDrawsIt)
{
    const QImage sky = AuroraTest::syntheticSky(120, 80);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    RainbowCache cache;
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    RainbowParams p = bowOver(120, 80);
    PixelPlane result = copyOf(source);
    EXPECT_EQ(renderRainbow(p, source, DataChannel(), result, cache, &progress), RainbowOutcome::Cancelled);
    EXPECT_EQ(p.BowWidth, -1);
    EXPECT_FALSE(cache.bowValid);
    EXPECT_EQ(AuroraTest::imageFromPlane(result), sky);

    progress.setCanceled(false);
    p = bowOver(120, 80);
    EXPECT_EQ(renderRainbow(p, source, DataChannel(), result, cache, &progress), RainbowOutcome::Composed);
    EXPECT_TRUE(cache.bowValid);
    EXPECT_NE(AuroraTest::imageFromPlane(result), sky);
}

TEST(RainbowRender, OutOfRangeValuesAreClampedBeforeDrawing)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(60, 40), DataStorage::ElemU8);
    RainbowParams p = bowOver(60, 40);
    p.BowWidth = 2;
    p.Frequency = 0;
    p.NoiseLevel = 99;
    p.NoiseColor = -3;
    p.Transparency = 140;
    PixelPlane result = copyOf(source);
    RainbowCache cache;
    renderRainbow(p, source, DataChannel(), result, cache, nullptr);
    EXPECT_EQ(p.BowWidth, 3);
    EXPECT_EQ(p.Frequency, 1);
    EXPECT_EQ(p.NoiseLevel, 50);
    EXPECT_EQ(p.NoiseColor, 0);
    EXPECT_EQ(p.Transparency, 100);
}
