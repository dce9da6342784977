// Preset lists a person imports are outside input: whatever values a list
// holds, every effect takes its rows into its preset combo, loads the last
// one and renders a small picture without a crash, a hang or a read past
// a buffer, and the loaded row holds the same values as that row read back
// from the settings, where every value is held to its range.

#include "RegisteredEffectTest.h"

#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"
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
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

// The text every option of one type gets in a bad list.
struct BadValues
{
    const char* name;
    const char* integer;
    const char* real;
    const char* colour;
};

const BadValues kBadValues[] = {
    {"huge", "2147483647", "1e30", "4294967295"},
    {"past 32 bits", "99999999999", "inf", "99999999999"},
    {"negative", "-2147483648", "-1e30", "-1"},
    {"small negative", "-7", "-0.5", "-16777216"},
    {"not numbers", "lots", "nan", "#zzzzzz"},
};

template <class Effect>
class ImportedPresetRanges : public RegisteredEffectTest<Effect>
{
protected:
    void SetUp() override
    {
        RegisteredEffectTest<Effect>::SetUp();
        // The lightning names its table paramTable(), which the class
        // registration does not look for; the program registers it apart.
        if constexpr (std::is_same_v<Effect, Lightning>)
            setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
        ASSERT_TRUE(paramTableForEffect(Effect::kEffectId));
    }

    // A preset list file of this effect: a preset without options, then
    // one with every option of the effect's table holding the bad text of
    // its type.
    QByteArray badList(const BadValues& bad) const
    {
        const QString style = QString::fromLatin1(effectShortName(Effect::kEffectId));
        QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE preset_list><preset_list version=\"1.0\" useStyle=\"" +
                         style.toUtf8() + "\"><preset name=\"Tame\"/><preset name=\"Wild\"><" + style.toUtf8() +
                         "_set>";
        // Most tables carry colours as integers; their names tell them.
        for (const ParamInfo& row : *paramTableForEffect(Effect::kEffectId)) {
            const char* value = row.type == ParamBool   ? "yes"
                                : row.type == ParamReal ? bad.real
                                : row.type == ParamColor || QByteArray(row.name).contains("olor") ? bad.colour
                                                                                                   : bad.integer;
            xml += "<option id=\"" + keyToText(row.key).toUtf8() + "\" value=\"" + value + "\"/>";
        }
        xml += "</" + style.toUtf8() + "_set></preset></preset_list>";
        return xml;
    }

    // The list read as the import dialog reads a file.
    QList<Preset> readList(const QByteArray& bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        PresetListReader reader;
        QList<Preset> presets;
        int effectId = -1;
        EXPECT_TRUE(reader.read(&buffer, presets, effectId)) << reader.errorString().toStdString();
        EXPECT_EQ(effectId, Effect::kEffectId);
        return presets;
    }

    // The user rows of the combo as the effect writes them out.
    QList<Preset> userRows()
    {
        QList<Preset> out;
        this->filter->GetUserPresets(out);
        return out;
    }

    // A render of the current record over a 64 x 48 picture, a box of the
    // mask painted.
    void render()
    {
        const DataStorage::PixelPlane::ptr_t source = FiltersTest::makePlane(64, 48, 40);
        DataStorage::DataChannel mask(QSize(64, 48), DataStorage::ElemU8);
        const std::uint8_t full = 255;
        mask.fillRect(DataStorage::Rect(8, 8, 56, 40), &full);
        this->filter->RememberLastRun();
        this->filter->TakeLastRun();
        DataStorage::PixelPlane result(*source);
        // A hang shows as the test's time limit.
        this->filter->Render(*source, mask, result);
        // A finished run of the loaded row is the last run: asking again
        // does not render again.
        EXPECT_TRUE(this->filter->IsSameAsLastRun()) << "the render found values it had to clamp";
    }
};

using AllEffects = ::testing::Types<Sun, Water, Lightning, Rain, Cumulus, Frost, Fire, Ice7, Rainbow, Aurora,
                                    NightSky, Snow>;
TYPED_TEST_SUITE(ImportedPresetRanges, AllEffects);

} // namespace

TYPED_TEST(ImportedPresetRanges, BadValuesLoadWithinTheRangesAndRender)
{
    const std::string effect = effectShortName(TypeParam::kEffectId);
    const QString none = QStringLiteral("-");
    for (const BadValues& bad : kBadValues) {
        SCOPED_TRACE(effect + ", " + bad.name);
        const QList<Preset> imported = this->readList(this->badList(bad));
        ASSERT_EQ(imported.size(), 2);

        // The rows keep their names and order, and the last one is loaded.
        this->activate();
        this->filter->SetUserPresets(imported);
        const int tame = this->combo.findText(QStringLiteral("Tame"));
        const int wild = this->combo.findText(QStringLiteral("Wild"));
        ASSERT_GE(tame, 0);
        EXPECT_EQ(wild, tame + 1);
        EXPECT_EQ(this->combo.currentIndex(), wild) << "the last imported row is loaded";
        const QList<Preset> loaded = this->userRows();
        ASSERT_EQ(loaded.size(), 2);
        EXPECT_EQ(loaded[1].name(), QStringLiteral("Wild"));
        this->render();
        this->deactivate();

        // Within the ranges, the loaded row is what the settings give back
        // for it: the settings clamp every row they read.
        this->activate();
        const QString group = this->filter->filterSettingsGroup();
        ToolFilter::SavePresetsToSettings(group, loaded);
        this->filter->ResetParams(group);
        const QList<Preset> readBack = this->userRows();
        ToolFilter::SavePresetsToSettings(group, {});
        this->deactivate();
        ASSERT_EQ(readBack.size(), 2);
        for (const ParamInfo& p : *paramTableForEffect(TypeParam::kEffectId)) {
            const std::string got = loaded[1].getString(p.key, none).toStdString();
            const std::string held = readBack[1].getString(p.key, none).toStdString();
            EXPECT_EQ(got, held) << p.name << ": the imported row holds a value out of its range";
        }
    }
}
