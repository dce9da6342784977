#pragma once
// How a layer blends with what lies below it. The blending itself and the
// panels belong to the layer combiner; the document keeps these records.

#include "document/Scriptable.h"

#include <cstdint>

namespace Zelto {
namespace Document {

class LayerCombiner : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerCombiner>;
    static constexpr std::uint32_t kDefaultBlendMode = 2;

    LayerCombiner() { setObjectName(QStringLiteral("LayerCombiner")); }
    LayerCombiner(const LayerCombiner&) = default;
    Scriptable* clone() const override { return new LayerCombiner(*this); }

    std::uint32_t blendMode = kDefaultBlendMode;
    double opacity = 1.0;
};

// Blend-if settings of a layer.
class LayerCombinerFilter : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerCombinerFilter>;

    LayerCombinerFilter() { setObjectName(QStringLiteral("LayerCombinerFilter")); }
    LayerCombinerFilter(const LayerCombinerFilter&) = default;
    Scriptable* clone() const override { return new LayerCombinerFilter(*this); }
};

// A layer effect: its kind (0 to 2) and an enabled switch. No kind exists
// yet; layers only store, copy and count them.
class LayerEffect : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerEffect>;
    LayerEffect() = default;
    LayerEffect(const LayerEffect&) = default;
    virtual int kind() const = 0;

    bool enabled = true;
};

} // namespace Document
} // namespace Zelto
