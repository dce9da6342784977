#include "kernel/Settings.h"

#include "kernel/SettingsGroup.h"

namespace Zelto {

namespace {

// Whether `key` is `base` itself or lies below "base/". A base ending with
// '/' names a group and takes every key that begins with it.
bool isSameOrBelow(const QString& key, const QString& base)
{
    if (!key.startsWith(base))
        return false;
    return key.size() == base.size() || base.endsWith('/') || key.at(base.size()) == '/';
}

} // namespace

void SettingsMap::clear()
{
    m_map.clear();
    m_modified = true;
}

void SettingsMap::setValue(const QString& key, const QVariant& value)
{
    m_modified = true;
    m_map[key] = value;
}

QVariant SettingsMap::value(const QString& key, const QVariant& defaultValue) const
{
    const auto it = m_map.constFind(key);
    return it == m_map.constEnd() ? defaultValue : it.value();
}

void SettingsMap::remove(const QString& rawKey)
{
    m_modified = true;
    // As QSettings does, "key/" names the same entry as "key".
    const QString key = SettingsGroupRO::normalizePath(rawKey);
    if (key.isEmpty()) {
        m_map.clear();
        return;
    }
    // Keys below "key/" sort after "key" but may be separated from it by
    // siblings such as "key-x" ('-' sorts before '/'): walk every key that
    // begins with `key` and drop only the key and its own sub-keys.
    for (auto it = m_map.lowerBound(key); it != m_map.end() && it.key().startsWith(key);) {
        if (isSameOrBelow(it.key(), key))
            it = m_map.erase(it);
        else
            ++it;
    }
}

bool SettingsMap::contains(const QString& key) const
{
    for (auto it = m_map.lowerBound(key); it != m_map.end() && it.key().startsWith(key); ++it) {
        if (isSameOrBelow(it.key(), key))
            return true;
    }
    return false;
}

} // namespace Zelto
