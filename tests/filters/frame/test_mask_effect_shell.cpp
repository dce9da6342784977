// The shell of the mask-painted effects, on a small probe effect: its table
// and record, the settings, the built-in and user presets, the value slots,
// the document record with the stroke revision, and a render cache whose
// key holds the image size.

#include "RegisteredEffectTest.h"

#include "filters/files/EffectTable.h"
#include "filters/frame/MaskEffectShell.h"
#include "filters/files/PresetListFile.h"

#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "document/model/DocumentData.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;
using DataStorage::DataPyramid;
using DataStorage::PixelPlane;

namespace {

const MaskEffectRow kProbeRows[] = {
    {"Count", fourCharCode("tPr1"), 1, 1, 10, 3, false},
    {"Depth", fourCharCode("tPr2"), 1, -5, 5, 0, false},
    {"Tint", fourCharCode("tPr3"), 1, 0, 0, std::int32_t(0xFFFFFFFFu), true},
};
const MaskEffectControl kProbeControls[] = {
    {"vCount", nullptr, 0, "Count", "COUNT_HINT"},
    {"vDepth", nullptr, 1, "Depth", "DEPTH_HINT"},
    {"vTint", "labelTint", 2, "Tint", "TINT_HINT"},
};
QString g_presetFile;
MaskEffectSpec probeSpec()
{
    return {"Probe", nullptr, "Probe", kProbeRows, 3, kProbeControls, 3, 100};
}
MaskEffectSpec g_spec = probeSpec();

// A render that keeps one layer: the column number times Count at every
// pixel, written into the red channel.
class Probe : public MaskEffectShell
{
public:
    static constexpr int kEffectId = 4;

    explicit Probe(std::uint32_t layerId) : MaskEffectShell(layerId, g_spec) {}

    void Render(const PixelPlane& source, const DataStorage::DataChannel&, PixelPlane& result) override
    {
        MaskEffectParams& p = lastRun();
        clamp(spec(), p);
        RenderCacheKey key;
        key.values = {p.values[0]};
        key.revision = p.revision;
        key.width = source.width();
        key.height = source.height();
        if (!cacheKey.matches(key)) {
            ++rebuilds;
            layer.resize(std::size_t(key.width) * std::size_t(key.height));
            for (int i = 0; i < int(layer.size()); ++i)
                layer[i] = std::uint8_t((i % key.width) * p.values[0]);
            cacheKey = key;
        }
        DataStorage::copyPlane(result, source, DataStorage::kAllChannelsMask, source.rect(), QPoint(0, 0));
        DataStorage::setData(*result.channelRW(2), source.rect(), layer.data(), std::uint32_t(source.width()));
    }

    RenderCacheKey cacheKey;
    std::vector<std::uint8_t> layer;
    int rebuilds = 0;
};

const ParamTable* probeTables(int effectId)
{
    static const ParamTable table = MaskEffectShell::paramTable(g_spec);
    return effectId == Probe::kEffectId ? &table : nullptr;
}

std::vector<int> valuesOf(const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); }

class MaskEffectShellTest : public RegisteredEffectTest<Probe>
{
protected:
    MaskEffectShellTest() : RegisteredEffectTest({16, 12}) {}

    void SetUp() override
    {
        RegisteredEffectTest<Probe>::SetUp();
        setParamTableProvider(&probeTables);
        g_presetFile = dir.filePath(QStringLiteral("probe.xml"));
        presetPath = g_presetFile.toUtf8();
        g_spec.builtInPresets = presetPath.constData();
        writePresets(
            "<preset name=\"One\"><Cumulus_set><option id=\"tPr1\" value=\"4\"/><option id=\"tPr2\" value=\"-2\"/>"
            "<option id=\"tPr3\" value=\"4278190335\"/></Cumulus_set></preset>"
            // No Depth: it keeps the value of the preset before; Count 99 clamps.
            "<preset name=\"Two\"><Cumulus_set><option id=\"tPr1\" value=\"99\"/>"
            "<option id=\"tPr3\" value=\"4294967295\"/></Cumulus_set></preset>");
    }

    void TearDown() override
    {
        RegisteredEffectTest<Probe>::TearDown();
        setParamTableProvider(nullptr);
        g_spec = probeSpec();
    }

    void writePresets(const char* body)
    {
        QFile f(g_presetFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preset_list version=\"1.0\" useStyle=\"Cumulus\">");
        f.write(body);
        f.write("</preset_list>\n");
    }

    QByteArray presetPath;
};

} // namespace

TEST(MaskEffectRecord, ParamSetsCarryColoursUnsignedAndLeaveMissingCodesAlone)
{
    const ParamTable table = MaskEffectShell::paramTable(g_spec);
    ASSERT_EQ(table.size(), 3);
    EXPECT_STREQ(table[2].name, "Tint");
    EXPECT_EQ(keyToText(table[0].key), QStringLiteral("tPr1"));

    MaskEffectParams p = MaskEffectShell::defaults(g_spec);
    EXPECT_EQ(valuesOf(p), (std::vector<int>{3, 0, -1}));
    ParamSet set;
    MaskEffectShell::toParamSet(g_spec, p, set);
    EXPECT_EQ(set.getUInt(fourCharCode("tPr3"), 0), 0xFFFFFFFFu);

    ParamSet partial;
    partial.setInt(fourCharCode("tPr2"), 40); // not clamped here
    MaskEffectShell::fromParamSet(g_spec, partial, p);
    EXPECT_EQ(valuesOf(p), (std::vector<int>{3, 40, -1}));
    MaskEffectShell::clamp(g_spec, p);
    EXPECT_EQ(valuesOf(p), (std::vector<int>{3, 5, -1}));

    // A record of the wrong length (a damaged document) is filled up.
    MaskEffectParams shortRecord;
    shortRecord.values = {7};
    MaskEffectShell::clamp(g_spec, shortRecord);
    EXPECT_EQ(valuesOf(shortRecord), (std::vector<int>{7, 0, -1}));
}

TEST_F(MaskEffectShellTest, StoredSettingsLoadClampedAndRoundTrip)
{
    const StoredValue<QVariant> cases[] = {
        {"Count", 0, 0, 1},
        {"Count", 25, 0, 10},
        {"Count", QStringLiteral("99999999999"), 0, 10},
        {"Count", QStringLiteral("many"), 0, 1}, // no number reads as 0, then clamps
        {"Depth", -9, 1, -5},
        {"Tint", QStringLiteral("4278190335"), 2, std::int32_t(0xFF0000FFu)},
    };
    for (const auto& c : cases) {
        seams.settings.clear();
        seams.settings.setValue(QStringLiteral("Filters/Probe/") + QLatin1String(c.key), c.stored);
        MaskEffectParams p;
        p.revision = 7;
        MaskEffectShell::loadParams(g_spec, QStringLiteral("Filters/Probe"), p);
        EXPECT_EQ(p.values[c.field], c.want) << c.key << " " << c.stored.toString().toStdString();
        EXPECT_EQ(p.revision, 7u) << "the revision is not a setting";
    }

    activate();
    filter->currentParams().values = {9, -4, std::int32_t(0x80FF8040u)};
    filter->SaveParams(QStringLiteral("Filters/Probe"));
    EXPECT_EQ(seams.settings.value(QStringLiteral("Filters/Probe/Tint")).toUInt(), 0x80FF8040u);
    filter->currentParams().values = {1, 1, 1};
    filter->ResetParams(QStringLiteral("Filters/Probe"));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{9, -4, std::int32_t(0x80FF8040u)}));
    EXPECT_EQ(filter->row("vCount")->value(), 9);
    // The button shows the colour; its alpha is no choice of the panel.
    EXPECT_EQ(filter->colourButton("vTint")->color().rgb() & 0xFFFFFFu, 0xFF8040u);
}

TEST_F(MaskEffectShellTest, BuiltInPresetsInheritMissingCodesAndUserPresetsRoundTrip)
{
    activate();
    ASSERT_EQ(combo.count(), 3);
    ASSERT_EQ(filter->presetList().size(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("One"));
    EXPECT_TRUE(combo.itemText(2).isEmpty()) << "the separator";
    EXPECT_EQ(valuesOf(filter->presetList()[0]), (std::vector<int>{4, -2, std::int32_t(0xFF0000FFu)}));
    EXPECT_EQ(valuesOf(filter->presetList()[1]), (std::vector<int>{10, -2, -1}));

    // Loading a preset keeps the revision and asks for a run only on change.
    filter->currentParams().revision = 5;
    filter->OnLoadPreset(1);
    EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(filter->presetList()[1]));
    EXPECT_EQ(filter->currentParams().revision, 5u);
    EXPECT_EQ(seams.clock.running(), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(combo.isEditable());

    // Two user rows saved the way the framework saves them come back as rows.
    filter->currentParams().values = {2, 3, std::int32_t(0xFF102030u)};
    filter->StorePreset(3);
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
    filter->currentParams().values = {6, -1, -1};
    filter->StorePreset(4);
    ToolFilter::appendPresetItem(&combo, QStringLiteral("Also mine"), QVariant());
    QList<Preset> user;
    filter->GetUserPresets(user);
    ASSERT_EQ(user.size(), 2);
    EXPECT_EQ(user[0].getUInt(fourCharCode("tPr3"), 0), 0xFF102030u);
    ToolFilter::SavePresetsToSettings(filter->filterSettingsGroup(), user);
    filter->ResetParams(filter->filterSettingsGroup());
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(4), QStringLiteral("Also mine"));
    EXPECT_EQ(valuesOf(filter->presetList()[3]), (std::vector<int>{2, 3, std::int32_t(0xFF102030u)}));

    // Importing replaces the user rows only and loads the last row, held to
    // the ranges.
    Preset imported;
    imported.setName(QStringLiteral("Imported"));
    imported.setInt(fourCharCode("tPr1"), 50);
    filter->SetUserPresets(QList<Preset>{imported});
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("One"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("Imported"));
    EXPECT_EQ(filter->presetList()[3].values[0], 10);
    EXPECT_EQ(filter->currentParams().values[0], 10);
}

TEST_F(MaskEffectShellTest, UnreadablePresetFileLeavesTheSeparatorAndUserRows)
{
    writePresets("<preset name=\"Broken\"><Cumulus_set><option id=");
    activate();
    ASSERT_EQ(combo.count(), 1) << "only the separator";
    EXPECT_TRUE(combo.itemText(0).isEmpty());
    g_spec.builtInPresets = ":/nothing/here.xml";
    filter->FillBuiltInPresets();
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(filter->presetList().size(), 1);
}

TEST_F(MaskEffectShellTest, ValueSlotsRunOnlyOnChangeButAlwaysMarkThePresetEdited)
{
    activate();
    filter->OnLoadPreset(0);
    seams.clock.advance(1000);
    ASSERT_FALSE(combo.isEditable());
    GUI::Param* count = filter->row("vCount");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->minimum(), 1);
    EXPECT_EQ(count->maximum(), 10);
    emit count->finalizedValue(4); // the value it already has
    EXPECT_EQ(seams.clock.running(), 0);
    EXPECT_TRUE(combo.isEditable());

    emit filter->colourButton("vTint")->valueChanged(int(0xFF00FF00u));
    EXPECT_EQ(filter->currentParams().values[2], std::int32_t(0xFF00FF00u));
    EXPECT_EQ(seams.clock.running(), 1);
}

TEST_F(MaskEffectShellTest, StrokeChangesReachTheDocumentAndUndoBringsTheRecordBack)
{
    activate();
    filter->RememberLastRun();
    EXPECT_TRUE(filter->IsSameAsLastRun());
    EXPECT_FALSE(filter->ParamsFromDocument(*ws->document())) << "no record yet";
    EXPECT_TRUE(filter->IsSameAsLastRun());

    filter->currentParams().values = {7, 2, -1};
    ws->TransactionBegin(QStringLiteral("Stroke"), QString(), 0);
    filter->OnStrokesChanged();
    ws->TransactionCommit();
    EXPECT_EQ(filter->currentParams().revision, 1u);
    EXPECT_FALSE(filter->IsSameAsLastRun()) << "a new stroke always renders again";

    filter->currentParams().values = {1, 1, 1};
    filter->currentParams().revision = 0;
    ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
    EXPECT_EQ(valuesOf(filter->currentParams()), (std::vector<int>{7, 2, -1}));
    EXPECT_EQ(filter->currentParams().revision, 1u);
    EXPECT_TRUE(filter->IsSameAsLastRun()) << "the restored state counts as rendered";
    EXPECT_EQ(filter->row("vCount")->value(), 7);
}

TEST_F(MaskEffectShellTest, ACachedLayerOfAnotherImageSizeIsNeverReused)
{
    activate();
    filter->currentParams().values = {2, 0, -1};
    filter->RememberLastRun();
    auto run = [&](int w, int h) {
        const PixelPlane::ptr_t in = FiltersTest::makePlane(w, h, 0);
        PixelPlane out(*in);
        filter->Render(*in, *in->channel(2), out);
        return out;
    };
    const PixelPlane wide = run(8, 4);
    EXPECT_EQ(FiltersTest::pixelAt(wide, 2, 7, 3), 14);
    EXPECT_EQ(filter->rebuilds, 1);
    run(8, 4);
    EXPECT_EQ(filter->rebuilds, 1) << "same size, same key: served from the cache";
    // As many pixels as before, laid out the other way round.
    const PixelPlane tall = run(4, 8);
    EXPECT_EQ(filter->rebuilds, 2);
    EXPECT_EQ(FiltersTest::pixelAt(tall, 2, 3, 7), 6);
    EXPECT_EQ(FiltersTest::pixelAt(tall, 2, 1, 0), 2);
}
