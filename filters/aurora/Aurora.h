#pragma once
// The aurora effect: curtains of polar light rising from the direction
// lines the user draws. It owns its values and their panel, the preset rows,
// the copies of the values in the settings and the document, and the layer
// cache of its render.

#include "filters/aurora/AuroraParams.h"
#include "filters/aurora/AuroraRender.h"
#include "filters/LastRunRecord.h"
#include "filters/TrunkToolFilter.h"

#include "filters/EffectTable.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;

namespace Zelto {
namespace GUI {
class Param;
}
namespace Document {
namespace Filters {

class ColorFraction;

class Aurora : public TrunkToolFilter
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Aurora")
    Q_CLASSINFO("FilterIcon", ":/filter/aurora")
    Q_CLASSINFO("FilterDescription", "Aurora_HINT")
public:
    // The aurora's place in the effect table, its document key and the
    // file of its built-in presets.
    static constexpr int kEffectId = 9;
    static constexpr const char* kShortName = "Aurora";
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/aurora.xml";

    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), params(o.params) {}
        AuroraParams params;
    };

    explicit Aurora(std::uint32_t layerId);
    ~Aurora() override;

    // The 15 rows of the parameter table in table order, for the preset
    // files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void ResetParams(const QString& settingsGroup) override;
    void SaveParams(const QString& settingsGroup) override;
    bool ParamsToDocument(WorkSpace* workSpace) override;
    bool ParamsFromDocument(const DocumentData& document) override;
    bool IsSameAsLastRun() const override { return !m_lastRun.unfinished() && m_current == m_lastRun.value(); }
    void RememberLastRun() override { m_lastRun.remember(m_current); }
    void TakeLastRun() override { m_lastRun.take(); }
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    // Replaces the user rows by the records and loads the last row.
    void SetUserPresets(const QList<Preset>& records) override;
    void GetUserPresets(QList<Preset>& out) override;
    void OnLoadPreset(int index) override;
    void StorePreset(int index) override;
    void DeletePreset(int index) override;
    void ParamsToWidgets() override;
    void FillBuiltInPresets();

    AuroraParams& currentParams() { return m_current; }
    const AuroraParams& lastRunParams() const { return m_lastRun.value(); }
    // The copy the last render read, validated in place.
    const AuroraParams& renderParams() const { return m_lastRun.job(); }
    const QList<AuroraParams>& presetList() const { return m_presets; }
    const AuroraCache& layerCache() const { return m_cache; }

    // The panel's controls (null before the panel exists or after it went).
    ColorFraction* fractionEditor() const;
    QCheckBox* inversionBox() const;
    QComboBox* blendCombo() const;
    GUI::Param* row(const char* objectName) const;

public slots:
    void OnValueChanged();

private:
    struct PanelRow
    {
        const char* object;
        const char* caption;
        const char* tip;
        std::int32_t AuroraParams::*value; // null: the hidden row
    };
    static const PanelRow kPanelRows[11];

    void buildPanel(QWidget* form);
    void selectMatchingPreset(const AuroraParams& block);
    AuroraParams readPanel() const;

    AuroraParams m_current;
    LastRunRecord<AuroraParams> m_lastRun;
    QList<AuroraParams> m_presets;
    AuroraCache m_cache;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
