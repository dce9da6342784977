#include "filters/snow/SnowParams.h"

#include "filters/files/StoredSettings.h"
#include "filters/files/EffectTable.h"

#include "kernel/SettingsGroup.h"

#include <QVariant>

namespace Zelto::Document::Filters {

using S = SnowSettings;

const SnowField kSnowFields[kSnowFieldCount] = {
    {"is_turn", fourCharCode("aSwi"), ParamBool, &S::is_turn},
    {"Saturation", fourCharCode("aSw1"), ParamInt, &S::Saturation},
    {"cold_color_opacity", fourCharCode("aSw2"), ParamInt, &S::cold_color_opacity},
    {"fog_use", fourCharCode("aSwg"), ParamBool, &S::fog_use},
    {"foggy_back_opacity", fourCharCode("aSw8"), ParamInt, &S::foggy_back_opacity},
    {"random_wave_wavelength2", fourCharCode("aSw9"), ParamInt, &S::random_wave_wavelength2},
    {"random_wave_amplitude2", fourCharCode("aSwA"), ParamInt, &S::random_wave_amplitude2},
    {"seed2", fourCharCode("aSwB"), ParamInt, &S::seed2},
    {"AngleNoise", fourCharCode("aSwC"), ParamInt, &S::AngleNoise},
    {"Snfl_small_density", fourCharCode("aSwD"), ParamInt, &S::Snfl_small_density},
    {"random_wave_amplitude3", fourCharCode("aSwF"), ParamInt, &S::random_wave_amplitude3},
    {"random_wave_amplitude4", fourCharCode("aSwK"), ParamInt, &S::random_wave_amplitude4},
    {"fog_fore_opacity", fourCharCode("aSwQ"), ParamInt, &S::fog_fore_opacity},
    {"fog_density", fourCharCode("aSwV"), ParamInt, &S::fog_density},
    {"orig_color_opacity", fourCharCode("aSwd"), ParamInt, &S::orig_color_opacity},
};

namespace {
std::int32_t absolute(std::int32_t v)
{
    // The most negative value has no positive twin; the clamp caps it anyway.
    return v >= 0 ? v : v == INT32_MIN ? INT32_MAX : -v;
}
} // namespace

void snowSettingsFromParamSet(SnowSettings& s, const ParamSet& set)
{
    for (const SnowField& f : kSnowFields) {
        if (f.type == ParamBool)
            s.*f.value = set.getBool(f.key, SnowSettings::flag(s.*f.value)) ? 1 : 0;
        else
            s.*f.value = set.getInt(f.key, s.*f.value);
    }
    s.Saturation = absolute(s.Saturation);
    deriveSnowSettings(s);
}

void snowSettingsToParamSet(const SnowSettings& s, ParamSet& set)
{
    for (const SnowField& f : kSnowFields) {
        if (f.type == ParamBool)
            set.setBool(f.key, SnowSettings::flag(s.*f.value));
        else
            set.setInt(f.key, s.*f.value);
    }
}

SnowSettings readSnowSettingsGroup(ISettings* settings, const QString& groupName)
{
    const SnowSettings defaults;
    SnowSettings s;
    SettingsGroupRO group(settings, groupName);
    for (const SnowField& f : kSnowFields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.type == ParamBool)
            s.*f.value = StoredSettings::flag(group, key, SnowSettings::flag(defaults.*f.value)) ? 1 : 0;
        else
            s.*f.value = StoredSettings::integer(group, key, defaults.*f.value);
    }
    deriveSnowSettings(s);
    clampSnowSettings(s);
    return s;
}

void writeSnowSettingsGroup(const SnowSettings& s, ISettings* settings, const QString& groupName)
{
    SettingsGroupRW group(settings, groupName);
    for (const SnowField& f : kSnowFields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.type == ParamBool)
            group.setValue(key, SnowSettings::flag(s.*f.value));
        else
            group.setValue(key, s.*f.value);
    }
}

} // namespace Zelto::Document::Filters
