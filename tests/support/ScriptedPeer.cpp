/*
 * Plays a device on a loopback port by matching received bytes against an ordered list of rules.
 * read() gathers data in a pending buffer, uses it up through each matched request and hands the
 * reply to send(), which writes it directly or, in split mode, queues it for a 1 ms timer that
 * sends small pieces. A new connection replaces the socket and empties the per-connection buffers;
 * rules and history stay. It all runs on the event loop, so a test has to keep that turning.
 */
#include "support/ScriptedPeer.h"

#include <QTest>

namespace support {

ScriptedPeer::ScriptedPeer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedPeer::accept);
    m_pacer.setInterval(1);
    connect(&m_pacer, &QTimer::timeout, this, &ScriptedPeer::writePiece);
}

void ScriptedPeer::answer(QByteArray request, QByteArray reply)
{
    // The request must not be empty: it would match at position 0 without using anything up, and
    // the search in read() would repeat without end.
    m_rules.append({std::move(request), std::move(reply)});
}

void ScriptedPeer::answerOnce(QByteArray request, QByteArray reply)
{
    m_rules.append({std::move(request), std::move(reply), true});
}

void ScriptedPeer::closeOn(QByteArray request)
{
    m_rules.append({std::move(request), QByteArray(), false, true});
}

void ScriptedPeer::forget()
{
    m_rules.clear();
}

void ScriptedPeer::actAsRazeroReceiver()
{
    answer("$VER$GET,VER\r\n", razeroAnswer("VER", "VER", "RZ-1 4.2.0"));
}

void ScriptedPeer::actAsRazeroModem()
{
    answer("+++", "Set cmd mode\r\n");
}

QByteArray ScriptedPeer::razeroAnswer(QByteArray const& prefix, QByteArray const& what, QByteArray const& body)
{
    // The size counts the body alone: "RZ-1 4.2.0" gives 10.
    return framed(prefix + "$ANS,GET," + what + ',' + QByteArray::number(body.size()) + "\r\n" + body);
}

QByteArray ScriptedPeer::razeroConfirmation(QByteArray const& prefix, bool ok)
{
    return framed(prefix + (ok ? "$ANS,CMD,OK" : "$ANS,CMD,FAILED"));
}

QByteArray ScriptedPeer::framed(QByteArray const& covered)
{
    // XOR of the covered bytes as two uppercase hex digits: "AB" gives 0x41 ^ 0x42 = 0x03, so the
    // frame is "$AB*03".
    quint8 sum = 0;
    for (char const c : covered)
        sum ^= quint8(c);
    return '$' + covered + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

void ScriptedPeer::close()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

bool ScriptedPeer::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 ScriptedPeer::bytesToWrite() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

void ScriptedPeer::write(QByteArray const& bytes)
{
    send(bytes);
}

QByteArrayList ScriptedPeer::pieces(QByteArray const& stream, int most, QRandomGenerator& random)
{
    QByteArrayList cut;
    for (qsizetype at = 0; at < stream.size();) {
        // bounded() excludes its upper end, hence most + 1; most must be at least 1. mid()
        // shortens the last piece to what is left.
        qsizetype const size = random.bounded(1, most + 1);
        cut << stream.mid(at, size);
        at += size;
    }
    return cut;
}

void ScriptedPeer::writeSegment(QByteArray const& bytes)
{
    if (!m_socket)
        return;
    if (m_segmented != m_socket) {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_segmented = m_socket;
    }
    m_socket->write(bytes);
    m_socket->flush();
}

void ScriptedPeer::setSplit(bool split)
{
    // Bytes already queued still go out in pieces after split mode is switched off, so a direct
    // write could overtake them; waitWritten() before the switch keeps the order.
    m_split = split;
    if (m_socket)
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, split ? 1 : 0);
}

bool ScriptedPeer::waitWritten(int ms)
{
    return QTest::qWaitFor([this] { return m_outbox.isEmpty(); }, ms);
}

void ScriptedPeer::send(QByteArray const& bytes)
{
    if (!m_split) {
        if (m_socket)
            m_socket->write(bytes);
        return;
    }
    m_outbox += bytes;
    if (!m_pacer.isActive())
        m_pacer.start();
}

void ScriptedPeer::writePiece()
{
    // The tick after the last piece stops the timer. Without a connection the rest is dropped,
    // which also satisfies waitWritten().
    if (m_outbox.isEmpty() || !m_socket) {
        m_outbox.clear();
        m_pacer.stop();
        return;
    }
    // Sizes cycle through 1, 2, 3 and the count runs on across replies: "ABCDEF" at a count of 0
    // leaves as "A", "BC", "DEF".
    qsizetype const size = 1 + m_pieces++ % 3;
    m_socket->write(m_outbox.left(size));
    m_socket->flush();
    m_outbox.remove(0, qMin(size, m_outbox.size()));
}

bool ScriptedPeer::waitConnections(int n, int ms)
{
    return QTest::qWaitFor([this, n] { return m_connections >= n; }, ms);
}

bool ScriptedPeer::waitReceived(QByteArray const& part, int ms)
{
    return QTest::qWaitFor([this, &part] { return m_received.contains(part); }, ms);
}

bool ScriptedPeer::waitClosed(int ms)
{
    return QTest::qWaitFor([this] { return m_connections > 0 && !connected(); }, ms);
}

void ScriptedPeer::accept()
{
    while (QTcpSocket* const socket = m_server.nextPendingConnection()) {
        if (m_socket)
            m_socket->deleteLater();
        m_socket = socket;
        socket->setParent(this);
        ++m_connections;
        m_received.clear();
        m_pending.clear();
        m_outbox.clear();
        if (m_split)
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedPeer::read);
    }
}

void ScriptedPeer::read()
{
    auto* const socket = qobject_cast<QTcpSocket*>(sender());
    if (socket == nullptr || socket != m_socket)
        return;
    QByteArray const bytes = socket->readAll();
    m_received += bytes;
    m_history += bytes;
    m_pending += bytes;
    // Each match restarts the search at the first rule, as the remaining bytes may hold another
    // request. Rule order decides, not the position in the data: with rules B then A and "AB"
    // pending, B matches and uses up the A as well.
    for (bool matched = true; matched;) {
        matched = false;
        for (qsizetype i = 0; i < m_rules.size(); ++i) {
            // A copy, because rule.close is still read after removeAt() has taken the entry out of
            // the list.
            Rule const rule = m_rules[i];
            qsizetype const at = m_pending.indexOf(rule.request);
            if (at < 0)
                continue;
            m_pending.remove(0, at + rule.request.size());
            if (!rule.reply.isEmpty())
                send(rule.reply);
            if (rule.once)
                m_rules.removeAt(i);
            if (rule.close) {
                socket->flush();
                socket->disconnectFromHost();
                return;
            }
            matched = true;
            break;
        }
    }
}

} // namespace support
