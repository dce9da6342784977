#pragma once
// An image source of a viewport: picks the pyramid level for the zoom, keeps
// that level's tiles current through a texture grid and draws them with the
// tile program of its source kind.

#include "datastorage/DataPyramid.h"
#include "gpu/DrawItem.h"
#include "gpu/TextureGrid.h"

namespace Zelto {
namespace GPU {

class VirtualImage : public DrawItemWO
{
public:
    VirtualImage(FastViewport* viewport, DataStorage::DataPyramid* pyramid, const DPoint& offset, int kind,
                 float opacity);

    bool PrepareDraw(FastViewport& viewport, DataStorage::RectSet& dirty, const Zelto::Detail::RectT<int>& clip,
                     bool tick, int* repaintRequests) override;
    bool NeedsPaint(const DataStorage::RectSet& dirty) override;
    void Paint(FastViewport& viewport, const DataStorage::RectSet& dirty) override;
    bool HasGPUResources() override { return m_grid.HasTextures(); }
    void CleanupGPU(FastViewport&) override { m_grid.ReleaseTextures(); }
    ClipperItem* GetClipper() override { return nullptr; }
    QObject* GetSource() override { return m_pyramid; }
    DPoint GetOffset() override { return m_offset; }
    void SetOffset(const DPoint& offset) override;
    int GetType() override { return m_kind; }
    void SetType(int kind) override;
    float GetOpacity() override { return m_opacity; }
    void SetOpacity(float opacity) override { m_opacity = opacity; }
    bool IsVisible() override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    uint32_t GetChannels() override { return m_channels; }
    void SetChannels(uint32_t mask) override { m_channels = mask; }
    bool IsProfileIndependent() override { return m_grid.IsProfileIndependent(); }
    void Invalidate(int stamp) override { m_grid.Invalidate(uint32_t(stamp)); }
    void InvalidateRegion(int stamp) override { m_grid.InvalidateRegion(uint32_t(stamp)); }

    const Zelto::Detail::RectT<int>& DrawnRect() const { return m_drawnRect; }
    cTextureGrid& Grid() { return m_grid; }

private:
    void checkBaseOffset();

    DataStorage::DataPyramid* m_pyramid;
    uint32_t m_channels = 0;
    DPoint m_offset;
    int m_kind;
    float m_opacity;
    cTextureGrid m_grid;
    bool m_visible = true;
    Zelto::Detail::RectT<int> m_drawnRect;
};

// Draws the uploaded grid tiles that meet dirty with the tile program of a
// source kind (or image draw mode); marks them drawn.
void DrawGridWithProgram(FastViewport& viewport, cTextureGrid& grid, int kind, float opacity,
                         const DataStorage::RectSet& dirty);

}  // namespace GPU
}  // namespace Zelto
