/*
 * Swaps in a Qt message handler for the lifetime of an object and stores each line with its type.
 * The store is static because a handler is a plain function without an object, so all instances
 * share it and a new one empties it.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Captures the log lines written while it lives, in order, and hides them
// from the test log.
class MessageLog
{
public:
    MessageLog()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&MessageLog::handler);
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }

    // A copy would put the previous handler back a second time, at the wrong moment.
    MessageLog(MessageLog const&) = delete;
    MessageLog& operator=(MessageLog const&) = delete;

    using Line = QPair<QtMsgType, QString>;

    static QList<Line>& lines()
    {
        static QList<Line> stored;
        return stored;
    }
    static QStringList texts(QtMsgType type)
    {
        QStringList found;
        for (auto const& line : lines())
            if (line.first == type)
                found.append(line.second);
        return found;
    }
    static bool contains(QtMsgType type, QString const& part)
    {
        for (auto const& line : lines())
            if (line.first == type && line.second.contains(part))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType type, QMessageLogContext const&, QString const& text)
    {
        // Nothing is passed on to the previous handler, which is what keeps the lines out of the
        // test log.
        lines().append({type, text});
    }

    QtMessageHandler m_previous = nullptr;
};
