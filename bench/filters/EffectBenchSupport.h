#pragma once
// What the effect benchmarks share: the flat, opaque RGBA 8-bit image they
// render on, a painted ellipse over its middle, each effect's first built-in
// preset, and the full render on one thread against all cores.

#include "BenchSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"

#include "filters/files/EffectTable.h"
#include "filters/frame/MaskEffectShell.h"
#include "filters/files/PresetListFile.h"

#include "kernel/JobsPool.h"
#include "resources/Resources.h"

#include <QFile>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

inline Zelto::DataStorage::PixelPlane flatOpaqueRgba8(int width, int height, std::uint8_t grey)
{
    using namespace Zelto::DataStorage;
    PixelPlane plane(0x201Cu, ElemU8, QSize(width, height));
    const std::uint8_t alpha = 255;
    for (std::uint32_t id : {ChannelRed, ChannelGreen, ChannelBlue})
        plane.channelRW(id)->fillRect(plane.rect(), &grey);
    plane.channelRW(ChannelAlpha)->fillRect(plane.rect(), &alpha);
    return plane;
}

// An 8-bit mask painted 255 inside the ellipse of centre (cx, cy) and radii
// rx, ry.
inline Zelto::DataStorage::DataChannel paintedEllipse(int width, int height, double cx, double cy, double rx,
                                                      double ry)
{
    using namespace Zelto::DataStorage;
    DataChannel mask(width, height, ElemU8);
    const std::uint8_t painted = 255;
    for (int y = std::max(0, int(cy - ry)); y <= int(cy + ry) && y < height; ++y) {
        const double t = (y - cy) / ry;
        const int half = int(rx * std::sqrt(std::max(0.0, 1.0 - t * t)));
        mask.fillRect(Rect(std::max(0, int(cx) - half), y, std::min(width, int(cx) + half + 1), y + 1), &painted);
    }
    return mask;
}

// An 8-bit mask painted 255 over the whole image.
inline Zelto::DataStorage::DataChannel paintedEverywhere(int width, int height)
{
    using namespace Zelto::DataStorage;
    DataChannel mask(width, height, ElemU8);
    const std::uint8_t painted = 255;
    mask.fillRect(mask.rect(), &painted);
    return mask;
}

// An ellipse over the middle of the image, three quarters of it across.
inline Zelto::DataStorage::DataChannel centredEllipseMask(int width, int height)
{
    return paintedEllipse(width, height, width / 2.0, height / 2.0, width * 0.375, height * 0.3);
}

// Runs `render` in turns with one copy of a width x height RGBA 8-bit image
// (see runInTurns), so that each effect's time is also reported as a
// multiple of that copy.
template <class Render>
void runBesideOneImageCopy(benchmark::State& state, int width, int height, Render&& render, const char* name,
                           const char* ratioName)
{
    std::vector<std::uint8_t> src(std::size_t(width) * std::size_t(height) * 4, 7), dst(src.size());
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); }, render, "memcpy", name, ratioName);
}

// ------------------------------------------------------------------ presets

// The first record of an effect's built-in preset list (a resource), read
// through the effect's parameter table as the effect's list is read.
// False, with a reason for the benchmark, if the list cannot be read.
inline bool firstBuiltInPreset(benchmark::State& state, int effectId, const Zelto::Document::Filters::ParamTable* table,
                               const char* resource, Zelto::Document::Filters::Preset& first)
{
    using namespace Zelto::Document::Filters;
    Zelto::Resources::registerBundles();
    setRegisteredParamTable(effectId, table);
    QFile file(QString::fromLatin1(resource));
    PresetListReader reader;
    QList<Preset> presets;
    int readId = -1;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !reader.read(&file, presets, readId) ||
        readId != effectId || presets.isEmpty()) {
        state.SkipWithError("no built-in preset");
        return false;
    }
    first = presets.front();
    return true;
}

template <class Effect>
bool firstBuiltInPreset(benchmark::State& state, Zelto::Document::Filters::Preset& first)
{
    return firstBuiltInPreset(state, Effect::kEffectId, Effect::presetParamTable(), Effect::kBuiltInPresets, first);
}

// A mask effect's record of the preset, as its preset rows hold it: the
// defaults overwritten by the preset's codes, clamped; revision 1.
inline Zelto::Document::Filters::MaskEffectParams maskEffectRecord(const Zelto::Document::Filters::MaskEffectSpec& spec,
                                                                   const Zelto::Document::Filters::Preset& preset)
{
    using Zelto::Document::Filters::MaskEffectShell;
    Zelto::Document::Filters::MaskEffectParams p = MaskEffectShell::defaults(spec);
    MaskEffectShell::fromParamSet(spec, preset, p);
    MaskEffectShell::clamp(spec, p);
    p.revision = 1;
    return p;
}

// ------------------------------------------------------------------ one thread against all cores

// CPU seconds of every thread of the process.
inline double processCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// Wall, calling-thread CPU and whole-process CPU seconds, summed over calls.
struct RunTimes
{
    double wall = 0, cpu = 0, processCpu = 0;
};

template <class F>
void timedCall(F&& f, RunTimes& t)
{
    const double c0 = threadCpuSeconds(), p0 = processCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    benchmark::ClobberMemory();
    t.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    t.cpu += threadCpuSeconds() - c0;
    t.processCpu += processCpuSeconds() - p0;
}

// An effect's full render on one thread and on all of the pool's threads,
// in turns with one copy of a width x height RGBA 8-bit image (memcpy), so
// all three see the same load. "One thread" holds every parallelFor of the
// process to one (JobsPool::ScopedThreadCap): the same render call, with
// no thread setting of the effect's own. `render` must do the whole work
// on every call (a new stroke revision, a cleared cache). One render before
// timing lets the effect keep its buffers, as it does between runs in the
// program; the first-run benchmark measures a cold one.
//
// Counters: memcpy_ns; one_thread_ns and all_cores_ns (wall), their
// calling-thread CPU (*_cpu_ns) and the whole process's CPU
// (*_process_cpu_ns); speedup (one thread's wall over all
// cores'); one_thread_per_memcpy and all_cores_per_memcpy (multiples of the
// copy); threads (the pool's count that "all cores" offers).
//
// Measured on the shared 15-core machine while others built (load average
// 16 to 23), 4096 x 3072, two runs each, the pool held to 8 processors
// (taskset -c 2-9) and to 13 (taskset -c 2-14); seconds, copies on one
// thread:
//   effect     one thread   8 cores     13 cores    speed-up(8)  copies
//   fire       4.85-5.16    1.40-1.42   1.37-2.15   3.5-3.6      416-678
//   water      9.22-11.16   4.81-5.20   4.64-5.42   2.0          1065-1493
//   frost      1.42-1.72    1.50-1.59   1.24-1.34   0.9-1.1      169-227
//   snow       4.57-6.10    2.00-3.63   2.23-2.25   1.7-2.4      488-691
//   aurora     4.37-5.23    1.20-1.95   1.28        2.7-3.7      613-751
//   night sky  2.65-3.30    0.97-1.78   0.98-1.14   1.8-2.7      336-419
//   ice        1.92-2.32    1.50-2.09   1.56-1.75   1.0-1.3      189-269
//   rain       0.10-0.17    0.06-0.10   0.07-0.08   1.7          13-15
//   lightning  0.23-0.32    0.12-0.13   0.10-0.13   1.9-2.5      22-36
//   sun        0.53-0.70    0.27-0.42   0.24-0.31   1.5-2.3      63-95
//   rainbow    0.18-0.24    0.08-0.12   0.07-0.09   2.0-2.8      21-33
//   cumulus    0.47-0.64    0.23-0.35   0.22-0.27   1.8-2.3      47-68
// In every run the process's CPU during the one-thread render equalled the
// calling thread's: no work escaped the cap onto the pool.
template <class Render>
void runOneThreadVsAllCores(benchmark::State& state, int width, int height, Render&& render)
{
    std::vector<std::uint8_t> src(std::size_t(width) * std::size_t(height) * 4, 7), dst(src.size());
    render();
    RunTimes copy, one, all;
    for (auto _ : state) {
        timedCall([&] { std::memcpy(dst.data(), src.data(), src.size()); }, copy);
        {
            JobsPool::ScopedThreadCap oneThread(1);
            timedCall(render, one);
        }
        timedCall(render, all);
    }
    const double n = double(state.iterations());
    state.counters["memcpy_ns"] = copy.wall * 1e9 / n;
    state.counters["one_thread_ns"] = one.wall * 1e9 / n;
    state.counters["one_thread_cpu_ns"] = one.cpu * 1e9 / n;
    // Close to one_thread_cpu_ns when no work escapes the cap onto the pool.
    state.counters["one_thread_process_cpu_ns"] = one.processCpu * 1e9 / n;
    state.counters["all_cores_ns"] = all.wall * 1e9 / n;
    state.counters["all_cores_cpu_ns"] = all.cpu * 1e9 / n;
    // Above the one-thread run's CPU by what sharing the work costs
    // (waiting workers poll).
    state.counters["all_cores_process_cpu_ns"] = all.processCpu * 1e9 / n;
    state.counters["speedup"] = one.wall / all.wall;
    state.counters["one_thread_per_memcpy"] = one.wall / copy.wall;
    state.counters["all_cores_per_memcpy"] = all.wall / copy.wall;
    state.counters["threads"] = double(JobsPool::capFor(0, JobsPool::maxThreads));
}

// A mask effect's full render with its first built-in preset, one thread
// against all cores: `render(params)` runs the effect's render once; every
// call gets a new stroke revision, so every stage runs again.
template <class Effect, class Render>
void runMaskEffectOneThreadVsAllCores(benchmark::State& state, int width, int height, Render&& render)
{
    Zelto::Document::Filters::Preset preset;
    if (!firstBuiltInPreset<Effect>(state, preset))
        return;
    const Zelto::Document::Filters::MaskEffectParams values = maskEffectRecord(Effect::effectSpec(), preset);
    std::uint32_t revision = 1;
    runOneThreadVsAllCores(state, width, height, [&] {
        Zelto::Document::Filters::MaskEffectParams p = values;
        p.revision = ++revision;
        render(p);
    });
}

// A mask effect's first built-in preset and a costlier record (`largest`),
// each on one thread and on all cores, all four in turns so that they see
// the same load: `render(params)` runs the effect's render once; every call
// gets a new stroke revision, so every stage runs again.
//
// Counters: preset_one_thread_ns, preset_all_cores_ns, case_one_thread_ns,
// case_all_cores_ns (wall), case_per_preset_one_thread and
// case_per_preset_all_cores (the case's time as a multiple of the preset's
// in the same mode), threads.
template <class Effect, class Render>
void runPresetAndCaseOneThreadVsAllCores(benchmark::State& state,
                                         const Zelto::Document::Filters::MaskEffectParams& largest, Render&& render)
{
    Zelto::Document::Filters::Preset preset;
    if (!firstBuiltInPreset<Effect>(state, preset))
        return;
    const Zelto::Document::Filters::MaskEffectParams values = maskEffectRecord(Effect::effectSpec(), preset);
    std::uint32_t revision = 1;
    auto run = [&](const Zelto::Document::Filters::MaskEffectParams& record) {
        Zelto::Document::Filters::MaskEffectParams p = record;
        p.revision = ++revision;
        render(p);
    };
    run(values);
    RunTimes presetOne, presetAll, caseOne, caseAll;
    for (auto _ : state) {
        {
            JobsPool::ScopedThreadCap oneThread(1);
            timedCall([&] { run(values); }, presetOne);
            timedCall([&] { run(largest); }, caseOne);
        }
        timedCall([&] { run(values); }, presetAll);
        timedCall([&] { run(largest); }, caseAll);
    }
    const double n = double(state.iterations());
    state.counters["preset_one_thread_ns"] = presetOne.wall * 1e9 / n;
    state.counters["preset_all_cores_ns"] = presetAll.wall * 1e9 / n;
    state.counters["case_one_thread_ns"] = caseOne.wall * 1e9 / n;
    state.counters["case_all_cores_ns"] = caseAll.wall * 1e9 / n;
    state.counters["case_per_preset_one_thread"] = caseOne.wall / presetOne.wall;
    state.counters["case_per_preset_all_cores"] = caseAll.wall / presetAll.wall;
    state.counters["threads"] = double(JobsPool::capFor(0, JobsPool::maxThreads));
}
