#pragma once
// The lightning's parameter rows by place, and a colour as the record's
// tables and settings keep it; shared by the record and the effect.

#include <QColor>

#include <cstdint>

namespace Zelto::Document::Filters {
namespace LightningFields {

// The rows in table order with the field each one edits.
enum Field { FSize, FBranching, FSigma, FHalo, FCurvature, FBrCurvature, FAttenuation, FColor, FStrikeType,
             FGlowType, FGlowColor, FRandomSeed };

inline std::uint32_t rgbaOf(const QColor& c)
{
    return c.isValid() ? std::uint32_t(c.rgba()) : 0u;
}

} // namespace LightningFields
} // namespace Zelto::Document::Filters
