#pragma once
// A fixture for an effect as the program registers it: made through the
// effect table's factory, with the framework's preset combo and buttons,
// a view and a small one-layer workspace.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/EffectTable.h"
#include "filters/MaskEffectShell.h"
#include "filters/PresetListFile.h"
#include "document/model/DocumentData.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

template <class Effect>
class RegisteredEffectTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Zelto::Resources::registerBundles(); }

    void SetUp() override
    {
        using namespace Zelto::Document::Filters;
        registerEffectClass<Effect>(Effect::kEffectId);
        ws = makeWorkSpace(64, 48, 40);
        source = std::make_unique<Zelto::DataStorage::DataPyramid>(*FiltersTest::makePlane(64, 48, 40));
        host.comboPresets = &combo;
        host.savePreset = &save;
        host.deletePreset = &remove;
        host.resetParam = &reset;
        host.btnBefore = &before;
        host.btnAfter = &after;
        host.btnShowStroke = &showStroke;
        host.source = source.get();
    }

    void TearDown() override
    {
        using namespace Zelto::Document::Filters;
        if (filter) {
            filter->DetachView();
            filter->Deactivate();
            ws->SetFilter(nullptr);
            panel.reset();
            filter = Zelto::RefPtr<Effect>();
        }
        setEffectFactory(Effect::kEffectId, nullptr);
        setRegisteredParamTable(Effect::kEffectId, nullptr);
    }

    void activate()
    {
        using namespace Zelto::Document::Filters;
        filter = static_cast<Effect*>(effectFactory(Effect::kEffectId)(1));
        filter->setHost(&host);
        filter->setView(&view);
        panel.reset(filter->CreateParamsWidget());
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    // The current record of a mask-painted effect, which stands in preset
    // row `row`, comes back whole through the settings, a preset text and
    // the document, and each time selects its own row.
    // Each of the first `count` built-in presets, loaded, round-trips.
    void expectPresetsRoundTrip(int count)
    {
        activate();
        for (int i = 0; i < count; ++i) {
            filter->OnLoadPreset(i);
            expectRoundTrips(i);
        }
    }

    void expectRoundTrips(int row)
    {
        using namespace Zelto::Document;
        using namespace Zelto::Document::Filters;
        const std::string name = combo.itemText(row).toStdString();
        const MaskEffectParams loaded = filter->currentParams();
        const QString group = filter->filterSettingsGroup();

        filter->SaveParams(group);
        filter->currentParams().values.fill(0);
        filter->ResetParams(group);
        EXPECT_EQ(filter->currentParams().values, loaded.values) << name << " through the settings";
        EXPECT_EQ(combo.currentIndex(), row) << name << ": the values select their own row";

        Preset preset;
        MaskEffectShell::toParamSet(Effect::effectSpec(), loaded, preset);
        QString text;
        preset.toString(text);
        Preset parsed;
        ASSERT_TRUE(parsed.fromString(text)) << name;
        MaskEffectParams back = MaskEffectShell::defaults(Effect::effectSpec());
        back.values.fill(0); // every value must come from the text
        MaskEffectShell::fromParamSet(Effect::effectSpec(), parsed, back);
        EXPECT_EQ(back.values, loaded.values) << name << " through a preset text";

        ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
        ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
        ws->TransactionCommit();
        filter->currentParams().values.fill(1);
        ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
        EXPECT_EQ(filter->currentParams(), loaded) << name << " through the document, revision included";
        EXPECT_TRUE(filter->IsSameAsLastRun()) << name << ": a restored record counts as run";
        EXPECT_EQ(combo.currentIndex(), row) << name;
    }

    Zelto::Document::Filters::SeamsScope seams;
    std::unique_ptr<Zelto::Document::WorkSpace> ws;
    std::unique_ptr<Zelto::DataStorage::DataPyramid> source;
    QComboBox combo;
    QPushButton save, remove, reset, before, after, showStroke;
    Zelto::Document::Filters::FilterHostUi host;
    Zelto::Document::Filters::FakeView view;
    Zelto::RefPtr<Effect> filter;
    std::unique_ptr<QWidget> panel;
};
