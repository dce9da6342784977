// Blend-if: the coverage of the two tonal ranges multiplied into a layer's
// transparency, per colour model and depth, with the worked values of the
// ramps and edges, the order of the two passes and the filter's settings.
#include "CombineTestSupport.h"
#include "DocTestSupport.h"

#include "document/combine/BlendIf.h"
#include "document/combine/LayerCombiner.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::DataStorage;
using namespace CombineTest;
using Range = LayerCombinerFilter::Range;

namespace {

// A 256 x 2 8-bit plane whose tested channels hold x in row 0 and 255 - x
// in row 1, with transparency m.
PixelPlane::ptr_t rampPlane(std::uint32_t colours, int type, double m)
{
    return makePlane(colours | (1u << ChannelAlpha), type, QSize(256, 2), [m](std::uint32_t id, int x, int y) {
        if (id == ChannelAlpha)
            return m;
        return (y == 0 ? x : 255 - x) / 255.0;
    });
}

std::uint32_t transparencyAt(const PixelPlane& p, int x, int y = 0)
{
    return elements(*p.channel(ChannelAlpha))[std::size_t(y) * p.width() + x];
}

// Runs the ThisLayer range over the layer itself (the backdrop range left
// at identity).
void filterThis(PixelPlane& layer, const Range& range)
{
    LayerCombinerFilter f;
    f.thisLayer = range;
    f.createProcessor(*layer.channelRW(ChannelAlpha), RectSet(layer.rect()), layer, QPoint(), layer, QPoint());
}

TEST(BlendIf, EightBitRampsAndEdges)
{
    struct Case
    {
        const char* what;
        Range range;
        int v;
        std::uint32_t want;
    } cases[] = {
        {"lower ramp", {0, 100, 255, 255}, 50, 100},
        {"hard lower edge below", {50, 50, 200, 200}, 49, 0},
        {"hard lower edge at", {50, 50, 200, 200}, 50, 200},
        {"hard upper edge at", {50, 50, 200, 200}, 200, 200},
        {"hard upper edge above", {50, 50, 200, 200}, 201, 0},
        {"ramp start gives 0", {20, 60, 150, 230}, 20, 0},
        {"ramp end keeps m", {20, 60, 150, 230}, 60, 200},
        {"falling ramp start keeps m", {20, 60, 150, 230}, 150, 200},
        {"falling ramp end gives 0", {20, 60, 150, 230}, 230, 0},
        {"falling ramp middle", {20, 60, 150, 230}, 190, (255 - 40 * 255 / 80) * 200 / 255 + 0},
        {"overlapping ranges take the lower ramp", {0, 200, 100, 255}, 150, (150 * 255 / 200 * 200 + 127) / 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = rampPlane(kGrayMask, ElemU8, 200 / 255.0);
        filterThis(*p, c.range);
        EXPECT_EQ(transparencyAt(*p, c.v), c.want);
    }
}

TEST(BlendIf, RangesConvertToTheDepth)
{
    const auto r16 = Document::Detail::BlendIfRangeOf<-2>::from(Range{0, 0, 128, 255});
    EXPECT_EQ(r16.e0, 32896);
    EXPECT_EQ(r16.e1, 65535);
    const auto rf = Document::Detail::BlendIfRangeOf<-3>::from(Range{0, 127, 200, 255});
    EXPECT_EQ(rf.b0, 0.0f);
    EXPECT_EQ(rf.e1, 1.0f);
    EXPECT_EQ(rf.b1, 127.0f * (1.0f / 255.0f));
}

// One model per row: the tested value of a pixel decides against a hard
// range [t, t] whether the transparency stays.
TEST(BlendIf, TestedValuePerColourModel)
{
    struct Case
    {
        const char* what;
        std::uint32_t colours;
        int type;
        std::array<int, 4> pixel; // in channel order of the model
        int tested;
    } cases[] = {
        {"grey", kGrayMask, ElemU8, {77}, 77},
        {"Lab lightness", kLabMask, ElemU8, {90, 10, 250}, 90},
        {"RGB mean truncates", kRGBMask, ElemU8, {255, 255, 254}, 254},
        {"RGB 16-bit", kRGBMask, ElemU16, {10, 20, 33}, 21},
        {"CMYK black minus ink mean", kCMYKMask, ElemU8, {30, 30, 30, 200}, 170},
        {"CMYK without black clamps to 0", kCMYKMask, ElemU8, {90, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = makePlane(c.colours | (1u << ChannelAlpha), c.type, QSize(3, 3), [&](std::uint32_t id, int, int) {
            if (id == ChannelAlpha)
                return 1.0;
            int i = 0;
            for (auto k = firstChannelId(c.colours); k; ++k, ++i)
                if (*k == id)
                    return c.pixel[i] / 255.0;
            return 0.0;
        });
        const std::uint8_t t = std::uint8_t(c.tested);
        const std::uint32_t full = c.type == ElemU8 ? 255u : 65535u;
        auto kept = makeRef<PixelPlane>(*deepCopy(*p));
        filterThis(*kept, Range{t, t, t, t});
        EXPECT_EQ(transparencyAt(*kept, 1, 1), full);
        if (t < 255) {
            filterThis(*p, Range{std::uint8_t(t + 1), std::uint8_t(t + 1), 255, 255});
            EXPECT_EQ(transparencyAt(*p, 1, 1), 0u);
        }
    }
}

TEST(BlendIf, SixteenBitAndFloatRamps)
{
    // v = 64 (x 257 in 16-bit), range (0, 128): f = 64 * 257 * 65535 / 32896.
    auto p16 = rampPlane(kGrayMask, ElemU16, 1.0);
    filterThis(*p16, Range{0, 128, 255, 255});
    const std::uint32_t f = 64u * 257u * 65535u / 32896u;
    EXPECT_EQ(transparencyAt(*p16, 64), (f * 65535u + 32767u) / 65535u);

    auto pf = rampPlane(kGrayMask, ElemF32, 0.5);
    filterThis(*pf, Range{0, 128, 200, 255});
    float got;
    const std::uint32_t bits = transparencyAt(*pf, 64);
    std::memcpy(&got, &bits, 4);
    const float v = 64.0f / 255.0f, b1 = 128.0f * (1.0f / 255.0f);
    EXPECT_NEAR(got, 0.5f * (v / b1), 1e-6f);
    const std::uint32_t top = transparencyAt(*pf, 255);
    std::memcpy(&got, &top, 4);
    EXPECT_EQ(got, 0.0f);
}

TEST(BlendIf, BothPassesInOrderWithTheBackdropAtItsOffset)
{
    auto layer = rampPlane(kGrayMask, ElemU8, 1.0);
    auto backdrop = makePlane(kGrayMask | (1u << ChannelAlpha), ElemU8, QSize(300, 10), [](std::uint32_t, int x, int) {
        return x < 150 ? 0.0 : 1.0;
    });
    LayerCombinerFilter f;
    f.thisLayer = Range{0, 0, 200, 200};
    f.underlyingLayer = Range{100, 100, 255, 255};
    // The layer's pixel x meets backdrop pixel x + 100.
    f.createProcessor(*layer->channelRW(ChannelAlpha), RectSet(layer->rect()), *layer, QPoint(), *backdrop,
                      QPoint(-100, 0));
    EXPECT_EQ(transparencyAt(*layer, 49), 0u) << "backdrop dark there";
    EXPECT_EQ(transparencyAt(*layer, 50), 255u);
    EXPECT_EQ(transparencyAt(*layer, 200), 255u);
    EXPECT_EQ(transparencyAt(*layer, 201), 0u) << "the layer's own range";
    EXPECT_EQ(transparencyAt(*layer, 100, 1), 255u) << "row 1 holds 155 there: kept by both";
    EXPECT_EQ(transparencyAt(*layer, 10, 1), 0u) << "row 1 holds 245 there";
}

TEST(BlendIf, LeavesTransparencyAloneWhereNothingIsTested)
{
    struct Case
    {
        const char* what;
        std::uint32_t colours;
        Range range;
        int alphaType;
    } cases[] = {
        {"identity ranges", kGrayMask, Range{}, ElemU8},
        {"indexed plane", kIndexedMask, Range{100, 100, 100, 100}, ElemU8},
        {"RGB plus CMYK", kRGBMask | kCMYKMask, Range{100, 100, 100, 100}, ElemU8},
        {"tested channel of another type", kGrayMask, Range{100, 100, 100, 100}, ElemU16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = rampPlane(c.colours, ElemU8, 0.5);
        if (c.alphaType != ElemU8) {
            p->setChannel(ChannelAlpha, c.alphaType);
            fillChannel(*p->channelRW(ChannelAlpha), [](std::uint32_t, int, int) { return 0.5; }, ChannelAlpha);
        }
        const auto before = elements(*p->channel(ChannelAlpha));
        filterThis(*p, c.range);
        EXPECT_EQ(elements(*p->channel(ChannelAlpha)), before);
    }
}

TEST(BlendIf, TransparentTileStaysUniform)
{
    auto p = makePlane(kGrayMask | (1u << ChannelAlpha), ElemU8, QSize(128, 64), [](std::uint32_t id, int x, int) {
        return id == ChannelAlpha ? 0.0 : x / 127.0;
    });
    filterThis(*p, Range{10, 60, 90, 120});
    EXPECT_TRUE(p->channel(ChannelAlpha)->isTileUniform(0));
    EXPECT_TRUE(p->channel(ChannelAlpha)->isTileUniform(1));
}

TEST(BlendIfFilter, EqualityCopiesAndSettings)
{
    LayerCombinerFilter a;
    a.thisLayer = Range{1, 2, 3, 4};
    a.underlyingLayer = Range{5, 6, 250, 251};
    LayerCombinerFilter copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.refCount(), 0);
    copy.underlyingLayer.maxEnd = 252;
    EXPECT_FALSE(copy == a);
    EXPECT_TRUE(LayerCombinerFilter().isIdentity());
    EXPECT_FALSE(a.isIdentity());

    SettingsMap store;
    SettingsGroupRW group(&store, QStringLiteral("SetLayerBlendParams"));
    a.saveParams(group);
    const struct
    {
        const char* key;
        int value;
    } keys[] = {{"ThisLayer/MinBeg", 1},        {"ThisLayer/MinEnd", 2},        {"ThisLayer/MaxBeg", 3},
                {"ThisLayer/MaxEnd", 4},        {"UnderlyingLayer/MinBeg", 5},  {"UnderlyingLayer/MinEnd", 6},
                {"UnderlyingLayer/MaxBeg", 250}, {"UnderlyingLayer/MaxEnd", 251}};
    for (const auto& k : keys)
        EXPECT_EQ(store.value(QStringLiteral("SetLayerBlendParams/CombinerFilter/") + QLatin1String(k.key)).toInt(),
                  k.value)
            << k.key;
}

} // namespace
