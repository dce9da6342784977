#include "document/layers/LayerRender.h"

#include "datastorage/ChannelTransform.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "datastorage/region/RegionOps.h"
#include "document/layers/ChannelWorkers.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/TransformSampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

RasterInterpolation interpolationOfFlags(std::uint32_t flags)
{
    if (!(flags & RenderFlags::SimpleInterpolation))
        return RasterInterpolation::Bicubic;
    return (flags & RenderFlags::Bilinear) ? RasterInterpolation::Bilinear : RasterInterpolation::Nearest;
}

namespace {

double snapNearInteger(double v)
{
    const double r = roundHalfAway(v);
    return std::fabs(v - r) <= kTransformEps ? r : v;
}

int toInt(double v)
{
    if (!(v > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(v < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(v);
}

int floorTo64(int v) { return v >= 0 ? v & ~63 : -((-v + 63) & ~63); }

// {0, 0, size} minus inner, widened to the 64 grid and clipped: zeroed so
// that whole tiles become the shared zero tile.
void clearOutside(DataChannel& channel, const Rect& inner)
{
    DataStorage::RectSet set(channel.rect());
    DataStorage::rectsSubtractRect(set, inner);
    for (const Rect& r : set.rects) {
        const Rect snapped = Rect(floorTo64(r.left), floorTo64(r.top), (r.right + 63) & ~63, (r.bottom + 63) & ~63)
                                 .intersected(channel.rect());
        // Pieces reaching into inner are rewritten by the worker's pre-fill.
        channel.fillRect(snapped, nullptr);
    }
}

// The composed forward matrix or false when it is singular or not finite.
bool composeForward(const LayerTransform& own, const LayerTransform& record, DAffineTransform& m,
                    DAffineTransform& inverse)
{
    m = own.forward * translationMatrix(-record.rect.left, -record.rect.top) * record.forward;
    return invertMatrix(m, inverse);
}

} // namespace

Placement destinationPlacement(const Rect& bounds, const DAffineTransform& m, bool crop, QSize canvas)
{
    const DRect b{double(bounds.left), double(bounds.top), double(bounds.right), double(bounds.bottom)};
    double l, t, r, btm;
    DAffineTransform inverse;
    if (crop && m.isProjective() && invertMatrix(m, inverse)) {
        DataStorage::Matrix3x3 mm, inv;
        std::copy(m.m.begin(), m.m.end(), mm.begin());
        std::copy(inverse.m.begin(), inverse.m.end(), inv.begin());
        const double rect[4] = {b.left, b.top, b.right, b.bottom};
        const double limit[4] = {0, 0, double(canvas.width()), double(canvas.height())};
        double out[4];
        DataStorage::mapRectBounds(mm, inv, rect, limit, out);
        l = out[0], t = out[1], r = out[2], btm = out[3];
    } else {
        const DRect d = mapRectBounds(m, b);
        l = d.left, t = d.top, r = d.right, btm = d.bottom;
    }
    l = snapNearInteger(l);
    t = snapNearInteger(t);
    r = snapNearInteger(r);
    btm = snapNearInteger(btm);
    if (l == r)
        r += kTransformWiden;
    if (t == btm)
        btm += kTransformWiden;
    Placement p;
    if (std::isfinite(l) && std::isfinite(t) && std::isfinite(r) && std::isfinite(btm))
        p.content = Rect(toInt(std::floor(l)), toInt(std::floor(t)), toInt(std::ceil(r)), toInt(std::ceil(btm)));
    const Rect canvasRect(0, 0, canvas.width(), canvas.height());
    if (crop) {
        p.size = canvas;
        p.origin = QPoint(0, 0);
        p.inner = QPoint(p.content.left, p.content.top);
        return p;
    }
    Rect extent;
    if (!p.content.isEmpty())
        extent = canvas.width() >= 1 && canvas.height() >= 1 ? canvasRect.united(p.content) : p.content;
    else
        extent = canvasRect;
    p.size = QSize(extent.width(), extent.height());
    p.origin = QPoint(extent.left, extent.top);
    p.inner = QPoint(p.content.left, p.content.top) - p.origin;
    const int ax = floorTo64(p.origin.x()), ay = floorTo64(p.origin.y());
    p.size += QSize(p.origin.x() - ax, p.origin.y() - ay);
    p.inner += QPoint(p.origin.x() - ax, p.origin.y() - ay);
    p.origin = QPoint(ax, ay);
    return p;
}

void RasterLayer::render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* cache,
                         std::uint32_t flags, ProgressData* progress)
{
    RasterLayer& layer = *this;
    if (record.isNull())
        return;
    const Rect bounds = source.contentBounds();
    const PixelPlane& srcPlane = source.plane();
    const LayerTransform own = source.transform(cache, true);
    DAffineTransform m, inverse;
    if (!composeForward(own, record, m, inverse))
        return;
    const Placement place = destinationPlacement(bounds, m, flags & RenderFlags::CropToCanvas, canvas);
    if (place.size.width() >= 1 && place.size.height() >= 1) {
        const PixelPlane::ptr_t& current = layer.planeRef();
        // A plane is reused only when nobody else holds it and its layout is
        // the source's; any other plane would be written in the wrong layout.
        const bool reuse = current && current->size() == place.size && current->refCount() == 1 &&
                           current.get() != &srcPlane &&
                           current->pixelFormat(DataStorage::kAllChannelsMask) ==
                               srcPlane.pixelFormat(DataStorage::kAllChannelsMask);
        PixelPlane::ptr_t fresh;
        if (!reuse)
            fresh = PixelPlane::ptr_t(
                new PixelPlane(srcPlane.pixelFormat(DataStorage::kAllChannelsMask), place.size, srcPlane.profile()));
        // Writing into the reused plane marks the layer's pixels changed.
        PixelPlane& target = reuse ? *layer.planeForWrite() : *fresh;
        const DAffineTransform worker =
            translationMatrix(place.content.left - place.inner.x(), place.content.top - place.inner.y()) * inverse;
        const Rect rect(place.inner.x(), place.inner.y(), place.inner.x() + place.content.width(),
                        place.inner.y() + place.content.height());
        if (reuse && target.hasChannel(DataStorage::ChannelAlpha))
            clearOutside(*target.channelRW(DataStorage::ChannelAlpha), rect);
        transformPlane(interpolationOfFlags(flags), srcPlane, target, rect, worker, progress);
        if (progress && progress->isCanceled())
            return;
        if (fresh)
            layer.setPlane(fresh);
    }
    layer.setOffset(place.origin);
    layer.clearFlags(LayerFlags::ContentChanged);
}

int transformChannel(const DataChannel& source, DataChannel& destination, const Rect& sourceRect,
                     const Rect& destinationRect, const DAffineTransform& matrix, RasterInterpolation kind,
                     ProgressData* progress)
{
    const double* m = matrix.m.data();
    switch (source.type()) {
    case DataStorage::ElemU8:
        if (kind == RasterInterpolation::Nearest)
            return DataStorage::RegionOps::transformChannelNearest(source, destination, sourceRect, destinationRect, m,
                                                                   progress, 0)
                       ? 1
                       : (progress && progress->isCanceled() ? 0 : 1);
        if (kind == RasterInterpolation::Bilinear)
            return DataStorage::RegionOps::transformChannelBilinear(source, destination, sourceRect, destinationRect, m,
                                                                    progress, 0)
                       ? 1
                       : (progress && progress->isCanceled() ? 0 : 1);
        return transformChannelBicubic<std::uint8_t>(source, destination, sourceRect, destinationRect, matrix,
                                                     progress, 0, true);
    case DataStorage::ElemU16:
        if (kind == RasterInterpolation::Nearest)
            return transformChannelNearest<std::uint16_t>(source, destination, sourceRect, destinationRect, matrix,
                                                          progress, 0);
        if (kind == RasterInterpolation::Bilinear)
            return transformChannelBilinear<std::uint16_t>(source, destination, sourceRect, destinationRect, matrix,
                                                           progress, 0);
        return transformChannelBicubic<std::uint16_t>(source, destination, sourceRect, destinationRect, matrix,
                                                      progress, 0, true);
    case DataStorage::ElemF32:
        if (kind == RasterInterpolation::Nearest)
            return transformChannelNearest<float>(source, destination, sourceRect, destinationRect, matrix, progress,
                                                  0.f);
        if (kind == RasterInterpolation::Bilinear) {
            DataStorage::Matrix3x3 mm;
            std::copy(matrix.m.begin(), matrix.m.end(), mm.begin());
            return DataStorage::transformChannelBox(source, destination, sourceRect, destinationRect, mm, progress,
                                                    0.f)
                       ? 1
                       : (progress && progress->isCanceled() ? 0 : 1);
        }
        return transformChannelBicubic<float>(source, destination, sourceRect, destinationRect, matrix, progress,
                                              0.f, true);
    default:
        return 1;
    }
}

void Layer::transformMask(const Layer& source, const LayerTransform& record, QSize canvas, std::uint32_t flags,
                          ProgressData* progress)
{
    Layer& layer = *this;
    if (record.isNull())
        return;
    const DataChannel::ptr_t& src = source.mask();
    if (!src)
        return;
    const Rect bounds = source.maskBounds();
    const LayerTransform own = source.maskTransform(true);
    DAffineTransform m, inverse;
    if (!composeForward(own, record, m, inverse))
        return;
    const Placement place = destinationPlacement(bounds, m, flags & RenderFlags::CropToCanvas, canvas);
    if (place.size.width() < 1 || place.size.height() < 1) {
        layer.setMaskOffset(place.origin);
        layer.clearFlags(LayerFlags::MaskChanged);
        return;
    }
    const DataChannel::ptr_t& current = layer.mask();
    const bool reuse = current && current->size() == place.size && current->refCount() == 1 && current != src;
    DataChannel::ptr_t fresh;
    if (!reuse)
        fresh = DataChannel::ptr_t(new DataChannel(place.size, DataStorage::ElemU8));
    DataChannel& target = reuse ? *layer.maskForWrite() : *fresh;
    const DAffineTransform worker =
        translationMatrix(place.content.left - place.inner.x(), place.content.top - place.inner.y()) * inverse;
    const Rect rect(place.inner.x(), place.inner.y(), place.inner.x() + place.content.width(),
                    place.inner.y() + place.content.height());
    if (reuse)
        clearOutside(target, rect);
    transformChannel(*src, target, bounds, rect, worker, interpolationOfFlags(flags), progress);
    if (progress && progress->isCanceled())
        return;
    if (fresh)
        layer.setMask(fresh);
    layer.setMaskOffset(place.origin);
    layer.clearFlags(LayerFlags::MaskChanged);
}

} // namespace Document
} // namespace Zelto
