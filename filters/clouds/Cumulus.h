#pragma once
// The cumulus clouds effect: clouds, haze or fog painted into the area the
// user marks with the mask tools. The shell gives it its record, panel,
// presets and document copy; it adds its table, its panel's rows and the
// render with its cached noise field.

#include "filters/clouds/CumulusRender.h"
#include "filters/frame/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class Cumulus : public MaskEffect<Cumulus, CumulusCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(4, "Cumulus", "cumulus")
    static constexpr auto renderRecord = &renderCumulus;
    using MaskEffect::MaskEffect;
};

} // namespace Zelto::Document::Filters
