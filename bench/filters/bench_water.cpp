// The water's full run (projection, wave field, surface distance, normals,
// shading, normalisation, hole fill and composition at full size) on a
// 4096 x 3072 RGBA 8-bit image with the horizon across the middle and the
// first built-in preset's values, on one thread against all cores, in
// turns (the same run, so both see the same load; the one-thread run is
// the same call under a process-wide cap of one thread). The wave field and the
// shading run on the pool; the other passes on the calling thread. Two
// more benchmarks measure preview re-runs against copying the image's
// pixels once (memcpy): after a colour change, which keeps the cached wave
// field, and after a wave change.
//
// Measured on the shared 8-core machine (wall, and CPU of the calling
// thread), before and after in the same minutes:
//   load average 13 to 14:
//     before (every pass on the calling thread):
//       one thread (ZELTO_CORES=1): 6.1 s wall, 6.1 s CPU
//       all cores:                  6.7 s wall, 6.6 s CPU
//     wave field and shading on the pool:
//       one thread:                 6.3 s wall, 6.2 s CPU
//       all cores:                  4.3 s wall, 2.7 s CPU
//   load average 18 to 27: before 7.6 to 8.7 s either way; after, one
//   thread 8.2 to 8.8 s, all cores 4.0 to 7.0 s.
// What stays on the calling thread (projection, surface distance, normals,
// normalisation, hole fill, composition, page clearing) bounds the gain;
// a profile under load still shows the tile tables' slot lock contended.
// Previews (load 20 to 28, before the pool):
//   preview after a colour change: 250 to 340 ms, 50 to 60 copies
//   preview after a wave change:   510 to 750 ms, 115 to 125 copies
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/water/Water.h"
#include "filters/water/WaterPipeline.h"

#include "kernel/JobsPool.h"

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// A sky brightening towards the horizon: the reflection has something to
// show. Rows of one grey each.
DataStorage::PixelPlane makeSource()
{
    DataStorage::PixelPlane plane = flatOpaqueRgba8(kWidth, kHeight, 90);
    for (int y = 0; y < kHeight; y += 64) {
        const std::uint8_t grey = std::uint8_t(60 + (150 * y) / kHeight);
        for (std::uint32_t id : {2u, 3u, 4u})
            plane.channelRW(id)->fillRect(DataStorage::Rect(0, y, kWidth, std::min(kHeight, y + 64)), &grey);
    }
    return plane;
}

WaterParams benchParams()
{
    WaterParams p;
    p.horizonAngle = 45.0f; // the horizon at the middle row
    return p;
}

// The full run with the first built-in preset's values on one thread
// against the same run on all cores, in turns.
void BM_WaterFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Water>(state, preset))
        return;
    WaterParams values = WaterParams::defaults();
    values.readFrom(preset);
    values.clamp();
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    WaterPipeline pipeline;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] {
        WaterParams p = benchParams();
        p.copyValues(values);
        pipeline.renderFull(p, source, result, nullptr);
    });
}
BENCHMARK(BM_WaterFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

// The preview the window shows after a colour change: the wave field of the
// first preview is reused.
void BM_WaterPreviewColourChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    WaterPipeline pipeline;
    WaterParams first = benchParams();
    pipeline.renderPreview(first, source, result, nullptr);
    int hue = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            WaterParams p = benchParams();
            hue = (hue + 37) % 360;
            p.waterColor = QColor::fromHsv(hue, 120, 160);
            pipeline.renderPreview(p, source, result, nullptr);
        },
        "recolour", "recolour_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_WaterPreviewColourChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison, a preview whose wave field is stale (a dispersal change).
void BM_WaterPreviewWaveChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    WaterPipeline pipeline;
    int dispersal = 60;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            WaterParams p = benchParams();
            dispersal = dispersal == 60 ? 30 : 60;
            p.dispersal = dispersal;
            pipeline.renderPreview(p, source, result, nullptr);
        },
        "rewave", "rewave_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_WaterPreviewWaveChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
