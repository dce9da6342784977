#pragma once
// What the workspace asks of text-on-path layers (layer kind 7) when it
// opens a document and when it brings their pixels up to date. The layer
// kind registers its implementation; while none is registered such layers
// are opened as they are, unbound and not rendered.

#include "datastorage/Rect.h"
#include "document/layers/Layer.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

class TextOnPathOperations
{
public:
    virtual ~TextOnPathOperations() = default;

    // Whether the layer has a data record at all.
    virtual bool hasHolder(const Layer& layer) const = 0;
    // The shapes layer whose first shape gives the line; 0: the layer's own line.
    virtual std::uint32_t pathLayerId(const Layer& layer) const = 0;
    // The text keeps its own line and forgets the shapes layer.
    virtual void clearPathLayer(Layer& layer) = 0;
    // Binds the text to the shapes layer with the line's points in document
    // coordinates and brings the layout up to date.
    virtual void setPath(Layer& layer, std::uint32_t pathLayerId, const std::vector<QPointF>& points,
                         RenderCache& cache) = 0;
    // The rendered pixels are out of date.
    virtual bool isChanged(const Layer& layer) const = 0;
    // Moves the layer's offset to where the placed text needs it.
    virtual void syncPlacement(Layer& layer, RenderCache& cache) = 0;
    // Renders the placed text into the layer's plane; newArea receives the
    // plane areas drawn, in plane coordinates.
    virtual void renderText(Layer& layer, QSize canvas, QPoint layerOffset, RenderCache& cache,
                            DataStorage::RectSet& newArea) = 0;
};

// The registered implementation (null: none). The registry keeps a plain
// pointer: the implementation lives as long as the program.
void setTextOnPathOperations(TextOnPathOperations* operations);
TextOnPathOperations* textOnPathOperations();

} // namespace Document
} // namespace Zelto
