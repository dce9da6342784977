// Area-averaging downscale of a whole 8-bit channel: every source element
// spreads its value over the destination elements it overlaps, in proportion
// to the overlap. Destination tiles are independent and run on the pool.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

// Per source column (row): the destination column it starts in and the share
// of it lying there; the rest lies in the next one.
struct AxisTable
{
    std::vector<std::int32_t> index;
    std::vector<float> share;

    void build(int n, float scale)
    {
        index.resize(std::size_t(n));
        share.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const float p = float(i) * scale;
            const int ix = Frame::truncToInt(p);
            index[std::size_t(i)] = ix;
            share[std::size_t(i)] = std::min(1.0f, (float(ix + 1) - p) / scale);
        }
    }
};

struct SummingJob
{
    const DataChannel& src;
    DataChannel& dst;
    int sw, sh, dw, dh;
    int tilesAcross;
    AxisTable cols, rows;
    float areaFactor;
    ProgressData* progress;
    std::atomic<bool> stopped{false};

    void tile(int t, DataChannel::TileReadOnly& in, DataChannel::TileReadWrite& out, float* acc) const
    {
        const int tx = t % tilesAcross, ty = t / tilesAcross;
        const Rect d(tx * TileDim, ty * TileDim, std::min(dw, tx * TileDim + TileDim),
                     std::min(dh, ty * TileDim + TileDim));
        const std::int64_t l = std::int64_t(sw) * d.left / dw, tp = std::int64_t(sh) * d.top / dh;
        const std::int64_t r = (dw + std::int64_t(sw) * d.right - 1) / dw;
        const std::int64_t b = (dh + std::int64_t(sh) * d.bottom - 1) / dh;
        const Rect s = Frame::clipTo(Rect(int(l) - 1, int(tp) - 1, int(r) + 1, int(b) + 1), sw, sh);
        std::fill(acc, acc + TileElems, 0.0f);
        for (int sty = s.top >> 6; sty <= (s.bottom - 1) >> 6; ++sty)
            for (int stx = s.left >> 6; stx <= (s.right - 1) >> 6; ++stx) {
                in.switchToXY(stx, sty);
                if (!in.isValid())
                    continue;
                const std::uint8_t* p = in.ptr<std::uint8_t>();
                const int x0 = std::max(s.left, stx * TileDim), x1 = std::min(s.right, stx * TileDim + TileDim);
                const int y0 = std::max(s.top, sty * TileDim), y1 = std::min(s.bottom, sty * TileDim + TileDim);
                for (int y = y0; y < y1; ++y) {
                    const int iy = rows.index[std::size_t(y)] - d.top;
                    const float u = rows.share[std::size_t(y)];
                    const bool row0 = iy >= 0 && iy < d.height(), row1 = iy + 1 >= 0 && iy + 1 < d.height();
                    if (!row0 && !row1)
                        continue;
                    const std::uint8_t* line = p + std::size_t(y & 63) * TileDim;
                    for (int x = x0; x < x1; ++x) {
                        const int ix = cols.index[std::size_t(x)] - d.left;
                        const float w = cols.share[std::size_t(x)];
                        const float v = float(line[x & 63]);
                        const bool col0 = ix >= 0 && ix < d.width(), col1 = ix + 1 >= 0 && ix + 1 < d.width();
                        if (row0) {
                            if (col0)
                                acc[iy * TileDim + ix] += (v * w) * u;
                            if (col1)
                                acc[iy * TileDim + ix + 1] += ((1.0f - w) * v) * u;
                        }
                        if (row1) {
                            if (col0)
                                acc[(iy + 1) * TileDim + ix] += (v * w) * (1.0f - u);
                            if (col1)
                                acc[(iy + 1) * TileDim + ix + 1] += ((1.0f - w) * v) * (1.0f - u);
                        }
                    }
                }
            }
        out.switchTo(ty * int(dst.tilesX()) + tx);
        if (!out.isValid())
            return;
        std::uint8_t* o = out.ptr<std::uint8_t>();
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x) {
                const float v = acc[y * TileDim + x] * areaFactor;
                const int q = Frame::truncToInt(v < 0.0f ? v - 0.5f : v + 0.5f);
                o[std::size_t((d.top + y) & 63) * TileDim + ((d.left + x) & 63)] =
                    std::uint8_t(std::min(255, std::max(0, q)));
            }
    }

    void range(std::uint32_t first, std::uint32_t last)
    {
        DataChannel::TileReadOnly in(&src, -1);
        DataChannel::TileReadWrite out(&dst, -1, 0);
        std::unique_ptr<float[]> acc(new float[TileElems]);
        for (std::uint32_t t = first; t < last; ++t) {
            tile(int(t), in, out, acc.get());
            if (progress) {
                progress->step();
                if (progress->isCanceled()) {
                    stopped = true;
                    return;
                }
            }
        }
    }
};

bool summing(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool parallel)
{
    ProgressStage stage(progress);
    if (src.type() != ElemU8 || dst.type() != ElemU8)
        return false;
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    if (dw < 1 || dh < 1)
        return true;
    // The spreading over at most two destination elements per axis only
    // holds for reductions: an enlargement would give wrong sums.
    if (dw > sw || dh > sh)
        return false;
    std::uint8_t value = 0;
    if (src.isUniform(&value)) {
        dst.fillRect(dst.rect(), &value);
        return true;
    }
    SummingJob job{src, dst, sw, sh, dw, dh, (dw + 63) / 64, {}, {}, 0.0f, progress};
    const float scaleX = float(dw) / float(sw), scaleY = float(dh) / float(sh);
    job.cols.build(sw, scaleX);
    job.rows.build(sh, scaleY);
    job.areaFactor = scaleX * scaleY;
    const std::uint32_t n = std::uint32_t(job.tilesAcross) * std::uint32_t((dh + 63) / 64);
    if (progress)
        progress->setStepCount(Frame::clampSteps(n));
    auto body = [&job](std::uint32_t first, std::uint32_t last) { job.range(first, last); };
    if (parallel && &src != &dst)
        JobsPool::parallelFor(0, n, body, 1, 0);
    else
        body(0, n);
    return !job.stopped;
}

} // namespace

template <>
bool rescaleSumming<unsigned char>(const DataChannel& src, DataChannel& dst, ProgressData* progress, bool)
{
    return summing(src, dst, progress, true);
}

bool rescaleSummingSerial(const DataChannel& src, DataChannel& dst, ProgressData* progress)
{
    return summing(src, dst, progress, false);
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
