#pragma once
// How a layer blends with what lies below it: its blend mode and opacity
// (LayerCombiner) and its blend-if ranges (LayerCombinerFilter).

#include "document/combine/CombineFunctions.h"
#include "document/model/Scriptable.h"

#include <QPoint>

#include <cstdint>

namespace Zelto {
namespace Document {

class LayerCombiner : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerCombiner>;
    static constexpr int kDefaultBlendMode = 2;

    LayerCombiner();
    LayerCombiner(const LayerCombiner& other);
    Scriptable* clone() const override { return new LayerCombiner(*this); }

    // The blending panel lives above this layer: the panels' library
    // installs the function that builds it for the owning layer.
    using PanelFactory = BaseAutomationUI* (*)(Scriptable* owner);
    static void setAutomationUIFactory(PanelFactory factory);
    // A new panel for the owner layer's blending, or null without a factory.
    BaseAutomationUI* createAutomationUI(Scriptable* owner) override;

    // Equal modes and opacities, whatever the tags.
    bool operator==(const LayerCombiner& other) const;
    bool operator!=(const LayerCombiner& other) const { return !(*this == other); }

    float opacity() const { return m_opacity; }
    int mode() const { return m_mode; }
    // The mode's combine function; null for Pass Through.
    CmbFn function() const { return m_function; }

    // Clamped to 0..1.
    void setOpacity(float o);
    // Any id is kept; unassigned ones combine as Normal.
    void setMode(int id);

    // Sub-group "Combiner": "Mode" (the mode's key) and "OpacityCoeff".
    void saveParams(SettingsGroupRW& parent) override;
    // A stored opacity is taken as it is, even outside 0..1: documents saved
    // that way must load unchanged, and the operators clamp.
    void loadParams(SettingsGroupRO& parent) override;

    // Puts src onto dst in place (dst is also the backdrop; its alpha the
    // backdrop alpha) over the region; srcMask is the source coverage, read
    // at srcOffset when maskAtSrcOffset, else at (0, 0). Pass Through does
    // nothing.
    virtual void combine(DataStorage::PixelPlane& dst, const DataStorage::RectSet& region,
                         const std::uint32_t& channels, const DataStorage::PixelPlane& src,
                         const DataStorage::DataChannel* srcMask, const QPoint& srcOffset, bool maskAtSrcOffset,
                         ScratchPlaneMap* scratch) const;

private:
    float m_opacity = 1.0f;
    int m_mode = kDefaultBlendMode;
    CmbFn m_function;
};

// Blend-if ranges of a layer: one tested on the layer's own pixels, one on
// the pixels beneath it. Each range is four values on the 0..255 scale
// whatever the document depth: below MinBeg or above MaxEnd the layer is
// transparent, it fades in from MinBeg to MinEnd, is kept up to MaxBeg and
// fades out to MaxEnd.
class LayerCombinerFilter : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerCombinerFilter>;

    struct Range
    {
        std::uint8_t minBeg = 0;
        std::uint8_t minEnd = 0;
        std::uint8_t maxBeg = 255;
        std::uint8_t maxEnd = 255;
        bool operator==(const Range& o) const
        {
            return minBeg == o.minBeg && minEnd == o.minEnd && maxBeg == o.maxBeg && maxEnd == o.maxEnd;
        }
        bool operator!=(const Range& o) const { return !(*this == o); }
        // (0, 0, 255, 255) keeps every pixel.
        bool isIdentity() const { return *this == Range(); }
    };

    LayerCombinerFilter() { setObjectName(QStringLiteral("LayerCombinerFilter")); }
    LayerCombinerFilter(const LayerCombinerFilter& other);
    Scriptable* clone() const override { return new LayerCombinerFilter(*this); }

    bool operator==(const LayerCombinerFilter& other) const;
    bool operator!=(const LayerCombinerFilter& other) const { return !(*this == other); }
    bool isIdentity() const { return thisLayer.isIdentity() && underlyingLayer.isIdentity(); }

    // Sub-group "CombinerFilter" with "ThisLayer" and "UnderlyingLayer",
    // each holding "MinBeg", "MinEnd", "MaxBeg", "MaxEnd".
    void saveParams(SettingsGroupRW& parent) override;

    // Multiplies the transparency channel (id 13 of the layer's working
    // plane) in place over the region by the coverage of the ThisLayer range
    // tested on `layer` at layerOffset, then by that of the UnderlyingLayer
    // range tested on `backdrop` at backdropOffset. The colour model comes
    // from the layer's colour channels (grey, Lab lightness, RGB mean, CMYK
    // black minus the mean of the inks); other models and element types
    // leave the transparency as it is. The scratch map is not used.
    void createProcessor(DataStorage::DataChannel& transparency, const DataStorage::RectSet& region,
                         const DataStorage::PixelPlane& layer, const QPoint& layerOffset,
                         const DataStorage::PixelPlane& backdrop, const QPoint& backdropOffset,
                         ScratchPlaneMap* scratch = nullptr) const;

    Range thisLayer;
    Range underlyingLayer;
};

} // namespace Document
} // namespace Zelto
