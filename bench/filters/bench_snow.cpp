// The snow's full run through its render driver (back fog, three streaked
// wave layers, fore fog, near flakes and the composite with every tint) on
// a 4096 x 3072 RGBA 8-bit image with a painted shield, on one thread and
// on all of the worker pool's threads, measured in turns against copying
// the image's pixels once (memcpy). Two re-runs keep the layers: a shield
// stroke (the mask is copied and blended again, the snow layer is kept)
// and a change of the source-colour band (every layer is kept, only the
// composite runs).
//
// Measured on the shared 8-core machine under a load average of 20 to 31
// (other builds running; the pool's workers were preempted over a hundred
// thousand times a run), so the wall times swing widely:
//   full run, one thread:  5.4 to 8.1 s (5.1 to 7.0 s CPU), 430 to 840
//                          copies of the image
//   full run, all cores:   6.0 to 9.3 s wall, 1.6 to 2.3 s CPU on the
//                          calling thread (the rest on the pool), 200 to 840
//                          copies; on this load the pool gave no gain in
//                          wall time
//   shield stroke re-run:  4 to 12 ms, one to three copies of the image (the mask
//                          copy shares tiles; the blend touches only the
//                          tiles the mask does not cover whole)
//   source-colour re-run:  0.83 to 1.56 s, the composite alone, 45 to 210
//                          copies, 10 to 20 percent of the full run
// With the composite's eight-lane row loop, its zero layer tiles left out
// and its tiles handed out one at a time (load average 3 to 11):
//   source-colour re-run:  one thread 239 to 354 ms, 40 to 64 copies, 6.1
//                          to 7.5 percent of the full run in the same
//                          process (867 to 1016 ms, 20 percent, before);
//                          all cores 134 to 135 ms, 25 to 38 copies, 8.7 to
//                          10.9 percent (383 to 655 ms, 16 percent, before)
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"
#include "datastorage/raster/BlurInRect.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/snow/SnowRenderDriver.h"
#include "filters/snow/Snow.h"
#include "filters/snow/SnowParams.h"

#include "kernel/JobsPool.h"

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

SnowParamsRecord benchParams()
{
    SnowParamsRecord r;
    deriveSnowSettings(r.settings);
    r.settings.Saturation = 30;
    r.settings.cold_color_opacity = 40;
    r.settings.cold_soft_opacity = 30;
    r.settings.orig_color_opacity = 50;
    r.strokesRevision = 1;
    return r;
}

// Limits the driver and the blur to the benchmark's thread count.
void limitThreads(SnowRenderDriver& driver, unsigned threads)
{
    driver.threads = threads;
    DataStorage::setBlurThreadLimit(int(threads));
}

void BM_SnowFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    SnowRenderDriver driver;
    limitThreads(driver, threads);
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            // A new effect each time: every layer is made.
            driver.layerCache = SnowLayerCache();
            driver.invalidate();
            SnowParamsRecord p = benchParams();
            driver.render(p, source, mask, result, nullptr);
        },
        "snow", "snow_per_memcpy");
    limitThreads(driver, 0);
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_SnowFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(2);

// The first built-in preset: one thread against all cores, in turns.
void BM_SnowFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Snow>(state, preset))
        return;
    SnowSettings values;
    snowSettingsFromParamSet(values, preset);
    clampSnowSettings(values);
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    SnowRenderDriver driver;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] {
        // A new effect each time: every layer is made.
        driver.layerCache = SnowLayerCache();
        driver.invalidate();
        SnowParamsRecord p;
        p.settings = values;
        p.strokesRevision = 1;
        driver.render(p, source, mask, result, nullptr);
    });
}
BENCHMARK(BM_SnowFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SnowShieldStroke(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel masks[2] = {
        centredEllipseMask(kWidth, kHeight),
        paintedEllipse(kWidth, kHeight, kWidth * 0.4, kHeight * 0.6, kWidth * 0.3, kHeight * 0.25)};
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    SnowRenderDriver driver;
    limitThreads(driver, threads);
    SnowParamsRecord p = benchParams();
    driver.render(p, source, masks[0], result, nullptr);
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            ++p.strokesRevision;
            driver.render(p, source, masks[p.strokesRevision & 1], result, nullptr);
        },
        "shield", "shield_per_memcpy");
    limitThreads(driver, 0);
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_SnowShieldStroke)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SnowSourceColourChange(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    SnowRenderDriver driver;
    limitThreads(driver, threads);
    SnowParamsRecord p = benchParams();
    driver.render(p, source, mask, result, nullptr);
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            p.settings.orig_color_opacity = p.settings.orig_color_opacity == 50 ? 60 : 50;
            driver.render(p, source, mask, result, nullptr);
        },
        "recolour", "recolour_per_memcpy");
    limitThreads(driver, 0);
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_SnowSourceColourChange)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
