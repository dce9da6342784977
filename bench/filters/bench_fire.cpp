// The fire's full run (the flame field at working resolution, its scaling
// to the image and the colouring) with the first built-in preset's values on
// an RGBA 8-bit image with a painted ellipse in its lower part (about 15% of
// the image): on one thread and on all of the worker pool's threads, in
// turns with copying the image's pixels once (memcpy), so that all three see
// the same load. A second benchmark runs 3, 6 and 12 Mpx in turns and
// reports how time and work grow with the pixel count; a third measures the
// colouring-only run that a change of Color costs.
//
// Why the fire grows faster than its pixels: the simulation's working
// size stays at 500 samples on the long side, but the number of flames is
// the painted working area times s^2 (s: image samples per working sample)
// and every flame's field box is its working box times k^2 field elements
// (k = s / 2 once s reaches 2). The merge's work is thus the pixel count
// squared; the per-flame shaping and hit search grow with the flame count,
// linearly. The growth counters show both.
//
// Measured on the shared 15-core machine while others built (load average
// 9 to 34, so "all cores" is what they left), first preset, 8110 flames,
// ranges over every repetition, before and after in the same minutes:
//   before (flame after flame, each flame's rows spread over the pool; 8
//   repetitions):
//     one thread 13.5 to 17.0 s (1570 to 2250 copies), all cores 6.6 to
//     25.6 s (0.7 to 2.1 times faster; slower than one thread when the
//     machine is busy), every thread's CPU together 28 to 31 s
//   after (planned in order, shaped side by side, merged row by row in
//   lanes; 11 repetitions):
//     one thread 4.4 to 6.2 s (470 to 790 copies), all cores 0.78 to
//     1.51 s (90 to 190 copies; 6.5 to 7.2 times faster at load 9 to 11,
//     3.5 to 6.1 at 15 to 34), every thread's CPU together 4.9 to 6.6 s
//   growth from 3 to 12 Mpx, one thread's CPU: before exponent 1.70 to
//   1.73, after 1.54 to 1.78 (12 Mpx: 420 to 470 ms per Mpx, 3 Mpx: 170
//   to 230); flames 1.00, merged field elements 2.00 (19.4, 38.7 and 77.6
//   per pixel at 3, 6 and 12 Mpx)
//   colour change alone: 126 to 139 ms on all cores (12 to 16 copies),
//   376 to 448 ms on one thread
// Every maximum painted all over, 4096 x 3072, the pool held to 8
// processors: one thread 116.0 s, all cores 14.5 s at load 22 to 26 (first
// preset in the same run 3.78 s and 1.25 s); 126.7 s and 44.6 s at load
// 31 to 43. Work at 1024 x 768, 2048 x 1536, 4096 x 3072: flames 7864,
// 31457, 125829; field elements merged per pixel 191, 766, 3063.
#include "datastorage/PixelPlane.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/fire/Fire.h"
#include "filters/fire/FireRender.h"

#include "kernel/JobsPool.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// The first built-in preset's values (the growth and colour benchmarks).
FireParams presetParams()
{
    FireParams p;
    p.Flames = 86;
    p.Wide = 17;
    p.Height = 188;
    p.BlurX = 13;
    p.ShiftX = 65;
    p.Transparency = 5;
    p.Color = 0;
    return p;
}

// An ellipse of 3000 x 800 around (2048, 2500) on 4096 x 3072, scaled with
// the image.
DataStorage::DataChannel makeMask(int width, int height)
{
    return paintedEllipse(width, height, width * (2048.0 / kWidth), height * (2500.0 / kHeight),
                          width * (1500.0 / kWidth), height * (400.0 / kHeight));
}

// A field computed anew on every call (a new stroke revision each time).
struct FireRun
{
    DataStorage::PixelPlane source;
    DataStorage::DataChannel mask;
    DataStorage::PixelPlane result;
    FireCache cache;
    FireParams params = presetParams();
    std::int32_t revision = 0;

    FireRun(int width, int height) : source(flatOpaqueRgba8(width, height, 30)), mask(makeMask(width, height)) {}

    void operator()(unsigned threads)
    {
        FireParams p = params;
        p.revision = ++revision;
        renderFire(p, source, mask, result, cache, nullptr, threads);
    }
};

void BM_FireFullRunOneThreadVsAllCores(benchmark::State& state)
{
    Preset preset;
    if (!firstBuiltInPreset<Fire>(state, preset))
        return;
    FireRun run(kWidth, kHeight);
    run.params = Fire::toFireParams(maskEffectRecord(Fire::effectSpec(), preset));
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] { run(0); });
    state.counters["flames"] = double(run.cache.flames);
}
BENCHMARK(BM_FireFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

// 3, 6 and 12 Mpx (4:3) in turns, one thread and all cores each; the
// exponents are log(12 Mpx figure / 3 Mpx figure) / log(4). The work
// counters (flames, field elements the merge samples) do not depend on the
// load.
void BM_FireGrowthWithPixels(benchmark::State& state)
{
    struct Size
    {
        const char* name;
        int width, height;
    };
    const Size sizes[] = {{"3mpx", 2000, 1500}, {"6mpx", 2828, 2121}, {"12mpx", 4000, 3000}};
    std::vector<FireRun> runs;
    for (const Size& s : sizes)
        runs.emplace_back(s.width, s.height);
    RunTimes one[3], all[3];
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            timedCall([&] { runs[std::size_t(i)](1); }, one[i]);
            timedCall([&] { runs[std::size_t(i)](0); }, all[i]);
        }
    }
    const double n = double(state.iterations());
    const double pixelRatio = double(sizes[2].width) * sizes[2].height / (double(sizes[0].width) * sizes[0].height);
    const auto exponent = [&](double small, double large) { return std::log(large / small) / std::log(pixelRatio); };
    for (int i = 0; i < 3; ++i) {
        const std::string name = sizes[i].name;
        const double mpx = double(sizes[i].width) * sizes[i].height / 1e6;
        state.counters[name + "_one_thread_ms_per_mpx"] = one[i].wall * 1e3 / n / mpx;
        state.counters[name + "_all_cores_ms_per_mpx"] = all[i].wall * 1e3 / n / mpx;
        state.counters[name + "_flames"] = double(runs[std::size_t(i)].cache.flames);
        state.counters[name + "_sampled_per_pixel"] = double(runs[std::size_t(i)].cache.sampledElements) / (mpx * 1e6);
    }
    state.counters["exponent_one_thread_cpu"] = exponent(one[0].cpu, one[2].cpu);
    state.counters["exponent_one_thread_wall"] = exponent(one[0].wall, one[2].wall);
    state.counters["exponent_all_cores_wall"] = exponent(all[0].wall, all[2].wall);
    state.counters["exponent_flames"] = exponent(double(runs[0].cache.flames), double(runs[2].cache.flames));
    state.counters["exponent_sampled"] =
        exponent(double(runs[0].cache.sampledElements), double(runs[2].cache.sampledElements));
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_FireGrowthWithPixels)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every value at its maximum (the fire has no transparency that hides it:
// Transparency's maximum still shows 40%) on 1024 x 768, 2048 x 1536 or
// 4096 x 3072 (argument 0, 1, 2) painted all over, one thread against all cores, with the
// work counters: flames, and field elements merged per pixel.
void BM_FireMaximum(benchmark::State& state)
{
    const int scale = 1 << state.range(0);
    const int width = 1024 * scale, height = 768 * scale;
    FireRun run(width, height);
    const std::uint8_t painted = 255;
    run.mask.fillRect(run.mask.rect(), &painted); // the whole image painted: the most flames
    run.params = FireParams{200, 50, 250, 50, 100, 60, 180};
    runOneThreadVsAllCores(state, width, height, [&] { run(0); });
    state.counters["flames"] = double(run.cache.flames);
    state.counters["merged_per_pixel"] = double(run.cache.sampledElements) / (double(width) * height);
}
BENCHMARK(BM_FireMaximum)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"size"})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FireColorChange(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 30);
    const DataStorage::DataChannel mask = makeMask(kWidth, kHeight);
    DataStorage::PixelPlane result;
    FireCache cache;
    FireParams first = presetParams();
    renderFire(first, source, mask, result, cache, nullptr, threads);
    int color = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            FireParams p = presetParams();
            p.Color = -180 + (color++ % 360);
            renderFire(p, source, mask, result, cache, nullptr, threads);
        },
        "colour", "colour_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_FireColorChange)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
