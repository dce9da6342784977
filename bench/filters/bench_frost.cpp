// The frost's full run (mask blur and field, seed thinning and a hundred
// sweeps of growth walkers, ice and shadow) on a 4096 x 3072 RGBA 8-bit
// image with a painted ellipse in its lower part, on one thread and on all
// of the worker pool's threads, measured in turns against copying the
// image's pixels once (memcpy). A second benchmark measures the re-run
// after a colour change, which keeps the field and the pattern and redoes
// the ice and the shadow (both on the effect's thread). The tile copies of
// DataStorage::getData and setData use the pool in either case.
#include "datastorage/PixelPlane.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/frost/FrostRender.h"
#include "filters/frost/Frost.h"

#include "kernel/JobsPool.h"

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// An ellipse 3000 x 800 around (2048, 2500), about 15% of the image.
DataStorage::DataChannel makeMask() { return paintedEllipse(kWidth, kHeight, 2048, 2500, 1500, 400); }

// "ZELTO Default".
MaskEffectParams benchParams()
{
    MaskEffectParams p;
    p.values = {40, 40, 25, 40, 10, 50, 50, std::int32_t(0xFFE6E6FFu)};
    p.revision = 1;
    return p;
}

void BM_FrostFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 60);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result;
    FrostCache cache;
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: every stage again
            renderFrost(p, source, mask, result, cache, nullptr, threads);
        },
        "frost", "frost_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_FrostFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset: one thread against all cores, in turns.
void BM_FrostFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 60);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result;
    FrostCache cache;
    runMaskEffectOneThreadVsAllCores<Frost>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderFrost(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_FrostFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

// Thickness and Branching at their maximum and Fill at 0 (the fewest
// seeds: the longest walks), every other value at its maximum but the
// transparency one step below invisible, against the
// first built-in preset, one thread and all cores in turns; under the
// ellipse and under a mask over the whole image.
MaskEffectParams longestWalks()
{
    MaskEffectParams p;
    p.values = QVector<std::int32_t>(FrostFieldCount, 100);
    p.values[FrostFill] = 0;
    p.values[FrostTransparency] = 99;
    p.values[FrostColor] = std::int32_t(0xFFE6E6FFu);
    p.revision = 1;
    return p;
}

void BM_FrostLongestWalksAgainstPreset(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 60);
    const DataStorage::DataChannel mask = state.range(0) == 1 ? paintedEverywhere(kWidth, kHeight) : makeMask();
    DataStorage::PixelPlane result;
    FrostCache cache;
    runPresetAndCaseOneThreadVsAllCores<Frost>(
        state, longestWalks(), [&](MaskEffectParams& p) { renderFrost(p, source, mask, result, cache, nullptr); });
}
BENCHMARK(BM_FrostLongestWalksAgainstPreset)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"whole_mask"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// What the growth of the longest walks under a whole mask counts at three
// sizes (the growth's own counters): the sweeps' draws, the walkers, their
// steps, and the steps taken one by one and the jumps that took the rest.
void BM_FrostLongestWalksCounts(benchmark::State& state)
{
    const int width = int(state.range(0)), height = width * 3 / 4;
    const DataStorage::PixelPlane source = flatOpaqueRgba8(width, height, 60);
    const DataStorage::DataChannel mask = paintedEverywhere(width, height);
    DataStorage::PixelPlane result;
    FrostCache cache;
    for (auto _ : state) {
        MaskEffectParams p = longestWalks();
        renderFrost(p, source, mask, result, cache, nullptr);
    }
    const FrostCache::GrowthCounts& c = cache.growthCounts;
    state.counters["element_draws"] = double(c.elementDraws);
    state.counters["walks"] = double(c.walks);
    state.counters["walk_steps"] = double(c.walkSteps);
    state.counters["single_steps"] = double(c.singleSteps);
    state.counters["jumps"] = double(c.jumps);
    state.counters["steps_per_pixel"] = double(c.walkSteps) / (double(width) * height);
}
BENCHMARK(BM_FrostLongestWalksCounts)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FrostColourChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 60);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result;
    FrostCache cache;
    MaskEffectParams first = benchParams();
    renderFrost(first, source, mask, result, cache, nullptr);
    std::uint32_t grey = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            grey = (grey + 37) & 0xFFu;
            p.values[FrostColor] = std::int32_t(0xFF000000u | grey << 16 | grey << 8 | 255u);
            renderFrost(p, source, mask, result, cache, nullptr);
        },
        "recolour", "recolour_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_FrostColourChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
