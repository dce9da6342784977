#pragma once

// The preset combo of an effect's panel filled from its built-in preset list
// file and the user's presets in the settings: one helper for the effects
// above the window layer, whose preset-list reader it uses.

#include "filters/FilterSeams.h"
#include "filters/FiltersLog.h"
#include "filters/ToolFilter.h"

#include "kernel/SettingsGroup.h"
#include "filters/PresetListFile.h"

#include <QComboBox>
#include <QFile>

namespace Zelto {
namespace Document {
namespace Filters {

// Rows: the built-in presets (item data true), a separator, then the user's
// presets (no item data); entries gets one value per row, separatorEntry for
// the separator's. fromRecord(preset) makes the value of a preset record;
// fromGroup(presets, name) that of a preset in the older settings layout
// (one group per preset under "Presets"), read only when the settings hold
// no presets in the current layout. Nothing happens without a preset combo.
template <class Entries, class FromRecord, class FromGroup>
void fillPresetRows(ToolFilter& filter, const char* builtInFile, Entries& entries,
                    const typename Entries::value_type& separatorEntry, FromRecord fromRecord, FromGroup fromGroup)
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
            entries.push_back(fromRecord(record));
        }
        return;
    }
    const SettingsGroupRO presets(filterSettings(), group + QStringLiteral("/Presets"));
    for (const QString& name : presets.childGroups()) {
        ToolFilter::appendPresetItem(combo, name, QVariant());
        entries.push_back(fromGroup(presets, name));
    }
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
