// Uploading a 4096 x 4096 RGBA 8-bit pyramid level to the texture grid,
// against memcpy of the same bytes in the same run. Needs a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a taskset -c 3 build/bench/gpu/gpu_bench_grid_upload

#include "datastorage/ops/OpElements.h"  // before the bench helpers, which use its type codes
#include "datastorage/BenchSupport.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "gpu/GPUCaps.h"
#include "gpu/OGLContext.h"
#include "gpu/TextureGrid.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

using namespace Zelto;
using namespace Zelto::GPU;
using namespace Zelto::DataStorage;

namespace {

constexpr int kSide = 4096;

std::unique_ptr<DataPyramid> makeLevel()
{
    const uint32_t ids[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
    const PixelFormat fmt(ids, 4, ElemU8);
    PixelPlane plane(fmt, QSize(kSide, kSide));
    std::vector<uint8_t> band(size_t(kSide) * 64 * 4);
    std::mt19937 rng(3);
    for (int y = 0; y < kSide; y += 64) {
        for (auto& v : band)
            v = uint8_t(rng());
        tSetData<PixelPlane>(plane, Rect(0, y, kSide, y + 64), band.data(), kSide * 4, fmt);
    }
    return std::make_unique<DataPyramid>(plane);
}

void BM_GridUpload4096(benchmark::State& state)
{
    QOffscreenSurface surface;
    QSurfaceFormat f;
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    surface.setFormat(f);
    surface.create();
    QOpenGLContext context;
    context.setFormat(f);
    if (!context.create()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    CheckRequiredCaps(GPUCaps::ForScreen(-1));
    OGL::Context ctx(OGL::PixelFormatRequest(), nullptr);
    ctx.AdoptSurface(&context, &surface);
    OGL::ContextStack::Push(&ctx);
    auto pyramid = makeLevel();
    const Zelto::Detail::RectT<int> window(0, 0, kSide / 128, kSide / 128);
    DAffineTransform t;
    uint32_t stamp = 1;
    {
        cTextureGrid grid;
        const int64_t bytes = int64_t(kSide) * kSide * 4;
        runAgainstMemcpy(state, bytes, bytes, [&] {
            grid.Invalidate(++stamp);
            grid.Prepare(pyramid.get(), 0x1C, {});
            while (grid.Update(window, 0, 1, 1, t, 0, 0, false) > 0) {
            }
            context.functions()->glFinish();
        });
        ctx.ClearCache(false);
    }
    OGL::ContextStack::Pop(&ctx);
}
BENCHMARK(BM_GridUpload4096)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
