#include "filters/fire/FireRender.h"

#include "filters/fire/FireMergeLanes.h"

#include "filters/render/EffectRandom.h"
#include "filters/render/FloatBlur.h"
#include "filters/render/RenderSupport.h"
#include "filters/render/ZeroInSteps.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"
#include "datastorage/region/RegionOps.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

// The field computation restarts its generator here every time, so the same
// mask and values give the same fire.
constexpr std::uint32_t kFireSeed = 0;
constexpr float kRandMax = 32767.f;
constexpr float kLongSide = 500.f;
// Heat below this leaves the pixel as it is.
constexpr float kMinHeat = 0.0001f;
// Tries for a flame's base point before the next painted sample is taken:
// pairs of 15-bit draws need not reach every painted sample of a sparse
// mask.
constexpr int kBaseTries = 1 << 22;
// Field rows per chunk of the warp sampling.
constexpr std::uint32_t kWarpChunkRows = 32;
// Field rows a worker takes at a time when merging flames.
constexpr int kMergeRows = 4;
// Columns per block of the hit search's noise spreads; a row of at most
// 500 working samples has at most 32 blocks, one bit each.
constexpr int kSpanBlock = 16;
static_assert((int(kLongSide) + kSpanBlock - 1) / kSpanBlock <= 32, "one bit per block of a row");
// Flames shaped side by side per worker before they are merged.
constexpr int kFlamesPerWorker = 16;
// Field rows per progress step of the warp sampling.
constexpr int kWarpRows = 16;


int roundAway(float v) { return int(v < 0.f ? v - 0.5f : v + 0.5f); }

float unitRandom(EffectRandom& rng) { return float(rng.draw()) / kRandMax; }

float limit(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The weights of fractions fu, fv over p[0], p[1], p[w] and p[w + 1].
float bilinearAt(const float* p, std::ptrdiff_t w, float fu, float fv)
{
    return p[0] * (1.f - fu) * (1.f - fv) + p[1] * fu * (1.f - fv) + p[w] * (1.f - fu) * fv + p[w + 1] * fu * fv;
}

// Bilinear read of a w-wide array at 0 <= u <= w - 1.01, 0 <= v <= h - 1.01.
float bilinear(const float* g, int w, float u, float v)
{
    const int i = int(u), j = int(v);
    return bilinearAt(g + std::ptrdiff_t(j) * w + i, w, u - float(i), v - float(j));
}

// The flames' own softening: the recursive Gaussian in single precision
// with lines continued by their end samples and no tail, down to the
// smallest deviations.
struct FlameBlur
{
    float g, b1, b2, b3;

    explicit FlameBlur(float sigma)
    {
        const RecursiveGaussTaps t = recursiveGaussTaps(sigma);
        b1 = t.b1;
        b2 = t.b2;
        b3 = t.b3;
        g = 1.f - b1 - b2 - b3;
    }

    // The same filter down each of `columns` columns of an n-row block at
    // once (rows packed `columns` apart): every column's arithmetic as
    // run() does it, the columns side by side in the inner loops. n >= 4;
    // z holds n x columns floats; the result replaces in.
    void runColumns(float* in, int columns, int n, float* z) const
    {
        const auto row = [columns](float* a, int r) { return a + std::ptrdiff_t(r) * columns; };
        const float g1 = 1.f - g, b23 = b2 + b3;
        {
            const float* x0 = row(in, 0);
            const float* x1 = row(in, 1);
            const float* x2 = row(in, 2);
            float* z0 = row(z, 0);
            float* z1 = row(z, 1);
            float* z2 = row(z, 2);
            for (int c = 0; c < columns; ++c) {
                z0[c] = x0[c];
                z1[c] = g * x1[c] + g1 * z0[c];
                z2[c] = g * x2[c] + b1 * z1[c] + b23 * z0[c];
            }
        }
        for (int i = 3; i < n; ++i) {
            const float* x = row(in, i);
            const float* za = row(z, i - 1);
            const float* zb = row(z, i - 2);
            const float* zc = row(z, i - 3);
            float* zi = row(z, i);
            for (int c = 0; c < columns; ++c)
                zi[c] = g * x[c] + b1 * za[c] + b2 * zb[c] + b3 * zc[c];
        }
        {
            float* y0 = row(in, n - 1);
            float* y1 = row(in, n - 2);
            float* y2 = row(in, n - 3);
            const float* z0 = row(z, n - 1);
            const float* z1 = row(z, n - 2);
            const float* z2 = row(z, n - 3);
            for (int c = 0; c < columns; ++c) {
                y0[c] = z0[c];
                y1[c] = g * z1[c] + g1 * y0[c];
                y2[c] = g * z2[c] + b1 * y1[c] + b23 * y0[c];
            }
        }
        for (int i = n - 4; i >= 0; --i) {
            const float* zi = row(z, i);
            const float* ya = row(in, i + 1);
            const float* yb = row(in, i + 2);
            const float* yc = row(in, i + 3);
            float* yi = row(in, i);
            for (int c = 0; c < columns; ++c)
                yi[c] = g * zi[c] + b1 * ya[c] + b2 * yb[c] + b3 * yc[c];
        }
    }

    // n >= 4; z and y hold n floats, y receives the result.
    void run(const float* in, std::ptrdiff_t step, int n, float* z, float* y) const
    {
        z[0] = in[0];
        z[1] = g * in[step] + (1.f - g) * z[0];
        z[2] = g * in[2 * step] + b1 * z[1] + (b2 + b3) * z[0];
        for (int i = 3; i < n; ++i)
            z[i] = g * in[i * step] + b1 * z[i - 1] + b2 * z[i - 2] + b3 * z[i - 3];
        y[n - 1] = z[n - 1];
        y[n - 2] = g * z[n - 2] + (1.f - g) * y[n - 1];
        y[n - 3] = g * z[n - 3] + b1 * y[n - 2] + (b2 + b3) * y[n - 1];
        for (int i = n - 4; i >= 0; --i)
            y[i] = g * z[i] + b1 * y[i + 1] + b2 * y[i + 2] + b3 * y[i + 3];
    }
};

// A span [a, b) of at least 4 inside [0, size), size >= 4.
void atLeastFour(int& a, int& b)
{
    if (b - a >= 4)
        return;
    if (b >= 4) {
        a = b - 4;
    } else {
        a = 0;
        b = 4;
    }
}

// What the generator decides for one flame. The draws are taken in flame
// order on the calling thread; the rest of the flame follows from these
// values and the shared noise, so it can be shaped on any worker.
struct FlamePlan
{
    int bx = 0, by = 0;
    float hw = 0.f, ht = 0.f;
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::uint32_t shapeState = 0; // before the shape's draws
    float sx = 0.f, sy = 0.f;
    float px = 0.f, py = 0.f;
    Rect blur;
};

// One shaped flame and the field box it updates.
struct FlameShape
{
    FlamePlan plan;
    float A0 = 0.f, B0 = 0.f;
    // D over the blur rectangle with a border of zeros all round (stride
    // blur width + 2): every sample that reads it reads what the whole
    // working array, 0 outside the blur rectangle, would hold.
    std::vector<float> d;
    int stride = 0;
    int fl = 0, ft = 0, fr = 0, fb = 0; // empty when fl >= fr

    bool touches(int fy) const { return fl < fr && fy >= ft && fy < fb; }
    // D at working element (c, j) of the blur rectangle or its border.
    float& at(int c, int j)
    {
        return d[std::size_t(j - plan.blur.top + 1) * std::size_t(stride) + std::size_t(c - plan.blur.left + 1)];
    }
};

// The blur's intermediate and line arrays, one set per worker.
struct BlurScratch
{
    std::vector<float> c, z, y;
};

struct Simulation
{
    const FireParams& p;
    const FireGeometry& geo;
    int w, h;
    std::vector<std::uint8_t> M;
    std::vector<float> A, B, C, F;
    std::vector<std::int32_t> paintedIndex; // for base points that the draws miss
    EffectRandom rng;
    // Spread of the smoothed noise.
    float aMin = 0.f, aMax = 0.f, bMin = 0.f, bMax = 0.f;
    // Its spread over each block of kSpanBlock columns of each row.
    int spanBlocks = 0;
    std::vector<float> aLo, aHi, bLo, bHi;

    unsigned threads;
    // The merge's vector form may run.
    bool lanes;

    Simulation(const FireParams& params, const FireGeometry& g, unsigned threadCap)
        : p(params), geo(g), w(g.w), h(g.h), threads(threadCap), lanes(fireMergeLanesAvailable())
    {
    }

    // The noise sampled at every field element, the same for every flame;
    // left empty for fields too large to hold it twice more.
    std::vector<float> warpA, warpB;
    // Working column of each field column.
    std::vector<float> fieldX;

    void warpAt(int fx, int fy, float& av, float& bv) const
    {
        const float xLimit = float(w) - 1.01f, yLimit = float(h) - 1.01f;
        const float sxw = std::min(float(fx) / geo.k, xLimit), syw = std::min(float(fy) / geo.k, yLimit);
        av = bilinear(A.data(), w, sxw, syw);
        bv = bilinear(B.data(), w, sxw, syw);
    }
    // False when cancelled.
    bool sampleWarp(std::size_t limit, ProgressData* progress);
    // Fills the block spreads of the smoothed noise.
    void spanNoise();
    // False when cancelled; sampled field elements are added to `sampled`.
    bool flames(std::int64_t count, ProgressData* progress, std::int64_t& sampled);

private:
    FlamePlan plan();
    void shape(FlameShape& f, BlurScratch& t) const;
    // The blur across and along, then the stretch to 0..1 raised to the 4th.
    void soften(FlameShape& f, BlurScratch& t) const;
    void hitBox(FlameShape& f) const;
    // Bit k: block k of row j (columns c0..c1 - 1) may hold a hit.
    std::uint32_t openBlocks(int j, int c0, int c1, const FlameShape& f) const;
    void mergeRow(const FlameShape& f, int fy);
};


// Runs job(i, worker) for every i in [0, n) on up to `workers` threads
// (worker: 0 .. workers - 1, one per thread), each taking the next index when
// it is done with one: flames and rows differ widely in cost. A job returns
// false to stop its thread.
template <class Job>
void takeInTurns(std::uint32_t n, unsigned workers, const Job& job)
{
    if (n == 0)
        return;
    std::atomic<std::uint32_t> next{0};
    const std::uint32_t threads = std::max(1u, std::min<std::uint32_t>(workers, n));
    JobsPool::parallelFor(
        0, threads,
        [&](std::uint32_t worker, std::uint32_t) {
            for (std::uint32_t i = next++; i < n; i = next++)
                if (!job(i, worker))
                    return;
        },
        1, threads);
}

bool Simulation::sampleWarp(std::size_t limit, ProgressData* progress)
{
    fieldX.resize(std::size_t(geo.fw));
    for (int fx = 0; fx < geo.fw; ++fx)
        fieldX[std::size_t(fx)] = float(fx) / geo.k;
    const std::size_t n = std::size_t(geo.fw) * std::size_t(geo.fh);
    if (n > limit)
        return true;
    // Millions of samples on a large image: a step and a look at the
    // cancel flag every few rows.
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t((geo.fh + kWarpRows - 1) / kWarpRows) + 2 * zeroSteps(n));
    if (!zeroInSteps(warpA, n, progress) || !zeroInSteps(warpB, n, progress))
        return false;
    JobsPool::parallelFor(
        0, std::uint32_t(geo.fh),
        [&](std::uint32_t firstRow, std::uint32_t lastRow) {
            for (int fy = int(firstRow); fy < int(lastRow); ++fy) {
                if (fy % kWarpRows == 0) {
                    if (canceled(progress))
                        return;
                    if (progress)
                        progress->step();
                }
                const std::size_t row = std::size_t(fy) * std::size_t(geo.fw);
                for (int fx = 0; fx < geo.fw; ++fx)
                    warpAt(fx, fy, warpA[row + std::size_t(fx)], warpB[row + std::size_t(fx)]);
            }
        },
        kWarpChunkRows, threads);
    return !canceled(progress);
}

FlamePlan Simulation::plan()
{
    FlamePlan f;
    // Base point.
    int bx = 0, by = 0;
    for (int tries = 0;; ++tries) {
        bx = rng.draw() % w;
        by = rng.draw() % h;
        if (M[std::size_t(by) * w + bx] != 0)
            break;
        if (tries == kBaseTries) {
            // The next painted sample in reading order, wrapping round.
            const std::int32_t at = by * w + bx;
            auto it = std::lower_bound(paintedIndex.begin(), paintedIndex.end(), at);
            const std::int32_t i = it == paintedIndex.end() ? paintedIndex.front() : *it;
            bx = i % w;
            by = i / w;
            break;
        }
    }
    f.bx = bx;
    f.by = by;
    f.hw = (0.6f * unitRandom(rng) + 0.4f) * float(p.Wide);
    f.ht = (0.6f * unitRandom(rng) + 0.4f) * float(p.Height);
    f.xmin = std::max(int(float(bx) - f.hw), 0);
    f.xmax = std::min(int(float(bx) + f.hw), w - 1);
    f.ymin = std::max(int(float(by) - f.ht), 0);
    f.ymax = by;
    // One draw per element of the flame rectangle, taken when it is shaped.
    f.shapeState = rng.state;
    rng.state = randomStateAfter(rng.state, std::uint64_t(f.xmax - f.xmin + 1) * std::uint64_t(f.ymax - f.ymin + 1));

    const float u1 = unitRandom(rng);
    const float u2 = unitRandom(rng);
    f.sx = (0.25f + 1.75f * u1) * (0.2f + float(p.BlurX) / 20.f);
    f.sy = (0.25f + 1.75f * u2) * 4.5f;
    const int rx = roundAway(3.f * f.sx), ry = roundAway(3.f * f.sy);
    int X0 = std::max(f.xmin - rx, 0), X1 = std::min(f.xmax + 1 + rx, w);
    int Y0 = std::max(f.ymin - ry, 0), Y1 = std::min(f.ymax + 1 + ry, h);
    atLeastFour(X0, X1);
    atLeastFour(Y0, Y1);
    f.blur = Rect(X0, Y0, X1, Y1);

    f.px = 500.f * (2.f * float(rng.draw()) / kRandMax - 1.f);
    f.py = 250.f * unitRandom(rng);
    return f;
}

void Simulation::shape(FlameShape& f, BlurScratch& t) const
{
    const FlamePlan& q = f.plan;
    const int X0 = q.blur.left, Y0 = q.blur.top, X1 = q.blur.right, Y1 = q.blur.bottom;
    const int bw = X1 - X0, bh = Y1 - Y0;
    f.A0 = A[std::size_t(q.by) * w + q.bx];
    f.B0 = B[std::size_t(q.by) * w + q.bx];
    f.stride = bw + 2;
    f.d.assign(std::size_t(f.stride) * std::size_t(bh + 2), 0.f);
    const auto at = [&f](int c, int j) -> float& { return f.at(c, j); };

    EffectRandom draws;
    draws.state = q.shapeState;
    for (int c = q.xmin; c <= q.xmax; ++c) {
        const float side = 1.f - float(std::abs(c - q.bx)) / (8.5f * q.hw);
        for (int j = q.ymin; j <= q.ymax; ++j)
            at(c, j) = 0.5f * unitRandom(draws) + (float(j - q.by) / (1.4f * q.ht) + side);
    }
    for (int c = q.xmin; c <= q.xmax; ++c)
        at(c, q.ymin) /= 5.f;
    soften(f, t);
    hitBox(f);
}

void Simulation::soften(FlameShape& f, BlurScratch& t) const
{
    const FlamePlan& q = f.plan;
    const int X0 = q.blur.left, Y0 = q.blur.top, X1 = q.blur.right, Y1 = q.blur.bottom;
    const int bw = X1 - X0, bh = Y1 - Y0;
    const auto at = [&f](int c, int j) -> float& { return f.at(c, j); };
    t.c.resize(std::size_t(bw) * std::size_t(bh));
    t.z.resize(std::max(t.c.size(), std::size_t(std::max(bw, bh))));
    t.y.resize(std::size_t(std::max(bw, bh)));
    const FlameBlur across(q.sx), along(q.sy);
    for (int j = Y0; j < Y1; ++j) {
        across.run(&at(X0, j), 1, bw, t.z.data(), t.y.data());
        std::copy_n(t.y.data(), bw, t.c.data() + std::ptrdiff_t(j - Y0) * bw);
    }
    // All columns at once: the long recursion of one column would wait on
    // each step; side by side the steps of many columns overlap.
    along.runColumns(t.c.data(), bw, bh, t.z.data());
    float lo = 0.f, hi = 0.f;
    bool first = true;
    for (int i = 0; i < bw; ++i) {
        for (int j = 0; j < bh; ++j) {
            const float v = t.c[std::size_t(j) * std::size_t(bw) + std::size_t(i)];
            at(X0 + i, Y0 + j) = v;
            if (first || v < lo)
                lo = v;
            if (first || v > hi)
                hi = v;
            first = false;
        }
    }
    if (hi > lo) {
        for (int j = Y0; j < Y1; ++j) {
            float* row = &at(X0, j);
            for (int i = 0; i < bw; ++i) {
                const float nv = (row[i] - lo) / (hi - lo);
                row[i] = ((nv * nv) * nv) * nv;
            }
        }
    }
}

void Simulation::hitBox(FlameShape& f) const
{
    const FlamePlan& q = f.plan;
    const int X0 = q.blur.left, Y0 = q.blur.top, X1 = q.blur.right, Y1 = q.blur.bottom;
    const float px = q.px, py = q.py, A0 = f.A0, B0 = f.B0;
    const int mx = int(std::abs(px + px)) + 1, my = int(py) + 1;
    // No element moves farther than the noise's spread times the warp, so
    // the search can leave out what lies beyond that around the blur
    // rectangle (with a margin for rounding): the same hits, far fewer
    // elements.
    const float reachX = std::max(aMax - A0, A0 - aMin) * std::abs(px);
    const float reachY = std::max(bMax - B0, B0 - bMin) * py;
    const int sx0 = std::max({X0 - mx, 0, int(std::floor(float(X0) - reachX)) - 2});
    const int sx1 = std::min({X1 + mx, w, int(std::ceil(float(X1) + reachX)) + 2});
    const int sy0 = std::max({Y0 - my, 0, int(std::floor(float(Y0) - reachY)) - 2});
    const int sy1 = std::min({Y1 + my, h, int(std::ceil(float(Y1) + reachY)) + 2});

    // The box is the extent of the hits, so a row is searched only where a
    // hit could still widen it: from each end towards the box, and in
    // between only while the row would make the box taller.
    // Blocks of a row whose noise spread cannot move any element into the
    // blur rectangle are passed over whole.
    int left = q.bx, top = q.by, right = q.bx + 1, bottom = q.by + 1;
    for (int j = sy0; j < sy1; ++j) {
        const float* a = A.data() + std::ptrdiff_t(j) * w;
        const float* b = B.data() + std::ptrdiff_t(j) * w;
        const std::uint32_t open = openBlocks(j, sx0, sx1, f);
        if (open == 0)
            continue;
        const auto closed = [open](int c) { return ((open >> (c / kSpanBlock)) & 1u) == 0; };
        const auto hit = [&](int c) {
            const int tx = int((a[c] - A0) * px + float(c));
            if (tx < X0 || tx >= X1)
                return false;
            const int ty = int((b[c] - B0) * py + float(j));
            return ty >= Y0 && ty < Y1;
        };
        bool rowHit = false;
        const int leftEnd = std::min(left, sx1);
        for (int c = sx0; c < leftEnd; ++c) {
            if (closed(c)) {
                c |= kSpanBlock - 1; // on to the next block
                continue;
            }
            if (hit(c)) {
                left = c;
                rowHit = true;
                break;
            }
        }
        const int rightEnd = std::max(right, sx0);
        for (int c = sx1 - 1; c >= rightEnd; --c) {
            if (closed(c)) {
                c &= ~(kSpanBlock - 1); // back to the block before
                continue;
            }
            if (hit(c)) {
                right = c + 1;
                rowHit = true;
                break;
            }
        }
        if (!rowHit && (j < top || j >= bottom)) {
            const int c0 = std::max(leftEnd, sx0), c1 = std::min(rightEnd, sx1);
            for (int c = c0; c < c1 && !rowHit; ++c) {
                if (closed(c))
                    c |= kSpanBlock - 1;
                else
                    rowHit = hit(c);
            }
        }
        if (rowHit) {
            top = std::min(top, j);
            bottom = std::max(bottom, j + 1);
        }
    }
    --left;
    --top;
    ++right;
    ++bottom;

    const double k = double(geo.k);
    f.fl = std::max(roundAway(double(left) * k), 0);
    f.ft = std::max(roundAway(double(top) * k), 0);
    f.fr = std::min(roundAway(double(right) * k), geo.fw);
    f.fb = std::min(roundAway(double(bottom) * k), geo.fh);
    if (f.ft >= f.fb)
        f.fr = f.fl;
}

std::uint32_t Simulation::openBlocks(int j, int c0, int c1, const FlameShape& f) const
{
    const FlamePlan& q = f.plan;
    const float px = q.px, py = q.py, A0 = f.A0, B0 = f.B0;
    const Rect& r = q.blur;
    const std::size_t row = std::size_t(j) * std::size_t(spanBlocks);
    std::uint32_t open = 0;
    for (int k = c0 / kSpanBlock; k <= (c1 - 1) / kSpanBlock; ++k) {
        // The float steps of the hit test never decrease with their inputs
        // (and a negative warp turns the order round), so the block's ends
        // and noise spread bound every target in it; one more each way.
        const float first = float(k * kSpanBlock), last = float(std::min(w, (k + 1) * kSpanBlock) - 1);
        const float aFrom = px >= 0.f ? aLo[row + k] : aHi[row + k];
        const float aTo = px >= 0.f ? aHi[row + k] : aLo[row + k];
        const int txLo = int((aFrom - A0) * px + first) - 1, txHi = int((aTo - A0) * px + last) + 1;
        const int tyLo = int((bLo[row + k] - B0) * py + float(j)) - 1;
        const int tyHi = int((bHi[row + k] - B0) * py + float(j)) + 1;
        if (txHi >= r.left && txLo < r.right && tyHi >= r.top && tyLo < r.bottom)
            open |= 1u << k;
    }
    return open;
}

void Simulation::spanNoise()
{
    spanBlocks = (w + kSpanBlock - 1) / kSpanBlock;
    const std::size_t n = std::size_t(h) * std::size_t(spanBlocks);
    aLo.resize(n);
    aHi.resize(n);
    bLo.resize(n);
    bHi.resize(n);
    for (int j = 0; j < h; ++j) {
        for (int k = 0; k < spanBlocks; ++k) {
            const std::size_t from = std::size_t(j) * w + std::size_t(k * kSpanBlock);
            const std::size_t to = std::size_t(j) * w + std::size_t(std::min(w, (k + 1) * kSpanBlock));
            const auto as = std::minmax_element(A.begin() + std::ptrdiff_t(from), A.begin() + std::ptrdiff_t(to));
            const auto bs = std::minmax_element(B.begin() + std::ptrdiff_t(from), B.begin() + std::ptrdiff_t(to));
            const std::size_t at = std::size_t(j) * std::size_t(spanBlocks) + std::size_t(k);
            aLo[at] = *as.first;
            aHi[at] = *as.second;
            bLo[at] = *bs.first;
            bHi[at] = *bs.second;
        }
    }
}

void Simulation::mergeRow(const FlameShape& f, int fy)
{
    const Rect& r = f.plan.blur;
    const int bw = r.right - r.left, bh = r.bottom - r.top;
    const float px = f.plan.px, py = f.plan.py, A0 = f.A0, B0 = f.B0;
    const float xLimit = float(w) - 1.01f, yLimit = float(h) - 1.01f;
    float* out = F.data() + std::ptrdiff_t(fy) * geo.fw;
    const float yw = float(fy) / geo.k;
    const float* av0 = warpA.empty() ? nullptr : warpA.data() + std::ptrdiff_t(fy) * geo.fw;
    const float* bv0 = warpB.empty() ? nullptr : warpB.data() + std::ptrdiff_t(fy) * geo.fw;
    int fx = f.fl;
    if (av0 && lanes) {
        const FireMergeRun run{out, av0, bv0, fieldX.data(), yw, A0, B0, px, py, xLimit, yLimit,
                               f.d.data(), f.stride, r.left, r.top, bw, bh};
        fx = fireMergeLanes(run, fx, f.fr);
    }
    for (; fx < f.fr; ++fx) {
        const float xw = fieldX[std::size_t(fx)];
        float av, bv;
        if (av0) {
            av = av0[fx];
            bv = bv0[fx];
        } else {
            warpAt(fx, fy, av, bv);
        }
        const float qx = limit(xw + (av - A0) * px, 0.f, xLimit);
        const float qy = limit(yw + (bv - B0) * py, 0.f, yLimit);
        // A sample that reads only zeros beside the blur rectangle is 0,
        // and the field never holds less.
        const int i = int(qx), j = int(qy);
        const int li = i - r.left + 1, lj = j - r.top + 1;
        if (li < 0 || li > bw || lj < 0 || lj > bh)
            continue;
        const float* d = f.d.data() + std::ptrdiff_t(lj) * f.stride + li;
        out[fx] = std::max(out[fx], bilinearAt(d, f.stride, qx - float(i), qy - float(j)));
    }
}

bool Simulation::flames(std::int64_t count, ProgressData* progress, std::int64_t& sampled)
{
    // Flames are planned in order, then shaped side by side, then merged
    // row by row: each field element still takes its maximum over the
    // flames in flame order, whatever the number of threads.
    const unsigned workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    const std::int64_t batch = std::int64_t(kFlamesPerWorker) * workers;
    std::vector<FlameShape> shapes(std::size_t(std::min(batch, count)));
    std::vector<BlurScratch> scratch(workers);
    std::mutex stepLock;
    for (std::int64_t done = 0; done < count; done += batch) {
        const std::uint32_t n = std::uint32_t(std::min(batch, count - done));
        for (std::uint32_t i = 0; i < n; ++i)
            shapes[i].plan = plan();

        // The cancel flag is read and the step taken before each flame, one
        // flame at a time, so that no flame starts once it is set.
        std::atomic<bool> refused{false};
        takeInTurns(n, workers, [&](std::uint32_t i, std::uint32_t worker) {
            {
                std::lock_guard<std::mutex> lock(stepLock);
                if (refused || canceled(progress)) {
                    refused = true;
                    return false;
                }
                if (progress)
                    progress->step();
            }
            shape(shapes[i], scratch[worker]);
            return true;
        });
        if (refused)
            return false;

        int top = geo.fh, bottom = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            const FlameShape& f = shapes[i];
            if (f.fl >= f.fr)
                continue;
            top = std::min(top, f.ft);
            bottom = std::max(bottom, f.fb);
            sampled += std::int64_t(f.fr - f.fl) * (f.fb - f.ft);
        }
        if (top >= bottom)
            continue;
        const std::uint32_t groups = std::uint32_t((bottom - top + kMergeRows - 1) / kMergeRows);
        // A cancel during the merge ends it at the next group of rows: the
        // field is then thrown away.
        takeInTurns(groups, workers, [&](std::uint32_t g, std::uint32_t) {
            if (canceled(progress))
                return false;
            const int first = top + int(g) * kMergeRows, last = std::min(first + kMergeRows, bottom);
            for (int fy = first; fy < last; ++fy)
                for (std::uint32_t i = 0; i < n; ++i)
                    if (shapes[i].touches(fy))
                        mergeRow(shapes[i], fy);
            return true;
        });
        if (canceled(progress))
            return false;
    }
    return true;
}

// Builds the field into the cache; Cancelled, SourceCopied (nothing to burn;
// the cache as it was) or Composed.
FireOutcome computeField(const FireParams& p, const DataChannel& mask, int W, int H, FireCache& cache,
                         ProgressData* progress, unsigned threads)
{
    const FireGeometry geo = fireGeometry(W, H);
    const int w = geo.w, h = geo.h;
    if (w < 4 || h < 4)
        return FireOutcome::SourceCopied;
    Simulation sim(p, geo, threads);
    const std::size_t n = std::size_t(w) * std::size_t(h);
    sim.M.resize(n);
    if (w == W && h == H) {
        DataStorage::getData(mask, Rect(0, 0, W, H), sim.M.data(), std::uint32_t(W));
    } else {
        DataChannel small(w, h, DataStorage::ElemU8);
        DataStorage::RegionOps::resampleNearest(small, mask, Rect(0, 0, w, h), Rect(0, 0, W, H), nullptr);
        DataStorage::getData(small, Rect(0, 0, w, h), sim.M.data(), std::uint32_t(w));
    }

    const float df = fireDistortionFactor(p.ShiftX);
    sim.A.resize(n);
    sim.B.resize(n);
    sim.rng.state = kFireSeed;
    for (std::size_t i = 0; i < n; ++i) {
        sim.A[i] = (2.f * float(sim.rng.draw()) / kRandMax - 1.f) * df;
        sim.B[i] = float(sim.rng.draw()) / kRandMax;
        if (sim.M[i] != 0)
            sim.paintedIndex.push_back(std::int32_t(i));
    }
    if (sim.paintedIndex.empty())
        return FireOutcome::SourceCopied;
    const std::int64_t N = fireFlameCount(std::int64_t(sim.paintedIndex.size()), p.Flames, geo.s);

    sim.C.resize(n);
    const bool horizontal = true;
    gaussianBlurFloat(w, h, sim.A.data(), w, sim.A.data(), w, 20.f - float(p.ShiftX) / 7.f, &horizontal,
                      sim.C.data(), nullptr, false);
    gaussianBlurFloat(w, h, sim.B.data(), w, sim.B.data(), w, 10.f, &horizontal, sim.C.data(), nullptr, false);
    const auto aSpread = std::minmax_element(sim.A.begin(), sim.A.end());
    const auto bSpread = std::minmax_element(sim.B.begin(), sim.B.end());
    sim.aMin = *aSpread.first;
    sim.aMax = *aSpread.second;
    sim.bMin = *bSpread.first;
    sim.bMax = *bSpread.second;
    sim.spanNoise();
    {
        const std::size_t fieldSize = std::size_t(geo.fw) * std::size_t(geo.fh);
        DataStorage::ProgressStage zeroing(progress);
        if (progress)
            progress->setStepCount(zeroSteps(fieldSize));
        if (!zeroInSteps(sim.F, fieldSize, progress))
            return FireOutcome::Cancelled;
    }

    if (canceled(progress) || !sim.sampleWarp(cache.warpTableLimit, progress))
        return FireOutcome::Cancelled;
    if (progress)
        progress->setStepCount(std::int32_t(std::min<std::int64_t>(N, 0x7FFFFFFF)));
    std::int64_t sampled = 0;
    if (!sim.flames(N, progress, sampled))
        return FireOutcome::Cancelled;

    DataChannel F(geo.fw, geo.fh, DataStorage::ElemF32);
    DataStorage::setData(F, F.rect(), sim.F.data(), std::uint32_t(geo.fw) * sizeof(float));
    // Scaled into a channel of its own and swapped in when whole: a cancel
    // while it is scaled leaves the cached field and its key as they were.
    DataChannel scaled(W, H, DataStorage::ElemF32);
    {
        DataStorage::ProgressStage scaling(progress);
        DataStorage::RegionOps::resampleBicubic(scaled, F, Rect(0, 0, W, H), Rect(0, 0, geo.fw, geo.fh), progress);
        if (canceled(progress))
            return FireOutcome::Cancelled;
    }
    cache.field.swap(scaled);
    cache.key = FireFieldKey::of(p, W, H);
    ++cache.computations;
    cache.flames = N;
    cache.sampledElements = sampled;
    return FireOutcome::Composed;
}

// Per element type: a stored value as a fraction, and a result written back.
template <class T>
struct Elements;
template <>
struct Elements<std::uint8_t>
{
    static constexpr float kMax = 255.f;
    static std::uint8_t store(float v) { return std::uint8_t(std::min(std::max(v, 0.f), kMax)); }
};
template <>
struct Elements<std::uint16_t>
{
    static constexpr float kMax = 65535.f;
    static std::uint16_t store(float v) { return std::uint16_t(std::min(std::max(v, 0.f), kMax)); }
};
template <>
struct Elements<float>
{
    static constexpr float kMax = 1.f;
    static float store(float v) { return v; }
};

const std::uint32_t kIds[4] = {DataStorage::ChannelAlpha, DataStorage::ChannelRed, DataStorage::ChannelGreen,
                               DataStorage::ChannelBlue};

// False when cancelled (result then half coloured).
template <class T>
bool colourTiles(const DataChannel& field, const PixelPlane& source, PixelPlane& result, float hue, float opacity,
                 unsigned threads, ProgressData* progress)
{
    using E = Elements<T>;
    const DataChannel* in[4];
    DataChannel* out[4];
    for (int c = 0; c < 4; ++c) {
        in[c] = source.channel(kIds[c]);
        out[c] = result.channelRW(kIds[c]);
    }
    const int tiles = int(field.tileCount());
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(tiles);
    JobsPool::parallelFor(
        0, std::uint32_t(tiles),
        [&](std::uint32_t first, std::uint32_t last) {
            DataChannel::TileReadOnly heat(&field);
            DataChannel::TileReadOnly src[4];
            DataChannel::TileReadWrite dst[4];
            for (int c = 0; c < 4; ++c) {
                src[c].reset(in[c]);
                dst[c].reset(out[c]);
            }
            for (std::uint32_t t = first; t < last; ++t) {
                const int tile = int(t);
                if (canceled(progress))
                    return;
                if (progress)
                    progress->step();
                if (field.isTileUniform(tile)) {
                    float v = 0.f;
                    field.tileValue(tile, &v);
                    if (!(v >= kMinHeat))
                        continue;
                }
                heat.switchTo(tile);
                for (int c = 0; c < 4; ++c) {
                    src[c].switchTo(tile);
                    dst[c].switchTo(tile);
                }
                const Rect r = field.tileRect(tile);
                const float* f = heat.ptr<float>();
                const T* s[4];
                T* d[4];
                for (int c = 0; c < 4; ++c) {
                    s[c] = src[c].ptr<T>();
                    d[c] = dst[c].ptr<T>();
                }
                for (int yy = 0; yy < r.bottom - r.top; ++yy) {
                    for (int xx = 0; xx < r.right - r.left; ++xx) {
                        const int i = yy * DataStorage::TileDim + xx;
                        const float heatValue = limit(f[i], 0.f, 1.f);
                        if (!(heatValue >= kMinHeat))
                            continue;
                        float rgb[3];
                        fireColour(heatValue, rgb[0], rgb[1], rgb[2]);
                        if (hue != 0.f) {
                            float hh, ss, ll;
                            fireRgbToHsl(rgb[0], rgb[1], rgb[2], hh, ss, ll);
                            hh += hue;
                            if (hh < 0.f)
                                hh += 1.f;
                            if (hh > 1.f)
                                hh -= 1.f;
                            fireHslToRgb(hh, ss, ll, rgb[0], rgb[1], rgb[2]);
                        }
                        const float a = opacity * heatValue;
                        const float sa = float(s[0][i]) / E::kMax;
                        const float ra = a + sa - a * sa;
                        d[0][i] = E::store(ra * E::kMax);
                        for (int c = 0; c < 3; ++c)
                            d[c + 1][i] = E::store((rgb[c] * E::kMax * a + float(s[c + 1][i]) * (1.f - a) * sa) / ra);
                    }
                }
            }
        },
        1, threads);
    return !canceled(progress);
}

// The element type when the plane has red, green, blue and alpha of one of
// the three coloured types, else 0.
std::int32_t colourType(const PixelPlane& plane)
{
    const std::int32_t type = plane.channelType(DataStorage::ChannelRed);
    if (type != DataStorage::ElemU8 && type != DataStorage::ElemU16 && type != DataStorage::ElemF32)
        return 0;
    for (std::uint32_t id : kIds)
        if (!plane.hasChannel(id) || plane.channelType(id) != type)
            return 0;
    return type;
}

} // namespace

FireGeometry fireGeometry(int width, int height)
{
    FireGeometry g;
    const float ratio = float(std::max(width, height)) / kLongSide;
    g.s = ratio > 1.f ? ratio : 1.f;
    g.w = roundAway(float(width) / g.s);
    g.h = roundAway(float(height) / g.s);
    g.s2 = std::min(2.f, g.s);
    g.k = g.s / g.s2;
    const float inv = 1.f / g.s2;
    g.fw = roundAway(double(width) * double(inv));
    g.fh = roundAway(double(height) * double(inv));
    return g;
}

float fireDistortionFactor(std::int32_t shiftX)
{
    return shiftX <= 29 ? float(shiftX) / 30.f : 1.f;
}

std::int64_t fireFlameCount(std::int64_t painted, std::int32_t flames, float s)
{
    const std::int64_t n = std::int64_t(float(painted) * (float(flames) * (0.00005f * s * s)));
    return n > 0 ? n : 1;
}

void fireColour(float f, float& r, float& g, float& b)
{
    const float f2 = f * f;
    const float f3 = f * f2;
    r = 0.5f * f3 + 2.5f * f - 2.f * f2;
    g = std::min(1.f, 0.57f * f + 0.5f * f2);
    b = f * f3;
}

void fireRgbToHsl(float r, float g, float b, float& h, float& s, float& l)
{
    const float cmax = std::max(r, std::max(g, b)), cmin = std::min(r, std::min(g, b));
    l = (cmax + cmin) / 2.f;
    const float d = cmax - cmin;
    if (d <= 1e-5f) {
        s = 0.f;
        h = 0.f;
        return;
    }
    s = l < 0.5f ? d / (cmax + cmin) : d / (2.f - cmax - cmin);
    if (r == cmax)
        h = (g - b) / d;
    else if (g == cmax)
        h = (b - r) / d + 2.f;
    else
        h = (r - g) / d + 4.f;
    h /= 6.f;
    if (h < 0.f)
        h += 1.f;
}

void fireHslToRgb(float h, float s, float l, float& r, float& g, float& b)
{
    if (s <= 0.f) {
        r = g = b = l;
        return;
    }
    const float m = l <= 0.5f ? s * l : s * (1.f - l);
    const float top = limit(l + m, 0.f, 1.f);
    const float bot = l - m;
    const float botLimited = limit(bot, 0.f, 1.f);
    float t = 6.f * h;
    if (t < 0.f)
        t += 6.f;
    // The component between the largest and the smallest.
    auto mid = [&](float e) { return limit(e >= 0.f ? bot + 2.f * m * e : bot - 2.f * m * e, 0.f, 1.f); };
    // The largest component is lead; of the other two, the one after it in
    // the order red, green, blue rises with e, the one before it falls.
    auto sextant = [&](float e, float& lead, float& rising, float& falling) {
        lead = top;
        if (e >= 0.f) {
            falling = botLimited;
            rising = mid(e);
        } else {
            rising = botLimited;
            falling = mid(e);
        }
    };
    if (t <= 1.f || t > 5.f)
        sextant(t > 5.f ? t - 6.f : t, r, g, b);
    else if (t <= 3.f)
        sextant(t - 2.f, g, b, r);
    else
        sextant(t - 4.f, b, r, g);
}

FireOutcome renderFire(FireParams& params, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                       FireCache& cache, ProgressData* progress, unsigned threads)
{
    params.validate();
    DataStorage::ProgressStage stage(progress);
    const int W = source.width(), H = source.height();
    const std::int32_t type = colourType(source);
    if (type == 0 || mask.type() != DataStorage::ElemU8 || mask.width() != W || mask.height() != H ||
        mask.nonZeroBounds(Rect(0, 0, W, H)).isEmpty()) {
        result = source;
        return FireOutcome::SourceCopied;
    }
    if (!(cache.key == FireFieldKey::of(params, W, H))) {
        const FireOutcome made = computeField(params, mask, W, H, cache, progress, threads);
        if (made != FireOutcome::Composed) {
            if (made == FireOutcome::SourceCopied)
                result = source;
            return made;
        }
    }
    // Coloured apart and handed over when whole: a cancel leaves result.
    PixelPlane coloured = source;
    const float opacity = 1.f - float(params.Transparency) / 100.f;
    const float hue = float(params.Color) / 360.f;
    bool whole;
    if (type == DataStorage::ElemU8)
        whole = colourTiles<std::uint8_t>(cache.field, source, coloured, hue, opacity, threads, progress);
    else if (type == DataStorage::ElemU16)
        whole = colourTiles<std::uint16_t>(cache.field, source, coloured, hue, opacity, threads, progress);
    else
        whole = colourTiles<float>(cache.field, source, coloured, hue, opacity, threads, progress);
    if (!whole)
        return FireOutcome::Cancelled;
    result = coloured;
    return FireOutcome::Composed;
}

} // namespace Zelto::Document::Filters
