#pragma once
// The feathers of the ice on the worker pool, bit for bit as drawing them
// one after another with iceDrawFeather.
//
// A feather's points and the numbers it draws never depend on the layer:
// only which elements a point stamps does, through the owner levels (a
// branch point leaves the elements a trunk reached first; a trunk point
// draws nothing where a branch reached its centre first). So the trunks are
// walked in order first, taking every number, and their branches are kept
// as lines. The trunk points that draw are then decided from the first
// branch that reaches each trunk centre (found on the pool), and the
// stamps are replayed in order in bands of tile rows, each band on its own:
// an element sees the same stamps in the same order whatever the split.

#include "filters/ice/IceRender.h"

#include "datastorage/DataChannel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::Document::Filters {

namespace IceCrystalDetail {
struct Band;
struct NeedleArena;
} // namespace IceCrystalDetail

// One number of the ice's generator as a fraction (u) and a signed
// fraction (s).
struct IceDrawn
{
    int v;
    float u() const { return float(v) / 32767.f; }
    float s() const { return float(v + v) / 32767.f - 1.f; }
    bool odd() const { return (v & 1) != 0; }
};

inline IceDrawn iceNext(std::uint32_t* seed)
{
    *seed = *seed * 214013u + 2531011u;
    return IceDrawn{int((*seed >> 16) & 0x7FFFu)};
}

// Moves the generator n numbers on at once.
void iceSkipDraws(std::uint32_t* seed, std::uint64_t n);

class IceFeatherPlan
{
public:
    explicit IceFeatherPlan(const DataStorage::Rect& r);

    // Walks a trunk as iceDrawFeather at depth 0 does (the same numbers from
    // seed, the same progress stage and steps) without stamping; false when
    // cancelled.
    bool addTrunk(const IceFeather& f, std::uint32_t* seed, DataStorage::ProgressData* progress);

    // Stamps every trunk added so far, with its branches, into layer, which
    // must hold the rectangle: what iceDrawFeather at depth 0 gives for each
    // in turn from an empty owner channel. Up to `threads` threads (0: all);
    // false when cancelled (the layer is then incomplete).
    bool draw(DataStorage::DataChannel& layer, unsigned threads, DataStorage::ProgressData* progress);

    // Progress steps that draw takes (about).
    std::int64_t drawSteps() const;

private:
    struct TrunkPoint
    {
        float x, y, opacity;
        std::uint32_t firstBranch;
        std::uint8_t branches;
        bool inside; // may stamp: visible, a usable point, its centre in the
                     // rectangle
        bool draws;  // stamps: inside, and no branch reached its centre first
    };
    struct Branch
    {
        float px, py, dx, dy, curve, length, opacity;
        std::uint32_t parent; // the trunk point it starts from
        std::uint64_t points; // that it walks (none when invisible)
        std::size_t firstRun; // in m_runs
    };
    // The rows the stamps of kRun points of a branch in a row reach: a band
    // walks only the runs that reach it.
    static constexpr std::uint64_t kRun = 32;
    struct RunRows
    {
        int top, bottom;
    };
    // The runs of every branch in blocks of a fixed size: one vector would
    // be copied whole each time it grew (tens of millions of runs at the
    // largest values, a stall of the bar each time).
    class RunStore
    {
    public:
        std::size_t size() const { return m_size; }
        void grow(std::size_t n)
        {
            m_size += n;
            while (m_blocks.size() * kBlock < m_size)
                m_blocks.emplace_back(new RunRows[kBlock]());
        }
        RunRows& operator[](std::size_t i) { return m_blocks[i / kBlock][i % kBlock]; }
        const RunRows& operator[](std::size_t i) const { return m_blocks[i / kBlock][i % kBlock]; }

    private:
        static constexpr std::size_t kBlock = std::size_t(1) << 16;
        std::vector<std::unique_ptr<RunRows[]>> m_blocks;
        std::size_t m_size = 0;
    };

    void addBranch(const TrunkPoint& from, float dx, float dy, float lengthBase, float curve, const IceFeather& f,
                   std::uint32_t* seed);
    void decideTrunkPoints(unsigned workers, DataStorage::ProgressData* progress);
    void stampBand(IceCrystalDetail::Band& band, DataStorage::ProgressData* progress) const;

    DataStorage::Rect m_rect;
    std::vector<TrunkPoint> m_points;
    std::vector<Branch> m_branches;
    RunStore m_runs;
};

// The four splats of a needle point (X, Y): the cell (ix, iy) it lies in
// and the bilinear weights of (ix, iy), (ix, iy + 1), (ix + 1, iy) and
// (ix + 1, iy + 1).
struct IceNeedleSplats
{
    int ix, iy;
    float weight[4];
};
inline IceNeedleSplats iceNeedleSplats(float X, float Y)
{
    const int ix = X >= 0.f ? int(X) : int(X - 1.f);
    const int iy = Y >= 0.f ? int(Y) : int(Y - 1.f);
    const float fx = X - float(ix), fy = Y - float(iy);
    const float gx = float(ix + 1) - X, gy = float(iy + 1) - Y;
    return IceNeedleSplats{ix, iy, {gx * gy, gx * fy, gy * fx, fx * fy}};
}

// The same as fn(x, y, weight) for each corner.
template <class Fn>
inline void iceNeedleCorners(float X, float Y, Fn&& fn)
{
    const IceNeedleSplats q = iceNeedleSplats(X, Y);
    fn(q.ix, q.iy, q.weight[0]);
    fn(q.ix, q.iy + 1, q.weight[1]);
    fn(q.ix + 1, q.iy, q.weight[2]);
    fn(q.ix + 1, q.iy + 1, q.weight[3]);
}

// The numbers below which a draw's u() is below c: a needle forks where
// the number drawn is below iceForkBelow(c).
int iceForkBelow(float c);

// The walk of a needle tree as iceDrawNeedle makes it with fork chance c
// (forkBelow = iceForkBelow(c)): point(X, Y) for every usable point, in
// order.
template <class Point>
void iceWalkNeedlePoints(int d, std::uint32_t* seed, float x, float y, float u, float v, float len, int forkBelow,
                         IcePoll* poll, Point& point)
{
    if (d > 5 || (poll && poll->stopped))
        return;
    const float m = float(double(len) * 0.7);
    const IceDrawn q1 = iceNext(seed), q2 = iceNext(seed), q3 = iceNext(seed), q4 = iceNext(seed);
    if (!(m >= 0.f))
        return;
    // A fork at the last depth takes its number and draws nothing: its
    // directions are not needed.
    float f1x = 0.f, f1y = 0.f, f2x = 0.f, f2y = 0.f;
    if (d < 5) {
        const float Ax = u - q1.s() * v, Ay = q2.s() * u + v;
        const float a = std::sqrt(Ax * Ax + Ay * Ay);
        f1x = Ax / a;
        f1y = Ay / a;
        f2x = (q3.s() * v + u) / a;
        f2y = (v - q4.s() * u) / a;
    }
    for (int j = 0; float(j) <= m; ++j) {
        if (poll && poll->due())
            return;
        const float X = x + float(j) * u, Y = y - float(j) * v;
        if (iceUsablePoint(X, Y))
            point(X, Y);
        if (d == 5) {
            // Without a branch: whether a point here forks is as likely
            // one way as the other to the processor.
            const std::uint32_t once = *seed * 214013u + 2531011u, twice = once * 214013u + 2531011u;
            *seed = int((once >> 16) & 0x7FFFu) < forkBelow ? twice : once;
            continue;
        }
        if (iceNext(seed).v < forkBelow) {
            const bool first = iceNext(seed).odd();
            if (first)
                iceWalkNeedlePoints(d + 1, seed, X, Y, f1x, f1y, m, forkBelow, poll, point);
            else
                iceWalkNeedlePoints(d + 1, seed, X, Y, f2x, f2y, m, forkBelow, poll, point);
        }
    }
}

// The same walk as splat(x, y, weight) for the four corners of every point.
template <class Splat>
void iceWalkNeedle(int d, std::uint32_t* seed, float x, float y, float u, float v, float len, float c, IcePoll* poll,
                   Splat& splat)
{
    auto point = [&](float X, float Y) { iceNeedleCorners(X, Y, splat); };
    iceWalkNeedlePoints(d, seed, x, y, u, v, len, iceForkBelow(c), poll, point);
}

// Takes the numbers of a needle tree, polling as iceWalkNeedle does, without
// its points: how many numbers a tree takes depends on its forks alone.
// Adds the points of the tree to *points when given.
void iceSkipNeedle(int d, std::uint32_t* seed, float len, int forkBelow, IcePoll* poll,
                   std::uint64_t* points = nullptr);

// The needles on the pool. The numbers of the trees are taken in order on
// the caller's thread (polling as iceDrawNeedle does), each tree kept by
// the state of the generator it starts from; meanwhile the pool draws the
// trees taken before. It walks each tree once and files its points by
// bands of rows in drawing order, and the bands splat the points filed for
// them tree after tree: every element sees its splats in the order
// iceDrawNeedle makes them. Points whose elements are all outside the
// picture are not filed. On one thread a tree is walked and splatted at
// once, as iceDrawNeedle does.
class IceNeedlePlan
{
public:
    // Up to `threads` threads (0: all).
    IceNeedlePlan(int width, int height, float length, float transparency, float forkChance, unsigned threads = 0);
    ~IceNeedlePlan();
    IceNeedlePlan(const IceNeedlePlan&) = delete;
    IceNeedlePlan& operator=(const IceNeedlePlan&) = delete;

    // Takes a tree's numbers as iceDrawNeedle at depth 0 does; on one
    // thread it splats the tree too.
    void addNeedle(std::uint32_t* seed, float x, float y, float u, float v, IcePoll* poll);

    // Whether enough trees wait for drawBehind to give the pool a share.
    bool ready() const;

    // Whether addNeedle splats each tree itself (on one thread).
    bool splatsAsItWalks() const { return m_workers <= 1; }

    // Hands the trees added so far to the drawing that runs beside the
    // caller, in turn after those handed before, while the caller adds
    // more (it waits only while very many trees are still to draw). False
    // when cancelled.
    bool drawBehind(DataStorage::ProgressData* progress);

    // Splats every tree added so far into the plan's picture (width x
    // height, empty at first), after those handed on before: what
    // iceDrawNeedle gives for each in turn. From here on a progress step
    // about every IcePoll::kEvery points walked or splatted (before, the
    // drawing beside the caller only says it is alive). False when
    // cancelled.
    bool draw(DataStorage::ProgressData* progress);

    // Progress steps that draw will take for the trees not drawn yet (about).
    std::int64_t pendingSteps() const;

    // The picture into layer (width x height), with a progress step for
    // each of copySteps() rows of tiles; false when it cannot be written.
    bool copyTo(DataStorage::DataChannel& layer, DataStorage::ProgressData* progress = nullptr) const;
    std::int64_t copySteps() const;

    const IceNeedleCounts& counts() const { return m_counts; }

    // Points filed at most (about) before the bands splat them: bounds the
    // memory a round holds. Smaller rounds give the same picture.
    static constexpr std::size_t kRoundPoints = std::size_t(1) << 23;
    void setRoundPoints(std::size_t points) { m_roundPoints = std::max<std::size_t>(1, points); }

    // Trees kept at most: very many tiny needles would otherwise hold
    // gigabytes.
    static constexpr std::size_t kBatch = std::size_t(1) << 20;

private:
    struct Tree
    {
        std::uint32_t seed;
        float x, y, u, v;
    };
    bool drawTrees(const std::vector<Tree>& trees, unsigned workers, DataStorage::ProgressData* progress);
    void drawQueued(DataStorage::ProgressData* progress);
    bool awaitBehind();
    float* picture();

    int m_width, m_height;
    float m_length, m_transparency;
    int m_forkBelow;
    unsigned m_workers;
    std::vector<Tree> m_trees;
    std::uint64_t m_pendingPoints = 0;
    std::vector<float> m_picture;
    // What each worker filed, kept from one drawing to the next.
    std::vector<IceCrystalDetail::NeedleArena> m_arenas;
    IceNeedleCounts m_counts;
    std::size_t m_roundPoints = kRoundPoints;
    // The drawing beside the caller: the trees handed to it, its thread,
    // how it ended; whether its workers take progress steps.
    std::mutex m_queueLock;
    std::condition_variable m_queueChanged;
    std::deque<std::vector<Tree>> m_queue;
    std::size_t m_queuedTrees = 0;
    bool m_closing = false;
    std::uint64_t m_handedPoints = 0;
    std::atomic<std::uint64_t> m_drawnBehindPoints{0};
    std::thread m_behind;
    std::atomic<bool> m_behindDrawn{true};
    std::exception_ptr m_behindError;
    std::atomic<bool> m_stepping{true};
    std::atomic<bool> m_abandoned{false};
};

} // namespace Zelto::Document::Filters
