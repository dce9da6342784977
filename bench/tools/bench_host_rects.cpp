// The host emulator's share of a round trip: reading a large document out as
// one rectangle and writing it back, on an RGBA 8-bit document of 48 Mpx
// (8000 x 6000) and of 96 Mpx (12000 x 8000), with all four planes (whole
// pixels) and with the colour planes alone (as a filter that leaves alpha).
// Bytes per second count both directions.

#include "tools/HostDocument.h"

#include <benchmark/benchmark.h>

using Zelto::HostEmu::HostDocument;

namespace {

void BM_ReadWriteRect(benchmark::State& state)
{
    const int32_t w = int32_t(state.range(0)), h = int32_t(state.range(1));
    const int planes = int(state.range(2));
    HostDocument doc = HostDocument::synthetic(w, h, 3, true, 8);
    for (auto _ : state) {
        std::vector<uint8_t> bytes = doc.readRect(0, 0, w, h, 0, planes - 1);
        benchmark::DoNotOptimize(bytes.data());
        doc.writeRect(0, 0, w, h, 0, planes - 1, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w) * h * planes * 2);
}
BENCHMARK(BM_ReadWriteRect)
    ->ArgNames({"w", "h", "planes"})
    ->Args({8000, 6000, 4})
    ->Args({12000, 8000, 4})
    ->Args({8000, 6000, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
