// Extended-box blur: cost per pixel against sigma, and scaling of the blur
// inside a clip rectangle over worker threads.
#include <benchmark/benchmark.h>

#include <random>
#include <ctime>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/raster/BlurInRect.h"
#include "kernel/JobsPool.h"

using namespace Zelto::DataStorage;

namespace {

double processSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

template <class T>
DataChannel noiseChannel(int size, std::int32_t type, float scale)
{
    DataChannel c(size, size, type);
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(0, scale);
    std::vector<T> row(std::size_t(size) * 64);
    for (int y = 0; y < size; y += 64) {
        for (T& v : row)
            v = T(d(rng));
        setData(c, Rect(0, y, size, y + 64), row.data(), std::uint32_t(size * sizeof(T)));
    }
    return c;
}

// Time per pixel of a whole-channel blur on one thread; sigma 2 is the
// reference the larger sigmas are measured against. The 8-bit channel is
// clamped, as the effects blur their masks.
template <class T>
void sigmaCase(benchmark::State& state, std::int32_t type, float scale, bool clamp)
{
    static const DataChannel src = noiseChannel<T>(4096, type, scale);
    const float sigma = float(state.range(0));
    setBlurThreadLimit(1);
    DataChannel dst(4096, 4096, type);
    // Untimed first run: the source's tiles get classified, dst's allocated.
    blurChannelInRect(src, dst, {sigma, sigma}, dst.rect(), dst.rect(), nullptr, clamp);
    for (auto _ : state)
        blurChannelInRect(src, dst, {sigma, sigma}, dst.rect(), dst.rect(), nullptr, clamp);
    setBlurThreadLimit(0);
    state.SetItemsProcessed(state.iterations() * 4096 * 4096);
    state.counters["ns_per_pixel"] = benchmark::Counter(
        double(state.iterations()) * 4096.0 * 4096.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_ExtendedBoxBlurSigma(benchmark::State& s) { sigmaCase<float>(s, ElemF32, 1.0f, false); }
void BM_ExtendedBoxBlurSigmaU8(benchmark::State& s) { sigmaCase<std::uint8_t>(s, ElemU8, 255.0f, true); }
BENCHMARK(BM_ExtendedBoxBlurSigma)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExtendedBoxBlurSigmaU8)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

// Blur inside a clip rectangle of an 8-bit 8192 x 8192 channel on N threads;
// N = 1 is the reference for the speed-up.
void BM_BlurInRectThreads(benchmark::State& state)
{
    static const DataChannel src = noiseChannel<std::uint8_t>(8192, ElemU8, 255.0f);
    const int threads = int(state.range(0));
    setBlurThreadLimit(threads);
    DataChannel dst(8192, 8192, ElemU8);
    blurChannelInRect(src, dst, {8.0f, 8.0f}, dst.rect(), dst.rect(), nullptr, true);
    // Processor time of all threads: on a machine that other work keeps
    // busy the wall-clock speed-up says little, but the total against the
    // one-thread figure shows what the spreading itself costs.
    const double cpu0 = processSeconds();
    for (auto _ : state)
        blurChannelInRect(src, dst, {8.0f, 8.0f}, dst.rect(), dst.rect(), nullptr, true);
    const double cpu = processSeconds() - cpu0;
    setBlurThreadLimit(0);
    state.SetItemsProcessed(state.iterations() * 8192 * 8192);
    state.counters["threads"] = threads;
    state.counters["all_threads_cpu_ms"] = 1e3 * cpu / double(state.iterations());
}
BENCHMARK(BM_BlurInRectThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

} // namespace

BENCHMARK_MAIN();
