#pragma once
// The snow effect: generated snow, fog and falling flakes over the whole
// picture, held back where the shield is painted, and a brush that scatters
// snowflakes on the result. The object keeps the parameters (current,
// last-run and one record per preset row), the panel, the three tools and
// the shield strokes file.

#include "filters/snow/ScatterBrush.h"
#include "filters/snow/SnowParams.h"
#include "filters/snow/SnowRenderDriver.h"
#include "filters/snow/SnowScatter.h"
#include "filters/snow/SnowSettings.h"
#include "filters/LastRunRecord.h"
#include "filters/PenTool.h"
#include "filters/ToolFilter.h"

#include "filters/EffectTable.h"

#include <QList>

class QAction;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace Zelto {
namespace GUI {
class Param;
class ZeltoAngleParam;
}
namespace Document {
namespace Filters {

class ScatterToolPage;

class Snow : public ToolFilter
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Snow")
    Q_CLASSINFO("FilterIcon", ":/filter/snow")
    Q_CLASSINFO("FilterDescription", "Snow_HINT")
public:
    static constexpr int kEffectId = 11;
    static constexpr const char* kShortName = "Snow";
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/snow.xml";
    static constexpr std::uint32_t kShieldMarker = ToolId::ShieldPen;
    static constexpr std::uint32_t kMarkerEraser = ToolId::ShieldEraser;
    static constexpr std::uint32_t kScatterTool = ToolId::SnowBrush;
    // The outer tabs of the panel.
    enum { TabSnow = 0, TabAddons = 1, TabScatter = 2 };

    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), params(o.params) {}
        SnowParamsRecord params;
    };

    explicit Snow(std::uint32_t layerId);
    ~Snow() override;

    // The fifteen rows of the parameter table in table order, for the
    // preset files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    // --- Tool-filter interface ---
    void Activate() override;
    void Deactivate() override;
    void AttachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    QWidget* CreateParamsWidget() override;
    void BuildToolPalette(ToolPaletteHost* palette) override;
    void OnToolSelected(bool selected) override;
    QString currentToolName() const override;
    QString toolIconName(int toolId) const override;
    bool LoadStrokes(const QString& path) override;
    bool SaveStrokes(const QString& path) override;
    void ResetParams(const QString& settingsGroup) override;
    void SaveParams(const QString& settingsGroup) override;
    bool ParamsToDocument(WorkSpace* workSpace) override;
    bool ParamsFromDocument(const DocumentData& document) override;
    // With neutral parameters the result is the source, so the brush may
    // start by running that copy itself.
    bool AutoRunForBrush() const override { return isNeutral(); }
    bool IsSameAsLastRun() const override;
    void RememberLastRun() override { m_lastRun.remember(m_current); }
    void TakeLastRun() override { m_lastRun.take(); }
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void OnStrokesChanged() override;
    // The scatter brush's pen job (work thread).
    void ScatterStroke(NodeInfo& from, NodeInfo& to) override;
    void BlendResult(std::uint32_t outlineMode) override;
    void SetUserPresets(const QList<Preset>& records) override;
    void GetUserPresets(QList<Preset>& out) override;
    void OnLoadPreset(int index) override;
    void StorePreset(int index) override;
    void DeletePreset(int index) override;
    void ParamsToWidgets() override;
    void FillBuiltInPresets();

    bool isNeutral() const { return snowSettingsNeutral(m_current.settings); }

    // --- State for the window and the tests ---
    SnowParamsRecord& currentParams() { return m_current; }
    const SnowParamsRecord& lastRunParams() const { return m_lastRun.value(); }
    const QList<SnowParamsRecord>& presetList() const { return m_presets; }
    std::int32_t strokesRevisionCounter() const { return m_revisionCounter; }
    std::uint32_t randomSeedState() const { return m_seedState; }
    void setRandomSeedState(std::uint32_t state) { m_seedState = state; }
    PenTool& penTool() { return m_penTool; }
    const SnowRenderDriver& renderDriver() const { return m_driver; }
    const SnowScatter& scatter() const { return m_scatter; }
    ScatterBrush& scatterBrush() { return m_brush; }
    ScatterToolPage* scatterPage() const;
    // Panel widgets by object name; null without a panel.
    GUI::Param* paramRow(const char* objectName) const;
    GUI::ZeltoAngleParam* angleRow() const;
    QCheckBox* turnBox() const;
    QGroupBox* fogBox() const;
    QSpinBox* seedBox() const;
    QPushButton* randomButton() const;
    QTabWidget* tabs() const;
    // The panel's keyboard focus order, first to last.
    static const QStringList& focusOrder();

public slots:
    void OnValueChanged();
    void OnBtnRandomClicked();
    void Retranslate() override;
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void ScatterParamsChanged();
    void OnToolResetClicked();
    // The edge and twig pictograms in the colour that shows on the style's
    // window colour.
    void UpdatePixmaps();
    // The seed frame belongs to the snow and is hidden while the brush's
    // tab is current.
    void OnTabChanged(int num);

private:
    void buildPanel(QWidget* form);
    QWidget* buildSnowTab();
    QWidget* buildAddonsTab();
    QWidget* buildScatterTab();
    // Rows [first, end) of the panel's integer rows into the layout.
    void addParamRows(int first, int end, QWidget* parent, QBoxLayout* layout);
    void selectMatchingPreset();
    QAction* toolAction(std::uint32_t id) const { return toolActionById(id); }

    SnowParamsRecord m_current;
    LastRunRecord<SnowParamsRecord> m_lastRun;
    QList<SnowParamsRecord> m_presets;
    std::int32_t m_revisionCounter = 0;
    std::uint32_t m_seedState = 0;
    PenTool m_penTool;
    // The render's caches (work thread while a render runs).
    SnowRenderDriver m_driver;
    // The brush as the page shows it (GUI thread) and its strokes.
    ScatterBrush m_brush;
    SnowScatter m_scatter;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
