// The night sky's full run (puffs, warp, fading, stars with rays, trails,
// meteors, the layer's conversion and its composition) on a 4096 x 3072
// RGBA 8-bit image with a star zone over the upper two thirds and a nebula
// zone inside it, on one thread and on all of the worker pool's threads,
// measured in turns against copying the image's pixels once (memcpy), so
// the ratio stays comparable on a loaded machine. A second benchmark
// measures the re-run after a change outside the cache key (a field of a
// switched-off kind), which composes the stored layer again. A third runs
// every value at its maximum on three sizes with the work counters.
//
// Measured on the shared 15-core machine, the pool held to 8 processors
// (tools/corecount 8), 4096 x 3072, one run each:
//   first preset: one thread 0.94 s, all cores 0.24 s (3.95 times) at load
//     13; 1.05 s and 0.31 s (3.4) at load 20. With the 16-bit layer kept and
//     written by tile rows and the layer converted and composed by bands on
//     the pool, five runs in turns with the version before, at load 6 to 9:
//     one thread 0.92-1.22 s, all cores 0.22-0.46 s (2.6 to 4.4 times,
//     median 3.95; before: 2.3 to 5.1, median 3.2, all cores 0.25-0.47 s);
//     six more at load 6 to 7: all cores 0.29-0.39 s, 3.1 to 4.25 times
//     (median 3.2; before 0.34-0.43 s, 2.4 to 3.4, median 2.9).
//     At load 7 the stages on all cores: warp 130-140 ms, puffs 35-66,
//     stars 14-19 (their placing alone on the caller), 16-bit layer and
//     conversion 18-24 (100 on one thread), composition 6-8 (17), zones and
//     clearing 8-16. With a shared tile copied outside the channel's spin
//     lock (the lock's share of samples 10.2 % -> 0.86 %), three runs in
//     turns with the version before on 8 free cores (load 4), medians of 5:
//     all cores 172-173 ms, one thread 0.81-0.87 s, 4.70 to 5.03 times
//     (before: 180-198 ms, 4.25 to 4.99 times). With four busy loops on the
//     same 8 cores either version gives 2.75 to 3.17 times.
//   every maximum: one thread 34.6 s, all cores 9.8 s at load 13; 40.4 s
//     and 11.1 s at load 20 (before the batched bands and the lanes: 78.5 s
//     on 5 cores; 1024 x 768 on one thread 5.35 s, now 1.1 s)
//   work at 1024 x 768, 2048 x 1536, 4096 x 3072: puffs 1310, 5242, 20971
//     with 788, 1605, 2010 box pixels per pixel; meteors 157, 629, 2516
//     with 129, 177, 249; stars 7864, 31457, 125829 with 3.4, 4.6, 4.8;
//     trails 393, 1572, 6291 with 3.6, 4.3, 4.5
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/nightsky/NightSkyRender.h"
#include "filters/nightsky/NightSky.h"

#include "kernel/JobsPool.h"

#include <string>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

DataStorage::DataChannel makeZones()
{
    DataStorage::DataChannel zones(kWidth, kHeight, DataStorage::ElemU8);
    zones.fillRect(DataStorage::Rect(0, 0, kWidth, kHeight * 2 / 3), &kNightSkyStarZone);
    zones.fillRect(DataStorage::Rect(kWidth / 4, kHeight / 6, kWidth * 3 / 4, kHeight / 2), &kNightSkyNebulaZone);
    return zones;
}

// "ZELTO Default" with the meteors off (so a meteor field lies outside the
// key).
MaskEffectParams benchParams()
{
    MaskEffectParams p = MaskEffectShell::defaults(nightSkyRowsSpec());
    const std::int32_t v[] = {-1, 1, 1, 1, 0, 50, 0, 42, 36, 6, 1, 75, 0, 0, 86, 35, 10,
                              11, 10, 0, 0, 0, 22, 24, 1, 45, 7711, 0, 32, 31, -20, 1, 45, 0};
    p.values = QVector<std::int32_t>(std::begin(v), std::end(v));
    p.revision = 1;
    return p;
}

void BM_NightSkyFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 20);
    const DataStorage::DataChannel zones = makeZones();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    NightSkyCache cache;
    // The effect keeps its buffers from one render to the next: the first
    // render's allocations are not part of a run.
    MaskEffectParams warmUp = benchParams();
    renderNightSky(warmUp, source, zones, result, cache, nullptr, threads);
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // new zones: both caches are rebuilt
            renderNightSky(p, source, zones, result, cache, nullptr, threads);
        },
        "nightsky", "nightsky_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_NightSkyFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset: one thread against all cores, in turns.
void BM_NightSkyFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 20);
    const DataStorage::DataChannel zones = makeZones();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    NightSkyCache cache;
    runMaskEffectOneThreadVsAllCores<NightSky>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderNightSky(p, source, zones, result, cache, nullptr);
    });
}
BENCHMARK(BM_NightSkyFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NightSkyChangeOutsideTheKey(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 20);
    const DataStorage::DataChannel zones = makeZones();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    NightSkyCache cache;
    MaskEffectParams first = benchParams();
    renderNightSky(first, source, zones, result, cache, nullptr);
    int size = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.values[NsMeteorSize] = 10 + (size++ % 90); // meteors are off
            renderNightSky(p, source, zones, result, cache, nullptr);
        },
        "compose", "compose_per_memcpy");
}
BENCHMARK(BM_NightSkyChangeOutsideTheKey)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every value at its maximum (colours opaque), the star zone over the whole
// image and the nebula zone over its middle third of rows.
MaskEffectParams maximumParams()
{
    MaskEffectParams p;
    p.values = QVector<std::int32_t>(NightSkyFieldCount, 0);
    for (int f = 0; f < NightSkyFieldCount; ++f)
        p.values[f] = kNightSkyRows[f].colour ? std::int32_t(0xFFC0D0FFu) : kNightSkyRows[f].maximum;
    return p;
}

DataStorage::DataChannel maximumZones(int width, int height)
{
    DataStorage::DataChannel zones(width, height, DataStorage::ElemU8);
    zones.fillRect(DataStorage::Rect(0, 0, width, height), &kNightSkyStarZone);
    zones.fillRect(DataStorage::Rect(0, height / 3, width, height * 2 / 3), &kNightSkyNebulaZone);
    return zones;
}

// The maximum on 1024 x 768, 2048 x 1536 or 4096 x 3072 (argument 0, 1,
// 2), one thread against all cores, with the work counters: objects of each
// kind and the pixels their boxes hold (what the drawing visits), per pixel.
void BM_NightSkyMaximum(benchmark::State& state)
{
    const int scale = 1 << state.range(0);
    const int width = 1024 * scale, height = 768 * scale;
    const DataStorage::PixelPlane source = flatOpaqueRgba8(width, height, 20);
    const DataStorage::DataChannel zones = maximumZones(width, height);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    NightSkyCache cache;
    std::uint32_t revision = 1;
    runOneThreadVsAllCores(state, width, height, [&] {
        MaskEffectParams p = maximumParams();
        p.revision = ++revision;
        renderNightSky(p, source, zones, result, cache, nullptr);
    });
    const double pixels = double(width) * height;
    const char* kinds[] = {"puffs", "stars", "trails", "meteors"};
    for (int k = 0; k < 4; ++k) {
        state.counters[kinds[k]] = double(cache.work.objects[k]);
        state.counters[std::string(kinds[k]) + "_box_pixels_per_pixel"] = double(cache.work.boxPixels[k]) / pixels;
    }
}
BENCHMARK(BM_NightSkyMaximum)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"size"})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
