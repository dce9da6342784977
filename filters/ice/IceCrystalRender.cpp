#include "filters/ice/IceCrystalRender.h"

#include "filters/RenderSupport.h"

#include "datastorage/ProgressData.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace Zelto::Document::Filters {

using namespace DataStorage;

void iceSkipDraws(std::uint32_t* seed, std::uint64_t n) { *seed = randomStateAfter(*seed, n); }

namespace IceCrystalDetail {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
constexpr int kTile = 64;
// Trunk points a band walks between two polls for a cancel.
constexpr std::size_t kPointsPerPoll = 2048;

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
    m_runs.resize(m_runs.size() + std::size_t((b.points + kRun - 1) / kRun));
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
    constexpr std::size_t kGrab = 64;
    onWorkers(workers, [&] {
        for (;;) {
            // A poll for a cancel between grabs: at the largest values the
            // search is a large part of a second.
            if (progress) {
                if (progress->isCanceled())
                    return;
                progress->step(0);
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
    // cancel (and says it is alive) every few thousand points and runs.
    std::size_t sincePoll = 0;
    auto stop = [&] {
        if (!progress || ++sincePoll < kPointsPerPoll)
            return false;
        sincePoll = 0;
        if (progress->isCanceled())
            return true;
        progress->step(0);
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

bool IceFeatherPlan::draw(DataChannel& layer, unsigned threads, ProgressData* progress)
{
    const Rect& R = m_rect;
    if (R.isEmpty() || m_points.empty())
        return !(progress && progress->isCanceled());
    const unsigned workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    decideTrunkPoints(workers, progress);

    return inBands(layer, R, workers, progress, [&](Band& band) { stampBand(band, progress); });
}

IceNeedlePlan::IceNeedlePlan(int width, int height, float length, float transparency, float forkChance)
    : m_width(width), m_height(height), m_length(length), m_transparency(transparency), m_forkChance(forkChance),
      m_forkBelow(iceForkBelow(forkChance))
{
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
    static constexpr int kMost = 8;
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
};
const IceJumps kJumps;

} // namespace

void iceSkipNeedle(int d, std::uint32_t* seed, float len, int forkBelow, IcePoll* poll)
{
    if (d > 5 || (poll && poll->stopped))
        return;
    const float m = float(double(len) * 0.7);
    iceSkipDraws(seed, 4);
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
        if (iceNext(seed).v < forkBelow) {
            iceNext(seed);
            iceSkipNeedle(d + 1, seed, m, forkBelow, poll);
        }
        return true;
    };
    if (!(m < 16777216.f)) {
        for (int j = 0; float(j) <= m; ++j)
            if (!point())
                return;
        return;
    }
    // Below 2^24 the points are j = 0 .. int(m). The numbers of up to eight
    // points are taken at once (independent of each other, so they need not
    // wait for one another) up to the first fork, while the poll only counts
    // down across them.
    const int last = int(m);
    for (int j = 0; j <= last;) {
        const int n = std::min(IceJumps::kMost, last - j + 1);
        if (poll && poll->left <= n) {
            if (!point())
                return;
            ++j;
            continue;
        }
        std::uint32_t state[IceJumps::kMost];
        for (int k = 0; k < IceJumps::kMost; ++k)
            state[k] = *seed * kJumps.mul[k + 1] + kJumps.add[k + 1];
        int fork = n;
        for (int k = 0; k < n; ++k)
            if (int((state[k] >> 16) & 0x7FFFu) < forkBelow) {
                fork = k;
                break;
            }
        const int taken = fork < n ? fork + 1 : n;
        if (poll)
            poll->left -= taken;
        *seed = state[taken - 1];
        j += taken;
        if (fork < n) {
            iceNext(seed);
            iceSkipNeedle(d + 1, seed, m, forkBelow, poll);
        }
    }
}

void IceNeedlePlan::addNeedle(std::uint32_t* seed, float x, float y, float u, float v, IcePoll* poll)
{
    m_trees.push_back(Tree{*seed, x, y, u, v, 0, 0, {}});
    iceSkipNeedle(0, seed, m_length, m_forkBelow, poll);
}

void IceNeedlePlan::findRows(unsigned workers)
{
    std::atomic<std::size_t> next{0};
    constexpr std::size_t kGrab = 16;
    onWorkers(workers, [&] {
        std::vector<std::uint32_t> open; // the forks being walked
        for (;;) {
            const std::size_t first = next.fetch_add(kGrab);
            if (first >= m_trees.size())
                return;
            for (std::size_t n = first; n < std::min(m_trees.size(), first + kGrab); ++n) {
                Tree& tree = m_trees[n];
                tree.top = m_height;
                tree.bottom = 0;
                auto rows = [&](int px, int py, float) {
                    if (px < 0 || px >= m_width || py < 0 || py >= m_height)
                        return;
                    tree.top = std::min(tree.top, py);
                    tree.bottom = std::max(tree.bottom, py + 1);
                    for (std::uint32_t f : open) {
                        tree.forks[f].top = std::min(tree.forks[f].top, py);
                        tree.forks[f].bottom = std::max(tree.forks[f].bottom, py + 1);
                    }
                };
                struct
                {
                    Tree& tree;
                    std::vector<std::uint32_t>& open;
                    int height;
                    bool enter(int d, std::uint32_t*)
                    {
                        if (d <= kForkDepth) {
                            open.push_back(std::uint32_t(tree.forks.size()));
                            tree.forks.push_back(Fork{0, height, 0, 0});
                        }
                        return true;
                    }
                    void leave(int d, std::uint32_t* seed)
                    {
                        if (d <= kForkDepth) {
                            Fork& f = tree.forks[open.back()];
                            f.seedAfter = *seed;
                            f.next = std::uint32_t(tree.forks.size());
                            open.pop_back();
                        }
                    }
                } forks{tree, open, m_height};
                std::uint32_t seed = tree.seed;
                iceWalkNeedle(0, &seed, tree.x, tree.y, tree.u, tree.v, m_length, m_forkChance, nullptr, rows, forks);
            }
        }
    });
}

bool IceNeedlePlan::draw(DataChannel& layer, unsigned threads, ProgressData* progress)
{
    if (m_trees.empty())
        return !(progress && progress->isCanceled());
    const float k = m_transparency;
    const unsigned workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    findRows(workers);
    const bool drawn = inBands(layer, Rect(0, 0, m_width, m_height), workers, progress, [&](Band& band) {
        auto splat = [&](int px, int py, float weight) {
            if (py < band.top || py >= band.bottom || px < 0 || px >= m_width)
                return;
            float* old = band.at(px, py);
            const float target = k * *old + 1.f - k;
            *old = target * weight + (1.f - weight) * *old;
            band.touch(px, px + 1);
        };
        for (const Tree& t : m_trees) {
            if (!band.holdsRows(t.top, t.bottom))
                continue;
            // Forks that do not reach the band are passed by their numbers.
            struct
            {
                const Tree& tree;
                const Band& band;
                std::uint32_t cursor;
                bool enter(int d, std::uint32_t* seed)
                {
                    if (d > kForkDepth)
                        return true;
                    const Fork& f = tree.forks[cursor];
                    if (band.holdsRows(f.top, f.bottom)) {
                        ++cursor;
                        return true;
                    }
                    *seed = f.seedAfter;
                    cursor = f.next;
                    return false;
                }
                void leave(int, std::uint32_t*) {}
            } forks{t, band, 0};
            std::uint32_t seed = t.seed;
            iceWalkNeedle(0, &seed, t.x, t.y, t.u, t.v, m_length, m_forkChance, nullptr, splat, forks);
        }
    });
    m_trees.clear();
    return drawn;
}

} // namespace Zelto::Document::Filters
