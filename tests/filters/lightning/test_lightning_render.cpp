// The lightning's render on whole images: pictures pinned by checksums
// (reviewed by eye once, saved under build/artifacts), fixed seeds, the
// composition rules, the glow's colour and reach, and unfinished renders.

#include "FiltersTestSupport.h"
#include "LightningTestSupport.h"

#include "filters/files/StrokesFile.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/SimdLevel.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using namespace Zelto::DataStorage;
using namespace LightningTest;

namespace {

// A gradient (red across, green down, blue 60), opaque.
PixelPlane::ptr_t gradient(int w, int h, std::int32_t type)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / (w - 1), y * 255 / (h - 1), 60, 255));
    return fromImage(image, type);
}

// A small forked bolt, one line drawn upward and one running off the image.
TrunkList smallTree()
{
    return {Trunk{128, 4, 116, 60}, Trunk{116, 60, 136, 120}, Trunk{136, 120, 120, 176}, Trunk{116, 60, 70, 100},
            Trunk{40, 170, 52, 70},  Trunk{220, 30, 300, 90}};
}

Lightning::Params defaults(TrunkList lines)
{
    Lightning::Params p = Lightning::Params::defaults();
    p.lines = std::move(lines);
    return p;
}

struct Renderer
{
    Lightning effect{1};

    // As the job flow does: the parameters are remembered when the job is
    // filled and taken when the work thread picks it up.
    PixelPlane render(const PixelPlane& source, const Lightning::Params& params)
    {
        effect.currentParams() = params;
        effect.RememberLastRun();
        effect.TakeLastRun();
        PixelPlane result(source.channelMask(), source.commonType(), source.size());
        effect.Render(source, DataChannel(), result);
        return result;
    }
};

TrunkList lineSet(int n, int width, int height)
{
    TrunkList lines;
    QString type;
    const QString path = QStringLiteral(":/trunks/Resources/Trunks/%1.xml").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(StrokesFile::readTrunkList(path, width, height, lines, &type)) << path.toStdString();
    return lines;
}

// The bounding box of the pixels where a and b differ (empty when none).
Rect changedBox(const PixelPlane& a, const PixelPlane& b)
{
    const QImage ia = toImage(a), ib = toImage(b);
    Rect box(ia.width(), ia.height(), 0, 0);
    for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x)
            if (ia.pixel(x, y) != ib.pixel(x, y))
                box = Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1));
    return box;
}

} // namespace

// The largest difference of two pictures' 8-bit values, over every channel.
int maxDifference(const PixelPlane& a, const PixelPlane& b)
{
    const QImage ia = toImage(a), ib = toImage(b);
    int most = 0;
    for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((ia.pixel(x, y) >> shift) & 0xFF) - int((ib.pixel(x, y) >> shift) & 0xFF)));
    return most;
}

// Pictures are pinned on the plain kernels: the vector forms of the 8-bit
// blend kernels round differently and depend on the processor.
class LightningRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setCpuSimdLevelOverride(0);
        setCpuHasAvx512Override(0);
    }
    void TearDown() override
    {
        setCpuSimdLevelOverride(-1);
        setCpuHasAvx512Override(-1);
    }
    Wiring wiring;
    Renderer renderer;
};

// Same picture at every depth, pinned once the pictures were looked at:
// a white bolt added to the background, its glow painted in plain colour.
TEST_F(LightningRenderTest, SyntheticImageAtEveryDepthMatchesItsGolden)
{
    struct Case
    {
        std::int32_t type;
        const char* artifact;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {ElemU8, "lightning_render_u8.png", 0x4af83614693f332bull},
        {ElemU16, "lightning_render_u16.png", 0x9da9d56a969b4f7dull},
        {ElemF32, "lightning_render_f32.png", 0xaea88aaae3231f16ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.artifact);
        const PixelPlane::ptr_t source = gradient(256, 192, c.type);
        Lightning::Params p = defaults(smallTree());
        p.StrikeType = false;
        const PixelPlane first = renderer.render(*source, p);
        const PixelPlane second = renderer.render(*source, p);
        EXPECT_TRUE(samePixels(first, second)) << "fixed seeds: the same inputs give the same pixels";
        EXPECT_FALSE(samePixels(first, *source));
        EXPECT_EQ(renderer.effect.renderParams().Size, 60) << "a finished render keeps the record valid";
        saveArtifact(toImage(first), c.artifact);
        EXPECT_EQ(planeChecksum(first), c.golden) << std::hex << planeChecksum(first);
        // The processor's vector kernels agree within one 8-bit step.
        setCpuSimdLevelOverride(-1);
        setCpuHasAvx512Override(-1);
        EXPECT_LE(maxDifference(renderer.render(*source, p), first), 1);
        setCpuSimdLevelOverride(0);
        setCpuHasAvx512Override(0);
    }
}

TEST_F(LightningRenderTest, BuiltInSetOnTheSampleImageMatchesItsGolden)
{
    const QImage sample(QStringLiteral(ZELTO_SOURCE_DIR "/resources/sample/landscape.png"));
    ASSERT_FALSE(sample.isNull());
    const PixelPlane::ptr_t source = fromImage(sample, ElemU8);
    Lightning::Params p = defaults(lineSet(5, sample.width(), sample.height()));
    ASSERT_EQ(p.lines.size(), 534u);
    const PixelPlane result = renderer.render(*source, p);
    saveArtifact(toImage(result), "lightning_sample_set05.png");
    EXPECT_EQ(planeChecksum(result), 0x73fbf726697eddb0ull) << std::hex << planeChecksum(result);
    // On a picture this small the default glow merges into one cloud; a
    // faint, narrow glow shows the bolts themselves.
    Lightning::Params faint = p;
    faint.Halo = 3;
    faint.Sigma = 2;
    faint.StrikeType = false;
    const PixelPlane bolts = renderer.render(*source, faint);
    saveArtifact(toImage(bolts), "lightning_sample_set05_faint_glow.png");
    EXPECT_EQ(planeChecksum(bolts), 0x46976ae4d490ea9bull) << std::hex << planeChecksum(bolts);
    // Set 05 starts at 0.398 of the width: the left part keeps its pixels.
    const int h = sample.height(), w = sample.width();
    EXPECT_GT(changedBox(result, *source).left, w / 5);

    // Loading the set again gives the same lines and so the same picture;
    // another seed changes it.
    Lightning::Params again = defaults(lineSet(5, w, h));
    EXPECT_EQ(again.lines, p.lines);
    EXPECT_TRUE(samePixels(renderer.render(*source, again), result));
    again.RandomSeed = 1;
    EXPECT_FALSE(samePixels(renderer.render(*source, again), result));
}

// The clearing, the blur, the masks and the composition run on the worker
// pool: one thread and every core give the same pixels, on fresh buffers and
// on buffers a render before left, on widths and heights of whole tiles and
// one more.
TEST_F(LightningRenderTest, OneThreadAndAllCoresGiveTheSamePixels)
{
    const QImage sample(QStringLiteral(ZELTO_SOURCE_DIR "/resources/sample/landscape.png"));
    ASSERT_FALSE(sample.isNull());
    struct Case
    {
        const char* name;
        PixelPlane::ptr_t source;
        Lightning::Params params;
        std::uint64_t golden; // 0: none pinned
    };
    Lightning::Params set05 = defaults(lineSet(5, sample.width(), sample.height()));
    Lightning::Params faint = set05;
    faint.Halo = 3;
    faint.Sigma = 2;
    faint.StrikeType = false;
    Lightning::Params added = defaults(smallTree());
    added.StrikeType = false;
    const TrunkList edges{Trunk{128, 0, 128, 128}, Trunk{0, 128, 128, 128}, Trunk{64, 0, 20, 100}};
    Lightning::Params onEdges = defaults(edges);
    Lightning::Params onEdgesWide = onEdges;
    onEdgesWide.Sigma = 40;
    std::vector<Case> cases = {
        {"set 05 on the sample", fromImage(sample, ElemU8), set05, 0x73fbf726697eddb0ull},
        {"set 05, faint glow", fromImage(sample, ElemU8), faint, 0x46976ae4d490ea9bull},
        {"small tree, 8 bits", gradient(256, 192, ElemU8), added, 0x4af83614693f332bull},
        {"small tree, 16 bits", gradient(256, 192, ElemU16), added, 0x9da9d56a969b4f7dull},
        {"small tree, float", gradient(256, 192, ElemF32), added, 0xaea88aaae3231f16ull},
        {"tile edges, 128 x 128", gradient(128, 128, ElemU8), onEdges, 0},
        {"tile edges, 129 x 129", gradient(129, 129, ElemU8), onEdges, 0},
        {"tile edges, 129 x 129, wide glow", gradient(129, 129, ElemU8), onEdgesWide, 0},
    };
    Bolt::DrawBuffers warmOne, warmAll;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto render = [&](unsigned threads, Bolt::DrawBuffers& buffers) {
            Lightning::Params p = c.params;
            PixelPlane result(c.source->channelMask(), c.source->commonType(), c.source->size());
            EXPECT_EQ(Lightning::renderRecord(p, *c.source, result, buffers, nullptr, threads),
                      Lightning::Outcome::Composed);
            return result;
        };
        Bolt::DrawBuffers freshOne, freshAll;
        const PixelPlane one = render(1, freshOne);
        EXPECT_FALSE(samePixels(one, *c.source)) << "the case draws something";
        if (c.golden) {
            EXPECT_EQ(planeChecksum(one), c.golden) << std::hex << planeChecksum(one);
        }
        EXPECT_TRUE(samePixels(render(0, freshAll), one)) << "all cores on fresh buffers";
        EXPECT_TRUE(samePixels(render(1, warmOne), one)) << "one thread on buffers the case before left";
        EXPECT_TRUE(samePixels(render(0, warmAll), one)) << "all cores on buffers the case before left";
    }
}

// Normal blending replaces the background in proportion to the mask, the
// additive rule adds the colour over it (saturating in 8 bits); both weigh
// by the background's alpha, and the alpha becomes the union with the mask.
TEST_F(LightningRenderTest, CompositionRules)
{
    DataChannel mask(4, 1, ElemU8);
    const std::uint8_t m[4] = {0, 64, 128, 255};
    setData(mask, mask.rect(), m, 4);
    const QColor colour(200, 40, 255);
    // Relative values: background x1 with alpha a1, colour x2, mask mm.
    auto normal = [](double x1, double a1, double x2, double mm) {
        return (x1 * a1 * (1 - mm) + x2 * mm) / (a1 + mm - a1 * mm);
    };
    auto plus = [](double x1, double a1, double x2, double mm) {
        const double r = (x1 * a1 * (1 - mm) + (x1 + x2) * a1 * mm + x2 * mm * (1 - a1)) / (a1 + mm - a1 * mm);
        return std::min(r, 1.0);
    };
    for (bool isNormal : {true, false}) {
        for (int alpha : {255, 128}) {
            SCOPED_TRACE(std::string(isNormal ? "normal" : "plus") + " over alpha " + std::to_string(alpha));
            const PixelPlane::ptr_t source = FiltersTest::makePlane(4, 1, 100, std::uint8_t(alpha));
            PixelPlane result(*source);
            ASSERT_TRUE(Lightning::composeColour(Rect(0, 0, 4, 1), *source, result, mask, colour, isNormal, nullptr));
            for (int x = 0; x < 4; ++x) {
                const double a1 = alpha / 255.0, mm = m[x] / 255.0;
                const double r = isNormal ? normal(100 / 255.0, a1, 200 / 255.0, mm) : plus(100 / 255.0, a1, 200 / 255.0, mm);
                EXPECT_NEAR(FiltersTest::pixelAt(result, 2, x, 0), 255 * r, 1) << x;
                EXPECT_NEAR(FiltersTest::pixelAt(result, ChannelAlpha, x, 0), 255 * (a1 + mm - a1 * mm), 1) << x;
            }
        }
    }
    // Outside the rectangle nothing changes.
    const PixelPlane::ptr_t source = FiltersTest::makePlane(4, 1, 100, 255);
    PixelPlane result(*source);
    ASSERT_TRUE(Lightning::composeColour(Rect(0, 0, 2, 1), *source, result, mask, colour, true, nullptr));
    EXPECT_EQ(FiltersTest::pixelAt(result, 2, 3, 0), 100);
}

// On a grey picture only the alpha takes the mask; no colour is painted.
TEST_F(LightningRenderTest, GreyImageChangesOnlyItsAlpha)
{
    PixelPlane grey(0x2002u, ElemU8, QSize(64, 48));
    const std::uint8_t g = 90, a = 0;
    grey.channelRW(1)->fillRect(grey.rect(), &g);
    grey.channelRW(ChannelAlpha)->fillRect(grey.rect(), &a);
    Lightning::Params p = defaults({Trunk{30, 2, 34, 40}});
    p.Halo = 0;
    const PixelPlane result = renderer.render(grey, p);
    std::uint8_t v = 0;
    EXPECT_TRUE(result.channel(1)->isUniformRect(grey.rect(), &v) && v == g);
    EXPECT_FALSE(result.channel(ChannelAlpha)->isUniformRect(grey.rect(), &v)) << "the bolt shows in the alpha";
    EXPECT_EQ(FiltersTest::pixelAt(result, ChannelAlpha, 0, 47), 0);
}

TEST_F(LightningRenderTest, GlowTakesTheBoltColourWithoutItsOwnAndReachesTheBlurMargin)
{
    const PixelPlane::ptr_t source = gradient(200, 160, ElemU8);
    Lightning::Params p = defaults({Trunk{100, 20, 104, 100}});
    p.Color = QColor(255, 220, 120);
    p.GlowColor = QColor::fromRgba(0u);
    const PixelPlane unset = renderer.render(*source, p);
    p.GlowColor = p.Color;
    EXPECT_TRUE(samePixels(renderer.render(*source, p), unset));
    p.GlowColor = QColor(0, 0, 255);
    EXPECT_FALSE(samePixels(renderer.render(*source, p), unset));

    // The glow spreads the change beyond the bolt's own pixels, never past
    // the blur margin 3 x (Sigma + 1) around the stamps (which reach a few
    // pixels beyond what they visibly change).
    p.Halo = 0;
    const Rect bare = changedBox(renderer.render(*source, p), *source);
    p.Halo = 40;
    p.Sigma = 5;
    const PixelPlane glowing = renderer.render(*source, p);
    const Rect glow = changedBox(glowing, *source);
    EXPECT_LT(glow.left, bare.left);
    EXPECT_GT(glow.bottom, bare.bottom);
    const int reach = 3 * (5 + 1) + 4;
    EXPECT_GE(glow.left, bare.left - reach);
    EXPECT_GE(glow.top, bare.top - reach);
    EXPECT_LE(glow.right, bare.right + reach);
    EXPECT_LE(glow.bottom, bare.bottom + reach);
    saveArtifact(toImage(glowing), "lightning_glow_blue.png");
}

TEST_F(LightningRenderTest, NothingToDrawLeavesTheSource)
{
    const PixelPlane::ptr_t source = gradient(64, 48, ElemU8);
    struct Case
    {
        const char* what;
        TrunkList lines;
        bool finished;
    };
    const Case cases[] = {
        {"no lines", {}, true},
        {"every line outside", {Trunk{-50, -40, -10, -5}, Trunk{-30, 10, -5, 60}}, false},
        // Ends on both sides span the image, but neither line meets it.
        {"lines on either side", {Trunk{-50, -40, -10, -5}, Trunk{70, 10, 90, 30}}, true},
        {"equal ends only", {Trunk{10, 10, 10, 10}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelPlane result = renderer.render(*source, defaults(c.lines));
        EXPECT_TRUE(samePixels(result, *source));
        EXPECT_EQ(renderer.effect.renderParams().Size == -1, !c.finished);
    }
}

TEST_F(LightningRenderTest, OutOfRangeValuesAreClampedBeforeDrawing)
{
    const PixelPlane::ptr_t source = gradient(96, 96, ElemU8);
    Lightning::Params wild = defaults({Trunk{48, 5, 50, 80}});
    wild.Size = 500;
    wild.Sigma = -4;
    wild.RandomSeed = 123456;
    Lightning::Params tame = wild;
    tame.validate();
    const PixelPlane a = renderer.render(*source, wild);
    EXPECT_EQ(renderer.effect.renderParams(), tame);
    EXPECT_TRUE(samePixels(a, renderer.render(*source, tame)));
}

// The ten built-in sets drawn as lines (downward segments dark, upward ones
// red) on one sheet for a person to compare with their table rows, and each
// set's bolts on a picture.
TEST_F(LightningRenderTest, BuiltInSetsDrawnForReview)
{
    int w = 300, h = 200;
    QImage sheet(5 * w, 2 * h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int n = 1; n <= 10; ++n) {
        const QPoint origin(((n - 1) % 5) * w, ((n - 1) / 5) * h);
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(QRect(origin, QSize(w - 1, h - 1)));
        painter.drawText(origin + QPoint(4, h - 6), QString::number(n));
        const TrunkList lines = lineSet(n, w, h);
        for (const Trunk& t : lines) {
            painter.setPen(t.y2 < t.y1 ? QColor(200, 0, 0) : QColor(20, 20, 60));
            painter.drawLine(origin + QPoint(t.x1, t.y1), origin + QPoint(t.x2, t.y2));
        }
    }
    painter.end();
    saveArtifact(sheet, "lightning_line_sets.png");

    w = 600;
    h = 400;
    const PixelPlane::ptr_t source = gradient(w, h, ElemU8);
    std::vector<std::uint64_t> sums;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const PixelPlane result = renderer.render(*source, defaults(lineSet(n, w, h)));
        EXPECT_FALSE(samePixels(result, *source));
        const std::uint64_t sum = planeChecksum(result);
        EXPECT_EQ(std::count(sums.begin(), sums.end(), sum), 0) << "each set draws its own picture";
        sums.push_back(sum);
    }
}

// The buffers stay with the effect and only what a render wrote is cleared
// for the next one: whatever ran before (a wide glow, a cancelled render, a
// different size), a render equals the same render on a fresh effect.
TEST_F(LightningRenderTest, ReusedBuffersStartEveryRenderClean)
{
    const PixelPlane::ptr_t small = gradient(120, 90, ElemU8), large = gradient(200, 150, ElemU8);
    Lightning::Params wide = defaults({Trunk{20, 5, 100, 80}, Trunk{110, 10, 60, 85}});
    wide.Sigma = 40;
    wide.Halo = 40;
    const Lightning::Params narrow = defaults({Trunk{60, 10, 64, 70}});
    const PixelPlane expected = Renderer().render(*small, narrow);

    struct Before
    {
        const char* what;
        const PixelPlane* source;
        bool cancel;
    };
    const Before cases[] = {{"a wide glow", small.get(), false},
                            {"a cancelled render", small.get(), true},
                            {"another size", large.get(), false}};
    for (const Before& c : cases) {
        SCOPED_TRACE(c.what);
        Renderer reused;
        reused.effect.progress.setCanceled(c.cancel);
        reused.render(*c.source, wide);
        reused.effect.progress.setCanceled(false);
        EXPECT_TRUE(samePixels(reused.render(*small, narrow), expected));
    }
}

// A render cancelled while drawing composes nothing and marks its record, so
// that the next request compares unequal and renders again.
TEST_F(LightningRenderTest, CancelledRenderIsUnfinished)
{
    const PixelPlane::ptr_t source = gradient(96, 72, ElemU8);
    const Lightning::Params p = defaults({Trunk{10, 5, 40, 60}, Trunk{50, 5, 80, 60}});
    renderer.effect.currentParams() = p;
    renderer.effect.progress.setCanceled(true);
    const PixelPlane result = renderer.render(*source, p);
    renderer.effect.progress.setCanceled(false);
    EXPECT_TRUE(samePixels(result, *source));
    EXPECT_EQ(renderer.effect.renderParams().Size, -1);
    EXPECT_FALSE(renderer.effect.IsSameAsLastRun());
    renderer.render(*source, p);
    EXPECT_TRUE(renderer.effect.IsSameAsLastRun());
}

namespace {

// What the drawing leaves before composition: the glow's sum before the
// blur, the share of the glow rectangle the blur saturates (white where the
// glow is painted in plain colour), and the pixels the bolt covers at least
// half.
struct GlowFigures
{
    double glowSum = 0;
    double saturatedShare = 0;
    double halfShare = 0; // glow mask at least half: the glow hides most of the picture
    int boltPixels = 0;
};

GlowFigures glowFigures(const TrunkList& trunks, Lightning::Params p, int w, int h)
{
    p.lines = trunks;
    Bolt::DrawBuffers buffers;
    Bolt::IntRect work;
    GlowFigures f;
    if (Bolt::drawLines(p.boltLines(), p.drawValues(), w, h, buffers, work, nullptr) != Bolt::DrawOutcome::Drawn)
        return f;
    for (std::size_t i = 0; i < buffers.glow.size(); ++i) {
        f.glowSum += buffers.glow[i];
        f.boltPixels += buffers.coverage[i] >= 0.5f ? 1 : 0;
    }
    const Bolt::IntRect rect = Bolt::glowRect(work, p.Sigma, w, h);
    Bolt::blurGlow(rect, p.Sigma, w, buffers, nullptr);
    int saturated = 0, half = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            const float g = buffers.glow[std::size_t(y) * std::size_t(w) + std::size_t(x)] * 255.0f;
            saturated += g >= 254.5f ? 1 : 0;
            half += g >= 127.5f ? 1 : 0;
        }
    const double area = double(rect.right - rect.left) * double(rect.bottom - rect.top);
    f.saturatedShare = double(saturated) / area;
    f.halfShare = double(half) / area;
    return f;
}

// The lightning's first built-in preset: the bolt added, the glow painted in
// plain colour.
Lightning::Params firstPreset(TrunkList lines)
{
    Lightning::Params p = defaults(std::move(lines));
    p.StrikeType = false;
    return p;
}

} // namespace

// A bolt's glow factor is the glow strength over its line's length, and its
// disc's area grows with that length, so the glow per pixel of path is
// bounded whatever the length. Short bolts still glow a few times more per
// pixel of line than a long one: their radius and intensity stay near their
// start values (a long walk takes them to 0.75 and 0.6 of those), and each
// bolt overshoots its line's end by up to a step. A built-in set is hundreds
// of such segments crowded into a part of the picture; where more path lies
// within the blur's reach than one line has, the blurred glow saturates.
TEST_F(LightningRenderTest, GlowPerPathStaysBoundedWhenALineIsSplit)
{
    const int w = 800, h = 300;
    Lightning::Params p = firstPreset({});
    p.Curvature = 100; // one deviation term a step: the most wandering
    p.Branching = 1;   // no branches
    const TrunkList whole = {Trunk{100, 150, 700, 150}};
    TrunkList pieces;
    for (int x = 100; x < 700; x += 15)
        pieces.push_back(Trunk{x, 150, x + 15, 150});
    const GlowFigures one = glowFigures(whole, p, w, h), split = glowFigures(pieces, p, w, h);
    ASSERT_GT(one.glowSum, 0.0);
    const double ratio = split.glowSum / one.glowSum;
    EXPECT_GT(ratio, 1.5) << ratio;
    EXPECT_LT(ratio, 5.0) << ratio;
    // The short segments' discs are thin: their bolt covers far fewer pixels.
    EXPECT_LT(split.boltPixels * 2, one.boltPixels) << split.boltPixels << " " << one.boltPixels;
}

// The ten built-in sets on the sample image with the first preset, on one
// sheet and each alone, beside one long drawn line; and the share of each
// glow rectangle the blurred glow saturates, on the sample image and on the
// same picture three times larger, where the sets' segments are three times
// longer and spread over nine times the area.
TEST_F(LightningRenderTest, BuiltInSetsOnTheSampleImage)
{
    const QImage sample(QStringLiteral(ZELTO_SOURCE_DIR "/resources/sample/landscape.png"));
    ASSERT_FALSE(sample.isNull());
    const int w = sample.width(), h = sample.height();
    const PixelPlane::ptr_t source = fromImage(sample, ElemU8);
    const int columns = 4;
    QImage sheet(columns * w / 2, 3 * h / 2, QImage::Format_RGB32); // the line and ten sets
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    auto place = [&](int slot, const QImage& picture, const QString& label) {
        const QPoint at((slot % columns) * w / 2, (slot / columns) * h / 2);
        painter.drawImage(QRect(at, QSize(w / 2, h / 2)), picture);
        painter.setPen(Qt::yellow);
        painter.drawText(at + QPoint(6, 16), label);
    };

    const TrunkList drawn = {Trunk{w / 4, h / 20, w / 2, h * 2 / 3}};
    const PixelPlane line = renderer.render(*source, firstPreset(drawn));
    place(0, toImage(line), QStringLiteral("one drawn line"));
    const GlowFigures lineFigures = glowFigures(drawn, firstPreset(drawn), w, h);
    std::printf("one line: glow saturated in %.3f of its glow rectangle, at least half in %.3f\n",
                lineFigures.saturatedShare, lineFigures.halfShare);
    EXPECT_LT(lineFigures.saturatedShare, 0.05);

    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Lightning::Params p = firstPreset(lineSet(n, w, h));
        const QImage picture = toImage(renderer.render(*source, p));
        const QByteArray name = QStringLiteral("lightning_sample_set%1.png").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
        saveArtifact(picture, name.constData());
        place(n, picture, QStringLiteral("set %1").arg(n));
        const GlowFigures small = glowFigures(p.lines, p, w, h);
        const GlowFigures large = glowFigures(lineSet(n, 3 * w, 3 * h), p, 3 * w, 3 * h);
        std::printf("set %02d: glow saturated in %.3f of its glow rectangle (at least half in %.3f) at %dx%d;"
                    " %.3f (%.3f) at %dx%d\n",
                    n, small.saturatedShare, small.halfShare, w, h, large.saturatedShare, large.halfShare, 3 * w,
                    3 * h);
        EXPECT_GT(small.saturatedShare, large.saturatedShare) << "the crowding, not the set, makes the white";
    }
    painter.end();
    saveArtifact(sheet, "lightning_sample_sets.png");

    // The ten sets on the picture three times larger (2400 x 1599), on a
    // sheet at a third of their size, to compare with the above; set 5 also
    // alone at full size.
    const QImage larger = sample.scaled(3 * w, 3 * h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PixelPlane::ptr_t largeSource = fromImage(larger, ElemU8);
    QImage largeSheet(columns * w, 3 * h, QImage::Format_RGB32);
    largeSheet.fill(Qt::white);
    QPainter largePainter(&largeSheet);
    for (int n = 1; n <= 10; ++n) {
        const QImage picture = toImage(renderer.render(*largeSource, firstPreset(lineSet(n, 3 * w, 3 * h))));
        if (n == 5)
            saveArtifact(picture, "lightning_sample_set05_three_times_larger.png");
        const QPoint at((n % columns) * w, (n / columns) * h);
        largePainter.drawImage(QRect(at, QSize(w, h)), picture);
        largePainter.setPen(Qt::yellow);
        largePainter.drawText(at + QPoint(6, 16), QStringLiteral("set %1 on %2 x %3").arg(n).arg(3 * w).arg(3 * h));
    }
    largePainter.end();
    saveArtifact(largeSheet, "lightning_sample_sets_three_times_larger.png");
}

// The glow does not grow with the picture: a line's glow factor is the glow
// strength over its length (in 1500ths of a pixel) and its disc's area grows
// with that length, so a stamp leaves the same glow on any picture, and the
// blur's deviation is Sigma + 1 pixels whatever the picture's size. Only the
// walk's decay toward 0.75 of the start radius and 0.6 of the start
// intensity, which a longer walk reaches further, lowers it: a line over the
// same part of a picture three times larger leaves between 0.75 x 0.75 x 0.6
// (about 0.34) and 1 times the glow per pixel of path, and so the blurred
// glow across it.
TEST_F(LightningRenderTest, AGlowPerPixelOfPathAndItsBlurDoNotChangeWithThePictureSize)
{
    Lightning::Params p = firstPreset({});
    p.Curvature = 0; // 21 deviation terms a step: nearly straight
    p.Branching = 1; // no branches
    struct Size
    {
        int w, h;
    };
    const Size sizes[] = {{800, 533}, {2400, 1600}};
    double perPath[2] = {}, peak[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int w = sizes[i].w, h = sizes[i].h;
        // From a quarter to three quarters of the width, a third down.
        const Trunk line{w / 4, h / 3, 3 * w / 4, h / 3};
        p.lines = {line};
        Bolt::DrawBuffers buffers;
        Bolt::IntRect work;
        ASSERT_EQ(Bolt::drawLines(p.boltLines(), p.drawValues(), w, h, buffers, work, nullptr), Bolt::DrawOutcome::Drawn);
        double total = 0;
        for (float g : buffers.glow)
            total += g;
        perPath[i] = total / double(line.x2 - line.x1);
        const Bolt::IntRect rect = Bolt::glowRect(work, p.Sigma, w, h);
        Bolt::blurGlow(rect, p.Sigma, w, buffers, nullptr);
        // The blurred glow's mean peak across the line, over its middle half.
        for (int x = 3 * w / 8; x < 5 * w / 8; ++x) {
            float most = 0;
            for (int y = rect.top; y < rect.bottom; ++y)
                most = std::max(most, buffers.glow[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
            peak[i] += double(most) / double(w / 4);
        }
        std::printf("%dx%d: line of %d pixels, glow %.0f in all, %.2f per pixel of path, blurred peak %.3f\n", w, h,
                    line.x2 - line.x1, total, perPath[i], peak[i]);
    }
    for (const double ratio : {perPath[1] / perPath[0], peak[1] / peak[0]}) {
        EXPECT_GT(ratio, 0.34);
        EXPECT_LT(ratio, 1.0);
    }
}

// The work thread renders the parameters its job took when it was picked
// up: the GUI thread filling the next job meanwhile (after a cancel, while
// the old render still runs) changes the record, not the running render.
TEST_F(LightningRenderTest, TheRenderReadsTheParametersItsJobTook)
{
    const PixelPlane::ptr_t source = gradient(96, 72, ElemU8);
    const Lightning::Params first = defaults({Trunk{10, 5, 40, 60}});
    Lightning::Params next = defaults({Trunk{50, 5, 80, 60}, Trunk{20, 10, 70, 50}});
    next.Size = 30;
    Renderer reference;
    const PixelPlane expected = reference.render(*source, first);

    Lightning& effect = renderer.effect;
    effect.currentParams() = first;
    effect.RememberLastRun();
    effect.TakeLastRun();
    effect.currentParams() = next;
    effect.RememberLastRun();
    PixelPlane result(source->channelMask(), source->commonType(), source->size());
    effect.Render(*source, DataChannel(), result);
    EXPECT_TRUE(samePixels(result, expected));
    EXPECT_EQ(effect.lastRunParams(), next) << "the record is the next job's";
    EXPECT_TRUE(effect.IsSameAsLastRun());

    effect.TakeLastRun();
    effect.Render(*source, DataChannel(), result);
    EXPECT_TRUE(samePixels(result, reference.render(*source, next)));
}
