#pragma once
// What a viewport draws: image sources and decorations behind one interface,
// asked once per frame what they dirty and then told to paint; clip regions
// drawn into the depth buffer; and the matrix helpers they share.

#include "datastorage/Rect.h"
#include "document/layers/LayerTransform.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {

using Document::DAffineTransform;
using Document::DRect;

struct DPoint
{
    double x = 0, y = 0;
};

class FastViewport;
class GPUWidget;

namespace AffineTransform {
// Bounding box of the four mapped corners; true when the matrix is projective
// in x or y (the box is then only an estimate of the mapped area).
bool MapRectBounds(const DAffineTransform& m, const DRect& r, DRect& out);
void MapIntRectBounds(const DAffineTransform& m, const Zelto::Detail::RectT<int>& r, DRect& out);
// Whole pixels covered by the mapped rectangle, at least one.
void MapRectPixelBounds(const DAffineTransform& m, const DRect& r, Zelto::Detail::RectT<int>& out);
// Length of the mapped unit step along x.
double UnitScale(const DAffineTransform& m);
// The inverse through the adjugate; false (and out untouched) when singular.
bool Invert(const DAffineTransform& m, DAffineTransform& out);
DPoint Map(const DAffineTransform& m, const DPoint& p);
}  // namespace AffineTransform

// Rounds half away from zero.
inline double RoundHalfAway(double v)
{
    return double(int64_t(v + (v < 0 ? -0.5 : 0.5)));
}
inline bool IsEmpty(const DRect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}
bool RectsIntersect(const DataStorage::RectSet& set, const Zelto::Detail::RectT<int>& r);
DataStorage::Rect BoundingRect(const DataStorage::RectSet& set);

// A clip region of a draw item: a rectangle under a transform plus shapes
// drawn into the depth buffer. Inclusive clippers keep what lies inside.
class ClipperItem : public QObject
{
    Q_OBJECT
public:
    // Something that can draw itself into the depth mask.
    class Shape
    {
    public:
        virtual ~Shape() = default;
        virtual void Refresh(const DAffineTransform& t) = 0;
        virtual void DrawMask(GPUWidget& widget) = 0;
    };
    static constexpr uint32_t Inclusive = 1, MappedStale = 4, ShapesStale = 8, PartialDraw = 0x400;

    ClipperItem() = default;
    virtual void GetBounds(Zelto::Detail::RectT<int>& bounds, const Zelto::Detail::RectT<int>& clip);
    virtual void DrawMask(FastViewport& viewport, const DataStorage::RectSet& rects);
    DRect GetMappedRect();

    uint32_t flags = MappedStale | ShapesStale;
    DRect clipRect;
    DRect mappedRect;
    DAffineTransform transform;
    std::vector<std::unique_ptr<Shape>> shapes;

signals:
    void Invalidate();
};

class DrawItemGPU
{
public:
    DrawItemGPU() = default;
    DrawItemGPU(const DrawItemGPU&) = delete;
    DrawItemGPU& operator=(const DrawItemGPU&) = delete;
    virtual ~DrawItemGPU() = default;
    virtual bool PrepareDraw(FastViewport& viewport, DataStorage::RectSet& dirty, const Zelto::Detail::RectT<int>& clip,
                             bool tick, int* repaintRequests) = 0;
    virtual bool NeedsPaint(const DataStorage::RectSet& dirty) = 0;
    virtual void Paint(FastViewport& viewport, const DataStorage::RectSet& dirty) = 0;
    virtual bool HasGPUResources() = 0;
    virtual void CleanupGPU(FastViewport& viewport) = 0;
    virtual ClipperItem* GetClipper() = 0;
};

// An image source of a viewport.
class DrawItemWO : public DrawItemGPU
{
public:
    virtual QObject* GetSource() = 0;
    virtual DPoint GetOffset() = 0;
    virtual void SetOffset(const DPoint& offset) = 0;
    virtual int GetType() = 0;
    virtual void SetType(int kind) = 0;
    virtual float GetOpacity() = 0;
    virtual void SetOpacity(float opacity) = 0;
    virtual bool IsVisible() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual uint32_t GetChannels() = 0;
    virtual void SetChannels(uint32_t mask) = 0;
    virtual bool IsProfileIndependent() = 0;
    virtual void Invalidate(int stamp) = 0;
    virtual void InvalidateRegion(int stamp) = 0;
};

}  // namespace GPU
}  // namespace Zelto
