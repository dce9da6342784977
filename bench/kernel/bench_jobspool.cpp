// Worker pool: how parallelFor scales a compute-bound loop against the same
// loop run serially, and what one call costs when there is nothing to share.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "kernel/JobsPool.h"

namespace {

constexpr uint32_t kElements = 1u << 16;
constexpr int kRounds = 256;

// Pure arithmetic per element, so memory bandwidth does not limit scaling.
inline uint64_t work(uint32_t i)
{
    uint64_t x = i * 0x9E3779B97F4A7C15ull + 1;
    for (int r = 0; r < kRounds; ++r) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    return x;
}

// Not inlined, so the reference and the pool run the same machine code.
__attribute__((noinline)) void runRange(std::vector<uint64_t>& out, uint32_t first, uint32_t last)
{
    for (uint32_t i = first; i < last; ++i)
        out[i] = work(i);
}

double serialSeconds()
{
    static const double seconds = [] {
        std::vector<uint64_t> out(kElements);
        double best = 1e9;
        for (int rep = 0; rep < 5; ++rep) {
            const auto t0 = std::chrono::steady_clock::now();
            runRange(out, 0, kElements);
            benchmark::DoNotOptimize(out.data());
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return best;
    }();
    return seconds;
}

// Reference: the loop on one thread.
void BM_ComputeSerial(benchmark::State& state)
{
    std::vector<uint64_t> out(kElements);
    for (auto _ : state) {
        runRange(out, 0, kElements);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kElements);
}

void BM_ComputeParallelFor(benchmark::State& state)
{
    const uint32_t threads = uint32_t(state.range(0));
    std::vector<uint64_t> out(kElements);
    const double serial = serialSeconds();
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        JobsPool::parallelFor(0, kElements, [&](uint32_t a, uint32_t b) { runRange(out, a, b); }, 1, threads);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kElements);
    state.counters["speedup"] = serial / best;
    state.counters["efficiency"] = serial / best / threads;
}

// An empty range runs on the caller at once.
void BM_EmptyRange(benchmark::State& state)
{
    uint64_t calls = 0;
    for (auto _ : state) {
        JobsPool::parallelFor(5, 5, [&](uint32_t, uint32_t) { ++calls; }, 1, 0);
        benchmark::DoNotOptimize(calls);
    }
}

// The round trip through the pool: one trivial chunk per thread.
void BM_TrivialChunksThroughThePool(benchmark::State& state)
{
    const uint32_t threads = std::min<uint32_t>(JobsPool::maxThreads, 8);
    std::atomic<uint32_t> sink{0};
    for (auto _ : state)
        JobsPool::parallelFor(0, threads, [&](uint32_t a, uint32_t b) { sink.fetch_add(b - a, std::memory_order_relaxed); }, 1, threads);
    benchmark::DoNotOptimize(sink.load());
}

void threadArgs(benchmark::internal::Benchmark* b)
{
    // Registration runs during static initialisation, possibly before the
    // pool's own limit is set, so derive it here.
    const int limit = int(std::min(JobsPool::limitForHardware(std::thread::hardware_concurrency()), 8u));
    for (int n = 1; n < limit; n *= 2)
        b->Arg(n);
    b->Arg(limit);
}

} // namespace

BENCHMARK(BM_ComputeSerial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComputeParallelFor)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyRange);
BENCHMARK(BM_TrivialChunksThroughThePool)->UseRealTime();

BENCHMARK_MAIN();
