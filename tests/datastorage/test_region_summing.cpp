// Summing downscale: hand-worked reductions, the worker pool against the
// calling thread, a plain area-average model, enlargement refused,
// cancellation.

#include "test_region_support.h"

#include "datastorage/SimdLevel.h"
#include "datastorage/raster/BoxBlur.h"

#include <cmath>

using namespace RegionTest;

namespace {

bool summing(const DataChannel& s, DataChannel& d, ProgressData* p = nullptr)
{
    return R::rescaleSumming<unsigned char>(s, d, p, false);
}

// Every few elements of `out` within one level of a plain area average of
// `sv` computed in double precision.
void expectNearAreaAverage(const std::vector<std::uint8_t>& sv, int sw, int sh, const std::vector<std::uint8_t>& av,
                           int dw, int dh)
{
    const double fx = double(sw) / dw, fy = double(sh) / dh;
    for (int y = 0; y < dh; y += 7)
        for (int x = 0; x < dw; x += 5) {
            double sum = 0;
            for (int j = int(y * fy); j < std::min(sh, int(std::ceil((y + 1) * fy))); ++j)
                for (int i = int(x * fx); i < std::min(sw, int(std::ceil((x + 1) * fx))); ++i) {
                    const double ox = std::min<double>(i + 1, (x + 1) * fx) - std::max<double>(i, x * fx);
                    const double oy = std::min<double>(j + 1, (y + 1) * fy) - std::max<double>(j, y * fy);
                    sum += sv[std::size_t(j) * sw + i] * std::max(0.0, ox) * std::max(0.0, oy);
                }
            EXPECT_NEAR(av[std::size_t(y) * dw + x], sum / (fx * fy), 1.01)
                << sw << "x" << sh << " into " << dw << "x" << dh << " at " << x << "," << y;
        }
}

TEST(RescaleSumming, HandWorkedReductions)
{
    auto src = makeChannel<std::uint8_t>(4, 4, [](int x, int y) { return std::uint8_t(4 * y + x + (x == 0 ? 1 : 0)); });
    auto dst = makeRef<DataChannel>(2, 2, ElemU8);
    ASSERT_TRUE(summing(*src, *dst));
    // Block sums times 0.25, halves rounded up: (1+1+5+5) / 4 = 3, ...
    EXPECT_EQ(readAll<std::uint8_t>(*dst), (std::vector<std::uint8_t>{3, 5, 11, 13}));

    // Three into two: b spreads about half and half.
    const int a = 30, b = 101, c = 250;
    auto row = makeChannel<std::uint8_t>(3, 1, [&](int x, int) { return std::uint8_t(x == 0 ? a : x == 1 ? b : c); });
    auto two = makeRef<DataChannel>(2, 1, ElemU8);
    ASSERT_TRUE(summing(*row, *two));
    const float s = 2.0f / 3.0f;
    auto share = [s](int i) {
        const float p = float(i) * s;
        return std::min(1.0f, (float(int(p) + 1) - p) / s);
    };
    const float w = share(1), wc = share(2);
    EXPECT_GT(w, 0.45f);
    EXPECT_LT(w, 0.55f);
    EXPECT_EQ(at<std::uint8_t>(*two, 0, 0), int((a + b * w) * s + 0.5f));
    EXPECT_EQ(at<std::uint8_t>(*two, 1, 0), int(((1 - w) * b + c * wc) * s + 0.5f));
}

// The pool and the calling thread give the same bits; both stay within one
// level of a plain area average computed in double precision.
TEST(RescaleSumming, PoolMatchesSerialAndAreaAverage)
{
    std::mt19937 rng(41);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 8; ++round) {
        const int sw = rnd(1, 400), sh = rnd(1, 300), dw = rnd(1, sw), dh = rnd(1, sh);
        auto src = randomChannel<std::uint8_t>(sw, sh, rng);
        auto a = makeRef<DataChannel>(dw, dh, ElemU8);
        auto b = makeRef<DataChannel>(dw, dh, ElemU8);
        ASSERT_TRUE(summing(*src, *a));
        ASSERT_TRUE(R::rescaleSummingSerial(*src, *b, nullptr));
        const auto av = readAll<std::uint8_t>(*a);
        ASSERT_EQ(av, readAll<std::uint8_t>(*b));
        expectNearAreaAverage(readAll<std::uint8_t>(*src), sw, sh, av, dw, dh);
    }
}

// Sources many tiles across and down, some tiles uniform, reduced slightly
// (each destination tile reads two by two source tiles), moderately, and so
// far that one destination tile reads every source tile row of the channel:
// the tiles are read through holds on their blocks, a reader per tile row
// modulo 8, handed out tile by tile to the threads of the pool.
TEST(RescaleSumming, LargeSourcesAtEveryReduction)
{
    std::mt19937 rng(47);
    auto src = randomChannel<std::uint8_t>(1300, 1100, rng);
    const std::uint8_t flat = 200;
    src->fillRect(Rect(128, 64, 700, 400), &flat);
    const struct
    {
        int dw, dh;
    } cases[] = {{1299, 1099}, {700, 500}, {130, 900}, {9, 7}, {1, 1}};
    const auto sv = readAll<std::uint8_t>(*src);
    for (const auto& c : cases) {
        auto a = makeRef<DataChannel>(c.dw, c.dh, ElemU8);
        auto b = makeRef<DataChannel>(c.dw, c.dh, ElemU8);
        ASSERT_TRUE(summing(*src, *a));
        ASSERT_TRUE(R::rescaleSummingSerial(*src, *b, nullptr));
        const auto av = readAll<std::uint8_t>(*a);
        ASSERT_EQ(av, readAll<std::uint8_t>(*b)) << c.dw << "x" << c.dh;
        expectNearAreaAverage(sv, 1300, 1100, av, c.dw, c.dh);
    }
}

// The channels of one picture, reduced to every level a view shows (halves
// down to a sixteenth and a fitted 8.9 %) on the pool and on the calling
// thread: each channel comes out as its own area average. Green starts as a
// copy of red (the two share tiles and tile blocks until green is written)
// and blue has uniform parts, so no channel may read another's tiles or be
// left unwritten.
TEST(RescaleSumming, EveryLevelOfEveryChannelOfAPicture)
{
    const int sw = 1200, sh = 800;
    std::mt19937 rng(46);
    // Ramps in different directions with noise on them: the channels'
    // averages differ everywhere.
    auto red = makeChannel<std::uint8_t>(sw, sh, [&](int x, int y) { return std::uint8_t(x / 6 + y / 40 + rng() % 16); });
    auto green = makeRef<DataChannel>(*red);
    const std::uint8_t g = 30;
    green->fillRect(Rect(0, 0, sw, sh / 2), &g);
    auto blue = makeChannel<std::uint8_t>(sw, sh, [&](int x, int y) { return std::uint8_t(y / 4 + x / 60 + rng() % 16); });
    const std::uint8_t b = 220;
    blue->fillRect(Rect(64, 128, 900, 640), &b);
    const DataChannel* picture[] = {red.get(), green.get(), blue.get()};
    const QSize levels[] = {{600, 400}, {300, 200}, {150, 100}, {75, 50}, {107, 71}};
    for (bool pool : {true, false})
        for (QSize size : levels)
            for (int c = 0; c < 3; ++c) {
                auto out = makeRef<DataChannel>(size.width(), size.height(), ElemU8);
                ASSERT_TRUE(pool ? summing(*picture[c], *out) : R::rescaleSummingSerial(*picture[c], *out, nullptr));
                SCOPED_TRACE(testing::Message() << (pool ? "pool" : "calling thread") << ", channel " << c);
                expectNearAreaAverage(readAll<std::uint8_t>(*picture[c]), sw, sh, readAll<std::uint8_t>(*out),
                                      size.width(), size.height());
            }
}

// The vector rows (AVX2) add each source row's terms eight destination
// columns at a time, taken from the row by byte shuffles or gathers, in the
// plain walk's order: the same bytes as the plain walk for factors from
// barely below 1 to beyond the rows' limit of eight terms per column, on
// channels several tiles wide.
TEST(RescaleSumming, VectorRowsMatchPlainWalk)
{
    if (detectedSimdLevel() == 0 || !cpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    std::mt19937 rng(43);
    const struct
    {
        int sw, sh, dw, dh;
    } cases[] = {{700, 300, 256, 110}, {500, 260, 380, 260}, {640, 200, 81, 50},
                 {300, 300, 100, 100}, {129, 65, 128, 64},   {1000, 90, 37, 30},
                 {600, 120, 120, 40}};
    for (const auto& c : cases) {
        auto src = randomChannel<std::uint8_t>(c.sw, c.sh, rng);
        std::vector<std::uint8_t> result[2];
        for (int vector = 0; vector < 2; ++vector) {
            setCpuSimdLevelOverride(vector ? -1 : 0);
            auto dst = makeRef<DataChannel>(c.dw, c.dh, ElemU8);
            ASSERT_TRUE(R::rescaleSummingSerial(*src, *dst, nullptr));
            result[vector] = readAll<std::uint8_t>(*dst);
        }
        setCpuSimdLevelOverride(-1);
        EXPECT_TRUE(sameElements(result[1], result[0], c.dw)) << c.sw << "x" << c.sh << " into " << c.dw << "x" << c.dh;
    }
}

TEST(RescaleSumming, UniformSameChannelEnlargementCancel)
{
    auto flat = makeChannel<std::uint8_t>(300, 200, [](int, int) { return std::uint8_t(77); });
    auto d = makeRef<DataChannel>(100, 50, ElemU8);
    ASSERT_TRUE(summing(*flat, *d));
    std::uint8_t v = 0;
    EXPECT_TRUE(d->isUniform(&v));
    EXPECT_EQ(v, 77);

    // One channel as source and destination: scale 1, a copy on this thread.
    auto self = makeChannel<std::uint8_t>(130, 70, [](int x, int y) { return std::uint8_t(x * y); });
    const auto before = readAll<std::uint8_t>(*self);
    ASSERT_TRUE(summing(*self, *self));
    EXPECT_EQ(readAll<std::uint8_t>(*self), before);

    // An enlargement along either axis is refused and writes nothing.
    auto small = makeChannel<std::uint8_t>(10, 10, [](int x, int) { return std::uint8_t(x); });
    for (QSize size : {QSize(20, 5), QSize(5, 11)}) {
        auto out = makeChannel<std::uint8_t>(size.width(), size.height(), [](int, int) { return std::uint8_t(3); });
        EXPECT_FALSE(summing(*small, *out));
        EXPECT_TRUE(out->isUniform());
    }

    // Cancelled before the call: each job writes at most one tile.
    auto big = makeChannel<std::uint8_t>(1024, 1024, [](int x, int y) { return std::uint8_t(x + y); });
    auto out = makeChannel<std::uint8_t>(512, 512, [](int, int) { return std::uint8_t(1); });
    ProgressData p;
    p.setCanceled(true);
    EXPECT_FALSE(summing(*big, *out, &p));
    EXPECT_EQ(p.stageDepth(), 0);
    int written = 0;
    for (int t = 0; t < 64; ++t)
        written += out->isTileUniform(t) ? 0 : 1;
    EXPECT_GE(written, 1);
    EXPECT_LE(written, 16);
}

} // namespace
