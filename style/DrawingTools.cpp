#include "style/DrawingTools.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

namespace Zelto {
namespace Style {

PainterStateSaver::PainterStateSaver(QPainter* painter, bool full) : m_painter(painter), m_full(full)
{
    if (m_full) {
        m_painter->save();
        return;
    }
    m_pen = m_painter->pen();
    m_brush = m_painter->brush();
    m_hadClipping = m_painter->hasClipping();
    if (m_hadClipping)
        m_clip = m_painter->clipRegion();
}

PainterStateSaver::~PainterStateSaver()
{
    if (m_full) {
        m_painter->restore();
        return;
    }
    m_painter->setPen(m_pen);
    m_painter->setBrush(m_brush);
    if (m_hadClipping)
        m_painter->setClipRegion(m_clip);
    else
        m_painter->setClipping(false);
}

QColor mergedColors(const QColor& a, const QColor& b, int factor)
{
    QColor out = a;
    auto mix = [factor](int x, int y) { return (x * factor + y * (100 - factor)) / 100; };
    out.setRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
    return out;
}

void drawLineArrow(QPainter* painter, const QPoint& c, int rows, int offset, ArrowDirection direction)
{
    const int cx = c.x(), cy = c.y();
    for (int k = 0; k < rows; ++k) {
        switch (direction) {
        case ArrowLeft:
            painter->drawLine(cx - offset + k, cy - k, cx - offset + k, cy + k);
            break;
        case ArrowUp:
            painter->drawLine(cx - k, cy - offset + k, cx + k, cy - offset + k);
            break;
        case ArrowRight:
            painter->drawLine(cx + offset - k, cy + k, cx + offset - k, cy - k);
            break;
        case ArrowDown:
            painter->drawLine(cx + k, cy + offset - k, cx - k, cy + offset - k);
            break;
        }
    }
}

QWindow* windowHandleOf(const QWidget* widget) { return widget ? widget->window()->windowHandle() : nullptr; }

QSize sliderContentsSize(const QStyle* style, const QStyleOptionSlider* slider, const QSize& size,
                         const QWidget* widget)
{
    const int offset = style->pixelMetric(QStyle::PM_SliderTickmarkOffset, slider, widget);
    int t = style->pixelMetric(QStyle::PM_SliderThickness, slider, widget);
    if (slider->tickPosition & QSlider::TicksAbove)
        t += offset;
    if (slider->tickPosition & QSlider::TicksBelow)
        t += offset;
    return slider->orientation == Qt::Horizontal ? QSize(size.width(), t) : QSize(t, size.height());
}

} // namespace Style
} // namespace Zelto
