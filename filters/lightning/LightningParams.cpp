// The lightning's parameter record: defaults, validation, the parameter
// table and parameter sets, apart from the panel and the render.

#include "filters/lightning/Lightning.h"
#include "filters/lightning/LightningFields.h"

#include "RPC/ParamSet.h"

#include <algorithm>

namespace Zelto::Document::Filters {

using namespace LightningFields;

namespace {

constexpr std::uint64_t key4(char a, char b, char c, char d)
{
    return (std::uint64_t(std::uint8_t(a)) << 24) | (std::uint64_t(std::uint8_t(b)) << 16) |
           (std::uint64_t(std::uint8_t(c)) << 8) | std::uint64_t(std::uint8_t(d));
}

} // namespace

LightningParams LightningParams::defaults()
{
    LightningParams p;
    p.Color = QColor::fromRgba(0xFFFFFFFFu);
    p.GlowColor = QColor::fromRgba(0u);
    return p;
}

void LightningParams::validate()
{
    Size = std::clamp(Size, 1, 100);
    Branching = std::clamp(Branching, 1, 100);
    Sigma = std::clamp(Sigma, 0, 40);
    Halo = std::clamp(Halo, 0, 40);
    Curvature = std::clamp(Curvature, 0, 100);
    BrCurvature = std::clamp(BrCurvature, 0, 100);
    Attenuation = std::clamp(Attenuation, 1, 100);
    RandomSeed = std::clamp(RandomSeed, 0, 9999);
}

bool LightningParams::sameValues(const LightningParams& o) const
{
    return Size == o.Size && Branching == o.Branching && Sigma == o.Sigma && Halo == o.Halo &&
           Curvature == o.Curvature && BrCurvature == o.BrCurvature && Attenuation == o.Attenuation &&
           Color == o.Color && StrikeType == o.StrikeType && GlowType == o.GlowType && GlowColor == o.GlowColor &&
           RandomSeed == o.RandomSeed;
}

void LightningParams::readFrom(const ParamSet& set)
{
    const ParamTable& t = *Lightning::paramTable();
    Size = set.getInt(t[FSize].key, Size);
    Branching = set.getInt(t[FBranching].key, Branching);
    Sigma = set.getInt(t[FSigma].key, Sigma);
    Halo = set.getInt(t[FHalo].key, Halo);
    Curvature = set.getInt(t[FCurvature].key, Curvature);
    BrCurvature = set.getInt(t[FBrCurvature].key, BrCurvature);
    Attenuation = set.getInt(t[FAttenuation].key, Attenuation);
    Color = QColor::fromRgba(set.getUInt(t[FColor].key, rgbaOf(Color)));
    StrikeType = set.getBool(t[FStrikeType].key, StrikeType);
    GlowType = set.getBool(t[FGlowType].key, GlowType);
    GlowColor = QColor::fromRgba(set.getUInt(t[FGlowColor].key, rgbaOf(GlowColor)));
    RandomSeed = set.getInt(t[FRandomSeed].key, RandomSeed);
}

void LightningParams::writeTo(ParamSet& set) const
{
    const ParamTable& t = *Lightning::paramTable();
    set.setInt(t[FSize].key, Size);
    set.setInt(t[FBranching].key, Branching);
    set.setInt(t[FSigma].key, Sigma);
    set.setInt(t[FHalo].key, Halo);
    set.setInt(t[FCurvature].key, Curvature);
    set.setInt(t[FBrCurvature].key, BrCurvature);
    set.setInt(t[FAttenuation].key, Attenuation);
    set.setUInt(t[FColor].key, rgbaOf(Color));
    set.setBool(t[FStrikeType].key, StrikeType);
    set.setBool(t[FGlowType].key, GlowType);
    set.setUInt(t[FGlowColor].key, rgbaOf(GlowColor));
    set.setInt(t[FRandomSeed].key, RandomSeed);
}

const ParamTable* Lightning::paramTable()
{
    static const ParamTable table = {
        {"Size", key4('a', 'L', 'i', '1'), ParamInt},
        {"Branching", key4('a', 'L', 'i', '2'), ParamInt},
        {"Sigma", key4('a', 'L', 'i', '3'), ParamInt},
        {"Halo", key4('a', 'L', 'i', '4'), ParamInt},
        {"Curvature", key4('a', 'L', 'i', '5'), ParamInt},
        {"BrCurvature", key4('a', 'L', 'i', '6'), ParamInt},
        {"Attenuation", key4('a', 'L', 'i', '7'), ParamInt},
        {"Color", key4('a', 'L', 'i', '8'), ParamInt},
        {"StrikeType", key4('a', 'L', 'i', '9'), ParamBool},
        {"GlowType", key4('a', 'L', 'i', 'A'), ParamBool},
        {"GlowColor", key4('a', 'L', 'i', 'B'), ParamInt},
        {"RandomSeed", key4('a', 'L', 'i', 'C'), ParamInt},
    };
    return &table;
}

} // namespace Zelto::Document::Filters
