#include "filters/clouds/Cumulus.h"

namespace Zelto {
namespace Document {
namespace Filters {

namespace {

// Panel order, top to bottom; the captions and tips are keys of the
// "Cumulus" translation context.
const MaskEffectControl kCumulusControls[] = {
    {"vSizeNoise", nullptr, CumulusSizeNoise, "Size", "SIZE_PARAM_HINT"},
    {"vLayer", nullptr, CumulusLayer, "Cloudiness", "CLOUDINESS_PARAM_HINT"},
    {"vRelief", nullptr, CumulusRelief, "Contrast", "CONTRAST_PARAM_HINT"},
    {"vClarity", nullptr, CumulusTransparency, "Transparency", "TRANSPARENCY_WATER_PARAM_HINT"},
    {"vSmoothness", nullptr, CumulusSmoothness, "Smoothness", "SMOOTHNESS_LENGTH_PARAM_HINT"},
    {"vEdge", nullptr, CumulusEdge, "Boundary", "BOUNDARY_HEIGHT_PARAM_HINT"},
    {"vColor", "label1", CumulusColor, "Color", "COLOR_PARAM_HINT"},
};

} // namespace

const MaskEffectSpec& Cumulus::effectSpec()
{
    static const MaskEffectSpec spec{kShortName,        kBuiltInPresets,  "Cumulus",
                                     kCumulusRows,      CumulusFieldCount, kCumulusControls,
                                     int(std::size(kCumulusControls)), 137};
    return spec;
}

const ParamTable* Cumulus::presetParamTable()
{
    static const ParamTable table = MaskEffectShell::paramTable(effectSpec());
    return &table;
}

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
