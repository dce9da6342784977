// Tile data memory: packed, page-aligned slots from large chunks for the
// common element sizes, the ordinary heap for the others; chunks whose
// tiles are freed wait in a bounded pool for tiles of any size, and the
// pool's excess goes back to the system.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/Tile.h"
#include "datastorage/TileMemory.h"

using namespace Zelto::DataStorage;

namespace {

// Holds the pool to a limit for a test and puts the earlier limit back.
struct PoolLimit
{
    explicit PoolLimit(std::size_t chunks) : saved(TileMemory::poolLimit())
    {
        TileMemory::trim();
        TileMemory::setPoolLimit(chunks * TileMemory::ChunkBytes);
    }
    ~PoolLimit() { TileMemory::setPoolLimit(saved); }
    const std::size_t saved;
};

std::size_t tilesPerChunk(std::uint32_t elemSize)
{
    return TileMemory::ChunkBytes / (std::size_t(TileElems) * elemSize) - 1;
}

// Tiles of elemSize filling `chunks` chunks whole, each filled with fill.
std::vector<std::uint8_t*> fillChunks(std::uint32_t elemSize, std::size_t chunks, int fill)
{
    std::vector<std::uint8_t*> tiles;
    for (std::size_t i = 0; i < chunks * tilesPerChunk(elemSize); ++i) {
        tiles.push_back(TileMemory::allocate(elemSize));
        std::memset(tiles.back(), fill, std::size_t(TileElems) * elemSize);
    }
    return tiles;
}

void releaseAll(std::vector<std::uint8_t*>& tiles, std::uint32_t elemSize)
{
    for (std::uint8_t* t : tiles)
        TileMemory::release(t, elemSize);
    tiles.clear();
}

} // namespace

TEST(TileMemory, TilesOfEverySizeAreAlignedDistinctAndKeepTheirBytes)
{
    struct Case
    {
        std::uint32_t elemSize;
        bool pooled;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{4, true}, Case{3, false}, Case{8, false}}) {
        SCOPED_TRACE(c.elemSize);
        const std::size_t bytes = std::size_t(TileElems) * c.elemSize;
        // More tiles than one chunk holds.
        const std::size_t count = TileMemory::ChunkBytes / bytes + 9;
        const std::size_t chunksBefore = TileMemory::chunkCount();
        std::vector<std::uint8_t*> tiles;
        for (std::size_t i = 0; i < count; ++i) {
            tiles.push_back(TileMemory::allocate(c.elemSize));
            std::memset(tiles.back(), int(i * 7 + 1) & 0xFF, bytes);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t v = std::uint8_t(i * 7 + 1);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(tiles[i]) % (c.pooled ? 4096 : 64), 0u);
            EXPECT_EQ(tiles[i][0], v);
            EXPECT_EQ(tiles[i][bytes - 1], v) << "tile " << i << " overlaps another";
        }
        std::vector<std::uint8_t*> sorted = tiles;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            EXPECT_GE(std::size_t(sorted[i] - sorted[i - 1]), bytes);
        if (c.pooled)
            EXPECT_GE(TileMemory::chunkCount(), chunksBefore + 1);
        else
            EXPECT_EQ(TileMemory::chunkCount(), chunksBefore);
        for (std::uint8_t* t : tiles)
            TileMemory::release(t, c.elemSize);
        // One chunk with room may stay for the next tiles of the size.
        EXPECT_LE(TileMemory::chunkCount(), chunksBefore + 1);
    }
}

TEST(TileMemory, FreedSlotsAreReusedBeforeNewChunks)
{
    std::vector<std::uint8_t*> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(TileMemory::allocate(2));
    const std::size_t chunks = TileMemory::chunkCount();
    for (int i = 0; i < 100; i += 2)
        TileMemory::release(first[std::size_t(i)], 2);
    for (int i = 0; i < 50; ++i)
        first[std::size_t(i) * 2] = TileMemory::allocate(2);
    EXPECT_EQ(TileMemory::chunkCount(), chunks);
    for (std::uint8_t* t : first)
        TileMemory::release(t, 2);
}

TEST(TileMemory, TilesAllocateAndFreeFromManyThreads)
{
    const std::int64_t live = Tile::liveCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            std::vector<TilePtr> held;
            for (int i = 0; i < 2000; ++i) {
                held.emplace_back(new Tile(std::uint32_t(1) << (i % 3)));
                held.back()->data()[0] = std::uint8_t(t);
                if (i % 3 == 0)
                    held.erase(held.begin() + (i * 7919) % int(held.size()));
            }
            for (const TilePtr& p : held)
                EXPECT_EQ(p->data()[0], std::uint8_t(t));
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Tile::liveCount(), live);
}

TEST(TileMemory, FreedChunksWaitInTheBoundedPoolAndServeEverySize)
{
    PoolLimit limit(3);
    const std::size_t inUse = TileMemory::chunkCount();
    std::vector<std::uint8_t*> big = fillChunks(4, 6, 0x5A);
    // (A chunk of the size with room may have been in use already.)
    EXPECT_GE(TileMemory::chunkCount(), inUse + 5);
    releaseAll(big, 4);
    // Three wait; the rest went back to the system (one may stay in use as
    // the size's last chunk with room).
    EXPECT_EQ(TileMemory::pooledChunkCount(), 3u);
    EXPECT_LE(TileMemory::chunkCount(), inUse + 1);

    // Tiles of another size come from the pooled chunks first, laid out as
    // in a fresh chunk: aligned to the page, apart, keeping their bytes.
    const std::size_t mapped = TileMemory::chunkCount() + TileMemory::pooledChunkCount();
    std::vector<std::uint8_t*> small = fillChunks(1, 2, 0);
    EXPECT_LE(TileMemory::pooledChunkCount(), 2u);
    EXPECT_EQ(TileMemory::chunkCount() + TileMemory::pooledChunkCount(), mapped) << "no chunk from the system";
    for (std::size_t i = 0; i < small.size(); ++i)
        std::memset(small[i], int(i * 13 + 1) & 0xFF, TileElems);
    std::vector<std::uint8_t*> sorted = small;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small[i]) % 4096, 0u);
        EXPECT_EQ(small[i][0], std::uint8_t(i * 13 + 1));
        EXPECT_EQ(small[i][TileElems - 1], std::uint8_t(i * 13 + 1));
        if (i > 0) {
            EXPECT_GE(std::size_t(sorted[i] - sorted[i - 1]), std::size_t(TileElems));
        }
    }
    releaseAll(small, 1);
    EXPECT_LE(TileMemory::pooledChunkCount(), 3u);

    // Lowering the limit, and trimming, return the pooled chunks at once.
    TileMemory::setPoolLimit(TileMemory::ChunkBytes);
    EXPECT_LE(TileMemory::pooledChunkCount(), 1u);
    TileMemory::trim();
    EXPECT_EQ(TileMemory::pooledChunkCount(), 0u);
}

TEST(TileMemory, TheDefaultPoolIsBounded)
{
    EXPECT_GE(TileMemory::poolLimit(), std::size_t(64) << 20);
    EXPECT_LE(TileMemory::poolLimit(), std::size_t(1) << 30);
}

// Pooled memory holds what its last tiles left there: channels built on it
// read exactly as on fresh memory, whatever way their tiles are made.
TEST(TileMemory, ChannelsOnReusedMemoryReadAsOnFreshMemory)
{
    PoolLimit limit(8);
    for (const std::uint32_t elemSize : {1u, 2u, 4u}) {
        std::vector<std::uint8_t*> junk = fillChunks(elemSize, 4, 0xA5);
        releaseAll(junk, elemSize);
    }
    ASSERT_GE(TileMemory::pooledChunkCount(), 3u);

    struct Case
    {
        const char* name;
        std::int32_t type;
    };
    for (const Case c : {Case{"8-bit", ElemU8}, Case{"16-bit", ElemU16}, Case{"float", ElemF32}}) {
        SCOPED_TRACE(c.name);
        const int w = 300, h = 200;
        const Rect painted(70, 40, 140, 170);
        DataChannel channel(w, h, c.type);
        // A fill over part of some tiles copies the zero tile before writing.
        std::uint8_t one[4] = {};
        if (c.type == ElemF32) {
            const float v = 1.0f;
            std::memcpy(one, &v, 4);
        } else {
            one[0] = 1;
        }
        channel.fillRect(painted, one);
        // A converting copy makes tiles of its own and writes them whole.
        const DataChannel converted(channel, c.type == ElemF32 ? ElemU8 : ElemF32);

        // Zero outside the painted rectangle, one value (the fill's, or its
        // conversion) inside.
        auto expectOnlyPainted = [&](const DataChannel& ch, const char* what) {
            SCOPED_TRACE(what);
            DataChannel::TileReadOnly tile(&ch);
            auto at = [&](int x, int y) -> double {
                tile.switchTo(ch.tileNumberAt(x, y));
                const std::size_t i = std::size_t(y % TileDim) * TileDim + std::size_t(x % TileDim);
                if (ch.type() == ElemU8)
                    return tile.ptr<std::uint8_t>()[i];
                if (ch.type() == ElemU16)
                    return tile.ptr<std::uint16_t>()[i];
                return tile.ptr<float>()[i];
            };
            const double fill = at(painted.left, painted.top);
            EXPECT_GT(fill, 0.0);
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool inside = x >= painted.left && x < painted.right && y >= painted.top &&
                                        y < painted.bottom;
                    const double v = at(x, y);
                    if (v != (inside ? fill : 0.0) && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << " reads " << v;
                }
            EXPECT_EQ(wrong, 0);
        };
        expectOnlyPainted(channel, "filled");
        expectOnlyPainted(converted, "converted");
    }
}

// Workers allocate and free whole chunks of tiles of every size at once,
// so that chunks pass through the pool and back to the system all the
// time; every tile keeps what its thread wrote.
TEST(TileMemory, ThePoolServesManyThreads)
{
    PoolLimit limit(2);
    const std::size_t inUse = TileMemory::chunkCount();
    std::vector<std::thread> threads;
    std::atomic<int> bad{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &bad] {
            for (int round = 0; round < 300; ++round) {
                const std::uint32_t elemSize = std::uint32_t(1) << ((t + round) % 3);
                const std::size_t bytes = std::size_t(TileElems) * elemSize;
                std::vector<std::uint8_t*> tiles;
                for (std::size_t i = 0; i < tilesPerChunk(elemSize) + 7; ++i) {
                    tiles.push_back(TileMemory::allocate(elemSize));
                    std::memset(tiles.back(), (t * 64 + int(i)) & 0xFF, bytes);
                }
                for (std::size_t i = 0; i < tiles.size(); ++i) {
                    const std::uint8_t v = std::uint8_t(t * 64 + int(i));
                    if (tiles[i][0] != v || tiles[i][bytes / 2] != v || tiles[i][bytes - 1] != v)
                        ++bad;
                }
                releaseAll(tiles, elemSize);
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_LE(TileMemory::pooledChunkCount(), 2u);
    // What stays in use is at most each size's last chunk with room.
    EXPECT_LE(TileMemory::chunkCount(), inUse + 3);
}
