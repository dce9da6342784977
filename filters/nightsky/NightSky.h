#pragma once
// The night-sky effect: stars, nebulae, trails and meteors painted into
// the star and nebula zones the user marks with the zone tools (the mask
// tools in two-zone mode). The shell gives it its record, presets and
// document copy; it adds its table, its tabbed panel with random-seed
// buttons, and the render with its two caches.

#include "filters/nightsky/NightSkyRender.h"
#include "filters/frame/MaskEffectShell.h"

namespace Zelto::Document::Filters {

class NightSky : public MaskEffect<NightSky, NightSkyCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(10, "NightSky", "nightsky")
    static const ParamTable* presetParamTable();
    static constexpr auto renderRecord = &renderNightSky;

    explicit NightSky(std::uint32_t layerId);

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void ParamsToWidgets() override;
    QString toolIconName(int toolId) const override;

    // The next seed of the random-seed buttons, 0..9999.
    static std::int32_t nextSeed(std::uint32_t& state);
    std::uint32_t& seedState() { return m_seedState; }

public slots:
    void OnBaseChanged();
    void OnStarChanged();
    void OnNebulaChanged();
    void OnShootChanged();
    void OnMeteorChanged();
    void OnBtnRandomClicked();

private:
    void groupChanged(int group);
    void showGroup(int group);
    void showBase();

    std::uint32_t m_seedState = 0;
};

} // namespace Zelto::Document::Filters
