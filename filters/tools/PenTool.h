#pragma once
// The view tool through which the user paints in every effect: it draws the
// brush outline over the view, picks the pointer, turns mouse and key
// events into stroke points (NewPoint) and edits the brush parameters of
// the pen slots. It paints nothing itself: the owning filter queues the
// points as pen jobs.

#include "dataview/AbstractTool.h"
#include "filters/tools/Circle.h"
#include "filters/tools/PenTypes.h"
#include "gpu/Decoration.h"

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <array>
#include <memory>

namespace Zelto::Document::Filters {

class PenTool : public QObject, public DataView::AbstractTool, public PenEditor
{
    Q_OBJECT
    Q_CLASSINFO("ToolName", "Pen Tool")
    Q_CLASSINFO("ToolIcon", "tools/smart_brush")
    Q_CLASSINFO("ToolDescription", "Pen tool description")
public:
    // Outline modes: what the pointer shows and which outline is drawn.
    enum Mode {
        ModeBrush = 0,
        ModeBucket = 1,
        ModeLinePen = 2,
        ModeHorizon = 3,
        ModeAnchor = 4,
        ModeArc = 5,
        ModeHistoryBrush = 6,
        ModeScatter = 7,
    };
    // Shape ids of the outline decoration.
    enum OutlineShape { CrossShape = 1, HardnessCircle = 2, BrushCircle = 3 };

    // The brush parameters live in `penSlots` (the owning filter's, which its
    // pen jobs read); without one the tool keeps its own.
    explicit PenTool(PenSlots* penSlots = nullptr, QObject* parent = nullptr);
    ~PenTool() override;

    // Slot parameters; each redraws the outline when it concerns it.
    void setPenSize(int slot, int n) override;
    void setHardness(int slot, int n) override;
    void setPressure(int slot, int n) override;
    void setOpacity(int slot, int n) override;
    void setPenParams(int hardness, int pressure, int opacity) override;
    void penParams(int& hardness, int& pressure, int& opacity) const;
    void setCurrentPen(int slot) override;
    void setCursorMode(int mode) override;
    void setAnchorPoint(const QPoint& p);
    void setArcPoints(const QPointF& p1, const QPointF& p2, const QPointF& p3);

    const PenSlots& penSlots() const { return *m_slots; }
    int cursorMode() const { return m_slots->cursorMode(); }
    const Circle& arcCircle() const { return m_arc; }
    QPointF currentPoint() const { return m_current; }
    bool hasPreviousStroke() const { return m_hasPrevious; }
    bool isButtonHeld() const { return m_buttonHeld; }
    int axisLock() const { return m_axisLock; }
    bool overMoveArea() const { return m_overMove; }
    bool overRotateArea() const { return m_overRotate; }
    int handleIndex() const { return m_handle; }
    GPU::Decoration& outline() { return m_outline; }

    // Rebuilds the outline for the current slot and zoom.
    void RefreshOutline() { UpdateOutline(); }
    void ShowAt(const QPoint& viewPoint);
    void Hide() { UpdateCursor(DataView::CursorRemove); }

    // AbstractTool
    void Activate(DataView::ImageWindow* window) override;
    void Deactivate() override;
    void UpdateCursor(int mode) override;
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const DataView::PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp,
                      const DataView::PenState* pen) override;
    void MouseDoubleClick(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          Qt::MouseButton button, bool& handled, int64_t timestamp,
                          const DataView::PenState* pen) override;
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const DataView::PenState* pen) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                  int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;
    void OnImageZoomed(double) override { UpdateOutline(); }

signals:
    void NewPoint(Zelto::Document::Filters::NodeInfo& ni);
    void contextMenu();

public slots:
    void setPenSize(int n) { setPenSize(m_slots->currentPen(), n); }
    void setHardness(int n) { setHardness(m_slots->currentPen(), n); }
    void setPressure(int n) { setPressure(m_slots->currentPen(), n); }
    void setOpacity(int n) { setOpacity(m_slots->currentPen(), n); }
    void emitContextUI() { emit contextMenu(); }

private:
    bool showsImage() const;
    bool pointerInside(QPoint* where = nullptr) const;
    QPointF toImage(const QPoint& pos) const;
    QPointF constrained(const QPointF& p, bool releasing) const;
    void emitPoint(std::uint32_t kind, const QPointF& p, Qt::KeyboardModifiers modifiers);
    void UpdateOutline();
    void refresh(bool rebuild);
    void anchorCursor(const QPoint& pointer);
    void arcCursor(const QPoint& pointer);
    bool brushOutlineMode() const;
    void queueContextUI();

    std::unique_ptr<PenSlots> m_ownSlots;
    PenSlots* m_slots;
    QPointF m_current;
    QPointF m_start;
    QPoint m_anchor;
    std::array<QPointF, 3> m_arcPoints{};
    Circle m_arc;
    bool m_hasPrevious = false;
    bool m_buttonHeld = false;
    bool m_overMove = false;
    bool m_overRotate = false;
    int m_handle = -1;
    int m_axisLock = 0;
    GPU::Decoration m_outline;
    QImage m_rotateImage;
};

} // namespace Zelto::Document::Filters
