#include "MainDockLayout.h"

#include "DockBase.h"
#include "GuiStyle.h"
#include "LineDock.h"
#include "LineDockLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace Zelto {
namespace GUI {

namespace {
constexpr int Sides[4] = {DockArea::Left, DockArea::Right, DockArea::Top, DockArea::Bottom};
// Within a ring, items are enumerated top, left, right, bottom.
constexpr int EnumerationOrder[4] = {2, 0, 1, 3};
constexpr int opposite(int s) { return s ^ 1; }
// The two sides perpendicular to side index s.
constexpr int perpendicular1(int s) { return s < 2 ? 2 : 0; }
constexpr int perpendicular2(int s) { return s < 2 ? 3 : 1; }

bool usable(const QLayoutItem* item) { return item && !item->isEmpty(); }

void removeRing(MainDockLayout::Rings& rings, int k)
{
    for (auto& list : rings)
        list.removeAt(k);
}

int clampDim(int min, int hint, int max) { return std::min(std::max(min, hint), max); }
} // namespace

MainDockLayout::MainDockLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

MainDockLayout::~MainDockLayout()
{
    for (auto* rings : {&m_widgetRings, &m_dockRings})
        for (auto& list : *rings)
            qDeleteAll(list);
    delete m_central;
}

int MainDockLayout::sideIndex(int side)
{
    switch (side) {
    case DockArea::Left:
        return 0;
    case DockArea::Right:
        return 1;
    case DockArea::Top:
        return 2;
    case DockArea::Bottom:
        return 3;
    default:
        return -1;
    }
}

void MainDockLayout::addItem(QLayoutItem* item)
{
    if (item && item->widget())
        addChildWidget(item->widget());
}

int MainDockLayout::count() const
{
    int n = 0;
    for (const auto& list : m_dockRings)
        n += int(std::count_if(list.begin(), list.end(), [](MainWindowItem* i) { return i != nullptr; }));
    return n;
}

QLayoutItem* MainDockLayout::itemAt(int i) const
{
    if (i < 0)
        return nullptr;
    for (int k = 0; k < m_dockRings[0].size(); ++k)
        for (int s : EnumerationOrder)
            if (MainWindowItem* item = m_dockRings[s][k])
                if (i-- == 0)
                    return item;
    return nullptr;
}

QLayoutItem* MainDockLayout::takeAt(int i)
{
    if (i < 0)
        return nullptr;
    for (int k = 0; k < m_dockRings[0].size(); ++k)
        for (int s : EnumerationOrder)
            if (MainWindowItem* item = m_dockRings[s][k])
                if (i-- == 0) {
                    m_dockRings[s][k] = nullptr;
                    if (!m_dockRings[opposite(s)][k])
                        removeRing(m_dockRings, k);
                    invalidate();
                    return item;
                }
    return nullptr;
}

QSize MainDockLayout::minimumSize() const
{
    QSize size = m_central ? m_central->minimumSize() : QSize(0, 0);
    for (const Rings* rings : {&m_dockRings, &m_widgetRings}) {
        for (int k = (*rings)[0].size() - 1; k >= 0; --k) {
            QSize m[4];
            for (int s = 0; s < 4; ++s)
                if (usable((*rings)[s][k]))
                    m[s] = (*rings)[s][k]->minimumSize().expandedTo(QSize(0, 0));
            size = QSize(m[0].width() + m[1].width() + std::max({m[2].width(), m[3].width(), size.width()}),
                         m[2].height() + m[3].height() + std::max({m[0].height(), m[1].height(), size.height()}));
        }
    }
    return size;
}

void MainDockLayout::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const int spacing = this->spacing();
    QWidget* window = parentWidget();
    const int gap = std::max(spacing, window->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, window));

    for (int k = 0; k < m_widgetRings[0].size(); ++k) {
        for (int s = 0; s < 4; ++s) {
            MainWindowItem* item = m_widgetRings[s][k];
            if (!usable(item))
                continue;
            const QSize min = item->minimumSize(), hint = item->sizeHint(), max = item->maximumSize();
            QRect g;
            if (s < 2) {
                const int w = clampDim(min.width(), hint.width(), max.width());
                const int h = std::min(max.height(), y2 - y1 + 1);
                g = s == 0 ? QRect(x1, y1, w, h) : QRect(x2 - w + 1, y1, w, h);
                (s == 0 ? x1 += w + spacing : x2 -= w + spacing);
            } else {
                const int h = clampDim(min.height(), hint.height(), max.height());
                const int w = std::min(max.width(), x2 - x1 + 1);
                g = s == 2 ? QRect(x1, y1, w, h) : QRect(x1, y2 - h + 1, w, h);
                (s == 2 ? y1 += h + spacing : y2 -= h + spacing);
            }
            item->setGeometry(g);
            item->setRect(g);
        }
    }
    m_dockArea = QRect(QPoint(x1, y1), QPoint(x2, y2));

    for (auto& map : m_separators)
        map.clear();
    for (int k = 0; k < m_dockRings[0].size(); ++k) {
        for (int s = 0; s < 4; ++s) {
            MainWindowItem* item = m_dockRings[s][k];
            if (!usable(item))
                continue;
            QWidget* dock = item->widget();
            const QSize min = item->minimumSize(), hint = item->sizeHint(), max = item->maximumSize();
            const bool horizontalSide = s < 2;
            const bool keepSize = dragging && (dragSide & Sides[s]);
            const int cur = horizontalSide ? item->geometry().width() : item->geometry().height();
            const int lo = horizontalSide ? min.width() : min.height();
            const int hi = horizontalSide ? max.width() : max.height();
            const int size = keepSize ? cur : clampDim(lo, horizontalSide ? hint.width() : hint.height(), hi);
            const bool resizable = size < hi || size > lo;
            const int after = resizable ? gap : spacing;
            QRect g, sep, rect;
            if (s == 0) {
                const int h = std::min(max.height(), y2 - y1 + 1);
                g = QRect(x1, y1, size, h);
                sep = QRect(x1 + size, y1, gap, h);
                dock->setContentsMargins(resizable ? 1 : 0, 0, 1, 0);
                rect = QRect(QPoint(x1, y1), QPoint(x1 + size - 1, y2));
                x1 += size + after;
            } else if (s == 1) {
                const int h = std::min(max.height(), y2 - y1 + 1);
                g = QRect(x2 - size + 1, y1, size, h);
                rect = QRect(QPoint(x2 - size + 1, y1), QPoint(x2, y2));
                x2 -= size + after;
                sep = QRect(x2, y1, gap, h);
                dock->setContentsMargins(1, 0, resizable ? 1 : 0, 0);
            } else if (s == 2) {
                const int w = std::min(max.width(), x2 - x1 + 1);
                g = QRect(x1, y1, w, size);
                sep = QRect(x1, y1 + size, w, gap);
                dock->setContentsMargins(0, resizable ? 1 : 0, 0, 1);
                rect = QRect(QPoint(x1, y1), QPoint(x2, y1 + size - 1));
                y1 += size + after;
            } else {
                const int w = std::min(max.width(), x2 - x1 + 1);
                g = QRect(x1, y2 - size + 1, w, size);
                rect = QRect(QPoint(x1, y2 - size + 1), QPoint(x2, y2));
                y2 -= size + after;
                sep = QRect(x1, y2, w, gap);
                dock->setContentsMargins(0, 1, 0, 1);
            }
            if (resizable)
                m_separators[s].insert(k, sep);
            item->setGeometry(g);
            item->setRect(rect);
        }
    }
    // One pixel taller at the bottom: the central widget meets the bottom docks' frame.
    m_centralArea = QRect(QPoint(x1, y1), QPoint(x2, y2 + 1));
    if (m_central)
        m_central->setGeometry(m_centralArea);
    emitCorners();
}

void MainDockLayout::emitCorners()
{
    QWidget* window = parentWidget();
    emit newTopLeft(window->mapToGlobal(m_centralArea.topLeft()) + m_topLeftOffset);
    emit newTopRight(window->mapToGlobal(QPoint(m_centralArea.right(), m_centralArea.top())) + m_topRightOffset);
}

void MainDockLayout::invalidate()
{
    for (auto& map : m_separators)
        map.clear();
    QLayout::invalidate();
}

void MainDockLayout::insertInto(Rings& rings, int k, int side, QWidget* w)
{
    if (w->parentWidget() != parentWidget())
        w->setParent(parentWidget());
    const int s = sideIndex(side);
    if (s < 0)
        return;
    const int n = rings[0].size();
    auto* item = new MainWindowItem(w);
    const int p1 = perpendicular1(s), p2 = perpendicular2(s);
    if (k < 0 || k >= n) {
        if (n == 0 || rings[s][n - 1] || rings[p1][n - 1] || rings[p2][n - 1]) {
            for (int t = 0; t < 4; ++t)
                rings[t].append(t == s ? item : nullptr);
        } else {
            rings[s][n - 1] = item;
        }
    } else if (!rings[s][k] && !rings[p1][k] && !rings[p2][k]) {
        rings[s][k] = item;
    } else {
        for (int t = 0; t < 4; ++t)
            rings[t].insert(k, t == s ? item : nullptr);
    }
    invalidate();
}

void MainDockLayout::addItemAt(int ring, int area, QWidget* w) { insertInto(m_widgetRings, ring, area, w); }

void MainDockLayout::insertLineDock(int ring, int area, LineDock* dock) { insertInto(m_dockRings, ring, area, dock); }

void MainDockLayout::removeDock(QWidget* w)
{
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < m_dockRings[s].size(); ++k) {
            MainWindowItem* item = m_dockRings[s][k];
            if (!item || item->widget() != w)
                continue;
            delete item;
            m_dockRings[s][k] = nullptr;
            if (!m_dockRings[opposite(s)][k])
                removeRing(m_dockRings, k);
            invalidate();
            return;
        }
    }
}

int MainDockLayout::areaOf(const QWidget* w) const
{
    if (!w)
        return 0;
    const QWidget* dock = qobject_cast<LineDock*>(w->parentWidget()) ? w->parentWidget() : w;
    for (int s = 0; s < 4; ++s)
        for (MainWindowItem* item : m_dockRings[s])
            if (item && item->widget() == dock)
                return Sides[s];
    return 0;
}

void MainDockLayout::addWidget(int area, QWidget* w, int ringIndex, int position)
{
    if (auto* from = qobject_cast<LineDock*>(w->parentWidget()))
        from->removeWidget(w);
    if (!isDockPalette(w)) {
        addItemAt(ringIndex, area, w);
        w->show();
        return;
    }
    const int s = sideIndex(area);
    if (s < 0) {
        addChildWidget(w);
        return;
    }
    LineDock* chosen = nullptr;
    int counted = 0;
    for (MainWindowItem* item : m_dockRings[s]) {
        if (!item)
            continue;
        auto* dock = qobject_cast<LineDock*>(item->widget());
        if (dock && (dock->dockType() & DockType::Palette)) {
            chosen = dock;
            if (counted == ringIndex)
                break;
        }
        ++counted;
    }
    // A palette docked after the window is shown would stay hidden with its
    // new dock: Qt shows children by itself only when the parent is shown.
    // Only a palette the caller hid on purpose stays hidden.
    const bool show = !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
    if (chosen) {
        chosen->insertWidget(position, w, show, false);
        return;
    }
    auto* dock = new LineDock(area, parentWidget());
    dock->insertWidget(position, w, show, false);
    insertLineDock(ringIndex, area, dock);
    dock->show();
}

int MainDockLayout::separatorAt(const QPoint& globalPos)
{
    const QPoint p = parentWidget()->mapFromGlobal(globalPos);
    const int e = scaled(2);
    for (int s = 0; s < 4; ++s) {
        for (auto it = m_separators[s].cbegin(); it != m_separators[s].cend(); ++it) {
            const QRect widened = s < 2 ? it.value().adjusted(-e, 0, e, 0) : it.value().adjusted(0, -e, 0, e);
            if (widened.contains(p)) {
                dragRing = it.key();
                return Sides[s];
            }
        }
    }
    return 0;
}

bool MainDockLayout::updateHoverCursor(const QPoint& globalPos)
{
    const int side = separatorAt(globalPos);
    QWidget* window = parentWidget();
    if (!splitCursorSet && side != 0) {
        window->setCursor(side <= DockArea::Right ? Qt::SplitHCursor : Qt::SplitVCursor);
        splitCursorSet = true;
        return true;
    }
    if (splitCursorSet && side == 0) {
        window->unsetCursor();
        splitCursorSet = false;
    }
    return false;
}

MainWindowItem* MainDockLayout::itemOfSide(int side, int ring) const
{
    const int s = sideIndex(side);
    if (s < 0 || ring < 0 || ring >= m_dockRings[s].size())
        return nullptr;
    return m_dockRings[s][ring];
}

bool MainDockLayout::moveSeparator(int dx, int dy, int threshold)
{
    MainWindowItem* item = itemOfSide(dragSide, dragRing);
    if (!item || !item->widget() || item->widget()->isHidden())
        return false;
    const QRect c = m_central ? m_central->geometry() : QRect();
    const QSize m = centralMinimumSize();
    const QRect g = item->geometry();
    const QSize min = item->minimumSize(), max = item->maximumSize();
    const bool widthSide = dragSide == DockArea::Left || dragSide == DockArea::Right;
    const int d = widthSide ? dx : dy;
    if (std::abs(d) <= threshold)
        return false;
    const int size = widthSide ? g.width() : g.height();
    const int slack = widthSide ? c.width() - m.width() : c.height() - m.height();
    const int target = dragSide == DockArea::Left || dragSide == DockArea::Top ? size + d : size - d;
    const int limit = std::min(widthSide ? max.width() : max.height(), size + slack);
    if (target < (widthSide ? min.width() : min.height()) || target > limit)
        return false;
    markUserResized(item, widthSide ? 1 : 2);
    QRect moved = g;
    switch (dragSide) {
    case DockArea::Left:
        moved.setRight(g.right() + dx);
        break;
    case DockArea::Right:
        moved.setRight(g.left() + target - 1);
        break;
    case DockArea::Top:
        moved.setBottom(g.bottom() + dy);
        break;
    default:
        moved.setBottom(g.top() + target - 1);
        break;
    }
    item->setGeometry(moved);
    return true;
}

void MainDockLayout::markUserResized(QLayoutItem* item, int flags)
{
    if (QWidget* w = item->widget())
        if (auto* layout = qobject_cast<LineDockLayout*>(w->layout()))
            layout->addResizeFlags(flags);
}

QSize MainDockLayout::centralMinimumSize() const { return m_central ? m_central->minimumSize() : QSize(-1, -1); }

bool MainDockLayout::hitSide(int side, const QPoint& p, QRect& zone, int& ring) const
{
    const int s = sideIndex(side);
    if (s < 0 || m_dockRings[s].isEmpty())
        return false;
    const QRect D = m_dockArea;
    const int sw = parentWidget()->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parentWidget());
    auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    QRect z = s == 0   ? box(D.left(), D.top(), D.left() + 9, D.bottom())
              : s == 1 ? box(D.right() - 10, D.top(), D.right() - 1, D.bottom())
              : s == 2 ? box(D.left(), D.top(), D.right(), D.top() + 9)
                       : box(D.left(), D.bottom() - 10, D.right(), D.bottom() - 1);
    int r = 0;
    for (int i = 0; i < m_dockRings[s].size(); ++i) {
        MainWindowItem* item = m_dockRings[s][i];
        if (!item || !item->widget() || !item->widget()->isVisible())
            continue;
        const QRect g = item->geometry();
        const QRect edge = s == 0   ? box(g.left(), g.top(), g.left() + 9, g.bottom())
                           : s == 1 ? box(g.right() - 8, g.top(), g.right() + 1, g.bottom())
                           : s == 2 ? box(g.left(), g.top(), g.right(), g.top() + 9)
                                    : box(g.left(), g.bottom() - 8, g.right(), g.bottom() + 1);
        const QRect u = z | edge;
        if (u.contains(p)) {
            zone = u;
            ring = r;
            return true;
        }
        int sp = spacing();
        if (m_separators[s].contains(i))
            sp = std::max(sp, sw);
        z = s == 0   ? box(g.right() - sp - 8, g.top(), g.right() + 7, g.bottom())
            : s == 1 ? box(g.left() - sp - 8, g.top(), g.left() + 7, g.bottom())
            : s == 2 ? box(g.left(), g.bottom() - sp - 8, g.right(), g.bottom() + 7)
                     : box(g.left(), g.top() - sp - 8, g.right(), g.top() + 7);
        r = i + 1;
    }
    if (z.contains(p)) {
        zone = z;
        ring = r;
        return true;
    }
    return false;
}

} // namespace GUI
} // namespace Zelto
