#include "filters/snow/SnowSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelto::Document::Filters {

SnowSettings SnowSettings::allZero()
{
    SnowSettings s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    return s;
}

bool SnowSettings::isAllZero() const
{
    return *this == allZero();
}

bool SnowSettings::operator==(const SnowSettings& o) const
{
    return std::memcmp(this, &o, sizeof o) == 0;
}

void deriveSnowSettings(SnowSettings& s)
{
    s.foggy_back_amplitude = s.foggy_back_opacity;
    s.seed1 = s.seed3 = s.seed4 = s.fog_fore_seed = s.near_flakes_seed = s.seed2;
    s.AngleNoise3 = s.AngleNoise4 = s.AngleNoise;
    s.Snfl_density3 = s.Snfl_density4 = s.near_flakes_density = s.Snfl_small_density;
    s.near_flakes_amplitude = s.random_wave_amplitude3;
    // Held to its range first: the clamp would bring the results there
    // anyway, and a wild value must not overflow the conversions below.
    const std::int32_t wavelength = std::min(std::max(s.random_wave_wavelength2, 20), 30);
    const float w = float(wavelength - 20) / 10.0f;
    // Nearest integer, halves upward.
    s.random_wave_wavelength3 = int(std::floor(40.0f * w + 0.5f)) + 30;
    s.random_wave_wavelength4 = int(std::floor(60.0f * w + 0.5f)) + 70;
    s.near_flakes_wavelength = int(std::floor(40.0f * w + 0.5f)) + 30;
}

namespace {
void hold(std::int32_t& v, std::int32_t lo, std::int32_t hi)
{
    v = std::min(std::max(v, lo), hi);
}
} // namespace

void clampSnowSettings(SnowSettings& s)
{
    // Negating INT_MIN would overflow; it is far below the range anyway.
    s.Saturation = s.Saturation < 0 ? (s.Saturation < -100 ? 100 : -s.Saturation) : s.Saturation;
    hold(s.Saturation, 0, 100);
    hold(s.cold_color_opacity, 0, 100);
    hold(s.foggy_back_wavelength, 15, 20);
    hold(s.foggy_back_amplitude, 0, 100);
    hold(s.seed1, 0, 9999);
    hold(s.foggy_back_density, 50, 100);
    hold(s.foggy_back_height, 40, 80);
    hold(s.foggy_back_opacity, 0, 80);
    hold(s.random_wave_wavelength2, 20, 30);
    hold(s.random_wave_amplitude2, 0, 100);
    hold(s.seed2, 0, 9999);
    hold(s.AngleNoise, 0, 180);
    hold(s.Snfl_small_density, 80, 120);
    hold(s.random_wave_wavelength3, 30, 70);
    hold(s.random_wave_amplitude3, 0, 100);
    hold(s.seed3, 0, 9999);
    hold(s.AngleNoise3, 0, 180);
    hold(s.Snfl_density3, 80, 120);
    hold(s.random_wave_wavelength4, 70, 120);
    hold(s.random_wave_amplitude4, 0, 100);
    hold(s.seed4, 0, 9999);
    hold(s.AngleNoise4, 0, 180);
    hold(s.Snfl_density4, 80, 120);
    hold(s.fog_fore_side, 40, 100);
    hold(s.fog_fore_bottom, 40, 100);
    hold(s.fog_fore_top, 40, 100);
    hold(s.fog_fore_opacity, 0, 80);
    hold(s.fog_fore_seed, 0, 9999);
    hold(s.fog_fore_cell, 10, 40);
    hold(s.fog_fore_stretch_x, 10, 20);
    hold(s.fog_fore_stretch_y, 10, 20);
    hold(s.fog_density, 50, 100);
    hold(s.near_flakes_wavelength, 30, 70);
    hold(s.near_flakes_amplitude, 0, 100);
    hold(s.near_flakes_seed, 0, 9999);
    hold(s.near_flakes_clear, 10, 30);
    hold(s.near_flakes_density, 80, 120);
    hold(s.cold_soft_opacity, 0, 70);
    hold(s.orig_color_height, 30, 70);
    hold(s.orig_color_opacity, 0, 70);
}

namespace {
using S = SnowSettings;

// A flake layer: its amplitude switches it off at zero, and then its other
// four fields do not count.
struct FlakeLayer
{
    std::int32_t S::*key;
    std::int32_t S::*fields[4];
};

const FlakeLayer kFlakeLayers[] = {
    {&S::random_wave_amplitude2, {&S::random_wave_wavelength2, &S::seed2, &S::AngleNoise, &S::Snfl_small_density}},
    {&S::random_wave_amplitude3, {&S::random_wave_wavelength3, &S::seed3, &S::AngleNoise3, &S::Snfl_density3}},
    {&S::random_wave_amplitude4, {&S::random_wave_wavelength4, &S::seed4, &S::AngleNoise4, &S::Snfl_density4}},
    {&S::near_flakes_amplitude,
     {&S::near_flakes_wavelength, &S::near_flakes_seed, &S::near_flakes_clear, &S::near_flakes_density}},
};

// A layer's key field must match; its other four only while it is non-zero.
bool layerEquivalent(const S& a, const S& b, const FlakeLayer& layer)
{
    if (a.*layer.key != b.*layer.key)
        return false;
    if (a.*layer.key == 0)
        return true;
    for (std::int32_t S::*field : layer.fields)
        if (a.*field != b.*field)
            return false;
    return true;
}
} // namespace

bool snowSettingsEquivalent(const SnowSettings& a, const SnowSettings& b)
{
    const bool onA = SnowSettings::flag(a.is_turn);
    if (onA != SnowSettings::flag(b.is_turn))
        return false;
    if (!onA)
        return true;
    if (a.Saturation != b.Saturation || a.cold_color_opacity != b.cold_color_opacity)
        return false;
    const bool fog = SnowSettings::flag(a.fog_use);
    if (fog != SnowSettings::flag(b.fog_use))
        return false;
    if (fog) {
        if (a.foggy_back_amplitude != b.foggy_back_amplitude)
            return false;
        if (a.foggy_back_amplitude != 0 &&
            (a.foggy_back_wavelength != b.foggy_back_wavelength || a.seed1 != b.seed1 ||
             a.foggy_back_density != b.foggy_back_density ||
             a.foggy_back_height != b.foggy_back_height))
            return false;
        if (a.foggy_back_opacity != b.foggy_back_opacity)
            return false;
        if (a.foggy_back_opacity != 0 && a.foggy_back_height != b.foggy_back_height)
            return false;
        if (a.fog_fore_opacity != b.fog_fore_opacity)
            return false;
        if (a.fog_fore_opacity != 0 &&
            (a.fog_fore_side != b.fog_fore_side || a.fog_fore_bottom != b.fog_fore_bottom ||
             a.fog_fore_top != b.fog_fore_top || a.fog_fore_seed != b.fog_fore_seed ||
             a.fog_fore_cell != b.fog_fore_cell || a.fog_fore_stretch_x != b.fog_fore_stretch_x ||
             a.fog_fore_stretch_y != b.fog_fore_stretch_y || a.fog_density != b.fog_density))
            return false;
    }
    for (const FlakeLayer& layer : kFlakeLayers)
        if (!layerEquivalent(a, b, layer))
            return false;
    if (a.cold_soft_opacity != b.cold_soft_opacity || a.orig_color_opacity != b.orig_color_opacity)
        return false;
    if (a.orig_color_opacity != 0 && a.orig_color_height != b.orig_color_height)
        return false;
    return true;
}

bool snowSettingsNeutral(const SnowSettings& s)
{
    if (!SnowSettings::flag(s.is_turn))
        return true;
    const bool quiet = s.Saturation == 0 && s.cold_color_opacity == 0 &&
                       s.random_wave_amplitude2 == 0 && s.random_wave_amplitude3 == 0 &&
                       s.random_wave_amplitude4 == 0 && s.near_flakes_amplitude == 0 &&
                       s.cold_soft_opacity == 0 && s.orig_color_opacity == 0;
    if (!quiet)
        return false;
    if (SnowSettings::flag(s.fog_use))
        return s.foggy_back_amplitude == 0 && s.foggy_back_opacity == 0 && s.fog_fore_opacity == 0;
    return true;
}

} // namespace Zelto::Document::Filters
