#pragma once
// The two view tools that only change what the image window shows: the
// hand (drag pans; with Control a click zooms in, with Alt out) and the zoom
// tool (a click zooms in, with Alt out; a dragged rectangle fills the view;
// with Control it pans).

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QCursor>
#include <QPoint>

namespace Zelto {
namespace DataView {

// Zooms one ladder step about a view point, keeping the image point under
// it in place; shared by both tools.
void ZoomAtViewPoint(AbstractTool& tool, const QPoint& p, bool in, bool click);

// The cursors of both tools.
struct ViewToolCursors
{
    ViewToolCursors(bool zoomFirst);
    QCursor handOpen, handClose, zoomNone, zoomIn, zoomOut;
};

class MoveTool : public AbstractTool
{
public:
    MoveTool();

    void Activate(ImageWindow* window) override;
    void Deactivate() override;
    uint32_t GetViewportMask() const override { return 3; }
    void UpdateCursor(int mode) override;
    void OnImageZoomed(double zoom) override;
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseDoubleClick(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override
    {
        MousePress(pos, buttons, modifiers, button, handled, timestamp, pen);
    }
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const PenState* pen) override;
    void Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
               Qt::Orientation orientation, bool& handled, int64_t timestamp) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;

    // 0 drag pans, +1 a click zooms in, -1 a click zooms out.
    int ZoomState() const { return zoomState; }
    bool IsPressed() const { return pressed; }
    const ViewToolCursors& Cursors() const { return cursors; }

private:
    int zoomState = 0;
    bool pressed = false;
    QPoint lastPos;
    QPoint pressPos;
    DPoint pressPivot;
    IRect savedRect;
    ViewToolCursors cursors;
};

class ZoomTool : public AbstractTool
{
public:
    // Rectangles closer than this to the press point (view pixels) are clicks.
    static constexpr int RectangleThreshold = 20;

    ZoomTool();
    ~ZoomTool() override;

    void Activate(ImageWindow* window) override;
    void Deactivate() override;
    uint32_t GetViewportMask() const override { return 3; }
    void UpdateCursor(int mode) override;
    void OnImageZoomed(double zoom) override;
    void OnViewportMoved(const DPoint&) override {}
    void OnViewportSized(const ISize&) override {}
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseDoubleClick(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override
    {
        MousePress(pos, buttons, modifiers, button, handled, timestamp, pen);
    }
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const PenState* pen) override;
    void Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
               Qt::Orientation orientation, bool& handled, int64_t timestamp) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;

    bool IsPressed() const { return pressed; }
    bool IsZoomOut() const { return zoomOut; }
    bool IsHandActive() const { return handActive; }
    GPU::Decoration& Rectangle() { return rectangle; }
    const ViewToolCursors& Cursors() const { return cursors; }

private:
    // The pointer snapped to the guide set's targets (view pixels).
    DPoint snappedViewPoint(const QPoint& pos);
    void hideRectangle();

    bool pressed = false;
    bool zoomOut = false;
    bool handKey = false;
    bool handActive = false;
    QPoint lastPos;
    IRect savedRect;
    DPoint pressPoint;
    GPU::Decoration rectangle;
    GPU::FastViewport* rectangleViewport = nullptr;
    ViewToolCursors cursors;
};

}  // namespace DataView
}  // namespace Zelto
