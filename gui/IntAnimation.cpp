#include "IntAnimation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace Zelto {
namespace GUI {

QVariant IntAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const int a = from.toInt(), b = to.toInt();
    return QVariant(int(float(b - a) * float(progress) + float(a)));
}

void IntAnimation::updateCurrentValue(const QVariant& value) { emit valueChanged(value.toInt()); }

void ContextUiEvent::decide(bool apply)
{
    m_done = true;
    emit accept(apply);
}

bool ContextUiEvent::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (mods == Qt::ControlModifier && key->key() == Qt::Key_Period) {
            decide(false);
            return true;
        }
        if (mods != Qt::NoModifier) {
            if ((mods & Qt::KeypadModifier) && key->key() == Qt::Key_Enter) {
                decide(true);
                return true;
            }
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Escape:
            decide(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            decide(true);
            return true;
        default:
            return false;
        }
    }
    case QEvent::Paint:
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // The menu frame goes under the popup's own painting.
            QStyleOptionFrame option;
            option.init(w);
            QPainter painter(w);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, w);
        }
        return false;
    case QEvent::Hide:
        if (!m_done)
            decide(true);
        return false;
    case QEvent::WindowDeactivate: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isVisible())
            return false;
        // A popup of the popup (an open combo-box list) took the activation.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup->nativeParentWidget() == w)
            return false;
        decide(true);
        return false;
    }
    case QEvent::StatusTip:
        if (auto* owner = qobject_cast<QWidget*>(parent()))
            QCoreApplication::sendEvent(owner, event);
        return false;
    default:
        return false;
    }
}

} // namespace GUI
} // namespace Zelto
