// The lightning effect on a workspace: its parameter table, settings,
// document copy, built-in and user presets, panel, line sets, and a full run
// through the job flow.

#include "LightningTestSupport.h"
#include "RegisteredEffectTest.h"

#include "document/model/DocumentData.h"
#include "gui/Param.h"
#include "kernel/SettingsGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using namespace LightningTest;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

class LightningEffectTest : public RegisteredEffectTest<Lightning>
{
protected:
    LightningEffectTest() : RegisteredEffectTest({320, 240, EffectTest::Setup::Checked, true}) {}

    // A test may delete the panel and have the filter build another: the
    // filter's panel at the end is the one to delete.
    void activate()
    {
        RegisteredEffectTest<Lightning>::activate();
        panel.release();
    }
    void TearDown() override
    {
        QPointer<QWidget> last = filter ? filter->panel() : nullptr;
        RegisteredEffectTest<Lightning>::TearDown();
        delete last.data();
    }

    QString group() const { return QStringLiteral("Filters/Lightning"); }
    Lightning::Params& current() { return filter->currentParams(); }
    QWidget* child(const char* name) const { return filter->panel()->findChild<QWidget*>(QLatin1String(name)); }

    Wiring wiring;
    QComboBox& presets = combo;
    QPushButton& del = remove;
};

} // namespace

TEST(LightningTable, TwelveRowsWithTheirScriptKeysAndTypes)
{
    const Document::Filters::ParamTable& t = *Lightning::paramTable();
    const char* names[] = {"Size",        "Branching", "Sigma",      "Halo",     "Curvature", "BrCurvature",
                           "Attenuation", "Color",     "StrikeType", "GlowType", "GlowColor", "RandomSeed"};
    const char* keys = "123456789ABC";
    ASSERT_EQ(t.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(t[i].name, names[i]);
        EXPECT_EQ(Document::Filters::keyToText(t[i].key), QStringLiteral("aLi") + QLatin1Char(keys[i]));
        EXPECT_EQ(t[i].type, i == 8 || i == 9 ? 3 : 1) << names[i];
    }
    EXPECT_EQ(t[0].key, 0x614C6931u);
    EXPECT_EQ(&t, Lightning::paramTable()) << "built once";
}

TEST_F(LightningEffectTest, SettingsDefaultsValidationAndRoundTrip)
{
    activate();
    ASSERT_FALSE(filter->presetList().empty());
    EXPECT_EQ(current(), filter->presetList().front()) << "a first use: the first built-in preset";
    EXPECT_FALSE(current().StrikeType);
    EXPECT_TRUE(static_cast<QCheckBox*>(child("btnStrikeType"))->isChecked()) << "its bolt is added";

    // Once the group holds a value, missing keys take the settings defaults.
    SettingsGroupRW(filterSettings(), group()).setValue(QStringLiteral("RandomSeed"), 0);
    filter->ResetParams(group());
    const Lightning::Params d = Lightning::Params::defaults();
    EXPECT_EQ(current(), d) << "missing keys: the settings defaults";
    EXPECT_EQ(d.Size, 60);
    EXPECT_EQ(d.Color.rgba(), kWhite);
    EXPECT_TRUE(d.StrikeType && d.GlowType);
    EXPECT_EQ(d.GlowColor.rgba(), 0u);
    EXPECT_FALSE(static_cast<QCheckBox*>(child("btnStrikeType"))->isChecked()) << "both Blending boxes empty";
    EXPECT_FALSE(static_cast<QCheckBox*>(child("btnTypeColor"))->isChecked());

    struct Stored
    {
        const char* key;
        QVariant value;
        std::int32_t Lightning::Params::*field;
        std::int32_t expected;
    };
    const Stored stored[] = {
        {"Size", 0, &Lightning::Params::Size, 1},
        {"Sigma", 50, &Lightning::Params::Sigma, 40},
        {"Attenuation", 0, &Lightning::Params::Attenuation, 1},
        {"Curvature", -3, &Lightning::Params::Curvature, 0},
        {"RandomSeed", 12000, &Lightning::Params::RandomSeed, 9999},
        {"Halo", 41, &Lightning::Params::Halo, 40},
        {"Branching", 100, &Lightning::Params::Branching, 100},
    };
    {
        SettingsGroupRW g(filterSettings(), group());
        for (const Stored& s : stored)
            g.setValue(QLatin1String(s.key), s.value);
    }
    filter->ResetParams(group());
    for (const Stored& s : stored)
        EXPECT_EQ(current().*s.field, s.expected) << s.key;

    // Everything written comes back, colours with their alpha.
    current().Color = QColor::fromRgba(0xFFE2FAFFu);
    current().GlowColor = QColor::fromRgba(0x80102030u);
    current().StrikeType = false;
    current().BrCurvature = 7;
    const Lightning::Params written = current();
    filter->SaveParams(QStringLiteral("Filters/Other"));
    {
        SettingsGroupRO g(filterSettings(), QStringLiteral("Filters/Other"));
        EXPECT_EQ(g.value(QStringLiteral("Color")).toUInt(), 0xFFE2FAFFu);
        EXPECT_EQ(g.value(QStringLiteral("StrikeType")).type(), QVariant::Bool);
        EXPECT_EQ(g.allKeys().size(), 12) << "the lines are not kept in the settings";
    }
    current() = Lightning::Params::defaults();
    filter->ResetParams(QStringLiteral("Filters/Other"));
    EXPECT_EQ(current(), written);
}

TEST_F(LightningEffectTest, BuiltInPresetsComeFromTheResourceFile)
{
    activate();
    ASSERT_EQ(presets.count(), 10) << "nine built-in rows and the separator";
    ASSERT_EQ(filter->presetList().size(), 10u);
    const char* names[] = {"ZELTO Default", "ZELTO Delicate",  "ZELTO Thunderstorm", "ZELTO Pink",
                           "ZELTO Electric Arc", "ZELTO Curls", "ZELTO Artistic", "ZELTO Intense",
                           "ZELTO Light Strokes"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(presets.itemText(i), QLatin1String(names[i]));
        EXPECT_EQ(presets.itemData(i), QVariant(true));
        EXPECT_TRUE(filter->presetList()[std::size_t(i)].lines.empty());
    }
    const Lightning::Params& def = filter->presetList()[0];
    EXPECT_FALSE(def.StrikeType) << "the default preset adds its bolt to the background";
    EXPECT_TRUE(def.GlowType);
    Lightning::Params settingsDefaults = Lightning::Params::defaults();
    settingsDefaults.StrikeType = false;
    EXPECT_EQ(def, settingsDefaults) << "differs from the settings defaults in StrikeType only";
    const Lightning::Params& storm = filter->presetList()[2];
    EXPECT_EQ(storm.Size, 94);
    EXPECT_EQ(storm.Color.rgba(), 0xFFE2FAFFu);
    const Lightning::Params& arc = filter->presetList()[4];
    EXPECT_EQ(arc.Branching, 1);
    EXPECT_EQ(arc.Attenuation, 1);
    EXPECT_EQ(filter->presetList()[7].Color.rgba(), 0xFFFFFEEDu);
    EXPECT_FALSE(filter->presetList()[7].GlowType);

    // A first use shows the first row as it is; the settings defaults
    // match no row: the combo turns to edit mode.
    EXPECT_FALSE(presets.isEditable());
    current() = Lightning::Params::defaults();
    filter->ParamsToWidgets();
    EXPECT_TRUE(presets.isEditable());
    // Loading a preset keeps the lines and shows its values.
    current().lines = {Trunk{10, 10, 40, 90}};
    filter->OnLoadPreset(2);
    EXPECT_EQ(current().Size, 94);
    EXPECT_EQ(current().lines.size(), 1u);
    EXPECT_EQ(filter->paramRow("vSize")->value(), 94);
    EXPECT_FALSE(presets.isEditable()) << "the row matches again";
    EXPECT_EQ(filter->currentPresetIndex(), 2);
    EXPECT_FALSE(del.isEnabled()) << "a built-in row cannot be deleted";
    EXPECT_TRUE(filter->deferredUpdatePending());
    filter->OnLoadPreset(99);
    EXPECT_EQ(current().Size, 94) << "an index outside the list is ignored";

    // The window writes the built-ins back out and reads them in unchanged.
    QList<Preset> records;
    QFile file(QString::fromLatin1(Lightning::kPresetFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    ASSERT_TRUE(readPresetList(&file, records));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Document::Filters::PresetListWriter().write(&buffer, records, 3));
    buffer.seek(0);
    QList<Preset> again;
    ASSERT_TRUE(readPresetList(&buffer, again));
    ASSERT_EQ(again.size(), 9);
    for (int i = 0; i < 9; ++i) {
        Lightning::Params a = Lightning::Params::defaults(), b = a;
        a.readFrom(records[i]);
        b.readFrom(again[i]);
        EXPECT_EQ(a, b) << i;
        EXPECT_EQ(a, filter->presetList()[std::size_t(i)]) << i;
    }
}

TEST_F(LightningEffectTest, UserPresetsRoundTripThroughTheSettings)
{
    activate();
    current().Size = 33;
    current().GlowColor = QColor::fromRgba(0xFF00FF00u);
    current().lines = {Trunk{1, 2, 3, 4}};
    ToolFilter::appendPresetItem(&presets, QStringLiteral("Mine"), QVariant());
    filter->StorePreset(presets.count() - 1);
    EXPECT_TRUE(filter->presetList().back().lines.empty()) << "a stored preset never carries lines";
    current().Size = 44;
    ToolFilter::appendPresetItem(&presets, QStringLiteral("Yours"), QVariant());
    filter->StorePreset(presets.count() - 1);
    filter->StorePreset(-1);
    EXPECT_EQ(filter->presetList().size(), 12u);

    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 2);
    EXPECT_EQ(user[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(user[0].version, QStringLiteral("1.1"));
    EXPECT_EQ(user[1].getInt((*Lightning::paramTable())[0].key, 0), 44);
    EXPECT_EQ(user[0].getUInt((*Lightning::paramTable())[10].key, 0), 0xFF00FF00u);

    // Saved as leaving the effect saves them, they come back as user rows.
    ToolFilter::SavePresetsToSettings(group(), user);
    filter->ResetParams(group());
    ASSERT_EQ(presets.count(), 12);
    EXPECT_EQ(presets.itemText(10), QStringLiteral("Mine"));
    EXPECT_FALSE(presets.itemData(10).isValid());
    EXPECT_EQ(filter->presetList()[10].Size, 33);
    EXPECT_EQ(filter->presetList()[11].Size, 44);

    // Replacing the user rows (as the window's import does, through the
    // framework's virtual): one record left, read over the defaults.
    Preset only;
    only.setName(QStringLiteral("Only"));
    only.setInt((*Lightning::paramTable())[1].key, 77);
    ToolFilter& framework = *filter;
    framework.SetUserPresets(QList<Preset>{only});
    ASSERT_EQ(presets.count(), 11);
    EXPECT_EQ(presets.itemText(10), QStringLiteral("Only"));
    EXPECT_EQ(filter->presetList().size(), 11u);
    EXPECT_EQ(filter->presetList()[10].Branching, 77);
    EXPECT_EQ(filter->presetList()[10].Size, 60);
    EXPECT_EQ(current().Branching, 77) << "the last row is loaded";

    // An imported record out of range is held to the ranges, so that after
    // a run the parameters compare equal to the last run's.
    Preset wild;
    wild.setName(QStringLiteral("Wild"));
    wild.setInt((*Lightning::paramTable())[2].key, 500);
    wild.setInt((*Lightning::paramTable())[11].key, -7);
    filter->SetUserPresets(QList<Preset>{only, wild});
    EXPECT_EQ(filter->presetList()[11].Sigma, 40);
    EXPECT_EQ(filter->presetList()[11].RandomSeed, 0);
    EXPECT_EQ(filter->presetList()[11].Branching, 77) << "read over the record before it";
    EXPECT_EQ(current().Sigma, 40);
    filter->SetUserPresets(QList<Preset>{only});
    filter->DeletePreset(10);
    filter->DeletePreset(40);
    EXPECT_EQ(filter->presetList().size(), 10u);
}

TEST_F(LightningEffectTest, PresetGroupsOfTheOlderSettingsLayoutBecomeUserRows)
{
    // No "versionPreset": each group under Presets is a preset named after
    // it, in name order, its values held to the ranges.
    seams.settings.setValue(QStringLiteral("Filters/Lightning/Presets/Old Storm/Size"), 20);
    seams.settings.setValue(QStringLiteral("Filters/Lightning/Presets/Old Storm/Sigma"), 500);
    seams.settings.setValue(QStringLiteral("Filters/Lightning/Presets/Arc/Branching"), 3);
    seams.settings.setValue(QStringLiteral("Filters/Lightning/Presets/Arc/GlowColor"), 0xFF102030u);
    activate();
    ASSERT_EQ(presets.count(), 12) << "nine built-in rows, the separator and two user rows";
    ASSERT_EQ(filter->presetList().size(), 12u);
    EXPECT_EQ(presets.itemText(10), QStringLiteral("Arc"));
    EXPECT_EQ(presets.itemText(11), QStringLiteral("Old Storm"));
    EXPECT_FALSE(presets.itemData(10).isValid());
    EXPECT_FALSE(presets.itemData(11).isValid());
    EXPECT_EQ(filter->presetList()[10].Branching, 3);
    EXPECT_EQ(filter->presetList()[10].GlowColor.rgba(), 0xFF102030u);
    EXPECT_EQ(filter->presetList()[11].Size, 20);
    EXPECT_EQ(filter->presetList()[11].Sigma, 40);
    EXPECT_TRUE(filter->presetList()[11].lines.empty());

    // A key a group lacks takes the settings default, not the value of the
    // row before it (the last built-in row, or "Arc").
    const Lightning::Params defaults = Lightning::Params::defaults();
    for (std::size_t row : {10u, 11u}) {
        SCOPED_TRACE(presets.itemText(int(row)).toStdString());
        const Lightning::Params& p = filter->presetList()[row];
        EXPECT_EQ(p.Halo, defaults.Halo);
        EXPECT_EQ(p.Curvature, defaults.Curvature);
        EXPECT_EQ(p.Attenuation, defaults.Attenuation);
        EXPECT_EQ(p.Color.rgba(), defaults.Color.rgba());
        EXPECT_EQ(p.StrikeType, defaults.StrikeType);
        EXPECT_EQ(p.RandomSeed, defaults.RandomSeed);
    }
    EXPECT_EQ(filter->presetList()[10].Size, defaults.Size);
    EXPECT_EQ(filter->presetList()[11].Branching, defaults.Branching);
    EXPECT_EQ(filter->presetList()[11].GlowColor.rgba(), defaults.GlowColor.rgba());
}

TEST_F(LightningEffectTest, DocumentKeepsLinesAndValuesAcrossUndo)
{
    activate();
    current().lines = {Trunk{10, 20, 30, 90}, Trunk{30, 90, 12, 140}};
    current().Halo = 3;
    current().Color = QColor::fromRgba(0xFFFFE4FDu);
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    const Lightning::Params stored = current();

    current().lines.clear();
    current().Halo = 30;
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();

    ws->Undo();
    EXPECT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(current(), stored) << "the older step kept its own copy";
    EXPECT_TRUE(filter->IsSameAsLastRun()) << "reading a document sets both records";
    EXPECT_EQ(filter->lineSetCombo()->currentIndex(), 0) << "lines came back: Custom";

    // A line moved by one pixel is a difference even with equal values.
    current().lines.front().x1 += 1;
    EXPECT_FALSE(filter->IsSameAsLastRun());
    filter->RememberLastRun();
    EXPECT_TRUE(filter->IsSameAsLastRun());

    // A document without the key: the lines go, the values stay.
    auto empty = makeWorkSpace(32, 32);
    EXPECT_FALSE(filter->ParamsFromDocument(*empty->document()));
    EXPECT_TRUE(current().lines.empty());
    EXPECT_EQ(current().Halo, 3);
    EXPECT_EQ(filter->lineSetCombo()->currentIndex(), filter->lineSetCombo()->count() - 1);

    // Something else under the key is refused, and nothing is written.
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
    slot->detach();
    (*slot)->setValue(Lightning::kShortName, QVariant(5));
    EXPECT_FALSE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    EXPECT_FALSE(filter->ParamsFromDocument(*ws->document()));
}

TEST_F(LightningEffectTest, PanelShowsValuesAndSlotsEditThem)
{
    activate();
    QWidget* panel = filter->CreateParamsWidget();
    EXPECT_EQ(panel, filter->CreateParamsWidget()) << "built once";
    EXPECT_EQ(panel->objectName(), QStringLiteral("Lighting"));
    for (const char* name : {"grpStrike", "grpBranch", "grpGlow", "vColor", "vGlowColor", "btnRandom", "vRandomSeed",
                             "vLineSet", "frame", "frame_2"})
        EXPECT_TRUE(child(name)) << name;
    EXPECT_EQ(static_cast<QSpinBox*>(child("vRandomSeed"))->maximum(), 9999);

    struct Edit
    {
        const char* row;
        void (Lightning::*slot)(int);
        std::int32_t Lightning::Params::*field;
    };
    const Edit edits[] = {
        {"vSize", &Lightning::OnSizeChanged, &Lightning::Params::Size},
        {"vBranching", &Lightning::OnBranchingChanged, &Lightning::Params::Branching},
        {"vSigma", &Lightning::OnSigmaChanged, &Lightning::Params::Sigma},
        {"vHalo", &Lightning::OnHaloChanged, &Lightning::Params::Halo},
        {"vCurvature", &Lightning::OnCurvatureChanged, &Lightning::Params::Curvature},
        {"vBrCurvature", &Lightning::OnBrCurvatureChanged, &Lightning::Params::BrCurvature},
        {"vAttenuation", &Lightning::OnAttenuationChanged, &Lightning::Params::Attenuation},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.row);
        seams.clock.advance(1000);
        ASSERT_FALSE(filter->deferredUpdatePending());
        (filter.get()->*e.slot)(current().*e.field);
        EXPECT_FALSE(filter->deferredUpdatePending()) << "an unchanged value asks for no update";
        (filter.get()->*e.slot)(7);
        EXPECT_EQ(current().*e.field, 7);
        EXPECT_TRUE(filter->deferredUpdatePending());
        // A row's final value reaches the same slot.
        QMetaObject::invokeMethod(child(e.row), "finalizedValue", Q_ARG(int, 9));
        EXPECT_EQ(current().*e.field, 9);
    }
    EXPECT_TRUE(presets.isEditable()) << "edits mark the preset edited";

    // Blending boxes have the inverse sense; colours travel as 0xAARRGGBB.
    static_cast<QCheckBox*>(child("btnStrikeType"))->setChecked(true);
    EXPECT_FALSE(current().StrikeType);
    static_cast<QCheckBox*>(child("btnTypeColor"))->setChecked(true);
    EXPECT_FALSE(current().GlowType);
    QMetaObject::invokeMethod(child("vGlowColor"), "setColor", Q_ARG(int, int(0x80FF0000u)));
    EXPECT_EQ(current().GlowColor.rgba(), 0x80FF0000u);

    // Values to the panel, silently.
    current().Size = 55;
    current().StrikeType = true;
    filter->ParamsToWidgets();
    EXPECT_EQ(filter->paramRow("vSize")->value(), 55);
    EXPECT_FALSE(static_cast<QCheckBox*>(child("btnStrikeType"))->isChecked());
    EXPECT_EQ(current().Size, 55);

    // The seed button draws the next seed from its own state.
    filter->setRandomButtonState(12345u);
    const std::uint32_t next = 12345u * 214013u + 2531011u;
    filter->OnBtnRandomClicked();
    EXPECT_EQ(current().RandomSeed, int((next >> 16) & 0x7FFF) % 10000);
    EXPECT_EQ(static_cast<QSpinBox*>(child("vRandomSeed"))->value(), current().RandomSeed);

    // The window may destroy the panel: the filter carries on without it and
    // builds a new one on the next request.
    filter->lineSetCombo()->setCurrentIndex(0);
    delete panel;
    filter->ParamsToWidgets();
    filter->Retranslate();
    filter->OnBtnRandomClicked();
    EXPECT_EQ(filter->paramRow("vSize"), nullptr);
    QWidget* again = filter->CreateParamsWidget();
    ASSERT_TRUE(again);
    EXPECT_EQ(filter->lineSetCombo()->currentIndex(), filter->lineSetCombo()->count() - 1) << "Clear All";
    filter->ParamsToWidgets();
    EXPECT_EQ(filter->paramRow("vSize")->value(), 55);
}

TEST_F(LightningEffectTest, LineSetComboLoadsClearsAndFollowsEdits)
{
    activate();
    QComboBox* sets = filter->lineSetCombo();
    ASSERT_EQ(sets->count(), 12);
    EXPECT_EQ(sets->itemData(0), QVariant(QStringLiteral("user")));
    EXPECT_EQ(sets->itemData(3), QVariant(QStringLiteral("03.xml")));
    EXPECT_EQ(sets->itemData(10), QVariant(QStringLiteral("10.xml")));
    EXPECT_EQ(sets->itemText(10), QStringLiteral("ZELTO Example 10"));
    EXPECT_EQ(sets->itemData(11), QVariant(QStringLiteral("noline")));
    EXPECT_EQ(sets->currentIndex(), 11);

    sets->setCurrentIndex(3);
    EXPECT_EQ(current().lines.size(), 326u) << "set 03 replaces the lines";
    EXPECT_EQ(sets->currentIndex(), 3) << "the row stays current";
    const TrunkList loaded = current().lines;
    for (const Trunk& t : loaded) {
        EXPECT_TRUE(t.x1 >= 0 && t.x1 < 320 && t.y1 >= 0 && t.y1 < 240);
        EXPECT_TRUE(t.x1 != t.x2 || t.y1 != t.y2);
    }
    sets->setCurrentIndex(0);
    sets->setCurrentIndex(3);
    EXPECT_EQ(current().lines, loaded) << "loading a set twice gives the same lines";

    // Editing by hand switches to Custom, erasing the last line to Clear All.
    NodeInfo begin;
    begin.kind = NodeInfo::Begin;
    QAction* direction = filter->directionAction();
    ASSERT_TRUE(direction);
    direction->setChecked(true);
    filter->OnToolPaletteTriggered(direction);
    NodeInfo p = begin;
    p.x = 10;
    p.y = 10;
    filter->OnNewPoint(p);
    p.kind = NodeInfo::Continue;
    p.x = 60;
    p.y = 80;
    filter->OnNewPoint(p);
    p.kind = NodeInfo::End;
    filter->OnNewPoint(p);
    EXPECT_EQ(current().lines.size(), loaded.size() + 1);
    EXPECT_EQ(sets->currentIndex(), 0);

    // Clear All: one edit step that also drops the result flag.
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->setHaveResult(true);
    ws->TransactionCommit();
    sets->setCurrentIndex(11);
    EXPECT_TRUE(current().lines.empty());
    EXPECT_FALSE(filter->readHaveResult());
    ws->Undo();
    filter->ParamsFromDocument(*ws->document());
    EXPECT_EQ(current().lines.size(), loaded.size() + 1) << "one undo step brings the lines back";
    EXPECT_TRUE(filter->readHaveResult());
}

// A full run as the effect window starts it: a built-in set, Run, commit.
TEST_F(LightningEffectTest, FullRunCommitsTheBoltsAndLeavesTheRestOfTheImage)
{
    activate();
    filter->lineSetCombo()->setCurrentIndex(4);
    ASSERT_EQ(current().lines.size(), 246u);
    seams.clock.advance(1000); // the update the loading asked for
    ASSERT_FALSE(filter->StartEvaluation(true, false));
    ASSERT_TRUE(waitFor([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(filter->readHaveResult());
    EXPECT_TRUE(filter->IsSameAsLastRun());

    const Layer::ptr_t* layer = ws->document()->findLayer(1);
    const DataStorage::PixelPlane& out = (*layer)->plane();
    const QImage image = toImage(out);
    saveArtifact(image, "lightning_full_run_set04.png");
    // Set 04 spans x 0.464..0.823 and y 0.040..0.483 of the frame: the
    // picture changes there and keeps its value far away from it.
    int changed = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            changed += qRed(image.pixel(x, y)) != 40;
    EXPECT_GT(changed, 200);
    for (const QPoint& far : {QPoint(5, 230), QPoint(20, 20), QPoint(315, 235), QPoint(60, 200)})
        EXPECT_EQ(qRed(image.pixel(far)), 40) << far.x() << "," << far.y();
    ws->Undo();
    EXPECT_EQ(FiltersTest::pixelAt((*ws->document()->findLayer(1))->plane(), 2, 200, 60), 40);
}

// With the English catalogue the rows, tools and captions show their
// display texts; the line-set rows are found by their item data.
TEST_F(LightningEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    QComboBox* sets = filter->lineSetCombo();
    EXPECT_EQ(sets->itemText(3), QStringLiteral("Sample 3"));
    EXPECT_EQ(sets->itemText(11), QStringLiteral("Clear All"));
    EXPECT_EQ(filter->directionAction()->text(), QStringLiteral("Direction"));
    EXPECT_EQ(filter->eraserAction()->text(), QStringLiteral("Eraser"));
    EXPECT_TRUE(filter->eraserAction()->statusTip().contains(QStringLiteral("Use this tool to delete")));
    EXPECT_EQ(static_cast<QGroupBox*>(child("grpStrike"))->title(), QStringLiteral("Main Bolt"));
    EXPECT_EQ(static_cast<QCheckBox*>(child("btnTypeColor"))->text(), QStringLiteral("Brightness"));
    english.uninstall();
    filter->Retranslate();
    EXPECT_EQ(sets->itemText(3), QStringLiteral("ZELTO Example 3"));
}
