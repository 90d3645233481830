#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps the log lines written while it lives and hides them from the test
// output.
class DebugLog
{
public:
    DebugLog()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&DebugLog::handler);
    }
    ~DebugLog() { qInstallMessageHandler(m_previous); }

    DebugLog(DebugLog const&) = delete;
    DebugLog& operator=(DebugLog const&) = delete;

    static QStringList& lines()
    {
        static QStringList stored;
        return stored;
    }
    static QString all() { return lines().join('\n'); }

private:
    static void handler(QtMsgType, QMessageLogContext const&, QString const& text) { lines().append(text); }

    QtMessageHandler m_previous = nullptr;
};
