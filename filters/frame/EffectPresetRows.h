#pragma once

// The preset combo of an effect's panel filled from its built-in preset list
// file and the user's presets in the settings: one helper for the effects
// above the window layer, whose preset-list reader it uses.

#include "filters/base/FilterSeams.h"
#include "filters/base/FiltersLog.h"
#include "filters/tools/ToolFilter.h"

#include "kernel/SettingsGroup.h"
#include "filters/files/PresetListFile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <algorithm>

namespace Zelto::Document::Filters {

// Rows: the built-in presets (item data true), a separator, then the user's
// presets (no item data); entries gets one value per row, separatorEntry for
// the separator's. fromRecord(preset) makes the value of a built-in preset
// record, fromUserRecord(preset) that of a user's one; fromGroup(presets,
// name) that of a preset in the older settings layout
// (one group per preset under "Presets"), read only when the settings hold
// no presets in the current layout. Nothing happens without a preset combo.
// When the list file cannot be opened and missingFileRow names a row, the
// built-in rows are that one row, made from a record without options.
template <class Entries, class FromRecord, class FromUserRecord, class FromGroup>
void fillPresetRows(ToolFilter& filter, const char* builtInFile, Entries& entries,
                    const typename Entries::value_type& separatorEntry, FromRecord fromRecord,
                    FromUserRecord fromUserRecord, FromGroup fromGroup, const char* missingFileRow = nullptr)
{
    QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (!combo)
        return;
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    combo->clear();
    entries.clear();

    QList<Preset> builtIn;
    QFile file(QString::fromLatin1(builtInFile));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        PresetListReader reader;
        int effectId = -1;
        // A damaged file keeps the records read before the damage.
        if (!reader.read(&file, builtIn, effectId))
            qCWarning(lcFilters) << "Reading" << file.fileName() << ":" << reader.errorString();
    } else {
        qCWarning(lcFilters) << "Cannot open" << file.fileName() << ":" << file.errorString();
        if (missingFileRow) {
            Preset fallback;
            fallback.setName(QString::fromLatin1(missingFileRow));
            builtIn.append(fallback);
        }
    }
    for (const Preset& record : builtIn) {
        ToolFilter::appendPresetItem(combo, record.name(), QVariant(true));
        entries.push_back(fromRecord(record));
    }
    combo->insertSeparator(999);
    entries.push_back(separatorEntry);

    QList<Preset> user;
    const QString group = filter.filterSettingsGroup();
    if (ToolFilter::LoadPresetsFromSettings(group, user) > 0) {
        for (const Preset& record : user) {
            ToolFilter::appendPresetItem(combo, record.name(), QVariant());
            entries.push_back(fromUserRecord(record));
        }
        return;
    }
    const SettingsGroupRO presets(filterSettings(), group + QStringLiteral("/Presets"));
    for (const QString& name : presets.childGroups()) {
        ToolFilter::appendPresetItem(combo, name, QVariant());
        entries.push_back(fromGroup(presets, name));
    }
}

// The same with one conversion for both kinds of record.
template <class Entries, class FromRecord, class FromGroup>
void fillPresetRows(ToolFilter& filter, const char* builtInFile, Entries& entries,
                    const typename Entries::value_type& separatorEntry, FromRecord fromRecord, FromGroup fromGroup,
                    const char* missingFileRow = nullptr)
{
    fillPresetRows(filter, builtInFile, entries, separatorEntry, fromRecord, fromRecord, fromGroup, missingFileRow);
}

// Whether the row is one of the user's presets (no item data, a name).
inline bool isUserPresetRow(const QComboBox* combo, int row)
{
    return !combo->itemData(row, Qt::UserRole).isValid() && !combo->itemText(row).isEmpty();
}

// Makes the row the framework's current preset: the combo stops editing
// and the delete button follows whether the row is the user's.
inline void acceptPresetRow(ToolFilter& filter, int row)
{
    FilterHostUi* ui = filter.host();
    QComboBox* combo = ui->comboPresets;
    filter.setCurrentPresetIndex(row);
    if (combo->isEditable()) {
        combo->setEditable(false);
        if (ui->savePreset)
            ui->savePreset->setEnabled(false);
        if (ui->resetParam)
            ui->resetParam->setEnabled(false);
    }
    if (ui->deletePreset)
        ui->deletePreset->setEnabled(isUserPresetRow(combo, row));
}

// The preset combo as the person sees it: its row, and whether the values
// are shown as edited under the name in its edit field.
struct ShownPreset
{
    int row = -1;
    QString rowText;
    bool edited = false;
    QString name;
};

inline ShownPreset shownPreset(const ToolFilter& filter)
{
    ShownPreset shown;
    const QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (!combo)
        return shown;
    shown.row = combo->currentIndex();
    shown.rowText = combo->itemText(shown.row);
    shown.edited = combo->isEditable() && combo->lineEdit();
    if (shown.edited)
        shown.name = combo->lineEdit()->text();
    return shown;
}

// Shows the preset as it was seen; false when its row no longer holds that
// preset (the list changed since), which leaves the combo alone.
inline bool showPreset(ToolFilter& filter, const ShownPreset& shown)
{
    QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (!combo || shown.row < 0 || shown.row >= combo->count() || shown.rowText.isEmpty() ||
        combo->itemText(shown.row) != shown.rowText)
        return false;
    if (combo->currentIndex() != shown.row)
        combo->setCurrentIndex(shown.row);
    if (!shown.edited) {
        acceptPresetRow(filter, shown.row);
        return true;
    }
    filter.setCurrentPresetIndex(shown.row);
    filter.setPresetEdited();
    if (combo->lineEdit())
        combo->lineEdit()->setText(shown.name);
    return true;
}

// Keeps the current row when its record matches values (same(row record,
// values)), else selects the first row whose record does; with none, the
// preset counts as edited.
template <class Presets, class Record, class Same>
void selectMatchingPresetRow(ToolFilter& filter, const Presets& presets, const Record& values, Same same)
{
    QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (combo) {
        const int count = int(presets.size());
        const int current = combo->currentIndex();
        if (current >= 0 && current < count && !combo->itemText(current).isEmpty() &&
            same(presets[std::size_t(current)], values)) {
            acceptPresetRow(filter, current);
            return;
        }
        // The separator's record is no row to select.
        for (int i = 0; i < count && i < combo->count(); ++i) {
            if (combo->itemText(i).isEmpty() || !same(presets[std::size_t(i)], values))
                continue;
            combo->setCurrentIndex(i);
            acceptPresetRow(filter, i);
            return;
        }
    }
    filter.setPresetEdited();
}

template <class Presets, class Record>
void selectMatchingPresetRow(ToolFilter& filter, const Presets& presets, const Record& values)
{
    selectMatchingPresetRow(filter, presets, values, [](const Record& a, const Record& b) { return a == b; });
}

// The user rows as presets: write(record, preset) fills the options.
template <class Presets, class Write>
void collectUserPresets(ToolFilter& filter, const Presets& presets, QList<Preset>& out, Write write)
{
    out.clear();
    QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (!combo)
        return;
    for (int r = 0; r < combo->count() && r < int(presets.size()); ++r) {
        if (!isUserPresetRow(combo, r))
            continue;
        Preset preset;
        preset.setName(combo->itemText(r));
        preset.version = QStringLiteral("1.1");
        write(presets[std::size_t(r)], preset);
        out.append(preset);
    }
}

// Replaces the user rows by the records, keeping the built-in rows and the
// separator: assign(entry, preset) sets the entry of a row; blank fills new
// entries first. Answers the last row, for the caller to load.
template <class Presets, class Assign>
int replaceUserPresets(ToolFilter& filter, Presets& presets, const QList<Preset>& records,
                       const typename Presets::value_type& blank, Assign assign)
{
    QComboBox* combo = filter.host() ? filter.host()->comboPresets : nullptr;
    if (!combo)
        return -1;
    combo->setCurrentIndex(0);
    int first = combo->count();
    for (int r = 0; r < combo->count(); ++r)
        if (isUserPresetRow(combo, r)) {
            first = r;
            break;
        }
    const int oldCount = combo->count();
    const int end = first + records.size();
    // Rows past the records go, from the end so the indices stay put.
    for (int r = std::max(oldCount, end) - 1; r >= end; --r) {
        if (r < combo->count())
            combo->removeItem(r);
        if (r < int(presets.size()))
            presets.erase(presets.begin() + r);
    }
    for (int r = first; r < end; ++r) {
        const Preset& record = records[r - first];
        if (r >= combo->count())
            ToolFilter::appendPresetItem(combo, record.name(), QVariant());
        else
            combo->setItemText(r, record.name());
        while (int(presets.size()) <= r)
            presets.push_back(blank);
        assign(presets[std::size_t(r)], record);
    }
    const int last = combo->count() - 1;
    combo->setCurrentIndex(last);
    return last;
}

// The record of a row the user saved: a row past the list appends it.
// False when the row is no row (nothing stored).
template <class Presets>
bool storePresetRow(Presets& presets, int row, const typename Presets::value_type& record)
{
    if (row < 0)
        return false;
    if (row >= int(presets.size()))
        presets.push_back(record);
    else
        presets[std::size_t(row)] = record;
    return true;
}

// Drops the record of a deleted row; any other index changes nothing and
// answers false.
template <class Presets>
bool removePresetRow(Presets& presets, int row)
{
    if (row < 0 || row >= int(presets.size()))
        return false;
    presets.erase(presets.begin() + row);
    return true;
}

} // namespace Zelto::Document::Filters
