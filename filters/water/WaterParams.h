#pragma once
// The water's parameter values as the passes read them: the horizon angle
// set from the horizon line and the ten values of the panel, with the
// panel's defaults.

#include <QColor>

namespace Zelto {
namespace Document {
namespace Filters {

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

    bool operator==(const WaterParams& o) const
    {
        return horizonAngle == o.horizonAngle && nWave == o.nWave && amplitude == o.amplitude &&
               waveLength == o.waveLength && direction == o.direction && dispersal == o.dispersal &&
               deep == o.deep && gls == o.gls && p0 == o.p0 && p1 == o.p1 && b == o.b &&
               sunColor == o.sunColor && waterColor == o.waterColor;
    }
    bool operator!=(const WaterParams& o) const { return !(*this == o); }
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
