// Classic skins (classic, dark, mid): palettes, metrics, hints and layout
// spacing at UI scales 1 and 1.5, content sizes, rectangles and hit tests.

#include "StyleTestSupport.h"

#include "style/ClassicTools.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"

#include <gtest/gtest.h>

#include <climits>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolButton>

using namespace Style;
using StyleTest::sliderOption;

namespace {

QRect edgesOf(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

} // namespace

TEST(ClassicPalettes, StandardColoursOfTheThreeSkins)
{
    const struct {
        const char* skin;
        QPalette::ColorRole role;
        QColor active, disabled;
    } rows[] = {
        {"ZeltoStyle", QPalette::WindowText, QColor(10, 10, 10), QColor(128, 128, 128)},
        {"ZeltoStyle", QPalette::Button, QColor(185, 185, 185), QColor(205, 207, 210)},
        {"ZeltoStyle", QPalette::Window, QColor(230, 230, 230), QColor(230, 230, 230)},
        {"ZeltoStyle", QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {"DarkStyle", QPalette::Button, QColor(67, 67, 67), QColor(81, 81, 81)},
        {"DarkStyle", QPalette::Window, QColor(45, 45, 45), QColor(45, 45, 45)},
        {"DarkStyle", QPalette::Link, QColor(123, 250, 126), QColor(0, 0, 238)},
        {"DarkStyle", QPalette::ToolTipText, QColor(24, 24, 24), QColor(53, 53, 53)},
        {"MidStyle", QPalette::Base, QColor(106, 106, 106), QColor(106, 106, 106)},
        {"MidStyle", QPalette::Highlight, QColor(150, 150, 150), QColor(148, 148, 148)},
        {"MidStyle", QPalette::LinkVisited, QColor(77, 131, 52), QColor(139, 139, 139)},
        {"MidStyle", QPalette::Dark, QColor(41, 41, 41), QColor(47, 47, 47)},
    };
    for (const auto& row : rows) {
        std::unique_ptr<QStyle> style(createStyle(row.skin));
        const QPalette pal = style->standardPalette();
        EXPECT_EQ(pal.color(QPalette::Active, row.role), row.active) << row.skin << " role " << row.role;
        EXPECT_EQ(pal.color(QPalette::Disabled, row.role), row.disabled) << row.skin << " role " << row.role;
    }
}

TEST(ClassicPalettes, ExtendedColoursAndTheRolesEachSkinLacks)
{
    const struct {
        const char* skin;
        QColor toolButtonHighlight;
        bool hasButton1, hasViewport, hasHistory, hasNews, hasButtonNormal;
    } rows[] = {
        {"ZeltoStyle", QColor(81, 81, 91), false, false, true, true, false},
        {"DarkStyle", QColor(141, 141, 141), true, true, false, true, false},
        {"MidStyle", QColor(13, 13, 13), true, false, true, true, false},
    };
    for (const auto& row : rows) {
        std::unique_ptr<QStyle> style(createStyle(row.skin));
        auto* skin = qobject_cast<ZeltoStyle*>(style.get());
        ASSERT_TRUE(skin) << row.skin;
        const CustomColorMap& map = skin->customColors();
        EXPECT_EQ(QColor::fromRgba(map.value(ToolButtonHighlight)), row.toolButtonHighlight) << row.skin;
        EXPECT_EQ(map.contains(Button1), row.hasButton1) << row.skin;
        EXPECT_EQ(map.contains(ViewportBackground), row.hasViewport) << row.skin;
        EXPECT_EQ(map.contains(HistoryDefaultColor), row.hasHistory) << row.skin;
        EXPECT_EQ(map.contains(NotificationsNewsItemBackgroundColor), row.hasNews) << row.skin;
        EXPECT_EQ(map.contains(ButtonNormalColor), row.hasButtonNormal) << row.skin;
        EXPECT_FALSE(map.contains(ScrollSliderColor)) << row.skin;
        if (row.hasButton1) {
            EXPECT_EQ(QColor::fromRgba(map.value(Button1)), QColor(141, 141, 141)) << row.skin;
            EXPECT_EQ(QColor::fromRgba(map.value(Button2)), QColor(171, 171, 171)) << row.skin;
        }
    }
}

TEST(ClassicMetrics, TableAtScalesOneAndOneHalf)
{
    const struct {
        QStyle::PixelMetric metric;
        int at1, at15;
    } rows[] = {
        {QStyle::PM_ButtonMargin, 6, 9},
        {QStyle::PM_SpinBoxFrameWidth, 1, 1},
        {QStyle::PM_MenuBarItemSpacing, 3, 4},
        {QStyle::PM_ToolBarHandleExtent, 9, 13},
        {QStyle::PM_SliderLength, 26, 39},
        {QStyle::PM_SliderControlThickness, 6, 9},
        {QStyle::PM_SliderThickness, 8, 11},
        {QStyle::PM_ScrollBarExtent, 15, 21},
        {QStyle::PM_ScrollBarSliderMin, 19, 27},
        {QStyle::PM_DefaultFrameWidth, 2, 3},
        {QStyle::PM_MessageBoxIconSize, 32, 48},
        {QStyle::PM_DockWidgetFrameWidth, 1, 1},
        {QStyle::PM_TabBarBaseOverlap, 2, 2},
        {QStyle::PM_LayoutHorizontalSpacing, -1, -1},
        {QStyle::PM_MaximumDragDistance, -1, -1},
        {QStyle::PM_TabBarTabOverlap, 3, 4},
        {QStyle::PM_TabBarTabHSpace, 24, 36},
        {QStyle::PM_TabBarTabVSpace, 2, 3},
        {QStyle::PM_ToolBarFrameWidth, 2, 3},
        {QStyle::PM_LayoutLeftMargin, 9, 9},
        {QStyle::PM_IndicatorWidth, 13, 19},
        {QStyle::PM_ExclusiveIndicatorHeight, 13, 19},
        // The picture is already at the scale and is scaled once more.
        {QStyle::PM_SizeGripSize, 16, 39},
        {customMetric(1), 20, 30},
        {customMetric(16), 133, 199},
        {customMetric(20), 71, 106},
        // Scaled twice: layouts were tuned to it.
        {customMetric(22), 71, 159},
        {customMetric(23), 64, 144},
        {customMetric(24), 54, 81},
        {customMetric(28), 0, 0},
    };
    for (double scale : {1.0, 1.5}) {
        ZeltoStyle* skin = StyleTest::installSkin("DarkStyle", scale);
        for (const auto& row : rows)
            EXPECT_EQ(skin->pixelMetric(row.metric), scale == 1.0 ? row.at1 : row.at15)
                << "metric " << row.metric << " at " << scale;
    }
}

TEST(ClassicMetrics, WidgetAndOptionDependentAnswers)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.5);
    QScrollBar midi;
    midi.setProperty("zeltoShape", "ScrollMidi");
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &midi), 15);
    midi.setProperty("zeltoShape", "ScrollMini");
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &midi), 9);
    QMenu menu;
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &menu), 1);

    skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 30), 0, 100, 10, 0);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_SliderSpaceAvailable, &slider), 174);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider), 0);
    slider.tickPosition = QSlider::TicksBelow;
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider), 12);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_SliderSpaceAvailable, nullptr), 0);

    QStyleOptionTab tab;
    tab.shape = QTabBar::TriangularNorth;
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TabBarTabOverlap, &tab), 1);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab), 7);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab), 6);
    tab.text = QStringLiteral("Tab");
    tab.shape = QTabBar::RoundedNorth;
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab), 24);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab), 6);

    QWidget top;
    QWidget child(&top);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &top), 11);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &child), 9);
    QWidget bar;
    bar.setProperty("zeltoShape", "TopBar");
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, &bar), 0);
    const struct {
        const char* shape;
        int size;
    } icons[] = {{"IconMenu", 21}, {"ToolType", 29}, {"ToolButton", 29}, {"", 16}};
    for (const auto& row : icons) {
        QWidget w;
        w.setProperty("zeltoShape", row.shape);
        EXPECT_EQ(skin->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &w), row.size) << row.shape;
    }

    // The line dock margins follow the option's orientation; another complex
    // option is never read as a dock option.
    LineDockStyleOption dock;
    dock.orientation = Qt::Horizontal;
    EXPECT_EQ(skin->pixelMetric(customMetric(4), &dock), 1);
    EXPECT_EQ(skin->pixelMetric(customMetric(5), &dock), 0);
    dock.orientation = Qt::Vertical;
    EXPECT_EQ(skin->pixelMetric(customMetric(4), &dock), 0);
    EXPECT_EQ(skin->pixelMetric(customMetric(7), &dock), 1);
    HeaderBoxStyleOption header;
    EXPECT_EQ(skin->pixelMetric(customMetric(6), &header), 0);
}

TEST(ClassicMetrics, TitleBarHeightFollowsTheFont)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QWidget w;
    QFont small = w.font();
    small.setPixelSize(10);
    w.setFont(small);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w), 30);
    QFont large = small;
    large.setPixelSize(60);
    w.setFont(large);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w), QFontMetrics(large).lineSpacing());
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TitleBarHeight), 30);
}

TEST(ClassicHints, SwitchesComboPopupAndWindowMask)
{
    ZeltoStyle* skin = StyleTest::installSkin("MidStyle");
    const struct {
        QStyle::StyleHint hint;
        int answer;
    } rows[] = {
        {QStyle::SH_Slider_SnapToValue, 1},
        {QStyle::SH_Slider_AbsoluteSetButtons, Qt::LeftButton},
        {QStyle::SH_MainWindow_SpaceBelowMenuBar, 0},
        {QStyle::SH_DialogButtonLayout, 2},
        {QStyle::SH_FormLayoutFormAlignment, 33},
        {QStyle::SH_MessageBox_TextInteractionFlags, 5},
        {QStyle::SH_ToolButton_PopupDelay, 400},
        {QStyle::SH_FormLayoutWrapPolicy, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(skin->styleHint(row.hint), row.answer) << "hint " << row.hint;

    QStyleOptionComboBox combo;
    combo.editable = false;
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup, &combo), 1);
    combo.editable = true;
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup, &combo), 0);
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup), 0);

    QStyleOption frame;
    frame.rect = QRect(0, 0, 10, 6);
    QStyleHintReturnMask mask;
    EXPECT_EQ(skin->styleHint(QStyle::SH_WindowFrame_Mask, &frame, nullptr, &mask), 1);
    for (const QPoint& cut : {QPoint(0, 0), QPoint(1, 0), QPoint(8, 0), QPoint(9, 0), QPoint(0, 1), QPoint(9, 1),
                              QPoint(0, 5), QPoint(9, 5)})
        EXPECT_FALSE(mask.region.contains(cut)) << cut.x() << "," << cut.y();
    for (const QPoint& kept : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(1, 5), QPoint(8, 5)})
        EXPECT_TRUE(mask.region.contains(kept)) << kept.x() << "," << kept.y();
    QStyleOptionComplex complex;
    complex.rect = frame.rect;
    EXPECT_EQ(skin->styleHint(QStyle::SH_WindowFrame_Mask, &complex, nullptr, &mask), 1);
    EXPECT_TRUE(mask.region.isEmpty());
}

TEST(ClassicLayoutSpacing, RulesInOrder)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 2.0);
    using CT = QSizePolicy;
    const struct {
        QSizePolicy::ControlType a, b;
        Qt::Orientation o;
        int spacing;
    } rows[] = {
        {CT::Label, CT::ButtonBox, Qt::Horizontal, 11},
        {CT::PushButton, CT::Label, Qt::Horizontal, 10},
        {CT::Label, CT::PushButton, Qt::Vertical, 9},
        {CT::Label, CT::LineEdit, Qt::Horizontal, 5},
        {CT::Label, CT::LineEdit, Qt::Vertical, 5},
        {CT::CheckBox, CT::RadioButton, Qt::Vertical, 2},
        {CT::RadioButton, CT::RadioButton, Qt::Vertical, 1},
        {CT::LineEdit, CT::CheckBox, Qt::Horizontal, 8},
        {CT::GroupBox, CT::LineEdit, Qt::Vertical, 11},
        {CT::Slider, CT::ToolButton, Qt::Vertical, 7},
        {CT::ToolButton, CT::ToolButton, Qt::Horizontal, 6},
    };
    for (const auto& row : rows)
        EXPECT_EQ(skin->layoutSpacing(row.a, row.b, row.o), row.spacing) << row.a << " " << row.b << " " << row.o;
}

TEST(ClassicContentSizes, ButtonsCombosBarsAndMenus)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QPushButton text(QStringLiteral("OK"));
    QStyleOptionButton button;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(40, 10), &text), QSize(70, 19));
    text.setProperty("zeltoShape", "PushLeft");
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(40, 10), &text), QSize(61, 19));
    QPushButton empty;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(10, 10), &empty), QSize(50, 19));

    QStyleOptionComboBox combo;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(40, 10), nullptr).height(), 19);
    skin = StyleTest::installSkin("ZeltoStyle", 1.5);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(40, 10), nullptr).height(), 29);
    skin = StyleTest::installSkin("ZeltoStyle", 1.0);

    QStyleOptionProgressBar bar;
    bar.orientation = Qt::Vertical;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ProgressBar, &bar, QSize(40, 100), nullptr).width(), 19);

    QStyleOptionMenuItem separator;
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(10, 10), nullptr).height(), 2);

    QStyleOptionSlider scroll = sliderOption(Qt::Horizontal, QRect(0, 0, 100, 15), 0, 100, 10, 0);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ScrollBar, &scroll, QSize(), nullptr), QSize(19 + 30, 15));
    QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(0, 0, 100, 30), 0, 100, 10, 0);
    slider.tickPosition = QSlider::TicksBothSides;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_Slider, &slider, QSize(100, 8), nullptr).height(), 8 + 24);
    QStyleOption grip;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_SizeGrip, &grip, QSize(), nullptr).height(), 16);

    QStyleOptionSpinBox spin;
    spin.frame = true;
    spin.fontMetrics = QFontMetrics(QApplication::font());
    const QSize spinSize = skin->sizeFromContents(QStyle::CT_SpinBox, &spin, QSize(10, 10), nullptr);
    EXPECT_EQ(spinSize.height(), 19);
    // Wide enough that the edit field holds "1000" and two pixels.
    QStyleOptionSpinBox sized = spin;
    sized.rect = QRect(0, 0, spinSize.width(), spinSize.height());
    const QRect edit = skin->subControlRect(QStyle::CC_SpinBox, &sized, QStyle::SC_SpinBoxEditField, nullptr);
    EXPECT_GE(edit.width(), spin.fontMetrics.horizontalAdvance(QStringLiteral("1000")) + 2);
}

TEST(ClassicContentSizes, IconButtonsAreAsLargeAsTheirPictures)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    QToolButton tool;
    tool.setProperty("zeltoShape", "ToolButton");
    tool.setIcon(QIcon(picture));
    QStyleOptionToolButton option;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(5, 5), &tool), QSize(32, 32));
    tool.setPopupMode(QToolButton::MenuButtonPopup);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(5, 5), &tool), QSize(44, 32));

    QStyleOptionHeader header;
    header.text = QStringLiteral("Name");
    header.fontMetrics = QFontMetrics(QApplication::font());
    const QSize plain = skin->sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(), nullptr);
    header.icon = QIcon(picture);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(), nullptr), plain);
}

TEST(ClassicRects, ScrollBarPiecesAndHitTests)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    // e = 15; maxlen = 200 - 30 = 170; slider = 10 * 170 / 110 = 15 -> 19.
    QStyleOptionSlider bar = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 15), 0, 100, 10, 0);
    const struct {
        QStyle::SubControl sub;
        QRect rect;
    } rows[] = {
        {QStyle::SC_ScrollBarSubLine, edgesOf(0, 0, 14, 14)},
        {QStyle::SC_ScrollBarAddLine, edgesOf(185, 0, 199, 14)},
        {QStyle::SC_ScrollBarSlider, edgesOf(15, 0, 33, 14)},
        {QStyle::SC_ScrollBarSubPage, edgesOf(15, 0, 23, 14)},
        {QStyle::SC_ScrollBarAddPage, edgesOf(24, 0, 184, 14)},
        {QStyle::SC_ScrollBarGroove, edgesOf(15, 0, 184, 14)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &bar, row.sub, nullptr), row.rect) << row.sub;
    EXPECT_EQ(skin->hitTestComplexControl(QStyle::CC_ScrollBar, &bar, QPoint(20, 5)), QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(skin->hitTestComplexControl(QStyle::CC_ScrollBar, &bar, QPoint(190, 5)), QStyle::SC_ScrollBarAddLine);

    QScrollBar over;
    over.setProperty("zeltoShape", "ScrollOver");
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarAddLine, &over),
              edgesOf(184, 0, 199, 14));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarAddPage, &over),
              edgesOf(24, 0, 183, 14));

    // A disabled bar has no slider; its pages meet in the middle.
    QStyleOptionSlider disabled = sliderOption(Qt::Vertical, QRect(0, 0, 15, 200), 0, 100, 10, 50, false);
    EXPECT_TRUE(skin->subControlRect(QStyle::CC_ScrollBar, &disabled, QStyle::SC_ScrollBarSlider, nullptr).isEmpty());
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &disabled, QStyle::SC_ScrollBarSubPage, nullptr),
              edgesOf(0, 15, 14, 99));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &disabled, QStyle::SC_ScrollBarAddPage, nullptr),
              edgesOf(0, 100, 14, 184));

    // An empty range: the slider fills the groove, no division by zero.
    QStyleOptionSlider still = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 15), 5, 5, 0, 5);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &still, QStyle::SC_ScrollBarSlider, nullptr),
              edgesOf(15, 0, 184, 14));

    // Page and range past 32 bits: a bar over the whole int range (its page
    // plus range is 2^32) keeps the minimum slider, and a page whose product
    // with the groove passes 2^32 still gives the long slider it asks for.
    const struct {
        int min, max, page;
        int length;
    } wide[] = {
        {INT_MIN, INT_MAX, 1, 19},
        {0, 1000, 30000000, 169},
    };
    for (const auto& w : wide) {
        QStyleOptionSlider big = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 15), w.min, w.max, w.page, w.min);
        const QRect slider = skin->subControlRect(QStyle::CC_ScrollBar, &big, QStyle::SC_ScrollBarSlider, nullptr);
        EXPECT_EQ(slider.width(), w.length) << w.min << ".." << w.max << " page " << w.page;
        EXPECT_GE(slider.left(), 15);
        EXPECT_LE(slider.right(), 184);
        EXPECT_EQ(skin->hitTestComplexControl(QStyle::CC_ScrollBar, &big, slider.center()),
                  QStyle::SC_ScrollBarSlider);
    }
}

TEST(ClassicRects, SlidersSpinBoxesAndCombos)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    // Thickness 8, the option is 40 high: the active area starts 16 lower.
    QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 40), 0, 100, 10, 100);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove, nullptr),
              edgesOf(0, 17, 199, 22));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, nullptr),
              QRect(174, 16, 26, 8));
    EXPECT_EQ(skin->hitTestComplexControl(QStyle::CC_Slider, &slider, QPoint(180, 18)), QStyle::SC_SliderHandle);
    EXPECT_EQ(skin->hitTestComplexControl(QStyle::CC_Slider, &slider, QPoint(10, 18)), QStyle::SC_SliderGroove);

    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 80, 20);
    spin.frame = true;
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, nullptr),
              edgesOf(1, 1, 60, 18));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, nullptr), edgesOf(61, 0, 79, 9));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxDown, nullptr),
              edgesOf(61, 10, 79, 19));
    spin.buttonSymbols = QAbstractSpinBox::NoButtons;
    EXPECT_TRUE(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, nullptr).isEmpty());
    EXPECT_TRUE(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxDown, nullptr).isEmpty());
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, nullptr),
              edgesOf(1, 1, 78, 18));

    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 19);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, nullptr),
              edgesOf(81, 0, 99, 18));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, nullptr),
              edgesOf(2, 2, 78, 16));
    combo.direction = Qt::RightToLeft;
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, nullptr),
              edgesOf(0, 0, 18, 18));
}

TEST(ClassicRects, CustomElementsTabsAndToolBarHandles)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QStyleOptionComplex complex;
    QStyleOption plain;
    EXPECT_EQ(skin->subElementRect(customSubElement(1), &complex, nullptr), QRect(2, 3, 39, 39));
    EXPECT_EQ(skin->subElementRect(customSubElement(10), &complex, nullptr), QRect(24, 0, 14, 14));
    EXPECT_TRUE(skin->subElementRect(customSubElement(1), &plain, nullptr).isNull());
    skin = StyleTest::installSkin("ZeltoStyle", 2.0);
    EXPECT_EQ(skin->subElementRect(customSubElement(5), &complex, nullptr), QRect(84, 2, 25, 22));
    EXPECT_EQ(skin->subElementRect(customSubElement(7), &complex, nullptr), QRect(32, 32, 36, 36));

    skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 80, 20);
    tab.shape = QTabBar::RoundedNorth;
    tab.text = QStringLiteral("Tab");
    QRect text;
    QRect icon(-5, -5, 1, 1);
    tabLayout(skin, &tab, nullptr, &text, &icon);
    // No icon, no side buttons: inset by max(4, hPad 12) on both sides.
    EXPECT_EQ(text, edgesOf(12, -3, 67, 22));
    EXPECT_EQ(icon, QRect(-5, -5, 1, 1));
    // A selected rounded tab moves up by the vertical shift (0 here); a
    // triangular one uses the fixed horizontal pad.
    tab.shape = QTabBar::TriangularNorth;
    tabLayout(skin, &tab, nullptr, &text, nullptr);
    EXPECT_EQ(text.left(), 4);
    tab.shape = QTabBar::RoundedNorth;
    tab.leftButtonSize = QSize(10, 10);
    EXPECT_EQ(skin->subElementRect(QStyle::SE_TabBarTabLeftButton, &tab, nullptr), QRect(4, 5, 10, 10));
    tab.rightButtonSize = QSize(10, 10);
    EXPECT_EQ(skin->subElementRect(QStyle::SE_TabBarTabRightButton, &tab, nullptr), QRect(65, 5, 10, 10));
    tab.shape = QTabBar::RoundedWest;
    tab.rect = QRect(0, 0, 20, 80);
    EXPECT_EQ(skin->subElementRect(QStyle::SE_TabBarTabLeftButton, &tab, nullptr), QRect(5, 66, 10, 10));
    EXPECT_EQ(skin->subElementRect(QStyle::SE_TabBarTabRightButton, &tab, nullptr), QRect(5, 4, 10, 10));

    QWidget bar;
    bar.setContentsMargins(2, 3, 4, 5);
    QStyleOption handle;
    handle.rect = QRect(0, 0, 100, 30);
    handle.state = QStyle::State_Horizontal;
    EXPECT_EQ(skin->subElementRect(QStyle::SE_ToolBarHandle, &handle, &bar), edgesOf(2, 3, 10, 27));
}

TEST(ClassicRects, GroupBoxLabelAndContents)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QWidget widget;
    QStyleOptionGroupBox box;
    box.rect = QRect(0, 0, 200, 100);
    box.text = QStringLiteral("Group");
    box.textAlignment = Qt::AlignLeft;
    box.fontMetrics = QFontMetrics(widget.font());
    box.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = skin->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &widget);
    EXPECT_EQ(label.left(), 8);
    box.subControls |= QStyle::SC_GroupBoxCheckBox;
    const int ind = skin->pixelMetric(QStyle::PM_IndicatorWidth);
    const int gap = skin->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &widget).left(),
              8 + ind + gap - 3);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxCheckBox, &widget).size(),
              QSize(ind, skin->pixelMetric(QStyle::PM_IndicatorHeight)));
    const QRect contents = skin->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents, &widget);
    const QRect frame = skin->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame, &widget);
    EXPECT_EQ(contents, frame.adjusted(2, 2, -2, -2));
}

TEST(ClassicTools, ToolBarHandleAndGripButton)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle", 1.0);
    QImage image(20, 20, QImage::Format_ARGB32);
    QStyleOption option;
    option.palette = skin->standardPalette();
    const auto paintHandle = [&](const QRect& r, Qt::Orientation o) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawToolbarHandle(&painter, &option, r, o, nullptr);
    };
    // Three rows of the 3 x 3 picture in 15 pixels, none in 4.
    paintHandle(QRect(0, 0, 3, 15), Qt::Horizontal);
    EXPECT_EQ(QColor(image.pixel(1, 1)), option.palette.color(QPalette::Light));
    EXPECT_NE(qAlpha(image.pixel(1, 11)), 0);
    EXPECT_EQ(qAlpha(image.pixel(1, 2)), 0);
    paintHandle(QRect(0, 0, 3, 4), Qt::Horizontal);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0);

    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawGripButton(&painter, option.palette, QRect(0, 0, 12, 12), true, false, false);
    }
    // The border is the skin's slider frame colour; three grip lines two
    // pixels apart around the centre column 5.
    EXPECT_EQ(QColor(image.pixel(0, 0)), customColor(SliderFrame));
    for (int x : {4, 6, 8})
        EXPECT_EQ(QColor(image.pixel(x, 5)), option.palette.color(QPalette::Active, QPalette::Midlight)) << x;
    EXPECT_EQ(QColor(image.pixel(5, 5)), option.palette.color(QPalette::Button).lighter(120));
    EXPECT_EQ(QColor(image.pixel(6, 0)), customColor(SliderFrame));
}
