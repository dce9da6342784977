#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <QColor>

#include "datastorage/ProgressData.h"
#include "datastorage/raster/Gradient.h"
#include "datastorage/raster/GradientFill.h"

using namespace Zelto::DataStorage;

namespace {

GradientStop stop(float pos, QColor c, int opacity, bool colorKey = true, bool opacityKey = true)
{
    GradientStop s;
    s.position = pos;
    s.color = ColorExchange::fromQColor(c);
    s.opacity = opacity;
    s.colorKey = colorKey;
    s.opacityKey = opacityKey;
    return s;
}

// --- model ------------------------------------------------------------------

TEST(GradientModel, DefaultGradient)
{
    const Gradient g;
    ASSERT_EQ(g.stops.size(), 2u);
    EXPECT_EQ(g.smoothness, 100);
    EXPECT_EQ(g.stops[0].position, 0.0f);
    EXPECT_EQ(g.stops[1].position, 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.stops[0].color.components[i], 0.0f);
        EXPECT_EQ(g.stops[1].color.components[i], 1.0f);
    }
    for (const GradientStop& s : g.stops) {
        EXPECT_EQ(s.opacity, 100);
        EXPECT_TRUE(s.colorKey && s.opacityKey);
        EXPECT_EQ(s.color.model, ColorExchange::RGB);
    }
    EXPECT_TRUE(g.allStopsFlagA());
    EXPECT_TRUE(g.allStopsFlagB());
}

TEST(GradientModel, InsertStopAt)
{
    Gradient g;
    EXPECT_EQ(g.insertStopAt(1.0f), -1);
    EXPECT_EQ(g.insertStopAt(-0.5f), -1);
    EXPECT_EQ(g.stops.size(), 2u);
    EXPECT_EQ(g.insertStopAt(0.5f), 1);
    ASSERT_EQ(g.stops.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(g.stops[1].color.components[i], 0.5f);
    EXPECT_FLOAT_EQ(g.stops[1].color.components[3], 1.0f);
    EXPECT_EQ(g.stops[1].opacity, 100);

    Gradient z;
    EXPECT_EQ(z.insertStopAt(0.0f), 1);
    EXPECT_EQ(z.stops[1].position, 0.0f);
    EXPECT_TRUE(z.stops[1].color.isEqual(z.stops[0].color, false));

    for (auto [pos, expected] : {std::pair<float, int>{0.25f, 75}, {0.3f, 70}}) {
        Gradient o;
        o.stops[1].opacity = 0;
        const int i = o.insertStopAt(pos);
        ASSERT_EQ(i, 1);
        EXPECT_EQ(o.stops[1].opacity, expected) << pos;
    }
}

TEST(GradientModel, RemoveAndSortStops)
{
    Gradient g;
    g.insertStopAt(0.2f);
    g.insertStopAt(0.4f);
    g.insertStopAt(0.6f);
    ASSERT_EQ(g.stops.size(), 5u);
    g.removeStop(0);
    g.removeStop(4);
    g.removeStop(-3);
    g.removeStop(17);
    EXPECT_EQ(g.stops.size(), 5u);
    g.removeStop(2);
    ASSERT_EQ(g.stops.size(), 4u);
    EXPECT_FLOAT_EQ(g.stops[1].position, 0.2f);
    EXPECT_FLOAT_EQ(g.stops[2].position, 0.6f);
    // Past two neighbours, then onto a neighbour's position (no swap).
    g.insertStopAt(0.8f);
    g.stops[1].position = 0.7f;
    EXPECT_EQ(g.sortStop(1), 2);
    EXPECT_FLOAT_EQ(g.stops[2].position, 0.7f);
    g.stops[2].position = 0.8f;
    EXPECT_EQ(g.sortStop(2), 2);
    g.stops[3].position = 0.05f;
    EXPECT_EQ(g.sortStop(3), 1);
}

TEST(GradientModel, DerivedStops)
{
    for (int smoothness : {0, 100}) {
        Gradient g;
        g.smoothness = smoothness;
        g.stops[1].opacity = 0;
        g.insertStopAt(0.5f);
        g.insertStopAt(0.25f);
        g.stops[2].colorKey = 0; // at 0.5
        g.stops[2].opacityKey = 0;
        g.stops[1].opacityKey = 0; // at 0.25
        g.stops[2].color = ColorExchange::fromQColor(Qt::red);
        g.updateDerivedStops();
        EXPECT_FALSE(g.allStopsFlagA());
        EXPECT_FALSE(g.allStopsFlagB());
        // Colour: straight between the colour keys at 0.25 and 1.
        const float expected = 0.25f + (1.0f - 0.25f) * (0.25f / 0.75f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(g.stops[2].color.components[i], expected, 1e-6);
        EXPECT_EQ(g.stops[2].opacity, 50);
        EXPECT_EQ(g.stops[1].opacity, smoothness == 0 ? 75 : 84);
    }
    Gradient q;
    q.stops[1].opacity = 0;
    q.insertStopAt(0.25f);
    q.stops[1].opacity = 0;
    q.stops[1].opacityKey = 0;
    q.smoothness = 0;
    q.stops[1].opacity = 100;
    q.stops[0].opacity = 0;
    q.stops[2].opacity = 100;
    q.updateDerivedStops();
    EXPECT_EQ(q.stops[1].opacity, 25);
    q.smoothness = 100;
    q.updateDerivedStops();
    EXPECT_EQ(q.stops[1].opacity, 15);
}

TEST(GradientModel, DerivedStopBetweenKeysAtOnePositionIsDefined)
{
    Gradient g;
    g.addStop(stop(0.5f, Qt::red, 40));
    g.addStop(stop(0.5f, Qt::green, 60, false, false));
    g.addStop(stop(0.5f, Qt::blue, 80));
    ASSERT_EQ(g.stops.size(), 5u);
    const GradientStop& d = g.stops[2];
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(std::isnan(d.color.components[i]));
    EXPECT_TRUE(d.color.isEqual(g.stops[1].color, false));
    EXPECT_EQ(d.opacity, 40);
}

TEST(GradientModel, Equality)
{
    Gradient a, b;
    EXPECT_TRUE(a == b);
    b.stops[1].position = 1.0f - 1e-7f;
    EXPECT_TRUE(a == b);
    b.smoothness = 99;
    EXPECT_FALSE(a == b);
    Gradient c(a);
    c.stops[0].opacity = 99;
    EXPECT_FALSE(a == c);
    c = a;
    EXPECT_TRUE(a == c);
    EXPECT_EQ(smoothStep(0.5f), 0.5f);
}

// --- fill -------------------------------------------------------------------

TEST(GradientGeometry, Axis)
{
    GradientParams p;
    GradientGeometry g(p, Rect(0, 0, 100, 50));
    EXPECT_DOUBLE_EQ(g.startX, 0.0);
    EXPECT_DOUBLE_EQ(g.startY, 25.0);
    EXPECT_DOUBLE_EQ(g.endX, 100.0);
    EXPECT_DOUBLE_EQ(g.endY, 25.0);
    p.angle = 90;
    g = GradientGeometry(p, Rect(0, 0, 100, 50));
    EXPECT_NEAR(g.startX, 50.0, 1e-9);
    EXPECT_NEAR(g.startY, 50.0, 1e-9);
    EXPECT_NEAR(g.endX, 50.0, 1e-9);
    EXPECT_NEAR(g.endY, 0.0, 1e-9);
    p.kind = GradientRadial;
    p.angle = 0;
    p.x = 0.1;
    p.scale = 0.5;
    g = GradientGeometry(p, Rect(0, 0, 100, 50));
    EXPECT_DOUBLE_EQ(g.startX, 60.0);
    EXPECT_DOUBLE_EQ(g.endX, 85.0);
    g = GradientGeometry(p, Rect(10, 10, 10, 40));
    EXPECT_EQ(g.startX, 0.0);
    EXPECT_EQ(g.endY, 0.0);
}

// The centre of an odd-sized rectangle is its real middle, not rounded to an
// element: the linear axis still runs from the left edge to the right edge
// (as for even sizes), and a centred radial start lies between elements.
TEST(GradientGeometry, OddSizedRectangleKeepsItsRealCentre)
{
    GradientParams p;
    const Rect odd(1, 2, 6, 5); // 5 x 3
    GradientGeometry g(p, odd);
    EXPECT_DOUBLE_EQ(g.startX, 1.0);
    EXPECT_DOUBLE_EQ(g.startY, 3.5);
    EXPECT_DOUBLE_EQ(g.endX, 6.0);
    EXPECT_DOUBLE_EQ(g.endY, 3.5);
    p.kind = GradientRadial;
    p.angle = 90;
    g = GradientGeometry(p, odd);
    EXPECT_DOUBLE_EQ(g.startX, 3.5);
    EXPECT_DOUBLE_EQ(g.startY, 3.5);
    EXPECT_NEAR(g.endX, 3.5, 1e-12);
    EXPECT_DOUBLE_EQ(g.endY, 2.0);
}

constexpr std::uint32_t kRGBA = kRGBMask | (1u << ChannelAlpha);

template <class T>
std::vector<T> channelValues(const PixelPlane& plane, std::uint32_t id)
{
    const DataChannel* c = plane.channel(id);
    std::vector<T> v(std::size_t(c->width()) * c->height());
    getData(*c, c->rect(), v.data(), std::uint32_t(c->width() * sizeof(T)));
    return v;
}

int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

struct Fill
{
    GradientParams params;
    Gradient gradient;
    Rect reference = Rect(0, 0, 100, 50);
    PixelPlane plane = PixelPlane(kRGBA, ElemU8, QSize(100, 50));

    Fill()
    {
        params.dither = 0;
        gradient.smoothness = 0;
    }
    void run(const DataChannel* mask = nullptr, std::uint32_t level = 0, ProgressData* progress = nullptr)
    {
        fillGradient(plane, gradient, GradientGeometry(params, reference), RectSet(plane.rect()), mask,
                     level, progress);
    }
    int red(int x, int y) const { return channelValues<std::uint8_t>(plane, ChannelRed)[std::size_t(y) * plane.width() + x]; }
    int alpha(int x, int y) const { return channelValues<std::uint8_t>(plane, ChannelAlpha)[std::size_t(y) * plane.width() + x]; }
};

TEST(GradientFill, LinearByHand)
{
    Fill f;
    f.run();
    const std::vector<std::uint8_t> r = channelValues<std::uint8_t>(f.plane, ChannelRed);
    const std::vector<std::uint8_t> b = channelValues<std::uint8_t>(f.plane, ChannelBlue);
    const std::vector<std::uint8_t> a = channelValues<std::uint8_t>(f.plane, ChannelAlpha);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::size_t i = std::size_t(y) * 100 + x;
            ASSERT_EQ(r[i], (x * 510 + 100) / 200) << x; // 255 x / 100, half up
            ASSERT_EQ(b[i], r[i]);
            ASSERT_EQ(a[i], 255);
        }
    EXPECT_EQ(f.red(50, 7), 128);
    EXPECT_EQ(f.red(0, 7), 0);
    EXPECT_EQ(f.red(99, 7), 252); // t = 0.99
}

TEST(GradientFill, SmoothnessFollowsSmoothstep)
{
    Fill f;
    f.gradient.smoothness = 100;
    f.run();
    for (int x : {10, 25, 50, 75, 90})
        EXPECT_EQ(f.red(x, 3), roundHalfUp(255.0 * smoothStep(float(x) / 100.0f))) << x;
}

struct ShapeCase
{
    const char* name;
    std::uint32_t kind;
    double angle;
    bool reverse;
    int x, y;
    double t; // worked out by hand for the 100 x 50 reference
    int red;  // 255 t in single precision, rounded half away from zero
};

class GradientShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(GradientShapeTest, ParameterByHand)
{
    const ShapeCase sc = GetParam();
    Fill f;
    f.params.kind = sc.kind;
    f.params.angle = sc.angle;
    f.params.reverse = sc.reverse;
    f.run();
    EXPECT_EQ(f.red(sc.x, sc.y), sc.red) << sc.name << " t " << sc.t;
    // Through a mask of each element type that passes everywhere: the same.
    const std::uint8_t u8 = 3;
    const std::uint16_t u16 = 700;
    const float f32 = 0.5f;
    const double f64 = -2.0;
    const std::pair<std::int32_t, const void*> masks[] = {
        {ElemU8, &u8}, {ElemU16, &u16}, {ElemF32, &f32}, {ElemF64, &f64}};
    for (const auto& m : masks) {
        Fill g;
        g.params = f.params;
        DataChannel mask(100, 50, m.first);
        mask.fillRect(mask.rect(), m.second);
        g.run(&mask);
        ASSERT_EQ(channelValues<std::uint8_t>(g.plane, ChannelRed),
                  channelValues<std::uint8_t>(f.plane, ChannelRed))
            << sc.name << " mask type " << m.first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GradientShapeTest,
    ::testing::Values(ShapeCase{"linearStart", GradientLinear, 0, false, 0, 10, 0.0, 0},
                      ShapeCase{"linearUp90", GradientLinear, 90, false, 3, 0, 1.0, 255},
                      ShapeCase{"linearMid90", GradientLinear, 90, false, 3, 25, 0.5, 128},
                      ShapeCase{"linearReverse", GradientLinear, 0, true, 20, 10, 0.8, 204},
                      ShapeCase{"reflectedLeft", GradientReflected, 0, false, 40, 10, 0.2, 51},
                      ShapeCase{"reflectedRight", GradientReflected, 0, false, 60, 30, 0.2, 51},
                      ShapeCase{"reflectedFar", GradientReflected, 0, false, 5, 30, 0.9, 230},
                      ShapeCase{"radialCentre", GradientRadial, 0, false, 50, 25, 0.0, 0},
                      ShapeCase{"radialReverseCentre", GradientRadial, 0, true, 50, 25, 1.0, 255},
                      ShapeCase{"radial3-4-5", GradientRadial, 0, false, 74, 43, 0.6, 153},
                      ShapeCase{"radialOutside", GradientRadial, 0, false, 99, 49, 1.0, 255},
                      ShapeCase{"angleOnAxis", GradientAngle, 0, false, 75, 25, 0.0, 0},
                      ShapeCase{"angleBelow", GradientAngle, 0, false, 50, 40, 0.25, 64},
                      ShapeCase{"angleBehind", GradientAngle, 0, false, 20, 25, 0.5, 128},
                      ShapeCase{"angleAbove", GradientAngle, 0, false, 50, 10, 0.75, 191},
                      ShapeCase{"diamond", GradientDiamond, 0, false, 60, 35, 0.4, 102},
                      ShapeCase{"diamondCorner", GradientDiamond, 0, false, 95, 45, 1.0, 255},
                      ShapeCase{"unknownKind", 9, 0, false, 70, 12, 0.0, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(GradientFill, AngleJumpsAcrossAxisDirection)
{
    Fill f;
    f.params.kind = GradientAngle;
    f.run();
    // One row above and below the axis 40 elements out: t = 1 - a and a,
    // a = atan(1 / 40) / 2 pi = 0.003978.
    EXPECT_EQ(f.red(90, 24), 254);
    EXPECT_EQ(f.red(90, 26), 1);
}

TEST(GradientFill, OpacityStopsDriveAlpha)
{
    Fill f;
    f.gradient.stops[1].opacity = 0;
    f.run();
    EXPECT_EQ(f.alpha(0, 0), 255);
    EXPECT_EQ(f.alpha(50, 0), 128);
    EXPECT_EQ(f.alpha(99, 0), 3);
    EXPECT_EQ(f.red(50, 0), 128);
    // A colour non-key that is an opacity key bends only the alpha channel.
    Fill g;
    g.gradient.addStop(stop(0.5f, Qt::red, 0, false, true));
    g.run();
    EXPECT_EQ(g.red(50, 0), 128);
    EXPECT_EQ(g.alpha(50, 0), 0);
    EXPECT_EQ(g.alpha(25, 0), 128);
}

TEST(GradientFill, StopOpacityFiftyInEveryPlaneType)
{
    Gradient g;
    g.smoothness = 0;
    g.stops[0].opacity = 50;
    g.stops[1].opacity = 50;
    GradientParams p;
    const GradientGeometry geo(p, Rect(0, 0, 64, 64));
    PixelPlane p8(kRGBA, ElemU8, QSize(64, 64)), p16(kRGBA, ElemU16, QSize(64, 64)),
        pf(kRGBA, ElemF32, QSize(64, 64)), pd(kRGBA, ElemF64, QSize(64, 64));
    for (PixelPlane* pl : {&p8, &p16, &pf, &pd})
        fillGradient(*pl, g, geo, RectSet(pl->rect()), nullptr, 0, nullptr);
    EXPECT_EQ(channelValues<std::uint8_t>(p8, ChannelAlpha)[100], 127);
    EXPECT_EQ(channelValues<std::uint16_t>(p16, ChannelAlpha)[100], 32767);
    EXPECT_EQ(channelValues<float>(pf, ChannelAlpha)[100], 0.5f);
    EXPECT_EQ(channelValues<double>(pd, ChannelAlpha)[100], 0.5);
    // Float and double: the colour itself, clamped, never dithered.
    const float fr = channelValues<float>(pf, ChannelRed)[10];
    EXPECT_NEAR(fr, float(10) / 64.0f, 1e-6);
    EXPECT_EQ(channelValues<double>(pd, ChannelRed)[10], double(fr));
    EXPECT_EQ(channelValues<std::uint16_t>(p16, ChannelRed)[32], 32768);
}

TEST(GradientFill, DitherIsSmallReproducibleAndOnlyBetweenStops)
{
    Fill plain, a, b;
    a.params.dither = 1;
    b.params.dither = 1;
    plain.run();
    a.run();
    b.run();
    const auto rp = channelValues<std::uint8_t>(plain.plane, ChannelRed);
    const auto ra = channelValues<std::uint8_t>(a.plane, ChannelRed);
    EXPECT_EQ(ra, channelValues<std::uint8_t>(b.plane, ChannelRed));
    int differ = 0;
    for (std::size_t i = 0; i < rp.size(); ++i) {
        ASSERT_LE(std::abs(int(ra[i]) - int(rp[i])), 1);
        differ += ra[i] != rp[i];
        if (i % 100 == 0) {
            ASSERT_EQ(ra[i], 0); // t = 0: the first stop, undithered
        }
    }
    EXPECT_GT(differ, 100);
    // Float planes ignore the flag.
    Gradient g;
    g.smoothness = 0;
    GradientParams p;
    p.dither = 1;
    PixelPlane pf(kRGBA, ElemF32, QSize(64, 8));
    fillGradient(pf, g, GradientGeometry(p, Rect(0, 0, 64, 8)), RectSet(pf.rect()), nullptr, 0, nullptr);
    EXPECT_EQ(channelValues<float>(pf, ChannelRed)[32], 0.5f);
}

// The noise is one of the eleven values 0.4 x (n - 5) / 5, n = 0..10, each
// as likely: on a 16-bit ramp the fraction of 65535 t decides which of them
// can carry an element up a level, and how often.
TEST(GradientFill, DitherNoiseTakesElevenValuesUpToFourTenths)
{
    Fill f;
    f.params.dither = 1;
    f.plane = PixelPlane(kRGBA, ElemU16, QSize(100, 50));
    f.run();
    const std::vector<std::uint16_t> red = channelValues<std::uint16_t>(f.plane, ChannelRed);
    std::vector<double> noise;
    for (int n = 0; n <= 10; ++n)
        noise.push_back(double(0.4f * float(n - 5) / 5.0f));
    struct Tally
    {
        int ups = 0, total = 0, ways = 0;
    };
    std::map<int, Tally> byFraction; // key: the fraction in twentieths
    for (int x = 1; x < 100; ++x) {
        const double v = 65535.0 * x / 100.0; // t = x / 100 on the reference
        const double base = std::floor(v);
        const double frac = v - base;
        int ways = 0;
        bool tie = false;
        for (double d : noise) {
            tie = tie || std::fabs(frac + d - 0.5) < 0.01;
            ways += frac + d > 0.5;
        }
        if (tie)
            continue; // float rounding of an exact half would decide it
        Tally& t = byFraction[int(std::lround(frac * 20))];
        t.ways = ways;
        for (int y = 0; y < 50; ++y) {
            const int got = red[std::size_t(y) * 100 + x];
            ASSERT_TRUE(got == base || got == base + 1) << x << "," << y << ": " << got << " for " << v;
            ASSERT_TRUE(got == base || ways > 0) << "noise above 0.4 at x " << x << " (fraction " << frac << ")";
            ASSERT_TRUE(got == base + 1 || ways < 11) << "noise below -0.4 at x " << x;
            t.ups += got == base + 1;
            ++t.total;
        }
    }
    ASSERT_GE(byFraction.size(), 10u);
    for (const auto& [key, t] : byFraction)
        EXPECT_NEAR(double(t.ups) / t.total, t.ways / 11.0, 0.12)
            << "fraction " << key / 20.0 << ": " << t.ups << " of " << t.total;
}

TEST(GradientFill, LevelOneSamplesEveryOtherElement)
{
    Fill full;
    full.params.kind = GradientRadial;
    full.reference = Rect(0, 0, 128, 128);
    full.plane = PixelPlane(kRGBA, ElemU8, QSize(128, 128));
    full.run();
    Fill half;
    half.params.kind = GradientRadial;
    half.reference = Rect(0, 0, 128, 128);
    half.plane = PixelPlane(kRGBA, ElemU8, QSize(64, 64));
    half.run(nullptr, 1);
    const auto a = channelValues<std::uint8_t>(full.plane, ChannelGreen);
    const auto b = channelValues<std::uint8_t>(half.plane, ChannelGreen);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(b[std::size_t(y) * 64 + x], a[std::size_t(2 * y) * 128 + 2 * x]);
}

TEST(GradientFill, ZeroLengthAxisGivesFirstStop)
{
    for (std::uint32_t kind = 0; kind <= 4; ++kind)
        for (int reverse : {0, 1}) {
            Fill f;
            f.params.kind = kind;
            f.params.reverse = std::uint8_t(reverse);
            f.params.scale = 0.0;
            f.run();
            for (int v : channelValues<std::uint8_t>(f.plane, ChannelRed))
                ASSERT_EQ(v, reverse ? 255 : 0) << kind;
        }
}

TEST(GradientFill, KeyStopsAtOnePositionGiveAStep)
{
    Gradient g;
    g.smoothness = 0;
    g.addStop(stop(0.5f, Qt::red, 100));
    g.addStop(stop(0.5f, Qt::blue, 100));
    g.stops[1].opacityKey = 0;
    g.stops[2].opacityKey = 0;
    PixelPlane pf(kRGBA, ElemF32, QSize(100, 4));
    GradientParams p;
    fillGradient(pf, g, GradientGeometry(p, Rect(0, 0, 100, 4)), RectSet(pf.rect()), nullptr, 0, nullptr);
    const auto r = channelValues<float>(pf, ChannelRed), b = channelValues<float>(pf, ChannelBlue);
    for (float v : r)
        ASSERT_FALSE(std::isnan(v));
    EXPECT_NEAR(r[49], 0.98f, 1e-5);
    EXPECT_EQ(b[49], 0.0f);
    EXPECT_NEAR(r[51], 0.02f, 1e-5); // blue towards white
    EXPECT_EQ(b[51], 1.0f);
}

// --- masks ------------------------------------------------------------------

template <class M>
DataChannel halfMask(M on, M off)
{
    DataChannel m(128, 64, std::is_same<M, std::uint8_t>::value    ? ElemU8
                           : std::is_same<M, std::uint16_t>::value ? ElemU16
                           : std::is_same<M, float>::value         ? ElemF32
                                                                   : ElemF64);
    m.fillRect(Rect(0, 0, 64, 64), &on);
    m.fillRect(Rect(64, 0, 128, 64), &off);
    return m;
}

template <class M>
std::vector<std::uint8_t> fillThroughMask(const DataChannel& mask)
{
    Fill f;
    f.params.dither = 1;
    f.reference = Rect(0, 0, 128, 64);
    f.plane = PixelPlane(kRGBA, ElemU8, QSize(128, 64));
    const std::uint8_t seven = 7;
    f.plane.channelRW(ChannelRed)->fillRect(f.plane.rect(), &seven);
    const Tile* before = f.plane.channel(ChannelRed)->tileIdentity(1);
    f.run(&mask);
    // The uniformly zero mask tile leaves the plane tile as it was.
    EXPECT_EQ(f.plane.channel(ChannelRed)->tileIdentity(1), before);
    return channelValues<std::uint8_t>(f.plane, ChannelRed);
}

TEST(GradientFillMask, EveryMaskTypeGatesAlike)
{
    const auto ref = fillThroughMask<std::uint8_t>(halfMask<std::uint8_t>(255, 0));
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(ref[std::size_t(y) * 128 + 100], 7);
        EXPECT_LE(std::abs(int(ref[std::size_t(y) * 128 + 32]) - 64), 1);
    }
    EXPECT_EQ(fillThroughMask<std::uint16_t>(halfMask<std::uint16_t>(1, 0)), ref);
    const float fOn[] = {0.25f, 0.001f, -1.0f, std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (float on : fOn)
        for (float off : {0.0f, -0.0f})
            EXPECT_EQ(fillThroughMask<float>(halfMask<float>(on, off)), ref) << on << " " << off;
    for (double on : {0.25, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN()})
        for (double off : {0.0, -0.0})
            EXPECT_EQ(fillThroughMask<double>(halfMask<double>(on, off)), ref) << on;
}

TEST(GradientFillMask, ElementMaskLeavesZeroElements)
{
    DataChannel mask(64, 64, ElemF32);
    std::vector<float> m(64 * 64, 0.0f);
    for (std::size_t i = 0; i < m.size(); i += 3)
        m[i] = i % 2 ? std::numeric_limits<float>::quiet_NaN() : -0.0f;
    setData(mask, mask.rect(), m.data(), 64 * 4);
    Fill f;
    f.reference = Rect(0, 0, 64, 64);
    f.plane = PixelPlane(kRGBA, ElemU8, QSize(64, 64));
    const std::uint8_t seven = 7;
    f.plane.channelRW(ChannelGreen)->fillRect(f.plane.rect(), &seven);
    f.run(&mask);
    const auto g = channelValues<std::uint8_t>(f.plane, ChannelGreen);
    for (std::size_t i = 0; i < m.size(); ++i) {
        const int x = int(i % 64);
        if (std::isnan(m[i]) && x > 0) {
            ASSERT_NE(g[i], 7) << i;
        } else if (!std::isnan(m[i])) {
            ASSERT_EQ(g[i], 7) << i;
        }
    }
}

TEST(GradientFill, SharedChannelsKeepValuesOutsideRegion)
{
    PixelPlane plane(kRGBA, ElemU8, QSize(128, 64));
    const std::uint8_t v = 9;
    plane.channelRW(ChannelRed)->fillRect(plane.rect(), &v);
    const PixelPlane copy(plane);
    Gradient g;
    GradientParams p;
    fillGradient(plane, g, GradientGeometry(p, plane.rect()), RectSet(Rect(10, 10, 40, 30)), nullptr, 0,
                 nullptr);
    const auto mine = channelValues<std::uint8_t>(plane, ChannelRed);
    const auto theirs = channelValues<std::uint8_t>(copy, ChannelRed);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::size_t i = std::size_t(y) * 128 + x;
            ASSERT_EQ(theirs[i], 9);
            if (!Rect(10, 10, 40, 30).containsPoint(x, y)) {
                ASSERT_EQ(mine[i], 9) << x << "," << y;
            }
        }
    EXPECT_NE(mine[std::size_t(20) * 128 + 30], 9);
}

TEST(GradientFill, RefusedInputsWriteNothing)
{
    Gradient g;
    GradientParams p;
    PixelPlane plane(kRGBA, ElemU8, QSize(64, 64));
    const GradientGeometry geo(p, plane.rect());
    DataChannel smallMask(32, 32, ElemU8);
    const std::uint8_t one = 1;
    smallMask.fillRect(smallMask.rect(), &one);
    fillGradient(plane, g, geo, RectSet(), nullptr, 0, nullptr);
    fillGradient(plane, g, geo, RectSet(plane.rect()), &smallMask, 0, nullptr);
    PixelPlane mixed(kRGBA, ElemU8, QSize(64, 64));
    mixed.setChannel(ChannelAlpha, ElemU16);
    fillGradient(mixed, g, geo, RectSet(plane.rect()), nullptr, 0, nullptr);
    for (PixelPlane* pl : {&plane, &mixed})
        for (int v : channelValues<std::uint8_t>(*pl, ChannelGreen))
            ASSERT_EQ(v, 0);
}

TEST(GradientFill, CancelStopsAndClosesStages)
{
    Fill f;
    ProgressData progress;
    progress.setCanceled(true);
    f.run(nullptr, 0, &progress);
    EXPECT_EQ(progress.stageDepth(), 0);
    for (int v : channelValues<std::uint8_t>(f.plane, ChannelAlpha))
        ASSERT_EQ(v, 0);
    ProgressData running;
    running.pushStage();
    Fill g;
    g.run(nullptr, 0, &running);
    EXPECT_EQ(running.stageDepth(), 1);
    EXPECT_NEAR(running.value(), 1.0, 1e-9);
}

} // namespace
