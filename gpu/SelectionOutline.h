#pragma once
// The marching outline of a selection: the mask's border traced once into
// contours, laid out in view pixels for the current zoom and visible part as
// at most 50 batches ("pieces") of line geometry, redrawn whole every frame
// so that the dashes keep moving.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "gpu/DrawItem.h"
#include "gpu/MaskOutline.h"
#include "gpu/Texture.h"

#include <vector>

namespace Zelto {
namespace GPU {

class SelectionOutline
{
public:
    using IRect = Zelto::Detail::RectT<int>;
    struct Contour
    {
        int first = 0, count = 0;
        IRect bounds;
    };
    struct Piece
    {
        uint32_t state = 0;  // bit 0 holds geometry, bit 1 drawn
        IRect rect;
        std::vector<float> segments;  // x, y pairs taken two at a time
        std::vector<float> strip;
    };
    static constexpr int kMaxPieces = 50;

    void Invalidate();
    void Clear();
    bool BuildFromPlane(const DataStorage::PixelPlane& plane);
    bool BuildFromPyramid(DataStorage::DataPyramid& pyramid);
    bool BuildFromChannel(const DataStorage::DataChannel* channel);
    void SetContours(const std::vector<sContourPoint>& list, int count);
    void Layout(const IRect& imageRect, const IRect& clip, const DAffineTransform& t);
    bool FlushErased(DataStorage::RectSet& dirty, const IRect& clip);
    bool CollectDirty(DataStorage::RectSet& dirty, const IRect& clip, bool tick);
    DRect Bounds() const;
    // Draws every piece with geometry that meets dirty and marks it drawn.
    void Draw(GPUWidget& widget, cTexture* stripes, const DataStorage::RectSet& dirty);

    bool RebuildNeeded() const { return m_rebuild; }
    int Detail() const { return m_detail; }
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    const std::vector<Contour>& Contours() const { return m_table; }

private:
    bool m_rebuild = true;
    IRect m_laidOut;
    double m_scale[2] = {-1, -1};
    int m_origin[2] = {0, 0};
    std::vector<Contour> m_table;
    std::vector<Piece> m_pieces;
    int m_detail = 0;
    int m_fullCount = 0, m_simplifiedCount = 0;
    std::vector<sContourPoint> m_full, m_simplified;
    DataStorage::RectSet m_erased;
};

// The outline source of a viewport (source kind 8).
class SelectionDI : public DrawItemWO
{
public:
    SelectionDI(FastViewport* viewport, DataStorage::DataPyramid* pyramid, const DPoint& offset);

    bool PrepareDraw(FastViewport& viewport, DataStorage::RectSet& dirty, const Zelto::Detail::RectT<int>& clip,
                     bool tick, int* repaintRequests) override;
    bool NeedsPaint(const DataStorage::RectSet& dirty) override;
    void Paint(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    bool HasGPUResources() override { return false; }
    void CleanupGPU(FastViewport&) override {}
    ClipperItem* GetClipper() override { return nullptr; }
    QObject* GetSource() override { return m_pyramid; }
    DPoint GetOffset() override { return m_offset; }
    void SetOffset(const DPoint& offset) override { m_offset = offset; }
    int GetType() override { return 8; }
    void SetType(int) override {}
    float GetOpacity() override { return 1.0f; }
    void SetOpacity(float) override {}
    bool IsVisible() override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    uint32_t GetChannels() override { return m_channels; }
    void SetChannels(uint32_t mask) override { m_channels = mask; }
    bool IsProfileIndependent() override { return true; }
    void Invalidate(int) override { m_outline.Invalidate(); }
    void InvalidateRegion(int) override { m_outline.Invalidate(); }

    DRect GetOutlineBounds() const { return m_outline.Bounds(); }
    const SelectionOutline& Outline() const { return m_outline; }

private:
    DataStorage::DataPyramid* m_pyramid;
    uint32_t m_channels = 0;
    DPoint m_offset;
    bool m_visible = true;
    bool m_building = true;
    SelectionOutline m_outline;
};

}  // namespace GPU
}  // namespace Zelto
