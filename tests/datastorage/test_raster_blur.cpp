#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/raster/BlurInRect.h"
#include "kernel/JobsPool.h"

using namespace Zelto::DataStorage;

namespace {

template <class T>
constexpr std::int32_t typeOf()
{
    return std::is_same<T, std::uint8_t>::value    ? ElemU8
           : std::is_same<T, std::uint16_t>::value ? ElemU16
                                                   : ElemF32;
}

template <class T>
std::vector<T> readAll(const DataChannel& c)
{
    std::vector<T> v(std::size_t(c.width()) * std::size_t(c.height()));
    EXPECT_TRUE(getData(c, c.rect(), v.data(), std::uint32_t(c.width() * sizeof(T))));
    return v;
}

template <class T>
void writeAll(DataChannel& c, const std::vector<T>& v)
{
    ASSERT_TRUE(setData(c, c.rect(), v.data(), std::uint32_t(c.width() * sizeof(T))));
}

// Direct sums of the extended box kernel, three passes per axis, over the
// clip area with its edge rows and columns repeated.
std::vector<double> referenceBlur(const std::vector<double>& img, int width, const Rect& clip,
                                  BlurSigma sigma)
{
    const int w = clip.width(), h = clip.height();
    std::vector<double> a(std::size_t(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[std::size_t(y) * w + x] = img[std::size_t(y + clip.top) * width + x + clip.left];
    const ExtendedBoxBlur p(3, sigma.x, sigma.y);
    auto pass = [&](const ExtendedBoxBlur::Axis& ax, bool vertical) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int k = -ax.radius; k <= ax.radius; ++k) {
                    const double wt = std::abs(k) == ax.radius ? ax.outerWeight : ax.centreWeight;
                    const int yy = vertical ? std::min(std::max(y + k, 0), h - 1) : y;
                    const int xx = vertical ? x : std::min(std::max(x + k, 0), w - 1);
                    s += wt * a[std::size_t(yy) * w + xx];
                }
                b[std::size_t(y) * w + x] = s;
            }
        a.swap(b);
    };
    for (int i = 0; i < 3; ++i)
        pass(p.y, true);
    for (int i = 0; i < 3; ++i)
        pass(p.x, false);
    return a;
}

struct Fixture
{
    int width, height;
    std::vector<double> values;
};

Fixture randomImage(int width, int height, double scale, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> d(0, 1);
    Fixture f{width, height, std::vector<double>(std::size_t(width) * height)};
    for (double& v : f.values)
        v = scale == 1.0 ? double(float(d(rng))) : std::floor(d(rng) * (scale + 1));
    return f;
}

template <class T>
DataChannel makeChannel(const Fixture& f)
{
    DataChannel c(f.width, f.height, typeOf<T>());
    std::vector<T> v(f.values.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = T(f.values[i]);
    writeAll(c, v);
    return c;
}

// Compares dst with the reference inside W and with `before` elsewhere.
template <class T>
void expectBlurred(const DataChannel& dst, const std::vector<T>& before, const Fixture& f,
                   const Rect& target, const Rect& clip, BlurSigma sigma, double tolerance)
{
    const std::vector<double> ref = referenceBlur(f.values, f.width, clip, sigma);
    const std::vector<T> got = readAll<T>(dst);
    const Rect w = target.intersected(clip);
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            const std::size_t i = std::size_t(y) * dst.width() + x;
            if (w.containsPoint(x, y)) {
                const double r = ref[std::size_t(y - clip.top) * clip.width() + (x - clip.left)];
                ASSERT_NEAR(double(got[i]), r, tolerance) << x << "," << y;
            } else {
                ASSERT_EQ(got[i], before[i]) << "written outside at " << x << "," << y;
            }
        }
}

struct RectCase
{
    const char* name;
    Rect target;
    Rect clip;
    BlurSigma sigma;
};

class BlurRectTest : public ::testing::TestWithParam<RectCase>
{
};

// A float image whose samples outside the clip are wild: reading any of them
// would show in the result.
TEST_P(BlurRectTest, FloatMatchesReferenceInsideClipOnly)
{
    const RectCase rc = GetParam();
    Fixture f = randomImage(333, 271, 1.0, 7);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (!rc.clip.containsPoint(x, y))
                f.values[std::size_t(y) * f.width + x] = 1000.0;
    const DataChannel src = makeChannel<float>(f);
    DataChannel dst(f.width, f.height, ElemF32);
    std::vector<float> before(f.values.size(), -7.0f);
    writeAll(dst, before);
    blurChannelInRect(src, dst, rc.sigma, rc.target, rc.clip, nullptr, false);
    Fixture inside = f;
    expectBlurred<float>(dst, before, inside, rc.target, rc.clip, rc.sigma, 2e-4);
}

TEST_P(BlurRectTest, InPlaceEightBitWithinOneLevel)
{
    const RectCase rc = GetParam();
    const Fixture f = randomImage(333, 271, 255.0, 9);
    DataChannel c = makeChannel<std::uint8_t>(f);
    const std::vector<std::uint8_t> before = readAll<std::uint8_t>(c);
    blurChannelInRect(c, c, rc.sigma, rc.target, rc.clip, nullptr, true);
    expectBlurred<std::uint8_t>(c, before, f, rc.target, rc.clip, rc.sigma, 0.52);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlurRectTest,
    ::testing::Values(RectCase{"whole", Rect(0, 0, 333, 271), Rect(0, 0, 333, 271), {3.0f, 5.0f}},
                      RectCase{"targetInside", Rect(40, 70, 200, 150), Rect(0, 0, 333, 271), {2.0f, 2.0f}},
                      RectCase{"partlyOutsideClip", Rect(30, 100, 330, 260), Rect(64, 64, 256, 200), {4.0f, 1.5f}},
                      RectCase{"misalignedClip", Rect(0, 0, 333, 271), Rect(37, 21, 250, 190), {6.0f, 3.0f}},
                      RectCase{"misalignedSmall", Rect(50, 30, 60, 35), Rect(45, 29, 70, 40), {2.0f, 2.0f}},
                      RectCase{"horizontalOnly", Rect(0, 0, 333, 271), Rect(0, 0, 333, 271), {5.0f, 0.0f}},
                      RectCase{"verticalOnly", Rect(10, 10, 300, 200), Rect(0, 0, 333, 271), {0.0f, 7.0f}},
                      RectCase{"wideSigma", Rect(0, 0, 333, 271), Rect(0, 0, 333, 271), {40.0f, 70.0f}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

TEST(BlurInRect, SixteenBitMatchesReference)
{
    const Fixture f = randomImage(200, 150, 65535.0, 4);
    const DataChannel src = makeChannel<std::uint16_t>(f);
    DataChannel dst(200, 150, ElemU16);
    const std::vector<std::uint16_t> before = readAll<std::uint16_t>(dst);
    blurChannelInRect(src, dst, {3.0f, 3.0f}, dst.rect(), dst.rect(), nullptr, true);
    expectBlurred<std::uint16_t>(dst, before, f, dst.rect(), dst.rect(), {3.0f, 3.0f}, 1.0);
}

// Uniform tile runs next to detailed tiles: the skipped bands and the
// running sums carried across them give the same result as a full blur.
// Integer channels blur exactly as a float channel of the same values and
// round each result half away from zero. Samples near 40000 make exact
// halves common (a float step there is 1/256), so both tie directions show.
TEST(BlurInRect, IntegerResultsAreFloatResultsRoundedHalfAwayFromZero)
{
    Fixture f = randomImage(150, 130, 20000.0, 31);
    for (double& v : f.values)
        v += 30000.0;
    const DataChannel src16 = makeChannel<std::uint16_t>(f);
    const DataChannel srcF = makeChannel<float>(f);
    DataChannel dst16(f.width, f.height, ElemU16), dstF(f.width, f.height, ElemF32);
    for (BlurSigma sigma : {BlurSigma{1.5f, 2.5f}, BlurSigma{7.0f, 3.0f}}) {
        blurChannelInRect(src16, dst16, sigma, dst16.rect(), dst16.rect(), nullptr, true);
        blurChannelInRect(srcF, dstF, sigma, dstF.rect(), dstF.rect(), nullptr, false);
        const std::vector<std::uint16_t> got = readAll<std::uint16_t>(dst16);
        const std::vector<float> exact = readAll<float>(dstF);
        int evenTies = 0, oddTies = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const float v = exact[i];
            ASSERT_EQ(got[i], std::uint16_t(std::trunc(v + 0.5f))) << i << ": " << v;
            if (v - std::floor(v) == 0.5f)
                (int(std::floor(v)) % 2 ? oddTies : evenTies) += 1;
        }
        // Ties below an even integer are where rounding to even would differ.
        EXPECT_GT(evenTies, 0) << sigma.x;
        EXPECT_GT(oddTies, 0) << sigma.x;
    }
}

TEST(BlurInRect, UniformRunsMatchReference)
{
    for (float sigma : {3.0f, 30.0f, 90.0f}) {
        Fixture f = randomImage(192, 900, 1.0, 21);
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const int ty = y / 64;
                if (ty >= 3 && ty <= 9)
                    f.values[std::size_t(y) * f.width + x] = 0.25;
                else if (ty >= 10)
                    f.values[std::size_t(y) * f.width + x] = x < 64 ? 0.75 : 0.25;
            }
        const DataChannel src = makeChannel<float>(f);
        DataChannel dst(f.width, f.height, ElemF32);
        const std::vector<float> before = readAll<float>(dst);
        blurChannelInRect(src, dst, {sigma * 0.5f, sigma}, dst.rect(), dst.rect(), nullptr, false);
        expectBlurred<float>(dst, before, f, dst.rect(), dst.rect(), {sigma * 0.5f, sigma}, 2e-4);
    }
}

// The memory between the two axis passes is kept from call to call: what a
// larger blur of other values left in it must not show in the next result,
// neither in tiles of zeros (fresh memory would read as zeros) nor in the
// partial tiles at the right and bottom edges.
TEST(BlurInRect, ResultsIgnoreWhatEarlierCallsLeftBehind)
{
    Fixture f = randomImage(200, 330, 1.0, 31);
    for (int y = 64; y < 256; ++y)
        for (int x = 0; x < f.width; ++x)
            f.values[std::size_t(y) * f.width + x] = 0.0;
    const DataChannel src = makeChannel<float>(f);
    const Fixture other = randomImage(520, 450, 1.0, 32);
    DataChannel otherSrc = makeChannel<float>(other);
    std::vector<std::vector<float>> results;
    for (int round = 0; round < 2; ++round) {
        DataChannel dst(f.width, f.height, ElemF32);
        const std::vector<float> before = readAll<float>(dst);
        blurChannelInRect(src, dst, {2.0f, 3.0f}, dst.rect(), dst.rect(), nullptr, false);
        expectBlurred<float>(dst, before, f, dst.rect(), dst.rect(), {2.0f, 3.0f}, 2e-4);
        results.push_back(readAll<float>(dst));
        blurChannelInRect(otherSrc, otherSrc, {5.0f, 5.0f}, otherSrc.rect(), otherSrc.rect(),
                          nullptr, false);
    }
    EXPECT_TRUE(results[0] == results[1]);
}

TEST(BlurInRect, ConstantChannelStaysConstantAndUniform)
{
    DataChannel c(300, 260, ElemU8);
    const std::uint8_t v = 77;
    c.fillRect(c.rect(), &v);
    blurChannelInRect(c, c, {12.0f, 12.0f}, c.rect(), c.rect(), nullptr, true);
    for (std::uint8_t got : readAll<std::uint8_t>(c))
        ASSERT_EQ(got, 77);
    for (int t = 0; t < int(c.tileCount()); ++t) {
        const Rect tr = c.tileRect(t);
        if (tr.width() == 64 && tr.height() == 64) {
            EXPECT_TRUE(c.isTileUniform(t)) << t;
        }
    }
}

TEST(BlurInRect, TwoUniformRegionsBlendSmoothlyAndFarTilesStayUniform)
{
    Fixture f{128, 1024, std::vector<double>(128 * 1024, 0.0)};
    for (int y = 512; y < 1024; ++y)
        for (int x = 0; x < 128; ++x)
            f.values[std::size_t(y) * 128 + x] = 200.0;
    const DataChannel src = makeChannel<std::uint8_t>(f);
    DataChannel dst(128, 1024, ElemU8);
    const std::vector<std::uint8_t> before = readAll<std::uint8_t>(dst);
    blurChannelInRect(src, dst, {1.0f, 10.0f}, dst.rect(), dst.rect(), nullptr, true);
    expectBlurred<std::uint8_t>(dst, before, f, dst.rect(), dst.rect(), {1.0f, 10.0f}, 0.52);
    const std::vector<std::uint8_t> got = readAll<std::uint8_t>(dst);
    for (int y = 1; y < 1024; ++y)
        ASSERT_GE(got[std::size_t(y) * 128], got[std::size_t(y - 1) * 128]);
    // A reach of 3 x radius 10 = 30 rows: tile rows 0..6 and 9..15 stay uniform.
    for (int ty : {0, 3, 6, 9, 12, 15})
        EXPECT_TRUE(dst.isTileUniform(ty * 2)) << ty;
}

TEST(BlurInRect, ZeroSigmaCopiesOrLeavesAlone)
{
    const Fixture f = randomImage(100, 90, 255.0, 2);
    DataChannel src = makeChannel<std::uint8_t>(f);
    const std::vector<std::uint8_t> orig = readAll<std::uint8_t>(src);
    blurChannelInRect(src, src, {0.0f, 0.0f}, src.rect(), src.rect(), nullptr, true);
    EXPECT_EQ(readAll<std::uint8_t>(src), orig);
    DataChannel dst(100, 90, ElemU8);
    blurChannelInRect(src, dst, {0.0f, -1.0f}, Rect(10, 10, 50, 40), Rect(0, 0, 1, 1), nullptr, true);
    const std::vector<std::uint8_t> got = readAll<std::uint8_t>(dst);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(got[std::size_t(y) * 100 + x],
                      Rect(10, 10, 50, 40).containsPoint(x, y) ? orig[std::size_t(y) * 100 + x] : 0);
}

TEST(BlurInRect, EmptyRectanglesAndForeignTypesTouchNothing)
{
    const Fixture f = randomImage(100, 90, 1.0, 2);
    const DataChannel src = makeChannel<float>(f);
    DataChannel dst(100, 90, ElemF32);
    blurChannelInRect(src, dst, {2.0f, 2.0f}, Rect(10, 10, 50, 40), Rect(), nullptr, false);
    blurChannelInRect(src, dst, {2.0f, 2.0f}, Rect(10, 10, 10, 40), dst.rect(), nullptr, false);
    blurChannelInRect(src, dst, {2.0f, 2.0f}, Rect(200, 10, 250, 40), dst.rect(), nullptr, false);
    DataChannel wrong(100, 90, ElemU8);
    blurChannelInRect(src, wrong, {2.0f, 2.0f}, wrong.rect(), wrong.rect(), nullptr, false);
    DataChannel dbl(100, 90, ElemF64);
    blurChannelInRect(dbl, dbl, {2.0f, 2.0f}, dbl.rect(), dbl.rect(), nullptr, false);
    for (float v : readAll<float>(dst))
        ASSERT_EQ(v, 0.0f);
    for (std::uint8_t v : readAll<std::uint8_t>(wrong))
        ASSERT_EQ(v, 0);
}

TEST(BlurInRect, ClampLimitsFloatResults)
{
    Fixture f = randomImage(128, 128, 1.0, 5);
    for (std::size_t i = 0; i < f.values.size(); ++i)
        f.values[i] = (i / 64) % 2 ? 3.0 : -2.0;
    const DataChannel src = makeChannel<float>(f);
    DataChannel a(128, 128, ElemF32), b(128, 128, ElemF32);
    blurChannelInRect(src, a, {1.0f, 1.0f}, a.rect(), a.rect(), nullptr, true);
    blurChannelInRect(src, b, {1.0f, 1.0f}, b.rect(), b.rect(), nullptr, false);
    const std::vector<float> ca = readAll<float>(a), cb = readAll<float>(b);
    for (std::size_t i = 0; i < ca.size(); ++i)
        ASSERT_EQ(ca[i], std::min(1.0f, std::max(0.0f, cb[i])));
    EXPECT_GT(*std::max_element(cb.begin(), cb.end()), 1.0f);
}

TEST(BlurInRect, ThreadsAndSsePathsGiveIdenticalBits)
{
    const Fixture f = randomImage(700, 300, 1.0, 12);
    const DataChannel src = makeChannel<float>(f);
    std::vector<std::vector<float>> results;
    for (int threads : {1, 0})
        for (int sse : {0, -1}) {
            setBlurThreadLimit(threads);
            setCpuHasSseOverride(sse);
            DataChannel dst(700, 300, ElemF32);
            blurChannelInRect(src, dst, {4.0f, 9.0f}, dst.rect(), dst.rect(), nullptr, false);
            results.push_back(readAll<float>(dst));
        }
    setBlurThreadLimit(0);
    setCpuHasSseOverride(-1);
    for (std::size_t i = 1; i < results.size(); ++i)
        EXPECT_TRUE(results[i] == results[0]) << i;
}

// 8-bit blurs take the vector passes and the vector rounding where the
// processor has them: the same bits as the portable passes and the scalar
// rounding, at a sigma whose boxes stay inside a tile and one that reaches
// over several.
TEST(BlurInRect, EightBitVectorAndPlainPathsGiveIdenticalBits)
{
    const Fixture f = randomImage(300, 200, 255.0, 17);
    const DataChannel src = makeChannel<std::uint8_t>(f);
    setBlurThreadLimit(1);
    for (BlurSigma sigma : {BlurSigma{2.0f, 2.0f}, BlurSigma{0.0f, 30.0f}, BlurSigma{11.0f, 0.6f}}) {
        std::vector<std::vector<std::uint8_t>> results;
        for (int sse : {0, -1})
            for (int avx2 : {0, -1}) {
                setCpuHasSseOverride(sse);
                setCpuHasAvx2Override(avx2);
                DataChannel dst(300, 200, ElemU8);
                blurChannelInRect(src, dst, sigma, dst.rect(), dst.rect(), nullptr, true);
                results.push_back(readAll<std::uint8_t>(dst));
            }
        for (std::size_t i = 1; i < results.size(); ++i)
            EXPECT_TRUE(results[i] == results[0]) << sigma.x << " " << sigma.y << " path " << i;
    }
    setCpuHasSseOverride(-1);
    setCpuHasAvx2Override(-1);
    setBlurThreadLimit(0);
}

// A uniform strip one tile wide in random surroundings: its tiles stay
// uniform through the first axis without reaching far enough to be left
// alone in the second, where the fused sweep fills them in from their value.
// Every path gives the same bits, for 8-bit and float channels alike.
TEST(BlurInRect, UniformStripBetweenNoiseGivesTheSameBitsOnEveryPath)
{
    Fixture f = randomImage(320, 200, 1.0, 23);
    for (int y = 0; y < 200; ++y)
        for (int x = 64; x < 128; ++x)
            f.values[std::size_t(y) * 320 + x] = 0.25;
    Fixture bytes = f;
    for (double& v : bytes.values)
        v = std::floor(v * 255.0);
    const DataChannel floats = makeChannel<float>(f), eight = makeChannel<std::uint8_t>(bytes);
    setBlurThreadLimit(1);
    for (const DataChannel* src : {&floats, &eight}) {
        std::vector<DataChannel> results;
        for (int avx2 : {0, -1}) {
            setCpuHasAvx2Override(avx2);
            results.emplace_back(320, 200, src->type());
            blurChannelInRect(*src, results.back(), {1.5f, 1.5f}, src->rect(), src->rect(), nullptr, false);
        }
        if (src == &floats) {
            EXPECT_TRUE(readAll<float>(results[0]) == readAll<float>(results[1]));
            expectBlurred(results[1], std::vector<float>(320 * 200), f, Rect(0, 0, 320, 200), Rect(0, 0, 320, 200), {1.5f, 1.5f}, 1e-5);
        } else {
            EXPECT_TRUE(readAll<std::uint8_t>(results[0]) == readAll<std::uint8_t>(results[1]));
        }
    }
    setCpuHasAvx2Override(-1);
    setBlurThreadLimit(0);
}

// Cancels after a given number of progress steps.
class CancelAfter : public ProgressData
{
public:
    explicit CancelAfter(int n) : m_left(n) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        if (--m_left <= 0)
            setCanceled(true);
    }
    using ProgressData::step;

private:
    std::atomic<int> m_left;
};

TEST(BlurInRect, CancelInFirstAxisLeavesDestinationUntouched)
{
    const Fixture f = randomImage(256, 256, 255.0, 8);
    const DataChannel src = makeChannel<std::uint8_t>(f);
    for (int after : {0, 1, 5, 30, -1, -5, -30}) {
        // Negative counts: the same on the worker pool.
        setBlurThreadLimit(after < 0 ? 0 : 1);
        after = std::abs(after);
        DataChannel dst(256, 256, ElemU8);
        CancelAfter progress(after);
        if (after == 0)
            progress.setCanceled(true);
        blurChannelInRect(src, dst, {3.0f, 3.0f}, dst.rect(), dst.rect(), &progress, true);
        for (std::uint8_t v : readAll<std::uint8_t>(dst))
            ASSERT_EQ(v, 0) << after;
        EXPECT_EQ(progress.stageDepth(), 0);
    }
    setBlurThreadLimit(0);
}

TEST(BlurInRect, CancelInSecondAxisKeepsWrittenRows)
{
    setBlurThreadLimit(1);
    const Fixture f = randomImage(256, 256, 255.0, 8);
    const DataChannel src = makeChannel<std::uint8_t>(f);
    DataChannel full(256, 256, ElemU8);
    blurChannelInRect(src, full, {3.0f, 3.0f}, full.rect(), full.rect(), nullptr, true);
    // First axis: 4 x 4 tiles x 3 passes = 48 steps; stop early in the second.
    DataChannel dst(256, 256, ElemU8);
    CancelAfter progress(48 + 14);
    blurChannelInRect(src, dst, {3.0f, 3.0f}, dst.rect(), dst.rect(), &progress, true);
    const std::vector<std::uint8_t> got = readAll<std::uint8_t>(dst), want = readAll<std::uint8_t>(full);
    // The second axis runs over the transposed channel: tile column 0 of it is
    // destination tile row 0, written whole before the cancel.
    for (int i = 0; i < 64 * 256; ++i)
        ASSERT_EQ(got[std::size_t(i)], want[std::size_t(i)]);
    for (int i = 64 * 256; i < 256 * 256; ++i)
        ASSERT_EQ(got[std::size_t(i)], 0);
    setBlurThreadLimit(0);
}

TEST(BlurInRect, ProgressEndsFull)
{
    for (int threads : {1, 0}) {
        setBlurThreadLimit(threads);
        const Fixture f = randomImage(500, 300, 1.0, 3);
        const DataChannel src = makeChannel<float>(f);
        DataChannel dst(500, 300, ElemF32);
        ProgressData progress;
        progress.pushStage();
        blurChannelInRect(src, dst, {5.0f, 5.0f}, dst.rect(), dst.rect(), &progress, false);
        EXPECT_NEAR(progress.value(), 1.0, 1e-9);
        progress.popStage();
    }
    setBlurThreadLimit(0);
}

} // namespace

namespace {

// The box passes in single precision, operation by operation in the order
// the blur is defined with: the running sum set up over the repeated first
// row, then one long-box and one short-box difference per row.
std::vector<float> boxPassesModel(std::vector<float> src, int length, int width, const ExtendedBoxBlur::Axis& a)
{
    std::vector<float> dst(src.size());
    const int r = a.radius, last = length - 1;
    const float cw = a.centreWeight, ow = a.outerWeight, iw = a.innerWeight;
    auto at = [&](int row, int c) { return src[std::size_t(std::min(std::max(row, 0), last)) * width + c]; };
    for (int p = 0; p < a.passes; ++p) {
        for (int c = 0; c < width; ++c) {
            float s = (float(r) * cw + ow) * at(0, c);
            for (int j = 0; j <= r - 2; ++j)
                s = at(j, c) * cw + s;
            float running = ow * at(r - 1, c) + s;
            for (int i = 0; i < length; ++i) {
                float v = (at(i + r, c) - at(i - r - 1, c)) * ow + running;
                v = (at(i + r - 1, c) - at(i - r, c)) * iw + v;
                running = v;
                dst[std::size_t(i) * width + c] = v;
            }
        }
        src.swap(dst);
    }
    return src;
}

std::vector<float> transposed(const std::vector<float>& v, int rows, int cols)
{
    std::vector<float> t(v.size());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            t[std::size_t(x) * rows + y] = v[std::size_t(y) * cols + x];
    return t;
}

// Sigmas whose boxes reach past the whole channel: every row and column
// index is clamped, and the result is pinned to the bit by the arithmetic
// above (y axis first, then x).
TEST(BlurInRect, LargeSigmasGiveTheDefinedBits)
{
    const Fixture f = randomImage(50, 40, 1.0, 17);
    const DataChannel src = makeChannel<float>(f);
    const std::vector<float> input = readAll<float>(src);
    for (BlurSigma sigma : {BlurSigma{40.0f, 300.0f}, BlurSigma{300.0f, 40.0f}, BlurSigma{1000.0f, 25.0f}}) {
        const ExtendedBoxBlur p(3, sigma.x, sigma.y);
        const std::vector<float> down = boxPassesModel(input, 40, 50, p.y);
        const std::vector<float> across = boxPassesModel(transposed(down, 40, 50), 50, 40, p.x);
        const std::vector<float> want = transposed(across, 50, 40);
        DataChannel dst(50, 40, ElemF32);
        blurChannelInRect(src, dst, sigma, dst.rect(), dst.rect(), nullptr, false);
        const std::vector<float> got = readAll<float>(dst);
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "sigma " << sigma.x << "/" << sigma.y << " element " << i % 50 << ","
                                       << i / 50;
    }
}

TEST(BlurInRect, OddSigmasStayDefined)
{
    const Fixture f = randomImage(130, 70, 255.0, 6);
    const DataChannel src = makeChannel<std::uint8_t>(f);
    DataChannel a(130, 70, ElemU8), b(130, 70, ElemU8);
    blurChannelInRect(src, a, {std::nanf(""), 2.0f}, a.rect(), a.rect(), nullptr, true);
    blurChannelInRect(src, b, {0.0f, 2.0f}, b.rect(), b.rect(), nullptr, true);
    EXPECT_EQ(readAll<std::uint8_t>(a), readAll<std::uint8_t>(b));
    // Far wider than any channel: finite samples inside the input's range
    // (the running sums lose precision over such a radius, nothing more).
    const Fixture g = randomImage(130, 70, 1.0, 6);
    const DataChannel fsrc = makeChannel<float>(g);
    DataChannel wide(130, 70, ElemF32);
    blurChannelInRect(fsrc, wide, {1e30f, 1e30f}, wide.rect(), wide.rect(), nullptr, false);
    for (float v : readAll<float>(wide))
        ASSERT_TRUE(std::isfinite(v) && v > -0.1f && v < 1.1f) << v;
}

} // namespace

namespace {

// One axis pass between channels with the identity axis: a transposition.
TEST(BlurAxisPass, IdentityAxisTransposesBetweenChannels)
{
    const Fixture f = randomImage(150, 100, 1.0, 14);
    const DataChannel in = makeChannel<float>(f);
    DataChannel out(100, 150, ElemF32);
    const ExtendedBoxBlur p(3, 0.0f, 0.0f);
    BlurState state;
    blurSetup(state, BlurSize{150, 100}, blurTileRect(in.rect()));
    ASSERT_TRUE((blurAxisPass<float, float>(in, out, p.x, state, in.rect(), out.rect(), in.rect(),
                                            QPoint(0, 0), nullptr, false)));
    const std::vector<float> got = readAll<float>(out);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_NEAR(got[std::size_t(x) * 100 + y], f.values[std::size_t(y) * 150 + x], 1e-5);
}

} // namespace

namespace {

// One tile column of ten tile rows: samples, seven uniform tiles of 100, a
// uniform tile of 180 (a different value right below the run, so it counts
// as not uniform) and samples again.
struct ColumnFixture
{
    DataChannel channel{64, 640, ElemU8};
    std::vector<std::uint8_t> values;
    ColumnFixture()
    {
        std::mt19937 rng(5);
        values.resize(64 * 640);
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 64; ++x) {
                const int t = y / 64;
                values[std::size_t(y) * 64 + x] =
                    t == 0 || t == 9 ? std::uint8_t(rng() & 255) : (t == 8 ? 180 : 100);
            }
        writeAll(channel, values);
        for (int t = 1; t <= 8; ++t) {
            const std::uint8_t v = t == 8 ? 180 : 100;
            channel.resetTile(t, &v);
        }
    }
};

TEST(BlurColumnSteps, ReadClassifiesRunsAndFillsOnlyWhatPassesSee)
{
    const ColumnFixture f;
    const ExtendedBoxBlur p(3, 2.0f, 2.0f); // reaches one tile, radius one tile
    ASSERT_EQ(p.y.reachTiles, 1);
    ASSERT_EQ(p.y.radiusTiles, 1);
    const BlurPassSetup g = blurPassSetup(f.channel.rect(), Rect(0, 0, 640, 64), f.channel.rect(),
                                          QPoint(0, 0), false);
    BlurState st;
    blurSetup(st, BlurSize{64, 640}, g.tiles);
    std::fill_n(st.bufferA.data(), st.bufferA.size(), -1.0f);
    blurReadColumn<std::uint8_t>(f.channel, st, p.y, g, 0);

    const std::vector<bool> uniform = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    const std::vector<bool> reach = {0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    const std::vector<bool> deep = {0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(st.uniform[std::size_t(k)], uniform[std::size_t(k)]) << k;
        EXPECT_EQ(st.reach[std::size_t(k)], reach[std::size_t(k)]) << k;
        EXPECT_EQ(st.deep[std::size_t(k)], deep[std::size_t(k)]) << k;
    }
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 64; ++x) {
            const float got = st.bufferA.data()[std::size_t(y) * 64 + x];
            const float want = deep[std::size_t(y / 64)] ? -1.0f : float(f.values[std::size_t(y) * 64 + x]);
            ASSERT_EQ(got, want) << x << "," << y;
        }
}

TEST(BlurColumnSteps, WriteRoundsSamplesAndMakesReachBandsUniformTiles)
{
    const ColumnFixture f;
    const ExtendedBoxBlur p(3, 2.0f, 2.0f);
    DataChannel out(640, 64, ElemU8);
    // The last tile is written only in part: filled there, not reset.
    const Rect writeRect(0, 0, 600, 64);
    const BlurPassSetup g = blurPassSetup(f.channel.rect(), writeRect, f.channel.rect(), QPoint(0, 0), true);
    BlurState st;
    blurSetup(st, BlurSize{64, 640}, g.tiles);
    blurReadColumn<std::uint8_t>(f.channel, st, p.y, g, 0);
    st.reach[9] = true; // a partial reach band
    st.uniformValues[9] = 42.5f;
    // Transposed result: output (X, Y) at B row Y, column X.
    const float samples[] = {-3.4f, 2.5f, 300.0f, 7.49f, -0.5f};
    const std::uint8_t rounded[] = {0, 3, 255, 7, 0};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 640; ++x)
            st.bufferB.data()[std::size_t(y) * std::size_t(g.stride) + std::size_t(x)] = samples[(x + y) % 5];
    blurWriteColumn<std::uint8_t>(out, st, g, 0);

    const std::vector<std::uint8_t> got = readAll<std::uint8_t>(out);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(out.isTileUniform(t), t >= 2 && t <= 6) << t;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 640; ++x) {
            const int k = x / 64;
            const std::uint8_t want = x >= 600                     ? 0
                                      : k == 9                     ? 43
                                      : (k >= 2 && k <= 6)         ? 100
                                                                   : rounded[(x + y) % 5];
            ASSERT_EQ(got[std::size_t(y) * 640 + x], want) << x << "," << y;
        }
}

// Effects blur from their own pool jobs: with every pool worker inside a
// blur that spreads its columns over the same pool, each call still ends
// (the caller takes columns itself and runs queued jobs while it waits) and
// gives the single-threaded result.
TEST(BlurInRect, CallsFromInsidePoolWorkersFinishWithSameBits)
{
    const Fixture f = randomImage(600, 260, 255.0, 21);
    const DataChannel src = makeChannel<std::uint8_t>(f);
    setBlurThreadLimit(1);
    DataChannel want(600, 260, ElemU8);
    blurChannelInRect(src, want, {3.0f, 6.0f}, want.rect(), want.rect(), nullptr, true);
    setBlurThreadLimit(0);
    const std::vector<std::uint8_t> wantBits = readAll<std::uint8_t>(want);

    const std::uint32_t jobs = 3 * JobsPool::maxThreads + 1;
    std::vector<std::vector<std::uint8_t>> results(jobs);
    std::atomic<std::uint32_t> done{0};
    std::thread runner([&] {
        JobsPool::parallelFor(
            0, jobs,
            [&](std::uint32_t a, std::uint32_t b) {
                for (std::uint32_t j = a; j < b; ++j) {
                    DataChannel dst(600, 260, ElemU8);
                    blurChannelInRect(src, dst, {3.0f, 6.0f}, dst.rect(), dst.rect(), nullptr, true);
                    results[j] = readAll<std::uint8_t>(dst);
                    done.fetch_add(1);
                }
            },
            1, jobs);
    });
    // A deadlock would hang here: give up loudly instead of waiting forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (done.load() < jobs && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (done.load() < jobs) {
        ADD_FAILURE() << "nested blurs stalled: " << done.load() << " of " << jobs << " finished";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    runner.join();
    for (std::uint32_t j = 0; j < jobs; ++j)
        ASSERT_TRUE(results[j] == wantBits) << j;
}

} // namespace
