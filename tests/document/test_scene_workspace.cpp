// The scene graph as the workspace's renderer: a workspace made without a
// renderer of its own renders its document through the scene graph, its
// edits redraw only what they touch, with thumbnails off (as the effect
// window keeps them) the composite is still rendered, and with composite
// rendering off validations complete at once and no thumbnail is queued.
#include "SceneTestSupport.h"
#include "WorkSpaceFakes.h"

#include "document/scene/SceneGraphRenderer.h"
#include "document/model/WorkSpace.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>

using namespace SceneTest;
using namespace Zelto::Document::Detail;

namespace {

class SceneWorkSpace : public ::testing::Test
{
protected:
    SceneWorkSpace() : ws(std::make_unique<WorkSpace>(3, true))
    {
        renderer = dynamic_cast<SceneGraphRenderer*>(&ws->renderer());
    }

    void open()
    {
        open(document(QSize(256, 192),
                      {raster(3, QRect(100, 40, 120, 120), {20, 60, 220, 160}, 0.7, 11),
                       raster(2, QRect(-10, 20, 140, 100), {30, 190, 70, 255}),
                       raster(1, QRect(0, 0, 256, 192), {200, 40, 30, 255})}));
    }
    void open(const DocumentData::ptr_t& doc)
    {
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("Scene"), true);
    }

    cSceneGraph& sg() { return renderer->sceneGraph(); }
    bool settled() { return sg().state() == 4 && !sg().isBusy(); }
    std::int64_t againstReference()
    {
        return differences(sg().levels()[0].plane, *referenceComposite(*ws->document()), 0x201C);
    }

    // Paints the document area of the layer, as a brush stroke does.
    void paint(std::uint32_t id, const Rect& area, std::uint8_t value)
    {
        ws->TransactionBegin(QStringLiteral("Paint"), QString(), Busy::Light);
        PixelPlane* plane = ws->rasterPlaneForWrite(id, 0);
        ASSERT_NE(plane, nullptr);
        const QPoint at = (*ws->document()->findLayer(id))->offset();
        plane->channelRW(2)->fillRect(area.translated(-at.x(), -at.y()), &value);
        ws->invalidateLayerRegion(id, RectSet(area), true);
        ws->TransactionCommit();
    }

    DocTest::FakeView view; // outlives the workspace it may be attached to
    std::unique_ptr<WorkSpace> ws;
    SceneGraphRenderer* renderer = nullptr;
};

TEST_F(SceneWorkSpace, TheWorkspaceRendersThroughTheSceneGraph)
{
    ASSERT_NE(renderer, nullptr) << "a workspace without a renderer of its own makes the scene graph";
    ASSERT_TRUE(renderer->collectsThumbnails());
    open();
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_TRUE(renderer->isValidated());
    EXPECT_EQ(againstReference(), 0);
    EXPECT_EQ(renderer->mainSource(), &sg().display());
    EXPECT_EQ(renderer->mainSourceChannels(), 0x201Cu);
}

TEST_F(SceneWorkSpace, TheDocumentThumbnailComesFromTheRenderedComposite)
{
    std::vector<std::pair<int, int>> ready;
    QObject::connect(ws.get(), &WorkSpace::ThumbnailReady, [&](int t, int id) { ready.push_back({t, id}); });
    open();
    const auto documentReady = [&] { return std::count(ready.begin(), ready.end(), std::make_pair(0, 0)) > 0; };
    ASSERT_TRUE(pumpUntil([&] { return settled() && documentReady(); }));
    QImage picture;
    ASSERT_TRUE(ws->document()->root()->thumbnail(picture, false, -1));
    EXPECT_EQ(picture.size(), QSize(256, 192));
    // An opaque point of the composite.
    const PixelPlane& composite = sg().levels()[0].plane;
    const QRgb p = picture.pixel(5, 5);
    EXPECT_EQ(qRed(p), DocTest::pixelAt(composite, 2, 5, 5));
    EXPECT_EQ(qBlue(p), DocTest::pixelAt(composite, 4, 5, 5));
}

TEST_F(SceneWorkSpace, AnEditRedrawsTheTilesItTouches)
{
    open();
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    sg().resetRenderedTiles();
    // Across two tile rows.
    paint(2, Rect(10, 50, 30, 70), 9);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(sg().renderedTiles(), 2);
    EXPECT_EQ(againstReference(), 0);
    // Undo goes back through the same path.
    ws->Undo();
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(againstReference(), 0);
}

TEST_F(SceneWorkSpace, WithThumbnailsOffTheCompositeIsStillRendered)
{
    // The effect window's order: made with thumbnails, switched off at once.
    ws->setThumbnailsEnabled(false);
    EXPECT_FALSE(renderer->collectsThumbnails());
    open();
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(againstReference(), 0) << "the picture the view shows is rendered";
    sg().resetRenderedTiles();
    paint(2, Rect(10, 50, 30, 70), 9);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_GT(sg().renderedTiles(), 0);
    EXPECT_EQ(againstReference(), 0);
    renderer->requestLayerThumbnails(*ws->document(), 2, -3);
    EXPECT_TRUE(renderer->thumbnailQueue().empty()) << "but no thumbnail is asked for";
    ws->setThumbnailsEnabled(true);
    EXPECT_TRUE(renderer->collectsThumbnails());
    renderer->requestLayerThumbnails(*ws->document(), 2, -3);
    EXPECT_FALSE(renderer->thumbnailQueue().empty());
}

TEST_F(SceneWorkSpace, WithCompositeRenderingOffValidationsCompleteAtOnce)
{
    open();
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    const PixelPlane before(sg().levels()[0].plane);
    ws->setFullRender(false);
    EXPECT_FALSE(renderer->collectsThumbnails());
    renderer->thumbnailQueue().clear();
    sg().resetRenderedTiles();
    paint(2, Rect(10, 50, 30, 70), 9);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(sg().renderedTiles(), 0);
    EXPECT_EQ(differences(sg().levels()[0].plane, before, 0x201C), 0) << "the composite is left as it was";
    renderer->requestLayerThumbnails(*ws->document(), 2, -3);
    EXPECT_TRUE(renderer->thumbnailQueue().empty());
    // Turned on again, the next change renders the whole outdated picture.
    ws->setFullRender(true);
    paint(3, Rect(120, 60, 130, 70), 40);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(againstReference(), 0);
}

TEST_F(SceneWorkSpace, TheAttachedViewDecidesWhatIsRenderedFirst)
{
    // The view shows 300 x 200 image pixels at zoom 1, from (128, 256).
    view.base = QSize(1024, 1024);
    view.viewport = QSize(300, 200);
    view.image = QRectF(-128, -256, 1024, 1024);
    ws->setImageWindow(&view);
    open(document(QSize(1024, 1024), {raster(2, QRect(0, 0, 1024, 1024), {20, 60, 220, 160}),
                                      raster(1, QRect(0, 0, 1024, 1024), {200, 40, 30, 255})}));
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    std::vector<RectSet> passes;
    QObject::connect(&sg(), &cSceneGraph::PassShown, [&](int, int) { passes.push_back(sg().lastPassRegion()); });
    paint(2, Rect(0, 0, 1024, 1024), 3);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    ASSERT_EQ(passes.size(), 2u) << "the visible part, then the rest";
    // The visible part snapped outward to whole tiles.
    EXPECT_EQ(rectsBounds(passes[0]), Rect(128, 256, 448, 512));
    EXPECT_EQ(againstReference(), 0);
}

} // namespace
