#include "filters/water/WaterStages.h"

#include "filters/water/WaterHoleFill.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <cmath>
#include <thread>
#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint8_t kWater = 255;

// One band of rows of the five channels, row by row without gaps.
struct DistanceBand
{
    std::vector<std::uint8_t> known, mask;
    std::vector<float> distance, x, z;

    void resize(std::size_t n)
    {
        known.resize(n);
        mask.resize(n);
        distance.resize(n);
        x.resize(n);
        z.resize(n);
    }
};

// Runs rowStep(strip, k) for every strip and k in 0..rows - 1 on the pool,
// each strip's k in order, a strip's step k only after its left
// neighbour's step k and its right neighbour's step k - 1: the sweep of a
// row reads the strip's left neighbour in the same row and the row below
// one column beyond the strip. Any thread takes any step that is ready, so
// a single one finishes them all when the pool has no thread to spare.
template <class RowStep>
void sweepWavefront(int strips, std::uint32_t threads, int rows, RowStep rowStep)
{
    struct alignas(64) Strip
    {
        std::atomic<int> done{0};
        std::atomic<bool> busy{false};
    };
    const std::unique_ptr<Strip[]> state(new Strip[static_cast<std::size_t>(strips)]);
    std::atomic<int> finished{0};
    auto ready = [&](int j, int k) {
        if (j > 0 && state[std::size_t(j - 1)].done.load(std::memory_order_acquire) <= k)
            return false;
        return j + 1 >= strips || state[std::size_t(j + 1)].done.load(std::memory_order_acquire) >= k;
    };
    auto work = [&](std::uint32_t, std::uint32_t) {
        while (finished.load(std::memory_order_acquire) < strips) {
            bool stepped = false;
            for (int j = 0; j < strips; ++j) {
                Strip& s = state[std::size_t(j)];
                const int k = s.done.load(std::memory_order_acquire);
                if (k >= rows || !ready(j, k) || s.busy.exchange(true, std::memory_order_acquire))
                    continue;
                // Taken: check again, another thread may have run the step meanwhile.
                const int now = s.done.load(std::memory_order_acquire);
                if (now == k) {
                    rowStep(j, k);
                    s.done.store(k + 1, std::memory_order_release);
                    if (k + 1 == rows)
                        finished.fetch_add(1, std::memory_order_acq_rel);
                    stepped = true;
                }
                s.busy.store(false, std::memory_order_release);
            }
            if (!stepped)
                std::this_thread::yield();
        }
    };
    const std::uint32_t workers = std::min(threads, std::uint32_t(strips + 1) / 2u);
    JobsPool::parallelFor(0, workers, work, 1, workers);
}

} // namespace

bool waterSurfaceDistance(DataChannel& known, DataChannel& distance, const DataChannel& mask,
                          const DataChannel& planeX, const DataChannel& planeZ, const Rect& rect,
                          ProgressData* progress, std::uint32_t maxThreads)
{
    if (rect.isEmpty())
        return true;
    const int w = rect.width();
    const int firstBand = rect.top >> 6, lastBand = (rect.bottom - 1) >> 6;
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(lastBand - firstBand + 1);

    // Four tile rows at a time with one row of context above and below them:
    // fewer, larger copies in and out.
    constexpr int kBandRows = 4 * 64;
    DistanceBand b;
    b.resize(std::size_t(w) * std::size_t(kBandRows + 2));
    // Strips of columns for the pool, two a thread (only every other strip
    // can run at a time), none narrower than 128 columns.
    const std::uint32_t threads = JobsPool::capFor(maxThreads, JobsPool::maxThreads);
    const int strips = threads > 1 ? std::min(int(2 * threads), w / 128) : 1;
    for (int band = lastBand; band >= firstBand; band -= kBandRows / 64) {
        // Tile rows band - 3 .. band; a step each when done.
        const int bandTop = std::max(firstBand, band - kBandRows / 64 + 1);
        const int steps = band - bandTop + 1;
        const int y0 = std::max(rect.top, bandTop * 64), y1 = std::min(rect.bottom, band * 64 + 64);
        const int ly0 = std::max(rect.top, y0 - 1), ly1 = std::min(rect.bottom, y1 + 1);
        // Rows without water have nothing to sweep (land above the horizon).
        std::uint8_t uniformMask = kWater;
        if (mask.isUniformRect(Rect(rect.left, y0, rect.right, y1), &uniformMask) && uniformMask != kWater) {
            if (progress) {
                for (int k = 0; k < steps; ++k)
                    progress->step();
                if (progress->isCanceled())
                    return false;
            }
            continue;
        }
        const Rect load(rect.left, ly0, rect.right, ly1);
        getData(known, load, b.known.data(), std::uint32_t(w));
        getData(mask, load, b.mask.data(), std::uint32_t(w));
        getData(distance, load, b.distance.data(), std::uint32_t(w) * 4u);
        getData(planeX, load, b.x.data(), std::uint32_t(w) * 4u);
        getData(planeZ, load, b.z.data(), std::uint32_t(w) * 4u);

        // The columns [c0, c1) of row y, left to right.
        auto sweep = [&](int y, int c0, int c1) {
            const std::size_t row = std::size_t(y - ly0) * std::size_t(w);
            for (int c = c0; c < c1; ++c) {
                const std::size_t p = row + std::size_t(c);
                if (b.mask[p] != kWater || b.known[p] != WaterColourMissing)
                    continue;
                const bool belowIsWater = y + 1 < rect.bottom && b.mask[p + std::size_t(w)] == kWater;
                for (int ny : {y + 1, y, y - 1}) {
                    if (ny < rect.top || ny >= rect.bottom)
                        continue;
                    const std::size_t nrow = std::size_t(ny - ly0) * std::size_t(w);
                    for (int nc = std::max(c - 1, 0); nc <= std::min(c + 1, w - 1); ++nc) {
                        const std::size_t n = nrow + std::size_t(nc);
                        if (b.known[n] != WaterColourKnown)
                            continue;
                        float step = 0.0f;
                        if (b.mask[n] == kWater || belowIsWater) {
                            const float dx = b.x[p] - b.x[n], dz = b.z[p] - b.z[n];
                            step = std::sqrt(dx * dx + dz * dz);
                        }
                        b.distance[p] = std::min(b.distance[p], b.distance[n] + step);
                        b.known[p] = WaterColourKnown;
                    }
                }
            }
        };
        if (strips < 2) {
            for (int y = y1 - 1; y >= y0; --y)
                sweep(y, 0, w);
        } else {
            sweepWavefront(strips, threads, y1 - y0, [&](int strip, int k) {
                const int c0 = int(std::int64_t(w) * strip / strips), c1 = int(std::int64_t(w) * (strip + 1) / strips);
                sweep(y1 - 1 - k, c0, c1);
            });
        }

        const Rect done(rect.left, y0, rect.right, y1);
        const std::size_t first = std::size_t(y0 - ly0) * std::size_t(w);
        setData(known, done, b.known.data() + first, std::uint32_t(w));
        setData(distance, done, b.distance.data() + first, std::uint32_t(w) * 4u);
        if (progress) {
            for (int k = 0; k < steps; ++k)
                progress->step();
            if (progress->isCanceled())
                return false;
        }
    }
    return true;
}

} // namespace Zelto::Document::Filters
