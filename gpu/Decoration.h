#pragma once
// Vector overlays a viewport draws above its images: numbered shapes (dots,
// lines, areas, pies, images) in image coordinates with one shared
// image-to-view transform, ordered among a viewport's decorations by z. Each
// frame a decoration reports the view area it claimed and claims now, in
// 8-pixel cells, so that a moving overlay repaints only where it was and is.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "gpu/DrawItem.h"
#include "gpu/SelectionOutline.h"
#include "gpu/TextureGrid.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {

class Decoration;

// Draw modes: 1 pattern mask (images), 2 and 7 plain colour (images with an
// opacity), 3 alpha as grey, 4 alpha levels, 5 and 6 alpha tint (images),
// 8 animated outline, 9 contrast.
class cDecoShape
{
public:
    cDecoShape(Decoration* owner, int id, bool visible);
    virtual ~cDecoShape() = default;
    virtual int Type() const = 0;
    virtual DRect Bounds() const = 0;
    virtual void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const = 0;
    virtual void UpdateView() = 0;
    virtual void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) = 0;
    virtual bool MonitorProfileChanged() { return false; }
    virtual bool HasGPUResources() { return false; }
    virtual void CleanupGPU(FastViewport&) {}

    // The colour with its alpha scaled by the opacity.
    QColor DrawColour() const;
    bool IsHandle() const { return visible && id < 0; }

    Decoration* owner;
    int id;
    bool visible;
    int drawMode;
    float opacity;
    QColor colour;
    uint32_t stipple;
    double width;

protected:
    // A point mapped through the owner's transform, rounded half away from zero.
    void mapRounded(const DPoint& p, float* out) const;
    DRect pointBounds(const std::vector<DPoint>& points) const;
};

class cShapeDots : public cDecoShape
{
public:
    cShapeDots(Decoration* owner, int id, bool visible, const DPoint* points, size_t count);
    int Type() const override { return 1; }
    DRect Bounds() const override;
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void UpdateView() override;
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    std::vector<DPoint> points;
    std::vector<float> view;
};

class cShapeLine : public cDecoShape
{
public:
    cShapeLine(Decoration* owner, int id, bool visible, double x1, double y1, double x2, double y2);
    int Type() const override { return 2; }
    DRect Bounds() const override;
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void UpdateView() override;
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    double x1, y1, x2, y2;
    float view[4] = {};
};

class cShapeLines : public cShapeDots
{
public:
    using cShapeDots::cShapeDots;
    int Type() const override { return 3; }
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
};

class cShapeArea : public cDecoShape
{
public:
    cShapeArea(Decoration* owner, int id, bool visible, int kind, double left, double top, double right, double bottom);
    int Type() const override { return 5; }
    DRect Bounds() const override;
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void UpdateView() override;
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    void Set(int kind, double left, double top, double right, double bottom);
    int kind;
    DRect rect;
    float view[10] = {};
};

class cShapePie : public cDecoShape
{
public:
    cShapePie(Decoration* owner, int id, bool visible, const DPoint& centre, int kind, double radius, double aspect,
              double startAngle, double endAngle);
    int Type() const override { return 6; }
    DRect Bounds() const override;
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void UpdateView() override;
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    static constexpr int kMaxPoints = 252;
    int kind;
    DPoint centre;
    double radius, aspect, startAngle, endAngle;
    float viewCentre[2] = {};
    float view[kMaxPoints * 2] = {};
    uint64_t viewCount = 0;
};

class cShapeImage : public cDecoShape
{
public:
    cShapeImage(Decoration* owner, int id, bool visible, const DataStorage::PixelPlane& plane,
                const Zelto::Detail::RectT<int>& rect, const DPoint& offset);
    cShapeImage(Decoration* owner, int id, bool visible, DataStorage::DataPyramid& source,
                const Zelto::Detail::RectT<int>& rect, const DPoint& offset);
    int Type() const override { return 7; }
    DRect Bounds() const override;
    void HitTest(const DPoint& p, unsigned mode, std::vector<int>& ids) const override;
    void UpdateView() override {}
    void Draw(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    bool MonitorProfileChanged() override;
    bool HasGPUResources() override { return m_grid.HasTextures(); }
    void CleanupGPU(FastViewport&) override { m_grid.ReleaseTextures(); }

    void SetImage(const DataStorage::PixelPlane& plane, const Zelto::Detail::RectT<int>& rect, const DPoint& offset);
    void SetImage(DataStorage::DataPyramid& source, const Zelto::Detail::RectT<int>& rect, const DPoint& offset);
    bool PrepareDraw(FastViewport& viewport, DataStorage::RectSet& dirty, const Zelto::Detail::RectT<int>& clip);
    bool IsEmptyContent() const;
    const SelectionOutline& Outline() const { return m_outline; }

private:
    void newStamp();
    void setImage(const DataStorage::PixelPlane* plane, DataStorage::DataPyramid* source,
                  const Zelto::Detail::RectT<int>& rect, const DPoint& offset, bool fresh);

    DataStorage::DataPyramid m_display;
    bool m_preparing = true;
    DPoint m_size;
    DPoint m_offset;
    cTextureGrid m_grid;
    SelectionOutline m_outline;
};

class Decoration : public QObject, public DrawItemGPU
{
    Q_OBJECT
public:
    // State flags.
    static constexpr uint32_t Connected = 1, BoundsUnsettled = 2, Batching = 4, Visible = 8, Showing = 16,
                              BoundsStale = 32, GeometryStale = 64;

    Decoration();
    ~Decoration() override;

    // Starts over: no shapes, the given default style and z-order, the
    // identity transform. A viewport that holds the decoration keeps it.
    void Reset(int drawMode, bool visible, int zOrder, float opacity);
    void SetColor(const QColor& c) { m_colour = c; }
    void SetOpacity(float o) { m_opacity = o; }

    void AddDots(const DPoint* points, size_t count, bool visible, int id);
    void AddLine(bool visible, int id, double x1, double y1, double x2, double y2);
    void AddLines(const DPoint* points, size_t count, bool visible, int id);
    void AddArea(int kind, bool visible, int id, double left, double top, double right, double bottom);
    void AddPie(const DPoint& centre, int kind, bool visible, int id, double radius, double aspect, double startAngle,
                double endAngle);
    void AddImage(const DataStorage::PixelPlane& plane, const Zelto::Detail::RectT<int>& rect, const DPoint& offset,
                  bool visible, int id);
    void AddImage(DataStorage::DataPyramid& pyramid, const Zelto::Detail::RectT<int>& rect, const DPoint& offset,
                  bool visible, int id);

    void SetShapeVisible(int id, bool visible);
    void SetShapeDrawMode(int id, int mode);
    void SetShapeOpacity(int id, float opacity);
    void SetShapeColor(int id, const QColor& colour);
    void SetShapeStipple(int id, unsigned stipple);
    void SetLine(int id, double x1, double y1, double x2, double y2);
    void SetLines(int id, const DPoint* points, size_t count);
    void SetArea(int id, int kind, double left, double top, double right, double bottom);
    void SetPie(int id, const DPoint& centre, int kind, double radius, double aspect, double startAngle, double endAngle);
    void SetImage(int id, const DataStorage::PixelPlane& plane, const Zelto::Detail::RectT<int>& rect,
                  const DPoint& offset);
    void SetImage(int id, DataStorage::DataPyramid& pyramid, const Zelto::Detail::RectT<int>& rect,
                  const DPoint& offset);

    void BeginUpdate();
    void EndUpdate();
    void UpdateBounds();
    void SetVisible(bool visible);
    bool IsVisible() const { return m_state & Visible; }
    bool IsShowing() const { return m_state & Showing; }
    int ZOrder() const { return m_z; }
    DRect GetViewBounds();
    DRect GetImageBounds() const { return m_imageBounds; }
    const DAffineTransform& Transform() const { return m_transform; }
    // Ids of the handles under a view point, in the order they were added.
    // Mode 0 tests the inside of areas and pies, other modes their border.
    std::vector<int> HitTest(const DPoint& viewPoint, unsigned mode);
    uint32_t State() const { return m_state; }
    const Zelto::Detail::RectT<int>& DrawnArea() const { return m_drawn; }
    size_t ShapeCount() const { return m_shapes.size(); }
    cDecoShape* Shape(size_t i) { return m_shapes[i].get(); }

    // Services for the viewport.
    bool IsConnected() const { return m_state & Connected; }
    void SetConnected(bool connected);
    bool OnMonitorProfileChanged();

    bool PrepareDraw(FastViewport& viewport, DataStorage::RectSet& dirty, const Zelto::Detail::RectT<int>& clip,
                     bool tick, int* repaintRequests) override;
    bool NeedsPaint(const DataStorage::RectSet& dirty) override;
    void Paint(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    bool HasGPUResources() override;
    void CleanupGPU(FastViewport& viewport) override;
    ClipperItem* GetClipper() override { return m_clipper; }

signals:
    void Repaint(bool full);

public slots:
    void SetTransform(const Zelto::GPU::DAffineTransform& transform);
    void ClipperDestroyed(QObject* object);
    void ClipperItemUpdated();

private:
    template <class S>
    S* findShape(int id);
    cDecoShape* findAny(int id);
    void recomputeShowing();
    void recomputeImageBounds();
    void geometryChanged() { m_state |= BoundsStale | GeometryStale; }

    uint32_t m_state = Visible | BoundsStale | GeometryStale;
    int m_z = 0;
    DRect m_imageBounds;
    DRect m_viewBounds;
    DAffineTransform m_transform;
    std::vector<std::unique_ptr<cDecoShape>> m_shapes;
    int m_drawMode = 2;
    float m_opacity = 1.0f;
    QColor m_colour = Qt::black;
    uint32_t m_stipple = 0x1FFFF;
    double m_width = 1.0;
    Zelto::Detail::RectT<int> m_drawn;
    ClipperItem* m_clipper = nullptr;

    friend class cDecoShape;
};

}  // namespace GPU
}  // namespace Zelto
