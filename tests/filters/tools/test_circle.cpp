#include "filters/tools/Circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Zelto::Document::Filters::Circle;

namespace {

struct CircleCase
{
    const char* name;
    QPointF p1, p2, p3;
    double radius;
    QPointF centre;
    QPointF pivot;  // NaN x: not checked
};

constexpr double kNoCheck = std::numeric_limits<double>::quiet_NaN();

void expectNear(const QPointF& expected, const QPointF& got, const char* what)
{
    if (std::isnan(expected.x()))
        return;
    EXPECT_NEAR(expected.x(), got.x(), 1e-7) << what;
    EXPECT_NEAR(expected.y(), got.y(), 1e-7) << what;
}

} // namespace

TEST(Circle, ThroughThreePoints)
{
    const CircleCase cases[] = {
        // Right angle at p1: only the last ordering has axis-parallel legs.
        {"corner at p1", {0, 0}, {10, 0}, {0, 10}, 7.0710678118654755, {5, 5}, {kNoCheck, 0}},
        {"corner at p2", {0, 0}, {0, 10}, {10, 10}, 7.0710678118654755, {5, 5}, {kNoCheck, 0}},
        // Upper half circle: arc middle at the top, pivot halfway to the chord.
        {"upper arc", {150, 100}, {100, 50}, {50, 100}, 50, {100, 100}, {100, 75}},
        // The same arc bulging downwards through the other side.
        {"lower arc", {150, 100}, {100, 150}, {50, 100}, 50, {100, 100}, {100, 125}},
        {"general", {1, 7}, {4, 3}, {9, 8}, std::hypot(1 - 71.0 / 14, 7 - 97.0 / 14), {71.0 / 14, 97.0 / 14},
         {kNoCheck, 0}},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Circle circle(c.p1, c.p2, c.p3);
        EXPECT_NEAR(c.radius, circle.radius, 1e-7);
        expectNear(c.centre, circle.centre(), "centre");
        expectNear(c.pivot, circle.pivot(), "pivot");
        // Every point lies on the circle.
        for (const QPointF& p : {c.p1, c.p2, c.p3})
            EXPECT_NEAR(circle.radius, std::hypot(p.x() - circle.centreX, p.y() - circle.centreY), 1e-7);
    }
}

TEST(Circle, AxisParallelLineHasNoCircleAndPivotOnChord)
{
    const QPointF lines[][3] = {{{0, 5}, {3, 5}, {10, 5}}, {{4, 0}, {4, 30}, {4, 8}}};
    for (const auto& l : lines) {
        Circle circle;
        circle.centreX = 42;
        circle.centreY = -7;
        EXPECT_EQ(-1, circle.setPoints(l[0], l[1], l[2]));
        EXPECT_FALSE(circle.isValid());
        EXPECT_EQ(QPointF(42, -7), circle.centre()) << "the centre keeps its value";
        EXPECT_EQ((l[0] + l[2]) / 2, circle.pivot());
    }
}

TEST(Circle, ObliqueLineKeepsCentreAndStillComputesPivot)
{
    Circle circle(QPointF(150, 100), QPointF(100, 50), QPointF(50, 100));
    ASSERT_NEAR(50, circle.radius, 1e-9);
    const QPointF p1(0, 0), p2(1, 2), p3(3, 6);
    EXPECT_EQ(-1, circle.setPoints(p1, p2, p3));
    EXPECT_EQ(QPointF(100, 100), circle.centre());
    // With radius -1 the "arc middle" sits one unit from the old centre,
    // opposite the middle angle; the pivot is still finite.
    EXPECT_TRUE(std::isfinite(circle.pivotX) && std::isfinite(circle.pivotY));
}

TEST(Circle, NewCircleIsUndefined)
{
    Circle circle;
    EXPECT_EQ(-1, circle.radius);
    EXPECT_EQ(QPointF(0, 0), circle.centre());
}
