// The lightning on a 4096 x 3072 RGBA 8-bit image: the full render (lines,
// bolts, blur, masks and composition) with a built-in line set, and its
// drawing and blur parts alone, each measured in turns against copying the
// image's pixels once (memcpy), so the ratio stays comparable on a loaded
// machine. The full render runs on one thread and on all cores in turns.
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/render/FloatBlur.h"
#include "filters/files/PresetListFile.h"
#include "filters/lightning/Lightning.h"
#include "filters/lightning/LightningDraw.h"
#include "filters/files/StrokesFile.h"

#include "kernel/JobsPool.h"
#include "resources/Resources.h"

#include <QFile>

using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// A downward-forking tree of short segments in the upper part of the image,
// like the built-in line sets: 300 segments of 40 to 90 pixels.
std::vector<Bolt::Line> treeOfSegments()
{
    std::vector<Bolt::Line> lines;
    Bolt::Random random{12345};
    std::vector<std::pair<int, int>> tips = {{kWidth / 2, 40}};
    while (lines.size() < 300) {
        const std::size_t pick = std::size_t(random.draw()) % tips.size();
        const auto from = tips[pick];
        const int dx = random.draw() % 121 - 60, dy = 30 + random.draw() % 61;
        const std::pair<int, int> to{std::min(std::max(from.first + dx, 0), kWidth - 1),
                                     std::min(from.second + dy, 2 * kHeight / 3)};
        lines.push_back({from.first, from.second, to.first, to.second});
        if (random.draw() % 4 == 0) tips.push_back(to);
        else tips[pick] = to;
    }
    return lines;
}

void BM_LightningDrawAndGlow(benchmark::State& state)
{
    const std::vector<Bolt::Line> lines = treeOfSegments();
    Bolt::DrawValues values;
    values.size = 20;
    values.branching = 40;
    values.halo = 10;
    values.curvature = 50;
    values.brCurvature = 50;
    values.attenuation = 50;
    Bolt::DrawBuffers buffers;
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1,
        [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            Bolt::IntRect work;
            Bolt::drawLines(lines, values, kWidth, kHeight, buffers, work, nullptr);
            const Bolt::IntRect glow = Bolt::glowRect(work, 9, kWidth, kHeight);
            Bolt::blurGlow(glow, 9, kWidth, buffers, nullptr);
        },
        "memcpy", "lightning", "lightning_per_memcpy");
}
BENCHMARK(BM_LightningDrawAndGlow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first built-in preset's values with built-in set 05 (534 lines)
// mapped onto the image; false (the benchmark skipped) if either is not
// readable.
bool presetWithLines(benchmark::State& state, Lightning::Params& params)
{
    Preset preset;
    if (!firstBuiltInPreset(state, Lightning::kEffectId, Lightning::paramTable(), Lightning::kPresetFile, preset))
        return false;
    params = Lightning::Params::defaults();
    params.readFrom(preset);
    params.validate();
    QString type;
    if (!StrokesFile::readTrunkList(QStringLiteral(":/trunks/Resources/Trunks/05.xml"), kWidth, kHeight,
                                    params.lines, &type)) {
        state.SkipWithError("line set 05 not readable");
        return false;
    }
    return true;
}

// The effect's render over the same buffers, call after call.
struct LightningRun
{
    Lightning::Params params;
    const Zelto::DataStorage::PixelPlane source = flatOpaqueRgba8(kWidth, kHeight, 80);
    Zelto::DataStorage::PixelPlane result{source.pixelFormat(), source.size()};
    Bolt::DrawBuffers buffers;

    void operator()(unsigned threads)
    {
        Lightning::Params p = params;
        Lightning::renderRecord(p, source, result, buffers, nullptr, threads);
    }
};

// The effect's render with the first built-in preset's values and built-in
// set 05 mapped onto the image, on one thread and on all of the worker
// pool's threads, rendered again and again over the same buffers as after
// parameter changes (the first render, which allocates and clears the
// buffers whole, runs before timing).
void BM_LightningFullRun(benchmark::State& state)
{
    const unsigned threads = unsigned(state.range(0));
    LightningRun run;
    if (!presetWithLines(state, run.params))
        return;
    auto render = [&] { run(threads); };
    render();
    runBesideOneImageCopy(state, kWidth, kHeight, render, "lightning", "lightning_per_memcpy");
    state.counters["threads"] = threads == 0 ? double(JobsPool::maxThreads) : double(threads);
}
BENCHMARK(BM_LightningFullRun)
    ->Arg(1)
    ->Arg(0)
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The same render: one thread against all cores, in turns.
void BM_LightningFullRunOneThreadVsAllCores(benchmark::State& state)
{
    LightningRun run;
    if (!presetWithLines(state, run.params))
        return;
    runOneThreadVsAllCores(state, kWidth, kHeight, [&] { run(0); });
}
BENCHMARK(BM_LightningFullRunOneThreadVsAllCores)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FloatBlurFullImage(benchmark::State& state)
{
    const float sigma = float(state.range(0));
    std::vector<float> buffer(std::size_t(kWidth) * kHeight, 0.25f), scratch(buffer.size());
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1,
        [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            blurFloatBuffer(kWidth, kHeight, buffer.data(), kWidth, buffer.data(), kWidth, sigma, sigma,
                            scratch.data(), nullptr, true);
        },
        "memcpy", "blur", "blur_per_memcpy");
}
BENCHMARK(BM_FloatBlurFullImage)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
