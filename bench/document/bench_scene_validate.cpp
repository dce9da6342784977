// Scene-graph validation of a 4096 x 4096 RGBA 8-bit document of four
// normal layers (noise colours and transparency, so every tile is real
// work): rendering level 0 from scratch, against rendering it again after a
// 256 x 256 edit of one layer (a new document version whose layer shares
// every untouched tile with the previous one). Both run in turns in the same
// iterations; `edit_share` is the edit's time over the full render's.

#include "datastorage/ops/OpElements.h"
#include "bench/datastorage/BenchSupport.h"
#include "datastorage/DataChannel.h"
#include "document/model/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/scene/SceneGraph.h"

#include <QCoreApplication>

#include <deque>
#include <random>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using SceneGraph = Zelto::Document::Detail::cSceneGraph;

namespace {

constexpr int kSide = 4096;
constexpr int kLayers = 4;
constexpr int kEdit = 256;

PixelPlane::ptr_t noisePlane(unsigned seed)
{
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, DataStorage::ElemU8, QSize(kSide, kSide)));
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> row(std::size_t(kSide) * 64);
    for (std::uint32_t id : {2u, 3u, 4u, 13u})
        for (int y = 0; y < kSide; y += 64) {
            for (auto& b : row)
                b = std::uint8_t(id == 13 ? 128 + (rng() & 127) : rng());
            DataStorage::setData(*plane->channelRW(id), Rect(0, y, kSide, y + 64), row.data(), kSide);
        }
    return plane;
}

DocumentData::ptr_t makeDocument()
{
    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(QSize(kSide, kSide));
    doc->setFormat(0x201C);
    for (int i = 0; i < kLayers; ++i) {
        RasterLayer::ptr_t layer = makeCow<RasterLayer>();
        layer->setId(std::uint32_t(i + 1));
        layer->setPlane(noisePlane(unsigned(i + 1)));
        layer->setChannels(0x201C);
        layer->setCombiner(makeCow<LayerCombiner>());
        doc->rootForWrite()->childrenForWrite().insert(doc->rootForWrite()->childrenForWrite().begin(), layer);
    }
    return doc;
}

// The next version: layer 2 detached, 256 x 256 of its colour repainted.
DocumentData::ptr_t edited(const DocumentData::ptr_t& doc, int step)
{
    DocumentData::ptr_t next(static_cast<DocumentData*>(doc->clone()));
    next->rootForWrite().detach();
    Layer::ptr_t* slot = next->rootForWrite()->findLayerForWrite(2);
    slot->detach();
    PixelPlane::ptr_t& plane = static_cast<RasterLayer&>(**slot).planeForWrite();
    plane.reset(new PixelPlane(*plane));
    const int x = (step * 512) % (kSide - kEdit);
    const std::uint8_t v = std::uint8_t(step);
    for (std::uint32_t id : {2u, 3u, 4u})
        plane->channelRW(id)->fillRect(Rect(x, 1024, x + kEdit, 1024 + kEdit), &v);
    return next;
}

void BM_ValidateFullAndAfterEdit(benchmark::State& state)
{
    const DocumentData::ptr_t base = makeDocument();
    SceneGraph editing(QThread::NormalPriority, true);
    std::deque<DocumentData::ptr_t> versions{base};
    editing.Build(base.get(), 0, {}, 1);
    editing.Validate(SceneGraph::ValidateLevelZeroNow);
    editing.resetRenderedTiles();
    int step = 0;
    runInTurns(
        state, 1,
        [&] {
            SceneGraph fresh(QThread::NormalPriority, true);
            fresh.Build(base.get(), 0, {}, 1);
            fresh.Validate(SceneGraph::ValidateLevelZeroNow);
            benchmark::DoNotOptimize(fresh.levels()[0].plane.channel(2));
        },
        [&] {
            versions.push_back(edited(versions.back(), ++step));
            // The previous version stays alive, as in an undo history.
            if (versions.size() > 2)
                versions.pop_front();
            editing.Build(versions.back().get(), 0, {}, 1);
            editing.Validate(SceneGraph::ValidateLevelZeroNow);
        },
        "full", "edit", "edit_share");
    state.counters["edit_tiles"] = double(editing.renderedTiles()) / double(step);
}
BENCHMARK(BM_ValidateFullAndAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
