// Row converters and plane conversion: a compile-time converter beside the
// run-time converter on one 8-bit RGB to RGB transform (also interleaved in
// one benchmark for their ratio), and an 8192 x 8192 8-bit RGB plane
// converted to CMYK on 1..N threads of the worker pool.

#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include "cmm/PlaneConversion.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/ProfileManager.h"
#include "cmm/StaticProcessing.h"
#include "kernel/JobsPool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace Zelto;
using namespace Zelto::CMM;

namespace {

constexpr int kRowPixels = 1 << 20;

const std::vector<uint8_t>& rgbRow()
{
    static const std::vector<uint8_t> row = [] {
        std::vector<uint8_t> r(size_t(kRowPixels) * 3);
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = uint8_t(i * 2654435761u >> 13);
        return r;
    }();
    return row;
}

cProfile::ptr_t builtin(const char* name)
{
    return DataStorage::cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(name));
}

// Gamma 1.8 RGB into sRGB, 8-bit on both sides. With precalc the engine
// evaluates a table; without (flag 64) it runs its matrix-shaper stages.
// Flags of all bits set give a transform whose entry only copies the words,
// which leaves the converters' own cost.
cXForm::ptr_t rgbToRgb(uint32_t flags)
{
    if (flags == 0xFFFFFFFFu) {
        cXForm::ptr_t copy(new cXForm);
        copy->inputFormat = copy->outputFormat = 393241;
        cLUT identity(0, 3, 3, 0);
        copy->precalc.swap(identity);
        copy->entryFn = &cXForm::transformPrecalc;
        return copy;
    }
    static const cProfile::ptr_t in = [] {
        const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
        const sCIExyY white = XYZ2xyY(kD50);
        const float g[1] = {1.8f};
        cToneCurve c[3];
        buildParametricCurve(c[0], 256, 1, g);
        c[1] = c[2] = c[0];
        return cProfile::createRGB(&white, primaries, c);
    }();
    return cXForm::ptr_t(new cXForm(in.get(), 393241, builtin("*sRGB").get(), 393241, 0, flags));
}

enum Kind { CompileTime, RunTimeGeneral, RunTimeDefault };

void BM_RgbToRgb(benchmark::State& state)
{
    const auto kind = Kind(state.range(0));
    const cXForm::ptr_t xf = rgbToRgb(uint32_t(state.range(1)));
    cProcessing::ptr_t conv;
    if (kind == CompileTime) {
        conv = cProcessing::ptr_t(new DataStorage::tDefCMMProcessing<393241, 393241>(xf));
    } else {
        auto* rt = new DataStorage::cDefCMMProcessing(xf);
        if (kind == RunTimeGeneral)
            rt->disableFastPath();
        conv = cProcessing::ptr_t(rt);
    }
    state.SetLabel(kind == CompileTime      ? "compile-time"
                   : kind == RunTimeGeneral ? "run-time, general row loop"
                                            : "run-time, as the factory builds it");
    std::vector<uint8_t> dst(size_t(kRowPixels) * 3);
    for (auto _ : state) {
        conv->convert(rgbRow().data(), dst.data(), kRowPixels);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * kRowPixels);
}
BENCHMARK(BM_RgbToRgb)
    ->ArgNames({"kind", "flags"})
    ->ArgsProduct({{CompileTime, RunTimeGeneral, RunTimeDefault}, {0, 64, -1}})
    ->Unit(benchmark::kMillisecond);

// Both converters on the real transform, interleaved within each iteration,
// so that the ratio of their times holds even while the machine's load
// drifts. Counters: each converter's pixels per second and the ratio.
void BM_RgbToRgbRatio(benchmark::State& state)
{
    const cXForm::ptr_t xf = rgbToRgb(0);
    const cProcessing::ptr_t compileTime(new DataStorage::tDefCMMProcessing<393241, 393241>(xf));
    const cProcessing::ptr_t runTime(new DataStorage::cDefCMMProcessing(xf));
    std::vector<uint8_t> dst(size_t(kRowPixels) * 3);
    double ct = 0, rt = 0;
    const auto timed = [&](const cProcessing& conv) {
        const auto start = std::chrono::steady_clock::now();
        conv.convert(rgbRow().data(), dst.data(), kRowPixels);
        benchmark::DoNotOptimize(dst.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        ct += timed(*compileTime);
        rt += timed(*runTime);
    }
    const double pixels = double(state.iterations()) * kRowPixels;
    state.counters["compile_time_px_s"] = pixels / ct;
    state.counters["run_time_px_s"] = pixels / rt;
    state.counters["ratio"] = rt / ct;
    state.SetLabel("8-bit RGB gamma 1.8 to sRGB, compile-time against run-time");
}
BENCHMARK(BM_RgbToRgbRatio)->Unit(benchmark::kMillisecond);

// The 8192 x 8192 plane, cut into bands of tile rows over the worker pool.
void BM_PlaneRgbToCmyk(benchmark::State& state)
{
    constexpr int kSide = 8192;
    static DataStorage::PixelPlane* source = [] {
        auto* p = new DataStorage::PixelPlane(0x1C, -1, QSize(kSide, kSide));
        const DataStorage::PixelFormat f = p->pixelFormat();
        std::vector<uint8_t> band(size_t(kSide) * 64 * 3);
        for (int y = 0; y < kSide; y += 64) {
            for (size_t i = 0; i < band.size(); ++i)
                band[i] = uint8_t((i + size_t(y) * 7919) * 2654435761u >> 11);
            DataStorage::tSetData(*p, DataStorage::Rect(0, y, kSide, y + 64), band.data(), 0, f);
        }
        return p;
    }();
    static DataStorage::PixelPlane destination(0x1E0, -1, QSize(kSide, kSide));
    const cProcessing::ptr_t conv = DataStorage::makePlaneConversion(*source, destination);
    static const bool warm = [&] {
        // The destination's tiles exist before the first timed pass.
        DataStorage::convertPlaneColors(destination, *source, *conv, source->rect(), QPoint(0, 0));
        return true;
    }();
    (void)warm;
    const uint32_t threads = uint32_t(state.range(0));
    for (auto _ : state) {
        JobsPool::parallelFor(
            0, kSide / 64,
            [&](uint32_t first, uint32_t last) {
                const DataStorage::Rect band(0, int(first) * 64, kSide, int(last) * 64);
                DataStorage::convertPlaneColors(destination, *source, *conv, band, QPoint(0, band.top));
            },
            1, threads);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kSide) * kSide);
}
BENCHMARK(BM_PlaneRgbToCmyk)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
