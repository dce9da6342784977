// The snow effect as the program registers it: its parameter table, the
// settings record's derived fields, ranges, equivalence and neutral test,
// the values through the settings, the presets and the document, change
// tracking, the panel, the tools and the shield strokes file with the files
// it refuses.

#include "RegisteredEffectTest.h"

#include "filters/snow/Snow.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "filters/files/EffectPointFile.h"
#include "gui/AngleDial.h"
#include "gui/Param.h"
#include "kernel/ZeltoApplication.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

// The fifteen parameters of a record in table order.
std::vector<int> valuesOf(const SnowSettings& s)
{
    std::vector<int> v;
    for (const SnowField& f : kSnowFields)
        v.push_back(s.*f.value);
    return v;
}

SnowSettings derived(void (*change)(SnowSettings&))
{
    SnowSettings s;
    if (change)
        change(s);
    deriveSnowSettings(s);
    return s;
}

using FiltersTest::pngOf;

QByteArray fileWithImage(const QImage& image, const char* type = "Snow")
{
    return QByteArray("<?xml version=\"1.0\"?>\n<verdaline type=\"") + type + "\"><strokes>" +
           pngOf(image).toBase64() + "</strokes></verdaline>\n";
}

// A PNG whose header reads but whose compressed pixels are scrambled.
QByteArray undecodablePng(const QImage& image)
{
    QByteArray png = pngOf(image);
    const int data = png.indexOf("IDAT") + 4;
    for (int i = data; i < png.size() - 16; ++i)
        png[i] = char(png[i] ^ 0x5a);
    return png;
}

QImage greyImage(int w, int h, int value)
{
    QImage i(w, h, QImage::Format_Grayscale8);
    i.fill(value);
    return i;
}

struct ShortcutLog
{
    static std::vector<std::pair<QString, QKeySequence>>& entries()
    {
        static std::vector<std::pair<QString, QKeySequence>> e;
        return e;
    }
    static void record(QAction*, const QString& name, const QKeySequence& key) { entries().push_back({name, key}); }
};

class SnowEffectTest : public RegisteredEffectTest<Snow>
{
protected:
    SnowEffectTest() : RegisteredEffectTest({64, 48, EffectTest::Setup::Checkable}) {}

    SnowSettings& current() { return filter->currentParams().settings; }
    int row(const char* name) const { return combo.findText(QString::fromLatin1(name)); }

    // The current record comes back whole through the settings, a preset
    // text and the document, and each time selects the row it stands in.
    void expectSnowRoundTrips(int presetRow)
    {
        RecordTrip<SnowParamsRecord> trip;
        trip.wipeSettings = [](SnowParamsRecord& r, const SnowParamsRecord&) { r.settings = SnowSettings::allZero(); };
        trip.expectKept = [](const SnowParamsRecord& got, const SnowParamsRecord& loaded, const std::string& what) {
            EXPECT_EQ(got.settings, loaded.settings) << what;
        };
        trip.expectTextKept = [](const SnowParamsRecord& got, const SnowParamsRecord& loaded, const std::string& what) {
            EXPECT_EQ(valuesOf(got.settings), valuesOf(loaded.settings)) << what;
        };
        trip.writePreset = [](const SnowParamsRecord& r, Preset& preset) { snowSettingsToParamSet(r.settings, preset); };
        trip.readPreset = [](const Preset& parsed, const SnowParamsRecord&) {
            SnowParamsRecord back;
            back.settings = SnowSettings::allZero(); // every parameter must come from the text
            snowSettingsFromParamSet(back.settings, parsed);
            return back;
        };
        trip.wipeDocument = [](SnowParamsRecord& r) {
            r.settings = SnowSettings::allZero();
            r.strokesRevision = 77;
        };
        expectRecordRoundTrips(presetRow, trip);
    }

    // Records that a full run was committed, so the brush may be chosen.
    void commitResultFlag()
    {
        ws->TransactionBegin(QStringLiteral("run"), QString(), Job::UndoFullRun);
        MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
        RefPtr<ToolFilter::ResultFlagHolder> flag(new ToolFilter::ResultFlagHolder);
        flag->haveResult = true;
        flag->jobMode = Job::ModeFull;
        flag->effectName = QStringLiteral("Snow");
        (*slot)->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(flag));
        ws->TransactionCommit();
    }
};

} // namespace

TEST(SnowTable, FifteenRowsWithTheirScriptKeysAndTypes)
{
    const ParamTable* table = Snow::presetParamTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 15);
    struct Row
    {
        const char* name;
        const char* key;
        std::uint64_t number;
        int type;
    };
    const Row rows[15] = {
        {"is_turn", "aSwi", 1632860009u, 3},
        {"Saturation", "aSw1", 1632859953u, 1},
        {"cold_color_opacity", "aSw2", 1632859954u, 1},
        {"fog_use", "aSwg", 1632860007u, 3},
        {"foggy_back_opacity", "aSw8", 1632859960u, 1},
        {"random_wave_wavelength2", "aSw9", 1632859961u, 1},
        {"random_wave_amplitude2", "aSwA", 1632859969u, 1},
        {"seed2", "aSwB", 1632859970u, 1},
        {"AngleNoise", "aSwC", 1632859971u, 1},
        {"Snfl_small_density", "aSwD", 1632859972u, 1},
        {"random_wave_amplitude3", "aSwF", 1632859974u, 1},
        {"random_wave_amplitude4", "aSwK", 1632859979u, 1},
        {"fog_fore_opacity", "aSwQ", 1632859985u, 1},
        {"fog_density", "aSwV", 1632859990u, 1},
        {"orig_color_opacity", "aSwd", 1632860004u, 1},
    };
    for (int i = 0; i < 15; ++i) {
        EXPECT_STREQ((*table)[i].name, rows[i].name);
        EXPECT_EQ((*table)[i].key, rows[i].number) << rows[i].name;
        EXPECT_EQ(keyToText((*table)[i].key), QString::fromLatin1(rows[i].key));
        EXPECT_EQ((*table)[i].type, rows[i].type) << rows[i].name;
    }
    EXPECT_EQ(Snow::presetParamTable(), table) << "filled once";
}

TEST(SnowSettingsRecord, DerivedWavelengthsFollowTheSizeAndTheClampHoldsThem)
{
    struct Case
    {
        int size;
        int layer3, layer4, near; // after clamping
    };
    // INT_MAX and INT_MIN: wild values from a preset or the host must not
    // overflow the derivation; they end at the range's ends.
    const Case cases[] = {{25, 50, 100, 50}, {30, 70, 120, 70}, {20, 30, 70, 30}, {27, 58, 112, 58},
                          {INT_MAX, 70, 120, 70}, {INT_MIN, 30, 70, 30}, {35, 70, 120, 70}};
    for (const Case& c : cases) {
        SnowSettings s;
        s.random_wave_wavelength2 = c.size;
        deriveSnowSettings(s);
        clampSnowSettings(s);
        EXPECT_EQ(s.random_wave_wavelength3, c.layer3) << c.size;
        EXPECT_EQ(s.random_wave_wavelength4, c.layer4) << c.size;
        EXPECT_EQ(s.near_flakes_wavelength, c.near) << c.size;
    }
    SnowSettings s;
    s.random_wave_wavelength2 = 30;
    deriveSnowSettings(s);
    EXPECT_EQ(s.random_wave_wavelength4, 130) << "before clamping";

    // The copies follow their parameters.
    SnowSettings c;
    c.seed2 = 4120;
    c.AngleNoise = 99;
    c.Snfl_small_density = 87;
    c.random_wave_amplitude3 = 64;
    c.foggy_back_opacity = 47;
    deriveSnowSettings(c);
    for (int seed : {c.seed1, c.seed3, c.seed4, c.fog_fore_seed, c.near_flakes_seed})
        EXPECT_EQ(seed, 4120);
    EXPECT_EQ(c.AngleNoise3, 99);
    EXPECT_EQ(c.AngleNoise4, 99);
    for (int d : {c.Snfl_density3, c.Snfl_density4, c.near_flakes_density})
        EXPECT_EQ(d, 87);
    EXPECT_EQ(c.near_flakes_amplitude, 64);
    EXPECT_EQ(c.foggy_back_amplitude, 47);
}

TEST(SnowSettingsRecord, ClampHoldsTheRangesAndTakesTheAbsoluteSaturation)
{
    struct Case
    {
        const char* what;
        std::int32_t SnowSettings::*field;
        std::int32_t value;
        std::int32_t held;
    };
    const Case cases[] = {
        {"negative saturation", &SnowSettings::Saturation, -35, 35},
        {"very negative saturation", &SnowSettings::Saturation, -500, 100},
        {"lowest saturation", &SnowSettings::Saturation, INT_MIN, 100},
        {"seed above", &SnowSettings::seed2, 10000, 9999},
        {"seed below", &SnowSettings::seed2, -1, 0},
        {"fog density below", &SnowSettings::fog_density, 10, 50},
        {"back fog opacity above", &SnowSettings::foggy_back_opacity, 81, 80},
        {"density above", &SnowSettings::Snfl_small_density, INT_MAX, 120},
        {"angle above", &SnowSettings::AngleNoise, 181, 180},
        {"original colours above", &SnowSettings::orig_color_opacity, 71, 70},
        {"fixed field below", &SnowSettings::foggy_back_wavelength, 0, 15},
        {"in range", &SnowSettings::cold_color_opacity, 55, 55},
        {"boolean untouched", &SnowSettings::is_turn, 0x100, 0x100},
    };
    for (const Case& c : cases) {
        SnowSettings s;
        s.*c.field = c.value;
        clampSnowSettings(s);
        EXPECT_EQ(s.*c.field, c.held) << c.what;
    }
    SnowSettings defaults;
    SnowSettings clamped = defaults;
    clampSnowSettings(clamped);
    EXPECT_EQ(clamped, defaults) << "the default record is inside every range";
    EXPECT_EQ(derived(nullptr), defaults) << "and its derived fields agree";
}

TEST(SnowSettingsRecord, EquivalenceComparesOnlyWhatShowsInThePicture)
{
    struct Case
    {
        const char* what;
        void (*base)(SnowSettings&);
        void (*change)(SnowSettings&);
        bool equivalent;
    };
    auto noFlakes = [](SnowSettings& s) {
        s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = 0;
    };
    const Case cases[] = {
        {"angle with every flake layer off", noFlakes, [](SnowSettings& s) { s.AngleNoise = 10; }, true},
        {"angle with the small flakes on", nullptr, [](SnowSettings& s) { s.AngleNoise = 10; }, false},
        {"everything while off", [](SnowSettings& s) { s.is_turn = 0; },
         [](SnowSettings& s) {
             s.Saturation = 99;
             s.fog_use = 0;
             s.seed2 = 17;
         },
         true},
        {"switching off", nullptr, [](SnowSettings& s) { s.is_turn = 0; }, false},
        {"only the low byte of a flag counts", nullptr, [](SnowSettings& s) { s.is_turn = 0x201; }, true},
        {"fog values without fog", [](SnowSettings& s) { s.fog_use = 0; },
         [](SnowSettings& s) {
             s.fog_density = 51;
             s.fog_fore_opacity = 3;
             s.foggy_back_opacity = 7;
         },
         true},
        {"fog density with fore fog", nullptr, [](SnowSettings& s) { s.fog_density = 51; }, false},
        {"fog density without fore fog", [](SnowSettings& s) { s.fog_fore_opacity = 0; },
         [](SnowSettings& s) { s.fog_density = 51; }, true},
        {"seed with every seeded layer off",
         [](SnowSettings& s) {
             s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = 0;
             s.foggy_back_opacity = s.fog_fore_opacity = 0;
         },
         [](SnowSettings& s) { s.seed2 = 5; }, true},
        {"saturation", nullptr, [](SnowSettings& s) { s.Saturation = 1; }, false},
        {"original colours", nullptr, [](SnowSettings& s) { s.orig_color_opacity = 1; }, false},
        {"strokes are not part of it", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SnowSettings a = derived(c.base);
        SnowSettings b = a;
        if (c.change)
            c.change(b);
        deriveSnowSettings(b);
        EXPECT_EQ(snowSettingsEquivalent(a, b), c.equivalent) << c.what;
        EXPECT_EQ(snowSettingsEquivalent(b, a), c.equivalent) << c.what << " (reversed)";
    }
}

TEST(SnowSettingsRecord, NeutralWhenNothingWouldBeDrawn)
{
    auto quiet = [](SnowSettings& s) {
        s.random_wave_amplitude2 = s.random_wave_amplitude3 = s.random_wave_amplitude4 = 0;
        s.foggy_back_opacity = s.fog_fore_opacity = 0;
    };
    struct Case
    {
        const char* what;
        void (*change)(SnowSettings&);
        bool neutral;
    };
    const Case cases[] = {
        {"defaults", [](SnowSettings&) {}, false},
        {"switched off", [](SnowSettings& s) { s.is_turn = 0; }, true},
        {"nothing to draw", [](SnowSettings&) {}, true},
        {"original colours only", [](SnowSettings& s) { s.orig_color_opacity = 5; }, false},
        {"saturation only", [](SnowSettings& s) { s.Saturation = 5; }, false},
        {"fore fog only", [](SnowSettings& s) { s.fog_fore_opacity = 5; }, false},
        {"fore fog with the fog off",
         [](SnowSettings& s) {
             s.fog_fore_opacity = 5;
             s.fog_use = 0;
         },
         true},
    };
    for (const Case& c : cases) {
        SnowSettings s;
        if (std::string(c.what) != "defaults")
            quiet(s);
        c.change(s);
        deriveSnowSettings(s);
        EXPECT_EQ(snowSettingsNeutral(s), c.neutral) << c.what;
    }
}

TEST(SnowSettingsRecord, ParameterSetsKeepMissingKeysAndTakeTheAbsoluteSaturation)
{
    Preset set;
    set.setInt(fourCharCode("aSw1"), -35);
    set.setBool(fourCharCode("aSwg"), false);
    set.setInt(fourCharCode("aSw9"), 30);
    SnowSettings s;
    s.seed2 = 321;
    snowSettingsFromParamSet(s, set);
    EXPECT_EQ(s.Saturation, 35);
    EXPECT_EQ(s.fog_use, 0);
    EXPECT_EQ(s.seed2, 321) << "a missing key keeps the record's value";
    EXPECT_EQ(s.seed4, 321) << "and the copies follow";
    EXPECT_EQ(s.random_wave_wavelength3, 70) << "derived";

    Preset written;
    snowSettingsToParamSet(s, written);
    EXPECT_EQ(written.getString(fourCharCode("aSwg"), QString()), QStringLiteral("0"));
    EXPECT_EQ(written.getInt(fourCharCode("aSwB"), -1), 321);
    SnowSettings back = SnowSettings::allZero();
    snowSettingsFromParamSet(back, written);
    EXPECT_EQ(valuesOf(back), valuesOf(s));
}

TEST_F(SnowEffectTest, BuiltInPresetsFillTheComboThenTheSeparator)
{
    activate();
    ASSERT_EQ(combo.count(), 24);
    ASSERT_EQ(filter->presetList().size(), 24);
    EXPECT_TRUE(combo.itemText(23).isEmpty()) << "the separator";
    struct Row
    {
        const char* name;
        std::vector<int> values;
    };
    const Row rows[] = {
        {"ZELTO Default", {1, 20, 30, 1, 47, 28, 93, 4120, 133, 95, 64, 60, 42, 59, 0}},
        {"ZELTO Cold Snap", {1, 7, 32, 1, 12, 20, 100, 1541, 10, 85, 44, 83, 45, 73, 67}},
        {"ZELTO Polar", {1, 55, 78, 0, 0, 20, 13, 1541, 99, 109, 48, 22, 0, 50, 8}},
        {"ZELTO Snowsquall", {1, 0, 0, 1, 60, 20, 0, 0, 133, 90, 59, 72, 60, 100, 0}},
        {"ZELTO Xmas", {1, 0, 0, 1, 13, 28, 90, 9270, 132, 99, 35, 15, 10, 53, 49}},
    };
    for (const Row& r : rows) {
        const int i = row(r.name);
        ASSERT_GE(i, 0) << r.name;
        EXPECT_TRUE(combo.itemData(i).toBool()) << r.name << " is built in";
        EXPECT_EQ(valuesOf(filter->presetList()[i].settings), r.values) << r.name;
        EXPECT_EQ(filter->presetList()[i].strokesRevision, 0);
    }
    EXPECT_EQ(combo.itemText(0), QStringLiteral("ZELTO Default"));
    EXPECT_EQ(combo.itemText(22), QStringLiteral("ZELTO Xmas"));

    filter->OnLoadPreset(row("ZELTO Polar"));
    EXPECT_EQ(current().fog_use, 0) << "Polar turns the fog off";
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_FALSE(filter->fogBox()->isChecked());
    filter->OnLoadPreset(row("ZELTO Snowsquall"));
    EXPECT_EQ(current().random_wave_amplitude2, 0);
    EXPECT_EQ(current().seed2, 0);
    EXPECT_EQ(current().seed3, 0);
    EXPECT_FALSE(combo.isEditable()) << "a loaded preset is not edited";
    for (int bad : {-1, 24, 99}) {
        filter->OnLoadPreset(bad);
        EXPECT_EQ(filter->currentPresetIndex(), row("ZELTO Snowsquall")) << bad;
    }
}

TEST_F(SnowEffectTest, EveryBuiltInPresetRoundTripsThroughSettingsPresetTextAndDocument)
{
    activate();
    for (int i = 0; i < 23; ++i) {
        filter->OnLoadPreset(i);
        expectSnowRoundTrips(i);
    }
}

TEST_F(SnowEffectTest, UserPresetsAreStoredListedReplacedAndMatched)
{
    activate();
    filter->OnLoadPreset(0);
    current().seed2 = 1234;
    deriveSnowSettings(current());
    filter->currentParams().strokesRevision = 6;
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
    filter->StorePreset(combo.count() - 1);
    ASSERT_EQ(filter->presetList().size(), 25);
    EXPECT_EQ(filter->presetList().back().strokesRevision, 0) << "presets carry no strokes";
    filter->StorePreset(-1);
    EXPECT_EQ(filter->presetList().size(), 25);

    // The user row matches: it becomes current and may be deleted.
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), 24);
    EXPECT_TRUE(remove.isEnabled());
    filter->OnLoadPreset(1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(remove.isEnabled()) << "a built-in row is not deleted";

    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 1);
    EXPECT_EQ(user[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(user[0].getInt(fourCharCode("aSwB"), 0), 1234);

    // Imported presets replace the user rows; a missing key carries over
    // from the preset before.
    Preset first, second;
    first.setName(QStringLiteral("One"));
    first.setInt(fourCharCode("aSwB"), 77);
    first.setInt(fourCharCode("aSw2"), 11);
    second.setName(QStringLiteral("Two"));
    second.setInt(fourCharCode("aSw2"), 90);
    filter->SetUserPresets({first, second});
    ASSERT_EQ(combo.count(), 26);
    ASSERT_EQ(filter->presetList().size(), 26);
    EXPECT_EQ(combo.itemText(25), QStringLiteral("Two"));
    EXPECT_EQ(combo.currentIndex(), 25);
    EXPECT_EQ(current().seed2, 77);
    EXPECT_EQ(current().cold_color_opacity, 90);
    filter->DeletePreset(25);
    filter->DeletePreset(99);
    EXPECT_EQ(filter->presetList().size(), 25);
}

TEST_F(SnowEffectTest, StoredUserPresetsStartFromTheDefaultsNotTheLastBuiltInPreset)
{
    // The last built-in preset has the seed 9270; a stored user preset
    // without a seed gets the default seed, not that one.
    Preset mine;
    mine.setName(QStringLiteral("Mine"));
    mine.setInt(fourCharCode("aSw2"), 12);
    Preset next;
    next.setName(QStringLiteral("Next"));
    next.setInt(fourCharCode("aSwB"), 55);
    ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Snow"), {mine, next});
    activate();
    ASSERT_EQ(combo.count(), 26);
    EXPECT_EQ(combo.itemText(24), QStringLiteral("Mine"));
    EXPECT_FALSE(combo.itemData(24).isValid()) << "a user row";
    const SnowSettings& first = filter->presetList()[24].settings;
    EXPECT_EQ(first.seed2, 0);
    EXPECT_EQ(first.cold_color_opacity, 12);
    const SnowSettings& second = filter->presetList()[25].settings;
    EXPECT_EQ(second.seed2, 55);
    EXPECT_EQ(second.cold_color_opacity, 12) << "user presets carry over among themselves";
}

TEST_F(SnowEffectTest, ChangesThatDrawNothingNewNeedNoRun)
{
    activate();
    current().random_wave_amplitude2 = 0;
    current().random_wave_amplitude3 = 0;
    current().random_wave_amplitude4 = 0;
    deriveSnowSettings(current());
    filter->ParamsToWidgets();
    filter->RememberLastRun();
    ASSERT_TRUE(filter->IsSameAsLastRun());
    ASSERT_FALSE(filter->deferredUpdatePending());

    // The angle typed into the panel: no update, still the same run.
    filter->angleRow()->spinBox()->setValue(12);
    EXPECT_EQ(current().AngleNoise, 12);
    EXPECT_FALSE(filter->deferredUpdatePending());
    EXPECT_TRUE(filter->IsSameAsLastRun());

    // A visible change asks for one.
    filter->paramRow("v_random_wave_amplitude2")->setValue(40);
    EXPECT_EQ(current().random_wave_amplitude2, 40);
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_FALSE(filter->IsSameAsLastRun());
    EXPECT_TRUE(combo.isEditable()) << "an edited preset";

    // A shield stroke is a change of its own, and lands in the document.
    filter->RememberLastRun();
    ASSERT_TRUE(filter->IsSameAsLastRun());
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    filter->OnStrokesChanged();
    ws->TransactionCommit();
    EXPECT_EQ(filter->currentParams().strokesRevision, 1);
    EXPECT_EQ(filter->strokesRevisionCounter(), 1);
    EXPECT_FALSE(filter->IsSameAsLastRun());
    current() = SnowSettings();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(current().random_wave_amplitude2, 40);
    EXPECT_EQ(filter->currentParams().strokesRevision, 1);

    auto other = makeWorkSpace(20, 20);
    EXPECT_FALSE(filter->ParamsFromDocument(*other->document())) << "no record, nothing changes";
    EXPECT_EQ(current().random_wave_amplitude2, 40);
}

TEST_F(SnowEffectTest, StoredSettingsAreClampedAndMissingOnesDefault)
{
    activate();
    const QString group = QStringLiteral("Filters/Snow");
    const StoredField<QVariant, SnowSettings> stored[] = {
        {"Saturation", -35, &SnowSettings::Saturation, 35},
        {"seed2", 123456, &SnowSettings::seed2, 9999},
        {"fog_density", QStringLiteral("thick"), &SnowSettings::fog_density, 50},
        {"random_wave_wavelength2", 99, &SnowSettings::random_wave_wavelength4, 120},
        {"is_turn", false, &SnowSettings::is_turn, 0},
    };
    expectStoredFieldsLoad(group, stored, [this]() -> SnowSettings& { return current(); });
    EXPECT_EQ(current().AngleNoise, 133) << "missing keys take the defaults";
    EXPECT_EQ(filter->paramRow("v_Saturation")->value(), 35);
}

TEST_F(SnowEffectTest, PanelRowsEditTheRecordAndTheSeedButtonDrawsTheNextSeed)
{
    activate();
    EXPECT_EQ(filter->CreateParamsWidget(), panel.get()) << "built once";
    struct Edit
    {
        const char* row;
        int value;
        std::int32_t SnowSettings::*field;
    };
    for (const Edit& e : {Edit{"v_random_wave_wavelength2", 30, &SnowSettings::random_wave_wavelength2},
                          Edit{"v_fog_density", 77, &SnowSettings::fog_density},
                          Edit{"v_orig_color_opacity", 70, &SnowSettings::orig_color_opacity},
                          Edit{"v_Saturation", 12, &SnowSettings::Saturation}}) {
        GUI::Param* r = filter->paramRow(e.row);
        ASSERT_TRUE(r) << e.row;
        r->setValue(e.value);
        EXPECT_EQ(current().*e.field, e.value) << e.row;
    }
    EXPECT_EQ(current().random_wave_wavelength4, 130) << "derived from the panel (clamped at render)";
    filter->turnBox()->click();
    EXPECT_EQ(current().is_turn, 0);
    filter->fogBox()->setChecked(false);
    emit filter->fogBox()->clicked(false);
    EXPECT_EQ(current().fog_use, 0);
    // The fog rows sit in the fog's box, which enables them.
    for (const char* r : {"v_foggy_back_opacity", "v_fog_fore_opacity", "v_fog_density"})
        EXPECT_EQ(filter->paramRow(r)->parentWidget(), filter->fogBox()) << r;
    EXPECT_EQ(filter->paramRow("v_orig_color_opacity")->maximum(), 70);

    filter->setRandomSeedState(1);
    filter->randomButton()->click();
    EXPECT_EQ(filter->seedBox()->value(), 41);
    EXPECT_EQ(current().seed2, 41);
    for (int k = 0; k < 200; ++k) {
        filter->randomButton()->click();
        EXPECT_LE(filter->seedBox()->value(), 9999);
        EXPECT_EQ(current().seed2, filter->seedBox()->value());
    }

    // A negative stored saturation shows as its size.
    current().Saturation = -35;
    filter->ParamsToWidgets();
    EXPECT_EQ(filter->paramRow("v_Saturation")->value(), 35);

    QTabWidget* t = filter->tabs();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->count(), 3);
    EXPECT_FALSE(t->isTabEnabled(Snow::TabScatter)) << "the brush's tab waits for the brush";
}

TEST_F(SnowEffectTest, ThePaletteHoldsTheShieldToolsAndTheBrushWithItsHotKey)
{
    ToolPaletteServices& services = ToolPaletteServices::current();
    auto* saved = services.registerShortcut;
    services.registerShortcut = &ShortcutLog::record;
    ShortcutLog::entries().clear();
    activate();
    FakePalette palette;
    filter->BuildToolPalette(&palette);
    services.registerShortcut = saved;

    struct Tool
    {
        std::uint32_t id;
        std::uint32_t kind;
        const char* icon;
        const char* text;
    };
    const Tool tools[] = {{7, PenKind::StrokeTool, "tools/ns_shield", "Shield Marker"},
                          {8, PenKind::StrokeTool, "tools/erase", "Marker eraser"},
                          {10, PenKind::ResultBrush, "tools/SnowFlake", "Scatter Tool"}};
    for (const Tool& t : tools) {
        ToolRecord* record = filter->findToolById(t.id);
        ASSERT_TRUE(record) << t.id;
        EXPECT_EQ(record->penKind, t.kind) << t.id;
        EXPECT_EQ(record->viewTool, &filter->penTool()) << t.id;
        EXPECT_TRUE(record->action->isCheckable());
        EXPECT_EQ(filter->toolIconName(int(t.id)), QString::fromLatin1(t.icon));
        EXPECT_EQ(record->action->text(), QString::fromLatin1(t.text)) << "the key, English through the catalogue";
    }
    EXPECT_TRUE(filter->findToolById(ToolId::HistoryBrush)) << "the framework's tools follow";
    // The brush sits with the framework's brush, after the separator.
    std::vector<int> order;
    for (QAction* a : palette.entries)
        order.push_back(a ? a->data().toInt() : 0);
    const std::vector<int> expected = {int(Snow::kShieldMarker), int(Snow::kMarkerEraser), 0,
                                       int(Snow::kScatterTool),  int(ToolId::HistoryBrush),  int(ToolId::Hand),
                                       int(ToolId::Zoom)};
    EXPECT_EQ(order, expected);
    bool brushKey = false;
    for (const auto& e : ShortcutLog::entries())
        brushKey = brushKey || (e.first == QStringLiteral("SnowBrush") && e.second == QKeySequence(Qt::Key_B));
    EXPECT_TRUE(brushKey);

    // Choosing the brush shows its tab; a shield tool hides it again.
    filter->AttachView();
    commitResultFlag();
    QAction* brush = filter->toolActionById(Snow::kScatterTool);
    brush->setChecked(true);
    emit palette.actionTriggered(brush);
    ASSERT_EQ(filter->currentToolId(), Snow::kScatterTool);
    EXPECT_EQ(filter->currentToolName(), QStringLiteral("Scatter Tool"));
    EXPECT_EQ(filter->penTool().cursorMode(), int(PenTool::ModeScatter));
    QTabWidget* t = filter->tabs();
    EXPECT_TRUE(t->isTabEnabled(Snow::TabScatter));
    EXPECT_EQ(t->currentIndex(), int(Snow::TabScatter));
    QAction* marker = filter->toolActionById(Snow::kShieldMarker);
    marker->setChecked(true);
    emit palette.actionTriggered(marker);
    EXPECT_EQ(filter->penTool().cursorMode(), int(PenTool::ModeHistoryBrush));
    EXPECT_FALSE(t->isTabEnabled(Snow::TabScatter));
    EXPECT_EQ(t->currentIndex(), int(Snow::TabSnow));
}

TEST_F(SnowEffectTest, ShieldStrokesRoundTripAndScaleWithTheImage)
{
    activate();
    const QString file = path("shield.verdal");
    // Nothing to save: said so, and no file (not even a temporary one).
    EXPECT_FALSE(filter->SaveStrokes(file));
    ASSERT_EQ(seams.dialogs.errors.size(), 1u);
    EXPECT_EQ(lastError(), QStringLiteral("No shield strokes for saving"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    const std::uint8_t full = 255;
    shield().fillRect(DataStorage::Rect(0, 0, 16, 8), &full);
    ASSERT_TRUE(filter->SaveStrokes(file)) << lastError().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("<verdaline type=\"Snow\">"));
    EXPECT_TRUE(text.contains("<strokes>"));
    EXPECT_FALSE(text.contains("<points")) << "the snow places no points";

    const std::uint8_t none = 0;
    shield().fillRect(shield().rect(), &none);
    const std::int32_t revision = filter->currentParams().strokesRevision;
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_EQ(shieldAt(5, 5), 255);
    EXPECT_EQ(shieldAt(30, 30), 0);
    EXPECT_GT(filter->currentParams().strokesRevision, revision);
    EXPECT_TRUE(showStroke.isChecked());
    EXPECT_TRUE(before.isChecked());
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_TRUE(ws->canUndo()) << "one undoable step";

    // Into a picture twice as large: stretched by nearest pixel.
    attachToPicture(128, 96);
    ASSERT_TRUE(filter->LoadStrokes(file)) << lastError().toStdString();
    EXPECT_EQ(shieldAt(31, 15), 255);
    EXPECT_EQ(shieldAt(33, 17), 0);
}

TEST_F(SnowEffectTest, BadStrokesFilesAreRefusedWithAClearMessageAndChangeNothing)
{
    activate();
    QImage colour(64, 48, QImage::Format_RGB32);
    colour.fill(Qt::red);
    const EffectTest::RefusedFile cases[] = {
        {"rainbow.verdal", fileWithImage(greyImage(64, 48, 200), "Rainbow"), "Rainbow effect"},
        {"empty.verdal", "<verdaline type=\"Snow\"></verdaline>", "Invalid format of map data"},
        // A file of no effect type is no snow file, whatever image it holds.
        {"noroot.verdal", "<other><strokes>AAAA</strokes></other>", "Error loading from noroot.verdal\nNo data for tool"},
        {"notype.verdal", "<verdaline><strokes>AAAA</strokes></verdaline>", "Error loading from notype.verdal\nNo data for tool"},
        {"typeless.verdal",
         "<verdaline><strokes>" + pngOf(greyImage(64, 48, 200)).toBase64() + "</strokes></verdaline>",
         "Error loading from typeless.verdal\nNo data for tool"},
        {"nested.verdal", "<verdaline type=\"Snow\"><strokes/></verdaline>", "Invalid format of map data"},
        {"colour.verdal", fileWithImage(colour), "Invalid format of map data"},
        {"huge.verdal", fileWithImage(greyImage(300, 200, 1)), "The map data is too large for this image"},
        // Bytes that are no image at all are no well-formed image; a PNG
        // whose header reads but whose pixels do not is a null image.
        {"garbage.verdal", "<verdaline type=\"Snow\"><strokes>bm90IGEgUE5H</strokes></verdaline>",
         "Invalid format of map data"},
        {"undecodable.verdal",
         QByteArray("<verdaline type=\"Snow\"><strokes>") + undecodablePng(greyImage(64, 48, 200)).toBase64() +
             "</strokes></verdaline>",
         "No data for map"},
        {"broken.verdal", "<verdaline type=\"Snow\"><other>", "Cannot read the file"},
    };
    const std::int32_t revision = filter->currentParams().strokesRevision;
    ASSERT_NO_FATAL_FAILURE(expectStrokesFilesRefused(cases, [&](const EffectTest::RefusedFile& c) {
        EXPECT_EQ(shieldAt(10, 10), 0) << c.name;
        EXPECT_EQ(filter->currentParams().strokesRevision, revision) << c.name;
    }));
    EXPECT_FALSE(filter->LoadStrokes(path("missing.verdal")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("Cannot open file for read")));
}

TEST_F(SnowEffectTest, AShieldImageThatClaimsAHugeSizeIsRefusedBeforeDecoding)
{
    activate();
    // A tiny PNG whose header declares 30000 x 30000 pixels.
    const QByteArray png = FiltersTest::pngClaimingSize(30000);
    writeFile(path("claims.verdal"), "<verdaline type=\"Snow\"><strokes>" + png.toBase64() + "</strokes></verdaline>");
    EXPECT_FALSE(filter->LoadStrokes(path("claims.verdal")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("The map data is too large for this image")))
        << lastError().toStdString();
    EXPECT_EQ(shieldAt(1, 1), 0);
}

TEST_F(SnowEffectTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    activate();
    const std::uint8_t full = 255;
    shield().fillRect(DataStorage::Rect(0, 0, 16, 8), &full);
    expectAFailedSaveKeepsTheOldFile("shield.verdal");
}

TEST_F(SnowEffectTest, RenderLaysTheSnowOverThePictureExceptUnderTheShield)
{
    activate();
    filter->OnLoadPreset(row("ZELTO Default"));
    const DataStorage::PixelPlane::ptr_t source = FiltersTest::makePlane(64, 48, 40);
    DataStorage::DataChannel mask(QSize(64, 48), DataStorage::ElemU8);
    const std::uint8_t full = 255;
    mask.fillRect(DataStorage::Rect(8, 8, 24, 24), &full);
    auto render = [&](const DataStorage::DataChannel& m) {
        filter->RememberLastRun();
        filter->TakeLastRun();
        DataStorage::PixelPlane result(*source);
        filter->Render(*source, m, result);
        return result;
    };
    const DataStorage::PixelPlane shielded = render(mask);
    int changed = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (std::uint32_t c : {2u, 3u, 4u}) {
                const bool under = x >= 8 && x < 24 && y >= 8 && y < 24;
                const std::uint8_t v = FiltersTest::pixelAt(shielded, c, x, y);
                if (under)
                    ASSERT_EQ(v, 40) << "the shield keeps the picture at " << x << "," << y;
                else
                    changed += v != 40;
            }
    EXPECT_GT(changed, (64 * 48 - 16 * 16) * 3 / 2) << "the snow changes most of the rest";
    EXPECT_GT(filter->renderDriver().snowLayer.width(), 0) << "the layer is kept for the next run";

    // Switched off, the picture comes back as it was.
    filter->turnBox()->click();
    const DataStorage::PixelPlane off = render(DataStorage::DataChannel());
    for (int y = 0; y < 48; y += 7)
        for (int x = 0; x < 64; x += 5)
            EXPECT_EQ(FiltersTest::pixelAt(off, 2, x, y), 40);

    // Leaving the effect frees the layer; coming back renders afresh.
    filter->Deactivate();
    EXPECT_EQ(filter->renderDriver().snowLayer.width(), 0);
    filter->Activate();
    EXPECT_EQ(filter->renderDriver().cachedMaskRevision, -1);
    EXPECT_TRUE(filter->renderDriver().cachedLayerSettings.isAllZero());
}

namespace {
// A style whose standard palette has the given window colour.
class WindowColourStyle : public QProxyStyle
{
public:
    WindowColourStyle(QColor window) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_window(window)
    {
    }
    QPalette standardPalette() const override
    {
        QPalette p = QProxyStyle::standardPalette();
        p.setColor(QPalette::Window, m_window);
        return p;
    }

private:
    QColor m_window;
};
} // namespace

// The edge and twig pictograms are drawn in the colour that shows on the
// style's window colour, and a change of style loads them again.
TEST_F(SnowEffectTest, PictogramsFollowTheStylesWindowColour)
{
    activate();
    // The program's application announces style changes; this test's
    // plain application cannot, so the slot is called as that signal would.
    ZeltoApplication* app = ZeltoApplication::instance();
    const QString oldStyle = QApplication::style()->objectName();
    QWidget* form = filter->CreateParamsWidget();
    auto* edge = form->findChild<QLabel*>(QStringLiteral("labelEdge"));
    auto* twig = form->findChild<QLabel*>(QStringLiteral("labelTwig"));
    ASSERT_TRUE(edge && twig);
    EXPECT_EQ(edge->size(), QSize(16, 18));
    EXPECT_EQ(twig->size(), QSize(16, 16));
    struct Case
    {
        QColor window;
        const char* word;
    } cases[] = {{QColor(30, 30, 30), "white"}, {QColor(240, 240, 240), "black"}, {QColor(127, 127, 127), "white"}};
    for (const Case& c : cases) {
        QApplication::setStyle(new WindowColourStyle(c.window));
        if (app)
            app->emitStyleChanged();
        else
            filter->UpdatePixmaps();
        const QString word = QString::fromLatin1(c.word);
        EXPECT_EQ(edge->property("pictogram").toString(), QStringLiteral(":/png/Resources/snow_edge_") + word + ".svg");
        EXPECT_EQ(twig->property("pictogram").toString(), QStringLiteral(":/png/Resources/snow_twig_") + word + ".svg");
        ASSERT_FALSE(edge->pixmap(Qt::ReturnByValue).isNull()) << c.word;
        ASSERT_FALSE(twig->pixmap(Qt::ReturnByValue).isNull()) << c.word;
    }
    EXPECT_FALSE(edge->toolTip().isEmpty());
    EXPECT_FALSE(twig->toolTip().isEmpty());
    if (QStyle* restored = QStyleFactory::create(oldStyle))
        QApplication::setStyle(restored);
}

// The outer tabs: the style's tab shape, no scroll buttons, borderless;
// the seed frame steps aside while the brush's tab is current.
TEST_F(SnowEffectTest, OuterTabsAndTheSeedFrame)
{
    activate();
    QWidget* form = filter->CreateParamsWidget();
    QTabWidget* t = filter->tabs();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tabShape(), QTabWidget::Triangular) << "a plain style is not the modern one";
    EXPECT_FALSE(t->usesScrollButtons());
    EXPECT_EQ(t->property("zeltoShape").toString(), QStringLiteral("BorderNone"));

    auto* frame = form->findChild<QFrame*>(QStringLiteral("frameSeed"));
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isHidden());
    t->setTabEnabled(Snow::TabScatter, true);
    const struct
    {
        int tab;
        bool hidden;
    } steps[] = {{Snow::TabScatter, true}, {Snow::TabAddons, false}, {Snow::TabScatter, true}, {Snow::TabSnow, false}};
    for (const auto& step : steps) {
        t->setCurrentIndex(step.tab);
        EXPECT_EQ(frame->isHidden(), step.hidden) << step.tab;
    }
}

// Tab walks the panel in its own order, across the three tabs.
TEST_F(SnowEffectTest, TabWalksThePanelInItsOrder)
{
    activate();
    QWidget* form = filter->CreateParamsWidget();
    std::vector<QWidget*> listed;
    for (const QString& name : Snow::focusOrder()) {
        QWidget* w = form->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        listed.push_back(w);
    }
    // Where each listed widget (or its focus proxy) first turns up in the
    // focus chain, walking from the first.
    std::vector<int> seen;
    QWidget* w = listed.front();
    const int bound = int(form->findChildren<QWidget*>().size()) + 2;
    for (int step = 0; step < bound && seen.size() < listed.size(); ++step, w = w->nextInFocusChain())
        for (int i = 0; i < int(listed.size()); ++i)
            if ((listed[i] == w || listed[i]->focusProxy() == w) &&
                std::find(seen.begin(), seen.end(), i) == seen.end())
                seen.push_back(i);
    std::vector<int> expected(listed.size());
    for (int i = 0; i < int(expected.size()); ++i)
        expected[i] = i;
    EXPECT_EQ(seen, expected);
}
