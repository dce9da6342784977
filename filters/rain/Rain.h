#pragma once
// The rain effect: streaks of rain, snow or sleet over the area the user
// marks with the mask tools. The shell gives it its record, panel, presets
// and document copy; it adds its table, its panel's rows and the render
// with its cached streak layer.

#include "filters/rain/RainRender.h"
#include "filters/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class Rain : public MaskEffect<Rain, RainStreakCache>
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Rain")
    Q_CLASSINFO("FilterIcon", ":/filter/rain")
    Q_CLASSINFO("FilterDescription", "Rain_HINT")
public:
    static constexpr int kEffectId = 0;
    static constexpr const char* kShortName = "Rain";
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/rain.xml";

    static const MaskEffectSpec& effectSpec();

    static constexpr auto renderRecord = &renderRain;

    using MaskEffect::MaskEffect;
};

} // namespace Zelto::Document::Filters
