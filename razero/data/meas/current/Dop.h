#pragma once

#include "nmea/protocol/parser/message/gsa/Data.h"
#include "razero/data/meas/current/IDop.h"
#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace razero::data::meas::current {

// A receiver sends one GSA sentence per satellite system, so every sentence
// of a period is collected and turned into texts once per period. Each tick
// makes the texts, tells the observer and asks for the sentences again
// through the hub's turns (Poll), unless the last request is still out: until
// a GSA sentence comes, even after stop(), or for 3000 ms at most. The first
// request goes out one period after start(). The hub's disconnected() stops
// it like stop().
class Dop : public QObject, public IDop
{
public:
    static constexpr int period = 1000;

    explicit Dop(receiver::Signals& hub);
    ~Dop() override;

    Dop(Dop const&) = delete;
    Dop& operator=(Dop const&) = delete;

    void attachObserver(receiver::data::control::IReadOnlyObserver* observer) override;
    void start() override;
    void stop() override;
    void idle() override;
    void clear() override;

    utils::data::control::IString const& sats() override;
    utils::data::control::IString const& pdop() override;
    utils::data::control::IString const& hdop() override;
    utils::data::control::IString const& vdop() override;

    bool running() const { return m_timer.isActive(); }

private:
    void tick();
    void responsed(QByteArray const& body, QByteArray const& prefix);

    receiver::Signals& m_signals;
    receiver::data::control::IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    nmea::protocol::parser::message::gsa::Data m_data;
    QTimer m_timer;
    QMetaObject::Connection m_subscription;
    receiver::data::control::Poll m_poll;
};

} // namespace razero::data::meas::current
