#pragma once

// The main window's layout: a central widget inside concentric rings of
// docked items on the four sides, first the rings of plain widgets, then the
// rings of line docks. It records the separators of resizable line docks,
// finds drop zones for new line docks and reports the central area's top
// corners to the floating docks held there.

#include "kernel/MainWindowItem.h"

#include <QLayout>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>

namespace Zelto {
namespace GUI {

class LineDock;

class MainDockLayout : public QLayout
{
    Q_OBJECT
public:
    // Ring lists are indexed by side: left, right, top, bottom.
    using Rings = QList<MainWindowItem*>[4];

    explicit MainDockLayout(QWidget* parent);
    ~MainDockLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    QSize sizeHint() const override { return QSize(1, 1); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    void invalidate() override;

    QLayoutItem* centralItem() const { return m_central; }
    void setCentralItem(QLayoutItem* item) { m_central = item; }

    void addWidget(int area, QWidget* w, int ringIndex, int position);
    void addItemAt(int ring, int area, QWidget* w);
    void insertLineDock(int ring, int area, LineDock* dock);
    void removeDock(QWidget* w);
    int areaOf(const QWidget* w) const;
    int separatorAt(const QPoint& globalPos);
    bool moveSeparator(int dx, int dy, int threshold);
    bool hitSide(int side, const QPoint& p, QRect& zone, int& ring) const;
    QSize centralMinimumSize() const;
    void emitCorners();
    bool updateHoverCursor(const QPoint& globalPos);
    void markUserResized(QLayoutItem* item, int flags);

    const QList<MainWindowItem*>& dockRing(int side) const { return m_dockRings[sideIndex(side)]; }
    const QList<MainWindowItem*>& widgetRing(int side) const { return m_widgetRings[sideIndex(side)]; }
    const QMap<int, QRect>& separators(int side) const { return m_separators[sideIndex(side)]; }
    QRect dockArea() const { return m_dockArea; }
    QRect centralArea() const { return m_centralArea; }
    QPoint topLeftOffset() const { return m_topLeftOffset; }
    QPoint topRightOffset() const { return m_topRightOffset; }

    // Separator drag state, driven by the main window's mouse handlers.
    bool dragging = false;
    int dragSide = 0;
    int dragRing = -1;
    QPoint lastPos;
    bool splitCursorSet = false;

    static int sideIndex(int side);

signals:
    void newTopLeft(const QPoint& topLeft);
    void newTopRight(const QPoint& topRight);

private:
    void insertInto(Rings& rings, int ring, int side, QWidget* w);
    MainWindowItem* itemOfSide(int side, int ring) const;

    QLayoutItem* m_central = nullptr;
    Rings m_widgetRings;
    Rings m_dockRings;
    QMap<int, QRect> m_separators[4];
    QRect m_dockArea;
    QRect m_centralArea;
    QPoint m_topLeftOffset;
    QPoint m_topRightOffset;
};

} // namespace GUI
} // namespace Zelto
