// Tile data memory: packed, page-aligned slots from large chunks for the
// common element sizes, the ordinary heap for the others; chunks go back
// to the system once their tiles are freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "datastorage/Tile.h"
#include "datastorage/TileMemory.h"

using namespace Zelto::DataStorage;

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
