#pragma once

#include "kit/peer/Device.h"

namespace kit {

// A Razero modem and the program's own modem models: the modem root
// (`model`, for CommunicationModel.razeroModemModel) and the terminal-mode
// holder of the firmware upload (`terminalMode`, for
// CommunicationModel.terminalModeModel). In the "socket" link (the default)
// the models sit on a hub of their own, and a test opens the line it needs:
// a TCP connection to the scripted modem on 127.0.0.1 (`openTcp`, the
// modem search running as in the program), or a socat serial line to
// lrzsz's rx or to a scripted XMODEM receiver. The "program" link is that
// of every scripted device (peer::Device::start). Create one per test with
// the test root as parent, so that it outlives the views, and `stop()` it
// in `cleanup()`.
class ModemPeer : public peer::Device
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelsChanged)
    Q_PROPERTY(QObject* terminalMode READ terminalMode NOTIFY modelsChanged)
    Q_PROPERTY(bool serial READ serial NOTIFY portChanged)

public:
    explicit ModemPeer(QObject* parent = nullptr);
    ~ModemPeer() override;

    QObject* model() const;
    QObject* terminalMode() const;
    bool serial() const;

    // Confirms command mode and serves `list` as its configuration list.
    Q_INVOKABLE void actAsModem(QString const& list);
    // Opens a TCP connection to the scripted modem and runs the modem
    // search on it (search false: takes it as a modem at once);
    // deviceConnected() follows the modem's confirmation, deviceNotFound()
    // a search that gave up. The modem answers from this thread: a search
    // that gave up after the modem was asked, or with less than the modem's
    // time of the program's own time (the thread was held, and the modem
    // with it), opens the line and searches again, as a user would connect
    // again (see peer::Device::search); the modem hears only the last
    // search.
    Q_INVOKABLE bool openTcp(bool search = true);
    // Runs the event loop, as the program does, until the search's verdict;
    // true when the modem was found.
    Q_INVOKABLE bool waitFound();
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

signals:
    void deviceConnected();
    void deviceNotFound();
    void hubError(QString text);
    // The hub's status messages (an empty one clears the status line).
    void hubMessage(QString text);
    void portChanged();

protected:
    void build(peer::Instance& instance) override;

private:
    struct Parts;

    Parts* parts() const;
    bool openLine(bool search);
    void confirmed(int protocol);
    void notConfirmed();
};

} // namespace kit
