#pragma once

#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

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
    void valid(std::function<void()> onFinished);
    void interrupt();

private slots:
    void onResponsedRawData(QByteArray data);

private:
    void probe();
    void onDisconnected();

    receiver::Signals& m_hub;
    utils::ResponseWaiter m_waiter;
    utils::ResponseWaiter m_deadline;
    QByteArray const m_request;
    QByteArray const m_probe;
    std::function<void()> m_onFinished;
    // The tail of what arrived since the request, too short to hold an answer.
    QByteArray m_seen;
};

} // namespace razero_modem::data::command
