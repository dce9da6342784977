// The fire's table: the shell's rows made from the record's table, the
// panel's controls and the rows of the preset files, apart from the widgets.

#include "filters/fire/Fire.h"

#include <vector>

namespace Zelto::Document::Filters {

namespace {

// The shell's rows, made from the record's table so that names, codes,
// ranges and defaults have one home. Every row, Color included, is an
// integer: Color is a hue turn, not a colour.
const std::vector<MaskEffectRow>& fireRows()
{
    static const std::vector<MaskEffectRow> rows = [] {
        std::vector<MaskEffectRow> r;
        for (const FireField& f : kFireFields)
            r.push_back({f.name, f.code, ParamInt, f.minimum, f.maximum, f.defaultValue, false});
        return r;
    }();
    return rows;
}

// Panel order, top to bottom; the captions and tips are keys of the "Fire"
// translation context.
const MaskEffectControl kFireControls[] = {
    {"vFlames", nullptr, FireFlames, "Flames", "FLAMES_PARAM_HINT"},
    {"vWide", nullptr, FireWide, "Wide", "WIDE_PARAM_HINT"},
    {"vHeight", nullptr, FireHeight, "Height", "HEIGHT_PARAM_HINT"},
    {"vBlurX", nullptr, FireBlurX, "BlurX", "BLURX_PARAM_HINT"},
    {"vShiftX", nullptr, FireShiftX, "Distortion", "DISTORTION_PARAM_HINT"},
    {"vTransparency", nullptr, FireTransparency, "Transparency", "TRANSPARENCY_PARAM_HINT"},
    {"vColor", nullptr, FireColor, "Color", "Color_PARAM_HINT"},
};

} // namespace

const MaskEffectSpec& Fire::effectSpec()
{
    static const MaskEffectSpec table = maskEffectTable<Fire>("Fire", fireRows(), kFireControls, 118);
    return table;
}

} // namespace Zelto::Document::Filters
