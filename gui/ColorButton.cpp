#include "ColorButton.h"

#include "GuiStyle.h"
#include "ScreenColors.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;

namespace {

colorButton::DialogFunction g_dialog = nullptr;

QPixmap makeCheckerboard()
{
    QImage image(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, ((x / 3) % 2 == (y / 3) % 2) ? 0xFFFFFFFFu : 0xFFCCCCCCu);
    return QPixmap::fromImage(image);
}

} // namespace

void colorButton::setDialogFunction(DialogFunction function) { g_dialog = function; }

void colorButton::defaultDialog(const ColorExchange& color, QWidget* parent, const QString& title)
{
    DefaultColorDialog dialog(color.toQColor(), parent, title);
    dialog.exec();
}

colorButton::colorButton(QWidget* parent) : QToolButton(parent), m_checker(makeCheckerboard())
{
    m_dashPen.setDashPattern({3, 3});
    m_animation.setInterval(100);
    connect(&m_animation, &QTimer::timeout, this, &colorButton::updateAnimate);
    m_color = customColor(ColorButton1, QColor(192, 220, 192, 255));
    m_display = screenColor(this, m_color);
    m_clickOpens = connect(this, &QToolButton::clicked, this, &colorButton::showDialog);
}

void colorButton::setColor(int rgba)
{
    QColor c = QColor::fromRgba(QRgb(rgba));
    if (!m_alphaEnabled)
        c.setAlpha(255);
    setQColor(c);
}

void colorButton::setQColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    if (c.alpha() != 0)
        m_display = screenColor(this, c);
    update();
    if (!signalsBlocked())
        emit valueChanged(int(c.rgba()));
}

void colorButton::setDialogMode(int mode)
{
    if (mode == m_dialogMode)
        return;
    if (mode == OpenOnClick)
        m_clickOpens = connect(this, &QToolButton::clicked, this, &colorButton::showDialog);
    if (m_dialogMode == OpenOnClick)
        disconnect(m_clickOpens);
    m_dialogMode = mode;
}

void colorButton::updateAnimate()
{
    m_phase = (m_phase + 1) % 6;
    update();
}

void colorButton::mousePressEvent(QMouseEvent* event)
{
    const bool clearing = event->button() == Qt::RightButton ||
                          (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier));
    if (m_alphaEnabled && clearing)
        setQColor(QColor(0, 0, 0, 0));
    QToolButton::mousePressEvent(event);
}

void colorButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QToolButton::mouseDoubleClickEvent(event);
    if (!signalsBlocked())
        emit mouseDblClickEvent();
    if (m_dialogMode == OpenOnDoubleClick)
        showDialog();
}

void colorButton::showDialog()
{
    if (!isEnabled())
        return;
    (g_dialog ? g_dialog : defaultDialog)(ColorExchange::fromQColor(m_color), this,
                                          QCoreApplication::translate("ColorDialog", "Select Color"));
}

void colorButton::onColorSelected(const ColorExchange& c)
{
    if (c.isEqual(ColorExchange::fromQColor(Qt::transparent), false))
        return;
    setQColor(c.toQColor());
}

void colorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ColorButtonOption option;
    option.initFrom(this);
    option.swatchRect = contentsRect();
    option.animating = m_animation.isActive();
    option.framedSwatch = true;
    option.color = m_display;
    option.checker = m_checker;
    option.alpha = m_color.alpha();
    option.dashPen = m_dashPen;
    option.dashOffset = m_phase;
    style()->drawControl(CE_ColorButtonSwatch, &option, &painter, this);
}

DefaultColorDialog::DefaultColorDialog(const QColor& initial, QWidget* parent, const QString& title)
    : QColorDialog(initial, parent)
{
    setWindowTitle(title);
    if (parent)
        connect(this, SIGNAL(colorSelected(Zelto::DataStorage::ColorExchange)), parent,
                SLOT(onColorSelected(Zelto::DataStorage::ColorExchange)));
}

void DefaultColorDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QColor c = currentColor();
        emit colorSelected(ColorExchange::fromQColor(c.isValid() ? c : QColor(Qt::transparent)));
    }
    QColorDialog::done(result);
}

} // namespace GUI
} // namespace Zelto
