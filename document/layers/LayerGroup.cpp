#include "document/layers/LayerGroup.h"

#include "document/model/LayerVisitor.h"

namespace Zelto {
namespace Document {

LayerGroup::LayerGroup()
{
    setObjectKind("LayerGroup");
}

LayerGroup::LayerGroup(const LayerGroup& other) : Layer(other), m_children(other.m_children) {}

Scriptable* LayerGroup::clone() const
{
    return new LayerGroup(*this);
}

bool LayerGroup::isVisible() const
{
    if (!Layer::isVisible())
        return false;
    for (const Layer::ptr_t& child : m_children)
        if (child && child->isVisible())
            return true;
    return false;
}

void LayerGroup::updateBounds(const Rect*)
{
    setContentBounds(Rect(), true);
}

const Layer::ptr_t* LayerGroup::findLayer(std::uint32_t id) const
{
    if (id == 0)
        return nullptr;
    for (const Layer::ptr_t& child : m_children) {
        if (!child)
            continue;
        if (child->id() == id)
            return &child;
        if (const Layer::ptr_t* found = child->findLayer(id))
            return found;
    }
    return nullptr;
}

Layer::ptr_t* LayerGroup::findLayerForWrite(std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    for (Layer::ptr_t& child : m_children) {
        if (!child)
            continue;
        if (child->id() == id)
            return &child;
        if (child->findLayer(id)) {
            child.detach();
            return child->findLayerForWrite(id);
        }
    }
    return nullptr;
}

void LayerGroup::accept(LayerVisitor& visitor)
{
    if (visitor.stop)
        return;
    visitor.enterGroup(this);
    const int n = int(m_children.size());
    for (int k = 0; k < n; ++k) {
        if (visitor.stop)
            break;
        const int i = visitor.forward ? k : n - 1 - k;
        if (m_children[size_t(i)])
            m_children[size_t(i)]->accept(visitor);
    }
    visitor.leaveGroup(this);
}

void LayerGroup::insertLayer(const Layer::ptr_t& layer, std::uint32_t refId, int position)
{
    size_t at = 0;
    if (refId != 0) {
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (m_children[i] && m_children[i]->id() == refId) {
                at = position == kBelow ? i + 1 : i;
                break;
            }
        }
    }
    m_children.insert(m_children.begin() + std::ptrdiff_t(at), layer);
}

void LayerGroup::clippingChain(std::uint32_t id, std::vector<Layer*>& out) const
{
    out.clear();
    const int n = int(m_children.size());
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (m_children[size_t(i)] && m_children[size_t(i)]->id() == id) {
            index = i;
            break;
        }
    if (index < 0)
        return;
    const auto clipped = [&](int i) { return m_children[size_t(i)]->hasFlag(LayerFlags::Clipped); };
    int base = index;
    if (clipped(index)) {
        while (base < n && clipped(base))
            ++base;
        if (base >= n)
            return;
    } else if (index == 0 || !clipped(index - 1)) {
        return;
    }
    int top = base - 1;
    while (top > 0 && clipped(top - 1))
        --top;
    for (int i = top; i < base; ++i)
        out.push_back(m_children[size_t(i)].get());
    out.push_back(m_children[size_t(base)].get());
}

} // namespace Document
} // namespace Zelto
