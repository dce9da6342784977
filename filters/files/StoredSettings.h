#pragma once
// The one reader of the values that the effects and their tools keep in the
// settings. Whatever an edited settings file holds, a value comes back
// within the caller's bounds and never through a conversion that
// overflows: a missing key gives the fallback; a stored text that is no
// number (NaN among them) reads as 0 (false), as the store's own conversion
// gives it, and is then bounded like any number; numbers saturate at the
// bounds.

#include "kernel/SettingsGroup.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace Zelto::Document::Filters {
namespace StoredSettings {

// A whole number; a stored fraction is rounded half away from zero.
std::int32_t integer(const SettingsGroupRO& group, const QString& key, std::int32_t fallback,
                     std::int32_t minimum = std::numeric_limits<std::int32_t>::min(),
                     std::int32_t maximum = std::numeric_limits<std::int32_t>::max());
// An unsigned 32-bit value (a colour 0xAARRGGBB): a whole number saturated
// from the smallest signed to the largest unsigned 32-bit number, a negative
// one taken as its two's complement.
std::uint32_t word(const SettingsGroupRO& group, const QString& key, std::uint32_t fallback);
// A real number within [minimum, maximum].
double real(const SettingsGroupRO& group, const QString& key, double fallback, double minimum, double maximum);
// "true"/"yes" and "false"/"no" in any case, or a number (not 0 is true).
bool flag(const SettingsGroupRO& group, const QString& key, bool fallback);

} // namespace StoredSettings
} // namespace Zelto::Document::Filters
