// The rain's table: the record's rows, the panel's controls and the rows of
// the preset files, apart from the widgets and the render.

#include "filters/rain/Rain.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kRainRows[RainFieldCount] = {
    {"Den", fourCharCode("aRn1"), 1, 0, 20, 5, false},
    {"LineRain", fourCharCode("aRn2"), 1, 0, 100, 12, false},
    {"SizeRain", fourCharCode("aRn3"), kRealRowType, 10, 1000, 100, false},
    {"Angle", fourCharCode("aRn4"), 1, 0, 180, 100, false},
    {"Dev", fourCharCode("aRn5"), 1, 0, 90, 10, false},
    {"SigmaI", fourCharCode("aRn6"), 1, 0, 100, 50, false},
};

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
    static const MaskEffectSpec spec = maskEffectSpec<Rain>("Rain", kRainRows, kRainControls, 92);
    return spec;
}

} // namespace Zelto::Document::Filters
