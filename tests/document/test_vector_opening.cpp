// Vector layers when opening: a shapes layer built from the host image, and
// text on a path bound to the shapes layer it follows and rendered, through
// a stand-in for the text-on-path layer kind, and the real layer kind bound
// to a real shapes layer.

#include "DocTestSupport.h"
#include "WorkSpaceFakes.h"

#include "document/model/BufferMgr.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/layers/TextOnPathSeam.h"
#include "document/model/WorkSpace.h"

#include <gtest/gtest.h>

#include <map>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DocTest::FakeRenderer;

namespace {

// A text-on-path layer reduced to what the workspace reads and writes.
class FakeTextOnPath : public Layer
{
public:
    Scriptable* clone() const override { return new FakeTextOnPath(*this); }
    LayerType type() const override { return LayerType::TextOnPath; }
    std::uint32_t capabilities() const override { return 22; }
    void updateBounds(const Rect*) override { setContentBounds(drawnBounds, true); }

    bool holder = true;
    std::uint32_t pathLayerId = 0;
    bool changed = true;
    std::vector<QPointF> points;
    Rect drawnBounds{0, 0, 0, 0};
    // What rendering does: where the placement puts the layer, what it draws.
    QPoint placedOffset;
    Rect drawnArea{0, 0, 8, 4};
};

struct RecordingOperations : TextOnPathOperations
{
    static FakeTextOnPath& text(Layer& l) { return static_cast<FakeTextOnPath&>(l); }
    static const FakeTextOnPath& text(const Layer& l) { return static_cast<const FakeTextOnPath&>(l); }

    bool hasHolder(const Layer& l) const override { return text(l).holder; }
    std::uint32_t pathLayerId(const Layer& l) const override { return text(l).pathLayerId; }
    void clearPathLayer(Layer& l) override { text(l).pathLayerId = 0; }
    void setPath(Layer& l, std::uint32_t id, const std::vector<QPointF>& points, RenderCache&) override
    {
        text(l).pathLayerId = id;
        text(l).points = points;
        ++pathsSet;
    }
    bool isChanged(const Layer& l) const override { return text(l).changed; }
    void syncPlacement(Layer& l, RenderCache&) override { l.setOffset(text(l).placedOffset); }
    void renderText(Layer& l, QSize canvas, QPoint offset, RenderCache&, DataStorage::RectSet& area) override
    {
        FakeTextOnPath& t = text(l);
        canvases.push_back(canvas);
        offsets.push_back(offset);
        DataStorage::rectsAdd(area, t.drawnArea);
        t.drawnBounds = t.drawnArea;
        t.changed = false;
        t.invalidatePixels();
    }

    int pathsSet = 0;
    std::vector<QSize> canvases;
    std::vector<QPoint> offsets;
};

class VectorOpeningTest : public ::testing::Test
{
protected:
    VectorOpeningTest() : registered(textOnPathOperations())
    {
        setTextOnPathOperations(&ops);
        auto r = std::make_unique<FakeRenderer>();
        renderer = r.get();
        ws = std::make_unique<WorkSpace>(3, false, std::move(r));
        QObject::connect(ws.get(), &WorkSpace::WorkSpaceChanges, [this](int c) { announced.push_back(std::uint32_t(c)); });
    }
    // The real layer kind's registration is put back for the tests after.
    ~VectorOpeningTest() override { setTextOnPathOperations(registered); }

    // A shapes layer with one open outline (0, 0) - (10, 0) - (10, 10).
    static ShapesLayer::ptr_t makeShapes(QPoint offset, double sx)
    {
        ShapesLayer::ptr_t shapes = makeCow<ShapesLayer>();
        ShapesLayer::sDataHolder::ptr_t data(new ShapesLayer::sDataHolder);
        Shape_Elements::ptr_t outline(new Shape_Elements);
        outline->points = {ShapePoint{0, 0, 0}, ShapePoint{10, 0, 1}, ShapePoint{10, 10, 1}};
        data->shapes->elements.push_back(outline);
        data->shapes->sx = sx;
        shapes->setData(data);
        shapes->setOffset(offset);
        return shapes;
    }

    // Opens a 64 x 48 document holding layer 1 (shapes), layer 2 (raster)
    // and the text layer; answers the opened text layer.
    FakeTextOnPath* openWithText(std::uint32_t pathLayerId, double sx = 1)
    {
        DocumentData::ptr_t doc = makeCow<DocumentData>();
        doc->setSize(QSize(64, 48));
        doc->addLayer(makeShapes(QPoint(5, 3), sx), 0, 0, LayerGroup::kAbove);
        doc->addLayer(DocTest::makeRaster(0, 64, 48), 0, 0, LayerGroup::kAbove);
        auto text = makeCow<FakeTextOnPath>();
        text->pathLayerId = pathLayerId;
        text->placedOffset = QPoint(20, 10);
        doc->addLayer(text, 0, 0, LayerGroup::kAbove);
        snapshots_t snaps;
        snaps.list.push_back({doc, QString()});
        ws->open(snaps, QStringLiteral("Doc"), true);
        announced.clear();
        for (std::uint32_t id = 1; id < 10; ++id)
            if (const Layer::ptr_t* l = ws->document()->findLayer(id))
                if ((*l)->type() == LayerType::TextOnPath)
                    return static_cast<FakeTextOnPath*>(l->get());
        return nullptr;
    }

    TextOnPathOperations* registered;
    RecordingOperations ops;
    FakeRenderer* renderer = nullptr;
    std::unique_ptr<WorkSpace> ws;
    std::vector<std::uint32_t> announced;
};

TEST(CreateSnapshotsShapes, KindFiveMakesAnEmptyShapesLayer)
{
    PixelPlane::ptr_t plane(new PixelPlane(0x1C, DataStorage::ElemU8, QSize(40, 30)));
    snapshots_t snaps;
    OpeningEnvironment env;
    Layer::ptr_t layer = createSnapshotsFromImage(snaps, 5, plane, nullptr, 72, env);
    ASSERT_EQ(layer->type(), LayerType::Shapes);
    const auto* shapes = qobject_cast<const ShapesLayer*>(layer.get());
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(layer->name(), QStringLiteral("Layer 1"));
    EXPECT_EQ(layer->channels(), 0x1Cu);
    EXPECT_TRUE(layer->combiner());
    ASSERT_TRUE(shapes->data());
    ASSERT_TRUE(shapes->data()->shapes);
    EXPECT_TRUE(shapes->data()->shapes->elements.empty());
    EXPECT_FALSE(plane->hasChannel(DataStorage::ChannelAlpha)) << "no transparency is added for vector content";
    const DocumentData::ptr_t& doc = snaps.list[0].document;
    EXPECT_EQ(doc->size(), QSize(40, 30));
    EXPECT_EQ(doc->findLayer(layer->id())->get(), layer.get());
    EXPECT_TRUE(doc->metaDataSection("/STD")) << "the rest of the snapshot is built as for a raster layer";

    WorkSpace ws(3, false);
    ws.open(snaps, QStringLiteral("Vector"), true);
    const Layer::ptr_t* opened = ws.document()->findLayer(layer->id());
    ASSERT_NE(opened, nullptr);
    const auto* openedShapes = qobject_cast<const ShapesLayer*>(opened->get());
    ASSERT_NE(openedShapes, nullptr);
    EXPECT_EQ(openedShapes->data().get(), shapes->data().get()) << "opening keeps the layer's record";
    EXPECT_EQ(openedShapes->name(), QStringLiteral("Layer 1"));
}

TEST_F(VectorOpeningTest, TextFollowsTheFirstShapeOfItsShapesLayerInDocumentCoordinates)
{
    FakeTextOnPath* text = openWithText(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pathLayerId, 1u);
    EXPECT_EQ(text->points, (std::vector<QPointF>{{5, 3}, {15, 3}, {15, 13}})) << "moved by the layer offset";
    EXPECT_FALSE(text->changed) << "rendered while opening";
    EXPECT_EQ(text->offset(), QPoint(20, 10));
    EXPECT_EQ(ops.canvases, (std::vector<QSize>{QSize(64, 48)}));
    EXPECT_EQ(ops.offsets, (std::vector<QPoint>{QPoint(20, 10)})) << "rendered at the synchronised offset";
    EXPECT_EQ(announced.size(), 0u);

    // The shapes layer's own transform applies too, not only its offset.
    FakeTextOnPath* scaled = openWithText(1, 2.0);
    ASSERT_EQ(scaled->points.size(), 3u);
    EXPECT_DOUBLE_EQ(scaled->points[1].x() - scaled->points[0].x(), 20.0);
    EXPECT_DOUBLE_EQ(scaled->points[2].y() - scaled->points[1].y(), 10.0);
}

TEST_F(VectorOpeningTest, TextWhosePathLayerIsNotAShapesLayerKeepsItsOwnLine)
{
    struct Case
    {
        std::uint32_t pathLayerId;
        const char* what;
    };
    for (const Case& c : {Case{2, "a raster layer"}, Case{99, "a missing layer"}, Case{0, "no path layer"}}) {
        ops.pathsSet = 0;
        ops.canvases.clear();
        FakeTextOnPath* text = openWithText(c.pathLayerId);
        ASSERT_NE(text, nullptr) << c.what;
        EXPECT_EQ(text->pathLayerId, 0u) << c.what;
        EXPECT_TRUE(text->points.empty()) << c.what;
        EXPECT_EQ(ops.pathsSet, 0) << c.what;
        EXPECT_EQ(ops.canvases.size(), 1u) << "still rendered: " << c.what;
    }
}

TEST_F(VectorOpeningTest, RenderingMarksTheOldAndTheNewAreaDirty)
{
    FakeTextOnPath* text = openWithText(0);
    ASSERT_NE(text, nullptr);
    // Drawn at (20, 10) while opening; the next placement moves it to (30, 40).
    text->changed = true;
    text->placedOffset = QPoint(30, 40);
    text->drawnArea = Rect(0, 0, 6, 2);
    renderer->regions.clear();
    RenderCache cache;
    ws->renderTextOnPath(*text, cache, true);
    ASSERT_EQ(renderer->regions.size(), 1u);
    EXPECT_EQ(renderer->regions[0].first, text->id());
    DataStorage::RectSet dirty = renderer->regions[0].second;
    EXPECT_EQ(dirty.area(), 8 * 4 + 6 * 2);
    EXPECT_EQ(DataStorage::rectsBoundingRect(dirty), Rect(20, 10, 36, 42));
    EXPECT_TRUE(text->hasFlag(LayerFlags::ContentChanged));
    EXPECT_EQ(ws->pendingChanges() & Changes::Content, Changes::Content) << "announced with the next step";

    // Up to date, or without a record: nothing happens.
    for (bool holder : {true, false}) {
        text->holder = holder;
        text->changed = !holder;
        renderer->regions.clear();
        renderer->invalidated.clear();
        ws->TransactionBegin(QStringLiteral("t"), QString(), Busy::Light);
        ws->TransactionCommit(); // announces what was pending
        ws->renderTextOnPath(*text, cache, true);
        EXPECT_TRUE(renderer->regions.empty());
        EXPECT_TRUE(renderer->invalidated.empty());
        EXPECT_EQ(ws->pendingChanges() & Changes::Content, 0u);
    }
}

TEST_F(VectorOpeningTest, WithoutTheLayerKindRegisteredTextIsOpenedAsItIs)
{
    setTextOnPathOperations(nullptr);
    FakeTextOnPath* text = openWithText(2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pathLayerId, 2u);
    EXPECT_TRUE(text->changed);
    EXPECT_TRUE(ops.canvases.empty());
}

// The real layer kinds: the text follows the shapes layer's outline, is
// drawn while opening and its area handed to the renderer.
TEST(VectorOpeningRealLayers, TextOnPathIsBoundToItsShapesLayerAndDrawn)
{
    ASSERT_NE(textOnPathOperations(), nullptr) << "the layer kind registers itself";

    // A straight outline from (20, 60) to (170, 60) in the document.
    ShapesLayer::ptr_t shapes = makeCow<ShapesLayer>();
    ShapesLayer::sDataHolder::ptr_t shapeData(new ShapesLayer::sDataHolder);
    Shape_Elements::ptr_t outline(new Shape_Elements);
    outline->points = {ShapePoint{0, 0, 0}, ShapePoint{150, 0, 1}};
    shapeData->shapes->elements.push_back(outline);
    shapes->setData(shapeData);
    shapes->setOffset(QPoint(20, 60));

    // Saved with a stale line of its own far from the outline.
    TextOnPathLayer::sDataHolder::ptr_t record(new TextOnPathLayer::sDataHolder);
    record->text = QStringLiteral("Path");
    record->fontSize = 20;
    record->style.fillColor = DataStorage::ColorExchange::fromQColor(QColor(0, 0, 0));
    record->pathLayerId = 1;
    record->points = {{0, 150}, {10, 150}};
    auto text = makeCow<TextOnPathLayer>();
    text->setHolder(record);

    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(QSize(200, 120));
    doc->addLayer(shapes, 0, 0, LayerGroup::kAbove);
    doc->addLayer(text, 0, 0, LayerGroup::kAbove);
    snapshots_t snaps;
    snaps.list.push_back({doc, QString()});
    auto r = std::make_unique<FakeRenderer>();
    FakeRenderer* renderer = r.get();
    WorkSpace ws(3, false, std::move(r));
    ws.open(snaps, QStringLiteral("Doc"), true);

    const TextOnPathLayer* opened = nullptr;
    for (std::uint32_t id = 1; id < 10 && !opened; ++id)
        if (const Layer::ptr_t* l = ws.document()->findLayer(id))
            opened = qobject_cast<const TextOnPathLayer*>(l->get());
    ASSERT_NE(opened, nullptr);
    const TextOnPathLayer::sDataHolder::ptr_t& h = opened->holder();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->pathLayerId, 1u);
    EXPECT_EQ(h->points, (std::vector<QPointF>{{20, 60}, {170, 60}}));
    EXPECT_FALSE(h->changed) << "rendered while opening";

    // Opaque pixels were drawn, all of them between the ends of the line
    // and no lower than a little below it (the text stands on it).
    const PixelPlane& plane = h->plane;
    const DataStorage::DataChannel* alpha = plane.channel(DataStorage::ChannelAlpha);
    ASSERT_NE(alpha, nullptr);
    std::vector<std::uint8_t> a(std::size_t(plane.width()) * plane.height());
    DataStorage::getData(*alpha, Rect(0, 0, plane.width(), plane.height()), a.data(), plane.width());
    int opaque = 0;
    QRect drawn;
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x)
            if (a[std::size_t(y) * plane.width() + x] == 255) {
                ++opaque;
                const QPoint at = QPoint(x, y) + opened->offset();
                drawn |= QRect(at, QSize(1, 1));
                EXPECT_GE(at.x(), 20);
                EXPECT_LE(at.x(), 170);
                EXPECT_LE(at.y(), 66);
                EXPECT_GE(at.y(), 30);
            }
    EXPECT_GT(opaque, 50);

    // The renderer hears of the drawn area at the layer's place.
    ASSERT_FALSE(renderer->regions.empty());
    EXPECT_EQ(renderer->regions.back().first, opened->id());
    const Rect dirty = DataStorage::rectsBoundingRect(renderer->regions.back().second);
    EXPECT_LE(dirty.left, drawn.left());
    EXPECT_LE(dirty.top, drawn.top());
    EXPECT_GT(dirty.right, drawn.right());
    EXPECT_GT(dirty.bottom, drawn.bottom());
}

} // namespace
