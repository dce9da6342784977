#include "Sliders.h"

#include "GuiStyle.h"
#include "platform/QtExtras.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace Zelto {
namespace GUI {

SkinnedSlider::SkinnedSlider(QWidget* parent) : QSlider(parent) {}

int SkinnedSlider::toSliderValue(double d) const
{
    if (maximum() != minimum() && hasDoubleRange())
        return qRound((d - dmin) * (maximum() - minimum()) / (dmax - dmin)) + minimum();
    return qRound(d);
}

double SkinnedSlider::toDoubleValue(int v) const
{
    if (maximum() == minimum() || !hasDoubleRange())
        return double(v);
    return double(v - minimum()) * (dmax - dmin) / double(maximum() - minimum()) + dmin;
}

double SkinnedSlider::doubleValue() const { return hasDoubleRange() ? toDoubleValue(value()) : 0.0; }

void SkinnedSlider::setValue(int v)
{
    if (v != value())
        QAbstractSlider::setValue(v);
    if (hasDoubleRange())
        emit valueDoubleChanged(doubleValue());
}

void SkinnedSlider::setDoubleValue(double d)
{
    if (!hasDoubleRange())
        return;
    const int v = toSliderValue(d);
    if (v != value()) {
        QAbstractSlider::setValue(v);
        emit valueDoubleChanged(doubleValue());
    }
}

void SkinnedSlider::sliderChange(SliderChange change)
{
    QAbstractSlider::sliderChange(change);
    if (change == SliderOrientationChange || change == SliderStepsChange || change == SliderValueChange)
        emit valueDoubleChanged(doubleValue());
}

ZeltoSlider::ZeltoSlider(QWidget* parent) : SkinnedSlider(parent)
{
    m_wheelTimer.setSingleShot(true);
    m_wheelTimer.setInterval(WheelRestMs);
    connect(&m_wheelTimer, &QTimer::timeout, this, &ZeltoSlider::calculateNowSignal);
    QApplication::style()->polish(this);
}

void ZeltoSlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ZeltoSlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) && m_pressed) {
        // The release was lost: end the drag here.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(event->localPos().toPoint()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
}

void ZeltoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        emit calculateNowSignal();
    }
}

void ZeltoSlider::wheelEvent(QWheelEvent* event)
{
    QAbstractSlider::wheelEvent(event);
    m_wheelTimer.start();
}

void ZeltoComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit popupHided();
}

void ZeltoComboBox::setEditable(bool editable) { comboSetEditable(this, editable, true); }

ZeltoStyledPushBTab::ZeltoStyledPushBTab(QWidget* parent) : QPushButton(parent)
{
    setAutoFillBackground(true);
    setPalette(QGuiApplication::palette());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(20);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setAutoExclusive(true);
    setFlat(true);
}

bool ZeltoStyledPushBTab::event(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        setPalette(QGuiApplication::palette());
    return QPushButton::event(event);
}

void ZeltoStyledPushBTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TabButtonOption option;
    option.initFrom(this);
    option.marked = m_marked;
    option.checked = isChecked();
    option.enabled = isEnabled();
    option.text = text();
    style()->drawControl(CE_TabButton, &option, &painter, this);
}

void ZeltoToolButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ToolButton) {
        QApplication::style()->drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!tool)
        return;
    const QRect button = QCommonStyle::subControlRect(CC_ToolButton, tool, SC_ToolButton, widget);
    const QRect menu = QCommonStyle::subControlRect(CC_ToolButton, tool, SC_ToolButtonMenu, widget);
    const State state = tool->state;
    if (tool->subControls & SC_ToolButton) {
        const QSize size(qMin(button.width(), tool->iconSize.width()), qMin(button.height(), tool->iconSize.height()));
        QIcon::Mode mode = QIcon::Normal;
        if (!(state & State_Enabled))
            mode = QIcon::Disabled;
        else if ((state & State_AutoRaise) && (state & State_MouseOver))
            mode = QIcon::Active;
        const QIcon::State on = (state & (State_Sunken | State_On)) ? QIcon::On : QIcon::Off;
        drawItemPixmap(painter, button, Qt::AlignCenter, tool->icon.pixmap(size, mode, on));
    }
    if (tool->subControls & SC_ToolButtonMenu) {
        QStyleOption arrow;
        arrow.palette = tool->palette;
        arrow.rect = menu;
        arrow.state = state;
        if ((state & (State_Enabled | State_AutoRaise | State_MouseOver)) == State_AutoRaise)
            arrow.state &= ~State_Raised;
        if (tool->activeSubControls & SC_ToolButtonMenu)
            arrow.state |= State_Sunken;
        if (arrow.state & (State_Raised | State_Sunken | State_On))
            drawPrimitive(PE_IndicatorButtonDropDown, &arrow, painter, widget);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
    if (!tool->text.isEmpty())
        drawItemText(painter, button, Qt::AlignCenter, tool->palette, bool(state & State_Enabled), tool->text,
                     QPalette::ButtonText);
}

} // namespace GUI
} // namespace Zelto
