#pragma once
// The view controller of an image window: owns the window's fast viewports
// on its GPU widget, relays their view signals, and offers the view slots
// (reset, fit, zoom, centre) and the coordinate queries that the window, its
// tools and the navigator use. Room is kept for a second viewport (tabbed
// or split); nothing switches to those modes, so every operation acts on
// viewport 0.

#include "dataview/ViewTypes.h"
#include "gpu/Decoration.h"

#include <QObject>
#include <QPoint>

namespace Zelto {
namespace GPU {
class FastViewport;
class GPUWidget;
}  // namespace GPU
namespace DataView {

class MultiViewport : public QObject
{
    Q_OBJECT
public:
    static constexpr int NoViewport = 2;

    explicit MultiViewport(QObject* parent = nullptr);
    ~MultiViewport() override;

    void SetGPUWidget(GPU::GPUWidget* widget);
    GPU::GPUWidget* GetGPUWidget() const { return gpuWidget; }
    void SetViewport(int index, GPU::FastViewport* viewport);
    GPU::FastViewport* GetViewport(int index) const;
    int IndexOf(const GPU::FastViewport* viewport) const;
    int GetActiveIndex() const { return activeIndex; }
    void SetActiveIndex(int index) { activeIndex = index; }
    GPU::FastViewport* GetActiveViewport() const { return GetViewport(activeIndex); }
    int GetSplitMode() const { return splitMode; }
    int GetSplitDirection() const { return splitDirection; }
    bool IsMasterFirst() const { return masterFirst; }
    int GetCurrentIndex() const { return splitMode == 1 ? activeIndex : 0; }
    GPU::FastViewport* SplitterLine() const { return splitterLine; }
    GPU::Decoration& SplitterDecoration() { return splitterDecoration; }
    // The viewport under a screen point; null where the GPU widget is covered.
    GPU::FastViewport* ViewportAt(const QPoint& globalPos, bool includeSplitter) const;
    void SetMouseTracking(bool on);

    bool HasBaseImage() const;
    ISize GetBaseImageSize() const;
    IRect GetBaseImageRect() const;
    DPoint GetBaseImageViewportSize() const;
    ISize GetViewportSize() const;
    double GetImageZoom() const;
    DPoint GetImageScale() const;
    DPoint GetImagePivot() const;
    DPoint ImageToViewport(const DPoint& p) const;
    DPoint ViewportToImage(const DPoint& p) const;
    DRect ImageRectToViewport(const DRect& r) const;
    DRect ViewportRectToImage(const DRect& r) const;
    DRect GetVisibleImageRect(bool clip) const;

    // A computed fit factor bounded and rounded to 1/1000 (test true) or
    // truncated to 6 decimals.
    static double ZoomRangeTest(double s, bool testZoomRange);

signals:
    void SetBaseImage();
    void ImageZoomed(double imageZoom);
    void ViewportMoved(const Zelto::DataView::DPoint& imagePivot);
    void ViewportSized(const Zelto::DataView::ISize& viewportSize);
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
    void EmitDefferedUpdate(bool clickOperation);
    void Repaint(int deferMS = 0);
    void OnResizeGPU(int, int) {}
    void OnDestroyedGPU();

protected slots:
    void OnSetBaseImage();
    void OnImageZoomed(double imageZoom);
    void OnViewportMoved(const Zelto::DataView::DPoint& imagePivot);
    void OnViewportSized(const QSize& viewportSize);
    void OnEffectSchemeChanged(int effect);

private:
    GPU::FastViewport* viewViewport() const { return GetViewport(splitMode == 1 ? activeIndex : 0); }
    // Whether a relayed view signal passes: not blocked, and from the
    // viewport that the running operation changes (if any).
    bool relays(QObject* sender) const;
    void fitAxis(double viewSize, double imageSize, bool testZoomRange);

    int splitMode = 0;
    int splitDirection = 0;
    bool masterFirst = false;
    int activeIndex = 0;
    int busyIndex = NoViewport;
    int signalBlock = 0;
    double dividers[2] = {0.5, 0.5};
    DPoint combinedPivot;
    uint32_t pendingFlags = 0;
    int pendingIndex = NoViewport;
    GPU::GPUWidget* gpuWidget = nullptr;
    GPU::FastViewport* viewports[2] = {nullptr, nullptr};
    GPU::FastViewport* splitterLine = nullptr;
    GPU::Decoration splitterDecoration;
};

}  // namespace DataView
}  // namespace Zelto
