#include "filters/aurora/Aurora.h"

#include "filters/aurora/ColorFraction.h"
#include "filters/tools/EffectPanel.h"
#include "filters/frame/EffectParamsRecord.h"
#include "filters/frame/EffectPresetRows.h"
#include "filters/base/FilterSeams.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/Param.h"
#include "kernel/SettingsGroup.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"
#include "filters/files/PresetListFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Zelto::Document::Filters {

namespace {

const char kPanelContext[] = "Aurora";
const char kClassContext[] = "Zelto::Document::Filters::Aurora";
const char kBlendContext[] = "Combiners";

int roundAway(double v) { return int(v < 0 ? v - 0.5 : v + 0.5); }

struct BlendItem
{
    int mode;
    const char* text;
    bool separatorAfter;
};
const BlendItem kBlendItems[] = {
    {1, "Normal", true},        {2, "Multiply", false},   {3, "Screen", false},    {4, "Overlay", false},
    {5, "Lighten", true},       {6, "Soft Light", false}, {7, "Hard Light", false}, {8, "Color Dodge", false},
    {9, "Linear Dodge", true},  {10, "Plus", false},
};

// Frames and labels of the panel with their texts.
const EffectPanel::Text kPanelTexts[] = {
    {"frameDualSlider", nullptr, "AURORA_COLOR_TONE_HINT"},
    {"labelColorFractions", "Color Fractions", nullptr},
    {"vColorInv", "Inversion", "AURORA_COLOR_INV_HINT"},
    {"globModeW", nullptr, "AURORA_BLEND_HINT"},
    {"blendModeLabel", "Blend Mode", nullptr},
};

} // namespace

const Aurora::PanelRow Aurora::kPanelRows[11] = {
    {"vColorMix", "Color Mix Level", "AURORA_COLOR_MIX_HINT", &AuroraParams::ColorMix},
    {"vBright", "Bright", "AURORA_BRIGHT_HINT", &AuroraParams::Bright},
    {"vDeg", "Opacity", "AURORA_DEG_HINT", &AuroraParams::Deg},
    {"vGlow", "Glow Level", "AURORA_GLOW_HINT", &AuroraParams::Glow},
    {"vRate", "Rate", "AURORA_RATE_HINT", &AuroraParams::Rate},
    {"vSigmaXGlow", "Sigma X Glow", "AURORA_SIGMAXGLOW_HINT", &AuroraParams::SigmaXGlow},
    {"vSigmaYGlow", "Sigma Y Glow", "AURORA_SIGMAYGLOW_HINT", nullptr},
    {"vLen", "Len", "AURORA_LEN_HINT", &AuroraParams::Len},
    {"vSigmaX", "Sigma X", "AURORA_SIGMAX_HINT", &AuroraParams::SigmaX},
    {"vSigmaY", "Sigma Y", "AURORA_SIGMAY_HINT", &AuroraParams::SigmaY},
    {"vGeom", "Geom", "AURORA_GEOM_HINT", &AuroraParams::Geom},
};
// Rows 0..6 sit on the Glow tab, the rest on the Shape tab.
constexpr int kFirstShapeRow = 7;

Aurora::Aurora(std::uint32_t layerId) : Frame(layerId)
{
    registerMetaTypes();
    setTrunkList(&m_current.trunks);
}

Aurora::~Aurora()
{
    // The work thread reads the last-run block and the cache.
    stopThread();
    setTrunkList(nullptr);
}

const ParamTable* Aurora::presetParamTable() { return fieldsParamTable<kAuroraFields>(); }

// ------------------------------------------------------------------ panel

QWidget* Aurora::CreateParamsWidget()
{
    return EffectPanel::makeOnce(*this, m_panel, kPanelContext, 200, 218, [this](QWidget* form) { buildPanel(form); });
}

void Aurora::buildPanel(QWidget* form)
{
    auto* vbox = EffectPanel::column(form, "vboxLayout", 4, QMargins(0, 2, 0, 0));

    auto* fractions = EffectPanel::named<QFrame>(form, "frameDualSlider");
    auto* fractionsLayout = EffectPanel::column(fractions, nullptr, 2, QMargins(4, 0, 4, 0));
    auto* caption = new QHBoxLayout;
    auto* label = EffectPanel::named<QLabel>(fractions, "labelColorFractions");
    auto* inversion = EffectPanel::named<QCheckBox>(fractions, "vColorInv");
    caption->addWidget(label);
    caption->addWidget(inversion);
    fractionsLayout->addLayout(caption);
    auto* editor = EffectPanel::named<ColorFraction>(fractions, "vDualSlider");
    editor->setMinimumHeight(16);
    fractionsLayout->addWidget(editor);
    vbox->addWidget(fractions);

    auto* modeFrame = EffectPanel::named<QFrame>(form, "globModeW");
    auto* modeLayout = EffectPanel::column(modeFrame, nullptr, 0, QMargins(4, 0, 4, 0));
    auto* modeLabel = EffectPanel::named<QLabel>(modeFrame, "blendModeLabel");
    auto* combo = EffectPanel::named<QComboBox>(modeFrame, "vBlendMode");
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setIconSize(QSize(0, 0));
    modeLayout->addWidget(modeLabel);
    modeLayout->addWidget(combo);
    vbox->addWidget(modeFrame);

    QTabWidget* tabs = EffectPanel::addTabs(form, vbox);
    QVBoxLayout* tabLayouts[2] = {EffectPanel::addTabPage(tabs, "tabGlow", nullptr, QMargins(4, 4, 4, 4)),
                                  EffectPanel::addTabPage(tabs, "tabShape", nullptr, QMargins(4, 4, 4, 4))};
    for (int i = 0; i < 11; ++i) {
        QVBoxLayout* layout = tabLayouts[i < kFirstShapeRow ? 0 : 1];
        GUI::Param* row = EffectPanel::addParamRow(layout->parentWidget(), layout, kPanelRows[i].object);
        if (!kPanelRows[i].value) {
            row->hide();
            continue;
        }
        // Rate and Len offer the same 1..100 as validation, so a stored
        // value below 10 survives the next edit.
        const AuroraField* field = nullptr;
        for (const AuroraField& f : kAuroraFields)
            if (f.intValue == kPanelRows[i].value)
                field = &f;
        row->setRange(field->minimum, field->maximum);
        connect(row, &GUI::Param::finalizedValue, this, &Aurora::OnValueChanged);
    }
    tabLayouts[1]->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    tabs->setCurrentIndex(0);
    EffectPanel::styleTabs(tabs);

    editor->setColor(0, Qt::red);
    editor->insert(1, Qt::green);
    editor->setColor(2, Qt::blue);

    combo->clear();
    for (const BlendItem& item : kBlendItems) {
        combo->addItem(QString(), item.mode);
        if (item.separatorAfter)
            combo->insertSeparator(99);
    }

    connect(editor, &ColorFraction::editingFinished, this, &Aurora::OnValueChanged);
    connect(inversion, &QCheckBox::toggled, this, &Aurora::OnValueChanged);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Aurora::OnValueChanged);
}

ColorFraction* Aurora::fractionEditor() const { return EffectPanel::child<ColorFraction>(m_panel, "vDualSlider"); }

QCheckBox* Aurora::inversionBox() const { return EffectPanel::child<QCheckBox>(m_panel, "vColorInv"); }

QComboBox* Aurora::blendCombo() const { return EffectPanel::child<QComboBox>(m_panel, "vBlendMode"); }

GUI::Param* Aurora::row(const char* objectName) const { return EffectPanel::child<GUI::Param>(m_panel, objectName); }

void Aurora::Retranslate()
{
    if (m_panel) {
        EffectPanel::setTableTexts(m_panel, kPanelContext, kPanelTexts);
        EffectPanel::setTableTexts<GUI::Param>(m_panel, kPanelContext, kPanelRows);
        EffectPanel::setTabTexts(EffectPanel::child<QTabWidget>(m_panel, "tabWidget"), kPanelContext,
                                 {"Glow", "Shape"});
        if (QComboBox* combo = blendCombo()) {
            for (const BlendItem& item : kBlendItems) {
                const int index = combo->findData(item.mode);
                if (index >= 0)
                    combo->setItemText(index, QCoreApplication::translate(kBlendContext, item.text));
            }
        }
    }
    EffectPanel::setActionTexts(directionAction(), kClassContext, "Aurora direction", "Aurora direction status tip");
    EffectPanel::setActionTexts(eraserAction(), kClassContext, "Aurora eraser", "Aurora eraser status tip");
    TrunkToolFilter::Retranslate();
}

AuroraParams Aurora::readPanel() const
{
    AuroraParams fresh;
    fresh.copyValues(m_current);
    if (ColorFraction* editor = fractionEditor()) {
        const int red = roundAway(100 * editor->fraction(1));
        const int redGreen = roundAway(100 * editor->fraction(2));
        fresh.FractRed = red;
        fresh.FractGreen = redGreen - red;
        fresh.FractBlue = 100 - redGreen;
    }
    if (QCheckBox* box = inversionBox())
        fresh.ColorInv = box->isChecked();
    for (const PanelRow& r : kPanelRows)
        if (r.value)
            if (GUI::Param* p = row(r.object))
                fresh.*r.value = p->value();
    if (QComboBox* combo = blendCombo())
        fresh.BlendMode = combo->currentData().toInt();
    return fresh;
}

void Aurora::OnValueChanged()
{
    const AuroraParams fresh = readPanel();
    if (!fresh.sameValues(m_current))
        RequestDefferedUpdate();
    m_current.copyValues(fresh);
    setPresetEdited();
}

void Aurora::ParamsToWidgets()
{
    if (!m_panel)
        return;
    if (ColorFraction* editor = fractionEditor()) {
        editor->setFraction(1, m_current.FractRed / 100.0);
        editor->setFraction(2, (100 - m_current.FractBlue) / 100.0);
    }
    EffectPanel::showChecked(inversionBox(), m_current.ColorInv);
    for (const PanelRow& r : kPanelRows)
        if (r.value)
            EffectPanel::showValue(row(r.object), m_current.*r.value);
    EffectPanel::silently(blendCombo(),
                          [&](QComboBox* combo) { combo->setCurrentIndex(combo->findData(m_current.BlendMode)); });
    UpdateDecoration(false);
    selectMatchingPreset();
}

// ------------------------------------------------------------------ the record's rules

AuroraParams Aurora::presetOf(const AuroraParams& p) const
{
    AuroraParams entry;
    entry.copyValues(p);
    return entry;
}


bool Aurora::clearWithoutDocumentRecord()
{
    m_current.trunks.clear();
    return true;
}

// ------------------------------------------------------------------ render

void Aurora::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel&,
                    DataStorage::PixelPlane& result)
{
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, wherever it stopped (the composition over a cached
    // layer included): such a run never counts, and the next request runs
    // again.
    if (renderAurora(m_lastRun.job(), source, result, m_cache, &progress) == AuroraOutcome::Cancelled ||
        progress.isCanceled())
        m_lastRun.markUnfinished();
}

} // namespace Zelto::Document::Filters
