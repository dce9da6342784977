// The ice's table: the record's rows, the panel's controls and the rows of
// the preset files, apart from the widgets and the render.

#include "filters/ice/Ice7.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kIceRows[IceFieldCount] = {
    numberRow("Amount", "aIc1", 0, 100, 45),
    numberRow("KIce", "aIc2", 1, 100, 60),
    numberRow("StarSize", "aIc4", 0, 100, 35),
    numberRow("KStar", "aIc5", 0, 100, 80),
    numberRow("Fork", "aIc6", 0, 100, 50),
    numberRow("StarDensity", "aIc7", 0, 100, 40),
    numberRow("FirDensity", "aIc8", 0, 100, 10),
    numberRow("KFir", "aIc9", 0, 100, 65),
    numberRow("Bending", "aIcA", 0, 100, 30),
    numberRow("Branch", "aIcC", 0, 100, 60),
    numberRow("Size", "aIcD", 0, 100, 60),
    numberRow("Glare", "aIcE", 0, 100, 80),
    numberRow("Parallel", "aIcI", 0, 100, 50),
    colourRow("IceColor", "aIcK", 0xFFEDEEFFu),
    colourRow("StarColor", "aIcL", 0xFFC8D2FFu),
    colourRow("FirColor", "aIcM", 0xFFA0D9FFu),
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
    static const MaskEffectSpec table = [] {
        MaskEffectSpec s = maskEffectTable<Ice7>("Ice7", kIceRows, kIceControls, 223);
        s.negativeAboveRange = true;
        return s;
    }();
    return table;
}

} // namespace Zelto::Document::Filters
