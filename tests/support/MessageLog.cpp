/*
 * Gathers Qt's log messages in one static list while a handler is installed. The list outlives the
 * object, so its lines can still be read until the next constructor empties it.
 */
#include "support/MessageLog.h"

namespace support {

MessageLog::MessageLog()
{
    lines().clear();
    m_previous = qInstallMessageHandler(&MessageLog::handler);
}

MessageLog::~MessageLog()
{
    // Objects that overlap must end in reverse order of creation, or this puts back a handler that
    // should be gone.
    qInstallMessageHandler(m_previous);
}

QList<MessageLog::Line>& MessageLog::lines()
{
    static QList<Line> stored;
    return stored;
}

QStringList MessageLog::texts(QtMsgType type)
{
    QStringList found;
    for (auto const& line : lines()) {
        if (line.first == type)
            found.append(line.second);
    }
    return found;
}

bool MessageLog::contains(QtMsgType type, QString const& part)
{
    for (auto const& line : lines()) {
        if (line.first == type && line.second.contains(part))
            return true;
    }
    return false;
}

bool MessageLog::contains(QString const& part)
{
    for (auto const& line : lines()) {
        if (line.second.contains(part))
            return true;
    }
    return false;
}

void MessageLog::handler(QtMsgType type, QMessageLogContext const&, QString const& text)
{
    lines().append({type, text});
}

} // namespace support
