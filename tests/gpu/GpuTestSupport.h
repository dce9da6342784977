#pragma once
// Collects Qt messages while alive, so tests can check what was logged.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Zelto {
namespace GPU {
namespace Test {

class MessageLog
{
public:
    MessageLog() { m_previous = qInstallMessageHandler(&MessageLog::handler); current() = this; }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList messages;
    QList<QtMsgType> types;  // of each message
    bool contains(const QString& part) const
    {
        for (const auto& m : messages)
            if (m.contains(part))
                return true;
        return false;
    }
    bool contains(const QString& part, QtMsgType type) const
    {
        for (int i = 0; i < messages.size(); ++i)
            if (types[i] == type && messages[i].contains(part))
                return true;
        return false;
    }

private:
    static MessageLog*& current()
    {
        static MessageLog* log = nullptr;
        return log;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (current()) {
            current()->messages << text;
            current()->types << type;
        }
    }
    QtMessageHandler m_previous = nullptr;
};

}  // namespace Test
}  // namespace GPU
}  // namespace Zelto
