// Every field of every effect's record against the effect's comparison and
// its render cache: changed alone, it must count as a change, and a render
// on the cache the old values left must equal a render from nothing.

#include "EffectRuleRigs.h"

#include "filters/lightning/Lightning.h"
#include "filters/snow/Snow.h"
#include "filters/snow/SnowParams.h"
#include "resources/Resources.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::PixelPlane;
using namespace EffectRules;

namespace {

template <class P>
PixelPlane renderOnce(const RenderRig<P>& rig, P p, void* cache, Ran* ran = nullptr)
{
    PixelPlane out(rig.source);
    const Ran r = rig.render(p, cache, nullptr, out);
    if (ran)
        *ran = r;
    return out;
}

template <class P>
bool invisible(const RenderRig<P>& rig, const std::string& field)
{
    return std::any_of(rig.invisible.begin(), rig.invisible.end(),
                       [&](const std::pair<std::string, std::string>& f) { return f.first == field; });
}

// The effect's comparison sees every field changed alone, both ways round.
template <class P>
void expectEveryFieldCountsAsAChange(const std::string& effect, const FieldSet<P>& fields, const P& base,
                                     const std::function<bool(const P&, const P&)>& differ)
{
    EXPECT_FALSE(differ(base, base)) << effect;
    const auto changes = oneFieldChanges(fields, base);
    ASSERT_FALSE(changes.empty()) << effect;
    for (const auto& change : changes) {
        EXPECT_TRUE(differ(base, change.second))
            << effect << ": " << change.first << " must count as a change since the last run";
        EXPECT_TRUE(differ(change.second, base))
            << effect << ": " << change.first << " must count as a change both ways round";
    }
}

template <class P>
void expectEveryFieldChangesTheRunAndTheCache(const RenderRig<P>& rig)
{
    const std::shared_ptr<void> first = rig.newCache();
    Ran ran = Ran::Cancelled;
    const PixelPlane coldBase = renderOnce(rig, rig.base, first.get(), &ran);
    ASSERT_EQ(ran, Ran::Done) << rig.effect;
    EXPECT_FALSE(AuroraTest::samePixels(coldBase, rig.source)) << rig.effect << ": the base values draw something";

    expectEveryFieldCountsAsAChange(rig.effect, rig.fields, rig.base, rig.differ);
    const std::shared_ptr<void> warm = rig.newCache();
    const auto changes = oneFieldChanges(rig.fields, rig.base);
    ASSERT_FALSE(changes.empty()) << rig.effect;
    for (const auto& change : changes) {
        const std::string& field = change.first;
        const P& changed = change.second;
        SCOPED_TRACE(rig.effect + ", field " + field);

        const std::shared_ptr<void> fresh = rig.newCache();
        const PixelPlane cold = renderOnce(rig, changed, fresh.get());
        if (rig.layerBuilds) {
            const auto key =
                std::find_if(rig.layerKeys.begin(), rig.layerKeys.end(),
                             [&](const std::pair<std::string, std::vector<int>>& k) { return k.first == field; });
            ASSERT_NE(key, rig.layerKeys.end()) << field << " has no documented place in the layer keys";
            renderOnce(rig, rig.base, warm.get());
            const std::vector<int> before = rig.layerBuilds(warm.get());
            renderOnce(rig, changed, warm.get());
            const std::vector<int> after = rig.layerBuilds(warm.get());
            for (std::size_t layer = 0; layer < before.size(); ++layer)
                EXPECT_EQ(after[layer] - before[layer], key->second[layer])
                    << field << (key->second[layer] ? " is part of" : " is no part of") << " the key of layer "
                    << layer;
        } else {
            EXPECT_TRUE(AuroraTest::samePixels(renderOnce(rig, rig.base, warm.get()), coldBase))
                << "back to the base values, the warm cache must give the base "
                   "picture";
            const PixelPlane warmed = renderOnce(rig, changed, warm.get());
            EXPECT_TRUE(AuroraTest::samePixels(warmed, cold))
                << field
                << " must reach every cache key it shapes: the warm cache kept a "
                   "layer of the old value";
        }
        if (!invisible(rig, field)) {
            EXPECT_FALSE(AuroraTest::samePixels(cold, coldBase)) << field << " shows in the picture";
        }
    }
}

} // namespace

EFFECT_RULE_TESTS(EffectCacheRules, expectEveryFieldChangesTheRunAndTheCache)

// The snow and the lightning render through their effect objects: their
// comparisons are held here field by field, and their kept buffers by one
// effect object run on every change in turn against a fresh one per change.
namespace {

constexpr int kW = 64;
constexpr int kH = 48;

void setRecord(Snow& effect, const SnowSettings& s)
{
    effect.currentParams().settings = s;
}
void setRecord(Lightning& effect, const Lightning::Params& p)
{
    effect.currentParams() = p;
}

// As the job flow runs it: remembered, taken by the work thread, rendered.
template <class Effect, class P>
PixelPlane renderThrough(Effect& effect, const P& p, const PixelPlane& source)
{
    setRecord(effect, p);
    effect.RememberLastRun();
    effect.TakeLastRun();
    PixelPlane result(source);
    effect.Render(source, DataStorage::DataChannel(), result);
    return result;
}

// One effect object kept across every run against a fresh one per change:
// whatever it keeps from the run before must never show in the next.
template <class Effect, class P>
void expectWarmRunsEqualColdOnes(const std::string& effect, const FieldSet<P>& fields, const P& base)
{
    Resources::registerBundles();
    const PixelPlane source = AuroraTest::planeFromImage(AuroraTest::syntheticSky(kW, kH), DataStorage::ElemU8);
    Effect warm(1);
    const PixelPlane coldBase = renderThrough(warm, base, source);
    ASSERT_TRUE(warm.IsSameAsLastRun()) << effect << ": the base run finishes";
    EXPECT_FALSE(AuroraTest::samePixels(coldBase, source)) << effect << ": the base values draw something";
    const auto changes = oneFieldChanges(fields, base);
    ASSERT_FALSE(changes.empty()) << effect;
    for (const auto& change : changes) {
        const std::string& field = change.first;
        SCOPED_TRACE(effect + ", field " + field);
        Effect fresh(1);
        const PixelPlane cold = renderThrough(fresh, change.second, source);
        EXPECT_FALSE(AuroraTest::samePixels(cold, coldBase)) << field << " shows in the picture";
        EXPECT_TRUE(AuroraTest::samePixels(renderThrough(warm, base, source), coldBase))
            << "back to the base values, the kept buffers must give the base "
               "picture";
        EXPECT_TRUE(AuroraTest::samePixels(renderThrough(warm, change.second, source), cold))
            << field << " must reach every key of what the effect keeps between runs";
    }
}

} // namespace

TEST(EffectCompareRules, SnowWithEveryPartSwitchedOn)
{
    const RenderRig<SnowSettings> rig = snowRig(kW, kH);
    expectEveryFieldCountsAsAChange<SnowSettings>(rig.effect, rig.fields, rig.base, rig.differ);
}

TEST(EffectCompareRules, Lightning)
{
    const RenderRig<Lightning::Params> rig = lightningRig(kW, kH);
    expectEveryFieldCountsAsAChange<Lightning::Params>(rig.effect, rig.fields, rig.base, rig.differ);
}

TEST(EffectCacheRules, SnowWithEveryPartSwitchedOn)
{
    const RenderRig<SnowSettings> rig = snowRig(kW, kH);
    expectWarmRunsEqualColdOnes<Snow>(rig.effect, rig.fields, rig.base);
}

TEST(EffectCacheRules, Lightning)
{
    const RenderRig<Lightning::Params> rig = lightningRig(kW, kH);
    expectWarmRunsEqualColdOnes<Lightning>(rig.effect, rig.fields, rig.base);
}
