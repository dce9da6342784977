#pragma once
// Shades every water pixel: the surface point seen there (lifted by the
// wave height, tilted by its normal) mirrors the scene above the water,
// shows the bottom through the water (the source picture itself, dimmed
// and tinted with depth) and a glint of the sun, mixed by the Fresnel
// reflectance. The colour is splatted bilinearly where the surface point
// projects back onto the image, into a weight and a colour accumulator.

#include "datastorage/PixelPlane.h"
#include "filters/water/WaterParams.h"
#include "filters/water/WaterPassFrame.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace Zelto::Document::Filters {

// Nearest integer of a sample position (halves away from zero) held to
// 0..limit - 1; a position that is not a number or lies beyond the 32-bit
// range counts as 0.
int waterSamplePosition(float v, int limit);

// One shaded element's colour and the point it lands on: split bilinearly
// over the four pixels around (ix + fx, iy + fy).
struct WaterSplat
{
    std::int32_t ix, iy;
    float fx, fy;
    float colour[3];
};

// Every tile of a picture's red, green, blue and alpha held open while it
// lives: the shading's samples jump between tiles all the time, and these
// reads take no lock, which the pool's workers would otherwise contend for.
// The picture must not change meanwhile.
class WaterSourceTiles
{
public:
    explicit WaterSourceTiles(const DataStorage::PixelPlane& source);
    // Red, green, blue and alpha of one tile; alpha is null for an opaque picture.
    struct Channels
    {
        const void* data[4];
    };
    const Channels& at(int x, int y) const { return m_tiles[std::size_t(y >> 6) * m_tilesX + std::size_t(x >> 6)]; }

private:
    std::vector<DataStorage::DataChannel::TileReadOnly> m_pins;
    std::vector<Channels> m_tiles;
    std::size_t m_tilesX = 0;
};

// The splats of a run of consecutive tiles (in the order a run walks them),
// up to 4096 a tile, kept so that they can be added in that order later.
class WaterSplatBatch
{
public:
    static constexpr std::uint32_t kTiles = 256;
    // Room for min(tiles, kTiles) tiles.
    explicit WaterSplatBatch(std::uint32_t tiles)
        : m_splats(new WaterSplat[std::size_t(std::min(tiles, kTiles)) * 4096u]), m_records(std::min(tiles, kTiles))
    {
    }
    // Starts a batch of the tiles first .. first + count - 1 (count at most the room).
    void start(std::uint32_t first, std::uint32_t count)
    {
        m_first = first;
        m_count = count;
        std::fill(m_records.begin(), m_records.end(), Record());
    }
    std::uint32_t first() const { return m_first; }
    std::uint32_t count() const { return m_count; }
    bool holds(std::uint32_t tile) const { return tile - m_first < m_count; }
    WaterSplat* slot(std::uint32_t tile) { return &m_splats[std::size_t(tile - m_first) * 4096u]; }
    const WaterSplat* slot(std::uint32_t tile) const { return &m_splats[std::size_t(tile - m_first) * 4096u]; }
    std::uint32_t& filled(std::uint32_t tile) { return m_records[tile - m_first].filled; }
    std::uint32_t filled(std::uint32_t tile) const { return m_records[tile - m_first].filled; }
    // The tile columns a tile's splats add to, first to last (none: first > last).
    struct Columns
    {
        std::uint32_t first = ~0u, last = 0;
        void take(std::uint32_t column)
        {
            first = std::min(first, column);
            last = std::max(last, column);
        }
    };
    Columns& columns(std::uint32_t tile) { return m_records[tile - m_first].columns; }
    const Columns& columns(std::uint32_t tile) const { return m_records[tile - m_first].columns; }

private:
    // A cache line a tile: workers shading neighbouring tiles count every
    // splat, and a shared line would pass between their cores each time.
    struct alignas(64) Record
    {
        std::uint32_t filled = 0;
        Columns columns;
    };
    // Left uninitialised: only the filled part of a slot is read, and the
    // workers that fill it touch its pages first.
    std::unique_ptr<WaterSplat[]> m_splats;
    std::vector<Record> m_records;
    std::uint32_t m_first = 0, m_count = 0;
};

// T is the element type of the source plane: std::uint8_t, std::uint16_t or float.
template <class T>
class WaterReflectionPass : public WaterPassFrame<WaterReflectionPass<T>>
{
public:
    // All channels and planes have the working size. The source plane holds
    // red, green and blue, and alpha unless it is opaque; both accumulators
    // must be zero. The passes of one run may share the source's tiles;
    // without them the pass opens its own.
    WaterReflectionPass(const DataStorage::DataChannel& mask, const DataStorage::DataChannel& groundX,
                        const DataStorage::DataChannel& groundY, const DataStorage::DataChannel& height,
                        const DataStorage::DataChannel& normalX, const DataStorage::DataChannel& normalY,
                        const DataStorage::DataChannel& normalZ, const DataStorage::DataChannel& shoreDistance,
                        const DataStorage::PixelPlane& source, DataStorage::DataChannel& weight,
                        DataStorage::PixelPlane& colour, const WaterParams& params,
                        std::shared_ptr<const WaterSourceTiles> sourceTiles = nullptr);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i)
    {
        if (m_mask.ptr<std::uint8_t>()[i] == 255)
            element(i);
    }

    // From now on the elements of the batch's tiles (numbered row by row
    // over the run's tile range) are kept in it instead of being added.
    void collectInto(WaterSplatBatch* batch) { m_batch = batch; }
    // Adds only to pixels whose tile column c has c % stride == offset.
    void addOnlyColumns(std::uint32_t stride, std::uint32_t offset)
    {
        m_columnStride = std::max(1u, stride);
        m_columnOffset = offset;
    }
    // Whether any of the columns first .. last is one this pass adds to.
    bool addsToAnyOf(std::uint32_t first, std::uint32_t last) const
    {
        if (first > last)
            return false;
        if (last - first + 1 >= m_columnStride)
            return true;
        for (std::uint32_t c = first; c <= last; ++c)
            if (c % m_columnStride == m_columnOffset)
                return true;
        return false;
    }
    // Adds one kept element as the run would have added it.
    void add(const WaterSplat& s);

private:
    // Red, green, blue and alpha at (x, y) in 0..1.
    void read(int x, int y, float out[4]) const;

    void element(int i);
    // The element's splat; false when it shows nothing.
    bool shade(int i, WaterSplat& out);
    void splat(int x, int y, float w, const float colour[3]);

    DataStorage::DataChannel::TileReadOnly m_mask, m_groundX, m_groundY, m_height, m_normalX, m_normalY,
        m_normalZ, m_distance;
    std::shared_ptr<const WaterSourceTiles> m_source;
    // Splats of one element straddle tile edges: two accumulator tiles are
    // held at once, for the same reason as the sample reads.
    struct WriteWay
    {
        DataStorage::DataChannel::TileReadWrite weight, red, green, blue;
        int tileX = -1, tileY = -1;
    };
    WriteWay m_write[2];
    int m_nextWrite = 0;
    float m_c, m_s;
    float m_focal = 401.0f;
    float m_halfW, m_bottomY;
    std::int32_t m_w, m_h;
    float m_sunX, m_sunY, m_sunZ;
    float m_sunColour[3];
    float m_depthScale, m_glossExponent, m_glossGain;
    float m_waterColour[3];
    float m_k;
    std::uint32_t m_originX = 0, m_originY = 0;
    WaterSplatBatch* m_batch = nullptr;
    WaterSplat* m_kept = nullptr;
    std::uint32_t* m_keptCount = nullptr;
    WaterSplatBatch::Columns* m_keptColumns = nullptr;
    std::uint32_t m_columnStride = 1, m_columnOffset = 0;
};

// Runs the passes made by makePass() over rect on the pool, up to
// maxThreads at once (0: all the pool has), with the pixels of a one-thread
// run: the shading of a batch of tiles is shared out tile by tile, then the
// batch's splats are added in the one-thread order, each worker adding to
// its own tile columns, so every sum takes its terms in the same order.
// batchTiles (at most WaterSplatBatch::kTiles) bounds the memory the kept
// splats take.
template <class MakePass>
void waterRunShading(const DataStorage::Rect& rect, DataStorage::ProgressData* progress, std::uint32_t maxThreads,
                     MakePass makePass, std::uint32_t batchTiles = WaterSplatBatch::kTiles)
{
    const std::uint32_t threads = JobsPool::capFor(maxThreads, JobsPool::maxThreads);
    const WaterTileRange t = waterTileRange(rect);
    const std::uint32_t tilesX = t.tx1 - t.tx0, tiles = tilesX * (t.ty1 - t.ty0);
    if (threads <= 1 || tiles <= 1) {
        makePass().run(rect, progress);
        return;
    }
    DataStorage::ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(std::int32_t(tiles));
    auto canceled = [progress] { return progress && progress->isCanceled(); };
    batchTiles = std::max(1u, std::min(batchTiles, WaterSplatBatch::kTiles));
    WaterSplatBatch batch(std::min(tiles, batchTiles));
    for (std::uint32_t first = 0; first < tiles && !canceled(); first += batchTiles) {
        batch.start(first, std::min(batchTiles, tiles - first));
        std::atomic<std::uint32_t> next{first};
        JobsPool::parallelFor(
            0, std::min(threads, batch.count()),
            [&](std::uint32_t w0, std::uint32_t w1) {
                for (std::uint32_t w = w0; w < w1; ++w) {
                    auto pass = makePass();
                    pass.collectInto(&batch);
                    for (std::uint32_t k = next++; batch.holds(k) && !canceled(); k = next++) {
                        pass.runPart(rect, waterTilePart(rect, t, k), progress);
                    }
                }
            },
            1, maxThreads);
        // Tiles left out by a cancel hold no splats: what was shaded is added.
        const std::uint32_t adders = std::min(threads, tilesX);
        JobsPool::parallelFor(
            0, adders,
            [&](std::uint32_t w0, std::uint32_t w1) {
                for (std::uint32_t w = w0; w < w1; ++w) {
                    auto pass = makePass();
                    pass.addOnlyColumns(adders, w);
                    for (std::uint32_t k = batch.first(); batch.holds(k); ++k) {
                        if (!pass.addsToAnyOf(batch.columns(k).first, batch.columns(k).last))
                            continue;
                        const WaterSplat* s = batch.slot(k);
                        for (std::uint32_t j = 0, n = batch.filled(k); j < n; ++j)
                            pass.add(s[j]);
                    }
                }
            },
            1, maxThreads);
    }
}

using WaterReflectionPass8 = WaterReflectionPass<std::uint8_t>;
using WaterReflectionPass16 = WaterReflectionPass<std::uint16_t>;
using WaterReflectionPassFloat = WaterReflectionPass<float>;

extern template class WaterReflectionPass<std::uint8_t>;
extern template class WaterReflectionPass<std::uint16_t>;
extern template class WaterReflectionPass<float>;

} // namespace Zelto::Document::Filters
