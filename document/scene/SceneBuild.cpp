// Turns a layer tree into a node tree: groups hold their members bottom
// first, every run of clipped layers joins the layer beneath it in one
// clipping-mask node, adjustment layers that reject the document's colour
// space are left out.
#include "document/scene/SceneGraph.h"

#include "document/model/LayerVisitor.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"

#include <utility>

namespace Zelto {
namespace Document {
namespace Detail {

namespace {

bool isClipped(const cBaseNodeSG& node)
{
    const Layer* l = node.currentLayer.data();
    return l && l->hasFlag(LayerFlags::Clipped);
}

class BuildSceneGraph : public LayerVisitor
{
public:
    BuildSceneGraph(std::uint32_t colourSpace, std::vector<cBaseNodeSG::ptr_t>& output)
        : LayerVisitor(true, false), m_colourSpace(colourSpace), m_output(&output)
    {
    }

    void enterGroup(LayerGroup* group) override
    {
        if (group->id() == 0)
            return;
        m_stack.emplace_back(m_currentGroup, m_clippedCount + (group->hasFlag(LayerFlags::Clipped) ? 1 : 0));
        RefPtr<cGroupLayerSG> node(new cGroupLayerSG(parentId(), group));
        m_output->push_back(node);
        m_currentGroup = node;
        m_clippedCount = 0;
        // The node holds the enclosing list while the members are collected.
        std::swap(*m_output, node->children);
    }

    void leaveGroup(LayerGroup* group) override
    {
        resolveClipping();
        if (group->id() == 0 || !m_currentGroup || m_currentGroup->layerId != group->id())
            return;
        RefPtr<cGroupLayerSG> node = m_currentGroup;
        std::swap(*m_output, node->children);
        m_currentGroup = m_stack.back().first;
        m_clippedCount = m_stack.back().second;
        m_stack.pop_back();
        if (node->children.empty() && !group->mask())
            m_output->pop_back();
    }

    void visitRaster(RasterLayer* layer) override { append(new cRasterLayerSG(parentId(), layer), layer); }
    void visitShapes(ShapesLayer* layer) override { append(new cShapesLayerSG(parentId(), layer), layer); }
    void visitText(TextLayer* layer) override { append(new cTextLayerSG(parentId(), layer), layer); }
    void visitTextOnPath(TextOnPathLayer* layer) override
    {
        append(new cTextOnPathLayerSG(parentId(), layer), layer);
    }
    void visitAdjust(AdjustLayer* layer) override
    {
        const Adjustment* a = layer->adjustment().get();
        if (!a || !a->acceptsColourSpace(m_colourSpace))
            return;
        append(new cAdjustLayerSG(parentId(), layer), layer);
    }

private:
    std::uint32_t parentId() const { return m_currentGroup ? m_currentGroup->layerId : 0; }

    void append(cBaseNodeSG* node, Layer* layer)
    {
        m_output->push_back(cBaseNodeSG::ptr_t(node));
        if (layer->hasFlag(LayerFlags::Clipped))
            ++m_clippedCount;
    }

    // Every run of clipped nodes above an unclipped one becomes one
    // clipping-mask node in the base's place; a run reaching the bottom of
    // the list has no base and stays as it is.
    void resolveClipping()
    {
        std::vector<cBaseNodeSG::ptr_t>& list = *m_output;
        int n = int(list.size());
        while (n >= 1 && m_clippedCount >= 1) {
            const int i = n - 1;
            if (!isClipped(*list[std::size_t(i)])) {
                n = i;
                if (i == 0)
                    break;
                continue;
            }
            if (n < 2)
                break;
            int j = i;
            while (j >= 0 && isClipped(*list[std::size_t(j)]))
                --j;
            if (j < 0)
                break;
            std::vector<cBaseNodeSG::ptr_t> run(list.begin() + j + 1, list.begin() + i + 1);
            cBaseNodeSG::ptr_t clip(new cClippingMaskSG(parentId(), list[std::size_t(j)], std::move(run)));
            list[std::size_t(j)] = clip;
            list.erase(list.begin() + j + 1, list.begin() + i + 1);
            m_clippedCount -= std::uint32_t(i - j);
            n = j;
            if (j == 0)
                break;
        }
    }

    std::uint32_t m_colourSpace;
    std::vector<cBaseNodeSG::ptr_t>* m_output;
    RefPtr<cGroupLayerSG> m_currentGroup;
    std::uint32_t m_clippedCount = 0;
    std::vector<std::pair<RefPtr<cGroupLayerSG>, std::uint32_t>> m_stack;
};

} // namespace

void buildNodeList(const DocumentData& document, std::vector<cBaseNodeSG::ptr_t>& out)
{
    if (document.size().width() < 1 || document.size().height() < 1 || !document.root())
        return;
    BuildSceneGraph visitor(colourSpaceOfMask(document.format()), out);
    const_cast<LayerGroup*>(document.root().get())->accept(visitor);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
