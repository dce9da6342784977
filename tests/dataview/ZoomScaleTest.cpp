#include "dataview/ZoomScale.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelto::DataView::ZoomScale;

namespace {

struct StepCase
{
    double from, up, down;
};

TEST(ZoomScale, StepsThroughTheLadderWithTheSnapTolerance)
{
    const StepCase cases[] = {
        {1.0, 1.25, 0.66},     {1.2, 1.25, 1.0},      {1.2495, 1.5, 1.0},    {0.9995, 1.25, 0.66},
        {1.0005, 1.25, 0.66},  {0.34, 0.5, 0.33},     {32.0, 64.0, 16.0},    {64.0, 64.0, 32.0},
        {500.0, 64.0, 64.0},   {0.01, 0.05, 0.01},    {0.001, 0.01, 0.01},   {0.0105, 0.05, 0.01},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(ZoomScale(c.from).stepUp().value(), c.up);
        EXPECT_DOUBLE_EQ(ZoomScale(c.from).stepDown().value(), c.down);
    }
}

TEST(ZoomScale, StepsVisitEveryEntryOnceBothWays)
{
    ZoomScale z = ZoomScale::minimum();
    for (int k = 1; k < ZoomScale::LadderSize; ++k) {
        z = z.stepUp();
        EXPECT_EQ(z.value(), ZoomScale::Ladder[k]);
    }
    EXPECT_EQ(z.stepUp().value(), 64.0);
    for (int k = ZoomScale::LadderSize - 2; k >= 0; --k) {
        z = z.stepDown();
        EXPECT_EQ(z.value(), ZoomScale::Ladder[k]);
    }
}

TEST(ZoomScale, SliderPositionOfFactors)
{
    const struct
    {
        double factor, position;
    } cases[] = {
        {0.66, 8.0 / 18}, {1.25, 0.5 + 1.0 / 28}, {0.005, 0.0}, {100.0, 1.0}, {1.0, 0.5},
        {0.01, 0.0},      {64.0, 1.0},            {0.29, 5.0 / 18 + 0.5 / 18},  {48.0, 0.5 + 13.0 / 28 + 0.5 / 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_NEAR(ZoomScale(c.factor).sliderPosition(), c.position, 1e-12);
    }
}

TEST(ZoomScale, FactorOfSliderPositions)
{
    const struct
    {
        double position, factor;
    } cases[] = {
        {0.75, 5.0}, {0.3, 0.282}, {0.5, 1.0}, {1.2, 64.0}, {-1.0, 0.01}, {1.0, 64.0}, {0.0, 0.01}, {0.5 + 0.5 / 28, 1.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ZoomScale z(7.0);
        z.setSliderPosition(c.position);
        EXPECT_NEAR(z.value(), c.factor, 1e-9);
    }
    ZoomScale exact(3.0);
    exact.setSliderPosition(0.5);
    EXPECT_EQ(exact.value(), 1.0);
}

TEST(ZoomScale, LadderEntriesSurviveTheRoundTrip)
{
    for (double entry : ZoomScale::Ladder) {
        SCOPED_TRACE(entry);
        ZoomScale z;
        z.setSliderPosition(ZoomScale(entry).sliderPosition());
        EXPECT_NEAR(z.value(), entry, 1e-12 * entry);
    }
}

TEST(ZoomScale, ClampKeepsFactorsInsideTheLimits)
{
    EXPECT_EQ(ZoomScale::clamp(0.001), 0.01);
    EXPECT_EQ(ZoomScale::clamp(1000), 64.0);
    EXPECT_EQ(ZoomScale::clamp(2.5), 2.5);
    EXPECT_EQ(ZoomScale::clamp(std::nan("")), 0.01);
}

}  // namespace
