// Layer effects in the scene graph: effects beneath, on and above a layer or
// group composite like explicit layers at the same places; edits, hiding,
// the effects switch and changed parameters redraw what the effects reach;
// the transparency copy kept for the effects follows their need; and the
// surroundings an effect needs widen the visible region; coarse levels draw
// the effects at their scale; a stopped pass leaves the work pending.
#include "RenderTestSupport.h"
#include "SceneTestSupport.h"

#include "document/scene/SceneCombine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SceneTest;
using namespace Zelto::Document::Detail;
using Zelto::DataStorage::ChannelAlpha;
using Zelto::DataStorage::ChannelExtra;
using Zelto::DataStorage::DataChannel;
using Zelto::DataStorage::ElemU8;

namespace {

const Colour kRed{200, 40, 30, 255};
const Colour kBlue{20, 60, 220, 200};
const Colour kGreen{30, 190, 70, 255};

// A test effect: a flat colour whose coverage is the input transparency
// moved by an offset, mixed with Normal at an opacity.
class ShiftedColour : public LayerEffect
{
public:
    ShiftedColour(int kind, QPoint shift, Colour colour, float opacity, bool extra = false)
        : m_kind(kind), shift(shift), colour(colour), opacity(opacity), extra(extra)
    {
    }
    Scriptable* clone() const override { return new ShiftedColour(*this); }
    int kind() const override { return m_kind; }
    bool equals(const LayerEffect& other) const override
    {
        auto* o = dynamic_cast<const ShiftedColour*>(&other);
        return o && o->m_kind == m_kind && o->shift == shift && o->opacity == opacity && o->extra == extra &&
               o->colour.r == colour.r && o->colour.g == colour.g && o->colour.b == colour.b;
    }
    bool needsExtraChannel() const override { return extra; }
    void growRegion(const Rect& bounds, std::uint32_t channels, DirtyRegion& region) const override
    {
        RectSet moved = region.allRects();
        rectsTranslate(moved, shift.x(), shift.y());
        rectsClip(moved, bounds);
        region.addRects(region.channelMask() | (channels & ChannelBits::Colour) | ChannelBits::Alpha, moved);
    }
    Rect neededRect(const Rect& asked, float scale) const override
    {
        return asked.translated(-int(shift.x() * scale), -int(shift.y() * scale));
    }
    LayerCombiner::ptr_t createCombiner() const override
    {
        LayerCombiner::ptr_t c = makeCombiner(kModeNormal);
        c->setOpacity(opacity);
        return c;
    }
    void draw(DirtyRegion& region, const DataChannel* input, PixelPlane& output, Rect& painted,
              const CancelWord& cancel, float scale, ScratchPlaneMap*) const override
    {
        ++draws;
        if (stopOnDraw) // a restart request arriving while the effect draws
            const_cast<CancelWord&>(cancel).store(2);
        const int dx = int(shift.x() * scale), dy = int(shift.y() * scale);
        const RectSet rects = region.allRects();
        const std::uint8_t rgb[3] = {colour.r, colour.g, colour.b};
        for (const Rect& r : rects.rects) {
            if (cancel.load() != 0)
                return;
            for (std::uint32_t k = 0; k < 3; ++k)
                output.channelRW(2 + k)->fillRect(r, &rgb[k]);
            const std::uint8_t zero = 0;
            DataChannel* alpha = output.channelRW(ChannelAlpha);
            alpha->fillRect(r, &zero);
            if (input)
                alpha->copyRects(RectSet(r), *input, dx, dy); // p takes input(p - shift)
        }
        if (!painted.isEmpty())
            painted = painted.united(painted.translated(dx, dy));
    }

    int m_kind;
    QPoint shift;
    Colour colour;
    float opacity;
    bool extra;
    static int draws;
    static bool stopOnDraw;
};
int ShiftedColour::draws = 0;
bool ShiftedColour::stopOnDraw = false;

// A copy of the document in which the layer (anywhere in the tree) is a
// private copy changed by the edit.
DocumentData::ptr_t edit(const DocumentData::ptr_t& doc, std::uint32_t id, const std::function<void(Layer&)>& change)
{
    DocumentData::ptr_t next(static_cast<DocumentData*>(doc->clone()));
    next->rootForWrite().detach();
    Layer::ptr_t* slot = next->rootForWrite()->findLayerForWrite(id);
    slot->detach();
    change(**slot);
    return next;
}

// The layer's own pixels over the document, at full opacity in Normal:
// what the effects take as their input.
PixelPlane::ptr_t alone(const DocumentData& doc, const Layer& layer)
{
    Layer::ptr_t copy(static_cast<Layer*>(layer.clone()));
    copy->effects().clear();
    copy->setCombiner(makeCombiner(kModeNormal));
    copy->setFlags(LayerFlags::Visible);
    return referenceComposite(*document(doc.size(), {copy}));
}

// A raster layer standing in for a ShiftedColour effect of the layer.
Layer::ptr_t explicitEffect(std::uint32_t id, const PixelPlane& input, const ShiftedColour& e)
{
    PixelPlane::ptr_t plane(new PixelPlane(input));
    const std::uint8_t rgb[3] = {e.colour.r, e.colour.g, e.colour.b};
    for (std::uint32_t k = 0; k < 3; ++k)
        plane->channelRW(2 + k)->fillRect(plane->rect(), &rgb[k]);
    RasterLayer::ptr_t l = makeCow<RasterLayer>();
    l->setId(id);
    l->setPlane(plane);
    l->setOffset(e.shift);
    l->setChannels(0x201C);
    l->setCombiner(e.createCombiner());
    return l;
}

// The document as the effects should render it, with every effect of the
// top-level layers made an explicit layer (kind 1 by mixing the colour onto
// the layer's own pixels first).
DocumentData::ptr_t withExplicitEffects(const DocumentData& doc)
{
    std::vector<Layer::ptr_t> out;
    std::uint32_t nextId = 1000;
    const auto& topFirst = doc.root()->children();
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
        const Layer::ptr_t& l = *it;
        const bool on = l->hasFlag(LayerFlags::Visible) && !l->hasFlag(LayerFlags::EffectsFlag);
        std::vector<const ShiftedColour*> kinds[3];
        for (const LayerEffect::ptr_t& e : l->effects())
            if (on && !e->hidden)
                kinds[e->kind()].push_back(static_cast<const ShiftedColour*>(e.get()));
        if (kinds[0].empty() && kinds[1].empty() && kinds[2].empty()) {
            out.push_back(l);
            continue;
        }
        PixelPlane::ptr_t input = alone(doc, *l);
        Layer::ptr_t self;
        if (kinds[1].empty() && !qobject_cast<const LayerGroup*>(l.get())) {
            self = Layer::ptr_t(static_cast<Layer*>(l->clone()));
        } else {
            // The layer's own composite, over which the kind-1 colours mix
            // for the colour channels only.
            PixelPlane::ptr_t own(new PixelPlane(*input));
            for (const ShiftedColour* e : kinds[1]) {
                Layer::ptr_t overlay = explicitEffect(0, *input, *e);
                PixelPlane::ptr_t drawn = alone(doc, *overlay);
                combineLayer(*e->createCombiner(), *own, RectSet(own->rect()), 0x1C, *drawn,
                             drawn->channel(ChannelAlpha), nullptr);
            }
            RasterLayer::ptr_t r = makeCow<RasterLayer>();
            r->setId(l->id());
            r->setPlane(own);
            r->setChannels(0x201C);
            const bool passThrough = !l->combiner() || l->combiner()->mode() == kModePassThrough;
            r->setCombiner(passThrough ? makeCombiner(kModeNormal) : l->combiner());
            self = r;
        }
        self->effects().clear();
        for (const ShiftedColour* e : kinds[0])
            out.push_back(explicitEffect(nextId++, *input, *e));
        out.push_back(self);
        for (const ShiftedColour* e : kinds[2])
            out.push_back(explicitEffect(nextId++, *input, *e));
    }
    std::reverse(out.begin(), out.end());
    return document(doc.size(), out);
}

std::int64_t againstExplicit(Graph& g)
{
    return differences(g.composite(), *referenceComposite(*withExplicitEffects(*g.doc)), 0x201C);
}

LayerEffect::ptr_t effect(int kind, QPoint shift, Colour c, float opacity, bool extra = false)
{
    return LayerEffect::ptr_t(new ShiftedColour(kind, shift, c, opacity, extra));
}

// A background, a layer with a transparent hole, and a group, each with
// room around them for shifted effects.
DocumentData::ptr_t scene(std::vector<LayerEffect::ptr_t> layerEffects, std::vector<LayerEffect::ptr_t> groupEffects,
                          int groupMode = 2)
{
    Layer::ptr_t bottom = raster(1, QRect(0, 0, 320, 240), kRed);
    Layer::ptr_t layer = raster(2, QRect(40, 30, 110, 90), kBlue, 0.8);
    const std::uint8_t clear = 0;
    auto& plane = static_cast<RasterLayer&>(*layer).planeForWrite();
    plane->channelRW(ChannelAlpha)->fillRect(Rect(30, 20, 60, 50), &clear);
    plane->channelRW(ChannelAlpha)->fillRect(Rect(70, 50, 84, 62), &clear);
    layer->effects() = std::move(layerEffects);
    LayerGroup::ptr_t g =
        group(10, {raster(5, QRect(180, 120, 70, 60), kGreen), raster(6, QRect(200, 150, 80, 50), kBlue)}, 0.9,
              groupMode);
    g->effects() = std::move(groupEffects);
    return document(QSize(320, 240), {g, layer, bottom});
}

// Builds the document and collects its changes without rendering them, as
// a validation starts; answers the node of layer 2.
cBaseNodeSG* collectedLayer(Graph& g, const DocumentData::ptr_t& d)
{
    g.build(d);
    DirtyRegion below;
    bool resumable = false;
    for (const cBaseNodeSG::ptr_t& n : g.sg.roots())
        n->collectChanges(below, true, resumable);
    return g.sg.findNode(2);
}

} // namespace

TEST(SceneEffects, EffectsComposeLikeExplicitLayersAtTheirPlaces)
{
    struct Case
    {
        const char* what;
        std::vector<LayerEffect::ptr_t> layer, group;
        int groupMode;
    };
    const Colour shadow{10, 10, 10, 255};
    const Colour glow{250, 240, 100, 255};
    std::vector<Case> cases;
    cases.push_back({"shadow beneath a layer", {effect(0, {9, 7}, shadow, 0.6f)}, {}, 2});
    cases.push_back({"glow above a layer", {effect(2, {-5, 4}, glow, 0.5f)}, {}, 2});
    cases.push_back({"colour on a layer", {effect(1, {0, 0}, glow, 0.7f)}, {}, 2});
    cases.push_back({"colour on a layer, reading the kept transparency", {effect(1, {0, 0}, glow, 0.7f, true)}, {}, 2});
    cases.push_back({"all three kinds on a group",
                     {},
                     {effect(2, {3, -6}, glow, 0.4f), effect(1, {0, 0}, shadow, 0.3f), effect(0, {8, 8}, shadow, 0.5f)},
                     2});
    cases.push_back({"a pass-through group with a shadow composes as a normal group at full opacity",
                     {},
                     {effect(0, {-7, 5}, shadow, 0.8f)},
                     1});
    for (const Case& c : cases) {
        Graph g;
        g.show(scene(c.layer, c.group, c.groupMode));
        EXPECT_EQ(againstExplicit(g), 0) << c.what;
        if (&c == &cases.front()) {
            RenderTest::saveArtifact(g.composite(), QStringLiteral("scene-effects-shadow.png"));
            RenderTest::saveArtifact(*referenceComposite(*withExplicitEffects(*g.doc)), QStringLiteral("scene-effects-ref.png"));
        }
    }
}

TEST(SceneEffects, ChangesRedrawWhatTheEffectsReach)
{
    // Each step starts from a validated picture of the first version and
    // must end as a fresh render of the second would.
    struct Case
    {
        const char* what;
        std::function<void(Layer&)> change;
    };
    const std::uint8_t opaque = 255;
    const Case cases[] = {
        {"the hole is filled: the shadow appears where it moves to",
         [&](Layer& l) {
             PixelPlane::ptr_t& p = static_cast<RasterLayer&>(l).planeForWrite();
             p.reset(new PixelPlane(*p));
             p->channelRW(ChannelAlpha)->fillRect(Rect(70, 50, 84, 62), &opaque);
         }},
        {"the shadow is hidden", [](Layer& l) { l.effects()[0].detach(); l.effects()[0]->hidden = true; }},
        {"the effects are switched off", [](Layer& l) { l.setFlags(LayerFlags::EffectsFlag); }},
        {"the shadow moves further",
         [](Layer& l) {
             l.effects()[0].detach();
             static_cast<ShiftedColour&>(*l.effects()[0]).shift = QPoint(-12, 15);
         }},
        {"the shadow is removed", [](Layer& l) { l.effects().clear(); }},
        {"a glow is added above", [](Layer& l) { l.effects().push_back(effect(2, {4, 4}, kGreen, 0.5f)); }},
    };
    for (const Case& c : cases) {
        // The shadow falls far enough that the area it moves to reaches
        // tiles beyond those of the change itself.
        Graph g;
        g.show(scene({effect(0, {24, 40}, {10, 10, 10, 255}, 0.6f)}, {}));
        ASSERT_EQ(againstExplicit(g), 0) << c.what;
        g.show(edit(g.doc, 2, c.change));
        EXPECT_EQ(againstExplicit(g), 0) << c.what;
        Graph fresh;
        fresh.show(g.doc);
        EXPECT_EQ(differences(g.composite(), fresh.composite(), 0x201C), 0) << c.what;
    }
}

TEST(SceneEffects, AHiddenEffectShownAgainDrawsAfresh)
{
    Graph g;
    g.show(scene({effect(0, {9, 7}, {10, 10, 10, 255}, 0.6f)}, {}));
    g.show(edit(g.doc, 2, [](Layer& l) {
        l.effects()[0].detach();
        l.effects()[0]->hidden = true;
    }));
    ASSERT_EQ(againstExplicit(g), 0);
    // Hidden, the record gave its levels up; shown again it draws anew.
    g.show(edit(g.doc, 2, [](Layer& l) {
        l.effects()[0].detach();
        l.effects()[0]->hidden = false;
    }));
    EXPECT_EQ(againstExplicit(g), 0);
}

TEST(SceneEffects, TheKeptTransparencyFollowsTheEffectsNeed)
{
    auto hasExtra = [](Graph& g, std::uint32_t id) {
        cBaseNodeSG* n = g.sg.findNode(id);
        return n && n->cache.isBuilt() && n->cache[0].plane.hasChannel(ChannelExtra);
    };
    Graph g;
    g.show(scene({effect(1, {0, 0}, kGreen, 0.5f, true)}, {effect(1, {0, 0}, kRed, 0.5f)}));
    EXPECT_TRUE(hasExtra(g, 2));
    EXPECT_FALSE(hasExtra(g, 10)) << "the group's effect reads the plain transparency";
    g.show(edit(g.doc, 2, [](Layer& l) { l.effects().clear(); }));
    EXPECT_FALSE(hasExtra(g, 2));
    EXPECT_EQ(againstExplicit(g), 0);
    g.show(edit(g.doc, 10, [](Layer& l) { l.effects().push_back(effect(1, {0, 0}, kBlue, 0.6f, true)); }));
    EXPECT_TRUE(hasExtra(g, 10));
    EXPECT_EQ(againstExplicit(g), 0);
}

TEST(SceneEffects, EffectsDrawOnlyWhereTheirOutputChanged)
{
    Graph g;
    g.show(scene({effect(0, {9, 7}, {10, 10, 10, 255}, 0.6f)}, {}));
    // A change of the bottom layer far from the shadowed layer: the shadow
    // keeps its drawn output.
    ShiftedColour::draws = 0;
    g.show(edit(g.doc, 1, [](Layer& l) {
        PixelPlane::ptr_t& p = static_cast<RasterLayer&>(l).planeForWrite();
        p.reset(new PixelPlane(*p));
        const std::uint8_t v = 90;
        p->channelRW(2)->fillRect(Rect(260, 10, 300, 40), &v);
    }));
    EXPECT_EQ(againstExplicit(g), 0);
    cBaseNodeSG* n = g.sg.findNode(2);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->effects[0].size(), 1u);
    EXPECT_FALSE(n->effects[0][0]->cache[0].dirty.hasChannels());
    EXPECT_EQ(ShiftedColour::draws, 1) << "called once, over an empty region";
}

TEST(SceneEffects, TheVisibleRegionGrowsByWhatTheEffectsRead)
{
    Graph g;
    cBaseNodeSG* node = collectedLayer(g, scene({effect(0, {16, -8}, kGreen, 0.6f)}, {}));
    ASSERT_NE(node, nullptr);
    struct Case
    {
        int level;
        Rect asked, grown;
    };
    const Case cases[] = {{0, Rect(64, 64, 128, 128), Rect(48, 64, 128, 136)},
                          {0, Rect(0, 0, 64, 64), Rect(0, 0, 64, 72)}};
    for (const Case& c : cases) {
        Rect region = c.asked;
        node->prepareRegion(c.level, c.asked, region);
        EXPECT_EQ(region, c.grown) << c.level;
        RectSet expectedMargin(c.grown);
        rectsSubtractRect(expectedMargin, c.asked);
        EXPECT_EQ(rectsBounds(node->margin), rectsBounds(expectedMargin)) << c.level;
    }
}

TEST(SceneEffects, CoarseLevelsDrawTheEffectsAtTheirScale)
{
    // Even shifts stay whole pixels at level 1, where the explicit layers'
    // reduced pixels are the shifted reductions of the layer's.
    auto make = [] {
        Layer::ptr_t bottom = raster(1, QRect(0, 0, 1024, 768), kRed);
        Layer::ptr_t layer = raster(2, QRect(200, 150, 400, 300), kBlue, 0.8);
        layer->effects() = {effect(0, {24, 16}, {10, 10, 10, 255}, 0.6f), effect(2, {-10, 8}, kGreen, 0.5f)};
        return document(QSize(1024, 768), {layer, bottom});
    };
    FakeViewport view;
    view.zoom = 0.5;
    view.visible = QRectF(0, 0, 1024, 768);
    auto renderLevelOne = [&](Graph& g, const DocumentData::ptr_t& d) {
        g.sg.setViewport(&view);
        g.show(d); // the display pyramid takes the layout
        // Everything again, now for the view's zoom.
        ValidatedCount validated(g.sg);
        g.sg.invalidateLayer(1, 0x201C);
        ASSERT_TRUE(pumpUntil([&] { return validated.count > 0; }));
        EXPECT_EQ(g.sg.jobLevel(), 1);
        EXPECT_FALSE(g.sg.levels()[1].dirty.hasChannels());
    };
    Graph withEffects, explicitLayers;
    const DocumentData::ptr_t d = make();
    renderLevelOne(withEffects, d);
    renderLevelOne(explicitLayers, withExplicitEffects(*d));
    EXPECT_EQ(differences(withEffects.sg.levels()[1].plane, explicitLayers.sg.levels()[1].plane, 0x201C), 0);
}

TEST(SceneEffects, AStoppedEffectPassLeavesItsWorkPending)
{
    Graph g;
    cBaseNodeSG* node = collectedLayer(g, scene({effect(0, {9, 7}, {10, 10, 10, 255}, 0.6f)}, {}));
    ASSERT_NE(node, nullptr);
    CachedLevel& target = g.sg.levels()[0];
    const DirtyRegion everything = DirtyRegion::fromRects(0x201C, RectSet(target.rect()));
    CancelWord cancel{0};
    Rect painted;
    ShiftedColour::stopOnDraw = true;
    node->process(target, everything, false, painted, cancel, nullptr);
    ShiftedColour::stopOnDraw = false;
    EXPECT_NE(cancel.load(), 0u);
    EXPECT_TRUE(node->effects[0][0]->cache[0].dirty.hasChannels()) << "the effect is drawn again";
    EXPECT_TRUE(node->cache[0].dirty.hasChannels()) << "so is the layer";
    EXPECT_TRUE(painted.isEmpty()) << "a stopped node reports nothing painted";
    cancel.store(0);
    node->process(target, everything, false, painted, cancel, nullptr);
    EXPECT_FALSE(node->effects[0][0]->cache[0].dirty.hasChannels());
    EXPECT_FALSE(node->cache[0].dirty.hasChannels());
    EXPECT_FALSE(painted.isEmpty());
}
