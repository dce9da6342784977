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
// changes, and says so; the next sync tries again.

#include "kernel/Settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <vector>

namespace Zelto {

class FileSettings : public ISettings
{
public:
    // The values of `reader` (the file and its fallbacks, as QSettings
    // reads them) are the starting ones; the file written is the reader's
    // own file, in its format. The reader is not kept.
    explicit FileSettings(const QSettings& reader);

    void clear() override;
    // Writes the file; status() and lastError() tell how it went.
    void sync() override;
    QSettings::Status status() const override { return m_status; }
    bool isWritable() const override { return m_writable; }
    QString group() const override { return QString(); }
    bool hasKeys() const override { return m_values.hasKeys(); }
    QStringList allKeys() const override { return m_values.allKeys(); }
    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override
    {
        return m_values.value(key, defaultValue);
    }
    void remove(const QString& key) override;
    bool contains(const QString& key) const override { return m_values.contains(key); }
    QString fileName() const override { return m_path; }

    // What the last sync said when it failed ("Error writing <file>" and the
    // reason); empty when it succeeded or none ran.
    QString lastError() const { return m_error; }
    bool hasPendingChanges() const { return !m_changes.empty(); }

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
};

// Syncs the store and answers the message of a failure (empty when it
// succeeded); a failure is logged as well.
QString syncSettings(ISettings* store);

} // namespace Zelto
