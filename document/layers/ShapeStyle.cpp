#include "document/layers/ShapeStyle.h"

#include <cmath>

namespace Zelto {
namespace Document {

bool sameGradient(const DataStorage::Gradient& a, const DataStorage::Gradient& b)
{
    if (a.stops.size() != b.stops.size())
        return false;
    for (std::size_t i = 0; i < a.stops.size(); ++i) {
        const auto& s = a.stops[i];
        const auto& t = b.stops[i];
        if (!(std::fabs(s.position - t.position) <= 1e-6f) || s.colorKey != t.colorKey ||
            s.opacityKey != t.opacityKey || s.opacity != t.opacity || !s.color.isEqual(t.color, false))
            return false;
    }
    return a.smoothness == b.smoothness;
}

bool sameGradientSettings(const GradientSettings& a, const GradientSettings& b)
{
    return std::fabs(a.centreX - b.centreX) <= 1e-6 && std::fabs(a.centreY - b.centreY) <= 1e-6 &&
           a.angle == b.angle && a.scale == b.scale && a.kind == b.kind && a.opacity == b.opacity &&
           a.gradientOption == b.gradientOption && a.reverse == b.reverse && a.dither == b.dither;
}

bool operator==(const ShapeStyle& a, const ShapeStyle& b)
{
    if (a.fillMode != b.fillMode)
        return false;
    if (a.fillMode == 2) {
        if (!sameGradient(a.gradient, b.gradient) || !sameGradientSettings(a.gradientSettings, b.gradientSettings) ||
            a.alignWithLayer != b.alignWithLayer)
            return false;
    } else if (a.fillMode == 1) {
        if (!a.fillColor.isEqual(b.fillColor, false) || a.gradientSettings.opacity != b.gradientSettings.opacity)
            return false;
    }
    if (a.strokeOn != b.strokeOn || a.penStyle != b.penStyle || a.capStyle != b.capStyle ||
        a.joinStyle != b.joinStyle || a.penWidth != b.penWidth)
        return false;
    if (a.strokeOn == 1 && (!a.strokeColor.isEqual(b.strokeColor, false) || a.strokePercent != b.strokePercent))
        return false;
    if (a.penStyle == 6)
        return a.dashPattern == b.dashPattern;
    return true;
}

} // namespace Document
} // namespace Zelto
