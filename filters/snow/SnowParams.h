#pragma once
// The snow's fifteen user parameters: one table that names them for the
// settings, the preset files, the host's parameter text and the panel, and
// the conversions of the settings record through those.

#include "filters/snow/SnowSettings.h"

#include "RPC/ParamSet.h"

#include <QString>

#include <cstdint>

namespace Zelto {
class ISettings;
}

namespace Zelto::Document::Filters {

struct SnowField
{
    const char* name;  // settings key
    std::uint64_t key; // four-character script key, first character highest
    int type;          // 1 integer, 3 boolean (kept in the field's low byte)
    std::int32_t SnowSettings::*value;
};

constexpr int kSnowFieldCount = 15;
extern const SnowField kSnowFields[kSnowFieldCount];

// Keys the set lacks keep the record's values; Saturation becomes its
// absolute value and the derived fields follow. Nothing is clamped.
void snowSettingsFromParamSet(SnowSettings& s, const ParamSet& set);
void snowSettingsToParamSet(const SnowSettings& s, ParamSet& set);

// The default record read over by the group's keys, derived and clamped.
SnowSettings readSnowSettingsGroup(ISettings* settings, const QString& group);
void writeSnowSettingsGroup(const SnowSettings& s, ISettings* settings, const QString& group);

} // namespace Zelto::Document::Filters
