/*
 * Runs the program's modem models over one hub and lets a test change the line beneath them.
 * openTcp joins the hub to a socket on the scripted modem and then either starts the search, which
 * reports through confirmOccured, or calls confirmOccured itself; the openSerial methods use a
 * serial line instead. Each of them closes the previous line first. writeImage keeps the bytes it
 * wrote, and imageArrived compares them with what the far end holds.
 */
#include "kit/ModemRig.h"

#include "communication/model/TerminalMode.h"
#include "razeroModem/Data.h"
#include "razeroModem/Model.h"
#include "razeroModem/Protocol.h"
#include "settings/Collection.h"
#include "support/ScriptedPeer.h"
#include "support/SerialLine.h"
#include "support/XmodemReceiver.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

namespace kit {

ModemRig::ModemRig(QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<settings::Collection>(m_dir.filePath(QStringLiteral("settings.ini"))))
    , m_peer(std::make_unique<support::ScriptedPeer>())
{
    m_model = std::make_unique<razero_modem::Model>(
        std::make_unique<razero_modem::Data>(m_hub, m_settings->connection().receiverProtocol()), *m_settings);
    m_terminalSwitch = std::make_unique<communication::TerminalSwitch>(m_settings->common().terminalMode());
    m_terminalParts = std::make_unique<communication::TerminalParts>(m_hub, *m_settings);
    // The lambda reads m_serial at each call, so the model follows later changes of line.
    m_terminalMode = std::make_unique<communication::model::TerminalMode>(
        m_hub, [this] { return m_serial; }, *m_terminalSwitch, *m_terminalParts);
    connect(&m_hub, &receiver::Signals::error, this, &ModemRig::hubError);
}

ModemRig::~ModemRig()
{
    // The receiver goes first, then the line closes while the models and the hub still exist.
    m_receiver.reset();
    closePort();
}

QObject* ModemRig::model() const
{
    return m_model.get();
}

QObject* ModemRig::terminalMode() const
{
    return m_terminalMode.get();
}

void ModemRig::answer(QString const& request, QString const& reply)
{
    m_peer->answer(request.toLatin1(), reply.toLatin1());
}

void ModemRig::actAsModem(QString const& list)
{
    m_peer->actAsRazeroModem();
    m_peer->answer("ost,mdm,par:cfg,list\r\n", list.toLatin1() + "\r\n");
}

QString ModemRig::received() const
{
    return QString::fromLatin1(m_peer->received());
}

bool ModemRig::peerConnected() const
{
    return m_peer->connected();
}

bool ModemRig::openTcp(bool search)
{
    closePort();
    m_socket = new QTcpSocket(this);
    m_socket->connectToHost(QHostAddress::LocalHost, m_peer->port());
    if (!m_socket->waitForConnected(3000))
        return false;
    wireSocket();
    m_serial = false;
    emit portChanged();
    if (!search) {
        confirmOccured(settings::connection::IReceiverProtocol::RazeroModem);
        return true;
    }
    // The true returned below says only that the socket connected; the modem's confirmation
    // arrives through confirmOccured.
    m_protocol = std::make_unique<razero_modem::Protocol>(m_hub, *this);
    m_protocol->confirm({});
    return true;
}

void ModemRig::wireSocket()
{
    // The lambdas hold this socket itself, since closePort clears m_socket. With the socket as
    // context, the hub's send connection ends when the socket is deleted.
    QTcpSocket* const socket = m_socket;
    connect(&m_hub, &receiver::Signals::send, socket, [socket](QByteArray const& bytes) { socket->write(bytes); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { emit m_hub.responsedRawData(socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { closePort(); });
}

void ModemRig::closePort()
{
    if (m_socket) {
        QTcpSocket* const socket = m_socket;
        // Clearing m_socket and cutting the socket's signals to this object come before close(),
        // which can emit disconnected and so enter closePort again.
        m_socket.clear();
        socket->disconnect(this);
        socket->close();
        // Deleted later, because this may run inside the socket's own disconnected signal.
        socket->deleteLater();
        emit m_hub.disconnected();
    }
    // The line object stays after closing, so rxFinished and imageArrived can still ask it.
    if (m_line)
        m_line->close();
}

void ModemRig::confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol)
{
    // Stored before connected goes out, so that a listener reading the protocol on that signal
    // finds the new one.
    m_settings->connection().receiverProtocol().last().setValue(protocol);
    emit m_hub.connected();
    emit deviceConnected();
}

// A search that gives up sends no signal from here and leaves the socket open.
void ModemRig::confirmFailed()
{
}

QString ModemRig::writeImage(int size)
{
    m_image = QByteArray(size, Qt::Uninitialized);
    // Seeded with the size, so equal sizes give equal bytes in each run.
    QRandomGenerator generator(size);
    for (char& c : m_image)
        c = char(generator.bounded(256));
    QString const path = m_dir.filePath(QStringLiteral("image.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_image) != m_image.size())
        return {};
    return QUrl::fromLocalFile(path).toString();
}

bool ModemRig::openSerialToRx(bool crc)
{
    closePort();
    // imageArrived prefers the receiver's data to rx's file, so a receiver left from an earlier
    // line must go.
    m_receiver.reset();
    m_line = std::make_unique<support::SerialLine>();
    if (!m_line->startRx(QStringLiteral("out.bin"), crc) || !m_line->open(m_hub))
        return false;
    m_serial = true;
    emit portChanged();
    return true;
}

bool ModemRig::openSerialToReceiver(bool crc, int nakBlock, int muteAfter)
{
    closePort();
    m_receiver.reset();
    m_line = std::make_unique<support::SerialLine>();
    if (!m_line->startPair() || !m_line->open(m_hub))
        return false;
    m_receiver = std::make_unique<support::XmodemReceiver>(m_line->farPath(), crc, nakBlock);
    m_receiver->muteAfter(muteAfter);
    m_serial = true;
    emit portChanged();
    return m_receiver->isOpen();
}

bool ModemRig::imageArrived()
{
    QByteArray got;
    if (m_receiver) {
        got = m_receiver->data();
    } else if (m_line) {
        QFile file(m_line->filePath(QStringLiteral("out.bin")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        got = file.readAll();
    }
    if (got.size() < m_image.size() || !got.startsWith(m_image))
        return false;
    // XMODEM sends whole blocks: 200 bytes in 128-byte blocks arrive as 256, and the last 56 must
    // all be 0x1A.
    return got.mid(m_image.size()).count(char(0x1a)) == got.size() - m_image.size();
}

bool ModemRig::rxFinished() const
{
    return m_line && m_line->finished();
}

int ModemRig::receiverBlocks() const
{
    return m_receiver ? m_receiver->blocks() : 0;
}

bool ModemRig::receiverSawCan() const
{
    return m_receiver && m_receiver->sawCan();
}

void ModemRig::stop()
{
    closePort();
    m_receiver.reset();
    m_line.reset();
    m_serial = false;
    emit portChanged();
}

void ModemRig::muteReceiver()
{
    if (m_receiver)
        m_receiver->mute();
}

} // namespace kit
