// The one-deviation float blur: which method a rectangle gets, both methods
// against double-precision convolutions, the border treatment, clamping,
// the horizontal flag, lent work arrays, and progress and cancellation.

#include "filters/render/FloatBlur.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BoxBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Zelto::DataStorage::ProgressData;
using Zelto::Document::Filters::gaussianBlurFloat;

namespace {

const bool kHorizontal = true;

std::vector<float> noise(int width, int height, std::uint32_t seed)
{
    std::vector<float> v(std::size_t(width) * std::size_t(height));
    for (float& x : v) {
        seed = seed * 214013u + 2531011u;
        x = float((seed >> 16) & 0x7FFFu) / 32767.0f;
    }
    return v;
}

// Separable convolution in double with the given weights (index 0 at
// offset -half); taps beyond the border either renormalise or repeat the
// border sample. The horizontal result is rounded to float, as the work
// array holds it.
std::vector<double> referenceBlur(const std::vector<float>& in, int width, int height,
                                  const std::vector<double>& k, bool repeatBorder)
{
    const int half = int(k.size()) / 2;
    auto line = [&](auto get, int n, int i) {
        double sum = 0, weight = 0;
        for (int t = -half; t <= half; ++t) {
            int j = i + t;
            if (j < 0 || j >= n) {
                if (!repeatBorder) continue;
                j = std::min(std::max(j, 0), n - 1);
            }
            sum += k[std::size_t(t + half)] * get(j);
            weight += k[std::size_t(t + half)];
        }
        return sum / weight;
    };
    std::vector<float> work(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            work[std::size_t(y) * width + x] =
                float(line([&](int j) { return double(in[std::size_t(y) * width + j]); }, width, x));
    std::vector<double> out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[std::size_t(y) * width + x] =
                line([&](int j) { return double(work[std::size_t(j) * width + x]); }, height, y);
    return out;
}

std::vector<double> sampledKernel(float sigma)
{
    std::vector<float> k;
    Zelto::DataStorage::makeGaussianKernel(k, 255, sigma);
    return std::vector<double>(k.begin(), k.end());
}

std::vector<double> trueGaussian(double sigma)
{
    const int half = int(std::ceil(6 * sigma));
    std::vector<double> k(std::size_t(2 * half + 1));
    for (int i = -half; i <= half; ++i) k[std::size_t(i + half)] = std::exp(-i * i / (2 * sigma * sigma));
    return k;
}

// The recursive method in double as written out: lines run forward from an
// endless run of their first sample, continue 3 sigma samples with their
// last, and run back from an endless run of the tail's end; the horizontal
// pass is rounded to float in the work array.
std::vector<double> referenceRecursive(const std::vector<float>& in, int width, int height, double sigma)
{
    const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.9633 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
    const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q;
    const double b1 = (2.44413 * q + 2.85619 * q * q + 1.26661 * q * q * q) / b0;
    const double b2 = -(1.4281 * q * q + 1.26661 * q * q * q) / b0;
    const double b3 = 0.422205 * q * q * q / b0;
    const double B = 1 - (b1 + b2 + b3);
    const int P = int(std::lround(3 * sigma));
    auto filter = [&](std::vector<double> x) {
        const std::size_t n = x.size();
        x.resize(n + std::size_t(P), x[n - 1]);
        const std::size_t N = x.size();
        std::vector<double> w(N), y(N);
        for (std::size_t i = 0; i < N; ++i) {
            auto past = [&](std::size_t k) { return i >= k ? w[i - k] : x[0]; };
            w[i] = i == 0 ? x[0] : B * x[i] + b1 * past(1) + b2 * past(2) + b3 * past(3);
        }
        for (std::size_t i = N; i-- > 0;) {
            auto later = [&](std::size_t k) { return i + k < N ? y[i + k] : y[N - 1]; };
            y[i] = i == N - 1 ? w[i] : B * w[i] + b1 * later(1) + b2 * later(2) + b3 * later(3);
        }
        y.resize(n);
        return y;
    };
    std::vector<float> work(in.size());
    for (int r = 0; r < height; ++r) {
        const auto row = filter(std::vector<double>(in.begin() + std::ptrdiff_t(r) * width,
                                                    in.begin() + std::ptrdiff_t(r + 1) * width));
        for (int c = 0; c < width; ++c) work[std::size_t(r) * width + c] = float(row[std::size_t(c)]);
    }
    std::vector<double> out(in.size());
    for (int c = 0; c < width; ++c) {
        std::vector<double> column(static_cast<std::size_t>(height));
        for (int r = 0; r < height; ++r) column[std::size_t(r)] = work[std::size_t(r) * width + c];
        const auto done = filter(column);
        for (int r = 0; r < height; ++r) out[std::size_t(r) * width + c] = done[std::size_t(r)];
    }
    return out;
}

double maxError(const std::vector<float>& got, const std::vector<double>& want)
{
    double worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(double(got[i]) - want[i]));
    return worst;
}

// Cancels once a given number of lines are done.
class CancelAfter : public ProgressData
{
public:
    explicit CancelAfter(int lines) : m_left(lines)
    {
        if (lines <= 0) setCanceled(true);
    }
    void step(int32_t n) override
    {
        ProgressData::step(n);
        steps += n;
        if ((m_left -= n) <= 0) setCanceled(true);
    }
    int steps = 0;

private:
    int m_left;
};

} // namespace

// Small deviations and thin rectangles take the direct method, which is a
// renormalised convolution with the sampled kernel; the rest take the
// recursive filter, close to a true Gaussian with repeated borders. A
// rectangle 200 x 3 goes direct on both axes, so its rows too are a plain
// convolution and not the recursive filter's.
TEST(GaussianBlurFloat, EachMethodMatchesItsDoubleReference)
{
    struct Case
    {
        int width, height;
        float sigma;
        bool direct;
        double tolerance;
    };
    const Case cases[] = {
        {100, 100, 0.3f, true, 1e-6},  {200, 3, 10.0f, true, 1e-6},   {3, 60, 2.0f, true, 1e-6},
        {37, 23, 0.45f, true, 1e-6},   {4, 4, 10.0f, false, 2e-3},     {120, 90, 0.5f, false, 0.08},
        {120, 90, 1.5f, false, 0.035}, {120, 90, 2.5f, false, 0.015}, {160, 140, 10.0f, false, 4e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
        const std::vector<float> src = noise(c.width, c.height, 7);
        std::vector<float> dst(src.size(), -1.0f);
        gaussianBlurFloat(c.width, c.height, src.data(), c.width, dst.data(), c.width, c.sigma, &kHorizontal,
                          nullptr, nullptr, false);
        const auto want = c.direct ? referenceBlur(src, c.width, c.height, sampledKernel(c.sigma), false)
                                   : referenceBlur(src, c.width, c.height, trueGaussian(c.sigma), true);
        EXPECT_LE(maxError(dst, want), c.tolerance);
    }
}

TEST(GaussianBlurFloat, RecursiveMethodFollowsItsRecursionExactly)
{
    struct Case
    {
        int width, height;
        float sigma;
    };
    for (const Case c : {Case{4, 4, 10.0f}, Case{50, 7, 0.5f}, Case{33, 61, 2.4f}, Case{64, 48, 7.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
        const std::vector<float> src = noise(c.width, c.height, 5);
        std::vector<float> dst(src.size());
        gaussianBlurFloat(c.width, c.height, src.data(), c.width, dst.data(), c.width, c.sigma, &kHorizontal,
                          nullptr, nullptr, false);
        EXPECT_LE(maxError(dst, referenceRecursive(src, c.width, c.height, c.sigma)), 1e-6);
    }
}

// An impulse: with 0.3 its neighbours weigh exp(-1 / 0.18) of it on each
// axis. At the right border the recursive method repeats the border sample.
TEST(GaussianBlurFloat, ImpulsesShowKernelAndBorders)
{
    const int n = 100;
    std::vector<float> src(std::size_t(n) * n, 0.0f);
    src[std::size_t(50) * n + 50] = 1.0f;
    std::vector<float> dst(src.size());
    gaussianBlurFloat(n, n, src.data(), n, dst.data(), n, 0.3f, &kHorizontal, nullptr, nullptr, false);
    const float centre = dst[std::size_t(50) * n + 50];
    EXPECT_NEAR(dst[std::size_t(50) * n + 51] / centre, std::exp(-1.0 / 0.18), 1e-6);
    EXPECT_NEAR(dst[std::size_t(49) * n + 50] / centre, std::exp(-1.0 / 0.18), 1e-6);

    // Recursive: a border step stays flat at the border, as if repeated.
    std::vector<float> step(std::size_t(n) * n, 0.0f);
    for (int y = 0; y < n; ++y) step[std::size_t(y) * n + n - 1] = 1.0f;
    gaussianBlurFloat(n, n, step.data(), n, dst.data(), n, 3.0f, &kHorizontal, nullptr, nullptr, false);
    const auto want = referenceBlur(step, n, n, trueGaussian(3.0), true);
    EXPECT_NEAR(dst[std::size_t(50) * n + n - 1], want[std::size_t(50) * n + n - 1], 0.01);
}

TEST(GaussianBlurFloat, ConstantsStayAndClampOnlyLimitsTheRecursiveMethod)
{
    struct Case
    {
        int width, height;
        float sigma, value;
        bool clamp;
        float expected;
    };
    const Case cases[] = {
        {30, 20, 4.0f, 0.625f, false, 0.625f}, {30, 20, 0.4f, 0.625f, true, 0.625f},
        {30, 20, 4.0f, -0.01f, true, 0.0f},    {30, 20, 4.0f, 1.02f, true, 1.0f},
        {30, 20, 4.0f, -0.01f, false, -0.01f}, {30, 20, 4.0f, 1.02f, false, 1.02f},
        {3, 3, 2.0f, 1.02f, true, 1.02f},      {30, 20, 0.4f, -0.01f, true, -0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma << " value "
                                        << c.value << " clamp " << c.clamp);
        std::vector<float> buf(std::size_t(c.width) * c.height, c.value);
        gaussianBlurFloat(c.width, c.height, buf.data(), c.width, buf.data(), c.width, c.sigma, &kHorizontal,
                          nullptr, nullptr, c.clamp);
        for (float v : buf) ASSERT_NEAR(v, c.expected, 1e-6f);
    }
}

// In place, into another stride, and with a lent work array: one result.
// With the horizontal flag clear the vertical pass reads the work array as
// the caller left it.
TEST(GaussianBlurFloat, InPlaceStridesAndWorkArrayAgree)
{
    const int width = 40, height = 30, stride = 47;
    for (float sigma : {0.3f, 2.0f, 10.0f}) {
        SCOPED_TRACE(sigma);
        const std::vector<float> src = noise(width, height, 3);
        std::vector<float> plain(src.size());
        gaussianBlurFloat(width, height, src.data(), width, plain.data(), width, sigma, &kHorizontal, nullptr,
                          nullptr, false);

        std::vector<float> inPlace(std::size_t(stride) * height, -7.0f);
        for (int y = 0; y < height; ++y)
            std::copy_n(src.data() + std::size_t(y) * width, width, inPlace.data() + std::size_t(y) * stride);
        std::vector<float> work(src.size(), 123.0f);
        gaussianBlurFloat(width, height, inPlace.data(), stride, inPlace.data(), stride, sigma, &kHorizontal,
                          work.data(), nullptr, false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < stride; ++x)
                ASSERT_EQ(inPlace[std::size_t(y) * stride + x], x < width ? plain[std::size_t(y) * width + x] : -7.0f);

        const bool off = false;
        std::vector<float> lent(src.size(), 0.25f), out(src.size());
        gaussianBlurFloat(width, height, src.data(), width, out.data(), width, sigma, &off, lent.data(), nullptr,
                          false);
        for (float v : out) ASSERT_NEAR(v, 0.25f, 1e-6f);
        gaussianBlurFloat(width, height, src.data(), width, out.data(), width, sigma, &off, nullptr, nullptr, false);
        for (float v : out) ASSERT_EQ(v, 0.0f) << "an own work array starts at zero";
    }
}

TEST(GaussianBlurFloat, ZeroDeviationAndBadSizesCopyOrRefuse)
{
    const int width = 5, height = 4, stride = 7;
    std::vector<float> src(std::size_t(stride) * height);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = float(i) * 3.5f;
    std::vector<float> dst(std::size_t(9) * height, -1.0f);

    ProgressData progress;
    for (float sigma : {0.0f, -2.0f, std::nanf("")}) {
        gaussianBlurFloat(width, height, src.data(), stride, dst.data(), 9, sigma, &kHorizontal, nullptr, &progress,
                          true);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(dst[std::size_t(y) * 9 + x], x < width ? src[std::size_t(y) * stride + x] : -1.0f);
    }
    EXPECT_EQ(progress.stageDepth(), 0);
    EXPECT_EQ(progress.stepCount.load(), 0) << "a copy opens no stage";

    std::vector<float> same = src;
    gaussianBlurFloat(width, height, same.data(), stride, same.data(), stride, 0.0f, &kHorizontal, nullptr, nullptr,
                      false);
    EXPECT_EQ(same, src);

    std::vector<float> untouched(dst.size(), -1.0f);
    for (int bad : {0, -3}) {
        gaussianBlurFloat(bad, height, src.data(), stride, untouched.data(), 9, 2.0f, &kHorizontal, nullptr, nullptr,
                          false);
        gaussianBlurFloat(width, bad, src.data(), stride, untouched.data(), 9, 2.0f, &kHorizontal, nullptr, nullptr,
                          false);
    }
    gaussianBlurFloat(width, height, src.data(), width - 1, untouched.data(), 9, 2.0f, &kHorizontal, nullptr, nullptr,
                      false);
    gaussianBlurFloat(width, height, src.data(), stride, untouched.data(), width - 1, 2.0f, &kHorizontal, nullptr,
                      nullptr, false);
    for (float v : untouched) ASSERT_EQ(v, -1.0f);
}

// Progress counts rows then columns in a stage of its own; a cancel read
// after a line stops at once: during the rows the destination stays as it
// was, during the columns the finished ones (the one that saw it too) are
// blurred and the rest not.
TEST(GaussianBlurFloat, ProgressAndCancelOnBothMethods)
{
    const int width = 10, height = 6;
    for (float sigma : {0.3f, 2.0f}) {
        SCOPED_TRACE(sigma);
        const std::vector<float> src = noise(width, height, 11);
        std::vector<float> full(src.size());
        CancelAfter never(1 << 30);
        gaussianBlurFloat(width, height, src.data(), width, full.data(), width, sigma, &kHorizontal, nullptr, &never,
                          false);
        EXPECT_EQ(never.steps, width + height);
        EXPECT_EQ(never.stageDepth(), 0);

        CancelAfter before(0);
        std::vector<float> dst(src.size(), -1.0f);
        gaussianBlurFloat(width, height, src.data(), width, dst.data(), width, sigma, &kHorizontal, nullptr, &before,
                          false);
        EXPECT_EQ(before.steps, 0);
        EXPECT_EQ(before.stageDepth(), 0);
        for (float v : dst) ASSERT_EQ(v, -1.0f);

        CancelAfter midColumns(height + 3);
        gaussianBlurFloat(width, height, src.data(), width, dst.data(), width, sigma, &kHorizontal, nullptr,
                          &midColumns, false);
        EXPECT_EQ(midColumns.steps, height + 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(dst[std::size_t(y) * width + x], x < 4 ? full[std::size_t(y) * width + x] : -1.0f)
                    << x << "," << y;
    }
}
