#pragma once
// Placement of a layer's pixel rectangle in document space: pivot, rotation,
// scale, shear, perspective and translation, with the forward and inverse
// 3x3 matrices derived from them.

#include "datastorage/Rect.h"

#include <array>
#include <cstdint>

namespace Zelto {
namespace Document {

// Comparisons of parameters with 0 or 1: 1e-6 taken in single precision.
constexpr double kTransformEps = double(1e-6f);

// 3x3 matrix in row-vector form: (x, y) maps to ((m11 x + m21 y + m31) / W,
// (m12 x + m22 y + m32) / W), W = m13 x + m23 y + m33; the division is made
// only for a projective matrix.
struct DAffineTransform
{
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<std::uint8_t, 16> tail{};

    double& at(int row, int col) { return m[size_t(row * 3 + col)]; }
    double at(int row, int col) const { return m[size_t(row * 3 + col)]; }
    bool isProjective() const;
    void map(double x, double y, double& outX, double& outY) const;
    // this x other (a point passes through this first).
    DAffineTransform operator*(const DAffineTransform& other) const;
};

struct DRect
{
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Bounds of the four mapped corners.
DRect mapRectBounds(const DAffineTransform& t, const DRect& r);

struct TransformParams
{
    double tx = 0, ty = 0, angle = 0, sx = 1, sy = 1, kx = 0, ky = 0, px = 0, py = 0;
};

class LayerTransform
{
public:
    LayerTransform() = default;

    bool isNull() const;
    // Places a w x h rectangle at (x, y): the pivot goes to its centre and the
    // translation makes the transformed bounds start at the origin.
    void setup(int x, int y, int w, int h);
    void placementOffset(double& ox, double& oy) const;
    void updateMatrices();
    static bool decompose(TransformParams& out, const DAffineTransform& m);
    DRect mapRect(const DRect& r) const { return mapRectBounds(forward, r); }
    // Takes rotation, scale, shear and perspective from a record that keeps
    // them under the same names (the vector layers' data).
    template <class Params>
    void setParameters(const Params& p)
    {
        angle = float(p.angle);
        sx = p.sx;
        sy = p.sy;
        kx = p.kx;
        ky = p.ky;
        px = p.px;
        py = p.py;
    }

    ::Zelto::Detail::RectT<int> rect{0, 0, -1, -1};
    double cx = 0, cy = 0;
    float angle = 0;
    double sx = 1, sy = 1;
    double kx = 0, ky = 0;
    double tx = 0, ty = 0;
    double px = 0, py = 0;
    DAffineTransform forward;
    DAffineTransform inverse;

private:
    // C x S x K x P x R, each factor skipped when it is the identity.
    DAffineTransform linearPart() const;
};

} // namespace Document
} // namespace Zelto
