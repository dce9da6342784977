// Modern skins: menu items and menu-bar items.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace Zelto {
namespace Style {

namespace {

constexpr int kBold = 75;

} // namespace

void ModernStyle::drawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    PainterStateSaver saver(painter, false);
    const QRect& r = item->rect;
    const bool enabled = item->state & State_Enabled;
    const bool highlighted = enabled && (item->state & State_Selected);
    const QColor window = item->palette.color(QPalette::Window).lighter(103);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(r, window);
        const int m = int(scaled(5));
        int textWidth = 0;
        if (!item->text.isEmpty()) {
            painter->setFont(item->font);
            drawItemText(painter, edges(r.left() + m, r.top(), r.right() - m, r.bottom()),
                         Qt::AlignLeft | Qt::AlignVCenter, item->palette, enabled, item->text, QPalette::Text);
            textWidth = item->fontMetrics.horizontalAdvance(item->text) + m;
        }
        const bool rtl = item->direction == Qt::RightToLeft;
        painter->setPen(color(MenuAndComboboxSplittersColor));
        const int y = (r.top() + r.bottom()) / 2;
        painter->drawLine(r.left() + m + (rtl ? 0 : textWidth), y, r.right() - m - (rtl ? textWidth : 0) + 2, y);
        return;
    }

    painter->fillRect(r, highlighted ? color(MenuItemHighlight, item->palette.color(QPalette::Dark)) : window);
    const bool iconMenu = isIconMenu(widget);
    const int small = pixelMetric(PM_SmallIconSize, item, widget);
    if (item->checkType != QStyleOptionMenuItem::NotCheckable) {
        if (item->icon.isNull()) {
            const int cy = (r.top() + r.bottom()) / 2;
            const int side = int(scaled(12) + 1);
            QStyleOptionMenuItem check(*item);
            check.rect = visualRect(item->direction, r,
                                    QRect(int(r.left() + scaled(2)), int(cy - 0.5 * scaled(12)), side, side));
            if (highlighted)
                check.state |= State_MouseOver;
            drawPrimitive(PE_IndicatorMenuCheckMark, &check, painter, widget);
        } else if (item->checked) {
            PainterStateSaver frameSaver(painter, false);
            const int size = iconMenu ? std::max(item->maxIconWidth - int(scaled(4)), small) : item->maxIconWidth;
            const QRect square =
                visualRect(item->direction, r, QRect(r.left(), r.top() + (r.height() - size) / 2, size, size))
                    .intersected(r);
            const QColor base = color(ToolButtonHighlight, item->palette.color(QPalette::Dark));
            QColor fill = mergedColors(item->palette.color(QPalette::Window), base, 85);
            fill.setAlphaF((item->state & State_Selected) ? 0.5 : 1.0);
            painter->setBrush(fill);
            painter->setPen(mergedColors(item->palette.color(QPalette::Window), base, 40));
            const int k = int(scaled(1));
            painter->drawRect(square.adjusted(k, k, -k, -k));
        }
    }
    const int checkcol = checkColumnWidth(item, widget);
    const QRect checkRect =
        visualRect(item->direction, r, edges(r.left(), r.top(), r.left() + checkcol - 1, r.bottom()));
    if (!item->icon.isNull()) {
        const QIcon::Mode mode = !enabled                         ? QIcon::Disabled
                                 : (item->state & State_Selected) ? QIcon::Active
                                                                  : QIcon::Normal;
        const bool on = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
        const QPixmap pixmap = item->icon.pixmap(QSize(small, small), mode, on ? QIcon::On : QIcon::Off);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::NoBrush);
        QRect pixmapRect(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatioF());
        pixmapRect.moveCenter(checkRect.center());
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    }
    painter->setPen(highlighted ? item->palette.color(QPalette::HighlightedText)
                                : item->palette.brush(QPalette::ButtonText).color());
    if (!item->text.isEmpty()) {
        PainterStateSaver textSaver(painter, true);
        QRect textRect = edges(r.left() + int(scaled(3) + checkcol), r.top() + int(scaled(2)),
                               r.right() - item->tabWidth - int(scaled(15)) + 1, r.bottom() - int(scaled(2)));
        const QRect visualText = visualRect(item->direction, r, textRect);
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!styleHint(SH_UnderlineShortcut, item, widget))
            flags |= Qt::TextHideMnemonic;
        QString text = item->text;
        const int t = text.indexOf(QLatin1Char('\t'));
        if (t >= 0) {
            const QRect shortcut = visualRect(
                item->direction, r, edges(textRect.right() + 4, textRect.top(), r.right(), textRect.bottom()));
            painter->drawText(shortcut, flags, text.mid(t + 1));
            text = text.left(t);
        }
        QFont font = item->font;
        if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
            font.setWeight(kBold);
        painter->setFont(font);
        painter->drawText(visualText, flags, text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int h = r.height();
        const int dim = (h - 4) / 2;
        QStyleOptionMenuItem arrow(*item);
        arrow.rect =
            visualRect(item->direction, r, QRect(r.right() - dim - 3, r.top() + h / 2 - (h - 4) / 4, dim, dim));
        drawPrimitive(item->direction == Qt::RightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow,
                      painter, widget);
    }
}

void ModernStyle::drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!option)
        return;
    const QRect& r = option->rect;
    const bool highlighted = (option->state & State_Selected) && (option->state & State_Enabled);
    if (highlighted) {
        PainterStateSaver saver(painter, false);
        painter->setPen(option->palette.color(QPalette::Highlight));
        painter->setBrush(option->palette.brush(QPalette::Highlight));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), scaled(4), scaled(4));
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter->fillRect(r, option->palette.brush(QPalette::Window));
    }
    const auto* item = optionOf<QStyleOptionMenuItem>(option);
    if (!item)
        return;
    QStyleOptionMenuItem copy(*item);
    const int m = int(scaled(5));
    const bool active = highlighted || (item->state & (State_MouseOver | State_On | State_Sunken));
    painter->setPen(active ? color(TabSelectedTextColor) : item->palette.color(QPalette::Text));
    proxy()->drawItemText(painter, edges(r.left() + m, r.top(), r.right() - m, r.bottom()),
                          Qt::AlignLeft | Qt::AlignVCenter, copy.palette, true, copy.text, QPalette::NoRole);
    Q_UNUSED(widget);
}

} // namespace Style
} // namespace Zelto
