#pragma once

// Two small helpers of the window layer: an integer animation with a
// single-precision interpolation, and the event filter that turns a tool's
// context popup's keys and disappearance into an apply-or-discard decision.

#include <QObject>
#include <QVariantAnimation>

namespace Zelto {
namespace GUI {

class IntAnimation : public QVariantAnimation
{
    Q_OBJECT
public:
    explicit IntAnimation(QObject* parent = nullptr) : QVariantAnimation(parent) {}

signals:
    void valueChanged(int value);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
    void updateCurrentValue(const QVariant& value) override;
};

class ContextUiEvent : public QObject
{
    Q_OBJECT
public:
    explicit ContextUiEvent(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool done() const { return m_done; }

signals:
    // true: apply the popup's settings; false: discard them.
    void accept(bool apply);

private:
    void decide(bool apply);
    bool m_done = false;
};

} // namespace GUI
} // namespace Zelto
