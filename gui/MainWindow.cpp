#include "MainWindow.h"

#include "DockStyle.h"
#include "FloatingDock.h"
#include "GuiStyle.h"
#include "LineDock.h"
#include "MainDockLayout.h"

#include "kernel/SettingsGroup.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

#include <climits>

namespace Zelto {
namespace GUI {

namespace {
// Strips offered along the central area's edges for a new line dock, in pixels.
constexpr int EdgeStrip = 50;
// The corner zone and separator-drag threshold, in designed pixels.
constexpr int CornerZone = 128;
constexpr int DragThreshold = 3;

QPoint rounded(const QPointF& p) { return QPoint(qRound(p.x()), qRound(p.y())); }
} // namespace

ZeltoMainWindow::ZeltoMainWindow(QWidget* parent, Qt::WindowFlags flags) : BaseDock(parent, flags | Qt::Window)
{
    // Palettes dock only where a main window is.
    installToolPaletteDocking();
    m_layout = new MainDockLayout(this);
    setAttribute(Qt::WA_Hover);
}

ZeltoMainWindow::~ZeltoMainWindow()
{
    m_topLeftHolder.reset();
    m_topRightHolder.reset();
}

void ZeltoMainWindow::setCentralWidget(QWidget* w)
{
    QLayoutItem* central = m_layout->centralItem();
    QWidget* old = central ? central->widget() : nullptr;
    if (old && old == w)
        return;
    if (old) {
        old->hide();
        old->deleteLater();
    }
    delete central;
    m_layout->setCentralItem(nullptr);
    if (w) {
        m_layout->setCentralItem(new QWidgetItem(w));
        m_layout->addItem(m_layout->centralItem());
    }
    m_layout->invalidate();
}

QWidget* ZeltoMainWindow::centralWidget() const
{
    return m_layout->centralItem() ? m_layout->centralItem()->widget() : nullptr;
}

void ZeltoMainWindow::addDockWidget(fDockArea area, QWidget* w) { m_layout->addWidget(area, w, -1, -1); }

void ZeltoMainWindow::addToolPalette(fDockArea area, QWidget* w) { m_layout->addWidget(area, w, -1, -1); }

bool ZeltoMainWindow::isAreaAllowed(fDockArea areas) const { return (areas & DockArea::All) != 0; }

fDockType ZeltoMainWindow::dockType() const { return DockType::Any; }

void ZeltoMainWindow::releaseHolder(std::weak_ptr<CornerHolder>& holder)
{
    if (auto alive = holder.lock()) {
        alive->area = DockArea::Floating;
        disconnect(m_layout, nullptr, alive.get(), nullptr);
    }
    holder.reset();
}

PDockOptions ZeltoMainWindow::dockOptionsAt(const QPoint& globalPos, fDockArea areas, FloatingDock* dragged)
{
    // Dragging a cornered dock frees its corner at once.
    for (auto* holder : {&m_topLeftHolder, &m_topRightHolder}) {
        auto alive = holder->lock();
        if (alive && alive->dock == dragged)
            releaseHolder(*holder);
    }
    const QPoint p = mapFromGlobal(globalPos);
    auto make = [](const QRect& rect, int area, int index) {
        auto options = std::make_shared<Options>();
        options->rect = rect;
        options->area = area;
        options->index = index;
        return options;
    };
    for (int side : {DockArea::Left, DockArea::Right, DockArea::Top, DockArea::Bottom}) {
        QRect zone;
        int ring = 0;
        if ((areas & side) && m_layout->hitSide(side, p, zone, ring))
            return make(zone, side, ring);
    }
    const QRect C = m_layout->centralArea();
    if (!C.contains(p))
        return nullptr;
    const int s = scaled(CornerZone);
    const QRect F = dragged ? dragged->frameGeometry() : QRect();
    if ((areas & DockArea::TopLeft) && !m_topLeftHolder.lock() && dragged) {
        const QPoint T = mapToGlobal(C.topLeft());
        const int dx = F.left() - T.x(), dy = F.top() - T.y();
        if (dx >= 0 && dx < s && dy >= 0 && dy < s)
            return make(QRect(C.left(), C.top(), s, s), DockArea::TopLeft, -1);
    }
    if ((areas & DockArea::TopRight) && !m_topRightHolder.lock() && dragged) {
        const QPoint T = mapToGlobal(QPoint(C.right(), C.top()));
        const int dx = F.right() - T.x(), dy = F.top() - T.y();
        if (dx > -s && dx <= 0 && dy >= 0 && dy < s)
            return make(QRect(QPoint(C.right() - s, C.top()), QPoint(C.right() - 1, C.top() + s - 1)),
                        DockArea::TopRight, -1);
    }
    const int sides[4] = {DockArea::Left, DockArea::Right, DockArea::Top, DockArea::Bottom};
    const int distance[4] = {
        (areas & DockArea::Left) ? p.x() - C.left() : INT_MAX,
        (areas & DockArea::Right) ? C.right() - p.x() : INT_MAX,
        (areas & DockArea::Top) ? p.y() - C.top() : INT_MAX,
        (areas & DockArea::Bottom) ? C.bottom() - p.y() : INT_MAX,
    };
    const int m = *std::min_element(distance, distance + 4);
    if (m == INT_MAX)
        return nullptr;
    const QSize M = m_layout->centralMinimumSize();
    for (int k = 0; k < 4; ++k) {
        if (distance[k] != m)
            continue;
        auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
        const QRect strip = k == 0   ? box(C.left(), C.top(), C.left() + EdgeStrip - 1, C.bottom())
                            : k == 1 ? box(C.right() - EdgeStrip, C.top(), C.right() - 1, C.bottom())
                            : k == 2 ? box(C.left(), C.top(), C.right(), C.top() + EdgeStrip - 1)
                                     : box(C.left(), C.bottom() - EdgeStrip, C.right(), C.bottom() - 1);
        if (!strip.contains(p))
            continue;
        // The central area must still fit beside the new dock.
        const bool column = k < 2;
        const QSize D = dragged ? dragged->minimumSizeFor(column ? Qt::Vertical : Qt::Horizontal) : QSize(0, 0);
        const bool fits = column ? D.width() + M.width() <= C.width() && std::max(D.height(), M.height()) <= C.height()
                                 : D.height() + M.height() <= C.height() && std::max(D.width(), M.width()) <= C.width();
        if (fits)
            return make(strip, sides[k], -1);
    }
    return nullptr;
}

void ZeltoMainWindow::takeDock(QObject* dragged, const PDockOptions& options)
{
    auto* floating = qobject_cast<FloatingDock*>(dragged);
    const auto* mine = dynamic_cast<const Options*>(options.get());
    if (!floating || !mine)
        return;
    if (mine->area == DockArea::TopRight) {
        setTopRightCorner(floating);
        return;
    }
    if (mine->area == DockArea::TopLeft) {
        setTopLeftCorner(floating);
        return;
    }
    auto* dock = new LineDock(mine->area, this);
    for (int n = floating->count(); n > 0; --n)
        if (QWidget* w = floating->takeAt(0)) {
            w->removeEventFilter(floating);
            dock->addWidget(w);
        }
    m_layout->insertLineDock(mine->index, mine->area, dock);
    dock->show();
}

void ZeltoMainWindow::setCorner(std::weak_ptr<CornerHolder>& holder, FloatingDock* dock, int area)
{
    releaseHolder(holder);
    std::shared_ptr<CornerHolder> made = makeCornerHolder(dock, area);
    if (!made)
        return;
    holder = made;
    if (area == DockArea::TopLeft)
        connect(m_layout, &MainDockLayout::newTopLeft, made.get(), &CornerHolder::onNewTopLeft);
    else
        connect(m_layout, &MainDockLayout::newTopRight, made.get(), &CornerHolder::onNewTopRight);
}

void ZeltoMainWindow::setTopLeftCorner(FloatingDock* dock) { setCorner(m_topLeftHolder, dock, DockArea::TopLeft); }

void ZeltoMainWindow::setTopRightCorner(FloatingDock* dock) { setCorner(m_topRightHolder, dock, DockArea::TopRight); }

void ZeltoMainWindow::saveSettings(SettingsGroupRW& parent)
{
    SettingsArrayRW array(parent, QStringLiteral("ZeltoMainWindow"), -1);
    array.setValue(QStringLiteral("TopLeftOffsetX"), m_layout->topLeftOffset().x());
    array.setValue(QStringLiteral("TopLeftOffsetY"), m_layout->topLeftOffset().y());
    array.setValue(QStringLiteral("TopRightOffsetX"), m_layout->topRightOffset().x());
    array.setValue(QStringLiteral("TopRightOffsetY"), m_layout->topRightOffset().y());
    int j = 0;
    for (int i = 0; i < m_layout->count(); ++i) {
        auto* dock = qobject_cast<BaseDock*>(m_layout->itemAt(i)->widget());
        if (!dock)
            continue;
        array.setArrayIndex(j++);
        array.setValue(QStringLiteral("Area"), m_layout->areaOf(dock));
        dock->saveSettings(array);
    }
}

bool ZeltoMainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        event->setAccepted(false);
        emit myStateChanged(windowState());
        return event->isAccepted();
    case QEvent::ToolBarChange:
        event->setAccepted(false);
        updateGeometry();
        return event->isAccepted();
    case QEvent::HoverEnter:
        event->setAccepted(false);
        hoverEnterEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    case QEvent::HoverLeave:
        event->setAccepted(false);
        hoverLeaveEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    case QEvent::HoverMove:
        event->setAccepted(false);
        hoverMoveEvent(static_cast<QHoverEvent*>(event));
        return event->isAccepted();
    default:
        return BaseDock::event(event);
    }
}

void ZeltoMainWindow::hoverEnterEvent(QHoverEvent* event)
{
    event->setAccepted(m_layout->updateHoverCursor(mapToGlobal(rounded(event->posF()))));
}

void ZeltoMainWindow::hoverMoveEvent(QHoverEvent* event)
{
    event->setAccepted(m_layout->updateHoverCursor(mapToGlobal(rounded(event->posF()))));
}

void ZeltoMainWindow::hoverLeaveEvent(QHoverEvent* event)
{
    if (m_layout->splitCursorSet) {
        unsetCursor();
        m_layout->splitCursorSet = false;
    }
    event->ignore();
}

void ZeltoMainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_layout->lastPos = rounded(event->screenPos());
        m_layout->dragSide = m_layout->separatorAt(m_layout->lastPos);
        if (m_layout->dragSide != 0) {
            m_layout->dragging = true;
            activateWindow();
            event->accept();
            return;
        }
    }
    event->ignore();
}

void ZeltoMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_layout->dragging) {
        const QPoint p = rounded(event->screenPos());
        const QPoint d = p - m_layout->lastPos;
        if (m_layout->moveSeparator(d.x(), d.y(), scaled(DragThreshold))) {
            m_layout->lastPos = p;
            m_layout->invalidate();
            event->accept();
            return;
        }
    }
    event->ignore();
}

void ZeltoMainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_layout->dragging) {
        const QPoint d = rounded(event->screenPos()) - m_layout->lastPos;
        m_layout->moveSeparator(d.x(), d.y(), 0);
        m_layout->dragging = false;
        m_layout->invalidate();
    }
    event->ignore();
}

void ZeltoMainWindow::paintEvent(QPaintEvent*)
{
    MainDockOption option;
    option.initFrom(this);
    QList<QLayoutItem*>* lists[4] = {&option.left, &option.right, &option.top, &option.bottom};
    const int sides[4] = {DockArea::Left, DockArea::Right, DockArea::Top, DockArea::Bottom};
    for (int s = 0; s < 4; ++s)
        for (MainWindowItem* item : m_layout->dockRing(sides[s]))
            lists[s]->append(item);
    QPainter painter(this);
    style()->drawComplexControl(CC_MainDockLines, &option, &painter, this);
}

void ZeltoMainWindow::moveEvent(QMoveEvent* event)
{
    m_layout->emitCorners();
    BaseDock::moveEvent(event);
}

} // namespace GUI
} // namespace Zelto
