// Modern skins drawing: every primitive, complex control and control
// element the modern skins draw, rendered offscreen in its states into the
// contact sheet, and checked for the key colours and rectangles.

#include "ContactSheet.h"
#include "StyleTestSupport.h"

#include "style/ModernStyle.h"
#include "style/StyleOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <qdrawutil.h>

#include <functional>
#include <memory>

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
    {"focus", QStyle::State_Enabled | QStyle::State_HasFocus},
};

ModernStyle* modern(const char* skin, double scale = 1.0)
{
    return static_cast<ModernStyle*>(StyleTest::installSkin(skin, scale));
}


QColor skinColor(int role) { return customColor(role); }

// Widgets that carry the properties some elements read.
struct Widgets {
    QWidget plain;
    QFrame roundedFill;
    QLineEdit modernEdit;
    QSpinBox arrowSpin;
    QComboBox combo;
    QToolButton toolType, noneText;
    QWidget popup, palette, colorButton, tabButton;
    QScrollBar scrollBar;
    QWidget colorSlider;
    QWidget dockHost;
    QWidget& dock = *new QWidget(&dockHost);
    Widgets()
    {
        dock.setContentsMargins(1, 1, 1, 1);
        roundedFill.setProperty("zeltoShape", "RoundedFill");
        modernEdit.setProperty("qlineEditModernStyle", true);
        arrowSpin.setProperty("SpinBoxDownArrow", true);
        toolType.setProperty("zeltoShape", "ToolType");
        noneText.setProperty("zeltoShape", "None");
        for (QWidget* w : {&popup, &palette, &colorButton, &tabButton})
            w->resize(120, 40);
        colorSlider.resize(120, 24);
        colorSlider.setContentsMargins(0, 0, 0, 0);
    }
};

using Drawer = std::function<void(ModernStyle*, QPainter*, QStyle::State, Widgets&)>;

struct ElementCase {
    const char* name;
    QSize size;
    Drawer draw;
};

QStyleOptionSlider slider(const QSize& size, QStyle::State state, Qt::Orientation o, int min, int max, int value)
{
    auto opt = withState<QStyleOptionSlider>(
        size, state | (o == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None));
    opt.orientation = o;
    opt.minimum = min;
    opt.maximum = max;
    opt.pageStep = 10;
    opt.sliderPosition = opt.sliderValue = value;
    opt.subControls = QStyle::SC_All;
    if (state & QStyle::State_Sunken)
        opt.activeSubControls = QStyle::SC_ScrollBarSlider;
    return opt;
}

QIcon redIcon()
{
    QPixmap p(12, 12);
    p.fill(Qt::red);
    return QIcon(p);
}

std::vector<ElementCase> elements()
{
    const QSize button(100, 26), field(100, 24), small(20, 20);
    return {
        {"PE_PanelButtonCommand", button,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionButton>(button, st);
             s->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p);
         }},
        {"PE_PanelButtonTool", button,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionToolButton>(button, st);
             s->drawPrimitive(QStyle::PE_PanelButtonTool, &o, p, &w.plain);
         }},
        {"PE_Frame RoundedFill", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionFrame>(field, st | QStyle::State_Sunken);
             o.lineWidth = 1;
             s->drawPrimitive(QStyle::PE_Frame, &o, p, &w.roundedFill);
         }},
        {"PE_FrameLineEdit modern", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionFrame>(field, st);
             o.lineWidth = 1;
             s->drawPrimitive(QStyle::PE_FrameLineEdit, &o, p, &w.modernEdit);
         }},
        {"PE_FrameLineEdit", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionFrame>(field, st);
             o.lineWidth = 1;
             s->drawPrimitive(QStyle::PE_FrameLineEdit, &o, p, &w.plain);
         }},
        {"PE_FrameMenu / DockWidget", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOption>(field, st);
             s->drawPrimitive(QStyle::PE_FrameMenu, &o, p);
             o.rect = o.rect.adjusted(4, 4, -4, -4);
             s->drawPrimitive(QStyle::PE_FrameDockWidget, &o, p);
         }},
        {"PE_FrameTabWidget", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionTabWidgetFrame>(field, st);
             s->drawPrimitive(QStyle::PE_FrameTabWidget, &o, p);
         }},
        {"PE_IndicatorCheckBox off/on/partial", QSize(60, 20),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             const QStyle::State marks[] = {QStyle::State_Off, QStyle::State_On, QStyle::State_NoChange};
             for (int i = 0; i < 3; ++i) {
                 auto o = withState<QStyleOptionButton>(QSize(16, 16), st | marks[i]);
                 o.rect.translate(i * 20 + 2, 2);
                 s->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p);
             }
         }},
        {"PE_IndicatorRadioButton off/on", QSize(40, 20),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             for (int i = 0; i < 2; ++i) {
                 auto o = withState<QStyleOptionButton>(QSize(16, 16), st | (i ? QStyle::State_On : QStyle::State_Off));
                 o.rect.translate(i * 20 + 2, 2);
                 s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, p);
             }
         }},
        {"ToolBarHandle / Separator / StatusBar", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOption>(QSize(30, 24), st | QStyle::State_Horizontal);
             s->drawPrimitive(QStyle::PE_PanelStatusBar, &o, p);
             s->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &o, p);
             o.rect.translate(40, 0);
             s->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &o, p);
         }},
        {"custom primitives 1-4", QSize(100, 24),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto item = withState<QStyleOptionViewItem>(QSize(22, 22), st);
             s->drawPrimitive(customPrimitive(1), &item, p);
             auto news = withState<QStyleOptionFrame>(QSize(22, 22), st);
             news.rect.translate(25, 0);
             s->drawPrimitive(customPrimitive(2), &news, p);
             auto tool = withState<QStyleOptionToolButton>(QSize(22, 22), st);
             tool.rect.translate(50, 0);
             s->drawPrimitive(customPrimitive(3), &tool, p);
             tool.rect.translate(25, 0);
             s->drawPrimitive(customPrimitive(4), &tool, p);
         }},
        {"custom primitives 5-6", QSize(80, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto arrow = withState<ArrowStyleOption>(QSize(20, 20), st);
             arrow.arrow = QPolygon({QPoint(2, 8), QPoint(18, 8), QPoint(10, 16)});
             s->drawPrimitive(customPrimitive(5), &arrow, p);
             auto shadow = withState<ShadowStyleOption>(QSize(40, 30), st);
             shadow.rect = QRectF(0, 0, 40, 28);
             shadow.shadowPalette = QApplication::palette();
             p->translate(30, 0);
             s->drawPrimitive(customPrimitive(6), &shadow, p);
         }},
        {"CC_SpinBox down arrow", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionSpinBox>(field, st);
             o.frame = true;
             s->drawComplexControl(QStyle::CC_SpinBox, &o, p, &w.arrowSpin);
         }},
        {"Combo box with CE_ComboBoxLabel", field,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionComboBox>(field, st);
             o.currentText = "Combo";
             o.subControls = QStyle::SC_All;
             s->drawComplexControl(QStyle::CC_ComboBox, &o, p, &w.combo);
             s->drawControl(QStyle::CE_ComboBoxLabel, &o, p, &w.combo);
         }},
        {"CC_ScrollBar", QSize(100, 12),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = slider(QSize(100, 12), st, Qt::Horizontal, 0, 100, 30);
             s->drawComplexControl(QStyle::CC_ScrollBar, &o, p, &w.scrollBar);
         }},
        {"CC_Slider", QSize(100, 16),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = slider(QSize(100, 16), st, Qt::Horizontal, 0, 100, 40);
             s->drawComplexControl(QStyle::CC_Slider, &o, p);
         }},
        {"CC_ToolButton ToolType", QSize(40, 30),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionToolButton>(QSize(40, 30), st);
             o.icon = redIcon();
             o.iconSize = QSize(12, 12);
             o.subControls = QStyle::SC_ToolButton;
             s->drawComplexControl(QStyle::CC_ToolButton, &o, p, &w.toolType);
         }},
        {"CC_ToolButton text glow", QSize(100, 30),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionToolButton>(QSize(100, 30), st);
             o.text = "Glow";
             o.toolButtonStyle = Qt::ToolButtonTextOnly;
             o.font = QApplication::font();
             s->drawComplexControl(QStyle::CC_ToolButton, &o, p, &w.noneText);
         }},
        {"CC news/floating/header", QSize(140, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             IconButtonStyleOption news;
             news.rect = QRect(0, 0, 30, 30);
             news.state = st;
             news.icon = redIcon();
             s->drawComplexControl(customControl(2), &news, p);
             QStyleOptionComplex floating = withState<QStyleOptionComplex>(QSize(40, 36), st);
             p->translate(34, 0);
             s->drawComplexControl(customControl(5), &floating, p);
             auto header = withState<HeaderBoxStyleOption>(QSize(60, 36), st);
             header.headerHeight = 20;
             header.titleMode = 1;
             header.title = "Head";
             header.cutTopCorners = header.bottomLine = true;
             p->translate(44, 0);
             s->drawComplexControl(customControl(6), &header, p);
         }},
        {"CC main dock lines / line dock", QSize(120, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             MainWindowItem item(&w.dock);
             item.setRect(QRect(4, 4, 50, 30));
             auto lines = withState<MainDockStyleOption>(QSize(60, 40), st);
             lines.horizontalDocks1 = {&item};
             lines.horizontalDocks2 = lines.verticalDocks1 = lines.verticalDocks2 = {nullptr};
             s->drawComplexControl(customControl(3), &lines, p);
             auto dock = withState<LineDockStyleOption>(QSize(50, 36), st);
             dock.area = Qt::LeftDockWidgetArea;
             dock.marginLeft = dock.marginRight = 1;
             dock.lineRect = QRect(5, 5, 40, 10);
             p->translate(64, 2);
             s->drawComplexControl(customControl(4), &dock, p);
         }},
        {"CC colour pairs", QSize(110, 70),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto pair = withState<ColorPairStyleOption>(QSize(70, 70), st);
             pair.foreground = Qt::red;
             pair.background = Qt::blue;
             s->drawComplexControl(customControl(7), &pair, p);
             p->translate(70, 0);
             s->drawComplexControl(customControl(8), &pair, p);
         }},
        {"CC colour and range sliders", QSize(120, 44),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto track = withState<ColorSliderStyleOption>(QSize(120, 24), st);
             QLinearGradient g(0, 0, 120, 0);
             g.setColorAt(0, Qt::black);
             g.setColorAt(1, Qt::yellow);
             track.gradient = QBrush(g);
             track.margin = 5;
             track.value = 50;
             s->drawComplexControl(customControl(9), &track, p, &w.colorSlider);
             auto range = withState<RangeSliderStyleOption>(QSize(120, 16), st);
             range.rect.translate(0, 26);
             range.position1 = 20;
             range.position2 = 90;
             range.handleWidth = 12;
             range.handleOffset1 = 12;
             range.rangeHovered = st & QStyle::State_MouseOver;
             s->drawComplexControl(customControl(10), &range, p);
         }},
        {"CE_PushButton label", button,
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionButton>(button, st);
             o.text = "Apply";
             o.icon = redIcon();
             o.iconSize = QSize(12, 12);
             s->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p);
             s->drawControl(QStyle::CE_PushButtonLabel, &o, p);
         }},
        {"CE_TabBarTab north", QSize(80, 26),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionTab>(QSize(80, 26), st | QStyle::State_Selected);
             o.shape = QTabBar::RoundedNorth;
             o.text = "Tab";
             o.position = QStyleOptionTab::End;
             s->drawControl(QStyle::CE_TabBarTab, &o, p);
         }},
        {"CE_TabBarTab east, unselected", QSize(30, 70),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionTab>(QSize(30, 70), st);
             o.shape = QTabBar::RoundedEast;
             o.text = "East";
             s->drawControl(QStyle::CE_TabBarTab, &o, p);
         }},
        {"CE_ToolPalettePanel", QSize(120, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<ToolPaletteStyleOption>(QSize(120, 40), st | QStyle::State_Horizontal);
             o.showHandle = true;
             s->drawControl(customElement(1), &o, p, &w.palette);
         }},
        {"CE_PopupPanel", QSize(120, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionFrame>(QSize(120, 40), st);
             s->drawControl(customElement(2), &o, p, &w.popup);
         }},
        {"CE_ColorButtonSwatch plain/framed", QSize(120, 40),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             w.colorButton.setEnabled(st & QStyle::State_Enabled);
             for (int framed = 0; framed < 2; ++framed) {
                 auto o = withState<ColorButtonStyleOption>(QSize(120, 40), st);
                 o.swatchRect = QRect(framed * 60 + 4, 4, 52, 32);
                 o.framedSwatch = framed;
                 o.color = QColor(200, 60, 30);
                 o.animating = st & QStyle::State_Sunken;
                 o.dashPen = QPen(Qt::black, 1, Qt::DashLine);
                 s->drawControl(customElement(3), &o, p, &w.colorButton);
             }
             w.colorButton.setEnabled(true);
         }},
        {"CE_TabButton checked/marked", QSize(120, 30),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             for (int i = 0; i < 2; ++i) {
                 auto o = withState<TabButtonStyleOption>(QSize(58, 30), st);
                 o.checked = i == 0;
                 o.marked = i == 1;
                 o.enabled = st & QStyle::State_Enabled;
                 o.text = i == 0 ? "On" : "Mark";
                 o.font = QApplication::font();
                 p->save();
                 p->translate(i * 60, 0);
                 s->drawControl(customElement(4), &o, p, &w.tabButton);
                 p->restore();
             }
         }},
        {"CE_MenuItem", QSize(140, 24),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionMenuItem>(
                 QSize(140, 24), st | ((st & QStyle::State_MouseOver) ? QStyle::State_Selected : QStyle::State_None));
             o.text = "Open\tCtrl+O";
             o.menuItemType = QStyleOptionMenuItem::SubMenu;
             o.checkType = QStyleOptionMenuItem::NonExclusive;
             o.checked = true;
             o.maxIconWidth = 16;
             o.font = QApplication::font();
             s->drawControl(QStyle::CE_MenuItem, &o, p);
         }},
        {"CE_MenuItem separator", QSize(140, 12),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionMenuItem>(QSize(140, 12), st);
             o.menuItemType = QStyleOptionMenuItem::Separator;
             s->drawControl(QStyle::CE_MenuItem, &o, p);
         }},
        {"CE_MenuBarItem", QSize(60, 22),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionMenuItem>(
                 QSize(60, 22), st | ((st & QStyle::State_MouseOver) ? QStyle::State_Selected : QStyle::State_None));
             o.text = "File";
             s->drawControl(QStyle::CE_MenuBarItem, &o, p);
         }},
        {"CE_HeaderSection + label", QSize(80, 18),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionHeader>(QSize(80, 18), st);
             o.text = "Name";
             o.position = QStyleOptionHeader::OnlyOneSection;
             s->drawControl(QStyle::CE_HeaderSection, &o, p);
             s->drawControl(QStyle::CE_HeaderLabel, &o, p);
         }},
        {"CE_ItemViewItem", QSize(100, 20),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets&) {
             auto o = withState<QStyleOptionViewItem>(QSize(100, 20), st | QStyle::State_Selected);
             o.text = "Item";
             o.icon = redIcon();
             o.decorationSize = QSize(12, 12);
             o.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
             o.showDecorationSelected = true;
             s->drawControl(QStyle::CE_ItemViewItem, &o, p);
         }},
        {"CE_ShapedFrame panel/line", QSize(100, 30),
         [=](ModernStyle* s, QPainter* p, QStyle::State st, Widgets& w) {
             auto o = withState<QStyleOptionFrame>(QSize(60, 30), st | QStyle::State_Raised);
             o.frameShape = QFrame::Panel;
             o.lineWidth = 1;
             s->drawControl(QStyle::CE_ShapedFrame, &o, p, &w.roundedFill);
             o.rect = QRect(66, 0, 30, 30);
             o.frameShape = QFrame::HLine;
             o.state &= ~QStyle::State_Raised;
             s->drawControl(QStyle::CE_ShapedFrame, &o, p);
         }},
    };
}

} // namespace

// Every element in every state of both modern skins goes onto the contact
// sheet; the painter must come back as it went in.
TEST(ModernDrawing, EveryElementInEveryStateRendersIntoTheContactSheet)
{
    for (const char* skinName : {"ModernGray", "ModernStyle"}) {
        ModernStyle* skin = modern(skinName);
        Widgets widgets;
        const QColor background = QApplication::palette().color(QPalette::Window);
        for (const ElementCase& e : elements()) {
            for (const StateCase& st : kStates) {
                bool penKept = true;
                const QImage image = StyleTest::render(e.size, background, [&](QPainter* p) {
                    const QPen pen = p->pen();
                    const QBrush brush = p->brush();
                    e.draw(skin, p, st.state, widgets);
                    penKept = p->pen() == pen && p->brush() == brush;
                });
                // Primitives and complex controls put the painter back.
                const QString name = QString::fromLatin1(e.name);
                if (name.startsWith("PE_") || name.startsWith("custom") || name.startsWith("CC_")) {
                    EXPECT_TRUE(penKept) << e.name << " " << st.name;
                }
                StyleTest::addToSheet(QStringLiteral("%1 / %2").arg(skinName, e.name), st.name, image);
            }
        }
    }
    StyleTest::installSkin("ModernGray");
}

TEST(ModernDrawing, CommandButtonColoursByState)
{
    ModernStyle* skin = modern("ModernGray");
    const struct {
        const char* what;
        QStyle::State state;
        int fill, border; // custom roles; -1: focus blue
    } cases[] = {
        {"normal", QStyle::State_Enabled, ButtonNormalColor, ComboBoxFrameColor},
        {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver, ButtonHoveredColor, ButtonHoveredColor},
        {"hovered and pressed keeps hover", QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken,
         ButtonHoveredColor, ButtonHoveredColor},
        {"checked", QStyle::State_Enabled | QStyle::State_On, ButtonCheckedColor, ButtonCheckedColor},
        {"pressed", QStyle::State_Enabled | QStyle::State_Sunken, ButtonClickedColor, ButtonClickedColor},
        {"disabled", QStyle::State_None, ButtonNormalColor, ComboBoxFrameColor},
        {"focus", QStyle::State_Enabled | QStyle::State_HasFocus, ButtonNormalColor, -1},
    };
    for (const auto& c : cases) {
        const QImage img = StyleTest::render(QSize(60, 24), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionButton>(QSize(60, 24), c.state);
            skin->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p);
        });
        EXPECT_EQ(at(img, 30, 12), skinColor(c.fill)) << c.what;
        const QColor border = c.border < 0 ? QColor(52, 158, 217) : skinColor(c.border);
        EXPECT_EQ(at(img, 0, 12), border) << c.what;
        if (c.border < 0) {
            EXPECT_EQ(at(img, 1, 12), border) << "focus frame is 2 pixels wide";
        }
    }
}

TEST(ModernDrawing, FieldsAndFrames)
{
    ModernStyle* skin = modern("ModernGray");
    Widgets w;
    // A focused modern line edit: 2-pixel blue frame inset by 1.
    const QImage edit = StyleTest::render(QSize(80, 24), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionFrame>(QSize(80, 24), QStyle::State_Enabled | QStyle::State_HasFocus);
        o.lineWidth = 1;
        skin->drawPrimitive(QStyle::PE_FrameLineEdit, &o, p, &w.modernEdit);
    });
    EXPECT_EQ(at(edit, 1, 12), QColor(52, 158, 217));
    EXPECT_EQ(at(edit, 2, 12), QApplication::palette().color(QPalette::Base)) << "inset by 1";
    EXPECT_EQ(at(edit, 40, 12), QApplication::palette().color(QPalette::Base));

    // A focused spin box: blue frame, background fill kept.
    const QImage spin = StyleTest::render(QSize(80, 24), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionSpinBox>(QSize(80, 24), QStyle::State_Enabled | QStyle::State_HasFocus);
        skin->drawComplexControl(QStyle::CC_SpinBox, &o, p, &w.plain);
    });
    EXPECT_EQ(at(spin, 0, 12), QColor(52, 158, 217));
    EXPECT_EQ(at(spin, 40, 12), skinColor(SpinBoxBackgroundColor));

    // A rounded-fill frame: radius 6 panel filled with Midlight.
    const QImage frame = StyleTest::render(QSize(60, 30), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionFrame>(QSize(60, 30), QStyle::State_Enabled);
        o.lineWidth = 1;
        skin->drawPrimitive(QStyle::PE_Frame, &o, p, &w.roundedFill);
    });
    EXPECT_EQ(at(frame, 30, 15), QApplication::palette().color(QPalette::Midlight));
    EXPECT_EQ(at(frame, 0, 0), QColor(Qt::magenta)) << "rounded corner";

    // The radius-0 plain panel is exactly the plain rectangle.
    const QImage a = StyleTest::render(QSize(30, 20), Qt::white, [&](QPainter* p) {
        qDrawStylePanel(p, QRect(2, 2, 20, 14), QApplication::palette(), QFrame::Plain, 1, nullptr, 0);
    });
    const QImage b = StyleTest::render(QSize(30, 20), Qt::white, [&](QPainter* p) {
        qDrawPlainRect(p, QRect(2, 2, 20, 14), QApplication::palette().color(QPalette::Midlight), 1, nullptr);
    });
    EXPECT_EQ(a, b);
}

TEST(ModernDrawing, CheckBoxPicturesAndFakeDisabledWidgets)
{
    ModernStyle* skin = modern("ModernGray");
    QWidget window;
    auto* box = new QWidget(&window);
    auto draw = [&](QStyle::State state, const QWidget* widget) {
        return StyleTest::render(QSize(16, 16), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionButton>(QSize(16, 16), state);
            skin->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p, widget);
        });
    };
    const QImage enabled = draw(QStyle::State_Enabled | QStyle::State_Off, box);
    const QImage disabled = draw(QStyle::State_Off, box);
    EXPECT_NE(enabled, disabled) << "the disabled picture";
    setFakeDisabled(&window, 1, true);
    window.setEnabled(false);
    EXPECT_EQ(draw(QStyle::State_Off, box), enabled) << "fake-disabled: the normal picture";
    EXPECT_NE(draw(QStyle::State_On | QStyle::State_Enabled, box), enabled) << "a checked picture";
}

TEST(ModernDrawing, ScrollBarsAndSliders)
{
    ModernStyle* skin = modern("ModernGray");
    QScrollBar bar;
    auto scroll = [&](int min, int max, QStyle::State extra = QStyle::State_None) {
        return StyleTest::render(QSize(100, 12), Qt::magenta, [&](QPainter* p) {
            auto o = slider(QSize(100, 12), QStyle::State_Enabled | extra, Qt::Horizontal, min, max, min);
            if (extra & QStyle::State_MouseOver)
                o.activeSubControls = QStyle::SC_ScrollBarSlider;
            skin->drawComplexControl(QStyle::CC_ScrollBar, &o, p, &bar);
        });
    };
    const QColor slider = skinColor(ScrollSliderColor);
    EXPECT_EQ(at(scroll(0, 100), 20, 6), slider);
    EXPECT_EQ(at(scroll(0, 100, QStyle::State_MouseOver), 20, 6), eight(slider.lighter(110)))
        << "hover lightens by 10 %";
    const QImage empty = scroll(5, 5);
    for (int x = 0; x < 100; ++x)
        ASSERT_NE(at(empty, x, 6), slider) << "an empty range draws no slider";
    EXPECT_EQ(at(empty, 50, 0), QApplication::palette().color(QPalette::Active, QPalette::Midlight)) << "top line";

    const QImage track = StyleTest::render(QSize(113, 16), Qt::magenta, [&](QPainter* p) {
        auto o = ::slider(QSize(113, 16), QStyle::State_Enabled, Qt::Horizontal, 0, 100, 40);
        skin->drawComplexControl(QStyle::CC_Slider, &o, p);
    });
    const QRect handle = skin->subControlRect(QStyle::CC_Slider,
                                              &static_cast<const QStyleOptionSlider&>(::slider(
                                                  QSize(113, 16), QStyle::State_Enabled, Qt::Horizontal, 0, 100, 40)),
                                              QStyle::SC_SliderHandle, nullptr);
    EXPECT_EQ(handle.left(), 40);
    EXPECT_EQ(at(track, 20, 7), skinColor(SliderLeftColor));
    EXPECT_EQ(at(track, 80, 7), eight(skinColor(WindowBase).darker(120)));
    EXPECT_EQ(at(track, 46, 7), skinColor(SliderHandleColor)) << "round handle";
    EXPECT_EQ(at(track, 20, 2), QColor(Qt::magenta)) << "band is 5 pixels";
}

TEST(ModernDrawing, ArrowPicturesAreLightenedInTheGreySkin)
{
    auto brightest = [](const QImage& img, const QRect& r) {
        int best = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(img.pixel(x, y)) == 255)
                    best = std::max(best, qGray(img.pixel(x, y)));
        return best;
    };
    const struct {
        const char* skin;
        int expected; // the normal arrow's grey in the file is 180 (grey) and 85 (light)
    } cases[] = {{"ModernGray", 255}, {"ModernStyle", 85}};
    for (const auto& c : cases) {
        modern(c.skin);
        const QImage img = StyleTest::render(QSize(20, 20), Qt::black, [&](QPainter* p) {
            drawLightenedPixmap(p, arrowPicturePath("normal"), arrowLightening(), 10, 10);
        });
        EXPECT_EQ(brightest(img, img.rect()), c.expected) << c.skin;
    }
    // The combo box draws the hot arrow over its field.
    ModernStyle* skin = modern("ModernGray");
    const QImage combo = StyleTest::render(QSize(100, 24), Qt::black, [&](QPainter* p) {
        auto o = withState<QStyleOptionComboBox>(QSize(100, 24), QStyle::State_Enabled | QStyle::State_MouseOver);
        skin->drawComplexControl(QStyle::CC_ComboBox, &o, p);
    });
    EXPECT_EQ(brightest(combo, QRect(80, 4, 18, 16)), 255);
    EXPECT_EQ(at(combo, 40, 12), skinColor(ActiveTabHeaderColor)) << "a hot box";
}

TEST(ModernDrawing, TabsAndHeaders)
{
    ModernStyle* skin = modern("ModernGray");
    QTabBar bar;
    bar.setProperty("ActiveTabColor", QColor(Qt::red));
    const QImage tab = StyleTest::render(QSize(80, 26), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionTab>(QSize(80, 26), QStyle::State_Enabled | QStyle::State_Selected);
        o.shape = QTabBar::RoundedNorth;
        skin->drawControl(QStyle::CE_TabBarTabShape, &o, p, &bar);
    });
    EXPECT_EQ(at(tab, 40, 12), QColor(Qt::red)) << "fill";
    EXPECT_EQ(at(tab, 40, 24), QColor(Qt::red)) << "base line under the selected tab";
    EXPECT_EQ(at(tab, 0, 20), skinColor(TabLineHighlight)) << "the outline";
    EXPECT_EQ(at(tab, 0, 0), QColor(Qt::magenta)) << "rounded top corner";

    // A vertical tab's text lies within the tab.
    for (QTabBar::Shape shape : {QTabBar::RoundedEast, QTabBar::RoundedWest}) {
        const QImage vertical = StyleTest::render(QSize(30, 70), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionTab>(QSize(30, 70), QStyle::State_Enabled);
            o.shape = shape;
            o.text = "WWWW";
            o.palette.setColor(QPalette::WindowText, Qt::green);
            skin->drawControl(QStyle::CE_TabBarTabLabel, &o, p);
        });
        int green = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 30; ++x)
                green += qGreen(vertical.pixel(x, y)) > 200 && qRed(vertical.pixel(x, y)) < 100;
        EXPECT_GT(green, 10) << "shape " << shape;
    }

    QTableView view;
    auto header = [&](bool noDownBorder) {
        view.setProperty("noDownBorder", noDownBorder);
        return StyleTest::render(QSize(60, 18), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionHeader>(QSize(60, 18), QStyle::State_Enabled);
            o.position = QStyleOptionHeader::OnlyOneSection;
            skin->drawControl(QStyle::CE_HeaderSection, &o, p, view.horizontalHeader());
        });
    };
    const QImage framed = header(false), cells = header(true);
    EXPECT_EQ(at(framed, 1, 8), skinColor(WindowBorder)) << "two-pixel frame";
    EXPECT_EQ(at(cells, 1, 8), skinColor(WindowBase));
    EXPECT_EQ(at(cells, 59, 8), skinColor(WindowBorder)) << "right separator";
    EXPECT_EQ(at(cells, 30, 17), skinColor(WindowBorder)) << "bottom line";
}

TEST(ModernDrawing, MenusAndPanels)
{
    ModernStyle* skin = modern("ModernGray");
    auto item = [&](QStyle::State state) {
        return StyleTest::render(QSize(120, 22), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionMenuItem>(QSize(120, 22), state);
            o.text = "Item";
            skin->drawControl(QStyle::CE_MenuItem, &o, p);
        });
    };
    EXPECT_EQ(at(item(QStyle::State_Enabled | QStyle::State_Selected), 110, 3), skinColor(MenuItemHighlight));
    EXPECT_EQ(at(item(QStyle::State_Selected), 110, 3),
              eight(QApplication::palette().color(QPalette::Disabled, QPalette::Window).lighter(103)))
        << "a hovered disabled item keeps the window background";

    QWidget popup;
    popup.resize(200, 100);
    const QImage panel = StyleTest::render(QSize(200, 100), Qt::white, [&](QPainter* p) {
        auto o = withState<QStyleOptionFrame>(QSize(200, 100), QStyle::State_Enabled);
        skin->drawControl(customElement(2), &o, p, &popup);
    });
    EXPECT_EQ(at(panel, 100, 50), skinColor(WindowBase));
    EXPECT_EQ(at(panel, 195, 50), skinColor(WindowBorder));
    EXPECT_LT(qGray(panel.pixel(197, 50)), 255) << "the shadow beyond the right edge";
    EXPECT_EQ(at(panel, 199, 2), QColor(Qt::white)) << "the shadow starts below the corner";

    // The tool palette draws its handle from a copy: the caller's option
    // keeps its rectangle.
    QWidget palette;
    palette.resize(120, 40);
    ToolPaletteStyleOption option =
        withState<ToolPaletteStyleOption>(QSize(120, 40), QStyle::State_Enabled | QStyle::State_Horizontal);
    option.showHandle = true;
    const QRect before = option.rect;
    const QImage tool = StyleTest::render(
        QSize(120, 40), Qt::magenta, [&](QPainter* p) { skin->drawControl(customElement(1), &option, p, &palette); });
    EXPECT_EQ(option.rect, before);
    EXPECT_EQ(at(tool, 5, 20), customColor(ActiveTabHeaderColor)) << "the handle's line at its right edge";
    EXPECT_EQ(at(tool, 60, 37), QColor(Qt::magenta)) << "the panel is 5 pixels short";
}

TEST(ModernDrawing, CustomComplexControls)
{
    ModernStyle* skin = modern("ModernGray");
    auto floating = [&](double scale) {
        skin = modern("ModernGray", scale);
        return StyleTest::render(QSize(60, 40), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionComplex>(QSize(60, 40), QStyle::State_Enabled);
            skin->drawComplexControl(customControl(5), &o, p);
        });
    };
    EXPECT_EQ(at(floating(1.0), 7, 0), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(at(floating(2.0), 7, 0), QColor(Qt::magenta)) << "corner cut of 14 at scale 2";
    skin = modern("ModernGray");

    auto range = [&](bool hovered, bool pressed) {
        return StyleTest::render(QSize(120, 16), Qt::magenta, [&](QPainter* p) {
            auto o = withState<RangeSliderStyleOption>(QSize(120, 16), QStyle::State_Enabled);
            o.position1 = 20;
            o.position2 = 90;
            o.handleWidth = 10;
            o.rangeHovered = hovered;
            o.rangePressed = pressed;
            skin->drawComplexControl(customControl(10), &o, p);
        });
    };
    const QColor middle = skinColor(DualSliderMiddleArea);
    EXPECT_EQ(at(range(false, false), 55, 8), middle);
    EXPECT_EQ(at(range(true, false), 55, 8), eight(middle.lighter(120)));
    EXPECT_EQ(at(range(true, true), 55, 8), eight(middle.lighter(130)));

    auto pair = [&](QStyle::State state) {
        return StyleTest::render(QSize(70, 70), Qt::magenta, [&](QPainter* p) {
            auto o = withState<ColorPairStyleOption>(QSize(70, 70), state);
            o.foreground = Qt::red;
            o.background = Qt::blue;
            skin->drawComplexControl(customControl(7), &o, p);
        });
    };
    EXPECT_EQ(at(pair(QStyle::State_Enabled), 30, 35), QColor(Qt::red)) << "front swatch";
    int blue = 0;
    const QImage focused = pair(QStyle::State_Enabled | QStyle::State_HasFocus);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            blue += at(focused, x, y) == QColor(52, 158, 217);
    EXPECT_GT(blue, 100) << "focus outlines the swatches";
    QStyleOption notComplex;
    const QImage nothing = StyleTest::render(QSize(20, 20), Qt::magenta, [&](QPainter* p) {
        skin->drawComplexControl(customControl(5), reinterpret_cast<const QStyleOptionComplex*>(&notComplex), p);
    });
    EXPECT_EQ(at(nothing, 0, 0), QColor(Qt::magenta)) << "a wrong option draws nothing";
}

TEST(ModernDrawing, EmptyRangesAndNoArrowButtons)
{
    ModernStyle* skin = modern("ModernGray");
    // Progress bars are the classic skin's; an empty range draws no chunk.
    const QImage bar = StyleTest::render(QSize(100, 20), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionProgressBar>(QSize(100, 20), QStyle::State_Enabled);
        o.minimum = o.maximum = o.progress = 5;
        skin->drawControl(QStyle::CE_ProgressBarContents, &o, p);
    });
    EXPECT_NE(at(bar, 50, 10), QApplication::palette().color(QPalette::Highlight));
    // A slider with ticks over an empty range: the modern slider draws none.
    const QImage ticks = StyleTest::render(QSize(100, 30), Qt::magenta, [&](QPainter* p) {
        auto o = slider(QSize(100, 30), QStyle::State_Enabled, Qt::Horizontal, 3, 3, 3);
        o.tickPosition = QSlider::TicksBelow;
        o.tickInterval = 0;
        skin->drawComplexControl(QStyle::CC_Slider, &o, p);
    });
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(at(ticks, x, 25), QColor(Qt::magenta)) << "no tick at " << x;
    const QImage lines = StyleTest::render(QSize(20, 20), Qt::magenta, [&](QPainter* p) {
        auto o = slider(QSize(20, 20), QStyle::State_Enabled, Qt::Horizontal, 0, 10, 0);
        skin->drawControl(QStyle::CE_ScrollBarAddLine, &o, p);
        skin->drawControl(QStyle::CE_ScrollBarSubLine, &o, p);
    });
    EXPECT_EQ(lines, StyleTest::render(QSize(20, 20), Qt::magenta, [](QPainter*) {}));
}

TEST(ModernDrawing, FakeDisabledOptionIsPutBack)
{
    ModernStyle* skin = modern("ModernGray");
    QWidget window;
    auto* button = new QPushButton(&window);
    setFakeDisabled(&window, 1, true);
    window.setEnabled(false);
    auto o = withState<QStyleOptionButton>(QSize(60, 24), QStyle::State_None);
    o.text = "Fake";
    const QImage drawn = StyleTest::render(
        QSize(60, 24), Qt::magenta, [&](QPainter* p) { skin->drawControl(QStyle::CE_PushButtonLabel, &o, p, button); });
    EXPECT_FALSE(o.state & QStyle::State_Enabled);
    EXPECT_EQ(o.palette.currentColorGroup(), QPalette::Disabled);
}

TEST(ModernDrawing, ShapedFrameLineWidthFollowsTheScale)
{
    QFrame scaled, exempt;
    exempt.setProperty("IgnoreScale", true);
    ModernStyle* skin = modern("ModernGray", 1.5);
    auto box = [&](const QWidget* w) {
        return StyleTest::render(QSize(20, 20), Qt::magenta, [&](QPainter* p) {
            auto o = withState<QStyleOptionFrame>(QSize(20, 20), QStyle::State_Enabled);
            o.frameShape = QFrame::Box;
            o.lineWidth = 1;
            skin->drawControl(QStyle::CE_ShapedFrame, &o, p, w);
        });
    };
    const QColor midlight = QApplication::palette().color(QPalette::Active, QPalette::Midlight);
    EXPECT_EQ(at(box(&scaled), 1, 10), midlight) << "1 at scale 1.5 is 2";
    EXPECT_EQ(at(box(&exempt), 1, 10), QColor(Qt::magenta)) << "IgnoreScale keeps 1";
    StyleTest::installSkin("ModernGray", 1.0);
}

TEST(ModernDrawing, DockLinesOnlyWhereDocksHaveMargins)
{
    ModernStyle* skin = modern("ModernGray");
    QWidget window;
    auto* withMargins = new QWidget(&window);
    auto* without = new QWidget(&window);
    withMargins->setContentsMargins(1, 1, 1, 1);
    MainWindowItem a(withMargins), b(without);
    a.setRect(QRect(10, 10, 30, 30));
    b.setRect(QRect(50, 10, 30, 30));
    auto o = withState<MainDockStyleOption>(QSize(100, 50), QStyle::State_Enabled);
    o.horizontalDocks1 = {&a, &b};
    o.horizontalDocks2 = {nullptr, nullptr};
    o.verticalDocks1 = {nullptr, nullptr};
    o.verticalDocks2 = {nullptr, nullptr};
    const QImage img = StyleTest::render(QSize(100, 50), Qt::magenta,
                                         [&](QPainter* p) { skin->drawComplexControl(customControl(3), &o, p); });
    const QColor line = QApplication::palette().color(QPalette::Active, QPalette::Midlight);
    EXPECT_EQ(at(img, 10, 20), line) << "left line of the dock with margins";
    EXPECT_EQ(at(img, 39, 20), line) << "right line";
    for (int y = 0; y < 50; ++y)
        for (int x = 45; x < 100; ++x)
            ASSERT_EQ(at(img, x, y), QColor(Qt::magenta)) << "no lines without margins";

    auto dock = withState<LineDockStyleOption>(QSize(60, 30), QStyle::State_Enabled);
    dock.area = Qt::TopDockWidgetArea;
    dock.marginTop = 0;
    dock.marginBottom = 1;
    const QImage top = StyleTest::render(QSize(60, 30), Qt::magenta,
                                         [&](QPainter* p) { skin->drawComplexControl(customControl(4), &dock, p); });
    EXPECT_EQ(at(top, 0, 5), line);
    EXPECT_EQ(at(top, 30, 29), line) << "bottom line";
    EXPECT_EQ(at(top, 30, 0), QColor(Qt::magenta)) << "no top line without a top margin";
}

TEST(ModernDrawing, MenuSeparatorAndLabels)
{
    ModernStyle* skin = modern("ModernGray");
    const QImage sep = StyleTest::render(QSize(100, 9), Qt::magenta, [&](QPainter* p) {
        auto o = withState<QStyleOptionMenuItem>(QSize(100, 9), QStyle::State_Enabled);
        o.menuItemType = QStyleOptionMenuItem::Separator;
        skin->drawControl(QStyle::CE_MenuItem, &o, p);
    });
    const QColor line = skinColor(MenuAndComboboxSplittersColor);
    EXPECT_EQ(at(sep, 5, 4), line) << "m = 5 from the left";
    EXPECT_NE(at(sep, 4, 4), line);
    EXPECT_EQ(at(sep, 96, 4), line) << "m - 2 from the right";
    EXPECT_NE(at(sep, 97, 4), line);

    QPushButton wrap;
    wrap.setProperty("zeltoShape", "PushWrapText");
    auto buttonText = [&](const QWidget* w) {
        return StyleTest::render(QSize(60, 60), Qt::black, [&](QPainter* p) {
            auto o = withState<QStyleOptionButton>(QSize(60, 60), QStyle::State_Enabled);
            o.text = "wrap these words";
            o.palette.setColor(QPalette::ButtonText, Qt::white);
            skin->drawControl(QStyle::CE_PushButtonLabel, &o, p, w);
        });
    };
    auto inkRows = [](const QImage& img) {
        int rows = 0;
        for (int y = 0; y < img.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < img.width(); ++x)
                ink = ink || qGray(img.pixel(x, y)) > 128;
            rows += ink;
        }
        return rows;
    };
    EXPECT_GT(inkRows(buttonText(&wrap)), inkRows(buttonText(nullptr)) + 4) << "wrapped over several lines";
}

TEST(ModernDrawing, SwatchesAndTabButtons)
{
    ModernStyle* skin = modern("ModernGray");
    QWidget owner;
    owner.resize(60, 40);
    auto swatch = [&](int alpha, bool framed, QStyle::State state) {
        return StyleTest::render(QSize(60, 40), Qt::magenta, [&](QPainter* p) {
            auto o = withState<ColorButtonStyleOption>(QSize(60, 40), state);
            o.swatchRect = QRect(0, 0, 60, 40);
            o.color = QColor(200, 0, 0, alpha);
            o.alpha = alpha;
            o.framedSwatch = framed;
            skin->drawControl(customElement(3), &o, p, &owner);
        });
    };
    EXPECT_EQ(at(swatch(255, false, QStyle::State_Enabled), 30, 20), QColor(200, 0, 0));
    EXPECT_EQ(at(swatch(255, false, QStyle::State_Enabled), 0, 20), QColor(Qt::black)) << "plain frame";
    int grey = 0;
    const QImage hatch = swatch(0, false, QStyle::State_Enabled);
    for (int x = 10; x < 50; ++x)
        grey += at(hatch, x, 20) == QColor(Qt::gray);
    EXPECT_GT(grey, 3) << "a transparent colour shows the cross-hatch";
    EXPECT_EQ(at(swatch(255, true, QStyle::State_Enabled | QStyle::State_HasFocus), 1, 20), QColor(52, 158, 217))
        << "focus ring";

    auto tab = [&](bool checked) {
        return StyleTest::render(QSize(60, 30), Qt::magenta, [&](QPainter* p) {
            auto o = withState<TabButtonStyleOption>(QSize(60, 30), QStyle::State_Enabled);
            o.checked = checked;
            skin->drawControl(customElement(4), &o, p, &owner);
        });
    };
    const QColor lineColor = skinColor(TabLineHighlight);
    EXPECT_EQ(at(tab(false), 30, 29), lineColor) << "base line";
    EXPECT_NE(at(tab(false), 1, 15), lineColor);
    EXPECT_EQ(at(tab(true), 1, 15), lineColor) << "a checked tab's side";
    EXPECT_NE(at(tab(true), 30, 29), lineColor) << "open under a checked tab";
}

TEST(ModernDrawing, SelectedItemIconsKeepTheirLook)
{
    ModernStyle* skin = modern("ModernGray");
    auto row = [&](QStyle::State state) {
        return StyleTest::render(QSize(100, 20), Qt::white, [&](QPainter* p) {
            auto o = withState<QStyleOptionViewItem>(QSize(100, 20), state);
            o.icon = redIcon();
            o.decorationSize = QSize(12, 12);
            o.features = QStyleOptionViewItem::HasDecoration;
            skin->drawControl(QStyle::CE_ItemViewItem, &o, p);
        });
    };
    const QImage plain = row(QStyle::State_Enabled), selected = row(QStyle::State_Enabled | QStyle::State_Selected);
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            red += at(selected, x, y) == QColor(Qt::red);
    int plainRed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            plainRed += at(plain, x, y) == QColor(Qt::red);
    EXPECT_EQ(red, plainRed) << "the selected row's icon is the normal picture";
    EXPECT_GT(red, 100);
}
