#pragma once
// The water's parameter record as the passes read it: the horizon angle set
// from the horizon line and the ten values and two colours of the panel,
// with the table that names them for the settings, the preset records and
// the scripting keys, and the holder that keeps a record in the document.

#include "document/model/MetaData.h"
#include "filters/files/EffectTable.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace Zelto {
class ISettings;
class ParamSet;
}

namespace Zelto::Document::Filters {

struct WaterParams
{
    float horizonAngle = 45.0f; // camera tilt in degrees: 0 looks down, 90 along the plane
    int nWave = 10;             // "Density"
    int amplitude = 20;         // "Height"
    int waveLength = 70;        // "Length"
    int direction = 100;        // "Direction", degrees
    int dispersal = 60;         // "Dispersal", degrees
    int deep = 45;              // "Depth"
    int gls = 85;               // "Brightness"
    int p0 = 80;                // "Vertical Shift"
    int p1 = 110;               // "Horizontal Shift"
    int b = 35;                 // "Microwaves"
    QColor sunColor;            // "Glare"; invalid until chosen
    QColor waterColor;          // "Color"; invalid until chosen

    // All eleven numbers and both colours (an invalid colour differs from
    // a valid black one).
    bool operator==(const WaterParams& o) const
    {
        return horizonAngle == o.horizonAngle && nWave == o.nWave && amplitude == o.amplitude &&
               waveLength == o.waveLength && direction == o.direction && dispersal == o.dispersal &&
               deep == o.deep && gls == o.gls && p0 == o.p0 && p1 == o.p1 && b == o.b &&
               sunColor == o.sunColor && waterColor == o.waterColor;
    }
    bool operator!=(const WaterParams& o) const { return !(*this == o); }

    // The panel's defaults, with the default colours and angle 45.
    static WaterParams defaults();

    // The angle into 0..90 and each value into its table range; colours
    // stay. Every record read from outside goes through this before a
    // render sizes its arrays by the wave count.
    void clamp();
    // The ten values and two colours of other; the angle stays.
    void copyValues(const WaterParams& other);
    // A preset's record: these values with angle 0.
    WaterParams presetRecord() const;

    // Keys present in the set replace our values; the angle stays and
    // nothing is clamped.
    void readFrom(const ParamSet& set);
    // The twelve keys in table order, colours as unsigned #AARRGGBB.
    void writeTo(ParamSet& set) const;
    // Missing keys give the table defaults; the values are clamped and the
    // angle keeps its value (clamped).
    void readSettings(ISettings* settings, const QString& group);
    // The twelve values; never the angle.
    void writeSettings(ISettings* settings, const QString& group) const;
};

// One row of the water's parameter table.
struct WaterField
{
    const char* name;  // settings key
    std::uint64_t key; // four-character script key, first character highest
    int WaterParams::*intValue;
    QColor WaterParams::*colourValue;
    std::int32_t minimum;
    std::int32_t maximum;
    std::uint32_t colourDefault; // #AARRGGBB
};

constexpr int kWaterFieldCount = 12;
// In table order: NWave, Amplitude, WaveLength, Direction, Dispersal, Deep,
// Gls, P0, P1, B, SunColor, WaterColor.
extern const WaterField kWaterFields[kWaterFieldCount];

// The twelve rows of the preset files, in table order; every value travels
// as an integer.
const ParamTable* waterParamTable();

// A colour as it travels: #AARRGGBB.
inline std::uint32_t waterColourValue(const QColor& c) { return std::uint32_t(c.rgba()); }

// The water's record in the document's metadata.
class WaterParamsHolder : public VariantDataHolder
{
public:
    using ptr_t = VariantDataHolder::ptr_t;

    WaterParamsHolder() = default;
    WaterParamsHolder(const WaterParamsHolder& o) : VariantDataHolder(o), params(o.params) {}
    WaterParams params;

    // Copy-on-write: a holder shared with another owner is replaced in
    // `holder` by a copy of its own, which is returned; an unshared one (or
    // none) comes back as it is.
    static WaterParamsHolder* detach(ptr_t& holder);
    // The holder pointer stored inside a variant of the holder type, ready
    // to write through; null for any other variant, so that nobody can plant
    // a holder in a slot that other lookups share.
    static ptr_t* slotForWrite(QVariant* value);
    // Read-only: the stored pointer, or a null pointer for any other value.
    static const ptr_t& slot(const QVariant& value);
};

} // namespace Zelto::Document::Filters
