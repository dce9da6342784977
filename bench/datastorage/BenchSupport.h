// What the apply-engine benchmarks share: random 8-bit source channels and
// the memcpy reference they are measured against.
#pragma once

#include "datastorage/DataChannel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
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

// A side x side 8-bit channel of random values, written one band of tile
// rows at a time.
inline Zelto::DataStorage::DataChannel::ptr_t randomChannel8(int side, unsigned seed)
{
    using namespace Zelto::DataStorage;
    DataChannel::ptr_t c(new DataChannel(side, side, kTypeU8));
    std::vector<uint8_t> band(size_t(side) * 64);
    std::mt19937 rng(seed);
    for (int y = 0; y < side; y += 64)
    {
        for (auto& v : band)
            v = uint8_t(rng());
        setData(*c, Rect(0, y, side, y + 64), band.data(), side);
    }
    return c;
}
