#pragma once
// A layer effect: something drawn from a layer's transparency and mixed
// beneath the layer (kind 0), onto the layer's own pixels (kind 1) or above
// the layer (kind 2). The scene graph keeps one render record per effect,
// matched by the effect's id across document versions; it asks the effect
// which area a change reaches, which surroundings a rectangle needs, and
// to draw its output, which it mixes through the combiner the effect makes.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/combine/LayerCombiner.h"
#include "document/scene/SceneRegion.h"

#include <atomic>
#include <cstdint>

namespace Zelto {
namespace Document {

namespace Detail {
// Non-zero asks a render to stop; tested between operator applications.
using CancelWord = std::atomic<std::uint32_t>;
} // namespace Detail

class LayerEffect : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<LayerEffect>;
    // A new effect draws a new id; a copy keeps it.
    LayerEffect();
    LayerEffect(const LayerEffect&) = default;

    // 0 beneath the layer, 1 on the layer's own pixels, 2 above the layer.
    virtual int kind() const = 0;
    std::uint32_t id() const { return m_id; }

    // Same kind and parameters, whatever the id, tag and hidden flag.
    virtual bool equals(const LayerEffect& other) const = 0;
    // Kind 1 only: the effect reads the layer's transparency as it was
    // before the layer's mask and blend-if ranges applied.
    virtual bool needsExtraChannel() const { return false; }
    // Widens a changed region (level-0 coordinates) to what the effect's
    // output changes with it, within bounds, for the channels given.
    virtual void growRegion(const DataStorage::Rect& bounds, std::uint32_t channels,
                            Detail::DirtyRegion& region) const = 0;
    // The input area that drawing the asked rectangle (level coordinates,
    // scale = level pixels per document pixel) reads.
    virtual DataStorage::Rect neededRect(const DataStorage::Rect& asked, float scale) const = 0;
    // The combiner that mixes the drawn plane onto its target; null mixes
    // nothing.
    virtual LayerCombiner::ptr_t createCombiner() const = 0;
    // Draws the effect into output over the region (level coordinates) from
    // the input transparency; widens painted by the area it covered. Stops
    // when the cancel word becomes non-zero.
    virtual void draw(Detail::DirtyRegion& region, const DataStorage::DataChannel* input,
                      DataStorage::PixelPlane& output, DataStorage::Rect& painted, const Detail::CancelWord& cancel,
                      float scale, ScratchPlaneMap* scratch) const = 0;

    // Copied from the layer's effect list with the effect; a hidden effect
    // draws nothing.
    bool hidden = false;

private:
    std::uint32_t m_id;
};

} // namespace Document
} // namespace Zelto
