#pragma once
// The snow's render: the snow layer of the whole image is made by the
// generation core and kept between runs, and the shield mask is laid over
// it afterwards. A stroke-only change copies the mask and blends again; a
// parameter-only change remakes the layer (only what its settings need) and
// keeps the mask copy.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/snow/SnowCore.h"
#include "filters/snow/SnowSettings.h"

#include <cstdint>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

class SnowRenderDriver
{
public:
    // The settings snowLayer was made from; all zero when there is none.
    SnowSettings cachedLayerSettings = SnowSettings::allZero();
    SnowLayerCache layerCache;
    DataStorage::PixelPlane snowLayer;
    DataStorage::DataChannel cachedMask;
    // The strokes revision cachedMask was copied at; -1: none.
    std::int32_t cachedMaskRevision = -1;
    // Upper bound of the worker pool's threads (0: all); never changes a pixel.
    unsigned threads = 0;

    // On activation: the next render copies the mask and makes the layer.
    void invalidate();
    // On deactivation: the kept layer and mask copy are freed.
    void release();

    // Clamps lastRun in place and writes result from source, the snow layer
    // and the mask (8-bit; 0 x 0 when nothing is shielded). A run cancelled
    // in the core leaves result unwritten and sets lastRun's
    // cold_color_opacity to -1, so the framework sees a change and runs again.
    void render(SnowParamsRecord& lastRun, const DataStorage::PixelPlane& source,
                const DataStorage::DataChannel& mask, DataStorage::PixelPlane& result,
                DataStorage::ProgressData* progress);
};

} // namespace Zelto::Document::Filters
