#include "filters/sun/SunParams.h"

#include "filters/files/EffectPointFile.h"
#include "filters/files/StoredSettings.h"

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

using P = SunParams;

const SunField kSunFields[kSunFieldCount] = {
    {"Power", fourCharCode("aSu1"), ParamReal, nullptr, nullptr, 0, 0},
    {"SmoothColor", fourCharCode("aSu2"), ParamInt, &P::SmoothColor, nullptr, 0, 25},
    {"SunColor", fourCharCode("aSu3"), ParamInt, nullptr, nullptr, 0, 0, &P::SunColor},
    {"GlowColor", fourCharCode("aSu4"), ParamInt, nullptr, nullptr, 0, 0, &P::GlowColor},
    {"Halo", fourCharCode("aSu5"), ParamBool, nullptr, &P::Halo, 0, 1},
    {"HaloColor", fourCharCode("aSu6"), ParamInt, nullptr, nullptr, 0, 0, &P::HaloColor},
    {"Spikes", fourCharCode("aSu7"), ParamBool, nullptr, &P::Spikes, 0, 1},
    {"RandomDir", fourCharCode("aSu8"), ParamBool, nullptr, &P::RandomDir, 0, 1},
    {"Number", fourCharCode("aSu9"), ParamInt, &P::Number, nullptr, 1, 100},
    {"MaxLength", fourCharCode("aSuA"), ParamInt, &P::MaxLength, nullptr, 0, 200},
    {"Breadth", fourCharCode("aSuB"), ParamInt, &P::Breadth, nullptr, 1, 100},
    {"Width", fourCharCode("aSuC"), ParamInt, &P::Width, nullptr, 1, 100},
    {"Transparency", fourCharCode("aSuD"), ParamInt, &P::Transparency, nullptr, 0, 99},
};

std::uint32_t colourValue(const QColor& colour)
{
    return FieldTable::colourWord(colour);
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
    FieldTable::clampIntegers(*this, kSunFields);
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
    FieldTable::readFrom(*this, set, kSunFields);
}

void SunParams::writeTo(ParamSet& set) const
{
    set.setString(kSunFields[0].key, sixDigits(double(Power)));
    FieldTable::writeTo(*this, set, kSunFields);
}

void SunParams::readSettings(ISettings* settings, const QString& groupName)
{
    const SunParams d = defaults();
    const double largest = double(std::numeric_limits<float>::max());
    Power = float(StoredSettings::real(SettingsGroupRO(settings, groupName), QStringLiteral("Power"), double(d.Power),
                                       -largest, largest));
    FieldTable::readSettings(*this, d, settings, groupName, kSunFields);
    clampValues();
}

void SunParams::writeSettings(ISettings* settings, const QString& groupName) const
{
    SettingsGroupRW(settings, groupName).setValue(QStringLiteral("Power"), double(Power));
    FieldTable::writeSettings(*this, settings, groupName, kSunFields);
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
