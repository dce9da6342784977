// The night sky's table: the record's rows and the rows of the preset
// files, apart from the widgets and the render.

#include "filters/nightsky/NightSky.h"

namespace Zelto::Document::Filters {

const MaskEffectRow kNightSkyRows[NightSkyFieldCount] = {
    namedColourRow("BaseColor", "aSt1", 0xFFFFFFFFu, MaskRowText::OpaqueColourName),
    flagRow("UseStars", "aSt2", 1),
    flagRow("UseNebulas", "aSt3", 1),
    flagRow("UseShoots", "aSt4", 0),
    flagRow("UseMeteors", "aSt5", 0),
    numberRow("BaseDimming", "aStA", 0, 100, 50),
    namedColourRow("StarColor", "aSt6", 0),
    numberRow("StarColorDev", "aSt7", 0, 100, 0),
    numberRow("StarSize", "aSt8", 10, 100, 40),
    numberRow("StarDensity", "aSt9", 1, 100, 20),
    flagRow("StarUseRays", "aStB", 0),
    numberRow("StarRayRadius", "aStC", 20, 100, 50),
    numberRow("StarRndSeed", "aStW", 0, 9999, 0),
    namedColourRow("NebulaColor", "aStS", 0),
    numberRow("NebulaColorDev", "aStT", 0, 100, 0),
    numberRow("NebulaSpread", "aStD", 0, 100, 18),
    numberRow("NebulaAmount", "aStE", 0, 100, 24),
    numberRow("NebulaDeform", "aStF", 0, 100, 15),
    numberRow("NebulaBright", "aStG", 1, 100, 50),
    numberRow("NebulaRndSeed", "aStX", 0, 9999, 0),
    namedColourRow("ShootColor", "aStH", 0),
    numberRow("ShootColorDev", "aStI", 0, 100, 0),
    // The clamp lets 0 through; the panel row starts at 1.
    numberRow("ShootSize", "aStJ", 0, 100, 50),
    numberRow("ShootElongate", "aStU", -50, 100, 0),
    numberRow("ShootDensity", "aStK", 1, 100, 20),
    numberRow("ShootAngle", "aStL", -90, 90, -10),
    numberRow("ShootRndSeed", "aStY", 0, 9999, 0),
    namedColourRow("MeteorColor", "aStM", 0),
    numberRow("MeteorColorDev", "aStN", 0, 100, 4),
    numberRow("MeteorSize", "aStO", 10, 100, 26),
    numberRow("MeteorElongate", "aStV", -50, 100, 0),
    numberRow("MeteorDensity", "aStP", 1, 100, 25),
    numberRow("MeteorAngle", "aStQ", -180, 180, -45),
    numberRow("MeteorRndSeed", "aStZ", 0, 9999, 0),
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
    static const MaskEffectSpec table = [] {
        MaskEffectSpec s = maskEffectTable<NightSky>("NightSky", kNightSkyRows, 262);
        s.missingKeyKeepsValue = true;
        s.paramSetOverDefaults = true;
        s.missingPresetsRow = "ZELTO Default";
        s.paramsDiffer = nightSkyParamsDiffer;
        return s;
    }();
    return table;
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
