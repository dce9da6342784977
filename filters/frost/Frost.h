#pragma once
// The frost effect: ice crystals grown inside, and a little beyond, the
// area the user paints with the mask tools. The shell gives it its record,
// panel, presets and document copy; it adds its table, its panel's two
// groups of rows and the render with its three cached stages.

#include "filters/frost/FrostRender.h"
#include "filters/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class Frost : public MaskEffect<Frost, FrostCache>
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Frost")
    Q_CLASSINFO("FilterIcon", ":/filter/frost")
    Q_CLASSINFO("FilterDescription", "Frost_HINT")
public:
    static constexpr int kEffectId = 5;
    static constexpr const char* kShortName = "Frost";
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/frost.xml";

    static const MaskEffectSpec& effectSpec();

    static constexpr auto renderRecord = &renderFrost;

    using MaskEffect::MaskEffect;

    QWidget* CreateParamsWidget() override;
};

} // namespace Zelto::Document::Filters
