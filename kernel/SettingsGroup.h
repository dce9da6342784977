#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "kernel/Settings.h"

namespace Zelto {

// A view of a settings store under a group path; it builds the store's full
// keys. Groups are small values on the stack; the store outlives them.
class SettingsGroupRO
{
public:
    SettingsGroupRO(ISettings* store, const QString& path);
    SettingsGroupRO(const SettingsGroupRO& parent, const QString& name);
    virtual ~SettingsGroupRO();
    SettingsGroupRO(const SettingsGroupRO&) = default;
    SettingsGroupRO& operator=(const SettingsGroupRO&) = default;

    virtual bool isWritable() const;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    bool contains(const QString& key) const;
    // Every key under the group, relative to it, at any depth.
    QStringList allKeys() const;
    QStringList childKeys() const;
    QStringList childGroups() const;

    QString fullKey(const QString& key) const;
    QString arrayPrefix() const;
    const QString& path() const { return m_path; }
    ISettings* store() const { return m_store; }

    static QString normalizePath(const QString& path);
    static QString normalizePrefix(const QString& path);

protected:
    ISettings* m_store;
    QString m_path;
    QString m_prefix;
    int m_arrayIndex = 0;     // 1-based entry being written; 0: none
    int m_entriesUsed = 0;    // one more than the highest entry selected
    bool m_arrayMode = false;
    bool m_sizeOnClose = false;
};

class SettingsGroupRW : public SettingsGroupRO
{
public:
    SettingsGroupRW(ISettings* store, const QString& path);
    SettingsGroupRW(const SettingsGroupRO& parent, const QString& name);

    bool isWritable() const override;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
};

// Writes a numbered list of entries in QSettings' array layout: entry i
// (0-based) under "<path>/<i + 1>/", the count under "<path>/size".
class SettingsArrayRW : public SettingsGroupRW
{
public:
    // size >= 0 stores the count at once; a negative size counts the
    // entries selected and stores the count on destruction.
    SettingsArrayRW(const SettingsGroupRO& parent, const QString& name, int size);
    ~SettingsArrayRW() override;
    SettingsArrayRW(const SettingsArrayRW&) = delete;
    SettingsArrayRW& operator=(const SettingsArrayRW&) = delete;

    void setArrayIndex(int i);
};

} // namespace Zelto
