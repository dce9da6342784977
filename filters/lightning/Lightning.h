#pragma once
// The lightning effect: one branching bolt with a glow along every direction
// line the user draws or picks from the built-in line sets. The object keeps
// the twelve values with the line list (current and last-run copies), the
// panel, the line-set and preset lists, and the float buffers of its render.

#include "filters/frame/EffectFrame.h"
#include "filters/frame/EffectIdentity.h"
#include "filters/lightning/LightningParams.h"
#include "filters/tools/TrunkToolFilter.h"

#include "filters/files/EffectTable.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Zelto::DataStorage {
class ProgressData;
}

namespace Zelto::GUI {
class Param;
class colorButton;
}

namespace Zelto::Document::Filters {

class Lightning : public EffectFrame<Lightning, TrunkToolFilter, LightningParams, std::vector<LightningParams>>
{
    Q_OBJECT
    ZELTO_EFFECT_IDENTITY(3, "Lightning", "lightning")
    static constexpr const char* kClassName = "Zelto::Document::Filters::Lightning";
    // The presets file by its earlier name, which the tests and the bench use.
    static constexpr const char* kPresetFile = kBuiltInPresets;
    static constexpr const char* kLineSetPrefix = ":/trunks/Resources/Trunks/";

    using Params = LightningParams;

    // The twelve rows of the parameter table in table order: the settings
    // key, the four-character script key and the type (1 integer, 3
    // boolean; colours are integers holding 0xAARRGGBB). The program's
    // setParamTableProvider answers it for kEffectId.
    static const ParamTable* paramTable();

    // For the effect window's factory: a new lightning on the layer.
    static ToolFilter* create(std::uint32_t layerId) { return new Lightning(layerId); }

    explicit Lightning(std::uint32_t layerId);
    ~Lightning() override;

    // --- Tool-filter interface ---
    QWidget* CreateParamsWidget() override;
    void RequestDefferedUpdate() override;
    void Retranslate() override;
    bool LoadStrokes(const QString& path) override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void ParamsToWidgets() override;

    // Paints colour through the 8-bit mask over rect into destination, the
    // background read from source: normal blending or, without normal,
    // adding without clipping. Only the red, green and blue channels are
    // painted; the alpha becomes the union with the mask. False when
    // cancelled or when the planes cannot be composed. Bands of tile rows
    // are composed side by side on up to threads workers (0: all).
    static bool composeColour(const DataStorage::Rect& rect, const DataStorage::PixelPlane& source,
                              DataStorage::PixelPlane& destination, const DataStorage::DataChannel& mask,
                              const QColor& colour, bool normal, DataStorage::ProgressData* progress,
                              unsigned threads = 0);

    enum class Outcome
    {
        Composed,     // the bolts (and glow) over the source
        SourceCopied, // no line: the result is the source
        Unfinished,   // cancelled or not composable; the result may be partly composed
    };
    // The render of p (clamped in place) over source into result, drawing in
    // buffers, which it keeps for the next call. An unfinished render leaves
    // p with a Size no valid record has, so that it no longer equals the
    // values it was asked for. Threads caps the worker threads (0: all);
    // the pixels do not depend on it. Render calls it with the effect's own
    // progress and buffers.
    static Outcome renderRecord(Params& p, const DataStorage::PixelPlane& source, DataStorage::PixelPlane& result,
                                Bolt::DrawBuffers& buffers, DataStorage::ProgressData* progress,
                                unsigned threads = 0);

    // --- State for the window and the tests ---
    // (The frame's renderParams() is clamped in place, with Size -1 when
    // that render did not finish.)
    QComboBox* lineSetCombo() const;
    // The panel's row of a parameter by its object name ("vSize", ...);
    // null without a panel.
    GUI::Param* paramRow(const char* objectName) const;
    std::uint32_t randomButtonState() const { return m_randomState; }
    void setRandomButtonState(std::uint32_t state) { m_randomState = state; }

public slots:
    void OnSizeChanged(int value);
    void OnBranchingChanged(int value);
    void OnSigmaChanged(int value);
    void OnHaloChanged(int value);
    void OnCurvatureChanged(int value);
    void OnBrCurvatureChanged(int value);
    void OnAttenuationChanged(int value);
    void OnColorChanged(int rgba);
    void OnStrikeTypeChanged(bool ticked);
    void OnGlowTypeChanged(bool ticked);
    void OnGlowColorChanged(int rgba);
    void OnRandomSeedChanged(int value);
    void OnBtnRandomClicked();
    void OnLineSetChanged(int row);
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);

private:
    friend Frame;
    // The record's rules for the frame: the lines stay out of the presets
    // and the settings; a preset row or a settings group lacking a key
    // starts from the settings defaults.
    Params builtInRow(Params& running, const Preset& record) const;
    Params userRow(Params& running, const Preset& record) const;
    Params olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const;
    void writePreset(const Params& p, Preset& preset) const { p.writeTo(preset); }
    void readSettings(const QString& group);
    void writeSettings(const QString& group) const;
    void clampRecord(Params& p) const { p.validate(); }
    Params presetOf(const Params& p) const;
    void applyPreset(const Params& row);
    // A colour button's value as the lightning compares it: 0xAARRGGBB,
    // -1 while not set.
    std::int64_t colourWord(const QColor& c) const;
    Params presetStart() const { return Params::defaults(); }
    Params separatorRow() const;
    bool clearWithoutDocumentRecord();
    void documentRecordTaken(const Params& before);

    // The panel's controls; the panel owns them.
    struct Form
    {
        // Thickness, curvature, branching, branch curvature, distribution,
        // glow and dispersal, in the order of the panel.
        QPointer<GUI::Param> rows[7];
        QPointer<GUI::colorButton> color, glowColor;
        QPointer<QCheckBox> strikeType, glowType;
        QPointer<QPushButton> random;
        QPointer<QSpinBox> randomSeed;
        QPointer<QComboBox> lineSet;
        QPointer<QLabel> labelColor, labelGlowColor, labelLineSet;
        QPointer<QWidget> grpStrike, grpBranch, grpGlow, strikeFrame, glowFrame, seedFrame, lineSetFrame;
    };

    void buildForm(QWidget* panel);
    void fillLineSetCombo();
    void retranslateForm();
    void showLineSetRow();

    std::uint32_t m_randomState = 0;
    Bolt::DrawBuffers m_buffers;
    bool m_inPoint = false;
    Form m_form;
};

} // namespace Zelto::Document::Filters
