#pragma once
// The ice effect: a lit, relief-shaded sheet of ice crossed by needle and
// feather crystals over the area the user marks with the mask tools. The
// shell gives it its record, presets and document copy; it adds its table,
// its tabbed panel and the render with its three cached layers.

#include "filters/frame/MaskEffectShell.h"
#include "filters/ice/IceRender.h"

namespace Zelto::Document::Filters {

class Ice7 : public MaskEffect<Ice7, IceCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(7, "Ice", "ice")
    // A settings group without these keys gives other colours than a new
    // record.
    static constexpr std::uint32_t kIceColorSetting = 0xFFE1EBFFu;
    static constexpr std::uint32_t kFirColorSetting = 0xFFB4B9FFu;

    static constexpr RenderFunction<IceOutcome, unsigned> renderRecord = &renderIce;

    using MaskEffect::MaskEffect;

    void Deactivate() override;
    QWidget* CreateParamsWidget() override;
    void Retranslate() override;

private:
    void paramsReset(const QString& settingsGroup) override;
};

} // namespace Zelto::Document::Filters
