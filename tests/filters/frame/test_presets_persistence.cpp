// Parameters and presets of an effect: the settings keys, the document
// meta-data entries, the result flag, the pen parameters and the preset
// panel's edit, save, delete and settings round trips.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "document/model/DocumentData.h"
#include "kernel/SettingsGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaType>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <limits>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::Document::Filters;

namespace {

class FilterStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ws = makeWorkSpace(32, 32);
        filter = new Glow7(1);
    }
    void activate()
    {
        filter->setHost(&host);
        ws->SetFilter(filter.get());
    }
    void TearDown() override
    {
        if (ws->currentFilter()) {
            filter->Deactivate();
            ws->SetFilter(nullptr);
        }
    }
    QVariant setting(const QString& key) const { return seams.settings.value(key); }
    const Glow7::ParamsDataHolder* storedParams() const
    {
        const MetaDataSection::ptr_t& s = ws->document()->metaDataSection(Strokes::kSection);
        if (!s)
            return nullptr;
        VariantDataHolder::ptr_t h = VariantDataHolder::fromVariant(s->value(Glow7::kShortName));
        return dynamic_cast<const Glow7::ParamsDataHolder*>(h.get());
    }

    SeamsScope seams;
    std::unique_ptr<WorkSpace> ws;
    RefPtr<Glow7> filter;
    FilterHostUi host;
};

TEST_F(FilterStateTest, ParametersLiveUnderTheFilterGroupAndAreClampedOnReading)
{
    seams.settings.setValue(QStringLiteral("Filters/Glow7/strength"), 300);
    seams.settings.setValue(QStringLiteral("Filters/Glow7/amount"), 0.25);
    activate();
    EXPECT_EQ(filter->filterSettingsGroup(), QStringLiteral("Filters/Glow7"));
    EXPECT_EQ(filter->current.strength, 255);
    EXPECT_DOUBLE_EQ(filter->current.amount, 0.25);
    filter->current.strength = 17;
    filter->Deactivate();
    ws->SetFilter(nullptr);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/strength")).toInt(), 17);
    // The preset panel's state is written beside the parameters.
    for (const char* key : {"currentPreset", "currentPrName", "currentEdited"})
        EXPECT_TRUE(seams.settings.contains(QStringLiteral("Filters/Glow7/") + QLatin1String(key))) << key;
}

TEST_F(FilterStateTest, MetaTypesAreRegisteredUnderTheirNames)
{
    EXPECT_NE(QMetaType::type("Zelto::DataStorage::DataChannel::shared_ptr_t"), 0);
    EXPECT_NE(QMetaType::type("Zelto::Document::VariantDataHolder::ptr_t"), 0);
}

TEST_F(FilterStateTest, ParametersGoIntoTheDocumentCopyOnWrite)
{
    activate();
    filter->current.strength = 40;
    ws->TransactionBegin(QStringLiteral("one"), QString(), Job::UndoEdit);
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    const Glow7::ParamsDataHolder* first = storedParams();
    filter->current.strength = 41;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    EXPECT_EQ(storedParams(), first) << "the same transaction writes the same holder";
    ws->TransactionCommit();
    const DocumentData::ptr_t committed = ws->document();

    ws->TransactionBegin(QStringLiteral("two"), QString(), Job::UndoEdit);
    filter->current.strength = 99;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    EXPECT_NE(storedParams(), first) << "a new step writes a fresh copy";
    ws->TransactionCommit();
    VariantDataHolder::ptr_t old = VariantDataHolder::fromVariant(
        committed->metaDataSection(Strokes::kSection)->value(Glow7::kShortName));
    EXPECT_EQ(dynamic_cast<Glow7::ParamsDataHolder*>(old.get())->params.strength, 41);

    // Undo brings the older parameters back into the filter.
    ws->Undo();
    filter->OnWorkSpaceChanges(16);
    EXPECT_EQ(filter->current.strength, 41);
    EXPECT_TRUE(filter->IsSameAsLastRun()) << "the document's parameters count as the last run";
}

TEST_F(FilterStateTest, ResultFlagBelongsToTheEffectThatMadeIt)
{
    activate();
    ws->TransactionBegin(QStringLiteral("flag"), QString(), Job::UndoEdit);
    filter->StartJob(Job::ModeInactive); // sets the job mode only
    filter->setHaveResult(true);
    ws->TransactionCommit();
    EXPECT_TRUE(filter->readHaveResult());
    EXPECT_EQ(filter->lastFinishedMode(), Job::ModeInactive);

    struct Case
    {
        const char* effect;
        bool have;
        std::uint32_t mode;
        bool expected;
        std::uint32_t expectedMode;
        std::uint32_t expectedLast;
    };
    const Case cases[] = {
        {"Glow7", true, Job::ModeFull, true, Job::ModeFull, Job::ModeFull},
        {"Glow7", false, Job::ModePreview, false, Job::ModePreview, Job::ModeInactive},
        {"Rain", true, Job::ModePreview, false, Job::ModePreview, Job::ModeInactive}, // unchanged from above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        ws->TransactionBegin(QStringLiteral("flag"), QString(), Job::UndoEdit);
        MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
        slot->detach();
        RefPtr<ToolFilter::ResultFlagHolder> h(new ToolFilter::ResultFlagHolder);
        h->haveResult = c.have;
        h->jobMode = c.mode;
        h->effectName = QString::fromLatin1(c.effect);
        (*slot)->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(h));
        ws->TransactionCommit();
        EXPECT_EQ(filter->readHaveResult(), c.expected);
        EXPECT_EQ(filter->jobMode(), c.expectedMode);
        EXPECT_EQ(filter->lastFinishedMode(), c.expectedLast);
    }
}

TEST_F(FilterStateTest, WorkSpaceChangeForAnotherEffectIsIgnored)
{
    activate();
    filter->current.strength = 5;
    ws->TransactionBegin(QStringLiteral("x"), QString(), Job::UndoEdit);
    filter->ParamsToDocument(ws.get());
    MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
    RefPtr<ToolFilter::ResultFlagHolder> h(new ToolFilter::ResultFlagHolder);
    h->effectName = QStringLiteral("Rain");
    (*slot)->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(h));
    ws->TransactionCommit();
    ws->TransactionBegin(QStringLiteral("y"), QString(), Job::UndoEdit);
    filter->current.strength = 6;
    filter->ParamsToDocument(ws.get());
    ws->TransactionCommit();
    ws->Undo();
    filter->current.strength = 77;
    filter->OnWorkSpaceChanges(16);
    EXPECT_EQ(filter->current.strength, 77) << "the flag names another effect";
}

TEST_F(FilterStateTest, WorkSpaceChangeDuringATransactionRollsItBack)
{
    activate();
    const DocumentData::ptr_t before = ws->document();
    const std::size_t steps = ws->history().root()->items.size();
    ws->TransactionBegin(QStringLiteral("open"), QString(), Job::UndoEdit);
    filter->current.strength = 12;
    ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
    ASSERT_NE(ws->document().get(), before.get());
    filter->OnWorkSpaceChanges(16);
    EXPECT_FALSE(ws->inTransaction());
    // What the open step wrote is gone and no step was recorded.
    EXPECT_EQ(ws->document().get(), before.get());
    EXPECT_EQ(ws->history().root()->items.size(), steps);
    EXPECT_EQ(storedParams(), nullptr);
}

TEST_F(FilterStateTest, PenParametersHaveTheirDefaultsAndAreWrittenBack)
{
    RefPtr<Glow7> other(new Glow7(1));
    EXPECT_EQ(other->pen().penSize(0), 50);
    EXPECT_EQ(other->pen().penSize(6), 100);
    EXPECT_EQ(other->pen().pressure(7), 20);
    EXPECT_EQ(other->pen().opacity(7), 80);
    EXPECT_EQ(other->pen().penSize(7), 200);
    other->pen().setPenSize(6, 33);
    filter.reset();
    other.reset(); // the last one closed writes its values
    const char* keys[] = {"PenSize",     "EraserSize",     "ShieldStrSize",  "ShieldHardness", "ShieldOpacity",
                          "BlueStrSize", "EraseStrSize",   "EraseHardness",  "EraseOpacity",   "HistorySize",
                          "BrushHardness", "BrushOpacity", "ScatterSize",    "ScatterPressure", "ScatterOpacity"};
    for (const char* k : keys)
        EXPECT_TRUE(seams.settings.contains(QStringLiteral("PenParams/") + QLatin1String(k))) << k;
    EXPECT_EQ(setting(QStringLiteral("PenParams/HistorySize")).toInt(), 33);
    filter = new Glow7(1);
    EXPECT_EQ(filter->pen().penSize(6), 33);
}

// --- Presets ---

class PresetPanelTest : public FilterStateTest
{
protected:
    void SetUp() override
    {
        FilterStateTest::SetUp();
        ToolFilter::appendPresetItem(&combo, QStringLiteral("Gentle"), true);
        ToolFilter::appendPresetItem(&combo, QStringLiteral("Strong"), true);
        ToolFilter::appendPresetItem(&combo, QString(), QVariant());
        ToolFilter::appendPresetItem(&combo, QStringLiteral("Mine"), QVariant());
        host.comboPresets = &combo;
        host.savePreset = &save;
        host.deletePreset = &remove;
        host.resetParam = &reset;
        activate();
    }
    QComboBox combo;
    QPushButton save, remove, reset;
};

TEST_F(PresetPanelTest, FreeNamesAreNumbered)
{
    QComboBox empty;
    EXPECT_EQ(ToolFilter::uniquePresetName(&empty, QStringLiteral("Gentle")), QStringLiteral("Gentle"));
    EXPECT_EQ(ToolFilter::uniquePresetName(&combo, QStringLiteral("Gentle")), QStringLiteral("Gentle (1)"));
    EXPECT_EQ(ToolFilter::uniquePresetName(&combo, QStringLiteral("Other")), QStringLiteral("Other (1)"));
    combo.addItem(QStringLiteral("Gentle (1)"));
    EXPECT_EQ(ToolFilter::uniquePresetName(&combo, QStringLiteral("Gentle")), QStringLiteral("Gentle (2)"));
    QComboBox full;
    for (int k = 1; k <= 1000; ++k)
        full.addItem(QStringLiteral("X (%1)").arg(k));
    EXPECT_EQ(ToolFilter::uniquePresetName(&full, QStringLiteral("X")), QString());
}

TEST_F(PresetPanelTest, EditingABuiltInProposesAFreeNameAndSavingMakesANewRow)
{
    combo.setCurrentIndex(0);
    filter->setPresetEdited();
    ASSERT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Gentle (1)"));
    EXPECT_TRUE(save.isEnabled());
    EXPECT_FALSE(remove.isEnabled());

    combo.lineEdit()->setText(QStringLiteral("Strong")); // the exact name of a built-in
    filter->OnSavePresetClicked();
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(4), QStringLiteral("Strong (1)"));
    EXPECT_EQ(filter->stored, std::vector<int>{4});
    EXPECT_EQ(filter->currentPresetIndex(), 4);
    EXPECT_FALSE(combo.isEditable());
    EXPECT_TRUE(remove.isEnabled());
}

TEST_F(PresetPanelTest, OverwritingAUserPresetAsksFirst)
{
    combo.setCurrentIndex(3);
    filter->setPresetEdited();
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Mine")) << "a user preset keeps its own name";

    seams.dialogs.answer = QMessageBox::No;
    filter->OnSavePresetClicked();
    ASSERT_EQ(seams.dialogs.asked.size(), 1u);
    EXPECT_EQ(seams.dialogs.asked[0].second, QStringLiteral("Overwrite this preset?"));
    EXPECT_TRUE(filter->stored.empty());
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("Mine"));

    seams.dialogs.answer = QMessageBox::Yes;
    filter->OnSavePresetClicked();
    EXPECT_EQ(filter->stored, std::vector<int>{3});
    EXPECT_EQ(combo.count(), 4);
}

TEST_F(PresetPanelTest, NamesWithSlashesAreRefused)
{
    filter->setPresetEdited();
    for (const char* name : {"a/b", "a\\b"}) {
        combo.lineEdit()->setText(QString::fromLatin1(name));
        filter->OnSavePresetClicked();
    }
    ASSERT_EQ(seams.dialogs.asked.size(), 2u);
    EXPECT_EQ(seams.dialogs.asked[0].second, QStringLiteral("Preset name cannot contain slashes ('/' and '\\')."));
    EXPECT_TRUE(filter->stored.empty());
    EXPECT_EQ(combo.count(), 4);
}

TEST_F(PresetPanelTest, DeletingTheLastUserPresetMovesAboveTheSeparator)
{
    seams.dialogs.answer = QMessageBox::Yes;
    combo.setCurrentIndex(3);
    filter->OnDeletePresetClicked();
    EXPECT_EQ(filter->deleted, std::vector<int>{3});
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(filter->loaded, std::vector<int>{1});

    combo.setCurrentIndex(0);
    filter->OnDeletePresetClicked();
    EXPECT_EQ(filter->deleted, std::vector<int>{3}) << "row 0 is never deleted";
}

TEST_F(PresetPanelTest, PanelStateRoundTripsThroughTheSettings)
{
    combo.setCurrentIndex(3);
    filter->setPresetEdited();
    combo.lineEdit()->setText(QStringLiteral("Draft"));
    filter->Deactivate();
    ws->SetFilter(nullptr);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/currentPrName")).toString(), QStringLiteral("Draft"));
    EXPECT_TRUE(setting(QStringLiteral("Filters/Glow7/currentEdited")).toBool());

    combo.setEditable(false);
    combo.setCurrentIndex(0);
    // The row by its number alone, as settings written before the row's
    // name was kept beside it have it.
    seams.settings.setValue(QStringLiteral("Filters/Glow7/currentPreset"), 3);
    seams.settings.remove(QStringLiteral("Filters/Glow7/currentPrRow"));
    ws->SetFilter(filter.get());
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Draft"));
    EXPECT_TRUE(save.isEnabled());

    // A remembered row that is a separator falls back to row 0, not edited.
    filter->Deactivate();
    ws->SetFilter(nullptr);
    seams.settings.setValue(QStringLiteral("Filters/Glow7/currentPreset"), 2);
    seams.settings.remove(QStringLiteral("Filters/Glow7/currentPrRow"));
    ws->SetFilter(filter.get());
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(combo.isEditable());
}

// Another window's Save or Delete moves rows or removes the remembered one:
// the start finds its row by the name kept beside its number, and values
// whose preset is gone are shown as edited under their own name.
TEST_F(PresetPanelTest, TheStartFindsTheRememberedRowByItsName)
{
    struct Case
    {
        const char* what;
        int index;
        const char* rowName;
        bool edited;
        const char* editedName;
        int expectedRow;
        bool expectedEdited;
        const char* expectedText;
    };
    const Case cases[] = {
        {"in its place", 3, "Mine", false, "", 3, false, "Mine"},
        {"moved down a row", 2, "Mine", false, "", 3, false, "Mine"},
        {"past the end", 7, "Mine", false, "", 3, false, "Mine"},
        {"a built-in row", 3, "Strong", false, "", 1, false, "Strong"},
        {"gone", 3, "Theirs", false, "", 0, true, "Theirs"},
        {"gone while edited", 3, "Theirs", true, "Draft", 0, true, "Draft"},
        {"moved while edited", 0, "Mine", true, "Draft", 3, true, "Draft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filter->Deactivate();
        ws->SetFilter(nullptr);
        combo.setEditable(false);
        combo.setCurrentIndex(0);
        seams.settings.setValue(QStringLiteral("Filters/Glow7/currentPreset"), c.index);
        seams.settings.setValue(QStringLiteral("Filters/Glow7/currentPrRow"), QString::fromLatin1(c.rowName));
        seams.settings.setValue(QStringLiteral("Filters/Glow7/currentEdited"), c.edited);
        seams.settings.setValue(QStringLiteral("Filters/Glow7/currentPrName"), QString::fromLatin1(c.editedName));
        ws->SetFilter(filter.get());
        EXPECT_EQ(combo.currentIndex(), c.expectedRow);
        EXPECT_EQ(combo.isEditable(), c.expectedEdited);
        EXPECT_EQ(save.isEnabled(), c.expectedEdited);
        EXPECT_EQ(reset.isEnabled(), c.expectedEdited);
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.expectedText));
    }
    // What the panel shows is kept again: the row by its own name.
    filter->Deactivate();
    ws->SetFilter(nullptr);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/currentPrRow")).toString(), QStringLiteral("Mine"));
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/currentPreset")).toInt(), 3);
}

Preset preset(const QString& name, int strength)
{
    Preset p;
    p.setName(name);
    p.setInt(0x5354524Eu, strength); // 'STRN'
    return p;
}

TEST_F(PresetPanelTest, UserPresetsRoundTripThroughTheirParameterText)
{
    const QList<Preset> five = {preset(QStringLiteral("a"), 1), preset(QStringLiteral("b"), 2),
                                preset(QStringLiteral("c"), 3), preset(QStringLiteral("d"), 4),
                                preset(QStringLiteral("e"), 5)};
    ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Glow7"), five);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/Presets/versionPreset")).toInt(), 2);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/Presets/presetCount")).toInt(), 5);
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/Presets/preset2")).toString().toStdString(),
              "name{=}b{;}version{=}1.1{;}1398035022{=}2");

    QList<Preset> back;
    EXPECT_EQ(ToolFilter::LoadPresetsFromSettings(QStringLiteral("Filters/Glow7"), back), 2);
    ASSERT_EQ(back.size(), 5);
    EXPECT_EQ(back[4].name(), QStringLiteral("e"));
    EXPECT_EQ(back[4].getInt(0x5354524Eu, 0), 5);

    ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Glow7"), five.mid(0, 3));
    EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/Presets/presetCount")).toInt(), 3);
    EXPECT_FALSE(seams.settings.contains(QStringLiteral("Filters/Glow7/Presets/preset4")));
    EXPECT_FALSE(seams.settings.contains(QStringLiteral("Filters/Glow7/Presets/preset5")));
}

TEST_F(PresetPanelTest, ACorruptUserPresetIsSkippedAndTheRestKept)
{
    const QList<Preset> five = {preset(QStringLiteral("a"), 1), preset(QStringLiteral("b"), 2),
                                preset(QStringLiteral("c"), 3), preset(QStringLiteral("d"), 4),
                                preset(QStringLiteral("e"), 5)};
    ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Glow7"), five);
    seams.settings.setValue(QStringLiteral("Filters/Glow7/Presets/preset3"), QStringLiteral("garbage"));
    QList<Preset> back;
    FiltersTest::MessageCapture capture;
    ToolFilter::LoadPresetsFromSettings(QStringLiteral("Filters/Glow7"), back);
    ASSERT_EQ(back.size(), 4) << "the entries after the damaged one are not lost";
    EXPECT_EQ(back[2].name(), QStringLiteral("d"));
    EXPECT_EQ(back[3].name(), QStringLiteral("e"));
    EXPECT_TRUE(capture.contains(QStringLiteral("does not parse")));
}

TEST_F(PresetPanelTest, AStoredCountBeyondTheEntriesCostsNothing)
{
    // The count in the settings is outside input: a huge one reads the
    // entries that exist, without a warning per missing entry, and the next
    // save clears exactly what is there.
    const QList<Preset> three = {preset(QStringLiteral("a"), 1), preset(QStringLiteral("b"), 2),
                                 preset(QStringLiteral("c"), 3)};
    for (const int count : {1000000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Glow7"), three);
        seams.settings.setValue(QStringLiteral("Filters/Glow7/Presets/presetCount"), count);
        seams.settings.setValue(QStringLiteral("Filters/Glow7/Presets/preset900"), QStringLiteral("name{=}far{;}version{=}1.1"));
        seams.settings.setValue(QStringLiteral("Filters/Glow7/Presets/preset007"), QStringLiteral("name{=}zero{;}version{=}1.1"));
        QList<Preset> back;
        FiltersTest::MessageCapture capture;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(ToolFilter::LoadPresetsFromSettings(QStringLiteral("Filters/Glow7"), back), 2);
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_EQ(back.size(), 4);
        EXPECT_EQ(back[2].name(), QStringLiteral("c"));
        EXPECT_EQ(back[3].name(), QStringLiteral("far")) << "entries past a gap are still read";
        EXPECT_TRUE(capture.texts().isEmpty()) << capture.texts().join('\n').left(300).toStdString();

        clock.restart();
        ToolFilter::SavePresetsToSettings(QStringLiteral("Filters/Glow7"), three.mid(0, 2));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(setting(QStringLiteral("Filters/Glow7/Presets/presetCount")).toInt(), 2);
        EXPECT_FALSE(seams.settings.contains(QStringLiteral("Filters/Glow7/Presets/preset3")));
        EXPECT_FALSE(seams.settings.contains(QStringLiteral("Filters/Glow7/Presets/preset900")));
    }
}

TEST_F(PresetPanelTest, OlderLayoutsYieldNoUserPresets)
{
    struct Case
    {
        QVariant version;
        int expected;
    };
    const Case cases[] = {{QVariant(), 0}, {QVariant(1), 1}};
    for (const Case& c : cases) {
        SettingsGroupRW g(&seams.settings, QStringLiteral("Filters/Glow7/Presets"));
        g.remove(QStringLiteral("versionPreset"));
        if (c.version.isValid())
            g.setValue(QStringLiteral("versionPreset"), c.version);
        g.setValue(QStringLiteral("presetCount"), 2);
        g.setValue(QStringLiteral("preset1"), QStringLiteral("name{=}a{;}version{=}1.1"));
        QList<Preset> back;
        EXPECT_EQ(ToolFilter::LoadPresetsFromSettings(QStringLiteral("Filters/Glow7"), back), c.expected);
        EXPECT_TRUE(back.isEmpty());
    }
}

} // namespace
