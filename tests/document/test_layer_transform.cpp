// Placement record of a layer: matrices, placement offset and decomposition.

#include "document/layers/LayerTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelto::Document;

namespace {

void expectRect(const DRect& r, double l, double t, double rr, double b)
{
    EXPECT_NEAR(r.left, l, 1e-9);
    EXPECT_NEAR(r.top, t, 1e-9);
    EXPECT_NEAR(r.right, rr, 1e-9);
    EXPECT_NEAR(r.bottom, b, 1e-9);
}

TEST(LayerTransformTest, FreshRecordIsNullIdentity)
{
    LayerTransform t;
    EXPECT_TRUE(t.isNull());
    expectRect(t.mapRect(DRect{0, 0, 10, 5}), 0, 0, 10, 5);

    struct Case
    {
        Zelto::Detail::RectT<int> rect;
        bool null;
    };
    for (const Case& c : {Case{{5, 5, 5, 9}, false}, Case{{0, 0, -1, -1}, true}, Case{{0, 0, 3, 3}, false},
                          Case{{2, -3, 1, -1}, true}}) {
        t.rect = c.rect;
        EXPECT_EQ(t.isNull(), c.null);
    }
}

TEST(LayerTransformTest, SetupPlacesTheTransformedBoundsAtTheOrigin)
{
    LayerTransform plain;
    plain.setup(100, 50, 200, 100);
    EXPECT_EQ(plain.rect, (Zelto::Detail::RectT<int>{100, 50, 300, 150}));
    EXPECT_DOUBLE_EQ(plain.cx, 100);
    EXPECT_DOUBLE_EQ(plain.cy, 50);
    EXPECT_DOUBLE_EQ(plain.tx, 200);
    EXPECT_DOUBLE_EQ(plain.ty, 100);
    double x, y;
    plain.forward.map(0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 50);
    plain.inverse.map(100, 50, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    LayerTransform turned;
    turned.angle = 90;
    turned.setup(100, 50, 200, 100);
    EXPECT_NEAR(turned.tx, 150, 1e-9);
    EXPECT_NEAR(turned.ty, 150, 1e-9);
    expectRect(turned.mapRect(DRect{0, 0, 200, 100}), 100, 50, 200, 250);
}

TEST(LayerTransformTest, NearIdentityParametersCountAsIdentity)
{
    LayerTransform t;
    t.angle = 0.0000005f;
    t.sx = 1.0000005;
    t.setup(0, 0, 10, 10);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(t.forward.m[size_t(k)], (k == 0 || k == 4 || k == 8) ? 1.0 : 0.0);
}

TEST(LayerTransformTest, PerspectiveDividesEveryCorner)
{
    LayerTransform t;
    t.px = 0.001;
    t.setup(0, 0, 100, 100);
    EXPECT_TRUE(t.forward.isProjective());
    double x, y;
    t.forward.map(100, 100, x, y);
    // Corner (100, 100) relative to the pivot (50, 50): weight 1.05.
    const DRect r = t.mapRect(DRect{0, 0, 100, 100});
    EXPECT_NEAR(r.left, 0, 1e-9);
    EXPECT_NEAR(x - t.tx, 50 / 1.05, 1e-9);
}

TEST(LayerTransformTest, DecomposeRoundTripsAndRefusesSingularMatrices)
{
    TransformParams out;
    DAffineTransform zero33;
    zero33.m[8] = 0;
    EXPECT_FALSE(LayerTransform::decompose(out, zero33));
    EXPECT_EQ(out.tx, 0);

    DAffineTransform flat;
    flat.m = {0, 0, 0.5, 0, 0, 0.25, 7, 8, 1};
    out = TransformParams();
    EXPECT_FALSE(LayerTransform::decompose(out, flat));
    EXPECT_EQ(out.tx, 7);
    EXPECT_EQ(out.px, 0.5);
    EXPECT_EQ(out.sx, 1);

    LayerTransform t;
    t.angle = 30;
    t.sx = 2;
    t.sy = 0.5;
    t.px = 0.001;
    t.tx = 12;
    t.ty = -4;
    t.updateMatrices();
    ASSERT_TRUE(LayerTransform::decompose(out, t.forward));
    EXPECT_NEAR(out.angle, 30, 1e-9);
    EXPECT_NEAR(out.sx, 2, 1e-9);
    EXPECT_NEAR(out.sy, 0.5, 1e-9);
    EXPECT_NEAR(out.px, 0.001, 1e-12);
    EXPECT_NEAR(out.tx, 12, 1e-9);
    EXPECT_NEAR(out.ty, -4, 1e-9);

    DAffineTransform mirror;
    mirror.m = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    ASSERT_TRUE(LayerTransform::decompose(out, mirror));
    EXPECT_NEAR(out.angle, 180, 1e-9);
    EXPECT_NEAR(out.sx, 1, 1e-9);
    EXPECT_NEAR(out.sy, -1, 1e-9);

    // Two shears come back as one equivalent shear.
    LayerTransform sheared;
    sheared.kx = 0.3;
    sheared.ky = 0.2;
    sheared.updateMatrices();
    ASSERT_TRUE(LayerTransform::decompose(out, sheared.forward));
    EXPECT_TRUE(out.kx == 0 || out.ky == 0);
    LayerTransform rebuilt;
    rebuilt.angle = float(out.angle);
    rebuilt.sx = out.sx;
    rebuilt.sy = out.sy;
    rebuilt.kx = out.kx;
    rebuilt.ky = out.ky;
    rebuilt.updateMatrices();
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(rebuilt.forward.m[size_t(k)], sheared.forward.m[size_t(k)], 1e-6) << k;
}

} // namespace
