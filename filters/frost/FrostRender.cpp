#include "filters/frost/FrostRender.h"

#include "filters/render/EffectRandom.h"
#include "filters/frame/RenderCacheKeys.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

FrostGrowthRandom& frostGrowthRandom()
{
    static FrostGrowthRandom random;
    return random;
}

namespace {

constexpr int kBand = 64;
constexpr int kSweeps = 100;
constexpr std::int64_t kWalkPollSteps = std::int64_t(1) << 20;

struct Coefficients
{
    float B, b1, b2, b3;
};

Coefficients coefficients(float sigma)
{
    const float q = sigma >= 2.5f ? 0.98711f * sigma - 0.96330f : 3.97156f - 4.14554f * std::sqrt(1.f - 0.26891f * sigma);
    // No small-deviation branch: below 0.5 the frost keeps the middle formula.
    const RecursiveGaussTaps t = recursiveGaussTapsOfQ(q);
    Coefficients c;
    c.b1 = t.b1;
    c.b2 = t.b2;
    c.b3 = t.b3;
    c.B = 1.f - (c.b1 + c.b2 + c.b3);
    return c;
}

void filterLine(const Coefficients& c, float* x, int n, std::ptrdiff_t s, float* w)
{
    if (n <= 0)
        return;
    // Forward, the line continued by its first value.
    w[0] = x[0];
    if (n > 1)
        w[1] = c.B * x[s] + (1.f - c.B) * x[0];
    if (n > 2)
        w[2] = c.B * x[2 * s] + c.b1 * w[1] + (c.b2 + c.b3) * x[0];
    for (int k = 3; k < n; ++k)
        w[k] = c.B * x[k * s] + c.b1 * w[k - 1] + c.b2 * w[k - 2] + c.b3 * w[k - 3];
    // Backward, continued by its last value.
    const int e = n - 1;
    x[e * s] = w[e];
    if (e >= 1)
        x[(e - 1) * s] = c.B * w[e - 1] + (1.f - c.B) * x[e * s];
    if (e >= 2)
        x[(e - 2) * s] = c.B * w[e - 2] + c.b1 * x[(e - 1) * s] + (c.b2 + c.b3) * x[e * s];
    for (int k = e - 3; k >= 0; --k)
        x[k * s] = c.B * w[k] + c.b1 * x[(k + 1) * s] + c.b2 * x[(k + 2) * s] + c.b3 * x[(k + 3) * s];
}

// Stage 1: the mask blurred along rows, then columns, in bands of 64
// aligned to the tiles, into the field; then the field pass.
bool buildField(FrostCache& cache, const DataChannel& mask, int thickness, ProgressData* progress, unsigned threads)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    float sigma = float(thickness) * 13.f / 100.f;
    sigma = std::max(std::min(sigma, 13.f), 1.5f);
    const Coefficients c = coefficients(sigma);
    const int longest = std::max(w, h);
    // The rows' blur, as plain rows: the column bands read it back without
    // the tiles' bookkeeping.
    std::unique_ptr<float[]> rows(new float[std::size_t(w) * std::size_t(h)]);
    cache.field = DataChannel(w, h, ElemF32);
    const int rowBands = (h + kBand - 1) / kBand, columnBands = (w + kBand - 1) / kBand;
    // The bands are independent of each other: they are handed out one at a
    // time over the pool, each worker with its own buffers (every band is
    // read whole before it is filtered: no buffer needs a fill). Only the
    // calling thread reports the finished ones.
    const std::thread::id caller = std::this_thread::get_id();
    auto eachBand = [&](int bands, const auto& one) {
        std::atomic<int> next{0}, done{0};
        std::atomic<bool> failed{false};
        int reported = 0;
        auto report = [&] {
            for (const int d = done.load(); reported < d; ++reported)
                if (progress)
                    progress->step();
        };
        const std::uint32_t workers = JobsPool::capFor(threads, JobsPool::maxThreads);
        JobsPool::parallelFor(
            0, workers,
            [&](std::uint32_t, std::uint32_t) {
                std::unique_ptr<float[]> band(new float[std::size_t(kBand) * std::size_t(longest)]);
                std::unique_ptr<float[]> line(new float[std::size_t(longest)]);
                std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[std::size_t(kBand) * std::size_t(w)]);
                const bool reports = std::this_thread::get_id() == caller;
                for (int b = next++; b < bands && !failed && !canceled(progress); b = next++) {
                    if (!one(b, band.get(), line.get(), bytes.get()))
                        failed = true;
                    ++done;
                    if (reports)
                        report();
                }
            },
            1, workers);
        report();
        return !failed && !canceled(progress);
    };
    // The maximum of each column; the largest of them does not depend on
    // the order.
    std::vector<float> columnMax(std::size_t(w), 0.f);
    {
        if (progress)
            progress->nextStep(0.1);
        ProgressStage blurStage(progress);
        if (progress)
            progress->setStepCount(rowBands + columnBands);
        const bool blurred =
            eachBand(rowBands,
                     [&](int b, float*, float* line, std::uint8_t* bytes) {
                         const int y0 = b * kBand, y1 = std::min(y0 + kBand, h);
                         const Rect r(0, y0, w, y1);
                         if (!getData(mask, r, bytes, std::uint32_t(w)))
                             return false;
                         for (int y = 0; y < y1 - y0; ++y) {
                             float* row = rows.get() + std::size_t(y0 + y) * w;
                             const std::uint8_t* in = bytes + std::size_t(y) * w;
                             for (int x = 0; x < w; ++x)
                                 row[x] = float(in[x]) / 255.f;
                             filterLine(c, row, w, 1, line);
                         }
                         return true;
                     }) &&
            eachBand(columnBands, [&](int b, float* band, float* line, std::uint8_t*) {
                const int x0 = b * kBand, x1 = std::min(x0 + kBand, w), bw = x1 - x0;
                const Rect r(x0, 0, x1, h);
                for (int y = 0; y < h; ++y)
                    std::memcpy(band + std::size_t(y) * bw, rows.get() + std::size_t(y) * w + x0,
                                std::size_t(bw) * sizeof(float));
                for (int x = 0; x < bw; ++x) {
                    float* column = band + x;
                    filterLine(c, column, h, bw, line);
                    float m = 0.f;
                    for (int y = 0; y < h; ++y)
                        m = std::max(m, column[std::size_t(y) * bw]);
                    columnMax[std::size_t(x0 + x)] = m;
                }
                return setData(cache.field, r, band, std::uint32_t(bw) * 4u);
            });
        if (!blurred)
            return false;
    }
    float bmax = 0.f;
    for (float m : columnMax)
        bmax = std::max(bmax, m);
    if (progress)
        progress->nextStep(0.1);
    return frostFieldPass(cache.field, R, bmax, progress, threads);
}

// A walker's step for each direction: right, left, down, up, right and up,
// left and down, right and down, left and up.
constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kStepY[8] = {0, 0, 1, -1, -1, 1, 1, -1};

// The growth generator's whole cycle, so that a run of draws is a jump of a
// position: the value at every position (from state 1), the position of
// every state, and the walker direction that the three draws from each
// position give. A walker step takes three draws and the period is a
// multiple of three, so the positions a walk visits form one of three
// rings of kRing positions; along each ring the moves are summed, so that
// the move of any number of steps is one subtraction, and for every
// position the farthest a walk of kReachSteps[i] steps from there gets from
// its start (in either axis) is kept.
struct GrowthCycle
{
    static constexpr std::uint32_t kPeriod = 1048575;
    static constexpr std::uint32_t kRing = kPeriod / 3;
    static constexpr int kMostSteps = 100 * 100; // Branching 100
    static constexpr std::uint64_t kWalkerState = 101; // the state the walkers start from
    static constexpr int kReaches = 4;
    static constexpr int kReachSteps[kReaches] = {4096, 1024, 256, 64};
    static_assert(kPeriod % 3 == 0, "the walks' positions form rings");
    std::unique_ptr<std::uint32_t[]> value;    // by position
    std::unique_ptr<std::uint8_t[]> direction; // by position of the first of three draws
    // By ring and step along the ring, the ring continued by kMostSteps
    // steps: both moves of the steps before it, each modulo 256, and for
    // each of kReachSteps the farthest, capped at 255. A jump never leaves
    // the free blocks around its start, fewer than 128 cells either way, so
    // the difference of two sums modulo 256 is its move. The sums apart
    // from the reaches: a jump looks at the sums where it ends and, when
    // the next one starts there, at the reaches; small tables keep both in
    // the caches.
    struct Sum
    {
        std::uint8_t x, y;
    };
    struct Reach
    {
        std::uint8_t far[kReaches];
    };
    static constexpr std::size_t kStops = std::size_t(kRing) + 1 + kMostSteps; // per ring
    std::unique_ptr<Sum[]> sums;
    std::unique_ptr<Reach[]> reaches;
    std::uint32_t walkerStart = 0;             // the position of kWalkerState

    GrowthCycle()
        : value(new std::uint32_t[kPeriod]), direction(new std::uint8_t[kPeriod])
    {
        FrostGrowthRandom r;
        for (std::uint32_t j = 0; j < kPeriod; ++j) {
            value[j] = std::uint32_t(r.state);
            if (r.state == kWalkerState)
                walkerStart = j;
            r.draw();
        }
        for (std::uint32_t j = 0; j < kPeriod; ++j)
            direction[j] = std::uint8_t((value[j] + value[(j + 1) % kPeriod] + value[(j + 2) % kPeriod] + 5u) % 8u);
        constexpr int stepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
        constexpr int stepY[8] = {0, 0, 1, -1, -1, 1, 1, -1};
        const std::size_t count = kStops;
        sums.reset(new Sum[3 * count]());
        reaches.reset(new Reach[3 * count]());
        std::vector<int> sum(count), hi(count), lo(count), hi2(count), lo2(count);
        for (int axis = 0; axis < 2; ++axis)
            for (std::uint32_t ring = 0; ring < 3; ++ring) {
                sum[0] = 0;
                for (std::size_t i = 0, at = ring; i + 1 < count; ++i) {
                    const int d = direction[at];
                    sum[i + 1] = sum[i] + (axis == 0 ? stepX[d] : stepY[d]);
                    at = at + 3 < kPeriod ? at + 3 : ring;
                }
                Sum* out = sums.get() + ring * count;
                Reach* reach = reaches.get() + ring * count;
                for (std::size_t i = 0; i < count; ++i)
                    (axis == 0 ? out[i].x : out[i].y) = std::uint8_t(sum[i]);
                // The farthest ahead and behind of the steps i+1 .. i+L from
                // i, for L doubling from 1: a window of 2L is the window of
                // L and the one after it, seen from i.
                for (std::size_t i = 0; i + 1 < count; ++i)
                    hi[i] = lo[i] = sum[i + 1] - sum[i];
                std::size_t valid = count - 1; // starts with a whole window
                for (int L = 1, k = kReaches; k > 0; L *= 2) {
                    if (L == kReachSteps[k - 1]) {
                        --k;
                        for (std::uint32_t i = 0; i < kRing; ++i) {
                            std::uint8_t& r = reach[i].far[k];
                            r = std::uint8_t(std::max<int>(r, std::min(std::max(hi[i], -lo[i]), 255)));
                        }
                        if (k == 0)
                            break;
                    }
                    valid -= std::size_t(L);
                    const int* s0 = sum.data();
                    const int *h0 = hi.data(), *l0 = lo.data();
                    int *h1 = hi2.data(), *l1 = lo2.data();
                    for (std::size_t i = 0; i < valid; ++i) {
                        const int moved = s0[i + L] - s0[i];
                        h1[i] = std::max(h0[i], moved + h0[i + L]);
                        l1[i] = std::min(l0[i], moved + l0[i + L]);
                    }
                    hi.swap(hi2);
                    lo.swap(lo2);
                }
            }
    }
    static const GrowthCycle& instance()
    {
        static const GrowthCycle cycle;
        return cycle;
    }
    static std::uint32_t advance(std::uint32_t pos, std::uint64_t draws)
    {
        return std::uint32_t((pos + draws % kPeriod) % kPeriod);
    }
    // Where the records of position q are in the tables.
    static std::size_t stop(std::uint32_t q) { return std::size_t(q % 3) * kStops + q / 3; }
    // Both moves of a jump of `steps` steps (at most kMostSteps) from
    // record `from` that stays within 127 cells of its start.
    void moves(std::size_t from, int steps, int& dx, int& dy) const
    {
        const Sum a = sums[from], b = sums[from + std::size_t(steps)];
        dx = std::int8_t(std::uint8_t(b.x - a.x));
        dy = std::int8_t(std::uint8_t(b.y - a.y));
    }
};

// The reach tables are found by doubling windows: powers of two, longest
// first.
constexpr bool reachStepsDouble()
{
    for (int k = 0; k < GrowthCycle::kReaches; ++k) {
        const int L = GrowthCycle::kReachSteps[k];
        if (L <= 0 || (L & (L - 1)) != 0 || (k > 0 && L >= GrowthCycle::kReachSteps[k - 1]))
            return false;
    }
    return GrowthCycle::kReachSteps[0] <= GrowthCycle::kMostSteps;
}
static_assert(reachStepsDouble(), "reach windows are powers of two, longest first");

// For every element in sweep order, the first sweep whose limit t lets a
// walker start there (the field at most t), or kSweeps when none does or
// the element is in the pattern (the growth sets kSweeps where it
// freezes, so that one look decides whether a walker starts); and for
// every tile the earliest of its elements. Tile rows are independent, so
// they are spread over the pool.
struct FirstSweeps
{
    std::unique_ptr<std::uint8_t[]> element, tile;
};
// Where element (x, y) of a w x h image is in sweep order.
std::size_t sweepIndex(int x, int y, int w, int h)
{
    const int xa = x & ~(kBand - 1), ya = y & ~(kBand - 1);
    const int ww = std::min(kBand, w - xa), hh = std::min(kBand, h - ya);
    return std::size_t(ya) * w + std::size_t(xa) * hh + std::size_t(y - ya) * ww + std::size_t(x - xa);
}
FirstSweeps firstSweeps(const DataChannel& field, const std::uint8_t* pattern, const float* limits, unsigned threads)
{
    const int w = field.width(), h = field.height();
    const int columns = (w + kBand - 1) / kBand;
    FirstSweeps first{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[std::size_t(w) * std::size_t(h)]),
                      std::unique_ptr<std::uint8_t[]>(new std::uint8_t[field.tileCount()])};
    auto sweepFor = [limits](float f) -> std::uint8_t {
        if (!(f <= limits[kSweeps - 1]))
            return std::uint8_t(kSweeps);
        return std::uint8_t(std::partition_point(limits, limits + kSweeps, [f](float t) { return !(f <= t); }) -
                            limits);
    };
    const std::uint32_t tileRows = std::uint32_t((h + kBand - 1) / kBand);
    JobsPool::parallelFor(
        0, tileRows,
        [&](std::uint32_t ty0, std::uint32_t ty1) {
            DataChannel::TileReadOnly tile(&field);
            for (int ty = int(ty0); ty < int(ty1); ++ty) {
                const int ya = ty * kBand, hh = std::min(kBand, h - ya);
                for (int xa = 0; xa < w; xa += kBand) {
                    const int ww = std::min(kBand, w - xa);
                    std::uint8_t* out = first.element.get() + std::size_t(ya) * w + std::size_t(xa) * hh;
                    tile.switchToXY(xa / kBand, ty);
                    const bool uniform = tile.isUniform();
                    float value = 0.f;
                    if (uniform)
                        tile.value(&value);
                    const std::uint8_t plain = sweepFor(value);
                    const float* f = uniform ? nullptr : tile.ptr<float>();
                    std::uint8_t least = kSweeps;
                    for (int y = 0; y < hh; ++y) {
                        const std::uint8_t* frozen = pattern + std::size_t(ya + y) * w + xa;
                        for (int x = 0; x < ww; ++x) {
                            const std::uint8_t s =
                                frozen[x] != 0 ? std::uint8_t(kSweeps) : uniform ? plain : sweepFor(f[x + kBand * y]);
                            least = std::min(least, s);
                            *out++ = s;
                        }
                    }
                    first.tile[std::size_t(ty) * columns + xa / kBand] = least;
                }
            }
        },
        1, threads);
    return first;
}

// The walkers' grid is the image with a border of one cell around it, in
// blocks of 8 x 8 cells. For each block, one bit per cell, row by row, set
// where the cell is not free (in the pattern or beyond the image), so that
// a walk near the pattern keeps to a few words; and how many rings of
// blocks around it are free of such cells (its Chebyshev distance in
// blocks to the nearest block holding one, at most kRings).
constexpr int kBlockShift = 3;
struct FreeBlocks
{
    static constexpr std::uint8_t kRings = 16;
    int columns = 0, rows = 0;
    std::unique_ptr<std::uint64_t[]> taken;
    std::unique_ptr<std::uint8_t[]> rings;

    // The grid of a w x h pattern (0 free).
    void build(const std::uint8_t* pattern, int w, int h, unsigned threads)
    {
        const int side = 1 << kBlockShift;
        columns = (w + 2 + side - 1) >> kBlockShift;
        rows = (h + 2 + side - 1) >> kBlockShift;
        taken.reset(new std::uint64_t[std::size_t(columns) * std::size_t(rows)]);
        rings.reset(new std::uint8_t[std::size_t(columns) * std::size_t(rows)]);
        JobsPool::parallelFor(
            0, std::uint32_t(rows),
            [&](std::uint32_t b0, std::uint32_t b1) {
                for (int by = int(b0); by < int(b1); ++by) {
                    std::uint64_t* row = taken.get() + std::size_t(by) * columns;
                    for (int bx = 0; bx < columns; ++bx) {
                        const int xa = (bx << kBlockShift) - 1; // the block's first column in the image
                        std::uint64_t bits = 0;
                        for (int j = 0; j < side; ++j) {
                            const int y = (by << kBlockShift) + j - 1;
                            std::uint64_t line = 0xFFu;
                            if (y >= 0 && y < h) {
                                const std::uint8_t* in = pattern + std::size_t(y) * w;
                                if (xa >= 0 && xa + side <= w) {
                                    // Eight elements at once: the top bit of
                                    // each byte set where it is not 0, then
                                    // the eight top bits gathered.
                                    std::uint64_t v;
                                    std::memcpy(&v, in + xa, sizeof v);
                                    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
                                    const std::uint64_t tops = (((v & low7) + low7) | v) & ~low7;
                                    line = ((tops >> 7) * 0x0102040810204080ull) >> 56;
                                } else {
                                    line = 0;
                                    for (int i = 0; i < side; ++i) {
                                        const int x = xa + i;
                                        line |= std::uint64_t(x < 0 || x >= w || in[x] != 0) << i;
                                    }
                                }
                            }
                            bits |= line << (j * side);
                        }
                        row[bx] = bits;
                        rings[std::size_t(by) * columns + bx] = bits != 0 ? 0 : kRings;
                    }
                }
            },
            8, threads);
        // Chessboard distances, separably: along each row of blocks to the
        // nearest block taken, then the least over the rows near enough
        // of the larger of the row's distance and the rows between. Both
        // passes are spread over the pool.
        std::unique_ptr<std::uint8_t[]> along(new std::uint8_t[std::size_t(columns) * std::size_t(rows)]);
        JobsPool::parallelFor(
            0, std::uint32_t(rows),
            [&](std::uint32_t b0, std::uint32_t b1) {
                for (std::size_t by = b0; by < b1; ++by) {
                    const std::uint8_t* in = rings.get() + by * columns;
                    std::uint8_t* out = along.get() + by * columns;
                    int d = kRings;
                    for (int bx = 0; bx < columns; ++bx) {
                        d = in[bx] == 0 ? 0 : std::min<int>(d + 1, kRings);
                        out[bx] = std::uint8_t(d);
                    }
                    d = kRings;
                    for (int bx = columns; bx-- > 0;) {
                        d = in[bx] == 0 ? 0 : std::min<int>(d + 1, kRings);
                        out[bx] = std::uint8_t(std::min<int>(out[bx], d));
                    }
                }
            },
            8, threads);
        JobsPool::parallelFor(
            0, std::uint32_t(rows),
            [&](std::uint32_t b0, std::uint32_t b1) {
                for (int by = int(b0); by < int(b1); ++by) {
                    std::uint8_t* out = rings.get() + std::size_t(by) * columns;
                    std::fill(out, out + columns, kRings);
                    const int c0 = std::max(by - (kRings - 1), 0), c1 = std::min(by + (kRings - 1), rows - 1);
                    for (int cy = c0; cy <= c1; ++cy) {
                        const std::uint8_t* row = along.get() + std::size_t(cy) * columns;
                        const int gap = std::abs(by - cy);
                        for (int bx = 0; bx < columns; ++bx)
                            out[bx] = std::uint8_t(std::min<int>(out[bx], std::max<int>(gap, row[bx])));
                    }
                }
            },
            8, threads);
    }
    // Whether cell (x, y) of the grid is not free.
    bool isTaken(int x, int y) const
    {
        return (taken[std::size_t(y >> kBlockShift) * columns + std::size_t(x >> kBlockShift)] >>
                ((y & 7) << 3 | (x & 7))) &
               1u;
    }
    // Cell (x, y) of the grid joined the pattern.
    void occupy(int x, int y)
    {
        const int bx = x >> kBlockShift, by = y >> kBlockShift;
        taken[std::size_t(by) * columns + bx] |= std::uint64_t(1) << ((y & 7) << 3 | (x & 7));
        if (rings[std::size_t(by) * columns + bx] == 0)
            return;
        const int reach = kRings - 1;
        for (int ny = std::max(by - reach, 0); ny <= std::min(by + reach, rows - 1); ++ny)
            for (int nx = std::max(bx - reach, 0); nx <= std::min(bx + reach, columns - 1); ++nx) {
                std::uint8_t& r = rings[std::size_t(ny) * columns + nx];
                r = std::uint8_t(std::min(int(r), std::max(std::abs(nx - bx), std::abs(ny - by))));
            }
    }
};

// Stage 2: seeds from the mask, then 100 sweeps of walkers. Every element
// of a sweep draws once, but only the few whose draw passes can start a
// walker: the sweep jumps from one passing draw to the next along the
// generator's cycle and visits only those elements. The walks themselves
// run in order on this thread, since each one decides where the next
// element's draw falls and what it sees of the pattern.
bool grow(FrostCache& cache, const DataChannel& mask, const std::int32_t* v, ProgressData* progress,
          unsigned threads)
{
    const int w = mask.width(), h = mask.height();
    const Rect R(0, 0, w, h);
    FrostGrowthRandom& random = frostGrowthRandom();
    if (progress)
        progress->nextStep(0.6);
    ProgressStage growthStage(progress);
    const FrostTileRange range = frostTileRange(R);
    const int columns = range.tx1 - range.tx0;
    // One step per tile row of the seeds but the first, one for each part
    // of the walkers' set-up (the grids, the first sweeps, the passing
    // draws), and one per tile of every sweep: a sweep of a large image
    // with long walks takes seconds.
    constexpr int kSetUpSteps = 3;
    const int tiles = columns * (range.ty1 - range.ty0);
    if (progress)
        progress->setStepCount(int(std::min<std::int64_t>(
            std::int64_t(kSweeps) * tiles + (range.ty1 - range.ty0 - 1) + kSetUpSteps, 0x7FFFFFFF)));
    // A part of the set-up done; false when cancelled.
    auto setUpStep = [&] {
        if (progress)
            progress->step();
        return !canceled(progress);
    };
    cache.pattern = mask;
    frostSeedPass(cache.pattern, R, v[FrostFill], random, progress);

    const GrowthCycle& cycle = GrowthCycle::instance();
    constexpr std::uint32_t P = GrowthCycle::kPeriod;
    random.state = GrowthCycle::kWalkerState;
    // Position of the next draw.
    std::uint32_t pos = GrowthCycle::advance(cycle.walkerStart, 1);

    const std::uint32_t T = std::uint32_t(v[FrostThickness] * 200);
    const int N = 100 * v[FrostBranching];
    const bool walkers = v[FrostBranching] > 0 && T > 0;

    float limits[kSweeps];
    {
        float t = 7.5f;
        for (float& limit : limits) {
            limit = t;
            t += 0.2f;
        }
    }
    const std::size_t count = std::size_t(w) * std::size_t(h);
    // The walkers see the pattern through `free`'s grid.
    std::unique_ptr<std::uint8_t[]> pattern;
    FreeBlocks free;
    FirstSweeps first;
    // The positions along the cycle whose draw passes (draw - 1 < T), in
    // order; T > 0 lets the draw 1 pass, so there is one at least.
    std::vector<std::uint32_t> passes;
    if (walkers) {
        pattern.reset(new std::uint8_t[count]);
        if (!getData(cache.pattern, R, pattern.get(), std::uint32_t(w)))
            return false;
        free.build(pattern.get(), w, h, threads);
        if (!setUpStep())
            return false;
        first = firstSweeps(cache.field, pattern.get(), limits, threads);
        if (!setUpStep())
            return false;
        for (std::uint32_t j = 0; j < P; ++j)
            if (cycle.value[j] - 1u < T)
                passes.push_back(j);
        if (!setUpStep())
            return false;
    }
    // The first passing position at or after pos (passes.size(): the first
    // one of the next round).
    std::size_t next = 0;
    auto moveOn = [&](std::uint32_t draws) {
        pos += draws;
        if (pos >= P) {
            pos -= P;
            next = 0;
        }
        // Most moves pass a few passing positions: look one by one first.
        const std::size_t end = passes.size();
        for (int i = 0; i < 8 && next < end && passes[next] < pos; ++i)
            ++next;
        if (next < end && passes[next] < pos)
            next = std::size_t(std::lower_bound(passes.begin() + std::ptrdiff_t(next), passes.end(), pos) -
                               passes.begin());
    };
    if (walkers)
        moveOn(0);
    FrostCache::GrowthCounts counts;
    counts.elementDraws = std::int64_t(kSweeps) * std::int64_t(count);

    // Walker steps left before the next look at the cancel flag: one tile
    // can hold thousands of walks of up to 10000 steps each.
    std::int64_t budget = kWalkPollSteps;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int ty = range.ty0; ty < range.ty1; ++ty) {
            const int ya = ty * kBand, hh = std::min(ya + kBand, h) - ya;
            for (int tx = range.tx0; tx < range.tx1; ++tx) {
                const int xa = tx * kBand, ww = std::min(xa + kBand, w) - xa;
                if (progress)
                    progress->step();
                if (canceled(progress))
                    return false;
                const std::uint32_t n = std::uint32_t(ww * hh);
                if (!walkers) {
                    pos = GrowthCycle::advance(pos, n);
                    continue;
                }
                if (first.tile[std::size_t(ty) * columns + tx] > sweep) {
                    moveOn(n); // no element of the tile may start a walker yet
                    continue;
                }
                const std::uint8_t* firstHere = first.element.get() + std::size_t(ya) * w + std::size_t(xa) * hh;
                std::uint32_t l = 0;
                for (;;) {
                    const std::uint32_t d = next < passes.size() ? passes[next] - pos : passes[0] + P - pos;
                    if (d >= n - l) {
                        moveOn(n - l);
                        break;
                    }
                    l += d;
                    moveOn(d + 1); // the passing draw of element l
                    const std::uint32_t here = l++;
                    // Most passing draws start no walker: the elements of
                    // the next two are likely where the sweep looks next.
                    for (std::size_t j = next; j < next + 2 && j < passes.size(); ++j)
                        if (l + (passes[j] - pos) < n)
                            __builtin_prefetch(firstHere + l + (passes[j] - pos));
                    if (firstHere[here] > sweep)
                        continue; // not yet, or frozen
                    const int x = xa + int(here % std::uint32_t(ww)), y = ya + int(here / std::uint32_t(ww));
                    budget -= N;
                    if (budget <= 0) {
                        budget = kWalkPollSteps;
                        if (canceled(progress))
                            return false;
                    }
                    ++counts.walks;
                    std::uint32_t q = pos; // the walk's next draw
                    int px = x + 1, py = y + 1;
                    int step = 0;
                    // The walk's first looks, asked for together rather
                    // than one after another.
                    {
                        const std::size_t block =
                            std::size_t(py >> kBlockShift) * free.columns + std::size_t(px >> kBlockShift);
                        __builtin_prefetch(free.rings.get() + block);
                        __builtin_prefetch(free.taken.get() + block);
                        __builtin_prefetch(cycle.direction.get() + q);
                        const std::size_t from = GrowthCycle::stop(q);
                        __builtin_prefetch(cycle.sums.get() + from);
                        __builtin_prefetch(cycle.reaches.get() + from);
                        __builtin_prefetch(cycle.sums.get() + from + 64);
                    }
                    while (step < N) {
                        // Far from the pattern and the border every step
                        // moves: the walk jumps as many steps as cannot
                        // reach a cell that is not free.
                        const int bx = px >> kBlockShift, by = py >> kBlockShift;
                        const int rings = free.rings[std::size_t(by) * free.columns + bx];
                        if (rings >= 2) {
                            const int x0 = (bx - rings + 1) << kBlockShift, x1 = (bx + rings) << kBlockShift;
                            const int y0 = (by - rings + 1) << kBlockShift, y1 = (by + rings) << kBlockShift;
                            // Within `room` steps no walk leaves the free
                            // blocks; a longer window of steps fits when
                            // this one gets no farther.
                            const int room = std::min(std::min(px - x0, x1 - 1 - px), std::min(py - y0, y1 - 1 - py));
                            const int left = N - step;
                            int k = std::min(room, left);
                            const std::size_t from = GrowthCycle::stop(q);
                            const GrowthCycle::Reach& reach = cycle.reaches[from];
                            for (int i = 0; i < GrowthCycle::kReaches; ++i)
                                if (GrowthCycle::kReachSteps[i] > k && GrowthCycle::kReachSteps[i] <= left &&
                                    reach.far[i] <= room) {
                                    k = GrowthCycle::kReachSteps[i];
                                    break;
                                }
                            int dx, dy;
                            // The next jump, if any, starts where this one
                            // ends.
                            __builtin_prefetch(cycle.reaches.get() + from + k);
                            cycle.moves(from, k, dx, dy);
                            q += 3u * std::uint32_t(k);
                            if (q >= P)
                                q -= P;
                            px += dx;
                            py += dy;
                            step += k;
                            ++counts.jumps;
                            continue;
                        }
                        ++counts.singleSteps;
                        const int dir = cycle.direction[q];
                        q += 3;
                        if (q >= P)
                            q -= P;
                        ++step;
                        const int tx = px + kStepX[dir], ty = py + kStepY[dir];
                        if (!free.isTaken(tx, ty)) {
                            px = tx;
                            py = ty;
                        } else if (tx > 0 && ty > 0 && tx <= w && ty <= h) {
                            // onto the pattern: the walker's cell freezes
                            free.occupy(px, py);
                            first.element[sweepIndex(px - 1, py - 1, w, h)] = kSweeps;
                            pattern[std::size_t(py - 1) * w + std::size_t(px - 1)] = 255;
                            break;
                        } // beyond the image the walker stays and the step counts
                    }
                    counts.walkSteps += step;
                    moveOn(3u * std::uint32_t(step));
                }
            }
        }
    }
    cache.growthCounts = counts;
    // The generator stands at the last draw made.
    random.state = cycle.value[pos == 0 ? P - 1 : pos - 1];
    return !walkers || setData(cache.pattern, R, pattern.get(), std::uint32_t(w));
}

bool paintsIce(const PixelPlane& source)
{
    const std::int32_t type = source.commonType();
    if (type != ElemU8 && type != ElemU16 && type != ElemF32)
        return false;
    for (std::uint32_t id : {std::uint32_t(ChannelRed), std::uint32_t(ChannelGreen), std::uint32_t(ChannelBlue)})
        if (source.channelType(id) != type)
            return false;
    return !source.hasChannel(ChannelAlpha) || source.channelType(ChannelAlpha) == type;
}

} // namespace

void frostGaussianLine(float* line, int n, std::ptrdiff_t stride, float sigma, float* w)
{
    filterLine(coefficients(sigma), line, n, stride, w);
}

namespace {

FrostOutcome renderStages(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                          FrostCache& cache, ProgressData* progress, unsigned threads)
{
    // Every value, Branching too, is clamped to 0..100 for the render.
    if (p.values.size() != FrostFieldCount)
        p.values.resize(FrostFieldCount);
    for (int i = 0; i < FrostColor; ++i)
        p.values[i] = std::min(std::max(p.values[i], 0), 100);
    const std::int32_t* v = p.values.data();
    const int w = source.width(), h = source.height();
    const Rect R(0, 0, w, h);
    if (w <= 0 || h <= 0 || mask.type() != ElemU8 || mask.width() != w || mask.height() != h ||
        mask.nonZeroBounds(R).isEmpty() || !paintsIce(source)) {
        result = source;
        return FrostOutcome::SourceCopied;
    }

    ProgressStage outer(progress);

    const RenderCacheKey fieldKey = renderCacheKey({v[FrostThickness]}, p.revision, w, h);
    if (!cache.fieldKey.matches(fieldKey)) {
        cache.fieldKey.invalidate();
        if (!buildField(cache, mask, v[FrostThickness], progress, threads))
            return FrostOutcome::Cancelled;
        cache.fieldKey = fieldKey;
        ++cache.fieldBuilds;
    }

    const RenderCacheKey growthKey =
        renderCacheKey({v[FrostThickness], v[FrostFill], v[FrostBranching]}, p.revision, w, h);
    bool grew = false;
    if (!cache.growthKey.matches(growthKey)) {
        cache.growthKey.invalidate();
        cache.iceKey.invalidate();
        if (!grow(cache, mask, v, progress, threads))
            return FrostOutcome::Cancelled;
        cache.growthKey = growthKey;
        ++cache.growthBuilds;
        grew = true;
    }

    // The iced image also carries the source's element type.
    const RenderCacheKey iceKey =
        renderCacheKey({v[FrostUniformity], v[FrostFreeze], v[FrostTransparency], v[FrostColor], source.commonType()},
                       0, w, h);
    if (grew || !cache.iceKey.matches(iceKey)) {
        cache.iceKey.invalidate();
        cache.ice = source;
        if (!source.hasChannel(ChannelAlpha)) {
            // An image without alpha counts as opaque; the result drops the
            // channel again.
            DataChannel opaque(w, h, source.commonType());
            opaque.fillRectMax(R);
            cache.ice.setChannel(ChannelAlpha, opaque);
        }
        cache.mark = cache.pattern;
        EffectRandom random;
        random.state = 102;
        if (progress)
            progress->nextStep(0.1);
        if (!frostIcePass(cache.ice, cache.mark, cache.pattern, cache.field, R,
                          {v[FrostUniformity], v[FrostFreeze], v[FrostTransparency], std::uint32_t(v[FrostColor])},
                          random, progress, threads))
            return FrostOutcome::Cancelled;
        cache.iceKey = iceKey;
        ++cache.iceBuilds;
    }

    if (progress)
        progress->nextStep(0.1);
    PixelPlane shaded(cache.ice);
    if (!source.hasChannel(ChannelAlpha))
        shaded.removeChannel(ChannelAlpha);
    frostShadowPass(shaded, cache.mark, R, v[FrostShadow], progress);
    result = shaded;
    return FrostOutcome::Rendered;
}

} // namespace

FrostOutcome renderFrost(MaskEffectParams& p, const PixelPlane& source, const DataChannel& mask, PixelPlane& result,
                         FrostCache& cache, ProgressData* progress, unsigned threads)
{
    const FrostOutcome outcome = renderStages(p, source, mask, result, cache, progress, threads);
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, a composition of the stored stages (which polls no
    // flag) included: such a run must not count as the last one, so the
    // record is marked and the next request renders again. No clamped
    // record holds a negative Thickness.
    if (outcome == FrostOutcome::Cancelled || canceled(progress))
        p.values[FrostThickness] = -1;
    return outcome;
}

} // namespace Zelto::Document::Filters
