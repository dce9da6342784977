// Normal blend: the full-opacity and mask-and-opacity kernels against their
// element loop on 8-bit 4096-element runs, and the colour of an 8192 x 8192
// 8-bit RGBA layer composited over a backdrop through the apply engine,
// against memcpy bandwidth for the same number of bytes.
#include "datastorage/DataChannel.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "kernel/JobsPool.h"

#include <benchmark/benchmark.h>

#include "bench/datastorage/BenchSupport.h"

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

using namespace Zelto::DataStorage;

namespace {

using Blend8 = DataProcessing_blend<-1, -1, -1, -1, -1>;

struct Run4096
{
    std::vector<uint8_t> r, x1, a1, x2, m;
    Run4096() : r(4096 + 16), x1(r.size()), a1(r.size()), x2(r.size()), m(r.size())
    {
        std::mt19937 rng(5);
        for (size_t i = 0; i < r.size(); ++i)
        {
            x1[i] = uint8_t(rng());
            a1[i] = uint8_t(rng() | 1); // translucent backdrop: the composite runs everywhere
            x2[i] = uint8_t(rng());
            m[i] = uint8_t(rng());
        }
    }
};

void runRow(Run4096& d, bool maskOpacity, bool vector)
{
    const BlockSize s{4096, 1};
    uint8_t* r = d.r.data();
    if (vector && maskOpacity)
        Blend8::processTileSimdMaskOpacityEntry(&s, r, d.x1.data(), d.a1.data(), d.x2.data(), d.m.data(), 0.7f);
    else if (vector)
        Blend8::processTileSimdFullOpacityEntry(&s, r, d.x1.data(), d.a1.data(), d.x2.data(), d.m.data());
    else if (maskOpacity)
        Normal::compositeRowsPlain<-1, -1, -1, -1>(s, r, d.x1.data(), d.a1.data(), d.x2.data(), d.m.data(),
                                                   [](uint8_t v) { return Normal::fractionOf<-1>(v) * 0.7f; });
    else
        Normal::compositeRowsPlain<-1, -1, -1, -1>(s, r, d.x1.data(), d.a1.data(), d.x2.data(), d.m.data(),
                                                   [](uint8_t v) { return Normal::fractionOf<-1>(v); });
    benchmark::ClobberMemory();
}

// The kernel (range 0: full opacity, 1: mask and opacity) and its element
// loop, interleaved in every iteration so that both see the same machine
// load; "speedup" is the loop's time over the kernel's.
void BM_RowKernelVsLoop(benchmark::State& state)
{
    static Run4096 d;
    const bool maskOpacity = state.range(0) != 0;
    if (cpuSimdLevel() < 1)
    {
        state.SkipWithError("no SSE2/SSSE3");
        return;
    }
    runInTurns(
        state, 8, [&] { runRow(d, maskOpacity, true); }, [&] { runRow(d, maskOpacity, false); }, "kernel", "loop",
        "speedup");
}
BENCHMARK(BM_RowKernelVsLoop)->ArgName("maskOpacity")->Arg(0)->Arg(1);

constexpr int kSide = 8192;
constexpr int64_t kBytes = int64_t(kSide) * kSide;

DataChannel::ptr_t randomChannel(unsigned seed, uint8_t orMask = 0)
{
    DataChannel::ptr_t c(new DataChannel(kSide, kSide, kTypeU8));
    std::vector<uint8_t> band(size_t(kSide) * 64);
    std::mt19937 rng(seed);
    for (int y = 0; y < kSide; y += 64)
    {
        for (auto& v : band)
            v = uint8_t(rng()) | orMask;
        setData(*c, Rect(0, y, kSide, y + 64), band.data(), kSide);
    }
    return c;
}

struct Layer
{
    DataChannel::ptr_t colour[3], mask, back[3], backAlpha, opaqueAlpha, res[3];
    Layer()
    {
        for (int c = 0; c < 3; ++c)
        {
            colour[c] = randomChannel(11 + c);
            back[c] = randomChannel(21 + c);
            res[c] = DataChannel::ptr_t(new DataChannel(kSide, kSide, kTypeU8));
        }
        mask = randomChannel(14);
        backAlpha = randomChannel(24, 1);
        opaqueAlpha = DataChannel::ptr_t(new DataChannel(kSide, kSide, kTypeU8));
        const uint8_t full = 255;
        opaqueAlpha->fillRect(opaqueAlpha->rect(), &full);
    }

    // Colour channel c, rows [top, bottom), with an operator of its own.
    void composite(int c, int top, int bottom, bool opaque)
    {
        BaseDataProcessing::ptr_t op;
        createDataProcessing_blend(op, -1, -1, -1, -1, -1);
        DataTarget target;
        target.channel = res[c].get();
        rectsAdd(target.region, Rect(0, top, kSide, bottom));
        applyDataProcessing5(op.get(), target, DataSource{back[c].get(), 0, 0},
                             DataSource{opaque ? opaqueAlpha.get() : backAlpha.get(), 0, 0},
                             DataSource{colour[c].get(), 0, 0}, DataSource{mask.get(), 0, 0});
    }
};

// The three colour channels of a layer with varying alpha over a backdrop,
// translucent (opaqueBackdrop 0: the composite kernels) or opaque (1: the
// interpolation kernels), each channel into its own result; on the calling
// thread (threads 1) or in bands of 512 rows over the worker pool.
void BM_CompositeRgbaLayer(benchmark::State& state)
{
    static Layer layer;
    const bool opaque = state.range(0) != 0;
    const uint32_t threads = uint32_t(state.range(1));
    constexpr int kBand = 512, kBands = kSide / kBand;
    auto once = [&] {
        if (threads == 1)
        {
            for (int c = 0; c < 3; ++c)
                layer.composite(c, 0, kSide, opaque);
            return;
        }
        JobsPool::parallelFor(
            0, 3 * kBands,
            [&](uint32_t first, uint32_t last) {
                for (uint32_t j = first; j < last; ++j)
                    layer.composite(int(j / kBands), int(j % kBands) * kBand, int(j % kBands + 1) * kBand, opaque);
            },
            1, threads);
    };
    once(); // the result tiles exist from here on
    for (auto _ : state)
        once();
    // Per colour channel: backdrop colour, backdrop alpha (not read when it is
    // uniformly opaque), source and mask read, the result written.
    state.SetBytesProcessed(state.iterations() * 3 * (opaque ? 4 : 5) * kBytes);
}
BENCHMARK(BM_CompositeRgbaLayer)
    ->ArgNames({"opaqueBackdrop", "threads"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The three colour channels on the calling thread and a memcpy of 128 MiB
// in turns: the share of memcpy's bandwidth under one and the same load.
void BM_CompositeRgbaLayerAgainstMemcpy(benchmark::State& state)
{
    static Layer layer;
    const bool opaque = state.range(0) != 0;
    auto once = [&] {
        for (int c = 0; c < 3; ++c)
            layer.composite(c, 0, kSide, opaque);
    };
    once();
    runAgainstMemcpy(state, 3 * (opaque ? 4 : 5) * kBytes, 2 * kBytes, once);
}
BENCHMARK(BM_CompositeRgbaLayerAgainstMemcpy)
    ->ArgName("opaqueBackdrop")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// memcpy of 128 MiB, on the calling thread or cut into 4 MiB pieces over
// the worker pool.
void BM_Memcpy(benchmark::State& state)
{
    static std::vector<uint8_t> src(size_t(kBytes) * 2, 1), dst(size_t(kBytes) * 2, 0);
    const uint32_t threads = uint32_t(state.range(0));
    constexpr size_t kPiece = size_t(4) << 20;
    for (auto _ : state)
    {
        if (threads == 1)
            std::memcpy(dst.data(), src.data(), src.size());
        else
            JobsPool::parallelFor(
                0, uint32_t(src.size() / kPiece),
                [&](uint32_t first, uint32_t last) {
                    for (uint32_t j = first; j < last; ++j)
                        std::memcpy(dst.data() + j * kPiece, src.data() + j * kPiece, kPiece);
                },
                1, threads);
        benchmark::ClobberMemory();
    }
    // One buffer read, one written.
    state.SetBytesProcessed(state.iterations() * 2 * int64_t(src.size()));
}
BENCHMARK(BM_Memcpy)->ArgName("threads")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
