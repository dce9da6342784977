#include "dataview/Navigator.h"

#include "dataview/MultiViewport.h"
#include "dataview/ZoomScale.h"
#include "datastorage/Rect.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/GuiStyle.h"
#include "gui/Sliders.h"
#include "kernel/ZeltoApplication.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Zelto {
namespace DataView {

using GPU::FastViewport;
using GPU::GPUWidget;

namespace {
constexpr int RoleNavigatorFrame = 87;
constexpr int SchemePeriod = 4;
// Custom pixel metric of the skins: the zoom slider's maximum width.
constexpr QStyle::PixelMetric PM_NavigatorSliderWidth = QStyle::PixelMetric(0xF0000010);
constexpr int SliderMiddle = Navigator::SliderMaximum / 2;

double roundOneDecimal(double v)
{
    return std::trunc(v * 10 + (v < 0 ? -0.5 : 0.5)) / 10;
}

FastViewport::Scheme withPeriod(FastViewport::Scheme s)
{
    s.period = SchemePeriod;
    return s;
}
}  // namespace

QString Navigator::ZoomText(double zoom)
{
    const double percent = roundOneDecimal(zoom * 100);
    return QStringLiteral("%1%").arg(percent, 0, 'g', QLocale::FloatingPointShortest);
}

Navigator::Navigator(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Navigator"));
    const bool modern = GUI::isModernSkin();

    gpuWidget = new GPUWidget;
    gpuWidget->setObjectName(QStringLiteral("NavigatorGPU"));
    if (modern)
        gpuWidget->setMinimumHeight(130);

    viewport = new FastViewport;
    viewport->setObjectName(QStringLiteral("NavigatorViewport"));
    viewport->SetGPUWidget(gpuWidget);
    viewport->setVisible(true);

    qApp->installEventFilter(this);
    if (auto* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::languageChanged, this, &Navigator::Retranslate);

    if (modern)
        setMinimumWidth(155);
    else
        setMinimumSize(155, 155);

    caption = new QLabel;
    caption->setObjectName(QStringLiteral("Caption"));
    applyCaptionFont();
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShadow(QFrame::Plain);
    caption->setLineWidth(0);
    caption->setMinimumSize(0, 18);
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignRight);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zoomEdit = new QComboBox;
    zoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
    zoomEdit->setEditable(true);
    zoomEdit->setLineEdit(edit);
    zoomEdit->setFocusPolicy(Qt::ClickFocus);
    fitText = tr("Fit image");
    QStringList items{fitText, QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("100%"),
                      QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%")};
    if (modern)
        items << QStringLiteral("500%") << QStringLiteral("800%") << QStringLiteral("1000%") << QStringLiteral("1200%")
              << QStringLiteral("1600%") << QStringLiteral("3200%") << QStringLiteral("6400%");
    for (const QString& item : items)
        zoomEdit->addItem(QIcon(), item);
    zoomEdit->insertSeparator(1);
    zoomEdit->view()->setTextElideMode(Qt::ElideNone);
    if (modern) {
        QFont f = zoomEdit->font();
        f.setWeight(QFont::Bold);
        zoomEdit->view()->setFont(f);
    }
    edit->setCompleter(nullptr);
    zoomEdit->setProperty("navigatorZoomEdit", true);
    if (QWidget* container = zoomEdit->view()->parentWidget()) {
        container->setProperty("IgnoreScale", true);
        for (QObject* child : container->findChildren<QObject*>())
            child->setProperty("IgnoreScale", true);
    }
    zoomEdit->setInsertPolicy(QComboBox::NoInsert);
    zoomEdit->setFixedWidth(80);
    zoomEdit->setMaxVisibleItems(zoomEdit->count());

    zoomOutButton = new QToolButton;
    zoomOutButton->setObjectName(QStringLiteral("ZoomButtonOut"));
    zoomInButton = new QToolButton;
    zoomInButton->setObjectName(QStringLiteral("ZoomButtonIn"));
    const struct
    {
        QToolButton* button;
        const char* icon;
    } buttons[] = {{zoomOutButton, "skin/palette-button-minus"}, {zoomInButton, "skin/palette-button-plus"}};
    for (const auto& b : buttons) {
        b.button->setFocusPolicy(Qt::NoFocus);
        b.button->setAutoRaise(true);
        if (modern)
            b.button->setVisible(false);
        GUI::setButtonIcons(b.button, b.icon, "None", QSize());
        b.button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    zoomSlider = new GUI::ZeltoSlider;
    zoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
    zoomSlider->setOrientation(Qt::Horizontal);
    zoomSlider->setMouseTracking(true);
    zoomSlider->setFocusPolicy(Qt::NoFocus);
    zoomSlider->setRange(0, SliderMaximum);
    zoomSlider->setSingleStep(100);
    zoomSlider->setPageStep(8000);
    zoomSlider->setValue(SliderMiddle);
    const int sliderWidth = style()->pixelMetric(PM_NavigatorSliderWidth, nullptr, this);
    if (sliderWidth > 0)
        zoomSlider->setMaximumWidth(sliderWidth);
    QSizePolicy sp(modern ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    sp.setHorizontalStretch(140);
    zoomSlider->setSizePolicy(sp);
    zoomSlider->setTickPosition(QSlider::TicksAbove);
    zoomSlider->setTickInterval(8000);

    auto* infoBar = new QHBoxLayout;
    infoBar->setObjectName(QStringLiteral("InfoBarLayout"));
    infoBar->setContentsMargins(0, 4, 0, modern ? 4 : 1);
    infoBar->setSpacing(6);
    infoBar->addWidget(zoomEdit);
    infoBar->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    infoBar->addWidget(zoomOutButton);
    infoBar->addWidget(zoomSlider);
    infoBar->addWidget(zoomInButton);

    auto* mainLayout = new QVBoxLayout;
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(modern ? 0 : 6, 0, modern ? 0 : 6, 0);
    auto* gpuFrame = new QFrame;
    auto* gpuLayout = new QVBoxLayout(gpuFrame);
    gpuLayout->setSpacing(0);
    gpuLayout->setContentsMargins(0, modern ? 1 : 0, 0, modern ? 4 : 0);
    gpuLayout->addWidget(gpuWidget);
    gpuFrame->setFrameStyle(modern ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
    mainLayout->addWidget(caption);
    if (modern) {
        auto* row = new QHBoxLayout;
        row->addItem(new QSpacerItem(4, 1, QSizePolicy::Minimum, QSizePolicy::Minimum));
        row->addWidget(gpuFrame);
        row->addItem(new QSpacerItem(2, 1, QSizePolicy::Minimum, QSizePolicy::Minimum));
        mainLayout->addLayout(row);
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        mainLayout->addWidget(line);
        infoBar->setContentsMargins(6, 3, 6, 4);
    } else {
        mainLayout->addWidget(gpuFrame);
    }
    mainLayout->addLayout(infoBar);

    Retranslate();
    setLayout(mainLayout);
    setFocusProxy(gpuWidget);
    gpuWidget->installEventFilter(this);
    setFocusPolicy(Qt::WheelFocus);
    setMouseTracking(true);

    viewport->SetCheckerScheme(withPeriod(viewport->GetCheckerScheme()));
    viewport->SetSelectionScheme(withPeriod(viewport->GetSelectionScheme()));

    frame.Reset(2, false, 4, 1.0f);
    frame.AddArea(0, true, -1, 0, 0, -1, -1);
    frame.UpdateBounds();
    veil.Reset(2, false, 4, modern ? 2.0f : 1.0f);
    for (int id = 1; id <= 4; ++id)
        veil.AddArea(1, false, id, 0, 0, -1, -1);
    veil.UpdateBounds();
    viewport->ConnectDecoration(&veil, 1, nullptr);
    viewport->ConnectDecoration(&frame, 1, nullptr);

    OnSyncImageZoomed(1.0);

    connect(gpuWidget, &GPUWidget::ResizeGPU, this, &Navigator::OnResizeGPU);
    connect(gpuWidget, &QObject::destroyed, this, &Navigator::OnDestroyedGPU);
    connect(viewport, &FastViewport::SetBaseImage, this, &Navigator::OnFitImage);
    connect(viewport, &FastViewport::ViewportSized, this, &Navigator::OnFitImage);
    connect(edit, &QLineEdit::editingFinished, this, &Navigator::OnZoomEdit);
    connect(zoomEdit, QOverload<int>::of(&QComboBox::activated), this, &Navigator::OnZoomEdit, Qt::QueuedConnection);
    connect(zoomSlider, &QSlider::valueChanged, this, &Navigator::OnZoomSlider);
    connect(zoomSlider, &GUI::ZeltoSlider::calculateNowSignal, this, &Navigator::OnDefferedEndDrag);
    connect(zoomSlider, &QSlider::sliderReleased, this, &Navigator::OnDefferedEndDrag);
    connect(zoomOutButton, &QToolButton::clicked, this, &Navigator::OnZoomButtonOut);
    connect(zoomInButton, &QToolButton::clicked, this, &Navigator::OnZoomButtonIn);
}

Navigator::~Navigator()
{
    qApp->removeEventFilter(this);
    if (viewport) {
        if (viewport->IsConnected(&frame)) {
            viewport->DisconnectDecoration(&frame);
            viewport->DisconnectDecoration(&veil);
        }
        if (view)
            view->disconnect(this);
        viewport->SetGPUWidget(nullptr);
        delete viewport;
        viewport = nullptr;
    }
    // The widget may never have been laid out into this panel.
    if (gpuWidget && !gpuWidget->parent())
        delete gpuWidget;
}

void Navigator::applyCaptionFont()
{
    QFont f = font();
    f.setWeight(QFont::Bold);
    f.setWeight(87);
    caption->setFont(f);
}

void Navigator::fitPopupWidth()
{
    QAbstractItemView* popup = zoomEdit->view();
    popup->setMinimumWidth(QFontMetrics(popup->font()).horizontalAdvance(fitText) + 6);
    popup->updateGeometry();
}

void Navigator::Retranslate()
{
    setStatusTip(tr("NAVIGATOR_HINT"));
    caption->setText(tr("Navigator"));
    caption->setToolTip(tr("Navigator"));
    zoomEdit->setToolTip(tr("Scaling"));
    zoomSlider->setToolTip(tr("Scaling"));
    zoomOutButton->setToolTip(tr("Reduce Scale"));
    zoomInButton->setToolTip(tr("Increase Scale"));
    const QString current = zoomEdit->currentText();
    const int fitIndex = zoomEdit->findText(fitText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (fitIndex >= 0) {
        fitText = tr("Fit image");
        zoomEdit->setItemText(fitIndex, fitText);
        fitPopupWidth();
    }
    const QSignalBlocker blocker(zoomEdit);
    zoomEdit->setEditText(current);
}

void Navigator::SetCaptionVisible(bool visible)
{
    caption->setVisible(visible);
}

bool Navigator::viewHasImage() const
{
    return view && view->HasBaseImage();
}

void Navigator::hideDecorations()
{
    frame.SetVisible(false);
    veil.SetVisible(false);
}

void Navigator::setControlsEnabled(bool enabled)
{
    zoomEdit->setEnabled(enabled);
    zoomSlider->setEnabled(enabled);
    zoomOutButton->setEnabled(enabled);
    zoomInButton->setEnabled(enabled);
}

void Navigator::SetMultiViewport(MultiViewport* v)
{
    if (v == view)
        return;
    if (view) {
        view->disconnect(this);
        view = nullptr;
        dragging = false;
        hideDecorations();
    }
    view = v;
    if (!v || !v->HasBaseImage())
        hideDecorations();
    if (!v) {
        OnSyncImageZoomed(1.0);
        return;
    }
    connect(v, &MultiViewport::SetBaseImage, this, &Navigator::OnSetBaseImage);
    connect(v, &MultiViewport::ImageZoomed, this, &Navigator::OnSyncImageZoomed);
    connect(v, &MultiViewport::ViewportSized, this, &Navigator::OnSyncVRect);
    connect(v, &MultiViewport::ViewportMoved, this, &Navigator::OnSyncVRect);
    connect(v, &MultiViewport::EffectSchemeChanged, this, &Navigator::OnSyncViewportEffectSchemeChanged);
    if (FastViewport* master = v->GetViewport(0)) {
        viewport->SetSelectionColor(master->SelectionColor());
        viewport->SetTransparencyScheme(master->GetTransparencyScheme());
        viewport->SetSelectionScheme(withPeriod(master->GetSelectionScheme()));
        viewport->SetCheckerScheme(withPeriod(master->GetCheckerScheme()));
    }
    OnSyncImageZoomed(v->GetImageZoom());
    if (v->HasBaseImage())
        UpdateViewRect();
}

void Navigator::OnSyncViewportEffectSchemeChanged(int effect)
{
    FastViewport* master = view ? view->GetViewport(0) : nullptr;
    if (!master)
        return;
    switch (effect) {
    case FastViewport::BackgroundCode:
        viewport->SetBackgroundColor(master->GetBackgroundColor());
        break;
    case FastViewport::CheckerCode:
        viewport->SetCheckerScheme(withPeriod(master->GetCheckerScheme()));
        break;
    case FastViewport::SelectionSchemeCode:
        viewport->SetSelectionScheme(withPeriod(master->GetSelectionScheme()));
        break;
    case FastViewport::SelectionColorCode:
        viewport->SetSelectionColor(master->SelectionColor());
        break;
    case FastViewport::TransparencyCode:
        viewport->SetTransparencyScheme(master->GetTransparencyScheme());
        break;
    default:
        break;
    }
}

void Navigator::UpdateScale()
{
    scale = {1.0, 1.0};
    if (!viewHasImage())
        return;
    const ISize m = view->GetBaseImageSize();
    const QSize n = viewport->GetBaseImageSize();
    if ((m.width != n.width() || m.height != n.height()) && n.width() > 0 && n.height() > 0)
        scale = {double(m.width) / n.width(), double(m.height) / n.height()};
}

void Navigator::OnSyncVRect()
{
    UpdateScale();
    if (viewHasImage()) {
        if (!zoomEdit->isEnabled())
            setControlsEnabled(true);
        if (sender() && fitted)
            UpdateViewRect();
        return;
    }
    if (zoomEdit->isEnabled())
        setControlsEnabled(false);
    dragging = false;
    hideDecorations();
}

void Navigator::OnSyncImageZoomed(double z)
{
    OnSyncVRect();
    if (z != 1.0 && !viewHasImage())
        return;
    const double s = ZoomScale(z).sliderPosition();
    const int value = zoomSlider->minimum() + int(s * (zoomSlider->maximum() - zoomSlider->minimum()));
    {
        const QSignalBlocker blocker(zoomEdit);
        zoomEdit->setEditText(ZoomText(z));
    }
    const QSignalBlocker blocker(zoomSlider);
    zoomSlider->setValue(value);
}

void Navigator::UpdateViewRect()
{
    if (!view)
        return;
    const DRect r = view->GetVisibleImageRect(true);
    const ISize mainSize = view->GetViewportSize();
    if (r.left >= r.right || r.top >= r.bottom || mainSize.width <= 0 || mainSize.height <= 0) {
        hideDecorations();
        return;
    }
    const DRect scaled{r.left / scale.x, r.top / scale.y, r.right / scale.x, r.bottom / scale.y};
    const DRect mapped = viewport->ImageRectToViewport(scaled);
    const bool modern = GUI::isModernSkin();
    double x1 = mapped.left - 1, x2 = mapped.right + 1, y1 = mapped.top, y2 = mapped.bottom;
    if (!modern) {
        y1 -= 1;
        y2 += 1;
    }
    QColor colour = frameColour;
    if (dragging)
        colour = dragColour;
    else if (modern)
        colour = GUI::customColor(RoleNavigatorFrame, QColor());
    frame.BeginUpdate();
    frame.SetShapeColor(-1, colour);
    frame.SetArea(-1, 0, 0, 0, x2 - x1 - 1, y2 - y1 - 1);
    GPU::DAffineTransform t;
    t.at(2, 0) = x1;
    t.at(2, 1) = y1;
    frame.SetTransform(t);
    // A press outside the frame hides it for the rest of that drag.
    frame.SetVisible(!(dragging && frameHiddenForDrag));
    frame.EndUpdate();

    veil.BeginUpdate();
    const QSize n = viewport->GetBaseImageSize();
    IRect image = viewport->ImageRectToViewportRect(IRect(0, 0, n.width(), n.height()));
    if (!image.isEmpty()) {
        const QSize vs = viewport->GetViewportSizeI();
        image = IRect(std::max(image.left, 0), std::max(image.top, 0), std::min(image.right, vs.width()),
                      std::min(image.bottom, vs.height()));
    }
    const IRect hole(roundHalfAway(x1), roundHalfAway(y1), roundHalfAway(x2), roundHalfAway(y2));
    IRect parts[4];
    const int count = DataStorage::rectSubtract(image, hole, parts);
    for (int k = 1; k <= 4; ++k) {
        if (k <= count) {
            const IRect& p = parts[k - 1];
            veil.SetShapeColor(k, veilColour);
            veil.SetArea(k, 1, p.left, p.top, p.right - 1, p.bottom - 1);
            veil.SetShapeVisible(k, true);
        } else {
            veil.SetShapeVisible(k, false);
        }
    }
    veil.SetVisible(true);
    veil.EndUpdate();
}

DPoint Navigator::mainImagePoint(const QPoint& pos) const
{
    const QPoint i = viewport->ViewportToImagePoint(pos);
    return {i.x() * scale.x, i.y() * scale.y};
}

bool Navigator::eventFilter(QObject* o, QEvent* e)
{
    if (o != gpuWidget || !gpuWidget)
        return false;
    if (!viewHasImage() || !isEnabled())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton)
            return false;
        dragging = true;
        frameHiddenForDrag = false;
        const QPoint local = viewport->MapFromGlobal(me->globalPos());
        const DPoint p = mainImagePoint(local);
        if (!frame.HitTest({double(local.x()), double(local.y())}, 0).empty()) {
            const DPoint pivot = view->GetImagePivot();
            dragOffset = {pivot.x - p.x, pivot.y - p.y};
            UpdateViewRect();
        } else {
            dragOffset = {};
            frameHiddenForDrag = true;
            frame.SetVisible(false);
            view->SetImagePivot(p, true);
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const DPoint p = mainImagePoint(viewport->MapFromGlobal(me->globalPos()));
        view->SetImagePivot({p.x + dragOffset.x, p.y + dragOffset.y}, true);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !dragging)
            return false;
        dragging = false;
        frameHiddenForDrag = false;
        UpdateViewRect();
        view->EmitDefferedUpdate(false);
        return true;
    }
    default:
        return false;
    }
}

bool Navigator::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseTrackingChange:
        if (gpuWidget)
            gpuWidget->setMouseTracking(hasMouseTracking());
        return true;
    case QEvent::StyleChange:
        applyCaptionFont();
        fitPopupWidth();
        return true;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard) {
            e->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::event(e);
}

void Navigator::OnZoomEdit()
{
    if (!viewHasImage() || zoomEdit->view()->isVisible())
        return;
    QString text = zoomEdit->currentText();
    if (text == fitText) {
        view->Fit2Viewport(false);
        OnSyncImageZoomed(view->GetImageZoom());
        view->EmitDefferedUpdate(true);
        return;
    }
    const int percentAt = text.indexOf(QLatin1Char('%'));
    if (percentAt >= 0)
        text.truncate(percentAt);
    bool ok = false;
    const double value = locale().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" convert too, but name no zoom.
    if (!ok || !std::isfinite(value))
        return;
    const double p = roundOneDecimal(value);
    if (roundHalfAway(p * 10) == roundHalfAway(view->GetImageZoom() * 100 * 10))
        return;
    view->SetImageZoom(p / 100, true);
    view->EmitDefferedUpdate(true);
}

void Navigator::OnZoomSlider(int value)
{
    if (!viewHasImage())
        return;
    const double s = double(value - zoomSlider->minimum()) / (zoomSlider->maximum() - zoomSlider->minimum());
    ZoomScale z(1.0);
    z.setSliderPosition(s);
    view->SetImageZoom(z.value(), true);
}

void Navigator::OnDefferedEndDrag()
{
    if (view)
        view->EmitDefferedUpdate(false);
}

void Navigator::OnZoomButtonOut()
{
    if (!viewHasImage())
        return;
    view->SetImageZoom(ZoomScale(view->GetImageZoom()).stepDown().value(), true);
    view->EmitDefferedUpdate(true);
}

void Navigator::OnZoomButtonIn()
{
    if (!viewHasImage())
        return;
    view->SetImageZoom(ZoomScale(view->GetImageZoom()).stepUp().value(), true);
    view->EmitDefferedUpdate(true);
}

void Navigator::OnFitImage()
{
    const QSize n = viewport->GetBaseImageSize();
    if (n.width() <= 0 || n.height() <= 0)
        return;
    fitted = true;
    viewport->Fit2Viewport(false);
    if (view)
        OnSyncImageZoomed(view->GetImageZoom());
}

void Navigator::OnSetBaseImage()
{
    if (view)
        OnSyncImageZoomed(view->GetImageZoom());
    viewport->Repaint(1);
}

void Navigator::OnResizeGPU(int width, int height)
{
    viewport->SetViewportRect(IRect(0, 0, width, height));
}

void Navigator::OnDestroyedGPU()
{
    if (viewport)
        viewport->SetGPUWidget(nullptr);
    gpuWidget = nullptr;
}

}  // namespace DataView
}  // namespace Zelto
