#include "filters/lightning/LightningDraw.h"

#include "datastorage/ProgressData.h"
#include "filters/render/FloatBlur.h"
#include "filters/render/ZeroInSteps.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {
namespace Bolt {

namespace {

bool outside(const IntRect& r, std::int32_t x, std::int32_t y)
{
    return x < r.left || x >= r.right || y < r.top || y >= r.bottom;
}

struct PointD
{
    double x, y;
};

// Intersection of segments a-b and c-d, when it lies on both.
bool intersect(PointD a, PointD b, PointD c, PointD d, PointD& at)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denom = rx * sy - ry * sx;
    if (denom == 0.0) return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denom;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / denom;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return false;
    at = {a.x + t * rx, a.y + t * ry};
    return true;
}

std::size_t pixelCount(std::int32_t width, std::int32_t height)
{
    return std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
}

bool needsFullFill(const DrawBuffers& buffers, std::int32_t width, std::int32_t height)
{
    const std::size_t pixels = pixelCount(width, height);
    return buffers.coverage.size() != pixels || buffers.glow.size() != pixels || buffers.width != width;
}

// Both buffers all 0 at width x height: a full fill when the size changed
// (the first render at a size touches every page of both, a progress step
// per chunk), else only what the last render wrote. False when cancelled
// during a full fill.
bool clearBuffers(DrawBuffers& buffers, std::int32_t width, std::int32_t height, unsigned threads,
                  DataStorage::ProgressData* progress)
{
    const std::size_t pixels = pixelCount(width, height);
    if (needsFullFill(buffers, width, height)) {
        if (!zeroInSteps(buffers.coverage, pixels, progress) || !zeroInSteps(buffers.glow, pixels, progress))
            return false;
    } else {
        const IntRect d = buffers.dirty;
        if (!d.isEmpty()) {
            // Rows apart: the pool clears them side by side.
            JobsPool::parallelFor(
                std::uint32_t(d.top), std::uint32_t(d.bottom),
                [&](std::uint32_t first, std::uint32_t last) {
                    for (std::uint32_t y = first; y < last; ++y) {
                        const std::ptrdiff_t at = std::ptrdiff_t(y) * width + d.left;
                        std::fill_n(buffers.coverage.begin() + at, d.right - d.left, 0.0f);
                        std::fill_n(buffers.glow.begin() + at, d.right - d.left, 0.0f);
                    }
                },
                64, threads);
        }
        const std::size_t scratch = std::min(buffers.scratchUsed, pixels);
        constexpr std::size_t kBlock = 1u << 16;
        JobsPool::parallelFor(
            0, std::uint32_t((scratch + kBlock - 1) / kBlock),
            [&](std::uint32_t first, std::uint32_t last) {
                const std::size_t from = first * kBlock, to = std::min(scratch, std::size_t(last) * kBlock);
                std::fill(buffers.coverage.begin() + std::ptrdiff_t(from), buffers.coverage.begin() + std::ptrdiff_t(to),
                          0.0f);
            },
            1, threads);
    }
    buffers.width = width;
    buffers.dirty = IntRect{};
    buffers.scratchUsed = 0;
    return true;
}

} // namespace

bool clipLine(const IntRect& rect, Line& line)
{
    const bool out1 = outside(rect, line.x1, line.y1);
    const bool out2 = outside(rect, line.x2, line.y2);
    if (!out1 && !out2) return true;

    const PointD p1{double(line.x1), double(line.y1)}, p2{double(line.x2), double(line.y2)};
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const PointD edges[4][2] = {{{l, t}, {r, t}}, {{l, t}, {l, b}}, {{l, b}, {r, b}}, {{r, t}, {r, b}}};
    PointD found[4];
    int count = 0;
    for (const auto& edge : edges) {
        PointD at;
        if (!intersect(p1, p2, edge[0], edge[1], at)) continue;
        bool seen = false;
        for (int i = 0; i < count; ++i)
            seen = seen || (std::fabs(found[i].x - at.x) <= 1e-12 && std::fabs(found[i].y - at.y) <= 1e-12);
        if (!seen) found[count++] = at;
    }
    if (count == 0 || count > 2) return false;
    if (count == 2) {
        line = {std::int32_t(found[0].x), std::int32_t(found[0].y), std::int32_t(found[1].x),
                std::int32_t(found[1].y)};
        return true;
    }
    // One crossing replaces the outer end; a line that only grazes the
    // rectangle with both ends outside collapses to that point.
    const std::int32_t x = std::int32_t(found[0].x), y = std::int32_t(found[0].y);
    if (out1) line.x1 = x, line.y1 = y;
    if (out2) line.x2 = x, line.y2 = y;
    return true;
}

DrawOutcome drawLines(const std::vector<Line>& lines, const DrawValues& values, std::int32_t width,
                      std::int32_t height, DrawBuffers& buffers, IntRect& work,
                      DataStorage::ProgressData* progress, unsigned threads)
{
    DataStorage::ProgressStage stage(progress);
    const std::size_t fillSteps = needsFullFill(buffers, width, height) ? 2 * zeroSteps(pixelCount(width, height)) : 0;
    if (progress)
        progress->setStepCount(
            std::int32_t(std::min<std::size_t>(fillSteps + lines.size() * LinePace::kUnits, 0x7FFFFFFF)));
    if (!clearBuffers(buffers, width, height, threads, progress))
        return DrawOutcome::Cancelled;

    const IntRect image{0, 0, width, height};
    work = IntRect{};
    for (const Line& line : lines) {
        for (const auto& end : {std::make_pair(line.x1, line.y1), std::make_pair(line.x2, line.y2)}) {
            unite(work, IntRect{end.first, end.second, end.first + 1, end.second + 1});
        }
    }
    work.left = std::max(work.left, image.left);
    work.top = std::max(work.top, image.top);
    work.right = std::min(work.right, image.right);
    work.bottom = std::min(work.bottom, image.bottom);
    if (lines.empty() || work.isEmpty()) return DrawOutcome::NothingInside;

    const float w = float(work.right - work.left), h = float(work.bottom - work.top);
    const std::int32_t capacity = std::int32_t(std::sqrt(w * w + h * h) * 16.0f);
    buffers.X.resize(std::size_t(capacity));
    buffers.Y.resize(std::size_t(capacity));
    buffers.T.assign(std::size_t(capacity), 1.0f);

    BoltCanvas canvas;
    canvas.image = image;
    canvas.coverage = buffers.coverage.data();
    canvas.glow = buffers.glow.data();
    canvas.X = buffers.X.data();
    canvas.Y = buffers.Y.data();
    canvas.T = buffers.T.data();
    canvas.capacity = capacity;
    // Whatever way the drawing ends, the stamps' rectangle is to be cleared
    // before the next one.
    struct MarkDirty
    {
        DrawBuffers& buffers;
        const BoltCanvas& canvas;
        ~MarkDirty() { unite(buffers.dirty, canvas.work); }
    } markDirty{buffers, canvas};

    const float sizeFactor = float(values.size) / 20.0f;
    const float glowStrength = float(values.halo) * 1000.0f / 10200.0f;
    const int Nm = (100 - values.curvature) / 5 + 1;
    const int Nb = (100 - values.brCurvature) * 3 / 10 + 1;
    const float Fa = float(101 - values.attenuation) / 2000.0f;
    const IntRect linesRect = work;

    LinePace pace(progress);
    canvas.pace = &pace;
    canvas.work = work;
    for (const Line& stored : lines) {
        if (stored.x1 == stored.x2 && stored.y1 == stored.y2) continue;
        Line line = stored;
        // A line whose clipped ends meet has no length to scale its radius
        // and glow by: it is passed over like one that misses the image.
        pace.startLine();
        if (!clipLine(linesRect, line) || (line.x1 == line.x2 && line.y1 == line.y2)) {
            if (!pace.finishLine()) return DrawOutcome::Cancelled;
            continue;
        }
        const float x1 = float(line.x1), y1 = float(line.y1), x2 = float(line.x2), y2 = float(line.y2);
        const float m = (std::fabs(x1 - x2) + std::fabs(y1 - y2)) / 1500.0f;
        float radius = std::sqrt(m) * sizeFactor;
        float intensity = 1.0f;
        const float F = glowStrength / m;
        const float alpha = float(std::atan2(double(y2 - y1), double(x2 - x1)));
        Random random{lineSeed(stored.x1, stored.y1, stored.x2, stored.y2, values.randomSeed)};
        const bool upward = y2 < y1;
        float tx = upward ? x1 : x2, ty = upward ? y1 : y2;
        std::int32_t count = 0;
        walkBolt(canvas, upward ? x2 : x1, upward ? y2 : y1, tx, ty, radius, intensity, F, count, Nm, random);
        if (!pace.walked(1.0f)) return DrawOutcome::Cancelled;

        BranchParams branch;
        branch.count = count;
        branch.endRadius = radius;
        branch.F = F;
        branch.branching = values.branching;
        branch.attenuation = Fa;
        branch.Nb = Nb;
        branch.alpha = alpha;
        growBranches(canvas, branch, random);
        if (!pace.finishLine()) return DrawOutcome::Cancelled;
    }
    work = canvas.work;
    if (progress && progress->isCanceled()) return DrawOutcome::Cancelled;
    return DrawOutcome::Drawn;
}

IntRect glowRect(const IntRect& work, int sigma, std::int32_t width, std::int32_t height)
{
    const std::int32_t margin = 3 * (sigma + 1);
    IntRect grown{work.left - margin, work.top - margin, work.right + margin, work.bottom + margin};
    if (grown.isEmpty()) return grown;
    grown.left = std::max(grown.left, 0);
    grown.top = std::max(grown.top, 0);
    grown.right = std::min(grown.right, width);
    grown.bottom = std::min(grown.bottom, height);
    return grown;
}

bool blurGlow(const IntRect& rect, int sigma, std::int32_t width, DrawBuffers& buffers,
              DataStorage::ProgressData* progress, unsigned threads)
{
    if (!rect.isEmpty()) {
        unite(buffers.dirty, rect);
        buffers.scratchUsed = std::max(buffers.scratchUsed, std::size_t(rect.right - rect.left) *
                                                                std::size_t(rect.bottom - rect.top));
        float* at = buffers.glow.data() + std::ptrdiff_t(rect.top) * width + rect.left;
        const float deviation = float(sigma + 1);
        blurFloatBuffer(rect.right - rect.left, rect.bottom - rect.top, at, width, at, width, deviation,
                        deviation, buffers.coverage.data(), progress, true, threads);
    }
    return !(progress && progress->isCanceled());
}

} // namespace Bolt
} // namespace Zelto::Document::Filters
