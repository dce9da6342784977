// The rain's table: the record's rows, the panel's controls and the rows of
// the preset files, apart from the widgets and the render.

#include "filters/rain/Rain.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kRainRows[RainFieldCount] = {
    numberRow("Den", "aRn1", 0, 20, 5),
    numberRow("LineRain", "aRn2", 0, 100, 12),
    realRow("SizeRain", "aRn3", 10, 1000, 100),
    numberRow("Angle", "aRn4", 0, 180, 100),
    numberRow("Dev", "aRn5", 0, 90, 10),
    numberRow("SigmaI", "aRn6", 0, 100, 50),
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
    static const MaskEffectSpec table = maskEffectTable<Rain>("Rain", kRainRows, kRainControls, 92);
    return table;
}

} // namespace Zelto::Document::Filters
