#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/channel_test_util.h"
#include "datastorage/ElementConvert.h"

using namespace Zelto::DataStorage;
using namespace ChannelTest;

namespace {

template <class T>
std::vector<T> readAll(const DataChannel& c)
{
    std::vector<T> v(std::size_t(c.width()) * std::size_t(c.height()));
    EXPECT_TRUE(getData(c, c.rect(), v.data(), std::uint32_t(c.width() * sizeof(T))));
    return v;
}

std::vector<std::uint8_t> pattern(std::size_t n, unsigned seed)
{
    std::vector<std::uint8_t> v(n);
    std::mt19937 rng(seed);
    for (auto& b : v)
        b = std::uint8_t(rng());
    return v;
}

} // namespace

TEST(ChannelSetGetData, RoundTripAcrossTileCornersWithStride)
{
    DataChannel c(200, 150, ElemU16);
    const Rect r(60, 60, 70, 70); // touches four tiles
    const std::uint32_t stride = 10 * 2 + 6;
    auto src = pattern(stride * 10, 1);
    ASSERT_TRUE(setData(c, r, src.data(), stride));
    std::vector<std::uint8_t> back(stride * 10, 0xEE);
    ASSERT_TRUE(getData(c, r, back.data(), stride));
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(0, std::memcmp(&back[y * stride], &src[y * stride], 20)) << "row " << y;
        EXPECT_EQ(back[y * stride + 20], 0xEE) << "stride padding written";
    }
    // Outside the rectangle the channel is still zero.
    auto all = readAll<std::uint16_t>(c);
    EXPECT_EQ(all[59 * 200 + 59], 0);
    EXPECT_EQ(all[70 * 200 + 70], 0);
}

TEST(ChannelSetGetData, FlatDataOverAWholeTileGoesToTheRegistry)
{
    DataChannel c(256, 256, ElemU8);
    std::vector<std::uint8_t> flat(64 * 64, 42);
    ASSERT_TRUE(setData(c, Rect(64, 64, 128, 128), flat.data(), 64));
    const std::uint8_t v = 42;
    EXPECT_EQ(c.tileIdentity(5), registeredTile(1, &v));
}

TEST(ChannelSetGetData, LargeRandomRoundTripOnThePool)
{
    DataChannel c(1000, 700, ElemF32);
    const Rect r(13, 7, 990, 690);
    const std::uint32_t stride = std::uint32_t(r.width()) * 4;
    auto src = pattern(std::size_t(stride) * r.height(), 7);
    ASSERT_TRUE(setData(c, r, src.data(), stride));
    std::vector<std::uint8_t> back(src.size());
    ASSERT_TRUE(getData(c, r, back.data(), stride));
    EXPECT_EQ(back, src);
}

TEST(ChannelSetGetData, LargeCopiesBypassingTheCacheRoundTrip)
{
    // Above the streaming threshold, with an odd origin and padded rows so
    // the unaligned heads and tails are exercised too.
    DataChannel c(3000, 1600, ElemU16);
    const Rect r(5, 3, 2995, 1597);
    const std::uint32_t stride = std::uint32_t(r.width()) * 2 + 6;
    auto src = pattern(std::size_t(stride) * r.height(), 11);
    ASSERT_TRUE(setData(c, r, src.data(), stride));
    std::vector<std::uint8_t> back(src.size() + 1, 0xEE);
    ASSERT_TRUE(getData(c, r, back.data() + 1, stride)); // misaligned destination
    for (int y = 0; y < r.height(); ++y)
        ASSERT_EQ(0, std::memcmp(&back[1 + std::size_t(y) * stride], &src[std::size_t(y) * stride],
                                 std::size_t(r.width()) * 2))
            << "row " << y;
    EXPECT_EQ(back[1 + stride - 1], 0xEE); // padding untouched
    std::uint16_t corner = 1;
    DataChannel::TileReadOnly t(&c, 0);
    corner = t.ptr<std::uint16_t>()[0];
    EXPECT_EQ(corner, 0); // outside the rectangle
}

struct BadRect
{
    const char* name;
    Rect r;
};

class ChannelSetGetDataRefuses : public ::testing::TestWithParam<BadRect>
{
};

TEST_P(ChannelSetGetDataRefuses, OutOfRangeRectanglesTouchNothing)
{
    DataChannel c(100, 80, ElemU8);
    const std::uint8_t seven = 7;
    c.fillRect(c.rect(), &seven);
    std::vector<std::uint8_t> buf(400 * 400, 1);
    EXPECT_FALSE(setData(c, GetParam().r, buf.data(), 400));
    std::vector<std::uint8_t> out(400 * 400, 9);
    EXPECT_FALSE(getData(c, GetParam().r, out.data(), 400));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 9; }));
    std::uint8_t v = 0;
    EXPECT_TRUE(c.isUniform(&v));
    EXPECT_EQ(v, 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelSetGetDataRefuses,
                         ::testing::Values(BadRect{"NegativeLeft", {-1, 0, 10, 10}},
                                           BadRect{"PastRight", {90, 0, 101, 10}},
                                           BadRect{"PastBottom", {0, 70, 10, 81}},
                                           BadRect{"FarOutside", {300, 300, 310, 310}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ChannelSetGetData, NullBufferIsRefusedAndEmptyRectIsANoOp)
{
    DataChannel c(64, 64, ElemU8);
    EXPECT_FALSE(setData(c, Rect(0, 0, 4, 4), nullptr, 4));
    EXPECT_TRUE(getData(c, Rect(3, 3, 3, 3), nullptr, 0));
}

TEST(ChannelCopyRect, WholeAlignedTileIsShared)
{
    DataChannel s(128, 128, ElemU8), d(128, 128, ElemU8);
    writeAt<std::uint8_t>(s, 5, 5, 99);
    d.copyRect(s, Rect(0, 0, 64, 64), QPoint(64, 0));
    EXPECT_EQ(d.tileIdentity(1), s.tileIdentity(0));
}

TEST(ChannelCopyRect, UnalignedCopySplitsOverDestinationTiles)
{
    DataChannel s(128, 128, ElemU8), d(128, 128, ElemU8);
    std::vector<std::uint8_t> img = pattern(128 * 128, 3);
    setData(s, s.rect(), img.data(), 128);
    d.copyRect(s, Rect(0, 0, 64, 64), QPoint(32, 0));
    EXPECT_NE(d.tileIdentity(0), s.tileIdentity(0));
    auto out = readAll<std::uint8_t>(d);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::uint8_t want = (x >= 32 && x < 96) ? img[y * 128 + x - 32] : 0;
            ASSERT_EQ(out[y * 128 + x], want) << x << "," << y;
        }
}

TEST(ChannelCopyRect, ConvertsBetweenElementTypes)
{
    DataChannel s(128, 128, ElemU8), d(128, 128, ElemF32);
    s.fillRectMax(s.rect());
    writeAt<std::uint8_t>(s, 3, 3, 51);
    d.copyRect(s, Rect(0, 0, 64, 64), QPoint(10, 0)); // unaligned: uniform and mixed pieces
    auto out = readAll<float>(d);
    EXPECT_EQ(out[0 * 128 + 10], 1.0f);
    EXPECT_EQ(out[3 * 128 + 13], 51.0f * K8f);
    EXPECT_EQ(out[0 * 128 + 9], 0.0f);
    // A uniform source tile converts one element and fills.
    DataChannel d2(128, 128, ElemU16);
    d2.copyRect(s, Rect(64, 64, 128, 128), QPoint(0, 0));
    const std::uint16_t max16 = 65535;
    EXPECT_TRUE(d2.isTileUniform(0)); // settles the quick sample
    EXPECT_EQ(d2.tileIdentity(0), registeredTile(2, &max16));
}

TEST(ChannelCopyRect, ClipsToBothChannelsAndMovesTheSourceToMatch)
{
    DataChannel s(100, 100, ElemU8), d(50, 50, ElemU8);
    std::vector<std::uint8_t> img = pattern(100 * 100, 5);
    setData(s, s.rect(), img.data(), 100);
    // Sticks out of the source on the left and of the destination on the right.
    d.copyRect(s, Rect(-10, 0, 80, 20), QPoint(0, 5));
    auto out = readAll<std::uint8_t>(d);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // Source x = -10 + dx lands at destination x = dx; only x >= 10 exist.
            const bool inside = y >= 5 && y < 25 && x >= 10;
            const std::uint8_t want = inside ? img[(y - 5) * 100 + (x - 10)] : 0;
            ASSERT_EQ(out[y * 50 + x], want) << x << "," << y;
        }
}

TEST(ChannelCopyRect, FarAwayRectanglesAndPointsCopyNothing)
{
    DataChannel s(64, 64, ElemU8), d(64, 64, ElemU8);
    s.fillRectMax(s.rect());
    const Tile* before = d.tileIdentity(0);
    d.copyRect(s, Rect(INT32_MIN, INT32_MIN, 10, 10), QPoint(INT32_MAX - 5, 0));
    d.copyRect(s, Rect(0, 0, 64, 64), QPoint(INT32_MIN, INT32_MIN));
    d.copyRect(s, Rect(0, 0, 64, 64), QPoint(64, 0));
    EXPECT_EQ(d.tileIdentity(0), before);
    d.copyRect(s, Rect(-100, -100, 10, 10), QPoint(0, 0)); // lands at (100, 100): outside
    std::uint8_t v = 1;
    EXPECT_TRUE(d.isUniform(&v));
    EXPECT_EQ(v, 0);
    // The part of the source that exists lands where it belongs.
    d.copyRect(s, Rect(-30, -30, 10, 10), QPoint(0, 0));
    auto out = readAll<std::uint8_t>(d);
    EXPECT_EQ(out[30 * 64 + 30], 255);
    EXPECT_EQ(out[39 * 64 + 39], 255);
    EXPECT_EQ(out[29 * 64 + 30], 0);
    EXPECT_EQ(out[40 * 64 + 39], 0);
}

TEST(ChannelCopyRect, RefusedTypePairLeavesDestinationUnchanged)
{
    DataChannel s(64, 64, 3), d(64, 64, ElemU8);
    const std::uint8_t v = 4;
    d.fillRect(d.rect(), &v);
    d.copyRect(s, Rect(0, 0, 10, 10), QPoint(0, 0));
    std::uint8_t out = 0;
    EXPECT_TRUE(d.isUniform(&out));
    EXPECT_EQ(out, 4);
}

TEST(ChannelCopyRects, OffsetMovesEveryRectangle)
{
    DataChannel s(64, 64, ElemU8), d(64, 64, ElemU8);
    std::vector<std::uint8_t> img = pattern(64 * 64, 9);
    setData(s, s.rect(), img.data(), 64);
    RectSet set(Rect(10, 10, 20, 20));
    d.copyRects(set, s, 5, 5);
    auto out = readAll<std::uint8_t>(d);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool in = x >= 10 && x < 20 && y >= 10 && y < 20;
            ASSERT_EQ(out[y * 64 + x], in ? img[(y - 5) * 64 + (x - 5)] : 0);
        }
}

TEST(ChannelFillRect, WholeTilesBecomeRegisteredPartsAreWritten)
{
    DataChannel c(100, 64, ElemU8);
    const std::uint8_t v = 17;
    c.fillRect(Rect(64, 0, 200, 64), &v); // reaches the width: whole edge tile
    EXPECT_EQ(c.tileIdentity(1), registeredTile(1, &v));

    DataChannel p(100, 64, ElemU8);
    p.fillRect(Rect(64, 0, 90, 64), &v);
    EXPECT_NE(p.tileIdentity(1), registeredTile(1, &v));
    auto out = readAll<std::uint8_t>(p);
    EXPECT_EQ(out[5 * 100 + 89], 17);
    EXPECT_EQ(out[5 * 100 + 90], 0);
    EXPECT_EQ(out[5 * 100 + 63], 0);

    p.fillRect(Rect(0, 0, 64, 64), nullptr); // already zero: untouched
    EXPECT_EQ(p.tileIdentity(0), registeredTile(1, nullptr));
}

TEST(ChannelFillRect, TileAlreadyHoldingTheValueIsNotCloned)
{
    DataChannel c(128, 128, ElemU8);
    const std::uint8_t v = 3;
    c.fillRect(c.rect(), &v);
    const Tile* before = c.tileIdentity(0);
    c.fillRect(Rect(5, 5, 10, 10), &v);
    EXPECT_EQ(c.tileIdentity(0), before);
}

TEST(ChannelFillRect, FillRectMaxPerTypeAndUserTypeThrows)
{
    DataChannel c16(70, 70, ElemU16);
    c16.fillRectMax(Rect(0, 0, 70, 70));
    std::uint16_t v = 0;
    EXPECT_TRUE(c16.isUniform(&v));
    EXPECT_EQ(v, 65535);
    DataChannel cd(10, 10, ElemF64);
    cd.fillRectMax(cd.rect());
    double dv = 0;
    EXPECT_TRUE(cd.isUniform(&dv));
    EXPECT_EQ(dv, 1.0);
    DataChannel user(10, 10, 6);
    try {
        user.fillRectMax(user.rect());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "fillRectMax() for user channel type called");
    }
}

TEST(ChannelFillRect, OutsideAndEmptyRectanglesDoNothing)
{
    DataChannel c(64, 64, ElemU8);
    const Tile* t = c.tileIdentity(0);
    const std::uint8_t v = 1;
    c.fillRect(Rect(100, 100, 200, 200), &v);
    c.fillRect(Rect(10, 10, 5, 5), &v);
    c.fillRect(Rect(-50, -50, 0, 0), &v);
    EXPECT_EQ(c.tileIdentity(0), t);
}

TEST(ChannelDiffTiles, ReportsTilesThatDifferByIdentity)
{
    DataChannel a(100, 100, ElemU8);
    RectSet s;
    a.diffTiles(a, s);
    EXPECT_TRUE(s.isEmpty());

    DataChannel other(50, 100, ElemU8);
    a.diffTiles(other, s);
    EXPECT_EQ(s.rects, std::vector<Rect>{Rect(0, 0, 100, 100)});

    DataChannel b(a);
    writeAt<std::uint8_t>(b, 70, 70, 1);
    RectSet d;
    a.diffTiles(b, d);
    EXPECT_EQ(d.rects, std::vector<Rect>{Rect(64, 64, 100, 100)});

    // Equal uniform content written separately compares equal.
    DataChannel c(100, 100, ElemU8), e(100, 100, ElemU8);
    const std::uint8_t v = 8;
    c.fillRect(c.rect(), &v);
    std::vector<std::uint8_t> flat(100 * 100, 8);
    setData(e, e.rect(), flat.data(), 100);
    RectSet none;
    c.diffTiles(e, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ChannelNonZeroBounds, FindsTheBoundingRectangle)
{
    DataChannel c(300, 200, ElemU8);
    EXPECT_EQ(c.nonZeroBounds(Rect(0, 0, 300, 200)), Rect(300, 200, 0, 0));
    EXPECT_EQ(c.nonZeroBounds(Rect(5, 5, 5, 5)), Rect());
    writeAt<std::uint8_t>(c, 70, 5, 1);
    EXPECT_EQ(c.nonZeroBounds(c.rect()), Rect(70, 5, 71, 6));
    writeAt<std::uint8_t>(c, 250, 150, 1);
    writeAt<std::uint8_t>(c, 3, 100, 1);
    EXPECT_EQ(c.nonZeroBounds(c.rect()), Rect(3, 5, 251, 151));
    EXPECT_EQ(c.nonZeroBounds(Rect(0, 0, 100, 101)), Rect(3, 5, 71, 101));

    DataChannel user(64, 64, 5);
    EXPECT_EQ(user.nonZeroBounds(user.rect()), Rect());
}

TEST(ChannelNonZeroBounds, FloatZeroAndNaN)
{
    DataChannel f(130, 130, ElemF32);
    const float negZero = -0.0f;
    f.fillRect(f.rect(), &negZero);
    EXPECT_EQ(f.nonZeroBounds(f.rect()), Rect(130, 130, 0, 0));
    writeAt<float>(f, 129, 129, std::nanf(""));
    EXPECT_EQ(f.nonZeroBounds(f.rect()), Rect(129, 129, 130, 130));
}

TEST(ChannelNonZeroBounds, MatchesBruteForceOnRandomSparseChannels)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 40; ++round) {
        DataChannel c(257, 190, ElemU16);
        std::vector<std::uint16_t> img(257 * 190, 0);
        const int n = int(rng() % 5);
        for (int i = 0; i < n; ++i) {
            const int x = int(rng() % 257), y = int(rng() % 190);
            img[y * 257 + x] = 1;
        }
        setData(c, c.rect(), img.data(), 257 * 2);
        const Rect k(int(rng() % 100), int(rng() % 80), 150 + int(rng() % 107), 100 + int(rng() % 90));
        Rect want(k.right, k.bottom, k.left, k.top);
        bool any = false;
        for (int y = k.top; y < k.bottom; ++y)
            for (int x = k.left; x < k.right; ++x)
                if (img[y * 257 + x]) {
                    want = any ? want.united(Rect(x, y, x + 1, y + 1)) : Rect(x, y, x + 1, y + 1);
                    any = true;
                }
        EXPECT_EQ(c.nonZeroBounds(k), want) << "round " << round;
    }
}

TEST(RawFill, RunsRowsAndStrides)
{
    std::vector<std::uint16_t> buf(10 * 4, 0);
    const std::uint16_t v = 0xBEEF;
    fillRect(buf.data(), &v, 2, 10, 4, 20); // one run
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](auto x) { return x == 0xBEEF; }));

    std::vector<std::uint8_t> rows(8 * 3, 0);
    const std::uint8_t b = 5;
    fillRect(rows.data(), &b, 1, 5, 3, 8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rows[y * 8 + x], x < 5 ? 5 : 0);

    std::vector<float> px(4 * 6, 0.0f); // interleaved 4-component pixels
    const float one = 1.0f;
    fillRectStrided(&px[2], &one, 4, 3, 2, 16, 12 * 4);
    for (int i = 0; i < 24; ++i) {
        const int row = i / 12, col = (i % 12) / 4, comp = i % 4;
        EXPECT_EQ(px[i], (comp == 2 && col < 3 && row < 2) ? 1.0f : 0.0f) << i;
    }

    std::vector<std::uint8_t> odd(7 * 5, 0);
    const std::uint8_t three[7] = {1, 2, 3, 4, 5, 6, 7};
    fillRect(odd.data(), three, 7, 5, 1, 35);
    EXPECT_EQ(odd[7 * 4 + 6], 7);
}
