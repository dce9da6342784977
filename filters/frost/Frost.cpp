#include "filters/frost/Frost.h"

#include "gui/Param.h"

#include <iterator>

namespace Zelto {
namespace Document {
namespace Filters {

namespace {

// Panel order, top to bottom; the captions and tips are keys of the "Ice"
// translation context.
const MaskEffectControl kFrostControls[] = {
    {"vThickness", nullptr, FrostThickness, "Thickness", "ICE_THICKNESS_PARAM_HINT"},
    {"vFill", nullptr, FrostFill, "Fill", "ICE_FILL_PARAM_HINT"},
    {"vBranching", nullptr, FrostBranching, "Branching", "ICE_BRANCHING_PARAM_HINT"},
    {"vFreeze", nullptr, FrostFreeze, "Freeze", "FREEZE_PARAM_HINT"},
    {"vTransparency", nullptr, FrostTransparency, "Transparency", "TRANSPARENCY_PARAM_HINT"},
    {"vShadow", nullptr, FrostShadow, "Shadow", "SHADOW_PARAM_HINT"},
    {"vUniformity", nullptr, FrostUniformity, "Uniformity", "UNIFORMITY_PARAM_HINT"},
    {"vColor", "label1", FrostColor, "Color", "COLOR_PARAM_HINT"},
};

const MaskEffectGroup kFrostGroups[] = {
    {"iceForming", "Forming", "ICE_FORMING_GROUP_HINT", 0, 3},
    {"iceAttributes", "Attributes", "ICE_ATTRIBUTES_GROUP_HINT", 3, 5},
};

} // namespace

const MaskEffectSpec& Frost::effectSpec()
{
    static const MaskEffectSpec spec{kShortName,     kBuiltInPresets, "Ice",
                                     kFrostRows,     FrostFieldCount, kFrostControls,
                                     int(std::size(kFrostControls)), 177,
                                     kFrostGroups,   int(std::size(kFrostGroups))};
    return spec;
}

const ParamTable* Frost::presetParamTable()
{
    static const ParamTable table = MaskEffectShell::paramTable(effectSpec());
    return &table;
}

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
