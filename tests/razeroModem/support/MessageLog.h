#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace support {

// Collects every log line written while it lives and keeps them out of the
// test log.
class MessageLog
{
public:
    MessageLog()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&MessageLog::handler);
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }

    MessageLog(MessageLog const&) = delete;
    MessageLog& operator=(MessageLog const&) = delete;

    static QStringList& lines()
    {
        static QStringList stored;
        return stored;
    }

    static bool contains(QString const& part)
    {
        for (QString const& line : lines())
            if (line.contains(part))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType, QMessageLogContext const&, QString const& text)
    {
        lines().append(text);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace support
