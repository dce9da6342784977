#pragma once

// One row or column of panels in a line dock. Tool palettes are pinned at
// the two ends; other panels sit in a scrolled section between them. The
// one panel allowed to stretch takes the spare length; a separator strip
// after every resizable panel lets the user drag its size.

#include <QLayout>
#include <QList>
#include <QMap>
#include <QScrollBar>
#include <QWidgetItem>

namespace Zelto {
namespace GUI {

class LineDockLayoutItem : public QWidgetItem
{
public:
    explicit LineDockLayoutItem(QWidget* w) : QWidgetItem(w) {}
    // A palette asks for its hint; any other panel keeps the size it was given.
    QSize sizeHint() const override;
    bool isEmpty() const override;
    // Shows or hides the native window of a scrolled panel, if it has one.
    // Qt hides the widget with it, so a panel hidden this way stays in the
    // line (not empty) until it is scrolled back into view.
    void showNativeWindow(bool shown);
    bool nativeWindowHidden() const { return m_nativeHidden; }

private:
    bool m_nativeHidden = false;
};

class LineDockScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
signals:
    void showing();

protected:
    void showEvent(QShowEvent* event) override;
};

struct LineDockRecord {
    QSize hint, max, min;
    bool pinned = false;
    bool canGrow = false;
    bool canShrink = false;
};

class LineDockLayout : public QLayout
{
    Q_OBJECT
public:
    // Lengths are capped here so unbounded maxima never overflow the sums.
    static constexpr int MaxLength = 0xFFFFFF;

    LineDockLayout(int area, QWidget* parent);
    ~LineDockLayout() override;

    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    void addItem(QLayoutItem* item) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& r) override;
    void invalidate() override;

    void insertWidget(int index, QWidget* w, bool show, bool scrollTo);
    void insertItem(int index, QLayoutItem* item, bool show);
    int allowedAreas() const;
    QSize minimumSizeFor(Qt::Orientation orientation) const;
    void addResizeFlags(int flags);
    bool splitterAt(const QPoint& globalPos);
    bool moveSplitter(const QPoint& globalPos);
    bool updateHoverCursor(const QPoint& globalPos);
    // Ends a splitter drag and lays out the current geometry again.
    void endSplitterDrag();

    int area() const { return m_area; }
    int dockType() const { return m_dockType; }
    Qt::Orientation orientation() const;
    bool vertical() const { return orientation() == Qt::Vertical; }
    LineDockScrollBar* scrollBar() const { return m_scrollBar; }
    const QMap<int, QRect>& separators() const { return m_separators; }
    QRect leadingGap() const { return m_leadingGap; }
    QRect trailingGap() const { return m_trailingGap; }
    int overflow() const { return m_overflow; }

    // Splitter drag state, shared with the docks' mouse handlers.
    bool dragging = false;
    int dragIndex = -1;
    QPoint lastPos;
    bool splitCursorSet = false;
    // A floating dock resized at its top edge: a height change goes to the first panels.
    bool growFromTop = false;
    int resizeFlags() const { return m_resizeFlags; }

    // The parent's spacing and margins as the current style gives them.
    void applyStyleMetrics();

signals:
    void FloatingDockAdjustSize();
    void scrollToWidget(const QWidget* w);

public slots:
    void onValueChanged(int value);
    void onShowScrollBar();
    void onScrollToWidget(const QWidget* w);

private:
    void computeSizes() const;
    int len(const QSize& s) const { return vertical() ? s.height() : s.width(); }
    int breadth(const QSize& s) const { return vertical() ? s.width() : s.height(); }
    QSize makeSize(int breadth, int length) const;
    int gapWidth() const;
    int stripMetric() const;
    bool inFloatingDock() const;
    QRect lineRect(int start, int length, const QRect& across) const;
    int startOf(const QRect& r) const { return vertical() ? r.top() : r.left(); }
    int endOf(const QRect& r) const { return vertical() ? r.bottom() : r.right(); }
    void placeItems(const QRect& r, const QList<LineDockRecord>& records, const QRect& region, bool scrollBarShown);

    QList<LineDockLayoutItem*> m_items;
    QMap<int, QRect> m_separators;
    int m_area;
    int m_dockType;
    LineDockScrollBar* m_scrollBar;
    mutable bool m_dirty = true;
    int m_overflow = 0;
    int m_offset = 0;
    mutable QList<LineDockRecord> m_records;
    mutable QSize m_hintCache{-1, -1}, m_minCache{-1, -1}, m_maxCache{-1, -1}, m_altMinCache{-1, -1};
    int m_resizeFlags = 0;
    bool m_inGeometry = false;
    QRect m_leadingGap, m_trailingGap;
};

} // namespace GUI
} // namespace Zelto
