#pragma once
// The tool that moves the ruler origin: pressed in the rulers' corner and
// dragged into the image, it shows a crosshair through the (snapped)
// pointer with a position readout and sets the origin where it is released.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QPoint>

namespace Zelto {
namespace DataView {

class GuideSet;

class SetOriginTool : public AbstractTool
{
public:
    explicit SetOriginTool(GuideSet* owner);
    ~SetOriginTool() override;

    uint32_t GetSnapKinds() const override;
    void Activate(ImageWindow* window) override;
    void Deactivate() override;
    uint32_t GetViewportMask() const override;
    void UpdateCursor(int mode) override;
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const PenState* pen) override;
    void Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
               Qt::Orientation orientation, bool& handled, int64_t timestamp) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;

    const GPU::Decoration& Crosshair() const { return crosshair; }
    bool IsDragging() const { return dragging; }
    // The origin a release at image point p sets: halves round away from
    // zero on both sides of it.
    static IPoint OriginFor(const DPoint& p);

private:
    void attachCrosshair();
    // The pointer at view position v, snapped or stepped by the modifiers;
    // v is updated to match and the image point is returned.
    DPoint place(DPoint& v, Qt::KeyboardModifiers modifiers);
    void showReadout(const QPoint& pos, const DPoint& v);

    GPU::Decoration crosshair;
    int attachedViewport = 2;
    GuideSet* guideSet;
    QPoint lastPosition;
    bool dragging = false;
};

}  // namespace DataView
}  // namespace Zelto
