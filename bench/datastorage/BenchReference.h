// The memcpy reference that the apply-engine benchmarks measure against.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Copies `bytes` from one buffer to another per iteration; one buffer read
// and one written count as 2 x bytes.
inline void runMemcpyReference(benchmark::State& state, int64_t bytes)
{
    static std::vector<uint8_t> src, dst;
    src.assign(size_t(bytes), 1);
    dst.assign(size_t(bytes), 0);
    for (auto _ : state)
    {
        std::memcpy(dst.data(), src.data(), size_t(bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * bytes);
}
