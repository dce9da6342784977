#include "filters/rain/Rain.h"

namespace Zelto {
namespace Document {
namespace Filters {

Rain::Rain(std::uint32_t layerId) : MaskEffectShell(layerId, effectSpec()) {}

Rain::~Rain()
{
    // The work thread may still read the streak layer.
    stopThread();
}

void Rain::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                  DataStorage::PixelPlane& result)
{
    if (renderRain(lastRun(), source, strokeMask, result, m_streaks, &progress) == RainOutcome::Cancelled)
        SetJobEnabled(false);
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
