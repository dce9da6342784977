// Modern skins: header sections and labels, scroll-bar sliders, combo-box
// labels, item-view items and shaped frames.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>

namespace Zelto {
namespace Style {

namespace {

QPen linePen(const QColor& c, int width) { return QPen(QBrush(c), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

} // namespace

void ModernStyle::drawHeaderSection(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* header = optionOf<QStyleOptionHeader>(option);
    if (!header)
        return;
    PainterStateSaver saver(painter, false);
    const QColor border = color(WindowBorder), base = color(WindowBase);
    painter->setBrush(base);
    const QRect& r = header->rect;
    const int h =
        header->orientation == Qt::Horizontal && header->position != QStyleOptionHeader::OnlyOneSection ? 1 : 0;
    const int v = header->orientation == Qt::Vertical ? 1 : 0;
    const QRect outer = edges(r.left() - h, r.top() - v, r.right() - 1, r.bottom() - 1);
    if (parentProperty(widget, "noDownBorder")) {
        painter->setPen(base);
        painter->drawRect(outer);
        painter->setPen(border);
        painter->drawLine(r.left() - h, r.bottom(), r.right() - 1, r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    } else {
        painter->setPen(border);
        painter->drawRect(outer);
        painter->drawRect(edges(r.left() - h + 1, r.top() - v + 1, r.right() - 2, r.bottom() - 2));
    }
}

void ModernStyle::drawHeaderLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* header = optionOf<QStyleOptionHeader>(option);
    if (!header)
        return;
    PainterStateSaver saver(painter, false);
    const QTextOption text(parentProperty(widget, "noDownBorder") ? Qt::AlignLeft : Qt::AlignCenter);
    painter->drawText(QRectF(header->rect), header->text, text);
}

void ModernStyle::drawScrollBarSlider(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = optionOf<QStyleOptionSlider>(option);
    if (!bar)
        return;
    PainterStateSaver saver(painter, false);
    painter->setPen(QPen(color(SliderFrame, bar->palette.color(QPalette::Active, QPalette::Mid)), 0));
    QColor fill = color(ScrollSliderColor);
    if (bar->state & State_MouseOver)
        fill = fill.lighter((bar->state & (State_On | State_Sunken)) ? 120 : 110);
    painter->setBrush(fill);
    const bool antialias = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect& r = bar->rect;
    QRectF rect;
    if (bar->orientation == Qt::Horizontal) {
        rect = QRectF(r.left() + 2.5, r.top() + 1.5, r.right() - r.left() - 4,
                      r.bottom() - r.top() - (boolProperty(widget, "noDownBorder") ? 1 : 2));
    } else {
        const int l = boolProperty(widget, "noScrollLeftBorder") ? r.left() : r.left() + 1;
        const int rr = boolProperty(widget, "noScrollRightBorder") ? r.right() : r.right() - 1;
        rect = QRectF(l + 0.5, r.top() + 2.5, rr - l, r.bottom() - r.top() - 4);
    }
    const double radius = std::min(rect.width(), rect.height()) / 2;
    painter->drawRoundedRect(rect, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing, antialias);
}

void ModernStyle::drawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = optionOf<QStyleOptionComboBox>(option);
    if (!combo)
        return;
    QRect edit = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    painter->setClipRect(edit);
    const bool enabled = combo->state & State_Enabled;
    if (!combo->currentIcon.isNull()) {
        const QPixmap pixmap =
            combo->currentIcon.pixmap(combo->iconSize, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        const QRect iconRect = alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                           QSize(combo->iconSize.width() + 4, edit.height()), edit);
        if (combo->editable)
            painter->fillRect(iconRect, combo->palette.brush(QPalette::Window));
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        const int shift = combo->iconSize.width() + 4;
        edit = edit.translated(combo->direction == Qt::RightToLeft ? -shift : shift, 0).intersected(edit);
    }
    if (combo->editable || edit.width() < 9)
        return;
    if (combo->currentText.isEmpty()) {
        const QString placeholder = widget ? widget->property("PlaceholderText").toString() : QString();
        if (placeholder.isEmpty())
            return;
        painter->setPen(combo->palette.color(QPalette::Disabled, QPalette::WindowText));
        proxy()->drawItemText(painter, edit.translated(1, 0), visualAlignment(combo->direction, Qt::AlignCenter),
                              combo->palette, true, placeholder, QPalette::NoRole);
        return;
    }
    if (enabled && (combo->state & (State_MouseOver | State_Sunken | State_On)))
        painter->setPen(color(TabSelectedTextColor));
    const bool left = boolProperty(widget, "leftTextAlign");
    const QRect textRect = edit.translated(left ? 5 : 1, 0);
    const QFontMetrics fm = widget ? widget->fontMetrics() : combo->fontMetrics;
    const QString text = fm.elidedText(combo->currentText, Qt::ElideRight, textRect.width());
    const Qt::Alignment align = left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    proxy()->drawItemText(painter, textRect, visualAlignment(combo->direction, align), combo->palette, enabled, text,
                          QPalette::NoRole);
}

void ModernStyle::drawItemViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = optionOf<QStyleOptionViewItem>(option, 4);
    if (!item || item->icon.isNull()) {
        QCommonStyle::drawControl(CE_ItemViewItem, option, painter, widget);
        return;
    }
    QStyleOptionViewItem copy(*item);
    for (const QSize& size : copy.icon.availableSizes(QIcon::Normal, QIcon::Off))
        copy.icon.addPixmap(copy.icon.pixmap(size, QIcon::Normal, QIcon::Off), QIcon::Selected, QIcon::Off);
    QCommonStyle::drawControl(CE_ItemViewItem, &copy, painter, widget);
}

void ModernStyle::drawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* frame = optionOf<QStyleOptionFrame>(option, 3);
    if (!frame)
        return;
    const int shadow = (frame->state & State_Sunken)   ? QFrame::Sunken
                       : (frame->state & State_Raised) ? QFrame::Raised
                                                       : QFrame::Plain;
    const bool sunken = shadow == QFrame::Sunken;
    const QColor plain = frame->palette.color(QPalette::Active, QPalette::Midlight);
    int lw = frame->lineWidth, mlw = frame->midLineWidth;
    if (!(widget && widget->property("IgnoreScale").isValid())) {
        lw = qRound(scaled(lw));
        mlw = qRound(scaled(mlw));
    }
    const int radius = qRound(scaled(6));
    const QString shape = shapeOf(widget);
    const bool rounded = shape == QLatin1String(Shape::RoundedBox) || shape == QLatin1String(Shape::RoundedFill) ||
                         shape == QLatin1String(Shape::RoundedFillBack);
    const QRect& r = frame->rect;
    switch (frame->frameShape) {
    case QFrame::Box:
        if (shadow == QFrame::Plain)
            qDrawPlainRect(painter, r, plain, lw);
        else
            qDrawShadeRect(painter, r, frame->palette, sunken, lw, mlw);
        return;
    case QFrame::Panel:
        if (rounded) {
            const QBrush fill = frame->palette.brush(shape == QLatin1String(Shape::RoundedFill) ? QPalette::Midlight
                                                                                                : QPalette::Window);
            qDrawStylePanel(painter, r, frame->palette, shadow, lw,
                            shape == QLatin1String(Shape::RoundedBox) ? nullptr : &fill, radius);
        } else if (shadow == QFrame::Plain) {
            qDrawPlainRect(painter, r, plain, lw);
        } else {
            qDrawShadePanel(painter, r, frame->palette, sunken, lw);
        }
        return;
    case QFrame::WinPanel:
        if (shadow == QFrame::Plain)
            qDrawPlainRect(painter, r, plain, lw);
        else
            qDrawWinPanel(painter, r, frame->palette, sunken);
        return;
    case QFrame::HLine:
    case QFrame::VLine: {
        const bool horizontal = frame->frameShape == QFrame::HLine;
        if (boolProperty(widget, "Crutch")) {
            const QPen kept = painter->pen();
            painter->setPen(linePen(plain, frame->lineWidth));
            if (horizontal)
                painter->drawLine(r.left(), r.top() + 1, r.right() + 1, r.top() + 1);
            else
                painter->drawLine(r.left() + 1, r.top(), r.left() + 1, r.bottom() + 1);
            painter->setPen(kept);
            return;
        }
        const QPoint p1 =
            horizontal ? QPoint(r.left(), r.top() + r.height() / 2) : QPoint(r.left() + r.width() / 2, r.top());
        const QPoint p2 = horizontal ? QPoint(r.right() + 1, r.top() + r.height() / 2)
                                     : QPoint(r.left() + r.width() / 2, r.bottom() + 1);
        if (shadow != QFrame::Plain) {
            qDrawShadeLine(painter, p1, p2, frame->palette, sunken, lw, mlw);
        } else if (!boolProperty(widget, "needToHide")) {
            const QPen kept = painter->pen();
            painter->setPen(linePen(plain, lw));
            painter->drawLine(p1, p2);
            painter->setPen(kept);
        }
        return;
    }
    case QFrame::StyledPanel:
        if (widget)
            widget->style()->drawPrimitive(PE_Frame, option, painter, widget);
        else
            proxy()->drawPrimitive(PE_Frame, option, painter, widget);
        return;
    default:
        return;
    }
}

} // namespace Style
} // namespace Zelto
