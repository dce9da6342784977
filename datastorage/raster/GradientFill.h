#pragma once
// Gradient fills: a Gradient painted into every channel of a plane inside a
// rectangle set, optionally only where a mask channel is non-zero, along an
// axis computed from the user's placement and a reference rectangle. The fill
// overwrites: every element it reaches takes the gradient's value in every
// channel, the alpha channel taking the stops' opacities.

#include <cstdint>

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "datastorage/raster/Gradient.h"

namespace Zelto {
namespace DataStorage {

class ProgressData;

enum GradientKind : std::uint32_t {
    GradientLinear = 0,
    GradientRadial = 1,
    GradientAngle = 2,
    GradientReflected = 3,
    GradientDiamond = 4
};

// The placement the user edits.
struct GradientParams
{
    std::uint32_t kind = GradientLinear;
    std::uint32_t fillOpacity = 100; // carried, not read by the fill
    std::uint32_t further = 2;       // carried, not read by the fill
    std::uint8_t reverse = 0;
    std::uint8_t dither = 1;
    double x = 0.0; // centre offset in units of the reference width
    double y = 0.0; // and height, from the reference rectangle's centre
    double angle = 0.0; // degrees
    double scale = 1.0;
};

// The axis the fill reads, in level-0 plane coordinates (y downwards).
struct GradientGeometry
{
    GradientGeometry() = default;
    GradientGeometry(const GradientParams& params, const Rect& reference);

    std::uint32_t kind = GradientLinear;
    std::uint32_t fillOpacity = 100;
    std::uint32_t further = 2;
    std::uint8_t reverse = 0;
    std::uint8_t dither = 1;
    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;
};

// Fills `region` of the plane (which holds the image at 1 / 2^level of the
// geometry's size). The mask may be null, else a channel of the plane's size
// of 8-bit, 16-bit, float or double elements; elements whose mask value is
// zero keep their content. A shared channel of the plane is detached
// (copy-on-write) first, so elements outside the region keep their values.
// Element types outside 8-bit..double, a region without rectangles or a mask
// of another size fill nothing. Dither noise comes from a generator of the
// call's own, seeded alike on every call, so a fill is reproducible.
void fillGradient(PixelPlane& plane, const Gradient& gradient, const GradientGeometry& geometry,
                  const RectSet& region, const DataChannel* mask, std::uint32_t level,
                  ProgressData* progress);

template <class M, class P>
void fillGradient(PixelPlane& plane, const Gradient& gradient, const GradientGeometry& geometry,
                  const RectSet& region, const DataChannel* mask, std::uint32_t level,
                  ProgressData* progress);

} // namespace DataStorage
} // namespace Zelto
