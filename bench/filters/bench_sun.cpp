// The sun's full run (disc, smoothing, colour pass, rays and the
// composition over the source) on a 4096 x 3072 RGBA 8-bit image, on one
// thread and on all of the worker pool's threads, measured in turns against
// copying the image's pixels once (memcpy), so the ratio stays comparable
// on a loaded machine. The sun keeps no render cache: every change of a
// parameter is a full run.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"
#include "datastorage/raster/BlurInRect.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/sun/SunRender.h"
#include "filters/sun/Sun.h"

#include "kernel/JobsPool.h"

#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// "ZELTO Sun" placed in the upper third with a radius of 150 pixels.
SunParams benchParams()
{
    SunParams p = SunParams::defaults();
    p.cx = 2600;
    p.cy = 900;
    p.radius = 150.f;
    p.angle = 0.3f;
    p.Power = 0.8f;
    p.SmoothColor = 15;
    p.GlowColor = QColor::fromRgba(0xFFFFFDD4u);
    p.HaloColor = QColor::fromRgba(0xFFFFFDD4u);
    p.Number = 6;
    p.MaxLength = 68;
    p.Breadth = 86;
    p.Width = 34;
    p.Transparency = 45;
    return p;
}

void BM_SunFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 30);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    std::vector<float> profile;
    // The blur spreads over its own workers: held to the same count.
    DataStorage::setBlurThreadLimit(int(threads));
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            SunParams p = benchParams();
            renderSun(p, source, result, profile, nullptr, threads);
        },
        "sun", "sun_per_memcpy");
    DataStorage::setBlurThreadLimit(0);
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_SunFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset at the same place: one thread against all
// cores, in turns.
void BM_SunFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Sun>(state, preset))
        return;
    SunParams read = SunParams::defaults();
    read.readFrom(preset);
    read.clampValues();
    SunParams values = benchParams();
    values.copyValues(read);
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 30);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    std::vector<float> profile;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] {
        SunParams p = values;
        renderSun(p, source, result, profile, nullptr);
    });
}
BENCHMARK(BM_SunFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
