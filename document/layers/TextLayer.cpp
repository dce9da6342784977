#include "document/layers/TextLayer.h"

#include "datastorage/ChannelTransform.h"
#include "datastorage/PlaneTransfer.h"
#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/PlaneTiles.h"
#include "document/layers/ScratchImage.h"
#include "document/layers/TransformSampling.h"
#include "document/layers/VectorPaint.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;
using DataStorage::RectSet;

namespace {

int dotsPerMetre(double dpi) { return int(roundHalfAway(dpi * 100.0 / 2.54)); }

} // namespace

// --- Data record -----------------------------------------------------------

TextLayer::sDataHolder::sDataHolder() : dpiDevice(1, 1, QImage::Format_ARGB32), document(new QTextDocument())
{
    dpiDevice.setDotsPerMeterX(dotsPerMetre(dpiX));
    dpiDevice.setDotsPerMeterY(dotsPerMetre(dpiY));
    document->documentLayout()->setPaintDevice(&dpiDevice);
}

TextLayer::sDataHolder::sDataHolder(const sDataHolder& o)
    : RefCountedMT(), Tagged(o), aux(o.aux), antialias(o.antialias), boxSize(o.boxSize), angle(o.angle), sx(o.sx),
      sy(o.sy), kx(o.kx), ky(o.ky), px(o.px), py(o.py), dpiX(o.dpiX), dpiY(o.dpiY), dpiDevice(o.dpiDevice),
      document(o.document->clone()), plane(o.plane)
{
    relayout();
    document->setUndoRedoEnabled(o.document->isUndoRedoEnabled());
}

void TextLayer::sDataHolder::relayout()
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->documentLayout()->setPaintDevice(&dpiDevice);
    if (!document->isEmpty())
        document->setDefaultTextOption(document->defaultTextOption());
    document->setUndoRedoEnabled(undo);
}

void TextLayer::sDataHolder::setDpi(double x, double y)
{
    if (x == dpiX && y == dpiY)
        return;
    dpiX = x;
    dpiY = y;
    dpiDevice.setDotsPerMeterX(dotsPerMetre(x));
    dpiDevice.setDotsPerMeterY(dotsPerMetre(y));
    if (!document->isEmpty())
        relayout();
}

QSize TextLayer::sDataHolder::textSize() const
{
    if (boxSize.width() > 0 && boxSize.height() > 0)
        return boxSize;
    const QSizeF s = document->size();
    const int w = int(std::trunc(s.width())), h = int(std::trunc(s.height()));
    if (w > 0 && h > 0)
        return QSize(std::min(w, 16000), std::min(h, 16000));
    return QSize(0, 0);
}

LayerTransform TextLayer::sDataHolder::placement(QPoint origin) const
{
    LayerTransform t;
    t.setParameters(*this);
    const QSize size = textSize();
    t.setup(origin.x(), origin.y(), size.width(), size.height());
    return t;
}

void TextLayer::sDataHolder::renderText(const RectSet& region, QAbstractTextDocumentLayout::PaintContext& context,
                                        RectSet* changed)
{
    const QSize size = textSize();
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0) {
        if (plane.width() > 0 && plane.height() > 0) {
            clearTransparency(plane, plane.rect());
            if (changed)
                *changed = RectSet(plane.rect());
        }
        return;
    }
    const LayerTransform L = placement(QPoint(0, 0));
    const bool identity = hasIdentityParameters(L);
    const Rect F = identity ? Rect(0, 0, w, h) : roundedRect(L.mapRect(DRect{0, 0, double(w), double(h)}));
    RectSet clearSet;
    if (plane.width() > 0 && plane.height() > 0)
        clearSet = RectSet(plane.rect());

    Rect D = F;
    int margin = 0;
    if (!region.isEmpty()) {
        RectSet copy = DataStorage::rectsCopy(region);
        Rect R = DataStorage::rectsBoundingRect(copy);
        if (!identity)
            R = roundedRect(L.mapRect(DRect{double(R.left), double(R.top), double(R.right), double(R.bottom)}));
        D = R.isEmpty() ? R : R.intersected(F);
        if (antialias && D.top > 0) {
            const QTextBlock first = document->firstBlock();
            if (QTextLayout* layout = first.layout())
                for (int i = 0; i < layout->lineCount(); ++i)
                    if (layout->lineAt(i).isValid()) {
                        margin = int(std::trunc(layout->lineAt(i).height()));
                        break;
                    }
        }
    }
    if (D.isEmpty())
        return;
    DataStorage::rectsSubtractRect(clearSet, F);

    // Plane size in whole tiles; a box keeps the plane up to the box's
    // size, and without one a plane up to 1.6 times the text's area is kept.
    const int Fw = F.width(), Fh = F.height(), Pw = plane.width(), Ph = plane.height();
    QSize target = keptPlaneSize(QSize(Fw, Fh), plane.size());
    if (Pw > 0 && Ph > 0 && boxSize.width() > 0 && boxSize.height() > 0) {
        QSize box = boxSize;
        if (!identity) {
            const Rect b = roundedRect(L.mapRect(DRect{0, 0, double(box.width()), double(box.height())}));
            box = QSize(b.width(), b.height());
        }
        target = QSize(roundUpToTile(std::max(Fw, std::min(box.width(), Pw))),
                       roundUpToTile(std::max(Fh, std::min(box.height(), Ph))));
    }
    const PixelPlane old(plane);
    if (resizeVectorPlane(plane, target) && Pw > 0 && Ph > 0) {
        // The pixels inside the text that this call does not draw stay valid.
        RectSet keep(old.rect());
        DataStorage::rectsSubtractRect(keep, D);
        DataStorage::rectsSubtract(keep, clearSet);
        for (const Rect& r : keep.rects)
            DataStorage::copyPlane(plane, old, DataStorage::kAllChannelsMask, r, QPoint(r.left, r.top));
    }
    const ScratchConversion conversion(plane);

    QImage& painted = scratchImage(QSize(D.width(), D.height() + margin), 1);
    QImage& straight = scratchImage(QSize(D.width(), D.height() + margin), 0);
    painted.setDotsPerMeterX(dpiDevice.dotsPerMeterX());
    painted.setDotsPerMeterY(dpiDevice.dotsPerMeterY());
    // A first line taller than the scratch image leaves no rows for a tile:
    // the margin gives way so that every tile keeps at least one row.
    margin = std::min(margin, painted.height() - 1);
    int tileW = std::min(painted.width(), D.width());
    int tileH = std::min(painted.height() - margin, D.height());
    const int columns = (D.width() + tileW - 1) / tileW, rows = (D.height() + tileH - 1) / tileH;
    const bool simple = columns == 1 && rows == 1 && identity;
    const QSizeF docSize = document->size();
    const bool boxClip = !simple && boxSize.width() > 0 && boxSize.height() > 0 &&
                         (boxSize.width() < int(std::trunc(docSize.width())) ||
                          boxSize.height() < int(std::trunc(docSize.height())));
    DAffineTransform inverse;
    invertMatrix(L.forward, inverse);

    context.palette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::black));
    QPainter painter(&painted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias != 0);
    RectSet drawn;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Rect T = Rect(D.left + col * tileW, D.top + row * tileH, D.left + col * tileW + tileW,
                                D.top + row * tileH + tileH)
                               .intersected(D);
            if (T.isEmpty())
                continue;
            if (!simple) {
                DRect rt{double(T.left), double(T.top), double(T.right), double(T.bottom)};
                if (!identity) {
                    DataStorage::Matrix3x3 inv, fwd;
                    for (int i = 0; i < 9; ++i) {
                        inv[size_t(i)] = inverse.m[size_t(i)];
                        fwd[size_t(i)] = L.forward.m[size_t(i)];
                    }
                    const double rect[4] = {rt.left, rt.top, rt.right, rt.bottom};
                    const double limit[4] = {0, 0, double(w), double(h)};
                    double out[4];
                    DataStorage::mapRectBounds(inv, fwd, rect, limit, out);
                    rt = DRect{out[0], out[1], out[2], out[3]};
                }
                if (rt.right > rt.left && rt.bottom > rt.top)
                    rt = DRect{std::max(rt.left, 0.0), std::max(rt.top, 0.0), std::min(rt.right, double(w)),
                               std::min(rt.bottom, double(h))};
                if (!(rt.right > rt.left && rt.bottom > rt.top)) {
                    DataStorage::rectsAdd(clearSet, T);
                    continue;
                }
                const double l = std::floor(rt.left), t = std::floor(rt.top);
                context.clip = QRectF(l, t, std::ceil(rt.right) - l, std::ceil(rt.bottom) - t);
                painter.setTransform(toQTransform(L.forward) * QTransform::fromTranslate(-T.left, margin - T.top));
                if (boxClip)
                    painter.setClipRect(context.clip, Qt::ReplaceClip);
            } else if (T.left != 0 || T.top != 0 || margin != 0) {
                painter.setTransform(QTransform::fromTranslate(-T.left, margin - T.top));
            }
            clearScratchRect(painted.bits() + std::size_t(margin) * std::size_t(painted.bytesPerLine()), T.width(),
                             T.height(), painted.bytesPerLine());
            document->documentLayout()->draw(&painter, context);
            for (int y = 0; y < T.height(); ++y) {
                const QRgb* src = reinterpret_cast<const QRgb*>(painted.constScanLine(y + margin));
                QRgb* dst = reinterpret_cast<QRgb*>(straight.scanLine(y + margin));
                for (int x = 0; x < T.width(); ++x)
                    dst[x] = qUnpremultiply(src[x]);
            }
            writeScratchTile(plane, T, straight.constScanLine(margin), straight.bytesPerLine(), conversion);
            DataStorage::rectsAdd(drawn, T);
        }
    }
    painter.end();
    settlePaintedPlane(plane, drawn, clearSet, changed);
}

// --- Layer -----------------------------------------------------------------

TextLayer::TextLayer() { setObjectKind("TextLayer"); }

TextLayer::TextLayer(const TextLayer& other) : Layer(other), m_holder(other.m_holder) {}

Scriptable* TextLayer::clone() const { return new TextLayer(*this); }

void TextLayer::setHolder(const sDataHolder::ptr_t& holder)
{
    m_holder = holder;
    invalidatePixels();
}

TextLayer::sDataHolder* TextLayer::detachedHolder() { return detachedRecord(m_holder); }

const PixelPlane& TextLayer::plane() const { return m_holder ? m_holder->plane : Layer::plane(); }

void TextLayer::move(QPoint delta, QSize, RenderCache*, std::uint32_t) { shiftOffset(delta); }

LayerTransform TextLayer::transform(RenderCache*, bool withOffset) const
{
    LayerTransform t;
    // A layer without a record is an empty text: the null placement.
    if (!m_holder)
        return t;
    return m_holder->placement(withOffset ? offset() : QPoint());
}

void TextLayer::updateBounds(const Rect* changedRect) { updateVectorBounds(*this, plane(), changedRect); }

void TextLayer::accept(LayerVisitor& visitor) { visitor.visitText(this); }

void TextLayer::render(const Layer& source, const LayerTransform& record, QSize, RenderCache* renderCache,
                       std::uint32_t, DataStorage::ProgressData*)
{
    if (record.isNull() || !m_holder)
        return;
    RenderCache local;
    RenderCache& cache = renderCache ? *renderCache : local;
    const auto* q = qobject_cast<const TextLayer*>(&source);
    if (!q || !q->m_holder)
        return;
    const LayerTransform S = source.transform(&cache, true);
    const DAffineTransform M =
        S.forward * translationMatrix(-record.rect.left, -record.rect.top) * record.forward;
    if (!matrixIsFinite(M))
        return;
    const DRect B = mapRectBounds(M, DRect{0, 0, double(S.rect.width()), double(S.rect.height())});
    const QPoint newOffset(int(std::floor(B.left)), int(std::floor(B.top)));
    invalidatePixels();
    const sDataHolder& from = *q->m_holder;
    sDataHolder& to = *detachedHolder();
    const double eps = kTransformEps;
    const bool noShearOrPerspective = std::fabs(record.kx) <= eps && std::fabs(record.ky) <= eps &&
                                      std::fabs(record.px) <= eps && std::fabs(record.py) <= eps;
    double dpi = 0;
    const bool haveDpi = requestedResolution(cache, dpi);
    if (haveDpi && std::fabs(dpi - to.dpiY) > eps && std::fabs(record.angle) <= 1e-6f && noShearOrPerspective) {
        to.setDpi(dpi, dpi);
    } else if (std::fabs(record.sx - 1) <= eps && std::fabs(record.sy - 1) <= eps && noShearOrPerspective) {
        to.angle = from.angle + record.angle;
        to.sx = from.sx * record.sx;
        to.sy = from.sy * record.sy;
        to.kx = from.kx + record.kx;
        to.ky = from.ky + record.ky;
        to.px = from.px;
        to.py = from.py;
    } else {
        const DAffineTransform N = translationMatrix(S.cx, S.cy) * M;
        TransformParams params;
        params.tx = params.ty = params.angle = 0;
        LayerTransform::decompose(params, N);
        to.angle = float(params.angle);
        to.sx = params.sx;
        to.sy = params.sy;
        to.kx = params.kx;
        to.ky = params.ky;
        to.px = params.px;
        to.py = params.py;
    }
    setOffset(newOffset);
    QAbstractTextDocumentLayout::PaintContext context;
    to.renderText(RectSet(), context, nullptr);
}

void TextLayer::validate(const DocumentData& document, bool onlyIfChanged)
{
    validateBase(document, onlyIfChanged);
    if (onlyIfChanged || !m_holder)
        return;
    // Only a change of type or profile keeps the pixels: new channels are
    // drawn again.
    const bool sameChannels = m_holder->plane.channelMask(DataStorage::kPyramidChannelsMask) == document.format();
    PixelPlane fresh;
    if (!planeInDocumentFormat(m_holder->plane, document, fresh, sameChannels))
        return;
    invalidatePixels();
    sDataHolder& h = *detachedHolder();
    h.plane.swap(fresh);
    if (!sameChannels) {
        QAbstractTextDocumentLayout::PaintContext context;
        h.renderText(RectSet(), context, nullptr);
    }
}

} // namespace Document
} // namespace Zelto
