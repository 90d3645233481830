#pragma once

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"
#include "receiver/data/tools/ntrip/client/corrections/INmea.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

namespace razero::data::tools::ntrip::client::corrections {

// Obtains the GGA sentence of a Razero receiver once, every second or every
// 5 seconds, for the caster that wants to know where the rover is. Only a
// sentence with a position goes to the observer. It owns its line like
// every periodic read (Poll): a request of the GGA out for another tool
// serves it too. It stops when the device is gone.
class Nmea : public QObject, public receiver::data::tools::ntrip::client::corrections::INmea
{
    Q_OBJECT

public:
    // timeout: the period of the answer waiter, which gives up after two.
    explicit Nmea(receiver::Signals& hub, int timeout = 2000);

    void attachObserver(receiver::data::tools::ntrip::client::corrections::INmeaObserver* observer) override;
    void start(receiver::data::tools::ntrip::client::server::input::Nmea::Period period) override;
    void stop() override;

private:
    void request();
    void responsed(QByteArray const& value, QByteArray const& prefix);
    void expired();

    receiver::Signals& m_hub;
    receiver::data::tools::ntrip::client::corrections::INmeaObserver* m_observer = nullptr;
    QTimer m_timer;
    receiver::protocol::Command const m_command{"GPGGA", "GGA"};
    nmea::protocol::parser::message::gpgga::Response m_parser;
    utils::ResponseWaiter m_waiter;
    QMetaObject::Connection m_subscription;
    receiver::data::control::Poll m_poll;
};

} // namespace razero::data::tools::ntrip::client::corrections
