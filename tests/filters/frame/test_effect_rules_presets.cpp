// The preset rows of the mask-painted effects against their tables: user
// presets of the older settings layout load their own values, and a user
// preset equal to a built-in one keeps its own row with Delete enabled.

#include "RegisteredEffectTest.h"

#include "filters/frame/EffectPresetRows.h"
#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/snow/Snow.h"
#include "filters/snow/SnowParams.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

template <class Effect>
class EffectPresetRules : public RegisteredEffectTest<Effect>
{
protected:
    const MaskEffectSpec& spec() const { return Effect::effectSpec(); }

    // A record unlike the defaults and unlike any other made with another
    // salt: every value inside its range.
    MaskEffectParams distinct(int salt) const
    {
        MaskEffectParams p = MaskEffectShell::defaults(spec());
        for (int f = 0; f < spec().rowCount; ++f) {
            const MaskEffectRow& row = spec().rows[f];
            if (row.colour)
                p.values[f] =
                    std::int32_t(0xFF000000u | std::uint32_t(0x0A1B2C * (f + 1) + 0x203040 * salt) % 0x1000000u);
            else
                p.values[f] = row.minimum + (f * 5 + salt * 3 + 1) % (row.maximum - row.minimum + 1);
        }
        p.revision = 0;
        return p;
    }

    int rowNamed(const QString& name) const { return this->combo.findText(name); }
};

using PresetEffects = ::testing::Types<Cumulus, Fire, Frost, Ice7, NightSky, Rain>;
TYPED_TEST_SUITE(EffectPresetRules, PresetEffects);

} // namespace

TYPED_TEST(EffectPresetRules, PresetsOfTheOlderSettingsLayoutLoadTheirOwnValues)
{
    const MaskEffectSpec& spec = this->spec();
    // The settings name is the class name's last part.
    const QString presets =
        QStringLiteral("Filters/") +
        QString::fromLatin1(TypeParam::staticMetaObject.className()).section(QStringLiteral("::"), -1) +
        QStringLiteral("/Presets/");
    const MaskEffectParams first = this->distinct(1), second = this->distinct(2);
    MaskEffectShell::saveParams(spec, presets + QStringLiteral("Old One"), first);
    MaskEffectShell::saveParams(spec, presets + QStringLiteral("Old Two"), second);
    this->activate();
    ASSERT_EQ(presets, this->filter->filterSettingsGroup() + QStringLiteral("/Presets/"));
    for (const auto& c :
         {std::make_pair(QStringLiteral("Old One"), first), std::make_pair(QStringLiteral("Old Two"), second)}) {
        const int row = this->rowNamed(c.first);
        ASSERT_GE(row, 0) << spec.shortName << ": " << c.first.toStdString() << " is listed";
        EXPECT_TRUE(isUserPresetRow(&this->combo, row)) << spec.shortName;
        this->combo.setCurrentIndex(row);
        this->filter->OnLoadPreset(row);
        EXPECT_EQ(this->filter->currentParams().values, c.second.values)
            << spec.shortName << ": " << c.first.toStdString() << " loads the values of its own group";
    }
}

TYPED_TEST(EffectPresetRules, AUserPresetEqualToABuiltInOneKeepsItsOwnRow)
{
    const MaskEffectSpec& spec = this->spec();
    this->activate();
    ASSERT_GT(this->combo.count(), 2) << spec.shortName;
    const int builtIn = 1;
    this->filter->OnLoadPreset(builtIn);
    const MaskEffectParams same = this->filter->currentParams();
    Preset mine;
    mine.setName(QStringLiteral("Mine"));
    MaskEffectShell::toParamSet(spec, same, mine);
    this->filter->SetUserPresets(QList<Preset>{mine});
    const int row = this->rowNamed(QStringLiteral("Mine"));
    ASSERT_GE(row, 0) << spec.shortName;
    EXPECT_EQ(this->combo.currentIndex(), row) << spec.shortName << ": the imported row is loaded";
    EXPECT_EQ(this->filter->currentParams().values, same.values) << spec.shortName;

    for (int pass = 0; pass < 2; ++pass) {
        this->filter->ParamsToWidgets();
        EXPECT_EQ(this->combo.currentIndex(), row)
            << spec.shortName
            << ": equal values keep the user's row, not the first equal built-in "
               "one";
        EXPECT_TRUE(this->remove.isEnabled()) << spec.shortName << ": the user's row can be deleted";
        this->filter->OnLoadPreset(row);
    }
    this->combo.setCurrentIndex(builtIn);
    this->filter->OnLoadPreset(builtIn);
    EXPECT_EQ(this->combo.currentIndex(), builtIn) << spec.shortName;
    EXPECT_FALSE(this->remove.isEnabled()) << spec.shortName << ": a built-in row cannot be deleted";
}

// Every built-in preset of the effects with a record of their own, row by
// row and value by value, as the preset files must give them: the values
// in the order of the given keys, "yes" and "no" for flags, colours as
// eight hexadecimal digits (0xAARRGGBB).
namespace {

struct PresetRow
{
    const char* name;
    const char* cells;
};

const PresetRow kAuroraPresets[] = {
    {"ZELTO Default", "25 47 28 30 74 47 15 39 17 63 38 61 41 10 no"},
    {"ZELTO Bright", "25 47 28 32 74 77 23 39 15 25 38 55 41 10 yes"},
    {"ZELTO Classic", "37 39 24 20 32 50 37 29 17 49 40 0 30 10 yes"},
    {"ZELTO Cold Fire", "85 0 15 29 42 90 40 20 35 93 24 59 61 10 yes"},
    {"ZELTO Diffuse", "15 34 51 59 32 50 37 29 65 65 41 13 40 10 yes"},
    {"ZELTO Extreme Glare", "0 43 57 39 70 45 60 20 15 79 36 47 60 10 no"},
    {"ZELTO Fire Play", "43 42 15 32 42 90 23 20 15 79 30 52 61 10 yes"},
    {"ZELTO Flash", "24 54 22 31 27 79 24 29 65 31 41 65 80 10 no"},
    {"ZELTO Flash Reversed", "24 42 34 41 27 79 24 29 65 31 41 65 80 10 yes"},
    {"ZELTO Green Glow", "12 60 28 35 74 10 32 24 17 63 18 19 61 1 yes"}, // ColorInv kept from the row before,
    {"ZELTO Green to Red", "25 47 28 32 0 33 23 20 15 79 30 31 51 10 yes"},
    {"ZELTO Heat", "85 0 15 22 42 57 23 20 15 79 30 52 61 10 yes"},
    {"ZELTO Intense Light", "25 32 43 39 40 41 20 18 43 80 36 53 60 10 no"},
    {"ZELTO Luminous", "25 32 43 39 70 45 60 63 15 79 36 73 60 10 no"},
    {"ZELTO Neon Green", "16 54 30 34 38 11 70 30 23 25 42 45 62 10 yes"},
    {"ZELTO Purple Glow", "25 16 59 39 70 45 60 20 15 79 36 47 60 10 no"},
    {"ZELTO Purple Soft", "25 16 59 39 70 45 60 63 15 79 36 47 60 10 no"},
    {"ZELTO Sea Blue", "0 43 57 81 38 11 70 30 45 93 54 45 62 10 no"},
    {"ZELTO Soft Low", "37 39 24 20 32 63 19 33 43 33 25 31 30 10 yes"},
    {"ZELTO Sunset", "25 32 43 39 45 16 60 63 15 79 36 60 60 10 no"},
    {"ZELTO Violet Galaxy", "27 0 73 30 83 45 53 21 45 100 28 0 54 8 no"},
    {"ZELTO White Fog", "10 62 28 35 25 50 23 47 56 33 38 95 32 9 no"},
};
const PresetRow kRainbowPresets[] = {
    {"ZELTO Default", "100 65 no no 15 40 10"},           {"ZELTO Gentle Shining", "79 89 no no 15 40 10"},
    {"ZELTO Bright and Wide", "139 76 no no 15 40 10"},   {"ZELTO Misty Fogbow", "139 30 no yes 4 40 10"},
    {"ZELTO White Rainbow", "139 30 no yes 4 3 2"},       {"ZELTO Cloud Bow", "111 59 no yes 34 48 19"},
    {"ZELTO Dispersed Bright", "150 15 no yes 21 48 19"}, {"ZELTO Magic Fogbow", "99 19 no yes 101 50 19"},
    {"ZELTO Fairyland", "40 8 no yes 10 0 20"},
};
const PresetRow kSnowPresets[] = {
    {"ZELTO Default", "yes 20 30 yes 47 28 93 4120 133 95 64 60 no 42 59 0"},
    {"ZELTO Arctic", "yes 0 0 yes 50 23 70 9733 115 96 61 47 yes 32 61 0"},
    {"ZELTO Blizzard", "yes 23 6 yes 34 27 84 2009 129 106 56 41 yes 40 66 15"},
    {"ZELTO Cold Snap", "yes 7 32 yes 12 20 100 1541 10 85 44 83 no 45 73 67"},
    {"ZELTO Diamond Dust", "yes 0 0 yes 0 27 84 1541 99 96 25 27 no 0 50 0"},
    {"ZELTO Fluffy Snowflakes", "yes 0 0 yes 13 25 90 4975 132 99 61 53 yes 0 50 0"},
    {"ZELTO Freezing Fog", "yes 0 0 yes 80 28 81 4120 99 103 39 32 no 6 65 0"},
    {"ZELTO Frosty Air", "yes 0 36 yes 13 25 51 1541 99 98 39 32 no 35 86 30"},
    {"ZELTO Graupel", "yes 0 29 yes 31 20 38 5532 68 92 96 0 yes 20 59 46"},
    {"ZELTO Ice Crystal", "yes 26 100 yes 0 22 62 1541 99 87 71 64 no 0 50 40"},
    {"ZELTO Let It Snow!", "yes 7 36 yes 13 23 51 1541 99 94 73 46 no 35 86 30"},
    {"ZELTO Light Snow", "yes 0 0 yes 48 28 59 4841 133 95 34 24 no 42 68 0"},
    {"ZELTO Polar", "yes 55 78 no 0 20 13 1541 99 109 48 22 no 0 50 8"},
    {"ZELTO Sleet", "yes 0 0 yes 20 28 90 1744 132 99 35 59 yes 10 60 0"},
    {"ZELTO Snow Flurry", "yes 0 0 yes 7 27 69 4130 133 96 18 17 yes 42 75 0"},
    {"ZELTO Snow Powder", "yes 16 38 yes 12 20 100 1541 170 85 52 0 no 45 73 30"},
    {"ZELTO Snowfall", "yes 20 23 yes 7 28 78 4120 133 99 49 52 yes 42 75 12"},
    {"ZELTO Snowsquall", "yes 0 0 yes 60 20 0 0 133 90 59 72 yes 60 100 0"},
    {"ZELTO Snowstorm", "yes 0 0 yes 31 26 90 8846 132 107 75 54 yes 44 78 0"},
    {"ZELTO White Christmas", "yes 20 70 yes 36 20 38 5532 103 92 60 68 yes 38 63 30"},
    {"ZELTO Winter Magic", "yes 15 20 yes 21 28 66 247 133 100 43 30 no 12 68 20"},
    {"ZELTO Wonderland", "yes 14 33 yes 13 28 90 171 132 99 35 15 yes 10 53 41"},
    {"ZELTO Xmas", "yes 0 0 yes 13 28 90 9270 132 99 35 15 yes 10 53 49"},
};
const PresetRow kWaterPresets[] = {
    {"ZELTO Default", "10 20 70 100 60 45 85 80 110 35 #FFFFFFDC #FF4DBAA1"},
    {"ZELTO Azure", "13 9 42 97 50 65 85 80 110 95 #FFFFFFDC #FFD0F3FF"},
    {"ZELTO Transparent Ripples", "19 11 42 97 69 6 85 80 102 95 #FFFFFFDC #FFD0F3FF"},
    {"ZELTO Transparent Waves", "19 22 68 97 69 6 85 80 102 15 #FFFFFFDC #FFD0F3FF"},
    {"ZELTO Sky Blue", "19 22 68 97 26 32 85 80 102 15 #FFFFFFDC #FFD0F3FF"},
    {"ZELTO Sky Blue Oblique", "19 29 89 77 32 32 85 80 102 69 #FFFFFFDC #FFD0F3FF"},
    {"ZELTO Flow", "19 29 89 169 85 32 85 80 102 69 #FFFFFFDC #FFBCDCE5"},
    {"ZELTO Heavy Waves", "19 53 89 169 85 32 85 80 102 69 #FFFFFFDC #FFBCDCE5"},
    {"ZELTO Deep Water", "19 53 89 88 34 90 85 80 102 74 #FFFFFFDC #FFBCDCE5"},
    {"ZELTO Bright Water", "2 53 89 88 34 90 85 80 102 74 #FFFFFFDC #FFBCDCE5"},
    {"ZELTO Reflective", "2 2 85 110 12 90 85 80 102 0 #FFFFFFDC #FFBCDCE5"},
};
const PresetRow kSunPresets[] = {
    {"ZELTO Sun", "0.8 15 FFFFFFFF FFFFFDD4 yes FFFFFDD4 yes no 6 68 86 34 45"},
    {"ZELTO Moon", "0.35 5 FFFFFFE9 FFFFFFC8 yes FFFFFFC8 no no 6 68 86 34 45"},
    {"ZELTO Star", "0.5 3 FFFFFFC8 FFFFFFC8 yes FFFFFFC8 yes no 9 102 91 67 0"},
    {"ZELTO Illustration", "0.5 4 FFFFFF00 FFF9FFAE yes FFFFFFFF yes no 50 15 93 20 45"},
    {"ZELTO Cosmic", "0.47 12 FFFFF6EA FFFFE4F9 no FFFFFFFF yes yes 23 10 96 48 70"},
    {"ZELTO Eclipse", "0.65 2 FF313131 FFFFFFFF yes FFC6D0D8 yes yes 52 18 86 15 70"},
    {"ZELTO Twilight", "0.85 20 FFFFF9E1 FFF7D9A7 no FFFFE8C2 yes no 6 16 100 10 80"},
    {"ZELTO White Flash", "0.9 10 FFFFFFFF FFFFFFFF yes FFFFFFFF yes no 48 25 75 39 80"},
    {"ZELTO Fantasy", "0.5 15 FFDCFFF5 FFE4FFFD yes FFE2FFFC yes yes 100 35 94 18 30"},
    {"ZELTO Mystic", "0.9 15 FFFFFFFF FFFFE4F9 no FFC6D0D8 yes yes 10 6 89 10 75"},
    {"ZELTO Nice", "0.8 15 FFFFFFFF FFFFFDD4 yes FFFFFDD4 yes no 13 27 88 30 39"},
    {"ZELTO Fluff", "0.5 25 FFFFFFFF FFFFFEF2 yes FFFFFFFF yes yes 55 28 84 40 32"},
    {"ZELTO Sunset", "0.9 15 FFFFFFFF FFFFFFD2 yes FFFF957B no no 10 12 89 3 65"},
    {"ZELTO Schematic", "0.7 10 FFFFFFFF FFFFEF94 yes FFFFB727 yes no 13 50 78 12 60"},
    {"ZELTO Zenith", "0.8 15 FFFFFFFF FFFFFDD4 yes FFFFFDD4 yes yes 9 13 86 24 80"},
    {"ZELTO Night Sun", "0.3 10 FFFF5E3E FFFF8345 no FFFFEA00 no no 10 12 89 3 65"},
    {"ZELTO Comet", "0.85 4 FFFFFFFF FFFFFF00 yes FFFF5500 yes no 1 200 83 100 0"},
};
const PresetRow kLightningPresets[] = {
    {"ZELTO Default", "60 40 18 14 85 66 70 FFFFFFFF no yes 00000000 0"},
    {"ZELTO Delicate", "31 65 25 20 85 85 70 FFFFFFFF yes no 00000000 0"},
    {"ZELTO Thunderstorm", "94 70 25 14 85 66 70 FFE2FAFF yes yes 00000000 0"},
    {"ZELTO Pink", "69 13 40 27 80 76 75 FFFFE4FD no yes 00000000 0"},
    {"ZELTO Electric Arc", "100 1 31 30 100 66 1 FFFFFFFF no yes 00000000 0"},
    {"ZELTO Curls", "50 85 6 10 89 91 80 FFF1F0FF no yes 00000000 0"},
    {"ZELTO Artistic", "61 85 6 16 100 66 5 FFFFFFFF yes yes 00000000 0"},
    {"ZELTO Intense", "50 85 6 16 100 66 5 FFFFFEED yes no 00000000 0"},
    {"ZELTO Light Strokes", "35 61 38 37 75 25 75 FFE5FBFF no yes 00000000 0"},
};
// The night sky's presets: which kinds are on and their colours, for
// every row; every value of the four rows the table gives in full.
const PresetRow kNightSkyKinds[] = {
    {"ZELTO Default", "yes yes yes yes transparent transparent transparent transparent"},
    {"ZELTO Clear Sky", "yes no no no transparent transparent transparent transparent"},
    {"ZELTO Deep Space", "yes yes no no #c7f8ff #00007f transparent transparent"},
    {"ZELTO Diamond Powder", "yes yes no no #abd8ff transparent transparent transparent"},
    {"ZELTO Emerald Galaxy", "yes yes no yes #f0ff8b #0b513e transparent #f7ff4e"},
    {"ZELTO Eternity", "yes yes yes yes #43bbbb #3f4686 #00fbff #8fffde"},
    {"ZELTO Gems", "yes no no no #fffad0 transparent transparent transparent"},
    {"ZELTO Interstellar", "yes yes yes no #c7f8ff #650098 #c4faff transparent"},
    {"ZELTO Magenta", "yes yes no yes #89fff6 #551d55 transparent #b48eff"},
    {"ZELTO Magic Night", "yes no yes no #c7f8ff transparent transparent transparent"},
    {"ZELTO Meteor Shower", "yes no no yes transparent transparent transparent transparent"},
    {"ZELTO Orion", "yes yes no no #0cf3ff #6a0338 #00fbff #ffa142"},
    {"ZELTO Perseids", "yes yes yes yes #bce2ff transparent transparent transparent"},
    {"ZELTO Purple Galaxy", "yes yes no no #89fff6 #692b82 transparent transparent"},
    {"ZELTO Rainbow Storm", "yes no yes yes transparent transparent transparent transparent"},
    {"ZELTO Shooting Stars", "yes no no yes #aef2ff transparent transparent transparent"},
    {"ZELTO Space Jam", "yes no no no #ff70ae transparent transparent transparent"},
    {"ZELTO Space Wind", "yes yes yes yes #92faff #258a9e #a4fff9 #7cffff"},
    {"ZELTO Star Dust", "yes yes no no #ffffff transparent transparent transparent"},
    {"ZELTO Starry Night", "yes yes no yes #ffffff transparent transparent #ffffff"},
    {"ZELTO Telescope", "yes no no yes #c4ffe5 transparent transparent transparent"},
    {"ZELTO Universe", "yes yes yes yes #ffd894 #2a5666 #00fbff #ffd174"},
    {"ZELTO Urban Sky", "yes no no no #d9faff transparent transparent transparent"},
    {"ZELTO Zodiac", "yes yes yes yes #ffffff transparent transparent #ffffff"},
};
const char* const kNightSkyKindKeys[] = {"aSt2", "aSt3", "aSt4", "aSt5", "aSt6", "aStS", "aStH", "aStM"};
const PresetRow kNightSkyFull[] = {
    {"ZELTO Default", "#ffffff yes yes yes yes transparent 42 36 6 yes 75 0 transparent 86 35 10 11 10 0 "
                      "transparent 0 22 24 1 45 7711 transparent 32 31 -20 1 45 0"},
    {"ZELTO Clear Sky", "#ffffff yes no no no transparent 15 65 1 yes 100 1933 transparent 0 20 7 20 20 4988 "
                        "transparent 43 54 30 20 37 1128 transparent 4 15 100 25 -45 1676"},
    {"ZELTO Deep Space", "#ffffff yes yes no no #c7f8ff 65 45 3 yes 50 767 #00007f 80 85 25 0 40 3968 "
                         "transparent 7 10 65 2 -65 168 transparent 40 25 100 5 -65 1676"},
    {"ZELTO Meteor Shower", "#ffffff yes no no yes transparent 30 65 2 yes 100 0 transparent 0 70 3 20 18 0 "
                            "transparent 15 100 0 5 -45 0 transparent 15 49 0 3 -45 0"},
};
const char* const kNightSkyFullKeys[] = {"aSt1", "aSt2", "aSt3", "aSt4", "aSt5", "aSt6", "aSt7", "aSt8", "aSt9",
                                         "aStB", "aStC", "aStW", "aStS", "aStT", "aStD", "aStE", "aStF", "aStG",
                                         "aStX", "aStH", "aStI", "aStJ", "aStU", "aStK", "aStL", "aStY", "aStM",
                                         "aStN", "aStO", "aStV", "aStP", "aStQ", "aStZ"};

template <std::size_t N>
std::vector<std::uint64_t> keysNamed(const char* const (&names)[N])
{
    std::vector<std::uint64_t> keys;
    for (const char* k : names)
        keys.push_back(keyFromText(QLatin1String(k)));
    return keys;
}

template <class Effect>
class BuiltInPresetRules : public RegisteredEffectTest<Effect>
{
protected:
    template <std::size_t N, class Write>
    void expectBuiltInPresets(const PresetRow (&table)[N], const std::vector<std::uint64_t>& keys, Write write)
    {
        this->activate();
        const std::string effect = this->filter->metaObject()->className();
        ASSERT_GE(this->combo.count(), int(N) + 1) << effect;
        EXPECT_TRUE(this->combo.itemText(int(N)).isEmpty()) << effect << ": the separator follows the last one";
        ASSERT_GE(this->filter->presetList().size(), int(N)) << effect;
        for (std::size_t i = 0; i < N; ++i) {
            const PresetRow& row = table[i];
            SCOPED_TRACE(effect + ", " + row.name);
            EXPECT_EQ(this->combo.itemText(int(i)), QLatin1String(row.name)) << "the rows in file order";
            EXPECT_TRUE(this->combo.itemData(int(i)).toBool()) << "a built-in row";
            ParamSet set;
            write(this->filter->presetList()[int(i)], set);
            expectCells(set, keys, row);
        }
    }

    // The record's values as the row's cells give them, in the order of the
    // keys (a key of 0 is skipped): "yes" and "no" for flags, eight
    // hexadecimal digits for a colour's number, "#rrggbb" or "transparent"
    // for a colour written by name, numbers otherwise.
    static void expectCells(const ParamSet& set, const std::vector<std::uint64_t>& keys, const PresetRow& row)
    {
        const QStringList cells = QString::fromLatin1(row.cells).split(QLatin1Char(' '));
        ASSERT_EQ(cells.size(), int(keys.size())) << row.name;
        for (int c = 0; c < cells.size(); ++c) {
            if (!keys[std::size_t(c)])
                continue;
            const QString& cell = cells[c];
            const std::uint64_t key = keys[std::size_t(c)];
            const std::string what = keyToText(key).toStdString() + " of " + row.name;
            QString hex = cell;
            hex.remove(QLatin1Char('#'));
            bool isHex = false;
            const std::uint32_t colour = hex.toUInt(&isHex, 16);
            if (cell == QLatin1String("yes") || cell == QLatin1String("no"))
                EXPECT_EQ(set.getBool(key, cell != QLatin1String("yes")), cell == QLatin1String("yes")) << what;
            else if (hex.size() == 8 && isHex)
                EXPECT_EQ(set.getUInt(key, ~colour), colour) << what;
            else if (cell == QLatin1String("transparent") || (cell.startsWith(QLatin1Char('#')) && isHex))
                EXPECT_EQ(set.getString(key, QString()).toLower().toStdString(), cell.toStdString()) << what;
            else
                EXPECT_EQ(set.getString(key, QString()).toDouble(), cell.toDouble()) << what;
        }
    }
};

template <class Field, std::size_t N>
std::vector<std::uint64_t> keysOf(const Field (&fields)[N])
{
    std::vector<std::uint64_t> keys;
    for (const Field& f : fields)
        keys.push_back(f.key);
    return keys;
}

using AuroraBuiltInPresets = BuiltInPresetRules<Aurora>;
using RainbowBuiltInPresets = BuiltInPresetRules<Rainbow>;
using SnowBuiltInPresets = BuiltInPresetRules<Snow>;
using SunBuiltInPresets = BuiltInPresetRules<Sun>;
using WaterBuiltInPresets = BuiltInPresetRules<Water>;
using LightningBuiltInPresets = BuiltInPresetRules<Lightning>;
using NightSkyBuiltInPresets = BuiltInPresetRules<NightSky>;

} // namespace

TEST_F(AuroraBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    expectBuiltInPresets(kAuroraPresets, keysOf(kAuroraFields),
                         [](const AuroraParams& p, ParamSet& set) { p.writeTo(set); });
}

TEST_F(RainbowBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    expectBuiltInPresets(kRainbowPresets, keysOf(kRainbowFields),
                         [](const RainbowParams& p, ParamSet& set) { p.writeTo(set); });
}

TEST_F(SnowBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    // The files also carry "aSwf", which no field reads.
    std::vector<std::uint64_t> keys;
    for (const char* k : {"aSwi", "aSw1", "aSw2", "aSwg", "aSw8", "aSw9", "aSwA", "aSwB", "aSwC", "aSwD", "aSwF",
                          "aSwK", "aSwf", "aSwQ", "aSwV", "aSwd"})
        keys.push_back(QLatin1String(k) == QLatin1String("aSwf") ? 0 : keyFromText(QLatin1String(k)));
    expectBuiltInPresets(kSnowPresets, keys,
                         [](const SnowParamsRecord& p, ParamSet& set) { snowSettingsToParamSet(p.settings, set); });
}

TEST_F(SunBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    expectBuiltInPresets(kSunPresets, keysOf(kSunFields), [](const SunParams& p, ParamSet& set) { p.writeTo(set); });
}

TEST_F(WaterBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    expectBuiltInPresets(kWaterPresets, keysOf(kWaterFields),
                         [](const Water::Params& p, ParamSet& set) { p.writeTo(set); });
}

TEST_F(LightningBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    // The table's rows in the order of the record: Size, Branching, Sigma,
    // Halo, Curvature, BrCurvature, Attenuation, Color, StrikeType,
    // GlowType, GlowColor, RandomSeed.
    // As the program's start registers it (the class offers no preset table).
    setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
    std::vector<std::uint64_t> keys;
    for (const ParamInfo& info : *Lightning::paramTable())
        keys.push_back(info.key);
    expectBuiltInPresets(kLightningPresets, keys, [](const Lightning::Params& p, ParamSet& set) { p.writeTo(set); });
}

TEST_F(NightSkyBuiltInPresets, EveryRowAsTheTableGivesIt)
{
    auto write = [](const MaskEffectParams& p, ParamSet& set) {
        MaskEffectShell::toParamSet(NightSky::effectSpec(), p, set);
    };
    expectBuiltInPresets(kNightSkyKinds, keysNamed(kNightSkyKindKeys), write);
    for (const PresetRow& row : kNightSkyFull) {
        const int index = combo.findText(QLatin1String(row.name));
        ASSERT_GE(index, 0) << row.name;
        ParamSet set;
        write(filter->presetList()[index], set);
        expectCells(set, keysNamed(kNightSkyFullKeys), row);
        EXPECT_EQ(filter->presetList()[index].values[NsDimming], 50) << row.name << ": no preset carries the fading";
    }
}

// The same preset rules for the effects with a record of their own.
namespace {

void toParamSet(const AuroraParams& p, ParamSet& set)
{
    p.writeTo(set);
}
void toParamSet(const RainbowParams& p, ParamSet& set)
{
    p.writeTo(set);
}
void toParamSet(const SnowParamsRecord& p, ParamSet& set)
{
    snowSettingsToParamSet(p.settings, set);
}
void toParamSet(const SunParams& p, ParamSet& set)
{
    p.writeTo(set);
}
void toParamSet(const WaterParams& p, ParamSet& set)
{
    p.writeTo(set);
}
void toParamSet(const Lightning::Params& p, ParamSet& set)
{
    p.writeTo(set);
}

// A record in the older layout: the values under the group's keys.
void toOlderGroup(const AuroraParams& p, const QString& group)
{
    p.writeSettings(filterSettings(), group);
}
void toOlderGroup(const RainbowParams& p, const QString& group)
{
    p.writeSettings(filterSettings(), group);
}
void toOlderGroup(const SnowParamsRecord& p, const QString& group)
{
    writeSnowSettingsGroup(p.settings, filterSettings(), group);
}
void toOlderGroup(const SunParams& p, const QString& group)
{
    p.writeSettings(filterSettings(), group);
}
void toOlderGroup(const WaterParams& p, const QString& group)
{
    p.writeSettings(filterSettings(), group);
}

// The record held to its ranges, as each record clamps itself.
AuroraParams clamped(AuroraParams p)
{
    p.validate();
    return p;
}
RainbowParams clamped(RainbowParams p)
{
    p.clamp();
    return p;
}
SnowParamsRecord clamped(SnowParamsRecord p)
{
    clampSnowSettings(p.settings);
    return p;
}
SunParams clamped(SunParams p)
{
    p.clampValues();
    return p;
}
WaterParams clamped(WaterParams p)
{
    p.clamp();
    return p;
}

template <class Effect>
class OwnRecordPresetRules : public RegisteredEffectTest<Effect>
{
protected:
    template <class Record>
    static QString text(const Record& p)
    {
        ParamSet set;
        toParamSet(p, set);
        QString out;
        set.toString(out);
        return out;
    }

    // A user's preset with the values of a built-in one keeps its own row
    // selected, with Delete enabled, whichever way it is shown.
    void expectUserRowKept()
    {
        this->activate();
        const std::string effect = this->filter->metaObject()->className();
        const int builtIn = 1;
        this->combo.setCurrentIndex(builtIn);
        this->filter->OnLoadPreset(builtIn);
        Preset mine;
        mine.setName(QStringLiteral("Mine"));
        toParamSet(this->filter->currentParams(), mine);
        this->filter->SetUserPresets(QList<Preset>{mine});
        const int row = this->combo.findText(QStringLiteral("Mine"));
        ASSERT_GE(row, 0) << effect;
        for (int pass = 0; pass < 2; ++pass) {
            this->combo.setCurrentIndex(row);
            this->filter->OnLoadPreset(row);
            this->filter->ParamsToWidgets();
            EXPECT_EQ(this->combo.currentIndex(), row)
                << effect << ": equal values keep the user's row, not the first equal built-in one";
            EXPECT_TRUE(this->remove.isEnabled()) << effect << ": the user's row can be deleted";
        }
        this->combo.setCurrentIndex(builtIn);
        this->filter->OnLoadPreset(builtIn);
        this->filter->ParamsToWidgets();
        EXPECT_EQ(this->combo.currentIndex(), builtIn) << effect;
        EXPECT_FALSE(this->remove.isEnabled()) << effect << ": a built-in row cannot be deleted";
    }
};

using OwnRecordEffects = ::testing::Types<Aurora, Rainbow, Snow, Sun, Water>;
TYPED_TEST_SUITE(OwnRecordPresetRules, OwnRecordEffects);

} // namespace

TYPED_TEST(OwnRecordPresetRules, PresetsOfTheOlderSettingsLayoutLoadTheirOwnValues)
{
    // Two built-in records stand in for the user's: every value in range.
    this->activate();
    const auto first = this->filter->presetList()[1];
    const auto second = this->filter->presetList()[2];
    const QString presets = this->filter->filterSettingsGroup() + QStringLiteral("/Presets/");
    this->TearDown();
    this->seams.settings.clear();
    toOlderGroup(first, presets + QStringLiteral("Old One"));
    toOlderGroup(second, presets + QStringLiteral("Old Two"));
    this->SetUp();
    this->activate();
    const std::string effect = this->filter->metaObject()->className();
    for (const auto& c : {std::make_pair(QStringLiteral("Old One"), this->text(first)),
                          std::make_pair(QStringLiteral("Old Two"), this->text(second))}) {
        const int row = this->combo.findText(c.first);
        ASSERT_GE(row, 0) << effect << ": " << c.first.toStdString() << " is listed";
        EXPECT_TRUE(isUserPresetRow(&this->combo, row)) << effect;
        this->combo.setCurrentIndex(row);
        this->filter->OnLoadPreset(row);
        EXPECT_EQ(this->text(this->filter->currentParams()), c.second)
            << effect << ": " << c.first.toStdString() << " loads the values of its own group";
    }
}

TYPED_TEST(OwnRecordPresetRules, AUserPresetEqualToABuiltInOneKeepsItsOwnRow)
{
    this->expectUserRowKept();
}

TYPED_TEST(OwnRecordPresetRules, UserPresetsInTheSettingsAreHeldToTheRanges)
{
    // A built-in row with every whole number far beyond any range, stored
    // as the user's preset: the settings are outside input.
    this->activate();
    Preset wild;
    toParamSet(this->filter->presetList()[1], wild);
    int changed = 0;
    for (const PresetOption& o : QList<PresetOption>(wild.options())) {
        bool number = false;
        o.value.toInt(&number);
        if (number) {
            wild.setInt(o.key, 1000000);
            ++changed;
        }
    }
    wild.setName(QStringLiteral("Wild"));
    const std::string effect = this->filter->metaObject()->className();
    ASSERT_GT(changed, 0) << effect;
    const QString group = this->filter->filterSettingsGroup();
    this->TearDown();
    this->seams.settings.clear();
    ToolFilter::SavePresetsToSettings(group, QList<Preset>{wild});
    this->SetUp();
    this->activate();
    const int row = this->combo.findText(QStringLiteral("Wild"));
    ASSERT_GE(row, 0) << effect;
    const auto& held = this->filter->presetList()[row];
    EXPECT_EQ(this->text(held), this->text(clamped(held))) << effect << ": every value within its range";
    QString stored;
    wild.toString(stored);
    EXPECT_NE(this->text(held), stored) << effect << ": the stored values were out of range";
}

using LightningPresetRules = OwnRecordPresetRules<Lightning>;

// The lightning's older settings layout has its own test with the effect's.
TEST_F(LightningPresetRules, AUserPresetEqualToABuiltInOneKeepsItsOwnRow)
{
    setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
    expectUserRowKept();
}
