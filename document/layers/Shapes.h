#pragma once
// Vector content of shapes layers: outlines of move, line and cubic points
// with a fill rule and a combine mode, shared copy-on-write, with painter
// paths cached per outline and per list in the render cache.

#include "datastorage/Rect.h"
#include "datastorage/RefCounted.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerTransform.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

struct ShapePoint
{
    double x = 0;
    double y = 0;
    std::int32_t type = 0; // 0 move-to, 1 line-to, 2 curve-to (first control point)
};

enum ShapeCombineMode : std::int32_t { Unite = 0, Subtract = 1, Intersect = 2 };

class Shape_Elements : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
    using ptr_t = RefPtr<Shape_Elements>;
    static constexpr std::uint32_t WindingFill = 0x2;
    static constexpr std::uint32_t BoundsStale = 0x8;
    static constexpr std::uint32_t RevisionIssued = 0x10;

    Shape_Elements() = default;
    Shape_Elements(const Shape_Elements& other);

    std::int32_t mode = Unite;
    std::uint32_t flags = BoundsStale;
    std::uint32_t revision = 0;
    std::vector<ShapePoint> points;

    // minX, minY, maxX, maxY.
    DRect bounds();
    void markChanged();
    void transform(const DAffineTransform& m);
    // Makes the outline's cached path current.
    void buildOutline(RenderCache& cache);
    const QPainterPath& cachedPath(RenderCache& cache);
    void flatten(std::vector<std::vector<QPointF>>& out, double tolerance) const;

private:
    DRect m_bounds;
};

class Shapes : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
    using ptr_t = RefPtr<Shapes>;
    explicit Shapes(const char* name);
    Shapes* clone() const;

    QString name;
    std::vector<Shape_Elements::ptr_t> elements;
    float angle = 0;
    double sx = 1, sy = 1;
    double kx = 0, ky = 0;
    double px = 0, py = 0;

    void buildPath(RenderCache& cache);
    const QPainterPath& path(RenderCache& cache);
    Rect bounds(RenderCache& cache);
    // Replaces shared outlines by copies, then maps every point.
    void transform(const DAffineTransform& m);
    void layerTransform(LayerTransform& out, RenderCache& cache, QPoint origin, int margin);

private:
    Shapes(const Shapes& other);
};

// The process-wide change stamp of outlines (first value 1).
std::uint32_t nextShapeRevision();

// Appends source mapped through m to destination, element by element.
void transformPath(const QPainterPath& source, QPainterPath& destination, const DAffineTransform& m);
// x, y, width, height of the bounds of a cubic segment.
QRectF cubicBounds(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3);

} // namespace Document
} // namespace Zelto
