#pragma once

// A spin box that holds back its notifications while the user types or
// steps (until the value has rested for 8 ticks of 32 ms) and reports a
// separate final value when the editing ends.

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace Zelto {
namespace GUI {

template <class Inner, class T>
class tZeltoSpinBox : public QWidget
{
public:
    static constexpr int RestTickMs = 32;
    static constexpr int RestTicks = 8;
    static constexpr T NothingYet = T(-777777);

    explicit tZeltoSpinBox(QWidget* parent = nullptr) : QWidget(parent), m_inner(new Inner(this))
    {
        setSizePolicy(m_inner->sizePolicy());
        setFocusPolicy(Qt::WheelFocus);
        setFocusProxy(m_inner);
        m_inner->setKeyboardTracking(true);
        QObject::connect(m_inner.data(), qOverload<T>(&Inner::valueChanged), this, [this](T v) { innerChanged(v); });
        QObject::connect(m_inner.data(), &Inner::editingFinished, this, [this] { editingFinished(); });
        m_inner->installEventFilter(this);
    }
    ~tZeltoSpinBox() override
    {
        // The inner spin box outlives this part: its last focus-out and
        // editing-finished must not call back.
        if (m_inner) {
            m_inner->disconnect(this);
            m_inner->removeEventFilter(this);
        }
        stopRestTimer();
    }

    Inner* spinBox() const { return m_inner; }
    // The running rest timer's id (0 when none runs).
    int restTimerId() const { return m_timerId; }
    T value() const { return m_inner->value(); }
    void setValue(T v)
    {
        m_lastEmitted = m_lastFinal = v;
        m_inner->setValue(v);
    }

    QSize sizeHint() const override { return m_inner->sizeHint(); }
    QSize minimumSizeHint() const override { return m_inner->minimumSizeHint(); }

    virtual void valueChanged(T value) = 0;
    virtual void finalizedValue(T value) = 0;
    virtual void showPopup() = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_inner) {
            if (event->type() == QEvent::FocusOut) {
                m_focused = false;
            } else if (event->type() == QEvent::FocusIn) {
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                    QTimer::singleShot(0, m_inner.data(), &Inner::selectAll);
                m_focused = true;
            }
        }
        return false;
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_timerId || m_timerId == 0)
            return;
        if (m_ticks++ < RestTicks - 1)
            return;
        stopRestTimer();
        emitIfNew(m_inner->value());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_inner->setGeometry(QRect(0, 0, width(), height()));
    }

private:
    void innerChanged(T v)
    {
        if (signalsBlocked() || v == m_lastEmitted)
            return;
        if (m_keyboardTracking && m_focused) {
            m_ticks = 0;
            if (m_timerId == 0)
                m_timerId = startTimer(RestTickMs, Qt::CoarseTimer);
            return;
        }
        stopRestTimer();
        valueChanged(v);
        m_lastEmitted = v;
    }

    void editingFinished()
    {
        const T v = m_inner->value();
        if (v == m_lastFinal)
            return;
        if (m_timerId != 0) {
            stopRestTimer();
            emitIfNew(v);
        }
        finalizedValue(v);
        m_lastFinal = v;
    }

    void emitIfNew(T v)
    {
        if (v != m_lastEmitted) {
            valueChanged(v);
            m_lastEmitted = v;
        }
    }

    void stopRestTimer()
    {
        if (m_timerId != 0)
            killTimer(m_timerId);
        m_timerId = 0;
        m_ticks = 0;
    }

    QPointer<Inner> m_inner;
    bool m_keyboardTracking = true;
    bool m_focused = false;
    int m_timerId = 0;
    int m_ticks = 0;
    T m_lastEmitted = NothingYet;
    T m_lastFinal = NothingYet;
};

class ZeltoSpinBox : public tZeltoSpinBox<QSpinBox, int>
{
    Q_OBJECT
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString cleanText READ cleanText)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int displayIntegerBase READ displayIntegerBase WRITE setDisplayIntegerBase)
    Q_PROPERTY(QAbstractSpinBox::ButtonSymbols buttonSymbols READ buttonSymbols WRITE setButtonSymbols)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    explicit ZeltoSpinBox(QWidget* parent = nullptr) : tZeltoSpinBox(parent) {}

    QString suffix() const { return spinBox()->suffix(); }
    void setSuffix(const QString& s) { spinBox()->setSuffix(s); }
    QString prefix() const { return spinBox()->prefix(); }
    void setPrefix(const QString& s) { spinBox()->setPrefix(s); }
    QString cleanText() const { return spinBox()->cleanText(); }
    int minimum() const { return spinBox()->minimum(); }
    void setMinimum(int v) { spinBox()->setMinimum(v); }
    int maximum() const { return spinBox()->maximum(); }
    void setMaximum(int v) { spinBox()->setMaximum(v); }
    void setRange(int lo, int hi) { spinBox()->setRange(lo, hi); }
    int singleStep() const { return spinBox()->singleStep(); }
    void setSingleStep(int v) { spinBox()->setSingleStep(v); }
    int displayIntegerBase() const { return spinBox()->displayIntegerBase(); }
    void setDisplayIntegerBase(int b) { spinBox()->setDisplayIntegerBase(b); }
    QAbstractSpinBox::ButtonSymbols buttonSymbols() const { return spinBox()->buttonSymbols(); }
    void setButtonSymbols(QAbstractSpinBox::ButtonSymbols s) { spinBox()->setButtonSymbols(s); }
    Qt::Alignment alignment() const { return spinBox()->alignment(); }
    void setAlignment(Qt::Alignment a) { spinBox()->setAlignment(a); }

signals:
    void valueChanged(int value) override;
    void finalizedValue(int value) override;
    void showPopup() override;
};

class ZeltoSpinBoxDbl : public tZeltoSpinBox<QDoubleSpinBox, double>
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QString cleanText READ cleanText)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QAbstractSpinBox::ButtonSymbols buttonSymbols READ buttonSymbols WRITE setButtonSymbols)
public:
    explicit ZeltoSpinBoxDbl(QWidget* parent = nullptr) : tZeltoSpinBox(parent) {}

    QString suffix() const { return spinBox()->suffix(); }
    void setSuffix(const QString& s) { spinBox()->setSuffix(s); }
    QString prefix() const { return spinBox()->prefix(); }
    void setPrefix(const QString& s) { spinBox()->setPrefix(s); }
    QString cleanText() const { return spinBox()->cleanText(); }
    int decimals() const { return spinBox()->decimals(); }
    void setDecimals(int d) { spinBox()->setDecimals(d); }
    double minimum() const { return spinBox()->minimum(); }
    void setMinimum(double v) { spinBox()->setMinimum(v); }
    double maximum() const { return spinBox()->maximum(); }
    void setMaximum(double v) { spinBox()->setMaximum(v); }
    void setRange(double lo, double hi) { spinBox()->setRange(lo, hi); }
    double singleStep() const { return spinBox()->singleStep(); }
    void setSingleStep(double v) { spinBox()->setSingleStep(v); }
    QAbstractSpinBox::ButtonSymbols buttonSymbols() const { return spinBox()->buttonSymbols(); }
    void setButtonSymbols(QAbstractSpinBox::ButtonSymbols s) { spinBox()->setButtonSymbols(s); }

signals:
    void valueChanged(double value) override;
    void finalizedValue(double value) override;
    void showPopup() override;
};

} // namespace GUI
} // namespace Zelto
