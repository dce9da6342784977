#pragma once

// The two modern skins: one implementation over the classic skin, a light
// grey (ModernStyle) and a dark grey (ModernGray, the default) look that
// differ only in their palette files and pictures.

#include "style/StyleBase.h"

class QStyleOptionMenuItem;
class QStyleOptionMenuItem;
class QStyleOptionTab;

namespace Zelto {
namespace Style {

class ModernStyle : public ZeltoStyle
{
    Q_OBJECT
public:
    ModernStyle();

    int styleKind() const override { return 1; }
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using ZeltoStyle::polish;
    using ZeltoStyle::unpolish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The modern placement of a tab's text and icon.
    void tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect, QRect* iconRect) const;
    // The width of a menu's check and icon column.
    int checkColumnWidth(const QStyleOptionMenuItem* item, const QWidget* widget) const;

private:
    bool drawCustomPrimitive(int n, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawPanelButtonCommand(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawPanelButtonTool(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTabWidgetFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawIndicatorPicture(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const;
    void drawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTabBarTab(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTabBarTabShape(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTabBarTabLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawToolPalettePanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawPopupPanel(QPainter* painter, const QWidget* widget) const;
    void drawColorButtonSwatch(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTabButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawHeaderSection(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawHeaderLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawScrollBarSlider(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawItemViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawSpinBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    bool drawCustomComplex(int n, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    QSize menuItemSize(const QStyleOptionMenuItem* item, const QSize& size, const QWidget* widget) const;
};

class ModernGray : public ModernStyle
{
    Q_OBJECT
public:
    ModernGray();
};

// The shaded panel with rounded corners of the modern frames; shadow is a
// QFrame::Shadow value.
void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius);
// A cached skin picture lightened by `factor` percent, centred at (cx, cy).
void drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double cx, double cy);
// The skin's drop-down arrow picture of a state ("normal", "checked",
// "disabled") and how much the installed skin lightens it.
QString arrowPicturePath(const char* state);
int arrowLightening();
// The blue keyboard-focus frame of focused controls.
void drawFocusFrame(const ZeltoStyle* style, const QStyleOption* option, QPainter* painter);
// A soft black drop shadow outside the right and bottom edges of a
// rectangle, width + offset pixels wide.
void drawShadow(QPainter* painter, const QRect& rect, int width, int offset, double opacity);
// The half-disc handle of the range slider.
void drawHalfHandle(QPainter* painter, const QRect& rect, bool leftSide);

} // namespace Style
} // namespace Zelto
