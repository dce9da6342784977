// Row kernels of the mask operators on 8-bit 4096-element rows (one tile
// handed over as one run): the vector kernel against its scalar loop. The
// vector kernel streams its results when every row starts on a 16-byte
// boundary and stores them normally otherwise; both forms are measured.
#include "datastorage/ops/RowKernels.h"
#include "datastorage/SimdLevel.h"

#include <benchmark/benchmark.h>

#include "bench/datastorage/BenchSupport.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

using namespace Zelto::DataStorage;

namespace {

constexpr int kRow = 4096;

struct Rows
{
    alignas(16) uint8_t a[kRow + 16];
    alignas(16) uint8_t b[kRow + 16];
    alignas(16) uint8_t r[kRow + 16];
    Rows()
    {
        std::mt19937 rng(7);
        for (int i = 0; i < kRow + 16; ++i)
        {
            a[i] = uint8_t(rng());
            b[i] = uint8_t(rng());
        }
    }
};

enum Kernel { Mul, InvMul, MaskOpacity, Union, UnionOpacity };

// The product's scalar path: the plain loops, kept element by element.
template <Kernel K> inline void plainRow(const BlockSize& s, uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    if constexpr (K == Mul)
        Ops::mulRowsPlain<-1, -1, -1>(s, r, a, b);
    else if constexpr (K == InvMul)
        Ops::invMulRowsPlain<-1, -1, -1>(s, r, a, b);
    else if constexpr (K == MaskOpacity)
        Ops::maskOpacityRowsPlain<-1, -1>(s, r, b, 0.6f);
    else if constexpr (K == Union)
        Ops::unionRowsPlain<-1, -1, -1>(s, r, a, b);
    else
        Ops::unionOpacityRowsPlain<-1, -1, -1>(s, r, a, b, 0.6f);
}

template <Kernel K> inline void vectorRow(const BlockSize* s, uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    if constexpr (K == Mul)
        Ops::mulRowsSimd<-1, -1, -1>(s, r, a, b);
    else if constexpr (K == InvMul)
        Ops::invMulRowsSimd<-1, -1, -1>(s, r, a, b);
    else if constexpr (K == MaskOpacity)
        Ops::maskOpacityRowsSimd<-1, -1>(s, r, b, 0.6f);
    else if constexpr (K == Union)
        Ops::unionRowsSimd<-1, -1, -1>(s, r, a, b);
    else
        Ops::unionOpacityRowsSimd<-1, -1, -1>(s, r, a, b, 0.6f);
}

enum Path { Plain, Vector, VectorMisaligned };

template <Kernel K, Path P> void BM_Row(benchmark::State& state)
{
    if ((P == Vector || P == VectorMisaligned) && cpuSimdLevel() < 1)
    {
        state.SkipWithError("no vector kernels on this processor");
        return;
    }
    static Rows rows;
    const BlockSize s{kRow, 1};
    const int off = P == VectorMisaligned ? 1 : 0;
    uint8_t* const r = rows.r + off;
    for (auto _ : state)
    {
        if constexpr (P == Plain)
            plainRow<K>(s, r, rows.a, rows.b);
        else
            vectorRow<K>(&s, r, rows.a + off, rows.b + off);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRow);
}

// The aligned kernel and the scalar path taking turns within every
// iteration, so that both see the same machine load and clock: the ratio
// holds up on a busy machine where the separate lines drift apart.
template <Kernel K> void BM_Speedup(benchmark::State& state)
{
    if (cpuSimdLevel() < 1)
    {
        state.SkipWithError("no vector kernels on this processor");
        return;
    }
    static Rows rows;
    const BlockSize s{kRow, 1};
    runInTurns(
        state, 8, [&] { vectorRow<K>(&s, rows.r, rows.a, rows.b); }, [&] { plainRow<K>(s, rows.r, rows.a, rows.b); },
        "kernel", "scalar", "speedup");
}

#define OPS_BENCH_ROW(K, name)                                                                     \
    BENCHMARK_TEMPLATE(BM_Row, K, Plain)->Name(name "/scalar_path");                               \
    BENCHMARK_TEMPLATE(BM_Row, K, Vector)->Name(name "/vector");                                   \
    BENCHMARK_TEMPLATE(BM_Row, K, VectorMisaligned)->Name(name "/vector_misaligned");              \
    BENCHMARK_TEMPLATE(BM_Speedup, K)->Name(name "/speedup_interleaved");

OPS_BENCH_ROW(Mul, "mul_u8")
OPS_BENCH_ROW(InvMul, "invert_mul_u8")
OPS_BENCH_ROW(MaskOpacity, "mask_opacity_u8")
OPS_BENCH_ROW(Union, "alpha_union_full_u8")
OPS_BENCH_ROW(UnionOpacity, "alpha_union_opacity_u8")

} // namespace

BENCHMARK_MAIN();
