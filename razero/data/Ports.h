#pragma once

#include "razero/data/IPorts.h"
#include "razero/data/ports/Response.h"
#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <QMetaObject>

#include <memory>

namespace razero::data {

// The turn-off commands are sent at once and their answers are not awaited:
// the next read of the table shows the change. The table holds the outputs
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
    receiver::data::control::IComplex& complex() override;
    receiver::data::control::IPoll& poll() override;
    ports::IData& data() override;
    void attachObserver(ports::IDisconnectObserver* observer) override;

private:
    // A port or message name goes into the command line only when it cannot
    // change what the command does; otherwise the status line says why.
    bool acceptable(QByteArray const& text);

    receiver::Signals& m_signals;
    // The parser outlives the read that feeds it.
    ports::Response m_response;
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    // The read's answer comes in time or not at all (the read gives up after 4000 ms).
    receiver::data::control::Poll m_poll;
    ports::IDisconnectObserver* m_observer = nullptr;
    QMetaObject::Connection m_disconnection;
};

} // namespace razero::data
