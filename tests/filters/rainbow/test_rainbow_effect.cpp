// The rainbow effect on a real workspace: its parameter table, the values
// through the settings, the presets (built-in file, user rows) and the
// document, the panel and its texts, and the point and shield files with
// the files they refuse.

#include "AuroraTestSupport.h"
#include "RegisteredEffectTest.h"

#include "filters/rainbow/Rainbow.h"

#include "document/model/DocumentData.h"
#include "filters/files/EffectPointFile.h"
#include "filters/files/EffectTable.h"
#include "gui/Param.h"
#include "resources/Resources.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;

namespace {

// BowWidth, Transparency, IsReverse, IsWhite, Frequency, NoiseLevel, NoiseColor.
std::vector<int> valuesOf(const RainbowParams& p)
{
    return {p.BowWidth, p.Transparency, p.IsReverse, p.IsWhite, p.Frequency, p.NoiseLevel, p.NoiseColor};
}

RainbowParams withValues(const std::vector<int>& v)
{
    RainbowParams p;
    p.BowWidth = v[0];
    p.Transparency = v[1];
    p.IsReverse = v[2] != 0;
    p.IsWhite = v[3] != 0;
    p.Frequency = v[4];
    p.NoiseLevel = v[5];
    p.NoiseColor = v[6];
    return p;
}

// A PNG of the given format, Base64, inside a rainbow file with all points.
QByteArray fileWithImage(const QImage& image, const char* type = "Rainbow")
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QByteArray("<?xml version=\"1.0\"?>\n<verdaline type=\"") + type +
           "\"><points><pt0 x=\"0.1\" y=\"0.9\"/><pt1 x=\"0.5\" y=\"0.1\"/><pt2 x=\"0.9\" y=\"0.9\"/></points>"
           "<strokes>" + png.toBase64() + "</strokes></verdaline>\n";
}

class RainbowEffectTest : public RegisteredEffectTest<Rainbow>
{
protected:
    RainbowEffectTest() : RegisteredEffectTest({200, 100, EffectTest::Setup::Checkable}) {}
};

} // namespace

TEST(RainbowTable, SevenRowsWithTheirScriptKeysAndTypes)
{
    const ParamTable* table = Rainbow::presetParamTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 7);
    const char* names[7] = {"BowWidth", "Transparency", "IsReverse", "IsWhite", "Frequency", "NoiseLevel", "NoiseColor"};
    const int types[7] = {1, 1, 3, 3, 1, 1, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ((*table)[i].name, names[i]);
        EXPECT_EQ((*table)[i].type, types[i]) << names[i];
        EXPECT_EQ((*table)[i].key, 1632794417u + unsigned(i)) << names[i];
        EXPECT_EQ(keyToText((*table)[i].key), QStringLiteral("aRw%1").arg(i + 1));
    }
    EXPECT_EQ(Rainbow::presetParamTable(), table);
}

TEST(RainbowParamsRecord, EquivalenceIgnoresTransparencyAndTheFogbowValuesOfARainbow)
{
    struct Case
    {
        const char* what;
        void (*change)(RainbowParams&);
        bool white;
        bool equivalent;
    };
    const Case cases[] = {
        {"transparency", [](RainbowParams& p) { p.Transparency = 3; }, false, true},
        {"revision", [](RainbowParams& p) { p.strokesRevision = 9; }, false, true},
        {"noise size of a rainbow", [](RainbowParams& p) { p.Frequency = 99; }, false, true},
        {"noise level of a rainbow", [](RainbowParams& p) { p.NoiseLevel = 1; }, false, true},
        {"coloration of a rainbow", [](RainbowParams& p) { p.NoiseColor = 1; }, false, true},
        {"noise size of a fogbow", [](RainbowParams& p) { p.Frequency = 99; }, true, false},
        {"coloration of a fogbow", [](RainbowParams& p) { p.NoiseColor = 1; }, true, false},
        {"width", [](RainbowParams& p) { p.BowWidth = 101; }, false, false},
        {"order", [](RainbowParams& p) { p.IsReverse = true; }, false, false},
        {"a point by 1e-13", [](RainbowParams& p) { p.pt1.rx() += 1e-13; }, false, true},
        {"a point by 1e-9", [](RainbowParams& p) { p.pt1.rx() += 1e-9; }, false, false},
    };
    for (const Case& c : cases) {
        RainbowParams a;
        a.IsWhite = c.white;
        a.pt1 = QPointF(5, 6);
        RainbowParams b = a;
        c.change(b);
        EXPECT_EQ(a.equivalent(b), c.equivalent) << c.what;
    }
    RainbowParams a, b;
    b.Transparency = 1;
    EXPECT_TRUE(a.equivalent(b));
    EXPECT_FALSE(a.sameRun(b)) << "a transparency change still runs";
}

TEST_F(RainbowEffectTest, SettingsLoadDefaultsClampAndRoundTrip)
{
    activate();
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{100, 65, 0, 0, 15, 40, 10}));
    EXPECT_EQ(combo.currentIndex(), 0) << "the defaults are the first preset";
    EXPECT_FALSE(combo.isEditable());

    filter->currentParams().copyValues(withValues({44, 12, 1, 1, 7, 9, 3}));
    filter->SaveParams(QStringLiteral("Filters/Rainbow"));
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/Rainbow/IsWhite")).type(), QVariant::Bool);
    EXPECT_FALSE(seams.settings.contains(QStringLiteral("Filters/Rainbow/pt0"))) << "points never go to settings";
    filter->currentParams().copyValues(RainbowParams());
    filter->ResetParams(QStringLiteral("Filters/Rainbow"));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{44, 12, 1, 1, 7, 9, 3}));
    EXPECT_EQ(filter->paramRow("vBowWidth")->value(), 44);
    EXPECT_TRUE(filter->whiteBox()->isChecked());

    const StoredField<int, RainbowParams> stored[] = {
        {"BowWidth", 2, &RainbowParams::BowWidth, 3},      {"BowWidth", 500, &RainbowParams::BowWidth, 300},
        {"Frequency", 0, &RainbowParams::Frequency, 1},    {"NoiseLevel", 51, &RainbowParams::NoiseLevel, 50},
        {"NoiseColor", -1, &RainbowParams::NoiseColor, 0}, {"Transparency", 101, &RainbowParams::Transparency, 100},
    };
    expectStoredFieldsLoad(QStringLiteral("Filters/Rainbow"), stored, [this]() -> RainbowParams& {
        return filter->currentParams();
    });
}

TEST_F(RainbowEffectTest, BuiltInPresetsFillTheComboAndKeepThePoints)
{
    activate();
    ASSERT_EQ(combo.count(), 10);
    ASSERT_EQ(filter->presetList().size(), 10);
    EXPECT_TRUE(combo.itemText(9).isEmpty()) << "the separator";
    struct Row
    {
        int index;
        const char* name;
        std::vector<int> values;
    };
    const Row rows[] = {
        {0, "ZELTO Default", {100, 65, 0, 0, 15, 40, 10}},
        {1, "ZELTO Gentle Shining", {79, 89, 0, 0, 15, 40, 10}},
        {4, "ZELTO White Rainbow", {139, 30, 0, 1, 4, 3, 2}},
        {7, "ZELTO Magic Fogbow", {99, 19, 0, 1, 101, 50, 19}},
        {8, "ZELTO Fairyland", {40, 8, 0, 1, 10, 0, 20}},
        {9, "", {100, 65, 0, 0, 15, 40, 10}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(combo.itemText(r.index), QString::fromLatin1(r.name));
        EXPECT_EQ(valuesOf(filter->presetList()[r.index]), r.values) << r.name;
        EXPECT_EQ(filter->presetList()[r.index].pt1, QPointF()) << "presets carry no points";
    }

    const QPointF pt1 = filter->currentParams().pt1;
    ASSERT_NE(pt1, QPointF());
    filter->OnLoadPreset(4);
    EXPECT_EQ(valuesOf(filter->currentParams()), rows[2].values);
    EXPECT_EQ(filter->currentParams().pt1, pt1);
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_EQ(filter->paramRow("vFrequency")->value(), 4);
    for (int bad : {-1, 10, 99}) {
        filter->OnLoadPreset(bad);
        EXPECT_EQ(filter->currentPresetIndex(), 4) << bad;
    }

    // A user preset: no points, listed for export, loaded back unchanged.
    filter->currentParams().copyValues(withValues({55, 5, 1, 0, 15, 40, 10}));
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
    filter->StorePreset(combo.count() - 1);
    EXPECT_EQ(filter->presetList().back().pt0, QPointF());
    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 1);
    EXPECT_EQ(user[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(user[0].getInt(fourCharCode("aRw1"), 0), 55);
    EXPECT_TRUE(user[0].getBool(fourCharCode("aRw3"), false));

    // Imported presets replace the user rows; a missing key carries over.
    Preset first, second;
    first.setName(QStringLiteral("One"));
    first.setInt(fourCharCode("aRw1"), 200);
    first.setInt(fourCharCode("aRw2"), 10);
    second.setName(QStringLiteral("Two"));
    second.setInt(fourCharCode("aRw2"), 90);
    filter->SetUserPresets({first, second});
    ASSERT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.itemText(11), QStringLiteral("Two"));
    EXPECT_EQ(filter->currentParams().BowWidth, 200);
    EXPECT_EQ(filter->currentParams().Transparency, 90);
    EXPECT_EQ(filter->currentParams().pt1, pt1);
}

TEST_F(RainbowEffectTest, DocumentKeepsPointsAndValuesAndTheRestoredStateCountsAsRendered)
{
    activate();
    filter->currentParams().copyValues(withValues({70, 20, 1, 1, 8, 9, 10}));
    filter->currentParams().pt2 = QPointF(190.5, 80.25);
    filter->currentParams().strokesRevision = 4;
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    const RainbowParams stored = filter->currentParams();

    filter->currentParams() = RainbowParams();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_TRUE(filter->currentParams().sameRun(stored));
    EXPECT_EQ(filter->currentParams().pt2, QPointF(190.5, 80.25));
    EXPECT_TRUE(filter->IsSameAsLastRun());
    filter->currentParams().Transparency = 21;
    EXPECT_FALSE(filter->IsSameAsLastRun());

    auto other = makeWorkSpace(20, 20);
    EXPECT_FALSE(filter->ParamsFromDocument(*other->document()));
}

// The notification a transaction sends while its owner still has it open
// leaves the transaction alone.
TEST_F(RainbowEffectTest, WorkspaceNotificationsInsideATransactionAreIgnored)
{
    activate();
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->currentParams().BowWidth = 77;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    for (std::uint32_t flags : {0x10u, 0x1u, 0x0u}) {
        filter->OnWorkSpaceChanges(flags);
        EXPECT_TRUE(ws->inTransaction()) << flags;
    }
    ws->TransactionCommit();
    filter->currentParams() = RainbowParams();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(filter->currentParams().BowWidth, 77) << "the edit inside the transaction stays";
}

TEST_F(RainbowEffectTest, PanelEditsAndEnglishTexts)
{
    activate();
    struct Edit
    {
        const char* row;
        int value;
        std::int32_t RainbowParams::*field;
    };
    for (const Edit& e : {Edit{"vBowWidth", 250, &RainbowParams::BowWidth},
                          Edit{"vTransparency", 5, &RainbowParams::Transparency},
                          Edit{"vNoiseColor", 17, &RainbowParams::NoiseColor}}) {
        GUI::Param* row = filter->paramRow(e.row);
        ASSERT_TRUE(row) << e.row;
        row->setValue(e.value);
        emit row->finalizedValue(e.value);
        EXPECT_EQ(filter->currentParams().*e.field, e.value) << e.row;
    }
    EXPECT_TRUE(combo.isEditable()) << "an edited preset";
    filter->reverseBox()->setChecked(true);
    EXPECT_TRUE(filter->currentParams().IsReverse);
    filter->whiteBox()->setChecked(true);
    EXPECT_TRUE(filter->currentParams().IsWhite);
    // The fogbow rows sit in the fogbow's box, which enables them.
    for (const char* row : {"vFrequency", "vNoiseLevel", "vNoiseColor"})
        EXPECT_EQ(filter->paramRow(row)->parentWidget(), filter->whiteBox()) << row;
    EXPECT_NE(filter->paramRow("vBowWidth")->parentWidget(), filter->whiteBox());

    // Captions and tips are set (their English is checked with the catalogues).
    EXPECT_FALSE(filter->paramRow("vBowWidth")->label()->text().isEmpty());
    EXPECT_FALSE(filter->whiteBox()->statusTip().isEmpty());
}

TEST_F(RainbowEffectTest, PointsAndShieldRoundTripAndScaleWithTheImage)
{
    activate();
    filter->currentParams().pt0 = QPointF(50, 50);
    filter->currentParams().pt1 = QPointF(100, 10);
    filter->currentParams().pt2 = QPointF(150, 50);
    const std::uint8_t full = 255;
    shield().fillRect(DataStorage::Rect(0, 0, 20, 10), &full);
    const QString file = path("bow.verdal");
    ASSERT_TRUE(filter->SaveStrokes(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("<verdaline type=\"Rainbow\">"));
    EXPECT_TRUE(text.contains("<pt0 x=\"0.25\" y=\"0.5\"/>")) << text.constData();
    EXPECT_TRUE(text.contains("<strokes>"));

    filter->currentParams().pt0 = QPointF(1, 1);
    const std::uint8_t none = 0;
    shield().fillRect(shield().rect(), &none);
    const std::int32_t revision = filter->currentParams().strokesRevision;
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_EQ(filter->currentParams().pt0, QPointF(50, 50));
    EXPECT_EQ(shieldAt(5, 5), 255);
    EXPECT_EQ(shieldAt(30, 30), 0);
    EXPECT_GT(filter->currentParams().strokesRevision, revision);
    EXPECT_TRUE(showStroke.isChecked());
    EXPECT_TRUE(ws->canUndo()) << "one undoable step";

    // An empty shield writes no strokes; loading it keeps the shield.
    shield().fillRect(shield().rect(), &none);
    const QString bare = path("bare.verdal");
    ASSERT_TRUE(filter->SaveStrokes(bare));
    QFile bareFile(bare);
    ASSERT_TRUE(bareFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(bareFile.readAll().contains("strokes"));
    shield().fillRect(DataStorage::Rect(100, 50, 110, 60), &full);
    filter->currentParams().pt0 = QPointF(1, 1);
    ASSERT_TRUE(filter->LoadStrokes(bare));
    EXPECT_EQ(filter->currentParams().pt0, QPointF(50, 50));
    EXPECT_EQ(shieldAt(105, 55), 255);

    // Into a picture twice as large: the points scale and the shield is
    // stretched by nearest pixel.
    attachToPicture(400, 200);
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_EQ(filter->currentParams().pt0, QPointF(100, 100));
    EXPECT_EQ(filter->currentParams().pt2, QPointF(300, 100));
    EXPECT_EQ(shieldAt(39, 19), 255);
    EXPECT_EQ(shieldAt(41, 21), 0);
}

TEST_F(RainbowEffectTest, BadFilesAreRefusedWithAClearMessageAndChangeNothing)
{
    activate();
    const QImage grey = [] {
        QImage i(200, 100, QImage::Format_Grayscale8);
        i.fill(200);
        return i;
    }();
    QImage colour(200, 100, QImage::Format_RGB32);
    colour.fill(Qt::red);
    QImage huge(1000, 400, QImage::Format_Grayscale8); // 5 x the document's 200 x 100
    huge.fill(1);
    const EffectTest::RefusedFile cases[] = {
        {"sun.verdal", fileWithImage(grey, "Sun"), "Sun effect"},
        {"two.verdal",
         "<verdaline type=\"Rainbow\"><points><pt0 x=\"0.1\" y=\"0.2\"/><pt1 x=\"0.3\" y=\"0.4\"/></points></verdaline>",
         "No data for tool"},
        {"noy.verdal",
         "<verdaline type=\"Rainbow\"><points><pt0 x=\"0.1\" y=\"0.2\"/><pt1 x=\"0.3\"/><pt2 x=\"1\" y=\"1\"/>"
         "</points></verdaline>",
         "No data for tool"},
        {"broken.verdal", "<verdaline type=\"Rainbow\"><points><pt0 x=\"0.1\" y=\"0.2\"/>", "Cannot read the file"},
        {"colour.verdal", fileWithImage(colour), "Invalid format of map data"},
        {"huge.verdal", fileWithImage(huge), "The map data is too large for this image"},
        {"garbage.verdal",
         "<verdaline type=\"Rainbow\"><points><pt0 x=\"0\" y=\"0\"/><pt1 x=\"1\" y=\"0\"/><pt2 x=\"1\" y=\"1\"/>"
         "</points><strokes>bm90IGEgUE5H</strokes></verdaline>",
         "No data for map"},
        {"notxml.verdal", "just text", "Cannot read the file"},
    };
    const RainbowParams before = filter->currentParams();
    ASSERT_NO_FATAL_FAILURE(expectStrokesFilesRefused(cases, [&](const EffectTest::RefusedFile& c) {
        EXPECT_EQ(filter->currentParams().pt0, before.pt0) << c.name;
        EXPECT_EQ(shieldAt(10, 10), 0) << c.name;
    }));
    EXPECT_FALSE(filter->LoadStrokes(path("missing.verdal")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("Cannot open file for read")));
}

TEST(EffectPointFile, TheShieldImageIsBoundedBeforeItIsDecoded)
{
    // A PNG whose header declares 30000 x 30000 pixels but whose data is
    // tiny: it is refused by its header, never decoded.
    const QByteArray png = FiltersTest::pngClaimingSize(30000);
    const QByteArray file = "<verdaline type=\"Rainbow\"><strokes>" + png.toBase64() + "</strokes></verdaline>";
    const EffectPointFile::ReadResult r =
        EffectPointFile::parse(file, QStringLiteral("Rainbow"), QSize(100, 100), {}, [] { return true; });
    EXPECT_EQ(r.status, EffectPointFile::ReadStatus::MapTooLarge);
    EXPECT_EQ(r.declared, QSize(30000, 30000));
    EXPECT_TRUE(r.strokes.isNull());

    // Four times the document's area is still accepted.
    QImage edge(200, 200, QImage::Format_Grayscale8);
    edge.fill(3);
    QByteArray ok;
    QBuffer okBuffer(&ok);
    okBuffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(edge.save(&okBuffer, "PNG"));
    const EffectPointFile::ReadResult fine = EffectPointFile::parse(
        "<verdaline type=\"Rainbow\"><strokes>" + ok.toBase64() + "</strokes></verdaline>", QStringLiteral("Rainbow"),
        QSize(100, 100), {}, [] { return true; });
    EXPECT_EQ(fine.status, EffectPointFile::ReadStatus::Ok);
    EXPECT_EQ(fine.strokes.size(), QSize(200, 200));
}

TEST_F(RainbowEffectTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    activate();
    expectAFailedSaveKeepsTheOldFile("bow.verdal");
}

TEST_F(RainbowEffectTest, PointFileFractionsHaveSixSignificantDigits)
{
    // On a 200 x 100 picture: thirds, sevenths and a point near the corner
    // are written with six significant digits in the shorter notation, and
    // read back as those digits times the picture's side.
    activate();
    filter->currentParams().pt0 = QPointF(200.0 / 3.0, 100.0 / 7.0);
    filter->currentParams().pt1 = QPointF(0.002, 199.0 / 2.0);
    filter->currentParams().pt2 = QPointF(2000.0 / 3.0, 12.5);
    const QString file = path("digits.verdal");
    ASSERT_TRUE(filter->SaveStrokes(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("<pt0 x=\"0.333333\" y=\"0.142857\"/>")) << text.constData();
    EXPECT_TRUE(text.contains("<pt1 x=\"1e-05\" y=\"0.995\"/>")) << text.constData();
    EXPECT_TRUE(text.contains("<pt2 x=\"3.33333\" y=\"0.125\"/>")) << text.constData();

    filter->currentParams().pt0 = QPointF(1, 1);
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_DOUBLE_EQ(filter->currentParams().pt0.x(), 0.333333 * 200.0);
    EXPECT_DOUBLE_EQ(filter->currentParams().pt0.y(), 0.142857 * 100.0);
    EXPECT_DOUBLE_EQ(filter->currentParams().pt1.x(), 1e-05 * 200.0);
    EXPECT_DOUBLE_EQ(filter->currentParams().pt2.x(), 3.33333 * 200.0);
}
