#include "LineDockLayout.h"

#include "DockBase.h"
#include "DockStyle.h"
#include "FloatingDock.h"
#include "GuiStyle.h"

#include <QCursor>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Zelto {
namespace GUI {

namespace {
constexpr int MaxLen = LineDockLayout::MaxLength;
int capped(int v) { return std::min(v, MaxLen); }
int cappedSum(int a, int b) { return int(std::min<long long>((long long)a + b, MaxLen)); }
// Splitter motions below this many pixels are ignored.
constexpr int SplitterThreshold = 4;
} // namespace

QSize LineDockLayoutItem::sizeHint() const
{
    if (!wid)
        return QSize();
    return isDockPalette(wid) ? QWidgetItem::sizeHint() : wid->geometry().size();
}

bool LineDockLayoutItem::isEmpty() const { return !wid || (!m_nativeHidden && QWidgetItem::isEmpty()); }

void LineDockLayoutItem::showNativeWindow(bool shown)
{
    // Not every platform clips a native window by the widget's mask.
    QWindow* window = wid && wid->internalWinId() ? wid->windowHandle() : nullptr;
    if (!window)
        return;
    if (shown && m_nativeHidden) {
        m_nativeHidden = false;
        window->setVisible(true);
    } else if (!shown && !m_nativeHidden && window->isVisible()) {
        m_nativeHidden = true;
        window->setVisible(false);
    }
}

void LineDockScrollBar::showEvent(QShowEvent* event)
{
    QScrollBar::showEvent(event);
    emit showing();
}

LineDockLayout::LineDockLayout(int area, QWidget* parent)
    : QLayout(parent), m_area(area), m_dockType(DockType::Any)
{
    setSizeConstraint(QLayout::SetMaximumSize);
    applyStyleMetrics();
    m_scrollBar = new LineDockScrollBar(orientation(), parent);
    m_scrollBar->hide();
    m_scrollBar->setSingleStep(20);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &LineDockLayout::onValueChanged);
    connect(m_scrollBar, &LineDockScrollBar::showing, this, &LineDockLayout::onShowScrollBar);
    connect(this, &LineDockLayout::scrollToWidget, this, &LineDockLayout::onScrollToWidget, Qt::QueuedConnection);
}

LineDockLayout::~LineDockLayout() { qDeleteAll(m_items); }

void LineDockLayout::applyStyleMetrics()
{
    QWidget* parent = parentWidget();
    setSpacing(parent->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parent));
    LineDockOption option;
    option.orientation = orientation();
    setContentsMargins(styleMargins(parent, PM_LineDockMarginLeft, &option));
}

Qt::Orientation LineDockLayout::orientation() const
{
    return DockArea::isHorizontal(m_area) ? Qt::Horizontal : Qt::Vertical;
}

QSize LineDockLayout::makeSize(int b, int l) const { return vertical() ? QSize(b, l) : QSize(l, b); }

int LineDockLayout::gapWidth() const
{
    return std::max(spacing(), parentWidget()->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parentWidget()));
}

int LineDockLayout::stripMetric() const
{
    return parentWidget()->style()->pixelMetric(PM_LineDockGap, nullptr, parentWidget());
}

bool LineDockLayout::inFloatingDock() const { return qobject_cast<FloatingDock*>(parentWidget()) != nullptr; }

QLayoutItem* LineDockLayout::itemAt(int i) const { return i >= 0 && i < m_items.size() ? m_items[i] : nullptr; }

QLayoutItem* LineDockLayout::takeAt(int i)
{
    if (i < 0 || i >= m_items.size())
        return nullptr;
    LineDockLayoutItem* item = m_items.takeAt(i);
    // Whoever takes the panel gets it back as it was, not scrolled away.
    item->showNativeWindow(true);
    if (QWidget* w = item->widget())
        w->setParent(nullptr);
    if (m_items.isEmpty()) {
        // An emptied dock goes away by itself after the current event.
        QWidget* dock = parentWidget();
        QTimer::singleShot(0, dock, [dock] { dock->deleteLater(); });
    }
    invalidate();
    return item;
}

void LineDockLayout::addItem(QLayoutItem* item)
{
    if (item)
        insertItem(-1, item, true);
}

void LineDockLayout::insertWidget(int index, QWidget* w, bool show, bool scrollTo)
{
    if (isDockPalette(w))
        m_dockType = DockType::Palette;
    if (w->parentWidget() != parentWidget())
        w->setParent(parentWidget());
    if (show)
        w->show();
    index = int(std::min<unsigned>(unsigned(index), unsigned(m_items.size())));
    m_items.insert(index, new LineDockLayoutItem(w));
    invalidate();
    if (scrollTo)
        emit scrollToWidget(w);
}

void LineDockLayout::insertItem(int index, QLayoutItem* item, bool show)
{
    QWidget* w = item->widget();
    if (w && w->parentWidget() != parentWidget())
        w->setParent(parentWidget());
    if (w && show)
        w->show();
    auto* own = dynamic_cast<LineDockLayoutItem*>(item);
    if (!own) {
        own = new LineDockLayoutItem(w);
        delete item;
    }
    index = int(std::min<unsigned>(unsigned(index), unsigned(m_items.size())));
    m_items.insert(index, own);
    invalidate();
}

int LineDockLayout::allowedAreas() const
{
    int areas = DockArea::All;
    for (LineDockLayoutItem* item : m_items)
        if (!item->isEmpty())
            if (DockPalette* palette = dockPalette(item->widget()))
                areas &= palette->allowedAreas();
    return areas;
}

void LineDockLayout::addResizeFlags(int flags)
{
    m_resizeFlags |= flags;
    if (m_resizeFlags)
        invalidate();
}

void LineDockLayout::computeSizes() const
{
    if (!m_dirty)
        return;
    QList<LineDockLayoutItem*> shown;
    for (LineDockLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown << item;
    if (shown.isEmpty()) {
        m_records.clear();
        parentWidget()->setVisible(false);
        return;
    }
    const int gap = gapWidth();
    const int sp = spacing();
    int sumMin = 0, sumHint = 0, sumMax = 0;
    int crossMin = 0, crossMax = MaxLen;
    const bool takeHintBreadth = m_resizeFlags != 0 || m_hintCache.width() < 0 || m_hintCache.height() < 0;
    int crossHint = takeHintBreadth ? breadth(geometry().size()) : breadth(m_hintCache);
    int altLength = 0, altBreadth = 0;
    const Qt::Orientations axis = vertical() ? Qt::Vertical : Qt::Horizontal;
    m_records.clear();
    for (int k = 0; k < shown.size(); ++k) {
        LineDockLayoutItem* item = shown[k];
        LineDockRecord rec;
        rec.hint = item->sizeHint();
        rec.max = item->maximumSize();
        rec.min = item->minimumSize();
        rec.pinned = isDockPalette(item->widget());
        const bool expanding = (item->expandingDirections() & axis) != 0;
        rec.canGrow = expanding && len(rec.hint) < len(rec.max);
        rec.canShrink = expanding && len(rec.min) < len(rec.hint);
        sumMin = cappedSum(sumMin, len(rec.min));
        sumHint = cappedSum(sumHint, len(rec.hint));
        sumMax = cappedSum(sumMax, capped(len(rec.max)));
        crossMin = std::max(crossMin, breadth(rec.min));
        crossMax = std::max(std::min(crossMax, breadth(rec.max)), crossMin);
        if (takeHintBreadth)
            crossHint = std::max(crossHint, breadth(rec.hint));
        // A palette turns with the dock; other panels keep their shape.
        if (rec.pinned) {
            altLength = cappedSum(altLength, len(rec.min));
            altBreadth = std::max(altBreadth, breadth(rec.min));
        } else {
            altLength = cappedSum(altLength, breadth(rec.min));
            altBreadth = std::max(altBreadth, len(rec.min));
        }
        if (k + 1 < shown.size()) {
            const int after = len(rec.hint) < len(rec.max) ? gap : sp;
            sumMin = cappedSum(sumMin, after);
            sumHint = cappedSum(sumHint, after);
            sumMax = cappedSum(sumMax, after);
            altLength = cappedSum(altLength, breadth(rec.hint) < breadth(rec.max) ? gap : sp);
        }
        m_records << rec;
    }
    // Only one panel may stretch.
    int keeper = m_records.size() - 1;
    if (vertical()) {
        keeper = -1;
        for (int k = 0; k < m_records.size(); ++k)
            if (m_records[k].canGrow || m_records[k].canShrink)
                keeper = k;
    }
    for (int k = 0; k < m_records.size(); ++k)
        if (k != keeper)
            m_records[k].canGrow = m_records[k].canShrink = false;
    if (auto* floating = qobject_cast<FloatingDock*>(parentWidget())) {
        // The floating dock watches the first palette for drags by its handle.
        for (LineDockLayoutItem* item : shown)
            item->widget()->removeEventFilter(floating);
        shown.first()->widget()->installEventFilter(floating);
    }
    // The scrolled panels form one run between the pinned blocks.
    int first = -1, last = -1;
    for (int k = 0; k < m_records.size(); ++k)
        if (!m_records[k].pinned) {
            if (first < 0)
                first = k;
            last = k;
        }
    for (int k = first; k >= 0 && k <= last; ++k)
        m_records[k].pinned = false;

    m_minCache = makeSize(capped(crossMin), capped(sumMin));
    m_maxCache = makeSize(capped(std::max(crossMax, crossMin)), capped(std::max(sumMax, sumMin)));
    m_hintCache = makeSize(capped(std::min(std::max(crossHint, crossMin), std::max(crossMax, crossMin))),
                           capped(std::min(std::max(sumHint, sumMin), std::max(sumMax, sumMin))));
    m_altMinCache = vertical() ? QSize(capped(altLength), capped(altBreadth)) : QSize(capped(altBreadth), capped(altLength));
    m_dirty = false;
}

QSize LineDockLayout::sizeHint() const
{
    computeSizes();
    const int sb = !m_scrollBar->isHidden() && m_dockType != DockType::Palette ? breadth(m_scrollBar->sizeHint()) : 0;
    return makeSize(std::max(breadth(m_hintCache), breadth(m_minCache) + sb), len(m_hintCache));
}

QSize LineDockLayout::minimumSize() const
{
    computeSizes();
    const int sb = !m_scrollBar->isHidden() && m_dockType != DockType::Palette ? breadth(m_scrollBar->sizeHint()) : 0;
    // Only a line that scrolls may be shorter than its panels; spare room
    // never raises the minimum.
    return makeSize(breadth(m_minCache) + sb, len(m_minCache) - std::max(m_overflow, 0));
}

QSize LineDockLayout::maximumSize() const
{
    computeSizes();
    const int sb = !m_scrollBar->isHidden() && m_dockType != DockType::Palette ? breadth(m_scrollBar->sizeHint()) : 0;
    return makeSize(capped(std::max(breadth(m_maxCache), breadth(m_minCache) + sb)), len(m_maxCache));
}

QSize LineDockLayout::minimumSizeFor(Qt::Orientation o) const
{
    computeSizes();
    if (o != orientation())
        return m_altMinCache;
    const int sb = !m_scrollBar->isHidden() && m_dockType != DockType::Palette ? breadth(m_scrollBar->sizeHint()) : 0;
    return makeSize(breadth(m_minCache) + sb, len(m_minCache));
}

void LineDockLayout::invalidate()
{
    if (m_inGeometry)
        return;
    m_records.clear();
    m_separators.clear();
    m_leadingGap = m_trailingGap = QRect();
    m_dirty = true;
    QLayout::invalidate();
}

QRect LineDockLayout::lineRect(int start, int length, const QRect& across) const
{
    return vertical() ? QRect(across.left(), start, across.width(), length)
                      : QRect(start, across.top(), length, across.height());
}

void LineDockLayout::setGeometry(const QRect& r)
{
    if (!m_dirty && r == geometry())
        return;
    bool alongChanged = false;
    const QRect old = geometry();
    if (m_scrollBar->isHidden() && old.isValid())
        alongChanged = vertical() ? r.height() != old.height() : r.width() != old.width();
    if (m_resizeFlags != 0) {
        // The user sized the dock: its breadth comes from the rectangle it
        // now gets, not from sizes asked for before the resize arrived.
        QLayout::setGeometry(r);
        m_dirty = true;
    }
    computeSizes();
    if (m_records.isEmpty())
        return;
    QList<LineDockRecord> records = m_records;
    m_inGeometry = true;
    QLayout::setGeometry(r);

    // The user set the height: hand the change to the panels, last first.
    if (!dragging && (m_resizeFlags & 2)) {
        int d = r.height() - m_hintCache.height();
        const int n = records.size();
        for (int k = 0; k < n && d != 0; ++k) {
            LineDockRecord& rec = records[growFromTop ? k : n - 1 - k];
            const int h = std::min(std::max(rec.hint.height() + d, rec.min.height()), rec.max.height());
            d -= h - rec.hint.height();
            rec.hint.setHeight(h);
        }
        m_records.clear();
        m_separators.clear();
        m_leadingGap = m_trailingGap = QRect();
        m_dirty = true;
    }

    const int gap = gapWidth();
    const int sp = spacing();
    const int P = stripMetric();
    auto fixed = [&](const LineDockRecord& rec) {
        return len(rec.min) == len(rec.hint) && len(rec.hint) == len(rec.max);
    };
    long long needed = 0;
    for (int k = 0; k < records.size(); ++k) {
        needed += len(records[k].hint);
        if (k + 1 < records.size())
            needed += fixed(records[k]) ? sp : gap;
    }
    // The strips that set the pinned blocks off from the scrolled run.
    needed += (records.first().pinned ? P : 0) + (records.last().pinned ? P : 0);
    m_overflow = int(std::min<long long>(needed - len(r.size()), MaxLen));

    // Item indices of the records, to freeze the panels up to a dragged splitter.
    QList<int> indices;
    for (int i = 0; i < m_items.size(); ++i)
        if (!m_items[i]->isEmpty())
            indices << i;
    int extra = 0, count = 0;
    if (!inFloatingDock()) {
        const bool grow = m_overflow < 0;
        const bool shrink = m_overflow > 0 && alongChanged;
        if (grow || shrink) {
            int room = 0;
            for (int k = 0; k < records.size(); ++k) {
                LineDockRecord& rec = records[k];
                if (dragging && indices.value(k) <= dragIndex)
                    rec.canGrow = rec.canShrink = false;
                if (grow && rec.canGrow) {
                    room = cappedSum(room, len(rec.max) - len(rec.hint));
                    ++count;
                } else if (shrink && rec.canShrink) {
                    room += len(rec.min) - len(rec.hint);
                    ++count;
                }
            }
            extra = grow ? std::min(-m_overflow, room) : std::max(-m_overflow, room);
            m_overflow += extra;
        }
    }

    // Sections: the pinned blocks at both ends, the scrolled run between.
    const int sbLength = len(m_scrollBar->sizeHint());
    int leading = 0, trailing = 0, scrolled = 0;
    bool crowded = false, metScrolled = false;
    for (int k = 0; k < records.size(); ++k) {
        LineDockRecord& rec = records[k];
        int l = len(rec.hint);
        if (count != 0 && (rec.canGrow || rec.canShrink)) {
            const int d = std::min(std::max(extra / count, len(rec.min) - l), len(rec.max) - l);
            l += d;
            if (vertical())
                rec.hint.setHeight(l);
            else
                rec.hint.setWidth(l);
            extra -= d;
            --count;
        }
        const int step = l + (k + 1 < records.size() ? (fixed(rec) ? sp : gap) : 0);
        if (!rec.pinned || crowded) {
            if (!rec.pinned && std::max(sbLength, step) + leading + trailing > len(r.size()))
                crowded = true;
            rec.pinned = false;
            metScrolled = true;
            scrolled += step;
        } else if (!metScrolled) {
            leading += step;
        } else {
            trailing += step;
        }
    }

    const bool showBar = !inFloatingDock() && m_overflow > 0;
    if (showBar)
        m_offset = std::max(-m_overflow, m_offset);
    m_scrollBar->setVisible(showBar);

    QRect region = r;
    if (leading > 0) {
        if (vertical())
            region.setTop(region.top() + leading + P);
        else
            region.setLeft(region.left() + leading + P);
    }
    if (trailing > 0) {
        const int move = std::min(m_overflow, 0) - (trailing + P);
        if (vertical())
            region.setBottom(region.bottom() + move);
        else
            region.setRight(region.right() + move);
    }
    if (showBar) {
        m_scrollBar->setPageStep(len(region.size()));
        const QSize bar = m_scrollBar->sizeHint();
        if (m_area == DockArea::Left) {
            m_scrollBar->setGeometry(QRect(QPoint(region.left() - 1, region.top()),
                                           QPoint(region.left() + bar.width() - 2, region.bottom())));
            region.setLeft(region.left() + bar.width() - 1);
        } else if (vertical()) {
            m_scrollBar->setGeometry(QRect(QPoint(region.right() - bar.width() + 1, region.top()),
                                           QPoint(region.right(), region.bottom())));
            region.setRight(region.right() - bar.width());
        } else if (m_area == DockArea::Bottom) {
            m_scrollBar->setGeometry(QRect(QPoint(region.left(), region.bottom() - bar.height() + 2),
                                           QPoint(region.right(), region.bottom() + 1)));
            region.setBottom(region.bottom() - bar.height() + 1);
        } else {
            m_scrollBar->setGeometry(QRect(QPoint(region.left(), region.top()),
                                           QPoint(region.right(), region.top() + bar.height() - 1)));
            region.setTop(region.top() + bar.height() - 1);
        }
        m_scrollBar->setRange(0, m_overflow);
        m_scrollBar->setValue(-m_offset);
    }
    placeItems(r, records, region, showBar);

    const int flagsBefore = m_resizeFlags;
    m_resizeFlags = 0;
    if (inFloatingDock() && (flagsBefore == 0 || dragging) && r.isValid() && r.height() != m_hintCache.height())
        emit FloatingDockAdjustSize();
    m_inGeometry = false;
}

void LineDockLayout::placeItems(const QRect& r, const QList<LineDockRecord>& records, const QRect& region,
                                bool scrollBarShown)
{
    const int gap = gapWidth();
    const int sp = spacing();
    const int P = stripMetric();
    const int thickness = std::max(gap, 1);
    enum State { Before, Leading, Scrolled, Trailing } state = Before;
    int pinnedCursor = startOf(r);
    int scrolledCursor = startOf(region) + (scrollBarShown ? m_offset : 0);
    const QRect visible = region & contentsRect();
    int k = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        LineDockLayoutItem* item = m_items[i];
        if (item->isEmpty())
            continue;
        const LineDockRecord& rec = records[k++];
        const int l = len(rec.hint);
        const bool resizable = l < len(rec.max) || l > len(rec.min);
        QRect rect;
        QWidget* w = item->widget();
        if (!rec.pinned) {
            if (state == Leading) {
                m_leadingGap = lineRect(pinnedCursor, P, r);
                pinnedCursor += P;
            }
            rect = lineRect(scrolledCursor, l, region);
            if (resizable) {
                const QRect strip = lineRect(scrolledCursor + l, thickness, region) & region;
                if (!strip.isEmpty())
                    m_separators.insert(i, strip);
                scrolledCursor += l + gap;
            } else {
                scrolledCursor += l + sp;
            }
            state = Scrolled;
            const QRect part = rect & visible;
            w->setMask(part.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(part.translated(-rect.topLeft())));
            item->showNativeWindow(!part.isEmpty());
            w->lower();
        } else {
            if (state == Before) {
                state = Leading;
            } else if (state == Scrolled) {
                m_trailingGap = lineRect(endOf(region) + 1, P, r);
                pinnedCursor = endOf(region) + 1 + P;
                state = Trailing;
            }
            rect = lineRect(pinnedCursor, l, r);
            if (resizable) {
                m_separators.insert(i, lineRect(pinnedCursor + l, thickness, r));
                pinnedCursor += l + gap;
            } else {
                pinnedCursor += l + sp;
            }
            item->showNativeWindow(true);
            if (contentsRect().contains(rect)) {
                w->clearMask();
                w->raise();
            } else {
                w->setMask(QRegion((rect & contentsRect()).translated(-rect.topLeft())));
                w->lower();
            }
        }
        item->setGeometry(rect);
    }
}

bool LineDockLayout::splitterAt(const QPoint& globalPos)
{
    if (dragging)
        return true;
    const QPoint p = parentWidget()->mapFromGlobal(globalPos);
    const int s = int(scaleFactor());
    for (auto it = m_separators.cbegin(); it != m_separators.cend(); ++it) {
        const QRect strip = vertical() ? it.value().adjusted(0, -s, 0, s) : it.value().adjusted(-s, 0, s, 0);
        if (strip.contains(p)) {
            dragIndex = it.key();
            return true;
        }
    }
    return false;
}

bool LineDockLayout::moveSplitter(const QPoint& globalPos)
{
    if (!dragging || globalPos == lastPos)
        return false;
    const int d = vertical() ? globalPos.y() - lastPos.y() : globalPos.x() - lastPos.x();
    if (std::abs(d) < SplitterThreshold)
        return false;
    QLayoutItem* item = itemAt(dragIndex);
    if (!item || item->isEmpty())
        return false;
    const QRect g = item->geometry();
    const int target = len(g.size()) + d;
    const int now = std::min(std::max(target, len(item->minimumSize())), len(item->maximumSize()));
    QPoint pos = globalPos;
    if (now != target) {
        // Keep the cursor on the panel's edge where its limit stopped it.
        (vertical() ? pos.ry() : pos.rx()) += now - target;
        QCursor::setPos(pos);
    }
    if (now == len(g.size()))
        return false;
    QRect moved = g;
    if (vertical())
        moved.setBottom(g.top() + now - 1);
    else
        moved.setRight(g.left() + now - 1);
    item->setGeometry(moved);
    lastPos = pos;
    invalidate();
    return true;
}

void LineDockLayout::endSplitterDrag()
{
    dragging = false;
    dragIndex = -1;
    invalidate();
    setGeometry(geometry());
}

bool LineDockLayout::updateHoverCursor(const QPoint& globalPos)
{
    const bool on = splitterAt(globalPos);
    if (!splitCursorSet && on) {
        splitCursorSet = true;
        parentWidget()->setCursor(vertical() ? skinCursor("split_ver_cursor.svg", Qt::SplitVCursor)
                                             : skinCursor("split_hor_cursor.svg", Qt::SplitHCursor));
        return true;
    }
    if (splitCursorSet && !on) {
        parentWidget()->unsetCursor();
        splitCursorSet = false;
    }
    return false;
}

void LineDockLayout::onValueChanged(int value)
{
    m_offset = -value;
    invalidate();
}

void LineDockLayout::onShowScrollBar() { invalidate(); }

void LineDockLayout::onScrollToWidget(const QWidget* w)
{
    if (!w || !m_scrollBar->isVisible())
        return;
    const int top = vertical() ? m_scrollBar->geometry().top() : m_scrollBar->geometry().left();
    const int v = m_scrollBar->value();
    const int page = m_scrollBar->pageStep();
    const int rel = (vertical() ? w->y() : w->x()) - top;
    const int size = vertical() ? w->height() : w->width();
    const int from = v + rel;
    const int to = from + size;
    if (rel >= 0 && to <= v + page)
        return;
    m_scrollBar->setValue(size > page || rel < 0 ? from : to - page);
}

} // namespace GUI
} // namespace Zelto
