#pragma once
// Re-rendering of layers through a placement: where the transformed content
// lands (a plane or mask origin on the 64 grid), raster layers resampled
// into a new or reused plane, and masks carried through a transform.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerTransform.h"
#include "document/layers/RasterWorkers.h"

#include <QPoint>
#include <QSize>

#include <cstdint>

namespace Zelto {
namespace DataStorage {
class ProgressData;
}
namespace Document {

namespace RenderFlags {
constexpr std::uint32_t CropToCanvas = 0x001;
constexpr std::uint32_t SimpleInterpolation = 0x002;
constexpr std::uint32_t Bilinear = 0x800;
} // namespace RenderFlags

// Bicubic without SimpleInterpolation; else bilinear or nearest by Bilinear.
RasterInterpolation interpolationOfFlags(std::uint32_t flags);

struct Placement
{
    Rect content;   // D: the transformed content, document coordinates
    QSize size;     // of the new plane or mask
    QPoint origin;  // O: document position of its element (0, 0), on the 64 grid
    QPoint inner;   // P: D's top-left corner inside it
};

// bounds: content in source coordinates; m: source to document.
Placement destinationPlacement(const Rect& bounds, const DAffineTransform& m, bool crop, QSize canvas);

// One channel resampled by the worker of its element type and kind: 1 done,
// 0 cancelled.
int transformChannel(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                     const Rect& sourceRect, const Rect& destinationRect, const DAffineTransform& matrix,
                     RasterInterpolation kind, DataStorage::ProgressData* progress);

} // namespace Document
} // namespace Zelto
