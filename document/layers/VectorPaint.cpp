#include "document/layers/VectorPaint.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/PlaneTransfer.h"
#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/layers/PlaneTiles.h"
#include "document/layers/ScratchImage.h"
#include "document/layers/ShapesFill.h"
#include "document/layers/TransformSampling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;
using DataStorage::RectSet;

QTransform toQTransform(const DAffineTransform& m)
{
    return QTransform(m.m[0], m.m[1], m.m[2], m.m[3], m.m[4], m.m[5], m.m[6], m.m[7], m.m[8]);
}

Rect roundedRect(const DRect& r)
{
    return Rect(int(roundHalfAway(r.left)), int(roundHalfAway(r.top)), int(roundHalfAway(r.right)),
                int(roundHalfAway(r.bottom)));
}

bool hasIdentityParameters(const LayerTransform& l)
{
    const double eps = kTransformEps;
    return std::fabs(l.angle) <= 1e-6f && std::fabs(l.sx - 1) <= eps && std::fabs(l.sy - 1) <= eps &&
           std::fabs(l.kx) <= eps && std::fabs(l.ky) <= eps && std::fabs(l.px) <= eps && std::fabs(l.py) <= eps;
}

QSize keptPlaneSize(QSize need, QSize current)
{
    QSize size = need;
    const int pw = current.width(), ph = current.height();
    if (pw > 0 && ph > 0 && pw > need.width() && ph > need.height() &&
        double(pw) * ph / (double(need.width()) * need.height()) < 1.6)
        size = current;
    return QSize(roundUpToTile(size.width()), roundUpToTile(size.height()));
}

bool resizeVectorPlane(PixelPlane& plane, QSize size)
{
    if (plane.size() == size)
        return false;
    const std::uint32_t mask = plane.channelMask(DataStorage::kAllChannelsMask);
    const std::int32_t type = plane.commonType() ? plane.commonType() : DataStorage::ElemU8;
    constexpr std::uint32_t kRgbWithAlpha = 0x201C;
    PixelPlane fresh(mask ? mask : kRgbWithAlpha, type, size, plane.profile());
    plane.swap(fresh);
    return true;
}

void updateVectorBounds(Layer& layer, const PixelPlane& plane, const Rect* changedRect)
{
    if (plane.width() > 0 && plane.height() > 0)
        layer.updateContentBounds(plane.channel(DataStorage::ChannelAlpha), changedRect);
    else
        layer.updateContentBounds(nullptr, nullptr);
}

bool planeInDocumentFormat(const PixelPlane& plane, const DocumentData& document, PixelPlane& out,
                           bool convertPixels)
{
    if (plane.channelMask(DataStorage::kPyramidChannelsMask) == document.format() &&
        plane.commonType() == document.elementType() && plane.profile() == document.profile())
        return false;
    PixelPlane fresh(document.format(), document.elementType(), plane.size(), document.profile());
    if (convertPixels && plane.width() > 0 && plane.height() > 0)
        DataStorage::convertPlane(fresh, plane, plane.rect(), QPoint(0, 0));
    out.swap(fresh);
    return true;
}

bool requestedResolution(RenderCache& cache, double& dpi)
{
    auto* buffer = cache.buffer(QStringLiteral("DPI"), false);
    // A buffer too small to hold the value counts as none.
    if (!buffer || !*buffer || (*buffer)->capacity() < sizeof(double))
        return false;
    dpi = *static_cast<const double*>((*buffer)->data());
    return true;
}

StyledPaint styledPaint(const ShapeStyle& s)
{
    StyledPaint p;
    const bool gradient = s.fillMode == 2;
    if (s.fillMode != 0) {
        QColor c = gradient ? QColor(Qt::white) : s.fillColor.toQColor();
        c.setAlphaF(s.gradientSettings.opacity / 100.0);
        p.brush = QBrush(c);
    }
    if (s.strokeOn) {
        QPen& pen = gradient ? p.secondPen : p.mainPen;
        pen = QPen(gradient ? QColor(Qt::white) : s.strokeColor.toQColor());
        pen.setStyle(Qt::PenStyle(s.penStyle));
        pen.setCapStyle(Qt::PenCapStyle(s.capStyle));
        pen.setJoinStyle(Qt::PenJoinStyle(s.joinStyle));
        pen.setWidth(std::max(1, s.penWidth));
        pen.setMiterLimit(2.0);
        if (s.penStyle == Qt::CustomDashLine) {
            QVector<qreal> dashes;
            for (float d : s.dashPattern)
                dashes.push_back(qreal(d));
            pen.setDashPattern(dashes);
        }
    }
    return p;
}

bool styleDrawsNothing(const ShapeStyle& s)
{
    return (s.fillMode == 0 || s.gradientSettings.opacity == 0) && !s.strokeOn;
}

void settlePaintedPlane(PixelPlane& plane, const RectSet& painted, RectSet& cleared, RectSet* changed)
{
    if (changed) {
        *changed = DataStorage::rectsCopy(painted);
        for (const Rect& r : cleared.rects)
            DataStorage::rectsAdd(*changed, r);
    }
    DataStorage::rectsSubtract(cleared, painted);
    for (const Rect& r : cleared.rects)
        clearTransparency(plane, r);
}

namespace {

// Whether a tile of the plane gets painted, and with which painter
// transform and clip.
struct TilePlan
{
    bool paint = false;
    QTransform transform;
    bool clip = false;
    QRectF clipRect;
};

// One tile at the identity without a clip ("simple"), or a tile whose
// reach in path coordinates is tested against the outline grown by the
// stroke margin and clipped to.
TilePlan planTile(const OutlineJob& job, const Rect& tile, bool simple, bool identity, const DAffineTransform& inverse)
{
    TilePlan plan;
    const QPainterPath& path = *job.path;
    const int m = job.margin;
    if (path.isEmpty())
        return plan;
    if (simple) {
        plan.paint = path.intersects(QRectF(tile.left - m, tile.top - m, tile.width() + 2 * m, tile.height() + 2 * m));
        plan.transform = QTransform::fromTranslate(-tile.left, -tile.top);
        return plan;
    }
    DRect r{double(tile.left), double(tile.top), double(tile.right), double(tile.bottom)};
    if (!identity)
        r = mapRectBounds(inverse, r);
    r = DRect{std::max(r.left, 0.0), std::max(r.top, 0.0), std::min(r.right, double(job.width)),
              std::min(r.bottom, double(job.height))};
    if (!(r.right > r.left && r.bottom > r.top))
        return plan;
    const QRectF grown(r.left - m, r.top - m, r.right - r.left + 2 * m, r.bottom - r.top + 2 * m);
    plan.paint = path.intersects(grown.intersected(QRectF(0, 0, job.width, job.height)));
    const QTransform shift = QTransform::fromTranslate(-tile.left, -tile.top);
    plan.transform = identity ? shift : toQTransform(job.placement->forward) * shift;
    const double l = std::floor(r.left), t = std::floor(r.top);
    plan.clip = true;
    plan.clipRect = QRectF(l, t, std::ceil(r.right) - l, std::ceil(r.bottom) - t);
    return plan;
}

} // namespace

void paintOutline(const OutlineJob& job, PixelPlane& plane, RenderCache& cache, RectSet* changed)
{
    const ShapeStyle& s = *job.style;
    const int w = job.width, h = job.height;
    if (w <= 0 || h <= 0 || styleDrawsNothing(s)) {
        if (plane.width() > 0 && plane.height() > 0) {
            clearTransparency(plane, plane.rect());
            if (changed)
                *changed = RectSet(plane.rect());
        }
        return;
    }
    const StyledPaint tools = styledPaint(s);

    const bool identity = !job.placement || hasIdentityParameters(*job.placement);
    const Rect T = identity ? Rect(0, 0, w, h) : roundedRect(job.placement->mapRect(DRect{0, 0, double(w), double(h)}));
    if (T.isEmpty())
        return;
    RectSet clearSet(plane.rect());
    DataStorage::rectsSubtractRect(clearSet, T);
    resizeVectorPlane(plane, keptPlaneSize(QSize(T.width(), T.height()), plane.size()));

    DataStorage::DataChannel* fillCoverage = nullptr;
    PixelPlane* strokePlane = nullptr;
    prepareFillCoverage(s, cache, plane, &fillCoverage, &strokePlane);
    const ScratchConversion conversion(plane);

    QImage& image = scratchImage(QSize(T.width(), T.height()), 0);
    const int tw = std::min(T.width(), image.width()), th = std::min(T.height(), image.height());
    const int columns = (T.width() + tw - 1) / tw, rows = (T.height() + th - 1) / th;
    const bool simple = columns == 1 && rows == 1 && identity;
    DAffineTransform inverse;
    if (!identity)
        invertMatrix(job.placement->forward, inverse);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, job.antialias);
    painter.setPen(tools.mainPen);
    painter.setBrush(tools.brush);
    RectSet drawn;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Rect tile =
                Rect(T.left + col * tw, T.top + row * th, T.left + col * tw + tw, T.top + row * th + th).intersected(T);
            if (tile.isEmpty())
                continue;
            const TilePlan plan = planTile(job, tile, simple, identity, inverse);
            if (!plan.paint) {
                DataStorage::rectsAdd(clearSet, tile);
                continue;
            }
            painter.setTransform(plan.transform);
            if (plan.clip)
                painter.setClipRect(plan.clipRect, Qt::ReplaceClip);
            clearScratchRect(image.bits(), tile.width(), tile.height(), image.bytesPerLine());
            painter.drawPath(*job.path);
            if (fillCoverage) {
                copyImageComponent(plane, DataStorage::ChannelAlpha, image, tile, 3, 4);
                if (strokePlane) {
                    painter.setBrush(Qt::NoBrush);
                    painter.setPen(tools.secondPen);
                    clearScratchRect(image.bits(), tile.width(), tile.height(), image.bytesPerLine());
                    painter.drawPath(*job.path);
                    copyImageComponent(*strokePlane, DataStorage::ChannelAlpha, image, tile, 3, 4);
                    painter.setBrush(tools.brush);
                    painter.setPen(tools.mainPen);
                }
            } else {
                writeScratchTile(plane, tile, image.constBits(), image.bytesPerLine(), conversion);
            }
            DataStorage::rectsAdd(drawn, tile);
        }
    }
    painter.end();
    settlePaintedPlane(plane, drawn, clearSet, changed);
    // After the clearing, so that the drawn area (and with it the gradient
    // frame) holds only this render's coverage.
    if (fillCoverage)
        composeGradientFill(job.canvas, job.offset, s, cache, strokePlane, plane);
}

} // namespace Document
} // namespace Zelto
