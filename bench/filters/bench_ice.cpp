// The ice's full run (the three cached layers, the screened height, its
// slope and the lit shading) on a 4096 x 3072 RGBA 8-bit image with a large
// painted ellipse, measured in turns against copying the image's pixels
// once (memcpy), so the ratio stays comparable on a loaded machine. A
// second benchmark measures the re-run after a glare change, which keeps
// every layer. A third runs the first built-in preset on one thread against
// all cores in turns.
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/ice/IceRender.h"
#include "filters/ice/Ice7.h"

#include "kernel/JobsPool.h"

#include <cstring>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// The defaults of a new record: needles, feathers and relief all at work.
MaskEffectParams benchParams()
{
    MaskEffectParams p;
    p.values = {45, 60, 35, 80, 50, 40, 10, 65, 30, 60, 60, 80, 50, std::int32_t(0xFFEDEEFFu),
                std::int32_t(0xFFC8D2FFu), std::int32_t(0xFFA0D9FFu)};
    p.revision = 1;
    return p;
}

void BM_IceFullRun(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    std::uint32_t revision = 1;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            p.revision = ++revision; // a new stroke: every layer again
            renderIce(p, source, mask, result, cache, nullptr);
        },
        "ice", "ice_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_IceFullRun)->Unit(benchmark::kMillisecond)->Iterations(2);

// The first built-in preset: one thread against all cores, in turns.
void BM_IceFullRunOneThreadVsAllCores(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    runMaskEffectOneThreadVsAllCores<Ice7>(state, kWidth, kHeight, [&](MaskEffectParams& p) {
        renderIce(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_IceFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_IceGlareChange(benchmark::State& state)
{
    const DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 90);
    const DataStorage::DataChannel mask = centredEllipseMask(kWidth, kHeight);
    DataStorage::PixelPlane result(source.pixelFormat(), source.size());
    IceCache cache;
    MaskEffectParams first = benchParams();
    renderIce(first, source, mask, result, cache, nullptr);
    int glare = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            MaskEffectParams p = benchParams();
            glare = (glare + 37) % 101;
            p.values[IceGlare] = glare;
            renderIce(p, source, mask, result, cache, nullptr);
        },
        "reglare", "reglare_per_memcpy");
    state.counters["threads"] = double(JobsPool::maxThreads);
}
BENCHMARK(BM_IceGlareChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
