#include "ShapesLayerUI.h"

#include "datastorage/Rect.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/AngleDial.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/GradientEdit.h"
#include "gui/GuiStyle.h"
#include "gui/Param.h"
#include "gui/ParamScales.h"
#include "gui/RecentColors.h"
#include "gui/SpinBoxes.h"
#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>

namespace Zelto {
namespace Document {

using DataStorage::ColorExchange;

namespace {

constexpr std::uint32_t PanelTransaction = 18;
constexpr std::uint32_t TransparencyBit = 0x2000;
constexpr std::uint32_t ContentChanged = 0x40;
constexpr int FillTab = 0;
constexpr int StrokeTab = 1;
enum FillMode { FillNone = 0, FillColor = 1, FillGradient = 2 };

const char* const kKindIcons[] = {
    "DocumentFilters/Gradient/gradient_linear",    "DocumentFilters/Gradient/gradient_radial",
    "DocumentFilters/Gradient/gradient_angle",     "DocumentFilters/Gradient/gradient_reflected",
    "DocumentFilters/Gradient/gradient_diamond",
};
const char* const kPenStyleIcons[] = {
    "DocumentFilters/stroke_line",     "DocumentFilters/stroke_dash",          "DocumentFilters/stroke_dot",
    "DocumentFilters/stroke_dash_dot", "DocumentFilters/stroke_dash_dot_dot",
};
const char* const kCapIcons[] = {"DocumentFilters/flat_cap", "DocumentFilters/square_cap",
                                 "DocumentFilters/round_cap"};
const char* const kJoinIcons[] = {"DocumentFilters/miter_join", "DocumentFilters/bevel_join",
                                  "DocumentFilters/round_join"};
// The value each menu item stands for (Qt's pen styles, caps and joins).
const int kKindValues[] = {0, 1, 2, 3, 4};
const int kPenStyleValues[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
const int kCapValues[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
const int kJoinValues[] = {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin};

} // namespace

const ShapesLayerUI::Choice ShapesLayerUI::kKindChoice{kKindIcons, kKindValues, 5};
const ShapesLayerUI::Choice ShapesLayerUI::kPenStyleChoice{kPenStyleIcons, kPenStyleValues, 5};
const ShapesLayerUI::Choice ShapesLayerUI::kCapChoice{kCapIcons, kCapValues, 3};
const ShapesLayerUI::Choice ShapesLayerUI::kJoinChoice{kJoinIcons, kJoinValues, 3};

namespace {

QString text(const char* source) { return QCoreApplication::translate("ShapesLayerUIClass", source); }

QIcon icon(const char* name) { return GUI::styleIcon(QString::fromLatin1(name)); }

// The skins draw a widget by its shape; a button shows its icon at the
// icon's own size.
void setShape(QWidget* widget, const char* shape)
{
    widget->setProperty("zeltoShape", QString::fromLatin1(shape));
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && !button->icon().isNull())
        button->setIconSize(button->icon().actualSize(QSize(512, 512)));
}

void setButtonIcon(QToolButton* button, const char* name)
{
    button->setIcon(icon(name));
    setShape(button, "ToolButton");
}

QToolButton* modeButton(QWidget* parent, const char* name, const char* iconName, QSize minimum)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setMinimumSize(minimum);
    setButtonIcon(button, iconName);
    return button;
}

QToolButton* menuButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(30, 30);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(GUI::isModernSkin() ? QFrame::Plain : QFrame::Sunken);
    return line;
}

GUI::Param* shapeParam(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* row = new GUI::Param(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setRange(minimum, maximum);
    row->setProperty("newShapeParam", true);
    return row;
}

QHBoxLayout* defaultsRow(QPushButton* button)
{
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(button);
    return row;
}

// Stores a value and tells whether it changed.
template <class T, class V>
bool store(T& field, V value)
{
    if (field == T(value))
        return false;
    field = T(value);
    return true;
}

// Sets a widget without it reporting the change.
template <class W, class F>
void quietly(W* widget, F set)
{
    const bool was = widget->blockSignals(true);
    set(widget);
    widget->blockSignals(was);
}

} // namespace

void registerShapesPanel()
{
    ShapesLayer::setAutomationUIFactory([](ShapesLayer* layer) -> BaseAutomationUI* { return new ShapesLayerUI(layer); });
}

// ---------------------------------------------------------------------------

void ShapesLayerUIClass::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ShapesLayerUIClass"));
    panel->resize(232, 335);
    panel->setMinimumWidth(232);
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 1, 1);
    tbFillMode = new QTabWidget(panel);
    tbFillMode->setObjectName(QStringLiteral("tbFillMode"));
    tbFillMode->setMinimumWidth(230);
    tbFillMode->setFocusPolicy(Qt::NoFocus);
    tbFillMode->setUsesScrollButtons(false);
    tbFillMode->setProperty("offsetLeftTabBorder", true);
    tbFillMode->setTabShape(GUI::isModernSkin() ? QTabWidget::Rounded : QTabWidget::Triangular);
    column->addWidget(tbFillMode);

    buildFillPage();
    buildStrokePage();

    QWidget* order[] = {tbFillMode,         rbBgrNone,       rbBgrSolidColor, rbBgrGradient,     btnBgrReverse,
                        btnBgrGradientType, chBgrDither,     chBgrLayerAlign, vBgrGradientScale, btnDefaultsBgr,
                        rbPenSolidColor,    btnPenCapStyle,  btnPenJoinStyle, btnPenStyle,       rbPenNone,
                        btnDefaultsPen};
    for (std::size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    tbFillMode->setCurrentIndex(FillTab);
    retranslateUi(panel);
}

void ShapesLayerUIClass::buildFillPage()
{
    Bgr = new QWidget;
    Bgr->setObjectName(QStringLiteral("Bgr"));
    auto* fill = new QVBoxLayout(Bgr);
    auto* top = new QGridLayout;
    top->setSpacing(6);
    top->setVerticalSpacing(4);
    rbBgrNone = modeButton(Bgr, "rbBgrNone", "DocumentFilters/select_no_color_mode", QSize(30, 30));
    rbBgrSolidColor = modeButton(Bgr, "rbBgrSolidColor", "DocumentFilters/select_solid_mode", QSize(30, 30));
    rbBgrGradient = modeButton(Bgr, "rbBgrGradient", "DocumentFilters/select_gradient_mode", QSize(30, 30));
    top->addWidget(rbBgrNone, 0, 0);
    top->addWidget(rbBgrSolidColor, 1, 0);
    top->addWidget(rbBgrGradient, 2, 0);
    bgrColorPalette = new GUI::ColorPalette(Bgr);
    bgrColorPalette->setObjectName(QStringLiteral("bgrColorPalette"));
    bgrColorPalette->setMinimumHeight(60);
    top->addWidget(bgrColorPalette, 0, 1, 2, 2);
    bnBgrSolidColor = new GUI::ColorWidget(Bgr);
    bnBgrSolidColor->setObjectName(QStringLiteral("bnBgrSolidColor"));
    bnBgrSolidColor->setMinimumSize(40, 26);
    bnBgrSolidColor->clickMode = GUI::DialogOnClick;
    bnBgrSolidColor->clearable = false;
    top->addWidget(bnBgrSolidColor, 2, 1);
    bgrRecentColors = new GUI::RecentColors(Bgr);
    bgrRecentColors->setObjectName(QStringLiteral("bgrRecentColors"));
    bgrRecentColors->setMinimumHeight(15);
    top->addWidget(bgrRecentColors, 2, 2);
    fill->addLayout(top);

    bgrGradientEdit = new GUI::GradientEdit(Bgr);
    bgrGradientEdit->setObjectName(QStringLiteral("bgrGradientEdit"));
    bgrGradientEdit->setMinimumHeight(24);
    fill->addWidget(bgrGradientEdit);

    auto* kindRow = new QHBoxLayout;
    btnBgrReverse = new QToolButton(Bgr);
    btnBgrReverse->setObjectName(QStringLiteral("btnBgrReverse"));
    btnBgrReverse->setCheckable(true);
    btnBgrReverse->setFixedSize(30, 30);
    setButtonIcon(btnBgrReverse, "DocumentFilters/Gradient/reverse_gradient");
    kindRow->addWidget(btnBgrReverse);
    btnBgrGradientType = menuButton(Bgr, "btnBgrGradientType");
    btnBgrGradientType->setFocusPolicy(Qt::TabFocus);
    btnBgrGradientType->setFixedSize(30, 30);
    kindRow->addWidget(btnBgrGradientType);
    auto* checks = new QVBoxLayout;
    chBgrDither = new QCheckBox(Bgr);
    chBgrDither->setObjectName(QStringLiteral("chBgrDither"));
    chBgrLayerAlign = new QCheckBox(Bgr);
    chBgrLayerAlign->setObjectName(QStringLiteral("chBgrLayerAlign"));
    checks->addWidget(chBgrDither);
    checks->addWidget(chBgrLayerAlign);
    kindRow->addLayout(checks);
    fill->addLayout(kindRow);

    auto* scaleRow = new QHBoxLayout;
    sBgrGradientScale = new QLabel(Bgr);
    sBgrGradientScale->setObjectName(QStringLiteral("sBgrGradientScale"));
    sBgrGradientScale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scaleRow->addWidget(sBgrGradientScale);
    scaleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vBgrGradientScale = new GUI::ZeltoSpinBox(Bgr);
    vBgrGradientScale->setObjectName(QStringLiteral("vBgrGradientScale"));
    vBgrGradientScale->setMinimumWidth(49);
    vBgrGradientScale->setRange(10, 150);
    vBgrGradientScale->setSuffix(QStringLiteral("%"));
    scaleRow->addWidget(vBgrGradientScale);
    fill->addLayout(scaleRow);

    vBgrGradientRotate = new GUI::ZeltoAngleParam(Bgr);
    vBgrGradientRotate->setObjectName(QStringLiteral("vBgrGradientRotate"));
    vBgrGradientRotate->setClockwise(false);
    fill->addWidget(vBgrGradientRotate);
    vBgrOpacity = shapeParam(Bgr, "vBgrOpacity", 0, 100);
    fill->addWidget(vBgrOpacity);
    fill->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Expanding));
    vBgrSmooth = shapeParam(Bgr, "vBgrSmooth", 0, 100);
    fill->addWidget(vBgrSmooth);
    line = separator(Bgr, "line");
    fill->addWidget(line);
    btnDefaultsBgr = new QPushButton(Bgr);
    btnDefaultsBgr->setObjectName(QStringLiteral("btnDefaultsBgr"));
    fill->addLayout(defaultsRow(btnDefaultsBgr));
    tbFillMode->addTab(Bgr, QString());
}

void ShapesLayerUIClass::buildStrokePage()
{
    Pen = new QWidget;
    Pen->setObjectName(QStringLiteral("Pen"));
    auto* stroke = new QVBoxLayout(Pen);
    auto* penTop = new QGridLayout;
    penTop->setSpacing(6);
    penTop->setVerticalSpacing(4);
    rbPenNone = modeButton(Pen, "rbPenNone", "DocumentFilters/select_no_color_mode", QSize(30, 30));
    rbPenSolidColor = modeButton(Pen, "rbPenSolidColor", "DocumentFilters/select_solid_mode", QSize(30, 30));
    rbPenNone->setFocusPolicy(Qt::NoFocus);
    rbPenSolidColor->setFocusPolicy(Qt::NoFocus);
    penTop->addWidget(rbPenNone, 0, 0);
    penTop->addWidget(rbPenSolidColor, 1, 0);
    penColorPalette = new GUI::ColorPalette(Pen);
    penColorPalette->setObjectName(QStringLiteral("penColorPalette"));
    penColorPalette->setMinimumHeight(60);
    penTop->addWidget(penColorPalette, 0, 1, 2, 1);
    auto* chipRow = new QHBoxLayout;
    bnPenSolidColor = new GUI::ColorWidget(Pen);
    bnPenSolidColor->setObjectName(QStringLiteral("bnPenSolidColor"));
    bnPenSolidColor->setMinimumSize(40, 26);
    bnPenSolidColor->clickMode = GUI::DialogOnClick;
    bnPenSolidColor->clearable = false;
    chipRow->addWidget(bnPenSolidColor);
    penRecentColors = new GUI::RecentColors(Pen);
    penRecentColors->setObjectName(QStringLiteral("penRecentColors"));
    penRecentColors->setMinimumHeight(15);
    chipRow->addWidget(penRecentColors);
    penTop->addLayout(chipRow, 2, 1);
    stroke->addLayout(penTop);
    vPenWidth = shapeParam(Pen, "vPenWidth", 1, 1000);
    stroke->addWidget(vPenWidth);
    auto* penRow = new QHBoxLayout;
    btnPenCapStyle = menuButton(Pen, "btnPenCapStyle");
    btnPenJoinStyle = menuButton(Pen, "btnPenJoinStyle");
    btnPenStyle = menuButton(Pen, "btnPenStyle");
    btnPenCapStyle->setFixedSize(30, 30);
    btnPenJoinStyle->setFixedSize(30, 30);
    penRow->addWidget(btnPenCapStyle);
    penRow->addWidget(btnPenJoinStyle);
    penRow->addWidget(btnPenStyle);
    penRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    stroke->addLayout(penRow);
    stroke->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    line_2 = separator(Pen, "line_2");
    stroke->addWidget(line_2);
    btnDefaultsPen = new QPushButton(Pen);
    btnDefaultsPen->setObjectName(QStringLiteral("btnDefaultsPen"));
    btnDefaultsPen->setFocusPolicy(Qt::NoFocus);
    stroke->addLayout(defaultsRow(btnDefaultsPen));
    tbFillMode->addTab(Pen, QString());
}

void ShapesLayerUIClass::retranslateUi(QWidget*)
{
    tbFillMode->setTabText(tbFillMode->indexOf(Bgr), text("Shape Fill"));
    tbFillMode->setTabText(tbFillMode->indexOf(Pen), text("Stroke Color"));
    for (QToolButton* b : {rbBgrNone, rbBgrSolidColor, rbBgrGradient, btnBgrReverse, btnBgrGradientType, rbPenNone,
                           rbPenSolidColor, btnPenCapStyle, btnPenJoinStyle, btnPenStyle})
        b->setText(QString());
    for (GUI::ColorWidget* chip : {bnBgrSolidColor, bnPenSolidColor}) {
        chip->setToolTip(text("Font Color"));
        chip->setStatusTip(text("ComponentCurrentColor_HINT"));
    }
    chBgrDither->setText(text("Dither"));
    chBgrLayerAlign->setText(text("Align with Layer"));
    sBgrGradientScale->setText(text("Scale"));
    vBgrGradientScale->setToolTip(text("Intend First Line"));
    vBgrGradientRotate->setText(text("Angle"));
    vBgrGradientRotate->setStatusTip(text("MotionAngle_HINT"));
    vBgrOpacity->setText(text("Opacity"));
    vBgrSmooth->setText(text("Smooth"));
    vPenWidth->setText(text("Width"));
    btnDefaultsBgr->setText(text("Defaults"));
    btnDefaultsPen->setText(text("Defaults"));
}

// ---------------------------------------------------------------------------

ShapesLayerUI::ShapesLayerUI(ShapesLayer* layer)
    : BaseAutomationUI(nullptr), m_ui(new ShapesLayerUIClass()), m_layer(layer)
{
    if (auto* app = qobject_cast<ZeltoApplication*>(QCoreApplication::instance()))
        m_languageConnection = connect(app, &ZeltoApplication::languageChanged, this, &ShapesLayerUI::Retranslate);
}

ShapesLayerUI::~ShapesLayerUI() { disconnect(m_languageConnection); }

void ShapesLayerUI::showChoice(const Choice& choice, QToolButton* owner, int value)
{
    for (int i = 0; i < choice.count; ++i)
        if (choice.values[i] == value)
            owner->setIcon(icon(choice.icons[i]));
}

QMenu* ShapesLayerUI::buildChoiceMenu(QToolButton* owner, const Choice& choice, void (ShapesLayerUI::*slot)())
{
    auto* menu = new QMenu(this);
    menu->setProperty("zeltoShape", QStringLiteral("IconMenu"));
    auto* holder = new QWidget(menu);
    auto* items = new QVBoxLayout(holder);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(2);
    for (int i = 0; i < choice.count; ++i) {
        auto* item = new QToolButton(holder);
        item->setMinimumSize(26, 26);
        item->setProperty("type", i);
        item->setIcon(icon(choice.icons[i]));
        setShape(item, "ToolType");
        items->addWidget(item);
        connect(item, &QToolButton::clicked, this, slot);
        connect(item, &QToolButton::clicked, menu, &QMenu::hide);
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(holder);
    menu->addAction(action);
    owner->setMenu(menu);
    owner->setPopupMode(QToolButton::InstantPopup);
    setShape(owner, "ToolButton");
    return menu;
}

void ShapesLayerUI::connectForm()
{
    ShapesLayerUIClass& ui = *m_ui;
    for (QToolButton* b : {ui.rbBgrNone, ui.rbBgrSolidColor, ui.rbBgrGradient, ui.rbPenNone, ui.rbPenSolidColor})
        connect(b, &QToolButton::clicked, this, &ShapesLayerUI::OnFillModeClicked);
    connect(ui.btnDefaultsBgr, &QPushButton::clicked, this, &ShapesLayerUI::OnBgrDefaults);
    connect(ui.btnDefaultsPen, &QPushButton::clicked, this, &ShapesLayerUI::OnPenDefaults);
    for (GUI::ColorPalette* palette : {ui.bgrColorPalette, ui.penColorPalette}) {
        connect(palette, &GUI::ColorPalette::colorSelected, this, &ShapesLayerUI::OnSCColorSelected);
        connect(palette, &GUI::ColorPalette::colorFinished, this, &ShapesLayerUI::OnSCColorFinished);
    }
    for (GUI::ColorWidget* chip : {ui.bnBgrSolidColor, ui.bnPenSolidColor})
        connect(chip, &GUI::ColorWidget::colorSelected, this, &ShapesLayerUI::OnSCColorFinished);
    for (GUI::RecentColors* row : {ui.bgrRecentColors, ui.penRecentColors})
        connect(row, &GUI::RecentColors::ColorSelected, this, &ShapesLayerUI::OnSCColorFinished);
    connect(ui.bgrGradientEdit, &GUI::GradientEdit::dataChanged, this, &ShapesLayerUI::OnGrEditChanged);
    connect(ui.btnBgrReverse, &QToolButton::toggled, this, &ShapesLayerUI::OnGrReverseChanged);
    connect(ui.chBgrDither, &QCheckBox::toggled, this, &ShapesLayerUI::OnBgrDitherChanged);
    connect(ui.chBgrLayerAlign, &QCheckBox::toggled, this, &ShapesLayerUI::OnBgrLayerAlignChanged);
    connect(ui.vBgrGradientScale, qOverload<int>(&GUI::ZeltoSpinBox::valueChanged), this,
            &ShapesLayerUI::OnBgrGradientScale);
    connect(ui.vBgrGradientRotate, &GUI::ZeltoAngleParam::valueChanged, this, &ShapesLayerUI::OnBgrGradientRotate);
    connect(ui.vBgrOpacity, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnOpacityChanged);
    connect(ui.vBgrSmooth, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnGrSmoothChanged);
    connect(ui.vPenWidth, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnPenWidthChanged);
    connect(ui.tbFillMode, &QTabWidget::currentChanged, this, &ShapesLayerUI::OnTabChanged);
}

void ShapesLayerUI::start(WorkSpace* workspace)
{
    if (m_workspace || !workspace)
        return; // a panel edits one transaction only
    m_workspace = workspace;
    workspace->TransactionBegin(QStringLiteral("Shapes Layer Property"), QString(), PanelTransaction);

    m_ui->setupUi(this);
    m_built = true;
    m_kindMenu = buildChoiceMenu(m_ui->btnBgrGradientType, kKindChoice, &ShapesLayerUI::OnGrTypeChanged);
    m_penStyleMenu = buildChoiceMenu(m_ui->btnPenStyle, kPenStyleChoice, &ShapesLayerUI::OnPenStyle);
    m_capMenu = buildChoiceMenu(m_ui->btnPenCapStyle, kCapChoice, &ShapesLayerUI::OnPenCapStyle);
    m_joinMenu = buildChoiceMenu(m_ui->btnPenJoinStyle, kJoinChoice, &ShapesLayerUI::OnPenJoinStyle);
    for (QToolButton* b : {m_ui->rbBgrNone, m_ui->rbBgrSolidColor, m_ui->rbBgrGradient, m_ui->btnBgrReverse})
        setShape(b, "ToolButton");
    connectForm();
    refreshWidgets();

    m_ownStyle = styleBefore();
    DocumentData::ptr_t& document = workspace->documentForWrite();
    Layer::ptr_t* slot = m_layer ? workspace->layerForWrite(document, m_layer->id(), std::uint32_t(-1)) : nullptr;
    if (slot && slot->get() && (*slot)->type() == LayerType::Shapes) {
        slot->detach();
        m_editLayer = static_cast<ShapesLayer*>(slot->get());
        m_data = &m_editLayer->detachedData();
    }
    connect(this, &ShapesLayerUI::DefferedUpdate, this, &ShapesLayerUI::OnLayerInvalidate, Qt::DirectConnection);
    refreshWidgets();
}

const ShapeStyle& ShapesLayerUI::styleBefore() const
{
    static const ShapeStyle defaults;
    return m_layer && m_layer->data() ? m_layer->data()->style : defaults;
}

void ShapesLayerUI::accept(bool ok)
{
    if (!m_workspace || !m_workspace->inTransaction())
        return;
    // The working copy belongs to the transaction: once it ends, later
    // edits of the still open panel must not reach it.
    m_data = nullptr;
    m_editLayer = nullptr;
    if (!ok || m_ownStyle == styleBefore())
        m_workspace->TransactionRollback();
    else
        m_workspace->TransactionCommit();
}

void ShapesLayerUI::OnLayerInvalidate()
{
    if (!m_data || !m_editLayer || m_ownStyle == m_data->style)
        return;
    const QPoint offset = m_editLayer->offset();
    DataStorage::RectSet region;
    const Rect bounds = m_editLayer->contentBounds();
    if (!bounds.isEmpty())
        DataStorage::rectsAdd(region, bounds.translated(offset.x(), offset.y()));
    const int marginBefore = ShapesLayer::strokeMargin(*m_data);
    const LayerTransform placement = m_editLayer->transform(&m_scratchCache, true);
    m_data->style = m_ownStyle;
    if (ShapesLayer::strokeMargin(*m_data) != marginBefore)
        ShapesLayer::fitShapes(*m_data, *m_editLayer, placement, m_scratchCache);
    // The offset after fitting: a gradient fixed to the document is laid on
    // the shapes where they now stand.
    const QPoint drawnAt = m_editLayer->offset();
    DataStorage::RectSet dirty;
    const QSize canvas = m_workspace->document() ? m_workspace->document()->size() : QSize();
    ShapesLayer::renderShapes(*m_data, canvas, drawnAt, m_scratchCache, &dirty);
    for (const Rect& r : dirty.rects)
        DataStorage::rectsAdd(region, r.translated(drawnAt.x(), drawnAt.y()));
    m_workspace->invalidateLayerRegion(m_layer->id(), region, true, m_workspace->workingFormat() | TransparencyBit);
    m_workspace->notifyChanges(ContentChanged);
}

int ShapesLayerUI::currentTab() const { return m_built ? m_ui->tbFillMode->currentIndex() : FillTab; }

void ShapesLayerUI::checkModeButtons(int tab)
{
    const ShapesLayerUIClass& ui = *m_ui;
    const auto check = [](QToolButton* b, bool on) { quietly(b, [on](QToolButton* w) { w->setChecked(on); }); };
    if (tab == FillTab) {
        check(ui.rbBgrNone, m_ownStyle.fillMode == FillNone);
        check(ui.rbBgrSolidColor, m_ownStyle.fillMode == FillColor);
        check(ui.rbBgrGradient, m_ownStyle.fillMode == FillGradient);
    } else {
        check(ui.rbPenNone, m_ownStyle.strokeOn == 0);
        check(ui.rbPenSolidColor, m_ownStyle.strokeOn == 1);
    }
}

void ShapesLayerUI::applyEnabling(int tab)
{
    const ShapesLayerUIClass& ui = *m_ui;
    if (tab == FillTab) {
        const bool solid = m_ownStyle.fillMode == FillColor;
        const bool gradient = m_ownStyle.fillMode != FillNone && m_ownStyle.fillMode != FillColor;
        for (QWidget* w : {static_cast<QWidget*>(ui.bgrColorPalette), static_cast<QWidget*>(ui.bnBgrSolidColor),
                           static_cast<QWidget*>(ui.bgrRecentColors)})
            w->setEnabled(solid);
        for (QWidget* w : {static_cast<QWidget*>(ui.bgrGradientEdit), static_cast<QWidget*>(ui.btnBgrGradientType),
                           static_cast<QWidget*>(ui.btnBgrReverse), static_cast<QWidget*>(ui.chBgrDither),
                           static_cast<QWidget*>(ui.chBgrLayerAlign), static_cast<QWidget*>(ui.sBgrGradientScale),
                           static_cast<QWidget*>(ui.vBgrGradientScale), static_cast<QWidget*>(ui.vBgrGradientRotate),
                           static_cast<QWidget*>(ui.vBgrSmooth)})
            w->setEnabled(gradient);
        ui.vBgrOpacity->setEnabled(solid || gradient);
    } else {
        const bool on = m_ownStyle.strokeOn != 0;
        for (QWidget* w : {static_cast<QWidget*>(ui.penColorPalette), static_cast<QWidget*>(ui.bnPenSolidColor),
                           static_cast<QWidget*>(ui.penRecentColors), static_cast<QWidget*>(ui.vPenWidth),
                           static_cast<QWidget*>(ui.btnPenCapStyle), static_cast<QWidget*>(ui.btnPenJoinStyle),
                           static_cast<QWidget*>(ui.btnPenStyle)})
            w->setEnabled(on);
    }
}

void ShapesLayerUI::refreshWidgets()
{
    if (!m_built)
        return;
    ShapesLayerUIClass& ui = *m_ui;
    const ShapeStyle& s = m_ownStyle;
    const GradientSettings& g = s.gradientSettings;
    checkModeButtons(FillTab);
    checkModeButtons(StrokeTab);
    quietly(ui.bnBgrSolidColor, [&](GUI::ColorWidget* w) { w->setColor(s.fillColor); });
    quietly(ui.bgrGradientEdit, [&](GUI::GradientEdit* w) { w->setGradient(s.gradient); });
    showChoice(kKindChoice, ui.btnBgrGradientType, g.kind);
    quietly(ui.btnBgrReverse, [&](QToolButton* w) { w->setChecked(g.reverse != 0); });
    quietly(ui.chBgrDither, [&](QCheckBox* w) { w->setChecked(g.dither != 0); });
    quietly(ui.chBgrLayerAlign, [&](QCheckBox* w) { w->setChecked(s.alignWithLayer != 0); });
    quietly(ui.vBgrGradientScale, [&](GUI::ZeltoSpinBox* w) { w->setValue(int(GUI::roundHalfAway(g.scale * 100.0))); });
    quietly(ui.vBgrGradientRotate, [&](GUI::ZeltoAngleParam* w) { w->setValue(int(std::trunc(g.angle))); });
    quietly(ui.vBgrOpacity, [&](GUI::Param* w) { w->setValue(g.opacity); });
    quietly(ui.vBgrSmooth, [&](GUI::Param* w) { w->setValue(s.gradient.smoothness); });
    quietly(ui.bnPenSolidColor, [&](GUI::ColorWidget* w) { w->setColor(s.strokeColor); });
    showChoice(kCapChoice, ui.btnPenCapStyle, s.capStyle);
    showChoice(kJoinChoice, ui.btnPenJoinStyle, s.joinStyle);
    showChoice(kPenStyleChoice, ui.btnPenStyle, s.penStyle);
    quietly(ui.vPenWidth, [&](GUI::Param* w) { w->setValue(s.penWidth); });
    applyEnabling(currentTab());
}

// --- Edit slots ---------------------------------------------------------------

void ShapesLayerUI::OnFillModeClicked()
{
    if (!m_built)
        return;
    const QObject* from = sender();
    const ShapesLayerUIClass& ui = *m_ui;
    const int tab = currentTab();
    if (tab == FillTab) {
        if (from == ui.rbBgrNone)
            m_ownStyle.fillMode = FillNone;
        else if (from == ui.rbBgrSolidColor)
            m_ownStyle.fillMode = FillColor;
        else if (from == ui.rbBgrGradient)
            m_ownStyle.fillMode = FillGradient;
    } else {
        if (from == ui.rbPenNone)
            m_ownStyle.strokeOn = 0;
        else if (from == ui.rbPenSolidColor)
            m_ownStyle.strokeOn = 1;
    }
    checkModeButtons(tab);
    applyEnabling(tab);
    emit DefferedUpdate();
}

void ShapesLayerUI::OnGrSmoothChanged(int value)
{
    if (store(m_ownStyle.gradient.smoothness, value))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnGrReverseChanged(bool on)
{
    if (store(m_ownStyle.gradientSettings.reverse, on ? 1 : 0))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrDitherChanged(bool on)
{
    if (store(m_ownStyle.gradientSettings.dither, on ? 1 : 0))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrLayerAlignChanged(bool on)
{
    if (store(m_ownStyle.alignWithLayer, on ? 1 : 0))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrGradientScale(int value)
{
    const double scale = std::max(10, std::min(value, 150)) / 100.0;
    if (std::fabs(scale - m_ownStyle.gradientSettings.scale) <= 1e-6)
        return;
    m_ownStyle.gradientSettings.scale = scale;
    emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrGradientRotate(int value)
{
    if (std::fabs(value - m_ownStyle.gradientSettings.angle) <= 1e-6)
        return;
    m_ownStyle.gradientSettings.angle = value;
    emit DefferedUpdate();
}

void ShapesLayerUI::OnOpacityChanged(int value)
{
    if (store(m_ownStyle.gradientSettings.opacity, value))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnPenWidthChanged(int value)
{
    if (store(m_ownStyle.penWidth, value))
        emit DefferedUpdate();
}

void ShapesLayerUI::takeChoice(const Choice& choice, QToolButton* owner, std::int32_t& field)
{
    const QObject* from = sender();
    const QVariant type = from ? from->property("type") : QVariant();
    const int i = type.isValid() ? type.toInt() : -1;
    if (i < 0 || i >= choice.count)
        return;
    if (owner)
        owner->setIcon(icon(choice.icons[i]));
    if (store(field, choice.values[i]))
        emit DefferedUpdate();
}

void ShapesLayerUI::OnGrTypeChanged()
{
    takeChoice(kKindChoice, m_built ? m_ui->btnBgrGradientType : nullptr, m_ownStyle.gradientSettings.kind);
}

void ShapesLayerUI::OnPenStyle()
{
    takeChoice(kPenStyleChoice, m_built ? m_ui->btnPenStyle : nullptr, m_ownStyle.penStyle);
}

void ShapesLayerUI::OnPenCapStyle()
{
    takeChoice(kCapChoice, m_built ? m_ui->btnPenCapStyle : nullptr, m_ownStyle.capStyle);
}

void ShapesLayerUI::OnPenJoinStyle()
{
    takeChoice(kJoinChoice, m_built ? m_ui->btnPenJoinStyle : nullptr, m_ownStyle.joinStyle);
}

void ShapesLayerUI::OnGrEditChanged()
{
    if (!m_built)
        return;
    const DataStorage::Gradient& edited = m_ui->bgrGradientEdit->gradient;
    if (sameGradient(edited, m_ownStyle.gradient))
        return;
    m_ownStyle.gradient.stops = edited.stops;
    m_ownStyle.gradient.smoothness = edited.smoothness;
    emit DefferedUpdate();
}

void ShapesLayerUI::OnSCColorSelected(const ColorExchange& color)
{
    if (!m_built)
        return;
    GUI::ColorWidget* chip = currentTab() == FillTab ? m_ui->bnBgrSolidColor : m_ui->bnPenSolidColor;
    quietly(chip, [&](GUI::ColorWidget* w) { w->setColor(color); });
}

void ShapesLayerUI::OnSCColorFinished(const ColorExchange& color)
{
    m_recentColorsChanged = true;
    const ColorExchange rgb = ColorExchange::fromQColor(color.toQColor());
    const bool fill = currentTab() == FillTab;
    (fill ? m_ownStyle.fillColor : m_ownStyle.strokeColor) = rgb;
    if (m_built) {
        quietly(fill ? m_ui->bnBgrSolidColor : m_ui->bnPenSolidColor,
                [&](GUI::ColorWidget* w) { w->setColor(color); });
        (fill ? m_ui->bgrRecentColors : m_ui->penRecentColors)->PushColor(color);
    }
    emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrDefaults()
{
    if (currentTab() != FillTab)
        return;
    const ShapeStyle defaults;
    m_ownStyle.gradient.stops = defaults.gradient.stops;
    m_ownStyle.gradient.smoothness = defaults.gradient.smoothness;
    m_ownStyle.gradientSettings = defaults.gradientSettings;
    m_ownStyle.alignWithLayer = defaults.alignWithLayer;
    m_ownStyle.fillColor = defaults.fillColor;
    refreshWidgets();
    emit DefferedUpdate();
}

void ShapesLayerUI::OnPenDefaults()
{
    if (currentTab() != StrokeTab)
        return;
    const ShapeStyle defaults;
    m_ownStyle.penStyle = defaults.penStyle;
    m_ownStyle.capStyle = defaults.capStyle;
    m_ownStyle.joinStyle = defaults.joinStyle;
    m_ownStyle.penWidth = defaults.penWidth;
    m_ownStyle.strokeColor = defaults.strokeColor;
    m_ownStyle.strokePercent = defaults.strokePercent;
    refreshWidgets();
    emit DefferedUpdate();
}

void ShapesLayerUI::Retranslate()
{
    if (m_built)
        m_ui->retranslateUi(this);
}

// --- Recent colours -------------------------------------------------------------

void ShapesLayerUI::loadRecent(GUI::RecentColors* row)
{
    if (auto* app = qobject_cast<ZeltoApplication*>(QCoreApplication::instance()))
        row->load(app->settings(QString()));
}

void ShapesLayerUI::saveRecent(const GUI::RecentColors* row)
{
    if (auto* app = qobject_cast<ZeltoApplication*>(QCoreApplication::instance())) {
        SettingsGroupRW root = app->settings(QString());
        row->save(root);
    }
}

void ShapesLayerUI::showEvent(QShowEvent* event)
{
    BaseAutomationUI::showEvent(event);
    m_recentColorsChanged = false;
    if (!m_built)
        return;
    loadRecent(m_ui->bgrRecentColors);
    loadRecent(m_ui->penRecentColors);
}

void ShapesLayerUI::OnTabChanged(int index)
{
    if (!m_built)
        return;
    if (m_recentColorsChanged) {
        m_recentColorsChanged = false;
        saveRecent(index == StrokeTab ? m_ui->bgrRecentColors : m_ui->penRecentColors);
        loadRecent(index == StrokeTab ? m_ui->penRecentColors : m_ui->bgrRecentColors);
    }
    applyEnabling(index);
}

void ShapesLayerUI::hideEvent(QHideEvent* event)
{
    BaseAutomationUI::hideEvent(event);
    if (!m_recentColorsChanged || !m_built)
        return;
    m_recentColorsChanged = false;
    saveRecent(currentTab() == FillTab ? m_ui->bgrRecentColors : m_ui->penRecentColors);
}

} // namespace Document
} // namespace Zelto
