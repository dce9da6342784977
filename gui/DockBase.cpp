#include "DockBase.h"

#include "FloatingDock.h"
#include "GuiStyle.h"
#include "LineDock.h"
#include "MainWindow.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace Zelto {
namespace GUI {

namespace {
constexpr int CustomOverlayEdge = 37;
constexpr int CustomOverlayTransparent = 38;
// Window, dialog, popup or tool.
constexpr int WindowTypeBits = 0x0B;

bool isWindowLike(const QWidget* w) { return (int(w->windowFlags()) & WindowTypeBits) != 0; }

// Line and floating docks come before the main window that holds them.
int priorityOf(BaseDock* dock) { return qobject_cast<LineDock*>(dock) ? 1 : 100; }

} // namespace

DockPalette::~DockPalette() = default;

DockPalette* dockPalette(QObject* object) { return dynamic_cast<DockPalette*>(object); }

DockOptions::~DockOptions() = default;

DockOverlay::DockOverlay(QWidget* dock) : QWidget(dock, Qt::FramelessWindowHint | Qt::MSWindowsOwnDC), area(0, 0, -1, -1)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect());
    hide();
}

void DockOverlay::hideZone()
{
    setVisible(false);
    setGeometry(QRect());
    repaint();
}

void DockOverlay::paintEvent(QPaintEvent*)
{
    if (area.left() > area.right() || area.top() > area.bottom())
        return;
    QPainter painter(this);
    painter.fillRect(area, customColor(CustomOverlayTransparent, QColor(0, 160, 255, 100)));
    const QPen old = painter.pen();
    painter.setPen(QPen(customColor(CustomOverlayEdge, QColor(0, 160, 255, 255)), 2));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.setPen(old);
}

BaseDock::BaseDock(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_overlay(new DockOverlay(this))
{
    DockList::instance()->addDock(this);
}

BaseDock::~BaseDock() { DockList::instance()->removeDock(this); }

bool BaseDock::isAreaAllowed(fDockArea) const { return false; }

fDockType BaseDock::dockType() const { return 0; }

PDockOptions BaseDock::dockOptionsAt(const QPoint& globalPos, fDockArea, FloatingDock*)
{
    if (!isVisible() || !rect().contains(mapFromGlobal(globalPos)))
        return nullptr;
    auto options = std::make_shared<DockOptions>();
    options->rect = rect();
    return options;
}

void BaseDock::saveSettings(SettingsGroupRW&) {}

bool BaseDock::dockingEnabled() { return true; }

bool BaseDock::event(QEvent* event)
{
    // The dock activated last is tried last among docks of equal priority.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<ZeltoMainWindow*>(dockWindowOf(this)))
        DockList::instance()->moveToBack(this);
    return QWidget::event(event);
}

QWidget* dockWindowOf(QWidget* widget)
{
    while (widget && !isWindowLike(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

DockList* DockList::instance()
{
    static DockList list;
    return &list;
}

void DockList::addDock(BaseDock* dock) { m_docks.append(dock); }

void DockList::moveToBack(BaseDock* dock)
{
    m_docks.removeAll(dock);
    m_docks.append(dock);
}

void DockList::removeDock(BaseDock* dock)
{
    if (m_current && m_current->first == dock) {
        dock->overlay()->hideZone();
        m_current.reset();
    }
    m_docks.removeAll(dock);
}

DockList::Target DockList::findTarget(const QPoint& globalPos, FloatingDock* dragged, fDockType dockType,
                                      fDockArea areas) const
{
    QList<BaseDock*> sorted = m_docks;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](BaseDock* a, BaseDock* b) { return priorityOf(a) < priorityOf(b); });
    for (BaseDock* d : sorted) {
        if (!d->isAreaAllowed(areas) || !(d->dockType() & dockType) || (d->windowState() & Qt::WindowMinimized))
            continue;
        // A dragged dock is never dropped into itself or anything inside it.
        bool inside = false;
        for (QWidget* w = d; w; w = w->parentWidget()) {
            if (w == dragged) {
                inside = true;
                break;
            }
            if (isWindowLike(w))
                break;
        }
        if (inside)
            continue;
        if (PDockOptions options = d->dockOptionsAt(globalPos, areas, dragged))
            return {d, options};
    }
    return {nullptr, nullptr};
}

void DockList::hideCurrent()
{
    if (m_current && m_current->first)
        m_current->first->overlay()->hideZone();
}

void DockList::updateDockZone(const QPoint& cusorPos, int dockType, int areas)
{
    hideCurrent();
    m_current.reset();
    Target target = findTarget(cusorPos, qobject_cast<FloatingDock*>(sender()), dockType, areas);
    if (!target.first)
        return;
    m_current = std::make_shared<Target>(target);
    DockOverlay* overlay = target.first->overlay();
    const QRect r = target.second->rect;
    overlay->setGeometry(r);
    overlay->area = QRect(QPoint(0, 0), QPoint(r.right() - r.left(), r.bottom() - r.top()));
    if (r.right() >= r.left() && r.bottom() >= r.top()) {
        overlay->setVisible(true);
        overlay->raise();
        overlay->repaint();
    }
}

void DockList::comeToMe()
{
    if (m_current) {
        const Target current = *m_current;
        current.first->takeDock(sender(), current.second);
        if (m_current)
            hideCurrent();
    }
    m_current.reset();
}

} // namespace GUI
} // namespace Zelto
