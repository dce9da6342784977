#include "dataview/MultiViewport.h"

#include "dataview/ImageWindow.h"
#include "dataview/ZoomScale.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <QApplication>

#include <cmath>
#include <cstdint>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using GPU::GPUWidget;

namespace {
// The single-precision 1e-6 of the view's tolerances, compared as a double.
constexpr double kTolerance = double(1e-6f);
}  // namespace

MultiViewport::MultiViewport(QObject* parent) : QObject(parent)
{
    splitterLine = new FastViewport;
    splitterLine->setObjectName(QStringLiteral("SplitterLine"));
    splitterLine->setVisible(false);
    splitterDecoration.Reset(2, false, 4, 1.0f);
    splitterDecoration.AddLine(true, 1, 0, 0, 0, 0);
    splitterDecoration.UpdateBounds();
    splitterLine->ConnectDecoration(&splitterDecoration, 1, nullptr);
}

MultiViewport::~MultiViewport()
{
    for (FastViewport*& v : viewports) {
        if (v) {
            v->disconnect(this);
            v->SetGPUWidget(nullptr);
        }
        delete v;
        v = nullptr;
    }
    splitterLine->DisconnectDecoration(&splitterDecoration);
    splitterLine->SetGPUWidget(nullptr);
    delete splitterLine;
}

double MultiViewport::ZoomRangeTest(double s, bool testZoomRange)
{
    if (testZoomRange) {
        if (s < ZoomScale::minimum())
            return ZoomScale::minimum();
        if (s > ZoomScale::maximum())
            return ZoomScale::maximum();
        return double(int32_t(s * 1000 + (s < 0 ? -0.5 : 0.5))) / 1000;
    }
    // Factors far above the ladder (a tiny rectangle) would overflow the
    // 32-bit truncation; the viewport clamps them anyway.
    if (!(std::fabs(s) < 2000))
        return s;
    return double(int32_t(s * 1000000)) / 1000000;
}

void MultiViewport::SetGPUWidget(GPUWidget* widget)
{
    if (widget == gpuWidget)
        return;
    if (gpuWidget) {
        for (FastViewport* v : {viewports[0], viewports[1], splitterLine})
            if (v)
                v->SetGPUWidget(nullptr);
        gpuWidget->disconnect(this);
    }
    gpuWidget = widget;
    if (widget) {
        for (FastViewport* v : {viewports[0], viewports[1], splitterLine})
            if (v)
                v->SetGPUWidget(widget);
        connect(widget, &GPUWidget::ResizeGPU, this, &MultiViewport::OnResizeGPU);
        connect(widget, &QObject::destroyed, this, &MultiViewport::OnDestroyedGPU);
    }
}

void MultiViewport::OnDestroyedGPU()
{
    for (FastViewport* v : {viewports[0], viewports[1], splitterLine})
        if (v)
            v->SetGPUWidget(nullptr);
    gpuWidget = nullptr;
}

void MultiViewport::SetViewport(int index, FastViewport* viewport)
{
    if (index < 0 || index > 1 || viewports[index] == viewport)
        return;
    if (FastViewport* old = viewports[index]) {
        old->SetGPUWidget(nullptr);
        old->disconnect(this);
        old->deleteLater();
    }
    viewports[index] = viewport;
    if (!viewport)
        return;
    viewport->SetGPUWidget(gpuWidget);
    connect(viewport, &FastViewport::SetBaseImage, this, &MultiViewport::OnSetBaseImage);
    connect(viewport, &FastViewport::ImageZoomed, this, &MultiViewport::OnImageZoomed);
    connect(viewport, &FastViewport::ViewportMoved, this, &MultiViewport::OnViewportMoved);
    connect(viewport, &FastViewport::ViewportSized, this, &MultiViewport::OnViewportSized);
    if (index == 0)
        connect(viewport, &FastViewport::EffectSchemeChanged, this, &MultiViewport::OnEffectSchemeChanged);
}

FastViewport* MultiViewport::GetViewport(int index) const
{
    return index == 0 || index == 1 ? viewports[index] : nullptr;
}

int MultiViewport::IndexOf(const FastViewport* viewport) const
{
    if (!viewport)
        return NoViewport;
    if (viewport == viewports[0])
        return 0;
    if (viewport == viewports[1])
        return 1;
    return NoViewport;
}

FastViewport* MultiViewport::ViewportAt(const QPoint& globalPos, bool includeSplitter) const
{
    if (!gpuWidget || QApplication::widgetAt(globalPos) != gpuWidget)
        return nullptr;
    auto contains = [&](FastViewport* v) {
        if (!v || !v->IsVisibleOnScreen())
            return false;
        const QPoint p = v->MapFromGlobal(globalPos);
        const QSize s = v->GetViewportSizeI();
        return p.x() >= 0 && p.x() < s.width() && p.y() >= 0 && p.y() < s.height();
    };
    if (contains(viewports[0]))
        return viewports[0];
    if (contains(viewports[1]))
        return viewports[1];
    if (includeSplitter && contains(splitterLine))
        return splitterLine;
    return nullptr;
}

void MultiViewport::SetMouseTracking(bool on)
{
    if (gpuWidget)
        gpuWidget->setAttribute(Qt::WA_MouseTracking, on);
}

bool MultiViewport::HasBaseImage() const
{
    auto shows = [](FastViewport* v) {
        if (!v)
            return false;
        const QSize s = v->GetBaseImageSize();
        return s.width() > 0 && s.height() > 0;
    };
    if (shows(GetActiveViewport()))
        return true;
    if (splitMode != 1)
        return shows(viewports[0]) || shows(viewports[1]);
    return false;
}

ISize MultiViewport::GetBaseImageSize() const
{
    FastViewport* v = viewViewport();
    if (!v)
        return {};
    const QSize s = v->GetBaseImageSize();
    return {s.width(), s.height()};
}

IRect MultiViewport::GetBaseImageRect() const
{
    const ISize s = GetBaseImageSize();
    return IRect(0, 0, s.width, s.height);
}

DPoint MultiViewport::GetBaseImageViewportSize() const
{
    FastViewport* v = viewViewport();
    return v ? v->GetBaseImageViewportSize() : DPoint{};
}

ISize MultiViewport::GetViewportSize() const
{
    FastViewport* v = viewViewport();
    if (!v)
        return {};
    const QSize s = v->GetViewportSizeI();
    return {s.width(), s.height()};
}

double MultiViewport::GetImageZoom() const
{
    FastViewport* v = viewViewport();
    return v ? v->GetImageZoom() : 1.0;
}

DPoint MultiViewport::GetImageScale() const
{
    FastViewport* v = viewViewport();
    return v ? v->GetImageScale() : DPoint{1.0, 1.0};
}

DPoint MultiViewport::GetImagePivot() const
{
    FastViewport* v = viewViewport();
    return v ? v->GetImagePivot() : DPoint{};
}

DPoint MultiViewport::ImageToViewport(const DPoint& p) const
{
    FastViewport* v = viewViewport();
    return v ? v->ImageToViewport(p) : DPoint{};
}

DPoint MultiViewport::ViewportToImage(const DPoint& p) const
{
    FastViewport* v = viewViewport();
    return v ? v->ViewportToImage(p) : DPoint{};
}

DRect MultiViewport::ImageRectToViewport(const DRect& r) const
{
    FastViewport* v = viewViewport();
    return v ? v->ImageRectToViewport(r) : DRect{};
}

DRect MultiViewport::ViewportRectToImage(const DRect& r) const
{
    FastViewport* v = viewViewport();
    return v ? v->ViewportRectToImage(r) : DRect{};
}

DRect MultiViewport::GetVisibleImageRect(bool clip) const
{
    FastViewport* v = viewViewport();
    return v ? v->ViewportRectToImageRect(nullptr, clip) : DRect{};
}

void MultiViewport::SetImagePivotScale(const DPoint& pivot, const DPoint& scale, bool testZoomRange)
{
    FastViewport* v = viewViewport();
    if (!v || busyIndex != NoViewport)
        return;
    busyIndex = IndexOf(v);
    v->SetImagePivotZoom(pivot, scale, testZoomRange);
    combinedPivot = v->GetImagePivot();
    busyIndex = NoViewport;
}

void MultiViewport::SetImagePivot(const DPoint& pivot, bool testPivotChange)
{
    FastViewport* v = viewViewport();
    if (!v || busyIndex != NoViewport)
        return;
    busyIndex = IndexOf(v);
    v->SetImagePivot(pivot, testPivotChange);
    combinedPivot = v->GetImagePivot();
    busyIndex = NoViewport;
}

void MultiViewport::SetImagePivotZoom(const DPoint& pivot, double zoom, bool testZoomRange)
{
    SetImagePivotScale(pivot, {zoom, zoom}, testZoomRange);
}

void MultiViewport::SetImageZoom(double zoom, bool testZoomRange)
{
    SetImagePivotScale(GetImagePivot(), {zoom, zoom}, testZoomRange);
}

void MultiViewport::SetImageScale(const DPoint& scale, bool testZoomRange)
{
    SetImagePivotScale(GetImagePivot(), scale, testZoomRange);
}

void MultiViewport::Reset()
{
    DPoint pivot;
    if (HasBaseImage()) {
        const ISize s = GetBaseImageSize();
        pivot = {s.width * 0.5, s.height * 0.5};
    }
    SetImagePivotScale(pivot, {1.0, 1.0}, false);
}

void MultiViewport::FitRect2Viewport(const IRect& imageRect, bool testZoomRange)
{
    const ISize view = GetViewportSize();
    const double vw = view.width, vh = view.height;
    const double w = double(imageRect.right) - imageRect.left;
    const double h = double(imageRect.bottom) - imageRect.top;
    if (std::fabs(vw) <= kTolerance && std::fabs(vh) <= kTolerance)
        return;
    if (w <= kTolerance && h <= kTolerance)
        return;
    // A side of zero length leaves the other side to decide.
    double s;
    if (w <= kTolerance)
        s = vh / h;
    else if (h <= kTolerance)
        s = vw / w;
    else
        s = std::min(vw / w, vh / h);
    s = ZoomRangeTest(s, testZoomRange);
    const DPoint centre{imageRect.left + w * 0.5, imageRect.top + h * 0.5};
    SetImagePivotScale(centre, {s, s}, false);
}

void MultiViewport::Fit2Viewport(bool testZoomRange)
{
    FitRect2Viewport(GetBaseImageRect(), testZoomRange);
}

void MultiViewport::fitAxis(double viewSize, double imageSize, bool testZoomRange)
{
    if (std::fabs(viewSize) <= kTolerance || std::fabs(imageSize) <= kTolerance)
        return;
    const double s = ZoomRangeTest(viewSize / imageSize, testZoomRange);
    const ISize image = GetBaseImageSize();
    SetImagePivotScale({image.width * 0.5, image.height * 0.5}, {s, s}, false);
}

void MultiViewport::FitWidth2Viewport(bool testZoomRange)
{
    fitAxis(GetViewportSize().width, GetBaseImageSize().width, testZoomRange);
}

void MultiViewport::FitHeight2Viewport(bool testZoomRange)
{
    fitAxis(GetViewportSize().height, GetBaseImageSize().height, testZoomRange);
}

void MultiViewport::FitFilled2Viewport(bool)
{
    const ISize view = GetViewportSize();
    const ISize image = GetBaseImageSize();
    if (int64_t(view.width) * image.height < int64_t(view.height) * image.width)
        FitHeight2Viewport(false);
    else
        FitWidth2Viewport(false);
}

void MultiViewport::EmitDefferedUpdate(bool clickOperation)
{
    if (!gpuWidget)
        return;
    if (auto* window = qobject_cast<ImageWindow*>(gpuWidget->parent()))
        window->RestartDeferredUpdate(clickOperation);
}

void MultiViewport::Repaint(int deferMS)
{
    for (FastViewport* v : viewports)
        if (v)
            v->Repaint(deferMS);
    if (splitterLine->IsVisibleOnScreen())
        splitterLine->Repaint(deferMS);
}

bool MultiViewport::relays(QObject* sender) const
{
    if (signalBlock > 0)
        return false;
    if (busyIndex != NoViewport && sender != GetViewport(busyIndex))
        return false;
    return splitMode != 2;
}

void MultiViewport::OnSetBaseImage()
{
    if (relays(sender()))
        emit SetBaseImage();
}

void MultiViewport::OnImageZoomed(double zoom)
{
    if (relays(sender()))
        emit ImageZoomed(zoom);
}

void MultiViewport::OnViewportMoved(const DPoint& pivot)
{
    if (relays(sender()))
        emit ViewportMoved(pivot);
}

void MultiViewport::OnViewportSized(const QSize& size)
{
    if (relays(sender()))
        emit ViewportSized(ISize{size.width(), size.height()});
}

void MultiViewport::OnEffectSchemeChanged(int effect)
{
    if (effect == 0 && viewports[1] && viewports[0])
        viewports[1]->SetBackgroundColor(viewports[0]->GetBackgroundColor());
    emit EffectSchemeChanged(effect);
}

}  // namespace DataView
}  // namespace Zelto
