#include "filters/files/StoredSettings.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {
namespace StoredSettings {

namespace {

// The stored value as a number: infinity saturates like any large number,
// and what is no number (text, NaN) reads as 0, as the store's own
// conversion gives it. False for a missing key.
bool numberOf(const SettingsGroupRO& group, const QString& key, double& out)
{
    const QVariant v = group.value(key);
    if (!v.isValid())
        return false;
    bool ok = false;
    const double d = v.type() == QVariant::Bool ? (v.toBool() ? 1.0 : 0.0) : v.toString().trimmed().toDouble(&ok);
    out = v.type() == QVariant::Bool || (ok && !std::isnan(d)) ? d : 0.0;
    return true;
}

} // namespace

std::int32_t integer(const SettingsGroupRO& group, const QString& key, std::int32_t fallback, std::int32_t minimum,
                     std::int32_t maximum)
{
    double d = 0.0;
    if (!numberOf(group, key, d))
        return fallback;
    return std::int32_t(std::clamp(std::round(d), double(minimum), double(maximum)));
}

std::uint32_t word(const SettingsGroupRO& group, const QString& key, std::uint32_t fallback)
{
    double d = 0.0;
    if (!numberOf(group, key, d))
        return fallback;
    const double whole = std::clamp(std::round(d), double(std::numeric_limits<std::int32_t>::min()),
                                    double(std::numeric_limits<std::uint32_t>::max()));
    return whole < 0 ? std::uint32_t(std::int32_t(whole)) : std::uint32_t(whole);
}

double real(const SettingsGroupRO& group, const QString& key, double fallback, double minimum, double maximum)
{
    double d = 0.0;
    if (!numberOf(group, key, d))
        return fallback;
    return std::clamp(d, minimum, maximum);
}

bool flag(const SettingsGroupRO& group, const QString& key, bool fallback)
{
    const QVariant v = group.value(key);
    if (!v.isValid())
        return fallback;
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("no"))
        return false;
    double d = 0.0;
    return numberOf(group, key, d) && d != 0.0;
}

} // namespace StoredSettings
} // namespace Zelto::Document::Filters
