#include "filters/files/MaskStrokesFile.h"
#include "filters/files/StrokesFile.h"

#include "datastorage/DataChannel.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace Zelto;
using namespace Zelto::Document::Filters;
namespace MF = Zelto::Document::Filters::MaskStrokesFile;
using DataStorage::DataChannel;

namespace {

DataChannel makeChannel(int w, int h, const std::vector<std::uint8_t>& values)
{
    DataChannel ch(w, h, DataStorage::ElemU8);
    EXPECT_TRUE(DataStorage::setData(ch, ch.rect(), values.data(), std::uint32_t(w)));
    return ch;
}

std::vector<std::uint8_t> bytesOf(const DataChannel& ch)
{
    std::vector<std::uint8_t> out(std::size_t(ch.width()) * ch.height());
    EXPECT_TRUE(DataStorage::getData(ch, ch.rect(), out.data(), std::uint32_t(ch.width())));
    return out;
}

std::vector<std::uint8_t> bytesOf(const QImage& image)
{
    std::vector<std::uint8_t> out;
    for (int y = 0; y < image.height(); ++y)
        out.insert(out.end(), image.constScanLine(y), image.constScanLine(y) + image.width());
    return out;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return png;
}

QImage greyImage(int w, int h, std::uint8_t value)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(value);
    return image;
}

// The PNG inside a written file, decoded as it is (palette kept).
QImage payloadImage(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&f);
    xml.readNextStartElement();
    return QImage::fromData(QByteArray::fromBase64(xml.readElementText().toLatin1()), "PNG");
}

class MaskStrokesFileTest : public testing::Test
{
protected:
    QString fixture(const QByteArray& text)
    {
        const QString p = dir.filePath(QStringLiteral("m.verdal"));
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return p;
    }
    QString framed(const char* type, const QByteArray& png)
    {
        return fixture(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<verdaline type=\"") + type + "\">" +
                       png.toBase64() + "</verdaline>\n");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(MaskStrokesFileTest, SingleMaskRoundTripWithGreyPalette)
{
    std::vector<std::uint8_t> values(7 * 5);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(i * 37 % 256);
    const DataChannel mask = makeChannel(7, 5, values);
    const QString p = dir.filePath(QStringLiteral("single.verdal"));
    QString detail;
    ASSERT_TRUE(MF::writeMaskFile(p, QLatin1String(MF::kMaskType), mask, false, &detail)) << detail.toStdString();

    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<verdaline type=\"mask\">iVBORw0KGgo"))
        << text.left(120).toStdString();
    const QImage stored = payloadImage(p);
    if (stored.format() == QImage::Format_Indexed8) {
        ASSERT_EQ(256, stored.colorCount());
        for (int i = 0; i < 256; ++i)
            EXPECT_EQ(qRgba(i, i, i, 255), stored.color(i));
    } else {
        EXPECT_EQ(QImage::Format_Grayscale8, stored.format()) << "a grey palette may be stored as grey levels";
    }

    const MF::ReadResult r = MF::readMaskFile(p, false, QSize(7, 5));
    ASSERT_EQ(MF::ReadStatus::Ok, r.status);
    EXPECT_EQ(QStringLiteral("mask"), r.type);
    EXPECT_EQ(values, bytesOf(r.image));
    DataChannel target(7, 5, DataStorage::ElemU8);
    ASSERT_TRUE(MF::imageToChannel(r.image, target));
    EXPECT_EQ(values, bytesOf(target));
}

TEST_F(MaskStrokesFileTest, DuoMaskRoundTripWithZonePalette)
{
    const std::vector<std::uint8_t> values = {0, 1, 2, 2, 1, 0, 1, 1, 2, 0, 0, 2};
    const DataChannel duo = makeChannel(4, 3, values);
    const QString p = dir.filePath(QStringLiteral("duo.verdal"));
    ASSERT_TRUE(MF::writeMaskFile(p, QLatin1String(MF::kDuoMaskType), duo, true, nullptr));
    const QImage stored = payloadImage(p);
    ASSERT_EQ(QImage::Format_Indexed8, stored.format());
    EXPECT_EQ(QVector<QRgb>({0x00000000u, 0xFFFF0000u, 0xFF0000FFu}), stored.colorTable());

    const MF::ReadResult r = MF::readMaskFile(p, true, QSize(4, 3));
    ASSERT_EQ(MF::ReadStatus::Ok, r.status);
    EXPECT_EQ(values, bytesOf(r.image));
}

TEST_F(MaskStrokesFileTest, AcceptanceByTypeAndMode)
{
    const QByteArray png = pngOf(greyImage(3, 3, 200));
    struct Case
    {
        const char* type;
        bool duo;
        MF::ReadStatus status;
    };
    const Case cases[] = {
        {"mask", false, MF::ReadStatus::Ok},           {"strokes", false, MF::ReadStatus::Ok},
        {"duomask", true, MF::ReadStatus::Ok},         {"duomask", false, MF::ReadStatus::WrongKind},
        {"mask", true, MF::ReadStatus::WrongKind},     {"strokes", true, MF::ReadStatus::WrongKind},
        {"TrunkList", false, MF::ReadStatus::WrongKind}, {"", false, MF::ReadStatus::LoadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.type << "\" duo " << c.duo);
        const MF::ReadResult r = MF::readMaskFile(framed(c.type, png), c.duo, QSize(3, 3));
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(QString::fromLatin1(c.type), r.type);
    }
}

TEST_F(MaskStrokesFileTest, UnusableFilesAreLoadErrors)
{
    QImage truecolour(3, 3, QImage::Format_RGB32);
    truecolour.fill(Qt::red);
    const QByteArray goodPng = pngOf(greyImage(3, 3, 1));
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"another root", "<mask type=\"mask\">" + goodPng.toBase64() + "</mask>"},
        {"truecolour image", "<verdaline type=\"mask\">" + pngOf(truecolour).toBase64() + "</verdaline>"},
        {"not Base64 of a PNG", "<verdaline type=\"mask\">!!not an image!!</verdaline>"},
        {"truncated PNG", "<verdaline type=\"mask\">" + goodPng.left(40).toBase64() + "</verdaline>"},
        {"an element instead of text", "<verdaline type=\"mask\"><png/>" + goodPng.toBase64() + "</verdaline>"},
        {"no payload", "<verdaline type=\"mask\"/>"},
        {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\xff\xfe\x00\x01", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MF::ReadResult r = MF::readMaskFile(fixture(c.text), false, QSize(3, 3));
        EXPECT_EQ(MF::ReadStatus::LoadError, r.status);
        EXPECT_TRUE(r.image.isNull());
    }
    EXPECT_EQ(MF::ReadStatus::LoadError,
              MF::readMaskFile(dir.filePath(QStringLiteral("missing.verdal")), false, QSize(3, 3)).status);
}

TEST_F(MaskStrokesFileTest, OversizedMasksAreRefusedBeforeDecoding)
{
    struct Case
    {
        const char* name;
        int w, h;
        QSize document;
        MF::ReadStatus status;
    };
    const Case cases[] = {
        {"side above 32768", 32769, 1, QSize(40000, 40000), MF::ReadStatus::ImageTooLarge},
        {"height above 32768", 1, 32769, QSize(40000, 40000), MF::ReadStatus::ImageTooLarge},
        {"more than four documents", 21, 20, QSize(10, 10), MF::ReadStatus::ImageTooLarge},
        {"exactly four documents", 20, 20, QSize(10, 10), MF::ReadStatus::Ok},
        {"side of 32768", 32768, 1, QSize(32768, 1), MF::ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = framed("mask", pngOf(greyImage(c.w, c.h, 255)));
        const MF::ReadResult r = MF::readMaskFile(p, false, c.document);
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(QSize(c.w, c.h), r.declared);
        if (c.status != MF::ReadStatus::Ok) {
            EXPECT_TRUE(r.image.isNull());
            const QString text = MF::refusalText(p, r, QString());
            EXPECT_TRUE(text.contains(QStringLiteral("m.verdal")) &&
                        text.contains(QStringLiteral("%1 x %2").arg(c.w).arg(c.h)))
                << text.toStdString();
        }
    }
}

TEST_F(MaskStrokesFileTest, OversizedFilesAreNotRead)
{
    const QString p = fixture("<verdaline type=\"mask\">");
    ASSERT_TRUE(QFile::resize(p, MF::kMaxFileBytes + 1));  // sparse: nothing is written
    const MF::ReadResult r = MF::readMaskFile(p, false, QSize(100, 100));
    EXPECT_EQ(MF::ReadStatus::FileTooLarge, r.status);
    EXPECT_TRUE(MF::refusalText(p, r, QString()).contains(QStringLiteral("m.verdal")));
}

TEST_F(MaskStrokesFileTest, SmallFilesReadUnderATightMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve address space of their own";
#endif
    // A file of a few hundred bytes takes memory by what it holds, not by
    // the largest file the reader accepts.
    const QString p = framed(MF::kMaskType, pngOf(greyImage(8, 8, 200)));
    ASSERT_LT(QFileInfo(p).size(), 1000);
    const auto readUnderLimit = [&p] {
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(64) << 20);
        const rlimit r{limit, limit};
        if (pages <= 0 || setrlimit(RLIMIT_AS, &r) != 0)
            std::_Exit(2);
        const MF::ReadResult result = MF::readMaskFile(p, false, QSize(8, 8));
        std::_Exit(result.status == MF::ReadStatus::Ok && result.image.width() == 8 ? 0 : 1);
    };
    EXPECT_EXIT(readUnderLimit(), testing::ExitedWithCode(0), "");
}

TEST_F(MaskStrokesFileTest, OtherSizesAreResampledByNearestPixel)
{
    // A 4 x 2 mask of distinct columns into a 2 x 1 channel and a 8 x 4 one.
    QImage image(4, 2, QImage::Format_Grayscale8);
    const std::uint8_t rows[2][4] = {{10, 20, 30, 40}, {50, 60, 70, 80}};
    for (int y = 0; y < 2; ++y)
        std::copy(rows[y], rows[y] + 4, image.scanLine(y));
    DataChannel small(2, 1, DataStorage::ElemU8);
    ASSERT_TRUE(MF::imageToChannel(image, small));
    const std::vector<std::uint8_t> s = bytesOf(small);
    EXPECT_TRUE((s[0] == 10 || s[0] == 20 || s[0] == 50 || s[0] == 60) && (s[1] == 30 || s[1] == 40 || s[1] == 70 || s[1] == 80))
        << int(s[0]) << " " << int(s[1]);
    DataChannel large(8, 4, DataStorage::ElemU8);
    ASSERT_TRUE(MF::imageToChannel(image, large));
    const std::vector<std::uint8_t> l = bytesOf(large);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rows[y / 2][x / 2], l[std::size_t(y) * 8 + x]) << x << "," << y;
}

TEST_F(MaskStrokesFileTest, RefusalTexts)
{
    MF::ReadResult r;
    r.status = MF::ReadStatus::WrongKind;
    r.type = QStringLiteral("duomask");
    const QString p = dir.filePath(QStringLiteral("night.verdal"));
    EXPECT_EQ(StrokesFile::wrongKindText(p, QStringLiteral("Night Sky")), MF::refusalText(p, r, QStringLiteral("Night Sky")));
    r.status = MF::ReadStatus::LoadError;
    EXPECT_EQ(QStringLiteral("Error loading from night.verdal"), MF::refusalText(p, r, QString()));
}

TEST_F(MaskStrokesFileTest, EmptyChannelDoesNotEncode)
{
    const DataChannel empty(0, 0, DataStorage::ElemU8);
    QString detail = QStringLiteral("stale");
    const QString p = dir.filePath(QStringLiteral("e.verdal"));
    EXPECT_FALSE(MF::writeMaskFile(p, QLatin1String(MF::kMaskType), empty, false, &detail));
    EXPECT_TRUE(detail.isEmpty());
    EXPECT_FALSE(QFile::exists(p));
}
