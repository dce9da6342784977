// The water effect as the program registers it: its parameter table, the
// record's ranges, preset text and document holder, the values through the
// settings, the presets and the document, the panel, and the horizon tool
// with the relation between its angle and the horizon row.

#include "RegisteredEffectTest.h"

#include "filters/water/Water.h"

#include "document/model/DocumentData.h"
#include "document/model/MetaData.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

#include <cmath>
#include <limits>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

// NWave .. B in table order.
std::vector<int> valuesOf(const WaterParams& p)
{
    return {p.nWave, p.amplitude, p.waveLength, p.direction, p.dispersal, p.deep, p.gls, p.p0, p.p1, p.b};
}

WaterParams withValues(const std::vector<int>& v, std::uint32_t sun = 0xFFFFFFDCu, std::uint32_t water = 0xFF4DBAA1u)
{
    WaterParams p;
    int* fields[10] = {&p.nWave, &p.amplitude, &p.waveLength, &p.direction, &p.dispersal,
                       &p.deep,  &p.gls,       &p.p0,         &p.p1,        &p.b};
    for (int i = 0; i < 10; ++i)
        *fields[i] = v[std::size_t(i)];
    p.sunColor.setRgba(sun);
    p.waterColor.setRgba(water);
    return p;
}

NodeInfo node(std::uint32_t kind, double y)
{
    NodeInfo n;
    n.kind = kind;
    n.x = 10;
    n.y = y;
    return n;
}

class WaterEffectTest : public RegisteredEffectTest<Water>
{
protected:
    WaterEffectTest() : RegisteredEffectTest({64, 48, EffectTest::Setup::Checkable}) {}
    const WaterParams& current() { return filter->currentParams(); }
    const QString group = QStringLiteral("Filters/Water");
};

} // namespace

TEST(WaterTable, TwelveIntegerRowsWithTheirScriptKeys)
{
    const ParamTable* table = Water::presetParamTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 12);
    const char* names[12] = {"NWave", "Amplitude", "WaveLength", "Direction", "Dispersal", "Deep",
                             "Gls",   "P0",        "P1",         "B",         "SunColor",  "WaterColor"};
    const char* keys[12] = {"aWa1", "aWa2", "aWa3", "aWa4", "aWa5", "aWa6",
                            "aWa7", "aWa8", "aWa9", "aWaA", "aWaB", "aWaC"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ((*table)[i].name, names[i]);
        EXPECT_EQ((*table)[i].type, 1) << names[i];
        EXPECT_EQ(keyToText((*table)[i].key), QString::fromLatin1(keys[i]));
    }
    EXPECT_EQ((*table)[0].key, 1633116465u);
    EXPECT_EQ((*table)[9].key, 1633116481u);
    EXPECT_EQ(Water::presetParamTable(), table);
}

TEST(WaterParamsRecord, ClampKeepsEveryValueInItsRangeAndLeavesColours)
{
    struct Case
    {
        const char* what;
        void (*set)(WaterParams&);
        bool (*holds)(const WaterParams&);
    };
    const Case cases[] = {
        {"wave count above", [](WaterParams& p) { p.nWave = 25; }, [](const WaterParams& p) { return p.nWave == 20; }},
        {"huge wave count", [](WaterParams& p) { p.nWave = 1 << 30; },
         [](const WaterParams& p) { return p.nWave == 20; }},
        {"negative wave count", [](WaterParams& p) { p.nWave = -4; },
         [](const WaterParams& p) { return p.nWave == 0; }},
        {"height 0", [](WaterParams& p) { p.amplitude = 0; }, [](const WaterParams& p) { return p.amplitude == 1; }},
        {"length 0", [](WaterParams& p) { p.waveLength = 0; },
         [](const WaterParams& p) { return p.waveLength == 1; }},
        {"direction below", [](WaterParams& p) { p.direction = -1; },
         [](const WaterParams& p) { return p.direction == 0; }},
        {"dispersal above", [](WaterParams& p) { p.dispersal = 91; },
         [](const WaterParams& p) { return p.dispersal == 90; }},
        {"brightness above", [](WaterParams& p) { p.gls = 120; }, [](const WaterParams& p) { return p.gls == 99; }},
        {"horizontal shift", [](WaterParams& p) { p.p1 = 181; }, [](const WaterParams& p) { return p.p1 == 180; }},
        {"angle below", [](WaterParams& p) { p.horizonAngle = -3.f; },
         [](const WaterParams& p) { return p.horizonAngle == 0.f; }},
        {"angle above", [](WaterParams& p) { p.horizonAngle = 90.5f; },
         [](const WaterParams& p) { return p.horizonAngle == 90.f; }},
        {"angle NaN", [](WaterParams& p) { p.horizonAngle = std::numeric_limits<float>::quiet_NaN(); },
         [](const WaterParams& p) { return p.horizonAngle == 0.f; }},
        {"colours stay", [](WaterParams& p) { p.waterColor.setRgba(0x01020304u); },
         [](const WaterParams& p) { return waterColourValue(p.waterColor) == 0x01020304u; }},
    };
    for (const Case& c : cases) {
        WaterParams p = WaterParams::defaults();
        c.set(p);
        p.clamp();
        EXPECT_TRUE(c.holds(p)) << c.what;
    }
}

TEST(WaterParamsRecord, EqualityTellsAnInvalidColourFromBlack)
{
    WaterParams a;
    WaterParams b = a;
    EXPECT_EQ(a, b);
    b.waterColor = QColor(Qt::black);
    EXPECT_NE(a, b);
    b = a;
    b.horizonAngle = 45.5f;
    EXPECT_NE(a, b) << "the angle counts for a render";
}

TEST(WaterParamsRecord, PresetTextHoldsTheTwelveKeysAndNoAngle)
{
    WaterParams p = withValues({13, 9, 42, 97, 50, 65, 85, 80, 110, 95}, 0xFFFFFFDCu, 0xFFD0F3FFu);
    p.horizonAngle = 33.f;
    ParamSet set;
    p.writeTo(set);
    QString text;
    set.toString(text);
    EXPECT_TRUE(text.contains(QStringLiteral("4294967260"))) << text.toStdString();
    EXPECT_EQ(set.getUInt(fourCharCode("aWaB"), 0), 4294967260u);
    EXPECT_EQ(set.getInt(fourCharCode("aWaA"), 0), 95);

    // Read back over a record that has other values: each key replaces,
    // the angle stays.
    WaterParams back = withValues({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0);
    back.horizonAngle = 12.f;
    back.readFrom(set);
    EXPECT_EQ(valuesOf(back), valuesOf(p));
    EXPECT_EQ(back.waterColor, p.waterColor);
    EXPECT_EQ(back.horizonAngle, 12.f);

    // A set without a key keeps the record's value for it.
    ParamSet partial;
    partial.setInt(fourCharCode("aWa2"), 77);
    WaterParams kept = p;
    kept.readFrom(partial);
    EXPECT_EQ(kept.amplitude, 77);
    EXPECT_EQ(kept.nWave, 13);
    EXPECT_EQ(kept.sunColor, p.sunColor);
}

TEST(WaterParamsHolder, DetachCopiesOnlyASharedHolder)
{
    VariantDataHolder::ptr_t held(new WaterParamsHolder);
    WaterParamsHolder* alone = WaterParamsHolder::detach(held);
    EXPECT_EQ(alone, held.get()) << "an unshared holder is written in place";

    VariantDataHolder::ptr_t other = held;
    alone->params.nWave = 3;
    WaterParamsHolder* copy = WaterParamsHolder::detach(held);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, other.get());
    EXPECT_EQ(copy->params.nWave, 3);
    copy->params.nWave = 7;
    EXPECT_EQ(static_cast<WaterParamsHolder*>(other.get())->params.nWave, 3) << "the other owner keeps its values";

    VariantDataHolder::ptr_t none;
    EXPECT_EQ(WaterParamsHolder::detach(none), nullptr);
}

TEST(WaterParamsHolder, ConversionsAnswerNoSlotForOtherValues)
{
    // Writing through the answer for one foreign value must not show up in
    // the answer for another.
    QVariant number(5), text(QStringLiteral("x")), empty;
    VariantDataHolder::ptr_t* slot = WaterParamsHolder::slotForWrite(&number);
    EXPECT_EQ(slot, nullptr);
    if (slot)
        *slot = VariantDataHolder::ptr_t(new WaterParamsHolder);
    EXPECT_EQ(WaterParamsHolder::slotForWrite(&text), nullptr);
    EXPECT_FALSE(WaterParamsHolder::slot(text));
    EXPECT_FALSE(WaterParamsHolder::slot(empty));

    // A stored holder: the writable slot is the variant's own pointer.
    QVariant stored = VariantDataHolder::toVariant(VariantDataHolder::ptr_t(new WaterParamsHolder));
    VariantDataHolder::ptr_t* own = WaterParamsHolder::slotForWrite(&stored);
    ASSERT_TRUE(own);
    ASSERT_TRUE(*own);
    static_cast<WaterParamsHolder*>(own->get())->params.gls = 12;
    EXPECT_EQ(static_cast<const WaterParamsHolder*>(WaterParamsHolder::slot(stored).get())->params.gls, 12);
}

TEST(WaterHorizon, RowAndAngleFollowEachOther)
{
    struct Case
    {
        double y;
        int height;
        float angle;
    };
    const Case releases[] = {{500, 1001, 45.f}, {0, 1001, 26.565051f}, {1000, 1001, 90.f}};
    for (const Case& c : releases)
        EXPECT_NEAR(Water::angleForRow(c.y, c.height), c.angle, 1e-4) << c.y;
    // The double cotangent of 45 degrees is a hair above 1.
    EXPECT_EQ(Water::horizonRow(45.f, 801), 399);
    EXPECT_EQ(Water::horizonRow(90.f, 801), 800);
    EXPECT_EQ(Water::horizonRow(Water::angleForRow(500, 1001), 1001), 499);
    EXPECT_EQ(Water::horizonRow(0.f, 100), -1) << "looking straight down puts the horizon above the picture";
}

TEST_F(WaterEffectTest, SettingsLoadClampedAndNeverCarryTheAngle)
{
    activate();
    EXPECT_EQ(valuesOf(current()), (std::vector<int>{10, 20, 70, 100, 60, 45, 85, 80, 110, 35}));
    EXPECT_EQ(waterColourValue(current().waterColor), 0xFF4DBAA1u);
    EXPECT_EQ(combo.currentIndex(), 0) << "the defaults are the first preset";

    seams.settings.setValue(group + QStringLiteral("/NWave"), 25);
    seams.settings.setValue(group + QStringLiteral("/Amplitude"), 0);
    seams.settings.setValue(group + QStringLiteral("/Gls"), 120);
    seams.settings.setValue(group + QStringLiteral("/Direction"), -7);
    filter->currentParams().horizonAngle = 33.f;
    filter->ResetParams(group);
    EXPECT_EQ(current().nWave, 20);
    EXPECT_EQ(current().amplitude, 1);
    EXPECT_EQ(current().gls, 99);
    EXPECT_EQ(current().direction, 0);
    EXPECT_EQ(current().horizonAngle, 33.f) << "loading settings keeps the angle";

    filter->SaveParams(group);
    EXPECT_EQ(seams.settings.value(group + QStringLiteral("/SunColor")).toUInt(), 0xFFFFFFDCu);
    for (const QString& key : seams.settings.allKeys())
        EXPECT_FALSE(key.contains(QStringLiteral("ngle"), Qt::CaseInsensitive)) << key.toStdString();
}

TEST_F(WaterEffectTest, BuiltInPresetsFillTheComboAndKeepTheAngle)
{
    activate();
    ASSERT_EQ(combo.count(), 12);
    ASSERT_EQ(filter->presetList().size(), combo.count());
    EXPECT_TRUE(combo.itemText(11).isEmpty()) << "the separator";
    struct Row
    {
        int index;
        const char* name;
        std::vector<int> values;
        std::uint32_t water;
    };
    const Row rows[] = {
        {0, "ZELTO Default", {10, 20, 70, 100, 60, 45, 85, 80, 110, 35}, 0xFF4DBAA1u},
        {2, "ZELTO Transparent Ripples", {19, 11, 42, 97, 69, 6, 85, 80, 102, 95}, 0xFFD0F3FFu},
        {9, "ZELTO Bright Water", {2, 53, 89, 88, 34, 90, 85, 80, 102, 74}, 0xFFBCDCE5u},
        {10, "ZELTO Reflective", {2, 2, 85, 110, 12, 90, 85, 80, 102, 0}, 0xFFBCDCE5u},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(combo.itemText(r.index), QString::fromLatin1(r.name));
        const WaterParams& p = filter->presetList()[r.index];
        EXPECT_EQ(valuesOf(p), r.values) << r.name;
        EXPECT_EQ(waterColourValue(p.waterColor), r.water) << r.name;
        EXPECT_EQ(waterColourValue(p.sunColor), 0xFFFFFFDCu) << r.name;
        EXPECT_EQ(p.horizonAngle, 0.f) << "presets carry no angle";
    }

    filter->currentParams().horizonAngle = 61.f;
    filter->OnLoadPreset(9);
    EXPECT_EQ(valuesOf(current()), rows[2].values);
    EXPECT_EQ(current().horizonAngle, 61.f) << "choosing a preset keeps the horizon";
    EXPECT_EQ(filter->paramRow("vNWave")->value(), 2);
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_FALSE(remove.isEnabled()) << "a built-in preset cannot be deleted";
    for (int bad : {-1, 12, 99}) {
        filter->OnLoadPreset(bad);
        EXPECT_EQ(filter->currentPresetIndex(), 9) << bad;
    }

    // Whatever the angle, values equal to a preset select it; the
    // separator's record is never matched.
    filter->currentParams() = filter->presetList()[2];
    filter->currentParams().horizonAngle = 80.f;
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), 2);
    filter->currentParams() = filter->presetList()[11];
    filter->ParamsToWidgets();
    EXPECT_NE(combo.currentIndex(), 11);
}

TEST_F(WaterEffectTest, UserPresetsStoreExportAndImportClamped)
{
    activate();
    filter->currentParams() = withValues({5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    filter->currentParams().horizonAngle = 70.f;
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
    filter->StorePreset(combo.count() - 1);
    ASSERT_EQ(filter->presetList().size(), combo.count());
    EXPECT_EQ(filter->presetList().back().horizonAngle, 0.f);
    filter->OnLoadPreset(combo.count() - 1);
    EXPECT_TRUE(remove.isEnabled()) << "a user preset can be deleted";

    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 1);
    EXPECT_EQ(user[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(user[0].version, QStringLiteral("1.1"));
    EXPECT_EQ(user[0].getInt(fourCharCode("aWa9"), 0), 13);

    // Imported values come in as a render would see them; a key missing
    // from the second record carries the first one's value over.
    Preset wild, partial;
    wild.setName(QStringLiteral("Wild"));
    wild.setInt(fourCharCode("aWa1"), 100000);
    wild.setInt(fourCharCode("aWa2"), -5);
    wild.setInt(fourCharCode("aWa7"), 400);
    partial.setName(QStringLiteral("Partial"));
    partial.setInt(fourCharCode("aWa3"), 33);
    filter->SetUserPresets({wild, partial});
    ASSERT_EQ(combo.count(), 14);
    ASSERT_EQ(filter->presetList().size(), 14);
    const WaterParams& imported = filter->presetList()[12];
    EXPECT_EQ(imported.nWave, 20);
    EXPECT_EQ(imported.amplitude, 1);
    EXPECT_EQ(imported.gls, 99);
    EXPECT_EQ(filter->presetList()[13].nWave, 20);
    EXPECT_EQ(filter->presetList()[13].waveLength, 33);
    EXPECT_EQ(combo.currentIndex(), 13);
    EXPECT_EQ(current().waveLength, 33);
    EXPECT_EQ(current().horizonAngle, 70.f);

    filter->DeletePreset(13);
    combo.removeItem(13);
    EXPECT_EQ(filter->presetList().size(), combo.count());

    // Five user rows, then three imported: the first three are renamed,
    // the last two go with their records.
    for (int i = 0; i < 4; ++i) {
        ToolFilter::appendPresetItem(&combo, QStringLiteral("Extra %1").arg(i), QVariant());
        filter->StorePreset(combo.count() - 1);
    }
    ASSERT_EQ(combo.count(), 17);
    QList<Preset> three;
    for (int i = 0; i < 3; ++i) {
        Preset p;
        p.setName(QStringLiteral("New %1").arg(i));
        p.setInt(fourCharCode("aWaA"), 10 * i);
        three.append(p);
    }
    filter->SetUserPresets(three);
    ASSERT_EQ(combo.count(), 15);
    ASSERT_EQ(filter->presetList().size(), 15);
    EXPECT_EQ(combo.itemText(10), QStringLiteral("ZELTO Reflective")) << "the built-in rows stay";
    EXPECT_TRUE(combo.itemText(11).isEmpty()) << "and the separator";
    EXPECT_EQ(combo.itemText(14), QStringLiteral("New 2"));
    EXPECT_EQ(filter->presetList()[14].b, 20);
    EXPECT_EQ(combo.currentIndex(), 14);
    EXPECT_EQ(current().b, 20);
}

TEST_F(WaterEffectTest, EveryBuiltInPresetRoundTripsThroughSettingsPresetTextAndDocument)
{
    // The angle goes to the document only; everything else everywhere.
    RecordTrip<WaterParams> trip;
    trip.wipeSettings = [](WaterParams& p, const WaterParams& loaded) {
        p = withValues({0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 0);
        p.horizonAngle = loaded.horizonAngle;
    };
    trip.expectKept = [](const WaterParams& got, const WaterParams& loaded, const std::string& what) {
        EXPECT_EQ(got, loaded) << what;
    };
    trip.writePreset = [](const WaterParams& p, Preset& preset) { p.writeTo(preset); };
    trip.readPreset = [](const Preset& parsed, const WaterParams& loaded) {
        WaterParams back = withValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0);
        back.readFrom(parsed);
        back.horizonAngle = loaded.horizonAngle;
        return back;
    };
    trip.wipeDocument = [](WaterParams& p) { p = WaterParams(); };
    activate();
    for (int row = 0; row < 11; ++row) {
        filter->OnLoadPreset(row);
        filter->currentParams().horizonAngle = 20.f + float(row);
        expectRecordRoundTrips(row, trip);
    }
}

TEST_F(WaterEffectTest, DocumentVersionsKeepTheirOwnRecords)
{
    activate();
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->currentParams().nWave = 4;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->currentParams().nWave = 9;
    filter->currentParams().horizonAngle = 70.f;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();

    ASSERT_TRUE(ws->canUndo());
    ws->Undo();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(current().nWave, 4) << "the older version kept its values";
    EXPECT_EQ(current().horizonAngle, 45.f);
    EXPECT_EQ(filter->horizonRow(), Water::horizonRow(45.f, 48));

    // A stored angle out of range comes back clamped; no record at all
    // changes nothing.
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->currentParams().horizonAngle = 95.f;
    filter->currentParams().nWave = 60;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(current().horizonAngle, 90.f);
    EXPECT_EQ(current().nWave, 20);
    auto other = makeWorkSpace(20, 20);
    filter->currentParams().gls = 3;
    EXPECT_FALSE(filter->ParamsFromDocument(*other->document()));
    EXPECT_EQ(current().gls, 3);
}

TEST_F(WaterEffectTest, PanelRowsSetTheValuesAndAlwaysMarkThePresetEdited)
{
    activate();
    ASSERT_FALSE(filter->deferredUpdatePending());
    GUI::Param* nwave = filter->paramRow("vNWave");
    ASSERT_TRUE(nwave);
    emit nwave->finalizedValue(current().nWave);
    EXPECT_FALSE(filter->deferredUpdatePending()) << "the same value schedules no preview";
    EXPECT_TRUE(combo.isEditable()) << "but marks the preset edited";

    struct Edit
    {
        const char* row;
        int value;
        int WaterParams::*field;
    };
    for (const Edit& e : {Edit{"vNWave", 17, &WaterParams::nWave}, Edit{"vB", 3, &WaterParams::b},
                          Edit{"vGls", 50, &WaterParams::gls}, Edit{"vP1", 170, &WaterParams::p1}}) {
        GUI::Param* row = filter->paramRow(e.row);
        ASSERT_TRUE(row) << e.row;
        row->setValue(e.value);
        emit row->finalizedValue(e.value);
        EXPECT_EQ(current().*e.field, e.value) << e.row;
    }
    EXPECT_TRUE(filter->deferredUpdatePending());
    GUI::colorButton* water = filter->colourButton("vWaterColor");
    ASSERT_TRUE(water);
    emit water->valueChanged(int(0xFF102030u));
    EXPECT_EQ(waterColourValue(current().waterColor), 0xFF102030u);

    // The pages and their rows as the panel lays them out.
    QTabWidget* tabs = filter->tabWidget();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Waves"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Glare"));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(filter->paramRow("vB")));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(filter->colourButton("vSunColor")));
    EXPECT_EQ(filter->paramRow("vGls")->maximum(), 99);

    panel->resize(240, 400);
    panel->show();
    EXPECT_TRUE(panel->grab().toImage().save(QStringLiteral(ZELTO_ARTIFACTS_DIR "/water_panel.png")));
}

TEST_F(WaterEffectTest, HorizonToolSetsTheAngleOnlyAtRelease)
{
    activate();
    FakePalette palette;
    filter->BuildToolPalette(&palette);
    filter->Retranslate();
    auto choose = [&](std::uint32_t id) {
        QAction* action = filter->toolActionById(id);
        ASSERT_TRUE(action) << id;
        action->setChecked(true);
        emit palette.actionTriggered(action);
    };
    choose(Water::kHorizonTool);
    ASSERT_EQ(filter->currentToolId(), Water::kHorizonTool);
    EXPECT_EQ(filter->toolIconName(int(Water::kHorizonTool)), QStringLiteral("tools/strelka"));
    EXPECT_EQ(filter->currentToolName(), QStringLiteral("Horizon tool"));
    EXPECT_EQ(filter->penTool().cursorMode(), int(PenTool::ModeHorizon));
    showStroke.setChecked(false);

    const float angle = current().horizonAngle;
    NodeInfo press = node(NodeInfo::Begin, 10), move = node(NodeInfo::Continue, 30);
    filter->OnNewPoint(press);
    EXPECT_TRUE(before.isChecked()) << "pressing shows the picture the line is drawn over";
    EXPECT_TRUE(showStroke.isChecked());
    filter->OnNewPoint(move);
    EXPECT_EQ(current().horizonAngle, angle) << "moving never changes the angle";

    // Releases: inside, below and above the 48-row picture.
    struct Release
    {
        double y;
        int row;
    };
    for (const Release& r : {Release{30.7, 30}, Release{300, 48}, Release{-20, 0}}) {
        NodeInfo end = node(NodeInfo::End, r.y);
        filter->OnNewPoint(end);
        EXPECT_EQ(filter->horizonRow(), r.row) << r.y;
        EXPECT_FLOAT_EQ(current().horizonAngle, Water::angleForRow(double(r.row == 30 ? 30.7 : r.row), 48)) << r.y;
    }
    EXPECT_TRUE(filter->deferredUpdatePending());

    // Another tool's points go to the framework and leave the horizon.
    choose(ToolId::Hand);
    ASSERT_EQ(filter->currentToolId(), ToolId::Hand);
    const float kept = current().horizonAngle;
    NodeInfo other = node(NodeInfo::End, 5);
    filter->OnNewPoint(other);
    EXPECT_EQ(current().horizonAngle, kept);
}

TEST_F(WaterEffectTest, APanelChangeStartsAPreviewAfterItsDelay)
{
    activate();
    filter->setAutoRun(true);
    int finished = 0;
    QObject::connect(filter.get(), &ToolFilter::CalcFinished, [&](bool) { ++finished; });
    emit filter->paramRow("vAmplitude")->finalizedValue(55);
    seams.clock.advance(199);
    EXPECT_TRUE(filter->deferredUpdatePending());
    seams.clock.advance(1);
    EXPECT_FALSE(filter->deferredUpdatePending());
    EXPECT_EQ(filter->jobMode(), Job::ModePreview) << "the water has a preview mode";
    ASSERT_TRUE(waitFor([&] { return finished == 1; }));
    EXPECT_EQ(filter->lastFinishedMode(), Job::ModePreview);
    EXPECT_EQ(filter->lastRunParams().amplitude, 55);
}
