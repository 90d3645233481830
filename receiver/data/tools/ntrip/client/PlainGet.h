#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace receiver::data::tools::ntrip::client {

// One GET to a caster over a plain socket, for casters whose answer an HTTP
// client refuses: NTRIP 1.0 casters begin it with "SOURCETABLE 200 OK" or
// "ICY 200 OK" in place of an HTTP status line. Any status line is taken;
// the headers follow it up to the empty line, the body is taken as it
// arrives. No data for `timeout` ms ends the request as a failure.
class PlainGet : public QObject
{
    Q_OBJECT

public:
    // request: the whole request header, empty line included.
    PlainGet(QString const& host, quint16 port, QByteArray request, int timeout);
    // Closes the socket before the members its signals reach are gone.
    ~PlainGet() override;

    void start();

    QByteArray const& statusLine() const { return m_statusLine; }
    // A header's value by its name in lower case; empty when missing.
    QByteArray header(QByteArray const& lowerName) const { return m_headers.value(lowerName); }
    bool headerRead() const { return m_headerRead; }

    // The body that arrived since the last call.
    QByteArray readAll();
    qsizetype bytesAvailable() const { return m_body.size(); }

signals:
    void headerReady();
    // More of the body arrived.
    void readyRead();
    // The caster closed the connection after its answer.
    void finished();
    // No answer (text of the failure, without any credentials).
    void failed(QString text);

private:
    void read();
    void closed();
    void expired();
    void parseHeader(qsizetype end);

    QString const m_host;
    quint16 const m_port;
    QByteArray const m_request;
    QTcpSocket m_socket;
    QTimer m_timer;
    QByteArray m_buffer;
    QByteArray m_statusLine;
    QHash<QByteArray, QByteArray> m_headers;
    QByteArray m_body;
    bool m_headerRead = false;
    bool m_done = false;
};

} // namespace receiver::data::tools::ntrip::client
