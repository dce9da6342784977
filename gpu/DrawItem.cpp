#include "gpu/DrawItem.h"

#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

using IRect = Zelto::Detail::RectT<int>;

namespace AffineTransform {

DPoint Map(const DAffineTransform& m, const DPoint& p)
{
    DPoint o;
    m.map(p.x, p.y, o.x, o.y);
    return o;
}

bool MapRectBounds(const DAffineTransform& m, const DRect& r, DRect& out)
{
    const DPoint c[4] = {Map(m, {r.left, r.top}), Map(m, {r.right, r.top}), Map(m, {r.right, r.bottom}),
                         Map(m, {r.left, r.bottom})};
    out = {c[0].x, c[0].y, c[0].x, c[0].y};
    for (const DPoint& p : c) {
        out.left = std::min(out.left, p.x);
        out.top = std::min(out.top, p.y);
        out.right = std::max(out.right, p.x);
        out.bottom = std::max(out.bottom, p.y);
    }
    return std::fabs(m.m[2]) > Document::kTransformEps || std::fabs(m.m[5]) > Document::kTransformEps;
}

void MapIntRectBounds(const DAffineTransform& m, const IRect& r, DRect& out)
{
    MapRectBounds(m, DRect{double(r.left), double(r.top), double(r.right), double(r.bottom)}, out);
}

void MapRectPixelBounds(const DAffineTransform& m, const DRect& r, IRect& out)
{
    DRect b;
    MapRectBounds(m, r, b);
    out = IRect(int(std::floor(b.left)), int(std::floor(b.top)), int(std::ceil(b.right)), int(std::ceil(b.bottom)));
    if (out.right == out.left)
        out.right = out.left + 1;
    if (out.bottom == out.top)
        out.bottom = out.top + 1;
}

double UnitScale(const DAffineTransform& m)
{
    const DPoint a = Map(m, {0, 0}), b = Map(m, {1, 0});
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool Invert(const DAffineTransform& t, DAffineTransform& out)
{
    const auto& m = t.m;
    const double c00 = m[4] * m[8] - m[5] * m[7], c01 = m[5] * m[6] - m[3] * m[8], c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (det == 0 || !std::isfinite(det))
        return false;
    DAffineTransform r;
    r.m = {c00 / det,
           (m[2] * m[7] - m[1] * m[8]) / det,
           (m[1] * m[5] - m[2] * m[4]) / det,
           c01 / det,
           (m[0] * m[8] - m[2] * m[6]) / det,
           (m[2] * m[3] - m[0] * m[5]) / det,
           c02 / det,
           (m[1] * m[6] - m[0] * m[7]) / det,
           (m[0] * m[4] - m[1] * m[3]) / det};
    out = r;
    return true;
}

}  // namespace AffineTransform

bool RectsIntersect(const DataStorage::RectSet& set, const IRect& r)
{
    if (r.isEmpty())
        return false;
    for (const IRect& s : set.rects)
        if (s.intersects(r))
            return true;
    return false;
}

DataStorage::Rect BoundingRect(const DataStorage::RectSet& set)
{
    IRect b;
    for (const IRect& s : set.rects)
        b = b.isEmpty() ? s : b.united(s);
    return b;
}

DRect ClipperItem::GetMappedRect()
{
    if (flags & MappedStale) {
        if (IsEmpty(clipRect))
            mappedRect = DRect();
        else
            AffineTransform::MapRectBounds(transform, clipRect, mappedRect);
        flags &= ~MappedStale;
    }
    return mappedRect;
}

void ClipperItem::GetBounds(IRect& bounds, const IRect& clip)
{
    if (IsEmpty(clipRect))
        return;
    if (IsEmpty(GetMappedRect()))
        return;
    if (flags & ShapesStale) {
        for (auto& s : shapes)
            s->Refresh(transform);
        flags &= ~ShapesStale;
    }
    IRect b = clip;
    if (flags & Inclusive) {
        // Whole pixels, a pixel of margin for antialiased edges, 8-pixel cells.
        b = IRect((int(std::floor(mappedRect.left)) - 1) & ~7, (int(std::floor(mappedRect.top)) - 1) & ~7,
                  (int(std::ceil(mappedRect.right)) & ~7) + 8, (int(std::ceil(mappedRect.bottom)) & ~7) + 8);
    }
    if (bounds.isEmpty())
        bounds = b;
    else if (!b.isEmpty())
        bounds = bounds.united(b);
}

void ClipperItem::DrawMask(FastViewport& viewport, const DataStorage::RectSet&)
{
    if (!viewport.Host())
        return;
    for (auto& s : shapes)
        s->DrawMask(*viewport.Host());
}

}  // namespace GPU
}  // namespace Zelto
