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

namespace Zelto {
namespace Style {

struct ToolPaletteStyleOption : QStyleOption {
    int dockSide = 0;
    bool showHandle = false;
    bool floating = false;
    int spacing = 0;
};

struct ColorButtonStyleOption : QStyleOptionToolButton {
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
    bool marked = false;
    bool checked = false;
    bool enabled = true;
    QString text;
};

// The drop-down arrow primitive: the arrow's outline.
struct ArrowStyleOption : QStyleOptionToolButton {
    QPolygon arrow;
};

// The floating docks' shadow primitive.
struct ShadowStyleOption : QStyleOption {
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

// A dock item of the main window's dock layout, with the rectangle the
// layout last gave it.
class MainWindowItem : public QWidgetItem
{
public:
    explicit MainWindowItem(QWidget* widget) : QWidgetItem(widget) {}
    QRect rect() const { return m_rect; }
    void setRect(const QRect& r) { m_rect = r; }

private:
    QRect m_rect;
};

struct MainDockStyleOption : QStyleOptionComplex {
    QList<QLayoutItem*> horizontalDocks1, horizontalDocks2, verticalDocks1, verticalDocks2;
};

struct LineDockStyleOption : QStyleOptionComplex {
    int area = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int orientation = Qt::Horizontal;
    QRect layoutRect;
    QRect lineRect;
};

struct HeaderBoxStyleOption : QStyleOptionComplex {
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
    QColor foreground;
    QColor background;
};

struct ColorSliderStyleOption : QStyleOptionComplex {
    int value = 0;
    int margin = 0;
    QBrush gradient;
};

struct RangeSliderStyleOption : QStyleOptionComplex {
    QBrush grooveBrush{Qt::transparent};
    QBrush rangeBrush{Qt::transparent};
    int handleOffset1 = 0, handleOffset2 = 0, verticalOffset = 0;
    int position1 = 0, position2 = 0;
    bool rangeHovered = false, rangePressed = false;
    bool hovered2 = false, pressed2 = false, hovered1 = false, pressed1 = false;
    int handleWidth = 0;
    int grooveMargin = 0;
};

} // namespace Style
} // namespace Zelto
