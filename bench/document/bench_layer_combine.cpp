// Compositing a 4096 x 4096 RGBA 8-bit layer onto a backdrop of the same
// size through LayerCombiner::combine, per blend mode, against a memcpy of
// the layer's bytes in the same run (in turns). Alphas are random so that
// the general compositing paths run, not the shortcuts of opaque tiles.
#include "datastorage/ops/OpElements.h"
#include "bench/datastorage/BenchSupport.h"
#include "datastorage/PixelFormat.h"
#include "document/combine/BlendModes.h"
#include "document/combine/LayerCombiner.h"

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::DataStorage;

namespace {

constexpr int kSide = 4096;
constexpr std::uint32_t kRgba = kRGBMask | (1u << ChannelAlpha);

PixelPlane::ptr_t randomPlane(unsigned seed)
{
    PixelPlane::ptr_t p(new PixelPlane(kRgba, ElemU8, QSize(kSide, kSide)));
    for (auto id = firstChannelId(kRgba); id; ++id)
        p->setChannel(*id, *randomChannel8(kSide, seed + *id));
    return p;
}

void BM_Combine(benchmark::State& state)
{
    const int mode = int(state.range(0));
    state.SetLabel(blendModeName(mode).toStdString());
    static const PixelPlane::ptr_t layer = randomPlane(11);
    PixelPlane::ptr_t backdrop = randomPlane(23);
    LayerCombiner combiner;
    combiner.setMode(mode);
    combiner.setOpacity(0.8f);
    ScratchPlaneMap scratch;
    const RectSet region(Rect(0, 0, kSide, kSide));
    const int64_t bytes = int64_t(kSide) * kSide * 4;
    auto combine = [&] {
        combiner.combine(*backdrop, region, kRgba, *layer, layer->channel(ChannelAlpha), QPoint(), false, &scratch);
    };
    // Steady state: the backdrop's tiles are its own and the scratch planes
    // exist, as across the jobs of a renderer.
    combine();
    runAgainstMemcpy(state, bytes, bytes, combine);
}

} // namespace

BENCHMARK(BM_Combine)
    ->Arg(BlendMode::Normal)
    ->Arg(BlendMode::Multiply)
    ->Arg(BlendMode::Screen)
    ->Arg(BlendMode::Overlay)
    ->Arg(BlendMode::Hue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
