#pragma once
// Vector overlays a viewport draws above its images: numbered shapes (dots,
// lines, areas, pies, images) in image coordinates with one shared
// image-to-view transform, ordered among a viewport's decorations by z.

#include "datastorage/DataPyramid.h"
#include "datastorage/Rect.h"
#include "gpu/TextureGrid.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {

class FastViewport;
class GPUWidget;

struct DPoint
{
    double x = 0, y = 0;
};

class Decoration : public QObject
{
    Q_OBJECT
public:
    enum ShapeKind { Dots, Line, Lines, Area, Pie, Image };
    // The style a shape copies from its decoration when it is added.
    struct DrawStyle
    {
        int drawMode = 2;
        float opacity = 1;
        QColor colour = Qt::black;
        uint32_t stipple = 0x1FFFF;
        double width = 1.0;
    };
    struct Shape
    {
        ShapeKind kind = Dots;
        int id = 0;
        bool visible = true;
        DrawStyle style;
        int fill = 0;  // areas and pies: 0 outline, else filled
        std::vector<DPoint> points;
        // Pies: centre in points[0]; radius, aspect and angles.
        double radius = 0, aspect = 1, startAngle = 0, endAngle = 0;
        // Images: the pyramid shown and where its level 0 sits.
        DataStorage::DataPyramid* pyramid = nullptr;
        DPoint offset;
        std::unique_ptr<cTextureGrid> grid;
    };

    Decoration();
    ~Decoration() override;

    // Starts over: no shapes, the given default style and z-order. The
    // viewports that hold the decoration keep holding it.
    void Reset(int drawMode, bool visible, int zOrder, float opacity);
    void SetColor(const QColor& c) { m_style.colour = c; }
    void SetOpacity(float o) { m_style.opacity = o; }
    void SetStipple(uint32_t s) { m_style.stipple = s; }
    void SetVisible(bool v);
    bool IsVisible() const { return m_visible; }
    int ZOrder() const { return m_z; }
    void SetTransform(const DAffineTransform& t) { m_transform = t; }
    const DAffineTransform& Transform() const { return m_transform; }

    void AddDots(const DPoint* points, size_t count, bool visible, int id);
    void AddLine(bool visible, int id, double x1, double y1, double x2, double y2);
    void AddLines(const DPoint* points, size_t count, bool visible, int id);
    void AddArea(int kind, bool visible, int id, double left, double top, double right, double bottom);
    void AddPie(const DPoint& centre, int kind, bool visible, int id, double radius, double aspect,
                double startAngle, double endAngle);
    void AddImage(DataStorage::DataPyramid& pyramid, const DPoint& offset, bool visible, int id);
    void SetShapeVisible(int id, bool visible);
    size_t ShapeCount() const { return m_shapes.size(); }

    // Called by the viewport.
    bool IsConnected() const { return !m_viewports.empty(); }
    void Paint(GPUWidget& widget, const DAffineTransform& imageToView);
    void CleanupGPU();

signals:
    void Repaint();

private:
    friend class FastViewport;
    Shape& add(ShapeKind kind, bool visible, int id);
    void changed();

    int m_z = 0;
    bool m_visible = true;
    DrawStyle m_style;
    DAffineTransform m_transform;
    std::vector<std::unique_ptr<Shape>> m_shapes;
    std::vector<FastViewport*> m_viewports;
};

}  // namespace GPU
}  // namespace Zelto
