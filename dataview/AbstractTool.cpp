#include "dataview/AbstractTool.h"

#include "dataview/GuideSetHooks.h"
#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "gpu/GPUWidget.h"

#include <algorithm>

namespace Zelto {
namespace DataView {

namespace {
constexpr double kNudgeLimit = 5.0;

GPU::GPUWidget* widgetOf(const ImageWindow* window)
{
    return window ? window->GetGPUWidget() : nullptr;
}
}  // namespace

bool SnappingBase::CanSnap() const
{
    if (!snapWindow || !snapWindow->GetGuideSet())
        return false;
    return snapWindow->GetGuideSet()->CanSnap(GetSnapKinds(), snapWindow->GetMasterViewport());
}

void SnappingBase::ResetSnap()
{
    snappedX = snappedY = 0;
    nudgeX = nudgeY = 0;
}

void SnappingBase::HideSnapMark()
{
    if (snapWindow && snapWindow->GetGuideSet())
        snapWindow->GetGuideSet()->HideSnapMarker();
}

void SnappingBase::NudgeSnap(int wheelDelta)
{
    const double step = wheelDelta / 120.0;
    if (snappedX && !snappedY)
        nudgeX = std::clamp(nudgeX + step, -kNudgeLimit, kNudgeLimit);
    else if (snappedY && !snappedX)
        nudgeY = std::clamp(nudgeY + step, -kNudgeLimit, kNudgeLimit);
}

DPoint SnappingBase::SnapOffset(const DPoint& imagePoint)
{
    GuideSetHooks* guides = snapWindow ? snapWindow->GetGuideSet() : nullptr;
    if (!guides)
        return {};
    const uint32_t kinds = (guides->SnapKinds() | SnapToolOnlyBits) & GetSnapKinds();
    int snapped[2] = {0, 0};
    const DPoint d = guides->SnapPoint(imagePoint, snapped, kinds);
    snappedX = snapped[0];
    snappedY = snapped[1];
    nudgeX *= snappedX;
    nudgeY *= snappedY;
    return {d.x - nudgeX, d.y - nudgeY};
}

void AbstractTool::Activate(ImageWindow* w)
{
    window = w;
    snapWindow = w;
    if (GPU::GPUWidget* widget = widgetOf(w))
        if (GetViewportMask() & 3)
            widget->PushCursor();
}

void AbstractTool::Deactivate()
{
    if (GPU::GPUWidget* widget = widgetOf(window))
        if (GetViewportMask() & 3)
            widget->PopCursor();
    window = nullptr;
    snapWindow = nullptr;
}

void AbstractTool::ActiveViewportChanged(int index)
{
    const uint32_t mask = GetViewportMask();
    if (mask == 3)
        return;
    UpdateCursor(index >= 0 && index < 32 && (mask & (1u << index)) ? CursorShow : CursorRemove);
}

GPU::FastViewport* AbstractTool::GetViewport() const
{
    return window ? window->GetMasterViewport() : nullptr;
}

GPU::FastViewport* AbstractTool::GetActiveViewport() const
{
    return window ? window->GetActiveViewport() : nullptr;
}

GPU::FastViewport* AbstractTool::GetHost() const
{
    return host ? host->GetViewport() : nullptr;
}

bool AbstractTool::IsLive() const
{
    if (!window)
        return false;
    if (window->GetTool() == this && window->ExternalCursorEnable() >= 1 && window->TemporaryCursorEnable() >= 1)
        return true;
    return window->TemporaryTool() == this && window->IsTemporaryActive() && window->ExternalCursorEnable() >= 1;
}

void AbstractFilter::Activate(ImageWindow* w)
{
    window = w;
    if (GPU::GPUWidget* widget = widgetOf(w))
        widget->PushCursor();
}

void AbstractFilter::Deactivate()
{
    if (GPU::GPUWidget* widget = widgetOf(window))
        widget->PopCursor();
    window = nullptr;
}

GPU::FastViewport* AbstractFilter::GetViewport() const
{
    return window ? window->GetMasterViewport() : nullptr;
}

}  // namespace DataView
}  // namespace Zelto
