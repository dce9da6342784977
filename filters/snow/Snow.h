#pragma once
// The snow effect: generated snow, fog and falling flakes over the whole
// picture, held back where the shield is painted, and a brush that scatters
// snowflakes on the result. The object keeps the panel, the three tools and
// the shield strokes file; the frame keeps the records (current, last-run
// and one per preset row).

#include "filters/snow/ScatterBrush.h"
#include "filters/snow/SnowParams.h"
#include "filters/snow/SnowRenderDriver.h"
#include "filters/snow/SnowScatter.h"
#include "filters/snow/SnowSettings.h"
#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/tools/EffectOwnTools.h"
#include "filters/tools/PenTool.h"
#include "filters/tools/ToolFilter.h"

#include "filters/files/EffectTable.h"

#include <QStringList>

class QAction;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace Zelto::GUI {
class Param;
class ZeltoAngleParam;
}

namespace Zelto::Document::Filters {

class ScatterToolPage;

class Snow : public EffectFrame<Snow, OwnToolsFilter<Snow>, SnowParamsRecord>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(11, "Snow", "snow")
    static constexpr std::uint32_t kShieldMarker = ToolId::ShieldPen;
    static constexpr std::uint32_t kMarkerEraser = ToolId::ShieldEraser;
    static constexpr std::uint32_t kScatterTool = ToolId::SnowBrush;
    static const PaletteTool kPaletteTools[3];
    // The outer tabs of the panel.
    enum { TabSnow = 0, TabAddons = 1, TabScatter = 2 };

    explicit Snow(std::uint32_t layerId);
    ~Snow() override;

    // The fifteen rows of the parameter table in table order, for the
    // preset files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    // --- Tool-filter interface ---
    void AttachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    QWidget* CreateParamsWidget() override;
    void BuildToolPalette(ToolPaletteHost* palette) override;
    void OnToolSelected(bool selected) override;
    bool LoadStrokes(const QString& path) override;
    bool SaveStrokes(const QString& path) override;
    // With neutral parameters the result is the source, so the brush may
    // start by running that copy itself.
    bool AutoRunForBrush() const override { return isNeutral(); }
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void OnStrokesChanged() override;
    // The scatter brush's pen job (work thread).
    void ScatterStroke(NodeInfo& from, NodeInfo& to) override;
    void BlendResult(std::uint32_t outlineMode) override;
    void ParamsToWidgets() override;

    bool isNeutral() const { return snowSettingsNeutral(m_current.settings); }

    // --- State for the window and the tests ---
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
    friend Frame;
    // The record's rules for the frame. A row lacking an option keeps the
    // value of the row before it; a preset row holds the settings alone
    // (strokes revision 0), clamped (imported rows too).
    SnowParamsRecord builtInRow(SnowParamsRecord& running, const Preset& record) const;
    SnowParamsRecord olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const;
    void writePreset(const SnowParamsRecord& r, Preset& preset) const { snowSettingsToParamSet(r.settings, preset); }
    void readSettings(const QString& group);
    void writeSettings(const QString& group) const;
    void clampRecord(SnowParamsRecord& r) const { clampSnowSettings(r.settings); }
    SnowParamsRecord presetOf(const SnowParamsRecord& r) const;
    void applyPreset(const SnowParamsRecord& row) { m_current.settings = row.settings; }
    // The user's rows of the settings start again from the defaults.
    void userRowsBegin(SnowParamsRecord& running) const { running = SnowParamsRecord(); }
    // Fields of switched-off layers do not count; presets carry no strokes,
    // so a row matches only the current settings with revision 0.
    bool sameRun(const SnowParamsRecord& a, const SnowParamsRecord& b) const
    {
        return snowSettingsEquivalent(a.settings, b.settings) && a.strokesRevision == b.strokesRevision;
    }
    bool samePreset(const SnowParamsRecord& row, const SnowParamsRecord& shown) const { return sameRun(row, shown); }
    // The render's caches are made afresh on each activation.
    void activating() { m_driver.invalidate(); }
    void deactivated() { m_driver.release(); }
    // The brush's settings follow the effect's.
    void paramsReset(const QString& group);
    void paramsSaved(const QString& group);

    void buildPanel(QWidget* form);
    QWidget* buildSnowTab();
    QWidget* buildAddonsTab();
    QWidget* buildScatterTab();
    // Rows [first, end) of the panel's integer rows into the layout.
    void addParamRows(int first, int end, QWidget* parent, QBoxLayout* layout);

    std::int32_t m_revisionCounter = 0;
    std::uint32_t m_seedState = 0;
    PenTool m_penTool;
    // The render's caches (work thread while a render runs).
    SnowRenderDriver m_driver;
    // The brush as the page shows it (GUI thread) and its strokes.
    ScatterBrush m_brush;
    SnowScatter m_scatter;
};

} // namespace Zelto::Document::Filters
