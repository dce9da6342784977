#include "kernel/Measure.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>

namespace Measure {

namespace {

const Unit kUnits[UnitCount] = {
    {"px", QT_TRANSLATE_NOOP("Measure", "pixels"), 0.0, 0, 1.0},
    {"in", QT_TRANSLATE_NOOP("Measure", "inches"), 25.4, 3, 0.05},
    {"mm", QT_TRANSLATE_NOOP("Measure", "mm"), 1.0, 1, 1.0},
    {"cm", QT_TRANSLATE_NOOP("Measure", "cm"), 10.0, 2, 0.1},
    {"pt", QT_TRANSLATE_NOOP("Measure", "points"), 0.35277, 3, 1.0},
    {"pc", QT_TRANSLATE_NOOP("Measure", "picas"), 4.23333, 3, 1.0},
    {"pr", QT_TRANSLATE_NOOP("Measure", "percent"), 0.0, 0, 1.0},
};

const Unit* const kPixels = &kUnits[Pixels];
const Unit* const kPercent = &kUnits[Percent];

// A length of `mm` millimetres in unit `to`, rounded to its decimals,
// halves away from zero.
double finish(double mm, const Unit* to, double mmPerPixel)
{
    if (to->millimetres == 0)
        return mm / mmPerPixel;
    if (to->decimals == 0)
        return mm / to->millimetres;
    const double s = std::pow(10.0, to->decimals);
    double x = mm / to->millimetres * s;
    x += x >= 0 ? 0.5 : -0.5;
    // Lengths beyond the 32-bit range are cut the same way without the
    // integer round trip, which could not hold them.
    if (std::fabs(x) < 2147483647.0)
        return double(int32_t(x)) / s;
    return std::trunc(x) / s;
}

} // namespace

const Unit* units()
{
    return kUnits;
}

const Unit* unit(int index)
{
    return index >= 0 && index < UnitCount ? &kUnits[index] : nullptr;
}

QString unitName(int index)
{
    const Unit* u = unit(index);
    return u ? QCoreApplication::translate("Measure", u->name) : QString();
}

QString unitShortName(const QString& code)
{
    if (code == QLatin1String("pr"))
        return QStringLiteral("%");
    return QCoreApplication::translate("Measure", code.toUtf8().constData(), "Short");
}

double convert(const Unit* from, const Unit* to, int reference, double value, double resolution)
{
    if (from == to)
        return value;
    const double m = 25.4 / resolution;
    const auto f = [m](const Unit* u) { return u->millimetres != 0 ? u->millimetres : m; };
    if (from == kPercent) {
        if (std::fabs(value) <= 9.999999974752427e-7)
            return 0;
        const double p = reference * (value / 100);
        if (to == kPixels)
            return p;
        return finish(p * m, to, m);
    }
    if (to == kPercent) {
        if (reference == 0)
            return 0;
        const double p = from == kPixels ? value : f(from) * value / m;
        return p * 100 / reference;
    }
    return finish(f(from) * value, to, m);
}

} // namespace Measure
