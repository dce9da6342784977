#pragma once
// What the image window and the view tools ask of the window's guide set
// (guidelines, rulers, grids and the snapping engine). The window owns one
// through this interface and makes it with the factory registered on
// ImageWindow; without a factory the window has no guide set, rulers take
// no room and nothing snaps.

#include "dataview/ViewTypes.h"

#include <QPoint>

#include <cstdint>

namespace Zelto {
namespace GPU {
class FastViewport;
}
namespace DataView {

class GuideSetHooks
{
public:
    virtual ~GuideSetHooks() = default;

    // Rebuilds the overlays after a view change (guides, grid, pixel grid,
    // snap marker).
    virtual void Update(bool guides, bool grid, bool pixelGrid, bool marker) = 0;
    // Places the rulers and the corner widget inside (left, top, right,
    // bottom) and takes their room out of it; nothing while they are hidden.
    virtual void Layout(int& left, int& top, int& right, int& bottom) = 0;
    virtual bool RulersVisible() const = 0;
    virtual int RulerThickness() const = 0;
    // Moves the rulers' pointer marks to a screen position; (0, 0) hides them.
    virtual void SetMousePosition(const QPoint& globalPos) = 0;
    virtual void Retranslate() = 0;

    // Snapping: the kinds the guide set allows, whether any of kinds has a
    // target in the viewport, the displacement that snaps p (image pixels;
    // snapped[0] / [1] tell whether x / y attached) and the marker.
    virtual uint32_t SnapKinds() const = 0;
    virtual bool CanSnap(uint32_t kinds, GPU::FastViewport* viewport) const = 0;
    virtual DPoint SnapPoint(const DPoint& p, int snapped[2], uint32_t kinds) = 0;
    virtual void HideSnapMarker() = 0;
};

}  // namespace DataView
}  // namespace Zelto
