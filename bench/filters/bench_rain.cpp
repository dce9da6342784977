// The rain's full run (streaks drawn at every position of a dense record,
// blurred and composed) on a 4096 x 3072 RGBA 8-bit image with a large
// painted ellipse, measured in turns against copying the image's pixels
// once (memcpy), so the ratio stays comparable on a loaded machine. A
// second benchmark measures the re-run after a transparency change, which
// keeps the streak layer and only composes. A third runs the
// first built-in preset on one thread against all cores in turns.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/rain/RainRender.h"
#include "filters/rain/Rain.h"

#include "kernel/JobsPool.h"

#include <cstring>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

DataStorage::DataChannel makeMask() { return centredEllipseMask(kWidth, kHeight); }

// "ZELTO Downpour": many positions of long streaks.
MaskEffectParams benchParams()
{
    MaskEffectParams p;
    p.values = {15, 15, 100, 70, 15, 50};
    p.revision = 1;
    return p;
}

void BM_RainFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainStreakCache cache;
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: the streaks are drawn again
            renderRain(p, source, mask, result, cache, nullptr);
        },
        "rain", "rain_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_RainFullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset: one thread against all cores, in turns.
void BM_RainFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainStreakCache cache;
    runMaskEffectOneThreadVsAllCores<Rain>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderRain(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_RainFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every value at its maximum, the transparency one step below invisible:
// the most, longest and widest streaks that show.
MaskEffectParams largestVisible()
{
    MaskEffectParams p;
    p.values = QVector<std::int32_t>(RainFieldCount, 0);
    for (int f = 0; f < RainFieldCount; ++f)
        p.values[f] = kRainRows[f].maximum;
    p.values[RainSigmaI] = kRainRows[RainSigmaI].maximum - 1;
    p.revision = 1;
    return p;
}

// The largest visible rain against the first
// built-in preset, one thread and all cores in turns; under the large
// ellipse and under a mask over the whole image.
void BM_RainLargestVisibleAgainstPreset(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = state.range(0) == 1 ? paintedEverywhere(kWidth, kHeight) : makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainStreakCache cache;
    runPresetAndCaseOneThreadVsAllCores<Rain>(
        state, largestVisible(), [&](MaskEffectParams& p) { renderRain(p, source, mask, result, cache, nullptr); });
}
BENCHMARK(BM_RainLargestVisibleAgainstPreset)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"whole_mask"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// What drawing the largest visible rain under a whole mask counts at three
// sizes: the positions, the streaks, the pixels of their bounding boxes (what
// measuring every streak over its box costs), the pixels measured and the
// pixels written.
void BM_RainLargestVisibleCounts(benchmark::State& state)
{
    const int width = int(state.range(0)), height = width * 3 / 4;
    const DataStorage::PixelPlane source = flatOpaqueRgba8(width, height, 90);
    const DataStorage::DataChannel mask = paintedEverywhere(width, height);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainStreakCache cache;
    for (auto _ : state) {
        MaskEffectParams p = largestVisible();
        renderRain(p, source, mask, result, cache, nullptr);
    }
    const RainStreakCounts& c = cache.counts;
    state.counters["positions"] = double(c.positions);
    state.counters["streaks"] = double(c.streaks);
    state.counters["box_pixels"] = double(c.boxPixels);
    state.counters["measured"] = double(c.measured);
    state.counters["written"] = double(c.written);
    state.counters["box_pixels_per_pixel"] = double(c.boxPixels) / (double(width) * height);
}
BENCHMARK(BM_RainLargestVisibleCounts)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RainTransparencyChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainStreakCache cache;
    MaskEffectParams first = benchParams();
    renderRain(first, source, mask, result, cache, nullptr);
    int sigma = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            sigma = (sigma + 37) % 100;
            p.values[RainSigmaI] = sigma;
            renderRain(p, source, mask, result, cache, nullptr);
        },
        "recompose", "recompose_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_RainTransparencyChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
