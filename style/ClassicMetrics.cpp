// The classic skin's pixel metrics, style hints, layout spacing and content
// sizes. Designed sizes are multiplied by the UI scale and truncated.

#include "style/ModernSupport.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

namespace Zelto {
namespace Style {

namespace {

enum class Rule { Scaled, Unscaled, Common };

struct MetricRow {
    QStyle::PixelMetric metric;
    int value;
    Rule rule;
};

// The metrics that are a plain designed value.
const MetricRow kMetricTable[] = {
    {QStyle::PM_ButtonDefaultIndicator, 0, Rule::Scaled},
    {QStyle::PM_ButtonShiftHorizontal, 0, Rule::Scaled},
    {QStyle::PM_ButtonShiftVertical, 0, Rule::Scaled},
    {QStyle::PM_MenuHMargin, 0, Rule::Scaled},
    {QStyle::PM_MenuVMargin, 0, Rule::Scaled},
    {QStyle::PM_MenuBarHMargin, 0, Rule::Scaled},
    {QStyle::PM_TabBarTabShiftVertical, 0, Rule::Scaled},
    {QStyle::PM_ToolBarItemMargin, 0, Rule::Scaled},
    {QStyle::PM_SpinBoxFrameWidth, 1, Rule::Scaled},
    {QStyle::PM_SplitterWidth, 1, Rule::Scaled},
    {QStyle::PM_MenuBarPanelWidth, 1, Rule::Scaled},
    {QStyle::PM_ToolBarItemSpacing, 1, Rule::Scaled},
    {QStyle::PM_ProgressBarChunkWidth, 2, Rule::Scaled},
    {QStyle::PM_MenuPanelWidth, 2, Rule::Scaled},
    {QStyle::PM_MenuBarVMargin, 2, Rule::Scaled},
    {QStyle::PM_MenuBarItemSpacing, 3, Rule::Scaled},
    {QStyle::PM_HeaderMargin, 3, Rule::Scaled},
    {QStyle::PM_ToolBarSeparatorExtent, 3, Rule::Scaled},
    {QStyle::PM_MdiSubWindowFrameWidth, 4, Rule::Scaled},
    {QStyle::PM_ButtonMargin, 6, Rule::Scaled},
    {QStyle::PM_SliderControlThickness, 6, Rule::Scaled},
    {QStyle::PM_DockWidgetSeparatorExtent, 6, Rule::Scaled},
    {QStyle::PM_ToolBarHandleExtent, 9, Rule::Scaled},
    {QStyle::PM_ToolBarExtensionExtent, 11, Rule::Scaled},
    {QStyle::PM_MenuButtonIndicator, 12, Rule::Scaled},
    {QStyle::PM_TabBarIconSize, 12, Rule::Scaled},
    {QStyle::PM_TabBarScrollButtonWidth, 16, Rule::Scaled},
    {QStyle::PM_DockWidgetHandleExtent, 20, Rule::Scaled},
    {QStyle::PM_SliderLength, 26, Rule::Scaled},
    {QStyle::PM_ToolBarIconSize, 29, Rule::Scaled},
    {QStyle::PM_MessageBoxIconSize, 32, Rule::Scaled},
    {QStyle::PM_DockWidgetFrameWidth, 1, Rule::Unscaled},
    {QStyle::PM_TabBarBaseOverlap, 2, Rule::Unscaled},
    {QStyle::PM_DockWidgetTitleMargin, 2, Rule::Unscaled},
    // -1 makes layouts ask layoutSpacing.
    {QStyle::PM_MaximumDragDistance, -1, Rule::Unscaled},
    {QStyle::PM_LayoutHorizontalSpacing, -1, Rule::Unscaled},
    {QStyle::PM_LayoutVerticalSpacing, -1, Rule::Unscaled},
};

// The program's custom metrics 1 to 28 (22 and 23 are computed).
const int kCustomMetrics[29] = {0,  20, 0,  0,  -2, -2, -2, -2, 2,  1,  2,  1,   65, 65, 35,
                                36, 133, 12, 16, 50, 71, 64, -1, -1, 54, 22, 20, 82, 0};

bool roundedShape(QTabBar::Shape s)
{
    return s == QTabBar::RoundedNorth || s == QTabBar::RoundedSouth || s == QTabBar::RoundedWest ||
           s == QTabBar::RoundedEast;
}

int oddUp(int v) { return v | 1; }

} // namespace

int ZeltoStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const double s = uiScale();
    auto scaledInt = [s](int v) { return int(v * s); };
    for (const MetricRow& row : kMetricTable) {
        if (row.metric == metric)
            return row.rule == Rule::Scaled ? scaledInt(row.value) : row.value;
    }
    const QString shape = shapeOf(widget);
    switch (metric) {
    case PM_DefaultFrameWidth:
        return scaledInt(qobject_cast<const QMenu*>(widget) ? 1 : 2);
    case PM_ScrollBarExtent: {
        const int base = shape == QLatin1String(Shape::ScrollMini)   ? 6
                         : shape == QLatin1String(Shape::ScrollMidi) ? 10
                                                                     : 14;
        return oddUp(scaledInt(base));
    }
    case PM_ScrollBarSliderMin:
        return oddUp(scaledInt(18));
    case PM_SliderThickness:
        return pixelMetric(PM_SliderControlThickness, option, widget) + 2 * int(s);
    case PM_SliderTickmarkOffset: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        return slider && (slider->tickPosition & (QSlider::TicksAbove | QSlider::TicksBelow)) ? scaledInt(12) : 0;
    }
    case PM_SliderSpaceAvailable: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!slider)
            return 0;
        const int length = pixelMetric(PM_SliderLength, option, widget);
        const QRect& r = slider->rect;
        return slider->orientation == Qt::Horizontal ? r.right() - (length + r.left()) + 1
                                                     : r.bottom() - (length + r.top()) + 1;
    }
    case PM_TabBarTabOverlap:
        if (const auto* tab = tabOption(option))
            return scaledInt(roundedShape(tab->shape) ? 2 : 1);
        return scaledInt(3);
    case PM_TabBarTabHSpace:
        if (const auto* tab = tabOption(option))
            return scaledInt(tab->text.isEmpty() ? 6 : 24);
        return scaledInt(24);
    case PM_TabBarTabVSpace:
        if (const auto* tab = tabOption(option))
            return scaledInt(roundedShape(tab->shape) ? 6 : 7);
        return scaledInt(2);
    case PM_TitleBarHeight: {
        int h = 30;
        if (widget)
            h = qMax(30, QFontMetrics(widget->font()).lineSpacing());
        else if (option)
            h = qMax(30, option->fontMetrics.lineSpacing());
        return scaledInt(h);
    }
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: {
        const bool radio = metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
        QPixmap picture;
        loadIcon(radio ? "skin/radiobutton-normal.svg" : "skin/checkbox-normal.svg", picture);
        return metric == PM_IndicatorWidth || metric == PM_ExclusiveIndicatorWidth ? picture.width()
                                                                                   : picture.height();
    }
    case PM_ToolBarFrameWidth:
        return scaledInt(shape == QLatin1String(Shape::TopBar) ? 0 : 2);
    case PM_SmallIconSize:
        if (!widget)
            return QCommonStyle::pixelMetric(metric, option, widget);
        if (shape == QLatin1String(Shape::IconMenu))
            return scaledInt(21);
        if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton))
            return scaledInt(29);
        return scaledInt(16);
    case PM_SizeGripSize: {
        QPixmap grip;
        loadIcon("skin/statusbar-resizeico.png", grip);
        const int v = grip.height() - 5;
        return v == -1 ? QCommonStyle::pixelMetric(metric, option, widget) : scaledInt(v);
    }
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin: {
        const bool window = option ? bool(option->state & State_Window) : widget && widget->isWindow();
        return window ? 11 : 9;
    }
    default:
        break;
    }
    const int n = int(metric) - int(PM_CustomBase);
    if (n < 1 || n > 28)
        return QCommonStyle::pixelMetric(metric, option, widget);
    if (n >= 4 && n <= 7) {
        if (!option || option->type < QStyleOption::SO_Complex)
            return QCommonStyle::pixelMetric(metric, option, widget);
        // Only the line dock option carries an orientation; other complex
        // options count as not horizontal.
        const bool horizontal = option->type == SO_LineDock &&
                                static_cast<const LineDockStyleOption*>(option)->orientation == Qt::Horizontal;
        const bool firstPair = n == 4 || n == 6;
        return scaledInt(firstPair == horizontal ? 1 : 0);
    }
    if (n == 22 || n == 23) {
        // Scaled twice on purpose: layouts were tuned to it.
        const int inner = pixelMetric(customMetric(n - 2), option, widget);
        return inner == -1 ? QCommonStyle::pixelMetric(metric, option, widget) : scaledInt(inner);
    }
    return scaledInt(kCustomMetrics[n]);
}

int ZeltoStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_Slider_SnapToValue:
    case SH_PrintDialog_RightAlignButtons:
    case SH_FontDialog_SelectAssociatedText:
    case SH_Menu_AllowActiveAndDisabled:
    case SH_MenuBar_AltKeyNavigation:
    case SH_ComboBox_ListMouseTracking:
    case SH_Menu_MouseTracking:
    case SH_MenuBar_MouseTracking:
    case SH_ItemView_ChangeHighlightOnFocus:
    case SH_TitleBar_NoBorder:
    case SH_Slider_StopMouseOverSlider:
    case SH_ToolBox_SelectedPageTitleBold:
    case SH_TitleBar_AutoRaise:
    case SH_ItemView_ShowDecorationSelected:
    case SH_ItemView_ArrowKeysNavigateIntoChildren:
        return 1;
    case SH_Slider_AbsoluteSetButtons:
    case SH_Slider_PageSetButtons:
        return Qt::LeftButton;
    case SH_FormLayoutFieldGrowthPolicy:
        return QFormLayout::ExpandingFieldsGrow;
    case SH_MainWindow_SpaceBelowMenuBar:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    case SH_FormLayoutWrapPolicy:
        return QFormLayout::DontWrapRows;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::KdeLayout;
    case SH_FormLayoutLabelAlignment:
        return Qt::AlignRight;
    case SH_MessageBox_TextInteractionFlags:
        return Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    case SH_FormLayoutFormAlignment:
        return Qt::AlignLeft | Qt::AlignTop;
    case SH_ToolButton_PopupDelay:
        return 400;
    case SH_ComboBox_Popup: {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        return combo && !combo->editable;
    }
    case SH_WindowFrame_Mask: {
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
        if (mask && option) {
            if (option->type >= QStyleOption::SO_Complex) {
                mask->region = QRegion();
            } else {
                // The option rectangle without its rounded corners.
                const QRect& r = option->rect;
                QRegion region(r);
                region -= QRect(r.left(), r.top(), 2, 1);
                region -= QRect(r.right() - 1, r.top(), 2, 1);
                region -= QRect(r.left(), r.top() + 1, 1, 1);
                region -= QRect(r.right(), r.top() + 1, 1, 1);
                region -= QRect(r.left(), r.bottom(), 1, 1);
                region -= QRect(r.right(), r.bottom(), 1, 1);
                mask->region = region;
            }
        }
        return 1;
    }
    default:
        return QCommonStyle::styleHint(hint, option, widget, returnData);
    }
}

int ZeltoStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                              Qt::Orientation orientation, const QStyleOption*, const QWidget*) const
{
    using CT = QSizePolicy;
    const auto either = [&](QSizePolicy::ControlTypes types) { return (control1 & types) || (control2 & types); };
    if (control2 == CT::ButtonBox)
        return 11;
    if (either(CT::PushButton | CT::ButtonBox))
        return orientation == Qt::Horizontal ? 10 : 9;
    if (control1 == CT::Label &&
        (control2 & (CT::DefaultType | CT::CheckBox | CT::ComboBox | CT::Label | CT::LineEdit | CT::RadioButton |
                     CT::Slider | CT::SpinBox | CT::ToolButton)))
        return 5;
    if (orientation == Qt::Vertical) {
        if ((control1 == CT::CheckBox && (control2 == CT::CheckBox || control2 == CT::RadioButton)) ||
            (control1 == CT::RadioButton && control2 == CT::CheckBox))
            return 2;
        if (control1 == CT::RadioButton && control2 == CT::RadioButton)
            return 1;
    }
    if (orientation == Qt::Horizontal && (control2 & (CT::CheckBox | CT::RadioButton)))
        return 8;
    if (either(CT::Frame | CT::GroupBox | CT::TabWidget))
        return 11;
    if (either(CT::Line | CT::Slider | CT::LineEdit | CT::ComboBox | CT::SpinBox))
        return 7;
    return 6;
}

QSize ZeltoStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    if (type == CT_HeaderSection) {
        // Header sections never reserve room for an icon.
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            QStyleOptionHeader copy = *header;
            copy.icon = QIcon();
            return QCommonStyle::sizeFromContents(type, &copy, size, widget);
        }
        return QCommonStyle::sizeFromContents(type, option, size, widget);
    }
    const QSize base = QCommonStyle::sizeFromContents(type, option, size, widget);
    const double s = uiScale();
    const QString shape = shapeOf(widget);
    switch (type) {
    case CT_PushButton: {
        double w = size.width();
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if (button && !button->text().isEmpty())
            w = int(w + 10 * s);
        const int l = shape == QLatin1String(Shape::PushLeft) ? 1 : 10;
        const int r = shape == QLatin1String(Shape::PushRight) ? 1 : 10;
        const int width = qMax(int(w) + int(l * s) + int(r * s), int(50 * s));
        return QSize(width, oddUp(int(18 * s)));
    }
    case CT_ToolButton:
        return toolButtonSize(base, widget, option);
    case CT_ComboBox:
        return QSize(base.width(), oddUp(int(19 * s)));
    case CT_Splitter: {
        const int e = qMax(3, pixelMetric(PM_SplitterWidth, option, widget));
        return QSize(e, e);
    }
    case CT_ProgressBar: {
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        if (!bar || bar->version < 2)
            return base;
        const int t = int(18 * s + 1);
        return bar->orientation == Qt::Horizontal ? QSize(base.width(), t) : QSize(t, base.height());
    }
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return classicMenuItemSize(item, size, widget);
        return base;
    case CT_MenuBarItem:
        if (base.width() > 0 && base.height() > 0)
            return QSize(base.width() + int(4 * (3 * s)), base.height() + int(2 * (3 * s)));
        return base;
    case CT_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return sliderContentsSize(this, slider, base, widget);
        return base;
    case CT_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const int e = pixelMetric(PM_ScrollBarExtent, option, widget);
            const int length = pixelMetric(PM_ScrollBarSliderMin, option, widget) + 2 * e;
            return bar->orientation == Qt::Horizontal ? QSize(length, e) : QSize(e, length);
        }
        return base;
    case CT_SpinBox:
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
            return spinBoxSize(spin, size, widget);
        return base;
    case CT_SizeGrip: {
        QPixmap grip;
        loadIcon("skin/statusbar-resizeico.png", grip);
        return QSize(grip.width(), grip.height() - 5);
    }
    default:
        return base;
    }
}

QSize ZeltoStyle::toolButtonSize(const QSize& base, const QWidget* widget, const QStyleOption*) const
{
    const QString shape = shapeOf(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const bool programShape = shape == QLatin1String(Shape::None) || shape == QLatin1String(Shape::ToolType) ||
                              shape == QLatin1String(Shape::ToolButton) ||
                              shape == QLatin1String(Shape::AboutButton);
    if (!button || !programShape)
        return base;
    QSize result;
    if (!button->icon().isNull()) {
        result = button->icon().actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off);
        if (!result.isValid())
            result = button->iconSize();
    } else if (!button->text().isEmpty()) {
        return base;
    } else {
        result = button->iconSize();
    }
    const auto* tool = qobject_cast<const QToolButton*>(widget);
    if (tool && tool->popupMode() == QToolButton::MenuButtonPopup)
        result.rwidth() += pixelMetric(PM_MenuButtonIndicator, nullptr, widget);
    return result;
}

QSize ZeltoStyle::classicMenuItemSize(const QStyleOptionMenuItem* item, const QSize& size,
                                      const QWidget* widget) const
{
    const double s = uiScale();
    const int fh = item->fontMetrics.height();
    int h;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        h = item->text.isEmpty() ? 2 : item->fontMetrics.lineSpacing();
    } else if (!item->icon.isNull()) {
        const int small = proxy()->pixelMetric(PM_SmallIconSize, item, widget);
        const int iconHeight = item->icon.actualSize(QSize(small, small), QIcon::Normal, QIcon::Off).height();
        h = qMax(int(6 * s) + fh, iconHeight + 2 * int(2 * s));
    } else {
        h = int(6 * s) + fh;
    }
    int w = size.width();
    if (item->text.contains(QLatin1Char('\t')))
        w = int(w + 12 * s);
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        QFont bold = item->font;
        bold.setWeight(75);
        w += QFontMetrics(bold).horizontalAdvance(item->text) - QFontMetrics(item->font).horizontalAdvance(item->text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        w += (h - 4) / 2 + 8;
    if (isIconMenu(widget))
        w += qMax(item->maxIconWidth - int(4 * s), pixelMetric(PM_SmallIconSize, item, widget));
    else
        w += qMax(item->maxIconWidth, int(14 * s));
    if (!item->text.isEmpty())
        w = int(w + 6 * s);
    return QSize(w, h);
}

QSize ZeltoStyle::spinBoxSize(const QStyleOptionSpinBox* spin, const QSize& size, const QWidget* widget) const
{
    const double s = uiScale();
    const int tw = spin->fontMetrics.horizontalAdvance(QStringLiteral("1000"));
    const int h = oddUp(int(18 * s));
    QStyleOptionSpinBox copy = *spin;
    copy.rect = QRect(spin->rect.topLeft(), QSize(tw + 37, h + 6));
    const QRect e0 = subControlRect(CC_SpinBox, &copy, SC_SpinBoxEditField, widget);
    copy.rect.setSize(QSize(tw + 37 + (tw + 2 - e0.width()), h + 6 + (h - e0.height())));
    const QRect e1 = subControlRect(CC_SpinBox, &copy, SC_SpinBoxEditField, widget);
    const int a = (tw - e0.width() + 37) + 2 * (tw + 2) - e1.width();
    const int frame = spin->frame ? proxy()->pixelMetric(PM_SpinBoxFrameWidth, spin, widget) : 0;
    const int b = size.width() + h + 2 * frame;
    return QSize(qMax(a, b), h);
}

} // namespace Style
} // namespace Zelto
