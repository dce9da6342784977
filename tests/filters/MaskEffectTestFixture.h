#pragma once
// A mask-painted effect made by its registered factory on a real workspace,
// with the host's preset combo and buttons, a fake view and the seams.

#include "FilterFakes.h"
#include "FiltersTestSupport.h"

#include "filters/EffectTable.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Zelto {
namespace Document {
namespace Filters {

template <class Effect>
class MaskEffectFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Zelto::Resources::registerBundles(); }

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
