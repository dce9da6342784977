// Clipping groups kept up to date across versions: a change of the base
// layer's blending, and a base layer replaced by the workspace before a
// stroke, must give the picture a graph built from scratch gives.
#include "SceneTestSupport.h"

#include "document/scene/SceneNodes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SceneTest;
using namespace Zelto::Document::Detail;

namespace {

const Colour kRed{200, 40, 30, 255};
const Colour kBlue{20, 60, 220, 160};
const Colour kGreen{30, 190, 70, 255};
const Colour kGrey{120, 120, 120, 200};

constexpr std::uint32_t kBaseId = 3;
constexpr std::uint32_t kMemberId = 5; // a member of the base when the base is a group

// A bottom layer, a clipping base (a raster layer or a group of two) and a
// clipped layer reaching beyond the base on every side.
DocumentData::ptr_t clippingDocument(bool groupBase)
{
    Layer::ptr_t bottom = raster(1, QRect(0, 0, 256, 192), kRed);
    Layer::ptr_t base = groupBase ? Layer::ptr_t(group(kBaseId, {raster(kMemberId, QRect(40, 30, 100, 90), kGreen),
                                                                 raster(6, QRect(90, 70, 110, 100), kBlue)}))
                                  : raster(kBaseId, QRect(40, 30, 160, 130), kBlue);
    Layer::ptr_t clipped = raster(4, QRect(20, 10, 220, 170), kGrey);
    setClipped(*clipped);
    return document(QSize(256, 192), {clipped, base, bottom});
}

// The next version with a private copy of the layer (and of the groups on
// its way) for the edit; the slot of that copy comes back through `slot`.
DocumentData::ptr_t nextVersion(const DocumentData::ptr_t& doc, std::uint32_t id, Layer::ptr_t*& slot)
{
    DocumentData::ptr_t next(static_cast<DocumentData*>(doc->clone()));
    next->rootForWrite().detach();
    slot = next->rootForWrite()->findLayerForWrite(id);
    slot->detach();
    return next;
}

void setOpacity(Layer& layer, float opacity)
{
    LayerCombiner::ptr_t c = makeCow<LayerCombiner>(*layer.combiner());
    c->setOpacity(opacity);
    layer.setCombiner(c);
}

// Paints the three colour channels over the area, detaching the plane first
// as a stroke does.
void stroke(Layer& layer, const QRect& area, std::uint8_t value)
{
    PixelPlane::ptr_t& plane = static_cast<RasterLayer&>(layer).planeForWrite();
    plane.reset(new PixelPlane(*plane));
    for (std::uint32_t c : {2u, 3u, 4u})
        plane->channelRW(c)->fillRect(Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1), &value);
}

std::int64_t differencesFromFreshGraph(Graph& g)
{
    Graph fresh;
    fresh.show(g.doc);
    return differences(g.composite(), fresh.composite(), 0x201C);
}

} // namespace

TEST(SceneClipping, BaseBlendingChangesRedrawTheGroup)
{
    struct Case
    {
        const char* what;
        bool groupBase;
        // true: the panel's route (the workspace replaces the layer, the
        // panel edits it in place and names the changed channels); false:
        // a new document version that the graph compares with the old one.
        bool panel;
        std::function<void(Layer&)> edit;
        std::uint32_t channels; // what the panel names
    };
    const auto halfOpacity = [](Layer& l) { setOpacity(l, 0.5f); };
    const auto redOff = [](Layer& l) { l.setChannels(l.channels() & ~0x4u); };
    const Case cases[] = {
        {"raster base opacity, new version", false, false, halfOpacity, 0x2000},
        {"raster base opacity, panel", false, true, halfOpacity, 0x2000},
        {"group base opacity, new version", true, false, halfOpacity, 0x2000},
        {"group base opacity, panel", true, true, halfOpacity, 0x2000},
        {"raster base red channel off, new version", false, false, redOff, 0x4},
        {"raster base red channel off, panel", false, true, redOff, 0x4},
    };
    for (const Case& c : cases) {
        Graph g;
        g.show(clippingDocument(c.groupBase));
        ASSERT_EQ(g.sg.findNode(kBaseId)->kind, std::uint32_t(c.groupBase ? KindGroup : KindRaster)) << c.what;
        const PixelPlane before(g.composite());

        Layer::ptr_t* slot = nullptr;
        DocumentData::ptr_t next = nextVersion(g.doc, kBaseId, slot);
        if (c.panel) {
            g.sg.layerReplaced(kBaseId, slot->get(), true, next.get(), 0);
            c.edit(**slot);
            g.sg.invalidateLayerChannels(kBaseId, kScopeOutput, c.channels);
            g.history.push_back(next);
            g.doc = next;
            g.validateNow();
        } else {
            c.edit(**slot);
            g.show(next);
        }
        EXPECT_GT(differences(before, g.composite(), 0x201C), 1000) << c.what << ": the edit shows";
        EXPECT_EQ(differencesFromFreshGraph(g), 0) << c.what;
    }
}

TEST(SceneClipping, StrokeOnAReplacedBaseShowsWithThumbnailsOn)
{
    struct Case
    {
        const char* what;
        bool groupBase;
        std::uint32_t stroked;
    };
    const Case cases[] = {{"raster base", false, kBaseId}, {"member of a group base", true, kMemberId}};
    for (const Case& c : cases) {
        Graph g;
        g.show(clippingDocument(c.groupBase));
        const PixelPlane before(g.composite());

        // The workspace detaches the layer for the stroke and tells the
        // graph; with thumbnails on, the next build keeps the node tree.
        Layer::ptr_t* slot = nullptr;
        DocumentData::ptr_t next = nextVersion(g.doc, c.stroked, slot);
        g.sg.layerReplaced(c.stroked, slot->get(), true, next.get(), 1);
        const QRect area(20, 15, 60, 50); // layer coordinates
        stroke(**slot, area, 9);
        const QRect onDocument = area.translated((*slot)->offset());
        g.sg.invalidateLayerRegion(c.stroked, 0x201C,
                                   RectSet(Rect(onDocument.left(), onDocument.top(), onDocument.right() + 1,
                                                onDocument.bottom() + 1)));
        g.show(next);

        EXPECT_GT(differences(before, g.composite(), 0x201C), 1000) << c.what << ": the stroke shows";
        EXPECT_EQ(differencesFromFreshGraph(g), 0) << c.what;
        // Every node of the replaced layer and of the groups on its way
        // draws from the new objects.
        EXPECT_EQ(g.sg.findNode(c.stroked)->currentLayer.data(), slot->get()) << c.what;
        EXPECT_EQ(g.sg.findNode(kBaseId)->currentLayer.data(), next->findLayer(kBaseId)->get()) << c.what;
    }
}
