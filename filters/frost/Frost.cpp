#include "filters/frost/Frost.h"

#include "gui/Param.h"

#include <iterator>

namespace Zelto {
namespace Document {
namespace Filters {

Frost::Frost(std::uint32_t layerId) : MaskEffectShell(layerId, effectSpec()) {}

Frost::~Frost()
{
    // The work thread may still read the cached stages.
    stopThread();
}

QWidget* Frost::CreateParamsWidget()
{
    const bool first = !m_panel;
    QWidget* panel = MaskEffectShell::CreateParamsWidget();
    // Settings and documents may hold a Branching of 0 (no walkers); the
    // row offers 1 and up.
    if (first)
        if (GUI::Param* branching = row("vBranching"))
            branching->setRange(1, 100);
    return panel;
}

void Frost::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                   DataStorage::PixelPlane& result)
{
    if (renderFrost(lastRun(), source, strokeMask, result, m_cache, &progress) == FrostOutcome::Cancelled)
        SetJobEnabled(false);
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
