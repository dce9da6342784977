#pragma once
// A disk that fills at the last block, for the writers' tests: the process's
// file-size limit set just below the size a write would reach, so that a
// content small enough to sit in the write buffer fails only when the file
// is flushed at its close.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace TestSupport {

// While it lives, no file of this process grows past `bytes`: a write
// beyond fails with EFBIG instead of raising SIGXFSZ. Both are restored
// when it ends.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        m_saved = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_active = m_saved && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_saved = false;
    bool m_active = false;
    void (*m_previousSignal)(int) = SIG_DFL;
};

// A writer under test: writes `path` and answers the message it gives,
// empty when it reports success.
using FileWriterUnderTest = std::function<QString(const QString& path)>;

struct FullDiskWrite
{
    bool limited = false;   // the limit could be set
    qint64 wholeSize = 0;   // what the writer writes without a limit
    QString message;        // what the writer said under the limit
    QByteArray after;       // the target's bytes afterwards
    QStringList files;      // the folder's files afterwards, hidden ones too
};

// Writes once into a scratch folder to learn the whole size, then writes
// `name` in `folder` (which holds `old` first) with the limit one byte below
// that size.
inline FullDiskWrite writeOntoFullDisk(const QString& folder, const QString& name, const QByteArray& old,
                                       const FileWriterUnderTest& write)
{
    FullDiskWrite out;
    QDir scratch(folder + QStringLiteral("/whole-size"));
    scratch.removeRecursively();
    QDir().mkpath(scratch.path());
    const QString probe = scratch.filePath(name);
    if (!write(probe).isEmpty())
        return out;
    out.wholeSize = QFile(probe).size();
    scratch.removeRecursively();
    if (out.wholeSize < 2)
        return out;

    const QString target = QDir(folder).filePath(name);
    {
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(old) != old.size())
            return out;
    }
    {
        const FileSizeLimit limit(rlim_t(out.wholeSize - 1));
        out.limited = limit.active();
        if (out.limited)
            out.message = write(target);
    }
    QFile f(target);
    if (f.open(QIODevice::ReadOnly))
        out.after = f.readAll();
    out.files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return out;
}

} // namespace TestSupport
