#pragma once

#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace receiver {
class Signals;
}

namespace razero_modem::data::command {

// Puts the modem into its command mode: "+++", and "dumb\r\n" when the line
// stays silent. "Set cmd mode" or "INCORRECT ENTRY" anywhere in the bytes
// received since the request confirms, however the line split them into
// chunks. Whoever receives valid() decides whether to run the continuation.
// A request that stays unconfirmed for 3000 ms gives up with interrupt().
//
// A probe that went out is answered too, and that answer must not be taken
// by the next command for its own: when "Set cmd mode" confirms after the
// probe, valid() waits for the probe's "INCORRECT ENTRY" and its line end,
// or until the probe's answer is overdue (a modem still switching may take
// the probe for data and never answer it). confirmed() tells that the modem
// has answered while that wait runs.
class CmdMode : public QObject
{
    Q_OBJECT

public:
    explicit CmdMode(receiver::Signals& hub);

    // Starts, or starts again, the handshake; onFinished travels with valid().
    void process(std::function<void()> onFinished);
    // Stops listening to the modem.
    void clear();

signals:
    // The modem is in command mode; its answers are all read.
    void valid(std::function<void()> onFinished);
    // The modem has confirmed; valid() follows once the probe's answer is in.
    void confirmed();
    void interrupt();

private slots:
    void onResponsedRawData(QByteArray data);

private:
    void probe();
    void onDisconnected();
    void drained();

    receiver::Signals& m_hub;
    utils::ResponseWaiter m_waiter;
    utils::ResponseWaiter m_deadline;
    // Bounds the wait for the probe's answer once the modem has confirmed.
    QTimer m_drain;
    QByteArray const m_request;
    QByteArray const m_probe;
    std::function<void()> m_onFinished;
    // The tail of what arrived since the request, too short to hold an answer.
    QByteArray m_seen;
    // Since "+++" went out, and since the probe did (invalid when it did not).
    QElapsedTimer m_requested;
    QElapsedTimer m_probed;
};

} // namespace razero_modem::data::command
