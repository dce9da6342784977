#include "PresetsUI.h"

#include "AppSettings.h"
#include "filters/files/EffectTable.h"
#include "ui_PresetsUI.h"

#include "kernel/FileWriter.h"
#include "kernel/Locations.h"
#include "style/StyleBase.h"

#include <algorithm>

#include <QFile>
#include <QFontMetrics>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace Zelto {
namespace Window {

using Document::Filters::EffectInfo;
using Document::Filters::Preset;
using Document::Filters::PresetListReader;
using Document::Filters::PresetListWriter;
using Document::Filters::effectShortName;
using Document::Filters::effectTable;

const QString PresetsUI::Extension = QStringLiteral(".verdaline");

namespace {

const QString kPathKey = QStringLiteral("presetsFilePath");
const QString kSeparators = QStringLiteral("~=-+*:;,._ ()<>[]{}!@#$%^&");

QString defaultFileDialog(QWidget* parent, const QString& title, const QString& start, const QString& filter, bool save)
{
    return save ? QFileDialog::getSaveFileName(parent, title, start, filter)
                : QFileDialog::getOpenFileName(parent, title, start, filter);
}

void defaultMessage(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

PresetsUI::FileDialogFunction g_fileDialog = &defaultFileDialog;
PresetsUI::MessageFunction g_message = &defaultMessage;

// The form's own translation context, also for the texts set here.
QString presetsText(const char* text) { return QCoreApplication::translate("PresetsUIClass", text); }

QString fileFilter()
{
    return QCoreApplication::translate("PluginUIClass", "Verdaline preset") + QStringLiteral(" (*.verdaline)");
}

// The file name with a leading effect name swapped for `shortName`.
QString reaimFileName(const QString& fileName, const QString& shortName)
{
    if (fileName.isEmpty())
        return shortName + QStringLiteral("_presets") + PresetsUI::Extension;
    if (fileName.startsWith(shortName, Qt::CaseInsensitive))
        return fileName;
    QString rest = fileName;
    for (const EffectInfo& e : effectTable) {
        const QString name = QString::fromLatin1(e.shortName);
        if (!fileName.startsWith(name, Qt::CaseInsensitive))
            continue;
        // Rainbow_x is the rainbow's file, not rain's: the name must end there.
        if (fileName.size() == name.size() || kSeparators.contains(fileName.at(name.size()))) {
            rest = fileName.mid(name.size());
            break;
        }
    }
    if (rest.isEmpty() || kSeparators.contains(rest.at(0)))
        return shortName + rest;
    return shortName + QLatin1Char('_') + rest;
}

} // namespace

// ------------------------------------------------------------------ merge

QList<Preset> mergeImportedPresets(QList<Preset> working, const QList<Preset>& imported, ClashMode mode)
{
    // The target's own presets stay at the front: imports are appended and
    // only originals are removed, so they are always positions 0..originals-1.
    int originals = working.size();
    for (Preset preset : imported) {
        int clash = -1;
        for (int j = 0; j < originals && clash < 0; ++j)
            if (working.at(j).name() == preset.name())
                clash = j;
        if (clash >= 0) {
            if (mode == ClashMode::RenameAndAdd) {
                preset.setName(uniquePresetName(working, preset.name()));
            } else {
                working.removeAt(clash);
                --originals;
            }
        }
        working.append(preset);
    }
    return working;
}

QString suggestExportPath(const QString& rememberedPath, int effectId)
{
    const QFileInfo info(rememberedPath);
    const char* shortName = effectShortName(effectId);
    // A remembered folder (the first export goes to the user's data folder)
    // is the place, not a file name to re-aim.
    const bool isFolder = info.isDir();
    QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    const QString fileName =
        reaimFileName(isFolder ? QString() : info.fileName(), QString::fromLatin1(shortName ? shortName : ""));
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + fileName;
}

QString normaliseExportPath(const QString& chosen)
{
    QString path = chosen.trimmed();
    while (path.endsWith(QLatin1Char('.')))
        path.chop(1);
    if (!path.endsWith(PresetsUI::Extension))
        path += PresetsUI::Extension;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// ------------------------------------------------------------------ dialog

void PresetsUI::setFileDialogFunction(FileDialogFunction function)
{
    g_fileDialog = function ? function : &defaultFileDialog;
}

void PresetsUI::setMessageFunction(MessageFunction function) { g_message = function ? function : &defaultMessage; }

PresetsUI::PresetsUI(bool importMode, QWidget* parent)
    : QDialog(parent, Style::dialogWindowFlags())
    , m_ui(std::make_unique<Ui::PresetsUIClass>())
    , m_import(importMode)
{
    m_ui->setupUi(this);
    m_ui->labelStr2->setText(QCoreApplication::translate("PluginUIClass", "Effect:"));
    if (parent) {
        const QRect frame = parent->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    m_ui->chkDeleteAll->setVisible(m_import);
    m_ui->grpAction->setVisible(m_import);
    m_ui->line_2->setVisible(m_import);
    setWindowTitle(presetsText("User presets"));
    m_ui->btnOk->setText(m_import ? presetsText("Import") : presetsText("Export"));
    m_ui->btnOk->setEnabled(false);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->chkDeleteAll, &QCheckBox::toggled, m_ui->grpAction, &QWidget::setDisabled);
}

PresetsUI::~PresetsUI() = default;

void PresetsUI::fitToRows()
{
    QLayout* rows = layout();
    if (!rows)
        return;
    rows->activate();
    const QSize before = size();
    QSize least = rows->minimumSize();
    if (m_import) {
        // A flat group box does not count its title in its width.
        const QMargins m = rows->contentsMargins();
        // The skins draw the title bold.
        QFont bold = m_ui->grpAction->font();
        bold.setBold(true);
        least.setWidth(std::max(least.width(), QFontMetrics(bold).horizontalAdvance(m_ui->grpAction->title()) +
                                                   m.left() + m.right() + 2 * QFontMetrics(bold).height()));
    }
    setMinimumSize(minimumSize().expandedTo(least));
    resize(size().expandedTo(rows->sizeHint()));
    if (size() != before && parentWidget()) {
        const QRect frame = parentWidget()->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
}

void PresetsUI::showEvent(QShowEvent* event)
{
    // The designed size leaves no room for the import rows once the skin's
    // rows grow (a larger scale or font): the radio buttons overlapped and
    // two presets of the list showed. Never smaller than the rows need, and
    // as tall as the list asks.
    fitToRows();
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (!m_import) {
        showEffectName();
        QTimer::singleShot(0, this, &PresetsUI::fillPresetList);
    }
}

void PresetsUI::showEffectName()
{
    const char* name = effectShortName(m_effectId);
    m_ui->labelAlgorithm->setText(name ? QCoreApplication::translate("PluginUIClass", name) : presetsText("Unknown"));
}

void PresetsUI::fillPresetList()
{
    const QSignalBlocker block(m_ui->presetList);
    m_ui->presetList->clear();
    for (const Preset& preset : m_presets) {
        auto* item = new QListWidgetItem(preset.name(), m_ui->presetList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    syncCheckBox();
}

void PresetsUI::syncCheckBox()
{
    const int n = m_ui->presetList->count();
    int checked = 0;
    for (int i = 0; i < n; ++i)
        checked += m_ui->presetList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (checked > 0 && checked < n) {
        m_ui->ckGlobal->setTristate(true);
        m_ui->ckGlobal->setCheckState(Qt::PartiallyChecked);
        m_ui->btnOk->setEnabled(true);
        return;
    }
    m_ui->ckGlobal->setTristate(false);
    m_ui->ckGlobal->setCheckState(checked > 0 ? Qt::Checked : Qt::Unchecked);
    m_ui->btnOk->setEnabled(checked > 0);
}

void PresetsUI::on_presetList_itemChanged(QListWidgetItem*) { syncCheckBox(); }

void PresetsUI::on_ckGlobal_clicked()
{
    Qt::CheckState state = m_ui->ckGlobal->checkState();
    m_ui->btnOk->setEnabled(state != Qt::Unchecked && m_ui->presetList->count() > 0);
    if (state == Qt::PartiallyChecked) {
        state = Qt::Checked;
        m_ui->ckGlobal->setTristate(false);
        m_ui->ckGlobal->setCheckState(Qt::Checked);
    }
    const QSignalBlocker block(m_ui->presetList);
    for (int i = 0; i < m_ui->presetList->count(); ++i)
        m_ui->presetList->item(i)->setCheckState(state);
}

void PresetsUI::on_btnOk_clicked()
{
    if (m_import) {
        accept();
        return;
    }
    const QString path = exportFileName();
    if (!path.isEmpty() && exportPresets(path))
        accept();
}

QList<Preset> PresetsUI::checkedPresets() const
{
    QList<Preset> result;
    for (int i = 0; i < m_ui->presetList->count() && i < m_presets.size(); ++i)
        if (m_ui->presetList->item(i)->checkState() == Qt::Checked)
            result.append(m_presets.at(i));
    return result;
}

bool PresetsUI::deleteAllFirst() const { return m_ui->chkDeleteAll->isChecked(); }

ClashMode PresetsUI::clashMode() const
{
    return m_ui->btnReplace->isChecked() ? ClashMode::Replace : ClashMode::RenameAndAdd;
}

void PresetsUI::showError(const QString& text) { g_message(this, QStringLiteral("PresetsUIClass"), text); }

bool PresetsUI::exportPresets(const QString& path)
{
    if (path.isEmpty())
        return false;
    FileWriteTexts texts = errorWritingTexts();
    // A refused export touches no file at all.
    if (!effectShortName(m_effectId)) {
        showError(texts.write.arg(path));
        return false;
    }
    texts.open = QStringLiteral("Error opening %1:\n%2");
    // The old file stays whole until the new one is complete on disk.
    const QList<Preset> presets = checkedPresets();
    const QString failure = writeFileWhole(path, [&](QIODevice& device) {
        PresetListWriter writer;
        return writer.write(&device, presets, m_effectId) && !writer.hasError();
    }, texts, {QIODevice::Text, {}});
    if (!failure.isEmpty()) {
        showError(failure);
        return false;
    }
    return true;
}

bool PresetsUI::loadFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showError(QStringLiteral("Cannot read file %1:\n%2.").arg(path, file.errorString()));
        return false;
    }
    PresetListReader reader;
    QList<Preset> presets;
    int effectId = m_effectId;
    if (!reader.read(&file, presets, effectId)) {
        showError(QStringLiteral("Parse error in file %1 at line %2, column %3:\n%4")
                      .arg(path)
                      .arg(reader.lineNumber())
                      .arg(reader.columnNumber())
                      .arg(reader.errorString()));
        return false;
    }
    m_effectId = effectId;
    m_presets = presets;
    showEffectName();
    fillPresetList();
    return true;
}

QString PresetsUI::lastPresetsPath()
{
    const QString path = appSetting(kPathKey).toString();
    return path.isEmpty() ? Locations::writable(Locations::UserData) : path;
}

QString PresetsUI::exportFileName()
{
    const QString suggestion = suggestExportPath(lastPresetsPath(), m_effectId);
    const QString chosen = g_fileDialog(this, QCoreApplication::translate("PluginUIClass", "Export presets"),
                                        suggestion, fileFilter(), true);
    if (chosen.isEmpty())
        return QString();
    const QString path = normaliseExportPath(chosen);
    setAppSetting(kPathKey, path);
    return path;
}

QString PresetsUI::importFileName(QWidget* window)
{
    QString path = g_fileDialog(window, QCoreApplication::translate("PluginUIClass", "Import presets"),
                                lastPresetsPath(), fileFilter(), false);
    if (path.isEmpty())
        return QString();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    setAppSetting(kPathKey, path);
    return path;
}

} // namespace Window
} // namespace Zelto
