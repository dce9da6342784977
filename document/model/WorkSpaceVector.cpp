// Vector layers when opening: text on a path is bound to the outline of the
// shapes layer it follows and rendered before its version becomes current.

#include "document/model/WorkSpace.h"

#include "document/model/BufferMgr.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextOnPathSeam.h"

namespace Zelto {
namespace Document {

namespace {

// Flattening tolerance of the outline a text follows, in pixels.
constexpr double kPathFlatness = 0.5;

TextOnPathOperations* g_textOnPath = nullptr;

// The first shape of the layer as one line in document coordinates.
std::vector<QPointF> firstShapeLine(const ShapesLayer& shapes, RenderCache& cache)
{
    std::vector<QPointF> line;
    const ShapesLayer::sDataHolder::ptr_t& data = shapes.data();
    if (!data || !data->shapes || data->shapes->elements.empty())
        return line;
    std::vector<std::vector<QPointF>> polylines;
    data->shapes->elements.front()->flatten(polylines, kPathFlatness);
    const DAffineTransform m = shapes.transform(&cache, true).forward;
    for (const std::vector<QPointF>& polyline : polylines)
        for (const QPointF& p : polyline) {
            double x, y;
            m.map(p.x(), p.y(), x, y);
            line.emplace_back(x, y);
        }
    return line;
}

} // namespace

void setTextOnPathOperations(TextOnPathOperations* operations)
{
    g_textOnPath = operations;
}

TextOnPathOperations* textOnPathOperations()
{
    return g_textOnPath;
}

void WorkSpace::bindTextOnPath(const std::vector<Layer*>& layers)
{
    TextOnPathOperations* ops = g_textOnPath;
    if (!ops || !m_document)
        return;
    for (Layer* layer : layers) {
        RenderCache cache;
        if (const std::uint32_t pathId = ops->pathLayerId(*layer)) {
            const Layer::ptr_t* found = m_document->findLayer(pathId);
            const ShapesLayer* shapes = found ? qobject_cast<const ShapesLayer*>(found->get()) : nullptr;
            if (shapes)
                ops->setPath(*layer, pathId, firstShapeLine(*shapes, cache), cache);
            else
                ops->clearPathLayer(*layer);
        }
        renderTextOnPath(*layer, cache, false);
    }
}

void WorkSpace::renderTextOnPath(Layer& layer, RenderCache& cache, bool notify)
{
    TextOnPathOperations* ops = g_textOnPath;
    if (!ops || !ops->hasHolder(layer) || !ops->isChanged(layer))
        return;
    DataStorage::RectSet dirty;
    const Rect before = layer.contentBounds();
    if (!before.isEmpty())
        DataStorage::rectsAdd(dirty, before.translated(layer.offset().x(), layer.offset().y()));
    ops->syncPlacement(layer, cache);
    DataStorage::RectSet drawn;
    ops->renderText(layer, m_document ? m_document->size() : QSize(), layer.offset(), cache, drawn);
    // The placement may have moved the layer: the new area sits at its new offset.
    for (const Rect& r : drawn.rects)
        DataStorage::rectsAdd(dirty, r.translated(layer.offset().x(), layer.offset().y()));
    invalidateLayerRegion(layer.id(), dirty, true);
    if (notify)
        notifyChanges(Changes::Content);
}

} // namespace Document
} // namespace Zelto
