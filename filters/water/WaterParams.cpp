#include "filters/water/WaterParams.h"

#include "filters/files/StoredSettings.h"
#include "filters/files/EffectTable.h"

#include "RPC/ParamSet.h"
#include "kernel/SettingsGroup.h"

#include <algorithm>

namespace Zelto::Document::Filters {

namespace {

using P = WaterParams;

QColor colourFrom(std::uint32_t argb)
{
    QColor c;
    c.setRgba(argb);
    return c;
}

} // namespace

const WaterField kWaterFields[kWaterFieldCount] = {
    {"NWave", fourCharCode("aWa1"), &P::nWave, nullptr, 0, 20, 0},
    {"Amplitude", fourCharCode("aWa2"), &P::amplitude, nullptr, 1, 100, 0},
    {"WaveLength", fourCharCode("aWa3"), &P::waveLength, nullptr, 1, 100, 0},
    {"Direction", fourCharCode("aWa4"), &P::direction, nullptr, 0, 180, 0},
    {"Dispersal", fourCharCode("aWa5"), &P::dispersal, nullptr, 0, 90, 0},
    {"Deep", fourCharCode("aWa6"), &P::deep, nullptr, 0, 100, 0},
    {"Gls", fourCharCode("aWa7"), &P::gls, nullptr, 0, 99, 0},
    {"P0", fourCharCode("aWa8"), &P::p0, nullptr, 0, 90, 0},
    {"P1", fourCharCode("aWa9"), &P::p1, nullptr, 0, 180, 0},
    {"B", fourCharCode("aWaA"), &P::b, nullptr, 0, 100, 0},
    {"SunColor", fourCharCode("aWaB"), nullptr, &P::sunColor, 0, 0, 0xFFFFFFDCu},
    {"WaterColor", fourCharCode("aWaC"), nullptr, &P::waterColor, 0, 0, 0xFF4DBAA1u},
};

WaterParams WaterParams::defaults()
{
    WaterParams p;
    for (const WaterField& f : kWaterFields)
        if (f.colourValue)
            p.*f.colourValue = colourFrom(f.colourDefault);
    return p;
}

void WaterParams::clamp()
{
    // Written so that a NaN angle ends at 0 too.
    if (!(horizonAngle >= 0.0f))
        horizonAngle = 0.0f;
    else if (horizonAngle > 90.0f)
        horizonAngle = 90.0f;
    for (const WaterField& f : kWaterFields)
        if (f.intValue)
            this->*f.intValue = std::min(std::max(this->*f.intValue, f.minimum), f.maximum);
}

void WaterParams::copyValues(const WaterParams& o)
{
    const float angle = horizonAngle;
    *this = o;
    horizonAngle = angle;
}

WaterParams WaterParams::presetRecord() const
{
    WaterParams p = *this;
    p.horizonAngle = 0.0f;
    return p;
}

void WaterParams::readFrom(const ParamSet& set)
{
    for (const WaterField& f : kWaterFields) {
        if (f.intValue)
            this->*f.intValue = set.getInt(f.key, this->*f.intValue);
        else
            (this->*f.colourValue).setRgba(set.getUInt(f.key, waterColourValue(this->*f.colourValue)));
    }
}

void WaterParams::writeTo(ParamSet& set) const
{
    for (const WaterField& f : kWaterFields) {
        if (f.intValue)
            set.setInt(f.key, this->*f.intValue);
        else
            set.setUInt(f.key, waterColourValue(this->*f.colourValue));
    }
}

void WaterParams::readSettings(ISettings* settings, const QString& groupName)
{
    const WaterParams d = defaults();
    SettingsGroupRO group(settings, groupName);
    for (const WaterField& f : kWaterFields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.intValue)
            this->*f.intValue = StoredSettings::integer(group, key, d.*f.intValue);
        else
            (this->*f.colourValue).setRgba(StoredSettings::word(group, key, f.colourDefault));
    }
    clamp();
}

void WaterParams::writeSettings(ISettings* settings, const QString& groupName) const
{
    SettingsGroupRW group(settings, groupName);
    for (const WaterField& f : kWaterFields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.intValue)
            group.setValue(key, this->*f.intValue);
        else
            group.setValue(key, waterColourValue(this->*f.colourValue));
    }
}

const ParamTable* waterParamTable()
{
    static const ParamTable table = [] {
        ParamTable t;
        for (const WaterField& f : kWaterFields)
            t.append({f.name, f.key, ParamInt});
        return t;
    }();
    return &table;
}

} // namespace Zelto::Document::Filters
