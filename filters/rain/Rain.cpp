#include "filters/rain/Rain.h"

namespace Zelto {
namespace Document {
namespace Filters {

namespace {

// Panel order, top to bottom; the captions and tips are keys of the "Rain"
// translation context.
const MaskEffectControl kRainControls[] = {
    {"vDen", nullptr, RainDen, "Density", "DENSITY_PARAM_HINT"},
    {"vLineRain", nullptr, RainLineRain, "Length", "LENGTH_PARAM_HINT"},
    {"vSizeRain", nullptr, RainSizeRain, "Scale", "SCALE_PARAM_HINT"},
    {"vAngle", nullptr, RainAngle, "Angle", "ANGLE_PARAM_HINT"},
    {"vDev", nullptr, RainDev, "Dispersion", "DISPERTION_PARAM_HINT"},
    {"vSigmaI", nullptr, RainSigmaI, "Transparency", "TRANSPARENCY_PARAM_HINT"},
};

} // namespace

const MaskEffectSpec& Rain::effectSpec()
{
    static const MaskEffectSpec spec{kShortName,     kBuiltInPresets, "Rain",
                                     kRainRows,      RainFieldCount,  kRainControls,
                                     int(std::size(kRainControls)), 92};
    return spec;
}

const ParamTable* Rain::presetParamTable()
{
    static const ParamTable table = MaskEffectShell::paramTable(effectSpec());
    return &table;
}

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
