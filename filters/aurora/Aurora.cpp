#include "filters/aurora/Aurora.h"

#include "filters/aurora/ColorFraction.h"
#include "filters/EffectParamsRecord.h"
#include "filters/EffectPresetRows.h"
#include "filters/FilterSeams.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/Param.h"
#include "kernel/SettingsGroup.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"
#include "filters/PresetListFile.h"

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

QString trPanel(const char* text) { return QCoreApplication::translate(kPanelContext, text); }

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
struct PanelText
{
    const char* object;
    const char* caption; // null: none
    const char* tip;     // null: none
};
const PanelText kPanelTexts[] = {
    {"frameDualSlider", nullptr, "AURORA_COLOR_TONE_HINT"},
    {"labelColorFractions", "Color Fractions", nullptr},
    {"vColorInv", "Inversion", "AURORA_COLOR_INV_HINT"},
    {"globModeW", nullptr, "AURORA_BLEND_HINT"},
    {"blendModeLabel", "Blend Mode", nullptr},
};

void setSignalsBlocked(QObject* object, bool& previous, bool block)
{
    previous = object->blockSignals(block);
}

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

const ParamTable* Aurora::presetParamTable()
{
    static const ParamTable table = paramTableOf(kAuroraFields);
    return &table;
}

// ------------------------------------------------------------------ panel

QWidget* Aurora::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    auto* form = new QWidget;
    form->setObjectName(QString::fromLatin1(kPanelContext));
    form->resize(200, 218);
    form->setMinimumWidth(200);
    buildPanel(form);
    m_panel = form;
    Retranslate();
    ParamsToWidgets();
    return form;
}

void Aurora::buildPanel(QWidget* form)
{
    auto* vbox = new QVBoxLayout(form);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setSpacing(4);
    vbox->setContentsMargins(0, 2, 0, 0);

    auto* fractions = new QFrame(form);
    fractions->setObjectName(QStringLiteral("frameDualSlider"));
    auto* fractionsLayout = new QVBoxLayout(fractions);
    fractionsLayout->setSpacing(2);
    fractionsLayout->setContentsMargins(4, 0, 4, 0);
    auto* caption = new QHBoxLayout;
    auto* label = new QLabel(fractions);
    label->setObjectName(QStringLiteral("labelColorFractions"));
    auto* inversion = new QCheckBox(fractions);
    inversion->setObjectName(QStringLiteral("vColorInv"));
    caption->addWidget(label);
    caption->addWidget(inversion);
    fractionsLayout->addLayout(caption);
    auto* editor = new ColorFraction(fractions);
    editor->setObjectName(QStringLiteral("vDualSlider"));
    editor->setMinimumHeight(16);
    fractionsLayout->addWidget(editor);
    vbox->addWidget(fractions);

    auto* modeFrame = new QFrame(form);
    modeFrame->setObjectName(QStringLiteral("globModeW"));
    auto* modeLayout = new QVBoxLayout(modeFrame);
    modeLayout->setSpacing(0);
    modeLayout->setContentsMargins(4, 0, 4, 0);
    auto* modeLabel = new QLabel(modeFrame);
    modeLabel->setObjectName(QStringLiteral("blendModeLabel"));
    auto* combo = new QComboBox(modeFrame);
    combo->setObjectName(QStringLiteral("vBlendMode"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setIconSize(QSize(0, 0));
    modeLayout->addWidget(modeLabel);
    modeLayout->addWidget(combo);
    vbox->addWidget(modeFrame);

    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    QVBoxLayout* tabLayouts[2];
    const char* tabNames[2] = {"tabGlow", "tabShape"};
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(tabNames[i]));
        tabLayouts[i] = new QVBoxLayout(page);
        tabLayouts[i]->setSpacing(2);
        tabLayouts[i]->setContentsMargins(4, 4, 4, 4);
        tabs->addTab(page, QString());
    }
    vbox->addWidget(tabs);
    for (int i = 0; i < 11; ++i) {
        QVBoxLayout* layout = tabLayouts[i < kFirstShapeRow ? 0 : 1];
        auto* row = new GUI::Param(layout->parentWidget());
        row->setObjectName(QString::fromLatin1(kPanelRows[i].object));
        layout->addWidget(row);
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
    tabs->setProperty("zeltoShape", Style::Shape::BorderNone);
    tabs->setTabShape(Style::isModern() ? QTabWidget::Rounded : QTabWidget::Triangular);
    tabs->setUsesScrollButtons(false);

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

ColorFraction* Aurora::fractionEditor() const
{
    return m_panel ? m_panel->findChild<ColorFraction*>(QStringLiteral("vDualSlider")) : nullptr;
}

QCheckBox* Aurora::inversionBox() const
{
    return m_panel ? m_panel->findChild<QCheckBox*>(QStringLiteral("vColorInv")) : nullptr;
}

QComboBox* Aurora::blendCombo() const
{
    return m_panel ? m_panel->findChild<QComboBox*>(QStringLiteral("vBlendMode")) : nullptr;
}

GUI::Param* Aurora::row(const char* objectName) const
{
    return m_panel ? m_panel->findChild<GUI::Param*>(QString::fromLatin1(objectName)) : nullptr;
}

void Aurora::Retranslate()
{
    if (m_panel) {
        for (const PanelText& t : kPanelTexts) {
            QWidget* w = m_panel->findChild<QWidget*>(QString::fromLatin1(t.object));
            if (!w)
                continue;
            if (t.caption) {
                if (auto* label = qobject_cast<QLabel*>(w))
                    label->setText(trPanel(t.caption));
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    button->setText(trPanel(t.caption));
            }
            if (t.tip)
                w->setStatusTip(trPanel(t.tip));
        }
        for (const PanelRow& r : kPanelRows) {
            if (GUI::Param* p = row(r.object)) {
                p->setText(trPanel(r.caption));
                p->setStatusTip(trPanel(r.tip));
            }
        }
        if (auto* tabs = m_panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
            tabs->setTabText(0, trPanel("Glow"));
            tabs->setTabText(1, trPanel("Shape"));
        }
        if (QComboBox* combo = blendCombo()) {
            for (const BlendItem& item : kBlendItems) {
                const int index = combo->findData(item.mode);
                if (index >= 0)
                    combo->setItemText(index, QCoreApplication::translate(kBlendContext, item.text));
            }
        }
    }
    if (QAction* a = directionAction()) {
        a->setText(QCoreApplication::translate(kClassContext, "Aurora direction"));
        a->setStatusTip(QCoreApplication::translate(kClassContext, "Aurora direction status tip"));
    }
    if (QAction* a = eraserAction()) {
        a->setText(QCoreApplication::translate(kClassContext, "Aurora eraser"));
        a->setStatusTip(QCoreApplication::translate(kClassContext, "Aurora eraser status tip"));
    }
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
    bool blocked = false;
    if (QCheckBox* box = inversionBox()) {
        setSignalsBlocked(box, blocked, true);
        box->setChecked(m_current.ColorInv);
        box->blockSignals(blocked);
    }
    for (const PanelRow& r : kPanelRows) {
        GUI::Param* p = r.value ? row(r.object) : nullptr;
        if (!p)
            continue;
        setSignalsBlocked(p, blocked, true);
        p->setValue(m_current.*r.value);
        p->blockSignals(blocked);
    }
    if (QComboBox* combo = blendCombo()) {
        setSignalsBlocked(combo, blocked, true);
        combo->setCurrentIndex(combo->findData(m_current.BlendMode));
        combo->blockSignals(blocked);
    }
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
