// What a new document version makes the scene graph redraw: layers moved
// between two builds, every blending field that changes pixels, and layer
// edges that fall between the pixels of a reduced level.
#include "RenderTestSupport.h"
#include "SceneTestSupport.h"

#include "document/scene/SceneCombine.h"
#include "document/scene/SceneTiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Rectangles in failure messages as their edges.
namespace Zelto {
namespace Detail {
void PrintTo(const RectT<int>& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
} // namespace Detail
} // namespace Zelto

using namespace SceneTest;
using namespace Zelto::Document::Detail;
using Zelto::DataStorage::ChannelAlpha;
using Zelto::DataStorage::ElemU8;
using Zelto::DataStorage::RectSet;

namespace {

const Colour kRed{200, 40, 30, 255};
const Colour kBlue{20, 60, 220, 160};
const Colour kGreen{30, 190, 70, 255};
constexpr std::uint32_t kRgba = 0x201C;

using LayerEdit = std::function<void(Layer&)>;

// A second version in which the layer with the id, at any depth, is a
// private copy the edit changes; the older version stays as it was.
DocumentData::ptr_t changed(const DocumentData::ptr_t& doc, std::uint32_t id, const LayerEdit& edit)
{
    DocumentData::ptr_t next(static_cast<DocumentData*>(doc->clone()));
    next->rootForWrite().detach();
    Layer::ptr_t* slot = next->rootForWrite()->findLayerForWrite(id);
    EXPECT_NE(slot, nullptr) << id;
    if (slot) {
        slot->detach();
        edit(**slot);
    }
    return next;
}

// Changes a private copy of the layer's combiner, as the blending panel does.
LayerEdit combinerEdit(std::function<void(LayerCombiner&)> edit)
{
    return [edit](Layer& l) {
        LayerCombiner::ptr_t c = l.combiner();
        c.detach();
        edit(*c);
        l.setCombiner(c);
    };
}

LayerEdit blendIf(LayerCombinerFilter::Range own, LayerCombinerFilter::Range underlying)
{
    return [own, underlying](Layer& l) {
        LayerCombinerFilter::ptr_t f = makeCow<LayerCombinerFilter>();
        f->thisLayer = own;
        f->underlyingLayer = underlying;
        l.setCombinerFilter(f);
    };
}

// A background, a half-transparent layer (3) above it, and a normal group
// (10) holding a layer (2) that partly covers both.
DocumentData::ptr_t movesDocument()
{
    LayerGroup::ptr_t inGroup = group(10, {raster(2, QRect(150, 80, 100, 70), kGreen)}, 0.8);
    return document(QSize(320, 240),
                    {raster(3, QRect(40, 30, 120, 90), kBlue, 0.9), inGroup, raster(1, QRect(0, 0, 320, 240), kRed)});
}

} // namespace

// --- Moves ---------------------------------------------------------------------------

TEST(SceneRedraw, MovedLayersAreDrawnAtTheirNewPlace)
{
    struct Case
    {
        const char* what;
        std::uint32_t id;
        QPoint offset; // the layer's new offset; each row starts where the last left it
    };
    const Case cases[] = {
        {"down only", 3, QPoint(40, 67)},
        {"right only", 3, QPoint(77, 67)},
        {"up and left", 3, QPoint(56, 45)},
        {"a whole tile down", 3, QPoint(56, 109)},
        {"back to the start", 3, QPoint(40, 30)},
        {"inside a group, down only", 2, QPoint(150, 117)},
        {"inside a group, right only", 2, QPoint(187, 117)},
        {"inside a group, back to the start", 2, QPoint(150, 80)},
    };
    Graph g;
    g.show(movesDocument());
    ASSERT_EQ(differences(g.composite(), *referenceComposite(*g.doc), kRgba), 0);
    for (const Case& c : cases) {
        const DocumentData::ptr_t before = g.doc;
        g.show(changed(before, c.id, [&](Layer& l) { l.setOffset(c.offset); }));
        const PixelPlane::ptr_t expected = referenceComposite(*g.doc);
        // The move shows in the picture; a row without a visible change
        // would prove nothing.
        ASSERT_GT(differences(*expected, *referenceComposite(*before), kRgba), 0) << c.what;
        EXPECT_EQ(differences(g.composite(), *expected, kRgba), 0) << c.what;
    }
}

// --- Blending fields -----------------------------------------------------------------

TEST(SceneRedraw, EveryBlendingFieldThatChangesPixelsRedraws)
{
    const LayerCombinerFilter::Range keepAll;
    const LayerCombinerFilter::Range ownRange{40, 120, 200, 250};
    const LayerCombinerFilter::Range underRange{0, 150, 255, 255};
    struct Case
    {
        const char* what;
        std::uint32_t id;
        LayerEdit edit;
    };
    const Case cases[] = {
        {"opacity", 3, combinerEdit([](LayerCombiner& c) { c.setOpacity(0.35f); })},
        {"opacity to zero", 3, combinerEdit([](LayerCombiner& c) { c.setOpacity(0.0f); })},
        {"blend mode", 3, combinerEdit([](LayerCombiner& c) { c.setMode(11); })},
        {"dissolve", 3, combinerEdit([](LayerCombiner& c) { c.setMode(3); })},
        {"channel choice", 3, [](Layer& l) { l.setChannels(kRgba & ~0x4u); }},
        {"blend-if on the layer", 3, blendIf(ownRange, keepAll)},
        {"blend-if on what lies beneath", 3, blendIf(keepAll, underRange)},
        {"group opacity", 10, combinerEdit([](LayerCombiner& c) { c.setOpacity(0.3f); })},
        {"group blend mode", 10, combinerEdit([](LayerCombiner& c) { c.setMode(21); })},
        {"group to pass-through", 10, combinerEdit([](LayerCombiner& c) { c.setMode(1); })},
        {"group channel choice", 10, [](Layer& l) { l.setChannels(kRgba & ~0x10u); }},
    };
    for (const Case& c : cases) {
        Graph g;
        g.show(movesDocument());
        const DocumentData::ptr_t before = g.doc;
        g.show(changed(before, c.id, c.edit));
        const PixelPlane::ptr_t expected = referenceComposite(*g.doc);
        ASSERT_GT(differences(*expected, *referenceComposite(*before), kRgba), 0) << c.what;
        EXPECT_EQ(differences(g.composite(), *expected, kRgba), 0) << c.what;
    }
}

TEST(SceneRedraw, ChangedBlendIfRangesRedraw)
{
    // From one set of ranges to another, and back to none.
    const LayerCombinerFilter::Range keepAll;
    const LayerEdit steps[] = {
        blendIf({40, 120, 200, 250}, {0, 30, 180, 230}),
        blendIf({40, 120, 200, 250}, {0, 90, 140, 200}),
        blendIf({10, 60, 255, 255}, {0, 90, 140, 200}),
        [](Layer& l) { l.setCombinerFilter(LayerCombinerFilter::ptr_t()); },
    };
    Graph g;
    g.show(movesDocument());
    int step = 0;
    for (const LayerEdit& edit : steps) {
        const DocumentData::ptr_t before = g.doc;
        g.show(changed(before, 3, edit));
        const PixelPlane::ptr_t expected = referenceComposite(*g.doc);
        ASSERT_GT(differences(*expected, *referenceComposite(*before), kRgba), 0) << step;
        EXPECT_EQ(differences(g.composite(), *expected, kRgba), 0) << step;
        ++step;
    }
}

// --- Reduced levels ------------------------------------------------------------------

TEST(SceneLevels, ScalingToALevelRoundsEdgesOutward)
{
    struct Case
    {
        Rect in;
        int level;
        Rect out;
    };
    const Case cases[] = {
        {Rect(3, 5, 101, 77), 0, Rect(3, 5, 101, 77)},
        {Rect(3, 5, 101, 77), 1, Rect(1, 2, 51, 39)},
        {Rect(3, 5, 101, 77), 2, Rect(0, 1, 26, 20)},
        {Rect(3, 5, 101, 77), 3, Rect(0, 0, 13, 10)},
        {Rect(8, 16, 96, 64), 3, Rect(1, 2, 12, 8)},
        {Rect(960, 896, 1001, 999), 3, Rect(120, 112, 126, 125)},
        // A one-pixel rectangle never vanishes.
        {Rect(7, 7, 8, 8), 2, Rect(1, 1, 2, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleToLevel(c.in, c.level), c.out) << c.in.right << "," << c.in.bottom << " level " << c.level;
}

TEST(SceneLevels, OddDocumentEdgesAreDirtyAtEveryLevel)
{
    // 1001 x 999 pixels: each halving leaves a last column and row that
    // only part of a level-0 tile covers.
    const QSize size(1001, 999);
    const Rect corner(990, 950, 1200, 1200);
    const Rect expected[] = {Rect(960, 896, 1001, 999), Rect(480, 448, 501, 500), Rect(240, 224, 251, 250),
                             Rect(120, 112, 126, 125)};
    PlaneTileGrid grid;
    grid.build(ChannelBits::Alpha | 0x1C, ElemU8, size, ProfileRef(), 64);
    PlaneTilePyramid pyramid;
    pyramid.build(ChannelBits::Alpha | 0x1C, ElemU8, size, ProfileRef(), 64);
    ASSERT_GE(grid.levelCount(), 4);
    ASSERT_GE(pyramid.levelCount(), 4);
    grid.clearDirty();
    for (int k = 0; k < pyramid.levelCount(); ++k)
        pyramid[k].dirty.clearAll();
    grid.invalidateRect(corner, ChannelBits::Alpha);
    pyramid.invalidateRegion(RectSet(corner), ChannelBits::Alpha, false);
    for (int k = 0; k < 4; ++k) {
        const std::vector<Rect> one{expected[k]};
        EXPECT_EQ(grid[k].dirty.alpha().rects, one) << "grid level " << k;
        EXPECT_EQ(pyramid[k].dirty.alpha().rects, one) << "pyramid level " << k;
        // The dirty rectangle reaches the level's last column and row.
        EXPECT_EQ(expected[k].right, grid[k].size().width()) << k;
        EXPECT_EQ(expected[k].bottom, grid[k].size().height()) << k;
    }
}

namespace {

// The composite of root-level raster layers at a reduced level, made as the
// nodes make it: each layer placed on a cleared document plane, reduced to
// the level by a pyramid, then combined over the whole level.
PixelPlane::ptr_t referenceAtLevel(const DocumentData& doc, int level)
{
    PixelPlane::ptr_t out;
    const auto& topFirst = doc.root()->children();
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
        const Layer& l = **it;
        PlaneTilePyramid p;
        p.build(kRgba, ElemU8, doc.size(), ProfileRef(), 512);
        copyPlaneTargetRects(p[0].plane, RectSet(p.levelZeroRect()), l.plane(), kRgba, l.offset());
        p.invalidateRegion(RectSet(p.levelZeroRect()), kRgba, true);
        const PixelPlane& reduced = p.update(level, RectSet(p[level].rect()), kRgba);
        if (!out)
            out.reset(new PixelPlane(kRgba, ElemU8, reduced.size()));
        combineLayer(*l.combiner(), *out, RectSet(out->rect()), kRgba, reduced, reduced.channel(ChannelAlpha),
                     nullptr);
    }
    return out;
}

} // namespace

TEST(SceneLevels, LayerEdgesOnOddColumnsShowAtReducedZoom)
{
    // The upper layer ends at column 600 and row 336 (edges 601 and 337):
    // at 50 % and 25 % its last display column and row are partly covered.
    // The document's own width halves to an odd edge at 25 %.
    struct Case
    {
        double zoom;
        int level;
        int lastColumn; // the display column holding the layer's right edge
    };
    const Case cases[] = {{0.5, 1, 300}, {0.25, 2, 150}};
    for (const Case& c : cases) {
        const QSize size(1090, 600);
        FakeViewport view;
        view.zoom = c.zoom;
        view.visible = QRectF(QPointF(0, 0), size);
        Graph g;
        g.sg.setViewport(&view);
        // The first version is rendered at level 0; the display follows the
        // zoom from then on, and the level has never been rendered.
        g.show(document(size, {raster(1, QRect(QPoint(0, 0), size), kBlue)}));
        DocumentData::ptr_t d =
            document(size, {raster(2, QRect(101, 37, 500, 300), kGreen), raster(1, QRect(QPoint(0, 0), size), kBlue)});
        g.build(d);
        g.sg.Validate(cSceneGraph::ValidateForZoomNow);
        QCoreApplication::processEvents();
        ASSERT_EQ(g.sg.jobLevel(), c.level) << c.zoom;
        ASSERT_FALSE(g.sg.levels()[c.level].dirty.hasChannels()) << c.zoom;
        const PixelPlane& shown = g.sg.levels()[c.level].plane;
        const PixelPlane::ptr_t expected = referenceAtLevel(*d, c.level);
        ASSERT_EQ(shown.size(), expected->size()) << c.zoom;
        EXPECT_EQ(differences(shown, *expected, kRgba), 0) << c.zoom;
        // The opaque layer covers part of its last column: more opaque than
        // the half-transparent background beside it.
        const int y = 60 >> c.level;
        EXPECT_GT(DocTest::pixelAt(shown, 13, c.lastColumn, y), DocTest::pixelAt(shown, 13, c.lastColumn + 1, y))
            << c.zoom;
        if (c.level == 1)
            RenderTest::saveArtifact(shown, QStringLiteral("scene-odd-edges-half-zoom.png"));
    }
}
