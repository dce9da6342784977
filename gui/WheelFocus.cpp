#include "WheelFocus.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QTabBar>
#include <QWidget>

namespace Zelto {
namespace GUI {

namespace {

class WheelFocusFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->hasFocus())
            return false;
        // Not ours: the parents (the panel's scroll area) get it.
        event->ignore();
        return true;
    }
};

WheelFocusFilter* filter()
{
    static WheelFocusFilter* shared = new WheelFocusFilter;
    return shared;
}

// Focus by a click or Tab, never by the wheel.
void takeFocusByClick(QWidget* widget)
{
    const Qt::FocusPolicy policy = widget->focusPolicy();
    if (policy == Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
    else if (policy == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

// A tab bar switches the page on a click already; it keeps the focus its
// tab widget gave it, only the wheel no longer gives it.
void keepFocusPolicy(QWidget* widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

// Widgets of root's window only: the list of an open combo is a popup of
// its own, whose scroll bar goes on scrolling the list under the wheel.
template <class Kind> void prepareAll(QWidget* root, void (*policy)(QWidget*))
{
    for (Kind* widget : root->findChildren<Kind*>()) {
        if (widget->window() != root->window())
            continue;
        policy(widget);
        widget->installEventFilter(filter());
    }
}

} // namespace

void takeWheelOnlyWithFocus(QWidget* root)
{
    if (!root)
        return;
    prepareAll<QAbstractSlider>(root, &takeFocusByClick);
    prepareAll<QAbstractSpinBox>(root, &takeFocusByClick);
    prepareAll<QComboBox>(root, &takeFocusByClick);
    prepareAll<QTabBar>(root, &keepFocusPolicy);
}

} // namespace GUI
} // namespace Zelto
