// What the apply-engine benchmarks share: random 8-bit source channels and
// the memcpy reference they are measured against.
#pragma once

#include "datastorage/DataChannel.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// CPU time of the calling thread in seconds: on a loaded machine it stays
// close to the unloaded figure while wall-clock times stretch.
inline double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// Runs `a` and then `b`, `reps` times each, in every iteration, so both
// see the same machine load and clock (on a busy or shared machine separate
// benchmark lines drift apart). Reports the mean time of one call of each
// as <nameA>_ns and <nameB>_ns and their ratio b / a as `ratioName`, and
// the thread's CPU time of each as <name>_cpu_ns (time spent waiting for
// the processor on a loaded machine left out).
template <class A, class B>
void runInTurns(benchmark::State& state, int reps, A&& a, B&& b, const char* nameA, const char* nameB,
                const char* ratioName)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration ta{}, tb{};
    double ca = 0, cb = 0;
    for (auto _ : state)
    {
        const double c0 = threadCpuSeconds();
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i)
        {
            a();
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        const double c1 = threadCpuSeconds();
        for (int i = 0; i < reps; ++i)
        {
            b();
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        const double c2 = threadCpuSeconds();
        ta += t1 - t0;
        tb += t2 - t1;
        ca += c1 - c0;
        cb += c2 - c1;
    }
    const double sa = std::chrono::duration<double>(ta).count(), sb = std::chrono::duration<double>(tb).count();
    const double calls = double(reps) * double(state.iterations());
    state.counters[std::string(nameA) + "_ns"] = sa * 1e9 / calls;
    state.counters[std::string(nameB) + "_ns"] = sb * 1e9 / calls;
    state.counters[std::string(nameA) + "_cpu_ns"] = ca * 1e9 / calls;
    state.counters[std::string(nameB) + "_cpu_ns"] = cb * 1e9 / calls;
    state.counters[ratioName] = sb / sa;
}

// Buffers for a memcpy of `bytes`, kept across benchmarks.
inline void memcpyBuffers(int64_t bytes, std::vector<uint8_t>*& src, std::vector<uint8_t>*& dst)
{
    static std::vector<uint8_t> s, d;
    if (int64_t(s.size()) != bytes)
    {
        s.assign(size_t(bytes), 1);
        d.assign(size_t(bytes), 0);
    }
    src = &s;
    dst = &d;
}

// `work` (moving workBytes per call) against a memcpy of copyBytes (one
// buffer read and one written: 2 x copyBytes moved), in turns: reports both
// bandwidths and work's share of memcpy's bandwidth.
template <class F> void runAgainstMemcpy(benchmark::State& state, int64_t workBytes, int64_t copyBytes, F&& work)
{
    std::vector<uint8_t>*src, *dst;
    memcpyBuffers(copyBytes, src, dst);
    runInTurns(
        state, 1, [&] { std::memcpy(dst->data(), src->data(), size_t(copyBytes)); }, work, "memcpy", "work",
        "time_ratio");
    const double tm = state.counters["memcpy_ns"], tw = state.counters["work_ns"];
    const double memcpyBw = 2.0 * double(copyBytes) / tm, workBw = double(workBytes) / tw; // bytes per ns = GB/s
    state.counters["memcpy_GBps"] = memcpyBw;
    state.counters["work_GBps"] = workBw;
    state.counters["share_of_memcpy"] = workBw / memcpyBw;
    // The same share from CPU times, steadier on a loaded machine.
    const double cm = state.counters["memcpy_cpu_ns"], cw = state.counters["work_cpu_ns"];
    if (cm > 0 && cw > 0)
        state.counters["share_of_memcpy_cpu"] = (double(workBytes) / cw) / (2.0 * double(copyBytes) / cm);
}

// Copies `bytes` from one buffer to another per iteration; one buffer read
// and one written count as 2 x bytes.
inline void runMemcpyReference(benchmark::State& state, int64_t bytes)
{
    std::vector<uint8_t>*src, *dst;
    memcpyBuffers(bytes, src, dst);
    for (auto _ : state)
    {
        std::memcpy(dst->data(), src->data(), size_t(bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * bytes);
}

// A side x side 8-bit channel of random values, written one band of tile
// rows at a time.
inline Zelto::DataStorage::DataChannel::ptr_t randomChannel8(int side, unsigned seed)
{
    using namespace Zelto::DataStorage;
    DataChannel::ptr_t c(new DataChannel(side, side, kTypeU8));
    std::vector<uint8_t> band(size_t(side) * 64);
    std::mt19937 rng(seed);
    for (int y = 0; y < side; y += 64)
    {
        for (auto& v : band)
            v = uint8_t(rng());
        setData(*c, Rect(0, y, side, y + 64), band.data(), side);
    }
    return c;
}
