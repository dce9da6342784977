// Interpolation and uniform-alpha row kernels against their plain loops on
// one 8-bit tile passed as a single 4096-element row.
#include "datastorage/interp/InterpRows.h"
#include "datastorage/interp/UniformAlpha.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace Zelto::DataStorage;

namespace {

constexpr int kElems = 64 * 64;

struct Rows
{
    alignas(16) uint8_t a[kElems], b[kElems], t[kElems], r[kElems];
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

void BM_MaskKernel(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskRowsSimd<-1, -1, -1, -1>(&kRow, d.r, d.a, d.b, d.t); });
}
void BM_MaskLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskRowsPlain<-1, -1, -1, -1>(kRow, d.r, d.a, d.b, d.t); });
}
void BM_MaskOpacityKernel(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskOpacityRowsSimd<-1, -1, -1, -1>(&kRow, 128u, d.r, d.a, d.b, d.t); });
}
void BM_MaskOpacityLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::maskOpacityRowsPlain<-1, -1, -1, -1>(kRow, 128, d.r, d.a, d.b, d.t); });
}
void BM_ConstantKernel(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::constantRowsSimd<-1, -1, -1, -1>(&kRow, 77u, d.r, d.a, d.b); });
}
void BM_ConstantLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::constantRowsPlain<-1, -1, -1, -1>(kRow, 77, d.r, d.a, d.b); });
}
void BM_UniformAlphaKernel(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::uniformAlphaRowsSimdEntry<-1, -1, -1>(&kRow, d.r, d.a, d.t, d.b, d.t, 0.4f); });
}
void BM_UniformAlphaLoop(benchmark::State& s)
{
    run(s, [](Rows& d) { Interp::uniformAlphaRowsPlain<-1, -1, -1>(kRow, 0.4f, d.r, d.a, d.t, d.b); });
}

BENCHMARK(BM_MaskKernel);
BENCHMARK(BM_MaskLoop);
BENCHMARK(BM_MaskOpacityKernel);
BENCHMARK(BM_MaskOpacityLoop);
BENCHMARK(BM_ConstantKernel);
BENCHMARK(BM_ConstantLoop);
BENCHMARK(BM_UniformAlphaKernel);
BENCHMARK(BM_UniformAlphaLoop);

} // namespace

BENCHMARK_MAIN();
