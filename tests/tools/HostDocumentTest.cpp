// The emulator's host document: image files of 8 and 16 bits, gray and
// colour, with and without alpha, layer masks and selections.

#include "tools/HostDocument.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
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

namespace {
// The samples of a rectangle one by one, as the document defines them.
std::vector<uint8_t> sampleBySample(const HostDocument& d, int left, int top, int right, int bottom, int lo, int hi)
{
    std::vector<uint8_t> out;
    const size_t s = d.sampleSize();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int p = lo; p <= hi; ++p) {
                const bool in = x >= 0 && y >= 0 && x < d.width && y < d.height && p >= 0 && p < d.planes();
                const size_t i
                    = in ? ((size_t(y) * size_t(d.width) + size_t(x)) * size_t(d.planes()) + size_t(p)) * s : 0;
                for (size_t b = 0; b < s; ++b)
                    out.push_back(in ? d.data[i + b] : 0);
            }
    return out;
}
} // namespace

// Rectangles at odd offsets and sizes, partly or wholly outside the document,
// with whole pixels and plane subsets, in every host mode and depth: a read
// gives the samples one by one would, and writing it into another document
// changes exactly the samples inside. A short stream writes its whole samples.
TEST(HostDocument, RectanglesRoundTripExactlyInEveryMode)
{
    struct R {
        int left, top, right, bottom;
    };
    const R rects[] = {{0, 0, 13, 7},  {3, 2, 10, 5}, {-2, -3, 5, 4}, {9, 5, 17, 11}, {-4, -1, 16, 9},
                       {13, 0, 15, 3}, {0, 7, 2, 9},  {5, 1, 5, 4},   {4, 6, 11, 7}, {0, 3, 13, 9},
                       {0, -2, 13, 3}};
    for (const int16_t mode : {1, 3, 4, 9, 10, 11, 12, 13, 16, 17})
        for (const int extra : {0, 1, 2}) {
            HostDocument src;
            ASSERT_TRUE(HostDocument::forMode(mode, 13, 7, extra >= 1, extra == 2, src));
            uint32_t state = 99u + uint32_t(mode);
            for (uint8_t& b : src.data) {
                state = state * 1103515245u + 12345u;
                b = uint8_t(state >> 16);
            }
            const int planes = src.planes();
            const std::pair<int, int> ranges[]
                = {{0, planes - 1}, {1, planes - 1}, {0, 0}, {-1, planes}, {planes, planes + 1}};
            for (const R& r : rects)
                for (const auto& [lo, hi] : ranges) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << mode << " planes " << planes << " rect " << r.left << "," << r.top << ","
                                 << r.right << "," << r.bottom << " range " << lo << ".." << hi);
                    const std::vector<uint8_t> bytes = src.readRect(r.left, r.top, r.right, r.bottom, lo, hi);
                    ASSERT_EQ(bytes, sampleBySample(src, r.left, r.top, r.right, r.bottom, lo, hi));
                    HostDocument dst = src;
                    std::fill(dst.data.begin(), dst.data.end(), uint8_t(0xA5));
                    HostDocument expected = dst;
                    for (int y = std::max(r.top, 0); y < std::min(r.bottom, src.height); ++y)
                        for (int x = std::max(r.left, 0); x < std::min(r.right, src.width); ++x)
                            for (int p = std::max(lo, 0); p <= std::min(hi, planes - 1); ++p) {
                                const size_t i
                                    = ((size_t(y) * 13 + size_t(x)) * size_t(planes) + size_t(p)) * src.sampleSize();
                                std::memcpy(&expected.data[i], &src.data[i], src.sampleSize());
                            }
                    dst.writeRect(r.left, r.top, r.right, r.bottom, lo, hi, bytes);
                    ASSERT_EQ(dst.data, expected.data);

                    // The same stream a piece at a time, pieces cutting samples
                    // and rows anywhere.
                    ASSERT_EQ(src.rectBytes(r.left, r.top, r.right, r.bottom, lo, hi), bytes.size());
                    for (const size_t piece : {size_t(1), size_t(3), size_t(5), size_t(64)}) {
                        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
                        std::vector<uint8_t> read(bytes.size(), 0xEE);
                        HostDocument pieces = src;
                        std::fill(pieces.data.begin(), pieces.data.end(), uint8_t(0xA5));
                        for (size_t o = 0; o < bytes.size(); o += piece) {
                            const size_t n = std::min(piece, bytes.size() - o);
                            src.readRectPart(r.left, r.top, r.right, r.bottom, lo, hi, o, read.data() + o, n);
                            pieces.writeRectPart(r.left, r.top, r.right, r.bottom, lo, hi, o, bytes.data() + o, n);
                        }
                        ASSERT_EQ(read, bytes);
                        ASSERT_EQ(pieces.data, expected.data);
                    }

                    // A stream cut inside a sample writes only the samples before it.
                    if (bytes.size() < 2 * src.sampleSize())
                        continue;
                    const size_t cut = bytes.size() / 2 + (src.sampleSize() > 1 ? 1 : 0);
                    HostDocument shortDst = src;
                    std::fill(shortDst.data.begin(), shortDst.data.end(), uint8_t(0xA5));
                    HostDocument shortExpected = shortDst;
                    const size_t s = src.sampleSize();
                    size_t o = 0;
                    for (int y = r.top; y < r.bottom; ++y)
                        for (int x = r.left; x < r.right; ++x)
                            for (int p = lo; p <= hi; ++p, o += s)
                                if (o + s <= cut && x >= 0 && y >= 0 && x < 13 && y < 7 && p >= 0 && p < planes)
                                    std::memcpy(
                                        &shortExpected
                                             .data[((size_t(y) * 13 + size_t(x)) * size_t(planes) + size_t(p)) * s],
                                        &bytes[o], s);
                    shortDst.writeRect(r.left, r.top, r.right, r.bottom, lo, hi,
                                       std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
                    ASSERT_EQ(shortDst.data, shortExpected.data);
                }
        }
}
