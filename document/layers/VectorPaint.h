#pragma once
// What the vector kinds (shapes, text, text on path) share: placement
// helpers, the sizing of their planes in whole tiles, the pens and brush of
// a shape style, and the painting of a styled outline tile by tile on the
// thread's scratch image into a layer plane.

#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerTransform.h"
#include "document/layers/ShapeStyle.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QTransform>

namespace Zelto {
namespace DataStorage {
struct RectSet;
}
namespace Document {

class DocumentData;

inline int roundUpToTile(int v) { return (v + 63) & ~63; }

QTransform toQTransform(const DAffineTransform& m);

// Each coordinate rounded half away from zero.
Rect roundedRect(const DRect& r);

// The record's rotation, scale, shear and perspective are the identity's.
bool hasIdentityParameters(const LayerTransform& l);

// The plane size for an area of need: the current size is kept while it is
// larger on both sides and less than 1.6 times the area, so small edits do
// not reallocate; whole 64-pixel tiles.
QSize keptPlaneSize(QSize need, QSize current);

// Replaces the plane by a blank one of the size, keeping its channel set,
// element type and profile (8-bit RGB with transparency for a plane that
// has none); false when the size is already that.
bool resizeVectorPlane(DataStorage::PixelPlane& plane, QSize size);

// The record a writer may change: copied first when another version holds
// it; null without one.
template <class Record>
Record* detachedRecord(RefPtr<Record>& slot)
{
    if (slot && slot->refCount() >= 2)
        slot = RefPtr<Record>(new Record(*slot));
    return slot.get();
}

// Content bounds from the plane's transparency; empty without a plane.
void updateVectorBounds(Layer& layer, const DataStorage::PixelPlane& plane, const Rect* changedRect);

// The plane in the document's channel set, element type and profile, its
// pixels converted when convertPixels is set (else blank); false, and
// nothing made, when it already is in that format.
bool planeInDocumentFormat(const DataStorage::PixelPlane& plane, const DocumentData& document,
                           DataStorage::PixelPlane& out, bool convertPixels);

// The resolution a caller asks the vector layers to lay their text out at:
// the first double of the render cache's "DPI" buffer, when there is one.
bool requestedResolution(RenderCache& cache, double& dpi);

// Fill and stroke tools of a style: the stroke goes on the second pen for a
// gradient fill, whose coverage is painted in white.
struct StyledPaint
{
    QPen mainPen{Qt::NoPen};
    QPen secondPen{Qt::NoPen};
    QBrush brush{Qt::NoBrush};
};
StyledPaint styledPaint(const ShapeStyle& style);

// Neither a visible fill nor a stroke.
bool styleDrawsNothing(const ShapeStyle& style);

// The end of a tiled paint: changed (optional) becomes the painted and the
// cleared areas; then every cleared pixel that was not painted again ends
// transparent.
void settlePaintedPlane(DataStorage::PixelPlane& plane, const DataStorage::RectSet& painted,
                        DataStorage::RectSet& cleared, DataStorage::RectSet* changed);

// One styled outline to paint into a plane. The outline's box with stroke
// is (0, 0, width, height) in path coordinates; placement (null for the
// identity) maps it into the plane.
struct OutlineJob
{
    const QPainterPath* path = nullptr;
    const ShapeStyle* style = nullptr;
    int width = 0;
    int height = 0;
    const LayerTransform* placement = nullptr;
    int margin = 0; // the stroke's reach beyond the outline
    bool antialias = true;
    QSize canvas;   // for a gradient fixed to the document
    QPoint offset;  // the layer's
};

// Paints the outline with its fill and stroke, sizing the plane in whole
// tiles; tiles the outline does not reach are only cleared, and every pixel
// outside the painted tiles ends transparent. changed (optional) receives
// the plane areas painted or cleared.
void paintOutline(const OutlineJob& job, DataStorage::PixelPlane& plane, RenderCache& cache,
                  DataStorage::RectSet* changed);

} // namespace Document
} // namespace Zelto
