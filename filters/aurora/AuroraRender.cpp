#include "filters/aurora/AuroraRender.h"

#include "filters/render/FloatBlur.h"
#include "filters/render/EffectRandom.h"
#include "filters/render/FloatLayer.h"
#include "filters/render/RenderSupport.h"
#include "filters/tools/ToolFilter.h"
#include "filters/render/ZeroInSteps.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

// Seeds of the two random sequences, restarted at every computation.
constexpr std::uint32_t kCurtainSeed = 101;
constexpr std::uint32_t kSpotSeed = 103;
constexpr float kRandMax = 32767.f;
constexpr int kSpotRowMargin = 40;
// Rows per chunk of the row-parallel passes.
constexpr std::uint32_t kRowChunk = 16;
// Work between two looks at the cancel flag while the curtains are drawn:
// one unit per line, per column visited and per ray pixel. Counted across
// lines, so many short lines answer a cancel as soon as one long line does
// (about a millisecond of drawing).
constexpr std::int64_t kCurtainPollWork = 1 << 15;

struct Band
{
    float centre;
    float weight; // share
    float r, g, b;
};

struct Derived
{
    float s, r, g, b, P, maxH, d, sx, sy, q, glowAmp, base, sg;

    Derived(const AuroraParams& p, int W, int H)
    {
        s = float(std::min(W, H)) / 2000.f;
        const float sum = float(p.FractRed) / 100.f + float(p.FractGreen) / 100.f + float(p.FractBlue) / 100.f;
        r = float(p.FractRed) / 100.f / sum;
        g = float(p.FractGreen) / 100.f / sum;
        b = float(p.FractBlue) / 100.f / sum;
        P = std::pow(10.f, -(4.f + 2.f * float(p.ColorMix) / 100.f));
        maxH = float(p.Len) / 100.f * float(H);
        d = 0.02f * maxH;
        sx = float(p.SigmaX) * s;
        sy = 2.f * float(p.SigmaY) * s;
        q = float(p.Geom) / 400000.f;
        glowAmp = 0.4f * float(p.Glow);
        base = 1.f + float(p.Bright) / 100.f;
        sg = 0.15f * float(p.SigmaXGlow);
    }
};

// Runs fn(y) for every row on up to `threads` workers, one progress step per
// row (when there is a progress); rows after a cancellation are passed over.
// The rows go out kRowChunk at a time to whichever worker is free, so that
// rows of unequal cost still spread evenly. False when cancelled.
template <class Fn>
bool forEachRow(int H, unsigned threads, ProgressData* progress, const Fn& fn)
{
    const std::uint32_t rows = std::uint32_t(std::max(H, 0));
    const std::uint32_t workers =
        rows <= kRowChunk ? 1u : std::min(JobsPool::capFor(threads, JobsPool::maxThreads),
                                          (rows + kRowChunk - 1) / kRowChunk);
    std::atomic<std::uint32_t> next{0};
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t, std::uint32_t) {
            for (std::uint32_t first = next.fetch_add(kRowChunk); first < rows; first = next.fetch_add(kRowChunk))
                for (std::uint32_t y = first; y < std::min(rows, first + kRowChunk); ++y) {
                    if (canceled(progress))
                        return;
                    fn(int(y));
                    if (progress)
                        progress->step();
                }
        },
        1, workers);
    return !canceled(progress);
}

// Bilinear read at a position inside the buffer; on the last row or
// column only along the other axis.
float sampleBilinear(const float* buf, int W, int H, float sx, float sy)
{
    const int x0 = int(sx), y0 = int(sy);
    const float fx = sx - float(x0), fy = sy - float(y0);
    const float* p = buf + std::ptrdiff_t(y0) * W + x0;
    const bool lastX = x0 >= W - 1, lastY = y0 >= H - 1;
    if (lastX && lastY)
        return p[0];
    if (lastX)
        return p[0] + (p[W] - p[0]) * fy;
    if (lastY)
        return p[0] + (p[1] - p[0]) * fx;
    const float top = p[0] + (p[1] - p[0]) * fx;
    const float bottom = p[W] + (p[W + 1] - p[W]) * fx;
    return top + (bottom - top) * fy;
}

// Limits a sample position to 0 .. hi; negative and NaN give 0.
float clampPosition(float v, float hi)
{
    v = std::min(v, hi);
    return v > 0.f ? v : 0.f;
}

// ------------------------------------------------------------------ curtains

struct CurtainTarget
{
    int W, H;
    float *R, *G, *B, *A, *M;
};

// Draws every line's rays; answers the number of pixels written.
// A ray of the curtains: its column and foot, its top row, the steps of it
// that land inside the image, its height and brightness.
struct Ray
{
    std::int64_t px, py, ytop, jFirst, jLast;
    float h, bright;
};

// A batch of rays is drawn once it holds this many rays (bounding the list)
// or this much work (a ray pixel a unit; bounding the time between two
// progress steps, which come only while rays are placed); columns per band
// of the pool.
constexpr std::size_t kRaysPerBatch = 1 << 16;
constexpr std::int64_t kRayBatchWork = 8 * kCurtainPollWork;
constexpr int kRayBandColumns = 16;

// One ray into its column; the pixels it covers.
std::int64_t paintRay(const Ray& ray, const AuroraParams& p, const Derived& k, const CurtainTarget& t)
{
    const std::int64_t px = ray.px, py = ray.py, ytop = ray.ytop;
    const float h = ray.h, bright = ray.bright;
    std::int64_t counted = 0;
    const float fpy = float(py);
    const float cR = fpy - 0.5f * k.r * h;
    const float cG = fpy - (k.r + 0.5f * k.g) * h;
    const float cB = fpy - (k.r + k.g + 0.5f * k.b) * h;
    const Band bands[5] = {
        {cR - k.d, k.r, 1.f, 0.f, 0.f},
        {cR + k.d, k.r, 1.f, 0.f, 0.f},
        {cG - 4.f * k.d, k.g, 0.f, 1.f, 0.f},
        {cG + 4.f * k.d, k.g, 0.15731649f, 0.8660887f, 0.f},
        {cB, k.b, 0.13089919f, 0.f, 0.87919605f},
    };
    for (std::int64_t j = ray.jFirst; j <= ray.jLast; ++j) {
        const std::int64_t y = ytop + j, tRow = py - j;
        const std::int64_t row = p.ColorInv ? tRow : y;
        float w[5], S = 0.f;
        for (int b = 0; b < 5; ++b) {
            const float z = (float(y) - bands[b].centre) / k.s;
            w[b] = bands[b].weight * auroraExp(-k.P * (z * z));
            S += w[b];
        }
        if (S == 0.f)
            continue;
        float a = (1.f - float(tRow - ytop) / h) * bright;
        a = std::min(std::max(a, 0.f), 1.f);
        if (a == 0.f)
            continue;
        float cr = 0.f, cg = 0.f, cb = 0.f;
        for (int b = 0; b < 5; ++b) {
            cr += bands[b].r * w[b] / S;
            cg += bands[b].g * w[b] / S;
            cb += bands[b].b * w[b] / S;
        }
        const std::size_t idx = std::size_t(row) * std::size_t(t.W) + std::size_t(px);
        const float A0 = t.A[idx];
        t.R[idx] = (t.R[idx] * A0 + cr * a) / (a + A0);
        t.G[idx] = (t.G[idx] * A0 + cg * a) / (a + A0);
        t.B[idx] = (t.B[idx] * A0 + cb * a) / (a + A0);
        t.A[idx] = A0 + a * (1.f - A0);
        t.M[idx] = 1.f;
        ++counted;
    }
    return counted;
}

// A ray writes only its own column, so bands of columns go to the pool,
// each taking its rays in their order: every pixel sees the same sequence
// of compositions however the columns are shared out. The pixels covered.
std::int64_t paintRays(const std::vector<Ray>& rays, const AuroraParams& p, const Derived& k, const CurtainTarget& t,
                       ProgressData* progress, unsigned threads)
{
    if (rays.empty())
        return 0;
    const int bands = (t.W + kRayBandColumns - 1) / kRayBandColumns;
    std::atomic<int> next{0};
    std::atomic<std::int64_t> counted{0};
    JobsPool::parallelFor(
        0, JobsPool::capFor(threads, JobsPool::maxThreads),
        [&](std::uint32_t, std::uint32_t) {
            std::int64_t mine = 0;
            for (int band = next++; band < bands && !canceled(progress); band = next++) {
                const std::int64_t from = std::int64_t(band) * kRayBandColumns, to = from + kRayBandColumns;
                for (const Ray& ray : rays)
                    if (ray.px >= from && ray.px < to)
                        mine += paintRay(ray, p, k, t);
            }
            counted += mine;
        },
        1, threads);
    return counted;
}

std::int64_t drawCurtains(const AuroraParams& p, const Derived& k, const CurtainTarget& t, ProgressData* progress,
                          unsigned threads)
{
    EffectRandom random{kCurtainSeed};
    std::int64_t counted = 0;
    std::vector<Ray> rays;
    std::int64_t batchWork = 0;
    // A progress step at every look; the count is the most work the lines
    // can take (a column of at most the ray's height per point inside the
    // image), so the bar moves on even when most rays are short.
    DataStorage::ProgressStage stage(progress);
    if (progress) {
        std::int64_t most = 0;
        for (const Trunk& line : p.trunks) {
            const std::int64_t points = std::max(std::llabs(std::int64_t(line.x2) - line.x1),
                                                 std::llabs(std::int64_t(line.y2) - line.y1)) + 1;
            most += std::min<std::int64_t>(points, t.W) * (std::int64_t(k.maxH) + 2) + 1;
        }
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(most / kCurtainPollWork + 1, 0x7FFFFFFF)));
    }
    // Work left before the next look; the first look comes before any work.
    std::int64_t budget = 0;
    const auto stopAfter = [&](std::int64_t work) {
        budget -= work;
        if (budget > 0)
            return false;
        budget = kCurtainPollWork;
        if (progress)
            progress->step();
        return canceled(progress);
    };
    for (const Trunk& line : p.trunks) {
        if (stopAfter(1))
            return counted;
        if (line.x1 == line.x2 && line.y1 == line.y2)
            continue;
        const std::int64_t dx = std::int64_t(line.x2) - line.x1, dy = std::int64_t(line.y2) - line.y1;
        const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
        // i x d needs more than 64 bits for lines across the whole int range.
        const auto along = [n](std::int32_t from, std::int64_t d, std::int64_t i) {
            return from + std::int64_t((__int128(i) * d) / n);
        };
        // The columns inside the image form one run of i (px is monotonic);
        // the points outside it take no random numbers, so they are skipped.
        const auto inside = [&](std::int64_t i) {
            const std::int64_t px = along(line.x1, dx, i);
            return px >= 0 && px < t.W;
        };
        const auto firstWhere = [&](std::int64_t lo, std::int64_t hi, auto pred) {
            while (lo < hi) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                if (pred(mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        // Before the run px lies on the side where the line starts.
        const bool startsLeft = dx >= 0;
        const std::int64_t begin = firstWhere(0, n, [&](std::int64_t i) {
            const std::int64_t px = along(line.x1, dx, i);
            return startsLeft ? px >= 0 : px < t.W;
        });
        const std::int64_t end = firstWhere(begin, n, [&](std::int64_t i) { return !inside(i); });
        for (std::int64_t i = begin; i < end; ++i) {
            if (stopAfter(1))
                return counted;
            const std::int64_t px = along(line.x1, dx, i);
            const std::int64_t py = along(line.y1, dy, i);
            if (px < 0 || px >= t.W)
                continue;
            const int r1 = random.draw(), r2 = random.draw();
            const float h = (float(r1) / kRandMax * 0.7f + 0.3f) * k.maxH;
            const float bright = float(r2) / kRandMax * 0.5f + 0.5f;
            std::int64_t ytop = roundAwayWide(double(float(py) - h));
            if (ytop <= 0)
                ytop = 0;
            if (py < ytop)
                continue;
            // Only the rows that land inside the image are walked; the others
            // draw nothing and take no random numbers.
            std::int64_t jFirst = 0, jLast = py - ytop;
            if (p.ColorInv) {
                jFirst = std::max<std::int64_t>(jFirst, py - (t.H - 1));
                jLast = std::min<std::int64_t>(jLast, py);
            } else {
                jFirst = std::max<std::int64_t>(jFirst, -ytop);
                jLast = std::min<std::int64_t>(jLast, t.H - 1 - ytop);
            }
            budget -= std::max<std::int64_t>(jLast - jFirst + 1, 0);
            if (jFirst > jLast)
                continue;
            rays.push_back({px, py, ytop, jFirst, jLast, h, bright});
            batchWork += jLast - jFirst + 1;
            if (rays.size() >= kRaysPerBatch || batchWork >= kRayBatchWork) {
                counted += paintRays(rays, p, k, t, progress, threads);
                rays.clear();
                batchWork = 0;
            }
        }
    }
    return counted + paintRays(rays, p, k, t, progress, threads);
}

// ------------------------------------------------------------------ passes

// A blur's own progress: its steps go on to the render's progress, whose
// cancel flag comes back, so blurs on several threads never share stages.
class ForwardedProgress : public ProgressData
{
public:
    explicit ForwardedProgress(ProgressData* target) : m_target(target) {}
    void step(int32_t n) override
    {
        ProgressData::step(n);
        m_target->step(n);
        if (m_target->isCanceled())
            setCanceled(true);
    }

private:
    ProgressData* m_target;
};

// Shares of smoothCurtains' progress: growing the scratch buffers, the
// blurs and the pass that divides by the weights.
constexpr double kSmoothGrowShare = 0.05, kSmoothBlurShare = 0.75, kSmoothDivideShare = 0.2;

bool smoothCurtains(AuroraCache& c, const Derived& k, int W, int H, ProgressData* progress, unsigned threads)
{
    std::vector<float>* buffers[4] = {&c.R, &c.G, &c.B, &c.M};
    const bool blurred = k.sx > 0.f || k.sy > 0.f;
    DataStorage::ProgressStage whole(progress);
    if (blurred && JobsPool::capFor(threads, JobsPool::maxThreads) > 1) {
        // The four buffers are smoothed side by side, each with a scratch.
        std::vector<float>* scratch[4] = {&c.T, &c.blurScratch[0], &c.blurScratch[1], &c.blurScratch[2]};
        const std::size_t n = std::size_t(W) * std::size_t(H);
        if (progress)
            progress->nextStep(kSmoothGrowShare);
        {
            DataStorage::ProgressStage growing(progress);
            if (progress)
                progress->setStepCount(4 * zeroSteps(n));
            for (std::vector<float>* s : scratch)
                if (s->size() < n && !growInSteps(*s, n, progress))
                    return false;
        }
        if (progress)
            progress->nextStep(kSmoothBlurShare);
        DataStorage::ProgressStage stage(progress);
        if (progress)
            progress->setStepCount(4 * ((k.sx > 0.f ? H : 0) + (k.sy > 0.f ? W : 0)));
        JobsPool::parallelFor(
            0, 4,
            [&](std::uint32_t first, std::uint32_t last) {
                for (std::uint32_t i = first; i < last; ++i) {
                    float* buf = buffers[i]->data();
                    if (progress) {
                        ForwardedProgress own(progress);
                        blurFloatBuffer(W, H, buf, W, buf, W, k.sx, k.sy, scratch[i]->data(), &own, true);
                    } else {
                        blurFloatBuffer(W, H, buf, W, buf, W, k.sx, k.sy, scratch[i]->data(), nullptr, true);
                    }
                }
            },
            1, threads);
        if (canceled(progress))
            return false;
    } else if (blurred) {
        if (progress)
            progress->nextStep(kSmoothGrowShare + kSmoothBlurShare);
        DataStorage::ProgressStage stage(progress);
        for (std::vector<float>* buf : buffers) {
            if (progress)
                progress->nextStep(0.25);
            blurFloatBuffer(W, H, buf->data(), W, buf->data(), W, k.sx, k.sy, c.T.data(), progress, true);
            if (canceled(progress))
                return false;
        }
    }
    if (progress) {
        progress->nextStep(blurred ? kSmoothDivideShare : 1.0);
        progress->setStepCount(H);
    }
    return forEachRow(H, threads, progress, [&](int y) {
        const std::size_t end = std::size_t(y + 1) * std::size_t(W);
        for (std::size_t i = std::size_t(y) * std::size_t(W); i < end; ++i) {
            const float m = c.M[i];
            if (m > 0.00001f) {
                c.R[i] = std::min(std::max(c.R[i] / m, 0.f), 1.f);
                c.G[i] = std::min(std::max(c.G[i] / m, 0.f), 1.f);
                c.B[i] = std::min(std::max(c.B[i] / m, 0.f), 1.f);
            }
            c.A[i] = m;
        }
    });
}

struct Warp
{
    float cx, cy;
    float ky[3], kx[3];
    bool quadratic; // first pass: dx², dx dy, dy²; second: dx, dx dy, dy
};

bool deform(AuroraCache& c, const Derived& k, int W, int H, ProgressData* progress, unsigned threads)
{
    const Warp warps[2] = {
        {float(30923 % W), float(28615 % H), {0.9570299387f, -0.2452772856f, 0.1662343740f},
         {-0.9773552418f, 0.3863338232f, -0.4888149500f}, true},
        {float(23146 % W), float(14934 % H), {0.9893795252f, 0.8972747326f, 0.0277413130f},
         {0.4321726561f, 0.5931272507f, 0.4365062714f}, false},
    };
    const float maxX = float(W) - 1.01f, maxY = float(H) - 1.01f;
    if (progress)
        progress->setStepCount(8 * H);
    for (std::vector<float>* channel : {&c.R, &c.G, &c.B, &c.A}) {
        for (const Warp& w : warps) {
            const float* from = w.quadratic ? channel->data() : c.T.data();
            float* to = w.quadratic ? c.T.data() : channel->data();
            const bool ok = forEachRow(H, threads, progress, [&](int y) {
                const float dy = float(y) - w.cy;
                float* out = to + std::ptrdiff_t(y) * W;
                for (int x = 0; x < W; ++x) {
                    const float dx = float(x) - w.cx;
                    float oy, ox;
                    if (w.quadratic) {
                        oy = float(y) + k.q * (w.ky[0] * dx * dx + w.ky[1] * dx * dy + w.ky[2] * dy * dy);
                        ox = float(x) + k.q * (w.kx[0] * dx * dx + w.kx[1] * dx * dy + w.kx[2] * dy * dy);
                    } else {
                        oy = float(y) + k.q * (w.ky[0] * dx + w.ky[1] * dx * dy + w.ky[2] * dy);
                        ox = float(x) + k.q * (w.kx[0] * dx + w.kx[1] * dx * dy + w.kx[2] * dy);
                    }
                    out[x] = sampleBilinear(from, W, H, clampPosition(ox, maxX), clampPosition(oy, maxY));
                }
            });
            if (!ok)
                return false;
        }
    }
    return true;
}

bool makeSpotMap(AuroraCache& c, const AuroraParams& p, const Derived& k, int W, int H, ProgressData* progress,
                 unsigned threads)
{
    const AuroraSpotGrid grid = auroraSpotGrid(W, H, p.Rate, p.SigmaXGlow);
    const std::int64_t cells = grid.columns() * grid.rows();
    growAuroraBuffer(c.M, cells, false);
    growAuroraBuffer(c.T, std::max<std::int64_t>(cells, std::int64_t(W) * H), false);
    const int GW = int(grid.columns()), GH = int(grid.rows());

    DataStorage::ProgressStage stage(progress);
    if (progress) {
        progress->nextStep(0.1);
        progress->setStepCount(GH);
    }
    EffectRandom random{kSpotSeed};
    for (int y = 0; y < GH; ++y) {
        float* row = c.M.data() + std::ptrdiff_t(y) * GW;
        for (int x = 0; x < GW; ++x)
            row[x] = (2.f * float(random.draw()) / kRandMax - 1.f) * k.glowAmp + k.base;
        if (progress)
            progress->step();
        if (canceled(progress))
            return false;
    }
    if (progress)
        progress->nextStep(0.7);
    blurFloatBuffer(GW, GH, c.M.data(), GW, c.M.data(), GW, k.sg, float(kSpotRowMargin), c.T.data(), progress,
                    false);
    if (canceled(progress))
        return false;
    if (progress) {
        progress->nextStep(0.2);
        progress->setStepCount(H);
    }
    const float gw = float(grid.gw), gh = float(grid.gh), m = float(grid.m);
    return forEachRow(H, threads, progress, [&](int y) {
        const float gy = float(y) * gh / float(H) + float(kSpotRowMargin);
        float* out = c.T.data() + std::ptrdiff_t(y) * W;
        for (int x = 0; x < W; ++x)
            out[x] = sampleBilinear(c.M.data(), GW, GH, float(x) * gw / float(W) + m, gy);
    });
}

float labF(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; }
float labInverse(float v)
{
    const float cube = v * v * v;
    return cube > 0.008856f ? cube : (v - 16.f / 116.f) / 7.787f;
}
float toLinear(float v) { return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f; }
float toSrgb(float v) { return v > 0.0031308f ? 1.055f * std::pow(v, 1.f / 2.4f) - 0.055f : 12.92f * v; }
float unit(float v) { return std::min(std::max(v, 0.f), 1.f); }

struct Xyz
{
    float X, Y, Z;
};

Xyz srgbToXyz(float r, float g, float b)
{
    const float R = toLinear(r), G = toLinear(g), B = toLinear(b);
    return {(0.4124f * R + 0.3576f * G + 0.1805f * B) / 0.95047f, 0.2126f * R + 0.7152f * G + 0.0722f * B,
            (0.0193f * R + 0.1192f * G + 0.9505f * B) / 1.08883f};
}

// Final colour pass; box receives the pixels with alpha.
bool applySpots(AuroraCache& c, int W, int H, ProgressData* progress, unsigned threads, Rect& box)
{
    std::vector<int> rowLeft(std::size_t(H), W), rowRight(std::size_t(H), -1);
    const bool ok = forEachRow(H, threads, progress, [&](int y) {
        const std::size_t base = std::size_t(y) * std::size_t(W);
        for (int x = 0; x < W; ++x) {
            const std::size_t i = base + std::size_t(x);
            if (c.A[i] == 0.f)
                continue;
            auroraScaleLightness(c.R[i], c.G[i], c.B[i], c.T[i]);
            rowLeft[std::size_t(y)] = std::min(rowLeft[std::size_t(y)], x);
            rowRight[std::size_t(y)] = x;
        }
    });
    if (!ok)
        return false;
    box = Rect();
    for (int y = 0; y < H; ++y) {
        if (rowRight[std::size_t(y)] < 0)
            continue;
        const Rect r(rowLeft[std::size_t(y)], y, rowRight[std::size_t(y)] + 1, y + 1);
        box = box.isEmpty() ? r : box.united(r);
    }
    return true;
}

// The layer in 16-bit RGBA over the box, converted into the source's format.
bool buildLayer(AuroraCache& c, const PixelPlane& source, const Rect& box, ProgressData* progress,
                unsigned threads)
{
    const int W = source.width();
    if (c.staging.size() != source.size() || c.staging.pixelFormat() != DataStorage::PixelFormat(0x201Cu, DataStorage::ElemU16))
        c.staging = PixelPlane(0x201Cu, DataStorage::ElemU16, source.size());
    PixelPlane& temp = c.staging;
    const std::vector<float>* bufs[4] = {&c.R, &c.G, &c.B, &c.A};
    constexpr double kConvertShare = 0.4;
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->nextStep(1.0 - kConvertShare);
    if (!writeU16Layer(temp, bufs, W, box, progress, threads,
                       [](float v) { return std::uint16_t(v * 65535.f + 0.5f); }))
        return false;
    if (keepOrRemakeLayer(c.layer, source)) {
        // The box is converted over below; clearing only around it keeps
        // the tiles there from being dropped and allocated again.
        Rect around[4];
        const int n = DataStorage::rectSubtract(c.layer.rect(), box, around);
        DataChannel* layerAlpha = c.layer.channelRW(DataStorage::ChannelAlpha);
        for (int i = 0; i < n; ++i)
            layerAlpha->fillRect(around[i], nullptr);
    }
    // A band at a time: converting the whole box of a large picture at once
    // takes longer than a cancel may wait. Every pixel converts alone.
    constexpr int kConvertRows = 256;
    if (progress) {
        progress->nextStep(kConvertShare);
        progress->setStepCount((box.height() + kConvertRows - 1) / kConvertRows);
    }
    for (int top = box.top; top < box.bottom; top += kConvertRows) {
        if (canceled(progress))
            return false;
        const Rect band(box.left, top, box.right, std::min(box.bottom, top + kConvertRows));
        DataStorage::convertPlane(c.layer, temp, band, QPoint(band.left, band.top));
        if (progress)
            progress->step();
    }
    return !canceled(progress);
}

// Computes the layer into the cache; false when cancelled, box empty when
// nothing is visible.
bool computeLayer(AuroraCache& c, const AuroraParams& p, const PixelPlane& source, ProgressData* progress,
                  unsigned threads, Rect& box)
{
    const int W = source.width(), H = source.height();
    const std::int64_t n = std::int64_t(W) * H;
    if (n > kAuroraMaxBufferFloats)
        throw std::bad_alloc();
    const Derived k(p, W, H);
    // Every pass a step of the one stage, weighted by its rough cost at the
    // largest values.
    const double wClear = 0.1, wCurtains = 1.0, wGrow = 0.05, wSmooth = (k.sx > 0.f || k.sy > 0.f) ? 0.5 : 0.1,
                 wDeform = p.Geom > 0 ? 1.0 : 0.0, wSpots = 0.2, wApply = 1.0;
    const double total = wClear + wCurtains + wGrow + wSmooth + wDeform + wSpots + wApply;
    DataStorage::ProgressStage stage(progress);
    const auto next = [&](double weight) {
        if (progress)
            progress->nextStep(weight / total);
    };
    next(wClear);
    {
        // The five buffers of a large picture take tens of milliseconds
        // each to make and clear.
        DataStorage::ProgressStage clearing(progress);
        if (progress)
            progress->setStepCount(5 * zeroSteps(std::size_t(n)));
        for (std::vector<float>* buf : {&c.R, &c.G, &c.B, &c.A, &c.M})
            if (!zeroInSteps(*buf, std::size_t(n), progress))
                return false;
    }
    box = Rect();
    next(wCurtains);
    const std::int64_t drawn = drawCurtains(p, k, {W, H, c.R.data(), c.G.data(), c.B.data(), c.A.data(), c.M.data()},
                                            progress, threads);
    if (canceled(progress))
        return false;
    if (drawn == 0)
        return true;

    next(wGrow);
    {
        DataStorage::ProgressStage growing(progress);
        if (progress)
            progress->setStepCount(zeroSteps(std::size_t(n)));
        if (!growInSteps(c.T, std::size_t(n), progress))
            return false;
    }
    next(wSmooth);
    if (!smoothCurtains(c, k, W, H, progress, threads))
        return false;
    if (p.Geom > 0) {
        next(wDeform);
        if (!deform(c, k, W, H, progress, threads))
            return false;
    }
    next(wSpots);
    if (!makeSpotMap(c, p, k, W, H, progress, threads))
        return false;
    next(wApply);
    if (progress)
        progress->setStepCount(H);
    return applySpots(c, W, H, progress, threads, box);
}

void copySource(PixelPlane& result, const PixelPlane& source)
{
    DataStorage::copyPlane(result, source, DataStorage::kAllChannelsMask, source.rect(), QPoint(0, 0));
}

} // namespace

AuroraSpotGrid auroraSpotGrid(std::int32_t width, std::int32_t height, std::int32_t rate, std::int32_t sigmaXGlow)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    rate = std::max(rate, 1);
    const float s = float(std::min(width, height)) / 2000.f;
    const float cell = float(rate) * s;
    const float sg = 0.15f * float(sigmaXGlow);
    AuroraSpotGrid g;
    g.m = roundAwayWide(double(2.f * sg));
    g.gw = std::max<std::int64_t>(roundAwayWide(double(float(width) / cell)), 10);
    g.gh = std::max<std::int64_t>(roundAwayWide(double(float(height) / cell)), 10);
    // The short side always gets about 2000 / Rate cells; only the long side
    // of a thin picture can run away. It is cut back until the grid holds
    // no more cells than the picture or the cap, whichever is larger.
    const std::int64_t limit = std::max(std::int64_t(width) * height, kAuroraSpotGridCells);
    if (g.columns() * g.rows() > limit) {
        if (g.gw >= g.gh)
            g.gw = std::max<std::int64_t>(limit / g.rows() - g.m, 10);
        else
            g.gh = std::max<std::int64_t>(limit / g.columns() - 40, 10);
    }
    return g;
}

void growAuroraBuffer(std::vector<float>& v, std::int64_t count, bool exact)
{
    if (count < 0 || count > kAuroraMaxBufferFloats)
        throw std::bad_alloc();
    if (exact || std::int64_t(v.size()) < count)
        v.resize(std::size_t(count));
}

float auroraLightness(float r, float g, float b)
{
    return 116.f * labF(srgbToXyz(r, g, b).Y) - 16.f;
}

void auroraScaleLightness(float& r, float& g, float& b, float v)
{
    if (v < 1.f)
        v = (3.f - v) / (4.f - 2.f * v);
    const Xyz xyz = srgbToXyz(r, g, b);
    const float fX = labF(xyz.X), fY = labF(xyz.Y), fZ = labF(xyz.Z);
    const float L = v * (116.f * fY - 16.f);
    const float fy = (L + 16.f) / 116.f;
    const float fx = fy + (fX - fY), fz = fy - (fY - fZ);
    const float X = 0.95047f * labInverse(fx), Y = labInverse(fy), Z = 1.08883f * labInverse(fz);
    r = unit(toSrgb(3.2406f * X - 1.5372f * Y - 0.4986f * Z));
    g = unit(toSrgb(-0.9689f * X + 1.8758f * Y + 0.0415f * Z));
    b = unit(toSrgb(0.0557f * X - 0.2040f * Y + 1.0570f * Z));
}

AuroraOutcome renderAurora(AuroraParams& params, const PixelPlane& source, PixelPlane& result, AuroraCache& cache,
                           ProgressData* progress, unsigned threads)
{
    params.validate();
    if (params.trunks.empty()) {
        copySource(result, source);
        return AuroraOutcome::SourceCopied;
    }
    AuroraParams key = params;
    key.Deg = 100;
    key.BlendMode = 0;

    DataStorage::ProgressStage stage(progress);
    if (!cache.valid(key)) {
        cache.rect = Rect();
        if (progress)
            progress->nextStep(0.8);
        Rect box;
        if (!computeLayer(cache, params, source, progress, threads, box))
            return AuroraOutcome::Cancelled;
        if (box.isEmpty()) {
            copySource(result, source);
            return AuroraOutcome::SourceCopied;
        }
        if (progress)
            progress->nextStep(0.1);
        if (!buildLayer(cache, source, box, progress, threads))
            return AuroraOutcome::Cancelled;
        cache.rect = box;
        cache.key = key;
        if (progress)
            progress->nextStep(0.1);
    } else if (progress) {
        progress->nextStep(0.1 / 0.2);
    }
    copySource(result, source);
    ToolFilter::BlendLayerWithMode(DataStorage::RectSet(cache.rect), params.BlendMode, cache.layer, source, result,
                                   progress, float(params.Deg) / 100.f);
    return AuroraOutcome::Composed;
}

} // namespace Zelto::Document::Filters
