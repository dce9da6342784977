#include "filters/snow/ScatterToolPage.h"

#include "filters/tools/PenTypes.h"
#include "filters/snow/ScatterBrush.h"
#include "gui/AngleDial.h"
#include "gui/ColorButton.h"
#include "gui/ParamFrames.h"
#include "style/StyleTypes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using GUI::ZeltoParam;

namespace {

QString snowText(const char* text)
{
    return QCoreApplication::translate("Snow", text);
}

// The status tips of the page's widgets, by object name; the four levels'
// widgets follow in retranslate().
struct StatusTip
{
    const char* object;
    const char* tip;
};
const StatusTip kStatusTips[] = {
    {"widgetColor", "ToolBaseColor_HINT"},
    {"vToolScale", "ToolBaseSize_HINT"},
    {"vToolAngle", "ToolBaseRotate_HINT"},
    {"vToolIsIce", "ToolIceGroup_HINT"},
    {"vToolIceDensity", "ToolSkeletonIcing_HINT"},
    {"vToolIceSmooth", "Smoothing_ToolIce_HINT"},
    {"vBranchRandom", "ToolStructRandomize_HINT"},
    {"vBranchShift", "ToolBranchShift_HINT"},
    {"labelEdge", "ToolEdgeCheck_HINT"},
    {"labelTwig", "ToolTwigCheck_HINT"},
    {"label_3", "ToolTwigLength_HINT"},
    {"vBranchCount", "ToolBranchCount_HINT"},
    {"btnToolReset", "ToolStructReset_HINT"},
    {"vDisperColor", "ToolColorDeviate_HINT"},
    {"vDisperScale", "ToolSizeDeviate_HINT"},
    {"vDisperAngle", "ToolRotateDeviate_HINT"},
    {"vToolRndZProj", "Random Z-Projection_HINT"},
    {"vToolRndBlur", "Random Blur_HINT"},
    {"vToolRndAlpha", "Opacity Variation_HINT"},
};
const StatusTip kLevelStatusTips[] = {
    {"vIsEdge_", "ToolEdgeCheck_HINT"},
    {"vIsTwig_", "ToolTwigCheck_HINT"},
    {"vTwigLen_", "ToolTwigLength_HINT"},
    {"vTwigBox_", "ToolTwigLength_HINT"},
};

// The program's style answers this custom metric with the width of its
// colour buttons; foreign styles answer 0.
constexpr int kColorButtonWidthMetric = 24;

} // namespace

ZeltoParam* ScatterToolPage::paramRow(QWidget* parent, const char* name, const char* caption, ScatterRange range,
                                      const QString& units)
{
    auto* row = new ZeltoParam(parent);
    row->setObjectName(QLatin1String(name));
    m_texts.push_back([row, caption] { row->setText(snowText(caption)); });
    row->setRange(range.minimum, range.maximum);
    if (!units.isEmpty())
        row->setUnits(units);
    return row;
}

namespace {

void showValue(ZeltoParam* row, int value, ScatterRange range)
{
    const QSignalBlocker blocker(row);
    row->setIntValue(std::clamp(value, range.minimum, range.maximum));
}

template <class Box>
void showChecked(Box* box, bool on)
{
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

} // namespace

ScatterToolPage::ScatterToolPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabScatter"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabToolOption"));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setProperty("zeltoShape", Style::Shape::BorderNone);
    m_tabs->addTab(buildOptionPage(), QString());
    m_tabs->addTab(buildStructurePage(), QString());
    m_tabs->addTab(buildVariationsPage(), QString());
    m_tabs->setCurrentIndex(0);
    layout->addWidget(m_tabs);
    auto* resetRow = new QHBoxLayout;
    resetRow->setSpacing(2);
    resetRow->addStretch(1);
    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("btnToolReset"));
    resetRow->addWidget(m_reset);
    layout->addLayout(resetRow);
    layout->addStretch(1);
    m_texts.push_back([this] {
        m_tabs->setTabText(0, snowText("Option"));
        m_tabs->setTabText(1, snowText("Structure"));
        m_tabs->setTabText(2, snowText("Variations"));
        m_reset->setText(snowText("Tool Reset"));
    });
    retranslate();

    showBrush(ScatterBrush());

    auto changed = [this] { emit scatterParamsChanged(); };
    for (ZeltoParam* row : {m_scale, m_iceDensity, m_branchShift, m_disperColor, m_disperScale, m_disperAngle, m_zProj,
                            m_blur, m_alpha})
        connect(row, qOverload<int>(&ZeltoParam::valueChanged), this, changed);
    connect(m_angle, &GUI::ZeltoAngleParam::valueChanged, this, changed);
    connect(m_color, &GUI::colorButton::valueChanged, this, changed);
    connect(m_iceSmooth, &QCheckBox::clicked, this, changed);
    connect(m_random, &QCheckBox::clicked, this, [this] {
        applyEnablingRule();
        emit scatterParamsChanged();
    });
    connect(m_ice, &QGroupBox::clicked, this, [this] {
        applyEnablingRule();
        emit scatterParamsChanged();
    });
    for (int i = 0; i < 4; ++i) {
        connect(m_edge[i], &QCheckBox::clicked, this, &ScatterToolPage::onBoxClicked);
        connect(m_twig[i], &QCheckBox::clicked, this, &ScatterToolPage::onBoxClicked);
        connect(m_twigLength[i], &QSlider::valueChanged, m_twigBox[i], &QSpinBox::setValue);
        connect(m_twigBox[i], qOverload<int>(&QSpinBox::valueChanged), m_twigLength[i], &QSlider::setValue);
        connect(m_twigLength[i], &QSlider::valueChanged, this, changed);
    }
    connect(m_reset, &QPushButton::clicked, this, &ScatterToolPage::toolResetClicked);
}

QWidget* ScatterToolPage::buildOptionPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabOption"));
    auto* layout = new QVBoxLayout(page);
    auto* colourHolder = new QWidget(page);
    colourHolder->setObjectName(QStringLiteral("widgetColor"));
    auto* colourRow = new QHBoxLayout(colourHolder);
    colourRow->setContentsMargins(0, 0, 0, 0);
    auto* colourLabel = new QLabel(colourHolder);
    colourLabel->setObjectName(QStringLiteral("label4"));
    m_texts.push_back([colourLabel] { colourLabel->setText(snowText("Color")); });
    m_color = new GUI::colorButton(colourHolder);
    m_color->setObjectName(QStringLiteral("vToolColor"));
    m_color->setMinimumSize(48, 24);
    m_color->setFocusPolicy(Qt::StrongFocus);
    // A skin with wide colour buttons gets its width; a narrow answer keeps
    // the designed minimum.
    const int colourWidth = m_color->style()->pixelMetric(Style::customMetric(kColorButtonWidthMetric), nullptr,
                                                          m_color);
    if (colourWidth >= 51)
        m_color->setFixedWidth(colourWidth);
    colourLabel->setBuddy(m_color);
    colourRow->addWidget(colourLabel);
    colourRow->addStretch(1);
    colourRow->addWidget(m_color);
    layout->addWidget(colourHolder);
    m_scale = paramRow(page, "vToolScale", "Size", kToolScaleRange);
    layout->addWidget(m_scale);
    m_angle = new GUI::ZeltoAngleParam(page);
    m_angle->setObjectName(QStringLiteral("vToolAngle"));
    m_texts.push_back([this] { m_angle->setText(snowText("Rotation")); });
    m_angle->setHalfCircle(true);
    m_angle->setMinimum(kToolAngleRange.minimum);
    layout->addWidget(m_angle);
    m_ice = new QGroupBox(page);
    m_ice->setObjectName(QStringLiteral("vToolIsIce"));
    m_ice->setFlat(true);
    m_ice->setCheckable(true);
    auto* iceLayout = new QVBoxLayout(m_ice);
    m_iceDensity = paramRow(m_ice, "vToolIceDensity", "Skeleton Icing", kIceDensityRange);
    m_iceSmooth = new QCheckBox(m_ice);
    m_texts.push_back([this] {
        m_ice->setTitle(snowText("As Ice"));
        m_iceSmooth->setText(snowText("Smoothing"));
    });
    m_iceSmooth->setObjectName(QStringLiteral("vToolIceSmooth"));
    iceLayout->addWidget(m_iceDensity);
    iceLayout->addWidget(m_iceSmooth);
    layout->addWidget(m_ice);
    layout->addStretch(1);
    return page;
}

QWidget* ScatterToolPage::buildStructurePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabStruct"));
    auto* layout = new QVBoxLayout(page);
    m_random = new QCheckBox(page);
    m_texts.push_back([this] { m_random->setText(snowText("Randomize")); });
    m_random->setObjectName(QStringLiteral("vBranchRandom"));
    layout->addWidget(m_random);
    m_branchShift = paramRow(page, "vBranchShift", "Branch Shift", kBranchShiftRange);
    layout->addWidget(m_branchShift);
    m_grid = new QWidget(page);
    m_grid->setObjectName(QStringLiteral("widgetStruct"));
    auto* grid = new QGridLayout(m_grid);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    // The edge and twig columns are headed by pictograms (the effect loads
    // them for the style's palette), named by their tool tips.
    auto* edgeLabel = new QLabel(m_grid);
    edgeLabel->setObjectName(QStringLiteral("labelEdge"));
    edgeLabel->setScaledContents(true);
    edgeLabel->setFixedSize(16, 18);
    auto* twigLabel = new QLabel(m_grid);
    twigLabel->setObjectName(QStringLiteral("labelTwig"));
    twigLabel->setScaledContents(true);
    twigLabel->setFixedSize(16, 16);
    auto* lengthLabel = new QLabel(m_grid);
    lengthLabel->setObjectName(QStringLiteral("label_3"));
    lengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lengthLabel->setIndent(4);
    grid->addWidget(edgeLabel, 0, 1);
    grid->addWidget(twigLabel, 0, 2);
    grid->addWidget(lengthLabel, 0, 3, 1, 2);
    // The brush always draws its levels from the four rows; the level count
    // is not a choice, so its slider stays hidden.
    auto* levelCount = new QSlider(Qt::Vertical, m_grid);
    levelCount->setObjectName(QStringLiteral("vBranchCount"));
    levelCount->setRange(1, 4);
    levelCount->setValue(2);
    levelCount->setInvertedAppearance(true);
    levelCount->hide();
    grid->addWidget(levelCount, 1, 0, 4, 1);
    m_texts.push_back([edgeLabel, twigLabel, lengthLabel, levelCount] {
        edgeLabel->setToolTip(snowText(QT_TRANSLATE_NOOP("Snow", "Edge")));
        twigLabel->setToolTip(snowText(QT_TRANSLATE_NOOP("Snow", "Twig")));
        lengthLabel->setText(snowText(QT_TRANSLATE_NOOP("Snow", "Twig Length")));
        levelCount->setToolTip(snowText(QT_TRANSLATE_NOOP("Snow", "Branch Count")));
    });
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        m_edge[i] = new QCheckBox(m_grid);
        m_edge[i]->setObjectName(QStringLiteral("vIsEdge_") + n);
        m_twig[i] = new QCheckBox(m_grid);
        m_twig[i]->setObjectName(QStringLiteral("vIsTwig_") + n);
        m_twigLength[i] = new QSlider(Qt::Horizontal, m_grid);
        m_twigLength[i]->setObjectName(QStringLiteral("vTwigLen_") + n);
        m_twigLength[i]->setRange(kTwigLengthRange.minimum, kTwigLengthRange.maximum);
        m_twigLength[i]->setFocusPolicy(Qt::NoFocus);
        m_twigBox[i] = new QSpinBox(m_grid);
        m_twigBox[i]->setObjectName(QStringLiteral("vTwigBox_") + n);
        m_twigBox[i]->setRange(kTwigLengthRange.minimum, kTwigLengthRange.maximum);
        grid->addWidget(m_edge[i], i + 1, 1, Qt::AlignHCenter);
        grid->addWidget(m_twig[i], i + 1, 2, Qt::AlignHCenter);
        grid->addWidget(m_twigLength[i], i + 1, 3);
        grid->addWidget(m_twigBox[i], i + 1, 4);
    }
    layout->addWidget(m_grid);
    layout->addStretch(1);
    return page;
}

QWidget* ScatterToolPage::buildVariationsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabVariation"));
    auto* layout = new QVBoxLayout(page);
    const QString degrees = QString(QChar(0x00B0));
    m_disperColor = paramRow(page, "vDisperColor", "Color Deviation", kDisperColorRange);
    m_disperScale = paramRow(page, "vDisperScale", "Size Deviation", kDisperScaleRange, QStringLiteral("px"));
    m_disperAngle = paramRow(page, "vDisperAngle", "Rotate Deviation", kDisperAngleRange, degrees);
    m_zProj = paramRow(page, "vToolRndZProj", "Random Z-Projection", kRandomZProjRange, degrees);
    m_blur = paramRow(page, "vToolRndBlur", "Random Blur", kRandomBlurRange, QStringLiteral("%"));
    m_alpha = paramRow(page, "vToolRndAlpha", "Opacity Variation", kRandomAlphaRange, QStringLiteral("%"));
    for (QWidget* row : {m_disperColor, m_disperScale, m_disperAngle, m_zProj, m_blur, m_alpha})
        layout->addWidget(row);
    layout->addStretch(1);
    return page;
}

void ScatterToolPage::retranslate()
{
    for (const auto& setText : m_texts)
        setText();
    for (const StatusTip& t : kStatusTips)
        if (auto* w = findChild<QWidget*>(QLatin1String(t.object)))
            w->setStatusTip(snowText(t.tip));
    for (int level = 1; level <= 4; ++level)
        for (const StatusTip& t : kLevelStatusTips)
            if (auto* w = findChild<QWidget*>(QLatin1String(t.object) + QString::number(level)))
                w->setStatusTip(snowText(t.tip));
}

void ScatterToolPage::showBrush(const ScatterBrush& source)
{
    const ScatterBrush b = source.inRanges();
    showChecked(m_random, b.branchRandom);
    showValue(m_branchShift, fractionToPercent(b.structure.branchShift), kBranchShiftRange);
    for (int i = 0; i < 4; ++i) {
        showChecked(m_edge[i], b.structure.levels[i].edge);
        showChecked(m_twig[i], b.structure.levels[i].twig);
    }
    // The sliders first, then each spin box from its slider.
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(m_twigLength[i]);
        m_twigLength[i]->setValue(fractionToPercent(b.structure.levels[i].twigLength));
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(m_twigBox[i]);
        m_twigBox[i]->setValue(m_twigLength[i]->value());
    }
    {
        const QSignalBlocker blocker(m_color);
        m_color->setQColor(b.toolColor);
    }
    showValue(m_scale, b.toolScale, kToolScaleRange);
    {
        const QSignalBlocker blocker(m_angle);
        m_angle->setValue(b.toolAngle);
    }
    showChecked(m_ice, b.toolIsIce);
    showValue(m_iceDensity, b.toolIceDensity, kIceDensityRange);
    showChecked(m_iceSmooth, b.toolIceSmooth);
    showValue(m_disperColor, b.disperColor, kDisperColorRange);
    showValue(m_disperScale, b.disperScale, kDisperScaleRange);
    showValue(m_disperAngle, b.disperAngle, kDisperAngleRange);
    showValue(m_zProj, b.randomZProj, kRandomZProjRange);
    showValue(m_blur, b.randomBlur, kRandomBlurRange);
    showValue(m_alpha, b.randomAlpha, kRandomAlphaRange);
    applyEnablingRule();
}

void ScatterToolPage::readBrush(ScatterBrush& b, int penSize, int penPressure, int penOpacity) const
{
    b.takePen(penSize, penPressure, penOpacity);
    b.branchRandom = m_random->isChecked();
    b.structure.branchShift = float(m_branchShift->intValue()) / 100.0f;
    for (int i = 0; i < 4; ++i) {
        b.structure.levels[i].edge = m_edge[i]->isChecked();
        b.structure.levels[i].twig = m_twig[i]->isChecked();
        b.structure.levels[i].twigLength = float(m_twigLength[i]->value()) / 100.0f;
    }
    b.toolColor = m_color->color();
    b.disperColor = m_disperColor->intValue();
    b.toolScale = m_scale->intValue();
    b.toolAngle = m_angle->value();
    b.disperScale = m_disperScale->intValue();
    b.disperAngle = m_disperAngle->intValue();
    b.randomZProj = m_zProj->intValue();
    b.randomBlur = m_blur->intValue();
    b.randomAlpha = m_alpha->intValue();
    b.toolIsIce = m_ice->isChecked();
    b.toolIceDensity = m_iceDensity->intValue();
    b.toolIceSmooth = m_iceSmooth->isChecked();
}

void ScatterToolPage::resetTool(ScatterBrush& brush, PenEditor* pen)
{
    brush.reset();
    showBrush(brush);
    if (!pen)
        return;
    pen->setPenSize(kScatterPenSlot, int(std::floor(2.0 * double(brush.scatterRadius) + 0.5)));
    pen->setPressure(kScatterPenSlot, fractionToPercent(brush.scatterDensity));
    pen->setOpacity(kScatterPenSlot, fractionToPercent(brush.toolOpacity));
}

void ScatterToolPage::applyEnablingRule()
{
    if (m_random->isChecked()) {
        m_grid->setEnabled(false);
        return;
    }
    m_grid->setEnabled(true);
    for (int i = 0; i < 4; ++i) {
        const bool on = m_twig[i]->isChecked();
        m_twigLength[i]->setEnabled(on);
        m_twigBox[i]->setEnabled(on);
    }
}

void ScatterToolPage::keepOneBranchElement(QAbstractButton* box, bool set)
{
    bool twigBox = false;
    for (QCheckBox* t : m_twig)
        twigBox = twigBox || box == t;
    if (!set) {
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || m_edge[i]->isChecked() || m_twig[i]->isChecked();
        if (!any) {
            if (box != m_twig[0]) {
                showChecked(m_twig[0], true);
                applyEnablingRule();
                return;
            }
            showChecked(m_edge[0], true);
        }
    }
    if (twigBox)
        applyEnablingRule();
}

void ScatterToolPage::onBoxClicked(bool set)
{
    keepOneBranchElement(qobject_cast<QAbstractButton*>(sender()), set);
    emit scatterParamsChanged();
}

} // namespace Zelto::Document::Filters
