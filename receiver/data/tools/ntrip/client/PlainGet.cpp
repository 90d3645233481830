/*
 * Sends one prepared request over a plain socket and splits the answer into status line, headers
 * and body. After start(), read() gathers bytes until parseHeader() can take the header; later
 * bytes collect in m_body until readAll() takes them. m_done marks the end and lets at most one of
 * finished() and failed() out. It is never set back, so an object serves a single request.
 */
#include "receiver/data/tools/ntrip/client/PlainGet.h"

namespace receiver::data::tools::ntrip::client {

namespace {

// Header text that is never answered with a body is not waited for beyond
// this size.
constexpr qsizetype maxHeader = 16384;
// What the socket holds unread at most: it stops reading until the body is
// taken.
constexpr qint64 readBufferSize = 64 * 1024;

} // namespace

PlainGet::PlainGet(QString const& host, quint16 port, QByteArray request, int timeout)
    : m_host(host)
    , m_port(port)
    , m_request(std::move(request))
{
    m_socket.setReadBufferSize(readBufferSize);
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeout);
    connect(&m_timer, &QTimer::timeout, this, &PlainGet::expired);
    connect(&m_socket, &QAbstractSocket::connected, this, [this] { m_socket.write(m_request); });
    connect(&m_socket, &QIODevice::readyRead, this, &PlainGet::read);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A close by the caster is the normal end of an answer; closed() decides whether it was
        // complete.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        if (m_done)
            return;
        m_done = true;
        m_timer.stop();
        emit failed(m_socket.errorString());
    });
    connect(&m_socket, &QAbstractSocket::disconnected, this, &PlainGet::closed);
}

PlainGet::~PlainGet()
{
    m_done = true;
    m_socket.disconnect(this);
    m_socket.abort();
}

void PlainGet::start()
{
    m_timer.start();
    m_socket.connectToHost(m_host, m_port);
}

QByteArray PlainGet::readAll()
{
    QByteArray all;
    all.swap(m_body);
    return all;
}

void PlainGet::read()
{
    if (m_done)
        return;
    // Restarted on each read, so the timeout measures silence and not the length of the whole
    // transfer.
    m_timer.start();
    QByteArray const bytes = m_socket.readAll();
    if (m_headerRead) {
        m_body += bytes;
        emit readyRead();
        return;
    }
    m_buffer += bytes;
    // The whole buffer is searched, since the empty line may be split between two reads.
    qsizetype const end = m_buffer.indexOf("\r\n\r\n");
    if (end >= 0) {
        parseHeader(end);
        return;
    }
    if (m_buffer.size() > maxHeader) {
        m_done = true;
        m_timer.stop();
        m_socket.abort();
        emit failed(tr("no HTTP response"));
    }
}

void PlainGet::parseHeader(qsizetype end)
{
    QList<QByteArray> const lines = m_buffer.left(end).split('\n');
    m_statusLine = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype const colon = lines[i].indexOf(':');
        // Trimming removes the CR that the split at LF leaves. A line without a name is skipped,
        // and a repeated header keeps its last value.
        if (colon > 0)
            m_headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // For "ICY 200 OK", CR LF, CR LF, "abc", end is 10 and the body starts at 14.
    m_body = m_buffer.mid(end + 4);
    m_buffer.clear();
    m_headerRead = true;
    emit headerReady();
    if (!m_body.isEmpty() && !m_done)
        emit readyRead();
}

void PlainGet::closed()
{
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    if (!m_headerRead) {
        // A bare status line ("ICY 200 OK") and nothing more.
        qsizetype const end = m_buffer.indexOf("\r\n");
        if (end < 0) {
            emit failed(m_socket.errorString());
            return;
        }
        parseHeader(m_buffer.size());
    }
    emit finished();
}

void PlainGet::expired()
{
    if (m_done)
        return;
    // Set before abort(), whose disconnected signal would otherwise run closed() and report a
    // second outcome.
    m_done = true;
    m_socket.abort();
    emit failed(tr("Operation canceled"));
}

} // namespace receiver::data::tools::ntrip::client
