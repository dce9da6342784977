#include "filters/water/WaterStages.h"

#include "filters/water/WaterHoleFill.h"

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
                          ProgressData* progress)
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
            for (int c = 0; c < w; ++c) {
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
