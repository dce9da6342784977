// Thumbnail requests turned into jobs for the thumbnail renderer, pictures
// stored at once where nothing can be drawn, and requests kept for later.

#include "DocTestSupport.h"
#include "WorkSpaceFakes.h"

#include "document/layers/RasterLayer.h"
#include "document/model/WorkSpace.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using DocTest::FakeRenderer;

namespace {

class ThumbnailDispatch : public ::testing::Test
{
protected:
    ThumbnailDispatch()
    {
        auto r = std::make_unique<FakeRenderer>();
        renderer = r.get();
        ws = std::make_unique<WorkSpace>(3, true, std::move(r));
        QObject::connect(ws.get(), &WorkSpace::ThumbnailReady, [this](int t, int id) { ready.push_back({t, id}); });
        DocumentData::ptr_t doc = DocTest::makeDocument(300, 150);
        doc->addLayer(makeCow<LayerGroup>(), 0, 0, LayerGroup::kAbove);         // id 2
        doc->addLayer(makeCow<AdjustLayer>(), 0, 0, LayerGroup::kAbove);        // id 3
        doc->addLayer(makeCow<RasterLayer>(), 0, 0, LayerGroup::kAbove);        // id 4, no plane
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("t"), true);
        renderer->thumbnailQueue().clear();
    }

    DocumentData* doc() { return ws->document().get(); }
    Layer* layer(std::uint32_t id) { return ws->document()->findLayer(id)->get(); }

    bool waitForReady(size_t count)
    {
        QElapsedTimer t;
        t.start();
        while (ready.size() < count && t.elapsed() < Zelto::Test::kHangLimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return ready.size() >= count;
    }

    FakeRenderer* renderer = nullptr;
    std::unique_ptr<WorkSpace> ws;
    std::vector<std::pair<int, int>> ready;
};

TEST_F(ThumbnailDispatch, RequestsWithoutSomethingToDrawEndAtOnce)
{
    // Opening gave layer 4 a plane; take it away again.
    ws->TransactionBegin(QStringLiteral("empty"), QString(), Busy::Light);
    static_cast<RasterLayer*>(ws->layerForWrite(ws->documentForWrite(), 4, 0)->get())->setPlane({});
    ws->TransactionCommit();
    renderer->thumbnailQueue().clear();
    renderer->request(0, doc(), 99); // deleted layer
    renderer->request(0, doc(), 2);  // group: no content thumbnail
    renderer->request(0, doc(), 3);  // adjustment layer
    renderer->request(0, doc(), 4);  // empty plane: empty picture
    layer(1)->setThumbnail(QImage(8, 8, QImage::Format_ARGB32), true, QStringLiteral("old"));
    renderer->request(1, doc(), 1);  // mask request, no mask
    ws->dispatchThumbnails(doc());
    EXPECT_EQ(ready, (std::vector<std::pair<int, int>>{{0, 4}, {1, 1}}));
    EXPECT_TRUE(layer(4)->thumbnails(false).isEmpty());
    EXPECT_TRUE(layer(1)->thumbnails(true).isEmpty());
    EXPECT_TRUE(renderer->thumbnailQueue().empty());
    EXPECT_FALSE(ws->thumbnailRenderer().isActive()) << "no job was started";
}

TEST_F(ThumbnailDispatch, RequestsWaitWhileTheVersionIsBeingPrepared)
{
    renderer->preparing = true;
    renderer->request(0, doc(), 0);
    renderer->request(0, doc(), 1);
    ws->dispatchThumbnails(doc());
    ASSERT_EQ(renderer->thumbnailQueue().size(), 2u);
    EXPECT_TRUE(ready.empty());

    // Another version's document request, seen before the validated one,
    // is dropped.
    DocumentData::ptr_t other = makeCow<DocumentData>();
    renderer->thumbnailQueue().insert(renderer->thumbnailQueue().begin(), ThumbnailRequest{0, other.get(), 0});
    ws->dispatchThumbnails(doc());
    EXPECT_EQ(renderer->thumbnailQueue().size(), 2u);
}

TEST_F(ThumbnailDispatch, LayerPicturesAreRenderedOnTheThumbnailThread)
{
    renderer->request(0, doc(), 1);
    ws->dispatchThumbnails(doc());
    EXPECT_TRUE(ws->thumbnailRenderer().isActive());
    ASSERT_TRUE(waitForReady(1));
    EXPECT_EQ(ready[0], std::make_pair(0, 1));
    QImage out;
    ASSERT_TRUE(layer(1)->thumbnail(out, false, -1));
    EXPECT_EQ(out.size(), QSize(256, 128));
    EXPECT_TRUE(layer(1)->thumbnailText(false).startsWith(QStringLiteral("ShapeCache_")));
}

TEST_F(ThumbnailDispatch, CachedLevelsAreUsedWhenReady)
{
    renderer->cached = CachedThumbnail::Plane;
    renderer->cachedPlane = DocTest::makePlane(40, 20, 200);
    renderer->request(0, doc(), 0);
    ws->dispatchThumbnails(doc());
    ASSERT_TRUE(waitForReady(1));
    EXPECT_EQ(ready[0], std::make_pair(0, 0));
    QImage out;
    ASSERT_TRUE(doc()->root()->thumbnail(out, false, -1));
    EXPECT_EQ(out.size(), QSize(40, 20));

    renderer->cached = CachedThumbnail::Empty;
    layer(1)->setThumbnail(out, false, QStringLiteral("k"));
    renderer->request(0, doc(), 1);
    ws->dispatchThumbnails(doc());
    EXPECT_TRUE(layer(1)->thumbnails(false).isEmpty()) << "a node without levels gives an empty picture";
}

TEST_F(ThumbnailDispatch, EndingAGroupWaitsForTheRunningPictureFirst)
{
    // Isolation group 5 entered at the current version, as a tool enters it.
    UndoRedoTree& tree = ws->historyForWrite();
    const DocumentData::ptr_t start = tree.CurrentDocument();
    UndoRedoItem item = UndoRedoTree::MakeItem(start, QStringLiteral("Group"), QString(), UndoStep);
    item.child = UndoRedo::ptr_t(new UndoRedo(5, 0));
    item.child->document = start;
    tree.rootForWrite()->items.push_back(item);
    ASSERT_TRUE(tree.SetPosition(5, -1));

    std::vector<bool> groupAtDelivery;
    QObject::connect(ws.get(), &WorkSpace::ThumbnailReady,
                     [&] { groupAtDelivery.push_back(ws->history().FindNode(5) != nullptr); });
    renderer->request(0, doc(), 1);
    ws->dispatchThumbnails(doc());
    // The worker hands its picture over only while this thread handles
    // events, so it is still busy when the group ends.
    ASSERT_TRUE(ws->thumbnailRenderer().isBusy());
    ws->endIsolationGroup(5, true);
    ASSERT_FALSE(groupAtDelivery.empty()) << "the group ended with the picture still running";
    EXPECT_TRUE(groupAtDelivery.front()) << "the picture arrived before the history dropped the group";
    EXPECT_EQ(ws->history().FindNode(5), nullptr);
    QImage out;
    EXPECT_TRUE(layer(1)->thumbnail(out, false, -1));
}

} // namespace
