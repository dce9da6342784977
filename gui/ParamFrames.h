#pragma once

// The older parameter rows: a caption, a units label and a spin box over a
// slider, kept in step. sliderChanged follows every movement; the three
// valueChanged forms go out once an edit has come to rest (250 ms after the
// last movement, the slider's release or wheel rest, or the end of typing),
// with the value snapped to the row's step.

#include "Sliders.h"

#include <QFrame>
#include <QTimer>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace Zelto {
namespace GUI {

// v snapped to a multiple of step (single-precision division, halves away
// from zero); a step of 0 or less leaves v alone.
int snapToStep(int v, int step);

class ZeltoParam : public QFrame
{
    Q_OBJECT
public:
    static constexpr int RestMs = 250;

    explicit ZeltoParam(QWidget* parent = nullptr);

    int intValue() const;
    void setText(const QString& text);
    void setUnits(const QString& units);
    void setRange(int min, int max, double dmin = 0, double dmax = 0);

    QSpinBox* spinBox() const { return m_spin; }
    ZeltoSlider* slider() const { return m_slider; }
    QLabel* unitsLabel() const { return m_units; }
    const QTimer& restTimer() const { return m_rest; }

public slots:
    void setIntValue(int value);
    void setDoubleValue(double value);
    void setSteps(int step);
    void ParamBoxEndEditing();

signals:
    void valueChanged(int value);
    void valueChanged(double value);
    void valueChanged(const QString& value);
    void sliderChanged(int value);

private slots:
    void sliderValueChanged(int value);
    void setSpinBoxFocus();
    void calculateNowSignal();

private:
    int m_step = 1;
    int m_last = 0;
    QTimer m_rest;
    QLabel* m_caption;
    QLabel* m_units;
    QSpinBox* m_spin;
    ZeltoSlider* m_slider;
};

class ZeltoParamDouble : public QFrame
{
    Q_OBJECT
public:
    static constexpr int RestMs = 250;

    explicit ZeltoParamDouble(QWidget* parent = nullptr);

    double doubleValue() const;
    void setText(const QString& text);
    void setRange(int min, int max, int decimals, double dmin, double dmax);
    void setDoubleRange(int decimals, double dmin, double dmax);

    QDoubleSpinBox* spinBox() const { return m_spin; }
    ZeltoSlider* slider() const { return m_slider; }
    const QTimer& restTimer() const { return m_rest; }

public slots:
    void setIntValue(int value);
    void setDoubleValue(double value);
    void setSteps(int step);
    void ParamBoxEndEditing();

signals:
    void valueChanged(int value);
    void valueChanged(double value);
    void valueChanged(const QString& value);
    void sliderChanged(int value);

private slots:
    void sliderValueChanged(int value);
    void calculateNowSignal();

private:
    void updateSpinStep();

    int m_step = 1;
    int m_last = 0;
    bool m_fromSpin = false;
    QTimer m_rest;
    QLabel* m_caption;
    QLabel* m_units;
    QDoubleSpinBox* m_spin;
    ZeltoSlider* m_slider;
};

} // namespace GUI
} // namespace Zelto
