#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <limits>
#include <random>
#include <vector>

#include "datastorage/DataChannel.h"
#include "datastorage/raster/SeedWave.h"

using namespace Zelto::DataStorage;

namespace {

// Passable elements of a maze, kept beside the marks channel.
struct Maze
{
    int width, height;
    std::vector<std::uint8_t> open;
    bool at(int x, int y) const { return open[std::size_t(y) * width + x] != 0; }
};

class MazeWave : public cSeedWave
{
public:
    MazeWave(DataChannel* marks, const Maze& maze, bool solidTiles)
        : cSeedWave(marks), m_maze(maze), m_solid(solidTiles)
    {
    }
    int pointCalls = 0, tileCalls = 0, enterCalls = 0, beginCalls = 0;

protected:
    bool acceptPoint(const QPoint& p) override
    {
        ++pointCalls;
        EXPECT_NE(tileMarks(), nullptr);
        return m_maze.at(p.x(), p.y());
    }
    bool isTileSolid(int tileNum) override
    {
        if (!m_solid)
            return false;
        const Rect r = channel()->tileRect(tileNum);
        const bool first = m_maze.at(r.left, r.top);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (m_maze.at(x, y) != first)
                    return false;
        return true;
    }
    bool acceptTile(int tileNum) override
    {
        ++tileCalls;
        const Rect r = channel()->tileRect(tileNum);
        return m_maze.at(r.left, r.top);
    }
    void enterTile(int) override { ++enterCalls; }
    void beginWave(const QPoint&) override { ++beginCalls; }

private:
    const Maze& m_maze;
    bool m_solid;
};

std::vector<std::uint8_t> readMarks(const DataChannel& c)
{
    std::vector<std::uint8_t> v(std::size_t(c.width()) * c.height());
    getData(c, c.rect(), v.data(), std::uint32_t(c.width()));
    return v;
}

// 4-connected component of the seed over open elements whose mark is 0.
std::vector<std::uint8_t> modelRegion(const Maze& m, QPoint seed, Rect& bounds)
{
    std::vector<std::uint8_t> in(m.open.size(), 0);
    bounds = Rect();
    if (!m.at(seed.x(), seed.y()))
        return in;
    std::deque<QPoint> q{seed};
    in[std::size_t(seed.y()) * m.width + seed.x()] = 1;
    bounds = Rect(seed.x(), seed.y(), seed.x() + 1, seed.y() + 1);
    while (!q.empty()) {
        const QPoint p = q.front();
        q.pop_front();
        const QPoint next[4] = {{p.x(), p.y() - 1}, {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() + 1}};
        for (const QPoint& n : next) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= m.width || n.y() >= m.height)
                continue;
            const std::size_t i = std::size_t(n.y()) * m.width + n.x();
            if (in[i] || !m.at(n.x(), n.y()))
                continue;
            in[i] = 1;
            bounds = bounds.united(Rect(n.x(), n.y(), n.x() + 1, n.y() + 1));
            q.push_back(n);
        }
    }
    return in;
}

Maze randomMaze(int w, int h, double openShare, unsigned seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution d(openShare);
    Maze m{w, h, std::vector<std::uint8_t>(std::size_t(w) * h)};
    for (auto& v : m.open)
        v = d(rng);
    return m;
}

// Walls on every other row, each with one gap at alternating ends: a single
// corridor that winds through every tile row.
Maze serpentine(int w, int h)
{
    Maze m{w, h, std::vector<std::uint8_t>(std::size_t(w) * h, 1)};
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            m.open[std::size_t(y) * w + x] = ((y / 2) % 2 == 0) ? (x == w - 1) : (x == 0);
    return m;
}

struct WaveCase
{
    const char* name;
    int width, height;
    int kind; // 0 random maze, 1 serpentine, 2 all open, 3 blocky tiles
    bool solid;
    QPoint seed;
};

Maze makeMaze(const WaveCase& wc)
{
    switch (wc.kind) {
    case 0:
        return randomMaze(wc.width, wc.height, 0.62, 99);
    case 1:
        return serpentine(wc.width, wc.height);
    case 2:
        return Maze{wc.width, wc.height, std::vector<std::uint8_t>(std::size_t(wc.width) * wc.height, 1)};
    default: {
        Maze m = randomMaze(wc.width, wc.height, 0.7, 5);
        for (int y = 0; y < wc.height; ++y)
            for (int x = 0; x < wc.width; ++x)
                if ((x / 64 + y / 64) % 3 != 2)
                    m.open[std::size_t(y) * wc.width + x] = (x / 64 + y / 64) % 3 == 0;
        return m;
    }
    }
}

class SeedWaveTest : public ::testing::TestWithParam<WaveCase>
{
};

TEST_P(SeedWaveTest, FillsExactlyTheFourConnectedRegion)
{
    const WaveCase wc = GetParam();
    Maze maze = makeMaze(wc);
    maze.open[std::size_t(wc.seed.y()) * wc.width + wc.seed.x()] = 1;
    DataChannel marks(wc.width, wc.height, ElemU8);
    MazeWave wave(&marks, maze, wc.solid);
    wave.startWave(wc.seed, 0);
    Rect bounds;
    const std::vector<std::uint8_t> want = modelRegion(maze, wc.seed, bounds);
    const std::vector<std::uint8_t> got = readMarks(marks);
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << wc.name << " at " << i % wc.width << "," << i / wc.width;
    EXPECT_EQ(wave.bounds, bounds);
    EXPECT_EQ(wave.beginCalls, 1);
}

// Without a cap the tiles grow run by run; with a cap too large to bite
// they grow generation by generation. Both examine the same elements once
// each and visit the tiles alike: same marks, bounds and hook calls.
TEST_P(SeedWaveTest, UncappedGrowthMatchesTheGenerationWave)
{
    const WaveCase wc = GetParam();
    Maze maze = makeMaze(wc);
    maze.open[std::size_t(wc.seed.y()) * wc.width + wc.seed.x()] = 1;
    DataChannel byRuns(wc.width, wc.height, ElemU8), byGenerations(wc.width, wc.height, ElemU8);
    MazeWave runs(&byRuns, maze, wc.solid), generations(&byGenerations, maze, wc.solid);
    runs.startWave(wc.seed, 0);
    generations.startWave(wc.seed, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(readMarks(byRuns) == readMarks(byGenerations)) << wc.name;
    EXPECT_EQ(runs.bounds, generations.bounds);
    EXPECT_EQ(runs.pointCalls, generations.pointCalls);
    EXPECT_EQ(runs.enterCalls, generations.enterCalls);
    EXPECT_EQ(runs.tileCalls, generations.tileCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeedWaveTest,
    ::testing::Values(WaveCase{"maze", 300, 230, 0, false, QPoint(150, 100)},
                      WaveCase{"mazeSolid", 300, 230, 0, true, QPoint(150, 100)},
                      WaveCase{"serpentine", 130, 200, 1, false, QPoint(0, 0)},
                      WaveCase{"serpentineCorner", 200, 130, 1, false, QPoint(199, 128)},
                      WaveCase{"openSolid", 256 + 17, 192 + 5, 2, true, QPoint(100, 100)},
                      WaveCase{"openElements", 256 + 17, 192 + 5, 2, false, QPoint(272, 196)},
                      WaveCase{"blockyTiles", 320, 320, 3, true, QPoint(10, 10)},
                      WaveCase{"blockyTilesElements", 320, 320, 3, false, QPoint(10, 10)},
                      WaveCase{"narrow", 2, 300, 0, false, QPoint(1, 150)},
                      WaveCase{"thin", 300, 1, 2, false, QPoint(5, 0)}),
    [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

// Subclasses see the wave through their hooks: which elements are asked
// for and in what order, with which marks around them at that moment, and
// which tiles are entered or taken whole. A digest of that trace pins it,
// so reworking the engine's internals cannot change what a subclass sees.
class TraceWave : public MazeWave
{
public:
    using MazeWave::MazeWave;
    std::uint64_t digest = 14695981039346656037ull;

protected:
    void mix(std::int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            digest ^= std::uint64_t(v >> (8 * i)) & 0xff;
            digest *= 1099511628211ull;
        }
    }
    bool acceptPoint(const QPoint& p) override
    {
        mix(p.x());
        mix(p.y());
        const std::uint8_t* t = tileMarks();
        const int x = p.x() & 63, y = p.y() & 63;
        // The element itself and its neighbours inside the tile.
        mix(t[y * 64 + x]);
        mix(x > 0 ? t[y * 64 + x - 1] : -1);
        mix(x < 63 ? t[y * 64 + x + 1] : -1);
        mix(y > 0 ? t[(y - 1) * 64 + x] : -1);
        mix(y < 63 ? t[(y + 1) * 64 + x] : -1);
        return MazeWave::acceptPoint(p);
    }
    bool acceptTile(int tileNum) override
    {
        mix(-2);
        mix(tileNum);
        return MazeWave::acceptTile(tileNum);
    }
    void enterTile(int tileNum) override
    {
        mix(-3);
        mix(tileNum);
        MazeWave::enterTile(tileNum);
    }
};

TEST(SeedWave, HookTraceIsStable)
{
    struct TraceCase
    {
        WaveCase wave;
        std::int32_t limit;
        std::uint64_t digest;
    };
    const TraceCase cases[] = {
        {{"maze", 300, 230, 0, false, QPoint(150, 100)}, 0, 10786384161572430947ull},
        {{"maze", 300, 230, 0, false, QPoint(150, 100)}, 40, 17596623579278223819ull},
        {{"maze", 300, 230, 0, false, QPoint(150, 100)}, std::numeric_limits<std::int32_t>::max(), 13518567461286075707ull},
        {{"blockyTiles", 320, 320, 3, true, QPoint(10, 10)}, 0, 15827372947243128904ull},
        {{"blockyTilesElements", 320, 320, 3, false, QPoint(10, 10)}, 0, 1768970556807281611ull},
        {{"serpentine", 130, 200, 1, false, QPoint(0, 0)}, 0, 8432404168280870643ull},
        {{"bigMaze", 700, 520, 0, false, QPoint(350, 260)}, 0, 5443717531572070470ull},
    };
    for (const TraceCase& tc : cases) {
        Maze maze = makeMaze(tc.wave);
        maze.open[std::size_t(tc.wave.seed.y()) * tc.wave.width + tc.wave.seed.x()] = 1;
        DataChannel marks(tc.wave.width, tc.wave.height, ElemU8);
        TraceWave wave(&marks, maze, tc.wave.solid);
        wave.startWave(tc.wave.seed, tc.limit);
        EXPECT_EQ(wave.digest, tc.digest) << tc.wave.name << " limit " << tc.limit;
    }
}

TEST(SeedWave, DiagonalNeighboursDoNotConnect)
{
    Maze m{8, 8, std::vector<std::uint8_t>(64, 0)};
    m.open[0] = 1;
    m.open[9] = 1; // (1, 1): touches (0, 0) only at a corner
    DataChannel marks(8, 8, ElemU8);
    MazeWave wave(&marks, m, false);
    wave.startWave(QPoint(0, 0), 0);
    const auto got = readMarks(marks);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[9], 0);
    EXPECT_EQ(wave.bounds, Rect(0, 0, 1, 1));
}

TEST(SeedWave, SeedOutsideChangesNothing)
{
    Maze m{64, 64, std::vector<std::uint8_t>(64 * 64, 1)};
    DataChannel marks(64, 64, ElemU8);
    MazeWave wave(&marks, m, false);
    wave.bounds = Rect(1, 2, 3, 4);
    for (QPoint p : {QPoint(-1, 0), QPoint(64, 3), QPoint(3, 64), QPoint(0, -5)})
        wave.startWave(p, 0);
    EXPECT_EQ(wave.beginCalls + wave.pointCalls + wave.tileCalls + wave.enterCalls, 0);
    EXPECT_EQ(wave.bounds, Rect(1, 2, 3, 4));
    DataChannel empty(0, 0, ElemU8);
    MazeWave none(&empty, m, false);
    none.startWave(QPoint(0, 0), 0);
    EXPECT_EQ(none.beginCalls, 0);
}

TEST(SeedWave, SeedOnForeignOrRefusedMark)
{
    Maze m{100, 100, std::vector<std::uint8_t>(100 * 100, 1)};
    DataChannel marks(100, 100, ElemU8);
    const std::uint8_t foreign = 9;
    marks.fillRect(Rect(10, 10, 11, 11), &foreign);
    MazeWave wave(&marks, m, false);
    wave.startWave(QPoint(10, 10), 0);
    EXPECT_EQ(wave.beginCalls, 1);
    EXPECT_EQ(wave.pointCalls, 0);
    EXPECT_EQ(wave.bounds, Rect(10, 10, 11, 11));
    auto got = readMarks(marks);
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], i == 10 * 100 + 10 ? 9 : 0);

    m.open[std::size_t(20) * 100 + 20] = 0;
    MazeWave refused(&marks, m, false);
    refused.startWave(QPoint(20, 20), 0);
    EXPECT_EQ(refused.pointCalls, 1);
    EXPECT_EQ(refused.bounds, Rect(20, 20, 21, 21));
    EXPECT_EQ(readMarks(marks), got); // the rejected mark was restored
}

TEST(SeedWave, RejectedMarksRestoredInsideWidenedBoundsOnly)
{
    Maze m = randomMaze(512, 512, 0.8, 3);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (x >= 200 || y >= 200)
                m.open[std::size_t(y) * 512 + x] = 0;
    m.open[std::size_t(50) * 512 + 50] = 1;
    DataChannel marks(512, 512, ElemU8);
    const std::uint8_t rejected = 2;
    marks.fillRect(Rect(250, 250, 251, 251), &rejected); // within one tile of the region: restored
    marks.fillRect(Rect(500, 500, 501, 501), &rejected); // far away: kept
    marks.fillRect(Rect(448, 448, 512, 512), &rejected); // a uniform tile far away: kept
    MazeWave wave(&marks, m, false);
    wave.startWave(QPoint(50, 50), 0);
    const auto got = readMarks(marks);
    EXPECT_EQ(got[std::size_t(250) * 512 + 250], 0);
    EXPECT_EQ(got[std::size_t(500) * 512 + 500], 2);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_NE(got[std::size_t(y) * 512 + x], 2);
}

TEST(SeedWave, GenerationLimit)
{
    Maze m{128, 128, std::vector<std::uint8_t>(128 * 128, 1)};
    for (int limit : {1, 5, 20}) {
        DataChannel marks(128, 128, ElemU8);
        MazeWave wave(&marks, m, false);
        wave.startWave(QPoint(32, 32), limit);
        const auto got = readMarks(marks);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(got[std::size_t(y) * 128 + x], std::abs(x - 32) + std::abs(y - 32) <= limit ? 1 : 0)
                    << limit << " " << x << "," << y;
        EXPECT_EQ(wave.bounds, Rect(32 - limit, 32 - limit, 33 + limit, 33 + limit));
    }
    // The count runs over all tiles: 63 generations reach x = 63, the 64th
    // hands x = 64 to the next tile (examined in its first pass), and the
    // remaining 36 reach x = 100.
    DataChannel marks(256, 1, ElemU8);
    Maze line{256, 1, std::vector<std::uint8_t>(256, 1)};
    MazeWave wave(&marks, line, false);
    wave.startWave(QPoint(0, 0), 100);
    EXPECT_EQ(wave.bounds, Rect(0, 0, 101, 1));
}

TEST(SeedWave, SolidUniformChannelBecomesUniformInsideTiles)
{
    Maze m{1000, 700, std::vector<std::uint8_t>(1000 * 700, 1)};
    DataChannel marks(1000, 700, ElemU8);
    MazeWave wave(&marks, m, true);
    wave.startWave(QPoint(500, 300), 0);
    EXPECT_EQ(wave.pointCalls, 0);
    EXPECT_EQ(wave.enterCalls, 0);
    EXPECT_EQ(wave.bounds, marks.rect());
    for (int t = 0; t < int(marks.tileCount()); ++t) {
        std::uint8_t v = 0;
        ASSERT_TRUE(marks.isTileUniform(t));
        marks.tileValue(t, &v);
        ASSERT_EQ(v, 1);
    }
    // A second start from inside changes nothing.
    MazeWave again(&marks, m, false);
    again.startWave(QPoint(10, 10), 0);
    EXPECT_EQ(again.pointCalls, 0);
}

TEST(SeedWave, SolidTileWithMixedMarksIsReplacedWhole)
{
    Maze m{128, 64, std::vector<std::uint8_t>(128 * 64, 1)};
    for (int y = 0; y < 64; ++y)
        for (int x = 64; x < 128; ++x)
            m.open[std::size_t(y) * 128 + x] = 0;
    DataChannel marks(128, 64, ElemU8);
    const std::uint8_t foreign = 7;
    marks.fillRect(Rect(70, 5, 71, 6), &foreign);
    MazeWave wave(&marks, m, true);
    wave.startWave(QPoint(3, 3), 0);
    // The right tile is solid and refused: it becomes rejected, then unvisited.
    const auto got = readMarks(marks);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(got[std::size_t(y) * 128 + x], x < 64 ? 1 : 0);
}

// A whole 16384 x 16384 channel grown element by element: the wave is
// iterative, so depth is no issue, and finished tiles fold back into shared
// uniform tiles.
TEST(SeedWave, HugeRegionElementByElement)
{
    class Everything : public cSeedWave
    {
    public:
        using cSeedWave::cSeedWave;
        bool acceptPoint(const QPoint&) override { return true; }
        bool isTileSolid(int) override { return false; }
        bool acceptTile(int) override { return true; }
        void enterTile(int) override {}
    };
    DataChannel marks(16384, 16384, ElemU8);
    const auto start = std::chrono::steady_clock::now();
    Everything wave(&marks);
    wave.startWave(QPoint(9000, 7000), 0);
    EXPECT_EQ(wave.bounds, marks.rect());
    int uniformInside = 0;
    for (int t = 0; t < int(marks.tileCount()); ++t) {
        std::uint8_t v = 0;
        if (marks.isTileUniform(t)) {
            marks.tileValue(t, &v);
            uniformInside += v == 1;
        }
    }
    EXPECT_EQ(uniformInside, int(marks.tileCount()));
    RecordProperty("seconds", std::to_string(std::chrono::duration<double>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count()));
}

} // namespace
