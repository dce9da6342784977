#include "AngleDial.h"

#include "GuiStyle.h"
#include "ParamScales.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QWheelEvent>

#include <cmath>

namespace Zelto {
namespace GUI {

namespace {
const QString kDegreeUnits = QStringLiteral(", \u00B0");
}

ZeltoAngle::ZeltoAngle(QWidget* parent) : QFrame(parent) { setCursor(Qt::PointingHandCursor); }

int ZeltoAngle::wrap(int angle) const
{
    const qint64 r = range(), low = m_minimum;
    // Whole turns at once, in 64 bits, so a far-off angle neither loops nor overflows.
    qint64 a = angle;
    if (a > low + r)
        a -= ((a - low - 1) / r) * r;
    else if (a < low)
        a += ((low - a + r - 1) / r) * r;
    return int(a);
}

void ZeltoAngle::setValue(int value)
{
    const int v = wrap(value);
    if (v == m_value)
        return;
    m_value = v;
    emit shiftChanged(v);
    update();
}

QSize ZeltoAngle::sizeHint() const
{
    const int n = roundHalfAway(20 * scaleFactor());
    return QSize(2 * n + 1, 2 * n + 1);
}

int ZeltoAngle::frameThickness() const
{
    if (frameStyle() == 0)
        return 0;
    if (frameStyle() == QFrame::Panel)
        return lineWidth();
    return frameWidth();
}

QPointF ZeltoAngle::centre() const
{
    const int fw = frameThickness();
    const double w = width() - 4 - 2 * fw, h = height() - 4 - 2 * fw;
    return QPointF(fw + 2 + w / 2, fw + 2 + h / 2);
}

double ZeltoAngle::radius() const
{
    const int fw = frameThickness();
    return qMax(0, qMin(width() - 4 - 2 * fw, height() - 4 - 2 * fw)) / 2.0;
}

QPointF ZeltoAngle::pointFor(double degrees) const
{
    const double t = degrees * M_PI / 180.0;
    const QPointF c = centre();
    return QPointF(c.x() + radius() * std::cos(t), c.y() - radius() * std::sin(t));
}

int ZeltoAngle::angleAt(const QPointF& pos) const
{
    const QPointF c = centre();
    const double px = roundHalfAway(pos.x()), py = roundHalfAway(pos.y());
    int a = roundHalfAway(std::atan2(-(py - c.y()), px - c.x()) * 180.0 / M_PI);
    if (m_clockwise)
        a = -a;
    return wrap(a);
}

void ZeltoAngle::pointAt(QMouseEvent* event)
{
    int a = angleAt(event->localPos());
    if (event->modifiers() & Qt::ShiftModifier)
        a = a / 5 * 5;
    else if (event->modifiers() & Qt::ControlModifier)
        a = a / 10 * 10;
    setValue(a);
}

void ZeltoAngle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pointAt(event);
}

void ZeltoAngle::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        pointAt(event);
}

void ZeltoAngle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pointAt(event);
    emit valueChanged(m_value);
}

void ZeltoAngle::paintEvent(QPaintEvent* event)
{
    if (frameStyle() != 0)
        QFrame::paintEvent(event);
    const int fw = frameThickness();
    if (width() < 2 * fw + 5 || height() < 2 * fw + 5)
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor c = palette().color(QPalette::WindowText);
    painter.setPen(QPen(c, 1.2));
    const double a = m_clockwise ? -m_value : m_value;
    if (m_halfCircle)
        painter.drawLine(pointFor(a), pointFor(a + 180));
    else
        painter.drawLine(centre(), pointFor(a));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre(), radius(), radius());
    painter.setBrush(c);
    const double dot = 2 * scaleFactor();
    painter.drawEllipse(centre(), dot, dot);
}

ZeltoAngleParam::ZeltoAngleParam(QWidget* parent) : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZeltoAngleParamClass"));
    resize(201, 41);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout();
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(0);
    m_caption = new QLabel(QStringLiteral("Angle"), this);
    m_caption->setObjectName(QStringLiteral("labelAngle"));
    m_units = new QLabel(kDegreeUnits, this);
    m_units->setObjectName(QStringLiteral("label"));
    m_dial = new ZeltoAngle(this);
    m_dial->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_dial->setMinimumSize(39, 39);
    inner->addWidget(m_caption);
    inner->addWidget(m_units);
    inner->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addWidget(m_dial);
    inner->addItem(new QSpacerItem(12, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    outer->addLayout(inner);
    m_spin = new QSpinBox(this);
    m_spin->setObjectName(QStringLiteral("spinBox"));
    m_spin->setWrapping(true);
    m_spin->setRange(-180, 180);
    m_spin->setMinimumWidth(paramSpinBoxWidth(this));
    outer->addWidget(m_spin);

    m_spin->setRange(m_dial->minimum(), m_dial->minimum() + m_dial->range());
    m_spin->setValue(m_dial->value());
    // Only the spin box's wheel is ours, so the filter sits on it alone.
    m_spin->installEventFilter(this);
    connect(m_spin, qOverload<int>(&QSpinBox::valueChanged), this, &ZeltoAngleParam::my_valueChanged);
    connect(m_dial, &ZeltoAngle::valueChanged, this, &ZeltoAngleParam::my_valueChanged);
    connect(m_dial, &ZeltoAngle::shiftChanged, this, &ZeltoAngleParam::my_shiftChanged);
}

QString ZeltoAngleParam::text() const { return m_caption->text(); }

void ZeltoAngleParam::setText(const QString& text)
{
    m_caption->setText(text);
    m_units->setText(text.isEmpty() ? QString() : kDegreeUnits);
}

int ZeltoAngleParam::value() const { return m_spin->value(); }

void ZeltoAngleParam::setValue(int value) { m_dial->setValue(value); }

void ZeltoAngleParam::setClockwise(bool on) { m_dial->setClockwise(on); }

void ZeltoAngleParam::setSpinRange(int minimum)
{
    const QSignalBlocker blocker(m_spin);
    m_spin->setRange(minimum, minimum + m_dial->range());
}

void ZeltoAngleParam::setHalfCircle(bool half)
{
    m_dial->setHalfCircle(half);
    const int v = m_spin->value();
    setSpinRange(half ? 0 : -180);
    m_dial->setMinimum(half ? 0 : -180);
    m_dial->setValue(v);
}

void ZeltoAngleParam::setMinimum(int minimum)
{
    const int v = m_spin->value();
    setSpinRange(minimum);
    m_dial->setMinimum(minimum);
    m_dial->setValue(v);
}

void ZeltoAngleParam::my_valueChanged(int value)
{
    if (sender() == m_spin && m_dial->value() != value) {
        const QSignalBlocker blocker(m_dial);
        m_dial->setValue(value);
    }
    emit valueChanged(value);
}

void ZeltoAngleParam::my_shiftChanged(int value)
{
    const QSignalBlocker blocker(m_spin);
    m_spin->setValue(value);
}

namespace {
// Reaches the spin box's protected step query.
struct SpinSteps : QSpinBox {
    static QAbstractSpinBox::StepEnabled of(const QSpinBox* spin)
    {
        return (spin->*(&SpinSteps::stepEnabled))();
    }
};
} // namespace

bool ZeltoAngleParam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_spin || event->type() != QEvent::Wheel)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int dy = wheel->angleDelta().y();
    const auto enabled = SpinSteps::of(m_spin);
    const bool allowed = dy < 120 ? bool(enabled & QAbstractSpinBox::StepDownEnabled)
                                  : bool(enabled & QAbstractSpinBox::StepUpEnabled);
    if (allowed) {
        int steps = dy / 120;
        if (wheel->modifiers() & Qt::ControlModifier)
            steps *= 10;
        else if (wheel->modifiers() & Qt::ShiftModifier)
            steps *= 5;
        m_spin->stepBy(steps);
    }
    wheel->accept();
    return true;
}

} // namespace GUI
} // namespace Zelto
