#include "kernel/FileSettings.h"

#include "kernel/FileWriter.h"
#include "kernel/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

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

void readInto(const QSettings& reader, SettingsMap& into)
{
    for (const QString& key : reader.allKeys())
        into.setValue(key, reader.value(key));
}

// The file's text in QSettings' format for `values`, made in a scratch
// folder beside the file; false when it could not be made whole. The draft
// must read back as it was given (a file cut short loses its last keys or
// the end of a value; the text form of a value comes back as text, which
// QVariant's comparison converts) and end in its last line break (a file
// cut just before it reads back the same but is not whole).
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
    const QSettings reader(draft, format);
    if (reader.status() != QSettings::NoError || readValues(reader) != values) {
        *reason = QStringLiteral("the settings did not read back whole");
        return false;
    }
    text->clear();
    if (values.isEmpty())
        return true;
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *text = file.readAll();
    if (!text->endsWith('\n')) {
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
    readInto(reader, m_values);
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
    readInto(QSettings(m_path, m_format), merged);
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
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()) || !formatValues(m_path, m_format, values, &text, &reason))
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
