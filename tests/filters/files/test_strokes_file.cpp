#include "filters/files/StrokesFile.h"

#include "datastorage/DataChannel.h"
#include "filters/files/EffectPointFile.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/MaskStrokesFile.h"
#include "filters/sun/SunParams.h"
#include "support/FileSizeLimit.h"

#include <QMessageBox>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <vector>

using namespace Zelto::Document::Filters;
namespace SF = Zelto::Document::Filters::StrokesFile;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Answers every message box and keeps its title and text.
struct BoxCapture : FilterDialogs
{
    BoxCapture() { FilterDialogs::set(this); }
    ~BoxCapture() override { FilterDialogs::set(nullptr); }
    int ask(QWidget*, const QString&, const QString&) override { return QMessageBox::No; }
    void critical(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        icons << QMessageBox::Critical;
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        icons << QMessageBox::Warning;
    }
    QStringList titles, texts;
    QList<QMessageBox::Icon> icons;
};

class StrokesFileTest : public testing::Test
{
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString fixture(const char* name, const QByteArray& text)
    {
        const QString p = path(name);
        writeText(p, text);
        return p;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(StrokesFileTest, WriterProducesTheExactFrame)
{
    const TrunkList lines = {Trunk{555, 300, 600, 411}, Trunk{0, 0, 3000, 2000}};
    QString detail;
    ASSERT_TRUE(SF::writeTrunkList(path("a.verdal"), lines, 3000, 2000, &detail)) << detail.toStdString();
    EXPECT_EQ(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<verdaline type=\"TrunkList\" aspect=\"150\">\n"
                         "    <trunk x1=\"0.185\" y1=\"0.1\" x2=\"0.2\" y2=\"0.137\"/>\n"
                         "    <trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0.666667\"/>\n"
                         "</verdaline>\n"),
              readAll(path("a.verdal")));
    EXPECT_EQ(QStringList{QStringLiteral("a.verdal")}, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        << "no temporary file is left beside the target";
}

TEST_F(StrokesFileTest, WriterAspectAndDigits)
{
    EXPECT_EQ(150, SF::writerAspect(3000, 2000));
    EXPECT_EQ(133, SF::writerAspect(1600, 1200));
    EXPECT_EQ(67, SF::writerAspect(2000, 3000));
    EXPECT_EQ(QStringLiteral("0.185"), SF::formatCoordinate(555.0f / 3000.0f));
    EXPECT_EQ(QStringLiteral("0.333333"), SF::formatCoordinate(1.0f / 3.0f));
    EXPECT_EQ(QStringLiteral("1.23457e-05"), SF::formatCoordinate(1.2345678e-5f));
    EXPECT_EQ(QStringLiteral("-0.5"), SF::formatCoordinate(-0.5f));
}

TEST_F(StrokesFileTest, RoundTripsOnTheWritersPicture)
{
    struct Size
    {
        int w, h;
    };
    // Landscape, portrait, a rounded-down aspect, square and odd sizes.
    const Size sizes[] = {{3000, 2000}, {2000, 3000}, {1600, 1200}, {640, 480}, {500, 500}, {101, 7}, {7, 101}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        const TrunkList lines = {Trunk{0, 0, s.w, s.h}, Trunk{s.w - 1, 1, 2, s.h - 2}, Trunk{-s.w / 2, s.h, 2 * s.w, 0}};
        ASSERT_TRUE(SF::writeTrunkList(path("r.verdal"), lines, s.w, s.h, nullptr));
        TrunkList read;
        QString type;
        ASSERT_TRUE(SF::readTrunkList(path("r.verdal"), s.w, s.h, read, &type));
        EXPECT_EQ(QStringLiteral("TrunkList"), type);
        EXPECT_EQ(lines, read);
    }
}

TEST_F(StrokesFileTest, ReaderUnitsFollowTheAspectAttribute)
{
    struct Case
    {
        const char* name;
        const char* root;  // root attributes after the type
        int w, h;
        Trunk expected;
    };
    const Case cases[] = {
        {"no aspect: each axis by its own side", "", 640, 480, Trunk{64, 240, 640, 480}},
        {"fixed: both by the larger side", " aspect=\"fixed\"", 640, 480, Trunk{64, 320, 640, 640}},
        {"fixed, portrait", " aspect=\"fixed\"", 480, 640, Trunk{64, 320, 640, 640}},
        // Built-in sets (150) span the full width of pictures up to 1.5.
        {"150 on 4:3", " aspect=\"150\"", 640, 480, Trunk{64, 320, 640, 640}},
        {"150 on portrait", " aspect=\"150\"", 480, 640, Trunk{48, 240, 480, 480}},
        {"150 on 3:2", " aspect=\"150\"", 900, 600, Trunk{90, 450, 900, 900}},
        // Wider pictures fit the file's 1.5 picture inside their height.
        {"150 on 2:1", " aspect=\"150\"", 1000, 500, Trunk{75, 375, 750, 750}},
        {"not a number counts as 0", " aspect=\"wide\"", 640, 480, Trunk{48, 240, 480, 480}},
    };
    const QByteArray body = "><trunk x1=\"0.1\" y1=\"0.5\" x2=\"1\" y2=\"1\"/></verdaline>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = fixture("u.verdal", QByteArray("<verdaline type=\"TrunkList\"") + c.root + body);
        TrunkList read;
        ASSERT_TRUE(SF::readTrunkList(p, c.w, c.h, read, nullptr));
        ASSERT_EQ(1u, read.size());
        EXPECT_EQ(c.expected, read.front()) << read.front().x1 << " " << read.front().y1 << " "
                                            << read.front().x2 << " " << read.front().y2;
    }
}

TEST_F(StrokesFileTest, ReaderValueRules)
{
    struct Case
    {
        const char* name;
        const char* trunks;
        TrunkList expected;
    };
    const Case cases[] = {
        {"clamped to -1 and 2 units", "<trunk x1=\"-5\" y1=\"3.5\" x2=\"0.5\" y2=\"0.5\"/>",
         {Trunk{-100, 400, 50, 100}}},
        {"missing y2 and a bad number read 0", "<trunk x1=\"0.1\" y1=\"abc\" x2=\"0.2\"/>", {Trunk{10, 0, 20, 0}}},
        {"NaN reads 0", "<trunk x1=\"nan\" y1=\"0.5\" x2=\"0.2\" y2=\"0.5\"/>", {Trunk{0, 100, 20, 100}}},
        {"begin and end children", "<trunk><begin x=\"0.1\" y=\"0.2\"/><junk/><end x=\"0.3\" y=\"0.4\"/></trunk>",
         {Trunk{10, 40, 30, 80}}},
        {"only a begin child is dropped", "<trunk><begin x=\"0.1\" y=\"0.2\"/></trunk>"
                                          "<trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>",
         {Trunk{0, 0, 100, 200}}},
        {"a child without y does not count", "<trunk><begin x=\"0.1\"/><end x=\"0.3\" y=\"0.4\"/></trunk>"
                                             "<trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>",
         {Trunk{0, 0, 100, 200}}},
        {"lines that round to a point are dropped", "<trunk x1=\"0.1\" y1=\"0.1\" x2=\"0.104\" y2=\"0.1024\"/>"
                                                    "<trunk x1=\"0.1\" y1=\"0.1\" x2=\"0.1051\" y2=\"0.1\"/>",
         {Trunk{10, 20, 11, 20}}},
        {"foreign elements skipped with their content",
         "<note><trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></note><trunk x1=\"0.5\" y1=\"0\" x2=\"0.5\" y2=\"1\">"
         "<trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></trunk>",
         {Trunk{50, 0, 50, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p =
            fixture("v.verdal", QByteArray("<?xml version=\"1.0\"?>\n<verdaline type=\"Aurora\">") + c.trunks +
                                    "</verdaline>\n");
        TrunkList read = {Trunk{1, 2, 3, 4}};
        ASSERT_TRUE(SF::readTrunkList(p, 100, 200, read, nullptr));
        EXPECT_EQ(c.expected, read);
    }
}

TEST_F(StrokesFileTest, ForeignRootElementsAndAcceptedTypes)
{
    for (const char* type : {"TrunkList", "Aurora", "Lightning"}) {
        const QString p = fixture("t.verdal", QByteArray("<verdaline type=\"") + type +
                                                  "\"><trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></verdaline>");
        TrunkList read;
        EXPECT_TRUE(SF::readTrunkList(p, 10, 10, read, nullptr)) << type;
    }
}

TEST_F(StrokesFileTest, RefusedFilesKeepTheLinesAndSayWhy)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        const char* type;
        bool wrongKind;
    };
    const QByteArray oneLine = "<trunk x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>";
    const Case cases[] = {
        {"empty file", "", "", false},
        {"not XML", "\x89PNG\r\n\x1a\n\0\0\0binary", "", false},
        {"another root", "<strokes type=\"TrunkList\">" + oneLine + "</strokes>", "", false},
        {"root without a type", "<verdaline>" + oneLine + "</verdaline>", "", false},
        {"truncated", "<verdaline type=\"TrunkList\">" + oneLine + "<trunk x1=\"0.5\"", "TrunkList", false},
        {"malformed after good lines", "<verdaline type=\"TrunkList\">" + oneLine + "</trunk></verdaline>",
         "TrunkList", false},
        {"no usable line", "<verdaline type=\"TrunkList\"><trunk x1=\"0.5\" y1=\"0.5\" x2=\"0.5\" y2=\"0.5\"/></verdaline>",
         "TrunkList", false},
        {"mask file", "<verdaline type=\"mask\">iVBORw0KGgo=</verdaline>", "mask", true},
        {"rainbow file", "<verdaline type=\"Rainbow\">" + oneLine + "</verdaline>", "Rainbow", true},
        // Refused before parsing: nothing of the root is read.
        {"a file past the size bound",
         "<verdaline type=\"TrunkList\">" + oneLine + QByteArray(int(SF::kMaxTrunkFileBytes), ' ') + "</verdaline>",
         "", false},
        {"more lines than the bound", "<verdaline type=\"TrunkList\">" + oneLine.repeated(SF::kMaxTrunks + 1) +
                                          "</verdaline>",
         "TrunkList", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = fixture("bad.verdal", c.text);
        TrunkList lines = {Trunk{1, 2, 3, 4}};
        const TrunkList before = lines;
        QString type = QStringLiteral("stale");
        EXPECT_FALSE(SF::readTrunkList(p, 100, 100, lines, &type));
        EXPECT_EQ(QString::fromLatin1(c.type), type);
        EXPECT_EQ(before, lines);

        BoxCapture boxes;
        QString askedFor;
        EXPECT_FALSE(SF::loadTrunkList(nullptr, p, 100, 100, lines, [&](const QString& t) {
            askedFor = t;
            return QStringLiteral("Cumulus, Fire");
        }));
        EXPECT_EQ(before, lines);
        ASSERT_EQ(1, boxes.texts.size());
        EXPECT_EQ(QMessageBox::Critical, boxes.icons.front());
        if (c.wrongKind) {
            EXPECT_EQ(QString::fromLatin1(c.type), askedFor);
            EXPECT_EQ(SF::wrongKindText(p, QStringLiteral("Cumulus, Fire")), boxes.texts.front());
            EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("bad.verdal")));
        } else {
            EXPECT_EQ(QStringLiteral("Error loading from bad.verdal"), boxes.texts.front());
        }
    }
    BoxCapture boxes;
    TrunkList lines;
    EXPECT_FALSE(SF::loadTrunkList(nullptr, path("missing.verdal"), 10, 10, lines, nullptr));
    EXPECT_EQ(QStringList{QStringLiteral("Error loading from missing.verdal")}, boxes.texts);
}

TEST_F(StrokesFileTest, LinesUpToTheBoundAreRead)
{
    const QString p = fixture("many.verdal", "<verdaline type=\"TrunkList\" aspect=\"fixed\">" +
                                                 QByteArray("<trunk x1=\"0\" y1=\"0\" x2=\"0.5\" y2=\"0.5\"/>\n")
                                                     .repeated(SF::kMaxTrunks) +
                                                 "</verdaline>");
    TrunkList lines;
    ASSERT_TRUE(SF::readTrunkList(p, 100, 100, lines, nullptr));
    EXPECT_EQ(std::size_t(SF::kMaxTrunks), lines.size());
    EXPECT_EQ((Trunk{0, 0, 50, 50}), lines.back());
}

TEST_F(StrokesFileTest, SavingNothing)
{
    BoxCapture boxes;
    EXPECT_FALSE(SF::saveTrunkList(nullptr, path("none.verdal"), nullptr, 10, 10));
    const TrunkList empty;
    EXPECT_TRUE(SF::saveTrunkList(nullptr, path("none.verdal"), &empty, 10, 10));
    EXPECT_FALSE(QFileInfo::exists(path("none.verdal"))) << "an empty list creates no file";
    writeText(path("old.verdal"), "old");
    EXPECT_TRUE(SF::saveTrunkList(nullptr, path("old.verdal"), &empty, 10, 10));
    EXPECT_EQ(QByteArray("old"), readAll(path("old.verdal"))) << "nor changes one";
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// The old protocol wrote "<target>.tmp", following a link planted there.
TEST_F(StrokesFileTest, WritingIgnoresAPlantedTemporaryLink)
{
    const QString victim = path("victim.txt");
    writeText(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, path("s.verdal.tmp")));
    ASSERT_TRUE(SF::writeTrunkList(path("s.verdal"), {Trunk{0, 0, 5, 5}}, 10, 10, nullptr));
    EXPECT_EQ(QByteArray("precious"), readAll(victim));
    EXPECT_TRUE(readAll(path("s.verdal")).contains("TrunkList"));
}

TEST_F(StrokesFileTest, FailedWritesLeaveTheOldFileAndReportTheDetail)
{
    // Cannot create the file at all: a folder that does not exist.
    BoxCapture boxes;
    const TrunkList lines = {Trunk{0, 0, 5, 5}};
    const QString nowhere = path("no/such/folder/x.verdal");
    EXPECT_FALSE(SF::saveTrunkList(nullptr, nowhere, &lines, 10, 10));
    ASSERT_EQ(1, boxes.texts.size());
    EXPECT_EQ(SF::writeErrorTitle(), boxes.titles.front());
    EXPECT_EQ(SF::writeErrorText(nowhere, QString::fromLatin1(SF::kDetailOpen)), boxes.texts.front());
    EXPECT_TRUE(boxes.texts.front().endsWith(QStringLiteral("x.verdal\nCannot open temporary file for write.")))
        << boxes.texts.front().toStdString();

    // The disk fills up in the middle of the write: the stream error is a
    // failure and the old content stays.
    const QString target = path("full.verdal");
    writeText(target, "old content");
    TrunkList many;
    for (int i = 0; i < 4000; ++i)
        many.push_back(Trunk{i, i + 1, i + 2, i + 3});
    QString detail;
    bool written = true;
    {
        const TestSupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        written = SF::writeTrunkList(target, many, 10000, 10000, &detail);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(QString::fromLatin1(SF::kDetailWrite), detail);
    EXPECT_EQ(QByteArray("old content"), readAll(target));
    EXPECT_EQ(QStringList{QStringLiteral("full.verdal")}, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        << "no temporary file is left";
}

// Every kind of strokes file, each small enough to sit in the write buffer
// until the file is closed: on a disk that fills at the last block the
// write fails with the write error box, and the old file stays byte for
// byte with no temporary file beside it.
TEST_F(StrokesFileTest, ADiskFullAtTheLastBlockKeepsEveryKindOfOldFile)
{
    using Zelto::DataStorage::DataChannel;
    const auto channel = [](std::uint8_t first, std::uint8_t second) {
        DataChannel c(64, 48, Zelto::DataStorage::ElemU8);
        std::vector<std::uint8_t> values(64 * 48, first);
        std::fill(values.begin(), values.begin() + 64 * 20, second);
        EXPECT_TRUE(Zelto::DataStorage::setData(c, c.rect(), values.data(), 64));
        return c;
    };
    const DataChannel shield = channel(0, 200), zones = channel(1, 2);
    const DataChannel none;
    const SunParams sun;
    const TrunkList lines = {Trunk{1, 2, 30, 40}};
    // As the effects do: a failed write shows its box.
    const auto shown = [](const QString& path, const std::function<bool(QString*)>& write) {
        BoxCapture boxes;
        QString detail;
        if (!write(&detail))
            SF::reportWriteError(nullptr, path, detail);
        return boxes.texts.value(0);
    };
    namespace MF = MaskStrokesFile;
    namespace EP = EffectPointFile;
    const struct {
        const char* what;
        TestSupport::FileWriterUnderTest write;
    } writers[] = {
        {"direction lines",
         [&](const QString& p) {
             BoxCapture boxes;
             SF::saveTrunkList(nullptr, p, &lines, 64, 48);
             return boxes.texts.value(0);
         }},
        {"mask", [&](const QString& p) {
             return shown(p, [&](QString* d) { return MF::writeMaskFile(p, QLatin1String(MF::kMaskType), shield, false, d); });
         }},
        {"zones", [&](const QString& p) {
             return shown(p, [&](QString* d) { return MF::writeMaskFile(p, QLatin1String(MF::kDuoMaskType), zones, true, d); });
         }},
        {"rainbow points and shield", [&](const QString& p) {
             return shown(p, [&](QString* d) {
                 return EP::write(p, QStringLiteral("Rainbow"), [](QXmlStreamWriter& xml) {
                     xml.writeStartElement(QStringLiteral("points"));
                     for (const char* name : {"pt0", "pt1", "pt2"}) {
                         xml.writeEmptyElement(QLatin1String(name));
                         xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0.25"));
                         xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0.5"));
                     }
                     xml.writeEndElement();
                 }, shield, d);
             });
         }},
        {"sun point", [&](const QString& p) {
             return shown(p, [&](QString* d) {
                 return EP::write(p, QStringLiteral("Sun"),
                                  [&](QXmlStreamWriter& xml) { sun.writePlacement(xml, QSize(64, 48)); }, none, d);
             });
         }},
        {"snow shield", [&](const QString& p) {
             return shown(p, [&](QString* d) { return EP::write(p, QStringLiteral("Snow"), nullptr, shield, d); });
         }},
    };
    const QByteArray old = "<verdaline type=\"earlier\"/>\n";
    for (const auto& w : writers) {
        const TestSupport::FullDiskWrite r = TestSupport::writeOntoFullDisk(dir.path(), "f.verdal", old, w.write);
        ASSERT_TRUE(r.limited) << w.what;
        EXPECT_LT(r.wholeSize, 16384) << w.what << ": within the write buffer";
        EXPECT_EQ(r.message.toStdString(),
                  SF::writeErrorText(path("f.verdal"), QString::fromLatin1(SF::kDetailWrite)).toStdString())
            << w.what;
        EXPECT_EQ(r.after.toStdString(), old.toStdString()) << w.what;
        EXPECT_EQ(r.files, QStringList{QStringLiteral("f.verdal")}) << w.what;
    }
}

TEST_F(StrokesFileTest, ProposedPathForTheFileDialogs)
{
    const QString file = path("kept.verdal");
    writeText(file, "x");
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    struct Case
    {
        QString remembered, picture;
        bool exporting;
        QString expected;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("beach.photo.png"), false, QStringLiteral("/data/beach.photo.verdal")},
        {file, QStringLiteral("beach.png"), true, folder + QStringLiteral("/beach.verdal")},
        {dir.path(), QStringLiteral("beach.png"), false, dir.path() + QStringLiteral("/beach.verdal")},
        {dir.path() + QStringLiteral("/gone/old.verdal"), QStringLiteral("beach.png"), false,
         dir.path() + QStringLiteral("/gone/beach.verdal")},
        // A name without a dot has no part before it.
        {dir.path(), QStringLiteral("scan"), false, dir.path() + QStringLiteral("/.verdal")},
        {dir.path(), QStringLiteral("scan"), true, dir.path() + QStringLiteral("/Untitled.verdal")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, SF::proposedPath(c.remembered, QStringLiteral("/data"), c.picture, c.exporting))
            << c.remembered.toStdString();
}
