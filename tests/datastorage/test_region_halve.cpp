// Pyramid level halving: the averaging and picking rules on hand-worked
// blocks, the edge pairs and corner, rejected rectangles, uniform tiles,
// progress, and every element type against a per-element model with the
// vector and the plain paths.

#include "test_region_support.h"

#include "datastorage/SimdLevel.h"

#include <cmath>

using namespace RegionTest;

namespace {

using HalveFn = bool (*)(DataChannel&, const DataChannel&, const Rect&, const Rect&, ProgressData*);

Rect halved(const Rect& s) { return Rect(s.left / 2, s.top / 2, (s.right + 1) / 2, (s.bottom + 1) / 2); }

template <class T>
std::uint32_t key(T v)
{
    if constexpr (std::is_floating_point<T>::value)
        return std::uint32_t(std::uint64_t(std::int64_t(v)));
    else
        return std::uint32_t(v);
}

template <class T>
T meanModel(const std::vector<T>& c)
{
    if constexpr (std::is_floating_point<T>::value) {
        if (c.size() == 4)
            return (((c[0] + c[1]) + c[2]) + c[3]) * T(0.25);
        if (c.size() == 2)
            return (c[0] + c[1]) * T(0.5);
    } else {
        if (c.size() == 4)
            return T((std::uint32_t(c[0]) + c[1] + c[2] + c[3] + 2) >> 2);
        if (c.size() == 2)
            return T((std::uint32_t(c[0]) + c[1] + 1) >> 1);
    }
    return c[0];
}

template <class T>
T pickModel(const std::vector<T>& c)
{
    if (c.size() == 4)
        return c[(((key(c[0]) ^ key(c[1]) ^ key(c[2]) ^ key(c[3])) >> 16) & 3) ^ 1];
    if (c.size() == 2)
        return ((key(c[0]) ^ key(c[1])) & 0x10000) ? c[0] : c[1];
    return c[0];
}

// The destination after halving s of src, one element at a time.
template <class T>
std::vector<T> halveModel(std::vector<T> dst, int dw, const DataChannel& src, const Rect& s, bool pick)
{
    const Rect d = halved(s);
    for (int y = d.top; y < d.bottom; ++y)
        for (int x = d.left; x < d.right; ++x) {
            std::vector<T> c;
            for (int j = 2 * y; j < std::min(2 * y + 2, s.bottom); ++j)
                for (int i = 2 * x; i < std::min(2 * x + 2, s.right); ++i)
                    c.push_back(at<T>(src, i, j));
            // Pairs take (x, y) first, then its partner.
            dst[std::size_t(y) * dw + x] = pick ? pickModel(c) : meanModel(c);
        }
    return dst;
}

template <class T>
class HalveTyped : public ::testing::Test
{
protected:
    void TearDown() override { setCpuSimdLevelOverride(-1); }
};
using ElementTypes = ::testing::Types<std::uint8_t, std::uint16_t, float, double>;
TYPED_TEST_SUITE(HalveTyped, ElementTypes);

// Random channels and rectangles with even origins and any (odd) ends,
// through both forms and both kernel paths.
TYPED_TEST(HalveTyped, MatchesModel)
{
    using T = TypeParam;
    std::mt19937 rng(21);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int level : {1, 0}) {
        setCpuSimdLevelOverride(level);
        for (int round = 0; round < 12; ++round) {
            const int sw = rnd(1, 300), sh = rnd(1, 200);
            // Values reaching past 2^16 make the picking keys differ.
            auto src = makeChannel<T>(sw, sh, [&](int, int) {
                if constexpr (std::is_floating_point<T>::value)
                    return T(std::uniform_real_distribution<double>(0.0, 300000.0)(rng));
                else
                    return randomValue<T>(rng);
            });
            const int l = 2 * rnd(0, (sw - 1) / 2), t = 2 * rnd(0, (sh - 1) / 2);
            const Rect s(l, t, rnd(l + 1, sw), rnd(t + 1, sh));
            for (HalveFn fn : {&R::halveChannelRect, &R::halveChannelRectPick}) {
                auto dst = randomChannel<T>((sw + 1) / 2, (sh + 1) / 2, rng);
                const auto expect =
                    halveModel<T>(readAll<T>(*dst), dst->width(), *src, s, fn == &R::halveChannelRectPick);
                ASSERT_TRUE(fn(*dst, *src, halved(s), s, nullptr));
                ASSERT_TRUE(sameElements(readAll<T>(*dst), expect, dst->width()))
                    << "level " << level << " rect " << s.left << "," << s.top << "," << s.right << "," << s.bottom;
            }
        }
    }
}

// A channel halved into its own upper left quarter: the tile walk reads
// every source tile before any destination element over it is written, so
// the result is that of halving a copy (this case keeps the walk that opens
// one tile at a time).
TEST(Halve, IntoItselfMatchesHalvingACopy)
{
    std::mt19937 rng(22);
    for (HalveFn fn : {&R::halveChannelRect, &R::halveChannelRectPick}) {
        auto self = randomChannel<std::uint8_t>(300, 200, rng);
        auto copy = makeRef<DataChannel>(300, 200, ElemU8);
        writeAll(*copy, readAll<std::uint8_t>(*self));
        const auto expect = halveModel<std::uint8_t>(readAll<std::uint8_t>(*self), 300, *copy, copy->rect(),
                                                     fn == &R::halveChannelRectPick);
        ASSERT_TRUE(fn(*self, *self, halved(self->rect()), self->rect(), nullptr));
        EXPECT_TRUE(sameElements(readAll<std::uint8_t>(*self), expect, 300));
    }
}

TEST(Halve, HandWorkedBlocks)
{
    struct Case
    {
        HalveFn fn;
        std::vector<std::uint8_t> src; // 2 x 2, or 1 x 2 / 2 x 1 pairs
        int w, h;
        std::uint8_t expect;
    } cases[] = {
        {&R::halveChannelRect, {1, 2, 3, 4}, 2, 2, 3},
        {&R::halveChannelRect, {1, 2, 2, 2}, 2, 2, 2},
        {&R::halveChannelRect, {1, 2}, 2, 1, 2},
        {&R::halveChannelRectPick, {10, 20, 30, 40}, 2, 2, 20},
        {&R::halveChannelRectPick, {10, 20}, 2, 1, 20},
        {&R::halveChannelRectPick, {10, 20}, 1, 2, 20},
    };
    for (const Case& c : cases) {
        auto src = makeRef<DataChannel>(c.w, c.h, ElemU8);
        writeAll(*src, c.src);
        auto dst = makeRef<DataChannel>(1, 1, ElemU8);
        ASSERT_TRUE(c.fn(*dst, *src, Rect(0, 0, 1, 1), src->rect(), nullptr));
        EXPECT_EQ(at<std::uint8_t>(*dst, 0, 0), c.expect);
    }
    // A 16-bit right-column pair, 7 over 9: the picking form keeps 9.
    auto src16 = makeChannel<std::uint16_t>(1, 2, [](int, int y) { return std::uint16_t(y ? 9 : 7); });
    auto dst16 = makeRef<DataChannel>(1, 1, ElemU16);
    ASSERT_TRUE(R::halveChannelRectPick(*dst16, *src16, Rect(0, 0, 1, 1), src16->rect(), nullptr));
    EXPECT_EQ(at<std::uint16_t>(*dst16, 0, 0), 9);
    // Floats are summed left to right in single precision, then quartered.
    auto f = makeChannel<float>(2, 2, [](int x, int y) { return 0.1f * float(1 + x + 2 * y); });
    auto fd = makeRef<DataChannel>(1, 1, ElemF32);
    ASSERT_TRUE(R::halveChannelRect(*fd, *f, Rect(0, 0, 1, 1), f->rect(), nullptr));
    const float a = 0.1f, b = 0.1f * 2.0f, c = 0.1f * 3.0f, d = 0.1f * 4.0f;
    EXPECT_EQ(at<float>(*fd, 0, 0), (((a + b) + c) + d) * 0.25f);
}

TEST(Halve, FiveByThreeEdges)
{
    auto src = makeChannel<std::uint8_t>(5, 3, [](int x, int y) { return std::uint8_t(10 * y + x); });
    auto dst = makeRef<DataChannel>(3, 2, ElemU8);
    ASSERT_TRUE(R::halveChannelRect(*dst, *src, Rect(0, 0, 3, 2), Rect(0, 0, 5, 3), nullptr));
    // full blocks, the vertical pair in column 4, horizontal pairs in row 2,
    // and the corner (4, 2) alone
    EXPECT_EQ(readAll<std::uint8_t>(*dst), (std::vector<std::uint8_t>{6, 8, 9, 21, 23, 24}));
}

TEST(Halve, RejectedRectanglesTouchNothing)
{
    auto src = makeChannel<std::uint8_t>(128, 128, [](int x, int y) { return std::uint8_t(x + y); });
    auto dst = makeChannel<std::uint8_t>(64, 64, [](int, int) { return std::uint8_t(5); });
    auto raw = makeRef<DataChannel>(128, 128, 3);
    auto rawDst = makeRef<DataChannel>(64, 64, 3);
    struct Case
    {
        DataChannel *d, *s;
        Rect dr, sr;
    } cases[] = {
        {dst.get(), src.get(), Rect(0, 0, 33, 32), Rect(0, 0, 64, 64)},     // off by one
        {dst.get(), src.get(), Rect(0, 0, 31, 32), Rect(0, 0, 63, 64)},     // off by one the other way
        {dst.get(), src.get(), Rect(0, 0, 100, 100), Rect(0, 0, 200, 200)}, // outside both channels
        {dst.get(), src.get(), Rect(0, 0, 32, 32), Rect(1, 0, 64, 64)},     // odd origin
        {rawDst.get(), raw.get(), Rect(0, 0, 32, 32), Rect(0, 0, 64, 64)},  // raw elements
    };
    for (const Case& c : cases)
        for (HalveFn fn : {&R::halveChannelRect, &R::halveChannelRectPick}) {
            ProgressData p;
            EXPECT_FALSE(fn(*c.d, *c.s, c.dr, c.sr, &p));
            EXPECT_EQ(p.stageDepth(), 0);
        }
    std::uint8_t v = 0;
    EXPECT_TRUE(dst->isUniform(&v));
    EXPECT_EQ(v, 5);
}

TEST(Halve, UniformTilesProgressAndCancel)
{
    // Tile (1, 0) of the source is uniform 200; the rest varies.
    auto src = makeChannel<std::uint8_t>(256, 128, [](int x, int y) {
        return std::uint8_t(x >= 64 && x < 128 && y < 64 ? 200 : (x * 7 + y) & 255);
    });
    for (HalveFn fn : {&R::halveChannelRect, &R::halveChannelRectPick}) {
        auto dst = makeRef<DataChannel>(128, 64, ElemU8);
        ProgressData p;
        ASSERT_TRUE(fn(*dst, *src, Rect(0, 0, 128, 64), src->rect(), &p));
        std::uint8_t v = 0;
        EXPECT_TRUE(dst->isUniformRect(Rect(32, 0, 64, 32), &v));
        EXPECT_EQ(v, 200);

        // Cancelled before the call: the first source tile is reduced, then false.
        auto out = makeChannel<std::uint8_t>(128, 64, [](int, int) { return std::uint8_t(1); });
        ProgressData c;
        c.setCanceled(true);
        EXPECT_FALSE(fn(*out, *src, Rect(0, 0, 128, 64), src->rect(), &c));
        EXPECT_EQ(c.stageDepth(), 0);
        EXPECT_NE(at<std::uint8_t>(*out, 3, 3), 1);
        EXPECT_EQ(at<std::uint8_t>(*out, 33, 3), 1);
    }
    // An empty source rectangle on a tile boundary visits one tile column
    // per tile row and writes nothing.
    class Counting : public ProgressData
    {
    public:
        void step(int32_t n) override
        {
            steps += n;
            ProgressData::step(n);
        }
        int steps = 0;
    } p;
    auto dst = makeChannel<std::uint8_t>(128, 64, [](int, int) { return std::uint8_t(4); });
    ASSERT_TRUE(R::halveChannelRect(*dst, *src, Rect(32, 0, 32, 64), Rect(64, 0, 64, 128), &p));
    EXPECT_EQ(p.steps, 2);
    EXPECT_TRUE(dst->isUniform());
}

} // namespace
