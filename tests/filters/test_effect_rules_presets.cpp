// The preset rows of the mask-painted effects against their tables: user
// presets of the older settings layout load their own values, and a user
// preset equal to a built-in one keeps its own row with Delete enabled.

#include "RegisteredEffectTest.h"

#include "filters/EffectPresetRows.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"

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
