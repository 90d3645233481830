#pragma once

#include "razero/data/IPorts.h"
#include "razero/data/ports/Response.h"
#include "receiver/Signals.h"
#include "receiver/data/control/PollTurns.h"

#include <QMetaObject>

#include <memory>

namespace razero::data {

// The turn-off commands are sent at once and their answers are not awaited:
// the next read of the table shows the change; a read that went before it
// shows what was turned off since (older()). The table holds the outputs
// of the receiver connected now: a disconnection empties it.
class Ports : public IPorts
{
public:
    explicit Ports(receiver::Signals& hub);
    ~Ports() override;

    Ports(Ports const&) = delete;
    Ports& operator=(Ports const&) = delete;

    void turnOffMsg(QByteArray const& port, QByteArray const& message) override;
    void turnOffPort(QByteArray const& port) override;
    bool older() const override;
    receiver::data::control::IComplex& complex() override;
    ports::IData& data() override;
    void attachObserver(ports::IDisconnectObserver* observer) override;

private:
    // A port or message name goes into the command line only when it cannot
    // change what the command does; otherwise the status line says why.
    bool acceptable(QByteArray const& text);

    void sendTurnOff(QByteArray const& line);

    receiver::Signals& m_signals;
    receiver::data::control::PollTurns& m_turns;
    // Where the last turn-off went among the hub's turns.
    quint64 m_turnedOffAt = 0;
    // The parser outlives the read that feeds it.
    ports::Response m_response;
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    ports::IDisconnectObserver* m_observer = nullptr;
    QMetaObject::Connection m_disconnection;
};

} // namespace razero::data
