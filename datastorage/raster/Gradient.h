#pragma once
// A gradient: an ordered list of stops along a unit axis plus a smoothness
// percent. A stop that is not a colour key (or not an opacity key) is a
// derived stop: its value is recomputed from the neighbouring key stops.
// Only key stops frame the segments that a fill renders.

#include <cstdint>
#include <vector>

#include "datastorage/ColorExchange.h"

namespace Zelto {
namespace DataStorage {

struct GradientStop
{
    float position = 0.0f;       // 0 at the start of the axis, 1 at its end
    std::uint8_t colorKey = 1;   // the stop defines its colour
    std::uint8_t opacityKey = 1; // the stop defines its opacity
    std::int32_t opacity = 100;  // percent 0..100
    ColorExchange color;
};

// x (x (3 - 2x)) in single precision.
float smoothStep(float x);

// The key stops (by `key`: colorKey or opacityKey) that frame a place in the
// list: left is the largest j in 1..leftFrom whose stop is a key (0 when
// none), right the smallest j in rightFrom..count-2 that is one (count-1
// when none).
void gradientKeyFrame(const std::vector<GradientStop>& stops, std::uint8_t GradientStop::*key,
                      int leftFrom, int rightFrom, int& left, int& right);

class Gradient
{
public:
    // Black at 0 and white at 1, both keys, opacity 100; smoothness 100.
    Gradient();
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);
    ~Gradient();

    bool operator==(const Gradient& other) const;
    bool operator!=(const Gradient& other) const { return !(*this == other); }

    // Appends a copy and sorts it into place; returns its final index.
    int addStop(const GradientStop& stop);
    // A new key stop at v with the interpolated colour and opacity, or -1
    // when no pair of stops frames v (the gradient is then unchanged).
    int insertStopAt(float v);
    // Removes an interior stop; the first and the last stop stay.
    void removeStop(int index);
    // Moves the stop at index to its place after its position changed.
    int sortStop(int index);
    void updateDerivedStops();

    bool allStopsFlagA() const; // every stop is a colour key
    bool allStopsFlagB() const; // every stop is an opacity key

    static ColorExchange interpolateColor(const ColorExchange& a, const ColorExchange& b, float t);
    static void swapStops(GradientStop& a, GradientStop& b);

    std::vector<GradientStop> stops;
    std::int32_t smoothness = 100;

private:
    void copyStops(const Gradient& other);
    void destroyStops();
};

} // namespace DataStorage
} // namespace Zelto
