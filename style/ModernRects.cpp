// Modern skins: sub-element and sub-control rectangles, and the tab layout.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"

#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Style {

namespace {

// The program's fixed custom sub-element squares (left, top, width, height
// in designed pixels; a negative value is an unscaled size).
struct FixedRect {
    double left, top, width, height;
};
const FixedRect kCustomRects[11] = {{0, 0, 0, 0},  {2, 3, 39, 39},    {21, 23, 38, 38}, {1, 48, 9, 9},
                                    {7, 53, 8, 8}, {42, 1, -25, -22}, {2, 2, 19, 19},   {16, 16, 18, 18},
                                    {1, 24, 7, 7}, {5, 28, 6, 6},     {23, 0, -14, -14}};

int fixedValue(double v, double s) { return v < 0 ? int(-v) : int(v * s); }

} // namespace

QRect ModernStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const int n = int(element) - int(SE_CustomBase);
    if (n >= 1 && n <= 10) {
        if (!complexOptionOf<QStyleOptionComplex>(option))
            return QRect();
        const double s = scaleFactor();
        const FixedRect& f = kCustomRects[n];
        // The tenth starts at the top edge whatever the scale.
        return QRect(fixedValue(f.left, s), n == 10 ? 0 : fixedValue(f.top, s), fixedValue(f.width, s),
                     fixedValue(f.height, s));
    }
    switch (element) {
    case SE_HeaderLabel: {
        if (!option)
            return QRect();
        QRect r = QCommonStyle::subElementRect(element, option, widget).adjusted(1, 0, -1, 0);
        if (parentProperty(widget, "noDownBorder"))
            r.setTop(r.top() - 4);
        return visualRect(option->direction, option->rect, r);
    }
    case SE_TabWidgetTabContents: {
        const auto* frame = optionOf<QStyleOptionTabWidgetFrame>(option, 2);
        if (!frame)
            return QRect();
        QRect r = QCommonStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
        if (frame->lineWidth < 1)
            return r;
        if (hasShape(widget, Shape::ScrollOver))
            r.setTop(r.top() + 1);
        else if (boolProperty(widget, "rawDialogTabs"))
            r.adjust(0, 2, 0, -2);
        else
            r.adjust(2, 2, -2, -2);
        return r;
    }
    case SE_TabBarTabText: {
        const QStyleOptionTab* tab = tabOption(option);
        if (!tab)
            return QRect();
        QStyleOptionTab copy(*tab);
        QRect text, icon;
        tabLayout(&copy, widget, &text, &icon);
        return visualRect(option->direction, option->rect, text);
    }
    case SE_ToolBarHandle: {
        if (!option || option->version < 1)
            return QRect();
        if (qstyleoption_cast<const QStyleOptionToolBar*>(option))
            return QCommonStyle::subElementRect(element, option, widget);
        const int e = pixelMetric(PM_ToolBarHandleExtent, option, widget);
        const QRect& o = option->rect;
        const QRect r = (option->state & State_Horizontal)
                            ? edges(o.left() + 1, o.top() + 1, o.left() + e - 1, o.bottom() - 1)
                            : edges(o.left() + 1, o.top() + 1, o.right() - 1, o.top() + e - 1);
        return visualRect(option->direction, option->rect, r);
    }
    default:
        return ZeltoStyle::subElementRect(element, option, widget);
    }
}

QRect ModernStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const
{
    const QRect r0 = QCommonStyle::subControlRect(control, option, sub, widget);
    switch (control) {
    case CC_SpinBox: {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (!spin)
            return r0;
        const QRect& o = option->rect;
        const int fw = spin->frame ? pixelMetric(PM_SpinBoxFrameWidth, option, widget) : 1;
        QRect r = o;
        if (!boolProperty(widget, "SpinBoxDownArrow")) {
            if (sub == SC_SpinBoxEditField)
                r = edges(o.left() + fw, o.top() + fw - 2, o.right() - fw, o.bottom() - fw);
        } else {
            const int d = int(scaled(16));
            if (sub == SC_SpinBoxUp)
                return QRect();
            if (sub == SC_SpinBoxDown)
                r = QRect((o.right() - o.left()) - d - fw + 2, fw - 2, o.height(), o.height());
            else if (sub == SC_SpinBoxEditField)
                r = edges(o.left() + fw + 6, o.top() + fw - 2, o.right() - d - fw, o.bottom() - fw);
        }
        return visualRect(option->direction, o, r);
    }
    case CC_ComboBox: {
        if (!qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return r0;
        const QRect& o = option->rect;
        const int arrow = qRound(scaled(16));
        if (sub == SC_ComboBoxArrow) {
            const int a = qRound(scaled(1));
            return visualRect(option->direction, o,
                              edges(o.right() - arrow, o.top() + a, o.right() - 1, o.bottom() - a));
        }
        if (sub == SC_ComboBoxEditField) {
            const int fw = pixelMetric(PM_DefaultFrameWidth);
            return visualRect(option->direction, o,
                              edges(o.left() + fw, o.top() + fw, o.right() - arrow, o.bottom() - fw));
        }
        if (sub == SC_ComboBoxFrame)
            return o;
        return r0;
    }
    case CC_ScrollBar: {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!bar)
            return r0;
        const QRect& o = option->rect;
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const int length = horizontal ? o.width() : o.height();
        const int minimum = pixelMetric(PM_ScrollBarSliderMin, option, widget);
        const qint64 range = qint64(bar->maximum) - bar->minimum;
        int sliderLength = length;
        if (range != 0) {
            sliderLength = int(qint64(bar->pageStep) * length / (bar->pageStep + range));
            if (range >= (qint64(1) << 30))
                sliderLength = minimum;
            sliderLength = std::min(std::max(sliderLength, minimum), length);
        }
        const int pos = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - sliderLength,
                                                bar->upsideDown);
        QRect r;
        switch (sub) {
        case SC_ScrollBarAddLine:
        case SC_ScrollBarSubLine:
            return QRect();
        case SC_ScrollBarSlider:
            if (!(option->state & State_Enabled))
                return QRect();
            r = horizontal ? edges(o.left() + pos, o.top() + 1, o.left() + pos + sliderLength - 1, o.bottom() - 1)
                           : edges(o.left() + 1, o.top() + pos, o.right() - 1, o.top() + pos + sliderLength - 1);
            break;
        case SC_ScrollBarGroove:
            r = o;
            break;
        default:
            r = r0;
            break;
        }
        return r.isValid() ? visualRect(option->direction, o, r) : r;
    }
    case CC_Slider: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!slider)
            return r0;
        const QRect& o = option->rect;
        const bool horizontal = slider->orientation == Qt::Horizontal;
        const int t = pixelMetric(PM_SliderThickness, option, widget);
        const int c = pixelMetric(PM_SliderControlThickness, option, widget);
        if (sub == SC_SliderGroove)
            return horizontal ? edges(o.left(), o.top(), o.right(), o.top() + t - 1)
                              : edges(o.left(), o.top(), o.left() + t - 1, o.bottom());
        if (sub == SC_SliderHandle) {
            const int offset = (t - c) / 2;
            const int pos =
                sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                        pixelMetric(PM_SliderSpaceAvailable, option, widget), slider->upsideDown);
            return horizontal ? QRect(o.left() + pos, o.top() + offset, c, c)
                              : QRect(o.left() + offset, o.top() + pos, c, c);
        }
        return r0;
    }
    default:
        return ZeltoStyle::subControlRect(control, option, sub, widget);
    }
}

void ModernStyle::tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                            QRect* iconRect) const
{
    const bool vertical = verticalTab(option->shape);
    QRect tr = option->rect;
    // Vertical tabs are drawn through a painter turned by 90 degrees: their
    // layout runs along the tab's length, so width and height swap.
    if (vertical)
        tr = QRect(0, 0, tr.height(), tr.width());
    int vs = pixelMetric(PM_TabBarTabShiftVertical, option, widget);
    if (option->shape == QTabBar::RoundedSouth || option->shape == QTabBar::TriangularSouth)
        vs = -vs;
    const int vp = pixelMetric(PM_TabBarTabVSpace, option, widget);
    tr.setTop(tr.top() + vs - vp / 2);
    tr.setBottom(tr.bottom() + vp / 2);

    const int m = int(4 * scaleFactor());
    auto reserve = [&](const QSize& button) {
        if (button.width() > 0 && button.height() > 0)
            return (vertical ? button.height() : button.width()) + 2 * m;
        return m;
    };
    int left = reserve(option->leftButtonSize);
    int right = reserve(option->rightButtonSize);
    if (!option->icon.isNull()) {
        QSize requested = option->iconSize;
        if (!requested.isValid()) {
            const int small = pixelMetric(PM_SmallIconSize, option, widget);
            requested = QSize(small, small);
        }
        const QSize actual =
            option->icon.actualSize(requested, (option->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                    (option->state & State_Selected) ? QIcon::On : QIcon::Off);
        const int x = parentProperty(widget, "leftTabHeaderIcon") ? tr.left() + left
                                                                  : (tr.left() + tr.right()) / 2 - actual.width() / 2;
        QRect icon(x, (tr.top() + tr.bottom()) / 2 - actual.height() / 2 + 1, actual.width(), actual.height());
        if (!vertical)
            icon = visualRect(option->direction, option->rect, icon);
        if (iconRect)
            *iconRect = icon;
        left += m + actual.width();
    }
    left = std::max(left, 2);
    right = std::max(right, 2);
    QRect text = edges(tr.left() + left, tr.top(), tr.right() - right, tr.bottom());
    if (!vertical)
        text = visualRect(option->direction, option->rect, text);
    if (textRect)
        *textRect = text;
}

} // namespace Style
} // namespace Zelto
