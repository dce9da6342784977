// Modern skins: spin boxes, combo boxes, scroll bars, sliders and tool
// buttons, with the keyboard-focus frame and the glow of text buttons.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"
#include "style/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace Zelto {
namespace Style {

namespace {

constexpr int kGlowThreshold = 21;

// A rounded field with the focus or the control's frame colour.
void drawFieldFrame(const ZeltoStyle* style, QPainter* painter, const QRect& rect, const QBrush& brush,
                    const QColor& frame, bool focused)
{
    const QPen pen = focused ? QPen(style->color(OnKeyBoardFocusColor), 2) : QPen(frame, qRound(style->scaled(1)));
    const double h = pen.widthF() / 2;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawRoundedRect(QRectF(rect).adjusted(h, h, -h, -h), style->scaled(4), style->scaled(4));
}

// The glow around a hovered text button's text: alpha from the distance to
// the nearest text pixel within g pixels.
QImage textGlow(const QImage& text, int g, const QColor& color)
{
    QImage glow(text.size(), QImage::Format_ARGB32);
    glow.fill(0);
    const int w = text.width(), h = text.height();
    const float reach = float((g + 1) * (g + 1));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (qAlpha(text.pixel(x, y)) >= kGlowThreshold)
                continue;
            int best = -1;
            for (int yy = std::max(0, y - g); yy <= std::min(h - 1, y + g); ++yy)
                for (int xx = std::max(0, x - g); xx <= std::min(w - 1, x + g); ++xx)
                    if (qAlpha(text.pixel(xx, yy)) >= kGlowThreshold) {
                        const int d2 = (xx - x) * (xx - x) + (yy - y) * (yy - y);
                        if (best < 0 || d2 < best)
                            best = d2;
                    }
            if (best < 0 || float(best) >= reach)
                continue;
            const float t = 1.0f - 2.0f * std::fabs(0.5f - std::sqrt(float(best) / reach));
            const int alpha = qRound(t * t * 128.0f);
            glow.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), alpha));
        }
    }
    return glow;
}

} // namespace

void drawFocusFrame(const ZeltoStyle* style, const QStyleOption* option, QPainter* painter)
{
    if (!option || !(option->state & QStyle::State_HasFocus))
        return;
    const double opacity = painter->opacity();
    const bool antialias = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setOpacity(0.7);
    painter->setPen(QPen(style->color(OnKeyBoardFocusColor), 2));
    painter->setBrush(Qt::NoBrush);
    const QRect& r = option->rect;
    painter->drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2), style->scaled(4),
                             style->scaled(4));
    painter->setOpacity(opacity);
    painter->setRenderHint(QPainter::Antialiasing, antialias);
}

void ModernStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const FakeEnabledScope fakeEnabled(option, widget);
    const int n = int(control) - int(CC_CustomBase);
    if (n >= 2 && n <= 10) {
        PainterStateSaver saver(painter, true);
        drawCustomComplex(n, option, painter, widget);
        return;
    }
    switch (control) {
    case CC_SpinBox:
    case CC_ComboBox:
    case CC_ScrollBar:
    case CC_Slider:
    case CC_ToolButton: {
        if (!option || option->version < 1)
            return;
        PainterStateSaver saver(painter, true);
        if (control == CC_SpinBox)
            drawSpinBox(option, painter, widget);
        else if (control == CC_ComboBox)
            drawComboBox(option, painter, widget);
        else if (control == CC_ScrollBar)
            drawScrollBar(option, painter, widget);
        else if (control == CC_Slider)
            drawSlider(option, painter, widget);
        else
            drawToolButton(option, painter, widget);
        return;
    }
    default:
        ZeltoStyle::drawComplexControl(control, option, painter, widget);
    }
}

void ModernStyle::drawSpinBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return;
    drawFieldFrame(this, painter, option->rect, color(SpinBoxBackgroundColor), color(SpinBoxFrameColor),
                   option->state & State_HasFocus);
    if (!boolProperty(widget, "SpinBoxDownArrow"))
        return;
    const QRect d = subControlRect(CC_SpinBox, option, SC_SpinBoxDown, widget);
    drawLightenedPixmap(painter, arrowPicturePath((option->state & State_Enabled) ? "normal" : "disabled"),
                        arrowLightening(), (d.left() + d.right()) / 2 - scaled(3),
                        (d.top() + d.bottom()) / 2 + scaled(1));
}

void ModernStyle::drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return;
    const bool enabled = option->state & State_Enabled;
    const bool hot = enabled && (option->state & (State_Sunken | State_MouseOver | State_On));
    const bool editable = enabled && combo->editable;
    const QBrush brush = editable ? QBrush(color(SpinBoxBackgroundColor))
                         : hot    ? QBrush(color(ActiveTabHeaderColor))
                                  : option->palette.brush(QPalette::Window);
    drawFieldFrame(this, painter, subControlRect(CC_ComboBox, option, SC_ComboBoxFrame, widget), brush,
                   color(ComboBoxFrameColor), option->state & State_HasFocus);
    const QRect a = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    const char* state = !enabled ? "disabled" : (hot && !editable) ? "checked" : "normal";
    drawLightenedPixmap(painter, arrowPicturePath(state), arrowLightening(), a.left() + a.width() / 2.0 - scaled(3),
                        a.top() + a.height() / 2.0 + scaled(1));
}

void ModernStyle::drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar)
        return;
    const QRect& r = option->rect;
    painter->fillRect(r, option->palette.brush(QPalette::Window));
    painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
    if (bar->orientation == Qt::Horizontal) {
        painter->drawLine(r.topLeft(), r.topRight());
        if (!boolProperty(widget, "noDownBorder"))
            painter->drawLine(r.bottomLeft(), r.bottomRight());
    } else {
        if (!boolProperty(widget, "noScrollLeftBorder"))
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (!boolProperty(widget, "noScrollRightBorder"))
            painter->drawLine(r.topRight(), r.bottomRight());
    }
    QStyleOptionSlider copy(*bar);
    if (bar->minimum == bar->maximum)
        copy.state &= ~State_Enabled;
    if (!(bar->subControls & SC_ScrollBarSlider))
        return;
    copy.rect = subControlRect(CC_ScrollBar, &copy, SC_ScrollBarSlider, widget);
    if (!copy.rect.isValid())
        return;
    if (bar->activeSubControls != SC_ScrollBarSlider)
        copy.state &= ~(State_Sunken | State_MouseOver);
    drawControl(CE_ScrollBarSlider, &copy, painter, widget);
}

void ModernStyle::drawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return;
    const QRect g = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect h = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
    QBrush before(color(SliderLeftColor));
    QBrush after(color(WindowBase).darker(120));
    if (slider->version >= 2) {
        const QBrush& own = static_cast<const GrooveSliderStyleOption*>(slider)->grooveBrush;
        if (!(own.style() == Qt::SolidPattern && own.color() == QColor(Qt::transparent)))
            before = after = own;
    }
    const int b = int(scaled(pixelMetric(customMetric(28), option, widget)));
    const int offset = (pixelMetric(PM_SliderThickness, option, widget) - b) / 2;
    if (slider->orientation == Qt::Horizontal) {
        const int split = h.left() + h.width() / 2;
        const int top = g.top() + offset;
        painter->fillRect(edges(g.left(), top, split - 1, top + b - 1), before);
        painter->fillRect(edges(split, top, g.right(), top + b - 1), after);
    } else {
        const int split = h.top() + h.height() / 2;
        const int left = g.left() + offset;
        painter->fillRect(edges(left, g.top(), left + b - 1, split - 1), before);
        painter->fillRect(edges(left, split, left + b - 1, g.bottom()), after);
    }
    const bool enabled = option->state & State_Enabled;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(color(enabled ? SliderHandleColor : SliderDisableHandleColor));
    painter->setPen(color(enabled ? SliderHandleFrameColor : SliderDisableHandleFrameColor));
    painter->drawEllipse(QRectF(h.left() + 0.5, h.top() + 0.5, h.width() - 1, h.height() - 1));
}

void ModernStyle::drawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    const auto* button = qobject_cast<const QToolButton*>(widget);
    const State s = option->state;
    const bool enabled = s & State_Enabled;
    const bool hovered = enabled && (s & State_MouseOver);
    const QRect& r = option->rect;

    // Tab-bar scroll buttons.
    if (button && qobject_cast<const QTabBar*>(button->parentWidget()) && button->arrowType() != Qt::NoArrow) {
        const int narrow = r.width() < r.height() ? 1 : 0;
        const QRect rect = edges(r.left(), r.top(), r.right() + narrow - 2, r.bottom() - narrow - 1);
        QColor background = color(ButtonNormalColor);
        QColor arrow = color(SliderArrow, option->palette.color(QPalette::BrightText));
        if (!enabled) {
            arrow = mergedColors(arrow, background, 50);
        } else if (hovered) {
            const int factor = (s & (State_Sunken | State_On)) ? 120 : 110;
            background = background.lighter(factor);
            arrow = arrow.lighter(factor);
        }
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
        painter->setBrush(background);
        painter->drawRect(rect);
        painter->setPen(arrow);
        const ArrowDirection direction = button->arrowType() == Qt::DownArrow    ? ArrowDown
                                         : button->arrowType() == Qt::LeftArrow  ? ArrowLeft
                                         : button->arrowType() == Qt::RightArrow ? ArrowRight
                                                                                 : ArrowUp;
        drawLineArrow(painter, rect.center(), int(scaled(4)), int(scaled(2)), direction);
        return;
    }

    const QString shape = shapeOf(widget);
    const bool shaped = shape == QLatin1String(Shape::None) || shape == QLatin1String(Shape::ToolType) ||
                        shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::AboutButton);
    if (tool && shaped) {
        const bool checked = s & State_On;
        const bool noPicture =
            !tool->icon.actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off).isValid() && tool->text.isEmpty();
        if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton) || noPicture)
            drawPrimitive(PE_PanelButtonTool, option, painter, widget);
        else if (widget && widget->autoFillBackground())
            painter->fillRect(r, widget->palette().brush(QPalette::Window));

        const bool textOnlyNone =
            tool->toolButtonStyle == Qt::ToolButtonTextOnly && shape == QLatin1String(Shape::None);
        const int g = qRound(scaled(5));
        const bool wraps = widget && widget->sizePolicy().verticalPolicy() == QSizePolicy::Preferred;
        auto textLayout = [&](QRect rect, int* flags) {
            if (shape == QLatin1String(Shape::AboutButton)) {
                *flags = Qt::AlignHCenter | Qt::AlignBottom;
                return edges(rect.left(), rect.top(), rect.right(), rect.bottom() - int(scaled(10)));
            }
            *flags = tool->toolButtonStyle == Qt::ToolButtonTextUnderIcon ? int(Qt::AlignBottom) : int(Qt::AlignCenter);
            if (textOnlyNone) {
                rect.setBottom(rect.bottom() - (g + 1) / 2);
                if (wraps) {
                    rect.setLeft(rect.left() + g);
                    *flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
                }
            }
            return rect;
        };
        if (textOnlyNone) {
            if (hovered && !tool->text.isEmpty()) {
                QImage text(r.size(), QImage::Format_ARGB32);
                text.fill(0);
                {
                    QPainter tp(&text);
                    tp.setFont(tool->font);
                    int flags = 0;
                    const QRect tr = textLayout(QRect(QPoint(0, 0), QPoint(r.width() - 1, r.height() - 1)), &flags);
                    drawItemText(&tp, tr, flags, tool->palette, true, tool->text, QPalette::ButtonText);
                }
                painter->drawImage(r.topLeft(), textGlow(text, g, color(ProductModeHoveredColor)));
            }
        } else if (!tool->icon.isNull()) {
            if (boolProperty(widget, "LearnPanelScrollButtons")) {
                painter->fillRect(r, QColor(155, 155, 155));
                painter->setPen(QColor(130, 130, 130));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1));
            }
            if (boolProperty(widget, "LayoutScrollButtons")) {
                const int p = qRound(scaled(1));
                const QRectF box(r.left() + p / 2, r.top() + p / 2, (r.right() - r.left()) - p,
                                 (r.bottom() - r.top()) - p);
                QPainterPath path;
                const int radius = qRound(scaled(4));
                path.addRoundedRect(box, radius, radius);
                QPainterPath half;
                const bool left = boolProperty(widget, "left");
                half.addRect(left ? box.adjusted(box.width() / 2, 0, 0, 0) : box.adjusted(0, 0, -box.width() / 2, 0));
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(color(ComboBoxFrameColor));
                painter->setBrush(option->palette.brush(QPalette::Window));
                painter->drawPath(path.united(half));
                painter->setRenderHint(QPainter::Antialiasing, false);
            }
            QIcon::Mode mode = QIcon::Normal;
            if (!enabled)
                mode = QIcon::Disabled;
            else if (hovered || (shape == QLatin1String(Shape::ToolType) && checked))
                mode = (s & State_Sunken) ? QIcon::Selected : QIcon::Active;
            tool->icon.paint(painter, r, Qt::AlignCenter, mode, checked ? QIcon::On : QIcon::Off);
        }
        if (tool->toolButtonStyle != Qt::ToolButtonIconOnly && !tool->text.isEmpty()) {
            QPalette palette = tool->palette;
            if (shape == QLatin1String(Shape::AboutButton))
                palette.setColor(QPalette::ButtonText, Qt::white);
            int flags = 0;
            const QRect tr = textLayout(r, &flags);
            painter->setFont(tool->font);
            drawItemText(painter, tr, flags, palette, enabled, tool->text, QPalette::ButtonText);
        }
        if (tool->features & QStyleOptionToolButton::HasMenu) {
            QStyleOptionToolButton menu(*tool);
            if ((menu.state & State_AutoRaise) && !(menu.state & State_MouseOver))
                menu.state &= ~State_Raised;
            if (!(tool->subControls & SC_ToolButtonMenu)) {
                if (shape != QLatin1String(Shape::None)) {
                    const int side = pixelMetric(PM_MenuButtonIndicator, option, widget) - int(scaled(6));
                    menu.rect = QRect(r.right() - side + 1, r.bottom() - side + 1, side, side);
                    drawPrimitive(PE_IndicatorArrowDown, &menu, painter, widget);
                }
            } else {
                QStyleOption part;
                part.palette = tool->palette;
                part.rect = subControlRect(CC_ToolButton, tool, SC_ToolButtonMenu, widget);
                part.state = menu.state;
                if (tool->activeSubControls & SC_ToolButtonMenu)
                    part.state |= State_Sunken;
                if (part.state & (State_Raised | State_Sunken | State_On))
                    drawPrimitive(PE_PanelButtonTool, &part, painter, widget);
                part.rect.adjust(1, 1, 0, -1);
                drawPrimitive(PE_IndicatorArrowDown, &part, painter, widget);
            }
        }
        drawFocusFrame(this, option, painter);
        return;
    }

    if (!tool) {
        ZeltoStyle::drawComplexControl(CC_ToolButton, option, painter, widget);
        return;
    }
    QStyleOptionToolButton copy(*tool);
    if (enabled) {
        if (hovered)
            copy.palette.setBrush(QPalette::ButtonText, copy.palette.brush(QPalette::HighlightedText));
        const QString parentShape = widget ? shapeOf(widget->parentWidget()) : QString();
        if ((tool->features & QStyleOptionToolButton::HasMenu) &&
            ((parentShape == QLatin1String(Shape::ToolBar) && hovered) || parentShape == QLatin1String(Shape::TopBar)))
            copy.palette.setBrush(QPalette::Dark, copy.palette.brush(QPalette::HighlightedText));
    }
    QCommonStyle::drawComplexControl(CC_ToolButton, &copy, painter, widget);
    if (s & State_HasFocus) {
        QPen pen(color(OnKeyBoardFocusColor), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2));
    }
}

} // namespace Style
} // namespace Zelto
