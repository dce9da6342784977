#pragma once
// The aurora effect: curtains of polar light rising from the direction
// lines the user draws. It owns its values and their panel, the preset rows,
// the copies of the values in the settings and the document, and the layer
// cache of its render.

#include "filters/aurora/AuroraParams.h"
#include "filters/aurora/AuroraRender.h"
#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/tools/TrunkToolFilter.h"

#include "filters/files/EffectTable.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;

namespace Zelto::GUI {
class Param;
}

namespace Zelto::Document::Filters {

class ColorFraction;

class Aurora : public EffectFrame<Aurora, TrunkToolFilter, AuroraParams>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(9, "Aurora", "aurora")

    explicit Aurora(std::uint32_t layerId);
    ~Aurora() override;

    // The 15 rows of the parameter table in table order, for the preset
    // files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void ParamsToWidgets() override;

    const AuroraCache& layerCache() const { return m_cache; }

    // The panel's controls (null before the panel exists or after it went).
    ColorFraction* fractionEditor() const;
    QCheckBox* inversionBox() const;
    QComboBox* blendCombo() const;
    GUI::Param* row(const char* objectName) const;

public slots:
    void OnValueChanged();

private:
    friend Frame;
    // The record's rules for the frame.
    void clampRecord(AuroraParams& p) const { p.validate(); }
    AuroraParams presetOf(const AuroraParams& p) const;
    bool firstUseStartsOnFirstPreset() const { return true; }
    bool clearWithoutDocumentRecord();

    struct PanelRow
    {
        const char* object;
        const char* caption;
        const char* tip;
        std::int32_t AuroraParams::*value; // null: the hidden row
    };
    static const PanelRow kPanelRows[11];

    void buildPanel(QWidget* form);
    AuroraParams readPanel() const;

    AuroraCache m_cache;
};

} // namespace Zelto::Document::Filters
