// The water's full run (projection, wave field, surface distance, normals,
// shading, normalisation, hole fill and composition at full size) on a
// 4096 x 3072 RGBA 8-bit image with the horizon across the middle, measured
// in turns against copying the image's pixels once (memcpy), so the ratio
// stays comparable on a loaded machine. A second benchmark measures a
// preview re-run after a colour change, which keeps the cached wave field.
// The passes run on the calling thread; only the surface distance's row
// copies use the pool. Single-threaded figures: run under tools/corecount
// with 1 core (ZELTO_CORES=1).
//
// Measured on the shared 8-core machine under a load average of 20 to 28:
//   full run, one thread:  7.2 s wall, 6.6 s CPU, 620 to 1370 copies
//   full run, all cores:   8.8 to 9.0 s wall, 950 to 1410 copies (the
//                          passes do not use the pool)
//   preview after a colour change: 250 to 340 ms, 50 to 60 copies, about
//                          a thirtieth of the full run
//   preview after a wave change:   510 to 750 ms, 115 to 125 copies
// The wave field (ten fifth powers of sines and three octaves of lattice
// noise a pixel) takes over half of the full run.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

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

void BM_WaterFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    WaterPipeline pipeline;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            WaterParams p = benchParams();
            pipeline.renderFull(p, source, result, nullptr);
        },
        "water", "water_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_WaterFullRun)->Unit(benchmark::kMillisecond)->Iterations(2);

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
