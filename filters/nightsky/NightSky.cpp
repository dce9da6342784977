#include "filters/nightsky/NightSky.h"

#include "filters/tools/EffectPanel.h"
#include "filters/frame/EffectPresetRows.h"

#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <ctime>

namespace Zelto::Document::Filters {

namespace {

const char kToolContext[] = "Zelto::Document::Filters::NightSky";

// One parameter row of a page: object name, field, caption and hint keys.
struct SkyRow
{
    const char* object;
    int field;
    const char* caption;
    const char* tip;
};

// One kind of object: its switch, page, colour and seed widgets, and rows.
struct SkyGroup
{
    int useField;
    const char* useBox;
    const char* useCaption;
    const char* tab;
    const char* colourWidget;
    const char* colourLabel;
    const char* colourButton;
    int colourField;
    const char* colourTip;
    SkyRow rows[5];
    const char* frame;
    const char* seedButton;
    const char* seedBox;
    int seedField;
};

// In page order.
const SkyGroup kGroups[4] = {
    {NsUseStars, "vUseStars", "Stars", "tabStars", "widgetColor_2", "label4_2", "vStarColor", NsStarColor,
     "StarColor_HINT",
     {{"vStarColorDev", NsStarColorDev, "Color Deviation", "StarColorDeviation_HINT"},
      {"vStarSize", NsStarSize, "Size", "StarSize_HINT"},
      {"vStarDensity", NsStarDensity, "Density", "StarDensity_HINT"},
      {"vStarRayRadius", NsStarRayRadius, "Star Size Minimum", "StarRays_HINT"},
      {nullptr, -1, nullptr, nullptr}},
     "frame", "btnStarSeed", "vStarSeed", NsStarRndSeed},
    {NsUseMeteors, "vUseMeteors", "Meteors", "tabMeteors", "widgetColor_6", "label4_6", "vMeteorColor",
     NsMeteorColor, "MeteorColor_HINT",
     {{"vMeteorColorDev", NsMeteorColorDev, "Color Deviation", "MeteorColorDeviation_HINT"},
      {"vMeteorSize", NsMeteorSize, "Size", "MeteorSize_HINT"},
      {"vMeteorElongate", NsMeteorElongate, "Elongation", "MeteorElongation_HINT"},
      {"vMeteorDensity", NsMeteorDensity, "Density", "MeteorDensity_HINT"},
      {"vMeteorAngle", NsMeteorAngle, "Angle", "MeteorAngle_HINT"}},
     "frame_2", "btnMeteorSeed", "vMeteorSeed", NsMeteorRndSeed},
    {NsUseShoots, "vUseShoots", "Shoots", "tabShoots", "widgetColor_5", "label4_5", "vShootColor", NsShootColor,
     "ShootColor_HINT",
     {{"vShootColorDev", NsShootColorDev, "Color Deviation", "ShootColorDeviation_HINT"},
      {"vShootSize", NsShootSize, "Size", "ShootSize_HINT"},
      {"vShootElongate", NsShootElongate, "Elongation", "ShootElongation_HINT"},
      {"vShootDensity", NsShootDensity, "Density", "ShootDensity_HINT"},
      {"vShootAngle", NsShootAngle, "Angle", "ShootAngle_HINT"}},
     "frame_4", "btnShootSeed", "vShootSeed", NsShootRndSeed},
    {NsUseNebulas, "vUseNebulas", "Nebulas", "tabNebulas", "widgetColor_3", "label4_3", "vNebulaColor",
     NsNebulaColor, "NebulaColor_HINT",
     {{"vNebulaColorDev", NsNebulaColorDev, "Color Deviation", "NebulaColorDeviation_HINT"},
      {"vNebulaAmount", NsNebulaAmount, "Amount", "NebulaAmount_HINT"},
      {"vNebulaBright", NsNebulaBright, "Brightness", "NebulaBrightness_HINT"},
      {"vNebulaSpread", NsNebulaSpread, "Spread", "NebulaSpread_HINT"},
      {"vNebulaDeform", NsNebulaDeform, "Deform", "NebulaDeform_HINT"}},
     "frame_3", "btnNebulaSeed", "vNebulaSeed", NsNebulaRndSeed},
};
constexpr int kStarGroup = 0;

QString panelText(const char* key) { return QCoreApplication::translate(NightSky::effectSpec().context, key); }

// A panel colour as the record keeps it: 0 for transparent.
std::int32_t recordColour(const QColor& c)
{
    return c.alpha() == 0 ? 0 : std::int32_t(c.rgba());
}

using EffectPanel::child;

} // namespace

NightSky::NightSky(std::uint32_t layerId) : MaskEffect(layerId)
{
    setDuoMask(true);
    // Each effect object draws its own sequence of seeds.
    m_seedState = std::uint32_t(std::clock());
}

std::int32_t NightSky::nextSeed(std::uint32_t& state)
{
    state = state * 214013u + 2531011u;
    const int r = int((state >> 16) & 0x7FFFu);
    return std::int32_t(float(r) / 32767.f * 9999.f + 0.5f);
}

QString NightSky::toolIconName(int toolId) const
{
    if (toolId == 1)
        return QStringLiteral("tools/brush_star");
    if (toolId == 4)
        return QStringLiteral("tools/brush_galaxy");
    return MaskEffectShell::toolIconName(toolId);
}


// ------------------------------------------------------------------ panel

QWidget* NightSky::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    QWidget* form = EffectPanel::newForm(kShortName, 270, 262);
    auto* vbox = EffectPanel::column(form, "verticalLayout", 2, QMargins(0, 0, 0, 0));

    auto colourLine = [](QWidget* parent, const char* widget, const char* label, const char* button, int spacing) {
        auto* holder = EffectPanel::named<QWidget>(parent, widget);
        QHBoxLayout* line = EffectPanel::line(holder, nullptr, spacing, QMargins(0, 0, 0, 0));
        auto* l = EffectPanel::named<QLabel>(holder, label);
        GUI::colorButton* b = EffectPanel::newColourButton(holder, button);
        line->addWidget(l);
        line->addWidget(b);
        return std::make_pair(holder, b);
    };
    auto paramRow = [](QWidget* parent, const char* name, int field) {
        auto* row = EffectPanel::named<GUI::Param>(parent, name);
        const MaskEffectRow& r = kNightSkyRows[field];
        // The row of the trail size starts at 1 although the clamp lets 0 through.
        row->setRange(field == NsShootSize ? 1 : r.minimum, r.maximum);
        if (field == NsShootElongate || field == NsMeteorElongate)
            row->setSuffix(QStringLiteral("%"));
        return row;
    };

    auto* grid = EffectPanel::newLayout<QGridLayout>(nullptr, "gridLayout_2", 2, QMargins(4, 2, 4, 0));
    auto base = colourLine(form, "widgetColor", "label4", "vBaseColor", 4);
    base.second->setAlphaEnabled(false);
    grid->addWidget(base.first, 0, 0, 1, 2);
    auto* dimming = paramRow(form, "vBaseDimming", NsDimming);
    grid->addWidget(dimming, 1, 0, 1, 2);
    const char* boxes[4] = {"vUseStars", "vUseShoots", "vUseMeteors", "vUseNebulas"};
    for (int i = 0; i < 4; ++i) {
        auto* box = EffectPanel::named<QCheckBox>(form, boxes[i]);
        grid->addWidget(box, 2 + i / 2, i % 2);
        connect(box, &QCheckBox::clicked, this, &NightSky::OnBaseChanged);
    }
    vbox->addLayout(grid);
    connect(base.second, &GUI::colorButton::valueChanged, this, &NightSky::OnBaseChanged);
    connect(dimming, &GUI::Param::valueChanged, this, &NightSky::OnBaseChanged);

    QTabWidget* tabs = EffectPanel::addTabs(form, vbox);
    EffectPanel::styleTabs(tabs);
    for (int g = 0; g < 4; ++g) {
        const SkyGroup& group = kGroups[g];
        auto* page = EffectPanel::named<QWidget>(nullptr, group.tab);
        QVBoxLayout* layout = EffectPanel::column(page, nullptr, 2, QMargins(2, 2, 2, g == kStarGroup ? 0 : 2));
        auto colour = colourLine(page, group.colourWidget, group.colourLabel, group.colourButton, 2);
        colour.second->setAlphaEnabled(true);
        layout->addWidget(colour.first);
        connect(colour.second, &GUI::colorButton::valueChanged, this, [this, g] { groupChanged(g); });
        for (const SkyRow& r : group.rows) {
            if (!r.object)
                continue;
            if (r.field == NsStarRayRadius) {
                auto* rays = EffectPanel::named<QCheckBox>(page, "vStarUseRays");
                layout->addWidget(rays);
                connect(rays, &QCheckBox::clicked, this, &NightSky::OnStarChanged);
            }
            auto* row = paramRow(page, r.object, r.field);
            layout->addWidget(row);
            connect(row, &GUI::Param::valueChanged, this, [this, g] { groupChanged(g); });
        }
        auto* frame = EffectPanel::named<QWidget>(page, group.frame);
        QHBoxLayout* line = EffectPanel::line(frame, nullptr, 8, QMargins(0, 0, 0, 0));
        line->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto* button = EffectPanel::named<QPushButton>(frame, group.seedButton);
        auto* seed = EffectPanel::named<QSpinBox>(frame, group.seedBox);
        seed->setRange(0, 9999);
        line->addWidget(button);
        line->addWidget(seed);
        layout->addWidget(frame);
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        connect(button, &QPushButton::clicked, this, &NightSky::OnBtnRandomClicked);
        connect(seed, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, g] { groupChanged(g); });
        tabs->addTab(page, QString());
    }
    tabs->setCurrentIndex(0);
    m_panel = form;
    Retranslate();
    ParamsToWidgets();
    return form;
}

void NightSky::Retranslate()
{
    if (QWidget* panel = m_panel.data()) {
        const char* context = effectSpec().context;
        auto setTexts = [panel, context](const char* object, const char* caption, const char* tip) {
            EffectPanel::setTexts(child<QWidget>(panel, object), context, caption, tip);
        };
        setTexts("label4", "Base Color", nullptr);
        setTexts("widgetColor", nullptr, "BaseColor_HINT");
        setTexts("vBaseDimming", "Dimming", "BaseDimming_HINT");
        auto* tabs = child<QTabWidget>(panel, "tabWidget");
        for (int g = 0; g < 4; ++g) {
            const SkyGroup& group = kGroups[g];
            setTexts(group.useBox, group.useCaption, nullptr);
            if (tabs)
                tabs->setTabText(g, panelText(group.useCaption));
            setTexts(group.colourLabel, "Color", nullptr);
            setTexts(group.colourWidget, nullptr, group.colourTip);
            for (const SkyRow& r : group.rows)
                if (r.object)
                    setTexts(r.object, r.caption, r.tip);
            setTexts(group.seedButton, "Random Seed", nullptr);
            setTexts(group.frame, nullptr, "RANDOMSEED_PARAM_HINT");
        }
        setTexts("vStarUseRays", "Rays", "StarRays_HINT");
    }
    MaskToolFilter::Retranslate();
    const struct
    {
        std::uint32_t id;
        const char* text;
        const char* tip;
    } tools[] = {{1, "Star Zone Tool", "Star Zone Tool status tip"},
                 {4, "Nebula Zone Tool", "Nebula Zone Tool status tip"}};
    for (const auto& t : tools)
        EffectPanel::setActionTexts(toolActionById(t.id), kToolContext, t.text, t.tip);
}

void NightSky::showBase()
{
    QWidget* panel = m_panel.data();
    const std::int32_t* v = currentParams().values.data();
    EffectPanel::showColour(child<GUI::colorButton>(panel, "vBaseColor"), v[NsBaseColor]);
    EffectPanel::showValue(child<GUI::Param>(panel, "vBaseDimming"), v[NsDimming]);
    for (const SkyGroup& g : kGroups)
        EffectPanel::showChecked(child<QCheckBox>(panel, g.useBox), v[g.useField] != 0);
}

void NightSky::showGroup(int index)
{
    QWidget* panel = m_panel.data();
    const SkyGroup& g = kGroups[index];
    const std::int32_t* v = currentParams().values.data();
    EffectPanel::showChecked(child<QCheckBox>(panel, g.useBox), v[g.useField] != 0);
    EffectPanel::showColour(child<GUI::colorButton>(panel, g.colourButton), v[g.colourField]);
    for (const SkyRow& r : g.rows)
        if (r.object)
            EffectPanel::showValue(child<GUI::Param>(panel, r.object), v[r.field]);
    EffectPanel::showValue(child<QSpinBox>(panel, g.seedBox), v[g.seedField]);
    if (index == kStarGroup) {
        EffectPanel::showChecked(child<QCheckBox>(panel, "vStarUseRays"), v[NsStarUseRays] != 0);
        if (auto* p = child<GUI::Param>(panel, "vStarRayRadius"))
            p->setEnabled(v[NsStarUseRays] != 0);
    }
}

void NightSky::ParamsToWidgets()
{
    if (!m_panel)
        return;
    showBase();
    for (int g = 0; g < 4; ++g)
        showGroup(g);
    selectMatchingPreset();
}

void NightSky::OnBaseChanged()
{
    QWidget* panel = m_panel.data();
    if (!panel)
        return;
    MaskEffectParams& cur = currentParams();
    std::int32_t base = cur.values[NsBaseColor], dimming = cur.values[NsDimming];
    if (auto* b = child<GUI::colorButton>(panel, "vBaseColor"))
        base = recordColour(b->color());
    if (auto* p = child<GUI::Param>(panel, "vBaseDimming"))
        dimming = p->value();
    std::int32_t use[4];
    for (int g = 0; g < 4; ++g) {
        auto* box = child<QCheckBox>(panel, kGroups[g].useBox);
        use[g] = box ? std::int32_t(box->isChecked()) : cur.values[kGroups[g].useField];
    }
    if (!use[0] && !use[1] && !use[2] && !use[3]) {
        // One kind always stays on: the stars, unless they were just unchecked.
        if (cur.values[NsUseStars])
            use[3] = 1;
        else
            use[kStarGroup] = 1;
    }
    bool changed = base != cur.values[NsBaseColor] || dimming != cur.values[NsDimming];
    for (int g = 0; g < 4; ++g)
        changed = changed || use[g] != cur.values[kGroups[g].useField];
    if (changed) {
        cur.values[NsBaseColor] = base;
        cur.values[NsDimming] = dimming;
        for (int g = 0; g < 4; ++g)
            cur.values[kGroups[g].useField] = use[g];
    }
    showBase();
    if (changed)
        RequestDefferedUpdate();
    setPresetEdited();
}

void NightSky::OnStarChanged() { groupChanged(0); }
void NightSky::OnMeteorChanged() { groupChanged(1); }
void NightSky::OnShootChanged() { groupChanged(2); }
void NightSky::OnNebulaChanged() { groupChanged(3); }

void NightSky::groupChanged(int index)
{
    QWidget* panel = m_panel.data();
    if (!panel)
        return;
    const SkyGroup& g = kGroups[index];
    MaskEffectParams& cur = currentParams();
    QVector<std::int32_t> read = cur.values;
    if (auto* b = child<GUI::colorButton>(panel, g.colourButton))
        read[g.colourField] = recordColour(b->color());
    for (const SkyRow& r : g.rows)
        if (auto* p = r.object ? child<GUI::Param>(panel, r.object) : nullptr)
            read[r.field] = p->value();
    if (auto* s = child<QSpinBox>(panel, g.seedBox))
        read[g.seedField] = s->value();
    if (index == kStarGroup)
        if (auto* rays = child<QCheckBox>(panel, "vStarUseRays")) {
            read[NsStarUseRays] = rays->isChecked();
            if (auto* p = child<GUI::Param>(panel, "vStarRayRadius"))
                p->setEnabled(rays->isChecked());
        }
    bool changed = false;
    auto differs = [&](int field) { return read[field] != cur.values[field]; };
    changed = differs(g.colourField) || differs(g.seedField);
    for (const SkyRow& r : g.rows)
        if (r.object && r.field != NsStarRayRadius)
            changed = changed || differs(r.field);
    if (index == kStarGroup)
        changed = changed || differs(NsStarUseRays) || (cur.values[NsStarUseRays] && differs(NsStarRayRadius));
    if (!changed) {
        setPresetEdited();
        return;
    }
    cur.values = read;
    if (!cur.values[g.useField]) {
        // Touching a switched-off kind switches it on.
        cur.values[g.useField] = 1;
        showGroup(index);
    }
    RequestDefferedUpdate();
    setPresetEdited();
}

void NightSky::OnBtnRandomClicked()
{
    for (const SkyGroup& g : kGroups)
        if (sender() && sender()->objectName() == QLatin1String(g.seedButton))
            if (auto* s = child<QSpinBox>(m_panel.data(), g.seedBox))
                s->setValue(nextSeed(m_seedState));
}

} // namespace Zelto::Document::Filters
