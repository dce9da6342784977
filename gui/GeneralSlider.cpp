#include "GeneralSlider.h"

#include "GuiStyle.h"
#include "ScreenColors.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Zelto {
namespace GUI {

GeneralSlider::GeneralSlider(QWidget* parent) : QSlider(parent)
{
    setMouseTracking(true);
    setTracking(false);
    GeneralSlider::takeHalfHandle();
    connect(this, &QSlider::valueChanged, this, &GeneralSlider::OnValueChanged);
}

void GeneralSlider::takeHalfHandle() { m_halfHandle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this) / 2; }

int GeneralSlider::length() const { return orientation() == Qt::Horizontal ? width() : height(); }

int GeneralSlider::trackLength() const { return length() - 2 * m_halfHandle; }

void GeneralSlider::OnValueChanged(int value)
{
    if (!m_pressed)
        emit finalizedValue(value);
}

void GeneralSlider::OnReleasedValue() { OnValueChanged(value()); }

void GeneralSlider::setColors(const QColor* colors, int count)
{
    m_colors.assign(colors, colors + qMax(0, count));
    // Where the screen needs a conversion each colour becomes the opaque
    // pixel the screen shows; otherwise the colours stay as given.
    std::vector<QRgb> pixels;
    for (const QColor& c : m_colors)
        pixels.push_back(c.rgb());
    if (convertPixelsToScreen(this, pixels.data(), int(pixels.size())))
        for (size_t i = 0; i < pixels.size(); ++i)
            m_colors[i] = QColor::fromRgb(pixels[i]);
    updateGradient();
    update();
}

void GeneralSlider::setColorList(const std::vector<QColor>& colors) { m_colors = colors; }

void GeneralSlider::updateGradient()
{
    const int m = length() - 1 - 2 * m_halfHandle;
    QLinearGradient gradient = orientation() == Qt::Horizontal ? QLinearGradient(m_halfHandle, 0, m, 0)
                                                               : QLinearGradient(0, m_halfHandle, 0, m);
    const size_t n = m_colors.size();
    if (n == 0) {
        m_grooveBrush = QBrush(Qt::transparent);
        return;
    }
    if (n == 1) {
        gradient.setColorAt(0, m_colors[0]);
        gradient.setColorAt(1, m_colors[0]);
    } else {
        for (size_t i = 0; i < n; ++i)
            gradient.setColorAt(double(i) / double(n - 1), m_colors[i]);
    }
    m_grooveBrush = QBrush(gradient);
}

void GeneralSlider::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    const bool wasBlocked = blockSignals(true);
    setRange(0, length() - 1 - 2 * m_halfHandle);
    blockSignals(wasBlocked);
    emit rangeChanged(minimum(), maximum());
    updateGradient();
}

int GeneralSlider::valueAtPosition(const QPointF& pos) const
{
    const int p = orientation() == Qt::Horizontal ? qRound(pos.x()) : qRound(pos.y());
    const int span = length() - 1 - 2 * m_halfHandle;
    if (span <= 0)
        return minimum();
    return minimum() + int(qint64(maximum() - minimum()) * (p - m_halfHandle) / span);
}

void GeneralSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    setValue(valueAtPosition(event->localPos()));
    update();
}

void GeneralSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        if (event->buttons() & Qt::LeftButton) {
            setValue(valueAtPosition(event->localPos()));
            if (hasTracking())
                emit finalizedValue(value());
            update();
        } else {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(event->localPos().toPoint()), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            mouseReleaseEvent(&release);
        }
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool hovered = handle.contains(event->pos());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void GeneralSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    setValue(valueAtPosition(event->localPos()));
    m_pressed = false;
    m_hovered = true;
    emit finalizedValue(value());
    update();
}

void GeneralSlider::changeEvent(QEvent* event)
{
    QSlider::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        takeHalfHandle();
        update();
    }
}

void GeneralSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GrooveSliderOption option;
    initStyleOption(&option);
    option.grooveBrush = m_grooveBrush;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    option.activeSubControls = (m_pressed || m_hovered) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    if (m_pressed)
        option.state |= QStyle::State_Sunken;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

ColorSliderNew::ColorSliderNew(QWidget* parent) : GeneralSlider(parent) { ColorSliderNew::takeHalfHandle(); }

void ColorSliderNew::takeHalfHandle() { m_halfHandle = int(5 * scaleFactor()); }

void ColorSliderNew::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ColorSliderOption option;
    option.initFrom(this);
    option.value = value();
    option.margin = m_halfHandle;
    option.gradient = grooveBrush();
    style()->drawComplexControl(CC_ColorSliderTrack, &option, &painter, this);
}

} // namespace GUI
} // namespace Zelto
