#include "document/scene/SceneCombine.h"

namespace Zelto {
namespace Document {
namespace Detail {

LayerCombiner::ptr_t makeCombiner(int mode)
{
    LayerCombiner::ptr_t c = makeCow<LayerCombiner>();
    c->setMode(mode);
    c->setOpacity(1.0f);
    return c;
}

void combineLayer(const LayerCombiner& combiner, DataStorage::PixelPlane& dst, const DataStorage::RectSet& region,
                  std::uint32_t channels, const DataStorage::PixelPlane& src, const DataStorage::DataChannel* srcMask,
                  ScratchPlaneMap* scratch)
{
    combiner.combine(dst, region, channels, src, srcMask, QPoint(), false, scratch);
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
