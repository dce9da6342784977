// The classic skin's complex controls: spin boxes, combo boxes, scroll bars,
// sliders with tapering ticks, tool buttons and group boxes, and the
// program's own complex controls.

#include "style/ClassicTools.h"
#include "style/DrawingTools.h"
#include "style/ModernSupport.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace Zelto {
namespace Style {

namespace {

struct PartState {
    bool enabled, hovered, pressed;
};

QColor arrowFill(const QPalette& pal, const PartState& part)
{
    const QColor base = pal.color(QPalette::Shadow);
    if (!part.enabled)
        return base.darker(120);
    if (part.pressed)
        return base.lighter(130);
    if (part.hovered)
        return base.lighter(110);
    return base;
}

QColor arrowColor(const QPalette& pal, const PartState& part)
{
    QColor c = pal.color(part.enabled ? QPalette::Active : QPalette::Disabled, QPalette::BrightText);
    if (part.enabled && part.pressed)
        return c.lighter(130);
    if (part.enabled && part.hovered)
        return c.lighter(110);
    return c;
}

QPoint centre(const QRect& r) { return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2); }

// A soft ring of light around text: alpha peaks halfway out to g pixels.
QImage textGlow(const QImage& text, int g, const QColor& glow)
{
    QImage out(text.size(), QImage::Format_ARGB32);
    out.fill(0);
    const int w = text.width();
    const int h = text.height();
    const double limit = double(g + 1) * (g + 1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (text.pixel(x, y) >= 0x15000000u)
                continue;
            int best = 1000000;
            for (int yy = qMax(0, y - g); yy <= qMin(h - 1, y + g); ++yy)
                for (int xx = qMax(0, x - g); xx <= qMin(w - 1, x + g); ++xx)
                    if (text.pixel(xx, yy) >= 0x15000000u)
                        best = qMin(best, (xx - x) * (xx - x) + (yy - y) * (yy - y));
            if (best >= limit)
                continue;
            const double k = 1 - 2 * std::abs(0.5 - std::sqrt(best / limit));
            QColor c = glow;
            c.setAlpha(qRound(k * k * 128));
            out.setPixel(x, y, c.rgba());
        }
    }
    return out;
}

} // namespace

void ZeltoStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (!option) {
        QCommonStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const FakeEnabledScope fakeEnabled(option, widget);
    const int n = int(control) - int(CC_CustomBase);
    if (n >= 2 && n <= 10) {
        drawClassicCustomComplex(n, option, painter, widget);
        return;
    }
    const QPalette& pal = option->palette;
    const double s = uiScale();
    switch (control) {
    case CC_SpinBox:
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            PainterStateSaver saver(painter, false);
            const QColor midlight = pal.color(QPalette::Active, QPalette::Midlight);
            painter->setPen(midlight);
            painter->setBrush(pal.color(QPalette::Base));
            painter->drawRect(edges(spin->rect.left(), spin->rect.top(), spin->rect.right() - 1, spin->rect.bottom() - 1));
            const struct {
                SubControl sub;
                QAbstractSpinBox::StepEnabledFlag step;
                int topShift;
                double offset;
                ArrowDirection direction;
            } parts[] = {{SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, 0, -s, ArrowUp},
                         {SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, -1, -0.5 * s, ArrowDown}};
            for (const auto& part : parts) {
                if (!(spin->subControls & part.sub))
                    continue;
                const QRect r = subControlRect(CC_SpinBox, spin, part.sub, widget);
                const bool active = spin->activeSubControls & part.sub;
                const PartState st{(spin->stepEnabled & part.step) && (spin->state & State_Enabled),
                                   (spin->state & State_MouseOver) && active,
                                   (spin->state & (State_Sunken | State_On)) && active};
                painter->setClipRect(r);
                painter->setBrush(arrowFill(pal, st));
                painter->setPen(midlight);
                painter->drawRect(edges(r.left(), r.top() + part.topShift, r.right() - 1, r.bottom()));
                painter->setPen(arrowColor(pal, st));
                drawLineArrow(painter, centre(r), int(3 * s), int(part.offset), part.direction);
            }
        }
        return;
    case CC_ComboBox:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            PainterStateSaver saver(painter, false);
            const QColor midlight = pal.color(QPalette::Active, QPalette::Midlight);
            const QRect& o = combo->rect;
            painter->setPen(midlight);
            painter->setBrush(pal.color(QPalette::Base));
            painter->drawRect(edges(o.left(), o.top(), o.right() - 1, o.bottom() - 1));
            const QRect r = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
            const PartState st{bool(combo->state & State_Enabled), bool(combo->state & State_MouseOver),
                               bool(combo->state & (State_Sunken | State_On))};
            painter->setBrush(arrowFill(pal, st));
            painter->drawRect(edges(r.left(), r.top(), r.right() - 1, r.bottom() - 1));
            painter->setPen(arrowColor(pal, st));
            drawLineArrow(painter, centre(r), int(4 * s), int(2 * s), ArrowDown);
        }
        return;
    case CC_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            QStyleOptionSlider copy = *bar;
            if (bar->minimum == bar->maximum)
                copy.state &= ~State_Enabled;
            const State base = copy.state;
            const struct {
                SubControl sub;
                ControlElement element;
            } parts[] = {{SC_ScrollBarSubLine, CE_ScrollBarSubLine}, {SC_ScrollBarAddLine, CE_ScrollBarAddLine},
                         {SC_ScrollBarSubPage, CE_ScrollBarSubPage}, {SC_ScrollBarAddPage, CE_ScrollBarAddPage},
                         {SC_ScrollBarFirst, CE_ScrollBarFirst},     {SC_ScrollBarLast, CE_ScrollBarLast},
                         {SC_ScrollBarSlider, CE_ScrollBarSlider}};
            for (const auto& part : parts) {
                if (!(bar->subControls & part.sub))
                    continue;
                copy.state = base;
                copy.rect = bar->rect;
                copy.rect = subControlRect(CC_ScrollBar, &copy, part.sub, widget);
                if (!copy.rect.isValid())
                    continue;
                if (!(bar->activeSubControls & part.sub))
                    copy.state &= ~(State_Sunken | State_MouseOver);
                drawControl(part.element, &copy, painter, widget);
            }
        }
        return;
    case CC_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            drawClassicSlider(slider, painter, widget);
        return;
    case CC_ToolButton:
        drawClassicToolButton(option, painter, widget);
        return;
    case CC_GroupBox:
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            drawClassicGroupBox(box, painter, widget);
        return;
    default:
        QCommonStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
}

void ZeltoStyle::drawClassicSlider(const QStyleOptionSlider* slider, QPainter* painter, const QWidget* widget) const
{
    PainterStateSaver saver(painter, false);
    const double s = uiScale();
    const QPalette& pal = slider->palette;
    const int tick = pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    if ((slider->subControls & SC_SliderTickmarks) && tick > 0 && slider->maximum > slider->minimum) {
        const int len = pixelMetric(PM_SliderLength, slider, widget);
        const int span = pixelMetric(PM_SliderSpaceAvailable, slider, widget);
        int interval = slider->tickInterval;
        if (interval < 1) {
            interval = slider->singleStep;
            if (sliderPositionFromValue(slider->minimum, slider->maximum, slider->singleStep, span) -
                    sliderPositionFromValue(slider->minimum, slider->maximum, 0, span) <=
                2)
                interval = slider->pageStep;
        }
        const int step = qMax(1, interval);
        const QColor tickColor = customColor(NavigatorTicks, QColor(179, 179, 179));
        const QColor base = pal.color(QPalette::Window);
        const int mn = slider->minimum;
        const int mx = slider->maximum;
        const double range = double(mx) - mn;
        qint64 v = mn;
        while (v <= qint64(mx) + 1) {
            if (v == qint64(mx) + 1 && interval < 2)
                break;
            const int val = int(qMin<qint64>(v, mx));
            const double t = (double(mx) - val) * (tick - 3 * s) / range;
            const int pos = sliderPositionFromValue(mn, mx, val, span) + len / 2;
            QVector<QLine> lines;
            if (horizontal) {
                const int x = pos + groove.left();
                if (slider->tickPosition & QSlider::TicksAbove)
                    lines.append(QLine(x, int(groove.top() - 3 * s), x, groove.top() - tick + int(t)));
                if (slider->tickPosition & QSlider::TicksBelow)
                    lines.append(QLine(x, int(groove.bottom() + 3 * s), x, groove.bottom() + tick - int(t)));
            } else {
                const int y = pos + groove.top();
                if (slider->tickPosition & QSlider::TicksLeft)
                    lines.append(QLine(int(groove.left() - 3 * s), y, groove.left() - tick + int(t), y));
                if (slider->tickPosition & QSlider::TicksRight)
                    lines.append(QLine(int(groove.right() + 3 * s), y, groove.right() + tick - int(t), y));
            }
            const QColor soft = mergedColors(base, tickColor, int((t - int(t)) * 100));
            for (const QLine& line : lines) {
                painter->setPen(tickColor);
                painter->drawLine(line);
                painter->setPen(soft);
                painter->drawPoint(line.p2());
            }
            if (v > std::numeric_limits<int>::max() - step)
                break;
            v += step;
        }
    }
    if (slider->subControls & SC_SliderGroove) {
        QBrush brush = pal.brush(QPalette::Button);
        if (slider->version >= 2) {
            const QBrush own = static_cast<const GrooveSliderStyleOption*>(slider)->grooveBrush;
            if (!(own.style() == Qt::SolidPattern && own.color() == QColor(Qt::transparent)))
                brush = own;
        }
        painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
        painter->setBrush(brush);
        painter->drawRect(groove.adjusted(0, 0, -1, -1));
    }
    if (slider->subControls & SC_SliderHandle) {
        const bool enabled = slider->state & State_Enabled;
        QColor frame = color(SliderFrame, pal.color(QPalette::Active, QPalette::Mid));
        if (!enabled)
            frame = mergedColors(frame, pal.color(QPalette::Active, QPalette::Window), 75);
        QColor fill = pal.color(QPalette::Button).lighter(enabled ? 120 : 105);
        if ((slider->activeSubControls & SC_SliderHandle) && (slider->state & State_MouseOver) && enabled)
            fill = fill.lighter((slider->state & (State_Sunken | State_On)) ? 120 : 110);
        const int thick = pixelMetric(PM_SliderControlThickness, slider, widget);
        const int full = pixelMetric(PM_SliderThickness, slider, widget);
        const QRect h = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
        const int m = (full - thick) / 2;
        const QRect r = edges(h.left(), h.top() + m, h.right() - 1, h.bottom() - m - 1);
        const int g2 = int(2 * s);
        const int g = int(0.5 * s);
        painter->setPen(frame);
        painter->setBrush(fill);
        painter->drawRect(r);
        painter->setPen(pal.color(QPalette::Active, QPalette::Midlight));
        drawGripLines(painter, r, horizontal, g2, g);
    }
}

void ZeltoStyle::drawClassicToolButton(const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* tb = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    const double s = uiScale();
    const auto* toolButton = qobject_cast<const QToolButton*>(widget);
    if (toolButton && qobject_cast<const QTabBar*>(widget->parentWidget()) &&
        toolButton->arrowType() != Qt::NoArrow) {
        PainterStateSaver saver(painter, false);
        const QRect& o = option->rect;
        const int narrow = o.width() < o.height() ? 1 : 0;
        const QRect r = edges(o.left(), o.top(), o.right() + narrow - 2, o.bottom() - narrow - 1);
        QColor bg = widget->palette().color(QPalette::Window);
        QColor arrow = color(SliderArrow, option->palette.color(QPalette::BrightText));
        if (!(option->state & State_Enabled)) {
            arrow = mergedColors(arrow, bg, 50);
        } else if (option->state & State_MouseOver) {
            const int f = (option->state & (State_Sunken | State_On)) ? 120 : 110;
            arrow = arrow.lighter(f);
            bg = bg.lighter(f);
        }
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Midlight));
        painter->setBrush(bg);
        painter->drawRect(r);
        painter->setPen(arrow);
        ArrowDirection direction = ArrowUp;
        switch (toolButton->arrowType()) {
        case Qt::DownArrow:
            direction = ArrowDown;
            break;
        case Qt::LeftArrow:
            direction = ArrowLeft;
            break;
        case Qt::RightArrow:
            direction = ArrowRight;
            break;
        default:
            break;
        }
        drawLineArrow(painter, centre(r), int(4 * s), int(2 * s), direction);
        return;
    }
    if (!tb)
        return;
    const QString shape = shapeOf(widget);
    const bool shaped = shape == QLatin1String(Shape::None) || shape == QLatin1String(Shape::ToolType) ||
                        shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::AboutButton);
    const bool enabled = tb->state & State_Enabled;
    if (!shaped) {
        QStyleOptionToolButton copy = *tb;
        if (enabled) {
            if (tb->state & State_MouseOver)
                copy.palette.setBrush(QPalette::ButtonText, tb->palette.brush(QPalette::HighlightedText));
            const QString parentShape = widget ? shapeOf(widget->parentWidget()) : QString();
            if ((tb->features & QStyleOptionToolButton::HasMenu) &&
                ((parentShape == QLatin1String(Shape::ToolBar) && (tb->state & State_MouseOver)) ||
                 parentShape == QLatin1String(Shape::TopBar)))
                copy.palette.setBrush(QPalette::Dark, tb->palette.brush(QPalette::HighlightedText));
        }
        QCommonStyle::drawComplexControl(CC_ToolButton, &copy, painter, widget);
        return;
    }
    const bool noContent =
        !tb->icon.actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off).isValid() && tb->text.isEmpty();
    if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton) || noContent)
        drawPrimitive(PE_PanelButtonTool, tb, painter, widget);
    else if (widget->autoFillBackground())
        painter->fillRect(tb->rect, widget->palette().brush(QPalette::Window));
    const bool hovered = tb->state & State_MouseOver;
    const bool textOnly = tb->toolButtonStyle == Qt::ToolButtonTextOnly;
    const bool noneShape = shape == QLatin1String(Shape::None);
    // The text rectangle and flags of the label.
    QRect textRect = tb->rect;
    int flags = tb->toolButtonStyle == Qt::ToolButtonTextUnderIcon ? int(Qt::AlignBottom) : int(Qt::AlignCenter);
    const int raise = qRound(1.4 * s);
    if (textOnly && noneShape) {
        textRect.setTop(textRect.top() - raise);
        if (widget->sizePolicy().verticalPolicy() == QSizePolicy::Preferred)
            flags = Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignLeft;
    }
    if (textOnly) {
        if (noneShape && enabled && hovered && !tb->text.isEmpty()) {
            const int g = qRound(5 * s);
            const QSize size = tb->rect.size() + QSize(2 * g, 2 * g);
            QImage text(size, QImage::Format_ARGB32);
            text.fill(0);
            {
                QPainter p(&text);
                p.setFont(tb->font);
                drawItemText(&p, QRect(QPoint(g, g - raise), tb->rect.size()), flags, tb->palette, true, tb->text,
                             QPalette::ButtonText);
            }
            painter->drawImage(tb->rect.left() - g, tb->rect.top() - g,
                               textGlow(text, g, tb->palette.color(QPalette::BrightText)));
        }
    } else if (!tb->icon.isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        if (!enabled)
            mode = QIcon::Disabled;
        else if (hovered || (shape == QLatin1String(Shape::ToolType) && (tb->state & State_On)))
            mode = (tb->state & State_Sunken) ? QIcon::Selected : QIcon::Active;
        tb->icon.paint(painter, tb->rect, Qt::AlignCenter, mode, (tb->state & State_On) ? QIcon::On : QIcon::Off);
    }
    if (tb->toolButtonStyle != Qt::ToolButtonIconOnly && !tb->text.isEmpty()) {
        if (shape == QLatin1String(Shape::AboutButton)) {
            QPalette white = tb->palette;
            white.setColor(QPalette::ButtonText, Qt::white);
            const QRect& o = tb->rect;
            drawItemText(painter, edges(o.left(), o.top(), o.right(), o.bottom() - int(10 * s)),
                         Qt::AlignHCenter | Qt::AlignBottom, white, enabled, tb->text, QPalette::ButtonText);
        } else {
            drawItemText(painter, textRect, flags, tb->palette, enabled, tb->text, QPalette::ButtonText);
        }
    }
    if (tb->features & QStyleOptionToolButton::HasMenu) {
        State st = tb->state;
        if ((st & State_AutoRaise) && !(st & State_MouseOver))
            st &= ~State_Raised;
        if (!(tb->subControls & SC_ToolButtonMenu)) {
            if (!noneShape) {
                const int side = pixelMetric(PM_MenuButtonIndicator, tb, widget) - int(6 * s);
                QStyleOptionToolButton copy = *tb;
                copy.rect = QRect(tb->rect.right() - side + 1, tb->rect.bottom() - side + 1, side, side);
                drawPrimitive(PE_IndicatorArrowDown, &copy, painter, widget);
            }
        } else {
            QStyleOption menu;
            menu.palette = tb->palette;
            menu.rect = subControlRect(CC_ToolButton, tb, SC_ToolButtonMenu, widget);
            menu.state = st;
            if (tb->activeSubControls & SC_ToolButtonMenu)
                menu.state |= State_Sunken;
            if (menu.state & (State_Raised | State_Sunken | State_On))
                drawPrimitive(PE_PanelButtonTool, &menu, painter, widget);
            menu.rect.adjust(1, 1, 0, -1);
            drawPrimitive(PE_IndicatorArrowDown, &menu, painter, widget);
        }
    }
}

void ZeltoStyle::drawClassicGroupBox(const QStyleOptionGroupBox* box, QPainter* painter, const QWidget* widget) const
{
    const QRect textRect = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const QRect checkRect = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxCheckBox, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        PainterStateSaver saver(painter, false);
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        QRegion clip(box->rect);
        if (!box->text.isEmpty()) {
            if (box->subControls & SC_GroupBoxCheckBox) {
                QRect label = checkRect.united(textRect);
                if (box->direction == Qt::LeftToRight)
                    label.adjust(-4, 0, 0, 0);
                else
                    label.adjust(0, 0, 4, 0);
                clip -= label;
            } else {
                clip -= textRect;
            }
        }
        painter->setClipRegion(clip);
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        PainterStateSaver saver(painter, true);
        if (box->textColor.isValid())
            painter->setPen(box->textColor);
        int flags = int(box->textAlignment) | Qt::TextShowMnemonic | Qt::AlignHCenter;
        if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget))
            flags |= Qt::TextHideMnemonic;
        if (widget) {
            QFont bold = widget->font();
            bold.setWeight(75);
            painter->setFont(bold);
        }
        proxy()->drawItemText(painter, textRect, flags, box->palette, box->state & State_Enabled, box->text,
                              box->textColor.isValid() ? QPalette::NoRole : QPalette::WindowText);
        if (box->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*box);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
    if (box->subControls & SC_GroupBoxCheckBox) {
        QStyleOptionButton check;
        check.QStyleOption::operator=(*box);
        check.rect = checkRect;
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &check, painter, widget);
    }
}

void ZeltoStyle::drawClassicCustomComplex(int n, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (option->version < 1)
        return;
    if (n == 2) {
        if (option->type != SO_IconButton)
            return;
        const auto* o = static_cast<const IconButtonStyleOption*>(option);
        if (o->icon.isNull())
            return;
        const QIcon::Mode mode = !(o->state & State_Enabled) ? QIcon::Disabled
                                 : o->pressed                ? QIcon::Selected
                                 : (o->state & State_MouseOver) ? QIcon::Active
                                                                : QIcon::Normal;
        o->icon.paint(painter, o->rect, Qt::AlignCenter, mode, o->on ? QIcon::On : QIcon::Off);
        return;
    }
    if (option->type < QStyleOption::SO_Complex)
        return;
    const QPalette& pal = option->palette;
    const QColor midlight = pal.color(QPalette::Active, QPalette::Midlight);
    const QRect& o = option->rect;
    switch (n) {
    case 3: {
        const auto* docks = static_cast<const MainDockStyleOption*>(option);
        if (option->type != SO_MainDock)
            return;
        painter->setPen(midlight);
        const QList<QLayoutItem*>* lists[4] = {&docks->horizontalDocks1, &docks->horizontalDocks2,
                                               &docks->verticalDocks1, &docks->verticalDocks2};
        for (int i = 0; i < docks->horizontalDocks1.size(); ++i) {
            for (int l = 0; l < 4; ++l) {
                if (i >= lists[l]->size())
                    continue;
                auto* item = dynamic_cast<MainWindowItem*>(lists[l]->at(i));
                if (!item || item->isEmpty())
                    continue;
                const QRect r = item->rect();
                const QMargins m = item->widget() ? item->widget()->contentsMargins() : QMargins();
                const bool row = l < 2;
                if (row || m.top() > 0)
                    painter->drawLine(r.topLeft(), r.topRight());
                if (row || m.bottom() > 0)
                    painter->drawLine(r.bottomLeft(), r.bottomRight());
                if (!row || m.left() > 0)
                    painter->drawLine(r.topLeft(), r.bottomLeft());
                if (!row || m.right() > 0)
                    painter->drawLine(r.topRight(), r.bottomRight());
            }
        }
        return;
    }
    case 4: {
        if (option->type != SO_LineDock)
            return;
        const auto* dock = static_cast<const LineDockStyleOption*>(option);
        painter->setPen(midlight);
        const int R = o.right();
        const int B = o.bottom();
        const bool column = dock->area == 1 || dock->area == 2;
        const bool row = dock->area == 4 || dock->area == 8;
        if (column) {
            painter->drawLine(0, 0, R, 0);
            painter->drawLine(0, B, R, B);
        }
        if (!column || dock->marginLeft > 0)
            painter->drawLine(0, 0, 0, B);
        if (!column || dock->marginRight > 0)
            painter->drawLine(R, 0, R, B);
        if (row && dock->marginTop > 0)
            painter->drawLine(0, 0, R, 0);
        if (row && dock->marginBottom > 0)
            painter->drawLine(0, B, R, B);
        return;
    }
    case 5:
        painter->setPen(midlight);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(edges(o.left() + 1, o.top() + 1, o.right() - 2, o.bottom() - 2));
        return;
    case 6: {
        const auto* box = static_cast<const HeaderBoxStyleOption*>(option);
        if (option->type != SO_HeaderBox)
            return;
        const int R = o.right();
        const int w = o.right() - o.left();
        const int hh = box->headerHeight;
        painter->setPen(midlight);
        painter->drawLine(0, 0, R, 0);
        painter->fillRect(edges(0, 1, w, hh - 2), box->useFillColor ? box->fillColor
                                                                     : pal.color(QPalette::Active, QPalette::Window));
        painter->setPen(customColor(TabLineHighlight, pal.color(QPalette::Dark)));
        painter->drawLine(0, hh - 2, R, hh - 2);
        painter->setPen(midlight);
        if (!box->hideBottomLine)
            painter->drawLine(0, o.bottom(), R, o.bottom());
        if (box->titleMode == 1) {
            QFont bold = painter->font();
            bold.setWeight(75);
            painter->setFont(bold);
            painter->setPen(pal.color(QPalette::WindowText));
            painter->drawText(edges(11, 0, w - 10, hh - 2), Qt::AlignLeft | Qt::AlignVCenter, box->title);
        }
        return;
    }
    case 7:
    case 8: {
        const auto* pair = static_cast<const ColorPairStyleOption*>(option);
        if (option->type != SO_ColorPair)
            return;
        const int base = n == 7 ? 0 : 5;
        const QRect a = subElementRect(customSubElement(base + 2), option, widget);
        const QRect b = subElementRect(customSubElement(base + 1), option, widget);
        const QRect c = subElementRect(customSubElement(base + 4), option, widget);
        const QRect d = subElementRect(customSubElement(base + 3), option, widget);
        painter->fillRect(a, pair->background);
        painter->drawRect(a);
        painter->setPen(customColor(WindowBase));
        painter->drawRect(a.adjusted(1, 1, -1, -1));
        painter->setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(b.adjusted(-1, -1, 1, 1));
        painter->setPen(Qt::white);
        painter->fillRect(b, pair->foreground);
        painter->drawRect(b);
        painter->setPen(Qt::black);
        painter->fillRect(c, Qt::white);
        painter->drawRect(c);
        painter->setPen(Qt::white);
        painter->fillRect(d, Qt::black);
        painter->drawRect(d);
        return;
    }
    case 9: {
        const auto* slider = static_cast<const ColorSliderStyleOption*>(option);
        if (option->type != SO_ColorSlider)
            return;
        const int t = pixelMetric(PM_SliderControlThickness, option, widget);
        const QRect cr = widget ? widget->contentsRect() : o;
        const int m = slider->margin;
        const int top = (cr.height() - t) / 2;
        painter->fillRect(edges(cr.left() + m, top, cr.right() - m, top + t - 1), slider->gradient);
        painter->setPen(Qt::darkGray);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(edges(cr.left() + m - 1, top - 1, cr.right() - m, top + t - 1));
        painter->setPen(QPen(customColor(RGBSliderHandleColor), 1.1));
        painter->setBrush(Qt::white);
        painter->setRenderHint(QPainter::Antialiasing, true);
        const int v = slider->value;
        const int y = top - 1 - int(scaleFactor());
        painter->drawPolygon(QPolygon({QPoint(v + m, y), QPoint(v, y + m), QPoint(v + m, y + 2 * m),
                                       QPoint(v + 2 * m, y + m)}),
                             Qt::OddEvenFill);
        painter->setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    case 10: {
        const auto* range = static_cast<const RangeSliderStyleOption*>(option);
        if (option->type != SO_RangeSlider)
            return;
        const QPalette copy = pal;
        const int y0 = o.top() + range->grooveMargin;
        const int y1 = o.bottom() - range->grooveMargin;
        const int h = y1 - y0 + 1;
        const int l = o.left();
        painter->setPen(copy.color(QPalette::Midlight));
        painter->setBrush(copy.brush(QPalette::Button));
        painter->drawRect(edges(l, y0, o.right() - 1, y1 - 1));
        QColor middle = customColor(DualSliderMiddleArea, copy.color(QPalette::Dark));
        if (range->rangeHovered)
            middle = middle.lighter(range->rangePressed ? 130 : 120);
        painter->setPen(Qt::NoPen);
        painter->setBrush(middle);
        painter->drawRect(edges(l + range->position1, y0 + range->verticalOffset + 1, l + range->position2 - 1,
                                y0 + range->verticalOffset + h - 2));
        const bool enabled = widget ? widget->isEnabled() : bool(option->state & State_Enabled);
        const int x1 = l + range->position1 - range->handleOffset1 + (isModern() ? 1 : 0);
        drawGripButton(painter, copy, QRect(x1, y0, range->handleWidth, h), enabled, range->hovered1, range->pressed1);
        const int x2 = l + range->position2 - range->handleOffset2 + 1;
        drawGripButton(painter, copy, QRect(x2, y0, range->handleWidth, h), enabled, range->hovered2, range->pressed2);
        return;
    }
    default:
        return;
    }
}

} // namespace Style
} // namespace Zelto
