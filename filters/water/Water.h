#pragma once
// The water effect: below a horizon line the picture becomes a wavy water
// surface that reflects what lies above it. The object keeps the panel,
// the horizon tool with its line over the image and the render's wave
// cache; the frame keeps the records of the values and the horizon angle
// (current, last-run and one per preset row).

#include "filters/water/WaterParams.h"
#include "filters/water/WaterPipeline.h"
#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/tools/PenTool.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/tools/ToolFilter.h"

#include "filters/files/EffectTable.h"
#include "gpu/Decoration.h"

#include <QPointer>

#include <array>

class QAction;
class QTabWidget;

namespace Zelto::DataView {
class ImageWindow;
}

namespace Zelto::GPU {
class FastViewport;
}

namespace Zelto::GUI {
class Param;
class colorButton;
}

namespace Zelto::Document::Filters {

class Water : public EffectFrame<Water, PlacementFilter<Water>, WaterParams>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(2, "Water", "water")
    using Params = WaterParams;

    static constexpr std::uint32_t kHorizonTool = 1;
    // Shape id of the horizon line.
    enum { HorizonLine = 1 };
    // The palette's own tool: the horizon tool.
    static const PaletteTool kPaletteTools[1];

    explicit Water(std::uint32_t layerId);
    ~Water() override;

    // The twelve rows of the parameter table in table order, for the preset
    // files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    // Row of the horizon for a tilt angle on an image h rows high (-1 when
    // it lies above the picture), and the angle for a row y in 0..h.
    static int horizonRow(float angle, int height);
    static float angleForRow(double y, int height);

    // --- Tool-filter interface ---
    // Every workspace notification redraws the line, inside a transaction
    // too.
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    void ShowStrokes(bool show) override;
    void RefreshAfterCommit() override { UpdateDecoration(); }
    bool SupportsPreview() const override { return true; }
    QWidget* CreateParamsWidget() override;
    void OnToolSelected(bool selected) override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void ParamsToWidgets() override;

    // --- State for the window and the tests ---
    const WaterPipeline& pipeline() const { return m_pipeline; }
    int horizonRow() const { return m_horizonRow; }
    PenTool& penTool() { return m_penTool; }
    GPU::Decoration& horizonDecoration() { return m_horizon; }
    // The panel's widgets by object name; null without a panel.
    GUI::Param* paramRow(const char* objectName) const;
    GUI::colorButton* colourButton(const char* objectName) const;
    QTabWidget* tabWidget() const;

public slots:
    void OnNWaveChanged(int value);
    void OnAmplitudeChanged(int value);
    void OnWaveLengthChanged(int value);
    void OnDirectionChanged(int value);
    void OnDispersalChanged(int value);
    void OnDeepChanged(int value);
    void OnGlsChanged(int value);
    void OnP0Changed(int value);
    void OnP1Changed(int value);
    void OnBChanged(int value);
    void OnSunColorChanged(int rgba);
    void OnWaterColorChanged(int rgba);
    void UpdateDecoration();
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void Retranslate() override;

private:
    friend Frame;
    friend Placement;
    // The record's rules for the frame. A row lacking an option keeps the
    // value of the row before it; rows are clamped as the render would,
    // since the wave count sizes the render's arrays, and hold angle 0: the
    // angle never takes part in matching, and the separator's record (angle
    // 45, no colours) never equals a row's.
    Params presetStart() const { return Params::defaults(); }
    void clampRecord(Params& p) const { p.clamp(); }
    Params presetOf(const Params& p) const { return p.presetRecord(); }
    void paramsReset(const QString&) { UpdateDecoration(); }
    void documentRecordRead() { m_horizonRow = horizonRow(m_current.horizonAngle, m_imageHeight); }
    void lastRunTaken() { m_renderMode = jobMode(); }
    // Colours compare as the record stores them: one not set as opaque black.
    std::uint32_t colourWord(const QColor& c) const { return waterColourValue(c); }
    std::array<GPU::Decoration*, 1> overlays() { return {&m_horizon}; }
    void documentAttached(const DocumentData& document);

    GPU::FastViewport* fastViewport() const;
    void buildPanel(QWidget* form);
    void placeLine(double row);

    GPU::Decoration m_horizon;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_horizonRow = 0;
    PenTool m_penTool;
    // Work thread: the job's mode, taken with its parameters.
    std::uint32_t m_renderMode = 0;
    // Last, so that its wave field goes first.
    WaterPipeline m_pipeline;
};

} // namespace Zelto::Document::Filters
