// The preset panel of every effect: edit state, free names, save with
// overwrite confirmation, delete, reset, the panel state between uses and
// the user presets in the settings.

#include "filters/tools/ToolFilter.h"

#include "filters/base/FilterSeams.h"
#include "filters/base/FiltersLog.h"

#include "kernel/SettingsGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

QString trTool(const char* text)
{
    return QCoreApplication::translate("Zelto::Document::Filters::ToolFilter", text);
}

bool isBuiltIn(const QComboBox* combo, int row)
{
    return combo->itemData(row, Qt::UserRole).isValid();
}

void setEnabled(QAbstractButton* button, bool on)
{
    if (button)
        button->setEnabled(on);
}

const char kVersionKey[] = "versionPreset";
const char kCountKey[] = "presetCount";
// The text of the current row, beside its number.
const char kRowNameKey[] = "currentPrRow";
constexpr int kPresetLayoutVersion = 2;

// The "preset<k>" keys of the group with 1 <= k <= last, by k. The stored
// count is outside input: the keys that exist bound the work, not it.
std::vector<std::pair<int, QString>> storedPresetEntries(const SettingsGroupRO& group, int last)
{
    std::vector<std::pair<int, QString>> entries;
    const QString stem = QStringLiteral("preset");
    for (const QString& key : group.childKeys()) {
        // Only the form the writer uses: digits, no sign, no leading zero.
        const QStringRef digits = key.midRef(stem.size());
        const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        if (!key.startsWith(stem) || digits.isEmpty() || digits.size() > 10 || digits.at(0) == QLatin1Char('0') ||
            !std::all_of(digits.begin(), digits.end(), isDigit))
            continue;
        bool ok = false;
        const int k = digits.toInt(&ok);
        if (ok && k <= last)
            entries.emplace_back(k, key);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

QString ToolFilter::uniquePresetName(const QComboBox* combo, const QString& base)
{
    QSet<QString> texts;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty())
            texts.insert(combo->itemText(i));
    if (texts.isEmpty())
        return base;
    for (int k = 1; k <= 1000; ++k) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(k);
        if (!texts.contains(candidate))
            return candidate;
    }
    return QString();
}

void ToolFilter::appendPresetItem(QComboBox* combo, const QString& text, const QVariant& itemData)
{
    combo->addItem(QIcon(), text, itemData);
}

void ToolFilter::setPresetEdited()
{
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (!combo || combo->isEditable())
        return;
    const int row = combo->currentIndex();
    const QString rowText = combo->itemText(row);
    combo->setEditable(true);
    setEnabled(m_host->savePreset, true);
    setEnabled(m_host->resetParam, true);
    setEnabled(m_host->deletePreset, false);
    if (row >= 0 && isBuiltIn(combo, row))
        combo->lineEdit()->setText(uniquePresetName(combo, rowText));
    else
        combo->lineEdit()->setText(rowText);
}

void ToolFilter::OnSavePresetClicked()
{
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (!combo || !combo->isEditable() || !combo->lineEdit())
        return;
    const QString name = combo->lineEdit()->text();
    const int current = combo->currentIndex();
    if (name.isEmpty() || current >= combo->count())
        return;
    QWidget* parent = view() ? view()->widget() : nullptr;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        FilterDialogs::current().ask(parent, trTool("Warning"), trTool("Preset name cannot contain slashes ('/' and '\\')."));
        combo->setFocus();
        return;
    }
    int row = -1;
    if (current >= 0 && combo->itemText(current) == name) {
        row = current;
    } else {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == name) {
                row = i;
                break;
            }
    }
    int target = -1;
    if (row < 0) {
        appendPresetItem(combo, name, QVariant());
        target = combo->count() - 1;
    } else if (isBuiltIn(combo, row)) {
        appendPresetItem(combo, uniquePresetName(combo, name), QVariant());
        target = combo->count() - 1;
    } else {
        if (FilterDialogs::current().ask(parent, trTool("Warning"), trTool("Overwrite this preset?")) != QMessageBox::Yes) {
            combo->lineEdit()->selectAll();
            combo->setFocus();
            return;
        }
        target = row;
    }
    StorePreset(target);
    storeUserPresetChange(combo->itemText(target), false);
    m_currentPreset = target;
    if (combo->currentIndex() != target)
        combo->setCurrentIndex(target);
    combo->setEditable(false);
    setEnabled(m_host->savePreset, false);
    setEnabled(m_host->deletePreset, true);
    setEnabled(m_host->resetParam, false);
    storePresetsNow();
}

void ToolFilter::OnDeletePresetClicked()
{
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (!combo)
        return;
    const int row = combo->currentIndex();
    if (row < 1)
        return;
    if (FilterDialogs::current().ask(view() ? view()->widget() : nullptr, trTool("Warning"),
                                     trTool("Delete this preset?")) != QMessageBox::Yes)
        return;
    const QString name = combo->itemText(row);
    combo->removeItem(row);
    DeletePreset(row);
    storeUserPresetChange(name, true);
    int index = std::max(0, combo->currentIndex());
    if (combo->itemText(index).isEmpty() && index > 0) {
        --index;
        combo->setCurrentIndex(index);
    }
    m_currentPreset = index;
    OnLoadPreset(index);
    storePresetsNow();
}

void ToolFilter::OnResetParamClicked()
{
    if (m_host && m_host->comboPresets && m_currentPreset >= 0)
        m_host->comboPresets->setCurrentIndex(m_currentPreset);
    OnLoadPreset(std::max(0, m_currentPreset));
}

void ToolFilter::ConnectPresets()
{
    SettingsGroupRO group(filterSettings(), filterSettingsGroup());
    int index = group.value(QStringLiteral("currentPreset"), 0).toInt();
    QString name = group.value(QStringLiteral("currentPrName"), QString()).toString();
    bool edited = group.value(QStringLiteral("currentEdited"), !name.isEmpty()).toBool();
    const QString rowName = group.value(QString::fromLatin1(kRowNameKey), QString()).toString();
    m_currentPreset = index;
    m_editedName = name;
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (!combo)
        return;
    // Another window's Save or Delete may have moved the row, or removed
    // its preset: the values restored are then shown as edited under their
    // own name, never as another preset's.
    if (!rowName.isEmpty() && combo->itemText(index) != rowName) {
        index = combo->findText(rowName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0) {
            index = 0;
            if (!edited) {
                edited = true;
                name = rowName;
            }
        }
        m_currentPreset = index;
        m_editedName = name;
    }
    if (index < 0 || index >= combo->count() || combo->itemText(index).isEmpty()) {
        index = 0;
        name.clear();
        edited = false;
        m_currentPreset = 0;
        m_editedName.clear();
    }
    combo->setCurrentIndex(index);
    setEnabled(m_host->savePreset, edited);
    setEnabled(m_host->resetParam, edited);
    setEnabled(m_host->deletePreset, !edited && !isBuiltIn(combo, index));
    combo->setEditable(edited);
    if (edited && combo->lineEdit())
        combo->lineEdit()->setText(name);
    connect(combo, SIGNAL(activated(int)), this, SLOT(OnLoadPreset(int)), Qt::UniqueConnection);
    if (m_host->resetParam)
        connect(m_host->resetParam, SIGNAL(clicked()), this, SLOT(OnResetParamClicked()), Qt::UniqueConnection);
    if (m_host->deletePreset)
        connect(m_host->deletePreset, SIGNAL(clicked()), this, SLOT(OnDeletePresetClicked()), Qt::UniqueConnection);
    if (m_host->savePreset)
        connect(m_host->savePreset, SIGNAL(clicked()), this, SLOT(OnSavePresetClicked()), Qt::UniqueConnection);
}

void ToolFilter::DisconnectPresets()
{
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (combo) {
        disconnect(combo, SIGNAL(activated(int)), this, SLOT(OnLoadPreset(int)));
        if (m_host->resetParam)
            disconnect(m_host->resetParam, SIGNAL(clicked()), this, SLOT(OnResetParamClicked()));
        if (m_host->deletePreset)
            disconnect(m_host->deletePreset, SIGNAL(clicked()), this, SLOT(OnDeletePresetClicked()));
        if (m_host->savePreset)
            disconnect(m_host->savePreset, SIGNAL(clicked()), this, SLOT(OnSavePresetClicked()));
    }
    WritePresetsToSettings();
}

void ToolFilter::WritePresetsToSettings()
{
    m_editedName.clear();
    bool edited = false;
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    if (combo) {
        edited = combo->isEditable();
        if (edited && combo->lineEdit())
            m_editedName = combo->lineEdit()->text();
        // The store writes only this process's changes onto the file: a
        // list merely loaded would undo what another window saved since.
        if (m_userPresetsChanged) {
            QList<Preset> presets;
            GetUserPresets(presets);
            SavePresetsToSettings(filterSettingsGroup(), presets);
            m_userPresetsChanged = false;
        }
    }
    SettingsGroupRW group(filterSettings(), filterSettingsGroup());
    group.setValue(QStringLiteral("currentPreset"), m_currentPreset);
    group.setValue(QStringLiteral("currentPrName"), m_editedName);
    group.setValue(QStringLiteral("currentEdited"), edited);
    group.setValue(QString::fromLatin1(kRowNameKey), combo ? combo->itemText(m_currentPreset) : QString());
}

void ToolFilter::storeUserPresetChange(const QString& name, bool removal)
{
    QList<Preset> own;
    GetUserPresets(own);
    Preset changed;
    changed.setName(name);
    if (!removal) {
        const auto it = std::find_if(own.cbegin(), own.cend(), [&](const Preset& p) { return p.name() == name; });
        if (it == own.cend())
            return;
        changed = *it;
    }
    ChangeStoredPreset(filterSettings(), filterSettingsGroup(), own, changed, removal);
    // The update carries the change: the whole list need not be written.
    m_userPresetsChanged = false;
}

void ToolFilter::ChangeStoredPreset(ISettings* store, const QString& groupName, const QList<Preset>& own,
                                    const Preset& preset, bool removal)
{
    store->update(groupName + QStringLiteral("/Presets"), [=](ISettings& stored) {
        QList<Preset> list;
        if (LoadPresetsFromSettings(&stored, groupName, list) < kPresetLayoutVersion) {
            list = own;
        } else {
            const auto it = std::find_if(list.begin(), list.end(),
                                         [&](const Preset& p) { return p.name() == preset.name(); });
            if (it == list.end() && !removal)
                list.append(preset);
            else if (it != list.end() && !removal)
                *it = preset;
            else if (it != list.end())
                list.erase(it);
        }
        SavePresetsToSettings(&stored, groupName, list);
    });
}

void ToolFilter::storePresetsNow()
{
    WritePresetsToSettings();
    storeSettingsNow(view() ? view()->widget() : nullptr, SyncRequest::Asked);
    showStoredPresets();
}

void ToolFilter::showStoredPresets()
{
    QComboBox* combo = m_host ? m_host->comboPresets : nullptr;
    QList<Preset> stored;
    if (!combo || LoadPresetsFromSettings(filterSettingsGroup(), stored) < kPresetLayoutVersion)
        return;
    QList<Preset> own;
    GetUserPresets(own);
    const auto text = [](const Preset& p) {
        QString t;
        p.toString(t);
        return t;
    };
    if (std::equal(own.cbegin(), own.cend(), stored.cbegin(), stored.cend(),
                   [&](const Preset& a, const Preset& b) { return text(a) == text(b); }))
        return;
    // The current row again by its name: a built-in row keeps its place.
    const int row = combo->currentIndex();
    const QString rowText = combo->itemText(row);
    const bool builtIn = row >= 0 && isBuiltIn(combo, row);
    ShowUserPresets(stored);
    int shown = builtIn ? row : -1;
    for (int r = 0; r < combo->count() && shown < 0; ++r)
        if (!isBuiltIn(combo, r) && !rowText.isEmpty() && combo->itemText(r) == rowText)
            shown = r;
    shown = std::max(0, shown);
    combo->setCurrentIndex(shown);
    m_currentPreset = shown;
    if (!combo->isEditable())
        setEnabled(m_host->deletePreset, !isBuiltIn(combo, shown));
    WritePresetsToSettings();
}

void ToolFilter::SavePresetsToSettings(const QString& groupName, const QList<Preset>& presets)
{
    SavePresetsToSettings(filterSettings(), groupName, presets);
}

int ToolFilter::LoadPresetsFromSettings(const QString& groupName, QList<Preset>& presets)
{
    return LoadPresetsFromSettings(filterSettings(), groupName, presets);
}

void ToolFilter::SavePresetsToSettings(ISettings* store, const QString& groupName, const QList<Preset>& presets)
{
    SettingsGroupRW group(store, groupName + QStringLiteral("/Presets"));
    group.setValue(QString::fromLatin1(kVersionKey), kPresetLayoutVersion);
    group.setValue(QString::fromLatin1(kCountKey), presets.size());
    for (int k = 1; k <= presets.size(); ++k) {
        QString text;
        presets[k - 1].toString(text);
        group.setValue(QStringLiteral("preset%1").arg(k), text);
    }
    // Entries past the new end go, whatever count was stored before.
    for (const auto& entry : storedPresetEntries(group, std::numeric_limits<int>::max()))
        if (entry.first > presets.size())
            group.remove(entry.second);
}

int ToolFilter::LoadPresetsFromSettings(ISettings* store, const QString& groupName, QList<Preset>& presets)
{
    SettingsGroupRO group(store, groupName + QStringLiteral("/Presets"));
    const int version = group.value(QString::fromLatin1(kVersionKey), 0).toInt();
    if (version < kPresetLayoutVersion)
        return version;
    const int count = std::max(0, group.value(QString::fromLatin1(kCountKey), 0).toInt());
    for (const auto& entry : storedPresetEntries(group, count)) {
        Preset preset;
        preset.setName(QStringLiteral("Default"));
        preset.version = QStringLiteral("1.1");
        // One damaged entry must not cost the user the presets after it:
        // they would be dropped at the next save, which rewrites the list.
        if (!preset.fromString(group.value(entry.second).toString())) {
            qCWarning(lcFilters) << "Skipping user preset" << entry.first << "of" << groupName << ": it does not parse";
            continue;
        }
        presets.append(preset);
    }
    return version;
}

} // namespace Zelto::Document::Filters
