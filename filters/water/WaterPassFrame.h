#pragma once
// The frame every water pass shares: one run over a rectangle walks its
// 64 x 64 tiles row by row, asks the pass for a tile code, applies the
// pass's element operation to the clipped tile and honours cancellation
// after every tile. The pass supplies
//   int switchTile(std::uint32_t tx, std::uint32_t ty)  -> 0 skip, 1 uniform, 2 mixed
//   void uniformElement(int i), void mixedElement(int i)
// where i = x + 64 y inside the current tile.

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/Rect.h"
#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace Zelto::Document::Filters {

enum WaterTileCode : int {
    WaterTileSkip = 0,
    WaterTileUniform = 1,
    WaterTileMixed = 2,
};

struct WaterTileRange
{
    std::uint32_t tx0, ty0, tx1, ty1;
};

// Tiles of the rectangle; an empty rectangle still spans one tile column
// and one tile row, so that it is visited (and counted) once.
inline WaterTileRange waterTileRange(const DataStorage::Rect& r)
{
    WaterTileRange t;
    t.tx0 = std::uint32_t(r.left) / 64u;
    t.ty0 = std::uint32_t(r.top) / 64u;
    t.tx1 = (std::uint32_t(r.right) + 63u) / 64u;
    t.ty1 = (std::uint32_t(r.bottom) + 63u) / 64u;
    if (t.tx1 == t.tx0)
        t.tx1 = t.tx0 + 1;
    if (t.ty1 == t.ty0)
        t.ty1 = t.ty0 + 1;
    return t;
}

// Tile k of the range (row by row) clipped to the rectangle.
inline DataStorage::Rect waterTilePart(const DataStorage::Rect& rect, const WaterTileRange& t, std::uint32_t k)
{
    const std::uint32_t tilesX = t.tx1 - t.tx0;
    const int tx = int(t.tx0 + k % tilesX), ty = int(t.ty0 + k / tilesX);
    const int left = std::max(rect.left, tx * 64), top = std::max(rect.top, ty * 64);
    return DataStorage::Rect(left, top, std::max(left, std::min(rect.right, tx * 64 + 64)),
                             std::max(top, std::min(rect.bottom, ty * 64 + 64)));
}

inline std::int32_t waterTileCount(const DataStorage::Rect& r)
{
    const WaterTileRange t = waterTileRange(r);
    return std::int32_t((t.tx1 - t.tx0) * (t.ty1 - t.ty0));
}

// Tile code of a pass keyed on an 8-bit mask: a uniform tile whose value
// the pass rejects is skipped, an accepted one is processed without the
// per-element test.
template <class Accept>
int waterKeyTileCode(const DataStorage::DataChannel::TileReadOnly& key, Accept accept)
{
    if (!key.isUniform())
        return WaterTileMixed;
    std::uint8_t v[DataStorage::MaxElemBytes];
    key.value(v);
    return accept(v[0]) ? WaterTileUniform : WaterTileSkip;
}

template <class Pass>
class WaterPassFrame
{
public:
    void run(const DataStorage::Rect& rect, DataStorage::ProgressData* progress)
    {
        DataStorage::ProgressStage stage(progress);
        if (progress)
            progress->setStepCount(waterTileCount(rect));
        runPart(rect, rect, progress);
    }

    // The tiles of part (whole tile rows of rect) as one share of a run over
    // rect: the caller has set the progress steps up for all of rect.
    void runPart(const DataStorage::Rect& rect, const DataStorage::Rect& part, DataStorage::ProgressData* progress)
    {
        m_rect = rect;
        const WaterTileRange t = waterTileRange(rect);
        m_tx0 = t.tx0;
        m_ty0 = t.ty0;
        m_tx1 = t.tx1;
        m_ty1 = t.ty1;
        m_progress = progress;
        walkTiles(part);
    }

protected:
    WaterPassFrame() = default;

    // One progress step per visited tile, skipped tiles included.
    void stepTile(std::uint32_t tx, std::uint32_t ty)
    {
        if (m_progress)
            m_progress->step();
        m_tileX = tx;
        m_tileY = ty;
    }

    // Steps to tile (tx, ty) and moves the pass's 8-bit key there: the
    // tile's code as waterKeyTileCode gives it.
    template <class Accept>
    int stepKeyedTile(DataStorage::DataChannel::TileReadOnly& key, std::uint32_t tx, std::uint32_t ty, Accept accept)
    {
        stepTile(tx, ty);
        key.switchToXY(int(tx), int(ty));
        return waterKeyTileCode(key, accept);
    }

    std::uint32_t m_tileX = 0, m_tileY = 0;
    DataStorage::Rect m_rect;
    std::uint32_t m_tx0 = 0, m_ty0 = 0, m_tx1 = 0, m_ty1 = 0;
    DataStorage::ProgressData* m_progress = nullptr;

private:
    void walkTiles(const DataStorage::Rect& rect)
    {
        const WaterTileRange t = waterTileRange(rect);
        if (t.tx0 >= t.tx1 || t.ty0 >= t.ty1)
            return;
        Pass& pass = static_cast<Pass&>(*this);
        for (std::uint32_t ty = t.ty0; ty < t.ty1; ++ty) {
            for (std::uint32_t tx = t.tx0; tx < t.tx1; ++tx) {
                const int x0 = std::max(int(tx) * 64, rect.left), y0 = std::max(int(ty) * 64, rect.top);
                const int x1 = std::min(int(tx) * 64 + 64, rect.right), y1 = std::min(int(ty) * 64 + 64, rect.bottom);
                const int code = pass.switchTile(tx, ty);
                if (code == WaterTileMixed)
                    visit(x0, y0, x1, y1, [&pass](int i) { pass.mixedElement(i); });
                else if (code == WaterTileUniform)
                    visit(x0, y0, x1, y1, [&pass](int i) { pass.uniformElement(i); });
                if (m_progress && m_progress->isCanceled())
                    return;
            }
        }
    }

    template <class Op>
    static void visit(int x0, int y0, int x1, int y1, Op op)
    {
        const int w = x1 - x0, rows = y1 - y0;
        if (w <= 0 || rows <= 0)
            return;
        const int i0 = (x0 & 63) + 64 * (y0 & 63);
        if (w == 64) {
            // Whole tile rows: one contiguous run of indices.
            const int last = 64 * ((y1 - 1) & 63) + ((x1 - 1) & 63);
            for (int i = i0; i <= last; ++i)
                op(i);
            return;
        }
        for (int r = 0, i = i0; r < rows; ++r, i += 64 - w)
            for (int c = 0; c < w; ++c, ++i)
                op(i);
    }
};

// Shares 0 .. shares - 1 on up to `workers` pool workers (maxThreads at
// once, 0: all the pool has): each worker makes its own pass with makePass()
// and takes the next share left, running it as runShare(pass, k), until
// none is left or the run is cancelled.
template <class MakePass, class RunShare>
void waterShareOut(std::uint32_t shares, std::uint32_t workers, DataStorage::ProgressData* progress,
                   std::uint32_t maxThreads, MakePass& makePass, const RunShare& runShare)
{
    std::atomic<std::uint32_t> next{0};
    JobsPool::parallelFor(
        0, workers,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t worker = first; worker < last; ++worker) {
                auto pass = makePass();
                for (std::uint32_t k = next++; k < shares; k = next++) {
                    if (progress && progress->isCanceled())
                        return;
                    runShare(pass, k);
                }
            }
        },
        1, maxThreads);
}

// The tile rows ty0 + offset, ty0 + offset + stride, ... of rect on the pool,
// up to maxThreads at once (0: all the pool has): each worker makes its own
// pass with makePass() and takes those rows one at a time until none is left
// or the run is cancelled. The caller has set the progress steps up.
template <class MakePass>
void waterRunTileRowSet(const DataStorage::Rect& rect, DataStorage::ProgressData* progress,
                        std::uint32_t maxThreads, MakePass makePass, std::uint32_t stride, std::uint32_t offset)
{
    const WaterTileRange t = waterTileRange(rect);
    if (t.ty0 + offset >= t.ty1)
        return;
    const std::uint32_t rows = (t.ty1 - t.ty0 - offset + stride - 1) / stride;
    const std::uint32_t workers = std::min(rows, JobsPool::capFor(maxThreads, JobsPool::maxThreads));
    waterShareOut(rows, workers, progress, maxThreads, makePass, [&](auto& pass, std::uint32_t k) {
        const std::uint32_t ty = t.ty0 + offset + k * stride;
        const int top = std::max(rect.top, int(ty) * 64);
        const int bottom = std::min(rect.bottom, int(ty) * 64 + 64);
        pass.runPart(rect, DataStorage::Rect(rect.left, top, rect.right, std::max(top, bottom)), progress);
    });
}

// Runs a pass over rect on the pool tile by tile, up to maxThreads at once
// (0: all the pool has): finer than tile rows, so that the workers share a
// canvas whose work sits in a few rows (water below a high horizon) evenly.
// Only for passes whose every tile is written from inputs no other tile
// changes.
template <class MakePass>
void waterRunTiles(const DataStorage::Rect& rect, DataStorage::ProgressData* progress, std::uint32_t maxThreads,
                   MakePass makePass)
{
    DataStorage::ProgressStage stage(progress);
    const WaterTileRange t = waterTileRange(rect);
    const std::uint32_t tilesX = t.tx1 - t.tx0, tiles = tilesX * (t.ty1 - t.ty0);
    if (progress)
        progress->setStepCount(std::int32_t(tiles));
    const std::uint32_t workers = std::min(tiles, JobsPool::capFor(maxThreads, JobsPool::maxThreads));
    if (workers <= 1) {
        makePass().runPart(rect, rect, progress);
        return;
    }
    waterShareOut(tiles, workers, progress, maxThreads, makePass, [&](auto& pass, std::uint32_t k) {
        pass.runPart(rect, waterTilePart(rect, t, k), progress);
    });
}

// Runs a pass over rect on the pool, tile row by tile row (see above). Only
// for passes that write every element from inputs no other tile row
// changes, so the result does not depend on which thread takes which row.
template <class MakePass>
void waterRunTileRows(const DataStorage::Rect& rect, DataStorage::ProgressData* progress, std::uint32_t maxThreads,
                      MakePass makePass)
{
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(waterTileCount(rect));
    waterRunTileRowSet(rect, progress, maxThreads, makePass, 1, 0);
}

} // namespace Zelto::Document::Filters

namespace Zelto::Document::Filters {

// Moves every accessor given to tile (tx, ty), in that order.
template <class... Accessors>
void waterSwitchAll(std::uint32_t tx, std::uint32_t ty, Accessors&... accessors)
{
    (accessors.switchToXY(int(tx), int(ty)), ...);
}

// The element at tile-local (lx, ly), each in -1..64, of a cross accessor's
// tile: beyond an edge it comes from the edge neighbour, beyond a corner
// from a short read of the diagonal tile, which the cross does not hold.
// The element must lie inside the channel.
template <class T>
T waterCrossElement(const DataStorage::DataChannel::TileCross& c, int lx, int ly)
{
    const int ox = lx < 0 ? -1 : (lx > 63 ? 1 : 0);
    const int oy = ly < 0 ? -1 : (ly > 63 ? 1 : 0);
    const int i = (lx & 63) + 64 * (ly & 63);
    if (oy == 0)
        return (ox == 0 ? c.centre : ox < 0 ? c.left : c.right).ptr<T>()[i];
    if (ox == 0)
        return (oy < 0 ? c.up : c.down).ptr<T>()[i];
    const DataStorage::DataChannel* channel = c.centre.channel();
    const DataStorage::DataChannel::TileReadOnly corner(
        channel, (c.position.x() + ox) + (c.position.y() + oy) * int(channel->tilesX()));
    return corner.ptr<T>()[i];
}

} // namespace Zelto::Document::Filters
