#include "document/ShapesLayer.h"

#include "datastorage/PlaneTransfer.h"
#include "document/BufferMgr.h"
#include "document/DocumentData.h"
#include "document/LayerVisitor.h"
#include "document/PlaneTiles.h"
#include "document/ScratchImage.h"
#include "document/ShapesFill.h"
#include "document/TransformSampling.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelto {
namespace Document {

using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
using DataStorage::RectSet;

ShapesLayer::sDataHolder::sDataHolder() : shapes(new Shapes("ShapesLayer")) {}

ShapesLayer::sDataHolder::sDataHolder(const sDataHolder& o)
    : RefCountedMT(), Tagged(o), shapes(o.shapes), style(o.style), plane(o.plane)
{
}

ShapesLayer::ShapesLayer() { setObjectKind("ShapesLayer"); }

ShapesLayer::ShapesLayer(const ShapesLayer& other) : Layer(other), m_data(other.m_data) {}

Scriptable* ShapesLayer::clone() const { return new ShapesLayer(*this); }

void ShapesLayer::setData(const sDataHolder::ptr_t& data)
{
    m_data = data;
    invalidatePixels();
}

ShapesLayer::sDataHolder::ptr_t& ShapesLayer::dataForWrite()
{
    invalidatePixels();
    return m_data;
}

ShapesLayer::sDataHolder& ShapesLayer::detachedData()
{
    sDataHolder::ptr_t& slot = dataForWrite();
    if (!slot)
        slot = sDataHolder::ptr_t(new sDataHolder());
    else if (slot->refCount() >= 2)
        slot = sDataHolder::ptr_t(new sDataHolder(*slot));
    return *slot;
}

const PixelPlane& ShapesLayer::plane() const { return m_data ? m_data->plane : Layer::plane(); }

void ShapesLayer::updateBounds(const Rect* changedRect)
{
    const PixelPlane& p = plane();
    if (p.width() > 0 && p.height() > 0)
        updateContentBounds(p.channel(DataStorage::ChannelAlpha), changedRect);
    else
        updateContentBounds(nullptr, nullptr);
}

void ShapesLayer::accept(LayerVisitor& visitor) { visitor.visitShapes(this); }

void ShapesLayer::move(QPoint delta, QSize, std::uint32_t)
{
    // The offset carries the position; a gradient fixed to the document
    // would need drawing again, which colour fills and strokes do not.
    const std::uint32_t before = flags() & LayerFlags::ContentBits;
    setOffset(offset() + delta);
    clearFlags(LayerFlags::ContentBits & ~before);
}

LayerTransform ShapesLayer::transform(RenderCache* cache, bool withOffset) const
{
    LayerTransform t;
    if (!m_data)
        return t;
    RenderCache local;
    shapesTransform(t, *m_data, cache ? *cache : local, withOffset ? offset() : QPoint());
    return t;
}

void ShapesLayer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
    if (onlyIfChanged || !m_data)
        return;
    const PixelPlane& p = m_data->plane;
    if (p.commonType() == document.elementType() &&
        p.channelMask(DataStorage::kPyramidChannelsMask) == document.format() && p.profile() == document.profile())
        return;
    PixelPlane fresh(document.format(), document.elementType(), p.size(), document.profile());
    if (p.width() > 0 && p.height() > 0)
        DataStorage::copyPlane(fresh, p, DataStorage::kAllChannelsMask, p.rect(), QPoint(0, 0));
    detachedData().plane = fresh;
}

int ShapesLayer::strokeMargin(const sDataHolder& data)
{
    const ShapeStyle& s = data.style;
    if (!s.strokeOn || s.penWidth < 2)
        return 0;
    if (s.joinStyle == Qt::MiterJoin)
        return int(2.0 * s.penWidth);
    return s.penWidth / 2;
}

Rect ShapesLayer::boundsWithStroke(sDataHolder& data, RenderCache& cache)
{
    const Rect b = data.shapes->bounds(cache);
    const int m = strokeMargin(data);
    return Rect(b.left - m, b.top - m, b.right + m, b.bottom + m);
}

void ShapesLayer::shapesTransform(LayerTransform& out, sDataHolder& data, RenderCache& cache, QPoint origin)
{
    data.shapes->layerTransform(out, cache, origin, strokeMargin(data));
}

void ShapesLayer::fitShapes(sDataHolder& data, Layer& layer, const LayerTransform& transform, RenderCache& cache)
{
    const Rect b = data.shapes->bounds(cache);
    if (b.isEmpty()) {
        layer.setOffset(QPoint(0, 0));
        return;
    }
    const int m = strokeMargin(data);
    if (b.left - m != 0 || b.top - m != 0) {
        if (data.shapes->refCount() >= 2)
            data.shapes = Shapes::ptr_t(data.shapes->clone());
        data.shapes->transform(translationMatrix(m - b.left, m - b.top));
    }
    const DRect placed =
        mapRectBounds(transform.forward, DRect{double(b.left - m), double(b.top - m), double(b.right + m), double(b.bottom + m)});
    const QPoint corner(int(roundHalfAway(placed.left)), int(roundHalfAway(placed.top)));
    if (corner != layer.offset())
        layer.setOffset(corner);
}

namespace {

bool isIdentityPlacement(const LayerTransform& l)
{
    const double eps = kTransformEps;
    return std::fabs(l.angle) <= 1e-6f && std::fabs(l.sx - 1) <= eps && std::fabs(l.sy - 1) <= eps &&
           std::fabs(l.kx) <= eps && std::fabs(l.ky) <= eps && std::fabs(l.px) <= eps && std::fabs(l.py) <= eps;
}

int roundUp64(int v) { return (v + 63) & ~63; }

QTransform toQTransform(const DAffineTransform& m)
{
    return QTransform(m.m[0], m.m[1], m.m[2], m.m[3], m.m[4], m.m[5], m.m[6], m.m[7], m.m[8]);
}

} // namespace

void ShapesLayer::renderShapes(sDataHolder& data, QSize canvas, QPoint offset, RenderCache& cache, RectSet* changed)
{
    PixelPlane& P = data.plane;
    const ShapeStyle& s = data.style;
    const Rect box = boundsWithStroke(data, cache);
    const int w = box.width(), h = box.height();
    const bool nothing = (s.fillMode == 0 || s.gradientSettings.opacity == 0) && !s.strokeOn;
    if (w <= 0 || h <= 0 || nothing) {
        if (P.width() > 0 && P.height() > 0) {
            clearTransparency(P, P.rect());
            if (changed)
                *changed = RectSet(P.rect());
        }
        return;
    }

    QPen mainPen(Qt::NoPen), secondPen(Qt::NoPen);
    QBrush brush(Qt::NoBrush);
    if (s.fillMode != 0) {
        QColor c = s.fillMode == 2 ? QColor(Qt::white) : s.fillColor.toQColor();
        c.setAlphaF(s.gradientSettings.opacity / 100.0);
        brush = QBrush(c);
    }
    if (s.strokeOn) {
        QPen& pen = s.fillMode == 2 ? secondPen : mainPen;
        pen = QPen(s.fillMode == 2 ? QColor(Qt::white) : s.strokeColor.toQColor());
        pen.setStyle(Qt::PenStyle(s.penStyle));
        pen.setCapStyle(Qt::PenCapStyle(s.capStyle));
        pen.setJoinStyle(Qt::PenJoinStyle(s.joinStyle));
        pen.setWidth(s.penWidth >= 2 ? s.penWidth : 1);
        pen.setMiterLimit(2.0);
        if (s.penStyle == Qt::CustomDashLine) {
            QVector<qreal> dashes;
            for (float d : s.dashPattern)
                dashes.push_back(qreal(d));
            pen.setDashPattern(dashes);
        }
    }

    LayerTransform L;
    shapesTransform(L, data, cache, QPoint(0, 0));
    const bool identity = isIdentityPlacement(L);
    Rect T(0, 0, w, h);
    if (!identity) {
        const DRect r = L.mapRect(DRect{0, 0, double(w), double(h)});
        T = Rect(int(roundHalfAway(r.left)), int(roundHalfAway(r.top)), int(roundHalfAway(r.right)),
                 int(roundHalfAway(r.bottom)));
    }
    if (T.isEmpty())
        return;
    RectSet clearSet(P.rect());
    DataStorage::rectsSubtractRect(clearSet, T);

    // Plane size: kept while larger on both sides and less than 1.6 times
    // the need, in whole tiles.
    int pw = T.width(), ph = T.height();
    if (P.width() > 0 && P.height() > 0 && P.width() > pw && P.height() > ph &&
        double(P.width()) * P.height() / (double(pw) * ph) < 1.6) {
        pw = P.width();
        ph = P.height();
    }
    pw = roundUp64(pw);
    ph = roundUp64(ph);
    if (P.size() != QSize(pw, ph)) {
        const std::uint32_t mask = P.channelMask(DataStorage::kAllChannelsMask);
        const std::int32_t type = P.commonType() ? P.commonType() : DataStorage::ElemU8;
        P = PixelPlane(mask ? mask : 0x201Cu, type, QSize(pw, ph), P.profile());
    }

    DataStorage::DataChannel* fillCoverage = nullptr;
    PixelPlane* strokePlane = nullptr;
    prepareFillCoverage(s, cache, P, &fillCoverage, &strokePlane);

    QImage& image = scratchImage(QSize(T.width(), T.height()), 0);
    const int tw = std::min(T.width(), image.width()), th = std::min(T.height(), image.height());
    const int columns = (T.width() + tw - 1) / tw, rows = (T.height() + th - 1) / th;
    const QPainterPath& path = data.shapes->path(cache);
    const int m = strokeMargin(data);
    const bool simple = columns == 1 && rows == 1 && identity;
    DAffineTransform inverse;
    invertMatrix(L.forward, inverse);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(mainPen);
    painter.setBrush(brush);
    RectSet drawn;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Rect tile =
                Rect(T.left + col * tw, T.top + row * th, T.left + col * tw + tw, T.top + row * th + th).intersected(T);
            if (tile.isEmpty())
                continue;
            bool draw;
            if (simple) {
                const QRectF grown(tile.left - m, tile.top - m, tile.width() + 2 * m, tile.height() + 2 * m);
                draw = !path.isEmpty() && path.intersects(grown);
                painter.setTransform(QTransform::fromTranslate(-tile.left, -tile.top));
            } else {
                DRect r{double(tile.left), double(tile.top), double(tile.right), double(tile.bottom)};
                if (!identity)
                    r = mapRectBounds(inverse, r);
                r = DRect{std::max(r.left, 0.0), std::max(r.top, 0.0), std::min(r.right, double(w)),
                          std::min(r.bottom, double(h))};
                const bool empty = !(r.right > r.left && r.bottom > r.top);
                const QRectF grown(r.left - m, r.top - m, r.right - r.left + 2 * m, r.bottom - r.top + 2 * m);
                draw = !empty && !path.isEmpty() && path.intersects(grown.intersected(QRectF(0, 0, w, h)));
                if (draw) {
                    painter.setTransform(toQTransform(L.forward) * QTransform::fromTranslate(-tile.left, -tile.top));
                    const double l = std::floor(r.left), t = std::floor(r.top);
                    painter.setClipRect(QRectF(l, t, std::ceil(r.right) - l, std::ceil(r.bottom) - t), Qt::ReplaceClip);
                }
            }
            if (!draw) {
                DataStorage::rectsAdd(clearSet, tile);
                continue;
            }
            clearScratchRect(image.bits(), tile.width(), tile.height(), image.bytesPerLine());
            painter.drawPath(path);
            if (fillCoverage) {
                copyImageComponent(P, DataStorage::ChannelAlpha, image, tile, 3, 4);
                if (strokePlane) {
                    painter.setBrush(Qt::NoBrush);
                    painter.setPen(secondPen);
                    clearScratchRect(image.bits(), tile.width(), tile.height(), image.bytesPerLine());
                    painter.drawPath(path);
                    copyImageComponent(*strokePlane, DataStorage::ChannelAlpha, image, tile, 3, 4);
                    painter.setBrush(brush);
                    painter.setPen(mainPen);
                }
            } else {
                writeScratchTile(P, tile, image.constBits(), image.bytesPerLine());
            }
            DataStorage::rectsAdd(drawn, tile);
        }
    }
    painter.end();

    if (changed) {
        *changed = DataStorage::rectsCopy(drawn);
        for (const Rect& r : clearSet.rects)
            DataStorage::rectsAdd(*changed, r);
    }
    DataStorage::rectsSubtract(clearSet, drawn);
    for (const Rect& r : clearSet.rects)
        clearTransparency(P, r);
    // After the clearing, so that the drawn area (and with it the gradient
    // frame) holds only this render's coverage.
    if (fillCoverage)
        composeGradientFill(canvas, offset, s, cache, strokePlane, P);
}

void ShapesLayer::renderFrom(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache& cache)
{
    if (record.isNull())
        return;
    const auto* q = qobject_cast<const ShapesLayer*>(&source);
    if (!q || !q->m_data)
        return;
    const LayerTransform S = source.transform(&cache, true);
    const DAffineTransform C =
        S.forward * translationMatrix(-record.rect.left, -record.rect.top) * record.forward * S.inverse;
    if (!matrixIsFinite(C))
        return;
    sDataHolder& d = detachedData();
    if (d.shapes->refCount() >= 2)
        d.shapes = Shapes::ptr_t(d.shapes->clone());
    const auto& from = q->m_data->shapes->elements;
    auto& to = d.shapes->elements;
    for (std::size_t i = to.size(); i-- > 0;) {
        if (i >= from.size())
            continue;
        if (to[i]->refCount() >= 2)
            to[i] = Shape_Elements::ptr_t(new Shape_Elements(*to[i]));
        const auto& src = from[i]->points;
        auto& dst = to[i]->points;
        for (std::size_t k = 0; k < dst.size() && k < src.size(); ++k)
            C.map(src[k].x, src[k].y, dst[k].x, dst[k].y);
        to[i]->markChanged();
    }
    fitShapes(d, *this, S, cache);
    renderShapes(d, canvas, offset(), cache, nullptr);
}

} // namespace Document
} // namespace Zelto
