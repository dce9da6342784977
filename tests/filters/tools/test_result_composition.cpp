// Composition of an effect layer over the source: every blend mode against
// the blend family it names (with the subtractive substitutions), the
// masked composition against its two paths, and the pen jobs' operators.

#include "FiltersTestSupport.h"

#include "filters/tools/HistoryOperators.h"
#include "filters/tools/ToolFilter.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/blend/CombinerFn.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Multiply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;
using Zelto::Document::Filters::ToolFilter;

namespace {

constexpr int W = 80; // crosses a tile edge in x
constexpr int H = 70;

// A channel whose values vary with position (seeded per channel).
void fillPattern(DataChannel& c, int seed)
{
    std::vector<std::uint8_t> data(std::size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            data[std::size_t(y) * W + x] = std::uint8_t((x * 7 + y * 13 + seed * 31 + (x * y) % 17) & 0xFF);
    setData(c, Rect(0, 0, W, H), data.data(), W);
}

PixelPlane makePatterned(std::uint32_t colours, bool alpha, int seed)
{
    PixelPlane p(colours | (alpha ? (1u << ChannelAlpha) : 0u), ElemU8, QSize(W, H));
    for (std::uint32_t id = 1; id <= 13; ++id)
        if (p.hasChannel(id))
            fillPattern(*p.channelRW(id), seed + int(id));
    return p;
}

std::vector<std::uint8_t> read(const DataChannel& c)
{
    std::vector<std::uint8_t> out(std::size_t(c.width()) * c.height());
    getData(c, c.rect(), out.data(), std::uint32_t(c.width()));
    return out;
}

using Factory = BaseDataProcessing::ptr_t& (*)(BaseDataProcessing::ptr_t&, int32_t, int32_t, int32_t, int32_t, int32_t);

// What the family alone gives over the region for one colour channel.
std::vector<std::uint8_t> familyResult(Factory factory, const PixelPlane& backdrop, const DataChannel& a1,
                                       const PixelPlane& layer, std::uint32_t id, float opacity, const RectSet& region)
{
    PixelPlane out(backdrop);
    BaseDataProcessing::ptr_t op;
    factory(op, ElemU8, ElemU8, ElemU8, ElemU8, ElemU8);
    op->setOpacity(opacity);
    DataTarget t;
    t.channel = out.channelRW(id);
    t.region = rectsCopy(region);
    applyDataProcessing5(op.get(), t, {backdrop.channel(id)}, {&a1}, {layer.channel(id)}, {layer.channel(ChannelAlpha)});
    return read(*out.channel(id));
}

struct ModeCase
{
    int mode;
    Factory additive;
    Factory subtractive;
};

const ModeCase kModes[] = {
    {1, &createDataProcessing_blend, &createDataProcessing_blend},
    {2, &DataProcessing_multiply<>::create, &DataProcessing_screen<>::create},
    {3, &DataProcessing_screen<>::create, &DataProcessing_multiply<>::create},
    {4, &DataProcessing_overlay<>::create, &DataProcessing_overlay<>::create},
    {5, &DataProcessing_lighten<>::create, &DataProcessing_darken<>::create},
    {6, &DataProcessing_soft_light<>::create, &DataProcessing_soft_light<>::create},
    {7, &DataProcessing_hard_light<>::create, &DataProcessing_hard_light<>::create},
    {8, &DataProcessing_color_dodge<>::create, &DataProcessing_color_burn<>::create},
    {9, &DataProcessing_plus<>::create, &DataProcessing_plus<>::create},
    {10, &DataProcessing_plus_noclip<>::create, &DataProcessing_plus_noclip<>::create},
};

TEST(BlendLayerWithMode, EveryModeComposesWithItsFamilyOverTheRegion)
{
    struct Backdrop
    {
        const char* name;
        std::uint32_t colours;
        bool subtractive;
    };
    const Backdrop backdrops[] = {{"RGB", 0x1Cu, false}, {"CMYK", 0x1E0u, true}, {"Gray", 0x2u, false}};
    RectSet region;
    rectsAdd(region, Rect(3, 2, 70, 40));
    rectsAdd(region, Rect(10, 50, 30, 66));
    for (const Backdrop& b : backdrops) {
        for (const ModeCase& m : kModes) {
            SCOPED_TRACE(std::string(b.name) + " mode " + std::to_string(m.mode));
            const PixelPlane backdrop = makePatterned(b.colours, true, 1);
            const PixelPlane layer = makePatterned(b.colours, true, 5);
            PixelPlane result(backdrop);
            ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, m.mode, layer, backdrop, result, nullptr, 0.75f));
            for (std::uint32_t id = 1; id <= 12; ++id) {
                if (!backdrop.hasChannel(id))
                    continue;
                const auto expected = familyResult(b.subtractive ? m.subtractive : m.additive, backdrop,
                                                   *backdrop.channel(ChannelAlpha), layer, id, 0.75f, region);
                ASSERT_EQ(read(*result.channel(id)), expected) << "channel " << id;
            }
            // Alpha: a1 + a2 o - a1 a2 o inside the region, the backdrop's outside.
            const auto a = read(*result.channel(ChannelAlpha));
            const auto a1 = read(*backdrop.channel(ChannelAlpha));
            const auto a2 = read(*layer.channel(ChannelAlpha));
            for (int y = 0; y < H; y += 3)
                for (int x = 0; x < W; x += 3) {
                    const std::size_t i = std::size_t(y) * W + x;
                    const bool inside = (x >= 3 && x < 70 && y >= 2 && y < 40) || (x >= 10 && x < 30 && y >= 50 && y < 66);
                    if (!inside) {
                        ASSERT_EQ(a[i], a1[i]);
                        continue;
                    }
                    const double f1 = a1[i] / 255.0, f2 = a2[i] / 255.0 * 0.75;
                    ASSERT_NEAR(a[i], (f1 + f2 - f1 * f2) * 255.0, 1.0) << x << "," << y;
                }
        }
    }
}

TEST(BlendLayerWithMode, SubtractiveBackdropsAreRecognisedByTheirChannels)
{
    struct Case
    {
        std::uint32_t colours;
        bool subtractive;
    };
    // K alone, CMYK: subtractive; Gray, CMYK with Index: not.
    const Case cases[] = {{1u << 8, true}, {0x1E0u, true}, {0x2u, false}, {0x1E0u | (1u << 12), false}};
    const RectSet region(Rect(0, 0, W, H));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        const PixelPlane backdrop = makePatterned(c.colours, true, 2);
        const PixelPlane layer = makePatterned(c.colours, true, 9);
        PixelPlane result(backdrop);
        ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, 2, layer, backdrop, result, nullptr, 1.0f));
        const std::uint32_t first = std::uint32_t(__builtin_ctz(c.colours));
        const auto expected = familyResult(c.subtractive ? &DataProcessing_screen<>::create : &DataProcessing_multiply<>::create,
                                           backdrop, *backdrop.channel(ChannelAlpha), layer, first, 1.0f, region);
        EXPECT_EQ(read(*result.channel(first)), expected);
    }
}

TEST(BlendLayerWithMode, ModesOutsideTheTableWriteNothing)
{
    const PixelPlane backdrop = makePatterned(0x1Cu, true, 1);
    const PixelPlane layer = makePatterned(0x1Cu, true, 4);
    for (int mode : {0, 11, -1}) {
        PixelPlane result(backdrop);
        EXPECT_FALSE(ToolFilter::BlendLayerWithMode(RectSet(Rect(0, 0, W, H)), mode, layer, backdrop, result, nullptr, 1.f));
        EXPECT_EQ(read(*result.channel(2)), read(*backdrop.channel(2)));
    }
}

TEST(BlendLayerWithMode, OpaqueBackdropWithoutAlphaAndOpacityEdges)
{
    const PixelPlane backdrop = makePatterned(0x1Cu, false, 3);
    PixelPlane layer = makePatterned(0x1Cu, true, 6);
    const std::uint8_t full = 255;
    layer.channelRW(ChannelAlpha)->fillRect(Rect(0, 0, W, H), &full);
    const RectSet region(Rect(0, 0, W, H));

    PixelPlane normal(backdrop);
    ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, 1, layer, backdrop, normal, nullptr, 1.0f));
    EXPECT_EQ(read(*normal.channel(3)), read(*layer.channel(3))) << "normal at full alpha gives the layer";
    EXPECT_FALSE(normal.hasChannel(ChannelAlpha));

    for (int mode = 1; mode <= 10; ++mode) {
        PixelPlane none(backdrop);
        ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, mode, layer, backdrop, none, nullptr, 0.0f));
        EXPECT_EQ(read(*none.channel(4)), read(*backdrop.channel(4))) << "opacity 0 keeps the backdrop, mode " << mode;
    }

    // Over an opaque backdrop plus without clipping adds s * as; plus mixes.
    PixelPlane plus(backdrop), noclip(backdrop);
    ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, 9, layer, backdrop, plus, nullptr, 0.5f));
    ASSERT_TRUE(ToolFilter::BlendLayerWithMode(region, 10, layer, backdrop, noclip, nullptr, 0.5f));
    const auto b = read(*backdrop.channel(2)), s = read(*layer.channel(2));
    const auto p = read(*plus.channel(2)), n = read(*noclip.channel(2));
    for (std::size_t i = 0; i < b.size(); i += 7) {
        const double bf = b[i] / 255.0, sf = s[i] / 255.0;
        ASSERT_NEAR(n[i], std::min(1.0, bf + sf * 0.5) * 255.0, 1.0);
        ASSERT_NEAR(p[i], (0.5 * bf + 0.5 * std::min(1.0, bf + sf)) * 255.0, 1.0);
    }
}

TEST(BlendLayerWithMode, CancelledProgressStopsWithFalse)
{
    const PixelPlane backdrop = makePatterned(0x1Cu, true, 1);
    const PixelPlane layer = makePatterned(0x1Cu, true, 2);
    PixelPlane result(backdrop);
    ProgressData progress;
    progress.setCanceled(true);
    EXPECT_FALSE(ToolFilter::BlendLayerWithMode(RectSet(Rect(0, 0, W, H)), 3, layer, backdrop, result, &progress, 1.f));
    EXPECT_EQ(progress.stageDepth(), 0) << "the stage is closed on the way out";
}

// --- Masked composition ---

TEST(BlendLayerMasked, OpaqueBackdropInterpolatesByTheProtectedAlpha)
{
    PixelPlane backdrop = makePatterned(0x1Cu, true, 1);
    const std::uint8_t full = 255;
    backdrop.channelRW(ChannelAlpha)->fillRect(Rect(0, 0, W, H), &full);
    const PixelPlane layer = makePatterned(0x1Cu, true, 8);
    DataChannel mask(QSize(W, H), ElemU8);
    fillPattern(mask, 40);
    const Rect rect(5, 5, 75, 60);

    PixelPlane result(backdrop);
    const std::uint8_t zero = 0;
    result.channelRW(ChannelAlpha)->fillRect(Rect(0, 0, W, H), &zero);
    ASSERT_TRUE(ToolFilter::BlendLayerMasked(rect, mask, layer, backdrop, result, nullptr, 0.8f));

    // Reference: m = layer alpha x (1 - mask), then ipol3 by m x opacity.
    DataChannel m(*layer.channel(ChannelAlpha));
    const DataChannel mIn(m);
    BaseDataProcessing::ptr_t inv;
    createDataProcessing_invert_mul(inv, ElemU8, ElemU8, ElemU8);
    DataTarget tm;
    tm.channel = &m;
    tm.region = RectSet(rect);
    applyDataProcessing3(inv.get(), tm, {&mIn}, {&mask});
    for (std::uint32_t id : {2u, 3u, 4u}) {
        PixelPlane expected(backdrop);
        BaseDataProcessing::ptr_t ip;
        createDataProcessing_ipol3(ip, ElemU8, ElemU8, ElemU8, ElemU8);
        ip->setOpacity(0.8f);
        DataTarget t;
        t.channel = expected.channelRW(id);
        t.region = RectSet(rect);
        applyDataProcessing4(ip.get(), t, {backdrop.channel(id)}, {layer.channel(id)}, {&m});
        EXPECT_EQ(read(*result.channel(id)), read(*expected.channel(id))) << "channel " << id;
    }
    EXPECT_EQ(FiltersTest::pixelAt(result, ChannelAlpha, 10, 10), 0) << "the interpolation path leaves alpha alone";
}

TEST(BlendLayerMasked, OneTransparentElementSelectsTheAlphaUnionPath)
{
    PixelPlane backdrop = makePatterned(0x1Cu, true, 1);
    const std::uint8_t full = 255, some = 100;
    backdrop.channelRW(ChannelAlpha)->fillRect(Rect(0, 0, W, H), &full);
    // Outside the rectangle but inside a tile it touches.
    backdrop.channelRW(ChannelAlpha)->fillRect(Rect(63, 63, 64, 64), &some);
    const PixelPlane layer = makePatterned(0x1Cu, true, 3);
    const Rect rect(0, 0, 20, 20);
    PixelPlane result(backdrop);
    const std::uint8_t zero = 0;
    result.channelRW(ChannelAlpha)->fillRect(Rect(0, 0, W, H), &zero);
    ASSERT_TRUE(ToolFilter::BlendLayerMasked(rect, DataChannel(), layer, backdrop, result, nullptr, 1.0f));

    const auto a = read(*result.channel(ChannelAlpha));
    EXPECT_EQ(a[0], 255) << "the alpha union is written inside the rectangle";
    EXPECT_EQ(a[std::size_t(30) * W + 30], 0) << "and nowhere else";
    const auto expected = familyResult(&createDataProcessing_blend, backdrop, *backdrop.channel(ChannelAlpha), layer, 3,
                                       1.0f, RectSet(rect));
    EXPECT_EQ(read(*result.channel(3)), expected);
}

TEST(BlendLayerMasked, MaskOfAnotherSizeIsIgnoredAndAFullMaskProtects)
{
    PixelPlane backdrop = makePatterned(0x1Cu, false, 1);
    const PixelPlane layer = makePatterned(0x1Cu, true, 3);
    const Rect rect(0, 0, W, H);
    PixelPlane plain(backdrop), wrong(backdrop), protectedAll(backdrop);
    ASSERT_TRUE(ToolFilter::BlendLayerMasked(rect, DataChannel(), layer, backdrop, plain, nullptr, 1.f));
    DataChannel small(QSize(W - 1, H), ElemU8);
    const std::uint8_t full = 255;
    small.fillRect(small.rect(), &full);
    ASSERT_TRUE(ToolFilter::BlendLayerMasked(rect, small, layer, backdrop, wrong, nullptr, 1.f));
    EXPECT_EQ(read(*wrong.channel(2)), read(*plain.channel(2)));

    DataChannel all(QSize(W, H), ElemU8);
    all.fillRect(all.rect(), &full);
    ASSERT_TRUE(ToolFilter::BlendLayerMasked(rect, all, layer, backdrop, protectedAll, nullptr, 1.f));
    EXPECT_EQ(read(*protectedAll.channel(2)), read(*backdrop.channel(2)));
}

// --- Operators of the pen jobs ---

TEST(InvertMulWithStrength, KeepsItsBiasedRounding)
{
    using Zelto::Document::Filters::DP_invert_mul;
    struct Case
    {
        int p;
        std::uint16_t b;
        std::uint8_t a;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {99, 65535, 255, 2}, {100, 32768, 255, 127}, {100, 0, 200, 200}, {50, 0, 17, 17},
        {100, 65535, 255, 0}, {0, 65535, 255, 255},
        // Round-to-nearest would give 128 here; the quarter bias gives 127.
        {50, 32768, 170, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ((DP_invert_mul<-1, -1, -2>::element(c.a, c.b, std::uint32_t(c.p))), c.expected);
        // The same through the engine, on a mixed and on uniform tiles.
        DataChannel a(QSize(W, H), ElemU8), b(QSize(W, H), ElemU16), r(QSize(W, H), ElemU8);
        a.fillRect(a.rect(), &c.a);
        b.fillRect(b.rect(), &c.b);
        const std::uint8_t other = 3;
        a.fillRect(Rect(0, 0, 1, 1), &other); // tile 0 mixed
        BaseDataProcessing::ptr_t op(new DP_invert_mul<-1, -1, -2>(c.p));
        DataTarget t;
        t.channel = &r;
        t.region = RectSet(r.rect());
        applyDataProcessing3(op.get(), t, {&a}, {&b});
        EXPECT_EQ(FiltersTest::pixelAt(PixelPlane(r, 2), 2, 10, 10), c.expected);
        EXPECT_EQ(FiltersTest::pixelAt(PixelPlane(r, 2), 2, 70, 65), c.expected);
    }
    EXPECT_EQ((DP_invert_mul<-1, -1, -2>(250).percent()), 100);
    EXPECT_EQ((DP_invert_mul<-1, -1, -2>(0).percent()), 0);
}

TEST(HistoryInterpolation, FixedOpacityAndAlphaShortcuts)
{
    using Zelto::Document::Filters::DataProcessing_ipol5;
    auto one = [](float opacity, std::uint8_t x1, std::uint8_t a1, std::uint8_t x2, std::uint8_t a2, std::uint16_t t,
                  bool callSetOpacity) {
        DataChannel cx1(QSize(8, 8), ElemU8), ca1(QSize(8, 8), ElemU8), cx2(QSize(8, 8), ElemU8),
            ca2(QSize(8, 8), ElemU8), ct(QSize(8, 8), ElemU16), r(QSize(8, 8), ElemU8);
        cx1.fillRect(cx1.rect(), &x1);
        ca1.fillRect(ca1.rect(), &a1);
        cx2.fillRect(cx2.rect(), &x2);
        ca2.fillRect(ca2.rect(), &a2);
        ct.fillRect(ct.rect(), &t);
        const std::uint8_t odd = std::uint8_t(x1 ^ 1);
        cx1.fillRect(Rect(7, 7, 8, 8), &odd); // keep the tile mixed
        BaseDataProcessing::ptr_t op(new DataProcessing_ipol5<-1, -1, -1, -2>(opacity));
        if (callSetOpacity)
            op->setOpacity(0.0f);
        DataTarget target;
        target.channel = &r;
        target.region = RectSet(r.rect());
        applyDataProcessing6(op.get(), target, {&cx1}, {&ca1}, {&cx2}, {&ca2}, {&ct});
        return FiltersTest::pixelAt(PixelPlane(r, 2), 2, 2, 2);
    };
    EXPECT_EQ(one(1.0f, 200, 255, 100, 255, 32768, false), 150);
    EXPECT_EQ(one(1.0f, 200, 255, 100, 255, 32768, true), 150) << "setOpacity leaves the built opacity";
    EXPECT_EQ(one(1.0f, 200, 255, 100, 0, 50000, false), 200) << "a2 = 0 keeps x1";
    EXPECT_EQ(one(1.0f, 200, 255, 100, 255, 0, false), 200) << "t = 0 keeps x1";
    EXPECT_EQ(one(1.0f, 200, 255, 100, 255, 65535, false), 100) << "full t gives x2";
}

} // namespace
