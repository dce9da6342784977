#include "dataview/ImageWindowLayout.h"

#include "dataview/GuideSetHooks.h"
#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gui/GuiStyle.h"
#include "gui/Sliders.h"
#include "kernel/ZeltoApplication.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariant>

namespace Zelto {
namespace DataView {

namespace {
// Custom colour roles of the skins.
constexpr int RoleSplitterLine = 68;
constexpr int RoleSplitterLineDisabled = 69;
constexpr int RoleScrollAreaDelimiter = 84;
constexpr int RoleCentralWidget = 101;

const char* const kReshowProgress = "ReshowProgress";
const char* const kRefreshGeometry = "RefreshGeomety";

void setBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    if ((f.weight() >= 58) != bold) {
        f.setWeight(bold ? QFont::Bold : QFont::Normal);
        w->setFont(f);
    }
}
}  // namespace

ScrollBarsJoint::ScrollBarsJoint(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScrollBarsJoint"));
}

void ScrollBarsJoint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    if (GUI::isModernSkin()) {
        p.fillRect(0, 0, w, h, GUI::customColor(RoleCentralWidget, QColor()));
        p.setPen(GUI::customColor(RoleScrollAreaDelimiter, QColor()));
        p.drawLine(-1, h - 1, w - 1, h - 1);
        return;
    }
    p.setPen(palette().color(QPalette::Midlight));
    p.setBrush(palette().brush(QPalette::Window));
    p.drawRect(0, 0, w - 2, h - 2);
    p.drawLine(0, 0, w - 2, h - 2);
}

ImageWindowLayout::ImageWindowLayout(QWidget* window, MultiViewport* view) : QLayout(window), multiViewport(view)
{
    for (int i = 0; i < 2; ++i) {
        tabButtons[i] = new GUI::ZeltoStyledPushBTab(window);
        tabButtons[i]->hide();
        tabButtons[i]->setChecked(i == 0);
        setBold(tabButtons[i], i == 0);
    }
    captions[0] = QStringLiteral("After");
    captions[1] = QStringLiteral("Before");

    verticalScrollBar = new QScrollBar(Qt::Vertical, window);
    verticalScrollBar->setObjectName(QStringLiteral("VertScroll"));
    QSizePolicy vp = verticalScrollBar->sizePolicy();
    vp.setVerticalPolicy(QSizePolicy::Ignored);
    verticalScrollBar->setSizePolicy(vp);
    verticalScrollBar->setProperty("noScrollRightBorder", true);

    horizontalScrollBar = new QScrollBar(Qt::Horizontal, window);
    horizontalScrollBar->setObjectName(QStringLiteral("HorzScroll"));
    QSizePolicy hp = horizontalScrollBar->sizePolicy();
    hp.setHorizontalPolicy(QSizePolicy::Ignored);
    horizontalScrollBar->setSizePolicy(hp);

    infoBarLayout = new QHBoxLayout;
    infoBarLayout->setObjectName(QStringLiteral("InfoBarLayout"));
    infoBarLayout->setSpacing(0);
    infoBarLayout->setContentsMargins(0, 0, 0, 0);
    // Owned here; it is placed by hand and never joins Qt's item list.
    infoBarLayout->setParent(this);
    infoBarLayout->addWidget(horizontalScrollBar);

    joint = new ScrollBarsJoint(window);

    if (auto* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::styleChanged, this, &ImageWindowLayout::UpdateSplitterColor);
}

ImageWindowLayout::~ImageWindowLayout() = default;

void ImageWindowLayout::Retranslate()
{
    for (int i = 0; i < 2; ++i)
        if (tabButtons[i] && !captions[i].isEmpty())
            tabButtons[i]->setText(QCoreApplication::translate("ImageWindow", captions[i].toUtf8().constData()));
}

QSize ImageWindowLayout::besideView(bool minimum) const
{
    auto size = [minimum](const QWidget* w) { return minimum ? w->minimumSizeHint() : w->sizeHint(); };
    const QSize bar = size(verticalScrollBar);
    const QSize info = minimum ? infoBarLayout->minimumSize() : infoBarLayout->sizeHint();
    int width = bar.width() + MinimumViewSize;
    int height = info.height() + MinimumViewSize;
    if (bottomWidget)
        height += size(bottomWidget).height();
    if (guideSet && guideSet->RulersVisible()) {
        width += guideSet->RulerThickness();
        height += guideSet->RulerThickness();
    }
    if (multiViewport && multiViewport->GetSplitMode() == 1) {
        const QSize tab = size(tabButtons[0]);
        width += 2 * tab.width();
        height += tab.height() + 1;
    }
    return {width, height};
}

QSize ImageWindowLayout::sizeHint() const
{
    return besideView(false);
}

QSize ImageWindowLayout::minimumSize() const
{
    return besideView(true);
}

void ImageWindowLayout::place(QWidget* w, int left, int top, int right, int bottom)
{
    // The rectangles are the widgets' own (no layout-item margins of a
    // style); only their size limits apply.
    const QSize s = QSize(right - left, bottom - top).boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
    w->setGeometry(left, top, s.width(), s.height());
}

void ImageWindowLayout::setGeometry(const QRect& r)
{
    if (r.left() > r.right() || r.top() > r.bottom())
        return;
    QLayout::setGeometry(r);
    int L = r.left(), T = r.top(), R = r.right() + 1, B = r.bottom() + 1;
    dividerLine = QLine();
    if (bottomWidget) {
        const int h = bottomWidget->sizeHint().height();
        place(bottomWidget, L, B - h, R, B);
        B -= h;
    }
    const bool modern = GUI::isModernSkin();
    int m = 0;
    if (modern) {
        L += 1;
        m = 1;
    } else {
        L += 1;
        T += 1;
        R -= 1;
        B -= 1;
    }
    const QSize vbar = verticalScrollBar->sizeHint();
    const int vw = vbar.width();
    const int hh = horizontalScrollBar->sizeHint().height();
    place(verticalScrollBar, R - vw, T - m, R, B - hh + m);
    place(joint, R - vw, B - hh, R + m, B);
    R -= vw;
    infoBarLayout->setGeometry(QRect(L - m, B - hh, R + m - (L - m), hh));
    B -= hh;
    if (modern)
        T += 1;
    if (guideSet)
        guideSet->Layout(L, T, R, B);
    GPU::GPUWidget* gpu = multiViewport ? multiViewport->GetGPUWidget() : nullptr;
    if (!gpu)
        return;
    place(gpu, L, T, R - 1, B - 1);
    if (GPU::FastViewport* v = multiViewport->GetActiveViewport())
        v->SetViewportRect(IRect(0, 0, R - 1 - L, B - 1 - T));
    if (progressWidget && progressWidget->isVisible())
        RefreshGeometry();
}

void ImageWindowLayout::Paint(QPaintEvent* e)
{
    QWidget* window = parentWidget();
    if (!window)
        return;
    QPainter p(window);
    p.setClipRegion(e->region());
    p.fillRect(window->rect(), window->palette().brush(QPalette::Window));
    if (!dividerLine.isNull()) {
        p.setPen(window->palette().color(QPalette::Window));
        p.drawLine(dividerLine);
    }
}

void ImageWindowLayout::UpdateSplitterColor()
{
    if (!multiViewport || !multiViewport->SplitterLine())
        return;
    if (QWidget* window = parentWidget())
        multiViewport->SplitterLine()->SetBackgroundColor(window->palette().color(QPalette::Window));
    GPU::Decoration& d = multiViewport->SplitterDecoration();
    d.BeginUpdate();
    const int role = multiViewport->GetSplitMode() == 2 ? RoleSplitterLine : RoleSplitterLineDisabled;
    d.SetShapeColor(1, GUI::customColor(role, QColor()));
    d.EndUpdate();
}

void ImageWindowLayout::SetProgressWidget(QWidget* widget)
{
    // A widget its parent's layout already places would be moved by two
    // layouts at once.
    if (widget && widget->parentWidget() && widget->parentWidget()->layout() &&
        widget->parentWidget()->layout()->indexOf(widget) >= 0) {
        qCCritical(lcGpu, "ProgressWidget has parent layout\n");
        return;
    }
    if (progressWidget && progressWidget != widget) {
        progressWidget->setProperty(kReshowProgress, QVariant());
        if (!progressWidget->isHidden())
            progressWidget->hide();
        progressWidget = nullptr;
    }
    if (!widget)
        return;
    progressWidget = widget;
    widget->hide();
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (widget->windowFlags() != flags) {
        widget->setWindowFlags(flags);
        widget->setAttribute(Qt::WA_MacNoShadow);
    }
}

void ImageWindowLayout::ReshowProgress()
{
    if (!progressWidget || !progressWidget->isHidden())
        return;
    QWidget* window = parentWidget();
    if (!window || !window->isVisible()) {
        progressWidget->setProperty(kReshowProgress, 1);
        return;
    }
    progressWidget->setProperty(kReshowProgress, QVariant());
    progressWidget->setProperty(kRefreshGeometry, 1);
    progressWidget->show();
    if (QLayout* own = progressWidget->layout())
        own->invalidate();
    else
        RefreshGeometry();
    progressWidget->raise();
}

bool ImageWindowLayout::RefreshGeometry()
{
    if (!progressWidget)
        return false;
    progressWidget->setProperty(kRefreshGeometry, QVariant());
    GPU::GPUWidget* gpu = multiViewport ? multiViewport->GetGPUWidget() : nullptr;
    if (!gpu)
        return false;
    const QRect target(gpu->mapToGlobal(QPoint(0, 0)),
                       QSize(gpu->width(), std::max(progressWidget->sizeHint().height(), MinimumProgressHeight)));
    if (progressWidget->geometry() == target)
        return false;
    progressWidget->setGeometry(target);
    return true;
}

}  // namespace DataView
}  // namespace Zelto
