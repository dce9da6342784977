// The lightning's panel: the form with its parameter rows, colour buttons,
// check boxes, seed and line-set controls, its texts, and showing the
// current values.

#include "filters/lightning/Lightning.h"

#include "filters/tools/EffectPanel.h"

#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Zelto::Document::Filters {

namespace {

const char kFormContext[] = "Lighting";

QString trLightning(const char* text)
{
    return QCoreApplication::translate(Lightning::kClassName, text);
}

// One parameter row of the form: object name, caption, tip, range, slot.
struct RowSpec
{
    const char* object;
    const char* caption;
    const char* tip;
    int minimum, maximum;
    void (Lightning::*slot)(int);
};

const RowSpec kRows[] = {
    {"vSize", "Thickness", "THICKNESS_PARAM_HINT", 1, 100, &Lightning::OnSizeChanged},
    {"vCurvature", "Curvature", "CURVATURE_PARAM_HINT", 0, 100, &Lightning::OnCurvatureChanged},
    {"vBranching", "Branching", "BRANCHING_PARAM_HINT", 1, 100, &Lightning::OnBranchingChanged},
    {"vBrCurvature", "Branch Curvature", "BRANCH_CURVATURE_PARAM_HINT", 0, 100, &Lightning::OnBrCurvatureChanged},
    {"vAttenuation", "Distribution", "DISTRIBUTION_PARAM_HINT", 1, 100, &Lightning::OnAttenuationChanged},
    {"vHalo", "Glow", "GLOW_PARAM_HINT", 0, 40, &Lightning::OnHaloChanged},
    {"vSigma", "Dispersal", "DISPERSAL_PARAM_HINT", 0, 40, &Lightning::OnSigmaChanged},
};

constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

GUI::colorButton* makeColorButton(QWidget* parent, const char* name, bool alpha)
{
    GUI::colorButton* button = EffectPanel::newColourButton(parent, name);
    // The glow colour may hold alpha 0: no colour of its own.
    button->setAlphaEnabled(alpha);
    return button;
}

int colourOf(const QColor& colour) { return int(colour.isValid() ? colour.rgba() : 0u); }

// Captions and tips of the frames and boxes besides the rows.
const EffectPanel::Text kWidgetTexts[] = {
    {"grpStrike", "Strike option", nullptr},
    {"grpBranch", "Branch option", nullptr},
    {"grpGlow", "Glow option", nullptr},
    {"strikeTypeFrame", nullptr, "LIGHTNING_COLOR_PARAM_HINT"},
    {"glowTypeFrame", nullptr, "GLOW_COLOR_PARAM_HINT"},
    {"frame", nullptr, "RANDOMSEED_PARAM_HINT"},
    {"frame_2", nullptr, "LINESET_PARAM_HINT"},
    {"labelColor", "Color", nullptr},
    {"labelGlowColor", "Color", nullptr},
    {"labelLineSet", "Line Set", nullptr},
    {"btnStrikeType", "Blending", "LIGHTNING_BLENDING_PARAM_HINT"},
    {"btnTypeColor", "Blending", "GLOW_BLENDING_PARAM_HINT"},
    {"btnRandom", "Random Seed", nullptr},
};

} // namespace

// --- Form ---

QWidget* Lightning::CreateParamsWidget()
{
    if (m_panel)
        return m_panel.data();
    auto* panel = new QWidget;
    m_panel = panel;
    m_form = Form();
    buildForm(panel);
    for (int i = 0; i < kRowCount; ++i) {
        m_form.rows[i]->setRange(kRows[i].minimum, kRows[i].maximum);
        connect(m_form.rows[i], &GUI::Param::finalizedValue, this, kRows[i].slot);
    }
    m_form.randomSeed->setRange(0, 9999);
    fillLineSetCombo();
    connect(m_form.color, &GUI::colorButton::valueChanged, this, &Lightning::OnColorChanged);
    connect(m_form.strikeType, &QCheckBox::toggled, this, &Lightning::OnStrikeTypeChanged);
    connect(m_form.glowType, &QCheckBox::toggled, this, &Lightning::OnGlowTypeChanged);
    connect(m_form.glowColor, &GUI::colorButton::valueChanged, this, &Lightning::OnGlowColorChanged);
    connect(m_form.randomSeed, QOverload<int>::of(&QSpinBox::valueChanged), this, &Lightning::OnRandomSeedChanged);
    connect(m_form.random, &QPushButton::clicked, this, &Lightning::OnBtnRandomClicked);
    retranslateForm();
    return panel;
}

void Lightning::buildForm(QWidget* panel)
{
    EffectPanel::shapeForm(panel, kFormContext, 200, 295);
    QVBoxLayout* outer = EffectPanel::column(panel, "vboxLayout", 2, QMargins(2, 2, 2, 2));
    auto makeRow = [&](int index, QWidget* parent, QVBoxLayout* layout) {
        m_form.rows[index] = EffectPanel::addParamRow(parent, layout, kRows[index].object);
    };
    auto group = [&](const char* name, bool flat, const char* layoutName) {
        auto* box = EffectPanel::named<QGroupBox>(panel, name);
        box->setFlat(flat);
        outer->addWidget(box);
        return std::make_pair(box, EffectPanel::column(box, layoutName, 1, QMargins(4, 0, 4, 2)));
    };
    // A group's colour line (label, spacer, colour button) and its Blending box.
    auto colourLine = [&](std::pair<QGroupBox*, QVBoxLayout*> in, const char* frameName, const char* layoutName,
                          const char* labelName, QPointer<QLabel>& label, const char* buttonName, bool alpha,
                          QPointer<GUI::colorButton>& button, const char* checkName) {
        auto* frame = EffectPanel::named<QFrame>(in.first, frameName);
        QHBoxLayout* h = EffectPanel::line(frame, layoutName, 2, QMargins(0, 0, 0, 0));
        label = EffectPanel::named<QLabel>(frame, labelName);
        h->addWidget(label);
        h->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        button = makeColorButton(frame, buttonName, alpha);
        h->addWidget(button);
        in.second->addWidget(frame);
        auto* check = EffectPanel::named<QCheckBox>(in.first, checkName);
        in.second->addWidget(check);
        return std::make_pair(frame, check);
    };

    auto strike = group("grpStrike", true, "verticalLayout_2");
    m_form.grpStrike = strike.first;
    makeRow(0, strike.first, strike.second);
    makeRow(1, strike.first, strike.second);
    const auto strikeLine = colourLine(strike, "strikeTypeFrame", "horizontalLayout1", "labelColor", m_form.labelColor,
                                       "vColor", false, m_form.color, "btnStrikeType");
    m_form.strikeFrame = strikeLine.first;
    m_form.strikeType = strikeLine.second;

    auto branch = group("grpBranch", false, "verticalLayout_3");
    m_form.grpBranch = branch.first;
    makeRow(2, branch.first, branch.second);
    makeRow(3, branch.first, branch.second);
    makeRow(4, branch.first, branch.second);

    auto glow = group("grpGlow", true, "verticalLayout");
    m_form.grpGlow = glow.first;
    makeRow(5, glow.first, glow.second);
    makeRow(6, glow.first, glow.second);
    const auto glowLine = colourLine(glow, "glowTypeFrame", "horizontalLayout_2", "labelGlowColor",
                                     m_form.labelGlowColor, "vGlowColor", true, m_form.glowColor, "btnTypeColor");
    m_form.glowFrame = glowLine.first;
    m_form.glowType = glowLine.second;

    auto* seed = EffectPanel::named<QFrame>(panel, "frame");
    m_form.seedFrame = seed;
    QHBoxLayout* seedLayout = EffectPanel::line(seed, "horizontalLayout", 8, QMargins(0, 2, 6, 2));
    seedLayout->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form.random = EffectPanel::named<QPushButton>(seed, "btnRandom");
    seedLayout->addWidget(m_form.random);
    m_form.randomSeed = EffectPanel::named<QSpinBox>(seed, "vRandomSeed");
    m_form.randomSeed->setMaximum(9999);
    seedLayout->addWidget(m_form.randomSeed);
    outer->addWidget(seed);

    auto* sets = EffectPanel::named<QFrame>(panel, "frame_2");
    m_form.lineSetFrame = sets;
    QHBoxLayout* setsLayout = EffectPanel::line(sets, "horizontalLayout_3", 4, QMargins(6, 0, 6, 0));
    m_form.labelLineSet = EffectPanel::named<QLabel>(sets, "labelLineSet");
    m_form.labelLineSet->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setsLayout->addWidget(m_form.labelLineSet);
    m_form.lineSet = EffectPanel::named<QComboBox>(sets, "vLineSet");
    m_form.lineSet->setIconSize(QSize(0, 0));
    setsLayout->addWidget(m_form.lineSet);
    outer->addWidget(sets);
}

void Lightning::fillLineSetCombo()
{
    QComboBox* combo = m_form.lineSet;
    combo->clear();
    combo->addItem(QIcon(), trLightning("Custom"), QStringLiteral("user"));
    for (int n = 1; n <= 10; ++n)
        combo->addItem(QIcon(), trLightning("ZELTO Example") + QLatin1Char(' ') + QString::number(n),
                       QStringLiteral("%1.xml").arg(n, 2, 10, QLatin1Char('0')));
    combo->addItem(QIcon(), trLightning("Clear All"), QStringLiteral("noline"));
    combo->setCurrentIndex(combo->count() - 1);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Lightning::OnLineSetChanged);
}

void Lightning::retranslateForm()
{
    for (int i = 0; i < kRowCount; ++i)
        EffectPanel::setTexts(m_form.rows[i], kFormContext, kRows[i].caption, kRows[i].tip);
    EffectPanel::setTableTexts(m_panel, kFormContext, kWidgetTexts);
    if (QComboBox* combo = m_form.lineSet) {
        for (int r = 0; r < combo->count(); ++r) {
            const QString data = combo->itemData(r).toString();
            if (data == QLatin1String("user"))
                combo->setItemText(r, trLightning("Custom"));
            else if (data == QLatin1String("noline"))
                combo->setItemText(r, trLightning("Clear All"));
            else if (data.endsWith(QLatin1String(".xml")))
                combo->setItemText(r, trLightning("ZELTO Example") + QLatin1Char(' ') +
                                          QString::number(data.left(data.size() - 4).toInt()));
        }
    }
}

void Lightning::Retranslate()
{
    if (m_panel)
        retranslateForm();
    EffectPanel::setActionTexts(directionAction(), Lightning::kClassName, "Lightning direction",
                                "Lightning direction status tip");
    EffectPanel::setActionTexts(eraserAction(), Lightning::kClassName, "Lightning eraser",
                                "Lightning eraser status tip");
    TrunkToolFilter::Retranslate();
}

GUI::Param* Lightning::paramRow(const char* objectName) const
{
    for (int i = 0; i < kRowCount; ++i)
        if (qstrcmp(kRows[i].object, objectName) == 0)
            return m_form.rows[i].data();
    return nullptr;
}

void Lightning::ParamsToWidgets()
{
    if (!m_panel)
        return;
    const std::int32_t values[] = {m_current.Size,        m_current.Curvature, m_current.Branching,
                                   m_current.BrCurvature, m_current.Attenuation, m_current.Halo,
                                   m_current.Sigma};
    for (int i = 0; i < kRowCount; ++i)
        EffectPanel::showValue(m_form.rows[i].data(), values[i]);
    EffectPanel::showColour(m_form.color, colourOf(m_current.Color));
    EffectPanel::showColour(m_form.glowColor, colourOf(m_current.GlowColor));
    EffectPanel::showChecked(m_form.strikeType.data(), !m_current.StrikeType);
    EffectPanel::showChecked(m_form.glowType.data(), !m_current.GlowType);
    EffectPanel::showValue(m_form.randomSeed.data(), m_current.RandomSeed);
    UpdateDecoration(false);
    selectMatchingPreset();
}

} // namespace Zelto::Document::Filters
