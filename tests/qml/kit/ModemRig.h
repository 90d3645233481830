#pragma once

#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace settings {
class Collection;
}

namespace razero_modem {
class Model;
class Protocol;
}

namespace communication {
class TerminalParts;
class TerminalSwitch;
namespace model {
class TerminalMode;
}
} // namespace communication

namespace support {
class ScriptedPeer;
class SerialLine;
class XmodemReceiver;
}

namespace kit {

// The real modem models of the program (the modem root and the terminal-mode
// holder of the firmware upload) over a real hub and throw-away settings,
// and the far ends they talk to: a scripted modem on 127.0.0.1 reached over
// TCP (the device search runs as in the program), or a serial line made by
// socat with lrzsz's rx or a small scripted XMODEM receiver at its far end.
// Tests hand `model` to the views as CommunicationModel.razeroModemModel and
// `terminalMode` as CommunicationModel.terminalModeModel.
class ModemRig : public QObject, public receiver::IProtocolObserver
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(QObject* terminalMode READ terminalMode CONSTANT)
    Q_PROPERTY(bool serial READ serial NOTIFY portChanged)

public:
    explicit ModemRig(QObject* parent = nullptr);
    ~ModemRig() override;

    QObject* model() const;
    QObject* terminalMode() const;
    bool serial() const { return m_serial; }

    // The scripted modem: a reply to every request that holds `request`
    // (Latin-1 texts).
    Q_INVOKABLE void answer(QString const& request, QString const& reply);
    // Confirms command mode and serves `list` as its configuration list.
    Q_INVOKABLE void actAsModem(QString const& list);
    // What the scripted modem received on its current connection.
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE bool peerConnected() const;
    // Opens a TCP connection to the scripted modem and runs the modem
    // search on it (search false: takes it as a modem at once);
    // deviceConnected() follows the modem's confirmation.
    Q_INVOKABLE bool openTcp(bool search = true);
    // Closes the open line (a disconnection on the hub).
    Q_INVOKABLE void closePort();

    // A random image of that size in a file; its URL.
    Q_INVOKABLE QString writeImage(int size);
    // A serial line to rx (crc: rx asks for CRC) or to the scripted
    // receiver (refusing block nakBlock once, going mute once it holds
    // muteAfter blocks); the line is opened.
    Q_INVOKABLE bool openSerialToRx(bool crc);
    Q_INVOKABLE bool openSerialToReceiver(bool crc, int nakBlock, int muteAfter = 0);
    // Whether the far end got the image (rx: its file; the receiver: its
    // data), padded to its blocks with 0x1A.
    Q_INVOKABLE bool imageArrived();
    Q_INVOKABLE bool rxFinished() const;
    Q_INVOKABLE int receiverBlocks() const;
    Q_INVOKABLE bool receiverSawCan() const;
    Q_INVOKABLE void muteReceiver();
    // Closes the line and ends the far ends; the models stay for views that
    // still show them.
    Q_INVOKABLE void stop();

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol) override;
    void confirmFailed() override;

signals:
    void deviceConnected();
    void hubError(QString text);
    void portChanged();

private:
    void wireSocket();

    QTemporaryDir m_dir;
    std::unique_ptr<settings::Collection> m_settings;
    receiver::Signals m_hub;
    std::unique_ptr<razero_modem::Model> m_model;
    std::unique_ptr<communication::TerminalSwitch> m_terminalSwitch;
    std::unique_ptr<communication::TerminalParts> m_terminalParts;
    std::unique_ptr<communication::model::TerminalMode> m_terminalMode;
    std::unique_ptr<support::ScriptedPeer> m_peer;
    std::unique_ptr<razero_modem::Protocol> m_protocol;
    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<support::SerialLine> m_line;
    std::unique_ptr<support::XmodemReceiver> m_receiver;
    QByteArray m_image;
    bool m_serial = false;
};

} // namespace kit
