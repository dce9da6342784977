#pragma once
// The fixture of every effect's tests: the effect as the program registers
// it, made through the effect table's factory, with the effect window's
// preset combo and buttons, a recording view, a small one-layer workspace,
// the filters' test seams and a scratch folder. A fixture for one effect
// passes its EffectTest::Setup to the constructor and adds what is its own.

#include "EffectFixtureParts.h"
#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/files/EffectTable.h"
#include "filters/frame/MaskEffectShell.h"
#include "filters/files/PresetListFile.h"
#include "document/model/DocumentData.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class Effect>
class RegisteredEffectTest : public ::testing::Test,
                             protected EffectTest::PresetBar,
                             protected EffectTest::Toggles,
                             protected EffectTest::ScratchFiles
{
protected:
    explicit RegisteredEffectTest(const EffectTest::Setup& setup = {}) : options(setup) {}

    static void SetUpTestSuite() { Zelto::Resources::registerBundles(); }

    void SetUp() override
    {
        registration = std::make_unique<EffectTest::Registration<Effect>>();
        ws = Zelto::Document::Filters::makeWorkSpace(options.width, options.height, 40);
        source = std::make_unique<Zelto::DataStorage::DataPyramid>(
            *FiltersTest::makePlane(options.width, options.height, 40));
        if (options.toggles != EffectTest::Setup::Plain)
            makeToggles(options.toggles == EffectTest::Setup::Checked);
        wirePresetBar(host);
        wireToggles(host);
        host.source = source.get();
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        deactivate();
        registration.reset();
    }

    // As the effect window does on a choice of the effect: panel (and the
    // tool palette when set up with one), activation, view.
    void activate()
    {
        using namespace Zelto::Document::Filters;
        filter = static_cast<Effect*>(effectFactory(Effect::kEffectId)(1));
        filter->setHost(&host);
        filter->setView(&view);
        QObject::connect(filter.get(), &ToolFilter::CalcFinished, [this](bool c) { finished.push_back(c); });
        panel.reset(filter->CreateParamsWidget());
        if (options.palette)
            filter->BuildToolPalette(&palette);
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    void deactivate()
    {
        if (!filter)
            return;
        filter->DetachView();
        filter->Deactivate();
        ws->SetFilter(nullptr);
        panel.reset();
        filter = Zelto::RefPtr<Effect>();
    }

    // Moves the effect onto a fresh picture of another size, as the window
    // does when the document changes under it.
    void attachToPicture(int width, int height)
    {
        filter->DetachView();
        filter->Deactivate();
        ws->SetFilter(nullptr);
        ws = Zelto::Document::Filters::makeWorkSpace(width, height, 40);
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    // The panel's child of that object name.
    template <class W>
    W* widget(const char* name)
    {
        W* w = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    // The shield channel of an effect painted over with shield strokes.
    Zelto::DataStorage::DataChannel& shield()
    {
        Zelto::DataStorage::DataChannel* c = filter->shieldPyramid().channelRW(Zelto::Document::Filters::Strokes::ShieldChannel);
        EXPECT_TRUE(c);
        return *c;
    }
    std::uint8_t shieldAt(int x, int y)
    {
        std::uint8_t v = 0;
        EXPECT_TRUE(Zelto::DataStorage::getData(shield(), Zelto::DataStorage::Rect(x, y, x + 1, y + 1), &v, 1));
        return v;
    }

    // The last message box, its text only.
    QString lastError() const { return EffectTest::lastErrorText(seams.dialogs); }

    // The effect's SaveStrokes onto a folder in the way fails and keeps
    // the folder as it was; onto an old file named `name`, replaces it.
    void expectAFailedSaveKeepsTheOldFile(const char* name)
    {
        const auto save = [this](const QString& file) { return filter->SaveStrokes(file); };
        ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFolderInTheWayRefusesTheSave(*this, seams.dialogs, save));
        ASSERT_NO_FATAL_FAILURE(EffectTest::expectAFullDiskKeepsTheOldFile(path("full-disk"), seams.dialogs, save));
        EffectTest::expectAnOldFileReplacedWhole(*this, path(name), save);
    }

    // The effect's LoadStrokes refuses each file (see EffectTest::expectFilesRefused).
    template <std::size_t N>
    void expectStrokesFilesRefused(const EffectTest::RefusedFile (&cases)[N],
                                   const std::function<void(const EffectTest::RefusedFile&)>& alsoCheck)
    {
        EffectTest::expectFilesRefused(
            *this, seams.dialogs, cases, [this](const QString& file) { return filter->LoadStrokes(file); }, alsoCheck);
    }

    // Each panel row (by the effect's row()) shows its English caption and tip title.
    void expectRowTexts(std::initializer_list<EffectTest::RowText> rows,
                        const QString& afterTitle = QStringLiteral("</b>"))
    {
        EffectTest::expectRowTexts([this](const char* name) { return filter->row(name); }, rows, afterTitle);
    }

    // A value stored in the settings under the key, and what the field of
    // a mask-painted record holds once it is read.
    template <class T>
    struct StoredValue
    {
        const char* key;
        T stored;
        int field;
        int want;
    };

    // Each case's value, alone in the settings group under its key, loads
    // as `want` into the mask-painted record's field; `also` checks more
    // after each.
    template <class Case, std::size_t N>
    void expectStoredValuesLoad(const QString& group, const Case (&cases)[N],
                                const std::function<void()>& also = {})
    {
        for (const Case& c : cases) {
            seams.settings.clear();
            seams.settings.setValue(group + QLatin1Char('/') + QLatin1String(c.key), c.stored);
            filter->ResetParams(group);
            EXPECT_EQ(filter->currentParams().values[c.field], c.want) << c.key << " " << describe(c.stored);
            if (also)
                also();
        }
    }
    // A value stored in the settings under the key, and what the record's
    // field holds once it is read.
    template <class T, class Record>
    struct StoredField
    {
        const char* key;
        T stored;
        std::int32_t Record::*field;
        int want;
    };

    // Each case's value, stored in the settings group on top of those
    // before it, loads as `want` into its field of the record `part()`.
    template <class T, class Record, std::size_t N, class Part>
    void expectStoredFieldsLoad(const QString& group, const StoredField<T, Record> (&cases)[N], Part part)
    {
        for (const StoredField<T, Record>& c : cases) {
            seams.settings.setValue(group + QLatin1Char('/') + QLatin1String(c.key), c.stored);
            filter->ResetParams(group);
            EXPECT_EQ(part().*c.field, c.want) << c.key << " " << describe(c.stored);
        }
    }
    static std::string describe(const QVariant& v) { return v.toString().toStdString(); }
    template <class T>
    static T describe(T v)
    {
        return v;
    }

    using BuiltInRow = EffectTest::BuiltInRow;

    // The combo lists the built-in presets in file order with their values,
    // then the separator; `alsoCheck(row)` checks more of each.
    template <std::size_t N>
    void expectBuiltInRows(const BuiltInRow (&want)[N], const std::function<void(int row)>& alsoCheck = {})
    {
        const int count = int(N);
        ASSERT_EQ(combo.count(), count + 1);
        EXPECT_TRUE(combo.itemText(count).isEmpty()) << "the separator";
        for (int i = 0; i < count; ++i) {
            const auto& values = filter->presetList()[i].values;
            EXPECT_EQ(combo.itemText(i), QLatin1String(want[i].name));
            EXPECT_EQ(std::vector<int>(values.begin(), values.end()), want[i].values) << want[i].name;
            if (alsoCheck)
                alsoCheck(i);
        }
    }

    // Each of the first `count` built-in presets of a mask-painted effect,
    // loaded, round-trips (see expectRoundTrips).
    void expectPresetsRoundTrip(int count)
    {
        activate();
        for (int i = 0; i < count; ++i) {
            filter->OnLoadPreset(i);
            expectRoundTrips(i);
        }
    }

    // The current record of a mask-painted effect, which stands in preset
    // row `row`, comes back whole through the settings, a preset text and
    // the document, and each time selects its own row.
    void expectRoundTrips(int row)
    {
        using namespace Zelto::Document::Filters;
        RecordTrip<MaskEffectParams> trip;
        trip.wipeSettings = [](MaskEffectParams& p, const MaskEffectParams&) { p.values.fill(0); };
        trip.expectKept = [](const MaskEffectParams& got, const MaskEffectParams& loaded, const std::string& what) {
            EXPECT_EQ(got.values, loaded.values) << what;
        };
        trip.writePreset = [](const MaskEffectParams& p, Preset& preset) {
            MaskEffectShell::toParamSet(Effect::effectSpec(), p, preset);
        };
        trip.readPreset = [](const Preset& parsed, const MaskEffectParams&) {
            MaskEffectParams back = MaskEffectShell::defaults(Effect::effectSpec());
            back.values.fill(0); // every value must come from the text
            MaskEffectShell::fromParamSet(Effect::effectSpec(), parsed, back);
            return back;
        };
        trip.wipeDocument = [](MaskEffectParams& p) { p.values.fill(1); };
        expectRecordRoundTrips(row, trip);
    }

    // How an effect's record goes through the settings, a preset text and
    // the document.
    template <class Record>
    struct RecordTrip
    {
        // Overwrites what the settings hold before they are read back.
        std::function<void(Record& current, const Record& loaded)> wipeSettings;
        // What the settings keep of the record (and a preset text, unless
        // expectTextKept says otherwise).
        std::function<void(const Record& got, const Record& loaded, const std::string& what)> expectKept;
        std::function<void(const Record& got, const Record& loaded, const std::string& what)> expectTextKept;
        std::function<void(const Record&, Zelto::Document::Filters::Preset&)> writePreset;
        // The record a parsed preset text gives, on a start that holds none
        // of the loaded values.
        std::function<Record(const Zelto::Document::Filters::Preset& parsed, const Record& loaded)> readPreset;
        // Overwrites the whole record before the document's copy is read.
        std::function<void(Record&)> wipeDocument;
    };

    // The current record, which stands in preset row `row`, comes back
    // through the settings, a preset text and the document; the settings
    // and the document each select its own row, and the record the
    // document restores counts as run.
    template <class Record>
    void expectRecordRoundTrips(int row, const RecordTrip<Record>& trip)
    {
        using namespace Zelto::Document;
        using namespace Zelto::Document::Filters;
        const std::string name = combo.itemText(row).toStdString();
        const Record loaded = filter->currentParams();
        const QString group = filter->filterSettingsGroup();

        filter->SaveParams(group);
        trip.wipeSettings(filter->currentParams(), loaded);
        filter->ResetParams(group);
        trip.expectKept(filter->currentParams(), loaded, name + " through the settings");
        EXPECT_EQ(combo.currentIndex(), row) << name << ": the values select their own row";

        Preset preset;
        trip.writePreset(loaded, preset);
        QString text;
        preset.toString(text);
        Preset parsed;
        ASSERT_TRUE(parsed.fromString(text)) << name;
        const Record back = trip.readPreset(parsed, loaded);
        (trip.expectTextKept ? trip.expectTextKept : trip.expectKept)(back, loaded, name + " through a preset text");

        ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
        ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
        ws->TransactionCommit();
        trip.wipeDocument(filter->currentParams());
        ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
        EXPECT_EQ(filter->currentParams(), loaded) << name << " through the document, all of the record";
        EXPECT_TRUE(filter->IsSameAsLastRun()) << name << ": a restored record counts as run";
        EXPECT_EQ(combo.currentIndex(), row) << name;
    }

    const EffectTest::Setup options;

    Zelto::Document::Filters::SeamsScope seams;
    std::unique_ptr<EffectTest::Registration<Effect>> registration;
    std::unique_ptr<Zelto::Document::WorkSpace> ws;
    std::unique_ptr<Zelto::DataStorage::DataPyramid> source;
    Zelto::Document::Filters::FilterHostUi host;
    Zelto::Document::Filters::FakeView view;
    Zelto::Document::Filters::FakePalette palette;
    Zelto::RefPtr<Effect> filter;
    std::unique_ptr<QWidget> panel;
    std::vector<bool> finished; // each CalcFinished's argument, in order
};
