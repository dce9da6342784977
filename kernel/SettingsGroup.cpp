#include "kernel/SettingsGroup.h"

namespace Zelto {

SettingsGroupRO::SettingsGroupRO(ISettings* store, const QString& path)
    : m_store(store)
    , m_path(normalizePath(path))
    , m_prefix(normalizePrefix(path))
{
}

SettingsGroupRO::SettingsGroupRO(const SettingsGroupRO& parent, const QString& name)
    : SettingsGroupRO(parent.m_store, parent.fullKey(name))
{
}

SettingsGroupRO::~SettingsGroupRO() = default;

bool SettingsGroupRO::isWritable() const
{
    return false;
}

QString SettingsGroupRO::normalizePath(const QString& path)
{
    int begin = 0;
    int end = path.size();
    while (begin < end && path.at(begin) == '/')
        ++begin;
    while (end > begin && path.at(end - 1) == '/')
        --end;
    return path.mid(begin, end - begin);
}

QString SettingsGroupRO::normalizePrefix(const QString& path)
{
    const QString p = normalizePath(path);
    return p.isEmpty() ? p : p + '/';
}

QString SettingsGroupRO::arrayPrefix() const
{
    if (m_arrayMode && m_arrayIndex >= 1)
        return m_prefix + QString::number(m_arrayIndex) + '/';
    return m_prefix;
}

QString SettingsGroupRO::fullKey(const QString& key) const
{
    return arrayPrefix() + normalizePath(key);
}

QVariant SettingsGroupRO::value(const QString& key, const QVariant& defaultValue) const
{
    return m_store->value(fullKey(key), defaultValue);
}

bool SettingsGroupRO::contains(const QString& key) const
{
    return m_store->contains(fullKey(key));
}

QStringList SettingsGroupRO::allKeys() const
{
    const QStringList keys = m_store->allKeys();
    const QString prefix = arrayPrefix();
    if (prefix.isEmpty())
        return keys;
    QStringList out;
    for (const QString& k : keys) {
        if (k.startsWith(prefix, Qt::CaseInsensitive))
            out << k.mid(prefix.size());
    }
    return out;
}

QStringList SettingsGroupRO::childKeys() const
{
    QStringList out;
    for (const QString& k : allKeys()) {
        if (!k.contains('/'))
            out << k;
    }
    return out;
}

QStringList SettingsGroupRO::childGroups() const
{
    QStringList out;
    for (const QString& k : allKeys()) {
        const int slash = k.indexOf('/');
        if (slash < 1)
            continue;
        const QString name = k.left(slash);
        if (!out.contains(name))
            out << name;
    }
    return out;
}

SettingsGroupRW::SettingsGroupRW(ISettings* store, const QString& path)
    : SettingsGroupRO(store, path)
{
}

SettingsGroupRW::SettingsGroupRW(const SettingsGroupRO& parent, const QString& name)
    : SettingsGroupRO(parent, name)
{
}

bool SettingsGroupRW::isWritable() const
{
    return m_store->isWritable();
}

void SettingsGroupRW::setValue(const QString& key, const QVariant& value)
{
    m_store->setValue(fullKey(key), value);
}

void SettingsGroupRW::remove(const QString& key)
{
    m_store->remove(fullKey(key));
}

SettingsArrayRW::SettingsArrayRW(const SettingsGroupRO& parent, const QString& name, int size)
    : SettingsGroupRW(parent, name)
{
    m_arrayMode = true;
    if (size >= 0) {
        setValue(QStringLiteral("size"), size);
    } else {
        remove(QStringLiteral("size"));
        m_sizeOnClose = true;
    }
}

SettingsArrayRW::~SettingsArrayRW()
{
    if (!m_sizeOnClose)
        return;
    try {
        m_arrayIndex = 0;
        setValue(QStringLiteral("size"), m_entriesUsed);
    } catch (...) {
    }
}

void SettingsArrayRW::setArrayIndex(int i)
{
    m_arrayIndex = i + 1;
    if (m_entriesUsed <= i)
        m_entriesUsed = i + 1;
}

} // namespace Zelto

