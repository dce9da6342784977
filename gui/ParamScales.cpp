#include "ParamScales.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Zelto {
namespace GUI {

int roundHalfAway(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = std::trunc(x < 0 ? x - 0.5 : x + 0.5);
    if (r >= double(INT_MAX))
        return INT_MAX;
    if (r <= double(INT_MIN))
        return INT_MIN;
    return int(r);
}

namespace {
double valuesPerPosition(double count, int steps)
{
    if (steps <= 1 || count <= 1.0)
        return 0.0;
    return (count - 1.0) / double(steps - 1);
}
} // namespace

double IntDrawingScale::ratio() const { return valuesPerPosition(count, steps); }

int IntDrawingScale::positionOf(int value) const
{
    const double r = ratio();
    return r == 0.0 ? 0 : roundHalfAway(double(value - min) / r);
}

int IntDrawingScale::valueAt(int position) const { return roundHalfAway(position * ratio()) + min; }

NonLinear::NonLinear(int steps, int min, int max, int middle) : IntDrawingScale(steps, max - min + 1, min)
{
    const double x = max != min ? std::min(double(middle - min) / double(max - min), 0.5) : 0.0;
    k = x > 0 ? std::min(2 * x, -std::log(2.0) / std::log(x)) : 1.0;
}

int NonLinear::positionOf(int value) const
{
    if (count <= 1 || steps <= 1)
        return 0;
    const double t = std::min(double(count - 1), double(std::max(value, min) - min)) / double(count - 1);
    return roundHalfAway(double(steps - 1) * std::min(std::pow(t, k), t / k));
}

int NonLinear::valueAt(int position) const
{
    if (count <= 1 || steps <= 1)
        return min;
    const double q = double(position) / double(steps - 1);
    return roundHalfAway(std::max(std::pow(q, 1.0 / k), k * q) * double(count - 1)) + min;
}

double DoubleDrawingScale::ratio() const { return valuesPerPosition(count, steps); }

int DoubleDrawingScale::positionOf(double value) const
{
    const double r = ratio();
    if (r == 0.0 || std::isnan(value))
        return 0;
    const double p = (value - min) / r + 0.5;
    return p >= double(INT_MAX) ? INT_MAX : p <= double(INT_MIN) ? INT_MIN : int(p);
}

double DoubleDrawingScale::valueAt(int position) const { return position * ratio() + min; }

} // namespace GUI
} // namespace Zelto
