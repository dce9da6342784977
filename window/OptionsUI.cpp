#include "OptionsUI.h"

#include "AppSettings.h"
#include "ui_OptionsUI.h"

#include "kernel/ZeltoApplication.h"
#include "style/Style.h"

#include <cmath>

namespace Zelto {
namespace Window {

namespace {
const QString kInitialFit = QStringLiteral("InitialFit");
const QString kSelectionMode = QStringLiteral("SelectionMode");
const QString kSelectionColor = QStringLiteral("SelectionColor");
const QString kShowHints = QStringLiteral("showHints");
const QString kUndoCount = QStringLiteral("undoCount");
const QString kLockPanel = QStringLiteral("Topbar/LockPanel");
const QString kHintsRight = QStringLiteral("right");
// The form's own translation context, also for the texts set here.
QString optionsText(const char* text) { return QCoreApplication::translate("OptionsUIClass", text); }
} // namespace

OptionsUI::OptionsUI(QWidget* parent)
    : FileOptionsDialog(parent, FrameFlags)
    , m_ui(std::make_unique<Ui::OptionsUIClass>())
{
    m_ui->setupUi(this);
    reserveTitleSpace(m_ui->mainLayout, TitleSpace);
    m_ui->labelUndoSize->setText(optionsText("History States"));
    m_ui->selectionAlpha->setText(optionsText("Opacity"));

    if (ZeltoApplication* app = ZeltoApplication::instance())
        app->fillLanguageCombo(m_ui->langCombo);
    Style::fillStyleCombo(m_ui->styleCombo);
    Style::fillScaleCombo(m_ui->scaleCombo);
    m_initialStyle = m_ui->styleCombo->currentData().toString();
    m_initialScale = m_ui->scaleCombo->currentData().toDouble();

    const bool fit = appSetting(kInitialFit, true).toBool();
    (fit ? m_ui->btnZoomFit : m_ui->btnZoom100)->setChecked(true);
    const bool filled = appSetting(kSelectionMode, false).toBool();
    (filled ? m_ui->opColor : m_ui->opEdge)->setChecked(true);

    m_ui->selectionAlpha->setRange(10, 90, 2, 0.1, 0.9);
    showSelectionColor(appSetting(kSelectionColor, DefaultSelectionColor).toUInt());
    on_opColor_toggled(filled);

    fillHintsCombo();
    const int hints = m_ui->hintsCombo->findData(appSetting(kShowHints, kHintsRight).toString());
    m_ui->hintsCombo->setCurrentIndex(hints >= 0 ? hints : 0);

    m_ui->labelUndoSize->setRange(MinUndoCount, MaxUndoCount);
    m_ui->labelUndoSize->setSteps(5);
    m_ui->labelUndoSize->setIntValue(appSetting(kUndoCount, DefaultUndoCount).toInt());

    m_ui->chkLockTopPanel->setChecked(appSetting(kLockPanel, true).toBool());
}

OptionsUI::~OptionsUI() = default;

void OptionsUI::fillHintsCombo()
{
    m_ui->hintsCombo->clear();
    m_ui->hintsCombo->addItem(optionsText("Under Settings Panel"), kHintsRight);
    m_ui->hintsCombo->addItem(optionsText("Under Image Window"), QStringLiteral("left"));
    m_ui->hintsCombo->addItem(optionsText("Hide"), QStringLiteral("hide"));
}

void OptionsUI::showSelectionColor(unsigned argb)
{
    m_ui->selectionColor->setColor(int(argb));
    m_ui->selectionAlpha->setDoubleValue(double(argb >> 24) / 255.0);
}

unsigned OptionsUI::selectionColorValue() const
{
    const QColor c = m_ui->selectionColor->color();
    const int alpha = qBound(0, int(std::lround(m_ui->selectionAlpha->doubleValue() * 255.0)), 255);
    return (unsigned(alpha) << 24) | (c.rgb() & 0x00FFFFFFu);
}

void OptionsUI::on_opColor_toggled(bool on)
{
    m_ui->selectionColor->setEnabled(on);
    m_ui->selectionAlpha->setEnabled(on);
}

void OptionsUI::on_btnOk_clicked()
{
    if (ZeltoApplication* app = ZeltoApplication::instance()) {
        const QString code = m_ui->langCombo->currentData().toString();
        if (!code.isEmpty())
            app->switchLanguage(code);
    }
    Style::acceptStyleChoice(m_ui->styleCombo, m_ui->scaleCombo, m_initialStyle, m_initialScale);
    setAppSetting(kInitialFit, m_ui->btnZoomFit->isChecked());
    setAppSetting(kSelectionMode, m_ui->opColor->isChecked());
    setAppSetting(kSelectionColor, selectionColorValue());
    setAppSetting(kShowHints, m_ui->hintsCombo->currentData().toString());
    setAppSetting(kUndoCount, m_ui->labelUndoSize->intValue());
    setAppSetting(kLockPanel, m_ui->chkLockTopPanel->isChecked());
    accept();
}

void OptionsUI::on_btnCancel_clicked() { reject(); }

void OptionsUI::on_btnReset_clicked()
{
    m_ui->styleCombo->setCurrentIndex(m_ui->styleCombo->findData(Style::defaultStyleName()));
    m_ui->scaleCombo->setCurrentIndex(0);
    m_ui->btnZoomFit->setChecked(true);
    m_ui->opEdge->setChecked(true);
    showSelectionColor(DefaultSelectionColor);
    m_ui->selectionAlpha->setDoubleValue(0.4);
    m_ui->hintsCombo->setCurrentIndex(m_ui->hintsCombo->findData(kHintsRight));
    m_ui->labelUndoSize->setIntValue(DefaultUndoCount);
    m_ui->chkLockTopPanel->setChecked(true);
}

} // namespace Window
} // namespace Zelto
