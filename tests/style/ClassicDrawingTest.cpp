// Classic skins drawing: the primitives and control elements of the
// classic, dark and mid skins rendered offscreen in their states into a
// contact sheet, and checked for the key colours and rectangles.

#include "ContactSheet.h"
#include "StyleTestSupport.h"

#include "style/DrawingTools.h"
#include "style/OldStyle.h"
#include "style/StyleBase.h"
#include "style/StyleOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <limits>

using namespace Style;
using StyleTest::at;
using StyleTest::eight;
using StyleTest::StateCase;
using StyleTest::withState;

namespace {

const StateCase kStates[] = {
    {"enabled", QStyle::State_Enabled},
    {"disabled", QStyle::State_None},
    {"hover", QStyle::State_Enabled | QStyle::State_MouseOver},
    {"pressed", QStyle::State_Enabled | QStyle::State_Sunken},
    {"on", QStyle::State_Enabled | QStyle::State_On},
    {"focus", QStyle::State_Enabled | QStyle::State_HasFocus},
};

QColor pal(QPalette::ColorRole role) { return QApplication::palette().color(role); }
QColor pal(QPalette::ColorGroup group, QPalette::ColorRole role) { return QApplication::palette().color(group, role); }

QImage draw(const QSize& size, const std::function<void(QPainter*)>& paint, const QColor& back = Qt::magenta)
{
    return StyleTest::render(size, back, paint);
}

using Painter = std::function<void(ZeltoStyle*, QPainter*, QStyle::State)>;

struct SheetEntry {
    const char* name;
    QSize size;
    Painter paint;
};

} // namespace

TEST(ClassicDrawing, EveryElementInEveryStateRendersIntoTheContactSheet)
{
    QWidget plain;
    QToolBar toolBar;
    QTabBar tabBar;
    QToolButton glowButton;
    glowButton.setProperty("zeltoShape", "None");
    const SheetEntry entries[] = {
        {"PE_PanelButtonCommand", {60, 22},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionButton>({60, 22}, st);
             s->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p);
         }},
        {"CE_PushButton", {70, 22},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionButton>({70, 22}, st);
             o.text = QStringLiteral("Button");
             s->drawControl(QStyle::CE_PushButton, &o, p);
         }},
        {"PE_IndicatorCheckBox", {13, 13},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionButton>({13, 13}, st);
             s->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p);
         }},
        {"PE_IndicatorRadioButton", {13, 13},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionButton>({13, 13}, st);
             s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, p);
         }},
        {"PE_PanelButtonTool", {30, 24},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionToolButton>({30, 24}, st);
             s->drawPrimitive(QStyle::PE_PanelButtonTool, &o, p);
         }},
        {"PE_FrameLineEdit", {60, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionFrame>({60, 20}, st);
             o.lineWidth = 1;
             s->drawPrimitive(QStyle::PE_PanelLineEdit, &o, p);
         }},
        {"PE_IndicatorArrowDown", {16, 16},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOption>({16, 16}, st);
             s->drawPrimitive(QStyle::PE_IndicatorArrowDown, &o, p);
         }},
        {"PE_IndicatorBranch", {20, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOption>({20, 20}, st | QStyle::State_Children | QStyle::State_Sibling);
             s->drawPrimitive(QStyle::PE_IndicatorBranch, &o, p);
         }},
        {"PE_FrameWindow", {60, 40},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOption>({60, 40}, st | QStyle::State_Active);
             s->drawPrimitive(QStyle::PE_FrameWindow, &o, p);
         }},
        {"CE_MenuItem", {120, 22},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionMenuItem>({120, 22}, st | QStyle::State_Selected);
             o.text = QStringLiteral("Item\tCtrl+I");
             o.checkType = QStyleOptionMenuItem::NonExclusive;
             o.checked = true;
             o.menuItemType = QStyleOptionMenuItem::SubMenu;
             s->drawControl(QStyle::CE_MenuItem, &o, p);
         }},
        {"CE_MenuBarItem", {50, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionMenuItem>({50, 20}, st | QStyle::State_Selected);
             o.text = QStringLiteral("File");
             s->drawControl(QStyle::CE_MenuBarItem, &o, p);
         }},
        {"CE_TabBarTab triangular", {70, 24},
         [&tabBar](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionTab>({70, 24}, st);
             o.shape = QTabBar::TriangularNorth;
             o.text = QStringLiteral("Tab");
             if (st & QStyle::State_On)
                 o.state |= QStyle::State_Selected;
             s->drawControl(QStyle::CE_TabBarTab, &o, p);
         }},
        {"CE_HeaderSection", {60, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionHeader>({60, 20}, st);
             o.text = QStringLiteral("Name");
             s->drawControl(QStyle::CE_Header, &o, p);
         }},
        {"CE_ProgressBar", {100, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionProgressBar>({100, 20}, st);
             o.minimum = 0;
             o.maximum = 100;
             o.progress = 60;
             o.text = QStringLiteral("60%");
             o.textVisible = true;
             s->drawControl(QStyle::CE_ProgressBar, &o, p);
         }},
        {"CE_ScrollBarSlider", {40, 15},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionSlider>({40, 15}, st);
             o.orientation = Qt::Horizontal;
             s->drawControl(QStyle::CE_ScrollBarSlider, &o, p);
         }},
        {"CE_ScrollBarAddLine", {15, 15},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionSlider>({15, 15}, st);
             o.orientation = Qt::Horizontal;
             s->drawControl(QStyle::CE_ScrollBarAddLine, &o, p);
         }},
        {"CE_ToolBar", {80, 24},
         [&toolBar](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionToolBar>({80, 24}, st);
             o.toolBarArea = Qt::TopToolBarArea;
             o.positionOfLine = QStyleOptionToolBar::OnlyOne;
             o.lineWidth = 1;
             s->drawControl(QStyle::CE_ToolBar, &o, p, &toolBar);
         }},
        {"CE_Splitter", {8, 40},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOption>({8, 40}, st | QStyle::State_Horizontal);
             s->drawControl(QStyle::CE_Splitter, &o, p);
         }},
        {"CE_SizeGrip", {16, 16},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOption>({16, 21}, st);
             o.rect.moveTop(5);
             s->drawControl(QStyle::CE_SizeGrip, &o, p);
         }},
        {"CC_SpinBox", {60, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionSpinBox>({60, 20}, st);
             o.subControls = QStyle::SC_All;
             o.activeSubControls = QStyle::SC_SpinBoxUp;
             o.frame = true;
             o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
             s->drawComplexControl(QStyle::CC_SpinBox, &o, p);
         }},
        {"CC_ComboBox", {80, 19},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionComboBox>({80, 19}, st);
             o.subControls = QStyle::SC_All;
             o.currentText = QStringLiteral("Choice");
             s->drawComplexControl(QStyle::CC_ComboBox, &o, p);
             s->drawControl(QStyle::CE_ComboBoxLabel, &o, p);
         }},
        {"CC_ScrollBar", {100, 15},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionSlider>({100, 15}, st | QStyle::State_Horizontal);
             o.orientation = Qt::Horizontal;
             o.maximum = 100;
             o.pageStep = 20;
             o.sliderPosition = 30;
             o.subControls = QStyle::SC_All;
             o.activeSubControls = QStyle::SC_ScrollBarSlider;
             s->drawComplexControl(QStyle::CC_ScrollBar, &o, p);
         }},
        {"CC_Slider", {120, 32},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionSlider>({120, 32}, st | QStyle::State_Horizontal);
             o.orientation = Qt::Horizontal;
             o.maximum = 10;
             o.sliderPosition = 4;
             o.tickInterval = 2;
             o.tickPosition = QSlider::TicksBelow;
             o.subControls = QStyle::SC_All;
             o.activeSubControls = QStyle::SC_SliderHandle;
             s->drawComplexControl(QStyle::CC_Slider, &o, p);
         }},
        {"CC_ToolButton text", {70, 24},
         [&glowButton](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionToolButton>({70, 24}, st);
             o.toolButtonStyle = Qt::ToolButtonTextOnly;
             o.text = QStringLiteral("Glow");
             o.font = QApplication::font();
             s->drawComplexControl(QStyle::CC_ToolButton, &o, p, &glowButton);
         }},
        {"CC_GroupBox", {90, 50},
         [&plain](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<QStyleOptionGroupBox>({90, 50}, st);
             o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox;
             o.text = QStringLiteral("Group");
             o.lineWidth = 1;
             o.textAlignment = Qt::AlignLeft;
             s->drawComplexControl(QStyle::CC_GroupBox, &o, p, &plain);
         }},
        {"custom chip", {30, 20},
         [](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<ColorChipStyleOption>({30, 20}, st);
             o.color = QColor(200, 40, 40);
             o.enabled = st & QStyle::State_Enabled;
             o.frameColor = Qt::black;
             o.frameWidth = 2;
             o.radius = (st & QStyle::State_On) ? 5 : 0;
             o.innerRing = st & QStyle::State_Sunken;
             s->drawControl(customElement(5), &o, p);
         }},
        {"custom tab button", {60, 22},
         [&plain](ZeltoStyle* s, QPainter* p, QStyle::State st) {
             auto o = withState<TabButtonStyleOption>({60, 22}, st);
             o.checked = st & QStyle::State_On;
             o.marked = st & QStyle::State_MouseOver;
             o.text = QStringLiteral("Tab");
             o.enabled = st & QStyle::State_Enabled;
             s->drawControl(customElement(4), &o, p, &plain);
         }},
    };
    for (const char* skinName : {"ZeltoStyle", "DarkStyle", "MidStyle"}) {
        ZeltoStyle* skin = StyleTest::installSkin(skinName);
        for (const SheetEntry& e : entries) {
            for (const StateCase& st : kStates) {
                const QImage image = draw(e.size, [&](QPainter* p) { e.paint(skin, p, st.state); },
                                          pal(QPalette::Window));
                ASSERT_FALSE(image.isNull());
                StyleTest::addToSheet(QStringLiteral("%1 / %2").arg(skinName, e.name), st.name, image,
                                      StyleTest::kClassicSheet);
            }
        }
    }
}

TEST(ClassicDrawing, CommandPanelsAndFakeDisabledButtons)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    const QColor button = pal(QPalette::Button);
    const struct {
        QStyle::State state;
        QColor fill;
    } rows[] = {
        {QStyle::State_Enabled, button},
        {QStyle::State_Enabled | QStyle::State_MouseOver, button.lighter(110)},
        {QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken, button.lighter(120)},
        {QStyle::State_Enabled | QStyle::State_Sunken, button},
    };
    for (const auto& row : rows) {
        auto o = withState<QStyleOptionButton>({40, 20}, row.state);
        const QImage image = draw({40, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p); });
        EXPECT_EQ(at(image, 5, 5), eight(row.fill)) << int(row.state);
        // The outline rectangle is one short, so its stroke ends on the edge.
        EXPECT_EQ(at(image, 0, 0), pal(QPalette::Active, QPalette::Midlight));
        EXPECT_EQ(at(image, 39, 19), pal(QPalette::Active, QPalette::Midlight));
    }

    // A disabled button inside a fake-disabled widget looks enabled, and the
    // caller's option is put back.
    QPushButton owner;
    owner.setEnabled(false);
    setFakeDisabled(&owner, 1, false);
    auto fake = withState<QStyleOptionButton>({40, 20}, QStyle::State_None);
    auto enabled = withState<QStyleOptionButton>({40, 20}, QStyle::State_Enabled);
    const QImage fakeImage = draw({40, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelButtonCommand, &fake, p, &owner); });
    const QImage enabledImage = draw({40, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelButtonCommand, &enabled, p); });
    EXPECT_EQ(fakeImage, enabledImage);
    EXPECT_FALSE(fake.state & QStyle::State_Enabled);
    EXPECT_EQ(fake.palette.currentColorGroup(), QPalette::Disabled);

    // A flat button under the mouse gets a 40 % button fill and no panel.
    auto flat = withState<QStyleOptionButton>({40, 20}, QStyle::State_Enabled | QStyle::State_MouseOver);
    flat.features = QStyleOptionButton::Flat;
    const QImage flatImage =
        draw({40, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_PushButtonBevel, &flat, p); }, Qt::white);
    EXPECT_NEAR(at(flatImage, 5, 5).red(), int(255 * 0.6 + button.red() * 0.4), 1);
    flat.state |= QStyle::State_Sunken;
    const QImage pressedFlat =
        draw({40, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_PushButtonBevel, &flat, p); }, Qt::white);
    EXPECT_EQ(at(pressedFlat, 5, 5), eight(button.lighter(120)));
}

TEST(ClassicDrawing, FramesAndToolPanels)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    const QColor window = pal(QPalette::Window);
    const QColor tabLine = customColor(TabLineHighlight);

    // North tabs in a borderless tab widget: one line on the tab side only.
    QWidget borderless;
    borderless.setProperty("zeltoShape", "BorderNone");
    auto frame = withState<QStyleOptionTabWidgetFrame>({60, 30}, QStyle::State_Enabled);
    frame.shape = QTabBar::TriangularNorth;
    QImage image = draw({60, 30}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, p, &borderless); });
    EXPECT_EQ(at(image, 10, 0), tabLine);
    EXPECT_EQ(at(image, 10, 29), window);
    EXPECT_EQ(at(image, 0, 10), window);
    QWidget boxed;
    image = draw({60, 30}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, p, &boxed); });
    EXPECT_EQ(at(image, 0, 10), tabLine);
    EXPECT_EQ(at(image, 10, 29), tabLine);

    // Tool-button panels of shape "None" blend the window with the skin's
    // highlight: on and pressed at 65 %.
    QWidget none;
    none.setProperty("zeltoShape", "None");
    auto tool = withState<QStyleOptionToolButton>({30, 24}, QStyle::State_Enabled | QStyle::State_On | QStyle::State_Sunken);
    image = draw({30, 24}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, p, &none); });
    EXPECT_EQ(at(image, 10, 10), mergedColors(window, customColor(ToolButtonHighlight), 65));
    EXPECT_EQ(at(image, 0, 0), QColor(Qt::magenta)) << "inset by the scale";

    // A line edit inside a combo box leaves its panel to the combo box.
    QComboBox combo;
    QLineEdit edit(&combo);
    auto line = withState<QStyleOptionFrame>({40, 20}, QStyle::State_Enabled);
    line.lineWidth = 1;
    image = draw({40, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelLineEdit, &line, p, &edit); });
    EXPECT_EQ(at(image, 10, 10), QColor(Qt::magenta));
    QLineEdit free;
    image = draw({40, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_PanelLineEdit, &line, p, &free); });
    EXPECT_EQ(at(image, 10, 10), pal(QPalette::Base));
    EXPECT_EQ(at(image, 0, 0), pal(QPalette::Active, QPalette::Midlight));

    // Shaped frames scale their line width unless the widget ignores scale.
    skin = StyleTest::installSkin("ZeltoStyle", 2.0);
    auto box = withState<QStyleOptionFrame>({30, 30}, QStyle::State_Enabled);
    box.frameShape = QFrame::Box;
    box.lineWidth = 1;
    QFrame scaled;
    QFrame fixed;
    fixed.setProperty("IgnoreScale", true);
    image = draw({30, 30}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ShapedFrame, &box, p, &scaled); });
    EXPECT_EQ(at(image, 1, 10), pal(QPalette::Active, QPalette::Midlight));
    image = draw({30, 30}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ShapedFrame, &box, p, &fixed); });
    EXPECT_EQ(at(image, 0, 10), pal(QPalette::Active, QPalette::Midlight));
    EXPECT_EQ(at(image, 1, 10), QColor(Qt::magenta));
}

TEST(ClassicDrawing, IndicatorsArrowsAndMarks)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    // The check box picture follows the state: disabled wins over pressed,
    // "no change" over on.
    const struct {
        QStyle::PrimitiveElement element;
        QStyle::State state;
        const char* picture;
    } pictures[] = {
        {QStyle::PE_IndicatorCheckBox, QStyle::State_On | QStyle::State_Sunken, "skin/checkbox-checked-disabled.svg"},
        {QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_NoChange | QStyle::State_On,
         "skin/checkbox-partial.svg"},
        {QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_MouseOver, "skin/checkbox-normal-hovered.svg"},
        {QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_On | QStyle::State_Sunken,
         "skin/radiobutton-checked-clicked.svg"},
    };
    for (const auto& row : pictures) {
        auto o = withState<QStyleOptionButton>({13, 13}, row.state);
        QPixmap expected;
        ASSERT_TRUE(skin->loadIcon(row.picture, expected)) << row.picture;
        const QImage drawn = draw({13, 13}, [&](QPainter* p) { skin->drawPrimitive(row.element, &o, p); });
        const QImage reference = draw({13, 13}, [&](QPainter* p) { p->drawPixmap(0, 0, expected); });
        EXPECT_EQ(drawn, reference) << row.picture;
    }

    // A 9 x 16 arrow: size 9, an 8 x 8 picture drawn 3 pixels down.
    auto arrow = withState<QStyleOption>({9, 16}, QStyle::State_Enabled);
    QImage image = draw({9, 16}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p); });
    const QColor arrowColor = customColor(IndicatorArrowBase);
    EXPECT_EQ(at(image, 3, 6), arrowColor);
    EXPECT_EQ(at(image, 3, 1), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 3, 12), QColor(Qt::magenta));
    // Hover changes the colour and is cached apart from the normal arrow.
    arrow.state |= QStyle::State_MouseOver;
    image = draw({9, 16}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p); });
    EXPECT_EQ(at(image, 3, 6), customColor(IndicatorArrowHidhlight));

    // The menu tick at scale 1: three descending and four ascending
    // columns, each three pixels long.
    auto mark = withState<QStyleOptionMenuItem>({13, 13}, QStyle::State_Enabled);
    mark.checked = true;
    mark.checkType = QStyleOptionMenuItem::NonExclusive;
    image = draw({13, 13}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &mark, p); });
    const QColor text = pal(QPalette::Text);
    for (const QPoint& on : {QPoint(4, 6), QPoint(4, 8), QPoint(6, 10), QPoint(7, 7), QPoint(7, 9), QPoint(10, 4),
                             QPoint(10, 6)})
        EXPECT_EQ(at(image, on.x(), on.y()), text) << on.x() << "," << on.y();
    for (const QPoint& off : {QPoint(4, 9), QPoint(10, 7), QPoint(11, 4), QPoint(3, 6)})
        EXPECT_EQ(at(image, off.x(), off.y()), QColor(Qt::magenta)) << off.x() << "," << off.y();
    mark.checked = false;
    image = draw({13, 13}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &mark, p); });
    EXPECT_EQ(at(image, 4, 6), QColor(Qt::magenta));

    // A 20-pixel tool-bar handle in a tool bar holds three 6-pixel pictures
    // from (1, 1).
    QWidget toolBar;
    toolBar.setProperty("zeltoShape", "ToolBar");
    auto handle = withState<QStyleOption>({10, 20}, QStyle::State_Enabled | QStyle::State_Horizontal);
    image = draw({10, 20}, [&](QPainter* p) { skin->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &handle, p, &toolBar); });
    const QColor light = pal(QPalette::Light);
    for (int y : {2, 8, 14})
        EXPECT_EQ(at(image, 2, y), light) << y;
    EXPECT_NE(at(image, 2, 19), light);

    // Custom primitive 4 is the menu highlight at half opacity.
    auto tool = withState<QStyleOptionToolButton>({10, 10}, QStyle::State_Enabled);
    image = draw({10, 10}, [&](QPainter* p) { skin->drawPrimitive(customPrimitive(4), &tool, p); }, Qt::transparent);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 128);
}

TEST(ClassicDrawing, ProgressBarsAndScrollBars)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    const QColor item = customColor(ProgressBarItem, Qt::gray);
    auto bar = withState<QStyleOptionProgressBar>({100, 20}, QStyle::State_Enabled);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = 50;
    // Blocks of 16 with one-pixel gaps from x = 2; half of 96 pixels.
    QImage image = draw({100, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ProgressBarContents, &bar, p); });
    EXPECT_EQ(at(image, 2, 5), item);
    EXPECT_EQ(at(image, 17, 17), item);
    EXPECT_EQ(at(image, 18, 5), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 19, 5), item);
    EXPECT_EQ(at(image, 49, 5), item);
    EXPECT_EQ(at(image, 50, 5), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 1, 5), QColor(Qt::magenta));

    // An empty range that is not busy has no chunk (nothing to divide by).
    bar.minimum = bar.maximum = bar.progress = 5;
    image = draw({100, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ProgressBarContents, &bar, p); });
    EXPECT_EQ(image, draw({100, 20}, [](QPainter*) {}));
    // The busy bar's chunk enters from the left outside the bar.
    bar.minimum = bar.maximum = bar.progress = 0;
    image = draw({100, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ProgressBarContents, &bar, p); });
    if (skin->animateStep() == 0) {
        EXPECT_EQ(at(image, 1, 5), item);
        EXPECT_EQ(at(image, 2, 5), QColor(Qt::magenta));
    }

    // The label: left of the progress in BrightText, right of it in Text.
    auto label = withState<QStyleOptionProgressBar>({100, 20}, QStyle::State_Enabled);
    label.minimum = 0;
    label.maximum = 100;
    label.progress = 50;
    label.text = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    const auto countColours = [](const QImage& img, int x0, int x1, const QColor& c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += at(img, x, y) == c;
        return n;
    };
    const QColor text = pal(QPalette::Text);
    const QColor bright = pal(QPalette::BrightText);
    image = draw({100, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ProgressBarLabel, &label, p); });
    EXPECT_GT(countColours(image, 0, 50, bright), 0);
    EXPECT_EQ(countColours(image, 0, 50, text), 0);
    EXPECT_GT(countColours(image, 50, 100, text), 0);
    EXPECT_EQ(countColours(image, 50, 100, bright), 0);
    label.invertedAppearance = true;
    image = draw({100, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ProgressBarLabel, &label, p); });
    EXPECT_GT(countColours(image, 0, 50, text), 0);
    EXPECT_EQ(countColours(image, 0, 50, bright), 0);
    EXPECT_GT(countColours(image, 50, 100, bright), 0);

    // The slider: frame, button fill and three grip lines around x = 20.
    auto slider = withState<QStyleOptionSlider>({40, 15}, QStyle::State_Enabled);
    slider.orientation = Qt::Horizontal;
    image = draw({40, 15}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ScrollBarSlider, &slider, p); });
    const QColor grip = pal(QPalette::Active, QPalette::Midlight);
    for (int x : {18, 20, 22})
        EXPECT_EQ(at(image, x, 6), grip) << x;
    EXPECT_EQ(at(image, 21, 6), pal(QPalette::Button));
    EXPECT_EQ(at(image, 0, 1), customColor(SliderFrame));
    EXPECT_EQ(at(image, 5, 0), QColor(Qt::magenta));
}

TEST(ClassicDrawing, TabsToolBarsAndMenus)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    // Rounded tabs have no shape of their own.
    auto tab = withState<QStyleOptionTab>({60, 24}, QStyle::State_Enabled | QStyle::State_Selected);
    tab.shape = QTabBar::RoundedNorth;
    QImage image = draw({60, 24}, [&](QPainter* p) { skin->drawControl(QStyle::CE_TabBarTabShape, &tab, p); });
    EXPECT_EQ(image, draw({60, 24}, [](QPainter*) {}));
    // A first triangular tab in a "BorderOver" widget loses its left border.
    tab.shape = QTabBar::TriangularNorth;
    tab.position = QStyleOptionTab::Beginning;
    QWidget over;
    over.setProperty("zeltoShape", "BorderOver");
    over.setProperty("ActiveTabColor", QColor(Qt::red));
    QWidget normal;
    normal.setProperty("ActiveTabColor", QColor(Qt::red));
    image = draw({60, 24}, [&](QPainter* p) { skin->drawControl(QStyle::CE_TabBarTabShape, &tab, p, &over); });
    EXPECT_EQ(at(image, 0, 10), QColor(Qt::red));
    image = draw({60, 24}, [&](QPainter* p) { skin->drawControl(QStyle::CE_TabBarTabShape, &tab, p, &normal); });
    EXPECT_EQ(at(image, 0, 10), customColor(TabLineHighlight));
    EXPECT_EQ(at(image, 5, 10), QColor(Qt::red));

    // Tool bars in the top bar are not drawn at all.
    QWidget topBar;
    topBar.setProperty("zeltoShape", "TopBar");
    auto bar = withState<QStyleOptionToolBar>({80, 24}, QStyle::State_Enabled);
    bar.toolBarArea = Qt::TopToolBarArea;
    bar.lineWidth = 1;
    image = draw({80, 24}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ToolBar, &bar, p, &topBar); });
    EXPECT_EQ(image, draw({80, 24}, [](QPainter*) {}));
    QWidget inner;
    image = draw({80, 24}, [&](QPainter* p) { skin->drawControl(QStyle::CE_ToolBar, &bar, p, &inner); });
    EXPECT_EQ(at(image, 10, 0), eight(pal(QPalette::Window).lighter(104)));

    // A separator without text: a line across the middle.
    auto separator = withState<QStyleOptionMenuItem>({60, 9}, QStyle::State_Enabled);
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    image = draw({60, 9}, [&](QPainter* p) { skin->drawControl(QStyle::CE_MenuItem, &separator, p); });
    const QColor lineColour = mergedColors(pal(QPalette::Disabled, QPalette::Window),
                                           pal(QPalette::Disabled, QPalette::WindowText), 50);
    EXPECT_EQ(at(image, 30, 4), lineColour);
    EXPECT_EQ(at(image, 2, 4), eight(pal(QPalette::Window).lighter(103)));
    // A selected item is filled with the menu highlight.
    auto item = withState<QStyleOptionMenuItem>({60, 20}, QStyle::State_Enabled | QStyle::State_Selected);
    item.text = QStringLiteral("Open");
    image = draw({60, 20}, [&](QPainter* p) { skin->drawControl(QStyle::CE_MenuItem, &item, p); });
    EXPECT_EQ(at(image, 1, 1), customColor(MenuItemHighlight));
}

TEST(ClassicDrawing, CustomElements)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    // The tool palette draws its handle from a copy: the caller's option
    // keeps its rectangle.
    QWidget owner;
    auto palette = withState<ToolPaletteStyleOption>({120, 40}, QStyle::State_Enabled | QStyle::State_Horizontal);
    palette.showHandle = true;
    QImage image = draw({120, 40}, [&](QPainter* p) { skin->drawControl(customElement(1), &palette, p, &owner); });
    EXPECT_EQ(palette.rect, QRect(0, 0, 120, 40));
    EXPECT_EQ(at(image, 60, 20), pal(QPalette::Active, QPalette::Window));
    int light = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 9; ++x)
            light += at(image, x, y) == pal(QPalette::Light);
    EXPECT_GT(light, 0);
    // A plain option never reads as a tool palette.
    QStyleOption plain = withState<QStyleOption>({120, 40}, QStyle::State_Enabled);
    image = draw({120, 40}, [&](QPainter* p) { skin->drawControl(customElement(1), &plain, p, &owner); });
    EXPECT_EQ(at(image, 2, 20), pal(QPalette::Active, QPalette::Window));

    // Colour chips: a disabled pure red is grey 87; square frames of 3.
    auto chip = withState<ColorChipStyleOption>({20, 20}, QStyle::State_Enabled);
    chip.color = Qt::red;
    chip.enabled = false;
    image = draw({20, 20}, [&](QPainter* p) { skin->drawControl(customElement(5), &chip, p); });
    EXPECT_EQ(at(image, 10, 10), QColor(87, 87, 87));
    chip.enabled = true;
    chip.frameWidth = 3;
    chip.frameColor = Qt::blue;
    image = draw({20, 20}, [&](QPainter* p) { skin->drawControl(customElement(5), &chip, p); });
    EXPECT_EQ(at(image, 2, 2), QColor(Qt::blue));
    EXPECT_EQ(at(image, 3, 3), QColor(Qt::red));
    chip.innerRing = true;
    image = draw({20, 20}, [&](QPainter* p) { skin->drawControl(customElement(5), &chip, p); });
    EXPECT_EQ(at(image, 3, 3), pal(QPalette::Window));
    EXPECT_EQ(at(image, 4, 4), QColor(Qt::red));

    // Colour buttons: a transparent colour shows grey cross-hatching, a
    // disabled one the window colour.
    QWidget button;
    auto swatch = withState<ColorButtonStyleOption>({40, 30}, QStyle::State_Enabled);
    swatch.swatchRect = QRect(0, 0, 40, 30);
    swatch.alpha = 0;
    image = draw({40, 30}, [&](QPainter* p) { skin->drawControl(customElement(3), &swatch, p, &button); }, Qt::white);
    int grey = 0;
    for (int x = 8; x < 32; ++x)
        grey += at(image, x, 15) == QColor(Qt::gray);
    EXPECT_GT(grey, 0);
    EXPECT_LT(grey, 24);
    button.setEnabled(false);
    image = draw({40, 30}, [&](QPainter* p) { skin->drawControl(customElement(3), &swatch, p, &button); }, Qt::white);
    EXPECT_EQ(at(image, 20, 15), button.palette().color(QPalette::Window));

    // An unchecked, unmarked tab button: window fill and the base line
    // across the full width.
    QWidget tabOwner;
    auto tabButton = withState<TabButtonStyleOption>({60, 22}, QStyle::State_Enabled);
    image = draw({60, 22}, [&](QPainter* p) { skin->drawControl(customElement(4), &tabButton, p, &tabOwner); });
    EXPECT_EQ(at(image, 0, 21), customColor(TabLineHighlight));
    EXPECT_EQ(at(image, 59, 21), customColor(TabLineHighlight));
    EXPECT_EQ(at(image, 1, 5), pal(QPalette::Window));
    // A plain tool-button option is not read as a tab button.
    auto toolOption = withState<QStyleOptionToolButton>({60, 22}, QStyle::State_Enabled);
    image = draw({60, 22}, [&](QPainter* p) { skin->drawControl(customElement(4), &toolOption, p, &tabOwner); });
    EXPECT_EQ(image, draw({60, 22}, [](QPainter*) {}));
}

TEST(ClassicComplexControls, SpinBoxesSlidersAndScrollBars)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    // At its maximum the up part is disabled, also under the mouse.
    auto spin = withState<QStyleOptionSpinBox>({60, 20}, QStyle::State_Enabled | QStyle::State_MouseOver);
    spin.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    spin.activeSubControls = QStyle::SC_SpinBoxUp;
    spin.stepEnabled = QAbstractSpinBox::StepDownEnabled;
    spin.frame = true;
    QImage image = draw({60, 20}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_SpinBox, &spin, p); });
    EXPECT_EQ(at(image, 43, 3), eight(pal(QPalette::Shadow).darker(120)));
    EXPECT_EQ(at(image, 43, 15), pal(QPalette::Shadow));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_SpinBox"), QStringLiteral("at maximum"), image,
                          StyleTest::kClassicSheet);

    // Ticks below a 0..10 slider every 5: they taper from nothing at the
    // minimum to the full offset at the maximum, each ending in a blended
    // point.
    auto slider = withState<QStyleOptionSlider>({200, 40}, QStyle::State_Enabled | QStyle::State_Horizontal);
    slider.orientation = Qt::Horizontal;
    slider.minimum = 0;
    slider.maximum = 10;
    slider.tickInterval = 5;
    slider.tickPosition = QSlider::TicksBelow;
    slider.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderGroove;
    image = draw({200, 40}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_Slider, &slider, p); });
    const QColor tick = customColor(NavigatorTicks, QColor(179, 179, 179));
    EXPECT_EQ(at(image, 13, 30), tick);
    EXPECT_EQ(at(image, 13, 31), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 100, 31), tick);
    EXPECT_EQ(at(image, 100, 35), mergedColors(pal(QPalette::Window), tick, 50));
    EXPECT_EQ(at(image, 100, 36), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 187, 39), tick);
    EXPECT_EQ(at(image, 50, 24), pal(QPalette::Button));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_Slider"), QStringLiteral("ticks below"), image,
                          StyleTest::kClassicSheet);
    // A version-2 option's own groove brush replaces the button colour,
    // unless it is the transparent default.
    GrooveSliderStyleOption grooved;
    static_cast<QStyleOptionSlider&>(grooved) = slider;
    grooved.version = 2;
    grooved.grooveBrush = QBrush(Qt::red);
    image = draw({200, 40}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_Slider, &grooved, p); });
    EXPECT_EQ(at(image, 50, 24), QColor(Qt::red));
    grooved.grooveBrush = QBrush(Qt::transparent);
    image = draw({200, 40}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_Slider, &grooved, p); });
    EXPECT_EQ(at(image, 50, 24), pal(QPalette::Button));
    // A slider at its maximum value does not loop past the largest integer.
    slider.minimum = std::numeric_limits<int>::max() - 3;
    slider.maximum = std::numeric_limits<int>::max();
    slider.tickInterval = 2;
    draw({200, 40}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_Slider, &slider, p); });

    // A scroll bar without range is drawn disabled: no slider.
    auto bar = withState<QStyleOptionSlider>({100, 15}, QStyle::State_Enabled | QStyle::State_Horizontal);
    bar.orientation = Qt::Horizontal;
    bar.minimum = bar.maximum = 0;
    bar.subControls = QStyle::SC_All;
    image = draw({100, 15}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_ScrollBar, &bar, p); });
    EXPECT_EQ(at(image, 50, 7), pal(QPalette::Window));
    bar.maximum = 100;
    bar.pageStep = 10;
    image = draw({100, 15}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_ScrollBar, &bar, p); });
    EXPECT_EQ(at(image, 15, 5), customColor(SliderFrame));
    EXPECT_EQ(at(image, 17, 5), pal(QPalette::Button));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_ScrollBar"), QStringLiteral("enabled"), image,
                          StyleTest::kClassicSheet);
}

TEST(ClassicComplexControls, ProgramControls)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    const QColor midlight = pal(QPalette::Active, QPalette::Midlight);
    const QImage blank = draw({60, 40}, [](QPainter*) {});
    // A news button without an icon draws nothing.
    IconButtonStyleOption news;
    news.rect = QRect(0, 0, 60, 40);
    news.state = QStyle::State_Enabled;
    EXPECT_EQ(draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(2), &news, p); }), blank);

    // A line dock in a side column with no margins: top and bottom lines.
    LineDockStyleOption dock;
    dock.rect = QRect(0, 0, 60, 40);
    dock.palette = QApplication::palette();
    dock.area = 1;
    QImage image = draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(4), &dock, p); });
    EXPECT_EQ(at(image, 30, 0), midlight);
    EXPECT_EQ(at(image, 30, 39), midlight);
    EXPECT_EQ(at(image, 0, 20), QColor(Qt::magenta));
    dock.marginLeft = 1;
    image = draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(4), &dock, p); });
    EXPECT_EQ(at(image, 0, 20), midlight);
    // Another complex option is never read as a line dock.
    QStyleOptionComplex other;
    other.rect = dock.rect;
    EXPECT_EQ(draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(4), &other, p); }), blank);

    // The main window's docks: a row dock without side margins gets only
    // its top and bottom lines; items beyond the first list are not visited.
    QWidget host;
    QWidget rowWidget(&host), columnWidget(&host), extraWidget(&host);
    rowWidget.setContentsMargins(0, 1, 0, 1);
    columnWidget.setContentsMargins(1, 1, 1, 1);
    MainWindowItem row(&rowWidget), column(&columnWidget), extra(&extraWidget);
    row.setRect(QRect(5, 5, 20, 10));
    column.setRect(QRect(35, 5, 20, 30));
    extra.setRect(QRect(5, 25, 20, 10));
    MainDockStyleOption docks;
    docks.rect = QRect(0, 0, 60, 40);
    docks.palette = QApplication::palette();
    docks.horizontalDocks1 = {&row};
    docks.verticalDocks1 = {&column};
    docks.verticalDocks2 = {nullptr, &extra};
    image = draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(3), &docks, p); });
    EXPECT_EQ(at(image, 15, 5), midlight);
    EXPECT_EQ(at(image, 15, 14), midlight);
    EXPECT_EQ(at(image, 5, 10), QColor(Qt::magenta));
    EXPECT_EQ(at(image, 35, 20), midlight);
    EXPECT_EQ(at(image, 45, 5), midlight);
    EXPECT_EQ(at(image, 15, 25), QColor(Qt::magenta));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_MainDockLines"), QStringLiteral("docks"), image,
                          StyleTest::kClassicSheet);

    // A header box without title mode draws no text, whatever its title.
    HeaderBoxStyleOption header;
    header.rect = QRect(0, 0, 60, 40);
    header.palette = QApplication::palette();
    header.headerHeight = 20;
    const QImage untitled = draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(6), &header, p); });
    // A plain complex option is never read as a header box.
    QStyleOptionComplex plainComplex;
    plainComplex.rect = header.rect;
    EXPECT_EQ(draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(6), &plainComplex, p); }), blank);
    header.title = QStringLiteral("Title");
    EXPECT_EQ(draw({60, 40}, [&](QPainter* p) { skin->drawComplexControl(customControl(6), &header, p); }), untitled);
    EXPECT_EQ(at(untitled, 10, 18), customColor(TabLineHighlight));

    // The black default-colour square covers the white one.
    ColorPairStyleOption colours;
    colours.rect = QRect(0, 0, 70, 70);
    colours.foreground = Qt::red;
    colours.background = Qt::blue;
    image = draw({70, 70}, [&](QPainter* p) { skin->drawComplexControl(customControl(7), &colours, p); });
    EXPECT_EQ(at(image, 20, 20), QColor(Qt::red));
    EXPECT_EQ(at(image, 50, 50), QColor(Qt::blue));
    EXPECT_EQ(at(image, 5, 52), QColor(Qt::black));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_ColorPairLarge"), QStringLiteral("pair"), image,
                          StyleTest::kClassicSheet);

    // A hovered range lightens the middle area to 120 %.
    RangeSliderStyleOption range;
    range.rect = QRect(0, 0, 100, 20);
    range.palette = QApplication::palette();
    range.state = QStyle::State_Enabled;
    range.position1 = 20;
    range.position2 = 80;
    range.handleWidth = 8;
    range.rangeHovered = true;
    image = draw({100, 20}, [&](QPainter* p) { skin->drawComplexControl(customControl(10), &range, p); });
    EXPECT_EQ(at(image, 50, 10), eight(customColor(DualSliderMiddleArea).lighter(120)));
    StyleTest::addToSheet(QStringLiteral("ZeltoStyle / CC_RangeSlider"), QStringLiteral("hovered range"), image,
                          StyleTest::kClassicSheet);
}

TEST(OldLook, ProxyOverThePlatformStyleWithBrushSliders)
{
    ZeltoOldStyle old;
    QProxyStyle platform;
    // Everything but the slider is the platform style's.
    EXPECT_EQ(old.pixelMetric(QStyle::PM_ButtonMargin), platform.pixelMetric(QStyle::PM_ButtonMargin));
    EXPECT_EQ(old.styleHint(QStyle::SH_ComboBox_Popup), platform.styleHint(QStyle::SH_ComboBox_Popup));
    EXPECT_EQ(qobject_cast<ZeltoStyle*>(&old), nullptr);

    auto slider = withState<QStyleOptionSlider>({100, 8}, QStyle::State_Enabled | QStyle::State_Horizontal);
    slider.orientation = Qt::Horizontal;
    slider.minimum = 0;
    slider.maximum = 100;
    slider.sliderPosition = slider.sliderValue = 50;
    slider.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QRect handle = old.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, nullptr);
    const QRect groove = old.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove, nullptr);
    QImage image = draw({100, 8}, [&](QPainter* p) { old.drawComplexControl(QStyle::CC_Slider, &slider, p); });
    QPixmap blue, grey, knob;
    ASSERT_TRUE(old.loadPixmap("skin/slider_blue_brush.png", blue));
    ASSERT_TRUE(old.loadPixmap("skin/slider_grey_brush.png", grey));
    ASSERT_TRUE(old.loadPixmap("skin/slider_brush.png", knob));
    // The stretched brushes show only their own colours.
    const auto colours = [](const QPixmap& brush) {
        QSet<QRgb> set;
        const QImage img = brush.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                set.insert(img.pixel(x, y));
        return set;
    };
    const int y = groove.top() + groove.height() / 2;
    EXPECT_TRUE(colours(blue).contains(image.pixel((groove.left() + handle.left()) / 2, y)));
    EXPECT_TRUE(colours(grey).contains(image.pixel((handle.right() + groove.right()) / 2, y)));
    EXPECT_FALSE(colours(blue).contains(image.pixel((handle.right() + groove.right()) / 2, y)));
    EXPECT_EQ(image.pixel(handle.left() + 1, handle.top() + 4), knob.toImage().pixel(1, 4));
    StyleTest::addToSheet(QStringLiteral("OldStyle / CC_Slider"), QStringLiteral("horizontal"), image,
                          StyleTest::kClassicSheet);

    // A vertical slider gets only its tick marks.
    slider.orientation = Qt::Vertical;
    slider.state &= ~QStyle::State_Horizontal;
    slider.rect = QRect(0, 0, 8, 100);
    image = draw({8, 100}, [&](QPainter* p) { old.drawComplexControl(QStyle::CC_Slider, &slider, p); });
    EXPECT_EQ(image, draw({8, 100}, [](QPainter*) {}));

    // Ticks on both sides add the platform's tick offset twice.
    slider.orientation = Qt::Horizontal;
    slider.tickPosition = QSlider::TicksBothSides;
    EXPECT_EQ(old.sizeFromContents(QStyle::CT_Slider, &slider, QSize(100, 30), nullptr).height(),
              8 + 2 * old.pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider));

    // The scale-dependent functions treat the old look as a foreign style.
    StyleTest::installSkin("ZeltoStyle", 2.0);
    QApplication::setStyle(new ZeltoOldStyle);
    EXPECT_EQ(scaleFactor(), 1.0);
    EXPECT_FALSE(customColor(TopBarBackground).isValid());
    StyleTest::installSkin("ZeltoStyle");
}

TEST(ClassicComplexControls, ToolButtonGlowAndTabBarScrollButtons)
{
    ZeltoStyle* skin = StyleTest::installSkin("ZeltoStyle");
    QToolButton none;
    none.setProperty("zeltoShape", "None");
    const auto render = [&](QStyle::State state) {
        auto o = withState<QStyleOptionToolButton>({70, 24}, state);
        o.toolButtonStyle = Qt::ToolButtonTextOnly;
        o.text = QStringLiteral("Glow");
        o.font = QApplication::font();
        return draw({70, 24}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_ToolButton, &o, p, &none); });
    };
    // The glow shows only while the button is hovered and enabled.
    const QImage plain = render(QStyle::State_Enabled);
    const QImage hovered = render(QStyle::State_Enabled | QStyle::State_MouseOver);
    EXPECT_NE(plain, hovered);
    EXPECT_EQ(render(QStyle::State_MouseOver), render(QStyle::State_None));

    // Scroll buttons of a tab bar: one pixel shorter along their length.
    QTabBar tabs;
    QToolButton scroll(&tabs);
    scroll.setArrowType(Qt::LeftArrow);
    auto o = withState<QStyleOptionToolButton>({15, 20}, QStyle::State_Enabled);
    const QImage image =
        draw({15, 20}, [&](QPainter* p) { skin->drawComplexControl(QStyle::CC_ToolButton, &o, p, &scroll); });
    const QColor midlight = pal(QPalette::Active, QPalette::Midlight);
    EXPECT_EQ(at(image, 0, 5), midlight);
    EXPECT_EQ(at(image, 14, 5), midlight);
    EXPECT_EQ(at(image, 5, 18), midlight);
    EXPECT_EQ(at(image, 5, 19), QColor(Qt::magenta));
}
