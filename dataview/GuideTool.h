#pragma once
// The tool that makes and edits guidelines. In new-guideline mode it takes
// over a drag that started in a ruler and turns it into one new guideline;
// in edit mode it finds the guideline under the pointer, shows handles on
// it and moves, rotates, copies or deletes it. Recording the change (undo
// and the document) is left to a derived class.

#include "dataview/AbstractTool.h"
#include "dataview/Guideline.h"
#include "gpu/Decoration.h"

#include <QBasicTimer>
#include <QCursor>
#include <QObject>
#include <QPoint>

class QLabel;

namespace Zelto {
namespace GPU {
class FastViewport;
}
namespace DataView {

class GuideSet;
class MouseInfoPanel;

class GuideTool : public QObject, public AbstractTool
{
    Q_OBJECT
public:
    // Parts of a guideline the pointer can take hold of.
    enum Part { NoPart = 0, NewGuide = 1, Line = 2, Pivot = 3, FirstEnd = 4, SecondEnd = 5, RotateHandle = 6 };

    explicit GuideTool(bool newGuideMode);
    ~GuideTool() override;

    uint32_t GetSnapKinds() const override;
    void Activate(ImageWindow* window) override;
    void Deactivate() override;
    uint32_t GetViewportMask() const override;
    void UpdateCursor(int mode) override;
    void MousePress(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseRelease(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseDoubleClick(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          Qt::MouseButton button, bool& handled, int64_t timestamp, const PenState* pen) override;
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                   int64_t timestamp, const PenState* pen) override;
    void Wheel(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
               Qt::Orientation orientation, bool& handled, int64_t timestamp) override;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled, int64_t timestamp) override;
    void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    int64_t timestamp) override;

    // Records a finished change as one undo step with this title.
    virtual void Commit(const QString& title) = 0;

    // Ends a drag; also called when the document lets the window go.
    void FinishDrag();

    // The readout label of a panel: its content when that is a label,
    // otherwise a new label made its content.
    static QLabel* InfoLabel(MouseInfoPanel* panel);

    // State read by tests and by the derived class.
    bool IsNewGuideMode() const { return newGuideMode; }
    bool IsDragging() const { return dragging; }
    int HoverIndex() const { return hoverIndex; }
    int HoverPart() const { return part; }
    int DragMode() const { return mode; }
    bool CopyHeld() const { return copy; }
    const Guideline& CurrentGuide() const { return currentGuide; }
    double HandleScale() const { return handleScale; }
    const GPU::Decoration& DragLine() const { return dragLine; }
    const GPU::Decoration& PivotHandle() const { return pivotHandle; }
    const GPU::Decoration& EndHandle(int i) const { return i == 0 ? endHandle1 : endHandle2; }
    const GPU::Decoration& RotationHandle(int i) const { return i == 0 ? rotateHandle1 : rotateHandle2; }
    bool ScrollTimerActive() const { return scrollTimer.isActive(); }
    DPoint RotatePoint(int i) const { return i == 0 ? rotatePoint1 : rotatePoint2; }

    // The cursors of the edit mode, in this order.
    enum CursorId {
        MovePivotCursor, SplitHorCursor, SplitHorCopyCursor, SplitVerCursor, SplitVerCopyCursor, MoveCursor,
        CopyCursor, SizeHorCursor, SizeHorCopyCursor, SizeVerCursor, SizeVerCopyCursor, RotateCursor,
        CopyRotateCursor, CursorCount
    };
    const QCursor& Cursor(CursorId id) const { return cursors[id]; }
    // The cursor the tool last set on the view (-1 none).
    int ShownCursor() const { return shownCursor; }

public slots:
    void Rescale();

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    GuideSet* guideSet() const;
    void UpdateDrag(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    bool UpdateEditDrag(const DPoint& d, const DPoint& q, const DRect& visible, Qt::KeyboardModifiers modifiers);
    void ShowReadout(const DPoint& imagePoint, const DPoint& viewPoint);
    void MoveAtCursor(Qt::KeyboardModifiers modifiers);
    void AutoScroll(const QPoint& pos);
    QPoint CursorPosition() const;

    // Edit mode.
    void Hover(const QPoint& p, Qt::KeyboardModifiers modifiers);
    void UpdateHandles();
    void HideHandles();
    void PlaceRotateHandles(const Guideline& g);
    void ChooseCursor();
    void BuildHandles();
    void SetScale(double s);
    void ConnectHandles(bool connect);
    void CopyFromKeys(int key, Qt::KeyboardModifiers modifiers, bool press, bool& handled);

    bool newGuideMode;
    GPU::FastViewport* viewport = nullptr;
    bool dragging = false;
    int hoverIndex = -1;
    QBasicTimer scrollTimer;
    DPoint scrollStep;
    QPoint scrollPos;
    IPoint scrollAnchor;
    QPoint pressPos;
    Guideline startGuide;
    Guideline currentGuide;
    DPoint rotatePoint1, rotatePoint2;
    int part;
    int mode = 0;
    bool copy = false;
    bool copyLatched = false;
    double handleScale = 1.0;
    bool handlesShown = false;
    GPU::Decoration pivotHandle, endHandle1, endHandle2, rotateHandle1, rotateHandle2;
    GPU::Decoration dragLine;
    QCursor cursors[CursorCount];
    int shownCursor = -1;
};

}  // namespace DataView
}  // namespace Zelto
