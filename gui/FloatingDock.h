#pragma once

// A small frameless tool window holding tool palettes outside the main
// window's line docks: torn out of a line dock, dragged about while the drop
// targets light up, dropped on a side, a corner or another dock, resized by
// its edges. A translucent shadow window follows it; a corner holder keeps
// it at a top corner of the main window's central area.

#include "LineDock.h"

#include <QPixmap>

#include <memory>

namespace Zelto {
namespace GUI {

class FloatingDock;

// The soft drop shadow behind a floating dock, in the shape of its mask.
class ShadowWidget : public QWidget
{
    Q_OBJECT
public:
    ShadowWidget(QWidget* parent, FloatingDock* dock, int shadowSize, int offset);
    ~ShadowWidget() override;

    FloatingDock* dock;
    const int shadowSize;
    const int offset;
    const QPixmap& cache() const { return m_cache; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap m_cache;
};

// Blurs an 8-bit alpha image in place: a third-order recursive Gaussian of
// standard deviation `sigma`, all rows, then all columns.
void blurAlpha(QImage& image, int sigma);

// Keeps a floating dock at a top corner of the main window's central area.
class CornerHolder : public QObject
{
    Q_OBJECT
public:
    CornerHolder(FloatingDock* dock, int area) : dock(dock), area(area) {}
    FloatingDock* dock;
    // 16 top-left, 32 top-right; 51 once the main window let it go.
    int area;

public slots:
    void onNewTopLeft(const QPoint& topLeft);
    void onNewTopRight(const QPoint& topRight);
};

class FloatingDock : public LineDock
{
    Q_OBJECT
public:
    // Edge mask bits.
    enum Edge { LeftEdge = 1, TopEdge = 2, RightEdge = 4, BottomEdge = 8 };

    explicit FloatingDock(QWidget* parent);
    ~FloatingDock() override;

    // Tears `palette` out of its line dock into a new floating dock that
    // takes over the running mouse drag; `paletteRect` (global) is where the
    // palette is to stand under the cursor.
    static FloatingDock* tearOff(QWidget* palette, const QPoint& globalCursor, const QRect& paletteRect);

    bool isAreaAllowed(fDockArea areas) const override;
    void saveSettings(SettingsGroupRW& parent) override;

    int hitEdges(const QPoint& p) const;
    bool setEdgeCursor(int mask);

    bool dragging() const { return m_dragging; }
    int resizeEdges() const { return m_resizeEdges; }
    int cursorEdges() const { return m_cursorEdges; }
    // The drop kind a drag offers.
    fDockType offeredType() const;
    std::shared_ptr<CornerHolder> cornerHolder() const { return m_cornerHolder; }
    ShadowWidget* shadow() const;

    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

signals:
    void showDockZone(const QPoint& cursorPos, int dockType, int areas);
    void takeMe();

public slots:
    void adjustSize();
    void onParentStateChanged(Qt::WindowStates states);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend std::shared_ptr<CornerHolder> makeCornerHolder(FloatingDock* dock, fDockArea area);
    void startDrag();
    void resizeBy(const QPoint& p);
    void applyMask(const QRect& rect);
    void placeShadow(const QPoint& pos, const QSize& size);
    void applyStyleMargins();

    bool m_dragging = false;
    int m_resizeEdges = 0;
    int m_cursorEdges = 0;
    QPoint m_lastPos;
    std::shared_ptr<CornerHolder> m_cornerHolder;
};

// A new holder for area 16 or 32, owned by the dock (replacing its previous
// one); any other area gives an empty pointer and keeps the old holder.
std::shared_ptr<CornerHolder> makeCornerHolder(FloatingDock* dock, fDockArea area);

// Lets tool palettes reach the docks: their orientation and side, the
// docking switch and tearing a palette out into a floating dock.
void installToolPaletteDocking();

} // namespace GUI
} // namespace Zelto
