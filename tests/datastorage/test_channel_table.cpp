// The tile table of a channel is shared block by block between copies: a
// copy (an undo version) costs the top array, and a change in either copy
// costs the block of the changed slot plus the changed tile, never the whole
// table. Measured twice: by the bytes the storage reports for its tables and
// tiles, and by counting what the allocator hands out.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/channel_test_util.h"
#include "kernel/JobsPool.h"

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace ChannelTest;

// --------------------------------------------------------------------------
// Allocation counting for this test program: bytes asked of operator new on
// the counting thread while a counter is open.

namespace {
thread_local bool t_counting = false;
thread_local std::size_t t_bytes = 0;

struct AllocationCount
{
    AllocationCount()
    {
        t_bytes = 0;
        t_counting = true;
    }
    ~AllocationCount() { t_counting = false; }
    std::size_t bytes() const { return t_bytes; }
};
} // namespace

void* operator new(std::size_t n)
{
    if (t_counting)
        t_bytes += n;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr std::size_t kSlot = sizeof(TilePtr);

// Memory a set of channel versions holds between them, as the storage
// reports it: each channel's top array, each distinct block once and each
// distinct non-uniform tile once.
struct HeldBytes
{
    std::size_t tables = 0;
    std::size_t tiles = 0;
};

HeldBytes heldBytes(const std::vector<const DataChannel*>& versions)
{
    HeldBytes b;
    std::set<const void*> blocks;
    std::set<const Tile*> tiles;
    for (const DataChannel* c : versions) {
        b.tables += c->tableTopBytes();
        for (const DataChannel::TableBlock& k : c->tableBlocks())
            if (blocks.insert(k.identity).second)
                b.tables += k.bytes;
        for (int t = 0; t < int(c->tileCount()); ++t)
            if (!c->isTileUniform(t) && tiles.insert(c->tileIdentity(t)).second)
                b.tiles += std::size_t(TileElems) * c->elemSize();
    }
    return b;
}

// Distinct, non-uniform content in a few tiles of a channel.
void scatter(DataChannel& c, const std::vector<QPoint>& points, std::uint8_t base)
{
    for (const QPoint& p : points)
        for (int i = 0; i < 3; ++i)
            writeAt<std::uint8_t>(c, p.x() + i, p.y(), std::uint8_t(base + i));
}

} // namespace

struct EditCase
{
    const char* name;
    int width, height;
    std::vector<QPoint> edits; // pixels changed in the copy, one tile each
    int changedBlocks;         // blocks the copy then holds alone
};

class TileTableUndoCost : public ::testing::TestWithParam<EditCase>
{
};

// The undo step of an edit: the copy the history keeps costs the top array,
// each block holding a changed slot and each changed tile.
TEST_P(TileTableUndoCost, CopyAndEditCostTheChangedBlocksAndTiles)
{
    const EditCase& e = GetParam();
    DataChannel before(e.width, e.height, ElemU8);
    scatter(before, {QPoint(0, 0), QPoint(e.width - 8, e.height - 1)}, 50);
    const HeldBytes alone = heldBytes({&before});

    DataChannel after(before);
    scatter(after, e.edits, 90);
    const HeldBytes both = heldBytes({&before, &after});

    const std::size_t tileBytes = e.edits.size() * TileElems;
    const int firstBlock = after.tileNumberAt(e.edits[0].x(), e.edits[0].y()) >> TileTable::BlockShift;
    const std::size_t blockBytes = after.tableBlocks()[std::size_t(firstBlock)].bytes;
    EXPECT_EQ(both.tiles - alone.tiles, tileBytes);
    EXPECT_EQ(both.tables - alone.tables, after.tableTopBytes() + std::size_t(e.changedBlocks) * blockBytes);
    if (after.tileCount() >= 1024) {
        EXPECT_LT(both.tables - alone.tables, std::size_t(after.tileCount()) * kSlot / 4)
            << "the table grew by a good part of a whole copy";
    }

    // Each version keeps its own pixels.
    for (const QPoint& p : e.edits) {
        EXPECT_EQ(readAt<std::uint8_t>(after, p.x(), p.y()), 90);
        EXPECT_EQ(readAt<std::uint8_t>(before, p.x(), p.y()), p == QPoint(0, 0) ? 50 : 0);
    }
    EXPECT_EQ(readAt<std::uint8_t>(after, e.width - 7, e.height - 1), 51);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TileTableUndoCost,
    ::testing::Values(EditCase{"OneTileOfALargeChannel", 4096, 4096, {QPoint(1030, 1030)}, 1},
                      EditCase{"TwoTilesInOneTileRow", 4096, 4096, {QPoint(64, 640), QPoint(4000, 640)}, 1},
                      EditCase{"TwoTileRows", 4096, 4096, {QPoint(64, 640), QPoint(64, 704)}, 2},
                      EditCase{"FirstTileOfTheSecondBlockInAnOddGrid", 4160, 200, {QPoint(0, 64)}, 1},
                      EditCase{"TheLastPartialBlock", 4160, 200, {QPoint(4100, 199)}, 1},
                      EditCase{"ASmallChannelOfOneBlock", 100, 100, {QPoint(70, 70)}, 1}),
    [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

// The same undo step counted at the allocator: the copy and a one-tile
// edit ask for the top array, one block and one tile, while a table copied
// whole would alone ask for a slot per tile.
TEST(TileTable, OneTileEditOfALargeCopyAllocatesOneBlock)
{
    DataChannel c(4096, 4096, ElemU8);
    scatter(c, {QPoint(5, 5), QPoint(3000, 3000)}, 10);
    const std::int64_t tilesBefore = Tile::liveCount();
    std::size_t bytes = 0;
    {
        AllocationCount count;
        DataChannel version(c);
        writeAt<std::uint8_t>(version, 2000, 2000, 1);
        bytes = count.bytes();
        EXPECT_EQ(Tile::liveCount(), tilesBefore + 1);
    }
    const std::size_t wholeTable = std::size_t(c.tileCount()) * kSlot;
    const std::size_t expected = c.tableTopBytes() + c.tableBlocks().front().bytes + sizeof(Tile);
    EXPECT_LE(bytes, expected + 64) << "whole table " << wholeTable;
    EXPECT_LT(bytes, wholeTable / 16);
    EXPECT_EQ(Tile::liveCount(), tilesBefore);
}

// Every way a slot changes goes through its own copy of a shared block; the
// other versions keep their tiles.
TEST(TileTable, SlotChangesOnACopyLeaveTheOriginalsTiles)
{
    static constexpr std::uint8_t seven = 7;
    struct Change
    {
        const char* name;
        void (*apply)(DataChannel& copy, const DataChannel& source);
        int slot;
        int value; // at (20, 20) of the slot's tile in the copy afterwards
    };
    const Change changes[] = {
        {"resetTile", [](DataChannel& c, const DataChannel&) { c.resetTile(70, &seven); }, 70, 7},
        {"shareTile", [](DataChannel& c, const DataChannel& s) { c.shareTile(70, s, 3); }, 70, 0},
        {"fillRect", [](DataChannel& c, const DataChannel&) { c.fillRect(c.tileRect(70), &seven); }, 70, 7},
        {"full uniform check",
         [](DataChannel& c, const DataChannel&) {
             DataChannel::TileReadWrite w(&c, 70, 1);
             std::memset(w.data(), 7, TileElems);
         },
         70, 7},
        {"edge tile",
         [](DataChannel& c, const DataChannel&) {
             DataChannel::TileReadWrite w(&c, 129, 0);
             std::memset(w.data(), 7, TileElems);
         },
         129, 7},
    };
    for (const Change& ch : changes) {
        SCOPED_TRACE(ch.name);
        DataChannel original(4096 + 32, 128, ElemU8); // 65 x 2 tiles, slot 129 on the right edge
        for (int t = 0; t < int(original.tileCount()); ++t)
            writeAt<std::uint8_t>(original, (t % 65) * 64 + (t % 65 == 64 ? 1 : 9), (t / 65) * 64 + 1,
                                  std::uint8_t(t + 1));
        std::vector<const Tile*> tiles;
        for (int t = 0; t < int(original.tileCount()); ++t)
            tiles.push_back(original.tileIdentity(t));

        DataChannel copy(original);
        ch.apply(copy, original);
        EXPECT_NE(copy.tileIdentity(ch.slot), tiles[std::size_t(ch.slot)]);
        for (int t = 0; t < int(original.tileCount()); ++t) {
            EXPECT_EQ(original.tileIdentity(t), tiles[std::size_t(t)]) << "slot " << t;
            if (t != ch.slot) {
                EXPECT_EQ(copy.tileIdentity(t), tiles[std::size_t(t)]) << "slot " << t;
            }
        }
        const int x = (ch.slot % 65) * 64 + 20, y = (ch.slot / 65) * 64 + 20;
        EXPECT_EQ(readAt<std::uint8_t>(original, x, y), 0);
        EXPECT_EQ(readAt<std::uint8_t>(copy, x, y), ch.value);
    }
}

// A tile whose flatness is still undecided when the table is shared (the
// copy was taken while a write was open) is registered by the version that
// asks first, in its own copy of the block; the other keeps the tile.
TEST(TileTable, UndecidedTileInASharedBlockIsRegisteredPerVersion)
{
    const std::uint8_t v = 44;
    const Tile* registered = registeredTile(1, &v);
    DataChannel a(128, 64, ElemU8);
    writeAt<std::uint8_t>(a, 3, 3, 1); // tile 0 held by a alone
    std::unique_ptr<DataChannel> b;
    {
        DataChannel::TileReadWrite w(&a, 0, 0);
        std::memset(w.data(), 44, TileElems);
        b = std::make_unique<DataChannel>(a); // shares the table while the write is open
    } // the quick sample leaves the tile undecided
    const Tile* written = a.tileIdentity(0);
    EXPECT_EQ(b->tileIdentity(0), written);
    EXPECT_TRUE(b->isTileUniform(0));
    EXPECT_EQ(b->tileIdentity(0), registered);
    EXPECT_NE(registered, written);
    EXPECT_EQ(a.tileIdentity(0), written);
    EXPECT_EQ(readAt<std::uint8_t>(a, 60, 60), 44);
}

// Whether a write would copy the tile first, through a version's life.
TEST(TileTable, TileIsSharedWhileAnotherVersionHoldsItOrItsBlock)
{
    DataChannel a(256, 64, ElemU8);
    EXPECT_TRUE(a.isTileShared(1)); // the registered zero tile
    writeAt<std::uint8_t>(a, 70, 1, 5);
    writeAt<std::uint8_t>(a, 140, 1, 5);
    EXPECT_FALSE(a.isTileShared(1));
    {
        DataChannel b(a);
        EXPECT_TRUE(a.isTileShared(1)); // through the shared block
        EXPECT_TRUE(b.isTileShared(1));
        writeAt<std::uint8_t>(b, 70, 2, 6);
        EXPECT_FALSE(b.isTileShared(1));
        EXPECT_FALSE(a.isTileShared(1));
        EXPECT_TRUE(a.isTileShared(2)); // both blocks refer to it
    }
    EXPECT_FALSE(a.isTileShared(2));
    EXPECT_FALSE(a.isTileShared(-1));
    EXPECT_FALSE(a.isTileShared(4));
}

// Versions of one channel taken and edited on several threads at once, each
// in every block, while the base is read: every version ends as a serial run
// makes it and the base is untouched.
TEST(TileTable, VersionsEditedInParallelKeepTheirOwnBlocks)
{
    constexpr int kVersions = 8;
    DataChannel base(4096, 256, ElemU8); // 4 blocks of 64 tiles
    for (int t = 0; t < int(base.tileCount()); ++t)
        writeAt<std::uint8_t>(base, (t % 64) * 64 + 1, (t / 64) * 64 + 1, std::uint8_t(t));
    std::vector<std::unique_ptr<DataChannel>> versions(kVersions);
    std::atomic<int> baseReadsWrong{0};
    JobsPool::parallelFor(
        0, kVersions,
        [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t v = first; v < last; ++v) {
                versions[v] = std::make_unique<DataChannel>(base);
                for (int row = 0; row < 4; ++row)
                    for (int k = 0; k < 3; ++k)
                        writeAt<std::uint8_t>(*versions[v], int((v * 7 + std::uint32_t(k) * 11) % 64) * 64 + 2,
                                              row * 64 + 2, std::uint8_t(100 + v));
                for (int t = 0; t < int(base.tileCount()); t += 5)
                    if (readAt<std::uint8_t>(base, (t % 64) * 64 + 1, (t / 64) * 64 + 1) != std::uint8_t(t))
                        baseReadsWrong.fetch_add(1);
            }
        },
        1, kVersions);
    EXPECT_EQ(baseReadsWrong.load(), 0);
    for (int t = 0; t < int(base.tileCount()); ++t)
        EXPECT_EQ(readAt<std::uint8_t>(base, (t % 64) * 64 + 2, (t / 64) * 64 + 2), 0) << "base tile " << t;
    for (std::uint32_t v = 0; v < kVersions; ++v) {
        SCOPED_TRACE(v);
        std::set<int> edited;
        for (int k = 0; k < 3; ++k)
            edited.insert(int((v * 7 + std::uint32_t(k) * 11) % 64));
        for (int t = 0; t < int(base.tileCount()); ++t) {
            const bool mine = edited.count(t % 64) != 0;
            EXPECT_EQ(int(readAt<std::uint8_t>(*versions[v], (t % 64) * 64 + 2, (t / 64) * 64 + 2)),
                      mine ? int(100 + v) : 0);
            EXPECT_EQ(readAt<std::uint8_t>(*versions[v], (t % 64) * 64 + 1, (t / 64) * 64 + 1), std::uint8_t(t));
            if (!mine) {
                EXPECT_EQ(versions[v]->tileIdentity(t), base.tileIdentity(t));
            }
        }
    }
}

// A block reader sees the tiles of the moment it took their block: a
// write to the channel meanwhile goes to a copy of the tile. An undecided
// tile is settled (and registered in the channel) when the reader meets it.
TEST(TileTable, BlockReaderReadsTheTilesOfItsBlockWithoutPins)
{
    const std::uint8_t v = 61;
    const Tile* registered = registeredTile(1, &v);
    DataChannel c(4096 + 64, 64, ElemU8); // 65 tiles: two blocks
    writeAt<std::uint8_t>(c, 5, 5, 1);
    writeAt<std::uint8_t>(c, 64 * 64 + 5, 5, 2);
    {
        DataChannel::TileReadWrite w(&c, 3, 0);
        std::memset(w.data(), v, TileElems); // left undecided by the quick sample
    }
    DataChannel::BlockReader r(&c);
    r.switchTo(0);
    const void* before = r.data();
    writeAt<std::uint8_t>(c, 5, 5, 9); // copies tile 0 away from the held block
    EXPECT_EQ(static_cast<const std::uint8_t*>(r.data())[5 * 64 + 5], 1);
    EXPECT_EQ(readAt<std::uint8_t>(c, 5, 5), 9);
    DataChannel::BlockReader fresh(&c);
    fresh.switchTo(0);
    EXPECT_NE(fresh.data(), before);
    EXPECT_EQ(static_cast<const std::uint8_t*>(fresh.data())[5 * 64 + 5], 9);

    r.switchTo(3);
    EXPECT_TRUE(r.isUniform());
    EXPECT_EQ(c.tileIdentity(3), registered);
    r.switchTo(1);
    EXPECT_TRUE(r.isUniform()); // the zero tile
    r.switchTo(64); // the second block
    EXPECT_FALSE(r.isUniform());
    EXPECT_EQ(static_cast<const std::uint8_t*>(r.data())[5 * 64 + 5], 2);
    for (int outside : {65, 127, 1000, -7}) {
        r.switchTo(outside); // past the last, partial block too
        EXPECT_EQ(r.data(), nullptr) << outside;
        EXPECT_EQ(r.tileNum(), -1);
    }
    r.switchTo(64);
    r.switchTo(-1);
    EXPECT_EQ(r.data(), nullptr);
}
