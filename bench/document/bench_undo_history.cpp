// Undo history cost of small edits on a large document: a 4096 x 4096 RGBA
// 8-bit raster layer, an effect that rewrites one 64 x 64 region per commit.
// Reports the bytes the history gains per commit (distinct non-uniform tiles
// plus the tile tables of the channel copies: their top arrays and each
// distinct block of slots once) against the size of a tile,
// and the time of a commit plus an undo next to a memcpy of the changed
// pixels (same run, in turns).

#include "datastorage/ops/OpElements.h"
#include "bench/datastorage/BenchSupport.h"
#include "datastorage/DataChannel.h"
#include "datastorage/Tile.h"
#include "document/layers/RasterLayer.h"
#include "document/model/WorkSpace.h"

#include <QCoreApplication>

#include <random>
#include <set>
#include <unordered_set>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::Rect;

namespace {

constexpr int kSide = 4096;
constexpr int kRegion = 64;
constexpr std::uint32_t kColorIds[] = {2, 3, 4};

std::vector<std::uint8_t> noise(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v)
        b = std::uint8_t(rng());
    return v;
}

// A workspace holding one layer of random pixels (every tile distinct).
std::unique_ptr<WorkSpace> makeWorkspace()
{
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, DataStorage::ElemU8, QSize(kSide, kSide)));
    const std::vector<std::uint8_t> pixels = noise(size_t(kSide) * kSide, 1);
    for (std::uint32_t id : {2u, 3u, 4u, 13u})
        DataStorage::setData(*plane->channelRW(id), plane->rect(), pixels.data(), kSide);
    snapshots_t snaps;
    OpeningEnvironment env;
    createSnapshotsFromImage(snaps, 1, plane, nullptr, 72, env);
    auto ws = std::make_unique<WorkSpace>(3, false);
    ws->open(snaps, QStringLiteral("bench"), true);
    return ws;
}

// One effect step: new pixels in the colour channels of one region.
void commitRegion(WorkSpace& ws, const Rect& r, const std::vector<std::uint8_t>& pixels)
{
    ws.TransactionBegin(QStringLiteral("Effect"), QString(), Busy::Light);
    PixelPlane* plane = ws.rasterPlaneForWrite(1, 0);
    for (std::uint32_t id : kColorIds)
        DataStorage::setData(*plane->channelRW(id), r, pixels.data(), std::uint32_t(r.width()));
    ws.invalidateLayerRegion(1, DataStorage::RectSet(r), true);
    ws.TransactionCommit();
}

struct HistoryBytes
{
    double tileBytes = 0;
    double tableBytes = 0;
};

// Memory the versions of the history hold: each distinct non-uniform tile
// once, each distinct channel's top table and each distinct table block once.
HistoryBytes historyBytes(const WorkSpace& ws)
{
    std::unordered_set<const DataStorage::Tile*> tiles;
    std::unordered_set<const DataChannel*> channels;
    std::unordered_set<const void*> blocks;
    HistoryBytes b;
    std::vector<DocumentData::ptr_t> versions{ws.history().root()->document};
    for (const UndoRedoItem& item : ws.history().root()->items)
        versions.push_back(item.document);
    for (const DocumentData::ptr_t& v : versions) {
        const Layer::ptr_t* l = v->findLayer(1);
        for (std::uint32_t id : {2u, 3u, 4u, 13u}) {
            const DataChannel* c = (*l)->plane().channel(id);
            if (!channels.insert(c).second)
                continue;
            b.tableBytes += double(c->tableTopBytes());
            for (const DataChannel::TableBlock& k : c->tableBlocks())
                if (blocks.insert(k.identity).second)
                    b.tableBytes += double(k.bytes);
            for (std::uint32_t t = 0; t < c->tileCount(); ++t)
                if (!c->isTileUniform(int(t)))
                    tiles.insert(c->tileIdentity(int(t)));
        }
    }
    b.tileBytes = double(tiles.size()) * DataStorage::TileElems;
    return b;
}

// 100 commits, each over another region; arg 0: tile-aligned regions,
// arg 1: regions straddling four tiles.
void BM_HistoryGrowthPerCommit(benchmark::State& state)
{
    const int shift = state.range(0) ? kRegion / 2 : 0;
    const std::vector<std::uint8_t> pixels = noise(kRegion * kRegion, 2);
    double perCommitTiles = 0, perCommitTables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ws = makeWorkspace();
        const HistoryBytes before = historyBytes(*ws);
        state.ResumeTiming();
        for (int k = 0; k < 100; ++k) {
            const int x = (k % 60) * kRegion + shift, y = (k / 60) * kRegion + shift;
            commitRegion(*ws, Rect(x, y, x + kRegion, y + kRegion), pixels);
        }
        state.PauseTiming();
        const HistoryBytes after = historyBytes(*ws);
        perCommitTiles = (after.tileBytes - before.tileBytes) / 100.0;
        perCommitTables = (after.tableBytes - before.tableBytes) / 100.0;
        ws.reset();
        state.ResumeTiming();
    }
    state.counters["tile_bytes_per_commit"] = perCommitTiles;
    state.counters["tiles_per_commit"] = perCommitTiles / DataStorage::TileElems;
    state.counters["tile_table_bytes_per_commit"] = perCommitTables;
    state.counters["tile_bytes"] = DataStorage::TileElems;
}
BENCHMARK(BM_HistoryGrowthPerCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A commit and its undo, against a memcpy of the three changed colour
// regions (the pixels an edit has to write anyway).
void BM_CommitAndUndo(benchmark::State& state)
{
    auto ws = makeWorkspace();
    const std::vector<std::uint8_t> pixels = noise(kRegion * kRegion, 3);
    const Rect r(1024, 1024, 1024 + kRegion, 1024 + kRegion);
    std::vector<std::uint8_t> src(3 * kRegion * kRegion, 1), dst(src.size());
    double cpuSeconds = 0;
    std::int64_t calls = 0;
    runInTurns(
        state, 20, [&] { std::memcpy(dst.data(), src.data(), src.size()); },
        [&] {
            const double t0 = threadCpuSeconds();
            commitRegion(*ws, r, pixels);
            ws->Undo();
            cpuSeconds += threadCpuSeconds() - t0;
            ++calls;
        },
        "memcpy", "commit_undo", "time_ratio");
    state.counters["commit_undo_ms"] = state.counters["commit_undo_ns"] / 1e6;
    state.counters["commit_undo_cpu_ms"] = calls ? cpuSeconds / double(calls) * 1e3 : 0.0;
}
BENCHMARK(BM_CommitAndUndo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
