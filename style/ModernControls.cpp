// Modern skins: the control-element dispatch, push-button labels, tabs and
// the program's own control elements (tool palette, pop-up panel, colour
// button swatch, tab button).

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"
#include "style/StyleOptions.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

namespace Zelto {
namespace Style {

namespace {

constexpr int kBold = 75;
constexpr int kNormalWeight = 50;

enum class Side { North, South, West, East };

Side tabSide(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return Side::South;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return Side::West;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return Side::East;
    default:
        return Side::North;
    }
}

QPen cosmeticPen(const QColor& c)
{
    QPen pen(c, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

void drawShadow(QPainter* painter, const QRect& rect, int width, int offset, double opacity)
{
    const int reach = width + offset;
    const int inset = width / 2 + 2;
    auto stops = [opacity](QGradient& g) {
        g.setColorAt(0, QColor(0, 0, 0, qRound(255 * opacity)));
        g.setColorAt(0.2, QColor(0, 0, 0, qRound(255 * opacity * 0.9)));
        g.setColorAt(0.8, QColor(0, 0, 0, qRound(255 * opacity * 0.1)));
        g.setColorAt(1, QColor(0, 0, 0, 0));
    };
    const int right = rect.right() + 1, bottom = rect.bottom() + 1;
    PainterStateSaver saver(painter, true);
    painter->setPen(Qt::NoPen);
    QLinearGradient rightEdge(right, 0, right + reach, 0);
    stops(rightEdge);
    painter->fillRect(QRect(right, rect.top() + inset, reach, bottom - rect.top() - inset), rightEdge);
    QLinearGradient bottomEdge(0, bottom, 0, bottom + reach);
    stops(bottomEdge);
    painter->fillRect(QRect(rect.left() + inset, bottom, right - rect.left() - inset, reach), bottomEdge);
    QRadialGradient corner(QPointF(right, bottom), reach);
    stops(corner);
    painter->fillRect(QRect(right, bottom, reach, reach), corner);
}

void ModernStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const FakeEnabledScope fakeEnabled(option, widget);
    switch (unsigned(element)) {
    case CE_PushButtonLabel:
        drawPushButtonLabel(option, painter, widget);
        return;
    case CE_TabBarTab:
        drawTabBarTab(option, painter, widget);
        return;
    case CE_TabBarTabShape:
        drawTabBarTabShape(option, painter, widget);
        return;
    case CE_TabBarTabLabel:
        drawTabBarTabLabel(option, painter, widget);
        return;
    case CE_ToolPalettePanel:
        drawToolPalettePanel(option, painter, widget);
        return;
    case CE_PopupPanel:
        drawPopupPanel(painter, widget);
        return;
    case CE_ColorButtonSwatch:
        drawColorButtonSwatch(option, painter, widget);
        return;
    case CE_TabButton:
        drawTabButton(option, painter, widget);
        return;
    case CE_MenuItem:
        drawMenuItem(option, painter, widget);
        return;
    case CE_MenuBarItem:
        drawMenuBarItem(option, painter, widget);
        return;
    case CE_HeaderSection:
        drawHeaderSection(option, painter, widget);
        return;
    case CE_HeaderLabel:
        drawHeaderLabel(option, painter, widget);
        return;
    case CE_ScrollBarSlider:
        drawScrollBarSlider(option, painter, widget);
        return;
    case CE_ComboBoxLabel:
        drawComboBoxLabel(option, painter, widget);
        return;
    case CE_ItemViewItem:
        drawItemViewItem(option, painter, fakeEnabled.active() ? nullptr : widget);
        return;
    case CE_ShapedFrame:
        drawShapedFrame(option, painter, widget);
        return;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
        return;
    default:
        ZeltoStyle::drawControl(element, option, painter, widget);
    }
}

void ModernStyle::drawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = optionOf<QStyleOptionButton>(option);
    if (!button)
        return;
    QRect textRect = button->rect.adjusted(0, -1, 0, 0);
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (hasShape(widget, Shape::PushWrapText))
        flags |= Qt::TextWordWrap;
    if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
        flags |= Qt::TextHideMnemonic;
    const bool enabled = button->state & State_Enabled;
    const bool down = button->state & (State_On | State_Sunken);
    const QPoint shift(proxy()->pixelMetric(PM_ButtonShiftHorizontal, button, widget),
                       proxy()->pixelMetric(PM_ButtonShiftVertical, button, widget));
    if (!button->icon.isNull()) {
        const QIcon::Mode mode = !enabled                           ? QIcon::Disabled
                                 : (button->state & State_HasFocus) ? QIcon::Active
                                                                    : QIcon::Normal;
        const QPixmap pixmap = button->icon.pixmap(windowHandleOf(widget), button->iconSize, mode,
                                                   (button->state & State_On) ? QIcon::On : QIcon::Off);
        const int pw = int(pixmap.width() / pixmap.devicePixelRatioF());
        const int ph = int(pixmap.height() / pixmap.devicePixelRatioF());
        int labelWidth = pw;
        if (!button->text.isEmpty())
            labelWidth += button->fontMetrics.boundingRect(button->rect, flags, button->text).width() + 4;
        QRect iconRect(textRect.left() + (textRect.width() - labelWidth) / 2,
                       textRect.top() + (textRect.height() - ph) / 2, pw, ph);
        iconRect = visualRect(button->direction, textRect, iconRect);
        if (button->direction == Qt::RightToLeft)
            textRect.setRight(iconRect.left() - 4);
        else
            textRect.setLeft(iconRect.left() + iconRect.width() + 4);
        if (down)
            iconRect.translate(shift);
        painter->drawPixmap(QRectF(iconRect), pixmap, QRectF(pixmap.rect()));
        flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    if (down)
        textRect.translate(shift);
    if (button->features & QStyleOptionButton::HasMenu) {
        const int indicator = proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget);
        if (button->direction == Qt::LeftToRight)
            textRect.setRight(textRect.right() - indicator);
        else
            textRect.setLeft(textRect.left() + indicator);
    }
    const bool highlighted = enabled && (button->state & (State_MouseOver | State_On | State_Sunken));
    proxy()->drawItemText(painter, textRect, flags, button->palette, enabled, button->text,
                          highlighted ? QPalette::HighlightedText : QPalette::ButtonText);
}

void ModernStyle::drawTabBarTab(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionTab* tab = tabOption(option);
    if (!tab)
        return;
    if (!(tab->state & State_Selected)) {
        drawTabBarTabShape(tab, painter, widget);
        drawTabBarTabLabel(tab, painter, widget);
        return;
    }
    const QFont kept = painter->font();
    QFont bold = kept;
    bold.setWeight(kBold);
    painter->setFont(bold);
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        QStyleOptionTab copy(*tab);
        const int width = subElementRect(SE_TabBarTabText, tab, widget).width();
        copy.text = QFontMetrics(bold).elidedText(bar->tabText(bar->currentIndex()), bar->elideMode(), width,
                                                  Qt::TextShowMnemonic);
        drawTabBarTabShape(&copy, painter, widget);
        drawTabBarTabLabel(&copy, painter, widget);
    } else {
        drawTabBarTabShape(tab, painter, widget);
        drawTabBarTabLabel(tab, painter, widget);
    }
    painter->setFont(kept);
}

void ModernStyle::drawTabBarTabShape(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionTab* tab = tabOption(option);
    if (!tab)
        return;
    const QPalette& pal = tab->palette;
    const QColor highlight = color(TabLineHighlight, pal.color(QPalette::Dark));
    const QColor lineShadow = color(TabLineShadow, pal.color(QPalette::Light));
    const QColor shadow = color(TabShadow, pal.color(QPalette::Mid));
    QColor active = color(ActiveTabHeaderColor, pal.color(QPalette::Dark));
    if (widget && widget->property("ActiveTabColor").isValid())
        active = widget->property("ActiveTabColor").value<QColor>();

    PainterStateSaver saver(painter, false);
    painter->setClipRect(tab->rect);
    const Side side = tabSide(tab->shape);
    const int next = tab->position == QStyleOptionTab::End ? 0 : 1;
    const QRect& o = tab->rect;
    QRect r;
    switch (side) {
    case Side::North:
        r = edges(o.left(), o.top(), o.right() + next, o.bottom() - 1);
        break;
    case Side::South:
        r = edges(o.left(), o.top() + 1, o.right() + next, o.bottom());
        break;
    case Side::West:
        r = edges(o.left(), o.top(), o.right() - 1, o.bottom() + next);
        break;
    case Side::East:
        r = edges(o.left() + 1, o.top(), o.right(), o.bottom() + next);
        break;
    }
    const bool selected = tab->state & State_Selected;
    painter->setPen(selected ? highlight : lineShadow);
    painter->setBrush(selected ? active : shadow);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF rounded(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rounded, scaled(4), scaled(4));
    const double x = rounded.x(), y = rounded.y(), w = rounded.width(), h = rounded.height();
    switch (side) {
    case Side::North:
        path.addRect(x, y + h / 2, w, h / 2);
        break;
    case Side::South:
        path.addRect(x, y, w, h / 2);
        break;
    case Side::West:
        path.addRect(x + w / 2, y, w / 2, h);
        break;
    case Side::East:
        path.addRect(x, y, w / 2, h);
        break;
    }
    painter->drawPath(path.simplified());
    painter->setRenderHint(QPainter::Antialiasing, false);

    QLine base;
    switch (side) {
    case Side::North:
        base = QLine(r.left(), r.bottom(), r.right(), r.bottom());
        break;
    case Side::South:
        base = QLine(r.left(), r.top(), r.right(), r.top());
        break;
    case Side::West:
        base = QLine(r.right(), r.top(), r.right(), r.bottom());
        break;
    case Side::East:
        base = QLine(r.left(), r.top(), r.left(), r.bottom());
        break;
    }
    if (selected) {
        const bool horizontal = base.dy() == 0;
        base = horizontal ? QLine(base.x1() + 1, base.y1(), base.x2() - 1, base.y2())
                          : QLine(base.x1(), base.y1() + 1, base.x2(), base.y2() - 1);
    }
    painter->setPen(cosmeticPen(selected ? active : highlight));
    painter->drawLine(base);
}

void ModernStyle::drawTabBarTabLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionTab* tab = tabOption(option);
    if (!tab)
        return;
    QStyleOptionTab copy(*tab);
    const bool vertical = verticalTab(tab->shape);
    if (vertical) {
        painter->save();
        QTransform t;
        if (tabSide(tab->shape) == Side::East) {
            t.translate(tab->rect.right() + 1, tab->rect.top());
            t.rotate(90);
        } else {
            t.translate(tab->rect.left(), tab->rect.bottom() + 1);
            t.rotate(-90);
        }
        painter->setTransform(t, true);
    }
    if (parentProperty(widget, "rawDialogTabs"))
        copy.iconSize = QSize(int(scaled(32)), int(scaled(24)));
    QRect textRect = copy.rect, iconRect;
    tabLayout(&copy, widget, &textRect, &iconRect);
    const bool enabled = copy.state & State_Enabled;
    const bool selected = copy.state & State_Selected;
    if (!copy.icon.isNull()) {
        const QPixmap pixmap = copy.icon.pixmap(copy.iconSize, enabled ? QIcon::Normal : QIcon::Disabled,
                                                selected ? QIcon::On : QIcon::Off);
        painter->drawPixmap(iconRect.topLeft(), pixmap);
    }
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, &copy, widget))
        flags |= Qt::TextHideMnemonic;
    proxy()->drawItemText(painter, textRect.adjusted(0, -3, 0, 0), flags, copy.palette, enabled, copy.text,
                          selected ? QPalette::HighlightedText : QPalette::WindowText);
    if (vertical)
        painter->restore();
}

void ModernStyle::drawToolPalettePanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* palette = customOptionOf<ToolPaletteStyleOption>(option, SO_ToolPalette);
    if (!palette || !widget)
        return;
    PainterStateSaver saver(painter, false);
    const QColor panel = option->palette.color(QPalette::Active, QPalette::Window);
    painter->setPen(cosmeticPen(panel));
    const QRect cr = widget->contentsRect();
    QPainterPath path;
    path.addRoundedRect(QRectF(cr.left(), cr.top(), cr.width(), cr.height() - int(5 * scaleFactor())), 4, 4);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(path, QBrush(panel));
    painter->drawPath(path);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (!palette->showHandle)
        return;
    const QRect handle = subElementRect(SE_ToolBarHandle, option, widget);
    if (handle.left() > handle.right() || handle.top() > handle.bottom())
        return;
    // The caller's option is const: the handle is drawn from a copy.
    QStyleOption handleOption(*option);
    handleOption.rect = handle;
    drawPrimitive(PE_IndicatorToolBarHandle, &handleOption, painter, widget);
}

void ModernStyle::drawPopupPanel(QPainter* painter, const QWidget* widget) const
{
    if (!widget)
        return;
    PainterStateSaver saver(painter, false);
    const int W = widget->width(), H = widget->height();
    painter->setPen(cosmeticPen(customColor(WindowBorder)));
    painter->setBrush(customColor(WindowBase));
    painter->drawRect(QRect(0, 0, W - 5, H - 5));
    drawShadow(painter, QRect(0, 0, W - 4, H - 4), 4, 0, 0.3);
}

void ModernStyle::drawColorButtonSwatch(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* o = markedOptionOf<ColorButtonStyleOption>(option, QStyleOption::SO_ToolButton,
                                                           ColorButtonStyleOption::SwatchVersion);
    if (!o || !widget)
        return;
    const QRect& sw = o->swatchRect;
    const double x1 = sw.left(), y1 = sw.top();
    const double W = sw.width(), H = sw.height();
    const double s = scaleFactor();
    const double pw = qRound(s);
    const double R = 4 * s;
    const bool disabled = !widget->isEnabled();
    QBrush fill;
    if (disabled)
        fill = widget->palette().brush(QPalette::Window);
    else if (o->alpha == 0)
        fill = o->framedSwatch ? QBrush(o->checker) : QBrush(Qt::gray, Qt::DiagCrossPattern);
    else
        fill = QBrush(o->color);
    auto pen = [](const QColor& c, double width) {
        return QPen(QBrush(c), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    if (!o->framedSwatch) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(pen(disabled ? QColor(Qt::gray) : QColor(Qt::black), pw));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(x1 + pw / 2, y1 + pw / 2, W - pw, H - pw), R, R);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(x1 + pw / 2 + 2, y1 + pw / 2 + 2, W - pw - 4, H - pw - 4), R, R);
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
        const double d = 1.5 * pw;
        painter->setBrush(fill);
        painter->setPen(pen(widget->palette().color(QPalette::Active, QPalette::Mid), pw));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(QRectF(x1 + d, y1 + d, W - 2 * d, H - 2 * d), R, R);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const bool focused = o->state & State_HasFocus;
        const int width = focused ? 2 : int(pw);
        const double e = width / 2;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen(color(focused ? OnKeyBoardFocusColor : SpinBoxFrameColor), width));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(QRectF(x1 + e, y1 + e, W - 2 * e, H - 2 * e), R + width, R + width);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    if (o->animating) {
        const double a = 2 * pw + 0.5;
        const QRectF ants(x1 + a, y1 + a, W - 2 * a, H - 2 * a);
        const double radius = R - (0.5 * pw + 0.5);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(cosmeticPen(Qt::white));
        painter->drawRoundedRect(ants, radius, radius);
        QPen dash = o->dashPen;
        dash.setDashOffset(o->dashOffset);
        painter->setPen(dash);
        painter->drawRoundedRect(ants, radius, radius);
    }
}

void ModernStyle::drawTabButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* o = markedOptionOf<TabButtonStyleOption>(option, QStyleOption::SO_ToolButton,
                                                         TabButtonStyleOption::TabButtonVersion);
    if (!o || !widget)
        return;
    const QPalette& pal = widget->palette();
    painter->fillRect(o->rect, pal.color(QPalette::Window));
    const QColor line = color(TabLineHighlight, pal.color(QPalette::Dark));
    const bool antialias = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double s = scaleFactor();
    const double pw = qRound(s);
    QPen pen(QBrush(line), pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const double W = o->rect.width(), H = o->rect.height();
    const double h = 0.5 * pw, k = 1.5 * pw, B = H - h, E = W - k, r = 5 * s;
    if (o->checked || o->marked) {
        QPainterPath path;
        path.moveTo(h, B);
        path.lineTo(k, B);
        path.lineTo(k, r + h);
        path.arcTo(QRectF(k, h, 2 * r, 2 * r), 180, -90);
        path.lineTo(E - r, h);
        path.arcTo(QRectF(E - 2 * r, h, 2 * r, 2 * r), 90, -90);
        path.lineTo(E, B);
        path.lineTo(W - h, B);
        pen.setStyle(o->checked ? Qt::SolidLine : Qt::DashLine);
        painter->setPen(pen);
        painter->drawPath(path);
    }
    if (!o->checked) {
        pen.setStyle(Qt::SolidLine);
        painter->setPen(pen);
        painter->drawLine(QPointF(h, B), QPointF(W - h, B));
    }
    painter->setRenderHint(QPainter::Antialiasing, antialias);
    QFont font = o->font;
    font.setWeight(o->checked ? kBold : kNormalWeight);
    painter->setFont(font);
    QApplication::style()->drawItemText(painter, o->rect, Qt::AlignCenter, pal, o->enabled, o->text,
                                        QPalette::ButtonText);
}

} // namespace Style
} // namespace Zelto
