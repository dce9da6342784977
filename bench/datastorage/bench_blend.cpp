// The blend families of the family table, one row each: the 8-bit row
// kernel against its scalar loop on 4096-element runs (floor: 3x), and one
// 8192 x 8192 8-bit channel pair blended through the apply engine against
// memcpy's bandwidth for the bytes moved (floor: 35%), each measured in
// turns with its reference. Families without kernels, and the HSL
// compositor, report their scalar throughput through the engine.
#include "datastorage/DataChannel.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/blend/CombinerFn.h"
#include "datastorage/blend/HslCompositor.h"
#include "datastorage/ops/ApplyEngine.h"

#include <benchmark/benchmark.h>

#include "bench/datastorage/BenchSupport.h"

#include <random>
#include <string>
#include <vector>

using namespace Zelto::DataStorage;

namespace {

using Ptr = BaseDataProcessing::ptr_t;
using Kernel = void (*)(const BlockSize*, uint8_t, void*, const void*, const void*, const void*, const void*, float);
using Loop = void (*)(const BlockSize&, bool, float, uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*,
                      const uint8_t*);

struct BenchFamily
{
    const char* name;
    Ptr& (*create)(Ptr&, int32_t, int32_t, int32_t, int32_t, int32_t);
    Kernel kernel; // null for a family without row kernels
    Loop loop;
};

template <class Member> constexpr Kernel kernelOf()
{
    if constexpr (Member::kHasKernels)
        return &Member::processTileSimdEntry;
    else
        return nullptr;
}

#define BENCH_BLEND_ROW(name, Name, kernels)                                                       \
    {#name, &DataProcessing_##name<>::create, kernelOf<DataProcessing_##name<-1, -1, -1, -1, -1>>(), \
     &Blend::combinerRows<internalFunc##Name, -1, -1, -1, -1>},
const BenchFamily kFamilies[] = {ZELTO_BLEND_FAMILIES(BENCH_BLEND_ROW)};
#undef BENCH_BLEND_ROW

struct Run4096
{
    std::vector<uint8_t> r, x1, a1, x2, a2;
    Run4096() : r(4096 + 16), x1(r.size()), a1(r.size()), x2(r.size()), a2(r.size())
    {
        std::mt19937 rng(5);
        for (size_t i = 0; i < r.size(); ++i)
        {
            x1[i] = uint8_t(rng());
            a1[i] = uint8_t(rng() | 1); // translucent backdrop: the composite runs everywhere
            x2[i] = uint8_t(rng());
            a2[i] = uint8_t(rng());
        }
    }
};

constexpr float kOpacity = 0.7f;

// The kernel and the scalar loop of the all-8-bit member in turns;
// "speedup" is the loop's time over the kernel's.
void kernelVsLoop(benchmark::State& state, const BenchFamily* f)
{
    static Run4096 d;
    if (!f->kernel || cpuSimdLevel() < 1)
    {
        state.SkipWithError("no row kernels here");
        return;
    }
    const BlockSize s{4096, 1};
    runInTurns(
        state, 8, [&] { f->kernel(&s, 0, d.r.data(), d.x1.data(), d.a1.data(), d.x2.data(), d.a2.data(), kOpacity); },
        [&] { f->loop(s, false, kOpacity, d.r.data(), d.x1.data(), d.a1.data(), d.x2.data(), d.a2.data()); },
        "kernel", "loop", "speedup");
}

constexpr int kSide = 8192;
constexpr int64_t kBytes = int64_t(kSide) * kSide;

struct ChannelPair
{
    DataChannel::ptr_t x1, a1, x2, a2, r;
    ChannelPair()
        : x1(randomChannel8(kSide, 21)), a1(randomChannel8(kSide, 22)), x2(randomChannel8(kSide, 11)),
          a2(randomChannel8(kSide, 12)), r(new DataChannel(kSide, kSide, kTypeU8))
    {
    }
};

ChannelPair& sharedPair()
{
    static ChannelPair pair;
    return pair;
}

// One channel blended into its own result through the engine, against a
// memcpy of the same channel size in turns: backdrop colour and alpha,
// source colour and alpha read, the result written.
void channelAgainstMemcpy(benchmark::State& state, const BenchFamily* f)
{
    ChannelPair& pair = sharedPair();
    Ptr op;
    f->create(op, -1, -1, -1, -1, -1);
    op->setOpacity(kOpacity);
    DataTarget target;
    target.channel = pair.r.get();
    rectsAdd(target.region, pair.r->rect());
    auto once = [&] {
        applyDataProcessing5(op.get(), target, DataSource{pair.x1.get(), 0, 0}, DataSource{pair.a1.get(), 0, 0},
                             DataSource{pair.x2.get(), 0, 0}, DataSource{pair.a2.get(), 0, 0});
    };
    once(); // the result tiles exist from here on
    runAgainstMemcpy(state, 5 * kBytes, kBytes, once);
}

// The HSL compositor (scalar loops only) through the six-operand engine:
// the same 8-bit layers and a float plane of blend values read (4 bytes an
// element), the 8-bit result written.
void hslChannelAgainstMemcpy(benchmark::State& state)
{
    ChannelPair& pair = sharedPair();
    static DataChannel::ptr_t x3(new DataChannel(*randomChannel8(kSide, 31), kTypeF32));
    Ptr op;
    DataProcessingHSL<>::create(op, -1, -1, -1, -1, -1, -3);
    op->setOpacity(kOpacity);
    DataTarget target;
    target.channel = pair.r.get();
    rectsAdd(target.region, pair.r->rect());
    auto once = [&] {
        applyDataProcessing6(op.get(), target, DataSource{pair.x1.get(), 0, 0}, DataSource{pair.a1.get(), 0, 0},
                             DataSource{pair.x2.get(), 0, 0}, DataSource{pair.a2.get(), 0, 0},
                             DataSource{x3.get(), 0, 0});
    };
    once();
    runAgainstMemcpy(state, 9 * kBytes, kBytes, once);
}

} // namespace

int main(int argc, char** argv)
{
    for (const BenchFamily& f : kFamilies)
    {
        benchmark::RegisterBenchmark((std::string("BM_BlendKernelVsLoop/") + f.name).c_str(), kernelVsLoop, &f);
        benchmark::RegisterBenchmark((std::string("BM_BlendChannelAgainstMemcpy/") + f.name).c_str(),
                                     channelAgainstMemcpy, &f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(6);
    }
    benchmark::RegisterBenchmark("BM_BlendChannelAgainstMemcpy/hsl", hslChannelAgainstMemcpy)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
