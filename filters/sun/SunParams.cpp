#include "filters/sun/SunParams.h"

#include "filters/EffectPointFile.h"
#include "filters/StoredSettings.h"

#include "kernel/SettingsGroup.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelto::Document::Filters {

namespace {

template <class T>
T clampTo(T v, T lo, T hi)
{
    return std::min(std::max(v, lo), hi);
}

long hundredths(float v)
{
    return std::lround(100.0 * double(v));
}

QColor colourFrom(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

QString sixDigits(double v)
{
    return QString::number(v, 'g', 6);
}

// A number as the point files hold it, 0 when it is none.
float numberOf(const QStringRef& text)
{
    return float(EffectPointFile::numberOf(text));
}

} // namespace

const SunField kSunFields[kSunFieldCount] = {
    {"Power", fourCharCode("aSu1"), ParamReal},      {"SmoothColor", fourCharCode("aSu2"), ParamInt},
    {"SunColor", fourCharCode("aSu3"), ParamInt},    {"GlowColor", fourCharCode("aSu4"), ParamInt},
    {"Halo", fourCharCode("aSu5"), ParamBool},       {"HaloColor", fourCharCode("aSu6"), ParamInt},
    {"Spikes", fourCharCode("aSu7"), ParamBool},     {"RandomDir", fourCharCode("aSu8"), ParamBool},
    {"Number", fourCharCode("aSu9"), ParamInt},      {"MaxLength", fourCharCode("aSuA"), ParamInt},
    {"Breadth", fourCharCode("aSuB"), ParamInt},     {"Width", fourCharCode("aSuC"), ParamInt},
    {"Transparency", fourCharCode("aSuD"), ParamInt},
};

std::uint32_t colourValue(const QColor& colour)
{
    return colour.isValid() ? std::uint32_t(colour.rgba()) : 0u;
}

SunParams SunParams::defaults()
{
    SunParams p;
    p.SunColor = colourFrom(0xFFFFFFFFu);
    p.GlowColor = colourFrom(0xFFFFFFC8u);
    p.HaloColor = colourFrom(0xFFFFFFC8u);
    return p;
}

void SunParams::clampValues()
{
    // NaN fails both comparisons and would pass a plain clamp.
    if (!(Power >= 0.3f))
        Power = 0.3f;
    if (Power > 1.f)
        Power = 1.f;
    SmoothColor = clampTo(SmoothColor, 0, 25);
    Number = clampTo(Number, 1, 100);
    MaxLength = clampTo(MaxLength, 0, 200);
    Breadth = clampTo(Breadth, 1, 100);
    Width = clampTo(Width, 1, 100);
    Transparency = clampTo(Transparency, 0, 99);
}

void SunParams::copyValues(const SunParams& o)
{
    const SunParams placement = *this;
    *this = o;
    cx = placement.cx;
    cy = placement.cy;
    radius = placement.radius;
    angle = placement.angle;
}

void SunParams::zeroPlacement()
{
    cx = cy = 0;
    radius = angle = 0.f;
}

bool SunParams::paramsEqual(const SunParams& a, const SunParams& b)
{
    if (a.cx != b.cx || a.cy != b.cy || hundredths(a.radius) != hundredths(b.radius) || !(a.angle == b.angle))
        return false;
    if (hundredths(a.Power) != hundredths(b.Power) || a.SmoothColor != b.SmoothColor ||
        colourValue(a.SunColor) != colourValue(b.SunColor) || colourValue(a.GlowColor) != colourValue(b.GlowColor))
        return false;
    if (a.Halo != b.Halo || (a.Halo && colourValue(a.HaloColor) != colourValue(b.HaloColor)))
        return false;
    if (a.Spikes != b.Spikes)
        return false;
    if (!a.Spikes)
        return true;
    return a.RandomDir == b.RandomDir && a.Number == b.Number && a.MaxLength == b.MaxLength &&
           a.Breadth == b.Breadth && a.Width == b.Width && a.Transparency == b.Transparency;
}

void SunParams::readFrom(const ParamSet& set)
{
    bool ok = false;
    const double power = set.getString(kSunFields[0].key, sixDigits(double(Power))).toDouble(&ok);
    // Beyond float's range the conversion would be undefined; clampValues
    // brings the value into its range.
    const double largest = double(std::numeric_limits<float>::max());
    Power = ok ? float(std::isnan(power) ? power : std::clamp(power, -largest, largest)) : 0.f;
    SmoothColor = set.getInt(kSunFields[1].key, SmoothColor);
    SunColor = colourFrom(set.getUInt(kSunFields[2].key, colourValue(SunColor)));
    GlowColor = colourFrom(set.getUInt(kSunFields[3].key, colourValue(GlowColor)));
    Halo = set.getBool(kSunFields[4].key, Halo);
    HaloColor = colourFrom(set.getUInt(kSunFields[5].key, colourValue(HaloColor)));
    Spikes = set.getBool(kSunFields[6].key, Spikes);
    RandomDir = set.getBool(kSunFields[7].key, RandomDir);
    Number = set.getInt(kSunFields[8].key, Number);
    MaxLength = set.getInt(kSunFields[9].key, MaxLength);
    Breadth = set.getInt(kSunFields[10].key, Breadth);
    Width = set.getInt(kSunFields[11].key, Width);
    Transparency = set.getInt(kSunFields[12].key, Transparency);
}

void SunParams::writeTo(ParamSet& set) const
{
    set.setString(kSunFields[0].key, sixDigits(double(Power)));
    set.setInt(kSunFields[1].key, SmoothColor);
    set.setUInt(kSunFields[2].key, colourValue(SunColor));
    set.setUInt(kSunFields[3].key, colourValue(GlowColor));
    set.setBool(kSunFields[4].key, Halo);
    set.setUInt(kSunFields[5].key, colourValue(HaloColor));
    set.setBool(kSunFields[6].key, Spikes);
    set.setBool(kSunFields[7].key, RandomDir);
    set.setInt(kSunFields[8].key, Number);
    set.setInt(kSunFields[9].key, MaxLength);
    set.setInt(kSunFields[10].key, Breadth);
    set.setInt(kSunFields[11].key, Width);
    set.setInt(kSunFields[12].key, Transparency);
}

void SunParams::readSettings(ISettings* settings, const QString& groupName)
{
    const SunParams d = defaults();
    const SettingsGroupRO g(settings, groupName);
    auto colour = [&](const char* key, const QColor& fallback) {
        return colourFrom(StoredSettings::word(g, QLatin1String(key), colourValue(fallback)));
    };
    auto integer = [&](const char* key, std::int32_t fallback) {
        return StoredSettings::integer(g, QLatin1String(key), fallback);
    };
    auto flag = [&](const char* key, bool fallback) { return StoredSettings::flag(g, QLatin1String(key), fallback); };
    const double largest = double(std::numeric_limits<float>::max());
    Power = float(StoredSettings::real(g, QStringLiteral("Power"), double(d.Power), -largest, largest));
    SmoothColor = integer("SmoothColor", d.SmoothColor);
    SunColor = colour("SunColor", d.SunColor);
    GlowColor = colour("GlowColor", d.GlowColor);
    Halo = flag("Halo", d.Halo);
    HaloColor = colour("HaloColor", d.HaloColor);
    Spikes = flag("Spikes", d.Spikes);
    RandomDir = flag("RandomDir", d.RandomDir);
    Number = integer("Number", d.Number);
    MaxLength = integer("MaxLength", d.MaxLength);
    Breadth = integer("Breadth", d.Breadth);
    Width = integer("Width", d.Width);
    Transparency = integer("Transparency", d.Transparency);
    clampValues();
}

void SunParams::writeSettings(ISettings* settings, const QString& groupName) const
{
    SettingsGroupRW g(settings, groupName);
    g.setValue(QStringLiteral("Power"), double(Power));
    g.setValue(QStringLiteral("SmoothColor"), SmoothColor);
    g.setValue(QStringLiteral("SunColor"), colourValue(SunColor));
    g.setValue(QStringLiteral("GlowColor"), colourValue(GlowColor));
    g.setValue(QStringLiteral("Halo"), Halo);
    g.setValue(QStringLiteral("HaloColor"), colourValue(HaloColor));
    g.setValue(QStringLiteral("Spikes"), Spikes);
    g.setValue(QStringLiteral("RandomDir"), RandomDir);
    g.setValue(QStringLiteral("Number"), Number);
    g.setValue(QStringLiteral("MaxLength"), MaxLength);
    g.setValue(QStringLiteral("Breadth"), Breadth);
    g.setValue(QStringLiteral("Width"), Width);
    g.setValue(QStringLiteral("Transparency"), Transparency);
}

// ------------------------------------------------------------------ placement file content

namespace {

float diagonalOf(QSize document)
{
    const std::int64_t w = document.width(), h = document.height();
    return std::sqrt(float(w * w + h * h));
}

} // namespace

void SunParams::writePlacement(QXmlStreamWriter& xml, QSize document) const
{
    const float w = float(document.width()), h = float(document.height());
    const float diagonal = diagonalOf(document);
    xml.writeStartElement(QStringLiteral("sun"));
    xml.writeEmptyElement(QStringLiteral("center"));
    xml.writeAttribute(QStringLiteral("x"), sixDigits(w > 0 ? double(float(cx) / w) : 0.0));
    xml.writeAttribute(QStringLiteral("y"), sixDigits(h > 0 ? double(float(cy) / h) : 0.0));
    xml.writeTextElement(QStringLiteral("radius"), sixDigits(diagonal > 0 ? double(radius / diagonal) : 0.0));
    xml.writeTextElement(QStringLiteral("angle"), sixDigits(double(angle)));
    xml.writeEndElement();
}

bool SunParams::readPlacement(QXmlStreamReader& xml, QSize document)
{
    const float w = float(document.width()), h = float(document.height());
    int children = 0;
    while (EffectPointFile::nextChild(xml, children)) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("center")) {
            const QXmlStreamAttributes a = xml.attributes();
            if (a.hasAttribute(QLatin1String("x")) && a.hasAttribute(QLatin1String("y"))) {
                cx = std::int32_t(clampTo(numberOf(a.value(QLatin1String("x"))), 0.f, 1.f) * w);
                cy = std::int32_t(clampTo(numberOf(a.value(QLatin1String("y"))), 0.f, 1.f) * h);
            }
            xml.skipCurrentElement();
        } else if (name == QLatin1String("radius")) {
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            radius = clampTo(numberOf(QStringRef(&text)), 0.f, 1.f) * diagonalOf(document);
        } else if (name == QLatin1String("angle")) {
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            angle = numberOf(QStringRef(&text));
        } else {
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

} // namespace Zelto::Document::Filters
