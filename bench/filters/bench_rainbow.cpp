// The rainbow's full run (band table, the bow drawn over its ring, its
// conversion into the layer and the composition through the shield) on a
// 4096 x 3072 RGBA 8-bit image with a wide bow across the picture, measured
// in turns against copying the image's pixels once (memcpy), so the ratio
// stays comparable on a loaded machine. A second benchmark measures the
// re-run after a transparency change, which keeps the drawn bow. A third
// runs the first built-in preset on one thread against all cores in turns.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/rainbow/RainbowRender.h"
#include "filters/rainbow/Rainbow.h"

#include "kernel/JobsPool.h"

#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// "ZELTO Bright and Wide" over the default bow of the picture.
RainbowParams benchParams(double shift)
{
    RainbowParams p;
    const double d = 0.75 * kHeight;
    p.pt0 = QPointF((kWidth - d) / 2 + shift, (kHeight + d / 2) / 2);
    p.pt1 = QPointF(kWidth / 2.0 + shift, (kHeight - d / 2) / 2);
    p.pt2 = QPointF((kWidth + d) / 2 + shift, (kHeight + d / 2) / 2);
    p.BowWidth = 139;
    p.Transparency = 76;
    p.strokesRevision = 1;
    return p;
}

void BM_RainbowFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainbowCache cache;
    double shift = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            RainbowParams p = benchParams(shift += 1); // a moved bow: drawn again
            renderRainbow(p, source, DataStorage::DataChannel(), result, cache, nullptr);
        },
        "rainbow", "rainbow_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_RainbowFullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset over the same bow: one thread against all
// cores, in turns.
void BM_RainbowFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Rainbow>(state, preset))
        return;
    RainbowParams read;
    read.readFrom(preset);
    read.clamp();
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainbowCache cache;
    double shift = 0;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] {
        RainbowParams p = benchParams(shift += 1); // a moved bow: drawn again
        p.copyValues(read);
        renderRainbow(p, source, DataStorage::DataChannel(), result, cache, nullptr);
    });
}
BENCHMARK(BM_RainbowFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RainbowTransparencyChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    RainbowCache cache;
    RainbowParams first = benchParams(0);
    renderRainbow(first, source, DataStorage::DataChannel(), result, cache, nullptr);
    int transparency = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            RainbowParams p = benchParams(0);
            p.Transparency = transparency = (transparency + 7) % 100;
            renderRainbow(p, source, DataStorage::DataChannel(), result, cache, nullptr);
        },
        "recompose", "recompose_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_RainbowTransparencyChange)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

BENCHMARK_MAIN();
