// The rain effect on a real workspace: its table with the real Scale row,
// the settings defaults and ranges, the bundled presets, the panel, the
// texts in every language, and the round trips of every preset through the
// settings, preset texts and the document.

#include "RegisteredEffectTest.h"

#include "filters/rain/Rain.h"

#include "document/model/DocumentData.h"
#include "gui/Param.h"
#include "resources/Resources.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;

namespace {

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

const char* const kGroup = "Filters/Rain";

using RainEffectTest = RegisteredEffectTest<Rain>;

} // namespace

TEST(RainTable, SixRowsWithTheirCodesAndTheRealScale)
{
    const char* names[] = {"Den", "LineRain", "SizeRain", "Angle", "Dev", "SigmaI"};
    const ParamTable* table = Rain::presetParamTable();
    ASSERT_EQ(table->size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ((*table)[i].name, names[i]);
        EXPECT_EQ((*table)[i].key, 1632792113u + unsigned(i)) << names[i];
        EXPECT_EQ((*table)[i].type, i == RainSizeRain ? 2 : 1) << names[i];
    }
    EXPECT_EQ(keyToText((*table)[0].key), QStringLiteral("aRn1"));
    EXPECT_EQ(effectIdByName(QStringLiteral("Zelto::Document::Filters::Rain")), Rain::kEffectId);
}

// The Scale travels as a decimal text in six significant digits and is
// kept in hundredths; a text that is no number keeps the value.
TEST(RainTable, TheScaleAsPresetText)
{
    const MaskEffectSpec& spec = Rain::effectSpec();
    struct Case
    {
        int hundredths;
        const char* text;
    };
    for (const Case& c : {Case{100, "1"}, Case{44, "0.44"}, Case{1000, "10"}, Case{136, "1.36"}, Case{10, "0.1"}}) {
        MaskEffectParams p = MaskEffectShell::defaults(spec);
        p.values[RainSizeRain] = c.hundredths;
        Preset preset;
        MaskEffectShell::toParamSet(spec, p, preset);
        EXPECT_EQ(preset.getString(fourCharCode("aRn3"), QString()), QLatin1String(c.text));
    }
    struct Read
    {
        const char* text;
        int want;
    };
    const Read reads[] = {{"0.444", 44}, {"1.006", 101}, {"0.005", 1}, {"rain", 100}, {"nan", 100},
                          {"1e300", INT32_MAX}, {"-1e300", INT32_MIN}, {"25", 2500}};
    for (const Read& r : reads) {
        Preset preset;
        preset.setString(fourCharCode("aRn3"), QLatin1String(r.text));
        MaskEffectParams p = MaskEffectShell::defaults(spec);
        MaskEffectShell::fromParamSet(spec, preset, p);
        EXPECT_EQ(p.values[RainSizeRain], r.want) << r.text << ": read as it stands, clamped later";
        MaskEffectShell::clamp(spec, p);
        EXPECT_GE(p.values[RainSizeRain], 10) << r.text;
        EXPECT_LE(p.values[RainSizeRain], 1000) << r.text;
    }
}

TEST_F(RainEffectTest, DefaultsAndStoredValuesOutOfRange)
{
    activate();
    EXPECT_STREQ(filter->metaObject()->className(), "Zelto::Document::Filters::Rain");
    EXPECT_EQ(filter->filterSettingsGroup(), QLatin1String(kGroup));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{5, 12, 100, 100, 10, 50}));
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), 0) << "\"ZELTO Rain\" equals the defaults";
    EXPECT_FALSE(combo.isEditable());

    const StoredValue<QVariant> cases[] = {
        {"SizeRain", 0.05, RainSizeRain, 10}, {"SizeRain", 12.5, RainSizeRain, 1000},
        {"SizeRain", 0.444, RainSizeRain, 44}, {"SizeRain", QStringLiteral("wet"), RainSizeRain, 10},
        {"Angle", 200, RainAngle, 180},       {"Den", -3, RainDen, 0},
        {"Dev", 91, RainDev, 90},             {"SigmaI", 1000, RainSigmaI, 100},
        {"LineRain", 101, RainLineRain, 100},
    };
    expectStoredValuesLoad(QLatin1String(kGroup), cases);
}

TEST_F(RainEffectTest, BundledPresetsInFileOrder)
{
    activate();
    const BuiltInRow want[] = {
        {"ZELTO Rain", {5, 12, 100, 100, 10, 50}},       {"ZELTO Snow", {7, 0, 300, 100, 10, 0}},
        {"ZELTO Downpour", {15, 15, 100, 70, 15, 50}},   {"ZELTO Strong Rain", {4, 68, 40, 100, 10, 0}},
        {"ZELTO Oblique Rain", {1, 96, 40, 123, 10, 0}}, {"ZELTO Wind & Rain", {6, 100, 40, 143, 27, 9}},
        {"ZELTO Cartoonish", {1, 7, 250, 143, 27, 9}},   {"ZELTO Flow", {1, 21, 250, 107, 9, 74}},
        {"ZELTO Storm", {5, 21, 170, 68, 9, 6}},         {"ZELTO Sleet", {5, 2, 170, 68, 90, 6}},
        {"ZELTO Netting", {5, 97, 44, 90, 34, 6}},       {"ZELTO Drizzle", {5, 17, 44, 90, 34, 6}},
        {"ZELTO Wall of Rain", {11, 17, 136, 90, 0, 0}},
    };
    ASSERT_NO_FATAL_FAILURE(expectBuiltInRows(want));

    // Choosing the preset that the values already are asks for no run.
    seams.clock.advance(1000);
    filter->OnLoadPreset(0);
    EXPECT_EQ(seams.clock.running(), 0);
    // "ZELTO Snow" asks for one and shows its Scale.
    filter->OnLoadPreset(1);
    EXPECT_EQ(valuesOf(filter->currentParams()), want[1].values);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_DOUBLE_EQ(filter->realRow("vSizeRain")->value(), 3.0);
    EXPECT_FALSE(combo.isEditable());
}

TEST_F(RainEffectTest, EveryPresetRoundTripsThroughSettingsPresetTextsAndDocument)
{
    expectPresetsRoundTrip(13);
}

TEST_F(RainEffectTest, PanelRowsInOrderWithTheirRanges)
{
    activate();
    EXPECT_EQ(panel->objectName(), QStringLiteral("Rain"));
    struct Row
    {
        const char* object;
        int minimum, maximum;
    };
    const Row want[] = {{"vDen", 0, 20}, {"vLineRain", 0, 100}, {"vAngle", 0, 180}, {"vDev", 0, 90}, {"vSigmaI", 0, 100}};
    const QList<GUI::Param*> rows = panel->findChildren<GUI::Param*>();
    ASSERT_EQ(rows.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i]->objectName(), QLatin1String(want[i].object));
        EXPECT_EQ(rows[i]->minimum(), want[i].minimum) << want[i].object;
        EXPECT_EQ(rows[i]->maximum(), want[i].maximum) << want[i].object;
    }
    GUI::ParamDbl* scale = filter->realRow("vSizeRain");
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->spinBox()->decimals(), 2);
    EXPECT_DOUBLE_EQ(scale->spinBox()->minimum(), 0.1);
    EXPECT_DOUBLE_EQ(scale->spinBox()->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(scale->value(), 1.0);
    // Panel order: the Scale row sits between Length and Angle.
    auto* layout = panel->layout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->indexOf(scale), 2);

    // An edited Scale is kept in hundredths and asks for a run; the same
    // value again only marks the preset as edited.
    seams.clock.advance(1000);
    emit scale->finalizedValue(0.444);
    EXPECT_EQ(filter->currentParams().values[RainSizeRain], 44);
    EXPECT_EQ(seams.clock.running(), 1);
    seams.clock.advance(1000);
    emit scale->finalizedValue(0.44);
    EXPECT_EQ(seams.clock.running(), 0);
    EXPECT_TRUE(combo.isEditable());
    emit filter->row("vAngle")->finalizedValue(45);
    EXPECT_EQ(filter->currentParams().values[RainAngle], 45);
}

// Every language heads each hint with the row's own caption in bold dark
// blue; the English catalogue gives the display texts, and the other
// languages have their own words for the hint bodies.
TEST_F(RainEffectTest, EveryLanguageShowsTheCaptionsAndHints)
{
    activate();
    struct Row
    {
        const char* object;
        const char* caption;
        const char* tip;
    };
    const Row rows[] = {{"vDen", "Density", "DENSITY_PARAM_HINT"},
                        {"vLineRain", "Length", "LENGTH_PARAM_HINT"},
                        {"vSizeRain", "Scale", "SCALE_PARAM_HINT"},
                        {"vAngle", "Angle", "ANGLE_PARAM_HINT"},
                        {"vDev", "Dispersion", "DISPERTION_PARAM_HINT"},
                        {"vSigmaI", "Transparency", "TRANSPARENCY_PARAM_HINT"}};
    const QString head = QStringLiteral("<font color=\"#18115A\"><b>");
    const QString tail = QStringLiteral("</b></font><br><br>");
    QStringList englishBodies;
    for (const char* code : {"en", "de", "es", "fr", "it", "jp", "pt", "ru", "cn"}) {
        SCOPED_TRACE(code);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/translate/Translations/zeltolib_%1.qm").arg(QLatin1String(code))));
        QCoreApplication::installTranslator(&catalogue);
        filter->Retranslate();
        QStringList bodies;
        for (const Row& r : rows) {
            QWidget* row = filter->row(r.object);
            QLabel* label = filter->row(r.object) ? filter->row(r.object)->label() : nullptr;
            if (!row) {
                row = filter->realRow(r.object);
                label = filter->realRow(r.object) ? filter->realRow(r.object)->label() : nullptr;
            }
            ASSERT_TRUE(row && label) << r.object;
            const QString caption = label->text();
            EXPECT_EQ(caption, QCoreApplication::translate("Rain", r.caption)) << r.object;
            EXPECT_NE(caption, QLatin1String(r.tip));
            EXPECT_TRUE(row->statusTip().startsWith(head + caption + tail)) << row->statusTip().toStdString();
            bodies << row->statusTip().section(tail, 1);
            EXPECT_GE(bodies.last().size(), 8) << r.object;
            if (QLatin1String(code) == QLatin1String("en")) {
                EXPECT_EQ(caption, QLatin1String(r.caption)) << r.object;
            }
        }
        bodies << QCoreApplication::translate("Rain", "Rain_HINT");
        EXPECT_NE(bodies.last(), QStringLiteral("Rain_HINT"));
        QCoreApplication::removeTranslator(&catalogue);
        if (QLatin1String(code) == QLatin1String("en")) {
            englishBodies = bodies;
            EXPECT_TRUE(englishBodies.last().startsWith(QStringLiteral("Rain, snow or sleet")));
            continue;
        }
        for (int i = 0; i < bodies.size(); ++i)
            EXPECT_NE(bodies[i].toStdString(), englishBodies[i].toStdString()) << "text " << i << " left in English";
    }
}
