// Channel bulk copies against memcpy, conversion row kernels against their
// plain path, and the memory of a huge flat channel.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/ElementConvert.h"
#include "datastorage/SimdLevel.h"

using namespace Zelto::DataStorage;

namespace {

constexpr int kSide = 8192;
constexpr std::size_t kBytes = std::size_t(kSide) * kSide;

std::vector<std::uint8_t>& sourceImage()
{
    static std::vector<std::uint8_t> img = [] {
        std::vector<std::uint8_t> v(kBytes);
        std::mt19937 rng(1);
        for (std::size_t i = 0; i < v.size(); i += 4) {
            const std::uint32_t r = rng();
            std::memcpy(&v[i], &r, 4);
        }
        return v;
    }();
    return img;
}

void BM_Memcpy8192(benchmark::State& state)
{
    auto& src = sourceImage();
    std::vector<std::uint8_t> dst(kBytes, 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_Memcpy8192)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChannelSetData8192(benchmark::State& state)
{
    auto& src = sourceImage();
    DataChannel c(kSide, kSide, ElemU8);
    setData(c, c.rect(), src.data(), kSide); // tiles private from here on
    for (auto _ : state) {
        setData(c, c.rect(), src.data(), kSide);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_ChannelSetData8192)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChannelGetData8192(benchmark::State& state)
{
    auto& src = sourceImage();
    DataChannel c(kSide, kSide, ElemU8);
    setData(c, c.rect(), src.data(), kSide);
    std::vector<std::uint8_t> dst(kBytes, 1);
    for (auto _ : state) {
        getData(c, c.rect(), dst.data(), kSide);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_ChannelGetData8192)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- conversion rows: vector (arg 1) against plain (arg 0) ---------------

constexpr int kRow = 4096;

template <class D, class S>
void convertRowBench(benchmark::State& state, std::int32_t dt, std::int32_t st, bool aligned)
{
    const int level = int(state.range(0));
    if (level == 1 && detectedSimdLevel() == 0) {
        state.SkipWithError("no vector path");
        return;
    }
    setCpuSimdLevelOverride(level);
    // 64-byte aligned storage; an offset of one element makes it unaligned.
    std::unique_ptr<S[]> sbuf(new S[kRow + 128]);
    std::unique_ptr<D[]> dbuf(new D[kRow + 128]);
    auto align = [](auto* p) {
        auto a = reinterpret_cast<std::uintptr_t>(p);
        return reinterpret_cast<decltype(p)>((a + 63) & ~std::uintptr_t(63));
    };
    S* s = align(sbuf.get()) + (aligned ? 0 : 1);
    D* d = align(dbuf.get()) + (aligned ? 0 : 1);
    for (int i = 0; i < kRow; ++i) {
        if constexpr (std::is_floating_point<S>::value)
            s[i] = S(i % 1000) / S(999);
        else
            s[i] = S(i * 2654435761u);
    }
    for (auto _ : state) {
        convertMemory(d, s, dt, st, kRow);
        benchmark::DoNotOptimize(d);
        benchmark::ClobberMemory();
    }
    setCpuSimdLevelOverride(-1);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kRow);
}

#define ZELTO_ROW_BENCH(name, D, S, dt, st)                                                        \
    void BM_##name(benchmark::State& s) { convertRowBench<D, S>(s, dt, st, true); }                \
    BENCHMARK(BM_##name)->Arg(0)->Arg(1);                                                          \
    void BM_##name##Unaligned(benchmark::State& s) { convertRowBench<D, S>(s, dt, st, false); }    \
    BENCHMARK(BM_##name##Unaligned)->Arg(0)->Arg(1);

ZELTO_ROW_BENCH(U8ToU16, std::uint16_t, std::uint8_t, ElemU16, ElemU8)
ZELTO_ROW_BENCH(U16ToU8, std::uint8_t, std::uint16_t, ElemU8, ElemU16)
ZELTO_ROW_BENCH(U8ToF32, float, std::uint8_t, ElemF32, ElemU8)
ZELTO_ROW_BENCH(F32ToU8, std::uint8_t, float, ElemU8, ElemF32)
ZELTO_ROW_BENCH(U16ToF32, float, std::uint16_t, ElemF32, ElemU16)
ZELTO_ROW_BENCH(F32ToU16, std::uint16_t, float, ElemU16, ElemF32)

// --- memory of a 65536 x 65536 channel filled with one value -------------

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_HugeFlatChannelMemory(benchmark::State& state)
{
    double grown = 0, total = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        DataChannel c(65536, 65536, ElemU8);
        const std::uint8_t v = 200;
        c.fillRect(c.rect(), &v);
        std::uint8_t out = 0;
        benchmark::DoNotOptimize(c.isTileUniform(int(c.tileCount()) - 1));
        c.tileValue(12345, &out);
        total = residentMiB();
        grown = total - before;
        if (out != v)
            state.SkipWithError("wrong value");
    }
    state.counters["RSS_growth_MiB"] = grown;
    state.counters["RSS_total_MiB"] = total;
}
BENCHMARK(BM_HugeFlatChannelMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
