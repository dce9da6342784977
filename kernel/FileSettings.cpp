#include "kernel/FileSettings.h"

#include "kernel/FileWriter.h"
#include "kernel/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace Zelto {

namespace {

using ValueMap = QMap<QString, QVariant>;

ValueMap readValues(const QSettings& reader)
{
    ValueMap values;
    for (const QString& key : reader.allKeys())
        values.insert(key, reader.value(key));
    return values;
}

// Whether the file QSettings wrote reads back as what it was given: a file
// cut short loses its last keys or the end of a value (or only its last
// line break, which the caller looks at). The text form of a
// value comes back as text (a number as its digits), which QVariant's
// comparison converts.
bool readsBackAs(const QString& path, QSettings::Format format, const ValueMap& meant)
{
    const QSettings reader(path, format);
    if (reader.status() != QSettings::NoError)
        return false;
    const ValueMap stored = readValues(reader);
    if (stored.size() != meant.size())
        return false;
    for (auto it = meant.cbegin(); it != meant.cend(); ++it) {
        const auto found = stored.constFind(it.key());
        if (found == stored.cend() || !(found.value() == it.value()))
            return false;
    }
    return true;
}

// The file's text in QSettings' format for `values`, made in a scratch
// folder beside the file; false when it could not be made whole.
bool formatValues(const QString& path, QSettings::Format format, const ValueMap& values, QByteArray* text,
                  QString* reason)
{
    const QFileInfo target(path);
    QTemporaryDir scratch(target.absolutePath() + QStringLiteral("/.settings-XXXXXX"));
    if (!scratch.isValid()) {
        *reason = scratch.errorString();
        return false;
    }
    const QString draft = scratch.filePath(target.fileName());
    {
        QSettings writer(draft, format);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            writer.setValue(it.key(), it.value());
        writer.sync();
        if (writer.status() != QSettings::NoError) {
            *reason = QStringLiteral("the settings could not be written");
            return false;
        }
    }
    if (!readsBackAs(draft, format, values)) {
        *reason = QStringLiteral("the settings did not read back whole");
        return false;
    }
    QFile file(draft);
    if (!values.isEmpty() && !file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *text = values.isEmpty() ? QByteArray() : file.readAll();
    // Every line QSettings writes ends with a line break: a file cut just
    // before its last one reads back the same but is not whole.
    if (!values.isEmpty() && !text->endsWith('\n')) {
        *reason = QStringLiteral("the settings did not read back whole");
        return false;
    }
    return true;
}

} // namespace

FileSettings::FileSettings(const QSettings& reader)
    : m_path(reader.fileName())
    , m_format(reader.format())
    , m_writable(reader.isWritable())
{
    const ValueMap values = readValues(reader);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.setValue(it.key(), it.value());
    m_values.setModified(false);
}

QSettings::Status FileSettings::status() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_status;
}

bool FileSettings::hasKeys() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values.hasKeys();
}

QStringList FileSettings::allKeys() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values.allKeys();
}

QVariant FileSettings::value(const QString& key, const QVariant& defaultValue) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values.value(key, defaultValue);
}

bool FileSettings::contains(const QString& key) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_values.contains(key);
}

QString FileSettings::lastError() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_error;
}

bool FileSettings::hasPendingChanges() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return !m_changes.empty();
}

FileSettings::~FileSettings()
{
    if (hasPendingChanges())
        syncSettings(this);
}

void FileSettings::clear()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_modified = true;
    m_values.clear();
    m_changes.push_back({QString(), QVariant(), true});
    queueSync();
}

void FileSettings::setValue(const QString& key, const QVariant& value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_modified = true;
    m_values.setValue(key, value);
    m_changes.push_back({key, value, false});
    queueSync();
}

void FileSettings::remove(const QString& key)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_modified = true;
    m_values.remove(key);
    m_changes.push_back({key, QVariant(), true});
    queueSync();
}

void FileSettings::queueSync()
{
    if (m_syncQueued || !QCoreApplication::instance())
        return;
    m_syncQueued = true;
    QTimer::singleShot(0, &m_syncContext, [this] {
        {
            const std::lock_guard<std::recursive_mutex> lock(m_mutex);
            m_syncQueued = false;
            if (m_changes.empty())
                return;
        }
        syncSettings(this);
    });
}

void FileSettings::sync()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_changes.empty() && m_status == QSettings::NoError)
        return;
    // What the file holds now, with this process's changes on top: another
    // program's keys are kept as QSettings keeps them.
    SettingsMap merged;
    {
        const QSettings stored(m_path, m_format);
        const ValueMap values = readValues(stored);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            merged.setValue(it.key(), it.value());
    }
    for (const Change& change : m_changes) {
        if (change.removal)
            merged.remove(change.key);
        else
            merged.setValue(change.key, change.value);
    }
    ValueMap values;
    for (const QString& key : merged.allKeys())
        values.insert(key, merged.value(key));

    const FileWriteTexts texts = errorWritingTexts();
    QString failure;
    QByteArray text;
    QString reason;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        failure = texts.write.arg(m_path);
    else if (!formatValues(m_path, m_format, values, &text, &reason))
        failure = texts.write.arg(m_path);
    else if (!(values.isEmpty() && !QFileInfo::exists(m_path)))
        failure = writeFileWhole(m_path, [&](QIODevice& device) { return device.write(text) == text.size(); }, texts);

    if (!failure.isEmpty()) {
        m_status = QSettings::AccessError;
        m_error = reason.isEmpty() ? failure : failure + QStringLiteral(": ") + reason;
        return;
    }
    m_changes.clear();
    m_status = QSettings::NoError;
    m_error.clear();
    m_modified = false;
}

QString syncSettings(ISettings* store)
{
    if (!store)
        return QString();
    store->sync();
    if (store->status() == QSettings::NoError)
        return QString();
    const QString message = errorWritingTexts().write.arg(store->fileName());
    const auto* file = dynamic_cast<const FileSettings*>(store);
    qCCritical(kernelLogCategory).noquote()
        << "Settings not saved:" << (file && !file->lastError().isEmpty() ? file->lastError() : message);
    return message;
}

} // namespace Zelto
