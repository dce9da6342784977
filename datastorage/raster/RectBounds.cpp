#include "datastorage/raster/RectBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelto {
namespace DataStorage {

namespace {
// 1e-6 and 1e-5 in single precision, widened.
const double kEps = DAffineTransform::kEpsilon;
const double kDelta = double(1e-5f);

struct PointD
{
    double x;
    double y;
};

bool insideQuad(const PointD& p, const PointD v[4])
{
    int negative = 0;
    for (int k = 0; k < 4; ++k) {
        const PointD& a = v[k];
        const PointD& b = v[(k + 1) & 3];
        const double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (c < 0)
            ++negative;
    }
    return negative == 0 || negative == 4;
}

void corners(const RectD& r, PointD out[4])
{
    out[0] = {r.left, r.top};
    out[1] = {r.right, r.top};
    out[2] = {r.right, r.bottom};
    out[3] = {r.left, r.bottom};
}

RectD boundsOf(const std::vector<PointD>& pts)
{
    if (pts.size() < 3)
        return RectD(0, 0, 0, 0);
    const PointD& p = pts[0];
    const PointD& q = pts[1];
    RectD b;
    b.left = std::min(p.x, q.x);
    b.right = p.x == q.x ? p.x + kDelta : std::max(p.x, q.x);
    b.top = std::min(p.y, q.y);
    b.bottom = p.y == q.y ? p.y + kDelta : std::max(p.y, q.y);
    for (std::size_t i = 2; i < pts.size(); ++i) {
        const PointD& s = pts[i];
        if (b.left >= b.right || b.bottom <= b.top) {
            b = RectD(s.x, s.y, s.x + kDelta, s.y + kDelta);
        } else {
            b.left = std::min(b.left, s.x);
            b.top = std::min(b.top, s.y);
            b.right = std::max(b.right, s.x + kDelta);
            b.bottom = std::max(b.bottom, s.y + kDelta);
        }
    }
    return b;
}
} // namespace

bool isAffineForBounds(const DAffineTransform& m)
{
    return !m.isProjective();
}

bool mapPointForBounds(const DAffineTransform& m, double x, double y, double& ox, double& oy)
{
    double px = x * m.m11 + y * m.m21 + m.m31;
    double py = x * m.m12 + y * m.m22 + m.m32;
    if (m.isProjective()) {
        const double w = x * m.m13 + y * m.m23 + m.m33;
        // On or behind the horizon the point has no image.
        if (!(w > 0.0))
            return false;
        px /= w;
        py /= w;
    }
    if (!std::isfinite(px) || !std::isfinite(py))
        return false;
    ox = px;
    oy = py;
    return true;
}

void mapRectBounds(const DAffineTransform& a, const DAffineTransform& b, const RectD& source,
                   const RectD& clip, RectD& out)
{
    PointD q[4], r[4], c[4];
    corners(clip, c);
    corners(source, r);
    bool clipMapped = true;
    for (int i = 0; i < 4; ++i)
        clipMapped = mapPointForBounds(b, c[i].x, c[i].y, q[i].x, q[i].y) && clipMapped;

    std::vector<PointD> pts;
    pts.reserve(24);
    auto append = [&](const PointD& p) {
        PointD t;
        if (mapPointForBounds(a, p.x, p.y, t.x, t.y))
            pts.push_back(t);
    };

    if (!clipMapped) {
        // The clip crosses the backward transform's horizon, so its preimage
        // is unbounded: bound the mapped source corners and limit them to
        // the clip. Without all four corners the image is unbounded too and
        // only the clip itself bounds it.
        for (int i = 0; i < 4; ++i)
            append(r[i]);
        const RectD limit(clip.left, clip.top, clip.right + kDelta, clip.bottom + kDelta);
        if (pts.size() < 4) {
            out = limit;
            return;
        }
        RectD k = boundsOf(pts).intersected(limit);
        out = k.isEmpty() ? RectD(0, 0, 0, 0) : k;
        return;
    }

    for (int i = 0; i < 4; ++i) {
        if (insideQuad(q[i], r))
            append(q[i]);
        if (insideQuad(r[i], q))
            append(r[i]);
        const PointD& ri = r[i];
        const PointD& rp = r[(i + 3) & 3];
        const PointD u{rp.x - ri.x, rp.y - ri.y};
        for (int j = 0; j < 4; ++j) {
            const PointD& qj = q[j];
            const PointD& qp = q[(j + 3) & 3];
            const PointD v{qp.x - qj.x, qp.y - qj.y};
            const PointD g{ri.x - qj.x, ri.y - qj.y};
            const double den = u.x * v.y - u.y * v.x;
            if (std::fabs(den) <= kEps)
                continue;
            const double t = (u.x * g.y - u.y * g.x) / den;
            if (!(t >= 0.0 && t <= 1.0))
                continue;
            const double s = (v.x * g.y - v.y * g.x) / den;
            if (!(s >= 0.0 && s <= 1.0))
                continue;
            append(PointD{ri.x + s * u.x, ri.y + s * u.y});
        }
    }
    out = boundsOf(pts);
}

} // namespace DataStorage
} // namespace Zelto
