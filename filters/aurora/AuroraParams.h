#pragma once
// The aurora's parameter block: its direction lines and 15 values, their
// validation, and the one table that names every value for the settings,
// the presets, the scripting keys and the panel.

#include "filters/frame/EffectFieldTable.h"
#include "filters/files/EffectTable.h"
#include "filters/files/Trunk.h"

#include <array>
#include <cstdint>

namespace Zelto::Document::Filters {

constexpr int kAuroraFieldCount = 15;

struct AuroraParams : TableRecord<AuroraParams>
{
    TrunkList trunks;
    std::int32_t FractRed = 16;
    std::int32_t FractGreen = 56;
    std::int32_t FractBlue = 28;
    bool ColorInv = false;
    std::int32_t ColorMix = 40;
    std::int32_t Glow = 30;
    std::int32_t Bright = 10;
    std::int32_t Rate = 10;
    std::int32_t SigmaXGlow = 24;
    std::int32_t SigmaX = 45;
    std::int32_t SigmaY = 40;
    std::int32_t Len = 50;
    std::int32_t Geom = 0;
    std::int32_t Deg = 50;
    std::int32_t BlendMode = 1;

    // A block without lines holding the 15 values in table order
    // (FractRed .. BlendMode, then ColorInv as 0 or 1).
    static AuroraParams fromValues(const std::array<std::int32_t, 15>& values);
    std::array<std::int32_t, 15> values() const;

    // The table; sameValues and copyValues take the 15 values only.
    using FieldList = ValueField<AuroraParams>[kAuroraFieldCount];
    static const FieldList& fields();

    // Lines (in order) and values.
    bool operator==(const AuroraParams& other) const { return trunks == other.trunks && sameValues(other); }
    bool operator!=(const AuroraParams& other) const { return !(*this == other); }

    // Clamps every value to its range; the blue share always follows from
    // the other two, so the three add up to 100.
    void validate();

    // readFrom: a preset record without a key keeps the record before it.
    // Missing keys give the table defaults; the values are validated.
    void readSettings(ISettings* settings, const QString& group);
};

// One row of the aurora's table, and the table in order FractRed .. BlendMode, then ColorInv.
using AuroraField = ValueField<AuroraParams>;
extern const AuroraField kAuroraFields[kAuroraFieldCount];

} // namespace Zelto::Document::Filters
