#include "ColorWidget.h"

#include "ColorButton.h"
#include "GuiStyle.h"
#include "ScreenColors.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;
using DataStorage::DragAndDropColorExchange;

namespace {

ColorWidget::DialogFunction g_chipDialog = nullptr;

const ColorExchange& transparentBlack()
{
    static const ColorExchange c = ColorExchange::fromQColor(QColor(0, 0, 0, 0));
    return c;
}

} // namespace

void ColorWidget::setDialogFunction(DialogFunction function) { g_chipDialog = function; }

ColorWidget::ColorWidget(QWidget* parent) : QWidget(parent), m_color(transparentBlack())
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

bool ColorWidget::getColor(int, int, ColorExchange& out) const
{
    out = m_color;
    return true;
}

void ColorWidget::reportChanged()
{
    if (id >= 0)
        emit changed(id);
}

void ColorWidget::take(const ColorExchange& color)
{
    m_color = color;
    m_shown = screenColor(this, color.toQColor());
}

void ColorWidget::setColor(const ColorExchange& color)
{
    if (!isEmpty() && color.isEqual(m_color, true)) {
        update();
        return;
    }
    take(color);
    emit colorChanged(m_color);
    reportChanged();
    update();
}

void ColorWidget::onColorSelected(const ColorExchange& color)
{
    if (color.isEqual(transparentBlack(), false))
        return;
    take(color);
    update();
    emit colorSelected(m_color);
    emit colorChanged(m_color);
    reportChanged();
}

void ColorWidget::clearColor()
{
    if (isEmpty())
        return;
    m_shown.setAlpha(0);
    update();
    emit colorDropped();
    reportChanged();
}

void ColorWidget::setFrameStyle(const ColorFrameStyle& frame)
{
    m_frame = frame;
    if (frame.color.alpha() == 0)
        m_frame.width = 0;
    update();
}

void ColorWidget::callColorDlg()
{
    (g_chipDialog ? g_chipDialog : colorButton::defaultDialog)(m_color, this,
                                                      QCoreApplication::translate("ColorDialog", "Select Color"));
}

bool ColorWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && clearable)
        return true;
    return QWidget::event(event);
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    if (event->button() == Qt::LeftButton && clickMode != DialogOnClick && !isEmpty())
        emit colorSelected(m_color);
    QWidget::mousePressEvent(event);
}

void ColorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    if (event->button() == Qt::RightButton && clearable && rect().contains(event->localPos().toPoint()) && !isEmpty())
        clearColor();
    else if (event->button() == Qt::LeftButton && clickMode == DialogOnClick)
        QTimer::singleShot(0, this, &ColorWidget::callColorDlg);
    QWidget::mouseReleaseEvent(event);
}

void ColorWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    if (event->button() == Qt::LeftButton && clickMode == SelectAndDialogOnDoubleClick)
        QTimer::singleShot(0, this, &ColorWidget::callColorDlg);
}

void ColorWidget::enterEvent(QEvent*)
{
    if (isEnabled())
        emit colorHoverEnter(m_color);
}

void ColorWidget::leaveEvent(QEvent*)
{
    if (isEnabled())
        emit colorHoverLeave();
}

void ColorWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragAndDropColorExchange::kMimeType)))
        event->acceptProposedAction();
}

void ColorWidget::dropEvent(QDropEvent* event)
{
    const ColorExchange* color = DragAndDropColorExchange::colorOf(event->mimeData());
    if (!color)
        return;
    setColor(*color);
    event->acceptProposedAction();
}

void ColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ColorChipOption option;
    option.initFrom(this);
    option.color = m_shown;
    option.enabled = isEnabled();
    option.frameColor = m_frame.color;
    option.frameWidth = m_frame.width;
    option.radius = m_frame.radius;
    option.paletteLook = m_frame.sunken;
    option.innerRing = m_frame.innerFrame;
    style()->drawControl(CE_ColorChip, &option, &painter, this);
}

} // namespace GUI
} // namespace Zelto
