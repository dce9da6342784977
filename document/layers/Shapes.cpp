#include "document/layers/Shapes.h"

#include "document/model/BufferMgr.h"
#include "document/layers/TransformSampling.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {
namespace Private {

struct sShapeCache : RefCountedMT
{
    std::uint32_t revision = 0;
    bool built = false;
    QPainterPath path;
};

struct sShapesCache : RefCountedMT
{
    std::vector<std::uint32_t> revisions;
    bool built = false;
    QPainterPath path;
};

} // namespace Private

namespace {

std::atomic<std::uint32_t> g_shapeRevision{0};

template <class Record>
Record& cacheRecord(RenderCache& cache, const QString& key)
{
    auto* slot = cache.cache(key, true);
    if (!*slot)
        *slot = RenderCache::CachePtr(new Record());
    return static_cast<Record&>(**slot);
}

void mapPoint(const DAffineTransform& m, double x, double y, double& ox, double& oy) { m.map(x, y, ox, oy); }

QPointF at(const ShapePoint& p) { return QPointF(p.x, p.y); }

QPointF cubicPoint(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const QPointF a = p0 + (p1 - p0) * t, b = p1 + (p2 - p1) * t, c = p2 + (p3 - p2) * t;
    const QPointF d = a + (b - a) * t, e = b + (c - b) * t;
    return d + (e - d) * t;
}

} // namespace

std::uint32_t nextShapeRevision() { return g_shapeRevision.fetch_add(1, std::memory_order_relaxed) + 1; }

// --- Outlines ------------------------------------------------------------

Shape_Elements::Shape_Elements(const Shape_Elements& other)
    : RefCounted(), Tagged(other), mode(other.mode), flags(other.flags), revision(other.revision),
      points(other.points), m_bounds(other.m_bounds)
{
}

void Shape_Elements::markChanged()
{
    if (!(flags & RevisionIssued))
        revision = nextShapeRevision();
    flags |= BoundsStale | RevisionIssued;
}

DRect Shape_Elements::bounds()
{
    if (!(flags & BoundsStale))
        return m_bounds;
    DRect b;
    if (!points.empty()) {
        b = DRect{points[0].x, points[0].y, points[0].x, points[0].y};
        auto widen = [&b](double x, double y) {
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x);
            b.bottom = std::max(b.bottom, y);
        };
        for (std::size_t i = 1; i < points.size(); ++i) {
            const ShapePoint& p = points[i];
            if (p.type == 0 || p.type == 1) {
                widen(p.x, p.y);
            } else if (p.type == 2 && i + 2 < points.size()) {
                const QRectF r = cubicBounds(at(points[i - 1]), at(p), at(points[i + 1]), at(points[i + 2]));
                widen(r.left(), r.top());
                widen(r.left() + r.width(), r.top() + r.height());
                i += 2;
            }
        }
        const double w = b.right - b.left, h = b.bottom - b.top;
        if (w == 0 && h > 0)
            b.right += 1;
        if (h == 0 && b.right - b.left > 0)
            b.bottom += 1;
    }
    m_bounds = b;
    flags &= ~BoundsStale;
    return b;
}

void Shape_Elements::transform(const DAffineTransform& m)
{
    for (ShapePoint& p : points)
        mapPoint(m, p.x, p.y, p.x, p.y);
    markChanged();
}

void Shape_Elements::buildOutline(RenderCache& cache)
{
    auto& record = cacheRecord<Private::sShapeCache>(cache, QStringLiteral("ShapeCache_%1").arg(tag(), 0, 16));
    if (record.built && record.revision == revision)
        return;
    flags &= ~RevisionIssued;
    QPainterPath path;
    path.setFillRule((flags & WindingFill) ? Qt::WindingFill : Qt::OddEvenFill);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ShapePoint& p = points[i];
        if (p.type == 0) {
            path.moveTo(p.x, p.y);
        } else if (p.type == 1) {
            path.lineTo(p.x, p.y);
        } else if (p.type == 2 && i + 2 < points.size()) {
            path.cubicTo(at(p), at(points[i + 1]), at(points[i + 2]));
            i += 2;
        }
    }
    record.path = path;
    record.revision = revision;
    record.built = true;
}

const QPainterPath& Shape_Elements::cachedPath(RenderCache& cache)
{
    buildOutline(cache);
    return cacheRecord<Private::sShapeCache>(cache, QStringLiteral("ShapeCache_%1").arg(tag(), 0, 16)).path;
}

void Shape_Elements::flatten(std::vector<std::vector<QPointF>>& out, double tol) const
{
    out.clear();
    if (points.empty())
        return;
    std::vector<QPointF> current;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ShapePoint& p = points[i];
        if (p.type == 0) {
            if (current.size() > 1)
                out.push_back(current);
            current.clear();
            current.reserve(16);
            current.push_back(at(p));
        } else if (p.type == 1) {
            current.push_back(at(p));
        } else if (p.type == 2 && i >= 1 && i + 2 < points.size()) {
            struct Seg
            {
                QPointF p0, p1, p2, p3;
            };
            Seg stack[32];
            int top = 0;
            stack[0] = Seg{at(points[i - 1]), at(p), at(points[i + 1]), at(points[i + 2])};
            while (top >= 0) {
                const Seg s = stack[top];
                const double dx = s.p3.x() - s.p0.x(), dy = s.p3.y() - s.p0.y();
                double l = std::fabs(dx) + std::fabs(dy);
                double d;
                if (l > 1) {
                    d = std::fabs(dx * (s.p0.y() - s.p1.y()) - dy * (s.p0.x() - s.p1.x())) +
                        std::fabs(dx * (s.p0.y() - s.p2.y()) - dy * (s.p0.x() - s.p2.x()));
                } else {
                    d = std::fabs(s.p0.x() - s.p1.x()) + std::fabs(s.p0.y() - s.p1.y()) +
                        std::fabs(s.p0.x() - s.p2.x()) + std::fabs(s.p0.y() - s.p2.y());
                    l = 1;
                }
                if (d < tol * l || top == 31) {
                    current.push_back(s.p3);
                    --top;
                    continue;
                }
                const QPointF a = (s.p0 + s.p1) / 2, b = (s.p1 + s.p2) / 2, c = (s.p2 + s.p3) / 2;
                const QPointF ab = (a + b) / 2, bc = (b + c) / 2, mid = (ab + bc) / 2;
                stack[top] = Seg{mid, bc, c, s.p3};
                stack[++top] = Seg{s.p0, a, ab, mid};
            }
            i += 2;
        }
    }
    if (current.size() > 1)
        out.push_back(current);
}

// --- Lists ---------------------------------------------------------------

Shapes::Shapes(const char* n) : name(QString::fromLatin1(n)) {}

Shapes::Shapes(const Shapes& o)
    : RefCounted(), Tagged(o), name(o.name), elements(o.elements), angle(o.angle), sx(o.sx), sy(o.sy), kx(o.kx),
      ky(o.ky), px(o.px), py(o.py)
{
}

Shapes* Shapes::clone() const { return new Shapes(*this); }

void Shapes::buildPath(RenderCache& cache)
{
    auto& record = cacheRecord<Private::sShapesCache>(cache, QStringLiteral("QPath_%1").arg(name));
    if (record.built && record.revisions.size() == elements.size()) {
        bool same = true;
        for (std::size_t i = 0; i < elements.size() && same; ++i)
            same = record.revisions[i] == elements[i]->revision;
        if (same)
            return;
    }
    record.revisions.resize(elements.size());
    QPainterPath result;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Shape_Elements& e = *elements[i];
        record.revisions[i] = e.revision;
        const QPainterPath& p = e.cachedPath(cache);
        if (e.points.empty())
            continue;
        if (result.isEmpty()) {
            result.setFillRule(p.fillRule());
            result.addPath(p);
            continue;
        }
        const bool winding = result.fillRule() == Qt::WindingFill && p.fillRule() == Qt::WindingFill;
        if (e.mode == Intersect) {
            result = result.intersected(p);
        } else if (e.mode == Subtract) {
            if (winding && result.controlPointRect().intersects(p.controlPointRect()) && result.contains(p))
                result.addPath(p);
            else
                result = result.subtracted(p);
        } else if (winding) {
            result.addPath(p);
        } else {
            result = result.united(p);
        }
    }
    record.path = result;
    record.built = true;
}

const QPainterPath& Shapes::path(RenderCache& cache)
{
    buildPath(cache);
    return cacheRecord<Private::sShapesCache>(cache, QStringLiteral("QPath_%1").arg(name)).path;
}

Rect Shapes::bounds(RenderCache& cache)
{
    if (elements.empty())
        return Rect(0, 0, 0, 0);
    auto box = [](Shape_Elements& e) {
        const DRect b = e.bounds();
        return Rect(int(std::floor(b.left)), int(std::floor(b.top)), int(std::ceil(b.right)), int(std::ceil(b.bottom)));
    };
    DataStorage::RectSet set;
    DataStorage::rectsAdd(set, box(*elements[0]));
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (elements[i]->mode == Subtract || elements[i]->mode == Intersect) {
            const QRectF r = path(cache).boundingRect();
            return Rect(int(std::floor(r.x())), int(std::floor(r.y())), int(std::ceil(r.x() + r.width())),
                        int(std::ceil(r.y() + r.height())));
        }
        DataStorage::rectsAdd(set, box(*elements[i]));
    }
    if (set.isEmpty())
        return Rect(0, 0, 0, 0);
    return DataStorage::rectsBoundingRect(set);
}

void Shapes::transform(const DAffineTransform& m)
{
    for (auto& e : elements) {
        if (e->refCount() >= 2)
            e = Shape_Elements::ptr_t(new Shape_Elements(*e));
        e->transform(m);
    }
}

void Shapes::layerTransform(LayerTransform& out, RenderCache& cache, QPoint origin, int margin)
{
    out = LayerTransform();
    const Rect b = bounds(cache);
    out.setParameters(*this);
    out.setup(origin.x(), origin.y(), b.right - b.left + 2 * margin, b.bottom - b.top + 2 * margin);
}

// --- Free operations -----------------------------------------------------

void transformPath(const QPainterPath& source, QPainterPath& destination, const DAffineTransform& m)
{
    const int n = source.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = source.elementAt(i);
        double x, y;
        mapPoint(m, e.x, e.y, x, y);
        if (e.type == QPainterPath::MoveToElement) {
            destination.moveTo(x, y);
        } else if (e.type == QPainterPath::LineToElement) {
            destination.lineTo(x, y);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < n) {
            const QPainterPath::Element c2 = source.elementAt(i + 1), end = source.elementAt(i + 2);
            double x2, y2, x3, y3;
            mapPoint(m, c2.x, c2.y, x2, y2);
            mapPoint(m, end.x, end.y, x3, y3);
            destination.cubicTo(x, y, x2, y2, x3, y3);
            i += 2;
        }
    }
}

QRectF cubicBounds(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    double minX = std::min(p0.x(), p3.x()), maxX = std::max(p0.x(), p3.x());
    double minY = std::min(p0.y(), p3.y()), maxY = std::max(p0.y(), p3.y());
    auto widenAt = [&](double t) {
        if (!(t >= 0 && t <= 1))
            return;
        const QPointF q = cubicPoint(p0, p1, p2, p3, t);
        minX = std::min(minX, q.x());
        maxX = std::max(maxX, q.x());
        minY = std::min(minY, q.y());
        maxY = std::max(maxY, q.y());
    };
    for (int axis = 0; axis < 2; ++axis) {
        const double c0 = axis ? p0.y() : p0.x(), c1 = axis ? p1.y() : p1.x();
        const double c2 = axis ? p2.y() : p2.x(), c3 = axis ? p3.y() : p3.x();
        const double a = 3 * (-c0 + 3 * c1 - 3 * c2 + c3);
        const double b = 6 * (c0 - 2 * c1 + c2);
        const double c = 3 * (c1 - c0);
        if (std::fabs(a) <= kTransformEps) {
            if (!(std::fabs(b) <= kTransformEps))
                widenAt(-c / b);
            continue;
        }
        const double disc = b * b - 4 * a * c;
        if (axis == 0 ? disc >= 0 : disc > 0) {
            const double root = std::sqrt(disc);
            widenAt((-b + root) / (2 * a));
            widenAt((-b - root) / (2 * a));
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

} // namespace Document
} // namespace Zelto
