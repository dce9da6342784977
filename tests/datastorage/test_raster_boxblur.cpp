#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "datastorage/raster/BlurInRect.h"
#include "datastorage/raster/BoxBlur.h"

using namespace Zelto::DataStorage;

namespace {

struct KernelCase
{
    float sigma;
    int maxLength;
    int expectedLength;
};

class GaussianKernelTest : public ::testing::TestWithParam<KernelCase>
{
};

TEST_P(GaussianKernelTest, LengthSumAndFormula)
{
    const KernelCase kc = GetParam();
    std::vector<float> k(7, 42.0f);
    makeGaussianKernel(k, kc.maxLength, kc.sigma);
    ASSERT_EQ(int(k.size()), kc.expectedLength);
    double sum = 0;
    for (float v : k)
        sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-5);
    const int c = int(k.size()) / 2;
    // Shape: w(i) / w(0) = exp(-i^2 / (2 sigma^2)), symmetric.
    for (int i = 1; i <= c; ++i) {
        EXPECT_EQ(k[std::size_t(c - i)], k[std::size_t(c + i)]);
        if (kc.sigma != 0.0f) {
            const double expected = std::exp(-double(i * i) / (2.0 * double(kc.sigma) * kc.sigma));
            EXPECT_NEAR(k[std::size_t(c + i)] / k[std::size_t(c)], expected, 1e-5) << "tap " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GaussianKernelTest,
                         ::testing::Values(KernelCase{1.0f, 255, 7}, KernelCase{0.5f, 255, 5},
                                           KernelCase{0.3f, 255, 3}, KernelCase{2.0f, 255, 13},
                                           KernelCase{50.0f, 255, 255}, KernelCase{0.0f, 255, 3},
                                           KernelCase{-2.0f, 255, 3}, KernelCase{20.0f, 64, 65},
                                           KernelCase{3.0f, 1, 1}, KernelCase{3.0f, 0, 1}));

TEST(GaussianKernel, WorkedValues)
{
    std::vector<float> k;
    makeGaussianKernel(k, 255, 1.0f);
    ASSERT_EQ(k.size(), 7u);
    EXPECT_NEAR(k[0], 0.004433, 1e-6);
    EXPECT_NEAR(k[1], 0.054006, 1e-6);
    EXPECT_NEAR(k[2], 0.242036, 1e-6);
    EXPECT_NEAR(k[3], 0.39905, 1e-5);
    makeGaussianKernel(k, 255, 0.0f);
    EXPECT_EQ(k, (std::vector<float>{0.0f, 1.0f, 0.0f}));
    makeGaussianKernel(k, 255, -2.0f);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_NEAR(k[0], 0.319, 5e-4);
    EXPECT_NEAR(k[1], 0.3617, 5e-4);
}

struct AxisCase
{
    float sigma;
    int radius;
    float inner;
    float outer;
    int radiusTiles;
    int reachTiles;
};

class ExtendedBoxAxisTest : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(ExtendedBoxAxisTest, WorkedValuesAndVariance)
{
    const AxisCase ac = GetParam();
    const ExtendedBoxBlur p(3, ac.sigma, ac.sigma);
    const ExtendedBoxBlur::Axis& a = p.x;
    EXPECT_EQ(a.radius, ac.radius);
    EXPECT_EQ(a.passes, 3);
    if (ac.inner >= 0.0f) {
        EXPECT_NEAR(a.innerWeight, ac.inner, 1e-5);
        EXPECT_NEAR(a.outerWeight, ac.outer, 1e-5);
    }
    EXPECT_EQ(a.centreWeight, a.outerWeight + a.innerWeight);
    EXPECT_EQ(a.radiusTiles, ac.radiusTiles);
    EXPECT_EQ(a.reachTiles, ac.reachTiles);
    EXPECT_EQ(a.identity, ac.sigma == 0.0f);
    // One pass: weights sum to 1 and the variance is sigma^2 / passes.
    double sum = 0, var = 0;
    for (int k = -a.radius; k <= a.radius; ++k) {
        const double w = std::abs(k) == a.radius ? a.outerWeight : a.centreWeight;
        sum += w;
        var += w * k * k;
    }
    EXPECT_NEAR(sum, 1.0, 1e-5);
    EXPECT_NEAR(var, double(ac.sigma) * ac.sigma / 3.0, 1e-4 * (1 + ac.sigma * ac.sigma));
}

INSTANTIATE_TEST_SUITE_P(Table, ExtendedBoxAxisTest,
                         ::testing::Values(AxisCase{0.0f, 1, 1.0f, 0.0f, 1, 1},
                                           AxisCase{0.5f, 1, 0.875f, 0.041667f, 1, 1},
                                           AxisCase{2.0f, 2, 0.166667f, 0.1f, 1, 1},
                                           AxisCase{5.0f, 5, 0.055556f, 0.045455f, 1, 1},
                                           AxisCase{64.0f, 64, -1.0f, -1.0f, 1, 3},
                                           AxisCase{100.0f, 100, -1.0f, -1.0f, 2, 5}));

// Sigmas whose box widths square past 2^31: the weights against the same
// steps worked in double precision (single precision keeps them within a
// fraction of a percent), and one pass still sums to 1 with variance
// sigma^2 / 3.
TEST(ExtendedBoxAxis, LargeSigmaWeightsMatchDoubleModel)
{
    for (float sigma : {23200.0f, 30000.0f, 1.0e5f, 1.0e6f}) {
        const double q = double(sigma) * sigma / 3.0;
        const std::int64_t t = std::int64_t(std::sqrt(12.0 * q + 1.0));
        const std::int64_t e = t + (t & 1);
        const double l1 = double(e - 1), l2 = double(e + 1);
        const double varShort = (l1 * l1 - 1.0) / 12.0, varLong = (l2 * l2 - 1.0) / 12.0;
        const double inner = (q - varLong) / ((varShort - varLong) * l1);
        const double outer = (1.0 - l1 * inner) / l2;

        const ExtendedBoxBlur::Axis a = ExtendedBoxBlur::makeAxis(3, sigma);
        ASSERT_EQ(a.radius, e / 2) << sigma;
        EXPECT_NEAR(a.innerWeight, inner, 5e-3 * inner) << sigma;
        EXPECT_NEAR(a.outerWeight, outer, 5e-3 * outer) << sigma;
        EXPECT_EQ(a.radiusTiles, (a.radius - 1) / 64 + 1) << sigma;
        EXPECT_EQ(a.reachTiles, (3 * a.radius - 1) / 64 + 1) << sigma;
        // Closed forms of the sum and the second moment of one pass.
        const double r = a.radius, centre = double(a.centreWeight), out = double(a.outerWeight);
        const double sum = centre * (2 * r - 1) + 2 * out;
        const double var = centre * (r - 1) * r * (2 * r - 1) / 3 + 2 * out * r * r;
        EXPECT_NEAR(sum, 1.0, 1e-5) << sigma;
        EXPECT_NEAR(var / q, 1.0, 1e-5) << sigma;
    }
}

TEST(ExtendedBoxAxis, TinySigmaIsIdentity)
{
    const ExtendedBoxBlur p(3, 1e-7f, 2.0f);
    EXPECT_TRUE(p.x.identity);
    EXPECT_FALSE(p.y.identity);
    EXPECT_EQ(p.x.radius, 1);
    EXPECT_NEAR(p.x.innerWeight, 1.0f, 1e-6);
}

// Runs all passes of one axis over a column buffer (stride 64), band by band,
// with the given pass function; returns the last pass's output.
std::vector<float> runPasses(const std::vector<float>& input, int length, int width,
                             const ExtendedBoxBlur::Axis& a, BoxPassFn fn)
{
    AlignedFloats in(std::size_t(length + 4) * 64), out(std::size_t(length + 4) * 64), rs(64);
    std::copy(input.begin(), input.end(), in.data());
    float* src = in.data();
    float* dst = out.data();
    for (int p = 0; p < a.passes; ++p) {
        for (int c = 0; c < 64; ++c) {
            // The filter's value above row 0 with the first row repeated.
            float s = 0;
            for (int k = -a.radius; k <= a.radius; ++k) {
                const int row = std::min(std::max(k - 1, 0), length - 1);
                s += (std::abs(k) == a.radius ? a.outerWeight : a.centreWeight) * src[row * 64 + c];
            }
            rs.data()[c] = s;
        }
        for (int band = 0; band * 64 < length; ++band)
            fn(src, dst, rs.data(), a, band, length, width, 64, 64, false);
        std::swap(src, dst);
    }
    return std::vector<float>(src, src + std::size_t(length) * 64);
}

TEST(ExtendedBoxBlurPass, ImpulseApproachesGaussian)
{
    for (float sigma : {1.0f, 2.0f, 3.5f, 8.0f, 20.0f, 50.0f}) {
        const ExtendedBoxBlur p(3, sigma, sigma);
        const int length = int(12 * sigma) + 64;
        const int centre = length / 2;
        std::vector<float> in(std::size_t(length) * 64, 0.0f);
        in[std::size_t(centre) * 64] = 1.0f;
        const std::vector<float> out = runPasses(in, length, 4, p.x, &boxBlurVerticalPassPortable);
        double sum = 0, mean = 0, var = 0, peak = 0, maxErr = 0;
        for (int i = 0; i < length; ++i) {
            const double v = out[std::size_t(i) * 64];
            sum += v;
            mean += v * (i - centre);
            var += v * (i - centre) * (i - centre);
        }
        const double norm = 1.0 / (std::sqrt(2 * M_PI) * sigma);
        for (int i = 0; i < length; ++i) {
            const double g = norm * std::exp(-double(i - centre) * (i - centre) / (2.0 * sigma * sigma));
            peak = std::max(peak, g);
            maxErr = std::max(maxErr, std::fabs(out[std::size_t(i) * 64] - g));
        }
        EXPECT_NEAR(sum, 1.0, 1e-4) << sigma;
        EXPECT_NEAR(mean, 0.0, 1e-3 * sigma) << sigma;
        // The passes' variances add up to sigma^2.
        EXPECT_NEAR(var, double(sigma) * sigma, 2e-3 * sigma * sigma) << sigma;
        // Three boxes converge to a quadratic spline whose peak lies 6% below
        // the Gaussian's (0.375 against 0.399 over sigma); nothing deviates more.
        EXPECT_LT(maxErr, 0.07 * peak) << sigma;
    }
}

TEST(ExtendedBoxBlurPass, ConstantStaysConstant)
{
    const ExtendedBoxBlur p(3, 7.0f, 7.0f);
    for (int length : {3, 50, 200}) {
        std::vector<float> in(std::size_t(length) * 64, 0.3f);
        const std::vector<float> out = runPasses(in, length, 64, p.x, &boxBlurVerticalPassPortable);
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 64; ++c)
                ASSERT_NEAR(out[std::size_t(i) * 64 + c], 0.3f, 1e-5);
    }
}

TEST(ExtendedBoxBlurPass, IdentityAxisReproducesInput)
{
    const ExtendedBoxBlur p(3, 0.0f, 0.0f);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(0, 1);
    std::vector<float> in(100 * 64);
    for (float& v : in)
        v = d(rng);
    const std::vector<float> out = runPasses(in, 100, 64, p.x, &boxBlurVerticalPassPortable);
    for (std::size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(out[i], in[i], 1e-5);
}

TEST(ExtendedBoxBlurPass, BandPastLengthChangesNothing)
{
    const ExtendedBoxBlur p(3, 3.0f, 3.0f);
    AlignedFloats src(64 * 64), dst(64 * 64), rs(64);
    std::fill_n(rs.data(), 64, 7.0f);
    std::fill_n(dst.data(), 64 * 64, -1.0f);
    for (BoxPassFn fn : {&boxBlurVerticalPassPortable, &boxBlurVerticalPassSse}) {
        fn(src.data(), dst.data(), rs.data(), p.x, 1, 64, 64, 64, 64, false);
        fn(src.data(), dst.data(), rs.data(), p.x, 1, 64, 64, 64, 64, true);
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(rs.data()[i], 7.0f);
        for (int i = 0; i < 64 * 64; ++i)
            ASSERT_EQ(dst.data()[i], -1.0f);
    }
}

// The SSE pass equals the portable pass in every element both write.
// A vector form of the pass against the portable one over random buffers,
// band by band; with compareSums also the running sums wherever a next band
// continues from them (transposing, the vector forms may step up to three
// rows past the last one).
void expectMatchesPortable(BoxPassFn pass, std::initializer_list<int> widths, bool compareSums,
                           unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-1, 2);
    for (float sigma : {0.0f, 0.7f, 2.0f, 9.0f, 40.0f})
        for (int length : {1, 3, 17, 64, 130, 259})
            for (int width : widths)
                for (bool transposed : {false, true}) {
                    const ExtendedBoxBlur p(3, sigma, sigma);
                    const int lr = (length + 3) & ~3;
                    AlignedFloats src(std::size_t(lr) * 64), a(std::size_t(64) * (lr + 64)),
                        b(std::size_t(64) * (lr + 64)), ra(64), rb(64);
                    for (std::size_t i = 0; i < src.size(); ++i)
                        src.data()[i] = d(rng);
                    for (int c = 0; c < 64; ++c)
                        ra.data()[c] = rb.data()[c] = d(rng);
                    const int dstStride = transposed ? lr : 64;
                    for (int band = 0; band * 64 < length; ++band) {
                        boxBlurVerticalPassPortable(src.data(), a.data(), ra.data(), p.x, band,
                                                    length, width, 64, dstStride, transposed);
                        pass(src.data(), b.data(), rb.data(), p.x, band, length, width, 64,
                             dstStride, transposed);
                        if (compareSums && (!transposed || 64 * band + 64 < length)) {
                            for (int c = 0; c < width; ++c)
                                ASSERT_EQ(ra.data()[c], rb.data()[c]) << "running sum " << c;
                        }
                    }
                    for (int i = 0; i < length; ++i)
                        for (int c = 0; c < width; ++c) {
                            const std::size_t at = transposed ? std::size_t(c) * dstStride + i
                                                              : std::size_t(i) * 64 + c;
                            ASSERT_EQ(a.data()[at], b.data()[at])
                                << sigma << " " << length << " " << width << " " << transposed;
                        }
                }
}

TEST(ExtendedBoxBlurPass, SseMatchesPortable)
{
    if (!cpuHasSse())
        GTEST_SKIP() << "no SSE";
    expectMatchesPortable(&boxBlurVerticalPassSse, {1, 5, 64}, false, 11);
}

// The AVX2 form, widths that leave a four-column remainder included.
TEST(ExtendedBoxBlurPass, Avx2MatchesPortable)
{
    if (!cpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    expectMatchesPortable(&boxBlurVerticalPassAvx2, {1, 5, 12, 20, 44, 56, 61, 64}, true, 12);
    // Switched off, the selection falls back to the SSE form.
    EXPECT_EQ(selectBoxBlurPass(), &boxBlurVerticalPassAvx2);
    setCpuHasAvx2Override(0);
    EXPECT_EQ(selectBoxBlurPass(), &boxBlurVerticalPassSse);
    setCpuHasAvx2Override(-1);
}

// The fused sweep against the three portable passes run band by band, each
// starting with boxBlurStartSum: lengths around the chunk and band sizes,
// radii from one row to more than the column, partial widths, with cached
// and streamed stores.
TEST(ExtendedBoxBlurPass, FusedSweepMatchesThreePortablePasses)
{
    if (!cpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> d(-1, 2);
    for (float sigma : {0.0f, 0.7f, 2.0f, 9.0f, 40.0f, 200.0f})
        for (int length : {1, 3, 16, 17, 64, 130, 259, 700})
            for (int width : {1, 5, 20, 64})
                for (bool stream : {false, true}) {
                    const ExtendedBoxBlur::Axis axis = ExtendedBoxBlur::makeAxis(3, sigma);
                    const int bands = (length + 63) / 64;
                    const int stride = ((length + 15) & ~15) + 16;
                    AlignedFloats src(std::size_t(bands) * 4096), x(src.size()), y(src.size()),
                        want(std::size_t(64) * stride), got(want.size()), rs(64),
                        work(boxBlurFusedWorkFloats(axis));
                    for (std::size_t i = 0; i < src.size(); ++i)
                        src.data()[i] = d(rng);
                    const float* in[3] = {src.data(), x.data(), y.data()};
                    float* out[3] = {x.data(), y.data(), want.data()};
                    for (int p = 0; p < 3; ++p) {
                        boxBlurStartSum(in[p], rs.data(), axis, 0, length, width);
                        for (int band = 0; band < bands; ++band)
                            boxBlurVerticalPassPortable(in[p], out[p], rs.data(), axis, band, length, width, 64,
                                                        p == 2 ? stride : 64, p == 2);
                    }
                    std::vector<const float*> srcBands;
                    std::vector<float*> dstBands;
                    for (int k = 0; k < bands; ++k) {
                        srcBands.push_back(src.data() + 4096 * k);
                        dstBands.push_back(got.data() + 64 * k);
                    }
                    FusedColumn column;
                    column.srcBands = srcBands.data();
                    column.dstBands = dstBands.data();
                    column.dstStride = stride;
                    column.length = length;
                    column.width = width;
                    column.stream = stream;
                    int bandsDone = 0;
                    ASSERT_TRUE(boxBlurColumnFusedAvx2(column, work.data(), axis, [&](int band) {
                        EXPECT_EQ(band, bandsDone++);
                        return true;
                    }));
                    EXPECT_EQ(bandsDone, bands);
                    for (int c = 0; c < width; ++c)
                        for (int i = 0; i < length; ++i)
                            ASSERT_EQ(got.data()[std::size_t(c) * stride + i], want.data()[std::size_t(c) * stride + i])
                                << sigma << " " << length << " " << width << " " << stream << " at " << c << "," << i;
                }
}

// A false answer after the first band stops the sweep there; a sweep that
// cannot apply does nothing.
TEST(ExtendedBoxBlurPass, FusedSweepStopsAndRefuses)
{
    if (!cpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    const ExtendedBoxBlur::Axis axis = ExtendedBoxBlur::makeAxis(3, 3.0f);
    const int length = 256, stride = 272;
    AlignedFloats src(4 * 4096), dst(std::size_t(64) * stride), work(boxBlurFusedWorkFloats(axis));
    std::fill_n(src.data(), src.size(), 1.0f);
    std::fill_n(dst.data(), dst.size(), -5.0f);
    const float* srcBands[4] = {src.data(), src.data() + 4096, src.data() + 8192, src.data() + 12288};
    float* dstBands[4] = {dst.data(), dst.data() + 64, dst.data() + 128, dst.data() + 192};
    FusedColumn column;
    column.srcBands = srcBands;
    column.dstBands = dstBands;
    column.dstStride = stride;
    column.length = length;
    column.width = 64;
    int calls = 0;
    EXPECT_TRUE(boxBlurColumnFusedAvx2(column, work.data(), axis, [&](int) { return ++calls < 1; }));
    EXPECT_EQ(calls, 1);
    for (int c = 0; c < 64; ++c)
        for (int i = 0; i < length; ++i)
            ASSERT_EQ(dst.data()[std::size_t(c) * stride + i] == -5.0f, i >= 64) << c << "," << i;
    column.width = 65;
    EXPECT_FALSE(boxBlurColumnFusedAvx2(column, work.data(), axis, nullptr));
    column.width = 64;
    EXPECT_FALSE(boxBlurColumnFusedAvx2(column, work.data(), ExtendedBoxBlur::makeAxis(2, 3.0f), nullptr));
    EXPECT_EQ(boxBlurFusedWorkFloats(ExtendedBoxBlur::makeAxis(2, 3.0f)), 0u);
}

TEST(ExtendedBoxBlurPass, SelectionFollowsOverride)
{
    setCpuHasSseOverride(0);
    EXPECT_FALSE(cpuHasSse());
    EXPECT_EQ(selectBoxBlurPass(), &boxBlurVerticalPassPortable);
    setCpuHasSseOverride(-1);
}

TEST(TransposeTile, CopiesBandTransposed)
{
    std::vector<float> src(100 * 8), dst(8 * 100, -1.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = float(i);
    transposeTile(src.data(), dst.data(), 1, 100, 8, 8, 100);
    for (int i = 0; i < 100; ++i)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(dst[std::size_t(c) * 100 + i], i >= 64 ? src[std::size_t(i) * 8 + c] : -1.0f);
}

struct ErodeCase
{
    const char* src;
    int radius;
    const char* expected;
};

class BitRowErodeTest : public ::testing::TestWithParam<ErodeCase>
{
};

TEST_P(BitRowErodeTest, MatchesModel)
{
    const ErodeCase ec = GetParam();
    std::vector<bool> src, dst;
    for (const char* p = ec.src; *p; ++p)
        src.push_back(*p == '1');
    dst.assign(src.size(), true);
    bitRowErode(dst, src, int(src.size()), ec.radius);
    std::string got;
    for (bool b : dst)
        got += b ? '1' : '0';
    EXPECT_EQ(got, ec.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BitRowErodeTest,
                         ::testing::Values(ErodeCase{"111011111", 1, "110001111"},
                                           ErodeCase{"11111", 3, "11111"},
                                           ErodeCase{"111011111", 0, "111011111"},
                                           ErodeCase{"1110111110111", 2, "1000001000001"},
                                           ErodeCase{"0111111110", 3, "0000110000"},
                                           ErodeCase{"1011101", 5, "0000000"}));

TEST(BitRowErode, RandomAgainstDefinition)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        const int n = int(rng() % 40) + 1;
        const int radius = int(rng() % 6);
        std::vector<bool> src(static_cast<std::size_t>(n), false);
        std::vector<bool> dst(static_cast<std::size_t>(n) + 3, true);
        for (int i = 0; i < n; ++i)
            src[std::size_t(i)] = rng() % 4 != 0;
        bitRowErode(dst, src, n, radius);
        for (int i = 0; i < n; ++i) {
            bool expected = src[std::size_t(i)];
            for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j)
                expected = expected && src[std::size_t(j)];
            ASSERT_EQ(dst[std::size_t(i)], expected) << i;
        }
    }
}

} // namespace
