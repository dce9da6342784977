// The fire's full run (the flame field at working resolution, its scaling
// to the image and the colouring) on a 4096 x 3072 RGBA 8-bit image with a
// painted ellipse in its lower part, on one thread and on all of the worker
// pool's threads, measured in turns against copying the image's pixels
// once (memcpy). A second benchmark measures the colouring-only run that a
// change of Color costs.
#include "datastorage/PixelPlane.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/fire/FireRender.h"

#include "kernel/JobsPool.h"

#include <cmath>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

DataStorage::PixelPlane makeSource() { return flatOpaqueRgba8(kWidth, kHeight, 30); }

// An ellipse 3000 x 800 around (2048, 2500), about 15% of the image.
DataStorage::DataChannel makeMask()
{
    DataStorage::DataChannel mask(kWidth, kHeight, DataStorage::ElemU8);
    const std::uint8_t painted = 255;
    const double cx = 2048, cy = 2500, rx = 1500, ry = 400;
    for (int y = int(cy - ry); y <= int(cy + ry); ++y) {
        const double t = (y - cy) / ry;
        const int half = int(rx * std::sqrt(std::max(0.0, 1.0 - t * t)));
        mask.fillRect(DataStorage::Rect(int(cx) - half, y, int(cx) + half + 1, y + 1), &painted);
    }
    return mask;
}

void BM_FireFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result;
    std::int32_t revision = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            FireParams p;
            p.revision = ++revision; // a new field every time
            FireCache cache;
            renderFire(p, source, mask, result, cache, nullptr, threads);
        },
        "fire", "fire_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_FireFullRun)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FireColorChange(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    const DataStorage::PixelPlane source = makeSource();
    const DataStorage::DataChannel mask = makeMask();
    DataStorage::PixelPlane result;
    FireCache cache;
    FireParams first;
    renderFire(first, source, mask, result, cache, nullptr, threads);
    int color = 0;
    runBesideOneImageCopy(
        state, kWidth, kHeight,
        [&] {
            FireParams p;
            p.Color = -180 + (color++ % 360);
            renderFire(p, source, mask, result, cache, nullptr, threads);
        },
        "colour", "colour_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_FireColorChange)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
