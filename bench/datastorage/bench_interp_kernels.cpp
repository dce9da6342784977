// Interpolation and uniform-alpha row kernels against their plain loops on
// one 8-bit tile passed as a single 4096-element row. The kernels run twice:
// on 16-byte aligned buffers (aligned loads, non-temporal stores that bypass
// the cache, meant for tiles streaming through memory) and on buffers one
// byte off (ordinary stores, as the loops use).
#include "datastorage/interp/InterpRows.h"
#include "datastorage/interp/UniformAlpha.h"

#include <benchmark/benchmark.h>

#include "bench/datastorage/BenchSupport.h"

#include <chrono>
#include <random>

using namespace Zelto::DataStorage;

namespace {

constexpr int kElems = 64 * 64;

struct Rows
{
    alignas(16) uint8_t a[kElems + 16], b[kElems + 16], t[kElems + 16], r[kElems + 16];
    Rows()
    {
        std::mt19937 rng(1);
        for (int i = 0; i < kElems; ++i)
            a[i] = uint8_t(rng()), b[i] = uint8_t(rng()), t[i] = uint8_t(rng());
    }
};

Rows& rows()
{
    static Rows r;
    return r;
}

const BlockSize kRow{kElems, 1};

template <class Fn> void run(benchmark::State& state, Fn&& fn)
{
    Rows& d = rows();
    for (auto _ : state)
    {
        fn(d);
        benchmark::DoNotOptimize(d.r);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kElems);
}

// off: element offset of every buffer (0 aligned, 1 misaligned).
void BM_MaskKernel(benchmark::State& s)
{
    const int o = int(s.range(0));
    run(s, [o](Rows& d) { Interp::maskRowsSimd<-1, -1, -1, -1>(&kRow, d.r + o, d.a + o, d.b + o, d.t + o); });
}
void BM_MaskLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskRowsPlain<-1, -1, -1, -1>(kRow, d.r, d.a, d.b, d.t); });
}
void BM_MaskOpacityKernel(benchmark::State& s)
{
    const int o = int(s.range(0));
    run(s, [o](Rows& d) {
        Interp::maskOpacityRowsSimd<-1, -1, -1, -1>(&kRow, 128u, d.r + o, d.a + o, d.b + o, d.t + o);
    });
}
void BM_MaskOpacityLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskOpacityRowsPlain<-1, -1, -1, -1>(kRow, 128, d.r, d.a, d.b, d.t); });
}
void BM_ConstantKernel(benchmark::State& s)
{
    const int o = int(s.range(0));
    run(s, [o](Rows& d) { Interp::constantRowsSimd<-1, -1, -1, -1>(&kRow, 77u, d.r + o, d.a + o, d.b + o); });
}
void BM_ConstantLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::constantRowsPlain<-1, -1, -1, -1>(kRow, 77, d.r, d.a, d.b); });
}
void BM_UniformAlphaKernel(benchmark::State& s)
{
    const int o = int(s.range(0));
    run(s, [o](Rows& d) {
        Interp::uniformAlphaRowsSimdEntry<-1, -1, -1>(&kRow, d.r + o, d.a + o, d.t + o, d.b + o, d.t + o, 0.4f);
    });
}
void BM_UniformAlphaLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::uniformAlphaRowsPlain<-1, -1, -1>(kRow, 0.4f, d.r, d.a, d.t, d.b); });
}

// Kernel (aligned) and loop taking turns within every iteration, so that
// both see the same machine load and clock.
template <class Kernel, class Loop> void speedup(benchmark::State& state, Kernel&& kernel, Loop&& loop)
{
    Rows& d = rows();
    runInTurns(
        state, 8, [&] { kernel(d); }, [&] { loop(d); }, "kernel", "loop", "speedup");
}
void BM_MaskSpeedup(benchmark::State& s)
{
    speedup(
        s, [](Rows& d) { Interp::maskRowsSimd<-1, -1, -1, -1>(&kRow, d.r, d.a, d.b, d.t); },
        [](Rows& d) { Interp::maskRowsPlain<-1, -1, -1, -1>(kRow, d.r, d.a, d.b, d.t); });
}
void BM_MaskOpacitySpeedup(benchmark::State& s)
{
    speedup(
        s, [](Rows& d) { Interp::maskOpacityRowsSimd<-1, -1, -1, -1>(&kRow, 128u, d.r, d.a, d.b, d.t); },
        [](Rows& d) { Interp::maskOpacityRowsPlain<-1, -1, -1, -1>(kRow, 128, d.r, d.a, d.b, d.t); });
}
void BM_ConstantSpeedup(benchmark::State& s)
{
    speedup(
        s, [](Rows& d) { Interp::constantRowsSimd<-1, -1, -1, -1>(&kRow, 77u, d.r, d.a, d.b); },
        [](Rows& d) { Interp::constantRowsPlain<-1, -1, -1, -1>(kRow, 77, d.r, d.a, d.b); });
}
void BM_UniformAlphaSpeedup(benchmark::State& s)
{
    speedup(
        s,
        [](Rows& d) { Interp::uniformAlphaRowsSimdEntry<-1, -1, -1>(&kRow, d.r, d.a, d.t, d.b, d.t, 0.4f); },
        [](Rows& d) { Interp::uniformAlphaRowsPlain<-1, -1, -1>(kRow, 0.4f, d.r, d.a, d.t, d.b); });
}

BENCHMARK(BM_MaskKernel)->Arg(0)->Arg(1);
BENCHMARK(BM_MaskLoop);
BENCHMARK(BM_MaskOpacityKernel)->Arg(0)->Arg(1);
BENCHMARK(BM_MaskOpacityLoop);
BENCHMARK(BM_ConstantKernel)->Arg(0)->Arg(1);
BENCHMARK(BM_ConstantLoop);
BENCHMARK(BM_UniformAlphaKernel)->Arg(0)->Arg(1);
BENCHMARK(BM_UniformAlphaLoop);
BENCHMARK(BM_MaskSpeedup);
BENCHMARK(BM_MaskOpacitySpeedup);
BENCHMARK(BM_ConstantSpeedup);
BENCHMARK(BM_UniformAlphaSpeedup);

} // namespace

BENCHMARK_MAIN();
