// Multiply applied over an 8192 x 8192 8-bit channel through the apply
// engine, against memcpy bandwidth for the same number of bytes.
#include "datastorage/DataChannel.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Multiply.h"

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

void BM_ApplyMultiply(benchmark::State& state)
{
    static DataChannel::ptr_t a = randomChannel(1), b = randomChannel(2);
    DataChannel::ptr_t r(new DataChannel(kSide, kSide, kTypeU8));
    BaseDataProcessing::ptr_t op;
    createDataProcessing_mul(op, kTypeU8, kTypeU8, kTypeU8);
    DataTarget target;
    target.channel = r.get();
    rectsAdd(target.region, r->rect());
    const DataSource sa{a.get(), 0, 0}, sb{b.get(), 0, 0};
    applyDataProcessing3(op.get(), target, sa, sb); // the result tiles exist from here on
    for (auto _ : state)
        applyDataProcessing3(op.get(), target, sa, sb);
    // Two channels read, one written.
    state.SetBytesProcessed(state.iterations() * 3 * kBytes);
}
BENCHMARK(BM_ApplyMultiply)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy(benchmark::State& state) { runMemcpyReference(state, kBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
