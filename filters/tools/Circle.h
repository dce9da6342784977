#pragma once
// The circle through three points, as the arc placement of the pen tool and
// the rainbow use it: centre and radius, plus a pivot between the middle of
// the chord from the first to the third point and the middle of the arc
// through the second, around which a rotation pointer turns.

#include <QPointF>

namespace Zelto::Document::Filters {

class Circle
{
public:
    // Radius -1 (no circle) and centre (0, 0).
    Circle() = default;
    Circle(const QPointF& p1, const QPointF& p2, const QPointF& p3);

    // Recomputes every field from three points and returns the radius: -1
    // when the points lie on one line, and the centre then keeps its
    // previous value.
    double setPoints(const QPointF& p1, const QPointF& p2, const QPointF& p3);

    bool isValid() const { return radius > 0; }
    QPointF centre() const { return {centreX, centreY}; }
    QPointF pivot() const { return {pivotX, pivotY}; }

    double radius = -1;
    double centreX = 0;
    double centreY = 0;
    double pivotX = 0;
    double pivotY = 0;

private:
    // Solves for one ordering the caller found usable; false for points on
    // one oblique line.
    bool solveOrdered(const QPointF& u, const QPointF& v, const QPointF& w);
};

} // namespace Zelto::Document::Filters
