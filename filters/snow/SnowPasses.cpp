#include "filters/snow/SnowPasses.h"

#include "datastorage/ChannelTransform.h"
#include "datastorage/ElementType.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Tile.h"
#include "datastorage/raster/BlurInRect.h"
#include "filters/render/PerlinNoiseGen.h"
#include "filters/render/RenderSupport.h"
#include "filters/snow/SnowStreakBands.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>

namespace Zelto::Document::Filters {

bool snowCancelled(const ProgressData* progress)
{
    return progress && progress->isCanceled();
}

bool snowForTileRows(int rowFirst, int rowLast, int colFirst, int colLast, ProgressData* progress,
                     unsigned threads, const std::function<void(int, int)>& fn,
                     const std::function<void(int)>& stepsAfterRow)
{
    const int rows = rowLast - rowFirst, cols = colLast - colFirst;
    if (rows <= 0 || cols <= 0)
        return !snowCancelled(progress);
    // The tiles are handed out one at a time in row order, so that a worker
    // that drew cheap tiles takes more, with no wait at the end of each row.
    // Only the calling thread reports the rows, in order, once all their
    // tiles are done.
    std::unique_ptr<std::atomic<int>[]> left(new std::atomic<int>[std::size_t(rows)]);
    for (int r = 0; r < rows; ++r)
        left[r].store(cols, std::memory_order_relaxed);
    const std::int64_t tiles = std::int64_t(rows) * cols;
    std::atomic<std::int64_t> next{0};
    int reported = 0;
    const std::thread::id caller = std::this_thread::get_id();
    auto report = [&] {
        while (reported < rows && left[reported].load(std::memory_order_acquire) == 0)
            stepsAfterRow(rowFirst + reported++);
    };
    const std::uint32_t workers = JobsPool::capFor(threads, JobsPool::maxThreads);
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t, std::uint32_t) {
            const bool reports = std::this_thread::get_id() == caller;
            // A cancel is seen after one tile, not after the row.
            for (std::int64_t t = next++; t < tiles && !snowCancelled(progress); t = next++) {
                const int r = int(t / cols);
                fn(colFirst + int(t % cols), rowFirst + r);
                left[r].fetch_sub(1, std::memory_order_acq_rel);
                if (reports)
                    report();
            }
        },
        1, workers);
    report();
    return !snowCancelled(progress);
}

SnowTileWriter::SnowTileWriter(DataChannel* channel, int tileNum) : m_channel(channel), m_tile(tileNum)
{
    if (channel->isTileUniform(tileNum)) {
        std::uint64_t value = 0; // room for any element type
        channel->tileValue(tileNum, &value);
        m_scratch = DataChannel(DataStorage::TileDim, DataStorage::TileDim, channel->type());
        m_scratch.resetTile(0, &value);
        m_scratchAcc.reset(&m_scratch);
        m_scratchAcc.switchTo(0);
        m_scratched = true;
    } else {
        m_acc.reset(channel);
        m_acc.switchTo(tileNum);
    }
}

SnowTileWriter::~SnowTileWriter()
{
    if (m_scratched) {
        m_scratchAcc.release();
        m_channel->shareTile(m_tile, m_scratch, 0);
    } else {
        m_acc.release();
    }
}

CurveTable snowDensityCurve(int density, bool squared)
{
    CurveTable c;
    const float e = 4.0f - 3.0f * float(density) / 100.0f;
    for (int i = 0; i < CurveTable::kSamples; ++i) {
        const float p = std::pow(float(i) / 1023.0f, e);
        c.samples[std::size_t(i)] = squared ? p * p : p;
    }
    return c;
}

void snowFillNoise(const PerlinNoiseGen& gen, DataChannel& channel, const Rect& rect, bool disc,
                   ProgressData* progress, float fx, float fy, float z, unsigned threads)
{
    ProgressStage stage(progress);
    const Rect r = rect.intersected(channel.rect());
    if (progress)
        progress->setStepCount(std::max(0, rect.height()));
    if (r.isEmpty())
        return;
    const int hw = rect.width() / 2, hh = rect.height() / 2;
    const std::int64_t radius2 = std::int64_t(std::max(hw, hh)) * std::max(hw, hh);
    const int tx0 = r.left >> 6, tx1 = (r.right + 63) >> 6;
    const int ty0 = r.top >> 6, ty1 = (r.bottom + 63) >> 6;
    snowForTileRows(
        ty0, ty1, tx0, tx1, progress, threads,
        [&](int tx, int ty) {
            SnowTileWriter acc(&channel, ty * int(channel.tilesX()) + tx);
            float* p = acc.ptr<float>();
            const int y0 = std::max(r.top, ty * 64), y1 = std::min(r.bottom, ty * 64 + 64);
            const int x0 = std::max(r.left, tx * 64), x1 = std::min(r.right, tx * 64 + 64);
            for (int y = y0; y < y1; ++y) {
                const std::int64_t dy = y - hh;
                for (int x = x0; x < x1; ++x) {
                    if (disc) {
                        const std::int64_t dx = x - hw;
                        if (dx * dx + dy * dy > radius2)
                            continue;
                    }
                    p[(y & 63) * 64 + (x & 63)] = gen.fractalNoise(float(x) * fx, float(y) * fy, z);
                }
            }
        },
        [&](int ty) {
            if (progress)
                progress->step(std::min(r.bottom, ty * 64 + 64) - std::max(r.top, ty * 64));
        });
}

namespace {

void blurAlongX(DataChannel& channel, float sigma, ProgressData* progress)
{
    DataStorage::blurChannelInRect(channel, channel, DataStorage::BlurSigma{sigma, 0.0f}, channel.rect(),
                                   channel.rect(), progress, false);
}

} // namespace

void snowMakeStreakNoise(const PerlinNoiseGen& gen, int angle, DataChannel& channel, ProgressData* progress,
                         float frequency, float z, float sigma, unsigned threads, SnowStreakSquare way)
{
    ProgressStage stage(progress);
    const int w = channel.width(), h = channel.height();
    if (w <= 0 || h <= 0)
        return;
    auto next = [&](double weight) {
        if (progress)
            progress->nextStep(weight);
    };
    // Noise over the whole of target, then blurred along its rows: two steps
    // of the given weight. False when cancelled between them.
    auto noiseAlongX = [&](DataChannel& target, bool wrap, double weight) {
        next(weight);
        snowFillNoise(gen, target, target.rect(), wrap, progress, frequency, frequency, z, threads);
        if (snowCancelled(progress))
            return false;
        next(weight);
        blurAlongX(target, sigma, progress);
        return true;
    };
    if (angle % 180 == 0) {
        noiseAlongX(channel, false, 0.5);
        return;
    }
    if (angle % 90 == 0) {
        DataChannel turned(h, w, DataStorage::ElemF32);
        if (!noiseAlongX(turned, false, 0.4) || snowCancelled(progress))
            return;
        next(0.2);
        snowRotateQuarter(true, turned, channel, progress);
        return;
    }
    const float diagonal = std::sqrt(float(std::int64_t(w) * w + std::int64_t(h) * h));
    const int d = int(diagonal + 0.5f + 0.5f);
    const double a = double(angle) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double hw = double(w) * 0.5, hh = double(h) * 0.5, hd = double(d) * 0.5;
    const DataStorage::Matrix3x3 m = {c, -s, 0.0, s, c, 0.0, hd - c * hw - s * hh, hd + s * hw - c * hh, 1.0};
    DataChannel square(d, d, DataStorage::ElemF32);
    if (way == SnowStreakSquare::Whole || (way == SnowStreakSquare::Auto && snowStreakSquareIsCheap(w, h, d))) {
        if (!noiseAlongX(square, true, 0.4))
            return;
    } else {
        // A long strip: the square grows with the strip's length squared,
        // the part the turn reads only with its area.
        next(0.8);
        snowFillStreakBands(gen, square, w, h, m, frequency, z, sigma, progress, threads);
    }
    if (snowCancelled(progress))
        return;
    next(0.2);
    // Bands of one tile row on the worker pool, each rendered into a channel
    // of its own (its tiles allocated under its own lock) and then shared
    // into the output.
    ProgressStage resampleStage(progress);
    const int bands = int(channel.tilesY()), across = int(channel.tilesX());
    if (progress)
        progress->setStepCount(bands);
    // A few bands at a time, so that a cancel is seen between them.
    snowForGroups(bands, progress, threads, [&](int band) {
        const int y0 = band * 64;
        DataChannel rows(w, std::min(64, h - y0), DataStorage::ElemF32);
        DataStorage::Matrix3x3 mb = m;
        mb[6] += double(y0) * s;
        mb[7] += double(y0) * c;
        DataStorage::transformChannelBox(square, rows, square.rect(), rows.rect(), mb, nullptr, 0.0f);
        for (int tx = 0; tx < across; ++tx)
            channel.shareTile(band * across + tx, rows, tx);
    });
}

void snowApplyCurve(const CurveTable& curve, DataChannel& channel, ProgressData* progress, float gain,
                    unsigned threads)
{
    ProgressStage stage(progress);
    const int across = int(channel.tilesX()), down = int(channel.tilesY());
    if (progress)
        progress->setStepCount(across * down);
    const int w = channel.width(), h = channel.height();
    snowForTileRows(
        0, down, 0, across, progress, threads,
        [&](int tx, int ty) {
            const int tile = ty * across + tx;
            if (channel.isTileUniform(tile)) {
                // A uniform tile maps to one value: no need to unshare it.
                float v = 0.0f;
                channel.tileValue(tile, &v);
                const float mapped = curve.lookup(v * gain);
                channel.resetTile(tile, &mapped);
                return;
            }
            SnowTileWriter acc(&channel, tile);
            float* p = acc.ptr<float>();
            const int rows = std::min(64, h - ty * 64), cols = std::min(64, w - tx * 64);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    p[r * 64 + c] = curve.lookup(p[r * 64 + c] * gain);
        },
        [&](int) {
            if (progress)
                progress->step(across);
        });
}

void snowRotateQuarter(bool counterClockwise, const DataChannel& source, DataChannel& destination,
                       ProgressData* progress)
{
    ProgressStage stage(progress);
    const int W = destination.width(), H = destination.height();
    float uniform = 0.0f;
    if (source.isUniform(&uniform)) {
        if (progress)
            progress->setStepCount(1);
        destination.fillRect(destination.rect(), &uniform);
        if (progress)
            progress->step();
        return;
    }
    const int across = int(destination.tilesX()), down = int(destination.tilesY());
    if (progress)
        progress->setStepCount(across * down);
    DataChannel::TileReadOnly src(&source);
    DataChannel::TileReadWrite dst(&destination);
    for (int ty = 0; ty < down; ++ty) {
        for (int tx = 0; tx < across; ++tx) {
            const int x0 = tx * 64, x1 = std::min(W, x0 + 64);
            const int y0 = ty * 64, y1 = std::min(H, y0 + 64);
            // The source region this destination tile reads.
            const Rect region = counterClockwise ? Rect(H - y1, x0, H - y0, x1) : Rect(y0, W - x1, y1, W - x0);
            const int sx0 = region.left >> 6, sx1 = (region.right + 63) >> 6;
            const int sy0 = region.top >> 6, sy1 = (region.bottom + 63) >> 6;
            bool allUniform = true, first = true;
            float value = 0.0f;
            for (int sy = sy0; sy < sy1 && allUniform; ++sy)
                for (int sx = sx0; sx < sx1 && allUniform; ++sx) {
                    const int st = sy * int(source.tilesX()) + sx;
                    if (!source.isTileUniform(st)) {
                        allUniform = false;
                        break;
                    }
                    float v = 0.0f;
                    source.tileValue(st, &v);
                    if (!first && v != value)
                        allUniform = false;
                    value = v;
                    first = false;
                }
            const int dtile = ty * across + tx;
            if (allUniform) {
                dst.release();
                destination.resetTile(dtile, &value);
            } else {
                dst.switchTo(dtile);
                float* out = dst.ptr<float>();
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx) {
                        const Rect piece = region.intersected(Rect(sx * 64, sy * 64, sx * 64 + 64, sy * 64 + 64));
                        src.switchToXY(sx, sy);
                        const float* in = src.ptr<float>();
                        for (int y = piece.top; y < piece.bottom; ++y)
                            for (int x = piece.left; x < piece.right; ++x) {
                                // Source (x, y) lands at the destination point
                                // that reads it.
                                const int dx = counterClockwise ? y : W - 1 - y;
                                const int dy = counterClockwise ? H - 1 - x : x;
                                out[(dy & 63) * 64 + (dx & 63)] = in[(y & 63) * 64 + (x & 63)];
                            }
                    }
            }
            if (snowCancelled(progress))
                return;
            if (progress)
                progress->step();
        }
    }
}

} // namespace Zelto::Document::Filters
