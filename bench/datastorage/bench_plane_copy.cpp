// Copying a 16384 x 16384 8-bit plane of four channels: the copy shares
// channels and tiles, so it must allocate no pixel memory and cost a tiny
// fraction of a deep copy. The deep copies (every tile made private, and a
// plain memcpy of the same bytes) run in the same program as references.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Zelto;
using namespace Zelto::DataStorage;

namespace {

constexpr int kSide = 16384;
constexpr uint32_t kMask = 0x1Cu | 0x2000u;  // red, green, blue, alpha

// One source plane for the whole run, filled with data that differs in every
// tile (no uniform tiles to make copies look cheap).
const PixelPlane& sourcePlane() {
  static const std::unique_ptr<PixelPlane> plane = [] {
    auto p = std::make_unique<PixelPlane>(kMask, -1, QSize(kSide, kSide));
    std::vector<uint8_t> band(size_t(kSide) * 64);
    for (auto c = firstChannelId(kMask); c; ++c) {
      DataChannel* ch = p->channelRW(*c);
      for (int y0 = 0; y0 < kSide; y0 += 64) {
        for (size_t i = 0; i < band.size(); ++i) band[i] = uint8_t(i * 7 + size_t(y0) * 13 + *c);
        setData(*ch, Rect(0, y0, kSide, y0 + 64), band.data(), uint32_t(kSide));
      }
    }
    return p;
  }();
  return *plane;
}

// The copy alone, and (writable) what a writer does first: a copy whose four
// channels are its own objects, still sharing every tile.
template <bool writable>
void BM_PlaneCopy(benchmark::State& state) {
  const PixelPlane& src = sourcePlane();
  const int64_t tilesBefore = Tile::liveCount();
  int64_t allocated = 0;
  for (auto _ : state) {
    PixelPlane copy(src);
    if (writable)
      for (auto c = firstChannelId(kMask); c; ++c) benchmark::DoNotOptimize(copy.channelRW(*c));
    benchmark::DoNotOptimize(copy);
    allocated += Tile::liveCount() - tilesBefore;
  }
  state.counters["tiles_allocated"] = double(allocated);
}
BENCHMARK_TEMPLATE(BM_PlaneCopy, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlaneCopy, true)->Unit(benchmark::kMicrosecond);

// Reference: a deep copy, every tile of every channel made private.
void BM_PlaneDeepCopy(benchmark::State& state) {
  const PixelPlane& src = sourcePlane();
  for (auto _ : state) {
    PixelPlane copy(src);
    for (auto c = firstChannelId(kMask); c; ++c) {
      DataChannel* ch = copy.channelRW(*c);
      for (uint32_t n = 0; n < ch->tileCount(); ++n) {
        DataChannel::TileReadWrite tile(ch, int(n), 0);
        benchmark::DoNotOptimize(tile.data());
      }
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSide) * kSide * 4);
}
BENCHMARK(BM_PlaneDeepCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reference: the same bytes with memcpy (a lower bound of any deep copy).
void BM_MemcpyReference(benchmark::State& state) {
  const size_t bytes = size_t(kSide) * kSide * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyReference)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
