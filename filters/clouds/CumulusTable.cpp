// The clouds' table: the record's rows, the panel's controls and the rows
// of the preset files, apart from the widgets and the render.

#include "filters/clouds/Cumulus.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kCumulusRows[CumulusFieldCount] = {
    numberRow("Layer", "aCu1", 1, 20, 5),
    numberRow("Edge", "aCu2", 0, 30, 15),
    numberRow("Smoothness", "aCu3", 0, 50, 7),
    numberRow("Relief", "aCu4", 1, 100, 40),
    numberRow("Transparency", "aCu5", 0, 100, 50),
    numberRow("SizeNoise", "aCu6", 1, 100, 50),
    colourRow("Color", "aCu7", 0xFFFFFFFFu),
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
    static const MaskEffectSpec table = maskEffectTable<Cumulus>("Cumulus", kCumulusRows, kCumulusControls, 137);
    return table;
}

} // namespace Zelto::Document::Filters
