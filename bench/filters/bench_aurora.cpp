// The aurora's full run (curtains, smoothing, deformation, spots, lightness,
// the layer's conversion and its composition) on a 4096 x 3072 RGBA 8-bit
// image, on one thread and on all of the worker pool's threads, measured in
// turns against copying the image's pixels once (memcpy), so the ratio
// stays comparable on a loaded machine. A second benchmark measures the
// compose-only run that an opacity change costs, and a third how long a
// cancel takes to be answered while the curtains of many short lines are
// drawn (from the flag to the render's return).
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/render/EffectRandom.h"
#include "filters/aurora/AuroraRender.h"
#include "filters/aurora/Aurora.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <pthread.h>
#include <time.h>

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
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            AuroraParams p = benchParams();
            cache.rect = DataStorage::Rect(); // a full computation every time
            renderAurora(p, source, result, cache, nullptr, threads);
        },
        "aurora", "aurora_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_AuroraFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset over the same three lines: one thread against
// all cores, in turns.
void BM_AuroraFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Aurora>(state, preset))
        return;
    AuroraParams read;
    read.readFrom(preset);
    read.validate();
    AuroraParams values = benchParams();
    values.copyValues(read);
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    AuroraCache cache;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] {
        AuroraParams p = values;
        cache.rect = DataStorage::Rect(); // a full computation every time
        renderAurora(p, source, result, cache, nullptr);
    });
}
BENCHMARK(BM_AuroraFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AuroraOpacityChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    AuroraCache cache;
    AuroraParams first = benchParams();
    renderAurora(first, source, result, cache, nullptr);
    int deg = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            AuroraParams p = benchParams();
            p.Deg = 1 + (deg++ % 100);
            renderAurora(p, source, result, cache, nullptr);
        },
        "compose", "compose_per_memcpy");
}
BENCHMARK(BM_AuroraOpacityChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// Line sets whose lines are each far shorter than the image: 2000 lines of
// 40 columns, or a tree of 688 segments of 40 to 90 pixels (the size of the
// largest built-in line set).
std::vector<Trunk> shortLines(int kind)
{
    std::vector<Trunk> lines;
    if (kind == 0) {
        for (int i = 0; i < 2000; ++i) {
            const int x = (i * 997) % (kWidth - 40), y = kHeight / 2 + (i * 613) % (kHeight / 2);
            lines.push_back({x, y, x + 40, y - 3});
        }
        return lines;
    }
    EffectRandom random{12345};
    std::vector<std::pair<int, int>> tips = {{kWidth / 2, kHeight / 3}};
    while (lines.size() < 688) {
        const std::size_t pick = std::size_t(random.draw()) % tips.size();
        const auto from = tips[pick];
        const int dx = random.draw() % 121 - 60, dy = 30 + random.draw() % 61;
        const std::pair<int, int> to{std::min(std::max(from.first + dx, 0), kWidth - 1),
                                     std::min(from.second + dy, kHeight - 1)};
        lines.push_back({from.first, from.second, to.first, to.second});
        if (random.draw() % 4 == 0)
            tips.push_back(to);
        else
            tips[pick] = to;
    }
    return lines;
}

// CPU time of a thread in milliseconds.
double threadCpuMs(pthread_t thread)
{
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0.0;
    return 1e3 * double(ts.tv_sec) + 1e-6 * double(ts.tv_nsec);
}

// The render runs on a thread of its own; once that thread has worked
// 300 ms (its own CPU time, well into the curtains, whatever the machine's
// load) the flag is set. cancel_cpu_ms is the work the render did after
// that, cancel_ms the wall time until it returned.
void BM_AuroraCancelWhileDrawing(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    AuroraParams p = benchParams();
    p.Len = 100;
    const std::vector<Trunk> lines = shortLines(int(state.range(0)));
    p.trunks = TrunkList(lines.begin(), lines.end());
    AuroraCache cache;
    // The buffers are allocated by a first render, as in the effect.
    AuroraParams warmUp = benchParams();
    renderAurora(warmUp, source, result, cache, nullptr, 1);
    double worstCpu = 0, totalCpu = 0, worstWall = 0, totalWall = 0;
    int runs = 0;
    for (auto _ : state) {
        DataStorage::ProgressData progress;
        AuroraParams params = p;
        cache.rect = DataStorage::Rect();
        std::atomic<double> endCpu{0.0};
        std::thread render([&] {
            renderAurora(params, source, result, cache, &progress, 1);
            endCpu = threadCpuMs(pthread_self());
        });
        while (threadCpuMs(render.native_handle()) < 300.0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const double cpuAtCancel = threadCpuMs(render.native_handle());
        const auto cancelled = std::chrono::steady_clock::now();
        progress.setCanceled(true);
        render.join();
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cancelled).count();
        const double cpu = endCpu - cpuAtCancel;
        worstCpu = std::max(worstCpu, cpu);
        totalCpu += cpu;
        worstWall = std::max(worstWall, wall);
        totalWall += wall;
        ++runs;
    }
    state.counters["cancel_cpu_ms"] = runs ? totalCpu / runs : 0.0;
    state.counters["cancel_cpu_worst_ms"] = worstCpu;
    state.counters["cancel_ms"] = runs ? totalWall / runs : 0.0;
    state.counters["cancel_worst_ms"] = worstWall;
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_AuroraCancelWhileDrawing)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"set"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
