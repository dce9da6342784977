#pragma once
// Walks over the layer tree: a visitor lives on the stack for one walk and
// is called back by each layer's accept().

#include <QList>

#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

class DocumentData;
class Layer;
class LayerGroup;
class RasterLayer;
class AdjustLayer;
class ShapesLayer;
class TextLayer;
class TextOnPathLayer;

class LayerVisitor
{
public:
    LayerVisitor(bool preOrder, bool forward) : preOrder(preOrder), forward(forward) {}
    virtual ~LayerVisitor() = default;

    virtual void enterGroup(LayerGroup* group);
    virtual void leaveGroup(LayerGroup* group);
    virtual void visitGroup(LayerGroup* group);
    virtual void visitAdjust(AdjustLayer* layer);
    virtual void visitRaster(RasterLayer* layer);
    virtual void visitShapes(ShapesLayer* layer);
    virtual void visitText(TextLayer* layer);
    virtual void visitTextOnPath(TextOnPathLayer* layer);
    virtual void visitLayer(Layer*) {}

    // Ends the walk; the tree never clears it.
    bool stop = false;
    // Groups go to visitGroup on entry (true) or on exit (false).
    bool preOrder;
    // Children from the top of the stack down (true) or bottom up (false).
    bool forward;
};

namespace Helpers {

// The groups containing the layer, its own group first when nearestFirst.
struct GetParentsToLayerVisitor
{
    static void run(const DocumentData& document, std::uint32_t id, std::vector<LayerGroup*>& out,
                    bool nearestFirst);
};

// The layer's own Visible flag and that of every group above it but the root.
struct CalcTotalVisible
{
    static bool run(const DocumentData& document, std::uint32_t id);
};

// The locks of the layer OR those of every group above it but the root;
// LayerLocks::NotFound for an unknown id.
struct CalcTotalLocks
{
    static std::uint32_t run(const DocumentData& document, std::uint32_t id);
};

} // namespace Helpers

// The smallest id from 1 that no layer or group uses.
struct FnMakeLayerId
{
    static std::uint32_t run(const DocumentData& document);
};

} // namespace Document
} // namespace Zelto
