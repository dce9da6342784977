#pragma once
// How vector outlines are painted: no fill, a colour or a gradient with its
// opacity, and an optional stroke with its pen.

#include "datastorage/ColorExchange.h"
#include "datastorage/raster/Gradient.h"

#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

struct GradientSettings
{
    std::int32_t kind = 0; // linear, radial, angle, reflected, diamond
    std::int32_t opacity = 100;
    std::int32_t gradientOption = 2;
    std::uint8_t reverse = 0;
    std::uint8_t dither = 1;
    double centreX = 0, centreY = 0;
    double angle = 0;
    double scale = 1.0;
};

struct ShapeStyle
{
    std::int32_t fillMode = 1; // 0 none, 1 colour, 2 gradient
    DataStorage::ColorExchange fillColor;
    DataStorage::Gradient gradient;
    GradientSettings gradientSettings;
    std::uint8_t alignWithLayer = 1;
    std::int32_t strokeOn = 0;
    std::int32_t penStyle = 1; // Qt pen style; 6 uses dashPattern
    std::vector<float> dashPattern;
    std::int32_t capStyle = 0x00;
    std::int32_t joinStyle = 0x00;
    std::int32_t penWidth = 1;
    DataStorage::ColorExchange strokeColor;
    std::int32_t strokePercent = 100;
};

// Only the fields that the fill mode and stroke switch make visible count.
bool operator==(const ShapeStyle& a, const ShapeStyle& b);
inline bool operator!=(const ShapeStyle& a, const ShapeStyle& b) { return !(a == b); }

// Stops (positions within 1e-6, keys, opacity, colour with alpha) and
// smoothness.
bool sameGradient(const DataStorage::Gradient& a, const DataStorage::Gradient& b);
bool sameGradientSettings(const GradientSettings& a, const GradientSettings& b);

} // namespace Document
} // namespace Zelto
