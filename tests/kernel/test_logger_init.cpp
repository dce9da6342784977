// Starting the logger changes the whole process, so each case runs in a
// child process of its own (a death test that is expected to live) with its
// own home folder, and the parent inspects the files it left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "QtPrinters.h"
#include "TempHome.h"
#include "kernel/Locations.h"
#include "kernel/Logger.h"

namespace {

// The header's rule lines of the built-in rules.
const QByteArray kBuiltInLines = "Active Log Rules:\n*=critical\nqt*=info\nqt.widgets.painting*=warning\n"
                                 "qt.widgets.gestures*=warning\nqt.qpa.backingstore*=warning\n"
                                 "qt.qpa.events*=warning\nqt.qpa.input*=warning\nqt.gui.drawhelper*=warning\n";

// Ends the child with a message when a check fails.
void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "CHECK FAILED: %s\n", what);
        std::fflush(stderr);
        _exit(1);
    }
}

QString scenarioHome(const char* name)
{
    const QString dir = TestSupport::TempHome::path() + "/scenario-" + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

// The log folder of a child whose HOME is `home` (QStandardPaths test mode).
QString logDir(const QString& home) { return home + "/.qttest/share/ZELTO/Logs"; }

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void runChild(const QString& home, const char* rules, const std::function<void()>& body)
{
    const std::string h = home.toStdString();
    setenv("HOME", h.c_str(), 1);
    if (rules)
        setenv("ZELTO_LOG_RULES", rules, 1);
    else
        unsetenv("ZELTO_LOG_RULES");
    body();
    std::exit(0);   // runs the logger's closing step
}

class LoggerInit : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ::testing::FLAGS_gtest_death_test_style = "fast"; }
};

} // namespace

TEST_F(LoggerInit, DefaultsHeaderLinesAndShutdown)
{
    const QString home = scenarioHome("defaults");
    const QString log = home + "/app.log";
    const QString pidPath = home + "/child.pid";
    EXPECT_EXIT(runChild(home, nullptr, [&] {
        ::umask(0);
        QFile pidFile(pidPath);
        require(pidFile.open(QIODevice::WriteOnly) && pidFile.write(QByteArray::number(qint64(::getpid()))) > 0,
                "pid file written");
        pidFile.close();
        setLogFileName(log.toUtf8().constData());
        initLogger();
        initLogger();   // the second call changes nothing
        QLoggingCategory lib("lib.x");
        QLoggingCategory qt("qt.test");
        require(!lib.isDebugEnabled() && !lib.isWarningEnabled() && lib.isCriticalEnabled(), "lib.x critical only");
        require(!qt.isDebugEnabled() && qt.isInfoEnabled() && qt.isWarningEnabled(), "qt info and up");
        qCDebug(lib) << "hidden-debug";
        qCWarning(lib) << "hidden-warning";
        qCCritical(lib, "shown-critical");
        qCInfo(qt, "shown-qt-info");
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&lib, t] {
                for (int i = 0; i < 200; ++i)
                    qCCritical(lib, "thread %d line %d", t, i);
            });
        }
        for (std::thread& t : threads)
            t.join();
    }), ::testing::ExitedWithCode(0), "");

    const QByteArray text = readAll(log);
    ASSERT_FALSE(text.isEmpty());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[0], QByteArray(40, '*'));
    EXPECT_TRUE(lines[1].startsWith("Started  : "));
    EXPECT_TRUE(lines[2].startsWith("Process  : "));
    EXPECT_TRUE(lines[3].startsWith("Version  : ") && lines[3].endsWith(" / 12.6.2116.25359 plugin (64bit)")) << lines[3].constData();
    EXPECT_TRUE(lines[4].startsWith("OS       : "));
    EXPECT_TRUE(lines[5].startsWith("CPU      : "));
    // The header and every line name the process that wrote them.
    const QByteArray pid = readAll(pidPath);
    ASSERT_FALSE(pid.isEmpty());
    EXPECT_EQ(lines[6], "PID      : " + pid);
    for (int i = 12; i < lines.size(); ++i) {
        if (lines[i].startsWith('[')) {
            EXPECT_TRUE(lines[i].startsWith("[" + pid + "] ")) << lines[i].constData();
        }
    }
    EXPECT_TRUE(lines[7].startsWith("Thread ID: ") && lines[7].endsWith(" - main"));
    EXPECT_TRUE(text.contains(kBuiltInLines + QByteArray(40, '*') + "\n"));

    EXPECT_FALSE(text.contains("hidden"));
    const QRegularExpression critical(R"(^\[\d+\] \[\d\d:\d\d:\d\d\] \[main\] \[crt\] \[lib\.x\] (\[.*test_logger_init\.cpp:\d+ .*\] )?shown-critical$)",
                                      QRegularExpression::MultilineOption);
    EXPECT_TRUE(critical.match(QString::fromUtf8(text)).hasMatch()) << text.constData();
    EXPECT_TRUE(text.contains("] [main] [inf] [qt.test] shown-qt-info\n"));

    // Lines from several threads never interleave. (Release builds carry no
    // source position in the message context.)
    const QRegularExpression threadLine(R"(^\[\d+\] \[\d\d:\d\d:\d\d\] \[[0-9a-f]+\] \[crt\] \[lib\.x\] (\[[^\]]*\] )?thread \d line \d+$)");
    int threadLines = 0;
    for (const QByteArray& line : lines) {
        if (line.contains("thread ")) {
            ++threadLines;
            EXPECT_TRUE(threadLine.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
        }
    }
    EXPECT_EQ(threadLines, 800);
    EXPECT_TRUE(text.endsWith("*** Logger shutdown ***\n"));
}

TEST_F(LoggerInit, RulesFromEnvironmentAndFile)
{
    const QString home = scenarioHome("rules");
    writeFile(logDir(home) + "/LogRules.txt",
              "lib.before=debug\n"
              "[Common]\n"
              "lib.cmm=off  # silence\n"
              "[ Verdaline ]\n"
              "lib.doc=info\n"
              "[other]\n"
              "lib.dv=debug\n");
    EXPECT_EXIT(runChild(home, "lib.*=debug;lib.ds=warning", [&] {
        initLogger();
        struct { const char* name; bool dbg, inf, wrn, crt; } cases[] = {
            {"lib.kernel", true, true, true, true},
            {"lib.ds", false, false, true, true},
            {"lib.cmm", false, false, false, false},
            {"lib.doc", false, true, true, true},
            {"lib.dv", true, true, true, true},
            {"lib.before", true, true, true, true},
            {"other", false, false, false, true},
        };
        for (const auto& c : cases) {
            QLoggingCategory cat(c.name);
            require(cat.isDebugEnabled() == c.dbg && cat.isInfoEnabled() == c.inf
                        && cat.isWarningEnabled() == c.wrn && cat.isCriticalEnabled() == c.crt,
                    c.name);
        }
        require(kernelLogCategory().isDebugEnabled(), "lib.kernel category");
        qCDebug(kernelLogCategory, "kernel-debug");
    }), ::testing::ExitedWithCode(0), "");

    // No file name was given: the default log file in the log folder.
    const QByteArray text = readAll(logDir(home) + "/ZELTO.log");
    EXPECT_TRUE(text.contains(kBuiltInLines + "lib.*=debug\nlib.ds=warning\nlib.cmm=fatal\nlib.doc=info\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("[dbg] [lib.kernel] kernel-debug\n"));
}

TEST_F(LoggerInit, MalformedRulesLeaveTheDefaults)
{
    const QString home = scenarioHome("malformed");
    QByteArray garbage = "[common]\na=b=debug\n\x01\x02\xff=\xfe\n";
    for (int i = 0; i < 2000; ++i)
        garbage += char((i * 131) & 0xff);
    writeFile(logDir(home) + "/LogRules.txt", garbage);
    const QString log = home + "/app.log";
    EXPECT_EXIT(runChild(home, "lib.ds=Debug;=;*", [&] {
        setLogFileName(log.toUtf8().constData());
        initLogger();
        QLoggingCategory ds("lib.ds");
        require(!ds.isDebugEnabled() && ds.isCriticalEnabled(), "defaults in force");
    }), ::testing::ExitedWithCode(0), "Errors during Logger initialization");

    const QByteArray text = readAll(log);
    EXPECT_TRUE(text.contains(kBuiltInLines));
    EXPECT_TRUE(text.contains("[crt] [default] "));
    EXPECT_TRUE(text.contains("Errors during Logger initialization:"));
    EXPECT_TRUE(text.contains("LogRule::parse() failed on \\\"lib.ds=Debug\\\""));
}

TEST_F(LoggerInit, RulesInAFolderAnyoneCanWriteAreIgnored)
{
    const QString home = scenarioHome("untrusted");
    writeFile(logDir(home) + "/LogRules.txt", "[common]\n*=debug\n");
    ::chmod(QFile::encodeName(logDir(home)).constData(), 0777);
    const QString log = home + "/app.log";
    EXPECT_EXIT(runChild(home, nullptr, [&] {
        setLogFileName(log.toUtf8().constData());
        initLogger();
        QLoggingCategory ds("lib.ds");
        require(!ds.isDebugEnabled(), "untrusted rules were applied");
    }), ::testing::ExitedWithCode(0), "Ignoring");
    EXPECT_TRUE(readAll(log).contains("folder is writable by other users"));
}

TEST_F(LoggerInit, UnopenableLogFileFallsBackToStandardError)
{
    const QString home = scenarioHome("unopenable");
    const QString log = home + "/no/such/folder/app.log";
    EXPECT_EXIT(runChild(home, nullptr, [&] {
        setLogFileName(log.toUtf8().constData());
        initLogger();
        qCritical("still-reported");
        qCritical("again");
    }), ::testing::ExitedWithCode(0), "initLogFile\\(\\) FAILED: can't open .*app.log(.|\n)*still-reported(.|\n)*again");
}

// A message raised on the logging thread while the handler opens the log
// file must not wait for the handler's own lock.
TEST_F(LoggerInit, ReentryOnTheSameThreadGoesToStandardError)
{
    const QString home = scenarioHome("reentry");
    const QString log = home + "/app.log";
    EXPECT_EXIT(runChild(home, nullptr, [&] {
        setLogFileName(log.toUtf8().constData());
        initLogger();
        LogDetail::setOpenHook([] {
            QMessageLogContext ctx;
            logMessageHandler(QtWarningMsg, ctx, QStringLiteral("reentrant-warning"));
        });
        qCritical("first-message");
    }), ::testing::ExitedWithCode(0), "reentrant-warning");
    const QByteArray text = readAll(log);
    EXPECT_TRUE(text.contains("first-message"));
    EXPECT_FALSE(text.contains("reentrant-warning"));
}

// The per-frame categories repeat their warnings at every frame (the
// offscreen platform's backing store at each flush): each text is logged
// once; a new text of theirs still shows, and other categories repeat as
// often as they speak.
TEST_F(LoggerInit, PerFrameWarningsAreLoggedOnce)
{
    const QString home = scenarioHome("per-frame");
    const QString log = home + "/app.log";
    EXPECT_EXIT(runChild(home, nullptr, [&] {
        setLogFileName(log.toUtf8().constData());
        initLogger();
        QLoggingCategory backingStore("qt.qpa.backingstore");
        QLoggingCategory painting("qt.widgets.painting");
        QLoggingCategory other("qt.test");
        for (int frame = 0; frame < 44; ++frame) {
            qCWarning(backingStore, "composeAndFlush: makeCurrent() failed");
            qCWarning(painting, "composeAndFlush: makeCurrent() failed");
            qCWarning(other, "every-frame note");
        }
        qCWarning(backingStore, "composeAndFlush: QOpenGLContext creation failed");
    }), ::testing::ExitedWithCode(0), "");
    const QByteArray text = readAll(log);
    EXPECT_EQ(text.count("[qt.qpa.backingstore] composeAndFlush: makeCurrent() failed\n"), 1) << text.constData();
    EXPECT_EQ(text.count("[qt.widgets.painting] composeAndFlush: makeCurrent() failed\n"), 1);
    EXPECT_EQ(text.count("[qt.qpa.backingstore] composeAndFlush: QOpenGLContext creation failed\n"), 1);
    EXPECT_EQ(text.count("[qt.test] every-frame note\n"), 44);
}
