// The aurora effect on a real workspace: its parameter table, the values
// through the settings, the presets (built-in file, user rows, preset list
// files) and the document, the panel and its rows, and a full run whose
// result is written into the layer.

#include "AuroraTestSupport.h"
#include "RegisteredEffectTest.h"

#include "filters/aurora/Aurora.h"
#include "filters/aurora/ColorFraction.h"

#include "document/model/DocumentData.h"
#include "gui/Param.h"
#include "resources/Resources.h"
#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;

namespace {

// The 15 values as one list, in table order, for comparisons with a message.
std::vector<int> valuesOf(const AuroraParams& p)
{
    const std::array<std::int32_t, 15> v = p.values();
    return std::vector<int>(v.begin(), v.end());
}

AuroraParams someValues() { return AuroraParams::fromValues({30, 20, 50, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 4, 1}); }

class AuroraEffectTest : public RegisteredEffectTest<Aurora>
{
protected:
    AuroraEffectTest() : RegisteredEffectTest({160, 120, EffectTest::Setup::Checkable}) {}

    // Sets a row as the user would (the value, then the end of the edit).
    void editRow(const char* name, int value)
    {
        GUI::Param* row = filter->row(name);
        ASSERT_TRUE(row);
        row->setValue(value);
        emit row->finalizedValue(value);
    }
};

} // namespace

TEST(AuroraTable, FifteenRowsWithTheirScriptKeysAndTypes)
{
    struct Row
    {
        const char* name;
        const char* key;
        int type;
    };
    const Row want[] = {
        {"FractRed", "aAu1", 1},   {"FractGreen", "aAu2", 1}, {"FractBlue", "aAu3", 1}, {"ColorMix", "aAu4", 1},
        {"Glow", "aAu5", 1},       {"Bright", "aAu6", 1},     {"Rate", "aAu7", 1},      {"SigmaXGlow", "aAu8", 1},
        {"SigmaX", "aAuA", 1},     {"SigmaY", "aAuB", 1},     {"Len", "aAuC", 1},       {"Geom", "aAuD", 1},
        {"Deg", "aAuE", 1},        {"BlendMode", "aAuF", 1},  {"ColorInv", "aAuG", 3},
    };
    const Document::Filters::ParamTable* table = Aurora::presetParamTable();
    ASSERT_EQ(table->size(), int(std::size(want)));
    for (int i = 0; i < table->size(); ++i) {
        EXPECT_STREQ((*table)[i].name, want[i].name);
        EXPECT_EQ(Document::Filters::keyToText((*table)[i].key), QLatin1String(want[i].key)) << want[i].name;
        EXPECT_EQ((*table)[i].type, want[i].type) << want[i].name;
    }
    EXPECT_EQ(Document::Filters::effectIdByName(QStringLiteral("Zelto::Document::Filters::Aurora")), Aurora::kEffectId);
    // As the program registers it for the effect window: the factory and
    // the preset files' table come with the class.
    Document::Filters::registerEffectClass<Aurora>(Aurora::kEffectId);
    ASSERT_TRUE(Document::Filters::effectFactory(Aurora::kEffectId));
    EXPECT_EQ(Document::Filters::paramTableForEffect(Aurora::kEffectId), table);
    RefPtr<ToolFilter> made(Document::Filters::effectFactory(Aurora::kEffectId)(1));
    Document::Filters::setEffectFactory(Aurora::kEffectId, nullptr);
    Document::Filters::setRegisteredParamTable(Aurora::kEffectId, nullptr);
    EXPECT_STREQ(made->metaObject()->className(), "Zelto::Document::Filters::Aurora");
    EXPECT_EQ(made->filterSettingsGroup(), QStringLiteral("Filters/Aurora"));
    EXPECT_EQ(made->layerId(), 1u);
}

TEST_F(AuroraEffectTest, SettingsLoadDefaultsValidateAndRoundTrip)
{
    activate();
    // A first use (no values stored) starts on the first built-in preset,
    // unedited.
    ASSERT_FALSE(filter->presetList().isEmpty());
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(filter->presetList().front()));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{25, 47, 28, 30, 74, 47, 15, 39, 17, 63, 38, 61, 41, 10, 0}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(combo.isEditable());

    // Once the group holds a value, missing keys take the settings defaults.
    seams.settings.setValue(QStringLiteral("Filters/Aurora/Deg"), 50);
    filter->ResetParams(QStringLiteral("Filters/Aurora"));
    const AuroraParams defaults;
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(defaults));
    EXPECT_EQ(valuesOf(defaults), (std::vector<int>{16, 56, 28, 40, 30, 10, 10, 24, 45, 40, 50, 0, 50, 1, 0}));
    // The separator's entry holds the defaults too, but is never selected.
    filter->ParamsToWidgets();
    EXPECT_FALSE(combo.itemText(combo.currentIndex()).isEmpty());
    EXPECT_TRUE(combo.isEditable()) << "the defaults are no preset";

    const AuroraParams some = someValues();
    filter->currentParams().copyValues(some);
    filter->SaveParams(QStringLiteral("Filters/Aurora"));
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/Aurora/ColorInv")).type(), QVariant::Bool);
    filter->currentParams().copyValues(AuroraParams());
    filter->ResetParams(QStringLiteral("Filters/Aurora"));
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(some));

    // Stored values out of range or inconsistent never reach the panel.
    seams.settings.setValue(QStringLiteral("Filters/Aurora/FractRed"), 70);
    seams.settings.setValue(QStringLiteral("Filters/Aurora/FractGreen"), 50);
    seams.settings.setValue(QStringLiteral("Filters/Aurora/Rate"), 0);
    seams.settings.setValue(QStringLiteral("Filters/Aurora/BlendMode"), 11);
    filter->ResetParams(QStringLiteral("Filters/Aurora"));
    EXPECT_EQ(filter->currentParams().FractGreen, 30);
    EXPECT_EQ(filter->currentParams().FractBlue, 0);
    EXPECT_EQ(filter->currentParams().Rate, 1);
    EXPECT_EQ(filter->row("vRate")->value(), 1);
    EXPECT_EQ(filter->currentParams().BlendMode, 10);
}

TEST_F(AuroraEffectTest, BuiltInPresetsFillTheComboWithInheritedValues)
{
    activate();
    ASSERT_EQ(combo.count(), 23);
    ASSERT_EQ(filter->presetList().size(), 23);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("ZELTO Default"));
    EXPECT_EQ(combo.itemText(21), QStringLiteral("ZELTO White Fog"));
    EXPECT_TRUE(combo.itemText(22).isEmpty()) << "the separator";
    for (int i = 0; i < 22; ++i)
        EXPECT_TRUE(combo.itemData(i).toBool()) << i;

    struct Row
    {
        int index;
        std::vector<int> values;
    };
    const Row rows[] = {
        {0, {25, 47, 28, 30, 74, 47, 15, 39, 17, 63, 38, 61, 41, 10, 0}},
        {9, {12, 60, 28, 35, 74, 10, 32, 24, 17, 63, 18, 19, 61, 1, 1}}, // Green Glow keeps "yes"
        {20, {27, 0, 73, 30, 83, 45, 53, 21, 45, 100, 28, 0, 54, 8, 0}},
        {22, {16, 56, 28, 40, 30, 10, 10, 24, 45, 40, 50, 0, 50, 1, 0}}, // the separator's defaults
    };
    for (const Row& r : rows) {
        EXPECT_EQ(valuesOf(filter->presetList()[r.index]), r.values) << combo.itemText(r.index).toStdString();
        EXPECT_TRUE(filter->presetList()[r.index].trunks.empty());
    }

    // Loading a preset keeps the lines and asks for a render.
    filter->currentParams().trunks = {{1, 2, 30, 40}};
    filter->OnLoadPreset(20);
    EXPECT_EQ(valuesOf(filter->currentParams()), rows[2].values);
    EXPECT_EQ(filter->currentParams().trunks.size(), 1u);
    EXPECT_TRUE(filter->deferredUpdatePending());
    EXPECT_EQ(filter->currentPresetIndex(), 20);
    EXPECT_EQ(filter->row("vGlow")->value(), 83);
    filter->OnLoadPreset(99);
    EXPECT_EQ(filter->currentPresetIndex(), 20);
}

TEST_F(AuroraEffectTest, EveryBuiltInPresetRoundTripsThroughSettingsPresetsAndDocument)
{
    RecordTrip<AuroraParams> trip;
    trip.wipeSettings = [](AuroraParams& p, const AuroraParams&) { p.copyValues(AuroraParams()); };
    trip.expectKept = [](const AuroraParams& got, const AuroraParams& loaded, const std::string& what) {
        EXPECT_EQ(valuesOf(got), valuesOf(loaded)) << what;
    };
    trip.writePreset = [](const AuroraParams& p, Preset& preset) { p.writeTo(preset); };
    trip.readPreset = [](const Preset& parsed, const AuroraParams&) {
        AuroraParams back;
        back.readFrom(parsed);
        return back;
    };
    trip.wipeDocument = [](AuroraParams& p) { p = AuroraParams(); };
    activate();
    filter->currentParams().trunks = {{10, 100, 150, 90}};
    for (int i = 0; i < 22; ++i) {
        const std::string name = combo.itemText(i).toStdString();
        filter->OnLoadPreset(i);
        const AuroraParams loaded = filter->currentParams();
        EXPECT_EQ(loaded.FractRed + loaded.FractGreen + loaded.FractBlue, 100) << name;

        expectRecordRoundTrips(i, trip);
    }
}

TEST_F(AuroraEffectTest, UserPresetsRoundTripThroughSettingsAndPresetListFiles)
{
    activate();
    const AuroraParams some = someValues();
    filter->currentParams().copyValues(some);
    filter->currentParams().trunks = {{5, 6, 70, 8}};
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
    filter->StorePreset(combo.count() - 1);
    ASSERT_EQ(filter->presetList().size(), combo.count());
    EXPECT_TRUE(filter->presetList().back().trunks.empty()) << "presets never carry lines";

    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 1);
    EXPECT_EQ(user[0].name(), QStringLiteral("Mine"));
    EXPECT_EQ(user[0].version, QStringLiteral("1.1"));

    // Through a preset list file and back.
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Document::Filters::PresetListWriter().write(&file, user, Aurora::kEffectId));
    file.seek(0);
    QList<Preset> read;
    int effect = -1;
    Document::Filters::PresetListReader reader;
    ASSERT_TRUE(reader.read(&file, read, effect)) << reader.errorString().toStdString();
    EXPECT_EQ(effect, Aurora::kEffectId);
    ASSERT_EQ(read.size(), 1);
    AuroraParams back;
    back.readFrom(read[0]);
    EXPECT_EQ(valuesOf(back), valuesOf(some));

    // Through the settings: the next activation lists it as a user row.
    deactivate();
    activate();
    ASSERT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(23), QStringLiteral("Mine"));
    EXPECT_FALSE(combo.itemData(23).isValid());
    EXPECT_EQ(valuesOf(filter->presetList()[23]), valuesOf(some));

    // Imported records replace the user rows; the last one is loaded. The
    // window's import reaches the effect through the framework's virtual.
    Preset second = read[0];
    second.setName(QStringLiteral("Second"));
    second.setInt(kAuroraFields[4].key, 77);
    ToolFilter& framework = *filter;
    framework.SetUserPresets(QList<Preset>{read[0], second});
    ASSERT_EQ(combo.count(), 25);
    EXPECT_EQ(combo.itemText(24), QStringLiteral("Second"));
    EXPECT_EQ(combo.currentIndex(), 24);
    EXPECT_EQ(filter->currentParams().Glow, 77);
    filter->SetUserPresets(QList<Preset>{});
    EXPECT_EQ(combo.count(), 23);
    EXPECT_EQ(filter->presetList().size(), 23);
    filter->DeletePreset(100);
    EXPECT_EQ(filter->presetList().size(), 23);
}

TEST_F(AuroraEffectTest, PresetGroupsOfTheOlderSettingsLayoutBecomeUserRows)
{
    // No "versionPreset": each group under Presets is a preset named after
    // it, its missing keys from the defaults, its values validated.
    seams.settings.setValue(QStringLiteral("Filters/Aurora/Presets/Old Glow/Glow"), 5);
    seams.settings.setValue(QStringLiteral("Filters/Aurora/Presets/Old Glow/FractRed"), 90);
    seams.settings.setValue(QStringLiteral("Filters/Aurora/Presets/Old Glow/FractGreen"), 40);
    activate();
    ASSERT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(23), QStringLiteral("Old Glow"));
    AuroraParams want;
    want.Glow = 5;
    want.FractRed = 90;
    want.FractGreen = 10;
    want.FractBlue = 0;
    EXPECT_EQ(valuesOf(filter->presetList()[23]), valuesOf(want));
}

TEST_F(AuroraEffectTest, DocumentKeepsLinesAndValuesAndAnswersFalseWithoutThem)
{
    activate();
    filter->currentParams().copyValues(someValues());
    filter->currentParams().trunks = {{10, 100, 150, 90}, {3, 4, 5, 6}};
    ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ws->TransactionCommit();
    const AuroraParams stored = filter->currentParams();

    filter->currentParams() = AuroraParams();
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(filter->currentParams(), stored);
    EXPECT_TRUE(filter->IsSameAsLastRun());

    // Another document without the key: the lines go, the values stay.
    auto other = makeWorkSpace(20, 20);
    EXPECT_FALSE(filter->ParamsFromDocument(*other->document()));
    EXPECT_TRUE(filter->currentParams().trunks.empty());
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(stored));

    // A key holding something else is not overwritten.
    other->TransactionBegin(QString(), QString(), Job::UndoEdit);
    MetaDataSection::ptr_t* slot = other->metaDataSectionForWrite(Strokes::kSection);
    ASSERT_TRUE(slot && *slot);
    slot->detach();
    (*slot)->setValue("Aurora", QVariant(42));
    EXPECT_FALSE(filter->ParamsToDocument(other.get()));
    other->TransactionCommit();
    EXPECT_FALSE(filter->ParamsFromDocument(*other->document()));
}

TEST_F(AuroraEffectTest, PanelRowsAcceptTheValidatedRangeSoLowRateAndLenSurviveAnEdit)
{
    activate();
    struct Range
    {
        const char* row;
        int minimum, maximum;
    };
    const Range ranges[] = {{"vColorMix", 0, 100}, {"vBright", 0, 100}, {"vDeg", 1, 100},   {"vGlow", 0, 100},
                            {"vRate", 1, 100},     {"vSigmaXGlow", 0, 100}, {"vLen", 1, 100}, {"vSigmaX", 0, 100},
                            {"vSigmaY", 0, 100},   {"vGeom", 0, 100}};
    for (const Range& r : ranges) {
        EXPECT_EQ(filter->row(r.row)->minimum(), r.minimum) << r.row;
        EXPECT_EQ(filter->row(r.row)->maximum(), r.maximum) << r.row;
    }
    EXPECT_TRUE(filter->row("vSigmaYGlow")->isHidden());

    filter->currentParams().Rate = 5;
    filter->currentParams().Len = 3;
    filter->ParamsToWidgets();
    EXPECT_EQ(filter->row("vRate")->value(), 5);
    EXPECT_EQ(filter->row("vLen")->value(), 3);
    editRow("vGlow", 60);
    EXPECT_EQ(filter->currentParams().Glow, 60);
    EXPECT_EQ(filter->currentParams().Rate, 5) << "not silently raised to 10";
    EXPECT_EQ(filter->currentParams().Len, 3);
}

TEST_F(AuroraEffectTest, PanelEditsReachTheValues)
{
    activate();
    filter->OnLoadPreset(0);
    EXPECT_FALSE(combo.isEditable());
    seams.clock.advance(1000);
    ASSERT_FALSE(filter->deferredUpdatePending());

    // Nothing changed: no update, yet the preset counts as edited.
    filter->OnValueChanged();
    EXPECT_FALSE(filter->deferredUpdatePending());
    EXPECT_TRUE(combo.isEditable());

    ColorFraction* editor = filter->fractionEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->colors(), (QList<QColor>{Qt::red, Qt::green, Qt::blue}));
    editor->setFraction(1, 0.254);
    editor->setFraction(2, 0.756);
    emit editor->editingFinished();
    EXPECT_EQ(filter->currentParams().FractRed, 25);
    EXPECT_EQ(filter->currentParams().FractGreen, 51);
    EXPECT_EQ(filter->currentParams().FractBlue, 24);
    EXPECT_TRUE(filter->deferredUpdatePending());

    QComboBox* blend = filter->blendCombo();
    ASSERT_TRUE(blend);
    struct Mode
    {
        const char* text;
        int mode;
    };
    for (const Mode& m : {Mode{"Plus", 10}, Mode{"Linear Dodge", 9}, Mode{"Normal", 1}, Mode{"Screen", 3}}) {
        blend->setCurrentIndex(blend->findText(QLatin1String(m.text)));
        EXPECT_EQ(filter->currentParams().BlendMode, m.mode) << m.text;
    }
    EXPECT_EQ(blend->count(), 13) << "ten modes and three separators";

    filter->inversionBox()->setChecked(true);
    EXPECT_TRUE(filter->currentParams().ColorInv);

    // Values equal to a preset select its row and leave edit mode.
    AuroraParams heat = filter->presetList()[11];
    filter->currentParams().copyValues(heat);
    filter->ParamsToWidgets();
    EXPECT_EQ(combo.currentIndex(), 11);
    EXPECT_FALSE(combo.isEditable());
    EXPECT_FALSE(remove.isEnabled()) << "a built-in row cannot be deleted";
}

TEST_F(AuroraEffectTest, ToolsAreTitledForTheAurora)
{
    activate();
    FakePalette palette;
    filter->BuildToolPalette(&palette);
    filter->Retranslate();
    ASSERT_TRUE(filter->directionAction());
    EXPECT_EQ(filter->directionAction()->text(), QStringLiteral("Aurora direction"));
    EXPECT_EQ(filter->eraserAction()->text(), QStringLiteral("Aurora eraser"));
    EXPECT_EQ(filter->row("vLen")->label()->text(), QStringLiteral("Len"));

    panel->resize(240, 420);
    panel->show();
    AuroraTest::saveArtifact(panel->grab().toImage(), QStringLiteral("aurora_panel.png"));
}

// A value changed while a run draws: the deferred update compares the last
// run with the current values (and stops the run) while the render still
// works on its own copy of the parameters; the run that follows renders the
// new values, and its result is what a run of them alone gives.
TEST_F(AuroraEffectTest, AChangeDuringARunRendersTheNewValues)
{
    activate();
    filter->currentParams().copyValues(filter->presetList()[0]);
    TrunkList lines;
    for (int i = 0; i < 3000; ++i)
        lines.push_back({(i * 7) % 120, 60 + (i * 13) % 60, (i * 7) % 120 + 30, 55 + (i * 13) % 60});
    filter->currentParams().trunks = lines;
    // Changes start runs of their own (auto-run); a finished run first, so
    // that the next requests compare with it.
    filter->setAutoRun(true);
    EXPECT_FALSE(filter->StartEvaluation(true, false));
    ASSERT_TRUE(waitFor([&] { return !finished.empty() && !filter->isBusy(); }));
    for (int deg : {20, 80, 55}) {
        SCOPED_TRACE(deg);
        const std::size_t before = finished.size();
        filter->currentParams().Geom = 1 + deg % 7; // computes the layer again
        filter->OnDefferedUpdate();
        // The run's transaction opens just before the render starts.
        ASSERT_TRUE(waitFor([&] { return ws->inTransaction(); }));
        QThread::msleep(20);
        filter->currentParams().Deg = deg;
        filter->OnDefferedUpdate();
        ASSERT_TRUE(waitFor([&] { return !filter->isBusy() && !ws->inTransaction(); }));
        const std::size_t stopped = finished.size();
        EXPECT_FALSE(filter->StartEvaluation(true, false));
        ASSERT_TRUE(waitFor([&] { return finished.size() > stopped && !filter->isBusy(); }));
        EXPECT_GT(finished.size(), before);
        EXPECT_TRUE(finished.back());
        EXPECT_EQ(filter->renderParams().Deg, deg);
        EXPECT_EQ(filter->lastRunParams().Deg, deg);
        EXPECT_TRUE(filter->IsSameAsLastRun());
    }
    AuroraParams alone = filter->currentParams();
    DataStorage::PixelPlane expected(filter->cachedSource().pixelFormat(), filter->cachedSource().size());
    AuroraCache cache;
    renderAurora(alone, filter->cachedSource(), expected, cache, nullptr);
    EXPECT_EQ(AuroraTest::checksum(filter->resultPlane()), AuroraTest::checksum(expected));
}

TEST_F(AuroraEffectTest, AFullRunWritesTheCurtainsIntoTheLayerAndNothingElse)
{
    activate();
    // Without a line nothing starts.
    filter->StartEvaluation(true, false);
    ASSERT_EQ(seams.dialogs.warnings.size(), 1u);
    EXPECT_TRUE(seams.dialogs.warnings[0].second.contains(QStringLiteral("Nothing to do")));

    filter->currentParams().copyValues(filter->presetList()[0]);
    filter->currentParams().trunks = {{10, 100, 150, 90}};
    const std::size_t before = finished.size();
    EXPECT_FALSE(filter->StartEvaluation(true, false));
    ASSERT_TRUE(waitFor([&] { return finished.size() > before; }));
    EXPECT_TRUE(finished.back());
    EXPECT_TRUE(seams.dialogs.errors.empty());

    const DataStorage::Rect box = filter->layerCache().rect;
    ASSERT_FALSE(box.isEmpty());
    const Layer::ptr_t* layer = ws->document()->findLayer(1);
    ASSERT_TRUE(layer);
    const QImage image = AuroraTest::imageFromPlane((*layer)->plane());
    AuroraTest::saveArtifact(image, QStringLiteral("aurora_workspace_run.png"));
    int changedInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool same = image.pixel(x, y) == qRgba(40, 40, 40, 255);
            if (!box.containsPoint(x, y))
                ASSERT_TRUE(same) << x << "," << y;
            else
                changedInside += !same;
        }
    EXPECT_GT(changedInside, 1000);
    EXPECT_TRUE(filter->IsSameAsLastRun());
    ASSERT_TRUE(ws->canUndo());
}
