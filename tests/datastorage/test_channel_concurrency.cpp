// Concurrent readers and one writer on different tiles of one channel (and
// on a copy sharing its tiles) from the worker pool must give what a serial
// run gives. Also run under ThreadSanitizer (-DZELTO_TSAN=ON).

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/Tile.h"
#include "kernel/JobsPool.h"

using namespace Zelto::DataStorage;

namespace {

constexpr int kSize = 512; // 8 x 8 tiles

void initial(DataChannel& c)
{
    std::vector<std::uint8_t> img(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img[y * kSize + x] = std::uint8_t((x * 7 + y * 13) ^ (x >> 3));
    setData(c, c.rect(), img.data(), kSize);
}

// The writer's work on odd tiles: some become flat (and go to the registry),
// some get a pattern, one is filled through fillRect.
void writeOddTiles(DataChannel& c, int round)
{
    DataChannel::TileReadWrite w(&c);
    for (int t = 1; t < int(c.tileCount()); t += 2) {
        if (t % 5 == 0) {
            const std::uint8_t v = std::uint8_t(round + t);
            c.fillRect(c.tileRect(t), &v);
            continue;
        }
        w.setFullUniformCheck(t % 3 == 0 ? 1 : 0);
        w.switchTo(t);
        std::uint8_t* d = w.ptr<std::uint8_t>();
        if (t % 3 == 0)
            std::memset(d, (t * 11 + round) & 0xFF, TileElems);
        else
            for (int i = 0; i < TileElems; ++i)
                d[i] = std::uint8_t(d[i] + i + round);
    }
}

std::uint64_t checksumTile(const DataChannel& c, int t)
{
    DataChannel::TileReadOnly r(&c, t);
    const std::uint8_t* d = r.ptr<std::uint8_t>();
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < TileElems; ++i)
        h = (h ^ d[i]) * 1099511628211ull;
    return h;
}

// Reads the even tiles of both channels a few times; the first pass is the
// one compared, later passes must agree with it.
std::vector<std::uint64_t> readTiles(const DataChannel& a, const DataChannel& shared, bool evenOnly)
{
    std::vector<std::uint64_t> sums;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<std::uint64_t> now;
        for (int t = 0; t < int(a.tileCount()); ++t) {
            if (!evenOnly || t % 2 == 0)
                now.push_back(checksumTile(a, t));
            now.push_back(checksumTile(shared, t)); // the copy is never written
            DataChannel::TileReadOnly r(&shared, t);
            (void)r.isUniform();
        }
        if (pass == 0)
            sums = now;
        else if (now != sums)
            return {};
    }
    return sums;
}

std::vector<std::uint8_t> pixels(const DataChannel& c)
{
    std::vector<std::uint8_t> v(std::size_t(c.width()) * std::size_t(c.height()));
    getData(c, c.rect(), v.data(), std::uint32_t(c.width()));
    return v;
}

} // namespace

TEST(ChannelConcurrency, ReadersAndOneWriterMatchASerialRun)
{
    for (int round = 0; round < 4; ++round) {
        // Serial reference.
        DataChannel serial(kSize, kSize, ElemU8);
        initial(serial);
        DataChannel serialCopy(serial);
        const auto serialReads = readTiles(serial, serialCopy, true);
        writeOddTiles(serial, round);

        // The same work with the reads and the write at the same time.
        DataChannel c(kSize, kSize, ElemU8);
        initial(c);
        DataChannel copy(c); // shares every tile with c while c is written
        std::vector<std::vector<std::uint64_t>> reads(7);
        std::atomic<int> started{0};
        JobsPool::parallelFor(
            0, 8,
            [&](std::uint32_t first, std::uint32_t last) {
                for (std::uint32_t job = first; job < last; ++job) {
                    started.fetch_add(1);
                    if (job == 0)
                        writeOddTiles(c, round);
                    else
                        reads[job - 1] = readTiles(c, copy, true);
                }
            },
            1, 8);
        ASSERT_EQ(started.load(), 8);
        for (const auto& r : reads)
            EXPECT_EQ(r, serialReads) << "round " << round;
        EXPECT_EQ(pixels(c), pixels(serial)) << "round " << round;
        EXPECT_EQ(pixels(copy), pixels(serialCopy)) << "copy disturbed in round " << round;
    }
}

TEST(ChannelConcurrency, ParallelBulkCopiesMatchSerialAccessors)
{
    DataChannel c(1000, 700, ElemU16);
    std::vector<std::uint16_t> img(1000 * 700);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = std::uint16_t(i * 2654435761u >> 16);
    ASSERT_TRUE(setData(c, c.rect(), img.data(), 2000));
    // Element by element through single-threaded accessors.
    DataChannel::TileReadOnly r(&c);
    for (int y = 0; y < 700; y += 37)
        for (int x = 0; x < 1000; x += 41) {
            r.switchTo(c.tileNumberAt(x, y));
            ASSERT_EQ(r.ptr<std::uint16_t>()[(y & 63) * 64 + (x & 63)], img[std::size_t(y) * 1000 + x]);
        }
}

// Eight writers open every tile of a copy at the same time, each writing its
// own rows of each tile: the tiles are shared, so each first open copies one
// outside the channel's lock. Every write must land in the one copy the slot
// ends up with, the original must stay as it was, and no copy may be left
// over. The writers keep a tile open until all have written it (a tile's
// flatness is sampled when its last writer lets go).
TEST(ChannelConcurrency, WritersOpeningOneSharedTileAtOnceAllLand)
{
    constexpr int kWriters = 8;
    const std::int64_t tilesBefore = Tile::liveCount();
    for (int round = 0; round < 6; ++round) {
        DataChannel original(kSize, kSize, ElemU8);
        initial(original);
        const auto before = pixels(original);
        DataChannel copy(original);
        const int tiles = int(copy.tileCount());
        std::vector<std::atomic<int>> written(std::size_t(tiles) + 1);
        std::vector<std::thread> writers;
        for (int job = 0; job < kWriters; ++job)
            writers.emplace_back([&, job] {
                // All start each tile together: the last one's barrier.
                auto allAt = [&](int t) {
                    written[std::size_t(t)].fetch_add(1);
                    while (written[std::size_t(t)].load() < kWriters)
                        std::this_thread::yield();
                };
                allAt(tiles);
                DataChannel::TileReadWrite w(&copy);
                for (int t = 0; t < tiles; ++t) {
                    w.switchTo(t);
                    std::uint8_t* d = w.ptr<std::uint8_t>();
                    for (int y = job * 8; y < job * 8 + 8; ++y)
                        for (int x = 0; x < TileDim; ++x)
                            d[y * TileDim + x] = std::uint8_t(job * 31 + t + round);
                    allAt(t);
                }
            });
        for (std::thread& t : writers)
            t.join();
        EXPECT_EQ(pixels(original), before) << "round " << round;
        const auto got = pixels(copy);
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int t = copy.tileNumberAt(x, y);
                const int job = (y & 63) / 8;
                wrong += got[std::size_t(y) * kSize + x] != std::uint8_t(job * 31 + t + round);
            }
        EXPECT_EQ(wrong, 0) << "round " << round;
        for (int t = 0; t < tiles; ++t)
            EXPECT_FALSE(copy.isTileShared(t)) << "tile " << t;
    }
    EXPECT_EQ(Tile::liveCount(), tilesBefore);
}

namespace {

// Eight writers share one tile, each owning a band of its rows, in short
// open/write/release cycles: a writer that lets go while another still holds
// the tile must not sample it, and a flat tile may only be shared while no
// writer holds it. Most cycles write a band flat, the others with the
// writer's marker, so the tile is often flat when a writer lets go.
struct SharedTileCase
{
    const char* name;
    bool edge;   // the channel's corner tile (36 x 36) or a whole one
    bool reader; // a reader opens the tile all along, settling its flatness
    std::uint32_t fullUniformCheck;
};

void PrintTo(const SharedTileCase& c, std::ostream* os)
{
    *os << c.name;
}

class WritersCyclingOneTile : public ::testing::TestWithParam<SharedTileCase>
{
};

constexpr int kCycleWriters = 8;
constexpr int kCycles = 20000;
constexpr int kBandRows = 4;
constexpr int kCycleSide = 100; // 2 x 2 tiles, the last one 36 x 36

std::uint8_t cycleValue(int writer, int cycle)
{
    return cycle % 3 == 0 ? std::uint8_t(writer + 1) : std::uint8_t(0);
}

} // namespace

TEST_P(WritersCyclingOneTile, EveryWriteLands)
{
    const SharedTileCase& param = GetParam();
    DataChannel c(kCycleSide, kCycleSide, ElemU8);
    const int tile = param.edge ? 3 : 0;
    const Rect area = c.tileRect(tile);
    const int width = area.width();
    ASSERT_GE(area.height(), kCycleWriters * kBandRows);

    std::atomic<int> ready{0};
    std::atomic<int> writing{kCycleWriters};
    std::atomic<long> changed{0};
    auto startTogether = [&] {
        ready.fetch_add(1);
        while (ready.load() < kCycleWriters + (param.reader ? 1 : 0))
            std::this_thread::yield();
    };
    std::vector<std::thread> threads;
    for (int job = 0; job < kCycleWriters; ++job)
        threads.emplace_back([&, job] {
            startTogether();
            DataChannel::TileReadWrite w(&c);
            w.setFullUniformCheck(param.fullUniformCheck);
            std::uint8_t expected = 0;
            long mine = 0;
            for (int cycle = 0; cycle < kCycles; ++cycle) {
                w.switchTo(tile);
                const std::uint8_t v = cycleValue(job, cycle);
                for (int y = job * kBandRows; y < (job + 1) * kBandRows; ++y) {
                    std::uint8_t* row = w.ptr<std::uint8_t>() + y * TileDim;
                    for (int x = 0; x < width; ++x) {
                        mine += row[x] != expected;
                        row[x] = v;
                    }
                }
                expected = v;
                w.release();
            }
            changed.fetch_add(mine);
            writing.fetch_sub(1);
        });
    if (param.reader)
        threads.emplace_back([&] {
            startTogether();
            DataChannel::TileReadOnly r(&c);
            while (writing.load() > 0) {
                r.switchTo(tile);
                (void)r.isUniform();
                r.switchTo(-1);
                (void)c.isTileUniform(tile);
            }
        });
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(changed.load(), 0) << "elements not as their writer left them at its next open";
    std::vector<std::uint8_t> got(std::size_t(width) * std::size_t(area.height()));
    ASSERT_TRUE(getData(c, area, got.data(), std::uint32_t(width)));
    int wrong = 0;
    for (int job = 0; job < kCycleWriters; ++job)
        for (int y = job * kBandRows; y < (job + 1) * kBandRows; ++y)
            for (int x = 0; x < width; ++x)
                wrong += got[std::size_t(y) * width + x] != cycleValue(job, kCycles - 1);
    EXPECT_EQ(wrong, 0) << "elements without their last write";
}

INSTANTIATE_TEST_SUITE_P(ChannelConcurrency, WritersCyclingOneTile,
                         ::testing::Values(SharedTileCase{"EdgeSampled", true, false, 0},
                                           SharedTileCase{"EdgeSampledWithReader", true, true, 0},
                                           SharedTileCase{"EdgeFullCheck", true, false, 1},
                                           SharedTileCase{"EdgeFullCheckWithReader", true, true, 1},
                                           SharedTileCase{"InteriorSampled", false, false, 0},
                                           SharedTileCase{"InteriorSampledWithReader", false, true, 0},
                                           SharedTileCase{"InteriorFullCheck", false, false, 1},
                                           SharedTileCase{"InteriorFullCheckWithReader", false, true, 1}),
                         [](const ::testing::TestParamInfo<SharedTileCase>& info) {
                             return std::string(info.param.name);
                         });
