// Every effect's render cancelled at each of its progress steps, on a cache
// a finished run left: the result is the source or the picture before, the
// record handed in no longer claims the run, and the next run with the same
// values renders in full and equals a render from nothing.

#include "EffectRuleRigs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::PixelPlane;
using namespace EffectRules;

namespace {

// The steps to cancel at: all of them for a short render, else an even
// spread that keeps the first and the last; 0 cancels before the call.
std::vector<int> cancelPoints(int steps)
{
    std::vector<int> ks{0};
    const int spread = 8;
    if (steps <= spread) {
        for (int k = 1; k <= steps; ++k)
            ks.push_back(k);
        return ks;
    }
    for (int i = 0; i < spread; ++i)
        ks.push_back(1 + int((std::int64_t(steps - 1) * i) / (spread - 1)));
    ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
    return ks;
}

template <class P>
void expectCancelAtEveryStepLeavesNothingHalfMade(const RenderRig<P>& rig)
{
    auto run = [&](P p, void* cache, DataStorage::ProgressData* progress, Ran& ran, P* after = nullptr) {
        PixelPlane out(rig.source);
        ran = rig.render(p, cache, progress, out);
        if (after)
            *after = p;
        return out;
    };
    Ran ran = Ran::Cancelled;
    const std::shared_ptr<void> coldBaseCache = rig.newCache();
    const PixelPlane before = run(rig.base, coldBaseCache.get(), nullptr, ran);
    ASSERT_EQ(ran, Ran::Done) << rig.effect;

    // Every field changed at once, so that every cached layer is made
    // again (the stroke revision or the lines among them).
    const P changed = everyFieldChanged(rig.fields, rig.base, true);
    ASSERT_TRUE(rig.differ(changed, rig.base)) << rig.effect;

    const std::shared_ptr<void> fresh = rig.newCache();
    const PixelPlane cold = run(changed, fresh.get(), nullptr, ran);
    ASSERT_EQ(ran, Ran::Done) << rig.effect;

    CancelAtStep counter;
    {
        const std::shared_ptr<void> warm = rig.newCache();
        run(rig.base, warm.get(), nullptr, ran);
        run(changed, warm.get(), &counter, ran);
    }
    ASSERT_GT(counter.steps(), 0) << rig.effect << ": the render reports its progress";

    for (int k : cancelPoints(counter.steps())) {
        SCOPED_TRACE(rig.effect + ", cancelled at step " + std::to_string(k) + " of " +
                     std::to_string(counter.steps()));
        const std::shared_ptr<void> warm = rig.newCache();
        run(rig.base, warm.get(), nullptr, ran);
        const std::vector<int> builtBefore = rig.layerBuilds ? rig.layerBuilds(warm.get()) : std::vector<int>();
        CancelAtStep cancel(k);
        P handed = rig.base;
        const PixelPlane stopped = run(changed, warm.get(), &cancel, ran, &handed);
        if (ran == Ran::Cancelled) {
            if (rig.keepsResultOnCancel) {
                EXPECT_TRUE(AuroraTest::samePixels(stopped, rig.source) || AuroraTest::samePixels(stopped, before))
                    << "a cancelled render leaves the source or the picture before";
            }
            if (rig.marksRecord && rig.unmarkedFault.empty()) {
                EXPECT_TRUE(rig.differ(handed, changed)) << "a cancelled run must mark its record unfinished";
            }
        } else if (!rig.layerBuilds) {
            EXPECT_TRUE(AuroraTest::samePixels(stopped, cold)) << "a render that ran to its end is complete";
        }
        const PixelPlane again = run(changed, warm.get(), nullptr, ran);
        EXPECT_EQ(ran, Ran::Done);
        if (rig.layerBuilds) {
            // Layers that share one random sequence: the pictures depend on
            // which layers the cancelled run completed, so count instead.
            // Every layer the change touches (all: the strokes moved) is
            // completed once over the cancelled run and the next one.
            const std::vector<int> builtAfter = rig.layerBuilds(warm.get());
            for (std::size_t layer = 0; layer < builtAfter.size(); ++layer)
                EXPECT_EQ(builtAfter[layer] - builtBefore[layer], 1)
                    << "layer " << layer << " is completed once: a half-made layer must not count as made";
            EXPECT_TRUE(AuroraTest::samePixels(run(changed, warm.get(), nullptr, ran), again))
                << "the completed layers are kept";
            continue;
        }
        EXPECT_TRUE(AuroraTest::samePixels(again, cold))
            << "the run after the cancel renders in full: no half-made layer stays cached";
        EXPECT_TRUE(AuroraTest::samePixels(run(rig.base, warm.get(), nullptr, ran), before))
            << "and the values before still give their own picture";
    }
    if (!rig.unmarkedFault.empty())
        GTEST_SKIP() << rig.effect
                     << ": the marking of a cancelled run is not checked until this is mended: " << rig.unmarkedFault;
}

} // namespace

EFFECT_RULE_TESTS(EffectCancelRules, expectCancelAtEveryStepLeavesNothingHalfMade)

// The snow renders through its driver, the lightning through its render
// over the buffers its effect object keeps.
TEST(EffectCancelRules, SnowWithEveryPartSwitchedOn)
{
    expectCancelAtEveryStepLeavesNothingHalfMade(snowRig(64, 48));
}

TEST(EffectCancelRules, Lightning)
{
    expectCancelAtEveryStepLeavesNothingHalfMade(lightningRig(64, 48));
}
