#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/IPositionObserver.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/data/control/message/IResponse.h"
#include "receiver/data/control/position/Lat.h"
#include "receiver/data/control/position/Lon.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace receiver::data::control {

// A geographic position typed by the user or taken from one receiver fix:
// requestEpoch() asks once for the GGA sentence and fills latitude, longitude
// and height from the first answer tagged with the id, or reports a time-out
// after the waiter's 2 x 2000 ms. Gga is the GGA sentence parser, a
// message::IResponse giving `latitude()` and `longitude()` in signed decimal
// degrees and `altitude()`, the height in metres, after a parse.
template <typename Format, typename Cmd, typename Gga>
class Position : public QObject, public IPosition
{
public:
    explicit Position(receiver::Signals& hub)
        : m_signals(hub)
        , m_lat(std::make_unique<position::Lat>())
        , m_lon(std::make_unique<position::Lon>())
        , m_command(commandOf<Cmd>())
        , m_request(Format::singleMessageCommand(m_command))
        , m_waiter(2000, 2)
    {
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Position::silence);
    }

    Position(Position const&) = delete;
    Position& operator=(Position const&) = delete;

    void attachObserver(IPositionObserver* observer) override { m_observer = observer; }

    void requestEpoch() override
    {
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Position::responsed,
                         Qt::UniqueConnection);
        // The wait counts from the request's going out.
        PollTurns::of(m_signals).read(*this, m_command.id, m_request, [this] {
            if (!m_waiter.isActive())
                m_waiter.reset();
        });
    }

    position::IGeo& lat() override { return *m_lat; }
    position::IGeo& lon() override { return *m_lon; }
    double alt() const override { return m_alt; }
    void setAlt(double value) override { m_alt = value; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        m_waiter.stop();
        unsubscribe();
        message::IResponse& parser = m_response;
        parser.parse(body);
        m_lat->update(m_response.latitude());
        m_lon->update(m_response.longitude());
        m_alt = m_response.altitude();
        if (m_observer)
            m_observer->dataUpdated();
    }

    void silence()
    {
        PollTurns::of(m_signals).cancel(*this);
        unsubscribe();
        if (m_observer)
            m_observer->timeoutOccured();
    }

    void unsubscribe()
    {
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Position::responsed);
    }

    receiver::Signals& m_signals;
    IPositionObserver* m_observer = nullptr;
    std::unique_ptr<position::Lat> const m_lat;
    std::unique_ptr<position::Lon> const m_lon;
    double m_alt = 0.0;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    Gga m_response;
    utils::ResponseWaiter m_waiter;
};

} // namespace receiver::data::control
