#pragma once
// What reacts to mouse, pen and keyboard on the image view. The window turns
// Qt events into calls on its current (or temporary) tool: positions in
// viewport pixels of the active viewport, buttons and modifiers reconciled
// with the temporary mode, a millisecond time stamp and tablet data. A tool
// that consumes an event sets `handled`; the window then swallows it.

#include "dataview/SnapKinds.h"
#include "dataview/ViewTypes.h"

#include <QPoint>
#include <Qt>

#include <cstdint>

namespace Zelto {
namespace GPU {
class FastViewport;
}
namespace DataView {

class ImageWindow;
class Navigator;

// Tablet data that comes with a mouse event.
struct PenState
{
    int z = 0;
    float pressure = 0;
    float tangentialPressure = 0;
    int xTilt = 0;
    int yTilt = 0;
    float rotation = 0;
    int device = 0;
    int pointerType = 0;  // 1 pen, 2 cursor, 3 eraser
};

// What a tool snaps to unless it says otherwise.
constexpr uint32_t DefaultSnapKinds = SnapImage | SnapGrid | SnapSources | SnapGuides;

// Cursor modes of UpdateCursor.
enum CursorMode { CursorRefresh = 0, CursorShow = 1, CursorRemove = 2 };

class SnappingBase
{
public:
    SnappingBase() = default;
    virtual ~SnappingBase() = default;

    // Whether snapping can do anything now with this tool's kinds.
    virtual bool CanSnap() const;
    virtual uint32_t GetSnapKinds() const { return DefaultSnapKinds; }

    void ResetSnap();
    void HideSnapMark();
    // A wheel notch during a drag moves a point snapped on one axis by one
    // image pixel along it, up to five either way.
    void NudgeSnap(int wheelDelta);
    // The displacement (image pixels) that moves imagePoint onto the nearest
    // target, less the user's nudge.
    DPoint SnapOffset(const DPoint& imagePoint);

    ImageWindow* snapWindow = nullptr;
    int snappedX = 0, snappedY = 0;
    double nudgeX = 0, nudgeY = 0;
};

class AbstractTool : public SnappingBase
{
public:
    AbstractTool() = default;
    ~AbstractTool() override = default;

    virtual void Activate(ImageWindow* window);
    virtual void Deactivate();
    virtual void SetHost(Navigator* navigator) { host = navigator; }
    virtual void ClearHost() { host = nullptr; }
    // Bit 0: the master viewport, bit 1: the second one.
    virtual uint32_t GetViewportMask() const { return 1; }
    virtual bool AllowHandWhilePressed() const { return false; }
    virtual void UpdateCursor(int mode) = 0;
    virtual void ReservedOperation() {}
    virtual void ActiveViewportChanged(int index);
    virtual void OnDefferedUpdate() {}
    virtual void OnImageZoomed(double) {}
    virtual void OnViewportMoved(const DPoint&) {}
    virtual void OnViewportSized(const ISize&) {}
    virtual void OnNavigatorSized(const ISize&) {}
    virtual void MouseEnter(const QPoint&) { UpdateCursor(CursorRefresh); }
    virtual void MouseLeave(const QPoint&) { UpdateCursor(CursorRemove); }
    virtual void MousePress(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool& /*handled*/,
                            int64_t /*timestamp*/, const PenState*)
    {
    }
    virtual void MouseRelease(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&, int64_t,
                              const PenState*)
    {
    }
    virtual void MouseDoubleClick(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                  int64_t, const PenState*)
    {
    }
    virtual void MouseMove(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, bool&, int64_t, const PenState*) {}
    // delta: eighths of a degree, 120 per notch, positive away from the user.
    virtual void Wheel(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, int /*delta*/, Qt::Orientation, bool&,
                       int64_t)
    {
    }
    virtual void KeyPress(int /*key*/, Qt::KeyboardModifiers, bool /*autoRepeat*/, bool&, int64_t) {}
    virtual void KeyRelease(int, Qt::KeyboardModifiers, bool, bool&, int64_t) {}

    GPU::FastViewport* GetViewport() const;
    GPU::FastViewport* GetActiveViewport() const;
    // The navigator's viewport, where the tool draws its overlay too.
    GPU::FastViewport* GetHost() const;
    bool IsLive() const;

    Navigator* host = nullptr;
    ImageWindow* window = nullptr;
};

// The hook through which the effect bound to the window sees the view: the
// cursor, view and key notifications, never the mouse.
class AbstractFilter
{
public:
    virtual ~AbstractFilter() = default;

    virtual void Activate(ImageWindow* window);
    virtual void Deactivate();
    virtual void SetHost(Navigator* navigator) { host = navigator; }
    virtual void ClearHost() { host = nullptr; }
    virtual void UpdateCursor(int mode) = 0;
    virtual void ReservedOperation() {}
    virtual void ActiveViewportChanged(int) {}
    virtual void OnDefferedUpdate() {}
    virtual void OnImageZoomed(double) {}
    virtual void OnViewportMoved(const DPoint&) {}
    virtual void OnViewportSized(const ISize&) {}
    virtual void OnNavigatorSized(const ISize&) {}
    virtual void KeyPress(int, Qt::KeyboardModifiers, bool, bool&, int64_t) {}
    virtual void KeyRelease(int, Qt::KeyboardModifiers, bool, bool&, int64_t) {}

    GPU::FastViewport* GetViewport() const;

    Navigator* host = nullptr;
    ImageWindow* window = nullptr;
};

}  // namespace DataView
}  // namespace Zelto
