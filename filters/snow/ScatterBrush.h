#pragma once
// The snow's scatter brush: the choices the user makes on the scatter page
// (structure, colour, size, rotation, ice and their deviations) and the
// disc, density and opacity taken from the scatter pen. The GUI thread owns
// one of these; every stroke works on its own copy, so a stroke already
// queued never sees later edits.

#include <cstdint>

#include <QColor>
#include <QString>

#include "filters/snow/SnowflakeSynthesis.h"

namespace Zelto::Document::Filters {

struct ScatterBrush
{
    // Not stored: limits of the synthesis.
    std::int32_t flakeSizeLimit = 100; // largest arm length, cells
    std::int32_t armCount = 6;

    // The user's parameters (stored under "ScatterTool").
    bool branchRandom = true;          // a random structure for every flake
    SnowflakeStructure structure;
    QColor toolColor = QColor(230, 230, 255);
    std::int32_t disperColor = 15;     // colour deviation
    std::int32_t toolScale = 60;       // flake size
    std::int32_t toolAngle = 0;        // rotation, degrees
    std::int32_t disperScale = 75;     // size deviation, pixels
    std::int32_t disperAngle = 90;     // rotation deviation, degrees
    std::int32_t randomZProj = 50;     // largest tilt out of the image plane, degrees
    std::int32_t randomBlur = 60;      // percent
    std::int32_t randomAlpha = 40;     // opacity variation, percent
    bool toolIsIce = true;
    std::int32_t toolIceDensity = 80;  // percent
    bool toolIceSmooth = false;

    // From the scatter pen at the start of every stroke.
    float scatterRadius = 250.0f;      // half the pen's diameter
    float toolOpacity = 1.0f;          // 0..1
    float scatterDensity = 0.2f;       // 0..1

    // Back to the defaults, except the synthesis limits.
    void reset();
    // The pen's diameter, pressure (percent) and opacity (percent).
    void takePen(int size, int pressure, int opacity);
    // The user's parameters brought into the page's ranges (the angle
    // wrapped, the others clamped), an invalid colour replaced by the
    // default and the pen values bounded, so that values from an edited
    // settings file never reach the stamping as they are.
    ScatterBrush inRanges() const;

    bool operator==(const ScatterBrush& o) const;
    bool operator!=(const ScatterBrush& o) const { return !(*this == o); }
};

// The page's ranges of the user's parameters.
struct ScatterRange
{
    int minimum;
    int maximum;
};
constexpr ScatterRange kBranchShiftRange{0, 100};
constexpr ScatterRange kTwigLengthRange{20, 150};
constexpr ScatterRange kDisperColorRange{0, 60};
constexpr ScatterRange kToolScaleRange{15, 150};
constexpr ScatterRange kToolAngleRange{-90, 90};
constexpr ScatterRange kDisperScaleRange{0, 100};
constexpr ScatterRange kDisperAngleRange{0, 90};
constexpr ScatterRange kRandomZProjRange{0, 80};
constexpr ScatterRange kRandomBlurRange{0, 100};
constexpr ScatterRange kRandomAlphaRange{0, 90};
constexpr ScatterRange kIceDensityRange{10, 200};

// Fractions kept as whole percent in the settings and on the page:
// floor(v * 100 + 0.5).
int fractionToPercent(float v);

// Largest magnitude of a stored whole number the brush takes: far outside
// every range of the page, so values from an edited file stay as stored
// unless they are absurd.
constexpr int kMaxStoredValue = 1000000;

// Reads the brush's keys from `effectGroup` + "/ScatterTool" of the filter
// settings; a missing key keeps its member, values are taken as stored
// (whole numbers bounded by kMaxStoredValue).
void loadScatterBrush(ScatterBrush& brush, const QString& effectGroup);
void saveScatterBrush(const ScatterBrush& brush, const QString& effectGroup);

} // namespace Zelto::Document::Filters
