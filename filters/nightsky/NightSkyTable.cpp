// The night sky's table: the record's rows and the rows of the preset
// files, apart from the widgets and the render.

#include "filters/nightsky/NightSky.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kNightSkyRows[NightSkyFieldCount] = {
    {"BaseColor", fourCharCode("aSt1"), 4, 0, 0, std::int32_t(0xFFFFFFFFu), true, MaskRowText::OpaqueColourName},
    {"UseStars", fourCharCode("aSt2"), 3, 0, 1, 1, false, MaskRowText::Flag},
    {"UseNebulas", fourCharCode("aSt3"), 3, 0, 1, 1, false, MaskRowText::Flag},
    {"UseShoots", fourCharCode("aSt4"), 3, 0, 1, 0, false, MaskRowText::Flag},
    {"UseMeteors", fourCharCode("aSt5"), 3, 0, 1, 0, false, MaskRowText::Flag},
    {"BaseDimming", fourCharCode("aStA"), 1, 0, 100, 50, false},
    {"StarColor", fourCharCode("aSt6"), 4, 0, 0, 0, true, MaskRowText::ColourName},
    {"StarColorDev", fourCharCode("aSt7"), 1, 0, 100, 0, false},
    {"StarSize", fourCharCode("aSt8"), 1, 10, 100, 40, false},
    {"StarDensity", fourCharCode("aSt9"), 1, 1, 100, 20, false},
    {"StarUseRays", fourCharCode("aStB"), 3, 0, 1, 0, false, MaskRowText::Flag},
    {"StarRayRadius", fourCharCode("aStC"), 1, 20, 100, 50, false},
    {"StarRndSeed", fourCharCode("aStW"), 1, 0, 9999, 0, false},
    {"NebulaColor", fourCharCode("aStS"), 4, 0, 0, 0, true, MaskRowText::ColourName},
    {"NebulaColorDev", fourCharCode("aStT"), 1, 0, 100, 0, false},
    {"NebulaSpread", fourCharCode("aStD"), 1, 0, 100, 18, false},
    {"NebulaAmount", fourCharCode("aStE"), 1, 0, 100, 24, false},
    {"NebulaDeform", fourCharCode("aStF"), 1, 0, 100, 15, false},
    {"NebulaBright", fourCharCode("aStG"), 1, 1, 100, 50, false},
    {"NebulaRndSeed", fourCharCode("aStX"), 1, 0, 9999, 0, false},
    {"ShootColor", fourCharCode("aStH"), 4, 0, 0, 0, true, MaskRowText::ColourName},
    {"ShootColorDev", fourCharCode("aStI"), 1, 0, 100, 0, false},
    // The clamp lets 0 through; the panel row starts at 1.
    {"ShootSize", fourCharCode("aStJ"), 1, 0, 100, 50, false},
    {"ShootElongate", fourCharCode("aStU"), 1, -50, 100, 0, false},
    {"ShootDensity", fourCharCode("aStK"), 1, 1, 100, 20, false},
    {"ShootAngle", fourCharCode("aStL"), 1, -90, 90, -10, false},
    {"ShootRndSeed", fourCharCode("aStY"), 1, 0, 9999, 0, false},
    {"MeteorColor", fourCharCode("aStM"), 4, 0, 0, 0, true, MaskRowText::ColourName},
    {"MeteorColorDev", fourCharCode("aStN"), 1, 0, 100, 4, false},
    {"MeteorSize", fourCharCode("aStO"), 1, 10, 100, 26, false},
    {"MeteorElongate", fourCharCode("aStV"), 1, -50, 100, 0, false},
    {"MeteorDensity", fourCharCode("aStP"), 1, 1, 100, 25, false},
    {"MeteorAngle", fourCharCode("aStQ"), 1, -180, 180, -45, false},
    {"MeteorRndSeed", fourCharCode("aStZ"), 1, 0, 9999, 0, false},
};

bool nightSkyParamsDiffer(const MaskEffectParams& a, const MaskEffectParams& b)
{
    if (a.values.size() != NightSkyFieldCount || b.values.size() != NightSkyFieldCount)
        return a.values != b.values || a.revision != b.revision;
    const std::int32_t* x = a.values.data();
    const std::int32_t* y = b.values.data();
    auto same = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (x[i] != y[i])
                return false;
        return true;
    };
    if (x[NsBaseColor] != y[NsBaseColor] || x[NsDimming] != y[NsDimming] || x[NsUseStars] != y[NsUseStars])
        return true;
    if (x[NsUseStars] &&
        (!same(NsStarColor, NsStarDensity) || x[NsStarUseRays] != y[NsStarUseRays] ||
         (x[NsStarUseRays] && x[NsStarRayRadius] != y[NsStarRayRadius]) || x[NsStarRndSeed] != y[NsStarRndSeed]))
        return true;
    const int groups[3][3] = {{NsUseNebulas, NsNebulaColor, NsNebulaRndSeed},
                              {NsUseShoots, NsShootColor, NsShootRndSeed},
                              {NsUseMeteors, NsMeteorColor, NsMeteorRndSeed}};
    for (const auto& g : groups) {
        if (x[g[0]] != y[g[0]])
            return true;
        if (x[g[0]] && !same(g[1], g[2]))
            return true;
    }
    return a.revision != b.revision;
}

const MaskEffectSpec& NightSky::effectSpec()
{
    // The night sky builds its tabbed panel itself.
    static const MaskEffectSpec spec = [] {
        MaskEffectSpec s = maskEffectSpec<NightSky>("NightSky", kNightSkyRows, 262);
        s.missingKeyKeepsValue = true;
        s.paramSetOverDefaults = true;
        s.missingPresetsRow = "ZELTO Default";
        s.paramsDiffer = nightSkyParamsDiffer;
        return s;
    }();
    return spec;
}

const ParamTable* NightSky::presetParamTable()
{
    static const ParamTable table = [] {
        ParamTable t = MaskEffectShell::paramTable(effectSpec());
        // The table names the fading by its field; only its settings key
        // is "BaseDimming".
        t[NsDimming].name = "Dimming";
        return t;
    }();
    return &table;
}

} // namespace Zelto::Document::Filters
