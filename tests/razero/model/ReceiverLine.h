#pragma once

#include "razero/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpSocket>

namespace test {

// The receiver's protocol and its line to a receiver on 127.0.0.1: what the
// models send goes to the receiver, what it answers is parsed onto the hub.
class ReceiverLine : private receiver::IProtocolObserver
{
public:
    ReceiverLine(receiver::Signals& hub, quint16 port)
        : m_hub(hub)
        , m_protocol(hub, *this)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket,
                         [this] { emit m_hub.responsedRawData(m_socket.readAll()); });
        QObject::connect(&hub, &receiver::Signals::send, &m_socket,
                         [this](QByteArray const& bytes) { m_socket.write(bytes); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool open() { return m_socket.waitForConnected(3000); }

private:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}

    receiver::Signals& m_hub;
    razero::Protocol m_protocol;
    QTcpSocket m_socket;
};

} // namespace test
