// Region operations against their references: pyramid level halving of an
// 8192 x 8192 8-bit channel against memcpy of the bytes it reads; bilinear
// and bicubic 4096 x 4096 -> 1024 x 1024 and -> 8192 x 8192 with the block
// fetches on the worker pool and on the calling thread; the summing downscale
// on the pool and on the calling thread.

#include "datastorage/DataChannel.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/region/RegionOps.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace Zelto::DataStorage;
namespace R = Zelto::DataStorage::RegionOps;

DataChannel& randomChannel(int w, int h)
{
    // Built once per size and kept: building 64 MB of random tiles would
    // dominate every run.
    static std::vector<std::pair<std::pair<int, int>, DataChannel*>> made;
    for (auto& m : made)
        if (m.first == std::make_pair(w, h))
            return *m.second;
    auto* c = new DataChannel(w, h, ElemU8);
    std::vector<std::uint8_t> row(std::size_t(w) * 64);
    std::mt19937 rng(7);
    for (int y = 0; y < h; y += 64) {
        const int rows = std::min(64, h - y);
        for (auto& v : row)
            v = std::uint8_t(rng());
        setData(*c, Rect(0, y, w, y + rows), row.data(), std::uint32_t(w));
    }
    made.push_back({{w, h}, c});
    return *c;
}

void BM_HalveChannel8(benchmark::State& state)
{
    setCpuSimdLevelOverride(int(state.range(0)));
    DataChannel& src = randomChannel(8192, 8192);
    DataChannel dst(4096, 4096, ElemU8);
    R::halveChannelRect(dst, src, dst.rect(), src.rect(), nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(R::halveChannelRect(dst, src, dst.rect(), src.rect(), nullptr));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 8192 * 8192);
    state.SetLabel(state.range(0) ? "vector" : "plain");
    setCpuSimdLevelOverride(-1);
}
BENCHMARK(BM_HalveChannel8)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// As the display pyramid builds a level: one call per destination tile.
void BM_HalveChannel8PerTile(benchmark::State& state)
{
    DataChannel& src = randomChannel(8192, 8192);
    DataChannel dst(4096, 4096, ElemU8);
    for (auto _ : state)
        for (int ty = 0; ty < 64; ++ty)
            for (int tx = 0; tx < 64; ++tx)
                benchmark::DoNotOptimize(R::halveChannelRect(dst, src, Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64),
                                                             Rect(tx * 128, ty * 128, tx * 128 + 128, ty * 128 + 128),
                                                             nullptr));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 8192 * 8192);
}
BENCHMARK(BM_HalveChannel8PerTile)->Unit(benchmark::kMillisecond);

// The reference: copying the bytes the halving reads.
void BM_MemcpyReference(benchmark::State& state)
{
    std::vector<std::uint8_t> a(std::size_t(8192) * 8192, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(a.size()));
}
BENCHMARK(BM_MemcpyReference)->Unit(benchmark::kMillisecond);

using ResampleFn = bool (*)(DataChannel&, const DataChannel&, const Rect&, const Rect&, ProgressData*);

// range(0): 0 bilinear, 1 bicubic; range(1): destination side; range(2):
// 1 block fetches on the pool, 0 on the calling thread.
void BM_Resample(benchmark::State& state)
{
    const ResampleFn fn = state.range(0) ? &R::resampleBicubic : &R::resampleBilinear;
    const int side = int(state.range(1));
    R::setBlockFetchOnPool(state.range(2) != 0);
    DataChannel& src = randomChannel(4096, 4096);
    DataChannel dst(side, side, ElemU8);
    // Warm up: the destination's tiles become private before timing starts.
    fn(dst, src, dst.rect(), src.rect(), nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(fn(dst, src, dst.rect(), src.rect(), nullptr));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * side * side);
    state.SetLabel(std::string(state.range(0) ? "bicubic" : "bilinear") + (state.range(2) ? " pool" : " single-thread"));
    R::setBlockFetchOnPool(true);
}
BENCHMARK(BM_Resample)
    ->ArgsProduct({{0, 1}, {1024, 8192}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_RescaleSumming(benchmark::State& state)
{
    DataChannel& src = randomChannel(4096, 4096);
    DataChannel dst(1500, 1500, ElemU8);
    R::rescaleSummingSerial(src, dst, nullptr);
    for (auto _ : state) {
        if (state.range(0))
            benchmark::DoNotOptimize(R::rescaleSumming<unsigned char>(src, dst, nullptr, false));
        else
            benchmark::DoNotOptimize(R::rescaleSummingSerial(src, dst, nullptr));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 4096 * 4096);
    state.SetLabel(state.range(0) ? "pool" : "single-thread");
}
BENCHMARK(BM_RescaleSumming)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
