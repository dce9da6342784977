// Raster primitives and region operations against OpenCV's comparable
// operations, single-threaded, on 4096 x 4096 random images, in turns in one
// run (ratio = ours / OpenCV's processor time: below 1 we are faster).
// OpenCV serves as a yardstick here only.
//   taskset -c 3 build/bench/datastorage/ds_bench_vs_opencv

#include <QPoint>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

#include "datastorage/ChannelTransform.h"
#include "datastorage/DataChannel.h"
#include "datastorage/raster/BlurInRect.h"
#include "datastorage/raster/SeedWave.h"
#include "datastorage/region/RegionOps.h"
#ifdef ZELTO_BENCH_DOCUMENT
#include "document/layers/ChannelWorkers.h"
#endif

using namespace Zelto::DataStorage;
namespace R = Zelto::DataStorage::RegionOps;

namespace {

const int kSide = 4096;

double threadSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// runInTurns on the calling thread's processor time: both sides run on this
// thread only, and on a shared machine the time other processes take from
// it would otherwise count against whichever side was running.
template <class A, class B>
void inTurns(benchmark::State& state, A&& reference, B&& ours)
{
    double ta = 0, tb = 0;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        reference();
        benchmark::ClobberMemory();
        const double t1 = threadSeconds();
        ours();
        benchmark::ClobberMemory();
        ta += t1 - t0;
        tb += threadSeconds() - t1;
    }
    const double n = double(state.iterations());
    state.counters["opencv_ms"] = 1e3 * ta / n;
    state.counters["ours_ms"] = 1e3 * tb / n;
    state.counters["ratio"] = tb / ta;
}

template <class T>
struct Images
{
    DataChannel channel;
    cv::Mat mat;
};

template <class T>
std::int32_t elemType()
{
    return std::is_same<T, float>::value ? ElemF32 : ElemU8;
}

// The same random image as a channel and as a matrix, built once per type.
template <class T>
const Images<T>& images()
{
    static const Images<T> made = [] {
        Images<T> im{DataChannel(kSide, kSide, elemType<T>()),
                     cv::Mat(kSide, kSide, std::is_same<T, float>::value ? CV_32F : CV_8U)};
        std::mt19937 rng(11);
        for (int y = 0; y < kSide; ++y) {
            T* row = im.mat.template ptr<T>(y);
            for (int x = 0; x < kSide; ++x)
                row[x] = std::is_same<T, float>::value ? T(float(rng() & 0xffff) / 65535.0f) : T(rng() & 255);
        }
        setData(im.channel, im.channel.rect(), im.mat.data, std::uint32_t(im.mat.step));
        return im;
    }();
    return made;
}

void singleThreaded()
{
    cv::setNumThreads(1);
    setBlurThreadLimit(1);
    R::setBlockFetchOnPool(false);
}

// resampleX into a w x h channel against cv::resize with `interp`.
template <class T>
void resizeCase(benchmark::State& state, int w, int h, int interp,
                bool (*ours)(DataChannel&, const DataChannel&, const Rect&, const Rect&, ProgressData*))
{
    singleThreaded();
    const Images<T>& im = images<T>();
    DataChannel dst(w, h, elemType<T>());
    cv::Mat out;
    auto reference = [&] { cv::resize(im.mat, out, cv::Size(w, h), 0, 0, interp); };
    auto work = [&] { ours(dst, im.channel, dst.rect(), im.channel.rect(), nullptr); };
    // Untimed first calls: both destinations get their memory.
    reference();
    work();
    inTurns(state, reference, work);
}

void BM_Bilinear2xU8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 8192, 8192, cv::INTER_LINEAR, R::resampleBilinear); }
void BM_Bilinear2xF32(benchmark::State& s) { resizeCase<float>(s, 8192, 8192, cv::INTER_LINEAR, R::resampleBilinear); }
void BM_BilinearHalfU8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 2048, 2048, cv::INTER_LINEAR, R::resampleBilinear); }
void BM_Bicubic2xU8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 8192, 8192, cv::INTER_CUBIC, R::resampleBicubic); }
void BM_Bicubic2xF32(benchmark::State& s) { resizeCase<float>(s, 8192, 8192, cv::INTER_CUBIC, R::resampleBicubic); }
void BM_Nearest033U8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 1365, 1365, cv::INTER_NEAREST, R::resampleNearest); }
void BM_Nearest2xU8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 8192, 8192, cv::INTER_NEAREST, R::resampleNearest); }
void BM_BlockAverage4U8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 1024, 1024, cv::INTER_AREA, R::resampleBlockAverage); }
void BM_BlockAverage4F32(benchmark::State& s) { resizeCase<float>(s, 1024, 1024, cv::INTER_AREA, R::resampleBlockAverage); }
void BM_HalveU8(benchmark::State& s) { resizeCase<std::uint8_t>(s, 2048, 2048, cv::INTER_AREA, R::halveChannelRect); }
BENCHMARK(BM_Bilinear2xU8)->Unit(benchmark::kMillisecond)->Iterations(3);
// 4x bilinear enlargement of the image's upper left quarter (2048 -> 8192).
void BM_Bilinear4xU8(benchmark::State& state)
{
    singleThreaded();
    const Images<std::uint8_t>& im = images<std::uint8_t>();
    DataChannel dst(8192, 8192, ElemU8);
    cv::Mat out;
    const cv::Mat part = im.mat(cv::Rect(0, 0, 2048, 2048));
    auto reference = [&] { cv::resize(part, out, cv::Size(8192, 8192), 0, 0, cv::INTER_LINEAR); };
    auto work = [&] { R::resampleBilinear(dst, im.channel, dst.rect(), Rect(0, 0, 2048, 2048), nullptr); };
    reference();
    work();
    inTurns(state, reference, work);
}
BENCHMARK(BM_Bilinear4xU8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Bilinear2xF32)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BilinearHalfU8)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Bicubic2xU8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Bicubic2xF32)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Nearest033U8)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Nearest2xU8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlockAverage4U8)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BlockAverage4F32)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HalveU8)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HalveF32(benchmark::State& s) { resizeCase<float>(s, 2048, 2048, cv::INTER_AREA, R::halveChannelRect); }
void BM_Nearest033F32(benchmark::State& s) { resizeCase<float>(s, 1365, 1365, cv::INTER_NEAREST, R::resampleNearest); }
void BM_Nearest2xF32(benchmark::State& s) { resizeCase<float>(s, 8192, 8192, cv::INTER_NEAREST, R::resampleNearest); }
BENCHMARK(BM_HalveF32)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Nearest033F32)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Nearest2xF32)->Unit(benchmark::kMillisecond)->Iterations(3);

// The summing downscale by a factor that is not an integer (4096 -> 1500)
// against cv::resize's area averaging, on the calling thread.
void BM_AreaDownscaleU8(benchmark::State& state)
{
    singleThreaded();
    const Images<std::uint8_t>& im = images<std::uint8_t>();
    const int side = 1500;
    DataChannel dst(side, side, ElemU8);
    cv::Mat out;
    auto reference = [&] { cv::resize(im.mat, out, cv::Size(side, side), 0, 0, cv::INTER_AREA); };
    auto work = [&] { R::rescaleSummingSerial(im.channel, dst, nullptr); };
    reference();
    work();
    inTurns(state, reference, work);
}
BENCHMARK(BM_AreaDownscaleU8)->Unit(benchmark::kMillisecond)->Iterations(5);

// An affine transform of the whole image (rotation by 30 degrees about the
// centre, scaled by state.range(0) / 100, constant background) against
// cv::warpAffine with the same destination-to-source matrix; ours(src, dst,
// m) runs our transform.
template <class T, class Ours>
void affineAgainstOpenCV(benchmark::State& state, bool bilinear, Ours&& ours)
{
    singleThreaded();
    const Images<T>& im = images<T>();
    const double scale = double(state.range(0)) / 100.0, a = 30.0 * 3.14159265358979 / 180.0;
    const double c = std::cos(a) / scale, s = std::sin(a) / scale, h = kSide / 2.0;
    // Destination to source: X = c x - s y + tx, Y = s x + c y + ty, fixing the centre.
    const double tx = h - (c * h - s * h), ty = h - (s * h + c * h);
    const double m[9] = {c, s, 0, -s, c, 0, tx, ty, 1};
    DataChannel dst(kSide, kSide, elemType<T>());
    cv::Mat out;
    const cv::Mat warp = (cv::Mat_<double>(2, 3) << c, -s, tx, s, c, ty);
    auto reference = [&] {
        cv::warpAffine(im.mat, out, warp, cv::Size(kSide, kSide),
                       (bilinear ? cv::INTER_LINEAR : cv::INTER_NEAREST) | cv::WARP_INVERSE_MAP,
                       cv::BORDER_CONSTANT, cv::Scalar(0));
    };
    auto work = [&] { ours(im.channel, dst, m); };
    reference();
    work();
    inTurns(state, reference, work);
}

void affineCase(benchmark::State& state, bool bilinear)
{
    affineAgainstOpenCV<std::uint8_t>(state, bilinear, [bilinear](const DataChannel& src, DataChannel& dst, const double* m) {
        if (bilinear)
            R::transformChannelBilinear(src, dst, src.rect(), dst.rect(), m, nullptr, 0);
        else
            R::transformChannelNearest(src, dst, src.rect(), dst.rect(), m, nullptr, 0);
    });
}
void BM_AffineBilinearU8(benchmark::State& s) { affineCase(s, true); }
void BM_AffineNearestU8(benchmark::State& s) { affineCase(s, false); }
BENCHMARK(BM_AffineBilinearU8)->Arg(100)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AffineNearestU8)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// The blur at sigma s against three passes of cv::blur with the box of the
// same variance, and against cv::GaussianBlur.
template <class T>
void blurCase(benchmark::State& state, bool gaussian)
{
    singleThreaded();
    const float sigma = float(state.range(0));
    const Images<T>& im = images<T>();
    DataChannel dst(kSide, kSide, elemType<T>());
    cv::Mat a, b;
    const int box = 2 * ExtendedBoxBlur::makeAxis(3, sigma).radius + 1;
    auto reference = [&] {
        if (gaussian) {
            cv::GaussianBlur(im.mat, a, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        } else {
            cv::blur(im.mat, a, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            cv::blur(a, b, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            cv::blur(b, a, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        }
    };
    auto work = [&] {
        blurChannelInRect(im.channel, dst, {sigma, sigma}, dst.rect(), dst.rect(), nullptr, true);
    };
    reference();
    work();
    inTurns(state, reference, work);
}
void BM_BlurVsBoxesU8(benchmark::State& s) { blurCase<std::uint8_t>(s, false); }
void BM_BlurVsGaussianU8(benchmark::State& s) { blurCase<std::uint8_t>(s, true); }
void BM_BlurVsBoxesF32(benchmark::State& s) { blurCase<float>(s, false); }
BENCHMARK(BM_BlurVsBoxesU8)->Arg(2)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlurVsGaussianU8)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlurVsBoxesF32)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seed-wave fill of the 4-connected region of open elements (about 70 % of
// a random mask) against cv::floodFill of the same region.
class MaskWave : public cSeedWave
{
public:
    MaskWave(DataChannel* marks, const cv::Mat& open) : cSeedWave(marks), m_open(open) {}

protected:
    bool acceptPoint(const QPoint& p) override { return m_open.at<std::uint8_t>(p.y(), p.x()) != 0; }
    bool isTileSolid(int) override { return false; }
    bool acceptTile(int) override { return false; }
    void enterTile(int) override {}

private:
    const cv::Mat& m_open;
};

void BM_SeedWaveFill(benchmark::State& state)
{
    cv::setNumThreads(1);
    static const cv::Mat open = [] {
        cv::Mat m(kSide, kSide, CV_8U);
        std::mt19937 rng(3);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                m.at<std::uint8_t>(y, x) = (rng() % 100) < 70 ? 1 : 0;
        m.at<std::uint8_t>(kSide / 2, kSide / 2) = 1;
        return m;
    }();
    cv::Mat filled;
    DataChannel marks(kSide, kSide, ElemU8);
    inTurns(
        state,
        [&] {
            open.copyTo(filled);
            cv::floodFill(filled, cv::Point(kSide / 2, kSide / 2), cv::Scalar(2), nullptr, cv::Scalar(0),
                          cv::Scalar(0), 4);
        },
        [&] {
            const std::uint8_t zero = 0;
            for (int t = 0; t < int(marks.tileCount()); ++t)
                marks.resetTile(t, &zero);
            MaskWave wave(&marks, open);
            wave.startWave(QPoint(kSide / 2, kSide / 2), 0);
        });
}
BENCHMARK(BM_SeedWaveFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The float affine transforms (the layer code's float workers: the box
// filtered bilinear one and the nearest one) against cv::warpAffine on a
// float image.
void affineCaseF32(benchmark::State& state, bool bilinear)
{
    affineAgainstOpenCV<float>(state, bilinear, [bilinear](const DataChannel& src, DataChannel& dst, const double* m) {
        Matrix3x3 mm;
        std::copy(m, m + 9, mm.begin());
        if (bilinear) {
            transformChannelBox(src, dst, src.rect(), dst.rect(), mm, nullptr, 0.0f);
        } else {
#ifdef ZELTO_BENCH_DOCUMENT
            Zelto::Document::DAffineTransform d;
            std::copy(m, m + 9, d.m.begin());
            Zelto::Document::transformChannelNearest<float>(src, dst, src.rect(), dst.rect(), d, nullptr, 0.0f);
#endif
        }
    });
}
void BM_AffineBilinearF32(benchmark::State& s) { affineCaseF32(s, true); }
BENCHMARK(BM_AffineBilinearF32)->Arg(100)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);
#ifdef ZELTO_BENCH_DOCUMENT
void BM_AffineNearestF32(benchmark::State& s) { affineCaseF32(s, false); }
BENCHMARK(BM_AffineNearestF32)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

BENCHMARK_MAIN();
