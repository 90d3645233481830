/*
 * Runs one correction stream from the caster to the receiver. start() opens the socket,
 * connected() sends the request, and readyRead() feeds the answer to m_http until its header is
 * complete, then passes what follows to m_cors through forward(). stateChanged() is where a stream
 * ends: it clears the answer, the counters and the GGA upload, so that the next start() begins
 * afresh. Errors meant for the observer go out through invokeError().
 */
#include "receiver/data/tools/ntrip/client/Corrections.h"

#include "receiver/StatusText.h"
#include "receiver/data/tools/ntrip/client/Version.h"
#include "utils/Format.h"

#include <QDateTime>
#include <QDebug>
#include <QTcpSocket>

#include <utility>

namespace receiver::data::tools::ntrip::client {

Corrections::Corrections(receiver::Signals& hub, corrections::IFormat& format, corrections::INmea& nmea)
    : m_hub(hub)
    , m_cors(hub)
    , m_format(format)
    , m_nmea(nmea)
{
    m_format.attachObserver(this);
    m_nmea.attachObserver(this);
    // Corrections are meant for the device they were started for only.
    connect(&m_hub, &receiver::Signals::disconnected, this, &Corrections::abort);
}

Corrections::~Corrections()
{
    // The signals are cut first, so closing no longer reaches stateChanged(); the upload is
    // therefore stopped by hand below. m_format and m_nmea are held by reference, so they must
    // drop their pointer to this object.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->disconnectFromHost();
    }
    m_nmea.stop();
    m_nmea.attachObserver(nullptr);
    m_format.attachObserver(nullptr);
}

void Corrections::attachObserver(ICorrectionsObserver* observer)
{
    m_observer = observer;
}

void Corrections::stop()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void Corrections::abort()
{
    if (m_socket)
        m_socket->abort();
}

bool Corrections::validMountPoint(QString const& mountPoint)
{
    for (QChar const c : mountPoint) {
        // A space would end the path in the request line, and CR LF would begin a new header.
        // Other_Control adds the range 0x80 to 0x9f to the two tests before it. An empty mount
        // point passes.
        if (c == QLatin1Char(' ') || c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void Corrections::start(server::Input const& input)
{
    if (!validMountPoint(input.mountPoint)) {
        invokeError(QObject::tr("the mount point may hold no space or control character"));
        return;
    }
    m_input = input;

    if (!m_socket) {
        m_socket = std::make_unique<QTcpSocket>();
        connect(m_socket.get(), &QAbstractSocket::stateChanged, this, &Corrections::stateChanged);
        connect(m_socket.get(), &QAbstractSocket::errorOccurred, this, &Corrections::socketError);
        connect(m_socket.get(), &QAbstractSocket::connected, this, &Corrections::connected);
        connect(m_socket.get(), &QIODevice::readyRead, this, &Corrections::readyRead);
    }
    // abort() reports UnconnectedState before it returns, so stateChanged() clears the old answer
    // and counters, and the observer hears stoped() for the old stream before started() for the
    // new one.
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        m_socket->abort();
        qDebug() << "already active socket: unexpected error";
    }

    if (m_observer) {
        m_observer->started();
        m_observer->arrivedUpdated(m_arrived);
    }
    m_socket->connectToHost(m_input.host, quint16(m_input.port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void Corrections::formatSuccessed()
{
}

void Corrections::formatFailed(QString const& text)
{
    invokeError(text);
    stop();
}

void Corrections::nmeaObtained(QByteArray const& sentence)
{
    if (!m_socket) {
        qDebug() << "nmea obtainded: unexpected error";
        return;
    }
    m_socket->write(sentence);
    // The flag is cleared even without an observer, and recovery is told once per failure, not for
    // each sentence.
    if (std::exchange(m_nmeaFailed, false) && m_observer)
        m_observer->nmeaRecovered();
}

void Corrections::nmeaFailed(QString const& text)
{
    m_nmeaFailed = true;
    invokeError(text);
}

void Corrections::stateChanged(QAbstractSocket::SocketState state)
{
    if (state != QAbstractSocket::UnconnectedState)
        return;
    m_http.reset();
    // Also reached when the connection never came up, so stop() can come without a start() before
    // it.
    m_nmea.stop();
    m_nmeaFailed = false;
    // The observer is not told of the zeroed counters here; start() hands them over.
    m_arrived = server::Arrived();
    if (m_observer)
        m_observer->stoped();
}

// A close by the caster arrives here too, as RemoteHostClosedError, so the observer gets an error
// text before stoped().
void Corrections::socketError()
{
    invokeError(m_socket->errorString());
}

void Corrections::connected()
{
    // The request must be written before the upload starts, or a sentence could precede the
    // request header on the connection.
    sendRequest();
    if (m_input.nmea.enable)
        m_nmea.start(m_input.nmea.period);
}

void Corrections::readyRead()
{
    qsizetype const blockSize = corrections::Cors::maxBlockSize(m_input.receiver);
    // Qt does not emit readyRead again for bytes left unread, so the loop runs until the socket is
    // empty.
    while (m_socket->bytesAvailable() > 0) {
        QByteArray const block = m_socket->read(blockSize);
        if (m_http.complete) {
            if (!m_http.ok)
                return refuse();
            QByteArray const data = m_http.data(block);
            if (!data.isEmpty())
                forward(data);
            continue;
        }
        m_http.parse(block, blockSize);
        if (!m_http.complete)
            continue;
        if (!m_http.ok)
            return refuse();
        // The receiver is switched without waiting for its confirmation.
        m_format.send(m_input.dataFormat);
        if (!m_http.body.isEmpty())
            forward(m_http.body);
    }
    m_arrived.dateLast = utils::Format::dateTime(QDateTime::currentDateTime());
    if (m_observer)
        m_observer->arrivedUpdated(m_arrived);
}

void Corrections::sendRequest()
{
    if (!m_socket) {
        qDebug() << "unexpected error";
        return;
    }
    QByteArray const credentials = m_input.login.toLatin1() + ':' + m_input.password.toLatin1();
    QByteArray request;
    request += "GET /" + m_input.mountPoint.toLatin1() + " HTTP/1.0\r\n";
    request += "Ntrip-Version: " + ntripVersion(m_input.version) + "\r\n";
    request += "User-Agent: NTRIP ViziziZIDU\r\n";
    request += "Authorization: Basic " + credentials.toBase64() + "\r\n";
    request += "Accept: */*\r\n";
    request += "\r\n";
    m_socket->write(request);
}

void Corrections::forward(QByteArray const& bytes)
{
    m_arrived.packets += quint64(m_cors.send(bytes, m_input.receiver));
    m_arrived.bytes += quint64(bytes.size());
}

void Corrections::refuse()
{
    // The error is told before closing, because closing can run stateChanged(), which resets
    // m_http and its text.
    invokeError(m_http.error);
    m_socket->disconnectFromHost();
}

void Corrections::invokeError(QString const& text)
{
    // Both parts are built anew after a language switch: a text of Qt's
    // own (a socket's error) from its source as well.
    receiver::StatusText::Build const part = receiver::StatusText::buildOf(text);
    QString const full = receiver::StatusText::made([part] { return QObject::tr("Ntrip Client: ") + part(); });
    if (m_observer)
        m_observer->errorOccured(full);
    qDebug().noquote() << full;
}

} // namespace receiver::data::tools::ntrip::client
