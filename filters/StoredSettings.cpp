#include "filters/StoredSettings.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {
namespace Filters {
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
    const double whole = std::round(d);
    if (whole < 0 && whole >= double(std::numeric_limits<std::int32_t>::min()))
        return std::uint32_t(std::int32_t(whole));
    return std::uint32_t(std::clamp(whole, 0.0, double(std::numeric_limits<std::uint32_t>::max())));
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
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double d = 0.0;
    return numberOf(group, key, d) && d != 0.0;
}

} // namespace StoredSettings
} // namespace Filters
} // namespace Document
} // namespace Zelto
