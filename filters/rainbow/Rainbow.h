#pragma once
// The rainbow effect: a coloured bow, or a pale fogbow, along the arc
// through three points the user places on the image, held back where the
// shield is painted. The object keeps the panel, the placing tool's
// overlays and the render cache; the frame keeps the values and points and
// the preset rows.

#include "filters/rainbow/RainbowParams.h"
#include "filters/rainbow/RainbowRender.h"
#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/tools/PenTool.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/tools/ToolFilter.h"

#include "filters/files/EffectTable.h"
#include "gpu/Decoration.h"

#include <QPointF>

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;

namespace Zelto::GUI {
class Param;
}

namespace Zelto::Document::Filters {

class Rainbow : public EffectFrame<Rainbow, PlacementFilter<Rainbow>, RainbowParams>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(8, "Rainbow", "rainbow")
    // The palette's tools: the placing tool and the two shield tools.
    static constexpr std::uint32_t kPlacingTool = 1;
    static constexpr std::uint32_t kShieldMarker = ToolId::ShieldPen;
    static constexpr std::uint32_t kMarkerEraser = ToolId::ShieldEraser;
    static const PaletteTool kPaletteTools[3];
    // Shape ids of the overlays.
    enum { ArcPie = -1, ArcLine = -2 };

    explicit Rainbow(std::uint32_t layerId);
    ~Rainbow() override;

    // The seven rows of the parameter table in table order, for the preset
    // files; registerEffectClass registers it with the class.
    static const ParamTable* presetParamTable();

    // --- Tool-filter interface ---
    QWidget* CreateParamsWidget() override;
    void OnToolSelected(bool selected) override;
    bool LoadStrokes(const QString& path) override;
    bool SaveStrokes(const QString& path) override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void OnStrokesChanged() override;
    void ParamsToWidgets() override;

    // --- State for the window and the tests ---
    const RainbowCache& renderCache() const { return m_cache; }
    std::int32_t strokesRevisionCounter() const { return m_revisionCounter; }
    PenTool& penTool() { return m_penTool; }
    GPU::Decoration& arcDecoration() { return m_arc; }
    GPU::Decoration& handleDecoration() { return m_handles; }
    GPU::Decoration& pivotDecoration() { return m_pivot; }
    // The panel's row of a value by its object name ("vBowWidth", ...);
    // null without a panel.
    GUI::Param* paramRow(const char* objectName) const;
    QCheckBox* reverseBox() const;
    QGroupBox* whiteBox() const;
    // The default bow for a w x h image: 3/4 of the short side wide, half
    // as high, centred.
    static std::array<QPointF, 3> defaultPoints(int width, int height);

public slots:
    void OnBowWidthChanged(int value);
    void OnTransparencyChanged(int value);
    void OnIsReverseChanged(bool on);
    void OnIsWhiteChanged(bool on);
    void OnFrequencyChanged(int value);
    void OnNoiseLevelChanged(int value);
    void OnNoiseColorChanged(int value);
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void Retranslate() override;
    void UpdateDecoration();

private:
    friend Frame;
    friend Placement;
    // The record's rules for the frame: preset rows hold the seven values
    // without points, clamped.
    void clampRecord(RainbowParams& p) const { p.clamp(); }
    RainbowParams presetOf(const RainbowParams& p) const { return p.valuesOnly(); }
    void paramsReset(const QString&) { UpdateDecoration(); }
    // The render's cache is made afresh on each activation.
    void activating() { m_cache.invalidate(); }
    void deactivated() { m_cache.release(); }
    // The overlays on the view; a document without the rainbow's record
    // gets the default bow for its size.
    std::array<GPU::Decoration*, 3> overlays() { return {&m_arc, &m_handles, &m_pivot}; }
    void documentAttached(const DocumentData& document);
    void documentChanged() { pointsChanged(); }

    QSize documentSize() const;
    void buildPanel(QWidget* form);
    void pointsChanged();

    RainbowCache m_cache;
    std::int32_t m_revisionCounter = 0;
    PenTool m_penTool;
    GPU::Decoration m_arc;
    GPU::Decoration m_handles;
    GPU::Decoration m_pivot;
    // The press: where it was, the handle offset or rotation pivot, and the
    // points as they were.
    QPointF m_press;
    QPointF m_offset;
    std::array<QPointF, 3> m_pressPoints{};
    int m_pressHandle = -1;
};

} // namespace Zelto::Document::Filters
