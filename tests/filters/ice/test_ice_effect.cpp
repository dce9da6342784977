// The ice effect on a real workspace: its table, the settings defaults and
// ranges (negative stored values read as above the range), the fourteen
// bundled presets, the tabbed panel, the round trips of every preset
// through the settings, preset texts and the document, and the render
// layers dropped on deactivation.

#include "RegisteredEffectTest.h"

#include "filters/ice/Ice7.h"

#include "document/model/DocumentData.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

constexpr int kIce = int(4293783295u), kStar = int(4291351295u), kFir = int(4288731647u);

using IceEffectTest = RegisteredEffectTest<Ice7>;

const char* const kNames[] = {"Amount", "KIce",  "StarSize", "KStar",    "Fork",      "StarDensity",
                              "FirDensity", "KFir", "Bending",  "Branch",   "Size",      "Glare",
                              "Parallel",   "IceColor", "StarColor", "FirColor"};
const std::uint64_t kCodes[] = {1632199473, 1632199474, 1632199476, 1632199477, 1632199478, 1632199479,
                                1632199480, 1632199481, 1632199489, 1632199491, 1632199492, 1632199493,
                                1632199497, 1632199499, 1632199500, 1632199501};

} // namespace

TEST(IceTable, SixteenIntegerRowsWithTheirCodes)
{
    const ParamTable* table = Ice7::presetParamTable();
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectIntegerRows(
        *table, kNames, [](int i) { return kCodes[i]; }, ": colours travel as integers too"));
    EXPECT_EQ(keyToText((*table)[IceBending].key), QStringLiteral("aIcA"));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Ice7")), Ice7::kEffectId);
}

TEST_F(IceEffectTest, DefaultsAndStoredValuesOutOfRange)
{
    activate();
    EXPECT_STREQ(filter->metaObject()->className(), "Zelto::Document::Filters::Ice7");
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/Ice7"));
    // Empty settings: the table's defaults, but the settings' own colours
    // for ice and feathers.
    EXPECT_EQ(valuesOf(filter->currentParams()),
              (std::vector<int>{45, 60, 35, 80, 50, 40, 10, 65, 30, 60, 60, 80, 50, int(Ice7::kIceColorSetting),
                                kStar, int(Ice7::kFirColorSetting)}));
    EXPECT_EQ(valuesOf(MaskEffectShell::defaults(Ice7::effectSpec())),
              (std::vector<int>{45, 60, 35, 80, 50, 40, 10, 65, 30, 60, 60, 80, 50, kIce, kStar, kFir}));

    const StoredValue<int> cases[] = {
        {"KIce", 0, IceKIce, 1},         {"KIce", 250, IceKIce, 100},   {"KIce", -5, IceKIce, 100},
        {"Amount", -1, IceAmount, 100},  {"Glare", 101, IceGlare, 100}, {"Fork", 0, IceFork, 0},
        {"StarSize", 77, IceStarSize, 77},
    };
    expectStoredValuesLoad(QStringLiteral("Filters/Ice7"), cases);
    // Missing colours: the settings have colours of their own for ice and
    // feathers, not the new record's.
    seams.settings.clear();
    filter->ResetParams(QStringLiteral("Filters/Ice7"));
    EXPECT_EQ(std::uint32_t(filter->currentParams().values[IceIceColor]), 0xFFE1EBFFu);
    EXPECT_EQ(std::uint32_t(filter->currentParams().values[IceStarColor]), 0xFFC8D2FFu);
    EXPECT_EQ(std::uint32_t(filter->currentParams().values[IceFirColor]), 0xFFB4B9FFu);
    seams.settings.setValue(QStringLiteral("Filters/Ice7/IceColor"), 0xFF102030u);
    filter->ResetParams(QStringLiteral("Filters/Ice7"));
    EXPECT_EQ(std::uint32_t(filter->currentParams().values[IceIceColor]), 0xFF102030u);
}

TEST_F(IceEffectTest, BundledPresetsInFileOrder)
{
    activate();
    const int flakeIce = int(4290235135u), flakeStar = int(4292929023u), flashFir = int(4291225087u);
    const BuiltInRow want[] = {
        {"ZELTO Default", {3, 90, 94, 99, 25, 96, 69, 91, 97, 29, 13, 43, 50, kIce, kStar, kFir}},
        {"ZELTO Distortion", {0, 96, 94, 100, 25, 32, 0, 96, 6, 99, 89, 43, 50, kIce, kStar, kFir}},
        {"ZELTO White Distortion", {10, 59, 94, 100, 25, 0, 69, 99, 97, 14, 30, 43, 50, kIce, kStar, kFir}},
        {"ZELTO Light Blue Swirl", {2, 9, 94, 83, 25, 38, 49, 94, 95, 92, 49, 9, 50, kIce, kStar, kFir}},
        {"ZELTO Dark Blue Swirl", {100, 93, 11, 83, 25, 38, 49, 95, 95, 92, 49, 55, 50, kIce, kStar, kFir}},
        {"ZELTO Ice Bubbles", {51, 96, 4, 65, 29, 2, 0, 96, 6, 99, 89, 43, 50, kIce, kStar, kFir}},
        {"ZELTO Ice Flakes", {3, 71, 94, 59, 27, 35, 69, 98, 97, 14, 30, 43, 50, flakeIce, flakeStar, kFir}},
        {"ZELTO Ice Flashes", {3, 71, 94, 59, 27, 35, 69, 98, 97, 14, 30, 43, 89, flakeIce, flakeStar, flashFir}},
        {"ZELTO Ripples & Sticks", {51, 96, 34, 65, 29, 2, 0, 96, 6, 99, 89, 43, 50, kIce, kStar, kFir}},
        {"ZELTO Contrast Ice Pattern", {43, 93, 94, 83, 25, 19, 69, 96, 97, 32, 30, 43, 95, kIce, kStar, kFir}},
        {"ZELTO Glass Crystal", {10, 97, 94, 100, 25, 0, 69, 99, 97, 14, 30, 43, 50, kIce, kStar, kFir}},
        {"ZELTO High Density", {96, 85, 94, 83, 25, 19, 69, 95, 95, 92, 30, 97, 50, kIce, kStar, kFir}},
        {"ZELTO Winter Magic", {43, 93, 94, 59, 25, 19, 69, 85, 97, 32, 30, 43, 50, kIce, kStar, kFir}},
        {"ZELTO Natural", {3, 80, 94, 99, 25, 96, 69, 99, 97, 14, 30, 43, 50, kIce, kStar, kFir}},
    };
    ASSERT_NO_FATAL_FAILURE(expectBuiltInRows(want));
    seams.clock.advance(1000);
    filter->OnLoadPreset(7);
    EXPECT_EQ(valuesOf(filter->currentParams()), want[7].values);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_FALSE(combo.isEditable());
}

TEST_F(IceEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    expectPresetsRoundTrip(14);
    // A set without a code keeps the field as it was, and nothing is clamped.
    ParamSet partial;
    partial.setInt(kCodes[IceKIce], 0);
    MaskEffectParams kept = MaskEffectShell::defaults(Ice7::effectSpec());
    kept.values[IceFork] = 7;
    MaskEffectShell::fromParamSet(Ice7::effectSpec(), partial, kept);
    EXPECT_EQ(kept.values[IceFork], 7);
    EXPECT_EQ(kept.values[IceKIce], 0);
}

TEST_F(IceEffectTest, TabbedPanelRowsInOrderWithTheirRanges)
{
    activate();
    EXPECT_EQ(panel->objectName(), QStringLiteral("Ice7"));
    struct Row
    {
        const char* object;
        const char* page; // parent page, or null above the tabs
        int minimum;
    };
    const Row want[] = {{"vAmount", nullptr, 0},        {"vParallel", nullptr, 0}, {"vGlare", nullptr, 0},
                        {"vKIce", nullptr, 1},          {"vStarDensity", "tabStar", 0},
                        {"vStarSize", "tabStar", 0},    {"vFork", "tabStar", 0},   {"vKStar", "tabStar", 0},
                        {"vFirDensity", "tabFir", 0},   {"vSize", "tabFir", 0},    {"vBranch", "tabFir", 0},
                        {"vBending", "tabFir", 0},      {"vKFir", "tabFir", 0}};
    const QList<GUI::Param*> rows = panel->findChildren<GUI::Param*>();
    ASSERT_EQ(rows.size(), 13);
    for (const Row& r : want) {
        GUI::Param* row = filter->row(r.object);
        ASSERT_TRUE(row) << r.object;
        EXPECT_EQ(row->minimum(), r.minimum) << r.object;
        EXPECT_EQ(row->maximum(), 100) << r.object;
        EXPECT_EQ(row->parentWidget()->objectName(), QLatin1String(r.page ? r.page : "Ice7")) << r.object;
    }
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (const char* button : {"vIceColor", "vStarColor", "vFirColor"})
        EXPECT_TRUE(filter->colourButton(button)) << button;

    // A finalized value reaches the record and asks for a run; the same
    // value again asks for none but still marks the preset edited.
    seams.clock.advance(1000);
    emit filter->row("vFork")->finalizedValue(12);
    EXPECT_EQ(filter->currentParams().values[IceFork], 12);
    EXPECT_EQ(seams.clock.running(), 1);
    emit filter->colourButton("vFirColor")->valueChanged(int(0xFF112233u));
    EXPECT_EQ(std::uint32_t(filter->currentParams().values[IceFirColor]), 0xFF112233u);
}

// With the English catalogue every caption, tab title and tip shows its
// display text.
TEST_F(IceEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    const std::initializer_list<EffectTest::RowText> want = {{"vAmount", "Relief", "Relief"},
                        {"vParallel", "Illuminance", "Illuminance "},
                        {"vGlare", "Glare", "Glare"},
                        {"vKIce", "Transparency", "Transparency "},
                        {"vStarDensity", "Density", "Density "},
                        {"vStarSize", "Max Length", "Max Length"},
                        {"vFork", "Branching", "Branching"},
                        {"vKStar", "Transparency", "Transparency "},
                        {"vFirDensity", "Density", "Density"},
                        {"vSize", "Size", "Size"},
                        {"vBranch", "Thickness", "Thickness"},
                        {"vBending", "Curvature", "Curvature"},
                        {"vKFir", "Transparency", "Transparency"}};
    ASSERT_NO_FATAL_FAILURE(expectRowTexts(want));
    for (const char* label : {"label1", "label2", "label3"})
        EXPECT_EQ(panel->findChild<QLabel*>(QLatin1String(label))->text(), QStringLiteral("Color")) << label;
    for (const char* button : {"vIceColor", "vStarColor", "vFirColor"})
        EXPECT_TRUE(filter->colourButton(button)->statusTip().contains(QStringLiteral("<b>Color</b>"))) << button;
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Needles"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Feathers"));
    EXPECT_TRUE(filter->description().startsWith(QStringLiteral("Covers the area you paint")))
        << filter->description().toStdString();
}

// Deactivation drops every render layer, so the next render builds them
// all again even when nothing changed.
TEST_F(IceEffectTest, DeactivatingDropsTheRenderLayers)
{
    activate();
    const DataStorage::PixelPlane source = *FiltersTest::makePlane(64, 48, 40);
    DataStorage::DataChannel mask(64, 48, DataStorage::ElemU8);
    const std::uint8_t on = 255;
    mask.fillRect(DataStorage::Rect(10, 10, 40, 30), &on);
    DataStorage::PixelPlane result(source);
    filter->RememberLastRun();
    filter->Render(source, mask, result);
    ASSERT_EQ(filter->renderCache().iceBuilds, 1);
    EXPECT_EQ(filter->renderCache().iceLayer.size(), QSize(64, 48));
    filter->Deactivate();
    EXPECT_EQ(filter->renderCache().iceLayer.width(), 0);
    EXPECT_EQ(filter->renderCache().starLayer.width(), 0);
    EXPECT_EQ(filter->renderCache().height.width(), 0);
    filter->Render(source, mask, result);
    EXPECT_EQ(filter->renderCache().iceBuilds, 2);
    EXPECT_EQ(filter->renderCache().firBuilds, 2);
    EXPECT_EQ(filter->renderCache().starBuilds, 2);
}

