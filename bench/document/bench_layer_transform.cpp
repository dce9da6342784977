// Raster-plane workers against OpenCV's warpAffine with the matching
// interpolation: a 4096 x 4096 8-bit RGBA plane rotated by 30 degrees and
// scaled by 0.5, 0.33 and 2 about its centre into a 4096 x 4096
// destination, single-threaded (the workers run on the calling thread), in
// turns in one run after one untimed call of each, on the thread's
// processor time (ratio = ours / OpenCV's: below 1 we are faster) and on
// wall time (wall_ratio). A uniform plane is measured against a memcpy of
// the plane's bytes. OpenCV is a yardstick here only. The environment
// variable ZELTO_RASTER_FORM (plain, sse, avx2) holds the workers to a
// narrower form than the processor allows, to measure each.
//   taskset -c 3 build/bench/document/doc_bench_layer_transform

#include "datastorage/PixelPlane.h"
#include "datastorage/SimdLevel.h"
#include "document/layers/RasterRowKernels.h"
#include "document/layers/RasterWorkers.h"

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;

namespace {

constexpr int kSide = 4096;
constexpr std::uint32_t kRGBA = 0x201C;

double threadSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

double wallSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// One untimed call of each side first, so that neither pays for touching its
// destination's memory for the first time. The thread's processor time does
// not count copies that our storage core hands to its worker pool; the wall
// time of a run pinned to one core (taskset) does.
template <class A, class B>
void inTurns(benchmark::State& state, A&& reference, B&& ours, const char* refName)
{
    reference();
    ours();
    double ta = 0, tb = 0, wa = 0, wb = 0;
    for (auto _ : state) {
        const double w0 = wallSeconds(), t0 = threadSeconds();
        reference();
        benchmark::ClobberMemory();
        const double w1 = wallSeconds(), t1 = threadSeconds();
        ours();
        benchmark::ClobberMemory();
        ta += t1 - t0;
        tb += threadSeconds() - t1;
        wa += w1 - w0;
        wb += wallSeconds() - w1;
    }
    const double n = double(state.iterations());
    state.counters[std::string(refName) + "_ms"] = 1e3 * ta / n;
    state.counters["ours_ms"] = 1e3 * tb / n;
    state.counters["ratio"] = tb / ta;
    state.counters["wall_ratio"] = wb / wa;
}

struct Images
{
    std::vector<std::uint8_t> interleaved; // RGBA rows for OpenCV
    PixelPlane::ptr_t plane;
};

const Images& randomImages()
{
    static Images images = [] {
        Images im;
        im.interleaved.resize(std::size_t(kSide) * kSide * 4);
        std::mt19937 rng(17);
        for (std::size_t i = 0; i < im.interleaved.size(); ++i)
            im.interleaved[i] = (i % 4 == 3) ? 255 : std::uint8_t(rng());
        im.plane = PixelPlane::ptr_t(new PixelPlane(kRGBA, DataStorage::ElemU8, QSize(kSide, kSide)));
        std::vector<std::uint8_t> band(std::size_t(kSide) * kSide);
        const std::uint32_t ids[4] = {2, 3, 4, 13};
        for (int c = 0; c < 4; ++c) {
            for (std::size_t i = 0; i < band.size(); ++i)
                band[i] = im.interleaved[i * 4 + std::size_t(c)];
            DataStorage::setData(*im.plane->channelRW(ids[c]), im.plane->rect(), band.data(), kSide);
        }
        return im;
    }();
    return images;
}

// Destination to source: rotation by 30 degrees and scale s about the centre.
void workerMatrix(double scale, DAffineTransform& m, double cvM[6])
{
    const double a = 30.0 * M_PI / 180.0;
    const double c = std::cos(a) / scale, s = std::sin(a) / scale;
    const double h = kSide / 2.0;
    // source = R^-1 (dest - h) / scale + h
    m.m = {c, -s, 0, s, c, 0, h - c * h - s * h, h + s * h - c * h, 1};
    // OpenCV's inverse-map matrix (WARP_INVERSE_MAP) in column-vector form,
    // with its pixel-centre convention (integer coordinates at centres).
    cvM[0] = m.m[0], cvM[1] = m.m[3], cvM[2] = m.m[6] + 0.5 * (m.m[0] + m.m[3]) - 0.5;
    cvM[3] = m.m[1], cvM[4] = m.m[4], cvM[5] = m.m[7] + 0.5 * (m.m[1] + m.m[4]) - 0.5;
}

void BM_Transform(benchmark::State& state)
{
    const auto kind = RasterInterpolation(state.range(0));
    const double scale = state.range(1) / 100.0;
    const Images& im = randomImages();
    DAffineTransform m;
    double cvM[6];
    workerMatrix(scale, m, cvM);
    const cv::Mat src(kSide, kSide, CV_8UC4, const_cast<std::uint8_t*>(im.interleaved.data()));
    cv::Mat dst(kSide, kSide, CV_8UC4);
    const cv::Mat M(2, 3, CV_64F, cvM);
    const int flag = kind == RasterInterpolation::Nearest
                         ? cv::INTER_NEAREST
                         : (kind == RasterInterpolation::Bilinear ? cv::INTER_LINEAR : cv::INTER_CUBIC);
    PixelPlane out(kRGBA, DataStorage::ElemU8, QSize(kSide, kSide));
    cv::setNumThreads(1);
    inTurns(
        state, [&] { cv::warpAffine(src, dst, M, dst.size(), flag | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT); },
        [&] { transformPlane(kind, *im.plane, out, out.rect(), m, nullptr); }, "opencv");
}

void BM_UniformTransform(benchmark::State& state)
{
    PixelPlane flat(kRGBA, DataStorage::ElemU8, QSize(kSide, kSide));
    const std::uint8_t v = 90, a = 255;
    for (std::uint32_t id : {2u, 3u, 4u})
        flat.channelRW(id)->fillRect(flat.rect(), &v);
    flat.channelRW(13)->fillRect(flat.rect(), &a);
    DAffineTransform m;
    double cvM[6];
    workerMatrix(0.5, m, cvM);
    PixelPlane out(kRGBA, DataStorage::ElemU8, QSize(kSide, kSide));
    std::vector<std::uint8_t> from(std::size_t(kSide) * kSide * 4, 1), to(from.size());
    inTurns(
        state, [&] { std::memcpy(to.data(), from.data(), from.size()); },
        [&] { transformPlane(RasterInterpolation::Bicubic, flat, out, out.rect(), m, nullptr); }, "memcpy");
}

} // namespace

BENCHMARK(BM_Transform)
    ->ArgNames({"kind", "scale_pct"})
    ->ArgsProduct({{0, 1, 2}, {50, 33, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_UniformTransform)->Unit(benchmark::kMillisecond)->Iterations(3);
int main(int argc, char** argv)
{
    if (const char* form = std::getenv("ZELTO_RASTER_FORM")) {
        const std::string f(form);
        if (f == "plain")
            DataStorage::setCpuSimdLevelOverride(0);
        if (f == "sse")
            RasterRows::setAvx2Override(0);
        if (f == "avx2")
            DataStorage::setCpuHasAvx512Override(0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
