#include "filters/ice/IcePasses.h"

#include "filters/ice/IceCrystalRender.h"
#include "filters/ice/IceTurns.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ProgressData.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

struct TileRange
{
    unsigned x0, y0, x1, y1;
};

TileRange tileRange(const Rect& r)
{
    TileRange t{unsigned(r.left) >> 6, unsigned(r.top) >> 6, unsigned(r.right + 63) >> 6,
                unsigned(r.bottom + 63) >> 6};
    if (t.x1 == t.x0)
        t.x1 = t.x0 + 1;
    if (t.y1 == t.y0)
        t.y1 = t.y0 + 1;
    return t;
}

// Calls fn(tileColumn, tileRow, part of the rectangle in that tile) for the
// tiles top to bottom, left to right; stops after a tile when cancelled.
template <class Fn>
void forEachTile(const Rect& rect, ProgressData* progress, Fn fn)
{
    if (rect.isEmpty())
        return;
    const TileRange t = tileRange(rect);
    for (unsigned ty = t.y0; ty < t.y1; ++ty)
        for (unsigned tx = t.x0; tx < t.x1; ++tx) {
            if (progress)
                progress->step();
            const Rect part = Rect(int(tx) * 64, int(ty) * 64, int(tx) * 64 + 64, int(ty) * 64 + 64).intersected(rect);
            if (!part.isEmpty())
                fn(int(tx), int(ty), part);
            if (canceled(progress))
                return;
        }
}

// The tiles of rect handed out in turns to up to `threads` workers: each
// worker runs worker(eachTile) once, keeping its own accessors, and
// eachTile(fn) calls fn(tileColumn, tileRow, part of rect in that tile) for
// every tile the worker takes that holds part of rect.
template <class Worker>
void tilesInTurns(const Rect& rect, unsigned threads, const Worker& worker)
{
    const TileRange range = tileRange(rect);
    const unsigned columns = range.x1 - range.x0;
    iceInTurns(0, columns * (range.y1 - range.y0), threads, [&](auto& take) {
        worker([&](const auto& fn) {
            for (std::uint32_t n; take(n);) {
                const int tx = int(range.x0 + n % columns), ty = int(range.y0 + n / columns);
                const Rect part = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(rect);
                if (!part.isEmpty())
                    fn(tx, ty, part);
            }
        });
    });
}

inline int at(int x, int y) { return (y & 63) * 64 + (x & 63); }

} // namespace

void iceNoisePass(DataChannel& target, const Rect& rect, std::uint32_t* seed, unsigned threads)
{
    if (rect.isEmpty())
        return;
    const std::uint64_t width = std::uint64_t(rect.width());
    const std::uint32_t start = *seed;
    // The tiles take their numbers in order, two an element, each tile row
    // by row: a tile knows where in the sequence it starts (the rows of the
    // rectangle above it, then the tiles to its left) and runs on its own.
    tilesInTurns(rect, threads, [&](const auto& eachTile) {
        DataChannel::TileReadWrite out(&target);
        eachTile([&](int tx, int ty, const Rect& part) {
            const std::uint64_t before = std::uint64_t(part.top - rect.top) * width +
                                         std::uint64_t(part.left - rect.left) * std::uint64_t(part.height());
            std::uint32_t own = start;
            iceSkipDraws(&own, 2 * before);
            out.switchToXY(tx, ty);
            float* o = out.ptr<float>();
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x) {
                    const float r1 = iceDraw(&own);
                    const float r2 = iceDraw(&own);
                    o[at(x, y)] = std::sqrt((r1 + r2) * 0.5f);
                }
        });
    });
    *seed = start;
    iceSkipDraws(seed, 2 * width * std::uint64_t(rect.height()));
}

void iceDetailPass(const DataChannel& blurred, DataChannel& iceLayer, DataChannel& coverage, DataChannel& tintNoise,
                   const DataChannel& mask, const IceValues& v, std::uint32_t* seed, const Rect& rect,
                   ProgressData* progress, unsigned threads)
{
    ProgressStage stage(progress);
    if (rect.isEmpty())
        return;
    const float relief = float(v.amount) * 0.5f;
    const float gain = float(101 - v.kIce) / 50.f;
    const float c = float(v.smoothing) / 72.f;
    const float contrast = c * c;
    const TileRange range = tileRange(rect);
    const unsigned columns = range.x1 - range.x0, tiles = columns * (range.y1 - range.y0);
    if (progress)
        progress->setStepCount(std::int32_t(tiles));
    auto partOf = [&](unsigned n, int& tx, int& ty) {
        tx = int(range.x0 + n % columns);
        ty = int(range.y0 + n / columns);
        return Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(rect);
    };
    // The tiles take their numbers in order, one an element and one more
    // where the mask is set: counted first, each tile knows where in the
    // sequence it starts and runs on its own.
    std::vector<std::uint64_t> first(tiles + 1, 0);
    const std::uint32_t workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    JobsPool::parallelFor(
        0, tiles,
        [&](std::uint32_t a, std::uint32_t b) {
            DataChannel::TileReadOnly maskTile(&mask);
            for (std::uint32_t n = a; n < b; ++n) {
                int tx, ty;
                const Rect part = partOf(n, tx, ty);
                maskTile.switchToXY(tx, ty);
                const std::uint8_t* m = maskTile.ptr<std::uint8_t>();
                std::uint64_t count = std::uint64_t(part.width()) * std::uint64_t(part.height());
                for (int y = part.top; y < part.bottom; ++y)
                    for (int x = part.left; x < part.right; ++x)
                        count += m[at(x, y)] != 0;
                first[n + 1] = count;
            }
        },
        16, workers);
    for (unsigned n = 0; n < tiles; ++n)
        first[n + 1] += first[n];

    std::atomic<unsigned> next{0}, done{0};
    unsigned reported = 0;
    const std::thread::id caller = std::this_thread::get_id();
    auto report = [&] {
        for (const unsigned d = done.load(); reported < d; ++reported)
            if (progress)
                progress->step();
    };
    const std::uint32_t start = *seed;
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t, std::uint32_t) {
            DataChannel::TileReadOnly blurredTile(&blurred), maskTile(&mask);
            DataChannel::TileReadWrite iceTile(&iceLayer), coverageTile(&coverage), tintTile(&tintNoise);
            const bool reports = std::this_thread::get_id() == caller;
            for (unsigned n = next++; n < tiles && !canceled(progress); n = next++) {
                int tx, ty;
                const Rect part = partOf(n, tx, ty);
                std::uint32_t own = start;
                iceSkipDraws(&own, first[n]);
                blurredTile.switchToXY(tx, ty);
                maskTile.switchToXY(tx, ty);
                iceTile.switchToXY(tx, ty);
                coverageTile.switchToXY(tx, ty);
                tintTile.switchToXY(tx, ty);
                const float* b = blurredTile.ptr<float>();
                const std::uint8_t* m = maskTile.ptr<std::uint8_t>();
                float* ice = iceTile.ptr<float>();
                float* cov = coverageTile.ptr<float>();
                float* tint = tintTile.ptr<float>();
                for (int y = part.top; y < part.bottom; ++y)
                    for (int x = part.left; x < part.right; ++x) {
                        const int i = at(x, y);
                        const float xv = ice[i], yv = b[i];
                        const float s = ((((xv - yv) * relief + xv - 0.5f) * contrast + 0.5f) * gain);
                        ice[i] = std::clamp(s, 0.f, 1.f);
                        cov[i] = m[i] != 0 ? iceDraw(&own) : 0.f;
                        tint[i] = 2.f * iceDraw(&own) - 1.f;
                    }
                ++done;
                if (reports)
                    report();
            }
        },
        1, workers);
    report();
    *seed = start;
    iceSkipDraws(seed, first[tiles]);
}

void iceScreenPass(const DataChannel& ice, const DataChannel& fir, const DataChannel& star, DataChannel& height,
                   const Rect& rect, unsigned threads, ProgressData* progress)
{
    if (rect.isEmpty())
        return;
    // Each element on its own: the tiles go to the workers in turns.
    tilesInTurns(rect, threads, [&](const auto& eachTile) {
        DataChannel::TileReadOnly iceTile(&ice), firTile(&fir), starTile(&star);
        DataChannel::TileReadWrite out(&height);
        eachTile([&](int tx, int ty, const Rect& part) {
            // Cancelled: the remaining tiles are passed over (the caller
            // drops the layer).
            if (progress && progress->isCanceled())
                return;
            iceTile.switchToXY(tx, ty);
            firTile.switchToXY(tx, ty);
            starTile.switchToXY(tx, ty);
            out.switchToXY(tx, ty);
            const float* a = iceTile.ptr<float>();
            const float* b = firTile.ptr<float>();
            const float* c = starTile.ptr<float>();
            float* h = out.ptr<float>();
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x) {
                    const int i = at(x, y);
                    const float s = a[i] + b[i] - a[i] * b[i];
                    h[i] = s + c[i] - s * c[i];
                }
            if (progress)
                progress->step();
        });
    });
}

std::int64_t iceScreenSteps(const Rect& rect)
{
    if (rect.isEmpty())
        return 0;
    const TileRange t = tileRange(rect);
    return std::int64_t(t.x1 - t.x0) * std::int64_t(t.y1 - t.y0);
}

IceShadeConstants iceShadeConstants(const IceValues& v)
{
    IceShadeConstants k;
    k.normalScale = float(v.flatness) * 1.5f / 100.f;
    k.shadeGain = float(v.shadeStrength) / 50.f;
    k.glareGain = float(v.glare) / 50.f;
    k.neutral = 1.f - float(v.shadeLevel) / 100.f;
    const float a = float(double(v.azimuth) * 3.141592653589793 / 180.0);
    const float elevation = (1.f - float(v.parallel) / 100.f) * 90.f;
    const float e = float(double(elevation) * 3.141592653589793 / 180.0);
    k.light[0] = std::sin(e) * std::cos(a);
    k.light[1] = std::sin(e) * std::sin(a);
    k.light[2] = std::cos(e);
    return k;
}

namespace {

template <class T>
struct ElementMax
{
    static constexpr float value = 1.f;
};
template <>
struct ElementMax<std::uint8_t>
{
    static constexpr float value = 255.f;
};
template <>
struct ElementMax<std::uint16_t>
{
    static constexpr float value = 65535.f;
};

template <class T>
T store(float v)
{
    if constexpr (std::is_floating_point_v<T>)
        return v;
    else
        return T(v < 0.f ? int(v - 0.5f) : int(v + 0.5f));
}

float channelOf(std::uint32_t argb, int i) { return float((argb >> (16 - 8 * i)) & 0xFFu); }

} // namespace

template <class T>
void iceShadePass(const IceShadeInputs& in, const IceValues& v, const Rect& rect, ProgressData* progress,
                  unsigned threads)
{
    constexpr float M = ElementMax<T>::value;
    const IceShadeConstants k0 = iceShadeConstants(v);
    const float Lx = k0.light[0], Ly = k0.light[1], Lz = k0.light[2];
    const float pull = 0.2f;
    const int width = in.result[0]->width(), height = in.result[0]->height();
    const int centreX = width / 2, centreY = height / 2;
    float iceColour[3], firColour[3], starColour[3];
    for (int i = 0; i < 3; ++i) {
        iceColour[i] = channelOf(v.iceColor, i) * M / 255.f;
        firColour[i] = channelOf(v.firColor, i) / 255.f;
        starColour[i] = channelOf(v.starColor, i) * M / 255.f;
    }
    auto strength = [](float coverage) { return std::clamp((std::sqrt(coverage) - 0.55f) * 3.1f + 0.5f, 0.f, 1.f); };
    ProgressStage stage(progress);
    if (rect.isEmpty())
        return;
    const TileRange range = tileRange(rect);
    if (progress)
        progress->setStepCount(std::int32_t((range.x1 - range.x0) * (range.y1 - range.y0)));
    // Elements are independent: the rows of tiles go to the workers in
    // turns, each worker with accessors and sampling caches of its own (a
    // row keeps the samples of neighbouring tiles in those caches).
    auto tileRows = [&](auto& take) {
        DataChannel::TileReadOnly hTile(in.height), iceTile(in.iceLayer), firTile(in.firLayer), starTile(in.starLayer),
            gxTile(in.gradientX), gyTile(in.gradientY), covTile(in.coverage), tintTile(in.tintNoise);
        DataChannel::TileReadWrite outTile[4];
        for (int c = 0; c < 4; ++c)
            if (in.result[c])
                outTile[c].reset(in.result[c]);
        TileReadCache<T> red(in.source[0]), green(in.source[1]), blue(in.source[2]);
        TileReadCache<T>* sources[3] = {&red, &green, &blue};
        auto shadeTile = [&](int tx, int ty, const Rect& part) {
            // A tile without strength anywhere stays as it is: neither read nor
            // written, so the result keeps sharing the source's tile.
            covTile.switchToXY(tx, ty);
            const float* coverageOf = covTile.ptr<float>();
            bool any = false;
            for (int py = part.top; py < part.bottom && !any; ++py)
                for (int px = part.left; px < part.right && !any; ++px)
                    any = strength(coverageOf[at(px, py)]) != 0.f;
            if (!any)
                return;
            for (DataChannel::TileReadOnly* t : {&hTile, &iceTile, &firTile, &starTile, &gxTile, &gyTile, &tintTile})
                t->switchToXY(tx, ty);
            for (int c = 0; c < 4; ++c)
                if (in.result[c])
                    outTile[c].switchToXY(tx, ty);
            const float* H = hTile.ptr<float>();
            const float* ICE = iceTile.ptr<float>();
            const float* FIR = firTile.ptr<float>();
            const float* STAR = starTile.ptr<float>();
            const float* GX = gxTile.ptr<float>();
            const float* GY = gyTile.ptr<float>();
            const float* COV = covTile.ptr<float>();
            const float* TINT = tintTile.ptr<float>();
            T* out[4];
            for (int c = 0; c < 4; ++c)
                out[c] = in.result[c] ? outTile[c].template ptr<T>() : nullptr;
            for (int py = part.top; py < part.bottom; ++py)
                for (int px = part.left; px < part.right; ++px) {
                    const int i = at(px, py);
                    const float k = strength(COV[i]);
                    if (k == 0.f)
                        continue;
                    float nx = GX[i], ny = GY[i], nz = H[i] * k0.normalScale;
                    float len = std::sqrt((nx * nx + ny * ny) + nz * nz);
                    if (!(len > 0.f))
                        len = 1.f;
                    nx /= len;
                    ny /= len;
                    nz /= len;
                    const float d = (nx * Lx + ny * Ly) + nz * Lz;
                    const float shade = d > k0.neutral ? std::min(2.f, 1.f + k0.shadeGain * k * (d - k0.neutral))
                                                       : std::max(0.f, 1.f - k0.shadeGain * k * (k0.neutral - d));
                    const float a = ICE[i] * k, b = FIR[i] * k, c = STAR[i] * k;
                    const float alpha0 = out[3] ? float(out[3][i]) / M : 1.f;
                    const float s1 = a + b - a * b;
                    const float s2 = s1 + c - s1 * c;
                    const float alpha = s2 + alpha0 - alpha0 * s2;
                    if (!(alpha > 0.f))
                        continue;
                    const float rz = 2.f * d * nz - Lz;
                    const float kr = k * rz;
                    float divisor = 1.f;
                    if (kr > 0.f) {
                        // The sixteenth power by squaring in double precision:
                        // the same on every platform, unlike a library pow.
                        double p = double(kr) * double(kr);
                        p *= p;
                        p *= p;
                        p *= p;
                        const float g = k0.glareGain * float(p);
                        if (g >= 0.f)
                            divisor = 1.f - std::min(0.99999f, g);
                    }
                    // Pulled towards the centre by the light; images of one
                    // element across sample that element alone.
                    auto corner = [&](int p, int centre, int size, int& i0, int& i1, float& f) {
                        float q = float(p) + k * (pull * (d * float(centre - p)));
                        q = std::clamp(q, 0.f, float(size - 1));
                        i0 = std::min(int(q), std::max(size - 2, 0));
                        i1 = std::min(i0 + 1, size - 1);
                        f = size > 1 ? q - float(i0) : 0.f;
                    };
                    int ix, ix1, iy, iy1;
                    float fx, fy;
                    corner(px, centreX, width, ix, ix1, fx);
                    corner(py, centreY, height, iy, iy1, fy);
                    const float t = TINT[i] * 0.66f;
                    // The four corners usually share a tile: one lookup then.
                    const bool oneTile = ix1 == ix + 1 && iy1 == iy + 1 && (ix & 63) != 63 && (iy & 63) != 63;
                    for (int ch = 0; ch < 3; ++ch) {
                        TileReadCache<T>& src = *sources[ch];
                        const T* s00 = src.at(ix, iy);
                        const T* s10 = oneTile ? s00 + 1 : src.at(ix1, iy);
                        const T* s01 = oneTile ? s00 + 64 : src.at(ix, iy1);
                        const T* s11 = oneTile ? s00 + 65 : src.at(ix1, iy1);
                        float S = float(*s00) * (1.f - fx) * (1.f - fy);
                        S += float(*s10) * fx * (1.f - fy);
                        S += float(*s01) * (1.f - fx) * fy;
                        S += float(*s11) * fx * fy;
                        const float w = std::clamp(firColour[ch] + t, 0.f, 1.f);
                        const float numerator = S * (1.f - s2) * alpha0 + starColour[ch] * c +
                                                (w * b * M + iceColour[ch] * a * (1.f - b)) * (1.f - c);
                        const float value = std::clamp((numerator / alpha) * (shade / divisor), 0.f, M);
                        out[ch][i] = store<T>(value);
                    }
                    if (out[3])
                        out[3][i] = store<T>(alpha * M);
                }
        };
        for (std::uint32_t ty; take(ty);)
            for (std::uint32_t tx = range.x0; tx < range.x1; ++tx) {
                if (progress)
                    progress->step();
                const Rect part =
                    Rect(int(tx) * 64, int(ty) * 64, int(tx) * 64 + 64, int(ty) * 64 + 64).intersected(rect);
                if (!part.isEmpty())
                    shadeTile(int(tx), int(ty), part);
                if (canceled(progress))
                    return;
            }
    };
    iceInTurns(range.y0, range.y1, threads, tileRows);
}

template void iceShadePass<std::uint8_t>(const IceShadeInputs&, const IceValues&, const Rect&, ProgressData*,
                                   unsigned);
template void iceShadePass<std::uint16_t>(const IceShadeInputs&, const IceValues&, const Rect&, ProgressData*,
                                   unsigned);
template void iceShadePass<float>(const IceShadeInputs&, const IceValues&, const Rect&, ProgressData*,
                                   unsigned);

} // namespace Zelto::Document::Filters
