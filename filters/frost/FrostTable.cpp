// The frost's table: the record's rows, the panel's controls and groups and
// the rows of the preset files, apart from the widgets and the render.

#include "filters/frost/Frost.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kFrostRows[FrostFieldCount] = {
    numberRow("Thickness", "aFr1", 0, 100, 40),
    numberRow("Fill", "aFr2", 0, 100, 40),
    numberRow("Branching", "aFr3", 0, 100, 25), // the panel starts at 1
    numberRow("Freeze", "aFr4", 0, 100, 40),
    numberRow("Transparency", "aFr5", 0, 100, 10),
    numberRow("Shadow", "aFr6", 0, 100, 50),
    numberRow("Uniformity", "aFr7", 0, 100, 50),
    colourRow("Color", "aFr8", 0xFFE6E6FFu),
};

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
    static const MaskEffectSpec table = maskEffectTable<Frost>("Ice", kFrostRows, kFrostControls, 177, kFrostGroups);
    return table;
}

} // namespace Zelto::Document::Filters
