// The night sky's render alone: its random sequences and primitives, the
// fixed-seed pictures in every element type, the two caches and their
// keys, cancellation, and zones no placing draw can reach.

#include "AuroraTestSupport.h"

#include "filters/render/EffectRandom.h"
#include "filters/tools/ToolFilter.h"
#include "filters/nightsky/NightSkyRender.h"
#include "support/Waits.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/SimdLevel.h"
#include "cmm/PlaneConversion.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <future>
#include <thread>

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

// A zone channel: a star-zone ellipse and a nebula-zone ellipse (painted
// over it where they overlap).
DataChannel zoneChannel(int w, int h, const QRect& stars, const QRect& nebula)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kNightSkyStarZone, kNightSkyStarZone, kNightSkyStarZone));
    if (!stars.isEmpty())
        painter.drawEllipse(stars);
    painter.setBrush(QColor(kNightSkyNebulaZone, kNightSkyNebulaZone, kNightSkyNebulaZone));
    if (!nebula.isEmpty())
        painter.drawEllipse(nebula);
    painter.end();
    DataChannel zones(w, h, DataStorage::ElemU8);
    std::vector<std::uint8_t> bytes(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + w, bytes.begin() + std::ptrdiff_t(y) * w);
    EXPECT_TRUE(DataStorage::setData(zones, zones.rect(), bytes.data(), std::uint32_t(w)));
    return zones;
}

// All four kinds on, denser than the defaults so that a small picture
// holds each kind; stroke revision 1.
MaskEffectParams skyParams()
{
    MaskEffectParams p = MaskEffectShell::defaults(nightSkyRowsSpec());
    p.values[NsUseShoots] = 1;
    p.values[NsUseMeteors] = 1;
    p.values[NsStarUseRays] = 1;
    p.values[NsStarDensity] = 100;
    p.values[NsStarSize] = 70;
    p.values[NsStarColorDev] = 40;
    p.values[NsNebulaAmount] = 100;
    p.values[NsNebulaSpread] = 8;
    p.values[NsNebulaBright] = 100;
    p.values[NsNebulaColor] = std::int32_t(0xFF6030C0u);
    p.values[NsShootDensity] = 100;
    p.values[NsMeteorDensity] = 100;
    p.values[NsMeteorColor] = std::int32_t(0xFFFFD080u);
    p.revision = 1;
    return p;
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    return AuroraTest::imageFromPlane(a) == AuroraTest::imageFromPlane(b);
}

struct Layer
{
    int W, H;
    std::vector<float> r, g, b, a;
    Rect rect;
    NightSkyLayer view;

    Layer(int w, int h) : W(w), H(h), r(std::size_t(w) * h), g(r), b(r), a(r)
    {
        view = {W, H, r.data(), g.data(), b.data(), a.data(), &rect};
    }
};

} // namespace

TEST(NightSkyRandom, EachPassStartsFromItsSeedWithExactIntegerDraws)
{
    struct Case
    {
        std::uint32_t start;
        std::vector<int> draws;
    };
    // Stars with seed 0 start at 21, nebula puffs at 11.
    const Case cases[] = {{21, {107, 4060, 3169, 16246, 28853}}, {11, {74, 27648, 21136}}};
    for (const Case& c : cases) {
        EffectRandom random;
        random.state = c.start;
        for (int want : c.draws)
            EXPECT_EQ(random.draw(), want) << c.start;
    }
}

TEST(NightSkyPrimitives, BoxesCoverageAndTheLayerRectangle)
{
    const float white[3] = {1.f, 1.f, 1.f};
    const float red[3] = {1.f, 0.f, 0.f};
    {
        // A stroke under one pixel long draws nothing and leaves the rectangle.
        Layer L(20, 20);
        nightSkyDrawStroke(1, L.view, white, 5.f, 5.f, 5.5f, 5.5f, 3.f, 1.f);
        EXPECT_TRUE(L.rect.isEmpty());
        EXPECT_EQ(*std::max_element(L.a.begin(), L.a.end()), 0.f);
    }
    {
        // A disc too faint to cover anything still grows the rectangle by its box.
        Layer L(20, 20);
        nightSkyDrawDisc(L.view, white, 10.f, 10.f, 2.f, 0.000001f);
        EXPECT_EQ(L.rect.left, 8);
        EXPECT_EQ(L.rect.top, 8);
        EXPECT_EQ(L.rect.right, 13);
        EXPECT_EQ(L.rect.bottom, 13);
        EXPECT_EQ(*std::max_element(L.a.begin(), L.a.end()), 0.f);
    }
    {
        // A box wholly outside the image leaves the rectangle alone; a
        // partly outside one is clipped.
        Layer L(20, 20);
        nightSkyDrawDisc(L.view, white, -10.f, 5.f, 3.f, 1.f);
        EXPECT_TRUE(L.rect.isEmpty());
        nightSkyDrawDisc(L.view, white, 19.f, 0.f, 3.f, 1.f);
        EXPECT_EQ(L.rect.right, 20);
        EXPECT_EQ(L.rect.top, 0);
    }
    {
        // Two hard discs on the same pixels: the later lies over the
        // earlier, coverage stays within 1 and colours within 0..1.
        Layer L(20, 20);
        nightSkyDrawDisc(L.view, white, 10.f, 10.f, 4.f, 3.f);
        nightSkyDrawDisc(L.view, red, 10.f, 10.f, 4.f, 0.5f);
        const std::size_t centre = 10 * 20 + 10;
        EXPECT_FLOAT_EQ(L.a[centre], 1.f);
        EXPECT_FLOAT_EQ(L.r[centre], 1.f);
        EXPECT_FLOAT_EQ(L.g[centre], 0.5f);
        for (std::size_t i = 0; i < L.a.size(); ++i) {
            ASSERT_LE(L.a[i], 1.f);
            ASSERT_GE(L.g[i], 0.f);
            ASSERT_LE(L.g[i], 1.f);
        }
    }
    {
        // A trail at angle 0 points up: the stroke from (10, 15) to (10, 5)
        // covers the column above its start, not below.
        Layer L(20, 20);
        nightSkyDrawStroke(1, L.view, white, 10.f, 15.f, 10.f, 5.f, 1.5f, 1.f);
        EXPECT_GT(L.a[6 * 20 + 10], 0.f);
        EXPECT_EQ(L.a[18 * 20 + 10], 0.f);
        EXPECT_EQ(L.rect.top, 4);
    }
}

// Every pixel of the box, by the formulas alone, as the reference the
// drawing must match bit for bit however it narrows its rows or groups its
// columns into lanes.
struct ReferenceLayer : Layer
{
    using Layer::Layer;
    void over(int px, int py, const float c[3], float a)
    {
        const std::size_t i = std::size_t(py) * std::size_t(W) + std::size_t(px);
        const float k = (1.f - a) * this->a[i];
        const float A = a + k;
        r[i] = (c[0] * a + r[i] * k) / A;
        g[i] = (c[1] * a + g[i] * k) / A;
        b[i] = (c[2] * a + b[i] * k) / A;
        this->a[i] = A;
    }
    void box(float x, float y, float rad, int& x0, int& x1, int& y0, int& y1) const
    {
        x0 = std::max(0, int(x - rad));
        x1 = std::min(W, int(x + rad) + 1);
        y0 = std::max(0, int(y - rad));
        y1 = std::min(H, int(y + rad) + 1);
    }
    void disc(const float c[3], float x, float y, float rad, float h)
    {
        int x0, x1, y0, y1;
        box(x, y, rad, x0, x1, y0, y1);
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px) {
                const float q = ((x - float(px)) * (x - float(px)) + (y - float(py)) * (y - float(py))) / (rad * rad);
                const float a = std::min(1.f, (1.f - q) * h);
                if (q < 1.f && a >= 0.00001f)
                    over(px, py, c, a);
            }
    }
    void stroke(const float c[3], float x0, float y0, float x1, float y1, float w, float h)
    {
        const float length = std::sqrt((x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1));
        if (!(length >= 1.f))
            return;
        for (float t = 0.f; t <= 1.f; t += 0.7f / length) {
            const float p = t * t * (-2.5f) + (t * 2.2f + 0.5f);
            const float cx = (1.f - t) * x0 + t * x1, cy = (1.f - t) * y0 + t * y1, rad = (t * (-0.3f) + 1.f) * w;
            int bx0, bx1, by0, by1;
            box(cx, cy, rad, bx0, bx1, by0, by1);
            for (int py = by0; py < by1; ++py)
                for (int px = bx0; px < bx1; ++px) {
                    const float d2 = (float(px) - cx) * (float(px) - cx) + (float(py) - cy) * (float(py) - cy);
                    if (!(d2 < rad * rad))
                        continue;
                    const float d = std::sqrt(d2);
                    const float a = (d > w - 0.5f ? 2.f * (w - d) : 1.f) * (p * h);
                    if (a >= 0.00001f)
                        over(px, py, c, a);
                }
        }
    }
};

// Discs from under a pixel to far wider than the picture, centres on and
// off it, faint and hard, and trail strokes, laid over each other: the
// plain loop and the lanes give exactly the formulas' layer.
TEST(NightSkyPrimitives, DiscsAndStrokesGiveExactlyTheFormulasLayer)
{
    struct Restore
    {
        ~Restore() { DataStorage::setCpuSimdLevelOverride(-1); }
    } restore;
    for (std::int32_t simd : {0, -1}) {
        SCOPED_TRACE(simd);
        DataStorage::setCpuSimdLevelOverride(simd);
        ReferenceLayer expected(83, 61);
        Layer L(83, 61);
        EffectRandom random;
        random.state = 7;
        const auto draw = [&random](float from, float to) {
            return from + (to - from) * float(random.draw()) / 32767.f;
        };
        for (int n = 0; n < 300; ++n) {
            const float colour[3] = {draw(0.f, 1.f), draw(0.f, 1.f), draw(0.f, 1.f)};
            const float x = draw(-40.f, 120.f), y = draw(-30.f, 90.f);
            const float size = n % 50 == 0 ? draw(100.f, 250.f) : n % 10 == 0 ? draw(15.f, 60.f) : draw(0.3f, 12.f);
            const float h = n % 3 == 0 ? draw(1.f, 3.f) : draw(0.00001f, 0.3f);
            if (n % 2 == 0) {
                expected.disc(colour, x, y, size, h);
                nightSkyDrawDisc(L.view, colour, x, y, size, h);
            } else {
                const float x1 = draw(-20.f, 100.f), y1 = draw(-20.f, 80.f), w = std::min(size, 6.f);
                expected.stroke(colour, x, y, x1, y1, w, h);
                nightSkyDrawStroke(1, L.view, colour, x, y, x1, y1, w, h);
            }
        }
        for (const auto& planes : {std::make_pair(&expected.r, &L.r), std::make_pair(&expected.g, &L.g),
                                   std::make_pair(&expected.b, &L.b), std::make_pair(&expected.a, &L.a)})
            EXPECT_EQ(std::memcmp(planes.first->data(), planes.second->data(), planes.first->size() * sizeof(float)),
                      0);
    }
}

TEST(NightSkyWarpGrid, TheCurvePassesThroughTheGridValues)
{
    float grid[169];
    for (int i = 0; i < 169; ++i)
        grid[i] = float((i * 37) % 23) - 11.f;
    for (int v = 1; v <= 10; v += 3)
        for (int u = 1; u <= 10; u += 2)
            EXPECT_FLOAT_EQ(nightSkySampleWarpGrid(grid, float(u), float(v)), grid[v * 13 + u]) << u << "," << v;
    // Between nodes a plain grid stays plain.
    float plain[169];
    std::fill(std::begin(plain), std::end(plain), 2.5f);
    EXPECT_NEAR(nightSkySampleWarpGrid(plain, 4.3f, 7.8f), 2.5f, 1e-5f);
}

TEST(NightSkyRender, AnEmptyZoneChannelCopiesTheSourceAndTouchesNothing)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(64, 48), DataStorage::ElemU8);
    const DataChannel zones(64, 48, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    NightSkyCache cache;
    MaskEffectParams p = skyParams();
    EXPECT_EQ(renderNightSky(p, source, zones, result, cache, nullptr), NightSkyOutcome::SourceCopied);
    EXPECT_TRUE(samePixels(result, source));
    EXPECT_EQ(cache.fullRenders, 0);
    EXPECT_TRUE(cache.red.empty());
}

TEST(NightSkyRender, FixedSeedsGiveTheSameSkyInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "nightsky_synthetic_8bit.png", 0x625d59531e313b20ull},
        {DataStorage::ElemU16, "nightsky_synthetic_16bit.png", 0x1a4976d2495637d8ull},
        {DataStorage::ElemF32, "nightsky_synthetic_float.png", 0xb082c553fe8b314full},
    };
    const int w = 240, h = 160;
    const QImage sky = AuroraTest::syntheticSky(w, h).convertToFormat(QImage::Format_RGB32);
    const DataChannel zones = zoneChannel(w, h, QRect(20, 10, 130, 70), QRect(110, 60, 110, 80));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source);
        NightSkyCache cacheA;
        MaskEffectParams a = skyParams();
        ASSERT_EQ(renderNightSky(a, source, zones, first, cacheA, nullptr, 1), NightSkyOutcome::Rendered);
        const std::uint64_t sum = AuroraTest::checksum(first);
        // The discs and strokes are drawn by bands of rows, shared out
        // differently on each thread count.
        for (unsigned threads : {2u, 3u, 0u}) {
            PixelPlane second = emptyLike(source);
            NightSkyCache cacheB;
            MaskEffectParams b = skyParams();
            ASSERT_EQ(renderNightSky(b, source, zones, second, cacheB, nullptr, threads), NightSkyOutcome::Rendered);
            EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name << ": one thread or " << threads << ", the same sky";
        }
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;

        // The sky reaches beyond the zones but not to the far corner.
        int changed = 0;
        for (int y = 20; y < 70; ++y)
            for (int x = 40; x < 140; ++x)
                changed += out.pixel(x, y) != sky.pixel(x, y);
        EXPECT_GT(changed, 100) << c.name;
        const Rect& R = cacheA.layerRect;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < R.left || x >= R.right || y < R.top || y >= R.bottom) {
                    ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << c.name << " " << x << "," << y;
                }
    }
}

TEST(NightSkyRender, BundledSamplePicture)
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
        {DataStorage::ElemU8, "nightsky_landscape_8bit.png", 0xedccd424766793fcull},
        {DataStorage::ElemU16, "nightsky_landscape_16bit.png", 0x9ccd2011e32334f0ull},
        {DataStorage::ElemF32, "nightsky_landscape_float.png", 0x55567f89d5ee3290ull},
    };
    const int w = sample.width(), h = sample.height();
    const DataChannel zones =
        zoneChannel(w, h, QRect(-w / 10, -h / 4, w * 12 / 10, h * 8 / 10), QRect(w / 3, -h / 6, w / 2, h / 2));
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        NightSkyCache cache;
        MaskEffectParams p = skyParams();
        p.values[NsStarDensity] = 20;
        p.values[NsNebulaAmount] = 40;
        p.values[NsNebulaSpread] = 15;
        p.values[NsNebulaBright] = 60;
        ASSERT_EQ(renderNightSky(p, source, zones, result, cache, nullptr), NightSkyOutcome::Rendered);
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(NightSkyRender, TheCachesAreReusedExactlyWhileTheirKeysHold)
{
    const int w = 120, h = 90;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel zones = zoneChannel(w, h, QRect(5, 5, 100, 60), QRect(30, 30, 80, 55));
    NightSkyCache cache;
    PixelPlane out = emptyLike(source);
    auto run = [&](MaskEffectParams p) { return renderNightSky(p, source, zones, out, cache, nullptr); };

    // Each step changes the record of the step before.
    struct Step
    {
        const char* what;
        void (*change)(MaskEffectParams&);
        NightSkyOutcome outcome;
        int fullRenders, nebulaBuilds;
    };
    const Step steps[] = {
        {"first run", [](MaskEffectParams&) {}, NightSkyOutcome::Rendered, 1, 1},
        {"same record", [](MaskEffectParams&) {}, NightSkyOutcome::Composed, 1, 1},
        {"meteors off", [](MaskEffectParams& p) { p.values[NsUseMeteors] = 0; }, NightSkyOutcome::Rendered, 2, 1},
        {"a field of the switched-off meteors", [](MaskEffectParams& p) { p.values[NsMeteorSize] = 90; },
         NightSkyOutcome::Composed, 2, 1},
        {"rays off", [](MaskEffectParams& p) { p.values[NsStarUseRays] = 0; }, NightSkyOutcome::Rendered, 3, 1},
        {"the ray size while rays are off", [](MaskEffectParams& p) { p.values[NsStarRayRadius] = 90; },
         NightSkyOutcome::Composed, 3, 1},
        {"star density restores the nebula", [](MaskEffectParams& p) { p.values[NsStarDensity] = 30; },
         NightSkyOutcome::Rendered, 4, 1},
        {"fading restores the nebula and fades it anew", [](MaskEffectParams& p) { p.values[NsDimming] = 100; },
         NightSkyOutcome::Rendered, 5, 1},
        {"base colour under an opaque nebula colour",
         [](MaskEffectParams& p) { p.values[NsBaseColor] = std::int32_t(0xFFC0E0FFu); }, NightSkyOutcome::Rendered, 6,
         1},
        {"nebula colour cleared", [](MaskEffectParams& p) { p.values[NsNebulaColor] = 0; },
         NightSkyOutcome::Rendered, 7, 2},
        {"base colour under a transparent nebula colour",
         [](MaskEffectParams& p) { p.values[NsBaseColor] = std::int32_t(0xFF80FF80u); }, NightSkyOutcome::Rendered, 8,
         3},
        {"a new zone revision", [](MaskEffectParams& p) { p.revision = 2; }, NightSkyOutcome::Rendered, 9, 4},
        {"the stored nebula as the only kind",
         [](MaskEffectParams& p) { p.values[NsUseStars] = p.values[NsUseShoots] = p.values[NsUseMeteors] = 0; },
         NightSkyOutcome::Rendered, 10, 4},
        {"fading with the stored nebula alone", [](MaskEffectParams& p) { p.values[NsDimming] = 20; },
         NightSkyOutcome::Rendered, 11, 4},
    };
    MaskEffectParams running = skyParams();
    for (const Step& s : steps) {
        s.change(running);
        EXPECT_EQ(run(running), s.outcome) << s.what;
        EXPECT_EQ(cache.fullRenders, s.fullRenders) << s.what;
        EXPECT_EQ(cache.nebulaBuilds, s.nebulaBuilds) << s.what;
        // Whatever was reused, the picture is the one a fresh render gives.
        NightSkyCache fresh;
        PixelPlane own = emptyLike(source);
        MaskEffectParams q = running;
        renderNightSky(q, source, zones, own, fresh, nullptr);
        EXPECT_TRUE(samePixels(out, own)) << s.what;
    }
}

TEST(NightSkyRender, ChangingTheStarSeedMovesOnlyTheStars)
{
    const int w = 120, h = 90;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel zones = zoneChannel(w, h, QRect(5, 5, 100, 60), QRect(30, 30, 80, 55));
    auto layerOf = [&](MaskEffectParams p) {
        NightSkyCache cache;
        PixelPlane out = emptyLike(source);
        renderNightSky(p, source, zones, out, cache, nullptr);
        return AuroraTest::imageFromPlane(out);
    };
    MaskEffectParams starsOnly = skyParams(), moved = skyParams();
    for (MaskEffectParams* p : {&starsOnly, &moved}) {
        p->values[NsUseNebulas] = 0;
        p->values[NsUseShoots] = 0;
        p->values[NsUseMeteors] = 0;
    }
    moved.values[NsStarRndSeed] = 17;
    EXPECT_NE(layerOf(starsOnly), layerOf(moved));
    // With the stars off the seed is no part of the sky.
    MaskEffectParams noStars = skyParams(), noStarsMoved = skyParams();
    noStars.values[NsUseStars] = noStarsMoved.values[NsUseStars] = 0;
    noStarsMoved.values[NsStarRndSeed] = 17;
    EXPECT_EQ(layerOf(noStars), layerOf(noStarsMoved));
}

// A render cancelled after the old layer was made must not leave the old
// layer to be composed over the rectangle the cancelled run reached.
TEST(NightSkyRender, ACancelledRenderLeavesNoLayerToComposeAgain)
{
    const int w = 120, h = 90;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel zones = zoneChannel(w, h, QRect(30, 20, 50, 40), QRect(40, 30, 30, 20));
    NightSkyCache cache;
    PixelPlane first = emptyLike(source), cancelled = emptyLike(source), again = emptyLike(source);
    MaskEffectParams a = skyParams();
    ASSERT_EQ(renderNightSky(a, source, zones, first, cache, nullptr), NightSkyOutcome::Rendered);

    // Cancelled after a few stars, when the layer rectangle has grown past
    // the zones but not as far as the finished layer's.
    struct CancelAfter : DataStorage::ProgressData
    {
        int left = 3;
        void step(std::int32_t n) override
        {
            DataStorage::ProgressData::step(n);
            if ((left -= n) <= 0)
                setCanceled(true);
        }
    } progress;
    MaskEffectParams b = skyParams();
    b.values[NsStarRndSeed] = 5;
    EXPECT_EQ(renderNightSky(b, source, zones, cancelled, cache, &progress), NightSkyOutcome::Cancelled);
    EXPECT_TRUE(samePixels(cancelled, source)) << "a cancelled render leaves the source";

    MaskEffectParams c = skyParams();
    EXPECT_EQ(renderNightSky(c, source, zones, again, cache, nullptr), NightSkyOutcome::Rendered);
    EXPECT_TRUE(samePixels(again, first));
}

// The discs and strokes are stored and drawn later by bands of rows, many
// at a time and eight pixels at a time where the processor allows: every
// way must leave each layer element exactly as drawing each object at once
// with the plain loop does. Objects far larger than the picture cross
// every band; several seeds.
TEST(NightSkyRender, BatchedAndVectorDrawingMatchDrawingEachObjectAtOnce)
{
    const int w = 160, h = 120;
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
    const DataChannel zones = zoneChannel(w, h, QRect(0, 0, w, h), QRect(40, 30, 80, 60));
    MaskEffectParams base = skyParams();
    for (int f : {NsNebulaSpread, NsStarSize, NsShootSize, NsShootElongate, NsMeteorSize, NsMeteorElongate,
                  NsDimming, NsStarColorDev, NsMeteorColorDev})
        base.values[f] = kNightSkyRows[f].maximum;
    base.values[NsStarRayRadius] = kNightSkyRows[NsStarRayRadius].minimum;
    base.values[NsNebulaSpread] = 30;
    struct Way
    {
        const char* name;
        std::int64_t bandPixels; // 1: each object drawn as soon as it is placed
        std::int32_t simd;       // 0: the plain loop
        unsigned threads;
    };
    const NightSkyCache defaults;
    const Way ways[] = {{"each at once, plain, one thread", 1, 0, 1},
                        {"batched, plain, one thread", defaults.bandPixelLimit, 0, 1},
                        {"batched, vector, all cores", defaults.bandPixelLimit, -1, 0},
                        {"a few at a time, vector, three threads", 5000, -1, 3},
                        {"each at once, vector, two threads", 1, -1, 2}};
    struct Restore
    {
        ~Restore() { DataStorage::setCpuSimdLevelOverride(-1); }
    } restore;
    for (std::int32_t seed : {0, 1, 7, 42, 99, 1234, 5000, 9999}) {
        SCOPED_TRACE(seed);
        std::vector<float> reference[4];
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            DataStorage::setCpuSimdLevelOverride(way.simd);
            MaskEffectParams p = base;
            for (int f : {NsStarRndSeed, NsNebulaRndSeed, NsShootRndSeed, NsMeteorRndSeed})
                p.values[f] = seed;
            NightSkyCache cache;
            cache.bandPixelLimit = way.bandPixels;
            PixelPlane result = emptyLike(source);
            ASSERT_EQ(renderNightSky(p, source, zones, result, cache, nullptr, way.threads),
                      NightSkyOutcome::Rendered);
            const NightSkyPlane<float>* planes[4] = {&cache.red, &cache.green, &cache.blue, &cache.alpha};
            for (int k = 0; k < 4; ++k) {
                if (reference[k].empty()) {
                    reference[k].assign(planes[k]->begin(), planes[k]->end());
                    continue;
                }
                ASSERT_EQ(planes[k]->size(), reference[k].size());
                EXPECT_EQ(std::memcmp(planes[k]->data(), reference[k].data(), reference[k].size() * sizeof(float)), 0)
                    << "plane " << k;
            }
        }
    }
}

// The float layer is written to 16 bits, converted to the source's format
// and composed over the source by bands of tile rows on the pool: on any
// thread count each must give what one call over the whole layer
// rectangle gives. Sizes whose layer rectangle starts and ends inside a
// tile row and spans several bands; RGB sources of each element type and a
// Lab source, which needs a colour converter.
TEST(NightSkyRender, TheLayerConvertsAndComposesByBandsAsInOneCall)
{
    struct Size
    {
        int w, h;
    };
    const Size sizes[] = {{90, 610}, {333, 517}, {250, 330}};
    struct Format
    {
        std::uint32_t channels;
        std::int32_t type;
    };
    const Format formats[] = {{0x201Cu, DataStorage::ElemU8},
                              {0x201Cu, DataStorage::ElemU16},
                              {0x201Cu, DataStorage::ElemF32},
                              {0x2E00u, DataStorage::ElemU16}};
    for (const Size& size : sizes) {
        const int w = size.w, h = size.h;
        const PixelPlane rgb = AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU16);
        const DataChannel zones = zoneChannel(w, h, QRect(w / 5, h / 5, w * 3 / 5, h * 3 / 5), QRect(w / 3, h / 3, w / 3, h / 4));
        for (const Format& format : formats) {
            PixelPlane source(format.channels, format.type, rgb.size());
            DataStorage::convertPlane(source, rgb, rgb.rect(), QPoint(0, 0));
            for (unsigned threads : {1u, 3u, 0u}) {
                SCOPED_TRACE(::testing::Message() << w << " x " << h << ", channels 0x" << std::hex
                                                  << format.channels << std::dec << ", type " << format.type
                                                  << ", threads " << threads);
                // A larger sky first: the layer plane is kept, and what
                // lies outside the new layer rectangle must be cleared.
                NightSkyCache cache;
                PixelPlane result = emptyLike(source);
                MaskEffectParams larger = skyParams();
                ASSERT_EQ(renderNightSky(larger, source, zones, result, cache, nullptr, threads),
                          NightSkyOutcome::Rendered);
                const Rect before = cache.layerRect;
                MaskEffectParams p = skyParams();
                p.revision = 2;
                p.values[NsStarSize] = 20;
                p.values[NsUseMeteors] = 0;
                p.values[NsUseShoots] = 0;
                p.values[NsNebulaDeform] = 3;
                ASSERT_EQ(renderNightSky(p, source, zones, result, cache, nullptr, threads),
                          NightSkyOutcome::Rendered);
                const Rect& R = cache.layerRect;
                ASSERT_NE(R.top % 64, 0);
                ASSERT_NE(R.bottom % 64, 0);
                ASSERT_GT(R.height(), 128);
                ASSERT_TRUE(before.contains(R) && before != R);

                PixelPlane staging(0x201Cu, DataStorage::ElemU16, source.size());
                const NightSkyPlane<float>* planes[4] = {&cache.red, &cache.green, &cache.blue, &cache.alpha};
                const std::uint32_t ids[4] = {DataStorage::ChannelRed, DataStorage::ChannelGreen,
                                              DataStorage::ChannelBlue, DataStorage::ChannelAlpha};
                std::vector<std::uint16_t> row(std::size_t(R.width()) * std::size_t(R.height()));
                for (int k = 0; k < 4; ++k) {
                    for (int y = R.top; y < R.bottom; ++y)
                        for (int x = R.left; x < R.right; ++x)
                            row[std::size_t(y - R.top) * std::size_t(R.width()) + std::size_t(x - R.left)] =
                                std::uint16_t(std::clamp((*planes[k])[std::size_t(y) * std::size_t(w) + std::size_t(x)],
                                                         0.f, 1.f) *
                                                  65535.f +
                                              0.5f);
                    ASSERT_TRUE(DataStorage::setData(*staging.channelRW(ids[k]), R, row.data(),
                                                     std::uint32_t(R.width()) * 2));
                }
                PixelPlane layer = emptyLike(source);
                layer.channelRW(DataStorage::ChannelAlpha)->fillRect(layer.rect(), nullptr);
                DataStorage::convertPlane(layer, staging, R, QPoint(R.left, R.top));
                // Every channel over the rectangle, and the alpha (which
                // alone counts outside it) everywhere.
                auto bytes = [](const PixelPlane& plane, std::uint32_t id, const Rect& r) {
                    const DataChannel& channel = *plane.channel(id);
                    std::vector<std::uint8_t> out(std::size_t(r.width()) * std::size_t(r.height()) *
                                                  channel.elemSize());
                    EXPECT_TRUE(DataStorage::getData(channel, r, out.data(), std::uint32_t(r.width()) *
                                                                                 channel.elemSize()));
                    return out;
                };
                for (std::uint32_t id = 1; id <= 30; ++id)
                    if (layer.hasChannel(id)) {
                        EXPECT_EQ(bytes(cache.layerPlane, id, R), bytes(layer, id, R)) << "layer channel " << id;
                    }
                EXPECT_EQ(bytes(cache.layerPlane, DataStorage::ChannelAlpha, layer.rect()),
                          bytes(layer, DataStorage::ChannelAlpha, layer.rect()))
                    << "layer alpha";

                PixelPlane composed = emptyLike(source);
                DataStorage::copyPlane(composed, source, DataStorage::kAllChannelsMask, source.rect(), QPoint(0, 0));
                ASSERT_TRUE(ToolFilter::BlendLayerWithMode(DataStorage::RectSet(R), 1, layer, source, composed,
                                                           nullptr, 1.0f));
                EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(composed)) << "the composition";
            }
        }
    }
}

TEST(NightSkyRender, TheStoredLayerIsNeverReusedForAnotherImageSize)
{
    const DataChannel wideZones = zoneChannel(160, 60, QRect(10, 5, 140, 50), QRect(60, 10, 60, 40));
    const DataChannel tallZones = zoneChannel(60, 160, QRect(5, 10, 50, 140), QRect(10, 60, 40, 60));
    const PixelPlane wide = AuroraTest::planeFromImage(AuroraTest::syntheticSky(160, 60), DataStorage::ElemU8);
    const PixelPlane tall = AuroraTest::planeFromImage(AuroraTest::syntheticSky(60, 160), DataStorage::ElemU8);
    NightSkyCache cache;
    PixelPlane out = emptyLike(wide);
    MaskEffectParams p = skyParams();
    ASSERT_EQ(renderNightSky(p, wide, wideZones, out, cache, nullptr), NightSkyOutcome::Rendered);

    // Same record and revision, another image of as many pixels.
    PixelPlane afterWide = emptyLike(tall), fresh = emptyLike(tall);
    MaskEffectParams q = skyParams();
    EXPECT_EQ(renderNightSky(q, tall, tallZones, afterWide, cache, nullptr), NightSkyOutcome::Rendered);
    EXPECT_EQ(cache.nebulaBuilds, 2) << "the nebula is drawn for the new size too";
    NightSkyCache own;
    MaskEffectParams r = skyParams();
    ASSERT_EQ(renderNightSky(r, tall, tallZones, fresh, own, nullptr), NightSkyOutcome::Rendered);
    EXPECT_TRUE(samePixels(afterWide, fresh));
}

// Puffs land where (draw modulo width) reaches: a nebula zone only beyond
// the first 32768 columns of the zone bounds can never be hit. The pass
// must end instead of hanging the work thread.
TEST(NightSkyRender, AZoneNoDrawCanReachEndsThePlacingLoop)
{
    const int w = 40000, h = 2;
    std::vector<std::uint8_t> bytes(std::size_t(w) * h, 0);
    bytes[0] = kNightSkyStarZone;
    for (int x = 39000; x < 39400; ++x)
        bytes[std::size_t(x)] = kNightSkyNebulaZone;
    DataChannel zones(w, h, DataStorage::ElemU8);
    ASSERT_TRUE(DataStorage::setData(zones, zones.rect(), bytes.data(), std::uint32_t(w)));
    const PixelPlane source(0x201Cu, DataStorage::ElemU8, QSize(w, h));
    auto done = std::async(std::launch::async, [&] {
        PixelPlane result = emptyLike(source);
        NightSkyCache cache;
        MaskEffectParams p = skyParams();
        p.values[NsUseStars] = 0;
        p.values[NsUseShoots] = 0;
        p.values[NsUseMeteors] = 0;
        p.values[NsNebulaDeform] = 0;
        return renderNightSky(p, source, zones, result, cache, nullptr);
    });
    if (done.wait_for(std::chrono::milliseconds(Zelto::Test::kHangLimitMs)) != std::future_status::ready) {
        ADD_FAILURE() << "the placing loop did not end";
        std::_Exit(1); // the render thread cannot be stopped
    }
    done.get();
}
