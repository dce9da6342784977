#pragma once
// The one place where the scene graph puts a layer's pixels onto what lies
// beneath it (through the layer's combiner), and reads a combiner's mode and
// opacity.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/combine/LayerCombiner.h"

#include <cstdint>

namespace Zelto {
namespace Document {
namespace Detail {

constexpr int kModePassThrough = 1;
constexpr int kModeNormal = 2;
constexpr int kModeDissolve = 3;

inline int combinerMode(const LayerCombiner& combiner)
{
    return combiner.mode();
}
inline float combinerOpacity(const LayerCombiner& combiner)
{
    return combiner.opacity();
}
// A combiner of the mode at full opacity.
LayerCombiner::ptr_t makeCombiner(int mode);

// Composes src (its coverage read from srcMask) onto dst over the region for
// the channels asked, in the combiner's mode and opacity; source and mask at
// offset (0, 0).
void combineLayer(const LayerCombiner& combiner, DataStorage::PixelPlane& dst, const DataStorage::RectSet& region,
                  std::uint32_t channels, const DataStorage::PixelPlane& src, const DataStorage::DataChannel* srcMask,
                  ScratchPlaneMap* scratch);

} // namespace Detail
} // namespace Document
} // namespace Zelto
