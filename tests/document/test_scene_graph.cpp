// The scene graph: node trees built from layer trees, composites against a
// layer-by-layer reference, dirty tracking across document versions, and
// validation on the work thread.
#include "RenderTestSupport.h"
#include "SceneTestSupport.h"

#include "document/model/DocLog.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/model/BufferMgr.h"


#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace SceneTest;
using RenderTest::saveArtifact;
using namespace Zelto::Document::Detail;

namespace {

const Colour kRed{200, 40, 30, 255};
const Colour kBlue{20, 60, 220, 160};
const Colour kGreen{30, 190, 70, 255};
const Colour kGrey{120, 120, 120, 90};

std::string describe(const cBaseNodeSG& n);

std::string describeList(const std::vector<cBaseNodeSG::ptr_t>& list)
{
    std::string s;
    for (const auto& n : list)
        s += (s.empty() ? "" : " ") + describe(*n);
    return s;
}

std::string describe(const cBaseNodeSG& n)
{
    const std::string id = std::to_string(n.layerId);
    switch (n.kind) {
    case KindGroup:
        return "G" + id + "[" + describeList(static_cast<const cGroupLayerSG&>(n).children) + "]";
    case KindClippingMask: {
        auto& c = static_cast<const cClippingMaskSG&>(n);
        return "C(" + describe(*c.baseNode) + "|" + describeList(c.clippedNodes) + ")";
    }
    case KindAdjust:
        return "A" + id;
    case KindAnchor:
        return "@";
    case KindText:
        return "T" + id;
    case KindShapes:
        return "S" + id;
    case KindTextOnPath:
        return "P" + id;
    default:
        return "R" + id;
    }
}

Layer::ptr_t r(std::uint32_t id, bool clipped = false)
{
    Layer::ptr_t l = raster(id, QRect(0, 0, 64, 64), kRed);
    setClipped(*l, clipped);
    return l;
}

Layer::ptr_t adjust(std::uint32_t id, bool accepts)
{
    AdjustLayer::ptr_t a = makeCow<AdjustLayer>();
    a->setId(id);
    a->setChannels(0x201C);
    a->setCombiner(makeCow<LayerCombiner>());
    auto* gate = new GateAdjustment;
    gate->acceptAll = accepts;
    a->setAdjustment(Adjustment::ptr_t(gate));
    return a;
}

// A second version of the document in which the layer with the id (a direct
// child of the root) is a private copy whose plane the edit changes.
DocumentData::ptr_t editLayer(const DocumentData::ptr_t& doc, std::uint32_t id,
                              const std::function<void(RasterLayer&)>& edit)
{
    DocumentData::ptr_t next(static_cast<DocumentData*>(doc->clone()));
    next->rootForWrite().detach();
    for (Layer::ptr_t& child : next->rootForWrite()->childrenForWrite())
        if (child->id() == id) {
            child.detach();
            edit(static_cast<RasterLayer&>(*child));
        }
    return next;
}

void paint(RasterLayer& layer, const QRect& area, std::uint8_t value)
{
    PixelPlane::ptr_t& plane = layer.planeForWrite();
    plane.reset(new PixelPlane(*plane));
    for (std::uint32_t c : {2u, 3u, 4u})
        plane->channelRW(c)->fillRect(Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1), &value);
}

// Paints into the layer's plane of this version, as a stroke does before it
// invalidates the region.
void paintInPlace(DocumentData& doc, std::uint32_t id, const QRect& area, std::uint8_t value)
{
    auto* layer = static_cast<RasterLayer*>(const_cast<Layer*>(doc.findLayer(id)->get()));
    PixelPlane::ptr_t& plane = layer->planeForWrite();
    for (std::uint32_t c : {2u, 3u, 4u})
        plane->channelRW(c)->fillRect(Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1), &value);
}

} // namespace

// --- Building --------------------------------------------------------------------------

TEST(SceneBuild, NodeKindsAndOrderFollowTheLayerTree)
{
    auto maskedEmpty = [] {
        LayerGroup::ptr_t g = group(11, {});
        addMask(*g, QSize(64, 64), QPoint(), QRect(0, 0, 8, 8), 255);
        return Layer::ptr_t(g);
    };
    auto hiddenOnly = [] {
        Layer::ptr_t hidden = r(13);
        setVisible(*hidden, false);
        return Layer::ptr_t(group(12, {hidden}));
    };
    auto clippedGroup = [] {
        LayerGroup::ptr_t g = group(5, {r(3)});
        setClipped(*g);
        return Layer::ptr_t(g);
    };
    auto vectorLayers = [] {
        Layer::ptr_t p = makeCow<TextOnPathLayer>();
        p->setId(4);
        Layer::ptr_t t = makeCow<TextLayer>();
        t->setId(3);
        Layer::ptr_t s = makeCow<ShapesLayer>();
        s->setId(2);
        return std::vector<Layer::ptr_t>{p, t, s, r(1)};
    };
    struct Case
    {
        const char* name;
        std::function<std::vector<Layer::ptr_t>()> topFirst;
        std::string expected;
    };
    const Case cases[] = {
        {"bottom first", [] { return std::vector<Layer::ptr_t>{r(3), r(2), r(1)}; }, "R1 R2 R3"},
        {"clipped run on its base; clipped bottom stays",
         [] { return std::vector<Layer::ptr_t>{r(4, true), r(3, true), r(2), r(1, true)}; }, "R1 C(R2|R3 R4)"},
        {"two runs", [] { return std::vector<Layer::ptr_t>{r(5, true), r(4), r(3, true), r(2)}; },
         "C(R2|R3) C(R4|R5)"},
        {"run down to the bottom has no base", [] { return std::vector<Layer::ptr_t>{r(2, true), r(1, true)}; },
         "R1 R2"},
        {"empty group dropped, masked empty kept, hidden members kept",
         [=] { return std::vector<Layer::ptr_t>{group(10, {}), maskedEmpty(), hiddenOnly(), r(1)}; },
         "R1 G12[R13] G11[]"},
        {"rejected adjustment left out; clipped layer goes to the next beneath",
         [] { return std::vector<Layer::ptr_t>{r(3, true), adjust(2, false), r(1)}; }, "C(R1|R3)"},
        {"accepted adjustment", [] { return std::vector<Layer::ptr_t>{adjust(2, true), r(1)}; }, "R1 A2"},
        {"clipped group", [=] { return std::vector<Layer::ptr_t>{clippedGroup(), r(1)}; }, "C(R1|G5[R3])"},
        {"clipping inside a group's own list",
         [] { return std::vector<Layer::ptr_t>{group(9, {r(3, true), r(2)}), r(1)}; }, "R1 G9[C(R2|R3)]"},
        {"text, shapes and text-on-path leaves", vectorLayers, "R1 S2 T3 P4"},
    };
    for (const Case& c : cases) {
        Graph g;
        g.build(document(QSize(64, 64), c.topFirst()));
        EXPECT_EQ(describeList(g.sg.roots()), c.expected) << c.name;
    }
}

TEST(SceneBuild, EmptyDocumentsLeaveTheGraphUnbuilt)
{
    for (QSize size : {QSize(64, 64), QSize(0, 64)}) {
        Graph g;
        std::vector<Layer::ptr_t> layers;
        if (!size.isEmpty())
            layers = {group(10, {})};
        else
            layers = {r(1)};
        g.build(document(size, layers));
        EXPECT_EQ(g.sg.state(), 1u);
        ValidatedCount validated(g.sg);
        g.validateNow();
        EXPECT_EQ(validated.count, 0);
    }
}

TEST(SceneBuild, AnchorsStandBelowTheCurrentLayer)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<Layer::ptr_t>()> topFirst;
        int current;
        std::string expected;
    };
    const Case cases[] = {
        {"below a layer", [] { return std::vector<Layer::ptr_t>{r(3), r(2), r(1)}; }, 2, "R1 @ R2 R3"},
        {"none at the bottom of the top level", [] { return std::vector<Layer::ptr_t>{r(2), r(1)}; }, 1, "R1 R2"},
        {"bottom of a pass-through group above something",
         [] { return std::vector<Layer::ptr_t>{group(9, {r(3), r(2)}, 1.0, 1), r(1)}; }, 2, "R1 G9[@ R2 R3]"},
        {"none at the bottom of a pass-through group that starts its list",
         [] { return std::vector<Layer::ptr_t>{r(1), group(9, {r(3), r(2)}, 1.0, 1)}; }, 2, "G9[R2 R3] R1"},
        {"none at the bottom of a normal group",
         [] { return std::vector<Layer::ptr_t>{group(9, {r(3), r(2)}), r(1)}; }, 2, "R1 G9[R2 R3]"},
    };
    for (const Case& c : cases) {
        Graph g;
        g.build(document(QSize(64, 64), c.topFirst()), {c.current});
        EXPECT_EQ(describeList(g.sg.roots()), c.expected) << c.name;
    }
}

// --- Composites ------------------------------------------------------------------------

namespace {

DocumentData::ptr_t richDocument(int layerMode = 2, int groupMode = 2)
{
    Layer::ptr_t bottom = raster(1, QRect(0, 0, 300, 200), kRed);
    Layer::ptr_t masked = raster(2, QRect(-20, 30, 180, 150), kBlue, 0.8, layerMode);
    addMask(*masked, QSize(200, 200), QPoint(10, 10), QRect(20, 20, 120, 90), 180);
    Layer::ptr_t base = raster(3, QRect(150, 60, 120, 120), kGreen);
    Layer::ptr_t clipped = raster(4, QRect(100, 0, 150, 150), kGrey);
    setClipped(*clipped);
    LayerGroup::ptr_t normal =
        group(10, {raster(5, QRect(30, 120, 90, 70), kGreen), raster(6, QRect(0, 100, 70, 90), kBlue)}, 0.6,
              groupMode);
    LayerGroup::ptr_t pass = group(11, {raster(7, QRect(200, 10, 90, 60), kGrey)}, 1.0, 1);
    return document(QSize(300, 200), {pass, normal, clipped, base, masked, bottom});
}

} // namespace

TEST(SceneComposite, EqualsTheLayerByLayerReference)
{
    Graph g;
    g.build(richDocument());
    ASSERT_EQ(g.sg.state(), 3u);
    ValidatedCount validated(g.sg);
    g.validateNow();
    EXPECT_EQ(validated.count, 1);
    EXPECT_EQ(g.sg.state(), 4u);
    PixelPlane::ptr_t expected = referenceComposite(*g.doc);
    EXPECT_EQ(differences(g.composite(), *expected, 0x201C), 0);
    saveArtifact(g.composite(), QStringLiteral("scene-composite.png"));
    // The display pyramid shows the level.
    EXPECT_EQ(g.sg.display().size(), QSize(300, 200));
}

TEST(SceneComposite, BlendModesAndBlendIfMatchTheReference)
{
    struct Case
    {
        int layerMode;
        int groupMode;
        bool blendIf;
    };
    const Case cases[] = {{11, 21, false}, {30, 40, false}, {51, 2, false}, {2, 11, true}, {3, 2, false}};
    const std::uint32_t filtered[] = {2, 3}; // a plain layer and a clipping base
    for (const Case& c : cases) {
        DocumentData::ptr_t d = richDocument(c.layerMode, c.groupMode);
        if (c.blendIf)
            for (std::uint32_t id : filtered) {
                Layer::ptr_t* layer = d->rootForWrite()->findLayerForWrite(id);
                LayerCombinerFilter::ptr_t f = makeCow<LayerCombinerFilter>();
                f->thisLayer = {40, 120, 200, 250};
                f->underlyingLayer = {0, 30, 180, 230};
                (*layer)->setCombinerFilter(f);
            }
        Graph g;
        g.build(d);
        g.validateNow();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*d), 0x201C), 0)
            << c.layerMode << " " << c.groupMode << " " << c.blendIf;
    }
}

TEST(SceneComposite, GroupMasksMatchTheReference)
{
    struct Case
    {
        int passMode; // mode of group 11
        bool maskPass;
        bool maskNormal;
        double opacity;
    };
    const Case cases[] = {{1, true, false, 1.0}, {1, true, true, 0.7}, {2, true, true, 0.5}, {1, false, true, 1.0}};
    for (const Case& c : cases) {
        DocumentData::ptr_t d = richDocument();
        LayerGroup::ptr_t pass =
            group(11, {raster(7, QRect(200, 10, 90, 60), kGrey), raster(8, QRect(120, 20, 100, 80), kGreen)},
                  c.opacity, c.passMode);
        if (c.maskPass)
            addMask(*pass, QSize(200, 150), QPoint(100, 0), QRect(30, 10, 120, 90), 200);
        auto& children = d->rootForWrite()->childrenForWrite();
        children[0] = pass;
        if (c.maskNormal) {
            Layer::ptr_t* normal = d->rootForWrite()->findLayerForWrite(10);
            addMask(**normal, QSize(150, 120), QPoint(0, 90), QRect(10, 20, 80, 60), 255);
        }
        Graph g;
        g.build(d);
        g.validateNow();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*d), 0x201C), 0)
            << c.passMode << c.maskPass << c.maskNormal << c.opacity;
    }
}

// A text-on-path layer with its text laid along an arc and painted, its
// offset where the placed text starts.
Layer::ptr_t textOnPath(std::uint32_t id, const QString& text, double opacity, int mode)
{
    TextOnPathLayer::ptr_t l = makeCow<TextOnPathLayer>();
    l->setId(id);
    l->setChannels(0x201C);
    LayerCombiner::ptr_t c = makeCow<LayerCombiner>();
    c->setMode(mode);
    c->setOpacity(float(opacity));
    l->setCombiner(c);
    TextOnPathLayer::sDataHolder::ptr_t h(new TextOnPathLayer::sDataHolder());
    h->text = text;
    h->fontSize = 30;
    for (int i = 0; i <= 16; ++i) {
        const double a = 3.14159265 * (0.15 + 0.7 * i / 16.0);
        h->points.push_back(QPointF(150 - 120 * std::cos(a), 190 - 150 * std::sin(a)));
    }
    h->style.fillColor = DataStorage::ColorExchange::fromQColor(QColor(250, 200, 20));
    h->style.strokeOn = 1;
    h->style.penWidth = 2;
    h->style.strokeColor = DataStorage::ColorExchange::fromQColor(QColor(20, 30, 120));
    l->setHolder(h);
    RenderCache cache;
    TextOnPathLayer::sDataHolder& held = *l->detachedHolder();
    TextOnPathLayer::syncPlacement(held, *l, cache);
    TextOnPathLayer::renderText(held, QSize(300, 200), l->offset(), cache, nullptr);
    l->invalidatePixels();
    return l;
}

TEST(SceneComposite, TextOnPathLeafMatchesTheLayerRendering)
{
    struct Case
    {
        const char* what;
        double opacity;
        int mode;
        bool inGroup;
    };
    const Case cases[] = {{"normal", 1.0, 2, false}, {"multiply at 60 %", 0.6, 11, false},
                          {"screen inside a normal group", 0.8, 21, true}};
    for (const Case& c : cases) {
        Layer::ptr_t text = textOnPath(9, QStringLiteral("Along the arc"), c.opacity, c.mode);
        ASSERT_FALSE(text->plane().rect().isEmpty()) << c.what;
        Layer::ptr_t top = c.inGroup ? Layer::ptr_t(group(20, {text}, 0.9)) : text;
        DocumentData::ptr_t d = richDocument();
        d->rootForWrite()->childrenForWrite().insert(d->rootForWrite()->childrenForWrite().begin(), top);
        Graph g;
        g.build(d);
        ASSERT_NE(g.sg.findNode(9), nullptr) << c.what;
        EXPECT_EQ(g.sg.findNode(9)->kind, std::uint32_t(KindTextOnPath)) << c.what;
        g.validateNow();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*d), 0x201C), 0) << c.what;
        // The text shows: the picture is not the one without it.
        EXPECT_GT(differences(g.composite(), *referenceComposite(*richDocument()), 0x201C), 1000) << c.what;
        if (&c == &cases[0])
            saveArtifact(g.composite(), QStringLiteral("scene-text-on-path.png"));

        // New text is a new plane: the leaf finds the changed tiles.
        DocumentData::ptr_t next(static_cast<DocumentData*>(d->clone()));
        next->rootForWrite().detach();
        Layer::ptr_t* slot = next->rootForWrite()->findLayerForWrite(9);
        *slot = textOnPath(9, QStringLiteral("Another line"), c.opacity, c.mode);
        g.build(next);
        g.validateNow();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0) << c.what;
    }
}

TEST(SceneComposite, HiddenAndShownAgainShowsTheEditsMadeMeanwhile)
{
    Graph g;
    g.build(richDocument());
    g.validateNow();
    DocumentData::ptr_t hidden = editLayer(g.doc, 2, [](RasterLayer& l) { setVisible(l, false); });
    g.build(hidden);
    g.validateNow();
    ASSERT_EQ(differences(g.composite(), *referenceComposite(*hidden), 0x201C), 0);
    DocumentData::ptr_t edited = editLayer(hidden, 2, [](RasterLayer& l) { paint(l, QRect(0, 0, 100, 100), 7); });
    g.build(edited);
    g.validateNow();
    DocumentData::ptr_t shown = editLayer(edited, 2, [](RasterLayer& l) { setVisible(l, true); });
    g.build(shown);
    g.validateNow();
    EXPECT_EQ(differences(g.composite(), *referenceComposite(*shown), 0x201C), 0);
}

TEST(SceneComposite, AnEditRendersOnlyTheTilesItTouches)
{
    std::vector<Layer::ptr_t> layers;
    for (std::uint32_t id = 4; id >= 1; --id)
        layers.push_back(raster(id, QRect(0, 0, 1024, 1024), id % 2 ? kBlue : kRed, 0.9));
    Graph g;
    g.build(document(QSize(1024, 1024), layers));
    g.validateNow();
    g.sg.resetRenderedTiles();

    struct Case
    {
        QRect area;
        std::int64_t tiles;
    };
    const Case cases[] = {{QRect(256, 256, 256, 256), 16}, {QRect(70, 10, 10, 10), 1}, {QRect(60, 60, 10, 10), 4}};
    std::uint8_t value = 11;
    for (const Case& c : cases) {
        DocumentData::ptr_t next = editLayer(g.doc, 2, [&](RasterLayer& l) { paint(l, c.area, value++); });
        g.build(next);
        g.validateNow();
        EXPECT_EQ(g.sg.renderedTiles(), c.tiles) << c.area.x();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0);
        g.sg.resetRenderedTiles();
    }
    // Nothing changed: nothing is rendered.
    g.build(g.doc, {}, 4);
    g.validateNow();
    EXPECT_EQ(g.sg.renderedTiles(), 0);
}

TEST(SceneComposite, InvalidatedRegionOfTheSameVersionIsRedrawn)
{
    Graph g;
    g.build(richDocument());
    g.validateNow();
    g.sg.resetRenderedTiles();
    g.sg.invalidateLayerRegion(3, 0x201C, RectSet(Rect(150, 70, 160, 80)));
    g.validateNow();
    EXPECT_EQ(g.sg.renderedTiles(), 1);
    // An unknown layer, an empty region or mask request nothing.
    g.sg.resetRenderedTiles();
    g.sg.invalidateLayerRegion(99, 0x201C, RectSet(Rect(0, 0, 10, 10)));
    g.sg.invalidateLayerRegion(3, 0, RectSet(Rect(0, 0, 10, 10)));
    g.validateNow();
    EXPECT_EQ(g.sg.renderedTiles(), 0);
}

// --- Working channels and thumbnails -----------------------------------------------------

TEST(SceneWorkingChannels, RejectedRequestsLogAndChangeNothing)
{
    Graph g;
    g.build(richDocument());
    const std::uint32_t before = g.sg.workingChannels();
    struct Case
    {
        std::uint32_t mask;
        const char* message;
    };
    const Case cases[] = {{0x1E0, "Set working channels from different color space"},
                          {0x20000, "Set empty working channels"},
                          {0x6000, "Working extra channels must be one"}};
    for (const Case& c : cases) {
        DocTest::MessageCapture capture;
        EXPECT_FALSE(g.sg.changeWorkingChannels(c.mask));
        EXPECT_TRUE(capture.contains(QString::fromLatin1(c.message))) << c.message;
        EXPECT_EQ(g.sg.workingChannels(), before);
    }
    // The extra channel without a plane falls back to the composite.
    g.sg.changeWorkingChannels(0x8000);
    EXPECT_EQ(g.sg.workingKind(), 1u);
}

TEST(SceneThumbnails, RequestsQueueOncePerDocument)
{
    Graph g;
    DocumentData::ptr_t d = richDocument();
    g.build(d);
    g.sg.requestLayerThumbnails(d.get(), 2, -1);
    g.sg.requestLayerThumbnails(d.get(), 2, -1);
    g.sg.requestLayerThumbnails(d.get(), 3, -3);
    g.sg.requestLayerThumbnails(d.get(), 3, 1);
    g.sg.requestLayerThumbnails(d.get(), 0, -4);
    g.sg.requestExtraChannelThumbnail(d.get(), 5);
    std::vector<std::pair<int, std::uint32_t>> got;
    for (const ThumbnailRequest& q : g.sg.thumbnailRequests())
        got.emplace_back(q.kind, q.id);
    const std::vector<std::pair<int, std::uint32_t>> expected{{0, 0}, {0, 2}, {0, 3}, {1, 3}, {2, 5}};
    EXPECT_EQ(got, expected);

    Graph off(false);
    off.build(d);
    off.sg.requestLayerThumbnails(d.get(), 2, -1);
    EXPECT_TRUE(off.sg.thumbnailRequests().empty());
}

TEST(SceneValidation, WithoutCompositeRenderingValidationCompletesAtOnce)
{
    Graph g(false);
    g.build(richDocument());
    ValidatedCount validated(g.sg);
    g.sg.Validate(cSceneGraph::ValidateLevelZeroNow);
    EXPECT_EQ(validated.count, 1);
    EXPECT_EQ(g.sg.state(), 4u);
    EXPECT_EQ(g.sg.renderedTiles(), 0);
}

// --- Validation on the work thread ------------------------------------------------------

namespace {

struct PassLog
{
    explicit PassLog(cSceneGraph& sg)
    {
        QObject::connect(&sg, &cSceneGraph::PassShown, [this, &sg](int level, int pass) {
            passes.push_back(pass);
            levels.push_back(level);
            regions.push_back(sg.lastPassRegion());
        });
        QObject::connect(&sg, &cSceneGraph::Validated, [this](const DocumentData*) { ++validated; });
    }
    std::vector<int> passes;
    std::vector<int> levels;
    std::vector<RectSet> regions;
    int validated = 0;
};

Rect boundsOf(const RectSet& s)
{
    return rectsBounds(s);
}

} // namespace

TEST(SceneValidation, VisiblePartFirstThenTheRest)
{
    FakeViewport view;
    std::vector<Layer::ptr_t> layers{raster(2, QRect(0, 0, 1024, 1024), kBlue), raster(1, QRect(0, 0, 1024, 1024), kRed)};
    struct Case
    {
        double zoom;
        int level;
        QRectF visible;
        Rect firstPass;
    };
    // At the coarser level the visible part is scaled to that level.
    const Case cases[] = {{1.0, 0, QRectF(130, 260, 200, 100), Rect(128, 256, 384, 384)},
                          {0.5, 1, QRectF(512, 512, 256, 256), Rect(256, 256, 384, 384)}};
    for (const Case& c : cases) {
        Graph g;
        g.sg.setViewport(&view);
        view.zoom = c.zoom;
        view.visible = c.visible;
        g.build(document(QSize(1024, 1024), layers));
        g.validateNow(); // the display pyramid takes the level's layout
        DocumentData::ptr_t next = editLayer(g.doc, 2, [](RasterLayer& l) { paint(l, QRect(0, 0, 1024, 1024), 3); });
        PassLog log(g.sg);
        g.build(next);
        ASSERT_TRUE(pumpUntil([&] { return log.validated > 0; }));
        ASSERT_EQ(log.passes, (std::vector<int>{1, 2})) << c.zoom;
        EXPECT_EQ(log.levels[0], c.level);
        EXPECT_EQ(boundsOf(log.regions[0]), c.firstPass) << c.zoom;
        EXPECT_FALSE(g.sg.levels()[c.level].dirty.hasChannels());
        if (c.level == 0) {
            EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0);
        }
    }
}

TEST(SceneValidation, ChangeDuringBackgroundPassRestartsVisibleFirst)
{
    FakeViewport view;
    view.visible = QRectF(0, 0, 128, 128);
    Layer::ptr_t gate = adjust(9, true);
    std::vector<Layer::ptr_t> layers{gate, raster(2, QRect(0, 0, 512, 512), kBlue), raster(1, QRect(0, 0, 512, 512), kRed)};
    Graph g;
    g.sg.setViewport(&view);
    g.build(document(QSize(512, 512), layers));
    g.validateNow();

    PassLog log(g.sg);
    GateAdjustment::entered = false;
    GateAdjustment::released = false;
    // Hold the job inside the background pass (the second call of apply).
    GateAdjustment::countdown = 2;
    DocumentData::ptr_t next = editLayer(g.doc, 2, [](RasterLayer& l) { paint(l, QRect(0, 0, 512, 512), 5); });
    g.build(next);
    ASSERT_TRUE(pumpUntil([&] { return GateAdjustment::entered.load(); }));
    EXPECT_EQ(log.passes, std::vector<int>{1});
    // A brush stroke on the bottom layer of the same version.
    paintInPlace(*next, 1, QRect(0, 0, 512, 512), 9);
    g.sg.invalidateLayerRegion(1, 0x201C, RectSet(Rect(0, 0, 512, 512)));
    EXPECT_EQ(g.sg.deferredCount(), 1u);
    GateAdjustment::released = true;
    ASSERT_TRUE(pumpUntil([&] { return log.validated > 0; }));
    // The interrupted background pass sent nothing; the follow-up rendered
    // the visible part first, then the rest.
    EXPECT_EQ(log.passes, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(log.validated, 1);
    EXPECT_EQ(g.sg.state(), 4u);
    EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0);
}

TEST(SceneValidation, ChangeDuringVisiblePassWaitsForTheJob)
{
    FakeViewport view;
    view.visible = QRectF(0, 0, 128, 128);
    Layer::ptr_t gate = adjust(9, true);
    std::vector<Layer::ptr_t> layers{gate, raster(1, QRect(0, 0, 512, 512), kRed)};
    Graph g;
    g.sg.setViewport(&view);
    g.build(document(QSize(512, 512), layers));
    g.validateNow();

    PassLog log(g.sg);
    GateAdjustment::entered = false;
    GateAdjustment::released = false;
    GateAdjustment::countdown = 1;
    DocumentData::ptr_t next = editLayer(g.doc, 1, [](RasterLayer& l) { paint(l, QRect(0, 0, 512, 512), 5); });
    g.build(next);
    ASSERT_TRUE(pumpUntil([&] { return GateAdjustment::entered.load(); }));
    paintInPlace(*next, 1, QRect(0, 0, 64, 64), 9);
    g.sg.invalidateLayerRegion(1, 0x201C, RectSet(Rect(0, 0, 64, 64)));
    EXPECT_EQ(g.sg.deferredCount(), 1u);
    GateAdjustment::released = true;
    ASSERT_TRUE(pumpUntil([&] { return log.validated > 0; }));
    // The visible pass was not cut short: both passes of the job finished,
    // and the change was rendered by the follow-up.
    std::string trace;
    for (std::size_t i = 0; i < log.passes.size(); ++i) {
        const Rect b = boundsOf(log.regions[i]);
        trace += std::to_string(log.passes[i]) + ":" + std::to_string(b.right) + " ";
    }
    ASSERT_GE(log.passes.size(), 2u) << trace;
    EXPECT_EQ(log.passes[0], 1);
    EXPECT_EQ(log.passes[1], 2);
    EXPECT_EQ(log.validated, 1);
    EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0) << trace;
}

// --- Layers in another colour model -----------------------------------------------------

TEST(SceneComposite, ConvertedLayerLandsAtItsOffset)
{
    // A grey layer in an RGB document goes through the colour engine; its
    // pixels must land at the layer offset like a plain copy does.
    const QPoint offset(37, 21);
    PixelPlane::ptr_t grey(new PixelPlane(0x2002u, DataStorage::ElemU8, QSize(64, 40)));
    const std::uint8_t dark = 40, bright = 220, full = 255;
    grey->channelRW(1)->fillRect(Rect(0, 0, 32, 40), &dark);
    grey->channelRW(1)->fillRect(Rect(32, 0, 64, 40), &bright);
    grey->channelRW(13)->fillRect(grey->rect(), &full);
    RasterLayer::ptr_t layer = makeCow<RasterLayer>();
    layer->setId(1);
    layer->setPlane(grey);
    layer->setOffset(offset);
    layer->setChannels(0x201C);
    layer->setCombiner(makeCow<LayerCombiner>());
    Graph g;
    g.build(document(QSize(128, 96), {layer}));
    g.validateNow();
    struct Probe
    {
        QPoint at; // layer coordinates
        bool bright;
    };
    for (const Probe& p : {Probe{QPoint(2, 2), false}, Probe{QPoint(30, 38), false}, Probe{QPoint(33, 1), true},
                           Probe{QPoint(63, 39), true}}) {
        const QPoint d = p.at + offset;
        const int red = DocTest::pixelAt(g.composite(), 2, d.x(), d.y());
        EXPECT_EQ(red > 128, p.bright) << p.at.x() << "," << p.at.y() << " red " << red;
        EXPECT_EQ(DocTest::pixelAt(g.composite(), 13, d.x(), d.y()), 255);
    }
    // Outside the layer nothing is painted.
    EXPECT_EQ(DocTest::pixelAt(g.composite(), 13, offset.x() - 1, offset.y()), 0);
    EXPECT_EQ(DocTest::pixelAt(g.composite(), 13, offset.x() + 64, offset.y() + 5), 0);

    // A changed document rectangle that does not start at the origin: the
    // layer turns dark, and the rectangle right of x = 64 is redrawn there.
    static_cast<RasterLayer&>(*layer).planeForWrite()->channelRW(1)->fillRect(grey->rect(), &dark);
    g.sg.invalidateLayerRegion(1, 0x2002, RectSet(Rect(64, 0, 128, 64)));
    g.validateNow();
    EXPECT_LT(DocTest::pixelAt(g.composite(), 2, 80, 30), 128);
    EXPECT_LT(DocTest::pixelAt(g.composite(), 2, 100, 60), 128);
}

// --- Anchors and zoom -----------------------------------------------------------------

TEST(SceneValidation, AnchorRestoresWhatLiesBeneathIt)
{
    std::vector<Layer::ptr_t> layers;
    for (std::uint32_t id = 4; id >= 1; --id)
        layers.push_back(raster(id, QRect(int(id) * 20, int(id) * 10, 200, 150), id % 2 ? kBlue : kGrey, 0.7));
    Graph g;
    g.build(document(QSize(320, 240), layers), {3});
    ASSERT_EQ(describeList(g.sg.roots()), "R1 R2 @ R3 R4");
    g.validateNow();
    ASSERT_EQ(differences(g.composite(), *referenceComposite(*g.doc), 0x201C), 0);
    // Above the anchor, then beneath it, then above again.
    for (std::uint32_t id : {4u, 1u, 3u}) {
        DocumentData::ptr_t next =
            editLayer(g.doc, id, [&](RasterLayer& l) { paint(l, QRect(10, 10, 100, 60), std::uint8_t(id * 30)); });
        g.build(next, {3});
        g.validateNow();
        EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0) << id;
    }
}

TEST(SceneValidation, ZoomingInForcesTheFinerLevelZoomingOutDoesNot)
{
    FakeViewport view;
    view.zoom = 0.5;
    view.visible = QRectF(0, 0, 1024, 1024);
    Graph g;
    g.sg.setViewport(&view);
    g.build(document(QSize(1024, 1024), {raster(1, QRect(0, 0, 1024, 1024), kRed)}));
    g.validateNow();
    // An edit validated for the zoom renders level 1 only.
    DocumentData::ptr_t next = editLayer(g.doc, 1, [](RasterLayer& l) { paint(l, QRect(0, 0, 1024, 1024), 4); });
    PassLog log(g.sg);
    g.build(next);
    ASSERT_TRUE(pumpUntil([&] { return log.validated == 1; }));
    EXPECT_EQ(g.sg.display().sourceLevel(), 1u);
    EXPECT_TRUE(g.sg.levels()[0].dirty.hasChannels());
    // Zooming out starts nothing; zooming in renders level 0.
    g.sg.ViewportZoomed(0.25);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.passes.size(), 1u);
    g.sg.ViewportZoomed(1.0);
    ASSERT_TRUE(pumpUntil([&] { return log.validated == 2; }));
    EXPECT_EQ(log.levels.back(), 0);
    EXPECT_EQ(g.sg.display().sourceLevel(), 0u);
    EXPECT_FALSE(g.sg.levels()[0].dirty.hasChannels());
    EXPECT_EQ(differences(g.composite(), *referenceComposite(*next), 0x201C), 0);
}

TEST(SceneValidation, ChangesOfOneEventLoopTurnCostOneValidation)
{
    Graph g;
    g.build(richDocument());
    g.validateNow();
    ValidatedCount validated(g.sg);
    g.sg.resetRenderedTiles();
    g.sg.invalidateLayerRegion(1, 0x201C, RectSet(Rect(0, 0, 10, 10)));
    g.sg.invalidateLayerRegion(3, 0x201C, RectSet(Rect(150, 70, 160, 80)));
    g.sg.invalidateLayer(2, 0x2000);
    EXPECT_EQ(g.sg.state(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return validated.count > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(validated.count, 1);
    EXPECT_EQ(g.sg.state(), 4u);
    EXPECT_GT(g.sg.renderedTiles(), 0);
}
