#pragma once
// The image view of the effect window: a frame carrying the GPU widget with
// its multi-viewport, the scroll bars and the guide set. It watches every
// event of the application and routes the pointer, wheel, key and tablet
// events of its GPU widget to the current tool or to a temporary tool that
// overrides it (the space-bar hand), keeps the scroll bars in step with the
// view and folds every view change into one delayed DefferedUpdate.

#include "dataview/AbstractTool.h"
#include "dataview/MoveTool.h"
#include "dataview/ViewTypes.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QAction;
class QButtonGroup;
class QMouseEvent;
class QTabletEvent;
class QKeyEvent;
class QWheelEvent;

namespace Zelto {
namespace GPU {
class FastViewport;
class GPUWidget;
}  // namespace GPU
namespace DataView {

class GuideSetHooks;
class ImageWindowLayout;
class MultiViewport;
class Navigator;

// The last tablet sample of each kind, matched to the mouse event that Qt
// synthesises from it by time alone.
struct PenCache
{
    struct Record
    {
        int64_t timestamp = 0;
        int state = 0;  // 0 empty, 1 fresh, 2 used
        PenState pen;
    };
    enum Kind { Move, Press, Release };
    Record records[3];
    Qt::MouseButtons pressedButtons;

    void Store(const QTabletEvent& e, int64_t now);
    const PenState* Lookup(const QMouseEvent& e, int64_t now);
};

class ImageWindow : public QFrame
{
    Q_OBJECT
public:
    // Makes the window's guide set; null leaves the window without one.
    using GuideSetFactory = GuideSetHooks* (*)(ImageWindow* window);
    static void SetGuideSetFactory(GuideSetFactory factory);

    explicit ImageWindow(QWidget* parent = nullptr);
    ~ImageWindow() override;

    void SetTool(AbstractTool* tool);
    AbstractTool* GetTool() const { return tool; }
    void SetFilter(AbstractFilter* filter);
    AbstractFilter* GetFilter() const { return filter; }
    void SetTemporaryTool(AbstractTool* tool);
    bool IsTemporaryActive() const { return temporaryActive; }
    AbstractTool* TemporaryTool() const { return temporaryTool; }
    MoveTool& SpaceHand() { return spaceHand; }
    void EnableToolCursor(bool enable, bool temporary);
    int ExternalCursorEnable() const { return externalCursorEnable; }
    int TemporaryCursorEnable() const { return temporaryCursorEnable; }
    void SetNavigator(Navigator* navigator);
    Navigator* GetNavigator() const { return navigator; }
    void SetProgressWidget(QWidget* widget, int delayMs);
    void RestartDeferredUpdate(bool clickOperation);
    void EmitInternalAssistantChanged() { emit InternalAssistantChanged(); }
    // Begins the space-bar hand (mode > 0), ends it reconciling buttons and
    // modifiers (mode < 0) or cancels it (mode 0).
    void SwitchSpaceHand(int mode);
    bool SetHoverViewport(GPU::FastViewport* viewport, const QPoint& globalPos);
    GPU::FastViewport* HoverViewport() const { return hoverViewport; }

    GuideSetHooks* GetGuideSet() const { return guideSet.get(); }
    MultiViewport* GetMultiViewport() const { return multiViewport; }
    ImageWindowLayout* GetLayout() const { return windowLayout; }
    GPU::GPUWidget* GetGPUWidget() const;
    GPU::FastViewport* GetMasterViewport() const { return GetViewport(0); }
    GPU::FastViewport* GetViewport(int index) const;
    GPU::FastViewport* GetSecondViewport() const { return GetViewport(1); }
    GPU::FastViewport* GetCurrentViewport() const;
    GPU::FastViewport* GetActiveViewport() const;
    int GetActiveIndex() const;
    int GetSplitMode() const;
    int GetSplitDirection() const;
    bool IsMasterFirst() const;

    bool HasBaseImage() const;
    ISize GetBaseImageSize() const;
    IRect GetBaseImageRect() const;
    double GetImageZoom() const;
    DPoint GetImageScale() const;
    DPoint GetImagePivot() const;
    DRect GetVisibleImageRect(bool clip) const;
    bool IsImageScrollable() const;
    bool IsImageLargerThanViewport() const;
    DPoint ImageToViewport(const DPoint& p) const;
    DPoint ViewportToImage(const DPoint& p) const;
    IPoint ImageToViewportPoint(const IPoint& p) const;
    IRect ImageRectToViewport(const IRect& r) const;
    IRect ViewportRectToImage(const IRect& r) const;
    GPU::FastViewport* IsMouseOverViewport(const QPoint& globalPos) const;

    // Held and suppressed sets of the temporary mode (read by tests).
    Qt::MouseButtons HeldButtons() const { return heldButtons; }
    Qt::MouseButtons SuppressedButtons() const { return suppressedButtons; }
    Qt::KeyboardModifiers HeldModifiers() const { return heldModifiers; }
    Qt::KeyboardModifiers SuppressedModifiers() const { return suppressedModifiers; }
    const PenState& ProximityPen() const { return proximityPen; }
    // Wall-clock milliseconds of the system clock.
    static int64_t Now();

signals:
    void DefferedUpdate();
    void InternalAssistantChanged();
    void SplitModeChanged(int mode);
    void SplitDirectionChanged(int dir);
    void SplitTabbedIndexChanged(int tabIndex);
    void SetBaseImage();
    void ImageZoomed(double imageZoom);
    void ViewportMoved(const Zelto::DataView::DPoint& imagePivot);
    void ViewportSized(const Zelto::DataView::ISize& viewportSize);
    void NavigatorSized(const Zelto::DataView::ISize& viewportSize);
    void EffectSchemeChanged(int effect);

public slots:
    void Reset();
    void FitRect2Viewport(const Zelto::DataView::IRect& imageRect, bool testZoomRange = true);
    void Fit2Viewport(bool testZoomRange = false);
    void FitWidth2Viewport(bool testZoomRange = false);
    void FitHeight2Viewport(bool testZoomRange = false);
    void FitFilled2Viewport(bool testZoomRange = false);
    void SetImagePivot(const Zelto::DataView::DPoint& imagePivot, bool testPivotChange = true);
    void SetImageZoom(double imageZoom, bool testZoomRange = true);
    void SetImagePivotZoom(const Zelto::DataView::DPoint& imagePivot, double imageZoom, bool testZoomRange = true);
    void SetImageScale(const Zelto::DataView::DPoint& imageScale, bool testZoomRange = true);
    void SetImagePivotScale(const Zelto::DataView::DPoint& imagePivot, const Zelto::DataView::DPoint& imageScale,
                            bool testZoomRange = true);

private slots:
    void Retranslate();
    void UpdateViewportX();
    void UpdateViewportY();
    void UpdateScrolls();
    void BeginDragScrolls();
    void EndDragScrolls();
    void NavigatorDestoryed(QObject* object);
    void ShowProgressWidget();
    void onTabClicked(int, bool = true) {}
    void OnResizeGPU();
    void OnSetBaseImage();
    void OnImageZoomed(double imageZoom);
    void OnViewportMoved(const Zelto::DataView::DPoint& imagePivot);
    void OnViewportSized(const Zelto::DataView::ISize& viewportSize);
    void OnNavigatorSized(const QSize& viewportSize);
    void OnMenuSplitDivider(QAction*) {}

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // Runs a view change on the multi-viewport, then waits for quiet.
    template <class F>
    void viewSlot(F change);
    void restartDeferred(int ms);
    // A view signal arrived: the update follows after a quiet time, or after
    // the release when a scroll bar is being dragged.
    void viewChanged();
    AbstractTool* actingTool() const { return temporaryActive ? temporaryTool : tool; }
    bool accepts(const AbstractTool* t) const;
    bool actingAccepts() const { return accepts(actingTool()); }
    Qt::MouseButtons reconciled(Qt::MouseButtons b) const { return (b | heldButtons) & ~suppressedButtons; }
    Qt::KeyboardModifiers reconciled(Qt::KeyboardModifiers m) const
    {
        return (m | heldModifiers) & ~suppressedModifiers;
    }
    void showActingCursor(int mode);
    void beginTemporary(AbstractTool* t);
    void endTemporary(int mode);
    void leaveHover();
    QPoint pointerInActiveViewport() const;
    QPoint toViewport(const QPoint& globalPos) const;
    const PenState* PenFor(const QMouseEvent& e, int64_t now, bool record);
    bool routeOtherObject(QObject* o, QEvent* e, int64_t now);
    bool routeProgress(QObject* o, QEvent* e);
    bool routeMouse(QEvent* e, int64_t now);
    bool routeKeyPress(QKeyEvent* e, int64_t now);
    bool routeKeyRelease(QKeyEvent* e, int64_t now);
    bool routeOtherKey(QKeyEvent* e, int64_t now, bool press);
    bool routeWheel(QWheelEvent* e, int64_t now);
    template <class F>
    void forViewTools(uint32_t bit, F f);
    // A view signal: scroll bars, then the tools working in a viewport and
    // the filter hear of it.
    template <class F>
    void notifyView(F notify);

    MultiViewport* multiViewport = nullptr;
    ImageWindowLayout* windowLayout = nullptr;
    Navigator* navigator = nullptr;
    AbstractTool* tool = nullptr;
    AbstractFilter* filter = nullptr;
    int popupCount = 0;
    GPU::FastViewport* hoverViewport = nullptr;
    int externalCursorEnable = 1;
    int temporaryCursorEnable = 1;
    bool temporaryActive = false;
    AbstractTool* temporaryTool = nullptr;
    MoveTool spaceHand;
    std::unique_ptr<GuideSetHooks> guideSet;
    Qt::MouseButtons heldButtons;
    Qt::KeyboardModifiers heldModifiers;
    Qt::MouseButtons suppressedButtons;
    Qt::KeyboardModifiers suppressedModifiers;
    QPoint savedPos;
    int enterBalance = 0;
    std::unique_ptr<PenCache> penCache;
    PenState proximityPen;
    int deferredTimer = 0;
    bool scrollDragging = false;
    struct LastView
    {
        DPoint scale;
        DRect rect;
        GPU::FastViewport* viewport = nullptr;
    } lastView;
    QButtonGroup* tabGroup = nullptr;
};

}  // namespace DataView
}  // namespace Zelto
