// The frost effect on a real workspace: its table, the settings defaults
// and ranges, the bundled presets, the panel in its two groups, the round
// trips of every preset through the settings, preset texts and the
// document, and the panel's English texts.

#include "RegisteredEffectTest.h"

#include "filters/frost/Frost.h"

#include "document/model/DocumentData.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;

namespace {

constexpr std::int32_t kIce = std::int32_t(0xFFE6E6FFu);
constexpr std::int32_t kMoss = std::int32_t(0xFF455633u);

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

using FrostEffectTest = RegisteredEffectTest<Frost>;

} // namespace

TEST(FrostTable, EightIntegerRowsWithTheirCodes)
{
    const char* names[] = {"Thickness", "Fill", "Branching", "Freeze", "Transparency", "Shadow", "Uniformity", "Color"};
    const ParamTable* table = Frost::presetParamTable();
    ASSERT_NO_FATAL_FAILURE(EffectTest::expectIntegerRows(
        *table, names, [](int i) { return 1632006705u + unsigned(i); }, ": the colour travels as an integer too"));
    EXPECT_EQ(keyToText((*table)[7].key), QStringLiteral("aFr8"));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Frost")), Frost::kEffectId);
}

TEST_F(FrostEffectTest, DefaultsAndStoredValuesOutOfRange)
{
    activate();
    EXPECT_STREQ(filter->metaObject()->className(), "Zelto::Document::Filters::Frost");
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/Frost"));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{40, 40, 25, 40, 10, 50, 50, kIce}));

    const StoredValue<int> cases[] = {
        {"Branching", 0, FrostBranching, 0}, // below the panel's 1, kept
        {"Branching", -7, FrostBranching, 0},   {"Thickness", 140, FrostThickness, 100},
        {"Fill", -1, FrostFill, 0},             {"Uniformity", 101, FrostUniformity, 100},
    };
    expectStoredValuesLoad(QStringLiteral("Filters/Frost"), cases, [this] {
        EXPECT_EQ(filter->currentParams().values[FrostShadow], 50) << "a missing key gives its default";
    });

    // A document record with Branching 0 keeps it too.
    filter->currentParams().values[FrostBranching] = 0;
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    filter->currentParams().values[FrostBranching] = 9;
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(filter->currentParams().values[FrostBranching], 0);
}

TEST_F(FrostEffectTest, BundledPresetsInFileOrder)
{
    activate();
    const BuiltInRow want[] = {
        {"ZELTO Default", {40, 40, 25, 40, 10, 50, 50, kIce}},
        {"ZELTO Ice Pattern", {52, 30, 66, 33, 37, 19, 42, kIce}},
        {"ZELTO Snow Pattern", {37, 82, 43, 100, 0, 18, 90, kIce}},
        {"ZELTO Melting", {40, 40, 8, 40, 96, 25, 0, kIce}},
        {"ZELTO WhiteFrost", {40, 1, 3, 40, 10, 15, 25, kIce}},
        {"ZELTO Moss", {20, 80, 26, 53, 5, 100, 0, kMoss}},
    };
    ASSERT_NO_FATAL_FAILURE(expectBuiltInRows(want));
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), 0) << "the defaults are \"ZELTO Default\"";

    // "ZELTO Moss" changes the colour and asks for a run; back to the
    // default preset the colour returns.
    seams.clock.advance(1000);
    filter->OnLoadPreset(5);
    EXPECT_EQ(filter->currentParams().values[FrostColor], kMoss);
    EXPECT_EQ(filter->colourButton("vColor")->color().rgba(), QRgb(kMoss));
    EXPECT_EQ(seams.clock.running(), 1);
    filter->OnLoadPreset(0);
    EXPECT_EQ(filter->currentParams().values[FrostColor], kIce);
}

TEST_F(FrostEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    expectPresetsRoundTrip(6);

    // A preset set that lacks a code leaves that field as it was.
    Preset partial;
    partial.setInt(fourCharCode("aFr1"), 77);
    MaskEffectParams kept = MaskEffectShell::defaults(Frost::effectSpec());
    MaskEffectShell::fromParamSet(Frost::effectSpec(), partial, kept);
    EXPECT_EQ(valuesOf(kept), (std::vector<int>{77, 40, 25, 40, 10, 50, 50, kIce}));
}

TEST_F(FrostEffectTest, PanelGroupsRowsAndEdits)
{
    activate();
    EXPECT_EQ(panel->objectName(), QStringLiteral("Ice"));
    struct Row
    {
        const char* group;
        const char* object;
        int minimum, maximum;
    };
    const Row want[] = {{"iceForming", "vThickness", 0, 100},   {"iceForming", "vFill", 0, 100},
                        {"iceForming", "vBranching", 1, 100},   {"iceAttributes", "vFreeze", 0, 100},
                        {"iceAttributes", "vTransparency", 0, 100}, {"iceAttributes", "vShadow", 0, 100},
                        {"iceAttributes", "vUniformity", 0, 100}};
    const QList<GUI::Param*> rows = panel->findChildren<GUI::Param*>();
    ASSERT_EQ(rows.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i]->objectName(), QLatin1String(want[i].object));
        EXPECT_EQ(rows[i]->parentWidget()->objectName(), QLatin1String(want[i].group)) << want[i].object;
        EXPECT_EQ(rows[i]->minimum(), want[i].minimum) << want[i].object;
        EXPECT_EQ(rows[i]->maximum(), want[i].maximum) << want[i].object;
    }
    ASSERT_TRUE(filter->colourButton("vColor"));
    EXPECT_EQ(filter->colourButton("vColor")->parentWidget()->objectName(), QStringLiteral("iceAttributes"));

    // A finished edit reaches the record and asks for a run; the same value
    // again asks for nothing but still marks the preset as edited.
    seams.clock.advance(1000);
    emit filter->row("vFill")->finalizedValue(64);
    EXPECT_EQ(filter->currentParams().values[FrostFill], 64);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_TRUE(combo.isEditable());
    filter->OnLoadPreset(0);
    seams.clock.advance(1000);
    const int runningBefore = seams.clock.running();
    emit filter->row("vFill")->finalizedValue(40);
    EXPECT_EQ(seams.clock.running(), runningBefore);
    EXPECT_TRUE(combo.isEditable()) << "marked as edited";
    emit filter->colourButton("vColor")->valueChanged(kMoss);
    EXPECT_EQ(filter->currentParams().values[FrostColor], kMoss);
}

// With the English catalogue every title, caption and tip of the panel
// shows its display text.
TEST_F(FrostEffectTest, RetranslateShowsTheEnglishTexts)
{
    activate();
    EffectTest::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded());
    filter->Retranslate();
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const std::initializer_list<EffectTest::RowText> rows = {
        {"vThickness", "Expansion", "Expansion"},         {"vFill", "Fill", "Fill"},
        {"vBranching", "Branching", "Branching"},         {"vFreeze", "Freezing", "Freezing"},
        {"vTransparency", "Transparency", "Transparency"}, {"vShadow", "Shadow", "Shadow"},
        {"vUniformity", "Uniformity", "Uniformity"}};
    ASSERT_NO_FATAL_FAILURE(expectRowTexts(rows));
    const std::pair<const char*, const char*> groups[] = {{"iceForming", "Pattern"}, {"iceAttributes", "Ice"}};
    for (const auto& g : groups) {
        auto* box = panel->findChild<QGroupBox*>(QLatin1String(g.first));
        ASSERT_TRUE(box) << g.first;
        EXPECT_EQ(box->title(), QLatin1String(g.second));
        EXPECT_TRUE(box->statusTip().startsWith(head + QLatin1String(g.second) + QStringLiteral("</b>")));
    }
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("label1"))->text(), QStringLiteral("Color"));
    EXPECT_TRUE(filter->colourButton("vColor")->statusTip().contains(QStringLiteral("<b>Color</b>")));
    EXPECT_FALSE(QCoreApplication::translate("Ice", "Frost_HINT").contains(QStringLiteral("HINT")));
}
