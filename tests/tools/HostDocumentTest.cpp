// The emulator's host document: image files of 8 and 16 bits, gray and
// colour, with and without alpha, layer masks and selections.

#include "tools/HostDocument.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Zelto::HostEmu;

namespace {

QImage pattern(QImage::Format format, int w, int h)
{
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor::fromRgba64(qRgba64(quint16(x * 4099 + y * 7), quint16(y * 5003),
                                                               quint16((x + y) * 997), quint16(65535 - x * 1500))));
    return img;
}

uint32_t sampleAt(const HostDocument& d, int x, int y, int p)
{
    const size_t i = (size_t(y) * size_t(d.width) + size_t(x)) * size_t(d.planes()) + size_t(p);
    if (d.depth == 16) {
        uint16_t v;
        std::memcpy(&v, &d.data[i * 2], 2);
        return v;
    }
    return d.data[i];
}

} // namespace

TEST(HostDocument, SixteenBitSamplesUseTheHostRange)
{
    EXPECT_EQ(toHost16(0), 0);
    EXPECT_EQ(toHost16(65535), 32768);
    EXPECT_EQ(fromHost16(32768), 65535);
    EXPECT_EQ(fromHost16(40000), 65535) << "above full intensity is clamped";
    for (uint32_t v = 0; v <= 65535; v += 257)
        EXPECT_LE(std::abs(int(fromHost16(toHost16(uint16_t(v)))) - int(v)), 1) << v;
}

TEST(HostDocument, ImageFilesLoadAndSaveInEveryLayout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool tiff = QImageWriter::supportedImageFormats().contains("tiff");
    struct Case {
        QImage::Format format;
        const char* suffix;
        int colorPlanes;
        bool alpha;
        int depth;
        int16_t mode;
    };
    const Case cases[] = {
        {QImage::Format_Grayscale8, "png", 1, false, 8, 1},   {QImage::Format_Grayscale16, "png", 1, false, 16, 10},
        {QImage::Format_RGB888, "png", 3, false, 8, 3},       {QImage::Format_RGBA8888, "png", 3, true, 8, 3},
        {QImage::Format_RGBA64, "png", 3, true, 16, 11},      {QImage::Format_RGB888, "tif", 3, false, 8, 3},
        {QImage::Format_Grayscale16, "tif", 1, false, 16, 10},
    };
    for (const Case& c : cases) {
        if (QString(c.suffix) == "tif" && !tiff)
            continue;
        SCOPED_TRACE(std::string(c.suffix) + " format " + std::to_string(int(c.format)));
        const QImage source = pattern(c.format, 37, 23);
        const QString in = dir.filePath(QStringLiteral("in%1.%2").arg(int(c.format)).arg(c.suffix));
        ASSERT_TRUE(source.save(in));
        HostDocument doc;
        QString error;
        ASSERT_TRUE(HostDocument::load(in, doc, &error)) << error.toStdString();
        EXPECT_EQ(doc.colorPlanes, c.colorPlanes);
        EXPECT_EQ(doc.hasAlpha, c.alpha);
        EXPECT_EQ(doc.depth, c.depth);
        EXPECT_EQ(doc.imageMode(), c.mode);
        const QImage reread(in);
        const QColor px = reread.pixelColor(5, 7);
        const uint32_t want0 = c.depth == 16 ? toHost16(quint16(c.colorPlanes == 1 ? px.rgba64().red() : px.rgba64().red()))
                                              : uint32_t(px.red());
        EXPECT_EQ(sampleAt(doc, 5, 7, 0), want0);

        const QString out = dir.filePath(QStringLiteral("out%1.%2").arg(int(c.format)).arg(c.suffix));
        ASSERT_TRUE(doc.save(out, &error)) << error.toStdString();
        HostDocument again;
        ASSERT_TRUE(HostDocument::load(out, again, &error));
        EXPECT_EQ(again.planes(), doc.planes());
        EXPECT_EQ(again.data, doc.data) << "a saved document loads back to the same host samples";
    }
}

TEST(HostDocument, LayerMaskAndSelectionComeFromGrayImages)
{
    QTemporaryDir dir;
    HostDocument doc = HostDocument::synthetic(8, 4, 3, true, 16);
    QImage mask(8, 4, QImage::Format_Grayscale8);
    mask.fill(200);
    const QString maskPath = dir.filePath("mask.png");
    ASSERT_TRUE(mask.save(maskPath));
    const uint32_t alphaBefore = sampleAt(doc, 3, 2, 3);
    ASSERT_TRUE(doc.addLayerMask(maskPath, nullptr));
    EXPECT_EQ(doc.planes(), 5);
    EXPECT_EQ(sampleAt(doc, 3, 2, 3), alphaBefore) << "existing planes keep their samples";
    EXPECT_EQ(sampleAt(doc, 3, 2, 4), (200u * 32768u + 127u) / 255u);
    ASSERT_TRUE(doc.setSelection(maskPath, nullptr));
    EXPECT_EQ(doc.readSelection(0, 0, 2, 1), (std::vector<uint8_t>{200, 200}));
    EXPECT_EQ(doc.readSelection(7, 3, 9, 4), (std::vector<uint8_t>{200, 255})) << "outside reads as selected";

    QImage wrong(3, 3, QImage::Format_Grayscale8);
    wrong.fill(1);
    ASSERT_TRUE(wrong.save(dir.filePath("wrong.png")));
    QString error;
    EXPECT_FALSE(doc.setSelection(dir.filePath("wrong.png"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(HostDocument, RectanglesReadAndWriteWithinTheDocument)
{
    HostDocument doc = HostDocument::synthetic(4, 3, 3, false, 8);
    const std::vector<uint8_t> inside = doc.readRect(1, 1, 3, 2, 0, 2);
    ASSERT_EQ(inside.size(), 6u);
    EXPECT_EQ(inside[3], sampleAt(doc, 2, 1, 0));
    const std::vector<uint8_t> edge = doc.readRect(3, 2, 5, 3, 1, 1);
    EXPECT_EQ(edge, (std::vector<uint8_t>{uint8_t(sampleAt(doc, 3, 2, 1)), 0}));
    doc.writeRect(-1, 0, 1, 1, 2, 2, {9, 8});
    EXPECT_EQ(sampleAt(doc, 0, 0, 2), 8u) << "samples outside are skipped";
}
