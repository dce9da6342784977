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
    // The values of `reader` (the file and its fallbacks, as QSettings
    // reads them) are the starting ones; the file written is the reader's
    // own file, in its format. The reader is not kept.
    explicit FileSettings(const QSettings& reader);
    // What is not written yet is written now, as QSettings does.
    ~FileSettings() override;

    void clear() override;
    // Writes the file; status() and lastError() tell how it went.
    void sync() override;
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
    bool hasPendingChanges() const;

private:
    struct Change
    {
        QString key;
        QVariant value;
        bool removal = false;
    };

    QString m_path;
    QSettings::Format m_format;
    bool m_writable = true;
    SettingsMap m_values;
    // In the order they were made, so that a removal after a write (or a
    // write after a removal) merges as it happened.
    std::vector<Change> m_changes;
    QSettings::Status m_status = QSettings::NoError;
    QString m_error;
    // Readers and writers may be on any thread, as with QSettings.
    mutable std::recursive_mutex m_mutex;
    // The event loop's write after a change; gone with the store, so a
    // write still queued never reaches it.
    QObject m_syncContext;
    bool m_syncQueued = false;

    void queueSync();
};

// Syncs the store and answers the message of a failure (empty when it
// succeeded); a failure is logged as well.
QString syncSettings(ISettings* store);

} // namespace Zelto
