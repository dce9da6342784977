#pragma once
// The sun effect: a disc with glow, halo and rays around a centre the user
// places with the Move tool. The object keeps the panel, the placement drag
// and its overlays, and the per-distance colours of its render; the frame
// keeps the parameter record and the preset records.

#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/tools/PenTool.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/tools/ToolFilter.h"
#include "filters/sun/SunParams.h"

#include "filters/files/EffectTable.h"
#include "gpu/Decoration.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;

namespace Zelto::GUI {
class Param;
class ParamDbl;
class colorButton;
}

namespace Zelto::Document::Filters {

class Sun : public EffectFrame<Sun, PlacementFilter<Sun>, SunParams>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(1, "Sun", "sun")
    static constexpr const char* kClassName = "Zelto::Document::Filters::Sun";
    // The Move tool's id on the palette.
    static constexpr std::uint32_t kMoveTool = ToolId::SelectionPen;
    // What a press of the Move tool drags.
    enum DragMode { DragNone = 0, DragTurn = 1, DragMove = 2, DragResize = 3 };
    // Shape ids of the overlays.
    enum { OutlinePie = 1, FrameArea = 2, RaySegments = 3 };
    // The palette's own tool: the Move tool.
    static const PaletteTool kPaletteTools[1];

    explicit Sun(std::uint32_t layerId);
    ~Sun() override;

    // The 13 rows of the parameter table in table order.
    static const ParamTable* presetParamTable();

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void RefreshAfterCommit() override { UpdateDecoration(); }
    void ShowStrokes(bool show) override;
    // The placement (and any shield strokes) to and from a point file.
    bool SaveStrokes(const QString& path) override;
    bool LoadStrokes(const QString& path) override;
    void OnToolSelected(bool selected) override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void ParamsToWidgets() override;

    // Redraws the overlays for a placement without storing it.
    void drawPlacement(const QPoint& centre, float radius, float angle);

    // --- State for the window and the tests ---
    const std::vector<float>& colourProfile() const { return m_colourProfile; }
    PenTool& penTool() { return m_penTool; }
    QAction* moveToolAction() const { return toolActionById(kMoveTool); }
    int dragMode() const { return m_dragMode; }
    QSize imageSize() const { return m_imageSize; }
    GPU::Decoration& outlineDecoration() { return m_outline; }
    GPU::Decoration& frameDecoration() { return m_frame; }
    GPU::Decoration& handlesDecoration() { return m_handles; }
    QWidget* panelChild(const char* objectName) const;

public slots:
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void OnPowerChanged(double value);
    void OnSmoothColorChanged(int value);
    void OnHaloChanged(bool on);
    void OnSpikesChanged(bool on);
    void OnRandomDirChanged(bool on);
    void OnNumberChanged(int value);
    void OnMaxLengthChanged(int value);
    void OnBreadthChanged(int value);
    void OnWidthChanged(int value);
    void OnTransparencyChanged(int value);
    void OnSunColorChanged(int rgba);
    void OnGlowColorChanged(int rgba);
    void OnHaloColorChanged(int rgba);
    void UpdateDecoration();

private:
    friend Frame;
    friend Placement;
    // The record's rules for the frame: preset rows hold the values with a
    // zero placement, clamped.
    void clampRecord(SunParams& p) const { p.clampValues(); }
    SunParams presetOf(const SunParams& p) const;
    SunParams presetStart() const { return presetOf(SunParams::defaults()); }
    // The separator's record keeps the default placement, so it never
    // equals a compared copy, whose placement is zero; new user rows start
    // from it too.
    SunParams separatorRow() const { return SunParams::defaults(); }
    void presetLoaded() { UpdateDecoration(); }
    void paramsReset(const QString&) { UpdateDecoration(); }
    // The overlays on the view, and the default placement for the image
    // before the document's record (if any) replaces it.
    std::array<GPU::Decoration*, 3> overlays() { return {&m_outline, &m_frame, &m_handles}; }
    void documentAttached(const DocumentData& document);

    struct Form
    {
        QPointer<GUI::ParamDbl> power;
        QPointer<GUI::Param> smooth, number, maxLength, breadth, width, transparency;
        QPointer<GUI::colorButton> sunColor, glowColor, haloColor;
        QPointer<QCheckBox> halo, spikes, randomDir;
        QPointer<QLabel> sunLabel, glowLabel;
        QPointer<QTabWidget> tabs;
    };

    void buildForm(QWidget* panel);
    void retranslateForm();
    void updateEnabling();
    // What an edit of a value redraws besides the render.
    enum Follows { FollowsEnabling = 1, FollowsOverlays = 2 };
    template <class T, class V>
    void setValue(T SunParams::*field, const V& value, int follows);
    void makePlacementVisible();
    void editPlacement(const NodeInfo& point);

    QPoint m_pressPoint;
    int m_dragMode = DragNone;
    QSize m_imageSize;
    Form m_form;
    GPU::Decoration m_outline;
    GPU::Decoration m_frame;
    GPU::Decoration m_handles;
    PenTool m_penTool;
    std::vector<float> m_colourProfile;
};

} // namespace Zelto::Document::Filters
