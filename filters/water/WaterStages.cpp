#include "filters/water/WaterStages.h"

#include "filters/water/WaterHoleFill.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelto {
namespace Document {
namespace Filters {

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

    // A tile row with one row of context above and below it.
    DistanceBand b;
    b.resize(std::size_t(w) * 66u);
    // What a row's pixels gathered before the run along it.
    struct RowTerms
    {
        std::vector<std::uint8_t> active, reached;
        std::vector<float> least, leftStep;
    } r;
    r.active.resize(std::size_t(w));
    r.reached.resize(std::size_t(w));
    r.least.resize(std::size_t(w));
    r.leftStep.resize(std::size_t(w));
    const std::uint32_t threads = JobsPool::capFor(maxThreads, JobsPool::maxThreads);
    for (int band = lastBand; band >= firstBand; --band) {
        const int y0 = std::max(rect.top, band * 64), y1 = std::min(rect.bottom, band * 64 + 64);
        const int ly0 = std::max(rect.top, y0 - 1), ly1 = std::min(rect.bottom, y1 + 1);
        const Rect load(rect.left, ly0, rect.right, ly1);
        getData(known, load, b.known.data(), std::uint32_t(w));
        getData(mask, load, b.mask.data(), std::uint32_t(w));
        getData(distance, load, b.distance.data(), std::uint32_t(w) * 4u);
        getData(planeX, load, b.x.data(), std::uint32_t(w) * 4u);
        getData(planeZ, load, b.z.data(), std::uint32_t(w) * 4u);

        for (int y = y1 - 1; y >= y0; --y) {
            const std::size_t row = std::size_t(y - ly0) * std::size_t(w);
            // Every term but the left neighbour's is final before the row
            // starts: the row below is done, the row above and the pixels to
            // the right are not reached yet. Those terms are gathered in
            // parallel; the left neighbour's then runs along the row. A
            // minimum of numbers takes them in any order alike.
            auto gather = [&](std::uint32_t first, std::uint32_t last) {
                for (std::uint32_t uc = first; uc < last; ++uc) {
                    const int c = int(uc);
                    const std::size_t p = row + std::size_t(c);
                    r.active[uc] = b.mask[p] == kWater && b.known[p] == WaterColourMissing;
                    if (!r.active[uc])
                        continue;
                    const bool belowIsWater = y + 1 < rect.bottom && b.mask[p + std::size_t(w)] == kWater;
                    auto stepTo = [&](std::size_t n) {
                        if (b.mask[n] != kWater && !belowIsWater)
                            return 0.0f;
                        const float dx = b.x[p] - b.x[n], dz = b.z[p] - b.z[n];
                        return std::sqrt(dx * dx + dz * dz);
                    };
                    float least = b.distance[p];
                    bool reached = false;
                    for (int ny : {y + 1, y, y - 1}) {
                        if (ny < rect.top || ny >= rect.bottom)
                            continue;
                        const std::size_t nrow = std::size_t(ny - ly0) * std::size_t(w);
                        for (int nc = std::max(c - 1, 0); nc <= std::min(c + 1, w - 1); ++nc) {
                            // Itself adds nothing; the left neighbour comes later.
                            if (ny == y && nc <= c)
                                continue;
                            const std::size_t n = nrow + std::size_t(nc);
                            if (b.known[n] != WaterColourKnown)
                                continue;
                            least = std::min(least, b.distance[n] + stepTo(n));
                            reached = true;
                        }
                    }
                    r.least[uc] = least;
                    r.reached[uc] = reached;
                    r.leftStep[uc] = c > 0 ? stepTo(p - 1) : 0.0f;
                }
            };
            if (threads > 1)
                JobsPool::parallelFor(0, std::uint32_t(w), gather, 256, threads);
            else
                gather(0, std::uint32_t(w));
            for (int c = 0; c < w; ++c) {
                if (!r.active[std::size_t(c)])
                    continue;
                const std::size_t p = row + std::size_t(c);
                float least = r.least[std::size_t(c)];
                bool reached = r.reached[std::size_t(c)] != 0;
                if (c > 0 && b.known[p - 1] == WaterColourKnown) {
                    least = std::min(least, b.distance[p - 1] + r.leftStep[std::size_t(c)]);
                    reached = true;
                }
                b.distance[p] = least;
                if (reached)
                    b.known[p] = WaterColourKnown;
            }
        }

        const Rect done(rect.left, y0, rect.right, y1);
        const std::size_t first = std::size_t(y0 - ly0) * std::size_t(w);
        setData(known, done, b.known.data() + first, std::uint32_t(w));
        setData(distance, done, b.distance.data() + first, std::uint32_t(w) * 4u);
        if (progress) {
            progress->step();
            if (progress->isCanceled())
                return false;
        }
    }
    return true;
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
