// Lightning drawing and the glow blur on a 4096 x 3072 image, each measured
// in turns against copying the image's 8-bit RGBA pixels once (memcpy), so
// the ratio stays comparable on a loaded machine.
#include "datastorage/PixelPlane.h"
#include "datastorage/Tile.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"

#include "filters/FloatBlur.h"
#include "filters/LightningDraw.h"

using namespace Zelto::Document::Filters;

namespace {

constexpr int kWidth = 4096;
constexpr int kHeight = 3072;

// A downward-forking tree of short segments in the upper part of the image,
// like the built-in line sets: 300 segments of 40 to 90 pixels.
std::vector<Lightning::Line> treeOfSegments()
{
    std::vector<Lightning::Line> lines;
    Lightning::Random random{12345};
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
    const std::vector<Lightning::Line> lines = treeOfSegments();
    Lightning::DrawValues values;
    values.size = 20;
    values.branching = 40;
    values.halo = 10;
    values.curvature = 50;
    values.brCurvature = 50;
    values.attenuation = 50;
    Lightning::DrawBuffers buffers;
    std::vector<std::uint8_t> src(std::size_t(kWidth) * kHeight * 4, 7), dst(src.size());
    runInTurns(
        state, 1,
        [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            Lightning::IntRect work;
            Lightning::drawLines(lines, values, kWidth, kHeight, buffers, work, nullptr);
            const Lightning::IntRect glow = Lightning::glowRect(work, 9, kWidth, kHeight);
            Lightning::blurGlow(glow, 9, kWidth, buffers, nullptr);
        },
        "memcpy", "lightning", "lightning_per_memcpy");
}
BENCHMARK(BM_LightningDrawAndGlow)->Unit(benchmark::kMillisecond)->Iterations(3);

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
