#pragma once

// Points HOME and the XDG folders of the test process at a fresh temporary
// folder before anything reads them, and puts QStandardPaths in test mode,
// so no test touches the real user's settings, logs or data.

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace TestSupport {

class TempHome
{
public:
    static const QString& path() { return instance().m_path; }

    static TempHome& instance()
    {
        static TempHome home;
        return home;
    }

private:
    TempHome()
    {
        m_owner = getpid();
        char tmpl[] = "/tmp/zelto-test-home-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        m_path = QString::fromLocal8Bit(dir ? dir : "/tmp");
        const std::string h = m_path.toStdString();
        setenv("HOME", h.c_str(), 1);
        setenv("XDG_DATA_HOME", (h + "/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (h + "/.config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (h + "/.cache").c_str(), 1);
        setenv("XDG_DATA_DIRS", (h + "/system/share").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (h + "/system/etc/xdg").c_str(), 1);
        QStandardPaths::setTestModeEnabled(true);
    }
    ~TempHome()
    {
        // A forked child (death tests) leaves the folder to its parent.
        if (getpid() == m_owner && m_path.startsWith(QLatin1String("/tmp/zelto-test-home-")))
            QDir(m_path).removeRecursively();
    }

    QString m_path;
    pid_t m_owner = 0;
};

// Set up during static initialisation of the test program.
inline const bool kTempHomeReady = (TempHome::instance(), true);

} // namespace TestSupport
