#pragma once
// The fire's parameter record: seven values in table order and the stroke
// revision, with the table that gives each value its name (also the
// settings key), four-character code, range and default.

#include <cstdint>

namespace Zelto::Document::Filters {

struct FireParams
{
    std::int32_t Flames = 50;
    std::int32_t Wide = 15;
    std::int32_t Height = 125;
    std::int32_t BlurX = 20;
    std::int32_t ShiftX = 70;
    std::int32_t Transparency = 0;
    std::int32_t Color = 0;
    // Stroke revision: no parameter, never saved in settings, 0 in presets;
    // a new stroke changes it and so forces a new render.
    std::int32_t revision = 0;

    // Limits every value to its range (revision stays).
    void validate();

    bool operator==(const FireParams& o) const
    {
        return Flames == o.Flames && Wide == o.Wide && Height == o.Height && BlurX == o.BlurX &&
               ShiftX == o.ShiftX && Transparency == o.Transparency && Color == o.Color &&
               revision == o.revision;
    }
    bool operator!=(const FireParams& o) const { return !(*this == o); }
};

// One row of the fire's parameter table; every value is an integer.
struct FireField
{
    const char* name;
    std::uint64_t code;
    std::int32_t FireParams::*value;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t defaultValue;
};

constexpr int kFireFieldCount = 7;
// In record order: Flames, Wide, Height, BlurX, ShiftX, Transparency, Color.
extern const FireField kFireFields[kFireFieldCount];

// The fields' places in the table and in the shell's record.
enum FireRow
{
    FireFlames,
    FireWide,
    FireHeight,
    FireBlurX,
    FireShiftX,
    FireTransparency,
    FireColor
};

} // namespace Zelto::Document::Filters
