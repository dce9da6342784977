#include "gpu/VirtualImage.h"

#include "gpu/FastViewport.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"

#include <cmath>

namespace Zelto {
namespace GPU {

using namespace DataStorage;
using IRect = Zelto::Detail::RectT<int>;

VirtualImage::VirtualImage(FastViewport*, DataPyramid* pyramid, const DPoint& offset, int kind, float opacity)
    : m_pyramid(pyramid), m_offset(offset), m_kind(kind), m_opacity(opacity)
{
    if (pyramid->levelCount() > 0)
        m_channels = pyramid->level(0).channelMask(0x1FFFEu);
    checkBaseOffset();
}

void VirtualImage::checkBaseOffset()
{
    const double eps = Document::kTransformEps;
    if (m_kind == 0 && (std::fabs(m_offset.x) > eps || std::fabs(m_offset.y) > eps)) {
        qCCritical(lcGpu, "At base image, offset not allowed\n");
        m_offset = DPoint();
    }
}

void VirtualImage::SetOffset(const DPoint& offset)
{
    m_offset = offset;
    checkBaseOffset();
}

void VirtualImage::SetType(int kind)
{
    m_kind = kind;
    checkBaseOffset();
}

bool VirtualImage::PrepareDraw(FastViewport& viewport, RectSet& dirty, const IRect& clip, bool, int*)
{
    m_drawnRect = IRect();
    if (!m_visible || m_pyramid->levelCount() == 0)
        return false;
    const DRect r = viewport.ViewportRectToImageRect(m_pyramid, true);
    if (IsEmpty(r))
        return false;
    if (!m_grid.Prepare(m_pyramid, m_channels, viewport.MonitorProfile()))
        return false;
    double residual = viewport.GetImageZoom();
    const int L = levelForScale(*m_pyramid, residual);
    const double f = double(1 << L);
    IRect lr(int(std::floor(r.left / f)), int(std::floor(r.top / f)), int(std::ceil(r.right / f)),
             int(std::ceil(r.bottom / f)));
    if (!lr.isEmpty())
        lr = lr.intersected(m_pyramid->level(L).rect());
    if (lr.isEmpty())
        return false;
    const DPoint zoom = viewport.GetImageScale();
    const DPoint origin = viewport.ImageToViewport({0, 0}, m_pyramid);
    DAffineTransform M;
    M.m = {zoom.x * f, 0, 0, 0, zoom.y * f, 0, origin.x, origin.y, 1};
    IRect window(lr.left >> 7, lr.top >> 7, (lr.right + 127) >> 7, (lr.bottom + 127) >> 7);
    window.right = std::max(window.right, window.left + 1);
    window.bottom = std::max(window.bottom, window.top + 1);
    bool minSmooth = false;
    if (residual < 1 && m_pyramid->averaging() != 0)
        minSmooth = !m_pyramid->palette();
    const bool magSmooth = (m_pyramid->averaging() & 2) != 0;
    if (m_grid.Update(window, L, M.m[0], M.m[4], M, minSmooth ? 1 : 0, magSmooth ? 1 : 0, m_kind != 0) > 0)
        viewport.Repaint(1);
    AffineTransform::MapRectPixelBounds(M, DRect{double(lr.left), double(lr.top), double(lr.right), double(lr.bottom)},
                                        m_drawnRect);
    if (!clip.isEmpty())
        m_drawnRect = m_drawnRect.intersected(clip);
    m_grid.CollectUndrawn(dirty, clip);
    return true;
}

bool VirtualImage::NeedsPaint(const RectSet& dirty)
{
    return m_visible && RectsIntersect(dirty, m_drawnRect);
}

void VirtualImage::Paint(FastViewport& viewport, const RectSet& dirty)
{
    DrawGridWithProgram(viewport, m_grid, m_kind, m_opacity, dirty);
}

void DrawGridWithProgram(FastViewport& viewport, cTextureGrid& grid, int kind, float opacity, const RectSet& dirty)
{
    GPUWidget* w = viewport.Host();
    if (!w)
        return;
    using Draw = void (GPUWidget::*)(const float*, const float*, const int*, cTexture*);
    bool begun = false;
    Draw draw = nullptr;
    void (GPUWidget::*end)() = nullptr;
    switch (kind) {
    case 0:
        begun = w->BeginCheckerTiles(viewport.SchemeTexture(FastViewport::SchemeC));
        draw = &GPUWidget::DrawCheckerTile, end = &GPUWidget::EndCheckerTiles;
        break;
    case 1:
        begun = w->BeginPatternMaskTiles(viewport.SchemeTexture(FastViewport::SchemeB), opacity);
        draw = &GPUWidget::DrawPatternMaskTile, end = &GPUWidget::EndPatternMaskTiles;
        break;
    case 2:
    case 7:
        begun = w->BeginOpacityTiles(grid.TextureFormat(), opacity);
        draw = &GPUWidget::DrawOpacityTile, end = &GPUWidget::EndOpacityTiles;
        break;
    case 3:
        begun = w->BeginAlphaGreyTiles();
        draw = &GPUWidget::DrawAlphaGreyTile, end = &GPUWidget::EndAlphaGreyTiles;
        break;
    case 4:
        begun = w->BeginAlphaLevelsTiles();
        draw = &GPUWidget::DrawAlphaLevelsTile, end = &GPUWidget::EndAlphaLevelsTiles;
        break;
    case 5:
    case 6:
        begun = w->BeginAlphaTintTiles(viewport.SchemeTexture(FastViewport::SchemeC), viewport.SelectionColor(),
                                       kind == 6);
        draw = &GPUWidget::DrawAlphaTintTile, end = &GPUWidget::EndAlphaTintTiles;
        break;
    case 9:
        begun = w->BeginAlphaContrastTiles();
        draw = &GPUWidget::DrawAlphaContrastTile, end = &GPUWidget::EndAlphaContrastTiles;
        break;
    default:
        return;
    }
    if (!begun)
        return;
    const float* origin = grid.NodeCount() > 0 ? grid.Node(0).corners[0] : nullptr;
    const float zero[2] = {0, 0};
    for (int i = 0; i < grid.NodeCount(); ++i) {
        cTextureGrid::sNodeInfo& n = grid.Node(i);
        const IRect box(n.box[0], n.box[1], n.box[2], n.box[3]);
        if (!RectsIntersect(dirty, box) || !(n.flags & cTextureGrid::Uploaded) || !n.texture || !n.texture->IsCreated())
            continue;
        n.flags |= cTextureGrid::Drawn;
        (w->*draw)(&n.corners[0][0], origin ? origin : zero, n.used, n.texture.get());
    }
    (w->*end)();
}

}  // namespace GPU
}  // namespace Zelto
