#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "datastorage/raster/RectBounds.h"

using namespace Zelto::DataStorage;
using Zelto::DAffineTransform;

namespace {

const double kDelta = double(1e-5f);

DAffineTransform identity()
{
    return {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

DAffineTransform invert(const DAffineTransform& m)
{
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double d = 1.0 / (m[0] * c00 + m[1] * c01 + m[2] * c02);
    return {c00 * d, (m[2] * m[7] - m[1] * m[8]) * d, (m[1] * m[5] - m[2] * m[4]) * d,
            c01 * d, (m[0] * m[8] - m[2] * m[6]) * d, (m[2] * m[3] - m[0] * m[5]) * d,
            c02 * d, (m[1] * m[6] - m[0] * m[7]) * d, (m[0] * m[4] - m[1] * m[3]) * d};
}

struct P2
{
    double x, y;
};

P2 map(const DAffineTransform& m, double x, double y)
{
    const double w = x * m[2] + y * m[5] + m[8];
    return {(x * m[0] + y * m[3] + m[6]) / w, (x * m[1] + y * m[4] + m[7]) / w};
}

// Brute force: the mapped source quadrilateral clipped against the clip
// rectangle edge by edge; the bounds of what is left.
bool modelBounds(const DAffineTransform& a, const RectD& r, const RectD& c, RectD& out)
{
    std::vector<P2> poly = {map(a, r.left, r.top), map(a, r.right, r.top), map(a, r.right, r.bottom),
                            map(a, r.left, r.bottom)};
    for (int e = 0; e < 4 && !poly.empty(); ++e) {
        auto side = [&](const P2& p) {
            switch (e) {
            case 0: return p.x - c.left;
            case 1: return p.y - c.top;
            case 2: return c.right - p.x;
            default: return c.bottom - p.y;
            }
        };
        std::vector<P2> next;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const P2 p = poly[i], q = poly[(i + 1) % poly.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0)
                next.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                next.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        poly.swap(next);
    }
    if (poly.size() < 3)
        return false;
    out = RectD(1e300, 1e300, -1e300, -1e300);
    for (const P2& p : poly) {
        out.left = std::min(out.left, p.x);
        out.top = std::min(out.top, p.y);
        out.right = std::max(out.right, p.x);
        out.bottom = std::max(out.bottom, p.y);
    }
    return out.width() > 1e-3 && out.height() > 1e-3;
}

TEST(MapRectBounds, RandomTransformsAgainstClippedCorners)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> u(-1, 1);
    int compared = 0, empty = 0;
    for (int round = 0; round < 4000; ++round) {
        DAffineTransform a = {1 + 0.5 * u(rng), 0.6 * u(rng), 0.002 * u(rng),
                              0.6 * u(rng),     1 + 0.5 * u(rng), 0.002 * u(rng),
                              100 * u(rng),     100 * u(rng),     1};
        if (round % 3 == 0)
            a[2] = a[5] = 0; // affine
        const DAffineTransform b = invert(a);
        const double rx = 100 * u(rng), ry = 100 * u(rng);
        const RectD r(rx, ry, rx + 5 + 100 * std::fabs(u(rng)), ry + 5 + 100 * std::fabs(u(rng)));
        const double cx = 150 * u(rng), cy = 150 * u(rng);
        const RectD c(cx, cy, cx + 5 + 150 * std::fabs(u(rng)), cy + 5 + 150 * std::fabs(u(rng)));
        // The model is valid only in front of both horizons.
        bool front = true;
        for (P2 p : {P2{r.left, r.top}, P2{r.right, r.top}, P2{r.right, r.bottom}, P2{r.left, r.bottom}})
            front = front && p.x * a[2] + p.y * a[5] + a[8] > 0.05;
        for (P2 p : {P2{c.left, c.top}, P2{c.right, c.top}, P2{c.right, c.bottom}, P2{c.left, c.bottom}})
            front = front && p.x * b[2] + p.y * b[5] + b[8] > 0.05;
        if (!front)
            continue;
        RectD got(-1, -1, -1, -1), want;
        mapRectBounds(a, b, r, c, got);
        if (!modelBounds(a, r, c, want)) {
            if (got != RectD(0, 0, 0, 0)) {
                // A sliver: whatever it reports lies inside the clip.
                EXPECT_GE(got.left, c.left - 1e-6);
                EXPECT_LE(got.right, c.right + kDelta + 1e-6);
            }
            ++empty;
            continue;
        }
        const double tol = 1e-7 * (1 + std::fabs(want.right) + std::fabs(want.bottom));
        ASSERT_NEAR(got.left, want.left, tol) << round;
        ASSERT_NEAR(got.top, want.top, tol) << round;
        ASSERT_GE(got.right, want.right - tol) << round;
        ASSERT_LE(got.right, want.right + kDelta + tol) << round;
        ASSERT_GE(got.bottom, want.bottom - tol) << round;
        ASSERT_LE(got.bottom, want.bottom + kDelta + tol) << round;
        ++compared;
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(empty, 50);
}

TEST(DAffineTransform, IdentityEntryOrderAndDivisionRule)
{
    const DAffineTransform id;
    EXPECT_EQ(id, DAffineTransform(1, 0, 0, 0, 1, 0, 0, 0, 1));
    for (std::uint8_t b : id.tail)
        EXPECT_EQ(b, 0);
    // Row by row: m11 m12 m13 / m21 m22 m23 / m31 m32 m33.
    DAffineTransform t(2, 3, 0, 5, 7, 0, 11, 13, 1);
    EXPECT_EQ(t[1], 3);
    EXPECT_EQ(t[3], 5);
    EXPECT_EQ(t[7], 13);
    t.tail[15] = 9;
    const DAffineTransform copy = t;
    EXPECT_EQ(copy.tail[15], 9);
    EXPECT_NE(copy, DAffineTransform(2, 3, 0, 5, 7, 0, 11, 13, 1));
    struct MapCase
    {
        DAffineTransform m;
        double x, y, wantX, wantY;
    };
    const double e = DAffineTransform::kEpsilon;
    const MapCase cases[] = {
        {DAffineTransform(2, 3, 0, 5, 7, 0, 11, 13, 1), 1, 2, 2 + 10 + 11, 3 + 14 + 13},
        // m33 off by exactly the tolerance: still no division.
        {DAffineTransform(1, 0, 0, 0, 1, 0, 0, 0, 1 + e), 3, 4, 3, 4},
        // m33 = 2 divides by 2; m13 = 1 divides by x + m33.
        {DAffineTransform(1, 0, 0, 0, 1, 0, 0, 0, 2), 3, 4, 1.5, 2},
        {DAffineTransform(1, 0, 1, 0, 1, 0, 0, 0, 1), 3, 4, 0.75, 1},
    };
    for (const MapCase& c : cases) {
        double x = 0, y = 0;
        c.m.map(c.x, c.y, x, y);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
    }
}

TEST(MapRectBounds, DisjointGivesZero)
{
    RectD out(5, 5, 5, 5);
    mapRectBounds(identity(), identity(), RectD(0, 0, 10, 10), RectD(20, 20, 30, 30), out);
    EXPECT_EQ(out, RectD(0, 0, 0, 0));
}

TEST(MapRectBounds, ClipInsideSourceGivesClipPlusDelta)
{
    DAffineTransform a = {2, 0, 0, 0, 2, 0, 3, 4, 1};
    RectD out;
    mapRectBounds(a, invert(a), RectD(0, 0, 100, 100), RectD(10, 20, 30, 50), out);
    EXPECT_NEAR(out.left, 10, 1e-12);
    EXPECT_NEAR(out.top, 20, 1e-12);
    EXPECT_NEAR(out.right, 30 + kDelta, 1e-12);
    EXPECT_NEAR(out.bottom, 50 + kDelta, 1e-12);
}

TEST(MapRectBounds, SourceInsideClipFirstTwoPointsWithoutDelta)
{
    RectD out;
    mapRectBounds(identity(), identity(), RectD(1, 2, 5, 7), RectD(0, 0, 100, 100), out);
    // A(R0) and A(R1) share y: the bottom starts at y + delta; later points add delta.
    EXPECT_EQ(out.left, 1);
    EXPECT_EQ(out.top, 2);
    EXPECT_EQ(out.right, 5 + kDelta);
    EXPECT_EQ(out.bottom, 7 + kDelta);
}

TEST(MapRectBounds, NearlyAffineNeverDivides)
{
    const double e = 0.5 * double(1e-6f);
    DAffineTransform a = {1, 0, 0, 0, 1, 0, 0, 0, 1 + e};
    EXPECT_TRUE(isAffineForBounds(a));
    double x = 0, y = 0;
    ASSERT_TRUE(mapPointForBounds(a, 3, 4, x, y));
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 4.0);
}

// Transforms whose horizon (w = 0) crosses the rectangles: finite bounds
// that still hold every visible point, never a division by zero.
TEST(MapRectBounds, HorizonCrossingGivesFiniteCoveringBounds)
{
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> u(0, 1);
    for (const DAffineTransform& a :
         {DAffineTransform{1, 0, 0.02, 0, 1, 0, 0, 0, 1}, DAffineTransform{1, 0, -0.02, 0, 1, 0, 0, 0, 1},
          DAffineTransform{1, 0, 0.01, 0, 1, 0.01, 0, 0, 0}, DAffineTransform{1, 0, 0, 0, 1, -0.05, 0, 0, 1}}) {
        const DAffineTransform b = invert(a);
        const RectD r(-100, -100, 100, 100);
        const RectD c(-80, -60, 90, 70);
        RectD out;
        mapRectBounds(a, b, r, c, out);
        ASSERT_TRUE(std::isfinite(out.left) && std::isfinite(out.top) && std::isfinite(out.right) &&
                    std::isfinite(out.bottom));
        for (int i = 0; i < 20000; ++i) {
            const double x = r.left + u(rng) * r.width(), y = r.top + u(rng) * r.height();
            double px, py;
            if (!mapPointForBounds(a, x, y, px, py))
                continue;
            if (!(px >= c.left && px <= c.right && py >= c.top && py <= c.bottom))
                continue;
            ASSERT_GE(px, out.left - 1e-6);
            ASSERT_LE(px, out.right + 1e-6);
            ASSERT_GE(py, out.top - 1e-6);
            ASSERT_LE(py, out.bottom + 1e-6);
        }
    }
    double x = 7, y = 7;
    EXPECT_FALSE(mapPointForBounds(DAffineTransform{1, 0, 1, 0, 1, 0, 0, 0, 0}, 0, 5, x, y));
    EXPECT_EQ(x, 7);
}

} // namespace
