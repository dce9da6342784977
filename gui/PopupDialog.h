#pragma once

// A small frameless tool window that opens next to the control that called
// it and accepts itself when the user turns to another window. Return and
// Enter accept it, Escape rejects it.

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Zelto {
namespace GUI {

class PopupDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DelayedCloseMs = 16;

    explicit PopupDialog(QWidget* parent = nullptr, int mode = 0);

    void Activate(const QPoint& position);
    void setDelayedClose() { m_delayedClose = true; }
    bool isIdle() const { return m_closeTimer == 0; }
    bool isFinished() const { return m_finished; }
    int result() const { return m_result; }
    int closeTimerId() const { return m_closeTimer; }
    static QRect fitRect(const QPoint& topLeft, QWidget* w);

    virtual void done(int r);
    virtual void accept() { done(1); }
    virtual void reject() { done(0); }

public slots:
    void Activate();
    void SetIgnoreKeyboard() { m_ignoreKeyboard = true; }
    void SetEnabledKeyboard() { m_ignoreKeyboard = false; }

signals:
    void finished(int r);
    void accepted();
    void rejected();
    void leave();

protected slots:
    void TryDeactivate();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void closeNow();
    void closeFromDeactivation();

    int m_result = 0;
    bool m_finished = false;
    bool m_ignoreKeyboard = false;
    bool m_delayedClose = false;
    int m_closeTimer = 0;
    bool m_draggable = false;
    QPoint m_pressOffset;
};

} // namespace GUI
} // namespace Zelto
