#include "SliderAndSpinBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <climits>

namespace Zelto {
namespace GUI {

SliderAndSpinBox::SliderAndSpinBox(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setMinimumSize(0, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_label = new QLabel(QStringLiteral("Z"), this);
    m_label->setFixedWidth(9);
    m_slider = new ColorSliderNew(this);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slider->setFixedHeight(16);
    m_slider->setMouseTracking(true);
    m_slider->setTracking(false);
    auto* sliderLayout = new QHBoxLayout();
    sliderLayout->setContentsMargins(0, 7, 0, 0);
    sliderLayout->addWidget(m_slider);
    m_spin = new ZeltoSpinBox(this);
    m_spin->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_spin->setFixedSize(40, 22);
    row->addWidget(m_label);
    row->addLayout(sliderLayout);
    row->addWidget(m_spin);
    connect(m_slider, &QSlider::valueChanged, this, &SliderAndSpinBox::OnSliderChanged);
    connect(m_spin, qOverload<int>(&ZeltoSpinBox::valueChanged), this, &SliderAndSpinBox::OnSpinBoxChanged);
}

double SliderAndSpinBox::ratio() const
{
    const int positions = m_slider->maximum() - m_slider->minimum();
    return positions > 0 ? double(m_count - 1) / positions : 0.0;
}

int SliderAndSpinBox::positionOf(int value) const
{
    const double r = ratio();
    if (r <= 0.0)
        return 0;
    const double p = (value - m_min) / r + 0.5;
    return p >= double(INT_MAX) ? INT_MAX : p <= double(INT_MIN) ? INT_MIN : int(p);
}

void SliderAndSpinBox::setValue(int v)
{
    m_spin->setValue(v);
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(positionOf(v));
}

void SliderAndSpinBox::setRange(int min, int max)
{
    m_count = max - min + 1;
    m_min = min;
    m_spin->setRange(min, max);
}

void SliderAndSpinBox::setText(const QString& text) { m_label->setText(text); }

void SliderAndSpinBox::setColors(const QColor& first, const QColor& second)
{
    const QColor colors[] = {first, second};
    m_slider->setColors(colors, 2);
}

void SliderAndSpinBox::OnSliderChanged(int position)
{
    const int v = int(position * ratio() + 0.5) + m_min;
    {
        const QSignalBlocker blocker(m_spin);
        m_spin->setValue(v);
    }
    emit valueChanged(v);
}

void SliderAndSpinBox::OnSpinBoxChanged(int v)
{
    const int p = positionOf(v);
    if (p == m_slider->value())
        return;
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(p);
    }
    if (!m_slider->isPressed())
        emit valueChanged(v);
}

bool SliderAndSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        // A new track length keeps the shown value.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(positionOf(m_spin->value()));
    }
    return QWidget::event(event);
}

} // namespace GUI
} // namespace Zelto
