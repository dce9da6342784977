#pragma once
// The one place where a view's zoom factor (viewport pixels per image pixel)
// is bounded and quantised: the limits, the ladder that the zoom commands
// step through, and the mapping onto a zoom slider in [0, 1].

namespace Zelto {
namespace DataView {

class ZoomScale
{
public:
    static constexpr int LadderSize = 24;
    static const double Ladder[LadderSize];

    constexpr ZoomScale(double factor = 1.0) : m_factor(factor) {}

    static ZoomScale minimum() { return ZoomScale(0.01); }
    static ZoomScale maximum() { return ZoomScale(64.0); }
    // A factor whose value is already a given double; clamped to the limits.
    static double clamp(double factor);

    double value() const { return m_factor; }
    operator double() const { return m_factor; }

    // The next ladder entry above / below; a factor within 0.001 of an entry
    // counts as that entry.
    ZoomScale stepUp() const;
    ZoomScale stepDown() const;

    double sliderPosition() const;
    void setSliderPosition(double position);

private:
    double m_factor;
};

}  // namespace DataView
}  // namespace Zelto
