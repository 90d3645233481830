#pragma once

#include "razero/data/params/wifi/INetworks.h"
#include "razero/data/params/wifi/networks/Response.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"

#include <QObject>

namespace razero::data::control {
class Exchange;
}

namespace razero::data::params::wifi {

// Scans the visible networks: the list is emptied and filled from the answer;
// a refusal or a malformed answer is an error, 10000 ms of silence a
// time-out.
class Networks : public QObject, public INetworks
{
public:
    explicit Networks(receiver::Signals& hub);
    ~Networks() override;

    void attachObserver(INetworksObserver* observer) override { m_observer = observer; }
    void request() override;
    void stop() override;
    long long count() const override { return m_response.items().size(); }
    QString name(long long i) const override;
    long long rssi(long long i) const override;

private:
    void answered(QByteArray const& body);
    void silence();

    receiver::Signals& m_signals;
    INetworksObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    networks::Response m_response;
    control::Exchange* const m_exchange;
};

} // namespace razero::data::params::wifi
