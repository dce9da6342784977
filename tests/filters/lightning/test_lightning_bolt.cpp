#include "filters/lightning/LightningBolt.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Zelto::Document::Filters::Bolt;

namespace {

// An image-sized pair of buffers with a path record, as one render owns.
struct Render
{
    Render(int width, int height, int capacity)
        : coverage(std::size_t(width) * height, 0.0f), glow(coverage.size(), 0.0f),
          X(std::size_t(capacity)), Y(std::size_t(capacity)), T(std::size_t(capacity), 1.0f)
    {
        canvas.image = {0, 0, width, height};
        canvas.coverage = coverage.data();
        canvas.glow = glow.data();
        canvas.X = X.data();
        canvas.Y = Y.data();
        canvas.T = T.data();
        canvas.capacity = capacity;
    }
    float at(int x, int y) const { return coverage[std::size_t(y) * canvas.image.right + x]; }

    // One line's main walk (and branches) as the renderer runs it.
    int bolt(float x1, float y1, float x2, float y2, int curvature, int branching, std::uint32_t seed,
             float radius = 3.0f)
    {
        Random random{seed};
        float tx = x2, ty = y2, r = radius, intensity = 1.0f;
        std::int32_t count = 0;
        walkBolt(canvas, x1, y1, tx, ty, r, intensity, 0.5f, count, (100 - curvature) / 5 + 1, random);
        BranchParams branch;
        branch.count = count;
        branch.endRadius = r;
        branch.F = 0.5f;
        branch.branching = branching;
        branch.attenuation = (101 - 50) / 2000.0f;
        branch.Nb = (100 - 50) * 3 / 10 + 1;
        branch.alpha = float(std::atan2(y2 - y1, x2 - x1));
        growBranches(canvas, branch, random);
        endX = tx;
        endY = ty;
        endRadius = r;
        endIntensity = intensity;
        lastState = random.state;
        return count;
    }

    void save(const char* name) const
    {
        QDir().mkpath(ZELTO_ARTIFACTS_DIR);
        QImage image(canvas.image.right, canvas.image.bottom, QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.scanLine(y)[x] = uchar(std::lround(std::min(1.0f, at(x, y)) * 255.0f));
        image.save(QString(ZELTO_ARTIFACTS_DIR "/") + name);
    }

    BoltCanvas canvas;
    std::vector<float> coverage, glow, X, Y, T;
    float endX = 0, endY = 0, endRadius = 0, endIntensity = 0;
    std::uint32_t lastState = 0;
};

int rowsTouched(const Render& render, int fromY, int toY)
{
    int touched = 0;
    for (int y = fromY; y < toY; ++y)
        for (int x = 0; x < render.canvas.image.right; ++x)
            if (render.at(x, y) > 0.0f) {
                ++touched;
                break;
            }
    return touched;
}

} // namespace

TEST(LightningRandom, DrawsAndLineSeeds)
{
    Random random{1};
    EXPECT_EQ(random.draw(), 41);
    EXPECT_EQ(random.draw(), 18467);
    EXPECT_EQ(random.draw(), 6334);
    Random zero{0};
    EXPECT_EQ(zero.draw(), 38);

    struct Case { int x1, y1, x2, y2, seed; std::uint32_t expected; };
    const Case cases[] = {
        {10, 20, 30, 40, 0, 40u * 60u},
        {10, 20, 30, 40, 7, 40u * 60u + 7u},
        {6000, 1, 5000, 2, 0, 1000u * 3u},                    // sums wrap at 10000
        {-30, 5, 10, 5, 0, std::uint32_t(-20 * 10)},          // a negative sum keeps its sign
        {2147483647, 1, 2147483647, 1, 9999, std::uint32_t(((2LL * 2147483647) % 10000) * 2 + 9999)},
    };
    for (const Case& c : cases) EXPECT_EQ(lineSeed(c.x1, c.y1, c.x2, c.y2, c.seed), c.expected) << c.x1;
}

// A disc adds (1 - d / r) I: coverage closes its gap toward 1 by that much,
// the glow adds it times F; pixels beyond r stay.
TEST(LightningStamp, SoftDiscSaturatesCoverageAndAddsGlow)
{
    Render render(20, 20, 4);
    IntRect work;
    stampDisc(work, 10.0f, 10.0f, render.canvas.image, render.canvas.coverage, render.canvas.glow, 4.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(render.at(10, 10), 0.5f);
    EXPECT_FLOAT_EQ(render.at(12, 10), 0.25f);
    EXPECT_FLOAT_EQ(render.at(14, 10), 0.0f);
    EXPECT_EQ(render.at(13, 13), 0.0f); // beyond the radius
    EXPECT_FLOAT_EQ(render.glow[10 * 20 + 10], 1.0f);
    // k = 5: box 5..16 in both axes.
    EXPECT_EQ(work.left, 5);
    EXPECT_EQ(work.top, 5);
    EXPECT_EQ(work.right, 16);
    EXPECT_EQ(work.bottom, 16);

    stampDisc(work, 10.0f, 10.0f, render.canvas.image, render.canvas.coverage, render.canvas.glow, 4.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(render.at(10, 10), 0.75f);
    EXPECT_FLOAT_EQ(render.glow[10 * 20 + 10], 2.0f);

    // Near a corner the box is clipped to the image and united into work.
    stampDisc(work, 0.5f, 18.5f, render.canvas.image, render.canvas.coverage, render.canvas.glow, 2.0f, 1.0f, 1.0f);
    EXPECT_EQ(work.left, 0);
    EXPECT_EQ(work.bottom, 20);
    EXPECT_EQ(work.top, 5);
    EXPECT_EQ(work.right, 16);
}

TEST(LightningStamp, DiscWhollyOutsideTouchesNothing)
{
    Render render(16, 16, 4);
    const std::array<float, 2> points[] = {{{-20.0f, 5.0f}}, {{5.0f, 40.0f}}, {{-1e30f, 3.0f}}, {{3.0f, 1e30f}}};
    for (const std::array<float, 2>& xy : points) {
        IntRect work{3, 3, 5, 5};
        stampDisc(work, xy[0], xy[1], render.canvas.image, render.canvas.coverage, render.canvas.glow, 3.0f, 1.0f, 1.0f);
        EXPECT_EQ(work.left, 3);
        EXPECT_EQ(work.right, 5);
    }
    for (float v : render.coverage) ASSERT_EQ(v, 0.0f);
    for (float v : render.glow) ASSERT_EQ(v, 0.0f);
}

// A straight 300-pixel bolt records about one point per pixel and ends
// within one step past its target; per vertex its radius and intensity move
// by the same factor 0.98 toward 0.75 and 0.6 of their start values.
TEST(LightningWalk, MainPathReachesTheTarget)
{
    Render render(400, 120, 16 * 420);
    const int count = render.bolt(50, 60, 350, 60, 0, 1, 1234);
    EXPECT_GT(count, 270);
    EXPECT_LT(count, 340);
    EXPECT_GE(render.endX, 350.0f - 14.0f);
    EXPECT_LE(render.endX, 350.0f + 14.0f);
    const float radiusLeft = (render.endRadius / 3.0f - 0.75f) / 0.25f;
    const float intensityLeft = (render.endIntensity - 0.6f) / 0.4f;
    EXPECT_NEAR(radiusLeft, intensityLeft, 1e-4f);
    // 20 to 40 vertices of 8 to 14 pixels.
    EXPECT_LT(radiusLeft, std::pow(0.98f, 20.0f));
    EXPECT_GT(radiusLeft, std::pow(0.98f, 40.0f));
    // Curvature 0: nearly straight, so the bolt stays in a band round y = 60
    // and crosses every column on its way.
    EXPECT_EQ(rowsTouched(render, 0, 35) + rowsTouched(render, 85, 120), 0);
    for (int x = 60; x < 340; x += 20) {
        float column = 0.0f;
        for (int y = 35; y < 85; ++y) column += render.at(x, y);
        EXPECT_GT(column, 0.0f) << x;
    }
    render.save("lightning_bolt_straight.png");
}

TEST(LightningWalk, ShortLineStillGetsOneWholeStep)
{
    Render render(64, 64, 1024);
    render.bolt(30, 30, 32, 30, 0, 100, 5);
    float minX = 1e9f, maxX = -1e9f;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (render.at(x, y) > 0.0f) {
                minX = std::min(minX, float(x));
                maxX = std::max(maxX, float(x));
            }
    EXPECT_GE(maxX - minX, 7.0f - 0.5f);
}

TEST(LightningWalk, FullRecordStopsTheWalkAtCapacity)
{
    Render render(400, 120, 50);
    const int count = render.bolt(50, 60, 350, 60, 0, 1, 99);
    EXPECT_EQ(count, 50);
    // Only the points before the last were stamped: the bolt ends early.
    EXPECT_EQ(rowsTouched(render, 0, 120) > 0, true);
    for (int y = 0; y < 120; ++y)
        for (int x = 150; x < 400; ++x) ASSERT_EQ(render.at(x, y), 0.0f);
}

// Branching grows side paths off the main line once count x Branching
// reaches 2400; below that the bolt and its random state are those of the
// main walk alone.
TEST(LightningBranches, GrowOnlyAboveTheThreshold)
{
    struct Case { float length; int branching; bool branches; };
    const Case cases[] = {{300, 40, true}, {300, 7, false}, {10, 100, false}};
    for (const Case& c : cases) {
        Render withBranches(400, 300, 16 * 500), mainOnly(400, 300, 16 * 500);
        withBranches.bolt(50, 150, 50 + c.length, 150, 0, c.branching, 77);
        const int count = mainOnly.bolt(50, 150, 50 + c.length, 150, 0, 1, 77);
        if (c.length < 24) {
            EXPECT_LT(count, 24) << "a short main path";
        }
        EXPECT_EQ(withBranches.coverage != mainOnly.coverage, c.branches) << c.length << " " << c.branching;
        EXPECT_EQ(withBranches.lastState != mainOnly.lastState, c.branches);
        if (c.branches) {
            // Branches leave the main band on both sides.
            EXPECT_GT(rowsTouched(withBranches, 0, 140), 0);
            EXPECT_GT(rowsTouched(withBranches, 160, 300), 0);
            withBranches.save("lightning_bolt_branches.png");
        }
    }
}

TEST(LightningBolt, SameInputsSameBoltAndSeedsChangeIt)
{
    Render a(300, 200, 16 * 360), b(300, 200, 16 * 360), c(300, 200, 16 * 360);
    a.bolt(20, 30, 280, 170, 60, 50, lineSeed(20, 30, 280, 170, 0));
    b.bolt(20, 30, 280, 170, 60, 50, lineSeed(20, 30, 280, 170, 0));
    c.bolt(20, 30, 280, 170, 60, 50, lineSeed(20, 30, 280, 170, 1));
    EXPECT_EQ(a.coverage, b.coverage);
    EXPECT_EQ(a.glow, b.glow);
    EXPECT_NE(a.coverage, c.coverage);
    a.save("lightning_bolt_curved.png");
}
