#include "ParamFrames.h"

#include "GuiStyle.h"
#include "ParamScales.h"

#include <QCursor>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Zelto {
namespace GUI {

int snapToStep(int v, int step)
{
    if (step <= 0)
        return v;
    return roundHalfAway(float(v) / float(step)) * step;
}

namespace {

// The form both rows share: caption, units and spin box over the slider.
template <class Spin>
void buildForm(QFrame* row, const char* name, const char* layoutName, QLabel*& caption, QLabel*& units, Spin*& spin,
               ZeltoSlider*& slider)
{
    if (row->objectName().isEmpty())
        row->setObjectName(QLatin1String(name));
    row->resize(248, 50);
    auto* outer = new QVBoxLayout(row);
    outer->setObjectName(QLatin1String(layoutName));
    outer->setSpacing(4);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    top->setObjectName(QStringLiteral("hboxLayout"));
    top->setSpacing(0);
    caption = new QLabel(QStringLiteral("TextLabel"), row);
    caption->setObjectName(QStringLiteral("label"));
    caption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    units = new QLabel(row);
    units->setObjectName(QStringLiteral("labelSuffix"));
    units->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* boxLayout = new QHBoxLayout();
    boxLayout->setObjectName(QStringLiteral("horizontalLayout"));
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(4, 0, 0, 0);
    spin = new Spin(row);
    spin->setObjectName(QStringLiteral("ParamBox"));
    spin->setMinimumWidth(paramSpinBoxWidth(row));
    caption->setBuddy(spin);
    boxLayout->addWidget(spin);
    top->addWidget(caption);
    top->addWidget(units);
    top->addLayout(boxLayout);
    outer->addLayout(top);
    slider = new ZeltoSlider(row);
    slider->setObjectName(QStringLiteral("ParamSlider"));
    slider->setOrientation(Qt::Horizontal);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slider->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(slider);
}

bool cursorInside(const QWidget* row, const QWidget* spin, const QWidget* slider)
{
    return row->testAttribute(Qt::WA_UnderMouse) && !spin->hasFocus() &&
           slider->rect().contains(slider->mapFromGlobal(QCursor::pos()));
}

} // namespace

ZeltoParam::ZeltoParam(QWidget* parent) : QFrame(parent)
{
    buildForm(this, "ZeltoParamClass", "zeltoParamLayout", m_caption, m_units, m_spin, m_slider);
    m_step = m_slider->singleStep();
    m_last = m_slider->value();
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(m_spin, qOverload<int>(&QSpinBox::valueChanged), m_slider, &SkinnedSlider::setValue);
    connect(m_spin, &QSpinBox::editingFinished, this, &ZeltoParam::ParamBoxEndEditing);
    connect(m_slider, &ZeltoSlider::calculateNowSignal, this, &ZeltoParam::ParamBoxEndEditing);
    connect(m_slider, &QSlider::valueChanged, this, &ZeltoParam::sliderValueChanged);
    connect(&m_rest, &QTimer::timeout, this, &ZeltoParam::ParamBoxEndEditing);
}

int ZeltoParam::intValue() const { return m_slider->value(); }

void ZeltoParam::setText(const QString& text) { m_caption->setText(text); }

void ZeltoParam::setUnits(const QString& units)
{
    m_units->setText(units.isEmpty() ? QString() : QStringLiteral(", ") + units);
}

void ZeltoParam::setIntValue(int value)
{
    const int v = qBound(m_spin->minimum(), value, m_spin->maximum());
    if (m_slider->value() == v)
        return;
    {
        const QSignalBlocker spinBlock(m_spin), sliderBlock(m_slider);
        m_spin->setValue(v);
        m_slider->setValue(v);
    }
    m_last = v;
    if (!signalsBlocked())
        emit sliderChanged(v);
}

void ZeltoParam::setDoubleValue(double value) { setIntValue(m_slider->toSliderValue(value)); }

void ZeltoParam::setSteps(int step)
{
    m_step = step;
    const QSignalBlocker spinBlock(m_spin), sliderBlock(m_slider);
    m_spin->setSingleStep(step);
    m_slider->setSingleStep(step);
}

void ZeltoParam::ParamBoxEndEditing()
{
    int v = m_spin->value();
    if (v == m_last)
        return;
    v = snapToStep(v, m_step);
    m_last = v;
    {
        const QSignalBlocker spinBlock(m_spin), sliderBlock(m_slider);
        m_slider->setValue(v);
        m_spin->setValue(v);
    }
    calculateNowSignal();
}

void ZeltoParam::calculateNowSignal()
{
    m_rest.stop();
    if (!isEnabled() || signalsBlocked())
        return;
    const int i = m_slider->value();
    emit valueChanged(m_slider->doubleValue());
    emit valueChanged(i);
    emit valueChanged(QString::number(i));
}

void ZeltoParam::sliderValueChanged(int value)
{
    {
        const QSignalBlocker blocker(m_spin);
        m_spin->setValue(value);
    }
    if (!isEnabled() || signalsBlocked())
        return;
    if (cursorInside(this, m_spin, m_slider))
        QTimer::singleShot(0, this, &ZeltoParam::setSpinBoxFocus);
    if (sender() == m_slider && m_rest.interval() >= 90)
        m_rest.start();
    emit sliderChanged(value);
}

void ZeltoParam::setSpinBoxFocus()
{
    m_spin->setFocus(Qt::OtherFocusReason);
    m_spin->selectAll();
}

void ZeltoParam::setRange(int min, int max, double dmin, double dmax)
{
    const int v = m_slider->value();
    {
        const QSignalBlocker spinBlock(m_spin), sliderBlock(m_slider);
        m_spin->setRange(min, max);
        m_slider->setRange(min, max);
    }
    setIntValue(qBound(min, v, max));
    m_last = m_slider->minimum() - 1;
    if (dmin != 0 || dmax != 0) {
        m_slider->dmin = dmin;
        m_slider->dmax = dmax;
        m_last = m_slider->minimum() - 1;
    }
}

ZeltoParamDouble::ZeltoParamDouble(QWidget* parent) : QFrame(parent)
{
    buildForm(this, "ZeltoParamDoubleClass", "vboxLayout", m_caption, m_units, m_spin, m_slider);
    m_step = m_slider->singleStep();
    m_last = m_slider->value();
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    m_slider->dmin = m_spin->minimum();
    m_slider->dmax = m_spin->maximum();
    // The slider echoes every value back to the spin box; while the user
    // types, that echo would rewrite the text under the cursor ("2" becomes
    // "2.0" and the next "." is refused), so the spin box's own changes are
    // not echoed.
    connect(m_spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double d) {
        m_fromSpin = true;
        m_slider->setDoubleValue(d);
        m_fromSpin = false;
    });
    connect(m_slider, &SkinnedSlider::valueDoubleChanged, this, [this](double d) {
        if (!m_fromSpin)
            m_spin->setValue(d);
    });
    connect(m_spin, &QDoubleSpinBox::editingFinished, this, &ZeltoParamDouble::ParamBoxEndEditing);
    connect(m_slider, &ZeltoSlider::calculateNowSignal, this, &ZeltoParamDouble::ParamBoxEndEditing);
    connect(m_slider, &QSlider::valueChanged, this, &ZeltoParamDouble::sliderValueChanged);
    connect(&m_rest, &QTimer::timeout, this, &ZeltoParamDouble::ParamBoxEndEditing);
}

double ZeltoParamDouble::doubleValue() const { return m_slider->doubleValue(); }

void ZeltoParamDouble::setText(const QString& text) { m_caption->setText(text); }

void ZeltoParamDouble::setIntValue(int value)
{
    const int v = qBound(m_slider->minimum(), value, m_slider->maximum());
    if (m_slider->value() != v) {
        {
            const QSignalBlocker sliderBlock(m_slider);
            m_slider->setValue(v);
        }
        {
            const QSignalBlocker spinBlock(m_spin);
            m_spin->setValue(m_slider->doubleValue());
        }
        m_last = v;
        if (!signalsBlocked())
            emit sliderChanged(v);
        return;
    }
    const QSignalBlocker spinBlock(m_spin);
    m_spin->setValue(m_slider->doubleValue());
}

void ZeltoParamDouble::setDoubleValue(double value) { setIntValue(m_slider->toSliderValue(value)); }

void ZeltoParamDouble::setSteps(int step)
{
    m_step = step;
    m_slider->setSingleStep(step);
    updateSpinStep();
}

void ZeltoParamDouble::updateSpinStep()
{
    if (m_spin->decimals() < 1) {
        m_spin->setSingleStep(1.0);
        return;
    }
    const int positions = m_slider->maximum() - m_slider->minimum();
    if (positions <= 0)
        return; // a single position has no step to match
    m_spin->setSingleStep((m_spin->maximum() - m_spin->minimum()) * qMax(m_step, 1) / positions);
}

void ZeltoParamDouble::ParamBoxEndEditing()
{
    int v = m_slider->toSliderValue(m_spin->value());
    if (v == m_last)
        return;
    v = snapToStep(v, m_step);
    m_last = v;
    m_slider->setValue(v);
    if (signalsBlocked()) {
        const QSignalBlocker spinBlock(m_spin);
        m_spin->setValue(m_slider->doubleValue());
    }
    calculateNowSignal();
}

void ZeltoParamDouble::calculateNowSignal()
{
    m_rest.stop();
    if (!isEnabled() || signalsBlocked())
        return;
    const int i = m_slider->value();
    const double d = m_slider->doubleValue();
    emit valueChanged(i);
    emit valueChanged(d);
    emit valueChanged(QStringLiteral("%1").arg(d));
}

void ZeltoParamDouble::sliderValueChanged(int value)
{
    if (!isEnabled() || signalsBlocked())
        return;
    emit sliderChanged(value);
    if (cursorInside(this, m_spin, m_slider)) {
        m_spin->setFocus(Qt::OtherFocusReason);
        m_spin->selectAll();
    }
    if (sender() == m_slider && m_rest.interval() >= 90)
        m_rest.start();
}

void ZeltoParamDouble::setDoubleRange(int decimals, double dmin, double dmax)
{
    {
        const QSignalBlocker spinBlock(m_spin);
        m_spin->setDecimals(decimals < 0 ? 2 : decimals);
        m_spin->setRange(dmin, dmax);
    }
    m_slider->dmin = dmin;
    m_slider->dmax = dmax;
    updateSpinStep();
    m_last = m_slider->minimum() - 1;
}

void ZeltoParamDouble::setRange(int min, int max, int decimals, double dmin, double dmax)
{
    const int v = m_slider->value();
    {
        const QSignalBlocker sliderBlock(m_slider);
        m_slider->setRange(min, max);
    }
    setIntValue(qBound(min, v, max));
    updateSpinStep();
    m_last = m_slider->minimum() - 1;
    if (dmin != 0 || dmax != 0)
        setDoubleRange(decimals, dmin, dmax);
}

} // namespace GUI
} // namespace Zelto
