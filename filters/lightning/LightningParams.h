#pragma once
// The lightning's record: the twelve values with the direction lines.

#include "filters/lightning/LightningDraw.h"
#include "filters/frame/EffectFieldTable.h"
#include "filters/files/Trunk.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace Zelto::Document::Filters {

constexpr int kLightningFieldCount = 12;

struct LightningParams : TableRecord<LightningParams>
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
    // The table: sameValues compares the twelve values (an invalid colour
    // differs from a valid one); readFrom and writeTo move them under the
    // script keys (colours as 0xAARRGGBB, an invalid colour as 0), absent
    // keys keeping the present values.
    using FieldList = ValueField<LightningParams>[kLightningFieldCount];
    static const FieldList& fields();
    bool operator==(const LightningParams& other) const { return lines == other.lines && sameValues(other); }
    bool operator!=(const LightningParams& other) const { return !(*this == other); }
    // What the bolt drawing takes of them: the lines and the values.
    std::vector<Bolt::Line> boltLines() const;
    Bolt::DrawValues drawValues() const;
};

// One row of the lightning's table, and the table in the order of
// LightningFields::Field (colours travel as integers).
using LightningField = ValueField<LightningParams>;
extern const LightningField kLightningFields[kLightningFieldCount];

} // namespace Zelto::Document::Filters
