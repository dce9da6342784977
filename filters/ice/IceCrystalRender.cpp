#include "filters/ice/IceCrystalRender.h"

#include "filters/render/RenderSupport.h"

#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelto::Document::Filters {

using namespace DataStorage;

void iceSkipDraws(std::uint32_t* seed, std::uint64_t n) { *seed = randomStateAfter(*seed, n); }

namespace IceCrystalDetail {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
constexpr int kTile = 64;
// Trunk points a band walks between two polls for a cancel.
constexpr std::size_t kPointsPerPoll = 2048;
// Branches a worker takes at once when searching the trunk centres they
// reach.
constexpr std::size_t kBranchGrab = 64;

void lowerTo(std::atomic<std::uint32_t>& held, std::uint32_t value)
{
    std::uint32_t seen = held.load(std::memory_order_relaxed);
    while (value < seen && !held.compare_exchange_weak(seen, value, std::memory_order_relaxed))
        ;
}

// How many points iceDrawFeather at depth 1 walks for a branch of length L.
std::uint64_t branchPoints(float L)
{
    if (!std::isfinite(L) || !(L >= 0.f))
        return 0;
    if (L < 16777216.f) // every int up to here is exact as a float
        return std::uint64_t(L) + 1u;
    std::uint64_t n = 0;
    for (int i = 0; float(i) <= L; ++i)
        ++n;
    return n;
}

// Points [first, last) of a branch that may stamp, as iceDrawFeather walks
// them at depth 1; fn(X, Y, ix, iy).
template <class Fn>
void forEachBranchPoint(float px, float py, float dx, float dy, float curve, float L, const Rect& R,
                        std::uint64_t first, std::uint64_t last, Fn&& fn)
{
    for (std::uint64_t n = first; n < last; ++n) {
        const int i = int(n);
        const float offset = float(double(i) * double(i)) * curve / L;
        const float X = px + float(i) * dx + offset;
        const float Y = py - float(i) * dy + offset;
        if (iceUsablePoint(X, Y)) {
            const int ix = int(X), iy = int(Y);
            if (R.containsPoint(ix, iy))
                fn(X, Y, ix, iy);
        }
    }
}

// Runs fn() on `workers` threads of the pool at once (the caller's among them).
template <class Fn>
void onWorkers(unsigned workers, Fn&& fn)
{
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t w = first; w < last; ++w)
                fn();
        },
        1, workers);
}

// A band of rows [top, bottom) of the layer with its owner levels, elements
// (x, y) at (y - top) * width + x, and which of its tiles were written.
struct Band
{
    int top = 0, bottom = 0, width = 0;
    std::vector<float> value;
    std::vector<std::uint8_t> owner, touched;

    void reset(int t, int b, int w)
    {
        top = t;
        bottom = b;
        width = w;
        const std::size_t size = std::size_t(w) * std::size_t(b - t);
        value.assign(size, 0.f);
        owner.assign(size, 0);
        touched.assign(std::size_t((w + kTile - 1) / kTile), 0);
    }
    bool holdsRows(int from, int to) const { return to > top && from < bottom; }
    float* at(int x, int y) { return value.data() + std::size_t(y - top) * std::size_t(width) + std::size_t(x); }
    void touch(int left, int right)
    {
        touched[std::size_t(left / kTile)] = 1;
        touched[std::size_t((right - 1) / kTile)] = 1;
    }

    // One point's stamp as in iceDrawFeather: level 1 (d 0) for a trunk, 2
    // (d 1) for a branch.
    void stamp(float X, float Y, int ix, int iy, float opacity, int d, const Rect& R)
    {
        Rect block = Rect(ix - 2, iy - 2, ix + 4, iy + 4).intersected(R);
        block.top = std::max(block.top, top);
        block.bottom = std::min(block.bottom, bottom);
        if (block.isEmpty())
            return;
        const std::uint8_t level = std::uint8_t(d + 1);
        for (int qy = block.top; qy < block.bottom; ++qy) {
            const std::size_t row = std::size_t(qy - top) * std::size_t(width);
            for (int qx = block.left; qx < block.right; ++qx) {
                std::uint8_t* o = owner.data() + row + qx;
                if (*o != 0 && *o <= d)
                    continue;
                const float ex = float(qx) - X, ey = float(qy) - Y;
                const float e = ex * ex + ey * ey;
                const float k = opacity / (4.f * e + 1.f);
                float* v = value.data() + row + qx;
                *v = (1.f - k) * *v + k;
                if (*o == 0)
                    *o = level;
            }
        }
        touch(block.left, block.right);
    }
};

// Fills each band of tile rows of R, read from layer, with fill(band), on
// `workers` threads, and copies the tiles a band wrote back into layer;
// every band done is a step of progress. False when cancelled.
template <class Fill>
bool inBands(DataChannel& layer, const Rect& R, unsigned workers, ProgressData* progress, Fill&& fill)
{
    const int firstRow = R.top / kTile, lastRow = (R.bottom - 1) / kTile;
    std::atomic<int> next{firstRow};
    std::atomic<bool> stopped{false};
    onWorkers(workers, [&] {
        Band band;
        DataChannel::TileReadWrite tile(&layer);
        for (int ty = next.fetch_add(1); ty <= lastRow; ty = next.fetch_add(1)) {
            if (stopped.load(std::memory_order_relaxed) || (progress && progress->isCanceled())) {
                stopped = true;
                return;
            }
            const int top = std::max(ty * kTile, R.top), bottom = std::min(ty * kTile + kTile, R.bottom);
            band.reset(top, bottom, R.right);
            // The stamps compose onto what the layer holds.
            if (!getData(layer, Rect(R.left, top, R.right, bottom), band.at(R.left, top),
                         std::uint32_t(R.right) * std::uint32_t(sizeof(float)))) {
                stopped = true;
                return;
            }
            fill(band);
            for (int tx = R.left / kTile; tx * kTile < R.right; ++tx) {
                if (!band.touched[std::size_t(tx)])
                    continue;
                tile.switchToXY(tx, ty);
                float* out = tile.ptr<float>();
                const int left = std::max(tx * kTile, R.left), right = std::min(tx * kTile + kTile, R.right);
                for (int y = top; y < bottom; ++y)
                    std::memcpy(out + (y % kTile) * kTile + left % kTile, band.at(left, y),
                                std::size_t(right - left) * sizeof(float));
            }
            // Each band is a unit of the current step, so the bar moves
            // (and a cancel is seen) while the bands are drawn.
            if (progress)
                progress->step();
        }
    });
    return !stopped.load();
}

} // namespace IceCrystalDetail

using namespace IceCrystalDetail;

IceFeatherPlan::IceFeatherPlan(const Rect& r) : m_rect(r) {}

bool IceFeatherPlan::addTrunk(const IceFeather& f, std::uint32_t* seed, ProgressData* progress)
{
    // The walk of iceDrawFeather at depth 0, number for number.
    const float L = f.lengthBase * f.size;
    const IceDrawn q1 = iceNext(seed), q2 = iceNext(seed);
    if (!std::isfinite(L))
        return true;
    const int i0 = int(-2.f * L);
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(L + 1.f - float(i0)));
    if (!(L >= float(i0)))
        return true;
    const float curve = q1.s() * f.spread;
    const float w = (q2.u() * 0.2f + 1.f) * f.angle;
    const float b1x = f.dx - w * f.dy, b1y = f.dy + w * f.dx;
    const float b2x = f.dx + w * f.dy, b2y = f.dy - w * f.dx;
    const float blen = std::sqrt(b1x * b1x + b1y * b1y);
    for (int i = i0; float(i) <= L; ++i) {
        const float j = iceNext(seed).s() * 0.2f;
        const float offset = float(double(i) * double(i)) * f.curve / L;
        TrunkPoint p{};
        p.x = f.px + float(i) * f.dx + offset;
        p.y = f.py - float(i) * f.dy + offset;
        p.opacity = f.opacity;
        p.firstBranch = std::uint32_t(m_branches.size());
        p.inside = f.opacity > 0.f && iceUsablePoint(p.x, p.y) && m_rect.containsPoint(int(p.x), int(p.y));
        const IceDrawn q4 = iceNext(seed);
        const float t = std::pow(1.f - float(i) / L, 0.62f);
        const float lengthBase = t * (1.f + j) * L;
        if (f.branch > q4.u()) {
            addBranch(p, b1x / blen, b1y / blen, lengthBase, curve, f, seed);
            ++p.branches;
        }
        if (q4.u() > 1.f - f.branch) {
            addBranch(p, b2x / blen, b2y / blen, lengthBase, curve, f, seed);
            ++p.branches;
        }
        m_points.push_back(p);
        if (progress) {
            if (progress->isCanceled())
                return false;
            progress->step();
        }
    }
    return true;
}

void IceFeatherPlan::addBranch(const TrunkPoint& from, float dx, float dy, float lengthBase, float curve,
                               const IceFeather& f, std::uint32_t* seed)
{
    Branch b{};
    b.px = from.x;
    b.py = from.y;
    b.dx = dx;
    b.dy = dy;
    b.curve = curve;
    b.length = lengthBase * f.size;
    b.opacity = f.opacity;
    b.parent = std::uint32_t(m_points.size());
    const std::uint64_t points = branchPoints(b.length);
    // An invisible branch stamps nothing: its points are not walked.
    b.points = f.opacity > 0.f ? points : 0;
    b.firstRun = m_runs.size();
    m_runs.grow(std::size_t((b.points + kRun - 1) / kRun));
    m_branches.push_back(b);
    // A branch's points do not depend on its numbers (two, then two a
    // point): they are only passed.
    iceSkipDraws(seed, 2u + 2u * points);
}

void IceFeatherPlan::decideTrunkPoints(unsigned workers, ProgressData* progress)
{
    const Rect& R = m_rect;
    const int W = R.width(), H = R.height();
    // The trunk centres, marked in a map with a margin that lets a stamp's
    // 6 x 6 block be read 8 elements a row without bounds checks.
    const std::size_t stride = std::size_t(W) + 8;
    std::vector<std::uint8_t> map(stride * std::size_t(H + 5));
    auto mapAt = [&](int x, int y) { return map.data() + std::size_t(y - R.top + 2) * stride + std::size_t(x - R.left + 2); };
    auto indexOf = [&](int x, int y) { return std::uint32_t(y - R.top) * std::uint32_t(W) + std::uint32_t(x - R.left); };
    std::vector<std::uint32_t> centres;
    for (const TrunkPoint& p : m_points)
        if (p.inside) {
            centres.push_back(indexOf(int(p.x), int(p.y)));
            *mapAt(int(p.x), int(p.y)) = 1;
        }
    std::sort(centres.begin(), centres.end());
    centres.erase(std::unique(centres.begin(), centres.end()), centres.end());
    auto slotOf = [&](std::uint32_t index) {
        return std::size_t(std::lower_bound(centres.begin(), centres.end(), index) - centres.begin());
    };

    // The first trunk point whose branches reach each centre (the branches
    // of a point come after it and before the next one).
    std::unique_ptr<std::atomic<std::uint32_t>[]> firstBranch(new std::atomic<std::uint32_t>[centres.size()]);
    for (std::size_t s = 0; s < centres.size(); ++s)
        firstBranch[s].store(kNone, std::memory_order_relaxed);
    std::atomic<std::size_t> next{0};
    constexpr std::size_t kGrab = kBranchGrab;
    onWorkers(workers, [&] {
        for (;;) {
            // A poll for a cancel between grabs: at the largest values the
            // search is a large part of a second.
            if (progress) {
                if (progress->isCanceled())
                    return;
                progress->step();
            }
            const std::size_t first = next.fetch_add(kGrab);
            if (first >= m_branches.size())
                return;
            const std::size_t last = std::min(m_branches.size(), first + kGrab);
            for (std::size_t n = first; n < last; ++n) {
                const Branch& b = m_branches[n];
                for (std::uint64_t first = 0; first < b.points; first += kRun) {
                    int top = R.bottom, bottom = R.top;
                    forEachBranchPoint(b.px, b.py, b.dx, b.dy, b.curve, b.length, R, first,
                                       std::min(b.points, first + kRun), [&](float, float, int ix, int iy) {
                                           top = std::min(top, iy - 2);
                                           bottom = std::max(bottom, iy + 4);
                                           for (int r = -2; r <= 3; ++r) {
                                               const std::uint8_t* row = mapAt(ix - 2, iy + r);
                                               std::uint64_t word;
                                               std::memcpy(&word, row, sizeof word);
                                               if ((word & 0xFFFFFFFFFFFFull) == 0)
                                                   continue;
                                               for (int c = 0; c < 6; ++c)
                                                   if (row[c])
                                                       lowerTo(firstBranch[slotOf(indexOf(ix - 2 + c, iy + r))],
                                                               b.parent);
                                           }
                                       });
                    m_runs[b.firstRun + std::size_t(first / kRun)] = RunRows{top, bottom};
                }
            }
        }
    });

    // In order: a trunk point draws unless a branch reached its centre
    // before it and before any trunk point that drew there.
    std::vector<std::uint32_t> firstTrunk(centres.size(), kNone);
    for (std::uint32_t t = 0; t < m_points.size(); ++t) {
        TrunkPoint& p = m_points[t];
        p.draws = false;
        if (!p.inside)
            continue;
        const int ix = int(p.x), iy = int(p.y);
        const std::size_t s = slotOf(indexOf(ix, iy));
        const std::uint32_t branch = firstBranch[s].load(std::memory_order_relaxed);
        if (branch < t && branch < firstTrunk[s])
            continue;
        p.draws = true;
        const Rect block = Rect(ix - 2, iy - 2, ix + 4, iy + 4).intersected(R);
        for (int y = block.top; y < block.bottom; ++y)
            for (int x = block.left; x < block.right; ++x)
                if (*mapAt(x, y)) {
                    std::uint32_t& trunk = firstTrunk[slotOf(indexOf(x, y))];
                    if (trunk == kNone)
                        trunk = t;
                }
    }
}

void IceFeatherPlan::stampBand(Band& band, ProgressData* progress) const
{
    const Rect& R = m_rect;
    // Every band walks all trunk points and their branches: at the largest
    // values that is a large part of a second, so the walk polls for a
    // cancel (and takes a step) every few thousand points and runs.
    std::size_t sincePoll = 0;
    auto stop = [&] {
        if (!progress || ++sincePoll < kPointsPerPoll)
            return false;
        sincePoll = 0;
        if (progress->isCanceled())
            return true;
        progress->step();
        return false;
    };
    for (const TrunkPoint& p : m_points) {
        if (stop())
            return;
        if (p.draws) {
            const int iy = int(p.y);
            if (band.holdsRows(iy - 2, iy + 4))
                band.stamp(p.x, p.y, int(p.x), iy, p.opacity, 0, R);
        }
        for (std::uint32_t n = p.firstBranch; n < p.firstBranch + p.branches; ++n) {
            const Branch& b = m_branches[n];
            for (std::uint64_t first = 0; first < b.points; first += kRun) {
                if (stop())
                    return;
                const RunRows& rows = m_runs[b.firstRun + std::size_t(first / kRun)];
                if (!band.holdsRows(rows.top, rows.bottom))
                    continue;
                forEachBranchPoint(b.px, b.py, b.dx, b.dy, b.curve, b.length, R, first,
                                   std::min(b.points, first + kRun), [&](float X, float Y, int ix, int iy) {
                                       if (band.holdsRows(iy - 2, iy + 4))
                                           band.stamp(X, Y, ix, iy, b.opacity, 1, R);
                                   });
            }
        }
    }
}

std::int64_t IceFeatherPlan::drawSteps() const
{
    // A step per grab of branches searched (and one per worker as it
    // ends); for each band of tile rows, one per poll of its walk over
    // every trunk point and run, and one when it is stamped.
    const std::int64_t bands = m_rect.isEmpty() ? 0 : (m_rect.bottom - 1) / kTile - m_rect.top / kTile + 1;
    const std::int64_t polls = std::int64_t((m_points.size() + m_runs.size()) / kPointsPerPoll);
    return std::int64_t(m_branches.size() / kBranchGrab) + JobsPool::maxThreads + bands * (polls + 1);
}

bool IceFeatherPlan::draw(DataChannel& layer, unsigned threads, ProgressData* progress)
{
    const Rect& R = m_rect;
    if (R.isEmpty() || m_points.empty())
        return !(progress && progress->isCanceled());
    const unsigned workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    decideTrunkPoints(workers, progress);

    return inBands(layer, R, workers, progress, [&](Band& band) { stampBand(band, progress); });
}

int iceForkBelow(float c)
{
    // u() grows with the number drawn: the first number whose u() reaches c.
    int v = 0;
    while (v <= 0x7FFF && IceDrawn{v}.u() < c)
        ++v;
    return v;
}

namespace {

// The generator's map taken k times: the state k numbers on is
// state * mul[k] + add[k].
struct IceJumps
{
    static constexpr int kMost = 32;
    std::uint32_t mul[kMost + 1], add[kMost + 1];
    IceJumps()
    {
        mul[0] = 1u;
        add[0] = 0u;
        for (int k = 1; k <= kMost; ++k) {
            mul[k] = mul[k - 1] * 214013u;
            add[k] = add[k - 1] * 214013u + 2531011u;
        }
    }
    std::uint32_t after(std::uint32_t state, int k) const { return state * mul[k] + add[k]; }
};
const IceJumps kJumps;

} // namespace

namespace {

// Which of the `count` (up to 32) numbers after state fall below forkBelow,
// bit k for the (k + 1)-th.
std::uint32_t forksAhead(std::uint32_t state, int count, int forkBelow)
{
    std::uint32_t forks = 0;
    for (int k = 0; k < count; ++k)
        forks |= std::uint32_t(int((kJumps.after(state, k + 1) >> 16) & 0x7FFFu) < forkBelow) << k;
    return forks;
}

// The numbers of `count` points of a needle at the last depth, where a fork
// takes one number and draws nothing: a point forks when its number is
// below forkBelow and then the next number is passed.
std::uint32_t skipLastDepth(std::uint32_t state, int count, int forkBelow)
{
    while (count > 0) {
        const int window = std::min(IceJumps::kMost, 2 * count);
        const std::uint32_t forks = forksAhead(state, window, forkBelow);
        int at = 0;
        while (count > 0 && at < window - 1) {
            at += 1 + int((forks >> at) & 1u);
            --count;
        }
        state = kJumps.after(state, at);
    }
    return state;
}

} // namespace

void iceSkipNeedle(int d, std::uint32_t* seed, float len, int forkBelow, IcePoll* poll, std::uint64_t* points)
{
    if (d > 5 || (poll && poll->stopped))
        return;
    const float m = float(double(len) * 0.7);
    *seed = kJumps.after(*seed, 4);
    if (!(m >= 0.f))
        return;
    // One point: poll->due() without the call while it only counts down,
    // then the number that says whether the needle forks there.
    auto point = [&] {
        if (poll) {
            if (poll->left > 1)
                --poll->left;
            else if (poll->due())
                return false;
        }
        if (points)
            ++*points;
        if (iceNext(seed).v < forkBelow) {
            iceNext(seed);
            iceSkipNeedle(d + 1, seed, m, forkBelow, poll, points);
        }
        return true;
    };
    if (!(m < 16777216.f)) {
        for (int j = 0; float(j) <= m; ++j)
            if (!point())
                return;
        return;
    }
    // Below 2^24 the points are j = 0 .. int(m).
    const int last = int(m);
    if (d == 5 && (!poll || poll->left > last + 1)) {
        // Most points of a tree lie at the last depth: there only where
        // each point's number lies matters, and the poll only counts down.
        if (poll)
            poll->left -= last + 1;
        if (points)
            *points += std::uint64_t(last) + 1u;
        *seed = skipLastDepth(*seed, last + 1, forkBelow);
        return;
    }
    // The numbers of up to eight points are looked at together (independent
    // of each other, so they need not wait for one another) up to the first
    // fork, while the poll only counts down across them.
    constexpr int kAhead = 8;
    for (int j = 0; j <= last;) {
        const int n = std::min(kAhead, last - j + 1);
        if (poll && poll->left <= n) {
            if (!point())
                return;
            ++j;
            continue;
        }
        const std::uint32_t forks = forksAhead(*seed, n, forkBelow);
        const int taken = forks != 0 ? __builtin_ctz(forks) + 1 : n;
        if (poll)
            poll->left -= taken;
        if (points)
            *points += std::uint64_t(taken);
        *seed = kJumps.after(*seed, taken);
        j += taken;
        if (forks != 0) {
            iceNext(seed);
            iceSkipNeedle(d + 1, seed, m, forkBelow, poll, points);
        }
    }
}

namespace IceCrystalDetail {

// One splat of a needle as iceDrawNeedle makes it.
inline void splatNeedleElement(float* old, float weight, float k)
{
    const float target = k * *old + 1.f - k;
    *old = target * weight + (1.f - weight) * *old;
}

// The splats of a needle point (X, Y) into rows [top, bottom) of a picture
// W elements across; the splats made.
int splatNeedlePoint(float* plane, int W, int top, int bottom, float k, float X, float Y)
{
    const IceNeedleSplats q = iceNeedleSplats(X, Y);
    if (q.ix < 0 || q.ix + 1 >= W || q.iy < top || q.iy + 1 >= bottom) {
        int made = 0;
        iceNeedleCorners(X, Y, [&](int px, int py, float weight) {
            if (py < top || py >= bottom || px < 0 || px >= W)
                return;
            splatNeedleElement(plane + std::size_t(py) * std::size_t(W) + std::size_t(px), weight, k);
            ++made;
        });
        return made;
    }
    // Most points have all four corners inside.
    float* at = plane + std::size_t(q.iy) * std::size_t(W) + std::size_t(q.ix);
#if defined(__SSE2__)
    // The four at once, each lane as splatNeedleElement computes it.
    const __m128 kk = _mm_set1_ps(k), one = _mm_set1_ps(1.f);
    const __m128 w = _mm_setr_ps(q.weight[0], q.weight[2], q.weight[1], q.weight[3]);
    __m128 old = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(at));
    old = _mm_loadh_pi(old, reinterpret_cast<const __m64*>(at + W));
    const __m128 target = _mm_sub_ps(_mm_add_ps(_mm_mul_ps(kk, old), one), kk);
    const __m128 now = _mm_add_ps(_mm_mul_ps(target, w), _mm_mul_ps(_mm_sub_ps(one, w), old));
    _mm_storel_pi(reinterpret_cast<__m64*>(at), now);
    _mm_storeh_pi(reinterpret_cast<__m64*>(at + W), now);
#else
    splatNeedleElement(at, q.weight[0], k);
    splatNeedleElement(at + W, q.weight[1], k);
    splatNeedleElement(at + 1, q.weight[2], k);
    splatNeedleElement(at + W + 1, q.weight[3], k);
#endif
    return 4;
}

// The points one worker filed this round, band by band, each tree's in
// drawing order. A band's points lie in blocks of a fixed size from the
// worker's store, all given back each round: the store holds what one round
// files, where a vector per band would keep the most each band ever held
// (gigabytes once the dense bands have moved across the picture). On a line
// of its own: the workers count in their arenas point by point.
struct alignas(64) NeedleArena
{
    static constexpr std::uint32_t kBlockPoints = 1024;
    static constexpr std::uint32_t kSlabBlocks = 64;

    // What filing a point into a band touches, together: where it goes,
    // the room left in the band's block, the band's points this round, and
    // 1 + the last tree that filed there with where its points start.
    struct BandFile
    {
        float* cursor = nullptr;
        std::uint32_t room = 0, points = 0, lastTree = 0, begin = 0;
    };
    std::vector<BandFile> files;
    // Per band: its blocks, in order.
    std::vector<std::vector<std::uint32_t>> bandBlocks;
    // A tree's points in a band: points [first, end) of the band.
    struct Run
    {
        int band;
        std::uint32_t first, end;
    };
    std::vector<Run> runs;   // this round's, tree after tree
    std::vector<int> filing; // the bands the tree being walked has filed in
    std::uint64_t walkedPoints = 0, keptPoints = 0, splats = 0;

    void reset(int bandCount)
    {
        files.assign(std::size_t(bandCount), BandFile{});
        bandBlocks.resize(std::size_t(bandCount));
        clearRound();
        walkedPoints = keptPoints = splats = 0;
    }
    // A new round: every block back to the store, nothing filed (the trees
    // of a drawing are numbered apart, so the last trees stay).
    void clearRound()
    {
        for (std::vector<std::uint32_t>& blocks : bandBlocks)
            blocks.clear();
        for (BandFile& f : files) {
            f.cursor = nullptr;
            f.room = 0;
            f.points = 0;
        }
        usedBlocks = 0;
        runs.clear();
    }
    // Inlined into the walk, which calls it for nearly every point; a new
    // block (one point in a thousand) is taken out of line.
    __attribute__((always_inline)) void keep(std::uint32_t tree, int band, float x, float y)
    {
        BandFile& f = files[std::size_t(band)];
        if (f.lastTree != tree + 1) {
            f.lastTree = tree + 1;
            f.begin = f.points;
            filing.push_back(band);
        }
        if (f.room == 0)
            nextBlock(band, f);
        f.cursor[0] = x;
        f.cursor[1] = y;
        f.cursor += 2;
        --f.room;
        ++f.points;
        ++keptPoints;
    }
    // The x, y pairs of the band's points from `first` to the end of the
    // block that holds it, and how many the block holds from there.
    const float* pointsFrom(int band, std::uint32_t first, std::uint32_t* count) const
    {
        *count = kBlockPoints - first % kBlockPoints;
        return block(bandBlocks[std::size_t(band)][first / kBlockPoints]) + 2 * std::size_t(first % kBlockPoints);
    }

private:
    __attribute__((noinline)) void nextBlock(int band, BandFile& f)
    {
        const std::uint32_t id = takeBlock();
        bandBlocks[std::size_t(band)].push_back(id);
        f.cursor = block(id);
        f.room = kBlockPoints;
    }
    float* block(std::uint32_t n) const
    {
        return slabs[n / kSlabBlocks].get() + std::size_t(n % kSlabBlocks) * 2 * kBlockPoints;
    }
    std::uint32_t takeBlock()
    {
        if (usedBlocks == slabs.size() * kSlabBlocks)
            slabs.emplace_back(new float[std::size_t(kSlabBlocks) * 2 * kBlockPoints]);
        return usedBlocks++;
    }
    std::vector<std::unique_ptr<float[]>> slabs;
    std::uint32_t usedBlocks = 0;
};

} // namespace IceCrystalDetail

IceNeedlePlan::IceNeedlePlan(int width, int height, float length, float transparency, float forkChance,
                             unsigned threads)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_length(length), m_transparency(transparency),
      m_forkBelow(iceForkBelow(forkChance)), m_workers(JobsPool::capFor(threads, JobsPool::maxThreads))
{
}

IceNeedlePlan::~IceNeedlePlan()
{
    m_abandoned = true;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_closing = true;
        m_queue.clear();
    }
    m_queueChanged.notify_all();
    if (m_behind.joinable())
        m_behind.join();
}

float* IceNeedlePlan::picture()
{
    if (m_picture.empty())
        m_picture.assign(std::size_t(m_width) * std::size_t(m_height), 0.f);
    return m_picture.data();
}

void IceNeedlePlan::addNeedle(std::uint32_t* seed, float x, float y, float u, float v, IcePoll* poll)
{
    if (m_workers > 1) {
        m_trees.push_back(Tree{*seed, x, y, u, v});
        iceSkipNeedle(0, seed, m_length, m_forkBelow, poll, &m_pendingPoints);
        return;
    }
    // One thread: a single walk that splats as it goes.
    const int W = m_width, H = m_height;
    const float k = m_transparency;
    float* const plane = W > 0 && H > 0 ? picture() : nullptr;
    auto point = [&](float X, float Y) {
        ++m_counts.points;
        ++m_counts.keptPoints;
        m_counts.splats += std::uint64_t(splatNeedlePoint(plane, W, 0, H, k, X, Y));
    };
    iceWalkNeedlePoints(0, seed, x, y, u, v, m_length, m_forkBelow, poll, point);
    ++m_counts.needles;
}

bool IceNeedlePlan::ready() const
{
    // Enough points that the walks share out over the workers, few enough
    // that the first drawing starts soon.
    constexpr std::uint64_t kPoints = std::uint64_t(1) << 25;
    return m_workers > 1 && (m_trees.size() >= kBatch || m_pendingPoints >= kPoints);
}

std::int64_t IceNeedlePlan::pendingSteps() const
{
    // A step about every IcePoll::kEvery points walked, and one about every
    // IcePoll::kEvery points splatted (a point across two bands is
    // splatted in both): rather a few too many, so that the bar does not
    // stand at the end while the last are drawn.
    const std::uint64_t drawn = std::min(m_handedPoints, m_drawnBehindPoints.load());
    const std::uint64_t left = m_pendingPoints + (m_handedPoints - drawn);
    return std::int64_t(std::min<std::uint64_t>(9 * (left / IcePoll::kEvery) / 4 + 1, 0x3FFFFFFF));
}

void IceNeedlePlan::drawQueued(ProgressData* progress)
{
    for (;;) {
        std::vector<Tree> trees;
        {
            std::unique_lock<std::mutex> lock(m_queueLock);
            m_queueChanged.wait(lock, [this] { return m_closing || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            trees = std::move(m_queue.front());
            m_queue.pop_front();
        }
        const std::uint64_t walked = m_counts.points;
        const bool drawn = drawTrees(trees, m_workers - 1, progress);
        m_drawnBehindPoints += m_counts.points - walked;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            m_queuedTrees -= trees.size();
            if (!drawn) {
                m_behindDrawn = false;
                m_queue.clear();
                m_queuedTrees = 0;
            }
        }
        m_queueChanged.notify_all();
        if (!drawn)
            return;
    }
}

bool IceNeedlePlan::awaitBehind()
{
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_closing = true;
    }
    m_queueChanged.notify_all();
    if (m_behind.joinable())
        m_behind.join();
    if (m_behindError)
        std::rethrow_exception(std::exchange(m_behindError, nullptr));
    return m_behindDrawn;
}

bool IceNeedlePlan::drawBehind(ProgressData* progress)
{
    if (m_workers <= 1 || m_trees.empty())
        return !(progress && progress->isCanceled());
    if (!m_behind.joinable()) {
        // The caller's steps move the bar while it takes numbers; the
        // drawing's workers only say they are alive until draw.
        m_stepping = false;
        m_behind = std::thread([this, progress] {
            // What the drawing throws (memory running out) is thrown again
            // on the caller's thread.
            try {
                drawQueued(progress);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m_queueLock);
                m_behindDrawn = false;
                m_behindError = std::current_exception();
                m_queue.clear();
                m_queuedTrees = 0;
            }
            m_queueChanged.notify_all();
        });
    }
    // The trees wait in order; only very many tiny ones make the caller
    // wait for the drawing.
    constexpr std::size_t kQueuedTrees = 4 * kBatch;
    std::unique_lock<std::mutex> lock(m_queueLock);
    m_queueChanged.wait(lock, [this] { return !m_behindDrawn || m_queuedTrees < kQueuedTrees; });
    if (!m_behindDrawn)
        return false;
    m_queuedTrees += m_trees.size();
    m_queue.push_back(std::move(m_trees));
    m_trees = std::vector<Tree>();
    m_handedPoints += m_pendingPoints;
    m_pendingPoints = 0;
    lock.unlock();
    m_queueChanged.notify_all();
    return true;
}

bool IceNeedlePlan::draw(ProgressData* progress)
{
    m_stepping = true;
    if (!awaitBehind())
        return false;
    const bool drawn = m_workers <= 1 || drawTrees(m_trees, m_workers, progress);
    m_trees.clear();
    m_pendingPoints = 0;
    return drawn && !(progress && progress->isCanceled());
}

namespace {

// Rows of a band of the needle picture: narrow, so that the bands where the
// needles crowd are many and share out over the workers.
constexpr int kNeedleBandRows = 16;

// A worker's poll: a look for a cancel every IcePoll::kEvery points, with a
// progress step (or, without stepping, a sign of life) for as long as the
// drawing runs.
IcePoll workerPoll(ProgressData* progress, const std::atomic<bool>& stepping)
{
    IcePoll poll;
    poll.progress = progress;
    poll.stepping = &stepping;
    poll.stepsPerDrawing = std::numeric_limits<int>::max();
    poll.stepsLeft = poll.stepsPerDrawing;
    return poll;
}

// Where a tree's points lie: runs [firstRun, firstRun + runs) of its
// worker's arena.
struct TreeFiling
{
    std::uint32_t worker = 0, runs = 0;
    std::size_t firstRun = 0;
};

} // namespace

bool IceNeedlePlan::drawTrees(const std::vector<Tree>& trees, unsigned workers, ProgressData* progress)
{
    const int W = m_width, H = m_height;
    if (trees.empty() || W == 0 || H == 0)
        return true;
    workers = std::max(1u, workers);
    float* const plane = picture();
    const float k = m_transparency;
    const int bandCount = (H + kNeedleBandRows - 1) / kNeedleBandRows;
    if (m_arenas.size() < workers)
        m_arenas.resize(workers);
    std::vector<NeedleArena>& arenas = m_arenas;
    for (NeedleArena& arena : arenas)
        arena.reset(bandCount);
    std::vector<TreeFiling> filings(trees.size());
    std::atomic<bool> stopped{false};
    auto stop = [&](const IcePoll& poll) {
        if (poll.stopped || m_abandoned.load(std::memory_order_relaxed))
            stopped = true;
        return stopped.load(std::memory_order_relaxed);
    };

    // One tree walked by worker w, its points filed by band as they come.
    auto fileTree = [&](std::size_t t, std::uint32_t w, IcePoll& poll) {
        NeedleArena& arena = arenas[w];
        const std::uint32_t tree = std::uint32_t(t);
        arena.filing.clear();
        auto point = [&](float X, float Y) __attribute__((always_inline)) {
            ++arena.walkedPoints;
            // The rows iy and iy + 1 and the columns ix and ix + 1 take the
            // splats; a band gets the point when one of its rows does.
            const int ix = X >= 0.f ? int(X) : int(X - 1.f);
            const int iy = Y >= 0.f ? int(Y) : int(Y - 1.f);
            if (ix < -1 || ix >= W || iy < -1 || iy >= H)
                return;
            const int upper = iy >= 0 ? iy / kNeedleBandRows : -1;
            const int lower = iy + 1 < H ? (iy + 1) / kNeedleBandRows : -1;
            if (upper >= 0)
                arena.keep(tree, upper, X, Y);
            if (lower >= 0 && lower != upper)
                arena.keep(tree, lower, X, Y);
        };
        const Tree& from = trees[t];
        std::uint32_t seed = from.seed;
        iceWalkNeedlePoints(0, &seed, from.x, from.y, from.u, from.v, m_length, m_forkBelow, &poll, point);
        TreeFiling& filing = filings[t];
        filing.worker = w;
        filing.firstRun = arena.runs.size();
        filing.runs = std::uint32_t(arena.filing.size());
        for (int band : arena.filing)
            arena.runs.push_back(
                NeedleArena::Run{band, arena.files[std::size_t(band)].begin, arena.files[std::size_t(band)].points});
    };

    struct BandRun
    {
        std::uint32_t worker, run;
    };
    std::size_t next = 0;
    std::vector<std::uint32_t> bandStart(std::size_t(bandCount) + 1);
    std::vector<BandRun> bandRuns;
    while (next < trees.size() && !stopped.load()) {
        for (NeedleArena& arena : arenas)
            arena.clearRound();
        // The trees of a round are a run from `next` on: each one taken is
        // filed, and none is taken once the round holds enough points.
        std::atomic<std::size_t> cursor{next}, filed{0};
        std::atomic<std::uint32_t> nextWorker{0};
        onWorkers(workers, [&] {
            const std::uint32_t w = nextWorker.fetch_add(1);
            IcePoll poll = workerPoll(progress, m_stepping);
            while (!stopped.load(std::memory_order_relaxed) && filed.load(std::memory_order_relaxed) < m_roundPoints) {
                const std::size_t t = cursor.fetch_add(1);
                if (t >= trees.size())
                    return;
                const std::uint64_t before = arenas[w].keptPoints;
                fileTree(t, w, poll);
                if (stop(poll))
                    return;
                filed.fetch_add(std::size_t(arenas[w].keptPoints - before), std::memory_order_relaxed);
            }
        });
        if (stopped.load())
            break;
        const std::size_t end = std::min(cursor.load(), trees.size());

        // The runs of each band, tree after tree.
        std::fill(bandStart.begin(), bandStart.end(), 0u);
        for (std::size_t t = next; t < end; ++t) {
            const TreeFiling& f = filings[t];
            for (std::uint32_t r = 0; r < f.runs; ++r)
                ++bandStart[std::size_t(arenas[f.worker].runs[f.firstRun + r].band) + 1];
        }
        for (int b = 0; b < bandCount; ++b)
            bandStart[std::size_t(b) + 1] += bandStart[std::size_t(b)];
        bandRuns.resize(bandStart.back());
        {
            std::vector<std::uint32_t> at(bandStart.begin(), bandStart.end() - 1);
            for (std::size_t t = next; t < end; ++t) {
                const TreeFiling& f = filings[t];
                for (std::uint32_t r = 0; r < f.runs; ++r) {
                    const std::uint32_t run = std::uint32_t(f.firstRun + r);
                    bandRuns[at[std::size_t(arenas[f.worker].runs[run].band)]++] = BandRun{f.worker, run};
                }
            }
        }

        std::atomic<int> nextBand{0};
        std::atomic<std::uint32_t> applier{0};
        onWorkers(workers, [&] {
            NeedleArena& own = arenas[applier.fetch_add(1)];
            IcePoll poll = workerPoll(progress, m_stepping);
            std::uint64_t splats = 0;
            for (int b = nextBand.fetch_add(1); b < bandCount && !stopped.load(std::memory_order_relaxed);
                 b = nextBand.fetch_add(1)) {
                const int top = b * kNeedleBandRows, bottom = std::min(H, top + kNeedleBandRows);
                for (std::uint32_t n = bandStart[std::size_t(b)];
                     n < bandStart[std::size_t(b) + 1] && !stopped.load(std::memory_order_relaxed); ++n) {
                    const NeedleArena& arena = arenas[bandRuns[n].worker];
                    const NeedleArena::Run& run = arena.runs[bandRuns[n].run];
                    for (std::uint32_t i = run.first; i < run.end && !stopped.load(std::memory_order_relaxed);) {
                        std::uint32_t inBlock;
                        const float* xy = arena.pointsFrom(b, i, &inBlock);
                        const std::uint32_t count = std::min(inBlock, run.end - i);
                        for (std::uint32_t j = 0; j < count; ++j) {
                            if (poll.due() && stop(poll))
                                break;
                            splats +=
                                std::uint64_t(splatNeedlePoint(plane, W, top, bottom, k, xy[2 * j], xy[2 * j + 1]));
                        }
                        i += count;
                    }
                }
            }
            own.splats += splats;
        });
        if (!stopped.load())
            next = end;
    }
    for (const NeedleArena& arena : arenas) {
        m_counts.points += arena.walkedPoints;
        m_counts.keptPoints += arena.keptPoints;
        m_counts.splats += arena.splats;
    }
    m_counts.needles += next;
    return !stopped.load();
}

std::int64_t IceNeedlePlan::copySteps() const
{
    return (std::int64_t(m_height) + kTile - 1) / kTile;
}

bool IceNeedlePlan::copyTo(DataChannel& layer, ProgressData* progress) const
{
    if (m_picture.empty())
        return true;
    // A whole layer of new tiles: by rows of tiles side by side, a step each.
    const std::uint32_t stride = std::uint32_t(m_width) * std::uint32_t(sizeof(float));
    std::atomic<bool> written{true};
    JobsPool::parallelFor(
        0, std::uint32_t(copySteps()),
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t row = first; row < last; ++row) {
                const int top = int(row) * kTile, bottom = std::min(m_height, top + kTile);
                if (!setData(layer, Rect(0, top, m_width, bottom),
                             m_picture.data() + std::size_t(top) * std::size_t(m_width), stride))
                    written = false;
                if (progress)
                    progress->step();
            }
        },
        1, m_workers);
    return written.load();
}

} // namespace Zelto::Document::Filters
