// The workspace: transactions, copy-on-write writes, change announcements,
// busy codes, undo and redo, guides and filter binding.

#include "DocTestSupport.h"
#include "WorkSpaceFakes.h"

#include "document/model/BufferMgr.h"
#include "document/layers/RasterLayer.h"
#include "document/model/WorkSpace.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DocTest::FakeRenderer;
using DocTest::FakeView;
using DocTest::MessageCapture;

namespace {

class PlainFilter : public WorkSpaceFilter
{
    Q_OBJECT
};

class WorkSpaceTest : public ::testing::Test
{
protected:
    WorkSpaceTest()
    {
        auto r = std::make_unique<FakeRenderer>();
        renderer = r.get();
        ws = std::make_unique<WorkSpace>(3, true, std::move(r));
        QObject::connect(ws.get(), &WorkSpace::WorkSpaceChanges, [this](int c) { announced.push_back(std::uint32_t(c)); });
        QObject::connect(ws.get(), &WorkSpace::WorkSpaceBusyChanged, [this] { ++busySignals; });
    }

    void openDocument(int w = 256, int h = 256, bool secondLayer = true)
    {
        DocumentData::ptr_t doc = DocTest::makeDocument(w, h);
        if (secondLayer)
            doc->addLayer(DocTest::makeRaster(2, w, h, 40), 0, 0, LayerGroup::kAbove);
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("Doc"), true);
        announced.clear();
    }

    // Paints value into rect of layer id within one committed transaction.
    void paint(std::uint32_t id, const Rect& rect, std::uint8_t value, const char* title = "Paint")
    {
        ws->TransactionBegin(QString::fromLatin1(title), QString(), Busy::Light);
        PixelPlane* plane = ws->rasterPlaneForWrite(id, 0);
        ASSERT_NE(plane, nullptr);
        plane->channelRW(2)->fillRect(rect, &value);
        ws->invalidateLayer(id, true);
        ws->TransactionCommit();
    }

    std::uint8_t red(std::uint32_t id, int x, int y) const
    {
        const Layer::ptr_t* l = ws->document()->findLayer(id);
        return DocTest::pixelAt((*l)->plane(), 2, x, y);
    }

    FakeRenderer* renderer = nullptr;
    std::unique_ptr<WorkSpace> ws;
    std::vector<std::uint32_t> announced;
    int busySignals = 0;
};

TEST_F(WorkSpaceTest, CommitRecordsAStepAndLeavesTheOlderVersionIntact)
{
    openDocument();
    const DocumentData::ptr_t before = ws->document();
    EXPECT_FALSE(ws->isModified());
    paint(1, Rect(0, 0, 10, 10), 200);
    EXPECT_TRUE(ws->isModified());
    EXPECT_NE(ws->document().get(), before.get());
    EXPECT_EQ(red(1, 5, 5), 200);
    EXPECT_EQ(DocTest::pixelAt((*before->findLayer(1))->plane(), 2, 5, 5), 0);
    // The unchanged layer and the untouched tiles are shared, not copied.
    EXPECT_EQ(before->findLayer(2)->get(), ws->document()->findLayer(2)->get());
    const auto tile = [](const DocumentData::ptr_t& d, int t) {
        return (*d->findLayer(1))->plane().channel(2)->tileIdentity(t);
    };
    EXPECT_EQ(tile(before, 3), tile(ws->document(), 3));
    EXPECT_NE(tile(before, 0), tile(ws->document(), 0));
    EXPECT_EQ((*before->findLayer(1))->plane().channel(13), (*ws->document()->findLayer(1))->plane().channel(13))
        << "an unwritten channel stays the same object";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::History | Changes::AnnounceNow | Changes::NewVersion),
              Changes::History | Changes::AnnounceNow | Changes::NewVersion);
    ASSERT_EQ(renderer->replacedLayers.size(), 1u);
    EXPECT_TRUE(renderer->replacedLayers[0].replaced);
}

TEST_F(WorkSpaceTest, UnchangedCommitStillWritesViewStateAndAnnounces)
{
    openDocument();
    const DocumentData* before = ws->document().get();
    ws->TransactionBegin(QStringLiteral("Select"), QString(), Busy::Light);
    ws->viewState.selectedLayers = {2};
    ws->TransactionCommit();
    EXPECT_EQ(ws->document().get(), before);
    EXPECT_EQ(ws->history().root()->items.size(), 1u);
    EXPECT_EQ(ws->document()->viewState.selectedLayers, (std::vector<std::uint32_t>{2}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::History | Changes::AnnounceNow), Changes::History | Changes::AnnounceNow);
}

TEST_F(WorkSpaceTest, ChangesCollectInsideATransaction)
{
    openDocument();
    ws->TransactionBegin(QStringLiteral("Panel"), QString(), Busy::Panel);
    ws->notifyChanges(Changes::Content);
    EXPECT_TRUE(announced.empty());
    ws->TransactionCommit();
    ASSERT_EQ(announced.size(), 1u);
    const std::uint32_t expected = Changes::Content | Changes::History | Changes::AnnounceNow;
    EXPECT_EQ(announced[0] & expected, expected);

    renderer->builds.clear();
    announced.clear();
    ws->notifyChanges(Changes::ApplyQuietly | Changes::Tree);
    EXPECT_EQ(renderer->builds, (std::vector<int>{9}));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(ws->pendingChanges() & (Changes::Tree | Changes::ApplyQuietly), 0u);
}

TEST_F(WorkSpaceTest, BusyCodes)
{
    struct Case
    {
        std::vector<std::uint32_t> stack;
        bool push;
        std::uint32_t code;
        std::uint32_t before, after;
        bool signal;
    };
    const Case cases[] = {
        {{4, 9}, true, 2, 9, 9, false},
        {{4, 9, 2}, false, 9, 9, 2, true},
        {{5, 18}, false, 0, 5, 5, false},
        {{4, 2}, false, 7, 2, 4, true},
        {{}, false, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        WorkSpace w(3, false);
        for (std::uint32_t code : c.stack)
            w.setBusy(true, code);
        EXPECT_EQ(w.busyState(), c.before);
        int emitted = 0;
        QObject::connect(&w, &WorkSpace::WorkSpaceBusyChanged, [&] { ++emitted; });
        w.setBusy(c.push, c.code);
        EXPECT_EQ(w.busyState(), c.after);
        EXPECT_EQ(emitted, c.signal ? 1 : 0);
    }
}

TEST_F(WorkSpaceTest, RollbackRestoresTheVersionTheBeginSaw)
{
    openDocument();
    FakeView view;
    ws->setImageWindow(&view);
    const DocumentData::ptr_t before = ws->document();
    announced.clear();
    ws->TransactionBegin(QStringLiteral("Guides"), QString(), Busy::Light);
    ws->setGuides({Guide{10, 0, 90}});
    PixelPlane* plane = ws->rasterPlaneForWrite(1, 0);
    const std::uint8_t v = 9;
    plane->channelRW(2)->fillRect(Rect(0, 0, 4, 4), &v);
    ws->TransactionRollback();
    EXPECT_EQ(ws->document().get(), before.get());
    EXPECT_EQ(red(1, 1, 1), 0);
    EXPECT_FALSE(ws->inTransaction());
    EXPECT_TRUE(ws->busyStack().empty());
    ASSERT_EQ(announced.size(), 1u);
    const std::uint32_t expected = Changes::Restored | Changes::AnnounceNow;
    EXPECT_EQ(announced[0] & expected, expected);
    EXPECT_EQ(announced[0] & Changes::Guides, 0u) << "the guide bit is consumed, not announced";
    EXPECT_TRUE(view.shown.empty()) << "the view gets the restored (empty) guides back";
    EXPECT_GE(view.guideUpdates, 2);
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, SecondBeginIsRefusedAndTheFirstUndoPointStays)
{
    openDocument();
    const DocumentData::ptr_t original = ws->document();
    ws->TransactionBegin(QStringLiteral("First"), QString(), Busy::Light);
    PixelPlane* plane = ws->rasterPlaneForWrite(1, 0);
    const std::uint8_t v = 77;
    plane->channelRW(2)->fillRect(Rect(0, 0, 8, 8), &v);
    {
        MessageCapture capture;
        ws->TransactionBegin(QStringLiteral("Second"), QString(), Busy::Heavy);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].type, QtCriticalMsg);
        EXPECT_EQ(capture.messages()[0].category, QStringLiteral("lib.doc"));
    }
    EXPECT_EQ(ws->busyStack(), (std::vector<std::uint32_t>{Busy::Light})) << "no second busy code";
    ws->TransactionCommit();
    ASSERT_EQ(ws->history().root()->items.size(), 2u);
    EXPECT_EQ(ws->history().root()->items[1].title, QStringLiteral("First"));
    ws->Undo();
    EXPECT_EQ(ws->document().get(), original.get()) << "undo goes back to the version before the first begin";
}

TEST_F(WorkSpaceTest, UndoAndRedo)
{
    openDocument();
    paint(1, Rect(0, 0, 10, 10), 100, "one");
    paint(1, Rect(0, 0, 10, 10), 150, "two");
    EXPECT_TRUE(ws->canUndo());
    EXPECT_FALSE(ws->canRedo());
    announced.clear();
    ws->Undo();
    EXPECT_EQ(red(1, 0, 0), 100);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::History | Changes::Tree | Changes::Everything | Changes::Details),
              Changes::History | Changes::Tree | Changes::Everything | Changes::Details);
    ws->Undo();
    EXPECT_EQ(red(1, 0, 0), 0);
    announced.clear();
    const DocumentData* atStart = ws->document().get();
    ws->Undo();
    EXPECT_EQ(ws->document().get(), atStart);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::History | Changes::Tree | Changes::AnnounceNow),
              Changes::History | Changes::Tree | Changes::AnnounceNow);
    EXPECT_TRUE(ws->busyStack().empty());
    ws->Redo();
    ws->Redo();
    EXPECT_EQ(red(1, 0, 0), 150);
    EXPECT_FALSE(ws->isModified() && ws->document()->tag() == 0);
}

TEST_F(WorkSpaceTest, AlikeStepsMergeOnlyWhenTheBeginAsks)
{
    struct Case
    {
        std::uint32_t secondFlags;
        std::size_t items;
        std::uint8_t afterUndo; // red at the origin after one undo
    };
    const Case cases[] = {{Busy::Light, 3, 100}, {Busy::Light | kMergeStep, 2, 0}};
    for (const Case& c : cases) {
        openDocument();
        paint(1, Rect(0, 0, 10, 10), 100, "Brush");
        ws->TransactionBegin(QStringLiteral("Brush"), QString(), c.secondFlags);
        const std::uint8_t value = 150;
        ws->rasterPlaneForWrite(1, 0)->channelRW(2)->fillRect(Rect(0, 0, 10, 10), &value);
        ws->invalidateLayer(1, true);
        ws->TransactionCommit();
        EXPECT_EQ(ws->history().root()->items.size(), c.items) << c.secondFlags;
        EXPECT_EQ(ws->busyState(), 0u) << "the merge flag is no busy code";
        ws->Undo();
        EXPECT_EQ(red(1, 0, 0), c.afterUndo) << c.secondFlags;
    }
}

TEST_F(WorkSpaceTest, UndoBringsBackTheViewStateOfTheVersion)
{
    openDocument();
    ws->TransactionBegin(QStringLiteral("t"), QString(), Busy::Light);
    ws->viewState.selectedLayers = {2};
    ws->viewState.maskMode = 1;
    ws->documentForWrite().detach();
    ws->TransactionCommit();
    EXPECT_EQ(ws->document()->viewState.maskMode, 1u);
    ws->Undo();
    EXPECT_EQ(ws->viewState.maskMode, 0u);
    EXPECT_EQ(ws->viewState.selectedLayers, (std::vector<std::uint32_t>{1}));
    ws->Redo();
    EXPECT_EQ(ws->viewState.maskMode, 1u);
    EXPECT_EQ(renderer->workingFormat(), 0x4000u) << "mask mode with one selected layer works on the mask";
    EXPECT_EQ(announced.back() & 0xC5u, 0xC5u);
}

TEST_F(WorkSpaceTest, UndoAcrossAResolutionChangeSetsTheRulersWithoutAnnouncingIt)
{
    openDocument();
    FakeView view;
    ws->setImageWindow(&view);
    ws->TransactionBegin(QStringLiteral("Resolution"), QString(), Busy::Light);
    MetaDataSection::ptr_t* section = ws->metaDataSectionForWrite("/STD");
    (*section)->setValue("XResolution", 300);
    (*section)->setValue("YResolution", 150);
    (*section)->setValue("ResolutionUnit", 2);
    ws->TransactionCommit();
    ws->Undo();
    EXPECT_EQ(view.rx, 72.0);
    announced.clear();
    ws->Redo();
    EXPECT_EQ(view.rx, 300.0);
    EXPECT_EQ(view.ry, 150.0);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::Resolution | Changes::Guides), 0u) << "consumed before announcing";
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, UndoLevelsAndFilterRemovalAnnouncements)
{
    openDocument();
    ws->setUndoLevels(5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & (Changes::History | Changes::AnnounceNow), Changes::History | Changes::AnnounceNow);
    EXPECT_EQ(announced[0] & (Changes::Tree | Changes::Everything), 0u);

    announced.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(ws.get(), "EmitRemove_NIG_Filter"));
    EXPECT_TRUE(announced.empty()) << "nothing to remove without a filter";
    WorkSpaceFilter::ptr_t filter(new PlainFilter);
    ws->SetFilter(filter.get());
    ASSERT_TRUE(QMetaObject::invokeMethod(ws.get(), "EmitRemove_NIG_Filter"));
    EXPECT_EQ(announced, (std::vector<std::uint32_t>{Changes::RemoveFilter}));
    ws->SetFilter(nullptr);
}

TEST_F(WorkSpaceTest, FilterSwitchesLogNoAddresses)
{
    QLoggingCategory::setFilterRules(QStringLiteral("lib.doc.debug=true"));
    MessageCapture capture;
    WorkSpaceFilter::ptr_t filter(new PlainFilter);
    ws->SetFilter(filter.get());
    ws->SetFilter(nullptr);
    QLoggingCategory::setFilterRules(QString());
    bool logged = false;
    for (const QString& text : capture.texts()) {
        if (!text.contains(QStringLiteral("SetFilter")))
            continue;
        logged = true;
        EXPECT_FALSE(text.contains(QStringLiteral("0x"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("PlainFilter"))) << text.toStdString();
    }
    EXPECT_TRUE(logged);
}

TEST_F(WorkSpaceTest, WriteAccessorsAnswerNothingForMissingLayers)
{
    openDocument();
    ws->TransactionBegin(QStringLiteral("t"), QString(), Busy::Light);
    EXPECT_EQ(ws->rasterPlaneForWrite(99, 0), nullptr);
    EXPECT_EQ(ws->layerForWrite(ws->documentForWrite(), 99, 0), nullptr);
    ws->TransactionRollback();
    EXPECT_EQ(ws->rasterPlane(99), nullptr);
    ASSERT_NE(ws->rasterPlane(1), nullptr);
    EXPECT_TRUE(*ws->rasterPlane(1));
}

TEST_F(WorkSpaceTest, WritingOutsideATransactionIsFatal)
{
    openDocument();
    EXPECT_DEATH(ws->documentForWrite(), "Attempt change document outside transaction");
    EXPECT_DEATH(ws->rasterPlaneForWrite(1, 0), "Attempt change document outside transaction");
    EXPECT_DEATH(ws->setGuides({}), "Attempt change document outside transaction");
}

// --- Guides --------------------------------------------------------------------------

TEST_F(WorkSpaceTest, GuidesRoundTripThroughTheMetadata)
{
    openDocument();
    ws->commitGuides(QStringLiteral("New Guidelines"), {Guide{10, 0, 90}, Guide{0, 25.5, 0}});
    EXPECT_EQ(ws->document()->metaDataSection("/ZELTO")->value("guidelines").toString(),
              QStringLiteral("10:0:90;0:25.5:0;"));
    std::vector<Guide> back;
    ws->readGuides(back);
    EXPECT_EQ(back, (std::vector<Guide>{Guide{10, 0, 90}, Guide{0, 25.5, 0}}));

    // Positions that six significant digits would round.
    const std::vector<Guide> exact{Guide{0.1 + 0.2, 1.0 / 3.0, 12.345678f}, Guide{1234567.891, -0.000123456789, -0.1f}};
    ws->commitGuides(QStringLiteral("Refresh Guidelines"), exact);
    back.clear();
    ws->readGuides(back);
    EXPECT_EQ(back, exact);

    ws->commitGuides(QStringLiteral("Delete Guideline"), {});
    EXPECT_FALSE(ws->document()->metaDataSection("/ZELTO"));
    EXPECT_EQ(ws->history().root()->items.back().title, QStringLiteral("Delete Guideline"));
}

TEST_F(WorkSpaceTest, MalformedGuidesAreSkippedAndAnglesNormalised)
{
    openDocument();
    ws->TransactionBegin(QStringLiteral("raw"), QString(), Busy::Light);
    (*ws->metaDataSectionForWrite("/ZELTO"))
        ->setValue("Guidelines", QStringLiteral("1:2;1:a:3;;5:6:270;7:8:-540;9:9:9:9;3:4:5;"));
    ws->TransactionCommit();
    std::vector<Guide> back;
    ws->readGuides(back);
    EXPECT_EQ(back, (std::vector<Guide>{Guide{5, 6, -90}, Guide{7, 8, -180}, Guide{3, 4, 5}}));
}

TEST_F(WorkSpaceTest, GuideToolStepsAreUndoneIntoTheView)
{
    openDocument();
    FakeView view;
    ws->setImageWindow(&view);
    ASSERT_EQ(view.guideTool, &ws->guideTool());
    EXPECT_EQ(view.guideTool->mode(), 1);
    // The view's guide editing changed its guides and commits them.
    view.shown = {Guide{3, 4, 0}};
    view.guideTool->commitGuides(QStringLiteral("New Guidelines"));
    EXPECT_EQ(ws->history().root()->items.back().title, QStringLiteral("New Guidelines"));
    EXPECT_EQ(ws->document()->metaDataSection("/ZELTO")->value("Guidelines").toString(), QStringLiteral("3:4:0;"));
    EXPECT_TRUE(ws->busyStack().empty());
    ws->Undo();
    EXPECT_TRUE(view.shown.empty());
    ws->Redo();
    EXPECT_EQ(view.shown, (std::vector<Guide>{Guide{3, 4, 0}}));

    ws->setImageWindow(nullptr);
    EXPECT_EQ(view.abandonedEdits, 1) << "an edit in progress ends with the view";
    EXPECT_EQ(view.guideTool, nullptr);
    const std::size_t steps = ws->history().root()->items.size();
    ws->guideTool().commitGuides(QStringLiteral("Delete Guideline"));
    EXPECT_EQ(ws->history().root()->items.size(), steps) << "without a window nothing is committed";
    EXPECT_TRUE(ws->document()->metaDataSection("/ZELTO"));
}

TEST_F(WorkSpaceTest, LayerFramesAndRulerResolution)
{
    openDocument(100, 80, false);
    FakeView view;
    view.rx = 300;
    ws->setImageWindow(&view);
    EXPECT_EQ(view.rx, 72.0);
    EXPECT_TRUE(view.frames.empty()) << "one layer covering the canvas gives no frames";
    EXPECT_EQ(view.frameUpdates, 0);
    ws->TransactionBegin(QStringLiteral("move"), QString(), Busy::Light);
    ws->documentForWrite()->addLayer(DocTest::makeRaster(0, 100, 80), 0, 0, LayerGroup::kAbove);
    Layer::ptr_t* l = ws->layerForWrite(ws->documentForWrite(), 2, 0);
    (*l)->setOffset(QPoint(10, 5));
    ws->TransactionCommit();
    ASSERT_EQ(view.frames.size(), 2u);
    EXPECT_EQ(view.frames[0], (LayerFrame{10, 5, 110, 85}));
    EXPECT_EQ(view.frames[1], (LayerFrame{0, 0, 100, 80}));
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, DocumentTypesTravelThroughQtMetaTypes)
{
    for (const char* name : {"Zelto::Document::MetaData", "Zelto::Document::MetaDataSection",
                             "Zelto::Document::LayerGroup", "Zelto::Document::RasterLayer",
                             "Zelto::Document::AdjustLayer", "Zelto::Document::DocumentData",
                             "Zelto::Document::DocumentData::ptr_t", "Zelto::Document::LayerCombiner",
                             "Zelto::Document::VariantDataHolder::ptr_t", "Zelto::Document::ShapesLayer",
                             "Zelto::Document::TextLayer", "Zelto::Document::TextOnPathLayer"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    // A vector layer the meta type makes has no record: it is an empty layer
    // that transforms, renders and validates without one.
    for (const char* name :
         {"Zelto::Document::ShapesLayer", "Zelto::Document::TextLayer", "Zelto::Document::TextOnPathLayer"}) {
        const int type = QMetaType::type(name);
        Layer* made = static_cast<Layer*>(QMetaType::create(type));
        RenderCache cache;
        LayerTransform record;
        record.setup(0, 0, 10, 10);
        EXPECT_TRUE(made->transform(&cache, true).isNull()) << name;
        made->render(*made, record, QSize(10, 10), &cache, 0, nullptr);
        made->validate(*DocTest::makeDocument(16, 16), false);
        made->updateBounds(nullptr);
        EXPECT_TRUE(made->contentBounds().isEmpty()) << name;
        QMetaType::destroy(type, made);
    }
    MetaData source;
    const int id = QMetaType::type("Zelto::Document::MetaData");
    MetaData* copy = static_cast<MetaData*>(QMetaType::create(id, &source));
    EXPECT_EQ(copy->root().get(), source.root().get()) << "a copy shares the root section";
    QMetaType::destroy(id, copy);
    DocumentData* fresh = static_cast<DocumentData*>(QMetaType::create(QMetaType::type("Zelto::Document::DocumentData")));
    EXPECT_EQ(fresh->format(), 0x201Cu) << "a null source constructs a default object";
    QMetaType::destroy(QMetaType::type("Zelto::Document::DocumentData"), fresh);
}

TEST_F(WorkSpaceTest, DisplayChannelsFollowTheWorkingChannels)
{
    openDocument();
    struct Step
    {
        std::uint32_t working;
        bool force;
        std::uint32_t shown;
    };
    const Step steps[] = {
        {0x1C, true, 0x201C},   // all colour channels of the working set
        {0x04, false, 0x201C},  // same model: the choice shown so far stays
        {0x4000, false, 0x601C}, // the mask alone: colour choice kept, mask added
        {0x02, false, 0x2002},  // another model: reset to the working colours
    };
    for (const Step& s : steps) {
        renderer->setWorkingChannels(s.working);
        ws->updateDisplayChannels(s.force);
        EXPECT_EQ(ws->displayChannels(), s.shown) << std::hex << s.working;
    }
}

TEST_F(WorkSpaceTest, DisplayChannelsWithoutColourWorkChannelsFollowTheRenderedImage)
{
    openDocument();
    struct Case
    {
        std::uint32_t rendered; // channels of the main image's first level
        bool preparing;
        std::uint32_t shown;
    };
    // Starting from green alone shown over an RGB document.
    const Case cases[] = {
        {0x201C, false, 0x6008},  // rendered RGB: the choice shown so far stays
        {0x0, false, 0x601C},     // no levels: back to the document's colours
        {0x2002, false, 0x601C},  // rendered gray: back to the document's colours
        {0x0, true, 0x2008},      // still preparing: nothing changes
    };
    for (const Case& c : cases) {
        renderer->setWorkingChannels(0x08);
        renderer->preparing = false;
        ws->updateDisplayChannels(true);
        ASSERT_EQ(ws->displayChannels(), 0x2008u);
        renderer->setWorkingChannels(0x4000);
        renderer->mainChannels = c.rendered;
        renderer->preparing = c.preparing;
        ws->updateDisplayChannels(false);
        EXPECT_EQ(ws->displayChannels(), c.shown) << std::hex << c.rendered;
    }
}

TEST_F(WorkSpaceTest, AttachingAndDetachingAView)
{
    openDocument();
    renderer->setWorkingChannels(0x1C);
    FakeView view;
    ws->setImageWindow(&view);
    ASSERT_TRUE(view.isConnected(&renderer->mainImage));
    EXPECT_EQ(view.sources[&renderer->mainImage].order, 0);
    EXPECT_EQ(view.sources[&renderer->mainImage].channels, 0x201Cu);
    EXPECT_FALSE(view.isConnected(&renderer->extraImage)) << "no active extra channel";
    const int updates = view.guideUpdates;
    ws->setImageWindow(&view);
    EXPECT_EQ(view.guideUpdates, updates) << "the same view again changes nothing";

    // A matte changed the view's look; detaching gives it its own back.
    view.checker = CheckerScheme{Qt::black, Qt::black, 64};
    view.border = Qt::black;
    ws->setImageWindow(nullptr);
    EXPECT_TRUE(view.sources.empty());
    EXPECT_EQ(view.checker, (CheckerScheme{Qt::lightGray, Qt::white, 8}));
    EXPECT_EQ(view.border, QColor(Qt::darkGray));
}

TEST_F(WorkSpaceTest, NavigatorShowsTheMainImage)
{
    openDocument();
    FakeView first, second;
    ws->setNavigator(&first);
    EXPECT_TRUE(first.isConnected(&renderer->mainImage));
    first.sources[&renderer->mainImage].visible = false;
    ws->attachViews();
    EXPECT_TRUE(first.sources[&renderer->mainImage].visible);
    ws->setNavigator(&second);
    EXPECT_TRUE(first.sources.empty());
    EXPECT_TRUE(second.isConnected(&renderer->mainImage));
    ws->setNavigator(nullptr);
    EXPECT_TRUE(second.sources.empty());
}

TEST_F(WorkSpaceTest, NavigatorOverlayImageAndTheWindowsNavigator)
{
    openDocument();
    FakeView window, first, second;
    ws->setImageWindow(&window);
    ws->setNavigator(&first);
    EXPECT_EQ(window.navigatorShown, &first);
    const void* overlay = &ws->overlayPyramid();
    EXPECT_FALSE(first.isConnected(overlay)) << "an empty overlay is not shown";

    ws->overlayPyramid().assign(DataStorage::DataPyramid(0x201Cu, DataStorage::ElemU8, QSize(32, 16)));
    ws->setNavigator(&second);
    EXPECT_TRUE(first.sources.empty());
    EXPECT_EQ(window.navigatorShown, &second);
    ASSERT_TRUE(second.isConnected(overlay));
    EXPECT_TRUE(second.sources[overlay].visible);
    EXPECT_TRUE(second.isConnected(&renderer->mainImage));
    // With an overlay the navigator keeps the main image as it is.
    second.sources[&renderer->mainImage].visible = false;
    ws->attachViews();
    EXPECT_FALSE(second.sources[&renderer->mainImage].visible);

    ws->setNavigator(nullptr);
    EXPECT_TRUE(second.sources.empty());
    EXPECT_EQ(window.navigatorShown, nullptr);
    ws->setNavigator(&first);
    ws->setImageWindow(nullptr);
    EXPECT_EQ(window.navigatorShown, nullptr) << "a detached window shows no navigator";
    ws->setNavigator(nullptr);
}

TEST_F(WorkSpaceTest, ColourPickingOnTheImage)
{
    openDocument();
    FakeView view;
    WorkSpaceColorPiker picker;
    EXPECT_FALSE(picker.isOverImage(QPoint(120, 120))) << "no workspace";
    picker.workSpace = ws.get();
    EXPECT_FALSE(picker.isOverImage(QPoint(120, 120))) << "no view";
    ws->setImageWindow(&view);
    struct Case
    {
        QPoint global;
        bool over;
    };
    // Image (10, 10)-(110, 60) in an 80 x 80 viewport: clipped at x 81.
    for (const Case& c : {Case{{110, 110}, true}, Case{{179, 159}, true}, Case{{109, 130}, false},
                          Case{{150, 160}, false}, Case{{181, 130}, false}, Case{{50, 50}, false}})
        EXPECT_EQ(picker.isOverImage(c.global), c.over) << c.global.x() << "," << c.global.y();

    DataStorage::ColorExchange off = picker.pickColor(QPoint(105, 105));
    EXPECT_EQ(off.model, DataStorage::ColorExchange::Channel);
    EXPECT_TRUE(renderer->picked.empty());
    DataStorage::ColorExchange c = picker.pickColor(QPoint(130, 120));
    ASSERT_EQ(renderer->picked.size(), 1u);
    EXPECT_EQ(renderer->picked[0].first, &renderer->mainImage);
    EXPECT_EQ(renderer->picked[0].second, QPoint(20, 10));
    EXPECT_EQ(c.components[0], 20.0f);
    renderer->display = 2;
    picker.pickColor(QPoint(130, 120));
    EXPECT_EQ(renderer->picked[1].first, &renderer->previewImage) << "a channel view picks from the preview";

    picker.pickingStarts();
    EXPECT_EQ(view.suspended, 1);
    picker.pickingEnds();
    EXPECT_EQ(view.suspended, 0);
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, MattePreviewModes)
{
    openDocument();
    struct Case
    {
        int mode;
        std::uint32_t working;
        QColor checkerColour;
        bool previewVisible;
        int order;
    };
    const Case cases[] = {
        {2, 0x4, Qt::black, false, 5},
        {3, 0x4, Qt::white, false, 5},
        {1, 0x4, Qt::lightGray, true, 6},
    };
    for (const Case& c : cases) {
        FakeView view;
        renderer->display = 2;
        renderer->preview = c.mode;
        renderer->setWorkingChannels(c.working);
        ws->setImageWindow(&view);
        EXPECT_EQ(view.checker.first, c.checkerColour) << c.mode;
        EXPECT_EQ(view.sources[&renderer->previewImage].visible, c.previewVisible) << c.mode;
        EXPECT_EQ(view.sources[&renderer->previewImage].order, c.order) << c.mode;
        EXPECT_EQ(ws->previewMode(), std::uint32_t(c.mode));
        EXPECT_FALSE(view.blocked);
        ws->setImageWindow(nullptr);
    }
}

TEST_F(WorkSpaceTest, UserSchemeChangesUnderAMatteAreSavedAndReplaced)
{
    openDocument();
    FakeView view;
    renderer->display = 2;
    renderer->preview = 2;
    renderer->setWorkingChannels(0x4); // a single colour channel
    ws->setImageWindow(&view);
    view.checker = CheckerScheme{Qt::red, Qt::green, 16};
    ASSERT_TRUE(QMetaObject::invokeMethod(ws.get(), "ImageWindowEffectSchemeChanged", Q_ARG(int, 1)));
    EXPECT_EQ(view.checker, (CheckerScheme{Qt::black, Qt::black, 64})) << "the matte is put back at once";
    renderer->display = 1;
    ws->attachViews();
    EXPECT_EQ(view.checker, (CheckerScheme{Qt::red, Qt::green, 16})) << "leaving the matte restores the saved checker";
    EXPECT_EQ(ws->previewMode(), 4u);
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, ExtraChannelSourceFollowsTheActiveChannel)
{
    openDocument();
    ws->TransactionBegin(QStringLiteral("ec"), QString(), Busy::Light);
    ws->documentForWrite().detach();
    ws->documentForWrite()->extraChannelsForWrite().push_back(makeCow<ExtraChannel>(7));
    ws->activeExtraChannel = 7;
    ws->TransactionCommit();
    FakeView view;
    ws->setImageWindow(&view);
    ASSERT_TRUE(view.isConnected(&renderer->extraImage));
    EXPECT_EQ(view.sources[&renderer->extraImage].order, 8);
    EXPECT_TRUE(view.sources[&renderer->extraImage].visible);
    renderer->display = 3;
    ws->updateExtraChannelSource();
    EXPECT_FALSE(view.sources[&renderer->extraImage].visible) << "the extra channel is the main display itself";
    ws->setImageWindow(nullptr);
}

// --- Filters ----------------------------------------------------------------------------

class NamedFilter : public WorkSpaceFilter
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Aurora")
    Q_CLASSINFO("FilterIcon", ":/filter/aurora")
    Q_CLASSINFO("FilterDescription", "Aurora_HINT")
public:
    int activated = 0, deactivated = 0, attached = 0, detached = 0;
    int viewportAttached = 0, viewportDetached = 0;
    int panelsBuilt = 0;
    QObject* builtPanel = nullptr;
    std::vector<double> zooms;
    std::vector<QPointF> moved;
    std::vector<QSize> resized;
    std::vector<std::uint32_t> changes;
    void AttachViewport() override { ++viewportAttached; }
    void DetachViewport() override { ++viewportDetached; }
    void ViewZoomed(double z) override { zooms.push_back(z); }
    void ViewMoved(const QPointF& p) override { moved.push_back(p); }
    void ViewResized(const QSize& s) override { resized.push_back(s); }
    void Activate() override { ++activated; }
    void Deactivate() override { ++deactivated; }
    void AttachView() override { ++attached; }
    void DetachView() override { ++detached; }
    void OnWorkSpaceChanges(std::uint32_t c) override { changes.push_back(c); }
    QObject* panelWidget() override
    {
        ++panelsBuilt;
        return builtPanel;
    }
    QObject* existingPanel() const override { return builtPanel; }
};

// A tool that asks for the base image size.
class SizedTool : public WorkSpaceFilter
{
    Q_OBJECT
public:
    std::vector<QSize> sizes;
    int WantsBaseImageSize() const override { return wants; }
    bool BaseImageSized(const QSize& s) override
    {
        sizes.push_back(s);
        return true;
    }
    int wants = 1;
};

// What the image window and the renderer emit.
class WindowSignals : public QObject
{
    Q_OBJECT
signals:
    void EffectSchemeChanged(int item);
    void SetBaseImage();
    void ImageZoomed(double zoom);
    void ViewportMoved(const QPointF& pivot);
    void ViewportSized(const QSize& size);
};

class RendererSignals : public QObject
{
    Q_OBJECT
signals:
    void Validated(const Zelto::Document::DocumentData* document);
};

TEST_F(WorkSpaceTest, WindowSignalsAreConnectedByNameUntilTheWindowLeaves)
{
    openDocument();
    WindowSignals window;
    QObject viewport;
    FakeView view;
    view.window = &window;
    view.viewportObject = &viewport;
    view.base = QSize(640, 480);
    RefPtr<NamedFilter> filter(new NamedFilter);
    RefPtr<SizedTool> tool(new SizedTool);
    ws->setImageWindow(&view);
    ws->SetTool(tool.get());

    emit window.ImageZoomed(2.5);
    emit window.ViewportMoved(QPointF(1, 2));
    emit window.ViewportSized(QSize(3, 4));
    emit window.SetBaseImage();
    EXPECT_EQ(renderer->zooms, (std::vector<double>{2.5}));
    EXPECT_EQ(renderer->pans, 2);
    EXPECT_EQ(tool->sizes, (std::vector<QSize>{QSize(640, 480)})) << "the tool asked for the size";
    tool->wants = 0;
    emit window.SetBaseImage();
    EXPECT_EQ(tool->sizes.size(), 1u) << "a tool that does not ask gets nothing";

    ws->SetFilter(filter.get());
    emit window.SetBaseImage();
    EXPECT_EQ(filter->resized, (std::vector<QSize>{QSize(640, 480)}));
    view.checker = CheckerScheme{Qt::red, Qt::blue, 4};
    emit window.EffectSchemeChanged(1);

    // Connections from the workspace to the viewport go with the window.
    int reachedViewport = 0;
    QObject::connect(ws.get(), &WorkSpace::WorkSpaceChanges, &viewport, [&] { ++reachedViewport; });
    ws->setImageWindow(nullptr);
    EXPECT_EQ(view.checker, (CheckerScheme{Qt::red, Qt::blue, 4})) << "the user's change was saved";
    emit window.ImageZoomed(4);
    emit window.SetBaseImage();
    EXPECT_EQ(renderer->zooms.size(), 1u);
    EXPECT_EQ(filter->resized.size(), 1u);
    paint(1, Rect(0, 0, 1, 1), 1);
    ws->Undo();
    EXPECT_EQ(reachedViewport, 0);
    ws->SetFilter(nullptr);
}

// An effect draws its overlays in view coordinates: it hears every change
// of the view's transform while the view holds it, in the filter slot or
// the tool slot, with the pivot and the size the view reports; one the view
// let go hears nothing.
TEST_F(WorkSpaceTest, TheViewsZoomMovesAndSizeReachTheFilterOrToolItHolds)
{
    openDocument();
    struct Case
    {
        const char* slot;
        void (WorkSpace::*bind)(WorkSpaceFilter*);
    };
    const Case cases[] = {{"filter", &WorkSpace::SetFilter}, {"tool", &WorkSpace::SetTool}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        WindowSignals window;
        FakeView view;
        view.window = &window;
        ws->setImageWindow(&view);
        RefPtr<NamedFilter> held(new NamedFilter);
        (ws.get()->*c.bind)(held.get());
        renderer->zooms.clear();
        renderer->pans = 0;

        emit window.ImageZoomed(0.25);
        view.pivot = QPointF(320.5, 240.25);
        emit window.ViewportMoved(QPointF(1, 2));
        view.viewport = QSize(700, 500);
        emit window.ViewportSized(QSize(3, 4));
        EXPECT_EQ(held->zooms, (std::vector<double>{0.25}));
        EXPECT_EQ(held->moved, (std::vector<QPointF>{QPointF(320.5, 240.25)})) << "the view's own pivot";
        EXPECT_EQ(held->resized, (std::vector<QSize>{QSize(700, 500)})) << "the view's own size";
        EXPECT_EQ(renderer->zooms, (std::vector<double>{0.25})) << "the renderer still hears the zoom";
        EXPECT_EQ(renderer->pans, 2);

        (ws.get()->*c.bind)(nullptr);
        emit window.ImageZoomed(2);
        emit window.ViewportMoved(QPointF(1, 2));
        emit window.ViewportSized(QSize(3, 4));
        EXPECT_EQ(held->zooms.size(), 1u) << "let go by the view";
        EXPECT_EQ(held->moved.size(), 1u);
        EXPECT_EQ(held->resized.size(), 1u);
        ws->setImageWindow(nullptr);
    }
}

TEST_F(WorkSpaceTest, RendererValidationReattachesDeferredViews)
{
    RendererSignals emitter;
    FakeView view;
    auto r = std::make_unique<FakeRenderer>();
    FakeRenderer* fake = r.get();
    fake->validatedNotifier = &emitter;
    WorkSpace other(3, false, std::move(r));
    snapshots_t snaps;
    snaps.list.push_back({DocTest::makeDocument(64, 64), QString()});
    other.open(snaps, QStringLiteral("Doc"), true);
    other.setImageWindow(&view);
    view.sources[&fake->mainImage].visible = false;
    fake->validated = false;
    other.notifyChanges(Changes::ReattachViews | Changes::AnnounceNow);
    ASSERT_EQ(other.deferredViewUpdates() & 0x1, 0x1u);
    EXPECT_FALSE(view.sources[&fake->mainImage].visible);
    emit emitter.Validated(other.document().get());
    EXPECT_EQ(other.deferredViewUpdates() & 0x3, 0u);
    EXPECT_TRUE(view.sources[&fake->mainImage].visible);
    other.setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, FilterNamesAndApplicability)
{
    WorkSpaceFilter::ptr_t named(new NamedFilter);
    EXPECT_EQ(named->displayName(), QStringLiteral("Aurora"));
    EXPECT_EQ(named->iconName(), QStringLiteral(":/filter/aurora"));
    EXPECT_EQ(named->description(), QStringLiteral("Aurora_HINT"));
    EXPECT_EQ(named->settingsName(), QStringLiteral("NamedFilter"));
    EXPECT_EQ(named->settingsGroup(), QStringLiteral("Filters/Parameters/NamedFilter"));
    WorkSpaceFilter::ptr_t plain(new PlainFilter);
    EXPECT_TRUE(plain->displayName().isEmpty());
    EXPECT_TRUE(plain->iconName().isEmpty());
    EXPECT_TRUE(plain->description().isEmpty());

    openDocument();
    EXPECT_EQ(named->checkApplicable(nullptr), QStringLiteral("Work Space not defined"));
    EXPECT_TRUE(named->checkApplicable(ws.get()).isEmpty());
    ws->TransactionBegin(QStringLiteral("t"), QString(), Busy::Light);
    EXPECT_EQ(named->checkApplicable(ws.get()), QStringLiteral("Work Space in transaction"));
    ws->TransactionRollback();
}

// Records which hook the proxy reached, with its arguments.
class HookFilter : public WorkSpaceFilter
{
    Q_OBJECT
public:
    std::vector<QString> calls;
    void ViewActivated() override { calls.push_back(QStringLiteral("activated")); }
    void SplitTabChanged(int i) override { calls.push_back(QStringLiteral("tab %1").arg(i)); }
    void ViewDeactivated() override { calls.push_back(QStringLiteral("deactivated")); }
    void ViewMoved(const QPointF& p) override { calls.push_back(QStringLiteral("moved %1").arg(p.x())); }
    void ViewResized(const QSize& s) override { calls.push_back(QStringLiteral("resized %1").arg(s.width())); }
    void NavigatorResized() override { calls.push_back(QStringLiteral("navigator")); }
    int ViewInteraction(int phase) override
    {
        calls.push_back(QStringLiteral("interaction %1").arg(phase));
        return 7;
    }
    void ViewFlagChanged(int what, bool on) override { calls.push_back(QStringLiteral("flag %1 %2").arg(what).arg(on)); }
    void ViewStateChanged(int what, bool on) override
    {
        calls.push_back(QStringLiteral("state %1 %2").arg(what).arg(on));
    }
};

TEST_F(WorkSpaceTest, ProxyForwardsEveryViewNotificationAndTheBaseAnswersNeutrally)
{
    RefPtr<HookFilter> f(new HookFilter);
    Document::Detail::ProxyWorkSpaceFilter& p = f->proxy();
    struct Case
    {
        std::function<void()> call;
        const char* reached;
    };
    const Case cases[] = {
        {[&] { EXPECT_EQ(p.viewInteraction(2), 7); }, "interaction 2"},
        {[&] { p.viewActivated(); }, "activated"},
        {[&] { p.splitTabChanged(3); }, "tab 3"},
        {[&] { p.viewDeactivated(); }, "deactivated"},
        {[&] { p.viewportMoved(QPointF(5, 6)); }, "moved 5"},
        {[&] { p.viewportResized(QSize(9, 8)); }, "resized 9"},
        {[&] { p.navigatorResized(); }, "navigator"},
        {[&] { p.viewFlagChanged(4, 256); }, "flag 4 1"}, // narrowed to bool, not truncated to a byte
        {[&] { p.viewStateChanged(5, 0); }, "state 5 0"},
    };
    for (const Case& c : cases) {
        f->calls.clear();
        c.call();
        EXPECT_EQ(f->calls, (std::vector<QString>{QString::fromLatin1(c.reached)}));
    }

    PlainFilter plain;
    EXPECT_EQ(plain.WantsBaseImageSize(), 0);
    EXPECT_TRUE(plain.BaseImageSized(QSize(1, 1)));
    EXPECT_EQ(plain.CursorQuery(), 0);
    EXPECT_EQ(plain.MenuActionState(1), 0);
    EXPECT_EQ(plain.AddonsCount(), 0);
    EXPECT_EQ(plain.UndoFlags(), 0);
    EXPECT_EQ(plain.PreviewFlags(), 0);
    EXPECT_EQ(plain.existingPanel(), nullptr);
    EXPECT_EQ(plain.panelWidget(), nullptr);
    EXPECT_TRUE(plain.addonWidgets().isEmpty());
    EXPECT_EQ(&plain.addonWidgets(), &f->addonWidgets()) << "one shared empty list";
}

TEST_F(WorkSpaceTest, BindingBuildsThePanelOnlyWhenNoneExists)
{
    openDocument();
    FakeView view;
    ws->setImageWindow(&view);
    QObject panel;
    RefPtr<NamedFilter> fresh(new NamedFilter), built(new NamedFilter);
    built->builtPanel = &panel;
    ws->SetFilter(fresh.get());
    EXPECT_EQ(fresh->panelsBuilt, 1);
    ws->SetFilter(built.get());
    EXPECT_EQ(built->panelsBuilt, 0);
    ws->SetFilter(nullptr);
    ws->setImageWindow(nullptr);
}

TEST_F(WorkSpaceTest, FilterBindingFollowsTheWorkspace)
{
    openDocument();
    FakeView view;
    ws->setImageWindow(&view);
    RefPtr<NamedFilter> f(new NamedFilter);
    ws->SetFilter(f.get());
    EXPECT_EQ(f->activated, 1);
    EXPECT_EQ(f->attached, 1);
    EXPECT_EQ(f->workSpace(), ws.get());
    ws->SetFilter(f.get());
    EXPECT_EQ(f->activated, 1) << "setting the same filter changes nothing";
    int viewportToken = 0;
    f->proxy().attachedToViewport(&viewportToken);
    f->proxy().imageZoomed(1.5);
    EXPECT_EQ(f->viewportAttached, 1);
    EXPECT_EQ(f->zooms, (std::vector<double>{1.5}));

    paint(1, Rect(0, 0, 2, 2), 1);
    EXPECT_TRUE(f->changes.empty()) << "a commit carries no bit the filter listens to";
    ws->Undo();
    ASSERT_FALSE(f->changes.empty());
    EXPECT_EQ(f->changes.back() & ~0x408010u, 0u);

    WorkSpace other(3, false);
    other.SetFilter(f.get());
    EXPECT_EQ(ws->currentFilter(), nullptr) << "taken from the first workspace";
    EXPECT_EQ(f->viewportDetached, 1) << "the viewport is left before the view";
    EXPECT_EQ(f->proxy().viewport, nullptr);
    EXPECT_EQ(f->detached, 1);
    EXPECT_EQ(f->deactivated, 1);
    EXPECT_EQ(f->workSpace(), &other);
    other.SetFilter(nullptr);
    EXPECT_EQ(other.currentFilter(), nullptr);
    EXPECT_EQ(other.currentTool(), nullptr);
    EXPECT_EQ(f->workSpace(), nullptr);
    ws->setImageWindow(nullptr);
}

// --- Thumbnails -----------------------------------------------------------------------------

TEST_F(WorkSpaceTest, ThumbnailSwitchFollowsTheConstructorAndTheOwner)
{
    EXPECT_TRUE(renderer->thumbnailSwitch);
    ws->setThumbnailsEnabled(false);
    EXPECT_FALSE(renderer->thumbnailSwitch);
    auto r = std::make_unique<FakeRenderer>();
    r->thumbnailSwitch = true;
    FakeRenderer* other = r.get();
    WorkSpace without(3, false, std::move(r));
    EXPECT_FALSE(other->thumbnailSwitch);
}

TEST_F(WorkSpaceTest, ThumbnailsReachLaterVersionsUntilANewerOne)
{
    openDocument();
    const DocumentData::ptr_t first = ws->document();
    paint(1, Rect(0, 0, 2, 2), 1, "a");
    paint(2, Rect(0, 0, 2, 2), 1, "b");
    // Layer 2 of the first two versions is one object; version three has its own.
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    std::vector<std::pair<int, int>> ready;
    QObject::connect(ws.get(), &WorkSpace::ThumbnailReady, [&](int t, int id) { ready.push_back({t, id}); });

    Layer* newest = ws->document()->findLayer(2)->get();
    ThumbnailJob later;
    later.document = ws->document().get();
    later.object = newest;
    later.key = makeThumbnailKey(*ws->document(), *newest, 2);
    later.image = picture;
    ws->storeThumbnail(later);

    Layer* oldLayer1 = first->findLayer(1)->get();
    ThumbnailJob job;
    job.document = first.get();
    job.object = oldLayer1;
    job.key = makeThumbnailKey(*first, *oldLayer1, 1);
    job.image = picture;
    ws->storeThumbnail(job);
    EXPECT_EQ(oldLayer1->thumbnailText(false), job.key);
    EXPECT_EQ((*ws->document()->findLayer(1))->thumbnailText(false), job.key) << "handed on to later versions";
    EXPECT_EQ(ready, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));

    ThumbnailJob older = job;
    older.object = first->findLayer(2)->get();
    older.key = QStringLiteral("ShapeCache_1:1:2@1");
    ws->storeThumbnail(older);
    EXPECT_EQ(newest->thumbnailText(false), later.key) << "a newer picture is not replaced";

    ThumbnailJob gone;
    gone.kind = 0;
    ws->storeThumbnail(gone);
    EXPECT_EQ(ready.size(), 3u) << "a job whose object is gone changes nothing";
}

} // namespace

#include "test_workspace.moc"
