// Composition of an effect's rendered layer over the source: ten blend
// modes with an opacity, or the normal rule through a protection mask; and
// the passes of the pen jobs' own operators.

#include "filters/render/ApplyOperands.h"
#include "filters/tools/HistoryOperators.h"
#include "filters/tools/ToolFilter.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/blend/CombinerFn.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Multiply.h"

#include <cmath>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kColourMask = 0x1FFEu; // channel ids 1 to 12

using Factory5 = BaseDataProcessing::ptr_t& (*)(BaseDataProcessing::ptr_t&, int32_t, int32_t, int32_t, int32_t,
                                                int32_t);

// Subtractive backdrops (only C, M, Y, K among the colours) swap the
// direction-dependent modes for their partners.
bool isSubtractive(std::uint32_t colourMask)
{
    return (colourMask & 0x1FE2u) && (colourMask & 0x11FEu) && !(colourMask & 0x1E1Eu);
}

Factory5 factoryForMode(int mode, bool subtractive)
{
    switch (mode) {
    case 1: return &createDataProcessing_blend;
    case 2: return subtractive ? &DataProcessing_screen<>::create : &DataProcessing_multiply<>::create;
    case 3: return subtractive ? &DataProcessing_multiply<>::create : &DataProcessing_screen<>::create;
    case 4: return &DataProcessing_overlay<>::create;
    case 5: return subtractive ? &DataProcessing_darken<>::create : &DataProcessing_lighten<>::create;
    case 6: return &DataProcessing_soft_light<>::create;
    case 7: return &DataProcessing_hard_light<>::create;
    case 8: return subtractive ? &DataProcessing_color_burn<>::create : &DataProcessing_color_dodge<>::create;
    case 9: return &DataProcessing_plus<>::create;
    case 10: return &DataProcessing_plus_noclip<>::create;
    default: return nullptr;
    }
}

// Whether the channel holds its type's full-scale value everywhere in r.
bool isFullOver(const DataChannel& channel, const Rect& r)
{
    union {
        std::uint8_t u8;
        std::uint16_t u16;
        float f32;
        double f64;
        std::uint8_t bytes[16];
    } v{};
    if (!channel.isUniformRect(r, v.bytes))
        return false;
    switch (channel.type()) {
    case ElemU8: return v.u8 == 255;
    case ElemU16: return v.u16 == 65535;
    case ElemF32: return v.f32 == 1.0f;
    case ElemF64: return v.f64 == 1.0;
    default: return false;
    }
}

int colourCount(std::uint32_t colours)
{
    int n = 0;
    for (std::uint32_t id = 1; id <= 12; ++id)
        if (colours & (1u << id))
            ++n;
    return n;
}

// One pass per colour id of the mask, ascending, each a progress step of
// weight 1/steps, into the result's channel with the layer's beside it;
// false when either is missing or the progress is cancelled.
template <class Pass>
bool forEachColour(std::uint32_t colours, const PixelPlane& layer, PixelPlane& result, ProgressData* progress,
                   int steps, Pass pass)
{
    for (std::uint32_t id = 1; id <= 12; ++id) {
        if (!(colours & (1u << id)))
            continue;
        if (progress)
            progress->nextStep(1.0 / steps);
        DataChannel* out = result.channelRW(id);
        if (!out || !layer.channel(id))
            return false;
        pass(out, id);
        if (progress && progress->isCanceled())
            return false;
    }
    return true;
}

} // namespace

bool ToolFilter::BlendLayerWithMode(const RectSet& region, int mode, const PixelPlane& layer, const PixelPlane& backdrop,
                                    PixelPlane& result, ProgressData* progress, float opacity)
{
    ProgressStage stage(progress);
    const std::uint32_t colours = backdrop.channelMask(kColourMask);
    const bool hasAlpha = backdrop.hasChannel(ChannelAlpha);

    const DataChannel* a1 = nullptr;
    DataChannel synthetic;
    if (hasAlpha) {
        a1 = backdrop.channel(ChannelAlpha);
    } else {
        synthetic = DataChannel(result.size(), backdrop.commonType());
        if (!fillFull(synthetic, synthetic.rect()))
            return false;
        a1 = &synthetic;
    }
    const DataChannel* a2 = layer.channel(ChannelAlpha);
    const Factory5 factory = factoryForMode(mode, isSubtractive(colours));
    if (!factory || !a2)
        return false;

    BaseDataProcessing::ptr_t op;
    factory(op, result.commonType(), backdrop.commonType(), a1->type(), layer.commonType(), a2->type());
    if (!op)
        return false;
    op->setOpacity(opacity);

    const int steps = (hasAlpha ? 1 : 0) + colourCount(colours);
    if (progress && steps > 0)
        progress->setStepCount(steps);
    const auto blendColour = [&](DataChannel* out, std::uint32_t id) {
        applyDataProcessing5(op.get(), targetOver(out, region), from(backdrop.channel(id)), from(a1),
                             from(layer.channel(id)), from(a2), progress);
    };
    if (!forEachColour(colours, layer, result, progress, steps, blendColour))
        return false;
    if (hasAlpha) {
        BaseDataProcessing::ptr_t alphaOp;
        DataChannel* outAlpha = result.channelRW(ChannelAlpha);
        if (!outAlpha)
            return false;
        createDataProcessing_alpha_blend(alphaOp, outAlpha->type(), a1->type(), a2->type());
        if (!alphaOp)
            return false;
        alphaOp->setOpacity(opacity);
        if (progress)
            progress->nextStep(1.0 / steps);
        applyDataProcessing3(alphaOp.get(), targetOver(outAlpha, region), from(a1), from(a2), progress);
        if (progress && progress->isCanceled())
            return false;
    }
    return true;
}

bool ToolFilter::BlendLayerMasked(Rect rect, const DataChannel& mask, const PixelPlane& layer,
                                  const PixelPlane& backdrop, PixelPlane& result, ProgressData* progress, float opacity)
{
    return BlendLayerMasked(RectSet(rect), mask, layer, backdrop, result, progress, opacity);
}

bool ToolFilter::BlendLayerMaskedOpaque(const RectSet& region, const PixelPlane& backdrop)
{
    const DataChannel* alpha = backdrop.channel(ChannelAlpha);
    if (!alpha)
        return true;
    RectSet bounded = rectsCopy(region);
    const Rect rect = rectsBoundingRect(bounded);
    const Rect tiles(rect.left & ~63, rect.top & ~63, (rect.right + 63) & ~63, (rect.bottom + 63) & ~63);
    return isFullOver(*alpha, tiles.intersected(alpha->rect()));
}

bool ToolFilter::BlendLayerMasked(const RectSet& region, const DataChannel& mask, const PixelPlane& layer,
                                  const PixelPlane& backdrop, PixelPlane& result, ProgressData* progress, float opacity)
{
    ProgressStage stage(progress);
    const bool transparent = !BlendLayerMaskedOpaque(region, backdrop);
    const std::uint32_t colours = backdrop.channelMask(kColourMask);
    const bool maskUsable = mask.width() == backdrop.width() && mask.height() == backdrop.height();
    const DataChannel* layerAlpha = layer.channel(ChannelAlpha);
    if (!layerAlpha)
        return false;
    DataChannel m(*layerAlpha);

    const int steps = (maskUsable ? 1 : 0) + (transparent ? 1 : 0) + colourCount(colours);
    if (progress && steps > 0)
        progress->setStepCount(steps);
    auto next = [&] {
        if (progress)
            progress->nextStep(1.0 / steps);
    };
    auto canceled = [&] { return progress && progress->isCanceled(); };
    // Each colour channel of the result from the backdrop's and the layer's
    // through op; a transparent backdrop's alpha goes between the two.
    auto blendColours = [&](const BaseDataProcessing::ptr_t& op, const DataChannel* backdropAlpha) {
        if (!op)
            return false;
        op->setOpacity(opacity);
        return forEachColour(colours, layer, result, progress, steps, [&](DataChannel* out, std::uint32_t id) {
            if (backdropAlpha)
                applyDataProcessing5(op.get(), targetOver(out, region), from(backdrop.channel(id)),
                                     from(backdropAlpha), from(layer.channel(id)), from(&m), progress);
            else
                applyDataProcessing4(op.get(), targetOver(out, region), from(backdrop.channel(id)),
                                     from(layer.channel(id)), from(&m), progress);
        });
    };

    if (maskUsable) {
        BaseDataProcessing::ptr_t op;
        createDataProcessing_invert_mul(op, m.type(), m.type(), mask.type());
        if (!op)
            return false;
        next();
        const DataChannel mIn(m);
        applyDataProcessing3(op.get(), targetOver(&m, region), from(&mIn), from(&mask), progress);
        if (canceled())
            return false;
    }
    if (transparent) {
        const DataChannel* a1 = backdrop.channel(ChannelAlpha);
        DataChannel* outAlpha = result.channelRW(ChannelAlpha);
        if (!outAlpha)
            return false;
        BaseDataProcessing::ptr_t alphaOp;
        createDataProcessing_alpha_blend(alphaOp, outAlpha->type(), a1->type(), m.type());
        if (!alphaOp)
            return false;
        alphaOp->setOpacity(opacity);
        next();
        applyDataProcessing3(alphaOp.get(), targetOver(outAlpha, region), from(a1), from(&m), progress);
        if (canceled())
            return false;
        BaseDataProcessing::ptr_t op;
        createDataProcessing_blend(op, result.commonType(), backdrop.commonType(), a1->type(), layer.commonType(),
                                   m.type());
        return blendColours(op, a1);
    }
    BaseDataProcessing::ptr_t op;
    createDataProcessing_ipol3(op, result.commonType(), backdrop.commonType(), layer.commonType(), m.type());
    return blendColours(op, nullptr);
}

// --- Pen-job passes ---

void applyHistoryBrush(PixelPlane& result, const PixelPlane& snapshot, const PixelPlane& source,
                       const DataChannel& historyMask, const RectSet& region, float opacity)
{
    const int32_t type = snapshot.commonType();
    BaseDataProcessing::ptr_t op;
    switch (type) {
    case ElemU8: op = new DataProcessing_ipol5<-1, -1, -1, -2>(opacity); break;
    case ElemU16: op = new DataProcessing_ipol5<-2, -2, -2, -2>(opacity); break;
    case ElemF32: op = new DataProcessing_ipol5<-3, -3, -3, -2>(opacity); break;
    default: return;
    }
    const DataChannel* a1 = snapshot.channel(ChannelAlpha);
    const DataChannel* a2 = source.channel(ChannelAlpha);
    if (!a1 || !a2 || source.commonType() != type)
        return;
    for (std::uint32_t id = 1; id <= 12; ++id) {
        if (!result.hasChannel(id))
            continue;
        const DataChannel* x1 = snapshot.channel(id);
        const DataChannel* x2 = source.channel(id);
        DataChannel* out = result.channelRW(id);
        if (!x1 || !x2 || !out)
            continue;
        applyDataProcessing6(op.get(), targetOver(out, region), from(x1), from(a1), from(x2), from(a2),
                             from(&historyMask));
    }
    DataChannel* outAlpha = result.channelRW(ChannelAlpha);
    if (!outAlpha)
        return;
    BaseDataProcessing::ptr_t alphaOp;
    createDataProcessing_ipol3(alphaOp, outAlpha->type(), a1->type(), a2->type(), historyMask.type());
    if (!alphaOp)
        return;
    alphaOp->setOpacity(opacity);
    applyDataProcessing4(alphaOp.get(), targetOver(outAlpha, region), from(a1), from(a2), from(&historyMask));
}

void applyShieldPen(DataChannel& work, const DataChannel& snapshot, const DataChannel& historyMask,
                    const RectSet& region, float opacity)
{
    BaseDataProcessing::ptr_t op;
    createDataProcessing_alpha_blend(op, work.type(), snapshot.type(), historyMask.type());
    if (!op)
        return;
    op->setOpacity(opacity);
    applyDataProcessing3(op.get(), targetOver(&work, region), from(&snapshot), from(&historyMask));
}

void applyShieldEraser(DataChannel& work, const DataChannel& snapshot, const DataChannel& historyMask,
                       const RectSet& region, int percent)
{
    if (work.type() != ElemU8 || snapshot.type() != ElemU8 || historyMask.type() != ElemU16)
        return;
    BaseDataProcessing::ptr_t op(new DP_invert_mul<-1, -1, -2>(percent));
    applyDataProcessing3(op.get(), targetOver(&work, region), from(&snapshot), from(&historyMask));
}

} // namespace Zelto::Document::Filters
