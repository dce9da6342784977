#pragma once

// The scales that map a parameter row's values onto its slider's pixel
// positions: linear, or a power law that puts a chosen middle value
// half-way along the track.

namespace Zelto {
namespace GUI {

// Half away from zero, saturated to the int range (NaN gives 0).
int roundHalfAway(double x);

struct IntDrawingScale {
    IntDrawingScale(int steps, int count, int min) : steps(steps), count(count), min(min) {}
    virtual ~IntDrawingScale() = default;
    virtual int positionOf(int value) const;
    virtual int valueAt(int position) const;

    int steps;
    int count;
    int min;

protected:
    // Values per position; 0 when the track or the range has one place.
    double ratio() const;
};

class NonLinear : public IntDrawingScale
{
public:
    NonLinear(int steps, int min, int max, int middle);
    int positionOf(int value) const override;
    int valueAt(int position) const override;

    double k = 1.0;
};

struct DoubleDrawingScale {
    DoubleDrawingScale(int steps, double count, double min) : steps(steps), count(count), min(min) {}
    virtual ~DoubleDrawingScale() = default;
    virtual int positionOf(double value) const;
    virtual double valueAt(int position) const;

    int steps;
    double count;
    double min;

protected:
    double ratio() const;
};

} // namespace GUI
} // namespace Zelto
