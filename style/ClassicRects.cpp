// The classic skin's sub-element and sub-control rectangles and hit tests.

#include "style/ClassicTools.h"
#include "style/ModernSupport.h"
#include "style/StyleBase.h"

#include <QFontMetrics>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Style {

namespace {

int oddUp(int v) { return v | 1; }

struct CustomSquare {
    int x, y, side;
    bool sizeScaled;
    int width, height;
};

// The program's custom sub-elements 1 to 10: absolute positions at the UI
// scale; 5 and 10 keep their designed size.
const CustomSquare kCustomElements[10] = {
    {2, 3, 39, true, 0, 0},   {21, 23, 38, true, 0, 0}, {1, 48, 9, true, 0, 0}, {7, 53, 8, true, 0, 0},
    {42, 1, 0, false, 25, 22}, {2, 2, 19, true, 0, 0},  {16, 16, 18, true, 0, 0}, {1, 24, 7, true, 0, 0},
    {5, 28, 6, true, 0, 0},   {24, 0, 0, false, 14, 14},
};

QRect tabSideButton(const QStyle* style, const QStyleOptionTab* tab, bool leftButton, const QWidget* widget)
{
    int vShift = style->pixelMetric(QStyle::PM_TabBarTabShiftVertical, tab, widget);
    int hShift = style->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, tab, widget);
    const QTabBar::Shape shape = tab->shape;
    const bool south = shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
    const bool west = shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest;
    const bool vertical = verticalTab(shape);
    if (south)
        vShift = -vShift;
    if (vertical) {
        std::swap(vShift, hShift);
        vShift = -vShift;
        hShift = -hShift;
    }
    if (west)
        hShift = -hShift;
    if (tab->state & QStyle::State_Selected)
        vShift = hShift = 0;
    const QSize size = leftButton ? tab->leftButtonSize : tab->rightButtonSize;
    const int w = size.width();
    const int h = size.height();
    const int pad = int(4 * scaleFactor());
    const QRect& o = tab->rect;
    if (!vertical) {
        const int y = int(std::ceil(float(o.height() + vShift - h) / 2.0f));
        const int x = leftButton ? o.left() + pad : o.right() - pad - w;
        return QStyle::visualRect(tab->direction, o, QRect(x, y, w, h));
    }
    const int x = (o.width() + hShift - w) / 2;
    const bool atBottom = (leftButton && west) || (!leftButton && !west);
    const int top = atBottom ? o.bottom() - pad - h + 1 : o.top() + pad;
    return QRect(x, top, w, h);
}

} // namespace

QRect ZeltoStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_RadioButtonIndicator: {
        QRect r = visualRect(option->direction, option->rect,
                             QCommonStyle::subElementRect(element, option, widget));
        r.adjust(0, 0, 1, 1);
        return visualRect(option->direction, option->rect, r);
    }
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
        return option->rect;
    case SE_HeaderLabel:
        return visualRect(option->direction, option->rect,
                          QCommonStyle::subElementRect(element, option, widget).adjusted(1, 0, -1, 0));
    case SE_TabWidgetTabContents: {
        const auto* frame = optionOf<QStyleOptionTabWidgetFrame>(option, 2);
        if (!frame)
            return QRect();
        QRect r = QCommonStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
        if (frame->lineWidth > 0) {
            if (hasShape(widget, Shape::ScrollOver))
                r.setTop(r.top() + 1);
            else
                r.adjust(2, 2, -2, -2);
        }
        return r;
    }
    case SE_GroupBoxLayoutItem: {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (!box)
            return QRect();
        QRect r = box->rect;
        if (box->subControls & (SC_GroupBoxCheckBox | SC_GroupBoxLabel))
            r.setTop(r.top() + 2);
        return visualRect(option->direction, option->rect, r);
    }
    case SE_TabBarTabLeftButton:
    case SE_TabBarTabRightButton: {
        const auto* tab = tabOption(option);
        return tab ? tabSideButton(proxy(), tab, element == SE_TabBarTabLeftButton, widget) : QRect();
    }
    case SE_TabBarTabText: {
        const auto* tab = tabOption(option);
        if (!tab)
            return QRect();
        QStyleOptionTab copy = *tab;
        QRect text;
        tabLayout(this, &copy, widget, &text, nullptr);
        return visualRect(option->direction, option->rect, text);
    }
    case SE_ToolBarHandle: {
        if (qstyleoption_cast<const QStyleOptionToolBar*>(option) || !widget)
            return QCommonStyle::subElementRect(element, option, widget);
        const QMargins m = widget->contentsMargins();
        const int e = pixelMetric(PM_ToolBarHandleExtent);
        const QRect& o = option->rect;
        if (option->state & State_Horizontal)
            return edges(m.left(), m.top(), m.left() + e - 1, m.top() + o.bottom() - o.top() - m.bottom());
        return edges(m.left(), m.top(), m.left() + o.right() - o.left() - m.right(), m.top() + e - 1);
    }
    default:
        break;
    }
    const int n = int(element) - int(SE_CustomBase);
    if (n >= 1 && n <= 10) {
        if (!option || option->type < QStyleOption::SO_Complex)
            return QRect();
        const double s = scaleFactor();
        const CustomSquare& c = kCustomElements[n - 1];
        const int x = int(c.x * s);
        const int y = int(c.y * s);
        if (!c.sizeScaled)
            return QRect(x, y, c.width, c.height);
        const int side = int(c.side * s);
        return QRect(x, y, side, side);
    }
    return QCommonStyle::subElementRect(element, option, widget);
}

QRect ZeltoStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const
{
    // Qt's own scroll-bar rectangles divide by a 32-bit sum that wraps to 0
    // for a bar over the whole int range; the skin computes every scroll-bar
    // piece itself, and Qt's answer for the others is the empty rectangle.
    const QRect base =
        control == CC_ScrollBar ? QRect() : QCommonStyle::subControlRect(control, option, sub, widget);
    const double s = uiScale();
    switch (control) {
    case CC_SpinBox: {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (!spin)
            return base;
        const QRect& o = spin->rect;
        const int fw = spin->frame ? pixelMetric(PM_SpinBoxFrameWidth, option, widget) : 1;
        const bool noButtons = spin->buttonSymbols == QAbstractSpinBox::NoButtons;
        const int bw = noButtons ? fw : oddUp(int(18 * s));
        const int half = o.height() / 2;
        switch (sub) {
        case SC_SpinBoxEditField:
            return visualRect(spin->direction, o, edges(o.left() + fw, o.top() + fw, o.right() - bw, o.bottom() - fw));
        case SC_SpinBoxUp:
            return noButtons ? QRect()
                             : visualRect(spin->direction, o,
                                          edges(o.right() - bw + 1, o.top(), o.right(), o.top() + half - 1));
        case SC_SpinBoxDown:
            return noButtons
                       ? QRect()
                       : visualRect(spin->direction, o, edges(o.right() - bw + 1, o.top() + half, o.right(), o.bottom()));
        default:
            return o;
        }
    }
    case CC_ComboBox: {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!combo)
            return base;
        const QRect& o = combo->rect;
        const int aw = oddUp(int(19 * s));
        const int fw = pixelMetric(PM_DefaultFrameWidth);
        if (sub == SC_ComboBoxEditField)
            return visualRect(combo->direction, o,
                              edges(o.left() + fw, o.top() + fw, o.right() - aw - fw, o.bottom() - fw));
        if (sub == SC_ComboBoxArrow)
            return visualRect(combo->direction, o, edges(o.right() - aw + 1, o.top(), o.right(), o.bottom()));
        return base;
    }
    case CC_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return scrollBarRect(bar, sub, widget, base);
        return base;
    case CC_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return sliderRect(slider, sub, widget, base);
        return base;
    case CC_GroupBox:
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            return groupBoxRect(box, sub, widget, base);
        return base;
    default:
        return base;
    }
}

QRect ZeltoStyle::scrollBarRect(const QStyleOptionSlider* bar, SubControl sub, const QWidget* widget,
                                const QRect& base) const
{
    const int over = hasShape(widget, Shape::ScrollOver) ? 1 : 0;
    const int e = pixelMetric(PM_ScrollBarExtent, bar, widget);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect& o = bar->rect;
    const int start = horizontal ? o.left() : o.top();
    const int end = horizontal ? o.right() : o.bottom();
    const int maxlen = end - start + 1 - 2 * e;
    const int sliderMin = pixelMetric(PM_ScrollBarSliderMin, bar, widget);
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int sliderLen = maxlen;
    if (range != 0) {
        // In 64 bits: a bar over the whole int range sums to 2^32, which
        // 32 bits would wrap to a zero divisor.
        const qint64 sum = qint64(bar->pageStep) + range;
        const qint64 len = sum > 0 ? qint64(bar->pageStep) * maxlen / sum : 0;
        if (len < sliderMin || range > 0x3fffffff)
            sliderLen = sliderMin;
        else
            sliderLen = int(std::min<qint64>(len, maxlen));
        if (sliderLen > maxlen)
            sliderLen = maxlen;
    }
    const int sliderStart =
        e + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, maxlen - sliderLen, bar->upsideDown);
    const bool enabled = bar->state & State_Enabled;
    const int mid = enabled ? sliderStart + sliderLen / 2 : (end - start + 1) / 2;
    int from = 0;
    int to = 0;
    switch (sub) {
    case SC_ScrollBarSubLine:
        from = start;
        to = start + e - 1;
        break;
    case SC_ScrollBarAddLine:
        from = end - (e - 1 + over);
        to = end;
        break;
    case SC_ScrollBarSubPage:
        from = start + e;
        to = start + mid - 1;
        break;
    case SC_ScrollBarAddPage:
        from = start + mid;
        to = end - e - over;
        break;
    case SC_ScrollBarSlider:
        if (!enabled)
            return QRect();
        from = start + sliderStart;
        to = start + sliderStart + sliderLen - 1;
        break;
    case SC_ScrollBarGroove:
        from = start + e;
        to = end - e;
        break;
    default:
        return base;
    }
    const QRect r = horizontal ? edges(from, o.top(), to, o.bottom()) : edges(o.left(), from, o.right(), to);
    return r.isValid() ? visualRect(bar->direction, o, r) : r;
}

QRect ZeltoStyle::sliderRect(const QStyleOptionSlider* slider, SubControl sub, const QWidget* widget,
                             const QRect& base) const
{
    const int tick = pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int ctl = pixelMetric(PM_SliderControlThickness, slider, widget);
    const int thick = pixelMetric(PM_SliderThickness, slider, widget);
    const int half = (thick - ctl) / 2;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const QRect& o = slider->rect;
    // Sliders taller than they need are drawn centred across.
    const QSize needed = ZeltoStyle::sizeFromContents(CT_Slider, slider, o.size(), widget);
    int x0 = o.left();
    int y0 = o.top();
    if (horizontal) {
        const int diff = o.height() - needed.height();
        if (diff > 1)
            y0 += diff / 2;
    } else {
        const int diff = o.width() - needed.width();
        if (diff > 1)
            x0 += diff / 2;
    }
    switch (sub) {
    case SC_SliderGroove: {
        const int off = tick != 0 ? tick : half;
        return horizontal ? edges(x0, y0 + off, o.right(), y0 + off + ctl - 1)
                          : edges(x0 + off, y0, x0 + off + ctl - 1, o.bottom());
    }
    case SC_SliderHandle: {
        const int len = pixelMetric(PM_SliderLength, slider, widget);
        const int pos = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                                pixelMetric(PM_SliderSpaceAvailable, slider, widget),
                                                slider->upsideDown);
        const int o2 = tick > 0 ? half : 0;
        return horizontal ? QRect(x0 + pos, y0 + tick - o2, len, thick) : QRect(x0 + tick - o2, y0 + pos, thick, len);
    }
    default:
        return base;
    }
}

QRect ZeltoStyle::groupBoxRect(const QStyleOptionGroupBox* box, SubControl sub, const QWidget* widget,
                               const QRect& base) const
{
    const QRect& o = box->rect;
    const bool checkable = box->subControls & SC_GroupBoxCheckBox;
    switch (sub) {
    case SC_GroupBoxCheckBox:
    case SC_GroupBoxLabel: {
        if (!widget)
            return base;
        QFont bold = widget->font();
        bold.setWeight(75);
        const QFontMetrics fm(bold);
        const int fh = fm.height();
        const int m = int(8 * uiScale());
        const QRect frame = edges(o.left() + m, o.top(), o.right() - m, o.top() + fh - 1);
        const int ind = proxy()->pixelMetric(PM_IndicatorWidth, box, widget);
        const int indH = proxy()->pixelMetric(PM_IndicatorHeight, box, widget);
        const int gap = proxy()->pixelMetric(PM_CheckBoxLabelSpacing, box, widget);
        const int ex = checkable ? ind + gap - 1 : 0;
        const QSize text = fm.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' '));
        const QRect aligned =
            alignedRect(box->direction, box->textAlignment, QSize(text.width() + ex, fh), frame);
        if (!checkable)
            return aligned;
        const bool rtl = box->direction == Qt::RightToLeft;
        if (sub == SC_GroupBoxCheckBox) {
            const int x = rtl ? aligned.right() - ind : aligned.left();
            return QRect(x, aligned.top() + (fh - indH) / 2, ind, indH);
        }
        return rtl ? edges(aligned.left(), aligned.top(), aligned.right() - ex, aligned.bottom())
                   : edges(aligned.left() + ex - 2, aligned.top(), aligned.right() - 2, aligned.bottom());
    }
    case SC_GroupBoxFrame:
    case SC_GroupBoxContents: {
        const int alignment = proxy()->styleHint(SH_GroupBox_TextLabelVerticalAlignment, box, widget);
        int tm = 0;
        if (!box->text.isEmpty() || checkable) {
            const int h = box->fontMetrics.height();
            if (alignment & Qt::AlignVCenter)
                tm = h / 2;
            else if (alignment & Qt::AlignTop)
                tm = h;
        }
        if (sub == SC_GroupBoxFrame)
            return edges(o.left(), tm, o.right(), o.bottom());
        const bool flat = (box->features & QStyleOptionFrame::Flat) || (widget && widget->inherits("Q3GroupBox"));
        const int fw = flat ? 0 : pixelMetric(PM_DefaultFrameWidth, box, widget);
        return edges(o.left() + fw, tm + fw, o.right() - fw, o.bottom() - fw);
    }
    default:
        return base;
    }
}

QStyle::SubControl ZeltoStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const
{
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        if (subControlRect(control, option, SC_ScrollBarSlider, widget).contains(point))
            return SC_ScrollBarSlider;
    } else if (control == CC_Slider && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
        if (handle.isValid() && handle.contains(point))
            return SC_SliderHandle;
        const QRect groove = subControlRect(control, option, SC_SliderGroove, widget);
        if (groove.isValid() && groove.contains(point))
            return SC_SliderGroove;
    }
    return QCommonStyle::hitTestComplexControl(control, option, point, widget);
}

} // namespace Style
} // namespace Zelto
