#pragma once
// Guidelines of an image window: a point, a direction and the part of the
// line that crosses the visible image, with the text form the document
// keeps them in.

#include "gpu/DrawItem.h"

#include <QColor>
#include <QString>

#include <vector>

namespace Zelto {
namespace DataView {

using GPU::DPoint;
using GPU::DRect;

// Tolerance of the view code: the single-precision 1e-6 taken as a double.
constexpr double kViewEpsilon = double(1e-6f);

struct Guideline
{
    // A guideline the guide tool is moving: neither drawn nor snapped to.
    static constexpr float kMoving = 777.0f;

    double x = 0, y = 0;
    float angle = 0;
    // The visible part, image pixels; all zeros when not visible.
    double segment[4] = {0, 0, 0, 0};

    bool IsMoving() const { return angle == kMoving; }
    bool IsVertical() const;
    bool IsHorizontal() const;
    bool IsOblique() const { return !IsVertical() && !IsHorizontal(); }
    // The visible part shrank to a point: the line misses the view.
    bool HasDegenerateSegment() const;
    // Same point and direction (each within the view tolerance).
    bool SameAs(const Guideline& other) const;

    // "x:y:angle", each number with six significant digits (whole pixels
    // and hundredths of a degree fit).
    QString ToText() const;
    // Reads "x:y:angle" (empty parts dropped); false unless exactly three
    // numbers. The angle is brought into [-180, 180].
    bool FromText(const QString& text);
};

// The whole list as the document keeps it: "x:y:angle;" per guideline.
QString GuidelinesToText(const std::vector<Guideline>& guides);
// Every part that reads; the others are skipped.
std::vector<Guideline> GuidelinesFromText(const QString& text);

// The part of g inside rect (inclusive bounds) into segment; false, and a
// zero segment, when the line misses the rectangle.
bool ClipGuideline(const Guideline& g, const DRect& rect, double segment[4]);
// A segment clipped to a rectangle (Liang-Barsky); false when nothing remains.
bool ClipSegmentToRect(const DRect& rect, DPoint& p1, DPoint& p2);

// Brings an angle in degrees into [-180, 180].
float NormalizeAngle(float angle);
// The same for an angle the guide tool computes in double precision, in one
// step whatever its size; NaN for infinities and NaN.
float WrapDegrees(double angle);

struct GuideStyle
{
    QColor colour = QColor(0, 255, 255, 255);
    uint32_t stipple = 0x1FFFF;
};

}  // namespace DataView
}  // namespace Zelto
