#include "filters/tools/Circle.h"

#include <cmath>

namespace Zelto::Document::Filters {

namespace {

constexpr double kEps = 1e-9;
constexpr double kTwoPi = 6.283185307179586;

// A right angle at v whose legs run along the axes: the centre follows
// without any slope.
bool isAxisCorner(const QPointF& u, const QPointF& v, const QPointF& w)
{
    return std::fabs(v.x() - u.x()) <= kEps && std::fabs(w.y() - v.y()) <= kEps;
}

// Both chords have finite, non-zero slopes.
bool hasSlopes(const QPointF& u, const QPointF& v, const QPointF& w)
{
    return std::fabs(v.x() - u.x()) > kEps && std::fabs(v.y() - u.y()) > kEps && std::fabs(w.x() - v.x()) > kEps &&
           std::fabs(w.y() - v.y()) > kEps;
}

} // namespace

Circle::Circle(const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    setPoints(p1, p2, p3);
}

bool Circle::solveOrdered(const QPointF& u, const QPointF& v, const QPointF& w)
{
    if (isAxisCorner(u, v, w)) {
        centreX = (v.x() + w.x()) / 2;
        centreY = (u.y() + v.y()) / 2;
    } else {
        const double ma = (v.y() - u.y()) / (v.x() - u.x());
        const double mb = (w.y() - v.y()) / (w.x() - v.x());
        if (std::fabs(ma - mb) <= kEps)
            return false;
        centreX = (ma * mb * (u.y() - w.y()) + mb * (u.x() + v.x()) - ma * (v.x() + w.x())) / (2 * (mb - ma));
        centreY = (u.y() + v.y()) / 2 - (centreX - (u.x() + v.x()) / 2) / ma;
    }
    radius = std::hypot(u.x() - centreX, u.y() - centreY);
    return true;
}

double Circle::setPoints(const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    const QPointF* orders[6][3] = {{&p1, &p2, &p3}, {&p1, &p3, &p2}, {&p2, &p1, &p3},
                                   {&p2, &p3, &p1}, {&p3, &p2, &p1}, {&p3, &p1, &p2}};
    const QPointF chordMiddle = (p1 + p3) / 2;
    radius = -1;
    const QPointF* const* usable = nullptr;
    for (const auto& order : orders) {
        if (isAxisCorner(*order[0], *order[1], *order[2]) || hasSlopes(*order[0], *order[1], *order[2])) {
            usable = order;
            break;
        }
    }
    if (!usable) {
        // Points on one horizontal or vertical line.
        pivotX = chordMiddle.x();
        pivotY = chordMiddle.y();
        return radius;
    }
    if (!solveOrdered(*usable[0], *usable[1], *usable[2]))
        radius = -1;

    // Middle of the arc from p1 to p3 through p2, angles with y pointing up.
    auto angleOf = [this](const QPointF& p) { return std::atan2(-(p.y() - centreY), p.x() - centreX); };
    double a1 = angleOf(p1);
    double a2 = angleOf(p2);
    const double a3 = angleOf(p3);
    if (a2 < a3)
        a2 += kTwoPi;
    if (a1 < a3)
        a1 += kTwoPi;
    const double middle = a1 < a2 ? (a3 + kTwoPi + a1) / 2 : (a3 + a1) / 2;
    const QPointF arcMiddle(centreX + radius * std::cos(middle), centreY - radius * std::sin(middle));
    const QPointF pv = (chordMiddle + arcMiddle) / 2;
    pivotX = pv.x();
    pivotY = pv.y();
    return radius;
}

} // namespace Zelto::Document::Filters
