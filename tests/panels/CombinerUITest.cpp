// The blending panel inside a workspace transaction: what it shows for a
// layer without a combiner, which invalidation each change asks for, the
// blend-if ordering, and what accept commits, rolls back and records.

#include "../gui/GuiTestSupport.h"

#include "document/combine/BlendModes.h"
#include "document/model/DocumentData.h"
#include "document/layers/LayerGroup.h"
#include "document/model/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/model/UndoRedo.h"
#include "document/model/WorkSpace.h"
#include "document/model/WorkSpaceSeams.h"
#include "document/panels/CombinerUI.h"
#include "gui/Param.h"
#include "gui/RangeGradientSlider.h"
#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace Zelto;
using namespace Zelto::Document;

namespace {

struct Invalidation {
    std::uint32_t id, channels, scope;
};

struct RecordingRenderer : InertRenderer {
    void invalidateLayerChannels(std::uint32_t id, std::uint32_t channels, std::uint32_t scope) override
    {
        calls->push_back({id, channels, scope});
    }
    std::vector<Invalidation>* calls;
};

constexpr std::uint32_t Composite = std::uint32_t(-2);
constexpr std::uint32_t Mask = std::uint32_t(-3);
constexpr std::uint32_t GroupId = 5;
constexpr std::uint32_t RasterId = 1;

struct PanelFixture : ::testing::Test {
    void open(std::uint32_t format = DocumentData::kDefaultFormat)
    {
        auto renderer = std::make_unique<RecordingRenderer>();
        renderer->calls = &calls;
        ws = std::make_unique<WorkSpace>(3, false, std::move(renderer));
        DocumentData::ptr_t doc = makeCow<DocumentData>();
        doc->setSize(QSize(8, 8));
        doc->setMetaData(makeCow<MetaData>());
        doc->setFormat(format);
        RasterLayer::ptr_t raster = makeCow<RasterLayer>();
        raster->setId(RasterId);
        raster->setPlane(DataStorage::PixelPlane::ptr_t(
            new DataStorage::PixelPlane(DocumentData::kDefaultFormat, DataStorage::ElemU8, QSize(8, 8))));
        raster->setChannels(DocumentData::kDefaultFormat);
        doc->addLayer(raster, 0, 0, LayerGroup::kAbove);
        LayerGroup::ptr_t group = makeCow<LayerGroup>();
        group->setId(GroupId);
        doc->addLayer(group, 0, 0, LayerGroup::kAbove);
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("Doc"), true);
    }
    Layer* layer(std::uint32_t id) const { return ws->document()->findLayer(id)->get(); }
    std::unique_ptr<CombinerUI> panelFor(std::uint32_t id)
    {
        auto panel = std::make_unique<CombinerUI>(layer(id));
        QObject::connect(panel.get(), qOverload<const char*, WorkSpace*, SettingsGroupRO*>(&BaseAutomationUI::WriteCommand),
                         [this](const char* tag, WorkSpace*, SettingsGroupRO* params) {
                             records << QString::fromLatin1(tag);
                             removeKey = SettingsGroupRO(*params, "CombinerFilter").value("remove").toBool();
                             channelSet = SettingsGroupRO(*params, "BlendChannels").value("Set").toString();
                         });
        panel->start(ws.get());
        calls.clear();
        return panel;
    }
    static void chooseMode(CombinerUI& panel, int mode)
    {
        panel.blendMode()->setCurrentIndex(panel.blendMode()->findData(mode));
    }
    static void setHandles(GUI::RangeGradientSlider* slider, std::vector<int> bytes)
    {
        std::vector<float> values;
        for (int b : bytes)
            values.push_back(b / 255.0f);
        slider->setValues(values);
        emit slider->defferedValueChanged();
    }
    std::unique_ptr<WorkSpace> ws;
    std::vector<Invalidation> calls;
    QStringList records;
    bool removeKey = false;
    QString channelSet;
};

} // namespace

TEST_F(PanelFixture, GroupWithoutCombinerShowsPassThroughAndNormalCreatesOne)
{
    open();
    auto panel = panelFor(GroupId);
    EXPECT_EQ(panel->blendMode()->currentData().toInt(), BlendMode::PassThrough);
    chooseMode(*panel, BlendMode::Normal);
    ASSERT_TRUE(layer(GroupId)->combiner());
    EXPECT_EQ(layer(GroupId)->combiner()->mode(), BlendMode::Normal);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scope, Composite);
    panel->accept(true);
}

TEST_F(PanelFixture, GroupKeepsPassThroughWhenOpacityBringsTheCombinerIn)
{
    open();
    auto panel = panelFor(GroupId);
    panel->opacity()->setValue(40);
    ASSERT_TRUE(layer(GroupId)->combiner());
    EXPECT_EQ(layer(GroupId)->combiner()->mode(), BlendMode::PassThrough);
    EXPECT_FLOAT_EQ(layer(GroupId)->combiner()->opacity(), 0.4f);
    panel->accept(true);
    EXPECT_EQ(layer(GroupId)->combiner()->mode(), BlendMode::PassThrough);
}

TEST_F(PanelFixture, DissolveChangesInvalidateTheMask)
{
    struct Case {
        int from, to;
        std::uint32_t scope;
    };
    for (const Case c : {Case{BlendMode::Normal, BlendMode::Dissolve, Mask},
                         Case{BlendMode::Dissolve, BlendMode::Multiply, Mask},
                         Case{BlendMode::Normal, BlendMode::Multiply, Composite}}) {
        open();
        auto panel = panelFor(RasterId);
        chooseMode(*panel, c.from);
        calls.clear();
        chooseMode(*panel, c.to);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.back().scope, c.scope) << c.from << "->" << c.to;
        EXPECT_EQ(layer(RasterId)->combiner()->mode(), c.to);
        panel->accept(false);
    }
}

TEST_F(PanelFixture, OpacityInvalidatesTransparencyOnly)
{
    open();
    auto panel = panelFor(RasterId);
    panel->opacity()->setValue(50);
    EXPECT_FLOAT_EQ(layer(RasterId)->combiner()->opacity(), 0.5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channels, 8192u);
    EXPECT_EQ(calls[0].scope, Composite);
    panel->accept(false);
    EXPECT_FALSE(layer(RasterId)->combiner() && layer(RasterId)->combiner()->opacity() != 1.0f);
}

TEST_F(PanelFixture, ChannelBoxesFollowTheDocumentModel)
{
    struct Case {
        std::uint32_t format;
        QStringList shown;
    };
    const Case cases[] = {
        {0x201Cu, {"R", "G", "B"}},
        {(1u << 9) | (1u << 10) | (1u << 11) | (1u << 13), {"L", "A", "B"}},
        {(1u << 1) | (1u << 13), {"Gray"}},
    };
    for (const Case& c : cases) {
        open(c.format);
        auto panel = panelFor(RasterId);
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            if (!panel->channelBox(i)->isHidden())
                shown << panel->channelBox(i)->text();
        EXPECT_EQ(shown, c.shown);
        panel->accept(false);
    }
}

TEST_F(PanelFixture, UncheckingRedClearsBitTwoAndIsRecorded)
{
    open();
    auto panel = panelFor(RasterId);
    panel->recording = true;
    panel->channelBox(0)->click();
    EXPECT_EQ(layer(RasterId)->channels() & 4u, 0u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channels, 4u);
    panel->accept(true);
    EXPECT_EQ(records, QStringList{"SetLayerBlendParams"});
    EXPECT_EQ(channelSet, "Green|Blue");
    EXPECT_TRUE(ws->canUndo());
}

TEST_F(PanelFixture, BlendIfValuesAreOrderedAndLabelled)
{
    open();
    auto panel = panelFor(RasterId);
    setHandles(panel->thisLayer(), {10, 200, 100, 250});
    const LayerCombinerFilter* filter = layer(RasterId)->combinerFilter().get();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->thisLayer, (LayerCombinerFilter::Range{10, 100, 100, 250}));
    EXPECT_EQ(panel->thisLayerMin()->text(), "10 / 100");
    EXPECT_EQ(panel->thisLayerMax()->text(), "100 / 250");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scope, Mask);
    panel->accept(true);
}

TEST_F(PanelFixture, IdentityRangesTakeTheFilterOffAndRecordItsRemoval)
{
    open();
    {
        auto setup = panelFor(RasterId);
        setHandles(setup->thisLayer(), {20, 30, 200, 220});
        setup->accept(true);
    }
    ASSERT_TRUE(layer(RasterId)->combinerFilter());
    auto panel = panelFor(RasterId);
    panel->recording = true;
    setHandles(panel->thisLayer(), {0, 0, 255, 255});
    panel->accept(true);
    EXPECT_FALSE(layer(RasterId)->combinerFilter());
    EXPECT_EQ(records.size(), 1);
    EXPECT_TRUE(removeKey);
}

TEST_F(PanelFixture, AcceptWithoutChangeOrRecordingOff)
{
    open();
    auto unchanged = panelFor(RasterId);
    unchanged->recording = true;
    unchanged->opacity()->setValue(30);
    unchanged->opacity()->setValue(100); // moved back
    unchanged->accept(true);
    EXPECT_TRUE(records.isEmpty());
    EXPECT_FALSE(ws->inTransaction());

    auto quiet = panelFor(RasterId);
    quiet->opacity()->setValue(30);
    quiet->accept(true);
    EXPECT_TRUE(records.isEmpty());
    EXPECT_FLOAT_EQ(layer(RasterId)->combiner()->opacity(), 0.3f);
}

TEST_F(PanelFixture, APanelLeftOpenAfterAcceptEditsNothingInTheNextTransaction)
{
    for (bool ok : {false, true}) {
        open();
        auto first = panelFor(RasterId);
        first->opacity()->setValue(30);
        first->accept(ok);
        auto second = panelFor(RasterId); // opens the next transaction
        first->opacity()->setValue(60);
        first->blendMode()->setCurrentIndex(first->blendMode()->findData(BlendMode::Multiply));
        EXPECT_TRUE(calls.empty()) << ok;
        const LayerCombiner* combiner = layer(RasterId)->combiner().get();
        EXPECT_FLOAT_EQ(combiner ? combiner->opacity() : 1.0f, ok ? 0.3f : 1.0f) << ok;
        EXPECT_FALSE(combiner && combiner->mode() == BlendMode::Multiply) << ok;
        second->accept(false);
    }
}

TEST_F(PanelFixture, TheCombinerBuildsThePanelForItsLayerOnceRegistered)
{
    open();
    LayerCombiner combiner;
    EXPECT_EQ(combiner.createAutomationUI(layer(RasterId)), nullptr);
    registerCombinerPanel();
    std::unique_ptr<BaseAutomationUI> panel(combiner.createAutomationUI(layer(GroupId)));
    ASSERT_NE(dynamic_cast<CombinerUI*>(panel.get()), nullptr);
    EXPECT_EQ(static_cast<CombinerUI*>(panel.get())->blendMode()->currentData().toInt(), BlendMode::PassThrough);
    EXPECT_EQ(combiner.createAutomationUI(&combiner), nullptr); // not a layer
    LayerCombiner::setAutomationUIFactory(nullptr);
}
