#pragma once
// Inner node of the layer tree: a layer whose content is the stack of its
// children. Index 0 is the top of the stack.

#include "document/layers/Layer.h"

#include <vector>

namespace Zelto {
namespace Document {

class LayerGroup : public Layer
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerGroup>;
    // insertLayer positions.
    static constexpr int kAbove = 1;
    static constexpr int kBelow = 2;

    LayerGroup();
    // Shares every child; none is cloned.
    LayerGroup(const LayerGroup& other);
    Scriptable* clone() const override;

    LayerType type() const override { return LayerType::Group; }
    std::uint32_t capabilities() const override { return 0; }
    bool isVisible() const override;
    void updateBounds(const Rect* changedRect) override;
    const Layer::ptr_t* findLayer(std::uint32_t id) const override;
    // Detaches every group on the way to the layer; the layer's own holder
    // is answered undetached.
    Layer::ptr_t* findLayerForWrite(std::uint32_t id) override;
    void accept(LayerVisitor& visitor) override;

    void insertLayer(const Layer::ptr_t& layer, std::uint32_t refId, int position);
    // The clipping group of the direct child with the id: the clipped run
    // from the top down, then its base; empty when the child is in none.
    void clippingChain(std::uint32_t id, std::vector<Layer*>& out) const;

    const std::vector<Layer::ptr_t>& children() const { return m_children; }
    std::vector<Layer::ptr_t>& childrenForWrite() { return m_children; }

private:
    std::vector<Layer::ptr_t> m_children;
};

} // namespace Document
} // namespace Zelto
