#include "LineDock.h"

#include "DockStyle.h"
#include "FloatingDock.h"
#include "LineDockLayout.h"
#include "MainDockLayout.h"
#include "MainWindow.h"

#include "kernel/SettingsGroup.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace Zelto {
namespace GUI {

namespace {
// Drop strips around a panel's edges, in pixels.
constexpr int HeadStrip = 12;
constexpr int TailInside = 10;
constexpr int TailOutside = 2;
} // namespace

LineDock::LineDock(int area, QWidget* parent, Qt::WindowFlags flags) : BaseDock(parent, flags)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover);
    setContentsMargins(0, 0, 0, 0);
    m_layout = new LineDockLayout(area, this);
}

int LineDock::count() const { return m_layout->count(); }

Qt::Orientation LineDock::orientation() const { return m_layout->orientation(); }

QSize LineDock::minimumSizeFor(Qt::Orientation o) const
{
    const QMargins m = contentsMargins();
    return m_layout->minimumSizeFor(o) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

bool LineDock::isAreaAllowed(fDockArea areas) const { return (m_layout->area() & areas) != 0; }

fDockType LineDock::dockType() const { return m_layout->dockType(); }

PDockOptions LineDock::dockOptionsAt(const QPoint& globalPos, fDockArea, FloatingDock*)
{
    const QPoint p = mapFromGlobal(globalPos);
    if (!rect().contains(p))
        return nullptr;
    const bool vertical = m_layout->vertical();
    QRect zone, match;
    int matchIndex = 0;
    bool matched = false;
    for (int i = 0; i < m_layout->count(); ++i) {
        QLayoutItem* item = m_layout->itemAt(i);
        if (!item->widget() || !item->widget()->isVisible())
            continue;
        QRect g = item->geometry();
        g.moveTopLeft(mapFrom(item->widget()->parentWidget(), g.topLeft()));
        const QRect head = vertical ? QRect(QPoint(g.left(), g.top()), QPoint(g.right(), g.top() + HeadStrip - 1))
                                    : QRect(QPoint(g.left(), g.top()), QPoint(g.left() + HeadStrip - 1, g.bottom()));
        const QRect candidate = zone.isNull() ? head : zone | head;
        if (candidate.contains(p)) {
            match = candidate;
            matchIndex = i;
            matched = true;
        }
        zone = vertical ? QRect(QPoint(g.left(), g.bottom() - TailInside + 1), QPoint(g.right(), g.bottom() + TailOutside))
                        : QRect(QPoint(g.right() - TailInside + 1, g.top()), QPoint(g.right() + TailOutside, g.bottom()));
    }
    if (zone.contains(p)) {
        match = zone;
        matchIndex = -1;
        matched = true;
    }
    if (!matched)
        return nullptr;
    auto options = std::make_shared<Options>();
    options->rect = match;
    options->area = m_layout->area();
    options->index = matchIndex;
    return options;
}

void LineDock::takeDock(QObject* dragged, const PDockOptions& options)
{
    auto* floating = qobject_cast<FloatingDock*>(dragged);
    const auto* lineOptions = dynamic_cast<const Options*>(options.get());
    if (!floating || !lineOptions)
        return;
    LineDockLayout* from = floating->dockLayout();
    int pos = lineOptions->index;
    for (int n = from->count(); n > 0; --n) {
        QLayoutItem* item = from->takeAt(0);
        QWidget* w = item->widget();
        if (w) {
            w->removeEventFilter(floating);
            pos = insertWidget(pos, w, true, true) + 1;
        }
        delete item;
    }
}

void LineDock::saveSettings(SettingsGroupRW& parent)
{
    SettingsArrayRW array(parent, QStringLiteral("LineDock"), -1);
    const QSize hint = sizeHint();
    array.setValue(QStringLiteral("SavedWidth"), hint.width());
    array.setValue(QStringLiteral("SavedHeight"), hint.height());
    for (int i = 0; i < m_layout->count(); ++i) {
        if (DockPalette* palette = dockPalette(m_layout->itemAt(i)->widget())) {
            array.setArrayIndex(i);
            palette->saveSettings(array);
        }
    }
}

void LineDock::addWidget(QWidget* w)
{
    const bool show = !w->testAttribute(Qt::WA_WState_Hidden);
    m_layout->insertWidget(m_layout->count(), w, show, false);
}

int LineDock::insertWidget(int index, QWidget* w, bool show, bool scrollTo)
{
    m_layout->insertWidget(index, w, show, scrollTo);
    return m_layout->indexOf(w);
}

QWidget* LineDock::takeAt(int index)
{
    QLayoutItem* item = m_layout->takeAt(index);
    if (!item)
        return nullptr;
    QWidget* w = item->widget();
    delete item;
    leaveMainLayoutIfEmpty();
    return w;
}

void LineDock::removeWidget(QWidget* w)
{
    const int index = m_layout->indexOf(w);
    if (index >= 0)
        delete m_layout->takeAt(index);
    leaveMainLayoutIfEmpty();
}

void LineDock::leaveMainLayoutIfEmpty()
{
    if (m_layout->count() != 0)
        return;
    if (auto* window = qobject_cast<ZeltoMainWindow*>(parentWidget())) {
        window->dockLayout()->removeDock(this);
        hide();
    }
}

bool LineDock::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        hoverEnterEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    case QEvent::HoverLeave:
        hoverLeaveEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    case QEvent::HoverMove:
        hoverMoveEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    default:
        return BaseDock::event(event);
    }
}

void LineDock::hoverEnterEvent(QHoverEvent* event)
{
    event->setAccepted(m_layout->updateHoverCursor(mapToGlobal(event->pos())));
}

void LineDock::hoverMoveEvent(QHoverEvent* event)
{
    event->setAccepted(m_layout->updateHoverCursor(mapToGlobal(event->pos())));
}

void LineDock::hoverLeaveEvent(QHoverEvent* event)
{
    if (m_layout->splitCursorSet) {
        unsetCursor();
        m_layout->splitCursorSet = false;
    }
    event->ignore();
}

void LineDock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_layout->lastPos = event->screenPos().toPoint();
        if (m_layout->splitterAt(m_layout->lastPos)) {
            m_layout->dragging = true;
            activateWindow();
            event->accept();
            return;
        }
    }
    event->ignore();
}

void LineDock::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(m_layout->moveSplitter(event->screenPos().toPoint()));
}

void LineDock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_layout->dragging)
        m_layout->endSplitterDrag();
    event->ignore();
}

void LineDock::paintEvent(QPaintEvent*)
{
    LineDockOption option;
    option.initFrom(this);
    if (auto* window = qobject_cast<ZeltoMainWindow*>(parentWidget()))
        option.area = window->dockLayout()->areaOf(this);
    const QMargins m = contentsMargins();
    option.marginLeft = m.left();
    option.marginTop = m.top();
    option.marginRight = m.right();
    option.marginBottom = m.bottom();
    option.orientation = orientation();
    option.leadingGap = m_layout->leadingGap();
    option.trailingGap = m_layout->trailingGap();
    QPainter painter(this);
    style()->drawComplexControl(CC_LineDockFrame, &option, &painter, this);
}

void LineDock::resizeEvent(QResizeEvent* event)
{
    if (event->size() != event->oldSize())
        m_layout->invalidate();
    BaseDock::resizeEvent(event);
}

void LineDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_layout->applyStyleMetrics();
    BaseDock::changeEvent(event);
}

} // namespace GUI
} // namespace Zelto
