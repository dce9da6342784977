#pragma once

// Small drawing tools the skins share.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRegion>

class QPainter;
class QSize;
class QStyle;
class QStyleOptionSlider;
class QPoint;
class QWidget;
class QWindow;

namespace Zelto {
namespace Style {

// Puts the painter back when the scope ends: light mode keeps pen, brush
// and clip; full mode saves and restores the whole state.
class PainterStateSaver
{
public:
    PainterStateSaver(QPainter* painter, bool full);
    ~PainterStateSaver();
    PainterStateSaver(const PainterStateSaver&) = delete;
    PainterStateSaver& operator=(const PainterStateSaver&) = delete;

private:
    QPainter* m_painter;
    QPen m_pen;
    QBrush m_brush;
    QRegion m_clip;
    bool m_hadClipping = false;
    bool m_full;
};

// factor percent of a and the rest of b; a's spec and alpha are kept.
QColor mergedColors(const QColor& a, const QColor& b, int factor = 50);

enum ArrowDirection { ArrowLeft = 0, ArrowUp = 1, ArrowRight = 2, ArrowDown = 3 };
// A triangle of single-pixel lines with the painter's pen; the tip lies
// `offset` pixels from the centre in the direction.
void drawLineArrow(QPainter* painter, const QPoint& centre, int rows, int offset, ArrowDirection direction);

QWindow* windowHandleOf(const QWidget* widget);

// A slider's size across its groove: the thickness plus the tick offset for
// ticks above and again for ticks below; along it the given size.
QSize sliderContentsSize(const QStyle* style, const QStyleOptionSlider* slider, const QSize& size,
                         const QWidget* widget);

// Shared by the classic and the modern polish.
bool inheritsDockHandle(const QWidget* widget);
bool hoverWidget(const QWidget* widget, bool includeToolButton);
// Registers the compiled-in skin resources once per process.
void ensureStyleResources();

} // namespace Style
} // namespace Zelto
