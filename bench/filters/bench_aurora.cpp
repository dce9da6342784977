// The aurora's full run (curtains, smoothing, deformation, spots, lightness,
// the layer's conversion and its composition) on a 4096 x 3072 RGBA 8-bit
// image, on one thread and on all of the worker pool's threads, measured in
// turns against copying the image's pixels once (memcpy), so the ratio
// stays comparable on a loaded machine. A second benchmark measures the
// compose-only run that an opacity change costs.
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/aurora/AuroraRender.h"

#include "kernel/JobsPool.h"

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

DataStorage::PixelPlane makeSource() { return flatOpaqueRgba8(kWidth, kHeight, 30); }

// "ZELTO Default" over three lines across the lower half.
AuroraParams benchParams()
{
    AuroraParams p = AuroraParams::fromValues({25, 47, 28, 30, 74, 47, 15, 39, 17, 63, 38, 61, 41, 10, 0});
    p.trunks = {{100, 2000, 1500, 1700}, {1500, 1700, 2800, 1900}, {2800, 1900, 4000, 1600}};
    return p;
}

void BM_AuroraFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    AuroraCache cache;
    // The effect keeps its buffers from one render to the next: the first
    // render's allocations are not part of a run.
    AuroraParams warmUp = benchParams();
    renderAurora(warmUp, source, result, cache, nullptr, threads);
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            AuroraParams p = benchParams();
            cache.rect = DataStorage::Rect(); // a full computation every time
            renderAurora(p, source, result, cache, nullptr, threads);
        },
        "memcpy", "aurora", "aurora_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_AuroraFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AuroraOpacityChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    AuroraCache cache;
    AuroraParams first = benchParams();
    renderAurora(first, source, result, cache, nullptr);
    int deg = 1;
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            AuroraParams p = benchParams();
            p.Deg = 1 + (deg++ % 100);
            renderAurora(p, source, result, cache, nullptr);
        },
        "memcpy", "compose", "compose_per_memcpy");
}
BENCHMARK(BM_AuroraOpacityChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
