// The cumulus clouds' full run (noise field, reduced mask, twenty layers of
// shaping, painting and composition) on a 4096 x 3072 RGBA 8-bit image with
// a large painted ellipse, on one thread and on all of the worker pool's
// threads, measured in turns against copying the image's pixels once
// (memcpy), so the ratio stays comparable on a loaded machine. A second
// benchmark measures the re-run after a colour change, which keeps the
// noise field and the shaped layers and paints and composes them again.
//
// Measured on the shared 8-core machine under a load average of about 35
// (other builds running), so the wall times swing by a factor of two from
// run to run; the calling thread's CPU time is the steadier figure:
//   full run, one thread:  about 1150 ms CPU, 120 to 230 copies of the image
//   full run, all cores:   430 to 590 ms CPU on the calling thread (the rest
//                          on the pool), 110 to 440 copies of the image
//   colour only, one thread: 730 to 810 ms CPU, 80 to 125 copies
//   colour only, all cores:  210 to 245 ms CPU on the calling thread,
//                            50 to 70 copies
// The colour-only re-run costs about two thirds of the full run on one
// thread: what it skips (noise field, mask reduction, layer shaping) is
// small beside painting and composing twenty layers at full resolution,
// which every colour needs anew, since each layer's composite is rounded to
// the image's element type before the next one.
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/clouds/CumulusRender.h"
#include "filters/clouds/Cumulus.h"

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
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    CumulusCache cache;
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: the noise field too
            renderCumulus(p, source, mask, result, cache, nullptr, threads);
        },
        "cumulus", "cumulus_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_CumulusFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset: one thread against all cores, in turns.
void BM_CumulusFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    CumulusCache cache;
    runMaskEffectOneThreadVsAllCores<Cumulus>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderCumulus(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_CumulusFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CumulusColourChange(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    CumulusCache cache;
    MaskEffectParams first = benchParams();
    renderCumulus(first, source, mask, result, cache, nullptr, threads);
    std::uint32_t grey = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            grey = (grey + 37) & 0xFFu;
            p.values[CumulusColor] = std::int32_t(0xFF000000u | grey << 16 | grey << 8 | grey);
            renderCumulus(p, source, mask, result, cache, nullptr, threads);
        },
        "recolour", "recolour_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_CumulusColourChange)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
