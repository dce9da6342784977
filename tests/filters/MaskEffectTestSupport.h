#pragma once
// A mask-painted effect on a real workspace with the preset controls of
// the effect window, for the effects' own tests: activate() creates the
// effect through its registered factory and opens its panel.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/EffectTable.h"
#include "filters/MaskEffectShell.h"
#include "filters/PresetListFile.h"

#include "document/DocumentData.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zelto {
namespace Document {
namespace Filters {

template <class Effect>
class MaskEffectFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Resources::registerBundles(); }

    void SetUp() override
    {
        registerEffectClass<Effect>(Effect::kEffectId);
        ws = makeWorkSpace(64, 48, 40);
        source = std::make_unique<DataStorage::DataPyramid>(*FiltersTest::makePlane(64, 48, 40));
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
        if (filter) {
            filter->DetachView();
            filter->Deactivate();
            ws->SetFilter(nullptr);
            panel.reset();
            filter = RefPtr<Effect>();
        }
        setEffectFactory(Effect::kEffectId, nullptr);
        setRegisteredParamTable(Effect::kEffectId, nullptr);
    }

    void activate()
    {
        filter = static_cast<Effect*>(effectFactory(Effect::kEffectId)(1));
        filter->setHost(&host);
        filter->setView(&view);
        panel.reset(filter->CreateParamsWidget());
        ws->SetFilter(filter.get());
        filter->AttachView();
    }

    // Every built-in preset, chosen in the list, comes back the same
    // through the settings, a preset text and the document, and selects
    // its own row again.
    void expectPresetsRoundTrip(int presetCount)
    {
        activate();
        const MaskEffectSpec& spec = Effect::effectSpec();
        const QString group = filter->filterSettingsGroup();
        auto valuesOf = [](const MaskEffectParams& p) { return std::vector<int>(p.values.begin(), p.values.end()); };
        for (int i = 0; i < presetCount; ++i) {
            const std::string name = combo.itemText(i).toStdString();
            filter->OnLoadPreset(i);
            const MaskEffectParams loaded = filter->currentParams();

            filter->SaveParams(group);
            filter->currentParams().values.fill(0);
            filter->ResetParams(group);
            EXPECT_EQ(valuesOf(filter->currentParams()), valuesOf(loaded)) << name << " through the settings";

            Preset preset;
            MaskEffectShell::toParamSet(spec, loaded, preset);
            QString text;
            preset.toString(text);
            Preset parsed;
            ASSERT_TRUE(parsed.fromString(text)) << name;
            MaskEffectParams back = MaskEffectShell::defaults(spec);
            MaskEffectShell::fromParamSet(spec, parsed, back);
            EXPECT_EQ(valuesOf(back), valuesOf(loaded)) << name << " through a preset text";

            ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
            ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
            ws->TransactionCommit();
            filter->currentParams().values.fill(1);
            ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
            EXPECT_EQ(filter->currentParams(), loaded) << name << " through the document";
            EXPECT_EQ(combo.currentIndex(), i) << name << ": the values select their own row";
        }
    }

    SeamsScope seams;
    std::unique_ptr<WorkSpace> ws;
    std::unique_ptr<DataStorage::DataPyramid> source;
    QComboBox combo;
    QPushButton save, remove, reset, before, after, showStroke;
    FilterHostUi host;
    FakeView view;
    RefPtr<Effect> filter;
    std::unique_ptr<QWidget> panel;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
