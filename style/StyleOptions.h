#pragma once

// The style options with which the program's own widgets ask the skins for
// their custom elements: Qt's options extended by trailing fields.

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QLayoutItem>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QRectF>
#include <QStyleOption>

#include "kernel/MainWindowItem.h"

namespace Zelto {
namespace Style {

// Type codes of the program's plain options, so the skins read their
// trailing fields only from a real one.
constexpr int SO_ToolPalette = QStyleOption::SO_CustomBase + 1;
constexpr int SO_ColorChip = QStyleOption::SO_CustomBase + 2;
constexpr int SO_RoundedFrame = QStyleOption::SO_CustomBase + 3;
constexpr int SO_Shadow = QStyleOption::SO_CustomBase + 4;

struct ToolPaletteStyleOption : QStyleOption {
    ToolPaletteStyleOption() : QStyleOption(1, SO_ToolPalette) {}
    int dockSide = 0;
    bool showHandle = false;
    bool floating = false;
    int spacing = 0;
};

// Tool-button options with trailing fields carry a version of their own.
struct ColorButtonStyleOption : QStyleOptionToolButton {
    static constexpr int SwatchVersion = 101;
    ColorButtonStyleOption() { version = SwatchVersion; }
    QRect swatchRect;
    bool animating = false;
    bool framedSwatch = false;
    QColor color;
    QPixmap checker;
    int alpha = 255;
    QPen dashPen;
    int dashOffset = 0;
};

struct TabButtonStyleOption : QStyleOptionToolButton {
    static constexpr int TabButtonVersion = 102;
    TabButtonStyleOption() { version = TabButtonVersion; }
    bool marked = false;
    bool checked = false;
    bool enabled = true;
    QString text;
};

// The drop-down arrow primitive: the arrow's outline.
// Its version marks a tool-button option that really carries the arrow.
struct ArrowStyleOption : QStyleOptionToolButton {
    static constexpr int ArrowVersion = 100;
    ArrowStyleOption() { version = ArrowVersion; }
    QPolygon arrow;
};

// The floating docks' shadow primitive.
struct ShadowStyleOption : QStyleOption {
    ShadowStyleOption() : QStyleOption(1, SO_Shadow) {}
    QRectF rect;
    QPalette shadowPalette;
};

// A slider option that carries its own groove brush (version 2).
struct GrooveSliderStyleOption : QStyleOptionSlider {
    GrooveSliderStyleOption() { version = 2; }
    QBrush grooveBrush{Qt::transparent};
};

constexpr int SO_IconButton = QStyleOption::SO_ComplexCustomBase + 1;

struct IconButtonStyleOption : QStyleOptionComplex {
    IconButtonStyleOption() : QStyleOptionComplex(1, SO_IconButton) {}
    QIcon icon;
    bool on = false;
    bool pressed = false;
};

using MainWindowItem = Zelto::MainWindowItem;

// Type codes of the program's other complex options (the line dock's is
// above), so a skin reads their fields only from a real one.
constexpr int SO_MainDock = QStyleOption::SO_ComplexCustomBase + 3;
constexpr int SO_HeaderBox = QStyleOption::SO_ComplexCustomBase + 4;
constexpr int SO_ColorPair = QStyleOption::SO_ComplexCustomBase + 5;
constexpr int SO_ColorSlider = QStyleOption::SO_ComplexCustomBase + 6;
constexpr int SO_RangeSlider = QStyleOption::SO_ComplexCustomBase + 7;

struct MainDockStyleOption : QStyleOptionComplex {
    MainDockStyleOption() : QStyleOptionComplex(1, SO_MainDock) {}
    QList<QLayoutItem*> horizontalDocks1, horizontalDocks2, verticalDocks1, verticalDocks2;
};

// Its own type code, so the dock margin metrics can tell it from the
// other complex options before reading its orientation.
constexpr int SO_LineDock = QStyleOption::SO_ComplexCustomBase + 2;

struct LineDockStyleOption : QStyleOptionComplex {
    LineDockStyleOption() : QStyleOptionComplex(1, SO_LineDock) {}
    int area = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int orientation = Qt::Horizontal;
    QRect layoutRect;
    QRect lineRect;
};

struct HeaderBoxStyleOption : QStyleOptionComplex {
    HeaderBoxStyleOption() : QStyleOptionComplex(1, SO_HeaderBox) {}
    int headerHeight = 0;
    int titleMode = 0;
    bool hideBottomLine = false;
    bool useFillColor = false;
    bool cutTopCorners = false;
    bool bottomLine = false;
    QString title;
    QColor fillColor;
};

struct ColorPairStyleOption : QStyleOptionComplex {
    ColorPairStyleOption() : QStyleOptionComplex(1, SO_ColorPair) {}
    QColor foreground;
    QColor background;
};

struct ColorSliderStyleOption : QStyleOptionComplex {
    ColorSliderStyleOption() : QStyleOptionComplex(1, SO_ColorSlider) {}
    int value = 0;
    int margin = 0;
    QBrush gradient;
};

struct RangeSliderStyleOption : QStyleOptionComplex {
    RangeSliderStyleOption() : QStyleOptionComplex(1, SO_RangeSlider) {}
    QBrush grooveBrush{Qt::transparent};
    QBrush rangeBrush{Qt::transparent};
    int handleOffset1 = 0, handleOffset2 = 0, verticalOffset = 0;
    int position1 = 0, position2 = 0;
    bool rangeHovered = false, rangePressed = false;
    bool hovered2 = false, pressed2 = false, hovered1 = false, pressed1 = false;
    int handleWidth = 0;
    int grooveMargin = 0;
};

// The colour chip's look: its colour, frame and corner radius.
struct ColorChipStyleOption : QStyleOption {
    ColorChipStyleOption() : QStyleOption(1, SO_ColorChip) {}
    QColor color;
    bool enabled = true;
    QColor frameColor;
    int frameWidth = 0;
    int radius = 0;
    bool paletteLook = false;
    bool innerRing = false;
};

struct RoundedFrameStyleOption : QStyleOption {
    RoundedFrameStyleOption() : QStyleOption(1, SO_RoundedFrame) {}
    int width = 0;
    int radius = 0;
};

} // namespace Style
} // namespace Zelto
