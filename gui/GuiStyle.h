#pragma once

// What the widgets need of the skins, reached through Qt's QStyle interface
// only: the skins live in a layer above this one, so the widgets know the
// numbers of the program's custom elements and metrics and the layout of
// the options the skins read, and ask for the UI scale through a seam that
// the program (or a test) fills with the installed skin's factor.

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>

class QAbstractButton;

namespace Zelto {
namespace GUI {

using ScaleProvider = double (*)();
// Installs the function that answers the installed skin's UI scale; null
// restores the default of 1.0.
void setScaleProvider(ScaleProvider provider);
// The installed skin's UI scale (1.0 while no provider is set).
double scaleFactor();
using CustomColorProvider = QColor (*)(int role, const QColor& fallback);
// Installs the function that answers the installed skin's custom colours;
// null restores the default (the fallback).
void setCustomColorProvider(CustomColorProvider provider);
QColor customColor(int role, const QColor& fallback);
constexpr int ColorButton1 = 26;
constexpr int TabBorder = 46;
constexpr int WindowTitle = 47;
constexpr int WindowBase = 64;

// The skins' state icons of a title-bar button ("skin/top-icon-closew"),
// reached through a seam the program fills; without it the button keeps
// no icon.
using ButtonIconSetter = void (*)(QAbstractButton* button, const char* iconName, const char* shape,
                                  const QSize& size);
void setButtonIconSetter(ButtonIconSetter setter);
void setButtonIcons(QAbstractButton* button, const char* iconName, const char* shape, const QSize& size);

// The skin's icon for a name prefix ("png/expand_to_left"), through a seam
// the program fills; a null icon without it.
using IconProvider = QIcon (*)(const QString& prefix);
void setIconProvider(IconProvider provider);
QIcon styleIcon(const QString& prefix);
constexpr int RollupHeaderColor = 53;
constexpr int RollupHeaderTextColor = 78;

// Whether one of the modern skins (rounded frames, own title bars) is
// installed, as the skins answer it through a seam the program fills; false
// without it.
using ModernSkinQuery = bool (*)();
void setModernSkinQuery(ModernSkinQuery query);
bool isModernSkin();
// The window flags of the program's own plain dialogs, as the skins answer
// them through a seam the program fills; the designed flags without it.
constexpr Qt::WindowFlags DefaultDialogWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
using DialogFlagsProvider = Qt::WindowFlags (*)();
void setDialogFlagsProvider(DialogFlagsProvider provider);
Qt::WindowFlags dialogWindowFlags();

// The skins' fake-disabled look (disabled, drawn as enabled): state 1
// marks, -1 unmarks; nothing without the seam the program fills.
using FakeDisabledSetter = void (*)(QWidget* widget, int state, bool recursive);
void setFakeDisabledSetter(FakeDisabledSetter setter);
void setFakeDisabled(QWidget* widget, int state, bool recursive);

// The skin's cursor picture of a name ("split_hor_cursor.svg"), hot spot
// -1 for the picture's centre, size (-1, -1) for its default, through a
// seam the program fills; the fallback shape without it.
using CursorLoader = QCursor (*)(const char* name, int hotX, int hotY, const QSize& size);
void setCursorLoader(CursorLoader loader);
QCursor skinCursor(const char* name, Qt::CursorShape fallback);

// Every seam of this file at once: set together (an empty record clears
// them all) and read back for a check that the program filled them.
struct SkinSeams {
    ScaleProvider scale = nullptr;
    CustomColorProvider customColor = nullptr;
    ButtonIconSetter buttonIcons = nullptr;
    IconProvider icon = nullptr;
    ModernSkinQuery modern = nullptr;
    DialogFlagsProvider dialogFlags = nullptr;
    FakeDisabledSetter fakeDisabled = nullptr;
    CursorLoader cursor = nullptr;
};
SkinSeams skinSeams();
void setSkinSeams(const SkinSeams& seams);

// Type codes of the program's plain style options, as the skins know them.
constexpr int SO_ToolPaletteOption = QStyleOption::SO_CustomBase + 1;
constexpr int SO_ColorChipOption = QStyleOption::SO_CustomBase + 2;
constexpr QStyle::ControlElement CE_ColorChip = QStyle::ControlElement(QStyle::CE_CustomBase + 5);

// A designed pixel size at the UI scale, truncated.
int scaled(int pixels);

// The program's own control elements and metrics (the same numbers in every skin).
constexpr QStyle::ControlElement CE_ToolPalettePanel = QStyle::ControlElement(QStyle::CE_CustomBase + 1);
constexpr QStyle::ControlElement CE_PopupPanel = QStyle::ControlElement(QStyle::CE_CustomBase + 2);
constexpr QStyle::ControlElement CE_ColorButtonSwatch = QStyle::ControlElement(QStyle::CE_CustomBase + 3);
constexpr QStyle::ControlElement CE_TabButton = QStyle::ControlElement(QStyle::CE_CustomBase + 4);
constexpr QStyle::ComplexControl CC_ColorSliderTrack = QStyle::ComplexControl(QStyle::CC_CustomBase + 9);
constexpr QStyle::PixelMetric PM_ParamSpinBoxWidth = QStyle::PixelMetric(QStyle::PM_CustomBase + 24);

// The width of a parameter row's spin box: the skin's metric, or the
// designed 54 pixels at the UI scale under a foreign style.
int paramSpinBoxWidth(const QWidget* widget);

// The markers by which the skins tell the options below from a foreign one
// of the same Qt type before reading their trailing fields: a version of
// their own on the tool-button options, a type code on the complex one.
constexpr int ColorButtonSwatchVersion = 101;
constexpr int TabButtonVersion = 102;
constexpr int SO_ColorSliderOption = QStyleOption::SO_ComplexCustomBase + 6;

// The colour button's swatch option.
struct ColorButtonOption : QStyleOptionToolButton {
    ColorButtonOption() { version = ColorButtonSwatchVersion; }
    QRect swatchRect;
    bool animating = false;
    bool framedSwatch = false;
    QColor color;
    QPixmap checker;
    int alpha = 255;
    QPen dashPen;
    int dashOffset = 0;
};

// The option of a styled tab button: a tool-button option and its flags.
struct TabButtonOption : QStyleOptionToolButton {
    TabButtonOption() { version = TabButtonVersion; }
    bool marked = false;
    bool checked = false;
    bool enabled = true;
    QString text;
};

// A slider option that carries its own groove brush (version 2).
struct GrooveSliderOption : QStyleOptionSlider {
    GrooveSliderOption() { version = 2; }
    QBrush grooveBrush{Qt::transparent};
};

// The colour slider's option: the value, the handle's half length and the
// groove's gradient.
struct ColorSliderOption : QStyleOptionComplex {
    ColorSliderOption() : QStyleOptionComplex(1, SO_ColorSliderOption) {}
    int value = 0;
    int margin = 0;
    QBrush gradient;
};

} // namespace GUI
} // namespace Zelto
