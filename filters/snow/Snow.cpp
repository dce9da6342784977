#include "filters/snow/Snow.h"

#include "filters/tools/EffectPaletteTools.h"
#include "filters/tools/EffectPanel.h"
#include "filters/files/EffectPointFile.h"
#include "filters/base/FilterSeams.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/files/StrokesFile.h"
#include "filters/snow/ScatterToolPage.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/AngleDial.h"
#include "gui/Param.h"
#include "kernel/ZeltoApplication.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>

namespace Zelto::Document::Filters {

namespace {

const char kPanelContext[] = "Snow";
const char kClassContext[] = "Zelto::Document::Filters::Snow";

// The integer rows of the panel, in panel order: the Snow tab's five, then
// the fog group's three, then the colouring group's three.
struct IntRow
{
    const char* object;
    const char* caption;
    const char* tip;
    std::int32_t SnowSettings::*value;
    int minimum;
    int maximum;
};
const IntRow kIntRows[] = {
    {"v_random_wave_wavelength2", "Random Wave Length (Size)", "SnowWaveLen(Size)_HINT",
     &SnowSettings::random_wave_wavelength2, 20, 30},
    {"v_Snfl_small_density", "Snowflake Density", "SnowDensity_HINT", &SnowSettings::Snfl_small_density, 80, 120},
    {"v_random_wave_amplitude2", "Small Snowflake Opacity", "SnowSmallOpacity_HINT",
     &SnowSettings::random_wave_amplitude2, 0, 100},
    {"v_random_wave_amplitude3", "Middle Snowflake Opacity", "SnowMiddleOpacity_HINT",
     &SnowSettings::random_wave_amplitude3, 0, 100},
    {"v_random_wave_amplitude4", "Large Snowflake Opacity", "SnowLargeOpacity_HINT",
     &SnowSettings::random_wave_amplitude4, 0, 100},
    {"v_foggy_back_opacity", "foggy_background_opacity", "FoggyBackOpacity_HINT", &SnowSettings::foggy_back_opacity,
     0, 80},
    {"v_fog_fore_opacity", "fog_foreground_opacity", "FogForeOpacity_HINT", &SnowSettings::fog_fore_opacity, 0, 80},
    {"v_fog_density", "fog_foreground_density", "FogForeDensity_HINT", &SnowSettings::fog_density, 50, 100},
    {"v_Saturation", "Desaturation", "ColorizeDesatur_HINT", &SnowSettings::Saturation, 0, 100},
    {"v_cold_color_opacity", "cold_color_opacity", "ColorizeColdOpacity_HINT", &SnowSettings::cold_color_opacity, 0,
     100},
    {"v_orig_color_opacity", "orig_color_opacity", "ColorizeOrigOpacity_HINT", &SnowSettings::orig_color_opacity, 0,
     70},
};
constexpr int kSnowTabRows = 5;
constexpr int kFogRowsEnd = 8;

bool shieldEmpty(const DataStorage::DataChannel* shield)
{
    if (!shield || shield->width() < 1 || shield->height() < 1)
        return true;
    std::uint8_t v = 0;
    return shield->isUniform(&v) && v == 0;
}

} // namespace

const PaletteTool Snow::kPaletteTools[3] = {
    {Snow::kShieldMarker, "Shield Marker", "Shield Marker status tip", "tools/ns_shield", PenKind::StrokeTool},
    {Snow::kMarkerEraser, "Marker eraser", "Marker eraser status tip", "tools/erase", PenKind::StrokeTool},
    {Snow::kScatterTool, "Scatter Tool", "Scatter Tool status tip", "tools/SnowFlake", PenKind::ResultBrush},
};

Snow::Snow(std::uint32_t layerId)
    : Frame(layerId), m_seedState(std::uint32_t(std::clock())), m_penTool(&pen())
{
    registerMetaTypes();
    m_usesShield = true;
    usePenTool();
}

Snow::~Snow()
{
    // The work thread reads the last-run record.
    stopThread();
}

const ParamTable* Snow::presetParamTable() { return fieldsParamTable<kSnowFields>(); }

// ------------------------------------------------------------------ panel

namespace {
void setFocusOrder(QWidget* form);
} // namespace

QWidget* Snow::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    QWidget* form = EffectPanel::newForm(kPanelContext, 250, 300);
    buildPanel(form);
    m_panel = form;
    setFocusOrder(form);
    UpdatePixmaps();
    if (ZeltoApplication* app = ZeltoApplication::instance())
        connect(app, &ZeltoApplication::styleChanged, this, &Snow::UpdatePixmaps, Qt::UniqueConnection);
    Retranslate();
    ParamsToWidgets();
    return form;
}

namespace {

QSpacerItem* verticalSpacer() { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); }

void setFocusOrder(QWidget* form)
{
    QWidget* previous = nullptr;
    for (const QString& name : Snow::focusOrder()) {
        QWidget* w = form->findChild<QWidget*>(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

const QStringList& Snow::focusOrder()
{
    static const QStringList order = [] {
        QStringList names{QStringLiteral("v_is_turn"), QStringLiteral("vBranchRandom")};
        for (int level = 1; level <= 4; ++level)
            for (const char* prefix : {"vIsEdge_", "vIsTwig_", "vTwigBox_"})
                names << QString::fromLatin1(prefix) + QString::number(level);
        names << QStringLiteral("btnToolReset") << QStringLiteral("btnRandom") << QStringLiteral("v_seed2")
              << QStringLiteral("vToolIsIce") << QStringLiteral("v_fog_use") << QStringLiteral("vToolColor");
        return names;
    }();
    return order;
}

void Snow::UpdatePixmaps()
{
    if (!m_panel)
        return;
    const QPalette palette = QApplication::style()->standardPalette();
    const QColor window = palette.color(palette.currentColorGroup(), QPalette::Window);
    const QString word = window.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black");
    const struct
    {
        const char* label;
        const char* prefix;
    } pictograms[] = {{"labelEdge", "snow_edge_"}, {"labelTwig", "snow_twig_"}};
    for (const auto& p : pictograms)
        if (auto* label = m_panel->findChild<QLabel*>(QString::fromLatin1(p.label))) {
            const QString path = QStringLiteral(":/png/Resources/") + QString::fromLatin1(p.prefix) + word +
                                 QStringLiteral(".svg");
            label->setPixmap(QIcon(path).pixmap(label->size()));
            label->setProperty("pictogram", path);
        }
}

void Snow::buildPanel(QWidget* form)
{
    auto* outer = EffectPanel::column(form, "verticalLayout_2", 2, QMargins(0, 2, 0, 0));
    auto* turnRow = EffectPanel::line(nullptr, "horizontalLayout_2", 2, QMargins(4, 0, 0, 0));
    auto* turn = EffectPanel::named<QCheckBox>(form, "v_is_turn");
    turnRow->addWidget(turn);
    outer->addLayout(turnRow);
    QTabWidget* tabWidget = EffectPanel::addTabs(form, outer);
    tabWidget->setFocusPolicy(Qt::NoFocus);
    EffectPanel::styleTabs(tabWidget);
    tabWidget->addTab(buildSnowTab(), QString());
    tabWidget->addTab(buildAddonsTab(), QString());
    tabWidget->addTab(buildScatterTab(), QString());
    tabWidget->setCurrentIndex(TabSnow);
    // The brush's options only while the brush is the tool.
    tabWidget->setTabEnabled(TabScatter, false);
    connect(turn, &QCheckBox::clicked, this, &Snow::OnValueChanged);
    connect(tabWidget, &QTabWidget::currentChanged, this, &Snow::OnTabChanged);
}

void Snow::addParamRows(int first, int end, QWidget* parent, QBoxLayout* layout)
{
    for (int i = first; i < end; ++i) {
        const IntRow& r = kIntRows[i];
        GUI::Param* row = EffectPanel::addParamRow(parent, layout, r.object, r.minimum, r.maximum);
        connect(row, &GUI::Param::valueChanged, this, &Snow::OnValueChanged);
    }
}

QWidget* Snow::buildSnowTab()
{
    const auto [tab, outer] = EffectPanel::newPage("tabSnow", "verticalLayout_5", 0, QMargins(2, 4, 2, 0));
    auto* rows = EffectPanel::column(nullptr, "verticalLayout_4", 2, QMargins());
    outer->addLayout(rows);
    addParamRows(0, kSnowTabRows, tab, rows);
    auto* angle = EffectPanel::named<GUI::ZeltoAngleParam>(tab, "v_AngleNoise");
    angle->setHalfCircle(true);
    rows->addWidget(angle);
    auto* frameSeed = EffectPanel::named<QFrame>(tab, "frameSeed");
    auto* seedRow = EffectPanel::line(frameSeed, "horizontalLayout_3", 8, QMargins(0, 4, 0, 0));
    seedRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* random = EffectPanel::named<QPushButton>(frameSeed, "btnRandom");
    seedRow->addWidget(random);
    auto* seed = EffectPanel::named<QSpinBox>(frameSeed, "v_seed2");
    seed->setRange(0, 9999);
    seedRow->addWidget(seed);
    rows->addWidget(frameSeed);
    outer->addItem(verticalSpacer());
    connect(angle, &GUI::ZeltoAngleParam::valueChanged, this, &Snow::OnValueChanged);
    connect(seed, QOverload<int>::of(&QSpinBox::valueChanged), this, &Snow::OnValueChanged);
    connect(random, &QPushButton::clicked, this, &Snow::OnBtnRandomClicked);
    return tab;
}

QWidget* Snow::buildAddonsTab()
{
    const auto [tab, outer] = EffectPanel::newPage("tabColorize", "verticalLayout_12", 0, QMargins(2, 4, 2, 0));
    auto* addons = EffectPanel::column(nullptr, "verticalLayout_3", 4, QMargins());
    outer->addLayout(addons);
    QGroupBox* fog = EffectPanel::switchGroup(tab, "v_fog_use");
    addParamRows(kSnowTabRows, kFogRowsEnd, fog,
                 EffectPanel::column(fog, "verticalLayout_10", 2, QMargins(0, 2, 0, 2)));
    auto* colorize = EffectPanel::named<QGroupBox>(tab, "grpColorize");
    addParamRows(kFogRowsEnd, int(sizeof kIntRows / sizeof kIntRows[0]), colorize,
                 EffectPanel::column(colorize, "verticalLayout", 2, QMargins(0, 2, 0, 2)));
    addons->addWidget(fog);
    addons->addWidget(colorize);
    addons->addItem(verticalSpacer());
    connect(fog, &QGroupBox::clicked, this, &Snow::OnValueChanged);
    return tab;
}

QWidget* Snow::buildScatterTab()
{
    const auto [tab, outer] = EffectPanel::newPage("tabScatter", "verticalLayout_6", 0, QMargins(0, 4, 0, 0));
    auto* page = EffectPanel::named<ScatterToolPage>(tab, "scatterPage");
    outer->addWidget(page);
    outer->addItem(verticalSpacer());
    page->showBrush(m_brush);
    connect(page, &ScatterToolPage::scatterParamsChanged, this, &Snow::ScatterParamsChanged);
    connect(page, &ScatterToolPage::toolResetClicked, this, &Snow::OnToolResetClicked);
    return tab;
}

GUI::Param* Snow::paramRow(const char* objectName) const { return EffectPanel::child<GUI::Param>(m_panel, objectName); }

GUI::ZeltoAngleParam* Snow::angleRow() const
{
    return EffectPanel::child<GUI::ZeltoAngleParam>(m_panel, "v_AngleNoise");
}

QCheckBox* Snow::turnBox() const { return EffectPanel::child<QCheckBox>(m_panel, "v_is_turn"); }

QGroupBox* Snow::fogBox() const { return EffectPanel::child<QGroupBox>(m_panel, "v_fog_use"); }

QSpinBox* Snow::seedBox() const { return EffectPanel::child<QSpinBox>(m_panel, "v_seed2"); }

QPushButton* Snow::randomButton() const { return EffectPanel::child<QPushButton>(m_panel, "btnRandom"); }

ScatterToolPage* Snow::scatterPage() const { return EffectPanel::child<ScatterToolPage>(m_panel, "scatterPage"); }

void Snow::ScatterParamsChanged()
{
    if (ScatterToolPage* page = scatterPage())
        page->readBrush(m_brush, pen().penSize(ScatterToolPage::kScatterPenSlot),
                        pen().pressure(ScatterToolPage::kScatterPenSlot),
                        pen().opacity(ScatterToolPage::kScatterPenSlot));
}

void Snow::OnToolResetClicked()
{
    if (ScatterToolPage* page = scatterPage())
        page->resetTool(m_brush, dynamic_cast<PenEditor*>(penViewTool()));
}

void Snow::OnTabChanged(int)
{
    QTabWidget* t = tabs();
    auto* frame = EffectPanel::child<QFrame>(m_panel, "frameSeed");
    if (t && frame)
        frame->setHidden(t->currentIndex() == TabScatter);
}

QTabWidget* Snow::tabs() const { return EffectPanel::child<QTabWidget>(m_panel, "tabWidget"); }

// Captions and tips of the widgets besides the rows.
namespace {
const EffectPanel::Text kWidgetTexts[] = {
    {"v_AngleNoise", "Angle Noise", "SnowAngleNoise_HINT"},
    {"v_is_turn", "Effect Turn", "EffectTurn_HINT"},
    {"v_fog_use", "Foggy && Fog", "FoggyAndFogBox_HINT"},
    {"grpColorize", "Colorize", nullptr},
    {"frameSeed", nullptr, "SnowRandomSeed_HINT"},
    {"btnRandom", "Random Seed", nullptr},
};
} // namespace

void Snow::Retranslate()
{
    if (m_panel) {
        EffectPanel::setTableTexts<GUI::Param>(m_panel, kPanelContext, kIntRows);
        EffectPanel::setTableTexts(m_panel, kPanelContext, kWidgetTexts);
        if (ScatterToolPage* page = scatterPage())
            page->retranslate();
        EffectPanel::setTabTexts(tabs(), kPanelContext, {"Snow", "Addons", "Scatter Tool"});
    }
    retranslateOwnTools(kClassContext);
    ToolFilter::Retranslate();
}

void Snow::OnValueChanged()
{
    if (!m_panel)
        return;
    // The fixed fields take their defaults; the rest come from the rows.
    SnowSettings s;
    if (QCheckBox* box = turnBox())
        s.is_turn = box->isChecked() ? 1 : 0;
    if (QGroupBox* box = fogBox())
        s.fog_use = box->isChecked() ? 1 : 0;
    for (const IntRow& r : kIntRows)
        if (GUI::Param* p = paramRow(r.object))
            s.*r.value = p->value();
    if (QSpinBox* box = seedBox())
        s.seed2 = box->value();
    if (GUI::ZeltoAngleParam* a = angleRow())
        s.AngleNoise = a->value();
    deriveSnowSettings(s);
    if (!snowSettingsEquivalent(s, m_current.settings))
        RequestDefferedUpdate();
    m_current.settings = s;
    setPresetEdited();
}

void Snow::OnBtnRandomClicked()
{
    m_seedState = m_seedState * 214013u + 2531011u;
    if (QSpinBox* box = seedBox())
        box->setValue(int((m_seedState >> 16) & 32767u) % 10000);
}

void Snow::ParamsToWidgets()
{
    if (!m_panel)
        return;
    const SnowSettings& s = m_current.settings;
    for (const IntRow& r : kIntRows) {
        const std::int32_t v = s.*r.value;
        EffectPanel::showValue(paramRow(r.object), r.value == &SnowSettings::Saturation && v < 0 ? -v : v);
    }
    EffectPanel::showChecked(turnBox(), SnowSettings::flag(s.is_turn));
    EffectPanel::showChecked(fogBox(), SnowSettings::flag(s.fog_use));
    EffectPanel::showValue(seedBox(), s.seed2);
    EffectPanel::showValue(angleRow(), s.AngleNoise);
    selectMatchingPreset();
}

// ------------------------------------------------------------------ the record's rules

SnowParamsRecord Snow::presetOf(const SnowParamsRecord& r) const
{
    SnowParamsRecord row;
    row.settings = r.settings;
    return row;
}

SnowParamsRecord Snow::builtInRow(SnowParamsRecord& running, const Preset& record) const
{
    // The running values stay unclamped; the row is clamped.
    snowSettingsFromParamSet(running.settings, record);
    SnowParamsRecord row = presetOf(running);
    clampSnowSettings(row.settings);
    return row;
}

SnowParamsRecord Snow::olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const
{
    SnowParamsRecord row;
    row.settings = readSnowSettingsGroup(filterSettings(), presets.path() + QLatin1Char('/') + name);
    return row;
}

void Snow::readSettings(const QString& group)
{
    m_current.settings = readSnowSettingsGroup(filterSettings(), group);
}

void Snow::writeSettings(const QString& group) const
{
    writeSnowSettingsGroup(m_current.settings, filterSettings(), group);
}

void Snow::paramsReset(const QString& group)
{
    loadScatterBrush(m_brush, group);
    if (ScatterToolPage* page = scatterPage())
        page->showBrush(m_brush);
}

void Snow::paramsSaved(const QString& group)
{
    ScatterParamsChanged();
    saveScatterBrush(m_brush, group);
}

// ------------------------------------------------------------------ strokes

void Snow::OnStrokesChanged() { strokesRevised(m_revisionCounter); }

// ------------------------------------------------------------------ life cycle

void Snow::AttachView()
{
    ToolFilter::AttachView();
    WorkSpace* ws = workSpace();
    if (ws && ws->document())
        ParamsFromDocument(*ws->document());
}

void Snow::OnWorkSpaceChanges(std::uint32_t flags)
{
    if (PlacementOverlays::followsWorkSpaceChange(*this, flags))
        ToolFilter::OnWorkSpaceChanges(flags);
}

// ------------------------------------------------------------------ tools

void Snow::BuildToolPalette(ToolPaletteHost* palette)
{
    if (!palette)
        return;
    const ToolPaletteServices& services = ToolPaletteServices::current();
    // The brush goes in front of the framework's History Brush below.
    for (const PaletteTool& t : kPaletteTools)
        addPaletteTool(palette, t.id, t.penKind, &m_penTool, t.id != kScatterTool);
    ToolFilter::BuildToolPalette(palette);
    QAction* brush = toolActionById(kScatterTool);
    palette->insertToolAction(toolActionById(ToolId::HistoryBrush), brush);
    if (auto* w = qobject_cast<QWidget*>(palette->object()))
        for (QToolButton* b : w->findChildren<QToolButton*>())
            if (b->defaultAction() == brush)
                b->setMinimumSize(29, 29);
    if (services.registerShortcut)
        services.registerShortcut(brush, QStringLiteral("SnowBrush"), QKeySequence(Qt::Key_B));
}

void Snow::OnToolSelected(bool selected)
{
    const std::uint32_t tool = currentToolId();
    QTabWidget* t = tabs();
    if (selected && tool == kScatterTool) {
        m_penTool.setCursorMode(PenTool::ModeScatter);
        m_penTool.setCurrentPen(7);
        if (t) {
            t->setTabEnabled(TabScatter, true);
            t->setCurrentIndex(TabScatter);
        }
        ToolFilter::OnToolSelected(selected);
        return;
    }
    if (selected)
        selectShieldTool(tool);
    if (t) {
        if (t->currentIndex() == TabScatter)
            t->setCurrentIndex(TabSnow);
        t->setTabEnabled(TabScatter, false);
    }
    ToolFilter::OnToolSelected(selected);
}

// ------------------------------------------------------------------ files

bool Snow::SaveStrokes(const QString& path)
{
    const DataStorage::DataChannel* shield =
        shieldPyramid().levelCount() > 0 ? shieldPyramid().channel(Strokes::ShieldChannel) : nullptr;
    QWidget* parent = view() ? view()->widget() : nullptr;
    if (shieldEmpty(shield)) {
        FilterDialogs::current().critical(
            parent, StrokesFile::writeErrorTitle(),
            QCoreApplication::translate("DocumentFilters", "No shield strokes for saving"));
        return false;
    }
    QString detail;
    const bool ok = EffectPointFile::write(path, QString::fromLatin1(kShortName), nullptr, *shield, &detail);
    if (!ok)
        StrokesFile::reportWriteError(parent, path, detail);
    return ok;
}

bool Snow::LoadStrokes(const QString& path)
{
    DataStorage::DataPyramid& shield = shieldPyramid();
    const QSize size = shield.levelCount() > 0 ? shield.size() : QSize(0, 0);
    // The snow's file holds no points: only its shield image counts.
    EffectPointFile::ReadResult read =
        EffectPointFile::read(path, QString::fromLatin1(kShortName), size, nullptr, [] { return true; });
    EffectPointFile::requireStrokes(read);
    QWidget* parent = view() ? view()->widget() : nullptr;
    if (read.status != EffectPointFile::ReadStatus::Ok) {
        FilterDialogs::current().critical(parent, StrokesFile::writeErrorTitle(),
                                          EffectPointFile::failureText(path, read, EffectNameForType(read.type)));
        return false;
    }
    EffectPointFile::commitLoadedShield(*this, read.strokes);
    RequestDefferedUpdate();
    return true;
}

// ------------------------------------------------------------------ render

void Snow::Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                  DataStorage::PixelPlane& result)
{
    SnowParamsRecord& p = m_lastRun.job();
    m_driver.render(p, source, strokeMask, result, &progress);
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, wherever the render stopped (the mask copy, the core
    // or the blend): such a run never counts, and the next request runs
    // again.
    if (p.settings.cold_color_opacity == -1 || progress.isCanceled())
        m_lastRun.markUnfinished();
}

// ------------------------------------------------------------------ scatter brush

void Snow::OnNewPoint(NodeInfo& point)
{
    if (currentToolId() == kScatterTool) {
        // Each stroke takes its own copy of the brush as it begins.
        if (point.kind == NodeInfo::Begin)
            ScatterParamsChanged();
        m_scatter.OnNewPoint(point, m_brush);
    }
    ToolFilter::OnNewPoint(point);
}

void Snow::ScatterStroke(NodeInfo& from, NodeInfo& to)
{
    DataStorage::PixelPlane& result = penResult();
    DataStorage::RectSet changed;
    m_scatter.ScatterSegment(from, to, QSize(result.width(), result.height()), changed,
                             [this] { return isActive(); });
    if (changed.isEmpty())
        return;
    // Laid over the layer as the stroke began, so each segment shows at once.
    m_scatter.BlendResult(changed, penLayerSnapshot(), result, nullptr);
    for (const DataStorage::Rect& r : changed.rects)
        DataStorage::rectsAdd(penBatchRegion(), r);
}

void Snow::BlendResult(std::uint32_t outlineMode)
{
    // The brush's strokes are laid on segment by segment.
    if (outlineMode != PenTool::ModeScatter)
        ToolFilter::BlendResult(outlineMode);
}

} // namespace Zelto::Document::Filters
