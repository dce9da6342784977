#pragma once

// A dock item of the main window's dock layout, with the rectangle the
// layout last gave it. The dock layout (gui) creates these and the skins
// (style) read them to frame the docks, so the type lives below both.

#include <QRect>
#include <QWidget>
#include <QWidgetItem>

namespace Zelto {

class MainWindowItem : public QWidgetItem
{
public:
    explicit MainWindowItem(QWidget* widget) : QWidgetItem(widget) {}
    QRect rect() const { return m_rect; }
    void setRect(const QRect& r) { m_rect = r; }
    // The widget's own preferred size, without QWidgetItem's adjustments.
    QSize sizeHint() const override { return wid ? wid->sizeHint() : QSize(); }

private:
    QRect m_rect;
};

} // namespace Zelto
