#pragma once
// A frame with eight handles over the image: the user moves it, scales it
// from an edge or a corner and rotates it. The placement maps the frame's
// own coordinates to image pixels and is applied live to the decorations
// that show the content; at the end of a drag that changed it the tool
// emits transformChanged() and the owner transforms its data once.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QObject>
#include <QImage>
#include <QSize>
#include <QTimer>

#include <array>
#include <vector>

namespace Zelto {

class TransformTool : public QObject, public DataView::AbstractTool
{
    Q_OBJECT
public:
    using DPoint = GPU::DPoint;
    using DAffineTransform = GPU::DAffineTransform;

    // The part of the frame under the pointer. Handle zones carry the
    // handle's index; edges reach the side handles' zones.
    enum Zone {
        ZoneNone = -1,
        ZoneTopLeft = 0,
        ZoneTop,
        ZoneTopRight,
        ZoneLeft,
        ZoneRight,
        ZoneBottomLeft,
        ZoneBottom,
        ZoneBottomRight,
        ZoneInside,
        ZoneOutside,
    };

    explicit TransformTool(QObject* parent = nullptr);
    ~TransformTool() override;

    // A new placement of a w x h frame, pivot at its centre.
    void setFrame(QSize size, double cx, double cy, double angle, double sx, double sy);
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    bool isProportional() const { return m_proportional; }
    // Frame coordinates to image pixels; moves the pivot to the frame centre
    // first, which keeps the mapping.
    DAffineTransform matrix();
    // The placement without touching the pivot.
    DAffineTransform placement() const;
    void setTargetDecoration(GPU::Decoration* decoration) { m_target = decoration; }
    void addDecoration(GPU::Decoration* decoration);

    // Read by tests and owners.
    QSize frameSize() const { return m_size; }
    DPoint pivot() const { return m_pivot; }
    DPoint centre() const { return m_centre; }
    double angle() const { return m_angle; }
    double scaleX() const { return m_sx; }
    double scaleY() const { return m_sy; }
    Zone zone() const { return m_zone; }
    bool isDragging() const { return m_dragging; }
    DPoint grabOffset() const { return m_grab; }
    DPoint scrollStep() const { return m_scrollStep; }
    bool isScrolling() const { return m_scrollTimer.isActive(); }
    GPU::Decoration& frameDecoration() { return m_frame; }
    GPU::Decoration& handleDecoration(int i) { return m_handles[std::size_t(i)]; }
    GPU::Decoration& navigatorDecoration() { return m_navigatorFrame; }
    DPoint handlePoint(int i) const { return m_handlePoints[std::size_t(i)]; }

    // Zone under a view point; sets the grab offset and the pointer.
    Zone HitTest(const DPoint& view);

    // AbstractTool
    void Activate(DataView::ImageWindow* window) override;
    void Deactivate() override;
    void SetHost(DataView::Navigator* navigator) override;
    void ClearHost() override;
    void UpdateCursor(int mode) override;
    void OnImageZoomed(double) override { UpdateDecorations(true); }
    void OnViewportMoved(const DPoint&) override { UpdateDecorations(true); }
    void OnViewportSized(const DataView::ISize&) override { UpdateDecorations(true); }
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const DataView::PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp,
                      const DataView::PenState* pen) override;
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const DataView::PenState* pen) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                  int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;

signals:
    void transformChanged();

public slots:
    void checkBorder();
    void setProportional(bool bProportional);

private:
    struct Placement
    {
        DPoint centre;
        double angle = 0, sx = 0, sy = 0;
    };

    bool showsImage(GPU::FastViewport* viewport) const;
    // Connects a frame (the view's or the navigator's) to the viewport, shown
    // when the tool is enabled over a shown image; answers whether it shows.
    bool connectFrame(GPU::FastViewport* viewport, GPU::Decoration& frame);
    void setPivot(const DPoint& q);
    DAffineTransform viewMapping(GPU::FastViewport* viewport) const;
    void UpdateDecorations(bool skipNavigator);
    void placeHandles();
    void BeginDrag(Qt::KeyboardModifiers modifiers);
    void Drag(Qt::KeyboardModifiers modifiers, const DPoint& q);
    void setPointerForZone(const DPoint& view);
    void autoScroll(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    // Alt and Shift, pressed (down) or released.
    void modifierKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, bool down);
    DPoint pointerInViewport() const;

    bool m_enabled = false;
    bool m_dragging = false;
    bool m_leftDown = false;
    GPU::Decoration* m_target = nullptr;
    std::vector<GPU::Decoration*> m_targets;
    GPU::Decoration m_frame;
    std::array<GPU::Decoration, 8> m_handles;
    GPU::Decoration m_navigatorFrame;
    QSize m_size;
    DPoint m_pivot;
    DPoint m_centre;
    double m_angle = 0;
    double m_sx = 0;
    double m_sy = 0;
    std::array<DPoint, 8> m_handlePoints{};
    bool m_proportional = true;
    Zone m_zone = ZoneNone;
    int m_rotateSector = -1;
    QImage m_rotateImage;
    DPoint m_grab;
    DPoint m_dragStart;
    Placement m_start;
    QTimer m_scrollTimer;
    DPoint m_scrollStep;
    Qt::KeyboardModifiers m_scrollModifiers;
    DPoint m_dragStartImage;
    DPoint m_lastPointer;
};

} // namespace Zelto
