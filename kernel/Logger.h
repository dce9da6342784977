#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// The application log: category filter rules from ZELTO_LOG_RULES and from
// "LogRules.txt", and a message handler that writes every message as one
// line to the system log, to standard error and to the log file.

// One category filter rule.
struct LogRule
{
    QByteArray category;     // a category name, or the start of names
    int level = QtDebugMsg;  // lowest message type that stays enabled
    int prefix = 0;          // 1: matches names beginning with `category`

    // Parses "name=value"; false (and `out` untouched) when the text is not
    // a rule.
    static bool parse(const QByteArray& piece, LogRule& out);
    // Whether this rule decides everything `other` decides.
    bool covers(const LogRule& other) const;
    bool matches(const char* categoryName) const;
    bool matches(const QByteArray& categoryName) const;
    // "lib.*=debug": the form the log header lists.
    QByteArray text() const;
    bool operator==(const LogRule& o) const
    {
        return category == o.category && level == o.level && prefix == o.prefix;
    }
};

using LogRules = std::vector<LogRule>;

// Starts logging once per process; later calls do nothing.
void initLogger();
// The log file; takes effect until the first message after initLogger.
void setLogFileName(const char* path);
// The "lib.kernel" category.
const QLoggingCategory& kernelLogCategory();

void logCategoryFilter(QLoggingCategory* category);
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The building blocks of the logger, open to tests.
namespace LogDetail {

// Qt's categories that speak at every frame, event or repaint.
constexpr const char* kPerFrameCategories[] = {"qt.widgets.painting", "qt.widgets.gestures", "qt.qpa.backingstore",
                                               "qt.qpa.events",       "qt.qpa.input",        "qt.gui.drawhelper"};
bool isPerFrameCategory(const char* category);

// *=critical and qt*=info, then Qt's per-frame categories held at warning.
LogRules builtInRules();

// A per-frame category's warnings repeat at every frame (the offscreen
// platform's "composeAndFlush: makeCurrent() failed" among them): each of
// their texts is logged once. Other categories always pass.
class RepeatHold
{
public:
    // Whether the message is to be logged.
    bool firstTime(const char* category, const QString& message);

private:
    static constexpr int kMaxHeldTexts = 256;
    QSet<QString> m_seen;
};
// Appends the rules of a rule text (pieces split at ';' and newlines,
// everything from '#' on dropped); failures are appended to `errors`.
void parseLogRules(const QByteArray& text, LogRules& rules, QString& errors);
// Drops rules that a later rule covers, then rules that repeat the level of
// the nearest earlier rule covering them.
void normalizeRules(LogRules& rules);
// Sets the category's switches from the last matching rule; false when no
// rule matches.
bool applyRules(const LogRules& rules, QLoggingCategory* category);

// The rule texts of a rules file: the lines of its "common" section and of
// the product's own section, each followed by ';'. At most `maxBytes` are
// read.
struct RulesFileText
{
    QByteArray common;
    QByteArray product;
};
RulesFileText parseRulesFile(const QByteArray& content, const QByteArray& productSection);
// The product's section name: its name without spaces, in lower case.
QByteArray productSectionName();

// Whether a rules file at `path` may be trusted: a regular file in a folder
// of the user or the administrator that nobody else can write to. `why`
// receives the reason when it may not.
bool isTrustedRulesFile(const QString& path, QString* why);
// The first trusted "LogRules.txt" of the log folders; untrusted ones are
// reported in `errors` and passed over.
QString findRulesFile(QString& errors);

// One log line, newline-terminated.
QByteArray formatLine(const QByteArray& linePrefix, const QTime& time, const QByteArray& threadTag,
                      QtMsgType type, const QMessageLogContext& context, const QString& message);

// Opens (creating it readable and writable by its owner only) the log file
// and writes `start` (the header): appended to after three empty lines when
// written within the last day, else started afresh, the old file replaced
// only once the new one holds the whole start. Returns the descriptor, open
// for appending, or -1 with what failed in `failure`.
int openLogFile(const QString& path, const QDateTime& now, const QByteArray& start = QByteArray(),
                QString* failure = nullptr);

// Called while the log file is being opened; lets tests raise a message
// from inside the handler.
void setOpenHook(std::function<void()> hook);
// The rules in force after initLogger.
LogRules activeRules();

} // namespace LogDetail
