#pragma once
// The loops over an effect's table of value rows (settings key, script key,
// and a pointer to an integer, a boolean or a colour field of the record),
// shared by the effects whose record is such a table: comparing, copying
// and clamping the values, and moving them through parameter sets and the
// settings, in table order.

#include "filters/files/StoredSettings.h"

#include "kernel/SettingsGroup.h"

#include "RPC/ParamSet.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Zelto {
class ISettings;
}

namespace Zelto::Document::Filters {

// One row of a record's value table. A row names at most one field; a row
// that names none (a value of its own kind, handled by the record) is passed
// over by every loop below.
template <class Record>
struct ValueField
{
    const char* name;  // settings key
    std::uint64_t key; // four-character script key, first character highest
    int type;          // ParamInt (colours too, as 0xAARRGGBB), ParamBool or ParamReal
    std::int32_t Record::*intValue;
    bool Record::*boolValue;
    std::int32_t minimum; // the integer's range
    std::int32_t maximum;
    QColor Record::*colourValue = nullptr;
};

namespace FieldTable {

// A colour as it travels: 0xAARRGGBB, an invalid colour as 0.
inline std::uint32_t colourWord(const QColor& colour)
{
    return colour.isValid() ? std::uint32_t(colour.rgba()) : 0u;
}

// Calls `visit` with the member pointer the row names, if any.
template <class Field, class Visit>
void visitField(const Field& f, Visit&& visit)
{
    if (f.intValue)
        visit(f.intValue);
    else if (f.boolValue)
        visit(f.boolValue);
    else if (f.colourValue)
        visit(f.colourValue);
}

// One value of each kind through a parameter set and the settings.
inline void getFrom(const ParamSet& set, std::uint64_t key, std::int32_t& v) { v = set.getInt(key, v); }
inline void getFrom(const ParamSet& set, std::uint64_t key, bool& v) { v = set.getBool(key, v); }
inline void getFrom(const ParamSet& set, std::uint64_t key, QColor& v)
{
    v = QColor::fromRgba(set.getUInt(key, colourWord(v)));
}
inline void putTo(ParamSet& set, std::uint64_t key, std::int32_t v) { set.setInt(key, v); }
inline void putTo(ParamSet& set, std::uint64_t key, bool v) { set.setBool(key, v); }
inline void putTo(ParamSet& set, std::uint64_t key, const QColor& v) { set.setUInt(key, colourWord(v)); }

inline std::int32_t stored(const SettingsGroupRO& g, const QString& key, std::int32_t fallback)
{
    return StoredSettings::integer(g, key, fallback);
}
inline bool stored(const SettingsGroupRO& g, const QString& key, bool fallback)
{
    return StoredSettings::flag(g, key, fallback);
}
inline QColor stored(const SettingsGroupRO& g, const QString& key, const QColor& fallback)
{
    return QColor::fromRgba(StoredSettings::word(g, key, colourWord(fallback)));
}
inline QVariant storedValue(std::int32_t v) { return v; }
inline QVariant storedValue(bool v) { return v; }
inline QVariant storedValue(const QColor& v) { return colourWord(v); }

// Colours compare as QColor does: an invalid colour differs from a valid
// black one.
template <class Record, class Field, std::size_t N>
bool sameValues(const Record& a, const Record& b, const Field (&fields)[N])
{
    bool same = true;
    for (const Field& f : fields)
        visitField(f, [&](auto m) { same = same && a.*m == b.*m; });
    return same;
}

template <class Record, class Field, std::size_t N>
void copyValues(Record& to, const Record& from, const Field (&fields)[N])
{
    for (const Field& f : fields)
        visitField(f, [&](auto m) { to.*m = from.*m; });
}

// Every integer into its row's range; booleans and colours stay.
template <class Record, class Field, std::size_t N>
void clampIntegers(Record& r, const Field (&fields)[N])
{
    for (const Field& f : fields)
        if (f.intValue)
            r.*f.intValue = std::min(std::max(r.*f.intValue, f.minimum), f.maximum);
}

// Every integer at the top of its row's range and every switch on; colours
// stay. The costliest values an effect can be given, for measuring it.
template <class Record, class Field, std::size_t N>
void setToMaximum(Record& r, const Field (&fields)[N])
{
    for (const Field& f : fields) {
        if (f.intValue)
            r.*f.intValue = f.maximum;
        else if (f.boolValue)
            r.*f.boolValue = true;
    }
}

// Keys the set lacks keep the record's values.
template <class Record, class Field, std::size_t N>
void readFrom(Record& r, const ParamSet& set, const Field (&fields)[N])
{
    for (const Field& f : fields)
        visitField(f, [&](auto m) { getFrom(set, f.key, r.*m); });
}

template <class Record, class Field, std::size_t N>
void writeTo(const Record& r, ParamSet& set, const Field (&fields)[N])
{
    for (const Field& f : fields)
        visitField(f, [&](auto m) { putTo(set, f.key, r.*m); });
}

// Missing keys, and values that are no number, give the values of
// `defaults`.
template <class Record, class Field, std::size_t N>
void readSettings(Record& r, const Record& defaults, ISettings* settings, const QString& groupName,
                  const Field (&fields)[N])
{
    SettingsGroupRO group(settings, groupName);
    for (const Field& f : fields)
        visitField(f, [&](auto m) { r.*m = stored(group, QString::fromLatin1(f.name), defaults.*m); });
}

template <class Record, class Field, std::size_t N>
void writeSettings(const Record& r, ISettings* settings, const QString& groupName, const Field (&fields)[N])
{
    SettingsGroupRW group(settings, groupName);
    for (const Field& f : fields)
        visitField(f, [&](auto m) { group.setValue(QString::fromLatin1(f.name), storedValue(r.*m)); });
}

} // namespace FieldTable

// The comparisons, copies and transfers of a record whose values are the
// rows of one table, which the record names with a static fields().
template <class Record>
class TableRecord
{
public:
    // The table's values only.
    bool sameValues(const Record& other) const { return FieldTable::sameValues(self(), other, Record::fields()); }
    void copyValues(const Record& other) { FieldTable::copyValues(self(), other, Record::fields()); }
    // Values present in the set replace ours; the others stay. Nothing is
    // clamped.
    void readFrom(const ParamSet& set) { FieldTable::readFrom(self(), set, Record::fields()); }
    void writeTo(ParamSet& set) const { FieldTable::writeTo(self(), set, Record::fields()); }
    void writeSettings(ISettings* settings, const QString& groupName) const
    {
        FieldTable::writeSettings(self(), settings, groupName, Record::fields());
    }

protected:
    // Missing keys give the values of a new record; the record clamps after.
    void readSettingsValues(ISettings* settings, const QString& groupName)
    {
        FieldTable::readSettings(self(), Record(), settings, groupName, Record::fields());
    }

private:
    Record& self() { return static_cast<Record&>(*this); }
    const Record& self() const { return static_cast<const Record&>(*this); }
};

} // namespace Zelto::Document::Filters
