#include "filters/snow/SnowStreakBands.h"

#include "datastorage/ProgressData.h"
#include "datastorage/raster/BlurInRect.h"
#include "datastorage/raster/BoxBlur.h"
#include "filters/render/PerlinNoiseGen.h"
#include "filters/snow/SnowPasses.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zelto::Document::Filters {

using DataStorage::AlignedFloats;
using DataStorage::DataChannel;
using DataStorage::ExtendedBoxBlur;
using DataStorage::ProgressData;

namespace {

// The whole square is made when it holds at most this many times the
// picture's pixels, or at most this many pixels: every picture but a long
// strip keeps the square the blur of the whole channel gives.
constexpr double kCheapSquareFactor = 8.0;
constexpr double kCheapSquarePixels = 1024.0 * 1024.0;

// Pixels around the picture that the turn may read (its box filter at scale
// 1 reaches one pixel; the rest is room for rounding).
constexpr double kTurnPad = 3.0;

// The x extent, in the square, of the turned picture (widened by kTurnPad)
// between the lines y = lo and y = hi; false where it misses the strip.
bool turnedSpan(const DataStorage::Matrix3x3& m, int w, int h, double lo, double hi, double& xmin, double& xmax)
{
    const double px[4] = {-kTurnPad, w + kTurnPad, w + kTurnPad, -kTurnPad};
    const double py[4] = {-kTurnPad, -kTurnPad, h + kTurnPad, h + kTurnPad};
    double qx[4], qy[4];
    for (int i = 0; i < 4; ++i)
        DataStorage::matrixMap(m, px[i], py[i], qx[i], qy[i]);
    xmin = std::numeric_limits<double>::infinity();
    xmax = -xmin;
    // The picture is convex: the ends of its edges cut to the strip hold the
    // extremes.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        double t0 = 0.0, t1 = 1.0;
        const double dy = qy[j] - qy[i];
        if (dy == 0.0) {
            if (qy[i] < lo || qy[i] > hi)
                continue;
        } else {
            double ta = (lo - qy[i]) / dy, tb = (hi - qy[i]) / dy;
            if (ta > tb)
                std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1)
                continue;
        }
        const double dx = qx[j] - qx[i];
        for (double t : {t0, t1}) {
            xmin = std::min(xmin, qx[i] + t * dx);
            xmax = std::max(xmax, qx[i] + t * dx);
        }
    }
    return xmin <= xmax;
}

// One tile row of the square: noise over [xs, xe) of its rows, the box
// passes along x, and the stretch [need0, need1) written into the square.
class StreakBand
{
public:
    StreakBand(const PerlinNoiseGen& gen, DataChannel& square, const ExtendedBoxBlur::Axis& axis, bool blur,
               float frequency, float z, ProgressData* progress)
        : m_gen(gen), m_square(square), m_axis(axis), m_blur(blur), m_f(frequency), m_z(z), m_progress(progress)
    {
    }

    void run(int band, int xs, int xe, int need0, int need1) const
    {
        const int d = m_square.width();
        const int y0 = band * 64, rows = std::min(64, d - y0);
        const int length = xe - xs;
        // Rows of 64 floats, one element a square row: the box passes run
        // down the columns.
        AlignedFloats a(std::size_t(length + 4) * 64), b(m_blur ? std::size_t(length + 4) * 64 : 0);
        AlignedFloats sum(64);
        const int half = d / 2;
        const std::int64_t radius2 = std::int64_t(half) * half;
        float* in = a.data();
        for (int c = 0; c < rows; ++c) {
            if ((c & 7) == 0 && snowCancelled(m_progress))
                return;
            const int y = y0 + c;
            const std::int64_t dy = y - half;
            for (int i = 0; i < length; ++i) {
                const std::int64_t dx = xs + i - half;
                if (dx * dx + dy * dy <= radius2)
                    in[std::size_t(i) * 64 + std::size_t(c)] =
                        m_gen.fractalNoise(float(xs + i) * m_f, float(y) * m_f, m_z);
            }
        }
        if (m_blur) {
            const DataStorage::BoxPassFn pass = DataStorage::selectBoxBlurPass();
            float* out = b.data();
            const int bands = (length + 63) / 64;
            for (int p = 0; p < m_axis.passes; ++p) {
                DataStorage::boxBlurStartSum(in, sum.data(), m_axis, 0, length, rows);
                for (int k = 0; k < bands; ++k)
                    pass(in, out, sum.data(), m_axis, k, length, rows, 64, 64, false);
                std::swap(in, out);
            }
        }
        const int across = int(m_square.tilesX());
        for (int tx = need0 >> 6; tx <= (need1 - 1) >> 6; ++tx) {
            const int x0 = std::max(tx * 64, xs), x1 = std::min(std::min(tx * 64 + 64, xe), d);
            SnowTileWriter tile(&m_square, band * across + tx);
            float* p = tile.ptr<float>();
            for (int c = 0; c < rows; ++c)
                for (int x = x0; x < x1; ++x)
                    p[c * 64 + (x & 63)] = in[std::size_t(x - xs) * 64 + std::size_t(c)];
        }
    }

private:
    const PerlinNoiseGen& m_gen;
    DataChannel& m_square;
    const ExtendedBoxBlur::Axis& m_axis;
    bool m_blur;
    float m_f, m_z;
    ProgressData* m_progress;
};

} // namespace

bool snowStreakSquareIsCheap(int w, int h, int d)
{
    const double square = double(d) * double(d);
    return square <= kCheapSquarePixels || square <= kCheapSquareFactor * double(w) * double(h);
}

bool snowForGroups(int count, ProgressData* progress, unsigned threads, const std::function<void(int)>& fn)
{
    const int group = int(std::max(1u, threads ? threads : JobsPool::maxThreads));
    for (int first = 0; first < count; first += group) {
        const int last = std::min(count, first + group);
        JobsPool::parallelFor(
            std::uint32_t(first), std::uint32_t(last),
            [&](std::uint32_t a, std::uint32_t b) {
                for (std::uint32_t i = a; i < b && !snowCancelled(progress); ++i)
                    fn(int(i));
            },
            1, threads);
        if (progress)
            progress->step(last - first);
        if (snowCancelled(progress))
            return false;
    }
    return true;
}

bool snowFillStreakBands(const PerlinNoiseGen& gen, DataChannel& square, int w, int h, const DataStorage::Matrix3x3& m,
                         float frequency, float z, float sigma, ProgressData* progress, unsigned threads)
{
    DataStorage::ProgressStage stage(progress);
    const int d = square.width();
    const int bands = int(square.tilesY());
    if (progress)
        progress->setStepCount(bands);
    // As the channel blur takes sigma: NaN or below 0 blurs nothing, and no
    // reach beyond any channel.
    const bool blur = sigma > 0.0f;
    const ExtendedBoxBlur::Axis axis = ExtendedBoxBlur::makeAxis(3, blur ? std::min(sigma, 1.0e6f) : 1.0f);
    // Three passes reach three radii; one more for the running sums' start.
    const std::int64_t reach = blur ? std::int64_t(axis.radius) * axis.passes + 1 : 0;
    const StreakBand worker(gen, square, axis, blur, frequency, z, progress);
    return snowForGroups(bands, progress, threads, [&](int band) {
        double xmin, xmax;
        if (!turnedSpan(m, w, h, double(band * 64) - 1.0, double(band * 64 + 64), xmin, xmax))
            return;
        const int need0 = int(std::max(0.0, std::floor(xmin) - 1.0));
        const int need1 = int(std::min(double(d), std::ceil(xmax) + 2.0));
        if (need0 >= need1)
            return;
        const int xs = int(std::max<std::int64_t>(0, need0 - reach));
        const int xe = int(std::min<std::int64_t>(d, need1 + reach));
        worker.run(band, xs, xe, need0, need1);
    });
}

} // namespace Zelto::Document::Filters
