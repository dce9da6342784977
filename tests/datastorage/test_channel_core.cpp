#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/channel_test_util.h"
#include "datastorage/RefCounted.h"
#include "kernel/SettingsGroup.h"

using namespace Zelto;
using namespace Zelto::DataStorage;
using namespace ChannelTest;

// --------------------------------------------------------------------------
// Reference counting and tags

struct Counted : RefCounted<MultiThreadedLocks>, Tagged
{
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

TEST(RefCounted, LastHolderDeletesOnceAndCopiesStartAtZero)
{
    int deaths = 0;
    Counted* raw = new Counted(&deaths);
    EXPECT_EQ(raw->refCount(), 0u);
    {
        RefPtr<Counted> a(raw);
        RefPtr<Counted> b = a;
        EXPECT_EQ(raw->refCount(), 2u);
        Counted copy(*raw);
        EXPECT_EQ(copy.refCount(), 0u);
        EXPECT_NE(copy.tag(), raw->tag());
    }
    EXPECT_EQ(deaths, 2); // the copy and the shared object
}

TEST(RefCounted, ConcurrentHoldersDeleteExactlyOnce)
{
    int deaths = 0;
    RefPtr<Counted> p(new Counted(&deaths));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([p] {
            for (int i = 0; i < 20000; ++i) {
                RefPtr<Counted> q = p;
                (void)q;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(p->refCount(), 1u);
    p.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Tagged, TagsAreNewOnConstructionAndCopyButNotOnAssignment)
{
    Tagged a, b;
    EXPECT_GT(b.tag(), a.tag());
    Tagged c(a);
    EXPECT_NE(c.tag(), a.tag());
    const auto before = c.tag();
    c = b;
    EXPECT_EQ(c.tag(), before);
}

// --------------------------------------------------------------------------
// Tiles and the registry

TEST(Tile, UniformityStatesAndQueries)
{
    TilePtr t(new Tile(1));
    EXPECT_EQ(t->state(), TileMixed);
    EXPECT_EQ(t->checkUniform(), std::uint32_t(TileMixed)); // no test on a mixed tile

    std::memset(t->data(), 9, TileElems);
    t->setState(TileUndecided);
    EXPECT_EQ(t->checkUniform(), std::uint32_t(TileBecameUniform));
    EXPECT_EQ(t->checkUniform(), std::uint32_t(TileUniform));
    std::uint8_t v = 0;
    t->value(&v);
    EXPECT_EQ(v, 9);

    TilePtr m(new Tile(2));
    std::memset(m->data(), 0, TileElems * 2);
    m->data()[TileElems * 2 - 1] = 1; // last element differs
    m->setState(TileUndecided);
    EXPECT_FALSE(m->computeUniform(2));
    EXPECT_EQ(m->state(), TileUndecided); // a failed full test leaves it undecided
    EXPECT_EQ(m->checkUniform(), std::uint32_t(TileMixed));
    EXPECT_EQ(m->state(), TileMixed);
}

TEST(Tile, WordTestIsExactForSmallElements)
{
    // Bytes 1,2,1,2,... form equal 32-bit words but are not one value.
    TilePtr t(new Tile(1));
    for (int i = 0; i < TileElems; ++i)
        t->data()[i] = std::uint8_t(1 + (i & 1));
    t->setState(TileUndecided);
    EXPECT_FALSE(t->computeUniform(1));
}

TEST(Tile, PinKeepsTileAliveAfterLastReference)
{
    const auto before = Tile::liveCount();
    Tile* raw = new Tile(4);
    TilePtr ref(raw);
    raw->lock(0);
    ref.reset();
    EXPECT_EQ(Tile::liveCount(), before + 1);
    raw->unlock(0);
    EXPECT_EQ(Tile::liveCount(), before);
}

TEST(UniformTileRegistry, OneTilePerByteValueWithCountedReferences)
{
    const std::uint8_t seven = 7;
    TilePtr a, b;
    UniformTileRegistry::instance().getUniformTile(a, 1, &seven);
    const auto refsAfterFirst = a->refs();
    UniformTileRegistry::instance().getUniformTile(b, 1, &seven);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->refs(), refsAfterFirst + 1);
    std::uint8_t v = 0;
    a->value(&v);
    EXPECT_EQ(v, 7);

    TilePtr z;
    UniformTileRegistry::instance().getUniformTile(z, 2, nullptr);
    std::uint16_t zv = 1;
    z->value(&zv);
    EXPECT_EQ(zv, 0);
}

TEST(UniformTileRegistry, FourByteValuesSharingAKeyKeepTheirOwnTiles)
{
    const std::uint32_t v1 = 0x01ABCDEF, v2 = 0x02ABCDEF;
    EXPECT_EQ(UniformTileRegistry::keyOf(&v1, 4), UniformTileRegistry::keyOf(&v2, 4));
    TilePtr a, b, a2;
    UniformTileRegistry::instance().getUniformTile(a, 4, &v1);
    UniformTileRegistry::instance().getUniformTile(b, 4, &v2);
    UniformTileRegistry::instance().getUniformTile(a2, 4, &v1);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a2);
    std::uint32_t out = 0;
    b->value(&out);
    EXPECT_EQ(out, v2);
}

TEST(UniformTileRegistry, PurgeRunsOnlyFromOneHundredAndOneEntries)
{
    auto& reg = UniformTileRegistry::instance();
    // Entries only the registry holds: distinct 2-byte values, slots dropped.
    std::uint16_t next = 40000;
    auto addRegistryOnly = [&] {
        TilePtr tmp;
        reg.getUniformTile(tmp, 2, &next);
        ++next;
    };
    while (reg.entryCount() < 100)
        addRegistryOnly();
    ASSERT_EQ(reg.entryCount(), 100u);

    auto shareNew = [&](std::uint16_t value) {
        TilePtr slot(new Tile(2));
        fillPattern(slot->data(), &value, 2, TileElems);
        slot->setState(TileUniform);
        reg.shareUniform(slot, 2);
        return slot;
    };
    TilePtr kept1 = shareNew(60001);
    EXPECT_EQ(reg.entryCount(), 101u); // 100 present: no purge
    TilePtr kept2 = shareNew(60002);
    // 101 present: every registry-only entry went before the insertion.
    EXPECT_LT(reg.entryCount(), 60u);
    EXPECT_GE(kept1->refs(), 2u);
    EXPECT_GE(kept2->refs(), 2u);
}

// --------------------------------------------------------------------------
// Channels

TEST(DataChannel, NewChannelSharesTheRegisteredZeroTile)
{
    DataChannel c(100, 50, ElemU8);
    EXPECT_EQ(c.tilesX(), 2u);
    EXPECT_EQ(c.tilesY(), 1u);
    EXPECT_EQ(c.elemSize(), 1u);
    EXPECT_EQ(c.tileIdentity(0), c.tileIdentity(1));
    EXPECT_EQ(c.tileIdentity(0), registeredTile(1, nullptr));
    EXPECT_EQ(readAt<std::uint8_t>(c, 99, 49), 0);
    EXPECT_EQ(DataChannel(10, 10, ElemF64).elemSize(), 8u);
    EXPECT_EQ(DataChannel(10, 10, 3).elemSize(), 3u);
}

TEST(DataChannel, BadConstructionArguments)
{
    try {
        DataChannel c(10, 10, 0);
        FAIL() << "type 0 accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "DataChannel with element size = 0");
    }
    EXPECT_THROW(DataChannel(10, 10, -5), std::runtime_error);
    DataChannel negative(-10, 20, ElemU8);
    EXPECT_EQ(negative.tileCount(), 0u);
    EXPECT_EQ(negative.width(), 0);
    EXPECT_THROW(DataChannel(0x7fffffff, 0x7fffffff, ElemU8), std::runtime_error);
}

TEST(DataChannel, EmptyChannelAccessorsHoldNothing)
{
    DataChannel c;
    EXPECT_EQ(c.tileCount(), 0u);
    DataChannel::TileReadOnly r(&c);
    r.switchTo(0);
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(r.tileNum(), -1);
    DataChannel::TileReadWrite w(&c, 5, 0);
    EXPECT_FALSE(w.isValid());
}

TEST(DataChannel, CopySharesTilesAndWriteDetachesOnlyOneTile)
{
    DataChannel a(256, 128, ElemU16);
    for (int t = 0; t < int(a.tileCount()); ++t)
        writeAt<std::uint16_t>(a, (t % 4) * 64 + 3, (t / 4) * 64 + 5, std::uint16_t(100 + t));
    DataChannel b(a);
    EXPECT_NE(a.tag(), b.tag());
    for (int t = 0; t < int(a.tileCount()); ++t)
        EXPECT_EQ(a.tileIdentity(t), b.tileIdentity(t));

    writeAt<std::uint16_t>(b, 70, 5, 7);
    for (int t = 0; t < int(a.tileCount()); ++t) {
        if (t == 1)
            EXPECT_NE(a.tileIdentity(t), b.tileIdentity(t));
        else
            EXPECT_EQ(a.tileIdentity(t), b.tileIdentity(t));
    }
    EXPECT_EQ(readAt<std::uint16_t>(a, 70, 5), 0);
    EXPECT_EQ(readAt<std::uint16_t>(b, 70, 5), 7);
    EXPECT_EQ(readAt<std::uint16_t>(b, 67, 5), 101); // the clone kept the content
}

TEST(DataChannel, WritingARegisteredTileClonesIt)
{
    const std::uint8_t five = 5;
    DataChannel c(64, 64, ElemU8);
    c.resetTile(0, &five);
    const Tile* reg = registeredTile(1, &five);
    EXPECT_EQ(c.tileIdentity(0), reg);
    writeAt<std::uint8_t>(c, 1, 1, 6);
    EXPECT_NE(c.tileIdentity(0), reg);
    std::uint8_t v = 0;
    reg->value(&v);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(reg->data()[65], 5);
}

TEST(DataChannel, FullCheckSharesAFlatInteriorTile)
{
    DataChannel c(192, 192, ElemF32);
    {
        DataChannel::TileReadWrite w(&c, 4, 1); // interior tile (1, 1)
        for (int i = 0; i < TileElems; ++i)
            w.ptr<float>()[i] = 0.25f;
    }
    const float q = 0.25f;
    EXPECT_EQ(c.tileIdentity(4), registeredTile(4, &q));
}

TEST(DataChannel, FlatEdgeTileBecomesRegisteredWhateverLiesOutside)
{
    DataChannel c(100, 64, ElemU8);
    {
        DataChannel::TileReadWrite w(&c, 1, 0);
        std::memset(w.data(), 200, TileElems); // also beyond column 99
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 36; ++x)
                w.ptr<std::uint8_t>()[y * 64 + x] = 33;
    }
    const std::uint8_t v = 33;
    EXPECT_EQ(c.tileIdentity(1), registeredTile(1, &v));
}

TEST(DataChannel, QuickSampleDefersTheFullTest)
{
    DataChannel c(192, 192, ElemU8);
    {
        DataChannel::TileReadWrite w(&c, 4, 0);
        std::memset(w.data(), 77, TileElems);
    }
    EXPECT_EQ(c.tileIdentity(4)->state(), TileUndecided);
    EXPECT_TRUE(c.isTileUniform(4));
    const std::uint8_t v = 77;
    EXPECT_EQ(c.tileIdentity(4), registeredTile(1, &v));

    // A sample that looks flat over a tile that is not stays a private tile.
    {
        DataChannel::TileReadWrite w(&c, 0, 0);
        std::memset(w.data(), 1, TileElems);
        w.ptr<std::uint8_t>()[2000] = 2;
    }
    EXPECT_FALSE(c.isTileUniform(0));
    EXPECT_EQ(c.tileIdentity(0)->state(), TileMixed);
}

TEST(DataChannel, SwitchToCurrentTileAndToNone)
{
    DataChannel c(128, 64, ElemU8);
    DataChannel::TileReadWrite w(&c, 0, 0);
    void* data = w.data();
    w.switchTo(0);
    EXPECT_EQ(w.data(), data);
    w.switchTo(-1);
    EXPECT_FALSE(w.isValid());
    w.switchToXY(1, 0);
    EXPECT_EQ(w.tileNum(), 1);
    w.switchTo(99); // outside: no tile
    EXPECT_FALSE(w.isValid());
    EXPECT_EQ(w.tileNum(), -1);
}

TEST(DataChannel, AccessorCopiesPinTheTile)
{
    DataChannel c(64, 64, ElemU8);
    DataChannel::TileReadWrite w(&c, 0, 1);
    const Tile* t = w.tile();
    {
        DataChannel::TileReadWrite w2(w);
        EXPECT_EQ(t->writers(), 2u);
    }
    EXPECT_EQ(t->writers(), 1u);
    DataChannel::TileReadOnly r(&c, 0);
    DataChannel::TileReadOnly r2 = r;
    EXPECT_EQ(r.tile()->readers(), 2u);
}

TEST(DataChannel, ConvertingCopyOfFlatChannelUsesRegisteredTiles)
{
    DataChannel a(130, 70, ElemU8);
    a.fillRectMax(a.rect());
    DataChannel f(a, ElemF32);
    const float one = 1.0f;
    for (int t = 0; t < int(f.tileCount()); ++t)
        EXPECT_EQ(f.tileIdentity(t), registeredTile(4, &one));

    writeAt<std::uint8_t>(a, 10, 10, 51);
    DataChannel g(a, ElemU16);
    EXPECT_EQ(readAt<std::uint16_t>(g, 10, 10), 51 * 257);
    EXPECT_EQ(readAt<std::uint16_t>(g, 11, 10), 65535);
}

TEST(DataChannel, ConvertingCopyOfRefusedPairIsZero)
{
    DataChannel a(64, 64, ElemU8);
    a.fillRectMax(a.rect());
    DataChannel u(a, 3);
    EXPECT_TRUE(u.isUniform());
    const std::uint8_t zero3[3] = {0, 0, 0};
    EXPECT_EQ(u.tileIdentity(0), registeredTile(3, zero3));
}

TEST(DataChannel, IsUniformRectComparesOnlyTheRectangle)
{
    DataChannel c(128, 128, ElemF32);
    {
        DataChannel::TileReadWrite w(&c, 0, 0);
        for (int i = 0; i < TileElems; ++i)
            w.ptr<float>()[i] = 0.5f;
        for (int y = 10; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                w.ptr<float>()[y * 64 + x] = 1.0f;
        w.ptr<float>()[0] = 0.75f; // keeps the tile mixed
    }
    float v = 0;
    EXPECT_TRUE(c.isUniformRect(Rect(10, 10, 20, 20), &v));
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(c.isUniformRect(Rect(0, 0, 64, 64)));
    EXPECT_FALSE(c.isUniformRect(Rect(9, 10, 20, 20)));
    // Uniform neighbours of equal value join the answer.
    EXPECT_TRUE(c.isUniformRect(Rect(64, 0, 128, 128), &v));
    EXPECT_EQ(v, 0.0f);
    // Empty or outside rectangles never read outside the grid.
    EXPECT_TRUE(c.isUniformRect(Rect(500, 500, 400, 400)));
    EXPECT_TRUE(c.isUniformRect(Rect(500, 500, 600, 600)));
}

TEST(DataChannel, ResizeWithKeepKeepsTheCommonTiles)
{
    DataChannel c(128, 128, ElemU8);
    writeAt<std::uint8_t>(c, 1, 1, 9);
    writeAt<std::uint8_t>(c, 65, 1, 8);
    const Tile* t0 = c.tileIdentity(0);
    const Tile* t1 = c.tileIdentity(1);
    const auto tag = c.tag();
    c.resize(QSize(200, 60), true);
    EXPECT_EQ(c.tag(), tag);
    ASSERT_EQ(c.tilesX(), 4u);
    ASSERT_EQ(c.tilesY(), 1u);
    EXPECT_EQ(c.tileIdentity(0), t0);
    EXPECT_EQ(c.tileIdentity(1), t1);
    EXPECT_EQ(c.tileIdentity(2), registeredTile(1, nullptr));
    EXPECT_EQ(c.tileIdentity(3), registeredTile(1, nullptr));
    c.resize(QSize(10, 10), false);
    EXPECT_EQ(readAt<std::uint8_t>(c, 1, 1), 0);
}

TEST(DataChannel, AssignmentAndSwapKeepTags)
{
    DataChannel a(64, 64, ElemU8), b(128, 64, ElemF32);
    const auto ta = a.tag(), tb = b.tag();
    writeAt<float>(b, 70, 3, 0.5f);
    a = b;
    EXPECT_EQ(a.tag(), ta);
    EXPECT_EQ(a.type(), ElemF32);
    EXPECT_EQ(readAt<float>(a, 70, 3), 0.5f);
    DataChannel c(10, 10, ElemU16);
    const auto tc = c.tag();
    swap(a, c);
    EXPECT_EQ(a.type(), ElemU16);
    EXPECT_EQ(c.width(), 128);
    EXPECT_EQ(a.tag(), ta);
    EXPECT_EQ(c.tag(), tc);
    EXPECT_EQ(b.tag(), tb);
}

TEST(DataChannel, OppositeSwapsAndSharesDoNotDeadlock)
{
    DataChannel a(256, 256, ElemU8), b(256, 256, ElemU8);
    writeAt<std::uint8_t>(a, 0, 0, 1);
    std::atomic<int> finished{0};
    std::thread t1([&] {
        for (int i = 0; i < 20000; ++i) {
            a.swap(b);
            a.shareTile(1, b, 2);
        }
        ++finished;
    });
    std::thread t2([&] {
        for (int i = 0; i < 20000; ++i) {
            b.swap(a);
            b.shareTile(3, a, 0);
        }
        ++finished;
    });
    // A deadlock never returns from join: the watchdog ends the process with
    // a message instead of letting the test hang until its time-out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (finished.load() < 2) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "OppositeSwapsAndSharesDoNotDeadlock: threads still running after 120 s\n");
            std::fflush(stderr);
            std::_Exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    t1.join();
    t2.join();
    // Swaps move whole channels and the shares only ever write tiles 1 and
    // 3: the tile holding the 1 is tile 0 of exactly one of them.
    for (const DataChannel* c : {&a, &b}) {
        EXPECT_EQ(c->width(), 256);
        EXPECT_EQ(c->height(), 256);
        EXPECT_EQ(c->type(), ElemU8);
        EXPECT_EQ(readAt<std::uint8_t>(*c, 64, 0), 0);  // tile 1: a copy of an empty tile 2
        EXPECT_EQ(readAt<std::uint8_t>(*c, 128, 0), 0); // tile 2: never written
        const int t3 = readAt<std::uint8_t>(*c, 192, 0);
        EXPECT_TRUE(t3 == 0 || t3 == 1) << t3;
    }
    EXPECT_EQ(readAt<std::uint8_t>(a, 0, 0) + readAt<std::uint8_t>(b, 0, 0), 1);
}

TEST(DataChannel, ShareTileRefusesDifferentElementSizes)
{
    DataChannel a(64, 64, ElemU8), f(64, 64, ElemF32);
    const Tile* before = a.tileIdentity(0);
    a.shareTile(0, f, 0);
    EXPECT_EQ(a.tileIdentity(0), before);
}

TEST(DataChannel, TileCrossFollowsTheGridEdges)
{
    DataChannel c(192, 128, ElemU8); // 3 x 2 tiles
    DataChannel::TileCross cross(&c);
    cross.switchToXY(0, 0);
    EXPECT_EQ(cross.centre.tileNum(), 0);
    EXPECT_EQ(cross.up.tileNum(), -1);
    EXPECT_EQ(cross.left.tileNum(), -1);
    EXPECT_EQ(cross.right.tileNum(), 1);
    EXPECT_EQ(cross.down.tileNum(), 3);
    cross.switchToXY(2, 1);
    EXPECT_EQ(cross.centre.tileNum(), 5);
    EXPECT_EQ(cross.up.tileNum(), 2);
    EXPECT_EQ(cross.left.tileNum(), 4);
    EXPECT_EQ(cross.right.tileNum(), -1);
    EXPECT_EQ(cross.down.tileNum(), -1);
    EXPECT_EQ(cross.position, QPoint(2, 1));
}

TEST(ChannelSet, SavedAsNamesJoinedByBars)
{
    EXPECT_EQ(channelSetText(0x1C).toStdString(), "Red|Green|Blue");
    EXPECT_EQ(channelSetText((1u << 1) | (1u << 25)).toStdString(), "Gray|(wrong channel id)");
    EXPECT_TRUE(channelSetText(0).isEmpty());
    Zelto::SettingsMap store;
    Zelto::SettingsGroupRW group(&store, QStringLiteral("BlendChannels"));
    saveChannelSet(0x1C, group);
    EXPECT_EQ(group.value(QStringLiteral("Set")).toString().toStdString(), "Red|Green|Blue");
}

// A prefetch hint for any tile number, inside the channel or not, reads
// nothing outside it and changes nothing.
TEST(DataChannel, PrefetchHintChangesNothing)
{
    DataStorage::DataChannel c(130, 70, DataStorage::ElemU8);
    const uint8_t v = 9;
    c.fillRect(c.rect(), &v);
    for (int n : {-5, -1, 0, 3, 5, 6, 1000})
        c.prefetchSlot(n);
    uint8_t got = 0;
    EXPECT_TRUE(c.isUniform(&got));
    EXPECT_EQ(9, got);
}
