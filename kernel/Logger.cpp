#include "kernel/Logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QTime>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include "kernel/FileWriter.h"
#include "kernel/Locations.h"
#include "kernel/ProductInfo.h"
#include "platform/SystemInfo.h"

namespace {

// A rules file larger than this is not a rules file.
constexpr qint64 kMaxRulesFileBytes = 1 << 20;

struct LoggerState
{
    LogRules rules = LogDetail::builtInRules();
    bool started = false;
    QString fileName;
    bool fileNameSet = false;
    QString initErrors;
    QByteArray linePrefix;
    QByteArray header;
    Qt::HANDLE mainThread = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    FILE* file = nullptr;
    bool fileTried = false;
    bool closed = false;
    std::function<void()> openHook;
    LogDetail::RepeatHold repeats;
};

LoggerState& state()
{
    static LoggerState* s = new LoggerState;   // outlives every static destructor that logs
    return *s;
}

std::atomic<bool> g_handlerLock{false};
thread_local bool t_inHandler = false;

const char* levelName(int level)
{
    switch (level) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    default: return "fatal";
    }
}

// Position of a level in severity order (debug < info < warning < ...).
int severity(int type)
{
    switch (type) {
    case QtDebugMsg: return 0;
    case QtInfoMsg: return 1;
    case QtWarningMsg: return 2;
    case QtCriticalMsg: return 3;
    default: return 4;
    }
}

QByteArray threadTag()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    if (self == state().mainThread)
        return QByteArrayLiteral("main");
    return QByteArray::number(quintptr(self), 16);
}

QByteArray buildHeader(const LogRules& rules)
{
    const QByteArray stars(40, '*');
    QByteArray h;
    h.reserve(4096);
    h += stars + '\n';
    h += "Started  : " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toUtf8() + '\n';
    QByteArray exe = QByteArray::fromStdString(Platform::executablePath());
    if (exe.isEmpty() && QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath().toUtf8();
    h += "Process  : " + exe + '\n';
    h += "Version  : " + QCoreApplication::applicationVersion().toUtf8() + " / "
         + ProductInfo::fullVersionString() + '\n';
    h += "OS       : " + QSysInfo::prettyProductName().toUtf8() + '\n';
    h += "CPU      : " + QByteArray::fromStdString(Platform::cpuBrandString());
    const std::string features = Platform::cpuFeatures();
    if (!features.empty())
        h += " Features: " + QByteArray::fromStdString(features);
    h += '\n';
    h += "PID      : " + QByteArray::number(qint64(getpid())) + '\n';
    h += "Thread ID: " + QByteArray::number(quintptr(QThread::currentThreadId()), 16) + " - main\n";
    h += stars + '\n';
    h += "Active Log Rules:\n";
    for (const LogRule& r : rules)
        h += r.text() + '\n';
    h += stars + '\n';
    return h;
}

void closeLogFile()
{
    LoggerState& s = state();
    while (g_handlerLock.exchange(true, std::memory_order_acquire)) {
    }
    if (s.file) {
        std::fputs(s.linePrefix.constData(), s.file);
        std::fputs("*** Logger shutdown ***\n", s.file);
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.closed = true;   // later messages go to stderr and the system log only
    g_handlerLock.store(false, std::memory_order_release);
}

void initLogFile(LoggerState& s)
{
    s.fileTried = true;
    if (!s.fileNameSet) {
        // The default log folder is made only when it is needed.
        s.fileName = joinPath(Locations::writable(Locations::Log), QStringLiteral("ZELTO.log"));
    }
    if (s.openHook)
        s.openHook();
    QString failure;
    const int fd = LogDetail::openLogFile(s.fileName, QDateTime::currentDateTime(), s.header, &failure);
    FILE* f = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (!f) {
        if (fd >= 0)
            ::close(fd);
        if (failure.isEmpty())
            failure = QStringLiteral("can't open ") + s.fileName;
        const QByteArray text = "*** initLogFile() FAILED: " + failure.toUtf8();
        syslog(LOG_ERR, "%s", text.constData());
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    s.file = f;
}

} // namespace

// ---------------------------------------------------------------- LogRule

bool LogRule::parse(const QByteArray& piece, LogRule& out)
{
    if (piece.count('=') != 1)
        return false;
    const int eq = piece.indexOf('=');
    const QByteArray name = piece.left(eq).trimmed();
    const QByteArray value = piece.mid(eq + 1).trimmed();
    if (name.isEmpty() || value.isEmpty())
        return false;
    int level;
    if (value == "debug" || value == "true")
        level = QtDebugMsg;
    else if (value == "info")
        level = QtInfoMsg;
    else if (value == "warning")
        level = QtWarningMsg;
    else if (value == "critical")
        level = QtCriticalMsg;
    else if (value == "fatal" || value == "off" || value == "none" || value == "false")
        level = QtFatalMsg;
    else
        return false;
    const int star = name.indexOf('*');
    if (star >= 0 && star != name.size() - 1)
        return false;
    out.prefix = star >= 0 ? 1 : 0;
    out.category = star >= 0 ? name.left(star) : name;
    out.level = level;
    return true;
}

bool LogRule::covers(const LogRule& other) const
{
    if (other.category.size() < category.size())
        return false;
    if (prefix)
        return other.category.startsWith(category);
    return !other.prefix && other.category == category;
}

bool LogRule::matches(const char* name) const
{
    return matches(QByteArray(name ? name : ""));
}

bool LogRule::matches(const QByteArray& name) const
{
    return prefix ? name.startsWith(category) : name == category;
}

QByteArray LogRule::text() const
{
    return category + (prefix ? "*" : "") + '=' + levelName(level);
}

// ---------------------------------------------------------------- LogDetail

namespace LogDetail {

LogRules builtInRules()
{
    const auto make = [](const char* category, int level, int prefix) {
        LogRule r;
        r.category = category;
        r.level = level;
        r.prefix = prefix;
        return r;
    };
    // qt*=info lets Qt's own notes through, but the per-frame categories
    // speak at every frame, event or repaint and would bury everything else.
    LogRules rules{make("", QtCriticalMsg, 1), make("qt", QtInfoMsg, 1)};
    for (const char* category : kPerFrameCategories)
        rules.push_back(make(category, QtWarningMsg, 1));
    return rules;
}

bool isPerFrameCategory(const char* category)
{
    if (!category)
        return false;
    for (const char* c : kPerFrameCategories)
        if (std::strcmp(c, category) == 0)
            return true;
    return false;
}

bool RepeatHold::firstTime(const char* category, const QString& message)
{
    if (!isPerFrameCategory(category))
        return true;
    const QString key = QLatin1String(category) + QLatin1Char(' ') + message;
    if (m_seen.contains(key))
        return false;
    // Past the bound new texts pass without being remembered.
    if (m_seen.size() < kMaxHeldTexts)
        m_seen.insert(key);
    return true;
}

void parseLogRules(const QByteArray& input, LogRules& rules, QString& errors)
{
    QByteArray text = input;
    const int hash = text.indexOf('#');
    if (hash >= 0)
        text = text.left(hash).trimmed();
    if (text.trimmed().isEmpty())
        return;
    QByteArray piece;
    const auto flush = [&] {
        if (!piece.trimmed().isEmpty()) {
            LogRule rule;
            if (LogRule::parse(piece, rule))
                rules.push_back(rule);
            else
                errors += QStringLiteral("Logger ERROR: LogRule::parse() failed on \"%1\"").arg(QString::fromUtf8(piece));
        }
        piece.clear();
    };
    for (char c : text) {
        if (c == ';' || c == '\n')
            flush();
        else
            piece += c;
    }
    flush();
}

namespace {

// The categories of prefix rules as a byte trie, so that every rule whose
// category begins a given name is found in one walk along the name: the
// normalising stays linear in the length of the rules text.
class PrefixTrie
{
public:
    PrefixTrie() : m_nodes(1) {}
    // Marks `category` with a rule's position and level.
    void insert(const QByteArray& category, size_t position, int level)
    {
        size_t node = 0;
        for (char c : category) {
            const auto key = std::make_pair(node, c);
            auto it = m_children.find(key);
            if (it == m_children.end()) {
                it = m_children.emplace(key, m_nodes.size()).first;
                m_nodes.emplace_back();
            }
            node = it->second;
        }
        m_nodes[node].marked = true;
        m_nodes[node].position = position;
        m_nodes[node].level = level;
    }
    struct Mark
    {
        bool marked = false;
        size_t position = 0;
        int level = 0;
    };
    // Of the marked categories that begin `name` (the whole name included),
    // the one of the latest position; null for none.
    const Mark* latestCovering(const QByteArray& name) const
    {
        const Mark* best = nullptr;
        size_t node = 0;
        for (int i = 0;; ++i) {
            const Mark& m = m_nodes[node];
            if (m.marked && (!best || m.position > best->position))
                best = &m;
            if (i == name.size())
                break;
            const auto it = m_children.find(std::make_pair(node, name.at(i)));
            if (it == m_children.end())
                break;
            node = it->second;
        }
        return best;
    }

private:
    struct PairHash
    {
        size_t operator()(const std::pair<size_t, char>& p) const
        {
            return std::hash<size_t>()(p.first * 257u + size_t(static_cast<unsigned char>(p.second)));
        }
    };
    std::vector<Mark> m_nodes;
    std::unordered_map<std::pair<size_t, char>, size_t, PairHash> m_children;
};

} // namespace

void normalizeRules(LogRules& rules)
{
    // First pass: a rule goes when any later rule covers it. Later rules are
    // gathered walking backwards: exact ones by name, prefix ones in a trie.
    std::vector<bool> keep(rules.size(), true);
    {
        PrefixTrie later;
        QSet<QByteArray> laterExact;
        for (size_t i = rules.size(); i-- > 0;) {
            const LogRule& r = rules[i];
            const bool covered = later.latestCovering(r.category) != nullptr ||
                                 (!r.prefix && laterExact.contains(r.category));
            keep[i] = !covered;
            if (r.prefix)
                later.insert(r.category, i, r.level);
            else
                laterExact.insert(r.category);
        }
    }
    LogRules first;
    first.reserve(rules.size());
    for (size_t i = 0; i < rules.size(); ++i)
        if (keep[i])
            first.push_back(std::move(rules[i]));
    // Second pass: a rule goes when the nearest earlier rule covering it has
    // the same level. After the first pass only prefix rules cover others,
    // and the earlier ones are looked at before any of them is dropped.
    PrefixTrie earlier;
    LogRules out;
    out.reserve(first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const LogRule& r = first[i];
        // The covering mark's level is read before the insert, which may
        // move the trie's nodes.
        const PrefixTrie::Mark* nearest = earlier.latestCovering(r.category);
        const bool coveredAlike = nearest && nearest->level == r.level;
        if (r.prefix)
            earlier.insert(r.category, i, r.level);
        if (!coveredAlike)
            out.push_back(r);
    }
    rules.swap(out);
}

bool applyRules(const LogRules& rules, QLoggingCategory* category)
{
    bool matched = false;
    const QByteArray name(category->categoryName() ? category->categoryName() : "");
    for (const LogRule& r : rules) {
        if (!r.matches(name))
            continue;
        matched = true;
        const int min = severity(r.level);
        category->setEnabled(QtDebugMsg, severity(QtDebugMsg) >= min);
        category->setEnabled(QtInfoMsg, severity(QtInfoMsg) >= min);
        category->setEnabled(QtWarningMsg, severity(QtWarningMsg) >= min);
        category->setEnabled(QtCriticalMsg, severity(QtCriticalMsg) >= min);
    }
    return matched;
}

QByteArray productSectionName()
{
    return QByteArray(ProductInfo::name()).replace(" ", "").toLower();
}

RulesFileText parseRulesFile(const QByteArray& content, const QByteArray& productSection)
{
    RulesFileText out;
    QByteArray section;
    for (QByteArray line : content.split('\n')) {
        const int hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && line.endsWith(']') && line.size() >= 2) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        if (section == "common")
            out.common += line + ';';
        else if (!section.isEmpty() && section == productSection)
            out.product += line + ';';
    }
    return out;
}

bool isTrustedRulesFile(const QString& path, QString* why)
{
    const auto trustedOwner = [](uid_t uid) { return uid == getuid() || uid == 0; };
    struct stat st;
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (why)
            *why = QStringLiteral("no folder");
        return false;
    }
    if (!trustedOwner(st.st_uid) || (st.st_mode & S_IWOTH)) {
        if (why)
            *why = QStringLiteral("folder is writable by other users");
        return false;
    }
    if (::stat(path.toLocal8Bit().constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (why)
            *why = QStringLiteral("not a regular file");
        return false;
    }
    if (!trustedOwner(st.st_uid) || (st.st_mode & S_IWOTH)) {
        if (why)
            *why = QStringLiteral("file is writable by other users");
        return false;
    }
    return true;
}

QString findRulesFile(QString& errors)
{
    const QString name = QStringLiteral("LogRules.txt");
    for (const QString& dir : Locations::dirs(Locations::Log)) {
        const QString path = joinPath(dir, name);
        if (!QFileInfo::exists(path))
            continue;
        QString why;
        if (isTrustedRulesFile(path, &why))
            return path;
        errors += QStringLiteral("Ignoring \"%1\": %2\n").arg(path, why);
    }
    return QString();
}

QByteArray formatLine(const QByteArray& linePrefix, const QTime& time, const QByteArray& thread,
                      QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QByteArray line;
    line.reserve(1024);
    line += linePrefix;
    line += '[' + time.toString(QStringLiteral("hh:mm:ss")).toLatin1() + "] ";
    line += '[' + thread + "] ";
    switch (type) {
    case QtDebugMsg: line += "[dbg] ["; break;
    case QtWarningMsg: line += "[wrn] ["; break;
    case QtCriticalMsg: line += "[crt] ["; break;
    case QtFatalMsg: line += "[fatal] ["; break;
    case QtInfoMsg: line += "[inf] ["; break;
    }
    line += context.category ? context.category : "default";
    line += "] ";
    if ((type == QtCriticalMsg || type == QtFatalMsg) && (context.file || context.function)) {
        line += '[';
        if (context.file)
            line += QByteArray(context.file) + ':' + QByteArray::number(context.line);
        if (context.function) {
            if (context.file)
                line += ' ';
            line += context.function;
        }
        line += "] ";
    }
    line += message.toUtf8();
    if (!line.endsWith('\n'))
        line += '\n';
    return line;
}

namespace {

// Appends the text whole or not at all: a write cut short (a full disk, a
// file-size limit) is taken back to the length the file had.
bool appendWhole(int fd, const QByteArray& text)
{
    const off_t before = ::lseek(fd, 0, SEEK_END);
    if (before < 0)
        return false;
    qint64 done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Nothing more can be done if this fails too; the log is not
            // reported into itself while it opens.
            const int undone = ::ftruncate(fd, before);
            (void)undone;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

int openLogFile(const QString& path, const QDateTime& now, const QByteArray& start, QString* failure)
{
    const auto fail = [failure](const QString& text) {
        if (failure)
            *failure = text;
        return -1;
    };
    const QString cannotOpen = QStringLiteral("can't open %1");
    if (path.isEmpty())
        return fail(cannotOpen.arg(path));
    const QByteArray native = QFile::encodeName(path);
    const QFileInfo info(path);
    const bool append = info.exists() && info.lastModified() >= now.addDays(-1);
    if (!append) {
        // A log started afresh replaces the old one only once its first
        // text is whole on disk; a new log file is private to its owner,
        // an existing one keeps the permissions it has.
        const QString cannotWrite = QStringLiteral("can't write %1");
        const QString written =
            Zelto::writeFileWhole(path, [&](QIODevice& device) { return device.write(start) == start.size(); },
                                  {cannotOpen, cannotWrite, cannotWrite},
                                  {QIODevice::NotOpen, QFileDevice::ReadOwner | QFileDevice::WriteOwner});
        if (!written.isEmpty())
            return fail(written);
    }
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND, 0600);
    if (fd < 0)
        return fail(cannotOpen.arg(path));
    if (append && !appendWhole(fd, "\n\n\n" + start)) {
        ::close(fd);
        return fail(QStringLiteral("can't write %1").arg(path));
    }
    return fd;
}

void setOpenHook(std::function<void()> hook)
{
    state().openHook = std::move(hook);
}

LogRules activeRules()
{
    return state().rules;
}

} // namespace LogDetail

// ---------------------------------------------------------------- entry points

const QLoggingCategory& kernelLogCategory()
{
    static const QLoggingCategory category("lib.kernel");
    return category;
}

void setLogFileName(const char* path)
{
    LoggerState& s = state();
    s.fileName = path ? QString::fromUtf8(path) : QString();
    s.fileNameSet = true;
}

void logCategoryFilter(QLoggingCategory* category)
{
    LoggerState& s = state();
    if (!LogDetail::applyRules(s.rules, category) && s.previousFilter)
        s.previousFilter(category);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_inHandler) {
        // A message raised while this thread is inside the handler (say,
        // by opening the log file) cannot take the lock again.
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    t_inHandler = true;
    while (g_handlerLock.exchange(true, std::memory_order_acquire)) {
    }
    LoggerState& s = state();
    if (!s.repeats.firstTime(context.category, message)) {
        g_handlerLock.store(false, std::memory_order_release);
        t_inHandler = false;
        return;
    }
    if (!s.file && !s.fileTried && !s.closed)
        initLogFile(s);
    const QByteArray line = LogDetail::formatLine(s.linePrefix, QTime::currentTime(), threadTag(), type,
                                                  context, message);
    syslog(LOG_NOTICE, "%s", line.constData());
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    if (s.file) {
        std::fwrite(line.constData(), 1, size_t(line.size()), s.file);
        std::fflush(s.file);
    }
    g_handlerLock.store(false, std::memory_order_release);
    t_inHandler = false;
}

void initLogger()
{
    LoggerState& s = state();
    if (s.started)
        return;
    s.started = true;

    const QByteArray env = qgetenv("ZELTO_LOG_RULES");
    LogDetail::RulesFileText fileText;
    const QString rulesPath = LogDetail::findRulesFile(s.initErrors);
    if (!rulesPath.isEmpty()) {
        QFile f(rulesPath);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            s.initErrors += QStringLiteral("Error opening \"%1\"\n").arg(rulesPath);
        } else if (f.size() > kMaxRulesFileBytes) {
            s.initErrors += QStringLiteral("Ignoring \"%1\": larger than %2 bytes\n").arg(rulesPath).arg(kMaxRulesFileBytes);
        } else {
            fileText = LogDetail::parseRulesFile(f.read(kMaxRulesFileBytes), LogDetail::productSectionName());
        }
    }
    LogDetail::parseLogRules(env, s.rules, s.initErrors);
    LogDetail::parseLogRules(fileText.common, s.rules, s.initErrors);
    LogDetail::parseLogRules(fileText.product, s.rules, s.initErrors);
    LogDetail::normalizeRules(s.rules);

    s.previousFilter = QLoggingCategory::installFilter(logCategoryFilter);

    s.header = buildHeader(s.rules);
    s.linePrefix = '[' + QByteArray::number(qint64(getpid())) + "] ";
    s.mainThread = QThread::currentThreadId();
    qInstallMessageHandler(logMessageHandler);
    std::atexit(closeLogFile);

    if (!s.initErrors.isEmpty()) {
        const QString errors = s.initErrors;
        s.initErrors.clear();
        QMessageLogger().critical() << "Errors during Logger initialization:" << errors;
    }
}
