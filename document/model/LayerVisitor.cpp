#include "document/model/LayerVisitor.h"

#include "document/model/DocumentData.h"
#include "document/layers/LayerGroup.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"

#include <algorithm>

namespace Zelto {
namespace Document {

void LayerVisitor::enterGroup(LayerGroup* group)
{
    if (preOrder)
        visitGroup(group);
}

void LayerVisitor::leaveGroup(LayerGroup* group)
{
    if (!preOrder)
        visitGroup(group);
}

void LayerVisitor::visitGroup(LayerGroup* group)
{
    visitLayer(group);
}

void LayerVisitor::visitAdjust(AdjustLayer* layer)
{
    visitLayer(layer);
}

void LayerVisitor::visitRaster(RasterLayer* layer)
{
    visitLayer(layer);
}

void LayerVisitor::visitShapes(ShapesLayer* layer)
{
    visitLayer(static_cast<Layer*>(layer));
}

void LayerVisitor::visitText(TextLayer* layer)
{
    visitLayer(static_cast<Layer*>(layer));
}

void LayerVisitor::visitTextOnPath(TextOnPathLayer* layer)
{
    visitLayer(static_cast<Layer*>(layer));
}

namespace {

// Walks a document's tree; the walk never changes a layer.
void walk(const DocumentData& document, LayerVisitor& visitor)
{
    if (const LayerGroup::ptr_t& root = document.root())
        root->accept(visitor);
}

// Finds a target and then collects something from the groups on the way
// back to the root (visited on exit).
class TargetVisitor : public LayerVisitor
{
public:
    explicit TargetVisitor(std::uint32_t target) : LayerVisitor(false, true), target(target) {}

    void visitLayer(Layer* layer) override
    {
        if (layer->id() == target) {
            stop = true;
            found(layer);
        }
    }
    void visitGroup(LayerGroup* group) override
    {
        if (stop)
            above(group);
        else if (group->id() == target) {
            stop = true;
            found(group);
        }
    }

protected:
    virtual void found(Layer* layer) = 0;
    virtual void above(LayerGroup* group) = 0;
    std::uint32_t target;
};

} // namespace

void Helpers::GetParentsToLayerVisitor::run(const DocumentData& document, std::uint32_t id,
                                            std::vector<LayerGroup*>& out, bool nearestFirst)
{
    out.clear();
    if (id == 0)
        return;
    struct V : TargetVisitor
    {
        using TargetVisitor::TargetVisitor;
        void found(Layer*) override {}
        void above(LayerGroup* g) override { groups.push_back(g); }
        std::vector<LayerGroup*> groups;
    } v(id);
    walk(document, v);
    if (!v.stop)
        return;
    out = v.groups;
    if (!nearestFirst)
        std::reverse(out.begin(), out.end());
}

bool Helpers::CalcTotalVisible::run(const DocumentData& document, std::uint32_t id)
{
    struct V : TargetVisitor
    {
        using TargetVisitor::TargetVisitor;
        void found(Layer* l) override { layerVisible = l->hasFlag(LayerFlags::Visible); }
        void above(LayerGroup* g) override
        {
            if (g->id() != 0 && !g->hasFlag(LayerFlags::Visible))
                hiddenAbove = true;
        }
        bool hiddenAbove = false;
        bool layerVisible = false;
    } v(id);
    walk(document, v);
    return v.stop && !v.hiddenAbove && v.layerVisible;
}

std::uint32_t Helpers::CalcTotalLocks::run(const DocumentData& document, std::uint32_t id)
{
    struct V : TargetVisitor
    {
        using TargetVisitor::TargetVisitor;
        void found(Layer* l) override { ownLocks |= l->locks(); }
        void above(LayerGroup* g) override
        {
            if (g->id() != 0)
                aboveLocks |= g->locks();
        }
        std::uint32_t aboveLocks = 0;
        std::uint32_t ownLocks = 0;
    } v(id);
    walk(document, v);
    return v.stop ? (v.aboveLocks | v.ownLocks) : LayerLocks::NotFound;
}

std::uint32_t FnMakeLayerId::run(const DocumentData& document)
{
    struct V : LayerVisitor
    {
        V() : LayerVisitor(true, true) {}
        void visitLayer(Layer* l) override
        {
            if (l->id() != 0)
                ids.push_back(l->id());
        }
        std::vector<std::uint32_t> ids;
    } v;
    walk(document, v);
    std::sort(v.ids.begin(), v.ids.end());
    std::uint32_t candidate = 1;
    for (std::uint32_t id : v.ids) {
        if (id > candidate)
            break;
        candidate = id + 1;
    }
    return candidate;
}

} // namespace Document
} // namespace Zelto
