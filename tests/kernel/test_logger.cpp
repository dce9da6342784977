#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTime>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "QtPrinters.h"
#include "TempHome.h"
#include "kernel/Logger.h"
#include "support/FileSizeLimit.h"

namespace {

LogRule rule(const char* category, int level, int prefix)
{
    LogRule r;
    r.category = category;
    r.level = level;
    r.prefix = prefix;
    return r;
}

// The built-in rules as the header lists them.
const QStringList kBuiltIn = {"*=critical",           "qt*=info",          "qt.widgets.painting*=warning",
                              "qt.widgets.gestures*=warning", "qt.qpa.backingstore*=warning",
                              "qt.qpa.events*=warning", "qt.qpa.input*=warning", "qt.gui.drawhelper*=warning"};

QStringList texts(const LogRules& rules)
{
    QStringList out;
    for (const LogRule& r : rules)
        out << QString::fromUtf8(r.text());
    return out;
}

LogRules parsed(const QByteArray& text, QString* errors = nullptr)
{
    LogRules rules = LogDetail::builtInRules();
    QString e;
    LogDetail::parseLogRules(text, rules, e);
    if (errors)
        *errors = e;
    LogDetail::normalizeRules(rules);
    return rules;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t permissions(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(LogRule, ParseTable)
{
    struct Case { const char* piece; bool ok; const char* category; int level; int prefix; };
    const Case cases[] = {
        {"lib.ds=debug", true, "lib.ds", QtDebugMsg, 0},
        {" lib.ds = true ", true, "lib.ds", QtDebugMsg, 0},
        {"lib.*=info", true, "lib.", QtInfoMsg, 1},
        {"*=warning", true, "", QtWarningMsg, 1},
        {"qt.gui=critical", true, "qt.gui", QtCriticalMsg, 0},
        {"a=fatal", true, "a", QtFatalMsg, 0},
        {"a=off", true, "a", QtFatalMsg, 0},
        {"a=none", true, "a", QtFatalMsg, 0},
        {"a=false", true, "a", QtFatalMsg, 0},
        {"a=b=debug", false, "", 0, 0},
        {"lib.*.x=debug", false, "", 0, 0},
        {"lib**=debug", false, "", 0, 0},
        {"=debug", false, "", 0, 0},
        {"lib.ds=", false, "", 0, 0},
        {"lib.ds=Debug", false, "", 0, 0},
        {"lib.ds", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        LogRule r = rule("untouched", 99, 7);
        ASSERT_EQ(LogRule::parse(c.piece, r), c.ok) << c.piece;
        if (c.ok)
            EXPECT_EQ(r, rule(c.category, c.level, c.prefix)) << c.piece;
        else
            EXPECT_EQ(r, rule("untouched", 99, 7)) << c.piece;
    }
}

TEST(LogRule, ParseErrorsAreJoinedWithoutSeparators)
{
    QString errors;
    LogRules rules;
    LogDetail::parseLogRules("a=b=debug;lib.*.x=debug;=debug;lib.ds=;lib.ds=Debug;ok=info", rules, errors);
    EXPECT_EQ(errors,
              "Logger ERROR: LogRule::parse() failed on \"a=b=debug\""
              "Logger ERROR: LogRule::parse() failed on \"lib.*.x=debug\""
              "Logger ERROR: LogRule::parse() failed on \"=debug\""
              "Logger ERROR: LogRule::parse() failed on \"lib.ds=\""
              "Logger ERROR: LogRule::parse() failed on \"lib.ds=Debug\"");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0], rule("ok", QtInfoMsg, 0));
}

TEST(LogRule, NormalisedRuleLists)
{
    struct Case { const char* text; QStringList rules; };
    const Case cases[] = {
        {"", kBuiltIn},
        {"lib.*=debug;lib.ds=warning", kBuiltIn + QStringList{"lib.*=debug", "lib.ds=warning"}},
        {"*=debug", {"*=debug"}},
        {"lib.ds=debug;lib.ds=debug", kBuiltIn + QStringList{"lib.ds=debug"}},
        {"lib.*=debug;lib.ds=debug", kBuiltIn + QStringList{"lib.*=debug"}},
        {"lib.ds=debug # note;lib.cmm=debug", kBuiltIn + QStringList{"lib.ds=debug"}},
        {"# all comment", kBuiltIn},
        {"lib.ds=debug\nlib.cmm=info;;", kBuiltIn + QStringList{"lib.ds=debug", "lib.cmm=info"}},
        // A prefix rule covers the exact rule of its text, never the reverse.
        {"lib=debug;lib*=info", kBuiltIn + QStringList{"lib*=info"}},
        {"lib*=info;lib=debug", kBuiltIn + QStringList{"lib*=info", "lib=debug"}},
        // qt.x=info repeats the level of qt*, which covers it.
        {"qt.x=info", kBuiltIn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(parsed(c.text)), c.rules) << c.text;
}

// The two passes as written out, one rule at a time: the reference the
// normalising must agree with.
void referenceNormalize(LogRules& rules)
{
    for (size_t i = 0; i < rules.size();) {
        bool covered = false;
        for (size_t j = i + 1; j < rules.size() && !covered; ++j)
            covered = rules[j].covers(rules[i]);
        if (covered)
            rules.erase(rules.begin() + long(i));
        else
            ++i;
    }
    for (size_t i = rules.size(); i-- > 1;) {
        for (size_t k = i; k-- > 0;) {
            if (rules[k].covers(rules[i])) {
                if (rules[k].level == rules[i].level)
                    rules.erase(rules.begin() + long(i));
                break;
            }
        }
    }
}

TEST(LogRule, NormalisingAgreesWithTheTwoPasses)
{
    // Short names over a small alphabet, so that prefixes, repeats and
    // equal levels meet often.
    const char* names[] = {"", "a", "ab", "abc", "b", "ba", "a.b", "qt", "qt.x", "qt.x.y"};
    const int levels[] = {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg};
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 2000; ++round) {
        LogRules rules;
        const int n = int(next() % 12);
        for (int i = 0; i < n; ++i)
            rules.push_back(rule(names[next() % 10], levels[next() % 5], int(next() % 2)));
        LogRules expected = rules;
        referenceNormalize(expected);
        LogRules got = rules;
        LogDetail::normalizeRules(got);
        ASSERT_EQ(texts(got), texts(expected)) << "round " << round << ": " << texts(rules).join(';').toStdString();
    }
}

TEST(LogRule, LargeRulesTextNormalisesQuickly)
{
    // A rules file at its size cap: tens of thousands of distinct rules, and
    // one long name with many prefix rules along it.
    QByteArray text;
    for (int i = 0; text.size() < 500 * 1024; ++i)
        text += "lib.c" + QByteArray::number(i) + (i % 3 ? "=debug;" : "*=info;");
    const QByteArray longName(2000, 'x');
    for (int i = 1; i <= 500; ++i)
        text += longName.left(i * 4) + "*=" + (i % 2 ? "debug;" : "info;");
    QElapsedTimer clock;
    clock.start();
    const LogRules rules = parsed(text);
    EXPECT_LT(clock.elapsed(), 2000) << "normalising must stay linear";
    EXPECT_GT(rules.size(), 20000u);
}

TEST(LogRule, CategorySwitchesFollowTheLastMatchingRule)
{
    const LogRules rules = parsed("lib.*=debug;lib.ds=warning;lib.off=off");
    struct Case { const char* name; bool dbg, inf, wrn, crt; };
    const Case cases[] = {
        {"lib.cmm", true, true, true, true},
        {"lib.ds", false, false, true, true},
        {"lib.off", false, false, false, false},
        {"qt.gui", false, true, true, true},
        // Qt's per-frame categories stay quiet below warning.
        {"qt.widgets.painting", false, false, true, true},
        {"qt.qpa.input.events", false, false, true, true},
        {"qt.qpa.backingstore", false, false, true, true},
        {"other", false, false, false, true},
    };
    for (const Case& c : cases) {
        QLoggingCategory cat(c.name);
        ASSERT_TRUE(LogDetail::applyRules(rules, &cat));
        EXPECT_EQ(cat.isDebugEnabled(), c.dbg) << c.name;
        EXPECT_EQ(cat.isInfoEnabled(), c.inf) << c.name;
        EXPECT_EQ(cat.isWarningEnabled(), c.wrn) << c.name;
        EXPECT_EQ(cat.isCriticalEnabled(), c.crt) << c.name;
    }
    QLoggingCategory none("x");
    EXPECT_FALSE(LogDetail::applyRules({rule("lib.", QtDebugMsg, 1)}, &none));
}

TEST(LogRulesFile, SectionsAndComments)
{
    const QByteArray content =
        "before=debug\n"
        "[Common]\n"
        "  lib.ds=debug   # trailing\n"
        "# whole line comment\n"
        "\n"
        "lib.cmm=info\n"
        "[ Verdaline ]\n"
        "lib.doc=warning\n"
        "[other]\n"
        "lib.dv=debug\n"
        "[common]\n"
        "lib.kernel=debug\n";
    const LogDetail::RulesFileText t = LogDetail::parseRulesFile(content, LogDetail::productSectionName());
    EXPECT_EQ(LogDetail::productSectionName(), "verdaline");
    EXPECT_EQ(t.common, "lib.ds=debug;lib.cmm=info;lib.kernel=debug;");
    EXPECT_EQ(t.product, "lib.doc=warning;");
}

TEST(LogRulesFile, GarbageGivesErrorsNotRules)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) & 0xff);
    const LogDetail::RulesFileText t = LogDetail::parseRulesFile("[common]\n" + garbage, "verdaline");
    ASSERT_FALSE(t.common.isEmpty());
    LogRules rules = LogDetail::builtInRules();
    QString errors;
    LogDetail::parseLogRules(t.common, rules, errors);
    LogDetail::normalizeRules(rules);
    // Every piece is refused with its message; the built-in rules stand.
    EXPECT_TRUE(errors.startsWith("Logger ERROR: LogRule::parse() failed on \"")) << errors.left(200).toStdString();
    EXPECT_GE(errors.count("Logger ERROR: LogRule::parse() failed on"), 2);
    LogRules builtIn = LogDetail::builtInRules();
    LogDetail::normalizeRules(builtIn);
    EXPECT_TRUE(rules == builtIn);
    for (const LogRule& r : rules)
        EXPECT_FALSE(r.category.contains('\0'));
}

TEST(LogRulesFile, OnlyTrustedFoldersAreRead)
{
    const QString base = TestSupport::TempHome::path() + "/trust";
    QDir().mkpath(base + "/own");
    QDir().mkpath(base + "/open");
    QDir().mkpath(base + "/sticky");
    QFile::setPermissions(base + "/own", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::chmod(QFile::encodeName(base + "/open").constData(), 0777);
    ::chmod(QFile::encodeName(base + "/sticky").constData(), 01777);
    for (const char* d : {"own", "open", "sticky"}) {
        QFile f(base + "/" + d + "/LogRules.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(base + "/own/LogRules.dir");
    QFile shared(base + "/own/Shared.txt");
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    ::chmod(QFile::encodeName(base + "/own/Shared.txt").constData(), 0666);

    QString why;
    EXPECT_TRUE(LogDetail::isTrustedRulesFile(base + "/own/LogRules.txt", &why)) << why.toStdString();
    EXPECT_FALSE(LogDetail::isTrustedRulesFile(base + "/open/LogRules.txt", &why));
    EXPECT_FALSE(LogDetail::isTrustedRulesFile(base + "/sticky/LogRules.txt", &why));
    EXPECT_FALSE(LogDetail::isTrustedRulesFile(base + "/own/Shared.txt", &why));
    EXPECT_FALSE(LogDetail::isTrustedRulesFile(base + "/own/LogRules.dir", &why));
    EXPECT_FALSE(LogDetail::isTrustedRulesFile(base + "/missing/LogRules.txt", &why));
}

TEST(LogLine, Format)
{
    const QTime t(14, 3, 7);
    QMessageLogContext none;
    none.category = "lib.ds";
    EXPECT_EQ(LogDetail::formatLine("[812] ", t, "main", QtDebugMsg, none, "T"),
              "[812] [14:03:07] [main] [dbg] [lib.ds] T\n");
    EXPECT_EQ(LogDetail::formatLine("[812] ", t, "7f1a", QtInfoMsg, none, "ends\n"),
              "[812] [14:03:07] [7f1a] [inf] [lib.ds] ends\n");

    QMessageLogContext ctx("a.cpp", 42, "void f()", "lib.cmm");
    EXPECT_EQ(LogDetail::formatLine("[1] ", t, "main", QtCriticalMsg, ctx, "boom"),
              "[1] [14:03:07] [main] [crt] [lib.cmm] [a.cpp:42 void f()] boom\n");
    EXPECT_EQ(LogDetail::formatLine("[1] ", t, "main", QtFatalMsg, ctx, "x"),
              "[1] [14:03:07] [main] [fatal] [lib.cmm] [a.cpp:42 void f()] x\n");
    EXPECT_EQ(LogDetail::formatLine("[1] ", t, "main", QtWarningMsg, ctx, "w"),
              "[1] [14:03:07] [main] [wrn] [lib.cmm] w\n");
    QMessageLogContext fnOnly(nullptr, 0, "void g()", "default");
    EXPECT_EQ(LogDetail::formatLine("", t, "main", QtCriticalMsg, fnOnly, "c"),
              "[14:03:07] [main] [crt] [default] [void g()] c\n");
    QMessageLogContext noCategory;
    EXPECT_EQ(LogDetail::formatLine("", t, "main", QtWarningMsg, noCategory, "u"),
              "[14:03:07] [main] [wrn] [default] u\n");
}

class LogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = TestSupport::TempHome::path() + "/logfile";
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        path = dir + "/app.log";
        oldMask = ::umask(0);   // the file's own mode must do the protecting
    }
    void TearDown() override { ::umask(oldMask); }

    void write(const QByteArray& text)
    {
        const int fd = LogDetail::openLogFile(path, QDateTime::currentDateTime());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
    }
    void age(int hours)
    {
        const time_t t = time(nullptr) - hours * 3600;
        utimbuf times{t, t};
        ::utime(QFile::encodeName(path).constData(), &times);
    }

    QString dir, path;
    mode_t oldMask = 0;
};

// A second opening appends to a log written within the last 24 hours,
// after three empty lines, and starts an older one afresh; the file stays
// private to its owner either way.
TEST_F(LogFileTest, ReopeningFollowsTheAgeOfTheFile)
{
    const struct {
        const char* name;
        int ageHours; // of the first writing; -1: written once only
        QByteArray content;
    } cases[] = {
        {"new", -1, "one\n"},
        {"recent", 23, "one\n\n\n\ntwo\n"},
        {"old", 25, "two\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        write("one\n");
        if (c.ageHours >= 0) {
            age(c.ageHours);
            write("two\n");
        }
        EXPECT_EQ(readAll(path), c.content) << c.name;
        EXPECT_EQ(permissions(path), mode_t(0600)) << c.name;
    }
}

TEST_F(LogFileTest, ExistingPermissionsAreNeverWidened)
{
    write("one\n");
    ::chmod(QFile::encodeName(path).constData(), 0400 | 0200);
    write("two\n");
    EXPECT_EQ(permissions(path), mode_t(0600));
    ::chmod(QFile::encodeName(path).constData(), 0640);
    write("three\n");
    EXPECT_EQ(permissions(path), mode_t(0640));
}

// A log started afresh replaces the old one only once the new one holds its
// whole header: on a disk that fills at the last block the old log stays
// byte for byte, with no temporary file beside it, and the failure says so.
TEST_F(LogFileTest, StartingAfreshOntoAFullDiskKeepsTheOldLog)
{
    const QByteArray header = "****\nActive Log Rules:\n*=critical\n****\n";
    const auto startAfresh = [&](const QString& p) {
        const time_t dayAndHourAgo = time(nullptr) - 25 * 3600;
        const utimbuf times{dayAndHourAgo, dayAndHourAgo};
        ::utime(QFile::encodeName(p).constData(), &times);
        QString failure;
        const int fd = LogDetail::openLogFile(p, QDateTime::currentDateTime(), header, &failure);
        if (fd >= 0)
            ::close(fd);
        return failure;
    };
    const QByteArray old = "[1] [09:00:00] [main] [crt] [lib.ds] an earlier run\n";
    const TestSupport::FullDiskWrite r = TestSupport::writeOntoFullDisk(dir, "app.log", old, startAfresh);
    ASSERT_TRUE(r.limited);
    EXPECT_EQ(r.message, "can't write " + path);
    EXPECT_EQ(r.after, old);
    EXPECT_EQ(r.files, QStringList{"app.log"});

    EXPECT_EQ(startAfresh(path), QString());
    EXPECT_EQ(readAll(path), header);
}

// A log of today is appended to: on a disk that fills within the header the
// log keeps none of it (it stays byte for byte), and the failure says the
// log could not be written, not opened. With room the header goes on whole.
TEST_F(LogFileTest, AppendingOntoAFullDiskAddsTheHeaderWholeOrNotAtAll)
{
    const QByteArray header = "****\nActive Log Rules:\n*=critical\n****\n";
    const QByteArray old = "[1] [09:00:00] [main] [crt] [lib.ds] earlier today\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(old), old.size());
    }
    const auto append = [&]() {
        QString failure;
        const int fd = LogDetail::openLogFile(path, QDateTime::currentDateTime(), header, &failure);
        if (fd >= 0)
            ::close(fd);
        return std::make_pair(fd >= 0, failure);
    };
    for (const rlim_t room : {rlim_t(2), rlim_t(3 + header.size() - 1)}) {
        SCOPED_TRACE(room);
        std::pair<bool, QString> r;
        {
            const TestSupport::FileSizeLimit limit(rlim_t(old.size()) + room);
            ASSERT_TRUE(limit.active());
            r = append();
        }
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.second, "can't write " + path);
        EXPECT_EQ(readAll(path), old);
    }
    const std::pair<bool, QString> r = append();
    EXPECT_TRUE(r.first);
    EXPECT_EQ(r.second, QString());
    EXPECT_EQ(readAll(path), old + "\n\n\n" + header);
}

TEST_F(LogFileTest, UnopenablePathFails)
{
    EXPECT_EQ(LogDetail::openLogFile(QString(), QDateTime::currentDateTime()), -1);
    EXPECT_EQ(LogDetail::openLogFile(dir + "/missing/folder/app.log", QDateTime::currentDateTime()), -1);
}
