// The snow's scatter brush: its parameters through the settings and into
// their ranges, one flake's colouring and placement on small fixtures, the
// stamping along a stroke (spacing, seeds, the copy each stroke works on)
// and the scatter page driving the brush.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "filters/render/EffectRandom.h"
#include "filters/snow/ScatterBrush.h"
#include "filters/snow/SnowScatter.h"
#include "filters/snow/SnowflakeSynthesis.h"
#include "filters/snow/ScatterToolPage.h"
#include "gui/AngleDial.h"
#include "gui/ColorButton.h"
#include "gui/ParamFrames.h"

#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace Zelto::Document::Filters;
using FiltersTest::pixelAt;

namespace {

const QString kGroup = QStringLiteral("Filters/Snow");

QString key(const char* name)
{
    return kGroup + QStringLiteral("/ScatterTool/") + QLatin1String(name);
}

// ---------------------------------------------------------------- settings

TEST(ScatterBrushSettings, EmptyStoreKeepsEveryDefault)
{
    SeamsScope seams;
    ScatterBrush brush;
    loadScatterBrush(brush, kGroup);
    EXPECT_EQ(brush, ScatterBrush());
    EXPECT_FLOAT_EQ(brush.structure.levels[1].twigLength, 0.7f);
    EXPECT_EQ(brush.structure.branchShift, 0.0f);
    EXPECT_EQ(brush.toolColor, QColor(230, 230, 255));
}

TEST(ScatterBrushSettings, StoredValuesArriveAsStoredAndSaveInTheirForms)
{
    SeamsScope seams;
    seams.settings.setValue(key("TwigLen_2"), 35);
    seams.settings.setValue(key("BranchShift"), QStringLiteral("40"));
    seams.settings.setValue(key("ToolScale"), 500);
    seams.settings.setValue(key("ToolAngle"), -120);
    seams.settings.setValue(key("IsEdge_3"), true);
    seams.settings.setValue(key("IsTwig_1"), QStringLiteral("false"));
    seams.settings.setValue(key("ToolColor"), QStringLiteral("#102030"));
    seams.settings.setValue(key("RandomBlur"), QStringLiteral("99999999999"));
    ScatterBrush brush;
    loadScatterBrush(brush, kGroup);
    EXPECT_FLOAT_EQ(brush.structure.levels[1].twigLength, 0.35f);
    EXPECT_FLOAT_EQ(brush.structure.branchShift, 0.4f);
    EXPECT_EQ(brush.toolScale, 500);   // held as stored; the page brings it into range
    EXPECT_EQ(brush.toolAngle, -120);
    EXPECT_TRUE(brush.structure.levels[2].edge);
    EXPECT_FALSE(brush.structure.levels[0].twig);
    EXPECT_EQ(brush.toolColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(brush.randomBlur, kMaxStoredValue); // saturates rather than wrapping
    EXPECT_EQ(brush.structure.levelCount, 2);

    saveScatterBrush(brush, kGroup);
    EXPECT_EQ(seams.settings.value(key("TwigLen_2")).toInt(), 35);
    EXPECT_EQ(seams.settings.value(key("TwigLen_1")).toInt(), 70); // 0.7 held just below 0.7
    EXPECT_EQ(seams.settings.value(key("BranchShift")).toInt(), 40);
    EXPECT_EQ(seams.settings.value(key("ToolColor")).toString(), QStringLiteral("#102030"));
}

TEST(ScatterBrushSettings, RoundTripKeepsEveryUserValueAndDropsAlpha)
{
    SeamsScope seams;
    ScatterBrush brush;
    brush.branchRandom = false;
    brush.structure.branchShift = 0.25f;
    brush.structure.levels[0] = {true, false, 0.2f};
    brush.structure.levels[3] = {true, true, 1.5f};
    brush.toolColor = QColor(1, 2, 3, 128);
    brush.disperColor = 60;
    brush.toolScale = 15;
    brush.toolAngle = -90;
    brush.disperScale = 0;
    brush.disperAngle = 7;
    brush.randomZProj = 80;
    brush.randomBlur = 0;
    brush.randomAlpha = 90;
    brush.toolIsIce = false;
    brush.toolIceDensity = 200;
    brush.toolIceSmooth = true;
    saveScatterBrush(brush, kGroup);

    ScatterBrush back;
    back.scatterRadius = 3.0f; // pen values are not stored and stay
    loadScatterBrush(back, kGroup);
    ScatterBrush expected = brush;
    expected.toolColor = QColor(1, 2, 3, 255);
    expected.scatterRadius = 3.0f;
    EXPECT_EQ(back, expected);
    EXPECT_EQ(seams.settings.value(key("ToolColor")).toString(), QStringLiteral("#010203"));
}

TEST(ScatterBrushSettings, AbsurdStoredAnglesAreBoundedOnLoadAndWrapWithoutOverflow)
{
    SeamsScope seams;
    const struct
    {
        QString stored;
        int loaded;
        int shown;
    } cases[] = {
        {QStringLiteral("2147483647"), kMaxStoredValue, -80},
        {QStringLiteral("-2147483648"), -kMaxStoredValue, 80},
        {QStringLiteral("99999999999"), kMaxStoredValue, -80},
        {QStringLiteral("-120"), -120, 60},
    };
    for (const auto& c : cases) {
        seams.settings.setValue(key("ToolAngle"), c.stored);
        ScatterBrush brush;
        loadScatterBrush(brush, kGroup);
        EXPECT_EQ(brush.toolAngle, c.loaded) << c.stored.toStdString();
        EXPECT_EQ(brush.inRanges().toolAngle, c.shown) << c.stored.toStdString();
    }
}

TEST(ScatterBrushSettings, TextThatNamesNoColourKeepsTheColour)
{
    SeamsScope seams;
    seams.settings.setValue(key("ToolColor"), QStringLiteral("snowy-ish"));
    ScatterBrush brush;
    brush.toolColor = QColor(9, 8, 7);
    loadScatterBrush(brush, kGroup);
    EXPECT_EQ(brush.toolColor, QColor(9, 8, 7));
}

TEST(ScatterBrushRanges, InRangesClampsWrapsAndRepairs)
{
    struct Case
    {
        const char* what;
        void (*set)(ScatterBrush&);
        bool (*check)(const ScatterBrush&);
    };
    const Case cases[] = {
        {"size above", [](ScatterBrush& b) { b.toolScale = 500; }, [](const ScatterBrush& b) { return b.toolScale == 150; }},
        {"size below", [](ScatterBrush& b) { b.toolScale = -3; }, [](const ScatterBrush& b) { return b.toolScale == 15; }},
        {"angle wraps", [](ScatterBrush& b) { b.toolAngle = 100; }, [](const ScatterBrush& b) { return b.toolAngle == -80; }},
        {"angle wraps down", [](ScatterBrush& b) { b.toolAngle = -91; }, [](const ScatterBrush& b) { return b.toolAngle == 89; }},
        {"angle edge stays", [](ScatterBrush& b) { b.toolAngle = 90; }, [](const ScatterBrush& b) { return b.toolAngle == 90; }},
        {"twig length", [](ScatterBrush& b) { b.structure.levels[2].twigLength = 9.0f; },
         [](const ScatterBrush& b) { return b.structure.levels[2].twigLength == 1.5f; }},
        {"branch shift", [](ScatterBrush& b) { b.structure.branchShift = -1.0f; },
         [](const ScatterBrush& b) { return b.structure.branchShift == 0.0f; }},
        {"blur", [](ScatterBrush& b) { b.randomBlur = INT32_MAX; }, [](const ScatterBrush& b) { return b.randomBlur == 100; }},
        {"tilt", [](ScatterBrush& b) { b.randomZProj = 89; }, [](const ScatterBrush& b) { return b.randomZProj == 80; }},
        {"ice density", [](ScatterBrush& b) { b.toolIceDensity = 0; },
         [](const ScatterBrush& b) { return b.toolIceDensity == 10; }},
        {"invalid colour", [](ScatterBrush& b) { b.toolColor = QColor(); },
         [](const ScatterBrush& b) { return b.toolColor == QColor(230, 230, 255); }},
        {"pen not finite", [](ScatterBrush& b) { b.scatterRadius = NAN; },
         [](const ScatterBrush& b) { return b.scatterRadius == 250.0f; }},
        {"density above", [](ScatterBrush& b) { b.scatterDensity = 7.0f; },
         [](const ScatterBrush& b) { return b.scatterDensity == 1.0f; }},
    };
    for (const Case& c : cases) {
        ScatterBrush b;
        c.set(b);
        EXPECT_TRUE(c.check(b.inRanges())) << c.what;
    }
    EXPECT_EQ(ScatterBrush().inRanges(), ScatterBrush());
}

TEST(ScatterBrushRanges, ResetKeepsTheSynthesisLimitsAndLevelCount)
{
    ScatterBrush b;
    b.flakeSizeLimit = 40;
    b.armCount = 6;
    b.toolScale = 99;
    b.structure.levelCount = 4;
    b.takePen(30, 50, 70);
    b.reset();
    ScatterBrush expected;
    expected.flakeSizeLimit = 40;
    EXPECT_EQ(b, expected);
    EXPECT_EQ(b.structure.levelCount, 2);
}

// ---------------------------------------------------------------- one flake

// An empty 8-bit RGBA plane, or one filled with `value` and `alpha`.
PixelPlane rgbaPlane(int w, int h, std::uint8_t value = 0, std::uint8_t alpha = 0)
{
    PixelPlane plane(kRGBMask | (1u << ChannelAlpha), ElemU8, QSize(w, h));
    const std::uint8_t v = value, a = alpha;
    for (std::uint32_t c : {ChannelRed, ChannelGreen, ChannelBlue})
        plane.channelRW(c)->fillRect(plane.rect(), &v);
    plane.channelRW(ChannelAlpha)->fillRect(plane.rect(), &a);
    return plane;
}

// A brush whose flakes are plain discs: no deviations, no blur, no tilt.
ScatterBrush plainBrush(int size)
{
    ScatterBrush b;
    b.toolScale = size;
    b.disperScale = 0;
    b.disperColor = 0;
    b.disperAngle = 0;
    b.randomZProj = 0;
    b.randomBlur = 0;
    b.randomAlpha = 0;
    b.toolIsIce = false;
    b.toolColor = QColor(200, 100, 50);
    b.scatterRadius = 0.0f;
    return b;
}

// Work whose flake covers its whole square: stamps become plain ellipses.
ScatterWork discWork()
{
    ScatterWork work;
    work.flakeImage = MatrixDynamic<float>(9, 9, 1.0f);
    return work;
}

// The generator after a stamp's size, softness and jitter draws.
EffectRandom afterJitter(std::uint32_t seed)
{
    EffectRandom model{seed};
    for (int i = 0; i < 4; ++i)
        model.draw();
    for (;;) {
        const float p = 2.0f * float(model.draw()) / 32767.0f - 1.0f;
        const float q = 2.0f * float(model.draw()) / 32767.0f - 1.0f;
        if (p * p + q * q < 1.0f)
            return model;
    }
}

TEST(SnowStamp, PlainDiscOnEmptyPlaneTakesStampColourAndCoverage)
{
    ScatterWork work = discWork();
    PixelPlane plane = rgbaPlane(40, 40);
    std::uint32_t seed = 5;
    const Rect r = stampFlake(20.0f, 20.0f, plainBrush(4), work, seed, plane);
    // R = 4, E = 2R: the rectangle reaches 8 beyond the centre.
    EXPECT_EQ(r, Rect(12, 12, 29, 29));
    int inside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int d2 = (x - 20) * (x - 20) + (y - 20) * (y - 20);
            if (std::abs(d2 - 64) <= 1)
                continue; // on the ellipse's rim single precision decides
            const bool in = d2 < 64;
            inside += in;
            ASSERT_EQ(pixelAt(plane, ChannelAlpha, x, y), in ? 255 : 0) << x << "," << y;
            if (in) {
                ASSERT_EQ(pixelAt(plane, ChannelRed, x, y), 200);
                ASSERT_EQ(pixelAt(plane, ChannelGreen, x, y), 100);
                ASSERT_EQ(pixelAt(plane, ChannelBlue, x, y), 50);
            }
        }
    EXPECT_GT(inside, 150);
}

TEST(SnowStamp, OverAnOpaquePixelMixesByOpacityAndKeepsAlpha)
{
    ScatterWork work = discWork();
    PixelPlane plane = rgbaPlane(40, 40, 100, 255);
    ScatterBrush b = plainBrush(4);
    b.toolOpacity = 0.5f;
    std::uint32_t seed = 5;
    stampFlake(20.0f, 20.0f, b, work, seed, plane);
    // 100 * 0.5 + stamp * 0.5, halves away from zero.
    EXPECT_EQ(pixelAt(plane, ChannelRed, 20, 20), 150);
    EXPECT_EQ(pixelAt(plane, ChannelGreen, 20, 20), 100);
    EXPECT_EQ(pixelAt(plane, ChannelBlue, 20, 20), 75);
    EXPECT_EQ(pixelAt(plane, ChannelAlpha, 20, 20), 255);
}

TEST(SnowStamp, TiltNarrowsTheFlakeAcrossItsAxis)
{
    ScatterWork work = discWork();
    PixelPlane plane = rgbaPlane(64, 64);
    ScatterBrush b = plainBrush(10);
    b.randomZProj = 80;
    // The axis v runs along x at rotation 0 (phi = 90 degrees); the tilt
    // shortens u, which runs along y. A seed with a strong tilt:
    std::uint32_t seed = 1;
    float tau = 0.0f;
    for (;; ++seed) {
        EffectRandom model = afterJitter(seed);
        for (int i = 0; i < 3 + 1; ++i) // colours, rotation
            model.draw();
        tau = float(model.draw()) / 32767.0f * 80.0f * float(M_PI) / 180.0f;
        if (tau > 0.8f)
            break;
    }
    stampFlake(32.0f, 32.0f, b, work, seed, plane);
    int alongX = 0, alongY = 0;
    for (int t = -31; t < 32; ++t) {
        alongX += pixelAt(plane, ChannelAlpha, 32 + t, 32) > 0;
        alongY += pixelAt(plane, ChannelAlpha, 32, 32 + t) > 0;
    }
    EXPECT_EQ(alongX, 39); // 2R = 20 each side, exclusive
    EXPECT_NEAR(alongY, 2.0 * 20.0 * std::cos(tau), 2.0);
    EXPECT_LT(alongY, alongX);
}

TEST(SnowStamp, MissingThePlaneDrawsNothingAfterSizeSoftnessAndJitterDraws)
{
    ScatterWork work = discWork();
    PixelPlane plane = rgbaPlane(16, 16);
    ScatterBrush b = plainBrush(4);
    b.scatterRadius = 3.0f;
    const std::uint32_t start = 77;
    std::uint32_t seed = start;
    const Rect r = stampFlake(500.0f, -400.0f, b, work, seed, plane);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(seed, afterJitter(start).state);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixelAt(plane, ChannelAlpha, x, y), 0);
}

TEST(SnowStamp, OpacityStaysWithinItsBounds)
{
    struct Case
    {
        float toolOpacity;
        int randomAlpha;
        int lowest;  // alpha bytes of a full-coverage pixel
        int highest;
    };
    const Case cases[] = {{1.0f, 40, 153, 255}, {0.1f, 90, 13, 255}, {0.6f, 0, 153, 153}};
    for (const Case& c : cases) {
        ScatterWork work = discWork();
        ScatterBrush b = plainBrush(2);
        b.toolOpacity = c.toolOpacity;
        b.randomAlpha = c.randomAlpha;
        int lo = 255, hi = 0;
        std::uint32_t seed = 3;
        for (int i = 0; i < 300; ++i) {
            PixelPlane plane = rgbaPlane(8, 8);
            stampFlake(4.0f, 4.0f, b, work, seed, plane);
            const int a = pixelAt(plane, ChannelAlpha, 4, 4);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        EXPECT_GE(lo, c.lowest) << c.toolOpacity << " " << c.randomAlpha;
        EXPECT_LE(lo, c.lowest + 3) << c.toolOpacity << " " << c.randomAlpha;
        if (c.randomAlpha == 0)
            EXPECT_EQ(hi, c.highest);
        else
            EXPECT_LE(hi, c.highest);
    }
}

TEST(SnowStamp, IceWithMiddleShadeTakesTheVariedColour)
{
    ScatterWork work = discWork();
    work.ice.alpha = MatrixDynamic<unsigned char>(9, 9, 255);
    work.ice.shade = MatrixDynamic<unsigned char>(9, 9, 127);
    ScatterBrush b = plainBrush(4);
    b.toolIsIce = true;
    b.disperColor = 60;
    PixelPlane plane = rgbaPlane(40, 40);
    std::uint32_t seed = 11;
    EffectRandom model = afterJitter(seed);
    int expected[3];
    const int base[3] = {200, 100, 50};
    for (int c = 0; c < 3; ++c)
        expected[c] = std::clamp(roundHalfUp((2.0f * float(model.draw()) / 32767.0f - 1.0f) * 60.0f + float(base[c])),
                                 0, 255);
    stampFlake(20.0f, 20.0f, b, work, seed, plane);
    EXPECT_EQ(pixelAt(plane, ChannelRed, 20, 20), expected[0]);
    EXPECT_EQ(pixelAt(plane, ChannelGreen, 22, 19), expected[1]);
    EXPECT_EQ(pixelAt(plane, ChannelBlue, 18, 21), expected[2]);

    // A darker shade darkens every channel by its distance from the middle.
    work.ice.shade = MatrixDynamic<unsigned char>(9, 9, 147);
    PixelPlane darker = rgbaPlane(40, 40);
    std::uint32_t again = 11;
    stampFlake(20.0f, 20.0f, b, work, again, darker);
    EXPECT_EQ(pixelAt(darker, ChannelRed, 20, 20), std::clamp(expected[0] - 20, 0, 255));
    EXPECT_EQ(pixelAt(darker, ChannelBlue, 20, 20), std::clamp(expected[2] - 20, 0, 255));
}

TEST(SnowStamp, SofteningSpreadsCoverageButKeepsTheColour)
{
    ScatterWork work = discWork();
    ScatterBrush b = plainBrush(6);
    b.randomBlur = 100;
    // Find a seed whose flake is softened (n > 0).
    bool softened = false;
    for (std::uint32_t s = 1; s < 50 && !softened; ++s) {
        PixelPlane plane = rgbaPlane(64, 64);
        std::uint32_t seed = s;
        const Rect r = stampFlake(32.0f, 32.0f, b, work, seed, plane);
        if (r.width() <= 2 * 12 + 1)
            continue; // J = 0
        softened = true;
        // Outside the disc of radius 12 the blur has left coverage.
        EXPECT_GT(pixelAt(plane, ChannelAlpha, 32 + 13, 32), 0);
        for (int x = 20; x < 45; ++x)
            if (pixelAt(plane, ChannelAlpha, x, 32) > 8) {
                EXPECT_NEAR(pixelAt(plane, ChannelRed, x, 32), 200, 1) << x;
                EXPECT_NEAR(pixelAt(plane, ChannelBlue, x, 32), 50, 1) << x;
            }
    }
    EXPECT_TRUE(softened);
}

TEST(SnowStamp, FineSourcesAreReducedBeforeSampling)
{
    // A 48 x 48 flake against R = 2 (k = 6): the reduced 8 x 8 copy keeps a
    // bright left half and a dark right half, so coverage follows the halves.
    ScatterWork work;
    work.flakeImage = MatrixDynamic<float>(48, 48, 0.0f);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 24; ++x)
            work.flakeImage(x, y) = 1.0f;
    ScatterBrush b = plainBrush(2);
    b.toolAngle = -90; // phi = 0: u runs along x
    PixelPlane plane = rgbaPlane(16, 16);
    std::uint32_t seed = 2;
    stampFlake(8.0f, 8.0f, b, work, seed, plane);
    EXPECT_EQ(work.reducedFlake.width(), 8);
    EXPECT_EQ(pixelAt(plane, ChannelAlpha, 6, 8), 255);
    EXPECT_EQ(pixelAt(plane, ChannelAlpha, 11, 8), 0);
}

// ---------------------------------------------------------------- strokes

NodeInfo penPoint(std::uint32_t kind, double x, double y)
{
    NodeInfo n;
    n.kind = kind;
    n.x = x;
    n.y = y;
    n.mode = 7;
    return n;
}

// Flat flakes of one structure: the spacing tests look only at positions.
ScatterBrush spacingBrush(int penSize, int density, int toolScale, int disperScale)
{
    ScatterBrush b;
    b.toolScale = toolScale;
    b.disperScale = disperScale;
    b.toolIsIce = false;
    b.branchRandom = false;
    b.flakeSizeLimit = 4; // the synthesis stays small; spacing does not read it
    b.takePen(penSize, density, 100);
    return b;
}

// The first point of a stroke, queued and stamped.
NodeInfo beginStroke(SnowScatter& engine, const ScatterBrush& brush, double x, double y, QSize size,
                     RectSet& region)
{
    NodeInfo first = penPoint(NodeInfo::Begin, x, y);
    engine.OnNewPoint(first, brush);
    engine.ScatterSegment(first, first, size, region);
    return first;
}

TEST(SnowScatterSpacing, DerivedQuantitiesOfTheDefaults)
{
    ScatterBrush b;
    b.takePen(500, 20, 100);
    const ScatterStep s = scatterStep(b);
    EXPECT_EQ(s.size, 110);
    EXPECT_FLOAT_EQ(s.arm, 100.0f);
    EXPECT_NEAR(s.thickness, 0.905f, 1e-6);
    EXPECT_FLOAT_EQ(s.diameter, 270.0f);
    EXPECT_FLOAT_EQ(s.pen, 500.0f);
    b.toolScale = 15;
    b.disperScale = 0;
    EXPECT_EQ(scatterStep(b).size, 15);
    EXPECT_NEAR(scatterStep(b).thickness, 0.7f, 1e-6);
    b.toolScale = 150;
    b.disperScale = 100;
    EXPECT_EQ(scatterStep(b).size, 200);
}

TEST(SnowScatterSpacing, ClicksAndDragsStampAtTheirSpacing)
{
    struct Case
    {
        const char* what;
        int penSize, density, toolScale, disperScale;
        float drag;
        int clickFlakes;
        int positions;
        int flakesEach;
        float remainder;
    };
    const Case cases[] = {
        {"defaults, 1000 px", 500, 20, 60, 75, 1000.0f, 1, 2, 1, 146.2f},
        {"dense small, 50 px", 100, 100, 15, 0, 50.0f, 6, 1, 6, 0.0f},
        {"dense small, 300 px", 100, 100, 15, 0, 300.0f, 6, 6, 3, 0.0f},
        {"sparse, 1000 px", 50, 1, 60, 75, 1000.0f, 1, 0, 0, 1000.0f},
    };
    for (const Case& c : cases) {
        SnowScatter engine;
        std::vector<std::pair<float, float>> stamps;
        engine.stampObserver = [&](float x, float y) { stamps.emplace_back(x, y); };
        RectSet region;
        const NodeInfo first = beginStroke(engine, spacingBrush(c.penSize, c.density, c.toolScale, c.disperScale),
                                           10, 20, QSize(64, 64), region);
        ASSERT_EQ(int(stamps.size()), c.clickFlakes) << c.what;
        stamps.clear();
        NodeInfo next = penPoint(NodeInfo::Continue, 10 + c.drag * 0.6, 20 + c.drag * 0.8);
        engine.ScatterSegment(first, next, QSize(64, 64), region);
        ASSERT_EQ(int(stamps.size()), c.positions * c.flakesEach) << c.what;
        EXPECT_NEAR(engine.remainder(), c.remainder, 0.1f) << c.what;
        // Positions along the path at the spacing, the first at one step.
        const ScatterStep s = scatterStep(engine.strokeJob()->brush);
        float step = std::max(s.pen, s.diameter) / 2.0f;
        const float q = 4.0f * step * step / (s.diameter * s.diameter) * s.halfDensity;
        if (q < 1.0f)
            step *= std::min(10.0f, 1.0f / std::sqrt(q));
        for (int i = 0; i < int(stamps.size()); ++i) {
            const int position = i / std::max(1, c.flakesEach);
            const float along = step * float(position + 1);
            EXPECT_NEAR(stamps[i].first, 10.0f + along * 0.6f, 0.01f) << c.what;
            EXPECT_NEAR(stamps[i].second, 20.0f + along * 0.8f, 0.01f) << c.what;
        }
    }
}

TEST(SnowScatterSpacing, RemainderCarriesAcrossEventsAndRepeatsNothing)
{
    SnowScatter engine;
    std::vector<float> xs;
    engine.stampObserver = [&](float x, float) { xs.push_back(x); };
    RectSet region;
    const NodeInfo p0 = beginStroke(engine, spacingBrush(100, 100, 15, 0), 0, 10, QSize(400, 20), region); // step 50
    xs.clear();
    NodeInfo p1 = penPoint(NodeInfo::Continue, 30, 10);
    engine.ScatterSegment(p0, p1, QSize(400, 20), region);
    EXPECT_TRUE(xs.empty());
    EXPECT_NEAR(engine.remainder(), 30.0f, 1e-4);
    // The same point again changes nothing, the remainder included.
    engine.ScatterSegment(p1, p1, QSize(400, 20), region);
    EXPECT_NEAR(engine.remainder(), 30.0f, 1e-4);
    NodeInfo p2 = penPoint(NodeInfo::Continue, 130, 10);
    engine.ScatterSegment(p1, p2, QSize(400, 20), region);
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.front(), 50.0f, 1e-3); // one step from the stroke's start
    EXPECT_NEAR(xs.back(), 100.0f, 1e-3);
    EXPECT_NEAR(engine.remainder(), 30.0f, 1e-3);
}

TEST(SnowScatterSpacing, InactiveJobStopsBeforeTheNextPosition)
{
    SnowScatter engine;
    int stamped = 0;
    engine.stampObserver = [&](float, float) { ++stamped; };
    RectSet region;
    const NodeInfo p0 = beginStroke(engine, spacingBrush(100, 100, 15, 0), 0, 10, QSize(400, 20), region);
    stamped = 0;
    int asked = 0;
    NodeInfo p1 = penPoint(NodeInfo::Continue, 300, 10);
    engine.ScatterSegment(p0, p1, QSize(400, 20), region, [&] { return ++asked < 3; });
    EXPECT_EQ(stamped, 2 * 3); // two positions of three flakes, then stopped
    EXPECT_EQ(engine.remainder(), 0.0f);
}

TEST(SnowScatterSpacing, AbsurdJumpsStampNothingAndEnd)
{
    for (double far : {1.0e18, 1.0e30, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SnowScatter engine;
        int stamped = 0;
        RectSet region;
        const NodeInfo p0 = beginStroke(engine, spacingBrush(100, 100, 15, 0), 0, 10, QSize(400, 20), region);
        engine.stampObserver = [&](float, float) { ++stamped; };
        engine.ScatterSegment(p0, penPoint(NodeInfo::Continue, far, 10), QSize(400, 20), region);
        EXPECT_EQ(stamped, 0) << far;
    }
}

// A stroke of the small brush across a 256 x 128 document.
struct Stroke
{
    SnowScatter engine;
    RectSet region;

    void run(ScatterBrush brush, const std::vector<QPointF>& path, QSize size = QSize(256, 128))
    {
        NodeInfo previous = penPoint(NodeInfo::Begin, path[0].x(), path[0].y());
        engine.OnNewPoint(previous, brush);
        engine.ScatterSegment(previous, previous, size, region);
        for (std::size_t i = 1; i < path.size(); ++i) {
            NodeInfo p = penPoint(i + 1 == path.size() ? NodeInfo::End : NodeInfo::Continue, path[i].x(),
                                  path[i].y());
            engine.ScatterSegment(previous, p, size, region);
            previous = p;
        }
    }
};

ScatterBrush smallBrush()
{
    ScatterBrush b;
    b.toolScale = 15;
    b.disperScale = 10;
    b.flakeSizeLimit = 12;
    b.takePen(40, 60, 100);
    return b;
}

bool samePixels(const PixelPlane& a, const PixelPlane& b)
{
    if (a.size() != b.size())
        return false;
    for (std::uint32_t c : {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha})
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (pixelAt(a, c, x, y) != pixelAt(b, c, x, y))
                    return false;
    return true;
}

TEST(SnowScatterStroke, FlakesLieAlongThePathInsideTheRegion)
{
    for (bool ice : {false, true}) {
        Stroke s;
        ScatterBrush b = smallBrush();
        b.toolIsIce = ice;
        s.run(b, {{20, 64}, {120, 64}, {236, 64}});
        const PixelPlane& plane = s.engine.plane();
        ASSERT_EQ(plane.size(), QSize(256, 128));
        // Flakes reach at most the pen's radius plus E = J + 2R (R <= 25,
        // J <= R) from the path.
        const int reach = 20 + 3 * 25;
        int covered = 0, firstX = 256, lastX = -1;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) {
                if (pixelAt(plane, ChannelAlpha, x, y) == 0)
                    continue;
                ++covered;
                firstX = std::min(firstX, x);
                lastX = std::max(lastX, x);
                ASSERT_LE(std::abs(y - 64), reach);
                bool inRegion = false;
                for (const Rect& r : s.region.rects)
                    inRegion = inRegion || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                ASSERT_TRUE(inRegion) << x << "," << y;
            }
        EXPECT_GT(covered, 500) << ice;
        EXPECT_LT(firstX, 40);
        EXPECT_GT(lastX, 200);
        for (const Rect& r : s.region.rects) {
            EXPECT_EQ(r.left % 64, 0);
            EXPECT_EQ(r.top % 64, 0);
            EXPECT_TRUE(r.right % 64 == 0 || r.right == 256);
            EXPECT_LE(r.bottom, 128);
        }
    }
}

TEST(SnowScatterStroke, FixedSeedGivesTheSamePixels)
{
    Stroke a, b, c;
    c.engine.setNextSeed(2);
    a.run(smallBrush(), {{30, 30}, {200, 90}});
    b.run(smallBrush(), {{30, 30}, {200, 90}});
    c.run(smallBrush(), {{30, 30}, {200, 90}});
    EXPECT_TRUE(samePixels(a.engine.plane(), b.engine.plane()));
    EXPECT_FALSE(samePixels(a.engine.plane(), c.engine.plane()));
}

TEST(SnowScatterStroke, LaterStrokeClearsAlphaOnlyAndNewSizeRecreates)
{
    Stroke s;
    s.run(smallBrush(), {{60, 60}, {61, 60}});
    const PixelPlane first = s.engine.plane();
    int x0 = -1, y0 = -1;
    for (int y = 0; y < 128 && x0 < 0; ++y)
        for (int x = 0; x < 256; ++x)
            if (pixelAt(first, ChannelAlpha, x, y) > 0 && pixelAt(first, ChannelRed, x, y) > 0) {
                x0 = x;
                y0 = y;
                break;
            }
    ASSERT_GE(x0, 0);
    NodeInfo far = penPoint(NodeInfo::Begin, 5000, 5000); // every flake misses
    s.engine.OnNewPoint(far, smallBrush());
    s.engine.ScatterSegment(far, far, QSize(256, 128), s.region);
    EXPECT_EQ(pixelAt(s.engine.plane(), ChannelAlpha, x0, y0), 0);
    EXPECT_EQ(pixelAt(s.engine.plane(), ChannelRed, x0, y0), pixelAt(first, ChannelRed, x0, y0));
    s.engine.ScatterSegment(far, far, QSize(100, 50), s.region);
    EXPECT_EQ(s.engine.plane().size(), QSize(100, 50));
}

TEST(SnowScatterStroke, EmptyDocumentDoesNothing)
{
    SnowScatter engine;
    RectSet region;
    NodeInfo p = penPoint(NodeInfo::Begin, 1, 1);
    engine.OnNewPoint(p, smallBrush());
    int stamped = 0;
    engine.stampObserver = [&](float, float) { ++stamped; };
    engine.ScatterSegment(p, p, QSize(0, 10), region);
    EXPECT_EQ(stamped, 0);
    EXPECT_TRUE(region.isEmpty());
}

// Each stroke works on the brush and seed it was given when its first point
// was queued: edits on the page and strokes queued behind it change nothing.
TEST(SnowScatterStroke, QueuedStrokeKeepsItsBrushAndSeed)
{
    const std::vector<QPointF> path1{{40, 40}, {200, 50}};
    const std::vector<QPointF> path2{{50, 100}, {220, 90}};

    // Reference: each stroke stamped at once.
    SnowScatter reference;
    RectSet region;
    ScatterBrush page = smallBrush();
    auto stroke = [&](SnowScatter& e, NodeInfo first, const std::vector<QPointF>& path) {
        e.ScatterSegment(first, first, QSize(256, 128), region);
        NodeInfo end = penPoint(NodeInfo::End, path[1].x(), path[1].y());
        e.ScatterSegment(first, end, QSize(256, 128), region);
    };
    NodeInfo r1 = penPoint(NodeInfo::Begin, path1[0].x(), path1[0].y());
    reference.OnNewPoint(r1, page);
    stroke(reference, r1, path1);
    const PixelPlane referenceFirst = reference.plane();
    ScatterBrush edited = page;
    edited.toolColor = QColor(255, 0, 0);
    edited.toolScale = 40;
    edited.branchRandom = false;
    edited.takePen(80, 90, 50);
    NodeInfo r2 = penPoint(NodeInfo::Begin, path2[0].x(), path2[0].y());
    reference.OnNewPoint(r2, edited);
    stroke(reference, r2, path2);
    const PixelPlane referenceSecond = reference.plane();

    // Queued: both strokes' first points are queued, and the page edited
    // in place, before the work thread stamps either.
    SnowScatter queued;
    ScatterBrush live = smallBrush();
    NodeInfo q1 = penPoint(NodeInfo::Begin, path1[0].x(), path1[0].y());
    queued.OnNewPoint(q1, live);
    live = edited;
    NodeInfo q2 = penPoint(NodeInfo::Begin, path2[0].x(), path2[0].y());
    queued.OnNewPoint(q2, live);
    live.toolColor = QColor(0, 255, 0);
    live.toolScale = 150;
    stroke(queued, q1, path1);
    EXPECT_TRUE(samePixels(queued.plane(), referenceFirst));
    stroke(queued, q2, path2);
    EXPECT_TRUE(samePixels(queued.plane(), referenceSecond));

    // The second stroke alone starts from the same seed: how many flakes
    // the first one drew does not matter.
    SnowScatter alone;
    NodeInfo a1 = penPoint(NodeInfo::Begin, path1[0].x(), path1[0].y());
    alone.OnNewPoint(a1, page);
    NodeInfo a2 = penPoint(NodeInfo::Begin, path2[0].x(), path2[0].y());
    alone.OnNewPoint(a2, edited);
    stroke(alone, a2, path2);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(pixelAt(alone.plane(), ChannelAlpha, x, y), pixelAt(referenceSecond, ChannelAlpha, x, y));
            if (pixelAt(alone.plane(), ChannelAlpha, x, y) > 0) {
                ASSERT_EQ(pixelAt(alone.plane(), ChannelRed, x, y), pixelAt(referenceSecond, ChannelRed, x, y));
            }
        }
}

TEST(SnowScatterStroke, BlendLaysTheFlakesOverTheBaseOnlyWhereTheyAre)
{
    Stroke s;
    ScatterBrush b = smallBrush();
    b.takePen(90, 100, 100);
    b.toolScale = 15;
    b.disperScale = 15;
    b.flakeSizeLimit = 30;
    s.run(b, {{30, 40}, {90, 110}, {160, 70}, {230, 120}}, QSize(256, 160));
    PixelPlane base = rgbaPlane(256, 160, 30, 255);
    PixelPlane target = base;
    ASSERT_TRUE(s.engine.BlendResult(s.region, base, target, nullptr));
    int changed = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool flake = pixelAt(s.engine.plane(), ChannelAlpha, x, y) > 0;
            const bool differs = pixelAt(target, ChannelRed, x, y) != 30;
            if (differs) {
                ++changed;
                ASSERT_TRUE(flake) << x << "," << y;
            }
            ASSERT_EQ(pixelAt(target, ChannelAlpha, x, y), 255);
        }
    EXPECT_GT(changed, 1000);

    QImage picture(256, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y, qRgb(pixelAt(target, ChannelRed, x, y), pixelAt(target, ChannelGreen, x, y),
                                        pixelAt(target, ChannelBlue, x, y)));
    ASSERT_TRUE(picture.save(QDir(FiltersTest::artifactsDir()).filePath(QStringLiteral("snow_scatter_stroke.png"))));
}

// ---------------------------------------------------------------- the page

struct PageFixture : ::testing::Test
{
    ScatterToolPage page;

    void SetUp() override
    {
        page.resize(320, 480);
        page.show();
        page.tabs()->setCurrentIndex(1);
    }
    template <class T>
    T* find(const char* name) const
    {
        T* w = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QCheckBox* box(const char* stem, int level) const
    {
        return find<QCheckBox>((QByteArray(stem) + QByteArray::number(level)).constData());
    }
    // Clicks a check box as a person would.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }
    // Types a value into a row's spin box and presses Enter.
    void type(GUI::ZeltoParam* row, int value)
    {
        QSpinBox* spin = row->spinBox();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    // Only "Twig" of `level` checked, Randomize off.
    void onlyTwig(int level)
    {
        ScatterBrush b;
        b.branchRandom = false;
        for (int i = 0; i < 4; ++i)
            b.structure.levels[i] = {false, i + 1 == level, 0.5f};
        page.showBrush(b);
    }
};

TEST_F(PageFixture, UncheckingTheLastTwigChecksTheFirstAndFollowsTheRule)
{
    onlyTwig(2);
    QSignalSpy changed(&page, &ScatterToolPage::scatterParamsChanged);
    click(box("vIsTwig_", 2));
    EXPECT_FALSE(box("vIsTwig_", 2)->isChecked());
    EXPECT_TRUE(box("vIsTwig_", 1)->isChecked());
    EXPECT_TRUE(find<QSlider>("vTwigLen_1")->isEnabled());
    EXPECT_TRUE(find<QSpinBox>("vTwigBox_1")->isEnabled());
    EXPECT_FALSE(find<QSlider>("vTwigLen_2")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("vTwigBox_2")->isEnabled());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PageFixture, UncheckingTheFirstTwigAloneChecksItsEdge)
{
    onlyTwig(1);
    click(box("vIsTwig_", 1));
    EXPECT_FALSE(box("vIsTwig_", 1)->isChecked());
    EXPECT_TRUE(box("vIsEdge_", 1)->isChecked());
    EXPECT_FALSE(find<QSlider>("vTwigLen_1")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("vTwigBox_1")->isEnabled());
}

TEST_F(PageFixture, UncheckingAnEdgeWhileATwigStaysChangesNothingElse)
{
    ScatterBrush b;
    b.branchRandom = false;
    b.structure.levels[2].edge = true;
    page.showBrush(b);
    click(box("vIsEdge_", 3));
    EXPECT_FALSE(box("vIsEdge_", 3)->isChecked());
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FALSE(box("vIsEdge_", level)->isChecked()) << level;
        EXPECT_EQ(box("vIsTwig_", level)->isChecked(), level <= 2) << level;
    }
}

TEST_F(PageFixture, RandomizeDisablesTheGridButNotTheBranchShift)
{
    onlyTwig(3);
    QCheckBox* random = find<QCheckBox>("vBranchRandom");
    click(random);
    EXPECT_TRUE(random->isChecked());
    EXPECT_FALSE(page.structureGrid()->isEnabled());
    EXPECT_TRUE(find<GUI::ZeltoParam>("vBranchShift")->isEnabled());
    click(random);
    EXPECT_TRUE(page.structureGrid()->isEnabled());
    EXPECT_TRUE(find<QSlider>("vTwigLen_3")->isEnabled());
    EXPECT_FALSE(find<QSlider>("vTwigLen_1")->isEnabled());
}

TEST_F(PageFixture, EditedWidgetsReachTheBrushAtTheNextRead)
{
    ScatterBrush brush;
    page.showBrush(brush);
    page.tabs()->setCurrentIndex(2);
    QSignalSpy changed(&page, &ScatterToolPage::scatterParamsChanged);
    type(find<GUI::ZeltoParam>("vDisperScale"), 12);
    type(find<GUI::ZeltoParam>("vToolRndAlpha"), 90);
    type(find<GUI::ZeltoParam>("vToolRndZProj"), 75);
    EXPECT_GE(changed.count(), 2);
    page.tabs()->setCurrentIndex(1);
    click(find<QCheckBox>("vBranchRandom"));
    find<QSpinBox>("vTwigBox_2")->setValue(35);
    page.tabs()->setCurrentIndex(0);
    QGroupBox* ice = find<QGroupBox>("vToolIsIce");
    ice->setFocus();
    QTest::keyClick(ice, Qt::Key_Space);
    EXPECT_EQ(brush.disperScale, 75); // the brush follows only when read
    page.readBrush(brush, 120, 30, 70);
    EXPECT_EQ(brush.disperScale, 12);
    EXPECT_EQ(brush.randomAlpha, 90);
    EXPECT_EQ(brush.randomZProj, 75);
    EXPECT_FALSE(brush.branchRandom);
    EXPECT_EQ(find<QSlider>("vTwigLen_2")->value(), 35);
    EXPECT_FLOAT_EQ(brush.structure.levels[1].twigLength, 0.35f);
    EXPECT_FLOAT_EQ(brush.scatterRadius, 60.0f);
    EXPECT_FLOAT_EQ(brush.scatterDensity, 0.3f);
    EXPECT_FLOAT_EQ(brush.toolOpacity, 0.7f);
    EXPECT_FALSE(brush.toolIsIce);
}

TEST_F(PageFixture, ShowingClampsAndTheNextReadTakesTheShownValue)
{
    ScatterBrush brush;
    brush.toolScale = 500;
    brush.toolAngle = 100;
    brush.structure.levels[0].twigLength = 3.0f;
    brush.toolColor = QColor(10, 20, 30);
    page.showBrush(brush);
    EXPECT_EQ(find<GUI::ZeltoParam>("vToolScale")->intValue(), 150);
    EXPECT_EQ(find<GUI::ZeltoAngleParam>("vToolAngle")->value(), -80);
    EXPECT_EQ(find<QSpinBox>("vTwigBox_1")->value(), 150);
    EXPECT_EQ(find<GUI::colorButton>("vToolColor")->color(), QColor(10, 20, 30));
    page.readBrush(brush, 500, 20, 100);
    EXPECT_EQ(brush.toolScale, 150);
    EXPECT_EQ(brush.toolAngle, -80);
    EXPECT_FLOAT_EQ(brush.structure.levels[0].twigLength, 1.5f);
    EXPECT_EQ(brush.toolColor, QColor(10, 20, 30));
}

struct PenRecorder : PenEditor
{
    std::vector<std::tuple<char, int, int>> calls;
    void setPenSize(int slot, int n) override { calls.emplace_back('s', slot, n); }
    void setHardness(int slot, int n) override { calls.emplace_back('h', slot, n); }
    void setPressure(int slot, int n) override { calls.emplace_back('p', slot, n); }
    void setOpacity(int slot, int n) override { calls.emplace_back('o', slot, n); }
    void setPenParams(int, int, int) override {}
    void setCurrentPen(int) override {}
    void setCursorMode(int) override {}
};

TEST_F(PageFixture, ToolResetShowsTheDefaultsAndSetsTheScatterPen)
{
    ScatterBrush brush;
    brush.flakeSizeLimit = 33;
    brush.toolScale = 20;
    brush.branchRandom = false;
    brush.toolIsIce = false;
    brush.structure.levels[3].twig = true;
    page.showBrush(brush);
    QSignalSpy reset(&page, &ScatterToolPage::toolResetClicked);
    click(page.resetButton());
    ASSERT_EQ(reset.count(), 1);
    PenRecorder pen;
    page.resetTool(brush, &pen);
    EXPECT_EQ(brush.flakeSizeLimit, 33);
    EXPECT_TRUE(find<QCheckBox>("vBranchRandom")->isChecked());
    EXPECT_EQ(find<GUI::ZeltoParam>("vBranchShift")->intValue(), 0);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(find<QSlider>(("vTwigLen_" + std::to_string(level)).c_str())->value(), 70);
        EXPECT_EQ(box("vIsTwig_", level)->isChecked(), level <= 2);
        EXPECT_FALSE(box("vIsEdge_", level)->isChecked());
    }
    const std::pair<const char*, int> rows[] = {{"vToolScale", 60},    {"vToolIceDensity", 80}, {"vDisperColor", 15},
                                                {"vDisperScale", 75},  {"vDisperAngle", 90},    {"vToolRndZProj", 50},
                                                {"vToolRndBlur", 60},  {"vToolRndAlpha", 40}};
    for (const auto& row : rows)
        EXPECT_EQ(find<GUI::ZeltoParam>(row.first)->intValue(), row.second) << row.first;
    EXPECT_EQ(find<GUI::ZeltoAngleParam>("vToolAngle")->value(), 0);
    EXPECT_TRUE(find<QGroupBox>("vToolIsIce")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("vToolIceSmooth")->isChecked());
    EXPECT_EQ(find<GUI::colorButton>("vToolColor")->color(), QColor(230, 230, 255));
    const std::vector<std::tuple<char, int, int>> expected{{'s', 7, 500}, {'p', 7, 20}, {'o', 7, 100}};
    EXPECT_EQ(pen.calls, expected);
}

TEST_F(PageFixture, CaptionsAreTheEnglishTexts)
{
    EXPECT_EQ(page.tabs()->tabText(0), QStringLiteral("Option"));
    EXPECT_EQ(page.tabs()->tabText(1), QStringLiteral("Structure"));
    EXPECT_EQ(page.tabs()->tabText(2), QStringLiteral("Variations"));
    EXPECT_EQ(page.resetButton()->text(), QStringLiteral("Tool Reset"));
    EXPECT_EQ(find<QGroupBox>("vToolIsIce")->title(), QStringLiteral("As Ice"));
    EXPECT_EQ(find<QCheckBox>("vBranchRandom")->text(), QStringLiteral("Randomize"));
}

// Marks every text it is asked for in the context "Snow".
struct SnowMarker : QTranslator
{
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QLatin1String(context) == QLatin1String("Snow") ? QStringLiteral("~") + QLatin1String(source)
                                                                : QString();
    }
};

TEST_F(PageFixture, CaptionsComeFromTheSnowContextAgainAfterALanguageChange)
{
    SnowMarker marker;
    QCoreApplication::installTranslator(&marker);
    page.retranslate();
    QCoreApplication::removeTranslator(&marker);
    EXPECT_EQ(page.tabs()->tabText(1), QStringLiteral("~Structure"));
    EXPECT_EQ(page.resetButton()->text(), QStringLiteral("~Tool Reset"));
    EXPECT_EQ(find<QGroupBox>("vToolIsIce")->title(), QStringLiteral("~As Ice"));
    EXPECT_EQ(find<QCheckBox>("vToolIceSmooth")->text(), QStringLiteral("~Smoothing"));
    EXPECT_EQ(find<GUI::ZeltoAngleParam>("vToolAngle")->text(), QStringLiteral("~Rotation"));
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    for (const char* caption : {"~Color", "~Twig Length", "~Random Z-Projection", "~Branch Shift"}) {
        const bool shown = std::any_of(labels.begin(), labels.end(),
                                       [&](const QLabel* l) { return l->text() == QLatin1String(caption); });
        EXPECT_TRUE(shown) << caption;
    }
    // The edge and twig columns show pictograms, named by their tool tips.
    EXPECT_EQ(find<QLabel>("labelEdge")->toolTip(), QStringLiteral("~Edge"));
    EXPECT_EQ(find<QLabel>("labelTwig")->toolTip(), QStringLiteral("~Twig"));
}

// Every widget of the page explains itself in the status bar with its own
// hint of the context "Snow"; the four levels share their column's hints.
TEST_F(PageFixture, StatusTipsComeFromTheSnowContext)
{
    SnowMarker marker;
    QCoreApplication::installTranslator(&marker);
    page.retranslate();
    QCoreApplication::removeTranslator(&marker);
    std::vector<std::pair<std::string, const char*>> tips = {
        {"widgetColor", "ToolBaseColor_HINT"},
        {"vToolScale", "ToolBaseSize_HINT"},
        {"vToolAngle", "ToolBaseRotate_HINT"},
        {"vToolIsIce", "ToolIceGroup_HINT"},
        {"vToolIceDensity", "ToolSkeletonIcing_HINT"},
        {"vToolIceSmooth", "Smoothing_ToolIce_HINT"},
        {"vBranchRandom", "ToolStructRandomize_HINT"},
        {"vBranchShift", "ToolBranchShift_HINT"},
        {"labelEdge", "ToolEdgeCheck_HINT"},
        {"labelTwig", "ToolTwigCheck_HINT"},
        {"label_3", "ToolTwigLength_HINT"},
        {"vBranchCount", "ToolBranchCount_HINT"},
        {"btnToolReset", "ToolStructReset_HINT"},
        {"vDisperColor", "ToolColorDeviate_HINT"},
        {"vDisperScale", "ToolSizeDeviate_HINT"},
        {"vDisperAngle", "ToolRotateDeviate_HINT"},
        {"vToolRndZProj", "Random Z-Projection_HINT"},
        {"vToolRndBlur", "Random Blur_HINT"},
        {"vToolRndAlpha", "Opacity Variation_HINT"},
    };
    for (const std::string level : {"1", "2", "3", "4"}) {
        tips.emplace_back("vIsEdge_" + level, "ToolEdgeCheck_HINT");
        tips.emplace_back("vIsTwig_" + level, "ToolTwigCheck_HINT");
        tips.emplace_back("vTwigLen_" + level, "ToolTwigLength_HINT");
        tips.emplace_back("vTwigBox_" + level, "ToolTwigLength_HINT");
    }
    for (const auto& t : tips) {
        QWidget* w = find<QWidget>(t.first.c_str());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->statusTip(), QStringLiteral("~") + QLatin1String(t.second)) << t.first;
    }
    EXPECT_EQ(find<QSlider>("vBranchCount")->toolTip(), QStringLiteral("~Branch Count"));
}

// The form's fixed details: the colour row, the hidden level count, the
// inner tabs and what takes keyboard focus.
TEST_F(PageFixture, FormDetailsOfTheColourRowLevelCountAndTabs)
{
    auto* colour = find<GUI::colorButton>("vToolColor");
    EXPECT_EQ(colour->parentWidget(), find<QWidget>("widgetColor"));
    EXPECT_EQ(find<QLabel>("label4")->buddy(), colour);
    EXPECT_EQ(colour->minimumSize(), QSize(48, 24));
    EXPECT_EQ(colour->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(find<QGroupBox>("vToolIsIce")->isFlat());

    auto* count = find<QSlider>("vBranchCount");
    EXPECT_TRUE(count->isHidden());
    EXPECT_EQ(count->orientation(), Qt::Vertical);
    EXPECT_EQ(count->minimum(), 1);
    EXPECT_EQ(count->maximum(), 4);
    EXPECT_EQ(count->value(), 2);
    EXPECT_TRUE(count->invertedAppearance());

    QTabWidget* tabs = page.tabs();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("tabToolOption"));
    EXPECT_EQ(tabs->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(tabs->property("zeltoShape").toString(), QStringLiteral("BorderNone"));
    const char* pages[] = {"tabOption", "tabStruct", "tabVariation"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tabs->widget(i)->objectName(), QLatin1String(pages[i]));

    // The grid: the level count left of the edge and twig columns.
    auto* grid = qobject_cast<QGridLayout*>(find<QWidget>("widgetStruct")->layout());
    ASSERT_TRUE(grid);
    struct Cell
    {
        const char* name;
        int row, column;
    } cells[] = {{"labelEdge", 0, 1},  {"labelTwig", 0, 2}, {"label_3", 0, 3},    {"vBranchCount", 1, 0},
                 {"vIsEdge_1", 1, 1},  {"vIsTwig_1", 1, 2}, {"vTwigLen_1", 1, 3}, {"vTwigBox_1", 1, 4},
                 {"vIsEdge_4", 4, 1},  {"vTwigBox_4", 4, 4}};
    for (const Cell& c : cells) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(find<QWidget>(c.name)), &row, &column, &rows, &columns);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.row, c.column)) << c.name;
    }
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(find<QSlider>(("vTwigLen_" + std::to_string(level)).c_str())->focusPolicy(), Qt::NoFocus);
}

// A style that answers the colour-button width metric with a set value.
class ColourWidthStyle : public QProxyStyle
{
public:
    explicit ColourWidthStyle(int width) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_width(width)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == QStyle::PixelMetric(QStyle::PM_CustomBase + 24))
            return m_width;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_width;
};

// Wide colour buttons of the skin fix the colour button's width; a narrow
// answer (or a foreign style's 0) leaves the designed minimum.
TEST(ScatterToolPageStyle, ColourButtonTakesTheSkinsWidthFrom51)
{
    const QString oldStyle = QApplication::style()->objectName();
    const struct
    {
        int metric;
        int minimum, maximum;
    } cases[] = {{62, 62, 62}, {51, 51, 51}, {50, 48, QWIDGETSIZE_MAX}, {0, 48, QWIDGETSIZE_MAX}};
    for (const auto& c : cases) {
        QApplication::setStyle(new ColourWidthStyle(c.metric));
        ScatterToolPage page;
        auto* colour = page.findChild<GUI::colorButton*>(QStringLiteral("vToolColor"));
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->minimumWidth(), c.minimum) << c.metric;
        EXPECT_EQ(colour->maximumWidth(), c.maximum) << c.metric;
    }
    if (QStyle* restored = QStyleFactory::create(oldStyle))
        QApplication::setStyle(restored);
}

// A stroke painted after a page edit uses the edit; an edit during the
// stroke does not reach it.
TEST_F(PageFixture, StrokeTakesThePageAtItsStartOnly)
{
    ScatterBrush brush = smallBrush();
    page.showBrush(brush);
    page.tabs()->setCurrentIndex(2);
    type(find<GUI::ZeltoParam>("vDisperColor"), 0);
    SnowScatter engine;
    RectSet region;
    page.readBrush(brush, 40, 60, 100);
    NodeInfo first = penPoint(NodeInfo::Begin, 60, 60);
    engine.OnNewPoint(first, brush);
    EXPECT_EQ(engine.strokeJob(), nullptr);
    engine.ScatterSegment(first, first, QSize(128, 128), region);
    type(find<GUI::ZeltoParam>("vDisperColor"), 60);
    page.readBrush(brush, 40, 60, 100);
    NodeInfo next = penPoint(NodeInfo::End, 90, 70);
    engine.OnNewPoint(next, brush);
    engine.ScatterSegment(first, next, QSize(128, 128), region);
    ASSERT_NE(engine.strokeJob(), nullptr);
    EXPECT_EQ(engine.strokeJob()->brush.disperColor, 0);
}

} // namespace

// ---------------------------------------------------------------- constants

TEST(SnowStamp, OpacityFloorIsTheSmallerOfATenthAndHalfTheBaseOpacity)
{
    // With the widest variation the drawn opacity often falls below the
    // floor, so the faintest of many full-coverage stamps shows it.
    struct Case
    {
        float toolOpacity;
        int faintest; // alpha byte: 255 x min(0.1, toolOpacity / 2)
    };
    const Case cases[] = {{1.0f, 26}, {0.3f, 26}, {0.2f, 26}, {0.16f, 20}, {0.1f, 13}};
    for (const Case& c : cases) {
        ScatterWork work = discWork();
        ScatterBrush b = plainBrush(2);
        b.toolOpacity = c.toolOpacity;
        b.randomAlpha = 100;
        int lo = 255;
        std::uint32_t seed = 3;
        for (int i = 0; i < 400; ++i) {
            PixelPlane plane = rgbaPlane(8, 8);
            stampFlake(4.0f, 4.0f, b, work, seed, plane);
            lo = std::min(lo, int(pixelAt(plane, ChannelAlpha, 4, 4)));
        }
        EXPECT_EQ(lo, c.faintest) << "base opacity " << c.toolOpacity;
    }
}

TEST(SnowScatterSpacing, LowDensitySpreadsThePositionsAtMostTenfold)
{
    // Pen 20 and flakes of diameter 30: the plain spacing is 15 and q is
    // half the density; below q = 1 the spacing grows by 1 / sqrt(q), but
    // never beyond ten times (density 2 % is where the cap begins).
    struct Case
    {
        int density;
        float spacing;
    };
    const Case cases[] = {{1, 150.0f}, {2, 150.0f}, {3, 122.474f}, {8, 75.0f}, {50, 30.0f}, {100, 21.2132f}};
    for (const Case& c : cases) {
        SnowScatter engine;
        std::vector<float> xs;
        RectSet region;
        const NodeInfo first = beginStroke(engine, spacingBrush(20, c.density, 15, 0), 10, 20, QSize(64, 64), region);
        engine.stampObserver = [&](float x, float) { xs.push_back(x); };
        engine.ScatterSegment(first, penPoint(NodeInfo::Continue, 1010, 20), QSize(64, 64), region);
        ASSERT_FALSE(xs.empty()) << c.density;
        EXPECT_NEAR(xs.front() - 10.0f, c.spacing, 0.01f) << "density " << c.density;
    }
}

TEST(SnowScatterStroke, IceSeedIsTheScatterDrawModuloTenThousand)
{
    // A stroke start whose first scatter draw is well above 9999: the flake
    // is iced with that draw modulo 10000, then stamped from the advanced
    // seed.
    std::uint32_t start = 1;
    while (EffectRandom{start}.draw() < 20000 || EffectRandom{start}.draw() % 10000 < 5000)
        ++start;
    ScatterBrush b = smallBrush();
    b.toolIsIce = true;
    b.branchRandom = false;
    Stroke s;
    s.engine.setNextSeed(start);
    s.run(b, {{100, 64}});

    auto modelled = [&](int reduce) {
        const ScatterBrush used = b.inRanges();
        const ScatterStep step = scatterStep(used);
        ScatterWork work;
        synthesizeSnowflake(work.flakeImage, used.armCount, used.structure, step.arm, step.thickness);
        EffectRandom r{start};
        const int draw = r.draw();
        std::uint32_t seed = r.state;
        buildIceCrystal(work.flakeImage, draw % reduce, used.toolIceSmooth, float(used.toolIceDensity) / 100.0f,
                        work.ice);
        PixelPlane plane = rgbaPlane(256, 128);
        stampFlake(100.0f, 64.0f, used, work, seed, plane);
        return plane;
    };
    const PixelPlane expected = modelled(10000);
    EXPECT_TRUE(samePixels(s.engine.plane(), expected));
    // The fixture tells the reduced seed from the draw itself.
    EXPECT_FALSE(samePixels(modelled(100000), expected));
}
