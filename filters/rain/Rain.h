#pragma once
// The rain effect: streaks of rain, snow or sleet over the area the user
// marks with the mask tools. The shell gives it its record, panel, presets
// and document copy; it adds its table, its panel's rows and the render
// with its cached streak layer.

#include "filters/rain/RainRender.h"
#include "filters/frame/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class Rain : public MaskEffect<Rain, RainStreakCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(0, "Rain", "rain")
    static constexpr auto renderRecord = &renderRain;
    using MaskEffect::MaskEffect;
};

} // namespace Zelto::Document::Filters
