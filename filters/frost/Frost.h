#pragma once
// The frost effect: ice crystals grown inside, and a little beyond, the
// area the user paints with the mask tools. The shell gives it its record,
// panel, presets and document copy; it adds its table, its panel's two
// groups of rows and the render with its three cached stages.

#include "filters/frost/FrostRender.h"
#include "filters/frame/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class Frost : public MaskEffect<Frost, FrostCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(5, "Frost", "frost")
    static constexpr auto renderRecord = &renderFrost;
    using MaskEffect::MaskEffect;

    QWidget* CreateParamsWidget() override;
};

} // namespace Zelto::Document::Filters
