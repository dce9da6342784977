#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Zelto {

class ISettings;
// A change made to the values as the store holds them (see ISettings::update).
using SettingsEdit = std::function<void(ISettings&)>;
// Whether a sync is one the person asked for (ISettings::syncAsked).
enum class SyncRequest { Automatic, Asked };

// A flat dictionary from keys to values; '/' separates the levels of a key.
// Code reaches a store through settings groups, which build the keys.
class ISettings
{
public:
    virtual ~ISettings() = default;
    virtual void clear() = 0;
    virtual void sync() = 0;
    virtual QSettings::Status status() const = 0;
    virtual bool isWritable() const = 0;
    virtual QString group() const = 0;
    virtual bool hasKeys() const = 0;
    virtual QStringList allKeys() const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const = 0;
    // Removes the key and every key below "key/"; an empty key removes all.
    virtual void remove(const QString& key) = 0;
    // True for a stored key and for a group that holds keys.
    virtual bool contains(const QString& key) const = 0;
    // The file the store writes, for messages; empty for one in memory.
    virtual QString fileName() const { return QString(); }
    // A sync the person asked for (a Save): it waits for another writer as
    // long as a first sync does, even after syncs that could not have the
    // file. Other syncs may give up sooner.
    virtual void syncAsked() { sync(); }
    // While held, the store writes nothing on its own (its event-loop write
    // waits until it is let go): a box that tells of a failed write runs an
    // event loop of its own.
    virtual void holdSyncs(bool held) { (void)held; }
    // Applies `edit` to the values as they are stored at the moment they are
    // written, so that a change that depends on the stored values (a preset
    // added to a list) is made onto what other programs wrote meanwhile;
    // afterwards the store's keys below `group` are the stored ones. A store
    // without a file of its own applies it at once.
    virtual void update(const QString& group, const SettingsEdit& edit)
    {
        (void)group;
        edit(*this);
    }

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

protected:
    bool m_modified = false;
};

// A store over a QSettings object that its owner keeps alive.
template <class Store>
class TSettings : public ISettings
{
public:
    explicit TSettings(Store* store) : m_store(store) {}

    void clear() override
    {
        m_modified = true;
        m_store->clear();
    }
    void sync() override
    {
        m_store->sync();
        m_modified = false;
    }
    QSettings::Status status() const override { return m_store->status(); }
    bool isWritable() const override { return m_store->isWritable(); }
    QString group() const override { return m_store->group(); }
    bool hasKeys() const override { return !m_store->allKeys().isEmpty(); }
    QStringList allKeys() const override { return m_store->allKeys(); }
    void setValue(const QString& key, const QVariant& value) override
    {
        m_modified = true;
        m_store->setValue(key, value);
    }
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override
    {
        return m_store->value(key, defaultValue);
    }
    void remove(const QString& key) override
    {
        m_modified = true;
        m_store->remove(key);
    }
    bool contains(const QString& key) const override { return m_store->contains(key); }
    QString fileName() const override { return m_store->fileName(); }

    Store* store() const { return m_store; }

private:
    Store* m_store;
};

// A store held in memory only, for handing parameters between objects.
class SettingsMap : public ISettings
{
public:
    void clear() override;
    void sync() override {}
    QSettings::Status status() const override { return QSettings::NoError; }
    bool isWritable() const override { return true; }
    QString group() const override { return QString(); }
    bool hasKeys() const override { return !m_map.isEmpty(); }
    QStringList allKeys() const override { return m_map.keys(); }
    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;

private:
    QMap<QString, QVariant> m_map;
};

// Holds a store's own writes for as long as it lives.
class SettingsSyncHold
{
public:
    explicit SettingsSyncHold(ISettings* store) : m_store(store)
    {
        if (m_store)
            m_store->holdSyncs(true);
    }
    ~SettingsSyncHold()
    {
        if (m_store)
            m_store->holdSyncs(false);
    }
    SettingsSyncHold(const SettingsSyncHold&) = delete;
    SettingsSyncHold& operator=(const SettingsSyncHold&) = delete;

private:
    ISettings* m_store;
};

} // namespace Zelto
