// Block-averaging downscale and whole-channel block averaging: hand-worked
// blocks, partial and empty edge blocks (every element is written), 64-bit
// sums, the dispatch to the nearest resampler, cancellation, and every
// element type against a per-element model.

#include "test_region_support.h"

#include "datastorage/SimdLevel.h"
#include "datastorage/raster/BoxBlur.h"

#include <algorithm>
#include <cmath>

using namespace RegionTest;

namespace {

// The block of one destination element along an axis, moved back inside
// [lo, hi) when it lies beyond it.
void blockOf(std::int64_t start, std::int64_t k, std::int64_t lo, std::int64_t hi, std::int64_t& a, std::int64_t& b)
{
    if (start + k <= lo)
        start = lo;
    else if (start >= hi)
        start = std::max(lo, hi - k);
    a = std::max(start, lo);
    b = std::min(start + k, hi);
}

template <class T>
std::vector<T> averageModel(std::vector<T> dst, const DataChannel& dc, const DataChannel& src, const Rect& d,
                            const Rect& s, int kx, int ky)
{
    const std::vector<T> sv = readAll<T>(src);
    const Rect cs = s.intersected(src.rect());
    const Rect cd = d.intersected(dc.rect());
    if (cs.isEmpty())
        return dst;
    for (int y = cd.top; y < cd.bottom; ++y)
        for (int x = cd.left; x < cd.right; ++x) {
            std::int64_t x0, x1, y0, y1;
            blockOf(s.left + std::int64_t(x - d.left) * kx, kx, cs.left, cs.right, x0, x1);
            blockOf(s.top + std::int64_t(y - d.top) * ky, ky, cs.top, cs.bottom, y0, y1);
            double fsum = 0;
            float f32 = 0;
            std::uint64_t isum = 0, n = 0;
            // Row by row within a source tile, tiles in order: for the
            // floating sums the visiting order matters.
            for (std::int64_t ty = y0 >> 6; ty <= (y1 - 1) >> 6; ++ty)
                for (std::int64_t tx = x0 >> 6; tx <= (x1 - 1) >> 6; ++tx)
                    for (std::int64_t j = std::max(y0, ty * 64); j < std::min(y1, ty * 64 + 64); ++j)
                        for (std::int64_t i = std::max(x0, tx * 64); i < std::min(x1, tx * 64 + 64); ++i) {
                            const T v = sv[std::size_t(j) * src.width() + std::size_t(i)];
                            fsum += double(v);
                            f32 += float(v);
                            isum += std::uint64_t(v);
                            ++n;
                        }
            T out;
            if constexpr (std::is_same<T, float>::value)
                out = f32 / float(n);
            else if constexpr (std::is_same<T, double>::value)
                out = fsum / double(n);
            else
                out = T((isum + n / 2) / n);
            dst[std::size_t(y) * dc.width() + x] = out;
        }
    return dst;
}

template <class T>
class BlockTyped : public ::testing::Test
{
};
using ElementTypes = ::testing::Types<std::uint8_t, std::uint16_t, float, double>;
TYPED_TEST_SUITE(BlockTyped, ElementTypes);

// Whole channels and rectangles (inside the channels, or partly beyond the
// source), shrinking by ratios that leave partial and empty edge blocks.
TYPED_TEST(BlockTyped, MatchesModel)
{
    using T = TypeParam;
    std::mt19937 rng(31);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        const int sw = rnd(1, 260), sh = rnd(1, 200);
        const int dw = rnd(1, sw), dh = rnd(1, sh);
        auto src = randomChannel<T>(sw, sh, rng);
        auto dst = randomChannel<T>(dw + (round % 3 ? 0 : 7), dh, rng);
        Rect s = src->rect(), d(0, 0, dw, dh);
        if (round % 2) {
            const int l = rnd(-5, sw - 1), t = rnd(-5, sh - 1);
            s = Rect(l, t, rnd(l + 1, sw + 10), rnd(t + 1, sh + 10));
            d = Rect(rnd(0, 3), rnd(0, 3), 0, 0);
            d.right = d.left + rnd(1, std::max(1, std::min(s.width(), dw)));
            d.bottom = d.top + rnd(1, std::max(1, std::min(s.height(), dh)));
        }
        const int kx = (s.width() + d.width() - 1) / d.width(), ky = (s.height() + d.height() - 1) / d.height();
        const auto expect = averageModel<T>(readAll<T>(*dst), *dst, *src, d, s, kx, ky);
        ASSERT_TRUE(R::resampleBlockAverage(*dst, *src, d, s, nullptr));
        ASSERT_TRUE(sameElements(readAll<T>(*dst), expect, dst->width()))
            << sw << "x" << sh << " rect " << s.left << "," << s.top << "," << s.right << "," << s.bottom
            << " into " << d.left << "," << d.top << "," << d.right << "," << d.bottom;
    }
}

// Integer blocks that lie wholly inside the source are summed row by row
// across source tile boundaries (factors that divide 64 and factors that
// do not), with partial edge blocks beside them.
TEST(BlockAverage, WholeIntegerBlocksAcrossTilesMatchModel)
{
    std::mt19937 rng(44);
    for (auto k : {std::make_pair(2, 2), std::make_pair(3, 5), std::make_pair(4, 4), std::make_pair(7, 3),
                   std::make_pair(17, 9)}) {
        auto src8 = randomChannel<std::uint8_t>(700, 450, rng);
        auto src16 = randomChannel<std::uint16_t>(700, 450, rng);
        const int dw = (700 + k.first - 1) / k.first, dh = (450 + k.second - 1) / k.second;
        auto dst8 = randomChannel<std::uint8_t>(dw, dh, rng);
        auto dst16 = randomChannel<std::uint16_t>(dw, dh, rng);
        const auto want8 = averageModel<std::uint8_t>(readAll<std::uint8_t>(*dst8), *dst8, *src8, dst8->rect(),
                                                      src8->rect(), k.first, k.second);
        const auto want16 = averageModel<std::uint16_t>(readAll<std::uint16_t>(*dst16), *dst16, *src16,
                                                        dst16->rect(), src16->rect(), k.first, k.second);
        ASSERT_TRUE(R::resampleBlockAverage(*dst8, *src8, dst8->rect(), src8->rect(), nullptr));
        ASSERT_TRUE(R::resampleBlockAverage(*dst16, *src16, dst16->rect(), src16->rect(), nullptr));
        EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*dst8), want8, dw)) << k.first << "x" << k.second;
        EXPECT_TRUE(sameElements(readAll<std::uint16_t>(*dst16), want16, dw)) << k.first << "x" << k.second;
    }
}

// Float blocks that lie inside one source tile are summed block by block;
// the sums must keep the tile walk's order to the bit. Factors that divide
// 64 take that path, the others the tile walk.
TEST(BlockAverage, FloatBlocksInsideTilesMatchModel)
{
    std::mt19937 rng(45);
    for (auto k : {std::make_pair(2, 2), std::make_pair(4, 4), std::make_pair(8, 2), std::make_pair(3, 4),
                   std::make_pair(16, 16)}) {
        auto src = randomChannel<float>(700, 450, rng);
        const int dw = (700 + k.first - 1) / k.first, dh = (450 + k.second - 1) / k.second;
        auto dst = randomChannel<float>(dw, dh, rng);
        const auto want = averageModel<float>(readAll<float>(*dst), *dst, *src, dst->rect(), src->rect(),
                                              k.first, k.second);
        ASSERT_TRUE(R::resampleBlockAverage(*dst, *src, dst->rect(), src->rect(), nullptr));
        EXPECT_TRUE(sameElements(readAll<float>(*dst), want, dw)) << k.first << "x" << k.second;
        // A rectangle whose blocks start off the tile grid.
        auto part = randomChannel<float>(60, 40, rng);
        const Rect s(6, 8, 6 + 60 * k.first, 8 + 40 * k.second);
        const Rect cs = s.intersected(src->rect());
        const int pw = (cs.width() + k.first - 1) / k.first, ph = (cs.height() + k.second - 1) / k.second;
        const Rect d(0, 0, std::min(60, pw), std::min(40, ph));
        const Rect sr(s.left, s.top, s.left + d.width() * k.first, s.top + d.height() * k.second);
        const auto wantPart = averageModel<float>(readAll<float>(*part), *part, *src, d, sr, k.first, k.second);
        ASSERT_TRUE(R::resampleBlockAverage(*part, *src, d, sr, nullptr));
        EXPECT_TRUE(sameElements(readAll<float>(*part), wantPart, 60)) << "rect " << k.first << "x" << k.second;
    }
}

// Float blocks of 1, 2, 4, 8 and 16 columns are summed four blocks at a time
// by vector rows (element i of four blocks gathered by a transpose): plain
// and vector rows against the model, on whole channels and on rectangles
// whose rows end inside a tile or in the middle of a group of four.
TEST(BlockAverage, FloatVectorRowsMatchModel)
{
    std::mt19937 rng(47);
    auto src = randomChannel<float>(530, 300, rng);
    for (int level : {0, -1}) {
        setCpuSimdLevelOverride(level);
        for (auto k : {std::make_pair(1, 3), std::make_pair(2, 2), std::make_pair(4, 4), std::make_pair(8, 2),
                       std::make_pair(16, 16)}) {
            for (const Rect& s : {src->rect(), Rect(64, 128, 64 + 37 * k.first, 128 + 9 * k.second),
                                  Rect(k.first * 3, 0, k.first * 3 + 103 * k.first, 2 * k.second)}) {
                const Rect d(0, 0, (s.width() + k.first - 1) / k.first, (s.height() + k.second - 1) / k.second);
                auto dst = randomChannel<float>(d.right, d.bottom, rng);
                const auto want = averageModel<float>(readAll<float>(*dst), *dst, *src, d, s, k.first, k.second);
                ASSERT_TRUE(R::resampleBlockAverage(*dst, *src, d, s, nullptr));
                EXPECT_TRUE(sameElements(readAll<float>(*dst), want, d.right))
                    << level << ": " << k.first << "x" << k.second << " from " << s.left << "," << s.top;
            }
        }
    }
    setCpuSimdLevelOverride(-1);
}

// Float block means have a plain form and vector forms of 4, 8 and 16 lanes;
// the wider ones (blocks of 1, 2 and 4 columns) sum their blocks in an
// interleaved lane order that is put back before the store. Each form the
// processor has against the model, with runs of blocks that stop inside a
// vector (so the narrower forms and the plain one finish them), and values
// whose sums depend on the order of the additions: magnitudes far apart,
// all -0.0 blocks (+0.0 means, the sums start at zero), infinities, NaN.
TEST(BlockAverage, FloatVectorFormsMatchModel)
{
    struct Form
    {
        const char* name;
        int level, avx2, avx512;
        bool available;
    };
    const Form forms[] = {{"plain", 0, -1, -1, true},
                          {"sse", -1, 0, 0, detectedSimdLevel() > 0},
                          {"avx2", -1, -1, 0, detectedSimdLevel() > 0 && cpuHasAvx2()},
                          {"avx512", -1, -1, -1, detectedSimdLevel() > 0 && cpuHasAvx512()}};
    std::mt19937 rng(48);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-3, 8);
    auto src = makeChannel<float>(530, 300, [&](int x, int y) {
        if (x >= 128 && x < 192 && y < 16)
            return -0.0f;
        if (x == 301 && y == 17)
            return std::numeric_limits<float>::quiet_NaN();
        if (x == 77 && y == 130)
            return -std::numeric_limits<float>::infinity();
        return unit(rng) * std::pow(10.0f, float(exponent(rng)));
    });
    for (const Form& form : forms) {
        if (!form.available)
            continue;
        setCpuSimdLevelOverride(form.level);
        setCpuHasAvx2Override(form.avx2);
        setCpuHasAvx512Override(form.avx512);
        for (auto k : {std::make_pair(1, 2), std::make_pair(2, 2), std::make_pair(4, 4), std::make_pair(4, 1),
                       std::make_pair(2, 8), std::make_pair(8, 2), std::make_pair(16, 4)}) {
            // Runs inside the first source tile of 44, 22, 11 and 10 blocks.
            for (const Rect& s : {src->rect(), Rect(0, 0, 103 * k.first, 7 * k.second),
                                  Rect(20, 2 * k.second, 20 + 61 * k.first, 66 * k.second),
                                  Rect(44, 0, 44 + 29 * k.first, 16 * k.second)}) {
                const Rect d(0, 0, (s.width() + k.first - 1) / k.first, (s.height() + k.second - 1) / k.second);
                auto dst = randomChannel<float>(d.right, d.bottom, rng);
                const auto want = averageModel<float>(readAll<float>(*dst), *dst, *src, d, s, k.first, k.second);
                ASSERT_TRUE(R::resampleBlockAverage(*dst, *src, d, s, nullptr));
                EXPECT_TRUE(sameElements(readAll<float>(*dst), want, d.right))
                    << form.name << ": " << k.first << "x" << k.second << " from " << s.left << "," << s.top;
            }
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
    setCpuHasAvx512Override(-1);
}

// 8-bit blocks of 2 and 4 columns and up to 64 rows have a 16-byte and a
// 32-byte vector form, which take the rounded mean in single precision:
// each form the processor has and the plain one against the model, with
// blocks of up to 256 elements of 255 (the largest sums), divisors that are
// no power of two, rows that cross source tiles, and runs that stop inside
// a vector (the blocks left over are done one by one).
TEST(BlockAverage, ByteVectorFormsMatchModel)
{
    struct Form
    {
        const char* name;
        int level, avx2;
        bool available;
    };
    const Form forms[] = {{"plain", 0, -1, true},
                          {"ssse3", -1, 0, detectedSimdLevel() > 0},
                          {"avx2", -1, -1, detectedSimdLevel() > 0 && cpuHasAvx2()}};
    std::mt19937 rng(49);
    auto src = makeChannel<std::uint8_t>(530, 300, [&](int x, int y) {
        if (x < 128 && y >= 64 && y < 192)
            return std::uint8_t(255);
        return std::uint8_t(std::uniform_int_distribution<int>(0, 255)(rng));
    });
    for (const Form& form : forms) {
        if (!form.available)
            continue;
        setCpuSimdLevelOverride(form.level);
        setCpuHasAvx2Override(form.avx2);
        for (auto k : {std::make_pair(2, 1), std::make_pair(2, 7), std::make_pair(4, 3), std::make_pair(4, 4),
                       std::make_pair(2, 64), std::make_pair(4, 64), std::make_pair(4, 65)}) {
            // Runs inside the first source tile of 10, 11, 22 and 32 blocks.
            for (const Rect& s : {src->rect(), Rect(0, 64, 103 * k.first, 64 + 2 * k.second),
                                  Rect(20, 5, 20 + 61 * k.first, 5 + 4 * k.second),
                                  Rect(44, 60, 44 + 29 * k.first, 60 + 3 * k.second)}) {
                const Rect cs = s.intersected(src->rect());
                const Rect d(0, 0, (cs.width() + k.first - 1) / k.first, (cs.height() + k.second - 1) / k.second);
                auto dst = randomChannel<std::uint8_t>(d.right, d.bottom, rng);
                const Rect sr(cs.left, cs.top, cs.left + d.right * k.first, cs.top + d.bottom * k.second);
                const auto want =
                    averageModel<std::uint8_t>(readAll<std::uint8_t>(*dst), *dst, *src, d, sr, k.first, k.second);
                ASSERT_TRUE(R::resampleBlockAverage(*dst, *src, d, sr, nullptr));
                EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*dst), want, d.right))
                    << form.name << ": " << k.first << "x" << k.second << " from " << s.left << "," << s.top;
            }
        }
    }
    setCpuSimdLevelOverride(-1);
    setCpuHasAvx2Override(-1);
}

// A 2 x 2 block of known values, whole channel and rectangle path alike.
TYPED_TEST(BlockTyped, TwoByTwoBlock)
{
    using T = TypeParam;
    const bool fp = std::is_floating_point<T>::value;
    auto src = makeChannel<T>(2, 2, [fp](int x, int y) { return fp ? T(0.25 * (1 + x + 2 * y)) : T(1 + x + 2 * y); });
    const T expect = fp ? T(0.625) : T(3); // (1 + 2 + 3 + 4 + 2) / 4
    auto whole = makeRef<DataChannel>(1, 1, typeOf<T>());
    ASSERT_TRUE(R::resampleBlockAverage(*whole, *src, whole->rect(), src->rect(), nullptr));
    EXPECT_EQ(at<T>(*whole, 0, 0), expect);
    auto part = makeRef<DataChannel>(3, 3, typeOf<T>());
    ASSERT_TRUE(R::resampleBlockAverage(*part, *src, Rect(2, 2, 3, 3), src->rect(), nullptr));
    EXPECT_EQ(at<T>(*part, 2, 2), expect);
}

TEST(BlockAverage, HandWorkedBlocks)
{
    auto ramp = makeChannel<std::uint8_t>(4, 4, [](int x, int y) { return std::uint8_t(4 * y + x); });
    auto dst = makeRef<DataChannel>(2, 2, ElemU8);
    ASSERT_TRUE(R::averageBlocks(*dst, *ramp, 2, 2, nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*dst), (std::vector<std::uint8_t>{3, 5, 11, 13}));

    // The same 4 x 4 inside a larger channel, through the rectangle path.
    auto big = makeChannel<std::uint8_t>(9, 9, [](int x, int y) {
        return std::uint8_t(x >= 3 && x < 7 && y >= 2 && y < 6 ? 4 * (y - 2) + (x - 3) : 250);
    });
    auto out = makeChannel<std::uint8_t>(5, 5, [](int, int) { return std::uint8_t(9); });
    ASSERT_TRUE(R::resampleBlockAverage(*out, *big, Rect(1, 1, 3, 3), Rect(3, 2, 7, 6), nullptr));
    EXPECT_EQ(readRect<std::uint8_t>(*out, Rect(1, 1, 3, 3)), (std::vector<std::uint8_t>{3, 5, 11, 13}));
    EXPECT_EQ(at<std::uint8_t>(*out, 0, 0), 9);

    // 16-bit halves round up.
    auto pair = makeChannel<std::uint16_t>(2, 1, [](int x, int) { return std::uint16_t(x + 1); });
    auto p1 = makeRef<DataChannel>(1, 1, ElemU16);
    ASSERT_TRUE(R::resampleBlockAverage(*p1, *pair, p1->rect(), pair->rect(), nullptr));
    EXPECT_EQ(at<std::uint16_t>(*p1, 0, 0), 2);
}

TEST(BlockAverage, EdgeBlocksAreAlwaysWritten)
{
    auto row = [](int w) { return makeChannel<std::uint8_t>(w, 1, [](int x, int) { return std::uint8_t(10 * x); }); };
    // 7 columns into 3: blocks of 3, the last one holds the seventh column only.
    auto s7 = row(7);
    auto d3 = makeRef<DataChannel>(3, 1, ElemU8);
    ASSERT_TRUE(R::resampleBlockAverage(*d3, *s7, d3->rect(), s7->rect(), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*d3), (std::vector<std::uint8_t>{10, 40, 60}));

    // 10 columns into 6: blocks of 2 cover five columns; the sixth takes the
    // last block instead of keeping a stale value (whole channels and the
    // rectangle path alike).
    auto s10 = row(10);
    auto d6 = makeChannel<std::uint8_t>(6, 1, [](int, int) { return std::uint8_t(255); });
    ASSERT_TRUE(R::resampleBlockAverage(*d6, *s10, d6->rect(), s10->rect(), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*d6), (std::vector<std::uint8_t>{5, 25, 45, 65, 85, 85}));
    auto d8 = makeChannel<std::uint8_t>(8, 1, [](int, int) { return std::uint8_t(255); });
    ASSERT_TRUE(R::resampleBlockAverage(*d8, *s10, Rect(1, 0, 7, 1), s10->rect(), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*d8), (std::vector<std::uint8_t>{255, 5, 25, 45, 65, 85, 85, 255}));

    // A source rectangle reaching beyond the channel: a partial block
    // averages what it has, a block wholly beyond takes the last two columns.
    auto d4 = makeChannel<std::uint8_t>(4, 1, [](int, int) { return std::uint8_t(255); });
    ASSERT_TRUE(R::resampleBlockAverage(*d4, *row(5), d4->rect(), Rect(0, 0, 8, 1), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*d4), (std::vector<std::uint8_t>{5, 25, 40, 35}));
}

// A 300 x 300 block of 16-bit values near the top sums past 32 bits.
TEST(BlockAverage, LargeBlocksSumIn64Bits)
{
    auto src = makeChannel<std::uint16_t>(300, 300, [](int x, int y) { return std::uint16_t(x == 0 && y == 0 ? 0 : 65535); });
    auto whole = makeRef<DataChannel>(1, 1, ElemU16);
    ASSERT_TRUE(R::resampleBlockAverage(*whole, *src, whole->rect(), src->rect(), nullptr));
    EXPECT_EQ(at<std::uint16_t>(*whole, 0, 0), 65534);
    auto part = makeRef<DataChannel>(2, 2, ElemU16);
    ASSERT_TRUE(R::resampleBlockAverage(*part, *src, Rect(1, 1, 2, 2), src->rect(), nullptr));
    EXPECT_EQ(at<std::uint16_t>(*part, 1, 1), 65534);
}

TEST(BlockAverage, EnlargementGoesToNearestAndCancelStops)
{
    auto src = makeChannel<std::uint8_t>(100, 50, [](int x, int y) { return std::uint8_t(x + 2 * y); });
    auto a = makeRef<DataChannel>(50, 100, ElemU8);
    auto b = makeRef<DataChannel>(50, 100, ElemU8);
    ASSERT_TRUE(R::resampleBlockAverage(*a, *src, a->rect(), src->rect(), nullptr));
    ASSERT_TRUE(R::resampleNearest(*b, *src, b->rect(), src->rect(), nullptr));
    EXPECT_EQ(readAll<std::uint8_t>(*a), readAll<std::uint8_t>(*b));

    auto big = makeChannel<std::uint8_t>(256, 256, [](int x, int y) { return std::uint8_t(x ^ y); });
    auto out = makeChannel<std::uint8_t>(128, 128, [](int, int) { return std::uint8_t(7); });
    ProgressData p;
    p.setCanceled(true);
    EXPECT_FALSE(R::averageBlocks(*out, *big, 2, 2, &p));
    EXPECT_EQ(p.stageDepth(), 0);
    EXPECT_NE(readRect<std::uint8_t>(*out, Rect(0, 0, 64, 64)), std::vector<std::uint8_t>(4096, 7));
    EXPECT_EQ(at<std::uint8_t>(*out, 100, 100), 7);

    // Factors below 1 read nothing and write nothing.
    EXPECT_TRUE(R::averageBlocks(*out, *big, 0, 2, nullptr));
    EXPECT_EQ(at<std::uint8_t>(*out, 100, 100), 7);
}

} // namespace
