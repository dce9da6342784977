// The sun's parameters: the panel, its slots, the record's rules for the
// frame and the render.

#include "filters/sun/Sun.h"

#include "filters/sun/SunRender.h"

#include "filters/tools/EffectPanel.h"
#include "filters/base/FilterSeams.h"

#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Zelto::Document::Filters {

namespace {

const char kPanelContext[] = "Sun";

// A parameter row of the panel: object name, caption, tip, range, field.
struct IntRow
{
    const char* object;
    const char* caption;
    const char* tip;
    int minimum, maximum;
    std::int32_t SunParams::*field;
    void (Sun::*slot)(int);
};

const IntRow kIntRows[] = {
    {"vSmoothColor", "Smooth Color", "SMOOTH_COLOR_PARAM_HINT", 0, 25, &SunParams::SmoothColor,
     &Sun::OnSmoothColorChanged},
    {"vNumber", "Number", "NUMBER_PARAM_HINT", 1, 100, &SunParams::Number, &Sun::OnNumberChanged},
    {"vMaxLength", "Max Length", "MAX_LENGTH_PARAM_HINT", 0, 200, &SunParams::MaxLength, &Sun::OnMaxLengthChanged},
    {"vBreadth", "Intensity", "INTENSITY_PARAM_HINT", 1, 100, &SunParams::Breadth, &Sun::OnBreadthChanged},
    {"vWidth", "Width", "WIDTH_PARAM_HINT", 1, 100, &SunParams::Width, &Sun::OnWidthChanged},
    {"vTransparency", "Transparency", "TRANSPARENCY_PARAM_HINT", 0, 99, &SunParams::Transparency,
     &Sun::OnTransparencyChanged},
};

// Captions and tips of the other widgets.
const EffectPanel::Text kWidgetTexts[] = {
    {"vPower", "Power", "POWER_PARAM_HINT"},
    {"sunColorRow", nullptr, "SUN_COLOR_PARAM_HINT"},
    {"labelSunColor", "Sun Color", "SUN_COLOR_PARAM_HINT"},
    {"vSunColor", nullptr, "SUN_COLOR_PARAM_HINT"},
    {"glowColorRow", nullptr, "GLOW_COLOR_PARAM_HINT"},
    {"labelGlowColor", "Glow Color", "GLOW_COLOR_PARAM_HINT"},
    {"vGlowColor", nullptr, "GLOW_COLOR_PARAM_HINT"},
    {"haloRow", nullptr, "ADDITIONAL_GLOW_COLOR_PARAM_HINT"},
    {"vHalo", "Additional Glow Color", "ADDITIONAL_GLOW_COLOR_PARAM_HINT"},
    {"vHaloColor", nullptr, "ADDITIONAL_GLOW_COLOR_PARAM_HINT"},
    {"vSpikes", "Enable Rays", "ENABLE_RAYS_PARAM_HINT"},
    {"vRandomDir", "Random direction", "RANDOM_DIRECTION_PARAM_HINT"},
};

} // namespace

Sun::Sun(std::uint32_t layerId) : Frame(layerId), m_penTool(&pen())
{
    registerMetaTypes();
    m_current = SunParams::defaults();
    m_outline.Reset(9, true, 4, 1.0f);
    m_outline.AddPie({0, 0}, 0, true, OutlinePie, 10, 1.0, 0, 2 * M_PI);
    m_outline.AddLines(nullptr, 0, false, RaySegments);
    m_outline.SetVisible(false);
    m_frame.Reset(9, true, 4, 1.0f);
    m_frame.AddArea(0, true, FrameArea, 0, 0, 9, 9);
    m_frame.SetVisible(false);
    m_handles.Reset(2, true, 4, 1.0f);
    for (int k = 1; k <= 8; ++k) {
        m_handles.SetColor(Qt::black);
        m_handles.AddArea(1, true, k, 0, 0, 9, 9);
        m_handles.SetColor(Qt::white);
        m_handles.AddArea(1, true, k + 8, 0, 0, 9, 9);
    }
    m_handles.SetVisible(false);
    usePenTool();
}

Sun::~Sun()
{
    // The work thread reads the last-run record and the colour profile.
    stopThread();
}

const ParamTable* Sun::presetParamTable() { return fieldsParamTable<kSunFields>(); }

// ------------------------------------------------------------------ panel

QWidget* Sun::CreateParamsWidget()
{
    if (m_panel)
        return m_panel.data();
    QWidget* panel = EffectPanel::newForm(kPanelContext, 200, 142);
    m_panel = panel;
    m_form = Form();
    buildForm(panel);
    retranslateForm();
    ParamsToWidgets();
    return panel;
}

void Sun::buildForm(QWidget* panel)
{
    auto* vbox = EffectPanel::column(panel, nullptr, 2, QMargins(0, 0, 0, 0));
    QTabWidget* tabs = EffectPanel::addTabs(panel, vbox);
    tabs->setMinimumWidth(200);
    m_form.tabs = tabs;

    QVBoxLayout* pages[2] = {EffectPanel::addTabPage(tabs, "tabSun", nullptr, QMargins(2, 2, 2, 2)),
                             EffectPanel::addTabPage(tabs, "tabRays", nullptr, QMargins(2, 2, 2, 2))};
    QWidget* sunPage = pages[0]->parentWidget();
    QWidget* raysPage = pages[1]->parentWidget();

    m_form.power = EffectPanel::named<GUI::ParamDbl>(sunPage, "vPower");
    m_form.power->setDecimals(2);
    m_form.power->setRange(0.3, 1.0);
    pages[0]->addWidget(m_form.power);
    connect(m_form.power, &GUI::ParamDbl::finalizedValue, this, &Sun::OnPowerChanged);

    auto makeRow = [&](const IntRow& spec, QWidget* page, QVBoxLayout* layout) {
        GUI::Param* row = EffectPanel::addParamRow(page, layout, spec.object, spec.minimum, spec.maximum);
        connect(row, &GUI::Param::finalizedValue, this, spec.slot);
        return row;
    };
    m_form.smooth = makeRow(kIntRows[0], sunPage, pages[0]);

    auto labelledColour = [&](const char* rowName, const char* labelName, const char* buttonName,
                              QPointer<QLabel>& label) {
        auto* row = EffectPanel::named<QWidget>(sunPage, rowName);
        QHBoxLayout* layout = EffectPanel::line(row, nullptr, 2, QMargins(0, 0, 0, 0));
        label = EffectPanel::named<QLabel>(row, labelName);
        GUI::colorButton* button = EffectPanel::newColourButton(row, buttonName);
        layout->addWidget(label);
        layout->addWidget(button);
        pages[0]->addWidget(row);
        return button;
    };
    m_form.sunColor = labelledColour("sunColorRow", "labelSunColor", "vSunColor", m_form.sunLabel);
    m_form.glowColor = labelledColour("glowColorRow", "labelGlowColor", "vGlowColor", m_form.glowLabel);

    auto* haloRow = EffectPanel::named<QWidget>(sunPage, "haloRow");
    QHBoxLayout* haloLayout = EffectPanel::line(haloRow, nullptr, 2, QMargins(0, 0, 0, 0));
    m_form.halo = EffectPanel::named<QCheckBox>(haloRow, "vHalo");
    m_form.haloColor = EffectPanel::newColourButton(haloRow, "vHaloColor");
    haloLayout->addWidget(m_form.halo);
    haloLayout->addStretch();
    haloLayout->addWidget(m_form.haloColor);
    pages[0]->addWidget(haloRow);
    pages[0]->addStretch();

    m_form.spikes = EffectPanel::named<QCheckBox>(raysPage, "vSpikes");
    m_form.randomDir = EffectPanel::named<QCheckBox>(raysPage, "vRandomDir");
    pages[1]->addWidget(m_form.spikes);
    pages[1]->addWidget(m_form.randomDir);
    m_form.number = makeRow(kIntRows[1], raysPage, pages[1]);
    m_form.maxLength = makeRow(kIntRows[2], raysPage, pages[1]);
    m_form.breadth = makeRow(kIntRows[3], raysPage, pages[1]);
    m_form.width = makeRow(kIntRows[4], raysPage, pages[1]);
    m_form.transparency = makeRow(kIntRows[5], raysPage, pages[1]);

    tabs->setCurrentIndex(0);
    EffectPanel::styleTabs(tabs);

    connect(m_form.halo, &QCheckBox::toggled, this, &Sun::OnHaloChanged);
    connect(m_form.spikes, &QCheckBox::toggled, this, &Sun::OnSpikesChanged);
    connect(m_form.randomDir, &QCheckBox::toggled, this, &Sun::OnRandomDirChanged);
    connect(m_form.sunColor, &GUI::colorButton::valueChanged, this, &Sun::OnSunColorChanged);
    connect(m_form.glowColor, &GUI::colorButton::valueChanged, this, &Sun::OnGlowColorChanged);
    connect(m_form.haloColor, &GUI::colorButton::valueChanged, this, &Sun::OnHaloColorChanged);
}

QWidget* Sun::panelChild(const char* objectName) const { return EffectPanel::child<QWidget>(m_panel, objectName); }

void Sun::retranslateForm()
{
    if (!m_panel)
        return;
    EffectPanel::setTableTexts<GUI::Param>(m_panel, kPanelContext, kIntRows);
    EffectPanel::setTableTexts(m_panel, kPanelContext, kWidgetTexts);
    EffectPanel::setTabTexts(m_form.tabs, kPanelContext, {"Sun", "Rays"});
}

void Sun::Retranslate()
{
    retranslateForm();
    retranslateOwnTools(kClassName);
    ToolFilter::Retranslate();
}

void Sun::updateEnabling()
{
    if (!m_panel)
        return;
    if (m_form.haloColor)
        m_form.haloColor->setEnabled(m_current.Halo);
    if (m_form.randomDir)
        m_form.randomDir->setEnabled(m_current.Spikes && m_current.Number >= 3);
    for (GUI::Param* row : {m_form.number.data(), m_form.maxLength.data(), m_form.breadth.data(),
                            m_form.width.data(), m_form.transparency.data()})
        if (row)
            row->setEnabled(m_current.Spikes);
}

void Sun::ParamsToWidgets()
{
    if (m_panel) {
        EffectPanel::showValue(m_form.power.data(), double(m_current.Power));
        for (const IntRow& r : kIntRows)
            EffectPanel::showValue(qobject_cast<GUI::Param*>(panelChild(r.object)), m_current.*r.field);
        EffectPanel::showColour(m_form.sunColor, int(colourValue(m_current.SunColor)));
        EffectPanel::showColour(m_form.glowColor, int(colourValue(m_current.GlowColor)));
        EffectPanel::showColour(m_form.haloColor, int(colourValue(m_current.HaloColor)));
        EffectPanel::showChecked(m_form.halo.data(), m_current.Halo);
        EffectPanel::showChecked(m_form.spikes.data(), m_current.Spikes);
        EffectPanel::showChecked(m_form.randomDir.data(), m_current.RandomDir);
        updateEnabling();
    }
    selectMatchingPreset();
}

// ------------------------------------------------------------------ value slots

template <class T, class V>
void Sun::setValue(T SunParams::*field, const V& value, int follows)
{
    editValue(field, value);
    if (follows & FollowsEnabling)
        updateEnabling();
    if (follows & FollowsOverlays)
        UpdateDecoration();
}

void Sun::OnPowerChanged(double value) { editValue(&SunParams::Power, float(std::lround(100.0 * value)) / 100.f); }
void Sun::OnSmoothColorChanged(int value) { editValue(&SunParams::SmoothColor, value); }
void Sun::OnBreadthChanged(int value) { editValue(&SunParams::Breadth, value); }
void Sun::OnWidthChanged(int value) { editValue(&SunParams::Width, value); }
void Sun::OnTransparencyChanged(int value) { editValue(&SunParams::Transparency, value); }
void Sun::OnSunColorChanged(int rgba) { editColour(&SunParams::SunColor, rgba); }
void Sun::OnGlowColorChanged(int rgba) { editColour(&SunParams::GlowColor, rgba); }
void Sun::OnHaloColorChanged(int rgba) { editColour(&SunParams::HaloColor, rgba); }
void Sun::OnHaloChanged(bool on) { setValue(&SunParams::Halo, on, FollowsEnabling); }
void Sun::OnSpikesChanged(bool on) { setValue(&SunParams::Spikes, on, FollowsEnabling | FollowsOverlays); }
void Sun::OnRandomDirChanged(bool on) { setValue(&SunParams::RandomDir, on, FollowsOverlays); }
void Sun::OnNumberChanged(int value) { setValue(&SunParams::Number, value, FollowsEnabling | FollowsOverlays); }
void Sun::OnMaxLengthChanged(int value) { setValue(&SunParams::MaxLength, value, FollowsOverlays); }

// ------------------------------------------------------------------ the record's rules

SunParams Sun::presetOf(const SunParams& p) const
{
    SunParams row = p;
    row.zeroPlacement();
    return row;
}

// ------------------------------------------------------------------ render

void Sun::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel&,
                 DataStorage::PixelPlane& result)
{
    if (!renderSun(m_lastRun.job(), source, result, m_colourProfile, &progress))
        m_lastRun.markUnfinished();
}

} // namespace Zelto::Document::Filters
