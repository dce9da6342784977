#include "RPC/ParamSet.h"

#include <QStringList>

namespace Zelto {

namespace {
const QString kSeparator = QStringLiteral("{;}");
const QString kAssign = QStringLiteral("{=}");
const QString kOldSeparator = QStringLiteral(";");
const QString kOldAssign = QStringLiteral("=");
const QString kOldMark = QStringLiteral(";version=1.0;");
} // namespace

const QString ParamSet::CurrentVersion = QStringLiteral("1.1");

bool ParamSet::storableText(const QString& text)
{
    // The format has no escaping: these would split differently on reading,
    // and the old form's mark anywhere makes the reader switch forms.
    return !text.contains(kSeparator) && !text.contains(kAssign) && !text.contains(kOldMark);
}

bool ParamSet::setName(const QString& name)
{
    if (!storableText(name))
        return false;
    m_name = name;
    return true;
}

bool ParamSet::appendOption(uint64_t key, const QString& value)
{
    if (!storableText(value))
        return false;
    m_options.append(PresetOption{key, value});
    return true;
}

int ParamSet::findKey(uint64_t key) const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options.at(i).key == key)
            return i;
    return -1;
}

void ParamSet::setValue(uint64_t key, const QString& value)
{
    const int i = findKey(key);
    if (i < 0)
        m_options.append(PresetOption{key, value});
    else
        m_options[i].value = value; // detaches a shared list first
}

int ParamSet::getInt(uint64_t key, int defaultValue) const
{
    const int i = findKey(key);
    return i < 0 ? defaultValue : m_options.at(i).value.toInt(nullptr, 10);
}

unsigned ParamSet::getUInt(uint64_t key, unsigned defaultValue) const
{
    const int i = findKey(key);
    return i < 0 ? defaultValue : m_options.at(i).value.toUInt(nullptr, 10);
}

bool ParamSet::getBool(uint64_t key, bool defaultValue) const
{
    const int i = findKey(key);
    return i < 0 ? defaultValue : m_options.at(i).value.toInt(nullptr, 10) != 0;
}

QString ParamSet::getString(uint64_t key, const QString& defaultValue) const
{
    const int i = findKey(key);
    return i < 0 ? defaultValue : m_options.at(i).value;
}

void ParamSet::setInt(uint64_t key, int value) { setValue(key, QString::number(value)); }
void ParamSet::setUInt(uint64_t key, unsigned value) { setValue(key, QString::number(value)); }
void ParamSet::setBool(uint64_t key, bool value) { setValue(key, value ? QStringLiteral("1") : QStringLiteral("0")); }

bool ParamSet::setString(uint64_t key, const QString& value)
{
    if (!storableText(value))
        return false;
    setValue(key, value);
    return true;
}

bool ParamSet::fromString(const QString& text)
{
    if (text.isEmpty())
        return false;
    const bool old = text.contains(kOldMark);
    const QString& separator = old ? kOldSeparator : kSeparator;
    const QString& assign = old ? kOldAssign : kAssign;
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    const QStringList namePart = pieces.at(0).split(assign, Qt::KeepEmptyParts);
    const QStringList versionPart = pieces.at(1).split(assign, Qt::KeepEmptyParts);
    if (namePart.size() != 2 || namePart.at(0) != QLatin1String("name") || versionPart.size() != 2 ||
        versionPart.at(0) != QLatin1String("version"))
        return false;
    m_name = namePart.at(1);
    version = versionPart.at(1);
    m_options.clear();
    for (int i = 2; i < pieces.size(); ++i) {
        const QStringList entry = pieces.at(i).split(assign, Qt::KeepEmptyParts);
        // A malformed entry stops reading; what was read so far stays.
        if (entry.size() != 2)
            return false;
        const uint64_t key = entry.at(0).toULong(nullptr, 10);
        m_options.append(PresetOption{key, entry.at(1)});
    }
    return true;
}

void ParamSet::toString(QString& out) const
{
    out = QStringLiteral("name") + kAssign + m_name + kSeparator + QStringLiteral("version") + kAssign + CurrentVersion;
    for (const PresetOption& o : m_options)
        out += kSeparator + QString::number(qulonglong(o.key)) + kAssign + o.value;
}

QString uniquePresetName(const QList<ParamSet>& presets, const QString& name)
{
    QString base = name;
    const int n = name.size();
    const QLatin1String open(" (");
    if (name.endsWith(QLatin1Char(')')) && n >= 5) {
        // A trailing " (x)" with one to three characters inside is dropped.
        for (int inner = 1; inner <= 3; ++inner) {
            const int at = n - 3 - inner;
            if (at >= 0 && n >= 4 + inner && name.midRef(at, 2) == open) {
                base = name.left(at);
                break;
            }
        }
    }
    auto taken = [&presets](const QString& candidate) {
        for (const ParamSet& p : presets)
            if (p.name() == candidate)
                return true;
        return false;
    };
    for (int i = 1; i <= 1000; ++i) {
        const QString candidate = base + open + QString::number(i) + QLatin1Char(')');
        if (!taken(candidate))
            return candidate;
    }
    return name + QStringLiteral(" [?]");
}

} // namespace Zelto
