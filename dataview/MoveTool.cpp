#include "dataview/MoveTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/ZoomScale.h"
#include "datastorage/region/QtImage.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <cmath>
#include <cstdlib>

namespace Zelto {
namespace DataView {

namespace {
IRect truncated(const DRect& r)
{
    return IRect(int(r.left), int(r.top), int(r.right), int(r.bottom));
}

// The end of the ladder shows the "no zoom" cursor.
const QCursor& zoomCursor(const ViewToolCursors& c, bool out, double zoom)
{
    if (out)
        return zoom <= ZoomScale::minimum() ? c.zoomNone : c.zoomOut;
    return zoom >= ZoomScale::maximum() ? c.zoomNone : c.zoomIn;
}

const QCursor& handCursor(const ViewToolCursors& c, bool pressed)
{
    return pressed ? c.handClose : c.handOpen;
}

// Common part of both tools' UpdateCursor: whether a cursor is to be set.
bool prepareCursor(AbstractTool& tool, int mode)
{
    if (mode == CursorRefresh && !tool.IsLive())
        return false;
    GPU::GPUWidget* widget = tool.window ? tool.window->GetGPUWidget() : nullptr;
    if (!widget)
        return false;
    if (mode == CursorRemove) {
        widget->RestoreCursor();
        return false;
    }
    return true;
}

// A pan that ends with the same visible rectangle schedules nothing.
void finishPan(ImageWindow& window, IRect& savedRect)
{
    if (truncated(window.GetVisibleImageRect(true)) != savedRect) {
        window.RestartDeferredUpdate(false);
        savedRect = IRect();
    }
}

DPoint panPivot(const ImageWindow& window, const DPoint& from, const QPoint& delta)
{
    const DPoint scale = window.GetImageScale();
    return {from.x + delta.x() / scale.x, from.y + delta.y() / scale.y};
}
}  // namespace

ViewToolCursors::ViewToolCursors(bool zoomFirst)
{
    auto hands = [this] {
        handOpen = DataStorage::RegionOps::loadResourceCursor("HandOpen.png", -1, -1);
        handClose = DataStorage::RegionOps::loadResourceCursor("HandClose.png", -1, -1);
    };
    auto zooms = [this] {
        zoomIn = DataStorage::RegionOps::loadResourceCursor("ZoomIn.png", 6, 6);
        zoomOut = DataStorage::RegionOps::loadResourceCursor("ZoomOut.png", 6, 6);
        zoomNone = DataStorage::RegionOps::loadResourceCursor("ZoomNone.png", 6, 6);
    };
    if (zoomFirst) {
        zooms();
        hands();
    } else {
        hands();
        zooms();
    }
}

void ZoomAtViewPoint(AbstractTool& tool, const QPoint& p, bool in, bool click)
{
    ImageWindow* window = tool.window;
    if (!window)
        return;
    const double z = window->GetImageZoom();
    const double n = in ? ZoomScale(z).stepUp().value() : ZoomScale(z).stepDown().value();
    if (n == z)
        return;
    const DPoint a = window->ViewportToImage({double(p.x()), double(p.y())});
    const DPoint pivot = window->GetImagePivot();
    const double k = z / n;
    window->SetImagePivotZoom({a.x + k * (pivot.x - a.x), a.y + k * (pivot.y - a.y)}, n, true);
    window->RestartDeferredUpdate(click);
    tool.UpdateCursor(CursorRefresh);
}

// --- hand -------------------------------------------------------------------

MoveTool::MoveTool() : cursors(false) {}

void MoveTool::Activate(ImageWindow* w)
{
    AbstractTool::Activate(w);
    UpdateCursor(CursorRefresh);
}

void MoveTool::Deactivate()
{
    zoomState = 0;
    pressed = false;
    AbstractTool::Deactivate();
}

void MoveTool::UpdateCursor(int mode)
{
    if (!prepareCursor(*this, mode))
        return;
    const double zoom = window->GetImageZoom();
    const QCursor& c = zoomState == 0 ? handCursor(cursors, pressed) : zoomCursor(cursors, zoomState < 0, zoom);
    window->GetGPUWidget()->SetCursor(c);
}

void MoveTool::OnImageZoomed(double)
{
    if (zoomState != 0)
        UpdateCursor(CursorRefresh);
}

void MoveTool::MousePress(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                          bool& handled, int64_t, const PenState*)
{
    if (button != Qt::LeftButton || !window || !window->HasBaseImage())
        return;
    pressed = true;
    handled = true;
    if (zoomState != 0)
        return;
    lastPos = pressPos = pos;
    pressPivot = window->GetImagePivot();
    savedRect = truncated(window->GetVisibleImageRect(true));
    UpdateCursor(CursorRefresh);
}

void MoveTool::MouseMove(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, bool& handled, int64_t,
                         const PenState*)
{
    if (!pressed || zoomState != 0 || !window)
        return;
    handled = true;
    window->SetImagePivot(panPivot(*window, pressPivot, pressPos - pos), true);
    lastPos = pos;
}

void MoveTool::MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen)
{
    if (button != Qt::LeftButton || !pressed || !window)
        return;
    if (pos != lastPos) {
        bool ignored = false;
        MouseMove(pos, buttons, modifiers, ignored, timestamp, pen);
    }
    pressed = false;
    handled = true;
    if (zoomState < 0) {
        ZoomAtViewPoint(*this, pos, false, false);
    } else if (zoomState > 0) {
        ZoomAtViewPoint(*this, pos, true, false);
    } else {
        finishPan(*window, savedRect);
        UpdateCursor(CursorRefresh);
    }
}

void MoveTool::Wheel(const QPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, int, Qt::Orientation, bool& handled,
                     int64_t)
{
    if (pressed)
        handled = true;
}

void MoveTool::KeyPress(int key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, int64_t)
{
    if (autoRepeat)
        return;
    if (key == Qt::Key_Escape) {
        handled = true;
        zoomState = 0;
        pressed = false;
        UpdateCursor(CursorRefresh);
        return;
    }
    if (pressed || (key != Qt::Key_Control && key != Qt::Key_Alt))
        return;
    zoomState = key == Qt::Key_Control ? 1 : -1;
    handled = true;
    UpdateCursor(CursorRefresh);
}

void MoveTool::KeyRelease(int key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, int64_t)
{
    if (autoRepeat)
        return;
    if (key == Qt::Key_Escape) {
        handled = true;
        return;
    }
    if ((key == Qt::Key_Control || key == Qt::Key_Alt) && zoomState != 0) {
        handled = true;
        zoomState = 0;
        UpdateCursor(CursorRefresh);
    }
}

// --- zoom -------------------------------------------------------------------

ZoomTool::ZoomTool() : cursors(true)
{
    rectangle.Reset(8, false, 4, 1.0f);
    rectangle.SetColor(Qt::white);
    rectangle.AddArea(0, true, 1, 0, 0, -1, -1);
    rectangle.UpdateBounds();
}

ZoomTool::~ZoomTool()
{
    if (rectangleViewport)
        rectangleViewport->DisconnectDecoration(&rectangle);
}

void ZoomTool::Activate(ImageWindow* w)
{
    AbstractTool::Activate(w);
    if (GetActiveViewport())
        UpdateCursor(CursorRefresh);
}

void ZoomTool::Deactivate()
{
    zoomOut = handKey = handActive = false;
    if (rectangleViewport) {
        rectangleViewport->DisconnectDecoration(&rectangle);
        rectangleViewport = nullptr;
    }
    AbstractTool::Deactivate();
}

void ZoomTool::UpdateCursor(int mode)
{
    if (!prepareCursor(*this, mode))
        return;
    const QCursor& c = handActive || handKey ? handCursor(cursors, pressed)
                                             : zoomCursor(cursors, zoomOut, window->GetImageZoom());
    window->GetGPUWidget()->SetCursor(c);
}

void ZoomTool::OnImageZoomed(double)
{
    UpdateCursor(CursorRefresh);
}

DPoint ZoomTool::snappedViewPoint(const QPoint& pos)
{
    DPoint p{double(pos.x()), double(pos.y())};
    if (CanSnap()) {
        DPoint i = window->ViewportToImage(p);
        const DPoint d = SnapOffset(i);
        i = {i.x + d.x, i.y + d.y};
        p = window->ImageToViewport(i);
    }
    return p;
}

void ZoomTool::MousePress(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                          bool& handled, int64_t, const PenState*)
{
    if (button != Qt::LeftButton || !window || !window->HasBaseImage())
        return;
    pressed = true;
    handled = true;
    if (!handActive)
        handActive = handKey;
    if (!handActive) {
        ResetSnap();
        const DPoint p = snappedViewPoint(pos);
        pressPoint = {std::trunc(p.x), std::trunc(p.y)};
    } else {
        lastPos = pos;
        savedRect = truncated(window->GetVisibleImageRect(true));
    }
    UpdateCursor(CursorRefresh);
}

void ZoomTool::MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers, bool& handled, int64_t,
                         const PenState*)
{
    if (buttons != Qt::LeftButton || !pressed || zoomOut || !window)
        return;
    handled = true;
    if (handActive) {
        window->SetImagePivot(panPivot(*window, window->GetImagePivot(), lastPos - pos), true);
        lastPos = pos;
        return;
    }
    const DPoint p = snappedViewPoint(pos);
    const double dx = pressPoint.x - p.x, dy = pressPoint.y - p.y;
    if (!rectangle.IsVisible() && std::fabs(dx) < RectangleThreshold && std::fabs(dy) < RectangleThreshold)
        return;
    const double left = std::min(pressPoint.x, p.x), top = std::min(pressPoint.y, p.y);
    const double right = left + std::fabs(dx), bottom = top + std::fabs(dy);
    GPU::FastViewport* active = GetActiveViewport();
    if (active != rectangleViewport) {
        if (rectangleViewport)
            rectangleViewport->DisconnectDecoration(&rectangle);
        if (active)
            active->ConnectDecoration(&rectangle, 1, nullptr);
        rectangleViewport = active;
    }
    rectangle.BeginUpdate();
    rectangle.SetArea(1, 0, left, top, right - 1, bottom - 1);
    rectangle.SetVisible(true);
    rectangle.EndUpdate();
}

void ZoomTool::hideRectangle()
{
    rectangle.SetVisible(false);
}

void ZoomTool::MouseRelease(const QPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen)
{
    if (button != Qt::LeftButton || !pressed || !window)
        return;
    bool ignored = false;
    MouseMove(pos, Qt::LeftButton, modifiers, ignored, timestamp, pen);
    pressed = false;
    handled = true;
    if (handActive) {
        handActive = false;
        finishPan(*window, savedRect);
        UpdateCursor(CursorRefresh);
        HideSnapMark();
        return;
    }
    if (!rectangle.IsVisible()) {
        HideSnapMark();
        ZoomAtViewPoint(*this, pos, !zoomOut, false);
        return;
    }
    const DRect b = rectangle.GetViewBounds();
    if (b.left < b.right && b.top < b.bottom) {
        const IRect image = window->ImageRectToViewport(window->GetBaseImageRect());
        const double left = std::floor(std::max(b.left, double(image.left)));
        const double top = std::floor(std::max(b.top, double(image.top)));
        const double right = std::ceil(std::min(b.right, double(image.right)));
        const double bottom = std::ceil(std::min(b.bottom, double(image.bottom)));
        // A rectangle wholly outside the image cuts to nothing: no zoom.
        if (left < right && top < bottom) {
            const IRect view{int(left), int(top), int(right), int(bottom)};
            window->FitRect2Viewport(window->ViewportRectToImage(view), true);
            window->RestartDeferredUpdate(false);
        }
    }
    hideRectangle();
    HideSnapMark();
}

void ZoomTool::Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                     Qt::Orientation, bool& handled, int64_t timestamp)
{
    if (!pressed || handActive || !CanSnap())
        return;
    NudgeSnap(delta);
    bool ignored = false;
    MouseMove(pos, buttons, modifiers, ignored, timestamp, nullptr);
    handled = true;
}

void ZoomTool::KeyPress(int key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, int64_t)
{
    if (autoRepeat)
        return;
    if (!pressed) {
        if (key == Qt::Key_Control && !zoomOut) {
            handled = true;
            handKey = handActive = true;
        } else if (key == Qt::Key_Alt && !handActive && !handKey) {
            handled = true;
            zoomOut = true;
        }
    } else if (key == Qt::Key_Escape) {
        handled = true;
        HideSnapMark();
        hideRectangle();
        pressed = zoomOut = handKey = handActive = false;
    }
    if (handled)
        UpdateCursor(CursorRefresh);
}

void ZoomTool::KeyRelease(int key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, int64_t)
{
    if (autoRepeat)
        return;
    if (key == Qt::Key_Alt && zoomOut) {
        handled = true;
        zoomOut = false;
    } else if (key == Qt::Key_Control && (handKey || handActive)) {
        handled = true;
        handKey = false;
        if (!pressed)
            handActive = false;
    } else {
        return;
    }
    UpdateCursor(CursorRefresh);
}

}  // namespace DataView
}  // namespace Zelto
