#include "document/SceneCombine.h"

#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

int combinerMode(const LayerCombiner& combiner)
{
    return int(combiner.blendMode);
}

float combinerOpacity(const LayerCombiner& combiner)
{
    return float(combiner.opacity);
}

LayerCombiner::ptr_t makeCombiner(int mode)
{
    LayerCombiner::ptr_t c = makeCow<LayerCombiner>();
    c->blendMode = std::uint32_t(mode);
    c->opacity = 1.0;
    return c;
}

// Until the layer combiner's combine functions are in, every mode but Pass
// Through composes as Normal through the normal blend operator.
void combineLayer(const LayerCombiner& combiner, PixelPlane& dst, const RectSet& region, std::uint32_t channels,
                  const PixelPlane& src, const DataChannel* srcMask, ScratchPlaneMap*)
{
    if (combinerMode(combiner) == kModePassThrough || !srcMask || region.isEmpty())
        return;
    const float opacity = combinerOpacity(combiner);
    DataChannel::ptr_t backdropAlpha = dst.channelRef(ChannelAlpha);
    if (!backdropAlpha) {
        // An opaque backdrop.
        backdropAlpha = makeRef<DataChannel>(dst.size(), dst.colorType() ? dst.colorType() : ElemU8);
        backdropAlpha->fillRectMax(backdropAlpha->rect());
    }
    DataTarget target;
    target.region = region;
    for (auto c = firstChannelId(channels & 0x1FFEu); c; ++c) {
        const DataChannel* x2 = src.channel(*c);
        if (!x2 || !dst.hasChannel(*c))
            continue;
        DataChannel* r = dst.channelRW(*c);
        BaseDataProcessing::ptr_t op;
        createDataProcessing_blend(op, r->type(), r->type(), backdropAlpha->type(), x2->type(), srcMask->type());
        if (!op)
            continue;
        op->setOpacity(opacity);
        target.channel = r;
        applyDataProcessing5(op.get(), target, DataSource{r}, DataSource{backdropAlpha.get()}, DataSource{x2},
                             DataSource{srcMask});
    }
    if ((channels & (1u << ChannelAlpha)) && dst.hasChannel(ChannelAlpha)) {
        DataChannel* a = dst.channelRW(ChannelAlpha);
        BaseDataProcessing::ptr_t op;
        createDataProcessing_alpha_blend(op, a->type(), a->type(), srcMask->type());
        if (!op)
            return;
        op->setOpacity(opacity);
        target.channel = a;
        applyDataProcessing3(op.get(), target, DataSource{a}, DataSource{srcMask});
    }
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
