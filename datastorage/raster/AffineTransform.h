#pragma once
// A 3x3 matrix of doubles used in row-vector form: the point (x, y) maps to
// X = x m11 + y m21 + m31, Y = x m12 + y m22 + m32, W = x m13 + y m23 + m33,
// and (X, Y) is divided by W only when the matrix is projective, that is
// when |m13|, |m23| or |m33 - 1| exceeds 1e-6 (single precision, widened).
// The 16-byte tail travels with the matrix unchanged; a fresh one is zero.

#include <array>
#include <cmath>
#include <cstdint>

namespace Zelto {

struct DAffineTransform
{
    // The tolerance of the projective test: 1e-6 in single precision.
    static constexpr double kEpsilon = double(1e-6f);

    double m11 = 1.0, m12 = 0.0, m13 = 0.0;
    double m21 = 0.0, m22 = 1.0, m23 = 0.0;
    double m31 = 0.0, m32 = 0.0, m33 = 1.0;
    std::array<std::uint8_t, 16> tail{};

    // The identity.
    DAffineTransform() = default;
    DAffineTransform(double a11, double a12, double a13, double a21, double a22, double a23,
                     double a31, double a32, double a33)
        : m11(a11), m12(a12), m13(a13), m21(a21), m22(a22), m23(a23), m31(a31), m32(a32), m33(a33)
    {
    }

    // Entry i of m11, m12, m13, m21, ..., m33 (row by row), i in 0..8.
    double& operator[](int i) { return *entry(this, i); }
    double operator[](int i) const { return *entry(this, i); }

    bool isProjective() const
    {
        return std::fabs(m13) > kEpsilon || std::fabs(m23) > kEpsilon ||
               std::fabs(m33 - 1.0) > kEpsilon;
    }

    // (x, y) mapped by the rule above; W is used as computed, without a test.
    void map(double x, double y, double& ox, double& oy) const
    {
        double px = x * m11 + y * m21 + m31;
        double py = x * m12 + y * m22 + m32;
        if (isProjective()) {
            const double w = x * m13 + y * m23 + m33;
            px /= w;
            py /= w;
        }
        ox = px;
        oy = py;
    }

    friend bool operator==(const DAffineTransform& a, const DAffineTransform& b)
    {
        for (int i = 0; i < 9; ++i)
            if (!(a[i] == b[i]))
                return false;
        return a.tail == b.tail;
    }
    friend bool operator!=(const DAffineTransform& a, const DAffineTransform& b) { return !(a == b); }

private:
    template <class Self>
    static auto entry(Self* self, int i) -> decltype(&self->m11)
    {
        switch (i) {
        case 0: return &self->m11;
        case 1: return &self->m12;
        case 2: return &self->m13;
        case 3: return &self->m21;
        case 4: return &self->m22;
        case 5: return &self->m23;
        case 6: return &self->m31;
        case 7: return &self->m32;
        default: return &self->m33;
        }
    }
};

} // namespace Zelto
