#include "dataview/MouseInfoPanel.h"

#include "dataview/GuideSet.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewStyle.h"
#include "gui/GuiStyle.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace Zelto {
namespace DataView {

namespace {
constexpr int kScreenMargin = 2;
}

MouseInfoPanel::MouseInfoPanel(GuideSet* owner, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), guideSet(owner)
{
    if (GUI::isModernSkin()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 7, 7);
    layout->setSpacing(2);
    setFocusProxy(parent);
}

void MouseInfoPanel::SetContent(QWidget* w)
{
    QLayout* l = layout();
    if (QLayoutItem* item = l->takeAt(0)) {
        if (QWidget* old = item->widget())
            old->deleteLater();
        delete item;
    }
    if (!w) {
        hide();
        return;
    }
    w->setFocusProxy(parentWidget());
    l->addWidget(w);
}

QWidget* MouseInfoPanel::Content() const
{
    QLayoutItem* item = layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

QLabel* MouseInfoPanel::Label()
{
    if (auto* label = qobject_cast<QLabel*>(Content()))
        return label;
    auto* label = new QLabel;
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetContent(label);
    return label;
}

void MouseInfoPanel::ShowAt(const QPoint& point, int distance)
{
    move(PositionFor(point, distance));
    if (isHidden()) {
        show();
        raise();
    }
}

QPoint MouseInfoPanel::Place(const QPoint& g, const QSize& size, int d, const QRect& a)
{
    const int w = size.width(), h = size.height();
    const int x = g.x() + std::abs(d);
    const int y = d >= 0 ? g.y() + std::abs(d) : g.y() + 5 - h;
    auto shift = [](int v, int extent, int lo, int hi) {
        return v < lo + kScreenMargin ? lo + kScreenMargin - v : std::min(0, hi - 1 - (v + extent));
    };
    const int dx = shift(x, w, a.left(), a.right());
    const int dy = shift(y, h, a.top(), a.bottom());
    // Pushed left over the pointer: drop below it when there is room.
    const int below = d < 0 && dx < 0 && y + 2 * h <= a.bottom() - 1 ? h : 0;
    return QPoint(x + dx, y + dy + below);
}

QPoint MouseInfoPanel::PositionFor(const QPoint& point, int distance) const
{
    GPU::GPUWidget* gpu = guideSet->window ? guideSet->window->GetGPUWidget() : nullptr;
    const QPoint g = gpu ? gpu->mapToGlobal(point) : point;
    // The screen under the point, else the primary one.
    const QScreen* screen = QGuiApplication::screenAt(g);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QWidget* content = Content();
    QSize size = content ? content->sizeHint() : sizeHint();
    size = size.expandedTo(minimumSize()).boundedTo(maximumSize());
    return Place(g, size, distance, available);
}

void MouseInfoPanel::HideIfVisible()
{
    if (isVisible())
        hide();
}

int MouseInfoPanel::Units() const
{
    return guideSet->rulerStyle.units;
}

DPoint MouseInfoPanel::Resolution() const
{
    return guideSet->resolution;
}

void MouseInfoPanel::paintEvent(QPaintEvent* e)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + PE_PopupFrame), &option, &p, this);
    p.end();
    QWidget::paintEvent(e);
}

}  // namespace DataView
}  // namespace Zelto
