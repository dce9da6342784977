// The cumulus clouds' full run (noise field, reduced mask, twenty layers of
// shaping, scaling, shading and composition) on a 4096 x 3072 RGBA 8-bit
// image with a large painted ellipse, measured in turns against copying the
// image's pixels once (memcpy), so the ratio stays comparable on a loaded
// machine. A second benchmark measures the re-run after a colour change,
// which keeps the noise field. Single-threaded figures: run under
// tools/corecount with 1 core (ZELTO_CORES=1).
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/clouds/CumulusRender.h"

#include "kernel/JobsPool.h"

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

DataStorage::PixelPlane makeSource()
{
    DataStorage::PixelPlane plane(0x201Cu, DataStorage::ElemU8, QSize(kWidth, kHeight));
    const std::uint8_t sky = 90, alpha = 255;
    for (std::uint32_t id : {2u, 3u, 4u})
        plane.channelRW(id)->fillRect(plane.rect(), &sky);
    plane.channelRW(DataStorage::ChannelAlpha)->fillRect(plane.rect(), &alpha);
    return plane;
}

DataStorage::DataChannel makeMask() { return centredEllipseMask(kWidth, kHeight); }

// "ZELTO Wispy Clouds" with twenty layers: the most work a record asks.
MaskEffectParams benchParams()
{
    MaskEffectParams p;
    p.values = {20, 8, 13, 34, 85, 96, std::int32_t(0xFFFFFFFFu)};
    p.revision = 1;
    return p;
}

void BM_CumulusFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    CumulusNoiseCache cache;
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    std::uint32_t revision = 1;
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: the noise field too
            renderCumulus(p, source, mask, result, cache, nullptr);
        },
        "memcpy", "cumulus", "cumulus_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_CumulusFullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CumulusColourChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    CumulusNoiseCache cache;
    MaskEffectParams first = benchParams();
    renderCumulus(first, source, mask, result, cache, nullptr);
    std::uint32_t grey = 0;
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1, [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            MaskEffectParams p = benchParams();
            grey = (grey + 37) & 0xFFu;
            p.values[CumulusColor] = std::int32_t(0xFF000000u | grey << 16 | grey << 8 | grey);
            renderCumulus(p, source, mask, result, cache, nullptr);
        },
        "memcpy", "recolour", "recolour_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_CumulusColourChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
