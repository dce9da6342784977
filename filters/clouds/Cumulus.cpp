#include "filters/clouds/Cumulus.h"

namespace Zelto {
namespace Document {
namespace Filters {

Cumulus::Cumulus(std::uint32_t layerId) : MaskEffectShell(layerId, effectSpec()) {}

Cumulus::~Cumulus()
{
    // The work thread may still read the cache.
    stopThread();
}

void Cumulus::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                     DataStorage::PixelPlane& result)
{
    if (renderCumulus(lastRun(), source, strokeMask, result, m_cache, &progress) == CumulusOutcome::Cancelled)
        SetJobEnabled(false);
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
