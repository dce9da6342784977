// Combining by blend-mode id without a layer combiner: onto a plane that may
// lack its own alpha, and with Dissolve's dissolved coverage prepared.
#include "document/combine/BlendModes.h"
#include "document/combine/CombineSupport.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/Dissolve.h"

namespace Zelto {
namespace Document {

using namespace DataStorage;

void combineByMode(PixelPlane* dst, const RectSet* region, const std::uint32_t* channels, const PixelPlane* backdrop,
                   const DataChannel* backdropAlpha, const PixelPlane* src, float opacity, const DataChannel* srcMask,
                   DataChannel* dissolveTarget, const QPoint* srcOffset, const QPoint* maskOffset, int mode,
                   bool keepAlpha, ScratchPlaneMap* scratch, std::uint32_t seed)
{
    const CmbFn function = combineFunctionFor(mode);
    if (!function || !channels || !region)
        return;
    std::uint32_t request = *channels;
    if (!keepAlpha)
        request &= ~(1u << ChannelAlpha);
    const DataChannel* mask = srcMask;
    // No offset given reads at (0, 0).
    const QPoint origin(0, 0);
    const QPoint* srcAt = srcOffset ? srcOffset : &origin;
    const QPoint* maskAt = maskOffset ? maskOffset : &origin;
    if (mode == BlendMode::Dissolve && srcMask && dissolveTarget) {
        BaseDataProcessing::ptr_t op;
        createDataProcessing_alpha_dissolve(op, dissolveTarget->type(), srcMask->type(), seed);
        if (op) {
            op->setOpacity(opacity);
            // The dissolved coverage is made in the mask's own coordinates:
            // exactly the elements that the combine will read at maskAt.
            DataTarget t;
            t.channel = dissolveTarget;
            t.region = Detail::translatedRegion(*region, -maskAt->x(), -maskAt->y());
            t.fillOutside = 1;
            t.fillValue = 0;
            applyDataProcessing2(op.get(), t, DataSource{srcMask, 0, 0});
            mask = dissolveTarget;
        }
    }
    function(dst, region, &request, backdrop, backdropAlpha, src, opacity, mask, srcAt, maskAt, scratch);
}

void combinePlanes(PixelPlane& dst, const RectSet& region, std::uint32_t channels, const PixelPlane& src,
                   const DataChannel* srcMask, const QPoint* srcOffset, const QPoint* maskOffset, int mode,
                   bool keepAlpha, ScratchPlaneMap* scratch, std::uint32_t seed, float opacity)
{
    ScratchPlaneMap local;
    ScratchPlaneMap& planes = scratch ? *scratch : local;
    const bool ownAlpha = dst.hasChannel(ChannelAlpha) && dst.count() >= 2;

    // Whole tiles around the region, inside the plane.
    RectSet bounded = region;
    Rect work = rectsBoundingRect(bounded);
    work = Rect(work.left & ~63, work.top & ~63, (work.right + 63) & ~63, (work.bottom + 63) & ~63);
    if (!work.isEmpty())
        work = work.intersected(dst.rect());

    const DataChannel* backdropAlpha = nullptr;
    if (ownAlpha) {
        backdropAlpha = dst.channel(ChannelAlpha);
    } else {
        const int type = dst.commonType();
        if (type != ElemU8 && type != ElemU16 && type != ElemF32)
            return;
        PixelPlane* opaque = scratchPlane(planes, QStringLiteral("CmbFn_Alpha"), type, dst.size(),
                                          1u << ChannelAlpha, true);
        DataChannel* alpha = opaque->channelRW(ChannelAlpha);
        if (!work.isEmpty())
            alpha->fillRectMax(work);
        backdropAlpha = alpha;
    }
    DataChannel* dissolveTarget = nullptr;
    if (mode == BlendMode::Dissolve && srcMask) {
        PixelPlane* diss = scratchPlane(planes, QStringLiteral("CmbFn_dissAlpha"), srcMask->type(), srcMask->size(),
                                        1u << ChannelAlpha, true);
        dissolveTarget = diss->channelRW(ChannelAlpha);
    }
    combineByMode(&dst, &region, &channels, &dst, backdropAlpha, &src, opacity, srcMask, dissolveTarget, srcOffset,
                  maskOffset, mode, keepAlpha, &planes, seed);
}

} // namespace Document
} // namespace Zelto
