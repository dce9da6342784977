// Modern skins: widget polish, metrics and hints at UI scales 1, 1.5 and
// 2, content sizes, sub-element and sub-control rectangles, tab layout.

#include "StyleTestSupport.h"

#include "style/ModernStyle.h"
#include "style/StyleOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>

using namespace Style;
using StyleTest::sliderOption;

TEST(ModernPolish, TopBarButtonsFontsAndSpinBoxes)
{
    const struct {
        const char* skin;
        QColor window;
    } skins[] = {{"ModernGray", QColor(74, 74, 74)}, {"ModernStyle", QColor(215, 215, 215)}};
    for (const auto& s : skins) {
        StyleTest::installSkin(s.skin);
        QFrame bar;
        bar.setProperty("zeltoShape", "TopBar");
        bar.setFrameStyle(QFrame::Box | QFrame::Raised);
        bar.ensurePolished();
        EXPECT_EQ(bar.palette().color(QPalette::Window), s.window) << s.skin;
        EXPECT_EQ(bar.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(bar.frameStyle(), QFrame::NoFrame | QFrame::Plain);
        EXPECT_TRUE(bar.autoFillBackground());
    }
    StyleTest::installSkin("ModernGray");
    QPushButton bold, unBold;
    unBold.setProperty("unBoldFont", true);
    QLabel label;
    QSpinBox spin;
    QDoubleSpinBox dspin;
    QGroupBox group;
    QToolButton tool;
    tool.setProperty("zeltoIcon", "testicons/plain");
    tool.setIconSize(QSize(3, 3));
    for (QWidget* w : std::initializer_list<QWidget*>{&bold, &unBold, &label, &spin, &dspin, &group, &tool})
        w->ensurePolished();
    EXPECT_EQ(bold.font().weight(), 75);
    EXPECT_EQ(unBold.font().weight(), 50);
    EXPECT_NE(label.font().weight(), 75) << "a label is never made bold";
    EXPECT_EQ(spin.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(group.isFlat());
    EXPECT_TRUE(bold.testAttribute(Qt::WA_Hover));
    EXPECT_FALSE(tool.icon().isNull()) << "the icon of \"zeltoIcon\"";
    EXPECT_EQ(tool.iconSize(), QSize(3, 3)) << "no shape: the icon size stays";

    StyleTest::installSkin("ZeltoStyle"); // back to a classic skin: the modern polish is undone
    EXPECT_EQ(bold.font().weight(), 50);
    EXPECT_FALSE(group.isFlat());
    EXPECT_EQ(dspin.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(spin.alignment(), Qt::AlignCenter) << "a plain spin box keeps the centred alignment";
    EXPECT_TRUE(tool.testAttribute(Qt::WA_Hover)) << "tool buttons keep hover";
}

TEST(ModernMetrics, ScaledAndFixedMetrics)
{
    QScrollBar mini, plain;
    mini.setProperty("zeltoShape", "ScrollMini");
    QStyleOptionTab rounded;
    rounded.shape = QTabBar::RoundedNorth;
    QStyleOptionTab triangular;
    triangular.shape = QTabBar::TriangularNorth;
    const struct {
        QStyle::PixelMetric metric;
        const QStyleOption* option;
        const QWidget* widget;
        int at1, at15, at2;
    } metrics[] = {
        {QStyle::PM_ScrollBarExtent, nullptr, &mini, 10, 13, 16},
        {QStyle::PM_ScrollBarExtent, nullptr, &plain, 12, 16, 20},
        {QStyle::PM_ScrollBarSliderMin, nullptr, nullptr, 25, 37, 51},
        {QStyle::PM_SliderThickness, nullptr, nullptr, 15, 22, 30},
        {QStyle::PM_SliderLength, nullptr, nullptr, 13, 19, 26},
        {QStyle::PM_TabBarTabHSpace, &rounded, nullptr, 24, 24, 24},
        {QStyle::PM_TabBarTabVSpace, &rounded, nullptr, 12, 18, 24},
        {QStyle::PM_TabBarTabVSpace, &triangular, nullptr, 6, 9, 12},
        {QStyle::PM_TabBarTabVSpace, nullptr, nullptr, -1, -1, -1},
        {QStyle::PM_TabBarTabOverlap, &triangular, nullptr, 1, 1, 1},
        {QStyle::PM_TabBarTabOverlap, nullptr, nullptr, 3, 3, 3},
        {QStyle::PM_SpinBoxFrameWidth, nullptr, nullptr, 2, 2, 2},
        {QStyle::PM_ToolBarIconSize, nullptr, nullptr, 29, 29, 29},
        {QStyle::PM_SizeGripSize, nullptr, nullptr, 16, 26, 37},
        {customMetric(19), nullptr, nullptr, 40, 60, 80},
        {customMetric(24), nullptr, nullptr, 62, 62, 62},
        {customMetric(27), nullptr, nullptr, 82, 82, 82},
        {customMetric(28), nullptr, nullptr, 5, 5, 5},
    };
    const double scales[] = {1.0, 1.5, 2.0};
    for (int i = 0; i < 3; ++i) {
        ZeltoStyle* skin = StyleTest::installSkin("ModernGray", scales[i]);
        for (const auto& m : metrics) {
            const int expected = i == 0 ? m.at1 : i == 1 ? m.at15 : m.at2;
            EXPECT_EQ(skin->pixelMetric(m.metric, m.option, m.widget), expected)
                << "metric " << m.metric << " at scale " << scales[i];
        }
    }
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray", 1.0);
    QStyleOptionProgressBar bar;
    bar.rect = QRect(0, 0, 101, 10);
    EXPECT_EQ(skin->pixelMetric(customMetric(27), &bar), 25);
    QLabel title;
    QFont big = title.font();
    big.setPixelSize(40);
    title.setFont(big);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TitleBarHeight), 30);
    EXPECT_EQ(skin->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &title), title.fontMetrics().lineSpacing());
}

TEST(ModernMetrics, HintsAndWindowMask)
{
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray");
    QStyleOptionComboBox combo;
    combo.editable = false;
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup, &combo), 1);
    combo.editable = true;
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup, &combo), 0);
    QStyleOption plain;
    EXPECT_EQ(skin->styleHint(QStyle::SH_ComboBox_Popup, &plain), 0);
    EXPECT_EQ(skin->styleHint(QStyle::SH_ToolButton_PopupDelay), 400);
    EXPECT_EQ(skin->styleHint(QStyle::SH_DialogButtonLayout), 2);
    EXPECT_EQ(skin->styleHint(QStyle::SH_FormLayoutFormAlignment), int(Qt::AlignLeft | Qt::AlignTop));

    QStyleOptionComplex frame;
    frame.rect = QRect(10, 10, 100, 50);
    QStyleHintReturnMask mask;
    EXPECT_EQ(skin->styleHint(QStyle::SH_WindowFrame_Mask, &frame, nullptr, &mask), 1);
    EXPECT_TRUE(mask.region.contains(QPoint(50, 25)));
    EXPECT_FALSE(mask.region.contains(QPoint(1, 1))) << "corner cut by 8";
    EXPECT_TRUE(mask.region.contains(QPoint(8, 2)));
    EXPECT_EQ(mask.region.boundingRect().topLeft(), QPoint(0, 0)) << "relative to the origin";
    frame.rect = QRect(QPoint(10, 10), QPoint(5, 5));
    EXPECT_EQ(skin->styleHint(QStyle::SH_WindowFrame_Mask, &frame, nullptr, &mask), 1);
    EXPECT_TRUE(mask.region.isEmpty());
}

TEST(ModernSizes, ContentSizes)
{
    QPushButton ok("OK"), left("Left");
    left.setProperty("zeltoShape", "PushLeft");
    QScrollBar noSides;
    noSides.setProperty("noScrollLeftBorder", true);
    noSides.setProperty("noScrollRightBorder", true);
    QStyleOptionButton button;
    QStyleOptionComboBox combo;
    QStyleOptionSlider vertical = sliderOption(Qt::Vertical, QRect(0, 0, 12, 100), 0, 100, 10, 0);
    QStyleOptionMenuItem tabbed, untabbed;
    tabbed.text = "Open\tCtrl+O";
    untabbed.text = "Open";
    tabbed.maxIconWidth = untabbed.maxIconWidth = 0;
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray", 1.0);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(20, 10), &ok), QSize(76, 25));
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(80, 10), &left).width(), 101);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ScrollBar, &vertical, QSize(), &noSides), QSize(10, 25));
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_MenuItem, &tabbed, QSize(50, 10), nullptr).width() -
                  skin->sizeFromContents(QStyle::CT_MenuItem, &untabbed, QSize(50, 10), nullptr).width(),
              12);
    QStyleOption plain;
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ComboBox, &plain, QSize(40, 10), nullptr),
              skin->QCommonStyle::sizeFromContents(QStyle::CT_ComboBox, &plain, QSize(40, 10), nullptr));
    skin = StyleTest::installSkin("ModernGray", 1.5);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_PushButton, &button, QSize(20, 10), &ok).height(), 37);
    EXPECT_EQ(skin->sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(40, 10), nullptr).height(), 35);
    StyleTest::installSkin("ModernGray", 1.0);
}

TEST(ModernRects, ScrollBarsSpinBoxesCombosAndSliders)
{
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray");
    const struct {
        int min, max, page;
        int length;
    } bars[] = {{0, 100, 100, 100}, {0, 10000, 1, 25}, {0, 0, 10, 200}};
    for (const auto& b : bars) {
        const QStyleOptionSlider opt = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 12), b.min, b.max, b.page, 0);
        EXPECT_EQ(skin->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr).width(),
                  b.length)
            << b.max;
        EXPECT_TRUE(skin->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, nullptr).isNull());
        EXPECT_TRUE(skin->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, nullptr).isNull());
    }
    const QStyleOptionSlider disabled = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 12), 0, 100, 10, 0, false);
    EXPECT_TRUE(skin->subControlRect(QStyle::CC_ScrollBar, &disabled, QStyle::SC_ScrollBarSlider, nullptr).isNull());

    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 23);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, nullptr),
              QRect(QPoint(83, 1), QPoint(98, 21)));

    QSpinBox plainSpin, arrowSpin;
    arrowSpin.setProperty("SpinBoxDownArrow", true);
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 80, 23);
    spin.frame = true;
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, &plainSpin), spin.rect);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxDown, &plainSpin), spin.rect);
    EXPECT_TRUE(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, &arrowSpin).isNull());
    EXPECT_EQ(skin->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxDown, &arrowSpin),
              QRect(79 - 16 - 2 + 2, 0, 23, 23));

    const QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(0, 0, 113, 20), 0, 100, 10, 50);
    EXPECT_EQ(skin->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove, nullptr), QRect(0, 0, 113, 15));
    EXPECT_EQ(skin->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, nullptr), QRect(50, 1, 13, 13));

    QStyleOptionComplex custom;
    const QRect tenth = skin->subElementRect(customSubElement(10), &custom, nullptr);
    EXPECT_EQ(tenth, QRect(23, 0, 14, 14));
    QStyleOption notComplex;
    EXPECT_TRUE(skin->subElementRect(customSubElement(1), &notComplex, nullptr).isNull());
    StyleTest::installSkin("ModernGray", 2.0);
    EXPECT_EQ(Style::installedSkin()->subElementRect(customSubElement(1), &custom, nullptr), QRect(4, 6, 78, 78));
    StyleTest::installSkin("ModernGray", 1.0);
}

TEST(ModernRects, TabLayout)
{
    auto* skin = static_cast<ModernStyle*>(StyleTest::installSkin("ModernGray"));
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 100, 24);
    tab.shape = QTabBar::RoundedNorth;
    tab.state = QStyle::State_Enabled;
    QRect text, icon;
    skin->tabLayout(&tab, nullptr, &text, &icon);
    EXPECT_EQ(text.left(), 4);
    EXPECT_EQ(text.right(), 95);

    QPixmap square(12, 12);
    square.fill(Qt::red);
    tab.icon = QIcon(square);
    tab.iconSize = QSize(12, 12);
    skin->tabLayout(&tab, nullptr, &text, &icon);
    EXPECT_EQ(icon.left(), 49 - 6) << "centred";
    QStyleOptionTab east;
    east.rect = QRect(0, 0, 30, 70);
    east.shape = QTabBar::RoundedEast;
    skin->tabLayout(&east, nullptr, &text, &icon);
    EXPECT_EQ(text, QRect(QPoint(4, -6), QPoint(65, 35))) << "laid out along the tab's length";

    QTabWidget owner;
    owner.setProperty("leftTabHeaderIcon", true);
    QTabBar* bar = owner.findChild<QTabBar*>();
    skin->tabLayout(&tab, bar, &text, &icon);
    EXPECT_EQ(icon.left(), 4) << "at the left reserve";
    EXPECT_EQ(text.left(), 4 + 4 + 12);
}
