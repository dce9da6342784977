#include "dataview/ImageWindow.h"

#include "dataview/GuideSetHooks.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/Sliders.h"
#include "kernel/ZeltoApplication.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTimerEvent>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using GPU::GPUWidget;

namespace {
ImageWindow::GuideSetFactory g_guideSetFactory = nullptr;

// Intervals of the deferred update.
constexpr int kDeferAfterSlot = 30;
constexpr int kDeferAfterStep = 100;
constexpr int kDeferAfterResize = 500;

void setBarQuietly(QScrollBar* bar, int maximum, int value, int page, int single)
{
    const QSignalBlocker blocker(bar);
    bar->setRange(0, maximum);
    bar->setPageStep(page);
    bar->setSingleStep(single);
    bar->setValue(value);
}
}  // namespace

void ImageWindow::SetGuideSetFactory(GuideSetFactory factory)
{
    g_guideSetFactory = factory;
}

int64_t ImageWindow::Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

ImageWindow::ImageWindow(QWidget* parent) : QFrame(parent), penCache(new PenCache)
{
    setObjectName(QStringLiteral("ImageWindow"));
    proximityPen.pressure = 1.0f;
    proximityPen.xTilt = 60;
    proximityPen.rotation = 360.0f;

    auto* gpu = new GPUWidget(this);
    gpu->setObjectName(QStringLiteral("ImageWindowGPU"));

    multiViewport = new MultiViewport(this);
    multiViewport->setObjectName(QStringLiteral("ImageWindowMuliViewport"));
    multiViewport->SetGPUWidget(gpu);

    auto* master = new FastViewport;
    master->setObjectName(QStringLiteral("ImageWindowMasterViewport"));
    master->setVisible(true);
    multiViewport->SetViewport(0, master);

    windowLayout = new ImageWindowLayout(this, multiViewport);
    if (g_guideSetFactory)
        guideSet.reset(g_guideSetFactory(this));
    windowLayout->SetGuideSet(guideSet.get());

    setAutoFillBackground(true);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::WheelFocus);
    setFocusProxy(gpu);
    gpu->setFocus(Qt::OtherFocusReason);
    gpu->setAttribute(Qt::WA_MouseTracking);

    tabGroup = new QButtonGroup(this);
    tabGroup->addButton(windowLayout->TabButton(1), 1);
    tabGroup->addButton(windowLayout->TabButton(0), 0);
    connect(tabGroup, &QButtonGroup::idClicked, this,
            [this](int id) { onTabClicked(id); });
    UpdateScrolls();

    connect(gpu, &GPUWidget::ResizeGPU, this, &ImageWindow::OnResizeGPU);
    QScrollBar* h = windowLayout->HorizontalScrollBar();
    QScrollBar* v = windowLayout->VerticalScrollBar();
    connect(h, &QScrollBar::valueChanged, this, &ImageWindow::UpdateViewportX);
    connect(v, &QScrollBar::valueChanged, this, &ImageWindow::UpdateViewportY);
    for (QScrollBar* bar : {h, v}) {
        connect(bar, &QScrollBar::sliderPressed, this, &ImageWindow::BeginDragScrolls);
        connect(bar, &QScrollBar::sliderReleased, this, &ImageWindow::EndDragScrolls);
    }
    connect(multiViewport, &MultiViewport::SetBaseImage, this, &ImageWindow::OnSetBaseImage);
    connect(multiViewport, &MultiViewport::ImageZoomed, this, &ImageWindow::OnImageZoomed);
    connect(multiViewport, &MultiViewport::ViewportSized, this, &ImageWindow::OnViewportSized);
    connect(multiViewport, &MultiViewport::ViewportMoved, this, &ImageWindow::OnViewportMoved);
    connect(multiViewport, &MultiViewport::EffectSchemeChanged, this, &ImageWindow::EffectSchemeChanged);

    qApp->installEventFilter(this);
    if (auto* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::languageChanged, this, &ImageWindow::Retranslate);
}

ImageWindow::~ImageWindow()
{
    qApp->removeEventFilter(this);
    if (deferredTimer) {
        killTimer(deferredTimer);
        deferredTimer = 0;
    }
    // Tools leave before the widget whose cursor stack they use.
    SwitchSpaceHand(0);
    if (tool) {
        if (tool->host)
            tool->ClearHost();
        tool->Deactivate();
        tool = nullptr;
    }
    if (filter) {
        if (filter->host)
            filter->ClearHost();
        filter->Deactivate();
        filter = nullptr;
    }
    windowLayout->SetGuideSet(nullptr);
    guideSet.reset();
    SetNavigator(nullptr);
    delete multiViewport;
    multiViewport = nullptr;
}

GPUWidget* ImageWindow::GetGPUWidget() const
{
    return multiViewport ? multiViewport->GetGPUWidget() : nullptr;
}

FastViewport* ImageWindow::GetViewport(int index) const
{
    return multiViewport ? multiViewport->GetViewport(index) : nullptr;
}

FastViewport* ImageWindow::GetCurrentViewport() const
{
    return multiViewport ? multiViewport->GetViewport(multiViewport->GetCurrentIndex()) : nullptr;
}

FastViewport* ImageWindow::GetActiveViewport() const
{
    return multiViewport ? multiViewport->GetActiveViewport() : nullptr;
}

int ImageWindow::GetActiveIndex() const
{
    return multiViewport ? multiViewport->GetActiveIndex() : MultiViewport::NoViewport;
}

int ImageWindow::GetSplitMode() const
{
    return multiViewport ? multiViewport->GetSplitMode() : 0;
}

int ImageWindow::GetSplitDirection() const
{
    return multiViewport ? multiViewport->GetSplitDirection() : 0;
}

bool ImageWindow::IsMasterFirst() const
{
    return multiViewport && multiViewport->IsMasterFirst();
}

bool ImageWindow::HasBaseImage() const
{
    return multiViewport && multiViewport->HasBaseImage();
}

ISize ImageWindow::GetBaseImageSize() const
{
    return multiViewport ? multiViewport->GetBaseImageSize() : ISize{};
}

IRect ImageWindow::GetBaseImageRect() const
{
    return multiViewport ? multiViewport->GetBaseImageRect() : IRect{};
}

double ImageWindow::GetImageZoom() const
{
    return multiViewport ? multiViewport->GetImageZoom() : 1.0;
}

DPoint ImageWindow::GetImageScale() const
{
    return multiViewport ? multiViewport->GetImageScale() : DPoint{1.0, 1.0};
}

DPoint ImageWindow::GetImagePivot() const
{
    return multiViewport ? multiViewport->GetImagePivot() : DPoint{};
}

DRect ImageWindow::GetVisibleImageRect(bool clip) const
{
    return multiViewport ? multiViewport->GetVisibleImageRect(clip) : DRect{};
}

bool ImageWindow::IsImageScrollable() const
{
    if (!multiViewport)
        return false;
    const DPoint image = multiViewport->GetBaseImageViewportSize();
    const ISize view = multiViewport->GetViewportSize();
    return int(image.x) > view.width || int(image.y) > view.height;
}

bool ImageWindow::IsImageLargerThanViewport() const
{
    if (!multiViewport)
        return false;
    const ISize image = multiViewport->GetBaseImageSize();
    const ISize view = multiViewport->GetViewportSize();
    return image.width > view.width || image.height > view.height;
}

DPoint ImageWindow::ImageToViewport(const DPoint& p) const
{
    return multiViewport ? multiViewport->ImageToViewport(p) : DPoint{};
}

DPoint ImageWindow::ViewportToImage(const DPoint& p) const
{
    return multiViewport ? multiViewport->ViewportToImage(p) : DPoint{};
}

IPoint ImageWindow::ImageToViewportPoint(const IPoint& p) const
{
    const DPoint v = ImageToViewport({double(p.x), double(p.y)});
    return {roundHalfAway(v.x), roundHalfAway(v.y)};
}

namespace {
IRect roundRect(const DRect& r)
{
    return IRect(roundHalfAway(r.left), roundHalfAway(r.top), roundHalfAway(r.right), roundHalfAway(r.bottom));
}
DRect toDRect(const IRect& r)
{
    return DRect{double(r.left), double(r.top), double(r.right), double(r.bottom)};
}
}  // namespace

IRect ImageWindow::ImageRectToViewport(const IRect& r) const
{
    return multiViewport ? roundRect(multiViewport->ImageRectToViewport(toDRect(r))) : IRect{};
}

IRect ImageWindow::ViewportRectToImage(const IRect& r) const
{
    return multiViewport ? roundRect(multiViewport->ViewportRectToImage(toDRect(r))) : IRect{};
}

FastViewport* ImageWindow::IsMouseOverViewport(const QPoint& globalPos) const
{
    return multiViewport ? multiViewport->ViewportAt(globalPos, false) : nullptr;
}

// --- view slots -----------------------------------------------------------

template <class F>
void ImageWindow::viewSlot(F change)
{
    if (!multiViewport)
        return;
    change(*multiViewport);
    restartDeferred(kDeferAfterSlot);
}

void ImageWindow::Reset()
{
    viewSlot([](MultiViewport& v) { v.Reset(); });
}

void ImageWindow::FitRect2Viewport(const IRect& imageRect, bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.FitRect2Viewport(imageRect, testZoomRange); });
}

void ImageWindow::Fit2Viewport(bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.Fit2Viewport(testZoomRange); });
}

void ImageWindow::FitWidth2Viewport(bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.FitWidth2Viewport(testZoomRange); });
}

void ImageWindow::FitHeight2Viewport(bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.FitHeight2Viewport(testZoomRange); });
}

void ImageWindow::FitFilled2Viewport(bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.FitFilled2Viewport(testZoomRange); });
}

void ImageWindow::SetImagePivot(const DPoint& pivot, bool testPivotChange)
{
    viewSlot([&](MultiViewport& v) { v.SetImagePivot(pivot, testPivotChange); });
}

void ImageWindow::SetImageZoom(double zoom, bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.SetImageZoom(zoom, testZoomRange); });
}

void ImageWindow::SetImagePivotZoom(const DPoint& pivot, double zoom, bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.SetImagePivotZoom(pivot, zoom, testZoomRange); });
}

void ImageWindow::SetImageScale(const DPoint& scale, bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.SetImageScale(scale, testZoomRange); });
}

void ImageWindow::SetImagePivotScale(const DPoint& pivot, const DPoint& scale, bool testZoomRange)
{
    viewSlot([&](MultiViewport& v) { v.SetImagePivotScale(pivot, scale, testZoomRange); });
}

// --- tools, filter, navigator -----------------------------------------------

bool ImageWindow::accepts(const AbstractTool* t) const
{
    if (!t || !multiViewport)
        return false;
    const int index = multiViewport->GetActiveIndex();
    return index < 2 && (t->GetViewportMask() & (1u << index));
}

void ImageWindow::SetTool(AbstractTool* t)
{
    SwitchSpaceHand(0);
    if (t == tool)
        return;
    if (tool) {
        if (tool->host)
            tool->ClearHost();
        tool->Deactivate();
    }
    tool = t;
    if (t) {
        t->Activate(this);
        if (navigator && navigator->isVisible())
            t->SetHost(navigator);
    }
}

void ImageWindow::SetFilter(AbstractFilter* f)
{
    SwitchSpaceHand(0);
    if (tool) {
        if (tool->host)
            tool->ClearHost();
        tool->Deactivate();
        tool = nullptr;
    }
    if (f == filter)
        return;
    if (filter) {
        if (filter->host)
            filter->ClearHost();
        filter->Deactivate();
    }
    filter = f;
    if (f) {
        f->Activate(this);
        if (navigator && navigator->isVisible())
            f->SetHost(navigator);
    }
}

void ImageWindow::SetNavigator(Navigator* n)
{
    if (n == navigator)
        return;
    if (navigator) {
        if (tool && tool->host)
            tool->ClearHost();
        if (filter && filter->host)
            filter->ClearHost();
        if (FastViewport* v = navigator->GetViewport())
            v->disconnect(this);
        navigator->disconnect(this);
        navigator->SetMultiViewport(nullptr);
    }
    navigator = n;
    if (!n)
        return;
    connect(n, &QObject::destroyed, this, &ImageWindow::NavigatorDestoryed);
    if (FastViewport* v = n->GetViewport())
        connect(v, &FastViewport::ViewportSized, this, &ImageWindow::OnNavigatorSized);
    n->SetMultiViewport(multiViewport);
    if (n->isVisible()) {
        if (filter && !filter->host)
            filter->SetHost(n);
        if (tool && !tool->host)
            tool->SetHost(n);
    }
}

void ImageWindow::NavigatorDestoryed(QObject* object)
{
    if (object != navigator)
        return;
    if (tool && tool->host)
        tool->ClearHost();
    if (filter && filter->host)
        filter->ClearHost();
    navigator = nullptr;
}

// --- scroll bars ------------------------------------------------------------

void ImageWindow::UpdateScrolls()
{
    QScrollBar* h = windowLayout->HorizontalScrollBar();
    QScrollBar* v = windowLayout->VerticalScrollBar();
    if (!HasBaseImage()) {
        setBarQuietly(h, 0, 0, h->pageStep(), h->singleStep());
        setBarQuietly(v, 0, 0, v->pageStep(), v->singleStep());
        return;
    }
    if (guideSet)
        guideSet->Update(true, true, true, true);
    const ISize view = multiViewport->GetViewportSize();
    const DPoint content = multiViewport->GetBaseImageViewportSize();
    const DPoint origin = multiViewport->ImageToViewport({0, 0});
    const DPoint zoom = multiViewport->GetImageScale();
    auto update = [](QScrollBar* bar, int viewSize, double contentSize, double originPos, double z) {
        const int page = viewSize * 100;
        const int total = roundHalfAway(contentSize * 100);
        int single = roundHalfAway(z * 100);
        if (single < 2)
            single = 1;
        setBarQuietly(bar, total - page, roundHalfAway(-100 * originPos), page, single);
    };
    update(h, view.width, content.x, origin.x, zoom.x);
    update(v, view.height, content.y, origin.y, zoom.y);
}

void ImageWindow::UpdateViewportX()
{
    if (!HasBaseImage())
        return;
    const double value = windowLayout->HorizontalScrollBar()->value();
    const DPoint pivot = multiViewport->GetImagePivot();
    const double x = (value / 100 + multiViewport->GetViewportSize().width * 0.5) / multiViewport->GetImageScale().x;
    multiViewport->SetImagePivot({x, pivot.y}, true);
    if (!scrollDragging)
        restartDeferred(kDeferAfterStep);
}

void ImageWindow::UpdateViewportY()
{
    if (!HasBaseImage())
        return;
    const double value = windowLayout->VerticalScrollBar()->value();
    const DPoint pivot = multiViewport->GetImagePivot();
    const double y = (value / 100 + multiViewport->GetViewportSize().height * 0.5) / multiViewport->GetImageScale().y;
    multiViewport->SetImagePivot({pivot.x, y}, true);
    if (!scrollDragging)
        restartDeferred(kDeferAfterStep);
}

void ImageWindow::BeginDragScrolls()
{
    // The whole drag ends in one update after the release.
    scrollDragging = true;
    if (deferredTimer) {
        killTimer(deferredTimer);
        deferredTimer = 0;
    }
}

void ImageWindow::EndDragScrolls()
{
    scrollDragging = false;
    restartDeferred(kDeferAfterSlot);
}

// --- view notifications -----------------------------------------------------

template <class F>
void ImageWindow::forViewTools(uint32_t bit, F f)
{
    if (temporaryActive && temporaryTool && (temporaryTool->GetViewportMask() & bit))
        f(*temporaryTool);
    if (tool && (tool->GetViewportMask() & bit))
        f(*tool);
}

void ImageWindow::OnSetBaseImage()
{
    UpdateScrolls();
    emit SetBaseImage();
}

template <class F>
void ImageWindow::notifyView(F notify)
{
    UpdateScrolls();
    forViewTools(3, notify);
    if (filter)
        notify(*filter);
}

void ImageWindow::OnImageZoomed(double zoom)
{
    notifyView([zoom](auto& t) { t.OnImageZoomed(zoom); });
    emit ImageZoomed(zoom);
    viewChanged();
}

void ImageWindow::OnViewportMoved(const DPoint& pivot)
{
    notifyView([&pivot](auto& t) { t.OnViewportMoved(pivot); });
    emit ViewportMoved(pivot);
    viewChanged();
}

void ImageWindow::OnViewportSized(const ISize& size)
{
    notifyView([&size](auto& t) { t.OnViewportSized(size); });
    emit ViewportSized(size);
    viewChanged();
}

void ImageWindow::OnNavigatorSized(const QSize& qsize)
{
    const ISize size{qsize.width(), qsize.height()};
    if (actingAccepts()) {
        if (temporaryActive && temporaryTool)
            temporaryTool->OnNavigatorSized(size);
        if (tool)
            tool->OnNavigatorSized(size);
    }
    if (filter)
        filter->OnNavigatorSized(size);
    emit NavigatorSized(size);
}

void ImageWindow::OnResizeGPU()
{
    if (HasBaseImage())
        restartDeferred(kDeferAfterResize);
}

// --- deferred update --------------------------------------------------------

void ImageWindow::viewChanged()
{
    if (!scrollDragging)
        restartDeferred(kDeferAfterStep);
}

void ImageWindow::RestartDeferredUpdate(bool clickOperation)
{
    restartDeferred(clickOperation ? kDeferAfterStep : kDeferAfterSlot);
}

void ImageWindow::restartDeferred(int ms)
{
    if (deferredTimer)
        killTimer(deferredTimer);
    deferredTimer = startTimer(ms, Qt::CoarseTimer);
}

void ImageWindow::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != deferredTimer || deferredTimer == 0) {
        QFrame::timerEvent(e);
        return;
    }
    killTimer(deferredTimer);
    deferredTimer = 0;
    FastViewport* v = GetActiveViewport();
    if (!v) {
        lastView.viewport = nullptr;
        return;
    }
    const DPoint s = v->GetImageScale();
    const DRect r = v->ViewportRectToImageRect(nullptr, true);
    const bool same = v == lastView.viewport && s.x == lastView.scale.x && s.y == lastView.scale.y &&
                      r.left == lastView.rect.left && r.top == lastView.rect.top && r.right == lastView.rect.right &&
                      r.bottom == lastView.rect.bottom;
    if (same)
        return;
    lastView = {s, r, v};
    const int index = multiViewport->IndexOf(v);
    const uint32_t bit = index < 2 ? 1u << index : 0u;
    forViewTools(bit, [](AbstractTool& t) { t.OnDefferedUpdate(); });
    if (filter)
        filter->OnDefferedUpdate();
    emit DefferedUpdate();
}

// --- progress widget --------------------------------------------------------

void ImageWindow::SetProgressWidget(QWidget* widget, int delayMs)
{
    if (widget == windowLayout->ProgressWidget())
        return;
    windowLayout->SetProgressWidget(widget);
    if (widget && windowLayout->ProgressWidget() == widget)
        QTimer::singleShot(delayMs, this, &ImageWindow::ShowProgressWidget);
}

void ImageWindow::ShowProgressWidget()
{
    windowLayout->ReshowProgress();
}

bool ImageWindow::event(QEvent* e)
{
    QWidget* progress = windowLayout ? windowLayout->ProgressWidget() : nullptr;
    switch (e->type()) {
    case QEvent::Paint:
        windowLayout->Paint(static_cast<QPaintEvent*>(e));
        return true;
    case QEvent::Show:
        if (progress && progress->isHidden() && progress->property("ReshowProgress").isValid())
            windowLayout->ReshowProgress();
        break;
    case QEvent::Hide:
        if (progress && progress->isVisible()) {
            progress->setProperty("ReshowProgress", 1);
            progress->hide();
        }
        break;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard &&
            contextMenuPolicy() != Qt::CustomContextMenu) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::MouseTrackingChange:
        if (multiViewport)
            multiViewport->SetMouseTracking(testAttribute(Qt::WA_MouseTracking));
        return true;
    default:
        break;
    }
    return QFrame::event(e);
}

void ImageWindow::Retranslate()
{
    windowLayout->Retranslate();
    if (guideSet)
        guideSet->Retranslate();
}

}  // namespace DataView
}  // namespace Zelto
