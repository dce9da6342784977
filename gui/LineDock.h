#pragma once

// A dock of panels (in practice tool palettes) in one row or column along a
// side of the main window. It offers drop zones between and after its panels
// and lets the user drag the separators between them.

#include "DockBase.h"

class QHoverEvent;

namespace Zelto {
namespace GUI {

class LineDockLayout;

class LineDock : public BaseDock
{
    Q_OBJECT
public:
    struct Options : DockOptions {
        int area = 0;
        // The item before which the dragged panels go; -1 appends them.
        int index = -1;
    };

    explicit LineDock(int area, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    LineDockLayout* dockLayout() const { return m_layout; }
    int count() const;
    Qt::Orientation orientation() const;
    QSize minimumSizeFor(Qt::Orientation o) const;

    bool isAreaAllowed(fDockArea areas) const override;
    fDockType dockType() const override;
    PDockOptions dockOptionsAt(const QPoint& globalPos, fDockArea areas, FloatingDock* dragged) override;
    void takeDock(QObject* dragged, const PDockOptions& options) override;
    void saveSettings(SettingsGroupRW& parent) override;

    virtual void addWidget(QWidget* w);
    virtual int insertWidget(int index, QWidget* w, bool show, bool scrollTo);
    virtual QWidget* takeAt(int index);
    virtual void removeWidget(QWidget* w);
    virtual void hoverEnterEvent(QHoverEvent* event);
    virtual void hoverLeaveEvent(QHoverEvent* event);
    virtual void hoverMoveEvent(QHoverEvent* event);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // An emptied dock leaves the main window's layout and hides.
    void leaveMainLayoutIfEmpty();

    LineDockLayout* m_layout;
};

} // namespace GUI
} // namespace Zelto
