// Masked interpolation of two 8192 x 8192 8-bit channels under an 8-bit mask
// through the four-operand apply engine, against memcpy bandwidth for the
// same number of bytes, in one run.
#include "datastorage/DataChannel.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/ops/ApplyEngine.h"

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

// Masked interpolation of two random channels under a random mask into a
// fourth channel, whose tiles exist after the first pass.
struct MaskedPass
{
    struct Inputs
    {
        DataChannel::ptr_t a = randomChannel(1), b = randomChannel(2), t = randomChannel(3);
    };
    static const Inputs& inputs()
    {
        static const Inputs in;
        return in;
    }
    DataChannel::ptr_t a = inputs().a, b = inputs().b, t = inputs().t;
    DataChannel::ptr_t r{new DataChannel(kSide, kSide, kTypeU8)};
    BaseDataProcessing::ptr_t op;
    DataTarget target;
    explicit MaskedPass(float opacity)
    {
        createDataProcessing_ipol3(op, kTypeU8, kTypeU8, kTypeU8, kTypeU8);
        op->setOpacity(opacity);
        target.channel = r.get();
        rectsAdd(target.region, r->rect());
        run();
    }
    void run() { applyDataProcessing4(op.get(), target, {a.get(), 0, 0}, {b.get(), 0, 0}, {t.get(), 0, 0}); }
};

void applyMasked(benchmark::State& state, float opacity)
{
    MaskedPass pass(opacity);
    for (auto _ : state)
        pass.run();
    // Three channels read, one written.
    state.SetBytesProcessed(state.iterations() * 4 * kBytes);
}

// The same pass and a memcpy of one channel's bytes in turns: the share of
// memcpy's bandwidth under one and the same machine load.
void applyMaskedAgainstMemcpy(benchmark::State& state, float opacity)
{
    MaskedPass pass(opacity);
    runAgainstMemcpy(state, 4 * kBytes, kBytes, [&] { pass.run(); });
}
void BM_MaskedInterpolationFullOpacityAgainstMemcpy(benchmark::State& state) { applyMaskedAgainstMemcpy(state, 1.0f); }
void BM_MaskedInterpolationHalfOpacityAgainstMemcpy(benchmark::State& state) { applyMaskedAgainstMemcpy(state, 0.5f); }
BENCHMARK(BM_MaskedInterpolationFullOpacityAgainstMemcpy)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MaskedInterpolationHalfOpacityAgainstMemcpy)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MaskedInterpolationFullOpacity(benchmark::State& state) { applyMasked(state, 1.0f); }
void BM_MaskedInterpolationHalfOpacity(benchmark::State& state) { applyMasked(state, 0.5f); }
BENCHMARK(BM_MaskedInterpolationFullOpacity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskedInterpolationHalfOpacity)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mask kernel alone over the same bytes in plain buffers, one 4096-element
// tile run at a time: what the engine's tile walk adds shows against it.
void BM_MaskKernelOverBuffers(benchmark::State& state)
{
    static std::vector<uint8_t> a(size_t(kBytes), 1), b(size_t(kBytes), 2), t(size_t(kBytes), 3),
        r(size_t(kBytes), 0);
    const BlockSize tile{64 * 64, 1};
    for (auto _ : state)
    {
        for (int64_t i = 0; i < kBytes; i += 64 * 64)
            Interp::maskRowsSimd<-1, -1, -1, -1>(&tile, &r[size_t(i)], &a[size_t(i)], &b[size_t(i)], &t[size_t(i)]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 4 * kBytes);
}
BENCHMARK(BM_MaskKernelOverBuffers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy(benchmark::State& state) { runMemcpyReference(state, kBytes); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
