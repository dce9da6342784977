#pragma once
// The lightning's record: the twelve values with the direction lines.

#include "filters/lightning/LightningDraw.h"
#include "filters/Trunk.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace Zelto {
class ParamSet;
}

namespace Zelto::Document::Filters {

struct LightningParams
{
    TrunkList lines;
    std::int32_t Size = 60;
    std::int32_t Branching = 40;
    std::int32_t Sigma = 18;
    std::int32_t Halo = 14;
    std::int32_t Curvature = 85;
    std::int32_t BrCurvature = 66;
    std::int32_t Attenuation = 70;
    QColor Color;
    bool StrikeType = true;
    bool GlowType = true;
    QColor GlowColor;
    std::int32_t RandomSeed = 0;

    // The settings defaults, no lines.
    static LightningParams defaults();
    // Clamps the integers to their ranges; colours, flags and lines stay.
    void validate();
    // The twelve values (colours as 0xAARRGGBB, an invalid colour as 0).
    bool sameValues(const LightningParams& other) const;
    bool operator==(const LightningParams& other) const { return lines == other.lines && sameValues(other); }
    bool operator!=(const LightningParams& other) const { return !(*this == other); }
    // The twelve values under the script keys; absent keys keep the
    // present values.
    void readFrom(const ParamSet& set);
    void writeTo(ParamSet& set) const;
    // What the bolt drawing takes of them: the lines and the values.
    std::vector<Bolt::Line> boltLines() const;
    Bolt::DrawValues drawValues() const;
};

} // namespace Zelto::Document::Filters
