// The ice's table: the record's rows, the panel's controls and the rows of
// the preset files, apart from the widgets and the render.

#include "filters/ice/Ice7.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kIceRows[IceFieldCount] = {
    {"Amount", fourCharCode("aIc1"), 1, 0, 100, 45, false},
    {"KIce", fourCharCode("aIc2"), 1, 1, 100, 60, false},
    {"StarSize", fourCharCode("aIc4"), 1, 0, 100, 35, false},
    {"KStar", fourCharCode("aIc5"), 1, 0, 100, 80, false},
    {"Fork", fourCharCode("aIc6"), 1, 0, 100, 50, false},
    {"StarDensity", fourCharCode("aIc7"), 1, 0, 100, 40, false},
    {"FirDensity", fourCharCode("aIc8"), 1, 0, 100, 10, false},
    {"KFir", fourCharCode("aIc9"), 1, 0, 100, 65, false},
    {"Bending", fourCharCode("aIcA"), 1, 0, 100, 30, false},
    {"Branch", fourCharCode("aIcC"), 1, 0, 100, 60, false},
    {"Size", fourCharCode("aIcD"), 1, 0, 100, 60, false},
    {"Glare", fourCharCode("aIcE"), 1, 0, 100, 80, false},
    {"Parallel", fourCharCode("aIcI"), 1, 0, 100, 50, false},
    {"IceColor", fourCharCode("aIcK"), 1, 0, 0, std::int32_t(0xFFEDEEFFu), true},
    {"StarColor", fourCharCode("aIcL"), 1, 0, 0, std::int32_t(0xFFC8D2FFu), true},
    {"FirColor", fourCharCode("aIcM"), 1, 0, 0, std::int32_t(0xFFA0D9FFu), true},
};

namespace {

// The panel's controls: the four rows and colour above the tabs, then the
// needles' page, then the feathers' page. Captions and tips are keys of
// the "Ice7" translation context.
const MaskEffectControl kIceControls[] = {
    {"vAmount", nullptr, IceAmount, "Relief", "ICE7_IceRelief_HINT"},
    {"vParallel", nullptr, IceParallel, "Illuminance", "ICE7_IceIlluminance_HINT"},
    {"vGlare", nullptr, IceGlare, "Glare", "ICE7_IceGlare_HINT"},
    {"vKIce", nullptr, IceKIce, "Transparency", "ICE7_IceTransparency_HINT"},
    {"vIceColor", "label1", IceIceColor, "Color", "ICE7_IceColor_HINT"},
    {"vStarDensity", nullptr, IceStarDensity, "Density", "ICE7_StarDensity_HINT"},
    {"vStarSize", nullptr, IceStarSize, "Max Length", "ICE7_StarMaxLength_HINT"},
    {"vFork", nullptr, IceFork, "Branching", "ICE7_StarBranching_HINT"},
    {"vKStar", nullptr, IceKStar, "Transparency", "ICE7_StarTransparency_HINT"},
    {"vStarColor", "label2", IceStarColor, "Color", "ICE7_StarColor_HINT"},
    {"vFirDensity", nullptr, IceFirDensity, "Density", "ICE7_FirDensity_HINT"},
    {"vSize", nullptr, IceSize, "Size", "ICE7_FirSize_HINT"},
    {"vBranch", nullptr, IceBranch, "Thickness", "ICE7_FirThickness_HINT"},
    {"vBending", nullptr, IceBending, "Curvature", "ICE7_FirCurvature_HINT"},
    {"vKFir", nullptr, IceKFir, "Transparency", "ICE7_FirTransparency_HINT"},
    {"vFirColor", "label3", IceFirColor, "Color", "ICE7_FirColor_HINT"},
};

} // namespace

const MaskEffectSpec& Ice7::effectSpec()
{
    static const MaskEffectSpec spec = [] {
        MaskEffectSpec s = maskEffectSpec<Ice7>("Ice7", kIceRows, kIceControls, 223);
        s.negativeAboveRange = true;
        return s;
    }();
    return spec;
}

} // namespace Zelto::Document::Filters
