#pragma once

// An effect's parameter values: a named, ordered list of options (a
// four-character code with a text value), its typed accessors and the
// parameter text that stores one preset in a line of the settings.

#include <QList>
#include <QString>

#include <cstdint>

namespace Zelto {

struct PresetOption {
    uint64_t key = 0;
    QString value;
};

class ParamSet {
public:
    // The writer's version text.
    static const QString CurrentVersion;

    const QString& name() const { return m_name; }
    // Refuses (false, nothing changed) a name the parameter text could not
    // read back: one holding a separator or the older form's version mark.
    bool setName(const QString& name);

    QString version;
    uint64_t userData = 0; // belongs to the record's users
    const QList<PresetOption>& options() const { return m_options; }
    // Appends without merging; refuses a value the text could not read back.
    bool appendOption(uint64_t key, const QString& value);

    int getInt(uint64_t key, int defaultValue) const;
    unsigned getUInt(uint64_t key, unsigned defaultValue) const;
    bool getBool(uint64_t key, bool defaultValue) const;
    QString getString(uint64_t key, const QString& defaultValue) const;

    // Each replaces the first option with the key or appends one; the text
    // setter refuses a value that would not read back.
    void setInt(uint64_t key, int value);
    void setUInt(uint64_t key, unsigned value);
    void setBool(uint64_t key, bool value);
    bool setString(uint64_t key, const QString& value);

    // Reads either text form; false on a malformed text (see the .cpp for
    // what stays changed).
    bool fromString(const QString& text);
    void toString(QString& out) const;

    // Whether a name or value survives a write and a read of the text.
    static bool storableText(const QString& text);

private:
    int findKey(uint64_t key) const;
    void setValue(uint64_t key, const QString& value);

    QString m_name;
    QList<PresetOption> m_options;
};

// A numbered variant of name (" (n)" for the first free n of 1 to 1000)
// that no preset in the list bears; name + " [?]" when all are taken.
QString uniquePresetName(const QList<ParamSet>& presets, const QString& name);

} // namespace Zelto
