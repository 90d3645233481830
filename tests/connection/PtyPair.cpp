/*
 * Starts socat, reads the names of its two terminals from its log and keeps the process running
 * until the object goes. If socat does not start, or the log does not give exactly two names, both
 * stay empty and isReady() is false.
 */
#include "PtyPair.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace test {

PtyPair::PtyPair()
{
    m_socat.setProcessChannelMode(QProcess::SeparateChannels);
    m_socat.setReadChannel(QProcess::StandardError);
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                   QStringLiteral("pty,raw,echo=0")});
    if (!m_socat.waitForStarted(3000))
        return;
    QRegularExpression const pty(QStringLiteral("PTY is (\\S+)"));
    QString log;
    QDeadlineTimer const deadline(5000);
    // The log arrives in pieces, so it is gathered until socat reports that it is moving data, or
    // five seconds have passed.
    while (!log.contains(QStringLiteral("starting data transfer loop")) && !deadline.hasExpired()) {
        m_socat.waitForReadyRead(int(deadline.remainingTime()));
        log += QString::fromLocal8Bit(m_socat.readAllStandardError());
    }
    auto it = pty.globalMatch(log);
    QStringList names;
    while (it.hasNext())
        names.append(it.next().captured(1));
    if (names.size() == 2) {
        m_first = names.at(0);
        m_second = names.at(1);
    }
}

PtyPair::~PtyPair()
{
    m_socat.terminate();
    if (!m_socat.waitForFinished(2000)) {
        m_socat.kill();
        m_socat.waitForFinished(2000);
    }
}

} // namespace test
