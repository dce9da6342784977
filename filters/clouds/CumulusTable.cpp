// The clouds' table: the record's rows, the panel's controls and the rows
// of the preset files, apart from the widgets and the render.

#include "filters/clouds/Cumulus.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kCumulusRows[CumulusFieldCount] = {
    {"Layer", fourCharCode("aCu1"), 1, 1, 20, 5, false},
    {"Edge", fourCharCode("aCu2"), 1, 0, 30, 15, false},
    {"Smoothness", fourCharCode("aCu3"), 1, 0, 50, 7, false},
    {"Relief", fourCharCode("aCu4"), 1, 1, 100, 40, false},
    {"Transparency", fourCharCode("aCu5"), 1, 0, 100, 50, false},
    {"SizeNoise", fourCharCode("aCu6"), 1, 1, 100, 50, false},
    {"Color", fourCharCode("aCu7"), 1, 0, 0, std::int32_t(0xFFFFFFFFu), true},
};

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
    static const MaskEffectSpec spec = maskEffectSpec<Cumulus>("Cumulus", kCumulusRows, kCumulusControls, 137);
    return spec;
}

} // namespace Zelto::Document::Filters
