#include "filters/render/FloatBlur.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelto::DataStorage::ProgressData;
using Zelto::Document::Filters::blurFloatBuffer;
using Zelto::Document::Filters::RecursiveGaussian;

namespace {

std::vector<float> impulse(int width, int height, int x, int y)
{
    std::vector<float> buffer(std::size_t(width) * height, 0.0f);
    buffer[std::size_t(y) * width + x] = 1.0f;
    return buffer;
}

// Mean and variance of a row taken as a distribution.
void moments(const float* row, int n, double& mean, double& variance)
{
    double sum = 0, first = 0, second = 0;
    for (int i = 0; i < n; ++i) {
        sum += row[i];
        first += row[i] * double(i);
        second += row[i] * double(i) * i;
    }
    mean = first / sum;
    variance = second / sum - mean * mean;
}

// Cancels the run once a given number of lines are done.
class CancelAfter : public ProgressData
{
public:
    explicit CancelAfter(int lines) : m_left(lines) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        m_left -= n;
        ++steps;
        if (m_left <= 0) setCanceled(true);
    }
    int steps = 0;

private:
    int m_left;
};

} // namespace

TEST(FloatBlurCoefficients, QFollowsBothBranchesOfTheDeviation)
{
    EXPECT_NEAR(RecursiveGaussian(0.5).q, 3.97156 - 4.14554 * std::sqrt(0.865545), 1e-12);
    EXPECT_NEAR(RecursiveGaussian(0.5).q, 0.11477, 1e-5);
    EXPECT_NEAR(RecursiveGaussian(2.5).q, 1.504475, 1e-9);
    for (double sigma : {0.5, 1.0, 2.5, 7.0, 40.0}) {
        const RecursiveGaussian g(sigma);
        EXPECT_NEAR(g.B + g.b1 + g.b2 + g.b3, 1.0, 1e-12) << sigma;
    }
}

// Both paths keep a constant constant: the direct path renormalises its
// kernel at the borders and the recursive one extends the line with its end
// samples. Includes lines too short for the recursive path.
TEST(FloatBlur, ConstantBufferStaysConstantOnEveryPath)
{
    struct Case { int width, height; float sx, sy; };
    const Case cases[] = {
        {17, 9, 0.4f, 0.0f},  {17, 9, 0.0f, 0.3f},  {17, 9, 0.5f, 0.5f},
        {17, 9, 2.5f, 0.0f},  {40, 30, 6.0f, 9.0f}, {3, 12, 20.0f, 4.0f},
        {12, 2, 3.0f, 3.0f},  {1, 1, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        std::vector<float> src(std::size_t(c.width) * c.height, 0.625f);
        std::vector<float> dst(src.size(), -1.0f);
        blurFloatBuffer(c.width, c.height, src.data(), c.width, dst.data(), c.width, c.sx, c.sy,
                        nullptr, nullptr, true);
        for (float v : dst) ASSERT_NEAR(v, 0.625f, 2e-5f) << c.width << "x" << c.height << " " << c.sx << "," << c.sy;
    }
}

// The recursive filter smooths like a Gaussian of about the asked deviation
// (the third-order approximation comes out up to a tenth wider), centred on
// the impulse and keeping its mass, whatever the deviation.
TEST(FloatBlur, RecursivePathSpreadsAnImpulseByTheDeviation)
{
    for (float sigma : {1.0f, 2.5f, 4.0f, 12.0f}) {
        const int width = 301;
        std::vector<float> src = impulse(width, 1, 150, 0);
        std::vector<float> dst(src.size());
        blurFloatBuffer(width, 1, src.data(), width, dst.data(), width, sigma, 0.0f, nullptr, nullptr, false);
        double mean, variance;
        moments(dst.data(), width, mean, variance);
        EXPECT_NEAR(mean, 150.0, 0.02) << sigma;
        EXPECT_GE(std::sqrt(variance), sigma) << sigma;
        EXPECT_LE(std::sqrt(variance), 1.25 * sigma) << sigma;
        double sum = 0;
        for (float v : dst) sum += v;
        EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
    }
}

// Small deviations convolve with the sampled kernel; at the border the
// weights that fall outside are dropped and the rest renormalised.
TEST(FloatBlur, DirectPathUsesTheKernelRenormalisedAtTheBorders)
{
    std::vector<float> kernel;
    Zelto::DataStorage::makeGaussianKernel(kernel, 255, 0.4f);
    const int half = int(kernel.size()) / 2;
    ASSERT_GE(half, 1);

    const int width = 9;
    std::vector<float> mid = impulse(width, 1, 4, 0), out(width);
    blurFloatBuffer(width, 1, mid.data(), width, out.data(), width, 0.4f, 0.0f, nullptr, nullptr, false);
    for (int x = 0; x < width; ++x) {
        const int t = x - 4 + half;
        EXPECT_NEAR(out[x], t >= 0 && t < int(kernel.size()) ? kernel[t] : 0.0f, 1e-6f) << x;
    }

    std::vector<float> edge = impulse(width, 1, 0, 0);
    blurFloatBuffer(width, 1, edge.data(), width, out.data(), width, 0.4f, 0.0f, nullptr, nullptr, false);
    float kept = 0.0f;
    for (int t = half; t < int(kernel.size()); ++t) kept += kernel[t];
    EXPECT_NEAR(out[0], kernel[half] / kept, 1e-6f);
}

// One axis at a time: rows only leaves columns apart, columns only leaves
// rows apart; strides other than the width are honoured.
TEST(FloatBlur, SingleAxisBlursOnlyThatAxis)
{
    const int width = 12, height = 10, stride = 16;
    std::vector<float> rowsConst(std::size_t(stride) * height, 0.0f), colsConst(rowsConst);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            rowsConst[std::size_t(y) * stride + x] = float(y) / height;
            colsConst[std::size_t(y) * stride + x] = float(x) / width;
        }
    std::vector<float> dst(std::size_t(width) * height, -1.0f);
    blurFloatBuffer(width, height, rowsConst.data(), stride, dst.data(), width, 3.0f, 0.0f, nullptr, nullptr, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_NEAR(dst[std::size_t(y) * width + x], float(y) / height, 1e-5f);

    blurFloatBuffer(width, height, colsConst.data(), stride, dst.data(), width, 0.0f, 3.0f, nullptr, nullptr, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_NEAR(dst[std::size_t(y) * width + x], float(x) / width, 1e-5f);

    // And the blurred axis does change: the rows differ, so columns smooth.
    blurFloatBuffer(width, height, rowsConst.data(), stride, dst.data(), width, 0.0f, 3.0f, nullptr, nullptr, false);
    EXPECT_GT(dst[0], 0.0f);
}

// Clamping limits every written value on every pass combination; without
// it values outside 0..1 pass through (the spot grid needs signed values).
TEST(FloatBlur, ClampLimitsOnlyWhenAsked)
{
    const int width = 8, height = 6;
    for (float sx : {0.0f, 2.0f})
        for (float sy : {0.0f, 2.0f}) {
            if (sx == 0.0f && sy == 0.0f) continue;
            for (float value : {-3.0f, 5.0f}) {
                std::vector<float> src(std::size_t(width) * height, value), dst(src.size());
                blurFloatBuffer(width, height, src.data(), width, dst.data(), width, sx, sy, nullptr, nullptr, true);
                for (float v : dst) ASSERT_EQ(v, value < 0 ? 0.0f : 1.0f);
                blurFloatBuffer(width, height, src.data(), width, dst.data(), width, sx, sy, nullptr, nullptr, false);
                for (float v : dst) ASSERT_NEAR(v, value, 1e-4f);
            }
        }
}

// Both axes give the horizontal pass followed by the vertical one, each run
// alone, bit for bit: columns blurred in groups match columns blurred one
// by one, at widths with and without a partial group, strided, on one
// thread and all, through the recursive and the direct paths.
TEST(FloatBlur, BothAxesEqualEachAxisInTurn)
{
    struct Case
    {
        int width, height, stride;
        float sx, sy;
        bool clamp;
    };
    const Case cases[] = {
        {16, 9, 16, 2.0f, 3.0f, false},  {37, 21, 37, 1.5f, 4.0f, true},   {70, 40, 75, 6.0f, 0.8f, false},
        {48, 3, 48, 2.0f, 2.0f, false},  {33, 50, 40, 0.3f, 12.0f, true},  {17, 64, 17, 3.0f, 0.4f, false},
    };
    for (const Case& c : cases) {
        std::vector<float> src(std::size_t(c.stride) * c.height);
        for (std::size_t i = 0; i < src.size(); ++i)
            src[i] = float((i * 7919u) % 211u) / 70.0f - 1.0f; // -1 .. 2: the clamp has work
        std::vector<float> across(std::size_t(c.width) * c.height), expected(across.size());
        blurFloatBuffer(c.width, c.height, src.data(), c.stride, across.data(), c.width, c.sx, 0.0f, nullptr,
                        nullptr, false, 1);
        blurFloatBuffer(c.width, c.height, across.data(), c.width, expected.data(), c.width, 0.0f, c.sy, nullptr,
                        nullptr, c.clamp, 1);
        for (unsigned threads : {1u, 3u, 0u}) {
            std::vector<float> both(expected.size(), -9.0f);
            blurFloatBuffer(c.width, c.height, src.data(), c.stride, both.data(), c.width, c.sx, c.sy, nullptr,
                            nullptr, c.clamp, threads);
            EXPECT_EQ(both, expected) << c.width << " x " << c.height << ", " << threads << " threads";
        }
    }
}

// In place gives what a separate destination gets, with and without a
// caller's scratch (which, for two passes, holds the horizontal result).
TEST(FloatBlur, InPlaceAndCallerScratchMatchTheSeparateResult)
{
    const int width = 23, height = 17;
    std::vector<float> src(std::size_t(width) * height);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = float((i * 7919u) % 101u) / 100.0f;
    struct Case { float sx, sy; };
    for (const Case c : {Case{3.0f, 1.5f}, Case{0.3f, 0.0f}, Case{0.0f, 2.0f}, Case{0.4f, 6.0f}}) {
        std::vector<float> expected(src.size());
        blurFloatBuffer(width, height, src.data(), width, expected.data(), width, c.sx, c.sy, nullptr, nullptr, true);

        std::vector<float> inPlace = src;
        // The destination stride is ignored in place: the source's holds.
        blurFloatBuffer(width, height, inPlace.data(), width, inPlace.data(), 999, c.sx, c.sy, nullptr, nullptr, true);
        EXPECT_EQ(inPlace, expected) << c.sx << "," << c.sy;

        std::vector<float> scratch(src.size(), -7.0f), withScratch(src.size());
        blurFloatBuffer(width, height, src.data(), width, withScratch.data(), width, c.sx, c.sy, scratch.data(),
                        nullptr, true);
        EXPECT_EQ(withScratch, expected) << c.sx << "," << c.sy;
        if (c.sy > 0.0f) {
            EXPECT_NE(scratch[0], -7.0f) << "the caller's scratch is used";
        }
    }
}

TEST(FloatBlur, NothingToDoLeavesOrCopiesTheBuffer)
{
    const int width = 5, height = 4, stride = 7;
    std::vector<float> src(std::size_t(stride) * height);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = float(i) * 3.5f;
    std::vector<float> dst(std::size_t(stride) * height, -1.0f);

    for (int bad : {0, -2}) {
        blurFloatBuffer(bad, height, src.data(), stride, dst.data(), stride, 2.0f, 2.0f, nullptr, nullptr, true);
        blurFloatBuffer(width, bad, src.data(), stride, dst.data(), stride, 2.0f, 2.0f, nullptr, nullptr, true);
        blurFloatBuffer(width, height, src.data(), bad, dst.data(), stride, 2.0f, 2.0f, nullptr, nullptr, true);
        blurFloatBuffer(width, height, src.data(), stride, dst.data(), bad, 2.0f, 2.0f, nullptr, nullptr, true);
    }
    for (float v : dst) ASSERT_EQ(v, -1.0f);

    // Zero deviations copy row by row, unclamped, and leave the padding.
    ProgressData progress;
    progress.pushStage();
    blurFloatBuffer(width, height, src.data(), stride, dst.data(), stride, 0.0f, -1.0f, nullptr, &progress, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            ASSERT_EQ(dst[std::size_t(y) * stride + x], x < width ? src[std::size_t(y) * stride + x] : -1.0f);
    EXPECT_EQ(progress.stageDepth(), 1) << "no stage for a copy";

    std::vector<float> same = src;
    blurFloatBuffer(width, height, same.data(), stride, same.data(), stride, 0.0f, 0.0f, nullptr, nullptr, true);
    EXPECT_EQ(same, src);
}

// Progress counts rows then columns; a cancel stops after the line that saw
// it, leaving later lines unwritten and the stage closed.
TEST(FloatBlur, ProgressCountsLinesAndCancelStopsEarly)
{
    const int width = 10, height = 6;
    std::vector<float> src(std::size_t(width) * height, 0.5f);

    CancelAfter never(1 << 30);
    std::vector<float> dst(src.size());
    const int depth = never.stageDepth();
    blurFloatBuffer(width, height, src.data(), width, dst.data(), width, 2.0f, 2.0f, nullptr, &never, true);
    EXPECT_EQ(never.steps, height + width);
    EXPECT_EQ(never.stageDepth(), depth);

    CancelAfter rowsOnly(1 << 30);
    blurFloatBuffer(width, height, src.data(), width, dst.data(), width, 0.0f, 2.0f, nullptr, &rowsOnly, true);
    EXPECT_EQ(rowsOnly.steps, width);

    CancelAfter early(2);
    std::vector<float> partial(src.size(), -1.0f);
    blurFloatBuffer(width, height, src.data(), width, partial.data(), width, 2.0f, 0.0f, nullptr, &early, true);
    EXPECT_EQ(early.steps, 2);
    EXPECT_EQ(early.stageDepth(), depth);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(partial[std::size_t(y) * width + x], y < 2 ? 0.5f : -1.0f) << x << "," << y;
}
