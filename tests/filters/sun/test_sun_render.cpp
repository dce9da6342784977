// The sun's parameter record and render alone: clamping and comparison,
// the preset codes, the placement's file content, the disc, glow, halo and
// rays against their formulas, fixed pictures in every element type, and
// cancellation.

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "filters/sun/SunParams.h"
#include "filters/sun/SunRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <QBuffer>
#include <QImage>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

PixelPlane emptyLike(const PixelPlane& source)
{
    return PixelPlane(source.pixelFormat(), source.size(), source.profile());
}

PixelPlane greySource(int w, int h, std::int32_t type = DataStorage::ElemU8)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    image.fill(QColor(40, 60, 90));
    return AuroraTest::planeFromImage(image, type);
}

// "ZELTO Sun" placed at (cx, cy) with the radius.
SunParams sunPreset(int cx, int cy, float radius)
{
    SunParams p = SunParams::defaults();
    p.cx = cx;
    p.cy = cy;
    p.radius = radius;
    p.Power = 0.8f;
    p.SmoothColor = 15;
    p.GlowColor = QColor::fromRgba(0xFFFFFDD4u);
    p.HaloColor = QColor::fromRgba(0xFFFFFDD4u);
    p.Number = 6;
    p.MaxLength = 68;
    p.Breadth = 86;
    p.Width = 34;
    p.Transparency = 45;
    return p;
}

std::vector<float> channelValues(const PixelPlane& plane, std::uint32_t id)
{
    std::vector<float> v(std::size_t(plane.width()) * std::size_t(plane.height()));
    EXPECT_TRUE(DataStorage::getData(*plane.channel(id), plane.rect(), v.data(), std::uint32_t(plane.width()) * 4));
    return v;
}

struct SunPlane
{
    PixelPlane plane;
    std::vector<float> profile;
    std::vector<float> alpha;
    int width = 0;
    float at(int x, int y) const { return alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

SunPlane planeOf(SunParams p, int w, int h, unsigned threads = 0)
{
    SunPlane out;
    clampForRender(p, w, h);
    EXPECT_TRUE(renderSunPlane(p, greySource(w, h), out.plane, out.profile, nullptr, threads));
    out.alpha = channelValues(out.plane, DataStorage::ChannelAlpha);
    out.width = w;
    return out;
}

DataChannel discOf(const SunParams& p, int w, int h)
{
    DataChannel d(w, h, DataStorage::ElemF32);
    EXPECT_TRUE(rasterizeSunDisc(d, discBox(p, w, h), p, nullptr));
    return d;
}

float valueAt(const DataChannel& d, int x, int y)
{
    float v = -1.f;
    EXPECT_TRUE(DataStorage::getData(d, DataStorage::Rect(x, y, x + 1, y + 1), &v, 4));
    return v;
}

} // namespace

// ------------------------------------------------------------------ record

TEST(SunParams, ClampingKeepsEveryValueInItsRange)
{
    SunParams p = SunParams::defaults();
    p.Power = 0.1f;
    p.SmoothColor = 30;
    p.Number = 0;
    p.MaxLength = 250;
    p.Breadth = 0;
    p.Width = 101;
    p.Transparency = 150;
    p.clampValues();
    EXPECT_EQ(p.Power, 0.3f);
    EXPECT_EQ(p.SmoothColor, 25);
    EXPECT_EQ(p.Number, 1);
    EXPECT_EQ(p.MaxLength, 200);
    EXPECT_EQ(p.Breadth, 1);
    EXPECT_EQ(p.Width, 100);
    EXPECT_EQ(p.Transparency, 99);
    p.Power = std::nanf("");
    p.clampValues();
    EXPECT_EQ(p.Power, 0.3f) << "not a number never reaches the render";

    // The render also puts the centre into the image and keeps the radius
    // at least 1.
    SunParams q = SunParams::defaults();
    q.cx = -40;
    q.cy = 900;
    q.radius = 0.f;
    clampForRender(q, 200, 100);
    EXPECT_EQ(QPoint(q.cx, q.cy), QPoint(0, 100));
    EXPECT_EQ(q.radius, 1.f);
    q.radius = 1e9f;
    clampForRender(q, 200, 100);
    EXPECT_EQ(q.radius, 100000.f);
}

TEST(SunParams, RecordsCompareByThePictureTheyGive)
{
    struct Case
    {
        const char* what;
        void (*change)(SunParams&);
        bool equal;
    };
    const Case cases[] = {
        {"radius 20.001 against 20.004", [](SunParams& p) { p.radius = 20.001f; }, true},
        {"radius 20.006 against 20.004", [](SunParams& p) { p.radius = 20.006f; }, false},
        {"Power in thousandths", [](SunParams& p) { p.Power = 0.702f; }, true},
        {"Power in hundredths", [](SunParams& p) { p.Power = 0.71f; }, false},
        {"angle", [](SunParams& p) { p.angle = 0.0001f; }, false},
        {"centre", [](SunParams& p) { p.cx += 1; }, false},
        {"halo colour with the halo off", [](SunParams& p) { p.Halo = false; p.HaloColor = Qt::red; }, true},
        {"rays' values with the rays off",
         [](SunParams& p) { p.Spikes = false; p.Number = 50; p.Width = 3; p.Transparency = 0; }, true},
        {"Number with the rays on", [](SunParams& p) { p.Number = 7; }, false},
        {"glow colour", [](SunParams& p) { p.GlowColor = Qt::blue; }, false},
    };
    for (const Case& c : cases) {
        SunParams a = SunParams::defaults(), b = SunParams::defaults();
        a.radius = 20.004f;
        b.radius = 20.004f;
        // A switched-off feature counts on neither side.
        c.change(b);
        if (!b.Halo)
            a.Halo = false;
        if (!b.Spikes)
            a.Spikes = false;
        EXPECT_EQ(SunParams::paramsEqual(a, b), c.equal) << c.what;
    }
    SunParams nan = SunParams::defaults();
    nan.angle = std::nanf("");
    EXPECT_FALSE(SunParams::paramsEqual(nan, nan)) << "an angle that is no number equals nothing";
}

TEST(SunParams, PresetCodesRoundTripAndMissingCodesKeepTheValue)
{
    SunParams p = SunParams::defaults();
    p.Power = 0.47f;
    p.SunColor = QColor::fromRgba(0xFF313131u);
    p.RandomDir = true;
    p.Number = 52;
    ParamSet set;
    p.writeTo(set);
    EXPECT_EQ(set.getString(fourCharCode("aSu1"), QString()), QStringLiteral("0.47"));
    EXPECT_EQ(set.getUInt(fourCharCode("aSu3"), 0), 0xFF313131u);

    SunParams back = SunParams::defaults();
    back.readFrom(set);
    EXPECT_TRUE(SunParams::paramsEqual(back, p));

    ParamSet partial;
    partial.setInt(fourCharCode("aSu9"), 13);
    partial.setString(fourCharCode("aSu1"), QStringLiteral("strong"));
    SunParams kept = p;
    kept.readFrom(partial);
    EXPECT_EQ(kept.Number, 13);
    EXPECT_EQ(kept.Power, 0.f) << "a value that is no number reads as 0";
    EXPECT_EQ(kept.Width, p.Width);
    EXPECT_EQ(colourValue(kept.SunColor), 0xFF313131u);
}

// ------------------------------------------------------------------ placement file content

namespace {

QByteArray placementXml(const SunParams& p, QSize document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("verdaline"));
    p.writePlacement(xml, document);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Reads the first "sun" element of the text into p.
bool readPlacementXml(const QByteArray& text, SunParams& p, QSize document)
{
    QXmlStreamReader xml(text);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("sun"))
            return p.readPlacement(xml, document);
        if (xml.name() != QLatin1String("verdaline"))
            xml.skipCurrentElement();
    }
    return false;
}

} // namespace

TEST(SunPlacementFile, SavingAndReadingBackKeepsThePlacement)
{
    SunParams p = SunParams::defaults();
    p.cx = 211;
    p.cy = 57;
    p.radius = 33.3f;
    p.angle = -1.2345678f;
    const QSize document(640, 480);
    const QByteArray text = placementXml(p, document);
    EXPECT_TRUE(text.contains("<center x=\"0.329688\" y=\"0.11875\"/>")) << text.constData();

    SunParams back = SunParams::defaults();
    ASSERT_TRUE(readPlacementXml(text, back, document));
    EXPECT_LE(std::abs(back.cx - p.cx), 1);
    EXPECT_LE(std::abs(back.cy - p.cy), 1);
    EXPECT_NEAR(back.radius, p.radius, 1e-5 * p.radius);
    EXPECT_NEAR(back.angle, p.angle, 5e-6 * std::fabs(p.angle)) << "six significant digits";
}

TEST(SunPlacementFile, ValuesAreBoundedAndMissingPiecesKeepTheirValue)
{
    struct Case
    {
        const char* what;
        const char* body;
        bool ok;
        QPoint centre;
        float radius;
        float angle;
    };
    // The document is 300 x 400 (diagonal 500); the record starts at
    // (7, 9), radius 5, angle 0.5.
    const Case cases[] = {
        {"radius half the diagonal", "<radius>0.5</radius>", true, {7, 9}, 250.f, 0.5f},
        {"centre without y", "<center x=\"0.5\"/>", true, {7, 9}, 5.f, 0.5f},
        {"centre beyond the image", "<center x=\"3\" y=\"-2\"/>", true, {300, 0}, 5.f, 0.5f},
        {"radius beyond the diagonal", "<radius>7</radius>", true, {7, 9}, 500.f, 0.5f},
        {"numbers that are none", "<radius>wide</radius><angle>inf</angle>", true, {7, 9}, 0.f, 0.f},
        {"unknown children skipped", "<halo><x>1</x></halo><angle>2</angle>", true, {7, 9}, 5.f, 2.f},
        {"broken XML", "<radius>0.5</radius><angle>", false, {7, 9}, 250.f, 0.5f},
    };
    for (const Case& c : cases) {
        SunParams p = SunParams::defaults();
        p.cx = 7;
        p.cy = 9;
        p.radius = 5.f;
        p.angle = 0.5f;
        const QByteArray text = QByteArray("<verdaline type=\"Sun\"><sun>") + c.body + "</sun></verdaline>";
        EXPECT_EQ(readPlacementXml(text, p, QSize(300, 400)), c.ok) << c.what;
        if (!c.ok)
            continue;
        EXPECT_EQ(QPoint(p.cx, p.cy), c.centre) << c.what;
        EXPECT_FLOAT_EQ(p.radius, c.radius) << c.what;
        EXPECT_FLOAT_EQ(p.angle, c.angle) << c.what;
    }

    // A flood of children is refused instead of read to its end.
    QByteArray flood("<verdaline type=\"Sun\"><sun>");
    for (int i = 0; i < 5000; ++i)
        flood += "<angle>1</angle>";
    flood += "</sun></verdaline>";
    SunParams p = SunParams::defaults();
    EXPECT_FALSE(readPlacementXml(flood, p, QSize(300, 400)));
}

// ------------------------------------------------------------------ disc

TEST(SunDisc, HardBelowRadiusTwoSoftRimFromTwoOn)
{
    // Radius 1.5: exactly the pixels with d² < 2.25.
    SunParams small = SunParams::defaults();
    small.cx = 10;
    small.cy = 10;
    small.radius = 1.5f;
    const DataChannel hard = discOf(small, 20, 20);
    for (int y = 6; y < 15; ++y)
        for (int x = 6; x < 15; ++x) {
            const int d2 = (x - 10) * (x - 10) + (y - 10) * (y - 10);
            EXPECT_EQ(valueAt(hard, x, y), d2 < 3 ? 1.f : 0.f) << x << "," << y;
        }

    // Radius 10: 1 within 9.5, then (r + 0.5) - d out to 10.5.
    SunParams soft = small;
    soft.radius = 10.f;
    const DataChannel rim = discOf(soft, 40, 40);
    EXPECT_EQ(valueAt(rim, 10, 10), 1.f);
    EXPECT_EQ(valueAt(rim, 19, 10), 1.f);                  // d 9
    EXPECT_FLOAT_EQ(valueAt(rim, 16, 18), 10.5f - 10.f);  // d 10
    EXPECT_EQ(valueAt(rim, 21, 10), 0.f);                  // d 11
    EXPECT_EQ(valueAt(rim, 30, 30), 0.f);
}

TEST(SunDisc, AtTheCornerAQuarterDiscAndBigDiscsUseUniformTiles)
{
    SunParams corner = SunParams::defaults();
    corner.cx = corner.cy = 0;
    corner.radius = 12.f;
    EXPECT_EQ(discBox(corner, 100, 80), DataStorage::Rect(0, 0, 13, 13));
    const DataChannel quarter = discOf(corner, 100, 80);
    EXPECT_EQ(valueAt(quarter, 0, 0), 1.f);
    EXPECT_EQ(valueAt(quarter, 8, 8), 1.f);
    EXPECT_EQ(valueAt(quarter, 12, 12), 0.f);

    // A disc of radius 100 holds tiles wholly inside it as one uniform value;
    // tiles far outside stay shared zeros.
    SunParams big = SunParams::defaults();
    big.cx = big.cy = 128;
    big.radius = 100.f;
    const DataChannel d = discOf(big, 320, 320);
    EXPECT_TRUE(d.isTileUniform(d.tileNumberAt(100, 100)));
    EXPECT_EQ(valueAt(d, 100, 100), 1.f);
    EXPECT_TRUE(d.isTileUniform(d.tileNumberAt(300, 300)));
    EXPECT_EQ(valueAt(d, 300, 300), 0.f);
    EXPECT_FALSE(d.isTileUniform(d.tileNumberAt(228, 128))) << "the rim is computed per pixel";
    EXPECT_FLOAT_EQ(valueAt(d, 228, 128), 0.5f);
}

// ------------------------------------------------------------------ glow and halo

TEST(SunGlow, CoverageFollowsThePowerFormula)
{
    // Rays off: the plane holds the disc and glow alone.
    SunParams p = SunParams::defaults();
    p.cx = 10;
    p.cy = 20;
    p.radius = 8.f;
    p.SmoothColor = 0;
    p.Spikes = false;
    struct Case
    {
        float power;
        int distance; // from the centre, along the row
    };
    const Case cases[] = {{1.0f, 8}, {1.0f, 9}, {1.0f, 208}, {0.3f, 9}, {0.3f, 27}, {0.3f, 29}, {0.65f, 40}};
    for (const Case& c : cases) {
        p.Power = c.power;
        const SunPlane s = planeOf(p, 260, 40);
        const float beyond = float(c.distance) - 8.f;
        float want = 1.f;
        if (beyond > 0) {
            want = 1.f / (std::pow(beyond, 1.f / c.power) / 200.f + 1.f) - 0.01f;
            if (want <= 0.f)
                want = 0.f;
        }
        EXPECT_FLOAT_EQ(s.at(10 + c.distance, 20), want) << "Power " << c.power << " at " << c.distance;
    }
    p.Power = 1.0f;
    EXPECT_NEAR(planeOf(p, 260, 40).at(10 + 208, 20), 0.49f, 0.01f) << "200 pixels beyond the rim";
    p.Power = 0.3f;
    const SunPlane faint = planeOf(p, 260, 40);
    EXPECT_GT(faint.at(10 + 9, 20), 0.9f) << "just outside the disc";
    EXPECT_EQ(faint.at(10 + 30, 20), 0.f) << "Power 0.3 fades within about 20 pixels";
}

TEST(SunGlow, HaloTakesOverWithDistanceAndTheProfileHoldsTheColours)
{
    SunParams p = SunParams::defaults();
    p.cx = 0;
    p.cy = 0;
    p.radius = 10.f;
    p.SmoothColor = 0;
    p.Spikes = false;
    p.Power = 1.0f;
    p.SunColor = QColor(255, 255, 255);
    p.GlowColor = QColor(255, 0, 0);
    p.HaloColor = QColor(0, 0, 255);
    const SunPlane s = planeOf(p, 64, 8);
    const std::vector<float> red = channelValues(s.plane, DataStorage::ChannelRed);
    const std::vector<float> blue = channelValues(s.plane, DataStorage::ChannelBlue);
    // Distance Rt keeps its colour (half disc on the rim: blue 0.5); 2 Rt
    // takes a quarter of it and three quarters of the halo.
    EXPECT_FLOAT_EQ(red[10], 1.f);
    EXPECT_FLOAT_EQ(blue[10], 0.5f);
    EXPECT_FLOAT_EQ(red[20], 0.25f);
    EXPECT_FLOAT_EQ(blue[20], 0.75f);
    // The profile holds the colour of the last pixel (in tile order) at
    // each rounded distance: for 20 on this 64 x 8 tile that is (19, 7).
    ASSERT_GE(s.profile.size(), std::size_t(3 * 21));
    EXPECT_EQ(s.profile[3 * 20 + 0], red[7 * 64 + 19]);
    EXPECT_EQ(s.profile[3 * 20 + 2], blue[7 * 64 + 19]);
    EXPECT_NE(s.profile[3 * 20 + 2], 0.75f);

    // With the halo colour equal to the glow colour, the halo changes nothing.
    p.HaloColor = p.GlowColor;
    const SunPlane same = planeOf(p, 64, 8);
    p.Halo = false;
    const SunPlane off = planeOf(p, 64, 8);
    const std::vector<float> sameRed = channelValues(same.plane, DataStorage::ChannelRed);
    const std::vector<float> offRed = channelValues(off.plane, DataStorage::ChannelRed);
    const std::vector<float> sameGreen = channelValues(same.plane, DataStorage::ChannelGreen);
    const std::vector<float> offGreen = channelValues(off.plane, DataStorage::ChannelGreen);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x) {
            if (x * x + y * y < 121) // the disc channel is not yet 0
                continue;
            const std::size_t i = std::size_t(y) * 64 + std::size_t(x);
            EXPECT_FLOAT_EQ(sameRed[i], offRed[i]) << x << "," << y;
            EXPECT_EQ(sameGreen[i], offGreen[i]) << x << "," << y;
        }
}

// ------------------------------------------------------------------ rays

TEST(SunRays, LayoutByNumberAndDirection)
{
    SunParams p = SunParams::defaults();
    p.cx = 50;
    p.cy = 40;
    p.radius = 10.f;
    p.MaxLength = 50; // L = 50
    p.angle = 0.3f;

    p.Number = 1;
    std::vector<SunRay> rays = layoutSunRays(p);
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_FLOAT_EQ(rays[0].len, 60.f);
    EXPECT_NEAR(std::atan2(rays[0].ey - 40.f, rays[0].ex - 50.f), 0.3f, 1e-5);

    p.Number = 2;
    p.RandomDir = true; // no effect below three rays
    rays = layoutSunRays(p);
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_FLOAT_EQ(rays[1].len, 60.f);
    EXPECT_NEAR(std::atan2(rays[1].ey - 40.f, rays[1].ex - 50.f), 0.3f + float(M_PI) - 2 * float(M_PI), 1e-5);

    p.Number = 12;
    p.RandomDir = false;
    rays = layoutSunRays(p);
    ASSERT_EQ(rays.size(), 12u);
    bool varied = false;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        EXPECT_GE(rays[i].len, 10.f + 0.3f * 50.f - 1e-4f);
        EXPECT_LE(rays[i].len, 60.f + 1e-4f);
        varied = varied || rays[i].len != rays[0].len;
        const float a = std::atan2(rays[i].ey - 40.f, rays[i].ex - 50.f);
        EXPECT_NEAR(std::remainder(a - (0.3f + float(i) * 2 * float(M_PI) / 12), 2 * float(M_PI)), 0.f, 1e-4)
            << "evenly spaced without RandomDir";
    }
    EXPECT_TRUE(varied) << "the lengths vary from three rays on";
    p.RandomDir = true;
    const std::vector<SunRay> jittered = layoutSunRays(p);
    bool turned = false;
    for (std::size_t i = 0; i < rays.size(); ++i)
        turned = turned || std::fabs(jittered[i].ex - rays[i].ex) > 1e-3f;
    EXPECT_TRUE(turned);
    const std::vector<SunRay> again = layoutSunRays(p);
    for (std::size_t i = 0; i < rays.size(); ++i)
        EXPECT_EQ(again[i].ex, jittered[i].ex) << "the generator starts at the same seed every time";
}

TEST(SunRays, CoverageBySpreadTransparencyAndLength)
{
    // One ray to the right; the glow reaches only a few pixels (Power 0.3),
    // so far along the ray its coverage is the ray's own.
    SunParams p = SunParams::defaults();
    p.cx = 20;
    p.cy = 40;
    p.radius = 10.f;
    p.SmoothColor = 0;
    p.Power = 0.3f;
    p.Number = 1;
    p.MaxLength = 150; // L 150, ray length 160
    p.Width = 40;      // wf 4
    p.Transparency = 0;
    auto coverage = [&](const SunParams& q, int x, int y) { return planeOf(q, 240, 80).at(x, y); };

    const float onAxis = coverage(p, 20 + 40, 40);
    EXPECT_NEAR(onAxis, 1.f - 30.f / 150.f, 1e-5f) << "length falloff only, Transparency 0";
    SunParams faint = p;
    faint.Transparency = 99;
    EXPECT_LE(coverage(faint, 20 + 40, 40), 0.0100001f);

    // Breadth 95 (q 0.6): nothing beyond wf; Breadth 90 (q 1.1): a fringe
    // out to 1.5 wf.
    SunParams sharp = p, soft = p;
    sharp.Breadth = 95;
    soft.Breadth = 90;
    EXPECT_EQ(coverage(sharp, 60, 40 + 5), 0.f);
    EXPECT_GT(coverage(soft, 60, 40 + 5), 0.f);
    EXPECT_LT(coverage(soft, 60, 40 + 6), 1e-6f) << "the fringe ends at 1.5 wf";
    EXPECT_EQ(coverage(soft, 60, 40 + 7), 0.f);

    // No length: no rays at all.
    SunParams none = p, off = p;
    none.MaxLength = 0;
    off.Spikes = false;
    EXPECT_EQ(planeOf(none, 240, 80).alpha, planeOf(off, 240, 80).alpha);
}

TEST(SunRays, EveryThreadCountGivesTheSamePlane)
{
    SunParams p = sunPreset(90, 60, 18.f);
    p.Number = 23;
    p.RandomDir = true;
    const SunPlane one = planeOf(p, 300, 200, 1), all = planeOf(p, 300, 200, 0);
    EXPECT_EQ(one.alpha, all.alpha);
    EXPECT_EQ(one.profile, all.profile);
    EXPECT_EQ(channelValues(one.plane, DataStorage::ChannelBlue), channelValues(all.plane, DataStorage::ChannelBlue));
}

// ------------------------------------------------------------------ renders

TEST(SunRender, FixedParametersGiveTheSamePixelsInEveryElementType)
{
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "sun_synthetic_8bit.png", 0xd514d9a74219418aull},
        {DataStorage::ElemU16, "sun_synthetic_16bit.png", 0x66345afaa5eb3d40ull},
        {DataStorage::ElemF32, "sun_synthetic_float.png", 0x3e9d67062242444dull},
    };
    const QImage sky = AuroraTest::syntheticSky(240, 160);
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sky, c.type);
        PixelPlane first = emptyLike(source), second = emptyLike(source);
        std::vector<float> profile;
        SunParams a = sunPreset(150, 50, 14.f), b = sunPreset(150, 50, 14.f);
        a.angle = b.angle = 0.2f;
        ASSERT_TRUE(renderSun(a, source, first, profile, nullptr));
        ASSERT_TRUE(renderSun(b, source, second, profile, nullptr, 1));
        const std::uint64_t sum = AuroraTest::checksum(first);
        EXPECT_EQ(sum, AuroraTest::checksum(second)) << c.name;
        const QImage out = AuroraTest::imageFromPlane(first);
        AuroraTest::saveArtifact(out, QString::fromLatin1(c.name));
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
        EXPECT_EQ(out.pixelColor(150, 50).red(), 255) << "the disc is white";
        EXPECT_NE(out.pixel(120, 80), sky.pixel(120, 80)) << "glow around the sun";
    }
}

TEST(SunRender, EveryThreadCountComposesTheSamePixels)
{
    // Several tile rows with part-tiles at the right and bottom edges; an
    // opaque sky is composed in bands, one with transparency in one pass
    // (here its top rows are opaque: alone they would take the other path).
    QImage opaque = AuroraTest::syntheticSky(230, 330);
    QImage seeThrough = opaque.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 200; y < seeThrough.height(); ++y)
        for (int x = 0; x < seeThrough.width(); ++x) {
            QColor c = seeThrough.pixelColor(x, y);
            c.setAlpha((x * 7 + y * 3) % 256);
            seeThrough.setPixelColor(x, y, c);
        }
    for (const QImage* sky : {&opaque, &seeThrough}) {
        const PixelPlane source = AuroraTest::planeFromImage(*sky, DataStorage::ElemU8);
        std::uint64_t plain = 0;
        for (const unsigned threads : {1u, 2u, 3u, 0u}) {
            PixelPlane result = emptyLike(source);
            std::vector<float> profile;
            SunParams p = sunPreset(150, 140, 20.f);
            ASSERT_TRUE(renderSun(p, source, result, profile, nullptr, threads));
            const std::uint64_t sum = AuroraTest::checksum(result);
            if (threads == 1)
                plain = sum;
            EXPECT_EQ(sum, plain) << (sky == &opaque ? "opaque" : "transparent") << ", threads " << threads;
        }
    }
}

TEST(SunRender, BundledSamplePicture)
{
    const QImage sample(QStringLiteral(ZELTO_SAMPLE_IMAGE));
    ASSERT_FALSE(sample.isNull());
    struct Case
    {
        std::int32_t type;
        const char* name;
        std::uint64_t golden;
    };
    const Case cases[] = {
        {DataStorage::ElemU8, "sun_landscape_8bit.png", 0x3225bd4d6f4e1374ull},
        {DataStorage::ElemU16, "sun_landscape_16bit.png", 0x0c656f2614126972ull},
        {DataStorage::ElemF32, "sun_landscape_float.png", 0x4d9c90b2c21e19c5ull},
    };
    const int w = sample.width(), h = sample.height();
    for (const Case& c : cases) {
        const PixelPlane source = AuroraTest::planeFromImage(sample, c.type);
        PixelPlane result = emptyLike(source);
        std::vector<float> profile;
        // "ZELTO Twilight" low over the horizon.
        SunParams p = sunPreset(w * 2 / 3, h / 4, float(std::min(w, h)) / 25.f);
        p.Power = 0.85f;
        p.SmoothColor = 20;
        p.SunColor = QColor::fromRgba(0xFFFFF9E1u);
        p.GlowColor = QColor::fromRgba(0xFFF7D9A7u);
        p.Halo = false;
        p.MaxLength = 16;
        p.Breadth = 100;
        p.Width = 10;
        p.Transparency = 80;
        ASSERT_TRUE(renderSun(p, source, result, profile, nullptr));
        AuroraTest::saveArtifact(AuroraTest::imageFromPlane(result), QString::fromLatin1(c.name));
        const std::uint64_t sum = AuroraTest::checksum(result);
        EXPECT_EQ(sum, c.golden) << c.name << " checksum 0x" << std::hex << sum;
    }
}

TEST(SunRender, FarFromTheSunTheSourceStays)
{
    const QImage sky = AuroraTest::syntheticSky(200, 120);
    const PixelPlane source = AuroraTest::planeFromImage(sky, DataStorage::ElemU8);
    PixelPlane result = emptyLike(source);
    std::vector<float> profile;
    SunParams p = sunPreset(40, 30, 8.f);
    p.Power = 0.3f;
    p.MaxLength = 20;
    ASSERT_TRUE(renderSun(p, source, result, profile, nullptr));
    const QImage out = AuroraTest::imageFromPlane(result);
    for (int y = 80; y < 120; ++y)
        for (int x = 120; x < 200; ++x)
            ASSERT_EQ(out.pixel(x, y), sky.pixel(x, y)) << x << "," << y;
    EXPECT_NE(out.pixel(40, 30), sky.pixel(40, 30));
}

TEST(SunRender, CancellingLeavesTheResultAlone)
{
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80), DataStorage::ElemU8);
    const PixelPlane untouched = AuroraTest::planeFromImage(AuroraTest::syntheticSky(120, 80).mirrored(), DataStorage::ElemU8);
    PixelPlane result(untouched);
    std::vector<float> profile;
    DataStorage::ProgressData progress;
    progress.setCanceled(true);
    SunParams p = sunPreset(60, 40, 10.f);
    EXPECT_FALSE(renderSun(p, source, result, profile, &progress));
    EXPECT_EQ(AuroraTest::checksum(result), AuroraTest::checksum(untouched));

    progress.setCanceled(false);
    p = sunPreset(60, 40, 10.f);
    EXPECT_TRUE(renderSun(p, source, result, profile, &progress));
    EXPECT_NE(AuroraTest::checksum(result), AuroraTest::checksum(untouched));
}
