// Multiply applied over an 8192 x 8192 8-bit channel through the apply
// engine, against memcpy bandwidth for the same number of bytes.
#include "datastorage/DataChannel.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Multiply.h"
#include "datastorage/ops/RowKernels.h"
#include "datastorage/SimdLevel.h"

#include <benchmark/benchmark.h>

#include "bench/datastorage/BenchSupport.h"

#include <cstring>
#include <random>
#include <vector>

using namespace Zelto::DataStorage;

namespace {

constexpr int kSide = 8192;
constexpr int64_t kBytes = int64_t(kSide) * kSide;

DataChannel::ptr_t randomChannel(unsigned seed) { return randomChannel8(kSide, seed); }

// Multiply of two random channels into a third, whose tiles exist after
// the first pass.
struct MultiplyPass
{
    DataChannel::ptr_t a = randomChannel(1), b = randomChannel(2);
    DataChannel::ptr_t r{new DataChannel(kSide, kSide, kTypeU8)};
    BaseDataProcessing::ptr_t op;
    DataTarget target;
    MultiplyPass()
    {
        createDataProcessing_mul(op, kTypeU8, kTypeU8, kTypeU8);
        target.channel = r.get();
        rectsAdd(target.region, r->rect());
        run();
    }
    void run() { applyDataProcessing3(op.get(), target, {a.get(), 0, 0}, {b.get(), 0, 0}); }
};

void BM_ApplyMultiply(benchmark::State& state)
{
    static MultiplyPass pass;
    for (auto _ : state)
        pass.run();
    // Two channels read, one written.
    state.SetBytesProcessed(state.iterations() * 3 * kBytes);
}
BENCHMARK(BM_ApplyMultiply)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same pass and a memcpy of one channel's bytes in turns: the share of
// memcpy's bandwidth under one and the same machine load.
void BM_ApplyMultiplyAgainstMemcpy(benchmark::State& state)
{
    static MultiplyPass pass;
    runAgainstMemcpy(state, 3 * kBytes, kBytes, [&] { pass.run(); });
}
BENCHMARK(BM_ApplyMultiplyAgainstMemcpy)->Unit(benchmark::kMillisecond)->Iterations(20);

// The kernel alone over the same tiles, held open for the whole run: what
// the engine's tile walk and accesses add shows against it.
void BM_KernelOverTilesAgainstMemcpy(benchmark::State& state)
{
    if (cpuSimdLevel() < 1)
    {
        state.SkipWithError("no vector kernels on this processor");
        return;
    }
    static MultiplyPass pass;
    DataChannel* a = pass.a.get();
    DataChannel* b = pass.b.get();
    DataChannel::ptr_t r(new DataChannel(kSide, kSide, kTypeU8));
    const int tiles = int(r->tilesX() * r->tilesY());
    std::vector<DataChannel::TileReadOnly> tA(static_cast<size_t>(tiles)), tB(static_cast<size_t>(tiles));
    std::vector<DataChannel::TileReadWrite> tR(static_cast<size_t>(tiles));
    for (int t = 0; t < tiles; ++t)
    {
        tA[size_t(t)] = DataChannel::TileReadOnly(a, t);
        tB[size_t(t)] = DataChannel::TileReadOnly(b, t);
        tR[size_t(t)] = DataChannel::TileReadWrite(r.get(), t, 0);
    }
    const BlockSize run{4096, 1};
    runAgainstMemcpy(state, 3 * kBytes, kBytes, [&] {
        for (int t = 0; t < tiles; ++t)
            Ops::mulRowsSimd<-1, -1, -1>(&run, tR[size_t(t)].data(), tA[size_t(t)].data(), tB[size_t(t)].data());
    });
}
BENCHMARK(BM_KernelOverTilesAgainstMemcpy)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Memcpy(benchmark::State& state) { runMemcpyReference(state, kBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
