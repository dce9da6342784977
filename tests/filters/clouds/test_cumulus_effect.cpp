// The cumulus effect on a real workspace: its table, the settings defaults
// and ranges, the bundled presets, the panel, and the round trips of every
// preset through the settings, preset texts and the document.

#include "RegisteredEffectTest.h"

#include "filters/clouds/Cumulus.h"

#include "document/model/DocumentData.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

constexpr std::int32_t kWhite = std::int32_t(0xFFFFFFFFu);

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

using CumulusEffectTest = RegisteredEffectTest<Cumulus>;

} // namespace

TEST(CumulusTable, SevenIntegerRowsWithTheirCodes)
{
    const char* names[] = {"Layer", "Edge", "Smoothness", "Relief", "Transparency", "SizeNoise", "Color"};
    const ParamTable* table = Cumulus::presetParamTable();
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectIntegerRows(
        *table, names, [](int i) { return 1631810865u + unsigned(i); }, ": colours travel as integers too"));
    EXPECT_EQ(keyToText((*table)[0].key), QStringLiteral("aCu1"));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Cumulus")), Cumulus::kEffectId);
}

TEST_F(CumulusEffectTest, DefaultsAndStoredValuesOutOfRange)
{
    activate();
    EXPECT_STREQ(filter->metaObject()->className(), "Zelto::Document::Filters::Cumulus");
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/Cumulus"));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{5, 15, 7, 40, 50, 50, kWhite}));
    filter->ParamsToWidgets();
    EXPECT_TRUE(combo.isEditable()) << "no built-in preset equals the defaults";

    const StoredValue<int> cases[] = {
        {"Layer", 0, CumulusLayer, 1},         {"Layer", 25, CumulusLayer, 20},
        {"SizeNoise", 0, CumulusSizeNoise, 1}, {"Edge", 40, CumulusEdge, 30},
        {"Relief", 0, CumulusRelief, 1},       {"Transparency", 150, CumulusTransparency, 100},
    };
    expectStoredValuesLoad(QStringLiteral("Filters/Cumulus"), cases);
}

TEST_F(CumulusEffectTest, BundledPresetsInFileOrder)
{
    activate();
    const BuiltInRow want[] = {
        {"ZELTO Default", {4, 15, 7, 40, 50, 50, kWhite}},
        {"ZELTO Dense Clouds", {13, 14, 5, 20, 45, 77, std::int32_t(4293193215u)}},
        {"ZELTO Fuzzy Clouds", {16, 15, 20, 33, 50, 35, kWhite}},
        {"ZELTO Haze", {16, 15, 20, 5, 89, 97, kWhite}},
        {"ZELTO Light Clouds", {9, 15, 20, 33, 50, 35, kWhite}},
        {"ZELTO Morning Fog", {16, 1, 20, 84, 89, 97, kWhite}},
        {"ZELTO Small Ripples", {4, 20, 7, 35, 85, 10, std::int32_t(4293386738u)}},
        {"ZELTO Wispy Clouds", {18, 8, 13, 34, 85, 96, kWhite}},
    };
    ASSERT_NO_FATAL_FAILURE(expectBuiltInRows(want));

    // From the defaults, "ZELTO Default" changes Layer only and asks for a run.
    seams.clock.advance(1000);
    filter->OnLoadPreset(0);
    EXPECT_EQ(valuesOf(filter->currentParams()), want[0].values);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_FALSE(combo.isEditable());
}

TEST_F(CumulusEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    expectPresetsRoundTrip(8);
}

TEST_F(CumulusEffectTest, PanelRowsInOrderWithTheirRanges)
{
    activate();
    struct Row
    {
        const char* object;
        int minimum, maximum;
    };
    const Row want[] = {{"vSizeNoise", 1, 100}, {"vLayer", 1, 20},     {"vRelief", 1, 100},
                        {"vClarity", 0, 100},  {"vSmoothness", 0, 50}, {"vEdge", 0, 30}};
    const QList<GUI::Param*> rows = panel->findChildren<GUI::Param*>();
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i]->objectName(), QLatin1String(want[i].object));
        EXPECT_EQ(rows[i]->minimum(), want[i].minimum) << want[i].object;
        EXPECT_EQ(rows[i]->maximum(), want[i].maximum) << want[i].object;
    }
    EXPECT_EQ(panel->objectName(), QStringLiteral("Cumulus"));
    auto* label = panel->findChild<QLabel*>(QStringLiteral("label1"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(filter->colourButton("vColor"));
    EXPECT_EQ(label->statusTip(), filter->colourButton("vColor")->statusTip());

    // The Layer row's edit reaches the record and asks for a run.
    seams.clock.advance(1000);
    emit filter->row("vLayer")->finalizedValue(12);
    EXPECT_EQ(filter->currentParams().values[CumulusLayer], 12);
    EXPECT_EQ(seams.clock.running(), 1);
}

// With the English catalogue every caption and tip of the panel shows its
// display text (the effect list's "Clouds" is the window's, tested there).
TEST_F(CumulusEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    const std::initializer_list<EffectTest::RowText> want = {{"vSizeNoise", "Size", "Size"},
                        {"vLayer", "Cloudiness", "Cloudiness"},
                        {"vRelief", "Density", "Density"},
                        {"vClarity", "Transparency", "Transparency"},
                        {"vSmoothness", "Smoothness", "Smoothness"},
                        {"vEdge", "Boundary", "Boundary"}};
    ASSERT_NO_FATAL_FAILURE(expectRowTexts(want));
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("label1"))->text(), QStringLiteral("Color"));
    EXPECT_TRUE(filter->colourButton("vColor")->statusTip().contains(QStringLiteral("<b>Color</b>")));
    EXPECT_EQ(QCoreApplication::translate("Cumulus", "Cumulus_HINT").left(6), QStringLiteral("Clouds"));
}
