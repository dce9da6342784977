#include "filters/lightning/LightningDraw.h"

#include "datastorage/ProgressData.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelto::DataStorage::ProgressData;
using namespace Zelto::Document::Filters::Bolt;

namespace {

class CountingProgress : public ProgressData
{
public:
    explicit CountingProgress(int cancelAfter = 1 << 30) : m_cancelAfter(cancelAfter) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        steps += n;
        if (steps >= m_cancelAfter) setCanceled(true);
    }
    int steps = 0;

private:
    int m_cancelAfter;
};

bool allFinite(const std::vector<float>& buffer)
{
    for (float v : buffer)
        if (!std::isfinite(v)) return false;
    return true;
}

float total(const std::vector<float>& buffer)
{
    double sum = 0;
    for (float v : buffer) sum += v;
    return float(sum);
}

DrawValues someValues()
{
    DrawValues v;
    v.size = 40;
    v.branching = 30;
    v.halo = 10;
    v.curvature = 50;
    v.brCurvature = 50;
    v.attenuation = 50;
    v.randomSeed = 17;
    return v;
}

// The first drawing into new buffers steps once per buffer filled (these
// images are far below one fill block).
constexpr int kFillSteps = 2;

} // namespace

TEST(LightningClip, LinesAreCutAtTheRectangleEdges)
{
    const IntRect rect{10, 10, 50, 50};
    struct Case { Line in; bool kept; Line out; };
    const Case cases[] = {
        {{20, 20, 30, 40}, true, {20, 20, 30, 40}},   // inside: unchanged
        {{20, 30, 80, 30}, true, {20, 30, 50, 30}},   // outer end moved to the right edge
        {{30, 0, 30, 80}, true, {30, 10, 30, 50}},    // top edge found first, then bottom
        {{0, 0, 5, 80}, false, {0, 0, 5, 80}},        // misses
        {{0, 20, 60, 20}, true, {10, 20, 50, 20}},    // left edge, then right
    };
    for (const Case& c : cases) {
        Line line = c.in;
        EXPECT_EQ(clipLine(rect, line), c.kept) << c.in.x1 << "," << c.in.y1;
        if (c.kept) {
            EXPECT_EQ(line.x1, c.out.x1);
            EXPECT_EQ(line.y1, c.out.y1);
            EXPECT_EQ(line.x2, c.out.x2);
            EXPECT_EQ(line.y2, c.out.y2);
        }
    }
}

// A line that meets the lines' rectangle only in a corner collapses to one
// point: it is passed over with its steps instead of dividing by its
// zero length (which would stamp a disc of radius 0 and an unbounded glow).
TEST(LightningDraw, LineWhoseClippedEndsMeetIsPassedOver)
{
    const std::vector<Line> lines = {{10, 10, 60, 60}, {-50, 50, 50, -50}};
    DrawBuffers buffers;
    IntRect work;
    CountingProgress progress;
    ASSERT_EQ(drawLines(lines, someValues(), 100, 100, buffers, work, &progress), DrawOutcome::Drawn);
    EXPECT_TRUE(allFinite(buffers.coverage));
    EXPECT_TRUE(allFinite(buffers.glow));
    EXPECT_EQ(progress.steps, kFillSteps + 2 * LinePace::kUnits);

    // The corner line alone contributes nothing.
    DrawBuffers alone;
    drawLines({lines[0]}, someValues(), 100, 100, alone, work, nullptr);
    EXPECT_EQ(buffers.coverage, alone.coverage);
}

TEST(LightningDraw, EqualEndsTakeNoStepAndOutsideLinesDrawNothing)
{
    DrawBuffers buffers;
    IntRect work;
    CountingProgress progress;
    EXPECT_EQ(drawLines({{30, 30, 30, 30}, {5, 5, 70, 90}}, someValues(), 100, 100, buffers, work, &progress),
              DrawOutcome::Drawn);
    EXPECT_EQ(progress.steps, kFillSteps + LinePace::kUnits);

    EXPECT_EQ(drawLines({{-40, -40, -10, -5}, {-20, 10, -5, 90}}, someValues(), 100, 100, buffers, work, nullptr),
              DrawOutcome::NothingInside);
    EXPECT_EQ(total(buffers.coverage), 0.0f);
    // Lines on two sides of the image span it, yet both miss it: drawn, empty.
    EXPECT_EQ(drawLines({{-40, -40, -10, -5}, {200, 10, 300, 90}}, someValues(), 100, 100, buffers, work, nullptr),
              DrawOutcome::Drawn);
    EXPECT_EQ(total(buffers.coverage), 0.0f);
    EXPECT_EQ(drawLines({}, someValues(), 100, 100, buffers, work, nullptr), DrawOutcome::NothingInside);
}

// The bolt always runs down the image: the same line stored either way
// round has the same seed and the same start, so its main path is the same.
TEST(LightningDraw, SameLinesSameBuffersAndBoltsRunDownward)
{
    DrawValues values = someValues();
    values.branching = 1;
    DrawBuffers a, b, c;
    IntRect wa, wb, wc;
    drawLines({{20, 10, 70, 110}}, values, 100, 120, a, wa, nullptr);
    drawLines({{70, 110, 20, 10}}, values, 100, 120, b, wb, nullptr);
    EXPECT_EQ(a.coverage, b.coverage);
    EXPECT_EQ(a.glow, b.glow);
    EXPECT_GT(total(a.coverage), 0.0f);

    values.randomSeed += 1;
    drawLines({{20, 10, 70, 110}}, values, 100, 120, c, wc, nullptr);
    EXPECT_NE(a.coverage, c.coverage);
}

// A cancel is answered inside the line it comes in, in its main walk or
// among its branches (a long line at the most branching grows thousands),
// and no step is reported after it. Drawing with progress stamps what
// drawing without it stamps.
TEST(LightningDraw, CancelStopsInsideTheLine)
{
    std::vector<Line> lines;
    for (int i = 0; i < 6; ++i) lines.push_back({10 + 10 * i, 5, 20 + 10 * i, 395});
    DrawValues values = someValues();
    values.branching = 100;
    values.attenuation = 100;
    DrawBuffers quiet;
    IntRect work;
    ASSERT_EQ(drawLines(lines, values, 400, 400, quiet, work, nullptr), DrawOutcome::Drawn);
    {
        DrawBuffers reported;
        CountingProgress all;
        EXPECT_EQ(drawLines(lines, values, 400, 400, reported, work, &all), DrawOutcome::Drawn);
        EXPECT_EQ(all.steps, kFillSteps + 6 * LinePace::kUnits);
        EXPECT_EQ(reported.coverage, quiet.coverage);
        EXPECT_EQ(reported.glow, quiet.glow);
    }
    struct Case
    {
        const char* where;
        int cancelAfter;
    };
    const Case cases[] = {
        {"second line's walk", kFillSteps + LinePace::kUnits + 1},
        {"second line's branches", kFillSteps + LinePace::kUnits + LinePace::kWalkUnits + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        DrawBuffers buffers;
        CountingProgress progress(c.cancelAfter);
        EXPECT_EQ(drawLines(lines, values, 400, 400, buffers, work, &progress), DrawOutcome::Cancelled);
        EXPECT_GE(progress.steps, c.cancelAfter);
        EXPECT_LT(progress.steps, kFillSteps + 2 * LinePace::kUnits); // the second line left unfinished
        EXPECT_EQ(progress.stageDepth(), 0);
        EXPECT_LT(total(buffers.coverage), total(quiet.coverage));
    }
}

TEST(LightningGlow, RectangleGrowsByTheBlurReachWithinTheImage)
{
    struct Case { IntRect work; int sigma; IntRect expected; };
    const Case cases[] = {
        {{100, 100, 200, 150}, 0, {97, 97, 203, 153}},
        {{150, 150, 160, 160}, 40, {27, 27, 283, 283}},
        {{10, 10, 400, 290}, 40, {0, 0, 500, 300}},
    };
    for (const Case& c : cases) {
        const IntRect r = glowRect(c.work, c.sigma, 500, 300);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }

    // The blur spreads the glow, clamps it, and leaves the rest alone.
    DrawBuffers buffers;
    buffers.coverage.assign(64 * 64, 0.0f);
    buffers.glow.assign(64 * 64, 0.0f);
    buffers.glow[32 * 64 + 32] = 50.0f;
    buffers.glow[2 * 64 + 2] = 9.0f; // outside the rectangle
    const IntRect rect{20, 20, 44, 44};
    ASSERT_TRUE(blurGlow(rect, 1, 64, buffers, nullptr));
    EXPECT_GT(buffers.glow[32 * 64 + 35], 0.0f);
    EXPECT_LE(buffers.glow[32 * 64 + 32], 1.0f);
    EXPECT_EQ(buffers.glow[2 * 64 + 2], 9.0f);
}
