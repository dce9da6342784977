// Guidelines: the text form the document keeps, and the visible segment.

#include "dataview/Guideline.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto::DataView;

namespace {

struct TextCase
{
    const char* text;
    bool ok;
    double x, y;
    float angle;
};

class GuidelineText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(GuidelineText, ReadsOrRejects)
{
    const TextCase& c = GetParam();
    Guideline g;
    g.x = -1;
    ASSERT_EQ(g.FromText(QString::fromLatin1(c.text)), c.ok) << c.text;
    if (!c.ok) {
        EXPECT_EQ(g.x, -1) << "a failed read leaves the record alone";
        return;
    }
    EXPECT_EQ(g.x, c.x);
    EXPECT_EQ(g.y, c.y);
    EXPECT_EQ(g.angle, c.angle);
}

INSTANTIATE_TEST_SUITE_P(Texts, GuidelineText,
                         ::testing::Values(TextCase{"10:20:30", true, 10, 20, 30},
                                           TextCase{"10::20:30", true, 10, 20, 30},
                                           TextCase{"1.5:-2.25:450", true, 1.5, -2.25, 90},
                                           TextCase{"0:0:-540", true, 0, 0, -180},
                                           TextCase{"0:0:180", true, 0, 0, 180},
                                           TextCase{"0:0:-180", true, 0, 0, -180},
                                           TextCase{"0:0:1e30", true, 0, 0, NormalizeAngle(1e30f)},
                                           TextCase{"10:20", false, 0, 0, 0},
                                           TextCase{"10:20:30:40", false, 0, 0, 0},
                                           TextCase{"a:20:30", false, 0, 0, 0},
                                           TextCase{"", false, 0, 0, 0},
                                           TextCase{"inf:20:30", false, 0, 0, 0},
                                           TextCase{"10:nan:30", false, 0, 0, 0}));

TEST(GuidelineText, HugeAngleEndsInRange)
{
    // Large angles are reduced without looping through every turn.
    Guideline g;
    ASSERT_TRUE(g.FromText(QStringLiteral("0:0:3e38")));
    EXPECT_GE(g.angle, -180.0f);
    EXPECT_LE(g.angle, 180.0f);
}

TEST(GuidelineText, ListRoundTripsThroughDocumentText)
{
    std::vector<Guideline> list(3);
    list[0].x = 12.5;
    list[0].angle = 90;
    list[1].y = -3;
    list[1].angle = 0;
    list[2].x = -1234.5;
    list[2].y = 7;
    list[2].angle = 33.25f;
    const QString text = GuidelinesToText(list);
    EXPECT_EQ(text.left(10), QStringLiteral("12.5:0:90;"));
    EXPECT_TRUE(text.endsWith(QLatin1Char(';')));
    const std::vector<Guideline> back = GuidelinesFromText(text);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].x, list[i].x) << i;
        EXPECT_EQ(back[i].y, list[i].y) << i;
        EXPECT_EQ(back[i].angle, list[i].angle) << i;
        EXPECT_TRUE(back[i].HasDegenerateSegment());
    }
}

TEST(GuidelineText, ListSkipsBrokenParts)
{
    const auto list = GuidelinesFromText(QStringLiteral(";;5:6:0;junk;1:2;7:8:90;"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].x, 5);
    EXPECT_EQ(list[1].angle, 90);
    EXPECT_TRUE(GuidelinesFromText(QString()).empty());
    // Six significant digits, as the documents have always stored them.
    Guideline g;
    g.x = 1.0 / 3;
    EXPECT_EQ(g.ToText(), QStringLiteral("0.333333:0:0"));
    EXPECT_EQ(GuidelinesToText({}), QString());
}

struct ClipCase
{
    const char* name;
    double x, y;
    float angle;
    bool visible;
    double segment[4];
};

class GuidelineClip : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(GuidelineClip, SegmentInsideRectangle)
{
    const ClipCase& c = GetParam();
    const DRect r{10, 20, 110, 70};
    Guideline g;
    g.x = c.x;
    g.y = c.y;
    g.angle = c.angle;
    double s[4] = {1, 1, 1, 1};
    EXPECT_EQ(ClipGuideline(g, r, s), c.visible) << c.name;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(s[i], c.segment[i], 1e-9) << c.name << " " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuidelineClip,
    ::testing::Values(ClipCase{"vertical inside", 50, 0, 90, true, {50, 20, 50, 70}},
                      ClipCase{"vertical on left edge", 10, 0, -90, true, {10, 20, 10, 70}},
                      ClipCase{"vertical on right edge", 110, 0, 90, true, {110, 20, 110, 70}},
                      ClipCase{"vertical just outside", 110.001, 0, 90, false, {0, 0, 0, 0}},
                      ClipCase{"horizontal", 0, 70, 180, true, {10, 70, 110, 70}},
                      ClipCase{"horizontal outside", 0, 19, 0, false, {0, 0, 0, 0}},
                      ClipCase{"diagonal through a corner", 10, 20, 45, true, {10, 20, 60, 70}},
                      ClipCase{"oblique missing the rectangle", 0, 100, 45, false, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::to_string(info.index); });

TEST(GuidelineClip, ClassesByAngle)
{
    Guideline g;
    for (float a : {90.0f, -90.0f}) {
        g.angle = a;
        EXPECT_TRUE(g.IsVertical());
    }
    for (float a : {0.0f, 180.0f, -180.0f}) {
        g.angle = a;
        EXPECT_TRUE(g.IsHorizontal());
    }
    g.angle = 90.01f;
    EXPECT_TRUE(g.IsOblique());
    g.angle = Guideline::kMoving;
    EXPECT_TRUE(g.IsMoving());
}

}  // namespace

TEST(WrapDegrees, OneStepIntoTheHalfTurnsWhateverTheSize)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case
    {
        double in;
        float out;  // NaN: no angle
    } cases[] = {
        {0, 0},        {180, 180},   {-180, -180}, {180.5f, -179.5f}, {-180.5f, 179.5f}, {360, 0},
        {540, 180},    {-540, -180}, {541, -179},  {-721, -1},
        // Far beyond where a step of 360 still changes the value.
        {1e20, -80},   {1e30, 16},   {1e300, 0},   {-1e300, 0},
        {inf, float(nan)}, {-inf, float(nan)}, {nan, float(nan)},
    };
    for (const Case& c : cases) {
        const float got = WrapDegrees(c.in);
        if (std::isnan(c.out)) {
            EXPECT_TRUE(std::isnan(got)) << c.in;
            continue;
        }
        EXPECT_EQ(got, c.out) << c.in;
        EXPECT_FALSE(got == 0 && std::signbit(got)) << c.in << " ends at -0";
    }
}
