#pragma once

#include "Communication.h"
#include "model/ReconnectWaiter.h"
#include "model/Utf8Stream.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace receiver {
class Signals;
}

namespace settings {
class IConnection;
}

namespace communication {
class TerminalSwitch;
}

// The views' handle on the connection: they open, reopen and close ports
// through its signals, send terminal text, ask whether a device is connected
// and hear the connection state, the device's answers and the status texts.
// It owns the live connection with the device search, and the countdown that
// reopens the last connection after a device reboot; a close that reported an
// error (the reboot command never left) starts no countdown.
class Model : public QObject
{
    Q_OBJECT

public:
    Model(receiver::Signals& hub, settings::IConnection& connection);
    // With the way into the terminal mode.
    Model(receiver::Signals& hub, settings::IConnection& connection, communication::TerminalSwitch& terminal);
    ~Model() override;

    Q_INVOKABLE bool isConnected() const { return m_connected; }
    Q_INVOKABLE bool isDownloadMode() const { return m_downloadMode; }
    // True while the open connection is in the terminal mode.
    Q_INVOKABLE bool isTerminalMode() const;
    // A status text in the language shown now: the same message as `text`
    // where the program built it or translated it from a source, a view's
    // text too (receiver::StatusText), else `text` as it is.
    // The status line, showing `text`, shows this text from now on.
    Q_INVOKABLE QString retranslated(QString const& text);
    // `text` (in the language shown now) no longer holds: the status line
    // empties if the text still stands there, not where another took its
    // place since (a time-out's text once the late verdict came). The hub's
    // `withdrawn` comes here.
    Q_INVOKABLE void withdraw(QString const& text);

signals:
    void appLanguageChanged();
    void openNewPort();
    void openLastPort();
    void openRecentPort(qsizetype index);
    void closeCurrentPort();
    void reconnect();
    void reconnectEx(uint16_t seconds);
    void connected();
    // Terminal text, sent as it is through the hub.
    void send(QByteArray cmd);
    void responsed(QByteArray data, QString prefix);
    // A block the port read, as UTF-8 text: decoded with the state of the
    // blocks before it, so that a character split between two blocks arrives
    // whole with the second; an invalid byte arrives as U+FFFD. Emitted, and
    // decoded, only while something listens.
    void responsedRawData(QByteArray data);
    // A block the port read, as it came, for a view that reads the stream
    // itself (model::ReceivedText). continued: the block follows the one
    // before it in the same stream; false for the first block of a port and
    // for the first after blocks that nobody took.
    void received(QByteArray block, bool continued);
    void disconnected();
    // Status-line texts; an empty text clears the line.
    void error(QString value);
    void message(QString value);

private:
    void wire(receiver::Signals& hub);

    // Every port opening ends a running countdown first.
    void openPort(std::function<void()> const& open);

    // Passes a read block on as whole characters.
    void passText(QByteArray const& bytes);

    Communication m_communication;
    communication::TerminalSwitch* const m_terminal = nullptr;
    // Holds an incomplete character until the next block; each port starts
    // afresh.
    model::Utf8Stream m_decoder;
    // The next block taken does not follow the last one taken.
    bool m_broken = true;
    bool m_connected = false;
    bool m_downloadMode = false;
    model::ReconnectWaiter m_reconnectWaiter;
    // Whether the last close handed on everything sent before it.
    bool m_closedClean = true;
    // The text the status line shows: the last one posted, in the language
    // shown now.
    QString m_shown;
};
