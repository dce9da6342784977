#pragma once
// The snow layer: the source desaturated and tinted cold, the falling snow,
// back and fore fog and near flakes laid over it as white, a second cold
// tint, and the source's colours brought back in a band along the bottom.
// The intermediate layers are kept between calls with the settings each was
// made from, so a call remakes only the layers whose settings changed and
// then composes everything again.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/snow/SnowSettings.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

struct SnowLayerCache
{
    DataStorage::DataChannel backFog;
    DataStorage::DataChannel wave2;
    DataStorage::DataChannel wave3;
    DataStorage::DataChannel wave4;
    DataStorage::PixelPlane foreFog;
    DataStorage::DataChannel nearFlakes;
    // Per layer group, the fields the kept layer was made from.
    SnowSettings recorded = SnowSettings::allZero();
    // The image size the layers have; another size makes them all again.
    QSize size;
    // Per layer (SnowLayerIndex order; the fore fog by its alpha), one flag
    // a tile: the tile is uniformly 0, so the composite leaves it out.
    // Made with the layer.
    std::vector<std::uint8_t> zeroTiles[6];
    // How often each layer was made (back fog, waves 2-4, fore fog, near
    // flakes), for the tests.
    int builds[6] = {0, 0, 0, 0, 0, 0};
};

enum SnowLayerIndex
{
    SnowBackFog,
    SnowWave2,
    SnowWave3,
    SnowWave4,
    SnowForeFog,
    SnowNearFlakes,
    SnowLayerCount
};

// Which layers the settings use and which of those the cache must remake.
struct SnowLayerPlan
{
    bool inUse[SnowLayerCount] = {};
    bool remake[SnowLayerCount] = {};
    double weight[SnowLayerCount] = {};
    double compositeWeight = 0.0;
    double total = 0.0;
};
SnowLayerPlan planSnowLayers(const SnowSettings& s, const SnowLayerCache& cache, QSize size);

// True when layer holds the snow layer (or the source, for neutral settings
// and images under 3 x 3), false when cancelled (layer untouched). The
// source holds red, green, blue and alpha of one element type (8-bit,
// 16-bit or float). threads caps the worker pool (0: all); the pixels do
// not depend on it.
bool generateSnowLayer(const SnowSettings& settings, SnowLayerCache& cache, const DataStorage::PixelPlane& source,
                       DataStorage::PixelPlane& layer, DataStorage::ProgressData* progress, unsigned threads = 0);

} // namespace Zelto::Document::Filters
