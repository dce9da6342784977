#pragma once
// The snow's settings record: fifteen user parameters plus the fields the
// render derives from them or keeps fixed, in the order the document holder,
// presets and the render core share. Booleans sit in 32-bit fields and only
// their low byte counts.

#include <cstdint>

namespace Zelto::Document::Filters {

struct SnowSettings
{
    std::int32_t is_turn = 1;
    std::int32_t Saturation = 0;
    std::int32_t cold_color_opacity = 0;
    std::int32_t fog_use = 1;
    std::int32_t foggy_back_wavelength = 20;
    std::int32_t foggy_back_amplitude = 60;
    std::int32_t seed1 = 0;
    std::int32_t foggy_back_density = 100;
    std::int32_t foggy_back_height = 60;
    std::int32_t foggy_back_opacity = 60;
    std::int32_t random_wave_wavelength2 = 25;
    std::int32_t random_wave_amplitude2 = 80;
    std::int32_t seed2 = 0;
    std::int32_t AngleNoise = 133;
    std::int32_t Snfl_small_density = 100;
    std::int32_t random_wave_wavelength3 = 50;
    std::int32_t random_wave_amplitude3 = 80;
    std::int32_t seed3 = 0;
    std::int32_t AngleNoise3 = 133;
    std::int32_t Snfl_density3 = 100;
    std::int32_t random_wave_wavelength4 = 100;
    std::int32_t random_wave_amplitude4 = 80;
    std::int32_t seed4 = 0;
    std::int32_t AngleNoise4 = 133;
    std::int32_t Snfl_density4 = 100;
    std::int32_t fog_fore_side = 70;
    std::int32_t fog_fore_bottom = 70;
    std::int32_t fog_fore_top = 70;
    std::int32_t fog_fore_opacity = 60;
    std::int32_t fog_fore_seed = 0;
    std::int32_t fog_fore_cell = 20;
    std::int32_t fog_fore_stretch_x = 10;
    std::int32_t fog_fore_stretch_y = 10;
    std::int32_t fog_density = 100;
    std::int32_t near_flakes_wavelength = 50;
    std::int32_t near_flakes_amplitude = 80;
    std::int32_t near_flakes_seed = 0;
    std::int32_t near_flakes_clear = 20;
    std::int32_t near_flakes_density = 100;
    std::int32_t cold_soft_opacity = 0;
    std::int32_t orig_color_height = 50;
    std::int32_t orig_color_opacity = 0;

    static bool flag(std::int32_t field) { return (field & 0xff) != 0; }

    // Every field zero: the "no valid layer" marker of the render caches.
    static SnowSettings allZero();
    bool isAllZero() const;

    bool operator==(const SnowSettings& o) const;
    bool operator!=(const SnowSettings& o) const { return !(*this == o); }
};

static_assert(sizeof(SnowSettings) == 42 * sizeof(std::int32_t), "the record is 42 fields");

// The unit of current parameters, last-run parameters, presets and the
// document holder's payload.
struct SnowParamsRecord
{
    SnowSettings settings;
    std::int32_t strokesRevision = 0;

    bool operator==(const SnowParamsRecord& o) const
    {
        return settings == o.settings && strokesRevision == o.strokesRevision;
    }
    bool operator!=(const SnowParamsRecord& o) const { return !(*this == o); }
};

// Copies and computes the fields that follow from the fifteen parameters.
void deriveSnowSettings(SnowSettings& s);

// Saturation becomes its absolute value capped at 100; every other integer
// field is held inside its range; booleans are left alone.
void clampSnowSettings(SnowSettings& s);

// Whether two records give the same picture: fields of switched-off layers
// are not compared.
bool snowSettingsEquivalent(const SnowSettings& a, const SnowSettings& b);

// The settings under which the result is a plain copy of the source.
bool snowSettingsNeutral(const SnowSettings& s);

} // namespace Zelto::Document::Filters
