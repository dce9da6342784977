// Moving a raster layer's pixels and any layer's mask: either a plain shift
// of the position, left for validation to normalise, or a re-crop of the
// plane or mask at once.

#include "datastorage/PlaneTransfer.h"
#include "document/layers/LayerRender.h"
#include "document/layers/RasterLayer.h"

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

struct MovePlan
{
    bool changed = false;
    QSize size;
    QPoint origin;
    QPoint place;  // where the content's top-left corner lands
    Rect bounds;   // the moved content bounds
};

bool plainShift(std::uint32_t flags)
{
    return (flags & (RenderFlags::CropToCanvas | RenderFlags::SimpleInterpolation)) == RenderFlags::SimpleInterpolation;
}

// size: of the plane or mask; content: its bounds; offset: before the move.
MovePlan planMove(QSize size, const Rect& content, QPoint offset, QPoint delta, QSize canvas, bool crop)
{
    const ExtentPlan extent = normalizeExtent(size, content, offset + delta, canvas);
    MovePlan plan;
    plan.size = extent.size;
    plan.origin = extent.origin;
    plan.place = extent.placement;
    if (crop) {
        plan.place = extent.placement + extent.origin;
        plan.origin = QPoint(0, 0);
        plan.size = canvas;
    }
    const QPoint corner = content.isEmpty() ? QPoint(0, 0) : QPoint(content.left, content.top);
    plan.changed = plan.size != size || plan.origin != offset || plan.place != corner;
    if (!content.isEmpty()) {
        plan.bounds = Rect(plan.place.x(), plan.place.y(), plan.place.x() + content.width(),
                           plan.place.y() + content.height());
        if (crop)
            plan.bounds = plan.bounds.intersected(Rect(0, 0, canvas.width(), canvas.height()));
    }
    return plan;
}

} // namespace

void RasterLayer::move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t flags)
{
    if (plainShift(flags)) {
        Layer::move(delta, canvas, cache, flags);
        return;
    }
    const Rect content = contentBounds();
    const PixelPlane::ptr_t old = planeRef();
    const QSize size = old ? old->size() : QSize();
    const MovePlan plan = planMove(size, content, offset(), delta, canvas, flags & RenderFlags::CropToCanvas);
    if (!plan.changed) {
        clearFlags(LayerFlags::ContentChanged);
        return;
    }
    if (old) {
        PixelPlane::ptr_t fresh(
            new PixelPlane(old->pixelFormat(DataStorage::kAllChannelsMask), plan.size, old->profile()));
        if (!content.isEmpty())
            DataStorage::copyPlane(*fresh, *old, DataStorage::kAllChannelsMask, content, plan.place);
        setPlane(fresh);
    }
    setOffset(plan.origin);
    setContentBounds(plan.bounds, true);
    clearFlags(LayerFlags::ContentChanged);
}

void Layer::moveMask(QPoint delta, QSize canvas, std::uint32_t flags)
{
    Layer& layer = *this;
    if (plainShift(flags)) {
        layer.setMaskOffset(layer.maskOffset() + delta);
        layer.setFlags(LayerFlags::MaskChanged);
        return;
    }
    const DataChannel::ptr_t old = layer.mask();
    if (!old)
        return;
    const Rect content = layer.maskBounds();
    const MovePlan plan =
        planMove(old->size(), content, layer.maskOffset(), delta, canvas, flags & RenderFlags::CropToCanvas);
    if (!plan.changed) {
        layer.clearFlags(LayerFlags::MaskChanged);
        return;
    }
    DataChannel::ptr_t fresh(new DataChannel(plan.size, DataStorage::ElemU8));
    if (!content.isEmpty())
        fresh->copyRect(*old, content, plan.place);
    layer.setMask(fresh);
    layer.setMaskOffset(plan.origin);
    layer.setMaskBounds(plan.bounds, true);
    layer.clearFlags(LayerFlags::MaskChanged);
}

} // namespace Document
} // namespace Zelto
