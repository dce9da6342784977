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

    // The modern placement of a tab's text and icon.
    void tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect, QRect* iconRect) const;
    // The width of a menu's check and icon column.
    int checkColumnWidth(const QStyleOptionMenuItem* item, const QWidget* widget) const;

private:
    QSize menuItemSize(const QStyleOptionMenuItem* item, const QSize& size, const QWidget* widget) const;
};

class ModernGray : public ModernStyle
{
    Q_OBJECT
public:
    ModernGray();
};

} // namespace Style
} // namespace Zelto
