#pragma once

// The two modern skins: one implementation over the classic skin, a light
// grey (ModernStyle) and a dark grey (ModernGray, the default) look that
// differ only in their palette files and pictures.

#include "style/StyleBase.h"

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
};

class ModernGray : public ModernStyle
{
    Q_OBJECT
public:
    ModernGray();
};

} // namespace Style
} // namespace Zelto
