#include "ColorPalette.h"

#include "GuiStyle.h"
#include "ScreenColors.h"
#include "datastorage/region/QtImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;

namespace {
// Hue and lightness along a side of n pixels; a one-pixel side stays at 0.
double along(int i, int n) { return n > 1 ? double(i) / double(n - 1) : 0.0; }
} // namespace

ColorPalette::ColorPalette(QWidget* parent)
    : QWidget(parent), m_cursor(DataStorage::RegionOps::loadResourceCursor("EyeDrop_32x32.png", 2, 15)),
      m_cachedRect(0, 0, -1, -1), m_current(ColorExchange::RGB)
{
    setMouseTracking(true);
    takeCellSize();
}

void ColorPalette::takeCellSize()
{
    m_cellSize = qRound(11 * scaleFactor());
    setMinimumHeight(m_cellSize);
}

bool ColorPalette::colorAt(const QPoint& p, ColorExchange& out) const
{
    const QSize field = fieldSize();
    const int x = p.x() - Margin, y = p.y() - Margin;
    if (x < 0 || y < 0 || x >= field.width() || y >= field.height())
        return false;
    const float hue = field.width() > 1 ? float(x) / float(field.width() - 1) : 0.0f;
    const float lightness = field.height() > 1 ? 1.0f - float(y) / float(field.height() - 1) : 1.0f;
    out = ColorExchange::fromQColor(QColor::fromHslF(hue, 1.0, lightness, 1.0));
    return true;
}

void ColorPalette::buildImages()
{
    const QSize field = fieldSize().expandedTo(QSize(0, 0));
    m_image = QImage(field, QImage::Format_ARGB32);
    m_grey = QImage(field, QImage::Format_ARGB32);
    m_image.fill(0);
    for (int y = 0; y < field.height(); ++y) {
        auto* colour = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        auto* grey = reinterpret_cast<QRgb*>(m_grey.scanLine(y));
        const double lightness = 1.0 - along(y, field.height());
        for (int x = 0; x < field.width(); ++x) {
            const QRgb v = QColor::fromHslF(along(x, field.width()), 1.0, lightness, 1.0).rgba();
            colour[x] = v;
            const int g = (11 * qRed(v) + 16 * qGreen(v) + 5 * qBlue(v)) / 32;
            grey[x] = qRgba(g, g, g, qAlpha(v));
        }
    }
    // Painted as the screen shows them; the colours reported stay sRGB.
    convertToScreen(this, m_image);
    convertToScreen(this, m_grey);
    m_cachedRect = rect();
}

bool ColorPalette::event(QEvent* event)
{
    if (event->type() == QEvent::StyleChange) {
        takeCellSize();
        m_cachedRect = QRect(0, 0, -1, -1);
        update();
    } else if (event->type() == QEvent::Resize) {
        m_cachedRect = QRect(0, 0, -1, -1);
    }
    return QWidget::event(event);
}

void ColorPalette::paintEvent(QPaintEvent*)
{
    if (rect() != m_cachedRect)
        buildImages();
    QPainter painter(this);
    QPen outer(m_frame.color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outer);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Window));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.drawImage(Margin, Margin, isEnabled() ? m_image : m_grey);
}

void ColorPalette::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    ColorExchange c;
    if (colorAt(event->localPos().toPoint(), c)) {
        m_current = c;
        emit colorSelected(c);
    }
}

void ColorPalette::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!isEnabled())
        return;
    ColorExchange c;
    if (!colorAt(event->localPos().toPoint(), c))
        return;
    emit colorHoverEnter(c);
    if (event->buttons() & Qt::LeftButton) {
        m_current = c;
        emit colorSelected(c);
    }
}

void ColorPalette::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton)
        emit colorFinished(m_current);
}

void ColorPalette::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (isEnabled())
        setCursor(m_cursor);
}

void ColorPalette::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!isEnabled())
        return;
    unsetCursor();
    emit colorHoverLeave();
}

} // namespace GUI
} // namespace Zelto
