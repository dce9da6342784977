#pragma once

// The one-line channel row of the colour-space slider panel: a channel
// letter, a colour-gradient slider and a small spin box, linearly in step.

#include "GeneralSlider.h"
#include "SpinBoxes.h"

#include <QWidget>

class QLabel;

namespace Zelto {
namespace GUI {

class SliderAndSpinBox : public QWidget
{
    Q_OBJECT
public:
    explicit SliderAndSpinBox(QWidget* parent = nullptr);

    int value() const { return m_spin->value(); }
    void setValue(int v);
    void setRange(int min, int max);
    void setText(const QString& text);
    void setColors(const QColor& first, const QColor& second);
    ColorSliderNew* slider() const { return m_slider; }
    ZeltoSpinBox* spinBox() const { return m_spin; }

signals:
    void valueChanged(int value);

protected:
    bool event(QEvent* event) override;

private slots:
    void OnSliderChanged(int position);
    void OnSpinBoxChanged(int value);

private:
    // Values per slider position (0 when the track has one position).
    double ratio() const;
    int positionOf(int value) const;

    int m_min = 0;
    int m_count = 100;
    QLabel* m_label;
    ColorSliderNew* m_slider;
    ZeltoSpinBox* m_spin;
};

} // namespace GUI
} // namespace Zelto
