// The reader of the point and shield files (rainbow, sun, snow) on crafted
// hostile files: only the last shield image is decoded and the element count
// is bounded, and the numbers of both point readers follow one rule.

#include "FiltersTestSupport.h"

#include "filters/files/EffectPointFile.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/sun/SunParams.h"

#include <QElapsedTimer>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelto::Document::Filters;
namespace EP = Zelto::Document::Filters::EffectPointFile;

namespace {

using FiltersTest::pngOf;

QByteArray greyPng(int w, int h, int value)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(value);
    return pngOf(image);
}

QByteArray strokesElement(const QByteArray& png)
{
    return "<strokes>" + png.toBase64() + "</strokes>\n";
}

EP::ReadResult parseAs(const QByteArray& bytes, const char* type, QSize document)
{
    return EP::parse(bytes, QString::fromLatin1(type), document, {}, [] { return true; });
}

} // namespace

TEST(EffectPointReader, OnlyTheLastShieldImageIsDecodedAndDecides)
{
    QImage colour(8, 8, QImage::Format_RGB32);
    colour.fill(Qt::red);
    // Earlier elements that would each fail (a colour image, one too large,
    // garbage) do not count: the last one decides.
    const QByteArray file = "<verdaline type=\"Snow\">" + strokesElement(pngOf(colour)) +
                            strokesElement(greyPng(500, 500, 1)) + "<strokes>bm90IGEgUE5H</strokes>" +
                            strokesElement(greyPng(20, 10, 77)) + "<strokes/></verdaline>";
    const EP::ReadResult r = parseAs(file, "Snow", QSize(40, 30));
    ASSERT_EQ(r.status, EP::ReadStatus::Ok);
    EXPECT_EQ(r.strokes.size(), QSize(20, 10));
    EXPECT_EQ(r.strokes.constScanLine(3)[3], 77);

    // And a last element that fails decides as well.
    const EP::ReadResult last = parseAs("<verdaline type=\"Snow\">" + strokesElement(greyPng(20, 10, 77)) +
                                            strokesElement(pngOf(colour)) + "</verdaline>",
                                        "Snow", QSize(40, 30));
    EXPECT_EQ(last.status, EP::ReadStatus::MapFormat);
}

TEST(EffectPointReader, AFileOfManyLargeShieldImagesFinishesQuickly)
{
    // A hostile file: two hundred compressed shield images each the size
    // of a 4096 x 3072 picture (about 3 MB in all). Decoding every one took
    // about ten seconds; only the last is decoded now.
    const QSize document(4096, 3072);
    const QByteArray one = strokesElement(greyPng(document.width(), document.height(), 0));
    QByteArray file = "<verdaline type=\"Snow\">";
    for (int i = 0; i < 200; ++i)
        file += one;
    file += "</verdaline>";
    QElapsedTimer timer;
    timer.start();
    const EP::ReadResult r = parseAs(file, "Snow", document);
    EXPECT_EQ(r.status, EP::ReadStatus::Ok);
    EXPECT_LT(timer.elapsed(), 5000) << "ms for " << file.size() << " bytes";

    // More elements than any saved file holds: refused as malformed.
    QByteArray many = "<verdaline type=\"Snow\">";
    for (int i = 0; i < EP::kMaxElements; ++i)
        many += "<x/>";
    many += "</verdaline>";
    EXPECT_EQ(parseAs(many, "Snow", document).status, EP::ReadStatus::XmlError);
    // Up to the bound it reads (the root counts as one).
    many.replace(0, int(sizeof "<verdaline type=\"Snow\"><x/>") - 1, "<verdaline type=\"Snow\">");
    EXPECT_EQ(parseAs(many, "Snow", document).status, EP::ReadStatus::Ok);
}

TEST(EffectPointReader, NumbersOfBothPointReadersFollowOneRule)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.25", 0.25}, {"-0.5", -0.5}, {" 1.5 ", 1.5},  {"1e-3", 1e-3}, {"10000", 1e4}, {"-10000", -1e4},
        {"10001", 0.0}, {"1e300", 0.0}, {"-1e300", 0.0}, {"nan", 0.0},   {"NaN", 0.0},   {"inf", 0.0},
        {"-inf", 0.0},  {"words", 0.0}, {"", 0.0},       {"0x10", 0.0},  {"1e400", 0.0},
    };
    const QSize document(200, 100);
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(EP::numberOf(QStringRef(&text)), c.value) << c.text;

        // The rainbow: each of the three points from the same text.
        const QByteArray points = QByteArray("<points>") + "<pt0 x=\"" + c.text + "\" y=\"" + c.text + "\"/>" +
                                  "<pt1 x=\"" + c.text + "\" y=\"0\"/><pt2 x=\"0\" y=\"" + c.text + "\"/></points>";
        QXmlStreamReader bow(points);
        ASSERT_TRUE(bow.readNextStartElement());
        std::array<QPointF, 3> pts{};
        EXPECT_TRUE(readBowPoints(bow, document, pts)) << c.text;
        EXPECT_EQ(pts[0], QPointF(c.value * 200, c.value * 100)) << c.text;
        EXPECT_EQ(pts[1].x(), c.value * 200) << c.text;
        EXPECT_EQ(pts[2].y(), c.value * 100) << c.text;

        // The sun: the angle as written, the centre and radius clamped.
        const QByteArray sunXml = QByteArray("<sun><center x=\"") + c.text + "\" y=\"" + c.text + "\"/><radius>" +
                                  c.text + "</radius><angle>" + c.text + "</angle></sun>";
        QXmlStreamReader sunReader(sunXml);
        ASSERT_TRUE(sunReader.readNextStartElement());
        SunParams sun;
        EXPECT_TRUE(sun.readPlacement(sunReader, document)) << c.text;
        EXPECT_EQ(sun.angle, float(c.value)) << c.text;
        const double inside = std::min(std::max(c.value, 0.0), 1.0);
        EXPECT_EQ(sun.cx, std::int32_t(float(inside) * 200.f)) << c.text;
        EXPECT_TRUE(std::isfinite(sun.radius)) << c.text;
    }
}

TEST(EffectPointReader, APointsElementWithEndlessChildrenIsMalformed)
{
    QByteArray points = "<points>";
    for (int i = 0; i < 100; ++i)
        points += "<pt0 x=\"0.1\" y=\"0.1\"/>";
    points += "</points>";
    QXmlStreamReader xml(points);
    ASSERT_TRUE(xml.readNextStartElement());
    std::array<QPointF, 3> pts{};
    EXPECT_FALSE(readBowPoints(xml, QSize(10, 10), pts));
    EXPECT_TRUE(xml.hasError());
}

namespace {

// The PNG with its compressed pixels scrambled: the header still reads.
QByteArray scrambledPixels(QByteArray png)
{
    const int data = png.indexOf("IDAT") + 4;
    for (int i = data; i < png.size() - 16; ++i)
        png[i] = char(png[i] ^ 0x5a);
    return png;
}

} // namespace

TEST(EffectPointReader, AShieldOnlyFileWithoutAnImageFailsOnTheMapAfterEarlierFailures)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        EP::ReadStatus status;
    };
    const Case cases[] = {
        {"no strokes", "<verdaline type=\"Snow\"></verdaline>", EP::ReadStatus::MapFormat},
        {"empty strokes", "<verdaline type=\"Snow\"><strokes/></verdaline>", EP::ReadStatus::MapFormat},
        // No file of the effect's type, whatever image it holds.
        {"no root", "<other><strokes>AAAA</strokes></other>", EP::ReadStatus::NoPoints},
        {"root without type", "<verdaline><strokes>AAAA</strokes></verdaline>", EP::ReadStatus::WrongType},
        {"root without type, an image", "<verdaline>" + strokesElement(greyPng(4, 3, 9)) + "</verdaline>",
         EP::ReadStatus::WrongType},
        {"malformed", "<verdaline type=\"Snow\"><other>", EP::ReadStatus::XmlError},
        {"not xml", "just text", EP::ReadStatus::XmlError},
        {"another effect", "<verdaline type=\"Sun\"/>", EP::ReadStatus::WrongType},
        {"garbage image", "<verdaline type=\"Snow\"><strokes>bm90IGEgUE5H</strokes></verdaline>",
         EP::ReadStatus::MapFormat},
        {"image header without pixels",
         "<verdaline type=\"Snow\">" + strokesElement(scrambledPixels(greyPng(4, 3, 9))) + "</verdaline>",
         EP::ReadStatus::NoMap},
        {"an image", "<verdaline type=\"Snow\">" + strokesElement(greyPng(4, 3, 9)) + "</verdaline>",
         EP::ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        EP::ReadResult r = parseAs(c.bytes, "Snow", QSize(40, 30));
        EP::requireStrokes(r);
        EXPECT_EQ(r.status, c.status) << c.what;
    }
}
