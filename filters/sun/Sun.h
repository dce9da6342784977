#pragma once
// The sun effect: a disc with glow, halo and rays around a centre the user
// places with the Move tool. The object keeps the parameter record (current
// and last-run copies), the panel, the preset records, the placement drag
// and its overlays, and the per-distance colours of its render.

#include "filters/LastRunRecord.h"
#include "filters/PenTool.h"
#include "filters/ToolFilter.h"
#include "filters/sun/SunParams.h"

#include "filters/EffectTable.h"
#include "gpu/Decoration.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;

namespace Zelto {
namespace DataView {
class ImageWindow;
}
namespace GPU {
class FastViewport;
}
namespace GUI {
class Param;
class ParamDbl;
class colorButton;
}
namespace Document {
namespace Filters {

class Sun : public ToolFilter
{
    Q_OBJECT
    Q_CLASSINFO("FilterName", "Sun")
    Q_CLASSINFO("FilterIcon", ":/filter/sun")
    Q_CLASSINFO("FilterDescription", "Sun_HINT")
public:
    static constexpr int kEffectId = 1;
    static constexpr const char* kShortName = "Sun";
    static constexpr const char* kClassName = "Zelto::Document::Filters::Sun";
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/sun.xml";
    // The Move tool's id on the palette.
    static constexpr std::uint32_t kMoveTool = ToolId::SelectionPen;
    // What a press of the Move tool drags.
    enum DragMode { DragNone = 0, DragTurn = 1, DragMove = 2, DragResize = 3 };
    // Shape ids of the overlays.
    enum { OutlinePie = 1, FrameArea = 2, RaySegments = 3 };

    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), params(o.params) {}
        SunParams params = SunParams::defaults();
    };

    explicit Sun(std::uint32_t layerId);
    ~Sun() override;

    // The 13 rows of the parameter table in table order.
    static const ParamTable* presetParamTable();

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void AttachView() override;
    void DetachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    void ViewZoomed(double) override { UpdateDecoration(); }
    void ViewMoved(const QPointF&) override { UpdateDecoration(); }
    void ViewResized(const QSize&) override { UpdateDecoration(); }
    void RefreshAfterCommit() override { UpdateDecoration(); }
    void ShowStrokes(bool show) override;
    // The placement (and any shield strokes) to and from a point file.
    bool SaveStrokes(const QString& path) override;
    bool LoadStrokes(const QString& path) override;
    void BuildToolPalette(ToolPaletteHost* palette) override;
    void OnToolSelected(bool selected) override;
    QString currentToolName() const override;
    QString toolIconName(int toolId) const override;
    void ResetParams(const QString& settingsGroup) override;
    void SaveParams(const QString& settingsGroup) override;
    bool ParamsToDocument(WorkSpace* workSpace) override;
    bool ParamsFromDocument(const DocumentData& document) override;
    bool IsSameAsLastRun() const override;
    void RememberLastRun() override { m_lastRun.remember(m_current); }
    void TakeLastRun() override { m_lastRun.take(); }
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void SetUserPresets(const QList<Preset>& records) override;
    void GetUserPresets(QList<Preset>& out) override;
    void OnLoadPreset(int index) override;
    void StorePreset(int index) override;
    void DeletePreset(int index) override;
    void ParamsToWidgets() override;
    void FillBuiltInPresets();

    // Redraws the overlays for a placement without storing it.
    void drawPlacement(const QPoint& centre, float radius, float angle);

    // --- State for the window and the tests ---
    SunParams& currentParams() { return m_current; }
    const SunParams& lastRunParams() const { return m_lastRun.value(); }
    const SunParams& renderParams() const { return m_lastRun.job(); }
    const QList<SunParams>& presetList() const { return m_presets; }
    const std::vector<float>& colourProfile() const { return m_colourProfile; }
    PenTool& penTool() { return m_penTool; }
    QAction* moveToolAction() const { return m_moveAction; }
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
    void setIntValue(std::int32_t SunParams::*field, int value);
    void setColourValue(QColor SunParams::*field, int rgba);
    void setFlagValue(bool SunParams::*field, bool value);
    void valueEdited(bool changed);
    void selectMatchingPreset();
    SunParams presetRecord() const;
    void makePlacementVisible();
    void editPlacement(const NodeInfo& point);
    DataView::ImageWindow* window() const;
    GPU::FastViewport* fastViewport() const;

    SunParams m_current = SunParams::defaults();
    LastRunRecord<SunParams> m_lastRun;
    QPoint m_pressPoint;
    int m_dragMode = DragNone;
    QSize m_imageSize;
    QAction* m_moveAction = nullptr;
    Form m_form;
    QList<SunParams> m_presets;
    GPU::Decoration m_outline;
    GPU::Decoration m_frame;
    GPU::Decoration m_handles;
    PenTool m_penTool;
    std::vector<float> m_colourProfile;
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
