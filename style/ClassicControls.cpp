// The classic skin's control elements: dispatch, push buttons, tabs, menus,
// headers, tool boxes, combo labels, item views, progress bars, scroll-bar
// parts, shaped frames, tool bars, splitters and the size grip.

#include "style/ClassicTools.h"
#include "style/DrawingTools.h"
#include "style/ModernSupport.h"
#include "style/StyleBase.h"

#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextOption>
#include <qdrawutil.h>

namespace Zelto {
namespace Style {

namespace {

struct EntryColors {
    QColor border, alphaCorner, gradientStart, gradientStop;
};

EntryColors entryColors(const QStyleOption* option, const QWidget* widget)
{
    const QPalette& pal = option->palette;
    EntryColors c;
    c.border = pal.color(QPalette::Window).darker(178);
    const QColor back = widget ? pal.color(widget->backgroundRole()) : pal.color(QPalette::Window);
    c.alphaCorner = mergedColors(back, c.border, 50);
    c.gradientStart = pal.color(QPalette::Button).lighter(104);
    c.gradientStop = pal.color(QPalette::Button).darker(105);
    return c;
}

QRect inner(const QRect& r) { return edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1); }

bool triangular(QTabBar::Shape s)
{
    return s == QTabBar::TriangularNorth || s == QTabBar::TriangularSouth || s == QTabBar::TriangularWest ||
           s == QTabBar::TriangularEast;
}

int mnemonicFlags(const QStyle* style, const QStyleOption* option, const QWidget* widget)
{
    return style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? 0 : int(Qt::TextHideMnemonic);
}

} // namespace

void ZeltoStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (!option) {
        QCommonStyle::drawControl(element, option, painter, widget);
        return;
    }
    const FakeEnabledScope fakeEnabled(option, widget);
    const EntryColors colors = entryColors(option, widget);
    switch (element) {
    case CE_PushButtonBevel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const State mask = State_Enabled | State_Sunken | State_On | State_MouseOver;
            if ((button->features & QStyleOptionButton::Flat) &&
                (button->state & mask) == (State_Enabled | State_MouseOver)) {
                QColor fill = button->palette.color(QPalette::Button);
                fill.setAlphaF(0.4);
                painter->fillRect(inner(button->rect), fill);
            }
            QCommonStyle::drawControl(element, option, painter, widget);
        }
        return;
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            if (hasShape(widget, Shape::PushWrapText))
                drawWrappedButtonLabel(button, painter, widget);
            else
                QCommonStyle::drawControl(element, option, painter, widget);
        }
        return;
    case CE_TabBarTab:
        if (const auto* tab = tabOption(option)) {
            if (triangular(tab->shape) && (tab->state & State_Selected)) {
                PainterStateSaver saver(painter, true);
                QFont bold = painter->font();
                bold.setWeight(75);
                painter->setFont(bold);
                if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
                    QStyleOptionTab copy = *tab;
                    const int width = subElementRect(SE_TabBarTabText, tab, widget).width();
                    copy.text = QFontMetrics(bold).elidedText(bar->tabText(bar->currentIndex()), bar->elideMode(),
                                                              width, Qt::TextShowMnemonic);
                    drawControl(CE_TabBarTabShape, &copy, painter, widget);
                    drawControl(CE_TabBarTabLabel, &copy, painter, widget);
                } else {
                    drawControl(CE_TabBarTabShape, tab, painter, widget);
                    drawControl(CE_TabBarTabLabel, tab, painter, widget);
                }
            } else {
                drawControl(CE_TabBarTabShape, tab, painter, widget);
                drawControl(CE_TabBarTabLabel, tab, painter, widget);
            }
        }
        return;
    case CE_TabBarTabShape:
        if (const auto* tab = tabOption(option))
            drawTriangularTabShape(tab, painter, widget);
        return;
    case CE_TabBarTabLabel:
        if (const auto* tab = tabOption(option))
            drawTabLabel(tab, painter, widget);
        return;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            drawClassicMenuItem(item, painter, widget);
        return;
    case CE_MenuBarItem: {
        const QPalette& pal = option->palette;
        const QRect& r = option->rect;
        if ((option->state & State_Selected) && (option->state & State_Enabled)) {
            PainterStateSaver saver(painter, false);
            const bool pressed = option->state & (State_Sunken | State_On);
            painter->setPen(colors.border);
            painter->setBrush(pal.color(QPalette::Window));
            painter->drawRect(inner(r));
            painter->setPen(pressed ? pal.color(QPalette::Button).darker(118) : colors.gradientStart);
            painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
            painter->drawLine(r.left() + 1, r.top() + 2, r.left() + 1, r.bottom() - 2);
            painter->setPen(pressed ? pal.color(QPalette::Button).darker(114) : colors.gradientStop.darker(102));
            painter->drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            painter->drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 2);
        } else {
            painter->fillRect(r, pal.brush(QPalette::Window));
        }
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem copy = *item;
            QCommonStyle::drawControl(element, &copy, painter, widget);
        }
        return;
    }
    case CE_MenuBarEmptyArea:
        if (widget && qobject_cast<const QMainWindow*>(widget->parentWidget())) {
            PainterStateSaver saver(painter, false);
            painter->fillRect(option->rect, option->palette.brush(QPalette::Window));
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        }
        return;
    case CE_HeaderSection:
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            const QPalette& pal = header->palette;
            const bool down = (header->state & State_Enabled) && (header->state & State_Sunken);
            const QColor fill = down ? pal.color(QPalette::Window).darker(110) : colors.gradientStart;
            const QColor innerPen = down ? pal.color(QPalette::Window).darker(114) : colors.gradientStart;
            const bool vertical = header->orientation == Qt::Vertical;
            const int off = !vertical && header->position != QStyleOptionHeader::OnlyOneSection ? 1 : 0;
            const QRect& r = header->rect;
            PainterStateSaver saver(painter, false);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(colors.border);
            painter->drawRect(edges(r.left() - off, r.top() - (vertical ? 1 : 0), r.right() - 1, r.bottom() - 1));
            painter->setPen(innerPen);
            painter->setBrush(fill);
            painter->drawRect(edges(r.left() + 1 - off, r.top() + (vertical ? 0 : 1), r.right() - 2, r.bottom() - 2));
        }
        return;
    case CE_ToolBoxTabShape:
        if (const auto* box = optionOf<QStyleOptionToolBox>(option, 2)) {
            const QRect& r = box->rect;
            const int w = r.width();
            const int diag = r.height() - 2;
            const bool rtl = box->direction == Qt::RightToLeft;
            const QPoint rightMost = rtl ? QPoint(r.left(), r.bottom() - 2) : QPoint(r.right(), r.bottom() - 2);
            const QPoint rightEdge =
                rtl ? QPoint(r.left() + w / 10, r.bottom() - 2) : QPoint(r.right() - w / 10, r.bottom() - 2);
            const QPoint leftEdge =
                rtl ? QPoint(r.left() + w / 10 + diag, r.top()) : QPoint(r.right() - w / 10 - diag, r.top());
            const QPoint leftMost = rtl ? QPoint(r.right(), r.top()) : QPoint(r.left(), r.top());
            const QPoint leftOne = rtl ? QPoint(1, 0) : QPoint(-1, 0);
            PainterStateSaver saver(painter, false);
            const QColor pens[2] = {colors.border, box->palette.color(QPalette::Base)};
            for (int i = 0; i < 2; ++i) {
                const QPoint down(0, i);
                painter->setPen(pens[i]);
                painter->drawLine(rightMost + down, rightEdge + down);
                painter->drawLine(rightEdge + leftOne + down, leftEdge + down);
                painter->drawLine(leftEdge + leftOne + down, leftMost + down);
            }
        }
        return;
    case CE_ComboBoxLabel:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            drawClassicComboLabel(combo, painter, widget);
        return;
    case CE_ItemViewItem: {
        const QWidget* target = fakeEnabled.active() ? nullptr : widget;
        const auto* view = optionOf<QStyleOptionViewItem>(option, 4);
        if (view && !view->icon.isNull()) {
            // Selected rows show their icons untinted.
            QStyleOptionViewItem copy = *view;
            for (const QSize& size : view->icon.availableSizes(QIcon::Normal, QIcon::Off))
                copy.icon.addPixmap(view->icon.pixmap(size, QIcon::Normal, QIcon::Off), QIcon::Selected, QIcon::Off);
            QCommonStyle::drawControl(element, &copy, painter, target);
        } else {
            QCommonStyle::drawControl(element, option, painter, target);
        }
        return;
    }
    case CE_ProgressBarGroove:
        if (optionOf<QStyleOptionProgressBar>(option, 2)) {
            PainterStateSaver saver(painter, false);
            const QPalette& pal = option->palette;
            painter->setPen(mergedColors(pal.color(QPalette::Active, QPalette::Midlight),
                                         pal.color(QPalette::Active, QPalette::Window), 75));
            painter->setBrush(customColor(ProgressBarBackground, pal.color(QPalette::Active, QPalette::Button)));
            painter->drawRect(inner(option->rect));
        }
        return;
    case CE_ProgressBarContents:
        if (const auto* bar = optionOf<QStyleOptionProgressBar>(option, 2))
            drawProgressContents(bar, painter);
        return;
    case CE_ProgressBarLabel:
        if (const auto* bar = optionOf<QStyleOptionProgressBar>(option, 2))
            drawProgressLabel(bar, painter);
        return;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            drawScrollBarButton(element, bar, painter, widget);
        return;
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            PainterStateSaver saver(painter, false);
            QRect r = bar->rect;
            if (bar->orientation == Qt::Horizontal)
                r.adjust(-1, 0, 0, -1);
            else
                r.adjust(0, -1, -1, 0);
            painter->setPen(bar->palette.color(QPalette::Active, QPalette::Midlight));
            painter->setBrush(bar->palette.color(QPalette::Window));
            painter->setClipRect(bar->rect);
            painter->drawRect(r);
        }
        return;
    case CE_ScrollBarSlider:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            drawScrollBarSliderClassic(bar, painter, widget);
        return;
    case CE_ShapedFrame:
        if (const auto* frame = optionOf<QStyleOptionFrame>(option, 3))
            drawClassicShapedFrame(frame, painter, widget);
        return;
    case CE_ToolBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option))
            drawClassicToolBar(bar, painter, widget, colors.alphaCorner);
        return;
    case CE_Splitter: {
        const QRect& r = option->rect;
        if ((option->state & State_MouseOver) && (option->state & State_Enabled))
            painter->fillRect(r, color(Splitter1, QColor(255, 255, 255, 128)));
        const int w = r.width();
        const int h = r.height();
        if (!(option->state & State_Horizontal)) {
            drawToolbarHandle(painter, option,
                              QRect((r.left() + r.right()) / 2 - w / 6, r.top() + (r.bottom() - r.top() - 1) / 2,
                                    w / 3, 3),
                              Qt::Vertical, widget);
        } else {
            drawToolbarHandle(painter, option,
                              QRect(r.left() + (r.right() - r.left() - 1) / 2, (r.top() + r.bottom()) / 2 - h / 6, 3,
                                    h / 3),
                              Qt::Horizontal, widget);
        }
        return;
    }
    case CE_SizeGrip: {
        const State st = option->state;
        const char* name = !(st & State_Enabled)  ? "skin/statusbar-resizeico-disabled.svg"
                           : (st & State_Sunken)   ? "skin/statusbar-resizeico-clicked.svg"
                           : (st & State_MouseOver) ? "skin/statusbar-resizeico-hover.svg"
                                                    : "skin/statusbar-resizeico.png";
        QPixmap grip;
        if (loadIcon(name, grip))
            painter->drawPixmap(option->rect.left(), option->rect.top() - 5, grip);
        return;
    }
    default:
        break;
    }
    const int n = int(element) - int(CE_CustomBase);
    if (n >= 1 && n <= 6) {
        drawCustomControl(n, option, painter, widget);
        return;
    }
    QCommonStyle::drawControl(element, option, painter, widget);
}

void ZeltoStyle::drawWrappedButtonLabel(const QStyleOptionButton* button, QPainter* painter,
                                        const QWidget* widget) const
{
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextWordWrap |
                mnemonicFlags(proxy(), button, widget);
    QRect textRect = button->rect;
    const bool shifted = button->state & (State_On | State_Sunken);
    const QPoint shift(pixelMetric(PM_ButtonShiftHorizontal, button, widget),
                       pixelMetric(PM_ButtonShiftVertical, button, widget));
    if (!button->icon.isNull()) {
        const QIcon::Mode mode = !(button->state & State_Enabled) ? QIcon::Disabled
                                 : (button->state & State_HasFocus) ? QIcon::Active
                                                                    : QIcon::Normal;
        const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button->icon.pixmap(windowHandleOf(widget), button->iconSize, mode, state);
        const double ratio = pixmap.devicePixelRatio();
        const int pw = int(pixmap.width() / ratio);
        const int ph = int(pixmap.height() / ratio);
        int labelWidth = pw;
        if (!button->text.isEmpty())
            labelWidth += button->fontMetrics.boundingRect(button->rect, flags, button->text).width() + 4;
        QRect iconRect(button->rect.left() + (button->rect.width() - labelWidth) / 2,
                       button->rect.top() + (button->rect.height() - ph) / 2, pw, ph);
        iconRect = visualRect(button->direction, button->rect, iconRect);
        if (button->direction == Qt::RightToLeft)
            textRect.setRight(iconRect.left() - 4);
        else
            textRect.setLeft(iconRect.right() + 5);
        if (shifted)
            iconRect.translate(shift);
        painter->drawPixmap(iconRect, pixmap);
        flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    if (shifted)
        textRect.translate(shift);
    if (button->features & QStyleOptionButton::HasMenu) {
        const int indicator = pixelMetric(PM_MenuButtonIndicator, button, widget);
        if (button->direction == Qt::LeftToRight)
            textRect.setRight(textRect.right() - indicator);
        else
            textRect.setLeft(textRect.left() + indicator);
    }
    proxy()->drawItemText(painter, textRect, flags, button->palette, button->state & State_Enabled, button->text,
                          QPalette::ButtonText);
}

void ZeltoStyle::drawTriangularTabShape(const QStyleOptionTab* tab, QPainter* painter, const QWidget* widget) const
{
    if (!triangular(tab->shape))
        return;
    const QPalette& pal = tab->palette;
    const QColor lineA = color(TabLineHighlight, pal.color(QPalette::Dark));
    const QColor lineB = color(TabLineShadow, pal.color(QPalette::Light));
    const QColor shade = color(TabShadow, pal.color(QPalette::Mid));
    const QVariant activeProperty = widget ? widget->property("ActiveTabColor") : QVariant();
    const QColor activeFill = activeProperty.isValid() ? activeProperty.value<QColor>() : pal.color(QPalette::Window);
    QRect r = tab->rect;
    const QTabWidget* tabWidget = qobject_cast<const QTabWidget*>(widget);
    if (!tabWidget && widget)
        tabWidget = qobject_cast<const QTabWidget*>(widget->parentWidget());
    if (tabWidget) {
        const QMargins m = tabWidget->contentsMargins();
        if (tab->position == QStyleOptionTab::Beginning || tab->position == QStyleOptionTab::OnlyOneTab)
            r.setLeft(r.left() + m.left());
        r.setTop(r.top() + m.top());
    }
    PainterStateSaver saver(painter, false);
    if (tab->shape == QTabBar::TriangularNorth)
        r.setBottom(r.bottom() - 1);
    painter->setClipRect(r);
    QRect f = r;
    switch (tab->shape) {
    case QTabBar::TriangularNorth: {
        const QString shape = shapeOf(widget);
        const bool first = tab->position == QStyleOptionTab::Beginning || tab->position == QStyleOptionTab::OnlyOneTab;
        if (first && (shape == QLatin1String(Shape::BorderOver) || shape == QLatin1String(Shape::BorderNone))) {
            r.setLeft(r.left() - 1);
            f = edges(r.left(), r.top(), r.right() - 1, r.bottom());
        } else {
            f.adjust(0, 0, -1, 0);
        }
        break;
    }
    case QTabBar::TriangularSouth:
        f.adjust(0, -1, -1, -1);
        break;
    case QTabBar::TriangularWest:
        f.adjust(0, 0, 0, -1);
        break;
    default:
        f.adjust(-1, 0, -1, -1);
        break;
    }
    if (tab->state & State_Selected) {
        painter->setPen(lineA);
        painter->setBrush(activeFill);
        painter->drawRect(f);
        return;
    }
    painter->setPen(lineB);
    painter->setBrush(shade);
    painter->drawRect(f);
    painter->setPen(lineA);
    switch (tab->shape) {
    case QTabBar::TriangularNorth:
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        break;
    case QTabBar::TriangularSouth:
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
        break;
    case QTabBar::TriangularWest:
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        break;
    default:
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
        break;
    }
}

void ZeltoStyle::drawTabLabel(const QStyleOptionTab* option, QPainter* painter, const QWidget* widget) const
{
    QStyleOptionTab tab = *option;
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | mnemonicFlags(proxy(), option, widget);
    const bool vertical = verticalTab(tab.shape);
    PainterStateSaver saver(painter, true);
    if (vertical) {
        const QRect& r = tab.rect;
        QTransform m;
        if (tab.shape == QTabBar::RoundedEast || tab.shape == QTabBar::TriangularEast) {
            m.translate(r.right() + 1, r.top());
            m.rotate(90);
        } else {
            m.translate(r.left(), r.bottom() + 1);
            m.rotate(-90);
        }
        painter->setTransform(m, true);
    }
    QRect textRect;
    QRect iconRect;
    tabLayout(this, &tab, widget, &textRect, &iconRect);
    const bool enabled = tab.state & State_Enabled;
    if (!tab.icon.isNull()) {
        const QPixmap pixmap = tab.icon.pixmap(tab.iconSize, enabled ? QIcon::Normal : QIcon::Disabled,
                                               (tab.state & State_Selected) ? QIcon::On : QIcon::Off);
        painter->drawPixmap(iconRect.topLeft(), pixmap);
    }
    proxy()->drawItemText(painter, textRect, flags, tab.palette, enabled, tab.text, QPalette::WindowText);
}

void ZeltoStyle::drawClassicMenuItem(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const
{
    PainterStateSaver saver(painter, false);
    const double s = uiScale();
    const QPalette& pal = item->palette;
    const QRect& r = item->rect;
    const bool enabled = item->state & State_Enabled;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(r, pal.color(QPalette::Window).lighter(103));
        const int m = int(5 * s);
        int tw = 0;
        if (!item->text.isEmpty()) {
            painter->setFont(item->font);
            drawItemText(painter, edges(r.left() + m, r.top(), r.right() - m, r.bottom()), Qt::AlignLeft | Qt::AlignVCenter,
                         pal, enabled, item->text, QPalette::Text);
            tw = item->fontMetrics.horizontalAdvance(item->text) + m;
        }
        const bool rtl = item->direction == Qt::RightToLeft;
        painter->setPen(mergedColors(pal.color(QPalette::Disabled, QPalette::Window),
                                     pal.color(QPalette::Disabled, QPalette::WindowText), 50));
        const int y = (r.top() + r.bottom()) / 2;
        painter->drawLine(r.left() + m + (rtl ? 0 : tw), y, r.right() - (m + (rtl ? tw : 0)), y);
        return;
    }
    const bool toolLike = isIconMenu(widget);
    const bool active = enabled && (item->state & State_Selected);
    painter->fillRect(r, active ? color(MenuItemHighlight, pal.color(QPalette::Dark))
                                : pal.color(QPalette::Window).lighter(103));
    const int small = pixelMetric(PM_SmallIconSize, item, widget);
    const int checkcol = toolLike ? qMax(item->maxIconWidth - int(4 * s), small) : qMax(int(14 * s), item->maxIconWidth);
    const QRect vCheckRect =
        visualRect(item->direction, r, edges(r.left(), r.top(), r.left() + checkcol - 1, r.bottom()));
    const bool checkable = item->checkType != QStyleOptionMenuItem::NotCheckable;
    if (checkable) {
        if (item->icon.isNull()) {
            const int n = int(12 * s + 1) - 1;
            const int cy = (r.top() + r.bottom()) / 2;
            QStyleOptionMenuItem copy = *item;
            copy.rect = visualRect(item->direction, r, QRect(int(r.left() + 2 * s), int(cy - 6 * s), n + 1, n + 1));
            if (active)
                copy.state |= State_MouseOver;
            drawPrimitive(PE_IndicatorMenuCheckMark, &copy, painter, widget);
        } else if (item->checked) {
            PainterStateSaver boxSaver(painter, false);
            const int b = toolLike ? qMax(item->maxIconWidth - int(4 * s), small) : item->maxIconWidth;
            const QRect box =
                visualRect(item->direction, r, QRect(r.left(), r.top() + (r.height() - b) / 2, b, b)).intersected(r);
            const QColor c = color(ToolButtonHighlight, pal.color(QPalette::Dark));
            QColor fill = mergedColors(pal.color(QPalette::Window), c, 85);
            fill.setAlphaF((item->state & State_Selected) ? 0.5 : 1.0);
            painter->setBrush(fill);
            painter->setPen(mergedColors(pal.color(QPalette::Window), c, 40));
            const int t = int(s);
            painter->drawRect(box.adjusted(t, t, -t, -t));
        }
    }
    if (!item->icon.isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled
                                 : (item->state & State_Selected) ? QIcon::Active
                                                                  : QIcon::Normal;
        const QPixmap pixmap =
            item->icon.pixmap(QSize(small, small), mode, checkable && item->checked ? QIcon::On : QIcon::Off);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::NoBrush);
        const int pw = pixmap.width();
        const int ph = pixmap.height();
        painter->drawPixmap((vCheckRect.left() + vCheckRect.right()) / 2 - (pw - 1) / 2,
                            (vCheckRect.top() + vCheckRect.bottom()) / 2 - (ph - 1) / 2, pixmap);
    }
    painter->setPen(active ? pal.color(QPalette::HighlightedText) : pal.brush(QPalette::ButtonText).color());
    if (!item->text.isEmpty()) {
        PainterStateSaver textSaver(painter, true);
        const QRect textRect = visualRect(
            item->direction, r,
            edges(r.left() + int(3 * s + checkcol), r.top() + int(2 * s), r.right() - item->tabWidth - int(15 * s) + 1,
                  r.bottom() - int(2 * s)));
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!styleHint(SH_UnderlineShortcut, item, widget))
            flags |= Qt::TextHideMnemonic;
        QString text = item->text;
        const int tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            const QRect shortcut = visualRect(item->direction, r,
                                              edges(textRect.right(), textRect.top(), r.right(), textRect.bottom()));
            painter->drawText(shortcut, flags, text.mid(tab + 1));
            text = text.left(tab);
        }
        QFont font = item->font;
        if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
            font.setWeight(75);
        painter->setFont(font);
        painter->drawText(textRect, flags, text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int h = r.bottom() - r.top();
        const int dim = (h - 3) / 2;
        const int y = r.top() + (h + 1) / 2 - (h - 3) / 4;
        QStyleOptionMenuItem copy = *item;
        copy.rect = visualRect(item->direction, r, edges(r.right() - dim - 3, y, r.right() - 4, y + dim - 1));
        drawPrimitive(item->direction == Qt::RightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &copy,
                      painter, widget);
    }
}

void ZeltoStyle::drawClassicComboLabel(const QStyleOptionComboBox* combo, QPainter* painter,
                                       const QWidget* widget) const
{
    PainterStateSaver saver(painter, false);
    QRect edit = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    painter->setClipRect(edit);
    const bool enabled = combo->state & State_Enabled;
    if (!combo->currentIcon.isNull()) {
        const QPixmap pixmap =
            combo->currentIcon.pixmap(combo->iconSize, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        const int w = combo->iconSize.width() + 4;
        const QRect iconRect =
            alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter, QSize(w, edit.height()), edit);
        if (combo->editable)
            painter->fillRect(iconRect, combo->palette.brush(QPalette::Base));
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        edit.translate(combo->direction == Qt::RightToLeft ? -w : w, 0);
    }
    if (!combo->currentText.isEmpty() && !combo->editable)
        proxy()->drawItemText(painter, edit.adjusted(1, 0, -1, 0),
                              visualAlignment(combo->direction, Qt::AlignLeft | Qt::AlignVCenter), combo->palette,
                              enabled, combo->currentText, QPalette::NoRole);
}

void ZeltoStyle::drawProgressContents(const QStyleOptionProgressBar* bar, QPainter* painter) const
{
    const bool busy = bar->minimum == 0 && bar->maximum == 0;
    if (!busy && bar->progress == -1)
        return;
    // An empty range that is not the busy bar has nothing to divide by.
    if (!busy && bar->maximum == bar->minimum)
        return;
    PainterStateSaver saver(painter, true);
    const bool vertical = bar->orientation == Qt::Vertical;
    const bool flip = bar->invertedAppearance != (vertical || bar->direction == Qt::RightToLeft);
    QRect r = bar->rect;
    const int w = r.width();
    const int h = r.height();
    QTransform m;
    if (vertical) {
        if (flip) {
            m.translate(0, h);
            m.rotate(-90);
        } else {
            m.translate(w, 0);
            m.rotate(90);
        }
        painter->setTransform(m, true);
        r = QRect(r.left(), r.top(), h, w);
    } else if (flip) {
        m.translate(w, h);
        m.rotate(180);
        painter->setTransform(m, true);
    }
    const int mg = int(uiScale());
    const int avail = qMax(0, r.width() - 2 * mg - 2);
    int start = r.left() + mg + 1;
    qint64 length;
    if (busy) {
        const int chunk = pixelMetric(customMetric(27), bar, nullptr);
        length = chunk;
        const int period = avail + chunk;
        start = r.left() + mg + 1 - chunk + (period > 0 ? animateStep() % period : 0);
    } else {
        length = (qint64(bar->progress) - bar->minimum) * avail / (qint64(bar->maximum) - bar->minimum);
    }
    if (length <= 0)
        return;
    const QRect area = edges(start, r.top() + mg + 1, int(start + length - 1), r.bottom() - mg - 1);
    painter->setPen(Qt::NoPen);
    painter->setBrush(customColor(ProgressBarItem, Qt::gray));
    painter->setClipRect(area);
    const int side = r.height() - 2 * mg - 2;
    if (side + mg <= 0)
        return;
    for (qint64 i = 0; i * (side + mg) < length; ++i)
        painter->drawRect(QRect(int(start + i * (side + mg)), r.top() + mg + 1, side, side));
}

void ZeltoStyle::drawProgressLabel(const QStyleOptionProgressBar* bar, QPainter* painter) const
{
    if (bar->minimum == 0 && bar->maximum == 0)
        return;
    PainterStateSaver saver(painter, true);
    const QColor text = bar->palette.color(QPalette::Text);
    const QColor bright = bar->palette.color(QPalette::BrightText);
    QFont font;
    font.setWeight(75);
    painter->setFont(font);
    painter->setPen(text);
    const bool vertical = bar->orientation == Qt::Vertical;
    QRect r = bar->rect;
    if (vertical) {
        QTransform m;
        if (bar->bottomToTop) {
            m.translate(0, r.height());
            m.rotate(-90);
        } else {
            m.translate(r.width(), 0);
            m.rotate(90);
        }
        painter->setTransform(m, true);
        r = QRect(r.left(), r.top(), r.height(), r.width());
    }
    const int pos =
        int((double(bar->progress) - bar->minimum) / qMax(1.0, double(bar->maximum) - bar->minimum) * r.width());
    const bool rtl = bar->direction == Qt::RightToLeft;
    const bool flip = vertical ? bar->invertedAppearance == bar->bottomToTop
                               : (rtl && !bar->invertedAppearance) || (!rtl && bar->invertedAppearance);
    QRect part;
    QColor second;
    if (!flip) {
        if (pos >= 0 && pos <= r.width()) {
            painter->setPen(text);
            part = QRect(r.left(), r.top(), pos, r.height());
            second = bright;
        } else {
            painter->setPen(pos < 0 ? text : bright);
        }
    } else {
        const int ind = r.width() - pos;
        if (ind >= 0 && pos >= 0) {
            painter->setPen(bright);
            part = QRect(r.left(), r.top(), ind, r.height());
            second = text;
        } else {
            painter->setPen(pos < 0 ? text : bright);
        }
    }
    const QTextOption options(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);
    painter->drawText(QRectF(r), bar->text, options);
    if (!part.isNull() && part.isValid()) {
        painter->setPen(second);
        painter->setClipRect(part, Qt::IntersectClip);
        painter->drawText(QRectF(r), bar->text, options);
    }
}

void ZeltoStyle::drawScrollBarButton(ControlElement element, const QStyleOptionSlider* bar, QPainter* painter,
                                     const QWidget* widget) const
{
    PainterStateSaver saver(painter, false);
    const bool rtl = bar->direction == Qt::RightToLeft;
    const bool startButton = (element == CE_ScrollBarSubLine) != rtl;
    const QString shape = shapeOf(widget);
    const int over = shape == QLatin1String(Shape::ScrollOver) ? 1 : 0;
    const QPalette& pal = bar->palette;
    QColor arrow = color(SliderArrow, pal.color(QPalette::BrightText));
    if ((bar->state & State_MouseOver) && (bar->state & State_Enabled))
        arrow = arrow.lighter((bar->state & (State_Sunken | State_On)) ? 120 : 110);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect& o = bar->rect;
    QRect r;
    if (startButton)
        r = horizontal ? edges(o.left(), o.top(), o.right(), o.bottom() - 1)
                       : edges(o.left(), o.top(), o.right() - 1, o.bottom());
    else
        r = horizontal ? edges(o.left() - 1, o.top(), o.right() - 1 - over, o.bottom() - 1)
                       : edges(o.left(), o.top() - 1, o.right() - 1, o.bottom() - 1 - over);
    if (!startButton && over) {
        painter->setPen(QPen(pal.brush(QPalette::Window), 1.0));
        if (horizontal)
            painter->drawLine(o.right(), o.top(), o.right(), o.bottom());
        else
            painter->drawLine(o.left(), o.bottom(), o.right(), o.bottom());
    }
    painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
    painter->setBrush(pal.brush(QPalette::Window));
    painter->setClipRect(o);
    painter->drawRect(r);
    const double s = uiScale();
    const bool mini = shape == QLatin1String(Shape::ScrollMini);
    const int offset = int((mini ? 1.0 : 2.0) * s);
    const double k = mini ? 2.0 : shape == QLatin1String(Shape::ScrollMidi) ? 3.0 : 4.0;
    const int rows = int(k * s);
    ArrowDirection direction = horizontal ? (startButton ? ArrowLeft : ArrowRight) : (startButton ? ArrowUp : ArrowDown);
    painter->setPen(arrow);
    drawLineArrow(painter, QPoint((o.left() + o.right()) / 2, (o.top() + o.bottom()) / 2), rows, offset, direction);
}

void ZeltoStyle::drawScrollBarSliderClassic(const QStyleOptionSlider* bar, QPainter* painter,
                                            const QWidget* widget) const
{
    const QRect& o = bar->rect;
    if (o.right() < o.left() || o.bottom() < o.top())
        return;
    PainterStateSaver saver(painter, false);
    const QPalette& pal = bar->palette;
    QColor fill = pal.color(QPalette::Button);
    if (bar->state & State_MouseOver)
        fill = fill.lighter((bar->state & (State_Sunken | State_On)) ? 120 : 110);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect r = horizontal ? edges(o.left(), o.top() + 1, o.right() - 1, o.bottom() - 2)
                               : edges(o.left() + 1, o.top(), o.right() - 2, o.bottom() - 1);
    const QString shape = shapeOf(widget);
    const int k = shape == QLatin1String(Shape::ScrollMini) ? 0 : shape == QLatin1String(Shape::ScrollMidi) ? 1 : 2;
    const double s = uiScale();
    const int gap = int(k * s);
    const int sp = int(2 * s);
    painter->setPen(color(SliderFrame, pal.color(QPalette::Active, QPalette::Mid)));
    painter->setBrush(fill);
    painter->drawRect(r);
    painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
    drawGripLines(painter, r, horizontal, sp, gap);
}

void ZeltoStyle::drawClassicShapedFrame(const QStyleOptionFrame* frame, QPainter* painter,
                                        const QWidget* widget) const
{
    int lw = frame->lineWidth;
    int mlw = frame->midLineWidth;
    if (!boolProperty(widget, "IgnoreScale")) {
        lw = qRound(lw * uiScale());
        mlw = qRound(mlw * uiScale());
    }
    const QColor frameColor = frame->palette.color(QPalette::Active, QPalette::Midlight);
    const bool shadow = frame->state & (State_Raised | State_Sunken);
    const bool sunken = frame->state & State_Sunken;
    const QRect& r = frame->rect;
    switch (frame->frameShape) {
    case QFrame::Box:
        if (shadow)
            qDrawShadeRect(painter, r, frame->palette, sunken, lw, mlw);
        else
            qDrawPlainRect(painter, r, frameColor, lw);
        return;
    case QFrame::Panel:
        if (shadow)
            qDrawShadePanel(painter, r, frame->palette, sunken, lw);
        else
            qDrawPlainRect(painter, r, frameColor, lw);
        return;
    case QFrame::WinPanel:
        if (shadow)
            qDrawWinPanel(painter, r, frame->palette, sunken);
        else
            qDrawPlainRect(painter, r, frameColor, lw);
        return;
    case QFrame::HLine:
    case QFrame::VLine: {
        QPoint p1, p2;
        if (frame->frameShape == QFrame::HLine) {
            p1 = QPoint(r.left(), r.top() + r.height() / 2);
            p2 = QPoint(r.right() + 1, p1.y());
        } else {
            p1 = QPoint(r.left() + r.width() / 2, r.top());
            p2 = QPoint(p1.x(), r.bottom() + 1);
        }
        if (shadow) {
            qDrawShadeLine(painter, p1, p2, frame->palette, sunken, lw, mlw);
        } else {
            const QPen saved = painter->pen();
            painter->setPen(QPen(QBrush(frameColor), lw));
            painter->drawLine(p1, p2);
            painter->setPen(saved);
        }
        return;
    }
    case QFrame::StyledPanel:
        if (widget)
            widget->style()->drawPrimitive(PE_Frame, frame, painter, widget);
        else
            proxy()->drawPrimitive(PE_Frame, frame, painter, widget);
        return;
    default:
        return;
    }
}

void ZeltoStyle::drawClassicToolBar(const QStyleOptionToolBar* bar, QPainter* painter, const QWidget* widget,
                                    const QColor& alphaCorner) const
{
    const QString shape = shapeOf(widget);
    if (shape == QLatin1String(Shape::TopBar) || bar->lineWidth == 0)
        return;
    const QPalette& pal = bar->palette;
    const QRect& o = bar->rect;
    if (shape == QLatin1String(Shape::ToolBar)) {
        PainterStateSaver saver(painter, true);
        painter->setClipRect(o);
        QRect r = o;
        switch (bar->toolBarArea) {
        case Qt::LeftToolBarArea:
        case Qt::RightToolBarArea:
            r.adjust(0, -1, -1, 0);
            break;
        case Qt::TopToolBarArea:
            r.adjust(0, -1, -1, -1);
            break;
        case Qt::BottomToolBarArea:
            r.adjust(0, 0, -1, 0);
            break;
        default:
            break;
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pal.color(QPalette::Dark));
        painter->drawRect(r);
        r.adjust(1, 1, -1, -1);
        painter->setPen(pal.color(QPalette::Light));
        painter->drawRect(r);
        return;
    }
    const QColor dark = alphaCorner;
    const QColor light = pal.color(QPalette::Window).lighter(104);
    const QPen saved = painter->pen();
    const auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        painter->setPen(c);
        painter->drawLine(x1, y1, x2, y2);
    };
    const auto pos = bar->positionOfLine;
    using P = QStyleOptionToolBar;
    const int l = o.left(), t = o.top(), rt = o.right(), b = o.bottom();
    switch (bar->toolBarArea) {
    case Qt::TopToolBarArea:
        if (pos == P::End || pos == P::OnlyOne) {
            line(light, l, b, rt, b);
            line(dark, l, b - 1, rt, b - 1);
        } else {
            line(dark, l, b, rt, b);
        }
        line(light, l, t, rt, t);
        break;
    case Qt::BottomToolBarArea:
        if (pos == P::Middle || pos == P::End)
            line(dark, l, b, rt, b);
        if (pos == P::OnlyOne || pos == P::Beginning) {
            line(dark, l, b - 1, rt, b - 1);
            line(light, l, b, rt, b);
        }
        if (pos == P::End) {
            line(dark, l, t, rt, t);
            line(light, l, t + 1, rt, t + 1);
        } else {
            line(light, l, t, rt, t);
        }
        break;
    case Qt::RightToolBarArea:
        if (pos == P::Middle || pos == P::End)
            line(dark, rt, t, rt, b);
        if (pos == P::End || pos == P::OnlyOne) {
            line(dark, l, t, l, b);
            line(light, l + 1, t, l + 1, b);
        } else {
            line(light, l, t, l, b);
        }
        break;
    case Qt::LeftToolBarArea:
        if (pos == P::Middle || pos == P::End)
            line(light, l, t, l, b);
        if (pos == P::End) {
            line(dark, rt - 1, t, rt - 1, b);
            line(light, rt, t, rt, b);
        } else {
            line(dark, rt, t, rt, b);
        }
        break;
    default:
        break;
    }
    painter->setPen(saved);
}

} // namespace Style
} // namespace Zelto
