#include "kernel/FileSettings.h"

#include "kernel/FileWriter.h"
#include "kernel/Logger.h"
#include "kernel/SettingsGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <new>

namespace Zelto {

namespace {

using ValueMap = QMap<QString, QVariant>;

// The scratch folders of a sync, beside the file; one is left only by a
// sync that was killed while it wrote.
const char kScratchStem[] = ".settings-";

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

QString tooLarge(const QString& path, qint64 size)
{
    return QStringLiteral("%1 is %2 bytes, more than the %3 a settings file may be")
        .arg(path)
        .arg(size)
        .arg(FileSettings::MaxFileBytes);
}

// The reason of a failure that came as an exception.
QString exceptionReason(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("not enough memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("an unexpected error");
}

// QSettings names the file of a scope without reading it only for a format
// of ours. It names it with that format's ending, and it caches what it read
// by file name, so the format has an ending of its own: a cached empty read
// must never stand for the real file.
bool readNothing(QIODevice&, QSettings::SettingsMap&) { return true; }
bool writeNothing(QIODevice&, const QSettings::SettingsMap&) { return false; }

QString nativeFilePath(QSettings::Scope scope, const QString& organization, const QString& application)
{
    static const QString ending = QStringLiteral("zelto-path");
    static const QSettings::Format naming = QSettings::registerFormat(ending, readNothing, writeNothing);
    const QSettings probe(naming, scope, organization, application);
    QString path = probe.fileName();
    if (path.endsWith(QLatin1Char('.') + ending))
        path.chop(ending.size());
    return path + QStringLiteral("conf");
}

enum class Lock { Taken, Held, Failed };

// Takes the file's lock, as QSettings does, within `waitMs` (0: one try). A
// lock whose holder is gone is taken over at once (QLockFile sees its
// process is not there); one older than QLockFile's stale time, as QSettings
// would.
Lock takeLock(QLockFile& lock, int waitMs, QString* reason)
{
    QElapsedTimer clock;
    clock.start();
    // Another writer holds it for a few milliseconds: look again soon,
    // then less often.
    unsigned long pause = 1;
    for (;;) {
        if (lock.tryLock(0))
            return Lock::Taken;
        if (lock.error() != QLockFile::LockFailedError) {
            *reason = QStringLiteral("its lock file could not be made");
            return Lock::Failed;
        }
        const qint64 left = waitMs - clock.elapsed();
        if (left <= 0) {
            qint64 pid = 0;
            QString host;
            QString holder;
            *reason = lock.getLockInfo(&pid, &host, &holder)
                          ? QStringLiteral("another program (%1, process %2) held it for %3 s")
                                .arg(holder)
                                .arg(pid)
                                .arg(waitMs / 1000.0)
                          : QStringLiteral("another program held it for %1 s").arg(waitMs / 1000.0);
            return Lock::Held;
        }
        QThread::msleep(std::min<unsigned long>(pause, (unsigned long)left));
        pause = std::min<unsigned long>(pause * 2, 50);
    }
}

// Removes what a killed sync left beside the file: a folder of the scratch
// form that holds nothing but files, and the writer's temporary file (the
// file's name, a dot and six letters or digits, as QSaveFile names it), a
// whole copy of the settings. Called with the lock held, so no sync (ours or
// QSettings') is using one.
void removeLeftScratch(const QString& path)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    static const QRegularExpression draftEnding(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& draft : files) {
        if (draft.isSymLink() || !draft.isFile() || !draft.fileName().startsWith(target.fileName()) ||
            !draftEnding.match(draft.fileName().mid(target.fileName().size())).hasMatch())
            continue;
        if (!QFile::remove(draft.absoluteFilePath()))
            qCWarning(kernelLogCategory).noquote() << "Could not remove" << draft.absoluteFilePath();
    }

    static const QRegularExpression form(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(QString::fromLatin1(kScratchStem))));
    const QFileInfoList found =
        QDir(folder).entryInfoList({QString::fromLatin1(kScratchStem) + QLatin1Char('*')},
                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& left : found) {
        if (!form.match(left.fileName()).hasMatch())
            continue;
        QDir dir(left.absoluteFilePath());
        const QFileInfoList inside = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                       QDir::NoDotAndDotDot);
        const bool onlyFiles = std::all_of(inside.cbegin(), inside.cend(), [](const QFileInfo& entry) {
            return entry.isFile() && !entry.isSymLink();
        });
        if (onlyFiles && !dir.removeRecursively())
            qCWarning(kernelLogCategory).noquote() << "Could not remove" << left.absoluteFilePath();
    }
}

// The stored file's values into `into`. It is read from a copy in the
// scratch folder: QSettings caches a file it read by name and takes it as
// unchanged while its size and time are, which another writer's text of the
// same size, written within the file system's time step, would defeat.
bool readStored(const QString& path, QSettings::Format format, const QString& scratch, SettingsMap& into,
                QString* reason)
{
    QFile stored(path);
    if (!stored.exists())
        return true;
    if (stored.size() > FileSettings::MaxFileBytes) {
        *reason = tooLarge(path, stored.size());
        return false;
    }
    if (!stored.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("it could not be read: ") + stored.errorString();
        return false;
    }
    const QByteArray text = stored.readAll();
    if (stored.error() != QFileDevice::NoError) {
        *reason = QStringLiteral("it could not be read: ") + stored.errorString();
        return false;
    }
    if (text.size() > FileSettings::MaxFileBytes) {
        *reason = tooLarge(path, text.size());
        return false;
    }
    QFile copy(scratch + QLatin1Char('/') + QFileInfo(path).fileName() + QStringLiteral(".stored"));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.flush()) {
        *reason = QStringLiteral("it could not be read: ") + copy.errorString();
        return false;
    }
    copy.close();
    readInto(QSettings(copy.fileName(), format), into);
    return true;
}

// The file's text in QSettings' format for `values`, made in the scratch
// folder; false when it could not be made whole. The draft must read back as
// it was given (a file cut short loses its last keys or the end of a value;
// the text form of a value comes back as text, which QVariant's comparison
// converts) and end in its last line break (a file cut just before it reads
// back the same but is not whole).
bool formatValues(const QString& path, QSettings::Format format, const QString& scratch, const ValueMap& values,
                  QByteArray* text, QString* reason)
{
    const QString draft = scratch + QLatin1Char('/') + QFileInfo(path).fileName();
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

FileSettings::FileSettings(QSettings::Scope scope, const QString& organization, const QString& application)
    : m_path(nativeFilePath(scope, organization, application))
{
    const QFileInfo stored(m_path);
    if (stored.size() > MaxFileBytes) {
        m_readError = tooLarge(m_path, stored.size());
        return;
    }
    try {
        const QSettings reader(scope, organization, application);
        m_path = reader.fileName();
        m_writable = reader.isWritable();
        readInto(reader, m_values);
    } catch (...) {
        m_values.clear();
        m_readError = m_path + QStringLiteral(": ") + exceptionReason(std::current_exception());
    }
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
            if (m_syncHolds > 0) {
                m_syncAfterHold = true;
                return;
            }
        }
        syncSettings(this);
    });
}

bool FileSettings::writeChanges(int lockWaitMs, QString* reason, bool* lockTimedOut)
{
    const QFileInfo target(m_path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder)) {
        *reason = QStringLiteral("its folder could not be made");
        return false;
    }
    // Held from reading the stored file to putting the new text in place;
    // the scratch folder goes before the lock does.
    QLockFile fileLock(m_path + QStringLiteral(".lock"));
    const Lock taken = takeLock(fileLock, lockWaitMs, reason);
    *lockTimedOut = taken == Lock::Held;
    if (taken != Lock::Taken)
        return false;
    removeLeftScratch(m_path);
    QTemporaryDir scratch(folder + QLatin1Char('/') + QString::fromLatin1(kScratchStem) + QStringLiteral("XXXXXX"));
    if (!scratch.isValid()) {
        *reason = scratch.errorString();
        return false;
    }

    // What the file holds now, with this process's changes on top: another
    // program's keys are kept as QSettings keeps them.
    SettingsMap merged;
    if (!readStored(m_path, m_format, scratch.path(), merged, reason))
        return false;
    for (const Change& change : m_changes) {
        if (change.edit)
            change.edit(merged);
        else if (change.removal)
            merged.remove(change.key);
        else
            merged.setValue(change.key, change.value);
    }
    ValueMap values;
    for (const QString& key : merged.allKeys())
        values.insert(key, merged.value(key));

    QByteArray text;
    if (!formatValues(m_path, m_format, scratch.path(), values, &text, reason))
        return false;
    if (values.isEmpty() && !target.exists())
        return true;
    // The writer answers the system's reason alone; the sync names the file.
    const QString onlyReason = QStringLiteral("%2");
    const QString failure = writeFileWhole(
        m_path, [&](QIODevice& device) { return device.write(text) == text.size(); },
        FileWriteTexts{onlyReason, onlyReason, onlyReason});
    if (!failure.isEmpty()) {
        *reason = failure;
        return false;
    }
    // An update's group now holds what the file holds, other writers' keys
    // with it.
    for (const Change& change : m_changes) {
        if (!change.edit)
            continue;
        m_values.remove(change.key);
        const QString prefix = change.key.isEmpty() ? QString() : change.key + QLatin1Char('/');
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key() == change.key || it.key().startsWith(prefix))
                m_values.setValue(it.key(), it.value());
    }
    return true;
}

void FileSettings::sync()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    syncWaiting(m_lockTimedOut ? LockWait::OnceAfterTimeout : LockWait::Full);
}

void FileSettings::syncAsked()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    syncWaiting(LockWait::Full);
}

void FileSettings::syncWaiting(LockWait wait)
{
    if (m_changes.empty() && m_status == QSettings::NoError)
        return;
    const int waitMs = wait == LockWait::Full ? LockWaitMs : 0;
    QString reason;
    bool written = false;
    bool lockTimedOut = false;
    try {
        written = writeChanges(waitMs, &reason, &lockTimedOut);
    } catch (...) {
        reason = exceptionReason(std::current_exception());
    }
    if (!written) {
        // One try that finds the lock still held goes on the failure
        // already told: it says nothing new.
        const bool stillHeld = lockTimedOut && m_lockTimedOut && waitMs == 0 && !m_error.isEmpty();
        m_status = QSettings::AccessError;
        m_lockTimedOut = lockTimedOut;
        if (!stillHeld) {
            m_error = errorWritingTexts().write.arg(m_path);
            if (!reason.isEmpty())
                m_error += QStringLiteral(": ") + reason;
        }
        return;
    }
    m_changes.clear();
    m_status = QSettings::NoError;
    m_error.clear();
    m_toldError.clear();
    m_lockTimedOut = false;
    m_modified = false;
}

void FileSettings::holdSyncs(bool held)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_syncHolds = std::max(0, m_syncHolds + (held ? 1 : -1));
    if (m_syncHolds == 0 && m_syncAfterHold) {
        m_syncAfterHold = false;
        queueSync();
    }
}

void FileSettings::update(const QString& group, const SettingsEdit& edit)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_modified = true;
    // The running program sees its change at once; the sync makes it again
    // onto the stored values.
    edit(m_values);
    m_changes.push_back({SettingsGroupRO::normalizePath(group), QVariant(), false, edit});
    queueSync();
}

QString FileSettings::untoldError()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_error.isEmpty() || m_error == m_toldError)
        return QString();
    m_toldError = m_error;
    return m_error;
}

QString syncSettings(ISettings* store, SyncRequest request)
{
    if (!store)
        return QString();
    if (request == SyncRequest::Asked)
        store->syncAsked();
    else
        store->sync();
    if (store->status() == QSettings::NoError)
        return QString();
    const QString message = errorWritingTexts().write.arg(store->fileName());
    auto* file = dynamic_cast<FileSettings*>(store);
    const QString untold = file ? file->untoldError() : message;
    if (!untold.isEmpty())
        qCCritical(kernelLogCategory).noquote() << "Settings not saved:" << untold;
    return message;
}

} // namespace Zelto
