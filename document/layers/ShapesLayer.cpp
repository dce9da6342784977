#include "document/layers/ShapesLayer.h"

#include "document/model/BufferMgr.h"
#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/TransformSampling.h"
#include "document/layers/VectorPaint.h"

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;
using DataStorage::RectSet;

namespace {
ShapesLayer::PanelFactory g_panelFactory = nullptr;
} // namespace

void ShapesLayer::setAutomationUIFactory(PanelFactory factory) { g_panelFactory = factory; }

BaseAutomationUI* ShapesLayer::createAutomationUI(Scriptable*) { return g_panelFactory ? g_panelFactory(this) : nullptr; }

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

void ShapesLayer::updateBounds(const Rect* changedRect) { updateVectorBounds(*this, plane(), changedRect); }

void ShapesLayer::accept(LayerVisitor& visitor) { visitor.visitShapes(this); }

void ShapesLayer::move(QPoint delta, QSize canvas, RenderCache* cache, std::uint32_t)
{
    shiftOffset(delta);
    // Colour fills and strokes move with the offset; a gradient fixed to the
    // document lies differently on the moved shapes.
    if (!m_data || m_data->style.fillMode != 2 || m_data->style.alignWithLayer)
        return;
    RenderCache local;
    renderShapes(detachedData(), canvas, offset(), cache ? *cache : local, nullptr);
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
    PixelPlane converted;
    if (planeInDocumentFormat(m_data->plane, document, converted, true))
        detachedData().plane.swap(converted);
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

void ShapesLayer::renderShapes(sDataHolder& data, QSize canvas, QPoint offset, RenderCache& cache, RectSet* changed)
{
    const Rect box = boundsWithStroke(data, cache);
    LayerTransform placement;
    shapesTransform(placement, data, cache, QPoint(0, 0));
    OutlineJob job;
    job.path = &data.shapes->path(cache);
    job.style = &data.style;
    job.width = box.width();
    job.height = box.height();
    job.placement = &placement;
    job.margin = strokeMargin(data);
    job.canvas = canvas;
    job.offset = offset;
    paintOutline(job, data.plane, cache, changed);
}

void ShapesLayer::render(const Layer& source, const LayerTransform& record, QSize canvas, RenderCache* renderCache,
                         std::uint32_t, DataStorage::ProgressData*)
{
    if (record.isNull())
        return;
    RenderCache local;
    RenderCache& cache = renderCache ? *renderCache : local;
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
