#include "PopupDialog.h"

#include "GuiStyle.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QTimerEvent>

namespace Zelto {
namespace GUI {

PopupDialog::PopupDialog(QWidget* parent, int mode)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_draggable(mode != 0)
{
    if (isModernSkin()) { // the modern skins draw the rounded background
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }
}

void PopupDialog::Activate()
{
    raise();
    activateWindow();
}

void PopupDialog::Activate(const QPoint& position)
{
    move(position);
    show();
    raise();
    activateWindow();
}

void PopupDialog::done(int r)
{
    m_finished = true;
    m_result = r;
    hide();
    // Closed without a close event: the owner learns of it from the signals.
    if (m_closeTimer != 0) {
        killTimer(m_closeTimer);
        m_closeTimer = 0;
    }
    emit finished(r);
    if (r == 0)
        emit rejected();
    else if (r == 1)
        emit accepted();
}

bool PopupDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_ignoreKeyboard && !m_finished) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers();
            if (key->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            if ((key->key() == Qt::Key_Return && mods == Qt::NoModifier) ||
                (key->key() == Qt::Key_Enter && (mods & Qt::KeypadModifier)) ||
                (key->key() == Qt::Key_Period && (mods & Qt::ControlModifier))) {
                accept();
                return true;
            }
        }
        break;
    case QEvent::Leave:
        emit leave();
        break;
    case QEvent::Show:
        m_finished = false;
        break;
    case QEvent::WindowDeactivate:
        TryDeactivate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PopupDialog::TryDeactivate()
{
    if (m_finished || !isVisible() || property("IgnoreAll").isValid())
        return;
    QWidget* active = QApplication::activeWindow();
    if (!active) {
        closeFromDeactivation();
        return;
    }
    if (active == this)
        return;
    const QVariant named = property("IgnoreWidget");
    if (named.isValid()) {
        auto* keeper = qobject_cast<QWidget*>(named.value<QObject*>());
        if (keeper && (keeper == active ||
                       (keeper->isVisible() && keeper->rect().contains(keeper->mapFromGlobal(QCursor::pos()))))) {
            QTimer::singleShot(0, this, qOverload<>(&PopupDialog::Activate));
            return;
        }
    }
    // Across window boundaries too: a child tool window belongs to the pop-up.
    for (QWidget* w = active->parentWidget(); w; w = w->parentWidget())
        if (w == this)
            return;
    closeFromDeactivation();
}

void PopupDialog::closeFromDeactivation()
{
    if (m_finished)
        return;
    if (m_delayedClose) {
        if (m_closeTimer == 0)
            m_closeTimer = startTimer(DelayedCloseMs, Qt::CoarseTimer);
        return;
    }
    closeNow();
}

void PopupDialog::closeNow()
{
    if (m_finished)
        return;
    // A chain of pop-ups closes together: the parent checks its own activation first.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* outer = qobject_cast<PopupDialog*>(w)) {
            outer->TryDeactivate();
            break;
        }
    }
    accept();
}

void PopupDialog::timerEvent(QTimerEvent* event)
{
    if (m_closeTimer == 0 || event->timerId() != m_closeTimer)
        return;
    killTimer(m_closeTimer);
    m_closeTimer = 0;
    closeNow();
}

void PopupDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_draggable && event->button() == Qt::LeftButton) {
        m_pressOffset = event->localPos().toPoint();
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mousePressEvent(event);
}

void PopupDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_draggable && event->buttons() != Qt::NoButton)
        move(pos() + event->pos() - m_pressOffset);
    QWidget::mouseMoveEvent(event);
}

void PopupDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_draggable && event->button() == Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseReleaseEvent(event);
}

void PopupDialog::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        style()->drawControl(CE_PopupPanel, &option, &painter, this);
    }
    QWidget::paintEvent(event);
}

QRect PopupDialog::fitRect(const QPoint& topLeft, QWidget* w)
{
    if (!w)
        return QRect();
    const QSize size = w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    QRect r(topLeft, size);
    QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return r;
    const QRect s = screen->availableGeometry();
    if (r.left() < s.left() + 2)
        r.moveLeft(s.left() + 2);
    else if (r.right() > s.right() - 2)
        r.moveRight(s.right() - 2);
    if (r.top() < s.top() + 2)
        r.moveTop(s.top() + 2);
    else if (r.bottom() > s.bottom() - 2)
        r.moveBottom(s.bottom() - 2);
    return r;
}

} // namespace GUI
} // namespace Zelto
