#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace support {

// Captures the log lines written while it lives, in order, and keeps them
// out of the test log.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    MessageLog(MessageLog const&) = delete;
    MessageLog& operator=(MessageLog const&) = delete;

    using Line = QPair<QtMsgType, QString>;

    static QList<Line>& lines();
    // The texts of the lines of that type.
    static QStringList texts(QtMsgType type);
    // Whether a line (of that type) holds part.
    static bool contains(QtMsgType type, QString const& part);
    static bool contains(QString const& part);

private:
    static void handler(QtMsgType type, QMessageLogContext const&, QString const& text);

    QtMessageHandler m_previous = nullptr;
};

} // namespace support
