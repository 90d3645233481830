#pragma once

#include "communication/IDevice.h"
#include "communication/IDeviceObserver.h"
#include "receiver/IProtocol.h"
#include "receiver/IProtocolObserver.h"
#include "settings/IConnection.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace receiver {
class Signals;
}

namespace communication {

// The device search on a freshly opened port. The protocols that the
// connection settings list are tried one after the other, the last confirmed
// one first; the first that confirms stays in charge of the connection and
// the settings of the connection are committed as the confirmed ones. When
// none confirms, the last confirmed settings are restored.
class Device : public QObject, public IDevice, public receiver::IProtocolObserver
{
public:
    using protocol_t = settings::connection::IReceiverProtocol::enum_t;
    // Builds the protocol object of a protocol value, or nothing when the
    // program has no protocol for that value.
    using Factory = std::function<std::unique_ptr<receiver::IProtocol>(protocol_t, receiver::Signals&,
                                                                       receiver::IProtocolObserver&)>;

    Device(receiver::Signals& hub, settings::IConnection& connection, IDeviceObserver& observer,
           Factory factory = &Device::create);
    ~Device() override;

    void find(authorization_t authorization) override;
    void reset() override;
    void confirmOccured(protocol_t protocol) override;
    void confirmFailed() override;

    // Ends a running search as failed.
    void stop();

    // The Razero receiver protocol for 0, the Razero modem protocol for 1.
    static std::unique_ptr<receiver::IProtocol> create(protocol_t protocol, receiver::Signals& hub,
                                                       receiver::IProtocolObserver& observer);

private:
    enum class State
    {
        Idle,
        Searching,
        Confirmed,
    };

    void next();
    void fail();
    // Deletes the current protocol; while one of its own calls is running,
    // it is cut off from the hub and deleted from the event loop instead.
    void dropProtocol();
    // Copies the port settings of a connection kind between its last and its
    // confirmed connection.
    void copyPortSettings(int kind, bool toConfirmed);
    // Runs a call of the current protocol or a verdict.
    template <typename F>
    void insideProtocol(F&& call);

    receiver::Signals& m_hub;
    // The protocol being tried, after a confirmation the one in charge.
    std::unique_ptr<receiver::IProtocol> m_protocol;
    settings::IConnection& m_connection;
    IDeviceObserver& m_observer;
    // The authorization of the latest port start.
    authorization_t m_start{false, {}, {}};
    // The protocol values to try, in trying order.
    QList<protocol_t> m_protocols;
    // The last confirmed protocol when the search began.
    protocol_t m_previous = 0;
    // Position in m_protocols of the value being tried; -1 when no search runs.
    qint64 m_index = -1;

    Factory const m_factory;
    State m_state = State::Idle;
    // How many calls of the current protocol (or verdicts) are running.
    int m_depth = 0;
};

} // namespace communication
