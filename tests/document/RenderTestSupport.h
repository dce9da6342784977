#pragma once
// Small builders shared by the rendering tests.

#include "document/LayerTransform.h"

namespace RenderTest {

// An affine matrix in row-vector form: (x, y) -> (m11 x + m21 y + m31,
// m12 x + m22 y + m32).
inline Zelto::Document::DAffineTransform matrix(double m11, double m12, double m21, double m22, double m31,
                                                double m32)
{
    Zelto::Document::DAffineTransform t;
    t.m = {m11, m12, 0, m21, m22, 0, m31, m32, 1};
    return t;
}

} // namespace RenderTest
