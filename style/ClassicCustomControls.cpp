// The program's own control elements as the classic skin draws them: tool
// palettes, pop-up panels, colour-button swatches, tab buttons, colour chips
// and rounded frames. The modern skins hand the last two here as well.

#include "style/ModernSupport.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace Zelto {
namespace Style {

namespace {

QPen squarePen(const QBrush& brush, double width, Qt::PenJoinStyle join)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, join);
}

void drawSwatch(const ColorButtonStyleOption* o, QPainter* painter, const QWidget* widget)
{
    const bool disabled = widget && !widget->isEnabled();
    const double p = qRound(scaleFactor());
    const double radius = 4 * scaleFactor();
    const QRectF w(o->swatchRect);
    const QPalette& pal = widget ? widget->palette() : o->palette;
    if (!o->framedSwatch) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(squarePen(disabled ? Qt::gray : Qt::black, p, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        const QRectF a = w.adjusted(p / 2, p / 2, -p / 2, -p / 2);
        painter->drawRoundedRect(a, radius, radius);
        if (disabled)
            painter->setBrush(pal.brush(QPalette::Window));
        else if (o->alpha == 0)
            painter->setBrush(QBrush(Qt::gray, Qt::DiagCrossPattern));
        else
            painter->setBrush(o->color);
        painter->drawRoundedRect(QRectF(a.x() + 2, a.y() + 2, a.width() - 4, a.height() - 4), radius, radius);
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
        if (disabled)
            painter->setBrush(pal.brush(QPalette::Window));
        else if (o->alpha == 0)
            painter->setBrush(QBrush(o->checker));
        else
            painter->setBrush(o->color);
        painter->setPen(squarePen(pal.color(QPalette::Active, QPalette::Mid), p, Qt::BevelJoin));
        painter->drawRect(w.adjusted(1.5 * p, 1.5 * p, -1.5 * p, -1.5 * p));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(squarePen(pal.color(QPalette::Active, QPalette::Midlight), p, Qt::BevelJoin));
        painter->drawRect(w.adjusted(0.5 * p, 0.5 * p, -0.5 * p, -0.5 * p));
    }
    if (o->animating) {
        const int d = int(2 * p);
        const QRect& s = o->swatchRect;
        const QRect ants = edges(s.left() + d, s.top() + d, s.right() - d - 1, s.bottom() - d - 1);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::white);
        painter->drawRect(ants);
        QPen dash = o->dashPen;
        dash.setDashOffset(o->dashOffset);
        painter->setPen(dash);
        painter->drawRect(ants);
    }
}

void drawTabButtonElement(const ZeltoStyle* style, const TabButtonStyleOption* o, QPainter* painter,
                          const QWidget* widget)
{
    const QPalette& pal = widget ? widget->palette() : o->palette;
    const int w = o->rect.right() - o->rect.left();
    const int h = o->rect.bottom() - o->rect.top();
    painter->fillRect(o->rect, pal.color(QPalette::Window));
    const QColor c = style->color(TabLineHighlight, pal.color(QPalette::Dark));
    const QPolygon outline({QPoint(1, h), QPoint(1, 1), QPoint(w - 1, 1), QPoint(w - 1, h)});
    if (!o->checked) {
        if (o->marked) {
            painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
            painter->drawPolyline(outline);
        }
        painter->setPen(c);
        painter->drawLine(0, h, w + 1, h);
    } else {
        painter->setPen(c);
        painter->drawPolyline(outline);
        painter->drawLine(0, h, 1, h);
        painter->drawLine(w - 1, h, w, h);
    }
    QFont font = o->font;
    font.setWeight(o->checked ? 75 : 50);
    painter->setFont(font);
    QApplication::style()->drawItemText(painter, o->rect, Qt::AlignCenter, pal, o->enabled, o->text,
                                        QPalette::ButtonText);
}

void drawColorChip(const ColorChipStyleOption* o, QPainter* painter)
{
    QColor c = o->color;
    if (!o->enabled) {
        const int grey = (11 * c.red() + 16 * c.green() + 5 * c.blue()) / 32;
        c = QColor(grey, grey, grey, c.alpha());
    }
    const int fw = o->frameWidth;
    const int r = o->radius;
    const QRect& rect = o->rect;
    if (r < 0)
        return;
    if (fw <= 0) {
        painter->fillRect(rect, c);
        return;
    }
    if (r == 0) {
        painter->setPen(squarePen(o->frameColor, fw, Qt::MiterJoin));
        const int half = fw / 2;
        const int l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
        if (!o->paletteLook) {
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(edges(l + half, t + half, rt - half - 1, b - half - 1));
        } else {
            painter->setPen(customColor(ColorPalette1, QColor(0, 0, 0, 100)));
            painter->drawLine(l + half, t + half, rt - half - 1, t + half);
            painter->drawLine(l + half, t + half + 1, l + half, b - half - 1);
            painter->setPen(customColor(ColorPalette2, QColor(255, 255, 255, 155)));
            painter->drawLine(rt - half, t + half, rt - half, b - half);
            painter->drawLine(l + half, b - half, rt - half - 1, b - half);
        }
        QRect in = rect.adjusted(fw, fw, -fw, -fw);
        if (o->innerRing) {
            painter->setPen(o->palette.color(QPalette::Window));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(edges(in.left(), in.top(), in.right() - 1, in.bottom() - 1));
            in.adjust(1, 1, -1, -1);
        }
        if (c.alpha() != 0)
            painter->fillRect(in, c);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    QBrush frameBrush(o->frameColor);
    const double height = rect.height();
    if (o->paletteLook) {
        painter->setPen(customColor(ColorPaletteInnerFrame, QColor(217, 217, 217)));
        if (!o->innerRing)
            painter->setBrush(c);
        painter->drawRoundedRect(QRectF(rect.left() + (fw - 0.5), rect.top() + (fw + 0.5),
                                        rect.width() - 2 * (fw - 0.5), rect.height() - 2 * (fw + 0.5)),
                                 r, r);
        QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
        gradient.setColorAt(0, customColor(ColorPaletteGradient0, QColor(119, 119, 119)));
        gradient.setColorAt(r / height, customColor(ColorPaletteGradient1, QColor(185, 185, 185)));
        gradient.setColorAt(1 - r / height, customColor(ColorPaletteGradient1, QColor(185, 185, 185)));
        gradient.setColorAt(1, customColor(ColorPaletteGradient2, Qt::white));
        frameBrush = QBrush(gradient);
    }
    painter->setPen(squarePen(frameBrush, fw, Qt::MiterJoin));
    if (!o->paletteLook && !o->innerRing)
        painter->setBrush(c);
    else
        painter->setBrush(Qt::NoBrush);
    const double h = fw / 2.0;
    painter->drawRoundedRect(QRectF(rect).adjusted(h, h, -h, -h), r, r);
    QRect in = rect.adjusted(fw, fw, -fw, -fw);
    if (o->paletteLook)
        in.adjust(0, 1, 0, -2);
    if (o->innerRing) {
        painter->setBrush(c);
        painter->setPen(customColor(ColorPaletteDelimiter, Qt::white));
        painter->drawRoundedRect(QRectF(in.left() + 0.5, in.top() + 0.5, in.width() - 1, in.height() - 1), r, r);
    }
}

} // namespace

void ZeltoStyle::drawCustomControl(int n, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!option || option->version < 1)
        return;
    switch (n) {
    case 1: {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Active, QPalette::Window));
        const auto* palette = static_cast<const ToolPaletteStyleOption*>(option);
        if (option->type == SO_ToolPalette && palette->showHandle) {
            const QRect r = subElementRect(SE_ToolBarHandle, option, widget);
            if (r.isValid()) {
                // The handle is drawn from a copy; the caller's option stays.
                ToolPaletteStyleOption copy = *palette;
                copy.rect = r;
                drawPrimitive(PE_IndicatorToolBarHandle, &copy, painter, widget);
            }
        }
        return;
    }
    case 2: {
        if (option->type == QStyleOption::SO_Frame && option->version >= 3)
            QApplication::style()->drawPrimitive(PE_FrameMenu, option, painter, widget);
        const QRectF r = widget ? QRectF(0, 0, widget->width() - 1, widget->height() - 1) : QRectF(option->rect);
        QPainterPath path;
        path.addRect(r);
        painter->setPen(customColor(ComboBoxFrameColor));
        painter->fillPath(path, customColor(WindowBase));
        painter->strokePath(path, painter->pen());
        return;
    }
    case 3:
        if (option->type == QStyleOption::SO_ToolButton && option->version == ColorButtonStyleOption::SwatchVersion)
            drawSwatch(static_cast<const ColorButtonStyleOption*>(option), painter, widget);
        return;
    case 4:
        if (option->type == QStyleOption::SO_ToolButton &&
            option->version == TabButtonStyleOption::TabButtonVersion)
            drawTabButtonElement(this, static_cast<const TabButtonStyleOption*>(option), painter, widget);
        return;
    case 5:
        if (option->type == SO_ColorChip)
            drawColorChip(static_cast<const ColorChipStyleOption*>(option), painter);
        return;
    case 6: {
        if (option->type != SO_RoundedFrame)
            return;
        const auto* frame = static_cast<const RoundedFrameStyleOption*>(option);
        const double w = frame->width;
        const QRect& r = frame->rect;
        painter->setPen(customColor(ColorWidget2Pen, QColor(200, 0, 0)));
        painter->drawRoundedRect(
            QRectF(r.left() + (w - 0.5), r.top() + (w + 0.5), r.width() - 2 * (w - 0.5), r.height() - 2 * (w + 0.5)),
            frame->radius, frame->radius);
        return;
    }
    default:
        return;
    }
}

} // namespace Style
} // namespace Zelto
