#pragma once

// The parameter rows of the effect panels: a caption and a spin box over a
// full-width slider whose positions are the slider's pixels. A scale maps
// the values onto the positions; a dragged handle reports its value once it
// has rested, and the end of an edit reports the final value once more.

#include "GeneralSlider.h"
#include "ParamScales.h"
#include "SpinBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <memory>

namespace Zelto {
namespace GUI {

// The row's behaviour for both value types; the concrete rows declare the
// signals and slots.
template <class Spin, class T, class Scale>
class tParamRow : public QWidget
{
public:
    static constexpr int RestTickMs = 32;
    static constexpr int RestTicks = 8;

    explicit tParamRow(QWidget* parent, const char* objectName);
    ~tParamRow() override
    {
        // The children outlive this part of the row: hiding them while the
        // row goes (a focused spin box finishing its edit) must not call back.
        m_spin->disconnect(this);
        m_slider->disconnect(this);
        stopRestTimer();
    }

    Spin* spinBox() const { return m_spin; }
    GeneralSlider* slider() const { return m_slider; }
    QLabel* label() const { return m_label; }
    const Scale& scale() const { return *m_scale; }
    // The running rest timer's id (0 when none runs).
    int restTimerId() const { return m_timerId; }

    T value() const { return m_spin->value(); }
    void setValue(T v);
    void setText(const QString& text) { m_label->setText(text); }

    virtual void valueChanged(T value) = 0;
    virtual void finalizedValue(T value) = 0;
    virtual void resized() = 0;

    // The row's handlers (connected by the row itself).
    void OnSliderChanged(int position);
    void OnSliderFinalized(int position);
    void OnSpinBoxChanged(T value);
    void OnSpinBoxFinalized(T value);
    void OnResized();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void replaceScale(std::unique_ptr<Scale> scale) { m_scale = std::move(scale); }
    static bool differs(T a, T b) { return a != b; }

private:
    void stopRestTimer();
    void emitIfNew(T w);

    std::unique_ptr<Scale> m_scale;
    QVBoxLayout* m_vertical;
    QHBoxLayout* m_horizontal;
    QLabel* m_label;
    Spin* m_spin;
    GeneralSlider* m_slider;
    int m_timerId = 0;
    int m_ticks = 0;
    T m_lastEmitted = T(-777777);
};

class Param : public tParamRow<ZeltoSpinBox, int, IntDrawingScale>
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
public:
    using DrawingScaleBase = IntDrawingScale;

    explicit Param(QWidget* parent = nullptr);

    int minimum() const { return spinBox()->minimum(); }
    int maximum() const { return spinBox()->maximum(); }
    int singleStep() const { return spinBox()->singleStep(); }
    QString prefix() const { return spinBox()->prefix(); }
    QString suffix() const { return spinBox()->suffix(); }

    void setRange(int min, int max);
    void setRange(int min, int max, int middle);
    void setMinimum(int min) { setRange(min, qMax(min, maximum())); }
    void setMaximum(int max) { setRange(qMin(minimum(), max), max); }
    void setSingleStep(int step) { spinBox()->setSingleStep(step); }
    void setPrefix(const QString& s) { spinBox()->setPrefix(s); }
    void setSuffix(const QString& s) { spinBox()->setSuffix(s); }
    void setColors(const std::vector<QColor>& colors) { slider()->setColorList(colors); }

signals:
    void valueChanged(int value) override;
    void finalizedValue(int value) override;
    void resized() override;
};

class ParamDbl : public tParamRow<ZeltoSpinBoxDbl, double, DoubleDrawingScale>
{
    Q_OBJECT
public:
    using DrawingScaleBase = DoubleDrawingScale;

    explicit ParamDbl(QWidget* parent = nullptr);

    void setRange(double min, double max);
    // 0..16 decimals; the step is one unit of the last decimal.
    void setDecimals(int decimals);

signals:
    void valueChanged(double value) override;
    void finalizedValue(double value) override;
    void resized() override;
};

template <>
inline bool tParamRow<ZeltoSpinBoxDbl, double, DoubleDrawingScale>::differs(double a, double b)
{
    return !(a == b);
}

} // namespace GUI
} // namespace Zelto
