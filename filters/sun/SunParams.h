#pragma once
// The sun's parameter record: its placement (centre, radius, first-ray
// angle) and its thirteen values, with their clamping, the comparison for
// giving the same picture, the copies in the settings and the preset
// records, and the placement's content in the effect point files.

#include "filters/frame/EffectFieldTable.h"
#include "filters/files/EffectTable.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Zelto::Document::Filters {

struct SunParams
{
    // Placement: image pixels and radians (y down, so positive turns clockwise).
    std::int32_t cx = 100;
    std::int32_t cy = 100;
    float radius = 20.f;
    float angle = 0.f;

    float Power = 0.7f;
    std::int32_t SmoothColor = 10;
    QColor SunColor;
    QColor GlowColor;
    bool Halo = true;
    QColor HaloColor;
    bool Spikes = true;
    bool RandomDir = false;
    std::int32_t Number = 6;
    std::int32_t MaxLength = 90;
    std::int32_t Breadth = 76;
    std::int32_t Width = 20;
    std::int32_t Transparency = 77;

    // The settings defaults with the default placement.
    static SunParams defaults();

    // The thirteen values into their ranges; the placement stays.
    void clampValues();
    // The thirteen values of other (not its placement).
    void copyValues(const SunParams& other);
    void zeroPlacement();

    // Equal when both give the same picture: switched-off features do not
    // count, the radius and Power compare in hundredths.
    static bool paramsEqual(const SunParams& a, const SunParams& b);
    bool operator==(const SunParams& other) const { return paramsEqual(*this, other); }
    bool operator!=(const SunParams& other) const { return !paramsEqual(*this, other); }

    // Codes present in the set replace our values; the others stay.
    void readFrom(const ParamSet& set);
    void writeTo(ParamSet& set) const;
    // Missing keys give the defaults; the values are clamped, the placement
    // is not touched.
    void readSettings(ISettings* settings, const QString& group);
    void writeSettings(ISettings* settings, const QString& group) const;

    // The "sun" element of a point file for a document of the given size:
    // the centre as fractions of the size, the radius as a fraction of the
    // diagonal, the angle in radians.
    void writePlacement(QXmlStreamWriter& xml, QSize document) const;
    // Reads the children of a "sun" element the reader stands on, up to its
    // end; a child that is missing or incomplete keeps our value. False on
    // an XML error or an element with too many children.
    bool readPlacement(QXmlStreamReader& xml, QSize document);
};

// One row of the parameter table: Power is the one real value and names no
// field (the record reads and writes it itself), colours travel as integers.
using SunField = ValueField<SunParams>;

constexpr int kSunFieldCount = 13;
extern const SunField kSunFields[kSunFieldCount];

// Colours travel as unsigned 0xAARRGGBB; an invalid colour as 0.
std::uint32_t colourValue(const QColor& colour);

} // namespace Zelto::Document::Filters
