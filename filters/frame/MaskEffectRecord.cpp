// The mask effects' record and its table, apart from the panel: defaults,
// clamping, parameter sets and the settings. The preset-list fuzz target
// reads presets through these without the widgets.

#include "filters/frame/MaskEffectShell.h"

#include "filters/base/FilterSeams.h"
#include "filters/files/StoredSettings.h"

#include "kernel/SettingsGroup.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zelto::Document::Filters {

namespace MaskEffectValues {

bool isReal(const MaskEffectRow& r) { return r.type == kRealRowType && !r.colour; }

std::int32_t toHundredths(double v, std::int32_t fallback)
{
    if (!std::isfinite(v))
        return fallback;
    const double h = std::round(v * 100.0);
    if (h < double(INT32_MIN) || h > double(INT32_MAX))
        return h < 0 ? INT32_MIN : INT32_MAX;
    return std::int32_t(h);
}

double fromHundredths(std::int32_t v) { return double(v) / 100.0; }

} // namespace MaskEffectValues

using namespace MaskEffectValues;

namespace {

// Beyond this a stored decimal holds no hundredths an int32 could.
constexpr double kLargestReal = 1e12;

// The general number format with six significant digits: 1 and 0.44.
QString realText(std::int32_t hundredths) { return QString::number(fromHundredths(hundredths), 'g', 6); }

} // namespace


MaskEffectParams MaskEffectShell::defaults(const MaskEffectSpec& spec)
{
    MaskEffectParams p;
    p.values.resize(spec.rowCount);
    for (int i = 0; i < spec.rowCount; ++i)
        p.values[i] = spec.rows[i].settingsDefault;
    return p;
}

void MaskEffectShell::clamp(const MaskEffectSpec& spec, MaskEffectParams& p)
{
    // A record of another length (damaged document or caller) gets the
    // defaults for what it lacks.
    if (p.values.size() != spec.rowCount) {
        const MaskEffectParams d = defaults(spec);
        const int keep = std::min(p.values.size(), d.values.size());
        QVector<std::int32_t> fixed = d.values;
        std::copy(p.values.begin(), p.values.begin() + keep, fixed.begin());
        p.values = fixed;
    }
    for (int i = 0; i < spec.rowCount; ++i)
        if (!spec.rows[i].colour) {
            if (spec.negativeAboveRange && p.values[i] < 0)
                p.values[i] = spec.rows[i].maximum;
            p.values[i] = std::clamp(p.values[i], spec.rows[i].minimum, spec.rows[i].maximum);
        }
}

namespace {

// A colour name: "transparent" (any colour whose alpha is 0), otherwise the
// opaque colour; an unknown name gives nothing.
bool parseColourName(const QString& text, std::int32_t& out)
{
    const QColor c(text.trimmed());
    if (!c.isValid())
        return false;
    out = c.alpha() == 0 ? 0 : std::int32_t(c.rgb() | 0xFF000000u);
    return true;
}

QString colourName(const MaskEffectRow& r, std::int32_t argb)
{
    const QColor c = QColor::fromRgba(QRgb(std::uint32_t(argb)));
    return c.alpha() < 1 && r.text != MaskRowText::OpaqueColourName ? QStringLiteral("transparent")
                                                                     : c.name(QColor::HexRgb);
}

bool isColourName(const MaskEffectRow& r)
{
    return r.text == MaskRowText::ColourName || r.text == MaskRowText::OpaqueColourName;
}

bool parseFlag(const QString& text, std::int32_t& out)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("true") || t == QLatin1String("1"))
        out = 1;
    else if (t == QLatin1String("no") || t == QLatin1String("false") || t == QLatin1String("0"))
        out = 0;
    else
        return false;
    return true;
}

// A named value of a row that writes text; keeps `out` when unreadable.
void readText(const MaskEffectRow& r, const QString& text, std::int32_t& out)
{
    std::int32_t v = out;
    if (isColourName(r) ? parseColourName(text, v) : parseFlag(text, v))
        out = v;
}

} // namespace

void MaskEffectShell::fromParamSet(const MaskEffectSpec& spec, const ParamSet& set, MaskEffectParams& p)
{
    if (p.values.size() != spec.rowCount || spec.paramSetOverDefaults)
        p.values = defaults(spec).values;
    for (int i = 0; i < spec.rowCount; ++i) {
        const MaskEffectRow& r = spec.rows[i];
        if (r.text != MaskRowText::Number) {
            const QString text = set.getString(r.key, QString());
            if (!text.isNull())
                readText(r, text, p.values[i]);
            continue;
        }
        if (isReal(r)) {
            bool ok = false;
            const double v = set.getString(r.key, realText(p.values[i])).toDouble(&ok);
            if (ok)
                p.values[i] = toHundredths(v, p.values[i]);
            continue;
        }
        p.values[i] = r.colour ? std::int32_t(set.getUInt(r.key, std::uint32_t(p.values[i])))
                               : set.getInt(r.key, p.values[i]);
    }
}

void MaskEffectShell::toParamSet(const MaskEffectSpec& spec, const MaskEffectParams& p, ParamSet& set)
{
    for (int i = 0; i < spec.rowCount && i < p.values.size(); ++i) {
        const MaskEffectRow& r = spec.rows[i];
        if (isColourName(r))
            set.setString(r.key, colourName(r, p.values[i]));
        else if (r.text == MaskRowText::Flag)
            set.setBool(r.key, p.values[i] != 0);
        else if (r.colour)
            set.setUInt(r.key, std::uint32_t(p.values[i]));
        else if (isReal(r))
            set.setString(r.key, realText(p.values[i]));
        else
            set.setInt(r.key, p.values[i]);
    }
}

void MaskEffectShell::loadParams(const MaskEffectSpec& spec, const QString& groupName, MaskEffectParams& p)
{
    const SettingsGroupRO group(filterSettings(), groupName);
    const bool keep = spec.missingKeyKeepsValue && p.values.size() == spec.rowCount;
    p.values.resize(spec.rowCount);
    for (int i = 0; i < spec.rowCount; ++i) {
        const MaskEffectRow& r = spec.rows[i];
        const QString key = QString::fromLatin1(r.name);
        const std::int32_t fallback = keep ? p.values[i] : r.settingsDefault;
        if (r.text == MaskRowText::Flag) {
            p.values[i] = StoredSettings::flag(group, key, fallback != 0) ? 1 : 0;
        } else if (isColourName(r)) {
            p.values[i] = fallback;
            if (group.contains(key))
                readText(r, group.value(key).toString(), p.values[i]);
        } else if (r.colour) {
            p.values[i] = std::int32_t(StoredSettings::word(group, key, std::uint32_t(fallback)));
        } else if (isReal(r)) {
            const double v = StoredSettings::real(group, key, fromHundredths(fallback), -kLargestReal, kLargestReal);
            p.values[i] = toHundredths(v, fallback);
        } else {
            // A huge stored number clamps instead of wrapping.
            std::int32_t v = StoredSettings::integer(group, key, fallback);
            if (spec.negativeAboveRange && v < 0)
                v = r.maximum;
            p.values[i] = std::clamp(v, r.minimum, r.maximum);
        }
    }
    clamp(spec, p);
}

void MaskEffectShell::saveParams(const MaskEffectSpec& spec, const QString& groupName, const MaskEffectParams& p)
{
    SettingsGroupRW group(filterSettings(), groupName);
    for (int i = 0; i < spec.rowCount && i < p.values.size(); ++i) {
        const MaskEffectRow& r = spec.rows[i];
        if (isColourName(r))
            group.setValue(QString::fromLatin1(r.name), colourName(r, p.values[i]));
        else if (r.text == MaskRowText::Flag)
            group.setValue(QString::fromLatin1(r.name), p.values[i] != 0);
        else if (r.colour)
            group.setValue(QString::fromLatin1(r.name), std::uint32_t(p.values[i]));
        else if (isReal(r))
            group.setValue(QString::fromLatin1(r.name), fromHundredths(p.values[i]));
        else
            group.setValue(QString::fromLatin1(r.name), p.values[i]);
    }
}

ParamTable MaskEffectShell::paramTable(const MaskEffectSpec& spec)
{
    ParamTable t;
    for (int i = 0; i < spec.rowCount; ++i)
        t.append({spec.rows[i].name, spec.rows[i].key, spec.rows[i].type});
    return t;
}

} // namespace Zelto::Document::Filters
