#pragma once
// The snow's intermediate layers, each made from scratch from its settings:
// the back fog (fine noise fading out toward a fog line), the fore fog
// (near-white blobs on a coarse grid, enlarged, with an alpha that grows
// toward the bottom and the sides), the three streaked wave layers of
// falling snow and the near flakes smeared away from the centre. Each
// returns false when the job was cancelled; the output is then unusable.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/snow/SnowSettings.h"

#include <QSize>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

// max(1, min(w, h) / 1000): wavelengths and blur lengths grow with it so
// the snow looks alike above 1000 pixels.
float snowResolutionScale(QSize size);

// The fog line's row: (h - 1) height / 100, rounded.
int snowFogLine(int height, int heightPercent);

// The fore fog's grid, the longer side 400 cells; never below 2 cells a
// side, so the enlarging always has a neighbour cell to read.
QSize snowForeFogGrid(QSize size);

bool makeSnowBackFog(const SnowSettings& s, QSize size, DataStorage::DataChannel& out,
                     DataStorage::ProgressData* progress, unsigned threads = 0);

bool makeSnowForeFog(const SnowSettings& s, QSize size, DataStorage::PixelPlane& out,
                     DataStorage::ProgressData* progress, unsigned threads = 0);

// layer 2, 3 or 4.
bool makeSnowWaveLayer(const SnowSettings& s, int layer, QSize size, DataStorage::DataChannel& out,
                       DataStorage::ProgressData* progress, unsigned threads = 0);

bool makeSnowNearFlakes(const SnowSettings& s, QSize size, DataStorage::DataChannel& out,
                        DataStorage::ProgressData* progress, unsigned threads = 0);

// The half-length of the near flakes' longest streak.
int snowNearFlakesReach(int wavelengthTenths, float scale);

} // namespace Zelto::Document::Filters
