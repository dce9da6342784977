#include "filters/water/Water.h"

#include "filters/tools/EffectPanel.h"
#include "filters/base/FilterSeams.h"
#include "filters/tools/PlacementOverlays.h"

#include "dataview/ImageWindow.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gpu/FastViewport.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

namespace {

const char kPanelContext[] = "Water";
const char kClassContext[] = "Zelto::Document::Filters::Water";
constexpr double kPi = 3.14159265358979323846;

// A row of the panel: its widget's object name, caption and tip, the field
// it shows, the slot its edits go to, and its page (0 waves, 1 glare).
template <class T>
struct Row
{
    const char* object;
    const char* caption;
    const char* tip;
    T WaterParams::*value;
    void (Water::*slot)(int);
    int page;
};

// The integer rows in table order.
using IntRow = Row<int>;
const IntRow kIntRows[] = {
    {"vNWave", "Density", "DENSITY_PARAM_HINT", &WaterParams::nWave, &Water::OnNWaveChanged, 0},
    {"vAmplitude", "Height", "HEIGHT_PARAM_HINT", &WaterParams::amplitude, &Water::OnAmplitudeChanged, 0},
    {"vWaveLength", "Length", "LENGTH_PARAM_HINT", &WaterParams::waveLength, &Water::OnWaveLengthChanged, 0},
    {"vDirection", "Direction", "DIRECTION_PARAM_HINT", &WaterParams::direction, &Water::OnDirectionChanged, 0},
    {"vDispersal", "Dispersal", "DISPERSAL_PARAM_HINT", &WaterParams::dispersal, &Water::OnDispersalChanged, 0},
    {"vDeep", "Depth", "DEPTH_PARAM_HINT", &WaterParams::deep, &Water::OnDeepChanged, 0},
    {"vB", "Microwaves", "MICROWAVES_PARAM_HINT", &WaterParams::b, &Water::OnBChanged, 0},
    {"vGls", "Brightness", "BRIGHTNESS_PARAM_HINT", &WaterParams::gls, &Water::OnGlsChanged, 1},
    {"vP0", "Vertical Shift", "VERTICAL_SHIFT_PARAM_HINT", &WaterParams::p0, &Water::OnP0Changed, 1},
    {"vP1", "Horizontal Shift", "HORIZONTAL_SHIFT_PARAM_HINT", &WaterParams::p1, &Water::OnP1Changed, 1},
};

// The colour rows: the button, with the layout and the label of its
// caption beside it.
struct ColourRow : Row<QColor>
{
    const char* layout;
    const char* label;
};
const ColourRow kColourRows[] = {
    {{"vWaterColor", nullptr, "WATER_COLOR_PARAM_HINT", &WaterParams::waterColor, &Water::OnWaterColorChanged, 0},
     "horizontalLayout1", "label1"},
    {{"vSunColor", nullptr, "GLARE_COLOR_PARAM_HINT", &WaterParams::sunColor, &Water::OnSunColorChanged, 1},
     "horizontalLayout2", "label2"},
};

const WaterField& fieldOf(int WaterParams::*value)
{
    for (const WaterField& f : kWaterFields)
        if (f.intValue == value)
            return f;
    return kWaterFields[0];
}

} // namespace

const PaletteTool Water::kPaletteTools[1] = {
    {Water::kHorizonTool, "Horizon tool", "Horizon tool status tip", "tools/strelka", PenKind::StrokeTool},
};

Water::Water(std::uint32_t layerId) : Frame(layerId), m_penTool(&pen())
{
    registerMetaTypes();
    m_current.horizonAngle = 45.0f;
    m_current.sunColor = QColor();
    m_current.waterColor = QColor();
    m_lastRun.set(m_current);
    m_horizon.Reset(9, true, 4, 1.0f);
    m_horizon.AddLine(true, HorizonLine, 0, 0, 1, 1);
    m_horizon.SetVisible(false);
    usePenTool();
}

Water::~Water()
{
    // The work thread reads the last-run record; the decoration goes with
    // the members after that.
    stopThread();
}

const ParamTable* Water::presetParamTable() { return waterParamTable(); }

int Water::horizonRow(float angle, int height) { return waterHorizonRow(angle, height); }

float Water::angleForRow(double y, int height)
{
    const double h1 = double(height - 1);
    if (h1 <= 0.0)
        return 90.0f;
    return float((kPi / 2 - std::atan(2.0 * (h1 - y) / h1)) * 180.0 / kPi);
}

GPU::FastViewport* Water::fastViewport() const { return PlacementOverlays::viewportOf(*this); }

// ------------------------------------------------------------------ panel

QWidget* Water::CreateParamsWidget()
{
    return EffectPanel::makeOnce(*this, m_panel, kPanelContext, 200, 154, [this](QWidget* form) { buildPanel(form); });
}

void Water::buildPanel(QWidget* form)
{
    auto* outer = EffectPanel::column(form, "verticalLayout", 2, QMargins(0, 0, 0, 0));
    QTabWidget* tabs = EffectPanel::addTabs(form, outer);

    QVBoxLayout* pages[2] = {EffectPanel::addTabPage(tabs, "groupBox1", "vboxLayout", QMargins(2, 2, 2, 2)),
                             EffectPanel::addTabPage(tabs, "groupBox2", "vboxLayout1", QMargins(2, 2, 2, 2))};
    for (const IntRow& r : kIntRows) {
        const WaterField& f = fieldOf(r.value);
        GUI::Param* row =
            EffectPanel::addParamRow(pages[r.page]->parentWidget(), pages[r.page], r.object, f.minimum, f.maximum);
        connect(row, &GUI::Param::finalizedValue, this, r.slot);
    }
    for (const ColourRow& c : kColourRows) {
        const EffectPanel::ColourLine line =
            EffectPanel::addColourLine(pages[c.page]->parentWidget(), pages[c.page], c.layout, c.label, c.object);
        connect(line.button, &GUI::colorButton::valueChanged, this, c.slot);
    }
    pages[1]->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    tabs->setCurrentIndex(0);
    EffectPanel::styleTabs(tabs);
}

GUI::Param* Water::paramRow(const char* objectName) const
{
    return EffectPanel::child<GUI::Param>(m_panel, objectName);
}

GUI::colorButton* Water::colourButton(const char* objectName) const
{
    return EffectPanel::child<GUI::colorButton>(m_panel, objectName);
}

QTabWidget* Water::tabWidget() const { return EffectPanel::child<QTabWidget>(m_panel, "tabWidget"); }

void Water::Retranslate()
{
    if (m_panel) {
        EffectPanel::setTableTexts<GUI::Param>(m_panel, kPanelContext, kIntRows);
        for (const ColourRow& c : kColourRows) {
            // The water's label carries its hint; the glare's only the button.
            EffectPanel::setTexts(EffectPanel::child<QLabel>(m_panel, c.label), kPanelContext, "Color",
                                  c.page == 0 ? c.tip : nullptr);
            EffectPanel::setTexts(colourButton(c.object), kPanelContext, nullptr, c.tip);
        }
        EffectPanel::setTabTexts(tabWidget(), kPanelContext, {"Waves", "Glare"});
    }
    retranslateOwnTools(kClassContext);
    ToolFilter::Retranslate();
}

void Water::OnNWaveChanged(int value) { editValue(&WaterParams::nWave, value); }
void Water::OnAmplitudeChanged(int value) { editValue(&WaterParams::amplitude, value); }
void Water::OnWaveLengthChanged(int value) { editValue(&WaterParams::waveLength, value); }
void Water::OnDirectionChanged(int value) { editValue(&WaterParams::direction, value); }
void Water::OnDispersalChanged(int value) { editValue(&WaterParams::dispersal, value); }
void Water::OnDeepChanged(int value) { editValue(&WaterParams::deep, value); }
void Water::OnGlsChanged(int value) { editValue(&WaterParams::gls, value); }
void Water::OnP0Changed(int value) { editValue(&WaterParams::p0, value); }
void Water::OnP1Changed(int value) { editValue(&WaterParams::p1, value); }
void Water::OnBChanged(int value) { editValue(&WaterParams::b, value); }
void Water::OnSunColorChanged(int rgba) { editColour(&WaterParams::sunColor, rgba); }
void Water::OnWaterColorChanged(int rgba) { editColour(&WaterParams::waterColor, rgba); }

void Water::ParamsToWidgets()
{
    if (m_panel) {
        for (const IntRow& r : kIntRows)
            EffectPanel::showValue(paramRow(r.object), m_current.*r.value);
        for (const ColourRow& c : kColourRows)
            EffectPanel::showColour(colourButton(c.object), int(waterColourValue(m_current.*c.value)));
    }
    if (fastViewport())
        placeLine(m_horizonRow);
    selectMatchingPreset();
}

// ------------------------------------------------------------------ view and horizon

void Water::documentAttached(const DocumentData& document)
{
    const QSize size = document.size();
    m_imageWidth = size.width();
    m_imageHeight = size.height();
    m_horizonRow = horizonRow(m_current.horizonAngle, m_imageHeight);
    ParamsFromDocument(document);
    UpdateDecoration();
}

void Water::OnWorkSpaceChanges(std::uint32_t flags)
{
    ToolFilter::OnWorkSpaceChanges(flags);
    UpdateDecoration();
}

void Water::ShowStrokes(bool show)
{
    UpdateDecoration();
    ToolFilter::ShowStrokes(show);
}

void Water::OnToolSelected(bool selected)
{
    if (selected && currentToolId() == kHorizonTool)
        m_penTool.setCursorMode(PenTool::ModeHorizon);
    UpdateDecoration();
    ToolFilter::OnToolSelected(selected);
}

void Water::placeLine(double row)
{
    GPU::FastViewport* viewport = fastViewport();
    if (!viewport)
        return;
    const GPU::DPoint a = viewport->ImageToViewport({0.0, row});
    const GPU::DPoint b = viewport->ImageToViewport({double(m_imageWidth), row});
    m_horizon.BeginUpdate();
    m_horizon.SetLine(HorizonLine, a.x, a.y, b.x, b.y);
    m_horizon.EndUpdate();
}

void Water::UpdateDecoration()
{
    if (!workSpace())
        return;
    FilterHostUi* ui = host();
    const bool before = ui && ui->btnBefore && ui->btnBefore->isChecked();
    const bool strokes = ui && ui->btnShowStroke && ui->btnShowStroke->isChecked();
    if (!before || !strokes) {
        m_horizon.SetVisible(false);
        return;
    }
    GPU::FastViewport* viewport = fastViewport();
    if (viewport && viewport->IsConnected(&m_horizon))
        placeLine(m_horizonRow);
    m_horizon.SetVisible(true);
}

void Water::OnNewPoint(NodeInfo& point)
{
    // The view answers for its viewport; an image window shows its own.
    if (!fastViewport() && !(view() && view()->hasFastViewport()))
        return;
    if (currentToolId() != kHorizonTool) {
        ToolFilter::OnNewPoint(point);
        return;
    }
    const double y = std::min(std::max(double(point.y), 0.0), double(m_imageHeight));
    switch (point.kind) {
    case NodeInfo::Begin:
        if (FilterHostUi* ui = host()) {
            if (ui->btnBefore && !ui->btnBefore->isChecked())
                ui->btnBefore->click();
            if (ui->btnShowStroke && !ui->btnShowStroke->isChecked()) {
                ui->btnShowStroke->setChecked(true);
                UpdateDecoration();
            }
        }
        placeLine(y);
        break;
    case NodeInfo::Continue:
        placeLine(y);
        break;
    case NodeInfo::End:
        m_horizonRow = int(y);
        m_current.horizonAngle = angleForRow(y, m_imageHeight);
        RequestDefferedUpdate();
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------ render

void Water::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel&,
                   DataStorage::PixelPlane& result)
{
    if (m_pipeline.render(m_lastRun.job(), source, result, m_renderMode, &progress) == WaterRenderOutcome::Cancelled)
        m_lastRun.markUnfinished();
}

} // namespace Zelto::Document::Filters
