#pragma once

#include "razero/data/params/ref_station/IPosition.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace receiver::data::tools::dist_to_last {
class StartPoint;
}

namespace razero::data::control {
class Exchange;
}

namespace razero::data::params::ref_station {

// Sends the reference position held by data() as "WGS84", latitude, N or S,
// longitude, E or W and height. The position is never read back. A position
// taken from the receiver counts only with a fix: a GGA without one leaves
// the position as it was and puts an error on the status line.
class Position : public QObject, public IPosition
{
public:
    explicit Position(receiver::Signals& hub);
    ~Position() override;

    receiver::data::control::IPosition& data() override;
    void attachObserver(receiver::data::control::IReadWriteObserver* observer) override { m_observer = observer; }
    void request() override {}
    void send() override;

    // The value of the command: WGS84,45.50000000,N,10.25000000,E,150.2500.
    static QByteArray value(double lat, double lon, double height);

private:
    void answered(QByteArray const& body);
    void silence();

    receiver::Signals& m_signals;
    std::unique_ptr<receiver::data::control::IPosition> const m_data;
    std::unique_ptr<receiver::data::tools::dist_to_last::StartPoint> const m_fixOnly;
    receiver::data::control::IReadWriteObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    control::Exchange* const m_exchange;
};

} // namespace razero::data::params::ref_station
