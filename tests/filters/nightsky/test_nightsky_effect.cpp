// The night-sky effect on a real workspace: its table and colour texts,
// the comparison that ignores switched-off kinds, the bundled presets and
// their round trips through the settings, preset texts and the document,
// the panel's switches and seed buttons, its English texts, and the zone
// channel through a strokes file.

#include "RegisteredEffectTest.h"

#include "filters/nightsky/NightSky.h"

#include "document/model/DocumentData.h"
#include "filters/files/EffectTable.h"
#include "filters/files/MaskStrokesFile.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "resources/Resources.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::DataPyramid;

namespace {

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

const MaskEffectSpec& spec() { return NightSky::effectSpec(); }

using NightSkyEffectTest = RegisteredEffectTest<NightSky>;

} // namespace

TEST(NightSkyTable, ThirtyFourRowsWithTheirCodesTypesAndDefaults)
{
    const ParamTable* table = NightSky::presetParamTable();
    ASSERT_EQ(table->size(), 34);
    struct Row
    {
        int index;
        const char* name;
        const char* code;
        int type;
    };
    const Row want[] = {{0, "BaseColor", "aSt1", 4},      {1, "UseStars", "aSt2", 3},
                        {4, "UseMeteors", "aSt5", 3},     {5, "Dimming", "aStA", 1},
                        {12, "StarRndSeed", "aStW", 1},   {13, "NebulaColor", "aStS", 4},
                        {23, "ShootElongate", "aStU", 1}, {33, "MeteorRndSeed", "aStZ", 1}};
    for (const Row& r : want) {
        EXPECT_STREQ((*table)[r.index].name, r.name);
        EXPECT_EQ(keyToText((*table)[r.index].key), QLatin1String(r.code)) << r.name;
        EXPECT_EQ((*table)[r.index].type, r.type) << r.name;
    }
    EXPECT_EQ((*table)[5].key, 1632859201u);
    const MaskEffectParams d = MaskEffectShell::defaults(spec());
    EXPECT_EQ(valuesOf(d), (std::vector<int>{-1, 1, 1, 0, 0, 50, 0, 0, 40, 20, 0, 50, 0, 0, 0, 18, 24,
                                             15, 50, 0, 0, 0, 50, 0, 20, -10, 0, 0, 4, 26, 0, 25, -45, 0}));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::NightSky")), NightSky::kEffectId);

    // The clamp holds every integer to its range; the trail size may be 0.
    MaskEffectParams p = d;
    p.values[NsShootSize] = 0;
    p.values[NsStarSize] = 5;
    p.values[NsMeteorAngle] = 400;
    p.values[NsStarRndSeed] = 10000;
    p.values[NsNebulaColor] = std::int32_t(0x80102030u);
    MaskEffectShell::clamp(spec(), p);
    EXPECT_EQ(p.values[NsShootSize], 0);
    EXPECT_EQ(p.values[NsStarSize], 10);
    EXPECT_EQ(p.values[NsMeteorAngle], 180);
    EXPECT_EQ(p.values[NsStarRndSeed], 9999);
    EXPECT_EQ(p.values[NsNebulaColor], std::int32_t(0x80102030u)) << "colours are no ranges";
}

TEST(NightSkyTable, ColoursTravelAsNamesAndFlagsAsYesOrNo)
{
    struct Case
    {
        int field;
        std::uint32_t colour;
        const char* text;
        std::uint32_t back;
    };
    const Case cases[] = {
        {NsStarColor, 0xFF12AB34u, "#12ab34", 0xFF12AB34u},
        {NsStarColor, 0x00FFFFFFu, "transparent", 0u},
        {NsStarColor, 0x7F102030u, "#102030", 0xFF102030u}, // half alpha comes back opaque
        {NsStarColor, 0x01102030u, "#102030", 0xFF102030u},
        // The base colour has no transparent state: always its name.
        {NsBaseColor, 0xFF12AB34u, "#12ab34", 0xFF12AB34u},
        {NsBaseColor, 0x00FFFFFFu, "#ffffff", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        MaskEffectParams p = MaskEffectShell::defaults(spec());
        p.values[c.field] = std::int32_t(c.colour);
        Preset set;
        MaskEffectShell::toParamSet(spec(), p, set);
        EXPECT_EQ(set.getString(kNightSkyRows[c.field].key, QString()), QLatin1String(c.text));
        MaskEffectParams back = MaskEffectShell::defaults(spec());
        MaskEffectShell::fromParamSet(spec(), set, back);
        EXPECT_EQ(std::uint32_t(back.values[c.field]), c.back) << c.text;
    }
    // Preset files write flags as words; an unreadable value keeps the field.
    Preset words;
    words.setString(kNightSkyRows[NsUseShoots].key, QStringLiteral("yes"));
    words.setString(kNightSkyRows[NsUseStars].key, QStringLiteral("no"));
    words.setString(kNightSkyRows[NsUseNebulas].key, QStringLiteral("maybe"));
    words.setString(kNightSkyRows[NsBaseColor].key, QStringLiteral("not a colour"));
    MaskEffectParams p = MaskEffectShell::defaults(spec());
    MaskEffectShell::fromParamSet(spec(), words, p);
    EXPECT_EQ(p.values[NsUseShoots], 1);
    EXPECT_EQ(p.values[NsUseStars], 0);
    EXPECT_EQ(p.values[NsUseNebulas], 1);
    EXPECT_EQ(p.values[NsBaseColor], -1);
}

TEST(NightSkyTable, RecordsDifferOnlyInWhatIsSwitchedOn)
{
    // Defaults: stars and nebulae on, rays, trails and meteors off.
    struct Case
    {
        const char* what;
        void (*both)(MaskEffectParams&);
        void (*change)(MaskEffectParams&);
        bool differ;
    };
    auto none = [](MaskEffectParams&) {};
    auto raysOn = [](MaskEffectParams& p) { p.values[NsStarUseRays] = 1; };
    const Case cases[] = {
        {"nothing", none, none, false},
        {"a field of the switched-off trails", none, [](MaskEffectParams& p) { p.values[NsShootSize] = 3; }, false},
        {"the ray size while rays are off", none, [](MaskEffectParams& p) { p.values[NsStarRayRadius] = 99; }, false},
        {"the ray size while rays are on", raysOn, [](MaskEffectParams& p) { p.values[NsStarRayRadius] = 99; }, true},
        {"a field of the nebulae", none, [](MaskEffectParams& p) { p.values[NsNebulaDeform] = 3; }, true},
        {"the trails' switch", none, [](MaskEffectParams& p) { p.values[NsUseShoots] = 1; }, true},
        {"fading", none, [](MaskEffectParams& p) { p.values[NsDimming] = 3; }, true},
        {"the stroke revision", none, [](MaskEffectParams& p) { p.revision = 7; }, true},
    };
    for (const Case& c : cases) {
        MaskEffectParams a = MaskEffectShell::defaults(spec());
        c.both(a);
        MaskEffectParams b = a;
        c.change(b);
        EXPECT_EQ(nightSkyParamsDiffer(a, b), c.differ) << c.what;
        EXPECT_EQ(nightSkyParamsDiffer(b, a), c.differ) << c.what;
    }
}

TEST_F(NightSkyEffectTest, BundledPresetsInFileOrderEachWithTheDefaultFading)
{
    activate();
    EXPECT_TRUE(filter->isDuoMask()) << "the zone tools paint two zones";
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/NightSky"));
    const char* names[] = {"ZELTO Default",       "ZELTO Clear Sky",      "ZELTO Deep Space",    "ZELTO Diamond Powder",
                           "ZELTO Emerald Galaxy", "ZELTO Eternity",       "ZELTO Gems",          "ZELTO Interstellar",
                           "ZELTO Magenta",        "ZELTO Magic Night",    "ZELTO Meteor Shower", "ZELTO Orion",
                           "ZELTO Perseids",       "ZELTO Purple Galaxy",  "ZELTO Rainbow Storm", "ZELTO Shooting Stars",
                           "ZELTO Space Jam",      "ZELTO Space Wind",     "ZELTO Star Dust",     "ZELTO Starry Night",
                           "ZELTO Telescope",      "ZELTO Universe",       "ZELTO Urban Sky",     "ZELTO Zodiac"};
    ASSERT_EQ(combo.count(), 25);
    EXPECT_TRUE(combo.itemText(24).isEmpty()) << "the separator";
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(combo.itemText(i), QLatin1String(names[i]));
        const MaskEffectParams& p = filter->presetList()[i];
        EXPECT_EQ(p.values[NsDimming], 50) << names[i] << ": no preset carries the fading";
        EXPECT_EQ(p.values[NsUseStars], 1) << names[i];
        EXPECT_EQ(p.values[NsStarUseRays], i == 6 ? 0 : 1) << names[i];
        EXPECT_EQ(p.values[NsBaseColor], -1) << names[i];
        MaskEffectParams clamped = p;
        MaskEffectShell::clamp(spec(), clamped);
        EXPECT_EQ(clamped, p) << names[i] << " lies within the ranges";
    }
    // "ZELTO Deep Space" in full.
    EXPECT_EQ(valuesOf(filter->presetList()[2]),
              (std::vector<int>{-1, 1, 1, 0, 0, 50, std::int32_t(0xFFC7F8FFu), 65, 45, 3, 1, 50, 767,
                                std::int32_t(0xFF00007Fu), 80, 85, 25, 0, 40, 3968, 0, 7, 10, 65, 2, -65, 168, 0, 40,
                                25, 100, 5, -65, 1676}));
    filter->currentParams().values[NsDimming] = 80;
    filter->OnLoadPreset(11);
    EXPECT_EQ(filter->currentParams().values[NsDimming], 50);
}

TEST_F(NightSkyEffectTest, WithoutThePresetResourceOneDefaultPresetHoldsTheTableDefaults)
{
    Resources::unregisterBundles();
    struct Restore
    {
        ~Restore() { Resources::registerBundles(); }
    } restore;
    ASSERT_FALSE(QFile::exists(QString::fromLatin1(NightSky::kBuiltInPresets)));
    activate();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("ZELTO Default"));
    EXPECT_TRUE(combo.itemText(1).isEmpty()) << "the separator";
    const MaskEffectParams defaults = MaskEffectShell::defaults(spec());
    ASSERT_GE(filter->presetList().size(), 1);
    EXPECT_EQ(filter->presetList()[0], defaults);

    // The user's presets follow the separator, each over the defaults.
    Preset mine;
    mine.setName(QStringLiteral("Mine"));
    mine.setInt(fourCharCode("aSt8"), 77);
    filter->SetUserPresets({mine});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Mine"));
    MaskEffectParams want = defaults;
    want.values[NsStarSize] = 77;
    EXPECT_EQ(valuesOf(filter->presetList()[2]), valuesOf(want));

    filter->OnLoadPreset(0);
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(defaults));
}

TEST_F(NightSkyEffectTest, LoadingAPresetAsksForAnUpdateOnlyWhenTheSkyChanges)
{
    activate();
    filter->OnLoadPreset(1); // "ZELTO Clear Sky": stars alone
    seams.clock.advance(1000);
    ASSERT_FALSE(filter->deferredUpdatePending());

    // A preset that differs only inside the switched-off nebulae.
    MaskEffectParams variant = filter->presetList()[1];
    variant.values[NsNebulaSpread] = 99;
    Preset same;
    same.setName(QStringLiteral("Clear Sky, other nebulae"));
    MaskEffectShell::toParamSet(spec(), variant, same);
    filter->SetUserPresets({same});
    EXPECT_EQ(filter->currentParams().values[NsNebulaSpread], 99) << "the preset is loaded";
    EXPECT_FALSE(filter->deferredUpdatePending()) << "the same sky";

    filter->OnLoadPreset(0);
    EXPECT_TRUE(filter->deferredUpdatePending());
}

TEST_F(NightSkyEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    expectPresetsRoundTrip(24);
    // The settings keep colours and flags as text.
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/NightSky/BaseColor")).toString(), QStringLiteral("#ffffff"));
    EXPECT_TRUE(seams.settings.contains(QStringLiteral("Filters/NightSky/BaseDimming")));
}

// A settings group that lacks a key keeps the record's value for it; a
// parameter set that lacks a code gives that field its default, whatever
// the record held before.
TEST_F(NightSkyEffectTest, AMissingKeyKeepsTheValueAndAMissingCodeTakesTheDefault)
{
    int dimming = -1;
    for (int i = 0; i < spec().rowCount; ++i)
        if (QLatin1String(spec().rows[i].name) == QLatin1String("BaseDimming"))
            dimming = i;
    ASSERT_GE(dimming, 0);
    const MaskEffectRow& row = spec().rows[dimming];
    const std::int32_t kept = row.settingsDefault == row.minimum ? row.minimum + 1 : row.minimum;

    activate();
    filter->OnLoadPreset(3);
    const MaskEffectParams loaded = filter->currentParams();
    filter->SaveParams(QStringLiteral("Filters/NightSky"));
    seams.settings.remove(QStringLiteral("Filters/NightSky/BaseDimming"));
    filter->currentParams().values[dimming] = kept;
    filter->ResetParams(QStringLiteral("Filters/NightSky"));
    MaskEffectParams want = loaded;
    want.values[dimming] = kept;
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(want)) << "the missing key kept the record's value";

    Preset partial;
    partial.setInt(row.key, kept);
    MaskEffectParams read = loaded;
    MaskEffectShell::fromParamSet(spec(), partial, read);
    MaskEffectParams defaults = MaskEffectShell::defaults(spec());
    defaults.values[dimming] = kept;
    EXPECT_EQ(valuesOf(read), valuesOf(defaults)) << "every missing code took its default";
}

TEST_F(NightSkyEffectTest, OneKindStaysOnAndTouchingAKindSwitchesItOn)
{
    activate();
    filter->currentParams().values[NsUseNebulas] = 0;
    filter->ParamsToWidgets();
    QCheckBox* stars = widget<QCheckBox>("vUseStars");
    QCheckBox* nebulas = widget<QCheckBox>("vUseNebulas");
    QCheckBox* shoots = widget<QCheckBox>("vUseShoots");
    ASSERT_TRUE(stars && nebulas && shoots);

    // Unchecking the only kind, the stars, brings the nebulae on.
    stars->click();
    EXPECT_EQ(filter->currentParams().values[NsUseStars], 0);
    EXPECT_EQ(filter->currentParams().values[NsUseNebulas], 1);
    EXPECT_TRUE(nebulas->isChecked());
    // Unchecking the only kind, the nebulae, brings the stars on.
    nebulas->click();
    EXPECT_EQ(filter->currentParams().values[NsUseStars], 1);
    EXPECT_TRUE(stars->isChecked());

    // A control on the page of the switched-off trails switches them on.
    seams.clock.advance(1000);
    emit widget<GUI::Param>("vShootDensity")->valueChanged(77);
    widget<GUI::Param>("vShootDensity")->setValue(77);
    EXPECT_EQ(filter->currentParams().values[NsShootDensity], 77);
    EXPECT_EQ(filter->currentParams().values[NsUseShoots], 1);
    EXPECT_TRUE(shoots->isChecked());
    EXPECT_EQ(seams.clock.running(), 1);

    // The ray size row follows the rays switch.
    QCheckBox* rays = widget<QCheckBox>("vStarUseRays");
    rays->click();
    EXPECT_EQ(filter->currentParams().values[NsStarUseRays], 1);
    EXPECT_TRUE(widget<GUI::Param>("vStarRayRadius")->isEnabled());
    rays->click();
    EXPECT_FALSE(widget<GUI::Param>("vStarRayRadius")->isEnabled());
}

TEST_F(NightSkyEffectTest, RandomSeedButtonsSetTheirGroupsSeed)
{
    struct Case
    {
        std::uint32_t state;
        int seed;
    };
    // The state after one step whose draw is 0, and one whose draw is 32767.
    std::uint32_t zero = 0, top = 0;
    for (std::uint32_t s = 0;; ++s) {
        const std::uint32_t next = s * 214013u + 2531011u;
        if (((next >> 16) & 0x7FFFu) == 0 && !zero)
            zero = s + 1;
        if (((next >> 16) & 0x7FFFu) == 0x7FFFu && !top)
            top = s + 1;
        if (zero && top)
            break;
    }
    const Case cases[] = {{zero - 1, 0}, {top - 1, 9999}};
    for (const Case& c : cases) {
        std::uint32_t state = c.state;
        EXPECT_EQ(NightSky::nextSeed(state), c.seed);
    }

    activate();
    filter->seedState() = 12345;
    std::uint32_t expected = 12345;
    const int seed = NightSky::nextSeed(expected);
    widget<QPushButton>("btnMeteorSeed")->click();
    EXPECT_EQ(widget<QSpinBox>("vMeteorSeed")->value(), seed);
    EXPECT_EQ(filter->currentParams().values[NsMeteorRndSeed], seed);
    EXPECT_EQ(filter->currentParams().values[NsUseMeteors], 1);
    EXPECT_EQ(filter->currentParams().values[NsStarRndSeed], 0) << "only the sender's group";
}

// With the English catalogue every caption and tip of the panel and the
// zone tools shows its display text.
TEST_F(NightSkyEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    const std::initializer_list<EffectTest::RowText> rows = {{"vBaseDimming", "Fading", "Fading"},
                        {"vStarColorDev", "Random Color", "Random Color"},
                        {"vStarSize", "Size", "Size"},
                        {"vStarRayRadius", "Min Star Size", "Rays"},
                        {"vMeteorElongate", "Elongation", "Elongation"},
                        {"vShootAngle", "Angle", "Angle"},
                        {"vNebulaAmount", "Density", "Density"},
                        {"vNebulaSpread", "Size", "Size"},
                        {"vNebulaDeform", "Deformation", "Deformation"},
                        {"vNebulaBright", "Brightness", "Brightness"}};
    ASSERT_NO_FATAL_FAILURE(
        EffectTest::expectRowTexts([this](const char* name) { return widget<GUI::Param>(name); }, rows));
    QTabWidget* tabs = widget<QTabWidget>("tabWidget");
    ASSERT_TRUE(tabs);
    const char* tabTexts[] = {"Stars", "Meteors", "Trails", "Nebulae"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), QLatin1String(tabTexts[i]));
    EXPECT_EQ(widget<QCheckBox>("vUseShoots")->text(), QStringLiteral("Trails"));
    EXPECT_EQ(widget<QLabel>("label4")->text(), QStringLiteral("Base Color"));
    EXPECT_EQ(widget<QPushButton>("btnNebulaSeed")->text(), QStringLiteral("Random Seed"));
    EXPECT_TRUE(widget<QWidget>("frame_3")->statusTip().contains(QStringLiteral("<b>Random Seed</b>")));
    EXPECT_TRUE(widget<QWidget>("widgetColor_6")->statusTip().contains(QStringLiteral("<b>Color</b>")));
    EXPECT_EQ(QCoreApplication::translate("NightSky", "NightSky_HINT").left(5), QStringLiteral("Stars"));

    QAction* star = filter->toolActionById(1);
    QAction* nebula = filter->toolActionById(4);
    if (star && nebula) {
        EXPECT_EQ(star->text(), QStringLiteral("Star Zone"));
        EXPECT_EQ(nebula->text(), QStringLiteral("Nebula Zone"));
        EXPECT_TRUE(nebula->statusTip().contains(QStringLiteral("<b>Nebula Zone</b>")));
    }
    EXPECT_EQ(filter->toolIconName(1), QStringLiteral("tools/brush_star"));
    EXPECT_EQ(filter->toolIconName(4), QStringLiteral("tools/brush_galaxy"));
    EXPECT_EQ(filter->toolIconName(2), QStringLiteral("tools/erase"));
}

TEST_F(NightSkyEffectTest, ZonesRoundTripThroughADuomaskStrokesFile)
{
    activate();
    const DataChannel* zones = filter->maskChannel();
    ASSERT_TRUE(zones);
    const int w = zones->width(), h = zones->height();
    std::vector<std::uint8_t> bytes(std::size_t(w) * h, 0);
    for (int y = 5; y < 30; ++y)
        for (int x = 4; x < 40; ++x)
            bytes[std::size_t(y) * w + x] = x < 20 ? kNightSkyStarZone : kNightSkyNebulaZone;
    DataChannel painted(w, h, DataStorage::ElemU8);
    ASSERT_TRUE(DataStorage::setData(painted, painted.rect(), bytes.data(), std::uint32_t(w)));

    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.verdal"));
    const QString out = dir.filePath(QStringLiteral("out.verdal"));
    ASSERT_TRUE(MaskStrokesFile::writeMaskFile(in, QStringLiteral("duomask"), painted, true, nullptr));
    const std::uint32_t revision = filter->currentParams().revision;
    ASSERT_TRUE(filter->LoadStrokes(in));
    EXPECT_NE(filter->currentParams().revision, revision) << "loaded zones give a new revision";
    ASSERT_TRUE(filter->SaveStrokes(out));
    const MaskStrokesFile::ReadResult back = MaskStrokesFile::readMaskFile(out, true, QSize(w, h));
    ASSERT_EQ(back.status, MaskStrokesFile::ReadStatus::Ok);
    EXPECT_EQ(back.type, QStringLiteral("duomask"));
    DataChannel reread(w, h, DataStorage::ElemU8);
    ASSERT_TRUE(MaskStrokesFile::imageToChannel(back.image, reread));
    std::vector<std::uint8_t> again(bytes.size());
    ASSERT_TRUE(DataStorage::getData(reread, reread.rect(), again.data(), std::uint32_t(w)));
    EXPECT_EQ(again, bytes);

    // A one-zone file of another effect is refused and changes nothing.
    const QString single = dir.filePath(QStringLiteral("single.verdal"));
    ASSERT_TRUE(MaskStrokesFile::writeMaskFile(single, QStringLiteral("mask"), painted, false, nullptr));
    EXPECT_FALSE(filter->LoadStrokes(single));
    std::vector<std::uint8_t> kept(bytes.size());
    ASSERT_TRUE(DataStorage::getData(*filter->maskChannel(), filter->maskChannel()->rect(), kept.data(),
                                     std::uint32_t(w)));
    EXPECT_EQ(kept, bytes);
}
