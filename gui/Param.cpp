#include "Param.h"

#include "GuiStyle.h"

#include <QCursor>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimerEvent>

namespace Zelto {
namespace GUI {

template <class Spin, class T, class Scale>
tParamRow<Spin, T, Scale>::tParamRow(QWidget* parent, const char* name)
    : QWidget(parent), m_scale(new Scale(0, 0, 0))
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(name));
    resize(250, 47);
    m_vertical = new QVBoxLayout(this);
    m_vertical->setObjectName(QStringLiteral("verticalLayout"));
    m_vertical->setSpacing(4);
    m_vertical->setContentsMargins(0, 0, 0, 0);
    m_horizontal = new QHBoxLayout();
    m_horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontal->setSpacing(4);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    m_horizontal->setContentsMargins(2, margin, margin, margin);
    m_label = new QLabel(QStringLiteral("TextLabel"), this);
    m_label->setObjectName(QStringLiteral("label"));
    QSizePolicy labelPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labelPolicy.setHeightForWidth(m_label->sizePolicy().hasHeightForWidth());
    m_label->setSizePolicy(labelPolicy);
    m_horizontal->addWidget(m_label);
    m_spin = new Spin(this);
    m_spin->setObjectName(QStringLiteral("spinBox"));
    m_spin->setMinimumWidth(paramSpinBoxWidth(this));
    m_horizontal->addWidget(m_spin);
    m_vertical->addLayout(m_horizontal);
    m_slider = new GeneralSlider(this);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setOrientation(Qt::Horizontal);
    m_vertical->addWidget(m_slider);

    connect(m_spin, qOverload<T>(&Spin::valueChanged), this, [this](T v) { OnSpinBoxChanged(v); });
    connect(m_spin, qOverload<T>(&Spin::finalizedValue), this, [this](T v) { OnSpinBoxFinalized(v); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int p) { OnSliderChanged(p); });
    // Queued: the end of a slider edit is handled after the row took its value.
    connect(m_slider, &GeneralSlider::finalizedValue, this, [this](int p) { OnSliderFinalized(p); },
            Qt::QueuedConnection);
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::setValue(T v)
{
    const T old = m_lastEmitted;
    {
        const QSignalBlocker blocker(m_spin);
        m_spin->setValue(v);
    }
    // The spin box clamps: the row reports the value it shows.
    const T shown = m_spin->value();
    m_lastEmitted = shown;
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(m_scale->positionOf(shown));
    }
    if (differs(shown, old) && !signalsBlocked())
        valueChanged(shown);
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::OnSliderChanged(int position)
{
    {
        const T last = m_lastEmitted;
        const bool wasBlocked = blockSignals(true);
        setValue(m_scale->valueAt(position));
        blockSignals(wasBlocked);
        m_lastEmitted = last;
    }
    const T w = m_spin->value();
    if (signalsBlocked()) {
        m_lastEmitted = w;
    } else if (m_slider->isPressed()) {
        m_ticks = 0;
        if (m_timerId == 0)
            m_timerId = startTimer(RestTickMs, Qt::CoarseTimer);
    } else {
        valueChanged(w);
        m_lastEmitted = w;
    }
    if (isVisible() && !m_spin->hasFocus() && m_slider->rect().contains(m_slider->mapFromGlobal(QCursor::pos()))) {
        m_spin->setFocus(Qt::OtherFocusReason);
        m_spin->spinBox()->selectAll();
    }
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::timerEvent(QTimerEvent* event)
{
    if (m_timerId == 0 || event->timerId() != m_timerId)
        return;
    if (m_ticks++ < RestTicks - 1)
        return;
    m_ticks = 0;
    emitIfNew(m_spin->value());
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::emitIfNew(T w)
{
    if (differs(w, m_lastEmitted)) {
        valueChanged(w);
        m_lastEmitted = w;
    }
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::stopRestTimer()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
    m_ticks = 0;
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::OnSliderFinalized(int)
{
    const T w = m_spin->value();
    if (m_timerId != 0) {
        stopRestTimer();
        if (differs(w, m_lastEmitted))
            valueChanged(w);
    }
    finalizedValue(w);
    m_lastEmitted = w;
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::OnSpinBoxChanged(T v)
{
    const int p = m_scale->positionOf(v);
    if (p == m_slider->value())
        return;
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(p);
    }
    if (!m_slider->isPressed()) {
        if (!signalsBlocked())
            valueChanged(v);
        m_lastEmitted = v;
    }
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::OnSpinBoxFinalized(T)
{
    if (m_slider->isPressed())
        return;
    stopRestTimer();
    const T w = m_spin->value();
    if (differs(w, m_lastEmitted))
        valueChanged(w);
    finalizedValue(w);
    m_lastEmitted = w;
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resized();
}

template <class Spin, class T, class Scale>
void tParamRow<Spin, T, Scale>::OnResized()
{
    const int steps = m_slider->trackLength();
    m_scale->steps = steps;
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, qMax(0, steps - 1));
    m_slider->setValue(m_scale->positionOf(m_spin->value()));
}

template class tParamRow<ZeltoSpinBox, int, IntDrawingScale>;
template class tParamRow<ZeltoSpinBoxDbl, double, DoubleDrawingScale>;

template <class Row>
static void connectRow(Row* row)
{
    QObject::connect(row, &Row::resized, row, [row] { row->OnResized(); }, Qt::QueuedConnection);
}

Param::Param(QWidget* parent) : tParamRow(parent, "ParamClass") { connectRow(this); }

void Param::setRange(int min, int max)
{
    replaceScale(std::make_unique<IntDrawingScale>(slider()->trackLength(), max - min + 1, min));
    spinBox()->setRange(min, max);
}

void Param::setRange(int min, int max, int middle)
{
    replaceScale(std::make_unique<NonLinear>(slider()->trackLength(), min, max, middle));
    spinBox()->setRange(min, max);
}

ParamDbl::ParamDbl(QWidget* parent) : tParamRow(parent, "ParamDblClass")
{
    spinBox()->setSingleStep(0.01);
    connectRow(this);
}

void ParamDbl::setRange(double min, double max)
{
    replaceScale(std::make_unique<DoubleDrawingScale>(slider()->trackLength(), max - min + 1.0, min));
    spinBox()->setRange(min, max);
}

void ParamDbl::setDecimals(int decimals)
{
    const int d = qBound(0, decimals, 16);
    spinBox()->setDecimals(d);
    spinBox()->setSingleStep(std::pow(10.0, -d));
}

} // namespace GUI
} // namespace Zelto
