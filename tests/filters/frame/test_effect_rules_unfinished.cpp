// Every effect as the framework drives it: a run whose render is cancelled
// no longer counts as the last run, so the same values run again; a run
// that finishes does count.

#include "AuroraTestSupport.h"
#include "RegisteredEffectTest.h"

#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/snow/Snow.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"

#include "datastorage/ElementType.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// What each effect needs beyond a painted mask to draw anything.
template <class Effect>
void giveSomethingToDraw(Effect&)
{
}
void giveSomethingToDraw(Aurora& e)
{
    e.currentParams().trunks = {{6, 36, 56, 32}};
}
void giveSomethingToDraw(Lightning& e)
{
    e.currentParams().lines = {{10, 4, 40, 44}};
}
void giveSomethingToDraw(Rainbow& e)
{
    e.currentParams().pt0 = QPointF(6, 40);
    e.currentParams().pt1 = QPointF(32, 10);
    e.currentParams().pt2 = QPointF(58, 40);
}
void giveSomethingToDraw(Sun& e)
{
    e.currentParams().cx = 30;
    e.currentParams().cy = 16;
    e.currentParams().radius = 8.f;
}

template <class Effect>
class EffectUnfinishedRuns : public RegisteredEffectTest<Effect>
{
};

using AllEffects =
    ::testing::Types<Aurora, Cumulus, Fire, Frost, Ice7, Lightning, NightSky, Rain, Rainbow, Snow, Sun, Water>;
TYPED_TEST_SUITE(EffectUnfinishedRuns, AllEffects);

} // namespace

TYPED_TEST(EffectUnfinishedRuns, ACancelledRunIsMarkedUnfinishedAndAFinishedOneCounts)
{
    this->activate();
    const std::string name = this->filter->metaObject()->className();
    giveSomethingToDraw(*this->filter);
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(kW, kH), DataStorage::ElemU8);
    // Zone 1 (stars) for the night sky, a painted mask for the others.
    DataChannel mask(kW, kH, DataStorage::ElemU8);
    const std::uint8_t zone = kNightSkyStarZone;
    mask.fillRect(DataStorage::Rect(8, 6, 52, 40), &zone);
    auto run = [&](bool cancelled) {
        this->filter->RememberLastRun();
        this->filter->TakeLastRun();
        EXPECT_TRUE(this->filter->IsSameAsLastRun()) << name << ": the values handed to the job count as run";
        this->filter->progress.setCanceled(cancelled);
        PixelPlane result(source);
        this->filter->Render(source, mask, result);
        this->filter->progress.setCanceled(false);
        return result;
    };

    EXPECT_FALSE(AuroraTest::samePixels(run(false), source)) << name << ": the run draws something";
    EXPECT_TRUE(this->filter->IsSameAsLastRun()) << name << ": a finished run counts";
    run(true);
    EXPECT_FALSE(this->filter->IsSameAsLastRun())
        << name << ": a cancelled run must be marked unfinished, so that the same values run again";
    run(false);
    EXPECT_TRUE(this->filter->IsSameAsLastRun()) << name << ": the run after it finishes and counts";
}
