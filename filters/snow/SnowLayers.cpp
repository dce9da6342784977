#include "filters/snow/SnowLayers.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "filters/render/PerlinNoiseGen.h"
#include "filters/render/RenderSupport.h"
#include "filters/snow/SnowPasses.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

void nextStep(ProgressData* progress, double weight)
{
    if (progress)
        progress->nextStep(weight);
}

// The tiles of rect, a tile row at a time; fn gets the tile's part of rect.
bool forTilesOf(const Rect& r, ProgressData* progress, unsigned threads,
                const std::function<void(int, int, const Rect&)>& fn)
{
    if (r.isEmpty())
        return !snowCancelled(progress);
    const int tx0 = r.left >> 6, tx1 = (r.right + 63) >> 6;
    const int ty0 = r.top >> 6, ty1 = (r.bottom + 63) >> 6;
    if (progress)
        progress->setStepCount((tx1 - tx0) * (ty1 - ty0));
    return snowForTileRows(
        ty0, ty1, tx0, tx1, progress, threads,
        [&](int tx, int ty) { fn(tx, ty, r.intersected(Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64))); },
        [&](int) {
            if (progress)
                progress->step(tx1 - tx0);
        });
}

// Rewrites every element of rect in channel through fn(x, y, v).
template <class Fn>
bool mapElements(DataChannel& channel, const Rect& rect, ProgressData* progress, unsigned threads, Fn&& fn)
{
    return forTilesOf(rect, progress, threads, [&](int tx, int ty, const Rect& part) {
        SnowTileWriter acc(&channel, ty * int(channel.tilesX()) + tx);
        float* p = acc.ptr<float>();
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x) {
                float& v = p[(y & 63) * 64 + (x & 63)];
                v = fn(x, y, v);
            }
    });
}

std::uint8_t roundByte(float v)
{
    // Halves away from zero, then held inside the byte.
    const float r = v < 0.0f ? v - 0.5f : v + 0.5f;
    const int i = int(r);
    return std::uint8_t(std::min(255, std::max(0, i)));
}

} // namespace

float snowResolutionScale(QSize size)
{
    return std::max(1.0f, float(std::min(size.width(), size.height())) / 1000.0f);
}

int snowFogLine(int height, int heightPercent)
{
    return int(std::floor(float(height - 1) * float(heightPercent) / 100.0f + 0.5f));
}

QSize snowForeFogGrid(QSize size)
{
    const float m = float(std::max(size.width(), size.height()));
    const int gw = int(std::floor(400.0f * float(size.width()) / m + 0.5f));
    const int gh = int(std::floor(400.0f * float(size.height()) / m + 0.5f));
    return QSize(std::max(2, gw), std::max(2, gh));
}

int snowNearFlakesReach(int wavelengthTenths, float scale)
{
    return int(scale * (2.4f + 1.6f * (float(wavelengthTenths) / 10.0f - 3.0f)) * 0.25f);
}

bool makeSnowBackFog(const SnowSettings& s, QSize size, DataChannel& out, ProgressData* progress,
                     unsigned threads)
{
    const int w = size.width(), h = size.height();
    DataChannel layer(w, h, DataStorage::ElemF32);
    const double sum = (s.foggy_back_amplitude != 0 ? 95.0 : 0.0) + (s.foggy_back_opacity != 0 ? 5.0 : 0.0);
    if (sum == 0.0) {
        out.swap(layer);
        return true;
    }
    const int F = snowFogLine(h, s.foggy_back_height);
    const Rect R = Rect(0, 0, w, F + 1).intersected(layer.rect());
    // 1 at the top row, 0 at the fog line.
    auto rowT = [F](int y) { return F > 0 ? snowClamp01(float(F - y) / float(F)) : 1.0f; };
    const float scale = snowResolutionScale(size);
    if (s.foggy_back_amplitude != 0) {
        PerlinNoiseGen gen(std::uint32_t(s.seed1));
        gen.setOctaves(1, 2.0f, 2.0f);
        const float f = 1.0f / ((float(s.foggy_back_wavelength) / 10.0f) * scale);
        nextStep(progress, 65.0 / sum);
        snowFillNoise(gen, layer, R, false, progress, f, f, 0.5f, threads);
        if (snowCancelled(progress))
            return false;
        const CurveTable curve = snowDensityCurve(s.foggy_back_density, true);
        const float g = (float(s.foggy_back_amplitude) / 100.0f) * 2.5f;
        nextStep(progress, 30.0 / sum);
        ProgressStage stage(progress);
        if (!mapElements(layer, R, progress, threads, [&](int, int y, float v) {
                const float t = rowT(y);
                const float fade = 0.25f * (t + 3.0f * t * t - 2.0f * t * t * t);
                return curve.lookup(v * g) * fade;
            }))
            return false;
    }
    if (s.foggy_back_opacity != 0) {
        const float o = float(s.foggy_back_opacity) / 100.0f;
        nextStep(progress, 5.0 / sum);
        ProgressStage stage(progress);
        if (!mapElements(layer, R, progress, threads, [&](int, int y, float v) {
                const float l = snowSmoothRamp(rowT(y)) * o;
                return v + (1.0f - v) * l;
            }))
            return false;
    }
    out.swap(layer);
    return true;
}

bool makeSnowForeFog(const SnowSettings& s, QSize size, PixelPlane& out, ProgressData* progress,
                     unsigned threads)
{
    using namespace DataStorage;
    const int w = size.width(), h = size.height();
    PixelPlane plane(PixelFormat(std::uint32_t((1u << ChannelRed) | (1u << ChannelGreen) | (1u << ChannelBlue) |
                                               (1u << ChannelAlpha)),
                                 ElemU8),
                     size);
    nextStep(progress, 0.9);
    {
        ProgressStage blobStage(progress);
        const QSize grid = snowForeFogGrid(size);
        const int gw = grid.width(), gh = grid.height();
        const std::size_t cells = std::size_t(gw) * std::size_t(gh);
        const double N = double(w) * double(h) + 24.0 * double(cells);
        nextStep(progress, 24.0 * double(cells) / N);
        if (progress)
            progress->setStepCount(24 * gh);
        const CurveTable blobCurve = snowDensityCurve(s.fog_density, false);
        PerlinNoiseGen gen(std::uint32_t(s.fog_fore_seed));
        const float fx = (float(s.fog_fore_stretch_x) / 10.0f) / float(s.fog_fore_cell);
        const float fy = (float(s.fog_fore_stretch_y) / 10.0f) / float(s.fog_fore_cell);
        if (snowCancelled(progress))
            return false;
        std::vector<float> A(cells, 0.0f), B(cells, 0.0f), C(cells * 3, 0.0f);
        auto rowDone = [&]() {
            if (progress)
                progress->step();
            return !snowCancelled(progress);
        };
        for (int k = 0; k < 8; ++k) {
            gen.setOctaves(1, 2.0f, 5.0f);
            const float z = float(k) + 0.5f;
            // The rows on the worker pool; the noise is read only.
            JobsPool::parallelFor(
                0, std::uint32_t(gh),
                [&](std::uint32_t first, std::uint32_t last) {
                    for (int y = int(first); y < int(last); ++y)
                        for (int x = 0; x < gw; ++x)
                            A[std::size_t(y) * gw + x] =
                                (gen.fractalNoise(float(x) * fx, float(y) * fy, z) + 1.0f) * 0.5f;
                },
                8, threads);
            if (progress)
                progress->step(gh - 1);
            if (!rowDone())
                return false;
            const int ox = gen.rand(gw);
            const int oy = gen.rand(gh);
            for (int y = 0; y < gh; ++y) {
                int yy = (oy + y) % (2 * gh - 1);
                if (yy >= gh)
                    yy = 2 * gh - 2 - yy;
                for (int x = 0; x < gw; ++x) {
                    int xx = (ox + x) % (2 * gw - 1);
                    if (xx >= gw)
                        xx = 2 * gw - 2 - xx;
                    const float v = A[std::size_t(yy) * gw + xx];
                    const float vm = A[std::size_t(gh - 1 - yy) * gw + (gw - 1 - xx)];
                    B[std::size_t(y) * gw + x] =
                        v * v > (vm * 0.6f + 1.0f) * 0.15f ? ((v - 0.5f) * 10.0f + 0.5f) * 0.25f : 0.0f;
                }
                if (!rowDone())
                    return false;
            }
            const int r1 = gen.rand(11);
            const int r2 = gen.rand(36);
            for (int y = 0; y < gh; ++y) {
                for (int x = 0; x < gw; ++x) {
                    const std::size_t i = std::size_t(y) * gw + x;
                    const float l = blobCurve.lookup(B[i]);
                    const float delta = (A[i] - 0.55f) * float(r2) + float(r1);
                    for (int c = 0; c < 3; ++c)
                        C[i * 3 + c] = C[i * 3 + c] * (1.0f - l) + (250.0f - delta) * l;
                }
                if (!rowDone())
                    return false;
            }
        }
        nextStep(progress, double(w) * double(h) / N);
        std::vector<int> xi(static_cast<std::size_t>(w)), yi(static_cast<std::size_t>(h));
        std::vector<float> xf(static_cast<std::size_t>(w)), yf(static_cast<std::size_t>(h));
        for (int x = 0; x < w; ++x) {
            const float X = float(x) / float(w - 1) * (float(gw) - 1.001f);
            xi[std::size_t(x)] = int(X);
            xf[std::size_t(x)] = X - float(xi[std::size_t(x)]);
        }
        for (int y = 0; y < h; ++y) {
            const float Y = float(y) / float(h - 1) * (float(gh) - 1.001f);
            yi[std::size_t(y)] = int(Y);
            yf[std::size_t(y)] = Y - float(yi[std::size_t(y)]);
        }
        DataChannel* colour[3] = {plane.channelRW(ChannelRed), plane.channelRW(ChannelGreen),
                                  plane.channelRW(ChannelBlue)};
        ProgressStage enlargeStage(progress);
        const bool done = forTilesOf(plane.rect(), progress, threads, [&](int tx, int ty, const Rect& part) {
            for (int c = 0; c < 3; ++c) {
                SnowTileWriter acc(colour[c], ty * int(colour[c]->tilesX()) + tx);
                std::uint8_t* p = acc.ptr<std::uint8_t>();
                for (int y = part.top; y < part.bottom; ++y) {
                    const std::size_t r0 = std::size_t(yi[std::size_t(y)]) * gw, r1i = r0 + std::size_t(gw);
                    const float fy1 = yf[std::size_t(y)], fy0 = 1.0f - fy1;
                    for (int x = part.left; x < part.right; ++x) {
                        const std::size_t c0 = std::size_t(xi[std::size_t(x)]);
                        const float fx1 = xf[std::size_t(x)], fx0 = 1.0f - fx1;
                        const float v = fx0 * fy0 * C[(r0 + c0) * 3 + c] + fx1 * fy0 * C[(r0 + c0 + 1) * 3 + c] +
                                        fx0 * fy1 * C[(r1i + c0) * 3 + c] + fx1 * fy1 * C[(r1i + c0 + 1) * 3 + c];
                        p[(y & 63) * 64 + (x & 63)] = roundByte(v);
                    }
                }
            }
        });
        if (!done)
            return false;
    }
    if (snowCancelled(progress))
        return false;
    nextStep(progress, 0.1);
    ProgressStage alphaStage(progress);
    const float a = float(s.fog_fore_side) / 100.0f, b = float(s.fog_fore_bottom) / 100.0f;
    const float c = float(s.fog_fore_top) / 100.0f, o = float(s.fog_fore_opacity) / 100.0f;
    const int T = int((1.0f - c) * float(h));
    const std::size_t rows = static_cast<std::size_t>(h), cols = static_cast<std::size_t>(w);
    std::vector<float> rowTop(rows), rowBottom(rows), side(cols);
    for (int y = 0; y < h; ++y) {
        rowTop[std::size_t(y)] = y < T ? float(y) / float(T) : 1.0f;
        const float d = snowClamp01(float(h - 1 - y) / float(h));
        rowBottom[std::size_t(y)] = d <= b ? (b - d) / b : 0.0f;
    }
    for (int x = 0; x < w; ++x) {
        const float u = snowClamp01(float(std::min(x, w - 1 - x)) / float(w));
        side[std::size_t(x)] = u <= a ? (a - u) / a : 0.0f;
    }
    DataChannel* alpha = plane.channelRW(ChannelAlpha);
    const bool done = forTilesOf(plane.rect(), progress, threads, [&](int tx, int ty, const Rect& part) {
        SnowTileWriter acc(alpha, ty * int(alpha->tilesX()) + tx);
        std::uint8_t* p = acc.ptr<std::uint8_t>();
        for (int y = part.top; y < part.bottom; ++y) {
            const float rt = rowTop[std::size_t(y)], rb = rowBottom[std::size_t(y)];
            for (int x = part.left; x < part.right; ++x) {
                const float rs = side[std::size_t(x)];
                const float m = (rb + rs - rb * rs) * rt;
                std::uint8_t value = 0;
                if (m != 0.0f) {
                    const float k = o * snowSmoothRamp(snowClamp01(m));
                    value = std::uint8_t(int(255.0f * k * k + 0.5f));
                }
                p[(y & 63) * 64 + (x & 63)] = value;
            }
        }
    });
    if (!done)
        return false;
    out.swap(plane);
    return true;
}

bool makeSnowWaveLayer(const SnowSettings& s, int layer, QSize size, DataChannel& out, ProgressData* progress,
                       unsigned threads)
{
    struct Fields
    {
        int wavelength, amplitude, seed, angle, density;
        float z;
    };
    const Fields f =
        layer == 2 ? Fields{s.random_wave_wavelength2, s.random_wave_amplitude2, s.seed2, s.AngleNoise,
                            s.Snfl_small_density, 0.5f}
        : layer == 3 ? Fields{s.random_wave_wavelength3, s.random_wave_amplitude3, s.seed3, s.AngleNoise3,
                              s.Snfl_density3, 1.5f}
                     : Fields{s.random_wave_wavelength4, s.random_wave_amplitude4, s.seed4, s.AngleNoise4,
                              s.Snfl_density4, 2.5f};
    const float scale = snowResolutionScale(size);
    const float wl = float(f.wavelength) / 10.0f;
    const float sigma = layer == 2   ? (0.9f + 0.6f * (wl - 2.0f)) * scale
                        : layer == 3 ? (1.5f + 0.6f * (wl - 3.0f)) * scale * 0.25f
                                     : (3.0f + 0.6f * (wl - 7.0f)) * scale / 5.0f * 1.2f;
    DataChannel channel(size.width(), size.height(), DataStorage::ElemF32);
    PerlinNoiseGen gen(std::uint32_t(f.seed));
    gen.setOctaves(1, 2.0f, 2.0f);
    nextStep(progress, 0.8);
    snowMakeStreakNoise(gen, f.angle, channel, progress, 1.0f / (wl * scale), f.z, sigma, threads);
    if (snowCancelled(progress))
        return false;
    nextStep(progress, 0.2);
    snowApplyCurve(snowDensityCurve(f.density, true), channel, progress, (float(f.amplitude) / 100.0f) * 2.5f,
                   threads);
    if (snowCancelled(progress))
        return false;
    out.swap(channel);
    return true;
}

bool makeSnowNearFlakes(const SnowSettings& s, QSize size, DataChannel& out, ProgressData* progress,
                        unsigned threads)
{
    const int w = size.width(), h = size.height();
    const float scale = snowResolutionScale(size);
    DataChannel noise(w, h, DataStorage::ElemF32);
    PerlinNoiseGen gen(std::uint32_t(s.near_flakes_seed));
    gen.setOctaves(1, 2.0f, 2.0f);
    const float f = 1.0f / ((float(s.near_flakes_wavelength) / 10.0f) * scale);
    nextStep(progress, 158.0 / 1330.0);
    snowFillNoise(gen, noise, noise.rect(), false, progress, f, f, 3.5f, threads);
    if (snowCancelled(progress))
        return false;

    nextStep(progress, 981.0 / 1330.0);
    const int Lmax = snowNearFlakesReach(s.near_flakes_wavelength, scale);
    if (Lmax > 0) {
        ProgressStage stage(progress);
        const int cx = int(std::floor(0.5f * float(w) + 0.5f)), cy = int(std::floor(0.5f * float(h) + 0.5f));
        float reach = 0.0f;
        for (const int px : {0, w})
            for (const int py : {0, h}) {
                const float dx = float(px - cx), dy = float(py - cy);
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
            }
        const float R = std::floor(reach + 0.5f);
        DataChannel streaked(w, h, DataStorage::ElemF32);
        if (progress)
            progress->setStepCount(h);
        const bool done = snowForTileRows(
            0, int(streaked.tilesY()), 0, int(streaked.tilesX()), progress, threads,
            [&](int tx, int ty) {
                SnowTileReadCache n(&noise);
                SnowTileWriter acc(&streaked, ty * int(streaked.tilesX()) + tx);
                float* p = acc.ptr<float>();
                const int y1 = std::min(h, ty * 64 + 64), x1 = std::min(w, tx * 64 + 64);
                for (int y = ty * 64; y < y1; ++y)
                    for (int x = tx * 64; x < x1; ++x) {
                        const float dx = float(x - cx), dy = float(y - cy);
                        const float r = std::sqrt(dx * dx + dy * dy);
                        const int L = int(std::floor(r / (R + 2.0f) * float(Lmax) + 0.5f));
                        float result;
                        if (L == 0) {
                            result = *n.element(x, y);
                        } else {
                            const float ux = dx / r, uy = dy / r;
                            const bool safe = x >= Lmax && x < w - 1 - Lmax && y >= Lmax && y < h - 1 - Lmax;
                            float sum = 0.0f;
                            int used = 0;
                            for (int i = -L; i <= L; ++i) {
                                const float px = float(x) + float(i) * ux, py = float(y) + float(i) * uy;
                                if (!safe && (px < 0.0f || px >= float(w) || py < 0.0f || py >= float(h)))
                                    continue;
                                const int xi = int(px), yi = int(py);
                                const int xn = safe ? xi + 1 : std::min(xi + 1, w - 1);
                                const int yn = safe ? yi + 1 : std::min(yi + 1, h - 1);
                                const float gx = px - float(xi), gy = py - float(yi);
                                const float n00 = *n.element(xi, yi), n10 = *n.element(xn, yi);
                                const float n01 = *n.element(xi, yn), n11 = *n.element(xn, yn);
                                sum += (1.0f - gx) * (1.0f - gy) * n00 + gx * (1.0f - gy) * n10 +
                                       (1.0f - gx) * gy * n01 + gx * gy * n11;
                                ++used;
                            }
                            result = sum / float(used);
                        }
                        p[(y & 63) * 64 + (x & 63)] = result;
                    }
            },
            [&](int ty) {
                if (progress)
                    progress->step(std::min(h, ty * 64 + 64) - ty * 64);
            });
        if (!done)
            return false;
        noise.swap(streaked);
    }
    if (snowCancelled(progress))
        return false;

    nextStep(progress, 191.0 / 1330.0);
    ProgressStage stage(progress);
    const CurveTable curve = snowDensityCurve(s.near_flakes_density, true);
    const float g = (float(s.near_flakes_amplitude) / 100.0f) * 2.5f;
    const float rc = float(s.near_flakes_clear) / 100.0f;
    const float half = 0.5f * float(std::max(w, h));
    const int hx = w / 2, hy = h / 2;
    if (!mapElements(noise, noise.rect(), progress, threads, [&](int x, int y, float v) {
            const float dx = float(x - hx), dy = float(y - hy);
            const float q = snowClamp01(std::sqrt(dx * dx + dy * dy) / half);
            if (q < rc)
                return 0.0f;
            const float t = snowClamp01((q - rc) / (1.0f - rc));
            return snowSmoothRamp(t) * curve.lookup(v * g);
        }))
        return false;
    out.swap(noise);
    return true;
}

} // namespace Zelto::Document::Filters
