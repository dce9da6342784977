#pragma once
// The application's settings file. QSettings writes its file on its own (on
// the event loop and when it goes) and through QSaveFile::commit(), which
// renames a short file over the old one when the last buffered block could
// not be written (a full disk, a file-size limit), and its status stays an
// error once one sync failed. So the values live in memory here and the file
// is written only by sync(): the stored file and the changes since the last
// sync are merged as QSettings would, written in QSettings' own format into
// a scratch file that is read back and compared, and that text replaces the
// file through the checked writer. A failed sync keeps the old file and the
// changes, and says so; the next sync tries again. As QSettings did, a
// change is also written from the event loop soon after it is made, so that
// it is on disk even if the process ends abruptly; a failure there is logged.
//
// Other processes write the same file (a second window, another host, a
// QSettings of any program): a sync holds the lock file QSettings itself
// takes ("<file>.lock") from reading the stored file to putting the new text
// in place, so that no writer's changes are lost to another's. A lock that
// another program keeps past the wait costs that wait once: until a sync has
// the file again, the syncs that follow (the event loop's, a close's, the
// store's end) try the lock once, so that a close or an apply still ends
// soon and the host gets its answer; a sync the person asked for waits.

#include "kernel/Settings.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <mutex>
#include <vector>

namespace Zelto {

class FileSettings : public ISettings
{
public:
    // A settings file is a few kilobytes. One far larger than the program
    // ever writes is not handed to QSettings, whose reader does not survive
    // running out of memory: it is neither read nor written over.
    static constexpr qint64 MaxFileBytes = qint64(16) << 20;
    // How long a sync waits for another writer's lock before it fails.
    static constexpr int LockWaitMs = 5000;

    // The values of `reader` (the file and its fallbacks, as QSettings
    // reads them) are the starting ones; the file written is the reader's
    // own file, in its format. The reader is not kept.
    explicit FileSettings(const QSettings& reader);
    // The user's or the system's file of the application, in the native
    // format, with its fallbacks; a file too large to read (or that runs out
    // of memory) leaves the store empty and says so in readError().
    FileSettings(QSettings::Scope scope, const QString& organization, const QString& application);
    // What is not written yet is written now, as QSettings does.
    ~FileSettings() override;

    void clear() override;
    // Writes the file; status() and lastError() tell how it went. Never
    // throws: running out of memory is a failed sync like any other.
    void sync() override;
    void syncAsked() override;
    void holdSyncs(bool held) override;
    void update(const QString& group, const SettingsEdit& edit) override;
    QSettings::Status status() const override;
    bool isWritable() const override { return m_writable; }
    QString group() const override { return QString(); }
    bool hasKeys() const override;
    QStringList allKeys() const override;
    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QString fileName() const override { return m_path; }

    // What the last sync said when it failed ("Error writing <file>" and the
    // reason); empty when it succeeded or none ran.
    QString lastError() const;
    // The last failure when it has not been told yet (marking it told);
    // empty otherwise. A failure that lasts over several syncs (a lock that
    // is not let go) is told once.
    QString untoldError();
    // Why the stored values could not be read at the start; empty when they
    // were.
    QString readError() const { return m_readError; }
    bool hasPendingChanges() const;

private:
    struct Change
    {
        QString key;
        QVariant value;
        bool removal = false;
        // An update: made onto the stored values when they are written;
        // `key` is then the group it refreshes.
        SettingsEdit edit;
    };
    enum class LockWait { Full, OnceAfterTimeout };

    QString m_path;
    QSettings::Format m_format = QSettings::NativeFormat;
    bool m_writable = true;
    SettingsMap m_values;
    // In the order they were made, so that a removal after a write (or a
    // write after a removal) merges as it happened.
    std::vector<Change> m_changes;
    QSettings::Status m_status = QSettings::NoError;
    QString m_error;
    QString m_toldError;
    // The last sync waited the full time for another writer's lock.
    bool m_lockTimedOut = false;
    int m_syncHolds = 0;
    bool m_syncAfterHold = false;
    QString m_readError;
    // Readers and writers may be on any thread, as with QSettings.
    mutable std::recursive_mutex m_mutex;
    // The event loop's write after a change; gone with the store, so a
    // write still queued never reaches it.
    QObject m_syncContext;
    bool m_syncQueued = false;

    void queueSync();
    void syncWaiting(LockWait wait);
    // Merges the changes onto the stored file and writes it, under the
    // file's lock; false with the reason when it did not (`lockTimedOut`
    // when another writer kept the lock past the wait).
    bool writeChanges(int lockWaitMs, QString* reason, bool* lockTimedOut);
};

// Syncs the store and answers the message of a failure (empty when it
// succeeded); a failure is logged as well, once.
QString syncSettings(ISettings* store, SyncRequest request = SyncRequest::Automatic);

} // namespace Zelto
