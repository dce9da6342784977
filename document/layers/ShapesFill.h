#pragma once
// Gradient fills of shapes and text-on-path layers: the rasteriser leaves
// coverage (fill in the layer plane's transparency, stroke in a cached
// stroke plane); this turns it into the gradient's colours with the stroke
// laid over them. Rendered gradients and the stroke plane are kept in the
// render cache and rebuilt only when their inputs change.

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelPlane.h"
#include "document/layers/Layer.h"
#include "document/layers/ShapeStyle.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace Zelto {
namespace Document {
namespace Private {

struct sShapesLayerFillCache : RefCountedMT
{
    sShapesLayerFillCache();
    DataStorage::Gradient gradients[2];
    GradientSettings settings[2];
    bool rendered[2] = {false, false};
    DataStorage::PixelPlane gradientPlanes[2];
    DataStorage::PixelPlane strokePlane;
    DataStorage::ColorExchange strokeColor;
    // How many times a gradient plane was rendered (for tests and tuning).
    int gradientRenders = 0;
    int strokeFills = 0;
};

} // namespace Private

// The render cache's fill cache, created when absent and create is set.
Private::sShapesLayerFillCache* fillCache(RenderCache& cache, bool create);

// Copies one 8-bit component of the painted image (pixel (0, 0) at
// rect's corner) into channel id of the plane over rect.
void copyImageComponent(DataStorage::PixelPlane& plane, std::uint32_t id, const QImage& image, const Rect& rect,
                        int byteOffset, int pixelStep);

// For a gradient fill: the plane's transparency as fill coverage and, with
// the stroke on, the cached stroke plane (filled with the stroke colour)
// whose transparency takes the stroke coverage. Both null otherwise.
void prepareFillCoverage(const ShapeStyle& style, RenderCache& cache, DataStorage::PixelPlane& plane,
                         DataStorage::DataChannel** fillCoverage, DataStorage::PixelPlane** strokePlane);

// Gradient colours where the fill covers, coverage times the gradient's
// transparency, then the stroke over the result.
void composeGradientFill(QSize document, QPoint offset, const ShapeStyle& style, RenderCache& cache,
                         DataStorage::PixelPlane* strokePlane, DataStorage::PixelPlane& plane);

} // namespace Document
} // namespace Zelto
