// Layer base, groups, raster layers, visitors, document data, extra channels
// and thumbnails.

#include "DocTestSupport.h"

#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/model/ExtraChannel.h"
#include "document/layers/LayerGroup.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/Thumbnails.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DocTest::makeRaster;
using DocTest::MessageCapture;

namespace {

DataChannel::ptr_t channelWithBox(int w, int h, const Rect& box, std::uint8_t value = 255)
{
    DataChannel::ptr_t c(new DataChannel(w, h, DataStorage::ElemU8));
    c->fillRect(box, &value);
    return c;
}

LayerGroup::ptr_t groupWith(std::uint32_t id, std::vector<Layer::ptr_t> children)
{
    LayerGroup::ptr_t g = makeCow<LayerGroup>();
    g->setId(id);
    g->setChannels(0x201C);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        g->insertLayer(*it, 0, LayerGroup::kAbove);
    return g;
}

std::vector<std::uint32_t> idsOf(const LayerGroup& g)
{
    std::vector<std::uint32_t> ids;
    for (const auto& c : g.children())
        ids.push_back(c->id());
    return ids;
}

// --- Layer base ------------------------------------------------------------------

TEST(LayerBase, NewLayerStateAndVisibility)
{
    RasterLayer layer;
    EXPECT_EQ(layer.flags(), 0x96bu);
    EXPECT_EQ(layer.objectName(), QStringLiteral("RasterLayer"));
    EXPECT_EQ(layer.capabilities(), 11u);
    EXPECT_FALSE(layer.isVisible());
    layer.setChannels(0x2000);
    EXPECT_TRUE(layer.isVisible());
    EXPECT_EQ(layer.effectCount(3), 0u);
}

TEST(LayerBase, ContentBoundsRecomputeOnlyWhenABoundsBitIsSet)
{
    RasterLayer::ptr_t layer = makeRaster(1, 100, 100);
    EXPECT_EQ(layer->contentBounds(), Rect(0, 0, 100, 100));
    layer->setContentBounds(Rect(1, 2, 3, 4), true);
    layer->setFlags(LayerFlags::ContentChanged);
    EXPECT_EQ(layer->contentBounds(), Rect(1, 2, 3, 4));
    layer->setFlags(LayerFlags::ContentBoundsStale);
    EXPECT_EQ(layer->contentBounds(), Rect(0, 0, 100, 100));
}

TEST(LayerBase, IncrementalContentBounds)
{
    // Content: an opaque box (20, 20)-(60, 60) on a 100 x 100 alpha channel,
    // plus a dot added later where the case says.
    struct Case
    {
        const char* name;
        Rect cached;
        Rect changed;
        Rect extraDot;
        Rect expected;
        bool staleAfter;
    };
    const Case cases[] = {
        {"strictly inside keeps the cache", Rect(20, 20, 60, 60), Rect(30, 30, 40, 40), Rect(), Rect(20, 20, 60, 60),
         false},
        {"touching the right edge recomputes over the union", Rect(20, 20, 50, 60), Rect(30, 30, 50, 40), Rect(),
         Rect(20, 20, 50, 60), false},
        {"overlap recomputes over the union", Rect(20, 20, 50, 60), Rect(40, 30, 70, 40), Rect(),
         Rect(20, 20, 60, 60), false},
        {"disjoint with content grows", Rect(20, 20, 60, 60), Rect(80, 80, 90, 90), Rect(85, 85, 86, 86),
         Rect(20, 20, 86, 86), false},
        {"disjoint and empty leaves the stale bit", Rect(20, 20, 60, 60), Rect(80, 80, 90, 90), Rect(),
         Rect(20, 20, 60, 60), true},
    };
    for (const Case& c : cases) {
        DataChannel::ptr_t alpha = channelWithBox(100, 100, Rect(20, 20, 60, 60));
        if (!c.extraDot.isEmpty()) {
            const std::uint8_t v = 255;
            alpha->fillRect(c.extraDot, &v);
        }
        RasterLayer layer;
        layer.setContentBounds(c.cached, true);
        layer.setFlags(LayerFlags::ContentBoundsStale);
        layer.updateContentBounds(alpha.get(), &c.changed);
        layer.clearFlags(LayerFlags::ContentChanged);
        EXPECT_EQ(layer.hasFlag(LayerFlags::ContentBoundsStale), c.staleAfter) << c.name;
        layer.clearFlags(LayerFlags::ContentBoundsStale);
        EXPECT_EQ(layer.contentBounds(), c.expected) << c.name;
    }
}

TEST(LayerBase, MaskSettersAndBounds)
{
    RasterLayer layer;
    layer.clearFlags(LayerFlags::MaskChanged);
    layer.setMask(DataChannel::ptr_t(new DataChannel(0, 10, DataStorage::ElemU8)));
    EXPECT_FALSE(layer.mask());
    EXPECT_TRUE(layer.hasFlag(LayerFlags::MaskChanged));
    EXPECT_TRUE(layer.maskBounds().isEmpty());
    EXPECT_TRUE(layer.hasFlag(LayerFlags::MaskBoundsEmpty));
    EXPECT_TRUE(layer.maskTransform(true).isNull());

    layer.setMask(channelWithBox(50, 40, Rect(5, 6, 7, 8)));
    layer.setMaskOffset(QPoint(10, 10));
    EXPECT_EQ(layer.maskBounds(), Rect(5, 6, 7, 8));
    const LayerTransform t = layer.maskTransform(true);
    EXPECT_EQ(t.rect, Rect(10, 10, 60, 50));
}

TEST(LayerBase, ExtentNormalisation)
{
    struct Case
    {
        const char* name;
        QSize size;
        Rect content;
        QPoint origin;
        QSize document;
        QPoint newOrigin;
        QSize newSize;
        QPoint placement;
        bool changed;
    };
    const Case cases[] = {
        {"mask content left of the document", QSize(90, 20), Rect(0, 0, 90, 20), QPoint(-70, 10), QSize(100, 50),
         QPoint(-128, 0), QSize(228, 50), QPoint(58, 10), true},
        {"raster plane above and left", QSize(50, 50), Rect(0, 0, 50, 50), QPoint(-10, -10), QSize(100, 100),
         QPoint(-64, -64), QSize(164, 164), QPoint(54, 54), true},
        {"exact fit", QSize(100, 100), Rect(0, 0, 100, 100), QPoint(0, 0), QSize(100, 100), QPoint(0, 0),
         QSize(100, 100), QPoint(0, 0), false},
        {"nothing at all covers the document", QSize(0, 0), Rect(), QPoint(30, 30), QSize(100, 80), QPoint(0, 0),
         QSize(100, 80), QPoint(30, 30), true},
        {"an origin on the grid stays", QSize(64, 10), Rect(0, 0, 64, 10), QPoint(-64, 0), QSize(10, 10),
         QPoint(-64, 0), QSize(74, 10), QPoint(0, 0), true},
    };
    for (const Case& c : cases) {
        const ExtentPlan p = normalizeExtent(c.size, c.content, c.origin, c.document);
        EXPECT_EQ(p.origin, c.newOrigin) << c.name;
        EXPECT_EQ(p.size, c.newSize) << c.name;
        EXPECT_EQ(p.placement, c.placement) << c.name;
        EXPECT_EQ(p.changed, c.changed) << c.name;
    }
}

TEST(LayerBase, ConcurrentBoundsReadsOnASharedLayerAgree)
{
    // A published layer with stale caches read by two threads at once: the
    // refresh is guarded, both see the same bounds.
    RasterLayer::ptr_t layer = makeRaster(1, 300, 300);
    layer->setMask(channelWithBox(300, 300, Rect(10, 10, 20, 20)));
    Layer::ptr_t shared = layer;
    for (int round = 0; round < 50; ++round) {
        shared->invalidatePixels();
        shared->invalidateMask();
        Rect a, b, ma, mb;
        std::thread worker([&] {
            a = shared->contentBounds();
            ma = shared->maskBounds();
        });
        b = shared->contentBounds();
        mb = shared->maskBounds();
        worker.join();
        EXPECT_EQ(a, Rect(0, 0, 300, 300));
        EXPECT_EQ(a, b);
        EXPECT_EQ(ma, Rect(10, 10, 20, 20));
        EXPECT_EQ(ma, mb);
    }
}

// --- Groups ------------------------------------------------------------------------

TEST(LayerGroupTest, VisibilityNeedsAVisibleChild)
{
    LayerGroup::ptr_t g = groupWith(5, {});
    EXPECT_FALSE(g->isVisible());
    g->insertLayer(makeRaster(1, 4, 4), 0, LayerGroup::kAbove);
    EXPECT_TRUE(g->isVisible());
}

TEST(LayerGroupTest, InsertPositions)
{
    struct Case
    {
        std::uint32_t ref;
        int position;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {{2, LayerGroup::kBelow, {1, 2, 9, 3}},
                          {2, LayerGroup::kAbove, {1, 9, 2, 3}},
                          {99, LayerGroup::kBelow, {9, 1, 2, 3}},
                          {0, LayerGroup::kBelow, {9, 1, 2, 3}}};
    for (const Case& c : cases) {
        LayerGroup::ptr_t g = groupWith(7, {makeRaster(1, 1, 1), makeRaster(2, 1, 1), makeRaster(3, 1, 1)});
        g->insertLayer(makeRaster(9, 1, 1), c.ref, c.position);
        EXPECT_EQ(idsOf(*g), c.expected) << c.ref << " " << c.position;
    }
}

TEST(LayerGroupTest, FindLayerForWriteDetachesOnlyThePath)
{
    DocumentData::ptr_t older = makeCow<DocumentData>();
    older->addLayer(groupWith(10, {groupWith(11, {makeRaster(3, 8, 8)}), makeRaster(4, 8, 8)}), 0, 0, 1);
    older->addLayer(makeRaster(5, 8, 8), 0, 0, 1);
    EXPECT_EQ(older->findLayer(0), nullptr);

    DocumentData::ptr_t newer = older;
    newer.detach();
    newer->rootForWrite().detach();
    Layer::ptr_t* slot = newer->rootForWrite()->findLayerForWrite(3);
    ASSERT_NE(slot, nullptr);
    slot->detach();
    (*slot)->setName(QStringLiteral("changed"));

    EXPECT_EQ((*older->findLayer(3))->name(), QStringLiteral("Layer 3"));
    EXPECT_EQ((*newer->findLayer(3))->name(), QStringLiteral("changed"));
    for (std::uint32_t id : {10u, 11u, 3u})
        EXPECT_NE(older->findLayer(id)->get(), newer->findLayer(id)->get()) << id;
    for (std::uint32_t id : {4u, 5u})
        EXPECT_EQ(older->findLayer(id)->get(), newer->findLayer(id)->get()) << id;
}

TEST(LayerGroupTest, WalkOrderAndStop)
{
    struct Recorder : LayerVisitor
    {
        Recorder(bool forward, std::uint32_t stopAt) : LayerVisitor(true, forward), stopAt(stopAt) {}
        void visitLayer(Layer* l) override
        {
            seen.push_back(l->id());
            if (l->id() == stopAt)
                stop = true;
        }
        void leaveGroup(LayerGroup* g) override { left.push_back(g->id()); }
        std::uint32_t stopAt;
        std::vector<std::uint32_t> seen, left;
    };
    LayerGroup::ptr_t root = groupWith(0, {makeRaster(1, 1, 1), groupWith(8, {makeRaster(2, 1, 1)}), makeRaster(3, 1, 1)});
    Recorder backward(false, 999);
    root->accept(backward);
    EXPECT_EQ(backward.seen, (std::vector<std::uint32_t>{0, 3, 8, 2, 1}));
    Recorder stopping(true, 2);
    root->accept(stopping);
    EXPECT_EQ(stopping.seen, (std::vector<std::uint32_t>{0, 1, 8, 2}));
    EXPECT_EQ(stopping.left, (std::vector<std::uint32_t>{8, 0}));

    struct StopAtRoot : LayerVisitor
    {
        StopAtRoot() : LayerVisitor(true, true) {}
        void enterGroup(LayerGroup*) override { stop = true; }
        void leaveGroup(LayerGroup*) override { ++leaves; }
        void visitLayer(Layer*) override { ++layers; }
        int leaves = 0, layers = 0;
    } s;
    root->accept(s);
    EXPECT_EQ(s.layers, 0);
    EXPECT_EQ(s.leaves, 1);
}

TEST(LayerGroupTest, ClippingChain)
{
    const auto make = [](std::uint32_t id, bool clipped) {
        RasterLayer::ptr_t l = makeRaster(id, 1, 1);
        if (clipped)
            l->setFlags(LayerFlags::Clipped);
        return Layer::ptr_t(l);
    };
    LayerGroup::ptr_t g = groupWith(9, {make(1, true), make(2, true), make(3, false), make(4, false)});
    std::vector<Layer*> chain;
    for (std::uint32_t id : {1u, 2u, 3u}) {
        g->clippingChain(id, chain);
        std::vector<std::uint32_t> ids;
        for (Layer* l : chain)
            ids.push_back(l->id());
        EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3})) << id;
    }
    g->clippingChain(4, chain);
    EXPECT_TRUE(chain.empty());
    LayerGroup::ptr_t top = groupWith(9, {make(1, false), make(2, true)});
    top->clippingChain(1, chain);
    EXPECT_TRUE(chain.empty());
    top->clippingChain(2, chain);
    EXPECT_TRUE(chain.empty()) << "a clipped run with nothing below has no base";
}

// --- Raster layers ---------------------------------------------------------------

TEST(RasterLayerTest, EmptyPlaneIsDropped)
{
    RasterLayer layer;
    layer.clearFlags(LayerFlags::ContentChanged);
    layer.setPlane(PixelPlane::ptr_t(new PixelPlane(0x201C, DataStorage::ElemU8, QSize(0, 10))));
    EXPECT_FALSE(layer.planeRef());
    EXPECT_TRUE(layer.hasFlag(LayerFlags::ContentChanged));
    EXPECT_EQ(layer.plane().width(), 0);
}

TEST(RasterLayerTest, ValidateBringsThePlaneInLineWithTheDocument)
{
    DocumentData doc;
    doc.setSize(QSize(100, 100));

    RasterLayer::ptr_t fitting = makeRaster(1, 100, 100);
    const PixelPlane* before = fitting->planeRef().get();
    fitting->validate(doc, false);
    EXPECT_EQ(fitting->planeRef().get(), before);
    EXPECT_FALSE(fitting->hasFlag(LayerFlags::ContentChanged));
    EXPECT_EQ(fitting->channels(), 0x201Cu);

    RasterLayer::ptr_t shifted = makeRaster(2, 50, 50, 77);
    shifted->setOffset(QPoint(-10, -10));
    shifted->validate(doc, false);
    EXPECT_EQ(shifted->offset(), QPoint(-64, -64));
    EXPECT_EQ(shifted->plane().size(), QSize(164, 164));
    EXPECT_EQ(DocTest::pixelAt(shifted->plane(), 2, 54, 54), 77);
    EXPECT_EQ(DocTest::pixelAt(shifted->plane(), 13, 103, 103), 255);
    EXPECT_EQ(DocTest::pixelAt(shifted->plane(), 13, 53, 53), 0);
    EXPECT_EQ(shifted->contentBounds(), Rect(54, 54, 104, 104));

    RasterLayer::ptr_t empty = makeCow<RasterLayer>();
    empty->setOffset(QPoint(33, 12));
    empty->validate(doc, false);
    EXPECT_EQ(empty->offset(), QPoint(0, 0));
    EXPECT_EQ(empty->plane().size(), QSize(100, 100));
    std::uint8_t alpha = 1;
    ASSERT_TRUE(empty->plane().channel(13));
    EXPECT_TRUE(empty->plane().channel(13)->isUniform(&alpha));
    EXPECT_EQ(alpha, 0);
}

TEST(RasterLayerTest, ApplyMaskMultipliesTransparency)
{
    RasterLayer::ptr_t layer = makeRaster(1, 64, 64);
    layer->clearFlags(LayerFlags::ContentBits);
    layer->applyMask();
    EXPECT_FALSE(layer->hasFlag(LayerFlags::ContentChanged));

    layer->setMask(channelWithBox(64, 64, Rect(0, 0, 32, 64), 128));
    RasterLayer::ptr_t older = layer;
    layer.detach();
    layer->applyMask();
    EXPECT_TRUE(layer->hasFlag(LayerFlags::ContentChanged));
    EXPECT_EQ(DocTest::pixelAt(layer->plane(), 13, 10, 10), 128);
    EXPECT_EQ(DocTest::pixelAt(layer->plane(), 13, 40, 10), 0);
    EXPECT_EQ(DocTest::pixelAt(older->plane(), 13, 10, 10), 255) << "the older version keeps its pixels";
}

TEST(RasterLayerTest, CopiesSharePixelsUntilAPlaneIsDetached)
{
    RasterLayer::ptr_t a = makeRaster(1, 128, 128, 10);
    RasterLayer::ptr_t b = a;
    b.detach();
    EXPECT_EQ(a->planeRef().get(), b->planeRef().get());
    PixelPlane::ptr_t& plane = b->planeForWrite();
    plane = PixelPlane::ptr_t(new PixelPlane(*plane));
    const std::uint8_t v = 99;
    plane->channelRW(2)->fillRect(Rect(0, 0, 10, 10), &v);
    EXPECT_EQ(DocTest::pixelAt(a->plane(), 2, 5, 5), 10);
    EXPECT_EQ(DocTest::pixelAt(b->plane(), 2, 5, 5), 99);
    // Untouched tiles stay the very same tiles.
    EXPECT_EQ(a->plane().channel(2)->tileIdentity(3), b->plane().channel(2)->tileIdentity(3));
    EXPECT_NE(a->plane().channel(2)->tileIdentity(0), b->plane().channel(2)->tileIdentity(0));
}

// --- Visitors -------------------------------------------------------------------------

TEST(LayerVisitors, TotalVisibilityLocksAndParents)
{
    DocumentData doc;
    RasterLayer::ptr_t inner = makeRaster(3, 4, 4);
    inner->setLocks(4);
    inner->setChannels(0);
    LayerGroup::ptr_t innerGroup = groupWith(2, {inner});
    innerGroup->setLocks(2);
    LayerGroup::ptr_t outer = groupWith(1, {innerGroup});
    doc.addLayer(outer, 0, 0, 1);

    EXPECT_TRUE(Helpers::CalcTotalVisible::run(doc, 3)) << "channel bits are not consulted";
    doc.rootForWrite()->findLayerForWrite(1)->get()->clearFlags(LayerFlags::Visible);
    EXPECT_FALSE(Helpers::CalcTotalVisible::run(doc, 3));
    EXPECT_FALSE(Helpers::CalcTotalVisible::run(doc, 77));

    EXPECT_EQ(Helpers::CalcTotalLocks::run(doc, 3), 6u);
    EXPECT_EQ(Helpers::CalcTotalLocks::run(doc, 77), 16u);

    std::vector<LayerGroup*> parents;
    Helpers::GetParentsToLayerVisitor::run(doc, 3, parents, true);
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0]->id(), 2u);
    EXPECT_EQ(parents[1]->id(), 1u);
    EXPECT_EQ(parents[2], doc.root().get());
    Helpers::GetParentsToLayerVisitor::run(doc, 3, parents, false);
    EXPECT_EQ(parents[0], doc.root().get());
    EXPECT_EQ(parents[2]->id(), 2u);
    Helpers::GetParentsToLayerVisitor::run(doc, 1, parents, true);
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0], doc.root().get());
    Helpers::GetParentsToLayerVisitor::run(doc, 99, parents, true);
    EXPECT_TRUE(parents.empty());
}

TEST(LayerVisitors, FreeIds)
{
    struct Case
    {
        std::vector<std::uint32_t> ids;
        std::uint32_t expected;
    };
    const Case cases[] = {{{1, 2, 4}, 3}, {{}, 1}, {{2, 3}, 1}, {{1, 1, 2}, 3}};
    for (const Case& c : cases) {
        DocumentData doc;
        for (std::uint32_t id : c.ids)
            doc.rootForWrite()->insertLayer(makeRaster(id, 1, 1), 0, 1);
        EXPECT_EQ(FnMakeLayerId::run(doc), c.expected);
    }
}

// --- Document data ----------------------------------------------------------------------

TEST(DocumentDataTest, Defaults)
{
    DocumentData doc;
    EXPECT_EQ(doc.format(), 0x201Cu);
    EXPECT_EQ(doc.elementType(), -1);
    EXPECT_EQ(doc.size(), QSize(0, 0));
    ASSERT_TRUE(doc.root());
    EXPECT_EQ(doc.root()->id(), 0u);
    EXPECT_TRUE(doc.root()->children().empty());
    double x, y;
    doc.resolution(x, y);
    EXPECT_EQ(x, 72.0);
    EXPECT_EQ(y, 72.0);
    doc.setFormat(0xFFFF);
    EXPECT_EQ(doc.format(), 0xFFFEu);
}

TEST(DocumentDataTest, ResolutionFromStd)
{
    struct Case
    {
        QVariant x, y, unit;
        double expected;
    };
    const Case cases[] = {
        {118.11, 118.11, 3, 118.11 * 2.54},
        {118.11, 118.11, 2, 118.11},
        {118.11, 118.11, QVariant(), 72.0},
        {0, 300, 2, 72.0},
        {300, -1, 2, 72.0},
    };
    for (const Case& c : cases) {
        DocumentData doc;
        doc.setMetaData(makeCow<MetaData>());
        MetaDataSection::ptr_t* s = doc.metaDataSectionForWrite("/STD");
        (*s)->setValue("xresolution", c.x);
        (*s)->setValue("YResolution", c.y);
        if (c.unit.isValid())
            (*s)->setValue("ResolutionUnit", c.unit);
        double x, y;
        doc.resolution(x, y);
        EXPECT_NEAR(x, c.expected, 1e-9);
        EXPECT_NEAR(y, c.expected, 1e-9);
    }
}

TEST(DocumentDataTest, AddLayerIdsSelectionAndRefusal)
{
    DocumentData doc;
    for (std::uint32_t id : {1u, 2u, 4u})
        doc.rootForWrite()->insertLayer(makeRaster(id, 1, 1), 0, 1);
    EXPECT_EQ(doc.addLayer(makeCow<RasterLayer>(), 0, 0, 1), 3u);
    EXPECT_EQ(doc.viewState.selectedLayers, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(doc.addLayer(makeCow<RasterLayer>(), 0, 0, 1), 5u);
    EXPECT_EQ(doc.viewState.selectedLayers.size(), 1u);

    MessageCapture capture;
    EXPECT_EQ(doc.addLayer(makeCow<RasterLayer>(), 1, 0, 1), 0u);
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].type, QtCriticalMsg);
    EXPECT_EQ(capture.messages()[0].category, QStringLiteral("lib.doc"));
    EXPECT_EQ(capture.messages()[0].text, QStringLiteral("ParentId( 1 ) isn't LayerGroup\n"));
    EXPECT_EQ(doc.root()->children().size(), 5u);
}

TEST(DocumentDataTest, CloneSharesUntilAPathIsDetached)
{
    DocumentData::ptr_t a = DocTest::makeDocument(64, 64);
    a->pinned = true;
    a->extraChannelsForWrite().push_back(makeCow<ExtraChannel>(1));
    DocumentData::ptr_t b = a;
    b.detach();
    EXPECT_FALSE(b->pinned);
    EXPECT_EQ(a->root().get(), b->root().get());
    EXPECT_EQ(a->metaData().get(), b->metaData().get());
    EXPECT_EQ(a->extraChannels()[0].get(), b->extraChannels()[0].get());

    b->rootForWrite().detach();
    Layer::ptr_t* l = b->rootForWrite()->findLayerForWrite(1);
    l->detach();
    (*l)->setOffset(QPoint(5, 5));
    (*b->metaDataSectionForWrite("/STD"))->setValue("Author", QStringLiteral("x"));
    b->extraChannelsForWrite()[0].detach();
    b->extraChannelsForWrite()[0]->setOffset(QPoint(1, 1));

    EXPECT_EQ((*a->findLayer(1))->offset(), QPoint(0, 0));
    EXPECT_FALSE(a->metaDataSection("/STD"));
    EXPECT_EQ(a->extraChannels()[0]->offset(), QPoint(0, 0));
}

TEST(RenderCacheTest, NamedEntriesLiveUntilTheCacheGoes)
{
    RenderCache cache;
    EXPECT_EQ(cache.plane(QStringLiteral("CmbFn_Alpha"), false), nullptr);
    RenderCache::PlanePtr* plane = cache.plane(QStringLiteral("CmbFn_Alpha"), true);
    ASSERT_TRUE(plane && *plane);
    EXPECT_EQ(cache.plane(QStringLiteral("CmbFn_Alpha"), false), plane);

    RenderCache::sBuffer::ptr_t* buffer = cache.buffer(QStringLiteral("rows"), true);
    ASSERT_TRUE(buffer && *buffer);
    void* small = (*buffer)->reserve(100);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ((*buffer)->capacity(), 100u);
    EXPECT_EQ((*buffer)->reserve(50), small) << "a smaller request keeps the block";
    ASSERT_NE((*buffer)->reserve(1 << 20), nullptr);
    EXPECT_EQ((*buffer)->capacity(), size_t(1) << 20);

    RenderCache::CachePtr* shapes = cache.cache(QStringLiteral("paths"), true);
    ASSERT_NE(shapes, nullptr);
    EXPECT_FALSE(*shapes) << "a new cache-object slot is empty until its owner fills it";
}

// --- Extra channels -------------------------------------------------------------------------

TEST(ExtraChannelTest, SettersBoundsAndValidation)
{
    ExtraChannel ec(4);
    ec.setChannel(DataChannel::ptr_t(new DataChannel(10, 0, DataStorage::ElemU8)));
    EXPECT_FALSE(ec.channelRef());
    EXPECT_TRUE(ec.flags() & ExtraChannel::Changed);
    EXPECT_TRUE(ec.bounds().isEmpty());
    EXPECT_TRUE(ec.flags() & ExtraChannel::BoundsEmpty);

    DocumentData doc;
    doc.setSize(QSize(100, 100));
    ExtraChannel fits(1);
    fits.setChannel(channelWithBox(100, 100, Rect(5, 5, 10, 10)));
    const DataChannel* before = fits.channelRef().get();
    fits.validate(doc, true);
    EXPECT_EQ(fits.channelRef().get(), before);
    EXPECT_FALSE(fits.flags() & ExtraChannel::Changed);

    ExtraChannel small(2);
    small.setChannel(channelWithBox(10, 10, Rect(0, 0, 10, 10)));
    small.setOffset(QPoint(30, 20));
    small.validate(doc, true);
    EXPECT_EQ(small.offset(), QPoint(0, 0));
    EXPECT_EQ(small.channelRef()->size(), QSize(100, 100));
    EXPECT_EQ(small.bounds(), Rect(30, 20, 40, 30));

    DocumentData::ptr_t withZero = makeCow<DocumentData>();
    ExtraChannel::ptr_t zero = makeCow<ExtraChannel>(7);
    zero->setChannel(DataChannel::ptr_t(new DataChannel(8, 8, DataStorage::ElemU8)));
    withZero->extraChannelsForWrite().push_back(zero);
    EXPECT_NE(withZero->findExtraChannel(7, false), nullptr);
    EXPECT_EQ(withZero->findExtraChannel(7, true), nullptr);
    EXPECT_EQ(withZero->findExtraChannel(0, false), nullptr);
}

// --- Thumbnails --------------------------------------------------------------------------

TEST(Thumbnails, StoredSizesAndCachedCopies)
{
    RasterLayer layer;
    QImage wide(1000, 500, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    layer.setThumbnail(wide, false, QStringLiteral("k1"));
    QImage out;
    ASSERT_TRUE(layer.thumbnail(out, false, -1));
    EXPECT_EQ(out.size(), QSize(256, 128));
    ASSERT_TRUE(layer.thumbnail(out, false, 64));
    EXPECT_EQ(out.size(), QSize(64, 32));
    EXPECT_EQ(out.text(QStringLiteral("Thumbnail")), QStringLiteral("k1"));
    EXPECT_EQ(layer.thumbnails(false).size(), 2);
    layer.thumbnail(out, false, 64);
    EXPECT_EQ(layer.thumbnails(false).size(), 2);

    QImage small(100, 80, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    layer.setThumbnail(small, false, QStringLiteral("k2"));
    layer.thumbnail(out, false, 256);
    EXPECT_EQ(out.size(), QSize(256, 205));
    layer.thumbnail(out, false, -1);
    EXPECT_EQ(out.size(), QSize(100, 80));

    layer.setThumbnail(QImage(), false, QString());
    EXPECT_TRUE(layer.thumbnails(false).isEmpty());
    layer.setThumbnail(QImage(), false, QStringLiteral("key"));
    ASSERT_TRUE(layer.thumbnail(out, false, 32));
    EXPECT_TRUE(out.isNull());
}

TEST(Thumbnails, MaskListNeedsAMaskAndKeysCount)
{
    RasterLayer layer;
    layer.setMask(channelWithBox(8, 8, Rect(0, 0, 8, 8)));
    QImage img(10, 10, QImage::Format_ARGB32);
    layer.setThumbnail(img, true, QStringLiteral("m"));
    layer.setMask(DataChannel::ptr_t());
    QImage out(4, 4, QImage::Format_ARGB32);
    EXPECT_FALSE(layer.thumbnail(out, true, -1));
    EXPECT_TRUE(out.isNull());

    DocumentData doc;
    const QString k1 = makeThumbnailKey(doc, layer, 3);
    const QString k2 = makeThumbnailKey(doc, layer, 3);
    EXPECT_TRUE(k1.startsWith(QStringLiteral("ShapeCache_%1:%2:3@").arg(doc.tag(), 0, 16).arg(layer.tag(), 0, 16)));
    EXPECT_EQ(k1.left(k1.indexOf('@')), k2.left(k2.indexOf('@')));
    EXPECT_EQ(thumbnailSerial(k2), thumbnailSerial(k1) + 1);
    EXPECT_EQ(thumbnailSerial(QStringLiteral("a@b@17")), 17);
    EXPECT_EQ(thumbnailSerial(QStringLiteral("none")), 0);
    EXPECT_EQ(thumbnailSerial(QStringLiteral("x@y")), 0);

    // Validation stamps a list stored without a key.
    layer.setThumbnail(img, false, QString());
    layer.validate(doc, false);
    EXPECT_TRUE(layer.thumbnailText(false).startsWith(QStringLiteral("ShapeCache_")));
}

} // namespace
