#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace support {

// A device on 127.0.0.1 that plays a script: whenever what it received holds
// a scripted request, it answers with the scripted reply (the request and
// everything before it is then used up). Without a matching request it stays
// silent. One connection at a time; a new one replaces the old.
class ScriptedPeer : public QObject
{
public:
    ScriptedPeer();

    quint16 port() const { return m_server.serverPort(); }

    void answer(QByteArray request, QByteArray reply);
    // Answers the request once; later ones go to the rules after it.
    void answerOnce(QByteArray request, QByteArray reply);
    // Closes the connection on the request, after its reply (if any).
    void closeOn(QByteArray request);
    // Drops every scripted answer: from now on the peer stays silent.
    void forget();
    // Closes the current connection now, as a device that goes away.
    void close();

    // A Razero receiver: answers the version request of the device search.
    void actAsRazeroReceiver();
    // A Razero modem: confirms command mode.
    void actAsRazeroModem();

    // The stream cut at random places into pieces of 1 to most bytes, as a
    // device that hands out a few bytes at a time sends it.
    static QByteArrayList pieces(QByteArray const& stream, int most, QRandomGenerator& random);
    // A framed Razero answer "$<prefix>$ANS,GET,<what>,<size>\r\n<body>*<sum>\r\n".
    static QByteArray razeroAnswer(QByteArray const& prefix, QByteArray const& what, QByteArray const& body);
    // A framed Razero confirmation "$<prefix>$ANS,CMD,OK" (or FAILED) with its sum.
    static QByteArray razeroConfirmation(QByteArray const& prefix, bool ok);
    // "$<covered>*<sum>\r\n": an NMEA sentence or a Razero frame from what
    // its checksum covers.
    static QByteArray framed(QByteArray const& covered);

    // Split mode: replies (and write()) go out 1 to 3 bytes at a time, each
    // piece in its own TCP segment a moment after the previous one, as from
    // a device behind a slow bridge. Off by default.
    void setSplit(bool split);
    // Nothing of a split reply is still waiting to go out.
    bool waitWritten(int ms = 3000);

    // Everything the current connection sent, as received.
    QByteArray const& received() const { return m_received; }
    // Everything every connection sent, in order.
    QByteArray const& history() const { return m_history; }
    int connections() const { return m_connections; }
    bool connected() const;
    void write(QByteArray const& bytes);
    // Writes bytes at once, in a TCP segment of their own, as a device that
    // hands out a few bytes at a time does: the program reads them as a
    // block of their own unless it falls behind.
    void writeSegment(QByteArray const& bytes);
    // Bytes written to the current connection that have not left yet.
    qint64 bytesToWrite() const;

    bool waitConnections(int n, int ms = 3000);
    bool waitReceived(QByteArray const& part, int ms = 3000);
    // Until the current connection is closed by either side.
    bool waitClosed(int ms = 3000);

private:
    struct Rule
    {
        QByteArray request;
        QByteArray reply;
        bool once = false;
        bool close = false;
    };

    void accept();
    void read();
    void send(QByteArray const& bytes);
    void writePiece();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    // The connection that sends without waiting to gather more.
    QPointer<QTcpSocket> m_segmented;
    QList<Rule> m_rules;
    QByteArray m_received;
    QByteArray m_history;
    QByteArray m_pending;
    int m_connections = 0;
    bool m_split = false;
    QByteArray m_outbox;
    int m_pieces = 0;
    QTimer m_pacer;
};

} // namespace support
