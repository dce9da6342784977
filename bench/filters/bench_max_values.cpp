// The ice, fire, frost and rain at every value's maximum, the costliest
// renders a user can ask for: one full run each at 1024 x 768 and 4096 x
// 3072 (the second argument picks the size) on an RGBA 8-bit image with a
// painted ellipse. The rain at its maximum is fully transparent; the
// costliest rain that shows is the same at a transparency of 99. Single-threaded figures: run under tools/corecount with 1 core
// (ZELTO_CORES=1). Every run here takes seconds to minutes.
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/fire/FireRender.h"
#include "filters/frost/FrostRender.h"
#include "filters/ice/IceRender.h"
#include "filters/rain/RainRender.h"

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

// One full run of render(source, mask, result) per iteration, the cache
// made afresh inside it.
template <class Render>
void runOnce(benchmark::State& state, Render&& render)
{
    const QSize s = state.range(0) == 0 ? QSize(1024, 768) : QSize(4096, 3072);
    const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width(), s.height(), 90);
    const DataStorage::DataChannel mask = centredEllipseMask(s.width(), s.height());
    DataStorage::PixelPlane result;
    for (auto _ : state)
        render(source, mask, result);
}

void BM_IceMax(benchmark::State& state)
{
    runOnce(state, [](const auto& source, const auto& mask, auto& result) {
        MaskEffectParams p;
        p.values = QVector<std::int32_t>(IceFieldCount, 100);
        p.values[IceIceColor] = std::int32_t(0xFFEDEEFFu);
        p.values[IceStarColor] = std::int32_t(0xFFC8D2FFu);
        p.values[IceFirColor] = std::int32_t(0xFFA0D9FFu);
        IceCache cache;
        renderIce(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_IceMax)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FireMax(benchmark::State& state)
{
    runOnce(state, [](const auto& source, const auto& mask, auto& result) {
        FireParams p{200, 50, 250, 50, 100, 60, 180}; // every value at its maximum
        FireCache cache;
        renderFire(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_FireMax)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FrostMax(benchmark::State& state)
{
    runOnce(state, [](const auto& source, const auto& mask, auto& result) {
        MaskEffectParams p;
        p.values = QVector<std::int32_t>(FrostFieldCount, 100);
        p.values[FrostColor] = std::int32_t(0xFFE6E6FFu);
        FrostCache cache;
        renderFrost(p, source, mask, result, cache, nullptr);
    });
}
BENCHMARK(BM_FrostMax)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every rain value at its maximum; the transparency as given.
void rainAtMost(benchmark::State& state, std::int32_t transparency)
{
    runOnce(state, [transparency](const auto& source, const auto& mask, auto& result) {
        MaskEffectParams p;
        p.values = QVector<std::int32_t>(RainFieldCount, 0);
        for (int f = 0; f < RainFieldCount; ++f)
            p.values[f] = kRainRows[f].maximum;
        p.values[RainSigmaI] = transparency;
        RainStreakCache cache;
        result = source; // as the framework hands it over
        renderRain(p, source, mask, result, cache, nullptr);
    });
}

void BM_RainMax(benchmark::State& state)
{
    rainAtMost(state, kRainRows[RainSigmaI].maximum);
}
BENCHMARK(BM_RainMax)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RainMaxVisible(benchmark::State& state)
{
    rainAtMost(state, kRainRows[RainSigmaI].maximum - 1);
}
BENCHMARK(BM_RainMaxVisible)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
