// The separable combine functions, Dissolve, the transparency step and the
// alpha combiners: every mode over small fixtures of every colour model and
// depth against its operator family applied channel by channel, the worked
// values of the CMYK and Lab rules, and the faults the functions must not
// have (missing operators, alphas or masks; Dissolve's mask offset).
#include "CombineTestSupport.h"
#include "DocTestSupport.h"

#include "document/combine/BlendModes.h"
#include "document/combine/LayerCombiner.h"

#include <gtest/gtest.h>

using namespace Zelto::Document;
using namespace Zelto::DataStorage;
using namespace CombineTest;
using Detail::BlendFamily;

namespace {

constexpr std::uint32_t kAlphaBit = 1u << ChannelAlpha;

// Which family a mode drives, written from the mode descriptions: the dual
// family of the darken and lighten groups on pure-CMYK backdrops, the
// complement flag on pure-CMYK backdrops for modes that are not their own
// complement, and the a/b adder for Lab a and b in the darken and lighten
// groups.
struct SeparableCase
{
    int id;
    BlendFamily family;
    BlendFamily onPureCmyk;
    bool complementOnPureCmyk;
    bool labAbAdds;
};
const SeparableCase kSeparable[] = {
    {2, BlendFamily::Normal, BlendFamily::Normal, false, false},
    {10, BlendFamily::Darken, BlendFamily::Lighten, false, true},
    {11, BlendFamily::Multiply, BlendFamily::Screen, false, true},
    {12, BlendFamily::ColorBurn, BlendFamily::ColorDodge, false, true},
    {13, BlendFamily::LinearBurn, BlendFamily::LinearBurn, true, true},
    {20, BlendFamily::Lighten, BlendFamily::Darken, false, true},
    {21, BlendFamily::Screen, BlendFamily::Multiply, false, true},
    {22, BlendFamily::ColorDodge, BlendFamily::ColorBurn, false, true},
    {23, BlendFamily::Plus, BlendFamily::Plus, true, true},
    {30, BlendFamily::Overlay, BlendFamily::Overlay, false, false},
    {31, BlendFamily::SoftLight, BlendFamily::SoftLight, false, false},
    {32, BlendFamily::HardLight, BlendFamily::HardLight, false, false},
    {33, BlendFamily::LinearLight, BlendFamily::LinearLight, false, false},
    {34, BlendFamily::VividLight, BlendFamily::VividLight, false, false},
    {35, BlendFamily::PinLight, BlendFamily::PinLight, false, false},
    {36, BlendFamily::HardMix, BlendFamily::HardMix, false, false},
    {40, BlendFamily::Difference, BlendFamily::Difference, true, false},
    {41, BlendFamily::Exclusion, BlendFamily::Exclusion, true, false},
    {42, BlendFamily::Subtract, BlendFamily::Subtract, true, false},
    {43, BlendFamily::Divide, BlendFamily::Divide, true, false},
};

struct ModelCase
{
    const char* name;
    std::uint32_t colours;
    bool pureCmyk;
};
const ModelCase kModels[] = {{"RGB", kRGBMask, false},
                             {"pure CMYK", kCMYKMask, true},
                             {"CMYK with grey", kCMYKMask | kGrayMask, false},
                             {"Lab", kLabMask, false}};

struct DepthCase
{
    int backdrop, source;
};
const DepthCase kDepths[] = {{ElemU8, ElemU8}, {ElemU16, ElemU16}, {ElemF32, ElemF32}, {ElemU16, ElemU8}};

// Pseudo-random values with exact 0, 1/2 and 1 mixed in; alphas zero,
// full or between.
double hashUnit(std::uint32_t id, int x, int y, std::uint32_t salt)
{
    std::uint32_t h = (std::uint32_t(x) * 73856093u) ^ (std::uint32_t(y) * 19349663u) ^ (id * 83492791u) ^ salt;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    switch (h % 11) {
    case 0: return 0.0;
    case 1: return 1.0;
    case 2: return 0.5;
    default: return double(h % 10007) / 10006.0;
    }
}
ValueFn fixtureValues(std::uint32_t salt)
{
    return [salt](std::uint32_t id, int x, int y) { return hashUnit(id, x, y, salt); };
}

// Two rectangles over tile lines, one reaching past the source placed at
// the offset.
RectSet fixtureRegion()
{
    RectSet r;
    rectsAdd(r, Rect(3, 2, 66, 40));
    rectsAdd(r, Rect(10, 40, 70, 67));
    return r;
}

const QSize kSize(70, 67);
const QPoint kOffset(5, -3);
constexpr float kOpacity = 0.6f;

TEST(SeparableCombine, EveryModeEqualsItsFamilyChannelByChannel)
{
    PlainPath plain;
    for (const SeparableCase& mode : kSeparable)
        for (const ModelCase& model : kModels)
            for (const DepthCase& depth : kDepths) {
                SCOPED_TRACE(testing::Message() << "mode " << mode.id << " on " << model.name << " types "
                                                << depth.backdrop << "/" << depth.source);
                const std::uint32_t mask = model.colours | kAlphaBit;
                auto backdrop = makePlane(mask, depth.backdrop, kSize, fixtureValues(1));
                auto src = makePlane(mask, depth.source, kSize, fixtureValues(2));
                const PixelPlane::ptr_t before = deepCopy(*backdrop);
                const RectSet region = fixtureRegion();

                PixelPlane::ptr_t want = deepCopy(*backdrop);
                const DataChannel& a1 = *before->channel(ChannelAlpha);
                const DataChannel& m = *src->channel(ChannelAlpha);
                for (auto id = firstChannelId(model.colours); id; ++id) {
                    const bool ab = mode.labAbAdds && (*id == ChannelA || *id == ChannelB);
                    const BlendFamily family =
                        ab ? BlendFamily::PlusAb : (model.pureCmyk ? mode.onPureCmyk : mode.family);
                    const bool complement = !ab && model.pureCmyk && mode.complementOnPureCmyk;
                    applyFamily(family, complement, *id, *want, *before, a1, *src, m, kOpacity, region, kOffset,
                                kOffset);
                }
                applyUnion(*want, a1, m, kOpacity, region, kOffset);

                LayerCombiner combiner;
                combiner.setMode(mode.id);
                combiner.setOpacity(kOpacity);
                ScratchPlaneMap scratch;
                combiner.combine(*backdrop, region, mask, *src, src->channel(ChannelAlpha), kOffset, true, &scratch);
                for (auto id = firstChannelId(mask); id; ++id)
                    ASSERT_EQ(elements(*backdrop->channel(*id)), elements(*want->channel(*id))) << "channel " << *id;
            }
}

// Worked values of the Part's rules, one pixel, full alphas, opacity 1, in
// float: the family chosen by the backdrop's channels shows in the number.
struct WorkedCase
{
    const char* what;
    int mode;
    std::uint32_t colours;
    std::uint32_t channel;
    float b, s, want;
    BlendFamily needs;
};
const WorkedCase kWorked[] = {
    {"difference on RGB", 40, kRGBMask, ChannelRed, 0.2f, 0.5f, 0.3f, BlendFamily::Difference},
    {"difference complemented on pure CMYK", 40, kCMYKMask, ChannelCyan, 0.2f, 0.5f, 0.7f, BlendFamily::Difference},
    {"overlay on pure CMYK uses the inks", 30, kCMYKMask, ChannelCyan, 0.2f, 0.7f, 0.28f, BlendFamily::Overlay},
    {"darken on pure CMYK keeps the larger ink", 10, kCMYKMask, ChannelMagenta, 0.2f, 0.7f, 0.7f,
     BlendFamily::Lighten},
    {"darken on CMYK with grey keeps the smaller", 10, kCMYKMask | kGrayMask, ChannelMagenta, 0.2f, 0.7f, 0.2f,
     BlendFamily::Darken},
    {"lighten on pure CMYK keeps the smaller ink", 20, kCMYKMask, ChannelYellow, 0.2f, 0.7f, 0.2f,
     BlendFamily::Darken},
    {"linear burn on pure CMYK adds the inks", 13, kCMYKMask, ChannelBlack, 0.25f, 0.5f, 0.75f,
     BlendFamily::LinearBurn},
    {"multiply adds Lab a around the middle", 11, kLabMask, ChannelA, 0.7f, 0.6f, 0.8f, BlendFamily::PlusAb},
    {"darken adds Lab b around the middle", 10, kLabMask, ChannelB, 0.25f, 0.5f, 0.25f, BlendFamily::PlusAb},
    {"subtract on RGB", 42, kRGBMask, ChannelGreen, 0.25f, 0.5f, 0.0f, BlendFamily::Subtract},
    {"subtract complemented on pure CMYK", 42, kCMYKMask, ChannelCyan, 0.75f, 0.5f, 1.0f, BlendFamily::Subtract},
};

TEST(SeparableCombine, WorkedValuesOfTheModelRules)
{
    for (const WorkedCase& c : kWorked) {
        SCOPED_TRACE(c.what);
        if (!familyAvailable(c.needs))
            continue; // that family is not in the program yet
        const std::uint32_t mask = c.colours | kAlphaBit;
        auto value = [&](float v) {
            return [v](std::uint32_t id, int, int) { return id == ChannelAlpha ? 1.0 : double(v); };
        };
        auto dst = makePlane(mask, ElemF32, QSize(4, 4), value(c.b));
        auto src = makePlane(mask, ElemF32, QSize(4, 4), value(c.s));
        LayerCombiner combiner;
        combiner.setMode(c.mode);
        combiner.combine(*dst, RectSet(Rect(0, 0, 4, 4)), mask, *src, src->channel(ChannelAlpha), QPoint(), false,
                         nullptr);
        EXPECT_NEAR(unitAt(*dst->channel(c.channel), 2, 3), c.want, 1e-6);
    }
}

TEST(SeparableCombine, RequestedChannelsDecideWhatChanges)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    const auto half = [](std::uint32_t id, int, int) { return id == ChannelAlpha ? 0.5 : 0.25; };
    const auto full = [](std::uint32_t, int, int) { return 1.0; };
    const RectSet region(Rect(0, 0, 8, 8));
    struct
    {
        const char* what;
        std::uint32_t channels;
        double red, alpha;
    } cases[] = {
        {"alpha only: the union, colours kept", kAlphaBit, 0.25, 1.0},
        {"colours only: alpha kept, colours composited with it", kRGBMask, 1.0, 0.5},
        {"red and alpha", (1u << ChannelRed) | kAlphaBit, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dst = makePlane(mask, ElemF32, QSize(8, 8), half);
        auto src = makePlane(mask, ElemF32, QSize(8, 8), full);
        LayerCombiner combiner;
        combiner.combine(*dst, region, c.channels, *src, src->channel(ChannelAlpha), QPoint(), false, nullptr);
        EXPECT_NEAR(unitAt(*dst->channel(ChannelRed), 1, 1), c.red, 1e-6);
        EXPECT_NEAR(unitAt(*dst->channel(ChannelGreen), 1, 1), c.channels & (1u << ChannelGreen) ? 1.0 : 0.25, 1e-6);
        EXPECT_NEAR(unitAt(*dst->channel(ChannelAlpha), 1, 1), c.alpha, 1e-6);
    }

    // A channel the source lacks stays as it was.
    auto cmyk = makePlane(kCMYKMask | kAlphaBit, ElemU8, QSize(8, 8), half);
    auto noBlack = makePlane(kCMYKMask | kAlphaBit, ElemU8, QSize(8, 8), full);
    noBlack->removeChannel(ChannelBlack);
    LayerCombiner combiner;
    combiner.combine(*cmyk, region, kCMYKMask, *noBlack, noBlack->channel(ChannelAlpha), QPoint(), false, nullptr);
    EXPECT_EQ(DocTest::pixelAt(*cmyk, ChannelBlack, 3, 3), 64);
    EXPECT_EQ(DocTest::pixelAt(*cmyk, ChannelCyan, 3, 3), 255);
}

TEST(SeparableCombine, DissolveCopiesWhereTheMaskIsSetWhateverTheOpacity)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    auto dst = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t id, int, int) {
        return id == ChannelAlpha ? 0.0 : 0.2;
    });
    auto src = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t id, int x, int) {
        return id == ChannelAlpha ? (x < 4 ? 1.0 : 0.0) : 0.8;
    });
    LayerCombiner combiner;
    combiner.setMode(3);
    combiner.setOpacity(0.5f);
    combiner.combine(*dst, RectSet(Rect(0, 0, 8, 8)), mask, *src, src->channel(ChannelAlpha), QPoint(), false,
                     nullptr);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 1, 1), 204);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 6, 1), 51);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 1, 1), 128);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 6, 1), 0);
}

// ---- faults that must not happen ----

TEST(SeparableCombine, FamilyWithoutOperatorLeavesChannelsUnchangedAndWarnsOnce)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    const auto grey = [](std::uint32_t, int, int) { return 0.5; };
    // Source colour channels of two types: no family has a member for that.
    auto src = makePlane(mask, ElemU8, QSize(8, 8), grey);
    src->setChannel(ChannelGreen, ElemU16);
    for (int mode : {10, 30, 40}) {
        auto dst = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 0.25; });
        DocTest::MessageCapture capture;
        LayerCombiner combiner;
        combiner.setMode(mode);
        combiner.combine(*dst, RectSet(Rect(0, 0, 8, 8)), mask, *src, src->channel(ChannelAlpha), QPoint(), false,
                         nullptr);
        EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 2, 2), 64) << mode;
        EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 2, 2), 160) << "the transparency is still combined";
        EXPECT_EQ(capture.texts().filter(QStringLiteral("left unchanged")).size(), 1) << mode;
    }
}

// A backdrop whose alpha has another type than its colours (or whose
// colours mix types) gets no operator instead of stopping the program.
TEST(SeparableCombine, BackdropAlphaOfAnotherTypeLeavesColoursUnchanged)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    auto src = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 1.0; });
    for (int mode : {2, 10, 40, 14, 51, 53}) {
        for (bool mixedColours : {false, true}) {
            auto dst = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 0.25; });
            if (mixedColours)
                dst->setChannel(ChannelBlue, ElemU16);
            else
                dst->setChannel(ChannelAlpha, ElemU16);
            fillChannel(*dst->channelRW(ChannelAlpha), [](std::uint32_t, int, int) { return 0.5; }, ChannelAlpha);
            LayerCombiner combiner;
            combiner.setMode(mode);
            combiner.combine(*dst, RectSet(Rect(0, 0, 8, 8)), mask, *src, src->channel(ChannelAlpha), QPoint(), false,
                             nullptr);
            EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 3, 3), 64) << mode << " " << mixedColours;
            EXPECT_NEAR(unitAt(*dst->channel(ChannelAlpha), 3, 3), 1.0, 1e-6) << "the transparency still combines";
        }
    }
}

TEST(SeparableCombine, MissingAlphasOrMaskCombineNothing)
{
    const std::uint32_t rgb = kRGBMask;
    const auto quarter = [](std::uint32_t, int, int) { return 0.25; };
    auto src = makePlane(rgb | kAlphaBit, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 1.0; });
    const RectSet region(Rect(0, 0, 8, 8));
    const std::uint32_t withAlpha = rgb | kAlphaBit;

    // A destination without alpha: no backdrop alpha to composite with.
    auto plain = makePlane(rgb, ElemU8, QSize(8, 8), quarter);
    LayerCombiner combiner;
    combiner.combine(*plain, region, withAlpha, *src, src->channel(ChannelAlpha), QPoint(), false, nullptr);
    EXPECT_EQ(DocTest::pixelAt(*plain, ChannelRed, 1, 1), 64);
    EXPECT_FALSE(plain->hasChannel(ChannelAlpha));

    // No source coverage.
    auto dst = makePlane(withAlpha, ElemU8, QSize(8, 8), quarter);
    for (int mode : {2, 3, 14, 51}) {
        combiner.setMode(mode);
        combiner.combine(*dst, region, withAlpha, *src, nullptr, QPoint(), false, nullptr);
        EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 1, 1), 64) << mode;
        EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 1, 1), 64) << mode;
    }

    // The transparency step alone with a destination lacking alpha.
    CmbFn_Transparency(plain.get(), &region, &withAlpha, src->channel(ChannelAlpha), src->channel(ChannelAlpha),
                       nullptr, 1.0f);
    const QPoint origin;
    CmbFn_Transparency(plain.get(), &region, &withAlpha, src->channel(ChannelAlpha), src->channel(ChannelAlpha),
                       &origin, 1.0f);
    EXPECT_FALSE(plain->hasChannel(ChannelAlpha));
}

// ---- alpha combiners ----

TEST(AlphaCombiners, PlaneWithoutAlphaGetsAnOpaqueScratchBackdropAlpha)
{
    const auto dark = [](std::uint32_t, int, int) { return 0.1; };
    auto dst = makePlane(kRGBMask, ElemU8, QSize(100, 100), dark);
    auto src = makePlane(kRGBMask | kAlphaBit, ElemU8, QSize(100, 100), [](std::uint32_t, int, int) { return 0.9; });
    src->channelRW(ChannelAlpha)->fillRectMax(src->rect());
    RectSet region(Rect(10, 10, 70, 20));
    ScratchPlaneMap scratch;
    combinePlanes(*dst, region, kRGBMask | kAlphaBit, *src, src->channel(ChannelAlpha), nullptr, nullptr, 2, true,
                  &scratch, 0, 1.0f);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelGreen, 10, 10), 230);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelGreen, 9, 10), 26);
    EXPECT_FALSE(dst->hasChannel(ChannelAlpha));
    ASSERT_EQ(scratch.count(QStringLiteral("CmbFn_Alpha_8bit")), 1u);
    const DataChannel& opaque = *scratch[QStringLiteral("CmbFn_Alpha_8bit")]->channel(ChannelAlpha);
    std::uint8_t v = 0;
    EXPECT_TRUE(opaque.isUniformRect(Rect(0, 0, 100, 64), &v));
    EXPECT_EQ(v, 255);
    EXPECT_EQ(elements(opaque)[64 * 100], 0u) << "filled over whole tiles around the region only";
}

TEST(AlphaCombiners, KeepAlphaDecidesWhetherTheAlphaIsCombined)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    for (bool keep : {true, false}) {
        auto dst = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t id, int, int) {
            return id == ChannelAlpha ? 0.5 : 0.0;
        });
        auto src = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 1.0; });
        ScratchPlaneMap scratch;
        combinePlanes(*dst, RectSet(Rect(0, 0, 8, 8)), mask, *src, src->channel(ChannelAlpha), nullptr, nullptr, 2,
                      keep, &scratch, 0, 0.5f);
        EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 4, 4), keep ? 192 : 128) << keep;
        EXPECT_EQ(scratch.count(QStringLiteral("CmbFn_Alpha_8bit")), 0u) << "its own alpha is the backdrop alpha";
    }
    // A plane of alpha only: the opaque scratch alpha is the backdrop alpha.
    auto alphaOnly = makePlane(kAlphaBit, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 0.0; });
    auto src = makePlane(mask, ElemU8, QSize(8, 8), [](std::uint32_t, int, int) { return 0.5; });
    ScratchPlaneMap scratch;
    combinePlanes(*alphaOnly, RectSet(Rect(0, 0, 8, 8)), kAlphaBit, *src, src->channel(ChannelAlpha), nullptr,
                  nullptr, 2, true, &scratch, 0, 1.0f);
    EXPECT_EQ(DocTest::pixelAt(*alphaOnly, ChannelAlpha, 4, 4), 255);
}

// Dissolved coverage share of a plane combined in Dissolve with a seed.
std::vector<std::uint32_t> dissolvePattern(std::uint32_t seed, QPoint maskOffset, QPoint srcOffset = QPoint())
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    auto dst = makePlane(mask, ElemU8, QSize(130, 70), [](std::uint32_t, int, int) { return 0.0; });
    auto src = makePlane(mask, ElemU8, QSize(130, 70), [](std::uint32_t id, int x, int y) {
        return id == ChannelAlpha ? (x >= 20 && x < 90 && y >= 10 && y < 50 ? 1.0 : 0.0) : 1.0;
    });
    ScratchPlaneMap scratch;
    combinePlanes(*dst, RectSet(Rect(0, 0, 130, 70)), mask, *src, src->channel(ChannelAlpha), &srcOffset,
                  &maskOffset, 3, true, &scratch, seed, 0.5f);
    return elements(*dst->channel(ChannelRed));
}

TEST(AlphaCombiners, DissolvePatternFollowsTheSeed)
{
    const auto a = dissolvePattern(0, QPoint());
    EXPECT_EQ(a, dissolvePattern(0, QPoint()));
    EXPECT_NE(a, dissolvePattern(7, QPoint()));
    std::size_t on = 0;
    for (std::uint32_t v : a)
        on += v == 255;
    EXPECT_GT(on, 70u * 40u / 4);
    EXPECT_LT(on, 70u * 40u * 3 / 4);
}

// The dissolved mask is computed at the mask elements the combine reads:
// at full opacity every covered pixel is set, exactly where the coverage
// lies once moved by the offset.
TEST(AlphaCombiners, DissolveReadsItsMaskWhereItComputedIt)
{
    const std::uint32_t mask = kRGBMask | kAlphaBit;
    const QPoint offset(67, 5);
    auto dst = makePlane(mask, ElemU8, QSize(200, 80), [](std::uint32_t, int, int) { return 0.0; });
    auto src = makePlane(mask, ElemU8, QSize(200, 80), [](std::uint32_t, int, int) { return 1.0; });
    auto cover = makePlane(kAlphaBit, ElemU8, QSize(100, 60), [](std::uint32_t, int x, int y) {
        return x >= 10 && x < 40 && y >= 20 && y < 30 ? 1.0 : 0.0;
    });
    ScratchPlaneMap scratch;
    const QPoint origin;
    // The region's mask elements lie elsewhere in the mask than the region.
    const Rect region(70, 20, 120, 40);
    combinePlanes(*dst, RectSet(region), mask, *src, cover->channel(ChannelAlpha), &origin, &offset, 3, true,
                  &scratch, 3, 1.0f);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            const int mx = x - offset.x(), my = y - offset.y();
            const bool covered = region.containsPoint(x, y) && mx >= 10 && mx < 40 && my >= 20 && my < 30;
            ASSERT_EQ(DocTest::pixelAt(*dst, ChannelRed, x, y), covered ? 255 : 0) << x << "," << y;
        }
}

} // namespace
