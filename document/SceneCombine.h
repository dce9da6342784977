#pragma once
// The one place where the scene graph puts a layer's pixels onto what lies
// beneath it, and reads a combiner's mode and opacity.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/LayerCombiner.h"

#include <QString>

#include <cstdint>
#include <map>

namespace Zelto {
namespace Document {

// Intermediate planes of the combine functions, kept across jobs by name.
using ScratchPlaneMap = std::map<QString, DataStorage::PixelPlane::ptr_t>;
struct ScratchPlaneCache
{
    ScratchPlaneMap maps[3];
};

namespace Detail {

constexpr int kModePassThrough = 1;
constexpr int kModeNormal = 2;
constexpr int kModeDissolve = 3;

int combinerMode(const LayerCombiner& combiner);
float combinerOpacity(const LayerCombiner& combiner);
// A combiner of the mode at full opacity.
LayerCombiner::ptr_t makeCombiner(int mode);

// Composes src (its coverage read from srcMask) onto dst over the region for
// the channels asked (colour ids where both planes hold them; bit 13 the
// transparency), in the combiner's mode and opacity.
void combineLayer(const LayerCombiner& combiner, DataStorage::PixelPlane& dst, const DataStorage::RectSet& region,
                  std::uint32_t channels, const DataStorage::PixelPlane& src, const DataStorage::DataChannel* srcMask,
                  ScratchPlaneMap* scratch);

} // namespace Detail
} // namespace Document
} // namespace Zelto
