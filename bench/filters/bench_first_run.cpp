// A first run against a re-run of the same full render, for the water and
// the frost at 4096 x 3072 RGBA 8-bit with their first built-in presets:
// the first run starts with no tile memory kept from earlier work, so it
// pays for the system clearing every page it touches; the re-run finds the
// tiles the first one freed. Reported per megapixel, with the ratio.
//
// Run each benchmark in a process of its own (--benchmark_filter) for a
// cold first run of the allocator as well. The render's own work swamps
// the difference in wall time on a loaded machine; the system's CPU time
// (clearing pages on first touch) and the page-fault count show it.
//
// Measured on the shared machine, all cores, load average 20 to 33, two
// processes each (first run / re-run):
//   water, before the tile pool: system 624 / 560 ms and 470 / 973 ms,
//          faults 9.0k / 20.6k and 9.0k / 21.8k
//   water, with the tile pool:   system 328 / 176 ms and 913 / 165 ms,
//          faults 9.0k / 7.2k and 32.3k / 7.3k
//   frost, before: system 193 / 202 ms and 199 / 128 ms, faults 16.2k / 15.7k
//   frost, after:  system 133 / 132 ms and 201 / 175 ms, faults 16.2k / 15.7k
//     (the frost's large scratch buffers are its own vectors, not tiles)
//   wall time per run, either way: water 7.2 to 10.9 s, frost 5.8 to 7.8 s.

#include "datastorage/PixelPlane.h"
#include "datastorage/TileMemory.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/frost/FrostRender.h"
#include "filters/water/WaterPipeline.h"

#include <sys/resource.h>
#include <time.h>

#include <chrono>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;
constexpr double kMpx = double(kWidth) * kHeight / 1e6;

// Wall time, the process's CPU time, the part of it in the system (where
// pages are cleared) and its page faults over one call.
struct Cost
{
    double wallMs = 0, cpuMs = 0, systemMs = 0, faults = 0;
};

template <class Render>
Cost costOf(Render&& render)
{
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
    };
    auto usage = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u;
    };
    auto faults = [](const rusage& u) { return double(u.ru_minflt) + double(u.ru_majflt); };
    auto systemMs = [](const rusage& u) { return double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) * 1e-3; };
    const rusage u0 = usage();
    const double c0 = cpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    render();
    Cost c;
    c.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    c.cpuMs = cpuMs() - c0;
    const rusage u1 = usage();
    c.faults = faults(u1) - faults(u0);
    c.systemMs = systemMs(u1) - systemMs(u0);
    return c;
}

template <class Render>
void firstAgainstRerun(benchmark::State& state, Render&& render)
{
    DataStorage::TileMemory::trim();
    Cost first, rerun;
    for (auto _ : state) {
        first = costOf(render);
        rerun = costOf(render);
    }
    state.counters["first_cpu_ms_per_mpx"] = first.cpuMs / kMpx;
    state.counters["rerun_cpu_ms_per_mpx"] = rerun.cpuMs / kMpx;
    state.counters["first_per_rerun_cpu"] = rerun.cpuMs > 0 ? first.cpuMs / rerun.cpuMs : 0;
    state.counters["first_wall_ms"] = first.wallMs;
    state.counters["rerun_wall_ms"] = rerun.wallMs;
    state.counters["first_system_ms"] = first.systemMs;
    state.counters["rerun_system_ms"] = rerun.systemMs;
    state.counters["first_faults"] = first.faults;
    state.counters["rerun_faults"] = rerun.faults;
}

void BM_WaterFirstRunAgainstRerun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    WaterPipeline pipeline;
    firstAgainstRerun(state, [&] {
        WaterParams p;
        p.horizonAngle = 45.0f;
        pipeline.renderFull(p, source, result, nullptr);
    });
}
BENCHMARK(BM_WaterFirstRunAgainstRerun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FrostFirstRunAgainstRerun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 60);
    const DataStorage::DataChannel mask = paintedEllipse(kWidth, kHeight, 2048, 2500, 1500, 400);
    DataStorage::PixelPlane result;
    FrostCache cache;
    std::uint32_t revision = 1;
    firstAgainstRerun(state, [&] {
        MaskEffectParams p;
        p.values = {40, 40, 25, 40, 10, 50, 50, std::int32_t(0xFFE6E6FFu)};
        p.revision = ++revision; // a new stroke: every stage again
        renderFrost(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_FrostFirstRunAgainstRerun)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
