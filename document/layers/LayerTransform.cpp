#include "document/layers/LayerTransform.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {

namespace {

bool near0(double v)
{
    return std::fabs(v) <= kTransformEps;
}

bool near1(double v)
{
    return std::fabs(v - 1.0) <= kTransformEps;
}

bool angleIsZero(float a)
{
    return std::fabs(a) <= 1e-6f;
}

DAffineTransform rows(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    DAffineTransform t;
    t.m = {a, b, c, d, e, f, g, h, i};
    return t;
}

} // namespace

bool DAffineTransform::isProjective() const
{
    return std::fabs(m[2]) > kTransformEps || std::fabs(m[5]) > kTransformEps || std::fabs(m[8] - 1.0) > kTransformEps;
}

void DAffineTransform::map(double x, double y, double& outX, double& outY) const
{
    outX = m[0] * x + m[3] * y + m[6];
    outY = m[1] * x + m[4] * y + m[7];
    if (isProjective()) {
        const double w = m[2] * x + m[5] * y + m[8];
        outX /= w;
        outY /= w;
    }
}

DAffineTransform DAffineTransform::operator*(const DAffineTransform& o) const
{
    DAffineTransform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.at(i, j) = at(i, 0) * o.at(0, j) + at(i, 1) * o.at(1, j) + at(i, 2) * o.at(2, j);
    r.tail = tail;
    return r;
}

DRect mapRectBounds(const DAffineTransform& t, const DRect& r)
{
    const double xs[4] = {r.left, r.right, r.right, r.left};
    const double ys[4] = {r.top, r.top, r.bottom, r.bottom};
    DRect out;
    for (int k = 0; k < 4; ++k) {
        double x, y;
        t.map(xs[k], ys[k], x, y);
        if (k == 0) {
            out = DRect{x, y, x, y};
            continue;
        }
        out.left = std::min(out.left, x);
        out.top = std::min(out.top, y);
        out.right = std::max(out.right, x);
        out.bottom = std::max(out.bottom, y);
    }
    return out;
}

bool LayerTransform::isNull() const
{
    if (rect.right > rect.left && rect.bottom > rect.top)
        return false;
    return rect.right < 0 || rect.bottom < 0;
}

void LayerTransform::setup(int x, int y, int w, int h)
{
    rect = ::Zelto::Detail::RectT<int>(x, y, x + w, y + h);
    cx = w * 0.5;
    cy = h * 0.5;
    double ox, oy;
    placementOffset(ox, oy);
    tx = x + ox;
    ty = y + oy;
    updateMatrices();
}

DAffineTransform LayerTransform::linearPart() const
{
    DAffineTransform m;
    if (!angleIsZero(angle)) {
        const double a = double(angle) * 0.017453292519943295;
        const double s = std::sin(a), c = std::cos(a);
        m = rows(c, s, 0, -s, c, 0, 0, 0, 1) * m;
    }
    if (!(near0(px) && near0(py)))
        m = rows(1, 0, px, 0, 1, py, 0, 0, 1) * m;
    if (!(near0(kx) && near0(ky)))
        m = rows(1, ky, 0, kx, 1, 0, 0, 0, 1) * m;
    if (!(near1(sx) && near1(sy)))
        m = rows(sx, 0, 0, 0, sy, 0, 0, 0, 1) * m;
    return rows(1, 0, 0, 0, 1, 0, -cx, -cy, 1) * m;
}

void LayerTransform::placementOffset(double& ox, double& oy) const
{
    const bool proper = rect.right > rect.left && rect.bottom > rect.top;
    if (!proper && (rect.right < 0 || rect.bottom < 0)) {
        ox = oy = 0;
        return;
    }
    if (angleIsZero(angle) && near1(sx) && near1(sy) && near0(kx) && near0(ky) && near0(px) && near0(py)) {
        ox = cx;
        oy = cy;
        return;
    }
    const DRect b = mapRectBounds(linearPart(),
                                  DRect{0, 0, double(rect.right - rect.left), double(rect.bottom - rect.top)});
    ox = -b.left;
    oy = -b.top;
}

void LayerTransform::updateMatrices()
{
    const DAffineTransform tail = forward;
    forward = linearPart() * rows(1, 0, 0, 0, 1, 0, tx, ty, 1);
    forward.tail = tail.tail;
    const auto& f = forward.m;
    const double m11 = f[0], m12 = f[1], m13 = f[2], m21 = f[3], m22 = f[4], m23 = f[5], m31 = f[6], m32 = f[7],
                 m33 = f[8];
    const double det = m11 * (m22 * m33 - m23 * m32) - m21 * (m12 * m33 - m13 * m32) + m31 * (m12 * m23 - m13 * m22);
    const double r = 1.0 / det;
    inverse.m = {(m22 * m33 - m23 * m32) * r, (m13 * m32 - m12 * m33) * r, (m12 * m23 - m13 * m22) * r,
                 (m23 * m31 - m21 * m33) * r, (m11 * m33 - m13 * m31) * r, (m13 * m21 - m11 * m23) * r,
                 (m21 * m32 - m22 * m31) * r, (m12 * m31 - m11 * m32) * r, (m11 * m22 - m12 * m21) * r};
    inverse.tail = forward.tail;
}

bool LayerTransform::decompose(TransformParams& out, const DAffineTransform& in)
{
    DAffineTransform m = in;
    if (std::fabs(m.m[8]) <= kTransformEps)
        return false;
    if (std::fabs(m.m[8] - 1.0) > kTransformEps) {
        const double d = m.m[8];
        for (double& v : m.m)
            v /= d;
    }
    const double m11 = m.m[0], m12 = m.m[1], m13 = m.m[2], m21 = m.m[3], m22 = m.m[4], m23 = m.m[5];
    out.tx = m.m[6];
    out.ty = m.m[7];
    out.px = m13;
    out.py = m23;
    double ax = m11 - m13 * out.tx, ay = m12 - m13 * out.ty;
    double bx = m21 - m23 * out.tx, by = m22 - m23 * out.ty;
    const double det = ax * by - bx * ay;
    if (std::fabs(det) <= kTransformEps)
        return false;
    double sx, sy, kx, ky, angle;
    if (std::fabs(bx) <= kTransformEps || std::fabs(by) <= kTransformEps) {
        kx = 0;
        sy = std::hypot(bx, by);
        double ux = bx / sy, uy = by / sy;
        ky = (ax * ux + ay * uy) / (ax * uy - ay * ux);
        sx = ax / (ux * ky + uy);
        if (det < 0) {
            sx = -sx;
            sy = -sy;
            ux = -ux;
            uy = -uy;
        }
        angle = std::atan2(-ux, uy);
    } else {
        ky = 0;
        sx = std::hypot(ax, ay);
        double ux = ax / sx, uy = ay / sx;
        kx = (ux * bx + uy * by) / (ux * by - uy * bx);
        sy = by / (uy * kx + ux);
        if (det < 0) {
            sx = -sx;
            sy = -sy;
            ux = -ux;
            uy = -uy;
        }
        angle = std::atan2(uy, ux);
    }
    out.angle = angle * 57.29577951308232;
    out.sx = sx;
    out.sy = sy;
    out.kx = kx;
    out.ky = ky;
    const double p1 = m13 / sx, p2 = m23 / sy;
    out.px = (p1 - ky * p2) / (1 - kx * ky);
    out.py = (p2 - kx * p1) / (1 - kx * ky);
    return true;
}

} // namespace Document
} // namespace Zelto
