#pragma once
// A mask-painted effect on a real workspace, made through the effect table
// as the window makes it, with the host's preset and view buttons.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "document/DocumentData.h"
#include "filters/EffectTable.h"
#include "filters/MaskEffectShell.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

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

    // Each of the first count presets, loaded, comes back the same through
    // the settings, a preset text (into a record of zeros) and the document,
    // and then selects its own row.
    void everyPresetRoundTrips(int count)
    {
        const MaskEffectSpec& spec = Effect::effectSpec();
        const QString group = filter->filterSettingsGroup();
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(combo.itemText(i).toStdString());
            filter->OnLoadPreset(i);
            const MaskEffectParams loaded = filter->currentParams();

            filter->SaveParams(group);
            filter->currentParams().values.fill(0);
            filter->ResetParams(group);
            EXPECT_EQ(filter->currentParams().values, loaded.values) << "through the settings";

            Preset preset;
            MaskEffectShell::toParamSet(spec, loaded, preset);
            QString text;
            preset.toString(text);
            Preset parsed;
            ASSERT_TRUE(parsed.fromString(text));
            MaskEffectParams back = MaskEffectShell::defaults(spec);
            back.values.fill(0);
            MaskEffectShell::fromParamSet(spec, parsed, back);
            EXPECT_EQ(back.values, loaded.values) << "through a preset text";

            ws->TransactionBegin(QString(), QString(), Job::UndoEdit);
            ASSERT_TRUE(filter->ParamsToDocument(ws.get()));
            ws->TransactionCommit();
            filter->currentParams().values.fill(1);
            ASSERT_TRUE(filter->ParamsFromDocument(*ws->document()));
            EXPECT_EQ(filter->currentParams(), loaded) << "through the document";
            EXPECT_EQ(combo.currentIndex(), i) << "the values select their own row";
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
