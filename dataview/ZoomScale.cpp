#include "dataview/ZoomScale.h"

namespace Zelto {
namespace DataView {

const double ZoomScale::Ladder[ZoomScale::LadderSize] = {
    0.01, 0.05, 0.1, 0.15, 0.2, 0.25, 0.33, 0.5, 0.66, 1.0, 1.25, 1.5,
    1.75, 2.0,  3.0, 4.0,  5.0, 6.0,  8.0,  10.0, 12.0, 16.0, 32.0, 64.0};

namespace {
constexpr int OneIndex = 9;  // the ladder entry 1.0
// Below 100 % nine slider segments share the lower half, above it fourteen
// share the upper half. The positions are accumulated by repeated addition,
// so these stay the stored doubles.
constexpr double LowSegment = 0.05555555555555555;
constexpr double HighSegment = 0.03571428571428571;
constexpr double Snap = 0.001;
}  // namespace

double ZoomScale::clamp(double factor)
{
    if (!(factor >= minimum()))  // also catches NaN
        return minimum();
    return factor > maximum() ? maximum().value() : factor;
}

ZoomScale ZoomScale::stepUp() const
{
    const double t = m_factor + Snap;
    for (double entry : Ladder)
        if (entry > t)
            return ZoomScale(entry);
    return maximum();
}

ZoomScale ZoomScale::stepDown() const
{
    const double t = m_factor - Snap;
    for (int k = LadderSize - 1; k >= 0; --k)
        if (Ladder[k] < t)
            return ZoomScale(Ladder[k]);
    return minimum();
}

double ZoomScale::sliderPosition() const
{
    const double z = m_factor;
    if (z <= minimum())
        return 0.0;
    if (z >= maximum())
        return 1.0;
    if (z < 1.0) {
        double p = 0.5;
        int k = OneIndex - 1;
        p -= LowSegment;
        while (Ladder[k] > z) {
            --k;
            p -= LowSegment;
        }
        return p + (z - Ladder[k]) / (Ladder[k + 1] - Ladder[k]) / 18;
    }
    if (z > 1.0) {
        double p = 0.5;
        int m = OneIndex + 1;
        while (Ladder[m] < z) {
            ++m;
            p += HighSegment;
        }
        return p + (z - Ladder[m - 1]) / (Ladder[m] - Ladder[m - 1]) / 28;
    }
    return 0.5;
}

void ZoomScale::setSliderPosition(double s)
{
    double z = 1.0;
    if (s > 0.5) {
        if (s >= 1.0) {
            m_factor = maximum();
            return;
        }
        double p = 0.5;
        int i = OneIndex - 1;
        while (s > p) {
            p += HighSegment;
            ++i;
        }
        if (i > LadderSize - 2) {
            m_factor = maximum();
            return;
        }
        z = Ladder[i] + (s - (p - HighSegment)) * (Ladder[i + 1] - Ladder[i]) * 28;
    } else if (s < 0.5) {
        if (s <= 0.0) {
            m_factor = minimum();
            return;
        }
        double p = 0.5;
        int i = OneIndex + 1;
        while (p > s) {
            p -= LowSegment;
            --i;
        }
        if (i <= 0) {
            m_factor = minimum();
            return;
        }
        z = Ladder[i - 1] + (s - p) * (Ladder[i] - Ladder[i - 1]) * 18;
    }
    if (z > 0)
        m_factor = z;
}

}  // namespace DataView
}  // namespace Zelto
