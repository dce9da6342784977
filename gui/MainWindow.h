#pragma once

// The base of the effect window's main window: a central widget framed by
// docked widgets and line docks on four sides, with up to two floating
// docks held at the central area's top corners. The user drags the
// separators between docked rows and columns; floating docks dropped on a
// side or corner dock there.

#include "DockBase.h"

#include <QPointer>

#include <memory>

class QHoverEvent;

namespace Zelto {
namespace GUI {

class CornerHolder;
class MainDockLayout;

class ZeltoMainWindow : public BaseDock
{
    Q_OBJECT
public:
    struct Options : DockOptions {
        int area = 0;
        // Ring position for the new line dock; -1: innermost.
        int index = -1;
    };

    explicit ZeltoMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZeltoMainWindow() override;

    MainDockLayout* dockLayout() const { return m_layout; }
    void setCentralWidget(QWidget* w);
    QWidget* centralWidget() const;
    void addDockWidget(fDockArea area, QWidget* w);
    void addToolPalette(fDockArea area, QWidget* w);
    void setTopLeftCorner(FloatingDock* dock);
    void setTopRightCorner(FloatingDock* dock);
    std::shared_ptr<CornerHolder> topLeftHolder() const { return m_topLeftHolder.lock(); }
    std::shared_ptr<CornerHolder> topRightHolder() const { return m_topRightHolder.lock(); }

    bool isAreaAllowed(fDockArea areas) const override;
    fDockType dockType() const override;
    PDockOptions dockOptionsAt(const QPoint& globalPos, fDockArea areas, FloatingDock* dragged) override;
    void takeDock(QObject* dragged, const PDockOptions& options) override;
    void saveSettings(SettingsGroupRW& parent) override;

    virtual void hoverEnterEvent(QHoverEvent* event);
    virtual void hoverLeaveEvent(QHoverEvent* event);
    virtual void hoverMoveEvent(QHoverEvent* event);

signals:
    void myStateChanged(Qt::WindowStates states);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void releaseHolder(std::weak_ptr<CornerHolder>& holder);
    void setCorner(std::weak_ptr<CornerHolder>& holder, FloatingDock* dock, int area);

    MainDockLayout* m_layout;
    std::weak_ptr<CornerHolder> m_topLeftHolder;
    std::weak_ptr<CornerHolder> m_topRightHolder;
};

} // namespace GUI
} // namespace Zelto
