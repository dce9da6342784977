#include "WheelFocus.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QEvent>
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

void prepare(QWidget* widget)
{
    const Qt::FocusPolicy policy = widget->focusPolicy();
    if (policy == Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
    else if (policy == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(filter());
}

} // namespace

void takeWheelOnlyWithFocus(QWidget* root)
{
    if (!root)
        return;
    for (QAbstractSlider* slider : root->findChildren<QAbstractSlider*>())
        prepare(slider);
    for (QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>())
        prepare(spin);
}

} // namespace GUI
} // namespace Zelto
