// The ice's full run (the three cached layers, the screened height, its
// slope and the lit shading) on a 4096 x 3072 RGBA 8-bit image with a large
// painted ellipse, measured in turns against copying the image's pixels
// once (memcpy), so the ratio stays comparable on a loaded machine. A
// second benchmark measures the re-run after a glare change, which keeps
// every layer. A third runs the first built-in preset on one thread against
// all cores in turns.
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/ice/Ice7.h"
#include "filters/ice/IceCrystalRender.h"
#include "filters/ice/IceRender.h"

#include "kernel/JobsPool.h"

#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// The defaults of a new record: needles, feathers and relief all at work.
MaskEffectParams benchParams()
{
    MaskEffectParams p;
    p.values = {45, 60, 35, 80, 50, 40, 10, 65, 30, 60, 60, 80, 50, std::int32_t(0xFFEDEEFFu),
                std::int32_t(0xFFC8D2FFu), std::int32_t(0xFFA0D9FFu)};
    p.revision = 1;
    return p;
}

void BM_IceFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: every layer again
            renderIce(p, source, mask, result, cache, nullptr);
        },
        "ice", "ice_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_IceFullRun)->Unit(benchmark::kMillisecond)->Iterations(2);

// The first built-in preset: one thread against all cores, in turns.
void BM_IceFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    runMaskEffectOneThreadVsAllCores<Ice7>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderIce(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_IceFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every value at its maximum with needles and feathers one step above
// invisible (the costliest picture that shows), against the first built-in
// preset in the same run, each on one thread and on all cores in turns. The
// first argument is the width (3 : 4 images); the second, 0, leaves out the
// one-thread turns. The counters give the needles
// drawn, their points and the splats the layer took: the needles' own
// forking makes about two million points a needle.
void BM_IceVisibleMaximum(benchmark::State& state)
{
    const int width = int(state.range(0)), height = width * 3 / 4;
    const DataStorage::PixelPlane source = flatOpaqueRgba8(width, height, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(width, height);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    MaskEffectParams maximum;
    maximum.values = QVector<std::int32_t>(IceFieldCount, 100);
    maximum.values[IceKStar] = 99;
    maximum.values[IceKFir] = 99;
    maximum.values[IceIceColor] = std::int32_t(0xFFEDEEFFu);
    maximum.values[IceStarColor] = std::int32_t(0xFFC8D2FFu);
    maximum.values[IceFirColor] = std::int32_t(0xFFA0D9FFu);
    std::uint32_t revision = 1;
    auto renderMaximum = [&] {
        MaskEffectParams p = maximum;
        p.revision = ++revision;
        renderIce(p, source, mask, result, cache, nullptr);
    };
    Zelto::Document::Filters::Preset preset;
    if (!firstBuiltInPreset<Ice7>(state, preset))
        return;
    const MaskEffectParams values = maskEffectRecord(Ice7::effectSpec(), preset);
    auto renderPreset = [&] {
        MaskEffectParams p = values;
        p.revision = ++revision;
        renderIce(p, source, mask, result, cache, nullptr);
    };
    RunTimes presetOne, presetAll, maxOne, maxAll;
    for (auto _ : state) {
        if (state.range(1) != 0) {
            JobsPool::ScopedThreadCap oneThread(1);
            timedCall(renderPreset, presetOne);
            timedCall(renderMaximum, maxOne);
        }
        timedCall(renderPreset, presetAll);
        timedCall(renderMaximum, maxAll); // last: the counters are of this run
    }
    const double n = double(state.iterations());
    state.counters["preset_one_thread_s"] = presetOne.wall / n;
    state.counters["preset_all_cores_s"] = presetAll.wall / n;
    state.counters["max_one_thread_s"] = maxOne.wall / n;
    state.counters["max_all_cores_s"] = maxAll.wall / n;
    state.counters["max_per_preset_one_thread"] = maxOne.wall / presetOne.wall;
    state.counters["max_per_preset_all_cores"] = maxAll.wall / presetAll.wall;
    state.counters["needles"] = double(cache.needleCounts.needles);
    state.counters["needle_points"] = double(cache.needleCounts.points);
    state.counters["kept_points"] = double(cache.needleCounts.keptPoints);
    state.counters["splats"] = double(cache.needleCounts.splats);
    state.counters["threads"] = double(JobsPool::capFor(0, JobsPool::maxThreads));
}
BENCHMARK(BM_IceVisibleMaximum)
    ->ArgsProduct({{1024, 2048, 4096}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_IceGlareChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    MaskEffectParams first = benchParams();
    renderIce(first, source, mask, result, cache, nullptr);
    int glare = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            glare = (glare + 37) % 101;
            p.values[IceGlare] = glare;
            renderIce(p, source, mask, result, cache, nullptr);
        },
        "reglare", "reglare_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_IceGlareChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// One needle tree of the longest, most forking needles (about two million
// points), taken by its numbers alone (the serial part of the needle layer)
// and walked point by point (each worker's part), on the calling thread.
void BM_IceNeedleTree(benchmark::State& state)
{
    const int forkBelow = iceForkBelow(100.f / 333.f);
    std::uint64_t points = 0;
    std::uint32_t start = 101;
    double skipSeconds = 0, walkSeconds = 0;
    for (auto _ : state) {
        std::uint32_t skipped = start, walked = start;
        std::uint64_t counted = 0;
        double t0 = threadCpuSeconds();
        iceSkipNeedle(0, &skipped, 100.f, forkBelow, nullptr, &counted);
        skipSeconds += threadCpuSeconds() - t0;
        float sum = 0.f;
        auto point = [&](float x, float y) { sum += x + y; };
        t0 = threadCpuSeconds();
        iceWalkNeedlePoints(0, &walked, 50.f, 50.f, 0.6f, -0.7f, 100.f, forkBelow, nullptr, point);
        walkSeconds += threadCpuSeconds() - t0;
        benchmark::DoNotOptimize(sum);
        if (walked != skipped)
            state.SkipWithError("the walk and the skip end apart");
        points += counted;
        start = skipped;
    }
    state.counters["points"] = double(points) / double(state.iterations());
    state.counters["skip_ns_per_point"] = skipSeconds * 1e9 / double(points);
    state.counters["walk_ns_per_point"] = walkSeconds * 1e9 / double(points);
}
BENCHMARK(BM_IceNeedleTree)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
