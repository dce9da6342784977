#pragma once
// The loops over an effect's table of value rows (settings key, script key,
// and a pointer to an integer or a boolean field of the record), shared by
// the effects whose record is such a table: comparing and copying the
// values, and moving them through parameter sets and the settings.

#include "filters/StoredSettings.h"

#include "kernel/SettingsGroup.h"

#include "RPC/ParamSet.h"

#include <QString>

#include <cstddef>

namespace Zelto::Document::Filters {
namespace FieldTable {

template <class Record, class Field, std::size_t N>
bool sameValues(const Record& a, const Record& b, const Field (&fields)[N])
{
    for (const Field& f : fields)
        if (f.intValue ? a.*f.intValue != b.*f.intValue : a.*f.boolValue != b.*f.boolValue)
            return false;
    return true;
}

template <class Record, class Field, std::size_t N>
void copyValues(Record& to, const Record& from, const Field (&fields)[N])
{
    for (const Field& f : fields) {
        if (f.intValue)
            to.*f.intValue = from.*f.intValue;
        else
            to.*f.boolValue = from.*f.boolValue;
    }
}

// Keys the set lacks keep the record's values.
template <class Record, class Field, std::size_t N>
void readFrom(Record& r, const ParamSet& set, const Field (&fields)[N])
{
    for (const Field& f : fields) {
        if (f.intValue)
            r.*f.intValue = set.getInt(f.key, r.*f.intValue);
        else
            r.*f.boolValue = set.getBool(f.key, r.*f.boolValue);
    }
}

template <class Record, class Field, std::size_t N>
void writeTo(const Record& r, ParamSet& set, const Field (&fields)[N])
{
    for (const Field& f : fields) {
        if (f.intValue)
            set.setInt(f.key, r.*f.intValue);
        else
            set.setBool(f.key, r.*f.boolValue);
    }
}

// Missing keys, and values that are no number, give the values of
// `defaults`.
template <class Record, class Field, std::size_t N>
void readSettings(Record& r, const Record& defaults, ISettings* settings, const QString& groupName,
                  const Field (&fields)[N])
{
    SettingsGroupRO group(settings, groupName);
    for (const Field& f : fields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.intValue)
            r.*f.intValue = StoredSettings::integer(group, key, defaults.*f.intValue);
        else
            r.*f.boolValue = StoredSettings::flag(group, key, defaults.*f.boolValue);
    }
}

template <class Record, class Field, std::size_t N>
void writeSettings(const Record& r, ISettings* settings, const QString& groupName, const Field (&fields)[N])
{
    SettingsGroupRW group(settings, groupName);
    for (const Field& f : fields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.intValue)
            group.setValue(key, r.*f.intValue);
        else
            group.setValue(key, r.*f.boolValue);
    }
}

} // namespace FieldTable
} // namespace Zelto::Document::Filters
