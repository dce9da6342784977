// Modern skins: pixel metrics, style hints and content sizes.

#include "style/ModernStyle.h"

#include "style/ModernSupport.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Style {

namespace {

constexpr int kBold = 75;

// The program's own metrics 1 to 28; 0 where the answer depends on the option.
constexpr int kCustomMetrics[29] = {0,  20,  2,  2,  0, 0,  0,  0,  1,  1,  1,  3,  65, 65, 35,
                                    36, 233, 14, 22, 0, 64, 64, 70, 70, 62, 23, 20, 0,  5};

bool roundedTab(QTabBar::Shape s)
{
    return s == QTabBar::RoundedNorth || s == QTabBar::RoundedSouth || s == QTabBar::RoundedWest ||
           s == QTabBar::RoundedEast;
}

QRegion octagon(const QRect& r, int c)
{
    if (r.right() < r.left() || r.bottom() < r.top())
        return QRegion();
    const int w = r.width(), h = r.height();
    const QPolygon polygon({QPoint(0, c), QPoint(c, 0), QPoint(w - c, 0), QPoint(w, c), QPoint(w, h - c),
                            QPoint(w - c, h), QPoint(c, h), QPoint(0, h - c), QPoint(0, c)});
    return QRegion().united(QRegion(polygon, Qt::OddEvenFill));
}

} // namespace

int ModernStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const QString shape = shapeOf(widget);
    switch (metric) {
    case PM_SpinBoxFrameWidth:
        return 2;
    case PM_ScrollBarExtent:
        return int(scaled(shape == QLatin1String(Shape::ScrollMini) || shape == QLatin1String(Shape::ScrollMidi) ? 6
                                                                                                                 : 8)) +
               4;
    case PM_ScrollBarSliderMin:
        return int(scaled(25)) | 1;
    case PM_SliderThickness:
        return int(scaled(15));
    case PM_SliderControlThickness:
    case PM_SliderLength:
        return int(scaled(13));
    case PM_SliderTickmarkOffset:
        return 0;
    case PM_SliderSpaceAvailable:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const int length = slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height();
            return length - pixelMetric(PM_SliderLength, option, widget);
        }
        return 0;
    case PM_DockWidgetSeparatorExtent:
        return 6;
    case PM_DockWidgetHandleExtent:
        return 20;
    case PM_DockWidgetFrameWidth:
        return 1;
    case PM_TabBarTabOverlap:
        if (const auto* tab = tabOption(option))
            return roundedTab(tab->shape) ? 2 : 1;
        return 3;
    case PM_TabBarTabHSpace:
        return 24;
    case PM_TabBarTabVSpace:
        if (const auto* tab = tabOption(option))
            return int(scaled(roundedTab(tab->shape) ? 12 : 6));
        return -1;
    case PM_TabBarBaseOverlap:
        return 2;
    case PM_SplitterWidth:
        return 1;
    case PM_TitleBarHeight:
        if (widget)
            return std::max(30, widget->fontMetrics().lineSpacing());
        if (option)
            return std::max(30, option->fontMetrics.lineSpacing());
        return 30;
    case PM_HeaderMargin:
        return 3;
    case PM_TabBarTabShiftHorizontal:
        return 12;
    case PM_TabBarTabShiftVertical:
        return 0;
    case PM_ToolBarFrameWidth:
        return shape == QLatin1String(Shape::TopBar) ? 0 : 1;
    case PM_ToolBarHandleExtent:
        return 6;
    case PM_ToolBarItemSpacing:
        return 1;
    case PM_ToolBarItemMargin:
        return 0;
    case PM_ToolBarSeparatorExtent:
        return 3;
    case PM_ToolBarExtensionExtent:
        return 11;
    case PM_ToolBarIconSize:
        return 29;
    case PM_CheckBoxLabelSpacing:
        return 8;
    case PM_TabBarIconSize:
        return 12;
    case PM_SizeGripSize: {
        QPixmap grip;
        loadIcon("skin/statusbar-resizeico.png", grip);
        return grip.height() - 5;
    }
    default:
        break;
    }
    const int n = int(metric) - int(PM_CustomBase);
    if (n >= 1 && n <= 28) {
        if (n == 19)
            return int(scaled(40));
        if (n == 27) {
            const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            return bar && bar->version >= 2 ? qRound(float(bar->rect.width()) * 0.25f) : 82;
        }
        return kCustomMetrics[n];
    }
    return ZeltoStyle::pixelMetric(metric, option, widget);
}

int ModernStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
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
    case SH_ScrollBar_LeftClickAbsolutePosition:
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
    case SH_FormLayoutWrapPolicy:
        return 0;
    case SH_ComboBox_Popup:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return combo->editable ? 0 : 1;
        return 0;
    case SH_ToolButton_PopupDelay:
        return 400;
    case SH_WindowFrame_Mask:
        if (option && option->type >= QStyleOption::SO_Complex && option->version >= 1)
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData))
                mask->region = octagon(option->rect, qRound(8 * scaleFactor()));
        return 1;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::KdeLayout;
    case SH_FormLayoutLabelAlignment:
        return Qt::AlignRight;
    case SH_MessageBox_TextInteractionFlags:
        return Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    case SH_FormLayoutFormAlignment:
        return Qt::AlignLeft | Qt::AlignTop;
    default:
        return QCommonStyle::styleHint(hint, option, widget, returnData);
    }
}

QSize ModernStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    const QSize common = QCommonStyle::sizeFromContents(type, option, size, widget);
    const QString shape = shapeOf(widget);
    switch (type) {
    case CT_PushButton: {
        if (!qstyleoption_cast<const QStyleOptionButton*>(option))
            return common;
        int w = size.width();
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if (button && !button->text().isEmpty())
            w = int(w + scaled(10));
        w += int(scaled(shape == QLatin1String(Shape::PushLeft) ? 1 : 10));
        w += int(scaled(shape == QLatin1String(Shape::PushRight) ? 1 : 10));
        return QSize(std::max(w, int(scaled(76))), int(scaled(24)) | 1);
    }
    case CT_ComboBox:
        if (!qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return common;
        return QSize(widget && widget->property("fixedWidthTwinCombo").toBool() ? int(common.width() + scaled(20))
                                                                                : common.width(),
                     int(scaled(23)) | 1);
    case CT_SpinBox:
        if (!qstyleoption_cast<const QStyleOptionSpinBox*>(option))
            return common;
        return QSize(std::max(common.width(), qRound(scaled(pixelMetric(customMetric(24), option, widget)))),
                     int(scaled(23)) | 1);
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return menuItemSize(item, size, widget);
        return common;
    case CT_MenuBarItem:
        if (common.width() > 0 && common.height() > 0)
            return QSize(common.width() + int(scaled(3) * 4), common.height() + int(2 * scaled(3)));
        return common;
    case CT_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return sliderContentsSize(this, slider, common, widget);
        return common;
    case CT_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const int e = pixelMetric(PM_ScrollBarExtent, option, widget);
            const int m = pixelMetric(PM_ScrollBarSliderMin, option, widget);
            if (bar->orientation == Qt::Horizontal)
                return QSize(m, e - (boolProperty(widget, "noDownBorder") ? 1 : 0));
            const int sides = (boolProperty(widget, "noScrollLeftBorder") ? 1 : 0) +
                              (boolProperty(widget, "noScrollRightBorder") ? 1 : 0);
            return QSize(e - sides, m);
        }
        return common;
    case CT_HeaderSection:
        if (!qstyleoption_cast<const QStyleOptionHeader*>(option))
            return common;
        return QSize(common.width(), int(scaled(16)));
    default:
        return ZeltoStyle::sizeFromContents(type, option, size, widget);
    }
}

QSize ModernStyle::menuItemSize(const QStyleOptionMenuItem* item, const QSize& size, const QWidget* widget) const
{
    int w = size.width();
    int h;
    const QFontMetrics& fm = item->fontMetrics;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        h = item->text.isEmpty() ? 3 : fm.lineSpacing() + 1;
    } else if (!item->icon.isNull()) {
        const int small = pixelMetric(PM_SmallIconSize, item, widget);
        const int iconHeight = item->icon.actualSize(QSize(small, small), QIcon::Normal, QIcon::Off).height();
        h = std::max(fm.height() + int(scaled(6)), iconHeight + 2 * int(scaled(2)));
    } else {
        h = fm.height() + int(scaled(6));
    }
    if (item->text.contains(QLatin1Char('\t')))
        w = int(w + scaled(12));
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        QFont bold = item->font;
        bold.setWeight(kBold);
        w += QFontMetrics(bold).horizontalAdvance(item->text) - QFontMetrics(item->font).horizontalAdvance(item->text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        w += (h - 4) / 2 + 8;
    w += checkColumnWidth(item, widget);
    if (!item->text.isEmpty())
        w = int(w + scaled(6));
    return QSize(w, h);
}

int ModernStyle::checkColumnWidth(const QStyleOptionMenuItem* item, const QWidget* widget) const
{
    if (isIconMenu(widget))
        return std::max(item->maxIconWidth - int(scaled(4)), pixelMetric(PM_SmallIconSize, item, widget));
    return std::max(int(scaled(14)), item->maxIconWidth);
}

} // namespace Style
} // namespace Zelto
